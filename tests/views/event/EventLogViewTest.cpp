// The Event log screen: the row and series filters, the print subtitle and
// pages, and the screen itself over a store holding a small parsed log
// (cards, sections, chips, category picker, timeline drag, schedules, PDF).

#include "views/event/EventLogView.h"

#include "components/AlertBox.h"
#include "components/AnalyzingOverlay.h"
#include "components/OutsideText.h"
#include "components/PaintedText.h"
#include "components/cards/StatCard.h"
#include "components/charts/time/TimeSeriesChartView.h"
#include "components/print/PrintRenderer.h"
#include "components/print/PrintableTable.h"
#include "server/ServerConnectionState.h"
#include "support/CaseNames.h"
#include "support/PrintTestSupport.h"
#include "support/QtTestPrinters.h"
#include "support/ScreenTestSupport.h"
#include "views/event/EventLogController.h"
#include "views/event/EventLogPrint.h"
#include "views/event/EventLogSections.h"
#include "views/event/EventScheduleTable.h"
#include "views/event/EventTimelineSection.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// The zone is fixed to UTC because eventText() writes the time beside a literal +0000 offset. The
// same constant then gives the epoch milliseconds of the filter ranges, so both sides agree on a
// machine in any time zone.
const QDateTime kStart(QDate(2024, 3, 5), QTime(10, 0), QTimeZone::utc());

// One log line to be written as text. The two pointers own nothing: literals are fine, but a line
// built from a std::string needs that string alive until eventText() has run.
struct Line {
    int second; // after kStart
    const char* severity;
    int eventId;
    const char* description;
};

// Writes tab-separated fields in the order time with offset, severity, event id, host,
// description, and ends each line with a newline. A line with second 150 starts "2024-03-05
// 10:02:30.000 +0000".
std::string eventText(const std::vector<Line>& lines) {
    std::string text;
    for (const Line& l : lines) {
        text += kStart.addSecs(l.second).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toStdString();
        text += std::string(" +0000\t") + l.severity + "\t" + std::to_string(l.eventId) + "\tfms.example\t" +
                l.description + "\n";
    }
    return text;
}

// Goes through the parser registry instead of building entries by hand, so severity, category and
// schedule details come from the text as the parsers read it. The name shows up as the screen's
// subtitle and tells two ingested logs apart.
ParseResult parseEvents(const std::vector<Line>& lines, const QString& name = QStringLiteral("Event.log")) {
    return parseLogTextAs(LogType::event, false, name, eventText(lines), builtinLogParsers());
}

// Ten lines: a restart, a crash, three clustered disconnects, a schedule that
// runs, times out and fails, another that aborts, and a database warning.
const std::vector<Line> kFixture = {
    {0, "Information", 486, "Server started"},
    {60, "Error", 701, "Process crashed: fmsased"},
    {120, "Information", 30, "Client \"A\" closing a connection."},
    {150, "Information", 30, "Client \"B\" closing a connection."},
    {180, "Information", 30, "Client \"C\" closing a connection."},
    {600, "Information", 148, "Schedule \"Nightly\" running."},
    {1200, "Warning", 690, "Schedule \"Nightly\" timed out."},
    {1800, "Error", 644, "Schedule \"Nightly\" script error."},
    {2400, "Error", 152, "Schedule \"Purge\" aborted."},
    {3000, "Warning", 20, "Opening database \"Sales\" failed."},
};

// Wraps all entries with no filter, so a test sees the complete log in stored order. Callers keep
// the parse result in a named local for as long as they use the view.
EntryView<EventLogEntry> viewOf(const ParseResult& r) {
    return EntryView<EventLogEntry>(FilteredEntries(r.entries, nullptr));
}

// Keeps the iteration order, so comparing two id lists checks the order of the rows as well as
// which rows are there. The three disconnects share id 30 and appear three times.
std::vector<std::int64_t> eventIds(const EntryView<EventLogEntry>& entries) {
    std::vector<std::int64_t> ids;
    for (const EventLogEntry& e : entries)
        ids.push_back(e.eventId);
    return ids;
}

// --- filters --------------------------------------------------------------------

struct NarrowCase {
    const char* name;
    // An empty set lets no row through, while an empty category or range means that filter is off.
    // The "noSeverity" case holds that difference.
    std::set<Severity> severities;
    std::optional<EventCategory> category;
    std::optional<std::pair<int, int>> range; // seconds after kStart, both ends included
    // The ids expected to remain, in the order of the log. With the range 150 to 600 these are the
    // disconnects at 150 and 180 and the schedule start at 600; the disconnect at 120 falls out.
    std::vector<std::int64_t> ids;
};

class EventNarrowing : public ::testing::TestWithParam<NarrowCase> {};

TEST_P(EventNarrowing, KeepsTheRowsOfEveryFilterInWindowOrder) {
    const ParseResult log = parseEvents(kFixture);
    OptionalDateRange range;
    if (GetParam().range) {
        // The entries carry epoch milliseconds, so the seconds of the case are scaled: 150 becomes
        // the start plus 150,000. Both ends must stay exact, because the case has entries lying
        // right on them.
        const EpochMs t0 = kStart.toMSecsSinceEpoch();
        range = DateRange{t0 + GetParam().range->first * 1000LL, t0 + GetParam().range->second * 1000LL};
    }
    EXPECT_EQ(eventIds(narrowEventEntries(viewOf(log), GetParam().severities, GetParam().category, range)),
              GetParam().ids);
}

// The set with every severity chip on, which stands for "no severity filter". The print subtitle
// leaves the severities out for this set and names them for a smaller one.
const std::set<Severity> kAll{Severity::information, Severity::warning, Severity::error, Severity::other};

