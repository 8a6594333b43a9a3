// Starting the application and quitting it without any user action writes
// nothing to the settings file: it keeps its inode, its bytes and its time.
// (A write at every start, even of unchanged content, is the moment a second
// running instance's change is lost.)

#include "ai/AIAssistantState.h"
#include "app/shell/Application.h"
#include "app/shell/MainWindow.h"
#include "components/table/TableRowsPerPage.h"
#include "model/settings/SettingsFile.h"
#include "model/store/DataStore.h"
#include "server/ServerConnectionState.h"
#include "server/TrustedHostStore.h"
#include "state/SettingsState.h"
#include "support/SettingsOnDisk.h"

#include <QFile>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace quorvane {
namespace {

struct FileState {
    ino_t inode = 0;
    timespec modified{};
    QByteArray bytes;
};

FileState fileState(const QString& path) {
    test::waitForSettingsWrites();
    FileState state;
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    state.inode = info.st_ino;
    state.modified = info.st_mtim;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) state.bytes = file.readAll();
    return state;
}

TEST(SettingsAtStart, AStartAndQuitWithoutUserActionWriteNothing) {
    // Every part that keeps settings reads this case's file, as in the application.
    TableRowsPerPage::shared().setStore(std::make_unique<QSettings>());
    const QString path = QSettings().fileName();
    {
        // A file as some use leaves it.
        SettingsState settings;
        settings.setAIConnections({AIConnection{QUuid::createUuid(), QStringLiteral("Mine"),
                                                QStringLiteral("http://127.0.0.1:9/v1"), false}});
        settings.setCustomPrompts({{QStringLiteral("overview"), QStringLiteral("Why?")}});
        settings.setAIModelContextOverrides({{QStringLiteral("ollama|m"), 8192}});
        settings.setDiagnosticUnknownsEnabled(false);
        TrustedHostStore pins;
        ServerCertificate certificate;
        certificate.host = QStringLiteral("127.0.0.1");
        certificate.port = 19222;
        certificate.sha256 = QByteArray(32, 'a');
        pins.trust(certificate);
        QSettings plain;
        plain.setValue(TableRowsPerPage::kKey, 100);
        plain.setValue(AIAssistantState::kSelectedModelKey, QStringLiteral("llama3:8b"));
        plain.setValue(AIAssistantState::kSelectedModelProviderKey, QStringLiteral("ollama"));
        plain.sync();
    }
    SettingsFile::flushAll(); // the writes above are made off the GUI thread
    TableRowsPerPage::shared().setStore(std::make_unique<QSettings>());
    const FileState before = fileState(path);
    ASSERT_FALSE(before.bytes.isEmpty());
    {
        auto store = std::make_unique<DataStore>();
        store->setServerConnection(new ServerConnectionState);
        Application app(std::move(store), std::make_unique<SettingsState>());
        MainWindow* window = app.newWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        EXPECT_FALSE(app.settings().diagnosticUnknownsEnabled()) << "the file was read";
        QTest::qWait(1500); // the time in which a write at start would happen
        window->close();
    }
    QTest::qWait(200); // and a write deferred to the event loop
    const FileState after = fileState(path);
    EXPECT_EQ(after.inode, before.inode) << "the file was replaced";
    EXPECT_EQ(after.modified.tv_sec, before.modified.tv_sec);
    EXPECT_EQ(after.modified.tv_nsec, before.modified.tv_nsec);
    EXPECT_EQ(after.bytes, before.bytes);
}

} // namespace
} // namespace quorvane
