#pragma once

// One content window: its AppState over the shared store, and its content —
// the import screen, or the split view of sidebar, detail area and (on
// request) the assistant's analysis panel — plus the certificate-trust prompt.

#include "state/WindowContext.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QSplitter;
class QStackedWidget;
class QVBoxLayout;

namespace quorvane {

class AppState;
class ApplicationCommands;
class DataStore;
class DetailRouter;
class SSLTrustPrompt;
class ScreenRegistry;

// Builders of the window's fixed parts, so that the shell can be assembled
// with or without them (tests build windows with simple stand-ins).
struct ShellParts {
    using Builder = std::function<QWidget*(WindowContext& context, QWidget* parent)>;
    Builder sidebar;
    Builder importScreen;
    Builder analysisPanel;
    Builder dateFilter;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(DataStore& store, SettingsState& settings, ApplicationCommands& application,
               const ShellParts& parts, const ScreenRegistry& screens, QWidget* parent = nullptr);
    ~MainWindow() override;

    AppState& appState() const { return *appState_; }
    DetailRouter* detailRouter() const { return router_; }
    QWidget* importScreen() const { return importScreen_; }
    // Shows a notice above the screens until it is dismissed (it deletes
    // itself then); the window takes it over.
    void addNotice(QWidget* notice);

signals:
    // The window accepted its close (it goes away next).
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Run when the window is first shown: hands the settings to the window's
    // assistant and starts its first provider discovery, and tells of a
    // settings file that could not be read (once, in the first window).
    void prepareWindow();
    // `empty`: the file held no bytes, every setting is at its default;
    // `dropped`: what it held that is not in use, kind by kind.
    void showUnreadableSettingsNotice(const QString& file, const std::optional<QString>& copy, bool empty,
                                      const QStringList& dropped);
    void showContent();
    void showTrustPrompt();
    void showAnalysisPanel(bool show);
    // Shares the split's width out: the sidebar and the open analysis panel
    // take the widths they were given (or dragged to), and where the screen
    // on display would then get less than it needs, the panel gives way down
    // to its minimum width, then the sidebar down to its own.
    void shareOutColumns();
    // The width the screen on display needs: the least width of its page
    // where the page scrolls, with what the screen shows beside it.
    int pageNeed() const;
    // A handle of the split dragged: the column beside it keeps its new width.
    void columnDragged(int index);

    AppState* appState_;
    std::unique_ptr<WindowContext> context_;
    const ShellParts& parts_;
    const ScreenRegistry& screens_;
    QStackedWidget* stack_ = nullptr;
    QVBoxLayout* notices_ = nullptr; // above the screens
    QWidget* importScreen_ = nullptr;
    QSplitter* split_ = nullptr;
    DetailRouter* router_ = nullptr;
    QWidget* panel_ = nullptr;
    QPointer<SSLTrustPrompt> trustPrompt_;
    bool prepared_ = false;
    // The panel's width where there is room (its ideal, or as dragged), and
    // the width the sidebar gave up for the screen on display.
    int panelWant_ = 0;
    int sidebarGave_ = 0;
    bool sharing_ = false;
};

} // namespace quorvane
