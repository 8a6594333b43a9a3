#include "components/charts/time/LaneScatterChart.h"

#include "components/OutsideText.h"
#include "components/charts/ChartPaint.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace quorvane {

double LaneScatterChart::diameter(const PointStyle& style) {
    return 2 * std::sqrt(std::max(0.0, style.symbolArea) / std::numbers::pi);
}

double LaneScatterChart::markDiameter(const TimePlotLayout& layout, const PointStyle& style) const {
    const double d = diameter(style);
    if (!fitMarksToLanes || lanes.empty()) return d;
    // Two pixels less than the lane distance keep neighbouring marks apart.
    const double lane = std::abs(layout.mapY(1) - layout.mapY(0));
    return std::min(d, std::max(2.0, lane - 2));
}

double LaneScatterChart::preferredHeight(const ChartContext&) const {
    return std::max(minimumHeight, heightPerLane * static_cast<double>(lanes.size())) + 2 * verticalPadding;
}

TimePlotLayout LaneScatterChart::layout(const QRectF& rect, const ChartContext& context) const {
    TimePlotAxes axes;
    std::int64_t lo = std::numeric_limits<std::int64_t>::max();
    std::int64_t hi = std::numeric_limits<std::int64_t>::min();
    for (const Point& p : points) {
        lo = std::min(lo, p.time);
        hi = std::max(hi, p.time);
    }
    for (const Span& s : spans) {
        lo = std::min({lo, s.start, s.end});
        hi = std::max({hi, s.start, s.end});
    }
    axes.hasXDomain = lo <= hi;
    if (axes.hasXDomain) {
        axes.xMin = lo;
        axes.xMax = hi;
    }
    const int laneCount = static_cast<int>(lanes.size());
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
        widest = std::max(widest, metrics.horizontalAdvance(elidableStart(name, rect.width())));
    const auto placeDateTicks = [&] {
        l.xTicks.clear();
        if (!l.hasXDomain) return;
        const int target = std::max(2, static_cast<int>((l.x.r1 - l.x.r0) / 90));
        for (const DateTick& t :
             dateTicks(static_cast<std::int64_t>(l.x.d0), static_cast<std::int64_t>(l.x.d1), target,
                       context.zone, context.locale))
            l.xTicks.push_back({l.mapX(t.ms), t.label});
    };
    const double left = inner.left() + widest + 6;
    if (left > l.plot.left() && left < l.plot.right() - 1) {
        l.plot.setLeft(left);
        l.x.r0 = left;
        placeDateTicks();
    }
    if (fitMarksToLanes && l.hasXDomain && laneCount > 0) {
        double widestMark = 0;
        for (const PointStyle& s : styles)
            widestMark = std::max(widestMark, markDiameter(l, s));
        const double inset = std::min(widestMark / 2, l.plot.width() / 4);
        l.x.r0 = l.plot.left() + inset;
        l.x.r1 = l.plot.right() - inset;
        placeDateTicks();
    }
    l.yTicks.clear();
    for (int i = 0; i < laneCount; ++i)
        l.yTicks.push_back({l.mapY(i), lanes[static_cast<std::size_t>(i)]});
    return l;
}

QPointF LaneScatterChart::position(const TimePlotLayout& layout, const Point& point) const {
    return {layout.mapX(point.time), layout.mapY(point.lane)};
}

namespace {
// Where the plot stands and how it maps times and lanes: what a mark's place
// depends on, the start of every key of what is drawn ahead.
std::vector<double> placementKey(const TimePlotLayout& l) {
    return {l.plot.left(), l.plot.top(), l.plot.width(), l.plot.height(), l.x.d0,
            l.x.d1,        l.x.r0,       l.x.r1,         l.mapY(0),       l.mapY(1)};
}
} // namespace

std::vector<std::uint32_t> LaneScatterChart::pointsToDraw(const TimePlotLayout& l,
                                                          double pixelsPerUnit) const {
    std::vector<double> key = placementKey(l);
    key.insert(key.end(), {pixelsPerUnit, static_cast<double>(points.size()),
                           static_cast<double>(reinterpret_cast<std::uintptr_t>(points.data())),
                           static_cast<double>(lanes.size()), static_cast<double>(styles.size())});
    {
        const std::lock_guard lock(drawCache_.mutex);
        if (drawCache_.key == key) return drawCache_.kept;
    }
    std::vector<std::uint32_t> kept = computePointsToDraw(l, pixelsPerUnit);
    const std::lock_guard lock(drawCache_.mutex);
    drawCache_.key = key;
    drawCache_.kept = kept;
    return kept;
}

