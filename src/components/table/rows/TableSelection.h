#pragma once

// The selected rows of a data table, held by position in the list the table
// shows: one bit per shown row, so that a selection of two million rows is
// made, counted, tested and walked without a look at any row. Selected rows
// that list does not show (hidden by a search, or gone with the date window)
// are kept by identifier. When the table shows another list (a new sort,
// search or snapshot), the selection is carried over to it by identifier:
// the rows' identifiers are read once, on a worker for a large list.

#include "components/table/TableSource.h"
#include "model/work/BackgroundWork.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvane {

// A set of positions 0 … size-1, one bit each, with its count kept.
class PositionBits {
public:
    void reset(std::size_t size);
    std::size_t size() const { return size_; }
    std::size_t count() const { return count_; }
    bool test(std::size_t i) const { return i < size_ && (words_[i / 64] >> (i % 64) & 1u) != 0; }
    void set(std::size_t i);
    void clear(std::size_t i);
    // Every position from `first` to `last`, both included.
    void setRange(std::size_t first, std::size_t last);
    // Calls f(position) for every set position in ascending order; stops
    // early when f returns false.
    template <typename F> void forEach(F f) const {
        for (std::size_t w = 0; w < words_.size(); ++w)
            for (std::uint64_t word = words_[w]; word != 0; word &= word - 1)
                if (!f(w * 64 + static_cast<std::size_t>(std::countr_zero(word)))) return;
    }

private:
    std::vector<std::uint64_t> words_;
    std::size_t size_ = 0;
    std::size_t count_ = 0;
};

// A shown list: the rows of a snapshot in the order `order` gives (null:
// every row in the snapshot's order).
struct ShownList {
    TableSourcePtr source;
    std::shared_ptr<const RowOrder> order;

    std::size_t size() const { return order ? order->size() : (source ? source->size() : 0); }
    std::size_t row(std::size_t index) const { return order ? (*order)[index] : index; }
    bool operator==(const ShownList& other) const { return source == other.source && order == other.order; }
};

// A selection carried over to another shown list.
struct RebasedSelection {
    PositionBits bits;
    std::vector<std::uint64_t> hidden; // sorted
    std::optional<std::size_t> anchorIndex;
};

// The rows of `to` whose identifiers are selected in `from` (its bits and
// its hidden identifiers), the selected identifiers `to` does not show, and
// where the anchor stands in `to`. Any thread; none when the token turns stale.
std::optional<RebasedSelection> rebaseSelection(const ShownList& from, const PositionBits& bits,
                                                const std::vector<std::uint64_t>& hidden,
                                                std::optional<std::uint64_t> anchor, const ShownList& to,
                                                const WorkToken& token = {});

} // namespace quorvane
