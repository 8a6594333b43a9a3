#pragma once

// A read-only selection of one log type's entries: the shared entry list plus,
// when not every entry is selected, the row numbers selected (ascending, except
// for rows picked in a table, which keep the table's order). Cheap to copy and
// safe to hand to any thread; it keeps its entries alive.

#include "model/LogEntryList.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace quorvane {

using RowIndices = std::vector<std::uint32_t>;

class FilteredEntries {
public:
    FilteredEntries() = default;
    FilteredEntries(LogEntryListPtr list, std::shared_ptr<const RowIndices> rows)
        : list_(std::move(list))
        , rows_(std::move(rows)) {}

    const LogEntryListPtr& list() const { return list_; }
    // Null when every entry of the list is selected.
    const std::shared_ptr<const RowIndices>& rows() const { return rows_; }

    std::size_t size() const { return rows_ ? rows_->size() : (list_ ? list_->size() : 0); }
    bool isEmpty() const { return size() == 0; }
    // Row number in the list of the i-th selected entry.
    std::size_t row(std::size_t i) const { return rows_ ? (*rows_)[i] : i; }

private:
    LogEntryListPtr list_;
    std::shared_ptr<const RowIndices> rows_;
};

// The same selection seen as records of one type. Indexing goes across the
// list's chunks; iteration walks them in order without a search per step.
template <typename E> class EntryView {
public:
    EntryView() = default;
    explicit EntryView(FilteredEntries selection)
        : selection_(std::move(selection))
        , all_(selection_.list() ? selection_.list()->template as<E>() : EntrySpan<E>()) {
        if (all_.empty()) selection_ = FilteredEntries();
        rows_ = selection_.rows() ? selection_.rows()->data() : nullptr;
    }

    std::size_t size() const { return all_.empty() ? 0 : selection_.size(); }
    bool empty() const { return size() == 0; }
    const E& operator[](std::size_t i) const { return all_[rows_ ? rows_[i] : i]; }
    const FilteredEntries& selection() const { return selection_; }

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = E;
        using difference_type = std::ptrdiff_t;
        using pointer = const E*;
        using reference = const E&;
        iterator() = default;
        iterator(const EntryView* view, std::size_t i)
            : view_(view)
            , i_(i) {
            if (i_ < view_->size()) settle(view_->all_.chunkOf(view_->rowAt(i_)));
        }
        reference operator*() const { return *at_; }
        pointer operator->() const { return at_; }
        iterator& operator++() {
            if (++i_ >= view_->size()) return *this;
            const std::size_t row = view_->rowAt(i_);
            if (row >= start_ && row < end_) {
                at_ = data_ + (row - start_);
                return *this;
            }
            // Rows ascend, so the next row's chunk is a later one; a row
            // before this chunk (never made here) is found by search.
            std::size_t k = chunk_;
            if (row < start_)
                k = view_->all_.chunkOf(row);
            else
                while (row >= view_->all_.chunkEnd(k))
                    ++k;
            settle(k);
            return *this;
        }
        iterator operator++(int) {
            iterator old = *this;
            ++*this;
            return old;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.i_ == b.i_; }

    private:
        void settle(std::size_t k) {
            const EntrySpan<E>& all = view_->all_;
            chunk_ = k;
            start_ = all.chunkStart(k);
            end_ = all.chunkEnd(k);
            data_ = all.chunkData(k);
            at_ = data_ + (view_->rowAt(i_) - start_);
        }
        const EntryView* view_ = nullptr;
        std::size_t i_ = 0;
        std::size_t chunk_ = 0;
        std::size_t start_ = 0; // rows of the current chunk: [start_, end_)
        std::size_t end_ = 0;
        const E* data_ = nullptr;
        const E* at_ = nullptr;
    };
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, size()); }

private:
    std::size_t rowAt(std::size_t i) const { return rows_ ? rows_[i] : i; }

    FilteredEntries selection_;
    EntrySpan<E> all_;
    const std::uint32_t* rows_ = nullptr; // the selection's rows, null when all
};

// Selects the entries inside [start, end] (either end open when absent); an
// entry without timestamp text is always selected. Keeps the list's order.
// A file's entries written in time order (as logs are) are found by binary
// search, so the cost is the rows selected, not the entries held.
FilteredEntries selectDateWindow(const LogEntryListPtr& list, std::optional<EpochMs> start,
                                 std::optional<EpochMs> end);
// How many entries selectDateWindow selects, without selecting them.
std::size_t countInDateWindow(const LogEntryListPtr& list, std::optional<EpochMs> start,
                              std::optional<EpochMs> end);

// The entries of `list` with these ids, in the order of `ids`; an id the list
// does not hold (its file was removed since) is left out.
FilteredEntries selectEntryIds(const LogEntryListPtr& list, const std::vector<EntryId>& ids);

} // namespace quorvane
