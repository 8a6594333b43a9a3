#pragma once

// Splits [0, n) into fixed chunks and runs them on the global thread pool; the
// calling thread takes part, so this may be called from a pool thread.

#include <QtConcurrent/QtConcurrentMap>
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
template <typename Fn> void forEachChunk(std::size_t n, Fn&& fn) {
    const std::size_t chunks = chunkCount(n);
    if (chunks <= 1) {
        if (n > 0) fn(std::size_t{0}, n, std::size_t{0});
        return;
    }
    std::vector<std::size_t> indices(chunks);
    std::iota(indices.begin(), indices.end(), std::size_t{0});
    QtConcurrent::blockingMap(
        indices, [&](std::size_t k) { fn(k * kChunkRows, std::min(n, (k + 1) * kChunkRows), k); });
}

} // namespace quorvane::detail
