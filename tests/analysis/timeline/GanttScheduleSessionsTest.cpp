// Schedule runs from the Event log: pairing of starts and ends, the texts read
// out of the messages, and the completion of open runs from the Access log.

#include "GanttTestSupport.h"
#include "analysis/timeline/GanttDataBuilder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

using test::at;
using test::clockOf;
using test::GanttEntries;
using GS = GanttSessionStatus;

// Text that follows the quoted schedule name in a readable start message. The script name is read
// from its quotes, so each run built from it must report the script Import; changing the name here
// means changing the scriptName check below too.
const std::string kStart = "has started FileMaker script \"Import\".";

// One Event log entry of a case. The schedule comes last and has a default, so cases about a
// single schedule can leave it out and still land in the same one.
struct Ev {
    const char* clock;
    std::int64_t id;
    std::string rest; // after `Schedule "<schedule>" `
    std::string schedule = "Nightly";
};

// The trailing defaults let a case spell out just what it tests. A case that sets the schedule has
// to fill in code and reason before it, which is why several rows pass std::nullopt twice.
struct ExpectedRun {
    const char* start;
    const char* end; // "none" without end
    GS status;
    std::optional<std::int64_t> code = std::nullopt;
    // Absent and empty are different results: nullopt means the message gave no reason part, while
    // "" means the part was there but held nothing.
    std::optional<const char*> reason = std::nullopt;
    const char* schedule = "Nightly";
};

struct PairingCase {
    const char* name;
    std::vector<Ev> events;
    // The order follows the start times, not the ends: schedule A, running 02:00 to 02:03, is
    // listed before B, running 02:01 to 02:02.
    std::vector<ExpectedRun> runs; // in output order
};

