// An anomaly analysis run in the background as a screen starts it: a run that
// a newer one supersedes stops before its next rule, and only the newest
// run's result is applied.

#include "analysis/anomaly/AnomalyDetection.h"
#include "support/TestSupport.h"
#include "views/shared/ViewRecompute.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>

using namespace quorvane;

namespace {

template <typename E> EntryView<E> viewOf(std::vector<E> entries) {
    auto list = std::make_shared<const LogEntryList>(EntryVector(std::move(entries)),
                                                     std::vector<LogEntryList::Owner>{});
    return EntryView<E>(FilteredEntries(list, nullptr));
}

// A cache-hit drop in Stats and a crash in the Event log.
LogEntrySnapshot twoFindings() {
    std::vector<StatsEntry> stats(10);
    for (std::size_t i = 0; i < stats.size(); ++i) {
        stats[i].timestamp = 1709632800000 + static_cast<EpochMs>(i) * 1000;
        stats[i].cacheHitPercent = 50;
    }
    std::vector<EventLogEntry> events(1);
    events[0].timestamp = 1709632800000;
    events[0].eventId = 701;
    LogEntrySnapshot s;
    s.statsEntries = viewOf(std::move(stats));
    s.eventEntries = viewOf(std::move(events));
    return s;
}

} // namespace

TEST(AnomalyAnalysisRun, ASupersededRunStopsBetweenRulesAndOnlyTheNewestIsApplied) {
    QObject owner;
    ViewRecompute recompute(&owner);
    const LogEntrySnapshot snapshot = twoFindings();
    const DetectionThresholds thresholds = DetectionThresholds::defaults();

    QSemaphore firstAsked;
    QSemaphore resumeFirst;
    std::atomic<int> firstChecks{0};
    std::vector<std::optional<AnomalyAnalysis>> applied;
    // Whatever the test's end (a failed assertion too), the superseded run is
    // let go and has returned before the locals it reads are gone: it may still
    // run after the newest run's result was applied.
    const auto finish = qScopeGuard([&] {
        resumeFirst.release(10);
        recompute.waitForDone();
    });
    recompute.start(
        [&](const RecomputeToken& token) {
            return analyzeAnomalies(snapshot, thresholds, [&] {
                // Asked at the start, then before the Stats rule and before the
                // Event rule from whichever threads run them; a newer run starts
                // while the third question waits.
                if (firstChecks.fetch_add(1) == 2) {
                    firstAsked.release();
                    resumeFirst.acquire();
                }
                return token.isStale();
            });
        },
        [&](std::optional<AnomalyAnalysis> result) { applied.push_back(std::move(result)); });
    ASSERT_TRUE(firstAsked.tryAcquire(1, 60000));
    recompute.start(
        [&](const RecomputeToken& token) {
            return analyzeAnomalies(snapshot, thresholds, [&] { return token.isStale(); });
        },
        [&](std::optional<AnomalyAnalysis> result) { applied.push_back(std::move(result)); });
    resumeFirst.release();

    ASSERT_TRUE(test::waitUntil([&] { return !recompute.isRunning(); }));
    recompute.waitForDone();
    EXPECT_EQ(firstChecks.load(), 3) << "the superseded run stopped before the Event rule";
    ASSERT_EQ(applied.size(), 1u);
    ASSERT_TRUE(applied[0]);
    EXPECT_EQ(applied[0]->anomalies.size(), 2u);
}
