// Log types and the enumerations entries carry: keywords, names and the exact,
// case-sensitive reading of keywords.

#include "model/LogType.h"

#include "model/LogEnums.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace quorvane;

namespace {

// What a log type must report about itself: its keyword, English name, icon, colour and
// description.
struct LogTypeCase {
    LogType type;
    const char* raw;
    const char* name;
    const char* icon;
    SystemColor color;
    const char* description;
};

// Listed in declaration order: the position is also the type's index.
const LogTypeCase kLogTypes[] = {
    {LogType::topCallStats, "topcallstats", "Top Call Stats", "chart.bar", SystemColor::orange,
     "Most expensive database operations with detailed timing breakdown"},
    {LogType::event, "event", "Event Log", "exclamationmark.triangle", SystemColor::blue,
     "Server events, errors, schedule execution, and process management"},
    {LogType::access, "access", "Access Log", "person.2", SystemColor::green,
     "Client connections, disconnections, and database access patterns"},
    {LogType::clientStats, "clientstats", "Client Stats", "person.crop.rectangle", SystemColor::purple,
     "Per-client resource consumption and performance metrics"},
    {LogType::stats, "stats", "Server Stats", "gauge.with.needle", SystemColor::cyan,
     "Aggregate server health: cache hit %, clients, disk I/O, calls/sec"},
    {LogType::scriptEvent, "scriptevent", "Script Events", "scroll", SystemColor::red,
     "Script execution errors from scheduled tasks"},
    {LogType::scriptError, "scripterror", "Script Errors", "ladybug", SystemColor::crimson,
     "Server-side script errors: which script, step, and error code (Set Error Logging)"},
    {LogType::fmdapi, "fmdapi", "Data API", "network", SystemColor::indigo,
     "FileMaker Data API request/response activity"},
    {LogType::fmodata, "fmodata", "OData", "externaldrive.connected.to.line.below", SystemColor::teal,
     "OData API request/response activity"},
    {LogType::fac, "fac", "Admin Console", "gearshape.2", SystemColor::pink,
     "Admin Console alerts, CPU/memory notifications"},
    {LogType::fmscwpc, "fmscwpc", "Web Publishing", "globe", SystemColor::brown,
     "Web Publishing Engine crash diagnostics and stack traces"},
    {LogType::loadSchedules, "loadschedules", "Load Schedules", "calendar.badge.clock", SystemColor::mint,
     "Schedule import results and missing file warnings"},
    {LogType::wpe, "wpe", "WPE Log", "globe.badge.chevron.backward", SystemColor::yellow,
     "Web Publishing Engine request logs (XML/JSON)"},
};

// Turns the UTF-8 literals of the tables into the QString that the name functions return.
QString u8(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

TEST(LogTypeTest, EveryTypeHasItsKeywordNamesIconColourAndDescription) {
    // Adding a log type without a row in the table stops the build here, so the loop below can
    // index both arrays with the same counter.
    static_assert(std::size(kLogTypes) == kLogTypeCount);
    for (std::size_t i = 0; i < kLogTypeCount; ++i) {
        const LogTypeCase& c = kLogTypes[i];
        SCOPED_TRACE(c.raw);
        // The position in the table, the position in kAllLogTypes and the index must be the same
        // number. Reordering the types therefore means reordering the table as well.
        EXPECT_EQ(kAllLogTypes[i], c.type);
        EXPECT_EQ(index(c.type), i);
        EXPECT_EQ(rawValue(c.type), c.raw);
        // The id is the keyword again, as a QString. It does not depend on the language, unlike
        // the display name.
        EXPECT_EQ(id(c.type), u8(c.raw));
        EXPECT_EQ(englishName(c.type), u8(c.name));
        // No translation is installed, so the display name is the English key.
        EXPECT_EQ(displayName(c.type), u8(c.name));
        EXPECT_EQ(iconName(c.type), u8(c.icon));
        EXPECT_EQ(color(c.type), c.color);
        EXPECT_EQ(typeDescription(c.type), u8(c.description));
        // Reading the keyword back must lead to the same type, which also shows that no two types
        // share a keyword.
        EXPECT_EQ(logTypeFromRawValue(c.raw), c.type);
    }
}

TEST(LogTypeTest, AllCasesRunFromTopCallStatsToWpe) {
    // Both ends are named outright, so a type added at the front or the back has to be noted here
    // too.
    EXPECT_EQ(kAllLogTypes.front(), LogType::topCallStats);
    EXPECT_EQ(kAllLogTypes.back(), LogType::wpe);
}

TEST(LogTypeTest, KeywordsMatchExactly) {
    // Matching allows no change of case, no space or line break around the word, and no display
    // name in place of the keyword. The text built from "fac" with a length of 4 keeps its final
    // zero byte; a comparison that stops at a zero byte would take it for "fac".
    const std::string rejected[] = {
        "TopCallStats", "clientStats",           " event",    "event ", "EVENT", "", "events",
        "wpe\n",        std::string("fac\0", 4), "Event Log",
    };
    for (const std::string& raw : rejected) {
        SCOPED_TRACE(raw);
        EXPECT_EQ(logTypeFromRawValue(raw), std::nullopt);
    }
}

TEST(LogTypeTest, WebPublishingNamesAreNotSwapped) {
    // Both types have descriptions that speak of the Web Publishing Engine, so their names are
    // easily mixed up. The type fmscwpc has the general name and wpe the short one.
    EXPECT_EQ(displayName(LogType::fmscwpc), QStringLiteral("Web Publishing"));
    EXPECT_EQ(displayName(LogType::wpe), QStringLiteral("WPE Log"));
}

TEST(LogEnumsTest, SeverityKeywords) {
    const struct {
        Severity value;
        const char* raw;
    } cases[] = {{Severity::information, "Information"},
                 {Severity::warning, "Warning"},
                 {Severity::error, "Error"},
                 {Severity::other, "Other"}};
    // The sizes are compared with ASSERT because the loop reads kAllSeverities at each position of
    // the table. A new severity without a row here stops the test before that.
    ASSERT_EQ(std::size(cases), kAllSeverities.size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].raw);
        EXPECT_EQ(kAllSeverities[i], cases[i].value);
        EXPECT_EQ(rawValue(cases[i].value), cases[i].raw);
        // The display name equals the keyword only because the tests run without a translation.
        EXPECT_EQ(displayName(cases[i].value), u8(cases[i].raw));
        EXPECT_EQ(severityFromRawValue(cases[i].raw), cases[i].value);
    }
    // German words are mapped by the German parsers, never here.
    for (const char* raw : {"information", "Informationen", "Warnung", "Fehler", "ERROR", " Error", ""}) {
        SCOPED_TRACE(raw);
        // An unknown word gives no value at all and does not turn into Severity::other. Falling
        // back to that is left to the caller.
        EXPECT_EQ(severityFromRawValue(raw), std::nullopt);
    }
}

