/*
 * Lays out and paints what charts along a date axis share. `layoutTimePlot` turns a rectangle and
 * axis settings into a `TimePlotLayout`, and the paint functions place axes, lines, areas, rules,
 * bands and labels through that layout's scales, so whatever is painted with one layout lines up.
 * Lines and areas are cut into runs at values that cannot be drawn, and dense runs are thinned to
 * about what the device's pixel columns can show. Nothing is kept between calls, and the mark
 * functions save and restore the painter's settings.
 */
#include "components/charts/time/TimePlot.h"

#include "analysis/grouping/SeriesThinning.h"
#include "components/PaintedText.h"
#include "components/charts/BarChart.h"
#include "components/style/Palette.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace quorvane {

namespace {

// In ms. A date axis whose two ends coincide is widened by this on both sides, giving an hour with
// the date in its middle.
constexpr std::int64_t kHalfHour = 30LL * 60 * 1000;

// Up to this many points a line is drawn as one polyline with round joins.
constexpr qsizetype kMaxJoinedPoints = 64;

// Device pixels per unit along x where the painter paints.
double pixelsPerUnit(const QPainter& painter) {
    // The sign is dropped because a mirrored painter has a negative m11. A quarter turn makes it
    // zero, which would count no columns at all, so 1 stands in.
    const double scale = std::abs(painter.deviceTransform().m11());
    return scale > 0 ? scale : 1.0;
}

// Device pixel columns a run of points in x order spans, or none when the
// points are not in x order (they are then drawn as they are).
std::optional<qsizetype> pixelColumns(const std::vector<double>& xs, double pixels) {
    // `xs` must not be empty, as its ends are read below; both callers have turned away runs of
    // fewer than four points by then.
    if (!std::is_sorted(xs.begin(), xs.end())) return std::nullopt;
    // The extra column allows for a run that starts inside a pixel: 10.2 units at 2 pixels per
    // unit give ceil(20.4) + 1 = 22.
    return static_cast<qsizetype>(std::ceil((xs.back() - xs.front()) * pixels)) + 1;
}

} // namespace

// Returns ascending indices into `run`, not points, so the caller picks the kept points itself. A
// result as long as the run means nothing was thinned.
std::vector<std::uint32_t> thinLineRun(std::span<const QPointF> run, double pixelsPerUnit) {
    std::vector<std::uint32_t> all(run.size());
    std::iota(all.begin(), all.end(), 0U);
    if (run.size() < 4) return all;
    std::vector<double> xs(run.size());
    std::transform(run.begin(), run.end(), xs.begin(), [](const QPointF& p) { return p.x(); });
    const auto columns = pixelColumns(xs, pixelsPerUnit);
    // Thinning pays off above two points per column: with 22 columns a run of 44 points stays
    // whole and one of 45 is thinned. Points out of x order have no columns to share, so they stay
    // whole too.
    if (!columns || static_cast<qsizetype>(run.size()) <= 2 * *columns) return all;
    // Columns are counted from the run's first point, not from the device's pixel grid, so the
    // first is column 0.
    const double left = xs.front();
    std::vector<std::int64_t> column(run.size());
    for (std::size_t i = 0; i < xs.size(); ++i)
        column[i] = static_cast<std::int64_t>(std::floor((xs[i] - left) * pixelsPerUnit));
    const std::int64_t last = column.back();
    // With all points in column 0 their dates below would be equal and span no time to divide into
    // buckets.
    if (last <= 0) return all;
    // Every point of a column at the column's own date: thinSeries' buckets
    // (last + 1 of them over `last` columns' span) then are the columns.
    std::vector<std::uint32_t> kept = thinSeries(
        std::move(all), [&](std::uint32_t i) { return column[i] * 1000; },
        [&](std::uint32_t i) { return run[i].y(); },
        static_cast<int>(std::min<std::int64_t>(2 * (last + 1), 1 << 30)), false);
    // The order in which the indices come back is not relied on; joined out of order, the line
    // would run back and forth.
    std::sort(kept.begin(), kept.end()); // in x order: the line runs through them
    return kept;
}

