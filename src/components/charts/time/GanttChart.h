#pragma once

// A lane (Gantt) chart over a fixed time domain: one row per label, top to
// bottom, with its label in a column at the left, and horizontal bars on the
// rows, each in its colour with an optional white glyph centred on it; hour
// grid lines and labels along the bottom. The same paint path serves the
// screen, exports and printed pages; on screen only the rows that need
// painting are painted (ChartContext::exposed), so a chart of thousands of
// rows repaints as fast as one of a few.

#include "components/charts/Chart.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace quorvane {

// Small marks drawn in white on a bar, and the legend's swatches.
enum class GanttGlyph : std::uint8_t {
    none,
    cross,       // a scripting error
    clock,       // a timeout
    stop,        // an abort
    filledBar,   // legend: a bar colour
    crossedBar,  // legend: the error colour with a cross
    filledClock, // legend: the timeout colour with a clock
};

// Paints `glyph` centred in `rect` in `color`.
void paintGanttGlyph(QPainter& painter, const QRectF& rect, GanttGlyph glyph, const QColor& color);

struct GanttChartBar {
    std::uint32_t row = 0;
    std::int64_t start = 0; // ms since the epoch
    std::int64_t end = 0;
    QColor color;
    GanttGlyph glyph = GanttGlyph::none;
    double glyphSize = 8;   // points
    TooltipContent tooltip; // the hover read-out (unless the chart makes it: readOut)
};

class GanttChart : public Chart {
public:
    static constexpr double kRowHeight = 30;
    static constexpr double kMinimumPlotHeight = 80;
    static constexpr double kBarOpacity = 0.85;

    std::vector<QString> rows;
    std::vector<GanttChartBar> bars;
    std::int64_t domainStart = 0;
    std::int64_t domainEnd = 0;
    int hourStride = 1; // a grid line and label every that many hours
    // The plot's height: max(80, 30 per row) by default; set for a page.
    std::optional<double> plotHeight;
    // The read-out of bar `bar`, made when it is hovered, so that a chart of
    // thousands of bars formats none ahead; unset: the bar's own tooltip.
    std::function<TooltipContent(const GanttChart& chart, std::size_t bar)> readOut;

    struct Geometry {
        QRectF labels; // the label column
        QRectF plot;   // the rows
        double rowHeight = 0;
        double axisHeight = 0; // below the plot
        double barHeight = 0;
        double mapX(std::int64_t ms) const;
        std::optional<std::int64_t> timeAt(double x) const;
        std::int64_t start = 0, end = 0;
    };
    Geometry layout(const QRectF& rect, const ChartContext& context) const;

    // The row and time under a point (the chart's proxy for a click): the row
    // by truncation of the distance from the plot's top, the time from the
    // x position; none outside the rows or the plot's width.
    struct Cell {
        std::int64_t row = 0;
        std::int64_t time = 0;
    };
    std::optional<Cell> cellAt(const QRectF& rect, QPointF position, const ChartContext& context) const;
    // The bar drawn under a point.
    std::optional<std::size_t> barAt(const QRectF& rect, QPointF position, const ChartContext& context) const;

    double preferredHeight(const ChartContext& context) const override;
    void paint(QPainter& painter, const QRectF& rect, const ChartContext& context) const override;
    // The bar under the point, with its read-out.
    std::optional<ChartHit> hitTest(const QRectF& rect, QPointF position,
                                    const ChartContext& context) const override;

private:
    // The widest row label in the label font of that pixel size (the chart
    // is painted and hit-tested on one thread).
    mutable int measuredFontPixels_ = 0;
    mutable double widestLabel_ = 0;
};

} // namespace quorvane
