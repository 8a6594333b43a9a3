// Reading one log file from disk into a parse result: cleaning, type
// settlement, the German decision, dispatch and the failures of a whole file.

#include "model/store/LogFile.h"

#include "model/ModelTestHelpers.h"
#include "model/store/DataStore.h"
#include "model/store/RegularFile.h"
#include "parsers/LogParsers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Checks how one log file on disk becomes a parse result or a typed error, and which lines make
// its text count as German. The fixture writes bytes into a temporary folder and sends the path
// through parseLogFile, mostly with a table of fake parsers whose rows carry marks such as "en"
// and "de" to tell which parser ran. Some tests alter that table before parsing: they empty a
// parser slot, shrink the read slices or hook in a change to the file once opened. The last group
// skips the disk and calls the German tests directly.
constexpr const char* kEventLine = "2024-03-05 14:07:09.123 -0800\tInformation\t30\tsrv\tServer started";
constexpr const char* kStatsHeader = "Timestamp\tNetwork KB/sec In\tNetwork KB/sec Out\tDisk KB/sec Read";
constexpr const char* kTopCallHeader = "Timestamp\tStart Time\tEnd Time\tTotal Elapsed\tOperation\tTarget";

// GoogleTest builds a new fixture for each test, so a test may empty a parser slot or set a hook
// in parsers_ without touching the others.
class LogFileTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test writes to a folder that
    // was not created.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // Returns the path even when the write failed; the failure is recorded and the test runs on.
    // Several tables reuse a name such as event.log from case to case, so a write has to replace
    // what the path held before.
    QString write(const QString& name, std::string_view bytes) {
        const QString path = dir_.filePath(name);
        EXPECT_TRUE(writeFile(path, bytes));
        return path;
    }

    ParseOutcome parse(const QString& name, std::string_view bytes) {
        return parseLogFile(write(name, bytes), parsers_);
    }

    // The reference points into the outcome, or to a shared empty result after a recorded failure.
    // Callers pass temporaries, so they must copy the result or use it within the same expression;
    // a reference kept longer would dangle. The failure is non-fatal because GoogleTest's fatal
    // macros need a function that returns void.
    static const ParseResult& result(const ParseOutcome& outcome) {
        static const ParseResult none;
        if (const auto* r = std::get_if<ParseResult>(&outcome)) return *r;
        ADD_FAILURE() << "expected a result, got: " << std::get<ParseError>(outcome).message().toStdString();
        return none;
    }

    // Gives no value for a parsed file, and that compares unequal to every kind. An ASSERT_EQ on
    // the kind therefore also stops the test when parsing succeeded, so the std::get<ParseError>
    // after it cannot throw.
    static std::optional<ParseError::Kind> errorKind(const ParseOutcome& outcome) {
        if (const auto* e = std::get_if<ParseError>(&outcome)) return e->kind;
        return std::nullopt;
    }

    QTemporaryDir dir_;
    LogParserTable parsers_ = fakeParserTable();
};

} // namespace

TEST_F(LogFileTest, ParsesAFileAndKeepsItsTexts) {
    const std::string text = std::string(kEventLine) + "\n" + kEventLine + "\n\n";
    ParseResult r = result(parse(QStringLiteral("Event.LOG"), text));
    EXPECT_EQ(r.filename, QStringLiteral("Event.LOG")); // case unchanged
    EXPECT_EQ(r.type, LogType::event);
    EXPECT_EQ(r.entryCount, 2);
    ASSERT_TRUE(r.entries);
    EXPECT_EQ(r.entries->size(), 2u);
    EXPECT_EQ(r.fileSize, static_cast<std::int64_t>(text.size()));
    EXPECT_TRUE(r.diagnosticEntries.empty());

    // The entries' texts point into storage the list owns, including texts the
    // parser assembled; they survive the result being moved on.
    ParseResult moved = std::move(r);
    const auto rows = moved.entries->of<LogType::event>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].timestampRaw, std::string_view("2024-03-05 14:07:09.123 -0800"));
    // 14:07:09 at -0800 is 22:07:09 UTC, so the offset written in the line has to be applied, not
    // ignored.
    EXPECT_EQ(rows[0].timestamp, utcMs(2024, 3, 5, 22, 7, 9));
    // The angle brackets come from the fake parser, so this text stands nowhere in the file and
    // the list has to store it itself.
    EXPECT_EQ(rows[1].description, std::string_view("<Information\t30\tsrv\tServer started>"));
    EXPECT_EQ(rows[0].severityRaw, std::string_view("en"));
    // The two lines are identical, so an id cannot be derived from the text alone.
    EXPECT_NE(rows[0].id, rows[1].id);
}

