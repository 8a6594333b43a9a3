#pragma once

// The application: the one data store and settings object of the process, any
// number of content windows over them, one settings window and one help window.

#include "app/MainWindow.h"
#include "app/ScreenRegistry.h"

#include <QDialog>
#include <QObject>
#include <QPointer>

#include <memory>


namespace quorvane {

class DataStore;
class SettingsState;

class Application : public QObject {
    Q_OBJECT
public:
    enum class SettingsTabId { aiPrompts, aiConnections, diagnostics };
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

    ShellParts& shellParts() { return shellParts_; }
    ScreenRegistry& screens() { return screens_; }
    std::vector<SettingsTab>& settingsTabs() { return settingsTabs_; }
    SettingsTab& settingsTab(SettingsTabId id) { return settingsTabs_[static_cast<std::size_t>(id)]; }
    std::function<QWidget*(QWidget* parent)>& helpContent() { return helpContent_; }

    // Opens a new content window (1200 × 800, at least 1000 × 600).
    MainWindow* newWindow();
    // Lets the user choose log files and loads them into the window.
    void chooseFiles(MainWindow& window);
    void showSettings();
    void showHelp();
    void quit();

    QDialog* settingsWindow() const { return settingsWindow_; }
    QWidget* helpWindow() const { return helpWindow_; }
    QList<MainWindow*> windows() const;

private:
    void installMenus(MainWindow& window);
    void syncDiagnosticCapture();

    std::unique_ptr<DataStore> store_;
    std::unique_ptr<SettingsState> settings_;
    ShellParts shellParts_;
    ScreenRegistry screens_;
    std::vector<SettingsTab> settingsTabs_;
    std::function<QWidget*(QWidget* parent)> helpContent_;
    QList<QPointer<MainWindow>> windows_;
    QPointer<QDialog> settingsWindow_;
    QPointer<QWidget> helpWindow_;
};

// Installs this build's window parts, screens and settings tabs.
void installBuiltinParts(Application& app);

} // namespace quorvane
