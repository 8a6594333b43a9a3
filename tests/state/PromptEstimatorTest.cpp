// The window's prompt-size estimate: the timeline's session count runs on a
// worker while the GUI thread goes on, once per data, date window and day;
// every other screen's estimate is known at once.

#include "state/PromptEstimator.h"

#include "model/store/DataStore.h"
#include "model/work/ParallelWork.h"
#include "parsers/LogParsers.h"
#include "state/AppState.h"
#include "support/Eventually.h"
#include "support/WorkerGate.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QThreadPool>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// An Event log line at a local wall-clock time on March `day` (the offset
// written out, so that the line falls on that local day).
std::string line(int day, int hour, int id, const std::string& message) {
    const QDateTime local(QDate(2024, 3, day), QTime(hour, 0));
    const int offset = local.offsetFromUtc();
    return local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toStdString() +
           QString::asprintf(" %c%02d%02d", offset < 0 ? '-' : '+', std::abs(offset) / 3600,
                             std::abs(offset) % 3600 / 60)
               .toStdString() +
           "\tInformation\t" + std::to_string(id) + "\tfms.example\t" + message + "\n";
}

// Two schedule runs on 5 March and one on 6 March, after a server event.
ParseResult schedules() {
    std::string text = line(5, 8, 30, "Server started");
    const auto run = [&](int day, int hour, const std::string& name) {
        text += line(day, hour, 689, "Schedule \"" + name + "\" has started FileMaker script \"Import\".");
        text += line(day, hour + 1, 150, "Schedule \"" + name + "\" completed.");
    };
    run(5, 10, "First");
    run(5, 12, "Second");
    run(6, 10, "Third");
    return parseLogTextAs(LogType::event, false, QStringLiteral("Event.log"), std::move(text),
                          builtinLogParsers());
}

std::int64_t tokensFor(std::int64_t sessions) {
    return (80 * sessions + 800 + 60) * 10 / 35;
}

// The start of a local day of March 2024, as the timeline stores it.
EpochMs day(int day) {
    return QDateTime(QDate(2024, 3, day), QTime(0, 0)).toMSecsSinceEpoch();
}

class PromptEstimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        store.ingest(schedules());
        state.setActiveView(ActiveView::of(ActiveView::Kind::ganttChart));
    }

    // Holds every worker of the pool at the gate until the guard goes.
    [[nodiscard]] auto holdWorkers() {
        auto open = gate.closeForScope();
        QThreadPool* pool = &workPool();
        for (int i = 0; i < pool->maxThreadCount(); ++i)
            pool->start([this] { gate.pass(); });
        EXPECT_EVENTUALLY_EQ(gate.waiters(), pool->maxThreadCount());
        return open;
    }
    PromptEstimator::Reading arrived() {
        EXPECT_EVENTUALLY(!estimator().current().pending);
        return estimator().current();
    }
    PromptEstimator& estimator() { return state.promptEstimator(); }

    inline static test::WorkerGate gate; // outlives the held workers
    DataStore store{builtinLogParsers()};
    AppState state{store};
};

} // namespace

TEST_F(PromptEstimatorTest, TheTimelineIsCountedOnAWorkerOncePerDay) {
    QSignalSpy arrivals(&estimator(), &PromptEstimator::arrived);
    {
        // No worker may run: the estimate waits, the GUI thread does not.
        const auto held = holdWorkers();
        EXPECT_TRUE(estimator().current().pending);
        EXPECT_TRUE(estimator().isCounting());
        EXPECT_EQ(arrivals.count(), 0);
    }
    EXPECT_EQ(arrived().tokens, tokensFor(3)); // no day yet: every session of the date window
    EXPECT_EQ(arrivals.count(), 1);

    state.setGanttSelectedDate(day(5));
    EXPECT_EQ(arrived().tokens, tokensFor(2));
    state.setGanttSelectedDate(day(6));
    EXPECT_EQ(arrived().tokens, tokensFor(1));
    state.setGanttSelectedDate(day(7));
    EXPECT_EQ(arrived().tokens, std::nullopt) << "a day without sessions has no estimate";
    EXPECT_EQ(arrivals.count(), 4);

    // Back to a day counted before: known at once, nothing counted.
    state.setGanttSelectedDate(day(5));
    EXPECT_EQ(estimator().current().tokens, tokensFor(2));
    EXPECT_FALSE(estimator().current().pending);

    // A narrower date window, or other data, is counted afresh.
    state.setDateStart(QDateTime(QDate(2024, 3, 5), QTime(11, 30)).toMSecsSinceEpoch());
    EXPECT_TRUE(estimator().current().pending);
    EXPECT_EQ(arrived().tokens, tokensFor(1));
    store.ingest(schedules());
    EXPECT_TRUE(estimator().current().pending);
    arrived();

    // Clear All forgets every count and drops one under way.
    state.setDateStart(std::nullopt);
    {
        const auto held = holdWorkers();
        EXPECT_TRUE(estimator().current().pending);
        state.clearAllData();
        EXPECT_FALSE(estimator().isCounting());
    }
    EXPECT_EQ(estimator().current().tokens, std::nullopt); // the import screen
}

TEST_F(PromptEstimatorTest, OtherScreensAreKnownAtOnce) {
    const auto held = holdWorkers();
    const struct {
        const char* screen;
        ActiveView view;
        std::optional<std::int64_t> tokens;
    } cases[] = {
        {"overview", ActiveView::of(ActiveView::Kind::overview), (700 + 60) * 10 / 35},
        {"event", ActiveView::log(LogType::event), (7 * 120 + 1000 + 60) * 10 / 35},
        {"access (not loaded)", ActiveView::log(LogType::access), std::nullopt},
        {"troubleshooter before step 3", ActiveView::of(ActiveView::Kind::troubleshooter), std::nullopt},
        {"server", ActiveView::of(ActiveView::Kind::server), std::nullopt},
    };
    for (const auto& c : cases) {
        state.setActiveView(c.view);
        const PromptEstimator::Reading reading = estimator().current();
        EXPECT_FALSE(reading.pending) << c.screen;
        EXPECT_EQ(reading.tokens, c.tokens) << c.screen;
    }
}
