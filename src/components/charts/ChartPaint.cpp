/*
 * Turns a context into fonts and paints the pieces charts share: axes, legend and hover read-out.
 * Measuring and painting run through the same layout code: legendHeight and paintLegend through
 * legendLayout, tooltipRect and paintTooltip through tipLayout and placedTip. Space reserved by
 * the first of each pair therefore fits what the second draws, provided both get the same items,
 * width and context. Tick positions arrive already in painter coordinates, and nothing is kept
 * between calls.
 */
#include "components/charts/ChartPaint.h"

#include "components/OutsideText.h"
#include "components/WrappedOutsideText.h"
#include "components/print/PrintText.h"
#include "model/Formatting.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace quorvane {

// The style's points are read against a 13 pt body, so a 10 pt style at a body size of 26 comes
// out at 20 units.
QFont styledFont(const QFont& base, double bodySize, TextStyle style, double minimumSize) {
    const TextStyleMetrics metrics = textStyleMetrics(style);
    const double size = std::max(minimumSize, bodySize * metrics.points / 13.0);
    const QFont::Weight weight = metrics.weight;
    QFont font = base;
    // A pixel size, unlike a point size, does not depend on the device's resolution, so one unit
    // stays one painter unit on screen and in a PDF. It must be above zero, hence the floor of 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    font.setWeight(weight);
    return font;
}

ChartContext ChartContext::forWidget(const QWidget* widget) {
    ChartContext context;
    context.theme = ChartTheme::forWidget(widget);
    context.baseFont = widget ? widget->font() : QGuiApplication::font();
    // QFontInfo gives the pixel size in use even for a font set in points, where
    // QFont::pixelSize() itself returns -1.
    context.bodySize = std::max(9, QFontInfo(context.baseFont).pixelSize());
    context.minimumTextSize = minimumTextPixels();
    return context;
}

QFont widgetTextFont(const QWidget* widget, TextStyle style) {
    return ChartContext::forWidget(widget).font(style);
}

// The exposed area stays unset and drawnAhead stays false, so a chart painted with this context
// leaves nothing out.
ChartContext ChartContext::forExport() {
    ChartContext context;
    context.theme = ChartTheme::light();
    context.theme.background = Qt::white;
    // Set as printed text is: a chart on a page or in a PDF file copies and
    // searches as written.
    context.baseFont = printTextFont(QGuiApplication::font());
    // Fixed instead of taken from the application font: at 13 styledFont's factor is 1, and
    // exported text keeps its size whatever the interface uses.
    context.bodySize = 13;
    return context;
}

// Shortens labels as paintValueAxisLeft does before drawing them, so pass the caption2 font used
// there. That method also keeps 4 units free between label and plot, to be added to this width. No
// ticks give 0.
double widestLabel(const std::vector<AxisTick>& ticks, const QFont& font) {
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const AxisTick& t : ticks)
        widest = std::max(widest, metrics.horizontalAdvance(elidableStart(t.label, 0)));
    return widest;
}

// Labels are right-aligned in a column from the painter's x = 0 to 4 units short of the plot, so
// the painter's origin has to be the chart's left edge and plot.left() has to include the label
// width.
void paintValueAxisLeft(QPainter& painter, const QRectF& plot, const std::vector<AxisTick>& ticks,
                        const ChartContext& context, bool grid) {
    const QFont font = context.font(TextStyle::caption2);
    const QFontMetricsF metrics(font);
    painter.save();
    painter.setFont(font);
    for (const AxisTick& t : ticks) {
        // Half a unit of tolerance keeps a tick that rounding pushed just past the edge: with the
        // bottom at 210, a tick at 210.3 is painted and one at 210.6 is not.
        if (t.position < plot.top() - 0.5 || t.position > plot.bottom() + 0.5) continue;
        if (grid) {
            painter.setPen(QPen(context.theme.grid, 0.5));
            painter.drawLine(QPointF(plot.left(), t.position), QPointF(plot.right(), t.position));
        }
        if (t.label.isEmpty()) continue;
        painter.setPen(context.theme.secondaryText);
        const double h = metrics.height();
        const QRectF box(0, t.position - h / 2, plot.left() - 4, h);
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, isolatedText(elidableStart(t.label, 0)));
    }
    painter.restore();
}

