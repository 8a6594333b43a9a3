// Reading one log file from disk into a parse result: cleaning, type
// settlement, the German decision, dispatch and the failures of a whole file.

#include "model/store/LogFile.h"

#include "model/ModelTestHelpers.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

using namespace quorvane;
using namespace quorvane::test;

namespace {

constexpr const char* kEventLine = "2024-03-05 14:07:09.123 -0800\tInformation\t30\tsrv\tServer started";
constexpr const char* kStatsHeader = "Timestamp\tNetwork KB/sec In\tNetwork KB/sec Out\tDisk KB/sec Read";
constexpr const char* kTopCallHeader = "Timestamp\tStart Time\tEnd Time\tTotal Elapsed\tOperation\tTarget";

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString write(const QString& name, std::string_view bytes) {
        const QString path = dir_.filePath(name);
        EXPECT_TRUE(writeFile(path, bytes));
        return path;
    }

    ParseOutcome parse(const QString& name, std::string_view bytes) {
        return parseLogFile(write(name, bytes), parsers_);
    }

    static const ParseResult& result(const ParseOutcome& outcome) {
        static const ParseResult none;
        if (const auto* r = std::get_if<ParseResult>(&outcome)) return *r;
        ADD_FAILURE() << "expected a result, got: " << std::get<ParseError>(outcome).message().toStdString();
        return none;
    }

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
    EXPECT_EQ(rows[0].timestamp, utcMs(2024, 3, 5, 22, 7, 9));
    EXPECT_EQ(rows[1].description, std::string_view("<Information\t30\tsrv\tServer started>"));
    EXPECT_EQ(rows[0].severityRaw, std::string_view("en"));
    EXPECT_NE(rows[0].id, rows[1].id);
}

TEST_F(LogFileTest, CarriesTheParsersDiagnosticsInOrder) {
    const std::string text =
        std::string(kEventLine) + "\n2024-99-99 bad\tx\n" + kEventLine + "\n1 also bad\n";
    const ParseResult r = result(parse(QStringLiteral("event.log"), text));
    EXPECT_EQ(r.entryCount, 2);
    ASSERT_EQ(r.diagnosticEntries.size(), 2u);
    EXPECT_EQ(r.diagnosticEntries[0].sampleRawLine, QStringLiteral("2024-99-99 bad\tx"));
    EXPECT_EQ(r.diagnosticEntries[0].reason, QStringLiteral("Timestamp not parseable: 2024-99-99 bad"));
    EXPECT_EQ(r.diagnosticEntries[0].parser, QString::fromLatin1(kFakeParserName));
    EXPECT_EQ(r.diagnosticEntries[1].sampleRawLine, QStringLiteral("1 also bad"));
}

TEST_F(LogFileTest, ByteOrderMarkIsDroppedAndNotCounted) {
    const std::string text = std::string("\xEF\xBB\xBF") + kEventLine + "\n";
    const ParseResult r = result(parse(QStringLiteral("event.log"), text));
    EXPECT_EQ(r.fileSize, static_cast<std::int64_t>(text.size()) - 3);
    ASSERT_EQ(r.entryCount, 1);
    EXPECT_EQ(r.entries->of<LogType::event>()[0].timestampRaw,
              std::string_view("2024-03-05 14:07:09.123 -0800"));
}

TEST_F(LogFileTest, NulsGoBeforeDetectionAndParsing) {
    // A wide-character file read byte by byte: a NUL after every character.
    std::string wide;
    for (char c : std::string(kStatsHeader) + "\n2024-03-05 14:07:09.123 -0800\t1\t2\t3\n") {
        wide.push_back(c);
        wide.push_back('\0');
    }
    const ParseResult r = result(parse(QStringLiteral("export.txt"), wide));
    EXPECT_EQ(r.type, LogType::stats);
    EXPECT_EQ(r.entryCount, 1);
    EXPECT_EQ(r.fileSize, static_cast<std::int64_t>(wide.size() / 2));
}

