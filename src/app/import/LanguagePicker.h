#pragma once

// The language menu of the import screen: the system's language or one of six
// interface languages. The choice is stored in the settings and takes effect at
// the next start, so choosing one offers to restart the application at once.

#include "app/shell/AppLanguage.h"
#include "state/WindowContext.h"

#include <QPointer>
#include <QToolButton>
#include <functional>

class QMenu;
class QMessageBox;

namespace quorvane {

class LanguagePicker : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(bool showRestartPrompt READ showRestartPrompt NOTIFY showRestartPromptChanged)
public:
    using AppLanguage = quorvane::AppLanguage;
    // Starts a new instance of the application; false when it could not start.
    using Launcher = std::function<bool()>;
    // Ends this instance (called from the event loop, after the launch).
    using Terminator = std::function<void()>;

    explicit LanguagePicker(WindowContext& context, QWidget* parent = nullptr);
    ~LanguagePicker() override;

    // The language the stored preference stands for (not necessarily the one
    // the interface runs in until the next start).
    AppLanguage currentLanguage() const;
    // Stores the language and, once it is written, shows the restart prompt;
    // when it could not be written, says so instead and offers no restart
    // (the new instance would start in the language stored before): the
    // choice is taken back, and choosing it again tries again. Nothing
    // happens when it is already the current language.
    void select(AppLanguage language);
    // Starts a new instance and ends this one. When the new instance cannot be
    // started, this one keeps running and says so.
    void relaunch();

    // The restart prompt is on screen.
    bool showRestartPrompt() const;
    // Whether restarting now would discard logs or schemas loaded in this process.
    bool holdsLoadedData() const;

    void setLauncher(Launcher launcher) { launcher_ = std::move(launcher); }
    void setTerminator(Terminator terminator) { terminator_ = std::move(terminator); }
    // The default launcher: this executable with this process's arguments.
    static bool launchNewInstance();

    QMenu* languageMenu() const { return menu_; }

signals:
    void showRestartPromptChanged(bool shown);

private:
    void updateLabel();
    void fillMenu();
    void updateCheckmark();
    void openRestartPrompt();
    // The language chosen last could not be written: why, and no restart.
    void openNotSavedAlert(const QString& why);
    void restartNow();
    void confirmDiscard();
    void reportFailedRelaunch();

    WindowContext& context_;
    QMenu* menu_;
    QPointer<QMessageBox> restartPrompt_;
    QPointer<QMessageBox> notSavedAlert_;
    // Counts the choices made: only the outcome of the last one is answered.
    int choices_ = 0;
    Launcher launcher_;
    Terminator terminator_;
};

} // namespace quorvane
