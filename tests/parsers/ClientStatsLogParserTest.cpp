/*
 * Feeds small tab-separated logs straight to parseClientStatsLog and checks the entries and
 * diagnostics that come back, without detecting a log type from a file name. Test lines are built
 * by joining a timestamp to a list of columns, so a case changes just the columns it is about. The
 * tests cover the order of the columns, which lines are skipped, reported or kept, how a
 * diagnostic quotes its line, and how number columns are read. A line with a bad timestamp or too
 * few fields gives a diagnostic and no entry, while a bad number gives 0 and no diagnostic.
 */
#include "parsers/ClientStatsLogParser.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quorvane {
namespace {

using test::Lines;
using test::qs;

// Nine names, as many as the fields the parser needs, so a header that is not skipped passes the
// field count and fails at its timestamp.
const std::string kHeader =
    "Timestamp\tNetwork Bytes In\tNetwork Bytes Out\tRemote Calls\tRemote Calls In Progress\t"
    "Elapsed Time\tWait Time\tI/O Time\tClient name";
const std::string kGermanHeader =
    "Zeitstempel\tNetzwerk-Bytes ein\tNetzwerk-Bytes aus\tRemote-Aufrufe\tRemote-Aufrufe "
    "in Bearbeitung\tVerstrichene Zeit\tWartezeit\tE/A-Zeit\tClient-Name";

const std::string kTs = "2024-03-05 14:07:09.123 -0800";
// The same moment in UTC: 14:07:09 at -0800 is 22:07:09. The .123 is not passed on, so the
// expected value is in whole seconds.
const EpochMs kTsMs = epochMsFromCivil(2024, 3, 5, 22, 7, 9);

// The eight columns after the timestamp. The seven numbers all differ, so two swapped columns
// cannot pass unnoticed.
std::vector<std::string> plainColumns() {
    return {"1000", "2000", "30", "4", "5000", "600", "70", "Anna Berg (WS-07) [192.168.1.20]"};
}

// Puts a tab before each column, so eight columns make nine fields, and an empty column still
// counts as one. No line break is added; callers append their own.
std::string row(const std::string& timestamp, const std::vector<std::string>& columns) {
    std::string line = timestamp;
    for (const auto& c : columns)
        line += "\t" + c;
    return line;
}

// Built from kTs during initialization, so it must stay below it: globals of one source file are
// initialized in the order they are defined.
const std::string kData = row(kTs, plainColumns());

ParserOutput<ClientStatsEntry> parse(const Lines& in) {
    TextArena arena;
    return parseClientStatsLog(in.lines, arena);
}

TEST(ClientStatsLogParser, MapsEveryColumnInOrder) {
    Lines in(kHeader + "\n" + kData + "\n");
    const auto out = parse(in);
    ASSERT_TRUE(out.diagnostics.empty());
    ASSERT_EQ(out.entries.size(), 1u);
    const ClientStatsEntry& e = out.entries[0];
    // Ids count entries, not lines: the header came first, yet the first data line gets 0.
    EXPECT_EQ(e.id, 0u);
    EXPECT_EQ(e.timestamp, kTsMs);
    EXPECT_EQ(e.timestampRaw, kTs);
    EXPECT_EQ(e.networkBytesIn, 1000);
    EXPECT_EQ(e.networkBytesOut, 2000);
    EXPECT_EQ(e.remoteCalls, 30);
    EXPECT_EQ(e.remoteCallsInProgress, 4);
    EXPECT_EQ(e.elapsedTime, 5000);
    EXPECT_EQ(e.waitTime, 600);
    EXPECT_EQ(e.ioTime, 70);
    EXPECT_EQ(e.clientName, "Anna Berg (WS-07) [192.168.1.20]");
}

// Seven numbers and three pieces of name make eleven fields after the timestamp is counted in as
// the first; everything from the ninth on is the name, its tabs kept. The spaces after the
// timestamp and at the line's end must not reach the entry.
TEST(ClientStatsLogParser, ClientNameWithTabsComesThroughWhole) {
    auto columns = plainColumns();
    columns.back() = "Anna";
    columns.push_back("Berg");
    columns.push_back("[10.0.0.1]");
    Lines in(row(kTs + "  ", columns) + "   \r\n");
    const auto out = parse(in);
    ASSERT_EQ(out.entries.size(), 1u);
    EXPECT_EQ(out.entries[0].timestampRaw, kTs);
    EXPECT_EQ(out.entries[0].clientName, "Anna\tBerg\t[10.0.0.1]");
}

struct LinesCase {
    const char* name;
    std::string text;
    std::size_t entries;
    // Every expected reason, in line order; empty means that nothing may be reported.
    std::vector<QString> reasons;
};

class ClientStatsLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(ClientStatsLinesTest, EntriesAndReasons) {
    const LinesCase& c = GetParam();
    Lines in(c.text);
    const auto out = parse(in);
    EXPECT_EQ(out.entries.size(), c.entries);
    std::vector<QString> reasons;
    for (const auto& d : out.diagnostics) {
        reasons.push_back(d.reason);
        EXPECT_EQ(d.parser, QStringLiteral("ClientStats"));
        EXPECT_EQ(d.count, 1);
    }
    EXPECT_EQ(reasons, c.reasons);
}

// Without the client name a row has eight fields, one too few.
std::vector<std::string> sevenColumns() {
    auto columns = plainColumns();
    columns.pop_back();
    return columns;
}

// A header is skipped silently on the first line only; repeated later, it is reported as a bad
// line. The field count is checked before the timestamp, so "not a stats line" is reported for its
// 1 field and not for its text. Lines of nothing but spaces, tabs or a no-break space give neither
// entry nor diagnostic. GoogleTest allows only letters, digits and underscores in the case names.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClientStatsLinesTest,
    ::testing::Values(LinesCase{"HeaderSkipped", kHeader + "\n" + kData + "\n" + kData, 2, {}},
                      LinesCase{"NoHeader", kData + "\n" + kData, 2, {}},
                      LinesCase{"HeaderRepeated",
                                kHeader + "\n" + kData + "\n" + kHeader,
                                1,
                                {QStringLiteral("Timestamp not parseable: Timestamp")}},
                      // One parser for every language: a German header is just a bad line.
                      LinesCase{"GermanHeader",
                                kGermanHeader + "\n" + kData,
                                1,
                                {QStringLiteral("Timestamp not parseable: Zeitstempel")}},
                      LinesCase{"EightFields",
                                row(kTs, sevenColumns()),
                                0,
                                {QStringLiteral("Too few tab fields (8, need \u22659)")}},
                      LinesCase{"NoTab",
                                kHeader + "\nnot a stats line",
                                0,
                                {QStringLiteral("Too few tab fields (1, need \u22659)")}},
                      LinesCase{"BlankAndPaddingLines", "\n   \n\t \t\n" + kData + "\n\xC2\xA0\n", 1, {}},
                      LinesCase{"UnreadableTimestamp",
                                row("2024-03-05", plainColumns()) + "\n" + kData,
                                1,
                                {QStringLiteral("Timestamp not parseable: 2024-03-05")}}),
    [](const auto& info) { return std::string(info.param.name); });

