// Times the analysis screens' background computations on large parsed logs:
// the Access figures (users, databases, client types), the Event figures
// (summary, schedules, disconnects, timeline), and the request-log and Admin
// Console figures (breakdowns, error codes, message patterns, timelines),
// each over every entry, and the table filters of the request and Admin
// Console screens.
//
//   analysis_bench [ACCESS_LOG EVENT_LOG] [--size-mb N] [--keep DIR]
//
// parse_bench --keep DIR writes suitable 200 MB Access and Event logs. The
// Data API, OData and Admin Console logs (N MB each, default 200) are written
// here from the sample log writers, into a temporary directory or DIR.

#include "HelpOption.h"
#include "analysis/AccessLogAnalysis.h"
#include "analysis/EventLogAnalysis.h"
#include "analysis/FacLogAnalysis.h"
#include "analysis/RequestLogAnalysis.h"
#include "model/LogFile.h"
#include "parsers/LogParsers.h"
#include "sample/SampleSession.h"
#include "sample/SampleWriters.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

using namespace quorvane;

namespace {

template <typename E> std::optional<EntryView<E>> load(const QString& path) {
    ParseOutcome outcome = parseLogFile(path, builtinLogParsers());
    auto* result = std::get_if<ParseResult>(&outcome);
    if (!result) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path),
                     qPrintable(std::get<ParseError>(outcome).message()));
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
    std::printf("%-16s %9zu entries  best of 3: %8.1f ms\n", name, entries, best);
}

using Writer = SampleLines (*)(std::int64_t, const SampleSession&, SampleRandom&);

// About `megabytes` of one log from its sample writer, in batches, the header
// (where the log has one) once at the top.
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
    while (file.size() < target) {
        const SampleLines lines = writer(50'000, session, random);
        chunk.clear();
        for (std::size_t i = (hasHeader && !first) ? 1 : 0; i < lines.size(); ++i) {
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
    const std::string filterName = std::string(name) + " filter";
    time(filterName.c_str(), entries.size(), [&] { (void)filterRequestEntries(entries, filters); });
}

} // namespace

constexpr const char* kUsage =
    "usage: analysis_bench [ACCESS_LOG EVENT_LOG] [--size-mb N] [--keep DIR]\n"
    "Times the analysis screens' background computations over every entry (best of 3): the\n"
    "Access and Event figures of the two logs given (parse_bench --keep DIR writes suitable\n"
    "200 MB logs), and the Data API, OData and Admin Console figures and table filters over\n"
    "logs of N MB each (default 200) written from the sample log writers into a temporary\n"
    "directory, or into DIR and kept there.\n";

int main(int argc, char** argv) {
    if (tools::printUsageIfAsked(argc, argv, kUsage)) return 0;
    QCoreApplication app(argc, argv);
    std::vector<QString> logs;
    std::int64_t megabytes = 200;
    QString keepDir;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--size-mb") == 0 && i + 1 < argc)
            megabytes = std::max<std::int64_t>(1, std::atoll(argv[++i]));
        else if (std::strcmp(argv[i], "--keep") == 0 && i + 1 < argc)
            keepDir = QString::fromLocal8Bit(argv[++i]);
        else
            logs.push_back(QString::fromLocal8Bit(argv[i]));
    }
    if (logs.size() == 1 || logs.size() > 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (logs.size() == 2) {
        const auto access = load<AccessLogEntry>(logs[0]);
        const auto event = load<EventLogEntry>(logs[1]);
        if (!access || !event) return 1;
        time("access", access->size(), [&] { (void)computeAccessResults(*access); });
        time("event", event->size(), [&] { (void)computeEventLogResults(*event, std::nullopt); });
    }

    QTemporaryDir temporary;
    const QString dir = keepDir.isEmpty() ? temporary.path() : keepDir;
    const QString fmdapi = dir + QStringLiteral("/fmdapi.log");
    const QString fmodata = dir + QStringLiteral("/fmodata.log");
    const QString fac = dir + QStringLiteral("/fac.log");
    if (!writeSampleLog(fmdapi, &generateFmdapiSampleLines, true, megabytes) ||
        !writeSampleLog(fmodata, &generateFmodataSampleLines, true, megabytes) ||
        !writeSampleLog(fac, &generateFacSampleLines, false, megabytes)) {
        std::fprintf(stderr, "cannot write the sample logs in %s\n", qPrintable(dir));
        return 1;
    }
    const auto dapi = load<FmdapiEntry>(fmdapi);
    const auto odata = load<FmodataEntry>(fmodata);
    const auto admin = load<FacEntry>(fac);
    if (!dapi || !odata || !admin) return 1;
    benchRequestLog("fmdapi", *dapi);
    benchRequestLog("fmodata", *odata);
    time("fac", admin->size(), [&] { (void)computeFacLogResults(*admin); });
    const FacLogResults results = computeFacLogResults(*admin);
    FacTableFilters filters;
    if (!results.topMessageRows.empty()) filters.messagePattern = results.topMessageRows.back().id;
    filters.severity = QStringLiteral("warning");
    time("fac filter", admin->size(), [&] { (void)filterFacEntries(*admin, filters); });
    return 0;
}
