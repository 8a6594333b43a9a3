#pragma once

// What every chart paints with: the paint context (theme, text sizes, time
// zone), the text styles, axes, legends and hover tooltips.
//
// Units: one unit of the painter is one point; on screen a point is a logical
// pixel, in PDF exports a PDF point. Fonts are sized in those units.

#include "components/charts/ChartColors.h"
#include "components/style/TextStyles.h"
#include "model/Timestamps.h"

#include <QFont>
#include <QLocale>
#include <QRectF>
#include <QString>
#include <QTimeZone>
#include <optional>
#include <vector>

class QPainter;
class QWidget;

namespace quorvane {

// A text style's font at a body size given in painter units (the interface's
// text styles, see TextStyles.h), never below `minimumSize` units.
QFont styledFont(const QFont& base, double bodySize, TextStyle style, double minimumSize = 0);

struct ChartContext {
    ChartTheme theme = ChartTheme::light();
    QFont baseFont;                              // family and hinting; its size is ignored
    double bodySize = 13;                        // body text size in painter units
    double minimumTextSize = kMinimumTextPoints; // no text smaller, in painter units
    QTimeZone zone = localTimeZone();
    QLocale locale;
    // On screen, the part of the chart's rectangle that needs painting; a chart
    // may leave out what lies wholly outside it. None: paint everything.
    std::optional<QRectF> exposed;
    // On screen: what a chart drew ahead for this frame (Chart::paintAhead)
    // is shown, and until it is ready an earlier frame's or nothing.
    bool drawnAhead = false;

    QFont font(TextStyle style) const { return styledFont(baseFont, bodySize, style, minimumTextSize); }

    // On screen: the widget's palette (light or dark) and font, no text
    // below the screen's minimum text size.
    static ChartContext forWidget(const QWidget* widget);
    // Exports and printed pages: light colours on white, 13 pt body text,
    // set without ligatures as printed text is (printTextFont).
    static ChartContext forExport();
};

// A tick of an axis: where it stands along the axis and what it reads.
struct AxisTick {
    double position = 0;
    QString label; // empty: the tick has a grid line but no label
};

// Width of the widest label, for laying out a value axis.
double widestLabel(const std::vector<AxisTick>& ticks, const QFont& font);

// Horizontal grid lines and labels left of `plot` (y axis of a chart).
void paintValueAxisLeft(QPainter& painter, const QRectF& plot, const std::vector<AxisTick>& ticks,
                        const ChartContext& context, bool grid = true);
// Vertical grid lines and labels under `plot` (value or date axis along x).
void paintAxisBelow(QPainter& painter, const QRectF& plot, const std::vector<AxisTick>& ticks,
                    const ChartContext& context, bool grid = true, bool centreLabels = true);
// The base line along the bottom of `plot`.
void paintBaseLine(QPainter& painter, const QRectF& plot, const ChartContext& context);
// The value axis and the category labels of a bar chart: horizontal bars take
// their labels in a column of `categoryLabelWidth` at the left of `rect`,
// vertical bars under the plot, each as wide as one band (`slot`).
void paintCategoryAxes(QPainter& painter, const QRectF& rect, const QRectF& plot, bool horizontal,
                       const std::vector<AxisTick>& valueTicks, const std::vector<AxisTick>& categoryTicks,
                       double categoryLabelWidth, double slot, const ChartContext& context);

struct LegendItem {
    QString label;
    QColor color;
};

// Height of a legend laid out in rows within `width` (0 with no items).
double legendHeight(const std::vector<LegendItem>& items, double width, const ChartContext& context);
// Circle swatch and label per item, left to right, wrapping into rows.
void paintLegend(QPainter& painter, const QRectF& rect, const std::vector<LegendItem>& items,
                 const ChartContext& context);

// What a hover read-out shows: a heading and coloured lines.
struct TooltipContent {
    QString title;
    std::vector<LegendItem> lines; // colour (may be invalid: no swatch) and text

    bool isEmpty() const { return title.isEmpty() && lines.empty(); }
};

// The read-out box placed beside `anchor`, kept inside `bounds`.
QRectF tooltipRect(const TooltipContent& content, QPointF anchor, const QRectF& bounds,
                   const ChartContext& context);
void paintTooltip(QPainter& painter, const TooltipContent& content, QPointF anchor, const QRectF& bounds,
                  const ChartContext& context);

// A text style's font for painting in `widget` (its font, size and the
// screen's minimum text size).
QFont widgetTextFont(const QWidget* widget, TextStyle style);

// A label of outside text as painted (`isolatedText`), cut with an ellipsis to
// fit `width`.
QString elided(const QString& text, const QFont& font, double width);

} // namespace quorvane
