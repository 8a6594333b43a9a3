// Measures the data table over a large Access log: sorting by a text and by a
// numeric column, a substring search, a page change and the memory the table
// keeps per row beyond the entries; then the first sort of a fresh table by
// each text column, --runs times (the goal: each within 300 ms).
//
//   table_bench [--rows N] [--runs N] [--threads N]     (default 1,000,000 rows, 3 runs, all cores)
//   table_bench --event EVENT_LOG [--runs N] [--threads N]
//
// Sort and search times are those of the worker (computeShownRows, which uses
// the thread pool); the page change is the GUI-thread work of moving to
// another page and reading every cell of it once.
//
// With --event it drives the Event screen's table as the application does: a
// parsed Event log (parse_bench --keep DIR writes a 200 MB one), the screen's
// own columns and options, the default sort when the table comes on screen,
// then searches typed into the controller, each timed from the end of the
// typing delay to the shown rows, the first and the later ones.

#include "HelpOption.h"
#include "components/table/DataTableController.h"
#include "components/table/sorting/TableWork.h"
#include "model/EntryView.h"
#include "model/store/LogFile.h"
#include "model/work/ParallelWork.h"
#include "parsers/LogParsers.h"
#include "views/event/EventLogPrint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QThreadPool>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <malloc.h>
#include <random>
#include <string>
#include <sys/resource.h>

using namespace quorvane;

