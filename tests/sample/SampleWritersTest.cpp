/*
 * Runs the sample log writers on a generated session and checks what they return in two ways: as
 * raw text, split at tabs or cut at fixed positions, and as entries read back through the log
 * parsers. A test builds a session fixture, hands its session and random source to a writer and
 * walks the returned lines. Checks that depend on load compare a line's instant with the session's
 * spike windows through spikeSide and skip lines too close to an edge to judge. Because lines are
 * drawn at random, many tests also count how often a case came up, so that a branch that never ran
 * cannot pass unnoticed. Split fields are views into the returned lines, which must stay alive and
 * unchanged while the fields are in use.
 */
#include "SampleTestSupport.h"
#include "parsers/AccessLogParser.h"
#include "parsers/EventLogParser.h"

#include <QLocale>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace quorvane {
namespace {

using test::SessionFixture;
using test::tabFields;

// The instant of a line that starts with a log timestamp, to the millisecond
// (the log reader itself keeps whole seconds).
std::int64_t instantMs(std::string_view line) {
    // The timestamp with its fraction and zone takes the first 29 characters, and its three
    // millisecond digits stand at positions 20 to 22. The parsed value is already in milliseconds
    // but ends in 000, so the digits are added by hand: a fraction of .347 adds 300 + 40 + 7.
    const auto seconds = parseLogTimestamp(line.substr(0, 29));
    // A timestamp that cannot be read is reported with its line, and the function goes on from 0
    // so that the caller still gets a value.
    EXPECT_TRUE(seconds.has_value()) << line;
    return seconds.value_or(0) + (line[20] - '0') * 100 + (line[21] - '0') * 10 + (line[22] - '0');
}

// Whether the instant lies in a spike window, or none when it is within the
// precision of the written text of a window's edge.
std::optional<bool> spikeSide(const SampleSession& session, std::int64_t ms) {
    // The windows are held in seconds, the instant in milliseconds. The text keeps only three
    // decimals, so a line drawn at 1000.0006 in a window starting at 1000.0004 may be written as
    // 1000.000 and would then seem to lie outside. Within 2 ms of an edge the side is therefore
    // left open, and callers leave the line out of their checks.
    const double t = static_cast<double>(ms) / 1000.0;
    for (const SampleInterval& w : session.spikeWindows)
        if (std::abs(t - w.start) < 0.002 || std::abs(t - w.end()) < 0.002) return std::nullopt;
    return session.inSpike(t);
}

// Labels come from appendClientLabel, so the tests hold no second spelling of the label format.
// Clients with the same label fall together in the set, which is enough for asking whether a name
// belongs to the session.
std::set<std::string> clientLabels(const SampleSession& session) {
    std::set<std::string> labels;
    for (const SampleClient& c : session.clients) {
        std::string label;
        appendClientLabel(label, c);
        labels.insert(label);
    }
    return labels;
}

// The empty text needs its own test, because all_of is true for an empty range. Signs are refused
// here; number() handles the minus itself.
bool isWholeNumber(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Reads a field that must be a whole number with at most one leading minus. Text of another form
// is reported at once. The fallback of -999999 lies far below the ranges used here, so digits too
// long for 64 bits still fail a lower bound.
std::int64_t number(std::string_view s) {
    EXPECT_TRUE(isWholeNumber(s) || (s.starts_with('-') && isWholeNumber(s.substr(1)))) << s;
    return parseInt64Strict(s).value_or(-999999);
}

// ---- Every writer's lines read back whole -----------------------------------

using Writer = std::function<SampleLines(std::int64_t, const SampleSession&, SampleRandom&)>;

// One writer with the log type that must be able to read its lines. The count asked for and the
// entries expected are kept apart because they can differ: a budget of 60 gives 64 access lines,
// and 15 load-schedule lines asked for give 10.
struct ReadBackCase {
    const char* name;
    LogType type;
    Writer write;
    std::int64_t count;
    std::int64_t entries; // -1: one per line
};

// Fits the schedule writer to the common Writer shape. The count is ignored, since this writer
// takes none: the number of its lines follows from the schedules and the range.
SampleLines eventSchedules(std::int64_t, const SampleSession& s, SampleRandom& r) {
    return generateEventScheduleSampleLines(s, r);
}
// Only reorders the arguments, as this writer takes the session before the budget.
SampleLines accessScripts(std::int64_t budget, const SampleSession& s, SampleRandom& r) {
    return generateAccessScriptSessionSampleLines(s, budget, r);
}

// Each writer is paired with the parser of its log type. A mismatch between the two shows up as a
// diagnostic, as a wrong entry count or as both.
TEST(SampleWriters, EveryLineReadsBackWithoutADiagnostic) {
    // The last number counts entries, not lines. A header line is no entry, so the stats case
    // expects 600 although its writer returns one line more.
    const ReadBackCase cases[] = {
        {"event schedules", LogType::event, eventSchedules, 0, -1},
        {"event server", LogType::event, generateEventServerSampleLines, 400, 400},
        {"access scripts", LogType::access, accessScripts, 60, 64},
        {"access clients", LogType::access, generateAccessClientSessionSampleLines, 400, 400},
        {"stats", LogType::stats, generateStatsSampleLines, 600, 600},
        {"client stats", LogType::clientStats, generateClientStatsSampleLines, 300, 300},
        {"top call stats", LogType::topCallStats, generateTopCallStatsSampleLines, 300, 300},
        {"script events", LogType::scriptEvent, generateScriptEventSampleLines, 300, 300},
        {"script errors", LogType::scriptError, generateScriptErrorSampleLines, 300, 300},
        {"data api", LogType::fmdapi, generateFmdapiSampleLines, 300, 300},
        {"odata", LogType::fmodata, generateFmodataSampleLines, 300, 300},
        {"admin console", LogType::fac, generateFacSampleLines, 300, 300},
        {"wpe", LogType::wpe, generateWpeSampleLines, 300, 300},
        {"crash log", LogType::fmscwpc, generateFmscwpcSampleLines, 60, 60},
        {"load schedules", LogType::loadSchedules, generateLoadSchedulesSampleLines, 15, 10},
    };
    for (const ReadBackCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case keeps its lines independent of the cases before it, so the
        // table can be reordered or extended without changing the others' results.
        SessionFixture fixture(21);
        const SampleLines lines = c.write(c.count, fixture.session, fixture.random());
        const ParseResult result = test::parseKeepingDiagnostics(c.type, lines);
        // Each diagnostic becomes a failure of its own with its reason and raw line, which says
        // more than a count that is not zero.
        for (const DiagnosticEntry& d : result.diagnosticEntries)
            ADD_FAILURE() << test::text(d.reason) << " | " << test::text(d.sampleRawLine);
        const std::int64_t expected = c.entries < 0 ? static_cast<std::int64_t>(lines.size()) : c.entries;
        EXPECT_EQ(result.entryCount, expected);
        // One element stands for one log line without its line break. A break inside it would turn
        // into two lines once the list is written out.
        for (const std::string& line : lines)
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    }
}

// ---- Event log ----------------------------------------------------------------

struct ScheduleRun {
    // Milliseconds of the 148 line that opens the run. The time limit and the next run are both
    // measured from here.
    std::int64_t start = 0;
    // The fields are views into the SampleLines they were split from, so those must outlive the
    // run.
    std::vector<std::vector<std::string_view>> lines; // fields of each line
};

// Makes a search condition for the event code in the third column. It is compared as text and held
// as a view, so the id passed in must outlive the condition; string literals do.
auto withId(std::string_view id) {
    return [id](const std::vector<std::string_view>& fields) { return fields[2] == id; };
}

// Sorts the lines by schedule name and cuts them into runs. A 148 line opens a run, and later
// lines of that name join the newest one, so different schedules may interleave freely. The first
// line of a name must carry 148, because back() needs a run to be there.
std::map<std::string, std::vector<ScheduleRun>> runsBySchedule(const SampleLines& lines) {
    std::map<std::string, std::vector<ScheduleRun>> runs;
    for (const std::string& line : lines) {
        const auto fields = tabFields(line);
        EXPECT_EQ(fields.size(), 5u) << line;
        // The check above does not stop the function, and ASSERT cannot be used where a value is
        // returned, so the line is skipped here before its fifth field is read.
        if (fields.size() != 5) continue;
        const std::string_view message = fields[4];
        // A message starts with the word Schedule, a space and a quote, ten characters in all, so
        // the name begins at 10. For "Daily Backup" the closing quote is found at 22, and 22 - 10
        // gives the 12 characters of the name.
        const std::size_t close = message.find('"', 10);
        const std::string name(message.substr(10, close - 10));
        if (fields[2] == "148") runs[name].push_back(ScheduleRun{instantMs(line), {}});
        runs[name].back().lines.push_back(fields);
    }
    return runs;
}

// Counts runs rather than lines, since the lines of a run vary with how it ended. A cadence or
// range that changed shows up in the count of its schedule.
TEST(EventSampleWriters, SchedulesRunAtTheirCadenceOverTheRange) {
    SessionFixture fixture(4);
    const SampleSession& s = fixture.session;
    const SampleLines lines = generateEventScheduleSampleLines(s, fixture.random());
    const auto runs = runsBySchedule(lines);

    // The fixed range holds the change to summer time, so it is 14 days less
    // an hour: daily schedules fit 13 runs, the hourly one 335.
    const std::map<std::string, std::size_t> expected = {
        {"Daily Backup", 13},  {"Hourly Data Sync", 335},  {"Nightly Report", 13},
        {"URL Checker", 13},   {"Invoice Processing", 55}, {"Patient Data Export", 13},
        {"Weekly Cleanup", 1}, {"Inventory Check", 83},
    };
    std::size_t total = 0;
    for (const auto& [name, count] : expected) {
        // Stops the test here because at() below would throw for a missing name. It also makes
        // sure that the weekly schedule ran at all: with an expected count of 1, the two bounds
        // alone would accept 0 runs.
        ASSERT_TRUE(runs.contains(name)) << name;
        // The bounds together allow the expected count or one less, so the hourly schedule may
        // have 335 or 334 runs.
        EXPECT_LE(runs.at(name).size(), count) << name;
        EXPECT_GE(runs.at(name).size() + 1, count) << name; // the last may be pushed past the end
        total += runs.at(name).size();
    }
    EXPECT_EQ(runs.size(), 8u);
    // The expected counts add up to 526. If each of the eight schedules lacks its last run, 518
    // remain, so 500 holds in that case too.
    EXPECT_GT(total, 500u);
    EXPECT_GT(lines.size(), 1900u); // about four lines per run
}

// Follows each run from its start through script, time-out or error to the announcement of the
// next run. It compares the full message texts with the schedule's definition.
TEST(EventSampleWriters, EachRunTellsItsStoryAndItsNextRun) {
    SessionFixture fixture(5);
    const SampleSession& s = fixture.session;
    const SampleLines lines = generateEventScheduleSampleLines(s, fixture.random());
    // Next-run times are written as local wall-clock time, so the expected text has to be built in
    // the zone the writer uses.
    const QTimeZone berlin("Europe/Berlin");
    // Points into the fixture's session, which lives until the end of the test. A run whose name
    // has no definition makes at() below throw, and the test fails.
    std::map<std::string, const SampleSchedule*> definitions;
    for (const SampleSchedule& d : s.scheduleDefinitions)
        definitions[d.name] = &d;

    std::size_t timeouts = 0;
    for (const auto& [name, runs] : runsBySchedule(lines)) {
        SCOPED_TRACE(name);
        const SampleSchedule& def = *definitions.at(name);
        for (const ScheduleRun& run : runs) {
            // The first three lines are read by position below, so a shorter run has to stop the
            // test.
            ASSERT_GE(run.lines.size(), 3u);
            EXPECT_EQ(run.lines[0][4], "Schedule \"" + name + "\" running.");
            EXPECT_EQ(run.lines[1][2], "689");
            EXPECT_EQ(run.lines[1][4],
                      "Schedule \"" + name + "\" has started FileMaker script \"" + def.scriptName + "\".");
            // The two opening lines share one timestamp, compared as text down to the millisecond
            // and the zone.
            EXPECT_EQ(run.lines[1][0], run.lines[0][0]);
            for (const auto& f : run.lines)
                EXPECT_EQ(f[3], s.serverName);

            std::set<std::string_view> ids;
            for (const auto& f : run.lines)
                ids.insert(f[2]);
            // A schedule that cannot time out must show neither the limit warning nor the abort.
            // One that can must never end in a scripting error, because a single draw decides
            // between the outcomes.
            if (!def.canTimeout) {
                EXPECT_FALSE(ids.contains("690") || ids.contains("691"));
            } else {
                EXPECT_FALSE(ids.contains("644")) << "one draw decides time-out and error";
            }
            if (ids.contains("690")) {
                ++timeouts;
                // The limit warning is the third line, directly after the two opening lines.
                const auto& limit = run.lines[2];
                EXPECT_EQ(limit[1], "Warning");
                EXPECT_EQ(limit[4], "Schedule \"" + name + "\" has exceeded its time limit.");
                const std::int64_t at = instantMs(limit[0]);
                EXPECT_GE(at, run.start);
                // The limit is reached at most two minutes after the start. The extra millisecond
                // covers the rounding of the written times.
                EXPECT_LE(at, run.start + 120'001);
                // What follows the warning ends the run: either 691, which must be an Error, or
                // 150. It may share the warning's instant but not come before it.
                const auto& ending = run.lines[3];
                EXPECT_TRUE(ending[2] == "691" || ending[2] == "150");
                if (ending[2] == "691") {
                    EXPECT_EQ(ending[1], "Error");
                }
                EXPECT_GE(instantMs(ending[0]), at);
            }
            if (ids.contains("644")) {
                const auto it = std::find_if(run.lines.begin(), run.lines.end(), withId("644"));
                EXPECT_EQ((*it)[4], "Schedule \"" + name + "\" completed; last scripting error (" +
                                        std::to_string(def.errorCode) + ").");
            }

            // The next-run line comes with the end and names start + cadence.
            const auto next = std::find_if(run.lines.begin(), run.lines.end(), withId("126"));
            // The cadence is added as elapsed time, not as calendar days. With a cadence of 86400
            // s, a run at 11:00 PM on the eve of the change to summer time is followed by one at
            // 12:00 AM, when the 23-hour day has ended.
            const std::int64_t nextMs = run.start + static_cast<std::int64_t>(def.cadenceSeconds) * 1000;
            const bool nextInRange = static_cast<double>(nextMs) / 1000.0 < s.endDate;
            // A next start exactly at the end of the range already counts as outside and gets no
            // line. This has to stop the test on failure, because the iterator is dereferenced
            // below.
            ASSERT_EQ(next != run.lines.end(), nextInRange);
            if (nextInRange) {
                // The C locale keeps the AM and PM texts the same on every machine. Month, day and
                // hour have no leading zeros, as in "4/7/2026 9:05 PM".
                const QString when = QLocale::c().toString(QDateTime::fromMSecsSinceEpoch(nextMs, berlin),
                                                           QStringLiteral("M/d/yyyy h:mm AP"));
                EXPECT_EQ((*next)[4], "Schedule \"" + name + "\" scheduled for " + when.toStdString() + ".");
                EXPECT_EQ(next, run.lines.end() - 1);
            }
        }
    }
    // Without a time-out in the sample, the checks of that branch would have passed without
    // running.
    EXPECT_GT(timeouts, 0u);
}

// Covers the share of lines in the windows, the events allowed only there, and the server starts
// and stops that the event categories depend on.
TEST(EventSampleWriters, ServerLinesCrowdIntoTheSpikesWithCrashesOnlyThere) {
    SessionFixture fixture(6);
    const SampleSession& s = fixture.session;
    // This log has no header, so a count of zero or less gives no lines at all.
    EXPECT_TRUE(generateEventServerSampleLines(0, s, fixture.random()).empty());
    EXPECT_TRUE(generateEventServerSampleLines(-4, s, fixture.random()).empty());

    const SampleLines lines = generateEventServerSampleLines(2000, s, fixture.random());
    ASSERT_EQ(lines.size(), 2000u);
    // Text order stands in for time order, as the timestamp leads each line. The change to summer
    // time does not disturb this, since local time only jumps forward, from 1:59 to 3:00. Lines of
    // the same instant must be in order by the rest of their text.
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));
    std::size_t inside = 0, crashes = 0, starts = 0, stops = 0;
    const std::set<std::string> labels = clientLabels(s);
    for (const std::string& line : lines) {
        const auto f = tabFields(line);
        ASSERT_EQ(f.size(), 5u);
        // Server starts and stops land in the categories the Event screen
        // counts as restarts and stops.
        if (f[4] == "FileMaker Server process has been started.") {
            ++starts;
            EXPECT_EQ(classifyEventCategory(std::stoll(std::string(f[2])), Severity::information, f[4]),
                      EventCategory::serverStarted)
                << line;
        } else if (f[4] == "FileMaker Server process has been stopped.") {
            ++stops;
            EXPECT_EQ(classifyEventCategory(std::stoll(std::string(f[2])), Severity::information, f[4]),
                      EventCategory::serverStopped)
                << line;
        }
        const auto side = spikeSide(s, instantMs(line));
        if (!side) continue;
        // Adding the bool counts the lines inside. Those at an edge were skipped just before and
        // count for neither side.
        inside += *side;
        if (f[2] == "701") {
            ++crashes;
            EXPECT_EQ(f[1], "Error");
            EXPECT_EQ(f[4], "FileMaker Server WPE process has terminated abnormally.");
        }
        // Outside the windows neither a crash (701) nor a closed connection (22) may appear.
        if (!*side) {
            EXPECT_TRUE(f[2] != "701" && f[2] != "22") << line;
        }
        if (f[2] == "22" || f[2] == "30") {
            const std::string_view m = f[4];
            // The word Client, a space and a quote take eight characters, so the label starts at 8
            // and runs to the next quote.
            const std::size_t close = m.find('"', 8);
            EXPECT_TRUE(labels.contains(std::string(m.substr(8, close - 8)))) << line;
        }
    }
    // 800 of 2000 lines is 40 %, although at most two lines out of a hundred belong there by time
    // alone would not be enough.
    EXPECT_GE(inside, 800u);
    EXPECT_GT(crashes, 0u);
    EXPECT_GT(starts, 0u);
    EXPECT_GT(stops, 0u);
}

// ---- Access log ----------------------------------------------------------------

struct ScriptBudgetCase {
    std::int64_t budget;
    // In the order of the session's psosScripts, by which the counts are compared at the end.
    std::vector<int> sessionsPerScript;
    std::size_t lines;
};

// A session takes 2 lines for its connection and 2 for each database. Two sessions per script are
// the least, so budgets of 0 and 12 both give ten sessions and 48 lines. With 60 there are four
// sessions more, which add 16 lines and make 64, so the budget may be exceeded.
TEST(AccessSampleWriters, ScriptSessionsShareTheBudgetByCallRate) {
    const ScriptBudgetCase cases[] = {
        {12, {2, 2, 2, 2, 2}, 48},
        {0, {2, 2, 2, 2, 2}, 48},
        {60, {2, 5, 2, 2, 3}, 64},
    };
    for (const ScriptBudgetCase& c : cases) {
        SCOPED_TRACE(c.budget);
        SessionFixture fixture(8);
        const SampleSession& s = fixture.session;
        const SampleLines lines = generateAccessScriptSessionSampleLines(s, c.budget, fixture.random());
        EXPECT_EQ(lines.size(), c.lines);

        std::map<std::string, int> sessions;
        // Sessions are numbered from 101 in the order of their lines, straight through all
        // scripts. The number is part of the client name, so one session missing or out of order
        // makes the names after it fail too.
        int expectedNumber = 101;
        // The lines of a session stand together, and the index moves on by a whole session at the
        // end of the body, since the length depends on the script's databases.
        for (std::size_t i = 0; i < lines.size();) {
            const auto open = tabFields(lines[i]);
            ASSERT_EQ(open[2], "638");
            const std::string_view m = open[4];
            // The script name runs from position 8 to the first " - ", so a script in the session
            // must not have that separator in its name.
            const std::string script(m.substr(8, m.find(" - ") - 8));
            const auto def = std::find_if(s.psosScripts.begin(), s.psosScripts.end(),
                                          [&](const SamplePSoSScript& p) { return p.scriptName == script; });
            ASSERT_NE(def, s.psosScripts.end()) << m;
            const std::string client = def->scriptName + " - " + def->account + " " +
                                       std::to_string(expectedNumber++) + " (FileMaker Script)";
            EXPECT_EQ(
                m, "Client \"" + client +
                       "\" opening a connection from \"FileMaker Script\" using \"Server 22.0.2 [fmapp]\".");
            ++sessions[script];

            const std::int64_t start = instantMs(lines[i]);
            const std::size_t dbs = def->databases.size();
            // The last line read for this session is at i + 1 + 2 * dbs, so the whole session must
            // fit before any of it is read.
            ASSERT_LE(i + 2 + 2 * dbs, lines.size());
            std::int64_t previous = start;
            // The first half opens the databases and the second half closes them in the same
            // order. With two databases, k = 0 and 1 open the first and second, and k = 2 and 3
            // close the first and second.
            for (std::size_t k = 0; k < 2 * dbs; ++k) {
                const auto f = tabFields(lines[i + 1 + k]);
                const bool opening = k < dbs;
                const std::string& db = def->databases[k % dbs];
                EXPECT_EQ(f[2], opening ? "94" : "98");
                EXPECT_EQ(f[4], "Client \"" + client + (opening ? "\" opening" : "\" closing") +
                                    " database \"" + db + "\" as \"" + def->account + "\".");
                const std::int64_t at = instantMs(lines[i + 1 + k]);
                if (k != dbs) { // closes start again just before the end
                    EXPECT_GE(at, previous);
                }
                previous = at;
            }
            const auto close = tabFields(lines[i + 1 + 2 * dbs]);
            EXPECT_EQ(close[2], "22");
            EXPECT_EQ(close[4], "Client \"" + client + "\" closing a connection.");
            const std::int64_t end = instantMs(lines[i + 1 + 2 * dbs]);
            EXPECT_GE(end, previous);
            // Start and end are each written to the millisecond, so their difference may be 1 ms
            // off the duration that was drawn.
            EXPECT_GE(end - start, static_cast<std::int64_t>(def->durationRange.lower * 1000) - 1);
            EXPECT_LE(end - start, static_cast<std::int64_t>(def->durationRange.upper * 1000) + 1);
            i += 2 + 2 * dbs;
        }
        // A script without any session gets a 0 from the map here and fails the comparison instead
        // of being passed over.
        for (std::size_t k = 0; k < s.psosScripts.size(); ++k)
            EXPECT_EQ(sessions[s.psosScripts[k].scriptName], c.sessionsPerScript[k]);
    }

    // With no scripts there is nothing to share the budget among, so even a budget of 60 must give
    // an empty list.
    SessionFixture fixture;
    fixture.session.psosScripts.clear();
    EXPECT_TRUE(generateAccessScriptSessionSampleLines(fixture.session, 60, fixture.random()).empty());
}

// Takes the messages apart again to check the host, address and version in them, and reads the
// client type with the Access parser's own function.
TEST(AccessSampleWriters, ClientLinesNameSessionClientsInTheFixedShapes) {
    SessionFixture fixture(10);
    const SampleSession& s = fixture.session;
    EXPECT_TRUE(generateAccessClientSessionSampleLines(0, s, fixture.random()).empty());
    const SampleLines lines = generateAccessClientSessionSampleLines(1500, s, fixture.random());
    ASSERT_EQ(lines.size(), 1500u);
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end()));

    std::map<std::string, int> byId;
    std::set<std::string> versions;
    std::set<std::string> clientTypes; // as the Access parser reads them back
    for (const std::string& line : lines) {
        const auto f = tabFields(line);
        ASSERT_EQ(f.size(), 5u);
        ++byId[std::string(f[2])];
        // Messages from which no client type can be read are left out, so the set holds just the
        // types that were recognized.
        if (const OptText type = accessClientType(f[4])) clientTypes.insert(std::string(type.valueOr({})));
        EXPECT_EQ(f[1], f[2] == "20" ? "Warning" : "Information");
        const std::string_view m = f[4];
        ASSERT_TRUE(m.starts_with("Client \"")) << line;
        if (f[2] == "638" && m.find(" opening a connection from ") != std::string_view::npos) {
            // The searched text with its quotes is nine characters long. The version starts right
            // after it and ends before the " [" that follows.
            const std::size_t using_ = m.find("\" using \"");
            const std::string version(m.substr(using_ + 9, m.find(" [", using_) - using_ - 9));
            versions.insert(version);
            const std::size_t from = m.find("from \"") + 6;
            const std::string host(m.substr(from, using_ - from));
            // Takes the part between " (" and the closing bracket; the 3 stands for those three
            // characters. For "ab (cd)", 7 - 2 - 3 leaves the two characters "cd".
            const std::string address = host.substr(host.find(" (") + 2, host.size() - host.find(" (") - 3);
            // WebDirect and Data API clients have no host name of their own, so the address stands
            // in both places. For the others the name must differ from the address.
            if (version.starts_with("WebDirect") || version.starts_with("FileMaker Data API"))
                EXPECT_EQ(host, address + " (" + address + ")");
            else
                EXPECT_NE(host.substr(0, host.find(" (")), address);
        }
    }
    for (const char* id : {"638", "94", "98", "22", "20"})
        EXPECT_GT(byId[id], 0) << id;
    // Comparing whole sets asks for two things: each of these versions came up in the 1500 lines,
    // and no other did. The same holds for the client types below, where both Pro versions fall
    // together, so six versions give five types.
    EXPECT_EQ(versions, (std::set<std::string>{"Pro 22.0.4", "Pro 21.1.2", "WebDirect 22.0.4", "Go 22.0.3",
                                               "ODBC 22.0.2", "FileMaker Data API Engine 22.0.2"}));
    EXPECT_EQ(clientTypes, (std::set<std::string>{"Pro", "WebDirect", "Go", "ODBC", "Data API"}));
}

