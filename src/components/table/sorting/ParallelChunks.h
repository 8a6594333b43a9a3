#pragma once

// Splits [0, n) into fixed chunks and runs them on the idle threads of the
// global pool; the calling thread takes part and never waits for a busy pool,
// so this may be called from pool threads, several at once.

#include "components/table/sorting/LargeArrays.h"
#include "model/Timestamps.h"
#include "model/work/ParallelWork.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

namespace quorvane::detail {

inline constexpr std::size_t kChunkRows = 16384;

inline std::size_t chunkCount(std::size_t n) {
    return (n + kChunkRows - 1) / kChunkRows;
}

// fn(begin, end, chunkIndex) for every chunk, in any order and concurrently.
// Each chunk is one batch of display texts (the locale is read once).
template <typename Fn> void forEachChunk(std::size_t n, Fn&& fn) {
    const std::size_t chunks = chunkCount(n);
    if (chunks <= 1) {
        const DateTimeBatch batch;
        if (n > 0) fn(std::size_t{0}, n, std::size_t{0});
        return;
    }
    runInParallel(chunks, [&](std::size_t k) {
        const DateTimeBatch batch;
        fn(k * kChunkRows, std::min(n, (k + 1) * kChunkRows), k);
    });
}

// Merges the sorted ranges a and b into out (which holds a.size() + b.size()
// elements), in `pieces` concurrent slices of the output. Each slice starts
// where a merge of the whole would be after that many elements, elements of a
// first among equal ones.
template <typename T, typename Less>
void parallelMerge(const T* a, std::size_t na, const T* b, std::size_t nb, T* out, std::size_t pieces,
                   Less less) {
    const std::size_t total = na + nb;
    // How many elements of a the first k of the merge hold.
    const auto fromA = [&](std::size_t k) {
        std::size_t lo = k > nb ? k - nb : 0, hi = std::min(k, na);
        while (lo < hi) {
            const std::size_t i = lo + (hi - lo) / 2; // a[i] is among the first k when not after b[k-i-1]
            if (!less(b[k - i - 1], a[i]))
                lo = i + 1;
            else
                hi = i;
        }
        return lo;
    };
    pieces = std::max<std::size_t>(1, std::min(pieces, total / kChunkRows + 1));
    runInParallel(pieces, [&](std::size_t p) {
        const std::size_t k0 = total * p / pieces, k1 = total * (p + 1) / pieces;
        const std::size_t i0 = fromA(k0), i1 = fromA(k1);
        std::merge(a + i0, a + i1, b + (k0 - i0), b + (k1 - i1), out + k0, less);
    });
}

// Sorts the n elements from `v` (not stably): slices sorted concurrently, then
// merged pairwise, each merge itself in concurrent slices.
template <typename T, typename Less> void parallelSort(T* v, std::size_t n, Less less) {
    const std::size_t threads = parallelWorkers();
    const std::size_t parts = std::min(threads, n / kChunkRows + 1);
    if (parts <= 1) {
        std::sort(v, v + n, less);
        return;
    }
    std::vector<std::size_t> bounds(parts + 1);
    for (std::size_t i = 0; i <= parts; ++i)
        bounds[i] = n * i / parts;
    runInParallel(parts, [&](std::size_t i) { std::sort(v + bounds[i], v + bounds[i + 1], less); });
    LargeVector<T> spare(n);
    T* from = v;
    T* to = spare.data();
    for (std::size_t width = 1; width < parts; width *= 2) {
        for (std::size_t i = 0; i < parts; i += 2 * width) {
            const std::size_t begin = bounds[i], middle = bounds[std::min(i + width, parts)],
                              end = bounds[std::min(i + 2 * width, parts)];
            parallelMerge(from + begin, middle - begin, from + middle, end - middle, to + begin, threads,
                          less);
        }
        std::swap(from, to);
    }
    if (from != v) std::copy(from, from + n, v);
}

template <typename T, typename Allocator, typename Less>
void parallelSort(std::vector<T, Allocator>& v, Less less) {
    parallelSort(v.data(), v.size(), less);
}

} // namespace quorvane::detail
