// The context texts of the overview, the log views and the tools, byte for
// byte, in a pinned time zone (+05:30) and an English locale.

#include "ai/AssistantTestSupport.h"
#include "ai/context/ContextSummaries.h"
#include "ai/context/ToolContextText.h"
#include "ai/context/ViewContextText.h"
#include "analysis/anomaly/LogCorrelation.h"

#include <gtest/gtest.h>

using namespace quorvane;
using namespace std::literals;
using namespace quorvane::test;

namespace {

// Builds small logs and checks the texts that describe views to the assistant against exact
// strings. Records reach the code in two ways: load() puts them where the builders that take
// d.window find them, and selection() hands them straight to one summary function. Troubleshooter
// and incident state is written into d.window directly. The order of calls within a test matters,
// since a loaded log, a window start or a troubleshooter field stays set for the calls after it.
class ContextText : public ::testing::Test {
protected:
    // Must stay above d: members are built in order and destroyed in reverse, so the pin stands
    // before d exists and until d is gone.
    PinnedZoneAndLocale pinned;
    AssistantData d;

    // The time and its raw text are set separately: with an empty raw text the entry is still
    // counted, but it is passed over when the range is chosen, even though its time is valid.
    EventLogEntry event(const char* when, const char* raw, Severity severity, EventCategory category) {
        EventLogEntry e;
        e.timestamp = localTime(when);
        e.timestampRaw = Text(raw);
        e.severity = severity;
        e.category = category;
        e.eventId = 1;
        e.description = Text("d");
        return e;
    }
};

// toStdString gives UTF-8, so a no-break space in an expected text is two bytes, and an ordinary
// space in its place fails the comparison.
std::string str(const QString& s) {
    return s.toStdString();
}

} // namespace

TEST_F(ContextText, OverviewListsLoadedTypesWithTheirWindowCounts) {
    EXPECT_EQ(str(overviewAIContext(d.window)),
              "I'm looking at the Overview showing all loaded log types.\nNo log data is loaded yet.");

    // The date range takes the first and the last entry with timestamp text,
    // in list order: not the earliest and the latest.
    std::vector<EventLogEntry> events{
        event("2024-03-05 10:00", "", Severity::error, EventCategory::other),
        event("2024-03-05 12:30", "r1", Severity::error, EventCategory::other),
        event("2024-03-05 09:15", "r2", Severity::information, EventCategory::other),
        event("2024-03-05 11:45", "r3", Severity::information, EventCategory::other),
        event("2024-03-05 08:00", "", Severity::information, EventCategory::other),
    };
    // Brings the count to 5 + 1,300 = 1,305, enough to need the thousands separator. These entries
    // come last in the list but have no raw text, so the range still ends at "r3", 11:45.
    for (int i = 0; i < 1300; ++i)
        events.push_back(event("2024-03-05 11:00", "", Severity::information, EventCategory::other));
    d.load(LogType::event, events);
    // A single entry is both the first and the last, so its range repeats one time. The noun stays
    // plural: "1 entries".
    StatsEntry stats;
    stats.timestamp = localTime("2024-03-01 00:00");
    stats.timestampRaw = Text("s");
    d.load(LogType::stats, std::vector{stats});

    EXPECT_EQ(str(overviewAIContext(d.window)),
              "I'm looking at the Overview showing all loaded log types.\n"
              "Loaded:\n"
              "- Event Log: 1,305 entries (2024-03-05 12:30 to 2024-03-05 11:45)\n"
              "- Server Stats: 1 entries (2024-03-01 00:00 to 2024-03-01 00:00)");

    // A type with nothing in the date window is listed with 0 and no range.
    d.window.windowStart = localTime("2024-03-04 00:00");
    // The events are all on 5 March and stay at 1,305; the one stats entry, of 1 March, falls
    // before the new window start.
    EXPECT_EQ(str(overviewAIContext(d.window)),
              "I'm looking at the Overview showing all loaded log types.\n"
              "Loaded:\n"
              "- Event Log: 1,305 entries (2024-03-05 12:30 to 2024-03-05 11:45)\n"
              "- Server Stats: 0 entries");
    // With no entry in the window the log view ends after its header: no summary, no "Entries (0)"
    // and no range in the brackets.
    EXPECT_EQ(str(logViewAIContext(LogType::stats, d.window, unchangedTarget)),
              "I'm viewing Server Stats (0 entries).");
}

