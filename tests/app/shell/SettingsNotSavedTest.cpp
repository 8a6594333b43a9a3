// A settings file that cannot be written, for real and for root too (a file
// stands where its folder must be, or a folder in the file's place), in the
// application's windows: "Trust & Connect" connects and the window says that
// the trusted server is not kept; "Add Connection" saves a connection that is
// in use for this run, the settings window says it is not kept, its card says
// so, and no key is left in the keychain for it (the key it replaced is put
// back). Each is told once, in the window where the change was made.

#include "ai/AIAssistantState.h"
#include "app/keychain/KeychainHelper.h"
#include "app/keychain/RunOnlyKeys.h"
#include "app/settings/AIConnectionCard.h"
#include "app/settings/AIConnectionsView.h"
#include "app/settings/ConnectionEditor.h"
#include "app/settings/DiagnosticsSettingsView.h"
#include "app/settings/SymbolLabel.h"
#include "app/settings/ToggleSwitch.h"
#include "app/settings/TrustedServersSettingsView.h"
#include "app/shell/Application.h"
#include "app/shell/MainWindow.h"
#include "app/shell/SSLTrustPrompt.h"
#include "components/DismissibleAlert.h"
#include "components/OutsideText.h"
#include "components/table/TableRowsPerPage.h"
#include "model/settings/SettingsFile.h"
#include "model/store/DataStore.h"
#include "server/ServerConnectionState.h"
#include "server/ServerTestSupport.h"
#include "state/SettingsState.h"
#include "support/BlockedSettings.h"
#include "support/Eventually.h"
#include "support/LocalHttpServer.h"
#include "support/SettingsWindowTab.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

using test::LocalHttpServer;
using test::ScriptedReply;
using Kind = ConnectionStatus::Kind;

bool secretServiceExpected() {
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

// The settings file of a test, and a file standing where its folder must be.
struct BlockedSettings {
    BlockedSettings() {
        EXPECT_EQ(test::settingsPathBlockedAt(blocker, QStringLiteral("Quorvane.conf")), path);
    }
    std::unique_ptr<QSettings> open() const {
        return std::make_unique<QSettings>(path, QSettings::IniFormat);
    }
    QString why() const {
        return QStringLiteral("%1 cannot be made: %2 is a file, not a folder.")
            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(blocker));
    }

    QTemporaryDir dir;
    QString blocker = dir.filePath(QStringLiteral("Halvadore"));
    QString path = blocker + QStringLiteral("/Quorvane.conf");
};

QList<DismissibleAlert*> notSavedNotices(QWidget& window) {
    return window.findChildren<DismissibleAlert*>(QStringLiteral("settingsNotSavedNotice"));
}

QString shown(const QString& text) {
    return withoutBreakOpportunities(text);
}

// An application whose settings cannot be written, with a server connection
// (`server`) that keeps its trusted servers in them.
std::unique_ptr<Application> blockedApplication(const BlockedSettings& settings,
                                                ServerConnectionState*& server) {
    auto store = std::make_unique<DataStore>();
    server = new ServerConnectionState(std::make_unique<TrustedHostStore>(settings.open()));
    store->setServerConnection(server);
    return std::make_unique<Application>(std::move(store), std::make_unique<SettingsState>(settings.open()));
}

// An application whose settings cannot be written, with the settings tabs
// these tests use and one window on screen.
struct BlockedApplication {
    BlockedApplication()
        : app(blockedApplication(settings, server)) {
        app->settingsTab(Application::SettingsTabId::diagnostics).build =
            [](SettingsState& s, QWidget* parent) { return new DiagnosticsSettingsView(s, parent); };
        app->settingsTab(Application::SettingsTabId::trustedServers).build =
            [trusted = &server->trustedHosts()](SettingsState&, QWidget* parent) {
                return new TrustedServersSettingsView(*trusted, parent);
            };
        window = app->newWindow();
        exposed = QTest::qWaitForWindowExposed(window);
    }

    BlockedSettings settings;
    ServerConnectionState* server = nullptr;
    std::unique_ptr<Application> app;
    MainWindow* window = nullptr;
    bool exposed = false;
};

