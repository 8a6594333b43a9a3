#pragma once

// What a data table computes off the GUI thread: the order of its rows under a
// sort column, the rows that match a search, and both together. Pure functions
// of an immutable TableSource; safe on any thread. Each stops early, giving
// nothing, once its token (the background helper's) turns stale.

#include "components/table/TableSource.h"
#include "model/work/BackgroundWork.h"

#include <QString>
#include <QStringView>
#include <memory>
#include <optional>

namespace quorvane {

struct SortSetting {
    std::optional<int> column; // absent: the caller's order
    bool ascending = true;
};

// The number a text sorts by in a numeric column: its digits, points and
// minus signs read as one C-locale number, else 0 ('1,234' → 1234,
// '12.5 ms' → 12.5, '2024-01-15' → 0, 'n/a' → 0).
double numericSortKey(QStringView text);

// `rows` in table order: keyed by the column's sort value, by the number in its
// text (numericSort) or by its text under the locale's case-insensitive
// collation. Ties keep the order of `rows` in both directions; a NaN sort value
// goes after every number in both directions. A column out of range, or none,
// leaves `rows` as they are. Nothing when cancelled.
std::optional<RowOrder> sortRows(const TableSource& source, RowOrder rows, SortSetting sort,
                                 const WorkToken& cancel = {});

// A search text prepared once: lower-cased (full Unicode mapping) and in NFC.
class SearchQuery {
public:
    explicit SearchQuery(const QString& text);
    // No characters at all; a query of spaces is not empty.
    bool isEmpty() const { return folded_.isEmpty(); }
    // Whether the lower-cased NFC form of `text` contains the query at
    // character (grapheme cluster) boundaries.
    bool matches(QStringView text) const;

private:
    QString folded_;
    bool asciiOnly_ = true;
};

// Positions of the rows, in the caller's order, of which some column's text
// matches. Nothing when cancelled.
std::optional<RowOrder> searchRows(const TableSource& source, const SearchQuery& query,
                                   const WorkToken& cancel = {});

// Search, then sort. A null order means every row in the caller's order.
struct ShownRows {
    std::shared_ptr<const RowOrder> order;
};
std::optional<ShownRows> computeShownRows(const TableSource& source, const QString& searchText,
                                          SortSetting sort, const WorkToken& cancel = {});

} // namespace quorvane