TEST_F(ContextText, LogViewHasHeaderSummaryAndEveryEntry) {
    d.load(LogType::access, std::vector{[] {
                                            AccessLogEntry a;
                                            a.timestamp = localTime("2024-03-05 10:00");
                                            a.timestampRaw = Text("a1");
                                            a.action = AccessAction::connect;
                                            a.clientName = OptText("Anna");
                                            // Set but empty, which is not the same as absent. It
                                            // counts as a database, giving "Unique databases: 1",
                                            // and prints as "DB:". The second entry never sets the
                                            // field, adds nothing to the count and prints "DB:-".
                                            a.database = OptText("");
                                            return a;
                                        }(),
                                        [] {
                                            AccessLogEntry a;
                                            a.timestamp = localTime("2024-03-05 10:05");
                                            a.timestampRaw = Text("a2");
                                            a.action = AccessAction::denied;
                                            // An empty client name still counts as a user, so
                                            // "Anna" and "" make two.
                                            a.clientName = OptText("");
                                            return a;
                                        }()});
    // The header takes its range from the parsed times, while the entry lines show the raw texts
    // "a1" and "a2" as they stand.
    EXPECT_EQ(str(logViewAIContext(LogType::access, d.window, unchangedTarget)),
              "I'm viewing Access Log (2 entries (2024-03-05 10:00 to 2024-03-05 10:05)).\n"
              "\n"
              "Summary:\n"
              "- Unique users: 2\n"
              "- Unique databases: 1\n"
              "- Total connections: 1\n"
              "- Denied attempts: 1\n"
              "\n"
              "Entries (2):\n"
              "[Access] a1 | Connect | Client:Anna | DB: | Account:- | IP:-\n"
              "[Access] a2 | Denied | Client: | DB:- | Account:- | IP:-");

    // A log without a summary: header and entries only.
    LoadSchedulesEntry load;
    // The empty raw text shows twice: the header has a count without a range, and the entry line
    // has two spaces after "[Sched]" where the time would be.
    load.timestampRaw = Text("");
    load.status = LoadScheduleStatus::loaded;
    d.load(LogType::loadSchedules, std::vector{load});
    EXPECT_EQ(str(logViewAIContext(LogType::loadSchedules, d.window, unchangedTarget)),
              "I'm viewing Load Schedules (1 entries).\n\nEntries (1):\n[Sched]  | Loaded | - | -");
}