// Connects to the server at `address` and trusts its certificate in the
// window's prompt, as a user does; the window then tells that the trust was
// not saved.
void connectTrusting(MainWindow& window, ServerConnectionState& server, const QString& address) {
    server.startConnect(address, test::kUser, test::kPassword, false);
    SSLTrustPrompt* prompt = nullptr;
    EXPECT_EVENTUALLY((prompt = window.findChild<SSLTrustPrompt*>()) && prompt->isVisible());
    ASSERT_NE(prompt, nullptr);
    QTest::mouseClick(prompt->findChild<QPushButton*>(QStringLiteral("trustButton")), Qt::LeftButton);
    EXPECT_EVENTUALLY(server.status().kind == Kind::connected);
    EXPECT_EVENTUALLY(notSavedNotices(window).size() == 1);
}

TEST(SettingsNotSaved, TrustAndConnectConnectsAndTheWindowSaysTheServerIsNotKept) {
    BlockedApplication blocked;
    ASSERT_TRUE(blocked.exposed);
    const BlockedSettings& settings = blocked.settings;
    ServerConnectionState* server = blocked.server;
    MainWindow* window = blocked.window;

    const auto emulator = test::startEmulator();
    ASSERT_NO_FATAL_FAILURE(connectTrusting(*window, *server, emulator->address()));
    const ServerCertificate certificate = test::certificateOf(*emulator);
    const QString hostPort = certificate.host + u':' + QString::number(certificate.port);
    DismissibleAlert* notice = notSavedNotices(*window).value(0);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->alert()->title(), QStringLiteral("Settings not saved"));
    EXPECT_EQ(shown(notice->alert()->message()),
              QStringLiteral("Trusted server %1 is trusted until you quit, but could not be saved. %2")
                  .arg(hostPort, settings.why()));

    // The settings' list of trusted servers never shows it as kept.
    TrustedServersSettingsView list(server->trustedHosts());
    auto* tree = list.findChild<QTreeWidget*>(QStringLiteral("trustedServersList"));
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("%1 (not saved)").arg(hostPort));

    // Trusting again (a reconnect) is the same cause: told once.
    server->trustedHosts().trust(certificate);
    SettingsFile::flushAll();
    QCoreApplication::processEvents();
    EXPECT_EQ(notSavedNotices(*window).size(), 1);
    QTest::mouseClick(notice->dismissButton(), Qt::LeftButton);
    EXPECT_EVENTUALLY(notSavedNotices(*window).isEmpty());
    EXPECT_TRUE(QFileInfo(settings.blocker).isFile()) << "nothing was written";
    server->startDisconnect();
    EXPECT_EVENTUALLY(server->status().kind == Kind::disconnected);
}

// The notice tells of changes not saved; once a later change could be written
// (the file in the settings folder's place is gone), both changes are in the
// file and the notice, untrue now, goes.
TEST(SettingsNotSaved, TheNoticeGoesOnceALaterChangeSavedWhatItToldOf) {
    BlockedApplication blocked;
    ASSERT_TRUE(blocked.exposed);
    Application& app = *blocked.app;
    const BlockedSettings& settings = blocked.settings;
    ServerConnectionState* server = blocked.server;
    MainWindow* window = blocked.window;

    const auto emulator = test::startEmulator();
    ASSERT_NO_FATAL_FAILURE(connectTrusting(*window, *server, emulator->address()));

    // The folder can be made again; the user turns capture off in the settings window.
    ASSERT_TRUE(QFile::remove(settings.blocker));
    auto* diagnostics = test::openSettingsTab<DiagnosticsSettingsView>(app);
    ASSERT_NE(diagnostics, nullptr);
    QTest::mouseClick(diagnostics->captureSwitch(), Qt::LeftButton);
    ASSERT_FALSE(app.settings().diagnosticUnknownsEnabled());

    EXPECT_EVENTUALLY(notSavedNotices(*window).isEmpty());
    EXPECT_TRUE(notSavedNotices(*app.settingsWindow()).isEmpty());
    const QSettings written(settings.path, QSettings::IniFormat);
    EXPECT_FALSE(written.value(SettingsState::kDiagnosticUnknownsEnabledKey, true).toBool());
    EXPECT_TRUE(
        written.value(TrustedHostStore::defaultsKey).toString().contains(test::certificateOf(*emulator).host))
        << qPrintable(written.value(TrustedHostStore::defaultsKey).toString());
    server->startDisconnect();
    EXPECT_EVENTUALLY(server->status().kind == Kind::disconnected);
}

