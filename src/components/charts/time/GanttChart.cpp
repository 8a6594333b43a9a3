/*
 * Draws bars on labelled rows over a fixed span of time and finds the row, time or bar under a
 * point. Painting and the lookups take their positions from layout, whose Geometry converts time
 * to x and back, so they agree when given the same rect and context. A lookup narrows step by
 * step: cellAt finds the row and time, barAt the bar in that row, hitTest its highlight and
 * read-out. The width of the widest row label is measured when the font size changes and kept
 * between calls.
 */
#include "components/charts/time/GanttChart.h"

#include "components/OutsideText.h"
#include "components/charts/ChartScales.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

constexpr double kLabelGap = 8;
constexpr double kMaxLabelShare = 0.3;
// A row 30 high gets a bar 18 high; above about 33 the cap of 20 holds.
constexpr double kBarShare = 0.6;
constexpr double kMaxBarHeight = 20;

// Leaves its pen set on the painter, so it is called between a save and a restore.
void paintClockHands(QPainter& p, const QRectF& r, const QColor& color, double width) {
    const QPointF c = r.center();
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, QPointF(c.x(), r.top() + r.height() * 0.25));
    p.drawLine(c, QPointF(c.x() + r.width() * 0.22, c.y()));
}

// The row labels' font: the caption style, set smaller where rows are lower
// than its lines (a printed day of many clients), down to the least text size,
// so that every row keeps its name as long as one fits at that size.
QFont rowLabelFont(const ChartContext& context, double rowHeight) {
    QFont font = context.font(TextStyle::caption2);
    // Rounded up so that shrinking does not go below the minimum, and at least 1 because a pixel
    // size must be positive.
    const int least = std::max(1, static_cast<int>(std::ceil(context.minimumTextSize)));
    while (font.pixelSize() > least && QFontMetricsF(font).height() > rowHeight)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void paintCross(QPainter& p, const QRectF& r, const QColor& color, double width) {
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
}

} // namespace

void paintGanttGlyph(QPainter& p, const QRectF& rect, GanttGlyph glyph, const QColor& color) {
    const double s = std::min(rect.width(), rect.height());
    const QRectF box(rect.center().x() - s / 2, rect.center().y() - s / 2, s, s);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
    case GanttGlyph::none:
        break;
    case GanttGlyph::cross:
        paintCross(p, box.adjusted(s * 0.15, s * 0.15, -s * 0.15, -s * 0.15), color, std::max(1.0, s * 0.2));
        break;
    case GanttGlyph::clock:
        p.setPen(QPen(color, std::max(0.8, s * 0.12)));
        p.drawEllipse(box.adjusted(s * 0.06, s * 0.06, -s * 0.06, -s * 0.06));
        paintClockHands(p, box, color, std::max(0.8, s * 0.12));
        break;
    case GanttGlyph::stop:
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRoundedRect(box.adjusted(s * 0.1, s * 0.1, -s * 0.1, -s * 0.1), s * 0.12, s * 0.12);
        break;
    case GanttGlyph::filledBar:
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRoundedRect(box.adjusted(0, s * 0.15, 0, -s * 0.15), s * 0.12, s * 0.12);
        break;
    case GanttGlyph::crossedBar:
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawRoundedRect(box.adjusted(0, s * 0.05, 0, -s * 0.05), s * 0.12, s * 0.12);
        // White whatever `color` is: on a white fill, which is the colour paint passes, the cross
        // would not show.
        paintCross(p, box.adjusted(s * 0.3, s * 0.3, -s * 0.3, -s * 0.3), Qt::white, std::max(1.0, s * 0.14));
        break;
    case GanttGlyph::filledClock:
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(box);
        paintClockHands(p, box, Qt::white, std::max(0.8, s * 0.12));
        break;
    }
    p.restore();
}

double GanttChart::Geometry::mapX(std::int64_t ms) const {
    // An empty domain would divide by zero and a reversed one would mirror the chart. Otherwise a
    // domain of 0 to 1000 on a plot from 100, 500 wide, puts 250 at 225. Times outside the domain
    // land outside the plot.
    if (end <= start) return plot.left();
    return plot.left() + plot.width() * static_cast<double>(ms - start) / static_cast<double>(end - start);
}

std::optional<std::int64_t> GanttChart::Geometry::timeAt(double x) const {
    // Unlike mapX, this refuses what lies outside the plot. Both edges count as inside, so the
    // right edge gives `end` itself.
    if (end <= start || plot.width() <= 0 || x < plot.left() || x > plot.right()) return std::nullopt;
    return start + std::llround((x - plot.left()) / plot.width() * static_cast<double>(end - start));
}

