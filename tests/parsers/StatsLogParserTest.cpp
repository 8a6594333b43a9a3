/*
 * Checks how tab-separated server statistics lines become StatsEntry records and diagnostics, in
 * the English and German variants, and how the number readers beneath them treat single texts.
 * Most cases build a log text with row() and the shared header and data strings, wrap it in Lines
 * and pass it through parse(), then compare entries and diagnostics with expected values.
 * Table-driven suites cover header detection, rejected lines, column values and exact storage,
 * while the StatsNumbers tests call the readers directly. The locale test changes process-wide
 * state and has to put it back, since other tests run in the same process.
 */
#include "parsers/StatsLogParser.h"

#include "parsers/common/StatsNumbers.h"
#include "support/TestSupport.h"

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace quorvane {
namespace {

using test::Lines;
using test::qs;

const std::string kHeader =
    "Timestamp\tNetwork KB/sec In\tNetwork KB/sec Out\tDisk KB/sec Read\tDisk KB/sec Written\tCache Hit %\t"
    "Cache Unsaved %\tPro Clients\tOpen Databases\tODBC/JDBC Clients\tWebDirect Clients\tCustom Web Clients\t"
    "Remote Calls/sec\tRemote Calls In Progress\tElapsed Time/call\tWait Time/call\tI/O Time/call\tGo "
    "Clients";
// The two letters f after the umlaut are written as \x66 because a hex escape takes in every hex
// digit that follows it. A plain "ff" there would become part of the \xB6 escape.
const std::string kGermanHeader =
    "Zeitstempel\tNetzwerk KB/s ein\tNetzwerk KB/s aus\tDatentr\xC3\xA4ger KB/s gelesen\tDatentr\xC3\xA4ger "
    "KB/s "
    "geschrieben\tCache-Treffer %\tCache ungesichert %\tPro-Clients\tGe\xC3\xB6\x66\x66nete "
    "Datenbanken\tODBC/JDBC-"
    "Clients\tWebDirect-Clients\tCustom Web-Clients\tRemote-Aufrufe/s\tRemote-Aufrufe in "
    "Bearbeitung\tVerstrichene "
    "Zeit/Aufruf\tWartezeit/Aufruf\tE/A-Zeit/Aufruf\tGo-Clients";

const std::string kTs = "2024-03-05 14:07:09.123 -0800";
// The instant is kTs moved to UTC: 14:07:09 at -0800 is 22:07:09. The .123 is left out on purpose
// of the comparison, as the parser is expected to give whole seconds.
const EpochMs kTsMs = epochMsFromCivil(2024, 3, 5, 22, 7, 9);

// A data line: the timestamp, then the 17 value columns.
std::string row(const std::string& timestamp, const std::vector<std::string>& values) {
    // Each value brings its own leading tab, so n values give n + 1 fields and an empty value
    // still keeps its column.
    std::string line = timestamp;
    for (const auto& v : values)
        line += "\t" + v;
    return line;
}

// Seventeen distinct, plain values so a column mix-up shows.
std::vector<std::string> plainValues() {
    // The order is that of the header without its timestamp, so index 4 is Cache Hit % and index 6
    // is Pro Clients; other tests overwrite values by these positions. Count columns (indices 6 to
    // 10, 12 and 16) hold whole numbers, because a text such as "5.0" reads as 0 there.
    return {"1.5", "2.5", "3.5",  "4.5", "99.5", "0.25", "7",    "8", "9",
            "10",  "11",  "12.5", "13",  "14.5", "15.5", "16.5", "17"};
}

// Picks the variant by flag, so one test body can run the same lines through both parsers.
ParserOutput<StatsEntry> parse(const Lines& in, bool german = false) {
    TextArena arena;
    return german ? parseStatsLogGerman(in.lines, arena) : parseStatsLog(in.lines, arena);
}

TEST(StatsLogParser, MapsEveryColumnInOrder) {
    Lines in(kHeader + "\n" + row(kTs, plainValues()) + "\n" +
             row("2024-03-05 14:08:09.000 -0800", plainValues()) + "\n");
    const auto out = parse(in);
    // The ASSERT forms end the test here on failure, which keeps the indexing below within bounds.
    ASSERT_TRUE(out.diagnostics.empty());
    ASSERT_EQ(out.entries.size(), 2u);
    const StatsEntry& e = out.entries[0];
    EXPECT_EQ(e.id, 0u);
    EXPECT_EQ(e.timestamp, kTsMs);
    EXPECT_EQ(e.timestampRaw, kTs);
    EXPECT_DOUBLE_EQ(e.networkKBSecIn, 1.5);
    EXPECT_DOUBLE_EQ(e.networkKBSecOut, 2.5);
    EXPECT_DOUBLE_EQ(e.diskKBSecRead, 3.5);
    EXPECT_DOUBLE_EQ(e.diskKBSecWritten, 4.5);
    EXPECT_DOUBLE_EQ(e.cacheHitPercent, 99.5);
    EXPECT_DOUBLE_EQ(e.cacheUnsavedPercent, 0.25);
    EXPECT_EQ(e.proClients, 7);
    EXPECT_EQ(e.openDatabases, 8);
    EXPECT_EQ(e.odbcClients, 9);
    EXPECT_EQ(e.webDirectClients, 10);
    EXPECT_EQ(e.customWebClients, 11);
    EXPECT_DOUBLE_EQ(e.remoteCallsSec, 12.5);
    EXPECT_EQ(e.remoteCallsInProgress, 13);
    EXPECT_DOUBLE_EQ(e.elapsedTimePerCall, 14.5);
    EXPECT_DOUBLE_EQ(e.waitTimePerCall, 15.5);
    EXPECT_DOUBLE_EQ(e.ioTimePerCall, 16.5);
    EXPECT_EQ(e.goClients, 17);
    // The second row is 14:08:09.000, exactly 60000 ms after 14:07:09.000. Had the first row kept
    // its .123, the gap would be 59877 ms and this would fail.
    EXPECT_EQ(out.entries[1].timestamp, kTsMs + 60000);
}

// Fields past the eighteenth are ignored rather than reported, and blanks around the timestamp are
// gone from the stored raw text too. There is no header here, so the first line is read as data.
TEST(StatsLogParser, ExtraColumnsAndPaddedTimestamp) {
    auto values = plainValues();
    values.push_back("extra");
    values.push_back("more");
    Lines in(row("  " + kTs + "  ", values));
    const auto out = parse(in);
    ASSERT_TRUE(out.diagnostics.empty());
    ASSERT_EQ(out.entries.size(), 1u);
    EXPECT_EQ(out.entries[0].timestampRaw, kTs);
    EXPECT_EQ(out.entries[0].timestamp, kTsMs);
    EXPECT_EQ(out.entries[0].goClients, 17);
}

// Which lines count as the column-name line, for both variants.
struct HeaderCase {
    // Becomes part of the test's name, so it must be unique within the suite and use only
    // characters that GoogleTest accepts there. The other tables follow the same rule.
    const char* name;
    std::string text;
    bool german;
    std::size_t entries;
    // Expected diagnostic reasons in line order; empty means that nothing may be reported.
    std::vector<QString> reasons;
};

class StatsHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

// The reasons are compared as a whole list, so a surplus, missing or reordered diagnostic fails as
// well as a wrong text.
TEST_P(StatsHeaderTest, OnlyTheFirstLineCanBeTheHeader) {
    const HeaderCase& c = GetParam();
    Lines in(c.text);
    const auto out = parse(in, c.german);
    EXPECT_EQ(out.entries.size(), c.entries);
    std::vector<QString> reasons;
    for (const auto& d : out.diagnostics)
        reasons.push_back(d.reason);
    EXPECT_EQ(reasons, c.reasons);
}

// Built from kTs at start-up, so it must stay below it: namespace-scope objects in one source file
// are initialised in the order they are defined.
const std::string kData = row(kTs, plainValues());

// A header line has 18 fields itself, so when it isn't taken as the header it passes the field
// count and fails only at its timestamp, which is why the reasons quote the first column name. A
// blank first line already uses up the header's chance. The German parser accepts either header,
// the English one only its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatsHeaderTest,
    ::testing::Values(
        HeaderCase{"NoHeaderFirstLineIsData", kData + "\n" + kData, false, 2, {}},
        HeaderCase{"EnglishHeader", kHeader + "\n" + kData, false, 1, {}},
        HeaderCase{"HeaderAfterBlankLine",
                   "\n" + kHeader + "\n" + kData,
                   false,
                   1,
                   {QStringLiteral("Timestamp not parseable: Timestamp")}},
        HeaderCase{"RepeatedHeader",
                   kHeader + "\n" + kData + "\n" + kHeader,
                   false,
                   1,
                   {QStringLiteral("Timestamp not parseable: Timestamp")}},
        // Any mention of the word on the first line makes it the header.
        HeaderCase{"WordInFirstDataLine", row(kTs, plainValues()) + "\tTimestamp\n" + kData, false, 1, {}},
        HeaderCase{"GermanHeaderInEnglishParser",
                   kGermanHeader + "\n" + kData,
                   false,
                   1,
                   {QStringLiteral("Timestamp not parseable: Zeitstempel")}},
        HeaderCase{"GermanHeader", kGermanHeader + "\n" + kData, true, 1, {}},
        HeaderCase{"EnglishHeaderInGermanParser", kHeader + "\n" + kData, true, 1, {}},
        HeaderCase{"RepeatedGermanHeader",
                   kGermanHeader + "\n" + kData + "\n" + kGermanHeader,
                   true,
                   1,
                   {QStringLiteral("Timestamp not parseable: Zeitstempel")}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadLineCase {
    const char* name;
    std::string line;
    QString reason;
};

class StatsBadLineTest : public ::testing::TestWithParam<BadLineCase> {};

// The bad line sits between the header and a good line, so the single entry also proves that
// parsing goes on after a rejection. The sample must keep the padding that the reason text has
// lost. With one occurrence, the first and last times seen must be equal.
TEST_P(StatsBadLineTest, ReportsTheUntrimmedLine) {
    const BadLineCase& c = GetParam();
    Lines in(kHeader + "\n" + c.line + "\n" + kData);
    const auto out = parse(in);
    ASSERT_EQ(out.entries.size(), 1u);
    ASSERT_EQ(out.diagnostics.size(), 1u);
    const DiagnosticEntry& d = out.diagnostics[0];
    EXPECT_EQ(d.parser, QStringLiteral("ServerStats"));
    EXPECT_EQ(d.reason, c.reason);
    EXPECT_EQ(d.sampleRawLine, qs(c.line));
    EXPECT_EQ(d.count, 1);
    EXPECT_TRUE(d.firstSeen.isValid());
    EXPECT_EQ(d.firstSeen, d.lastSeen);
}

// The count includes the timestamp: 16 values remain, plus the timestamp makes 17 fields.
std::vector<std::string> seventeenFields() {
    auto v = plainValues();
    v.pop_back();
    return v;
}

// The line ends in two bare tabs. Once these are trimmed, 15 values and the timestamp are left, 16
// fields instead of 18.
std::vector<std::string> withEmptyLastTwo() {
    auto v = plainValues();
    v[15] = "";
    v[16] = "";
    return v;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StatsBadLineTest,
    ::testing::Values(
        BadLineCase{"SeventeenFields", row(kTs, seventeenFields()),
                    QStringLiteral("Too few tab fields (17, need \u226518)")},
        BadLineCase{"NoTab", "  just some words  ", QStringLiteral("Too few tab fields (1, need \u226518)")},
        // Trimming drops the trailing tabs of empty last columns.
        BadLineCase{"TrailingEmptyColumns", row(kTs, withEmptyLastTwo()),
                    QStringLiteral("Too few tab fields (16, need \u226518)")},
        // An empty first field loses its tab to the trimming.
        BadLineCase{"EmptyTimestampField", row("", plainValues()),
                    QStringLiteral("Too few tab fields (17, need \u226518)")},
        BadLineCase{"UnreadableTimestamp", " " + row("2024-03-05 14:07:09 ", plainValues()) + "\t ",
                    QStringLiteral("Timestamp not parseable: 2024-03-05 14:07:09")},
        BadLineCase{"NonAsciiPadding", row("\xC2\xA0yesterday\xC2\xA0", plainValues()),
                    QStringLiteral("Timestamp not parseable: yesterday")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StatsLogParser, BlankLinesAreSkippedSilently) {
    // Besides spaces and tabs, the blank lines include one holding only U+2028, a Unicode line
    // separator, and one holding only a carriage return.
    Lines in(kHeader + "\n\n   \n\t\t\n\xE2\x80\xA8\n" + kData + "\n\r\n");
    const auto out = parse(in);
    EXPECT_EQ(out.entries.size(), 1u);
    EXPECT_TRUE(out.diagnostics.empty());
}

// The second good line is an hour earlier than the first, so sorting by time would be caught. The
// bad lines have one and two fields and must stay two separate diagnostics.
TEST(StatsLogParser, EntriesAndDiagnosticsKeepLineOrder) {
    Lines in(row("2024-03-05 10:00:00.000 +0000", plainValues()) + "\nbad one\n" +
             row("2024-03-05 09:00:00.000 +0000", plainValues()) + "\nbad\ttwo\n");
    const auto out = parse(in);
    ASSERT_EQ(out.entries.size(), 2u);
    EXPECT_GT(out.entries[0].timestamp, out.entries[1].timestamp);
    ASSERT_EQ(out.diagnostics.size(), 2u);
    EXPECT_EQ(out.diagnostics[0].sampleRawLine, QStringLiteral("bad one"));
    EXPECT_EQ(out.diagnostics[1].sampleRawLine, QStringLiteral("bad\ttwo"));
}

TEST(StatsLogParser, EmptyInputGivesNothing) {
    Lines in("");
    const auto out = parse(in);
    EXPECT_TRUE(out.entries.empty());
    EXPECT_TRUE(out.diagnostics.empty());
}

// One value text in a floating-point column (Cache Hit %) and in an integer
// column (Pro Clients), read by each variant. Unreadable values are 0 and never
// cost the line its entry.
struct ValueCase {
    const char* name;
    std::string text;
    double englishReal;
    double germanReal;
    // One expectation serves both variants, because the decimal comma makes no difference to
    // integer columns.
    std::int64_t integer;
};

class StatsValueTest : public ::testing::TestWithParam<ValueCase> {};

// The same text goes into a real and an integer column of one line, so a text that only one of
// them can read shows both outcomes at once. Index 5, between the two, must keep its 0.25.
TEST_P(StatsValueTest, ReadsColumnValue) {
    const ValueCase& c = GetParam();
    auto values = plainValues();
    values[4] = c.text; // Cache Hit %
    values[6] = c.text; // Pro Clients
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        Lines in(row(kTs, values));
        const auto out = parse(in, german);
        ASSERT_TRUE(out.diagnostics.empty());
        ASSERT_EQ(out.entries.size(), 1u);
        const double expected = german ? c.germanReal : c.englishReal;
        // EXPECT_DOUBLE_EQ allows a few units in the last place, and the largest finite double is
        // that close to infinity. Exact equality makes sure that an overflow really gives
        // infinity.
        if (std::isinf(expected))
            EXPECT_EQ(out.entries[0].cacheHitPercent, expected);
        else
            EXPECT_DOUBLE_EQ(out.entries[0].cacheHitPercent, expected);
        EXPECT_EQ(out.entries[0].proClients, c.integer);
        EXPECT_DOUBLE_EQ(out.entries[0].cacheUnsavedPercent, 0.25); // neighbours untouched
    }
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// A point is a decimal point in German too, not a thousands mark: "1.234" reads as 1.234, and
// "1.234,5" has two marks and gives 0. Integer columns need the whole text to be an integer, so
// "5.0" gives 0, not 5. 9223372036854775808 is one above the 64-bit maximum and also gives 0
// instead of being clamped, while the real column holds it. Hexadecimal 0x1.8p1 is 1.5 times 2, so
// 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatsValueTest,
    ::testing::Values(
        ValueCase{"Plain", "42", 42, 42, 42}, ValueCase{"Empty", "", 0, 0, 0},
        ValueCase{"Hyphen", "-", 0, 0, 0}, ValueCase{"NotAvailable", "n/a", 0, 0, 0},
        ValueCase{"LeadingBlank", " 5", 0, 0, 0}, ValueCase{"TrailingBlank", "5 ", 0, 0, 0},
        ValueCase{"DecimalComma", "97,5", 0, 97.5, 0}, ValueCase{"GroupedComma", "1.234,5", 0, 0, 0},
        ValueCase{"PointThousands", "1.234", 1.234, 1.234, 0}, ValueCase{"CommaInteger", "12,0", 0, 12.0, 0},
        ValueCase{"PlusSign", "+5", 5, 5, 5}, ValueCase{"MinusSign", "-3", -3, -3, -3},
        ValueCase{"DecimalPoint", "5.0", 5, 5, 0}, ValueCase{"DoubleSign", "+-5", 0, 0, 0},
        ValueCase{"BeyondInt64", "9223372036854775808", 9223372036854775808.0, 9223372036854775808.0, 0},
        ValueCase{"Int64Min", "-9223372036854775808", -9223372036854775808.0, -9223372036854775808.0,
                  std::numeric_limits<std::int64_t>::min()},
        ValueCase{"Exponent", "1.5e3", 1500, 1500, 0}, ValueCase{"Hexadecimal", "0x1.8p1", 3, 3, 0},
        ValueCase{"Infinity", "inf", kInf, kInf, 0}, ValueCase{"Overflow", "1e999", kInf, kInf, 0},
        ValueCase{"NegativeOverflow", "-1e999", -kInf, -kInf, 0}, ValueCase{"Underflow", "1e-999", 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The strtod-like reader on its own: the forms the C library takes in the "C"
// locale, and nothing around them.
TEST(StatsNumbers, ReadsTheCLibraryForms) {
    struct Case {
        const char* text;
        // Empty means the text must be refused, which the direct reader keeps apart from a value
        // of 0.
        std::optional<double> value;
    };
    // The whole text has to be a number. strtod itself would skip the blank in " 1" and read the 1
    // of "1e", but both are refused here. Out-of-range results are still values:
    // 100000000000000000000e300 is 1e320, beyond a double, and gives infinity, while far too small
    // ones give 0.
    const Case cases[] = {
        {"0.5", 0.5},
        {".5", 0.5},
        {"5.", 5.0},
        {"-0x10", -16.0},
        {"0X.8", 0.5},
        {"0x1p-2", 0.25},
        {"0x", {}},
        {"0x-1", {}},
        {"0xinf", {}},
        {"0x1p99999", kInf},
        {"0x1p-99999", 0.0},
        {"1e", {}},
        {"e5", {}},
        {"INFINITY", kInf},
        {"-inf", -kInf},
        {"\t1", {}},
        {"\v1", {}},
        {" 1", {}},
        {"1,5", {}},
        {"0.0000000000000000000000000000001e-999", 0.0},
        {"100000000000000000000e300", kInf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseDoubleStrtodC(c.text), c.value);
    }
    // The literal is split because "\01" would be a single octal escape. The length is passed
    // explicitly, since a string_view made from a plain pointer would stop at the null character.
    EXPECT_FALSE(parseDoubleStrtodC(std::string_view("\0"
                                                     "1",
                                                     2)));
    EXPECT_FALSE(parseDoubleStrtodC(std::string_view("1\0", 2)));
    // NaN is unequal to itself, so these cases can't go through the equality check of the table.
    EXPECT_TRUE(std::isnan(*parseDoubleStrtodC("nan")));
    EXPECT_TRUE(std::isnan(*parseDoubleStrtodC("-NaN(123)")));
    EXPECT_DOUBLE_EQ(statsFloatOrZeroGerman(std::string(100, '0') + ",5"),
                     0.5); // longer than the stack buffer
}

// Plain decimals take a shortcut; it must round exactly as the general reader.
TEST(StatsNumbers, PlainDecimalsRoundLikeTheGeneralReader) {
    // The fixed seed and the plain remainders, in place of library distributions, give the same
    // texts on every platform, so a failure can be repeated.
    std::mt19937_64 random(20240305);
    // Picked for rounding and sign: 9007199254740993 is 2^53 + 1, which no double holds, so it
    // must round to the even neighbour 9007199254740992. Others have more digits than 64 bits can
    // hold, and "-0" must keep its sign.
    std::vector<std::string> texts = {"9007199254740993",
                                      "0.9007199254740993",
                                      "9007199254740992.5",
                                      "1234567890123456789",
                                      "0.1234567890123456789012",
                                      "1.00000000000000000000001",
                                      "-0",
                                      "-0.0",
                                      "000000000000000000000001.5"};
    for (int i = 0; i < 20000; ++i) {
        std::string text = random() % 2 ? "-" : "";
        // Gives 0 to 11 digits before the point and 0 to 13 after it.
        const int whole = static_cast<int>(random() % 12), fraction = static_cast<int>(random() % 14);
        for (int d = 0; d < whole; ++d)
            text += static_cast<char>('0' + random() % 10);
        if (fraction > 0 || whole == 0) text += '.';
        // The second condition forces one digit when both counts are 0, giving a text like ".7"
        // rather than a lone point. With whole digits but no fraction, the text has no point at
        // all.
        for (int d = 0; d < fraction || (whole == 0 && d == 0); ++d)
            text += static_cast<char>('0' + random() % 10);
        texts.push_back(text);
    }
    for (const auto& text : texts) {
        double expected = 0;
        const bool negative = text.front() == '-';
        const char* first = text.data() + (negative ? 1 : 0);
        const auto result = std::from_chars(first, text.data() + text.size(), expected);
        ASSERT_EQ(result.ec, std::errc()) << text;
        // Rounding to nearest is symmetric, so negating the result for the unsigned text gives the
        // right value, and it turns 0 into -0.0.
        if (negative) expected = -expected;
        const auto value = parseDoubleStrtodC(text);
        ASSERT_TRUE(value) << text;
        // Compares bit patterns, because == treats -0.0 and 0.0 as equal and would miss a lost
        // sign.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*value), std::bit_cast<std::uint64_t>(expected)) << text;
    }
}

// The user's locale must not change how numbers read: a German numeric locale
// would otherwise turn "97.5" into 97 or 0.
TEST(StatsLogParser, IgnoresTheProcessLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, since a later setlocale call may overwrite the string it returned.
    const std::string saved = previous ? previous : "C";
    bool switched = false;
    // Locale names differ between systems, so the first one that the system accepts is used.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "German_Germany.1252"})
        if (std::setlocale(LC_NUMERIC, name)) {
            switched = true;
            break;
        }
    // A failed setlocale leaves the locale as it was, so there is nothing to restore before
    // skipping.
    if (!switched) GTEST_SKIP() << "no German locale installed";

    auto values = plainValues();
    values[4] = "97,5";
    Lines in(row(kTs, plainValues()) + "\n" + row(kTs, values));
    const auto english = parse(in);
    const auto german = parse(in, true);
    // Restored before the assertions, because a failing ASSERT returns from the test and would
    // leave the German locale on for the tests that follow.
    std::setlocale(LC_NUMERIC, saved.c_str());

    ASSERT_EQ(english.entries.size(), 2u);
    EXPECT_DOUBLE_EQ(english.entries[0].cacheHitPercent, 99.5);
    // Still 0: the English parser must refuse the comma even while the C library's own locale
    // would accept it.
    EXPECT_DOUBLE_EQ(english.entries[1].cacheHitPercent, 0);
    ASSERT_EQ(german.entries.size(), 2u);
    EXPECT_DOUBLE_EQ(german.entries[0].cacheHitPercent, 99.5);
    EXPECT_DOUBLE_EQ(german.entries[1].cacheHitPercent, 97.5);
}

} // namespace
} // namespace quorvane

namespace quorvane {
namespace {

struct CompactValueCase {
    const char* name;
    const char* figure; // written into every real-valued column
    const char* count;  // written into every count column
};

class StatsCompactValueTest : public ::testing::TestWithParam<CompactValueCase> {};

// Figures with many decimals, large, negative or special, and counts beyond
// 32 bits read exactly as the C library reads them, whether they fit the
// record's four bytes or not.
TEST_P(StatsCompactValueTest, ReadsEveryValueExactly) {
    const auto& c = GetParam();
    // Every column starts as a count, then the ten real-valued ones are overwritten. Indices 6 to
    // 10, 12 and 16 stay counts.
    std::vector<std::string> values(17, c.count);
    for (std::size_t i : {0u, 1u, 2u, 3u, 4u, 5u, 11u, 13u, 14u, 15u})
        values[i] = c.figure;
    Lines in(row(kTs, values) + "\n");
    const auto out = parse(in);
    ASSERT_EQ(out.entries.size(), 1u);
    const StatsEntry& e = out.entries[0];
    // Bit patterns tell -0.0 from 0.0 and leave no tolerance for a value that was rounded on the
    // way.
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    // strtod follows the process locale, so this reference is right only while the decimal mark is
    // a point.
    const std::uint64_t figure = bits(std::strtod(c.figure, nullptr));
    // The conversions also give the braced list a single element type, without which the loop
    // wouldn't compile.
    for (double v : {double(e.networkKBSecIn), double(e.networkKBSecOut), double(e.diskKBSecRead),
                     double(e.diskKBSecWritten), double(e.cacheHitPercent), double(e.cacheUnsavedPercent),
                     double(e.remoteCallsSec), double(e.elapsedTimePerCall), double(e.waitTimePerCall),
                     double(e.ioTimePerCall)})
        EXPECT_EQ(bits(v), figure) << v;
    const std::int64_t count = std::strtoll(c.count, nullptr, 10);
    for (std::int64_t v :
         {std::int64_t(e.proClients), std::int64_t(e.openDatabases), std::int64_t(e.odbcClients),
          std::int64_t(e.webDirectClients), std::int64_t(e.customWebClients),
          std::int64_t(e.remoteCallsInProgress), std::int64_t(e.goClients)})
        EXPECT_EQ(v, count);
}

// Values are chosen to expose narrowing. 123456789.5 would become 123456792 in a 32-bit float.
// 3000000000 exceeds the signed 32-bit maximum of 2147483647, and 4294967296 is 2^32, whose low 32
// bits are all zero, so a truncated read would give 0. The two 19-digit counts are the limits of a
// signed 64-bit integer.
INSTANTIATE_TEST_SUITE_P(Values, StatsCompactValueTest,
                         ::testing::Values(CompactValueCase{"fewDecimals", "1428.571", "7"},
                                           CompactValueCase{"manyDecimals", "97.123456789", "3000000000"},
                                           CompactValueCase{"negative", "-0.25", "-5"},
                                           CompactValueCase{"negativeZero", "-0.0", "-2147483648"},
                                           CompactValueCase{"large", "123456789.5", "9223372036854775807"},
                                           CompactValueCase{"exponent", "1e-7", "-9223372036854775808"},
                                           CompactValueCase{"infinity", "inf", "4294967296"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvane
