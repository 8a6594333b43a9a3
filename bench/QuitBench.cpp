// How long the application takes to end while it is connected to a FileMaker
// Server, and whether the server's session ends with it: the application is
// built as `main` builds it (settings in a private folder), connects to the
// Admin API emulator (on 127.0.0.1, on a thread of its own) through the
// import screen's form, trusting its certificate in the prompt, and is then
// ended as the user ends it: Quit in the File menu, or closing its last window;
// or as the system ends it: SIGTERM (as at logout) 0.1 s after the user chose
// another interface language, with a settings file of 50 MB (a key of 50
// million characters), so that the write of the choice is under way. Each
// way runs twice: with the server answering, and with the server stopped
// (its thread paused: connections are taken, nothing is answered), as a
// server that hangs. One line per run:
//
//   File > Quit, server answering: event loop ended after N ms, application gone after M ms,
//   longest GUI stall S ms, logouts of the session token: L
//
// the SIGTERM runs timed from the signal, and ending with whether the choice
// is in the settings file and how many lock files the settings writer left:
//
//   ..., logouts of the session token: L, language kept: yes, lock files left: 0

#include "../tests/support/LargeSettingsFile.h"
#include "AdminApiEmulator.h"
#include "HelpOption.h"
#include "app/shell/Application.h"
#include "app/shell/MainWindow.h"
#include "app/shell/QuitOnSystemSignals.h"
#include "app/shell/SSLTrustPrompt.h"
#include "model/settings/SettingsFile.h"
#include "model/store/DataStore.h"
#include "screenwalk/BenchApplication.h"
#include "screenwalk/ScreenWalk.h"
#include "server/ServerConnectionState.h"
#include "state/AppState.h"
#include "state/SettingsState.h"
#include "views/liveserver/ServerConnectionPanel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSemaphore>
#include <QSettings>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace quorvane;

namespace {

constexpr const char* kUsage =
    "usage: quit_bench\n"
    "Connects the application (built as it builds itself, settings in a private folder) to the\n"
    "Admin API emulator through the import screen's form, then ends it with Quit in the File menu or by\n"
    "closing its last window, or with SIGTERM 0.1 s after choosing another interface language with\n"
    "a settings file of 50 MB, with the server answering and with the server stopped, and prints\n"
    "for each run when the event loop ended and the application was gone (from the click, the\n"
    "close or the signal), the longest GUI stall meanwhile, and how many times the emulator was\n"
    "asked to end the session token; after SIGTERM also whether the language chosen is in the\n"
    "settings file and how many lock files were left beside it.\n";

constexpr int kWaitLimitMs = 60'000;

// The emulator on a thread of its own, so that it can stop answering while
// the application's thread goes on.
class EmulatorThread {
public:
    EmulatorThread() {
        thread_.start();
        host_.moveToThread(&thread_);
        onThread([this] {
            AdminApiEmulator::Options options;
            options.password = QStringLiteral("bench-password");
            emulator_ = std::make_unique<AdminApiEmulator>(options);
            QString error;
            if (!emulator_->start(0, &error)) std::fprintf(stderr, "emulator: %s\n", qPrintable(error));
            address_ = emulator_->address();
        });
    }
    ~EmulatorThread() {
        resume();
        onThread([this] { emulator_.reset(); });
        thread_.quit();
        thread_.wait();
    }
    QString address() const { return address_; }
    QString password() const { return QStringLiteral("bench-password"); }
    QString lastToken() {
        QString token;
        onThread([&] {
            if (!emulator_->issuedTokens().isEmpty()) token = emulator_->issuedTokens().constLast();
        });
        return token;
    }
    int logouts(const QString& token) {
        int count = 0;
        onThread([&] { count = emulator_->logoutCount(token); });
        return count;
    }
    // The server stops answering: its thread waits until `resume`.
    void pause() {
        if (paused_) return;
        paused_ = true;
        QMetaObject::invokeMethod(
            &host_, [this] { gate_.acquire(); }, Qt::QueuedConnection);
    }
    void resume() {
        if (!paused_) return;
        paused_ = false;
        gate_.release();
    }

private:
    template <class F> void onThread(F f) {
        QMetaObject::invokeMethod(&host_, f, Qt::BlockingQueuedConnection);
    }