INSTANTIATE_TEST_SUITE_P(
    Event, EventNarrowing,
    ::testing::Values(
        NarrowCase{
            "nothing", kAll, std::nullopt, std::nullopt, {486, 701, 30, 30, 30, 148, 690, 644, 152, 20}},
        NarrowCase{"errors", {Severity::error}, std::nullopt, std::nullopt, {701, 644, 152}},
        NarrowCase{"noSeverity", {}, std::nullopt, std::nullopt, {}},
        NarrowCase{"category", kAll, EventCategory::clientDisconnect, std::nullopt, {30, 30, 30}},
        NarrowCase{"rangeBoundsIncluded", kAll, std::nullopt, std::pair{150, 600}, {30, 30, 148}},
        NarrowCase{"all three",
                   {Severity::information},
                   EventCategory::clientDisconnect,
                   std::pair{0, 150},
                   {30, 30}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in the name of a parameterized
        // test, so the space is taken out: "all three" becomes "allthree".
        std::string n = info.param.name;
        std::erase(n, ' ');
        return n;
    });

// Points are matched by series name, and a series that belongs to no severity passes every
// selection. The value 4 therefore remains in each case, and selecting only the severity "other"
// leaves nothing but that point.
TEST(EventTimelineFilter, DropsOnlyTheDeselectedSeveritySeries) {
    const std::vector<TimeSeriesDataPoint> series = {{1, informationSeriesName(), 1},
                                                     {1, warningsSeriesName(), 2},
                                                     {1, errorsSeriesName(), 3},
                                                     {1, QStringLiteral("Other series"), 4}};
    // The values double as identities: each point has its own number, so {2, 4} says that the
    // warnings and the unrelated series remain, in their original order.
    const struct {
        std::set<Severity> selected;
        std::vector<double> values;
    } cases[] = {{kAll, {1, 2, 3, 4}},
                 {{Severity::warning}, {2, 4}},
                 {{Severity::other}, {4}},
                 {{Severity::information, Severity::error}, {1, 3, 4}}};
    for (const auto& c : cases) {
        std::vector<double> values;
        for (const auto& p : filterTimelineSeries(series, c.selected))
            values.push_back(p.value);
        EXPECT_EQ(values, c.values);
    }
}

// --- print ----------------------------------------------------------------------

EventLogPrintState printState(const EntryView<EventLogEntry>& shown, std::set<Severity> severities = kAll,
                              std::optional<EventCategory> category = std::nullopt,
                              OptionalDateRange range = std::nullopt) {
    // The figures are computed over the entries exactly as handed in. The severities, category and
    // range only go into the state as a description and narrow nothing here, so a test can set
    // them and still count every entry.
    auto results = std::make_shared<const EventLogResults>(computeEventLogResults(shown, std::nullopt));
    return {shown, std::move(severities), category, range, results, results->timelineSeries};
}

TEST(EventLogPrint, SubtitleTellsTheActiveFilters) {
    // The subtitle holds formatted dates, whose form follows the default locale. Pinning it makes
    // the text the same on every machine.
    test::ScopedLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
    const ParseResult log = parseEvents(kFixture);
    const EpochMs t0 = kStart.toMSecsSinceEpoch();
    const DateRange range{t0, t0 + 60'000};
    // The expected range is built with the same formatter as the screen's texts, so this test
    // checks how the parts are joined and leaves the date form itself to others.
    const QString rangeText =
        formatDateTime(t0) + QString::fromUtf8(" \u2013 ") + formatDateTime(t0 + 60'000);
    // The count is the size of the view, which is not narrowed here, hence 10 in all four cases.
    // Selected severities come out as "Error, Warning" although the case lists Warning first, and
    // an empty selection still prints its label with nothing after it.
    const struct {
        EventLogPrintState state;
        QString subtitle;
    } cases[] = {
        {printState(viewOf(log)), QStringLiteral("10 entries shown")},
        {printState(viewOf(log), {Severity::warning, Severity::error}),
         QString::fromUtf8("10 entries shown \u2022 Severity: Error, Warning")},
        {printState(viewOf(log), {}), QString::fromUtf8("10 entries shown \u2022 Severity: ")},
        {printState(viewOf(log), kAll, EventCategory::processCrash, range),
         QString::fromUtf8("10 entries shown \u2022 Category: ") + displayName(EventCategory::processCrash) +
             QString::fromUtf8(" \u2022 ") + rangeText},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eventLogPrintSubtitle(c.state), c.subtitle);
}

// Lines one minute apart that name no schedule, so that the printout has no schedules page and the
// page count depends on the table alone.
std::vector<Line> manyLines(int count) {
    std::vector<Line> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back({i * 60, "Information", 999, "Routine line"});
    return lines;
}

// The table prints at most 50 entries, 36 to a page. 37 entries give pages of 36 and 1 rows, 120
// are cut to 50 and give 36 and 14, and an empty log gives no table page at all.
struct PageCase {
    int entries;
    std::vector<std::size_t> tableRows; // rows of each table page
};

class EventPrintPaging : public ::testing::TestWithParam<PageCase> {};

TEST_P(EventPrintPaging, FirstFiftyEntriesInTablesOfThirtySix) {
    test::ScopedLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
    const ParseResult log = parseEvents(manyLines(GetParam().entries));
    const auto pages = eventLogPrintPages(printState(viewOf(log)), QDateTime::currentDateTime());
    const auto& rows = GetParam().tableRows;
    // This has to stop the test on a mismatch, because the loop below indexes the pages by the
    // expected number of tables.
    ASSERT_EQ(pages.size(), 1 + rows.size()); // the summary page, no schedules page
    EXPECT_EQ(pages[0].header()->title, QStringLiteral("Event Log"));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PrintPage& page = pages[1 + i];
        // Only the first table page has the plain title; each later one is marked as a
        // continuation, so a loose sheet can be placed.
        EXPECT_EQ(page.header()->title, i == 0 ? QString::fromUtf8("Event Log \u2014 Table")
                                               : QString::fromUtf8("Event Log \u2014 Table (cont.)"));
        // The table is expected as the first block of its page. The cast gives null for any other
        // kind of block, and the check after it ends the test before the pointer is used.
        const auto* table = dynamic_cast<const PrintableTable*>(page.blocks().at(0).get());
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->cells().size(), rows[i]);
        // The note about the first 50 appears on every table page once entries are left out, and
        // on none otherwise. The comparison is strict: a log of exactly 50 entries is printed
        // whole.
        const bool cut = GetParam().entries > 50;
        EXPECT_EQ(page.header()->subtitle->contains(QStringLiteral("first 50 of ")), cut)
            << page.header()->subtitle->toStdString();
    }
    // The summary counts all the entries shown, also when the tables stop at 50: with 120 entries
    // it starts with "120 entries shown".
    EXPECT_TRUE(pages[0].header()->subtitle->startsWith(QString::number(GetParam().entries) +
                                                        QStringLiteral(" entries shown")));
}

INSTANTIATE_TEST_SUITE_P(Event, EventPrintPaging,
                         ::testing::Values(PageCase{0, {}}, PageCase{36, {36}}, PageCase{37, {36, 1}},
                                           PageCase{120, {36, 14}}),
                         [](const auto& info) { return std::to_string(info.param.entries) + "_entries"; });

TEST(EventLogPrint, TablesUseStoredOrderAndDashesForMissingTexts) {
    // The line written first carries the later time, so a table sorted by time would put "earlier"
    // on top and be noticed.
    const ParseResult log = parseEvents({{60, "Information", 1, "later"}, {0, "Information", 2, "earlier"}});
    const auto columns = eventLogPrintColumns();
    ASSERT_EQ(columns.size(), 6u);
    const auto pages = eventLogPrintPages(printState(viewOf(log)), QDateTime::currentDateTime());
    const auto* table = dynamic_cast<const PrintableTable*>(pages.back().blocks().at(0).get());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->cells()[0][5], QStringLiteral("later")); // the log's order, not by time
    // A default entry has no texts at all. The last two columns, the second of them the
    // description, must then give a dash instead of an empty cell.
    EventLogEntry bare;
    EXPECT_EQ(columns[4].accessor(bare), QStringLiteral("-"));
    EXPECT_EQ(columns[5].accessor(bare), QStringLiteral("-"));
}

