// Work shared with idle pool threads: every task runs exactly once, and a call
// from inside a busy pool finishes on the caller's own thread instead of
// waiting for a thread that never comes free.

#include "model/work/ParallelWork.h"

#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace quorvane;

TEST(ParallelWork, RunsEveryTaskOnceEvenWhenEveryPoolThreadCallsIt) {
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    constexpr std::size_t kTasks = 257;
    std::vector<std::vector<std::atomic<int>>> runs(static_cast<std::size_t>(threads));
    for (auto& r : runs)
        r = std::vector<std::atomic<int>>(kTasks);
    for (int t = 0; t < threads; ++t) {
        pool->start([&runs, t] {
            runInParallel(kTasks, [&](std::size_t i) { runs[static_cast<std::size_t>(t)][i].fetch_add(1); });
        });
    }
    ASSERT_TRUE(pool->waitForDone(60000));
    for (const auto& r : runs)
        for (std::size_t i = 0; i < kTasks; ++i)
            ASSERT_EQ(r[i].load(), 1) << "task " << i;
}

TEST(ParallelWork, NoTasksAndOneTask) {
    int calls = 0;
    runInParallel(0, [&](std::size_t) { ++calls; });
    EXPECT_EQ(calls, 0);
    runInParallel(1, [&](std::size_t i) { calls += static_cast<int>(i) + 1; });
    EXPECT_EQ(calls, 1);
}

// A batch begun while every pool thread is busy starts on the caller alone and
// takes the threads the pool frees before its last task is claimed.
TEST(ParallelWork, TakesThreadsThePoolFreesMeanwhile) {
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool->maxThreadCount() < 2) GTEST_SKIP() << "one pool thread";
    std::atomic<bool> release{false};
    std::atomic<int> blocking{0};
    for (int t = 0; t < pool->maxThreadCount(); ++t)
        pool->start([&] {
            blocking.fetch_add(1);
            while (!release.load())
                std::this_thread::yield();
        });
    while (blocking.load() < pool->maxThreadCount())
        std::this_thread::yield();

    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> byOthers{0};
    constexpr std::size_t kTasks = 400;
    runInParallel(kTasks, [&](std::size_t i) {
        if (i == 0) release.store(true); // the pool comes free after the first task
        if (std::this_thread::get_id() != caller) byOthers.fetch_add(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    });
    EXPECT_GT(byOthers.load(), 0) << "every task ran on the caller";
    ASSERT_TRUE(pool->waitForDone(60000));
}
