// Writes one value to the settings file named by its first argument and says
// what became of it, for the settings file tests that need a process of
// their own (a mount namespace with a full file system, a file size limit):
//   outcome: stored | not saved, <reason>
//   in force: <the value in force afterwards>
//   told: <notices of the failure>
//   file: <the file's bytes afterwards, line feeds as \n>
// With --file-size-limit it may write files of no more than 8 bytes, so that
// its writes fail part way, as they do on a full disk.

#include "model/settings/SettingsFile.h"
#include "support/ProbeOutput.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace quorvane;

namespace {

const char* reasonName(SettingsWriteFailure::Reason reason) {
    switch (reason) {
    case SettingsWriteFailure::Reason::readOnly:
        return "read-only";
    case SettingsWriteFailure::Reason::diskFull:
        return "disk full";
    case SettingsWriteFailure::Reason::notAFile:
        return "not a file";
    case SettingsWriteFailure::Reason::notWritten:
        break;
    }
    return "not written";
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    std::shared_ptr<SettingsFile> file = SettingsFile::of(QSettings(path, QSettings::IniFormat));
    if (argc > 2 && QByteArray(argv[2]) == "--file-size-limit") {
#ifdef Q_OS_UNIX
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of ending the process
        const rlimit limit{8, 8};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
#else
        return 3;
#endif
    }
    int told = 0;
    QObject::connect(&SettingsNotices::instance(), &SettingsNotices::notSaved, [&] { ++told; });
    QByteArray outcome = "outcome: stored";
    file->write(QStringLiteral("probe"), QStringLiteral("probe value"), {QStringLiteral("probe"), {}},
                nullptr, [&](const SettingsWriteOutcome& o) {
                    if (o.failure)
                        outcome = QByteArray("outcome: not saved, ") + reasonName(o.failure->reason);
                });
    file->flush();
    test::sayLine(outcome);
    test::sayLine("in force: " + file->value(QStringLiteral("probe")).toString().toUtf8());
    test::sayLine("told: " + QByteArray::number(told));
    QFile written(path);
    test::sayLine("file: " + (written.open(QIODevice::ReadOnly) ? written.readAll().replace('\n', "\\n")
                                                                : QByteArray()));
    return 0;
}
