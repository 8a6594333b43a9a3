/*
 * Describes the troubleshooter's charts as plain data and paints the time charts from it. Small
 * builder functions turn one SpikeDetection into a filled SpikeTimeChart, and the client totals
 * into a StackedBarChart. For a SpikeTimeChart, axes() derives the plot's ranges from the fields,
 * and both paint and dateAt lay the plot out from them, so a position read back agrees with the
 * picture as long as rect and context are the same.
 */
#include "views/troubleshooter/TroubleshooterCharts.h"

#include "analysis/ClientStatsAnalysis.h"
#include "components/charts/ChartColors.h"
#include "model/Formatting.h"
#include "model/Numeric.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvane {

namespace {

// Lends the free functions here a tr() whose texts are looked up in the TroubleshooterView
// context.
struct TroubleshooterChartText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::TroubleshooterView)
};

// Serves as floor, as lower end of the elapsed axis and as bottom of the shaded spans. It must
// stay above zero, since a logarithmic scale has no place for 0.
constexpr double kElapsedFloor = 100;

} // namespace

TimePlotAxes SpikeTimeChart::axes() const {
    TimePlotAxes a;
    a.yTitle = yTitle;
    a.yFixed = true;
    a.yLog = log;
    a.yMin = yMin;
    a.yMax = yMax;
    a.yTickTarget = log ? 6 : 0;
    a.yTickLabel = yTickLabel;
    // Starting with lo above hi means that any date replaces both, and that a chart without points
    // and spans is recognised by lo still being greater. Points at 1000 and 4000 with a span from
    // 3000 to 5000 give 1000 to 5000.
    std::int64_t lo = std::numeric_limits<std::int64_t>::max(), hi = std::numeric_limits<std::int64_t>::min();
    for (const auto& p : points) {
        lo = std::min(lo, p.date);
        hi = std::max(hi, p.date);
    }
    for (const Span& s : spans) {
        lo = std::min(lo, s.start);
        hi = std::max(hi, s.end);
    }
    a.hasXDomain = lo <= hi;
    if (a.hasXDomain) {
        a.xMin = lo;
        a.xMax = hi;
    }
    return a;
}

std::optional<EpochMs> SpikeTimeChart::dateAt(const QRectF& rect, double x,
                                              const ChartContext& context) const {
    return layoutTimePlot(rect, axes(), context).dateAt(x);
}

void SpikeTimeChart::paint(QPainter& painter, const QRectF& rect, const ChartContext& context) const {
    const TimePlotAxes a = axes();
    const TimePlotLayout l = layoutTimePlot(rect, a, context);
    paintTimePlotAxes(painter, l, a, context);
    const bool dark = context.theme.dark;
    const QColor lineColor = chartColor(color, dark);
    if (l.hasXDomain) {
        std::vector<PlotPoint> line;
        std::vector<PlotSpan> fill;
        line.reserve(points.size());
        for (const auto& p : points) {
            // Lifts low values to the floor: on the elapsed chart 40 is drawn at 100.
            const double v = std::max(p.value, floor);
            line.push_back({static_cast<double>(p.date), v});
            if (area) fill.push_back({static_cast<double>(p.date), yMin, v});
        }
        if (area) paintAreaMark(painter, l, fill, withOpacity(lineColor, 0.15));
        paintLineMark(painter, l, line, lineColor, 1);
    }
    // A rule needs only a y value, so it is drawn even when there is no time range.
    for (const Rule& r : rules) {
        const QColor c = chartColor(r.color, dark);
        paintHorizontalRule(painter, l, r.value, withOpacity(c, r.opacity), 1, r.dash);
        if (!r.label.isEmpty()) paintRuleLabel(painter, l, r.value, r.label, c, r.placement, true, context);
    }
    if (l.hasXDomain) {
        const QColor red = withOpacity(chartColor(SystemColor::red, dark), 0.08);
        // The shading begins at kElapsedFloor, the elapsed chart's yMin, because only elapsedChart
        // fills spans here.
        for (const Span& s : spans)
            paintDataRect(painter, l, s.start, s.end, kElapsedFloor, s.top, red);
    }
}

