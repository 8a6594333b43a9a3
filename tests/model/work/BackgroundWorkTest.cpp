// The one background helper: only the newest start delivers, on the owner's
// thread; work added alongside is delivered unless cancelled; nothing arrives
// once the owner or the helper is gone; and a pool full of work that itself
// shares out work never deadlocks.

#include "model/work/BackgroundWork.h"

#include "model/work/ParallelWork.h"
#include "support/TestSupport.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace quorvane;

namespace {

// Runs whatever the pool has finished through the event loop.
void deliverFinishedWork() {
    workPool().waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// At the test's end, however it ends (a failed assertion too): lets go of
// work waiting at the test's semaphores and waits until all of it has returned,
// so none is left blocked on a semaphore that is gone.
template <typename... Semaphores> auto letGoAndWait(BackgroundWork& work, Semaphores&... semaphores) {
    return qScopeGuard([&work, &semaphores...] {
        (semaphores.release(100), ...);
        work.waitForDone();
    });
}

} // namespace

TEST(BackgroundWork, OnlyTheNewestStartDeliversOnTheOwnersThread) {
    // Both finishing orders: the superseded start finishing first and last.
    for (const bool firstFinishesLast : {true, false}) {
        SCOPED_TRACE(firstFinishesLast);
        QObject owner;
        BackgroundWork work(&owner);
        QSemaphore releaseFirst, secondDone;
        std::vector<int> delivered;
        QThread* deliveredOn = nullptr;
        const auto finish = letGoAndWait(work, releaseFirst);
        work.start(
            [&](const WorkToken&) {
                releaseFirst.acquire();
                return 1;
            },
            [&](int v) { delivered.push_back(v); });
        work.start(
            [&](const WorkToken&) {
                secondDone.release();
                return 2;
            },
            [&](int v) {
                delivered.push_back(v);
                deliveredOn = QThread::currentThread();
            });
        if (firstFinishesLast) {
            ASSERT_TRUE(test::waitUntil([&] { return delivered.size() == 1; }));
            releaseFirst.release();
        } else {
            releaseFirst.release();
        }
        ASSERT_TRUE(test::waitUntil([&] { return !work.isRunning(); }));
        work.waitForDone();
        deliverFinishedWork();
        EXPECT_EQ(delivered, std::vector<int>{2});
        EXPECT_EQ(deliveredOn, owner.thread());
        EXPECT_TRUE(secondDone.tryAcquire(1, 60000));
    }
}

TEST(BackgroundWork, CancelMakesTheRunningWorkStaleAndDropsItsResult) {
    QObject owner;
    BackgroundWork work(&owner);
    QSemaphore started, release;
    std::atomic<bool> sawStale = false;
    bool delivered = false;
    const auto finish = letGoAndWait(work, release);
    work.start(
        [&](const WorkToken& token) {
            started.release();
            release.acquire();
            sawStale = token.isStale();
            return 0;
        },
        [&](int) { delivered = true; });
    ASSERT_TRUE(started.tryAcquire(1, 60000));
    work.cancel();
    EXPECT_FALSE(work.isRunning()); // no result is coming, though the work still runs
    release.release();
    work.waitForDone();
    deliverFinishedWork();
    EXPECT_TRUE(sawStale);
    EXPECT_FALSE(delivered);
    EXPECT_FALSE(WorkToken().isStale());
}

// "Running" means a result is still coming, whatever superseded work does:
// an owner that looks when a result arrives (as the screens do to take their
// "Analyzing..." veil down) is never left waiting for dropped work.
TEST(BackgroundWork, RunningMeansAResultIsStillComing) {
    struct Case {
        const char* name;
        bool supersededFinishesFirst;
        bool cancelInstead; // the second call is a cancel, then a start
    };
    for (const Case& c :
         {Case{"superseded finishes last", false, false}, Case{"superseded finishes first", true, false},
          Case{"cancel, then a start", true, true}}) {
        SCOPED_TRACE(c.name);
        QObject owner;
        BackgroundWork work(&owner);
        QSemaphore releaseFirst, releaseSecond;
        std::vector<std::pair<int, bool>> seen; // value delivered, isRunning() at that moment
        const auto finish = letGoAndWait(work, releaseFirst, releaseSecond);
        work.start(
            [&](const WorkToken&) {
                releaseFirst.acquire();
                return 1;
            },
            [&](int v) { seen.emplace_back(v, work.isRunning()); });
        // Told after the helper has handled the first result.
        bool firstHandled = false;
        QObject::connect(owner.findChild<QFutureWatcherBase*>(), &QFutureWatcherBase::finished, &owner,
                         [&] { firstHandled = true; });
        EXPECT_TRUE(work.isRunning());
        if (c.cancelInstead) {
            work.cancel();
            EXPECT_FALSE(work.isRunning());
        }
        work.start(
            [&](const WorkToken&) {
                releaseSecond.acquire();
                return 2;
            },
            [&](int v) { seen.emplace_back(v, work.isRunning()); });
        EXPECT_TRUE(work.isRunning());
        if (c.supersededFinishesFirst) {
            releaseFirst.release();
            // The dropped result arrives and leaves the newest one still coming.
            ASSERT_TRUE(test::waitUntil([&] { return firstHandled; }));
            EXPECT_TRUE(seen.empty());
            EXPECT_TRUE(work.isRunning());
            releaseSecond.release();
        } else {
            releaseSecond.release();
            ASSERT_TRUE(test::waitUntil([&] { return !seen.empty(); }));
            releaseFirst.release();
        }
        ASSERT_TRUE(test::waitUntil([&] { return !work.isRunning(); }));
        work.waitForDone();
        deliverFinishedWork();
        EXPECT_FALSE(work.isRunning());
        EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{2, false}}));
    }

    // Added work: running until the last of the generation is handled.
    QObject owner;
    BackgroundWork work(&owner);
    std::vector<bool> runningAtDelivery;
    for (int i = 0; i < 3; ++i)
        work.add([i](const WorkToken&) { return i; },
                 [&](int) { runningAtDelivery.push_back(work.isRunning()); });
    ASSERT_TRUE(test::waitUntil([&] { return !work.isRunning(); }));
    EXPECT_EQ(runningAtDelivery, (std::vector<bool>{true, true, false}));
}

