// Memory of the screens over large logs, as a user meets it: loads the logs
// as a user does (dropped on the import screen, then "Begin Parsing"), in a
// 1200 × 800 window of the real application, printing the load's longest GUI
// stall, then visits every screen of this build in turn, as many rounds as
// asked, and prints the resident memory after the load, after every visit and
// at the end, beside the heap in use.
//
//   screen_bench [--rounds N] LOG...      (default 2 rounds)
//   screen_bench [--shots DIR] [--language CODE] [--size WxH] [--pane] LOG...
//   screen_bench --inspect FILE.jsonl [--language CODE] [--size WxH] [--pane] [--answer] LOG...
//   screen_bench --print DIR [--all] [--language CODE] LOG...   (status 1 on a print fault)
//   screen_bench --presets [--all] LOG...
//   screen_bench --search TEXT [--all] LOG...
//   screen_bench --explain [--all] LOG...
//   screen_bench --paths N [--steps K] [--seed S] [--home TYPE] LOG...   (status 1 when a path differed)
//   screen_bench --incident-paths N [--steps K] [--seed S] LOG...   (status 1 when step 2 broke its rule)
//
// (parse_bench --keep DIR writes 200 MB Event and Access logs.) Each visit
// waits until the screen's background work has delivered. The application
// is built as `main` builds it (a model server on its default port is found
// and named on the first line), with its settings in a private folder.

#include "DialogShots.h"
#include "HelpOption.h"
#include "ModelEmulator.h"
#include "ProcessStatus.h"
#include "ServerLogNames.h"
#include "ai/AIAssistantState.h"
#include "ai/AssistantPrompts.h"
#include "ai/PromptEstimate.h"
#include "app/import/FileImportView.h"
#include "app/shell/Application.h"
#include "app/shell/DetailRouter.h"
#include "app/shell/ExplainButton.h"
#include "app/shell/MainWindow.h"
#include "app/shell/ScreenRegistry.h"
#include "components/AnalyzingOverlay.h"
#include "model/ActiveView.h"
#include "model/LogType.h"
#include "model/store/DataStore.h"
#include "model/work/ParallelWork.h"
#include "sample/SampleGenerator.h"
#include "sample/SampleRandom.h"
#include "screenwalk/BenchApplication.h"
#include "screenwalk/IncidentPaths.h"
#include "screenwalk/PresetClicks.h"
#include "screenwalk/PrintChecks.h"
#include "screenwalk/ScreenPaths.h"
#include "screenwalk/ScreenWalk.h"
#include "screenwalk/TableSearchTyping.h"
#include "state/AppState.h"
#include "state/PromptEstimator.h"
#include "support/LocalHttpServer.h"
#include "support/SentRequestSize.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <malloc.h>
#include <map>
#include <set>
#include <string>

using namespace quorvane;

namespace {

// The model emulator the explain checks put their questions to: answers at
// once, and a model window of Ollama's own default.
const emulator::Settings kModelSettings{0, {}, 4096};

// Adds two figures of glibc's allocator: uordblks, the bytes handed out from its arenas, and
// hblkhd, the bytes of blocks large enough to be mapped on their own. Without the second, big
// buffers would be missing from the figure. mallinfo2 counts in size_t, so heaps above 2 GB do not
// wrap as they would with the older int fields.
double heapMb() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// One reading of the process's memory, both figures in MB of 1024 × 1024 bytes. They are kept side
// by side because resident memory can stay high after a free, while the heap figure falls at once:
// a gap that grows between them is memory the allocator holds, not memory the screens still use.
struct Sample {
    double rssMb;
    double heapMb;
};

// The kernel's VmRSS figure is in kB, so one division by 1024 gives MB, while heapMb starts from
// bytes and divides twice. 512000 kB is thus reported as 500.0 MB.
Sample sample() {
    return {static_cast<double>(bench::processStatusKb("VmRSS:")) / 1024.0, heapMb()};
}

// Whether a screen of the window is still computing its figures.
bool analysing(const QWidget* window) {
    // findChildren goes through the whole widget tree, hidden pages included, so an overlay that
    // merely exists says nothing. Only one that is visible right now counts as work the user is
    // waiting for.
    const QList<AnalyzingOverlay*> overlays = window->findChildren<AnalyzingOverlay*>();
    return std::any_of(overlays.begin(), overlays.end(),
                       [](const AnalyzingOverlay* o) { return o->isVisible(); });
}

// Makes VmHWM start again from the resident memory of now (Linux); elsewhere
// VmHWM stays the peak of the whole run.
void resetPeakRss() {
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

// A left click in the middle of `target`, pressed and released as the mouse does.
void clickWithMouse(QWidget* target) {
    // The rectangle is the target's own, starting at its top left corner, so the centre is already
    // in the coordinates of the widget that is clicked and needs no mapping to the window.
    inspect::clickAt(*target, QRectF(target->rect()).center());
}

// As inspect::settle, but waiting in the event loop only, so that the probe
// sees the screen's own stalls and not the bench's waits: until no
// background work runs and the window's widgets stayed the same for a quiet
// stretch (a screen may build its widgets over several turns).
void settleInEventLoop(const QWidget* window) {
    // Two conditions must hold together to leave the loop: three turns in a row with an idle
    // worker pool, and 100 ms without a change in the number of widgets. One idle turn is not
    // enough, since a finished job may post a result whose handler starts the next job.
    constexpr qint64 kQuietMs = 100;
    QThreadPool* pool = &workPool();
    QElapsedTimer unchanged;
    qsizetype widgets = -1;
    // On the first pass quiet is 0, so the test stops before it asks the timer, which has not been
    // started yet. The count of -1 differs from every real widget count, so the first pass starts
    // the timer.
    for (int quiet = 0; quiet < 3 || unchanged.elapsed() < kQuietMs;) {
        // This call sleeps until an event arrives. The callers keep a StallProbe running, whose
        // regular ping wakes the loop, so the quiet stretch can run out even when the window
        // itself has nothing left to do.
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // processEvents leaves deleteLater requests pending when it is called outside a running
        // event loop, as here. Without this line replaced screens would stay in the widget tree,
        // be counted below and keep their memory in the next sample.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        quiet = pool->activeThreadCount() == 0 ? quiet + 1 : 0;
        const qsizetype now = window->findChildren<QWidget*>().size();
        // Background work restarts the 100 ms as well as a changed widget count does. If the pool
        // is busy at 90 ms of quiet, the wait begins again from 0 with the widget count of that
        // turn as the new reference.
        if (quiet == 0 || now != widgets) {
            widgets = now;
            unchanged.start();
        }
    }
}

// Walks the printable screens once, writes their files, then reads every file back and adds up
// what the checks found. The directory is made before the logs are loaded, so a bad path ends the
// run before the long part. Returns 1 when the directory cannot be made or when any file has a
// fault.
int runPrints(const QString& dir, const QString& language, bool everything, bool clicks,
              const QStringList& logs) {
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "could not make %s\n", qPrintable(dir));
        return 1;
    }
    // The language goes in before the window is built, so that the widgets take their texts from
    // it as they are created.
    inspect::installLanguage(language.isEmpty() ? QStringLiteral("en") : language);
    inspect::InspectedWindow window(inspect::InspectedWindow::Wiring::likeTheApplication);
    bench::reportModelServers(window.window());
    window.loadLogs(logs);
    // An empty start and end lift the date window, so the prints cover every entry. The settling
    // afterwards keeps the recomputation this sets off out of the first print's stall and out of
    // the memory figure taken next.
    if (everything) {
        window.window().appState().setDateStart(std::nullopt);
        window.window().appState().setDateEnd(std::nullopt);
        inspect::settle();
    }
    const double before = sample().rssMb;
    // The whole walk is finished before the first result line is printed. Each entry carries the
    // cell texts of what was printed, which the check further down compares with the text read
    // back from the file.
    const std::vector<inspect::PrintedFile> files = window.printWalk(dir, clicks);
    for (const inspect::PrintedFile& file : files)
        std::printf("%s  %zu pages  longest GUI stall %.0f ms\n", qPrintable(file.path), file.pages,
                    file.longestStallMs);
    // Back where the walk began, once what the last screen held has gone.
    window.window().appState().setActiveView(ActiveView::of(ActiveView::Kind::overview));
    inspect::settle();
    const double after = sample().rssMb;
    std::printf("RSS before the first print %.0f MB, after the last print %.0f MB (%+.0f MB)\n", before,
                after, after - before);
    // Each file read back as its reader meets it.
    int faults = 0, broken = 0, ligatures = 0, continued = 0, cells = 0, notWhole = 0, cut = 0;
    // Starts at 1, full size, and the test below is strict, so a run in which nothing was shrunk
    // leaves leastFile empty and the summary names no file. With scales of 0.8 and 0.65 it ends at
    // 0.65 and the second file's path.
    double leastScale = 1;
    QString leastFile;
    for (const inspect::PrintedFile& file : files) {
        const inspect::PrintCheck check = inspect::checkPrintedFile(file.path, file.cells);
        for (const QString& fault : check.faults)
            std::printf("%s: %s\n", qPrintable(file.path), qPrintable(fault));
        // Values cut at their end are listed and counted apart from the faults: a run with 40 of
        // them and no fault still returns 0.
        for (const QString& value : check.cut)
            std::printf("%s: %s\n", qPrintable(file.path), qPrintable(value));
        cut += static_cast<int>(check.cut.size());
        faults += static_cast<int>(check.faults.size());
        broken += check.brokenValues;
        ligatures += check.ligatures;
        continued += check.continued;
        cells += check.cellsChecked;
        notWhole += check.cellsNotWhole;
        // A file that could not be read back has no scale worth comparing, so it must not take the
        // place of the least one.
        if (check.read && check.leastScale < leastScale) {
            leastScale = check.leastScale;
            leastFile = file.path;
        }
    }
    std::printf(
        "print checks: %d faults in %zu files (%d values broken without the mark, %d ligature glyphs, "
        "%d table cells not showing their value whole of %d compared); %d values cut at their end (no "
        "fault); "
        "%d lines continued with the mark; least sheet scale %.2f%s%s\n",
        faults, files.size(), broken, ligatures, notWhole, cells, cut, continued, leastScale,
        leastFile.isEmpty() ? "" : " in ", qPrintable(leastFile));
    return faults > 0 ? 1 : 0;
}

} // namespace

