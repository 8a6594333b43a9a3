// How long the window stops answering while it loads many files or exports a
// large table, in the real application window (1200 × 800): the longest time
// the GUI thread took to answer a ping posted from a thread of its own, as a
// window manager's ping is (inspect::StallProbe).
//
//   stall_bench --files N [DIR]      writes N one-line Event logs (into DIR,
//                                    or a temporary folder), opens their
//                                    folder in the chooser of "Choose
//                                    Files...", stages them on the import
//                                    screen through it (Ctrl+A, Open) and
//                                    clicks "Begin Parsing"
//   stall_bench --print correlation|timeline [--keep FILE.pdf] [--dialog S] LOG...
//                                    loads the logs with "All" dates, opens Log
//                                    Correlation (its incident list) or the
//                                    timeline (its busiest day) and prints the
//                                    screen to a PDF file through the print
//                                    job the print dialog uses, without the
//                                    dialog: pages built and written on the
//                                    job's thread; --keep copies the PDF;
//                                    --dialog asks for the print as Ctrl+P
//                                    does and answers the print dialog
//                                    ("Print to File") after S seconds
//   stall_bench --crash-loop N...   for each N writes an Event log whose
//                                    script engine crashes N times within
//                                    ten minutes (event 701: one incident of
//                                    N anomalies), opens that incident on Log
//                                    Correlation's step 2 and times it (the
//                                    first rows shown, the step settled),
//                                    then a row opened, the window resized,
//                                    the AI Analysis pane opened and closed,
//                                    "Back to Incidents", and the incident
//                                    opened again and "Clear All"
//   stall_bench --export LOG [--compare] [--shot FILE.png]
//                                    loads LOG (an Access log), shows all of
//                                    its entries on the Access screen and
//                                    exports the table as CSV, as "Export CSV"
//                                    does; --compare then checks the file
//                                    against the text the table makes at once;
//                                    --shot saves the screen half a second into
//                                    the export (under Xvfb with
//                                    QT_QPA_PLATFORM=xcb, to see the dialog)
//
//   stall_bench --timeline LOG...    loads the Event and Access logs with "All"
//                                    dates and walks the timeline: its first
//                                    visit, "Next Day", "Previous Day", the
//                                    window resized to 1000 px and back, each
//                                    session type's chip clicked twice (hidden
//                                    and shown again, or shown and hidden)
//   stall_bench --select LOG [--paste N [--target T] [--as-bytes] [--as-string]]
//                                    loads a log with "All" dates, opens its
//                                    screen (and its closed sections that
//                                    hold a table), clicks the first row of its
//                                    largest table, Shift-clicks the last row
//                                    of its last page and copies the selection
//                                    with Ctrl+C (until the clipboard has it);
//                                    --paste then has another program read the
//                                    clipboard N times, one after the other,
//                                    as a paste elsewhere or a clipboard
//                                    manager does (`xclip -o -selection
//                                    clipboard -t T`, T UTF8_STRING unless
//                                    given; under Xvfb with QT_QPA_PLATFORM=xcb);
//                                    a large copy is served by the
//                                    application's own selection server there;
//                                    --as-bytes then hands the same text to
//                                    Qt's clipboard as UTF-8 bytes and reads
//                                    it N times again, for comparison;
//                                    --as-string then hands the same text to
//                                    the clipboard as a string and reads it N
//                                    times again, for comparison
//   stall_bench --quit-load [--after MS] LOG...
//                                    starts loading the logs, chooses Quit in
//                                    the File menu MS ms later (default 1000)
//                                    and times until the event loop ended, the
//                                    application was gone and every worker had
//                                    ended (when the process could end)
//   stall_bench --quit-analysis SCREEN [--after MS] LOG...
//   stall_bench --quit-print SCREEN [--after MS] LOG...
//                                    loads the logs with "All" dates, opens
//                                    SCREEN (timeline, troubleshooter,
//                                    correlation or a log type's raw value)
//                                    and chooses Quit MS ms (default 1000)
//                                    into its analysis, or into its print to
//                                    a PDF file (asked for as Ctrl+P does once
//                                    the screen has settled), timed as above;
//                                    the moment of the quit is printed in ms
//                                    since the epoch, for a timer outside that
//                                    sees when the process is gone
//
// Each run prints the time, the longest GUI stall and the resident memory
// (before, during at its highest, after). The application is built as
// `main` builds it, with its settings in a private folder; the first line
// names the model servers it asked.

#include "HelpOption.h"
#include "ProcessStatus.h"
#include "ai/AIAssistantState.h"
#include "app/import/FileImportView.h"
#include "app/shell/Application.h"
#include "app/shell/MainWindow.h"
#include "components/filters/FilterChip.h"
#include "components/print/PrintJob.h"
#include "components/table/DataTableGrid.h"
#include "components/table/DataTableViewBase.h"
#include "components/table/rows/CSVExport.h"
#include "components/table/rows/TableText.h"
#include "model/settings/SettingsFile.h"
#include "model/store/DataStore.h"
#include "model/work/ParallelWork.h"
#include "screenwalk/BenchApplication.h"
#include "screenwalk/ScreenWalk.h"
#include "state/AppState.h"
#include "views/access/AccessLogController.h"
#include "views/access/AccessLogSections.h"
#include "views/access/AccessLogView.h"
#include "views/correlation/LogCorrelationAnomalyTable.h"
#include "views/correlation/LogCorrelationController.h"
#include "views/correlation/LogCorrelationView.h"
#include "views/event/EventLogSections.h"
#include "views/timeline/GanttChartController.h"
#include "views/timeline/GanttChartView.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QListView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimeZone>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <thread>

using namespace quorvane;

