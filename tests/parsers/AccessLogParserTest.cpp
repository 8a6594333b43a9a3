/*
 * Checks the access log parsers for English and German logs, and the functions that read a single
 * field or the action out of a description. The parser tests send whole log text through Parsed,
 * which holds the text, the arena and the result together, and compare both entries and
 * diagnostics. The other tests call the field and action functions directly, mostly from tables
 * that pair a description with the value expected. Several rows satisfy two rules at once, so the
 * tables fix the order in which rules apply as well as the rules themselves.
 */
#include "parsers/AccessLogParser.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {
namespace {

using ParseFn = ParserOutput<AccessLogEntry> (*)(const LogLines&, TextArena&);

// The parser gets the lines and the arena by reference, so both are kept beside its result and
// live as long as a test reads it. Joined descriptions take their room in this arena, which lets a
// test measure how much was stored there.
struct Parsed {
    Parsed(std::string text, ParseFn parse)
        : input(std::move(text))
        , out(parse(input.lines, arena)) {}
    // The order of these three members matters: C++ initialises them as declared, whatever the
    // constructor's list says. With out placed first, parse would be handed lines and an arena
    // that do not exist yet.
    test::Lines input;
    TextArena arena;
    ParserOutput<AccessLogEntry> out;

    // Keeps the order in which the parser reported, so comparing the whole list catches a missing,
    // an extra and a swapped reason alike.
    std::vector<QString> reasons() const {
        std::vector<QString> r;
        for (const auto& d : out.diagnostics)
            r.push_back(d.reason);
        return r;
    }
};

// The offset is part of the value: 14:07:09 at eight hours behind UTC is 22:07:09 UTC on the same
// day. The same text without the offset is refused as unparseable in DiagnosticsAndFallbacks.
constexpr const char* kTs = "2024-03-05 14:07:09.123 -0800";

// Builds one record of exactly five tab fields, the fewest the parser accepts: timestamp,
// severity, event id, server, message. No newline is added, so callers put one between records
// themselves.
std::string line(std::string_view severity, std::string_view id, std::string_view message) {
    return std::string(kTs) + "\t" + std::string(severity) + "\t" + std::string(id) + "\tFMS01\t" +
           std::string(message);
}

// Absent and present-but-empty are different answers.
std::optional<std::string> opt(OptText t) {
    if (!t) return std::nullopt;
    // Makes an owned copy, so the comparison no longer depends on the text or arena the value was
    // read from.
    return std::string(t.value().view());
}

// The plain case, where one line fills every field checked here. The client name loses its
// bracketed address, the version loses its bracketed suffix, and each bracket's content is judged
// separately.
TEST(AccessLogParserTest, ReadsAConnectionRecord) {
    const Parsed p(line("Information", "94",
                        "Client \"Jane Doe (MacBook) [192.168.1.20]\" opening database \"Sales\" as \"jdoe\" "
                        "using \"FileMaker Pro 20.3.1 [fmapp]\"."),
                   parseAccessLog);
    EXPECT_TRUE(p.out.diagnostics.empty());
    ASSERT_EQ(p.out.entries.size(), 1u);
    const AccessLogEntry& e = p.out.entries[0];
    EXPECT_EQ(e.id, 0u);
    // 14 hours plus the 8 of the offset gives 22. The expected value is built from whole seconds,
    // without the .123 of the text.
    EXPECT_EQ(e.timestamp, epochMsFromCivil(2024, 3, 5, 22, 7, 9));
    EXPECT_EQ(e.timestampRaw, kTs);
    EXPECT_EQ(e.severity, Severity::information);
    EXPECT_EQ(e.severityRaw, "Information");
    EXPECT_EQ(e.eventId, 94);
    EXPECT_EQ(e.server, "FMS01");
    EXPECT_EQ(e.action, AccessAction::openDatabase);
    EXPECT_EQ(opt(e.clientName), "Jane Doe (MacBook)");
    EXPECT_EQ(opt(e.clientType), "Pro");
    EXPECT_EQ(opt(e.database), "Sales");
    EXPECT_EQ(opt(e.accountName), "jdoe");
    EXPECT_EQ(opt(e.ipAddress), "192.168.1.20");
    EXPECT_EQ(opt(e.appVersion), "FileMaker Pro 20.3.1");
    // A record on a single line needs no joining, so nothing is stored in the arena.
    EXPECT_EQ(p.arena.bytesUsed(), 0u);
}

// Fields and action are read after the continuation lines are joined, not from the first line
// alone. Here the first line gives just the client name and address; the action, the database and
// the account come from later lines.
TEST(AccessLogParserTest, FieldsComeFromTheJoinedDescription) {
    const Parsed p("continuation before any record\n" +
                       line("Information", "7", "Client \"Jane [10.0.0.5]\"") +
                       "\n"
                       "\n"
                       "  is closing  \n"
                       "file \"Inventory.fmp12\" as \"admin\"\n" +
                       line("Information", "8", "Client \"Bob\" disconnected"),
                   parseAccessLog);
    // The continuation before the first record has nothing to attach to. It is dropped silently:
    // no entry and no diagnostic.
    EXPECT_TRUE(p.out.diagnostics.empty());
    ASSERT_EQ(p.out.entries.size(), 2u);
    const AccessLogEntry& e = p.out.entries[0];
    // Each continuation is trimmed and put after a newline, and the blank line adds nothing, not
    // even a second newline. The two blanks on either side of "is closing" are gone.
    const std::string joined =
        "Client \"Jane [10.0.0.5]\"\nis closing\nfile \"Inventory.fmp12\" as \"admin\"";
    EXPECT_EQ(e.description, joined);
    // The arena holds the joined description and no more. A partial join left behind, or a copy of
    // a field, would make this number larger.
    EXPECT_EQ(p.arena.bytesUsed(), joined.size());
    // Event id 7 decides nothing by itself, so the word "closing" in the second line does.
    EXPECT_EQ(e.action, AccessAction::closeDatabase);
    EXPECT_EQ(opt(e.clientName), "Jane");
    EXPECT_EQ(opt(e.database), "Inventory.fmp12");
    EXPECT_EQ(opt(e.accountName), "admin");
    EXPECT_EQ(opt(e.ipAddress), "10.0.0.5");
    EXPECT_EQ(p.out.entries[1].action, AccessAction::disconnect);
    EXPECT_EQ(opt(p.out.entries[1].clientName), "Bob");
}

// The second line has four fields and is skipped. The line after it must go with the skipped one;
// if the parser still appended to the last good record, the first description would grow by text
// that is not its own.
TEST(AccessLogParserTest, SkippedLineDropsItsContinuationButKeepsThePreviousRecord) {
    const Parsed p(line("Information", "1", "Client \"A\" first") + "\n" + std::string(kTs) +
                       "\tInformation\t2\tFMS01\n"
                       "belongs to the skipped line\n",
                   parseAccessLog);
    ASSERT_EQ(p.out.entries.size(), 1u);
    EXPECT_EQ(p.out.entries[0].description, "Client \"A\" first");
    ASSERT_EQ(p.out.diagnostics.size(), 1u);
    // The count is of fields found: timestamp, severity, id and server make 4. The escape is the
    // "at least" sign.
    EXPECT_EQ(p.out.diagnostics[0].reason, QStringLiteral("Too few tab fields (4, need \u22655)"));
    EXPECT_EQ(p.out.diagnostics[0].parser, QStringLiteral("AccessLog"));
    // The sample is the entire faulty line with its tabs, so the message can be traced to its
    // source.
    EXPECT_EQ(p.out.diagnostics[0].sampleRawLine, test::qs(std::string(kTs) + "\tInformation\t2\tFMS01"));
}

// One log line and what must come of it. An empty severity means that no entry is expected, and
// then eventId and action are not looked at.
struct DiagnosticCase {
    const char* label;
    std::string text;
    ParseFn parse;
    std::vector<QString> reasons;
    std::optional<Severity> severity; // of the single entry, when one is made
    std::int64_t eventId;
    AccessAction action;
};

// Faults come in two grades. An unreadable timestamp loses the record; an unknown severity or a
// bad event id is reported, but the record stays with Severity::other or id 0. With "94a" the id
// becomes 0, so it cannot select openDatabase as 94 would, and the word "connected" gives the
// action instead.
TEST(AccessLogParserTest, DiagnosticsAndFallbacks) {
    const DiagnosticCase cases[] = {
        {"unreadable timestamp",
         "2024-03-05 14:07:09.123\tInformation\t94\tS\tm",
         parseAccessLog,
         {QStringLiteral("Timestamp not parseable: 2024-03-05 14:07:09.123")},
         std::nullopt,
         0,
         AccessAction::other},
        {"German word, English parser",
         line("Informationen", "94", "m"),
         parseAccessLog,
         {QStringLiteral("Unknown severity: Informationen")},
         Severity::other,
         94,
         AccessAction::openDatabase},
        {"German word, German parser",
         line("Informationen", "94", "m"),
         parseAccessLogGerman,
         {},
         Severity::information,
         94,
         AccessAction::openDatabase},
        {"English word, German parser",
         line("Information", "98", "m"),
         parseAccessLogGerman,
         {QStringLiteral("Unknown severity: Information")},
         Severity::other,
         98,
         AccessAction::closeDatabase},
        {"signed event id",
         line("Error", "+94", "m"),
         parseAccessLog,
         {},
         Severity::error,
         94,
         AccessAction::openDatabase},
        {"event id with letters; action from keywords",
         line("Warning", "94a", "Client \"A\" connected"),
         parseAccessLog,
         {QStringLiteral("Event ID not numeric: 94a")},
         Severity::warning,
         0,
         AccessAction::connect},
        {"both faults, severity first",
         line("Fatal", "", "m"),
         parseAccessLog,
         {QStringLiteral("Unknown severity: Fatal"), QStringLiteral("Event ID not numeric: ")},
         Severity::other,
         0,
         AccessAction::other},
    };
    for (const auto& c : cases) {
        const Parsed p(c.text, c.parse);
        // Compared for rows without an entry too, and before the early continue, so a lost record
        // must still say why it was lost.
        EXPECT_EQ(p.reasons(), c.reasons) << c.label;
        // Must come before the size check below, which would end the whole test on a row that
        // rightly has no entry.
        if (!c.severity) {
            EXPECT_TRUE(p.out.entries.empty()) << c.label;
            continue;
        }
        ASSERT_EQ(p.out.entries.size(), 1u) << c.label;
        EXPECT_EQ(p.out.entries[0].severity, *c.severity) << c.label;
        EXPECT_EQ(p.out.entries[0].eventId, c.eventId) << c.label;
        EXPECT_EQ(p.out.entries[0].action, c.action) << c.label;
    }
    // The fallback changes only the enum; the word from the log is kept as written. The temporary
    // Parsed lives until the comparison has finished, so reading from it here is valid.
    EXPECT_EQ(Parsed(line("Fatal", "1", "m"), parseAccessLog).out.entries[0].severityRaw, "Fatal");
}

// No text is not a fault, so there is no diagnostic about too few fields either.
TEST(AccessLogParserTest, EmptyInput) {
    const Parsed p("", parseAccessLog);
    EXPECT_TRUE(p.out.entries.empty());
    EXPECT_TRUE(p.out.diagnostics.empty());
}

// Id 5 has no action of its own, so both records depend on the German words. The first also shows
// that the severity word, the markers for database and account, and the version phrase are all
// taken in German.
TEST(AccessLogParserTest, GermanLog) {
    const Parsed p(line("Informationen", "5",
                        "Client \"Max Muster [10.1.2.3]\" \u00F6ffnet Datenbank \"Verkauf\" als \"max\" "
                        "unter Verwendung von \"FileMaker Pro 20.3 [de]\".") +
                       "\n" +
                       line("Warnung", "5", "Client \"Eva\" Datei \"Lager\" using \"Go\" database \"X\""),
                   parseAccessLogGerman);
    EXPECT_TRUE(p.out.diagnostics.empty());
    ASSERT_EQ(p.out.entries.size(), 2u);
    const AccessLogEntry& e = p.out.entries[0];
    EXPECT_EQ(e.action, AccessAction::openDatabase);
    EXPECT_EQ(opt(e.clientName), "Max Muster");
    EXPECT_EQ(opt(e.database), "Verkauf");
    EXPECT_EQ(opt(e.accountName), "max");
    EXPECT_EQ(opt(e.appVersion), "FileMaker Pro 20.3");
    EXPECT_EQ(opt(e.clientType), "Pro") << "client types use the English words";
    EXPECT_EQ(opt(e.ipAddress), "10.1.2.3");
    // The English markers mean nothing in a German log.
    const AccessLogEntry& f = p.out.entries[1];
    // "Datei" is the marker found here. Were the English "database" marker used as well, the value
    // could have been X.
    EXPECT_EQ(opt(f.database), "Lager");
    EXPECT_EQ(opt(f.appVersion), std::nullopt);
    EXPECT_EQ(f.severity, Severity::warning);
}

// The reverse of the last check above: only the client marker is the same in both languages, so
// the record is made but its database, account and action stay unset or other.
TEST(AccessLogParserTest, EnglishParserIgnoresGermanMarkers) {
    const Parsed p(line("Information", "5", "Client \"Max\" \u00F6ffnet Datenbank \"Verkauf\" als \"max\""),
                   parseAccessLog);
    ASSERT_EQ(p.out.entries.size(), 1u);
    EXPECT_EQ(opt(p.out.entries[0].database), std::nullopt);
    EXPECT_EQ(opt(p.out.entries[0].accountName), std::nullopt);
    EXPECT_EQ(p.out.entries[0].action, AccessAction::other);
}

// An id and a description together, because either can decide the action: some ids settle it
// alone, one needs the text as well, and the rest leave it to keywords.
struct ActionCase {
    std::int64_t id;
    std::string_view description;
    AccessAction expected;
};

using A = AccessAction;

// Ids 20 and 21 win over the text: 20 with "connected" is still a denial. Id 22 needs the text to
// tell opening from closing. For id 5 the keywords decide, ignoring case. The "connected" inside
// "disconnected" does not count, but the one inside "reconnected" does, so "disconnected, then
// reconnected" is a connect. A disconnect also beats a denial in the same text.
TEST(AccessActionTest, English) {
    const ActionCase cases[] = {
        {20, "Client \"A\" connected", A::denied},
        {21, "", A::denied},
        {22, "Client \"A\" Opening connection", A::connect},
        {22, "Client \"A\" closing connection", A::disconnect},
        {94, "", A::openDatabase},
        {98, "", A::closeDatabase},
        {638, "", A::connect},
        {5, "Client \"A\" opening database \"B\"", A::openDatabase},
        {5, "Client \"A\" connected to \"B\"", A::connect},
        {5, "Client \"A\" DISCONNECTED", A::disconnect},
        {5, "Client \"A\" disconnected, then reconnected", A::connect},
        {5, "Client \"A\" closing database \"B\"", A::closeDatabase},
        {5, "Client \"A\" closed \"B\"", A::closeDatabase},
        {5, "Client \"A\" disconnecting", A::disconnect},
        {5, "access denied", A::denied},
        {5, "Client \"A\" disconnected and access denied", A::disconnect},
        {5, "nothing to see", A::other},
        {0, "", A::other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(accessActionFromText(c.id, c.description), c.expected) << c.id << " " << c.description;
}

// The ids mean the same as in English, but only German keywords count. Id 22 with "opening" is
// therefore a disconnect, the answer when no opening word is found. A capital umlaut matches its
// small form, while "SCHLIESST" does not match the sharp s of "Schließt", so that row stays other.
TEST(AccessActionTest, German) {
    const ActionCase cases[] = {
        {20, "", A::denied},
        {22, "Client \"A\" \u00D6ffnet Verbindung", A::connect},
        {22, "Client \"A\" opening", A::disconnect},
        {94, "", A::openDatabase},
        {98, "", A::closeDatabase},
        {638, "", A::connect},
        {5, "Client \"A\" \u00F6ffnet Datenbank", A::openDatabase},
        {5, "Client \"A\" Verbunden", A::connect},
        {5, "Datenbank SCHLIESST", A::other},
        {5, "Datenbank Schlie\u00DFt", A::closeDatabase},
        {5, "Datenbank geschlossen", A::closeDatabase},
        {5, "Verbindung getrennt", A::disconnect},
        {5, "Zugriff verweigert", A::denied},
        {5, "connected", A::other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(accessActionForEvent(c.id, c.description), c.expected) << c.id << " " << c.description;
}

// In expected, nullopt means the field was not found, and an empty string means it was found with
// nothing in it.
struct FieldCase {
    std::string_view description;
    std::optional<std::string> expected;
};

// The marker is case-sensitive and the closing quote is required. Trimming happens only when a
// bracket part is cut off, which is why the same padded name keeps its blanks in one row and loses
// them in the next.
TEST(AccessFieldsTest, ClientName) {
    const FieldCase cases[] = {
        {"Client \"Jane Doe [192.168.1.20]\" opening", "Jane Doe"},
        {"Client \"Jane Doe\" opening", "Jane Doe"},
        {"Client \"  Jane  \" opening", "  Jane  "},            // no " [": unchanged
        {"Client \"  Jane   [::1]\" opening", "Jane"},          // cut, then trimmed
        {"Client \"Jane [Sales] [10.0.0.1]\"", "Jane [Sales]"}, // cut at the last " ["
        {"Client \"\" opening", ""},
        {"Client \"Jane opening", std::nullopt},
        {"client \"Jane\"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(opt(accessClientName(c.description)), c.expected) << c.description;
}

TEST(AccessFieldsTest, QuotedValueAfterMarkers) {
    // Each marker ends with the opening quote, so the value begins right behind it and runs to the
    // next quote. That is how an empty pair of quotes gives an empty value, and why the unclosed
    // database name runs on to the quote after "file ".
    const std::vector<std::string_view> databaseMarkers{"database \"", "file \""};
    const FieldCase cases[] = {
        {"opening database \"\" now", ""},
        {"opening file \"Sales\"", "Sales"},
        {"file \"First\" then database \"Second\"", "Second"}, // markers in order, not text order
        {"database \"unclosed, file \"Other\"", "unclosed, file "},
        {"database \"unclosed", std::nullopt},
        {"Database \"Sales\"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(opt(quotedValueAfterMarkers(c.description, databaseMarkers)), c.expected) << c.description;
    // The client marker is a special case: its value loses the bracket part. The same value behind
    // "as" in the next check keeps it.
    EXPECT_EQ(opt(quotedValueAfterMarkers("Client \"A [1.2.3.4]\"", {"Client \""})), "A");
    EXPECT_EQ(opt(quotedValueAfterMarkers("as \"A [1.2.3.4]\"", {"as \""})), "A [1.2.3.4]");
    // Without markers there is nothing to search for, so no value comes back, whatever the text.
    EXPECT_EQ(opt(quotedValueAfterMarkers("anything", std::vector<std::string_view>{})), std::nullopt);
}

// The suffix is cut at the last " [", so "X [a] [b]" keeps its first bracket. Unlike the client
// name, the rest is not trimmed: one of the two blanks before "[x]" goes with the cut, the other
// stays. An empty rest counts as absent here, not as an empty value.
TEST(AccessFieldsTest, AppVersion) {
    const FieldCase cases[] = {
        {"using \"FileMaker Pro 20.3.1 [fmapp]\"", "FileMaker Pro 20.3.1"},
        {"using \"FileMaker Go 20\"", "FileMaker Go 20"},
        {"using \"X [a] [b]\"", "X [a]"},
        {"using \"\"", std::nullopt},
        {"using \" [fmapp]\"", std::nullopt},
        {"using \"  spaced  [x]\"", "  spaced "},
        {"using FileMaker", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(opt(accessAppVersion(c.description)), c.expected) << c.description;
    // The localized reader takes the German phrase in place of "using", not in addition to it, as
    // the second check shows.
    EXPECT_EQ(opt(accessAppVersionLocalized("unter Verwendung von \"FileMaker Pro 21 [de]\"")),
              "FileMaker Pro 21");
    EXPECT_EQ(opt(accessAppVersionLocalized("using \"FileMaker Pro 21\"")), std::nullopt);
}

// The text between the brackets is tested by its characters and returned as it stands. Hex digits
// with colons pass; plain digits need a dot; a zone suffix or one stray letter rejects the whole.
// A bracket that is not closed, or closes before it opens, makes no pair.
TEST(AccessFieldsTest, IpAddress) {
    const FieldCase cases[] = {
        {"Client \"A [192.168.1.20]\"", "192.168.1.20"},
        {"Client \"A [::1]\"", "::1"},
        {"Client \"A [fe80::1ab:CDEF]\"", "fe80::1ab:CDEF"},
        {"Client \"A [::ffff:10.0.0.1]\"", "::ffff:10.0.0.1"},
        {"Client \"A [fe80::1%en0]\"", std::nullopt},
        {"Client \"A [word]\" from [10.0.0.1]", std::nullopt}, // only the first pair counts
        {"Client \"A [1234]\"", std::nullopt},                 // digits need a dot
        {"Client \"A [1.2.3.4x]\"", std::nullopt},
        {"Client \"A [10.0.0.1\"", std::nullopt},
        {"Client \"A ]10.0.0.1[\"", std::nullopt},
        {"no brackets at all", std::nullopt},
        {"[\u0661\u0669\u0662.\u0661]", "\u0661\u0669\u0662.\u0661"}, // numeric characters beyond ASCII
        {"[\u0661\u0669\u0662\u00E9.1]", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(opt(accessClientIPAddress(c.description)), c.expected) << c.description;
}

// The table of types is searched row by row, so the type listed earlier wins, not the word
// standing earlier in the text: a device called "MacBook Pro 14" makes a Go client "Pro". The
// short words need blanks around them, which keeps "going" and "Gopher" out. The quote that opens
// the application name may replace the leading blank; a quote around the client name may not.
TEST(AccessFieldsTest, ClientType) {
    const FieldCase cases[] = {
        {"using \"FileMaker Pro 20.3\"", "Pro"},
        {"client FileMaker Pro", "Pro"},
        {"FileMaker Pro and WebDirect", "Pro"}, // first row wins
        {"via WebDirect", "WebDirect"},
        {"via Web Direct", "WebDirect"},
        {"an ODBC client", "ODBC"},
        {"JDBC", "ODBC"},
        {"using \"FileMaker Go 20\"", "Go"},
        {"FileMaker Go", "Go"},
        {"the Data API session", "Data API"},
        {"FMDAPI", "Data API"},
        {"Custom Web Publishing", "CWP"},
        {"FileMaker Script", "PSoS"},
        {"using \"Server 21\"", "PSoS"},
        // As real servers write the application: the quote stands for the blank before "go".
        {"Client \"iPad (10.0.0.7)\" opening database \"Sales\" as \"anna\" using \"Go 13.0.4 [fmapp]\".",
         "Go"},
        {"using \"GO 19.1.2 [fmapp]\"", "Go"},
        {"using \"ProAdvanced 13.0v4 [fmapp]\"", "Pro"},
        {"Client \"Anna (MacBook Pro 14)\" using \"Go 13.0.4 [fmapp]\"", "Pro"}, // "pro " comes first
        {"using \"ProAdvancedX\"", "Pro"},
        {"using \"Gopher 1.0\"", std::nullopt},       // no blank after "go"
        {"Client \"Go\"", std::nullopt},              // a quote after, not a blank
        {"Client \"Go Team\" opening", std::nullopt}, // only the application's quote counts
        {"unter Verwendung von \"Go 19.1.2 [fmapp]\"", "Go"},
        {"pro", std::nullopt},
        {"nothing special", std::nullopt},
        {"going", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(opt(accessClientType(c.description)), c.expected) << c.description;
}

// Line shapes servers write that name the client's address, the failed
// sign-in or the account elsewhere than the other lines do. Each row is one
// line as a server writes it, and what is read from it.
struct ServerLineCase {
    const char* label;
    // Text rather than a number, since it is pasted into the line and has to pass the parser's own
    // reading of the id.
    std::string_view id;
    std::string_view message;
    // Also tells the test which language's severity word to put into the line.
    ParseFn parse;
    AccessAction action;
    std::optional<std::string> clientName;
    std::optional<std::string> ipAddress;
    std::optional<std::string> appVersion;
    std::optional<std::string> database;
    // The default lets rows leave the account out, and leaving it out is still a check: those
    // lines must yield no account. For failed sign-on rows this means the name behind "using" ends
    // up neither as account nor as version.
    std::optional<std::string> account = std::nullopt;
};

// Fixes where an address may come from, and in which order: first the brackets of the client name,
// then the parentheses of the "from" clause, the latter only when the action is a connect. The row
// with event 94 has a usable clause and still expects no address. The clause is also read by the
// German parser.
TEST(AccessLogParserTest, ServerLineShapes) {
    const ServerLineCase cases[] = {
        // A connect line names the address in its "from" clause.
        {"Pro client, address only in the from clause", "638",
         "Client \"Mia Lenz (laptop-7)\" opening a connection from \"laptop-7.local (203.0.113.5)\" using "
         "\"Pro 21.1.2 [fmapp]\".",
         parseAccessLog, A::connect, "Mia Lenz (laptop-7)", "203.0.113.5", "Pro 21.1.2", std::nullopt},
        {"Go client, IPv6 in the from clause", "638",
         "Client \"Tom (tablet-3)\" opening a connection from \"tablet-3 (2001:db8::17)\" using \"Go 21.0.1 "
         "[fmapp]\".",
         parseAccessLog, A::connect, "Tom (tablet-3)", "2001:db8::17", "Go 21.0.1", std::nullopt},
        {"browser client, address for a host name", "638",
         "Client \"[WebDirect]\" opening a connection from \"203.0.113.8 (203.0.113.8)\" using \"WebDirect "
         "[fmwebdirect]\".",
         parseAccessLog, A::connect, "[WebDirect]", "203.0.113.8", "WebDirect", std::nullopt},
        {"the client name's address comes first", "638",
         "Client \"Mia Lenz (laptop-7) [203.0.113.5]\" opening a connection from \"laptop-7.local "
         "(198.51.100.1)\" using \"Pro 21.1.2 [fmapp]\".",
         parseAccessLog, A::connect, "Mia Lenz (laptop-7)", "203.0.113.5", "Pro 21.1.2", std::nullopt},
        {"German log, the same rule", "638",
         "Client \"Mia Lenz (laptop-7)\" opening a connection from \"laptop-7.local (203.0.113.5)\".",
         parseAccessLogGerman, A::connect, "Mia Lenz (laptop-7)", "203.0.113.5", std::nullopt, std::nullopt},
        // Lines whose "from" clause gives no address stay as they were.
        {"server script: no parentheses", "638",
         "Client \"Nightly Export (FileMaker Script)\" opening a connection from \"FileMaker Script\" using "
         "\"Server 21.1.2 [fmapp]\".",
         parseAccessLog, A::connect, "Nightly Export (FileMaker Script)", std::nullopt, "Server 21.1.2",
         std::nullopt},
        {"server script: a bare address", "638",
         "Client \"Relay\" opening a connection from \"127.0.0.1\" using \"Server 21.1.2 [fmapp]\".",
         parseAccessLog, A::connect, "Relay", std::nullopt, "Server 21.1.2", std::nullopt},
        {"parentheses without an address", "638",
         "Client \"Mia\" opening a connection from \"laptop-7 (office)\".", parseAccessLog, A::connect, "Mia",
         std::nullopt, std::nullopt, std::nullopt},
        {"from clause only on connect lines", "94",
         "Client \"Mia\" opening database \"Orders\" from \"laptop-7 (203.0.113.5)\".", parseAccessLog,
         A::openDatabase, "Mia", std::nullopt, std::nullopt, "Orders"},
        {"a client name ending in \"from \" is not the clause", "638",
         "Client \"Copy from \" opening a connection from \"FileMaker Script (203.0.113.5)\".",
         parseAccessLog, A::connect, "Copy from ", "203.0.113.5", std::nullopt, std::nullopt},
        // Web clients have a bracket pair of their own before the address.
        {"WebDirect client: the last pair of the name", "98",
         "Client \"[WebDirect] (203.0.113.9) [203.0.113.9]\" closing database \"Orders\" as \"guest\".",
         parseAccessLog, A::closeDatabase, "[WebDirect] (203.0.113.9)", "203.0.113.9", std::nullopt, "Orders",
         "guest"},
        {"WebDirect client: IPv6", "94",
         "Client \"[WebDirect] (2001:db8::9) [2001:db8::9]\" opening database \"Orders\".", parseAccessLog,
         A::openDatabase, "[WebDirect] (2001:db8::9)", "2001:db8::9", std::nullopt, "Orders"},
        {"WebDirect client: no address in the name", "98",
         "Client \"[WebDirect] (203.0.113.9)\" closing database \"Orders\" as \"guest\" [198.51.100.4].",
         parseAccessLog, A::closeDatabase, "[WebDirect] (203.0.113.9)", std::nullopt, std::nullopt, "Orders",
         "guest"},
        // A failed single sign-on is a denial, and its "using" names the account.
        {"failed single sign-on", "730",
         "SECURITY: Client \"Ola Berg (desk-12) [198.51.100.23]\" single sign-on authentication failed on "
         "database \"Orders.fmp12\" using \"oberg [fmapp]\".",
         parseAccessLog, A::denied, "Ola Berg (desk-12)", "198.51.100.23", std::nullopt, "Orders.fmp12"},
        {"failed single sign-on, German log", "730",
         "SECURITY: Client \"Ola Berg (desk-12) [198.51.100.23]\" Datenbank \"Orders.fmp12\" unter "
         "Verwendung "
         "von \"oberg [fmapp]\".",
         parseAccessLogGerman, A::denied, "Ola Berg (desk-12)", "198.51.100.23", std::nullopt,
         "Orders.fmp12"},
    };
    for (const ServerLineCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Each parser knows only its own severity words. The wrong one would add an "Unknown
        // severity" diagnostic and fail the check for none below.
        const bool german = c.parse == parseAccessLogGerman;
        const Parsed p(line(german ? "Informationen" : "Information", c.id, c.message), c.parse);
        EXPECT_TRUE(p.out.diagnostics.empty());
        ASSERT_EQ(p.out.entries.size(), 1u);
        const AccessLogEntry& e = p.out.entries[0];
        EXPECT_EQ(e.action, c.action);
        EXPECT_EQ(opt(e.clientName), c.clientName);
        EXPECT_EQ(opt(e.ipAddress), c.ipAddress);
        EXPECT_EQ(opt(e.appVersion), c.appVersion);
        EXPECT_EQ(opt(e.database), c.database);
        EXPECT_EQ(opt(e.accountName), c.account);
        // However many places the address was looked for in, a one-line record must leave the
        // arena untouched.
        EXPECT_EQ(p.arena.bytesUsed(), 0u);
    }
}

// The id alone decides. The English text contains no "denied", and the German call has no text at
// all.
TEST(AccessActionTest, FailedSingleSignOnIsADenialInBothLanguages) {
    EXPECT_EQ(accessActionFromText(730, "SECURITY: Client \"A\" single sign-on authentication failed"),
              A::denied);
    EXPECT_EQ(accessActionForEvent(730, ""), A::denied);
}

// When the first pair in the description holds no address, the last pair inside the client name is
// tried, and nothing else. With "[x]" last, the address in the middle pair is passed over.
// Brackets after the name's closing quote do not count, nor can they close a pair opened within
// it, and without a client name there is no second try.
TEST(AccessFieldsTest, AddressFromTheLastPairOfTheClientName) {
    const FieldCase cases[] = {
        {"Client \"[WebDirect] (10.0.0.9) [10.0.0.9]\" closing", "10.0.0.9"},
        {"Client \"[WebDirect] [x] [10.0.0.9]\"", "10.0.0.9"},
        {"Client \"[WebDirect] [10.0.0.9] [x]\"", std::nullopt}, // the last pair only
        {"Client \"[WebDirect]\" closing [10.0.0.9]", std::nullopt},
        {"Client \"[WebDirect] 10.0.0.9]\"", std::nullopt},
        {"Client \"[WebDirect] [10.0.0.9\" [x]", std::nullopt},
        {"[WebDirect] no client name [10.0.0.9]", std::nullopt},
        {"Client \"[10.0.0.8] [10.0.0.9]\"", "10.0.0.8"}, // the first pair still comes first
    };
    for (const auto& c : cases)
        EXPECT_EQ(opt(accessClientIPAddress(c.description)), c.expected) << c.description;
}

// The search starts behind the client name, so a name ending in "from " cannot pose as the clause
// with its own closing quote. In the "unclosed" row the quote after "from " ends the name, which
// leaves no clause to find. Within the quoted value the last parentheses count, and they must be
// closed there: "(x)" is passed over for the group after it, and a group in the "using" value is
// ignored.
TEST(AccessFieldsTest, FromClauseAddress) {
    const FieldCase cases[] = {
        {"Client \"A\" opening a connection from \"pc (10.0.0.5)\" using \"Pro\"", "10.0.0.5"},
        {"Client \"A\" opening a connection from \"10.0.0.8 (10.0.0.8)\"", "10.0.0.8"},
        {"Client \"A\" opening a connection from \"pc (fe80::1)\"", "fe80::1"},
        {"Client \"A\" opening a connection from \"pc (x) (10.0.0.5)\"", "10.0.0.5"},
        {"Client \"A\" opening a connection from \"FileMaker Script\"", std::nullopt},
        {"Client \"A\" opening a connection from \"127.0.0.1\"", std::nullopt},
        {"Client \"A\" opening a connection from \"pc (10.0.0.5\"", std::nullopt},
        {"Client \"A\" opening a connection from \"pc (10.0.0.5x)\"", std::nullopt},
        {"Client \"A\" opening a connection from \"pc\" using \"x (10.0.0.5)\"", std::nullopt},
        {"Client \"A\" opening a connection from pc (10.0.0.5)", std::nullopt},
        {"Client \"pc from \" opening a connection", std::nullopt},
        {"Client \"unclosed from \"pc (10.0.0.5)\"", std::nullopt},
        {"opening a connection from \"pc (10.0.0.5)\"", "10.0.0.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(opt(accessFromClauseAddress(c.description)), c.expected) << c.description;
}

} // namespace
} // namespace quorvane