// Written with fputs when the arguments are wrong, not as a printf format, so the percent signs in
// the text stand for themselves and must not be doubled. The option loop in main has to be kept in
// step with it by hand.
constexpr const char* kUsage =
    "usage: screen_bench [--rounds N] [--shots DIR [--whole-pages]] [--language CODE] [--size WxH] [--pane] "
    "[--answer] "
    "[--all]\n"
    "                    [--clear-all] [--reload] [--presets]\n"
    "                    [--search TEXT] [--explain] [--inspect FILE.jsonl [--clicks]]\n"
    "                    [--print DIR [--clicks]] [--paths N [--steps K] [--seed S] [--home TYPE]]\n"
    "                    [--incident-paths N [--steps K] [--seed S]]\n"
    "                    [--samples DIR [--sample-count N]] [--font-points N] [--dialogs DIR] LOG...\n"
    "Loads the logs into the application in a 1200 x 800 window, visits every screen N times\n"
    "(default 2) and prints the resident memory after the load and after every visit.\n"
    "The logs are loaded as a user loads them: dropped on the import screen, then \"Begin Parsing\"\n"
    "clicked; \"load: longest GUI stall N ms\" is the longest time the GUI thread took to answer a\n"
    "ping posted from another thread every 10 ms (as a window manager's ping), from the drop\n"
    "until the overview had settled, and the line after it says how\n"
    "long after the click that stall ended.\n"
    "--shots DIR saves the whole screen after every visit of the first round as DIR/NN-name.png\n"
    "(run under a real display, e.g. Xvfb, to see the screens as a user does); with --whole-pages\n"
    "it then scrolls the page down with the mouse wheel to its end, saving DIR/NN-name-scroll-K.png\n"
    "after each stretch of most of a view's height.\n"
    "--language CODE shows the interface in that language (de, ja, fr, es, it).\n"
    "--inspect FILE.jsonl visits every screen once (both Log Correlation steps, all three\n"
    "troubleshooter steps) and writes one JSON line per visible text-bearing widget, one per\n"
    "screen (\"record\": \"page\") and one per visible table or list (\"record\": \"table\", with\n"
    "\"scrollsSideways\": true when its columns are wider than it); it prints a line for each table\n"
    "that needs a sideways scroll and their count (a data table's grid scrolls sideways by design:\n"
    "\"sidewaysByDesign\": true, counted apart), and a line for each text broken over two lines inside\n"
    "a word (an address, a version) without \"\u21a9\" ending the line (\"brokenUnmarked\": true) and\n"
    "their count.\n"
    "--clicks (with --inspect or --print) visits (or prints) each screen again after each click that changes "
    "what it shows\n"
    "(every column heading, every User Activity type, the first row of every breakdown list and\n"
    "activity table, also of the list each clickable card opens, a bar of every bar chart), each\n"
    "a screen of its own named \"SCREEN \u00b7 WHAT\"; a value cut so that it reads as another\n"
    "(\"10.0 m\" of \"10.0 ms\") is written with \"misread\": true.\n"
    "--font-points N sets the system font to N points (as a desktop's setting does; 9 without one).\n"
    "--size WxH sets the window size (default 1200x800); --pane opens the AI Analysis pane on\n"
    "every screen (both for --shots and --inspect). --inspect prints \"SCREEN: FAULT: window WxH, not\n"
    "the WxH asked\" for each screen shown in a window of another size and then their count, and\n"
    "ends with status 1.\n"
    "--answer (implies --pane) opens the pane on every screen as a user does: the\n"
    "window 320 pixels wider, the explain button clicked and the model's answer (or the size warning)\n"
    "awaited, the window narrowed to the asked size, the pane's edge dragged to 420 and back.\n"
    "A model must answer on the default ports (tools/screen-walk.sh runs one in a network namespace\n"
    "of the walk's own, under Xvfb with a desktop's font setting).\n"
    "--all shows every entry (the \"All\" date preset) in place of the last seven days (for\n"
    "--inspect too), and adds to each visit the time until its figures were shown (no \"Analyzing\" overlay "
    "left)\n"
    "and the longest GUI stall (the longest time the GUI thread took to answer a ping); on Log\n"
    "Correlation it also clicks \"By Severity\", then makes the window 200 pixels narrower and wide\n"
    "again, each a visit of its own, before choosing an incident; on the troubleshooter's first step it\n"
    "types a From date a day after the logs' first entry into the date filter (whole text selected, key by\n"
    "key, then Return) and clicks \"All\" again, printing \"SCREEN From date: longest GUI stall N ms\"\n"
    "and \"SCREEN All: longest GUI stall N ms\" (from the first key, from the click).\n"
    "--print DIR writes every screen's print (both Log Correlation steps, all three\n"
    "troubleshooter steps, the timeline's day) and every shown table's print into DIR as PDF\n"
    "files, without the print dialog, and prints one line per file: its path, its pages and\n"
    "the longest GUI stall from the request until the file was written; then the resident memory\n"
    "before the first print and after the last (back on the overview); then reads every file back\n"
    "with pdftotext and prints \"FILE: FAULT\" for each cut figure, figure or time broken over two\n"
    "lines, value broken inside a number, a %-escape or an address without the continuation mark,\n"
    "table cell that does not show its value whole (characters lost, \"…\" inside the value, the mark\n"
    "inside a line, a line broken inside a word without the mark, a cut inside a %-escape or an\n"
    "address) and ligature glyph in the text, and \"FILE: page N: cut at its end: …\" for each table\n"
    "cell cut with \"…\" where its lines end (no fault; a line longer than 160 characters shows its\n"
    "first 160 and \" [+N chars]\"), then a \"print checks:\" line with their\n"
    "counts, the cells compared, the values cut at their end, the lines continued with the mark and\n"
    "the least scale a sheet was printed at; the status is 1 when a file has a fault.\n"
    "--dialogs DIR (with --size) drops the first LOG, with a run of NUL bytes put in its middle, and the\n"
    "last on the import screen and saves the staged card and its tool tip (DIR/import-nul*.png), then\n"
    "connects to the Admin API emulator on 127.0.0.1, whose self-signed certificate names a long host,\n"
    "through the import screen's form and saves the trust prompt (DIR/trust-untrusted*.png); prints\n"
    "each text of the card and the prompt with its point size and contrast, \"FAULT\" where one is cut,\n"
    "clipped, under 9 points or under 4.5:1, then \"dialogs: N faults\"; status 1 on a fault.\n"
    "--presets clicks every date preset (\"24h\", \"7d\", \"14d\", \"30d\", then \"All\") on every\n"
    "screen and wizard step after its visit in the first round, as a user clicks them, and prints for each\n"
    "\"SCREEN PRESET: longest GUI stall N ms\" (from the click until the screen has settled); on Server\n"
    "Stats it then sets the 15 minutes from an hour after the logs' first entry through the From and To\n"
    "pickers (\"SCREEN 15 min: ...\") and clicks \"All\" again.\n"
    "--search TEXT types TEXT into the search field of every table of every visited screen, a key\n"
    "every 25 ms, and prints for each such screen \"SCREEN search: longest GUI stall N ms, R rows\n"
    "found\" (from the first key until the found rows are shown; R over all its tables).\n"
    "--samples DIR writes the sample logs of every type into DIR, as the application's sample\n"
    "generator writes them (its default volume, the 14 days before now), and loads them with the LOGs;\n"
    "--sample-count N writes N entries per type in place of the default volume.\n"
    "--explain serves the model emulator (Ollama) on 127.0.0.1:11434 itself and, after each visit\n"
    "where the explain button shows, measures the screen's prompt afresh and clicks the button, then\n"
    "prints \"SCREEN explain: estimate E, shown S, sent T tokens (budget B, window W, read whole)\": E the\n"
    "characters-per-entry estimate, S the button's figure, T the size of the whole request the emulator\n"
    "received (system prompt and question; or, when S exceeds the budget and nothing is sent, of the\n"
    "request written as the click writes it), W the window the request named and whether the emulated\n"
    "server (whose own window is 4,096 tokens) read it whole (\"READ ONLY R of T\" when not), then the\n"
    "time until the figure showed and the longest GUI stall meanwhile; \"DIFFERENT\" marks S != T.\n"
    "--clear-all ends the run with Clear All and prints its longest GUI stall, then the memory\n"
    "beside a fresh window's.\n"
    "--reload (with --clear-all) then loads the logs again, prints its longest GUI stall\n"
    "(\"reload: longest GUI stall N ms\") and the highest memory of that load beside the first load's.\n"
    "The application is built as the application builds itself (model servers looked for on\n"
    "their default ports), with its settings in a private folder; the first line names the model\n"
    "servers asked and what answered.\n"
    "--paths N walks N random paths of K steps (default 12), seeded from S on (default 1), each\n"
    "in a window of its own and home to one screen whose figures follow the date window in turn: a\n"
    "date preset clicked or a date typed on it or on another screen, another screen visited, Clear All\n"
    "clicked and the logs loaded again, the language changed, the window resized, the AI Analysis pane\n"
    "opened or closed, another window over the same store loading the logs once more or clicking Clear\n"
    "All (which closes the path's window: the path goes on in the other after a new load), each step\n"
    "ending back home; after each its cards, table row counts and first\n"
    "rows and chart totals are compared with a window opened afresh with the same date window. It\n"
    "prints \"path SEED HOME: C compared, D differed\" per path, the steps and lines of a path's first\n"
    "difference, then \"paths: P walked, S steps, C compared, D differed, F paths with a difference\"; the\n"
    "status is 1 when any differed. --home TYPE (a log type's raw value: access, event, stats, ...)\n"
    "makes that log's screen the home of every path.\n"
    "--incident-paths N walks N random paths of K steps (default 12) through Log Correlation in one\n"
    "window, seeded from S on: \"All\" clicked, an incident opened and one or two of its anomaly rows\n"
    "unfolded, then each step an end of the date window typed a minute or an hour away, into the\n"
    "incident, past it, or \"All\" clicked. After each, step 2 must show the new run's incident that\n"
    "holds most of the anomalies it showed (the same moment, log and kind) with the rows unfolded before\n"
    "still unfolded where their anomalies are in it, and print it; only when none is left, step 1 with\n"
    "\"Incident No Longer Detected\". It prints \"incident path SEED: C checked, F followed, G gone, X\n"
    "faults\", each step (\"To -1 h: followed 462 anomalies to 454 of 459 (start +5 min 33 s), 2 of 2\n"
    "rows open\"), a path's first fault, then \"incident paths: P walked, C checked, F followed, G gone,\n"
    "X faults, Q paths with a fault\"; the status is 1 when any step broke the rule.\n"
    "A log that could not be read or held no entries is named on standard error; when no\n"
    "entries were loaded at all, the run ends there with status 1.\n"
    "--sweep [--widths FROM:TO:STEP] [--heights H,H...] [--screens KEY,KEY...] [--shots DIR] walks\n"
    "every screen (or those named: a log type's raw name such as access or stats, troubleshooter,\n"
    "correlation, timeline, assistant, server, ddr, overview) along the window's widths (default\n"
    "1000:1600:10 at heights 600,800): on each screen the pane opened with a model's answer, then\n"
    "every size reached both ways, the window resized with the pane open and the pane opened at that\n"
    "size with the explain button. At each size --drag-pane then drags the pane's edge to its widest\n"
    "and to its narrowest (\"pane wider\", \"pane narrower\"), --drag-sidebar the sidebar's edge 200 px\n"
    "towards the page and then to the sidebar's narrowest (\"sidebar wider\", \"sidebar narrower\"), each\n"
    "dragged back after, --change-font sets the system font two points larger (below 11 points) or\n"
    "smaller (from 11 up) and back while the\n"
    "screen shows (\"font changed\", \"font back\"), and --click-rows clicks the first row of each data\n"
    "table and Ctrl-clicks it again (\"row clicked\": a fault when the row is no longer under the\n"
    "pointer); --every-way does all four. Prints \"SCREEN at WxH (WAY): FAULT\" for a page wider than "
    "its view, a table that\n"
    "scrolls sideways, a value cut so that it reads as another, a text cut without \"\u2026\" or two\n"
    "headings of one table that read alike (with --shots, the window at each flagged size saved as\n"
    "DIR/sweep-SCREEN-WxH-way.png), then \"sweep: N points, F faults at P points (S screens, W widths,\n"
    "H heights, both ways)\" and the flagged widths per screen; status 1 when any point has a fault.\n";

