// Paths along which a second window over the same store (opened as "New
// Window" opens it) loads more logs or clears them all while a screen
// shows in the first; "Clear All" there closes the first window, and the
// path goes on in the second after a new load. After every step each
// figure the screen shows and every page it prints equal those of a window
// opened afresh on the same data, with the same date window, step and
// choices: no screen goes on showing figures of data the store no longer
// holds. The troubleshooter is walked at each of its three steps.

#include "app/shell/Application.h"
#include "app/shell/ScreenRegistry.h"
#include "model/ActiveView.h"
#include "model/store/DataStore.h"
#include "parsers/LogParsers.h"
#include "sample/SampleGenerator.h"
#include "sample/SampleRandom.h"
#include "screenwalk/ScreenPaths.h"
#include "screenwalk/ScreenWalk.h"
#include "state/AppState.h"
#include "support/CaseNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

using FileSets = std::vector<std::vector<LogType>>;

struct OtherWindowCase {
    std::string name;
    ActiveView home;
    int homeStep;
    std::uint32_t seed;
    const FileSets* loads; // what the other window's "Add More Files" picks from
};

void awaitParsing(AppState& state) {
    QElapsedTimer waited;
    waited.start();
    while (state.data().isParsing() && waited.elapsed() < 120'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    inspect::settle();
}

// Sample logs as "Generate Sample Logs" makes them, awaited as the import
// screen awaits them.
void loadSamples(AppState& state) {
    state.loadSampleData(200);
    awaitParsing(state);
    if (state.activeView() != ActiveView::of(ActiveView::Kind::overview))
        ADD_FAILURE() << "the samples never loaded";
}

// The sample logs of one server: its session (clients, databases, spike
// windows) drawn from `seed`, its entries as many as `base` asks for, over
// the 14 days before one fixed moment, so that a path is the same each run.
QRandomGenerator serverRandom(std::uint32_t seed) {
    return QRandomGenerator(seed * 7919u);
}
QDateTime sampleNow() {
    return QDateTime(QDate(2025, 3, 5), QTime(14, 30));
}

// What another window's "Add More Files" loads: more logs of the same
// server, written as files, a log type or a few at a time, busy in the same
// spike windows. A Client Stats log alone changes the clients of a spike
// and nothing else. The troubleshooter's paths load the statistics logs it
// reads.
const FileSets kStatisticsLogs = {
    {LogType::clientStats},
    {LogType::stats, LogType::clientStats, LogType::topCallStats},
    {LogType::topCallStats},
    {LogType::stats},
};
const FileSets kEveryLog = {
    {LogType::clientStats},
    {LogType::stats, LogType::clientStats, LogType::topCallStats},
    {LogType::topCallStats},
    {LogType::event, LogType::access},
    {LogType::stats},
    {LogType::fmdapi, LogType::fmodata, LogType::fac, LogType::wpe, LogType::fmscwpc},
    {LogType::scriptEvent, LogType::scriptError, LogType::loadSchedules},
};

QString loadFiles(AppState& state, const FileSets& sets, std::uint32_t seed, std::uint32_t pick) {
    const std::vector<LogType>& types = sets[pick % sets.size()];
    QTemporaryDir dir;
    QRandomGenerator generator = serverRandom(seed);
    SampleRandom random(generator);
    QStringList paths;
    QStringList names;
    writeSampleLogs(300 + 100 * (pick / 7 % 3), random, sampleNow(),
                    [&](LogType type, const SampleLines& lines) {
                        if (std::find(types.begin(), types.end(), type) == types.end()) return;
                        const QString path = QDir(dir.path()).filePath(sampleFileName(type));
                        QFile file(path);
                        const std::string text = joinSampleLines(lines);
                        if (!file.open(QIODevice::WriteOnly) ||
                            file.write(text.data(), static_cast<qint64>(text.size())) !=
                                static_cast<qint64>(text.size())) {
                            ADD_FAILURE() << "cannot write " << path.toStdString();
                            return;
                        }
                        paths << path;
                        names << englishName(type);
                    });
    state.loadFiles(paths);
    awaitParsing(state);
    return names.join(QStringLiteral(", "));
}

std::vector<OtherWindowCase> cases() {
    std::vector<OtherWindowCase> all;
    const ActiveView troubleshooter = ActiveView::of(ActiveView::Kind::troubleshooter);
    std::uint32_t seed = 1;
    for (int step = 1; step <= 3; ++step)
        for (int path = 0; path < 2; ++path, ++seed)
            all.push_back({"Troubleshooter step " + std::to_string(step) + " seed " + std::to_string(seed),
                           troubleshooter, step, seed, &kStatisticsLogs});
    for (const ActiveView& home : inspect::pathHomes()) {
        if (home == troubleshooter) continue;
        all.push_back(
            {screenTitle(home).toStdString() + " seed " + std::to_string(seed), home, 1, seed, &kEveryLog});
        ++seed;
    }
    return all;
}

class OtherWindowPaths : public ::testing::TestWithParam<OtherWindowCase> {};

TEST_P(OtherWindowPaths, EveryStepShowsAndPrintsTheFiguresOfAFreshWindow) {
    inspect::InspectedWindow window;
    window.app().data().setSampleGenerator([seed = GetParam().seed](std::int64_t base) {
        QRandomGenerator generator = serverRandom(seed);
        return generateSampleLogs(base, generator, sampleNow(), builtinLogParsers());
    });
    inspect::PathOptions options;
    options.seed = GetParam().seed;
    options.steps = 3;
    options.home = GetParam().home;
    options.homeStep = GetParam().homeStep;
    options.otherWindowsOnly = true;
    options.comparePrints = true;
    options.load = loadSamples;
    options.loadMore = [sets = GetParam().loads, seed = GetParam().seed](AppState& state,
                                                                         std::uint32_t pick) {
        return loadFiles(state, *sets, seed, pick);
    };
    const inspect::PathResult result = inspect::walkPath(window.app(), options);
    EXPECT_GT(result.compared, 0) << result.steps.join(QStringLiteral(" → ")).toStdString();
    EXPECT_EQ(result.differed, 0) << result.firstDifference.toStdString();
}

INSTANTIATE_TEST_SUITE_P(, OtherWindowPaths, ::testing::ValuesIn(cases()),
                         test::NameFrom<&OtherWindowCase::name>{});

} // namespace
