#include "parsers/FmdapiLogParser.h"

#include "model/Timestamps.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace quorvane {
namespace {

using test::Lines;
using test::qs;

ParserOutput<FmdapiEntry> parse(const Lines& input) {
    TextArena arena;
    return parseFmdapiLog(input.lines, arena);
}

constexpr const char* kHeader = "Timestamp\tError\tLevel\tIP Address\tAccount\tMethod\tEndpoint\tUsage";
constexpr const char* kRequest = "2024-03-05 14:07:09.123 -0800\t0\tINFO\t10.0.0.5\tadmin\tGET\t"
                                 "/fmi/data/vLatest/databases/Sales/layouts/Invoices/records\t1234";

TEST(FmdapiLogParser, ReadsEveryColumnOfARequestLine) {
    const Lines input(std::string(kHeader) + "\n" + kRequest + "\n");
    const auto out = parse(input);

    ASSERT_EQ(out.entries.size(), 1u);
    EXPECT_TRUE(out.diagnostics.empty());
    const FmdapiEntry& e = out.entries[0];
    EXPECT_EQ(e.id, 0u);
    EXPECT_EQ(e.timestamp, epochMsFromCivil(2024, 3, 5, 22, 7, 9));
    EXPECT_EQ(e.timestampRaw, "2024-03-05 14:07:09.123 -0800");
    EXPECT_EQ(e.errorCode, 0);
    EXPECT_EQ(e.level, "INFO");
    EXPECT_EQ(e.ipAddress, "10.0.0.5");
    EXPECT_EQ(e.accountName, "admin");
    EXPECT_EQ(e.httpMethod, "GET");
    EXPECT_EQ(e.endpoint, "/fmi/data/vLatest/databases/Sales/layouts/Invoices/records");
    EXPECT_EQ(e.usage, 1234);
    EXPECT_EQ(e.database, OptText("Sales"));
}

TEST(FmdapiLogParser, OnlyTrimsTheLineAsAWhole) {
    // Inner columns keep their blanks; the first and last column lose the
    // line's outer white space (and a carriage return).
    const Lines input("  2024-03-05 14:07:09.123 -0800 \t12\t ERROR \t \tbob \tPOST\t/x\t77 \r\n");
    const auto out = parse(input);

    ASSERT_EQ(out.entries.size(), 1u);
    const FmdapiEntry& e = out.entries[0];
    EXPECT_EQ(e.timestampRaw, "2024-03-05 14:07:09.123 -0800");
    EXPECT_EQ(e.errorCode, 12);
    EXPECT_EQ(e.level, " ERROR ");
    EXPECT_EQ(e.ipAddress, " ");
    EXPECT_EQ(e.accountName, "bob ");
    EXPECT_EQ(e.usage, 77);
    EXPECT_FALSE(e.database.has_value());
}

TEST(FmdapiLogParser, HeaderIsOnlyRecognisedOnTheFirstLine) {
    {
        const Lines input(kHeader);
        const auto out = parse(input);
        EXPECT_TRUE(out.entries.empty());
        EXPECT_TRUE(out.diagnostics.empty());
    }
    {
        // A first line without "Timestamp" is data.
        const Lines input(std::string(kRequest) + "\n" + kHeader);
        const auto out = parse(input);
        ASSERT_EQ(out.entries.size(), 1u);
        ASSERT_EQ(out.diagnostics.size(), 1u);
        EXPECT_EQ(out.diagnostics[0].reason, qs("Timestamp not parseable: Timestamp"));
        EXPECT_EQ(out.diagnostics[0].sampleRawLine, qs(kHeader));
    }
    {
        // The header test is case-sensitive: "timestamp" is an ordinary line.
        const Lines input("timestamp\terror\tlevel\tip\taccount\tmethod\tendpoint");
        const auto out = parse(input);
        ASSERT_EQ(out.diagnostics.size(), 1u);
        EXPECT_EQ(out.diagnostics[0].reason, qs("Timestamp not parseable: timestamp"));
    }
}

TEST(FmdapiLogParser, ReportsLinesItCannotRead) {
    const std::string tooFew = "2024-03-05 14:07:09.123 -0800\t0\tINFO  ";
    const std::string badStamp = "\t yesterday noon \t0\tINFO\t1.2.3.4\tbob\tGET\t/x\t5";
    const Lines input(std::string("\n   \t \n") + tooFew + "\n" + kRequest + "\n" + badStamp + "\n");
    const auto out = parse(input);

    ASSERT_EQ(out.entries.size(), 1u);
    ASSERT_EQ(out.diagnostics.size(), 2u);
    EXPECT_EQ(out.diagnostics[0].parser, qs("DataAPI"));
    EXPECT_EQ(out.diagnostics[0].reason, qs("Too few tab fields (3, need ≥7)"));
    EXPECT_EQ(out.diagnostics[0].sampleRawLine, qs(tooFew));
    EXPECT_EQ(out.diagnostics[0].count, 1);
    EXPECT_TRUE(out.diagnostics[0].firstSeen.isValid());
    EXPECT_EQ(out.diagnostics[0].firstSeen, out.diagnostics[0].lastSeen);
    // The line loses its leading tab before splitting; column 0 is trimmed.
    EXPECT_EQ(out.diagnostics[1].reason, qs("Timestamp not parseable: yesterday noon"));
    EXPECT_EQ(out.diagnostics[1].sampleRawLine, qs(badStamp));
}

TEST(FmdapiLogParser, UsageIsOptionalAndExtraColumnsAreIgnored) {
    const Lines input("2024-03-05 14:07:09.123 -0800\t0\tINFO\t1.2.3.4\tbob\tGET\t/x\n"
                      "2024-03-05 14:07:10.123 -0800\t0\tINFO\t1.2.3.4\tbob\tGET\t/x\t9\textra\t\tmore");
    const auto out = parse(input);

    EXPECT_TRUE(out.diagnostics.empty());
    ASSERT_EQ(out.entries.size(), 2u);
    EXPECT_EQ(out.entries[0].usage, 0);
    EXPECT_EQ(out.entries[1].usage, 9);
    EXPECT_EQ(out.entries[1].endpoint, "/x");
}

TEST(FmdapiLogParser, NumbersAreStrictAndFallBackToZero) {
    struct Case {
        const char* column;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"-1", -1},
        {"+7", 7},
        {"401", 401},
        {" 5", 0},
        {"5 ", 0},
        {"", 0},
        {"abc", 0},
        {"1.5", 0},
        {"9223372036854775807", 9223372036854775807LL},
        {"9223372036854775808", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        // The usage column is the line's last, so it is tested in the middle
        // of the line by appending a further, ignored column.
        const Lines input(std::string("2024-03-05 14:07:09.123 -0800\t") + c.column +
                          "\tINFO\t1.2.3.4\tbob\tGET\t/x\t" + c.column + "\tend");
        const auto out = parse(input);
        ASSERT_EQ(out.entries.size(), 1u);
        EXPECT_TRUE(out.diagnostics.empty());
        EXPECT_EQ(out.entries[0].errorCode, c.expected);
        EXPECT_EQ(out.entries[0].usage, c.expected);
    }
}

TEST(FmdapiLogParser, EmptyInputGivesNothing) {
    const LogLines none;
    TextArena arena;
    const auto out = parseFmdapiLog(none, arena);
    EXPECT_TRUE(out.entries.empty());
    EXPECT_TRUE(out.diagnostics.empty());
}

TEST(FmdapiLogParser, DatabaseFromEndpoint) {
    struct Case {
        const char* endpoint;
        std::optional<std::string_view> database;
    };
    const Case cases[] = {
        {"/fmi/data/vLatest/databases/Sales/layouts/Invoices/records", "Sales"},
        {"/fmi/data/vLatest/databases/Sales/sessions", "Sales"},
        {"/fmi/data/v2/databases/Sales.fmp12", "Sales.fmp12"},
        {"/fmi/data/vLatest/databases/My%20Shop/layouts/x", "My%20Shop"},
        {"/fmi/data/vLatest/databases/Caf\xC3\xA9/records", "Caf\xC3\xA9"},
        {"/fmi/data/vLatest/productInfo", std::nullopt},
        {"/fmi/data/vLatest/databases/", std::nullopt},
        {"/fmi/data/vLatest/databases//layouts", std::nullopt},
        // A later occurrence still counts when the first names nothing.
        {"/databases//databases/Second/x", "Second"},
        {"/fmi/data/vLatest/Databases/Sales", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endpoint);
        const OptText db = databaseFromDataAPIEndpoint(c.endpoint);
        ASSERT_EQ(db.has_value(), c.database.has_value());
        if (c.database) {
            EXPECT_EQ(db.value(), *c.database);
        }
    }
}

} // namespace
} // namespace quorvane
