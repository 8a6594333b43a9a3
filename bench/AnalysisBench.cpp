// Times the analysis screens' background computations on large parsed logs:
// the Access figures (users, databases, client types) and the Event figures
// (summary, schedules, disconnects, timeline), each over every entry; given
// the three statistics logs too, one whole anomaly analysis (error-code counts,
// all rules, incidents) over the five logs together.
//
//   analysis_bench ACCESS_LOG EVENT_LOG [STATS_LOG TOPCALLSTATS_LOG CLIENTSTATS_LOG]
//
// (parse_bench --keep DIR writes suitable 200 MB logs.)

#include "analysis/AccessLogAnalysis.h"
#include "analysis/AnomalyDetection.h"
#include "analysis/EventLogAnalysis.h"
#include "model/LogFile.h"
#include "parsers/LogParsers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <array>
#include <cstdio>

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

template <typename Fn> void time(const char* name, std::size_t entries, Fn&& fn) {
    double best = 1e30;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        fn();
        best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("%-8s %9zu entries  best of 3: %8.1f ms\n", name, entries, best);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3 && argc != 6) {
        std::fprintf(
            stderr,
            "usage: analysis_bench ACCESS_LOG EVENT_LOG [STATS_LOG TOPCALLSTATS_LOG CLIENTSTATS_LOG]\n");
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
        std::optional<AnomalyAnalysis> analysis;
        time("anomaly", entries,
             [&] { analysis = analyzeAnomalies(snapshot, DetectionThresholds::defaults()); });
        std::printf("anomaly  %zu anomalies, %zu incidents\n", analysis->anomalies.size(),
                    analysis->incidents.size());
    }
    return 0;
}
