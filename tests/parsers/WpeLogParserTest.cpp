/*
 * Checks how WPE log lines of nine tab-separated columns become entries, and how the client column
 * is split into address and port. Most tests write the log text inline, run it through parse and
 * compare the entries with the diagnostics, so every input line is accounted for as an entry, a
 * report or a line skipped on purpose. Much of the effort goes into telling short lines apart:
 * nine columns with empty ones at the end, the five-column form of older engines, and lines cut
 * off while being written. The table at the end calls splitClientAddress directly.
 */
#include "parsers/WpeLogParser.h"

#include "support/CaseNames.h"
#include "support/TestSupport.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace quorvane {
namespace {

using test::Lines;

// Nine bracketed names, as many as a data line has columns. A header that is not skipped therefore
// passes the column count and is stopped only by its timestamp.
constexpr const char* kHeader =
    "[TIMESTAMP_GMT]\t[WPC_HOSTNAME]\t[CLIENT_IP:PORT]\t[ACCOUNT_NAME]\t[MODULE_TYPE]\t"
    "[SEVERITY]\t[FM_ERRORCODE]\t[RETURN_BYTES]\t[MESSAGE]";

std::string str(const QString& s) {
    return s.toStdString();
}

ParserOutput<WpeEntry> parse(const Lines& lines) {
    TextArena arena;
    return parseWpeLog(lines.lines, arena);
}

TEST(WpeLogParser, ReadsEveryColumnOfADataLine) {
    Lines log(
        std::string(kHeader) +
        "\n2024-03-05 14:07:09.123 -0800\twpe01.example.com\t192.0.2.10:51234\tadmin\tXML\tINFO\t0\t1532\t"
        "/fmi/xml/fmresultset.xml?-db=Sales&-findall\n");
    const auto out = parse(log);

    ASSERT_EQ(out.entries.size(), 1u);
    EXPECT_TRUE(out.diagnostics.empty());
    const WpeEntry& e = out.entries[0];
    EXPECT_EQ(e.id, 0u);
    // 14:07:09 at -0800 is 22:07:09 UTC. The milliseconds are not part of the expected time; only
    // timestampRaw still has them.
    EXPECT_EQ(e.timestamp, epochMsFromCivil(2024, 3, 5, 22, 7, 9));
    EXPECT_EQ(e.timestampRaw.view(), "2024-03-05 14:07:09.123 -0800");
    EXPECT_EQ(e.hostname.view(), "wpe01.example.com");
    EXPECT_EQ(e.clientIP.view(), "192.0.2.10");
    EXPECT_EQ(e.clientPort.view(), "51234");
    EXPECT_EQ(e.accountName.view(), "admin");
    EXPECT_EQ(e.moduleType.view(), "XML");
    EXPECT_EQ(e.severity.view(), "INFO");
    EXPECT_EQ(e.fmErrorCode, 0);
    EXPECT_EQ(e.returnBytes, 1532);
    EXPECT_EQ(e.message.view(), "/fmi/xml/fmresultset.xml?-db=Sales&-findall");
}

// The first header is skipped and the second is read as data. Its nine columns are enough, so the
// report names the timestamp and not the column count.
TEST(WpeLogParser, HeaderIsOnlyRecognisedOnTheFirstLine) {
    Lines log(std::string(kHeader) + "\n" + kHeader + "\n");
    const auto out = parse(log);

    EXPECT_TRUE(out.entries.empty());
    ASSERT_EQ(out.diagnostics.size(), 1u);
    EXPECT_EQ(str(out.diagnostics[0].parser), "WPE");
    EXPECT_EQ(str(out.diagnostics[0].reason), "Timestamp not parseable: [TIMESTAMP_GMT]");
    EXPECT_EQ(str(out.diagnostics[0].sampleRawLine), kHeader);
    EXPECT_EQ(out.diagnostics[0].count, 1);
}

TEST(WpeLogParser, FirstLineIsAHeaderWhenItNamesEitherBracketedColumn) {
    // Either name is enough, anywhere in the line, and the rest of the header may be missing. If
    // such a line were taken as data it would have too few columns and leave a diagnostic.
    for (const char* first : {"[TIMESTAMP_GMT] only", "something [WPC_HOSTNAME] else"}) {
        Lines log(std::string(first) + "\n2024-03-05 14:07:09 +0000\th\tc\ta\tm\ts\t1\t2\tmsg\n");
        const auto out = parse(log);
        EXPECT_EQ(out.entries.size(), 1u) << first;
        EXPECT_TRUE(out.diagnostics.empty()) << first;
    }
}

// The last of these lines is a non-breaking space in UTF-8, which counts as blank too. The line of
// tabs must not be reported as having too few columns.
TEST(WpeLogParser, BlankLinesGiveNeitherEntryNorDiagnostic) {
    Lines log("\n   \n\t\t\n\xC2\xA0\n");
    const auto out = parse(log);
    EXPECT_TRUE(out.entries.empty());
    EXPECT_TRUE(out.diagnostics.empty());
}

// The good second line shows that a bad line does not end the parse. The sample keeps the two
// leading blanks of the first line, while the reason for the fourth quotes its timestamp trimmed.
// That timestamp is refused because a time without an offset cannot be placed in UTC.
TEST(WpeLogParser, ReportsBadLinesInLineOrderWithTheUntrimmedLine) {
    Lines log("  2024-03-05 14:07:09 +0000\th\tc\ta\tm\ts\t1\t2\n"      // 8 columns
              "2024-03-05 14:07:10 +0000\th\tc\ta\tm\ts\t1\t2\tok\n"    // fine
              "yesterday\th\tc\ta\tm\ts\t1\t2\tmsg\n"                   // bad time
              " 2024-03-05 14:07:09.123 \th\tc\ta\tm\ts\t1\t2\tmsg\n"); // 23 bytes, no offset
    const auto out = parse(log);

    ASSERT_EQ(out.entries.size(), 1u);
    EXPECT_EQ(out.entries[0].message.view(), "ok");
    ASSERT_EQ(out.diagnostics.size(), 3u);
    EXPECT_EQ(str(out.diagnostics[0].reason), "Too few tab fields (8, need \u22659)");
    EXPECT_EQ(str(out.diagnostics[0].sampleRawLine), "  2024-03-05 14:07:09 +0000\th\tc\ta\tm\ts\t1\t2");
    EXPECT_EQ(str(out.diagnostics[1].reason), "Timestamp not parseable: yesterday");
    EXPECT_EQ(str(out.diagnostics[2].reason), "Timestamp not parseable: 2024-03-05 14:07:09.123");
    for (const auto& d : out.diagnostics)
        EXPECT_EQ(str(d.parser), "WPE");
}

// Only the first eight tabs separate columns. Later ones belong to the message, even two in a row,
// so the text after them is neither lost nor squeezed together.
TEST(WpeLogParser, MessageKeepsItsTabsFromTheNinthColumnOn) {
    Lines log("2024-03-05 14:07:09 +0000\th\tc\ta\tm\ts\t1\t2\tpart one\tpart two\t\tpart four\n"
              "2024-03-05 14:07:09 +0000\th\tc\ta\tm\ts\t1\t2\tonly\n");
    const auto out = parse(log);
    ASSERT_EQ(out.entries.size(), 2u);
    EXPECT_EQ(out.entries[0].message.view(), "part one\tpart two\t\tpart four");
    EXPECT_EQ(out.entries[1].message.view(), "only");
}

// The client column is trimmed before it is split, otherwise the address would start with a blank
// and the port would end with one.
TEST(WpeLogParser, TrimsHostAndClientButKeepsBlanksAroundAccountModuleAndSeverity) {
    Lines log("2024-03-05 14:07:09 +0000\t  host  \t 192.0.2.1:80 \t Admin \t JSON \t ERROR \t1\t2\tmsg\n");
    const auto out = parse(log);
    ASSERT_EQ(out.entries.size(), 1u);
    const WpeEntry& e = out.entries[0];
    EXPECT_EQ(e.hostname.view(), "host");
    EXPECT_EQ(e.clientIP.view(), "192.0.2.1");
    EXPECT_EQ(e.clientPort.view(), "80");
    EXPECT_EQ(e.accountName.view(), " Admin ");
    EXPECT_EQ(e.moduleType.view(), " JSON ");
    EXPECT_EQ(e.severity.view(), " ERROR ");
}

// Every case still gives an entry and no diagnostic, so a zero in these fields can also mean an
// unreadable value. The whole column must be a decimal integer: a sign is accepted, a blank, an
// exponent or a hex prefix is not. A value one above the 64-bit maximum becomes 0 and is not
// capped at the maximum.
TEST(WpeLogParser, NumbersThatDoNotConvertBecomeZeroSilently) {
    struct Case {
        const char* errorCode;
        const char* bytes;
        std::int64_t expectedError;
        std::int64_t expectedBytes;
    };
    const Case cases[] = {
        {"-", "n/a", 0, 0},    {"+200", "-5", 200, -5},
        {" 401", "12 ", 0, 0}, // these columns are not trimmed
        {"", "", 0, 0},        {"9223372036854775807", "9223372036854775808", INT64_MAX, 0},
        {"1e3", "0x10", 0, 0},
    };
    for (const Case& c : cases) {
        Lines log(std::string("2024-03-05 14:07:09 +0000\th\tc\ta\tm\ts\t") + c.errorCode + "\t" + c.bytes +
                  "\tmsg");
        const auto out = parse(log);
        ASSERT_EQ(out.entries.size(), 1u) << c.errorCode << " / " << c.bytes;
        EXPECT_TRUE(out.diagnostics.empty());
        EXPECT_EQ(out.entries[0].fmErrorCode, c.expectedError) << c.errorCode;
        EXPECT_EQ(out.entries[0].returnBytes, c.expectedBytes) << c.bytes;
    }
}

// Trimming the line strips the tabs in front of empty trailing columns; such a
// line still has its nine columns and must not be lost.
TEST(WpeLogParser, EmptyTrailingColumnsAreKeptNotReportedAsTooFew) {
    // In the second line the bytes column is empty and the message is a blank and a tab, which is
    // expected to come out empty. The third line ends in a blank without a tab, so nothing stands
    // for a ninth column and it is the only one reported.
    Lines log("2024-03-05 14:07:09 +0000\th\tc\ta\tm\ts\t7\t99\t\n"  // empty message
              "2024-03-05 14:07:09 +0000\th\tc\ta\tm\ts\t7\t\t \t\n" // empty bytes and message
              "2024-03-05 14:07:09 +0000\th\tc\ta\tm\ts\t7\t99 \n"); // really only 8 columns
    const auto out = parse(log);
    ASSERT_EQ(out.entries.size(), 2u);
    EXPECT_EQ(out.entries[0].returnBytes, 99);
    EXPECT_EQ(out.entries[0].message.view(), "");
    EXPECT_EQ(out.entries[1].fmErrorCode, 7);
    EXPECT_EQ(out.entries[1].returnBytes, 0);
    EXPECT_EQ(out.entries[1].message.view(), "");
    ASSERT_EQ(out.diagnostics.size(), 1u);
    EXPECT_EQ(str(out.diagnostics[0].reason), "Too few tab fields (8, need \u22659)");
}

// The brackets around an IPv6 address are removed even without a port, and the colons inside them
// are not taken as a port separator. An empty client column is accepted and leaves both parts
// empty.
TEST(WpeLogParser, ClientColumnWithoutPortGivesEmptyPort) {
    Lines log("2024-03-05 14:07:09 +0000\th\t[2001:db8::5]\ta\tm\ts\t1\t2\tmsg\n"
              "2024-03-05 14:07:09 +0000\th\t\ta\tm\ts\t1\t2\tmsg\n");
    const auto out = parse(log);
    ASSERT_EQ(out.entries.size(), 2u);
    EXPECT_EQ(out.entries[0].clientIP.view(), "2001:db8::5");
    EXPECT_EQ(out.entries[0].clientPort.view(), "");
    EXPECT_EQ(out.entries[1].clientIP.view(), "");
    EXPECT_EQ(out.entries[1].clientPort.view(), "");
    EXPECT_TRUE(out.diagnostics.empty());
}

// Older engines write five columns: timestamp, level, "-", "-", message. Such a
// line is read with its timestamp, level and message, the other fields empty;
// a short line that is not of that shape is still reported.
TEST(WpeLogParser, FiveColumnLinesOfOlderEngines) {
    struct Case {
        const char* label;
        std::string line;
        // Also chooses the branch in the loop below: with null the line must give one diagnostic
        // and no entry.
        const char* severity; // null: no entry
        const char* message;
        const char* reason; // the diagnostic when there is no entry
    };
    // The five-column form needs a readable timestamp, a level word in any case and "-" in both
    // the third and fourth columns; each refused case breaks one of these or the count. Tabs at
    // the end do not change the form: "done" followed by a tab is still five columns, and an empty
    // message is accepted. The reason counts columns after trimming, so the cut line with an empty
    // fifth column is reported with 4. A bad timestamp on a short line is reported as too few
    // fields, not as a timestamp problem.
    const Case cases[] = {
        {"signed out",
         "2024-02-20 08:01:12 +0100\tINFO\t-\t-\tUser [WebDirect-1F2E3](someone@example.com) has been signed "
         "out from database Orders.",
         "INFO", "User [WebDirect-1F2E3](someone@example.com) has been signed out from database Orders.", ""},
        {"warning", "2024-02-20 08:01:12 +0100\tWARNING\t-\t-\tSession timed out.", "WARNING",
         "Session timed out.", ""},
        {"trailing tab after the message", "2024-02-20 08:01:12 +0100\tINFO\t-\t-\tdone\t", "INFO", "done",
         ""},
        {"empty message", "2024-02-20 08:01:12 +0100\tINFO\t-\t-\t", "INFO", "", ""},
        {"no timestamp", "yesterday\tINFO\t-\t-\tdone", nullptr, "", "Too few tab fields (5, need \u22659)"},
        {"four columns", "2024-02-20 08:01:12 +0100\tINFO\t-\tdone", nullptr, "",
         "Too few tab fields (4, need \u22659)"},
        {"six columns", "2024-02-20 08:01:12 +0100\tINFO\t-\t-\tdone\tmore", nullptr, "",
         "Too few tab fields (6, need \u22659)"},
        {"level word in any case", "2024-02-20 08:01:12 +0100\tSevere\t-\t-\tdisk full", "Severe",
         "disk full", ""},
        // A current line cut after its fifth column is not the older shape.
        {"current line cut after five columns", "2024-02-20 08:01:12 +0100\twpe01\t192.0.2.10:80\tadmin\tXML",
         nullptr, "", "Too few tab fields (5, need \u22659)"},
        {"cut line whose fifth column is empty", "2024-02-20 08:01:12 +0100\twpe01\t192.0.2.10:80\tadmin\t",
         nullptr, "", "Too few tab fields (4, need \u22659)"},
        {"dashes but no level word", "2024-02-20 08:01:12 +0100\twpe01\t-\t-\tdone", nullptr, "",
         "Too few tab fields (5, need \u22659)"},
        {"level word but only one dash", "2024-02-20 08:01:12 +0100\tINFO\t-\tadmin\tdone", nullptr, "",
         "Too few tab fields (5, need \u22659)"},
        {"level word but no dashes", "2024-02-20 08:01:12 +0100\tINFO\t192.0.2.10:80\tadmin\tXML", nullptr,
         "", "Too few tab fields (5, need \u22659)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The header takes the first line, so the line under test is always read as data.
        Lines log(std::string(kHeader) + "\n" + c.line + "\n");
        const auto out = parse(log);
        if (!c.severity) {
            EXPECT_TRUE(out.entries.empty());
            ASSERT_EQ(out.diagnostics.size(), 1u);
            EXPECT_EQ(str(out.diagnostics[0].reason), c.reason);
            // The checks below need an entry and a severity, and this case has neither.
            continue;
        }
        EXPECT_TRUE(out.diagnostics.empty());
        ASSERT_EQ(out.entries.size(), 1u);
        const WpeEntry& e = out.entries[0];
        // 08:01:12 at +0100 is 07:01:12 UTC.
        EXPECT_EQ(e.timestamp, epochMsFromCivil(2024, 2, 20, 7, 1, 12));
        EXPECT_EQ(e.timestampRaw.view(), "2024-02-20 08:01:12 +0100");
        EXPECT_EQ(e.severity.view(), c.severity);
        EXPECT_EQ(e.message.view(), c.message);
        // From here on the fields must be empty or zero: the two dashes are placeholders and must
        // not end up as a client address or an account name.
        EXPECT_EQ(e.hostname.view(), "");
        EXPECT_EQ(e.clientIP.view(), "");
        EXPECT_EQ(e.clientPort.view(), "");
        EXPECT_EQ(e.accountName.view(), "");
        EXPECT_EQ(e.moduleType.view(), "");
        EXPECT_EQ(e.fmErrorCode, 0);
        EXPECT_EQ(e.returnBytes, 0);
    }
}

// A log whose writer was stopped mid-line: two whole lines and two cut ones
// are two requests and two reports, never four requests.
TEST(WpeLogParser, CutLinesAreNotCountedAsRequests) {
    // The second line is cut but ends in a line break, the fourth stops at the end of the text.
    // Both have five columns with a host name where the older form has its level, so neither may
    // be taken for that form.
    Lines log(std::string(kHeader) + "\n" +
              "2024-02-20 08:01:12 +0100\twpe01\t192.0.2.10:80\tadmin\tXML\tINFO\t0\t120\tok\n"
              "2024-02-20 08:01:13 +0100\twpe01\t192.0.2.11:80\tadmin\tXML\n"
              "2024-02-20 08:01:14 +0100\twpe01\t192.0.2.12:80\tguest\tJSON\tINFO\t0\t80\tok\n"
              "2024-02-20 08:01:15 +0100\twpe01\t192.0.2.13:80\tguest\tJSON");
    const auto out = parse(log);
    ASSERT_EQ(out.entries.size(), 2u);
    EXPECT_EQ(out.entries[0].clientIP.view(), "192.0.2.10");
    EXPECT_EQ(out.entries[1].clientIP.view(), "192.0.2.12");
    ASSERT_EQ(out.diagnostics.size(), 2u);
    for (const auto& d : out.diagnostics)
        EXPECT_EQ(str(d.reason), "Too few tab fields (5, need \u22659)");
    // Diagnostics follow line order, so the second one belongs to the last line, which is read
    // although no line break closes it.
    EXPECT_EQ(str(out.diagnostics[1].sampleRawLine),
              "2024-02-20 08:01:15 +0100\twpe01\t192.0.2.13:80\tguest\tJSON");
}

// Five written columns and four empty ones after them are a nine-column line.
TEST(WpeLogParser, FiveColumnsWithEmptyTrailingColumnsStayANineColumnLine) {
    // Without its last four tabs this is the cut line of the test above and would be reported. The
    // tabs alone make it nine columns, so they have to be considered before trimming removes them.
    Lines log("2024-02-20 08:01:12 +0100\twpe01\t192.0.2.10:80\tadmin\tXML\t\t\t\t\n");
    const auto out = parse(log);
    ASSERT_EQ(out.entries.size(), 1u);
    EXPECT_EQ(out.entries[0].hostname.view(), "wpe01");
    EXPECT_EQ(out.entries[0].clientIP.view(), "192.0.2.10");
    EXPECT_EQ(out.entries[0].moduleType.view(), "XML");
    EXPECT_EQ(out.entries[0].severity.view(), "");
}

// The column text is both the input and the source of the test name.
struct ClientCase {
    const char* column;
    const char* address;
    const char* port;
};

class SplitClientAddress : public ::testing::TestWithParam<ClientCase> {};

TEST_P(SplitClientAddress, SplitsAddressAndPort) {
    const ClientCase& c = GetParam();
    const ClientAddress split = splitClientAddress(c.column);
    EXPECT_EQ(split.address, c.address);
    EXPECT_EQ(split.port, c.port);
}

// Brackets count only as a closed pair at the start: the text between them is the address, and a
// port must follow directly after a colon, so "]x:443" gives none. Otherwise a single colon
// separates the port, and "[host:80" keeps its bracket in the address. Text with several colons
// and no closed brackets, such as 2001:db8::5, stays whole because no colon can be picked as the
// separator.
INSTANTIATE_TEST_SUITE_P(WpeLogParser, SplitClientAddress,
                         ::testing::Values(ClientCase{"192.0.2.10:51234", "192.0.2.10", "51234"},
                                           ClientCase{"192.0.2.10", "192.0.2.10", ""},
                                           ClientCase{"[2001:db8::5]:443", "2001:db8::5", "443"},
                                           ClientCase{"[2001:db8::5]", "2001:db8::5", ""},
                                           ClientCase{"[2001:db8::5]:", "2001:db8::5", ""},
                                           ClientCase{"[2001:db8::5]x:443", "2001:db8::5", ""},
                                           ClientCase{"[]:80", "", "80"},
                                           ClientCase{"2001:db8::5", "2001:db8::5", ""},
                                           ClientCase{"[2001:db8::5", "[2001:db8::5", ""},
                                           ClientCase{"[host:80", "[host", "80"},
                                           ClientCase{"wpe.example.com:8080", "wpe.example.com", "8080"},
                                           ClientCase{"host:", "host", ""}, ClientCase{"", "", ""}),
                         test::NumberedNameFrom<&ClientCase::column>{});

} // namespace
} // namespace quorvane
