#pragma once

// The screen inspector: walks every screen of a real content window, as a
// user would visit them (both Log Correlation steps with the largest incident
// chosen, the first and the last row of each of its anomaly tables clicked
// open, all three troubleshooter steps), and records every visible widget
// that shows text: its text as shown, whether Qt renders it as rich text,
// whether it shows less than its whole text ("cut"), whether any of it lies
// outside what its scroll area or window shows ("clipped"), its point size
// and the contrast of its text against its background; per screen the
// width of the page's content beside the width it is shown in; and every
// visible table or list with the width of its columns beside its viewport's.
//
// Used by `screen_bench --inspect` and by the layout tests alike.

#include "components/print/PrintedCells.h"
#include "model/ActiveView.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class QAbstractScrollArea;
class QWidget;

namespace quorvane {

class Application;
class MainWindow;
struct Incident;
struct ParseResult;

namespace inspect {

// One visible widget (or table header section, table cell, tab, or a text
// painted by hand, item "painted") that shows text.
struct WidgetRecord {
    QString screen;       // the sidebar name of the screen on display
    int step = 0;         // the wizard step on display (Log Correlation, Troubleshooter); 0 elsewhere
    QString className;    // the Qt class of the widget ("QLabel", "quorvane::Badge", …)
    QString name;         // the widget's object name; for sections and cells, the view's
    QString item;         // "" for the widget itself, "section N", "cell R,C" or "tab N"
    QString text;         // the text as shown (rich text as the reader sees it)
    bool rich = false;    // Qt renders the text as rich text
    bool cut = false;     // shows less than its whole text, with no tool tip giving it whole, or
                          // a table's figure, date or time broken over two lines
    bool clipped = false; // some of it lies outside the visible viewport or window
    // Broken over two lines inside a word, an address or a number (where the
    // text offers no break) without the mark "↩" at the end of the line.
    bool brokenUnmarked = false;
    // A figure, date or time cut so that it reads as another value ("10.0 m"
    // of "10.0 ms", "16.12.20" of "16.12.2024", "8.4" of "8.4 s"); also cut.
    bool misread = false;
    bool crowded = false; // its letters run into those of a text beside it on the same line
    QRect ink;            // where its letters lie in the window (one line of text); empty: not known
    QString colours;      // a painted text's "#rrggbb on #rrggbb", when its painter told them
    double pointSize = 0;
    double contrast = 0; // text colour against background, 1–21
    bool enabled = true; // false: a disabled control (written as "enabled": false)

    QJsonObject toJson() const;
};

// One screen (or wizard step) on display.
struct PageRecord {
    QString screen;
    int step = 0;
    int contentWidth = 0;  // the width the page's content takes
    int viewportWidth = 0; // the width it is shown in
    int windowWidth = 0;   // the window's width then (wider than asked when it widened for the pane)

    bool tooWide() const { return contentWidth > viewportWidth; }
    QJsonObject toJson() const;
};

// One visible item view (table, tree or list): the width its columns take
// beside the width of its viewport. Wider means the reader scrolls sideways
// to see the columns on the right.
struct TableRecord {
    QString screen;
    int step = 0;
    QString className;
    QString name;          // the view's object name
    QStringList headings;  // its column headings, as the header shows them on one line each
    int contentWidth = 0;  // its columns' width (or the scroll bar's range past the viewport)
    int viewportWidth = 0; // the width they are shown in
    // A data table's grid, which scrolls sideways past its columns' least
    // widths by design, its toolbar and page footer staying in view.
    bool sidewaysByDesign = false;

