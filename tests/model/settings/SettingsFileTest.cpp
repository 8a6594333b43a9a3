// The settings file's writer against places where a file cannot be written,
// made for real: a folder in the file's place, a file where its folder must
// be, an immutable or read-only file, a full file system. Each write that
// cannot be made is reported with its reason, the value stays in force for
// the run, the user is told of each for the setting it concerns, and the
// next write that can be made stores what failed before.

#include "model/settings/SettingsFile.h"

#include "support/SettingsOnDisk.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace quorvane {
namespace {

using Reason = SettingsWriteFailure::Reason;

// Sets or clears the immutable flag, as `chattr +i` / `chattr -i` do; false
// where the file system or the process's rights do not allow it.
bool setImmutable(const QString& path, bool on) {
#ifdef Q_OS_LINUX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
#else
    static_cast<void>(path);
    static_cast<void>(on);
    return false;
#endif
}

bool runsAsRoot() {
#ifdef Q_OS_UNIX
    return ::geteuid() == 0;
#else
    return false;
#endif
}

SettingsWriteOutcome writeAndWait(SettingsFile& file, const QString& key, const QVariant& value) {
    SettingsWriteOutcome outcome;
    bool done = false;
    file.write(key, value, {QStringLiteral("%1 is not kept."), {key}}, nullptr,
               [&](const SettingsWriteOutcome& o) {
                   outcome = o;
                   done = true;
               });
    file.flush();
    EXPECT_TRUE(done);
    return outcome;
}

// One way of making the settings file unwritable, and of mending it again.
struct Unwritable {
    const char* name;
    Reason reason;
    // The path that stands in the way, given the settings file.
    std::function<QString(const QString& file)> blocking;
    // Makes the file unwritable; false (with why) where this machine cannot.
    std::function<bool(const QString& file, std::string& why)> spoil;
    std::function<void(const QString& file)> mend;
};

TEST(SettingsFileTest, AWriteThatCannotBeMadeStaysInForceIsToldForItsSettingAndMadeLater) {
    const auto parent = [](const QString& file) { return QFileInfo(file).absolutePath(); };
    const Unwritable cases[] = {
        {"a folder in the file's place", Reason::notAFile, [](const QString& file) { return file; },
         [](const QString& file, std::string&) {
             QFile::remove(file);
             return QDir().mkpath(file);
         },
         [](const QString& file) { QDir().rmdir(file); }},
        {"a file where its folder must be", Reason::notAFile, parent,
         [](const QString& file, std::string&) {
             const QString folder = QFileInfo(file).absolutePath();
             QDir(folder).removeRecursively();
             QFile blocker(folder);
             return blocker.open(QIODevice::WriteOnly) && blocker.write("not a folder") > 0;
         },
         [](const QString& file) {
             const QString folder = QFileInfo(file).absolutePath();
             QFile::remove(folder);
             QDir().mkpath(folder);
         }},
        {"an immutable file (chattr +i)", Reason::readOnly, [](const QString& file) { return file; },
         [](const QString& file, std::string& why) {
             if (setImmutable(file, true)) return true;
             why = "the file system or this process cannot make a file immutable";
             return false;
         },
         [](const QString& file) { setImmutable(file, false); }},
        {"a read-only file (chmod 444)", Reason::readOnly, [](const QString& file) { return file; },
         [](const QString& file, std::string& why) {
             if (runsAsRoot()) {
                 why = "root writes a read-only file all the same";
                 return false;
             }
             return QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                    QFileDevice::ReadOther);
         },
         [](const QString& file) {
             QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
         }},
    };
    int n = 0;
    for (const Unwritable& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("case-%1/Quorvane.conf").arg(++n));
        QDir().mkpath(QFileInfo(path).absolutePath());
        {
            QSettings before(path, QSettings::IniFormat);
            before.setValue(QStringLiteral("kept"), 1);
            before.setValue(QStringLiteral("language"), QStringLiteral("en"));
        }
        std::shared_ptr<SettingsFile> file = SettingsFile::of(QSettings(path, QSettings::IniFormat));
        EXPECT_EQ(file->value(QStringLiteral("language")), QStringLiteral("en")); // read at start
        std::string why;
        if (!c.spoil(path, why)) {
            std::cout << "[  SKIPPED ] " << c.name << ": " << why << '\n';
            continue;
        }
        QSignalSpy told(&SettingsNotices::instance(), &SettingsNotices::notSaved);