SpikeTimeChart elapsedChart(const SpikeDetection& d, double top) {
    SpikeTimeChart c;
    c.points = d.elapsedSeries;
    c.color = SystemColor::blue;
    c.floor = kElapsedFloor;
    c.log = true;
    c.yMin = kElapsedFloor;
    // Keeps at least one full decade on the axis: a top of 350 becomes 1000, while 25000 stays.
    c.yMax = std::max(top, kElapsedFloor * 10);
    c.yTickLabel = [](double v) { return formatDuration(saturatingToInt64(v)); };
    c.yTitle = TroubleshooterChartText::tr("Elapsed per Call (log)");
    c.height = 250;
    // A median of 0 cannot be placed on the logarithmic scale and gets no rule; the threshold rule
    // below is added in either case.
    if (d.median > 0)
        c.rules.push_back(
            {d.median,
             SystemColor::green,
             0.5,
             {4, 4},
             TroubleshooterChartText::tr("Median: ") + formatDuration(saturatingToInt64(d.median)),
             RuleLabelPlacement::aboveTrailing});
    c.rules.push_back({spikeThreshold(d.median), SystemColor::red, 0.4, {2, 2}, {}, {}});
    for (const HotSpot& h : d.hotSpots)
        c.spans.push_back({h.startTime, h.endTime, h.peakElapsed});
    return c;
}

StackedBarChart topClientsChart(const std::vector<ClientAggregate>& clients) {
    StackedBarChart chart;
    chart.data = topClientSegments(clients);
    chart.orientation = BarOrientation::vertical;
    // The same colours as in the call step's pie: processing blue, wait orange, I/O red.
    chart.colorMap = ColorMap{{processingCategoryName(), chartColor(SystemColor::blue, false)},
                              {waitCategoryName(), chartColor(SystemColor::orange, false)},
                              {ioCategoryName(), chartColor(SystemColor::red, false)}};
    chart.xValueFormatter = [](double v) { return formatDuration(saturatingToInt64(v)); };
    // One unit for the whole axis: "0.0 min" under "20,833.3 min", never "0 µs".
    chart.xAxisLabeler = [](const std::vector<double>& ticks) { return formatDurationAxis(ticks); };
    return chart;
}

double cacheHitChartBottom(double minCacheHit) {
    // A lowest value of 60 gives 58, 98 gives 93 and 1 gives 0. As the bottom never passes 93, the
    // 95 % rule stays in view.
    return std::clamp(minCacheHit - 2, 0.0, 93.0);
}

double remoteCallsChartTop(const std::vector<TimeSeriesDataPoint>& points) {
    if (points.empty()) return 11;
    double highest = points.front().value;
    for (const auto& p : points)
        highest = std::max(highest, p.value);
    // The lower limit of 1 keeps the axis from collapsing when every value is 0; a highest value
    // of 20 gives about 22.
    return std::max(1.1 * highest, 1.0);
}

SpikeTimeChart cacheHitChart(const SpikeDetection& d) {
    SpikeTimeChart c;
    c.points = d.cacheHitSeries;
    c.color = SystemColor::green;
    c.area = true;
    c.yMin = cacheHitChartBottom(d.minCacheHit);
    c.yMax = 100;
    c.yTitle = QStringLiteral("%");
    c.rules.push_back(
        {95, SystemColor::orange, 0.5, {4, 4}, QStringLiteral("95%"), RuleLabelPlacement::belowLeading});
    return c;
}

SpikeTimeChart remoteCallsChart(const SpikeDetection& d) {
    SpikeTimeChart c;
    c.points = d.remoteCallsSeries;
    c.color = SystemColor::blue;
    c.area = true;
    c.yMin = 0;
    c.yMax = remoteCallsChartTop(d.remoteCallsSeries);
    c.yTitle = TroubleshooterChartText::tr("Count");
    if (d.p95RemoteCallsInProgress > 0)
        c.rules.push_back({d.p95RemoteCallsInProgress,
                           SystemColor::orange,
                           0.5,
                           {4, 4},
                           QStringLiteral("p95: ") + formatFixed(d.p95RemoteCallsInProgress, 1),
                           RuleLabelPlacement::aboveLeading});
    return c;
}

} // namespace quorvane
