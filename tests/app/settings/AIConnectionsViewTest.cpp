// The connections tab and the connection editor under the offscreen platform,
// against scripted HTTP servers on 127.0.0.1 and a real Secret Service. Run
// the suite inside a private D-Bus session with its own unlocked keyring:
//   dbus-run-session -- bash tools/keyring-session.sh ./build/ci/tests/app_tests
#include "app/settings/AIConnectionsView.h"

#include "app/keychain/KeychainHelper.h"
#include "app/settings/ConnectionEditor.h"
#include "app/settings/ToggleSwitch.h"
#include "components/AlertBox.h"
#include "state/SettingsState.h"
#include "support/LocalHttpServer.h"
#include "support/QtTestPrinters.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

using test::LocalHttpServer;
using test::RecordedRequest;
using test::ScriptedReply;
using test::waitUntil;

bool secretServiceExpected() {
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

#define REQUIRE_KEYCHAIN()                                                                                   \
    if (!secretServiceExpected())                                                                            \
    GTEST_SKIP() << "needs a Secret Service: dbus-run-session -- bash tools/keyring-session.sh app_tests"

// A keychain whose saves and deletes always fail, as a locked or broken one does.
ConnectionKeychain failingKeychain() {
    ConnectionKeychain k = ConnectionKeychain::system();
    const KeychainHelper::KeychainError saveError{KeychainHelper::KeychainError::Kind::saveFailed, 5, {}};
    const KeychainHelper::KeychainError deleteError{KeychainHelper::KeychainError::Kind::deleteFailed, 5, {}};
    k.save = [saveError](const QString&, const QString&, QObject* context,
                         KeychainHelper::OutcomeCallback done) {
        QTimer::singleShot(0, context, [=] { done(saveError); });
    };
    k.remove = [deleteError](const QString&, QObject* context, KeychainHelper::OutcomeCallback done) {
        QTimer::singleShot(0, context, [=] { done(deleteError); });
    };
    return k;
}

class ConnectionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.listen());
        settings = std::make_unique<SettingsState>(
            std::make_unique<QSettings>(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat));
    }
    void TearDown() override {
        if (!secretServiceExpected()) return;
        for (const AIConnection& c : made)
            (void)KeychainHelper::deleteSecret(c.keychainAccount());
    }
    void requireKeychain() {
        if (!secretServiceExpected())
            GTEST_SKIP()
                << "needs a Secret Service: dbus-run-session -- bash tools/keyring-session.sh app_tests";
    }
    AIConnection connection(const QString& name, const QString& url, bool hasKey = false) {
        AIConnection c = AIConnection::make();
        c.name = name;
        c.baseURLString = url;
        c.hasAPIKey = hasKey;
        made.append(c);
        return c;
    }
    QString local(const char* path = "/v1") const { return server.url(QString::fromUtf8(path)).toString(); }
    // A URL on which nothing listens.
    static QString closedURL() {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        const quint16 port = probe.serverPort();
        probe.close();
        return QStringLiteral("http://127.0.0.1:%1/v1").arg(port);
    }
    std::unique_ptr<AIConnectionsView> view(ConnectionKeychain keychain = ConnectionKeychain::system()) {
        auto v = std::make_unique<AIConnectionsView>(*settings, std::move(keychain));
        v->show();
        return v;
    }
    static QString resultOf(AIConnectionsView& v, const QUuid& id) {
        for (AIConnectionCard* card : v.cards())
            if (card->connection().id == id) return card->resultText();
        return QStringLiteral("<no card>");
    }

    QTemporaryDir dir;
    LocalHttpServer server;
    std::unique_ptr<SettingsState> settings;
    QList<AIConnection> made;
};

// ---- The connections tab -----------------------------------------------------------------------------