TEST_F(LogFileTest, CarriesTheParsersDiagnosticsInOrder) {
    const std::string text =
        std::string(kEventLine) + "\n2024-99-99 bad\tx\n" + kEventLine + "\n1 also bad\n";
    const ParseResult r = result(parse(QStringLiteral("event.log"), text));
    EXPECT_EQ(r.entryCount, 2);
    ASSERT_EQ(r.diagnosticEntries.size(), 2u);
    EXPECT_EQ(r.diagnosticEntries[0].sampleRawLine, QStringLiteral("2024-99-99 bad\tx"));
    // The sample is the whole raw line without its line feed, while the reason quotes just the
    // first tab field, "2024-99-99 bad".
    EXPECT_EQ(r.diagnosticEntries[0].reason, QStringLiteral("Timestamp not parseable: 2024-99-99 bad"));
    EXPECT_EQ(r.diagnosticEntries[0].parser, QString::fromLatin1(kFakeParserName));
    EXPECT_EQ(r.diagnosticEntries[1].sampleRawLine, QStringLiteral("1 also bad"));
}

// A mark left in place would put three bytes before the year, which is why the raw timestamp is
// compared in full.
TEST_F(LogFileTest, ByteOrderMarkIsDroppedAndNotCounted) {
    const std::string text = std::string("\xEF\xBB\xBF") + kEventLine + "\n";
    const ParseResult r = result(parse(QStringLiteral("event.log"), text));
    EXPECT_EQ(r.fileSize, static_cast<std::int64_t>(text.size())); // the bytes on disk, mark included
    ASSERT_EQ(r.entryCount, 1);
    EXPECT_EQ(r.entries->of<LogType::event>()[0].timestampRaw,
              std::string_view("2024-03-05 14:07:09.123 -0800"));
}

TEST_F(LogFileTest, NulsGoBeforeDetectionAndParsing) {
    // A wide-character file read byte by byte: a NUL after every character.
    std::string wide;
    // The header becomes T, NUL, i, NUL and so on. The name export.txt tells nothing, so the type
    // can be stats only if the NULs are gone before the first line is looked at.
    for (char c : std::string(kStatsHeader) + "\n2024-03-05 14:07:09.123 -0800\t1\t2\t3\n") {
        wide.push_back(c);
        wide.push_back('\0');
    }
    const ParseResult r = result(parse(QStringLiteral("export.txt"), wide));
    EXPECT_EQ(r.type, LogType::stats);
    EXPECT_EQ(r.entryCount, 1);
    EXPECT_EQ(r.fileSize, static_cast<std::int64_t>(wide.size()));
}

// The second line's literal is split after \xE9 because a hex escape takes in the hex digits that
// follow it, and the 9 of the seconds would become part of it. That lone byte sits in the
// timestamp, so the line cannot be an entry and must come back as a diagnostic.
TEST_F(LogFileTest, InvalidUtf8IsRepairedNotRejected) {
    // (The first line's "é" in UTF-8 says the file is UTF-8, so the bytes
    // beside it are a damaged character, not Windows-1252.)
    const std::string text = std::string(kEventLine) + "\xC3\xA9\xFF\xFE\n" +
                             "2024-03-05 14:07:\xE9"
                             "9.123 -0800\tx \xC3\xA9\n";
    const ParseResult r = result(parse(QStringLiteral("event.log"), text));
    EXPECT_EQ(r.entryCount, 1);
    // Each bad byte became the three bytes of U+FFFD; the size is still the file's.
    EXPECT_EQ(r.fileSize, static_cast<std::int64_t>(text.size()));
    EXPECT_EQ(r.entries->of<LogType::event>()[0].description,
              std::string_view("<Information\t30\tsrv\tServer started\xC3\xA9\xEF\xBF\xBD\xEF\xBF\xBD>"));
    ASSERT_EQ(r.diagnosticEntries.size(), 1u);
    EXPECT_TRUE(r.diagnosticEntries[0].sampleRawLine.contains(QChar(0xFFFD)));
}