GanttChart::Geometry GanttChart::layout(const QRectF& rect, const ChartContext& context) const {
    Geometry g;
    g.start = domainStart;
    g.end = domainEnd;
    const QFont font = context.font(TextStyle::caption2);
    const QFontMetricsF metrics(font);
    // The size starts at 0, so the first layout measures. The font size is the whole key: `rows`
    // has to be filled before that first layout, as a later change alone does not measure again.
    if (measuredFontPixels_ != font.pixelSize()) {
        double widest = 0;
        for (const QString& label : rows)
            widest = std::max(widest, metrics.horizontalAdvance(elidableStart(label, 0)));
        widestLabel_ = widest;
        measuredFontPixels_ = font.pixelSize();
    }
    const double labelWidth = std::min(widestLabel_ + 2, rect.width() * kMaxLabelShare);
    g.axisHeight = metrics.height() + 6;
    g.labels = QRectF(rect.left(), rect.top(), labelWidth, std::max(0.0, rect.height() - g.axisHeight));
    g.plot = QRectF(QPointF(g.labels.right() + kLabelGap, rect.top()),
                    QPointF(rect.right() - 8, rect.bottom() - g.axisHeight));
    // A rect too small for its margins would give a negative size. The height may fall to 0, and
    // then rowHeight is 0, which paint and cellAt test before dividing by it.
    if (g.plot.width() < 1) g.plot.setWidth(1);
    if (g.plot.height() < 0) g.plot.setHeight(0);
    g.rowHeight = g.plot.height() / static_cast<double>(std::max<std::size_t>(rows.size(), 1));
    g.barHeight = std::min(g.rowHeight * kBarShare, kMaxBarHeight);
    return g;
}

double GanttChart::preferredHeight(const ChartContext& context) const {
    const double plot =
        plotHeight.value_or(std::max(kMinimumPlotHeight, kRowHeight * static_cast<double>(rows.size())));
    // The text height plus 6 is layout's axisHeight; the two must match for the plot to get the
    // height asked for. Ten rows ask for 300 plus the axis by default.
    return plot + QFontMetricsF(context.font(TextStyle::caption2)).height() + 6;
}

void GanttChart::paint(QPainter& painter, const QRectF& rect, const ChartContext& context) const {
    const Geometry g = layout(rect, context);
    // The hour grid and its labels.
    std::vector<AxisTick> ticks;
    for (const DateTick& t : hourTicks(domainStart, domainEnd, hourStride, context.zone, context.locale))
        ticks.push_back({g.mapX(t.ms), t.label});
    paintAxisBelow(painter, g.plot, ticks, context, true);
    paintBaseLine(painter, g.plot, context);
    // Comes after the axis, so a chart without rows still shows its hours, and before the
    // divisions by rowHeight.
    if (rows.empty() || g.rowHeight <= 0) return;

    // The rows that need painting.
    std::int64_t firstRow = 0, lastRow = static_cast<std::int64_t>(rows.size()) - 1;
    if (context.exposed) {
        // With the plot's top at 0 and rows 20 high, an exposed strip from 50 to 130 gives rows 2
        // to 6. A strip that misses the rows leaves firstRow above lastRow, and both loops below
        // paint nothing.
        firstRow = std::max<std::int64_t>(
            0, static_cast<std::int64_t>(std::floor((context.exposed->top() - g.plot.top()) / g.rowHeight)));
        lastRow = std::min<std::int64_t>(
            lastRow,
            static_cast<std::int64_t>(std::floor((context.exposed->bottom() - g.plot.top()) / g.rowHeight)));
    }
    const QFont labelFont = rowLabelFont(context, g.rowHeight);
    painter.save();
    painter.setFont(labelFont);
    painter.setPen(context.theme.secondaryText);
    const QFontMetricsF metrics(labelFont);
    // Rows lower than their label even at the least size label every k-th row.
    const auto every = static_cast<std::int64_t>(std::max(1.0, std::ceil(metrics.height() / g.rowHeight)));
    for (std::int64_t r = firstRow; r <= lastRow; ++r) {
        // Counted from row 0, not from firstRow, so a partial repaint labels the same rows. Text
        // 12 high on rows 5 high gives every third row: 0, 3, 6.
        if (r % every != 0) continue;
        const QRectF box(g.labels.left(), g.plot.top() + static_cast<double>(r) * g.rowHeight,
                         g.labels.width(), std::max(g.rowHeight, metrics.height()));
        painter.drawText(
            box, Qt::AlignRight | Qt::AlignVCenter,
            metrics.elidedText(isolatedText(elidableStart(rows[static_cast<std::size_t>(r)], box.width())),
                               Qt::ElideRight, box.width()));
    }
    painter.restore();

    painter.save();
    // Bars may begin or end outside the domain; the clip keeps them off the labels.
    painter.setClipRect(g.plot.adjusted(0, 0, 0, 1));
    painter.setRenderHint(QPainter::Antialiasing);
    for (const GanttChartBar& bar : bars) {
        const auto r = static_cast<std::int64_t>(bar.row);
        if (r < firstRow || r > lastRow) continue;
        const double centre = g.plot.top() + (static_cast<double>(r) + 0.5) * g.rowHeight;
        const double left = g.mapX(bar.start);
        // At least one unit wide, so a bar of no length still shows. barAt and hitTest repeat this
        // floor and must follow a change.
        const double right = std::max(g.mapX(bar.end), left + 1);
        const QRectF box(left, centre - g.barHeight / 2, right - left, g.barHeight);
        painter.setPen(Qt::NoPen);
        QColor fill = bar.color;
        // Scales the colour's own alpha: 0.5 becomes 0.425.
        fill.setAlphaF(fill.alphaF() * static_cast<float>(kBarOpacity));
        painter.setBrush(fill);
        painter.drawRoundedRect(box, 2, 2);
        if (bar.glyph != GanttGlyph::none) {
            const double size = std::min(bar.glyphSize, g.barHeight - 2);
            // Centred on the part inside the plot, so a bar that begins before the domain still
            // shows its glyph, if there is room for it and 2 more.
            const QRectF visible = box.intersected(g.plot);
            if (visible.width() >= size + 2 && size > 2)
                paintGanttGlyph(painter,
                                QRectF(visible.center().x() - size / 2, centre - size / 2, size, size),
                                bar.glyph, Qt::white);
        }
    }
    painter.restore();
}