// ---- Statistics logs ------------------------------------------------------------

struct FigureRange {
    std::size_t column;
    // Both ends belong to the range. The line's side of the spike windows decides which pair
    // applies.
    std::int64_t outsideLow, outsideHigh, insideLow, insideHigh;
};

// Checks the figures column by column against one range outside the windows and another inside.
TEST(StatsSampleWriters, FiguresRiseInsideTheSpikeWindows) {
    SessionFixture fixture(12);
    const SampleSession& s = fixture.session;
    const SampleLines lines = generateStatsSampleLines(3000, s, fixture.random());
    ASSERT_EQ(lines.size(), 3001u);
    EXPECT_EQ(tabFields(lines[0]).size(), 18u);
    EXPECT_EQ(tabFields(lines[0])[0], "Timestamp");

    // Column 5 goes the other way and falls in a spike, from 95 to 100 down to 70 to 95. Columns
    // 6, 8, 9, 11 and 17 have the same range on both sides. Column 7 is missing because its range
    // depends on a base drawn for the whole log; it is followed separately below.
    const FigureRange ranges[] = {
        {1, 0, 50, 50, 500},
        {2, 0, 50, 50, 500},
        {3, 0, 20, 10, 200},
        {4, 0, 10, 10, 100},
        {5, 95, 100, 70, 95},
        {6, 0, 5, 0, 5},
        {8, 12, 12, 12, 12},
        {9, 0, 2, 0, 2},
        {10, 0, 2, 1, 5},
        {11, 0, 1, 0, 1},
        {12, 0, 15, 20, 100},
        {13, 0, 2, 2, 10},
        {14, 100, 1500, 15000, 80000},
        {15, 0, 200, 5000, 30000},
        {16, 0, 100, 2000, 15000},
        {17, 0, 1, 0, 1},
    };
    // The lows start above and the highs below any expected value, so the first line seen on a
    // side sets both.
    std::int64_t proLow = 1000, proHigh = 0, spikeProLow = 1000, spikeProHigh = 0;
    std::size_t insideLines = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto f = tabFields(lines[i]);
        ASSERT_EQ(f.size(), 18u) << lines[i];
        const auto side = spikeSide(s, instantMs(lines[i]));
        if (!side) continue;
        insideLines += *side;
        for (const FigureRange& r : ranges) {
            const std::int64_t v = number(f[r.column]);
            EXPECT_GE(v, *side ? r.insideLow : r.outsideLow) << r.column << ": " << lines[i];
            EXPECT_LE(v, *side ? r.insideHigh : r.outsideHigh) << r.column << ": " << lines[i];
        }
        // The conditional expressions below name a variable, not a value, so each assignment
        // updates the low or high of the side this line is on.
        const std::int64_t pro = number(f[7]);
        (*side ? spikeProLow : proLow) = std::min(*side ? spikeProLow : proLow, pro);
        (*side ? spikeProHigh : proHigh) = std::max(*side ? spikeProHigh : proHigh, pro);
    }
    EXPECT_GE(insideLines, 9u); // every window holds a few of the evenly spaced lines
    // One Pro-client base (3 to 8) for the whole log.
    EXPECT_GE(proLow, 3);
    // Outside the windows the figure lies at most 2 above the base, so 8 + 2 = 10 is the highest.
    // Inside it lies 2 to 6 above, which gives 3 + 2 = 5 as the lowest and 8 + 6 = 14 as the
    // highest.
    EXPECT_LE(proHigh, proLow + 2);
    EXPECT_LE(proHigh, 10);
    // The lowest figure seen outside may itself be up to 2 above the base, if no line held the
    // base exactly, so 2 is taken off again.
    EXPECT_GE(spikeProLow, proLow + 2 - 2);
    EXPECT_LE(spikeProHigh, proLow + 6 + 2);
    EXPECT_GE(spikeProLow, 5);
    EXPECT_LE(spikeProHigh, 14);
}

