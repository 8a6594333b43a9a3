// The three statistics screens are part of the build: choosing their log in
// the window shows their screen, over the sample logs of each type.

#include "ModelEmulator.h"
#include "NavigationTestSupport.h"
#include "app/shell/DetailRouter.h"
#include "app/shell/MainWindow.h"
#include "app/shell/ScreenRegistry.h"
#include "server/ServerConnectionState.h"
#include "support/Eventually.h"
#include "support/LocalHttpServer.h"
#include "views/stats/ClientStatsView.h"
#include "views/stats/ServerStatsController.h"
#include "views/stats/ServerStatsView.h"
#include "views/stats/TopCallStatsView.h"
#include "views/troubleshooter/TroubleshooterController.h"
#include "views/troubleshooter/TroubleshooterSteps.h"
#include "views/troubleshooter/TroubleshooterView.h"

#include <QPointer>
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

class LiveServer : public ServerConnectionState {
public:
    using ServerConnectionState::setStatus;
    void connectWith(const ServerSnapshot& snapshot) {
        applySnapshot(snapshot);
        setStatus(ConnectionStatus{ConnectionStatus::Kind::connected, {}});
    }
};

// The troubleshooter on its third step in a window: a change of the server's
// connection or of the assistant's leaves it on that step with its choices,
// and so does a visit to the server's or the assistant's screen to change
// one. Another date window, without the chosen spike, starts from step 1.
TEST_F(StatsScreensTest, TheTroubleshooterKeepsItsStepAndChoicesWhenAConnectionChanges) {
    auto* server = new LiveServer;
    store().setServerConnection(server);
    test::LocalHttpServer models;
    emulator::Settings emulatorSettings{5, {}};
    models.setHandler([&](const test::RecordedRequest& r) {
        return emulator::reply(emulator::Protocol::ollama, emulatorSettings, r);
    });
    ASSERT_TRUE(models.listen());
    app.setProviderDiscovery(Application::ProviderDiscovery{{}, {models.url(), models.url()}});
    load({LogType::clientStats, LogType::stats, LogType::topCallStats});
    installBuiltinParts(app);
    MainWindow* window = app.newWindow();
    window->resize(1200, 800);
    window->show();
    AppState& state = window->appState();
    state.setDateStart(std::nullopt);
    state.setDateEnd(std::nullopt);
    const ActiveView troubleshooter = ActiveView::of(ActiveView::Kind::troubleshooter);
    state.setActiveView(troubleshooter);
    QPointer<TroubleshooterView> view = window->findChild<TroubleshooterView*>();
    ASSERT_FALSE(view.isNull());
    TroubleshooterController* c = &view->controller();
    EXPECT_EVENTUALLY(!c->isComputing() && !c->hotSpots().empty());
    // A spike with clients in its window.
    const std::vector<HotSpot> spikes = c->hotSpots();
    for (const HotSpot& spike : spikes) {
        c->selectSpike(spike);
        EXPECT_EVENTUALLY(c->currentStep() == 2 && !c->isComputing());
        if (!c->clientAggregates().empty()) break;
        c->goBackToStep(1);
    }
    ASSERT_FALSE(c->clientAggregates().empty());
    const QString client = c->clientAggregates().front().clientName.toQString();
    view->clientStep()->drill(0);
    EXPECT_EVENTUALLY_EQ(c->currentStep(), 3);
    const std::optional<DateRange> range = c->selectedTimeRange();
    ASSERT_TRUE(range);
    ASSERT_EQ(c->selectedClient(), client);

    const auto onStepThree = [&](const char* what) {
        SCOPED_TRACE(what);
        view = window->findChild<TroubleshooterView*>();
        ASSERT_FALSE(view.isNull());
        c = &view->controller();
        EXPECT_EVENTUALLY(c->currentStep() == 3 && !c->isComputing());
        EXPECT_EQ(c->selectedTimeRange(), range);
        EXPECT_EQ(c->selectedClient(), client);
        EXPECT_TRUE(view->callStep()->isVisible());
        EXPECT_FALSE(view->spikeStep()->isVisible());
    };
    EXPECT_EVENTUALLY_EQ(state.aiAssistant().status().kind, AIConnectionStatus::Kind::available);
    onStepThree("assistant found");
    AIConnection added = AIConnection::make();
    added.name = QStringLiteral("Elsewhere");
    added.baseURLString = models.url().toString();
    app.settings().setAIConnections({added});
    onStepThree("assistant connections changed");
    server->connectWith(ServerSnapshot{});
    onStepThree("server connected");
    server->setStatus(ConnectionStatus{});
    onStepThree("server disconnected");

    for (const ActiveView::Kind elsewhere : {ActiveView::Kind::server, ActiveView::Kind::aiAssistant}) {
        state.setActiveView(ActiveView::of(elsewhere));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(view.isNull()) << "the screen is made anew";
        state.setActiveView(troubleshooter);
        onStepThree(elsewhere == ActiveView::Kind::server ? "back from the server"
                                                          : "back from the assistant");
    }

    // A date window that no longer holds the spike: step 1 on the next visit.
    state.setActiveView(ActiveView::of(ActiveView::Kind::server));
    state.setDateStart(range->upper + 3'600'000);
    state.setActiveView(troubleshooter);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    view = window->findChild<TroubleshooterView*>();
    ASSERT_FALSE(view.isNull());
    EXPECT_EVENTUALLY(view->isVisible() && !view->controller().isComputing());
    EXPECT_EQ(view->controller().currentStep(), 1);
    EXPECT_TRUE(view->spikeStep()->isVisible());
    window->close();
}

} // namespace
} // namespace quorvane
