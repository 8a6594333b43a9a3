// Times the analysis screens' background computations on large parsed logs:
// the Access figures (users, databases, client types) and the Event figures
// (summary, schedules, disconnects, timeline), each over every entry, and the
// server activity timeline's sessions built from both logs together; given
// the three statistics logs too, the Server Stats figures (summary, series,
// health checks), the Client Stats figures (client rows, outliers, remote
// calls) and the Top Call Stats figures (rankings, trend, targets, heat map),
// each over every entry, the troubleshooter's three steps (spikes, client
// totals, the calls of all clients and of the busiest one) over the whole
// logs, and one whole anomaly analysis (error-code counts, all rules,
// incidents) over the five logs together. Without logs, or with
// --requests, the Data API, OData and Admin Console figures and the table
// filters of their screens, over logs written here from the sample writers.
//
//   analysis_bench [ACCESS_LOG EVENT_LOG [STATS_LOG TOPCALLSTATS_LOG CLIENTSTATS_LOG]]
//                  [--requests] [--size-mb N] [--keep DIR] [--only NAME,...]
//
// (parse_bench --keep DIR writes suitable logs.)

#include "HelpOption.h"
#include "analysis/AccessLogAnalysis.h"
#include "analysis/ClientStatsAnalysis.h"
#include "analysis/EventLogAnalysis.h"
#include "analysis/FacLogAnalysis.h"
#include "analysis/RequestLogAnalysis.h"
#include "analysis/ScriptLogAnalysis.h"
#include "analysis/ServerStatsAnalysis.h"
#include "analysis/TopCallStatsAnalysis.h"
#include "analysis/Troubleshooter.h"
#include "analysis/anomaly/AnomalyDetection.h"
#include "analysis/anomaly/AnomalyRules.h"
#include "analysis/anomaly/IncidentGrouping.h"
#include "analysis/timeline/GanttDataBuilder.h"
#include "model/store/LogFile.h"
#include "parsers/LogParsers.h"
#include "sample/SampleSession.h"
#include "sample/SampleWriters.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <string>

using namespace quorvane;

namespace {

LogEntryListPtr load(const QString& path) {
    ParseOutcome outcome = parseLogFile(path, builtinLogParsers());
    auto* result = std::get_if<ParseResult>(&outcome);
    if (!result) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path),
                     qPrintable(std::get<ParseError>(outcome).message()));
        return nullptr;
    }
    return result->entries;
}

// This thread's processor time in milliseconds (page faults included): on a
// shared, busy machine a steadier figure than the wall clock.
double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The names given with --only (none: every figure is timed).
std::vector<std::string> onlyNames;

bool wanted(const char* name) {
    if (onlyNames.empty()) return true;
    std::string trimmed(name);
    trimmed.erase(0, trimmed.find_first_not_of(' '));
    return std::find(onlyNames.begin(), onlyNames.end(), trimmed) != onlyNames.end();
}

// The goal: every screen's figures within 500 ms. The slowest figure timed
// so far (the indented parts of a figure and the table filters aside).
constexpr double kScreenGoalMs = 500;
double gSlowestMs = 0;
std::string gSlowestName;

void reportGoal() {
    if (gSlowestName.empty()) return;
    std::printf("goal %s: every screen's figures within %.0f ms (slowest %s %.1f ms)\n",
                gSlowestMs <= kScreenGoalMs ? "met" : "NOT met", kScreenGoalMs, gSlowestName.c_str(),
                gSlowestMs);
}

template <typename Fn> void time(const char* name, std::size_t entries, Fn&& fn) {
    if (!wanted(name)) return;
    double best = 1e30;
    double bestCpu = 1e30;
    double first = 0;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        const double cpu = threadCpuMs();
        fn();
        bestCpu = std::min(bestCpu, threadCpuMs() - cpu);
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        best = std::min(best, ms);
        if (run == 0) first = ms;
    }
    std::printf("%-8s %9zu entries  best of 3: %8.1f ms (processor %8.1f ms)  first %8.1f ms\n", name,
                entries, best, bestCpu, first);
    if (name[0] != ' ' && best > gSlowestMs) {
        gSlowestMs = best;
        gSlowestName = name;
    }
}