// A known name decides; otherwise the first line does, by its column titles or by the shape of an
// entry. "notes.txt" and "export.txt" tell nothing, so those cases show what the text alone can
// settle.
TEST_F(LogFileTest, TypeByNameThenByFirstLine) {
    const struct {
        const char* name;
        std::string text;
        std::optional<LogType> expected; // none: the type is not recognised
    } cases[] = {
        // The name wins over a first line of another type.
        {"Event.log", std::string(kTopCallHeader) + "\n" + kEventLine + "\n", LogType::event},
        {"export.txt", std::string(kStatsHeader) + "\n", LogType::stats},
        {"notes.txt", std::string(kEventLine) + "\n", LogType::event},
        {"notes.txt", "Timestamp\tError\tMessage\tUsage\n", LogType::fmodata},
        {"notes.txt", "\n" + std::string(kStatsHeader) + "\n", std::nullopt}, // only the first line counts
        {"notes.txt", "hello\n", std::nullopt},
        {"notes.txt", "   ", std::nullopt},
        // A single line feed: one empty line, so only the name can tell.
        {"event.log", "\n", LogType::event},
        {"notes.txt", "\n", std::nullopt},
        {"Loaded.txt", "Loaded 3 schedules\r\n", LogType::loadSchedules},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + ::testing::PrintToString(c.text));
        const ParseOutcome outcome = parse(QString::fromUtf8(c.name), c.text);
        if (c.expected) {
            EXPECT_EQ(result(outcome).type, *c.expected);
        } else {
            ASSERT_EQ(errorKind(outcome), ParseError::Kind::unknownLogType);
            EXPECT_EQ(std::get<ParseError>(outcome).message(),
                      QStringLiteral("Could not determine log file type"));
        }
    }
}

// A byte order mark alone counts as nothing, so emptiness is judged after the mark is dropped. The
// last two names would otherwise bring other errors: unsupported for fmshelper.log, unknown for
// notes.txt.
TEST_F(LogFileTest, EmptyFiles) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"event.log", ""},
        {"event.log", "\xEF\xBB\xBF"},
        // Emptiness is tested before the name.
        {"fmshelper.log", ""},
        {"notes.txt", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ParseOutcome outcome = parse(QString::fromUtf8(c.name), c.bytes);
        ASSERT_EQ(errorKind(outcome), ParseError::Kind::emptyFile);
        EXPECT_EQ(std::get<ParseError>(outcome).message(), QStringLiteral("File is empty"));
    }
    // White space is content.
    EXPECT_EQ(result(parse(QStringLiteral("event.log"), " \n")).entryCount, 0);
}