namespace {

// Walks the paths one after another in a single Application and adds up their results. Each path
// compares its home screen with a freshly opened window after every step; here the results are
// only counted and printed. Returns 1 when at least one path differed, however many differences it
// had.
int runPaths(int paths, int steps, std::uint32_t seed, std::optional<LogType> home, const QStringList& logs) {
    const std::unique_ptr<Application> application = Application::create();
    const std::vector<ActiveView> homes =
        home ? std::vector<ActiveView>{ActiveView::log(*home)} : inspect::pathHomes();
    int stepsWalked = 0, compared = 0, differed = 0, faulty = 0;
    for (int i = 0; i < paths; ++i) {
        inspect::PathOptions options;
        // Path i uses the first seed plus i, so --seed 7 with three paths walks seeds 7, 8 and 9,
        // and the seed printed for a path is the one to start from to repeat it.
        options.seed = seed + static_cast<std::uint32_t>(i);
        options.steps = steps;
        // The home follows the path's place in the run, not its seed: with four homes the fifth
        // path is back at the first. A path repeated alone by its seed therefore begins at the
        // first home unless --home names another. The list must not be empty, as its size is the
        // divisor.
        options.home = homes[static_cast<std::size_t>(i) % homes.size()];
        // The walk calls this whenever it needs the logs loaded. It returns only when parsing has
        // ended and the window has moved on to the overview, because a step taken in between would
        // meet half a store or be overridden by that change of screen.
        options.load = [&logs](AppState& state) {
            state.loadFiles(logs);
            while (state.data().isParsing() ||
                   state.activeView() != ActiveView::of(ActiveView::Kind::overview))
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        };
        const inspect::PathResult result = inspect::walkPath(*application, options);
        // A path may end in any language one of its steps chose. English is put back before the
        // title is printed below and before the next path starts, so the output and the starting
        // point do not depend on the path before.
        inspect::installLanguage(QStringLiteral("en"));
        stepsWalked += static_cast<int>(result.steps.size());
        compared += result.compared;
        differed += result.differed;
        // Counts paths, where differed counts single differences: a path with three of them adds 3
        // to differed and 1 here, and the exit status rests on this one.
        faulty += result.differed > 0 ? 1 : 0;
        std::printf("path %u %s: %d compared, %d differed\n", options.seed,
                    qPrintable(screenTitle(*options.home)), result.compared, result.differed);
        if (!result.firstDifference.isEmpty()) std::printf("%s\n", qPrintable(result.firstDifference));
        // Long runs are usually watched through a pipe or a file, where standard output is
        // buffered in blocks. Flushing after each path keeps its lines from being lost if a later
        // path crashes.
        std::fflush(stdout);
    }
    std::printf("paths: %d walked, %d steps, %d compared, %d differed, %d paths with a difference\n", paths,
                stepsWalked, compared, differed, faulty);
    return faulty > 0 ? 1 : 0;
}

// Walks all the paths in one window whose logs are loaded once, so a path starts from the state
// the one before it left and has to bring itself to a known one. Returns 1 when any path broke the
// rule for the incident shown.
int runIncidentPaths(int paths, int steps, std::uint32_t seed, const QStringList& logs) {
    const std::unique_ptr<Application> application = Application::create();
    MainWindow* window = application->newWindow();
    window->resize(1200, 800);
    inspect::settle();
    AppState& state = window->appState();
    state.loadFiles(logs);
    // Two things are awaited: the parser, and the change to the overview that follows it. Starting
    // a path between the two would let that change take the screen away from under the first step.
    while (state.data().isParsing() || state.activeView() != ActiveView::of(ActiveView::Kind::overview))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    inspect::settle();
    int checked = 0, followed = 0, gone = 0, faults = 0, faulty = 0;
    for (int i = 0; i < paths; ++i) {
        inspect::IncidentPathOptions options;
        options.seed = seed + static_cast<std::uint32_t>(i);
        options.steps = steps;
        const inspect::IncidentPathResult result = inspect::walkIncidentPath(*window, options);
        checked += result.checked;
        followed += result.followed;
        gone += result.gone;
        faults += result.faults;
        // One per path with a fault, so the last line can tell ten faults in one path from one
        // fault in each of ten.
        faulty += result.faults > 0 ? 1 : 0;
        std::printf("incident path %u: %d checked, %d followed, %d gone, %d faults\n", options.seed,
                    result.checked, result.followed, result.gone, result.faults);
        for (const QString& step : result.steps)
            std::printf("  %s\n", qPrintable(step));
        if (!result.firstFault.isEmpty()) std::printf("%s\n", qPrintable(result.firstFault));
        std::fflush(stdout);
    }
    std::printf(
        "incident paths: %d walked, %d checked, %d followed, %d gone, %d faults, %d paths with a fault\n",
        paths, checked, followed, gone, faults, faulty);
    return faulty > 0 ? 1 : 0;
}

// Visits the screens once with the given options, writes a JSON record for each page, text widget
// and table, and prints a line for each finding. The output file is opened first, so a path that
// cannot be written fails before the logs are loaded. An existing file is emptied.
int runInspection(const QString& file, const QString& language, const QSize& size, bool pane, bool answer,
                  bool everything, bool clicks, const QStringList& logs) {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
        return 1;
    }
    inspect::installLanguage(language.isEmpty() ? QStringLiteral("en") : language);
    inspect::InspectedWindow window(inspect::InspectedWindow::Wiring::likeTheApplication);
    bench::reportModelServers(window.window());
    window.loadLogs(logs);
    // Done before the walk, so every screen is recorded with all entries, and followed by a
    // settling so that the first screen is not read while its figures are still being worked out.
    if (everything) {
        AppState& state = window.window().appState();
        state.setDateStart(std::nullopt);
        state.setDateEnd(std::nullopt);
        inspect::settle();
    }
    inspect::WalkOptions options;
    options.size = size;
    options.analysisPane = pane;
    options.answer = answer;
    options.clicks = clicks;
    int widgets = 0;
    int tables = 0;
    int sideways = 0;
    int byDesign = 0;  // data table grids, which scroll sideways by design
    int unmarked = 0;  // texts broken inside a word without "↩"
    int otherSize = 0; // screens shown in a window of another size than asked
    for (const inspect::ScreenRecords& screen : window.walk(options)) {
        // Compact JSON holds no line breaks of its own, and those inside strings are written as
        // escapes, so one record is exactly one line and a reader can take the file line by line.
        out.write(QJsonDocument(screen.page.toJson()).toJson(QJsonDocument::Compact) + '\n');
        // A screen may refuse to be as small as asked, which makes its records answer a different
        // question. They are still written, but the mismatch is printed and is what turns the exit
        // status to 1.
        if (screen.windowSize != size) {
            ++otherSize;
            std::printf("%s%s: FAULT: window %dx%d, not the %dx%d asked\n", qPrintable(screen.page.screen),
                        screen.page.step ? qPrintable(QStringLiteral(" step %1").arg(screen.page.step)) : "",
                        screen.windowSize.width(), screen.windowSize.height(), size.width(), size.height());
        }
        for (const inspect::WidgetRecord& record : screen.widgets) {
            out.write(QJsonDocument(record.toJson()).toJson(QJsonDocument::Compact) + '\n');
            ++widgets;
            // The record has been written and counted by now. The rest of the loop is only for
            // texts broken without the mark, so the two totals in the summary have the same base.
            if (!record.brokenUnmarked) continue;
            ++unmarked;
            std::printf("%s: %s broken inside a word without the mark: %s\n", qPrintable(screen.page.screen),
                        qPrintable(record.name.isEmpty() ? record.className : record.name),
                        qPrintable(record.text));
        }
        for (const inspect::TableRecord& table : screen.tables) {
            out.write(QJsonDocument(table.toJson()).toJson(QJsonDocument::Compact) + '\n');
            ++tables;
            // Counts a grid only when its columns are wider than it at this size. One that is
            // allowed to scroll but fits adds nothing. It stands before the next test, which skips
            // the tables that need no report.
            if (table.scrollsSideways() && table.sidewaysByDesign) ++byDesign;
            if (!table.needsSidewaysScroll()) continue;
            ++sideways;
            std::printf("%s%s: table %s (%s) needs a sideways scroll: columns %d px in %d px\n",
                        qPrintable(screen.page.screen),
                        table.step ? qPrintable(QStringLiteral(" step %1").arg(table.step)) : "",
                        qPrintable(table.name.isEmpty() ? table.className : table.name),
                        qPrintable(table.headings.join(QStringLiteral(", "))), table.contentWidth,
                        table.viewportWidth);
        }
    }
    std::printf("%d widget records written to %s, %d of them broken inside a word without the mark\n",
                widgets, qPrintable(file), unmarked);
    std::printf("%d tables, %d of them need a sideways scroll (and %d data table grids scroll sideways by "
                "design)\n",
                tables, sideways, byDesign);
    // Broken words and sideways scrolls are reported but leave the status at 0. Only a window of
    // the wrong size fails the run, since the other figures were then not taken at the size asked
    // for.
    if (otherSize > 0) {
        std::printf("%d screens shown in a window of another size than asked\n", otherSize);
        return 1;
    }
    return 0;
}

