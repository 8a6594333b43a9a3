// Quitting the application, or closing its last content window, ends the live
// server's session: the Admin API emulator on 127.0.0.1 counts the DELETE of
// the session token. A window closed while another stays open keeps the
// session, and a server that stopped answering does not keep the application
// from ending. Each case runs the application's event loop as main does and
// ends it as the user does.

#include "app/shell/Application.h"
#include "app/shell/MainWindow.h"
#include "model/store/DataStore.h"
#include "server/ServerConnectionState.h"
#include "server/ServerTestSupport.h"
#include "state/SettingsState.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

using namespace quorvane::test;
using Kind = ConnectionStatus::Kind;

// What the event loop returns when it did not end by itself in time: far
// beyond any wait the application may take (this is no measure of speed).
constexpr int kStillRunning = 77;
constexpr int kOuterLimitMs = 30000;

enum class Ending { quitInTheFileMenu, closingTheLastWindow };

const char* nameOf(Ending ending) {
    return ending == Ending::quitInTheFileMenu ? "File > Quit" : "closing the last window";
}

// Opens the window's File menu and clicks its Quit item, as the user does
// (the offscreen platform gives Quit no shortcut).
void chooseQuit(MainWindow* window) {
    QMenuBar* bar = window->menuBar();
    for (QAction* entry : bar->actions()) {
        QMenu* menu = entry->menu();
        if (!menu) continue;
        for (QAction* item : menu->actions()) {
            if (item->menuRole() != QAction::QuitRole) continue;
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(entry).center());
            EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
            return;
        }
    }
    ADD_FAILURE() << "no Quit in the window's menus";
}

struct SessionAtQuit : ::testing::Test {
    SessionAtQuit() {
        auto store = std::make_unique<DataStore>();
        connection =
            new ServerConnectionState(std::make_unique<TrustedHostStore>(std::unique_ptr<QSettings>{}));
        connection->trustedHosts().trust(certificateOf(*emulator));
        store->setServerConnection(connection);
        app = std::make_unique<Application>(
            std::move(store), std::make_unique<SettingsState>(std::make_unique<QSettings>(
                                  dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat)));
    }

    // Connects and returns the session token the server gave.
    QString connectToEmulator() {
        connection->startConnect(emulator->address(), kUser, kPassword, false);
        EXPECT_TRUE(waitUntil([&] { return connection->status().kind == Kind::connected; }));
        return emulator->issuedTokens().isEmpty() ? QString() : emulator->issuedTokens().constLast();
    }

    MainWindow* openWindow() {
        MainWindow* window = app->newWindow();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return window;
    }

    // Runs the event loop as main does, ends the application as the user
    // does once it runs, and returns what the loop returned.
    int runAndEnd(MainWindow* window, Ending ending) {
        QTimer::singleShot(0, window, [window, ending] {
            if (ending == Ending::quitInTheFileMenu)
                chooseQuit(window);
            else
                window->close();
        });
        QTimer outer;
        outer.setSingleShot(true);
        QObject::connect(&outer, &QTimer::timeout, [] { QCoreApplication::exit(kStillRunning); });
        outer.start(kOuterLimitMs);
        return QApplication::exec();
    }

    QTemporaryDir dir;
    std::unique_ptr<AdminApiEmulator> emulator = startEmulator();
    ServerConnectionState* connection = nullptr; // the store's
    std::unique_ptr<Application> app;
};

TEST_F(SessionAtQuit, QuittingOrClosingTheLastWindowLogsTheSessionOut) {
    for (const Ending ending : {Ending::quitInTheFileMenu, Ending::closingTheLastWindow}) {
        SCOPED_TRACE(nameOf(ending));
        MainWindow* window = openWindow();
        const QString token = connectToEmulator();
        ASSERT_FALSE(token.isEmpty());
        ASSERT_EQ(emulator->logoutCount(token), 0);

        EXPECT_EQ(runAndEnd(window, ending), 0) << "the application did not end";
        EXPECT_EQ(emulator->logoutCount(token), 1);
        EXPECT_FALSE(emulator->liveTokens().contains(token));
        EXPECT_EQ(connection->status().kind, Kind::disconnected);
    }
}

// The connection belongs to the process and every window shows it: closing
// one of two windows leaves it up.
TEST_F(SessionAtQuit, ASecondWindowKeepsTheSessionUntilItClosesToo) {
    MainWindow* first = openWindow();
    MainWindow* second = openWindow();
    const QString token = connectToEmulator();
    ASSERT_FALSE(token.isEmpty());

    first->close();
    QTest::qWait(300); // time for a logout to reach the server
    EXPECT_EQ(emulator->logoutCount(token), 0);
    EXPECT_EQ(connection->status().kind, Kind::connected);
    EXPECT_TRUE(emulator->liveTokens().contains(token));

    EXPECT_EQ(runAndEnd(second, Ending::closingTheLastWindow), 0) << "the application did not end";
    EXPECT_EQ(emulator->logoutCount(token), 1);
}

// The server takes connections but answers nothing any more (as one that hangs
// or is paused): the application still ends, having asked for the logout.
TEST_F(SessionAtQuit, TheApplicationEndsAlsoWhenTheServerStoppedAnswering) {
    for (const Ending ending : {Ending::quitInTheFileMenu, Ending::closingTheLastWindow}) {
        SCOPED_TRACE(nameOf(ending));
        auto server = startEmulator();
        connection->trustedHosts().trust(certificateOf(*server));
        emulator.swap(server);
        MainWindow* window = openWindow();
        const QString token = connectToEmulator();
        ASSERT_FALSE(token.isEmpty());
        emulator->http().setHandler([](const HttpRequest&, LoopbackHttpServer::Respond) {});
        emulator->http().clearRequests();

        EXPECT_EQ(runAndEnd(window, ending), 0) << "the application did not end";
        ASSERT_FALSE(emulator->http().requests().isEmpty());
        EXPECT_EQ(emulator->http().requests().constLast().method, QByteArray("DELETE"));
    }
}

} // namespace
} // namespace quorvane
