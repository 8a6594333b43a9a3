/*
 * Keeps a bit set of row positions with a running count, and carries a selection from one shown
 * list to another. Positions mean nothing across lists, so rebaseSelection turns them into row
 * identifiers, sorts these, and looks up each row of the new list among them. What finds no match
 * goes on as hidden.
 */
#include "components/table/rows/TableSelection.h"

#include <algorithm>

namespace quorvane {

void PositionBits::reset(std::size_t size) {
    // Rounds up to whole words: 65 positions take two.
    words_.assign((size + 63) / 64, 0);
    size_ = size;
    count_ = 0;
}

void PositionBits::set(std::size_t i) {
    // Setting a bit twice must not raise the count twice.
    if (i >= size_ || test(i)) return;
    words_[i / 64] |= std::uint64_t{1} << (i % 64);
    ++count_;
}

void PositionBits::clear(std::size_t i) {
    if (!test(i)) return;
    words_[i / 64] &= ~(std::uint64_t{1} << (i % 64));
    --count_;
}

void PositionBits::setRange(std::size_t first, std::size_t last) {
    if (size_ == 0 || first > last) return;
    // The zero-size test above keeps size_ - 1 from wrapping. A first position past the end leaves
    // the loop with nothing to do.
    last = std::min(last, size_ - 1);
    for (std::size_t i = first; i <= last;) {
        const std::size_t w = i / 64, bit = i % 64;
        // Handles one word at a time: 60 to 130 is done in spans of 4, 64 and 3 bits.
        const std::size_t span = std::min<std::size_t>(64 - bit, last - i + 1);
        // Shifting a 64-bit value by 64 is undefined, so a full word gets its mask directly.
        const std::uint64_t mask = (span == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << span) - 1)) << bit;
        // Counts just the bits that are still clear, so this must precede the OR.
        count_ += static_cast<std::size_t>(std::popcount(mask & ~words_[w]));
        words_[w] |= mask;
        i += span;
    }
}

std::optional<RebasedSelection> rebaseSelection(const ShownList& from, const PositionBits& bits,
                                                const std::vector<std::uint64_t>& hidden,
                                                std::optional<std::uint64_t> anchor, const ShownList& to,
                                                const WorkToken& token) {
    // The selected identifiers, sorted.
    std::vector<std::uint64_t> selected;
    selected.reserve(bits.count() + hidden.size());
    if (from.source) {
        std::size_t seen = 0;
        bits.forEach([&](std::size_t i) {
            if (i < from.size()) selected.push_back(from.source->rowId(from.row(i)));
            return (++seen & 0xFFFF) != 0 || !token.isStale();
        });
    }
    if (token.isStale()) return std::nullopt;
    selected.insert(selected.end(), hidden.begin(), hidden.end());
    std::sort(selected.begin(), selected.end());
    // lower_bound finds the first of equal identifiers, so a duplicate would stay unfound and
    // wrongly end up in hidden.
    selected.erase(std::unique(selected.begin(), selected.end()), selected.end());

    RebasedSelection out;
    const std::size_t n = to.size();
    out.bits.reset(n);
    std::vector<bool> found(selected.size(), false);
    if (to.source && (!selected.empty() || anchor)) {
        for (std::size_t i = 0; i < n; ++i) {
            if ((i & 0xFFFF) == 0 && token.isStale()) return std::nullopt;
            const std::uint64_t id = to.source->rowId(to.row(i));
            // The anchor is matched whether or not its row is selected.
            if (anchor && id == *anchor && !out.anchorIndex) out.anchorIndex = i;
            const auto at = std::lower_bound(selected.begin(), selected.end(), id);
            if (at == selected.end() || *at != id) continue;
            out.bits.set(i);
            found[static_cast<std::size_t>(at - selected.begin())] = true;
        }
    }
    for (std::size_t k = 0; k < selected.size(); ++k)
        if (!found[k]) out.hidden.push_back(selected[k]);
    return out;
}

} // namespace quorvane
