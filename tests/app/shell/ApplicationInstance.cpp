// The application in a process of its own, run as `main` runs it
// (runApplication), for the tests that end it as the system does. Its
// settings live in the folder given, in a file made N MB long first (a key of
// N million characters, as damage or another program can leave one). Once
// its window is up it connects to the Admin API server given through the
// import screen's form, trusting the certificate in the prompt, and then
// makes one settings change; it tells the test each step on a line:
//   settings: <the settings file>
//   changed                        the change was asked for (now is the moment)
//   failed: <what>                 the step could not be made
//
//   application_instance FOLDER SERVER USER PASSWORD SIZE_MB trust|language|busy
//     trust     the change is "Trust & Connect" itself: told as Trust is clicked
//     language  once connected, Français is chosen in the language picker
//     busy      no server: Français is chosen, work that never asks whether it
//               is still wanted (as a long analysis between its checks) is
//               started on the work pool for two minutes, and File > Quit is
//               chosen; told as Quit is chosen

#include "app/shell/Application.h"
#include "app/shell/MainWindow.h"
#include "app/shell/SSLTrustPrompt.h"
#include "model/store/DataStore.h"
#include "model/work/ParallelWork.h"
#include "server/ServerConnectionState.h"
#include "support/LargeSettingsFile.h"
#include "support/ProbeOutput.h"
#include "views/liveserver/ServerConnectionPanel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QThread>
#include <QTimer>

using namespace quorvane;

namespace {

bool waitFor(const std::function<bool()>& done) {
    QDeadlineTimer deadline(30'000);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void failed(const char* what) {
    test::sayLine(QByteArray("failed: ") + what);
}

struct Steps {
    QString server;
    QString user;
    QString password;
    bool language = false;
    bool busy = false;

    void run(Application& app) const {
        MainWindow* window = app.windows().value(0);
        if (!window || !QTest::qWaitForWindowExposed(window)) return failed("no window");
        if (busy) return quitWhileBusy(*window);
        auto* panel = window->findChild<ServerConnectionPanel*>();
        auto* connection = qobject_cast<ServerConnectionState*>(app.data().serverConnection());
        if (!panel || !connection) return failed("no connection form");
        QTest::keyClicks(panel->hostField(), server);
        QTest::keyClicks(panel->usernameField(), user);
        QTest::keyClicks(panel->passwordField(), password);
        if (panel->saveToKeychainBox()->isChecked())
            QTest::mouseClick(panel->saveToKeychainBox(), Qt::LeftButton);
        QTest::mouseClick(panel->connectButton(), Qt::LeftButton);
        SSLTrustPrompt* prompt = nullptr;
        if (!waitFor([&] { return (prompt = window->findChild<SSLTrustPrompt*>()) && prompt->isVisible(); }))
            return failed("no certificate prompt");
        QTest::mouseClick(prompt->findChild<QPushButton*>(QStringLiteral("trustButton")), Qt::LeftButton);
        if (!language) return test::sayLine("changed");

        if (!waitFor([&] { return connection->status().kind == ConnectionStatus::Kind::connected; }))
            return failed("not connected");
        QAction* french = window->findChild<QAction*>(QStringLiteral("language_fr"));
        if (!french) return failed("no language picker");
        french->trigger();
        test::sayLine("changed");
    }

    static void quitWhileBusy(MainWindow& window) {
        QAction* french = window.findChild<QAction*>(QStringLiteral("language_fr"));
        if (!french) return failed("no language picker");
        french->trigger();
        startOnWorkPool([] { QThread::sleep(120); });
        for (QAction* action : window.findChildren<QAction*>())
            if (action->menuRole() == QAction::QuitRole) {
                test::sayLine("changed");
                action->trigger();
                return;
            }
        failed("no Quit");
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    if (argc != 7) return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, folder);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setOrganizationName(QStringLiteral("Halvadore"));
    const QString path = QSettings().fileName();
    if (!test::writeLargeSettingsFile(path, QByteArray(argv[5]).toInt())) return 3;
    test::sayLine("settings: " + path.toUtf8());
    const Steps steps{QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                      QString::fromLocal8Bit(argv[4]), QByteArray(argv[6]) == "language",
                      QByteArray(argv[6]) == "busy"};
    return runApplication(qtApp, [&steps](Application& app) {
        QTimer::singleShot(0, &app, [&steps, &app] { steps.run(app); });
    });
}