        SettingsWriteOutcome first = writeAndWait(*file, QStringLiteral("first"), QStringLiteral("one"));
        ASSERT_TRUE(first.failure);
        EXPECT_EQ(first.failure->reason, c.reason);
        EXPECT_EQ(QFileInfo(first.failure->file).absoluteFilePath(), QFileInfo(path).absoluteFilePath());
        EXPECT_EQ(QFileInfo(first.failure->blocking).absoluteFilePath(),
                  QFileInfo(c.blocking(path)).absoluteFilePath());
        // In force for this run, whatever the file says.
        EXPECT_EQ(file->value(QStringLiteral("first")), QStringLiteral("one"));
        const SettingsWriteOutcome second = writeAndWait(*file, QStringLiteral("second"), 2);
        ASSERT_TRUE(second.failure);
        EXPECT_EQ(*second.failure, *first.failure);
        // Each told, for the setting it concerns.
        ASSERT_EQ(told.count(), 2);
        for (int i = 0; i < 2; ++i) {
            const auto notice = told.at(i).at(0).value<SettingsNotSaved>();
            EXPECT_EQ(notice.failure, *first.failure);
            const QString key = i == 0 ? QStringLiteral("first") : QStringLiteral("second");
            EXPECT_EQ(notice.setting, key);
            EXPECT_EQ(notice.what.shown([](const QString& s) { return s; }),
                      key + QStringLiteral(" is not kept."));
        }

        // A value worth nothing unless stored is taken back: the one before
        // is in force again, also for the next write.
        SettingsWriteOutcome takenBack;
        file->writeOrTakeBack(QStringLiteral("language"), QStringLiteral("de"),
                              {QStringLiteral("not kept"), {}}, nullptr,
                              [&](const SettingsWriteOutcome& o) { takenBack = o; });
        EXPECT_EQ(file->value(QStringLiteral("language")), QStringLiteral("de")) << "in force while written";
        file->flush();
        ASSERT_TRUE(takenBack.failure);
        EXPECT_EQ(takenBack.value, QStringLiteral("en"));
        EXPECT_EQ(file->value(QStringLiteral("language")), QStringLiteral("en"));

        // Mended: the next write stores what failed before as well, except
        // what was taken back.
        c.mend(path);
        const SettingsWriteOutcome third = writeAndWait(*file, QStringLiteral("third"), 3);
        EXPECT_FALSE(third.failure);
        const QByteArray bytes = test::settingsFileBytes(path);
        EXPECT_TRUE(bytes.contains("first=one")) << bytes.constData();
        EXPECT_TRUE(bytes.contains("second=2")) << bytes.constData();
        EXPECT_TRUE(bytes.contains("third=3")) << bytes.constData();
        EXPECT_TRUE(bytes.contains("language=en")) << bytes.constData();

        // Spoilt again, told again.
        ASSERT_TRUE(c.spoil(path, why)) << why;
        EXPECT_TRUE(writeAndWait(*file, QStringLiteral("fourth"), 4).failure);
        EXPECT_EQ(told.count(), 4);
        c.mend(path);
    }
}

// Every failed write is told, for the setting it concerns, with the state it
// leaves in force: a setting written again is told again with its new state
// (one notice for a batch, its last), however many were told of others
// before; a setting named apart from its key (one entry of a list, a choice
// under two keys) is told apart from the others under that key.
TEST(SettingsFileTest, EveryFailedWriteIsToldForItsSettingWithTheStateItLeaves) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quorvane.conf"));
    ASSERT_TRUE(QDir().mkpath(path)); // a folder in the file's place stops root too
    std::shared_ptr<SettingsFile> file = SettingsFile::of(QSettings(path, QSettings::IniFormat));
    QSignalSpy told(&SettingsNotices::instance(), &SettingsNotices::notSaved);
    const auto write = [&](const char* key, const QVariant& value, const QString& text,
                           const QString& about = {}) {
        file->write(QString::fromLatin1(key), value, {text, {}, about});
    };
    const auto toldNow = [&] {
        QStringList out;
        for (const QList<QVariant>& signal : told) {
            const auto notice = signal.at(0).value<SettingsNotSaved>();
            out << notice.setting + u'=' + notice.what.text;
        }
        told.clear();
        return out;
    };

    struct Step {
        const char* name;
        std::function<void()> act;
        QStringList expected;
    };
    const Step steps[] = {
        {"a language",
         [&] {
             file->writeOrTakeBack(QStringLiteral("AppleLanguages"), QStringLiteral("fr"),
                                   {QStringLiteral("language"), {}});
         },
         {QStringLiteral("AppleLanguages=language")}},
        {"capture off after it",
         [&] { write("capture", false, QStringLiteral("off")); },
         {QStringLiteral("capture=off")}},
        {"capture on", [&] { write("capture", true, QStringLiteral("on")); }, {QStringLiteral("capture=on")}},
        {"capture off again",
         [&] { write("capture", false, QStringLiteral("off")); },
         {QStringLiteral("capture=off")}},
        {"the same state again",
         [&] { write("capture", false, QStringLiteral("off")); },
         {QStringLiteral("capture=off")}},
        {"on, off and on in one batch",
         [&] {
             write("capture", true, QStringLiteral("on"));
             write("capture", false, QStringLiteral("off"));
             write("capture", true, QStringLiteral("on"));
         },
         {QStringLiteral("capture=on")}},
        {"a choice under two keys",
         [&] {
             write("model", QStringLiteral("m"), QStringLiteral("model m"), QStringLiteral("model"));
             write("provider", QStringLiteral("p"), QStringLiteral("model m"), QStringLiteral("model"));
         },
         {QStringLiteral("model=model m")}},
        {"two entries of one list",
         [&] {
             write("list", 1, QStringLiteral("a in use"), QStringLiteral("list/a"));
             write("list", 2, QStringLiteral("b in use"), QStringLiteral("list/b"));
             write("list", 3, QStringLiteral("a removed"), QStringLiteral("list/a"));
         },
         {QStringLiteral("list/b=b in use"), QStringLiteral("list/a=a removed")}},
        {"rows and a folder",
         [&] {
             write("tableRowsPerPage", 100, QStringLiteral("100 rows"));
             write("printFolder", QStringLiteral("/tmp"), QStringLiteral("folder"));
         },
         {QStringLiteral("tableRowsPerPage=100 rows"), QStringLiteral("printFolder=folder")}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        file->flush();
        EXPECT_EQ(toldNow(), step.expected);
    }
    // Mended: the next write stores them, and whoever told of them hears so.
    QSignalSpy saved(&SettingsNotices::instance(), &SettingsNotices::savedNow);
    ASSERT_TRUE(QDir().rmdir(path));
    write("capture", false, QStringLiteral("off"));
    file->flush();
    EXPECT_TRUE(toldNow().isEmpty());
    EXPECT_EQ(saved.count(), 1);
}