using Writer = SampleLines (*)(std::int64_t, const SampleSession&, SampleRandom&);

// About `megabytes` MiB of one log from its sample writer, in batches, the
// header (where the log has one) once at the top; it ends at a line end short
// of the size, as the application refuses a log of 200 MiB or more.
bool writeSampleLog(const QString& path, Writer writer, bool hasHeader, std::int64_t megabytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QRandomGenerator generator(20240305);
    SampleRandom random(generator);
    const QDateTime now(QDate(2024, 3, 5), QTime(12, 0), QTimeZone::utc());
    const double end = static_cast<double>(now.toMSecsSinceEpoch()) / 1000.0;
    const SampleSession session = makeSampleSession(end - 14 * 86400.0, end, now.timeZone(), random);
    const std::int64_t target = megabytes * 1024 * 1024;
    std::string chunk;
    bool first = true;
    bool full = false;
    while (!full) {
        const SampleLines lines = writer(50'000, session, random);
        chunk.clear();
        for (std::size_t i = (hasHeader && !first) ? 1 : 0; i < lines.size(); ++i) {
            if (file.size() + static_cast<qint64>(chunk.size() + lines[i].size()) + 1 >= target) {
                full = true;
                break;
            }
            chunk += lines[i];
            chunk += '\n';
        }
        first = false;
        if (file.write(chunk.data(), static_cast<qint64>(chunk.size())) != static_cast<qint64>(chunk.size()))
            return false;
    }
    return true;
}

template <typename E> void benchRequestLog(const char* name, const EntryView<E>& entries) {
    time(name, entries.size(), [&] { (void)computeRequestLogResults(entries); });
    const RequestLogResults results = computeRequestLogResults(entries);
    RequestTableFilters filters;
    if (!results.ipBreakdownRows.empty()) filters.ip = results.ipBreakdownRows.front().id;
    filters.errorsOnly = true;
    time("  filter", entries.size(), [&] { (void)filterRequestEntries(entries, filters); });
}

template <typename E> void benchScriptLog(const char* name, const EntryView<E>& entries) {
    time(name, entries.size(), [&] { (void)computeScriptLogResults(entries); });
    const ScriptLogResults results = computeScriptLogResults(entries);
    ScriptTableFilters filters;
    if (!results.scriptChartData.empty()) filters.script = results.scriptChartData.front().label;
    time("  filter", entries.size(), [&] { (void)filterScriptEntries(entries, filters); });
}

// The Data API, OData, Admin Console, WPE and script logs' figures and table filters.
int benchRequestLogs(std::int64_t megabytes, const QString& keepDir) {
    QTemporaryDir temporary;
    const QString dir = keepDir.isEmpty() ? temporary.path() : keepDir;
    const QString fmdapi = dir + QStringLiteral("/fmdapi.log");
    const QString fmodata = dir + QStringLiteral("/fmodata.log");
    const QString fac = dir + QStringLiteral("/fac.log");
    const QString wpe = dir + QStringLiteral("/wpe.log");
    const QString scriptErrors = dir + QStringLiteral("/scripterrors.log");
    const QString scriptEvents = dir + QStringLiteral("/scriptevents.log");
    if (!writeSampleLog(fmdapi, &generateFmdapiSampleLines, true, megabytes) ||
        !writeSampleLog(fmodata, &generateFmodataSampleLines, true, megabytes) ||
        !writeSampleLog(fac, &generateFacSampleLines, false, megabytes) ||
        !writeSampleLog(wpe, &generateWpeSampleLines, true, megabytes) ||
        !writeSampleLog(scriptErrors, &generateScriptErrorSampleLines, true, megabytes) ||
        !writeSampleLog(scriptEvents, &generateScriptEventSampleLines, true, megabytes)) {
        std::fprintf(stderr, "cannot write the sample logs in %s\n", qPrintable(dir));
        return 1;
    }
    const LogEntryListPtr dapi = load(fmdapi), odata = load(fmodata), admin = load(fac);
    if (!dapi || !odata || !admin) return 1;
    benchRequestLog("fmdapi", EntryView<FmdapiEntry>(FilteredEntries(dapi, nullptr)));
    benchRequestLog("fmodata", EntryView<FmodataEntry>(FilteredEntries(odata, nullptr)));
    const EntryView<FacEntry> entries(FilteredEntries(admin, nullptr));
    time("fac", entries.size(), [&] { (void)computeFacLogResults(entries); });
    const FacLogResults results = computeFacLogResults(entries);
    FacTableFilters filters;
    if (!results.topMessageRows.empty()) filters.messagePattern = results.topMessageRows.back().id;
    filters.severity = QStringLiteral("warning");
    time("  filter", entries.size(), [&] { (void)filterFacEntries(entries, filters); });
    const LogEntryListPtr wpeList = load(wpe), errorList = load(scriptErrors), eventList = load(scriptEvents);
    if (!wpeList || !errorList || !eventList) return 1;
    benchRequestLog("wpe", EntryView<WpeEntry>(FilteredEntries(wpeList, nullptr)));
    benchScriptLog("scripterr", EntryView<ScriptErrorEntry>(FilteredEntries(errorList, nullptr)));
    benchScriptLog("scriptevt", EntryView<ScriptEventEntry>(FilteredEntries(eventList, nullptr)));
    return 0;
}

} // namespace

