#pragma once

// Splits [0, n) into fixed chunks and runs them on the idle threads of the
// global pool; the calling thread takes part and never waits for a busy pool,
// so this may be called from pool threads, several at once.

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

// Sorts `v` (not stably): slices sorted concurrently, then merged pairwise.
template <typename T, typename Less> void parallelSort(std::vector<T>& v, Less less) {
    const std::size_t n = v.size();
    const std::size_t threads = parallelWorkers();
    const std::size_t parts = std::min(threads, n / kChunkRows + 1);
    if (parts <= 1) {
        std::sort(v.begin(), v.end(), less);
        return;
    }
    std::vector<std::size_t> bounds(parts + 1);
    for (std::size_t i = 0; i <= parts; ++i)
        bounds[i] = n * i / parts;
    const auto at = [&](std::size_t i) {
        return v.begin() + static_cast<std::ptrdiff_t>(bounds[std::min(i, parts)]);
    };
    runInParallel(parts, [&](std::size_t i) { std::sort(at(i), at(i + 1), less); });
    for (std::size_t width = 1; width < parts; width *= 2) {
        std::vector<std::size_t> pairs;
        for (std::size_t i = 0; i + width < parts; i += 2 * width)
            pairs.push_back(i);
        runInParallel(pairs.size(), [&](std::size_t k) {
            const std::size_t i = pairs[k];
            std::inplace_merge(at(i), at(i + width), at(i + 2 * width), less);
        });
    }
}

} // namespace quorvane::detail
