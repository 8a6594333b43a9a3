// The three statistics screens are part of the build: choosing their log in
// the window shows their screen, over the sample logs of each type.

#include "NavigationTestSupport.h"
#include "app/shell/DetailRouter.h"
#include "app/shell/ScreenRegistry.h"
#include "views/stats/ClientStatsView.h"
#include "views/stats/ServerStatsController.h"
#include "views/stats/ServerStatsView.h"
#include "views/stats/TopCallStatsView.h"

#include <QTest>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

class StatsScreensTest : public test::NavigationFixture {};

TEST_F(StatsScreensTest, EachStatisticsLogOpensItsScreen) {
    load({LogType::clientStats, LogType::stats, LogType::topCallStats});
    DetailRouter router(context, ScreenRegistry::builtin());
    router.resize(1100, 800);
    router.show();
    state.setActiveView(ActiveView::log(LogType::clientStats));
    EXPECT_NE(dynamic_cast<ClientStatsView*>(router.currentScreen()), nullptr);
    state.setActiveView(ActiveView::log(LogType::stats));
    auto* stats = dynamic_cast<ServerStatsView*>(router.currentScreen());
    ASSERT_NE(stats, nullptr);
    // Shown, it computes its figures over the window's samples.
    EXPECT_TRUE(QTest::qWaitFor([&] { return stats->controller().hasResults(); }, 30000));
    state.setActiveView(ActiveView::log(LogType::topCallStats));
    EXPECT_NE(dynamic_cast<TopCallStatsView*>(router.currentScreen()), nullptr);
}

} // namespace
} // namespace quorvane