// Tests the two extremes of the windows, where the side of a line is known without looking at its
// time.
TEST(StatsSampleWriters, WindowCoveringTheRangeMakesEveryLineASpikeAndNoneMakesNone) {
    SessionFixture fixture(13);
    SampleSession s = fixture.session;
    // The window opens an hour before the range and, lasting two hours longer than it, closes an
    // hour after. No line comes near an edge, so spikeSide is not needed here.
    s.spikeWindows = {{s.startDate - 3600, s.endDate - s.startDate + 7200}};
    // The lines after the header.
    const auto body = [](SampleLines lines) {
        // The header has no numbers and would fail in number(). The list is the lambda's own copy
        // and may be cut.
        if (!lines.empty()) lines.erase(lines.begin());
        // Returned by value, so the loops below keep the list alive while they walk it.
        return lines;
    };
    for (const std::string& line : body(generateStatsSampleLines(50, s, fixture.random())))
        EXPECT_GE(number(tabFields(line)[14]), 15000);
    for (const std::string& line : body(generateClientStatsSampleLines(50, s, fixture.random())))
        EXPECT_GE(number(tabFields(line)[4]), 1);

    // Without windows the writers must fall back to the quiet figures: at most 1500 in the stats
    // column that was at least 15000 before.
    s.spikeWindows.clear();
    for (const std::string& line : body(generateStatsSampleLines(50, s, fixture.random())))
        EXPECT_LE(number(tabFields(line)[14]), 1500);
    for (const std::string& line : body(generateTopCallStatsSampleLines(50, s, fixture.random())))
        EXPECT_LE(number(tabFields(line)[3]), 500);
}

