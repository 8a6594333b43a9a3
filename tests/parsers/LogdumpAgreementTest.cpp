// logdump and the application read hostile files the same way: the tool is
// run as a user runs it, the application's store parses the same file, and
// both must tell the same failure (or none), with the size on disk.

#include "analysis/anomaly/DetectionThresholds.h"
#include "model/store/DataStore.h"
#include "model/store/RegularFile.h"
#include "parsers/LogParsers.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>
#include <string>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#ifdef QUORVANE_LOGDUMP

namespace quorvane {
namespace {

using test::u;
using test::waitUntil;

struct ToolRun {
    int exitCode = -1;
    QByteArray out;
};

ToolRun logdump(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(QUORVANE_LOGDUMP), arguments);
    // A guard against a tool that blocks, not a timing assertion.
    EXPECT_TRUE(process.waitForFinished(120000)) << "logdump did not finish";
    ToolRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    return run;
}

// The failure lines the application's store lists after parsing the file.
QStringList appErrors(const QString& path) {
    DataStore store(builtinLogParsers());
    bool finished = false;
    QObject::connect(&store, &DataStore::parsingFinished, [&] { finished = true; });
    store.parseFiles({path});
    EXPECT_TRUE(waitUntil([&] { return finished; }));
    return store.parseErrors();
}

std::string randomBytes(std::size_t count, std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::string bytes(count, '\0');
    for (char& c : bytes)
        c = static_cast<char>(rng() & 0xFF);
    return bytes;
}

bool writeBytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

constexpr const char* kEventLine = "2024-03-05 14:07:09.123 -0800\tInformation\t30\tsrv\tServer started\n";

TEST(LogdumpAgreement, HostileFilesGiveTheApplicationsVerdict) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::string elf = std::string("\x7F"
                                  "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0",
                                  16) +
                      randomBytes(8192, 1);
    std::string nuls(1 << 20, '\0');
    nuls[4096] = '\n';
    const struct Case {
        const char* name;
        std::string bytes;
        const char* error; // the text both tell; empty: parsed with entries
        // Lines that are no UTF-8 were read as Windows-1252, said in the warning.
        bool windows1252Lines = false;
        bool folder = false;
        bool fifo = false;
    } cases[] = {
        {"event.log", elf,
         "Read as log type Event Log, but no line in it is an entry of that type; nothing was loaded from "
         "it.",
         true},
        {"access.log", randomBytes(4096, 2),
         "Read as log type Access Log, but no line in it is an entry of that type; nothing was loaded from "
         "it.",
         true},
        {"fmdapi.log", "Timestamp\tError\tLevel\tIP Address\tAccount\tMethod\tEndpoint\tUsage\n",
         "Read as log type Data API, but no line in it is an entry of that type; nothing was loaded from "
         "it."},
        {"fmodata.log", nuls, "File holds only NUL bytes and no text"},
        {"notes.txt", "hello\n", "Could not determine log file type"},
        // A mark and bad bytes: the size is the file's, not the decoded text's.
        {"Event-2.log",
         std::string("\xEF\xBB\xBF") + kEventLine +
             "2024-03-05 14:07:10.000 -0800\tInformation\t30\tsrv\tbad \xFF\xFE bytes\n",
         "", true},
        {"stats.log", {}, "Error reading file: Not a regular file", false, true},
#ifdef Q_OS_UNIX
        {"wpe.log", {}, "Error reading file: Not a regular file", false, false, true},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(u(c.name));
        if (c.folder) {
            ASSERT_TRUE(QDir(dir.path()).mkdir(u(c.name)));
        } else if (c.fifo) {
#ifdef Q_OS_UNIX
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
        } else {
            ASSERT_TRUE(writeBytes(path, c.bytes));
        }

        const ToolRun run = logdump({u("--summary"), path});
        const QJsonObject record = QJsonDocument::fromJson(run.out.split('\n').value(0)).object();
        const QStringList app = appErrors(path);
        if (*c.error) {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(record.value(u("error")).toString(), u(c.error));
            EXPECT_EQ(app, QStringList{u(c.name) + u(": ") + u(c.error)});
        } else {
            EXPECT_EQ(run.exitCode, 0);
            EXPECT_TRUE(record.value(u("error")).isNull());
            EXPECT_TRUE(app.isEmpty()) << app.join(u("\n")).toStdString();
            EXPECT_EQ(record.value(u("entryCount")).toInteger(), 2);
        }
        const QString warning = record.value(u("warning")).toString();
        if (c.windows1252Lines)
            EXPECT_TRUE(warning.contains(u("read as Windows-1252 (Western European).")))
                << warning.toStdString();
        else
            EXPECT_TRUE(record.value(u("warning")).isNull());
        // The size shown is the bytes on disk, whether the file was parsed or
        // not (NUL bytes only, no type); nothing for a folder or a pipe.
        const ParseOutcome outcome = parseLogFile(path, builtinLogParsers());
        if (const auto* result = std::get_if<ParseResult>(&outcome)) {
            EXPECT_EQ(result->fileSize, static_cast<std::int64_t>(c.bytes.size()));
            // Lines with bytes that could not be decoded are counted in the warning too.
            if (const std::optional<QString> undecoded = undecodedMessage(*result)) {
                EXPECT_TRUE(warning.endsWith(*undecoded)) << warning.toStdString();
            }
        }
        EXPECT_EQ(record.value(u("fileSize")).toInteger(), static_cast<std::int64_t>(c.bytes.size()));
    }

