/*
 * Turns a state of the Top Call Stats screen into printable pages: a summary with two charts, the
 * bar charts, the top targets if there are some, and the call table. The figures and charts come
 * from the computed results, the table from the displayed entries, which may be narrowed by
 * filters. That is why the pages with figures carry a note on their scope once a filter is set.
 * The helpers supply texts, chart data and colours, and topCallStatsPrintPages puts them together
 * in page order, always with the light colours.
 */
#include "views/stats/TopCallStatsPrint.h"

#include "analysis/ClientStatsAnalysis.h"
#include "components/charts/BarChart.h"
#include "components/charts/ChartColors.h"
#include "components/charts/PieChart.h"
#include "components/charts/time/TimeSeriesChart.h"
#include "model/Formatting.h"
#include "model/Numeric.h"
#include "views/stats/StatsPrintParts.h"
#include "views/stats/TopCallStatsTables.h"

#include <QCoreApplication>
#include <algorithm>

namespace quorvane {

namespace {

// Lends these free functions a tr() in the context of TopCallStatsView. Translations are looked up
// by context, so a different name here would leave the texts untranslated.
struct TopCallPrintText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::TopCallStatsView)
};

// A horizontal bar chart in light colours. The limit kTopOperationCount holds for each chart made
// here, the client hotspots included.
std::shared_ptr<BarChart> printedBars(const std::vector<BarChartDataPoint>& data, SystemColor color,
                                      ValueFormatter formatter) {
    auto chart = std::make_shared<BarChart>();
    chart->data = data;
    chart->orientation = BarOrientation::horizontal;
    chart->barColor = chartColor(color, false);
    chart->limit = static_cast<int>(kTopOperationCount);
    chart->xValueFormatter = std::move(formatter);
    return chart;
}

} // namespace

QString durationAxisText(double microseconds) {
    // Axis values are doubles, and a plain cast of one outside the 64-bit range would be
    // undefined, hence the saturating conversion.
    return formatDuration(saturatingToInt64(microseconds));
}

// The slices come in a fixed order: wait, I/O, processing. The processing time is derived from the
// elapsed, wait and I/O totals rather than read from the summary.
std::vector<PieChartDataPoint> topCallTimeBreakdown(const TopCallStatsSummary& s, bool dark) {
    return {{waitCategoryName(), static_cast<double>(s.totalWait), chartColor(SystemColor::orange, dark)},
            {ioCategoryName(), static_cast<double>(s.totalIO), chartColor(SystemColor::red, dark)},
            {processingCategoryName(),
             static_cast<double>(processingTime(s.totalElapsed, s.totalWait, s.totalIO)),
             chartColor(SystemColor::blue, dark)}};
}

// Gives each series a colour by its first appearance and then moves the points of the maximum
// series to the front. The colours have to come first: with points of series A ahead of the
// maximum, A takes colour 0 and the maximum colour 1, while after the move it would be the other
// way round.
void setElapsedTrendData(TimeSeriesChart& chart, std::vector<TimeSeriesDataPoint> data, bool dark) {
    chart.colorScale = ColorMap{};
    std::vector<QString> names;
    for (const TimeSeriesDataPoint& p : data)
        if (std::find(names.begin(), names.end(), p.series) == names.end()) {
            chart.colorScale->insert(p.series, defaultSeriesColor(static_cast<int>(names.size()), dark));
            names.push_back(p.series);
        }
    const QString maximum = maxElapsedSeriesName();
    // Stable, so the points of each series keep their order among themselves.
    std::stable_partition(data.begin(), data.end(),
                          [&](const TimeSeriesDataPoint& p) { return p.series == maximum; });
    chart.data = std::move(data);
}

QString topCallStatsPrintSubtitle(const TopCallStatsPrintState& state) {
    QStringList parts;
    const auto shown = static_cast<std::int64_t>(state.displayEntries.size());
    // One entry has a text of its own. For other counts the number passed to tr() only selects the
    // plural form; the visible figure is the formatted one put in by arg().
    parts << (shown == 1 ? TopCallPrintText::tr("1 entry shown")
                         : TopCallPrintText::tr("%1 entries shown", nullptr, pluralFormCount(shown))
                               .arg(formatDecimal(shown)));
    if (state.operationFilter) parts << TopCallPrintText::tr("Operation: %1").arg(*state.operationFilter);
    if (state.heatmapCell) parts << *state.heatmapCell;
    if (state.committedRange) parts << dateRangeText(*state.committedRange);
    return parts.join(printBullet());
}