// A run begins at a 689 with a readable script name and takes its end from later events of the
// same schedule, up to the next 689. That next 689 stops the search even if it is unreadable and
// makes no session itself. With starts at 02:00 and 02:01 and a completion at 02:10, the
// completion belongs to the second run and the first stays running without an end. Once a 150 has
// ended a run, a further 150 changes nothing.
TEST(GanttScheduleSessions, PairsEachStartWithTheEventThatEndsIt) {
    // A 690 sets an end that later events may still move: followed by a 150 at 02:10 the run ends
    // at 02:10 but stays a timeout, while a 644 or 691 replaces both end and status. An abort
    // reason is the text after "aborted; " with its first letter in upper case and the final
    // period dropped. Upper-casing can lengthen it, as ß becomes SS. The literal with ß is split
    // before "ehr" because the hex escape would otherwise take in the e as another digit.
    const PairingCase cases[] = {
        {"start then completion",
         {{"02:00:00", 689, kStart}, {"02:10:00", 150, "completed."}},
         {{"02:00:00", "02:10:00", GS::completed}}},
        {"time limit then completion stays a timeout ending at the completion",
         {{"02:00:00", 689, kStart}, {"02:05:00", 690, "exceeded"}, {"02:10:00", 150, "completed."}},
         {{"02:00:00", "02:10:00", GS::timeout}}},
        {"time limit alone ends at the 690",
         {{"02:00:00", 689, kStart}, {"02:05:00", 690, "exceeded"}},
         {{"02:00:00", "02:05:00", GS::timeout}}},
        {"a second 690 moves the end",
         {{"02:00:00", 689, kStart}, {"02:05:00", 690, "x"}, {"02:07:00", 690, "x"}},
         {{"02:00:00", "02:07:00", GS::timeout}}},
        {"time limit then scripting error: the later status wins",
         {{"02:00:00", 689, kStart}, {"02:05:00", 690, "x"}, {"02:08:00", 644, "scripting error (101)."}},
         {{"02:00:00", "02:08:00", GS::scriptingError, 101}}},
        {"time limit then abort",
         {{"02:00:00", 689, kStart},
          {"02:05:00", 690, "x"},
          {"02:09:00", 691, "aborted; time limit exceeded or server stopped."}},
         {{"02:00:00", "02:09:00", GS::aborted, std::nullopt, "Time limit exceeded or server stopped"}}},
        {"start start completion: the first stays open",
         {{"02:00:00", 689, kStart}, {"02:01:00", 689, kStart}, {"02:10:00", 150, "completed."}},
         {{"02:00:00", "none", GS::running}, {"02:01:00", "02:10:00", GS::completed}}},
        {"a second completion is ignored",
         {{"02:00:00", 689, kStart}, {"02:10:00", 150, "completed."}, {"02:11:00", 150, "completed."}},
         {{"02:00:00", "02:10:00", GS::completed}}},
        {"an end without a start makes nothing",
         {{"02:10:00", 150, "completed."}, {"02:11:00", 690, "x"}},
         {}},
        {"a start without a script name makes nothing but later starts pair",
         {{"02:00:00", 689, "has started something."},
          {"02:01:00", 150, "completed."},
          {"03:00:00", 689, kStart},
          {"03:05:00", 150, "completed."}},
         {{"03:00:00", "03:05:00", GS::completed}}},
        {"an unreadable start still ends the scan of an earlier run",
         {{"02:00:00", 689, kStart},
          {"02:01:00", 689, "has started FileMaker script \"open"},
          {"02:10:00", 150, "completed."}},
         {{"02:00:00", "none", GS::running}}},
        {"a time limit before another start keeps the timeout open",
         {{"02:00:00", 689, kStart}, {"02:05:00", 690, "x"}, {"02:06:00", 689, kStart}},
         {{"02:00:00", "02:05:00", GS::timeout}, {"02:06:00", "none", GS::running}}},
        {"schedules pair within themselves only",
         {{"02:00:00", 689, kStart, "A"},
          {"02:01:00", 689, kStart, "B"},
          {"02:02:00", 150, "completed.", "B"},
          {"02:03:00", 644, "scripting error (7).", "A"}},
         {{"02:00:00", "02:03:00", GS::scriptingError, 7, std::nullopt, "A"},
          {"02:01:00", "02:02:00", GS::completed, std::nullopt, std::nullopt, "B"}}},
        {"names differing in case are two schedules",
         {{"02:00:00", 689, kStart, "night"}, {"02:01:00", 150, "completed.", "Night"}},
         {{"02:00:00", "none", GS::running, std::nullopt, std::nullopt, "night"}}},
        {"an empty schedule name is a name",
         {{"02:00:00", 689, kStart, ""}, {"02:01:00", 150, "c", ""}},
         {{"02:00:00", "02:01:00", GS::completed, std::nullopt, std::nullopt, ""}}},
        {"equal timestamps pair in log order",
         {{"02:00:00", 689, kStart}, {"02:00:00", 150, "completed."}, {"02:00:00", 689, kStart}},
         {{"02:00:00", "02:00:00", GS::completed}, {"02:00:00", "none", GS::running}}},
        {"events out of order are sorted by time first",
         {{"02:10:00", 150, "completed."}, {"02:00:00", 689, kStart}},
         {{"02:00:00", "02:10:00", GS::completed}}},
        {"other abort IDs abort with or without a reason",
         {{"02:00:00", 689, kStart},
          {"02:01:00", 152, "was aborted."},
          {"03:00:00", 689, kStart},
          {"03:01:00", 643, "aborted; "},
          {"04:00:00", 689, kStart},
          {"04:01:00", 757,
           "aborted; \xC3\x9F"
           "ehr lang."}},
         {{"02:00:00", "02:01:00", GS::aborted},
          {"03:00:00", "03:01:00", GS::aborted, std::nullopt, ""},
          {"04:00:00", "04:01:00", GS::aborted, std::nullopt, "SSehr lang"}}},
        {"an unreadable error code leaves the status",
         {{"02:00:00", 689, kStart}, {"02:01:00", 644, "scripting error ( 101)."}},
         {{"02:00:00", "02:01:00", GS::scriptingError}}},
    };
    for (const PairingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh log that opens with two entries which must leave no trace in the
        // result. The second names the schedule Nightly in readable form, so its ID is the reason
        // it is ignored.
        GanttEntries in;
        in.event("01:00:00", 689, "Schedule without quotes");       // no name: skipped
        in.event("01:00:00", 148, "Schedule \"Nightly\" running."); // not a schedule event ID
        for (const Ev& e : c.events)
            in.schedule(e.clock, e.id, e.schedule, e.rest);
        // This step sees just the Event log. Runs without an end therefore stay running here;
        // completing them from the Access log is a separate call.
        const auto sessions = GanttDataBuilder::buildScheduleSessions(in.events());
        // This has to be an ASSERT, since the loop below uses the index of a session to read
        // c.runs. It leaves the whole test on failure, so the remaining cases are then not run.
        ASSERT_EQ(sessions.size(), c.runs.size());
        for (std::size_t i = 0; i < sessions.size(); ++i) {
            const GanttSession& s = sessions[i];
            const ExpectedRun& r = c.runs[i];
            EXPECT_EQ(s.sessionType, GanttSessionType::schedule);
            EXPECT_EQ(s.scriptName, QStringLiteral("Import"));
            EXPECT_EQ(s.scheduleName, QString::fromUtf8(r.schedule));
            EXPECT_EQ(clockOf(s.startTime), r.start);
            // clockOf turns a missing end into "none", which lets one comparison cover both open
            // and ended runs.
            EXPECT_EQ(clockOf(s.endTime), r.end);
            EXPECT_EQ(s.status, r.status);
            EXPECT_EQ(s.scriptingErrorCode, r.code);
            // The expected text is converted by hand so that an absent reason stays nullopt and an
            // empty one becomes a present, empty string. Comparing plain strings would hide that
            // difference.
            EXPECT_EQ(s.abortReason,
                      r.reason ? std::optional<QString>(QString::fromUtf8(*r.reason)) : std::nullopt);
            // The messages of these runs carry neither client details nor databases, so those
            // fields must stay unset rather than hold empty values.
            EXPECT_FALSE(s.accountName || s.clientName || s.ipAddress || s.sessionNumber);
            EXPECT_TRUE(s.databases.empty() && s.databaseWindows.empty());
        }
    }
}