// The header is written even when no data lines are asked for. A count of 1 is the other edge,
// where there is no second line to space the first one against.
TEST(StatsSampleWriters, CountsOfZeroAndOneGiveTheHeaderAndOneLine) {
    SessionFixture fixture;
    for (const Writer& write : {Writer(generateStatsSampleLines), Writer(generateClientStatsSampleLines),
                                Writer(generateTopCallStatsSampleLines)}) {
        EXPECT_EQ(write(0, fixture.session, fixture.random()).size(), 1u);
        EXPECT_EQ(write(1, fixture.session, fixture.random()).size(), 2u);
    }
}

// The client name closes each line and must be one of the session's labels; the figures before it
// depend on the spike windows.
TEST(ClientStatsSampleWriter, LinesNameSessionClientsWithSpikeFigures) {
    SessionFixture fixture(14);
    const SampleSession& s = fixture.session;
    const SampleLines lines = generateClientStatsSampleLines(1000, s, fixture.random());
    ASSERT_EQ(lines.size(), 1001u);
    EXPECT_EQ(lines[0],
              "Timestamp\tNetwork Bytes In\tNetwork Bytes Out\tRemote Calls\tRemote Calls In Progress\t"
              "Elapsed Time\tWait Time\tI/O Time\tClient name");
    const std::set<std::string> labels = clientLabels(s);
    std::size_t inside = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto f = tabFields(lines[i]);
        ASSERT_EQ(f.size(), 9u);
        EXPECT_TRUE(labels.contains(std::string(f[8]))) << f[8];
        const auto side = spikeSide(s, instantMs(lines[i]));
        if (!side) continue;
        inside += *side;
        const std::int64_t inProgress = number(f[4]), elapsed = number(f[5]);
        // The ranges of the two sides meet at 1 call in progress and at 5000 elapsed, so both
        // values are accepted on either side.
        if (*side) {
            EXPECT_GE(inProgress, 1);
            EXPECT_GE(elapsed, 5000);
        } else {
            EXPECT_LE(inProgress, 1);
            EXPECT_LE(elapsed, 5000);
        }
    }
    EXPECT_GE(inside, 400u); // 40 % are drawn inside the windows
}

