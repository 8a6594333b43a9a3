// Parses large logs with parseLogFile and prints, per log, throughput, the
// peak memory of the parse and the memory still held once it is done (the
// loaded entries and the text they point into).
//
//   parse_bench [--size-mb N] [--types event,access,stats,topcallstats,clientstats]
//               [--keep DIR] [--one-thread] [--merge] [FILE...]
//
// Without FILE it writes a synthetic log of each type (N MB, default 200) to a
// temporary directory: realistic lines with a few continuation lines and a few
// malformed ones (--keep DIR writes them there and leaves them). --one-thread
// reads and parses each file on one thread, for comparison. Generation streams
// through a small buffer; the peak reported is the process high-water mark
// during the parse minus what it held before.
//
// --merge measures "Add More Files" instead: each log is parsed and merged into
// a data store, then parsed again as a second file of the same type and merged
// too. It prints the GUI-thread time of each merge (DataStore::ingest) and the
// peak and held memory of the second file's parse and merge.
//
// --rounds N parses each log N times, dropping it after each parse, and prints
// the resident memory after each drop: what a parse leaves behind once its
// log is gone (nothing, when every round ends where the first did).

#include "HelpOption.h"
#include "ProcessStatus.h"
#include "model/store/DataStore.h"
#include "model/store/LogFile.h"
#include "model/work/LargeMemory.h"
#include "parsers/LogParsers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <malloc.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

