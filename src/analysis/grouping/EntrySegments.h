#pragma once

// Splits a pass over many entries into consecutive segments that run on the
// idle threads of the global pool (the caller takes part, see ParallelWork.h).
// Each segment fills its own partial result; the caller then merges the
// partials in segment order, so that whatever depends on the order of the
// entries (first appearance, ties) comes out as one pass in order would give.
// Small inputs make one segment and run on the calling thread.

#include "model/EntryView.h"
#include "model/work/ParallelWork.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace quorvane {

inline constexpr std::size_t kMinSegmentEntries = 65'536;

// How many segments a pass over n entries takes.
inline std::size_t segmentCount(std::size_t n) {
    const std::size_t bySize = std::max<std::size_t>(1, n / kMinSegmentEntries);
    return std::min(bySize, 2 * parallelWorkers());
}

// The first entry of segment k of `count` over n entries.
inline std::size_t segmentStart(std::size_t n, std::size_t count, std::size_t k) {
    return n / count * k + std::min(k, n % count);
}

namespace detail {

template <typename E> typename EntryView<E>::iterator entryAt(const EntryView<E>& entries, std::size_t i) {
    return typename EntryView<E>::iterator(&entries, i);
}
template <typename E>
typename std::span<const E>::iterator entryAt(std::span<const E> entries, std::size_t i) {
    return entries.begin() + static_cast<std::ptrdiff_t>(i);
}

} // namespace detail

// Calls pass(partial, first, last, start) with a fresh Partial for each of
// `count` segments of `entries` (at least one, at most one per entry):
// iterators over the segment's entries in order, and the place of the first
// of them. Returns the partials in segment order.
template <typename Partial, typename Entries, typename Pass>
std::vector<Partial> segmentPartials(const Entries& entries, std::size_t count, Pass pass) {
    const std::size_t n = entries.size();
    count = std::max<std::size_t>(1, std::min(count, std::max<std::size_t>(1, n)));
    std::vector<Partial> partials(count);
    runInParallel(count, [&](std::size_t k) {
        const std::size_t start = segmentStart(n, count, k);
        pass(partials[k], detail::entryAt(entries, start),
             detail::entryAt(entries, segmentStart(n, count, k + 1)), start);
    });
    return partials;
}

// The same over as many segments as segmentCount gives.
template <typename Partial, typename Entries, typename Pass>
std::vector<Partial> segmentPartials(const Entries& entries, Pass pass) {
    return segmentPartials<Partial>(entries, segmentCount(entries.size()), std::move(pass));
}

} // namespace quorvane
