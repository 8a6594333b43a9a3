// The Top Call Stats screen over a small parsed log: the cards, slow-call
// labels and bottleneck, the metric picker, the heat-map cell, operation and
// range filters with their chips, the top targets with Design Report names
// and the live server's databases, the call table's cells and the printed
// pages.

#include "views/stats/TopCallStatsView.h"

#include "components/AlertBox.h"
#include "components/cards/StatCard.h"
#include "components/charts/ChartViews.h"
#include "components/charts/HeatmapView.h"
#include "components/charts/time/TimeSeriesChartView.h"
#include "components/filters/FilterIndicatorBar.h"
#include "components/print/PrintableTable.h"
#include "components/table/DataTableFooter.h"
#include "components/table/DataTableGrid.h"
#include "components/table/DataTableHeader.h"
#include "components/table/DataTableToolbar.h"
#include "ddr/DDRXMLReader.h"
#include "sample/SampleGenerator.h"
#include "support/DrawnText.h"
#include "support/Eventually.h"
#include "support/HeatmapChecks.h"
#include "views/stats/StatsScreenParts.h"
#include "views/stats/StatsScreenTestSupport.h"
#include "views/stats/TopCallStatsController.h"
#include "views/stats/TopCallStatsTables.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace quorvane {
namespace {

// Builds small tab-separated logs, lets the built-in parser read them into the store, opens the
// screen over that store and compares what its widgets show with figures worked out by hand.
// Filters go through clicks or straight to the view's controller and narrow the call table at
// once, while a changed date window is computed in the background and needs settle() before
// anything is read. Design Reports, the live server and the assistant are changed under an open
// screen to see it follow. Printing is checked from the text of a real PDF, and its paging from
// the page objects alone.
const QDateTime kStart(QDate(2024, 3, 5), QTime(10, 0), QTimeZone::utc());
// Twelve tab-separated columns. The lines the tests build carry no names, so their fields must
// come in this same order.
const std::string kHeader =
    "Timestamp\tStart Time\tEnd Time\tTotal Elapsed\tOperation\tTarget\tNetwork Bytes "
    "In\tNetwork Bytes Out\tElapsed Time\tWait Time\tI/O Time\tClient name";

// One line of the fixture log. `second` counts from kStart, the three durations are microseconds
// (1'200'000 reads as 1.20 s on the cards), and an empty target stands for a call that had none.
struct Call {
    int second;
    const char* operation;
    const char* target;
    std::int64_t elapsed;
    std::int64_t wait;
    std::int64_t io;
    const char* client;
};

// Seven calls over two days: two slow ones at the first moment, a call
// without a target, and a later day with only queries.
const std::vector<Call> kCalls = {
    {0, "Query", "Invoices::table(130)", 300'000, 100'000, 50'000, "Anna (WS-01) [10.0.0.1]"},
    {0, "Edit Record", "Invoices::table(130)::field definitions(2)", 1'200'000, 900'000, 0, "Bob"},
    {60, "Query", "Sales::table(12)", 1000, 0, 0, "Anna (WS-01) [10.0.0.1]"},
    {90, "Query", "Sales::table(12)", 3000, 0, 0, "Cara"},
    {3600, "Sort", "", 2000, 0, 1000, "Cara"},
    {86'400, "Query", "Archive::table(1)", 500, 0, 0, "Anna (WS-01) [10.0.0.1]"},
    {86'460, "Query", "Archive::table(1)", 700, 0, 0, "Bob"},
};

// Goes through log text and the real parser rather than filling entries by hand, so the screen
// gets what an opened file would give it. The file name passed here is the one the subtitle shows.
ParseResult fixtureLog() {
    std::string lines;
    // The three zeros fill Start Time, End Time and Total Elapsed, and 100 and 200 are the network
    // bytes. The durations under test go into the later Elapsed, Wait and I/O columns.
    for (const Call& c : kCalls)
        lines += test::logTime(kStart, c.second) + "\t0\t0\t0\t" + c.operation + "\t" + c.target +
                 "\t100\t200\t" + std::to_string(c.elapsed) + "\t" + std::to_string(c.wait) + "\t" +
                 std::to_string(c.io) + "\t" + c.client + "\n";
    return test::parseLog(LogType::topCallStats, kHeader, lines, QStringLiteral("TopCallStats.log"));
}

// The heat-map row and column of a moment, in the zone the test runs in.
std::pair<int, int> cellOf(qint64 second, const std::vector<EpochMs>& days) {
    // Rows are local days and columns local hours, so the cell is worked out from local time. A
    // fixed row and column would hold in one time zone only.
    const QDateTime local = kStart.addSecs(second).toLocalTime();
    // startOfDay() gives the first moment the local day really has, which is not 00:00 where a
    // clock change skips midnight.
    const EpochMs day = local.date().startOfDay().toMSecsSinceEpoch();
    // A day that is not in `days` gives days.size(), one past the last row, so callers must ask
    // for a moment the window holds.
    const auto row = std::find(days.begin(), days.end(), day) - days.begin();
    return {static_cast<int>(row), local.time().hour()};
}

// Adds readers that turn the cards and tables into plain lists and counts, and two ways to fill
// the store: the generated sample log and a real Design Report.
class TopCallStatsViewTest : public test::StatsScreenFixture {
protected:
    // Joins title and value in the order of the cards, so that a single comparison checks titles,
    // values and order together.
    static QStringList cardValues(const TopCallStatsView& view) {
        QStringList values;
        for (const StatCard* card : view.cards())
            values << card->title() + QLatin1Char('=') + card->value();
        return values;
    }
    // The sample Top Call Stats log the application's generator writes.
    void ingestSampleLog() {
        // The fixed seed and the fixed `now` give the same sample log on each run, so a cell that
        // fails to draw can be reproduced.
        QRandomGenerator generator(20240305);
        const QDateTime now(QDate(2024, 3, 5), QTime(12, 0), QTimeZone::utc());
        // The generator returns logs of several kinds; just the Top Call Stats one is moved into
        // the store, so the screen under test has a single source.
        for (ParseResult& log :
             generateSampleLogs(kDefaultSampleBaseCount, generator, now, builtinLogParsers()))
            if (log.type == LogType::topCallStats) store.ingest(std::move(log));
    }
    // Counts the rows of the table's source after the screen's own filters, across all pages and
    // not just the page on view.
    static std::size_t tableRows(const TopCallStatsView& view) {
        return view.callTable()->controller().source()->size();
    }
    // Reads through the table's source, so the cells come in the source's order, whatever sort the
    // user has set on the table.
    static QStringList targetCells(const TopCallStatsView& view, int column) {
        QStringList cells;
        const auto& source = *view.targetsTable()->controller().source();
        for (std::size_t r = 0; r < source.size(); ++r)
            cells << source.text(r, column);
        return cells;
    }
    // Reads the Invoices Design Report into the store; true once it is there.
    bool importInvoicesReport() {
        // The store takes its report reader from outside. This one passes on the database when the
        // file could be read and otherwise the parser's message, the two outcomes SchemaReadResult
        // can hold.
        store.setSchemaReader([](const QString& path) -> DataStore::SchemaReadResult {
            DDRReadResult result = readDDRFile(path);
            if (auto* db = std::get_if<DDRDatabase>(&result)) return std::move(*db);
            return std::get<DDRParseError>(result).message();
        });
        store.importDDR({QDir(QStringLiteral(QUORVANE_TEST_DATA_DIR))
                             .filePath(QStringLiteral("ddr/Invoices_fmp12.xml"))});
        // The import runs in the background. Waiting for the parsing flag alone would also end
        // when nothing was read, so a database must be there too; if none turns up, the result is
        // false after 30 seconds.
        return QTest::qWaitFor([&] { return !store.isDDRParsing() && !store.ddrDatabases().empty(); }, 30000);
    }
};

// With no log at all the averages and shares have nothing to divide by. The cards must still show
// plain zeros, and the bottleneck falls to processing because neither wait nor I/O leads.
TEST_F(TopCallStatsViewTest, EmptyWindowShowsZerosAndProcessingAsTheBottleneck) {
    auto view = show<TopCallStatsView>();
    // The number and its unit are joined by a no-break space (U+00A0); an ordinary space in the
    // expected text would not match.
    EXPECT_EQ(cardValues(*view),
              test::textList({"Total Calls=0", "Avg Elapsed=0\u00A0\u00b5s", "Max Elapsed=0\u00A0\u00b5s",
                              "Total Wait=0\u00A0\u00b5s", "Total I/O=0\u00A0\u00b5s", "Unique Clients=0"}));
    // The slow-call labels are hidden through the box two levels above them, so that is the widget
    // whose hidden flag is asked for.
    EXPECT_TRUE(view->slowCallsLabel()->parentWidget()->parentWidget()->isHidden());
    ASSERT_NE(view->bottleneckBanner(), nullptr);
    EXPECT_EQ(view->bottleneckBanner()->title(), QStringLiteral("Primary Bottleneck: Processing/Network"));
    EXPECT_EQ(view->heatmap()->data().size(), 0u);
    // "All Operations" is an entry of its own, so the picker holds one item even when the window
    // has no operation.
    EXPECT_EQ(view->operationPicker()->count(), 1);
    EXPECT_EQ(view->operationPicker()->itemText(0), QStringLiteral("All Operations"));
    EXPECT_EQ(view->callCountLabel()->text(), QStringLiteral("0 calls"));
    // The fixture's server exists but is not connected, and the two columns that come from it are
    // left out.
    EXPECT_EQ(view->targetsTable()->columns().size(), 3u);
    EXPECT_FALSE(view->ddrHint()->isHidden());
}

// The seven elapsed times add up to 1'507'200 µs, and a seventh of that is 215'314 µs, shown as
// 215.3 ms. Waits come to 1'000'000 µs and I/O to 51'000 µs.
TEST_F(TopCallStatsViewTest, CardsLabelsAndChartsDescribeTheWholeWindow) {
    store.ingest(fixtureLog());
    auto view = show<TopCallStatsView>();
    EXPECT_EQ(view->subtitle(), QStringLiteral("TopCallStats.log"));
    EXPECT_EQ(cardValues(*view),
              test::textList({"Total Calls=7", "Avg Elapsed=215.3\u00A0ms", "Max Elapsed=1.20\u00A0s",
                              "Total Wait=1.00\u00A0s", "Total I/O=51.0\u00A0ms", "Unique Clients=3"}));
    // Two of seven calls reach 250 ms, which is 28.57% and rounds to 28.6%. The 1.2 s call counts
    // here and again in the very slow label.
    EXPECT_EQ(view->slowCallsLabel()->text(),
              QString::fromUtf8("2 slow calls (\u2265250ms) \u2014 28.6% of all calls"));
    EXPECT_EQ(view->verySlowCallsLabel()->text(), QString::fromUtf8("1 very slow call (\u22651s)"));
    // Of the total, 1'000'000 µs is waiting, 51'000 µs is I/O and the remaining 456'200 µs is
    // processing, so waiting leads and is reported as record locking.
    EXPECT_EQ(view->bottleneckBanner()->title(), QStringLiteral("Primary Bottleneck: Record Locking"));
    EXPECT_EQ(view->bottleneckBanner()->alertSeverity(), AlertBox::AlertSeverity::info);
    const auto& slices = view->breakdownChart()->definition().data;
    ASSERT_EQ(slices.size(), 3u);
    // Processing is not a column of the log but what is left of the elapsed time after wait and
    // I/O.
    EXPECT_DOUBLE_EQ(slices[2].value, 1'507'200.0 - 1'000'000 - 51'000); // processing

    // Switching the metric changes the bars only.
    EXPECT_EQ(view->operationsChart()->definition().data.front(),
              (BarChartDataPoint{QStringLiteral("Query"), 5}));
    // The button's id is the number of the metric it stands for. By calls Query leads with five;
    // by elapsed time the single Edit Record at 1'200'000 µs outweighs all five queries, which add
    // up to 305'200 µs.
    view->metricButtons()->button(static_cast<int>(OperationMetric::elapsed))->click();
    EXPECT_EQ(view->operationsChart()->definition().data.front().label, QStringLiteral("Edit Record"));
    EXPECT_EQ(view->operationsChart()->definition().barColor, paletteColor(SystemColor::purple));
    EXPECT_EQ(view->operationsChart()->definition().valueAxisLabel(1500), QStringLiteral("1.5\u00A0ms"));
    // Asked right after the click and without settling: another metric picks from results already
    // there and must not start a new computation.
    EXPECT_FALSE(view->controller().isComputing());

    // Anna made three calls, Bob and Cara two each, so the first place does not hang on how a tie
    // is broken.
    EXPECT_EQ(view->clientsChart()->definition().data.front(),
              (BarChartDataPoint{QStringLiteral("Anna (WS-01) [10.0.0.1]"), 3}));
    // The rows are compared with the dates in the results and not with a fixed number, because the
    // test's time zone decides which days the calls fall on.
    EXPECT_EQ(view->heatmap()->data().size(), view->controller().results()->heatmapDates.size());
    EXPECT_EQ(view->heatmap()->colLabels().size(), 24);
    EXPECT_EQ(tableRows(*view), 7u);
    EXPECT_EQ(view->callCountLabel()->text(), QStringLiteral("7 calls"));
}

// A heat-map cell prints the figure of its tool tip, rounded as the tool tip
// rounds it, or a shorter form of that same figure where a cell is narrow:
// never a figure the tool tip contradicts ("1 min" beside "1.5 min").
TEST_F(TopCallStatsViewTest, AHeatMapCellAndItsToolTipTellTheSameFigure) {
    // The store stays empty; this test uses the heat map for its text functions alone and hands
    // them the values directly.
    auto view = show<TopCallStatsView>();
    // The unit is chosen before rounding: 999'999 µs stays in milliseconds as 1000.0 and
    // 59'999'999 µs in seconds as 60.00. Minutes are the largest unit, so 5'400 s is 90.0 min. The
    // short form drops trailing zeros, the no-break space and the digit grouping, as 123,456.0 min
    // becomes 123456min, but keeps digits that count, as in 59.99s.
    const struct {
        double microseconds;
        const char16_t* tip;
        const char16_t* shortest; // in a narrow cell
    } cases[] = {
        {850, u"850\u00a0\u00b5s", u"850\u00b5s"},
        {1'960, u"2.0\u00a0ms", u"2ms"},
        {12'345.6, u"12.3\u00a0ms", u"12.3ms"},
        {373'300, u"373.3\u00a0ms", u"373.3ms"},
        {999'999, u"1000.0\u00a0ms", u"1000ms"},
        {1'999'000, u"2.00\u00a0s", u"2s"},
        {59'990'000, u"59.99\u00a0s", u"59.99s"},
        {59'999'999, u"60.00\u00a0s", u"60s"},
        {28 * 3'250'000.0, u"1.5\u00a0min", u"1.5min"}, // 28 calls of 3.25 s
        {150 * 60'000'000.0, u"150.0\u00a0min", u"150min"},
        {5'400'000'000.0, u"90.0\u00a0min", u"90min"},
        {123'456 * 60'000'000.0, u"123,456.0\u00a0min", u"123456min"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.microseconds);
        const QString tip = QString::fromUtf16(c.tip);
        EXPECT_EQ(view->heatmap()->tooltipText(c.microseconds), tip);
        // A width of 400 has room for the full text, while 0 has room for nothing and so forces
        // the shortest form.
        EXPECT_EQ(view->heatmap()->cellText(c.microseconds, 400), tip);
        EXPECT_EQ(view->heatmap()->cellText(c.microseconds, 0), QString::fromUtf16(c.shortest));
    }
    // An hour without calls stays blank instead of printing a zero, even where there is plenty of
    // room.
    EXPECT_EQ(view->heatmap()->cellText(0, 400), QString());
}

// Every non-zero cell of the heat map draws its figure whole, in its cell, in
// one of the forms of its tool tip's text, whatever the width the screen
// has (a window of 1200x800 gives it about 950 px, one of 1000x600 with the
// explanation pane open about 450): over the sample logs and over figures at
// the edges of each unit.
TEST_F(TopCallStatsViewTest, EveryHeatMapCellDrawsItsFigureWhole) {
    // Loaded before the screen is shown, since show() waits for the figures of what the store
    // holds at that moment.
    ingestSampleLog();
    auto view = show<TopCallStatsView>();
    HeatmapView* heatmap = view->heatmap();
    ASSERT_FALSE(heatmap->data().empty());
    // A copy, because setData() below replaces the heat map's own data and the sample figures are
    // still needed for the comparison.
    const std::vector<std::vector<double>> samples = heatmap->data();
    // Values just below, on and just above the points where the unit or the number of digits
    // changes, up to 9.2e18, close to the largest 64-bit integer. The longest texts come from this
    // table.
    const std::vector<std::vector<double>> edges = {
        {1, 999, 1'000, 1'960, 9'999, 99'949, 355'100, 373'300, 999'949, 999'999, 1'000'000},
        {1'999'000, 9'995'000, 59'990'000, 59'999'999, 60'000'000, 90'000'000, 5'400'000'000.0,
         599'999'999'999.0, 1e15, 9.2e18},
    };
    // Kept for the same reason as the samples: the labels have to go back in together with the
    // data they belong to.
    const QStringList rowLabels = heatmap->rowLabels();
    QStringList hours;
    for (int h = 0; h < 24; ++h)
        hours << QString::number(h);
    for (const auto& [what, data] : {std::pair{"sample logs", samples}, std::pair{"edge values", edges}}) {
        // The labels must fit the number of rows, so the two rows of edge values bring their own
        // two. Comparing through std::string compares the characters; two plain pointers would
        // compare addresses.
        heatmap->setData(data,
                         what == std::string("sample logs")
                             ? rowLabels
                             : QStringList{QStringLiteral("Edges"), QStringLiteral("More")},
                         hours);
        int lastWidth = 0;
        for (const int width : {400, 520, 700, 950, 1150}) {
            SCOPED_TRACE(std::string(what) + " at " + std::to_string(width) + " px");
            view->resize(width, view->height());
            QCoreApplication::processEvents();
            // Shows that the resize reached the heat map. Without it, several rounds could check
            // the same layout and pass for widths that were not tried.
            EXPECT_NE(heatmap->width(), lastWidth);
            lastWidth = heatmap->width();
            QWidget* grid = heatmap->grid();
            // The recorder stands in for a paint device and notes each text with the place it is
            // drawn at, so the check reads real painting and not what cellText() promises.
            test::TextRecorder recorder(grid->size());
            grid->render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
            const QFontMetricsF metrics(heatmap->valueFont());
            int cells = 0;
            for (int r = 0; r < static_cast<int>(data.size()); ++r)
                for (int c = 0; c < static_cast<int>(data[r].size()); ++c) {
                    const double v = data[r][c];
                    // Zero cells draw no text. Written as a negated comparison, the test also
                    // skips a value that is not a number.
                    if (!(v > 0)) continue;
                    ++cells;
                    const QRectF cell = heatmap->cellRect(r, c);
                    const QStringList forms = heatmapCellForms(heatmap->tooltipText(v));
                    QStringList drawn;
                    // A text belongs to the cell its drawing position lies in. Exactly one is
                    // expected: none means the figure was left out, two that a neighbour's spilled
                    // in or a figure was drawn in pieces.
                    for (const test::DrawnRun& run : recorder.runs())
                        if (cell.contains(run.at)) drawn << run.text;
                    ASSERT_EQ(drawn.size(), 1)
                        << "cell " << r << "," << c << " of " << v << ": " << drawn.join(u'|').toStdString();
                    EXPECT_TRUE(forms.contains(drawn[0])) << drawn[0].toStdString();
                    // Measured with the font the heat map draws its values in; two pixels of the
                    // cell's width have to stay free.
                    EXPECT_LE(metrics.horizontalAdvance(drawn[0]), cell.width() - 2)
                        << drawn[0].toStdString();
                }
            // Guards against a pass over nothing: with no cell above zero the loops would have
            // checked no drawing at all.
            EXPECT_GT(cells, 0);
        }
    }
}

// The sample logs' heat map at window widths where it scrolls sideways: at
// every offset each hour label stands over the cells it names, and a click
// under a label filters the table by that hour.
TEST_F(TopCallStatsViewTest, TheScrolledHeatMapKeepsItsLabelsOverTheirColumns) {
    ingestSampleLog();
    auto view = show<TopCallStatsView>();
    HeatmapView* heatmap = view->heatmap();
    // Both widths are too narrow for all 24 hours, so the heat map has sideways offsets to walk
    // through.
    for (const int width : {700, 520}) {
        SCOPED_TRACE(width);
        view->resize(width, 800);
        QCoreApplication::processEvents();
        // The shared check knows nothing of this screen. It gets one function that tells which
        // cell the controller has selected and one that clears it, so each click starts from no
        // selection.
        test::checkHeatmapAtEveryOffset(
            *heatmap,
            [&]() -> std::optional<HeatmapCell> {
                // The controller has its own selection type; row and column are copied into the
                // cell type the shared check compares with.
                const auto selected = view->controller().heatmapSelection();
                if (!selected) return std::nullopt;
                return HeatmapCell{selected->row, selected->col};
            },
            [&] { view->controller().clearHeatmapSelection(); });
    }
}

// Walks the whole life of a cell filter: a real click sets it, the table, chip and filter bar
// follow, an operation is laid over it, and it is then cleared in two ways.
TEST_F(TopCallStatsViewTest, AHeatMapCellNarrowsTheTableAndIsNamedUntilCleared) {
    store.ingest(fixtureLog());
    auto view = show<TopCallStatsView>();
    const auto days = view->controller().results()->heatmapDates;
    const auto [row, col] = cellOf(0, days);
    // Scrolls to the left end first; the click itself is given in the grid's own coordinates.
    view->heatmap()->scrollArea()->ensureVisible(0, 0);
    QTest::mouseClick(view->heatmap()->grid(), Qt::LeftButton, {},
                      view->heatmap()->cellRect(row, col).center().toPoint());
    // The calls at 0, 0, 60 and 90 seconds share an hour in any time zone, while the Sort at 3600
    // seconds falls in the next one.
    EXPECT_EQ(tableRows(*view), 4u); // the four calls of the first hour
    // Both places marked %1 take the hour, so column 10 gives "10:00–10:59" after the day's label.
    const QString label = view->controller().results()->heatmapRowLabels[row] + QLatin1Char(' ') +
                          QStringLiteral("%1:00\u2013%1:59").arg(col);
    EXPECT_EQ(view->heatmapChip()->text(), label);
    EXPECT_EQ(view->heatmap()->selectedCell(), (std::optional<HeatmapCell>(HeatmapCell{row, col})));
    EXPECT_FALSE(view->activeFilters()->isHidden());
    EXPECT_EQ(view->activeFilters()->leadingText(), QStringLiteral("Filtered by:"));
    EXPECT_EQ(view->activeFilters()->filters(), QStringList{label});
    EXPECT_EQ(view->activeFilters()->filterSymbols(), QStringList{QStringLiteral("square.grid.3x3")});
    // The page moves by itself to bring the call table up. It ends at the table's anchor, or at
    // the bottom of the page when there is too little below the anchor to bring it to the top.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QScrollBar* bar = view->scrollArea()->verticalScrollBar();
            return bar->value() > 0 && bar->value() == std::min(view->tableAnchor()->y(), bar->maximum());
        },
        20000));
    EXPECT_EQ(view->cards()[0]->value(), QStringLiteral("7")); // the cards keep the whole window

    // With an operation on top; "Clear All" keeps the operation.
    QComboBox* picker = view->operationPicker();
    picker->setCurrentIndex(picker->findText(QStringLiteral("Query")));
    // A combo box sends activated() for a user's choice and not when its index is set in code, so
    // the signal is sent by hand.
    emit picker->activated(picker->currentIndex());
    EXPECT_EQ(view->controller().operationFilter(), std::optional<QString>(QStringLiteral("Query")));
    // Of the four calls in that hour three are queries; the fourth is the Edit Record. Both
    // filters apply at once.
    EXPECT_EQ(tableRows(*view), 3u);
    EXPECT_FALSE(view->operationClearButton()->isHidden());
    // The bar covers the cell and the range. The operation has a clear button of its own, so it
    // outlasts this click and the table goes back to the five queries of both days.
    view->activeFilters()->findChild<QPushButton*>(QStringLiteral("clearFilters"))->click();
    EXPECT_FALSE(view->controller().heatmapSelection());
    EXPECT_EQ(view->controller().operationFilter(), std::optional<QString>(QStringLiteral("Query")));
    EXPECT_EQ(tableRows(*view), 5u);
    EXPECT_TRUE(view->activeFilters()->isHidden());
    EXPECT_TRUE(view->heatmapChip()->isHidden());

    // Tapping the selected cell again clears it.
    view->controller().handleHeatmapCellTap(row, col);
    // The first tap selects the cell and the second, on the same cell, takes the selection back.
    view->controller().handleHeatmapCellTap(row, col);
    EXPECT_FALSE(view->controller().heatmapSelection());
    view->operationClearButton()->click();
    EXPECT_EQ(tableRows(*view), 7u);
    EXPECT_EQ(picker->currentIndex(), 0);
}

// A selection is a row and a column, and a row means a day only within one set of results. When
// the date window moves, the same row can stand for another day, and the old selection must not
// carry over to it.
TEST_F(TopCallStatsViewTest, AKeptCellWhoseRowNowShowsAnotherDayIsDropped) {
    store.ingest(fixtureLog());
    auto view = show<TopCallStatsView>();
    const auto days = view->controller().results()->heatmapDates;
    ASSERT_GE(days.size(), 2u);
    const auto [row, col] = cellOf(0, days);
    // The first call opens the window, so its day is the top row; the test relies on that row
    // being handed to the next day.
    ASSERT_EQ(row, 0);
    view->controller().handleHeatmapCellTap(row, col);
    ASSERT_EQ(tableRows(*view), 4u);

    // A window without the first day: the first row now shows the second day.
    state.setDateStart(kStart.addSecs(80'000).toMSecsSinceEpoch());
    // A new date window recomputes the figures in the background, so nothing below may be read
    // before this returns.
    settle(*view);
    // The row count alone would not tell: the second day's two calls fall in the same hour of the
    // day, so a selection kept by row and hour would leave two rows as well.
    EXPECT_FALSE(view->controller().heatmapSelection());
    EXPECT_EQ(tableRows(*view), 2u);
    EXPECT_TRUE(view->heatmapChip()->isHidden());
}

// An operation is kept by its name, which means the same in each window, so unlike a heat-map cell
// it survives a change of dates even when it then matches no call.
TEST_F(TopCallStatsViewTest, AnOperationTheWindowNoLongerHasStaysInForce) {
    store.ingest(fixtureLog());
    auto view = show<TopCallStatsView>();
    view->controller().setOperationFilter(QStringLiteral("Sort"));
    EXPECT_EQ(tableRows(*view), 1u);
    state.setDateStart(kStart.addSecs(80'000).toMSecsSinceEpoch());
    settle(*view);
    EXPECT_EQ(view->controller().operationFilter(), std::optional<QString>(QStringLiteral("Sort")));
    EXPECT_EQ(tableRows(*view), 0u);
    QComboBox* picker = view->operationPicker();
    // The list offers just the operations of the current window. With Sort gone from it no entry
    // is selected, and the placeholder names the filter that still empties the table.
    EXPECT_EQ(picker->currentIndex(), -1);
    EXPECT_EQ(picker->placeholderText(), QStringLiteral("Sort"));
    EXPECT_EQ(picker->findText(QStringLiteral("Sort")), -1);
}

TEST_F(TopCallStatsViewTest, ARangeOnTheTrendNarrowsTheTableAndShowsItsChip) {
    store.ingest(fixtureLog());
    auto view = show<TopCallStatsView>();
    const EpochMs t0 = kStart.toMSecsSinceEpoch();
    // Set on the controller rather than dragged on the chart. The bounds are the exact times of
    // the two Sales calls, at 60 and 90 seconds, so leaving out either end would lose a row.
    view->controller().timelineRange().setCommittedRange(DateRange{t0 + 60'000, t0 + 90'000});
    EXPECT_EQ(tableRows(*view), 2u); // both bounds included
    EXPECT_FALSE(view->trendRangeChip()->isHidden());
    EXPECT_EQ(view->activeFilters()->filters(),
              QStringList{dateRangeText(*view->controller().timelineRange().committedRange())});
    EXPECT_EQ(view->activeFilters()->filterSymbols(), QStringList{QStringLiteral("chart.xyaxis.line")});
    view->trendRangeChip()->clearButton()->click();
    EXPECT_EQ(tableRows(*view), 7u);
    EXPECT_TRUE(view->activeFilters()->isHidden());

    // A heat-map cell and a range together: each chip with its own symbol.
    const auto days = view->controller().results()->heatmapDates;
    const auto [row, col] = cellOf(0, days);
    view->heatmap()->scrollArea()->ensureVisible(0, 0);
    QTest::mouseClick(view->heatmap()->grid(), Qt::LeftButton, {},
                      view->heatmap()->cellRect(row, col).center().toPoint());
    view->controller().timelineRange().setCommittedRange(DateRange{t0 + 60'000, t0 + 90'000});
    // The two filters stand side by side, the cell first and the range second, though the test
    // compares symbols alone here.
    EXPECT_EQ(view->activeFilters()->filterSymbols(),
              (QStringList{QStringLiteral("square.grid.3x3"), QStringLiteral("chart.xyaxis.line")}));
}

// The names in the table follow the imported Design Reports, and two more columns come and go with
// the server's database list, all on a screen that stays open.
TEST_F(TopCallStatsViewTest, TopTargetsFollowTheDesignReportsAndTheLiveServer) {
    store.ingest(fixtureLog());
    auto view = show<TopCallStatsView>();
    const QStringList raw = targetCells(*view, 0);
    // The Edit Record target leads with 1'200'000 µs from a single call, ahead of the Sales and
    // Archive targets with two calls each, so the ranking goes by elapsed time and not by calls.
    EXPECT_EQ(raw.front(), QStringLiteral("Invoices::table(130)::field definitions(2)"));
    EXPECT_TRUE(raw.contains(QStringLiteral("(no target)")));

    ASSERT_TRUE(importInvoicesReport());
    EXPECT_TRUE(view->ddrHint()->isHidden());
    const QString named = targetCells(*view, 0).front();
    // The expected name comes from the same resolver the table uses, so the check after it is
    // needed: it proves the report really changed the text.
    EXPECT_EQ(named, resolveDDRTarget(raw.front(), QStringLiteral("Invoices"), *store.ddrLookups()));
    EXPECT_NE(named, raw.front());

    // Connected but without a database list yet: three columns.
    server->setStatus(ConnectionStatus{ConnectionStatus::Kind::connected, {}});
    EXPECT_EQ(view->targetsTable()->columns().size(), 3u);
    ServerSnapshot snapshot;
    DatabaseInfo invoices;
    // Written in lower case on purpose: the log says "Invoices", and the two still have to be
    // matched.
    invoices.filename = QStringLiteral("invoices.fmp12");
    invoices.size = 1'300'000;
    invoices.isEncrypted = true;
    DatabaseInfo sales;
    sales.filename = QStringLiteral("Sales.FMP12"); // the upper-case extension is not removed
    sales.isEncrypted = false;
    snapshot.databases = {invoices, sales};
    server->connectWith(snapshot);
    // The size and the encryption state are appended as columns 3 and 4, so the indexes of the
    // first three columns stay as they were.
    ASSERT_EQ(view->targetsTable()->columns().size(), 5u);
    EXPECT_EQ(targetCells(*view, 3).front(), QStringLiteral("1.3 MB"));
    EXPECT_EQ(targetCells(*view, 4).front(), QStringLiteral("Yes"));
    // Searched by text, since the row's place depends on the ranking. Sales is not part of the
    // imported report, so its raw name still stands in the table.
    const int sales12 = static_cast<int>(targetCells(*view, 0).indexOf(QStringLiteral("Sales::table(12)")));
    ASSERT_GE(sales12, 0);
    EXPECT_EQ(targetCells(*view, 4)[sales12], QString::fromUtf8("\u2014"));

    // A default status means not connected, and the columns leave together with the connection.
    server->setStatus(ConnectionStatus{});
    EXPECT_EQ(view->targetsTable()->columns().size(), 3u);
}

// Calls the cell functions directly with made-up databases, which reaches matches and sizes a
// whole screen would need many logs to show.
TEST(TopTargetCells, MatchLiveDatabasesAndWriteDecimalSizes) {
    DatabaseInfo lower;
    lower.filename = QStringLiteral("sales.fmp12");
    lower.size = 2'460'000'000;
    lower.isEncrypted = false;
    DatabaseInfo upper;
    upper.filename = QStringLiteral("SALES.fmp12"); // the second of two alike names never wins
    upper.isEncrypted = true;
    DatabaseInfo bare;
    bare.filename = QStringLiteral("Archive.fmp12");
    // The order matters: "sales" and "SALES" are the same name once case is ignored, and the first
    // in the list is the one that counts.
    const QList<DatabaseInfo> live = {lower, upper, bare};
    const auto row = [](std::optional<QString> database) {
        return TargetSummary{QStringLiteral("t"), std::move(database), 1, 1};
    };
    EXPECT_EQ(fileSizeText(row(QStringLiteral("Sales.fmp12")), live), QStringLiteral("2.46 GB"));
    // "No" comes from the first of the two entries; the second one is encrypted and would give
    // "Yes".
    EXPECT_EQ(encryptionText(row(QStringLiteral("Sales.fmp12")), live), QStringLiteral("No"));
    // The ending is stripped in its lower-case spelling only, so this name keeps its ending and
    // finds no database.
    EXPECT_EQ(encryptionText(row(QStringLiteral("Sales.FMP12")), live), QString::fromUtf8("\u2014"));
    // Archive is found, but the server gave neither its size nor its encryption state. Unknown is
    // shown as a dash, the same as no match, and not as zero or "No".
    EXPECT_EQ(fileSizeText(row(QStringLiteral("Archive")), live), QString::fromUtf8("\u2014"));
    EXPECT_EQ(encryptionText(row(QStringLiteral("Archive")), live), QString::fromUtf8("\u2014"));
    EXPECT_EQ(fileSizeText(row(std::nullopt), live), QString::fromUtf8("\u2014"));
    EXPECT_EQ(encryptionText(row(QStringLiteral("Sales")), {}), QString::fromUtf8("\u2014"));

    // Steps are decimal, 1000 bytes to a KB, and a value that would round up to 1000 moves to the
    // next unit: 999'499 is 999 KB but 999'500 is 1.0 MB, and 999'960'000, which would be 1000.0
    // MB, is 1.00 GB. KB has no decimals, MB one and GB two. A negative size counts as unknown.
    const struct {
        std::int64_t bytes;
        const char* text;
    } sizes[] = {{0, "Zero KB"},      {1, "1 byte"},       {999, "999 bytes"},    {1000, "1 KB"},
                 {999'499, "999 KB"}, {999'500, "1.0 MB"}, {1'260'000, "1.3 MB"}, {999'960'000, "1.00 GB"},
                 {-5, "\u2014"}};
    for (const auto& s : sizes)
        EXPECT_EQ(decimalFileSizeText(s.bytes), QString::fromUtf8(s.text)) << s.bytes;
    // A target without text gets a label in brackets instead of an empty cell.
    EXPECT_EQ(topTargetLabel(TargetSummary{}, DDRLookups{}), QStringLiteral("(no target)"));
}

// Both limits belong to the stronger tone: exactly 250 ms is orange and exactly 1 s is red, in
// line with the "≥" of the slow-call labels.
TEST(TopCallStatsCells, ElapsedCellTurnsOrangeAndRedAtItsLimits) {
    const struct {
        std::int64_t elapsed;
        std::optional<SystemColor> tone;
    } cases[] = {{249'999, std::nullopt},
                 {250'000, SystemColor::orange},
                 {999'999, SystemColor::orange},
                 {1'000'000, SystemColor::red}};
    for (const auto& c : cases)
        EXPECT_EQ(elapsedTimeTone(c.elapsed), c.tone) << c.elapsed;
    const auto columns = callTableColumns(std::make_shared<const DDRLookups>());
    ASSERT_EQ(columns.size(), 9u);
    // Column 3 holds the elapsed time. On screen it brings its own cell view, while the printed
    // columns leave that out and print text.
    EXPECT_TRUE(columns[3].renderView);
    EXPECT_FALSE(callPrintColumns(std::make_shared<const DDRLookups>())[3].renderView);
}

TEST_F(TopCallStatsViewTest, TheCallTableOpensUnsortedAndOffersTheAnalyseActionWhileAvailable) {
    store.ingest(fixtureLog());
    auto view = show<TopCallStatsView>();
    EXPECT_FALSE(view->callTable()->controller().sortColumn());
    // Builds the menu anew on each call, so it reflects the assistant's status at that moment and
    // not the one when the table was made.
    const auto hasAction = [&] {
        std::unique_ptr<QMenu> menu(view->callTable()->makeRowContextMenu(0));
        for (QAction* a : menu->actions())
            if (a->text().contains(QStringLiteral("AI"))) return true;
        return false;
    };
    EXPECT_FALSE(hasAction());
    state.aiAssistant().setStatus(AIConnectionStatus{AIConnectionStatus::Kind::available, {}});
    EXPECT_TRUE(hasAction());
}

// The user's sort, search and page of the call table (and the sort of the
// targets) outlast the assistant's status, new Design Reports and the
// server's connection: the tables are the same widgets throughout.
TEST_F(TopCallStatsViewTest, TheTablesKeepTheUsersSortSearchAndPageWhenTheirSourcesChange) {
    // 130 queries and 20 sorts, each a microsecond slower than the one before.
    std::string lines;
    // Elapsed time is 2000 - i, so the queries run from 2000 down to 1871 and the twenty sorts
    // from 1870 to 1851. Targets alternate: odd calls go to Invoices, even ones to Sales.
    for (int i = 0; i < 150; ++i)
        lines += test::logTime(kStart, i) + "\t0\t0\t0\t" + (i < 130 ? "Query" : "Sort") + "\t" +
                 (i % 2 ? "Invoices::table(130)" : "Sales::table(12)") + "\t100\t200\t" +
                 std::to_string(2000 - i) + "\t0\t0\tAnna\n";
    store.ingest(test::parseLog(LogType::topCallStats, kHeader, lines, QStringLiteral("TopCallStats.log")));
    auto view = show<TopCallStatsView>();
    // A QPointer turns null when its widget is destroyed, which is how the test notices a table
    // that was thrown away and built again.
    QPointer<DataTableView<TopCallStatsEntry>> calls = view->callTable();
    QPointer<DataTableView<TargetSummary>> targets = view->targetsTable();
    DataTableController& c = calls->controller();

    // Sorted by elapsed time (shortest first), searched for queries, on page 2.
    const auto clickHeader = [](DataTableViewBase& table, int column) {
        // The click goes to the header's viewport, ten pixels in from the column's left edge, so
        // that it lands inside that column.
        DataTableHeader* header = table.grid()->header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2));
    };
    clickHeader(*calls, 3);
    ASSERT_EQ(c.sortColumn(), std::optional<int>(3));
    QTest::keyClicks(calls->toolbar()->searchField(), QStringLiteral("Query"));
    // The search filters in the background; paging before it has finished would act on the old
    // rows.
    EXPECT_EVENTUALLY(c.searchText() == QStringLiteral("Query") && !c.isFiltering() &&
                      c.shownCount() == 130u);
    QTest::mouseClick(calls->footer()->nextButton(), Qt::LeftButton);
    // Pages count from zero, so this is the second page of 50 rows.
    ASSERT_EQ(c.currentPage(), 1);
    // The fastest query is call 129 at 1871 µs, and fifty further on comes call 79 at 1921 µs.
    // Without the search the sorts would come first and this row would show 1901, so the one value
    // covers sort, search and page together.
    ASSERT_EQ(calls->pageRowValues().front().elapsedTime, 1921); // the 51st fastest query
    clickHeader(*targets, 1);
    const std::optional<int> targetsSort = targets->controller().sortColumn();
    ASSERT_EQ(targetsSort, std::optional<int>(1));

    // Run after each change. The null checks come first and leave the lambda when they fail,
    // because `c` refers into the table's controller and must not be used once the table is gone.
    const auto unchanged = [&](const char* what) {
        SCOPED_TRACE(what);
        ASSERT_FALSE(calls.isNull());
        ASSERT_FALSE(targets.isNull());
        EXPECT_EQ(view->callTable(), calls.data());
        EXPECT_EQ(view->targetsTable(), targets.data());
        // A changed source may filter or compute again; the user's settings are compared once that
        // has come to rest.
        EXPECT_EVENTUALLY(!c.isFiltering() && !view->controller().isComputing());
        EXPECT_EQ(c.sortColumn(), std::optional<int>(3));
        EXPECT_TRUE(c.sortAscending());
        EXPECT_EQ(calls->toolbar()->searchField()->text(), QStringLiteral("Query"));
        EXPECT_EQ(c.shownCount(), 130u);
        EXPECT_EQ(c.currentPage(), 1);
        EXPECT_EQ(calls->pageRowValues().front().elapsedTime, 1921);
        EXPECT_EQ(targets->controller().sortColumn(), targetsSort);
    };
    state.aiAssistant().setStatus(AIConnectionStatus{AIConnectionStatus::Kind::available, {}});
    unchanged("assistant available");

    ASSERT_TRUE(importInvoicesReport());
    unchanged("design report imported");
    // The names are the report's now (the first row of the page is call 79, on Invoices).
    EXPECT_EQ(c.shownSource()->text(c.pageRows().front(), 2),
              resolveDDRTarget(QStringLiteral("Invoices::table(130)"), QStringLiteral("Invoices"),
                               *store.ddrLookups()));

    ServerSnapshot snapshot;
    DatabaseInfo database;
    database.filename = QStringLiteral("Invoices.fmp12");
    snapshot.databases = {database};
    server->connectWith(snapshot);
    // Makes sure the columns of the targets table really changed; otherwise a kept sort would
    // prove little.
    ASSERT_EQ(targets->columns().size(), 5u);
    unchanged("server connected");
    server->setStatus(ConnectionStatus{});
    unchanged("server disconnected");
    state.aiAssistant().setStatus(AIConnectionStatus{});
    unchanged("assistant gone");
}

// Sets a metric, an operation and a range, then prints. The summary still speaks of all seven
// calls, while the table sheet holds just the ones the filters let through.
TEST_F(TopCallStatsViewTest, PrintsSummaryChartsTargetsAndTheFilteredCallsAsAPdf) {
    store.ingest(fixtureLog());
    auto view = show<TopCallStatsView>();
    view->controller().setOperationMetric(OperationMetric::wait);
    view->controller().setOperationFilter(QStringLiteral("Query"));
    const EpochMs t0 = kStart.toMSecsSinceEpoch();
    // The range takes in the four calls up to 90 seconds; without the Edit Record three queries
    // are left, which is the count in the subtitle.
    view->controller().timelineRange().setCommittedRange(DateRange{t0, t0 + 100'000});
    const TopCallStatsPrintState printed = view->printState();
    EXPECT_EQ(topCallStatsPrintSubtitle(printed),
              QString::fromUtf8("3 entries shown \u2022 Operation: Query \u2022 ") +
                  dateRangeText(*printed.committedRange));
    const auto pages = view->printPages();
    // One page each for the summary, the bar charts, the top targets and the call table. With
    // three rows the table needs no second page.
    ASSERT_EQ(pages.size(), 4u);
    const QStringList sheets = test::printedSheets(pages);
    ASSERT_EQ(sheets.size(), 4);
    for (const char* text : {"Top Call Stats", "Primary bottleneck: Record Locking", "Avg elapsed: 215.3 ms",
                             "Slow calls (\u2265250ms): 2 (28.6%)", "Very slow (\u22651s): 1 (14.3%)",
                             "Unique clients: 3", "Time Breakdown", "Elapsed Time Trends"})
        EXPECT_TRUE(sheets[0].contains(QString::fromUtf8(text))) << text;
    for (const char* text : {"Top Operations (Wait)", "Client Hotspots (by call count)"})
        EXPECT_TRUE(sheets[1].contains(QString::fromUtf8(text))) << text;
    for (const char* text : {"Top Targets", "(no target)", "Total Elapsed"})
        EXPECT_TRUE(sheets[2].contains(QString::fromUtf8(text))) << text;
    for (const char* text : {"Table", "Sales::table(12)", "Cara"})
        EXPECT_TRUE(sheets[3].contains(QString::fromUtf8(text))) << text;
    // Edit Record lies within the printed range, so the operation filter is the thing that keeps
    // it off this sheet.
    EXPECT_FALSE(sheets[3].contains(QStringLiteral("Edit Record")));
}

// A heat-map cell that narrows the printed calls is named in the subtitle of
// every page, as its chip names it on the screen.
TEST_F(TopCallStatsViewTest, APrintNarrowedByAHeatMapCellNamesTheCellOnEveryPage) {
    store.ingest(fixtureLog());
    auto view = show<TopCallStatsView>();
    // The Sort call falls an hour after the first ones, so its cell holds that one call in any
    // time zone.
    const auto [row, col] = cellOf(3600, view->controller().results()->heatmapDates); // the one Sort
    const QPoint cell = view->heatmap()->cellRect(row, col).center().toPoint();
    // Scrolled to the cell itself, as its column depends on the time zone and may lie far to the
    // right.
    view->heatmap()->scrollArea()->ensureVisible(cell.x(), cell.y());
    QTest::mouseClick(view->heatmap()->grid(), Qt::LeftButton, {}, cell);
    ASSERT_EQ(tableRows(*view), 1u);
    const QString label = view->heatmapChip()->text();
    // An empty label would be found in any text and would make the checks below pass without
    // meaning.
    ASSERT_FALSE(label.isEmpty());

    const QStringList sheets = test::printedSheets(view->printPages());
    ASSERT_EQ(sheets.size(), 4);
    // A single call reads "1 entry", the singular form, on the summary and chart sheets as well as
    // on the table's.
    for (const QString& sheet : sheets)
        EXPECT_TRUE(sheet.contains(QStringLiteral("1 entry shown \u2022 ") + label)) << sheet.toStdString();
}

// The summary, charts and top targets cover the whole date window whatever
// filter narrows the call table; while one does, those pages say so.
TEST_F(TopCallStatsViewTest, PrintedFiguresSayTheyCoverEveryCallWhileAFilterNarrowsTheTable) {
    store.ingest(fixtureLog());
    auto view = show<TopCallStatsView>();
    TopCallStatsController& c = view->controller();
    // The heat-map case below reads results(), so the figures have to be there before the first
    // case runs.
    EXPECT_EVENTUALLY(!c.isComputing());
    // The number in brackets is the count of the whole window, which is 7 in each case and not the
    // number of rows left in the table.
    const QString note = QStringLiteral("cover every call in the date range (7), of all operations");
    const EpochMs t0 = kStart.toMSecsSinceEpoch();
    // Each case sets one filter by itself and states how many of the seven calls it leaves. The
    // first sets none and must print no note.
    const struct {
        const char* filter;
        std::function<void()> set;
        std::size_t rows;
    } cases[] = {
        {"none", [] {}, 7},
        {"operation", [&] { c.setOperationFilter(QStringLiteral("Sort")); }, 1},
        {"heat-map cell",
         [&] {
             const auto [row, col] = cellOf(3600, c.results()->heatmapDates);
             c.handleHeatmapCellTap(row, col);
         },
         1},
        {"time range",
         [&] {
             c.timelineRange().setCommittedRange(DateRange{t0, t0 + 100'000});
         },
         4},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.filter);
        // Two calls are needed: clearing the cell and the range does not touch the operation,
        // which would otherwise narrow the next case too.
        c.clearOperationFilter();
        c.clearAllFilters();
        k.set();
        // Checks that the filter took effect before anything is printed, so a missing note cannot
        // be put down to a filter that was not set.
        ASSERT_EQ(c.displayEntries().size(), k.rows);
        const QStringList sheets = test::printedSheets(view->printPages());
        ASSERT_EQ(sheets.size(), 4);
        const bool filtered = k.rows != 7;
        // The first three sheets carry the note while a filter is on; the fourth holds the
        // filtered calls themselves.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(sheets[i].contains(note), filtered) << "sheet " << i;
        // The figures stay those of all seven calls.
        EXPECT_TRUE(sheets[0].contains(QStringLiteral("Unique clients: 3")));
        EXPECT_FALSE(sheets[3].contains(note)) << "the call table follows the filter";
    }
}

// The fixture is used for its fixed locale, and the parameter is the number of calls to print. No
// screen is opened.
class TopCallStatsPrintPaging : public test::StatsScreenFixture, public ::testing::WithParamInterface<int> {};

// The print takes at most 50 calls, 36 to a sheet, so 51 calls give one sheet of 36 rows and a
// second of 14.
TEST_P(TopCallStatsPrintPaging, FirstFiftyCallsAtMostThirtySixToASheet) {
    const int calls = GetParam();
    std::string lines;
    for (int i = 0; i < calls; ++i)
        lines += test::logTime(kStart, i) + "\t0\t0\t0\tQuery\tT\t1\t1\t10\t0\t0\tAnna\n";
    const ParseResult log = test::parseLog(LogType::topCallStats, kHeader, lines, QStringLiteral("t.log"));
    // Empty results, no filter and no Design Report names: the calls alone decide how many sheets
    // there are.
    TopCallStatsPrintState printed{std::make_shared<const TopCallStatsResults>(),
                                   OperationMetric::calls,
                                   EntryView<TopCallStatsEntry>(FilteredEntries(log.entries, nullptr)),
                                   std::nullopt,
                                   std::nullopt,
                                   std::nullopt,
                                   std::make_shared<const DDRLookups>()};
    const auto pages = topCallStatsPrintPages(printed, QDateTime::currentDateTime());
    // Pages 0 and 1 are the summary and the charts, so the table starts at index 2. With targets
    // in the results a further page would stand before it and the index would shift.
    ASSERT_GE(pages.size(), 2u); // no top-targets page without targets
    std::size_t printedRows = 0;
    for (std::size_t i = 2; i < pages.size(); ++i) {
        // The first table sheet carries the plain title; later ones are marked as continued.
        const PrintPage& page = pages[i];
        EXPECT_EQ(page.header()->title, i == 2 ? QString::fromUtf8("Top Call Stats \u2014 Table")
                                               : QString::fromUtf8("Top Call Stats \u2014 Table (cont.)"));
        // The cast tells whether the sheet's first block is a table; the null check must stop the
        // test before the pointer is used.
        const auto* table = dynamic_cast<const PrintableTable*>(page.blocks().at(0).get());
        ASSERT_NE(table, nullptr);
        EXPECT_LE(table->cells().size(), 36u);
        printedRows += table->cells().size();
        // The subtitle gives the full count; a cut table says so.
        EXPECT_TRUE(page.header()->subtitle->startsWith(QString::number(calls) + QStringLiteral(" entries")));
        // The subtitle speaks of the first 50 just when something was cut, so of the four
        // parameters only 51 brings it in.
        EXPECT_EQ(page.header()->subtitle->contains(QStringLiteral("first 50 of ")), calls > 50);
    }
    // Added up over all sheets, this catches a row lost or printed twice at a page break.
    EXPECT_EQ(printedRows, static_cast<std::size_t>(std::min(calls, 50)));
}

// 36 fills one sheet exactly, 37 is the first to need a second and 51 the first to be cut at 50.
// Zero checks that no row is printed when there are no calls.
INSTANTIATE_TEST_SUITE_P(TopCall, TopCallStatsPrintPaging, ::testing::Values(0, 36, 37, 51),
                         [](const auto& info) { return std::to_string(info.param) + "_calls"; });

// The call table's columns are wider than the page, and the table is as tall
// as its 50 rows with its own scroll bar below the last one. While the
// table's first rows are on the page its scroll bar is held at the page's
// bottom; moving it moves the table's columns; with the table's own bar in
// sight (or the table off the page) the copy goes away.
TEST_F(TopCallStatsViewTest, TheCallTablesScrollBarStaysInReachWhileItsRowsAreRead) {
    // 120 calls are more than one page of 50 rows, so the table has its full height, and the long
    // texts make its columns wider than the window.
    std::string lines;
    // Targets and clients as long as real ones.
    for (int i = 0; i < 120; ++i)
        lines += test::logTime(kStart, i) + "\t0\t0\t0\tPerform Script\tSales::table(" +
                 std::to_string(100 + i) + ")::field definitions(" + std::to_string(i) +
                 ")::Customer Relationship Overview\t100\t200\t2000\t0\t0\t" +
                 "Isabel Ortega-Villanueva de la Fuente (Regional Sales Office) [10.0.0." +
                 std::to_string(i) + "]\n";
    store.ingest(test::parseLog(LogType::topCallStats, kHeader, lines, QStringLiteral("TopCallStats.log")));
    auto view = show<TopCallStatsView>();
    view->resize(1000, 700);
    QScrollArea* page = view->scrollArea();
    QWidget* viewport = page->viewport();
    QAbstractScrollArea* grid = view->callTable()->grid();
    QScrollBar* own = grid->horizontalScrollBar();
    // The column widths may settle after the resize. A maximum above zero means the table can be
    // moved sideways, which the rest of the test depends on.
    EXPECT_EVENTUALLY(own->maximum() > 0);
    PinnedHorizontalBar* pinned = view->callTableBar();
    ASSERT_TRUE(pinned);

    // The table's top in the middle of the page.
    const int tableTop = grid->mapTo(page->widget(), QPoint(0, 0)).y();
    page->verticalScrollBar()->setValue(tableTop - viewport->height() / 2);
    EXPECT_EVENTUALLY(pinned->isVisible());
    // Compares the lower edge of the bar with that of the viewport, both in viewport coordinates:
    // the copy has to sit flush with the bottom.
    EXPECT_EQ(pinned->mapTo(viewport, QPoint(0, pinned->height())).y(), viewport->height())
        << "at the bottom";
    EXPECT_GT(grid->mapTo(viewport, QPoint(0, grid->height())).y(), viewport->height())
        << "own bar out of sight";
    // With equal ranges a value means the same place in both bars, so they can follow each other
    // without converting it.
    EXPECT_EQ(pinned->maximum(), own->maximum());

    // A click on the copy's trailing end moves the columns.
    ASSERT_EQ(own->value(), 0);
    // Thirty pixels in from the end and at half height, beyond the slider, which still stands at
    // the left.
    QTest::mouseClick(pinned, Qt::LeftButton, {}, QPoint(pinned->width() - 30, pinned->height() / 2));
    EXPECT_EVENTUALLY(own->value() > 0);
    // Checked in both directions: the click on the copy moved the table, and the copy shows the
    // place the table ended at.
    EXPECT_EQ(pinned->value(), own->value());

    // At the table's end its own bar is in sight: no copy.
    page->verticalScrollBar()->setValue(page->verticalScrollBar()->maximum());
    // Waited for and not asked at once, since the copy may be hidden a moment after the page has
    // scrolled.
    EXPECT_EVENTUALLY(!pinned->isVisible());
    // Above the table: no copy either.
    page->verticalScrollBar()->setValue(0);
    EXPECT_EVENTUALLY(!pinned->isVisible());
}

} // namespace
} // namespace quorvane