TEST_F(ConnectionsTest, EmptyStateAndCards) {
    auto v = view();
    EXPECT_TRUE(v->emptyBox()->isVisible());
    EXPECT_TRUE(v->cards().isEmpty());
    EXPECT_TRUE(v->addButton()->isVisible());

    settings->setAIConnections(
        {connection(QString(), QStringLiteral("http://LOCALHOST:1234/v1")),
         connection(QStringLiteral("Cloud"), QStringLiteral("https://api.openai.com/v1"), true),
         connection(QStringLiteral("Cloud"), QStringLiteral("localhost:8000/v1")),
         connection(QStringLiteral("Lan"), QStringLiteral("http://[::1]:9/v1"))});
    EXPECT_FALSE(v->emptyBox()->isVisible());
    const QList<AIConnectionCard*> cards = v->cards();
    ASSERT_EQ(cards.size(), 4);
    EXPECT_EQ(cards[0]->nameLabel()->text(), QStringLiteral("Untitled"));
    EXPECT_EQ(cards[1]->nameLabel()->text(), QStringLiteral("Cloud"));
    EXPECT_EQ(cards[2]->nameLabel()->text(), QStringLiteral("Cloud"));
    const char* badges[] = {"localBadge", "remoteBadge", "localBadge", "localBadge"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(cards[i]->badge()->objectName(), QLatin1StringView(badges[i])) << i;
    EXPECT_TRUE(cards[1]->keyMark());
    EXPECT_FALSE(cards[0]->keyMark());
    EXPECT_TRUE(cards[0]->resultText().isEmpty());
}

TEST_F(ConnectionsTest, TestConnectionReportsEachOutcome) {
    const AIConnection one = connection(QStringLiteral("One"), local());
    const AIConnection none = connection(QStringLiteral("None"), local("/empty/v1"));
    const AIConnection refused = connection(QStringLiteral("Refused"), local("/locked/v1"));
    const AIConnection broken = connection(QStringLiteral("Broken"), local("/broken/v1"));
    const AIConnection down = connection(QStringLiteral("Down"), closedURL());
    const AIConnection invalid = connection(QStringLiteral("Invalid"), QStringLiteral("localhost:8000/v1"));
    settings->setAIConnections({one, none, refused, broken, down, invalid});
    server.setHandler([](const RecordedRequest& r) {
        if (r.path().startsWith("/locked")) return ScriptedReply::body(401, R"({"error":"no key"})");
        if (r.path().startsWith("/empty")) return ScriptedReply::body(200, R"({"data":[]})");
        if (r.path().startsWith("/broken")) return ScriptedReply::body(200, R"({"models":"?"})");
        return ScriptedReply::body(200, R"({"data":[{"id":"m1"}]})");
    });
    auto v = view();
    for (const AIConnection& c : {one, none, refused, broken, down, invalid})
        v->testConnection(c);
    EXPECT_EQ(resultOf(*v, invalid.id), QStringLiteral("Invalid URL"));
    EXPECT_EQ(resultOf(*v, one.id), QStringLiteral("Testing\u2026"));
    ASSERT_TRUE(waitUntil([&] {
        for (const auto& r : v->testResults())
            if (r.kind == ConnectionTestResult::Kind::testing) return false;
        return true;
    }));
    EXPECT_EQ(resultOf(*v, one.id), QStringLiteral("Connected \u2014 1 model"));
    EXPECT_EQ(resultOf(*v, none.id), QStringLiteral("Connected \u2014 0 models"));
    EXPECT_EQ(resultOf(*v, refused.id),
              QStringLiteral("No response \u2014 check the URL, port, and that the server is running."));
    EXPECT_EQ(resultOf(*v, broken.id),
              QStringLiteral("The data couldn't be read because it isn't in the correct format."));
    EXPECT_EQ(resultOf(*v, down.id), QStringLiteral("Connection refused"));
    for (const RecordedRequest& r : server.requests())
        EXPECT_FALSE(r.hasHeader("Authorization"));
}

TEST_F(ConnectionsTest, TestConnectionSendsTheStoredKey) {
    REQUIRE_KEYCHAIN();
    const AIConnection keyed = connection(QStringLiteral("Keyed"), local(), true);
    ASSERT_FALSE(KeychainHelper::saveSecret(QStringLiteral("sk-stored"), keyed.keychainAccount()));
    settings->setAIConnections({keyed});
    server.setReply(ScriptedReply::body(200, R"({"data":[{"id":"a"},{"id":"b"}]})"));
    auto v = view();
    v->testConnection(keyed);
    ASSERT_TRUE(waitUntil([&] { return resultOf(*v, keyed.id).startsWith(QLatin1StringView("Connected")); }));
    EXPECT_EQ(resultOf(*v, keyed.id), QStringLiteral("Connected \u2014 2 models"));
    ASSERT_EQ(server.requests().size(), 2);
    for (const RecordedRequest& r : server.requests())
        EXPECT_EQ(r.header("Authorization"), "Bearer sk-stored");
}

TEST_F(ConnectionsTest, SavingReplacesInPlaceAndClearsOnlyThatResult) {
    const AIConnection a = connection(QStringLiteral("A"), local()),
                       b = connection(QStringLiteral("B"), local());
    settings->setAIConnections({a, b});
    server.setReply(ScriptedReply::body(200, R"({"data":[]})"));
    auto v = view();
    v->testConnection(a);
    v->testConnection(b);
    ASSERT_TRUE(waitUntil([&] {
        return resultOf(*v, b.id).startsWith(QLatin1StringView("Connected")) &&
               resultOf(*v, a.id).startsWith(QLatin1StringView("Connected"));
    }));
    AIConnection renamed = a;
    renamed.name = QStringLiteral("A2");
    v->saveConnection(renamed);
    ASSERT_EQ(settings->aiConnections().size(), 2);
    EXPECT_EQ(settings->aiConnections()[0], renamed);
    EXPECT_TRUE(resultOf(*v, a.id).isEmpty());
    EXPECT_FALSE(resultOf(*v, b.id).isEmpty());
    const AIConnection c = connection(QStringLiteral("C"), local());
    v->saveConnection(c);
    EXPECT_EQ(settings->aiConnections().last(), c);
}

TEST_F(ConnectionsTest, DeleteRemovesTheConnectionAndItsKey) {
    REQUIRE_KEYCHAIN();
    const AIConnection keyed = connection(QStringLiteral("Keyed"), local(), true);
    const AIConnection keyless = connection(QStringLiteral("Keyless"), local(), true); // key gone outside
    ASSERT_FALSE(KeychainHelper::saveSecret(QStringLiteral("sk-x"), keyed.keychainAccount()));
    settings->setAIConnections({keyed, keyless});
    auto v = view();
    v->deleteConnection(keyed);
    v->deleteConnection(keyless);
    EXPECT_TRUE(settings->aiConnections().isEmpty());
    EXPECT_TRUE(v->emptyBox()->isVisible());
    ASSERT_TRUE(waitUntil([&] { return !KeychainHelper::loadSecret(keyed.keychainAccount()); }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(v->keychainNotice());
}

TEST_F(ConnectionsTest, AKeyTheKeychainKeepsIsNamed) {
    const AIConnection keyed = connection(QStringLiteral("Office GPU"), local(), true);
    settings->setAIConnections({keyed});
    auto v = view(failingKeychain());
    v->deleteConnection(keyed);
    EXPECT_TRUE(settings->aiConnections().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return v->keychainNotice() != nullptr; }));
    EXPECT_TRUE(v->keychainNotice()->message().contains(QStringLiteral("\u201cOffice GPU\u201d")));
    EXPECT_TRUE(
        v->keychainNotice()->message().contains(QLatin1StringView("Failed to delete credentials (error 5).")))
        << v->keychainNotice()->message().toStdString();
}

TEST_F(ConnectionsTest, AddOpensTheEditorOnAFreshConnection) {
    auto v = view();
    QTest::mouseClick(v->addButton(), Qt::LeftButton);
    ASSERT_TRUE(v->editor());
    EXPECT_TRUE(v->editor()->isVisible());
    EXPECT_EQ(v->editor()->titleLabel()->text(), QStringLiteral("Add Connection"));
    v->editor()->nameField()->setText(QStringLiteral("  Lab  "));
    v->editor()->baseURLField()->setText(local());
    server.setReply(ScriptedReply::body(200, R"({"data":[]})"));
    QTest::mouseClick(v->editor()->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return settings->aiConnections().size() == 1; }));
    EXPECT_EQ(settings->aiConnections()[0].name, QStringLiteral("Lab"));
    EXPECT_FALSE(settings->aiConnections()[0].hasAPIKey);
    ASSERT_TRUE(waitUntil([&] { return v->editor() == nullptr; }));
    EXPECT_EQ(v->cards().size(), 1);
}