// The texts of the notices of settings not saved a window shows, in order.
QStringList noticeTexts(QWidget& window) {
    QStringList texts;
    for (DismissibleAlert* notice : notSavedNotices(window))
        if (!notice->isHidden()) texts << shown(notice->alert()->message());
    return texts;
}

// Every change made in the settings window that cannot be written is told
// there, for the setting it concerns, with the state in force: capture on,
// off, on again each replace the switch's notice, whatever else was told
// before; the removal of a server trusted from the main window replaces the
// notice there that said it was trusted; a notice dismissed is told again
// by the next failed change.
TEST(SettingsNotSaved, EachChangeIsToldForItsSettingWithTheStateInForce) {
    BlockedApplication blocked;
    ASSERT_TRUE(blocked.exposed);
    Application& app = *blocked.app;
    ServerConnectionState* server = blocked.server;
    MainWindow* window = blocked.window;
    const auto emulator = test::startEmulator();
    ASSERT_NO_FATAL_FAILURE(connectTrusting(*window, *server, emulator->address()));
    const ServerCertificate certificate = test::certificateOf(*emulator);
    const QString hostPort = certificate.host + u':' + QString::number(certificate.port);
    const QString why = u' ' + blocked.settings.why();
    const QString trusted =
        QStringLiteral("Trusted server %1 is trusted until you quit, but could not be saved.").arg(hostPort) +
        why;
    EXPECT_EQ(noticeTexts(*window), QStringList{trusted});

    auto* diagnostics = test::openSettingsTab<DiagnosticsSettingsView>(app);
    ASSERT_NE(diagnostics, nullptr);
    QDialog* settingsWindow = app.settingsWindow();
    const auto capture = [&](bool on) -> QString {
        return QStringLiteral(
                   "\u201cCapture parser unknowns\u201d is %1 until you quit, but could not be saved.")
                   .arg(on ? QStringLiteral("on") : QStringLiteral("off")) +
               why;
    };
    // The switch starts on: off, on, off.
    for (const bool on : {false, true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        QTest::mouseClick(diagnostics->captureSwitch(), Qt::LeftButton);
        ASSERT_EQ(app.settings().diagnosticUnknownsEnabled(), on);
        SettingsFile::flushAll();
        EXPECT_EVENTUALLY(noticeTexts(*settingsWindow) == QStringList{capture(on)});
        EXPECT_EQ(noticeTexts(*settingsWindow), QStringList{capture(on)});
        EXPECT_EQ(noticeTexts(*window), QStringList{trusted}) << "told where it was changed";
    }

    // The trusted server removed in the settings window: the main window's
    // notice that it is trusted is untrue now.
    auto* trustedTab = test::openSettingsTab<TrustedServersSettingsView>(app);
    ASSERT_NE(trustedTab, nullptr);
    ASSERT_EQ(trustedTab->list()->topLevelItemCount(), 1);
    QTreeWidget* list = trustedTab->list();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->topLevelItem(0)).center());
    ASSERT_TRUE(trustedTab->removeButton()->isEnabled());
    QTest::mouseClick(trustedTab->removeButton(), Qt::LeftButton);
    SettingsFile::flushAll();
    const QString removed =
        QStringLiteral("Trusted server %1 is removed until you quit, but its removal could not be saved.")
            .arg(hostPort) +
        why;
    EXPECT_EVENTUALLY(noticeTexts(*settingsWindow) == (QStringList{capture(false), removed}));
    EXPECT_EVENTUALLY(noticeTexts(*window).isEmpty());

    // Dismissed, then changed again: told again.
    ASSERT_EQ(test::openSettingsTab<DiagnosticsSettingsView>(app), diagnostics);
    DismissibleAlert* captureNotice = notSavedNotices(*settingsWindow).value(0);
    ASSERT_NE(captureNotice, nullptr);
    QTest::mouseClick(captureNotice->dismissButton(), Qt::LeftButton);
    EXPECT_EVENTUALLY(noticeTexts(*settingsWindow) == QStringList{removed});
    QTest::mouseClick(diagnostics->captureSwitch(), Qt::LeftButton);
    SettingsFile::flushAll();
    EXPECT_EVENTUALLY(noticeTexts(*settingsWindow) == (QStringList{removed, capture(true)}));
    EXPECT_TRUE(QFileInfo(blocked.settings.blocker).isFile()) << "nothing was written";
    server->startDisconnect();
    EXPECT_EVENTUALLY(server->status().kind == Kind::disconnected);
}