    // A file over the size limit, not read at all: its bytes on disk (sparse here).
    const QString big = dir.filePath(u("Event-big.log"));
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(kMaxLogFileSize + 1));
    }
    const ToolRun run = logdump({u("--summary"), big});
    EXPECT_EQ(run.exitCode, 1);
    const QJsonObject record = QJsonDocument::fromJson(run.out.split('\n').value(0)).object();
    EXPECT_EQ(record.value(u("fileSize")).toInteger(), kMaxLogFileSize + 1);
    EXPECT_FALSE(record.value(u("error")).toString().isEmpty());
}

// Thresholds outside their range are brought to the nearest bound by logdump
// as by the application: a negative minimum of remote calls runs the rules
// as the lowest value the settings allow, not as a negative number.
TEST(LogdumpAgreement, ThresholdsOutsideTheirRangeAreClampedAsTheApplicationClampsThem) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::string stats = "Timestamp\tNetwork KB/sec In\tNetwork KB/sec Out\tDisk KB/sec Read\tDisk KB/sec "
                        "Written\tCache Hit %\t"
                        "Cache Unsaved %\tPro Clients\tOpen Databases\tODBC/JDBC Clients\tWebDirect "
                        "Clients\tCustom Web Clients\t"
                        "Remote Calls/sec\tRemote Calls In Progress\tElapsed Time/call\tWait Time/call\tI/O "
                        "Time/call\tGo Clients\n";
    for (int minute = 0; minute < 12; ++minute)
        stats +=
            QStringLiteral(
                "2024-03-05 09:%1:00.000 +0000\t2\t10\t20\t9\t99\t5\t8\t12\t0\t0\t0\t8\t3\t1000\t9\t66\t0\n")
                .arg(minute, 2, 10, QLatin1Char('0'))
                .toStdString();
    const QString log = dir.filePath(u("Stats.log"));
    ASSERT_TRUE(writeBytes(log, stats));

    const auto anomalies = [&](const char* thresholds) {
        const QString path = dir.filePath(u("thresholds.json"));
        EXPECT_TRUE(writeBytes(path, thresholds));
        const ToolRun run = logdump({u("--anomalies"), u("--thresholds"), path, log});
        EXPECT_EQ(run.exitCode, 0);
        return run.out;
    };
    const char* stored = R"({"remoteCallsMin": -5})";
    const LoadedThresholds loaded = loadDetectionThresholds(test::jsonValue(stored));
    ASSERT_EQ(loaded.thresholds.remoteCallsMin, 1); // the settings' lowest value
    const QByteArray outOfRange = anomalies(stored);
    EXPECT_EQ(outOfRange, anomalies(R"({"remoteCallsMin": 1})"));
    // At the bound, an average of 3 with a peak of 3 is a warning, not critical.
    EXPECT_TRUE(outOfRange.contains("\"highRemoteCalls\"")) << outOfRange.constData();
    EXPECT_FALSE(outOfRange.contains("\"critical\"")) << outOfRange.constData();
}

} // namespace
} // namespace quorvane

#endif