// ---- The editor --------------------------------------------------------------------------------------

class EditorTest : public ConnectionsTest {
protected:
    std::unique_ptr<ConnectionEditor> editor(const AIConnection& original,
                                             ConnectionKeychain keychain = ConnectionKeychain::system()) {
        auto e = std::make_unique<ConnectionEditor>(original, std::move(keychain));
        QObject::connect(e.get(), &ConnectionEditor::saved,
                         [this](const AIConnection& c) { saved.append(c); });
        e->show();
        return e;
    }
    QList<AIConnection> saved;
};

TEST_F(EditorTest, TitleAndKeyFieldFollowTheOriginal) {
    auto add = editor(AIConnection::make());
    EXPECT_EQ(add->titleLabel()->text(), QStringLiteral("Add Connection"));
    EXPECT_EQ(add->keyField()->placeholderText(), QStringLiteral("Paste your API key"));
    EXPECT_EQ(add->keyField()->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(add->removeKeyToggle());
    EXPECT_TRUE(add->nameField()->text().isEmpty());
    EXPECT_FALSE(add->saveButton()->isEnabled());
    EXPECT_FALSE(add->saveWithoutTestingButton()->isVisible());

    auto edit = editor(connection(QString(), local(), true));
    EXPECT_EQ(edit->titleLabel()->text(), QStringLiteral("Edit Connection"));
    EXPECT_EQ(edit->keyField()->placeholderText(), QStringLiteral("Saved \u2014 type to replace"));
    ASSERT_TRUE(edit->removeKeyToggle());
    EXPECT_TRUE(edit->saveButton()->isEnabled());
}

TEST_F(EditorTest, PresetsFillTheFields) {
    auto e = editor(AIConnection::make());
    QComboBox* picker = e->presetPicker();
    ASSERT_EQ(picker->count(), 9);
    EXPECT_EQ(picker->itemText(0), QStringLiteral("Choose\u2026"));
    const int ollama = picker->findText(QStringLiteral("Ollama (local)"));
    picker->setCurrentIndex(ollama);
    emit picker->activated(ollama);
    EXPECT_EQ(e->nameField()->text(), QStringLiteral("Ollama (local)"));
    EXPECT_EQ(e->baseURLField()->text(), QStringLiteral("http://localhost:11434/v1"));
    e->nameField()->setText(QStringLiteral("Mine"));
    const int groq = picker->findText(QStringLiteral("Groq"));
    emit picker->activated(groq);
    EXPECT_EQ(e->nameField()->text(), QStringLiteral("Mine"));
    EXPECT_EQ(e->baseURLField()->text(), QStringLiteral("https://api.groq.com/openai/v1"));

    e->baseURLField()->setText(QStringLiteral("  http://localhost:1234/v1 "));
    EXPECT_EQ(picker->currentText(), QStringLiteral("LM Studio (local)"));
    e->baseURLField()->setText(QStringLiteral("http://localhost:1234/v1/"));
    EXPECT_EQ(picker->currentIndex(), 0);
}

TEST_F(EditorTest, AddressChecksAndTheRemoteWarning) {
    auto e = editor(AIConnection::make());
    const struct {
        const char* url;
        bool valid;
        bool remote;
    } cases[] = {
        {"https://api.openai.com/v1", true, true},
        {"http://localhost:8000/v1", true, false},
        {"http://127.0.0.1:8000/v1", true, false},
        {"http://192.168.1.9:8000/v1", true, true},
        {"localhost:8000/v1", false, false},
        {"ftp://files.example.com/v1", false, true},
        {"https://me:secret@api.example.com/v1", false, true},
        {"", false, false},
    };
    for (const auto& c : cases) {
        e->baseURLField()->setText(QString::fromUtf8(c.url));
        EXPECT_EQ(e->hasValidURL(), c.valid) << c.url;
        EXPECT_EQ(e->saveButton()->isEnabled(), c.valid) << c.url;
        EXPECT_EQ(e->remoteWarning()->isVisible(), c.remote) << c.url;
    }
}

TEST_F(EditorTest, AFailedTestOffersSaveWithoutTesting) {
    const AIConnection original = connection(QStringLiteral("Down"), closedURL());
    auto e = editor(original);
    QTest::mouseClick(e->saveButton(), Qt::LeftButton);
    EXPECT_TRUE(e->isTesting());
    EXPECT_EQ(e->saveButton()->text(), QStringLiteral("Testing\u2026"));
    EXPECT_FALSE(e->saveButton()->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return e->testError().has_value(); }));
    EXPECT_EQ(*e->testError(), QStringLiteral("Connection refused"));
    EXPECT_TRUE(e->errorRow()->isVisible());
    EXPECT_TRUE(e->saveWithoutTestingButton()->isVisible());
    EXPECT_TRUE(saved.isEmpty());
    QTest::mouseClick(e->saveWithoutTestingButton(), Qt::LeftButton);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].id, original.id);
    EXPECT_FALSE(e->isVisible());

    server.setReply(ScriptedReply::body(401, "denied"));
    auto refused = editor(connection(QStringLiteral("Locked"), local()));
    refused->testAndSave();
    ASSERT_TRUE(waitUntil([&] { return refused->testError().has_value(); }));
    EXPECT_EQ(*refused->testError(),
              QStringLiteral("Couldn't connect \u2014 check the URL, port, and that the server is running."));
}