// --- the screen -------------------------------------------------------------------

class TestServer : public ServerConnectionState {
public:
    using ServerConnectionState::setStatus;
};

// Shared ground for the screen tests: a store with a controllable server connection, a shown view
// whose figures are ready, and helpers that turn cards and rows into plain values. Tests that look
// at the screen in the middle of a computation build the view themselves instead of calling
// makeView().
class EventLogViewTest : public test::ScreenFixture {
protected:
    EventLogViewTest() {
        // TestServer makes setStatus() public, so a test can switch the connection state directly,
        // without any network. The fixture keeps a plain pointer for this and does not delete it.
        server = new TestServer;
        store().setServerConnection(server);
    }
    // The view must be shown before a test asks isVisible(), since Qt reports a child as visible
    // only when its ancestors are shown too. It comes back settled, so a test starts from finished
    // figures.
    std::unique_ptr<EventLogView> makeView() {
        std::unique_ptr<QWidget> screen(new EventLogView(state, nullptr));
        auto* view = dynamic_cast<EventLogView*>(screen.get());
        EXPECT_NE(view, nullptr);
        // Ownership moves from the QWidget pointer to the EventLogView pointer. The first one has
        // to let go before the second takes the object, or both would delete it.
        screen.release();
        std::unique_ptr<EventLogView> owned(view);
        owned->resize(1100, 900);
        owned->show();
        settle(*owned);
        return owned;
    }
    // Waits at most 30 seconds for the running computation, then handles the pending events so
    // that the widgets catch up with the result. Call it after the action that starts a
    // computation; when none is running it returns almost at once.
    static void settle(EventLogView& view) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !view.controller().isComputing(); }, 30000));
        QCoreApplication::processEvents();
    }
    // Gives each card as "Title=value", so one comparison covers the titles, the figures and the
    // order of the cards.
    static QStringList cardValues(const EventLogView& view) {
        QStringList values;
        for (const StatCard* card : view.cards())
            values << card->title() + QLatin1Char('=') + card->value();
        return values;
    }
    // Counts the rows of the table's source, meaning all rows left after the filters, not just
    // those that fit in the visible part.
    static std::size_t tableRows(const EventLogView& view) {
        return view.table()->controller().source()->size();
    }

    // Holds US English for the whole life of the fixture, so that numbers and dates on the screen
    // match the literals in the tests.
    test::ScopedLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
    TestServer* server = nullptr;
};

TEST_F(EventLogViewTest, EmptyWindowShowsZerosAndNoSections) {
    auto view = makeView();
    EXPECT_EQ(cardValues(*view), test::names({"Total Entries=0", "Errors=0", "Warnings=0", "Restarts=0"}));
    for (SectionCard* s : {view->crashSection(), view->abortSection(), view->disconnectSection(),
                           view->errorSection(), view->scheduleSection()})
        EXPECT_FALSE(s->isVisible());
    EXPECT_FALSE(view->timelineSection()->isVisible());
    // Only categories found in the window are offered, so an empty window leaves the entry for all
    // of them and nothing else.
    EXPECT_EQ(view->categoryPicker()->count(), 1);
    EXPECT_EQ(view->categoryPicker()->itemText(0), QStringLiteral("All Categories"));
    EXPECT_EQ(tableRows(*view), 0u);
    EXPECT_FALSE(view->analyzingOverlay()->isVisible());
    for (const auto& [severity, chip] : view->severityChips())
        EXPECT_TRUE(chip->isChecked());

    // A live server shows the schedules card, header only.
    server->setStatus(ConnectionStatus{ConnectionStatus::Kind::connected, {}});
    // The section follows the connection without any log data. Its table stays hidden because
    // there is no schedule to list.
    EXPECT_TRUE(view->scheduleSection()->isVisible());
    EXPECT_FALSE(view->scheduleTable()->isVisible());
}

TEST_F(EventLogViewTest, UntilTheFirstComputationEndsTheFiguresAreUnknownNotZero) {
    store().ingest(parseEvents(kFixture));
    // makeView() would wait for the figures, so this view is built by hand to be looked at while
    // its first computation is still running.
    auto view = std::make_unique<EventLogView>(state, nullptr);
    view->resize(1100, 900);
    view->show();
    ASSERT_TRUE(view->controller().isComputing());
    EXPECT_TRUE(view->analyzingOverlay()->isVisible());
    const QString unknown = QString::fromUtf8("\u2014");
    // The total is the size of the window and is known at once. The other three depend on the
    // computation and show a dash until it ends, so that a zero always means a counted zero.
    EXPECT_EQ(cardValues(*view),
              (QStringList{QStringLiteral("Total Entries=10"), QStringLiteral("Errors=") + unknown,
                           QStringLiteral("Warnings=") + unknown, QStringLiteral("Restarts=") + unknown}));
    settle(*view);
    EXPECT_EQ(cardValues(*view), test::names({"Total Entries=10", "Errors=3", "Warnings=2", "Restarts=1"}));
}

