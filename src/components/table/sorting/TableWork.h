#pragma once

// What a data table computes off the GUI thread: the order of its rows under a
// sort column, the rows that match a search, and both together. Pure functions
// of an immutable TableSource; safe on any thread. Each stops early, giving
// nothing, once its token (the background helper's) turns stale.

#include "components/table/TableSource.h"
#include "model/work/BackgroundWork.h"

#include <QString>
#include <QStringView>
#include <atomic>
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

// `text` as a search compares it: lower-cased (the full Unicode mapping, as
// QString::toLower gives it) and in NFC.
QString searchFolded(QStringView text);

// A search text prepared once: lower-cased (full Unicode mapping) and in NFC.
class SearchQuery {
public:
    explicit SearchQuery(const QString& text);
    // No characters at all; a query of spaces is not empty.
    bool isEmpty() const { return folded_.isEmpty(); }
    // Whether the lower-cased NFC form of `text` contains the query at
    // character (grapheme cluster) boundaries. Costs a pass over the text,
    // and character boundaries are found only around the places where the
    // query occurs.
    bool matches(QStringView text) const;

private:
    QString folded_;
    bool asciiOnly_ = true;
};

// How much cell text a search may read: what the GUI thread can afford before
// a worker should take the search over. Shared by the threads of one search.
class TextBudget {
public:
    // `characters` in all, none of the texts longer than `longestText`.
    TextBudget(qint64 characters, qint64 longestText)
        : left_(characters)
        , longest_(longestText) {}
    // Takes a text of `characters` from the budget; false once it has run out.
    bool take(qint64 characters) {
        if (characters > longest_) {
            left_.store(-1, std::memory_order_relaxed);
            return false;
        }
        return left_.fetch_sub(characters, std::memory_order_relaxed) - characters >= 0;
    }
    bool spent() const { return left_.load(std::memory_order_relaxed) < 0; }
    qint64 longestText() const { return longest_; }

private:
    std::atomic<qint64> left_;
    const qint64 longest_;
};

// Positions of the rows, in the caller's order, of which some column's text
// matches. Nothing when cancelled, or when the texts run past `budget` (a
// long-text column's cell is measured by the start it gives for display
// before its whole text is read).
std::optional<RowOrder> searchRows(const TableSource& source, const SearchQuery& query,
                                   const WorkToken& cancel = {}, TextBudget* budget = nullptr);

// Search, then sort. A null order means every row in the caller's order.
struct ShownRows {
    std::shared_ptr<const RowOrder> order;
};
// Nothing when cancelled, or when the search's texts run past `budget`.
std::optional<ShownRows> computeShownRows(const TableSource& source, const QString& searchText,
                                          SortSetting sort, const WorkToken& cancel = {},
                                          TextBudget* budget = nullptr);

} // namespace quorvane
