/*
 * Checks how schedule import messages are sorted into loaded, missing file, summary or plain info,
 * and which names are taken from them. A table of single lines runs through one parameterized
 * test, and further tests cover trimming, blank lines and the time given to entries. The last test
 * runs the parser beside regular expressions and demands the same status and captures from both. A
 * line that fits no known shape still becomes an info entry, so these tests expect no diagnostics.
 */
#include "parsers/LoadSchedulesLogParser.h"

#include "support/CaseNames.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace quorvane {
namespace {

using test::Lines;

// The arena is local and gone on return, so the entries may be checked only for text stored
// elsewhere. The caller's Lines must still be alive at that point.
ParserOutput<LoadSchedulesEntry> parse(const Lines& lines) {
    TextArena arena;
    return parseLoadSchedulesLog(lines.lines, arena);
}

// Copies the text into an owned value and keeps "not set" apart from "set but empty", a difference
// that a plain string comparison would hide.
std::optional<std::string> opt(OptText t) {
    if (!t) return std::nullopt;
    return std::string(t.value().view());
}

// One row of the table: a line and what must come out of it. A field left at nullopt means that
// the parser must not set it, not that it may be empty.
struct LineCase {
    const char* line;
    LoadScheduleStatus status;
    std::optional<std::string> name;
    std::optional<std::string> type;
    std::optional<std::string> file;
};

// GoogleTest finds this function through the namespace of LineCase and uses it to show the
// parameter. Without it, a failure would print the raw bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << '"' << c.line << '"';
}

class LoadSchedulesLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(LoadSchedulesLine, ClassifiesTheLine) {
    const LineCase& c = GetParam();
    Lines log(c.line);
    const auto out = parse(log);
    ASSERT_EQ(out.entries.size(), 1u);
    const LoadSchedulesEntry& e = out.entries[0];
    // The statuses are compared by their raw values, which also makes a mismatch readable in the
    // output.
    EXPECT_EQ(rawValue(e.status), rawValue(c.status));
    EXPECT_EQ(opt(e.scheduleName), c.name);
    EXPECT_EQ(opt(e.scheduleType), c.type);
    EXPECT_EQ(opt(e.missingFile), c.file);
}

const std::nullopt_t none = std::nullopt;