// Crash lines quoting a long description (a 300-character sentence, a long
// unbroken word) wrap inside their box at every width: no line is cut at
// the box's edge.
TEST_F(EventLogViewTest, LongCrashLinesStayInsideTheirBox) {
    const std::string sentence =
        "Process crashed: fmsased (pid 48213) while running the script \"Nightly Invoice Export to "
        "Accounting\" in database \"AssetManagement\" for the schedule \"Daily Backup of every hosted "
        "file\"; the crash report was written to /Library/FileMaker Server/Logs/CrashReports/"
        "fmsased_2026-12-14_091000_cluster-node-01.crash and the engine restarts after thirty seconds";
    // 320 letters without a space offer no ordinary place to wrap, so this line fails where
    // wrapping at word boundaries alone would still pass for the sentence above.
    const std::string word = "Process crashed: fmsased_" + std::string(320, 'x');
    store().ingest(parseEvents({{0, "Information", 486, "Server started"},
                                {60, "Error", 701, sentence.c_str()},
                                {90, "Error", 701, word.c_str()}}));
    auto view = makeView();
    auto* crash = dynamic_cast<AlertBox*>(view->crashSection()->content());
    ASSERT_NE(crash, nullptr);
    // Goes from wide to narrow on the same view, so the labels must wrap again after each resize
    // and not keep the line breaks of the first width. The trace names the width in a failure
    // message.
    for (const int width : {1100, 700, 480}) {
        SCOPED_TRACE(width);
        view->resize(width, 900);
        settle(*view);
        const QList<QLabel*> lines = crash->findChildren<QLabel*>(QStringLiteral("alertDetail"));
        ASSERT_EQ(lines.size(), 2);
        for (const QLabel* line : lines) {
            // A widget's geometry is given in its parent's coordinates, so this comparison holds
            // as long as the labels are direct children of the alert box.
            EXPECT_TRUE(crash->rect().contains(line->geometry())) << line->text().toStdString();
            // Lying inside the box is not enough: a label squeezed too low would still be inside
            // and lose its last lines. Its height must cover what the wrapped text needs at this
            // width.
            EXPECT_GE(line->height(), line->heightForWidth(line->width()));
        }
    }
}

TEST_F(EventLogViewTest, CardsAndSectionsDescribeTheWholeWindow) {
    store().ingest(parseEvents(kFixture));
    auto view = makeView();
    EXPECT_EQ(view->subtitle(), QStringLiteral("Event.log"));
    // The figures follow from the fixture: errors are 701, 644 and 152, warnings are 690 and 20,
    // and the restart is the one line with id 486.
    EXPECT_EQ(cardValues(*view), test::names({"Total Entries=10", "Errors=3", "Warnings=2", "Restarts=1"}));
    // On this screen the cards only inform. They are no filter buttons, so none is clickable,
    // active or given a second value.
    for (const StatCard* card : view->cards()) {
        EXPECT_FALSE(card->isClickable());
        EXPECT_FALSE(card->isActive());
        EXPECT_FALSE(card->subValue().has_value());
    }

    ASSERT_TRUE(view->crashSection()->isVisible());
    EXPECT_EQ(view->crashSection()->header()->pillText(), QStringLiteral("1"));
    auto* crash = dynamic_cast<AlertBox*>(view->crashSection()->content());
    ASSERT_NE(crash, nullptr);
    EXPECT_EQ(crash->message(), QStringLiteral("1 process crash found"));
    EXPECT_EQ(crash->detailLines().size(), 1);
    EXPECT_EQ(crash->alertSeverity(), AlertBox::AlertSeverity::critical);

    ASSERT_TRUE(view->disconnectSection()->isVisible());
    auto* disconnect = dynamic_cast<AlertBox*>(view->disconnectSection()->content());
    ASSERT_NE(disconnect, nullptr);
    // The three disconnects lie 30 seconds apart, within one minute, and that is close enough to
    // count as a cluster. The section warns in orange, a step below the critical level of a crash.
    EXPECT_EQ(disconnect->title(), QStringLiteral("Client Disconnect Clustering Detected"));
    EXPECT_EQ(disconnect->alertSeverity(), AlertBox::AlertSeverity::warning);
    EXPECT_EQ(view->disconnectSection()->header()->pillColor(), paletteColor(SystemColor::orange));

    ASSERT_TRUE(view->errorSection()->isVisible());
    EXPECT_EQ(view->errorSection()->header()->pillText(), QStringLiteral("3"));
    auto* errors = dynamic_cast<ErrorEventList*>(view->errorSection()->content());
    ASSERT_NE(errors, nullptr);
    ASSERT_EQ(errors->rowTexts().size(), 3u);
    // A row holds the event id, how often it occurred and its description. The three errors have
    // different ids, so each has its own row with a count of 1.
    EXPECT_EQ(errors->rowTexts()[0], test::names({"Event 701", "1", "Process crashed: fmsased"}));

    // Not connected: the schedule table without its Enabled column.
    ASSERT_TRUE(view->scheduleSection()->isVisible());
    EXPECT_EQ(view->scheduleTable()->columnTitles(),
              test::names({"Schedule", "Runs", "Script Errors", "Timeouts", "Aborted", "Last Run"}));
    const auto cells = view->scheduleTable()->cellTexts();
    ASSERT_EQ(cells.size(), 2u);
    // The last cell is left out because the last run is written in local time and would differ
    // between machines. The four counts come from one line each of ids 148, 644 and 690, and from
    // no abort.
    EXPECT_EQ(cells[0].mid(0, 5), test::names({"Nightly", "1", "1", "1", "0"}));
    // Purge appears only in an abort line. It is listed all the same, with no runs and a dash for
    // the last run, since it never started in this log.
    EXPECT_EQ(cells[1], (QStringList{QStringLiteral("Purge"), QStringLiteral("0"), QStringLiteral("0"),
                                     QStringLiteral("0"), QStringLiteral("1"), QString::fromUtf8("\u2014")}));
    // A count above zero is highlighted, while a zero keeps the normal text colour. The two cells
    // of the same row show both sides of the rule.
    EXPECT_EQ(view->scheduleTable()->cellColor(0, QStringLiteral("Timeouts")),
              textColor(SystemColor::orange, view->scheduleTable()->palette()));
    EXPECT_EQ(view->scheduleTable()->cellColor(0, QStringLiteral("Aborted")),
              view->scheduleTable()->palette().color(QPalette::Text));

    // A closed section stays closed when new figures arrive.
    view->crashSection()->header()->click();
    EXPECT_FALSE(view->crashSection()->isExpanded());
    // A second file name adds to the store instead of replacing what is there: 10 and 1 make 11
    // entries, and the crash pill goes from 1 to 2.
    store().ingest(parseEvents({{4000, "Error", 701, "Another crash"}}, QStringLiteral("Event-2.log")));
    settle(*view);
    EXPECT_EQ(view->crashSection()->header()->pillText(), QStringLiteral("2"));
    EXPECT_FALSE(view->crashSection()->isExpanded());
    EXPECT_FALSE(view->crashSection()->content()->isVisible());
    EXPECT_EQ(cardValues(*view)[0], QStringLiteral("Total Entries=11")); // the store's new version is read
}

