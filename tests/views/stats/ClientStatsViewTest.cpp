// The Client Stats screen over a small parsed log: the cards, the outlier
// banner and the charts, the drag-to-filter range that opens the raw lines,
// the AI action, and the printed pages (subtitle, notice, paging, PDF text).

#include "views/stats/ClientStatsView.h"

#include "components/AlertBox.h"
#include "components/AnalyzingOverlay.h"
#include "components/cards/StatCard.h"
#include "components/charts/ChartViews.h"
#include "components/charts/time/TimeSeriesChartView.h"
#include "components/print/PrintableTable.h"
#include "components/table/DataTableGrid.h"
#include "components/table/DataTableToolbar.h"
#include "components/table/TableStyle.h"
#include "model/Formatting.h"
#include "views/event/EventLogSections.h"
#include "views/stats/ClientStatsController.h"
#include "views/stats/StatsScreenParts.h"
#include "views/stats/StatsScreenTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTextDocument>
#include <deque>
#include <string>

namespace quorvane {
namespace {

const QDateTime kStart(QDate(2024, 3, 5), QTime(10, 0), QTimeZone::utc());
const std::string kHeader = "Timestamp\tNetwork Bytes In\tNetwork Bytes Out\tRemote Calls\tRemote Calls In "
                            "Progress\tElapsed Time\tWait Time\tI/O Time\tClient name";

// One line: seconds after kStart, client, calls, elapsed, wait, I/O.
std::string line(int second, const std::string& client, int calls, std::int64_t elapsed,
                 std::int64_t wait = 0, std::int64_t io = 0) {
    // The byte counts are the same on each line, 1,000 in and 2,048 out, so a network total is the
    // number of lines times 3,048.
    return test::logTime(kStart, second) + "\t1000\t2048\t" + std::to_string(calls) + "\t0\t" +
           std::to_string(elapsed) + "\t" + std::to_string(wait) + "\t" + std::to_string(io) + "\t" + client +
           "\n";
}

// Ten clients over three intervals a minute apart; "Render Farm" is the outlier.
ParseResult fixtureLog() {
    std::string lines;
    // The nine quiet desks are what lets one client stand out: among five clients or fewer, no
    // single value can lie more than 2 standard deviations above the mean, however large it is.
    for (int i = 0; i < 9; ++i)
        lines += line(0, "Desk " + std::to_string(i) + " (WS) [10.0.0." + std::to_string(i) + "]", 2, 100);
    lines += line(0, "Render Farm", 5, 600'000, 100'000, 200'000);
    lines += line(60, "Render Farm", 5, 400'000, 500'000, 0); // wait above elapsed: no negative processing
    // This second line lifts Desk 0 to 150 µs against 100 for the other desks, which gives the
    // charts a definite second place.
    lines += line(120, "Desk 0 (WS) [10.0.0.0]", 1, 50);
    return test::parseLog(LogType::clientStats, kHeader, lines, QStringLiteral("ClientStats.log"));
}

class ClientStatsViewTest : public test::StatsScreenFixture {
protected:
    // Joins title and value, so one list comparison checks the cards' order, titles and figures
    // together.
    static QStringList cardValues(const ClientStatsView& view) {
        QStringList values;
        for (const StatCard* card : view.cards())
            values << card->title() + QLatin1Char('=') + card->value();
        return values;
    }
    // Counts the rows of the table's source, not the painted ones, so neither scrolling nor the
    // height of the window changes the result.
    static std::size_t rawRows(const ClientStatsView& view) {
        return view.rawTable()->controller().source()->size();
    }
};

TEST_F(ClientStatsViewTest, EmptyWindowShowsZerosAndNoBanner) {
    auto view = show<ClientStatsView>();
    EXPECT_EQ(cardValues(*view),
              (QStringList{QStringLiteral("Total Intervals=0"), QStringLiteral("Unique Clients=0"),
                           QStringLiteral("Total Calls=0"), QString::fromUtf8("Total Elapsed=0\u00A0\u00b5s"),
                           QString::fromUtf8("Max Elapsed=0\u00A0\u00b5s"),
                           QStringLiteral("Total Network=0\u00A0B")}));
    // With no outlier there is no banner object at all, rather than a hidden one, so code that
    // uses the banner has to check for null first.
    EXPECT_EQ(view->anomalyBanner(), nullptr);
    EXPECT_TRUE(view->consumersChart()->definition().data.empty());
    EXPECT_EQ(view->rawSection()->header()->title(), QStringLiteral("Raw Client Statistics (0 entries)"));
    EXPECT_FALSE(view->rawSection()->isExpanded());
    EXPECT_FALSE(view->analyzingOverlay()->isVisible());
}

TEST_F(ClientStatsViewTest, CardsBannerAndChartsDescribeTheWholeWindow) {
    store.ingest(fixtureLog());
    auto view = show<ClientStatsView>();
    EXPECT_EQ(view->subtitle(), QStringLiteral("ClientStats.log"));
    // From the fixture's 12 lines: calls 9 * 2 + 5 + 5 + 1 = 29; elapsed 900 + 600,000 + 400,000 +
    // 50 = 1,000,950 µs, shown as 1.00 s; network 12 * 3,048 = 36,576 bytes, which divided by
    // 1,024 is 35.7 KB. The largest elapsed is that of a single line, 600,000 µs, not a client's
    // sum.
    EXPECT_EQ(cardValues(*view),
              (QStringList{QStringLiteral("Total Intervals=12"), QStringLiteral("Unique Clients=10"),
                           QStringLiteral("Total Calls=29"), QStringLiteral("Total Elapsed=1.00\u00A0s"),
                           QStringLiteral("Max Elapsed=600.0\u00A0ms"),
                           QStringLiteral("Total Network=35.7\u00A0KB")}));
    for (const StatCard* card : view->cards())
        EXPECT_FALSE(card->isClickable());

    // Summed per client, elapsed is 1,000,000 µs for Render Farm and 150 or 100 for the desks. The
    // mean is then about 100,000 and the deviation about 300,000, which puts the mark near
    // 700,000, and one client lies above it.
    ASSERT_NE(view->anomalyBanner(), nullptr);
    EXPECT_EQ(view->anomalyBanner()->title(), QStringLiteral("Anomalous Clients Detected"));
    EXPECT_EQ(view->anomalyBanner()->message(),
              QStringLiteral("1 client with elapsed time > 2 standard deviations above mean"));
    EXPECT_EQ(view->anomalyBanner()->alertSeverity(), AlertBox::AlertSeverity::warning);
    EXPECT_EQ(view->anomalyBanner()->detailLines().size(), 1);

    const auto& bars = view->consumersChart()->definition().data;
    // The bars are ordered by summed elapsed time, largest first: 600,000 + 400,000 for Render
    // Farm, then 100 + 50 for Desk 0. The size is asserted because the next lines index into the
    // list.
    ASSERT_EQ(bars.size(), 10u);
    EXPECT_EQ(bars[0], (BarChartDataPoint{QStringLiteral("Render Farm"), 1'000'000}));
    EXPECT_EQ(bars[1].label, QStringLiteral("Desk 0 (WS) [10.0.0.0]"));
    const auto& segments = view->breakdownChart()->definition().data;
    ASSERT_EQ(segments.size(), 24u);            // eight clients, three parts each
    // The third part is what remains of elapsed after wait and I/O, taken on the client's sums.
    // Worked out line by line with negatives cut to zero, it would be 300 ms for the first line
    // plus 0 for the second, not 200.
    EXPECT_DOUBLE_EQ(segments[2].value, 200.0); // 1,000,000 − 600,000 − 200,000 µs as ms
    EXPECT_EQ(view->remoteCallsChart()->definition().data.size(), 3u);
    // Each value axis in one unit, the zero tick included.
    const auto unitOf = [](const QString& label) { return label.section(QLatin1Char(' '), 1); };
    const ChartContext context = ChartContext::forWidget(view.get());
    // A fixed frame keeps the ticks independent of the size the view happens to have on the test
    // machine.
    const QRectF frame(0, 0, 700, 400);
    const struct {
        const char* chart;
        std::vector<AxisTick> ticks;
    } axes[] = {
        {"consumers", view->consumersChart()->definition().layout(frame, context).valueTicks},
        {"breakdown", view->breakdownChart()->definition().layout(frame, context).valueTicks},
    };
    for (const auto& axis : axes) {
        // Two ticks are the least that makes the comparison below mean something; a single one
        // would be compared with itself.
        ASSERT_GE(axis.ticks.size(), 2u) << axis.chart;
        EXPECT_EQ(axis.ticks.front().label.section(QLatin1Char(' '), 0, 0).toDouble(), 0) << axis.chart;
        for (const AxisTick& tick : axis.ticks)
            EXPECT_EQ(unitOf(tick.label), unitOf(axis.ticks.back().label))
                << axis.chart << ": " << tick.label.toStdString();
    }

    // The summary opens sorted by client name; the raw lines are folded away.
    EXPECT_EQ(view->summaryTable()->controller().source()->size(), 10u);
    EXPECT_EQ(view->rawSection()->header()->title(), QStringLiteral("Raw Client Statistics (12 entries)"));
    EXPECT_FALSE(view->rawSection()->isExpanded());
}

TEST_F(ClientStatsViewTest, ADraggedRangeNarrowsTheRawLinesAndOpensThem) {
    store.ingest(fixtureLog());
    auto view = show<ClientStatsView>();
    TimeSeriesChartView* chart = view->remoteCallsChart();
    // The layout is computed from the chart's own rectangle and paint context, so a share of the
    // plot's width lands on the canvas where the chart maps that time. It is taken before the
    // drag, while the axis still covers the whole log.
    const TimePlotLayout layout = chart->definition().layout(chart->chartRect(), chart->paintContext());
    const auto at = [&](double f) {
        return QPointF(layout.plot.left() + layout.plot.width() * f, layout.plot.center().y()).toPoint();
    };
    // The press at 0.7 of the width falls between the second interval at 60 s and the third at 120
    // s, and the release is at the right edge, so the range holds the third interval alone.
    QTest::mousePress(chart->canvas(), Qt::LeftButton, {}, at(0.7));
    QTest::mouseMove(chart->canvas(), at(1.0));
    QTest::mouseRelease(chart->canvas(), Qt::LeftButton, {}, at(1.0));

    const OptionalDateRange committed = view->controller().timelineRange().committedRange();
    // The range is optional and is dereferenced below for the chip's text, so the test must stop
    // here if the drag committed nothing.
    ASSERT_TRUE(committed);
    EXPECT_EQ(rawRows(*view), 1u); // the last interval's one line
    EXPECT_TRUE(view->rawSection()->isExpanded());
    EXPECT_TRUE(view->controller().showRawData());
    // isHidden reads the chip's own flag, while isVisible would also depend on its parents being
    // on screen.
    EXPECT_FALSE(view->rangeChip()->isHidden());
    EXPECT_EQ(view->rangeChip()->text(), dateRangeText(*committed));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // The page ends with the raw section at its top, or at the bar's maximum when too
            // little content lies below it to scroll that far. Requiring a value above 0 keeps the
            // unscrolled page from passing, and polling gives the scroll time to arrive.
            QScrollBar* bar = view->scrollArea()->verticalScrollBar();
            return bar->value() > 0 && bar->value() == std::min(view->rawSection()->y(), bar->maximum());
        },
        20000));
    // The figures and the summary still cover the whole window.
    EXPECT_EQ(view->summaryTable()->controller().source()->size(), 10u);
    // A range filters the raw lines without starting a new computation; a new date window does
    // start one, as a later test shows.
    EXPECT_FALSE(view->controller().isComputing());

