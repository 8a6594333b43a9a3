/*
 * Draws points and time spans on a horizontal time axis with one row per named lane. Everything
 * starts from the layout, which finds the time range over points and spans, hands the axes to the
 * shared time plot code, then refits the left edge and the ticks to the lane names. Painting
 * computes that layout afresh, then draws names, axis, spans and finally points, so discs lie over
 * span lines. Nothing is cached between calls; lanes, styles, points and spans are only read.
 */
#include "components/charts/LaneScatterChart.h"

#include "components/charts/ChartPaint.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace quorvane {

double LaneScatterChart::diameter(const PointStyle& style) {
    // Solves area = pi * r^2 for the width of the circle: an area of 78.54 gives r = 5 and a
    // diameter of 10. A negative area counts as 0, which keeps the root defined.
    return 2 * std::sqrt(std::max(0.0, style.symbolArea) / std::numbers::pi);
}

double LaneScatterChart::preferredHeight(const ChartContext&) const {
    return std::max(minimumHeight, heightPerLane * static_cast<double>(lanes.size())) + 2 * verticalPadding;
}

TimePlotLayout LaneScatterChart::layout(const QRectF& rect, const ChartContext& context) const {
    TimePlotAxes axes;
    // The limits start crossed, so with neither points nor spans lo stays above hi and no x domain
    // is set.
    std::int64_t lo = std::numeric_limits<std::int64_t>::max();
    std::int64_t hi = std::numeric_limits<std::int64_t>::min();
    for (const Point& p : points) {
        lo = std::min(lo, p.time);
        hi = std::max(hi, p.time);
    }
    for (const Span& s : spans) {
        // Both ends go into both limits, so a span whose end precedes its start still widens the
        // range correctly.
        lo = std::min({lo, s.start, s.end});
        hi = std::max({hi, s.start, s.end});
    }
    axes.hasXDomain = lo <= hi;
    if (axes.hasXDomain) {
        axes.xMin = lo;
        axes.xMax = hi;
    }
    const int laneCount = static_cast<int>(lanes.size());
    // One lane step is left free beyond the first and last lane: three lanes sit at 0, 1 and 2 in
    // a range of -1 to 3.
    axes.yMin = -1;
    axes.yMax = std::max(laneCount, 0);
    axes.yFixed = true;
    axes.yCounts = true;
    axes.yTickTarget = laneCount + 1;
    // Every lane's label is measured for the plot's left edge.
    axes.yTickLabel = [this](double v) {
        const double r = std::round(v);
        if (std::abs(v - r) > 1e-9 || r < 0 || r >= static_cast<double>(lanes.size())) return QString();
        return lanes[static_cast<std::size_t>(r)];
    };
    const QRectF inner = rect.adjusted(0, verticalPadding, 0, -verticalPadding);
    TimePlotLayout l = layoutTimePlot(inner, axes, context);

    // Marks exactly at the lanes, whatever steps the tick search chose; room
    // for the longest lane name.
    const QFontMetricsF metrics(context.font(TextStyle::caption2));
    double widest = 0;
    for (const QString& name : lanes)
        widest = std::max(widest, metrics.horizontalAdvance(name));
    const double left = inner.left() + widest + 6;
    // The edge only ever moves right, and only while more than one unit of plot width remains;
    // otherwise the shared layout's edge stands and long names are elided when painted.
    if (left > l.plot.left() && left < l.plot.right() - 1) {
        l.plot.setLeft(left);
        l.x.r0 = left;
        // The old ticks were placed for the former left edge, so they are rebuilt after the move,
        // about one per 90 units of width: 450 wide asks for 5, and 100 wide for the minimum of 2.
        l.xTicks.clear();
        if (l.hasXDomain) {
            const int target = std::max(2, static_cast<int>(l.plot.width() / 90));
            for (const DateTick& t :
                 dateTicks(static_cast<std::int64_t>(l.x.d0), static_cast<std::int64_t>(l.x.d1), target,
                           context.zone, context.locale))
                l.xTicks.push_back({l.mapX(t.ms), t.label});
        }
    }
    l.yTicks.clear();
    for (int i = 0; i < laneCount; ++i)
        l.yTicks.push_back({l.mapY(i), lanes[static_cast<std::size_t>(i)]});
    return l;
}

QPointF LaneScatterChart::position(const TimePlotLayout& layout, const Point& point) const {
    return {layout.mapX(point.time), layout.mapY(point.lane)};
}

void LaneScatterChart::paint(QPainter& painter, const QRectF& rect, const ChartContext& context) const {
    const TimePlotLayout l = layout(rect, context);

    // Lane names alone: no grid line, no tick.
    painter.save();
    const QFont font = context.font(TextStyle::caption2);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(context.theme.secondaryText);
    for (const AxisTick& t : l.yTicks) {
        // The gap of 6 matches the one added to the widest name in the layout; change both
        // together.
        const QRectF box(rect.left(), t.position - metrics.height() / 2, l.plot.left() - 6 - rect.left(),
                         metrics.height());
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, elided(t.label, font, box.width()));
    }
    painter.restore();
    paintAxisBelow(painter, l.plot, l.xTicks, context, false);
    paintBaseLine(painter, l.plot, context);
    if (!l.hasXDomain) return;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    double largest = 0;
    for (const PointStyle& s : styles)
        largest = std::max(largest, diameter(s));
    // The margin keeps discs centred on the plot's edge from being cut in half.
    painter.setClipRect(l.plot.adjusted(-largest, -largest, largest, largest));

    for (const Span& s : spans) {
        QColor color = chartColor(s.color, context.theme.dark);
        color.setAlphaF(static_cast<float>(std::clamp(s.opacity, 0.0, 1.0)));
        painter.setPen(QPen(color, s.width, Qt::SolidLine, Qt::RoundCap));
        const double y = l.mapY(s.lane);
        painter.drawLine(QPointF(l.mapX(s.start), y), QPointF(l.mapX(s.end), y));
    }

    // A round pen as wide as the circle draws each point as a filled disc;
    // consecutive points of one style go in one call, so list order (what
    // lies on top) is kept.
    QVector<QPointF> run;
    run.reserve(static_cast<qsizetype>(std::min<std::size_t>(points.size(), 65536)));
    std::size_t runStyle = 0;
    const auto flush = [&] {
        // A run whose style index has no entry in the styles is dropped undrawn.
        if (run.isEmpty() || runStyle >= styles.size()) {
            run.clear();
            return;
        }
        const PointStyle& style = styles[runStyle];
        painter.setPen(
            QPen(chartColor(style.color, context.theme.dark), diameter(style), Qt::SolidLine, Qt::RoundCap));
        painter.drawPoints(run.constData(), static_cast<int>(run.size()));
        run.clear();
    };
    for (const Point& p : points) {
        // The flush must come before runStyle changes, since it draws with the old style. Styles
        // 0, 0, 1, 0 make three calls. The size cap also keeps the count within an int.
        if (p.style != runStyle || run.size() >= 65536) {
            flush();
            runStyle = p.style;
        }
        run.push_back(position(l, p));
    }
    // The last run has no following style change to trigger its drawing.
    flush();
    painter.restore();
}

} // namespace quorvane