std::vector<std::uint32_t> LaneScatterChart::computePointsToDraw(const TimePlotLayout& l,
                                                                 double pixelsPerUnit) const {
    std::vector<std::uint32_t> all;
    const auto columns = static_cast<std::int64_t>(std::ceil(l.plot.width() * pixelsPerUnit)) + 1;
    const auto laneCount = static_cast<std::int64_t>(lanes.size());
    const std::int64_t cells = columns * laneCount;
    if (points.size() <= static_cast<std::size_t>(std::max<std::int64_t>(columns, 0)) || laneCount == 0 ||
        columns <= 0 || cells > 16'000'000 || points.size() > std::numeric_limits<std::uint32_t>::max()) {
        all.resize(points.size());
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = static_cast<std::uint32_t>(i);
        return all;
    }
    std::vector<double> sizes;
    sizes.reserve(styles.size());
    for (const PointStyle& s : styles)
        sizes.push_back(markDiameter(l, s));
    constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();
    struct Cell {
        std::uint32_t largest = none, smallest = none, last = none;
    };
    std::vector<Cell> cell(static_cast<std::size_t>(cells));
    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& p = points[i];
        const auto index = static_cast<std::uint32_t>(i);
        if (p.style >= sizes.size()) continue; // never drawn
        const double column = std::floor((l.mapX(p.time) - l.plot.left()) * pixelsPerUnit);
        if (!(column >= 0 && column < static_cast<double>(columns)) || p.lane < 0 || p.lane >= laneCount) {
            kept.push_back(index);
            continue;
        }
        Cell& c = cell[static_cast<std::size_t>(static_cast<std::int64_t>(column) * laneCount + p.lane)];
        const double size = sizes[p.style];
        if (c.largest == none || size >= sizes[points[c.largest].style]) c.largest = index;
        if (c.smallest == none || size <= sizes[points[c.smallest].style]) c.smallest = index;
        c.last = index;
    }
    for (const Cell& c : cell)
        if (c.last != none) {
            kept.push_back(c.last);
            if (c.largest != c.last) kept.push_back(c.largest);
            if (c.smallest != c.last && c.smallest != c.largest) kept.push_back(c.smallest);
        }
    std::sort(kept.begin(), kept.end());
    return kept;
}

namespace {

// src over dst, both premultiplied ARGB.
inline QRgb blendOver(QRgb src, QRgb dst) {
    const std::uint32_t alpha = qAlpha(src);
    if (alpha == 255) return src;
    if (alpha == 0) return dst;
    const std::uint32_t keep = 255 - alpha;
    // Two channels at a time, each scaled by keep / 255 with rounding.
    std::uint32_t rb = (dst & 0x00ff00ffu) * keep;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu) + 0x00800080u) >> 8) & 0x00ff00ffu;
    std::uint32_t ag = ((dst >> 8) & 0x00ff00ffu) * keep;
    ag = (ag + ((ag >> 8) & 0x00ff00ffu) + 0x00800080u) & 0xff00ff00u;
    return src + (rb | ag);
}

} // namespace

QRectF LaneScatterChart::markArea(const TimePlotLayout& l) const {
    double largest = 0;
    for (const PointStyle& s : styles)
        largest = std::max(largest, markDiameter(l, s));
    return fitMarksToLanes ? l.plot : l.plot.adjusted(-largest, -largest, largest, largest);
}

bool LaneScatterChart::drawnAhead() const {
    return points.size() + spans.size() > kMarksDrawnAhead;
}

std::optional<LaneScatterChart::RasterFrame>
LaneScatterChart::rasterFrame(const TimePlotLayout& l, const QTransform& device, bool dark) const {
    if (device.type() > QTransform::TxScale) return std::nullopt;
    const double scale = device.m11();
    if (scale <= 0 || device.m22() != scale) return std::nullopt;
    RasterFrame frame;
    frame.layout = l;
    // Only the frame's numbers go along; its labels stay with the painting thread.
    frame.layout.xTicks.clear();
    frame.layout.yTicks.clear();
    frame.area = markArea(l);
    frame.device = device;
    frame.pixels = device.mapRect(frame.area).toAlignedRect();
    frame.dark = dark;
    if (frame.pixels.isEmpty() ||
        static_cast<qint64>(frame.pixels.width()) * frame.pixels.height() > 64'000'000)
        return std::nullopt;
    // The marks' image depends on the frame in painter units, the scale and
    // where the area starts within its first device pixel; a move by whole
    // device pixels (a scroll at a whole pixel ratio) keeps it.
    const QPointF corner = device.map(frame.area.topLeft());
    frame.key = placementKey(l);
    frame.key.insert(frame.key.end(), {frame.area.left(), frame.area.top(), frame.area.width(),
                                       frame.area.height(), scale, corner.x() - std::floor(corner.x()),
                                       corner.y() - std::floor(corner.y()), dark ? 1.0 : 0.0});
    return frame;
}