std::optional<GanttChart::Cell> GanttChart::cellAt(const QRectF& rect, QPointF position,
                                                   const ChartContext& context) const {
    const Geometry g = layout(rect, context);
    if (rows.empty() || g.rowHeight <= 0) return std::nullopt;
    if (position.y() < g.plot.top() || position.y() >= g.plot.bottom()) return std::nullopt;
    const auto row = static_cast<std::int64_t>((position.y() - g.plot.top()) / g.rowHeight);
    if (row < 0 || row >= static_cast<std::int64_t>(rows.size())) return std::nullopt;
    const auto time = g.timeAt(position.x());
    if (!time) return std::nullopt;
    return Cell{row, *time};
}

std::optional<std::size_t> GanttChart::barAt(const QRectF& rect, QPointF position,
                                             const ChartContext& context) const {
    const auto cell = cellAt(rect, position, context);
    if (!cell) return std::nullopt;
    const Geometry g = layout(rect, context);
    const double centre = g.plot.top() + (static_cast<double>(cell->row) + 0.5) * g.rowHeight;
    // The row is taller than its bar: with a row of 30 and a bar of 18, a point more than 9 from
    // the centre misses.
    if (std::abs(position.y() - centre) > g.barHeight / 2) return std::nullopt;
    std::optional<std::size_t> hit;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const GanttChartBar& bar = bars[i];
        if (static_cast<std::int64_t>(bar.row) != cell->row) continue;
        const double left = g.mapX(bar.start);
        const double right = std::max(g.mapX(bar.end), left + 1);
        if (position.x() >= left && position.x() <= right) hit = i; // the last painted is on top
    }
    return hit;
}

std::optional<ChartHit> GanttChart::hitTest(const QRectF& rect, QPointF position,
                                            const ChartContext& context) const {
    const auto index = barAt(rect, position, context);
    if (!index) return std::nullopt;
    const Geometry g = layout(rect, context);
    const GanttChartBar& bar = bars[*index];
    const double centre = g.plot.top() + (static_cast<double>(bar.row) + 0.5) * g.rowHeight;
    const double left = g.mapX(bar.start);
    // Cut to the plot as painting is, so the highlight does not reach over the labels.
    const QRectF box =
        QRectF(left, centre - g.barHeight / 2, std::max(g.mapX(bar.end), left + 1) - left, g.barHeight)
            .intersected(g.plot);
    ChartHit hit;
    hit.index = static_cast<int>(*index);
    hit.highlight.addRoundedRect(box, 2, 2);
    hit.plotArea = g.plot;
    hit.tooltip = readOut ? readOut(*this, *index) : bar.tooltip;
    return hit;
}

} // namespace quorvane