TEST_F(EventLogViewTest, ChipsNarrowTheTableAndTheChartButNotTheCards) {
    store().ingest(parseEvents(kFixture));
    auto view = makeView();
    ASSERT_EQ(tableRows(*view), 10u);
    ASSERT_TRUE(view->timelineSection()->isVisible());

    // A click turns the chip off. Of the ten lines five are informational, so ids 701, 690, 644,
    // 152 and 20 remain.
    view->severityChips().at(Severity::information)->click();
    EXPECT_EQ(tableRows(*view), 5u);
    EXPECT_FALSE(view->severityChips().at(Severity::information)->isChecked());
    EXPECT_FALSE(view->controller().isComputing()); // severities never restart the figures
    for (const auto& p : view->timelineSection()->chart()->definition().data)
        EXPECT_NE(p.series, informationSeriesName());

    view->severityChips().at(Severity::warning)->click();
    view->severityChips().at(Severity::error)->click();
    // Only the chip for other severities is still on, and the fixture has no such line. The table
    // is empty and the timeline has nothing to draw, so it hides, while the cards go on counting
    // the whole window.
    EXPECT_EQ(tableRows(*view), 0u);
    EXPECT_FALSE(view->timelineSection()->isVisible());
    EXPECT_EQ(cardValues(*view)[1], QStringLiteral("Errors=3"));
}

TEST_F(EventLogViewTest, TheChosenCategoryStaysListedAndSetWhenTheWindowLosesIt) {
    store().ingest(parseEvents(kFixture));
    auto view = makeView();
    QComboBox* picker = view->categoryPicker();
    const int crash = picker->findText(displayName(EventCategory::processCrash));
    // Must be greater than 0, not just found: index 0 is the entry for all categories.
    ASSERT_GT(crash, 0);
    // Setting the index from code reaches the controller just as a choice by the user does, so no
    // popup has to be opened.
    picker->setCurrentIndex(crash);
    EXPECT_EQ(view->controller().categoryFilter(), EventCategory::processCrash);
    settle(*view);
    EXPECT_EQ(tableRows(*view), 1u);

    // A window after the crash: the filter stays, still shown in the picker.
    state.setDateStart(kStart.addSecs(100).toMSecsSinceEpoch());
    // The window now starts at second 100, which drops the restart at 0 and the crash at 60. Eight
    // entries are left and none is a crash, so the filter finds nothing.
    EXPECT_EQ(tableRows(*view), 0u); // the rows follow at once, the figures later
    EXPECT_TRUE(view->controller().isComputing());
    EXPECT_TRUE(view->analyzingOverlay()->isVisible());
    EXPECT_EQ(view->analyzingOverlay()->accessibleName(), QStringLiteral("Analyzing..."));
    settle(*view);
    EXPECT_FALSE(view->analyzingOverlay()->isVisible());
    // Dropping the filter here would quietly show rows the user had not asked for. The category is
    // kept in the controller and in the picker even though the window no longer contains it.
    EXPECT_EQ(view->controller().categoryFilter(), EventCategory::processCrash);
    EXPECT_EQ(picker->currentText(), displayName(EventCategory::processCrash));
    EXPECT_EQ(tableRows(*view), 0u);
    EXPECT_FALSE(view->timelineSection()->isVisible());
    EXPECT_EQ(cardValues(*view)[0], QStringLiteral("Total Entries=8"));

    picker->setCurrentIndex(0);
    settle(*view);
    EXPECT_FALSE(view->controller().categoryFilter());
    // Once it is no longer selected, nothing holds the missing category in the list, so it
    // disappears. The table then shows all eight entries of the window.
    EXPECT_EQ(picker->findText(displayName(EventCategory::processCrash)), -1);
    EXPECT_EQ(tableRows(*view), 8u);
}

TEST_F(EventLogViewTest, ADraggedRangeNarrowsTheTableUntilCleared) {
    store().ingest(parseEvents(kFixture));
    auto view = makeView();
    TimeSeriesChartView* chart = view->timelineSection()->chart();
    ASSERT_TRUE(chart->isVisible());
    // The plot's place inside the canvas depends on axes and margins, so it is taken from the
    // chart's own layout. Fixed pixel positions could miss the plot.
    const TimePlotLayout layout = chart->definition().layout(chart->chartRect(), chart->paintContext());
    // Turns a fraction of the plot's width into a canvas point at half its height: 0.0 is the left
    // edge and 0.3 lies three tenths to the right.
    const auto at = [&](double f) {
        return QPointF(layout.plot.left() + layout.plot.width() * f, layout.plot.center().y()).toPoint();
    };
    QTest::mousePress(chart->canvas(), Qt::LeftButton, {}, at(0.0));
    // The button is still down, so the range is only a preview. The clear button is already
    // offered at this stage; releasing the mouse commits the range.
    QTest::mouseMove(chart->canvas(), at(0.3));
    EXPECT_TRUE(view->timelineSection()->clearButton()->isVisible());
    QTest::mouseRelease(chart->canvas(), Qt::LeftButton, {}, at(0.3));

    const OptionalDateRange committed = view->controller().timelineRange().committedRange();
    ASSERT_TRUE(committed);
    const std::size_t shown = tableRows(*view);
    // The exact number depends on the pixel layout, so only the bounds are checked: the range must
    // catch something, but not everything. The loop below then proves that each row left lies
    // inside it.
    EXPECT_GT(shown, 0u);
    EXPECT_LT(shown, 10u);
    for (const EventLogEntry& e : view->controller().displayedEntries())
        EXPECT_TRUE(committed->contains(e.timestamp));
    // The dragged range narrows the table only; the cards keep describing the whole window.
    EXPECT_EQ(cardValues(*view)[0], QStringLiteral("Total Entries=10"));

    view->timelineSection()->clearButton()->click();
    EXPECT_FALSE(view->controller().timelineRange().hasRange());
    EXPECT_FALSE(view->timelineSection()->clearButton()->isVisible());
    EXPECT_EQ(tableRows(*view), 10u);
}

