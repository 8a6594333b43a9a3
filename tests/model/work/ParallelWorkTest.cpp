// Work shared with idle pool threads: every task runs exactly once, a call
// from inside a busy pool finishes on the caller's own thread instead of
// waiting for a thread that never comes free, and all of it runs on the work
// pool's threads, which give way to the GUI thread.

#include "model/work/ParallelWork.h"

#include "model/work/BackgroundWork.h"
#include "support/TestSupport.h"

#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#if defined(Q_OS_LINUX)
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace quorvane;

TEST(ParallelWork, RunsEveryTaskOnceEvenWhenEveryPoolThreadCallsIt) {
    QThreadPool* pool = &workPool();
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
    QThreadPool* pool = &workPool();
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

// The application's own work runs on its work pool, never on Qt's global pool
// (where Qt's raster engine puts the slices of the window's fills, and the GUI
// thread waits for them), on threads that give way to the GUI thread: a
// background task, and the helpers a batch takes.
TEST(ParallelWork, WorkRunsOffQtsPoolOnThreadsThatGiveWayToTheGuiThread) {
    struct Seen {
        bool onQtsPool = false;
        bool onWorkPool = false;
        int nice = 0;
    };
    const auto look = [] {
        Seen seen;
        seen.onQtsPool = QThreadPool::globalInstance()->contains(QThread::currentThread());
        seen.onWorkPool = workPool().contains(QThread::currentThread());
#if defined(Q_OS_LINUX)
        seen.nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
#endif
        return seen;
    };
#if defined(Q_OS_LINUX)
    const int guiNice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
#endif

    QObject owner;
    BackgroundWork work(&owner);
    std::optional<Seen> task;
    work.start([&](const WorkToken&) { return look(); }, [&](Seen&& s) { task = s; });
    ASSERT_TRUE(test::waitUntil([&] { return task.has_value(); }));

    std::mutex mutex;
    std::vector<Seen> helpers;
    const std::thread::id caller = std::this_thread::get_id();
    runInParallel(200, [&](std::size_t) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1)); // time for helpers to join
        if (std::this_thread::get_id() == caller) return;
        const std::lock_guard lock(mutex);
        helpers.push_back(look());
    });
    if (workPool().maxThreadCount() > 2) {
        EXPECT_FALSE(helpers.empty()) << "no helper joined the batch";
    }

    std::vector<Seen> all = helpers;
    all.push_back(*task);
    for (const Seen& seen : all) {
        EXPECT_FALSE(seen.onQtsPool);
        EXPECT_TRUE(seen.onWorkPool);
#if defined(Q_OS_LINUX)
        EXPECT_GE(seen.nice, std::max(guiNice, kWorkThreadNice));
#endif
    }
}