// Every setting that is written from the interface, changed twice or more
// while the settings file cannot be written: each is told in the window, one
// notice for it that says its last state, beside those of the settings before.
TEST(SettingsNotSaved, EverySettingIsToldOnceWithItsLastState) {
    BlockedApplication blocked;
    ASSERT_TRUE(blocked.exposed);
    const BlockedSettings& settings = blocked.settings;
    ServerConnectionState* server = blocked.server;
    SettingsState& state = blocked.app->settings();
    MainWindow* window = blocked.window;
    window->activateWindow();
    TableRowsPerPage::shared().setStore(settings.open());
    AIAssistantState assistant(state.file());
    const QString why = u' ' + settings.why();
    AIConnection office = AIConnection::make();
    office.name = QStringLiteral("Office GPU");
    office.baseURLString = QStringLiteral("http://127.0.0.1:9/v1");
    AIConnection renamed = office;
    renamed.name = QStringLiteral("Lab GPU");
    ServerCertificate pin;
    pin.host = QStringLiteral("fms.example.com");
    pin.port = 443;
    pin.sha256 = QByteArray(32, 'a');
    DetectionThresholds strict;
    strict.statsSigma = 2.0;
    DetectionThresholds loose;
    loose.statsSigma = 5.0;

    struct Setting {
        const char* name;
        std::vector<std::function<void()>> changes;
        QString last; // what its notice says after the last change
    };
    const Setting table[] = {
        {"thresholds",
         {[&] { state.setThresholds(strict); }, [&] { state.setThresholds(loose); }},
         QStringLiteral("The detection thresholds are in use until you quit, but could not be saved.")},
        {"prompts",
         {[&] {
              state.setCustomPrompts({{QStringLiteral("overview"), QStringLiteral("one")}});
          },
          [&] {
              state.setCustomPrompts({{QStringLiteral("overview"), QStringLiteral("two")}});
          }},
         QStringLiteral("Your AI prompts are in use until you quit, but could not be saved.")},
        {"capture",
         {[&] { state.setDiagnosticUnknownsEnabled(false); },
          [&] { state.setDiagnosticUnknownsEnabled(true); }},
         QStringLiteral("\u201cCapture parser unknowns\u201d is on until you quit, but could not be saved.")},
        {"a connection added, renamed, removed",
         {[&] { state.setAIConnections({office}); }, [&] { state.setAIConnections({renamed}); },
          [&] { state.setAIConnections({}); }},
         QStringLiteral(
             "AI connection \u201cLab GPU\u201d is removed until you quit, but its removal could not be "
             "saved.")},
        {"context windows",
         {[&] {
              state.setAIModelContextOverrides({{QStringLiteral("ollama|m"), 8192}});
          },
          [&] {
              state.setAIModelContextOverrides({{QStringLiteral("ollama|m"), 16384}});
          }},
         QStringLiteral(
             "The context window sizes you set are in use until you quit, but could not be saved.")},
        {"language",
         {[&] { state.setAppleLanguages({QStringLiteral("fr")}); },
          [&] { state.setAppleLanguages({QStringLiteral("de")}); }},
         SettingsState::languageNotSavedText()},
        {"rows per page",
         {[&] { TableRowsPerPage::shared().setValue(100); },
          [&] { TableRowsPerPage::shared().setValue(250); }},
         QStringLiteral("Tables show 250 rows per page until you quit, but this could not be saved.")},
        {"model",
         {[&] { assistant.setSelectedModelName(QStringLiteral("llama3"), QStringLiteral("ollama")); },
          [&] { assistant.setSelectedModelName(QStringLiteral("qwen2:7b"), QStringLiteral("lmstudio")); }},
         QStringLiteral("The model qwen2:7b is chosen until you quit, but this could not be saved.")},
        {"trusted server",
         {[&] { server->trustedHosts().trust(pin); },
          [&] { server->trustedHosts().remove(pin.host, pin.port); }},
         QStringLiteral(
             "Trusted server fms.example.com:443 is removed until you quit, but its removal could not "
             "be saved.")},
    };
    QStringList expected;
    for (const Setting& setting : table) {
        SCOPED_TRACE(setting.name);
        for (const auto& change : setting.changes) {
            change();
            SettingsFile::flushAll();
            QCoreApplication::processEvents();
        }
        expected << setting.last + why;
        EXPECT_EVENTUALLY(noticeTexts(*window) == expected);
        EXPECT_EQ(noticeTexts(*window), expected);
    }
    EXPECT_TRUE(QFileInfo(settings.blocker).isFile()) << "nothing was written";
    TableRowsPerPage::shared().setStore(std::make_unique<QSettings>());
}