namespace {

const char* kNames[] = {"Anna", "Bernd", "Chloe", "Dmitri", "Eva", "Farid", "Greta", "Hiro"};

std::string accessLogText(long long rows) {
    std::string text;
    text.reserve(static_cast<std::size_t>(rows) * 130);
    std::mt19937_64 rng(42);
    char line[512];
    long long second = 1709676429;
    for (long long n = 0; n < rows; ++n) {
        const auto r = rng();
        second += static_cast<long long>(r % 3);
        const int sod = static_cast<int>(second % 86400);
        const int len = std::snprintf(
            line, sizeof line,
            "2024-03-%02d %02d:%02d:%02d.%03d -0800\tInformation\t%d\tfms.example\tClient \"%s (PC-%d) "
            "[10.0.%d.%d]\" %s database \"Sales%d\" as \"%s\".\n",
            5 + static_cast<int>((second / 86400) % 20), sod / 3600, (sod / 60) % 60, sod % 60,
            static_cast<int>(r % 1000), static_cast<int>(94 + r % 5), kNames[r % 8], static_cast<int>(r % 40),
            static_cast<int>((r >> 8) % 255), static_cast<int>((r >> 16) % 255),
            (r >> 24) % 2 ? "opening" : "closing", static_cast<int>((r >> 30) % 12), kNames[(r >> 28) % 8]);
        text.append(line, static_cast<std::size_t>(len));
    }
    return text;
}

std::vector<DataTableColumn<AccessLogEntry>> accessColumns() {
    using E = AccessLogEntry;
    return {
        {.label = QStringLiteral("Timestamp"),
         .accessor = [](const E& e) { return e.timestampRaw.toQString(); },
         .sortValue = [](const E& e) { return static_cast<double>(e.timestamp); },
         .width = 170},
        {.label = QStringLiteral("Event ID"),
         .accessor = [](const E& e) { return QString::number(e.eventId); },
         .numericSort = true,
         .sortValue = [](const E& e) { return static_cast<double>(e.eventId); },
         .width = 60},
        {.label = QStringLiteral("Client"), .accessor = [](const E& e) { return e.clientName.toQString(); }},
        {.label = QStringLiteral("Database"), .accessor = [](const E& e) { return e.database.toQString(); }},
        {.label = QStringLiteral("Account"),
         .accessor = [](const E& e) { return e.accountName.toQString(); }},
        {.label = QStringLiteral("Description"),
         .accessor = [](const E& e) { return e.description.toQString(); }},
        // The same texts each with an accented letter, which the collation
        // cannot key character by character.
        {.label = QStringLiteral("Description (accented)"),
         .accessor = [](const E& e) { return e.description.toQString() + QChar(0x00E9); }},
    };
}

std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

template <typename Fn> double timeMs(Fn&& fn) {
    QElapsedTimer timer;
    timer.start();
    fn();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Milliseconds from now until the controller publishes shown rows.
double msUntilShown(DataTableController& controller, const std::function<void()>& action) {
    bool shown = false;
    const QMetaObject::Connection connection =
        QObject::connect(&controller, &DataTableController::shownRowsChanged, [&] { shown = true; });
    QElapsedTimer timer;
    timer.start();
    action();
    while (!shown)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QObject::disconnect(connection);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// CPU time of the whole process (every thread), user and system.
double cpuTimeMs() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

int eventSearch(const char* path, int runs) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // dates as "Mar 7, 2024"
    ParseOutcome outcome = parseLogFile(QString::fromLocal8Bit(path), builtinLogParsers());
    const auto* parsed = std::get_if<ParseResult>(&outcome);
    if (!parsed) {
        std::fprintf(stderr, "%s: %s\n", path, qPrintable(std::get<ParseError>(outcome).message()));
        return 1;
    }
    const EntryView<EventLogEntry> entries(FilteredEntries(parsed->entries, nullptr));
    std::printf("event entries: %zu\n", entries.size());
    const auto columns =
        std::make_shared<const std::vector<DataTableColumn<EventLogEntry>>>(eventLogTableColumns());

    // The searches a user types one after the other; the first one of a
    // fresh table is reported apart.
    const QString queries[] = {QStringLiteral("nightly"),      QStringLiteral("pc-17"),
                               QStringLiteral("error"),        QStringLiteral("mar 7"),
                               QStringLiteral("no such text"), QString()};
    std::vector<double> sortMs, firstMs;
    std::vector<std::vector<double>> laterMs(std::size(queries));
    std::vector<std::size_t> shown(std::size(queries));
    for (int run = 0; run < runs; ++run) {
        // The Event screen's table: 50 rows a page, sorted by time when it comes on screen.
        DataTableController controller(
            DataTableOptions{50, QStringLiteral("event-log"), 0, true, true, QStringLiteral("Event Log")});
        controller.setSource(makeTableSource<EventLogEntry>(entries, columns));
        sortMs.push_back(msUntilShown(controller, [&] { controller.tableShown(); }));
        for (std::size_t q = 0; q < std::size(queries); ++q) {
            const double ms = msUntilShown(controller, [&] { controller.setSearchText(queries[q]); }) -
                              DataTableController::kSearchDelayMs;
            (q == 0 ? firstMs : laterMs[q]).push_back(ms);
            shown[q] = controller.shownCount();
        }
    }
    // The worker alone (computeShownRows, as the controller runs it), for comparison.
    std::vector<double> workerMs;
    const auto source = makeTableSource<EventLogEntry>(entries, columns);
    for (int run = 0; run < runs; ++run)
        workerMs.push_back(timeMs([&] {
            (void)computeShownRows(*source, QStringLiteral("no such text"), {0, true});
        }));

    const auto report = [](const char* what, std::vector<double> v, std::size_t rows) {
        std::sort(v.begin(), v.end());
        std::printf("%-44s median %7.0f ms  (min %6.0f, max %6.0f, %zu runs)  %zu rows\n", what, median(v),
                    v.front(), v.back(), v.size(), rows);
    };
    report("default sort when the table comes on screen", sortMs, entries.size());
    report("worker alone: search \"no such text\", sorted", workerMs, 0);
    report("first search \"nightly\" (after the delay)", firstMs, shown[0]);
    for (std::size_t q = 1; q < std::size(queries); ++q) {
        const QByteArray label = "later search \"" + queries[q].toUtf8() + "\"";
        report(label.constData(), laterMs[q], shown[q]);
    }
    return 0;
}

} // namespace

constexpr const char* kUsage =
    "usage: table_bench [--rows N] [--runs N] [--threads N]\n"
    "       table_bench --event EVENT_LOG [--runs N] [--threads N]\n"
    "Measures the data table over a generated Access log of N rows (default 1,000,000): sorts,\n"
    "a search, a page change, the memory kept per row and the first sort of a fresh table by each\n"
    "text column, N runs each (default 3); --threads limits the thread pool.\n"
    "With --event, drives the Event screen's table controller over the parsed log: the default\n"
    "sort, then the first and later searches, each run N times (default 3).\n";

int main(int argc, char** argv) {
    if (tools::printUsageIfAsked(argc, argv, kUsage)) return 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    long long rows = 1'000'000;
    const char* eventLog = nullptr;
    int repeats = 3;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--rows") == 0)
            rows = std::atoll(argv[i + 1]);
        else if (std::strcmp(argv[i], "--threads") == 0)
            workPool().setMaxThreadCount(std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--event") == 0)
            eventLog = argv[i + 1];
        else if (std::strcmp(argv[i], "--runs") == 0)
            repeats = std::max(1, std::atoi(argv[i + 1]));

    std::printf("threads: %d\n", workPool().maxThreadCount());
    if (eventLog) return eventSearch(eventLog, repeats);
    ParseResult parsed;
    const double parseMs = timeMs([&] {
        parsed = parseLogTextAs(LogType::access, false, QStringLiteral("Access.log"), accessLogText(rows),
                                builtinLogParsers());
    });
    EntryView<AccessLogEntry> entries(FilteredEntries(parsed.entries, nullptr));
    std::printf("entries: %zu (generated and parsed in %.0f ms)\n", entries.size(), parseMs);

    const auto columns =
        std::make_shared<const std::vector<DataTableColumn<AccessLogEntry>>>(accessColumns());
    const auto source = makeTableSource<AccessLogEntry>(entries, columns);

    struct Run {
        const char* what;
        QString search;
        SortSetting sort;
    } runs[] = {
        {"sort by text column (Client), ascending", {}, {2, true}},
        {"sort by text column (Client), descending", {}, {2, false}},
        {"sort by text column (Description), ascending", {}, {5, true}},
        {"sort by text column (Description), descending", {}, {5, false}},
        {"sort by numeric column (Timestamp sort value), descending", {}, {0, false}},
        {"sort by numeric column (Event ID), ascending", {}, {1, true}},
        {"substring search \"chloe\"", QStringLiteral("chloe"), {}},
        {"substring search \"sales11\" then sort by Client", QStringLiteral("sales11"), {2, true}},
        {"substring search with no match", QStringLiteral("no such text"), {}},
    };
    for (const Run& run : runs) {
        std::size_t shown = 0;
        const double ms = timeMs([&] {
            const auto result = computeShownRows(*source, run.search, run.sort);
            shown = result && result->order ? result->order->size() : entries.size();
        });
        std::printf("%-60s %8.0f ms  (%zu rows)\n", run.what, ms, shown);
    }

    // The first sort of a fresh table by each text column (no ranks kept yet),
    // several times: the goal is every one within 300 ms.
    constexpr double kFirstSortGoalMs = 300;
    const int textColumns[] = {2, 3, 4, 5, 6};
    double slowest = 0;
    for (const int column : textColumns) {
        std::vector<double> ms, cpuMs;
        for (int run = 0; run < repeats; ++run) {
            const auto fresh = makeTableSource<AccessLogEntry>(entries, columns);
            const double cpuBefore = cpuTimeMs();
            ms.push_back(timeMs([&] { (void)computeShownRows(*fresh, {}, {column, true}); }));
            cpuMs.push_back(cpuTimeMs() - cpuBefore);
        }
        const QByteArray label =
            "first sort by " + (*columns)[static_cast<std::size_t>(column)].label.toUtf8();
        std::sort(ms.begin(), ms.end());
        std::printf("%-44s median %6.0f ms  (min %5.0f, max %5.0f, %d runs; CPU %5.0f ms)\n",
                    label.constData(), median(ms), ms.front(), ms.back(), repeats, median(cpuMs));
        slowest = std::max(slowest, median(ms));
    }
    std::printf("goal %s: the first sort by any text column within %.0f ms (slowest median %.0f ms)\n",
                slowest <= kFirstSortGoalMs ? "met" : "NOT met", kFirstSortGoalMs, slowest);

    // Steady state of a table over the entries, sorted: what it keeps per row.
    const std::size_t before = heapInUse();
    auto* controller = new DataTableController(DataTableOptions{});
    controller->setSynchronousRowLimit(std::numeric_limits<std::size_t>::max());
    controller->setSource(source);
    controller->toggleSort(2);
    malloc_trim(0);
    const std::size_t after = heapInUse();
    std::printf("table memory per row (sorted, beyond the entries): %.2f bytes\n",
                static_cast<double>(after - before) / static_cast<double>(entries.size()));

    const int pages = controller->pageCount();
    double pageMs = 0;
    const int moves = 200;
    std::mt19937 rng(1);
    for (int i = 0; i < moves; ++i) {
        const int page = static_cast<int>(rng() % static_cast<unsigned>(pages));
        pageMs += timeMs([&] {
            controller->goToPage(page);
            const DataTableModel& model = controller->model();
            for (int r = 0; r < model.rowCount(); ++r)
                for (int c = 0; c < model.columnCount(); ++c)
                    (void)model.data(model.index(r, c));
        });
    }
    std::printf("page change (%d rows, every cell read once): %.3f ms on average over %d moves\n",
                controller->rowsPerPage(), pageMs / moves, moves);
    delete controller;
    return 0;
}