// The code counts only if the text holds "scripting error (" in exactly that case, then an
// optional sign, ASCII digits and at once the closing parenthesis. Text before or after does not
// matter. Blanks, letters, a lone sign or a missing parenthesis give nullopt instead of a partial
// number.
TEST(GanttScheduleSessions, ReadsTheErrorCodeStrictly) {
    // The range is that of a signed 64-bit integer, tested at both edges: 9223372036854775807 is
    // read, one more gives nullopt rather than a clamped or wrapped value, and
    // -9223372036854775808 is still read.
    const struct {
        const char* text;
        std::optional<std::int64_t> code;
    } cases[] = {
        {"completed; last scripting error (101).", 101},
        {"scripting error (-3)", -3},
        {"scripting error (+8)", 8},
        {"scripting error (9223372036854775807)", INT64_MAX},
        {"scripting error (-9223372036854775808)", INT64_MIN},
        {"scripting error (9223372036854775808)", std::nullopt},
        {"scripting error ( 101)", std::nullopt},
        {"scripting error (101 )", std::nullopt},
        {"scripting error (-)", std::nullopt},
        {"scripting error ()", std::nullopt},
        {"scripting error (101", std::nullopt},
        {"scripting error (", std::nullopt},
        {"Scripting error (101)", std::nullopt},
        {"scripting error (1a)", std::nullopt},
        {"scripting error (\xD9\xA1)", std::nullopt}, // an Arabic-Indic digit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GanttDataBuilder::parseScriptingErrorCode(c.text), c.code);
    }
}

// ---- completion from the Access log --------------------------------------------------------

struct EnrichCase {
    const char* name;
    // Clock time of the 638 entry; the run itself starts at 02:00:00 in each case.
    const char* connect;
    const char* disconnect; // nullptr: none
    const char* end;        // expected end, "none": still running
};

