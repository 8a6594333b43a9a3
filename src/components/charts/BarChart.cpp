/*
 * Turns named values into bar geometry, and paints and hit-tests from that same geometry. layout()
 * picks the displayed points, sizes the label areas, builds the value axis and places one bar and
 * one band per point. Both paint() and hitTest() call it afresh with the rectangle and context
 * they are given, so no layout is cached and a hit matches the picture only if both receive the
 * same arguments. Lying and standing bars take separate branches, since the label widths shape the
 * plot differently in each.
 */
#include "components/charts/BarChart.h"

#include "components/OutsideText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace quorvane {

std::vector<BarChartDataPoint> displayedBarPoints(const std::vector<BarChartDataPoint>& data,
                                                  std::optional<int> limit) {
    if (!limit) return data;
    std::vector<BarChartDataPoint> sorted = data;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const BarChartDataPoint& a, const BarChartDataPoint& b) {
                         // NaN compares false with everything, which would break the ordering
                         // std::stable_sort needs. So a NaN never goes before anything and a
                         // number goes before any NaN: 3, NaN, 5 sorts to 5, 3, NaN.
                         if (std::isnan(a.value)) return false;
                         return std::isnan(b.value) || a.value > b.value;
                     });
    // Raised to 0 before the cast: -1 turned into an unsigned size would be huge and keep every
    // point.
    const auto keep = static_cast<std::size_t>(std::max(0, *limit));
    if (sorted.size() > keep) sorted.resize(keep);
    return sorted;
}

double barChartHeight(BarOrientation orientation, std::size_t barCount) {
    if (orientation == BarOrientation::vertical) return 200;
    // Three lying bars give 28 * 3 + 40 = 124.
    return 28.0 * static_cast<double>(barCount) + 40.0;
}