// A file of NUL bytes (a disk image, a file preallocated and never written)
// is not an empty log: the user is told what it holds.
TEST_F(LogFileTest, FilesOfOnlyNulBytes) {
    // A line feed stands at each multiple of 4096, 255 in all. Dropping the NULs therefore leaves
    // 255 bytes and not an empty text, and the answer must still be onlyNulBytes.
    std::string nulsAndBreaks(1 << 20, '\0');
    for (std::size_t i = 4096; i < nulsAndBreaks.size(); i += 4096)
        nulsAndBreaks[i] = '\n';
    // The lengths are given by hand because a std::string built from a bare literal ends at its
    // first NUL. The mark case has three bytes of mark and two NULs, hence 5.
    const struct {
        const char* what;
        const char* name;
        std::string bytes;
    } cases[] = {
        {"a few NULs", "event.log", std::string(3, '\0')},
        {"a mark and NULs", "event.log", std::string("\xEF\xBB\xBF\0\0", 5)},
        {"a megabyte of NULs and line breaks", "event.log", nulsAndBreaks},
        {"no known name", "notes.txt", std::string(64, '\0')},
        {"NULs between blanks", "fmshelper.log", std::string(" \0\t\0\r\n", 6)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ParseOutcome outcome = parse(QString::fromUtf8(c.name), c.bytes);
        // Blanks and line ends beside the NULs do not count as text here, although blanks without
        // NULs are read as content. The fmshelper.log case shows that this answer too comes before
        // the name is judged.
        ASSERT_EQ(errorKind(outcome), ParseError::Kind::onlyNulBytes);
        EXPECT_EQ(std::get<ParseError>(outcome).message(),
                  QStringLiteral("File holds only NUL bytes and no text"));
    }
    // One visible character among the NULs is text.
    EXPECT_EQ(result(parse(QStringLiteral("event.log"), std::string("\0x\0", 3))).entryCount, 0);
}

// What the user is told about a parsed file beside its entries.
TEST_F(LogFileTest, MessagesForAParsedFile) {
    // The name settles the type, so this file parses with no entries instead of failing as
    // unknown.
    ParseResult r = result(parse(QStringLiteral("event.log"), "no entry here\n"));
    EXPECT_EQ(noEntriesMessage(r),
              QStringLiteral("Read as log type Event Log, but no line in it is an entry of "
                             "that type; nothing was loaded from it."));
    EXPECT_EQ(changedWhileReadMessage(r), std::nullopt);
    r.changedWhileRead = true;
    EXPECT_EQ(changedWhileReadMessage(r),
              QStringLiteral("The file changed while it was read; only what it held when reading began was "
                             "loaded. Load it again for the rest."));
    // The line has no line feed at its end and still counts as an entry, so there is nothing to
    // tell.
    EXPECT_EQ(noEntriesMessage(result(parse(QStringLiteral("event.log"), kEventLine))), std::nullopt);
}

// A writer appending to the file while it is read is never followed: the
// parse takes what the file held when it was opened and says it changed.
TEST_F(LogFileTest, AFileGrowingWhileReadIsReadToItsStartingSize) {
    // kEventLine has 63 characters, so a line takes 64 bytes and 40 KiB is reached at exactly 640
    // lines. The division below gives the same 640.
    std::string start;
    while (start.size() < 40 * 1024)
        start += std::string(kEventLine) + "\n";
    const std::size_t startLines = start.size() / (std::strlen(kEventLine) + 1);
    // The 40960 bytes fit into one slice of 16 MiB but need ten of 4096, so the starting size has
    // to bound the whole read and not just one slice.
    for (const std::int64_t slice : {std::int64_t{16} * 1024 * 1024, std::int64_t{4096}}) {
        SCOPED_TRACE(slice);
        const QString path = write(QStringLiteral("event.log"), start);
        int grown = 0;
        parsers_.readSliceBytes = slice; // one read, and many slices at once
        // Runs once the file is open. The writer closes as the lambda ends, so the 64000 added
        // bytes have been handed to the file by then. It refers to locals of this loop, so it must
        // be replaced or cleared before the next parse.
        parsers_.afterOpen = [&](const QString& opened) {
            EXPECT_EQ(opened, path);
            QFile writer(path);
            ASSERT_TRUE(writer.open(QIODevice::Append));
            for (int i = 0; i < 1000; ++i)
                writer.write((std::string(kEventLine) + "\n").c_str());
            ++grown;
        };
        const ParseResult r = result(parseLogFile(path, parsers_));
        EXPECT_EQ(grown, 1);
        EXPECT_EQ(r.fileSize, static_cast<std::int64_t>(start.size()));
        EXPECT_EQ(static_cast<std::size_t>(r.entryCount), startLines);
        EXPECT_TRUE(r.changedWhileRead);
        // Confirms that the file on disk really grew; without that, the size and the count above
        // would prove nothing.
        EXPECT_GT(QFileInfo(path).size(), static_cast<qint64>(start.size()));
    }
    // Cut short while read: what was there is kept, and the change is told.
    const QString path = write(QStringLiteral("event.log"), start);
    parsers_.readSliceBytes = 16 * 1024 * 1024;
    // 1000 bytes hold 15 whole lines of 64 and 40 bytes of the next. The size reported is then
    // what was left to read, not the size at opening.
    parsers_.afterOpen = [&](const QString&) { ASSERT_TRUE(QFile(path).resize(qint64{1000})); };
    const ParseResult cut = result(parseLogFile(path, parsers_));
    EXPECT_TRUE(cut.changedWhileRead);
    EXPECT_EQ(cut.fileSize, 1000);
    // Left alone, a file reads unchanged.
    parsers_.afterOpen = nullptr;
    // The hook had to be cleared first, or it would cut this file to 1000 bytes as well.
    EXPECT_FALSE(result(parseLogFile(write(QStringLiteral("event.log"), start), parsers_)).changedWhileRead);
}

// The store loads what was read and lists the file with the change, as it
// lists a file that failed, so the user knows more may be there.
TEST_F(LogFileTest, TheStoreTellsOfAFileThatChangedWhileRead) {
    const QString path = write(QStringLiteral("event.log"), std::string(kEventLine) + "\n");
    // Takes the path from its argument and captures nothing, so it does not matter on which thread
    // the store calls it.
    parsers_.afterOpen = [](const QString& opened) {
        QFile writer(opened);
        ASSERT_TRUE(writer.open(QIODevice::Append));
        writer.write((std::string(kEventLine) + "\n").c_str());
    };
    // Built after the hook is set, so the hook is in the table whether the store keeps a copy or a
    // reference.
    DataStore store(parsers_);
    bool finished = false;
    QObject::connect(&store, &DataStore::parsingFinished, [&] { finished = true; });
    store.parseFiles({path});
    ASSERT_TRUE(waitUntil([&] { return finished; }));
    // The file now holds two lines, but the appended one is left out.
    EXPECT_EQ(store.totalEntryCount(), 1);
    EXPECT_EQ(
        store.parseErrors(),
        QStringList{QStringLiteral("event.log: The file changed while it was read; only what it held when "
                                   "reading began was loaded. Load it again for the rest.")});
}

// A file of the size that staging refuses is not read at all, whatever it holds.
TEST_F(LogFileTest, AFileOfTheSizeLimitIsRefused) {
    const QString path = dir_.filePath(QStringLiteral("event.log"));
    QFile sparse(path);
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
    ASSERT_TRUE(sparse.resize(kMaxLogFileSize)); // sparse: costs no disk
    sparse.close();
    const ParseOutcome outcome = parseLogFile(path, parsers_);
    // The limit itself is already refused, so a file must be smaller than it to be read. The name
    // is a known one and the added bytes normally read as NULs, so tooLarge instead of
    // onlyNulBytes shows that the size decided first.
    ASSERT_EQ(errorKind(outcome), ParseError::Kind::tooLarge);
    EXPECT_EQ(std::get<ParseError>(outcome).message(), QStringLiteral("File is 200 MB or larger"));
}

// Case is ignored and ".log" may stand anywhere after the beginning, so a rolled file such as
// fmshelper.log.1 is skipped too.
TEST_F(LogFileTest, HelperLogsAreSkipped) {
    const struct {
        const char* name;
        bool unsupported;
    } cases[] = {
        {"fmshelper.log", true},   {"FMSHelper.log", true},     {"fmshelper.log.1", true},
        {"fmshelper-2.log", true}, {"my_fmshelper.log", false}, // the name must begin with it
        {"fmshelper.txt", false},                               // and contain ".log"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ParseOutcome outcome = parse(QString::fromUtf8(c.name), "some content\n");
        if (c.unsupported) {
            ASSERT_EQ(errorKind(outcome), ParseError::Kind::unsupportedLogType);
            EXPECT_EQ(std::get<ParseError>(outcome).message(),
                      QStringLiteral("Quorvane doesn't analyze this log type \u2014 skipped"));
        } else {
            // Not taken for a helper log, so the usual detection runs, and neither the name nor
            // "some content" tells a type.
            EXPECT_EQ(errorKind(outcome), ParseError::Kind::unknownLogType);
        }
    }
}

TEST_F(LogFileTest, ReadFailures) {
    const ParseOutcome missing = parseLogFile(dir_.filePath(QStringLiteral("absent.log")), parsers_);
    ASSERT_EQ(errorKind(missing), ParseError::Kind::readError);
    const QString message = std::get<ParseError>(missing).message();
    // Only the fixed beginning is compared, since the rest depends on the system; the length check
    // makes sure that some reason follows.
    EXPECT_TRUE(message.startsWith(QStringLiteral("Error reading file: "))) << message.toStdString();
    EXPECT_GT(message.size(), QStringLiteral("Error reading file: ").size());
}

// Only regular files are read: a folder, or a pipe with or without a writer,
// is refused at once with that reason, never waited on.
TEST_F(LogFileTest, OnlyRegularFilesAreRead) {
    // The folder is named like a real log, so a decision by name alone would accept it.
    const QString folder = dir_.filePath(QStringLiteral("event.log"));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("event.log")));
    std::vector<QString> paths{folder};