TEST(LogEnumsTest, EventCategoryKeywordsInOrder) {
    // The table holds only the keywords, so each one's place stands for its category. The order
    // must be that of allEventCategories.
    const char* raw[] = {
        "Process Crash",   "Client Disconnect", "Schedule Started", "Schedule Completed",
        "Schedule Error",  "Schedule Aborted",  "Schedule Timeout", "Schedule Running",
        "Schedule Queued", "Schedule Skipped",  "Schedule Config",  "Database Opened",
        "Database Closed", "Database Error",    "Server Started",   "Server Stopped",
        "Server Error",    "Authentication",    "Backup",           "Network",
        "Other",
    };
    const auto all = allEventCategories();
    ASSERT_EQ(std::size(raw), all.size());
    // The first and last category are pinned by name, since the loop on its own ties keywords to
    // positions and not to enumerators.
    EXPECT_EQ(all.front(), EventCategory::processCrash);
    EXPECT_EQ(all.back(), EventCategory::other);
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(raw[i]);
        EXPECT_EQ(rawValue(all[i]), raw[i]);
        EXPECT_EQ(displayName(all[i]), u8(raw[i]));
        // Each keyword is read back to the category it came from, so writing and reading must be
        // changed together.
        EXPECT_EQ(eventCategoryFromRawValue(raw[i]), all[i]);
    }
    EXPECT_EQ(eventCategoryFromRawValue("process crash"), std::nullopt);
    // The keyword keeps its space; the enumerator's spelling without it is not accepted, not even
    // with a capital letter.
    EXPECT_EQ(eventCategoryFromRawValue("ProcessCrash"), std::nullopt);
}

TEST(LogEnumsTest, AccessActionKeywordsInOrder) {
    // Here the keywords are not always the enumerators' names: openDatabase is written "Open DB"
    // and closeDatabase "Close DB". Text saved under one form can't be read under the other.
    const struct {
        AccessAction value;
        const char* raw;
    } cases[] = {{AccessAction::connect, "Connect"},      {AccessAction::disconnect, "Disconnect"},
                 {AccessAction::openDatabase, "Open DB"}, {AccessAction::closeDatabase, "Close DB"},
                 {AccessAction::denied, "Denied"},        {AccessAction::other, "Other"}};
    const auto all = allAccessActions();
    // The loop reads the table up to the size of the list, so the two must agree before it starts.
    ASSERT_EQ(std::size(cases), all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(cases[i].raw);
        EXPECT_EQ(all[i], cases[i].value);
        EXPECT_EQ(rawValue(all[i]), cases[i].raw);
        EXPECT_EQ(displayName(all[i]), u8(cases[i].raw));
        EXPECT_EQ(accessActionFromRawValue(cases[i].raw), cases[i].value);
    }
    EXPECT_EQ(accessActionFromRawValue("OpenDatabase"), std::nullopt);
    // Case counts here as well: "open db" is not read as "Open DB".
    EXPECT_EQ(accessActionFromRawValue("open db"), std::nullopt);
}

TEST(LogEnumsTest, LoadScheduleStatusKeywords) {
    // Each status is checked in both directions, from value to keyword and back. The position in
    // this table has no meaning, unlike in the tests above.
    const struct {
        LoadScheduleStatus value;
        const char* raw;
    } cases[] = {{LoadScheduleStatus::loaded, "Loaded"},
                 {LoadScheduleStatus::missingFile, "Missing File"},
                 {LoadScheduleStatus::summary, "Summary"},
                 {LoadScheduleStatus::info, "Info"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(rawValue(c.value), c.raw);
        EXPECT_EQ(loadScheduleStatusFromRawValue(c.raw), c.value);
    }
    // The space in "Missing File" and the capital in "Info" are both part of the keyword.
    EXPECT_EQ(loadScheduleStatusFromRawValue("MissingFile"), std::nullopt);
    EXPECT_EQ(loadScheduleStatusFromRawValue("info"), std::nullopt);
}

TEST(SeverityDisplayNamesTest, FollowsTheRangeOrder) {
    // Error is written first here, but the names come out in the order of kAllSeverities, with
    // Information ahead of Error. The order of insertion plays no part, as a std::set sorts its
    // members.
    const std::set<Severity> severities{Severity::error, Severity::information};
    EXPECT_EQ(severityDisplayNames(severities),
              QStringList({QStringLiteral("Information"), QStringLiteral("Error")}));
    // An empty set gives an empty list, not a word that stands for none or all.
    EXPECT_TRUE(severityDisplayNames(std::set<Severity>{}).isEmpty());
}
