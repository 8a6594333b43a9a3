// Times the analysis screens' background computations on large parsed logs:
// the Access figures (users, databases, client types) and the Event figures
// (summary, schedules, disconnects, timeline), each over every entry; given
// the three statistics logs too, one whole anomaly analysis (error-code counts,
// all rules, incidents) over the five logs together.
//
//   analysis_bench ACCESS_LOG EVENT_LOG [STATS_LOG TOPCALLSTATS_LOG CLIENTSTATS_LOG]
//
// (parse_bench --keep DIR writes suitable 200 MB logs.)

#include "HelpOption.h"
#include "analysis/AccessLogAnalysis.h"
#include "analysis/AnomalyDetection.h"
#include "analysis/AnomalyRules.h"
#include "analysis/EventLogAnalysis.h"
#include "analysis/IncidentGrouping.h"
#include "model/LogFile.h"
#include "parsers/LogParsers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <array>
#include <cstdio>
#include <ctime>

using namespace quorvane;

namespace {

LogEntryListPtr load(const char* path) {
    ParseOutcome outcome = parseLogFile(QString::fromLocal8Bit(path), builtinLogParsers());
    auto* result = std::get_if<ParseResult>(&outcome);
    if (!result) {
        std::fprintf(stderr, "%s: %s\n", path, qPrintable(std::get<ParseError>(outcome).message()));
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

template <typename Fn> void time(const char* name, std::size_t entries, Fn&& fn) {
    double best = 1e30;
    double bestCpu = 1e30;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        const double cpu = threadCpuMs();
        fn();
        bestCpu = std::min(bestCpu, threadCpuMs() - cpu);
        best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("%-8s %9zu entries  best of 3: %8.1f ms (processor %8.1f ms)\n", name, entries, best,
                bestCpu);
}

} // namespace

constexpr const char* kUsage =
    "usage: analysis_bench ACCESS_LOG EVENT_LOG [STATS_LOG TOPCALLSTATS_LOG CLIENTSTATS_LOG]\n"
    "Times the Access and Event screens' background computations over every entry of the\n"
    "two logs and, given the three statistics logs too, each anomaly rule and one whole\n"
    "anomaly analysis over the five logs together (best of 3, wall clock and this thread's\n"
    "processor time). parse_bench --keep DIR writes suitable 200 MB logs.\n";

int main(int argc, char** argv) {
    if (tools::printUsageIfAsked(argc, argv, kUsage)) return 0;
    QCoreApplication app(argc, argv);
    if (argc != 3 && argc != 6) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::array<LogEntryListPtr, kLogTypeCount> lists{};
    for (int i = 1; i < argc; ++i) {
        LogEntryListPtr list = load(argv[i]);
        if (!list) return 1;
        lists[index(list->type())] = std::move(list);
    }
    const auto all = [&](LogType type) { return FilteredEntries(lists[index(type)], nullptr); };
    const EntryView<AccessLogEntry> access(all(LogType::access));
    const EntryView<EventLogEntry> event(all(LogType::event));
    time("access", access.size(), [&] { (void)computeAccessResults(access); });
    time("event", event.size(), [&] { (void)computeEventLogResults(event, std::nullopt); });
    if (argc == 6) {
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
        found = detectAnomalies(snapshot, t);
        time("  groups", found.size(),
             [&] { (void)groupIntoIncidents(found, kIncidentGapSecs, kIncidentMaxSpanSecs); });
        std::optional<AnomalyAnalysis> analysis;
        time("anomaly", entries, [&] { analysis = analyzeAnomalies(snapshot, t); });
        std::printf("anomaly  %zu anomalies, %zu incidents\n", analysis->anomalies.size(),
                    analysis->incidents.size());
    }
    return 0;
}
