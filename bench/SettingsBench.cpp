// How long the window stops answering while a setting is changed, with a
// settings file of N MB (a key of N million characters appended to it, as
// damage or another program can leave one): in the real application window
// (1200 × 800), each change as a user makes it, from the click or key press
// until the settings file is written and the window has settled.
//
//   settings_bench [--size-mb N]     N = 50 when not given; 0 for a file of
//                                    the application's own keys only
//
// The changes, one line each ("<change>: longest GUI stall N ms, written
// after M ms"): the interface language on the import screen (then "Later"),
// "Trust & Connect" for the Admin API emulator's certificate, "Remove" on the
// Trusted Servers tab, "Add Connection" + Save on the AI Connections tab, the
// "Capture parser unknowns" switch, a table's rows per page and a detection
// threshold (over sample logs). A 10 ms timer on the GUI thread notes how
// late it fires; the longest lateness is the longest stretch in which the
// GUI thread did not come back to its event loop. The first lines give the
// file's size and the time from the start until the window was shown.

#include "../tests/support/LargeSettingsFile.h"
#include "AdminApiEmulator.h"
#include "HelpOption.h"
#include "app/import/LanguagePicker.h"
#include "app/settings/AIConnectionsView.h"
#include "app/settings/ConnectionEditor.h"
#include "app/settings/DiagnosticsSettingsView.h"
#include "app/settings/ToggleSwitch.h"
#include "app/shell/Application.h"
#include "app/shell/MainWindow.h"
#include "app/shell/SSLTrustPrompt.h"
#include "components/table/DataTableFooter.h"
#include "model/settings/SettingsFile.h"
#include "model/store/DataStore.h"
#include "screenwalk/BenchApplication.h"
#include "screenwalk/ScreenWalk.h"
#include "server/ServerConnectionState.h"
#include "state/AppState.h"
#include "state/SettingsState.h"
#include "views/correlation/LogCorrelationController.h"
#include "views/correlation/LogCorrelationView.h"
#include "views/correlation/ThresholdPanel.h"
#include "views/liveserver/ServerConnectionPanel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <cstdio>
#include <cstring>
#include <functional>

using namespace quorvane;

