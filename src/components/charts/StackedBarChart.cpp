/*
 * Sorts value segments into bars, stacks each bar's values outward from zero and turns the result
 * into rectangles, axis ticks and a legend. Grouping comes first and fixes the order of the bars;
 * layout builds on it, and paint and hitTest both call layout afresh, so what is hovered matches
 * what is drawn as long as they get the same rect and context. The segment rectangles stay
 * parallel to `data`, and drawing and hovering index both with one counter.
 */
#include "components/charts/StackedBarChart.h"

#include "components/OutsideText.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

// The bars in order of first appearance and each segment's bar.
struct StackedBars {
    std::vector<QString> labels;
    std::vector<int> index; // per segment
};

// One pass over the segments. Without `bar` keys, the labels A, B, A give the labels {A, B} and
// the index {0, 1, 0}.
StackedBars stackedBars(const std::vector<StackedBarSegment>& data) {
    StackedBars bars;
    // Two separate maps: a segment with a `bar` key and one without never share a bar, even under
    // one label. Two keys may carry the same label, so `labels` can hold duplicates.
    QHash<int, int> byKey;       // a segment's `bar` -> the place of its bar
    QHash<QString, int> byLabel; // the label of a bar keyed by label -> its place
    bars.index.reserve(data.size());
    for (const auto& s : data) {
        const int next = static_cast<int>(bars.labels.size());
        const auto placeOf = [next](auto& places, const auto& key) {
            auto it = places.constFind(key);
            return it != places.cend() ? it.value() : places.insert(key, next).value();
        };
        const int b = s.bar ? placeOf(byKey, *s.bar) : placeOf(byLabel, s.label);
        // Stored places are all below `next`, so equality means the bar was just added. Its first
        // segment names it; a later segment with the same key and another label changes nothing.
        if (b == next) bars.labels.push_back(s.label);
        bars.index.push_back(b);
    }
    return bars;
}

} // namespace

std::vector<QString> stackedBarLabels(const std::vector<StackedBarSegment>& data) {
    return stackedBars(data).labels;
}

std::vector<int> stackedBarIndices(const std::vector<StackedBarSegment>& data) {
    return stackedBars(data).index;
}

double stackedBarChartHeight(BarOrientation orientation, std::size_t labelCount) {
    if (orientation == BarOrientation::vertical) return 200;
    return 32.0 * static_cast<double>(labelCount) + 40.0;
}

QColor StackedBarChart::colorOf(const QString& category, bool dark) const {
    const QColor* c = colorMap.find(category);
    return c ? *c : chartGray(dark);
}

QString StackedBarChart::valueAxisLabel(double value) const {
    if (std::isnan(value)) return {};
    return xValueFormatter ? xValueFormatter(value) : plainIntegerLabel(value);
}

std::vector<QString> StackedBarChart::valueAxisLabels(const std::vector<double>& ticks) const {
    std::vector<QString> labels;
    if (xAxisLabeler) labels = xAxisLabeler(ticks);
    // The labeler may return a list of another length; this makes label i belong to tick i, with
    // empty text where it gave too few.
    labels.resize(ticks.size());
    if (xAxisLabeler) return labels;
    for (std::size_t i = 0; i < ticks.size(); ++i)
        labels[i] = valueAxisLabel(ticks[i]);
    return labels;
}

double StackedBarChart::preferredHeight(const ChartContext&) const {
    return stackedBarChartHeight(orientation, stackedBarLabels(data).size());
}

namespace {

// Serves twice in layout: as the band scale's padding and, halved, to move each hover band's start
// ahead of its bar. Change both uses together.
constexpr double kStackBandPadding = 0.3;

std::vector<LegendItem> legendItems(const StackedBarChart& chart) {
    std::vector<LegendItem> items;
    for (const auto& [key, color] : chart.colorMap.entries())
        items.push_back({key, color});
    return items;
}

} // namespace