namespace {

// QPen measures dashes in pen widths; callers give points.
QVector<qreal> dashInPenWidths(const QVector<qreal>& dash, double width) {
    QVector<qreal> out = dash;
    if (width > 0)
        for (qreal& d : out)
            d /= width;
    return out;
}

// `compact`: the axis reaches 100,000, so every tick of it reads as a compact
// count ("75K" beside "100K", never "75000").
QString defaultTickLabel(double value, double step, bool compact) {
    if (std::isnan(value)) return {};
    if (compact) return compactCountLabel(value);
    int decimals = 0;
    // Enough decimals to reach the step's first digit: 0.1 gives 1 and 0.05 gives 2. The 1e-9
    // keeps a logarithm that lands a hair above a whole number from adding a decimal.
    if (step > 0 && step < 1)
        decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, 4);
    // A step that is still not whole at that many decimals needs one more: 0.25 starts with 1, and
    // 2.5 is not whole, so it gets 2. Likewise a step of 2.5 goes from 0 to 1.
    if (step > 0 &&
        std::abs(step * std::pow(10.0, decimals) - std::round(step * std::pow(10.0, decimals))) > 1e-9)
        ++decimals; // 0.25-type steps
    return QString::number(value, 'f', decimals);
}

} // namespace

// `layoutTimePlot` sets up just one of the two scales, so values have to be mapped through here
// rather than through `y` or `yLog` directly.
double TimePlotLayout::mapY(double value) const {
    return log ? yLog.map(value) : y.map(value);
}

// The date under an x position, or none beside the plot. Half a unit outside still counts but is
// clamped to the edge first, so a position 0.3 left of the plot gives the axis' first date and not
// an earlier one.
std::optional<std::int64_t> TimePlotLayout::dateAt(double xPosition) const {
    if (!hasXDomain || plot.width() <= 0) return std::nullopt;
    if (xPosition < plot.left() - 0.5 || xPosition > plot.right() + 0.5) return std::nullopt;
    const double ms = x.invert(std::clamp(xPosition, plot.left(), plot.right()));
    return static_cast<std::int64_t>(std::llround(ms));
}