    bool scrollsSideways() const { return contentWidth > viewportWidth; }
    // Scrolls sideways where it should fit.
    bool needsSidewaysScroll() const { return scrollsSideways() && !sidewaysByDesign; }
    QJsonObject toJson() const; // "record": "table"
};

struct ScreenRecords {
    PageRecord page;
    QSize windowSize; // the window's size then (not written as a record)
    std::vector<WidgetRecord> widgets;
    std::vector<TableRecord> tables;
};

// Installs the interface translation of `code` ("en", "de", "ja", "fr", "es",
// "it"): the application's own and Qt's, replacing any the inspector installed
// before. Call before the window is built; windows built earlier keep their texts.
void installLanguage(const QString& code);

// The places where `shown` (what was drawn of `text`, its lines ended by
// line feeds or line separators) breaks a line inside a number, an address
// or a word of `text` (not at a space, after a hyphen or beside a Japanese
// character) without ending the line in "↩".
int unmarkedBreaks(const QString& text, const QString& shown);

// The records of every visible text-bearing widget under `root`.
std::vector<WidgetRecord> inspectWidgets(QWidget& root, const QString& screen, int step = 0);
// The records of every visible item view under `root`.
std::vector<TableRecord> inspectTables(QWidget& root, const QString& screen, int step = 0);

// Runs the event loop until the screens have settled: background work
// delivered, no "Analyzing" veil or streamed answer under way, nothing more
// posted, and the layout unchanged for a quiet stretch.
void settle();

// A press and release of the left button at `at` of `widget`, as the pointer
// makes them, with `modifiers` held.
void clickAt(QWidget& widget, QPointF at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The scroll area that holds a screen's page: the first (breadth-first) under
// `screen` at least half its width that is not an item view; null for none.
QAbstractScrollArea* pageScrollArea(QWidget* screen);

// Shows the page of the screen on display from its top to its end: scrolled
// to the top, then moved on by wheel notches on the page, most of a view's
// height at a time, `shown` called with 1, 2, ... after each stretch has
// settled. The number of stretches (0: the page fits its view).
int scrollPageDown(MainWindow& window, const std::function<void(int stretch)>& shown);

// Opens the AI Analysis pane as a user does, with a model answering: the
// window widened by 320 pixels, the explain button clicked and the answer (or
// the size warning) awaited, then the window narrowed to `size` again and the
// pane's edge dragged with the mouse to the pane's widest (420) and back.
// The pane is switched on without a click where the screen offers no
// explain button.
void openPaneWithAnswer(MainWindow& window, const QSize& size);

// Two headings of one table that read alike: the same letters once case,
// accents and punctuation are set aside ("E/S", "e-s"), or one the initials
// of the other's words ("E/S" and "Entrée/sortie"). A blank heading reads
// like none.
bool headingsReadAlike(const QString& a, const QString& b);
// Each pair of a table's headings that read alike, as "\"A\" and \"B\"".
QStringList alikeHeadings(const TableRecord& table);

// What a walk along the widths fails on in one screen's records, each a line
// naming the screen: a page wider than its view, a table that scrolls
// sideways where it should fit, a figure or date cut so that it reads as
// another, a text cut without "…" and two headings of one table that read
// alike.
QStringList sweepFaults(const ScreenRecords& records);

// The window sizes a walk along the widths visits on each screen, and the
// ways the page's width changes at each besides a resize and the pane opening.
struct SweepOptions {
    std::vector<int> widths{};
    std::vector<int> heights{};
    // The screens it visits (each wizard's later steps with it); none: every screen.
    std::vector<ActiveView> screens{};
    // The pane's edge dragged with the mouse to its widest and its narrowest, then back.
    bool dragPane = false;
    // The edge between the sidebar and the page dragged with the mouse to
    // widen the sidebar by 200 px and then to its narrowest, then back.
    bool dragSidebar = false;
    // The system font changed while the screen shows (as a desktop's setting
    // change does), two points larger below 11 points and two smaller from
    // 11 up, and then back.
    bool changeFont = false;
    // The first row of each data table clicked, then clicked again with Ctrl:
    // the row must stay under the pointer both times.
    bool clickRows = false;
};

// How a point of the walk was reached.
enum class SweepWay {
    resized,         // the window sized with the pane open
    opened,          // the pane closed, the window sized, then the pane opened with the explain button
    paneWider,       // the pane's edge dragged to the pane's widest
    paneNarrower,    // the pane's edge dragged to the pane's narrowest
    sidebarWider,    // the sidebar's edge dragged 200 px towards the page
    sidebarNarrower, // the sidebar's edge dragged to the sidebar's narrowest
    fontChanged,     // the system font changed while the screen shows
    fontBack,        // the system font set back
    rowClicked,      // the first row of each data table clicked
};
// The way's name as the walk prints it ("resized", "pane wider", ...).
QString sweepWayName(SweepWay way);

// One screen at one window size, reached one way.
struct SweepPoint {
    QSize size;
    SweepWay way = SweepWay::resized;
    ScreenRecords records;
    // What the walk itself saw go wrong on the way: a row clicked that did
    // not stay under the pointer, each a line naming the screen.
    QStringList faults{};
};

// A later step of the wizard on display: `take` starts it (its results come
// from background work) and is false when there is nothing to take it with.
struct ScreenStep {
    int number = 0;
    std::function<bool()> take;
};
// Log Correlation's step 2 with the largest incident; the troubleshooter's
// step 2 with the first spike of its list and step 3 with that spike's first
// client. None on any other screen.
std::vector<ScreenStep> laterSteps(MainWindow& window);
// The incident of most logs, of those the one of most anomalies; null for none.
const Incident* largestIncident(const std::vector<Incident>& incidents);

// One walk's records with the AI Analysis pane closed and open.
struct PaneWalk {
    std::vector<ScreenRecords> closed;
    std::vector<ScreenRecords> open;
};

struct WalkOptions {
    QSize size{1200, 800};
    bool analysisPane = false; // open the AI Analysis pane on every screen
    // With the pane: open it as a user does (see openPaneWithAnswer), the
    // window's model answering, in place of switching it on.
    bool answer = false;
    // After each screen's own visit, make the clicks that change what it
    // shows, each a visit of its own named "SCREEN · WHAT" (see clickThrough).
    bool clicks = false;
};

// The clicks that change what a screen shows, made as a user makes them
// (mouse presses and releases on the widgets), each followed by `visit` with
// what was clicked when the screen changed: every column heading of every
// table (a sort each), every User Activity type, the first row of every
// breakdown list and activity table (and of the list each clickable card
// opens), and a bar of every bar chart. Each row or card is clicked again
// after its visit, so that the next click starts from the screen as it was.
void clickThrough(QWidget& screen, const std::function<void(const QString& what)>& visit);

// The longest stretch in which the GUI thread did not answer, timed from a
// thread of its own as a window manager's ping times it: every 10 ms (once
// the last one was answered) a ping is posted to the GUI thread and the time
// until it is handled counts. A timer on the GUI thread cannot do this: it is
// late by the very stall it should time, and only a tick after the stall has
// ended tells of it, so a stall that the bench's next step overtakes is never
// seen whole. Only the part after the last reset counts.
class StallProbe {
public:
    StallProbe();
    ~StallProbe();
    StallProbe(const StallProbe&) = delete;
    StallProbe& operator=(const StallProbe&) = delete;
    void reset();
    // Counts a ping still waiting for its answer up to now.
    double longestMs();
    // The time since the last reset, and when in it the longest stretch ended.
    double elapsedMs() const;
    double longestEndedMs() const;

    struct Pings; // shared with the probe's thread and its posted pings

private:
    std::shared_ptr<Pings> pings_;
    std::unique_ptr<QObject> answerer_; // lives on the GUI thread
    std::thread thread_;
};

// One file a print walk wrote.
struct PrintedFile {
    QString path;
    QString screen;
    int step = 0;              // as in PageRecord
    bool table = false;        // a table's own print (its toolbar's Print button)
    std::size_t pages = 0;     // the print's pages (a tall page may take more than one sheet)
    double longestStallMs = 0; // the GUI thread's longest stall from the request to the written file
    bool written = false;
    std::vector<printedcells::Cell> cells{}; // every table cell the print drew, for the print checks
};

// An application and one content window of it, shown. Build one per
// language (after installLanguage).
class InspectedWindow {
public:
    enum class Wiring {
        // A fresh store with the built-in parsers and settings in a temporary
        // file; no provider discovery (what the tests set up themselves).
        bare,
        // As `main` builds it (Application::create), for the benches: with
        // bench::PrivateSettings made first, its settings stay private.
        likeTheApplication,
    };
    explicit InspectedWindow(Wiring wiring = Wiring::bare);
    ~InspectedWindow();
    InspectedWindow(const InspectedWindow&) = delete;
    InspectedWindow& operator=(const InspectedWindow&) = delete;

    Application& app() const { return *app_; }
    // Built on first use, so that fixtures that must precede it (provider
    // discovery, settings) can be set on app() first.
    MainWindow& window();

    // Loads log files the way "Begin Parsing" does and waits for the overview.
    void loadLogs(const QStringList& paths);
    // Adds parse results to the store (as a finished load does) and shows the overview.
    void ingest(const std::vector<ParseResult>& results);

    // Visits every screen this build has and records it.
    std::vector<ScreenRecords> walk(const WalkOptions& options);
    // Every screen (or those `options` names) with a model's answer in the
    // pane (see openPaneWithAnswer), then at every size of `options` in
    // turn, widths ascending at each height, each size reached both ways:
    // the window resized with the pane open, and the pane opened at that
    // size; then each further way `options` asks for (see SweepWay).
    // `visit` has each record as it is made.
    void sweep(const SweepOptions& options, const std::function<void(const SweepPoint&)>& visit);
    // The same at `size`, recording every screen with the pane closed and
    // then open: each screen is built once for both.
    PaneWalk walkWithAndWithoutPane(const QSize& size);
    // The screen on display now, recorded as the walk records it.
    ScreenRecords record(int step = 0);
    // Prints every screen as Ctrl+P does (both Log Correlation steps, all
    // three troubleshooter steps, the timeline's day) and every table shown
    // with its toolbar's Print button, each into a PDF file in `dir`
    // ("NN-screen[-step-N][-table-K].pdf"), without the print dialog. With
    // `clicks`, each screen (and step) is printed again after each click of
    // clickThrough, named "SCREEN · WHAT".
    std::vector<PrintedFile> printWalk(const QString& dir, bool clicks = false);

private:
    // Shows every screen this build has in turn, and each step of the wizard
    // screens, and calls `visit` on each.
    // With `clicks`, each screen (and step) is visited again after each
    // click of clickThrough, named "SCREEN · WHAT".
    void visitScreens(const std::function<void(const QString& name, int step)>& visit, bool clicks = false);
    // One list of records per pane state (false: closed), in that order.
    std::vector<std::vector<ScreenRecords>> walkStates(const QSize& size, const std::vector<bool>& paneStates,
                                                       bool clicks = false, bool answer = false);

    QTemporaryDir settingsDir_;
    std::unique_ptr<Application> app_;
    MainWindow* window_ = nullptr;
};

} // namespace inspect
} // namespace quorvane