TEST_F(EventLogViewTest, ConnectedServerFillsTheEnabledColumnByExactName) {
    store().ingest(parseEvents(kFixture));
    ServerSnapshot snapshot;
    const auto schedule = [](const char* name, std::optional<bool> enabled) {
        ScheduleInfo s;
        s.name = QString::fromLatin1(name);
        s.enabled = enabled;
        return s;
    };
    // The order is chosen to catch wrong matching. Ignoring case would take "nightly" and taking
    // the last match would find the second "Nightly", both enabled; only the first exact match
    // gives disabled. Purge has an unknown state and gets a dash.
    snapshot.schedules = {schedule("nightly", true), schedule("Nightly", false), schedule("Nightly", true),
                          schedule("Purge", std::nullopt)};
    // The snapshot and the status are set before the view exists, so the screen must read the
    // current state when it is built and not only react to later changes.
    server->applySnapshot(snapshot);
    server->setStatus(ConnectionStatus{ConnectionStatus::Kind::connected, {}});
    auto view = makeView();
    EXPECT_EQ(
        view->scheduleTable()->columnTitles(),
        test::names({"Schedule", "Enabled", "Runs", "Script Errors", "Timeouts", "Aborted", "Last Run"}));
    const auto cells = view->scheduleTable()->cellTexts();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0][1], QStringLiteral("disabled")); // the first exact match decides
    EXPECT_EQ(cells[1][1], QString::fromUtf8("\u2014"));

    // Without a connection the enabled state is unknown, so the column goes from the shown view at
    // once: seven titles become six.
    server->setStatus(ConnectionStatus{});
    EXPECT_EQ(view->scheduleTable()->columnTitles().size(), 6);
}

TEST_F(EventLogViewTest, TheAnalyseActionExistsOnlyWhileTheAssistantIsAvailable) {
    auto view = makeView();
    // Builds a new menu on each call, because the entries are decided when the menu is made. The
    // caller owns the menu, hence the unique_ptr.
    const auto hasAction = [&] {
        std::unique_ptr<QMenu> menu(view->table()->makeRowContextMenu(0));
        for (QAction* a : menu->actions())
            if (a->text().contains(QStringLiteral("AI"))) return true;
        return false;
    };
    store().ingest(parseEvents(kFixture));
    settle(*view);
    EXPECT_FALSE(hasAction());
    state.aiAssistant().setStatus(AIConnectionStatus{AIConnectionStatus::Kind::available, {}});
    EXPECT_TRUE(hasAction());
    // Connecting does not count as available: the action goes away again while the assistant
    // cannot answer yet.
    state.aiAssistant().setStatus(AIConnectionStatus{AIConnectionStatus::Kind::connecting, {}});
    EXPECT_FALSE(hasAction());
}

TEST_F(EventLogViewTest, PrintsSummarySchedulesAndTablesAsAPdf) {
    std::vector<Line> lines = kFixture;
    // Ninety schedules: more than one sheet holds.
    std::vector<std::string> texts;
    texts.reserve(90); // the lines point into these texts
    // The names run from Job 100 to Job 189, all of equal length, so no name is the beginning of
    // another and a text search cannot mix them up. With the ten fixture lines this makes 100
    // entries and 92 schedules.
    for (int i = 0; i < 90; ++i) {
        texts.push_back("Schedule \"Job " + std::to_string(100 + i) + "\" running.");
        lines.push_back({3600 + i, "Information", 148, texts.back().c_str()});
    }
    store().ingest(parseEvents(lines));
    auto view = makeView();
    // Takes no row away, but makes the selection incomplete, so that the subtitle lists the
    // severities. With all four chips on it would leave them out.
    view->severityChips().at(Severity::other)->click(); // every line here has a named severity
    const auto pages = view->printPages();
    // These are logical pages: the 50 printed entries take two tables of 36 and 14 rows. The
    // schedules count as one page here and only spread over several sheets when the PDF is
    // written, hence at least five sheets below.
    ASSERT_EQ(pages.size(), 4u); // summary, schedules, two table pages

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("event.pdf"));
    ASSERT_TRUE(writePagesToPDF(pages, false, path).ok);
    // The extracted text has a form feed after each sheet. Skipping empty parts avoids counting an
    // empty piece behind the last one.
    const QStringList sheets = test::pdfText(path).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(sheets.size(), 5);
    const QString summary = sheets[0];
    for (const char* text : {"Event Log", "100 entries shown", "Severity: Error, Information, Warning",
                             "Errors: 3", "Warnings: 2", "Server restarts: 1", "Crashes: 1", "Aborts: 1",
                             "Unique databases: 1", "Unique schedules: 92", "Event Timeline"})
        EXPECT_TRUE(summary.contains(QString::fromUtf8(text))) << text;

    // Every schedule is printed: the page continues on a second sheet.
    QString schedules;
    // Collects the text of the sheets between the summary and the first table. It stays -1 if no
    // table is found, and the check after the loop then stops the test before the index is used.
    int table = -1;
    for (int i = 1; i < sheets.size(); ++i) {
        if (sheets[i].contains(QString::fromUtf8("Event Log \u2014 Table"))) {
            table = i;
            break;
        }
        schedules += sheets[i];
    }
    ASSERT_GE(table, 3);
    EXPECT_TRUE(sheets[2].contains(QString::fromUtf8("Event Log \u2014 Server Schedules (cont.)")));
    // The first, a middle and the last job show that nothing is lost where the sheet breaks; the
    // two fixture schedules must be there as well.
    for (const char* name : {"Job 100", "Job 150", "Job 189", "Nightly", "Purge"})
        EXPECT_TRUE(schedules.contains(QString::fromUtf8(name))) << name;
    // The enabled state is not printed without a connection, and the printed list also does
    // without the last run that the screen has.
    EXPECT_FALSE(schedules.contains(QStringLiteral("Enabled")));
    EXPECT_FALSE(schedules.contains(QStringLiteral("Last Run")));

    // pdftotext reads the "fi" ligature back as one character.
    EXPECT_TRUE(sheets[table].contains(QStringLiteral("rst 50 of 100 entries")));
    EXPECT_TRUE(sheets[table].contains(QStringLiteral("Server started")));
    EXPECT_TRUE(sheets[table + 1].contains(QString::fromUtf8("Event Log \u2014 Table (cont.)")));
}

} // namespace