#if defined(Q_OS_LINUX) && defined(QUORVANE_SETTINGS_WRITE_PROBE)

// Runs the probe (SettingsWriteProbe.cpp) on a settings file in a 64 KB tmpfs
// that is full, in a mount namespace of its own (as root, or as a user
// mapped to root); empty when this machine allows neither.
std::optional<QByteArray> probeOnAFullFileSystem(std::string& why) {
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty()) {
        why = "no unshare(1)";
        return std::nullopt;
    }
    QTemporaryDir mount;
    const QString script = QStringLiteral("mount -t tmpfs -o size=64k tmpfs '%1' || exit 77; "
                                          "printf '[General]\\nkept=1\\n' > '%1/Quorvane.conf'; "
                                          "dd if=/dev/zero of='%1/fill' bs=1k count=100 2>/dev/null; "
                                          "exec '%2' '%1/Quorvane.conf'")
                               .arg(mount.path(), QStringLiteral(QUORVANE_SETTINGS_WRITE_PROBE));
    for (const QStringList& flags : {QStringList{QStringLiteral("-m")}, QStringList{QStringLiteral("-rm")}}) {
        QProcess process;
        process.start(unshare, flags + QStringList{QStringLiteral("sh"), QStringLiteral("-c"), script});
        if (!process.waitForFinished(60000)) continue;
        if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
            return process.readAllStandardOutput();
        why = process.readAllStandardError().trimmed().toStdString();
    }
    if (why.empty()) why = "unshare could not mount a tmpfs";
    return std::nullopt;
}

// A full disk, as a 64 KB tmpfs that was filled: the write fails, the reason
// is a full disk, the value stays in force and the file keeps its old content.
TEST(SettingsFileTest, AFullFileSystemIsNamedAsSuch) {
    std::string why;
    const std::optional<QByteArray> printed = probeOnAFullFileSystem(why);
    if (!printed) GTEST_SKIP() << "cannot mount a tmpfs here: " << why;
    EXPECT_TRUE(printed->contains("outcome: not saved, disk full\n")) << printed->constData();
    EXPECT_TRUE(printed->contains("in force: probe value\n")) << printed->constData();
    EXPECT_TRUE(printed->contains("told: 1\n")) << printed->constData();
    EXPECT_TRUE(printed->contains("file: [General]\\nkept=1\\n\n")) << printed->constData();
}

// The stand-in that runs everywhere: the probe limits the size of the files
// it may write (RLIMIT_FSIZE), so the write fails part way as it does on a
// full disk, for root too and without any rights.
TEST(SettingsFileTest, AWriteTheSystemStopsPartWayIsNotShownAsStored) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quorvane.conf"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\nkept=1\n");
    }
    QProcess probe;
    probe.start(QStringLiteral(QUORVANE_SETTINGS_WRITE_PROBE), {path, QStringLiteral("--file-size-limit")});
    ASSERT_TRUE(probe.waitForFinished(60000));
    const QByteArray printed = probe.readAllStandardOutput();
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().constData();
    EXPECT_TRUE(printed.contains("outcome: not saved, not written\n")) << printed.constData();
    EXPECT_TRUE(printed.contains("in force: probe value\n")) << printed.constData();
    EXPECT_TRUE(printed.contains("told: 1\n")) << printed.constData();
    EXPECT_EQ(test::settingsFileBytes(path), "[General]\nkept=1\n");
}

#endif

} // namespace
} // namespace quorvane
