#pragma once

// The frame of every chart over time: a date axis along x, a linear or
// logarithmic value axis along y, a legend under the plot, and the marks drawn
// into it (lines, areas, rules with labels, bands, rectangles). The time-series
// chart is built from these; charts of other screens can be too.

#include "components/charts/ChartPaint.h"
#include "components/charts/ChartScales.h"

#include <QPointF>
#include <QVector>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QPainter;

namespace quorvane {

struct TimePlotAxes {
    // x domain in ms; equal ends are widened by half an hour each way.
    std::int64_t xMin = 0;
    std::int64_t xMax = 0;
    bool hasXDomain = false; // false: nothing to place along x (no ticks, no marks)
    int xHourStride = 0;     // > 0: a tick on every that many hours of the day (hourTicks)

    // y domain: with yFixed it is used as given, otherwise it is widened to nice
    // ticks (through 0 unless yLog).
    double yMin = 0;
    double yMax = 1;
    bool yFixed = false;
    bool yLog = false;
    bool yCounts = false;                      // counts: whole-number ticks only
    int yTickTarget = 0;                       // 0: after the plot's height
    std::function<QString(double)> yTickLabel; // empty: plain numbers

    QString yTitle; // above the value labels
    std::vector<LegendItem> legend;
};

struct TimePlotLayout {
    QRectF plot;
    QRectF legend;
    QRectF yTitle;
    bool hasXDomain = false;
    LinearScale x; // ms → x
    LinearScale y; // value → y (linear)
    LogScale yLog; // value → y (logarithmic)
    bool log = false;
    std::vector<AxisTick> xTicks;
    std::vector<AxisTick> yTicks;

    double mapX(std::int64_t ms) const { return x.map(static_cast<double>(ms)); }
    double mapX(double ms) const { return x.map(ms); }
    double mapY(double value) const;
    // The date under an x position within the plot, or none outside it.
    std::optional<std::int64_t> dateAt(double xPosition) const;
};

TimePlotLayout layoutTimePlot(const QRectF& rect, const TimePlotAxes& axes, const ChartContext& context);
void paintTimePlotAxes(QPainter& painter, const TimePlotLayout& layout, const TimePlotAxes& axes,
                       const ChartContext& context);

// A plotted point: x in ms, y in data units.
struct PlotPoint {
    double x = 0;
    double y = 0;
};
// An area slice: x, and the lower and upper edge in data units.
struct PlotSpan {
    double x = 0;
    double low = 0;
    double high = 0;
};

// Marks. All clip to the plot; non-finite values break lines and areas.
// Widths and dash lengths (on, off, …) are in points. A line or area in x
// order with more points than device pixel columns is thinned first: a line
// keeps each column's lowest and highest point (thinLineRun), an area fills
// each column's envelope (thinAreaRun).
void paintLineMark(QPainter& painter, const TimePlotLayout& layout, std::span<const PlotPoint> points,
                   const QColor& color, double width = 2, const QVector<qreal>& dash = {});
void paintAreaMark(QPainter& painter, const TimePlotLayout& layout, std::span<const PlotSpan> spans,
                   const QColor& fill);
// The points of a run of mapped line points that are drawn at
// `pixelsPerUnit` device pixels per unit, in order: all of them unless the
// run is in x order and holds more than two per pixel column, else each
// column's lowest and highest (see thinSeries).
std::vector<std::uint32_t> thinLineRun(std::span<const QPointF> run, double pixelsPerUnit);
// An area's mapped upper and lower edges (same x, in x order) with more than
// two points per device pixel column become each column's envelope, at its
// first and last x.
void thinAreaRun(std::vector<QPointF>& upper, std::vector<QPointF>& lower, double pixelsPerUnit);
void paintHorizontalRule(QPainter& painter, const TimePlotLayout& layout, double y, const QColor& color,
                         double width, const QVector<qreal>& dash = {});
void paintVerticalRule(QPainter& painter, const TimePlotLayout& layout, std::int64_t x, const QColor& color,
                       double width, const QVector<qreal>& dash = {});
// A full-height band between two dates.
void paintDateBand(QPainter& painter, const TimePlotLayout& layout, std::int64_t from, std::int64_t to,
                   const QColor& fill);
// A rectangle in data units.
void paintDataRect(QPainter& painter, const TimePlotLayout& layout, std::int64_t x0, std::int64_t x1,
                   double y0, double y1, const QColor& fill);

// A rule's label: above or below the rule, at its leading or trailing end,
// optionally on a capsule tinted with the colour at 10 %.
enum class RuleLabelPlacement { aboveTrailing, aboveLeading, belowLeading, belowTrailing };
void paintRuleLabel(QPainter& painter, const TimePlotLayout& layout, double y, const QString& text,
                    const QColor& color, RuleLabelPlacement placement, bool capsule,
                    const ChartContext& context);

} // namespace quorvane
