// The window state: first screen, the date-filtered entries pipeline, the
// default date window after a load, and "Clear All".

#include "state/AppState.h"

#include "analysis/Troubleshooter.h"
#include "model/store/DataStore.h"
#include "parsers/LogParsers.h"
#include "support/Eventually.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// An Event log line at a local wall-clock time (the offset is written out).
std::string eventLine(const QDateTime& local, const char* message = "Server started") {
    // The offset comes in seconds. Taking its absolute value before dividing keeps a minus sign
    // out of the two padded numbers, so -12600 gives 210 minutes and the text "-0330", and +19800
    // gives "+0530".
    const int offset = local.offsetFromUtc();
    const char sign = offset < 0 ? '-' : '+';
    const int minutes = std::abs(offset) / 60;
    return local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toStdString() +
           QString::asprintf(" %c%02d%02d", sign, minutes / 60, minutes % 60).toStdString() +
           "\tInformation\t30\tfms.example\t" + message + "\n";
}

// Each test gets a fresh folder and an empty store. The AppState objects are locals of the test
// bodies, so they go before the store they refer to.
class AppStateTest : public ::testing::Test {
protected:
    // The QFile closes as the function returns, so the text is on disk before the caller hands the
    // path to a parser. Writing the same name twice replaces the first file.
    QString writeFile(const QString& name, const std::string& text) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        return path;
    }
    // Parsing goes on after loadFiles() returns, so the event loop has to run until the store is
    // idle; state read earlier could still be that from before the load. ASSERT_TRUE needs a void
    // function and leaves only this helper, not the calling test.
    void load(AppState& state, const QStringList& paths) {
        state.loadFiles(paths);
        ASSERT_TRUE(test::waitUntil([&] { return !store_.isParsing(); }));
    }

    QTemporaryDir dir_;
    DataStore store_{builtinLogParsers()};
};

// Local time, as no zone is given; eventLine() writes the matching offset, so a parsed entry
// compares equal to this moment in any zone the tests run in.
const QDateTime kBase(QDate(2024, 3, 5), QTime(14, 30, 0));

} // namespace

TEST(ActiveViewTest, LogViewsDifferByTypeAndHashApart) {
    QSet<ActiveView> all;
    for (auto kind :
         {ActiveView::Kind::fileImport, ActiveView::Kind::overview, ActiveView::Kind::troubleshooter,
          ActiveView::Kind::logCorrelation, ActiveView::Kind::ganttChart, ActiveView::Kind::aiAssistant,
          ActiveView::Kind::server, ActiveView::Kind::ddrImport, ActiveView::Kind::diagnostics})
        all.insert(ActiveView::of(kind));
    for (LogType t : kAllLogTypes)
        all.insert(ActiveView::log(t));
    // Nine kinds plus one view per log type, so 13 log types make 22. Two views that compared
    // equal would collapse in the set and lower the count; a new kind or log type changes the
    // number.
    EXPECT_EQ(all.size(), 22);
    EXPECT_EQ(ActiveView::log(LogType::event), ActiveView::log(LogType::event));
    EXPECT_NE(ActiveView::log(LogType::event), ActiveView::log(LogType::access));
    EXPECT_NE(ActiveView::of(ActiveView::Kind::overview), ActiveView::log(LogType::event));
}

TEST_F(AppStateTest, StartsOnImportUnlessTheStoreHoldsEntries) {
    AppState first(store_);
    EXPECT_EQ(first.activeView(), ActiveView::of(ActiveView::Kind::fileImport));
    load(first, {writeFile(QStringLiteral("Event.log"), eventLine(kBase))});
    // The first screen is chosen at construction, so a second state on the now filled store is
    // needed to see the other outcome.
    AppState second(store_);
    EXPECT_EQ(second.activeView(), ActiveView::of(ActiveView::Kind::overview));
}

