#pragma once

// Named series of dated values as lines or areas, with dashed reference lines,
// an optional fixed top of the y axis, a marked date and a highlighted band.
// The chart holds no interaction state: the widget (TimeSeriesChartView)
// writes the marked date and the dragged range into it.

#include "components/charts/Chart.h"
#include "components/charts/ChartData.h"
#include "components/charts/ChartLayer.h"
#include "components/charts/time/TimePlot.h"

#include <memory>
#include <optional>
#include <vector>

namespace quorvane {

class TimeSeriesChart : public Chart {
public:
    enum class ChartType { line, area, stackedArea };

    std::vector<TimeSeriesDataPoint> data;
    QString yLabel;
    ChartType chartType = ChartType::line;
    std::vector<ReferenceLine> referenceLines;
    std::optional<double> yMax;         // ≥ 0: the y axis runs from 0 to it; negative is ignored
    bool countAxis = false;             // the values are counts: the y axis never ticks between whole numbers
    std::optional<ColorMap> colorScale; // series colours and legend order
    std::optional<std::int64_t> selection; // the marked date (ms)
    OptionalDateRange rangeSelection;      // the range being dragged
    OptionalDateRange bandRange;           // shown while no drag is in progress
    bool useRangeSelection = false;        // drags select a range; clicks do nothing
    QString exportFilename = QStringLiteral("Time Series");
    OptionalDateRange xDomain; // a fixed x domain (a day), whatever the data
    int xHourStride = 0;       // > 0: x ticks with grid lines on every that many hours
    double height = 200;       // preferred height in points
    bool showLegend = true;    // a legend of the series under the plot

    // Series names in order of first appearance in `data`.
    std::vector<QString> seriesNames() const;
    // A series' colour: its entry in `colorScale`, else the default palette
    // colour of its place among the series.
    QColor seriesColor(const QString& series, bool dark) const;
    // The band drawn: the dragged range, else `bandRange`.
    OptionalDateRange visibleBand() const { return rangeSelection ? rangeSelection : bandRange; }

    TimePlotAxes axes(const ChartContext& context) const;
    TimePlotLayout layout(const QRectF& rect, const ChartContext& context) const;
    // The chart proxy: the date under an x position, none outside the plot.
    std::optional<std::int64_t> dateAt(const QRectF& rect, double x, const ChartContext& context) const;

    double preferredHeight(const ChartContext& context) const override;
    void paint(QPainter& painter, const QRectF& rect, const ChartContext& context) const override;
    std::optional<ChartHit> hitTest(const QRectF& rect, QPointF position,
                                    const ChartContext& context) const override;
    // Same data, axes and colours; no marked date, no band, no drag selection.
    std::shared_ptr<const Chart> exportCopy(const std::shared_ptr<const Chart>& self) const override;

    // Stops sharing the painted series with the chart this one was copied
    // from: its next paint strokes them anew and keeps them for itself.
    void forgetPaintedSeries() { seriesLayer_ = std::make_shared<ChartLayer>(); }
    // Frees the kept picture of the series, for this chart and its copies (a
    // hidden view holds no pictures).
    void releasePaintedSeries() const { seriesLayer_->clear(); }
    bool holdsPaintedSeries() const { return seriesLayer_->holdsPicture(); }

private:
    // The painted series of a long chart, kept between repaints. Copies share
    // it: a view builds a new chart for every move of the band or the mark,
    // and the series under them stay the same.
    std::shared_ptr<ChartLayer> seriesLayer_ = std::make_shared<ChartLayer>();
};

// The stacked edges of area marks: for each point of `data`, in list order,
// the base (sum of the earlier series' values at the same date, in series
// order) and base + value. Non-finite values stack as 0 but keep their NaN top.
std::vector<PlotSpan> stackedSpans(const std::vector<TimeSeriesDataPoint>& data,
                                   const std::vector<QString>& seriesOrder);

} // namespace quorvane