TEST_F(ContextText, ServerStatsVerdictBoundsAreExclusive) {
    // A value on a bound gets the better verdict: 99.0 is still GOOD, 95.0 still ACCEPTABLE, 5000
    // µs still OK and 25000 µs still SLOW. The last row shows that the verdict is taken before
    // rounding: 98.99 prints as 99.0% but is ACCEPTABLE, and 5000.9 µs prints as 5.0 ms but is
    // SLOW.
    const struct {
        double cache, elapsed;
        const char* cacheLine;
        const char* elapsedLine;
    } cases[] = {
        {99.0, 5000, "- Cache hit: avg 99.0%, min 99.0% \u2192 GOOD",
         "- Elapsed/call: avg 5.0\u00A0ms, peak 5.0\u00A0ms \u2192 OK"},
        {95.0, 25000, "- Cache hit: avg 95.0%, min 95.0% \u2192 ACCEPTABLE",
         "- Elapsed/call: avg 25.0\u00A0ms, peak 25.0\u00A0ms \u2192 SLOW"},
        {94.9, 25001, "- Cache hit: avg 94.9%, min 94.9% \u2192 POOR \u2014 needs more RAM",
         "- Elapsed/call: avg 25.0\u00A0ms, peak 25.0\u00A0ms \u2192 VERY SLOW"},
        {98.99, 5000.9, "- Cache hit: avg 99.0%, min 99.0% \u2192 ACCEPTABLE",
         "- Elapsed/call: avg 5.0\u00A0ms, peak 5.0\u00A0ms \u2192 SLOW"},
    };
    // Each case is a log of one entry, so average, minimum and peak are the same number and only
    // the verdict varies.
    for (const auto& c : cases) {
        StatsEntry s;
        s.cacheHitPercent = c.cache;
        s.elapsedTimePerCall = c.elapsed;
        s.proClients = 7;
        // 3.25 is exact in binary and so a true tie at one decimal; the expected text has the even
        // neighbour, 3.2, not 3.3.
        s.remoteCallsSec = 3.25;
        const QStringList lines =
            statsAISummary(EntryView<StatsEntry>(d.selection(std::vector{s}))).split(QLatin1Char('\n'));
        // ASSERT ends the test here if a line is missing, before the indexing below can run past
        // the list.
        ASSERT_EQ(lines.size(), 4);
        EXPECT_EQ(str(lines[0]), c.cacheLine);
        EXPECT_EQ(str(lines[1]), "- Pro clients: peak 7");
        EXPECT_EQ(str(lines[2]), "- Calls/sec: peak 3.2");
        EXPECT_EQ(str(lines[3]), c.elapsedLine);
    }
}

