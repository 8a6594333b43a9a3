// A settings file that cannot be read, on disk as a crash or a full disk
// leaves one: the application starts with defaults for what it cannot read,
// keeps a copy of the file beside it before anything writes it, writes nothing
// to it at start, and its first window says so once until the user dismisses
// it. A damaged AI connection costs only itself, and no key in the keychain.

#include "app/keychain/KeychainHelper.h"
#include "app/shell/Application.h"
#include "app/shell/MainWindow.h"
#include "components/DismissibleAlert.h"
#include "model/store/DataStore.h"
#include "state/SettingsState.h"
#include "support/Eventually.h"
#include "support/SettingsOnDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

DismissibleAlert* noticeIn(MainWindow& window) {
    return window.findChild<DismissibleAlert*>(QStringLiteral("unreadableSettingsNotice"));
}

TEST(UnreadableSettings, TheFirstWindowSaysOnceThatDefaultsAreInUseAndWhereTheCopyIs) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quorvane.conf"));
    const QByteArray nuls(8192, '\0');
    ASSERT_TRUE(test::writeSettingsFile(path, nuls));
    Application app(std::make_unique<DataStore>(),
                    std::make_unique<SettingsState>(std::make_unique<QSettings>(path, QSettings::IniFormat)));
    ASSERT_TRUE(app.settings().unreadableFileCopy());
    const QString copy = *app.settings().unreadableFileCopy();
    QFile kept(copy);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), nuls);

    MainWindow* first = app.newWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first));
    DismissibleAlert* notice = noticeIn(*first);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->alert()->alertSeverity(), AlertBox::AlertSeverity::warning);
    EXPECT_EQ(notice->alert()->title(), QStringLiteral("Settings could not be read"));
    EXPECT_EQ(notice->alert()->message(),
              QStringLiteral("The settings file could not be read in full, so defaults are in use for what "
                             "it held. A copy of the file is kept at %1.")
                  .arg(QDir::toNativeSeparators(copy)));
    // Above the screen, across the window.
    EXPECT_EQ(notice->mapTo(first, QPoint()).y(), first->centralWidget()->mapTo(first, QPoint()).y());
    EXPECT_GT(notice->width(), first->width() / 2);

    // Told once: a second window says nothing.
    MainWindow* second = app.newWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second));
    EXPECT_EQ(noticeIn(*second), nullptr);

    QTest::mouseClick(notice->dismissButton(), Qt::LeftButton);
    EXPECT_EVENTUALLY(noticeIn(*first) == nullptr);
    first->close();
    second->close();
}

// A zero-length file (a crash during a write): the first window says once
// that it was empty and that defaults are in use; nothing writes it at start.
TEST(UnreadableSettings, AnEmptyFileIsNamedOnceInTheFirstWindow) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quorvane.conf"));
    ASSERT_TRUE(test::writeSettingsFile(path, {}));
    auto app = std::make_unique<Application>(
        std::make_unique<DataStore>(),
        std::make_unique<SettingsState>(std::make_unique<QSettings>(path, QSettings::IniFormat)));
    MainWindow* first = app->newWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first));
    DismissibleAlert* notice = noticeIn(*first);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->alert()->title(), QStringLiteral("Settings could not be read"));
    EXPECT_EQ(notice->alert()->message(),
              QStringLiteral("The settings file %1 was empty, so defaults are in use.")
                  .arg(QDir::toNativeSeparators(path)));
    MainWindow* second = app->newWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second));
    EXPECT_EQ(noticeIn(*second), nullptr);
    first->close();
    second->close();
    app.reset();
    EXPECT_EQ(test::settingsFileBytes(path), QByteArray()) << "nothing is written at start";

    // The next start says nothing more.
    app = std::make_unique<Application>(
        std::make_unique<DataStore>(),
        std::make_unique<SettingsState>(std::make_unique<QSettings>(path, QSettings::IniFormat)));
    MainWindow* again = app->newWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(again));
    EXPECT_EQ(noticeIn(*again), nullptr);
    again->close();
}

// Opens a window and lets it settle (the assistant's discovery included):
// the time in which a write at start would have happened.
void startAndSettle(Application& app, MainWindow*& window) {
    window = app.newWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::qWait(1500);
}