// The spans drawn as on any painter, then the points stamped into the same
// image: each disc pre-drawn once per style, blended in list order. The same
// picture as painting each disc, many times faster with tens of thousands
// of points. Pure over the chart and the frame; any thread.
QImage LaneScatterChart::drawMarks(const RasterFrame& frame) const {
    const TimePlotLayout& l = frame.layout;
    const QTransform& device = frame.device;
    const QRect& pixels = frame.pixels;
    const double scale = device.m11();
    QImage layer(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    if (!spans.empty()) {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(device * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
        painter.setClipRect(frame.area);
        for (const Span& s : spans) {
            QColor color = chartColor(s.color, frame.dark);
            color.setAlphaF(static_cast<float>(std::clamp(s.opacity, 0.0, 1.0)));
            painter.setPen(QPen(color, s.width, Qt::SolidLine, Qt::RoundCap));
            const double y = l.mapY(s.lane);
            painter.drawLine(QPointF(l.mapX(s.start), y), QPointF(l.mapX(s.end), y));
        }
    }

    // Each style's disc pre-drawn at a quarter-pixel grid of centre offsets,
    // so a stamped disc lies within an eighth of a pixel of its place.
    constexpr int kPhases = 4;
    // A stamp row's inked columns [first, last) and, within them, the opaque
    // run [solidFirst, solidLast) that is copied rather than blended.
    struct RowSpan {
        int first = 0, solidFirst = 0, solidLast = 0, last = 0;
    };
    struct Stamp {
        std::vector<QImage> phases;             // [row phase * kPhases + column phase]
        std::vector<std::vector<RowSpan>> rows; // per phase: each row's spans
        int half = 0;
    };
    // Pre-drawn on first use: a chart may hold a style per mark size.
    std::vector<Stamp> stamps(styles.size());
    const auto stampOf = [&](std::size_t index) -> const Stamp& {
        Stamp& stamp = stamps[index];
        if (!stamp.phases.empty()) return stamp;
        const PointStyle& style = styles[index];
        const double d = markDiameter(l, style) * scale;
        const int size = static_cast<int>(std::ceil(d)) + 3;
        stamp.half = size / 2;
        for (int py = 0; py < kPhases; ++py)
            for (int px = 0; px < kPhases; ++px) {
                QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
                QPainter p(&image);
                p.setRenderHint(QPainter::Antialiasing);
                p.setPen(Qt::NoPen);
                p.setBrush(chartColor(style.color, frame.dark));
                p.drawEllipse(QPointF(stamp.half + double(px) / kPhases, stamp.half + double(py) / kPhases),
                              d / 2, d / 2);
                p.end();
                std::vector<RowSpan> inked;
                for (int y = 0; y < size; ++y) {
                    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                    RowSpan span{0, 0, 0, size};
                    while (span.first < size && qAlpha(line[span.first]) == 0)
                        ++span.first;
                    while (span.last > span.first && qAlpha(line[span.last - 1]) == 0)
                        --span.last;
                    span.solidFirst = span.first;
                    while (span.solidFirst < span.last && qAlpha(line[span.solidFirst]) != 255)
                        ++span.solidFirst;
                    span.solidLast = span.solidFirst;
                    while (span.solidLast < span.last && qAlpha(line[span.solidLast]) == 255)
                        ++span.solidLast;
                    if (span.solidFirst == span.solidLast) span.solidFirst = span.solidLast = span.last;
                    inked.push_back(span);
                }
                stamp.rows.push_back(std::move(inked));
                stamp.phases.push_back(std::move(image));
            }
        return stamp;
    };

    const int width = layer.width();
    const int height = layer.height();
    auto* const bits = reinterpret_cast<QRgb*>(layer.bits());
    const qsizetype stride = layer.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    // A layer coordinate as a whole pixel and a phase.
    const auto split = [](double v) {
        const auto q = static_cast<std::int64_t>(std::floor(v * kPhases + 0.5));
        const std::int64_t whole = q >= 0 ? q / kPhases : -((-q + kPhases - 1) / kPhases);
        return std::pair{static_cast<int>(whole), static_cast<int>(q - whole * kPhases)};
    };
    // Discs of one style stamped again and again on one place show no more
    // than the last few of them do (each adds only to the soft edge the
    // others share): only the last few are stamped. Every place a disc
    // lands is kept, so no inked pixel is lost, and what lies on top stays
    // on top. Places are told apart per style, lane and quarter pixel across
    // the image (and a disc's width either side).
    constexpr std::uint8_t kStampsPerPlace = 8;
    constexpr std::int64_t kMargin = 64;
    const std::int64_t placesPerLane = (static_cast<std::int64_t>(width) + 2 * kMargin) * kPhases;
    const std::int64_t laneCount = static_cast<std::int64_t>(lanes.size());
    const std::int64_t placeCount = placesPerLane * laneCount * static_cast<std::int64_t>(styles.size());
    std::vector<std::uint8_t> stamped(placeCount <= 16'000'000 ? static_cast<std::size_t>(placeCount) : 0);
    std::vector<std::uint32_t> drawn;
    drawn.reserve(std::min<std::size_t>(points.size(), static_cast<std::size_t>(placesPerLane * laneCount)));
    for (std::size_t i = points.size(); i-- > 0;) {
        const Point& point = points[i];
        if (point.style >= stamps.size()) continue;
        if (!stamped.empty() && point.lane >= 0 && point.lane < laneCount) {
            const double x = (device.map(position(l, point)).x() - pixels.left()) * kPhases + 0.5;
            if (x >= -kMargin * kPhases && x < static_cast<double>(placesPerLane - kMargin * kPhases)) {
                const auto place = static_cast<std::size_t>(
                    (static_cast<std::int64_t>(point.style) * laneCount + point.lane) * placesPerLane +
                    static_cast<std::int64_t>(std::floor(x)) + kMargin * kPhases);
                if (stamped[place] == kStampsPerPlace) continue;
                ++stamped[place];
            }
        }
        drawn.push_back(static_cast<std::uint32_t>(i));
    }
    std::reverse(drawn.begin(), drawn.end());
    for (const std::uint32_t index : drawn) {
        const Point& point = points[index];
        const Stamp& stamp = stampOf(point.style);
        const QPointF centre = device.map(position(l, point)) - QPointF(pixels.topLeft());
        if (!std::isfinite(centre.x()) || !std::isfinite(centre.y()) || std::abs(centre.x()) > 1e7 ||
            std::abs(centre.y()) > 1e7)
            continue;
        const auto [ix, px] = split(centre.x());
        const auto [iy, py] = split(centre.y());
        const auto phase = static_cast<std::size_t>(py * kPhases + px);
        const QImage& image = stamp.phases[phase];
        const auto& inked = stamp.rows[phase];
        const int left = ix - stamp.half;
        const int top = iy - stamp.half;
        const int size = image.width();
        const int x0 = std::max(0, -left), x1 = std::min(size, width - left);
        const int y0 = std::max(0, -top), y1 = std::min(size, height - top);
        for (int y = y0; y < y1; ++y) {
            const auto* src = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            QRgb* dst = bits + (top + y) * stride + left;
            const RowSpan& span = inked[static_cast<std::size_t>(y)];
            const int from = std::max(x0, span.first);
            const int to = std::min(x1, span.last);
            const int solidFrom = std::clamp(span.solidFirst, from, to);
            const int solidTo = std::clamp(span.solidLast, solidFrom, to);
            for (int x = from; x < solidFrom; ++x)
                dst[x] = blendOver(src[x], dst[x]);
            std::copy(src + solidFrom, src + solidTo, dst + solidFrom);
            for (int x = solidTo; x < to; ++x)
                dst[x] = blendOver(src[x], dst[x]);
        }
    }
    layer.setDevicePixelRatio(scale);
    return layer;
}

// Draws a frame's marks image where it was drawn for, pixel for pixel.
// False where that does not apply (rotated or skewed painters).
bool LaneScatterChart::paintMarks(QPainter& painter, const QRectF& area, const QImage& marks) {
    const QTransform device = painter.deviceTransform();
    const QTransform world = painter.worldTransform();
    if (world.type() > QTransform::TxScale || world.m11() <= 0 || world.m11() != world.m22()) return false;
    // Device pixels per unit once the world transform is reset.
    const double base = device.m11() / world.m11();
    // What lies below the world transform (the device pixel ratio, a widget's
    // offset in its window), undone so the image lands pixel for pixel where
    // it was drawn.
    bool invertible = false;
    const QTransform up = (world.inverted() * device).inverted(&invertible);
    if (!invertible) return false;
    const QRect pixels = device.mapRect(area).toAlignedRect();
    QImage image = marks;
    if (image.devicePixelRatio() != base) image.setDevicePixelRatio(base);
    painter.save();
    painter.setWorldTransform(QTransform());
    painter.drawImage(up.map(QPointF(pixels.topLeft())), image);
    painter.restore();
    return true;
}

DrawAhead LaneScatterChart::paintAhead(const QRectF& rect, const ChartContext& context,
                                       const QTransform& device) const {
    if (!drawnAhead()) return {};
    const TimePlotLayout l = layout(rect, context);
    if (!l.hasXDomain) return {};
    std::optional<RasterFrame> frame = rasterFrame(l, device, context.theme.dark);
    if (!frame) return {};
    AheadCache& cache = aheadCache_;
    if (cache.drawn && cache.drawn->key == frame->key) {
        // Back at the frame drawn: whatever else is being drawn is outdated.
        cache.wanted.clear();
        return {};
    }
    if (cache.wanted == frame->key && !cache.asked.expired()) return {};
    cache.wanted = frame->key;
    auto ticket = std::make_shared<const char>();
    cache.asked = ticket;
    return [this, ticket, frame = std::move(*frame)]() -> std::function<void()> {
        auto drawn = std::make_shared<const DrawnMarks>(DrawnMarks{frame.key, drawMarks(frame)});
        return [this, ticket, drawn = std::move(drawn)] {
            // A frame asked for since then outdates this one.
            if (aheadCache_.wanted != drawn->key) return;
            aheadCache_.drawn = drawn;
            aheadCache_.wanted.clear();
        };
    };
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
    const QRectF area = markArea(l);
    painter.setClipRect(area);

    // On a raster device the marks are drawn into one image of device
    // pixels; on screen a chart of many marks has it drawn ahead on a worker
    // (paintAhead) and shows the last one drawn, stretched, until its own
    // frame's is ready. Vector devices (PDF, print) get real lines and circles.
    const bool raster = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
    if (const std::optional<RasterFrame> frame =
            raster ? rasterFrame(l, painter.deviceTransform(), context.theme.dark) : std::nullopt) {
        if (context.drawnAhead && drawnAhead()) {
            const std::shared_ptr<const DrawnMarks>& drawn = aheadCache_.drawn;
            if (drawn && drawn->key == frame->key && paintMarks(painter, area, drawn->image)) {
                painter.restore();
                return;
            }
            if (drawn) painter.drawImage(area, drawn->image);
            painter.restore();
            return;
        }
        if (paintMarks(painter, area, drawMarks(*frame))) {
            painter.restore();
            return;
        }
    }

    for (const Span& s : spans) {
        QColor color = chartColor(s.color, context.theme.dark);
        color.setAlphaF(static_cast<float>(std::clamp(s.opacity, 0.0, 1.0)));
        painter.setPen(QPen(color, s.width, Qt::SolidLine, Qt::RoundCap));
        const double y = l.mapY(s.lane);
        painter.drawLine(QPointF(l.mapX(s.start), y), QPointF(l.mapX(s.end), y));
    }

    {
        // A round pen as wide as the circle draws each point as a filled disc;
        // consecutive points of one style go in one call, so list order (what
        // lies on top) is kept.
        QVector<QPointF> run;
        run.reserve(static_cast<qsizetype>(std::min<std::size_t>(points.size(), 65536)));
        std::size_t runStyle = 0;
        const auto flush = [&] {
            if (run.isEmpty() || runStyle >= styles.size()) {
                run.clear();
                return;
            }
            const PointStyle& style = styles[runStyle];
            painter.setPen(QPen(chartColor(style.color, context.theme.dark), markDiameter(l, style),
                                Qt::SolidLine, Qt::RoundCap));
            painter.drawPoints(run.constData(), static_cast<int>(run.size()));
            run.clear();
        };
        const double pixelsPerUnit = std::max(1.0, std::abs(painter.deviceTransform().m11()));
        for (const std::uint32_t index : pointsToDraw(l, pixelsPerUnit)) {
            const Point& p = points[index];
            if (p.style != runStyle || run.size() >= 65536) {
                flush();
                runStyle = p.style;
            }
            run.push_back(position(l, p));
        }
        flush();
    }
    painter.restore();
}

} // namespace quorvane