TEST_F(EditorTest, AnAnsweringEndpointIsSavedEvenWhenItsListDoesNotRead) {
    server.setReply(ScriptedReply::body(200, "not a model list"));
    auto e = editor(connection(QStringLiteral("   "), local()));
    e->testAndSave();
    ASSERT_TRUE(waitUntil([&] { return !saved.isEmpty(); }));
    EXPECT_TRUE(saved[0].name.isEmpty());
    EXPECT_FALSE(e->isVisible());
}

TEST_F(EditorTest, ATypedKeyIsTestedStoredAndMarked) {
    REQUIRE_KEYCHAIN();
    server.setReply(ScriptedReply::body(200, R"({"data":[]})"));
    const AIConnection original = connection(QStringLiteral("Keyed"), local());
    auto e = editor(original);
    e->keyField()->setText(QStringLiteral("  sk-typed \n"));
    e->testAndSave();
    ASSERT_TRUE(waitUntil([&] { return !saved.isEmpty(); }));
    EXPECT_TRUE(saved[0].hasAPIKey);
    EXPECT_EQ(server.requests().first().header("Authorization"), "Bearer sk-typed");
    EXPECT_EQ(KeychainHelper::loadSecret(original.keychainAccount()), QStringLiteral("sk-typed"));
}

TEST_F(EditorTest, TheStoredKeyIsTestedOnlyOnItsOwnServer) {
    REQUIRE_KEYCHAIN();
    server.setReply(ScriptedReply::body(200, R"({"data":[]})"));
    const AIConnection original = connection(QStringLiteral("Keyed"), local(), true);
    ASSERT_FALSE(KeychainHelper::saveSecret(QStringLiteral("sk-stored"), original.keychainAccount()));

    // Same server, another path: the saved key is used and kept.
    auto same = editor(original);
    same->baseURLField()->setText(local("/v2"));
    same->testAndSave();
    ASSERT_TRUE(waitUntil([&] { return saved.size() == 1; }));
    EXPECT_TRUE(saved[0].hasAPIKey);
    EXPECT_EQ(server.requests().last().header("Authorization"), "Bearer sk-stored");

    // Another server (a host name instead of the address): no key travels,
    // and saving removes the key that belonged to the old server.
    LocalHttpServer other;
    ASSERT_TRUE(other.listen());
    other.setReply(ScriptedReply::body(200, R"({"data":[]})"));
    auto moved = editor(original);
    moved->baseURLField()->setText(QStringLiteral("http://localhost:%1/v1").arg(other.port()));
    moved->testAndSave();
    ASSERT_TRUE(waitUntil([&] { return saved.size() == 2; }));
    ASSERT_FALSE(other.requests().isEmpty());
    EXPECT_FALSE(other.requests().first().hasHeader("Authorization"));
    EXPECT_FALSE(saved[1].hasAPIKey);
    EXPECT_FALSE(KeychainHelper::loadSecret(original.keychainAccount()));
}