// The calls form one chain on a clock of their own, in seconds, apart from the timestamp: each
// call starts shortly after the one before it has ended.
TEST(TopCallStatsSampleWriter, CallClockTimingsAndTargetsHoldTogether) {
    SessionFixture fixture(15);
    const SampleSession& s = fixture.session;
    const SampleLines lines = generateTopCallStatsSampleLines(1000, s, fixture.random());
    ASSERT_EQ(lines.size(), 1001u);
    EXPECT_EQ(tabFields(lines[0]).size(), 12u);
    EXPECT_EQ(tabFields(lines[1])[1], "100000.000000");

    const std::set<std::string> labels = clientLabels(s);
    const std::set<std::string> databases(s.databases.begin(), s.databases.end());
    const auto& tables = sampleTableNames();
    const auto& operations = sampleTopCallOperations();
    double previousEnd = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto f = tabFields(lines[i]);
        ASSERT_EQ(f.size(), 12u);
        const double start = std::stod(std::string(f[1])), end = std::stod(std::string(f[2]));
        // The point and six decimals make seven characters, as in 100000.000000, where 13 - 6 = 7.
        EXPECT_EQ(f[1].size() - f[1].find('.'), 7u);
        const std::int64_t elapsed = number(f[3]);
        EXPECT_EQ(f[8], f[3]);
        // Elapsed time is in milliseconds and the clock in seconds, so 250 stands for 0.25. The
        // tolerance covers the rounding of both clock values to six decimals.
        EXPECT_NEAR(end - start, static_cast<double>(elapsed) / 1000.0, 2e-6);
        // The first call has none before it. After that the pause is 1 to 100 ms, with the same
        // allowance for rounding.
        if (i > 1) {
            EXPECT_GE(start - previousEnd, 0.001 - 2e-6);
            EXPECT_LE(start - previousEnd, 0.1 + 2e-6);
        }
        previousEnd = end;
        // Each of these two times is at most a third of the elapsed time. Multiplying avoids the
        // loss of a whole-number division: of 100, 33 passes with 99 and 34 fails with 102.
        EXPECT_LE(number(f[9]) * 3, elapsed);
        EXPECT_LE(number(f[10]) * 3, elapsed);
        EXPECT_NE(std::find(operations.begin(), operations.end(), f[4]), operations.end()) << f[4];

        const std::string_view target = f[5];
        // The target has the form database::table(number). In "ab::cd(123)" the colons are at 2
        // and the bracket at 6, so the table name is the 6 - 2 - 2 = 2 characters from position 4.
        const std::size_t colons = target.find("::"), open = target.find('(');
        EXPECT_TRUE(databases.contains(std::string(target.substr(0, colons)))) << target;
        EXPECT_NE(std::find(tables.begin(), tables.end(), target.substr(colons + 2, open - colons - 2)),
                  tables.end());
        const std::int64_t table = number(target.substr(open + 1, target.size() - open - 2));
        EXPECT_TRUE(table >= 100 && table <= 999 && target.ends_with(')')) << target;
        EXPECT_TRUE(labels.contains(std::string(f[11])));

        // A line at a window's edge gives no side and skips the check. An elapsed time of 500 is
        // accepted on both sides.
        if (const auto side = spikeSide(s, instantMs(lines[i]))) {
            EXPECT_TRUE(*side ? elapsed >= 500 && elapsed <= 10000 : elapsed >= 1 && elapsed <= 500)
                << lines[i];
        }
    }
    EXPECT_GT(previousEnd, 100000.0);
}

