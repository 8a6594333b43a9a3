#include "components/charts/PieChart.h"

#include "components/OutsideText.h"
#include "components/charts/BarChart.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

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

namespace {

constexpr double kLeaderOut = 8;    // the leader's radial stretch beyond the rim
constexpr double kLabelGap = 16;    // from the rim to the column of outside names
constexpr double kLeastRadius = 60; // the donut never shrinks below this for names beside it
constexpr double kListGap = 8;      // between the donut and the names listed under it
constexpr double kListSwatch = 8;   // the colour square before a listed name

double midAngle(const PieSlice& s) {
    return s.startAngle + s.spanAngle / 2;
}

// Whether a box lies within the angle of a slice (not across the slice's
// edges into its neighbours).
bool withinSliceAngle(const QRectF& box, QPointF centre, const PieSlice& s) {
    for (const QPointF corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        const QPointF d = corner - centre;
        double off = std::atan2(d.x(), -d.y()) * 180.0 / std::numbers::pi - midAngle(s);
        while (off > 180)
            off -= 360;
        while (off <= -180)
            off += 360;
        if (std::abs(off) > s.spanAngle / 2) return false;
    }
    return true;
}

// Whether a box lies on the ring: no corner past the rim and no part in the
// hole, so a white name never stands on the background.
bool withinRing(const QRectF& box, const PieChart::Geometry& g) {
    for (const QPointF corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
        if (QLineF(g.centre, corner).length() > g.outerRadius) return false;
    const QPointF nearest(std::clamp(g.centre.x(), box.left(), box.right()),
                          std::clamp(g.centre.y(), box.top(), box.bottom()));
    return QLineF(g.centre, nearest).length() >= g.innerRadius;
}

// The widest a name beside or on the donut is drawn: a longer one (a name
// of thousands of characters from a log) ends in "…", whole in the tool tip.
double pieLabelWidth(const QRectF& rect) {
    return std::max(160.0, rect.width() / 3);
}

// A slice's name as drawn in a box `boxWidth` wide (its measured width + 2).
QString shownLabel(const QString& label, const QFontMetricsF& metrics, double boxWidth) {
    return metrics.elidedText(elidableStart(label, boxWidth), Qt::ElideRight, boxWidth - 1);
}

// Decides which names fit inside their slices, at the geometry's radii: the
// widest slices first, each name centred on the ring at its slice's middle,
// or else at the angle nearest that middle where it fits, unless it would
// cross into a neighbouring slice, leave the ring, cover a name already
// placed there or reach past the column of outside names.
void placeInside(PieChart::Geometry& g, const std::vector<PieChartDataPoint>& data,
                 const QFontMetricsF& metrics, double widestLabel) {
    std::vector<const PieSlice*> order;
    for (const PieSlice& s : g.slices)
        if (data[static_cast<std::size_t>(s.index)].value > 0 && s.spanAngle > 0) order.push_back(&s);
    std::stable_sort(order.begin(), order.end(),
                     [](const PieSlice* a, const PieSlice* b) { return a->spanAngle > b->spanAngle; });
    const double reach = g.outerRadius + kLabelGap - 2;
    constexpr double kAngleStep = 3; // degrees between the places tried
    std::vector<QRectF> inside;
    for (const PieSlice* s : order) {
        PieLabel& label = g.labels[static_cast<std::size_t>(s->index)];
        const QString text = elidableStart(data[static_cast<std::size_t>(s->index)].label, 0);
        const QSizeF size(std::min(metrics.horizontalAdvance(text), widestLabel) + 2, metrics.height());
        const auto fits = [&](const QRectF& box) {
            return withinSliceAngle(box, g.centre, *s) && withinRing(box, g) &&
                   box.left() >= g.centre.x() - reach && box.right() <= g.centre.x() + reach &&
                   std::none_of(inside.begin(), inside.end(),
                                [&](const QRectF& r) { return r.intersects(box); });
        };
        std::optional<QRectF> placed;
        for (double offset = 0; offset <= s->spanAngle / 2 && !placed; offset += kAngleStep)
            for (const double angle : {midAngle(*s) + offset, midAngle(*s) - offset}) {
                const QPointF at = polar(g.centre, (g.outerRadius + g.innerRadius) / 2, angle);
                const QRectF box(at.x() - size.width() / 2, at.y() - size.height() / 2, size.width(),
                                 size.height());
                if (fits(box)) {
                    placed = box;
                    break;
                }
            }
        if (!placed) {
            label = PieLabel{QRectF(QPointF(), size), true, {}, {}};
            continue;
        }
        inside.push_back(*placed);
        label = PieLabel{*placed, false, {}, {}};
    }
}

// Spreads boxes of equal height, wanted at `wanted` tops (sorted), over
// [top, bottom] so that none overlaps the next; when they cannot all fit they
// share the height evenly.
std::vector<double> spreadTops(const std::vector<double>& wanted, double height, double top, double bottom) {
    const std::size_t n = wanted.size();
    std::vector<double> tops(n);
    if (n == 0) return tops;
    if (static_cast<double>(n) * height > bottom - top) {
        const double step = n > 1 ? (bottom - top - height) / static_cast<double>(n - 1) : 0;
        for (std::size_t i = 0; i < n; ++i)
            tops[i] = top + step * static_cast<double>(i);
        return tops;
    }
    for (std::size_t i = 0; i < n; ++i)
        tops[i] = std::max(wanted[i], i == 0 ? top : tops[i - 1] + height);
    tops[n - 1] = std::min(tops[n - 1], bottom - height);
    for (std::size_t i = n - 1; i-- > 0;)
        tops[i] = std::min(tops[i], tops[i + 1] - height);
    return tops;
}

// Whether every name that leaves the ring has room beside it: its first
// letters (`leastWidth`, or the whole name when shorter) on its side of the
// donut, and a column's height for all of that side's names.
bool fitsBeside(const PieChart::Geometry& g, const QRectF& rect, double leastWidth) {
    for (const bool right : {true, false}) {
        const double room = right ? rect.right() - (g.centre.x() + g.outerRadius + kLabelGap)
                                  : g.centre.x() - g.outerRadius - kLabelGap - rect.left();
        double height = 0;
        int count = 0;
        for (const PieSlice& s : g.slices) {
            const PieLabel& label = g.labels[static_cast<std::size_t>(s.index)];
            if (!label.outside || (midAngle(s) < 180) != right) continue;
            if (room < std::min(label.box.width(), leastWidth)) return false;
            height = std::max(height, label.box.height());
            ++count;
        }
        if (count * height > rect.height()) return false;
    }
    return true;
}

// Places the names that go beside the donut, each side in its own column,
// cut to the room beside the ring (whole in the slice's read-out). A column
// holds as many names as its height takes: the names of the smallest slices
// past that are left out rather than drawn over each other.
void placeOutside(PieChart::Geometry& g, const QRectF& rect, double leastWidth) {
    for (const bool right : {true, false}) {
        const double room = right ? rect.right() - (g.centre.x() + g.outerRadius + kLabelGap)
                                  : g.centre.x() - g.outerRadius - kLabelGap - rect.left();
        std::vector<const PieSlice*> beside;
        double height = 0;
        for (const PieSlice& s : g.slices) {
            PieLabel& label = g.labels[static_cast<std::size_t>(s.index)];
            if (!label.outside || (midAngle(s) < 180) != right) continue;
            if (room < std::min(label.box.width(), leastWidth)) {
                label = PieLabel{};
                continue;
            }
            label.box.setWidth(std::min(label.box.width(), room));
            height = std::max(height, label.box.height());
            beside.push_back(&s);
        }
        const std::size_t fits =
            height > 0 ? static_cast<std::size_t>(rect.height() / height) : beside.size();
        if (beside.size() > fits) {
            std::stable_sort(beside.begin(), beside.end(), [](const PieSlice* a, const PieSlice* b) {
                return a->spanAngle > b->spanAngle;
            });
            for (std::size_t i = fits; i < beside.size(); ++i)
                g.labels[static_cast<std::size_t>(beside[i]->index)] = PieLabel{};
            beside.resize(fits);
        }
        std::vector<std::pair<double, const PieSlice*>> column; // wanted top, slice
        for (const PieSlice* s : beside) {
            const PieLabel& label = g.labels[static_cast<std::size_t>(s->index)];
            const QPointF out = polar(g.centre, g.outerRadius + kLeaderOut, midAngle(*s));
            column.emplace_back(out.y() - label.box.height() / 2, s);
        }
        std::stable_sort(column.begin(), column.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<double> wanted;
        for (const auto& entry : column)
            wanted.push_back(entry.first);
        const std::vector<double> tops = spreadTops(wanted, height, rect.top(), rect.bottom());
        for (std::size_t i = 0; i < column.size(); ++i) {
            const PieSlice& s = *column[i].second;
            PieLabel& label = g.labels[static_cast<std::size_t>(s.index)];
            const double width = label.box.width();
            // Never past the chart's edge, even where the donut could not
            // shrink far enough to leave the column its room.
            const double x = right ? std::min(g.centre.x() + g.outerRadius + kLabelGap, rect.right() - width)
                                   : std::max(g.centre.x() - g.outerRadius - kLabelGap - width, rect.left());
            label.box = QRectF(x, tops[i], width, label.box.height());
            const double y = label.box.center().y();
            label.leader = QPolygonF({polar(g.centre, g.outerRadius, midAngle(s)),
                                      polar(g.centre, g.outerRadius + kLeaderOut, midAngle(s)),
                                      QPointF(right ? x - 2 : x + width + 2, y)});
        }
    }
}

// Lists the names that left the ring under the donut, in the slices'
// order, each after its colour's swatch, the list centred under the donut;
// at most `lines` of them (those of the largest slices), each cut to the
// chart's width.
void placeBelow(PieChart::Geometry& g, const QRectF& rect, double line, int lines) {
    std::vector<const PieSlice*> listed;
    for (const PieSlice& s : g.slices)
        if (g.labels[static_cast<std::size_t>(s.index)].outside) listed.push_back(&s);
    if (listed.size() > static_cast<std::size_t>(lines)) {
        std::vector<const PieSlice*> largest = listed;
        std::stable_sort(largest.begin(), largest.end(),
                         [](const PieSlice* a, const PieSlice* b) { return a->spanAngle > b->spanAngle; });
        for (std::size_t i = static_cast<std::size_t>(lines); i < largest.size(); ++i)
            g.labels[static_cast<std::size_t>(largest[i]->index)] = PieLabel{};
        std::erase_if(
            listed, [&](const PieSlice* s) { return !g.labels[static_cast<std::size_t>(s->index)].outside; });
    }
    const double textLeftOfSwatch = kListSwatch + 4;
    const double widestText = std::max(1.0, rect.width() - 8 - textLeftOfSwatch);
    double widest = 0;
    for (const PieSlice* s : listed)
        widest =
            std::max(widest, std::min(g.labels[static_cast<std::size_t>(s->index)].box.width(), widestText));
    const double left = std::max(rect.left() + 4, g.centre.x() - (textLeftOfSwatch + widest) / 2);
    double top = g.centre.y() + g.outerRadius + 4 + kListGap;
    for (const PieSlice* s : listed) {
        PieLabel& label = g.labels[static_cast<std::size_t>(s->index)];
        const double width = std::min(label.box.width(), widestText);
        label.box = QRectF(left + textLeftOfSwatch, top, width, line);
        label.swatch = QRectF(left, top + (line - kListSwatch) / 2, kListSwatch, kListSwatch);
        label.leader = QPolygonF();
        top += line;
    }
}

} // namespace

QFont PieChart::labelFont(const ChartContext& context) {
    QFont font = context.font(TextStyle::caption2);
    font.setWeight(QFont::DemiBold);
    return font;
}

PieChart::Geometry PieChart::layout(const QRectF& rect, const ChartContext& context) const {
    return layout(rect, labelFont(context));
}

double PieChart::leastRadius(const QRectF& rect) {
    const double fullRadius = std::max(0.0, std::min(rect.width(), rect.height()) / 2 - 4);
    return std::min(fullRadius, kLeastRadius);
}

PieChart::Geometry PieChart::layout(const QRectF& rect, const QFont& labelFont) const {
    const QFontMetricsF metrics(labelFont);
    Geometry g;
    g.centre = rect.center();
    g.slices = pieSlices(data);
    const double fullRadius = std::max(0.0, std::min(rect.width(), rect.height()) / 2 - 4);
    const double least = leastRadius(rect);
    double radius = fullRadius;
    // The room the names beside the donut take on its left and right.
    const auto sideRoom = [&] {
        std::pair<double, double> room{0, 0};
        for (const PieSlice& s : g.slices) {
            const PieLabel& label = g.labels[static_cast<std::size_t>(s.index)];
            if (!label.outside) continue;
            double& side = midAngle(s) < 180 ? room.second : room.first;
            side = std::max(side, label.box.width() + kLabelGap + 2);
        }
        return room;
    };
    const auto place = [&] {
        g.outerRadius = radius;
        g.innerRadius = radius / 2;
        g.labels.assign(data.size(), PieLabel{});
        placeInside(g, data, metrics, pieLabelWidth(rect));
    };
    // Names beside the donut need room at its sides: it shrinks for them (a
    // smaller ring may send more names outside, so the choice is made again).
    for (int pass = 0; pass < 3; ++pass) {
        place();
        const auto [left, right] = sideRoom();
        if (left == 0 && right == 0) break;
        const double fitting = std::clamp((rect.width() - 8 - left - right) / 2, least, fullRadius);
        if (fitting >= radius - 0.5) break;
        radius = fitting;
    }
    // Too narrow for names beside a donut of its least size: they are listed
    // under it instead, each after a swatch of its slice's colour, and the
    // donut takes the height the list leaves.
    const auto listBelow = [&] {
        const double line = metrics.height();
        int lines = 0;
        for (int pass = 0; pass < 3; ++pass) {
            const auto outside = static_cast<int>(
                std::count_if(g.labels.begin(), g.labels.end(), [](const PieLabel& l) { return l.outside; }));
            const int room =
                std::max(0, static_cast<int>((rect.height() - 2 * (least + 4) - kListGap) / line));
            lines = std::min(outside, room);
            const double wanted = std::clamp(
                (rect.height() - lines * line - (lines > 0 ? kListGap : 0)) / 2 - 4, least, fullRadius);
            if (pass > 0 && std::abs(wanted - radius) < 0.5) break;
            radius = wanted;
            g.centre = QPointF(rect.center().x(), rect.top() + 4 + radius);
            place();
        }
        placeBelow(g, rect, line, lines);
        return g;
    };
    const double leastName = metrics.horizontalAdvance(QStringLiteral("Wi\u2026")) + 2;
    if (const auto [left, right] = sideRoom();
        (left > 0 || right > 0) && (rect.width() - 8 - left - right) / 2 < least - 0.5)
        return listBelow();
    // The donut stands between the two columns of names: centred where
    // there is room, moved away from a single column where there is not.
    const auto [left, right] = sideRoom();
    const double lowest = rect.left() + 4 + left + radius;
    const double highest = rect.right() - 4 - right - radius;
    double x = lowest <= highest ? std::clamp(g.centre.x(), lowest, highest) : (lowest + highest) / 2;
    // The ring itself always stays inside the chart.
    x = std::clamp(x, rect.left() + 4 + radius,
                   std::max(rect.left() + 4 + radius, rect.right() - 4 - radius));
    if (std::abs(x - g.centre.x()) > 0.01) {
        g.centre.setX(x);
        place();
    }
    // A name beside the ring keeps at least its first letters and "…".
    if (!fitsBeside(g, rect, leastName)) return listBelow();
    placeOutside(g, rect, leastName);
    return g;
}

double PieChart::preferredHeight(const ChartContext&) const {
    return 200;
}

void PieChart::paint(QPainter& painter, const QRectF& rect, const ChartContext& context) const {
    const QFont font = labelFont(context);
    const Geometry g = layout(rect, font);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const PieSlice& s : g.slices) {
        if (s.spanAngle <= 0) continue;
        painter.setPen(QPen(context.theme.background, 1));
        painter.setBrush(data[static_cast<std::size_t>(s.index)].color);
        painter.drawPath(slicePath(g, s));
    }
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    for (std::size_t i = 0; i < g.labels.size(); ++i) {
        const PieLabel& label = g.labels[i];
        if (label.box.isNull()) continue;
        const QPointF baseline(label.box.left() + 1, label.box.top() + metrics.ascent());
        if (label.outside) {
            // Beside the donut: the name in the text colour, tied to its
            // slice by a leader line, or under it after its colour.
            if (!label.swatch.isNull()) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(data[i].color);
                painter.drawRoundedRect(label.swatch, 2, 2);
            } else {
                painter.setPen(QPen(data[i].color, 1));
                painter.setBrush(Qt::NoBrush);
                painter.drawPolyline(label.leader);
            }
            painter.setPen(context.theme.text);
            painter.drawText(baseline, isolatedText(shownLabel(data[i].label, metrics, label.box.width())));
            continue;
        }
        // White text on the ring, outlined in the slice's colour.
        QPainterPath rim;
        const QString shown = shownLabel(data[i].label, metrics, label.box.width());
        rim.addText(baseline, font, shown);
        painter.strokePath(rim, QPen(data[i].color, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The text itself stays text, so PDF readers can find and copy it.
        painter.setPen(Qt::white);
        painter.drawText(baseline, isolatedText(shown));
    }
    painter.restore();
}

std::optional<ChartHit> PieChart::hitTest(const QRectF& rect, QPointF position,
                                          const ChartContext& context) const {
    const Geometry g = layout(rect, context);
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
