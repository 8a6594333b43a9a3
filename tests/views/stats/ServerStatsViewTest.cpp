// The Server Stats screen over a small parsed log: the cards and the health
// panel (with and without a live server), the clients chart's reference line,
// the range that narrows the table, the tinted cells and the printed pages.

#include "views/stats/ServerStatsView.h"

#include "components/cards/StatCard.h"
#include "components/charts/time/TimeSeriesChartView.h"
#include "components/filters/FilterIndicatorBar.h"
#include "components/print/PrintableTable.h"
#include "components/style/Palette.h"
#include "views/stats/ServerStatsController.h"
#include "views/stats/StatsScreenParts.h"
#include "views/stats/StatsScreenTestSupport.h"

#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace quorvane {
namespace {

// Checks the stats screen from log text to printed page. Sample values become tab-separated lines,
// the parser turns them into a result, the store ingests it, and the view computes cards, health
// rows, charts and table from it. Tests that need data ingest before they build the view, then
// change the range, the server or the assistant status and read the widgets again. kStart anchors
// both the sample times and the range bounds, so an offset such as 60'000 ms lands exactly on a
// sample.
const QDateTime kStart(QDate(2024, 3, 5), QTime(10, 0), QTimeZone::utc());
// Eighteen tab-separated column names. sampleLine() writes its values in this same order, so a
// column added, removed or moved here needs the same change there, or figures land under the wrong
// heading.
const std::string kHeader =
    "Timestamp\tNetwork KB/sec In\tNetwork KB/sec Out\tDisk KB/sec Read\tDisk KB/sec Written\tCache Hit %\t"
    "Cache Unsaved %\tPro Clients\tOpen Databases\tODBC/JDBC Clients\tWebDirect Clients\tCustom Web Clients\t"
    "Remote Calls/sec\tRemote Calls In Progress\tElapsed Time/call\tWait Time/call\tI/O Time/call\tGo "
    "Clients";

// The values that differ between samples; sampleLine() holds the rest constant. second counts from
// kStart, and elapsed is in microseconds, so 1000 shows as "1.0 ms". webDirect comes last with a
// default so that most samples can leave it out.
struct Sample {
    int second;
    double cache;
    int pro;
    int rcip;
    double elapsed;
    int webDirect = 0;
};

std::string sampleLine(const Sample& s) {
    // QString::number keeps six significant digits and drops trailing zeros, so 94.9 stays "94.9"
    // where std::to_string would write "94.900000". A value of 1000000 or more would turn into
    // exponent form ("1e+06").
    const auto n = [](double v) { return QString::number(v).toStdString(); };
    // The constants show up in the expectations: 4 open databases and 12.5 calls/sec are the card
    // maxima. The 9 custom web clients exceed every other client count, so "Max Clients=7" also
    // shows that they stay out of that figure.
    return test::logTime(kStart, s.second) + "\t1.5\t2.5\t3.5\t4.5\t" + n(s.cache) + "\t0\t" +
           std::to_string(s.pro) + "\t4\t0\t" + std::to_string(s.webDirect) + "\t9\t12.5\t" +
           std::to_string(s.rcip) + "\t" + n(s.elapsed) + "\t100\t50\t0\n";
}

// Four samples a minute apart: the cache cells and RCIP cells of each tint.
ParseResult fixtureLog() {
    std::string lines;
    // The cache values sum to 388.0, which gives the 97.0 % average. The single 60000 makes the
    // mean elapsed time 63000 / 4 = 15750 µs, shown as 15.8 ms. Changing any sample moves the
    // figures expected in several tests.
    for (const Sample& s : {Sample{0, 94.9, 3, 2, 1000}, Sample{60, 95.0, 5, 3, 1000, 1},
                            Sample{120, 98.9, 7, 4, 1000}, Sample{180, 99.2, 6, 5, 60000}})
        lines += sampleLine(s);
    return test::parseLog(LogType::stats, kHeader, lines, QStringLiteral("Stats.log"));
}

// Joins each card or health row into short text, so that one list comparison checks titles, values
// and order together. The store, state and server that the tests use come from the base fixture.
class ServerStatsViewTest : public test::StatsScreenFixture {
protected:
    static QStringList cardValues(const ServerStatsView& view) {
        QStringList values;
        for (const StatCard* card : view.cards())
            values << card->title() + QLatin1Char('=') + card->value();
        return values;
    }
    static QStringList rowTitles(const ServerStatsView& view) {
        QStringList titles;
        for (const HealthRow* row : view.healthRows())
            titles << row->title();
        return titles;
    }
    // Counts the rows handed to the table after the range has been applied, which is why it drops
    // from 4 to 2 when a range is committed.
    static std::size_t tableRows(const ServerStatsView& view) {
        return view.table()->controller().source()->size();
    }
    // Puts a server with the given settings behind the screen. Passing std::nullopt leaves a
    // setting unknown, which is different from zero: the view then drops the text or line that
    // depends on it.
    void connectServer(std::optional<std::int64_t> cacheSize, std::optional<std::int64_t> maxPro) {
        ServerSnapshot snapshot;
        ServerConfig config;
        config.cacheSize = cacheSize;
        config.maxProConnections = maxPro;
        snapshot.config = config;
        server->connectWith(snapshot);
    }
};

TEST_F(ServerStatsViewTest, EmptyWindowShowsZerosAndTheTwoFixedChecks) {
    auto view = show<ServerStatsView>();
    EXPECT_EQ(cardValues(*view), test::textList({"Max Open Databases=0", "Max Clients=0", "Max Calls/sec=0.0",
                                                 "Avg Cache Hit=0.0%", "Min Cache Hit=0.0%", "Intervals=0"}));
    EXPECT_EQ(rowTitles(*view), test::textList({"Cache Hit Ratio", "Remote Calls in Progress"}));
    // With no samples the average falls back to 0.0 %, and the panel rates that as critical
    // instead of hiding the row.
    EXPECT_EQ(view->healthRows()[0]->severity(), HealthSeverity::critical);
    EXPECT_EQ(view->healthRows()[0]->message(),
              QStringLiteral("Average cache hit ratio is 0.0%. Target is 100%."));
    EXPECT_EQ(view->healthRows()[1]->severity(), HealthSeverity::info);
    EXPECT_TRUE(view->clientsChart()->definition().data.empty());
    EXPECT_FALSE(view->clientsChart()->definition().yMax);
    EXPECT_EQ(tableRows(*view), 0u);
}

// Under the "Analyzing..." veil of the first computation the panel assesses
// nothing yet: no red 0.0 % cache-hit row, as the cards show no figure.
TEST_F(ServerStatsViewTest, NoHealthCheckShowsBeforeTheFirstResult) {
    store.ingest(fixtureLog());
    // Built by hand because show<ServerStatsView>() is followed elsewhere by immediate checks of
    // finished figures, while this test has to look at the view before its first result arrives.
    ServerStatsView view(state);
    view.resize(1100, 900);
    view.show(); // the figures arrive through the event loop, not before
    ASSERT_TRUE(view.controller().isComputing());
    EXPECT_TRUE(rowTitles(view).isEmpty());
    EXPECT_EQ(view.cards()[3]->value(), QString::fromUtf8("\u2014"));
    // Lets the pending computation finish; the same view must then fill its panel without being
    // rebuilt.
    settle(view);
    EXPECT_EQ(rowTitles(view).first(), QStringLiteral("Cache Hit Ratio"));
    EXPECT_EQ(view.healthRows().first()->severity(), HealthSeverity::warning); // 97.0 % on average
}

TEST_F(ServerStatsViewTest, CardsAndHealthChecksDescribeTheWholeWindow) {
    store.ingest(fixtureLog());
    auto view = show<ServerStatsView>();
    EXPECT_EQ(view->subtitle(), QStringLiteral("Stats.log"));
    EXPECT_EQ(cardValues(*view),
              test::textList({"Max Open Databases=4", "Max Clients=7", "Max Calls/sec=12.5",
                              "Avg Cache Hit=97.0%", "Min Cache Hit=94.9%", "Intervals=4"}));
    EXPECT_EQ(rowTitles(*view),
              test::textList({"Cache Hit Ratio", "Remote Calls in Progress", "Elapsed Time Stability",
                              "Collection Interval", "Data Coverage"}));
    const auto rows = view->healthRows();
    EXPECT_EQ(rows[0]->severity(), HealthSeverity::warning);
    EXPECT_EQ(rows[1]->severity(), HealthSeverity::warning);
    EXPECT_EQ(rows[1]->message(), QStringLiteral("Peak concurrent remote calls: 5."));
    // Four samples cannot make a spike: the peak would have to exceed five times their mean.
    EXPECT_EQ(rows[2]->severity(), HealthSeverity::info);
    EXPECT_EQ(rows[2]->message(), QStringLiteral("Elapsed time per call is stable (avg: 15.8\u00A0ms)"));
    // The samples lie 60 seconds apart, hence "~1m".
    EXPECT_EQ(rows[3]->message(),
              QStringLiteral("Collection interval: ~1m. Adequate for general monitoring."));
    EXPECT_EQ(rows[4]->severity(), HealthSeverity::warning);
    EXPECT_TRUE(rows[4]->message().startsWith(QStringLiteral("Only ")));
    // The WebDirect series is drawn for every sample once one sample has a client.
    int webDirect = 0;
    // Each comparison adds 0 or 1, so this counts the points of one series.
    for (const auto& p : view->clientsChart()->definition().data)
        webDirect += p.series == webDirectSeriesName();
    EXPECT_EQ(webDirect, 4);
    EXPECT_TRUE(view->clientsChart()->definition().referenceLines.empty());
    // With no known connection limit the axis ends 20 % above the peak: 7 * 1.2 = 8.4.
    EXPECT_DOUBLE_EQ(*view->clientsChart()->definition().yMax, 7 * 1.2);
    EXPECT_TRUE(view->clientsMaximumCaption()->isHidden());
}

TEST_F(ServerStatsViewTest, ALiveServerAddsItsCacheSizeAndItsConnectionLimit) {
    store.ingest(fixtureLog());
    auto view = show<ServerStatsView>();
    // No settling is needed after this call: the health text, caption and chart are expected to
    // follow the server at once, without a new computation of the log figures.
    connectServer(2048, 10);
    EXPECT_EQ(
        view->healthRows()[0]->message(),
        QStringLiteral("Average cache hit ratio is 97.0%. Target is 100%. Server cache is configured at 2048 "
                       "MB. Consider increasing cache size."));
    EXPECT_FALSE(view->clientsMaximumCaption()->isHidden());
    EXPECT_EQ(view->clientsMaximumCaption()->text(), QStringLiteral("(10 Maximum)"));
    const TimeSeriesChart& chart = view->clientsChart()->definition();
    ASSERT_EQ(chart.referenceLines.size(), 1u); // a peak of 7 reaches 70 % of 10
    EXPECT_EQ(chart.referenceLines[0].label, QStringLiteral("Max (10)"));
    // Once the limit line is drawn, the axis is scaled from the limit and no longer from the peak:
    // 10 * 1.1 = 11, which leaves the line at 10 inside the plot.
    EXPECT_DOUBLE_EQ(*chart.yMax, 10 * 1.1);

    connectServer(std::nullopt, 11); // 7.7 is above the peak: no line
    EXPECT_TRUE(view->clientsChart()->definition().referenceLines.empty());
    EXPECT_EQ(view->healthRows()[0]->message(),
              QStringLiteral("Average cache hit ratio is 97.0%. Target is 100%."));

    // A default status stands for no connection, so the caption must go away again.
    server->setStatus(ConnectionStatus{});
    EXPECT_TRUE(view->clientsMaximumCaption()->isHidden());
}

TEST_F(ServerStatsViewTest, ARangeNarrowsOnlyTheTableUntilCleared) {
    store.ingest(fixtureLog());
    auto view = show<ServerStatsView>();
    const EpochMs t0 = kStart.toMSecsSinceEpoch();
    TimelineRangeSelection& range = view->controller().timelineRange();
    // A drag reports its range while it moves and std::nullopt when it ends. The last range
    // reported is the one committed, here the samples at 60 s and 120 s.
    range.dragRangeChanged(DateRange{t0 + 60'000, t0 + 120'000});
    range.dragRangeChanged(std::nullopt); // the drag ended: committed at once
    EXPECT_EQ(tableRows(*view), 2u);      // both bounds included
    // One line in blue on the bar, not a pill: the symbol, the text, "Clear".
    RangeFilterChip* chip = view->rangeChip();
    EXPECT_FALSE(chip->isHidden());
    // Forces the layout to run now; without it the positions compared below could still be stale.
    chip->layout()->activate();
    EXPECT_EQ(chip->text(), QStringLiteral("Filtered: ") + dateRangeText(*range.committedRange()));
    EXPECT_TRUE(chip->findChildren<QWidget*>(QStringLiteral("filterPill")).isEmpty());
    EXPECT_FALSE(chip->symbol()->pixmap().isNull());
    EXPECT_LT(chip->symbol()->x(), chip->findChild<QLabel*>(QStringLiteral("rangeText"))->x());
    // QRect::right() is left + width - 1, so the + 1 gives the true edge. The button has to end 8
    // pixels before the chip does.
    EXPECT_EQ(chip->clearButton()->geometry().right() + 1, chip->width() - 8);
    EXPECT_EQ(chip->clearButton()->text(), QStringLiteral("Clear"));
    // The charts keep their data and mark the range as a band, while the "Intervals" card stays at
    // 4 and no computation starts.
    for (TimeSeriesChartView* chart : {view->clientsChart(), view->performanceChart(), view->diskChart()})
        EXPECT_EQ(chart->definition().bandRange, range.committedRange());
    EXPECT_EQ(view->cards()[5]->value(), QStringLiteral("4"));
    EXPECT_FALSE(view->controller().isComputing());

    range.setCommittedRange(DateRange{t0 + 1000, t0 + 2000}); // no sample inside
    EXPECT_EQ(tableRows(*view), 0u);
    // Clearing through the button must reset the shared selection as well as the chip, which
    // brings back all four rows.
    QTest::mouseClick(chip->clearButton(), Qt::LeftButton);
    EXPECT_TRUE(chip->isHidden());
    EXPECT_FALSE(range.committedRange());
    EXPECT_EQ(tableRows(*view), 4u);
}

TEST(ServerStatsColumns, TintTheirCellsAndSortPerCallTimesByMicroseconds) {
    // Values on both sides of each boundary: below 95 is red, from 95 up to but not including 99
    // is orange, and 99 has no tint.
    const struct {
        double cache;
        std::optional<SystemColor> tone;
    } caches[] = {{94.9, SystemColor::red},
                  {95.0, SystemColor::orange},
                  {98.9, SystemColor::orange},
                  {99.0, std::nullopt}};
    for (const auto& c : caches)
        EXPECT_EQ(cacheHitCellTone(c.cache), c.tone) << c.cache;
    // Here a higher count is worse: 3 and 4 are orange and 5 is red.
    const struct {
        std::int64_t calls;
        std::optional<SystemColor> tone;
    } rcip[] = {{2, std::nullopt}, {3, SystemColor::orange}, {4, SystemColor::orange}, {5, SystemColor::red}};
    for (const auto& c : rcip)
        EXPECT_EQ(remoteCallsCellTone(c.calls), c.tone) << c.calls;

    const auto columns = serverStatsTableColumns();
    ASSERT_EQ(columns.size(), 16u);
    StatsEntry fast, slow;
    fast.elapsedTimePerCall = 900;
    slow.elapsedTimePerCall = 1200;
    EXPECT_EQ(columns[9].accessor(fast), QString::fromUtf8("900\u00A0\u00b5s"));
    EXPECT_EQ(columns[9].accessor(slow), QStringLiteral("1.2\u00A0ms"));
    // Sorting the displayed text would put "1.2 ms" before "900 µs"; the sort value compares 900
    // with 1200 instead.
    EXPECT_LT(columns[9].sortValue(fast), columns[9].sortValue(slow));
    EXPECT_TRUE(columns[6].renderView);
    EXPECT_TRUE(columns[8].renderView);
    const auto print = serverStatsPrintColumns();
    EXPECT_EQ(print[14].label, QStringLiteral("Disk R"));
    EXPECT_EQ(print[15].label, QStringLiteral("Disk W"));
    // The same column has a custom cell view on screen, but its print version goes without one.
    EXPECT_FALSE(print[6].renderView);
    EXPECT_EQ(print[3].alignment, ColumnAlignment::trailing);
}

TEST_F(ServerStatsViewTest, PrintsHealthChartsDiskAndTableAsAPdf) {
    store.ingest(fixtureLog());
    auto view = show<ServerStatsView>();
    const EpochMs t0 = kStart.toMSecsSinceEpoch();
    // Commits the samples at 0 s and 60 s, so the printed table holds 94.9% and 95.0%, while the
    // health page still reports the whole window's 97.0% average and peak of 5 calls.
    view->controller().timelineRange().setCommittedRange(DateRange{t0, t0 + 60'000});
    const auto pages = view->printPages();
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[3].header()->title, QString::fromUtf8("Server Stats \u2014 Table"));
    const QStringList sheets = test::printedSheets(pages);
    ASSERT_EQ(sheets.size(), 4);
    // The subtitle counts the table's two samples; "Intervals" the window's four.
    for (const char* text : {"Server Stats", "2 intervals shown", "Intervals: 4", "Max clients: 7",
                             "Server Health Assessment", "Cache Hit Ratio: 97.0% (target 100%)",
                             "Peak concurrent remote calls: 5", "Collection interval: ~1m"})
        EXPECT_TRUE(sheets[0].contains(QString::fromUtf8(text))) << text;
    for (const char* text :
         {"Connected Clients Over Time", "Performance per Call", "Clients", "Microseconds"})
        EXPECT_TRUE(sheets[1].contains(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(sheets[2].contains(QStringLiteral("KB/sec")));
    // Sixteen columns on a sheet wrap their labels; the figures stay whole.
    for (const char* text : {"Timestamp", "Elapsed/", "94.9%", "95.0%", "1.0 ms"})
        EXPECT_TRUE(sheets[3].contains(QString::fromUtf8(text))) << text;
}

TEST_F(ServerStatsViewTest, TheTableOffersTheAnalyseActionWhileTheAssistantIsAvailable) {
    store.ingest(fixtureLog());
    auto view = show<ServerStatsView>();
    const auto hasAction = [&] {
        // The caller owns the returned menu. Building a new one on each call lets the second check
        // see the changed assistant status.
        std::unique_ptr<QMenu> menu(view->table()->makeRowContextMenu(0));
        for (QAction* a : menu->actions())
            if (a->text().contains(QStringLiteral("AI"))) return true;
        return false;
    };
    EXPECT_FALSE(hasAction());
    state.aiAssistant().setStatus(AIConnectionStatus{AIConnectionStatus::Kind::available, {}});
    EXPECT_TRUE(hasAction());
}

} // namespace
} // namespace quorvane