TEST_F(EditorTest, RemovingTheSavedKeyDiscardsATypedOne) {
    REQUIRE_KEYCHAIN();
    const AIConnection original = connection(QStringLiteral("Keyed"), local(), true);
    ASSERT_FALSE(KeychainHelper::saveSecret(QStringLiteral("sk-old"), original.keychainAccount()));
    auto e = editor(original);
    e->removeKeyToggle()->setChecked(true);
    e->keyField()->setText(QStringLiteral("sk-new"));
    e->saveAndClose();
    ASSERT_TRUE(waitUntil([&] { return !saved.isEmpty(); }));
    EXPECT_FALSE(saved[0].hasAPIKey);
    EXPECT_FALSE(KeychainHelper::loadSecret(original.keychainAccount()));

    // Saving without a typed key keeps a saved one.
    const AIConnection kept = connection(QStringLiteral("Kept"), local(), true);
    ASSERT_FALSE(KeychainHelper::saveSecret(QStringLiteral("sk-kept"), kept.keychainAccount()));
    auto k = editor(kept);
    k->saveAndClose();
    ASSERT_EQ(saved.size(), 2);
    EXPECT_TRUE(saved[1].hasAPIKey);
    EXPECT_EQ(KeychainHelper::loadSecret(kept.keychainAccount()), QStringLiteral("sk-kept"));
}

TEST_F(EditorTest, AKeyTheKeychainRefusesIsNotMarkedAsSaved) {
    auto e = editor(connection(QStringLiteral("Keyed"), local()), failingKeychain());
    e->keyField()->setText(QStringLiteral("sk-typed"));
    e->saveAndClose();
    ASSERT_TRUE(waitUntil([&] { return e->testError().has_value(); }));
    EXPECT_TRUE(saved.isEmpty());
    EXPECT_TRUE(e->isVisible());
    EXPECT_TRUE(e->testError()->contains(QLatin1StringView("system keychain")));
    EXPECT_TRUE(e->testError()->contains(QLatin1StringView("Failed to save credentials (error 5).")));
}

TEST_F(EditorTest, WithoutASecretServiceAKeyThatCannotBeStoredLeavesTheButtonsUsable) {
    if (secretServiceExpected()) GTEST_SKIP() << "needs a session without a Secret Service";
    server.setReply(ScriptedReply::body(200, R"({"data":[]})"));
    auto e = editor(connection(QStringLiteral("Keyed"), local()));
    QTest::keyClicks(e->keyField(), QStringLiteral("sk-typed"));
    QTest::mouseClick(e->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return e->testError().has_value(); }, 60000));
    EXPECT_TRUE(saved.isEmpty());
    EXPECT_TRUE(e->testError()->contains(QLatin1StringView("system keychain")))
        << e->testError()->toStdString();
    // Without a further key press, the editor can be used again.
    EXPECT_TRUE(e->saveButton()->isEnabled());
    EXPECT_TRUE(e->saveWithoutTestingButton()->isEnabled());
    EXPECT_TRUE(e->cancelButton()->isEnabled());
}

TEST_F(EditorTest, ATestThatEndsAfterCancelChangesNothing) {
    ScriptedReply slow = ScriptedReply::body(200, R"({"data":[]})");
    slow.headerDelayMs = 300;
    server.setReply(slow);
    auto e = editor(connection(QStringLiteral("Slow"), local()));
    QSignalSpy closed(e.get(), &QDialog::rejected);
    e->testAndSave();
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 1; }));
    QTest::mouseClick(e->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(closed.count(), 1);
    ASSERT_TRUE(waitUntil([&] { return server.openConnections() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(saved.isEmpty());
    EXPECT_EQ(server.requests().size(), 1);
}

} // namespace
} // namespace quorvane