TEST_F(AppStateTest, LoadAppliesSevenCalendarDaysBeforeTheLatestEntry) {
    AppState state(store_);
    // The entry 30 days back lies outside the expected window, which shows that the start is
    // counted from the latest entry and not taken from the earliest.
    load(state, {writeFile(QStringLiteral("Event.log"), eventLine(kBase.addDays(-30)) + eventLine(kBase))});
    EXPECT_EQ(state.activeView(), ActiveView::of(ActiveView::Kind::overview));
    // Both ends are dereferenced below, so the test must stop here if either is missing.
    ASSERT_TRUE(state.dateEnd() && state.dateStart());
    EXPECT_EQ(*state.dateEnd(), kBase.toMSecsSinceEpoch());
    // Same wall-clock time a week earlier, whatever daylight saving does.
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(*state.dateStart()), kBase.addDays(-7));

    // Adding files replaces a window the user chose.
    state.setDateStart(std::nullopt);
    // The latest entry is now 7 March 14:30. Seven days before it is 29 February 14:30, which is
    // kBase minus 5 days.
    load(state, {writeFile(QStringLiteral("Event-2.log"), eventLine(kBase.addDays(2)))});
    EXPECT_EQ(*state.dateEnd(), kBase.addDays(2).toMSecsSinceEpoch());
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(*state.dateStart()), kBase.addDays(-5));
}

TEST_F(AppStateTest, ALoadWhereEveryFileFailsChangesNothing) {
    AppState state(store_);
    // An arbitrary start that no load would compute, so any rewrite of the window shows.
    state.setDateStart(42);
    // Two different failures: a file whose content matches no log, and a path where no file
    // exists. Each must leave one parse error.
    load(state, {writeFile(QStringLiteral("mystery.txt"), "no log here\n"),
                 dir_.filePath(QStringLiteral("gone.log"))});
    EXPECT_EQ(state.activeView(), ActiveView::of(ActiveView::Kind::fileImport));
    EXPECT_EQ(state.dateStart(), std::optional<EpochMs>(42));
    EXPECT_FALSE(state.dateEnd());
    EXPECT_EQ(store_.parseErrors().size(), 2);
}

TEST_F(AppStateTest, DateWindowIsInclusiveAndKeepsEntriesWithoutTimestampText) {
    AppState state(store_);
    std::string text;
    for (int day = 0; day < 5; ++day)
        text += eventLine(kBase.addDays(day));
    load(state, {writeFile(QStringLiteral("Event.log"), text),
                 writeFile(QStringLiteral("LoadSchedules.log"), "Loaded 2 schedules\n")});
    // The entries fall on days 0 to 4. From d1 to d3 are days 1, 2 and 3; from d3 on, days 3 and
    // 4; up to d1, days 0 and 1.
    const EpochMs d1 = kBase.addDays(1).toMSecsSinceEpoch(), d3 = kBase.addDays(3).toMSecsSinceEpoch();

    struct Case {
        std::optional<EpochMs> start, end;
        std::size_t events;
    } cases[] = {
        {d1, d3, 3},           // both ends inclusive
        {d3, std::nullopt, 2}, // from the start on
        {std::nullopt, d1, 2}, // up to the end
        {d3, d1, 0},           // start after end
    };
    for (const auto& c : cases) {
        // Both ends are written in every case, so nothing remains of the previous case or of the
        // window the load applied.
        state.setDateStart(c.start);
        state.setDateEnd(c.end);
        EXPECT_EQ(state.filteredEventEntries().size(), c.events);
        // Load Schedules entries carry no timestamp text and pass every window.
        EXPECT_EQ(state.filteredLoadSchedulesEntries().size(),
                  store_.entries(LogType::loadSchedules)->size());
    }
}

TEST_F(AppStateTest, OpenWindowReturnsTheStoreListAndCachesNothing) {
    AppState state(store_);
    load(state, {writeFile(QStringLiteral("Event.log"), eventLine(kBase) + eventLine(kBase.addDays(1)))});
    // The load has just set a seven-day window; both ends must be cleared for the window to be
    // open.
    state.setDateStart(std::nullopt);
    state.setDateEnd(std::nullopt);
    // Brought up to date before the spy is attached, so that only signals from the read itself are
    // counted.
    state.syncCacheVersion();
    QSignalSpy cache(&state, &AppState::filteredCacheChanged);
    const FilteredEntries all = state.filteredEntries(LogType::event);
    // Compares pointers: the very list the store holds, not an equal copy.
    EXPECT_EQ(all.list(), store_.entries(LogType::event));
    EXPECT_FALSE(all.rows());
    EXPECT_EQ(cache.count(), 0);
    EXPECT_TRUE(state.filteredEntries(LogType::access).isEmpty()); // not loaded
}