TEST_F(ContextText, SummariesOfTheCountingLogs) {
    // Event: severities by count, then the five largest categories.
    std::vector<EventLogEntry> events;
    // The position gives the size: backup gets 1 event, network 2, and so on up to 7 for
    // processCrash, 28 in all. Backup and network are the two that must drop out of the five
    // largest.
    const EventCategory categories[] = {EventCategory::backup,         EventCategory::network,
                                        EventCategory::serverStarted,  EventCategory::databaseOpened,
                                        EventCategory::databaseClosed, EventCategory::authentication,
                                        EventCategory::processCrash};
    int count = 0;
    for (EventCategory c : categories) {
        ++count;
        // Every third event, starting with the first, is an error. Over the seven categories that
        // is 1+1+1+2+2+2+3 = 12 errors, which leaves 28 - 12 = 16 warnings.
        for (int i = 0; i < count; ++i)
            events.push_back(event("2024-03-05 10:00", "e", i % 3 ? Severity::warning : Severity::error, c));
    }
    EXPECT_EQ(str(eventAISummary(EntryView<EventLogEntry>(d.selection(events)))),
              "- Warning: 16\n- Error: 12\n- Process Crash: 7\n- Authentication: 6\n- Database Closed: 5\n"
              "- Database Opened: 4\n- Server Started: 3");

    // Top Call Stats: equal wait and I/O shares above processing name processing.
    TopCallStatsEntry a, b, c;
    // The three calls sit on the bounds. 250'000 µs is exactly 250 ms and counts as slow;
    // 1'000'000 µs is exactly 1 s and counts as very slow. The average is 2,250,001 / 3, shown as
    // 750.0 ms.
    a.operation = Text("Query");
    a.clientName = Text("Anna");
    a.elapsedTime = 250'000;
    a.waitTime = 100'000;
    a.ioTime = 100'000;
    b = a;
    b.elapsedTime = 1'000'000;
    b.waitTime = 400'000;
    b.ioTime = 400'000;
    b.clientName = Text("Ben");
    c = a;
    // The longest single call is this Commit, yet Query is the slowest operation, because totals
    // are compared: 250'000 + 1'000'000 against 1'000'001. In the same way Anna, with 1,250,001 µs
    // over two calls, comes before Ben with 1,000,000.
    c.operation = Text("Commit");
    c.elapsedTime = 1'000'001;
    c.waitTime = 400'000;
    c.ioTime = 400'000;
    EXPECT_EQ(str(topCallStatsAISummary(EntryView<TopCallStatsEntry>(d.selection(std::vector{a, b, c})))),
              "- PRIMARY BOTTLENECK: Processing/network (20%)\n"
              "- Time breakdown: Wait 40% | I/O 40% | Processing 20%\n"
              "- Avg elapsed: 750.0\u00A0ms, max: 1.00\u00A0s\n"
              "- Slow calls (\u2265250ms): 3, very slow (\u22651s): 2\n"
              "- Unique clients: 2\n"
              "- Slowest client: Anna (total 1.25\u00A0s)\n"
              "- Slowest operation: Query (total 1.25\u00A0s)");
    // No elapsed time at all, so there is nothing to divide the shares by: wait and I/O become 0%
    // and processing, as the remainder, 100%. The only client and operation are still named as
    // slowest, with a total of zero.
    TopCallStatsEntry zero;
    zero.operation = Text("Idle");
    zero.clientName = Text("Z");
    EXPECT_EQ(str(topCallStatsAISummary(EntryView<TopCallStatsEntry>(d.selection(std::vector{zero})))),
              "- PRIMARY BOTTLENECK: Processing/network (100%)\n"
              "- Time breakdown: Wait 0% | I/O 0% | Processing 100%\n"
              "- Avg elapsed: 0\u00A0µs, max: 0\u00A0µs\n"
              "- Slow calls (\u2265250ms): 0, very slow (\u22651s): 0\n"
              "- Unique clients: 1\n"
              "- Slowest client: Z (total 0\u00A0µs)\n"
              "- Slowest operation: Idle (total 0\u00A0µs)");

    // Both entries are Anna's, so there is one unique client. Calls are added, 1,200 + 1,200,
    // while elapsed time takes the largest value rather than the sum.
    ClientStatsEntry c1, c2;
    c1.clientName = Text("Anna");
    c1.remoteCalls = 1200;
    c1.elapsedTime = 900;
    c2 = c1;
    c2.elapsedTime = 2'000'000;
    EXPECT_EQ(str(clientStatsAISummary(EntryView<ClientStatsEntry>(d.selection(std::vector{c1, c2})))),
              "- Unique clients: 1\n- Total remote calls: 2,400\n- Peak elapsed: 2.00\u00A0s");

    // s3 has no schedule and s2 has error 0. The schedule line therefore counts s1 and s2, the
    // error line s1 and s3, and code 0 gets no line of its own.
    ScriptEventEntry s1, s2, s3;
    s1.scheduleName = OptText("Nightly");
    s1.errorCode = 401;
    s2 = s1;
    s2.errorCode = 0;
    s3.errorCode = 401;
    EXPECT_EQ(str(scriptEventAISummary(EntryView<ScriptEventEntry>(d.selection(std::vector{s1, s2, s3})))),
              "- Total script events: 3\n- Schedule \"Nightly\": 2 events\n- Error 401: 2 occurrences");

    // Only r2 sets an error code, so one error is counted. GET comes first in the list but POST is
    // printed first, as the methods are ordered by their count.
    FmdapiEntry r1, r2, r3;
    r1.httpMethod = Text("GET");
    r2.httpMethod = Text("POST");
    r2.errorCode = 952;
    r3.httpMethod = Text("POST");
    EXPECT_EQ(str(logTypeAISummary(LogType::fmdapi, d.selection(std::vector{r1, r2, r3}))),
              "- Total Data API requests: 3\n- Errors: 1\n- POST: 2\n- GET: 1");
    // Without an error the "Errors" line is left out instead of showing 0.
    FmodataEntry o1;
    o1.httpMethod = Text("GET");
    EXPECT_EQ(str(logTypeAISummary(LogType::fmodata, d.selection(std::vector{o1}))),
              "- Total OData requests: 1\n- GET: 1");
    // One log has an entry but no summary, the other a summary but no entries; both give an empty
    // text. A null and an empty QString compare equal, so these checks accept either.
    EXPECT_EQ(logTypeAISummary(LogType::wpe, d.selection(std::vector<WpeEntry>(1))), QString());
    EXPECT_EQ(logTypeAISummary(LogType::event, d.selection(std::vector<EventLogEntry>{})), QString());
}