    QThread thread_;
    QObject host_;
    std::unique_ptr<AdminApiEmulator> emulator_;
    QString address_;
    QSemaphore gate_;
    bool paused_ = false;
};

bool waitFor(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > kWaitLimitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

// Types the emulator's address and account into the import screen's form,
// unticks "Save to Keychain", clicks Connect and trusts the certificate in
// the prompt that follows. Returns whether the connection came up.
bool connectByHand(MainWindow& window, EmulatorThread& server) {
    auto* panel = window.findChild<ServerConnectionPanel*>();
    if (!panel) {
        std::fputs("the import screen has no connection form\n", stderr);
        return false;
    }
    QTest::keyClicks(panel->hostField(), server.address());
    QTest::keyClicks(panel->usernameField(), QStringLiteral("admin"));
    QTest::keyClicks(panel->passwordField(), server.password());
    if (panel->saveToKeychainBox()->isChecked())
        QTest::mouseClick(panel->saveToKeychainBox(), Qt::LeftButton);
    QTest::mouseClick(panel->connectButton(), Qt::LeftButton);
    auto* connection = qobject_cast<ServerConnectionState*>(window.appState().data().serverConnection());
    if (!connection) return false;
    const auto kind = [connection] { return connection->status().kind; };
    const bool settled = waitFor([&] {
        // The certificate is new to this application: the user trusts it.
        auto* prompt = window.findChild<SSLTrustPrompt*>();
        if (prompt && prompt->isVisible() && connection->showSSLTrustPrompt())
            if (auto* trust = prompt->findChild<QPushButton*>(QStringLiteral("trustButton")))
                QTest::mouseClick(trust, Qt::LeftButton);
        return kind() == ConnectionStatus::Kind::connected || kind() == ConnectionStatus::Kind::error;
    });
    return settled && kind() == ConnectionStatus::Kind::connected;
}

enum class Ending { quitInTheFileMenu, closingTheLastWindow, sigtermAfterAChange };

const char* nameOf(Ending ending) {
    switch (ending) {
    case Ending::quitInTheFileMenu:
        return "File > Quit";
    case Ending::closingTheLastWindow:
        return "closing the last window";
    case Ending::sigtermAfterAChange:
        break;
    }
    return "SIGTERM 0.1 s after choosing Fran\u00e7ais (settings file 50 MB)";
}

constexpr int kLargeSettingsMb = 50;

// Opens the window's File menu and clicks its Quit item.
bool chooseQuit(MainWindow& window) {
    QMenuBar* bar = window.menuBar();
    for (QAction* entry : bar->actions()) {
        QMenu* menu = entry->menu();
        if (!menu) continue;
        for (QAction* item : menu->actions()) {
            if (item->menuRole() != QAction::QuitRole) continue;
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(entry).center());
            if (!QTest::qWaitForWindowExposed(menu)) return false;
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
            return true;
        }
    }
    return false;
}

bool run(Ending ending, bool serverStopped, bool reportModels) {
    EmulatorThread server;
    const bool signalled = ending == Ending::sigtermAfterAChange;
    const QString settingsPath = QSettings().fileName();
    if (signalled && !test::writeLargeSettingsFile(settingsPath, kLargeSettingsMb)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(settingsPath));
        return false;
    }
    std::unique_ptr<Application> app = Application::create();
    // As runApplication hears the system's signals.
    std::optional<QuitOnSystemSignals> systemQuit;
    if (signalled) systemQuit.emplace([&app] { app->quit(); });
    MainWindow* window = app->newWindow();
    if (!QTest::qWaitForWindowExposed(window)) return false;
    if (reportModels) bench::reportModelServers(*window);
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window, 2000);
    if (!connectByHand(*window, server)) {
        std::fputs("the connection to the emulator did not come up\n", stderr);
        return false;
    }
    const QString token = server.lastToken();
    if (serverStopped) server.pause();

    inspect::StallProbe probe;
    QElapsedTimer clock;
    QTimer::singleShot(50, window, [&, window] {
        if (signalled) {
            QAction* french = window->findChild<QAction*>(QStringLiteral("language_fr"));
            if (!french) std::fputs("the window has no language picker\n", stderr);
            if (french) french->trigger();
            QTimer::singleShot(100, window, [&] {
                probe.reset();
                clock.start();
#ifdef Q_OS_UNIX
                ::kill(::getpid(), SIGTERM);
#endif
            });
            return;
        }
        probe.reset();
        clock.start();
        if (ending == Ending::quitInTheFileMenu) {
            if (!chooseQuit(*window)) std::fputs("the window has no Quit in its menus\n", stderr);
        } else {
            window->close();
        }
    });
    QTimer outer;
    outer.setSingleShot(true);
    QObject::connect(&outer, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    outer.start(kWaitLimitMs);
    const int status = QApplication::exec();
    const qint64 loopEnded = clock.elapsed();
    const auto stall = static_cast<qint64>(probe.longestMs());
    app.reset();
    SettingsFile::flushAll(); // as runApplication ends
    const qint64 gone = clock.elapsed();
    systemQuit.reset();
    server.resume();
    // A request the stopped server took in is read once it runs again.
    if (serverStopped) QThread::msleep(500);
    QString kept;
    if (signalled) {
        const bool french =
            SettingsState::readAppleLanguages(QSettings(settingsPath, QSettings::IniFormat)) ==
            QStringList{QStringLiteral("fr")};
        const qsizetype locks = QDir(QFileInfo(settingsPath).absolutePath())
                                    .entryList({QStringLiteral("*.lock")}, QDir::Files)
                                    .size();
        kept = QStringLiteral(", language kept: %1, lock files left: %2")
                   .arg(french ? QStringLiteral("yes") : QStringLiteral("NO"))
                   .arg(locks);
        QFile::remove(settingsPath); // the next runs start without it
    }
    std::printf(
        "%s, server %s: event loop ended after %lld ms%s, application gone after %lld ms, longest GUI "
        "stall %lld ms, logouts of the session token%s: %d%s\n",
        nameOf(ending), serverStopped ? "stopped" : "answering", static_cast<long long>(loopEnded),
        status == 2 ? " (did NOT end by itself: stopped after 60 s)" : "", static_cast<long long>(gone),
        static_cast<long long>(stall), serverStopped ? " (read by the server once it ran again)" : "",
        server.logouts(token), qPrintable(kept));
    std::fflush(stdout);
    return status == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (tools::printUsageIfAsked(argc, argv, kUsage)) return 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    bench::PrivateSettings privateSettings;
    startLikeTheApplication(qtApp);
    bool ok = true;
    bool first = true;
    for (const Ending ending :
         {Ending::quitInTheFileMenu, Ending::closingTheLastWindow, Ending::sigtermAfterAChange})
        for (const bool stopped : {false, true}) {
#ifndef Q_OS_UNIX
            if (ending == Ending::sigtermAfterAChange) continue; // no such signal here
#endif
            ok = run(ending, stopped, first) && ok;
            first = false;
        }
    return ok ? 0 : 1;
}