// The walk along the widths: every screen (or those named) at every size,
// reached both ways, with a model's answer in the pane.
int runSweep(const inspect::SweepOptions& options, const QString& language, const QString& shots,
             const QStringList& logs) {
    inspect::installLanguage(language.isEmpty() ? QStringLiteral("en") : language);
    inspect::InspectedWindow window(inspect::InspectedWindow::Wiring::likeTheApplication);
    bench::reportModelServers(window.window());
    window.loadLogs(logs);
    if (!shots.isEmpty()) QDir().mkpath(shots);
    int points = 0;
    int flagged = 0;
    int faults = 0;
    QStringList screens;
    // The map sorts the screens and the set sorts the widths and drops repeats: a screen flagged
    // at 1000x600 and at 1000x800, each time on the way up and down, shows 1000 once in the
    // closing list.
    std::map<QString, std::set<int>> flaggedWidths;
    QElapsedTimer timer;
    timer.start();
    // Called once for each point while the window still has that point's size and content, which
    // is why the picture further down can be taken from the live window. The captured counters
    // outlive the call, as the sweep runs to its end before the summary is printed.
    window.sweep(options, [&](const inspect::SweepPoint& point) {
        ++points;
        const inspect::ScreenRecords& r = point.records;
        // Step 0 means a screen without steps and adds nothing. The steps of a wizard get names of
        // their own, so their flagged widths are kept apart.
        const QString screen =
            r.page.screen + (r.page.step ? QStringLiteral(" step %1").arg(r.page.step) : QString());
        if (!screens.contains(screen)) screens << screen;
        const QString at = QStringLiteral(" at %1x%2 (%3)")
                               .arg(point.size.width())
                               .arg(point.size.height())
                               .arg(inspect::sweepWayName(point.way));
        // Two sources are joined: what can be read from the recorded widgets and tables, and what
        // the sweep noticed itself while it moved the window or clicked. A window that did not
        // take the size asked for is added as one more fault.
        QStringList found = inspect::sweepFaults(r) + point.faults;
        if (r.windowSize != point.size)
            found
                << screen +
                       QStringLiteral(": window %1x%2").arg(r.windowSize.width()).arg(r.windowSize.height());
        if (found.isEmpty()) return;
        ++flagged;
        faults += static_cast<int>(found.size());
        flaggedWidths[screen].insert(point.size.width());
        for (const QString& fault : found) {
            // Fault texts have the form "SCREEN: FAULT", and the size and way are put in between.
            // "Access: text cut" at 1000 by 600 becomes "Access at 1000x600 (WAY): text cut". The
            // split is at the first ": ", so a later colon inside the fault stays where it is, and
            // each text must hold one.
            const qsizetype colon = fault.indexOf(QStringLiteral(": "));
            std::printf("%s%s%s\n", qPrintable(fault.left(colon)), qPrintable(at),
                        qPrintable(fault.mid(colon)));
        }
        std::fflush(stdout);
        if (!shots.isEmpty()) {
            QString file = QStringLiteral("sweep-%1-%2x%3-%4")
                               .arg(screen.toLower())
                               .arg(point.size.width())
                               .arg(point.size.height())
                               .arg(inspect::sweepWayName(point.way));
            // Each run of other characters becomes a single hyphen, so the spaces of a title such
            // as "log correlation step 2" give "log-correlation-step-2". Size and way are part of
            // the name, so the pictures of one screen at different points do not overwrite each
            // other.
            file.replace(QRegularExpression(QStringLiteral("[^a-z0-9x]+")), QStringLiteral("-"));
            // The widget is asked to draw itself rather than the screen being copied, so these
            // pictures can also be taken on the offscreen platform.
            QWidget& win = window.window();
            if (!win.grab().save(QDir(shots).filePath(file + QStringLiteral(".png"))))
                std::fprintf(stderr, "could not save %s\n", qPrintable(file));
        }
    });
    std::printf(
        "sweep: %d points, %d faults at %d points (%d screens, %d widths, %d heights, both ways) in %.0f s\n",
        points, faults, flagged, static_cast<int>(screens.size()), static_cast<int>(options.widths.size()),
        static_cast<int>(options.heights.size()), static_cast<double>(timer.elapsed()) / 1000.0);
    // Printed after the totals, one line per screen with at least one fault, as in
    // "1000,1010,1020". A screen that is missing here had no fault at any point.
    for (const auto& [screen, widths] : flaggedWidths) {
        QStringList list;
        for (int w : widths)
            list << QString::number(w);
        std::printf("  %s: flagged at widths %s\n", qPrintable(screen), qPrintable(list.join(u',')));
    }
    return flagged > 0 ? 1 : 0;
}