// Resets the high-water mark so the parse's own peak can be read (Linux).
// Gives freed heap back first, so that a log measured after another starts
// from what is really in use.
void resetPeak() {
    malloc_trim(0);
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

struct Clock {
    long long second = 1709676429; // 2024-03-05 22:07:09 UTC
    char text[64];
    const char* next(std::mt19937_64& rng, int step) {
        second += step;
        const long long local = second - 8 * 3600;
        const long long days = local / 86400;
        const int sod = static_cast<int>(local % 86400);
        // Days since 1970 to a civil date (valid for this range).
        long long z = days + 719468;
        const long long era = z / 146097;
        const long long doe = z - era * 146097;
        const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
        const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
        const long long mp = (5 * doy + 2) / 153;
        const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
        const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
        const long long y = yoe + era * 400 + (m <= 2);
        std::snprintf(text, sizeof text, "%04lld-%02d-%02d %02d:%02d:%02d.%03d -0800", y, m, d, sod / 3600,
                      (sod / 60) % 60, sod % 60, static_cast<int>(rng() % 1000));
        return text;
    }
};

const char* kNames[] = {"Anna", "Bernd", "Chloe", "Dmitri", "Eva", "Farid", "Greta", "Hiro"};
const char* kSeverity[] = {"Information", "Information", "Information", "Warning", "Error"};

using LineWriter = std::function<void(std::string&, std::mt19937_64&, Clock&, long long n)>;

void eventLine(std::string& out, std::mt19937_64& rng, Clock& clock, long long n) {
    char line[512];
    const auto r = rng();
    const char* ts = clock.next(rng, 1);
    int len;
    switch (r % 6) {
    case 0:
        // Schedule runs: starts, completions, time limits and scripting errors.
        if ((r >> 40) % 3 == 0)
            len =
                std::snprintf(line, sizeof line,
                              "%s\tInformation\t689\tfms.example\tSchedule \"Nightly Backup %d\" has started "
                              "FileMaker script \"Backup %d\".\n",
                              ts, static_cast<int>(r % 7), static_cast<int>(r % 7));
        else if ((r >> 40) % 7 == 1)
            len = std::snprintf(
                line, sizeof line,
                "%s\tWarning\t690\tfms.example\tSchedule \"Nightly Backup %d\" has exceeded its "
                "time limit.\n",
                ts, static_cast<int>(r % 7));
        else if ((r >> 40) % 7 == 2)
            len =
                std::snprintf(line, sizeof line,
                              "%s\tInformation\t644\tfms.example\tSchedule \"Nightly Backup %d\" completed; "
                              "last scripting error (%d).\n",
                              ts, static_cast<int>(r % 7), static_cast<int>(100 + (r >> 8) % 20));
        else
            len =
                std::snprintf(line, sizeof line,
                              "%s\tInformation\t150\tfms.example\tSchedule \"Nightly Backup %d\" completed; "
                              "%d files backed up.\n",
                              ts, static_cast<int>(r % 7), static_cast<int>((r >> 8) % 90));
        break;
    case 1:
        len = std::snprintf(line, sizeof line,
                            "%s\tWarning\t22\tfms.example\tClient \"%s (PC-%d) [10.0.%d.%d]\" no longer "
                            "responding; connection closed. (10)\n",
                            ts, kNames[r % 8], static_cast<int>(r % 40), static_cast<int>((r >> 8) % 255),
                            static_cast<int>((r >> 16) % 255));
        break;
    case 2:
        if ((r >> 40) % 2 == 0)
            len = std::snprintf(
                line, sizeof line,
                "%s\tError\t30\tfms.example\tDatabase \"Invoices\" could not be opened: error %d.\n", ts,
                static_cast<int>(800 + r % 20));
        else // a client timeout
            len = std::snprintf(line, sizeof line,
                                "%s\tWarning\t30\tfms.example\tClient \"%s (PC-%d) [10.0.%d.%d]\" no longer "
                                "responding; connection closed. (51)\n",
                                ts, kNames[r % 8], static_cast<int>(r % 40), static_cast<int>((r >> 8) % 255),
                                static_cast<int>((r >> 16) % 255));
        break;
    default:
        len = std::snprintf(line, sizeof line,
                            "%s\t%s\t%d\tfms.example\tDatabase \"Sales\" opened by host \"fms.example\" (%d "
                            "files, %d ms).\n",
                            ts, kSeverity[(r >> 24) % 5], static_cast<int>(20 + (r >> 32) % 700),
                            static_cast<int>(r % 9), static_cast<int>(r % 900));
    }
    out.append(line, static_cast<std::size_t>(len));
    if (n % 50 == 7)
        out += "    at com.example.Worker.run(Worker.java:42)\n    caused by: timeout after 30 s\n";
    if (n % 1000 == 13) out += "2024-03-05 garbage without columns\n";
}

void accessLine(std::string& out, std::mt19937_64& rng, Clock& clock, long long n) {
    char line[512];
    const auto r = rng();
    static const char* kVerbs[] = {"opening", "closing"};
    static const char* kApps[] = {"FileMaker Pro 21.0.1", "FileMaker Go 21.0.1", "FileMaker WebDirect",
                                  "ODBC 22.0.2", "FileMaker Data API Engine 22.0.2"};
    // Connections and script runs on the server (the timeline's sessions),
    // between the database openings and closings of the clients.
    const int kind = static_cast<int>((r >> 44) % 16);
    if (kind < 3) {
        const int len = std::snprintf(
            line, sizeof line,
            kind == 0 ? "%s\tInformation\t638\tfms.example\tClient \"%s (PC-%d) [10.0.%d.%d]\" opening a "
                        "connection from \"PC-%d (10.0.%d.%d)\" using \"%s [fmapp]\".\n"
                      : "%s\tInformation\t22\tfms.example\tClient \"%s (PC-%d) [10.0.%d.%d]\" closing a "
                        "connection.\n",
            clock.next(rng, 1), kNames[r % 8], static_cast<int>(r % 40), static_cast<int>((r >> 8) % 255),
            static_cast<int>((r >> 16) % 255), static_cast<int>(r % 40), static_cast<int>((r >> 8) % 255),
            static_cast<int>((r >> 16) % 255), kApps[(r >> 24) % 5]);
        out.append(line, static_cast<std::size_t>(len));
        return;
    }
    if (kind == 3) {
        static const int kScriptIds[] = {638, 94, 98, 22};
        const int len = std::snprintf(line, sizeof line,
                                      "%s\tInformation\t%d\tfms.example\tClient \"Invoice Batch - %s %d "
                                      "(FileMaker Script)\" opening database \"Sales\" as \"%s\".\n",
                                      clock.next(rng, 1), kScriptIds[(r >> 24) % 4], kNames[r % 8],
                                      static_cast<int>(100 + (r >> 8) % 50), kNames[r % 8]);
        out.append(line, static_cast<std::size_t>(len));
        return;
    }
    const int len =
        std::snprintf(line, sizeof line,
                      "%s\tInformation\t%d\tfms.example\tClient \"%s (PC-%d) [10.0.%d.%d]\" %s database "
                      "\"Sales\" as \"%s\".\n",
                      clock.next(rng, 1), static_cast<int>(94 + r % 5), kNames[r % 8],
                      static_cast<int>(r % 40), static_cast<int>((r >> 8) % 255),
                      static_cast<int>((r >> 16) % 255), kVerbs[(r >> 24) % 2], kNames[(r >> 28) % 8]);
    out.append(line, static_cast<std::size_t>(len));
    if (n % 1000 == 13) out += "2024-03-05 14:07:09.123 -0800\tInformation\n";
}

void statsLine(std::string& out, std::mt19937_64& rng, Clock& clock, long long n) {
    char line[512];
    const auto r = rng();
    // Ten spikes of five slow lines (more than three times the usual elapsed
    // time) in the first 14 days, which the other generated logs cover too:
    // the troubleshooter finds spikes, and clients and calls in each.
    const bool slow = n < 80000 && n % 8000 >= 1000 && n % 8000 < 1005;
    const int elapsed = slow ? static_cast<int>(400000 + r % 100000) : static_cast<int>(r % 90000);
    const int len = std::snprintf(
        line, sizeof line,
        "%s\t%.3f\t%.3f\t%.3f\t%.3f\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%.2f\t%d\t%d\t%d\t%d\t%d\n",
        clock.next(rng, 15), static_cast<double>(r % 10000) / 7.0,
        static_cast<double>((r >> 8) % 10000) / 3.0, static_cast<double>((r >> 16) % 1000) / 9.0,
        static_cast<double>((r >> 24) % 1000) / 11.0, static_cast<int>(90 + r % 10), static_cast<int>(r % 5),
        static_cast<int>(r % 60), static_cast<int>(r % 12), static_cast<int>(r % 3), static_cast<int>(r % 8),
        static_cast<int>(r % 2), static_cast<double>((r >> 32) % 5000) / 13.0, static_cast<int>(r % 9),
        elapsed, static_cast<int>(r % 40000), static_cast<int>(r % 20000), static_cast<int>(r % 4));
    out.append(line, static_cast<std::size_t>(len));
    if (n % 1000 == 13) out += "2024-03-05 14:07:09.123 -0800\t1\t2\n";
}

void topCallLine(std::string& out, std::mt19937_64& rng, Clock& clock, long long n) {
    char line[512];
    const auto r = rng();
    static const char* kOps[] = {"Query", "Commit Records", "Find", "Sort", "Perform Script"};
    const int len = std::snprintf(
        line, sizeof line,
        "%s\t%.6f\t%.6f\t%d\t%s\tSales::table(%d)::field definitions(%d)\t%d\t%d\t%d\t%d\t%d\t%s (PC-%d) "
        "[10.0.%d.%d]\n",
        clock.next(rng, 1), static_cast<double>(r % 100000) / 1000.0,
        static_cast<double>(r % 100000) / 1000.0 + 0.5, static_cast<int>(r % 9000000), kOps[r % 5],
        static_cast<int>(129 + r % 80), static_cast<int>(r % 40), static_cast<int>((r >> 8) % 90000),
        static_cast<int>((r >> 16) % 90000), static_cast<int>(r % 8000000), static_cast<int>(r % 400000),
        static_cast<int>(r % 300000), kNames[(r >> 24) % 8], static_cast<int>(r % 40),
        static_cast<int>((r >> 8) % 255), static_cast<int>((r >> 16) % 255));
    out.append(line, static_cast<std::size_t>(len));
    if (n % 1000 == 13) out += "not a timestamp\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\n";
}

void clientStatsLine(std::string& out, std::mt19937_64& rng, Clock& clock, long long n) {
    char line[512];
    const auto r = rng();
    const int len = std::snprintf(
        line, sizeof line, "%s\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%s (PC-%d) [10.0.%d.%d]\n", clock.next(rng, 1),
        static_cast<int>(r % 900000), static_cast<int>((r >> 8) % 900000), static_cast<int>(r % 4000),
        static_cast<int>(r % 3), static_cast<int>(r % 9000000), static_cast<int>(r % 500000),
        static_cast<int>(r % 300000), kNames[(r >> 24) % 8], static_cast<int>(r % 40),
        static_cast<int>((r >> 8) % 255), static_cast<int>((r >> 16) % 255));
    out.append(line, static_cast<std::size_t>(len));
    if (n % 1000 == 13) out += "2024-03-05 14:07:09.123 -0800\t1\t2\n";
}

struct Generator {
    const char* type;
    const char* filename;
    const char* header;
    LineWriter line;
};

const Generator kGenerators[] = {
    {"event", "Event.log", nullptr, eventLine},
    {"access", "Access.log", nullptr, accessLine},
    {"stats", "Stats.log",
     "Timestamp\tNetwork KB/sec In\tNetwork KB/sec Out\tDisk KB/sec Read\tDisk KB/sec Written\tCache Hit %\t"
     "Cache Unsaved %\tPro Clients\tOpen Databases\tODBC/JDBC Clients\tWebDirect Clients\tCustom Web "
     "Clients\t"
     "Remote Calls/sec\tRemote Calls In Progress\tElapsed Time/call\tWait Time/call\tI/O Time/call\tGo "
     "Clients\n",
     statsLine},
    {"topcallstats", "TopCallStats.log",
     "Timestamp\tStart Time\tEnd Time\tTotal Elapsed\tOperation\tTarget\tNetwork Bytes In\tNetwork Bytes "
     "Out\t"
     "Elapsed Time\tWait Time\tI/O Time\tClient name\n",
     topCallLine},
    {"clientstats", "ClientStats.log",
     "Timestamp\tNetwork Bytes In\tNetwork Bytes Out\tRemote Calls\tRemote Calls In Progress\tElapsed Time\t"
     "Wait Time\tI/O Time\tClient name\n",
     clientStatsLine},
};

bool writeLog(const QString& path, const Generator& g, long long targetBytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    std::mt19937_64 rng(42);
    Clock clock;
    std::string buffer;
    buffer.reserve(1 << 20);
    if (g.header) buffer += g.header;
    long long written = 0, n = 0;
    while (written < targetBytes) {
        while (buffer.size() < (1u << 20) - 1024)
            g.line(buffer, rng, clock, n++);
        // The last buffer ends at a line end short of the target: a log of
        // 200 MB or more is refused.
        const bool last = written + static_cast<long long>(buffer.size()) >= targetBytes;
        if (last) {
            const long long room = targetBytes - 1 - written; // bytes that may still be written
            const std::size_t end =
                room > 0 ? buffer.rfind('\n', static_cast<std::size_t>(room - 1)) : std::string::npos;
            buffer.resize(end == std::string::npos ? 0 : end + 1);
        }
        if (file.write(buffer.data(), static_cast<qint64>(buffer.size())) !=
            static_cast<qint64>(buffer.size()))
            return false;
        written += static_cast<long long>(buffer.size());
        buffer.clear();
        if (last) break;
    }
    return true;
}

LogParserTable gParsers = builtinLogParsers();

// The goal: every log under twice its file, at the peak of the parse and
// while loaded. The highest of both multiples over the logs measured.
constexpr double kMemoryGoal = 2.0;
double gHighestMultiple = 0;

int measure(const QString& path) {
    const double fileMb = static_cast<double>(QFileInfo(path).size()) / (1024.0 * 1024.0);
    resetPeak();
    const long baseKb = bench::processStatusKb("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    ParseOutcome outcome = parseLogFile(path, gParsers);
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    const long peakKb = bench::processStatusKb("VmHWM:");
    const long heldKb = bench::processStatusKb("VmRSS:"); // the parse result is still alive
    if (const auto* error = std::get_if<ParseError>(&outcome)) {
        std::printf("%s: parse failed: %s\n", qPrintable(QFileInfo(path).fileName()),
                    qPrintable(error->message()));
        return 1;
    }
    const auto& result = std::get<ParseResult>(outcome);
    const double peakMb = static_cast<double>(peakKb - baseKb) / 1024.0;
    const double heldMb = static_cast<double>(heldKb - baseKb) / 1024.0;
    std::printf("%-13s %7.1f MB  %9lld entries  %6zu diagnostics  %6.3f s  %6.0f MB/s  %5.2fM entries/s  "
                "peak %6.1f MB (%.2fx file)  held %6.1f MB (%.2fx file)\n",
                std::string(rawValue(result.type)).c_str(), fileMb, static_cast<long long>(result.entryCount),
                result.diagnosticEntries.size(), seconds, fileMb / seconds,
                static_cast<double>(result.entryCount) / seconds / 1e6, peakMb, peakMb / fileMb, heldMb,
                heldMb / fileMb);
    std::fflush(stdout);
    gHighestMultiple = std::max({gHighestMultiple, peakMb / fileMb, heldMb / fileMb});
    return 0;
}

std::optional<ParseResult> parseForMerge(const QString& path) {
    ParseOutcome outcome = parseLogFile(path, gParsers);
    if (auto* result = std::get_if<ParseResult>(&outcome)) return std::move(*result);
    std::printf("%s: parse failed: %s\n", qPrintable(QFileInfo(path).fileName()),
                qPrintable(std::get<ParseError>(outcome).message()));
    return std::nullopt;
}

int measureMerge(const QString& path) {
    DataStore store(gParsers);
    const long baseKb = bench::processStatusKb("VmRSS:");
    auto first = parseForMerge(path);
    if (!first) return 1;
    QElapsedTimer timer;
    timer.start();
    store.ingest(*first);
    const double firstMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    first.reset();
    const long loadedKb = bench::processStatusKb("VmRSS:");

    resetPeak();
    auto second = parseForMerge(path);
    if (!second) return 1;
    timer.restart();
    store.ingest(*second);
    const double secondMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    second.reset();
    const long peakKb = bench::processStatusKb("VmHWM:");
    const long heldKb = bench::processStatusKb("VmRSS:");
    const LogType type = store.loadedLogTypes().front();
    std::printf("%-13s merge of file 1: %7.3f ms, of file 2: %7.3f ms (GUI thread)  %9zu entries in %zu "
                "chunks  held %6.1f MB after file 1, %6.1f MB after file 2, peak %6.1f MB\n",
                std::string(rawValue(type)).c_str(), firstMs, secondMs, store.entries(type)->size(),
                store.entries(type)->chunkCount(), static_cast<double>(loadedKb - baseKb) / 1024.0,
                static_cast<double>(heldKb - baseKb) / 1024.0, static_cast<double>(peakKb - baseKb) / 1024.0);
    std::fflush(stdout);
    return 0;
}

// Parse, drop, parse again: the memory after each drop should stay where the
// first drop left it, both the heap in use (every allocator arena) and the
// resident figure. The bench sets the allocator up as the application does
// (large buffers always mapped apart): otherwise glibc raises its mapping
// threshold after each large free, and what the pool threads' arenas keep
// cached moves the resident figure by several MB from one round to the next.
constexpr double kRoundDriftGoalMb = 5.0;
double gHighestDriftMb = -1;

double heapInUseMb() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

int measureRounds(const QString& path, int rounds) {
    malloc_trim(0);
    const long startKb = bench::processStatusKb("VmRSS:");
    const double startHeap = heapInUseMb();
    std::vector<double> rss;
    std::vector<double> heap;
    LogType type = LogType::event;
    for (int round = 1; round <= rounds; ++round) {
        {
            ParseOutcome outcome = parseLogFile(path, gParsers);
            if (const auto* error = std::get_if<ParseError>(&outcome)) {
                std::printf("%s: parse failed: %s\n", qPrintable(QFileInfo(path).fileName()),
                            qPrintable(error->message()));
                return 1;
            }
            type = std::get<ParseResult>(outcome).type;
        }
        malloc_trim(0);
        rss.push_back(static_cast<double>(bench::processStatusKb("VmRSS:") - startKb) / 1024.0);
        heap.push_back(heapInUseMb() - startHeap);
    }
    const auto print = [](const char* what, const std::vector<double>& mb) {
        std::printf("  %s", what);
        for (double v : mb)
            std::printf(" %.1f", v);
        const auto [lo, hi] = std::minmax_element(mb.begin(), mb.end());
        std::printf(" MB (spread %.1f)", *hi - *lo);
        return *hi - *lo;
    };
    std::printf("%-13s held after each drop, over the start:", std::string(rawValue(type)).c_str());
    const double heapSpread = print("heap in use", heap);
    const double rssSpread = print(" RSS", rss);
    std::printf("\n");
    std::fflush(stdout);
    gHighestDriftMb = std::max({gHighestDriftMb, heapSpread, rssSpread});
    return 0;
}

} // namespace

constexpr const char* kUsage =
    "usage: parse_bench [--size-mb N] [--types event,access,stats,topcallstats,clientstats]\n"
    "                   [--keep DIR] [--one-thread] [--merge] [--rounds N] [FILE...]\n"
    "Parses large logs and prints, per log, throughput, the peak memory of the parse and the\n"
    "memory held after it (the loaded entries).\n"
    "Without FILE it writes a synthetic log of each type (N MB, default 200) to a temporary\n"
    "directory (--keep DIR writes them there and leaves them).\n"
    "  --one-thread  read and parse each file on one thread, for comparison\n"
    "  --merge       parse each log twice and merge both into a data store, as \"Add More Files\"\n"
    "                does: the GUI-thread time of each merge and the memory of the second\n"
    "  --rounds N    parse each log N times, dropping it each time, and print the memory held\n"
    "                after each drop\n";

int main(int argc, char** argv) {
    if (tools::printUsageIfAsked(argc, argv, kUsage)) return 0;
    QCoreApplication app(argc, argv);
    returnLargeBuffersToSystem(); // as the application does at start-up
    long long sizeMb = 200;
    QStringList types;
    QStringList files;
    QString keepDir;
    bool merge = false;
    int rounds = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--size-mb") == 0 && i + 1 < argc)
            sizeMb = std::atoll(argv[++i]);
        else if (std::strcmp(argv[i], "--types") == 0 && i + 1 < argc)
            types = QString::fromLocal8Bit(argv[++i]).split(QLatin1Char(','));
        else if (std::strcmp(argv[i], "--one-thread") == 0) {
            gParsers.recordStartsAtTimestamp = {};
            gParsers.readSliceBytes = std::int64_t{1} << 40;
        } else if (std::strcmp(argv[i], "--merge") == 0)
            merge = true;
        else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--keep") == 0 && i + 1 < argc)
            keepDir = QString::fromLocal8Bit(argv[++i]);
        else
            files.append(QString::fromLocal8Bit(argv[i]));
    }
    int failures = 0;
    const auto measureOne = [&](const QString& path) {
        return rounds > 0 ? measureRounds(path, rounds) : merge ? measureMerge(path) : measure(path);
    };
    const auto reportGoal = [&] {
        if (rounds > 0 && failures == 0 && gHighestDriftMb >= 0)
            std::printf("goal %s: every drop leaves the heap in use and the resident memory within %.0f MB "
                        "of the others "
                        "(widest %.1f MB)\n",
                        gHighestDriftMb <= kRoundDriftGoalMb ? "met" : "NOT met", kRoundDriftGoalMb,
                        gHighestDriftMb);
        if (merge || rounds > 0 || failures > 0 || gHighestMultiple == 0) return;
        std::printf("goal %s: every log under %.0fx its file at the peak and while loaded (highest %.2fx)\n",
                    gHighestMultiple < kMemoryGoal ? "met" : "NOT met", kMemoryGoal, gHighestMultiple);
    };
    for (const QString& file : files)
        failures += measureOne(file);
    if (!files.isEmpty()) {
        reportGoal();
        return failures;
    }

    QTemporaryDir dir;
    for (const auto& g : kGenerators) {
        if (!types.isEmpty() && !types.contains(QLatin1String(g.type))) continue;
        const QString path = keepDir.isEmpty() ? dir.filePath(QLatin1String(g.filename))
                                               : keepDir + u'/' + QLatin1String(g.filename);
        if (!writeLog(path, g, sizeMb * 1024 * 1024)) {
            std::fprintf(stderr, "could not write %s\n", g.filename);
            return 1;
        }
        failures += measureOne(path);
        if (keepDir.isEmpty()) QFile::remove(path);
    }
    reportGoal();
    return failures;
}
