#include "parsers/EventLogParser.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quorvane {
namespace {

using ParseFn = ParserOutput<EventLogEntry> (*)(const LogLines&, TextArena&);

// A parse whose entries stay valid as long as the object lives.
struct Parsed {
    Parsed(std::string text, ParseFn parse)
        : input(std::move(text))
        , out(parse(input.lines, arena)) {}
    test::Lines input;
    TextArena arena;
    ParserOutput<EventLogEntry> out;

    std::vector<QString> reasons() const {
        std::vector<QString> r;
        for (const auto& d : out.diagnostics)
            r.push_back(d.reason);
        return r;
    }
};

constexpr const char* kTs = "2024-03-05 14:07:09.123 -0800";

std::string line(std::string_view severity, std::string_view id, std::string_view rest) {
    return std::string(kTs) + "\t" + std::string(severity) + "\t" + std::string(id) + "\tFMS01\t" +
           std::string(rest);
}

TEST(EventLogParserTest, ReadsTheColumnsOfARecord) {
    const Parsed p(" " + line("Information", "94", "Database \"Sales\" opened.") + "  \r\n", parseEventLog);
    ASSERT_EQ(p.out.entries.size(), 1u);
    EXPECT_TRUE(p.out.diagnostics.empty());
    const EventLogEntry& e = p.out.entries[0];
    EXPECT_EQ(e.id, 0u);
    EXPECT_EQ(e.timestamp, epochMsFromCivil(2024, 3, 5, 22, 7, 9));
    EXPECT_EQ(e.timestampRaw, kTs);
    EXPECT_EQ(e.severity, Severity::information);
    EXPECT_EQ(e.severityRaw, "Information");
    EXPECT_EQ(e.eventId, 94);
    EXPECT_EQ(e.server, "FMS01");
    EXPECT_EQ(e.description, "Database \"Sales\" opened.");
    EXPECT_EQ(e.category, EventCategory::other);
    EXPECT_EQ(p.arena.bytesUsed(), 0u) << "a one-line description is a view into the file";
}

TEST(EventLogParserTest, BlanksAroundColumnsAndTabsInsideTheDescription) {
    const Parsed p(std::string(kTs) + " \t Warning \t +42 \t FMS01 \t  lead\tmiddle\t\tend  \t ",
                   parseEventLog);
    ASSERT_EQ(p.out.entries.size(), 1u);
    const EventLogEntry& e = p.out.entries[0];
    EXPECT_EQ(e.timestampRaw, kTs);
    EXPECT_EQ(e.severity, Severity::warning);
    EXPECT_EQ(e.severityRaw, "Warning");
    EXPECT_EQ(e.eventId, 42);
    EXPECT_EQ(e.server, "FMS01");
    // Column 4 keeps its leading blanks and inner tabs; the line's end was trimmed.
    EXPECT_EQ(e.description, "  lead\tmiddle\t\tend");
}

TEST(EventLogParserTest, ContinuationLinesJoinTheDescriptionAndCount) {
    const Parsed p(line("Information", "5", "First part") +
                       "\n"
                       "   second line, a backup ran   \n"
                       "\n"
                       "\tthird\t\n" +
                       line("Error", "6", "next"),
                   parseEventLog);
    ASSERT_EQ(p.out.entries.size(), 2u);
    const EventLogEntry& e = p.out.entries[0];
    const std::string joined = "First part\nsecond line, a backup ran\nthird";
    EXPECT_EQ(e.description, joined);
    EXPECT_EQ(e.category, EventCategory::backup) << "classified on the whole description";
    EXPECT_EQ(p.arena.bytesUsed(), joined.size()) << "joined descriptions live in the arena";
    EXPECT_EQ(p.out.entries[1].description, "next");
}

TEST(EventLogParserTest, OrphanContinuationLinesVanishSilently) {
    const Parsed p("orphan before any record\n" + line("Information", "1", "kept") + "\n" + std::string(kTs) +
                       "\tInformation\t2\tFMS01\n"
                       "after a skipped line\n" +
                       line("Information", "3", "also kept"),
                   parseEventLog);
    ASSERT_EQ(p.out.entries.size(), 2u);
    EXPECT_EQ(p.out.entries[0].description, "kept") << "the skipped line does not take the entry before it";
    EXPECT_EQ(p.out.entries[1].description, "also kept");
    EXPECT_EQ(p.reasons(), std::vector<QString>{QStringLiteral("Too few tab fields (4, need \u22655)")});
}

struct DiagnosticCase {
    const char* label;
    std::string text;
    ParseFn parse;
    std::vector<QString> reasons;
    std::size_t entries;
};

TEST(EventLogParserTest, Diagnostics) {
    const DiagnosticCase cases[] = {
        {"trailing tab after four fields disappears with trimming",
         std::string(kTs) + "\tInformation\t1\tFMS01\t",
         parseEventLog,
         {QStringLiteral("Too few tab fields (4, need \u22655)")},
         0},
        {"timestamp without offset is not readable",
         "2024-03-05 14:07:09.123\tInformation\t1\tFMS01\tmsg",
         parseEventLog,
         {QStringLiteral("Timestamp not parseable: 2024-03-05 14:07:09.123")},
         0},
        {"unknown severity and non-numeric id, in that order",
         line("Notice", "4.2", "msg"),
         parseEventLog,
         {QStringLiteral("Unknown severity: Notice"), QStringLiteral("Event ID not numeric: 4.2")},
         1},
        {"empty event id",
         line("Error", "", "msg"),
         parseEventLog,
         {QStringLiteral("Event ID not numeric: ")},
         1},
        {"event id beyond 64 bits",
         line("Error", "9223372036854775808", "msg"),
         parseEventLog,
         {QStringLiteral("Event ID not numeric: 9223372036854775808")},
         1},
        {"English word in a German log",
         line("Information", "1", "msg"),
         parseEventLogGerman,
         {QStringLiteral("Unknown severity: Information")},
         1},
        {"German word in an English log",
         line("Warnung", "1", "msg"),
         parseEventLog,
         {QStringLiteral("Unknown severity: Warnung")},
         1},
        {"Other is a known English severity", line("Other", "1", "msg"), parseEventLog, {}, 1},
        {"blank and white-space lines are skipped", "\n  \t \n\r\n", parseEventLog, {}, 0},
        {"no lines", "", parseEventLog, {}, 0},
    };
    for (const auto& c : cases) {
        const Parsed p(c.text, c.parse);
        EXPECT_EQ(p.reasons(), c.reasons) << c.label;
        EXPECT_EQ(p.out.entries.size(), c.entries) << c.label;
    }
}

TEST(EventLogParserTest, FallbacksAndDiagnosticRecord) {
    const std::string raw = "  " + line("Notice", "x1", "Server error") + "\t ";
    const Parsed p(raw, parseEventLog);
    ASSERT_EQ(p.out.entries.size(), 1u);
    const EventLogEntry& e = p.out.entries[0];
    EXPECT_EQ(e.severity, Severity::other);
    EXPECT_EQ(e.severityRaw, "Notice");
    EXPECT_EQ(e.eventId, 0);
    ASSERT_EQ(p.out.diagnostics.size(), 2u);
    for (const auto& d : p.out.diagnostics) {
        EXPECT_EQ(d.parser, QStringLiteral("EventLog"));
        EXPECT_EQ(d.sampleRawLine, test::qs(raw)) << "the line as received, untrimmed";
        EXPECT_EQ(d.count, 1);
        EXPECT_TRUE(d.firstSeen.isValid());
        EXPECT_EQ(d.firstSeen, d.lastSeen);
    }
}

TEST(EventLogParserTest, GermanLog) {
    const Parsed p(line("Warnung", "150", "Zeitplan \u201ENacht\u201C abgeschlossen") + "\n" +
                       line("Fehler", "7", "Die Datenbank wurde GESCHLOSSEN") + "\n" +
                       line("Informationen", "30", "Client getrennt"),
                   parseEventLogGerman);
    EXPECT_TRUE(p.out.diagnostics.empty());
    ASSERT_EQ(p.out.entries.size(), 3u);
    EXPECT_EQ(p.out.entries[0].severity, Severity::warning);
    EXPECT_EQ(p.out.entries[0].severityRaw, "Warnung");
    EXPECT_EQ(p.out.entries[0].category, EventCategory::scheduleCompleted);
    EXPECT_EQ(p.out.entries[1].severity, Severity::error);
    EXPECT_EQ(p.out.entries[1].category, EventCategory::databaseClosed);
    EXPECT_EQ(p.out.entries[2].severity, Severity::information);
    EXPECT_EQ(p.out.entries[2].category, EventCategory::clientDisconnect);
}

struct CategoryCase {
    std::int64_t id;
    Severity severity;
    std::string_view description;
    EventCategory expected;
};

using C = EventCategory;
constexpr Severity kInfo = Severity::information;

TEST(EventCategoryTest, English) {
    const CategoryCase cases[] = {
        // Rows decided by the event ID alone.
        {30, kInfo, "anything", C::clientDisconnect},
        {152, kInfo, "", C::scheduleAborted},
        {486, kInfo, "", C::serverStarted},
        {490, kInfo, "", C::serverStopped},
        {643, kInfo, "", C::scheduleAborted},
        {644, kInfo, "", C::scheduleError},
        {701, kInfo, "backup", C::processCrash},
        // Rows that need the capitalised schedule word.
        {2, kInfo, "Schedule \"A\" aborted", C::scheduleAborted},
        {10, kInfo, "Schedule \"A\" changed", C::scheduleConfig},
        {126, kInfo, "Schedule \"A\" queued", C::scheduleQueued},
        {148, kInfo, "Schedule \"A\" running", C::scheduleRunning},
        {212, kInfo, "Schedule \"A\" stopped", C::scheduleAborted},
        {750, kInfo, "Schedule \"A\" stopped", C::scheduleAborted},
        {735, kInfo, "Schedule \"A\" saved", C::scheduleConfig},
        {1238, kInfo, "Schedule \"A\" skipped", C::scheduleSkipped},
        // Without it they fall through to the keyword rules.
        {2, kInfo, "schedule aborted", C::other},
        {126, kInfo, "Database \"A\" closed", C::databaseClosed},
        {1216, kInfo, "backup skipped", C::backup},
        // 150 never falls through.
        {150, kInfo, "Schedule \"A\" completed", C::scheduleCompleted},
        {150, kInfo, "Server stopped; backup", C::serverStopped},
        // 688/689/731: started, then completed, else other.
        {688, kInfo, "Schedule started and completed", C::scheduleStarted},
        {689, kInfo, "Schedule completed", C::scheduleCompleted},
        {731, kInfo, "Schedule Started", C::other},
        {688, kInfo, "backup of Sales", C::other},
        // 690 by severity.
        {690, Severity::error, "", C::scheduleAborted},
        {690, Severity::warning, "", C::scheduleTimeout},
        {690, Severity::other, "", C::scheduleCompleted},
        {690, kInfo, "backup", C::scheduleCompleted},
        // 1060/1061 want the lower-case word.
        {1060, kInfo, "the schedule was edited", C::scheduleConfig},
        {1061, kInfo, "Schedule \"A\" edited", C::other},
        {1060, kInfo, "Schedule \"Backup\" edited", C::backup},
        // Keyword rules, case-insensitive, in order.
        {1, kInfo, "BACKUP finished", C::backup},
        {1, kInfo, "Authentication failed for user", C::authentication},
        {1, kInfo, "Database closing after error", C::databaseClosed},
        {1, kInfo, "database error 802", C::databaseError},
        {1, kInfo, "database opened", C::other},
        {1, Severity::error, "The Server failed", C::serverError},
        {1, Severity::warning, "The Server failed", C::other},
        {1, kInfo, "nothing known", C::other},
        {-5, kInfo, "", C::other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(classifyEventCategory(c.id, c.severity, c.description), c.expected)
            << c.id << " " << c.description;
}

TEST(EventCategoryTest, German) {
    const CategoryCase cases[] = {
        {2, kInfo, "Zeitplan \"A\" abgebrochen", C::scheduleAborted},
        {2, kInfo, "zeitplan abgebrochen", C::other},
        {150, kInfo, "Zeitplan \"A\" abgeschlossen", C::scheduleCompleted},
        {150, kInfo, "zeitplan \"A\"", C::serverStopped},
        {688, kInfo, "Zeitplan GESTARTET", C::scheduleStarted},
        {689, kInfo, "Zeitplan Abgeschlossen", C::scheduleCompleted},
        {731, kInfo, "Fertig.", C::scheduleCompleted},
        {688, kInfo, "Sicherung", C::other},
        {1060, kInfo, "Zeitplan geändert", C::scheduleConfig},
        {1060, kInfo, "schedule edited", C::other},
        {1216, kInfo, "Zeitplan übersprungen", C::scheduleSkipped},
        {690, Severity::error, "", C::scheduleAborted},
        {1, kInfo, "SICHERUNG fertig", C::backup},
        {1, kInfo, "Authentifizierung fehlgeschlagen", C::authentication},
        {1, kInfo, "Datenbank \"A\" Schließt mit Fehler", C::databaseClosed},
        {1, kInfo, "DATENBANK geschlossen", C::databaseClosed},
        {1, kInfo, "Datenbankfehler", C::databaseError},
        {1, Severity::error, "Server nicht erreichbar", C::serverError},
        {1, kInfo, "Server nicht erreichbar", C::other},
        {1, kInfo, "backup", C::other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(classifyEventCategoryGerman(c.id, c.severity, c.description), c.expected)
            << c.id << " " << c.description;
}

} // namespace
} // namespace quorvane