// The order matters: title, legend and label heights fix the plot's height, the height decides how
// many y ticks fit, their widest label sets the left edge, and the remaining width decides the
// date ticks.
TimePlotLayout layoutTimePlot(const QRectF& rect, const TimePlotAxes& axes, const ChartContext& context) {
    TimePlotLayout l;
    const QFont labelFont = context.font(TextStyle::caption2);
    const QFontMetricsF metrics(labelFont);
    const double labelH = metrics.height();

    double top = rect.top() + 2;
    if (!axes.yTitle.isEmpty()) {
        l.yTitle = QRectF(rect.left(), top, rect.width(), labelH);
        top += labelH + 2;
    }
    top += labelH / 2; // the top tick's label is centred on the plot's edge
    const double legendH = legendHeight(axes.legend, rect.width(), context);
    // Room for one line of date labels below the plot; a legend takes its height and a gap of 4 on
    // top of that.
    double bottom = rect.bottom() - labelH - 6;
    if (legendH > 0) {
        l.legend = QRectF(rect.left(), rect.bottom() - legendH, rect.width(), legendH);
        bottom -= legendH + 4;
    }
    // A rectangle too low for all of this still gets a plot one unit high, so the y scale has a
    // range to map to.
    bottom = std::max(bottom, top + 1);

    // y ticks first: their labels set the plot's left edge.
    l.log = axes.yLog;
    std::vector<double> yValues;
    double y0 = axes.yMin, y1 = axes.yMax, step = 0;
    if (axes.yLog) {
        // A logarithmic axis cannot start at zero or below, so it then starts at 1. An upper end
        // that is not above the start becomes ten times the start: 0 to 0 turns into 1 to 10.
        y0 = axes.yMin > 0 ? axes.yMin : 1;
        y1 = axes.yMax > y0 ? axes.yMax : y0 * 10;
        yValues = logTicks(y0, y1);
    } else {
        // Without a given target there is about one tick per 36 units of height, between 2 and 8:
        // a plot 200 high aims for 5.
        const int target =
            axes.yTickTarget > 0 ? axes.yTickTarget : std::clamp(static_cast<int>((bottom - top) / 36), 2, 8);
        const NiceTicks ticks =
            niceTicks(axes.yMin, axes.yMax,
                      {.targetCount = target, .includeZero = !axes.yFixed, .integerSteps = axes.yCounts});
        step = ticks.step;
        // A fixed axis keeps exactly the caller's ends and drops ticks beyond them; the 1e-9 keeps
        // a tick that rounding put just past an end. A fixed axis with no extent falls through to
        // the ends the ticks suggest.
        if (axes.yFixed && axes.yMax > axes.yMin) {
            for (double v : ticks.values)
                if (v >= axes.yMin - 1e-9 && v <= axes.yMax + 1e-9) yValues.push_back(v);
        } else {
            y0 = ticks.lower;
            y1 = ticks.upper;
            yValues = ticks.values;
        }
        // A domain without extent would leave the scale nothing to divide by.
        if (y1 <= y0) y1 = y0 + 1;
    }
    std::vector<QString> yLabels;
    double labelWidth = 0;
    const bool compact =
        std::any_of(yValues.begin(), yValues.end(), [](double v) { return std::abs(v) >= 100000; });
    for (double v : yValues) {
        // The caller's own labels win over the default ones. They are measured here because the
        // widest sets the plot's left edge.
        QString text = axes.yTickLabel ? axes.yTickLabel(v) : defaultTickLabel(v, step, compact);
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(text));
        yLabels.push_back(std::move(text));
    }
    l.plot = QRectF(QPointF(rect.left() + labelWidth + 6, top), QPointF(rect.right() - 8, bottom));
    if (l.plot.width() < 1) l.plot.setWidth(1);
    // The range runs from bottom to top because y grows downwards on the painter: larger values
    // lie higher.
    if (axes.yLog)
        l.yLog = LogScale{y0, y1, l.plot.bottom(), l.plot.top()};
    else
        l.y = LinearScale{y0, y1, l.plot.bottom(), l.plot.top()};
    for (std::size_t i = 0; i < yValues.size(); ++i)
        l.yTicks.push_back({l.mapY(yValues[i]), yLabels[i]});

    l.hasXDomain = axes.hasXDomain;
    if (axes.hasXDomain) {
        // The ends may come in either order.
        std::int64_t x0 = std::min(axes.xMin, axes.xMax), x1 = std::max(axes.xMin, axes.xMax);
        if (x0 == x1) {
            x0 -= kHalfHour;
            x1 += kHalfHour;
        }
        l.x = LinearScale{static_cast<double>(x0), static_cast<double>(x1), l.plot.left(), l.plot.right()};
        // About one date per 90 units and at least two: a plot 450 wide aims for 5. This applies
        // to date ticks; with an hour stride the stride decides.
        const int target = std::max(2, static_cast<int>(l.plot.width() / 90));
        const std::vector<DateTick> ticks =
            axes.xHourStride > 0 ? hourTicks(x0, x1, axes.xHourStride, context.zone, context.locale)
                                 : dateTicks(x0, x1, target, context.zone, context.locale);
        // A first label centred on the plot's left edge must not stick out of
        // the chart: the plot moves right as far as it takes.
        if (!ticks.empty()) {
            // With the chart's left at 0, a first tick at 20 and its label 60 wide, the label
            // would start at -10, so the overhang is 10.
            const double overhang = rect.left() - (l.x.map(static_cast<double>(ticks.front().ms)) -
                                                   metrics.horizontalAdvance(ticks.front().label) / 2);
            if (overhang > 0) {
                // The plot's edge and the scale's start move together, or marks would no longer
                // line up with the plot. The y ticks hold heights only and stay valid.
                l.plot.setLeft(l.plot.left() + overhang);
                l.x.r0 = l.plot.left();
            }
        }
        // Placed only now that the left edge is final; positions taken before the shift would be
        // off.
        for (const DateTick& t : ticks)
            l.xTicks.push_back({l.mapX(t.ms), t.label});
    }
    return l;
}

void paintTimePlotAxes(QPainter& painter, const TimePlotLayout& layout, const TimePlotAxes& axes,
                       const ChartContext& context) {
    // `layout` must have been made from these same `axes`: the title's and the legend's rectangles
    // are set there only when the axes have them.
    paintValueAxisLeft(painter, layout.plot, layout.yTicks, context);
    // Hour ticks of a day carry grid lines.
    paintAxisBelow(painter, layout.plot, layout.xTicks, context, axes.xHourStride > 0);
    paintBaseLine(painter, layout.plot, context);
    if (!axes.yTitle.isEmpty()) {
        painter.save();
        const QFont font = context.font(TextStyle::caption2);
        painter.setFont(font);
        painter.setPen(context.theme.secondaryText);
        painter.drawText(layout.yTitle, Qt::AlignLeft | Qt::AlignVCenter,
                         elided(axes.yTitle, font, layout.yTitle.width()));
        painter.restore();
    }
    if (!axes.legend.empty()) paintLegend(painter, layout.legend, axes.legend, context);
}

