// The system ends the application (SIGTERM at logout or shutdown) just after
// the user changed a setting in a settings file of many megabytes: the
// application, run as `main` runs it in a process of its own, quits as File >
// Quit does. The change is in the file, no lock file of the settings writer
// is left beside it, and the Admin API emulator on 127.0.0.1 saw the session
// logged out. Once when the change is "Trust & Connect" itself (the session
// is still being opened), once when it is a new interface language chosen
// while connected (the restart prompt is up). And File > Quit while work
// that never asks whether it is still wanted runs on: the process ends
// without it, the change kept.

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

// The application in its own process, connected to `emulator`, run until it
// made the change of `moment`.
struct Instance {
    Instance(const AdminApiEmulator& emulator, const char* moment) {
        child.setProgram(QStringLiteral(QUORVANE_APPLICATION_INSTANCE));
        child.setArguments({dir.path(), emulator.address(), kUser, kPassword,
                            QString::number(kSettingsMegabytes), QString::fromLatin1(moment)});
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start();
        EXPECT_TRUE(child.waitForStarted());
    }
    ~Instance() {
        if (child.state() == QProcess::NotRunning) return;
        child.kill();
        child.waitForFinished();
    }

    // Whether the instance printed `line` (it is still running then).
    bool waitForLine(const QByteArray& line) {
        const bool running = waitUntil(
            [&] {
                output += child.readAllStandardOutput();
                return output.split('\n').contains(line) || child.state() == QProcess::NotRunning;
            },
            60000);
        return running && child.state() == QProcess::Running;
    }
    void send(int signal) { ::kill(static_cast<pid_t>(child.processId()), signal); }
    // The emulator answers on this thread: the event loop runs while the application ends.
    bool waitForEnd() {
        const bool ended = waitUntil([&] { return child.state() == QProcess::NotRunning; }, 60000);
        output += child.readAllStandardOutput();
        return ended;
    }
    QString settingsPath() const {
        for (const QByteArray& line : output.split('\n'))
            if (line.startsWith("settings: ")) return QString::fromUtf8(line.mid(10));
        return {};
    }
    QByteArray told() { return output + child.readAllStandardError(); }

    QTemporaryDir dir;
    QProcess child;
    QByteArray output;
};

class QuitOnSignal : public ::testing::TestWithParam<Moment> {};

TEST_P(QuitOnSignal, SigtermJustAfterASettingsChangeKeepsItAndLogsTheSessionOut) {
    const Moment moment = GetParam();
    const auto emulator = startEmulator();
    Instance instance(*emulator, moment.argument);
    ASSERT_TRUE(instance.waitForLine("changed")) << instance.told().constData();

    instance.send(SIGTERM);
    ASSERT_TRUE(instance.waitForEnd());
    QProcess& child = instance.child;
    const QByteArray& output = instance.output;
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << "ended by the signal itself";
    EXPECT_EQ(child.exitCode(), 0) << output.constData() << child.readAllStandardError().constData();

    const QString path = instance.settingsPath();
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

// A second signal while the application quits (here waiting for a server that
// stopped answering) ends it at once, by that signal.
TEST(QuitOnTwoSignals, TheSecondEndsTheApplicationAtOnce) {
    const auto emulator = startEmulator();
    Instance instance(*emulator, "language");
    ASSERT_TRUE(instance.waitForLine("changed")) << instance.told().constData();
    emulator->http().setHandler([](const HttpRequest&, LoopbackHttpServer::Respond) {});

    instance.send(SIGTERM);
    ASSERT_TRUE(instance.waitForLine("[Shell] Quitting on signal 15")) << instance.told().constData();
    instance.send(SIGINT);
    ASSERT_TRUE(instance.waitForEnd());
    EXPECT_EQ(instance.child.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(instance.child.exitCode(), SIGINT);
}

// Quit while the work pool runs work for minutes that never asks whether it
// is still wanted (an analysis between its checks): the process ends long
// before the work would, normally, with the settings change in the file.
TEST(QuitWhileWorking, TheProcessEndsWithoutWaitingForTheWorkAndKeepsTheSettings) {
    const auto emulator = startEmulator();
    Instance instance(*emulator, "busy");
    ASSERT_TRUE(instance.waitForLine("changed") || instance.child.state() == QProcess::NotRunning)
        << instance.told().constData();
    ASSERT_TRUE(instance.waitForEnd()) << "the process waited for the work";
    EXPECT_EQ(instance.child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(instance.child.exitCode(), 0) << instance.told().constData();
    const QString path = instance.settingsPath();
    ASSERT_FALSE(path.isEmpty()) << instance.output.constData();
    EXPECT_EQ(SettingsState::readAppleLanguages(QSettings(path, QSettings::IniFormat)),
              QStringList{QStringLiteral("fr")});
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("*.lock")}, QDir::Files),
              QStringList{});
}

INSTANTIATE_TEST_SUITE_P(, QuitOnSignal,
                         ::testing::Values(Moment{"TrustAndConnect", "trust"},
                                           Moment{"LanguageWhileConnected", "language"}),
                         [](const auto& info) { return std::string(info.param.name); });

#endif

} // namespace
} // namespace quorvane
