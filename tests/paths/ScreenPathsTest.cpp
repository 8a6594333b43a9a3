// Random paths through a window over sample logs, each made of what users
// do (a date preset or a typed date on this screen or another, a visit
// elsewhere, "All", Clear All and a new load, a language change, a resize,
// the AI Analysis pane opened or closed), each step with real clicks and key
// presses: after every step the screen the path keeps coming back to shows
// the figures a window opened afresh shows for the same date window.
// `screen_bench --paths N` walks many more.

#include "screenwalk/ScreenPaths.h"

#include "app/shell/Application.h"
#include "app/shell/ScreenRegistry.h"
#include "model/ActiveView.h"
#include "model/store/DataStore.h"
#include "sample/SampleGenerator.h"
#include "screenwalk/ScreenWalk.h"
#include "state/AppState.h"
#include "support/CaseNames.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <string>

using namespace quorvane;

namespace {

struct PathCase {
    std::string name;
    ActiveView home;
    std::uint32_t seed;
};

// Sample logs as "Generate Sample Logs" makes them, awaited as the import
// screen awaits them.
void loadSamples(AppState& state) {
    state.loadSampleData(200);
    QElapsedTimer waited;
    waited.start();
    while ((state.data().isParsing() || state.activeView() != ActiveView::of(ActiveView::Kind::overview)) &&
           waited.elapsed() < 120'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (state.activeView() != ActiveView::of(ActiveView::Kind::overview))
        ADD_FAILURE() << "the samples never loaded";
}

// Four paths home to each screen whose figures follow the date window.
std::vector<PathCase> pathCases() {
    std::vector<PathCase> cases;
    std::uint32_t seed = 1;
    for (const ActiveView& home : inspect::pathHomes())
        for (int path = 0; path < 4; ++path, ++seed)
            cases.push_back({screenTitle(home).toStdString() + " seed " + std::to_string(seed), home, seed});
    return cases;
}

class ScreenPaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(ScreenPaths, EveryStepShowsTheFiguresOfAFreshWindow) {
    inspect::InspectedWindow window;
    window.app().data().setSampleGenerator([](std::int64_t base) { return generateSampleLogs(base); });
    inspect::PathOptions options;
    options.seed = GetParam().seed;
    options.steps = 6;
    options.home = GetParam().home;
    options.load = loadSamples;
    const inspect::PathResult result = inspect::walkPath(window.app(), options);
    inspect::installLanguage(QStringLiteral("en"));
    EXPECT_GT(result.compared, 0) << result.steps.join(QStringLiteral(" → ")).toStdString();
    EXPECT_EQ(result.differed, 0) << result.firstDifference.toStdString();
}

INSTANTIATE_TEST_SUITE_P(, ScreenPaths, ::testing::ValuesIn(pathCases()), test::NameFrom<&PathCase::name>{});

} // namespace
