/*
 * Checks how tab-separated OData log text turns into entries and diagnostics. The tests build a
 * Lines object from literal text, pass it through parse and compare the resulting fields with
 * fixed values. Each keeps its Lines in a local variable until the checks are done, so the source
 * text outlives the entries. Ordinary requests come from requestWithAddress, which leaves the
 * address as the only part that varies between them.
 */
#include "parsers/FmodataLogParser.h"

#include "model/Timestamps.h"
#include "support/TestSupport.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace quorvane {
namespace {

using test::Lines;
using test::qs;

// The arena ends with this call while the entries live on, so the checks may only read text that
// is not stored in it.
ParserOutput<FmodataEntry> parse(const Lines& input) {
    TextArena arena;
    return parseFmodataLog(input.lines, arena);
}

// Builds an eight-column line with error 0, account admin and size 7. The address goes in
// unchanged even when it is empty, because two tabs in a row still mark a column and the later
// columns keep their places.
std::string requestWithAddress(const std::string& address) {
    return "2024-03-05 14:07:09.123 -0800\t0\tINFO\t" + address +
           "\tadmin\tGET\t/fmi/odata/v4/Sales/Invoices\t7";
}

TEST(FmodataLogParser, ReadsEveryColumnOfARequestLine) {
    const Lines input("Timestamp\tError\tMessage\tUsage\n"
                      "2024-03-05 14:07:09.123 -0800\t-3\tERROR\t::ffff:10.0.0.5\tadmin\tPATCH\t"
                      "/fmi/odata/v4/Sales/Invoices(12)\t350\n");
    const auto out = parse(input);

    EXPECT_TRUE(out.diagnostics.empty());
    // ASSERT leaves the test here when the count is wrong, since reading entries[0] of an empty
    // result would be undefined.
    ASSERT_EQ(out.entries.size(), 1u);
    const FmodataEntry& e = out.entries[0];
    // 14:07:09 at -0800 is 22:07:09 UTC. The expected value has no 123 ms in it, so this form of
    // timestamp is read to whole seconds, while timestampRaw keeps the full text.
    EXPECT_EQ(e.timestamp, epochMsFromCivil(2024, 3, 5, 22, 7, 9));
    EXPECT_EQ(e.timestampRaw, "2024-03-05 14:07:09.123 -0800");
    EXPECT_EQ(e.errorCode, -3);
    EXPECT_EQ(e.level, "ERROR");
    EXPECT_EQ(e.ipAddress, "10.0.0.5");
    EXPECT_EQ(e.accountName, "admin");
    EXPECT_EQ(e.httpMethod, "PATCH");
    EXPECT_EQ(e.endpoint, "/fmi/odata/v4/Sales/Invoices(12)");
    EXPECT_EQ(e.usage, 350);
}

TEST(FmodataLogParser, DropsOnlyTheExactMappedIPv4Prefix) {
    struct Case {
        const char* column;
        const char* expected;
    };
    // The prefix is compared byte for byte at the very start of the column: capitals or a leading
    // blank leave the address as it is, and other IPv6 addresses are not shortened. A column
    // holding just the prefix becomes empty, which is still an entry and not an error.
    const Case cases[] = {
        {"::ffff:192.168.1.20", "192.168.1.20"},
        {"192.168.1.20", "192.168.1.20"},
        {"::1", "::1"},
        {"fe80::1", "fe80::1"},
        {"::FFFF:192.168.1.20", "::FFFF:192.168.1.20"},
        {" ::ffff:192.168.1.20", " ::ffff:192.168.1.20"},
        {"::ffff:", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        const Lines input(requestWithAddress(c.column));
        const auto out = parse(input);
        ASSERT_EQ(out.entries.size(), 1u);
        EXPECT_EQ(out.entries[0].ipAddress, c.expected);
    }
}

TEST(FmodataLogParser, SkipsTheHeaderAndReportsUnreadableLines) {
    const std::string shortLine = "2024-03-05 14:07:09.123 -0800\t0\tINFO\tdone";
    const std::string laterHeader = "Timestamp\tError\tLevel\tIP\tAccount\tMethod\tEndpoint";
    // Five lines go in: a header, a blank line, a four-column line, a good request and a
    // seven-column header. The first two vanish silently, and the third and fifth are reported in
    // file order.
    const Lines input("Timestamp\tError\tMessage\tUsage\n\n" + shortLine + "\n" + requestWithAddress("::1") +
                      "\n" + laterHeader + "\n");
    const auto out = parse(input);

    ASSERT_EQ(out.entries.size(), 1u);
    EXPECT_EQ(out.entries[0].usage, 7);
    ASSERT_EQ(out.diagnostics.size(), 2u);
    EXPECT_EQ(out.diagnostics[0].parser, qs("OData"));
    EXPECT_EQ(out.diagnostics[0].reason, qs("Too few tab fields (4, need ≥7)"));
    EXPECT_EQ(out.diagnostics[0].sampleRawLine, qs(shortLine));
    EXPECT_EQ(out.diagnostics[1].parser, qs("OData"));
    // The later header has seven columns and so passes the column count; it fails only when its
    // first column, the word Timestamp, is read as a time.
    EXPECT_EQ(out.diagnostics[1].reason, qs("Timestamp not parseable: Timestamp"));
    EXPECT_EQ(out.diagnostics[1].sampleRawLine, qs(laterHeader));
}

TEST(FmodataLogParser, ShortHeaderOnALaterLineFailsTheColumnCountFirst) {
    // The four-column OData header is too short to reach the timestamp test.
    const Lines input(requestWithAddress("::1") + "\nTimestamp\tError\tMessage\tUsage");
    const auto out = parse(input);

    ASSERT_EQ(out.entries.size(), 1u);
    ASSERT_EQ(out.diagnostics.size(), 1u);
    EXPECT_EQ(out.diagnostics[0].reason, qs("Too few tab fields (4, need ≥7)"));
}

TEST(FmodataLogParser, HeaderOnlyOrEmptyInputGivesNothing) {
    // A line of blanks counts as empty, so it must not be reported as having too few columns.
    for (const char* text : {"Timestamp\tError\tMessage\tUsage", "", "\n\n  \n"}) {
        SCOPED_TRACE(text);
        const Lines input(text);
        const auto out = parse(input);
        EXPECT_TRUE(out.entries.empty());
        EXPECT_TRUE(out.diagnostics.empty());
    }
}

// Servers also write the OData log without an account column: timestamp,
// error, level, address, method, endpoint, size. Each column is read by its
// meaning; a line with an account reads as before.
TEST(FmodataLogParser, LinesWithoutAnAccountColumnAreReadByMeaning) {
    struct Case {
        const char* line;
        const char* account;
        const char* method;
        const char* endpoint;
        std::int64_t usage;
    };
    // Seven columns can mean an account without a size or a size without an account, so the count
    // alone cannot decide. The fifth column must be a method in capitals and the sixth must start
    // with a slash for the account to be taken as absent. With "get" in fifth place the columns
    // are read by position instead: "get" is the account, the path is the method, "812" is the
    // endpoint and the missing size gives 0.
    const Case cases[] = {
        {"2025-06-02T09:15:00.120000+02:00\t0\tINFO\t198.51.100.7\tGET\t/fmi/odata/v4/Sales\t812", "", "GET",
         "/fmi/odata/v4/Sales", 812},
        {"2025-06-02T09:15:00.120000+02:00\t0\tINFO\t198.51.100.7\tPOST\t/fmi/odata/v4/Sales/Orders\t96", "",
         "POST", "/fmi/odata/v4/Sales/Orders", 96},
        {"2025-06-02T09:15:00.120000+02:00\t0\tINFO\t198.51.100.7\tPATCH\t/fmi/odata/v4/Sales/Orders(7)\t0",
         "", "PATCH", "/fmi/odata/v4/Sales/Orders(7)", 0},
        {"2025-06-02T09:15:00.120000+02:00\t0\tINFO\t198.51.100.7\tPUT\t/fmi/odata/v4/Sales/Orders(7)\tn/a",
         "", "PUT", "/fmi/odata/v4/Sales/Orders(7)", 0},
        {"2025-06-02T09:15:00.120000+02:00\t0\tINFO\t198.51.100.7\tDELETE\t/fmi/odata/v4/Sales/Orders(7)\t5",
         "", "DELETE", "/fmi/odata/v4/Sales/Orders(7)", 5},
        // An account and no size: read as before.
        {"2025-06-02T09:15:00.120000+02:00\t0\tINFO\t198.51.100.7\todata\tGET\t/fmi/odata/v4/Sales", "odata",
         "GET", "/fmi/odata/v4/Sales", 0},
        // Not the shape: the method written otherwise, no path, or an eighth column.
        {"2025-06-02T09:15:00.120000+02:00\t0\tINFO\t198.51.100.7\tget\t/fmi/odata/v4/Sales\t812", "get",
         "/fmi/odata/v4/Sales", "812", 0},
        {"2025-06-02T09:15:00.120000+02:00\t0\tINFO\t198.51.100.7\tGET\tfmi/odata/v4/Sales\t812", "GET",
         "fmi/odata/v4/Sales", "812", 0},
        {"2025-06-02T09:15:00.120000+02:00\t0\tINFO\t198.51.100.7\tGET\t/fmi/odata/v4/Sales\t812\t3", "GET",
         "/fmi/odata/v4/Sales", "812", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Lines input(c.line);
        const auto out = parse(input);
        // A size that is missing or not a number, such as "n/a", gives 0 without a diagnostic.
        EXPECT_TRUE(out.diagnostics.empty());
        ASSERT_EQ(out.entries.size(), 1u);
        const FmodataEntry& e = out.entries[0];
        // 09:15 at +02:00 is 07:15 UTC, and .120000 adds 120 ms: unlike the form with blanks, this
        // one keeps its milliseconds.
        EXPECT_EQ(e.timestamp, epochMsFromCivil(2025, 6, 2, 7, 15, 0) + 120);
        EXPECT_EQ(e.errorCode, 0);
        EXPECT_EQ(e.level, "INFO");
        EXPECT_EQ(e.ipAddress, "198.51.100.7");
        EXPECT_EQ(e.accountName, c.account);
        EXPECT_EQ(e.httpMethod, c.method);
        EXPECT_EQ(e.endpoint, c.endpoint);
        EXPECT_EQ(e.usage, c.usage);
    }
}

TEST(FmodataLogParser, LineWithoutAnAccountKeepsTheOtherColumnRules) {
    // Leaving out the account must not bypass the handling of the other columns: the mapped prefix
    // is still dropped, the error keeps its minus sign and a size with a plus sign is read as 3.
    const Lines input(
        "2025-06-02T09:15:01.250000+02:00\t-212\tERROR\t::ffff:198.51.100.9\tGET\t/fmi/odata/v4\t+3");
    const auto out = parse(input);
    ASSERT_EQ(out.entries.size(), 1u);
    EXPECT_EQ(out.entries[0].errorCode, -212);
    EXPECT_EQ(out.entries[0].level, "ERROR");
    EXPECT_EQ(out.entries[0].ipAddress, "198.51.100.9");
    EXPECT_EQ(out.entries[0].accountName, "");
    EXPECT_EQ(out.entries[0].usage, 3);
}

} // namespace
} // namespace quorvane
