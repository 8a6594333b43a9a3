// KeychainHelper against a real Secret Service. Run the suite inside a private
// D-Bus session with its own unlocked keyring:
//   dbus-run-session -- bash tools/keyring-session.sh ./build/tests/app_tests
#include "app/keychain/KeychainHelper.h"

#include "support/QtTestPrinters.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <atomic>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <qt6keychain/keychain.h>

namespace quorvane {
namespace {

using ErrorKind = KeychainHelper::KeychainError::Kind;

// Runs KeychainHelper against a live keyring: secrets and admin credentials are saved, loaded and
// deleted, and `secret-tool` counts the stored items from outside. Names come from secretKey() and
// server(), which record them so that TearDown() can delete the items even after a failed test.
// The unreachable keychain needs a second process: one test starts this same program with a dead
// bus address and with this variable holding a key. KeychainUnreachableChild does its checks only
// where the variable is set, and the fixture's cases skip there.
constexpr const char* kUnreachableChildVariable = "QUORVANE_TEST_KEYCHAIN_UNREACHABLE";

// Unset and empty both count as no session. Only the variable is read, so a bus without a usable
// keyring still lets the tests run and fail.
bool secretServiceSessionExpected() {
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

// Items found by `secret-tool` for one service and key, or -1 when the tool is not installed.
int itemCount(const QString& service, const QString& key) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("secret-tool"));
    if (tool.isEmpty()) return -1;
    QProcess process;
    // Without --all the tool stops at the first match, and a duplicate item would go unseen.
    process.start(tool, {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("server"), service,
                         QStringLiteral("user"), key});
    // A tool that does not start or finish in time also gives -1, so callers leave out their count
    // check instead of failing on it.
    if (!process.waitForFinished(30000)) return -1;
    const QByteArray out = process.readAllStandardOutput();
    int n = 0;
    // The tool prints a header with the object path in brackets for each item, such as [/12];
    // counting only these leaves out the lines with the item's details.
    for (const QByteArray& line : out.split('\n'))
        if (line.startsWith("[/")) ++n;
    return n;
}

class KeychainHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Checked before the bus address, because the child has an address too, though one that
        // leads nowhere.
        if (qEnvironmentVariableIsSet(kUnreachableChildVariable))
            GTEST_SKIP() << "child process of another test";
        if (!secretServiceSessionExpected())
            GTEST_SKIP()
                << "needs a Secret Service: dbus-run-session -- bash tools/keyring-session.sh app_tests";
    }

    void TearDown() override {
        // Results are dropped: some names were never stored or are deleted already. After a skip
        // in SetUp() both lists are empty and nothing is touched.
        for (const QString& key : secretKeys_)
            (void)KeychainHelper::deleteSecret(key);
        for (const QString& server : servers_)
            (void)KeychainHelper::deleteAdminCredentials(server);
    }

    // Names of this process and test only, so suites running side by side never meet.
    QString secretKey(const char* what) {
        // In process 4242 the first case's "k" becomes
        // ai-connection.test-4242-SavesASecretTrimmedAndReadsItBack-k. Recorded before the test
        // stores anything under it, so cleanup does not depend on how far the test gets.
        secretKeys_ << QStringLiteral("ai-connection.test-%1-%2-%3")
                           .arg(QCoreApplication::applicationPid())
                           .arg(QString::fromUtf8(
                               ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                           .arg(QString::fromUtf8(what));
        return secretKeys_.last();
    }
    QString server(const char* what) {
        servers_ << QStringLiteral("https://%1-%2.test-%3.example")
                        .arg(QString::fromUtf8(what))
                        .arg(QString::fromUtf8(
                            ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                        .arg(QCoreApplication::applicationPid())
                        .toLower();
        return servers_.last();
    }

    QStringList secretKeys_;
    QStringList servers_;
};

TEST_F(KeychainHelperTest, SavesASecretTrimmedAndReadsItBack) {
    const QString key = secretKey("k");
    // The outer blank, tab and line end are cut off, while the inner blank and the letters outside
    // ASCII have to survive.
    const auto error = KeychainHelper::saveSecret(QStringLiteral(" \t sk-live-Ää€ 123\r\n"), key);
    // The outcome is empty on success and holds the error otherwise, so a false value means that
    // the save worked.
    ASSERT_FALSE(error) << error->errorDescription().toStdString() << " " << error->detail.toStdString();
    EXPECT_EQ(KeychainHelper::loadSecret(key), QStringLiteral("sk-live-Ää€ 123"));
}

TEST_F(KeychainHelperTest, SavingAgainLeavesOneItemWithTheNewValue) {
    const QString key = secretKey("k");
    ASSERT_FALSE(KeychainHelper::saveSecret(QStringLiteral("first"), key));
    ASSERT_FALSE(KeychainHelper::saveSecret(QStringLiteral("second"), key));
    EXPECT_EQ(KeychainHelper::loadSecret(key), QStringLiteral("second"));
    // Loading alone would not reveal an old item left beside the new one, so the items are counted
    // too where the tool can be run.
    const int items = itemCount(KeychainHelper::secretsService, key);
    if (items >= 0) {
        EXPECT_EQ(items, 1);
    }
}

TEST_F(KeychainHelperTest, AnEmptySecretRemovesTheItemAndSucceedsWhenThereIsNone) {
    const QString key = secretKey("k");
    ASSERT_FALSE(KeychainHelper::saveSecret(QStringLiteral("sk-1"), key));
    // Trimming leaves nothing of this text, so the save turns into a delete.
    EXPECT_FALSE(KeychainHelper::saveSecret(QStringLiteral("  \n\t"), key));
    EXPECT_EQ(KeychainHelper::loadSecret(key), std::nullopt);
    // The item is already gone by now, and clearing it once more still succeeds.
    EXPECT_FALSE(KeychainHelper::saveSecret(QString(), key));
    const int items = itemCount(KeychainHelper::secretsService, key);
    if (items >= 0) {
        EXPECT_EQ(items, 0);
    }
}

TEST_F(KeychainHelperTest, DeletesAndMissingItemsAreNotErrors) {
    const QString key = secretKey("k");
    ASSERT_FALSE(KeychainHelper::saveSecret(QStringLiteral("sk-1"), key));
    EXPECT_FALSE(KeychainHelper::deleteSecret(key));
    EXPECT_EQ(KeychainHelper::loadSecret(key), std::nullopt);

    // secretKey() and server() only make up and record a name, so nothing is stored under the four
    // names used from here on.
    EXPECT_FALSE(KeychainHelper::deleteSecret(secretKey("never-stored")));
    EXPECT_EQ(KeychainHelper::loadSecret(secretKey("never-stored-either")), std::nullopt);
    EXPECT_FALSE(KeychainHelper::deleteAdminCredentials(server("never-stored")));
    EXPECT_EQ(KeychainHelper::loadAdminCredentials(server("never-stored-either")), std::nullopt);
}

TEST_F(KeychainHelperTest, BytesThatAreNotUtf8ReadAsNothing) {
    const QString key = secretKey("k");
    // Written behind the helper's back, as another program could (on the
    // keychain's thread, where QtKeychain runs every job of the process).
    std::atomic<bool> finished = false;
    // Atomic, like the flag above, because the job's callback writes on the keychain thread while
    // this thread reads. It starts as an error, so only a job that reports success gets past the
    // check below.
    std::atomic<QKeychain::Error> error = QKeychain::OtherError;
    KeychainHelper::onKeychainThread([&] {
        auto* job = new QKeychain::WritePasswordJob(KeychainHelper::secretsService);
        // Without this fallback the job fails when there is no keychain instead of storing the
        // bytes unencrypted.
        job->setInsecureFallback(false);
        job->setKey(key);
        // The bytes 0xff and 0xfe occur nowhere in UTF-8. The length is 3 such bytes, counting
        // 0x80, plus 9 characters of text.
        job->setBinaryData(QByteArray("\xff\xfe\x80 not text", 12));
        QObject::connect(job, &QKeychain::Job::finished, job, [&](QKeychain::Job* j) {
            error = j->error();
            // Set after the error, so a reader that sees the flag also sees the final error.
            finished = true;
            // Wakes the test's event loop.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
        });
        job->start();
    });
    // Sleeps until an event arrives. The empty call queued by the callback ends that sleep even if
    // the job finishes between the check and the wait. Leaving earlier would also destroy the
    // locals the callback still refers to.
    while (!finished)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ASSERT_EQ(error, QKeychain::NoError);

    // Unreadable content gives the same answer as a missing item, not garbled text.
    EXPECT_EQ(KeychainHelper::loadSecret(key), std::nullopt);
}

TEST_F(KeychainHelperTest, StoresOneCredentialPairPerServer) {
    const QString a = server("a");
    const QString b = server("b");
    ASSERT_FALSE(
        KeychainHelper::saveAdminCredentials(a, QStringLiteral("alice"), QStringLiteral("  pass word \n")));
    // Quotes, braces and a backslash would break a stored pair that was put together without
    // escaping.
    ASSERT_FALSE(KeychainHelper::saveAdminCredentials(b, QStringLiteral("carol"), QStringLiteral("\"{}\\")));
    // Another user for the same server replaces the first pair.
    ASSERT_FALSE(KeychainHelper::saveAdminCredentials(a, QStringLiteral("bob"), QStringLiteral("s3cret ")));

    // The blank at the end of the password is kept, whereas saveSecret() trims its text.
    EXPECT_EQ(KeychainHelper::loadAdminCredentials(a),
              (KeychainHelper::AdminCredentials{QStringLiteral("bob"), QStringLiteral("s3cret ")}));
    EXPECT_EQ(KeychainHelper::loadAdminCredentials(b),
              (KeychainHelper::AdminCredentials{QStringLiteral("carol"), QStringLiteral("\"{}\\")}));
    // Items are looked up by server, not by user name, so a count of 1 shows that alice's pair was
    // replaced and does not lie beside bob's.
    const int items = itemCount(KeychainHelper::adminApiService, a);
    if (items >= 0) {
        EXPECT_EQ(items, 1);
    }

    EXPECT_FALSE(KeychainHelper::deleteAdminCredentials(a));
    EXPECT_EQ(KeychainHelper::loadAdminCredentials(a), std::nullopt);
    EXPECT_TRUE(KeychainHelper::loadAdminCredentials(b));
}

TEST_F(KeychainHelperTest, TheTwoServicesAreSeparate) {
    const QString name = server("shared-name");
    // server() recorded the name for the credentials only; without this line TearDown() would
    // leave the secret behind if the test stopped early.
    secretKeys_ << name;
    ASSERT_FALSE(KeychainHelper::saveSecret(QStringLiteral("api-key"), name));
    ASSERT_FALSE(KeychainHelper::saveAdminCredentials(name, QStringLiteral("admin"), QStringLiteral("pw")));
    EXPECT_EQ(KeychainHelper::loadSecret(name), QStringLiteral("api-key"));
    EXPECT_EQ(KeychainHelper::loadAdminCredentials(name),
              (KeychainHelper::AdminCredentials{QStringLiteral("admin"), QStringLiteral("pw")}));
    // Deleting the secret must not take along the credentials stored under the same name.
    EXPECT_FALSE(KeychainHelper::deleteSecret(name));
    EXPECT_TRUE(KeychainHelper::loadAdminCredentials(name));
}

TEST_F(KeychainHelperTest, TheAsynchronousFormAnswersOnItsContextOnly) {
    const QString key = secretKey("k");
    QObject context;
    // The outer optional is filled when the callback runs, the inner one is its answer. An empty
    // *saved therefore means success, while an empty *loaded would mean that no item was found.
    std::optional<KeychainHelper::Outcome> saved;
    std::optional<std::optional<QString>> loaded;
    KeychainHelper::saveSecretAsync(QStringLiteral(" v1 "), key, &context,
                                    [&](KeychainHelper::Outcome outcome) { saved.emplace(outcome); });
    KeychainHelper::loadSecretAsync(key, &context,
                                    [&](std::optional<QString> value) { loaded.emplace(value); });
    EXPECT_FALSE(saved) << "never answers before the event loop runs";

    // A callback whose context is gone is dropped; the work itself still happens.
    bool lateCallback = false;
    {
        QObject shortLived;
        KeychainHelper::saveSecretAsync(QStringLiteral("v2"), key, &shortLived,
                                        [&](KeychainHelper::Outcome) { lateCallback = true; });
    }
    // Keychain jobs run one after another, so a blocking call ends after all of them.
    EXPECT_EQ(KeychainHelper::loadSecret(key), QStringLiteral("v2"));
    // The test runs no event loop itself: both earlier answers have arrived by the time the
    // blocking load returns.
    ASSERT_TRUE(saved);
    EXPECT_FALSE(*saved);
    ASSERT_TRUE(loaded);
    // Still v1 although v2 is stored by now, because this load was queued ahead of the second
    // save.
    EXPECT_EQ(*loaded, QStringLiteral("v1"));
    EXPECT_FALSE(lateCallback);
}

// Stores nothing and does not use the fixture, so it also runs where there is no Secret Service.
TEST(KeychainError, DescriptionsCarryTheStatus) {
    const KeychainHelper::KeychainError save{ErrorKind::saveFailed, -25308, QString()};
    const KeychainHelper::KeychainError remove{ErrorKind::deleteFailed, 5, QString()};
    EXPECT_EQ(save.errorDescription(), QStringLiteral("Failed to save credentials (error -25308)."));
    EXPECT_EQ(remove.errorDescription(), QStringLiteral("Failed to delete credentials (error 5)."));
}

// Errors reach the caller when no Secret Service can be reached. libsecret keeps
// its bus connection for the life of the process, so the unreachable case runs
// in a child process started with a session bus address that leads nowhere.
TEST_F(KeychainHelperTest, ErrorsReachTheCallerWhenTheKeychainIsUnreachable) {
    const QString key = secretKey("k");
    ASSERT_FALSE(KeychainHelper::saveSecret(QStringLiteral("old-value"), key));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set to a dead path and not removed, because D-Bus clients look for the session bus in other
    // ways when the variable is missing.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=/nonexistent/quorvane-test/bus"));
    // The value is the key saved above, so the child's writes and deletes aim at an item that
    // really exists.
    environment.insert(QString::fromLatin1(kUnreachableChildVariable), key);
    // No desktop session, and the whole filter rather than this process's shard of the cases.
    for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                             "KDE_SESSION_VERSION", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX"})
        environment.remove(QString::fromLatin1(name));
    QProcess child;
    child.setProcessEnvironment(environment);
    // Both streams go into one output, so the search for the secret below covers whatever the
    // child prints.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=KeychainUnreachableChild.*"), QStringLiteral("--gtest_color=no")});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // Exit code 0 would also come from a child whose only case was skipped; this line appears only
    // when one test really passed.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    EXPECT_FALSE(output.contains("sk-must-not-leak")) << "a secret appeared in the output";

    // The failed save in the child did not touch the stored value.
    EXPECT_EQ(KeychainHelper::loadSecret(key), QStringLiteral("old-value"));
}

// Runs only as the child of the test above.
TEST(KeychainUnreachableChild, EveryWriteReportsAnError) {
    if (!qEnvironmentVariableIsSet(kUnreachableChildVariable)) GTEST_SKIP() << "runs as a child process only";
    const QString key = qEnvironmentVariable(kUnreachableChildVariable);
    const QString server = QStringLiteral("https://unreachable.example");

    const auto save = KeychainHelper::saveSecret(QStringLiteral("sk-must-not-leak"), key);
    ASSERT_TRUE(save);
    EXPECT_EQ(save->kind, ErrorKind::saveFailed);
    EXPECT_NE(save->status, 0);
    EXPECT_TRUE(save->errorDescription().startsWith(QStringLiteral("Failed to save credentials (error ")));
    EXPECT_FALSE(save->detail.isEmpty()) << "the keychain's own explanation comes along";
    // The parent searches this output for the secret, so printing the error text puts it under
    // that check too.
    std::cout << "reported: " << save->errorDescription().toStdString() << " " << save->detail.toStdString()
              << "\n";

    // Blank text means delete, so the error is of the delete kind although saveSecret() was
    // called.
    const auto clear = KeychainHelper::saveSecret(QStringLiteral("   "), key);
    ASSERT_TRUE(clear);
    EXPECT_EQ(clear->kind, ErrorKind::deleteFailed);

    const auto remove = KeychainHelper::deleteSecret(key);
    ASSERT_TRUE(remove);
    EXPECT_EQ(remove->kind, ErrorKind::deleteFailed);
    EXPECT_TRUE(
        remove->errorDescription().startsWith(QStringLiteral("Failed to delete credentials (error ")));

    const auto saveCredentials = KeychainHelper::saveAdminCredentials(server, QStringLiteral("admin"),
                                                                      QStringLiteral("sk-must-not-leak"));
    ASSERT_TRUE(saveCredentials);
    EXPECT_EQ(saveCredentials->kind, ErrorKind::saveFailed);
    const auto removeCredentials = KeychainHelper::deleteAdminCredentials(server);
    ASSERT_TRUE(removeCredentials);
    EXPECT_EQ(removeCredentials->kind, ErrorKind::deleteFailed);

    // Loading reports no error: an unreachable keychain looks the same to the caller as a missing
    // item.
    EXPECT_EQ(KeychainHelper::loadSecret(key), std::nullopt);
    EXPECT_EQ(KeychainHelper::loadAdminCredentials(server), std::nullopt);
}

} // namespace
} // namespace quorvane
