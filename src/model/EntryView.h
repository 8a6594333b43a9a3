#pragma once

// A read-only selection of one log type's entries: the shared entry list plus,
// when not every entry is selected, the ascending row numbers selected. Cheap
// to copy and safe to hand to any thread; it keeps its entries alive.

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

// The same selection seen as records of one type.
template <typename E> class EntryView {
public:
    EntryView() = default;
    explicit EntryView(FilteredEntries selection)
        : selection_(std::move(selection))
        , all_(selection_.list() ? selection_.list()->template as<E>() : std::span<const E>()) {
        if (all_.empty()) selection_ = FilteredEntries();
    }

    std::size_t size() const { return all_.empty() ? 0 : selection_.size(); }
    bool empty() const { return size() == 0; }
    const E& operator[](std::size_t i) const { return all_[selection_.row(i)]; }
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
            , i_(i) {}
        reference operator*() const { return (*view_)[i_]; }
        pointer operator->() const { return &(*view_)[i_]; }
        iterator& operator++() {
            ++i_;
            return *this;
        }
        iterator operator++(int) {
            iterator old = *this;
            ++i_;
            return old;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.i_ == b.i_; }

    private:
        const EntryView* view_ = nullptr;
        std::size_t i_ = 0;
    };
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, size()); }

private:
    FilteredEntries selection_;
    std::span<const E> all_;
};

// Selects the entries inside [start, end] (either end open when absent); an
// entry without timestamp text is always selected. Keeps the list's order.
FilteredEntries selectDateWindow(const LogEntryListPtr& list, std::optional<EpochMs> start,
                                 std::optional<EpochMs> end);

} // namespace quorvane
