// GUI time of printing a busy server-activity day: its pages (the day chart,
// the concurrency chart and the session table, 26 rows a page) built and
// written to a PDF file on the GUI thread, then through the print job the
// print dialog uses (pages built and the file written on the job's thread,
// behind its progress dialog), as the timeline prints. For the latter the
// figure is the longest turn of the event loop from the start of the job to
// the file in place (target under 100 ms), which bounds how long the window
// may take to answer input.
//
//   print_bench [--sessions N]

#include "HelpOption.h"
#include "components/print/PrintJob.h"
#include "components/print/PrintRenderer.h"
#include "views/timeline/GanttChartPrint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>

using namespace quorvane;

namespace {

constexpr const char* kUsage =
    "usage: print_bench [--sessions N]\n"
    "Prints one timeline day of N sessions (default 12,688: 488 table pages) to a PDF file,\n"
    "on the GUI thread, then through the print job, and prints the GUI thread's time for\n"
    "each (for the latter the longest event-loop turn; target under 100 ms).\n";

GanttPrintState busyDay(int count) {
    const QTimeZone zone = QTimeZone::utc();
    const EpochMs dayStart = QDateTime(QDate(2024, 3, 5), QTime(0, 0), zone).toMSecsSinceEpoch();
    std::mt19937 rng(11);
    auto sessions = std::make_shared<std::vector<GanttSession>>();
    sessions->reserve(count);
    SessionIndices day;
    for (int i = 0; i < count; ++i) {
        GanttSession s;
        s.sessionType = i % 3 == 0 ? GanttSessionType::schedule : GanttSessionType::pro;
        s.scriptName = QStringLiteral("Script %1").arg(i % 97);
        if (s.sessionType == GanttSessionType::schedule)
            s.scheduleName = QStringLiteral("Nightly %1").arg(i % 13);
        s.accountName = QStringLiteral("user%1").arg(i % 41);
        s.clientName = QStringLiteral("Client %1").arg(i % 211);
        s.startTime = dayStart + static_cast<EpochMs>(rng() % 86'000) * 1000;
        s.endTime = s.startTime + 1000 + static_cast<EpochMs>(rng() % 600'000);
        s.databases = {QStringLiteral("Invoices"), QStringLiteral("Sales")};
        s.status = i % 50 == 0 ? GanttSessionStatus::aborted : GanttSessionStatus::completed;
        if (s.status == GanttSessionStatus::aborted) s.abortReason = QStringLiteral("halted");
        sessions->push_back(std::move(s));
        day.push_back(static_cast<std::uint32_t>(i));
    }
    GanttPrintState state;
    state.sessions = sessions;
    state.day = std::move(day);
    state.dayStart = dayStart;
    state.dayEnd = dayStart + 86'400'000;
    state.zone = zone;
    return state;
}

} // namespace

int main(int argc, char** argv) {
    if (tools::printUsageIfAsked(argc, argv, kUsage)) return 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int count = 12'688;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--sessions") == 0) count = std::max(1, std::atoi(argv[i + 1]));
    const GanttPrintState state = busyDay(count);
    const QDateTime now = QDateTime::currentDateTime();

    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("day.pdf"));
    QElapsedTimer timer;
    timer.start();
    {
        const std::vector<PrintPage> pages = ganttPrintPages(state, now);
        const double built = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        const bool written = writePagesToPDF(pages, true, path).ok;
        std::printf("%-50s %6zu pages  GUI thread %8.1f ms (built in %.1f ms)  %s\n",
                    "on the GUI thread (before)", pages.size(),
                    static_cast<double>(timer.nsecsElapsed()) / 1e6, built,
                    written ? "written" : "NOT written");
    }

    QWidget window;
    window.resize(1200, 800);
    window.show();
    QCoreApplication::processEvents();
    // A timer due every millisecond: the gaps between its ticks are the
    // event loop's turns.
    double longest = 0;
    QElapsedTimer gap;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        longest = std::max(longest, static_cast<double>(gap.nsecsElapsed()) / 1e6);
        gap.restart();
    });
    std::optional<PrintOutcome> outcome;
    QFile::remove(path);
    timer.restart();
    gap.start();
    probe.start(1);
    PrintJobSpec jobSpec{
        QStringLiteral("Quorvane \u2014 Server Activity Timeline"), true,
        [state, now](const TablePagesProgress& progress) { return ganttPrintPages(state, now, progress); },
        QStringLiteral("Preparing")};
    PrintJob* job = PrintJob::writePdf(&window, std::move(jobSpec), path);
    QObject::connect(job, &PrintJob::finished, [&](PrintOutcome o) { outcome = o; });
    while (!outcome)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    probe.stop();
    std::printf("%-50s %6.1f MB  longest turn %6.1f ms  total %8.1f ms  %s\n",
                "print job, build and write (after)",
                static_cast<double>(QFileInfo(path).size()) / (1024.0 * 1024.0), longest,
                static_cast<double>(timer.nsecsElapsed()) / 1e6,
                *outcome != PrintOutcome::saved ? "NOT written"
                : longest < 100                 ? "ok"
                                                : "SLOW");
    return 0;
}