// Ticks must come in ascending position, because a label is checked only against the last one
// drawn to its left. Labels start 4 units under the plot, so the caller reserves that plus one
// line of caption2.
void paintAxisBelow(QPainter& painter, const QRectF& plot, const std::vector<AxisTick>& ticks,
                    const ChartContext& context, bool grid, bool centreLabels) {
    const QFont font = context.font(TextStyle::caption2);
    const QFontMetricsF metrics(font);
    painter.save();
    painter.setFont(font);
    // Far enough left that the first label passes the overlap check.
    double lastRight = -1e9;
    for (const AxisTick& t : ticks) {
        if (t.position < plot.left() - 0.5 || t.position > plot.right() + 0.5) continue;
        if (grid) {
            painter.setPen(QPen(context.theme.grid, 0.5));
            painter.drawLine(QPointF(t.position, plot.top()), QPointF(t.position, plot.bottom()));
        }
        painter.setPen(QPen(context.theme.axis, 0.5));
        painter.drawLine(QPointF(t.position, plot.bottom()), QPointF(t.position, plot.bottom() + 3));
        if (t.label.isEmpty()) continue;
        const QString label = isolatedText(elidableStart(t.label, plot.width()));
        const double w = metrics.horizontalAdvance(label);
        // An uncentred label starts 2 units right of its tick, reading as the name of the span
        // that begins there.
        double x = centreLabels ? t.position - w / 2 : t.position + 2;
        // Keep labels inside the chart and never on top of each other.
        x = std::min(x, plot.right() + 8 - w);
        // Labels keep 6 units apart: after one ending at 100, the next must start at 106 or later.
        // A skipped label still has its grid line and tick mark, and lastRight stays put so the
        // following label gets its chance.
        if (x < lastRight + 6) continue;
        lastRight = x + w;
        painter.setPen(context.theme.secondaryText);
        painter.drawText(QRectF(x, plot.bottom() + 4, w + 1, metrics.height()), Qt::AlignLeft | Qt::AlignTop,
                         label);
    }
    painter.restore();
}

void paintBaseLine(QPainter& painter, const QRectF& plot, const ChartContext& context) {
    painter.save();
    painter.setPen(QPen(context.theme.axis, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.restore();
}

namespace {

// Swatch size and gap serve both the legend and the read-out lines; the item and row gaps are the
// legend's alone.
constexpr double kSwatch = 8;
constexpr double kSwatchGap = 4;
constexpr double kItemGap = 12;
constexpr double kRowGap = 2;

// Item rectangles of a flowing legend, relative to (0, 0).
std::vector<QRectF> legendLayout(const std::vector<LegendItem>& items, double width, const QFont& font) {
    const QFontMetricsF metrics(font);
    std::vector<QRectF> boxes;
    double x = 0, y = 0;
    const double h = metrics.height();
    for (const LegendItem& item : items) {
        // An item is capped at the row's width, so an overlong label takes a row to itself and is
        // elided when painted.
        const double w =
            std::min(kSwatch + kSwatchGap + metrics.horizontalAdvance(elidableStart(item.label, width)),
                     std::max(width, 1.0));
        // Testing x > 0 stops an item that fills the row from leaving an empty row above it. With
        // width 200 and items of 90, 90 and 50, the first two stand at 0 and 102; the third would
        // start at 204 and opens the second row.
        if (x > 0 && x + w > width) {
            x = 0;
            y += h + kRowGap;
        }
        boxes.emplace_back(x, y, w, h);
        x += w + kItemGap;
    }
    return boxes;
}

} // namespace

double legendHeight(const std::vector<LegendItem>& items, double width, const ChartContext& context) {
    if (items.empty()) return 0;
    const auto boxes = legendLayout(items, width, context.font(TextStyle::caption));
    // Boxes flow downwards, so the last one lies in the lowest row. The early return above matters
    // because back() is undefined on an empty vector.
    return boxes.back().bottom();
}

// Only the top left corner and width of `rect` are used. The width must be the one given to
// legendHeight, or the rows break differently from the height reserved.
void paintLegend(QPainter& painter, const QRectF& rect, const std::vector<LegendItem>& items,
                 const ChartContext& context) {
    const QFont font = context.font(TextStyle::caption);
    const auto boxes = legendLayout(items, rect.width(), font);
    painter.save();
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const QRectF box = boxes[i].translated(rect.topLeft());
        painter.setPen(Qt::NoPen);
        painter.setBrush(items[i].color);
        painter.drawEllipse(QRectF(box.left(), box.center().y() - kSwatch / 2, kSwatch, kSwatch));
        painter.setPen(context.theme.secondaryText);
        const QRectF textBox(box.left() + kSwatch + kSwatchGap, box.top(), box.width() - kSwatch - kSwatchGap,
                             box.height());
        painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter,
                         elided(items[i].label, font, textBox.width()));
    }
    painter.restore();
}