// Names and types need at least one character and end at the first place where the rest of the
// pattern fits. With the name "" the closing quote is therefore taken as the first character of
// the name, which then runs on to the next ", type " and becomes ", type "X. If there is no second
// such place, the line is info. A line terminator stops a capture: it spoils a name, which needs a
// closing quote after it, but only shortens a file name, which may end anywhere.
INSTANTIATE_TEST_SUITE_P(
    LoadSchedulesLogParser, LoadSchedulesLine,
    ::testing::Values(
        LineCase{"Loaded schedule \"Archive Old Records\", type \"Backup\".", LoadScheduleStatus::loaded,
                 "Archive Old Records", "Backup", none},
        LineCase{"File missing for schedule \"Invoice Processing\": file:Invoices.fmp12",
                 LoadScheduleStatus::missingFile, "Invoice Processing", none, "Invoices.fmp12"},
        LineCase{"Loaded 12 schedules.", LoadScheduleStatus::summary, none, none, none},
        LineCase{"Schedules are being imported", LoadScheduleStatus::info, none, none, none},
        // Searched, not anchored: a prefix does not stop the match.
        LineCase{"2024-03-05 14:07:09 Loaded schedule \"Nightly\", type \"Script\"",
                 LoadScheduleStatus::loaded, "Nightly", "Script", none},
        LineCase{"[info] File missing for schedule \"Old\": file:fmnet:/host/Old File.fmp12 ",
                 LoadScheduleStatus::missingFile, "Old", none, "fmnet:/host/Old File.fmp12"},
        // The name ends at the first place followed by the text ", type " and a quote.
        LineCase{"Loaded schedule \"My \"Best\" Backup\", type \"Backup\"", LoadScheduleStatus::loaded,
                 "My \"Best\" Backup", "Backup", none},
        LineCase{"Loaded schedule \"A\", type \"B\", type \"C\"", LoadScheduleStatus::loaded, "A", "B", none},
        LineCase{"Loaded schedule \"A\", type \"\"\"", LoadScheduleStatus::loaded, "A", "\"", none},
        LineCase{"Loaded schedule \"A\", type \"\"", LoadScheduleStatus::info, none, none, none},
        // An empty name cannot match; the shortest longer one does.
        LineCase{"Loaded schedule \"\", type \"X\", type \"Y\"", LoadScheduleStatus::loaded, "\", type \"X",
                 "Y", none},
        LineCase{"Loaded schedule \"\", type \"X\"", LoadScheduleStatus::info, none, none, none},
        LineCase{"Loaded schedule \"A\", type \"B", LoadScheduleStatus::info, none, none, none},
        // The count line must use the plural.
        LineCase{"Loaded 1 schedules", LoadScheduleStatus::summary, none, none, none},
        LineCase{"Loaded 1 schedule.", LoadScheduleStatus::info, none, none, none},
        LineCase{"Loaded  schedules", LoadScheduleStatus::info, none, none, none},
        LineCase{"Loaded x schedules; Loaded 3 schedules", LoadScheduleStatus::summary, none, none, none},
        LineCase{"Loaded \xD9\xA1\xD9\xA2 schedules", LoadScheduleStatus::summary, none, none, none},
        LineCase{"loaded 3 schedules", LoadScheduleStatus::info, none, none, none},
        // A missing-file line needs at least one character after "file:".
        LineCase{"File missing for schedule \"A\": file:", LoadScheduleStatus::info, none, none, none},
        LineCase{"File missing for schedule \"A\": file:x\": file:y", LoadScheduleStatus::missingFile, "A",
                 none, "x\": file:y"},
        // The loaded-schedule shape wins over a count in the same line.
        LineCase{"Loaded 2 schedules: Loaded schedule \"S\", type \"Verify\"", LoadScheduleStatus::loaded,
                 "S", "Verify", none},
        // A line terminator inside the line is not matched by the wildcard.
        LineCase{"Loaded schedule \"A\rB\", type \"C\"", LoadScheduleStatus::info, none, none, none},
        LineCase{"File missing for schedule \"A\": file:x\ry", LoadScheduleStatus::missingFile, "A", none,
                 "x"},
        LineCase{"Loaded schedule \"A\xE2\x80\xA8\", type \"B\", type \"C\"", LoadScheduleStatus::info, none,
                 none, none},
        LineCase{"File missing for schedule \"A\": file:x\xC2\x85y", LoadScheduleStatus::missingFile, "A",
                 none, "x"}),
    test::NumberedNameFrom<&LineCase::line>{});

TEST(LoadSchedulesLogParser, KeepsTheTrimmedLineAndSkipsBlankLines) {
    // The first message is followed by a tab and a carriage return, and the last one starts with
    // an em space in UTF-8. Both must be trimmed, so trimming covers more than ASCII blanks. The
    // two blank lines give neither entries nor diagnostics.
    Lines log("\n  Loaded 3 schedules.\t\r\n \t \n\xE2\x80\x83Schedule import started\n");
    const auto out = parse(log);
    ASSERT_EQ(out.entries.size(), 2u);
    EXPECT_EQ(out.entries[0].rawLine.view(), "Loaded 3 schedules.");
    EXPECT_EQ(out.entries[1].rawLine.view(), "Schedule import started");
    EXPECT_TRUE(out.diagnostics.empty());
}

TEST(LoadSchedulesLogParser, EveryEntryHasTheParseTimeAndNoTimestampText) {
    Lines log("Loaded schedule \"A\", type \"Backup\"\nnot a known line\nLoaded 1 schedules\n");
    // These log lines are given no time of their own, so the entries get the clock time of the
    // parse. Reading the clock before and after the call gives the range in which it must lie.
    const EpochMs before = QDateTime::currentMSecsSinceEpoch();
    const auto out = parse(log);
    const EpochMs after = QDateTime::currentMSecsSinceEpoch();

    ASSERT_EQ(out.entries.size(), 3u);
    EXPECT_TRUE(out.diagnostics.empty());
    for (const auto& e : out.entries) {
        EXPECT_EQ(e.id, 0u);
        EXPECT_TRUE(e.timestampRaw.empty());
        // All entries share one value. A clock read for each line could tick over between two of
        // them and fail here now and then.
        EXPECT_EQ(e.timestamp, out.entries[0].timestamp);
    }
    // Both limits are inclusive because the whole parse can fit into a single millisecond.
    EXPECT_GE(out.entries[0].timestamp, before);
    EXPECT_LE(out.entries[0].timestamp, after);
}

