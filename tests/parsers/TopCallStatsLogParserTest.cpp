/*
 * Checks how tab-separated call statistics lines become entries under the English and the German
 * parser, and how a target text is split into a database and a table number. The line tests edit
 * the list from plainColumns, join it with row, wrap the text in Lines and pass it to parse, then
 * compare entries and diagnostics. Together they fix one rule for bad input: a line with too few
 * fields or an unreadable timestamp is dropped with a diagnostic, while a bad number silently
 * becomes zero. Later tests cover exact times, counts beyond 32 bits and the release of the
 * storage such counts take.
 */
#include "parsers/TopCallStatsLogParser.h"

#include "model/CompactNumbers.h"
#include "model/store/LogFile.h"
#include "parsers/LogParsers.h"
#include "support/TestSupport.h"

#include <bit>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quorvane {
namespace {

using test::Lines;
using test::qs;

// Twelve names, matching the minimum of twelve fields in the expected diagnostics. The timestamp
// name stands first, so a header that is read as data gets reported with that one word.
const std::string kHeader =
    "Timestamp\tStart Time\tEnd Time\tTotal Elapsed\tOperation\tTarget\tNetwork Bytes In\t"
    "Network Bytes Out\tElapsed Time\tWait Time\tI/O Time\tClient name";
// The same twelve columns in the same order, so kData can follow either header.
const std::string kGermanHeader =
    "Zeitstempel\tStartzeit\tEndzeit\tGesamt verstrichen\tVorgang\tZiel\tNetzwerk-Bytes "
    "ein\tNetzwerk-Bytes aus\tVerstrichene Zeit\tWartezeit\tE/A-Zeit\tClient-Name";

const std::string kTs = "2024-03-05 14:07:09.123 -0800";
// 14:07:09 at offset -0800 is 22:07:09 UTC. The .123 is left out on purpose: the parsed time is
// expected in whole seconds, and the fraction survives only in timestampRaw.
const EpochMs kTsMs = epochMsFromCivil(2024, 3, 5, 22, 7, 9);

// The eleven columns after the timestamp, as a list to edit per test.
std::vector<std::string> plainColumns() {
    // Indexes run one behind the header because the timestamp is not in the list: 0 is the start
    // time, 2 the total elapsed, 3 the operation, 4 the target and 10 the client name.
    return {"10.5",
            "12.75",
            "2250",
            "Query",
            "Invoices::table(204)::field definitions(7)",
            "1000",
            "2000",
            "2200",
            "30",
            "40",
            "Admin (WS-01) [192.168.1.20]"};
}

// Puts a tab in front of each column, so an empty last column leaves the line ending in a tab. No
// line break is added; callers that want several lines add it themselves.
std::string row(const std::string& timestamp, const std::vector<std::string>& columns) {
    std::string line = timestamp;
    for (const auto& c : columns)
        line += "\t" + c;
    return line;
}

// Built at start-up from kTs, so it has to stay below it: within one source file such constants
// are initialized in the order they are written.
const std::string kData = row(kTs, plainColumns());

// Both languages return the same output type, so one helper lets a test switch parser with a flag.
ParserOutput<TopCallStatsEntry> parse(const Lines& in, bool german = false) {
    TextArena arena;
    return german ? parseTopCallStatsLogGerman(in.lines, arena) : parseTopCallStatsLog(in.lines, arena);
}

// Nearly every column has a value of its own, so two swapped columns would show up. The target
// holds two numbers in parentheses, and 204 is expected because it comes first.
TEST(TopCallStatsLogParser, MapsEveryColumnInOrder) {
    Lines in(kHeader + "\n" + kData + "\n");
    const auto out = parse(in);
    ASSERT_TRUE(out.diagnostics.empty());
    ASSERT_EQ(out.entries.size(), 1u);
    const TopCallStatsEntry& e = out.entries[0];
    EXPECT_EQ(e.id, 0u);
    EXPECT_EQ(e.timestamp, kTsMs);
    EXPECT_EQ(e.timestampRaw, kTs);
    EXPECT_DOUBLE_EQ(e.startTime, 10.5);
    EXPECT_DOUBLE_EQ(e.endTime, 12.75);
    EXPECT_EQ(e.totalElapsed, 2250);
    EXPECT_EQ(e.operation, "Query");
    EXPECT_EQ(e.target, "Invoices::table(204)::field definitions(7)");
    EXPECT_EQ(e.networkBytesIn, 1000);
    EXPECT_EQ(e.networkBytesOut, 2000);
    EXPECT_EQ(e.elapsedTime, 2200);
    EXPECT_EQ(e.waitTime, 30);
    EXPECT_EQ(e.ioTime, 40);
    EXPECT_EQ(e.clientName, "Admin (WS-01) [192.168.1.20]");
    // Stops the test here when the database is missing, since the next line dereferences it.
    ASSERT_TRUE(e.database.has_value());
    EXPECT_EQ(*e.database, "Invoices");
    EXPECT_FALSE(e.tableName.has_value());
    EXPECT_EQ(e.tableId, 204);
}

// The line has fourteen fields. Everything from the twelfth on belongs to the client name, with
// the tabs between the parts kept. Only the timestamp loses its trailing blanks. The target has no
// "::", so all of " Sales ", blanks included, is the database and there is no table number.
TEST(TopCallStatsLogParser, TextColumnsKeepTheirBlanksAndTabs) {
    auto columns = plainColumns();
    columns[3] = " Query ";
    columns[4] = " Sales ";
    columns[10] = "Admin";
    columns.push_back("part two");
    columns.push_back("part three");
    Lines in(row(kTs + "   ", columns));
    const auto out = parse(in);
    ASSERT_TRUE(out.diagnostics.empty());
    ASSERT_EQ(out.entries.size(), 1u);
    const TopCallStatsEntry& e = out.entries[0];
    EXPECT_EQ(e.timestampRaw, kTs);
    EXPECT_EQ(e.operation, " Query ");
    EXPECT_EQ(e.target, " Sales ");
    EXPECT_EQ(e.clientName, "Admin\tpart two\tpart three");
    EXPECT_EQ(*e.database, " Sales ");
    EXPECT_FALSE(e.tableId);
}

// One log text with the number of entries it must give and the diagnostic reasons in line order.
// The name becomes part of the test name, so it must be unique and made of letters and digits.
struct LinesCase {
    const char* name;
    std::string text;
    bool german;
    std::size_t entries;
    std::vector<QString> reasons;
};

class TopCallLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(TopCallLinesTest, EntriesAndReasons) {
    const LinesCase& c = GetParam();
    Lines in(c.text);
    const auto out = parse(in, c.german);
    EXPECT_EQ(out.entries.size(), c.entries);
    // Collecting the reasons first lets one comparison check their number, text and order.
    std::vector<QString> reasons;
    for (const auto& d : out.diagnostics) {
        reasons.push_back(d.reason);
        EXPECT_EQ(d.parser, QStringLiteral("TopCallStats"));
        EXPECT_EQ(d.count, 1);
    }
    EXPECT_EQ(reasons, c.reasons);
}

// Keeps all eleven columns but empties the last, so the joined line ends in a tab. tenColumns
// drops the column and its tab instead; both must end in the same diagnostic.
std::vector<std::string> withoutClient() {
    auto columns = plainColumns();
    columns.back() = "";
    return columns;
}

std::vector<std::string> tenColumns() {
    auto columns = plainColumns();
    columns.pop_back();
    return columns;
}

// A header is skipped only on the very first line and only in the parser's own language. With even
// a blank line before it, it is read as data and fails on its timestamp. Blank lines, including
// ones of spaces or tabs, give neither an entry nor a diagnostic. A bad line does not stop the
// parse: in UnreadableTimestamp the following line still gives its entry. The last line needs no
// line break.
INSTANTIATE_TEST_SUITE_P(
    Cases, TopCallLinesTest,
    ::testing::Values(LinesCase{"HeaderSkipped", kHeader + "\n" + kData + "\n" + kData, false, 2, {}},
                      LinesCase{"NoHeader", kData + "\n" + kData, false, 2, {}},
                      LinesCase{"HeaderNotFirst",
                                "\n" + kHeader + "\n" + kData,
                                false,
                                1,
                                {QStringLiteral("Timestamp not parseable: Timestamp")}},
                      LinesCase{"GermanHeaderInEnglishParser",
                                kGermanHeader + "\n" + kData,
                                false,
                                1,
                                {QStringLiteral("Timestamp not parseable: Zeitstempel")}},
                      LinesCase{"GermanHeader", kGermanHeader + "\n" + kData, true, 1, {}},
                      LinesCase{"GermanHeaderRepeated",
                                kGermanHeader + "\n" + kData + "\n" + kGermanHeader,
                                true,
                                1,
                                {QStringLiteral("Timestamp not parseable: Zeitstempel")}},
                      LinesCase{"ElevenFields",
                                row(kTs, tenColumns()),
                                false,
                                0,
                                {QStringLiteral("Too few tab fields (11, need \u226512)")}},
                      // The trimming takes the tab before an empty client name with it.
                      LinesCase{"EmptyClientName",
                                row(kTs, withoutClient()),
                                false,
                                0,
                                {QStringLiteral("Too few tab fields (11, need \u226512)")}},
                      LinesCase{"BlankLines", "\n  \n\t\n" + kData + "\n\n", false, 1, {}},
                      LinesCase{"UnreadableTimestamp",
                                row("05.03.2024 14:07", plainColumns()) + "\n" + kData,
                                false,
                                1,
                                {QStringLiteral("Timestamp not parseable: 05.03.2024 14:07")}}),
    [](const auto& info) { return std::string(info.param.name); });

// The timestamp and ten columns make eleven fields. The blanks and the tab around them must not
// count as a twelfth field, yet the sample has to show them unchanged.
TEST(TopCallStatsLogParser, DiagnosticKeepsTheLineAsHandedIn) {
    const std::string line = "  " + row(kTs, tenColumns()) + "\t  ";
    Lines in(line);
    const auto out = parse(in);
    ASSERT_EQ(out.diagnostics.size(), 1u);
    EXPECT_EQ(out.diagnostics[0].sampleRawLine, qs(line));
    // A single reported line is both the first and the last one seen.
    EXPECT_EQ(out.diagnostics[0].firstSeen, out.diagnostics[0].lastSeen);
}

// Number columns: start time (floating point) and total elapsed (integer).
struct NumberCase {
    const char* name;
    std::string text;
    double englishStart;
    double germanStart;
    std::int64_t elapsed;
};

// Puts one text into a floating-point and an integer column at once and runs it through both
// parsers, because the language changes only how the floating-point column is read.
class TopCallNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(TopCallNumberTest, ReadsOrFallsBackToZero) {
    const NumberCase& c = GetParam();
    auto columns = plainColumns();
    columns[0] = c.text; // Start Time
    columns[2] = c.text; // Total Elapsed
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        Lines in(row(kTs, columns));
        const auto out = parse(in, german);
        ASSERT_TRUE(out.diagnostics.empty());
        ASSERT_EQ(out.entries.size(), 1u);
        EXPECT_DOUBLE_EQ(out.entries[0].startTime, german ? c.germanStart : c.englishStart);
        EXPECT_EQ(out.entries[0].totalElapsed, c.elapsed);
        // The end time next to the bad value must stay intact. It is written with a point and
        // still reads as 12.75 in German, so that parser takes both decimal signs.
        EXPECT_DOUBLE_EQ(out.entries[0].endTime, 12.75);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TopCallNumberTest,
    ::testing::Values(NumberCase{"Plain", "150", 150, 150, 150}, NumberCase{"Empty", "", 0, 0, 0},
                      NumberCase{"Hyphen", "-", 0, 0, 0}, NumberCase{"LeadingBlank", " 150", 0, 0, 0},
                      NumberCase{"DecimalComma", "0,25", 0, 0.25, 0},
                      NumberCase{"GroupedComma", "1.234,5", 0, 0, 0},
                      NumberCase{"PointThousands", "1.234", 1.234, 1.234, 0},
                      NumberCase{"Signed", "-7", -7, -7, -7}, NumberCase{"Exponent", "2.5E2", 250, 250, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// An absent database and an empty one are different results: an empty target has none, while
// "::table(5)" has one with an empty name.
struct TargetCase {
    const char* name;
    std::string target;
    std::optional<std::string> database;
    std::optional<std::int64_t> tableId;
};

class ExtractTableIdTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(ExtractTableIdTest, SplitsDatabaseAndTableNumber) {
    const TargetCase& c = GetParam();
    const TargetParts parts = extractTableId(c.target);
    // Compares presence first and stops on a mismatch, so the dereferences below only run when
    // both sides hold a value.
    ASSERT_EQ(parts.database.has_value(), c.database.has_value());
    if (c.database) {
        EXPECT_EQ(*parts.database, *c.database);
    }
    EXPECT_FALSE(parts.tableName.has_value());
    EXPECT_EQ(parts.tableId, c.tableId);
}

// The database is the text before the first "::", or the whole target without one. The number is
// the first group of digits enclosed in parentheses after it: "()" and "(b)" are passed over until
// "(12)", "(-5)" is no match so 6 is taken, and "((7))" matches at its inner pair. A group too
// large for 64 bits ends the search without a number. The literal in NonDigitUnicode is split
// because the "b" of "ble" would otherwise be read as another hex digit of the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExtractTableIdTest,
    ::testing::Values(
        TargetCase{"TableAndField", "Invoices::table(204)::field definitions(7)", "Invoices", 204},
        TargetCase{"PlainName", "Invoices", "Invoices", std::nullopt},
        TargetCase{"Empty", "", std::nullopt, std::nullopt}, TargetCase{"EmptyName", "::table(5)", "", 5},
        // Only numbers after the first "::" count.
        TargetCase{"NumberBeforeSeparator", "Archive(2023)::records", "Archive(2023)", std::nullopt},
        TargetCase{"LetterInParentheses", "Invoices::table(x)", "Invoices", std::nullopt},
        TargetCase{"BeyondInt64", "Invoices::table(12345678901234567890)", "Invoices", std::nullopt},
        TargetCase{"BlankBeforeSeparator", "Invoices ::table(9)", "Invoices ", 9},
        TargetCase{"LaterSeparators", "A::B::table(3)::field definitions(8)", "A", 3},
        TargetCase{"FirstGroupWithDigitsWins", "Invoices::table()::(b)::layout(12)::(4)", "Invoices", 12},
        TargetCase{"NestedOpening", "Invoices::table((7))", "Invoices", 7},
        TargetCase{"SignedNumber", "Invoices::table(-5)::x(6)", "Invoices", 6},
        TargetCase{"LeadingZeros", "Invoices::table(0012)", "Invoices", 12},
        TargetCase{"Unclosed", "Invoices::table(12", "Invoices", std::nullopt},
        // Digits of another script are a match that does not convert; the
        // later ASCII number is not taken instead.
        TargetCase{"ArabicIndicDigits", "Invoices::table(\xD9\xA1\xD9\xA2)::field definitions(7)", "Invoices",
                   std::nullopt},
        TargetCase{"MixedScriptDigits", "Invoices::table(1\xD9\xA2)", "Invoices", std::nullopt},
        TargetCase{"NonDigitUnicode",
                   "Invoices::t\xC3\xA4"
                   "ble(\xC3\xA4)::table(31)",
                   "Invoices", 31},
        TargetCase{"SingleColon", "Invoices:table(2)", "Invoices:table(2)", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Compares addresses, not text: the database must point into the target instead of being a copy.
// The target is therefore a named string that outlives parts.
TEST(ExtractTableId, DatabaseViewsTheTarget) {
    const std::string target = "Sales::table(1)";
    const TargetParts parts = extractTableId(target);
    ASSERT_TRUE(parts.database.has_value());
    EXPECT_EQ((*parts.database).data(), target.data());
}

} // namespace
} // namespace quorvane

namespace quorvane {
namespace {

struct TopCallValueCase {
    const char* name;
    const char* time;  // start and end time
    const char* count; // every count column
};

class TopCallStatsValueTest : public ::testing::TestWithParam<TopCallValueCase> {};

// Start and end times with many digits and counts beyond 32 bits stay exact.
TEST_P(TopCallStatsValueTest, ReadsEveryValueExactly) {
    const auto& c = GetParam();
    auto columns = plainColumns();
    columns[0] = columns[1] = c.time;
    // The six integer columns. Indexes 3 and 4 are skipped because they hold the operation and the
    // target.
    for (std::size_t i : {2u, 5u, 6u, 7u, 8u, 9u})
        columns[i] = c.count;
    Lines in(row(kTs, columns) + "\n");
    const auto out = parse(in);
    ASSERT_EQ(out.entries.size(), 1u);
    const TopCallStatsEntry& e = out.entries[0];
    // EXPECT_DOUBLE_EQ lets values a few representable steps apart pass. Comparing the bits
    // demands the very double that strtod gives.
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    EXPECT_EQ(bits(e.startTime), bits(std::strtod(c.time, nullptr)));
    EXPECT_EQ(bits(e.endTime), bits(std::strtod(c.time, nullptr)));
    const std::int64_t count = std::strtoll(c.count, nullptr, 10);
    // The casts give the braced list a single element type and compare the full 64-bit values.
    for (std::int64_t v :
         {std::int64_t(e.totalElapsed), std::int64_t(e.networkBytesIn), std::int64_t(e.networkBytesOut),
          std::int64_t(e.elapsedTime), std::int64_t(e.waitTime), std::int64_t(e.ioTime)})
        EXPECT_EQ(v, count);
    EXPECT_EQ(e.tableId, 204);
}

// 4294967296 is 2^32, the first value that no longer fits in 32 unsigned bits; 9000000000 lies
// well past it, and -7 checks that the sign survives.
INSTANTIATE_TEST_SUITE_P(Values, TopCallStatsValueTest,
                         ::testing::Values(TopCallValueCase{"plain", "10.5", "2250"},
                                           TopCallValueCase{"microseconds", "86399.123456", "9000000000"},
                                           TopCallValueCase{"manyDigits", "1709676429.1234567", "-7"},
                                           TopCallValueCase{"negative", "-0.000001", "4294967296"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvane

namespace quorvane {
namespace {

// Counts beyond 32 bits go to a side store the parsed entries own: dropping
// the log gives it back, so parsing the same log again and again holds no more.
TEST(TopCallStatsLogParser, LargeValuesGoWithTheirLog) {
    auto columns = plainColumns();
    columns[0] = "853130.959188";
    columns[1] = "853131.000007";
    for (std::size_t i : {2u, 5u, 6u, 7u, 8u, 9u})
        columns[i] = "9000000000";
    std::string text = kHeader + "\n";
    for (int i = 0; i < 3000; ++i)
        text += row(kTs, columns) + "\n";

    // Taken before the first parse and used as the baseline, so blocks already in use elsewhere do
    // not disturb the checks.
    const std::size_t before = detail::gSpillBlocks.blocksInUse();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ParseResult result = parseLogTextAs(LogType::topCallStats, false, QStringLiteral("TopCallStats.log"),
                                            text, builtinLogParsers());
        ASSERT_EQ(result.entryCount, 3000);
        // Proves that the rows really used the side store; without it the final check could pass
        // with nothing ever stored there.
        EXPECT_GT(detail::gSpillBlocks.blocksInUse(), before);
        const auto rows = result.entries->of<LogType::topCallStats>();
        const TopCallStatsEntry& last = rows[rows.size() - 1];
        EXPECT_EQ(std::bit_cast<std::uint64_t>(last.startTime), std::bit_cast<std::uint64_t>(853130.959188));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(last.endTime), std::bit_cast<std::uint64_t>(853131.000007));
        EXPECT_EQ(std::int64_t(last.ioTime), 9'000'000'000);
        EXPECT_EQ(std::int64_t(last.networkBytesIn), 9'000'000'000);
        // Drops the entries by assigning an empty result, since the variable itself lives until
        // the end of the round. All reads through rows and last have to come before this.
        result = ParseResult{};
        EXPECT_EQ(detail::gSpillBlocks.blocksInUse(), before);
    }
}

} // namespace
} // namespace quorvane