class ConnectionNotSaved : public ::testing::Test {
protected:
    void SetUp() override {
        if (!secretServiceExpected())
            GTEST_SKIP()
                << "needs a Secret Service: dbus-run-session -- bash tools/keyring-session.sh app_tests";
        ASSERT_TRUE(server.listen());
        server.setReply(ScriptedReply::body(200, R"({"data":[{"id":"m"}]})"));
    }
    void TearDown() override {
        for (const QString& account : accounts) {
            (void)KeychainHelper::deleteSecret(account);
            RunOnlyKeys::drop(account);
        }
    }

    // The settings window of `app`, on its "AI Connections" tab.
    AIConnectionsView* connectionsTab(Application& app) {
        app.settingsTab(Application::SettingsTabId::aiConnections).build =
            [](SettingsState& s, QWidget* parent) { return new AIConnectionsView(s, parent); };
        return test::openSettingsTab<AIConnectionsView>(app);
    }

    // Fills the open editor as a user types and presses Save (tested first).
    static void fillAndSave(ConnectionEditor& editor, const QString& name, const QString& url,
                            const QString& key) {
        if (!name.isEmpty()) QTest::keyClicks(editor.nameField(), name);
        if (!url.isEmpty()) {
            editor.baseURLField()->selectAll();
            QTest::keyClicks(editor.baseURLField(), url);
        }
        QTest::keyClicks(editor.keyField(), key);
        QTest::mouseClick(editor.saveButton(), Qt::LeftButton);
    }

    AIConnectionCard* cardOf(AIConnectionsView& view, const QString& name) {
        for (AIConnectionCard* card : view.cards())
            if (card->connection().name == name) return card;
        return nullptr;
    }

    LocalHttpServer server;
    QStringList accounts;
};

TEST_F(ConnectionNotSaved, ANewConnectionIsInUseForThisRunAndLeavesNoKeyInTheKeychain) {
    BlockedSettings settings;
    Application app(std::make_unique<DataStore>(), std::make_unique<SettingsState>(settings.open()));
    AIConnectionsView* view = connectionsTab(app);
    ASSERT_NE(view, nullptr);
    QTest::mouseClick(view->addButton(), Qt::LeftButton);
    ConnectionEditor* editor = view->editor();
    ASSERT_NE(editor, nullptr);
    fillAndSave(*editor, QStringLiteral("Office GPU"), server.url(QStringLiteral("/v1")).toString(),
                QStringLiteral("sk-new"));
    EXPECT_EVENTUALLY(app.settings().aiConnections().size() == 1);
    const AIConnection saved = app.settings().aiConnections().value(0);
    accounts << saved.keychainAccount();
    EXPECT_TRUE(saved.hasAPIKey);

    QDialog* settingsWindow = app.settingsWindow();
    EXPECT_EVENTUALLY(notSavedNotices(*settingsWindow).size() == 1);
    DismissibleAlert* notice = notSavedNotices(*settingsWindow).value(0);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(
        shown(notice->alert()->message()),
        QStringLiteral("AI connection \u201cOffice GPU\u201d is in use until you quit, but could not be "
                       "saved. %1")
            .arg(settings.why()));
    AIConnectionCard* card = cardOf(*view, QStringLiteral("Office GPU"));
    ASSERT_NE(card, nullptr);
    EXPECT_EVENTUALLY(card->unsavedNote()->isVisible());
    EXPECT_EQ(card->unsavedNote()->text(), QStringLiteral("Not saved: in use until you quit."));

    // No key is left in the keychain for a connection the settings do not hold...
    EXPECT_EVENTUALLY(!KeychainHelper::loadSecret(saved.keychainAccount()));
    // ...but the connection works with it for this run.
    const qsizetype before = server.requests().size();
    QTest::mouseClick(card->testButton(), Qt::LeftButton);
    EXPECT_EVENTUALLY(cardOf(*view, QStringLiteral("Office GPU"))->resultText().startsWith(u"Connected"));
    ASSERT_GT(server.requests().size(), before);
    EXPECT_EQ(server.requests().last().header("Authorization"), "Bearer sk-new");
}

