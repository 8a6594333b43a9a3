#pragma once

// The troubleshooter's three time charts over the spike detection: elapsed
// time per call on a logarithmic scale (values under 100 µs drawn at 100) with
// the median and threshold rules and the spikes as shaded spans; cache hit %
// with its 95 % target; remote calls in progress with their 95th percentile.
// One painted description serves the screen, the exports and the print pages;
// the top clients' stacked bars likewise.

#include "analysis/Troubleshooter.h"
#include "components/charts/Chart.h"
#include "components/charts/StackedBarChart.h"
#include "components/charts/time/TimePlot.h"
#include "components/style/Palette.h"

#include <QVector>
#include <optional>
#include <vector>

namespace quorvane {

class SpikeTimeChart : public Chart {
public:
    struct Rule {
        double value = 0;
        SystemColor color = SystemColor::red;
        double opacity = 1;
        QVector<qreal> dash;
        QString label; // none when empty
        RuleLabelPlacement placement = RuleLabelPlacement::aboveTrailing;
    };
    struct Span {
        EpochMs start = 0;
        EpochMs end = 0;
        double top = 0;
    };

    std::vector<TimeSeriesDataPoint> points;
    SystemColor color = SystemColor::blue;
    bool area = false; // area at 15 % under the line
    double floor = 0;  // values below are drawn at it
    double yMin = 0;
    double yMax = 1;
    bool log = false;
    std::function<QString(double)> yTickLabel; // empty: plain numbers
    QString yTitle;
    std::vector<Rule> rules;
    std::vector<Span> spans;
    double height = 120;

    TimePlotAxes axes() const;
    // The date under an x position of a chart painted into `rect`.
    std::optional<EpochMs> dateAt(const QRectF& rect, double x, const ChartContext& context) const;

    double preferredHeight(const ChartContext&) const override { return height; }
    void paint(QPainter& painter, const QRectF& rect, const ChartContext& context) const override;
};

// The elapsed chart's y range: 100 to `top`.
SpikeTimeChart elapsedChart(const SpikeDetection& detection, double top);
// clamp(min − 2, 0, 93) to 100.
SpikeTimeChart cacheHitChart(const SpikeDetection& detection);
// 0 to max(1.1 × the highest point, 1); 0 to 11 without points.
SpikeTimeChart remoteCallsChart(const SpikeDetection& detection);

// The busiest eight clients' processing, wait and I/O, stacked standing.
StackedBarChart topClientsChart(const std::vector<ClientAggregate>& clients);

double cacheHitChartBottom(double minCacheHit);
double remoteCallsChartTop(const std::vector<TimeSeriesDataPoint>& points);

} // namespace quorvane