// ---- Script logs ----------------------------------------------------------------

TEST(ScriptSampleWriters, ScriptEventMessagesNameTheSessionAndMatchTheirCode) {
    SessionFixture fixture(16);
    const SampleSession& s = fixture.session;
    const SampleLines lines = generateScriptEventSampleLines(500, s, fixture.random());
    EXPECT_EQ(lines[0], "Timestamp\tError\tMessage");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto f = tabFields(lines[i]);
        ASSERT_EQ(f.size(), 3u);
        EXPECT_TRUE(f[2].starts_with("Schedule \"") && f[2].ends_with("\".")) << f[2];
        // The code in the second column must come back inside the message, followed by a space and
        // a square bracket.
        EXPECT_NE(f[2].find("scripting error (" + std::string(f[1]) + " ["), std::string_view::npos)
            << lines[i];
    }

    // The second half checks the parsed fields, which also shows that the parser finds each part
    // in the message text.
    const ParseResult result = test::parseKeepingDiagnostics(LogType::scriptEvent, lines);
    const std::set<std::string> schedules(s.schedules.begin(), s.schedules.end());
    const std::set<std::string> databases(s.databases.begin(), s.databases.end());
    const auto& codes = sampleScriptErrorCodes();
    std::set<std::int64_t> repeats;
    for (const ScriptEventEntry& e : result.entries->of<LogType::scriptEvent>()) {
        EXPECT_TRUE(schedules.contains(std::string((*e.scheduleName).view())));
        EXPECT_TRUE(databases.contains(std::string((*e.database).view())));
        EXPECT_EQ(e.fmErrorCode, e.errorCode);
        EXPECT_NE(std::find(codes.begin(), codes.end(), e.errorCode), codes.end());
        // Has to stop the test on failure, because both values are dereferenced below.
        ASSERT_TRUE(e.errorCount && e.scriptStepNumber);
        EXPECT_TRUE(*e.errorCount >= 1 && *e.errorCount <= 20);
        EXPECT_TRUE(*e.scriptStepNumber >= 1 && *e.scriptStepNumber <= 200);
        repeats.insert(*e.errorCount);
    }
    // 500 lines over 20 possible values is 25 for each on average, so a value that is missing
    // points to a range cut too short.
    EXPECT_EQ(repeats.size(), 20u); // both ends of 1…20 come up
    EXPECT_EQ(result.entryCount, 500);
}

TEST(ScriptSampleWriters, ScriptErrorLinesCarryAnUnnamedParameterColumn) {
    SessionFixture fixture(17);
    const SampleSession& s = fixture.session;
    const SampleLines lines = generateScriptErrorSampleLines(400, s, fixture.random());
    // The header names seven columns while the lines have eight. The last one holds the parameter
    // and has no heading.
    EXPECT_EQ(tabFields(lines[0]).size(), 7u);
    std::size_t anonymous = 0, json = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto f = tabFields(lines[i]);
        ASSERT_EQ(f.size(), 8u);
        if (f[1] == "@") {
            ++anonymous;
        } else {
            // A named code has four digits and no leading zero, so it lies between 1000 and 9999;
            // "@" takes its place in the other lines.
            EXPECT_TRUE(f[1].size() == 4 && isWholeNumber(f[1]) && f[1][0] != '0') << f[1];
        }
        EXPECT_TRUE(f[2].ends_with(".fmp12"));
        const std::string_view step = f[5];
        // Cuts the number out of the brackets at the end of the step. The 3 stands for " [" and
        // "]": for "ab [12]", 7 - 2 - 3 leaves "12".
        const std::string stepNumber(step.substr(step.find(" [") + 2, step.size() - step.find(" [") - 3));
        // The parameter is either JSON or plain text. Both repeat the script name of the same line
        // without its bracketed number, and the JSON repeats the step number as well.
        if (f[7].starts_with('{')) {
            ++json;
            const std::string script(f[4].substr(0, f[4].find(" [")));
            EXPECT_EQ(f[7], "{\"scriptName\":\"" + script + "\",\"step\":" + stepNumber + "}");
        } else {
            EXPECT_EQ(f[7], "Error in " + std::string(f[4].substr(0, f[4].find(" ["))));
        }
    }
    // 120 of 400 lines is 30 %, so neither form of the code or the parameter may be a rare
    // exception.
    EXPECT_GT(anonymous, 120u);
    EXPECT_GT(json, 120u);

    const ParseResult result = test::parseKeepingDiagnostics(LogType::scriptError, lines);
    ASSERT_EQ(result.entryCount, 400);
    const auto users = sampleUserNames();
    for (const ScriptErrorEntry& e : result.entries->of<LogType::scriptError>()) {
        EXPECT_TRUE(e.scriptID && *e.scriptID >= 100 && *e.scriptID <= 1500);
        EXPECT_TRUE(e.scriptStepNumber && *e.scriptStepNumber >= 1 && *e.scriptStepNumber <= 200);
        EXPECT_TRUE(e.errorCode.has_value());
        EXPECT_NE(std::find(users.begin(), users.end(), e.username.view()), users.end());
        // Comparing the text above does not show that it is valid JSON, so the entry has to parse
        // it.
        if (e.parameter.view().starts_with('{')) {
            EXPECT_TRUE(e.parameterJSON().has_value());
        }
    }
}

// ---- Request logs ---------------------------------------------------------------