TEST_F(ContextText, TroubleshooterFindings) {
    // A reference into d.window, so each assignment below changes what the next call reads, and
    // fields not assigned again keep their value.
    TroubleshooterAIContext& t = d.window.troubleshooter;
    t.currentStep = 2;
    t.totalCalls = 5;
    EXPECT_EQ(troubleshooterAIContextText(d.window, unchangedTarget), QString()) << "step 2";
    t.currentStep = 3;
    t.totalCalls = 0;
    EXPECT_EQ(troubleshooterAIContextText(d.window, unchangedTarget), QString()) << "no calls";

    // The least that gives a text: step 3 and a call count above zero. Client, time range,
    // operations and targets are not set, and their lines and headings are missing altogether.
    t.totalCalls = 12345;
    t.totalElapsed = 0;
    t.dominantBottleneck = QStringLiteral("Processing");
    EXPECT_EQ(str(troubleshooterAIContextText(d.window, unchangedTarget)),
              "PERFORMANCE TROUBLESHOOTER \u2014 Drill-Down Analysis\n"
              "\n"
              "BOTTLENECK ANALYSIS:\n"
              "- Dominant: Processing\n"
              "- Total calls: 12,345\n"
              "- Time breakdown: Wait 0% | I/O 0% | Processing 100%");

    // Set, though to an empty name, so the text now has a "CLIENT: " line that the one above did
    // not.
    t.selectedClient = QString();
    t.selectedTimeRange = std::pair{localTime("2024-03-05 10:00"), localTime("2024-03-05 11:30")};
    // Wait and I/O overlap here: 700 + 600 is more than the 1,000 elapsed. Processing would be
    // -30% and is held at 0%.
    t.totalElapsed = 1000;
    t.totalWait = 700;
    t.totalIO = 600;
    t.dominantBottleneck = QStringLiteral("Wait");
    // Twelve operations go in and ten come out. They are printed in the order given, not sorted
    // again, so op1 with the least time stays first and op11 and op12 are dropped.
    for (int i = 1; i <= 12; ++i)
        t.topOperations.push_back({QStringLiteral("op%1").arg(i), 1000 * i, i});
    t.topTargets.push_back({QStringLiteral("Orders(1)"), 2'000'000, 1500});
    // The describer answers "?" if it is given a database, so "table Orders(1)" in the last line
    // shows that targets are described here without one.
    const QString text = troubleshooterAIContextText(
        d.window, [](const QString& target, const std::optional<QString>& db) -> QString {
            return db ? QStringLiteral("?") : QStringLiteral("table ") + target;
        });
    const QStringList lines = text.split(QLatin1Char('\n'));
    // 8 lines up to the breakdown, then a blank, a heading and 10 operations, then a blank, a
    // heading and 1 target: 23. The fixed indexes below rely on this.
    ASSERT_EQ(lines.size(), 23);
    EXPECT_EQ(str(lines.mid(0, 8).join(QLatin1Char('\n'))),
              "PERFORMANCE TROUBLESHOOTER \u2014 Drill-Down Analysis\n"
              "CLIENT: \n"
              "TIME WINDOW: 2024-03-05 10:00 to 2024-03-05 11:30\n"
              "\n"
              "BOTTLENECK ANALYSIS:\n"
              "- Dominant: Wait\n"
              "- Total calls: 12,345\n"
              "- Time breakdown: Wait 70% | I/O 60% | Processing 0%");
    EXPECT_EQ(str(lines[9]), "TOP OPERATIONS BY ELAPSED:");
    EXPECT_EQ(str(lines[10]), "- op1: 1.0\u00A0ms (1 calls)");
    EXPECT_EQ(str(lines[19]), "- op10: 10.0\u00A0ms (10 calls)");
    EXPECT_EQ(str(lines.mid(20).join(QLatin1Char('\n'))),
              "\nTOP TARGETS (tables):\n- table Orders(1): 2.00\u00A0s (1,500 calls)");
}

