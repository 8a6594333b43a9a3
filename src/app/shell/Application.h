#pragma once

// The application: the one data store and settings object of the process, any
// number of content windows over them, one settings window and one help window.

#include "ai/AIAssistantState.h"
#include "app/shell/MainWindow.h"
#include "app/shell/ScreenRegistry.h"
#include "state/ApplicationCommands.h"

#include <QDialog>
#include <QEventLoopLocker>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QApplication;
class QVBoxLayout;

namespace quorvane {

class AppState;
class DataStore;
class LoadedFileRecord;
class SettingsFile;
class SettingsState;
struct SettingsNotSaved;
struct StagingResult;

// Sets the process up as the application starts: its names (under which its
// settings are kept) and the interface language with the locale of every
// figure and date (installAppTranslations): `languages` as a stored choice,
// or, when none is given, the user's stored choice, else the system's
// languages. Call once, after the QApplication is made and before any window;
// the tools that stand in for the application start through it too, so that
// their texts, figures and files are the application's.
void startLikeTheApplication(QApplication& qtApp, std::optional<QStringList> languages = std::nullopt);

class Application;

// Runs the application as the user starts it, on `qtApp`: started as above,
// built by Application::create, with one window; the system's requests to
// end it (SIGTERM, SIGINT, SIGHUP) quit it as File > Quit does. `started`
// runs once the window is open (the tests drive the application from it).
// Returns when the application ended and every settings write under way was
// made, with the exit status; or ends the process there (see below).
int runApplication(QApplication& qtApp, const std::function<void(Application&)>& started = {});

// Called once the application is gone and the settings are written. Work the
// windows left running computes what nothing will show (what writes a file
// stops at its cancellation and removes its temporary file): the process
// waits for it a moment, then ends at once with `status`, without the rest
// of its teardown, which would wait for that work to the end. Returns when
// every worker ended in time.
void endWithoutLeftoverWork(int status);

class Application : public QObject, public ApplicationCommands {
    Q_OBJECT
public:
    enum class SettingsTabId { aiPrompts, aiConnections, diagnostics, trustedServers };
    // Builders of the settings window's tabs, in tab order.
    struct SettingsTab {
        QString label;
        QString iconName;
        std::function<QWidget*(SettingsState& settings, QWidget* parent)> build;
    };

    Application(std::unique_ptr<DataStore> store, std::unique_ptr<SettingsState> settings,
                QObject* parent = nullptr);
    ~Application() override;

    // The production wiring: built-in parsers, the user's settings file.
    static std::unique_ptr<Application> create();

    DataStore& data() const { return *store_; }
    SettingsState& settings() const { return *settings_; }
    LoadedFileRecord& loadedFiles() const override { return *loadedFiles_; }

    ShellParts& shellParts() { return shellParts_; }
    ScreenRegistry& screens() { return screens_; }
    std::vector<SettingsTab>& settingsTabs() { return settingsTabs_; }
    SettingsTab& settingsTab(SettingsTabId id) { return settingsTabs_[static_cast<std::size_t>(id)]; }
    std::function<QWidget*(QWidget* parent)>& helpContent() { return helpContent_; }

    // How every window's assistant looks for model servers: the keychain
    // reader of the connections' API keys and the two local addresses. Set by
    // create(); without it (tests) windows run no provider discovery.
    struct ProviderDiscovery {
        AIAssistantState::KeyReader readKey;
        AIAssistantState::LocalEndpoints endpoints = AIAssistantState::LocalEndpoints::defaults();
    };
    const std::optional<ProviderDiscovery>& providerDiscovery() const { return providerDiscovery_; }
    void setProviderDiscovery(std::optional<ProviderDiscovery> discovery) {
        providerDiscovery_ = std::move(discovery);
    }

    // Opens a new content window (1200 × 800, at least 1000 × 600).
    MainWindow* newWindow();
    void chooseFiles(QWidget& window) override;
    void chooseFiles(AppState& state, QWidget* dialogParent) override;
    // Applies the import screen's checks (extension, size, already loaded) to
    // the files, loads those that pass into the window and names the others,
    // with the reason, in a window-modal message over `dialogParent`.
    StagingResult loadCheckedFiles(AppState& state, QWidget* dialogParent, const QStringList& paths);
    void showSettings() override;
    void showHelp() override;
    // Closes every window and ends the process once the server session ended
    // (at most `kSessionEndLimit` later).
    void quit() override;

    // How long quitting, or closing the last content window, waits for the
    // server to answer the end of its session.
    static constexpr std::chrono::milliseconds kSessionEndLimit{2000};

    QDialog* settingsWindow() const { return settingsWindow_; }
    // Tells of a setting that could not be saved, in the window where it was
    // changed: above the screens of a content window, above the tabs of the
    // settings window, else in a message over the window.
    void showNotSaved(const SettingsNotSaved& notice);
    // The file was written since: its notices of changes not saved go.
    void settingsSavedNow(const QString& file);
    QWidget* helpWindow() const { return helpWindow_; }
    QList<MainWindow*> windows() const;

private:
    void installMenus(MainWindow& window);
    void syncDiagnosticCapture();
    // Ends the live server's session, keeping the event loop (and so the
    // process) alive until the server answered or the limit passed; `then`
    // runs after. One ending at a time: a second call waits for the first.
    void endServerSession(std::function<void()> then);
    void serverSessionEnded();

    std::unique_ptr<DataStore> store_;
    std::unique_ptr<SettingsState> settings_;
    // The application's own settings file, where the application made it (create()).
    std::shared_ptr<SettingsFile> settingsFile_;
    std::unique_ptr<LoadedFileRecord> loadedFiles_;
    ShellParts shellParts_;
    ScreenRegistry screens_;
    std::vector<SettingsTab> settingsTabs_;
    std::function<QWidget*(QWidget* parent)> helpContent_;
    std::optional<ProviderDiscovery> providerDiscovery_;
    QList<QPointer<MainWindow>> windows_;
    QPointer<QDialog> settingsWindow_;
    QPointer<QVBoxLayout> settingsNotices_; // above the settings window's tabs
    QPointer<QWidget> helpWindow_;
    // The notices of settings not saved that are up: one for each file and
    // setting, saying the state in force.
    struct NotSavedShown {
        QString file;
        QString setting;
        QString text;
        QPointer<QWidget> notice;
        QPointer<QWidget> window; // where it is shown
    };
    std::vector<NotSavedShown> notSavedShown_;
    // Takes a notice down (a message closed here deletes itself).
    static void takeDown(const QPointer<QWidget>& notice);
    std::unique_ptr<QEventLoopLocker> sessionEndHold_;
    std::vector<std::function<void()>> afterSessionEnd_;
};

// Installs this build's window parts, screens and settings tabs.
void installBuiltinParts(Application& app);

} // namespace quorvane