// An existing connection with a key, edited with a new key after the file
// became unwritable (a folder in its place): the keychain gets back the key
// the saved record goes with; the new one is used until the application quits.
TEST_F(ConnectionNotSaved, AnEditedConnectionGetsItsSavedKeyBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quorvane.conf"));
    Application app(std::make_unique<DataStore>(),
                    std::make_unique<SettingsState>(std::make_unique<QSettings>(path, QSettings::IniFormat)));
    AIConnection existing = AIConnection::make();
    existing.name = QStringLiteral("Cloud");
    existing.baseURLString = server.url(QStringLiteral("/v1")).toString();
    existing.hasAPIKey = true;
    accounts << existing.keychainAccount();
    ASSERT_FALSE(KeychainHelper::saveSecret(QStringLiteral("sk-old"), existing.keychainAccount()));
    app.settings().setAIConnections({existing});
    SettingsFile::flushAll();
    ASSERT_TRUE(app.settings().isConnectionSaved(existing.id));

    // The file goes, a folder takes its place.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path));

    AIConnectionsView* view = connectionsTab(app);
    ASSERT_NE(view, nullptr);
    AIConnectionCard* card = cardOf(*view, QStringLiteral("Cloud"));
    ASSERT_NE(card, nullptr);
    QTest::mouseClick(card->editButton(), Qt::LeftButton);
    ConnectionEditor* editor = view->editor();
    ASSERT_NE(editor, nullptr);
    fillAndSave(*editor, {}, {}, QStringLiteral("sk-new"));

    EXPECT_EVENTUALLY(notSavedNotices(*app.settingsWindow()).size() == 1);
    EXPECT_EVENTUALLY(KeychainHelper::loadSecret(existing.keychainAccount()) == QStringLiteral("sk-old"));
    EXPECT_EQ(RunOnlyKeys::find(existing.keychainAccount()), QStringLiteral("sk-new"));
    card = cardOf(*view, QStringLiteral("Cloud"));
    ASSERT_NE(card, nullptr);
    EXPECT_EVENTUALLY(card->unsavedNote()->isVisible());

    // Once the settings can be written again, the connection and its new key are kept.
    ASSERT_TRUE(QDir().rmdir(path));
    app.settings().setDiagnosticUnknownsEnabled(false);
    SettingsFile::flushAll();
    EXPECT_TRUE(app.settings().isConnectionSaved(existing.id));
    // As the next start reads the file: the connection is there, not a list
    // that only seemed empty while its file was out of reach.
    EXPECT_EQ(SettingsState(std::make_unique<QSettings>(path, QSettings::IniFormat)).aiConnections(),
              app.settings().aiConnections());
    EXPECT_EVENTUALLY(KeychainHelper::loadSecret(existing.keychainAccount()) == QStringLiteral("sk-new"));
    EXPECT_FALSE(RunOnlyKeys::find(existing.keychainAccount()));
    EXPECT_EVENTUALLY(!cardOf(*view, QStringLiteral("Cloud"))->unsavedNote()->isVisible());
}

} // namespace
} // namespace quorvane