#ifdef Q_OS_UNIX
    const QString idle = dir_.filePath(QStringLiteral("access.log"));
    // Opening a pipe for reading normally blocks until a writer opens it, so a plain open of this
    // path would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(idle).constData(), 0600), 0);
    paths.push_back(idle);
    // A pipe a writer is filling: its reader end must be open before its writer's.
    const QString fed = dir_.filePath(QStringLiteral("fed.log"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fed).constData(), 0600), 0);
    // Without blocking, the read end opens at once, but opening the write end fails while no
    // reader exists.
    const int reader = ::open(QFile::encodeName(fed).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const int writer = ::open(QFile::encodeName(fed).constData(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    // The 63 bytes fit into the pipe's buffer, so the write completes in one go. Both ends stay
    // open until after the loop, so the pipe has data and a writer while it is refused.
    ASSERT_EQ(::write(writer, kEventLine, std::strlen(kEventLine)),
              static_cast<ssize_t>(std::strlen(kEventLine)));
    paths.push_back(fed);
#endif
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const ParseOutcome outcome = parseLogFile(path, parsers_);
        ASSERT_EQ(errorKind(outcome), ParseError::Kind::readError);
        EXPECT_EQ(std::get<ParseError>(outcome).message(),
                  QStringLiteral("Error reading file: Not a regular file"));
    }
#ifdef Q_OS_UNIX
    ::close(writer);
    ::close(reader);
#endif
}

TEST_F(LogFileTest, ReadsLargeFilesWhole) {
    // A line takes 65 bytes with its carriage return and line feed, so 300 KiB is passed at 4727
    // lines, or 307255 bytes. A line lost or split where two reads meet would change the count.
    std::string text;
    while (text.size() < 300 * 1024)
        text += std::string(kEventLine) + "\r\n";
    const ParseResult r = result(parse(QStringLiteral("event.log"), text));
    EXPECT_EQ(r.fileSize, static_cast<std::int64_t>(text.size()));
    EXPECT_EQ(static_cast<std::size_t>(r.entryCount), text.size() / (std::strlen(kEventLine) + 2));
}

// A parse asked to stop (the load cancelled, the application ending) stops
// at the next slice read or piece parsed, wherever it is asked, and never
// hands back the whole file's entries.
TEST_F(LogFileTest, ACancelledParseStopsAtItsNextSliceOrPiece) {
    // At 64 bytes a line, 2 MiB is exactly 32768 lines, read in 32 slices of 64 KiB.
    std::string text;
    while (text.size() < 2 * 1024 * 1024)
        text += std::string(kEventLine) + "\n";
    const QString path = write(QStringLiteral("Event.log"), text);
    // The built-in parsers run here, with small slices and pieces that give the parse many points
    // at which to ask whether to stop.
    LogParserTable parsers = builtinLogParsers();
    parsers.minPieceBytes = 16 * 1024;
    parsers.readSliceBytes = 64 * 1024;
    // Runs before a cancel hook is set, to learn the full count that a stopped parse must stay
    // below.
    const std::int64_t whole = result(parseLogFile(path, parsers)).entryCount;
    ASSERT_GT(whole, 0);
    // If the read asks once per slice, it ends near 32, so 31, 32 and 33 try the change from
    // reading to parsing. The smaller values stop during the read, the larger ones later.
    for (int after : {0, 1, 10, 31, 32, 33, 40, 60}) {
        SCOPED_TRACE(after);
        std::atomic<int> asked{0};
        // Answers no to the first "after" questions and yes from then on; with 10, the eleventh is
        // the first yes. The counter is atomic, so the question may come from several threads at
        // once.
        parsers.cancelled = [&] { return asked.fetch_add(1) >= after; };
        const ParseOutcome outcome = parseLogFile(path, parsers);
        // A stopped parse may give an error or a partial result, and both are accepted; only the
        // full count is not.
        if (const auto* r = std::get_if<ParseResult>(&outcome)) {
            EXPECT_LT(r->entryCount, whole);
        }
        // More questions than "after" means that at least one was answered yes. Otherwise the file
        // was finished before the stop and the case would show nothing.
        EXPECT_GT(asked.load(), after);
    }
}

// Each text has one entry line, and a title line gives no entry, so the count is 1 throughout.
// Event and access files differ by the severity word, stats and top call files by the header,
// script events by the word that opens the message.
TEST_F(LogFileTest, GermanFilesGoToTheGermanParser) {
    const struct {
        const char* what;
        const char* name;
        std::string text;
        bool german;
    } cases[] = {
        {"German event severity", "event.log", "2024-03-05 14:07:09.123 +0100\tInformationen\t30\tsrv\tx\n",
         true},
        {"English event severity", "event.log", std::string(kEventLine) + "\n", false},
        {"German access severity", "access.log", "2024-03-05 14:07:09.123 +0100\tWarnung\t94\tsrv\tx\n",
         true},
        {"German stats header", "stats.log", "Zeitstempel\tNetzwerk\n2024-03-05 14:07:09.123 +0100\t1\n",
         true},
        {"English stats header", "stats.log",
         std::string(kStatsHeader) + "\n2024-03-05 14:07:09.123 +0100\t1\n", false},
        {"German top call header", "topcallstats.log",
         "Zeitstempel\tStartzeit\n2024-03-05 14:07:09.123 +0100\t1\n", true},
        {"German script event", "scriptevent.log",
         "Timestamp\tError\tMessage\n2024-03-05 14:07:09.123 +0100\t0\tZeitplan \"Nacht\" beendet\n", true},
        {"English script event", "scriptevent.log",
         "2024-03-05 14:07:09.123 +0100\t0\tSchedule \"Night\" completed\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ParseResult r = result(parse(QString::fromUtf8(c.name), c.text));
        ASSERT_EQ(r.entryCount, 1);
        const std::string_view mark = c.german ? "de" : "en";
        // The fake parsers leave their mark in a field that depends on the type. Stats rows are
        // marked by a number: 49 from the German parser, 1 from the English one.
        switch (r.type) {
        case LogType::event:
            EXPECT_EQ(r.entries->of<LogType::event>()[0].severityRaw, mark);
            break;
        case LogType::access:
            EXPECT_EQ(r.entries->of<LogType::access>()[0].severityRaw, mark);
            break;
        case LogType::stats:
            EXPECT_EQ(r.entries->of<LogType::stats>()[0].goClients, c.german ? 49 : 1);
            break;
        case LogType::topCallStats:
            EXPECT_EQ(r.entries->of<LogType::topCallStats>()[0].operation, mark);
            break;
        case LogType::scriptEvent:
            EXPECT_EQ(r.entries->of<LogType::scriptEvent>()[0].message, mark);
            break;
        default:
            ADD_FAILURE() << "unexpected type";
        }
    }
}

TEST_F(LogFileTest, TypeWithoutGermanParserFallsBackToEnglish) {
    // "Fehler" makes the file German, so dispatch turns to the German table, finds an empty slot
    // and uses the English parser, as the "en" mark shows.
    parsers_.german[index(LogType::event)] = nullptr;
    const ParseResult r =
        result(parse(QStringLiteral("event.log"), "2024-03-05 14:07:09.123 +0100\tFehler\t1\n"));
    ASSERT_EQ(r.entryCount, 1);
    EXPECT_EQ(r.entries->of<LogType::event>()[0].severityRaw, std::string_view("en"));
}

TEST_F(LogFileTest, TypeWithoutParserYieldsAnEmptyResult) {
    // The line is English, so this was the parser it needed. The type is still settled, and the
    // answer is a result with an empty list of that type, neither an error nor a null list.
    parsers_.english[index(LogType::event)] = nullptr;
    const ParseResult r = result(parse(QStringLiteral("event.log"), std::string(kEventLine) + "\n"));
    EXPECT_EQ(r.type, LogType::event);
    EXPECT_EQ(r.entryCount, 0);
    ASSERT_TRUE(r.entries);
    EXPECT_EQ(r.entries->type(), LogType::event);
}

TEST_F(LogFileTest, ScheduleListsReportNoDiagnostics) {
    const ParseResult r =
        result(parse(QStringLiteral("LoadSchedules.log"), "Loaded 2 schedules\nnext line\n"));
    EXPECT_EQ(r.type, LogType::loadSchedules);
    // Neither line has a timestamp and the second does not mention schedules, yet both become
    // entries.
    EXPECT_EQ(r.entryCount, 2);
    EXPECT_TRUE(r.diagnosticEntries.empty());
}

TEST_F(LogFileTest, KnownTypeFromTextSkipsDetection) {
    // The text has no German header and "sample" is no log name, so the type and the German choice
    // can come only from the first two arguments.
    const ParseResult r = parseLogTextAs(LogType::stats, true, QStringLiteral("sample"),
                                         "2024-03-05 14:07:09.123 +0100\t1\n", parsers_);
    EXPECT_EQ(r.type, LogType::stats);
    EXPECT_EQ(r.filename, QStringLiteral("sample"));
    ASSERT_EQ(r.entryCount, 1);
    EXPECT_EQ(r.entries->of<LogType::stats>()[0].goClients, 49);
}

// --- the German tests on their own ---

TEST(GermanDecisionTest, SeverityInTheSecondFieldOfTheFirstQualifyingLine) {
    // A line qualifies when it is not blank and has a second field. The field is trimmed but its
    // case is kept, so "  Fehler " matches and "fehler" does not. Ten line feeds put the text on
    // line eleven, out of reach; nine put it on line ten, which still counts.
    const struct {
        const char* what;
        std::string text;
        bool german;
    } cases[] = {
        {"Informationen", "ts\tInformationen\tx", true},
        {"Warnung", "ts\tWarnung", true},
        {"Fehler with blanks", "ts\t  Fehler \t1", true},
        {"English", "ts\tInformation\tx", false},
        {"case matters", "ts\tfehler\tx", false},
        {"blank lines first", "\n   \n\t\nts\tFehler", true},
        {"single-field lines skipped", "header line\nts\tWarnung", true},
        {"first qualifying line decides", "ts\tInformation\nts\tFehler", false},
        {"only ten lines looked at", std::string(10, '\n') + "ts\tFehler", false},
        {"tenth line still counts", std::string(9, '\n') + "ts\tFehler", true},
        {"nothing qualifies", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Lines lines(c.text);
        EXPECT_EQ(isGermanSeverityLog(lines.lines), c.german);
        // The same texts go through isGermanLog to show that event and access files are judged by
        // this severity rule.
        EXPECT_EQ(isGermanLog(LogType::event, lines.lines), c.german);
        EXPECT_EQ(isGermanLog(LogType::access, lines.lines), c.german);
    }
}

TEST(GermanDecisionTest, HeaderOfTheFirstNonEmptyLine) {
    // Only the first line with content decides, with leading blanks ignored. Blank lines use up
    // the limit of ten, so a header on line eleven is not found.
    const struct {
        const char* what;
        std::string text;
        bool german;
    } cases[] = {
        {"German header", "Zeitstempel\tNetzwerk", true},
        {"indented German header", "  Zeitstempel\tx", true},
        {"after blank lines", "\n \n\nZeitstempel", true},
        {"English header", "Timestamp\tNetwork", false},
        {"German word later", "Timestamp\nZeitstempel", false},
        {"all blank", "\n\n", false},
        {"beyond ten lines", std::string(10, '\n') + "Zeitstempel", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Lines lines(c.text);
        EXPECT_EQ(isGermanHeaderLog(lines.lines), c.german);
        EXPECT_EQ(isGermanLog(LogType::stats, lines.lines), c.german);
        EXPECT_EQ(isGermanLog(LogType::topCallStats, lines.lines), c.german);
    }
}

TEST(GermanDecisionTest, ScheduleWordInTheThirdField) {
    // The field must begin with Zeitplan, a blank and a quote, and one blank before the word is
    // enough to miss. A line with Schedule "A" ends the search with no, while a title line or a
    // line of two fields is passed over.
    const struct {
        const char* what;
        std::string text;
        bool german;
    } cases[] = {
        {"German schedule", "ts\t0\tZeitplan \"Nacht\" beendet", true},
        {"header skipped", "Timestamp\tError\tMessage\nts\t0\tZeitplan \"A\"", true},
        {"English schedule", "ts\t0\tSchedule \"Night\"", false},
        {"no quote after the word", "ts\t0\tZeitplan Nacht", false},
        {"third field is not trimmed", "ts\t0\t Zeitplan \"A\"", false},
        {"two-field lines skipped", "ts\t0\nts\t0\tZeitplan \"A\"", true},
        {"first qualifying line decides", "ts\t0\tSchedule \"A\"\nts\t0\tZeitplan \"A\"", false},
        {"nothing qualifies", "Timestamp\tError\tMessage\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Lines lines(c.text);
        EXPECT_EQ(isGermanScriptEventLog(lines.lines), c.german);
        EXPECT_EQ(isGermanLog(LogType::scriptEvent, lines.lines), c.german);
    }
}

TEST(GermanDecisionTest, OtherTypesAreNeverGerman) {
    // The first line has Fehler in its second field and Zeitplan with a quote in its third, so the
    // severity and schedule rules would both say yes; the no must come from the type.
    const Lines lines("ts\tFehler\tZeitplan \"A\"\nZeitstempel");
    for (LogType t : {LogType::clientStats, LogType::scriptError, LogType::fmdapi, LogType::fmodata,
                      LogType::fac, LogType::fmscwpc, LogType::loadSchedules, LogType::wpe}) {
        EXPECT_FALSE(isGermanLog(t, lines.lines)) << rawValue(t);
    }
}
