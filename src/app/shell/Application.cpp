#include "app/shell/Application.h"

#include "app/import/FileImportView.h"
#include "app/import/FileStaging.h"
#include "app/import/LogFilePicker.h"
#include "app/keychain/KeychainCredentialStore.h"
#include "app/keychain/KeychainHelper.h"
#include "app/keychain/RunOnlyKeys.h"
#include "app/shell/AppLanguage.h"
#include "app/shell/QuitOnSystemSignals.h"
#include "components/DismissibleAlert.h"
#include "components/OutsideText.h"
#include "components/SelectableText.h"
#include "components/WheelFocusGuard.h"
#include "components/WindowShortcuts.h"
#include "components/print/PrintJob.h"
#include "components/style/Icons.h"
#include "components/table/TableRowsPerPage.h"
#include "ddr/DDRXMLReader.h"
#include "model/settings/SettingsFile.h"
#include "model/store/DataStore.h"
#include "model/work/LargeMemory.h"
#include "model/work/ParallelWork.h"
#include "parsers/LogParsers.h"
#include "sample/SampleGenerator.h"
#include "server/ServerConnectionState.h"
#include "state/AppState.h"
#include "state/LoadedFileRecord.h"
#include "state/SettingsState.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>

namespace quorvane {

void startLikeTheApplication(QApplication& qtApp, std::optional<QStringList> languages) {
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setOrganizationName(QStringLiteral("Halvadore"));
    // The interface language is fixed for the life of the process: the user's
    // stored choice, or else the system's, before any text is translated.
    installAppTranslations(qtApp, languages ? *languages : SettingsState::readAppleLanguages(QSettings()),
                           QLocale::system().uiLanguages());
}

int runApplication(QApplication& qtApp, const std::function<void(Application&)>& started) {
    // Heard from the start, so that a logout while the application starts
    // ends it as File > Quit does too, once it is up; and up to the end, so
    // that a signal while the settings are written does not cut the write.
    std::unique_ptr<Application> app;
    std::function<void()> quit = [&] {
        if (app)
            app->quit();
        else
            QTimer::singleShot(50, &qtApp, quit);
    };
    const QuitOnSystemSignals systemQuit(quit);
    startLikeTheApplication(qtApp);
    app = Application::create();
    app->newWindow();
    if (started) started(*app);
    const int status = QApplication::exec();
    app.reset();
    SettingsFile::flushAll();
    endWithoutLeftoverWork(status);
    return status;
}

void endWithoutLeftoverWork(int status) {
    // A long analysis or detection that checks for cancellation only
    // between its steps may run for seconds more.
    constexpr int kLeftoverWaitMs = 1000;
    if (workPool().waitForDone(kLeftoverWaitMs)) return;
    std::fflush(nullptr);
    std::_Exit(status);
}

namespace {

// The window a widget is shown in, through the dialogs and popups opened over it.
QWidget* rootWindow(QWidget* widget) {
    while (widget) {
        QWidget* window = widget->window();
        if (!window->parentWidget()) return window;
        widget = window->parentWidget();
    }
    return nullptr;
}

} // namespace

Application::Application(std::unique_ptr<DataStore> store, std::unique_ptr<SettingsState> settings,
                         QObject* parent)
    : QObject(parent)
    , store_(std::move(store))
    , settings_(std::move(settings))
    , loadedFiles_(std::make_unique<LoadedFileRecord>(*store_))
    , screens_(ScreenRegistry::builtin()) {
    returnLargeBuffersToSystem();
    // Value controls in scrolling screens take the wheel only with focus.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) installWheelFocusGuard(*app);
    settingsTabs_ = {
        {tr("AI Prompts"), QStringLiteral("text.bubble"), {}},
        {tr("AI Connections"), QStringLiteral("network"), {}},
        {tr("Diagnostics"), QStringLiteral("stethoscope"), {}},
        {tr("Trusted Servers"), QStringLiteral("lock.shield"), {}},
    };
    // A setting that could not be saved is told where it was changed: the
    // window in use when the change was asked for.
    // The window itself, not the dialog in it: the dialog may be gone when the outcome comes.
    SettingsNotices::setOriginFinder([]() -> QObject* {
        QWidget* in = QApplication::activeWindow();
        if (!in) in = QApplication::activeModalWidget();
        if (!in) in = QApplication::focusWidget();
        return rootWindow(in);
    });
    connect(&SettingsNotices::instance(), &SettingsNotices::notSaved, this, &Application::showNotSaved);
    connect(&SettingsNotices::instance(), &SettingsNotices::savedNow, this, &Application::settingsSavedNow);
    // Every window mirrors the one switch into the shared capture.
    connect(settings_.get(), &SettingsState::diagnosticUnknownsEnabledChanged, this,
            &Application::syncDiagnosticCapture);
    store_->diagnostics().setEnabled(settings_->diagnosticUnknownsEnabled());
}

Application::~Application() {
    SettingsNotices::setOriginFinder({});
    for (const auto& window : windows_)
        if (window) delete window.data();
    delete settingsWindow_.data();
    delete helpWindow_.data();
}

std::unique_ptr<Application> Application::create() {
    auto store = std::make_unique<DataStore>(builtinLogParsers());
    store->setSampleGenerator([](std::int64_t base) { return generateSampleLogs(base); });
    store->setSchemaReader([](const QString& path) -> DataStore::SchemaReadResult {
        DDRReadResult result = readDDRFile(path);
        if (auto* schema = std::get_if<DDRDatabase>(&result)) return std::move(*schema);
        return std::get<DDRParseError>(result).message();
    });
    auto* server = new ServerConnectionState;
    server->setCredentialStore(std::make_shared<KeychainCredentialStore>());
    store->setServerConnection(server);
    auto app = std::make_unique<Application>(std::move(store), std::make_unique<SettingsState>());
    // Read once, here; the windows' assistants, the tables and the prints write through it.
    app->settingsFile_ = app->settings().file();
    SettingsFile::setApplication(app->settingsFile_);
    // The keys read later, by the tables and the print dialog, are read now.
    TableRowsPerPage::shared();
    PrintJob::storedFolder();
    // A key kept for this run only (its connection could not be saved) is read as the keychain's.
    app->setProviderDiscovery(ProviderDiscovery{
        [](const QString& account, QObject* context, std::function<void(std::optional<QString>)> done) {
            RunOnlyKeys::load(ConnectionKeychain::system(), account, context, std::move(done));
        }});
    installBuiltinParts(*app);
    return app;
}

QList<MainWindow*> Application::windows() const {
    QList<MainWindow*> out;
    for (const auto& window : windows_)
        if (window) out.append(window.data());
    return out;
}

void Application::syncDiagnosticCapture() {
    const bool enabled = settings_->diagnosticUnknownsEnabled();
    store_->diagnostics().setEnabled(enabled);
    if (!enabled) store_->diagnostics().clear();
}

MainWindow* Application::newWindow() {
    auto* window = new MainWindow(*store_, *settings_, *this, shellParts_, screens_);
    windows_.removeIf([](const QPointer<MainWindow>& w) { return w.isNull(); });
    windows_.append(window);
    // The server connection is the process's, shared by every window: its
    // session ends with the last content window, not with any other.
    connect(window, &MainWindow::closed, this, [this, window] {
        for (const MainWindow* other : windows())
            if (other != window && other->isVisible()) return;
        endServerSession({});
    });
    installMenus(*window);
    window->show();
    return window;
}

void Application::installMenus(MainWindow& window) {
    QMenu* file = window.menuBar()->addMenu(tr("&File"));
    QAction* newWindowAction = file->addAction(tr("New Window"), this, [this] { newWindow(); });
    newWindowAction->setShortcut(QKeySequence::New);
    QAction* choose = file->addAction(tr("Choose Files..."), this, [this, w = &window] { chooseFiles(*w); });
    choose->setShortcut(QKeySequence::Open);
    file->addSeparator();
    // One action per window: the shortcut acts on this window's state only,
    // and one key press is one print request.
    QAction* print =
        file->addAction(tr("Print\u2026"), &window, [w = &window] { w->appState().requestPrint(); });
    print->setObjectName(QStringLiteral("printAction"));
    print->setShortcut(QKeySequence::Print);
    print->setShortcutContext(Qt::WindowShortcut);
    file->addSeparator();
    QAction* settingsAction = file->addAction(tr("Settings\u2026"), this, &Application::showSettings);
    settingsAction->setShortcut(QKeySequence::Preferences);
    settingsAction->setMenuRole(QAction::PreferencesRole);
    QAction* quitAction = file->addAction(tr("Quit"), this, &Application::quit);
    quitAction->setShortcut(QKeySequence::Quit);
    quitAction->setMenuRole(QAction::QuitRole);

    QMenu* help = window.menuBar()->addMenu(tr("&Help"));
    QAction* helpAction = help->addAction(tr("Quorvane Help"), this, &Application::showHelp);
    helpAction->setShortcut(QKeySequence::HelpContents);
}

void Application::chooseFiles(QWidget& window) {
    auto* mainWindow = qobject_cast<MainWindow*>(window.window());
    if (!mainWindow) return;
    if (auto* importScreen = qobject_cast<FileImportView*>(mainWindow->importScreen())) {
        importScreen->chooseFiles();
        return;
    }
    chooseFiles(mainWindow->appState(), mainWindow);
}

void Application::chooseFiles(AppState& state, QWidget* dialogParent) {
    openLogFilePicker(dialogParent, [this, target = QPointer<AppState>(&state),
                                     parent = QPointer<QWidget>(dialogParent)](const QStringList& paths) {
        if (target) loadCheckedFiles(*target, parent, paths);
    });
}

StagingResult Application::loadCheckedFiles(AppState& state, QWidget* dialogParent,
                                            const QStringList& paths) {
    StagingResult result = stageFiles(paths, {}, loadedFiles_.get());
    // Claiming also catches the same file chosen twice in one go.
    QStringList alreadyLoaded;
    const QStringList granted = loadedFiles_->claim(result.acceptedPaths(), &alreadyLoaded);
    for (const QString& path : alreadyLoaded) {
        std::erase_if(result.accepted, [&](const StagedFile& f) { return f.path == path; });
        result.refused.push_back(RefusedFile{path, QFileInfo(path).fileName(), FileRefusal::alreadyLoaded});
    }
    if (!granted.isEmpty()) state.loadFiles(granted);
    if (!result.refused.empty()) {
        QStringList lines;
        for (const RefusedFile& refused : result.refused)
            lines.append(QStringLiteral("%1 \u2014 %2").arg(refused.filename, refusalReason(refused.reason)));
        auto* message = new QMessageBox(QMessageBox::Information, tr("Some Files Were Not Loaded"),
                                        granted.isEmpty() ? tr("None of the chosen files were loaded.")
                                                          : tr("These files were not loaded:"),
                                        QMessageBox::Ok, dialogParent);
        message->setObjectName(QStringLiteral("refusedFilesMessage"));
        message->setInformativeText(lines.join(QLatin1Char('\n')));
        showMessageAsText(message); // file names
        message->setAttribute(Qt::WA_DeleteOnClose);
        message->setWindowModality(dialogParent ? Qt::WindowModal : Qt::ApplicationModal);
        message->open();
    }
    return result;
}

void Application::showSettings() {
    if (!settingsWindow_) {
        auto* dialog = new QDialog();
        dialog->setObjectName(QStringLiteral("settingsWindow"));
        dialog->setWindowTitle(tr("Settings"));
        dialog->setFixedSize(640, 600);
        auto* layout = new QVBoxLayout(dialog);
        auto* notices = new QVBoxLayout;
        notices->setContentsMargins(0, 0, 0, 0);
        layout->addLayout(notices);
        settingsNotices_ = notices;
        auto* tabs = new QTabWidget(dialog);
        for (const auto& tab : settingsTabs_) {
            QWidget* page = tab.build ? tab.build(*settings_, tabs) : makeUnavailableScreen(tab.label, tabs);
            tabs->addTab(page, symbolIcon(tab.iconName), tab.label);
        }
        layout->addWidget(tabs);
        addCloseShortcut(dialog);
        makeTextSelectable(dialog);
        settingsWindow_ = dialog;
    }
    settingsWindow_->show();
    settingsWindow_->raise();
    settingsWindow_->activateWindow();
}

void Application::showHelp() {
    // A guide that was closed is ended: opened again, it is a new view that
    // starts on its first topic. An open one is only brought forward.
    if (helpWindow_ && helpWindow_->isHidden()) delete helpWindow_.data();
    if (!helpWindow_) {
        QWidget* window =
            helpContent_ ? helpContent_(nullptr) : makeUnavailableScreen(tr("User Guide"), nullptr);
        window->setObjectName(QStringLiteral("helpWindow"));
        window->setWindowTitle(tr("User Guide"));
        window->resize(700, 600);
        addCloseShortcut(window);
        makeTextSelectable(window);
        helpWindow_ = window;
    }
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void Application::showNotSaved(const SettingsNotSaved& notice) {
    QWidget* window = rootWindow(qobject_cast<QWidget*>(notice.origin.data()));
    if (!window) window = rootWindow(QApplication::activeWindow());
    if (!window && !windows().isEmpty()) window = windows().constLast();
    const QString text = notice.what.shown(&isolatedText) + QLatin1Char(' ') +
                         settingsWriteFailureText(notice.failure, &isolatedText);
    const QString title = tr("Settings not saved");
    const QString file = QFileInfo(notice.failure.file).absoluteFilePath();
    std::erase_if(notSavedShown_, [](const NotSavedShown& shown) { return shown.notice.isNull(); });
    // The setting's earlier notice said the state then: this one says it now.
    // One that says the same where the user acted stays as it is.
    const auto earlier =
        std::find_if(notSavedShown_.begin(), notSavedShown_.end(),
                     [&](const NotSavedShown& s) { return s.file == file && s.setting == notice.setting; });
    if (earlier != notSavedShown_.end()) {
        if (earlier->text == text && earlier->window == window && !earlier->notice->isHidden()) return;
        const QPointer<QWidget> untrue = earlier->notice;
        notSavedShown_.erase(earlier);
        takeDown(untrue);
    }
    const auto makeAlert = [&](QWidget* parent) {
        auto* alert =
            new DismissibleAlert(title, text, AlertBox::AlertSeverity::warning, std::nullopt, parent);
        alert->setObjectName(QStringLiteral("settingsNotSavedNotice"));
        connect(alert, &DismissibleAlert::dismissed, alert, &QObject::deleteLater);
        return alert;
    };
    if (auto* content = qobject_cast<MainWindow*>(window)) {
        DismissibleAlert* alert = makeAlert(content);
        content->addNotice(alert);
        notSavedShown_.push_back({file, notice.setting, text, alert, window});
        return;
    }
    if (window && window == settingsWindow_ && settingsNotices_) {
        DismissibleAlert* alert = makeAlert(window);
        settingsNotices_->addWidget(alert);
        notSavedShown_.push_back({file, notice.setting, text, alert, window});
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, window);
    box->setObjectName(QStringLiteral("settingsNotSavedMessage"));
    showMessageAsText(box);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    box->open();
    notSavedShown_.push_back({file, notice.setting, text, box, window});
}

void Application::takeDown(const QPointer<QWidget>& notice) {
    if (!notice) return;
    if (auto* box = qobject_cast<QMessageBox*>(notice.data())) {
        box->close();
        return;
    }
    notice->hide();
    notice->deleteLater();
}

void Application::settingsSavedNow(const QString& file) {
    const QString saved = QFileInfo(file).absoluteFilePath();
    // Taken out first: a message closed here deletes itself.
    std::vector<QPointer<QWidget>> untrue;
    std::erase_if(notSavedShown_, [&](const NotSavedShown& shown) {
        if (shown.file != saved) return false;
        untrue.push_back(shown.notice);
        return true;
    });
    for (const QPointer<QWidget>& notice : untrue)
        takeDown(notice);
}

void Application::quit() {
    for (MainWindow* window : windows())
        window->close();
    if (settingsWindow_) settingsWindow_->close();
    if (helpWindow_) helpWindow_->close();
    endServerSession([] { QApplication::quit(); });
}

void Application::endServerSession(std::function<void()> then) {
    if (then) afterSessionEnd_.push_back(std::move(then));
    if (sessionEndHold_) return; // under way: `then` runs when it ends
    ServerConnection* connection = store_->serverConnection();
    if (!connection) return serverSessionEnded();
    // Until the server answered, closing the last window does not end the
    // event loop; the wait is bounded, so quitting never hangs on a server
    // that stopped answering.
    sessionEndHold_ = std::make_unique<QEventLoopLocker>();
    connection->disconnectWithin(kSessionEndLimit, [self = QPointer<Application>(this)] {
        if (self) self->serverSessionEnded();
    });
}

void Application::serverSessionEnded() {
    const std::vector<std::function<void()>> then = std::exchange(afterSessionEnd_, {});
    // Lets the event loop end when no window is left.
    sessionEndHold_.reset();
    for (const auto& run : then)
        run();
}

} // namespace quorvane