// The distance between run start and connection must be strictly less than five seconds on either
// side. 02:00:05 and 01:59:55 are exactly five away and do not count, whereas 01:59:55.001 is
// 4.999 seconds before and does. The run then ends at the disconnect, and without a disconnect it
// stays running.
TEST(GanttScheduleEnrichment, TakesTheFirstConnectionWithinFiveSeconds) {
    const EnrichCase cases[] = {
        {"three seconds after", "02:00:03", "02:05:00", "02:05:00"},
        {"exactly five seconds after", "02:00:05", "02:05:00", "none"},
        {"exactly five seconds before", "01:59:55", "02:05:00", "none"},
        {"just inside before", "01:59:55.001", "02:05:00", "02:05:00"},
        {"no disconnect", "02:00:01", nullptr, "none"},
    };
    for (const EnrichCase& c : cases) {
        SCOPED_TRACE(c.name);
        GanttEntries in;
        in.start("02:00:00", "Nightly", "Import");
        // The name before the suffix equals the schedule name, which ties the connection to the
        // run.
        in.script(c.connect, 638, "Nightly (FileMaker Script)");
        if (c.disconnect) in.script(c.disconnect, 22, "Nightly (FileMaker Script)");
        auto sessions = GanttDataBuilder::buildScheduleSessions(in.events());
        // Enrichment changes the sessions in place, so the old id must be copied out before the
        // call to have something to compare with.
        const GanttSessionId before = sessions[0].id;
        GanttDataBuilder::enrichScheduleSessions(sessions, in.accessEntries());
        ASSERT_EQ(sessions.size(), 1u);
        EXPECT_EQ(clockOf(sessions[0].endTime), c.end);
        // The std::string makes this a comparison of text; two const char pointers would be
        // compared by address.
        const bool completed = std::string(c.end) != "none";
        EXPECT_EQ(sessions[0].status, completed ? GS::completed : GS::running);
        // A completed run gets a new id and an untouched one keeps its own. Code that holds an id
        // from before the enrichment can therefore not find a completed run by it afterwards.
        EXPECT_EQ(sessions[0].id != before, completed);
        EXPECT_EQ(sessions[0].scheduleName, QStringLiteral("Nightly"));
        EXPECT_EQ(sessions[0].scriptName, QStringLiteral("Import"));
    }
}

// Connections are tried in order of their connect time, and the two ways to fail differ: one that
// closed before the run began is skipped and the search goes on, but one that has no disconnect
// stops the search.
TEST(GanttScheduleEnrichment, ChoosesAmongConnections) {
    // The first window within 5 s has no disconnect: no other is tried.
    {
        // The second 638 arrives before any 22, so the disconnect at 02:03:00 belongs to the
        // connection of 02:00:02. The one of 02:00:01 is left without an end, is chosen all the
        // same, and the run stays running.
        GanttEntries in;
        in.start("02:00:00", "N", "I");
        in.script("02:00:01", 638, "N (FileMaker Script)")
            .script("02:00:02", 638, "N (FileMaker Script)")
            .script("02:03:00", 22, "N (FileMaker Script)");
        auto sessions = GanttDataBuilder::buildScheduleSessions(in.events());
        GanttDataBuilder::enrichScheduleSessions(sessions, in.accessEntries());
        EXPECT_EQ(sessions[0].status, GS::running);
    }
    // Two complete windows within 5 s: the earlier connection is taken.
    {
        // Both connections lie three seconds from the start, one before and one after. The earlier
        // wins although it closes just one second into the run, giving 02:00:01 and not 02:09:00.
        GanttEntries in;
        in.start("02:00:00", "N", "I");
        in.script("01:59:57", 638, "N (FileMaker Script)")
            .script("02:00:01", 22, "N (FileMaker Script)")
            .script("02:00:03", 638, "N (FileMaker Script)")
            .script("02:09:00", 22, "N (FileMaker Script)");
        auto sessions = GanttDataBuilder::buildScheduleSessions(in.events());
        GanttDataBuilder::enrichScheduleSessions(sessions, in.accessEntries());
        EXPECT_EQ(clockOf(sessions[0].endTime), "02:00:01");
    }
    // A connection that closed before the run began is passed over: a run
    // never ends before it starts.
    {
        // The first connection is four seconds before the start and so near enough, but it closes
        // at 01:59:58, two seconds too early. The search moves on to the one of 02:00:01.
        GanttEntries in;
        in.start("02:00:00", "N", "I");
        in.script("01:59:56", 638, "N (FileMaker Script)")
            .script("01:59:58", 22, "N (FileMaker Script)")
            .script("02:00:01", 638, "N (FileMaker Script)")
            .script("02:04:00", 22, "N (FileMaker Script)");
        auto sessions = GanttDataBuilder::buildScheduleSessions(in.events());
        GanttDataBuilder::enrichScheduleSessions(sessions, in.accessEntries());
        EXPECT_EQ(clockOf(sessions[0].endTime), "02:04:00");
        EXPECT_GE(*sessions[0].endTime, sessions[0].startTime);
    }
    {
        // The same early connection with no other to fall back on: the run must stay open rather
        // than take 01:59:58 as its end.
        GanttEntries in;
        in.start("02:00:00", "N", "I");
        in.script("01:59:56", 638, "N (FileMaker Script)").script("01:59:58", 22, "N (FileMaker Script)");
        auto sessions = GanttDataBuilder::buildScheduleSessions(in.events());
        GanttDataBuilder::enrichScheduleSessions(sessions, in.accessEntries());
        EXPECT_EQ(sessions[0].status, GS::running);
        EXPECT_FALSE(sessions[0].endTime);
    }
}