QString plainValueText(double value) {
    if (std::isnan(value)) return QStringLiteral("—");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("∞") : QStringLiteral("-∞");
    // The bound keeps the cast within the range of qint64. Larger whole numbers take the path
    // below and lose their ".00" there.
    if (value == std::trunc(value) && std::abs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    // 2.5 becomes "2.50", then "2.5"; 1.999 rounds to "2.00", then "2." and "2". The decimal point
    // stops the loop, so zeros of the whole part stay.
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text;
}

namespace {

// Value-axis domain of a set of bars: always from (or through) zero.
template <typename Label>
LabelledTicks valueTicksFor(const std::vector<BarChartDataPoint>& points, int target, bool integerSteps,
                            const Label& label) {
    // Starting both ends at 0 keeps zero in the domain: 3 and 7 give 0 to 7, -2 and 5 give -2 to
    // 5. Infinite and NaN values are passed over, as they would leave no usable scale.
    double lo = 0, hi = 0;
    for (const auto& p : points)
        if (std::isfinite(p.value)) {
            lo = std::min(lo, p.value);
            hi = std::max(hi, p.value);
        }
    return distinctlyLabelledTicks(
        lo, hi, {.targetCount = target, .includeZero = true, .integerSteps = integerSteps}, label);
}

// Share of a band's step left as gap. A band begins half of it before its bar: at a step of 40, 5
// before.
constexpr double kBandPadding = 0.25;

} // namespace

QString BarChart::valueAxisLabel(double value) const {
    // Standing bars use the plain text even when xValueFormatter is set.
    if (orientation == BarOrientation::vertical) return std::isnan(value) ? QString() : plainValueText(value);
    if (std::isnan(value)) return {};
    return xValueFormatter ? xValueFormatter(value) : compactCountLabel(value);
}

std::vector<QString> BarChart::valueAxisLabels(const std::vector<double>& ticks) const {
    std::vector<QString> labels;
    if (orientation == BarOrientation::horizontal && xAxisLabeler) labels = xAxisLabeler(ticks);
    // Cuts or pads the labeler's answer to one entry per tick, since layout() indexes labels by
    // tick. Padded entries are empty and leave their tick bare.
    labels.resize(ticks.size());
    if (orientation == BarOrientation::horizontal && xAxisLabeler) return labels;
    for (std::size_t i = 0; i < ticks.size(); ++i)
        labels[i] = valueAxisLabel(ticks[i]);
    return labels;
}

double BarChart::preferredHeight(const ChartContext&) const {
    // Counts the points left after the limit: 40 lying bars limited to 5 need 180, not 1160.
    return barChartHeight(orientation, displayedBarPoints(data, limit).size());
}

// The points, bars, bands and category ticks are parallel: index i means the same item in each,
// which hitTest() relies on.
BarChart::Geometry BarChart::layout(const QRectF& rect, const ChartContext& context) const {
    Geometry g;
    g.points = displayedBarPoints(data, limit);
    const QFont labelFont = context.font(TextStyle::caption2);
    const QFontMetricsF metrics(labelFont);
    const double labelHeight = metrics.height();
    const auto count = static_cast<int>(g.points.size());

    if (orientation == BarOrientation::horizontal) {
        double widest = 0;
        for (const auto& p : g.points)
            widest = std::max(widest, metrics.horizontalAdvance(elidableStart(p.label, rect.width())));
        // With a width of 400 and a share of 0.4, names get at most 160, and less if the widest is
        // shorter.
        g.categoryLabelWidth = std::min(widest, rect.width() * categoryLabelShare);
        const double right = rect.right() - 12;
        // Sets g.plot as well as returning the axis, because the number of ticks depends on the
        // plot's width. Each call replaces the earlier plot.
        const auto valueAxis = [&](double left) {
            g.plot = QRectF(QPointF(left, rect.top() + 4),
                            QPointF(std::max(left + 1, right), rect.bottom() - labelHeight - 8));
            // About one tick per 90 of width: 450 asks for 5, while narrow plots still ask for 2
            // and wide ones for no more than 8.
            const int target = std::clamp(static_cast<int>(g.plot.width() / 90), 2, 8);
            return valueTicksFor(g.points, target, !xValueFormatter && !xAxisLabeler,
                                 [this](const auto& values) { return valueAxisLabels(values); });
        };
        const double left = rect.left() + g.categoryLabelWidth + 8;
        auto axis = valueAxis(left);
        // The first value's label stands centred under the plot's left edge:
        // where no category labels lie beside it (no rows), the plot starts
        // far enough in that the label is drawn whole ("0 µs", not "µs").
        if (!axis.ticks.values.empty() && !axis.labels.empty()) {
            const LinearScale first{axis.ticks.lower, axis.ticks.upper, g.plot.left(), g.plot.right()};
            const double labelLeft =
                first.map(axis.ticks.values.front()) - metrics.horizontalAdvance(axis.labels.front()) / 2;
            // With the rectangle at 0, a plot starting at 8 and a first label 30 wide centred
            // there, the label would begin at -7, so the axis is rebuilt with the plot starting at
            // 15.
            if (labelLeft < rect.left()) axis = valueAxis(left + rect.left() - labelLeft);
        }
        const auto& [ticks, labels] = axis;
        // Built only now, since the second valueAxis() call may have moved the plot and changed
        // the ticks.
        const LinearScale x{ticks.lower, ticks.upper, g.plot.left(), g.plot.right()};
        for (std::size_t i = 0; i < ticks.values.size(); ++i)
            g.valueTicks.push_back({x.map(ticks.values[i]), labels[i]});
        const BandScale y{count, g.plot.top(), g.plot.bottom(), kBandPadding};
        for (int i = 0; i < count; ++i) {
            const double value = g.points[static_cast<std::size_t>(i)].value;
            const QRectF band(g.plot.left(), y.start(i) - y.step() * kBandPadding / 2, g.plot.width(),
                              y.step());
            g.bands.push_back(band);
            g.categoryTicks.push_back({y.center(i), g.points[static_cast<std::size_t>(i)].label});
            if (!std::isfinite(value)) {
                // An empty rectangle holds the place of a value that can't be drawn, so later bars
                // keep their index.
                g.bars.emplace_back();
                continue;
            }
            // Bars run from zero, not from the plot's edge. Taking the smaller and larger end
            // keeps the rectangle's width from going negative for values below zero.
            const double x0 = x.map(0), x1 = x.map(value);
            g.bars.emplace_back(QPointF(std::min(x0, x1), y.start(i)),
                                QPointF(std::max(x0, x1), y.start(i) + y.bandwidth()));
        }
        return g;
    }

    // Standing bars: value labels left of the plot, category labels under it.
    const auto [ticks, labels] =
        valueTicksFor(g.points, 4, false, [this](const auto& values) { return valueAxisLabels(values); });
    // The tick target is fixed here, so the labels are known before the plot and can set its left
    // edge in a single pass.
    double axisWidth = 0;
    for (const QString& label : labels)
        axisWidth = std::max(axisWidth, metrics.horizontalAdvance(label));
    g.plot = QRectF(QPointF(rect.left() + axisWidth + 6, rect.top() + labelHeight / 2),
                    QPointF(rect.right() - 4, rect.bottom() - labelHeight - 6));
    if (g.plot.width() < 1) g.plot.setWidth(1);
    // The range runs from bottom to top because y grows downwards on the painter.
    const LinearScale y{ticks.lower, ticks.upper, g.plot.bottom(), g.plot.top()};
    for (std::size_t i = 0; i < ticks.values.size(); ++i)
        g.valueTicks.push_back({y.map(ticks.values[i]), labels[i]});
    const BandScale x{count, g.plot.left(), g.plot.right(), kBandPadding};
    for (int i = 0; i < count; ++i) {
        const double value = g.points[static_cast<std::size_t>(i)].value;
        g.bands.emplace_back(x.start(i) - x.step() * kBandPadding / 2, g.plot.top(), x.step(),
                             g.plot.height());
        g.categoryTicks.push_back({x.center(i), g.points[static_cast<std::size_t>(i)].label});
        if (!std::isfinite(value)) {
            g.bars.emplace_back();
            continue;
        }
        const double y0 = y.map(0), y1 = y.map(value);
        g.bars.emplace_back(QPointF(x.start(i), std::min(y0, y1)),
                            QPointF(x.start(i) + x.bandwidth(), std::max(y0, y1)));
    }
    return g;
}

void BarChart::paint(QPainter& painter, const QRectF& rect, const ChartContext& context) const {
    const Geometry g = layout(rect, context);
    painter.save();
    paintCategoryAxes(painter, rect, g.plot, orientation == BarOrientation::horizontal, g.valueTicks,
                      g.categoryTicks, g.categoryLabelWidth, g.bands.empty() ? 0 : g.bands.front().width(),
                      context);
    painter.setPen(Qt::NoPen);
    painter.setBrush(barColor);
    // Skips the placeholders of non-finite values.
    for (const QRectF& bar : g.bars)
        if (!bar.isNull()) painter.drawRect(bar);
    painter.restore();
}

std::optional<ChartHit> BarChart::hitTest(const QRectF& rect, QPointF position,
                                          const ChartContext& context) const {
    const Geometry g = layout(rect, context);
    for (std::size_t i = 0; i < g.bands.size(); ++i) {
        // Tests the whole row or column, not the bar, so short bars and values without a bar still
        // give a tooltip.
        if (!g.bands[i].contains(position)) continue;
        const BarChartDataPoint& p = g.points[i];
        ChartHit hit;
        hit.index = static_cast<int>(i);
        hit.highlight.addRect(g.bars[i]);
        hit.tooltip.title = p.wholeLabel.isEmpty() ? p.label : p.wholeLabel;
        // The formatter gets the value as it is, NaN included, whereas valueAxisLabel() answers
        // NaN itself.
        const QString value = orientation == BarOrientation::horizontal && xValueFormatter
                                  ? xValueFormatter(p.value)
                                  : plainValueText(p.value);
        hit.tooltip.lines.push_back({value, barColor});
        return hit;
    }
    return std::nullopt;
}

} // namespace quorvane
