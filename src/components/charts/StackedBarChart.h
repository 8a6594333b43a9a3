#pragma once

// Bars made of coloured segments, one bar per distinct label, with a legend of
// the colour map's categories at the top.

#include "components/charts/BarChart.h"

namespace quorvane {

// The bars of `data` in order of first appearance (one per distinct `bar`
// key, or per distinct label for segments without one), as their labels.
std::vector<QString> stackedBarLabels(const std::vector<StackedBarSegment>& data);
// For each segment of `data`, the place of its bar in stackedBarLabels.
std::vector<int> stackedBarIndices(const std::vector<StackedBarSegment>& data);

// 32 per distinct label plus 40 lying; 200 standing.
double stackedBarChartHeight(BarOrientation orientation, std::size_t labelCount);

class StackedBarChart : public Chart {
public:
    std::vector<StackedBarSegment> data;
    BarOrientation orientation = BarOrientation::horizontal;
    ColorMap colorMap;              // category colours, also the legend, in order
    ValueFormatter xValueFormatter; // value-axis labels; empty: plain whole numbers
    AxisLabeler xAxisLabeler;       // value-axis labels, all ticks at once; before xValueFormatter
    // Lying bars: the most of the width their names may take before they are
    // shortened (a printed chart shows long names whole).
    double categoryLabelShare = 0.4;

    struct Geometry {
        QRectF legend;
        QRectF plot;
        std::vector<QString> labels;
        std::vector<QRectF> bands;    // per label
        std::vector<QRectF> segments; // per entry of data (empty for a non-finite value)
        std::vector<AxisTick> valueTicks;
        std::vector<AxisTick> categoryTicks;
        double categoryLabelWidth = 0;
    };
    Geometry layout(const QRectF& rect, const ChartContext& context) const;

    // A category's colour; gray for one outside the colour map.
    QColor colorOf(const QString& category, bool dark) const;
    QString valueAxisLabel(double value) const;
    // The labels of all the value axis's ticks, in order.
    std::vector<QString> valueAxisLabels(const std::vector<double>& ticks) const;

    double preferredHeight(const ChartContext& context) const override;
    void paint(QPainter& painter, const QRectF& rect, const ChartContext& context) const override;
    std::optional<ChartHit> hitTest(const QRectF& rect, QPointF position,
                                    const ChartContext& context) const override;
};

} // namespace quorvane