TEST(EventScheduleTableTest, CountsFitTheirTextsAndCutNamesReadInFullAsTooltips) {
    EventScheduleTable table;
    const QString name = QStringLiteral("Nightly export of every invoice to the accounting system");
    table.setRows({ScheduleSummary{name, 168, 15, 1, 1, EpochMs{1'765'000'000'000}}}, false, std::nullopt);
    // Narrow, but wide enough for the figures and the date beside a part of
    // the name (a narrower table puts the name on a line of its own).
    ASSERT_FALSE(table.twoTiersAt(800));
    // The height of this table depends on its width, so both are set together. An arbitrary height
    // could move the rows away from the points checked below.
    table.resize(800, table.heightForWidth(800));
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    // Measured from the bottom edge, because the headings lie above the row and their height
    // depends on the font.
    const int y = table.height() - 4; // in the one row
    // The name is cut in a narrow table: its tooltip is the whole name…
    EXPECT_EQ(table.cutTextAt(QPoint(5, y)), std::optional<QString>(name));
    // …while the last run, a short column, shows whole and has none.
    EXPECT_EQ(table.cutTextAt(QPoint(table.width() - 5, y)), std::nullopt);
    // At this width the whole name fits, so its tooltip must go. The height is left alone, which
    // keeps the same point inside the row.
    table.resize(1400, table.height());
    EXPECT_EQ(table.cutTextAt(QPoint(5, y)), std::nullopt);
}

// "Last Run" is a numeric date with a four-digit year and the time to the
// minute in every locale, also where the locale's short time has seconds.
TEST(EventScheduleTableTest, LastRunIsANumericDateWithTheTimeToTheMinute) {
    // No zone is given, so this is local time, the same in which the text is written. Minute and
    // second are both 51, so a text with seconds would contain "51:51", which is what the last
    // check looks for.
    const EpochMs ms = QDateTime(QDate(2024, 3, 31), QTime(22, 51, 51)).toMSecsSinceEpoch();
    const struct {
        const char* locale;
        const char* date;
        const char* time;
    } cases[] = {
        {"en_US", "3/31/2024", "10:51"},  {"en_GB", "31/03/2024", "22:51"}, {"de_DE", "31.03.2024", "22:51"},
        {"es_ES", "31/3/2024", "22:51"},  {"fr_FR", "31/03/2024", "22:51"}, {"it_IT", "31/03/2024", "22:51"},
        {"ja_JP", "2024/03/31", "22:51"},
    };
    // The default locale is shared by the whole test program and is put back at the end. The loop
    // uses only non-fatal checks, so a failure cannot leave the function before that happens.
    const QLocale before;
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        const QString text = scheduleLastRunText(ms);
        SCOPED_TRACE(c.locale + (" " + text.toStdString()));
        EXPECT_TRUE(text.startsWith(QString::fromLatin1(c.date) + QStringLiteral(", ")));
        // Searched for inside the text and not compared as a whole, because US English uses the
        // 12-hour clock and adds a day marker, and the spacing before it can vary.
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.time)));
        EXPECT_FALSE(text.contains(QStringLiteral("51:51")));
    }
    QLocale::setDefault(before);
}

// Narrower than its columns on one line (the AI Analysis pane open), the
// table wraps its headings or puts the names on lines of their own, and
// keeps the counts and the last run whole, the last run on a line of its own
// where the figures do not fit beside each other;
// narrower even than the last run alone, it cuts it with "…" inside its own
// width instead of running it past its edge, and the cut last run reads
// whole in its tooltip.
TEST(EventScheduleTableTest, ANarrowTableCutsItsColumnsInsideItsWidth) {
    EventScheduleTable table;
    const EpochMs lastRun{1'765'000'000'000};
    table.setRows(
        {ScheduleSummary{QStringLiteral("Daily Backup of every hosted file"), 168, 15, 1, 1, lastRun}}, false,
        std::nullopt);
    const int oneLine = table.sizeHint().width();
    // Just 60 pixels short of the width that fits everything on one line, so the table must give
    // way a little by growing taller.
    const int wrapped = oneLine - 60;
    EXPECT_GT(table.heightForWidth(wrapped), table.heightForWidth(oneLine));
    table.resize(wrapped, table.heightForWidth(wrapped));
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    // A point near the lower right corner lies in the last run. No tooltip there means that the
    // text is shown whole.
    EXPECT_EQ(table.cutTextAt(QPoint(table.width() - 5, table.height() - 4)), std::nullopt);

    table.resize(240, table.heightForWidth(240));
    QApplication::processEvents();
    // More than two tiers: the name, the counts and the last run no longer share lines, because
    // the last run does not fit beside the counts at this width.
    EXPECT_GT(table.tiersAt(240), 2);
    EXPECT_EQ(table.cutTextAt(QPoint(table.width() - 5, table.height() - 4)), std::nullopt);

    table.resize(60, table.heightForWidth(60));
    QApplication::processEvents();
    const int y = table.height() - 4;
    // At 60 pixels even a line of its own is too short for the last run. The tooltip must then
    // give the complete text as scheduleLastRunText() writes it.
    EXPECT_EQ(table.cutTextAt(QPoint(table.width() - 5, y)),
              std::optional<QString>(scheduleLastRunText(lastRun)));
}