namespace {

constexpr const char* kUsage =
    "usage: stall_bench --files N [DIR]\n"
    "       stall_bench --crash-loop N...\n"
    "       stall_bench --export LOG [--compare] [--shot FILE.png]\n"
    "       stall_bench --print correlation|timeline [--keep FILE.pdf] [--dialog S] LOG...\n"
    "       stall_bench --access-clients N...\n"
    "       stall_bench --timeline LOG...\n"
    "       stall_bench --select LOG [--paste N [--target T] [--as-bytes] [--as-string]]\n"
    "       stall_bench --quit-load [--after MS] LOG...\n"
    "       stall_bench --quit-analysis|--quit-print SCREEN [--after MS] LOG...\n"
    "Loads N one-line Event logs (written into DIR, or a temporary folder) through the chooser\n"
    "(timing the opening of their folder, the selection and the staging), or exports the\n"
    "Access table of LOG with every entry shown as CSV, or opens the incident of an Event log\n"
    "whose script engine crashed N times within ten minutes on Log Correlation's step 2 (and\n"
    "opens a row, resizes the window, opens and closes the pane, goes back to the incidents,\n"
    "opens the incident again and clears all),\n"
    "or walks the timeline over LOG... (Event and Access logs: its first visit, the next and the\n"
    "previous day, the window resized narrower and back, each session type's chip clicked twice),\n"
    "or selects every row of the largest table of LOG's screen (a click on the first row,\n"
    "a Shift-click on the last row of the last page) and copies them (Ctrl+C), then has xclip\n"
    "read the clipboard N times as another program (target T, UTF8_STRING unless given; the\n"
    "xcb platform under Xvfb), with --as-bytes N times more with the same text handed to Qt's\n"
    "clipboard as UTF-8 bytes, and with --as-string N times more with the same text handed to\n"
    "the clipboard as a string, or quits the\n"
    "application (File > Quit) MS ms (default 1000) into the load of LOG... and times until it\n"
    "and every worker are gone, or into a screen's analysis or its print to a PDF file (SCREEN:\n"
    "timeline, troubleshooter, correlation or a log type's raw value),\n"
    "or opens the Access screen over a log of N distinct clients (its first visit, the User\n"
    "Activity types \"All\" and \"Go\", a date change), or prints Log Correlation or the\n"
    "timeline's busiest day of LOG... to a PDF file as the print dialog would, in the real\n"
    "window, and prints the longest time the GUI thread took to answer a ping from another\n"
    "thread and the resident memory. The application is built as it builds itself (model servers\n"
    "looked for on their default ports), with its settings in a private folder; a first line\n"
    "names the model servers asked and what answered.\n";

double rssMb() {
    return static_cast<double>(bench::processStatusKb("VmRSS:")) / 1024.0;
}

// The window benches' ping probe (inspect::StallProbe) from start() to
// stop(), and the highest resident memory in between, sampled every 10 ms.
class StallProbe {
public:
    StallProbe() {
        memory_.setInterval(kTickMs);
        QObject::connect(&memory_, &QTimer::timeout, [this] { peakRss_ = std::max(peakRss_, rssMb()); });
    }
    void start() {
        peakRss_ = rssMb();
        pings_.reset();
        memory_.start();
    }
    void stop() {
        memory_.stop();
        longest_ = static_cast<qint64>(pings_.longestMs());
        longestEnd_ = static_cast<qint64>(pings_.longestEndedMs());
    }
    // Both as of stop().
    qint64 longestMs() const { return longest_; }
    // When the longest stall ended, in ms since start().
    qint64 longestEndMs() const { return longestEnd_; }
    qint64 elapsedMs() const { return static_cast<qint64>(pings_.elapsedMs()); }
    double peakRssMb() const { return peakRss_; }

private:
    static constexpr int kTickMs = 10;
    inspect::StallProbe pings_;
    QTimer memory_;
    qint64 longest_ = 0;
    qint64 longestEnd_ = 0;
    double peakRss_ = 0;
};

// The application as `main` builds it (its settings private: main() sees to
// that) with one window, and a line naming the model servers it asked.
struct Window {
    std::unique_ptr<Application> application = Application::create();
    Application& app = *application;
    MainWindow* window = nullptr;

    Window() {
        window = app.newWindow();
        window->resize(1200, 800);
        window->show();
        inspect::settle();
        bench::reportModelServers(*window);
    }
    AppState& state() { return window->appState(); }