    view->rangeChip()->clearButton()->click();
    EXPECT_FALSE(view->controller().timelineRange().hasRange());
    EXPECT_TRUE(view->rangeChip()->isHidden());
    EXPECT_EQ(rawRows(*view), 12u);
    EXPECT_TRUE(view->rawSection()->isExpanded()); // clearing leaves the section open
}

// Every line of the log at one instant (10:01): the chart's axis is padded
// around it, and a drag from 9:50 to 10:10, quick or slow, at a large or a
// small window, commits exactly the times under the press and the release,
// which hold every line.
TEST_F(ClientStatsViewTest, ADragOverOneInstantCommitsThePointersTimes) {
    std::string lines;
    for (int i = 0; i < 16; ++i)
        lines += line(60, "Desk " + std::to_string(i), 1 + i, 100 * i);
    store.ingest(test::parseLog(LogType::clientStats, kHeader, lines, QStringLiteral("ClientStats.log")));
    // The single instant in the log, 10:01, one minute after kStart; it is used at the end to
    // check where the redrawn axis places the lines.
    const EpochMs instant = kStart.toMSecsSinceEpoch() + 60'000;
    for (const QSize size : {QSize(1500, 950), QSize(1000, 600)})
        for (const int moves : {0, 1, 4, 25}) {
            SCOPED_TRACE(std::to_string(size.width()) + " wide, " + std::to_string(moves) + " moves");
            // The view is shown anew for each combination, because a committed range changes the
            // axis from which the next drag would be measured.
            auto view = show<ClientStatsView>();
            view->resize(size);
            QCoreApplication::processEvents();
            TimeSeriesChartView* chart = view->remoteCallsChart();
            // This copy of the layout is kept as the one the pointer was moved over. Once the
            // range is committed the axis is laid out differently, and converting the same pixels
            // with the new layout would give other times.
            const TimePlotLayout layout =
                chart->definition().layout(chart->chartRect(), chart->paintContext());
            const auto pointAt = [&](EpochMs t) {
                return QPointF(layout.mapX(t), layout.plot.center().y()).toPoint();
            };
            const QPoint from = pointAt(kStart.toMSecsSinceEpoch() - 10 * 60'000);
            const QPoint to = pointAt(kStart.toMSecsSinceEpoch() + 10 * 60'000);
            QTest::mousePress(chart->canvas(), Qt::LeftButton, {}, from);
            // The moves are evenly spaced and the last one, i == moves, lands exactly on the point
            // of release.
            for (int i = 1; i <= moves; ++i)
                QTest::mouseMove(chart->canvas(), from + (to - from) * i / moves);
            QTest::mouseRelease(chart->canvas(), Qt::LeftButton, {}, to);

            const OptionalDateRange committed = view->controller().timelineRange().committedRange();
            ASSERT_TRUE(committed);
            // The expected times are read back from the rounded pixels instead of being 9:50 and
            // 10:10 themselves, since a pixel stands for a stretch of time and rounding shifts the
            // point slightly.
            EXPECT_EQ(committed->lower, layout.dateAt(from.x()));
            EXPECT_EQ(committed->upper, layout.dateAt(to.x()));
            EXPECT_EQ(rawRows(*view), 16u);
            EXPECT_EQ(view->rangeChip()->text(), dateRangeText(*committed));
            // The axis then shows the band with the instant inside it.
            const TimePlotLayout after =
                chart->definition().layout(chart->chartRect(), chart->paintContext());
            EXPECT_GE(after.mapX(instant), after.mapX(committed->lower));
            EXPECT_LE(after.mapX(instant), after.mapX(committed->upper));
            // Half a pixel of slack allows for rounding when the range's ends are mapped back onto
            // the axis.
            EXPECT_GE(after.mapX(committed->lower), after.plot.left() - 0.5);
            EXPECT_LE(after.mapX(committed->upper), after.plot.right() + 0.5);
        }
}

TEST_F(ClientStatsViewTest, ANewDateWindowKeepsTheRangeAndRecomputes) {
    store.ingest(fixtureLog());
    auto view = show<ClientStatsView>();
    const EpochMs t0 = kStart.toMSecsSinceEpoch();
    view->controller().timelineRange().setCommittedRange(DateRange{t0, t0 + 60'000});
    // Both ends of the range count: the ten lines at 0 s and the one at exactly 60 s make 11, and
    // the line at 120 s is outside.
    EXPECT_EQ(rawRows(*view), 11u);
    state.setDateStart(t0 + 30'000);
    // The computation has already been started when setDateStart returns, but its results come
    // later, so the figures may be read only after settle.
    EXPECT_TRUE(view->controller().isComputing());
    settle(*view);
    EXPECT_EQ(rawRows(*view), 1u); // the new window, still inside the range
    // The window from 30 s on holds the lines at 60 s and 120 s, from two clients. The cards count
    // both, although the range leaves just the first of them in the raw table.
    EXPECT_EQ(view->cards()[0]->value(), QStringLiteral("2"));
    EXPECT_EQ(view->cards()[1]->value(), QStringLiteral("2"));
}

TEST_F(ClientStatsViewTest, OnlyTheRawTableOffersTheAnalyseActionAndOnlyWhileAvailable) {
    store.ingest(fixtureLog());
    auto view = show<ClientStatsView>();
    const auto hasAction = [](DataTableViewBase* table) {
        // The menu is built anew on each call, so it reflects the assistant's status at that
        // moment. The caller owns it, hence the unique_ptr, and row 0 has to exist, which the
        // ingested log ensures.
        std::unique_ptr<QMenu> menu(table->makeRowContextMenu(0));
        for (QAction* a : menu->actions())
            if (a->text().contains(QStringLiteral("AI"))) return true;
        return false;
    };
    EXPECT_FALSE(hasAction(view->rawTable()));
    state.aiAssistant().setStatus(AIConnectionStatus{AIConnectionStatus::Kind::available, {}});
    EXPECT_TRUE(hasAction(view->rawTable()));
    EXPECT_FALSE(hasAction(view->summaryTable()));
}

// --- print ------------------------------------------------------------------------

std::vector<ClientSummaryRow> rows(int count) {
    // The names live for the whole run and are only ever added to, so rows returned earlier stay
    // valid when a later call asks for more. Each name depends on its index alone, so calls share
    // them.
    static std::deque<std::string> names; // the rows view their bytes
    while (names.size() < static_cast<std::size_t>(count))
        names.push_back(QStringLiteral("Client %1").arg(names.size(), 3, 10, QLatin1Char('0')).toStdString());
    std::vector<ClientSummaryRow> out;
    for (int i = 0; i < count; ++i)
        out.push_back({Text(names[static_cast<std::size_t>(i)]), 1, 1000 - i, 0, 0, 0, 0, 1, 1});
    return out;
}

ClientStatsPrintState printState(std::vector<ClientSummaryRow> clientRows) {
    auto results = std::make_shared<ClientStatsResults>();
    // The count has to be taken before the vector is moved on the next line, since a moved-from
    // vector no longer tells how many clients there were.
    results->summary.uniqueClients = static_cast<std::int64_t>(clientRows.size());
    results->clientSummary = std::move(clientRows);
    return {results, false, {}, std::nullopt};
}

// A number of clients and the rows expected in each table page of the summary, in page order; an
// empty list means no summary page at all.
struct PageCase {
    int clients;
    std::vector<std::size_t> tableRows;
};

class ClientStatsPrintPaging : public ::testing::TestWithParam<PageCase> {};

TEST_P(ClientStatsPrintPaging, FirstFiftyClientsInTablesOfThirtySix) {
    const auto pages =
        clientStatsPrintPages(printState(rows(GetParam().clients)), QDateTime::currentDateTime());
    const auto& expected = GetParam().tableRows;
    // Two pages, the figures and the charts, are always expected; the summary tables follow. At
    // 120 clients the first 50 are printed, 36 on one page and 14 on the next, and 37 clients
    // leave a single row for the second page.
    ASSERT_EQ(pages.size(), 2 + expected.size());
    EXPECT_EQ(pages[0].header()->title, QStringLiteral("Client Stats"));
    EXPECT_EQ(pages[1].header()->title, QString::fromUtf8("Client Stats \u2014 Charts"));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const PrintPage& page = pages[2 + i];
        EXPECT_EQ(page.header()->title,
                  i == 0 ? QString::fromUtf8("Client Stats \u2014 Client Summary")
                         : QString::fromUtf8("Client Stats \u2014 Client Summary (cont.)"));
        // The table must be the first block of its page; a block of another type gives a null
        // pointer, which stops the test before the cells are read.
        const auto* table = dynamic_cast<const PrintableTable*>(page.blocks().at(0).get());
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->cells().size(), expected[i]);
        // The subtitle mentions the limit exactly when clients were left out, so the check works
        // both ways: present for 120, absent for 36 and 37.
        EXPECT_EQ(page.header()->subtitle->contains(QStringLiteral("first 50 of ")), GetParam().clients > 50);
    }
}

INSTANTIATE_TEST_SUITE_P(Client, ClientStatsPrintPaging,
                         ::testing::Values(PageCase{0, {}}, PageCase{36, {36}}, PageCase{37, {36, 1}},
                                           PageCase{120, {36, 14}}),
                         [](const auto& info) { return std::to_string(info.param.clients) + "_clients"; });

// The printed charts name each client in full, as the table does.
TEST(ClientStatsPrint, ChartsNameClientsInFull) {
    static std::deque<std::string> names; // the rows view their bytes
    std::vector<ClientSummaryRow> clientRows;
    // Eight is the number of clients the breakdown chart shows, so each of them should appear on
    // both sheets. The single arg call fills all three %1 marks: for i = 3 the endings are 3, 33
    // and 43.
    for (int i = 0; i < 8; ++i) {
        names.push_back(
            QStringLiteral("Ben Nguyen %1 (MacBook-Pro-3%1) [192.168.10.4%1]").arg(i).toStdString());
        clientRows.push_back({Text(names.back()), 10, 9000 - 100 * i, 1000, 500, 0, 0, 1, 1});
    }
    const QStringList sheets =
        test::printedSheets(clientStatsPrintPages(printState(clientRows), QDateTime::currentDateTime()));
    ASSERT_GE(sheets.size(), 2);
    for (int i = 0; i < 8; ++i) {
        const QString name = QStringLiteral("Ben Nguyen %1 (MacBook-Pro-3%1) [192.168.10.4%1]").arg(i);
        EXPECT_TRUE(sheets[0].contains(name)) << "Top Resource Consumers: " << name.toStdString();
        EXPECT_TRUE(sheets[1].contains(name)) << "Time Breakdown: " << name.toStdString();
    }
}

TEST(ClientStatsPrint, SubtitleNoticeAndSummaryLines) {
    ClientStatsPrintState state = printState(rows(3));
    EXPECT_EQ(clientStatsPrintSubtitle(state), QStringLiteral("3 clients"));
    state.committedRange = DateRange{1'709'632'800'000, 1'709'632'860'000};
    EXPECT_EQ(clientStatsPrintSubtitle(state), QStringLiteral("3 clients") + QString::fromUtf8(" \u2022 ") +
                                                   dateRangeText(*state.committedRange));

    std::vector<QString> twelve;
    // The names are out of order on purpose and skip "g". The notice sorts them and lists the
    // first ten, so the text goes from f to h and ends at k, while l and m are covered by the
    // count of 12 alone.
    for (const char* n : {"m", "b", "k", "a", "l", "c", "j", "d", "i", "e", "h", "f"})
        twelve.push_back(QString::fromLatin1(n));
    EXPECT_EQ(
        clientStatsAnomalyPrintNotice(twelve),
        QStringLiteral("12 clients with elapsed time > 2 standard deviations above mean: a, b, c, d, e, f, "
                       "h, i, j, k"));
    EXPECT_EQ(clientStatsAnomalyPrintNotice({QStringLiteral("m")}),
              QStringLiteral("1 client with elapsed time > 2 standard deviations above mean: m"));
    std::vector<QString> many;
    for (int i = 0; i < 1200; ++i)
        many.push_back(QStringLiteral("c%1").arg(i, 4, 10, QLatin1Char('0')));
    EXPECT_TRUE(clientStatsAnomalyPrintNotice(many).startsWith(
        QStringLiteral("1,200 clients with elapsed time > 2 standard deviations above mean: c0000, c0001")))
        << "the count grouped";
    EXPECT_TRUE(clientStatsAnomalyPrintNotice({}).isEmpty());
    // The values are chosen for their formatting and need not agree with each other: 2,500,000 µs
    // prints as 2.50 s, and 61,000,000 µs is 1.02 minutes, printed with one decimal as 1.0 min.
    ClientStatsSummary s{1234, 5678, 2'500'000, 61'000'000, 0};
    EXPECT_EQ(clientStatsSummaryPrintLines(s),
              (QStringList{QString::fromUtf8("Unique clients: ") + formatDecimal(1234) +
                               QString::fromUtf8(" \u2022 Total calls: ") + formatDecimal(5678),
                           QString::fromUtf8("Total elapsed: 2.50\u00A0s \u2022 Max: 1.0\u00A0min")}));
}

TEST_F(ClientStatsViewTest, PrintsFiguresChartsAndTablesAsAPdf) {
    store.ingest(fixtureLog());
    auto view = show<ClientStatsView>();
    EXPECT_EQ(view->printPages().size(), 3u); // summary, charts, one client summary page
    // Showing the raw lines adds one page at the end, so the first three keep their positions and
    // the sheet indexes below hold.
    view->controller().setShowRawData(true);
    const auto pages = view->printPages();
    ASSERT_EQ(pages.size(), 4u);
    const QStringList sheets = test::printedSheets(pages);
    // One sheet per page: a page that spilled onto a second sheet would shift the texts looked up
    // by index below.
    ASSERT_EQ(sheets.size(), 4);
    for (const char* text : {"Client Stats", "10 clients", "Unique clients: 10", "Total calls: 29",
                             "Anomalous Clients Detected", "Render Farm", "Top Resource Consumers"})
        EXPECT_TRUE(sheets[0].contains(QString::fromUtf8(text))) << text;
    for (const char* text : {"Top Clients Time Breakdown", "Remote Calls Over Time"})
        EXPECT_TRUE(sheets[1].contains(QString::fromUtf8(text))) << text;
    // The narrow printed columns wrap their labels; whole words stay.
    for (const char* text : {"Client Summary", "Elapsed", "Bytes Out", "Desk 8 (WS)"})
        EXPECT_TRUE(sheets[2].contains(QString::fromUtf8(text))) << text;
    for (const char* text : {"Raw Statistics", "Net Out", "Render Farm"})
        EXPECT_TRUE(sheets[3].contains(QString::fromUtf8(text))) << text;
}

// The Client column's width is decided by the widest names alone, however
// many short names surround them: the same width as for those names on
// their own, whichever script they are written in.
TEST(ClientStatsColumnWidth, TheWidestNamesDecideAmongManyShortOnes) {
    static std::deque<std::string> texts; // the rows view their bytes
    const auto rowsOf = [](const std::vector<std::string>& names) {
        std::vector<ClientSummaryRow> out;
        // Each name is copied into the static deque before a row views it, so the vector passed in
        // may be a temporary.
        for (const std::string& name : names)
            out.push_back({Text(texts.emplace_back(name)), 1, 1});
        return out;
    };
    const QFont font = tablestyle::captionFont(QApplication::font());
    const std::string latin = "Isabel Ortega-Villanueva de la Fuente, Regional Sales Office [10.0.0.1]";
    const std::string accented = "Ren\u00e9e \u00d8stergaard-M\u00fcller, Z\u00fcrich Gesch\u00e4ftsstelle "
                                 "Nordwest, Abteilung f\u00fcr \u00d6ffentlichkeitsarbeit [10.0.0.2]";
    const std::string office = "\u6771\u4eac\u672c\u793e\u55b6\u696d\u90e8\u7b2c\u4e8c\u8ab2\u306e"
                               "\u4f1a\u8b70\u5ba4\u7aef\u672b\u30b9\u30c6\u30fc\u30b7\u30e7\u30f3";
    // The office name is doubled to 44 characters, which with the address is fewer than the Latin
    // name has, though its letters are wider and take three bytes each in UTF-8. Neither bytes nor
    // characters alone therefore tell how wide a name is.
    const std::string japanese = office + office + " [10.0.0.3]";
    const struct {
        const char* name;
        std::vector<std::string> widest;
    } cases[] = {{"none", {}},
                 {"latin", {latin}},
                 {"accented", {accented}},
                 {"japanese", {japanese}},
                 {"all three", {latin, accented, japanese}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> names;
        for (int i = 0; i < 20'000; ++i) {
            names.push_back("Desk " + std::to_string(i) + " (WS) [10.1." + std::to_string(i % 250) + ".9]");
            // Long names go in after i = 3,500, 10,500 and 17,500, where i / 7,000 is 0, 1 and 2.
            // A case with one name repeats it at all three places, and a case with three uses each
            // once. The check for an empty list also keeps the remainder from dividing by zero.
            if (i % 7'000 == 3'500 && !c.widest.empty())
                names.push_back(c.widest[static_cast<std::size_t>(i / 7'000) % c.widest.size()]);
        }
        const double width = clientNameColumnWidth(rowsOf(names), font);
        EXPECT_EQ(width, c.widest.empty() ? 220.0 : clientNameColumnWidth(rowsOf(c.widest), font));
        if (!c.widest.empty()) {
            // Shows that the long names really widen the column; otherwise the equality above
            // could hold merely because both sides are the minimum.
            EXPECT_GT(width, 220.0);
        }
    }
}

// A client name as long as real ones (60 characters and an address) reads
// whole in the summary table on a page narrower than the table: the Client
// column keeps at least its 220 points, as wide as the name needs to wrap
// onto two lines without an ellipsis, and the table scrolls sideways, its
// scroll bar held at the page's bottom.
TEST_F(ClientStatsViewTest, ALongClientNameReadsWholeInTheSummary) {
    const std::string name = "Isabel Ortega-Villanueva de la Fuente, Regional Sales Office";
    ASSERT_EQ(name.size(), 60u);
    std::string lines;
    // The address differs on each line, which makes sixty separate clients that share the same
    // long name.
    for (int i = 0; i < 60; ++i)
        lines += line(i, name + " [10.0.0." + std::to_string(i) + "]", 2, 100 + i);
    store.ingest(test::parseLog(LogType::clientStats, kHeader, lines, QStringLiteral("ClientStats.log")));
    auto view = show<ClientStatsView>();
    // Narrower than the summary's columns, even with the short headings of
    // the columns no one sorts by.
    view->resize(820, 760);
    QAbstractScrollArea* grid = view->summaryTable()->grid();
    auto* header = static_cast<QTableView*>(grid)->horizontalHeader();
    // The new size reaches the grid through layout events, so it is awaited before the header and
    // the scroll bar are measured.
    EXPECT_EVENTUALLY(grid->width() < 820);
    EXPECT_GE(header->sectionSize(0), 220) << "the Client column is not squeezed";
    EXPECT_GT(grid->horizontalScrollBar()->maximum(), 0) << "the table scrolls sideways instead";
    EXPECT_TRUE(view->findChild<PinnedHorizontalBar*>());

    // The name as its cell draws it (cell padding 8 on each side): two
    // lines, no ellipsis.
    const QString whole = QString::fromStdString(name + " [10.0.0.0]");
    const QStringList drawn = wrappedCellLines(whole, tablestyle::captionFont(grid->viewport()->font()),
                                               header->sectionSize(0) - 16);
    ASSERT_EQ(drawn.size(), 2) << drawn.join(u'|').toStdString();
    // Joining with a space restores the one taken at the line break. A break inside a word would
    // leave an extra space here and fail the comparison.
    EXPECT_EQ(drawn.join(u' '), QString::fromStdString(name + " [10.0.0.0]"));
    EXPECT_FALSE(drawn.join(QString()).contains(QChar(0x2026))) << "no ellipsis";
}

// A client name of a million characters (a damaged or hostile log line) among
// the outliers: the banner's line holds only the start of it that three lines
// show, "…" in place of the rest, and a start of it in its tool tip, also
// after a search in the summary lays the page out again and in a narrower
// window. The summary table still holds the whole name: copying its row gives
// all of it.
TEST_F(ClientStatsViewTest, AMillionCharacterOutlierNameShowsItsStartInTheBanner) {
    const std::string huge = "Render Farm " + std::string(1'000'000, 'x') + " [10.9.9.9]";
    std::string lines;
    for (int i = 0; i < 9; ++i)
        lines += line(0, "Desk " + std::to_string(i) + " (WS) [10.0.0." + std::to_string(i) + "]", 2, 100);
    lines += line(0, huge, 5, 600'000);
    store.ingest(test::parseLog(LogType::clientStats, kHeader, lines, QStringLiteral("ClientStats.log")));
    auto view = show<ClientStatsView>();
    ASSERT_NE(view->anomalyBanner(), nullptr);
    const QList<QLabel*> details =
        view->anomalyBanner()->findChildren<QLabel*>(QStringLiteral("alertDetail"));
    ASSERT_EQ(details.size(), 1);
    // The same label is checked again after the search and the resize, so this pointer relies on
    // the banner keeping its label through both.
    QLabel* detail = details.front();

    const auto expectBounded = [&](const char* when) {
        SCOPED_TRACE(when);
        QCoreApplication::processEvents();
        const QString shown = detail->text();
        const QFontMetrics metrics(detail->font());
        // Line breaks are turned into spaces first, because where the text breaks depends on the
        // width. The two leading spaces are the indent of a detail line.
        EXPECT_TRUE(QString(shown).replace(u'\n', u' ').startsWith(QStringLiteral("  Render Farm xxxx")))
            << shown.left(40).toStdString();
        EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
        const QStringList shownLines = shown.split(u'\n');
        EXPECT_LE(shownLines.size(), 3);
        for (const QString& l : shownLines)
            EXPECT_LE(metrics.horizontalAdvance(l), detail->contentsRect().width()) << "no line is cut off";
        EXPECT_LE(detail->height(), 3 * metrics.lineSpacing() + 2) << "three lines, no more";
        EXPECT_LT(shown.size(), 4'000) << "the label lays out what its lines show";
        // The tool tip is rich text, so it is read through a document to compare the characters a
        // reader sees and not the markup.
        QTextDocument tip;
        tip.setHtml(detail->toolTip());
        const QString tipText = tip.toPlainText();
        EXPECT_TRUE(tipText.startsWith(QStringLiteral("  Render Farm xxxx")));
        EXPECT_TRUE(tipText.endsWith(QChar(0x2026)));
        EXPECT_LT(tipText.size(), 5'000) << "the tool tip holds a start of it too";
    };
    expectBounded("shown");
    // Its words can be selected as before.
    const QFontMetrics metrics(detail->font());
    // The double click lands just past "Ren" on the first line, inside the word, so the selection
    // should stop at the spaces around "Render".
    QTest::mouseDClick(detail, Qt::LeftButton, {},
                       detail->contentsRect().topLeft() +
                           QPoint(metrics.horizontalAdvance(QStringLiteral("  Ren")), metrics.height() / 2));
    EXPECT_EQ(detail->selectedText(), QStringLiteral("Render"));
    QTest::keyClicks(view->summaryTable()->toolbar()->searchField(), QStringLiteral("Render"));
    // The search is applied with a delay. Waiting for the single match also makes row 0 the long
    // name, which the click further down relies on.
    EXPECT_EVENTUALLY_EQ(view->summaryTable()->controller().shownCount(), 1u);
    expectBounded("after a search");
    view->resize(640, 900);
    expectBounded("in a narrower window");

    // The whole name in the summary table and in the copy of its row.
    auto* grid = static_cast<QTableView*>(view->summaryTable()->grid());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(0, 0)).center());
    QTest::mouseClick(view->summaryTable()->toolbar()->copyButton(), Qt::LeftButton);
    const QString copied = QApplication::clipboard()->text();
    // On failure the size is printed and not the text, which would run to a million characters.
    EXPECT_TRUE(copied.contains(QString::fromStdString(huge))) << copied.size();
}

} // namespace
} // namespace quorvane