namespace {

constexpr double kTipPadding = 6;
// Limit for the text without padding, so a box at this limit is 372 units wide.
constexpr double kTipWidth = 360;
// A heading as long as a line of the window's own tool tips (outsideToolTip)
// stays on one line; a longer one wraps over up to kTipTitleLines lines.
constexpr qsizetype kTipLineCharacters = 60;
constexpr int kTipTitleLines = 6;

// The broken title lines travel with the size, so painting uses the very breaks that were
// measured; `size` includes the padding on both sides.
struct TipLayout {
    QStringList title; // its lines
    QSizeF size;
};

// Settles the text width first, then wraps the title to it and adds up the lines. A title start
// measuring 420 in bounds 800 wide widens the room from 360 to 421, so it stays on one line; in
// bounds 300 wide the room shrinks to 288 and it wraps.
TipLayout tipLayout(const TooltipContent& content, const QRectF& bounds, const ChartContext& context) {
    const QFont font = context.font(TextStyle::caption);
    QFont bold = font;
    bold.setWeight(QFont::DemiBold);
    const QFontMetricsF titleMetrics(bold);
    const QFontMetricsF lineMetrics(font);
    TipLayout tip;
    double w = 0;
    double h = 0;
    double room = kTipWidth;
    if (!content.title.isEmpty()) {
        // Cutting to 480 UTF-16 units first keeps the grapheme count cheap for a very long title.
        const QString oneLine =
            leadingGraphemes(content.title.left(8 * kTipLineCharacters), kTipLineCharacters);
        // Rounded up with one unit to spare, because the room is truncated to an int for wrapping
        // and must not fall below the title's own width.
        room = std::max(room, std::ceil(titleMetrics.horizontalAdvance(isolatedText(oneLine))) + 1);
        room = std::min(room, std::max(kTipWidth, bounds.width() - 2 * kTipPadding));
    }
    // Never wider than the chart: a title that does not fit wraps inside it.
    room = std::max(1.0, std::min(room, bounds.width() - 2 * kTipPadding));
    if (!content.title.isEmpty()) {
        const WrappedLines lines =
            wrappedOutsideLines(content.title, bold, static_cast<int>(room), kTipTitleLines);
        tip.title = lines.text.split(u'\n');
        for (const QString& line : tip.title)
            w = std::max(w, titleMetrics.horizontalAdvance(line));
        h = tip.title.size() * titleMetrics.height();
    }
    // The value lines are cut to the tip's width: a label is measured by the start that can show.
    for (const LegendItem& line : content.lines) {
        // An invalid colour means no swatch, and the text then starts at the padding; paintTooltip
        // makes the same choice.
        const double swatch = line.color.isValid() ? kSwatch + kSwatchGap : 0;
        w = std::max(w,
                     std::min(room, swatch + lineMetrics.horizontalAdvance(elidableStart(line.label, room))));
        h += lineMetrics.height();
    }
    tip.size = {std::min(w, room) + 2 * kTipPadding, h + 2 * kTipPadding};
    return tip;
}

// A 100 × 40 tip at anchor (250, 20) in bounds 300 × 200 would reach x = 362 and y = -28, so both
// sides flip and it lands at (138, 32).
QRectF placedTip(QSizeF size, QPointF anchor, const QRectF& bounds) {
    // Prefer right of and above the pointer; flip when that leaves the bounds.
    double x = anchor.x() + 12;
    if (x + size.width() > bounds.right()) x = anchor.x() - 12 - size.width();
    double y = anchor.y() - size.height() - 8;
    if (y < bounds.top()) y = anchor.y() + 12;
    // The inner max keeps the upper limit from dropping below the lower one, which std::clamp does
    // not allow. A tip larger than the bounds then sticks to their left or top edge.
    x = std::clamp(x, bounds.left(), std::max(bounds.left(), bounds.right() - size.width()));
    y = std::clamp(y, bounds.top(), std::max(bounds.top(), bounds.bottom() - size.height()));
    return {QPointF(x, y), size};
}

} // namespace

// Gives the box paintTooltip fills for the same arguments. Empty content still yields the bare
// padding, 12 × 12, where paintTooltip draws nothing.
QRectF tooltipRect(const TooltipContent& content, QPointF anchor, const QRectF& bounds,
                   const ChartContext& context) {
    return placedTip(tipLayout(content, bounds, context).size, anchor, bounds);
}