    // Loads as "Begin Parsing" does and waits for the overview.
    bool load(const QStringList& logs) {
        return load([&] { state().loadFiles(logs); });
    }
    // Loads as load() does, then shows every date ("All").
    bool loadAllDates(const QStringList& logs) {
        if (!load(logs)) {
            std::fputs("no entries were loaded\n", stderr);
            return false;
        }
        state().setDateStart(std::nullopt);
        state().setDateEnd(std::nullopt);
        return true;
    }
    // Starts a load with `start` and waits for the overview.
    bool load(const std::function<void()>& start) {
        start();
        const auto loading = [&] {
            return app.data().isParsing() ||
                   (app.data().totalEntryCount() > 0 &&
                    state().activeView() != ActiveView::of(ActiveView::Kind::overview));
        };
        while (loading())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        for (const QString& error : app.data().parseErrors())
            std::fprintf(stderr, "not loaded: %s\n", qPrintable(error));
        return app.data().totalEntryCount() > 0;
    }
};

// Stages the `count` files of `dir` as a user does through "Choose Files...":
// the chooser lists the folder, Ctrl+A selects every file, "Open" hands them
// to the import screen. Prints the time and the longest GUI stall from the
// selection until every file is on the staged list.
bool stageThroughDialog(QWidget& window, FileImportView& import, const QString& dir, int count) {
    auto* choose = window.findChild<QPushButton*>(QStringLiteral("chooseFilesButton"));
    if (!choose) {
        std::fputs("no \"Choose Files...\" button\n", stderr);
        return false;
    }
    choose->click();
    auto* dialog = window.findChild<QFileDialog*>(QStringLiteral("logFilePicker"));
    // The chooser shows its files as a detail list or as icons: the one shown takes the keys.
    QAbstractItemView* list = dialog ? dialog->findChild<QListView*>(QStringLiteral("listView")) : nullptr;
    if (auto* details = dialog ? dialog->findChild<QTreeView*>(QStringLiteral("treeView")) : nullptr;
        details && !details->isHidden())
        list = details;
    auto* buttons = dialog ? dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")) : nullptr;
    auto* files =
        dialog ? dialog->findChild<QFileSystemModel*>(QStringLiteral("qt_filesystem_model")) : nullptr;
    if (!list || !buttons || !files) {
        std::fputs("no file chooser with a file list\n", stderr);
        return false;
    }
    // The chooser reads the folder in the background; the list takes in its
    // files as they come and sorts them.
    StallProbe opening;
    opening.start();
    QElapsedTimer listing;
    listing.start();
    dialog->setDirectory(dir);
    while (files->rowCount(files->index(dir)) < count && listing.elapsed() < 120'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    const qint64 listedMs = listing.elapsed();
    // What follows the listing (sorting, the list laid out) counts too.
    for (QElapsedTimer quiet; !quiet.isValid() || quiet.elapsed() < 500;) {
        if (!quiet.isValid()) quiet.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    opening.stop();
    std::printf(
        "longest GUI stall while the chooser opened the folder: %lld ms (%d files listed after %.1f s)\n",
        static_cast<long long>(opening.longestMs()), files->rowCount(files->index(dir)),
        static_cast<double>(listedMs) / 1000.0);
    inspect::settle();
    // Ctrl+A: the chooser selects the files and writes their names into its
    // name field (the chooser's own work, timed apart).
    StallProbe selecting;
    selecting.start();
    list->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QCoreApplication::sendEvent(list, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier);
    QCoreApplication::sendEvent(list, &release);
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    selecting.stop();
    QPushButton* open = buttons->button(QDialogButtonBox::Open);
    if (!open) {
        std::fputs("the file chooser has no \"Open\" button\n", stderr);
        return false;
    }
    // "Open": the chooser hands the files over, the import screen stages them.
    StallProbe probe;
    probe.start();
    QElapsedTimer staging;
    staging.start();
    QTimer::singleShot(0, open, &QPushButton::click);
    while (import.stagedFiles().size() < static_cast<std::size_t>(count) && staging.elapsed() < 120'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    const qint64 stagedMs = staging.elapsed();
    // What follows the staging (the chooser closing, the list laid out) counts too.
    for (QElapsedTimer quiet; !quiet.isValid() || quiet.elapsed() < 300;) {
        if (!quiet.isValid()) quiet.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    probe.stop();
    std::printf("longest GUI stall during the selection in the chooser (Ctrl+A): %lld ms\n",
                static_cast<long long>(selecting.longestMs()));
    std::printf("staged %zu files in %.1f s\n", import.stagedFiles().size(),
                static_cast<double>(stagedMs) / 1000.0);
    std::printf("longest GUI stall during the staging: %lld ms\n", static_cast<long long>(probe.longestMs()));
    return import.stagedFiles().size() == static_cast<std::size_t>(count);
}

int runFiles(int count, const QString& into) {
    QTemporaryDir temporary;
    const QString dir = into.isEmpty() ? temporary.path() : into;
    QDir().mkpath(dir);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path =
            QDir(dir).filePath(QStringLiteral("Event-%1.log").arg(i, 5, 10, QLatin1Char('0')));
        if (!QFile::exists(path)) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly)) {
                std::fprintf(stderr, "could not write %s\n", qPrintable(path));
                return 1;
            }
            file.write(
                QStringLiteral("2024-03-05 10:%1:%2.123 +0000\tInformation\t30\tfms01\tServer event %3\n")
                    .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                    .arg(i % 60, 2, 10, QLatin1Char('0'))
                    .arg(i)
                    .toUtf8());
        }
        paths << path;
    }
    Window w;
    // Staged on the import screen as a drop would stage them, then "Begin Parsing".
    FileImportView* import = w.window->findChild<FileImportView*>();
    auto* begin = w.window->findChild<QPushButton*>(QStringLiteral("beginParsingButton"));
    if (!import || !begin) {
        std::fputs("no import screen\n", stderr);
        return 1;
    }
    if (!stageThroughDialog(*w.window, *import, dir, count)) return 1;
    const double before = rssMb();
    StallProbe probe;
    QElapsedTimer timer;
    timer.start();
    probe.start();
    qint64 parsedAt = -1;
    QObject::connect(&w.app.data(), &DataStore::parsingFinished, [&] { parsedAt = probe.elapsedMs(); });
    if (!w.load([&] {
            begin->click();
            // Thousands of files are told apart from the loaded ones before the store gets them.
            while (import->isHandingOver())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        })) {
        std::fputs("no entries were loaded\n", stderr);
        return 1;
    }
    probe.stop();
    std::printf("loaded %d files (%lld entries) in %.1f s, %.0f files/s\n", count,
                static_cast<long long>(w.app.data().totalEntryCount()),
                static_cast<double>(timer.elapsed()) / 1000.0,
                count / std::max(0.001, static_cast<double>(timer.elapsed()) / 1000.0));
    std::printf("longest GUI stall during the load: %lld ms (ended %lld ms after the start; the last file "
                "was merged after %lld ms)\n",
                static_cast<long long>(probe.longestMs()), static_cast<long long>(probe.longestEndMs()),
                static_cast<long long>(parsedAt));
    std::printf("RSS before %.1f MB, highest %.1f MB, after %.1f MB\n", before, probe.peakRssMb(), rssMb());
    return 0;
}

// The Access screen's table: the data table with the most shown rows.
DataTableViewBase* largestTable(QWidget* window) {
    DataTableViewBase* best = nullptr;
    for (DataTableViewBase* t : window->findChildren<DataTableViewBase*>())
        if (t->isVisible() && (!best || t->controller().shownCount() > best->controller().shownCount()))
            best = t;
    return best;
}

int runExport(const QString& log, bool compare, const QString& shot) {
    Window w;
    if (!w.load({log})) {
        std::fputs("no entries were loaded\n", stderr);
        return 1;
    }
    w.state().setDateStart(std::nullopt);
    w.state().setDateEnd(std::nullopt);
    w.state().setActiveView(ActiveView::log(LogType::access));
    DataTableViewBase* table = nullptr;
    QElapsedTimer wait;
    wait.start();
    // The table's rows come from the screen's background work.
    while (wait.elapsed() < 120'000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        table = largestTable(w.window);
        if (table && table->controller().shownCount() > 0 && !table->controller().isFiltering()) break;
    }
    if (!table || table->controller().shownCount() == 0) {
        std::fputs("no table with rows on the Access screen\n", stderr);
        return 1;
    }
    inspect::settle();
    const std::size_t rows = table->controller().shownCount();
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("access.csv"));
    setCsvPathChooser([&](QWidget*, const QString&) { return path; });
    const double loaded = rssMb();
    bool finished = false;
    bool written = false;
    QObject::connect(table, &DataTableViewBase::exportFinished, [&](bool ok) {
        finished = true;
        written = ok;
    });
    StallProbe probe;
    QElapsedTimer timer;
    probe.start();
    timer.start();
    if (!shot.isEmpty())
        QTimer::singleShot(500, [&] {
            const QRect whole = w.window->screen()->geometry();
            if (!w.window->screen()->grabWindow(0, 0, 0, whole.width(), whole.height()).save(shot))
                std::fprintf(stderr, "could not save %s\n", qPrintable(shot));
        });
    table->exportShownRows();
    while (!finished)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    probe.stop();
    setCsvPathChooser({});
    std::printf("exported %zu rows (%s) in %.1f s: %.1f MB\n", rows, written ? "written" : "NOT written",
                static_cast<double>(timer.elapsed()) / 1000.0,
                static_cast<double>(QFileInfo(path).size()) / (1024.0 * 1024.0));
    std::printf("longest GUI stall during the export: %lld ms (ended %lld ms after the start)\n",
                static_cast<long long>(probe.longestMs()), static_cast<long long>(probe.longestEndMs()));
    std::printf("RSS loaded %.1f MB, highest during the export %.1f MB (%+.1f MB)\n", loaded,
                probe.peakRssMb(), probe.peakRssMb() - loaded);
    if (compare && written) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return 1;
        const QByteArray bytes = file.readAll();
        const QByteArray whole =
            csvForRows(*table->controller().shownSource(), table->controller().shownRows(0, rows)).toUtf8();
        std::printf("file %s the text made at once (%lld bytes)\n",
                    bytes == whole ? "identical to" : "DIFFERS from", static_cast<long long>(whole.size()));
        if (bytes != whole) return 1;
    }
    return written ? 0 : 1;
}