TEST_F(LogFileTest, InvalidUtf8IsRepairedNotRejected) {
    const std::string text = std::string(kEventLine) + "\xFF\xFE\n" +
                             "2024-03-05 14:07:\xE9"
                             "9.123 -0800\tx\n";
    const ParseResult r = result(parse(QStringLiteral("event.log"), text));
    EXPECT_EQ(r.entryCount, 1);
    // Each bad byte became the three bytes of U+FFFD.
    EXPECT_EQ(r.fileSize, static_cast<std::int64_t>(text.size()) + 3 * 2);
    EXPECT_EQ(r.entries->of<LogType::event>()[0].description,
              std::string_view("<Information\t30\tsrv\tServer started\xEF\xBF\xBD\xEF\xBF\xBD>"));
    ASSERT_EQ(r.diagnosticEntries.size(), 1u);
    EXPECT_TRUE(r.diagnosticEntries[0].sampleRawLine.contains(QChar(0xFFFD)));
}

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

TEST_F(LogFileTest, EmptyFiles) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"event.log", ""},
        {"event.log", "\xEF\xBB\xBF"},
        {"event.log", std::string(3, '\0')},
        {"event.log", std::string("\xEF\xBB\xBF\0\0", 5)},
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
            EXPECT_EQ(errorKind(outcome), ParseError::Kind::unknownLogType);
        }
    }
}

TEST_F(LogFileTest, ReadFailures) {
    const ParseOutcome missing = parseLogFile(dir_.filePath(QStringLiteral("absent.log")), parsers_);
    ASSERT_EQ(errorKind(missing), ParseError::Kind::readError);
    const QString message = std::get<ParseError>(missing).message();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Error reading file: "))) << message.toStdString();
    EXPECT_GT(message.size(), QStringLiteral("Error reading file: ").size());

    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("event.log")));
    EXPECT_EQ(errorKind(parseLogFile(dir_.filePath(QStringLiteral("event.log")), parsers_)),
              ParseError::Kind::readError);
}

TEST_F(LogFileTest, ReadsLargeFilesWhole) {
    std::string text;
    while (text.size() < 300 * 1024)
        text += std::string(kEventLine) + "\r\n";
    const ParseResult r = result(parse(QStringLiteral("event.log"), text));
    EXPECT_EQ(r.fileSize, static_cast<std::int64_t>(text.size()));
    EXPECT_EQ(static_cast<std::size_t>(r.entryCount), text.size() / (std::strlen(kEventLine) + 2));
}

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
    parsers_.german[index(LogType::event)] = nullptr;
    const ParseResult r =
        result(parse(QStringLiteral("event.log"), "2024-03-05 14:07:09.123 +0100\tFehler\t1\n"));
    ASSERT_EQ(r.entryCount, 1);
    EXPECT_EQ(r.entries->of<LogType::event>()[0].severityRaw, std::string_view("en"));
}

TEST_F(LogFileTest, TypeWithoutParserYieldsAnEmptyResult) {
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
    EXPECT_EQ(r.entryCount, 2);
    EXPECT_TRUE(r.diagnosticEntries.empty());
}

TEST_F(LogFileTest, KnownTypeFromTextSkipsDetection) {
    const ParseResult r = parseLogTextAs(LogType::stats, true, QStringLiteral("sample"),
                                         "2024-03-05 14:07:09.123 +0100\t1\n", parsers_);
    EXPECT_EQ(r.type, LogType::stats);
    EXPECT_EQ(r.filename, QStringLiteral("sample"));
    ASSERT_EQ(r.entryCount, 1);
    EXPECT_EQ(r.entries->of<LogType::stats>()[0].goClients, 49);
}

// --- the German tests on their own ---

TEST(GermanDecisionTest, SeverityInTheSecondFieldOfTheFirstQualifyingLine) {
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
        EXPECT_EQ(isGermanLog(LogType::event, lines.lines), c.german);
        EXPECT_EQ(isGermanLog(LogType::access, lines.lines), c.german);
    }
}

TEST(GermanDecisionTest, HeaderOfTheFirstNonEmptyLine) {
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
    const Lines lines("ts\tFehler\tZeitplan \"A\"\nZeitstempel");
    for (LogType t : {LogType::clientStats, LogType::scriptError, LogType::fmdapi, LogType::fmodata,
                      LogType::fac, LogType::fmscwpc, LogType::loadSchedules, LogType::wpe}) {
        EXPECT_FALSE(isGermanLog(t, lines.lines)) << rawValue(t);
    }
}