TEST(BackgroundWork, AddedWorkIsAllDeliveredUntilACancel) {
    QObject owner;
    BackgroundWork work(&owner);
    std::vector<int> delivered;
    for (int i = 0; i < 5; ++i)
        work.add([i](const WorkToken&) { return i; }, [&](int v) { delivered.push_back(v); });
    ASSERT_TRUE(test::waitUntil([&] { return !work.isRunning(); }));
    std::sort(delivered.begin(), delivered.end());
    EXPECT_EQ(delivered, (std::vector<int>{0, 1, 2, 3, 4}));

    // Work added before a cancel is dropped; work added after it is delivered.
    QSemaphore release;
    const auto finish = letGoAndWait(work, release);
    delivered.clear();
    work.add(
        [&](const WorkToken&) {
            release.acquire();
            return 10;
        },
        [&](int v) { delivered.push_back(v); });
    work.cancel();
    work.add([](const WorkToken&) { return 11; }, [&](int v) { delivered.push_back(v); });
    release.release();
    work.waitForDone();
    ASSERT_TRUE(test::waitUntil([&] { return !work.isRunning(); }));
    EXPECT_EQ(delivered, std::vector<int>{11});
}

TEST(BackgroundWork, NothingIsDeliveredAfterTheOwnerIsGone) {
    auto delivered = std::make_shared<std::atomic<int>>(0);
    auto release = std::make_shared<QSemaphore>();
    {
        QObject owner;
        BackgroundWork work(&owner);
        work.start(
            [release](const WorkToken&) {
                release->acquire();
                return std::make_unique<int>(7); // move-only results are fine
            },
            [delivered](std::unique_ptr<int>) { ++*delivered; });
    }
    // The helper outlived by its owner: the helper's end alone stops delivery.
    QObject owner;
    {
        BackgroundWork work(&owner);
        work.start(
            [release](const WorkToken&) {
                release->acquire();
                return 8;
            },
            [delivered](int) { ++*delivered; });
    }
    release->release(2);
    deliverFinishedWork();
    EXPECT_EQ(*delivered, 0);
}

TEST(BackgroundWork, WorkThatSharesOutWorkNeverDeadlocksAFullPool) {
    QThreadPool* pool = &workPool();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(2);
    QObject owner;
    BackgroundWork work(&owner);
    constexpr int kJobs = 12;
    std::vector<std::size_t> sums;
    for (int j = 0; j < kJobs; ++j) {
        work.add(
            [](const WorkToken&) {
                std::atomic<std::size_t> sum = 0;
                runInParallel(100, [&](std::size_t i) { sum += i; });
                return sum.load();
            },
            [&](std::size_t s) { sums.push_back(s); });
    }
    const bool done = test::waitUntil([&] { return !work.isRunning(); });
    pool->setMaxThreadCount(threads);
    ASSERT_TRUE(done);
    EXPECT_EQ(sums, std::vector<std::size_t>(kJobs, 4950));
}
