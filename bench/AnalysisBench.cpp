// Times the analysis screens' background computations on large parsed logs,
// each over every entry of its log: the Access figures (users, databases,
// client types), the Event figures (summary, schedules, disconnects,
// timeline), the Server Stats figures (summary, series, health checks), the
// Client Stats figures (client rows, outliers, remote calls) and the Top Call
// Stats figures (rankings, trend, targets, heat map). Each file's log type is
// read from the file as the application reads it.
//
//   analysis_bench LOG...
//
// (parse_bench --keep DIR writes suitable 200 MB logs.)

#include "HelpOption.h"
#include "analysis/AccessLogAnalysis.h"
#include "analysis/ClientStatsAnalysis.h"
#include "analysis/EventLogAnalysis.h"
#include "analysis/ServerStatsAnalysis.h"
#include "analysis/TopCallStatsAnalysis.h"
#include "model/LogFile.h"
#include "parsers/LogParsers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace quorvane;

namespace {

std::optional<ParseResult> load(const char* path) {
    ParseOutcome outcome = parseLogFile(QString::fromLocal8Bit(path), builtinLogParsers());
    if (auto* result = std::get_if<ParseResult>(&outcome)) return std::move(*result);
    std::fprintf(stderr, "%s: %s\n", path, qPrintable(std::get<ParseError>(outcome).message()));
    return std::nullopt;
}

template <typename E> EntryView<E> viewOf(const ParseResult& result) {
    return EntryView<E>(FilteredEntries(result.entries, nullptr));
}

template <typename Fn> void time(const char* name, std::size_t entries, Fn&& fn) {
    double best = 1e30;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        fn();
        best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("%-12s %9zu entries  best of 3: %8.1f ms\n", name, entries, best);
}

} // namespace

constexpr const char* kUsage =
    "usage: analysis_bench LOG...\n"
    "Times the background computation of each log's screen (Access, Event, Server Stats,\n"
    "Client Stats, Top Call Stats) over every entry of the log (best of 3); the log type is\n"
    "read from each file. parse_bench --keep DIR writes suitable 200 MB logs.\n";

int main(int argc, char** argv) {
    if (tools::printUsageIfAsked(argc, argv, kUsage)) return 0;
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        const std::optional<ParseResult> log = load(argv[i]);
        if (!log) {
            status = 1;
            continue;
        }
        switch (log->type) {
        case LogType::access: {
            const auto entries = viewOf<AccessLogEntry>(*log);
            time("access", entries.size(), [&] { (void)computeAccessResults(entries); });
            break;
        }
        case LogType::event: {
            const auto entries = viewOf<EventLogEntry>(*log);
            time("event", entries.size(), [&] { (void)computeEventLogResults(entries, std::nullopt); });
            break;
        }
        case LogType::stats: {
            const auto entries = viewOf<StatsEntry>(*log);
            time("stats", entries.size(), [&] { (void)computeServerStatsResults(entries); });
            break;
        }
        case LogType::clientStats: {
            const auto entries = viewOf<ClientStatsEntry>(*log);
            time("clientstats", entries.size(), [&] { (void)computeClientStatsResults(entries); });
            break;
        }
        case LogType::topCallStats: {
            const auto entries = viewOf<TopCallStatsEntry>(*log);
            time("topcallstats", entries.size(), [&] { (void)computeTopCallStatsResults(entries); });
            break;
        }
        default:
            std::fprintf(stderr, "%s: no screen computation is timed for this log type\n", argv[i]);
            status = 1;
            break;
        }
    }
    return status;
}