void paintLineMark(QPainter& painter, const TimePlotLayout& layout, std::span<const PlotPoint> points,
                   const QColor& color, double width, const QVector<qreal>& dash) {
    if (!layout.hasXDomain || points.empty()) return;
    QPen pen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (!dash.isEmpty()) pen.setDashPattern(dashInPenWidths(dash, width));
    painter.save();
    // Wider than the plot by the line's width, so a line running along an edge is not cut to half
    // its thickness.
    painter.setClipRect(layout.plot.adjusted(-width, -width, width, width));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    QVector<QPointF> run;
    run.reserve(static_cast<qsizetype>(points.size()));
    QVector<QLineF> segments;
    const double pixels = pixelsPerUnit(painter);
    // Thins and draws the run collected so far, then empties it. An empty run, as after two gaps
    // in a row, draws nothing.
    auto flush = [&] {
        if (const std::vector<std::uint32_t> kept = thinLineRun(
                std::span<const QPointF>(run.constData(), static_cast<std::size_t>(run.size())), pixels);
            kept.size() < static_cast<std::size_t>(run.size())) {
            QVector<QPointF> thinned;
            thinned.reserve(static_cast<qsizetype>(kept.size()));
            for (std::uint32_t i : kept)
                thinned.append(run[static_cast<qsizetype>(i)]);
            run.swap(thinned);
        }
        // A lone value between two gaps has no segment to draw; the round cap makes it a dot as
        // wide as the line.
        if (run.size() == 1) {
            // A dot of the pen's width.
            painter.drawPoint(run.front());
        } else if (run.size() <= kMaxJoinedPoints || !dash.isEmpty()) {
            // Dashed lines take this way at any length, since separate segments would each start
            // the dash pattern afresh.
            painter.drawPolyline(run.constData(), static_cast<int>(run.size()));
        } else {
            // Qt strokes a wide antialiased polyline as one self-overlapping
            // outline, twenty times slower than separate segments; square caps
            // close the joints between segments.
            QPen segmentPen = pen;
            segmentPen.setCapStyle(Qt::SquareCap);
            painter.setPen(segmentPen);
            segments.clear();
            segments.reserve(run.size() - 1);
            for (qsizetype i = 1; i < run.size(); ++i)
                segments.append(QLineF(run[i - 1], run[i]));
            painter.drawLines(segments);
            // The next run may be short or a single point and needs the round caps again.
            painter.setPen(pen);
        }
        run.clear();
    };
    for (const PlotPoint& p : points) {
        const double y = layout.mapY(p.y);
        // A value that is not finite, or not positive on a logarithmic axis, breaks the line here
        // instead of being bridged.
        if (!std::isfinite(p.y) || !std::isfinite(y) || (layout.log && !(p.y > 0))) {
            flush();
            continue;
        }
        run.push_back(QPointF(layout.mapX(p.x), y));
    }
    // No gap follows the last run, so it is drawn here.
    flush();
    painter.restore();
}

// Thins both edges in place. They are parallel, entry i of each sharing one x, and stay so; edges
// of unequal length are left alone.
void thinAreaRun(std::vector<QPointF>& upper, std::vector<QPointF>& lower, double pixelsPerUnit) {
    if (upper.size() < 4 || lower.size() != upper.size()) return;
    std::vector<double> xs(upper.size());
    std::transform(upper.begin(), upper.end(), xs.begin(), [](const QPointF& p) { return p.x(); });
    const auto columns = pixelColumns(xs, pixelsPerUnit);
    if (!columns || static_cast<qsizetype>(upper.size()) <= 2 * *columns) return;
    // Each column's slices, the area between its edges, drawn as one
    // envelope at the column's first and last x: the same pixels filled.
    std::vector<QPointF> top, bottom;
    const double left = xs.front();
    std::size_t first = 0;
    while (first < xs.size()) {
        const auto column = static_cast<std::int64_t>(std::floor((xs[first] - left) * pixelsPerUnit));
        std::size_t end = first;
        // y grows downwards, so `high` is the smallest y and `low` the largest. Slices from 10 to
        // 40 and from 5 to 30 in one column become one from 5 to 40.
        double high = std::numeric_limits<double>::infinity(), low = -high;
        // The points are in x order, so a column's points are neighbours. The first one is always
        // taken, which keeps the outer loop moving.
        while (end < xs.size() &&
               static_cast<std::int64_t>(std::floor((xs[end] - left) * pixelsPerUnit)) == column) {
            high = std::min({high, upper[end].y(), lower[end].y()});
            low = std::max({low, upper[end].y(), lower[end].y()});
            ++end;
        }
        top.emplace_back(xs[first], high);
        bottom.emplace_back(xs[first], low);
        // A column of one point gets one pair; a second at the same x would only add a slice
        // without width.
        if (end - 1 > first) {
            top.emplace_back(xs[end - 1], high);
            bottom.emplace_back(xs[end - 1], low);
        }
        first = end;
    }
    upper.swap(top);
    lower.swap(bottom);
}