// The sample logs of every type, as the application's generator writes them
// (its default volume, the 14 days before now), as files in `dir`: the
// paths, or none when one could not be written.
QStringList writeSampleLogFiles(const QString& dir, std::int64_t perType) {
    QDir().mkpath(dir);
    // Draws on Qt's global generator, which is seeded afresh for each process, so two runs do not
    // write the same entries. To measure the same logs twice, keep the files and pass them as
    // LOGs.
    SampleRandom random(*QRandomGenerator::global());
    QStringList paths;
    bool failed = false;
    writeSampleLogs(
        perType, random, QDateTime::currentDateTime(), [&](LogType type, const SampleLines& lines) {
            // Named as the server names them, as a user's copies are.
            const QString path = QDir(dir).filePath(QString::fromLatin1(bench::serverLogFileName(type)));
            QFile file(path);
            const std::string text = joinSampleLines(lines);
            // Three ways to fail are caught: the file does not open, fewer bytes are taken than
            // given, or the buffered rest does not reach the disk. The flush matters on a full
            // disk, where write can succeed into the buffer and the error shows only afterwards.
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                file.write(text.data(), static_cast<qint64>(text.size())) !=
                    static_cast<qint64>(text.size()) ||
                !file.flush()) {
                std::fprintf(stderr, "could not write %s\n", qPrintable(path));
                failed = true;
            }
            // Added even after a failure, since the list is thrown away as a whole then. The
            // generator goes on with the remaining types, so each file that fails is named.
            paths << path;
        });
    // An empty list is the sign of failure, and main ends with status 1 on it. One failed file is
    // enough, because a run over some of the types would look like a full one. The files already
    // written stay in the directory.
    return failed ? QStringList() : paths;
}

} // namespace