StackedBarChart::Geometry StackedBarChart::layout(const QRectF& rect, const ChartContext& context) const {
    Geometry g;
    StackedBars bars = stackedBars(data);
    g.labels = std::move(bars.labels);
    const auto labelCount = static_cast<int>(g.labels.size());
    const std::vector<int>& barOf = bars.index;
    const QFont labelFont = context.font(TextStyle::caption2);
    const QFontMetricsF metrics(labelFont);

    const double legendH = legendHeight(legendItems(*this), rect.width(), context);
    g.legend = QRectF(rect.left(), rect.top(), rect.width(), legendH);
    // Standing bars put a value label on the plot's top edge: leave it room.
    const double top = rect.top() + legendH + (legendH > 0 ? 6 : 2) +
                       (orientation == BarOrientation::vertical ? metrics.height() / 2 : 0);

    // Stack: positive values grow from 0 one way, negative ones the other way.
    std::vector<double> positive(static_cast<std::size_t>(labelCount), 0.0);
    std::vector<double> negative(static_cast<std::size_t>(labelCount), 0.0);
    // Each segment's from and to in value units; a non-finite value keeps {0, 0}.
    std::vector<std::pair<double, double>> extents(data.size(), {0.0, 0.0});
    for (std::size_t i = 0; i < data.size(); ++i) {
        const double v = data[i].value;
        // A NaN or infinity added to the running total would spoil the later segments of the bar
        // and the axis range.
        if (!std::isfinite(v)) continue;
        const auto l = static_cast<std::size_t>(barOf[i]);
        // A reference, so the addition below moves the stack's end. Values 3, -2, 4 in one bar
        // give the extents {0, 3}, {0, -2}, {3, 7} and leave totals of 7 and -2.
        double& base = v >= 0 ? positive[l] : negative[l];
        extents[i] = {base, base + v};
        base += v;
    }
    // Starting at 0 keeps zero in the range when the values all have one sign, or there are none.
    double lo = 0, hi = 0;
    for (double v : positive)
        hi = std::max(hi, v);
    for (double v : negative)
        lo = std::min(lo, v);

    if (orientation == BarOrientation::horizontal) {
        double widest = 0;
        for (const auto& l : g.labels)
            widest = std::max(widest, metrics.horizontalAdvance(elidableStart(l, rect.width())));
        g.categoryLabelWidth = std::min(widest, rect.width() * categoryLabelShare);
        const double left = rect.left() + g.categoryLabelWidth + 8;
        g.plot = QRectF(QPointF(left, top),
                        QPointF(std::max(left + 1, rect.right() - 12), rect.bottom() - metrics.height() - 8));
        // About one tick per 90 units of width: 400 gives 4, while 100 gives 1, raised to 2.
        const int target = std::clamp(static_cast<int>(g.plot.width() / 90), 2, 8);
        // Plain labels show whole numbers, so steps are whole unless a formatter or labeler is
        // set.
        const auto [ticks, labels] = distinctlyLabelledTicks(
            lo, hi,
            {.targetCount = target, .includeZero = true, .integerSteps = !xValueFormatter && !xAxisLabeler},
            [this](const auto& values) { return valueAxisLabels(values); });
        const LinearScale x{ticks.lower, ticks.upper, g.plot.left(), g.plot.right()};
        for (std::size_t i = 0; i < ticks.values.size(); ++i)
            g.valueTicks.push_back({x.map(ticks.values[i]), labels[i]});
        const BandScale y{labelCount, g.plot.top(), g.plot.bottom(), kStackBandPadding};
        for (int i = 0; i < labelCount; ++i) {
            g.bands.emplace_back(g.plot.left(), y.start(i) - y.step() * kStackBandPadding / 2, g.plot.width(),
                                 y.step());
            g.categoryTicks.push_back({y.center(i), g.labels[static_cast<std::size_t>(i)]});
        }
        for (std::size_t i = 0; i < data.size(); ++i) {
            if (!std::isfinite(data[i].value)) {
                // An empty rectangle holds the place, so later segments keep their index.
                g.segments.emplace_back();
                continue;
            }
            const int l = barOf[i];
            // A negative value ends left of where it begins, so the corners are ordered to keep
            // the width from going negative.
            const double a = x.map(extents[i].first), b = x.map(extents[i].second);
            g.segments.emplace_back(QPointF(std::min(a, b), y.start(l)),
                                    QPointF(std::max(a, b), y.start(l) + y.bandwidth()));
        }
        return g;
    }

    // Standing bars choose ticks first, because the widest value label sets the plot's left edge;
    // lying bars need the plot's width first, to choose the number of ticks.
    const auto [ticks, labels] = distinctlyLabelledTicks(
        lo, hi, {.targetCount = 4, .includeZero = true, .integerSteps = !xValueFormatter && !xAxisLabeler},
        [this](const auto& values) { return valueAxisLabels(values); });
    double axisWidth = 0;
    for (const QString& label : labels)
        axisWidth = std::max(axisWidth, metrics.horizontalAdvance(label));
    g.plot = QRectF(QPointF(rect.left() + axisWidth + 6, top),
                    QPointF(rect.right() - 4, rect.bottom() - metrics.height() - 6));
    const LinearScale y{ticks.lower, ticks.upper, g.plot.bottom(), g.plot.top()};
    for (std::size_t i = 0; i < ticks.values.size(); ++i)
        g.valueTicks.push_back({y.map(ticks.values[i]), labels[i]});
    const BandScale x{labelCount, g.plot.left(), g.plot.right(), kStackBandPadding};
    for (int i = 0; i < labelCount; ++i) {
        g.bands.emplace_back(x.start(i) - x.step() * kStackBandPadding / 2, g.plot.top(), x.step(),
                             g.plot.height());
        g.categoryTicks.push_back({x.center(i), g.labels[static_cast<std::size_t>(i)]});
    }
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (!std::isfinite(data[i].value)) {
            g.segments.emplace_back();
            continue;
        }
        const int l = barOf[i];
        const double a = y.map(extents[i].first), b = y.map(extents[i].second);
        g.segments.emplace_back(QPointF(x.start(l), std::min(a, b)),
                                QPointF(x.start(l) + x.bandwidth(), std::max(a, b)));
    }
    return g;
}

void StackedBarChart::paint(QPainter& painter, const QRectF& rect, const ChartContext& context) const {
    const Geometry g = layout(rect, context);
    painter.save();
    paintLegend(painter, g.legend, legendItems(*this), context);
    paintCategoryAxes(painter, rect, g.plot, orientation == BarOrientation::horizontal, g.valueTicks,
                      g.categoryTicks, g.categoryLabelWidth, g.bands.empty() ? 0 : g.bands.front().width(),
                      context);
    painter.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < data.size(); ++i) {
        // A rectangle is null only when width and height are both zero, which picks out non-finite
        // values. A zero value still has the bar's thickness and passes, but covers no area.
        if (g.segments[i].isNull()) continue;
        painter.setBrush(colorOf(data[i].category, context.theme.dark));
        painter.drawRect(g.segments[i]);
    }
    painter.restore();
}

std::optional<ChartHit> StackedBarChart::hitTest(const QRectF& rect, QPointF position,
                                                 const ChartContext& context) const {
    const Geometry g = layout(rect, context);
    for (std::size_t b = 0; b < g.bands.size(); ++b) {
        // A band spans the whole plot along the value axis and includes the gap around its bar, so
        // pointing beside a short bar finds it too. On an edge two bands share, the earlier one
        // wins.
        if (!g.bands[b].contains(position)) continue;
        ChartHit hit;
        hit.index = static_cast<int>(b);
        QRectF whole;
        const std::vector<int> barOf = stackedBarIndices(data);
        // The tool tip names what the bar stands for whole: each of the
        // names whose cut labels it stacks, one a line.
        QStringList names;
        for (std::size_t i = 0; i < data.size(); ++i) {
            if (barOf[i] != static_cast<int>(b)) continue;
            const QString& name = data[i].wholeLabel.isEmpty() ? data[i].label : data[i].wholeLabel;
            if (!names.contains(name)) names << name;
        }
        hit.tooltip.title = names.isEmpty() ? g.labels[b] : names.join(u'\n');
        for (std::size_t i = 0; i < data.size(); ++i) {
            if (barOf[i] != static_cast<int>(b)) continue;
            const QString value =
                xValueFormatter ? xValueFormatter(data[i].value) : plainValueText(data[i].value);
            hit.tooltip.lines.push_back({data[i].category + QStringLiteral(": ") + value,
                                         colorOf(data[i].category, context.theme.dark)});
            if (!g.segments[i].isNull()) {
                whole = whole.isNull() ? g.segments[i] : whole.united(g.segments[i]);
                // `subIndex` counts in `data`, while `index` is the bar's place. On an edge two
                // segments share, the later one in `data` wins; over the padding none is set here.
                if (g.segments[i].contains(position)) hit.subIndex = static_cast<int>(i);
            }
        }
        if (!whole.isNull()) hit.highlight.addRect(whole);
        return hit;
    }
    return std::nullopt;
}

} // namespace quorvane
