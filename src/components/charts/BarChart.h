#pragma once

// Bar chart of named values, standing or lying, optionally keeping only the
// largest N.

#include "components/charts/Chart.h"
#include "components/charts/ChartData.h"
#include "components/charts/ChartScales.h"

#include <optional>
#include <vector>

namespace quorvane {

// vertical: bars stand on a horizontal category axis; horizontal: bars extend
// from a vertical category axis (suits long labels).
enum class BarOrientation { vertical, horizontal };

// The points a bar chart shows: `data` as given without a limit; with one, the
// `limit` largest values, largest first, equal values in input order (NaN
// last). A negative limit counts as 0.
std::vector<BarChartDataPoint> displayedBarPoints(const std::vector<BarChartDataPoint>& data,
                                                  std::optional<int> limit);

// 200 standing; 28 per bar plus 40 lying.
double barChartHeight(BarOrientation orientation, std::size_t barCount);

// Default text of a value (tooltips, standing value axis): whole numbers in
// plain digits, others with up to two decimals; never the user's locale.
QString plainValueText(double value);

class BarChart : public Chart {
public:
    std::vector<BarChartDataPoint> data;
    BarOrientation orientation = BarOrientation::vertical;
    QColor barColor = chartColor(SystemColor::blue, false);
    std::optional<int> limit;
    // Lying bars: the most of the width their names may take before they are
    // shortened (a printed chart shows long names whole).
    double categoryLabelShare = 0.4;
    ValueFormatter xValueFormatter; // value-axis labels of lying bars; empty: compact counts
    // Value-axis labels of lying bars, all ticks at once; takes precedence over
    // xValueFormatter on the axis (the bars' own value labels keep it).
    AxisLabeler xAxisLabeler;

    struct Geometry {
        QRectF plot;
        std::vector<BarChartDataPoint> points; // displayed, in drawing order
        std::vector<QRectF> bars;              // one per point (empty rect for a NaN value)
        std::vector<QRectF> bands;             // the full row or column of each bar
        std::vector<AxisTick> valueTicks;
        std::vector<AxisTick> categoryTicks;
        double categoryLabelWidth = 0; // lying: width of the label column
    };
    Geometry layout(const QRectF& rect, const ChartContext& context) const;

    double preferredHeight(const ChartContext& context) const override;
    void paint(QPainter& painter, const QRectF& rect, const ChartContext& context) const override;
    std::optional<ChartHit> hitTest(const QRectF& rect, QPointF position,
                                    const ChartContext& context) const override;

    // The value-axis label of a tick under the rules of this chart.
    QString valueAxisLabel(double value) const;
    // The labels of all the value axis's ticks, in order.
    std::vector<QString> valueAxisLabels(const std::vector<double>& ticks) const;
};

} // namespace quorvane