// Waits, answering events, until `done` or two minutes have passed.
bool waitFor(const std::function<bool()>& done) {
    QElapsedTimer wait;
    wait.start();
    while (!done() && wait.elapsed() < 120'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

int runPrint(const QString& screen, const QStringList& logs, const QString& keep, int dialogSeconds) {
    Window w;
    if (!w.loadAllDates(logs)) return 1;
    const bool timeline = screen == QStringLiteral("timeline");
    w.state().setActiveView(
        ActiveView::of(timeline ? ActiveView::Kind::ganttChart : ActiveView::Kind::logCorrelation));
    inspect::settle();
    PrintJobSpec jobSpec;
    QWidget* view = nullptr;
    if (timeline) {
        auto* gantt = w.window->findChild<GanttChartView*>();
        if (!gantt || !waitFor([&] { return !gantt->controller().daysWithSessions().empty(); })) {
            std::fputs("no timeline with sessions\n", stderr);
            return 1;
        }
        // The busiest day: the one with the most sessions, walked to as the
        // day navigator's arrows do.
        GanttChartController& c = gantt->controller();
        for (EpochMs at = -1; at != c.selectedDate();) {
            at = c.selectedDate();
            c.goToPreviousDay();
        }
        std::size_t most = 0;
        std::size_t steps = 0;
        std::size_t busiest = 0;
        for (EpochMs at = -1; at != c.selectedDate(); ++steps) {
            at = c.selectedDate();
            inspect::settle();
            if (c.daySessions().size() > most) {
                most = c.daySessions().size();
                busiest = steps;
            }
            c.goToNextDay();
        }
        for (EpochMs at = -1; at != c.selectedDate();) {
            at = c.selectedDate();
            c.goToPreviousDay();
        }
        for (std::size_t i = 0; i < busiest; ++i)
            c.goToNextDay();
        inspect::settle();
        std::printf("timeline day with %zu sessions\n", gantt->controller().daySessions().size());
        jobSpec = gantt->printJob();
        view = gantt;
    } else {
        auto* correlation = w.window->findChild<LogCorrelationView*>();
        if (!correlation || !waitFor([&] { return !correlation->controller().incidents().empty(); })) {
            std::fputs("no Log Correlation incidents\n", stderr);
            return 1;
        }
        inspect::settle();
        std::printf("Log Correlation with %zu incidents listed\n", correlation->printState().tableRowCount());
        jobSpec = correlation->printJob();
        view = correlation;
    }
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("print.pdf"));
    const double before = rssMb();
    std::optional<PrintOutcome> outcome;
    qint64 builtAt = -1;
    StallProbe probe;
    QElapsedTimer timer;
    probe.start();
    timer.start();
    QString error;
    QTimer answer;
    if (dialogSeconds >= 0) {
        // As Ctrl+P: the screen's own print job, through the real dialog,
        // left open for as long as asked and then sent to a file.
        QElapsedTimer open;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            if (!open.isValid()) {
                open.start();
                builtAt = timer.elapsed();
                std::printf("print dialog open after %.1f s; answered in %d s\n",
                            static_cast<double>(builtAt) / 1000.0, dialogSeconds);
                std::fflush(stdout);
            }
            if (open.elapsed() < dialogSeconds * 1000LL) return;
            answer.stop();
            dialog->printer()->setOutputFileName(path);
            dialog->done(QDialog::Accepted);
        });
        answer.start(100);
        w.state().requestPrint();
        auto* job = view->findChild<PrintJob*>();
        if (!job) {
            std::fputs("the print request started no print job\n", stderr);
            return 1;
        }
        QObject::connect(job, &PrintJob::finished, [&, job](PrintOutcome o) {
            outcome = o;
            error = job->error();
        });
        while (!outcome)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    } else {
        PrintJob* job = PrintJob::writePdf(view, std::move(jobSpec), path);
        QObject::connect(job, &PrintJob::finished, [&, job](PrintOutcome o) {
            outcome = o;
            error = job->error();
        });
        while (!outcome) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            if (builtAt < 0 && !job->isPreparing()) builtAt = timer.elapsed();
        }
    }
    probe.stop();
    const bool saved = *outcome == PrintOutcome::saved;
    std::printf("printed %s to PDF (%s%s) in %.1f s (pages built after %.1f s): %.1f MB\n",
                qPrintable(screen), saved ? "written" : "NOT written: ", qPrintable(error),
                static_cast<double>(timer.elapsed()) / 1000.0, static_cast<double>(builtAt) / 1000.0,
                static_cast<double>(QFileInfo(path).size()) / (1024.0 * 1024.0));
    std::printf("longest GUI stall while printing: %lld ms (ended %lld ms after the start)\n",
                static_cast<long long>(probe.longestMs()), static_cast<long long>(probe.longestEndMs()));
    // "After" is read once the job has gone as it goes in the application: its
    // thread ends and is deleted through the event loop, and the memory it
    // freed is handed back on a pool thread.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    workPool().waitForDone();
    std::printf("RSS before %.1f MB, highest %.1f MB, after %.1f MB\n", before, probe.peakRssMb(), rssMb());
    if (!keep.isEmpty()) {
        QFile::remove(keep);
        QFile::copy(path, keep);
    }
    return saved ? 0 : 1;
}

