// Chunked work for the tables (search, sort) started from every pool thread
// at once, as superseded and new searches do: it must finish promptly instead
// of waiting for pool threads that are all busy waiting themselves.

#include "components/table/sorting/ParallelChunks.h"

#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace quorvane;

TEST(ParallelChunks, ChunksAndSortsStartedFromEveryPoolThreadFinish) {
    QThreadPool* pool = &workPool();
    const int threads = pool->maxThreadCount();
    const std::size_t n = 5 * detail::kChunkRows + 17;
    std::vector<std::atomic<std::size_t>> covered(static_cast<std::size_t>(threads));
    std::vector<std::vector<int>> sorted(static_cast<std::size_t>(threads));
    for (int t = 0; t < threads; ++t) {
        pool->start([&, t] {
            const auto i = static_cast<std::size_t>(t);
            detail::forEachChunk(n, [&](std::size_t begin, std::size_t end, std::size_t) {
                covered[i].fetch_add(end - begin);
            });
            std::mt19937 rng(static_cast<unsigned>(t));
            std::vector<int> v(n);
            for (int& x : v)
                x = static_cast<int>(rng() % 1000);
            detail::parallelSort(v, std::less<int>());
            sorted[i] = std::move(v);
        });
    }
    // A guard against the stall (pool threads expire after 30 s), not a timing
    // figure; the tasks use this frame, so they are always waited for.
    const bool prompt = pool->waitForDone(20000);
    if (!prompt) pool->waitForDone();
    ASSERT_TRUE(prompt);
    for (int t = 0; t < threads; ++t) {
        EXPECT_EQ(covered[static_cast<std::size_t>(t)].load(), n);
        EXPECT_TRUE(std::is_sorted(sorted[static_cast<std::size_t>(t)].begin(),
                                   sorted[static_cast<std::size_t>(t)].end()));
        EXPECT_EQ(sorted[static_cast<std::size_t>(t)].size(), n);
    }
}

// The merges split each pair of sorted slices at many points, also inside runs
// of equal values: the result must hold exactly the elements, in order.
TEST(ParallelChunks, SortGivesTheSameAsASortOnOneThread) {
    const std::size_t sizes[] = {0,
                                 1,
                                 detail::kChunkRows - 1,
                                 3 * detail::kChunkRows + 5,
                                 11 * detail::kChunkRows + 3,
                                 40 * detail::kChunkRows};
    for (const std::size_t n : sizes)
        for (const unsigned distinct : {2u, 1000u, 1u << 30}) {
            std::mt19937 rng(static_cast<unsigned>(n) + distinct);
            std::vector<std::pair<unsigned, std::size_t>> v(n);
            for (std::size_t i = 0; i < n; ++i)
                v[i] = {static_cast<unsigned>(rng() % distinct), i};
            auto expected = v;
            std::sort(expected.begin(), expected.end());
            // Equal values stay apart by their position, a total order.
            detail::parallelSort(v, std::less<std::pair<unsigned, std::size_t>>());
            EXPECT_EQ(v, expected) << n << " rows, " << distinct << " values";
            std::vector<unsigned> keys(n);
            for (std::size_t i = 0; i < n; ++i)
                keys[i] = static_cast<unsigned>(rng() % distinct);
            auto expectedKeys = keys;
            std::sort(expectedKeys.begin(), expectedKeys.end());
            detail::parallelSort(keys, std::less<unsigned>());
            EXPECT_EQ(keys, expectedKeys) << n << " rows, " << distinct << " values";
        }
}