namespace {

constexpr const char* kUsage =
    "usage: settings_bench [--size-mb N]\n"
    "Changes every kind of setting as a user does in the real window, with a settings file of N MB\n"
    "(default 50: a key of N million characters appended to it), and prints for each change the\n"
    "longest stretch the GUI thread spent away from its event loop, from the click until the file\n"
    "was written and the window had settled. The application is built as it builds itself, with\n"
    "its settings in a private folder.\n";

constexpr qint64 kWaitMs = 60'000;

void line(const QString& text) {
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

// Runs the event loop until `done` holds (or a minute has passed).
bool waitFor(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > kWaitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

template <typename T> T* find(const QString& name = {}) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (T* found = name.isEmpty() ? top->findChild<T*>() : top->findChild<T*>(name)) return found;
    return nullptr;
}

// One change: `act` does what the user does; `done` says that its effect is
// on screen. The stall is measured from `act` until both that and the
// settings file's write are through.
void measure(const char* name, const std::function<bool()>& act, const std::function<bool()>& done = {}) {
    const std::shared_ptr<SettingsFile> file = SettingsFile::application();
    inspect::StallProbe probe;
    QElapsedTimer clock;
    clock.start();
    probe.reset();
    if (!act()) {
        line(QStringLiteral("%1: not made (no control to use)").arg(QLatin1StringView(name)));
        return;
    }
    qint64 written = -1;
    const bool through = waitFor([&] {
        if (written < 0 && !file->isWriting()) written = clock.elapsed();
        return written >= 0 && (!done || done());
    });
    inspect::settle();
    const double stall = probe.longestMs();
    if (!through) {
        line(QStringLiteral("%1: not through within a minute (longest GUI stall %2 ms)")
                 .arg(QLatin1StringView(name))
                 .arg(stall, 0, 'f', 0));
        return;
    }
    line(QStringLiteral("%1: longest GUI stall %2 ms, written after %3 ms")
             .arg(QLatin1StringView(name))
             .arg(stall, 0, 'f', 0)
             .arg(written));
}

QTabWidget* settingsTabs(Application& app) {
    app.showSettings();
    inspect::settle();
    return app.settingsWindow() ? app.settingsWindow()->findChild<QTabWidget*>() : nullptr;
}

bool showTab(Application& app, const QString& label) {
    QTabWidget* tabs = settingsTabs(app);
    if (!tabs) return false;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == label) {
            tabs->setCurrentIndex(i);
            inspect::settle();
            return true;
        }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (tools::printUsageIfAsked(argc, argv, kUsage)) return 0;
    int megabytes = 50;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--size-mb") == 0 && i + 1 < argc) {
            megabytes = std::max(0, std::atoi(argv[++i]));
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    const bench::PrivateSettings privateSettings;
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setOrganizationName(QStringLiteral("Halvadore"));
    const QString path = QSettings().fileName();
    if (!test::writeLargeSettingsFile(path, megabytes,
                                      "settings.diagnosticUnknownsEnabled=true\ntableRowsPerPage=50\n")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    line(QStringLiteral("settings file: %1 MB")
             .arg(static_cast<double>(QFileInfo(path).size()) / 1e6, 0, 'f', 1));

    QElapsedTimer started;
    started.start();
    startLikeTheApplication(qtApp);
    std::unique_ptr<Application> app = Application::create();
    MainWindow* window = app->newWindow();
    window->resize(1200, 800);
    window->show();
    inspect::settle();
    line(QStringLiteral("start: window shown after %1 ms").arg(started.elapsed()));
    bench::reportModelServers(*window);

    // The interface language, on the import screen; "Later" in the restart
    // prompt, which comes once the choice is written.
    measure(
        "interface language (Deutsch, then Later)",
        [&] {
            auto* picker = window->findChild<LanguagePicker*>(QStringLiteral("languagePicker"));
            QAction* german = picker ? picker->findChild<QAction*>(QStringLiteral("language_de")) : nullptr;
            if (!german) return false;
            german->trigger();
            return true;
        },
        [&] {
            auto* later = find<QPushButton>(QStringLiteral("laterButton"));
            if (!later || !later->isVisible()) return false;
            QTest::mouseClick(later, Qt::LeftButton);
            return true;
        });

    // "Trust & Connect" for a server whose certificate the system does not trust.
    AdminApiEmulator::Options options;
    options.password = QStringLiteral("bench password");
    AdminApiEmulator emulator(options);
    QString error;
    if (!emulator.start(0, &error)) {
        std::fprintf(stderr, "Admin API emulator: %s\n", qPrintable(error));
        return 1;
    }
    auto* panel = window->findChild<ServerConnectionPanel*>();
    auto* server = dynamic_cast<ServerConnectionState*>(app->data().serverConnection());
    if (panel && server) {
        panel->hostField()->setText(emulator.address());
        panel->usernameField()->setText(options.username);
        panel->passwordField()->setText(options.password);
        panel->saveToKeychainBox()->setChecked(false);
        QTest::mouseClick(panel->connectButton(), Qt::LeftButton);
        waitFor([&] { return find<SSLTrustPrompt>() && find<SSLTrustPrompt>()->isVisible(); });
        measure(
            "Trust & Connect",
            [&] {
                auto* trust = find<QPushButton>(QStringLiteral("trustButton"));
                if (!trust) return false;
                QTest::mouseClick(trust, Qt::LeftButton);
                return true;
            },
            [&] { return server->status().kind == ConnectionStatus::Kind::connected; });
    } else {
        line(QStringLiteral("Trust & Connect: not made (no connection form)"));
    }

    // Settings → Trusted Servers → Remove.
    measure("Trusted Servers: Remove", [&] {
        if (!showTab(*app, QApplication::translate("quorvane::Application", "Trusted Servers"))) return false;
        auto* list = find<QTreeWidget>(QStringLiteral("trustedServersList"));
        auto* remove = find<QPushButton>(QStringLiteral("removeTrustedServerButton"));
        if (!list || !remove || list->topLevelItemCount() == 0) return false;
        list->setCurrentItem(list->topLevelItem(0));
        QTest::mouseClick(remove, Qt::LeftButton);
        return true;
    });

    // Settings → AI Connections → Add Connection → Save (or Save Without Testing).
    if (showTab(*app, QApplication::translate("quorvane::Application", "AI Connections"))) {
        auto* connections = find<AIConnectionsView>();
        QPointer<ConnectionEditor> editor; // deletes itself once it has saved
        if (connections) {
            QTest::mouseClick(connections->addButton(), Qt::LeftButton);
            editor = connections->editor();
        }
        if (editor) {
            QTest::keyClicks(editor->nameField(), QStringLiteral("Bench"));
            QTest::keyClicks(editor->baseURLField(), QStringLiteral("http://127.0.0.1:1234/v1"));
            measure(
                "AI Connections: Add Connection, Save",
                [&] {
                    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
                    // Without a server there, the test fails and "Save Without Testing" saves.
                    waitFor([&] { return !editor || !editor->isTesting(); });
                    if (editor && editor->isVisible() && editor->saveWithoutTestingButton()->isVisible())
                        QTest::mouseClick(editor->saveWithoutTestingButton(), Qt::LeftButton);
                    return true;
                },
                [&] { return !app->settings().aiConnections().isEmpty(); });
        } else {
            line(QStringLiteral("AI Connections: Add Connection, Save: not made (no editor)"));
        }
    }

    // Settings → Diagnostics → "Capture parser unknowns".
    measure("Diagnostics: Capture parser unknowns", [&] {
        if (!showTab(*app, QApplication::translate("quorvane::Application", "Diagnostics"))) return false;
        auto* diagnostics = find<DiagnosticsSettingsView>();
        if (!diagnostics) return false;
        QTest::mouseClick(diagnostics->captureSwitch(), Qt::LeftButton);
        return true;
    });
    if (app->settingsWindow()) app->settingsWindow()->close();

    // Sample logs of every type, then a table's rows per page and a threshold.
    window->appState().loadSampleData(200);
    waitFor([&] { return !app->data().isParsing() && app->data().totalEntryCount() > 0; });
    window->appState().setActiveView(ActiveView::log(LogType::event));
    inspect::settle();
    measure("table rows per page (100)", [&] {
        QComboBox* rows = nullptr;
        for (DataTableFooter* footer : window->findChildren<DataTableFooter*>())
            if (footer->isVisible() && footer->rowsPerPageMenu()) rows = footer->rowsPerPageMenu();
        if (!rows || rows->currentData().toInt() != 50) return false;
        // The next choice, with the keyboard: 50 -> 100.
        rows->setFocus();
        QTest::keyClick(rows, Qt::Key_Down);
        return rows->currentData().toInt() == 100;
    });

    window->appState().setActiveView(ActiveView::of(ActiveView::Kind::logCorrelation));
    inspect::settle();
    measure("detection threshold (Mass disconnect min 75)", [&] {
        auto* view = window->findChild<LogCorrelationView*>();
        if (!view) return false;
        view->controller().setShowingThresholds(true);
        waitFor([&] { return view->thresholdPanel() != nullptr; });
        ThresholdPanel* thresholds = view->thresholdPanel();
        auto* spin =
            thresholds ? thresholds->findChild<QSpinBox*>(QStringLiteral("Mass disconnect min")) : nullptr;
        if (!spin) return false;
        QLineEdit* text = spin->findChild<QLineEdit*>();
        QTest::mouseClick(text, Qt::LeftButton);
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(text, QStringLiteral("75"));
        QTest::keyClick(text, Qt::Key_Return);
        return true;
    });

    server->startDisconnect();
    inspect::settle();
    window->close();
    return 0;
}