// Writes a log into `path` with `write` and loads it into `w` with "All" dates.
bool loadWritten(Window& w, const QString& path, const std::function<bool(const QString&)>& write) {
    if (!write(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    if (!w.load(QStringList{path})) {
        std::fputs("no entries were loaded\n", stderr);
        return false;
    }
    w.state().setDateStart(std::nullopt);
    w.state().setDateEnd(std::nullopt);
    return true;
}

// --- a crash loop on Log Correlation's step 2 ------------------------------------------------------

// An Event log whose script engine crashes `crashes` times within ten
// minutes, a crash loop, among ordinary entries.
bool writeCrashLoop(const QString& path, int crashes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QDateTime start(QDate(2024, 3, 5), QTime(10, 0), QTimeZone::utc());
    QByteArray text;
    for (int i = 0; i < crashes; ++i) {
        const QDateTime at = start.addMSecs(static_cast<qint64>(i) * 600'000 / std::max(1, crashes));
        const QString stamp =
            at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QStringLiteral(" +0000");
        text +=
            (stamp + QStringLiteral("\tInformation\t30\tfms01\tSchedule \"Nightly %1\" running.\n").arg(i))
                .toUtf8();
        text += (stamp + QStringLiteral("\tError\t701\tfms01\tFileMaker Script Engine process has terminated "
                                        "abnormally (restart %1).\n")
                             .arg(i + 1))
                    .toUtf8();
    }
    return file.write(text) == text.size();
}

// Answers events until `content`'s layout stops changing (its step content
// and row widgets) for half a second; when it last changed, in ms since
// `since` started.
qint64 settledAfter(QWidget* content, const QElapsedTimer& since) {
    const auto print = [content] {
        QByteArray out;
        for (const QWidget* w : content->findChildren<QWidget*>())
            if (w->isVisible())
                out += QByteArray::number(w->x()) + ',' + QByteArray::number(w->y()) + ',' +
                       QByteArray::number(w->width()) + ',' + QByteArray::number(w->height()) + ';';
        return out;
    };
    QByteArray last = print();
    qint64 changed = since.elapsed();
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < 500) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
        QByteArray now = print();
        if (now != last) {
            last = std::move(now);
            changed = since.elapsed();
            quiet.restart();
        }
    }
    return changed;
}

int runCrashLoops(const std::vector<int>& counts) {
    QTemporaryDir dir;
    for (const int crashes : counts) {
        Window w;
        if (!loadWritten(w, dir.filePath(QStringLiteral("Event-%1.log").arg(crashes)),
                         [crashes](const QString& path) { return writeCrashLoop(path, crashes); }))
            return 1;
        w.state().setActiveView(ActiveView::of(ActiveView::Kind::logCorrelation));
        auto* correlation = w.window->findChild<LogCorrelationView*>();
        if (!correlation || !waitFor([&] { return !correlation->controller().incidents().empty(); })) {
            std::fputs("no Log Correlation incidents\n", stderr);
            return 1;
        }
        inspect::settle();
        LogCorrelationController& c = correlation->controller();
        const Incident* largest = inspect::largestIncident(c.incidents());
        const std::size_t anomalies = largest->anomalies.size();
        const auto line = [&](const char* what, const StallProbe& probe, const QString& more = {}) {
            std::printf("crash loop %d: %s: longest GUI stall %lld ms%s\n", crashes, what,
                        static_cast<long long>(probe.longestMs()), qPrintable(more));
            std::fflush(stdout);
        };
        // Opening the incident: the step's first rows, then the step settled.
        StallProbe probe;
        probe.start();
        QElapsedTimer timer;
        timer.start();
        c.selectIncident(*largest);
        const auto rowShown = [&] {
            for (AnomalyDisclosureRow* row : correlation->findChildren<AnomalyDisclosureRow*>())
                if (row->isVisible() && !row->visibleRegion().isEmpty()) return true;
            return false;
        };
        while (!rowShown() && timer.elapsed() < 120'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        const qint64 firstRows = timer.elapsed();
        const qint64 settled = settledAfter(correlation->stepContent(), timer);
        probe.stop();
        line("opening step 2", probe,
             QStringLiteral(", first rows after %1 s, settled after %2 s (incident of %3 anomalies)")
                 .arg(static_cast<double>(firstRows) / 1000.0, 0, 'f', 2)
                 .arg(static_cast<double>(settled) / 1000.0, 0, 'f', 2)
                 .arg(anomalies));
        // A step: `act`, then until the step has settled.
        const auto step = [&](const char* what, const std::function<void()>& act) {
            StallProbe stepProbe;
            stepProbe.start();
            QElapsedTimer stepTimer;
            stepTimer.start();
            act();
            const qint64 stepSettled = settledAfter(correlation->stepContent(), stepTimer);
            stepProbe.stop();
            line(what, stepProbe,
                 QStringLiteral(", settled after %1 s")
                     .arg(static_cast<double>(stepSettled) / 1000.0, 0, 'f', 2));
        };
        step("a row opened", [&] {
            for (AnomalyDisclosureRow* row : correlation->findChildren<AnomalyDisclosureRow*>())
                if (row->isVisible() && !row->visibleRegion().isEmpty()) {
                    inspect::clickAt(*row, QPointF(40, 10));
                    break;
                }
        });
        step("the window 200 px narrower", [&] { w.window->resize(1000, 800); });
        step("the window wide again", [&] { w.window->resize(1200, 800); });
        step("the pane opened", [&] { w.state().aiAssistant().setShowChatPanel(true); });
        step("the pane closed", [&] { w.state().aiAssistant().setShowChatPanel(false); });
        step("the page scrolled to its end", [&] {
            QScrollBar* bar = correlation->scrollArea()->verticalScrollBar();
            bar->setValue(bar->maximum());
        });
        StallProbe back;
        back.start();
        if (auto* button = correlation->findChild<QPushButton*>(QStringLiteral("backToIncidents")))
            inspect::clickAt(*button, QRectF(button->rect()).center());
        inspect::settle();
        back.stop();
        line("\"Back to Incidents\"", back);
        // The incident opened again, then the sidebar's "Clear All": the
        // screen, its step and the incident let go.
        c.selectIncident(*inspect::largestIncident(c.incidents()));
        timer.restart();
        while (!rowShown() && timer.elapsed() < 120'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        settledAfter(correlation->stepContent(), timer);
        StallProbe clear;
        clear.start();
        w.state().clearAllData();
        QElapsedTimer cleared;
        cleared.start();
        while (cleared.elapsed() < 1'000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        clear.stop();
        line("Clear All with step 2 open", clear);
    }
    return 0;
}

// --- the Access screen over many distinct clients ----------------------------------------------------

// An Access log of `clients` distinct clients over five days: each connects
// (most with FileMaker Pro, every fifth with FileMaker Go, every seventh
// through WebDirect), opens a database, and every eleventh is denied once.
bool writeDistinctClients(const QString& path, int clients) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QDateTime start(QDate(2024, 3, 4), QTime(0, 0), QTimeZone::utc());
    const qint64 span = 5LL * 24 * 3600 * 1000;
    QByteArray text;
    for (int i = 0; i < clients; ++i) {
        const QDateTime at = start.addMSecs(span * i / std::max(1, clients));
        const QString stamp =
            at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QStringLiteral(" +0000\t");
        const QString address = QStringLiteral("10.%1.%2.%3").arg(i >> 16).arg((i >> 8) & 255).arg(i & 255);
        const QString client =
            QStringLiteral("User %1 (PC-%1) [%2]").arg(i, 6, 10, QLatin1Char('0')).arg(address);
        const QString app = i % 5 == 0   ? QStringLiteral("FileMaker Go 21.0.1")
                            : i % 7 == 0 ? QStringLiteral("WebDirect 21.0")
                                         : QStringLiteral("FileMaker Pro 21.0.%1").arg(i % 9);
        text += (stamp + QStringLiteral("Information\t638\tfms01\tClient \"%1\" opening a connection from "
                                        "\"PC-%2 (%3)\" using \"%4 [fmapp]\".\n")
                             .arg(client)
                             .arg(i)
                             .arg(address, app))
                    .toUtf8();
        text += (stamp + QStringLiteral("Information\t94\tfms01\tClient \"%1\" opening database \"DB%2\" as "
                                        "\"user%3\".\n")
                             .arg(client)
                             .arg(i % 40)
                             .arg(i))
                    .toUtf8();
        if (i % 11 == 0)
            text += (stamp + QStringLiteral("Warning\t20\tfms01\tClient \"%1\" denied access to database "
                                            "\"DB%2\".\n")
                                 .arg(client)
                                 .arg(i % 40))
                        .toUtf8();
    }
    return file.write(text) == text.size();
}

int runAccessClients(const std::vector<int>& counts) {
    QTemporaryDir dir;
    for (const int clients : counts) {
        Window w;
        if (!loadWritten(w, dir.filePath(QStringLiteral("Access-%1.log").arg(clients)),
                         [clients](const QString& path) { return writeDistinctClients(path, clients); }))
            return 1;
        inspect::settle();
        AccessLogView* view = nullptr;
        // A step: `act`, then until the screen's pass has delivered and the
        // page has been quiet for half a second.
        const auto step = [&](const char* what, const std::function<void()>& act) {
            StallProbe probe;
            probe.start();
            QElapsedTimer timer;
            timer.start();
            act();
            // The screen is built afresh at each visit.
            view = w.window->findChild<AccessLogView*>();
            waitFor(
                [&] { return view && view->controller().hasResults() && !view->controller().isComputing(); });
            const qint64 settled = settledAfter(view, timer);
            probe.stop();
            std::printf("access %d clients: %s: longest GUI stall %lld ms, settled after %.2f s (%zu users "
                        "listed)\n",
                        clients, what, static_cast<long long>(probe.longestMs()),
                        static_cast<double>(settled) / 1000.0,
                        view->controller().filteredUserActivity().size());
            std::fflush(stdout);
        };
        step("first visit", [&] { w.state().setActiveView(ActiveView::log(LogType::access)); });
        const auto clickType = [&](const QString& type) {
            for (QAbstractButton* b : view->userSection()->typeButtons()->buttons())
                if (b->property("clientType").toString() == type) {
                    b->click();
                    return;
                }
            std::fprintf(stderr, "no type %s offered\n", qPrintable(type));
        };
        step("\"All\"", [&] { clickType(kAllActivityTypes); });
        step("\"Go\"", [&] { clickType(QStringLiteral("Go")); });
        step("\"Pro\"", [&] { clickType(QStringLiteral("Pro")); });
        step("a date change (the last three days)", [&] {
            w.state().setDateStart(
                QDateTime(QDate(2024, 3, 6), QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch());
        });
        step("another screen and back", [&] {
            w.state().setActiveView(ActiveView::of(ActiveView::Kind::overview));
            inspect::settle();
            w.state().setActiveView(ActiveView::log(LogType::access));
        });
    }
    return 0;
}

// --- the timeline, a selection of every row, a quit during a load, an analysis or a print
// ---------------------------------

// A user's step: `act`, then until `done` holds and the window has been quiet
// for half a second; prints the longest GUI stall on one line.
void timedStep(const char* screen, const char* what, QWidget* window, const std::function<void()>& act,
               const std::function<bool()>& done, const std::function<QString()>& detail = {}) {
    StallProbe probe;
    probe.start();
    QElapsedTimer timer;
    timer.start();
    act();
    waitFor(done);
    const qint64 settled = settledAfter(window, timer);
    probe.stop();
    std::printf("%s: %s: longest GUI stall %lld ms, settled after %.2f s%s\n", screen, what,
                static_cast<long long>(probe.longestMs()), static_cast<double>(settled) / 1000.0,
                detail ? qPrintable(QStringLiteral(" (") + detail() + QStringLiteral(")")) : "");
    std::fflush(stdout);
}

QPushButton* buttonNamed(QWidget* in, const QString& accessibleName) {
    for (QPushButton* b : in->findChildren<QPushButton*>())
        if (b->isVisible() && b->accessibleName() == accessibleName) return b;
    return nullptr;
}

int runTimeline(const QStringList& logs) {
    Window w;
    if (!w.loadAllDates(logs)) return 1;
    inspect::settle();
    GanttChartView* view = nullptr;
    const auto ready = [&] {
        view = w.window->findChild<GanttChartView*>();
        return view && view->controller().hasLoaded() && !view->controller().isLoading();
    };
    const auto day = [&] {
        return QStringLiteral("%1 sessions that day, %2 days")
            .arg(view ? view->controller().daySessions().size() : 0)
            .arg(view ? view->controller().daysWithSessions().size() : 0);
    };
    timedStep(
        "timeline", "first visit", w.window,
        [&] { w.state().setActiveView(ActiveView::of(ActiveView::Kind::ganttChart)); }, ready, day);
    if (!view || view->controller().daysWithSessions().empty()) {
        std::fputs("no timeline with sessions\n", stderr);
        return 1;
    }
    const auto click = [&](const QString& name) {
        if (QPushButton* b = buttonNamed(view, name))
            QTest::mouseClick(b, Qt::LeftButton);
        else
            std::fprintf(stderr, "no \"%s\" button\n", qPrintable(name));
    };
    // The first day may start part of the way through: the steps go on from full days.
    timedStep(
        "timeline", "\"Next Day\"", w.window, [&] { click(QStringLiteral("Next Day")); }, ready, day);
    timedStep(
        "timeline", "\"Next Day\" again", w.window, [&] { click(QStringLiteral("Next Day")); }, ready, day);
    timedStep(
        "timeline", "\"Previous Day\"", w.window, [&] { click(QStringLiteral("Previous Day")); }, ready, day);
    timedStep(
        "timeline", "window resized to 1000 x 800", w.window, [&] { w.window->resize(1000, 800); }, ready,
        day);
    timedStep(
        "timeline", "window resized back to 1200 x 800", w.window, [&] { w.window->resize(1200, 800); },
        ready, day);
    // Each type's chip clicked twice: hidden and shown again, or shown and
    // hidden again for a type the timeline hides at first.
    for (const auto& [type, chip] : view->typeChips()) {
        const bool shown = view->controller().selectedTypes().contains(type);
        const QByteArray first = (QStringLiteral("%1 sessions ").arg(rawValue(type)) +
                                  (shown ? QStringLiteral("hidden") : QStringLiteral("shown")))
                                     .toUtf8();
        const QByteArray again = (QStringLiteral("%1 sessions ").arg(rawValue(type)) +
                                  (shown ? QStringLiteral("shown again") : QStringLiteral("hidden again")))
                                     .toUtf8();
        timedStep(
            "timeline", first.constData(), w.window, [&] { QTest::mouseClick(chip, Qt::LeftButton); }, ready,
            day);
        timedStep(
            "timeline", again.constData(), w.window, [&] { QTest::mouseClick(chip, Qt::LeftButton); }, ready,
            day);
    }
    return 0;
}

// Another program reading the clipboard, as a paste elsewhere or a clipboard
// manager does: xclip on a thread of its own, so that the GUI thread only
// serves the selection. Keeps the first bytes read and counts the rest.
class ClipboardReader {
public:
    explicit ClipboardReader(const QString& target)
        : thread_([this, target] { run(target); }) {}
    ~ClipboardReader() { thread_.join(); }
    bool done() const { return done_; }
    // -1 when xclip could not run or ended in failure.
    qint64 bytes() const { return bytes_; }
    qint64 elapsedMs() const { return elapsedMs_; }
    QByteArray head() const { return done_ ? head_ : QByteArray(); }

private:
    void run(const QString& target) {
        QElapsedTimer clock;
        clock.start();
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                              QStringLiteral("clipboard"), QStringLiteral("-t"), target});
        qint64 n = xclip.waitForStarted(10'000) ? 0 : -1;
        while (n >= 0 && (xclip.state() == QProcess::Running || xclip.bytesAvailable() > 0)) {
            xclip.waitForReadyRead(1000);
            const QByteArray chunk = xclip.readAllStandardOutput();
            if (head_.size() < 4096) head_ += chunk.left(4096 - head_.size());
            n += chunk.size();
        }
        if (n >= 0 && (xclip.exitStatus() != QProcess::NormalExit || xclip.exitCode() != 0)) n = -1;
        elapsedMs_ = clock.elapsed();
        bytes_ = n;
        done_ = true;
    }

    QByteArray head_;
    std::atomic<qint64> bytes_{-1};
    std::atomic<qint64> elapsedMs_{0};
    std::atomic<bool> done_{false};
    std::thread thread_;
};

// `count` readings of the clipboard by another program, one after the other,
// each timed as a user's step, after a line with the targets it offers.
void pasteElsewhere(const char* screen, QWidget* window, int count, const QString& target) {
    {
        ClipboardReader targets(QStringLiteral("TARGETS"));
        waitFor([&] { return targets.done(); });
        std::printf("the clipboard offers: %s\n", targets.head().simplified().replace(' ', ", ").constData());
    }
    for (int i = 1; i <= count; ++i) {
        std::unique_ptr<ClipboardReader> reader;
        const QByteArray what =
            QStringLiteral("a paste elsewhere %1 of %2 (xclip -t %3)").arg(i).arg(count).arg(target).toUtf8();
        timedStep(
            screen, what.constData(), window, [&] { reader = std::make_unique<ClipboardReader>(target); },
            [&] { return reader->done(); },
            [&] {
                return QStringLiteral("%1 bytes read in %2 s")
                    .arg(reader->bytes())
                    .arg(static_cast<double>(reader->elapsedMs()) / 1000.0, 0, 'f', 2);
            });
    }
}

int runSelect(const QString& log, int pastes, const QString& target, bool asBytes, bool asString) {
    Window w;
    if (!w.loadAllDates({log})) return 1;
    // The screen of the log loaded.
    const LogType type = w.app.data().loadedLogTypes().front();
    const QByteArray screen = displayName(type).toUtf8();
    w.state().setActiveView(ActiveView::log(type));
    inspect::settle();
    // A table in a closed section (Client Stats' raw entries) is opened as a
    // user opens it: a click on the section's header.
    for (SectionCard* section : w.window->findChildren<SectionCard*>()) {
        QWidget* content = section->content();
        const bool holdsTable = content && (qobject_cast<DataTableViewBase*>(content) ||
                                            content->findChild<DataTableViewBase*>());
        if (holdsTable && section->isVisible() && !section->isExpanded())
            QTest::mouseClick(section->header(), Qt::LeftButton);
    }
    DataTableViewBase* table = nullptr;
    waitFor([&] {
        table = largestTable(w.window);
        return table && table->controller().shownCount() > 0 && !table->controller().isFiltering();
    });
    if (!table || table->controller().shownCount() == 0) {
        std::fprintf(stderr, "no table with rows on the %s screen\n", screen.constData());
        return 1;
    }
    inspect::settle();
    DataTableController& c = table->controller();
    QTableView* grid = table->grid();
    const auto rowCentre = [&](int row) { return grid->visualRect(grid->model()->index(row, 0)).center(); };
    const auto selected = [&] {
        return QStringLiteral("%1 of %2 rows selected").arg(c.selectionCount()).arg(c.shownCount());
    };
    timedStep(
        screen.constData(), "a click on the first row", w.window,
        [&] { QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rowCentre(0)); },
        [&] { return c.selectionCount() == 1; }, selected);
    timedStep(
        screen.constData(), "the last page", w.window, [&] { c.goToPage(c.pageCount() - 1); },
        [] { return true; });
    grid->scrollToBottom();
    inspect::settle();
    const int last = grid->model()->rowCount() - 1;
    timedStep(
        screen.constData(), "a Shift-click on the last row of the last page", w.window,
        [&] { QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, rowCentre(last)); },
        [&] { return c.selectionCount() == c.shownCount(); }, selected);
    QApplication::clipboard()->clear();
    // The table tells when its copy is on the clipboard; on X11 the
    // clipboard's own change signal comes through the X server, for the clear
    // just made too, and may come first.
    bool copied = false;
    QObject::connect(table, &DataTableViewBase::copyFinished, [&](bool done) { copied = done; });
    const double before = rssMb();
    StallProbe memory;
    memory.start();
    timedStep(
        screen.constData(), "Ctrl+C of the selection", w.window,
        [&] {
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        },
        [&] { return copied; },
        [&] {
            return QStringLiteral("%1 characters on the clipboard")
                .arg(QApplication::clipboard()->text().size());
        });
    memory.stop();
    std::printf("RSS before the copy %.1f MB, highest during it %.1f MB (%+.1f MB)\n", before,
                memory.peakRssMb(), memory.peakRssMb() - before);
    if (pastes > 0) {
        pasteElsewhere(screen.constData(), w.window, pastes, target);
        if (asBytes) {
            // For comparison: the same text handed to Qt's clipboard as UTF-8
            // bytes, which Qt serves on the GUI thread. Made anew from the
            // table: a paste in the application reads the copy through the
            // X server, where Qt may give up on a loaded machine.
            const QByteArray utf8 = tsvForRows(*c.shownSource(), c.selectedShownRows()).toUtf8();
            auto* data = new QMimeData;
            data->setData(QStringLiteral("text/plain"), utf8);
            data->setData(QStringLiteral("text/plain;charset=utf-8"), utf8);
            QApplication::clipboard()->setMimeData(data);
            std::puts("the same text handed to Qt's clipboard as UTF-8 bytes (QClipboard::setMimeData):");
            pasteElsewhere(screen.constData(), w.window, pastes, target);
        }
        if (asString) {
            // For comparison: the same text handed over as a string, which Qt
            // encodes anew for each reader.
            QApplication::clipboard()->setText(QApplication::clipboard()->text());
            std::puts("the same text handed to the clipboard as a string (QClipboard::setText):");
            pasteElsewhere(screen.constData(), w.window, pastes, target);
        }
    }
    timedStep(
        screen.constData(), "a sort by the first column with every row selected", w.window,
        [&] { c.toggleSort(0); }, [&] { return !c.isFiltering(); }, selected);
    return 0;
}

// Chooses Quit in the File menu `afterMs` ms from now and times the end as
// the application's own main() ends it: the event loop, the application gone
// and the settings written, then every worker ended (what the end of the
// process waits for). `during` says, at the quit, what was under way.
int quitAndTime(std::unique_ptr<Application> app, MainWindow* window, int afterMs,
                const std::function<QString()>& during) {
    inspect::StallProbe probe;
    QElapsedTimer clock;
    double atQuitMb = 0;
    QString underWay;
    QTimer::singleShot(afterMs, window, [&, window] {
        atQuitMb = rssMb();
        underWay = during();
        probe.reset();
        clock.start();
        // For a timer outside: the process is gone when its waiter returns.
        std::printf("quit chosen at %lld ms since the epoch\n",
                    static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        std::fflush(stdout);
        // File > Quit, as the menu's item does.
        for (QAction* action : window->findChildren<QAction*>())
            if (action->menuRole() == QAction::QuitRole) {
                action->trigger();
                return;
            }
        std::fputs("the window has no Quit\n", stderr);
        app->quit();
    });
    QTimer outer;
    outer.setSingleShot(true);
    QObject::connect(&outer, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    outer.start(afterMs + 120'000);
    const int status = QApplication::exec();
    const qint64 loopEnded = clock.elapsed();
    const auto stall = static_cast<qint64>(probe.longestMs());
    // As runApplication ends.
    app.reset();
    SettingsFile::flushAll();
    const qint64 gone = clock.elapsed();
    std::printf("quit %d ms into %s (RSS %.1f MB): event loop ended after %lld ms%s, application gone and "
                "settings written after %lld ms, longest GUI stall %lld ms\n",
                afterMs, qPrintable(underWay), atQuitMb, static_cast<long long>(loopEnded),
                status == 2 ? " (did NOT end by itself)" : "", static_cast<long long>(gone),
                static_cast<long long>(stall));
    std::fflush(stdout);
    endWithoutLeftoverWork(status == 0 ? 0 : 1);
    workPool().waitForDone(); // what the rest of the end of the process waits for
    QThreadPool::globalInstance()->waitForDone();
    std::printf("every worker ended after %lld ms (RSS then %.1f MB)\n",
                static_cast<long long>(clock.elapsed()), rssMb());
    return status == 0 ? 0 : 1;
}

int runQuitDuringLoad(const QStringList& logs, int afterMs) {
    std::unique_ptr<Application> app = Application::create();
    MainWindow* window = app->newWindow();
    window->resize(1200, 800);
    window->show();
    inspect::settle();
    window->appState().loadFiles(logs);
    const DataStore& store = app->data();
    return quitAndTime(std::move(app), window, afterMs, [&store] {
        return store.isParsing() ? QStringLiteral("the load (still parsing)")
                                 : QStringLiteral("the load (parsing done)");
    });
}

// The screen named on the command line: timeline, troubleshooter,
// correlation or a log type's raw value (access, clientstats, ...).
std::optional<ActiveView> screenNamed(const QString& name) {
    if (name == QStringLiteral("timeline")) return ActiveView::of(ActiveView::Kind::ganttChart);
    if (name == QStringLiteral("troubleshooter")) return ActiveView::of(ActiveView::Kind::troubleshooter);
    if (name == QStringLiteral("correlation")) return ActiveView::of(ActiveView::Kind::logCorrelation);
    if (const auto type = logTypeFromRawValue(name.toStdString())) return ActiveView::log(*type);
    return std::nullopt;
}

QString busyWorkers() {
    return QStringLiteral("%1 workers busy").arg(workPool().activeThreadCount());
}

// Loads the logs with "All" dates, opens `screen` and quits `afterMs` ms
// later: while its analysis runs, or (`print`) once it has settled, while
// its print to a PDF file runs (started as Ctrl+P does, the file named
// without the dialog).
int runQuitDuring(bool print, const QString& screen, int afterMs, const QStringList& logs) {
    const std::optional<ActiveView> view = screenNamed(screen);
    if (!view) {
        std::fprintf(stderr, "no screen named %s\n", qPrintable(screen));
        return 1;
    }
    Window w;
    if (!w.loadAllDates(logs)) return 1;
    inspect::settle();
    MainWindow* window = w.window;
    w.state().setActiveView(*view);
    if (!print)
        return quitAndTime(std::move(w.application), window, afterMs, [&] {
            return QStringLiteral("the %1 screen's analysis (%2)").arg(screen, busyWorkers());
        });
    // The screen's analysis first, as a user waits for it before printing.
    QElapsedTimer analysis;
    analysis.start();
    for (QElapsedTimer quiet; !quiet.isValid() || quiet.elapsed() < 1000;) {
        if (!quiet.isValid() || workPool().activeThreadCount() > 0) quiet.start();
        if (analysis.elapsed() > 300'000) break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    std::printf("the %s screen settled after %.1f s\n", qPrintable(screen),
                static_cast<double>(analysis.elapsed()) / 1000.0);
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("print.pdf"));
    PrintJob::setPdfDestination([path](PrintJob*) { return path; });
    w.state().requestPrint();
    return quitAndTime(std::move(w.application), window, afterMs, [&] {
        PrintJob* job = window->findChild<PrintJob*>();
        return QStringLiteral("the %1 screen's print (%2, %3)")
            .arg(screen,
                 !job                 ? QStringLiteral("no job running")
                 : job->isPreparing() ? QStringLiteral("building its pages")
                                      : QStringLiteral("writing the file"),
                 busyWorkers());
    });
}

} // namespace

int main(int argc, char** argv) {
    if (tools::printUsageIfAsked(argc, argv, kUsage)) return 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    const bench::PrivateSettings privateSettings;
    startLikeTheApplication(qtApp);
    if (argc >= 3 && std::strcmp(argv[1], "--files") == 0) {
        const int count = std::atoi(argv[2]);
        if (count <= 0) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        return runFiles(count, argc >= 4 ? QString::fromLocal8Bit(argv[3]) : QString());
    }
    if (argc >= 3 && std::strcmp(argv[1], "--crash-loop") == 0) {
        std::vector<int> counts;
        for (int i = 2; i < argc; ++i)
            counts.push_back(std::max(1, std::atoi(argv[i])));
        return runCrashLoops(counts);
    }
    if (argc >= 3 && std::strcmp(argv[1], "--access-clients") == 0) {
        std::vector<int> counts;
        for (int i = 2; i < argc; ++i)
            counts.push_back(std::max(1, std::atoi(argv[i])));
        return runAccessClients(counts);
    }
    if (argc >= 3 && std::strcmp(argv[1], "--timeline") == 0) {
        QStringList logs;
        for (int i = 2; i < argc; ++i)
            logs << QString::fromLocal8Bit(argv[i]);
        return runTimeline(logs);
    }
    if (argc >= 3 && std::strcmp(argv[1], "--select") == 0) {
        int pastes = 0;
        QString target = QStringLiteral("UTF8_STRING");
        bool asString = false;
        bool asBytes = false;
        for (int i = 3; i < argc; ++i) {
            if (std::strcmp(argv[i], "--paste") == 0 && i + 1 < argc)
                pastes = std::max(0, std::atoi(argv[++i]));
            else if (std::strcmp(argv[i], "--target") == 0 && i + 1 < argc)
                target = QString::fromLocal8Bit(argv[++i]);
            else if (std::strcmp(argv[i], "--as-string") == 0)
                asString = true;
            else if (std::strcmp(argv[i], "--as-bytes") == 0)
                asBytes = true;
        }
        return runSelect(QString::fromLocal8Bit(argv[2]), pastes, target, asBytes, asString);
    }
    // The logs from argv[first] on, and the time given with --after (1000 ms unless given).
    const auto logsAndAfter = [&](int first) {
        std::pair<QStringList, int> out{{}, 1000};
        for (int i = first; i < argc; ++i) {
            if (std::strcmp(argv[i], "--after") == 0 && i + 1 < argc)
                out.second = std::max(0, std::atoi(argv[++i]));
            else
                out.first << QString::fromLocal8Bit(argv[i]);
        }
        return out;
    };
    if (argc >= 4 &&
        (std::strcmp(argv[1], "--quit-analysis") == 0 || std::strcmp(argv[1], "--quit-print") == 0)) {
        const auto [logs, after] = logsAndAfter(3);
        return runQuitDuring(std::strcmp(argv[1], "--quit-print") == 0, QString::fromLocal8Bit(argv[2]),
                             after, logs);
    }
    if (argc >= 3 && std::strcmp(argv[1], "--quit-load") == 0) {
        const auto [logs, after] = logsAndAfter(2);
        return runQuitDuringLoad(logs, after);
    }
    if (argc >= 3 && std::strcmp(argv[1], "--export") == 0) {
        bool compare = false;
        QString shot;
        for (int i = 3; i < argc; ++i) {
            if (std::strcmp(argv[i], "--compare") == 0)
                compare = true;
            else if (std::strcmp(argv[i], "--shot") == 0 && i + 1 < argc)
                shot = QString::fromLocal8Bit(argv[++i]);
        }
        return runExport(QString::fromLocal8Bit(argv[2]), compare, shot);
    }
    if (argc >= 4 && std::strcmp(argv[1], "--print") == 0) {
        const QString screen = QString::fromLocal8Bit(argv[2]);
        if (screen != QStringLiteral("correlation") && screen != QStringLiteral("timeline")) {
            std::fputs(kUsage, stderr);
            return 2;
        }
        QStringList logs;
        QString keep;
        int dialogSeconds = -1;
        for (int i = 3; i < argc; ++i) {
            if (std::strcmp(argv[i], "--keep") == 0 && i + 1 < argc)
                keep = QString::fromLocal8Bit(argv[++i]);
            else if (std::strcmp(argv[i], "--dialog") == 0 && i + 1 < argc)
                dialogSeconds = std::max(0, std::atoi(argv[++i]));
            else
                logs << QString::fromLocal8Bit(argv[i]);
        }
        return runPrint(screen, logs, keep, dialogSeconds);
    }
    std::fputs(kUsage, stderr);
    return 2;
}
