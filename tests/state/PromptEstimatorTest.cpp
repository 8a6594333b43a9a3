// The window's prompt size: the screen's prompt is written and measured on a
// worker while the GUI thread goes on (the timeline's once per data, date
// window and day); a screen with nothing to analyse is known at once.

#include "state/PromptEstimator.h"

#include "ai/AIAssistantState.h"
#include "ai/AssistantPrompts.h"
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
    // The question a click on the active screen sends now, and the size of
    // the request it goes in.
    QString promptNow() {
        return buildUserPrompt(state.aiAssistant().questionForView(state.activeView()), state);
    }
    std::int64_t sizeNow() { return requestTokensOf(promptNow()); }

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
    EXPECT_EQ(arrived().tokens, sizeNow()); // no day yet: every session of the date window
    EXPECT_EQ(arrivals.count(), 1);
    const std::int64_t everyDay = sizeNow();

    state.setGanttSelectedDate(day(5));
    EXPECT_EQ(arrived().tokens, sizeNow());
    const std::int64_t fifth = sizeNow();
    EXPECT_LT(fifth, everyDay);
    state.setGanttSelectedDate(day(6));
    EXPECT_EQ(arrived().tokens, sizeNow());
    state.setGanttSelectedDate(day(7));
    EXPECT_EQ(arrived().tokens, std::nullopt) << "a day without sessions has no estimate";
    EXPECT_EQ(arrivals.count(), 4);

    // Back to a day counted before: known at once, nothing counted.
    state.setGanttSelectedDate(day(5));
    EXPECT_EQ(estimator().current().tokens, fifth);
    EXPECT_FALSE(estimator().current().pending);

    // A narrower date window, or other data, is counted afresh.
    state.setDateStart(QDateTime(QDate(2024, 3, 5), QTime(11, 30)).toMSecsSinceEpoch());
    EXPECT_TRUE(estimator().current().pending);
    EXPECT_EQ(arrived().tokens, sizeNow());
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

TEST_F(PromptEstimatorTest, AScreenWithNothingToAnalyseIsKnownAtOnce) {
    const auto held = holdWorkers();
    const struct {
        const char* screen;
        ActiveView view;
    } cases[] = {
        {"access (not loaded)", ActiveView::log(LogType::access)},
        {"troubleshooter before step 3", ActiveView::of(ActiveView::Kind::troubleshooter)},
        {"correlation before step 2", ActiveView::of(ActiveView::Kind::logCorrelation)},
        {"server", ActiveView::of(ActiveView::Kind::server)},
        {"import", ActiveView::of(ActiveView::Kind::fileImport)},
    };
    for (const auto& c : cases) {
        state.setActiveView(c.view);
        const PromptEstimator::Reading reading = estimator().current();
        EXPECT_FALSE(reading.pending) << c.screen;
        EXPECT_EQ(reading.tokens, std::nullopt) << c.screen;
        EXPECT_EQ(estimator().currentPrompt(), std::nullopt) << c.screen;
    }
}

// The size is the prompt's own, written on a worker; the prompt is kept for
// the click while nothing it was written from has changed.
TEST_F(PromptEstimatorTest, AScreensSizeIsThatOfItsPromptWrittenOnAWorker) {
    for (const ActiveView& view :
         {ActiveView::of(ActiveView::Kind::overview), ActiveView::log(LogType::event)}) {
        state.setActiveView(view);
        {
            const auto held = holdWorkers();
            EXPECT_TRUE(estimator().current().pending);
            EXPECT_TRUE(estimator().isCounting());
            EXPECT_EQ(estimator().currentPrompt(), std::nullopt);
        }
        EXPECT_EQ(arrived().tokens, sizeNow());
        EXPECT_EQ(estimator().currentPrompt(), promptNow());
    }
    state.setDateEnd(QDateTime(QDate(2024, 3, 5), QTime(11, 0)).toMSecsSinceEpoch());
    EXPECT_EQ(estimator().currentPrompt(), std::nullopt) << "written for another date window";
    EXPECT_EQ(arrived().tokens, sizeNow());
    EXPECT_EQ(estimator().currentPrompt(), promptNow());
    // A prompt larger than the budget keeps only its size.
    state.setDateEnd(std::nullopt);
    state.aiAssistant().setSelectedModelContextLength(10);
    EXPECT_EQ(arrived().tokens, sizeNow());
    EXPECT_GT(sizeNow(), 500);
    EXPECT_EQ(estimator().currentPrompt(), std::nullopt);
}

// Inputs that change while a prompt is written: the written prompt is
// dropped and the window as it is now is written next; one size arrives.
TEST_F(PromptEstimatorTest, APromptOvertakenByAChangeIsDropped) {
    state.setActiveView(ActiveView::log(LogType::event));
    QSignalSpy arrivals(&estimator(), &PromptEstimator::arrived);
    {
        const auto held = holdWorkers();
        EXPECT_TRUE(estimator().current().pending);
        state.setDateStart(QDateTime(QDate(2024, 3, 5), QTime(11, 30)).toMSecsSinceEpoch());
        EXPECT_TRUE(estimator().current().pending);
        EXPECT_FALSE(estimator().isCounting()) << "what runs is of no more use";
    }
    EXPECT_EQ(arrived().tokens, sizeNow());
    EXPECT_EQ(estimator().currentPrompt(), promptNow());
    EXPECT_EQ(arrivals.count(), 1);
}

// Taking the window's inputs for the worker selects nothing on the GUI
// thread: the entries of a date window the window has not selected yet are
// picked out on the worker, and the prompt written from them is the one a
// click writes.
TEST_F(PromptEstimatorTest, TheDateWindowsEntriesAreSelectedOnTheWorker) {
    const struct {
        const char* screen;
        ActiveView view;
    } cases[] = {
        {"overview", ActiveView::of(ActiveView::Kind::overview)},
        {"event", ActiveView::log(LogType::event)},
        {"timeline", ActiveView::of(ActiveView::Kind::ganttChart)},
    };
    int hour = 9;
    for (const auto& [screen, view] : cases) {
        SCOPED_TRACE(screen);
        state.setActiveView(view);
        // A window not selected before: nothing of it is kept.
        state.setDateStart(QDateTime(QDate(2024, 3, 5), QTime(hour++, 30)).toMSecsSinceEpoch());
        QSignalSpy selectedOnGuiThread(&state, &AppState::filteredCacheChanged);
        {
            const auto held = holdWorkers();
            EXPECT_TRUE(estimator().current().pending);
            EXPECT_EQ(selectedOnGuiThread.count(), 0);
        }
        const PromptEstimator::Reading reading = arrived();
        EXPECT_EQ(selectedOnGuiThread.count(), 0);
        EXPECT_EQ(reading.tokens, sizeNow());
        if (view.kind != ActiveView::Kind::ganttChart) {
            EXPECT_EQ(estimator().currentPrompt(), promptNow());
        }
    }
}