// A schedule name of thousands of characters (a damaged log) is cut like a
// long one: the cell shows its start and "…", a hover shows it whole, and
// the name keeps one line.
TEST(EventScheduleTableTest, AVeryLongNameShowsItsStartAndReadsWholeInItsTooltip) {
    EventScheduleTable table;
    QString name = QStringLiteral("Nightly ");
    // Appends pieces that carry the current length, "export8", "export15", "export23" and so on,
    // until 4000 characters are reached. After the first word there is no space, so the name
    // offers no ordinary place to wrap.
    while (name.size() < 4000)
        name += QStringLiteral("export%1").arg(name.size());
    table.setRows({ScheduleSummary{name, 3, 0, 0, 0, EpochMs{1'765'000'000'000}}}, false, std::nullopt);
    EventScheduleTable longName;
    longName.setRows({ScheduleSummary{QStringLiteral("Nightly export of every invoice to the accounting"), 3,
                                      0, 0, 0, EpochMs{1'765'000'000'000}}},
                     false, std::nullopt);
    // An ordinary long name serves as the measure. Equal heights mean that the thousands of
    // characters add no line to the row.
    EXPECT_EQ(table.heightForWidth(560), longName.heightForWidth(560));
    table.resize(560, table.heightForWidth(560));
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    std::vector<paintedtext::Report> heard;
    // The listener hears each painted text with its full form, the part really shown, its font and
    // its rectangle. Only the name is kept here, so that the headings and counts do not disturb
    // the count of one.
    const paintedtext::Listener listener = [&](const paintedtext::Report& r) {
        if (r.text.startsWith(QStringLiteral("Nightly"))) heard.push_back(r);
    };
    QImage image(table.size(), QImage::Format_RGB32);
    // The listener is handed over by address, so it must live until it is taken off again.
    // render() paints straight into the image, so all reports are in when it returns.
    paintedtext::setListener(&listener);
    table.render(&image);
    paintedtext::setListener(nullptr);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].text, name);
    EXPECT_TRUE(heard[0].shown.startsWith(QStringLiteral("Nightly export")));
    EXPECT_TRUE(heard[0].shown.endsWith(QChar(0x2026)));
    // Measured with the font that was really used for painting. The one extra pixel allows for
    // rounding between the rectangle and the whole-pixel text width.
    EXPECT_LE(QFontMetrics(heard[0].font).horizontalAdvance(heard[0].shown), heard[0].rect.width() + 1);
    EXPECT_EQ(table.cutTextAt(heard[0].rect.center().toPoint()), std::optional<QString>(name));
}

// Too narrow for the names beside the figures (the AI Analysis pane open in
// a window at its least width), each row takes two tiers: the name on its own
// line across the table, whole, and the figures on the line under it, whole.
// The table then needs no more width than its figures, so it does not
// scroll sideways; wide enough for names of 24 characters beside the
// figures, it keeps one tier.
TEST(EventScheduleTableTest, TooNarrowForTheNamesBesideTheFiguresEachRowTakesTwoTiers) {
    EventScheduleTable table;
    const QString name = QStringLiteral("Hourly Data Sync of External Records to the Regional Offices");
    const EpochMs lastRun{1'765'000'000'000};
    // The four counts of the first row differ from each other and from those of the second row, so
    // a search by text finds the right cell. The second schedule has no last run and covers the
    // empty case.
    table.setRows({ScheduleSummary{name, 12'500, 11'250, 3, 1'250, lastRun},
                   ScheduleSummary{QStringLiteral("Nightly"), 7, 0, 0, 0, std::nullopt}},
                  false, std::nullopt);
    // The least width is the one the figures need. It must already mean two tiers, or the long
    // name would push the minimum up and the table would scroll sideways.
    const int least = table.minimumSizeHint().width();
    EXPECT_TRUE(table.twoTiersAt(least));
    EXPECT_FALSE(table.twoTiersAt(1400));
    EXPECT_GT(table.heightForWidth(least), table.heightForWidth(1400));

    const int width = std::max(least, 480); // the table with the pane open in a 1000 px window
    ASSERT_TRUE(table.twoTiersAt(width));
    table.resize(width, table.heightForWidth(width));
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    std::vector<paintedtext::Report> heard;
    const paintedtext::Listener listener = [&](const paintedtext::Report& r) { heard.push_back(r); };
    QImage image(table.size(), QImage::Format_RGB32);
    paintedtext::setListener(&listener);
    table.render(&image);
    paintedtext::setListener(nullptr);

    // Finds the first painted text that matches, either plain or as isolatedText() gives it. The
    // result points into the list of reports, which is no longer changed because the listener is
    // already off; null means that the text was not painted.
    const auto reportOf = [&](const QString& text) -> const paintedtext::Report* {
        for (const paintedtext::Report& r : heard)
            if (r.text == isolatedText(text) || r.text == text) return &r;
        return nullptr;
    };
    const paintedtext::Report* nameCell = reportOf(name);
    ASSERT_NE(nameCell, nullptr);
    EXPECT_EQ(nameCell->shown, isolatedText(name)) << "the name is whole";
    // A whole name needs no tooltip, so a tooltip here would mean that the table still treats it
    // as cut.
    EXPECT_EQ(table.cutTextAt(nameCell->rect.center().toPoint()), std::nullopt);
    // Skips the name in the first cell. The expected texts come from the table itself and not from
    // literals, so the number format of the current locale does not matter.
    const QStringList figures = table.cellTexts().front().mid(1);
    for (const QString& figure : figures) {
        SCOPED_TRACE(figure.toStdString());
        const paintedtext::Report* cell = reportOf(figure);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->shown, isolatedText(figure)) << "whole";
        // On the line under the name, inside the table.
        EXPECT_GE(cell->rect.top(), nameCell->rect.bottom());
        EXPECT_LE(cell->rect.right(), width);
    }
    // The headings: the names' across the table, the figures' in a band under it.
    const paintedtext::Report* nameHeading = reportOf(table.columnTitles().front());
    ASSERT_NE(nameHeading, nullptr);
    // The name's heading spans at least the width of the name below it, as the name's tier runs
    // across the table.
    EXPECT_GE(nameHeading->rect.width(), nameCell->rect.width());
    for (const QString& heading : table.columnTitles().mid(1)) {
        SCOPED_TRACE(heading.toStdString());
        const paintedtext::Report* cell = reportOf(heading);
        ASSERT_NE(cell, nullptr);
        // Makes sure that the text found was painted as a heading and is not a cell that happens
        // to read the same.
        EXPECT_EQ(cell->kind, paintedtext::Kind::heading);
        EXPECT_GE(cell->rect.top(), nameHeading->rect.bottom());
        // Together with the check above, this places the band of figure headings between the
        // name's heading and the first row, with no overlap on either side.
        EXPECT_LE(cell->rect.bottom(), nameCell->rect.top());
    }
}