// Each string is one printed line, and figures that belong together share a line around a bullet.
// Percentages keep one decimal: with 12.345 the "(%2%)" reads "(12.3%)", its last sign being
// literal.
QStringList topCallStatsSummaryPrintLines(const TopCallStatsSummary& s) {
    const QString bullet = printBullet();
    return {TopCallPrintText::tr("Primary bottleneck: %1").arg(s.bottleneckName),
            TopCallPrintText::tr("Avg elapsed: %1").arg(formatDuration(s.avgElapsed)) + bullet +
                TopCallPrintText::tr("Max: %1").arg(formatDuration(s.maxElapsed)),
            TopCallPrintText::tr("Slow calls (≥250ms): %1 (%2%)")
                    .arg(formatDecimal(s.slowCalls), QString::number(s.slowCallPct, 'f', 1)) +
                bullet +
                TopCallPrintText::tr("Very slow (≥1s): %1 (%2%)")
                    .arg(formatDecimal(s.verySlowCalls), QString::number(s.verySlowCallPct, 'f', 1)),
            TopCallPrintText::tr("Unique clients: %1").arg(formatDecimal(s.uniqueClients))};
}

// One filter of the three is enough for a note. The count it names is that of all computed calls,
// not of the rows shown.
std::optional<QString> topCallStatsScopeNote(const TopCallStatsPrintState& state) {
    if (!state.operationFilter && !state.heatmapCell && !state.committedRange) return std::nullopt;
    return TopCallPrintText::tr("The figures on this page cover every call in the date range (%1), of all "
                                "operations; only the call table follows the filter.")
        .arg(formatDecimal(state.results->summary.calls));
}

std::vector<PrintPage> topCallStatsPrintPages(const TopCallStatsPrintState& state,
                                              const QDateTime& printDate) {
    // The results are read without a check, so the caller must pass a state whose results are set.
    const TopCallStatsResults& r = *state.results;
    const QString subtitle = topCallStatsPrintSubtitle(state);
    const std::optional<QString> scopeNote = topCallStatsScopeNote(state);
    // Adds nothing while no filter is set, so it can be called for each page with figures.
    const auto addScopeNote = [&scopeNote](PrintPage& page) {
        if (scopeNote) addPrintLines(page, {*scopeNote});
    };
    std::vector<PrintPage> pages;

    PrintPage summary(PrintPageHeader{TopCallPrintText::tr("Top Call Stats"), subtitle, printDate}, 12);
    addScopeNote(summary);
    addPrintLines(summary, topCallStatsSummaryPrintLines(r.summary));
    addPrintSectionTitle(summary, TopCallPrintText::tr("Time Breakdown"));
    auto pie = std::make_shared<PieChart>();
    pie->data = topCallTimeBreakdown(r.summary, false);
    addPrintChart(summary, pie, 200);
    addPrintSectionTitle(summary, TopCallPrintText::tr("Elapsed Time Trends"));
    auto trend = std::make_shared<TimeSeriesChart>();
    setElapsedTrendData(*trend, r.elapsedTimeTrendsData, false);
    trend->yLabel = TopCallPrintText::tr("ms");
    trend->exportFilename = QStringLiteral("Time Series");
    addPrintChart(summary, trend, 220);
    pages.push_back(std::move(summary));

    PrintPage charts(
        PrintPageHeader{TopCallPrintText::tr("Top Call Stats \u2014 Charts"), subtitle, printDate}, 12);
    addScopeNote(charts);
    addPrintSectionTitle(
        charts, TopCallPrintText::tr("Top Operations (%1)").arg(operationMetricLabel(state.operationMetric)));
    // Call counts are plain numbers and get no formatter; the other metrics are times in
    // microseconds and are written as durations.
    const ValueFormatter formatter =
        state.operationMetric == OperationMetric::calls ? ValueFormatter{} : ValueFormatter{durationAxisText};
    auto operations = printedBars(r.operationData(state.operationMetric), SystemColor::blue, formatter);
    // The bar charts are asked for the height they want in an export, while the pie and the trend
    // above have fixed heights.
    addPrintChart(charts, operations, operations->preferredHeight(ChartContext::forExport()));
    addPrintSectionTitle(charts, TopCallPrintText::tr("Client Hotspots (by call count)"));
    auto clients = printedBars(r.clientHotspotsData, SystemColor::purple, {});
    addPrintChart(charts, clients, clients->preferredHeight(ChartContext::forExport()));
    pages.push_back(std::move(charts));

    // Ranking works on a copy, because the results are shared and const.
    std::vector<TargetSummary> targets = r.topTargetsData;
    rankTargets(targets, kTopTargetCount);
    // Without targets the page is left out instead of printing an empty table.
    if (!targets.empty()) {
        PrintPage page(
            PrintPageHeader{TopCallPrintText::tr("Top Call Stats \u2014 Top Targets"), subtitle, printDate});
        addScopeNote(page);
        page.add(PrintableTable(topTargetsPrintColumns(state.ddrLookups), targets, kStatsPrintTableWidth));
        pages.push_back(std::move(page));
    }

    // The call table comes last and is the only part that follows the filters. It is capped, and
    // the text passed here tells how many of the entries were printed.
    appendCappedTablePages(pages, TopCallPrintText::tr("Top Call Stats \u2014 Table"), subtitle,
                           TopCallPrintText::tr("first %1 of %2 entries"), callPrintColumns(state.ddrLookups),
                           state.displayEntries, printDate);
    return pages;
}

} // namespace quorvane
