// The system ends the application (SIGTERM at logout or shutdown) just after
// the user changed a setting in a settings file of many megabytes: the
// application, run as `main` runs it in a process of its own, quits as File >
// Quit does. The change is in the file, no lock file of the settings writer
// is left beside it, and the Admin API emulator on 127.0.0.1 saw the session
// logged out. Once when the change is "Trust & Connect" itself (the session
// is still being opened), once when it is a new interface language chosen
// while connected (the restart prompt is up).

#include "model/store/DataStore.h"
#include "server/ServerTestSupport.h"
#include "server/TrustedHostStore.h"
#include "state/SettingsState.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

namespace quorvane {
namespace {

using namespace quorvane::test;

#if defined(Q_OS_UNIX) && defined(QUORVANE_APPLICATION_INSTANCE)

// Long enough that the write of the change is still under way when the
// signal comes (a write of the whole file takes a good part of a second).
constexpr int kSettingsMegabytes = 30;

struct Moment {
    const char* name;
    const char* argument;
};

class QuitOnSignal : public ::testing::TestWithParam<Moment> {};

// What the instance printed, once it printed `line` (or ended, or a minute passed).
bool waitForLine(QProcess& child, QByteArray& output, const QByteArray& line) {
    return waitUntil(
        [&] {
            output += child.readAllStandardOutput();
            return output.split('\n').contains(line) || child.state() == QProcess::NotRunning;
        },
        60000);
}

QString settingsPathIn(const QByteArray& output) {
    for (const QByteArray& line : output.split('\n'))
        if (line.startsWith("settings: ")) return QString::fromUtf8(line.mid(10));
    return {};
}

TEST_P(QuitOnSignal, SigtermJustAfterASettingsChangeKeepsItAndLogsTheSessionOut) {
    const Moment moment = GetParam();
    QTemporaryDir dir;
    const auto emulator = startEmulator();
    QProcess child;
    child.setProgram(QStringLiteral(QUORVANE_APPLICATION_INSTANCE));
    child.setArguments({dir.path(), emulator->address(), kUser, kPassword,
                        QString::number(kSettingsMegabytes), QString::fromLatin1(moment.argument)});
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start();
    ASSERT_TRUE(child.waitForStarted());
    QByteArray output;
    ASSERT_TRUE(waitForLine(child, output, "changed")) << output.constData();
    ASSERT_EQ(child.state(), QProcess::Running)
        << output.constData() << child.readAllStandardError().constData();

    ::kill(static_cast<pid_t>(child.processId()), SIGTERM);
    // The emulator answers on this thread: the event loop runs while the application ends.
    ASSERT_TRUE(waitUntil([&] { return child.state() == QProcess::NotRunning; }, 60000));
    output += child.readAllStandardOutput();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << "ended by the signal itself";
    EXPECT_EQ(child.exitCode(), 0) << output.constData() << child.readAllStandardError().constData();

    const QString path = settingsPathIn(output);
    ASSERT_FALSE(path.isEmpty()) << output.constData();
    const ServerCertificate certificate = certificateOf(*emulator);
    EXPECT_TRUE(TrustedHostStore(std::make_unique<QSettings>(path, QSettings::IniFormat))
                    .isTrusted(certificate.host, certificate.port, certificate.sha256))
        << "the trusted server was not kept";
    if (QByteArray(moment.argument) == "language") {
        EXPECT_EQ(SettingsState::readAppleLanguages(QSettings(path, QSettings::IniFormat)),
                  QStringList{QStringLiteral("fr")});
    }
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("*.lock")}, QDir::Files),
              QStringList{});

    // Every session the server opened was logged out.
    for (const QString& token : emulator->issuedTokens())
        EXPECT_EQ(emulator->logoutCount(token), 1) << qPrintable(token);
    EXPECT_TRUE(emulator->liveTokens().isEmpty());
    if (QByteArray(moment.argument) == "language") {
        EXPECT_FALSE(emulator->issuedTokens().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(, QuitOnSignal,
                         ::testing::Values(Moment{"TrustAndConnect", "trust"},
                                           Moment{"LanguageWhileConnected", "language"}),
                         [](const auto& info) { return std::string(info.param.name); });

#endif

} // namespace
} // namespace quorvane