// The three schedules start an hour apart, so no connection is near enough to more than one run
// and each outcome depends on the client name and message alone.
TEST(GanttScheduleEnrichment, UsesOnlyTheScheduleScriptClient) {
    GanttEntries in;
    in.start("02:00:00", "Nightly", "Import");
    in.start("03:00:00", "Hourly", "Sync");
    in.start("04:00:00", "Plain", "Copy");
    // A client run at a client's request, named after the schedule before " - ".
    in.script("02:00:01", 638, "Nightly - admin 5 (FileMaker Script)")
        .script("02:01:00", 22, "Nightly - admin 5 (FileMaker Script)");
    // A client named exactly like the schedule takes part through its 638 or
    // its "FileMaker Script" messages.
    in.access("03:00:01", 638, "Hourly", {.type = "Pro"});
    // The client name has no suffix here; the suffix in the description is what lets this
    // disconnect count and end the run at 03:02:00.
    in.access("03:02:00", 22, "Hourly", {.description = "closing (FileMaker Script)"});
    // This 638 does open a connection for the schedule, but the disconnect after it is not
    // accepted. The connection thus has no end and the run stays running.
    in.access("04:00:01", 638, "Plain", {.type = "Pro"});
    in.access("04:02:00", 22, "Plain"); // a plain message: not the script client's
    auto sessions = GanttDataBuilder::buildScheduleSessions(in.events());
    GanttDataBuilder::enrichScheduleSessions(sessions, in.accessEntries());
    ASSERT_EQ(sessions.size(), 3u);
    EXPECT_EQ(sessions[0].status, GS::running);
    EXPECT_EQ(clockOf(sessions[1].endTime), "03:02:00");
    EXPECT_EQ(sessions[2].status, GS::running);
}

