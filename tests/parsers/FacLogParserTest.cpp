#include "parsers/FacLogParser.h"

#include "model/Timestamps.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace quorvane {
namespace {

using test::Lines;
using test::qs;

ParserOutput<FacEntry> parse(const Lines& input) {
    TextArena arena;
    return parseFacLog(input.lines, arena);
}

constexpr const char* kStamp = "2024-03-05 14:07:09.123 -0800";

std::string structured(const std::string& afterSeparator) {
    return std::string(kStamp) + " - " + afterSeparator;
}

TEST(FacLogParser, ReadsAStructuredAlertLine) {
    const Lines input(structured("Warning: fmserver 192.168.1.5 admin-server alert 8003 "
                                 "\"CPU usage is above the limit, type: CPU_USAGE_EXCEED_SOFT_LIMIT\""));
    const auto out = parse(input);

    EXPECT_TRUE(out.diagnostics.empty());
    ASSERT_EQ(out.entries.size(), 1u);
    const FacEntry& e = out.entries[0];
    EXPECT_EQ(e.id, 0u);
    EXPECT_EQ(e.timestamp, epochMsFromCivil(2024, 3, 5, 22, 7, 9));
    EXPECT_EQ(e.timestampRaw, kStamp);
    EXPECT_EQ(e.severity, "Warning");
    EXPECT_EQ(e.source, "fmserver");
    EXPECT_EQ(e.ipAddress, "192.168.1.5");
    EXPECT_EQ(e.component, "admin-server");
    EXPECT_EQ(e.category, "alert");
    EXPECT_EQ(e.errorCode, "8003");
    EXPECT_EQ(e.message, "CPU usage is above the limit, type: CPU_USAGE_EXCEED_SOFT_LIMIT");
    EXPECT_EQ(e.notificationType, OptText("CPU_USAGE_EXCEED_SOFT_LIMIT"));
}

TEST(FacLogParser, ReadsALifecycleLine) {
    const Lines input(std::string("  ") + kStamp + " \t  Admin Server started\ton port 16001  \r");
    const auto out = parse(input);

    EXPECT_TRUE(out.diagnostics.empty());
    ASSERT_EQ(out.entries.size(), 1u);
    const FacEntry& e = out.entries[0];
    EXPECT_EQ(e.timestamp, epochMsFromCivil(2024, 3, 5, 22, 7, 9));
    EXPECT_EQ(e.timestampRaw, kStamp);
    EXPECT_EQ(e.severity, "info");
    EXPECT_EQ(e.source, "fac");
    EXPECT_EQ(e.ipAddress, "");
    EXPECT_EQ(e.component, "fac");
    EXPECT_EQ(e.category, "lifecycle");
    EXPECT_EQ(e.errorCode, "");
    // Later tabs stay in the message.
    EXPECT_EQ(e.message, "Admin Server started\ton port 16001");
    EXPECT_FALSE(e.notificationType.has_value());
}

TEST(FacLogParser, StructuredLineDetails) {
    struct Case {
        const char* name;
        std::string line;
        const char* timestampRaw;
        const char* severity;
        const char* errorCode;
        const char* message;
    };
    const Case cases[] = {
        {"sixth field ignored", structured("Error: a 1.2.3.4 c d 42 extra \"m\""), kStamp, "Error", "42",
         "m"},
        {"no closing quote", structured("Error: a b c d e \"open ended"), kStamp, "Error", "e", "open ended"},
        {"two closing quotes", structured("Error: a b c d e \"doubled\"\""), kStamp, "Error", "e",
         "doubled\""},
        {"quotes inside", structured("Error: a b c d e \"say \"hi\" now\""), kStamp, "Error", "e",
         "say \"hi\" now"},
        {"text after the closing quote", structured("Error: a b c d e \"m\" trailing"), kStamp, "Error", "e",
         "m\" trailing"},
        {"empty severity", structured(": a b c d e \"m\""), kStamp, "", "e", "m"},
        {"blanks around severity", structured("  Error  :a b c d e\"m\""), kStamp, "Error", "e", "m"},
        {"placeholder code", structured("Info: a b c d NONE \"m\""), kStamp, "Info", "NONE", "m"},
        {"colon inside the message", structured("Info: a b c d 1 \"at 10:00: done\""), kStamp, "Info", "1",
         "at 10:00: done"},
        // Two blanks before the hyphen: the first " - " leaves one blank behind.
        {"two blanks before the hyphen", std::string(kStamp) + "  - Error: a b c d e \"m\"",
         "2024-03-05 14:07:09.123 -0800 ", "Error", "e", "m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Lines input(c.line);
        const auto out = parse(input);
        EXPECT_TRUE(out.diagnostics.empty());
        ASSERT_EQ(out.entries.size(), 1u);
        const FacEntry& e = out.entries[0];
        EXPECT_EQ(e.timestampRaw, c.timestampRaw);
        EXPECT_EQ(e.timestamp, epochMsFromCivil(2024, 3, 5, 22, 7, 9));
        EXPECT_EQ(e.severity, c.severity);
        EXPECT_EQ(e.errorCode, c.errorCode);
        EXPECT_EQ(e.message, c.message);
    }
}

TEST(FacLogParser, UnicodeWhiteSpaceSplitsFieldsIntoTheRightPlaces) {
    const Lines input(structured("Error: src\xC2\xA0"
                                 "10.0.0.1\xE3\x80\x80"
                                 "comp   cat code \"m\""));
    const auto out = parse(input);
    ASSERT_EQ(out.entries.size(), 1u);
    EXPECT_EQ(out.entries[0].source, "src");
    EXPECT_EQ(out.entries[0].ipAddress, "10.0.0.1");
    EXPECT_EQ(out.entries[0].component, "comp");
    EXPECT_EQ(out.entries[0].category, "cat");
    EXPECT_EQ(out.entries[0].errorCode, "code");
}

TEST(FacLogParser, ReportsLinesItCannotRead) {
    struct Case {
        std::string line;
        const char* reason;
    };
    const Case cases[] = {
        {std::string(kStamp) + " Warning: something happened",
         "No tab (lifecycle) and no ' - ' separator (structured)"},
        {"2024-03-05 14:07:09 soon - Error: a b c d e \"m\"",
         "Timestamp not parseable: 2024-03-05 14:07:09 soon"},
        {structured("Warning something happened"), "No colon for severity"},
        {structured("Warning: a b c d e no quotes"), "No quote for message body"},
        {structured("Warning: a b c d \"m\""), "Too few fields before message (4, need ≥5)"},
        {structured("Warning: \"m\""), "Too few fields before message (0, need ≥5)"},
        {"2024-03-05 14:07:09 soon\tAdmin Server started",
         "Tab-split lifecycle line with unparseable timestamp: 2024-03-05 14:07:09 soon"},
        // A tab inside a structured message makes it a lifecycle line; without an
        // offset the text before the tab is no timestamp.
        {"2024-03-05 14:07:09.123 - Error: a b c d e \"one\ttwo\"",
         "Tab-split lifecycle line with unparseable timestamp: 2024-03-05 14:07:09.123 - Error: a b c d e "
         "\"one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string raw = " " + c.line + " ";
        const Lines input(raw);
        const auto out = parse(input);
        EXPECT_TRUE(out.entries.empty());
        ASSERT_EQ(out.diagnostics.size(), 1u);
        const DiagnosticEntry& d = out.diagnostics[0];
        EXPECT_EQ(d.parser, qs("FAC"));
        EXPECT_EQ(d.reason, qs(c.reason));
        EXPECT_EQ(d.sampleRawLine, qs(raw));
        EXPECT_EQ(d.count, 1);
        EXPECT_TRUE(d.firstSeen.isValid());
        EXPECT_EQ(d.firstSeen, d.lastSeen);
    }
}

TEST(FacLogParser, TabbedStructuredLineWithOffsetBecomesALifecycleEntry) {
    // The timestamp reader ignores what follows a complete offset, so the text
    // before the tab still reads as a timestamp.
    const Lines input(structured("Error: a b c d e \"one\ttwo\""));
    const auto out = parse(input);

    EXPECT_TRUE(out.diagnostics.empty());
    ASSERT_EQ(out.entries.size(), 1u);
    EXPECT_EQ(out.entries[0].category, "lifecycle");
    EXPECT_EQ(out.entries[0].timestampRaw, structured("Error: a b c d e \"one"));
    EXPECT_EQ(out.entries[0].message, "two\"");
}

TEST(FacLogParser, SkipsBlankAndUntimedLinesSilently) {
    const Lines input(std::string("\n   \n") + "continuation of a long message\n" +
                      "2024-03-05T14:07:09.123Z - Error: a b c d e \"iso\"\n" + "2024-03-05 14:07\tshort\n" +
                      structured("Info: a b c d e \"kept\"") + "\n\t\n");
    const auto out = parse(input);

    EXPECT_TRUE(out.diagnostics.empty());
    ASSERT_EQ(out.entries.size(), 1u);
    EXPECT_EQ(out.entries[0].message, "kept");
}

TEST(FacLogParser, KeepsFileOrderOfEntriesAndDiagnostics) {
    const Lines input(std::string(kStamp) + "\tstarting\n" + structured("Info: a b c d e \"first\"") + "\n" +
                      structured("no colon") + "\n" + structured("Info: a b c d e \"second\"") + "\n" +
                      structured("Info: \"few\"") + "\n");
    const auto out = parse(input);

    ASSERT_EQ(out.entries.size(), 3u);
    EXPECT_EQ(out.entries[0].message, "starting");
    EXPECT_EQ(out.entries[1].message, "first");
    EXPECT_EQ(out.entries[2].message, "second");
    ASSERT_EQ(out.diagnostics.size(), 2u);
    EXPECT_EQ(out.diagnostics[0].reason, qs("No colon for severity"));
    EXPECT_EQ(out.diagnostics[1].reason, qs("Too few fields before message (0, need ≥5)"));
}

TEST(FacLogParser, EmptyInputGivesNothing) {
    const LogLines none;
    TextArena arena;
    const auto out = parseFacLog(none, arena);
    EXPECT_TRUE(out.entries.empty());
    EXPECT_TRUE(out.diagnostics.empty());
}

TEST(ClassifyFacNotification, KnownNamesThenTheWordAfterType) {
    struct Case {
        const char* message;
        std::optional<std::string_view> expected;
    };
    const Case cases[] = {
        {"CPU_USAGE_EXCEED_SOFT_LIMIT reached", "CPU_USAGE_EXCEED_SOFT_LIMIT"},
        {"alert CPU_USAGE_EXCEED_HARD_LIMIT", "CPU_USAGE_EXCEED_HARD_LIMIT"},
        {"xMEMORY_USAGE_EXCEEDx", "MEMORY_USAGE_EXCEED"},
        {"CERTIFICATE_EXPIRED yesterday", "CERTIFICATE_EXPIRED"},
        // The earlier name in the list wins over the earlier position.
        {"DISK_SPACE_LOW and CERTIFICATE_EXPIRING", "CERTIFICATE_EXPIRING"},
        {"DISK_SPACE_LOW on /", "DISK_SPACE_LOW"},
        // A known name beats a "type:" word.
        {"type: OTHER but DISK_SPACE_LOW", "DISK_SPACE_LOW"},
        {"Notification type: BACKUP_FAILED for Sales", "BACKUP_FAILED"},
        {"notificationtype:SCHEDULE_FAILED now", "SCHEDULE_FAILED"},
        {"type:\t  SPACED  rest", "SPACED"},
        // "type: " is looked for before "type:".
        {"type:first type: second", "second"},
        {"type: A\xC2\xA0"
         "B",
         "A"},
        {"type:   ", std::nullopt},
        {"type:", std::nullopt},
        // Both searches are case-sensitive, the names too.
        {"Type: BACKUP_FAILED", std::nullopt},
        {"TYPE:BACKUP_FAILED", std::nullopt},
        {"disk_space_low", std::nullopt},
        {"typed text without a colon", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const OptText type = classifyFacNotification(c.message);
        ASSERT_EQ(type.has_value(), c.expected.has_value());
        if (c.expected) {
            EXPECT_EQ(type.value(), *c.expected);
        }
    }
}

} // namespace
} // namespace quorvane
