#pragma once

// What a data table computes off the GUI thread: the order of its rows under a
// sort column, the rows that match a search, and both together. Pure functions
// of an immutable TableSource; safe on any thread.

#include "components/TableSource.h"

#include <QString>
#include <QStringView>
#include <atomic>
#include <memory>
#include <optional>

namespace quorvane {

// Lets the GUI thread stop a superseded run: the run is cancelled as soon as
// the shared generation moves past the one it was started with.
class CancelToken {
public:
    CancelToken() = default;
    CancelToken(std::shared_ptr<const std::atomic<std::uint64_t>> current, std::uint64_t generation)
        : current_(std::move(current))
        , generation_(generation) {}
    bool cancelled() const { return current_ && current_->load(std::memory_order_relaxed) != generation_; }

private:
    std::shared_ptr<const std::atomic<std::uint64_t>> current_;
    std::uint64_t generation_ = 0;
};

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
                                 const CancelToken& cancel = {});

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
                                   const CancelToken& cancel = {});

// Search, then sort. A null order means every row in the caller's order.
struct ShownRows {
    std::shared_ptr<const RowOrder> order;
};
std::optional<ShownRows> computeShownRows(const TableSource& source, const QString& searchText,
                                          SortSetting sort, const CancelToken& cancel = {});

} // namespace quorvane