TEST(RequestSampleWriters, DataApiLevelsCodesAndEndpointsAgree) {
    SessionFixture fixture(18);
    const SampleSession& s = fixture.session;
    const SampleLines lines = generateFmdapiSampleLines(800, s, fixture.random());
    EXPECT_EQ(lines[0], "Timestamp\tError\tLevel\tIP Address\tAccount\tMethod\tEndpoint\tUsage");
    std::size_t errors = 0, tokens = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto f = tabFields(lines[i]);
        ASSERT_EQ(f.size(), 8u);
        // The level follows from the code alone: 0 is INFO, anything else ERROR.
        EXPECT_EQ(f[2], f[1] == "0" ? "INFO" : "ERROR");
        errors += f[2] == "ERROR";
        // A brace left in the path would mean that a placeholder was not filled in.
        EXPECT_EQ(f[6].find_first_of("{}"), std::string_view::npos) << f[6];
        EXPECT_TRUE(f[6].starts_with("/fmi/data/vLatest/databases/"));
        const std::int64_t usage = number(f[7]);
        EXPECT_TRUE(usage >= 50 && usage <= 200);
        // Closing a session names its token as the last part of the path: eight lower-case hex
        // digits.
        if (f[5] == "DELETE" && f[6].find("/sessions/") != std::string_view::npos) {
            ++tokens;
            const std::string_view token = f[6].substr(f[6].rfind('/') + 1);
            EXPECT_EQ(token.size(), 8u);
            EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string_view::npos) << token;
        }
    }
    // The bounds for errors are 7.5 % and 25 % of the 800 lines.
    EXPECT_GT(errors, 60u);
    EXPECT_LT(errors, 200u);
    EXPECT_GT(tokens, 0u);

    const ParseResult result = test::parseKeepingDiagnostics(LogType::fmdapi, lines);
    const std::set<std::string> databases(s.databases.begin(), s.databases.end());
    std::set<std::string> seen;
    for (const FmdapiEntry& e : result.entries->of<LogType::fmdapi>())
        seen.insert(std::string((*e.database).view()));
    // Equal sets mean that each of the session's databases was used and that the parser read no
    // other name from a path.
    EXPECT_EQ(seen, databases);
}

TEST(RequestSampleWriters, ODataLinesKeepEightFieldsAndFractionalSeconds) {
    SessionFixture fixture(19);
    const SampleLines lines = generateFmodataSampleLines(400, fixture.session, fixture.random());
    EXPECT_EQ(lines[0], "Timestamp\tError\tMessage\tUsage");
    std::size_t errors = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto f = tabFields(lines[i]);
        // The header names only four columns, while the lines have eight fields, so positions
        // cannot be taken from the header.
        ASSERT_EQ(f.size(), 8u);
        EXPECT_TRUE(f[3].starts_with("::ffff:"));
        EXPECT_EQ(f[2], f[1] == "0" ? "INFO" : "ERROR");
        if (f[1] != "0") {
            ++errors;
            EXPECT_TRUE(f[1] == "18" || f[1] == "20602" || f[1] == "-1006" || f[1] == "401") << f[1];
        }
        EXPECT_EQ(f[6].find_first_of("{}"), std::string_view::npos);
        // The time has a T between date and time, three decimals and a closing Z, as in
        // 2026-01-02T03:04:05.678Z, which makes 24 characters.
        EXPECT_TRUE(f[0].size() == 24 && f[0][10] == 'T' && f[0][19] == '.' && f[0].ends_with('Z')) << f[0];
    }
    EXPECT_GT(errors, 40u);

    const ParseResult result = test::parseKeepingDiagnostics(LogType::fmodata, lines);
    const auto entries = result.entries->of<LogType::fmodata>();
    ASSERT_EQ(entries.size(), 400u);
    std::size_t withFraction = 0;
    for (const FmodataEntry& e : entries) {
        const std::string_view raw = e.timestampRaw.view();
        // This parser must keep the milliseconds, so the rest after whole seconds is compared with
        // the three digits behind the point.
        EXPECT_EQ(e.timestamp % 1000, std::stoi(std::string(raw.substr(20, 3))));
        withFraction += e.timestamp % 1000 != 0;
    }
    // About one line in a thousand falls on a whole second by chance, so 400 lines should hold
    // hardly any; more would mean that the fraction was lost.
    EXPECT_GT(withFraction, 390u);
}

TEST(RequestSampleWriters, AdminConsoleLinesAreStructuredAlerts) {
    SessionFixture fixture(20);
    // The admin console log has no header, so a count of zero gives an empty list.
    EXPECT_TRUE(generateFacSampleLines(0, fixture.session, fixture.random()).empty());
    const SampleLines lines = generateFacSampleLines(300, fixture.session, fixture.random());
    ASSERT_EQ(lines.size(), 300u);
    for (const std::string& line : lines) {
        EXPECT_TRUE(line.ends_with('"'));
        EXPECT_EQ(line.substr(25, 3), " - ");
        EXPECT_NE(line.find("   127.0.0.1   "), std::string::npos);
    }
    const ParseResult result = test::parseKeepingDiagnostics(LogType::fac, lines);
    std::set<std::string> severities, categories, codes;
    for (const FacEntry& e : result.entries->of<LogType::fac>()) {
        severities.insert(std::string(e.severity.view()));
        categories.insert(std::string(e.category.view()));
        codes.insert(std::string(e.errorCode.view()));
        EXPECT_EQ(e.ipAddress, std::string_view("127.0.0.1"));
    }
    // The sets must match exactly: 300 lines have to show each severity, category and code at
    // least once and no others. "n/a" stands where an alert has no code.
    EXPECT_EQ(severities, (std::set<std::string>{"error", "warning", "info"}));
    EXPECT_EQ(categories, (std::set<std::string>{"general", "NOTIFICATION", "ALERT", "CONFIG"}));
    EXPECT_EQ(codes, (std::set<std::string>{"n/a", "10006", "20602", "401"}));
}

// ---- Web publishing and schedule loading ----------------------------------------

TEST(WebSampleWriters, WpeScriptingErrorsAreSevereAndNameTheirCode) {
    SessionFixture fixture(22);
    const SampleLines lines = generateWpeSampleLines(500, fixture.session, fixture.random());
    EXPECT_EQ(lines.size(), 501u);
    std::size_t scriptingErrors = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto f = tabFields(lines[i]);
        ASSERT_EQ(f.size(), 9u);
        EXPECT_EQ(f[1], "172.16.2.212");
        // The port follows the colon and must lie in the range for dynamic ports, 49152 to 65535.
        const std::int64_t port = number(f[2].substr(f[2].find(':') + 1));
        EXPECT_TRUE(port >= 49152 && port <= 65535);
        EXPECT_TRUE(f[4] == "XML" || f[4] == "PHP");
        const std::int64_t bytes = number(f[7]);
        EXPECT_TRUE(bytes >= 200 && bytes <= 50000);
        // A code other than 0 marks a scripting error, which must be SEVERE and repeat its code in
        // the message before the file and script names.
        if (f[6] != "0") {
            ++scriptingErrors;
            EXPECT_EQ(f[5], "SEVERE");
            EXPECT_TRUE(f[8].starts_with("Web Scripting Error: " + std::string(f[6]) + ", File: \"")) << f[8];
            EXPECT_NE(f[8].find("\", Script: \""), std::string_view::npos);
            EXPECT_TRUE(f[8].ends_with('"'));
        }
    }
    EXPECT_GT(scriptingErrors, 60u);
}

