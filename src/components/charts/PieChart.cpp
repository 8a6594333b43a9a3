#include "components/charts/PieChart.h"

#include "components/charts/BarChart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvane {

std::vector<PieSlice> pieSlices(const std::vector<PieChartDataPoint>& data) {
    double total = 0;
    for (const auto& p : data)
        if (std::isfinite(p.value) && p.value > 0) total += p.value;
    std::vector<PieSlice> slices;
    if (!(total > 0) || !std::isfinite(total)) return slices;
    double angle = 0;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const double v = data[i].value;
        const double share = std::isfinite(v) && v > 0 ? v / total : 0;
        slices.push_back({static_cast<int>(i), angle, share * 360.0, share});
        angle += share * 360.0;
    }
    return slices;
}

namespace {

// A point at `radius` from `centre` in the direction of a clockwise-from-top angle.
QPointF polar(QPointF centre, double radius, double degrees) {
    const double r = degrees * std::numbers::pi / 180.0;
    return {centre.x() + radius * std::sin(r), centre.y() - radius * std::cos(r)};
}

QPainterPath slicePath(const PieChart::Geometry& g, const PieSlice& s) {
    const QRectF outer(g.centre.x() - g.outerRadius, g.centre.y() - g.outerRadius, 2 * g.outerRadius,
                       2 * g.outerRadius);
    const QRectF inner(g.centre.x() - g.innerRadius, g.centre.y() - g.innerRadius, 2 * g.innerRadius,
                       2 * g.innerRadius);
    QPainterPath path;
    // Qt measures angles counter-clockwise from three o'clock.
    path.arcMoveTo(outer, 90 - s.startAngle);
    path.arcTo(outer, 90 - s.startAngle, -s.spanAngle);
    path.arcTo(inner, 90 - s.startAngle - s.spanAngle, s.spanAngle);
    path.closeSubpath();
    return path;
}

} // namespace

PieChart::Geometry PieChart::layout(const QRectF& rect) const {
    Geometry g;
    g.centre = rect.center();
    g.outerRadius = std::max(0.0, std::min(rect.width(), rect.height()) / 2 - 4);
    g.innerRadius = g.outerRadius / 2;
    g.slices = pieSlices(data);
    return g;
}

std::vector<QRectF> PieChart::labelBoxes(const Geometry& g, const QFont& font) const {
    const QFontMetricsF metrics(font);
    std::vector<QRectF> boxes(data.size());
    std::vector<QRectF> drawn;
    for (const PieSlice& s : g.slices) {
        const PieChartDataPoint& p = data[static_cast<std::size_t>(s.index)];
        if (!(p.value > 0) || s.spanAngle <= 0) continue;
        const QPointF at =
            polar(g.centre, (g.outerRadius + g.innerRadius) / 2, s.startAngle + s.spanAngle / 2);
        const QSizeF size(metrics.horizontalAdvance(p.label) + 2, metrics.height());
        const QRectF box(at.x() - size.width() / 2, at.y() - size.height() / 2, size.width(), size.height());
        // Labels of thin neighbouring slices would print over each other.
        if (std::any_of(drawn.begin(), drawn.end(), [&](const QRectF& r) { return r.intersects(box); }))
            continue;
        drawn.push_back(box);
        boxes[static_cast<std::size_t>(s.index)] = box;
    }
    return boxes;
}

double PieChart::preferredHeight(const ChartContext&) const {
    return 200;
}

void PieChart::paint(QPainter& painter, const QRectF& rect, const ChartContext& context) const {
    const Geometry g = layout(rect);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const PieSlice& s : g.slices) {
        if (s.spanAngle <= 0) continue;
        painter.setPen(QPen(context.theme.background, 1));
        painter.setBrush(data[static_cast<std::size_t>(s.index)].color);
        painter.drawPath(slicePath(g, s));
    }
    QFont font = context.font(TextStyle::caption2);
    font.setWeight(QFont::DemiBold);
    // White text; a rim in the slice's colour keeps the part of a long label
    // that spills past the ring readable on any background.
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const std::vector<QRectF> boxes = labelBoxes(g, font);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].isNull()) continue;
        const QPointF baseline(boxes[i].left() + 1, boxes[i].top() + metrics.ascent());
        QPainterPath rim;
        rim.addText(baseline, font, data[i].label);
        painter.strokePath(rim, QPen(data[i].color, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The text itself stays text, so PDF readers can find and copy it.
        painter.setPen(Qt::white);
        painter.drawText(baseline, data[i].label);
    }
    painter.restore();
}

std::optional<ChartHit> PieChart::hitTest(const QRectF& rect, QPointF position, const ChartContext&) const {
    const Geometry g = layout(rect);
    const QPointF d = position - g.centre;
    const double distance = std::hypot(d.x(), d.y());
    if (distance < g.innerRadius || distance > g.outerRadius) return std::nullopt;
    double angle = std::atan2(d.x(), -d.y()) * 180.0 / std::numbers::pi;
    if (angle < 0) angle += 360;
    for (const PieSlice& s : g.slices) {
        if (s.spanAngle <= 0 || angle < s.startAngle || angle >= s.startAngle + s.spanAngle) continue;
        const PieChartDataPoint& p = data[static_cast<std::size_t>(s.index)];
        ChartHit hit;
        hit.index = s.index;
        hit.highlight = slicePath(g, s);
        hit.tooltip.title = p.label;
        hit.tooltip.lines.push_back({plainValueText(p.value) + QStringLiteral(" (") +
                                         QString::asprintf("%.1f%%", s.share * 100) + QLatin1Char(')'),
                                     p.color});
        return hit;
    }
    return std::nullopt;
}

} // namespace quorvane