TEST_F(AppStateTest, CacheServesRepeatsAndEmptiesOnEveryDateWriteAndOnNewData) {
    AppState state(store_);
    load(state, {writeFile(QStringLiteral("Event.log"), eventLine(kBase) + eventLine(kBase.addDays(1)))});
    QSignalSpy cache(&state, &AppState::filteredCacheChanged);
    QSignalSpy startChanged(&state, &AppState::dateStartChanged);

    const FilteredEntries first = state.filteredEntries(LogType::event);
    // Taken as a baseline, as the test does not depend on how many signals one fill sends.
    const int fills = cache.count();
    EXPECT_EQ(state.filteredEventEntries().selection().rows(), first.rows()); // typed read shares the cache
    EXPECT_EQ(cache.count(), fills);

    state.setDateStart(state.dateStart()); // same value: cache emptied, nobody told of a change
    EXPECT_EQ(startChanged.count(), 0);
    EXPECT_GT(cache.count(), fills);
    EXPECT_EQ(state.filteredEntries(LogType::event).size(), first.size());

    // A further file inside the window shows up at the next read.
    store_.parseFiles({writeFile(QStringLiteral("Event-2.log"), eventLine(kBase.addSecs(-60)))});
    // The file goes through the store and not loadFiles(). Its entry, one minute before kBase, is
    // neither the earliest nor the latest moment of the window, so exactly one more row is
    // expected.
    ASSERT_TRUE(test::waitUntil([&] { return !store_.isParsing(); }));
    EXPECT_EQ(state.filteredEntries(LogType::event).size(), first.size() + 1);
}

TEST_F(AppStateTest, ClearAllReturnsToImportAndClosesTheOtherWindows) {
    AppState state(store_);
    load(state, {writeFile(QStringLiteral("Event.log"), eventLine(kBase))});
    QWidget host, other1, other2;
    for (QWidget* w : {&host, &other1, &other2}) {
        w->show();
        store_.addContentWindow(w);
    }
    // Marks the one window that Clear All must leave open; all three are registered with the store
    // alike.
    state.setHostWindow(&host);
    state.clearAllData();
    EXPECT_EQ(state.activeView(), ActiveView::of(ActiveView::Kind::fileImport));
    EXPECT_FALSE(state.dateStart());
    EXPECT_FALSE(state.dateEnd());
    EXPECT_TRUE(store_.loadedLogTypes().empty());
    EXPECT_TRUE(host.isVisible());
    EXPECT_FALSE(other1.isVisible());
    EXPECT_FALSE(other2.isVisible());
}

TEST_F(AppStateTest, ClearAllLetsGoOfTheLogsTheTroubleshooterFindingsShare) {
    AppState state(store_);
    load(state, {writeFile(QStringLiteral("Event.log"), eventLine(kBase))});
    // A weak pointer watches the list without keeping it alive, so it expires only once the store,
    // the state and the findings have all let go.
    const std::weak_ptr<const LogEntryList> log = store_.entries(LogType::event);
    // Without this check an already expired pointer would let the last expectation pass for
    // nothing.
    ASSERT_FALSE(log.expired());
    // The findings share the troubleshooter's client rows, which keep the
    // entries their names view.
    TroubleshooterAIContext context;
    // Any step but 1, so that the reset to step 1 below can be seen.
    context.currentStep = 2;
    context.clientAggregates = TroubleshooterClientList(std::make_shared<const ClientAggregates>(
        ClientAggregates{{}, state.filteredEntries(LogType::event)}));
    // Moved, as a copy left in this test would go on sharing the log's entries.
    state.setTroubleshooterContext(std::move(context));
    QSignalSpy changed(&state, &AppState::troubleshooterContextChanged);
    QWidget host;
    state.setHostWindow(&host);

    state.clearAllData();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(state.troubleshooterContext().currentStep, 1);
    // Let go of on a worker once the window's screens have gone.
    EXPECT_EVENTUALLY(log.expired()) << "the findings kept the log's entries";
}

TEST_F(AppStateTest, ClearAllWithoutHostWindowClosesNothing) {
    // No host window is set here, so the state cannot tell which window is its own.
    AppState state(store_);
    QWidget other;
    other.show();
    store_.addContentWindow(&other);
    state.clearAllData();
    EXPECT_TRUE(other.isVisible());
}

TEST_F(AppStateTest, EveryPrintRequestIsNew) {
    AppState state(store_);
    QSignalSpy spy(&state, &AppState::printRequestChanged);
    state.requestPrint();
    // A copy of the value, so the second request cannot change what it is compared with. Two
    // requests that compared equal could pass for no change.
    const auto first = state.printRequest();
    state.requestPrint();
    EXPECT_EQ(spy.count(), 2);
    EXPECT_NE(first, state.printRequest());
}