TEST(UnreadableSettings, ADamagedFileIsCopiedOrNamedAndNeverWrittenAtStart) {
    QRandomGenerator random(52);
    QByteArray noise(100000, '\0');
    for (char& c : noise)
        c = static_cast<char>(random.bounded(256));
    struct Case {
        const char* name;
        QByteArray bytes; // empty: a folder in the file's place
    };
    const Case cases[] = {
        {"zeros", QByteArray(100000, '\0')},
        {"random bytes", noise},
        {"a folder", QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Quorvane.conf"));
        if (c.bytes.isEmpty()) {
            ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Quorvane.conf")));
        } else {
            ASSERT_TRUE(test::writeSettingsFile(path, c.bytes));
        }
        auto app = std::make_unique<Application>(
            std::make_unique<DataStore>(),
            std::make_unique<SettingsState>(std::make_unique<QSettings>(path, QSettings::IniFormat)));
        EXPECT_TRUE(app->settings().aiConnections().isEmpty());
        MainWindow* window = nullptr;
        startAndSettle(*app, window);
        DismissibleAlert* notice = noticeIn(*window);
        ASSERT_NE(notice, nullptr);
        if (c.bytes.isEmpty()) {
            // Named, not copied.
            EXPECT_FALSE(app->settings().unreadableFileCopy());
            EXPECT_TRUE(notice->alert()->message().contains(QDir::toNativeSeparators(path)))
                << notice->alert()->message().toStdString();
            EXPECT_TRUE(QFileInfo(path).isDir());
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0);
        } else {
            ASSERT_TRUE(app->settings().unreadableFileCopy());
            EXPECT_EQ(test::settingsFileBytes(*app->settings().unreadableFileCopy()), c.bytes);
            EXPECT_TRUE(notice->alert()->message().contains(
                QDir::toNativeSeparators(*app->settings().unreadableFileCopy())));
            EXPECT_EQ(test::settingsFileBytes(path), c.bytes) << "nothing wrote the file at start";
        }
        window->close();
    }
}

TEST(UnreadableSettings, ADamagedConnectionCostsOnlyItselfAndNoKey) {
    const QString names[] = {QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third"),
                             QStringLiteral("Fourth")};
    AIConnectionList connections;
    for (const QString& name : names)
        connections.append(
            AIConnection{QUuid::createUuid(), name, QStringLiteral("http://127.0.0.1:9/v1"), true});
    for (const AIConnection& connection : connections)
        ASSERT_FALSE(KeychainHelper::saveSecret(QStringLiteral("sk-") + connection.name,
                                                connection.keychainAccount()));

    struct Case {
        const char* name;
        QByteArray after; // the 4 KB of NULs go right after these bytes
        int kept;         // 3: "Third" is lost
    };
    const Case cases[] = {
        {"inside one connection's name", "\"Th", 3},
        {"between two connections", "},", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Quorvane.conf"));
        {
            SettingsState good(std::make_unique<QSettings>(path, QSettings::IniFormat));
            good.setAIConnections(connections);
            good.setDiagnosticUnknownsEnabled(false);
        }
        QByteArray bytes = test::settingsFileBytes(path);
        const qsizetype at = bytes.indexOf(c.after, bytes.indexOf("settings.aiConnections"));
        ASSERT_GT(at, 0);
        bytes.insert(at + c.after.size(), QByteArray(4096, '\0'));
        ASSERT_TRUE(test::writeSettingsFile(path, bytes));

        auto app = std::make_unique<Application>(
            std::make_unique<DataStore>(),
            std::make_unique<SettingsState>(std::make_unique<QSettings>(path, QSettings::IniFormat)));
        QStringList read;
        for (const AIConnection& connection : app->settings().aiConnections())
            read << connection.name;
        // The damaged one is left out, not made up of what is left of it.
        QStringList expected{QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Fourth")};
        if (c.kept == 4) expected.insert(2, QStringLiteral("Third"));
        EXPECT_EQ(read, expected);
        EXPECT_FALSE(app->settings().diagnosticUnknownsEnabled()) << "the other values are kept";
        MainWindow* window = nullptr;
        startAndSettle(*app, window);
        ASSERT_NE(noticeIn(*window), nullptr);
        ASSERT_TRUE(app->settings().unreadableFileCopy());
        EXPECT_EQ(test::settingsFileBytes(*app->settings().unreadableFileCopy()), bytes);
        EXPECT_EQ(test::settingsFileBytes(path), bytes) << "nothing wrote the file at start";
        window->close();
        app.reset();
        // Every connection's key is still in the keychain.
        for (const AIConnection& connection : connections)
            EXPECT_EQ(KeychainHelper::loadSecret(connection.keychainAccount()),
                      QStringLiteral("sk-") + connection.name);
    }
    for (const AIConnection& connection : connections)
        ASSERT_FALSE(KeychainHelper::deleteSecret(connection.keychainAccount()));
}

} // namespace
} // namespace quorvane