void paintTooltip(QPainter& painter, const TooltipContent& content, QPointF anchor, const QRectF& bounds,
                  const ChartContext& context) {
    if (content.isEmpty()) return;
    const TipLayout tip = tipLayout(content, bounds, context);
    const QRectF box = placedTip(tip.size, anchor, bounds);
    const QFont font = context.font(TextStyle::caption);
    QFont bold = font;
    bold.setWeight(QFont::DemiBold);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(context.theme.tooltipBorder, 1));
    painter.setBrush(context.theme.tooltipBackground);
    // Inset by half the pen's width, so the border lies wholly inside the box that tooltipRect
    // reports.
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    // Runs down through title and value lines with the same line heights tipLayout added up, so
    // the last line ends one padding above the box's bottom.
    double y = box.top() + kTipPadding;
    const double innerWidth = box.width() - 2 * kTipPadding;
    if (!tip.title.isEmpty()) {
        const QFontMetricsF m(bold);
        painter.setFont(bold);
        painter.setPen(context.theme.text);
        for (const QString& line : tip.title) {
            painter.drawText(QRectF(box.left() + kTipPadding, y, innerWidth, m.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, line);
            y += m.height();
        }
    }
    const QFontMetricsF m(font);
    painter.setFont(font);
    for (const LegendItem& line : content.lines) {
        double x = box.left() + kTipPadding;
        if (line.color.isValid()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(line.color);
            painter.drawEllipse(QRectF(x, y + (m.height() - kSwatch) / 2, kSwatch, kSwatch));
            x += kSwatch + kSwatchGap;
        }
        painter.setPen(context.theme.text);
        // What is left of the line after the swatch; a label that tipLayout capped is elided to
        // this width.
        const double w = box.right() - kTipPadding - x;
        painter.drawText(QRectF(x, y, w, m.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         elided(line.label, font, w));
        y += m.height();
    }
    painter.restore();
}

// The label is shortened to a start that can fill `width` before it is measured, so a very long
// text costs little. A negative width counts as 0.
QString elided(const QString& text, const QFont& font, double width) {
    return QFontMetricsF(font).elidedText(isolatedText(elidableStart(text, width)), Qt::ElideRight,
                                          std::max(0.0, width));
}

// Category positions are band centres, along y for horizontal bars and along x for vertical ones.
// `slot` is read only for vertical bars, `categoryLabelWidth` only for horizontal ones. The band
// height comes from the first two ticks, so even spacing is assumed; a single category gets the
// whole plot height.
void paintCategoryAxes(QPainter& painter, const QRectF& rect, const QRectF& plot, bool horizontal,
                       const std::vector<AxisTick>& valueTicks, const std::vector<AxisTick>& categoryTicks,
                       double categoryLabelWidth, double slot, const ChartContext& context) {
    const QFont labelFont = context.font(TextStyle::caption2);
    const QFontMetricsF metrics(labelFont);
    if (horizontal) {
        paintAxisBelow(painter, plot, valueTicks, context);
    } else {
        paintValueAxisLeft(painter, plot, valueTicks, context);
        paintBaseLine(painter, plot, context);
    }
    // This font and pen remain set on the painter after the call; the axis helpers above restore
    // what they change.
    painter.setFont(labelFont);
    painter.setPen(context.theme.secondaryText);
    // Horizontal bars: a label wider than its column wraps between words over
    // the lines its band has room for, and is cut only beyond them.
    const double band = categoryTicks.size() > 1
                            ? std::abs(categoryTicks[1].position - categoryTicks[0].position)
                            : plot.height();
    for (const AxisTick& t : categoryTicks) {
        if (horizontal) {
            // Only the start that the band's lines can show is measured and wrapped.
            const QString label =
                elidableStart(t.label, categoryLabelWidth * std::max(1.0, band / metrics.height()));
            if (metrics.horizontalAdvance(label) > categoryLabelWidth) {
                // Broken as a printed cell breaks: inside a word (an address,
                // a host name) only with the continuation mark.
                const QString lines = wrapForPrint(label, categoryLabelWidth, [&](const QString& line) {
                                          return metrics.horizontalAdvance(line);
                                      }).join(QLatin1Char('\n'));
                const int flags = Qt::AlignRight | Qt::AlignVCenter;
                // Measured in a box tall enough not to limit the result, so the height is that of
                // the lines as broken.
                const double height =
                    metrics.boundingRect(QRectF(0, 0, categoryLabelWidth, 1e6), flags, lines).height();
                // With 12 units a line and a band of 40, three lines fit and are drawn centred on
                // the tick. Four would need 48 and spill into the next band, so the label falls
                // through to a single elided line.
                if (height <= band) {
                    painter.drawText(QRectF(rect.left(), t.position - height / 2, categoryLabelWidth, height),
                                     flags, lines);
                    continue;
                }
            }
            const QRectF box(rect.left(), t.position - metrics.height() / 2, categoryLabelWidth,
                             metrics.height());
            painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, elided(t.label, labelFont, box.width()));
        } else {
            // A space short of its slot: a label as wide as its slot would
            // run into its neighbour's ("Henrik DahlClara Men…").
            const double room = std::max(slot - metrics.horizontalAdvance(QLatin1Char(' ')), 1.0);
            // The box spans the whole slot while the text is cut to `room`: with a slot of 60 and
            // a space of 3, a label takes at most 57 and, being centred, leaves 1.5 on either
            // side.
            const QRectF box(t.position - slot / 2, plot.bottom() + 4, slot, metrics.height());
            painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, elided(t.label, labelFont, room));
        }
    }
}

} // namespace quorvane