void paintAreaMark(QPainter& painter, const TimePlotLayout& layout, std::span<const PlotSpan> spans,
                   const QColor& fill) {
    if (!layout.hasXDomain || spans.empty()) return;
    painter.save();
    painter.setClipRect(layout.plot);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    std::vector<QPointF> upper, lower;
    const double pixels = pixelsPerUnit(painter);
    auto flush = [&] {
        thinAreaRun(upper, lower, pixels);
        // True where points lie less than 4 device pixels apart on average: 100 points over 300
        // pixels go as slices, over 600 pixels as one polygon.
        if (upper.size() > kMaxJoinedPoints &&
            static_cast<double>(upper.size()) * 4 > (upper.back().x() - upper.front().x()) * pixels) {
            // Qt fills a polygon of many edges in time that grows far faster
            // than its edges: a dense area goes as one slice per pair of
            // points, without antialiasing so the slices tile exactly (the
            // line drawn over it smooths its upper edge).
            painter.setRenderHint(QPainter::Antialiasing, false);
            for (std::size_t i = 1; i < upper.size(); ++i) {
                // The corners go around the slice, along the upper edge and back along the lower;
                // another order would cross its sides.
                const QPointF slice[4] = {upper[i - 1], upper[i], lower[i], lower[i - 1]};
                painter.drawConvexPolygon(slice, 4);
            }
            painter.setRenderHint(QPainter::Antialiasing);
        } else if (upper.size() > 1) {
            // The outline runs left to right along the upper edge and back along the lower one. A
            // run of a single point encloses no area and is not drawn.
            QPolygonF polygon;
            polygon.reserve(static_cast<qsizetype>(upper.size() * 2));
            for (const QPointF& p : upper)
                polygon.append(p);
            for (auto it = lower.rbegin(); it != lower.rend(); ++it)
                polygon.append(*it);
            painter.drawPolygon(polygon);
        }
        upper.clear();
        lower.clear();
    };
    for (const PlotSpan& s : spans) {
        // One missing bound is enough to end the run, as the two edges have to stay paired.
        if (!std::isfinite(s.low) || !std::isfinite(s.high)) {
            flush();
            continue;
        }
        const double x = layout.mapX(s.x);
        upper.emplace_back(x, layout.mapY(s.high));
        lower.emplace_back(x, layout.mapY(s.low));
    }
    flush();
    painter.restore();
}

void paintHorizontalRule(QPainter& painter, const TimePlotLayout& layout, double y, const QColor& color,
                         double width, const QVector<qreal>& dash) {
    const double at = layout.mapY(y);
    // A rule beyond the plot is left out rather than moved to the edge; the half unit lets one on
    // the edge survive rounding.
    if (!std::isfinite(at) || at < layout.plot.top() - 0.5 || at > layout.plot.bottom() + 0.5) return;
    // Flat caps end the rule exactly at the plot's sides.
    QPen pen(color, width, Qt::SolidLine, Qt::FlatCap);
    if (!dash.isEmpty()) pen.setDashPattern(dashInPenWidths(dash, width));
    painter.save();
    painter.setPen(pen);
    painter.drawLine(QPointF(layout.plot.left(), at), QPointF(layout.plot.right(), at));
    painter.restore();
}

void paintVerticalRule(QPainter& painter, const TimePlotLayout& layout, std::int64_t x, const QColor& color,
                       double width, const QVector<qreal>& dash) {
    if (!layout.hasXDomain) return;
    const double at = layout.mapX(x);
    if (at < layout.plot.left() - 0.5 || at > layout.plot.right() + 0.5) return;
    QPen pen(color, width, Qt::SolidLine, Qt::FlatCap);
    if (!dash.isEmpty()) pen.setDashPattern(dashInPenWidths(dash, width));
    painter.save();
    painter.setPen(pen);
    painter.drawLine(QPointF(at, layout.plot.top()), QPointF(at, layout.plot.bottom()));
    painter.restore();
}