// Walks the lines as groups of one head line and the stack frames after it, then compares the
// number of traces with what the parser finds.
TEST(WebSampleWriters, CrashTracesShareTheirLineAndCountFromZero) {
    SessionFixture fixture(23);
    const SampleLines lines = generateFmscwpcSampleLines(200, fixture.session, fixture.random());
    std::size_t traces = 0;
    for (std::size_t i = 0; i < lines.size();) {
        const std::string& head = lines[i];
        const std::size_t close = head.find("] ");
        // Everything up to and including the first "] " is repeated at the start of the frames,
        // which is how they are tied to their head line.
        const std::string prefix = head.substr(0, close + 2);
        EXPECT_NE(prefix.find(" [ExternalThread_100"), std::string::npos) << head;
        std::size_t k = 0;
        // Frame k must carry the number k, so counting starts at 0 and allows no gap. A line that
        // breaks the count ends the trace and is taken as the next head. With frames 0, 1 and 2, k
        // ends at 3 and the walk moves on by 4 lines.
        while (i + 1 + k < lines.size() &&
               lines[i + 1 + k].starts_with(prefix + std::to_string(k) + " Draco::"))
            ++k;
        EXPECT_TRUE(k == 0 || (k >= 2 && k <= 5)) << head;
        for (std::size_t j = 0; j < k; ++j) {
            const std::string& frame = lines[i + 1 + j];
            const std::int64_t offset = number(frame.substr(frame.rfind(" + ") + 3));
            EXPECT_TRUE(offset >= 10 && offset <= 200);
        }
        traces += k > 0;
        i += 1 + k;
    }
    EXPECT_GT(traces, 30u);

    const ParseResult result = test::parseKeepingDiagnostics(LogType::fmscwpc, lines);
    // 200 events were asked for, and the frames come on top of them. They must be added to their
    // head's entry instead of becoming entries of their own.
    ASSERT_EQ(result.entryCount, 200);
    std::size_t deep = 0;
    for (const FmscwpcEntry& e : result.entries->of<LogType::fmscwpc>()) {
        EXPECT_TRUE(e.stackDepth == 0 || (e.stackDepth >= 2 && e.stackDepth <= 5));
        deep += e.stackDepth > 0;
    }
    // Both ways of counting, over the raw lines and over the parsed entries, must find the same
    // number of events with a trace.
    EXPECT_EQ(deep, traces);
}

// Lists put into the session, the count asked for and the lines expected. The schedule type is
// drawn at random, so "*" stands in its place.
struct LoadSchedulesCase {
    std::vector<std::string> schedules;
    std::vector<std::string> databases;
    std::int64_t count;
    SampleLines expected;
};

TEST(WebSampleWriters, ScheduleLoadingListsTheSchedulesOnce) {
    // In these cases the number in the first line is the smaller of the count and the schedules
    // plus two: 4 for 12 and two schedules, 3 for a count of 3, and 0 for 0. The line about a
    // missing file appears with two or more databases and not with one. Without schedules it names
    // "Backup".
    const LoadSchedulesCase cases[] = {
        {{"Alpha", "Beta"},
         {"One", "Two", "Three"},
         12,
         {"Loaded 4 schedules.", "Loaded schedule \"Alpha\", type \"*\".",
          "Loaded schedule \"Beta\", type \"*\".", "File missing for schedule \"Alpha\": file:Three"}},
        {{"Alpha", "Beta"},
         {"One"},
         3,
         {"Loaded 3 schedules.", "Loaded schedule \"Alpha\", type \"*\".",
          "Loaded schedule \"Beta\", type \"*\"."}},
        {{}, {"One", "Two"}, 0, {"Loaded 0 schedules.", "File missing for schedule \"Backup\": file:Two"}},
    };
    const std::set<std::string> types = {"FILEMAKER SCRIPT", "BACKUP", "SCRIPT SEQUENCE", "SYSTEM SCRIPT"};
    for (const LoadSchedulesCase& c : cases) {
        SessionFixture fixture;
        fixture.session.schedules = c.schedules;
        fixture.session.databases = c.databases;
        SampleLines lines = generateLoadSchedulesSampleLines(c.count, fixture.session, fixture.random());
        ASSERT_EQ(lines.size(), c.expected.size());
        for (std::string& line : lines) {
            const std::size_t type = line.find(", type \"");
            // The summary and the line about a missing file carry no type and are compared as they
            // are.
            if (type == std::string::npos) continue;
            // The text before the type is eight characters long, and a quote and a full stop
            // follow it, which makes the 10 taken off. The type is checked first and then masked,
            // so the whole line can be compared.
            const std::string name = line.substr(type + 8, line.size() - type - 10);
            EXPECT_TRUE(types.contains(name)) << line;
            line.replace(type + 8, name.size(), "*");
        }
        EXPECT_EQ(lines, c.expected);
    }

    SessionFixture fixture;
    const SampleLines lines = generateLoadSchedulesSampleLines(15, fixture.session, fixture.random());
    const ParseResult result = test::parseKeepingDiagnostics(LogType::loadSchedules, lines);
    const auto entries = result.entries->of<LogType::loadSchedules>();
    // The session's eight schedules, one summary and one missing file make 10 entries, although 15
    // lines were asked for: the list is not repeated to fill the count.
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries[0].rawLine, std::string_view("Loaded 10 schedules."));
    EXPECT_EQ(entries[0].status, LoadScheduleStatus::summary);
    for (std::size_t i = 1; i <= 8; ++i) {
        EXPECT_EQ(entries[i].status, LoadScheduleStatus::loaded);
        // The summary takes entry 0, so entry i belongs to schedule i - 1, in the session's own
        // order.
        EXPECT_EQ((*entries[i].scheduleName).view(), fixture.session.schedules[i - 1]);
    }
    EXPECT_EQ(entries[9].status, LoadScheduleStatus::missingFile);
    EXPECT_EQ((*entries[9].missingFile).view(), "FieldService");
}

// A session without clients or databases is the caller's mistake; the writers
// then write no data lines rather than fail.
TEST(SampleWriters, EmptySessionListsGiveNoDataLines) {
    SessionFixture fixture;
    SampleSession s = fixture.session;
    s.clients.clear();
    s.databases.clear();
    s.schedules.clear();
    SampleRandom& r = fixture.random();
    // These two logs have no header, so nothing is left at all. The writers in the loop below
    // still return their header, which is the one line expected there.
    EXPECT_TRUE(generateEventServerSampleLines(10, s, r).empty());
    EXPECT_TRUE(generateAccessClientSessionSampleLines(10, s, r).empty());
    for (const Writer& write :
         {Writer(generateClientStatsSampleLines), Writer(generateTopCallStatsSampleLines),
          Writer(generateScriptEventSampleLines), Writer(generateScriptErrorSampleLines),
          Writer(generateFmdapiSampleLines), Writer(generateFmodataSampleLines),
          Writer(generateWpeSampleLines)})
        EXPECT_EQ(write(10, s, r).size(), 1u);
}

} // namespace
} // namespace quorvane