// Reads the options, writes sample logs if asked, then hands over to one of the special modes or
// does the plain run: load the logs, visit each screen for the given rounds, sample the memory,
// and clear and load again if asked. Status 2 stands for wrong arguments, 1 for a run that failed
// or found faults, 0 for the rest.
int main(int argc, char** argv) {
    // Comes before QApplication is built, so the help can be shown where no display is available.
    if (tools::printUsageIfAsked(argc, argv, kUsage)) return 0;
    // The platform plugin is chosen while QApplication is constructed, so the variable has to be
    // set before that. A value already in the environment wins, which is how a run under a real
    // display or Xvfb is started.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    int rounds = 2;
    QString shots;
    bool wholePages = false;
    QString dialogDir;
    QString language;
    QStringList logs;
    QString inspectFile;
    QString printDir;
    QString searchText;
    QSize size(1200, 800);
    bool pane = false;
    bool answer = false;
    bool everything = false;
    bool clearAll = false;
    bool reload = false;
    bool presets = false;
    bool explain = false;
    bool clicks = false;
    int paths = 0;
    int incidentPaths = 0;
    int pathSteps = 12;
    std::uint32_t pathSeed = 1;
    std::optional<LogType> pathHome;
    bool sweep = false;
    inspect::SweepOptions sweepOptions;
    QString sampleDir;
    std::int64_t sampleCount = kDefaultSampleBaseCount;
    double fontPoints = 0;
    // An option with a value matches only while another argument follows, so argv is not read past
    // its end. Whatever matches nothing is taken as a log path. The counts go through atoi and a
    // lower bound of 1, so "0" or a word gives 1.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--language") == 0 && i + 1 < argc)
            language = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--inspect") == 0 && i + 1 < argc)
            inspectFile = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--print") == 0 && i + 1 < argc)
            printDir = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--search") == 0 && i + 1 < argc)
            searchText = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--pane") == 0)
            pane = true;
        else if (std::strcmp(argv[i], "--answer") == 0)
            pane = answer = true;
        else if (std::strcmp(argv[i], "--all") == 0)
            everything = true;
        else if (std::strcmp(argv[i], "--clear-all") == 0)
            clearAll = true;
        else if (std::strcmp(argv[i], "--reload") == 0)
            clearAll = reload = true;
        else if (std::strcmp(argv[i], "--presets") == 0)
            presets = true;
        else if (std::strcmp(argv[i], "--explain") == 0)
            explain = true;
        else if (std::strcmp(argv[i], "--clicks") == 0)
            clicks = true;
        else if (std::strcmp(argv[i], "--paths") == 0 && i + 1 < argc)
            paths = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--incident-paths") == 0 && i + 1 < argc)
            incidentPaths = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--steps") == 0 && i + 1 < argc)
            pathSteps = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc)
            pathSeed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (std::strcmp(argv[i], "--home") == 0 && i + 1 < argc) {
            // An unknown log type ends the run here, before anything is loaded, rather than
            // falling back to the usual homes, which would walk other screens than the ones asked
            // for.
            pathHome = logTypeFromRawValue(argv[++i]);
            if (!pathHome) {
                std::fputs(kUsage, stderr);
                return 2;
            }
        } else if (std::strcmp(argv[i], "--sweep") == 0)
            sweep = true;
        else if (std::strcmp(argv[i], "--drag-pane") == 0)
            sweepOptions.dragPane = true;
        else if (std::strcmp(argv[i], "--drag-sidebar") == 0)
            sweepOptions.dragSidebar = true;
        else if (std::strcmp(argv[i], "--change-font") == 0)
            sweepOptions.changeFont = true;
        else if (std::strcmp(argv[i], "--click-rows") == 0)
            sweepOptions.clickRows = true;
        else if (std::strcmp(argv[i], "--every-way") == 0)
            sweepOptions.dragPane = sweepOptions.dragSidebar = sweepOptions.changeFont =
                sweepOptions.clickRows = true;
        else if (std::strcmp(argv[i], "--widths") == 0 && i + 1 < argc) {
            // value() gives an empty text for a missing part, which turns into 0, so "1000" alone
            // is refused by the test below and not read out of bounds. The step may be left out:
            // "1000:1600" goes by 10.
            const QStringList range = QString::fromLocal8Bit(argv[++i]).split(u':');
            const int from = range.value(0).toInt();
            const int to = range.value(1).toInt();
            const int step = range.value(2, QStringLiteral("10")).toInt();
            if (range.size() < 2 || from <= 0 || to < from || step <= 0) {
                std::fputs(kUsage, stderr);
                return 2;
            }
            // The end is included only when the steps land on it: 1000:1100:50 gives 1000, 1050
            // and 1100, while 1000:1100:40 stops at 1080. The widths are added to those already
            // there, so the option can be given twice for two ranges.
            for (int w = from; w <= to; w += step)
                sweepOptions.widths.push_back(w);
        } else if (std::strcmp(argv[i], "--heights") == 0 && i + 1 < argc) {
            // Entries that are not positive numbers are passed over without a message. When none
            // is left, the list stays empty and the default heights are filled in before the
            // sweep.
            for (const QString& h : QString::fromLocal8Bit(argv[++i]).split(u','))
                if (h.toInt() > 0) sweepOptions.heights.push_back(h.toInt());
        } else if (std::strcmp(argv[i], "--screens") == 0 && i + 1 < argc) {
            // Log types by their raw names ("access", "stats"), and the tools.
            for (const QString& key : QString::fromLocal8Bit(argv[++i]).split(u',')) {
                // Log types are tried first and the table of tools after them, so a name found in
                // both would mean the log. The order given on the command line is kept in the
                // list.
                if (const auto type = logTypeFromRawValue(key.toStdString())) {
                    sweepOptions.screens.push_back(ActiveView::log(*type));
                    continue;
                }
                const std::pair<const char*, ActiveView::Kind> tools[] = {
                    {"troubleshooter", ActiveView::Kind::troubleshooter},
                    {"correlation", ActiveView::Kind::logCorrelation},
                    {"timeline", ActiveView::Kind::ganttChart},
                    {"assistant", ActiveView::Kind::aiAssistant},
                    {"server", ActiveView::Kind::server},
                    {"ddr", ActiveView::Kind::ddrImport},
                    {"overview", ActiveView::Kind::overview}};
                // Compares whole names, upper and lower case apart: "timeline" is found,
                // "Timeline" is not and ends the run with the usage text.
                const auto tool = std::find_if(std::begin(tools), std::end(tools),
                                               [&](const auto& t) { return key == QLatin1String(t.first); });
                if (tool == std::end(tools)) {
                    std::fputs(kUsage, stderr);
                    return 2;
                }
                sweepOptions.screens.push_back(ActiveView::of(tool->second));
            }
        } else if (std::strcmp(argv[i], "--font-points") == 0 && i + 1 < argc) {
            // A word that is no number becomes 0 and falls below the lower bound, so it is refused
            // together with sizes the layout is not meant to be tried at. The initial 0 therefore
            // means that the option was not given.
            fontPoints = std::atof(argv[++i]);
            if (fontPoints < 6 || fontPoints > 24) {
                std::fputs(kUsage, stderr);
                return 2;
            }
        } else if (std::strcmp(argv[i], "--sample-count") == 0 && i + 1 < argc) {
            // Text turns into 0 here, which the next test refuses along with negative counts, so
            // the generator gets at least 1 entry per type.
            sampleCount = std::atoll(argv[++i]);
            if (sampleCount <= 0) {
                std::fputs(kUsage, stderr);
                return 2;
            }
        } else if (std::strcmp(argv[i], "--samples") == 0 && i + 1 < argc) {
            sampleDir = QString::fromLocal8Bit(argv[++i]);
        } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            // Splits at a small x only, so "1200X800" is one piece and is refused, as are three
            // parts or a side that is not above 0.
            const QStringList wh = QString::fromLocal8Bit(argv[++i]).split(u'x');
            if (wh.size() != 2 || wh[0].toInt() <= 0 || wh[1].toInt() <= 0) {
                std::fputs(kUsage, stderr);
                return 2;
            }
            size = QSize(wh[0].toInt(), wh[1].toInt());
        } else if (std::strcmp(argv[i], "--shots") == 0 && i + 1 < argc)
            shots = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "--whole-pages") == 0)
            wholePages = true;
        else if (std::strcmp(argv[i], "--dialogs") == 0 && i + 1 < argc)
            dialogDir = QString::fromLocal8Bit(argv[++i]);
        else
            logs << QString::fromLocal8Bit(argv[i]);
    }
    // Waits until all the options are read, so --sample-count works on either side of --samples.
    // The new files are added after the LOGs given by name, and they alone are enough for a run.
    if (!sampleDir.isEmpty()) {
        const QStringList written = writeSampleLogFiles(sampleDir, sampleCount);
        if (written.isEmpty()) return 1;
        logs << written;
    }
    if (logs.isEmpty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    // A desktop's own system font (GNOME's is 11 points, KDE's 10; without
    // a desktop Qt's is 9): every text style scales from it.
    if (fontPoints > 0) {
        // Takes a copy of the current font and changes only its size, so the family stays. It is
        // set before any window exists, because texts measured at the old size would otherwise
        // need a second layout, which a desktop's setting does not cause at start.
        QFont font = QApplication::font();
        font.setPointSizeF(fontPoints);
        QApplication::setFont(font);
    }
    // The application as `main` builds it, its settings kept apart from the user's.
    const bench::PrivateSettings privateSettings;
    // The plain run gets its language only from here. The sweep, inspection and print modes
    // install theirs again when they start, with English when none was given.
    startLikeTheApplication(qtApp, language.isEmpty() ? std::nullopt : std::optional(QStringList{language}));
    // From here the modes are tried in a fixed order and the first that was asked for ends the
    // program: sweep, inspection, dialogs, prints, paths, incident paths. With two of them on the
    // command line the later one does not run, and --rounds has no effect on any of them.
    if (sweep) {
        // The defaults give 61 widths, 1000 to 1600 by 10, at two heights, so 122 sizes for each
        // screen before the directions and extra actions multiply them.
        if (sweepOptions.widths.empty())
            for (int w = 1000; w <= 1600; w += 10)
                sweepOptions.widths.push_back(w);
        if (sweepOptions.heights.empty()) sweepOptions.heights = {600, 800};
        return runSweep(sweepOptions, language, shots, logs);
    }
    if (!inspectFile.isEmpty())
        return runInspection(inspectFile, language, size, pane, answer, everything, clicks, logs);
    if (!dialogDir.isEmpty()) {
        // The result may be below 0. It is then printed as 0 faults, but the status is 1, since
        // only an exact 0 counts as success. A script should go by the status and not by the
        // printed line.
        const int faults = bench::runDialogShots(dialogDir, size, logs);
        std::printf("dialogs: %d faults\n", std::max(0, faults));
        return faults == 0 ? 0 : 1;
    }
    if (!printDir.isEmpty()) return runPrints(printDir, language, everything, clicks, logs);
    if (paths > 0) return runPaths(paths, pathSteps, pathSeed, pathHome, logs);
    if (incidentPaths > 0) return runIncidentPaths(incidentPaths, pathSteps, pathSeed, logs);
    // The model the explain button's questions go to, recording them: on the
    // default Ollama port, where the window looks for one.
    test::LocalHttpServer model;
    // The emulator has to listen before the application is created, since the window looks for
    // model servers when it starts. It is declared ahead of the application, so it is destroyed
    // after it and no late request meets a server that has gone. Without --explain it never
    // listens.
    if (explain) {
        if (!model.listen(11434)) {
            std::fputs("--explain: 127.0.0.1:11434 is taken (stop the model server there)\n", stderr);
            return 1;
        }
        // Answers each request with the same settings that are used later to read the recorded
        // ones, so the window size the check reports is the one the reply was based on.
        model.setHandler([](const test::RecordedRequest& request) {
            return emulator::reply(emulator::Protocol::ollama, kModelSettings, request);
        });
    }
    const std::unique_ptr<Application> application = Application::create();
    Application& app = *application;
    MainWindow* window = app.newWindow();
    window->resize(size);
    window->show();
    // The window is finished before the first sample, so the figure "before loading" includes the
    // empty application and the growth after it belongs to the logs and their screens.
    inspect::settle();
    bench::reportModelServers(*window);
    const Sample start = sample();

    AppState& state = window->appState();
    // One stopwatch serves both uses: it is started just before the first load and restarted by
    // each visit. The load time it gives is therefore printed only after the first load, not after
    // a reload.
    QElapsedTimer timer;
    double loadedSeconds = 0; // from the drop until the overview was shown
    // Loads as a user does: the logs dropped on the import screen, then a
    // click on "Begin Parsing"; the window moves on to the overview only when
    // some entries were loaded. Prints `what`'s longest GUI stall, from the
    // drop until the overview has settled. The highest resident memory of
    // the load, in MB, or a negative figure when nothing was loaded.
    const auto load = [&](const char* what) {
        // The peak starts again here, so the figure read at the end belongs to this load alone.
        // Without it a reload would report the highest point of all the visits before it.
        resetPeakRss();
        FileImportView* import = nullptr;
        // Looked up afresh on each call, because the import screen of the first load is gone by
        // the time of a reload. Hidden ones are passed over, as a user could not drop anything on
        // them.
        for (FileImportView* screen : window->findChildren<FileImportView*>())
            if (screen->isVisible()) import = screen;
        QPushButton* begin =
            import ? import->findChild<QPushButton*>(QStringLiteral("beginParsingButton")) : nullptr;
        if (!begin) {
            std::fputs("no import screen with \"Begin Parsing\"\n", stderr);
            return -1.0;
        }
        QWidget* zone = import->findChild<QWidget*>(QStringLiteral("dropZone"));
        if (!zone) {
            std::fputs("no drop zone on the import screen\n", stderr);
            return -1.0;
        }
        // Created after the lookups and before the drop, so its clock and its longest stall cover
        // the user's wait and nothing else. It lives until the lambda returns, and its pings also
        // wake the blocking waits below.
        inspect::StallProbe probe;
        {
            QList<QUrl> dropped;
            // The path is made absolute first: a file URL has no working directory, so one built
            // from a relative path would not lead to the log.
            for (const QString& log : logs)
                dropped.append(QUrl::fromLocalFile(QFileInfo(log).absoluteFilePath()));
            // The events keep only a pointer to this object. That is enough because sendEvent
            // delivers at once and returns when the zone is done, so the data need not live beyond
            // the block.
            QMimeData mime;
            mime.setUrls(dropped);
            const QPoint at = zone->rect().center();
            // A drop without the entering drag before it is something Qt does not deliver in
            // practice, so a widget may prepare itself in the first event. Both are sent in the
            // order a real drag has.
            QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(zone, &enter);
            QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(zone, &drop);
        }
        // Blocking waits: processEvents with a time limit never sleeps, and
        // spinning here took a core from the load it measures.
        while (import->isStaging())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // One more turn lets what was posted at the end of staging be handled, so the button's
        // state read next is the final one.
        QCoreApplication::processEvents();
        // The button stays disabled when no dropped file could be used. The screen's own notice
        // goes to standard error, and clicking is skipped, since the wait for the overview would
        // have nothing to wait for.
        if (!begin->isEnabled()) {
            std::fprintf(stderr, "%s\n", qPrintable(import->loadNotice()));
            std::fputs("no file was staged\n", stderr);
            return -1.0;
        }
        // Taken from the probe's own clock, so it can be subtracted from the time the longest
        // stall ended. A stall that ended at 3400 ms after a click at 1400 ms is printed as 2.0 s;
        // one during staging gives a negative figure.
        const double clickedMs = probe.elapsedMs();
        clickWithMouse(begin);
        // The import screen goes once the overview is shown.
        const QPointer<FileImportView> importing(import);
        // Three stretches follow each other without a gap: the import screen passing its files on,
        // the parser at work, and entries present while the overview is not yet shown. The last
        // needs at least one entry, so a load that yields none ends the wait. The QPointer turns
        // null when the screen is deleted, which makes asking it harmless.
        const auto loading = [&] {
            return (importing && importing->isHandingOver()) || app.data().isParsing() ||
                   (app.data().totalEntryCount() > 0 &&
                    state.activeView() != ActiveView::of(ActiveView::Kind::overview));
        };
        while (loading())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        loadedSeconds = static_cast<double>(timer.elapsed()) / 1000.0;
        // Without entries the overview does not come, so there is nothing to settle. Otherwise the
        // overview's own work belongs to the load, and the longest stall is read only after it.
        if (app.data().totalEntryCount() > 0) settleInEventLoop(window);
        const double longestMs = probe.longestMs();
        // Printed whether or not other logs were loaded, so a run over nine logs of ten says which
        // one is missing from its figures.
        for (const QString& error : app.data().parseErrors())
            std::fprintf(stderr, "not loaded: %s\n", qPrintable(error));
        if (app.data().totalEntryCount() == 0) {
            std::fputs("no entries were loaded\n", stderr);
            return -1.0;
        }
        std::printf("%s: longest GUI stall %.0f ms\n", what, longestMs);
        std::printf("%s: the longest stall ended %.1f s after the click on \"Begin Parsing\"\n", what,
                    (probe.longestEndedMs() - clickedMs) / 1000.0);
        std::fflush(stdout);
        // The result is never negative on this path, so the callers can take any figure below 0 as
        // a failed load.
        return static_cast<double>(bench::processStatusKb("VmHWM:")) / 1024.0;
    };
    // Started as the last thing before the drop, since the seconds printed for the load are read
    // from it.
    timer.start();
    const double loadPeak = load("load");
    if (loadPeak < 0) return 1;
    // Lifted after the load, so the load itself is measured with the usual date window. The
    // settling below lets the overview take up all entries before the reference sample is made.
    if (everything) {
        state.setDateStart(std::nullopt);
        state.setDateEnd(std::nullopt);
    }
    inspect::settle();
    // This is the figure the percentages at the end refer to. It is taken on the overview with
    // everything delivered, which is also how each round ends.
    const Sample loaded = sample();
    std::printf("loaded %lld entries in %.1f s\n", static_cast<long long>(app.data().totalEntryCount()),
                loadedSeconds);
    std::printf("%-34s RSS %7.1f MB  heap %7.1f MB\n", "before loading", start.rssMb, start.heapMb);
    std::printf("%-34s RSS %7.1f MB  heap %7.1f MB\n", "after loading (overview)", loaded.rssMb,
                loaded.heapMb);

    // Only screens the application has registered are listed, so a build with fewer of them does
    // not end up on an empty page. The position in this list becomes the number at the front of
    // the picture names.
    std::vector<ActiveView> screens;
    for (LogType type : kAllLogTypes)
        if (app.screens().has(ActiveView::log(type))) screens.push_back(ActiveView::log(type));
    // Every other screen this build has, the overview last.
    for (ActiveView::Kind kind :
         {ActiveView::Kind::troubleshooter, ActiveView::Kind::logCorrelation, ActiveView::Kind::ganttChart,
          ActiveView::Kind::aiAssistant, ActiveView::Kind::server, ActiveView::Kind::ddrImport,
          ActiveView::Kind::diagnostics})
        if (app.screens().has(ActiveView::of(kind))) screens.push_back(ActiveView::of(kind));
    // The overview closes each round, so the last sample is taken on the same screen as the one
    // after loading, and the difference shows what the other screens left behind.
    screens.push_back(ActiveView::of(ActiveView::Kind::overview));

    // Starts from the loaded figure, so the highest value printed at the end is at least that,
    // even when the visits use less.
    double peakRss = loaded.rssMb;
    // Lives for the rest of the run and is reset before each thing it measures. Its pings from
    // another thread also keep the waits in settleInEventLoop turning.
    inspect::StallProbe stalls;
    // The button's figure against the question a click sends.
    const auto explainCheck = [&](const QString& title) {
        auto* button = window->findChild<ExplainButton*>();
        // A screen without the explain button gets no line at all, so the missing line means not
        // applicable and not a failure.
        if (!button || !button->isVisible()) return;
        AIAssistantState& ai = state.aiAssistant();
        // Measured afresh, as after a change of the date window.
        stalls.reset();
        QElapsedTimer measuring;
        measuring.start();
        // The stored count has to be dropped first, or the refresh could show the figure of the
        // visit again and the time measured would be close to nothing.
        state.promptEstimator().invalidate();
        button->refresh();
        // Both are awaited: the button may still show an estimate while the exact count runs, and
        // the count may be done before the button has taken it over.
        while (button->isEstimating() || state.promptEstimator().isCounting())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        const double measuredSeconds = static_cast<double>(measuring.elapsed()) / 1000.0;
        const double stallMs = stalls.longestMs();
        if (!button->shownTokens()) return;
        const std::int64_t shown = *button->shownTokens();
        const std::int64_t budget = promptBudget(ai.selectedModelContextLength());
        const std::optional<std::int64_t> estimate = estimatedPromptTokens(state);
        // Reads all requests recorded so far on each call and keeps the chats, so the window's
        // other questions to the server, such as which models it has, do not count as a sent
        // prompt.
        const auto chats = [&] { return emulator::ollamaChats(kModelSettings, model.requests()); };
        // Counted before the click, because the list holds the questions of earlier screens too.
        // Only a count above this one proves that this click sent something.
        const qsizetype before = chats().size();
        clickWithMouse(button);
        std::optional<std::int64_t> sent;
        const char* how = "sent";
        QString read; // what the emulated server read of it
        QElapsedTimer waited;
        waited.start();
        // Ends in one of three ways: a new request arrived, the click was refused because the
        // prompt exceeds the budget, or two minutes passed. In the last case sent stays empty, the
        // line says "nothing" and is marked "DIFFERENT", as an empty value equals no figure.
        while (waited.elapsed() < 120'000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
            if (const QList<emulator::OllamaChat> sentNow = chats(); sentNow.size() > before) {
                // The whole request, every message, counted by the application's rule.
                const emulator::OllamaChat& chat = sentNow.last();
                sent = test::sentRequestTokens(chat);
                read = QStringLiteral(", window %1, %2")
                           .arg(chat.window)
                           .arg(chat.readWhole() ? QStringLiteral("read whole")
                                                 : QStringLiteral("READ ONLY %1 of %2")
                                                       .arg(chat.readTokens)
                                                       .arg(chat.sentTokens));
                break;
            }
            if (ai.contextOverflow()) {
                // Refused: the request as the click writes it, written here.
                how = "refused, written";
                sent = requestTokensOf(buildUserPrompt(ai.questionForView(state.activeView()), state));
                break;
            }
        }
        // The answer is let through to its end, so its work does not run into the next visit's
        // timing.
        while (ai.isGenerating() || ai.isBuildingPrompt())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        // The same button closes the pane again, as a user would do it, so the next screen is laid
        // out without it and its memory is comparable with that of a run without --explain.
        if (ai.showChatPanel()) clickWithMouse(button);
        settleInEventLoop(window);
        std::printf(
            "%s explain: estimate %s, shown %lld, %s %s tokens (budget %lld%s)%s; shown after %.2f s, "
            "longest GUI stall %.0f ms\n",
            qPrintable(title), estimate ? std::to_string(*estimate).c_str() : "none",
            static_cast<long long>(shown), how, sent ? std::to_string(*sent).c_str() : "nothing",
            static_cast<long long>(budget), qPrintable(read), sent == shown ? "" : "  DIFFERENT",
            measuredSeconds, stallMs);
        std::fflush(stdout);
    };
    // One visit: `go` shows the screen or takes a step on it; the visit lasts
    // until its figures are shown and the window has settled.
    const auto visit = [&](int round, const QString& title, const QString& shotName,
                           const std::function<bool()>& go) {
        // Both clocks start before the step is taken, so the time and the stall of building the
        // screen count towards its visit.
        timer.restart();
        stalls.reset();
        // A step that could not be taken prints nothing and leaves the decision to the caller: a
        // wizard stops there, the other visits go on.
        if (!go()) return false;
        // The answer wins over the plain pane, as --answer sets both flags. Either is opened
        // inside the timed part, so the figures include the narrower layout of the page.
        if (answer)
            inspect::openPaneWithAnswer(*window, size);
        else if (pane)
            state.aiAssistant().setShowChatPanel(true);
        // The figures are on screen once no analysing overlay covers them;
        // the table's own work (search text, sort) may go on after that.
        QCoreApplication::processEvents();
        while (analysing(window))
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // The first of two times: until no overlay is left. The one printed in brackets is read
        // later and includes the settling, so the difference between them is work that goes on
        // after the figures are readable.
        const double figuresSeconds = static_cast<double>(timer.elapsed()) / 1000.0;
        settleInEventLoop(window);
        const double stallMs = stalls.longestMs();
        const Sample s = sample();
        // Only the sample taken when the visit has settled goes in here. A short peak in between
        // is seen only by the process peak printed at the end.
        peakRss = std::max(peakRss, s.rssMb);
        const QString name = QStringLiteral("round %1: %2").arg(round).arg(title);
        std::printf("%-34s RSS %7.1f MB  heap %7.1f MB  (%5.1f s)", qPrintable(name), s.rssMb, s.heapMb,
                    static_cast<double>(timer.elapsed()) / 1000.0);
        if (everything)
            std::printf("  figures after %.2f s, longest GUI stall %.0f ms", figuresSeconds, stallMs);
        std::printf("\n");
        std::fflush(stdout);
        // Pictures are taken in the first round only, since later rounds have the same names and
        // would overwrite them. "03-Log Correlation" becomes "03-log-correlation.png". The number
        // in front keeps the names apart in languages whose titles have no Latin letters left
        // after the replacement.
        if (round == 1 && !shots.isEmpty()) {
            QString file = shotName.toLower();
            file.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
            // Window id 0 stands for the whole desktop, so what lies over the window, such as a
            // pop-up, is in the picture too. A failed save is reported and the run goes on, as the
            // memory figures do not depend on it.
            const auto save = [&](const QString& path) {
                const QRect whole = window->screen()->geometry();
                if (!window->screen()->grabWindow(0, 0, 0, whole.width(), whole.height()).save(path))
                    std::fprintf(stderr, "could not save %s\n", qPrintable(path));
            };
            save(QDir(shots).filePath(file + QStringLiteral(".png")));
            // The rest of the page below the fold, as the wheel brings it into view.
            if (wholePages) {
                inspect::scrollPageDown(*window, [&](int stretch) {
                    save(QDir(shots).filePath(QStringLiteral("%1-scroll-%2.png").arg(file).arg(stretch)));
                });
                // Scrolled back to the top, so that the searches and clicks below find the page as
                // the visit left it. A screen without a scrolling page is passed over.
                if (QAbstractScrollArea* area = inspect::pageScrollArea(
                        window->detailRouter() ? window->detailRouter()->currentScreen() : nullptr))
                    area->verticalScrollBar()->setValue(0);
            }
        }
        // The extra checks run after the visit's line is printed, so what they use shows up in the
        // next sample and not in this one. The search is repeated in each round, the explain and
        // preset checks only in the first.
        if (!searchText.isEmpty()) inspect::printTableSearch(*window, title, searchText);
        if (explain && round == 1) explainCheck(title);
        if (presets && round == 1) {
            const auto settle = [&] { settleInEventLoop(window); };
            // The settling is handed in, so each preset's stall is measured until this same rule
            // calls the window quiet, and the figures can be compared with those of the visits.
            inspect::printPresetStalls(title, inspect::clickEveryPreset(*window, stalls, settle));
            // Back to every entry from a narrow window, where the Server
            // Stats screen's figures change the most.
            if (state.activeView() == ActiveView::log(LogType::stats))
                inspect::printPresetStalls(title, inspect::clickAllAfterNarrowRange(*window, stalls, settle));
        }
        return true;
    };
    for (int round = 1; round <= rounds; ++round) {
        for (const ActiveView& view : screens) {
            const QString title = screenTitle(view);
            // The index comes from the distance between the element and the start of the vector,
            // so the loop variable must stay a reference; a copy would give a meaningless number.
            // It is padded to two digits: the fourth screen is "03".
            const QString number = QStringLiteral("%1").arg(&view - screens.data(), 2, 10, QLatin1Char('0'));
            visit(round, title, number + u'-' + title, [&] {
                state.setActiveView(view);
                return true;
            });
            // Log Correlation's other timeline, chosen as a user chooses it,
            // then the window made narrower and wide again in that mode.
            if (everything && view == ActiveView::of(ActiveView::Kind::logCorrelation)) {
                // Several buttons can carry this name, the hidden ones among them, so the first
                // visible one is clicked. When there is none the step returns false and no line is
                // printed, while the two visits with the changed width still follow.
                visit(round, title + QStringLiteral(" By Severity"),
                      number + u'-' + title + QStringLiteral("-by-severity"), [&] {
                          for (QPushButton* button :
                               window->findChildren<QPushButton*>(QStringLiteral("By Severity")))
                              if (button->isVisible()) {
                                  clickWithMouse(button);
                                  return true;
                              }
                          return false;
                      });
                // Measures a new layout of the screen already shown, not a change of screen. The
                // width is worked out from the size asked for, so the default of 1200 goes to 1000
                // and the next visit brings it back.
                visit(round, title + QStringLiteral(" narrower"),
                      number + u'-' + title + QStringLiteral("-narrower"), [&] {
                          window->resize(size.width() - 200, size.height());
                          return true;
                      });
                visit(round, title + QStringLiteral(" wider"),
                      number + u'-' + title + QStringLiteral("-wider"), [&] {
                          window->resize(size);
                          return true;
                      });
            }
            // A From date typed on the troubleshooter's first step, then
            // every entry again before the later steps.
            if (everything && view == ActiveView::of(ActiveView::Kind::troubleshooter))
                inspect::printPresetStalls(
                    title, inspect::typeFromDateThenAll(*window, stalls, [&] { settleInEventLoop(window); }));
            // The later steps of a wizard, as a user takes them.
            for (const inspect::ScreenStep& step : inspect::laterSteps(*window))
                if (!visit(round, QStringLiteral("%1 step %2").arg(title).arg(step.number),
                           QStringLiteral("%1-%2-step-%3").arg(number, title).arg(step.number), step.take))
                    break;
        }
    }
    // Taken right after the last visit, on the overview, before Clear All can free anything.
    const Sample end = sample();
    // The percentages are relative to the loaded figure: 500 MB after loading and 550 MB at the
    // end give +10.0 %. The process peak counts from the start of the load where the reset at its
    // beginning is supported, and from the start of the program elsewhere.
    std::printf("after %d rounds: RSS %.1f MB (%+.1f %% of the loaded figure), highest after a visit %.1f "
                "MB (%+.1f %%), process peak %.1f MB\n",
                rounds, end.rssMb, 100.0 * (end.rssMb / loaded.rssMb - 1.0), peakRss,
                100.0 * (peakRss / loaded.rssMb - 1.0),
                static_cast<double>(bench::processStatusKb("VmHWM:")) / 1024.0);
    if (clearAll) {
        // As the sidebar's "Clear All": back on the import screen, the old
        // screens and results gone once the event loop has run.
        stalls.reset();
        state.clearAllData();
        settleInEventLoop(window);
        // Read before the second settling, whose own waits would be counted as stalls of the
        // screen.
        std::printf("Clear All: longest GUI stall %.0f ms\n", stalls.longestMs());
        inspect::settle();
        // Compared with the sample taken before any log was loaded. What remains above it is
        // memory still held after the store and the screens have been emptied.
        std::printf("after Clear All: RSS %.0f MB (fresh start %.0f MB)\n", sample().rssMb, start.rssMb);
        // Uses the same lambda as the first load, which needs a visible import screen. Clear All
        // has just brought that back, and this is why --reload switches --clear-all on as well.
        if (reload) {
            const double reloadPeak = load("reload");
            if (reloadPeak < 0) return 1;
            // Both peaks were measured from a fresh start of the peak counter, so they can be set
            // against each other: 800 MB after 1000 MB is printed as -20.0 %.
            std::printf("reload after Clear All: highest RSS %.0f MB (first load %.0f MB, %+.1f %%)\n",
                        reloadPeak, loadPeak, 100.0 * (reloadPeak / loadPeak - 1.0));
        }
    }
    return 0;
}