void paintDateBand(QPainter& painter, const TimePlotLayout& layout, std::int64_t from, std::int64_t to,
                   const QColor& fill) {
    if (!layout.hasXDomain) return;
    // The dates may come in either order, and the band is cut to the plot.
    double a = layout.mapX(std::min(from, to)), b = layout.mapX(std::max(from, to));
    a = std::max(a, layout.plot.left());
    b = std::min(b, layout.plot.right());
    // Cutting a band that lies wholly outside turns its ends around: past the right edge, `a`
    // stays beyond it while `b` is pulled back to it.
    if (b < a) return;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // A band of one instant still shows as a hairline.
    painter.drawRect(QRectF(a, layout.plot.top(), std::max(b - a, 1.0), layout.plot.height()));
    painter.restore();
}

void paintDataRect(QPainter& painter, const TimePlotLayout& layout, std::int64_t x0, std::int64_t x1,
                   double y0, double y1, const QColor& fill) {
    if (!layout.hasXDomain) return;
    // Normalized because a larger y value has a smaller painter y, and so that the corners may
    // come in any order. Unlike a date band, a rectangle without width or height is not drawn.
    const QRectF r =
        QRectF(QPointF(layout.mapX(x0), layout.mapY(y0)), QPointF(layout.mapX(x1), layout.mapY(y1)))
            .normalized()
            .intersected(layout.plot);
    if (r.isEmpty()) return;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRect(r);
    painter.restore();
}

void paintRuleLabel(QPainter& painter, const TimePlotLayout& layout, double y, const QString& text,
                    const QColor& color, RuleLabelPlacement placement, bool capsule,
                    const ChartContext& context) {
    const double at = layout.mapY(y);
    if (text.isEmpty() || !std::isfinite(at) || at < layout.plot.top() - 0.5 ||
        at > layout.plot.bottom() + 0.5)
        return;
    const QFont font = context.font(TextStyle::caption2);
    const QFontMetricsF metrics(font);
    const double padX = capsule ? 4 : 0, padY = capsule ? 1 : 0;
    const QSizeF size(metrics.horizontalAdvance(text) + 2 * padX, metrics.height() + 2 * padY);
    const bool above =
        placement == RuleLabelPlacement::aboveTrailing || placement == RuleLabelPlacement::aboveLeading;
    const bool trailing =
        placement == RuleLabelPlacement::aboveTrailing || placement == RuleLabelPlacement::belowTrailing;
    const double x = trailing ? layout.plot.right() - size.width() : layout.plot.left();
    // One unit of air between rule and label. In a plot from 10 to 110, a label 12 high below a
    // rule at 105 would start at 106; the clamp lifts it to 98.
    double top = above ? at - size.height() - 1 : at + 1;
    // A label may rise into the margin above the plot, never below its bottom.
    top = std::clamp(top, layout.plot.top() - size.height(),
                     std::max(layout.plot.top(), layout.plot.bottom() - size.height()));
    const QRectF box(QPointF(x, top), size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Small text: it reads at the contrast badges keep, on what lies under it.
    QColor under = context.theme.background;
    if (capsule) {
        // The capsule stands on a plate of the chart's background, so its text
        // stays readable over dense series.
        const double radius = size.height() / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(context.theme.background, 0.9));
        painter.drawRoundedRect(box, radius, radius);
        painter.setBrush(withOpacity(color, 0.1));
        painter.drawRoundedRect(box, radius, radius);
        // The text's contrast is worked out against the tint on the solid background, as the plate
        // lets only a tenth of the series through.
        under = composedOver(withOpacity(color, 0.1), context.theme.background);
    }
    painter.setFont(font);
    painter.setPen(readableOn(color, under, kSmallTextContrast));
    painter.drawText(box, Qt::AlignCenter, text);
    // Without a capsule the text stands directly on whatever is painted there, so an invalid
    // colour is reported in place of a backdrop.
    if (paintedtext::listening())
        paintedtext::report(painter, box, text, text, paintedtext::Kind::figure, Qt::AlignCenter, false,
                            capsule ? under : QColor());
    painter.restore();
}

} // namespace quorvane
