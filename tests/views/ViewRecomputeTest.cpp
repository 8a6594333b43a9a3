// A view's background computation: only the newest start delivers, on the
// owner's thread, and nothing arrives once the owner is gone.

#include "views/ViewRecompute.h"

#include "support/TestSupport.h"

#include <QSemaphore>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace quorvane;

// Each test holds its work at a semaphore, so the event under test (a newer start, a cancel, the
// owner's end) comes before the work can return. The test then lets the work go and runs the event
// loop on its own thread, which is also the owner's. What the callbacks recorded is checked last.
TEST(ViewRecompute, OnlyTheNewestStartDeliversOnTheOwnersThread) {
    QObject owner;
    ViewRecompute recompute(&owner);
    QSemaphore releaseFirst;
    std::vector<int> delivered;
    QThread* deliveredOn = nullptr;
    recompute.start(
        [&releaseFirst](const RecomputeToken&) {
            releaseFirst.acquire();
            return 1;
        },
        [&](int v) { delivered.push_back(v); });
    recompute.start([](const RecomputeToken&) { return 2; },
                    [&](int v) {
                        delivered.push_back(v);
                        deliveredOn = QThread::currentThread();
                    });
    // Released only after the second start, so the first work cannot return its 1 before it is
    // superseded.
    releaseFirst.release();
    ASSERT_TRUE(test::waitUntil([&] { return !recompute.isRunning(); }));
    // Both callbacks append here, so a late 1 or a second 2 would fail too.
    EXPECT_EQ(delivered, std::vector<int>{2});
    EXPECT_EQ(deliveredOn, owner.thread());
}

TEST(ViewRecompute, CancelMakesTheRunningWorkStaleAndDropsItsResult) {
    QObject owner;
    ViewRecompute recompute(&owner);
    QSemaphore started;
    QSemaphore release;
    bool sawStale = false;
    bool delivered = false;
    recompute.start(
        [&](const RecomputeToken& token) {
            started.release();
            release.acquire();
            sawStale = token.isStale();
            return 0;
        },
        [&](int) { delivered = true; });
    // Without this wait the cancel could come before the work has begun.
    started.acquire();
    recompute.cancel();
    release.release();
    ASSERT_TRUE(test::waitUntil([&] { return !recompute.isRunning(); }));
    EXPECT_TRUE(sawStale);
    EXPECT_FALSE(delivered);
}

TEST(ViewRecompute, NothingIsDeliveredAfterTheOwnerIsGone) {
    // Shared and captured by value, because the work outlives the block below.
    auto delivered = std::make_shared<bool>(false);
    auto release = std::make_shared<QSemaphore>();
    auto finished = std::make_shared<QSemaphore>();
    {
        QObject owner;
        ViewRecompute recompute(&owner);
        recompute.start(
            [release, finished](const RecomputeToken&) {
                release->acquire();
                finished->release();
                return std::make_unique<int>(7); // move-only results are fine
            },
            [delivered](std::unique_ptr<int>) { *delivered = true; });
    }
    // The owner is already gone here, while the work still waits.
    release->release();
    finished->acquire();
    // The work signals before it returns, so this leaves time for a wrong delivery to be queued.
    QThread::msleep(20);
    QCoreApplication::processEvents();
    EXPECT_FALSE(*delivered);
}