// A script client whose name holds " - " is a run at a client's request: it
// becomes a session of its own and never also completes a schedule's run, even
// a schedule named with " - " itself. The day then counts each connection once.
TEST(GanttScheduleEnrichment, DashedClientNamesAreNeverAScheduleRun) {
    // The two expectations belong together: a connection either completes the schedule's run and
    // makes no session, or makes one session and leaves the run running. Were both to happen, the
    // same connection would be counted twice.
    struct Case {
        const char* name;
        const char* schedule;
        const char* client;
        GS scheduleStatus;    // the schedule's run after the build
        std::size_t psosRuns; // sessions made from the client's connection
    };
    // The dash decides, not the suffix or a match with the schedule name. "Import - Orders" equals
    // its schedule exactly and is still kept apart, and so is "Import - admin 5", whose part
    // before the dash is the schedule Import.
    const Case cases[] = {
        {"plain schedule name", "Nightly", "Nightly (FileMaker Script)", GS::completed, 0},
        {"schedule named with a dash", "Import - Orders", "Import - Orders (FileMaker Script)", GS::running,
         1},
        {"dash, account and number", "Import - admin 5", "Import - admin 5 (FileMaker Script)", GS::running,
         1},
        {"dash without the suffix", "Import - Orders", "Import - Orders", GS::running, 1},
        {"schedule named like the part before the dash", "Import", "Import - admin 5 (FileMaker Script)",
         GS::running, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GanttEntries in;
        in.start("02:00:00", c.schedule, "Import Orders");
        // The connection begins two seconds after the run and has a disconnect, so it would
        // complete the run by time. Just the client name can keep it from doing so.
        in.script("02:00:02", 638, c.client)
            .script("02:00:03", 94, c.client, "Orders")
            .script("02:04:01", 22, c.client);
        // Unlike the tests above, this goes through the whole build, which makes both kinds of
        // session and completes the open runs in one call.
        const auto sessions = GanttDataBuilder::buildSessions(in.events(), in.accessEntries());
        std::size_t schedules = 0, psos = 0;
        for (const GanttSession& s : sessions) {
            if (s.sessionType == GanttSessionType::schedule) {
                ++schedules;
                EXPECT_EQ(s.status, c.scheduleStatus);
                EXPECT_EQ(s.scheduleName, QString::fromUtf8(c.schedule));
            } else {
                // Whatever is not a schedule run must be of this type, so a session of a third
                // type made from the connection fails here instead of going uncounted.
                EXPECT_EQ(s.sessionType, GanttSessionType::psos);
                ++psos;
            }
        }
        EXPECT_EQ(schedules, 1u);
        EXPECT_EQ(psos, c.psosRuns);
    }
}

// The whole build completes a run only while the Event log leaves it
// running: by what follows the start in its schedule.
TEST(GanttScheduleEnrichment, TheBuildCompletesOnlyRunsLeftRunning) {
    struct Case {
        const char* name;
        std::vector<Ev> after; // the schedule's events after its start at 02:00:00
        const char* end;       // of the run that starts at 02:00:00
        GS status;
    };
    // The connection would end the run at 02:05:00, so an earlier end shows that the Event log
    // decided. A 690 at 02:03:00 already gives an end and the timeout status, and the connection
    // does not override it. A further start, readable or not, leaves the first run open and thus
    // free to be completed.
    const Case cases[] = {
        {"nothing", {}, "02:05:00", GS::completed},
        {"a start without a script name",
         {{"02:01:00", 689, "has started something."}},
         "02:05:00",
         GS::completed},
        {"another start", {{"02:10:00", 689, kStart}}, "02:05:00", GS::completed},
        {"the time limit", {{"02:03:00", 690, "exceeded its time limit."}}, "02:03:00", GS::timeout},
        {"its completion", {{"02:04:00", 150, "completed."}}, "02:04:00", GS::completed},
        {"another schedule's completion",
         {{"02:04:00", 150, "completed.", "Hourly"}},
         "02:05:00",
         GS::completed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GanttEntries in;
        in.start("02:00:00", "Nightly", "Import");
        // Both schedules start at the same moment and their connections begin a second apart, so
        // each is within reach of both runs. Matching by name is what keeps 02:05:00 with Nightly
        // and 02:06:00 with Hourly.
        in.start("02:00:00", "Hourly", "Import");
        for (const Ev& e : c.after)
            in.schedule(e.clock, e.id, e.schedule, e.rest);
        in.script("02:00:02", 638, "Nightly (FileMaker Script)")
            .script("02:05:00", 22, "Nightly (FileMaker Script)");
        in.script("02:00:03", 638, "Hourly (FileMaker Script)")
            .script("02:06:00", 22, "Hourly (FileMaker Script)");
        const auto sessions = GanttDataBuilder::buildSessions(in.events(), in.accessEntries());
        // The name alone is not enough, as the case with another start yields a second Nightly run
        // at 02:10:00. The start time picks the one under test without relying on the order of the
        // sessions.
        const auto nightly = std::find_if(sessions.begin(), sessions.end(), [](const GanttSession& s) {
            return s.scheduleName == QStringLiteral("Nightly") && clockOf(s.startTime) == "02:00:00";
        });
        // Must stop the test on failure, since the iterator is dereferenced right after.
        ASSERT_NE(nightly, sessions.end());
        EXPECT_EQ(clockOf(nightly->endTime), c.end);
        EXPECT_EQ(nightly->status, c.status);
        // Hourly's run is left running by the Event log in every case but
        // its own completion.
        const auto hourly = std::find_if(sessions.begin(), sessions.end(), [](const GanttSession& s) {
            return s.scheduleName == QStringLiteral("Hourly");
        });
        ASSERT_NE(hourly, sessions.end());
        // Looking at the first event is enough because no case has more than one, and empty() has
        // to be checked before it is read. The completion of Hourly at 02:04:00 takes the place of
        // its disconnect at 02:06:00.
        EXPECT_EQ(clockOf(hourly->endTime),
                  c.after.empty() || c.after[0].schedule != "Hourly" ? "02:06:00" : "02:04:00");
    }
}

TEST(GanttScheduleEnrichment, FillsTheConnectionsDatabases) {
    const char* client = "Nightly (FileMaker Script)";
    GanttEntries in;
    in.start("02:00:00", "Nightly", "Import");
    in.start("02:30:00", "Nightly", "Import"); // a second running run of the schedule
    // A completion with no start in its schedule. It must add no session, which the size check of
    // two confirms.
    in.schedule("02:00:00", 150, "Other", "completed.");
    // Database windows are built from 94 as open and 98 as close. Opening Alpha again at 02:00:04
    // replaces its open time of 02:00:03, so its window runs 02:00:04 to 02:00:05. beta is not
    // closed, so the disconnect at 02:00:09 closes it. The connection of 02:31:00 is a minute from
    // the second run and cannot serve it.
    in.script("02:00:01", 638, client)
        .script("02:00:02", 94, client, "beta")
        .script("02:00:03", 94, client, "Alpha")
        .script("02:00:04", 94, client, "Alpha") // reopened before any close
        .script("02:00:05", 98, client, "Alpha")
        .script("02:00:06", 98, client, "Stock") // never opened: ignored
        .script("02:00:07", 94, client)          // no database: ignored
        .script("02:00:09", 22, client)
        .script("02:30:01", 638, client)
        .script("02:30:02", 94, client, "Sales")
        .script("02:31:00", 638, client) // another connection: the first gets no disconnect
        .script("02:31:05", 22, client);
    auto sessions = GanttDataBuilder::buildScheduleSessions(in.events());
    GanttDataBuilder::enrichScheduleSessions(sessions, in.accessEntries());
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(clockOf(sessions[0].endTime), "02:00:09");
    // The names are expected in alphabetical order, while the windows below follow their opening
    // times, so beta comes second here and first there.
    EXPECT_EQ(test::names(sessions[0].databases), (std::vector<std::string>{"Alpha", "beta"}));
    EXPECT_EQ(test::windowTexts(sessions[0]),
              (std::vector<std::string>{"beta 02:00:02-02:00:09", "Alpha 02:00:04-02:00:05"}));
    EXPECT_EQ(sessions[1].status, GS::running); // its connection never disconnected
    // Sales was opened on the connection chosen for this run, but databases are taken over
    // together with the end; a run that stays running gets none.
    EXPECT_TRUE(sessions[1].databases.empty());
}

TEST(GanttScheduleEnrichment, LeavesEndedRunsAndRunsWithoutClient) {
    GanttEntries in;
    in.start("02:00:00", "Done", "I").schedule("02:01:00", 150, "Done", "completed.");
    in.start("05:00:00", "Alone", "I");
    // This connection starts within a second of the run and would end it at 02:09:00. The end from
    // the Event log, 02:01:00, has to survive it.
    in.script("02:00:01", 638, "Done (FileMaker Script)").script("02:09:00", 22, "Done (FileMaker Script)");
    auto sessions = GanttDataBuilder::buildScheduleSessions(in.events());
    GanttDataBuilder::enrichScheduleSessions(sessions, in.accessEntries());
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(clockOf(sessions[0].endTime), "02:01:00");
    EXPECT_EQ(sessions[1].status, GS::running);
}

// The IDs are those of a start and a completion, but the German wording yields no schedule or
// script name, so no run is made. A separate query reports this, so that an empty result can be
// told from a log without schedule events.
TEST(GanttScheduleSessions, GermanMessagesMakeNoScheduleSessionsAndSaySo) {
    GanttEntries in;
    in.event("02:00:00", 689, "Zeitplan \"Nacht\" hat FileMaker-Script \"Import\" gestartet.");
    in.event("02:05:00", 150, "Zeitplan \"Nacht\" abgeschlossen.");
    const auto sessions = GanttDataBuilder::buildSessions(in.events(), in.accessEntries());
    EXPECT_TRUE(sessions.empty());
    // The check needs both the events and the sessions built from them, so it comes after the
    // build.
    EXPECT_TRUE(GanttDataBuilder::scheduleMessagesUnread(in.events(), sessions));

    GanttEntries english;
    english.start("02:00:00", "Nightly", "Import");
    const auto read = GanttDataBuilder::buildSessions(english.events(), english.accessEntries());
    EXPECT_FALSE(GanttDataBuilder::scheduleMessagesUnread(english.events(), read));
    // With no events at all there is nothing unread, so an empty log must not raise the notice
    // even though it has no sessions either.
    EXPECT_FALSE(GanttDataBuilder::scheduleMessagesUnread(GanttEntries().events(), {}));
}

} // namespace
} // namespace quorvane
