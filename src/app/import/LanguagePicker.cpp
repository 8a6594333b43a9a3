/*
 * Offers the interface languages in a menu and carries a choice through to a restart. A menu item
 * calls select(), which stores the choice and waits for the write to be reported; success opens
 * the restart prompt, failure an alert. Accepting the prompt leads through restartNow(), which
 * asks again if data is loaded, to relaunch(), which starts a new instance and then ends this one.
 * The message boxes open without blocking, so each following step runs from a finished signal.
 * Label and tick are derived from the settings, not from the item clicked.
 */
#include "app/import/LanguagePicker.h"

#include "app/shell/Application.h"
#include "components/OutsideText.h"
#include "components/style/Icons.h"
#include "model/settings/SettingsFile.h"
#include "model/store/DataStore.h"
#include "state/AppState.h"
#include "state/SettingsState.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

namespace quorvane {

namespace {

QIcon globeIcon() {
    return symbolIcon(QStringLiteral("globe"));
}

// One tick beside the current language, rather than a check box beside every item.
QIcon checkmarkIcon() {
    return symbolIcon(QStringLiteral("checkmark"));
}

// One of the picker's questions and alerts: shown once, then deleted.
QMessageBox* pickerMessageBox(QWidget* parent, const char* name, QMessageBox::Icon icon, const QString& text,
                              const QString& informative) {
    // The parent owns the box until it closes, when Qt deletes it; callers add their buttons and
    // then call open().
    auto* box = new QMessageBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIcon(icon);
    box->setWindowTitle(QStringLiteral("Quorvane"));
    box->setText(text);
    box->setInformativeText(informative);
    return box;
}

} // namespace

// The two steps of a restart, starting a new instance and ending this one, are held as callables,
// so they can be exchanged without touching the flow. The terminator captures the application
// itself and not the picker, and so can still run after the picker is gone.
LanguagePicker::LanguagePicker(WindowContext& context, QWidget* parent)
    : QToolButton(parent)
    , context_(context)
    , menu_(new QMenu(this))
    , launcher_(&LanguagePicker::launchNewInstance)
    , terminator_([&application = context.application] { application.quit(); }) {
    setObjectName(QStringLiteral("languagePicker"));
    setAutoRaise(true);
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // A size below the body text, like a callout.
    QFont callout = font();
    // For example, a body size of 13 points gives 12. A font set in pixels reports -1 as its point
    // size and is left as it is.
    if (callout.pointSizeF() > 0) callout.setPointSizeF(callout.pointSizeF() * 12.0 / 13.0);
    setFont(callout);

    menu_->setObjectName(QStringLiteral("languageMenu"));
    setMenu(menu_);
    // The stored value is the only truth: label and checkmark follow it,
    // whichever window changed it.
    fillMenu();
    // The items are created once and reused, so the tick is refreshed each time the menu opens as
    // well as when the setting changes.
    connect(menu_, &QMenu::aboutToShow, this, &LanguagePicker::updateCheckmark);
    connect(&context_.settings, &SettingsState::appleLanguagesChanged, this, [this] {
        updateLabel();
        updateCheckmark();
    });
    updateLabel();
    updateCheckmark();
}

LanguagePicker::~LanguagePicker() = default;

// Computed from the settings on each call and not cached, so windows sharing those settings agree.
LanguagePicker::AppLanguage LanguagePicker::currentLanguage() const {
    return languageForPreference(context_.settings.appleLanguages());
}

void LanguagePicker::select(AppLanguage language) {
    // Choosing the current language again writes nothing and asks nothing.
    if (language == currentLanguage()) return;
    // Numbers the choices so that a late answer can be told from the latest one. If choice 1 is
    // followed by choice 2 before its write is reported, the first callback finds choices_ at 2
    // and returns, and the user gets one answer.
    const int choice = ++choices_;
    // A restart only helps once the new instance can read the choice: the
    // question waits for the write.
    context_.settings.setAppleLanguages(
        language == AppLanguage::system ? QStringList{} : QStringList{rawValue(language)}, this,
        [this, choice](const SettingsWriteOutcome& outcome) {
            if (choice != choices_) return; // a later choice is answered instead
            if (outcome.failure) {
                // A prompt left from an earlier choice would offer a restart for a language that
                // was not stored. Closing it counts as Later, its escape button, so no restart
                // follows.
                if (restartPrompt_) restartPrompt_->close();
                openNotSavedAlert(settingsWriteFailureText(*outcome.failure, &isolatedText));
                return;
            }
            if (notSavedAlert_) notSavedAlert_->close();
            openRestartPrompt();
        });
}

void LanguagePicker::updateLabel() {
    const AppLanguage current = currentLanguage();
    if (current == AppLanguage::system) {
        setIcon(globeIcon());
        setText(tr("Language"));
    } else {
        // The globe stands just for the neutral label; a language's own name is shown without an
        // icon.
        setIcon(QIcon());
        setText(displayName(current));
    }
}

void LanguagePicker::fillMenu() {
    for (AppLanguage language : kAppLanguages) {
        QAction* action = menu_->addAction(displayName(language));
        action->setObjectName(QStringLiteral("language_") + rawValue(language));
        // updateCheckmark() reads this value back to match an item to its language, so the data
        // must remain a raw value that appLanguageFromRawValue understands.
        action->setData(rawValue(language));
        connect(action, &QAction::triggered, this, [this, language] { select(language); });
    }
}

void LanguagePicker::updateCheckmark() {
    const AppLanguage current = currentLanguage();
    const QIcon mark = checkmarkIcon();
    for (QAction* action : menu_->actions())
        action->setIcon(appLanguageFromRawValue(action->data().toString()) == current ? mark : QIcon());
}

void LanguagePicker::openRestartPrompt() {
    // One prompt serves several choices in a row: its text names no language, and the new instance
    // reads whatever was stored last.
    if (restartPrompt_) return;
    QMessageBox* box =
        pickerMessageBox(this, "restartPrompt", QMessageBox::Information, tr("Restart to change language"),
                         tr("Quorvane needs to restart for the language change to take effect."));
    QPushButton* restart = box->addButton(tr("Restart Now"), QMessageBox::AcceptRole);
    restart->setObjectName(QStringLiteral("restartNowButton"));
    QPushButton* later = box->addButton(tr("Later"), QMessageBox::RejectRole);
    later->setObjectName(QStringLiteral("laterButton"));
    box->setDefaultButton(restart);
    box->setEscapeButton(later);
    // Compares with the button itself, so Escape or closing the box counts as Later. The pointer
    // is cleared before the signal goes out, so a listener asking showRestartPrompt() already gets
    // false; opening sets it before the signal for the same reason.
    connect(box, &QMessageBox::finished, this, [this, box, restart] {
        const bool restartChosen = box->clickedButton() == restart;
        restartPrompt_ = nullptr;
        emit showRestartPromptChanged(false);
        if (restartChosen) restartNow();
    });
    restartPrompt_ = box;
    emit showRestartPromptChanged(true);
    box->open();
}

void LanguagePicker::openNotSavedAlert(const QString& why) {
    // A newer failure replaces the older alert, so alerts do not pile up and the latest reason is
    // the one shown.
    if (notSavedAlert_) notSavedAlert_->close();
    QMessageBox* box = pickerMessageBox(
        this, "languageNotSavedAlert", QMessageBox::Warning, tr("The language could not be saved"),
        why + QLatin1Char(' ') +
            tr("A restart would start Quorvane in the language it had before, so none is "
               "offered."));
    showMessageAsText(box);
    box->setStandardButtons(QMessageBox::Ok);
    notSavedAlert_ = box;
    box->open();
}

bool LanguagePicker::showRestartPrompt() const {
    return !restartPrompt_.isNull();
}

// Parsing counts even while there are still zero entries, since a restart would cut it off. Loaded
// DDR databases count without any log entries.
bool LanguagePicker::holdsLoadedData() const {
    const DataStore& store = context_.appState.data();
    return store.totalEntryCount() > 0 || store.isParsing() || !store.ddrDatabases().empty();
}

void LanguagePicker::restartNow() {
    // Loaded logs live in this process only; a restart must not drop them unasked.
    if (holdsLoadedData())
        confirmDiscard();
    else
        relaunch();
}

void LanguagePicker::confirmDiscard() {
    QMessageBox* box =
        pickerMessageBox(this, "discardDataPrompt", QMessageBox::Warning, tr("Discard the loaded logs?"),
                         tr("Restarting closes every Quorvane window. The loaded logs are kept in memory "
                            "only and will have to be loaded again."));
    QPushButton* restart = box->addButton(tr("Restart"), QMessageBox::DestructiveRole);
    restart->setObjectName(QStringLiteral("discardAndRestartButton"));
    QPushButton* cancel = box->addButton(QMessageBox::Cancel);
    // Cancel is both default and escape button, so pressing Enter or Escape keeps the loaded data.
    // The language choice is already stored and takes effect at the next start.
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    connect(box, &QMessageBox::finished, this, [this, box, restart] {
        if (box->clickedButton() == restart) relaunch();
    });
    box->open();
}

// The order matters: settings reach the file first, then the new instance starts, and this one
// ends last. If the start fails or no launcher is set, this instance keeps running with its data.
void LanguagePicker::relaunch() {
    // The new instance reads the language from the settings file.
    context_.settings.flushWrites();
    if (!launcher_ || !launcher_()) {
        reportFailedRelaunch();
        return;
    }
    // Ends this instance from the event loop, once the action that led here has returned.
    QTimer::singleShot(0, QCoreApplication::instance(), [terminator = terminator_] {
        if (terminator) terminator();
    });
}

void LanguagePicker::reportFailedRelaunch() {
    QMessageBox* box =
        pickerMessageBox(this, "relaunchFailedAlert", QMessageBox::Warning, tr("Quorvane could not restart."),
                         tr("The new language takes effect the next time you start Quorvane."));
    box->setStandardButtons(QMessageBox::Ok);
    box->open();
}

// The detached process outlives this one. The first argument is dropped because it is the
// program's own name, which startDetached receives separately; the rest are passed on. True means
// the process was started, not that its window is up.
bool LanguagePicker::launchNewInstance() {
    return QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                   QCoreApplication::arguments().mid(1));
}

} // namespace quorvane
