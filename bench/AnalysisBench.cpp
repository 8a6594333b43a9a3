// Times the analysis screens' background computations on large parsed logs:
// the Access figures (users, databases, client types), the Event figures
// (summary, schedules, disconnects, timeline), each over every entry, and the
// server activity timeline's sessions built from both logs together.
//
//   analysis_bench ACCESS_LOG EVENT_LOG
//
// (parse_bench --keep DIR writes suitable 200 MB logs.)

#include "HelpOption.h"
#include "analysis/AccessLogAnalysis.h"
#include "analysis/EventLogAnalysis.h"
#include "analysis/GanttDataBuilder.h"
#include "model/LogFile.h"
#include "parsers/LogParsers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace quorvane;

namespace {

template <typename E> std::optional<EntryView<E>> load(const char* path) {
    ParseOutcome outcome = parseLogFile(QString::fromLocal8Bit(path), builtinLogParsers());
    auto* result = std::get_if<ParseResult>(&outcome);
    if (!result) {
        std::fprintf(stderr, "%s: %s\n", path, qPrintable(std::get<ParseError>(outcome).message()));
        return std::nullopt;
    }
    return EntryView<E>(FilteredEntries(result->entries, nullptr));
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

constexpr const char* kUsage =
    "usage: analysis_bench ACCESS_LOG EVENT_LOG\n"
    "Times the Access and Event screens' background computations over every entry of the\n"
    "two logs, and the server activity timeline's session build over both (best of 3).\n"
    "parse_bench --keep DIR writes suitable 200 MB logs.\n";

int main(int argc, char** argv) {
    if (tools::printUsageIfAsked(argc, argv, kUsage)) return 0;
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const auto access = load<AccessLogEntry>(argv[1]);
    const auto event = load<EventLogEntry>(argv[2]);
    if (!access || !event) return 1;
    time("access", access->size(), [&] { (void)computeAccessResults(*access); });
    time("event", event->size(), [&] { (void)computeEventLogResults(*event, std::nullopt); });
    std::size_t sessions = 0;
    time("timeline", access->size() + event->size(),
         [&] { sessions = GanttDataBuilder::buildSessions(*event, *access).size(); });
    std::printf("timeline %9zu sessions\n", sessions);
    return 0;
}
