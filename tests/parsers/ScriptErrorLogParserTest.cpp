/*
 * Runs short, hand-written script error logs through parseScriptErrorsLog and compares the
 * resulting entries and diagnostics with exact expected values. A Parsed object splits the text
 * into lines, parses them on construction and keeps the result for the test to read. The whole-log
 * tests show that the first non-empty line settles where the columns are: a usable header maps
 * them, otherwise the default positions stay in force. The last two tests call the header mapping
 * and the name-and-number split directly, without a log around them.
 */
#include "parsers/ScriptErrorLogParser.h"

#include "model/text/TextUtil.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quorvane {
namespace {

using test::Lines;

// The member order matters: members are initialised in declaration order, and the initialiser of
// out reads lines and fills arena, so both must be declared before it. They also stay alive as
// long as out, so a test can read entry texts wherever those are stored.
struct Parsed {
    explicit Parsed(std::string text)
        : lines(std::move(text))
        , out(parseScriptErrorsLog(lines.lines, arena)) {}
    Lines lines;
    TextArena arena;
    ParserOutput<ScriptErrorEntry> out;

    // Copies the reasons in the order they were reported, so one comparison with a vector checks
    // their number, order and wording. An empty vector means that no line was reported.
    std::vector<std::string> reasons() const {
        std::vector<std::string> r;
        for (const auto& d : out.diagnostics)
            r.push_back(d.reason.toStdString());
        return r;
    }
};

std::string str(Text t) {
    return std::string(t.view());
}

// These names stand in the default column order, so a file with this header and one with no header
// read the same. MappingRules checks that against scriptErrorDefaultColumns().
constexpr const char* kHeader =
    "Timestamp\tSessionID\tFilename\tUsername\tScript Name\tScript Step\tError Code";
// 14:07:09 at -0800 is 22:07:09 UTC, which is why the tests expect hour 22. The expected value is
// built from whole seconds; the .123 is checked only in timestampRaw.
constexpr const char* kTs = "2024-03-05 14:07:09.123 -0800";

// Puts the error in the seventh column, index 6. An empty parameter drops its tab as well, so the
// line then ends right at the error column and a test can append its own tail.
std::string dataLine(const std::string& error, const std::string& parameter = "{\"id\": 7}") {
    return std::string(kTs) + "\tS-42\tSales.fmp12\tadmin\tImport Orders [12]\tGo to Record [3]\t" + error +
           (parameter.empty() ? "" : "\t" + parameter);
}

TEST(ScriptErrorLogParser, StandardLayoutFillsEveryField) {
    Parsed p(std::string(kHeader) + "\n" + dataLine("101") + "\n");
    ASSERT_EQ(p.out.entries.size(), 1u);
    EXPECT_TRUE(p.out.diagnostics.empty());
    const ScriptErrorEntry& e = p.out.entries[0];
    EXPECT_EQ(e.id, 0u);
    EXPECT_EQ(e.timestamp, epochMsFromCivil(2024, 3, 5, 22, 7, 9));
    EXPECT_EQ(str(e.timestampRaw), kTs);
    EXPECT_EQ(str(e.sessionID), "S-42");
    EXPECT_EQ(str(e.filename), "Sales.fmp12");
    EXPECT_EQ(str(e.username), "admin");
    EXPECT_EQ(str(e.scriptName), "Import Orders");
    // The trailing number is taken out of the name and stored apart, while scriptRaw keeps the
    // column whole. The step column is treated the same way.
    EXPECT_EQ(e.scriptID, 12);
    EXPECT_EQ(str(e.scriptRaw), "Import Orders [12]");
    EXPECT_EQ(str(e.scriptStep), "Go to Record");
    EXPECT_EQ(e.scriptStepNumber, 3);
    EXPECT_EQ(str(e.scriptStepRaw), "Go to Record [3]");
    EXPECT_EQ(e.errorCode, 101);
    EXPECT_EQ(str(e.errorCodeRaw), "101");
    EXPECT_EQ(str(e.parameter), "{\"id\": 7}");
}

TEST(ScriptErrorLogParser, ErrorColumnConversion) {
    struct Case {
        std::string column;
        // Optional, so that a missing or unusable code stays distinct from a real 0.
        std::optional<std::int64_t> code;
        std::vector<std::string> reasons;
    };
    // An empty or blank column gives no code and no diagnostic, while text that does not convert
    // gives no code and one diagnostic. The last value has twenty digits and exceeds the 64-bit
    // maximum of 9223372036854775807, so it is reported as non-numeric too.
    const Case cases[] = {
        {"-1", -1, {}},
        {"+8", 8, {}},
        {"", std::nullopt, {}},
        {"  ", std::nullopt, {}},
        {"abc", std::nullopt, {"Non-numeric error code: abc"}},
        {"12a", std::nullopt, {"Non-numeric error code: 12a"}},
        {" 9 ", 9, {}}, // columns are trimmed before conversion
        {"99999999999999999999", std::nullopt, {"Non-numeric error code: 99999999999999999999"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        Parsed p(std::string(kHeader) + "\n" + dataLine(c.column));
        ASSERT_EQ(p.out.entries.size(), 1u); // the entry is kept either way
        EXPECT_EQ(p.out.entries[0].errorCode, c.code);
        // The raw text is the trimmed column, not the column as written: " 9 " is kept as "9" and
        // two blanks become an empty text. For "12a" it still shows what could not be converted.
        EXPECT_EQ(str(p.out.entries[0].errorCodeRaw), std::string(trimSpacesTabs(c.column)));
        EXPECT_EQ(p.reasons(), c.reasons);
    }
}

TEST(ScriptErrorLogParser, ParameterIsEverythingAfterTheErrorColumn) {
    struct Case {
        std::string tail; // what follows the error column
        std::string parameter;
    };
    // Blanks and tabs are trimmed at the outer ends only. Tabs inside stay, even two in a row, so
    // a parameter that itself contains tabs is not cut; an empty column before "[1, 2]" disappears
    // with the trimming.
    const Case cases[] = {
        {"", ""},
        {"\t", ""},
        {"\t  padded value \t", "padded value"},
        {"\tfirst\tsecond\t\tfourth", "first\tsecond\t\tfourth"},
        {"\t\t[1, 2]", "[1, 2]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        Parsed p(std::string(kHeader) + "\n" + dataLine("5", "") + c.tail);
        ASSERT_EQ(p.out.entries.size(), 1u);
        EXPECT_EQ(str(p.out.entries[0].parameter), c.parameter);
    }
}

TEST(ScriptErrorLogParser, HeaderlessFileUsesDefaultPositions) {
    // The first line is already data, so the default positions apply from the start. The header
    // that follows is reported as a bad line and changes nothing for the line after it.
    Parsed p(dataLine("3") + "\n" + kHeader + "\n" + dataLine("4") + "\n");
    ASSERT_EQ(p.out.entries.size(), 2u);
    EXPECT_EQ(p.out.entries[0].errorCode, 3);
    EXPECT_EQ(p.out.entries[1].errorCode, 4);
    EXPECT_EQ(str(p.out.entries[1].username), "admin");
    // Only the first non-empty line can be a header.
    EXPECT_EQ(p.reasons(),
              std::vector<std::string>{"Line doesn't start with a timestamp and isn't a header"});
    EXPECT_EQ(p.out.diagnostics[0].sampleRawLine.toStdString(), kHeader);
    EXPECT_EQ(p.out.diagnostics[0].parser.toStdString(), "ScriptError");
}

TEST(ScriptErrorLogParser, BlankLinesAreSkippedBeforeAndAfterTheHeader) {
    // The header puts script, error and time at 0, 1 and 2, so this data line is accepted although
    // it starts with "Calc [1]". Lines of blanks and tabs count as blank and leave no diagnostic,
    // even ahead of the header.
    Parsed p("\n  \t\n" + std::string("Script\tError\tTime") + "\n\n" + "Calc [1]\t9\t" + kTs + "\n   \n");
    ASSERT_EQ(p.out.entries.size(), 1u);
    EXPECT_TRUE(p.out.diagnostics.empty());
    EXPECT_EQ(p.out.entries[0].errorCode, 9);
    EXPECT_EQ(p.out.entries[0].scriptID, 1);
}

TEST(ScriptErrorLogParser, HeaderNamesInAnyCaseAndOrder) {
    // Names are matched after trimming and without regard to case, and Account, Database and Step
    // are accepted for the user, file and step columns.
    const std::string header = "  TIME \t Error\tStep\tAccount\tScript\tDatabase\tSession  ";
    const std::string data = std::string(kTs) + "\t802\tPerform Find [7]\tjo\tFind It [55]\tCRM\tabc\tparam";
    Parsed p(header + "\n" + data + "\n");
    ASSERT_EQ(p.out.entries.size(), 1u);
    EXPECT_TRUE(p.out.diagnostics.empty());
    const ScriptErrorEntry& e = p.out.entries[0];
    EXPECT_EQ(e.errorCode, 802);
    EXPECT_EQ(str(e.scriptStep), "Perform Find");
    EXPECT_EQ(e.scriptStepNumber, 7);
    EXPECT_EQ(str(e.username), "jo");
    EXPECT_EQ(str(e.scriptName), "Find It");
    EXPECT_EQ(e.scriptID, 55);
    EXPECT_EQ(str(e.filename), "CRM");
    EXPECT_EQ(str(e.sessionID), "abc");
    // The parameter follows the error column, wherever that is.
    EXPECT_EQ(str(e.parameter), "Perform Find [7]\tjo\tFind It [55]\tCRM\tabc\tparam");
}

TEST(ScriptErrorLogParser, TimestampColumnNeedNotComeFirst) {
    // The entry line starts with "S1" and gets its time from the second column. The last line has
    // no timestamp at all and is reported without ending the parse.
    Parsed p("Session\tTimestamp\tScript Name\tError Code\nS1\t" + std::string(kTs) +
             "\tCalc [2]\t0\nnot a line\n");
    ASSERT_EQ(p.out.entries.size(), 1u);
    EXPECT_EQ(str(p.out.entries[0].sessionID), "S1");
    EXPECT_EQ(p.out.entries[0].timestamp, epochMsFromCivil(2024, 3, 5, 22, 7, 9));
    EXPECT_EQ(p.out.entries[0].errorCode, 0);
    EXPECT_EQ(p.reasons(),
              std::vector<std::string>{"Line doesn't start with a timestamp and isn't a header"});
}

TEST(ScriptErrorLogParser, HeaderWithoutTimestampColumnRejectsEveryLine) {
    // Script and error columns are enough for a header to be accepted, so the timestamp has no
    // position and reads as empty. That is why the reason ends after the colon, once for each data
    // line.
    Parsed p("Script\tError\n" + std::string(kTs) + "\tCalc\t5\n" + std::string(kTs) + "\tCalc\t6\n");
    EXPECT_TRUE(p.out.entries.empty());
    EXPECT_EQ(p.reasons(), (std::vector<std::string>{"Unparseable timestamp: ", "Unparseable timestamp: "}));
}

TEST(ScriptErrorLogParser, UnusableHeadersKeepTheDefaultPositions) {
    const char* headers[] = {
        "Timestamp\tSession\tScript Name\tNotes",                                       // no error column
        "Timestamp\tSession\tCode\tError Code",                                         // no script column
        "Zeitstempel\tSitzung\tDatei\tBenutzer\tScriptname\tScriptschritt\tFehlercode", // German
        "whatever",
    };
    // A header needs both a script and an error column. Without them the first line is passed over
    // with no diagnostic, and the data is read by the default positions, whatever order that line
    // suggested.
    for (const char* header : headers) {
        SCOPED_TRACE(header);
        Parsed p(std::string(header) + "\n" + dataLine("7"));
        ASSERT_EQ(p.out.entries.size(), 1u);
        EXPECT_TRUE(p.out.diagnostics.empty());
        EXPECT_EQ(p.out.entries[0].errorCode, 7);
        EXPECT_EQ(str(p.out.entries[0].scriptName), "Import Orders");
    }
}

TEST(ScriptErrorLogParser, MissingColumnsReadAsEmpty) {
    // No session column in the header; a short data line.
    Parsed p("Timestamp\tScript\tError\tUser\n" + std::string(kTs) + "\tCalc\t5\n" + std::string(kTs) + "\n");
    ASSERT_EQ(p.out.entries.size(), 2u);
    EXPECT_TRUE(p.out.diagnostics.empty());
    for (const ScriptErrorEntry& e : p.out.entries)
        EXPECT_EQ(str(e.sessionID), "");
    EXPECT_EQ(p.out.entries[0].errorCode, 5);
    EXPECT_EQ(str(p.out.entries[1].scriptName), "");
    EXPECT_FALSE(p.out.entries[1].scriptID.has_value());
    EXPECT_FALSE(p.out.entries[1].errorCode.has_value());
    EXPECT_EQ(str(p.out.entries[1].parameter), "");
}

TEST(ScriptErrorLogParser, UnparseableTimestampSkipsTheLine) {
    // The time lacks its fraction and zone offset, which is enough to reject it. The reason quotes
    // the timestamp column alone; the sample holds the whole line.
    const std::string bad = "2024-03-05 14:07:09\tS\tF\tU\tScript\tStep\t1";
    Parsed p(std::string(kHeader) + "\n" + bad + "\n");
    EXPECT_TRUE(p.out.entries.empty());
    EXPECT_EQ(p.reasons(), std::vector<std::string>{"Unparseable timestamp: 2024-03-05 14:07:09"});
    EXPECT_EQ(p.out.diagnostics[0].sampleRawLine.toStdString(), bad);
}

TEST(ScriptErrorLogParser, EmptyInputGivesNothing) {
    for (const char* text : {"", "\n\n", kHeader}) {
        Parsed p(text);
        EXPECT_TRUE(p.out.entries.empty());
        EXPECT_TRUE(p.out.diagnostics.empty());
    }
}

TEST(ScriptErrorHeader, MappingRules) {
    const auto map = [](std::vector<std::string_view> fields) { return mapScriptErrorHeader(fields); };
    EXPECT_EQ(
        map({"Timestamp", "SessionID", "Filename", "Username", "Script Name", "Script Step", "Error Code"}),
        scriptErrorDefaultColumns());

    // The first accepted name of a key wins.
    const auto twice = map({"Time", "Timestamp", "Script", "Error"});
    ASSERT_TRUE(twice);
    EXPECT_EQ((*twice)[ScriptErrorKey::timestamp], 0u);
    EXPECT_EQ((*twice)[ScriptErrorKey::script], 2u);
    EXPECT_EQ((*twice)[ScriptErrorKey::error], 3u);
    EXPECT_FALSE((*twice)[ScriptErrorKey::session].has_value());

    // The two-word names work with and without the blank, and the empty name at position 6 is
    // ignored. A missing timestamp column does not make the mapping fail.
    const auto aliases =
        map({"errorcode", "SCRIPTNAME", "scriptstep", "session id", "file name", "user name", ""});
    ASSERT_TRUE(aliases);
    EXPECT_EQ((*aliases)[ScriptErrorKey::error], 0u);
    EXPECT_EQ((*aliases)[ScriptErrorKey::script], 1u);
    EXPECT_EQ((*aliases)[ScriptErrorKey::step], 2u);
    EXPECT_EQ((*aliases)[ScriptErrorKey::session], 3u);
    EXPECT_EQ((*aliases)[ScriptErrorKey::filename], 4u);
    EXPECT_EQ((*aliases)[ScriptErrorKey::username], 5u);
    EXPECT_FALSE((*aliases)[ScriptErrorKey::timestamp].has_value());

    // "Err" is not an accepted name, so the error column is missing here; the next two lists lack
    // it as well.
    EXPECT_FALSE(map({"Script", "Err"}));
    EXPECT_FALSE(map({"Script Name"}));
    EXPECT_FALSE(map({}));
}

TEST(ScriptErrorNameAndNumber, Splits) {
    struct Case {
        const char* text;
        const char* name;
        std::optional<std::int64_t> number;
    };
    // A number counts only as plain digits in brackets at the very end, and only the last pair is
    // taken: "Step [3] [4]" gives "Step [3]" and 4. Where the brackets hold anything else, they
    // stay in the name. The twenty-digit case differs: its brackets are cut off the name, yet the
    // number is absent because it does not fit.
    const Case cases[] = {
        {"Import Orders [12]", "Import Orders", 12},
        {"Import Orders[12]", "Import Orders", 12},
        {"Import Orders \t [12] ", "Import Orders", 12},
        {"[12]", "", 12},
        {"Import Orders", "Import Orders", std::nullopt},
        {"Import [12] Orders", "Import [12] Orders", std::nullopt},
        {"Import [1a]", "Import [1a]", std::nullopt},
        {"Import [-1]", "Import [-1]", std::nullopt},
        {"Import []", "Import []", std::nullopt},
        {"Step [3] [4]", "Step [3]", 4},
        {"  Padded  ", "Padded", std::nullopt},
        {"", "", std::nullopt},
        {"Huge [99999999999999999999]", "Huge", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto [name, number] = splitNameAndNumber(c.text);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(number, c.number);
    }
}

} // namespace
} // namespace quorvane