constexpr const char* kUsage =
    "usage: analysis_bench [ACCESS_LOG EVENT_LOG [STATS_LOG TOPCALLSTATS_LOG CLIENTSTATS_LOG]]\n"
    "                      [--requests] [--size-mb N] [--keep DIR] [--only NAME,...]\n"
    "Times the Access and Event screens' background computations over every entry of the\n"
    "two logs, the server activity timeline's session build over both and, given the three\n"
    "statistics logs too, the Server Stats, Client Stats and Top Call Stats screens'\n"
    "computations, the troubleshooter's three steps over the whole logs, each anomaly rule\n"
    "and one whole anomaly analysis over the five logs together (best of 3, wall clock and\n"
    "this thread's processor time). parse_bench --keep DIR writes suitable logs.\n"
    "Without logs, or with --requests, the Data API, OData, Admin Console, WPE, script\n"
    "errors and script events figures and table filters over logs of N MiB each (default\n"
    "199: the application reads no log of 200 MiB or more) written from the sample writers\n"
    "into a temporary directory, or into DIR and kept there. --only times just the figures of these names "
    "(as printed, e.g. clistats,who).\n";

int main(int argc, char** argv) {
    if (tools::printUsageIfAsked(argc, argv, kUsage)) return 0;
    QCoreApplication app(argc, argv);
    std::vector<QString> paths;
    bool requests = false;
    std::int64_t megabytes = 199;
    QString keepDir;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--requests") == 0)
            requests = true;
        else if (std::strcmp(argv[i], "--size-mb") == 0 && i + 1 < argc)
            megabytes = std::max<std::int64_t>(1, std::atoll(argv[++i]));
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
            std::string list(argv[++i]);
            for (std::size_t at = 0; at <= list.size();) {
                const std::size_t comma = std::min(list.find(',', at), list.size());
                if (comma > at) onlyNames.push_back(list.substr(at, comma - at));
                at = comma + 1;
            }
        } else if (std::strcmp(argv[i], "--keep") == 0 && i + 1 < argc)
            keepDir = QString::fromLocal8Bit(argv[++i]);
        else
            paths.push_back(QString::fromLocal8Bit(argv[i]));
    }
    if (paths.size() != 0 && paths.size() != 2 && paths.size() != 5) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (paths.empty()) {
        const int failed = benchRequestLogs(megabytes, keepDir);
        if (failed == 0) reportGoal();
        return failed;
    }
    std::array<LogEntryListPtr, kLogTypeCount> lists{};
    for (const QString& path : paths) {
        LogEntryListPtr list = load(path);
        if (!list) return 1;
        lists[index(list->type())] = std::move(list);
    }
    const auto all = [&](LogType type) { return FilteredEntries(lists[index(type)], nullptr); };
    const EntryView<AccessLogEntry> access(all(LogType::access));
    const EntryView<EventLogEntry> event(all(LogType::event));
    time("access", access.size(), [&] { (void)computeAccessResults(access); });
    time("event", event.size(), [&] { (void)computeEventLogResults(event, std::nullopt); });
    std::size_t sessions = 0;
    time("timeline", access.size() + event.size(),
         [&] { sessions = GanttDataBuilder::buildSessions(event, access).size(); });
    std::printf("timeline %9zu sessions\n", sessions);
    if (paths.size() == 5) {
        const EntryView<StatsEntry> stats(all(LogType::stats));
        const EntryView<ClientStatsEntry> clients(all(LogType::clientStats));
        const EntryView<TopCallStatsEntry> calls(all(LogType::topCallStats));
        time("srvstats", stats.size(), [&] { (void)computeServerStatsResults(stats); });
        time("clistats", clients.size(), [&] { (void)computeClientStatsResults(clients); });
        time("topcalls", calls.size(), [&] { (void)computeTopCallStatsResults(calls); });
        // The troubleshooter's three steps, each over its whole log: the
        // widest window a chosen spike can give.
        const DateRange everything{std::numeric_limits<EpochMs>::min(), std::numeric_limits<EpochMs>::max()};
        std::size_t spikes = 0;
        time("when", stats.size(), [&] {
            const auto detection = detectSpikes(stats);
            spikes = detection ? detection->hotSpots.size() : 0;
        });
        ClientAggregates totals;
        time("who", clients.size(), [&] { totals = aggregateClients(clients, everything); });
        std::size_t selected = 0;
        time("what", calls.size(), [&] {
            const CallSelection s = selectCalls(calls, everything, std::nullopt, true);
            selected = s.calls.size();
            (void)analyzeCalls(s.calls);
        });
        const std::optional<QString> busiest =
            totals.clients.empty() ? std::nullopt
                                   : std::optional<QString>(totals.clients.front().clientName.toQString());
        std::size_t theirs = 0;
        time("what 1", calls.size(), [&] {
            const CallSelection s = selectCalls(calls, everything, busiest, true);
            theirs = s.calls.size();
            (void)analyzeCalls(s.calls);
        });
        std::printf("trouble  %zu spikes, %zu clients, %zu calls, %zu of the busiest client\n", spikes,
                    totals.clients.size(), selected, theirs);
        const LogEntrySnapshot snapshot = LogEntrySnapshot::fromSelections(all);
        std::size_t entries = 0;
        for (const LogEntryListPtr& list : lists)
            entries += list ? list->size() : 0;
        // The parts first, each on its own, then the whole run.
        const DetectionThresholds& t = DetectionThresholds::defaults();
        std::vector<Anomaly> found;
        time("  stats", snapshot.statsEntries.size(),
             [&] { found = detectStatsAnomalies(snapshot.statsEntries, t); });
        time("  event", snapshot.eventEntries.size(),
             [&] { found = detectEventAnomalies(snapshot.eventEntries, t); });
        time("  access", snapshot.accessEntries.size(),
             [&] { found = detectAccessAnomalies(snapshot.accessEntries, t); });
        time("  topcall", snapshot.topCallStatsEntries.size(),
             [&] { found = detectTopCallAnomalies(snapshot.topCallStatsEntries, t); });
        time("  client", snapshot.clientStatsEntries.size(),
             [&] { found = detectClientStatsAnomalies(snapshot.clientStatsEntries, t); });
        time("  codes", entries, [&] { (void)errorCodeFrequencies(snapshot, kTopErrorCodeLimit); });
        if (wanted("groups")) found = detectAnomalies(snapshot, t);
        time("  groups", found.size(),
             [&] { (void)groupIntoIncidents(found, kIncidentGapSecs, kIncidentMaxSpanSecs); });
        std::optional<AnomalyAnalysis> analysis;
        time("anomaly", entries, [&] { analysis = analyzeAnomalies(snapshot, t); });
        if (analysis)
            std::printf("anomaly  %zu anomalies, %zu incidents\n", analysis->anomalies.size(),
                        analysis->incidents.size());
    }
    const int failed = requests ? benchRequestLogs(megabytes, keepDir) : 0;
    if (failed == 0) reportGoal();
    return failed;
}