// The padding must be gone before the fields are split, or the leading tab would make the first
// field empty and the reason would not name "never". The sample line still keeps it.
TEST(ClientStatsLogParser, DiagnosticKeepsTheLineAsHandedIn) {
    const std::string line = "\t " + row("never", plainColumns()) + " \t";
    Lines in(kHeader + "\n" + line);
    const auto out = parse(in);
    ASSERT_EQ(out.diagnostics.size(), 1u);
    EXPECT_EQ(out.diagnostics[0].reason, QStringLiteral("Timestamp not parseable: never"));
    EXPECT_EQ(out.diagnostics[0].sampleRawLine, qs(line));
    EXPECT_EQ(out.diagnostics[0].firstSeen, out.diagnostics[0].lastSeen);
}

// A column that is not wholly an integer reads as 0 and the entry stays. Numbers are not trimmed,
// so " 7" is 0 too, and one above the 64-bit maximum gives 0 instead of being capped.
TEST(ClientStatsLogParser, NumbersAreStrictIntegers) {
    struct Case {
        const char* text;
        std::int64_t value;
    };
    const Case cases[] = {{"12", 12},
                          {"-3", -3},
                          {"+4", 4},
                          {"1.5", 0},
                          {"1,500", 0},
                          {" 7", 0},
                          {"7 ", 0},
                          {"abc", 0},
                          {"", 0},
                          {"-", 0},
                          {"9223372036854775807", 9223372036854775807},
                          {"9223372036854775808", 0},
                          {"\xD9\xA1", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Seven copies of the text, one for each number column, so all of them must follow the
        // same rule.
        std::vector<std::string> columns(7, c.text);
        columns.push_back("Client");
        Lines in(row(kTs, columns));
        const auto out = parse(in);
        ASSERT_TRUE(out.diagnostics.empty());
        ASSERT_EQ(out.entries.size(), 1u);
        const ClientStatsEntry& e = out.entries[0];
        for (const std::int64_t v : {e.networkBytesIn, e.networkBytesOut, e.remoteCalls,
                                     e.remoteCallsInProgress, e.elapsedTime, e.waitTime, e.ioTime})
            EXPECT_EQ(v, c.value);
    }
}

} // namespace
} // namespace quorvane

namespace quorvane {
namespace {

struct LargeCountCase {
    const char* name;
    const char* value; // written into every number column
    std::int64_t expected;
};

class ClientStatsLargeCountTest : public ::testing::TestWithParam<LargeCountCase> {};

// Byte counts and times beyond 32 bits, and negative ones, stay exact.
TEST_P(ClientStatsLargeCountTest, ReadsEveryColumnExactly) {
    const auto& c = GetParam();
    std::vector<std::string> columns(7, c.value);
    columns.push_back("Anna");
    Lines in(row(kTs, columns) + "\n");
    const auto out = parse(in);
    ASSERT_EQ(out.entries.size(), 1u);
    const ClientStatsEntry& e = out.entries[0];
    // The casts give the braced list a single element type, which it needs to compile, whatever
    // integer types the fields have.
    for (std::int64_t v : {std::int64_t(e.networkBytesIn), std::int64_t(e.networkBytesOut),
                           std::int64_t(e.remoteCalls), std::int64_t(e.remoteCallsInProgress),
                           std::int64_t(e.elapsedTime), std::int64_t(e.waitTime), std::int64_t(e.ioTime)})
        EXPECT_EQ(v, c.expected);
    EXPECT_EQ(e.clientName, "Anna");
}

// Values that 32 bits would change: 5368709120 would be cut to 1073741824, and 2147483648 would
// turn into -2147483648.
INSTANTIATE_TEST_SUITE_P(Values, ClientStatsLargeCountTest,
                         ::testing::Values(LargeCountCase{"small", "1000", 1000},
                                           LargeCountCase{"above4GiB", "5368709120", 5368709120},
                                           LargeCountCase{"justAboveInt32", "2147483648", 2147483648},
                                           LargeCountCase{"negative", "-1", -1},
                                           LargeCountCase{"veryNegative", "-3000000000", -3000000000},
                                           LargeCountCase{"int64Max", "9223372036854775807",
                                                          9223372036854775807}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvane
