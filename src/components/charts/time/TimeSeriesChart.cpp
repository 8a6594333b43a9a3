/*
 * Turns a flat list of dated points, each naming its series, into a line, area or stacked area
 * chart. The data fields are the only source: painting, hit tests and date lookups each derive the
 * series names, axes and layout again, so positions agree as long as they are given the same
 * rectangle and context. The order in which series first appear in the data decides default
 * colours, stacking and tooltip order. Large series go through seriesLayer_ under a key built from
 * what they depend on, while axes, rules and highlights are drawn afresh on each paint.
 */
#include "components/charts/time/TimeSeriesChart.h"

#include "components/charts/BarChart.h"

#include <QDateTime>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace quorvane {

// Names come out in order of first appearance: points of A, A, B, A give A, B. Reordering the data
// can therefore change default colours and the stacking.
std::vector<QString> TimeSeriesChart::seriesNames() const {
    std::vector<QString> names;
    const QString* last = nullptr;
    for (const auto& p : data) {
        if (last && *last == p.series) continue; // runs of one series are common
        if (std::find(names.begin(), names.end(), p.series) == names.end()) names.push_back(p.series);
        last = &p.series;
    }
    return names;
}

namespace {

// A series' colour, given the chart's series names in order.
QColor colorOf(const std::optional<ColorMap>& colorScale, const std::vector<QString>& names,
               const QString& series, bool dark) {
    if (colorScale)
        if (const QColor* c = colorScale->find(series)) return *c;
    // Without an entry in the scale, the position in names picks the default colour, so callers
    // must pass the full list from seriesNames(), not a subset.
    const auto it = std::find(names.begin(), names.end(), series);
    return defaultSeriesColor(static_cast<int>(it - names.begin()), dark);
}

} // namespace

// Collects the names on every call. Loops in this file call colorOf with a list they already hold
// instead.
QColor TimeSeriesChart::seriesColor(const QString& series, bool dark) const {
    return colorOf(colorScale, seriesNames(), series, dark);
}

// The result runs parallel to data: spans[i] belongs to data[i], whatever the series order. Each
// date keeps a running total, so A = 3 and B = 2 on one date become 0 to 3 and 3 to 5. Two points
// of one series on the same date stack on each other too. A point whose series is not in
// seriesOrder keeps a zero span.
std::vector<PlotSpan> stackedSpans(const std::vector<TimeSeriesDataPoint>& data,
                                   const std::vector<QString>& seriesOrder) {
    std::vector<PlotSpan> spans(data.size());
    std::unordered_map<std::int64_t, double> cumulative;
    cumulative.reserve(data.size());
    for (const QString& series : seriesOrder) {
        for (std::size_t i = 0; i < data.size(); ++i) {
            const TimeSeriesDataPoint& p = data[i];
            if (p.series != series) continue;
            double& base = cumulative[p.date];
            // A non-finite value goes into the upper edge as it is, which breaks the area there,
            // but stays out of the total, so later series on that date still stack on a usable
            // base.
            const bool finite = std::isfinite(p.value);
            spans[i] = {static_cast<double>(p.date), base, finite ? base + p.value : p.value};
            if (finite) base += p.value;
        }
    }
    return spans;
}

TimePlotAxes TimeSeriesChart::axes(const ChartContext& context) const {
    TimePlotAxes a;
    a.yTitle = yLabel;
    a.yCounts = countAxis;
    const auto names = seriesNames();

    // Legend: the colour scale's series in its order, then any others.
    if (colorScale)
        for (const auto& [name, color] : colorScale->entries())
            a.legend.push_back({name, color});
    // Series in the data that the scale lacks are appended, so each still gets a legend entry.
    for (const QString& name : names)
        if (!colorScale || !colorScale->contains(name))
            a.legend.push_back({name, colorOf(colorScale, names, name, context.theme.dark)});

    // x: the data, the marked date and the band all lie inside the domain.
    std::int64_t lo = std::numeric_limits<std::int64_t>::max(), hi = std::numeric_limits<std::int64_t>::min();
    auto widen = [&](std::int64_t t) {
        lo = std::min(lo, t);
        hi = std::max(hi, t);
    };
    for (const auto& p : data)
        widen(p.date);
    if (selection) widen(*selection);
    if (const auto band = visibleBand()) {
        widen(band->lower);
        widen(band->upper);
    }
    // The limits start crossed, so lo <= hi holds only once some date has widened them.
    a.hasXDomain = lo <= hi;
    if (a.hasXDomain) {
        a.xMin = lo;
        a.xMax = hi;
    }
    // A given domain replaces the gathered one, even without data. Marks outside it are clipped.
    if (xDomain) {
        a.hasXDomain = true;
        a.xMin = xDomain->lower;
        a.xMax = xDomain->upper;
    }
    a.xHourStride = xHourStride;
    if (!showLegend) a.legend.clear();

    // y: from 0 to yMax when it is set; otherwise through 0 and every value.
    if (yMax && *yMax >= 0 && std::isfinite(*yMax)) {
        // A fixed axis ignores values and reference lines, and whatever lies above it is clipped.
        // A maximum of 0 becomes 1 so the axis keeps some height. A negative or non-finite yMax
        // falls through to the automatic range.
        a.yFixed = true;
        a.yMin = 0;
        a.yMax = *yMax > 0 ? *yMax : 1;
        return a;
    }
    double ylo = 0, yhi = 0;
    auto widenY = [&](double v) {
        // One infinite value would otherwise stretch the range without end.
        if (!std::isfinite(v)) return;
        ylo = std::min(ylo, v);
        yhi = std::max(yhi, v);
    };
    if (chartType == ChartType::line) {
        for (const auto& p : data)
            widenY(p.value);
    } else {
        // Both edges count, because a negative value puts the upper edge below the lower: 5
        // followed by -8 gives 0 to 5 and then 5 to -3.
        for (const PlotSpan& s : stackedSpans(data, names)) {
            widenY(s.high);
            widenY(s.low);
        }
        // Area charts also stroke each series at its own value, not its stacked one. In the
        // example above that line reaches -8, below the stack's -3.
        if (chartType == ChartType::area)
            for (const auto& p : data)
                widenY(p.value);
    }
    for (const auto& r : referenceLines)
        widenY(r.value);
    a.yMin = ylo;
    a.yMax = yhi;
    return a;
}

TimePlotLayout TimeSeriesChart::layout(const QRectF& rect, const ChartContext& context) const {
    return layoutTimePlot(rect, axes(context), context);
}

// The rectangle must be the one the chart was painted in, or the date won't match what is under x.
std::optional<std::int64_t> TimeSeriesChart::dateAt(const QRectF& rect, double x,
                                                    const ChartContext& context) const {
    return layout(rect, context).dateAt(x);
}

double TimeSeriesChart::preferredHeight(const ChartContext&) const {
    return height;
}

namespace {

// From this many points on, the series are kept as a picture between repaints;
// fewer are stroked faster than a kept picture would pay for its memory.
constexpr std::size_t kLayerPoints = 400;

// One series as it is painted.
struct SeriesMarks {
    QColor color;
    // Left empty for stacked areas, which have no stroke.
    std::vector<PlotPoint> line;
    // Left empty for line charts.
    std::vector<PlotSpan> area;
};

// Copies the bytes as they lie in memory, so T must be trivially copyable and free of padding,
// whose contents could differ between equal values.
template <typename T> void appendRaw(QByteArray& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The count goes first so that neighbouring lists can't run together: the same bytes split
// differently between line and area give different keys.
template <typename T> void appendRaw(QByteArray& key, const std::vector<T>& values) {
    appendRaw(key, values.size());
    key.append(reinterpret_cast<const char*>(values.data()),
               static_cast<qsizetype>(values.size() * sizeof(T)));
}

// Everything the painted series depend on: where the plot lies, how values
// map into it, and every series' colour and points.
QByteArray seriesKey(const TimePlotLayout& l, int chartType, const std::vector<SeriesMarks>& marks) {
    // Anything new that paintSeries comes to depend on must be added here, or a kept picture could
    // be shown after that input changed. Fixed widths and opacities can stay out. The points are
    // stored in full, so a line chart of 400 points adds 6400 bytes for them.
    QByteArray key;
    for (const double v :
         {l.plot.left(), l.plot.top(), l.plot.width(), l.plot.height(), l.x.d0, l.x.d1, l.x.r0, l.x.r1,
          l.y.d0, l.y.d1, l.y.r0, l.y.r1, l.yLog.d0, l.yLog.d1, l.yLog.r0, l.yLog.r1})
        appendRaw(key, v);
    appendRaw(key, l.log);
    appendRaw(key, l.hasXDomain);
    appendRaw(key, chartType);
    for (const SeriesMarks& m : marks) {
        appendRaw(key, m.color.rgba64());
        appendRaw(key, m.line);
        appendRaw(key, m.area);
    }
    return key;
}

} // namespace

// The order of calls is the stacking on screen: axes, series, reference lines, selected date, then
// band.
void TimeSeriesChart::paint(QPainter& painter, const QRectF& rect, const ChartContext& context) const {
    const TimePlotAxes a = axes(context);
    const TimePlotLayout l = layoutTimePlot(rect, a, context);
    paintTimePlotAxes(painter, l, a, context);

    // Each series' points in list order, gathered in one pass.
    const auto names = seriesNames();
    std::vector<PlotSpan> spans;
    if (chartType != ChartType::line) spans = stackedSpans(data, names);
    std::vector<SeriesMarks> marks(names.size());
    for (std::size_t s = 0; s < names.size(); ++s)
        marks[s].color = colorOf(colorScale, names, names[s], context.theme.dark);
    std::size_t current = 0;
    for (std::size_t i = 0; i < data.size(); ++i) {
        // The search runs only when the series changes from one point to the next. It always finds
        // a match, since names was built from this same data.
        if (names[current] != data[i].series)
            current = static_cast<std::size_t>(std::find(names.begin(), names.end(), data[i].series) -
                                               names.begin());
        SeriesMarks& m = marks[current];
        if (chartType != ChartType::stackedArea)
            m.line.push_back({static_cast<double>(data[i].date), data[i].value});
        // Spans stay empty for line charts; otherwise index i matches the data point.
        if (!spans.empty()) m.area.push_back(spans[i]);
    }
    // Takes its painter as a parameter so the same code can draw directly or into the kept
    // picture. It refers to locals of this call and must not outlive it.
    const auto paintSeries = [&](QPainter& p) {
        for (const SeriesMarks& m : marks) {
            switch (chartType) {
            case ChartType::line:
                paintLineMark(p, l, m.line, m.color);
                break;
            case ChartType::area:
                // The fill lies on the stacked span and the line on the raw value. Since series
                // are painted in turn, a later fill also tints the lines before it.
                paintAreaMark(p, l, m.area, withOpacity(m.color, 0.3));
                paintLineMark(p, l, m.line, m.color);
                break;
            case ChartType::stackedArea:
                paintAreaMark(p, l, m.area, m.color);
                break;
            }
        }
    };
    if (l.hasXDomain && data.size() >= kLayerPoints) {
        // Lines are 2 wide, clipped 2 beyond the plot; one more for their soft edge.
        seriesLayer_->paint(painter, l.plot.adjusted(-3, -3, 3, 3),
                            seriesKey(l, static_cast<int>(chartType), marks), paintSeries);
    } else {
        paintSeries(painter);
    }

    // These marks are outside the key, so changing one leaves the series' key alone unless it also
    // shifts a scale.
    for (const ReferenceLine& r : referenceLines) {
        paintHorizontalRule(painter, l, r.value, r.color, 1.5, {6, 3});
        paintRuleLabel(painter, l, r.value, r.label, r.color, RuleLabelPlacement::aboveTrailing, true,
                       context);
    }
    const QColor blue = chartColor(SystemColor::blue, context.theme.dark);
    if (selection) paintVerticalRule(painter, l, *selection, withOpacity(blue, 0.5), 2);
    if (const auto band = visibleBand())
        paintDateBand(painter, l, band->lower, band->upper, withOpacity(blue, 0.15));
}

std::optional<ChartHit> TimeSeriesChart::hitTest(const QRectF& rect, QPointF position,
                                                 const ChartContext& context) const {
    const TimePlotLayout l = layout(rect, context);
    if (!l.hasXDomain || data.empty() || !l.plot.adjusted(-4, -4, 4, 4).contains(position))
        return std::nullopt;

    // The data point nearest along x decides the date of the read-out.
    std::size_t nearest = 0;
    // The strict comparison below keeps the earliest point in the list when several are equally
    // near.
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < data.size(); ++i) {
        const double d = std::abs(l.mapX(data[i].date) - position.x());
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    const std::int64_t date = data[nearest].date;
    ChartHit hit;
    hit.index = static_cast<int>(nearest);
    hit.guideX = l.mapX(date);
    hit.plotArea = l.plot;
    // The title shows the date in the context's time zone, not necessarily the system's.
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(date, context.zone);
    hit.tooltip.title = context.locale.toString(when, QStringLiteral("MMM d, yyyy HH:mm:ss"));

    // Each series' value at that date (its nearest point), in legend order.
    const auto names = seriesNames();
    for (std::size_t s = 0; s < names.size(); ++s) {
        const TimeSeriesDataPoint* found = nullptr;
        std::int64_t gap = std::numeric_limits<std::int64_t>::max();
        for (const auto& p : data) {
            if (p.series != names[s]) continue;
            // Nearness is measured from the snapped date, not the pointer. With A at 10:00 and B
            // at 10:05, pointing at A lists B's 10:05 value under the 10:00 title. Values are the
            // raw ones, not stacked totals.
            const std::int64_t g = p.date > date ? p.date - date : date - p.date;
            if (g < gap) {
                gap = g;
                found = &p;
            }
        }
        if (!found) continue;
        // Compares addresses, which works because both searches keep the first of equal
        // candidates, so the hovered series finds the very same point.
        if (found == &data[nearest]) hit.subIndex = static_cast<int>(s);
        hit.tooltip.lines.push_back({names[s] + QStringLiteral(": ") + plainValueText(found->value),
                                     colorOf(colorScale, names, names[s], context.theme.dark)});
    }
    return hit;
}

// Copies field by field, so a new setting that should show in exports has to be added here. The
// selection is not carried over, which keeps its marker out of the exported chart.
std::shared_ptr<const Chart> TimeSeriesChart::exportCopy(const std::shared_ptr<const Chart>&) const {
    auto copy = std::make_shared<TimeSeriesChart>();
    copy->data = data;
    copy->yLabel = yLabel;
    copy->chartType = chartType;
    copy->referenceLines = referenceLines;
    copy->yMax = yMax;
    copy->countAxis = countAxis;
    copy->colorScale = colorScale;
    copy->exportFilename = exportFilename;
    copy->xDomain = xDomain;
    copy->xHourStride = xHourStride;
    copy->height = height;
    copy->showLegend = showLegend;
    return copy;
}

} // namespace quorvane