TEST(LoadSchedulesLogParser, FileOfBlankLinesGivesNoEntries) {
    Lines log("\n\n   \n");
    const auto out = parse(log);
    EXPECT_TRUE(out.entries.empty());
    EXPECT_TRUE(out.diagnostics.empty());
}

// The hand-written scanner against the regular expressions it replaces, on
// lines without line terminators (where every engine agrees on ".").
TEST(LoadSchedulesLogParser, AgreesWithTheRegularExpressions) {
    // The lazy groups take at least one character and stop at the first text that lets the rest
    // match. The option makes \d accept decimal digits of every script; without it the row with
    // the fullwidth seven would not match the summary pattern.
    const QRegularExpression loaded(QStringLiteral("Loaded schedule \"(.+?)\", type \"(.+?)\""),
                                    QRegularExpression::UseUnicodePropertiesOption);
    // The file group is greedy and runs to the end of the line, so a second ": file:" after the
    // first match stays part of the file name.
    const QRegularExpression missing(QStringLiteral("File missing for schedule \"(.+?)\": file:(.+)"),
                                     QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpression summary(QStringLiteral("Loaded (\\d+) schedules"),
                                     QRegularExpression::UseUnicodePropertiesOption);
    // No row starts or ends with a blank, because the parser trims its line and the expressions
    // see the text untrimmed. The rows with repeated openings test where a search resumes: in the
    // fourth the first opening already matches and the name is Loaded schedule "n, while in the
    // fifth it lacks its quote and the second gives n.
    const char* lines[] = {
        "Loaded schedule \"a\", type \"b\"",
        "Loaded schedule \"\"\", type \"\"\"",
        "Loaded schedule \"x\", type \"y\" and Loaded schedule \"p\", type \"q\"",
        "Loaded schedule \"Loaded schedule \"n\", type \"t\"",
        "Loaded schedule Loaded schedule \"n\", type \"t\"",
        "Loaded schedule \"a\", type \"",
        "Loaded schedule \"a\", type \"\"\"",
        "Loaded schedule \"a\",type \"b\"",
        "Loaded schedule \"\xC3\xA9t\xC3\xA9\", type \"\xE2\x82\xAC\"",
        "File missing for schedule \"a\": file:b",
        "File missing for schedule \"a\": file:\": file:b",
        "File missing for schedule \"\": file:\": file:b",
        "File missing for schedule \"a\": file",
        "File missing for schedule File missing for schedule \"z\": file:q",
        "Loaded 007 schedules",
        "Loaded 7schedules",
        "Loaded Loaded 7 schedules",
        "Loaded -7 schedules",
        "Loaded 7 schedulesX",
        "Loaded \xEF\xBC\x97 schedules", // fullwidth seven
        "Loaded \xC2\xBD schedules",     // one half is numeric but not a decimal digit
        "completely unrelated",
    };
    for (const char* text : lines) {
        Lines log(text);
        const auto out = parse(log);
        ASSERT_EQ(out.entries.size(), 1u) << text;
        const LoadSchedulesEntry& e = out.entries[0];
        const QString line = QString::fromUtf8(text);

        LoadScheduleStatus status = LoadScheduleStatus::info;
        QString name, type, file;
        // The order of these tests is part of the expected result: a line that fits both the
        // loaded and the summary pattern must count as loaded.
        if (const auto m = loaded.match(line); m.hasMatch()) {
            status = LoadScheduleStatus::loaded;
            name = m.captured(1);
            type = m.captured(2);
        } else if (const auto m2 = missing.match(line); m2.hasMatch()) {
            status = LoadScheduleStatus::missingFile;
            name = m2.captured(1);
            file = m2.captured(2);
        } else if (summary.match(line).hasMatch()) {
            status = LoadScheduleStatus::summary;
        }
        EXPECT_EQ(rawValue(e.status), rawValue(status)) << text;
        // A field that is not set is compared here as empty text, which is also what the three
        // strings hold when no pattern captured them.
        EXPECT_EQ(e.scheduleName.toQString().toStdString(), name.toStdString()) << text;
        EXPECT_EQ(e.scheduleType.toQString().toStdString(), type.toStdString()) << text;
        EXPECT_EQ(e.missingFile.toQString().toStdString(), file.toStdString()) << text;
    }
}

} // namespace
} // namespace quorvane