TEST_F(ContextText, LogCorrelationIncident) {
    // Without a selected incident there is no text.
    EXPECT_EQ(logCorrelationAIContext(d.window), QString());
    const auto anomaly = [](const char* when, LogType type, AnomalyType kind, AnomalySeverity severity,
                            QString summary) {
        Anomaly a;
        a.timestamp = localTime(when);
        a.logType = type;
        a.anomalyType = kind;
        a.severity = severity;
        a.summary = std::move(summary);
        return a;
    };
    Anomaly spike = anomaly("2024-03-05 10:01", LogType::stats, AnomalyType::elapsedSpike,
                            AnomalySeverity::critical, QStringLiteral("Elapsed 40 ms"));
    // 250 characters, of which the text keeps 200 and adds no mark for the cut.
    spike.detail = QString(250, QLatin1Char('d'));
    spike.metric = 40000.04;
    spike.threshold = 25000;
    Anomaly metricOnly = anomaly("2024-03-05 10:00", LogType::event, AnomalyType::errorEvent,
                                 AnomalySeverity::warning, QStringLiteral("Error 1"));
    // A metric without a threshold: the line for "Error 1" ends after its summary, with no
    // "(value: ...)".
    metricOnly.metric = 3;
    const Anomaly second = anomaly("2024-03-05 10:00", LogType::event, AnomalyType::errorEvent,
                                   AnomalySeverity::info, QStringLiteral("Error 2"));
    // The latest anomaly is handed over first but listed last, as the sequence runs by time. The
    // two of 10:00 keep the order they were given in. The incident takes the highest severity,
    // Critical, and lasts from the first time to the last, one minute.
    d.window.selectedIncident = std::make_shared<Incident>(std::vector{spike, metricOnly, second});
    EXPECT_EQ(str(logCorrelationAIContext(d.window)),
              "LOG CORRELATION \u2014 Root Cause Analysis\n"
              "INCIDENT: 2024-03-05 10:00 to 2024-03-05 10:01 (duration: 1m 0s)\n"
              "SEVERITY: Critical\n"
              "CONTRIBUTING LOG TYPES: Event Log, Server Stats\n"
              "\n"
              "ANOMALY SEQUENCE (3 anomalies):\n"
              "- [2024-03-05 10:00] [Warning] [Event Log] Error Event: Error 1\n"
              "- [2024-03-05 10:00] [Info] [Event Log] Error Event: Error 2\n"
              "- [2024-03-05 10:01] [Critical] [Server Stats] Elapsed Spike: Elapsed 40 ms \u2014 " +
                  std::string(200, 'd') +
                  " (value: 40000.0, threshold: 25000.0)\n"
                  "\n"
                  "ANOMALY BREAKDOWN:\n"
                  "- Error Event: 2\n"
                  "- Elapsed Spike: 1");
    // Grouping keeps the order within a type, so "Error 1" is still in front of "Error 2".
    const auto groups = anomaliesByType(d.window.selectedIncident->anomalies);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups.at(AnomalyType::errorEvent).front().summary, QStringLiteral("Error 1"));
}

TEST(GanttAIDuration, Ranges) {
    // The unit is chosen before rounding, so 59.99 gives "60.0s" and not "1m 0s". From a minute on
    // the smaller part is cut, not rounded: 125.9 is 2 minutes and 5.9 seconds, shown as "2m 5s",
    // and 3725 loses its last 5 seconds. Hours do not turn into days: 90000 is "25h 0m".
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{0.25, "250ms"}, {0, "0ms"},       {12.34, "12.3s"}, {59.99, "60.0s"},
                 {60, "1m 0s"},   {125.9, "2m 5s"}, {3725, "1h 2m"},  {90000, "25h 0m"}};
    for (const auto& c : cases)
        EXPECT_EQ(ganttAIDuration(c.seconds).toStdString(), c.text) << c.seconds;
}
