/*
 * Arranges the items in equal columns, as many as the width allows. One routine, arrange(), does
 * both the measuring for the size queries and the placing for setGeometry(), so the height a
 * parent reserves is the height the rows take.
 */
#include "components/cards/AdaptiveGridLayout.h"

#include <QWidget>

namespace quorvane {

AdaptiveGridLayout::AdaptiveGridLayout(int minimumColumnWidth, int columnSpacing, int rowSpacing,
                                       QWidget* parent)
    : ItemListLayout(parent)
    , minimumColumnWidth_(minimumColumnWidth)
    , columnSpacing_(columnSpacing)
    , rowSpacing_(rowSpacing) {}

int AdaptiveGridLayout::columnsFor(int width) const {
    // n columns need n widths but n - 1 gaps, so one gap is added to the width: with 200-pixel
    // columns and 10-pixel gaps, 630 gives 640 / 210 = 3. The width excludes the margins.
    return std::max(1, (width + columnSpacing_) / (minimumColumnWidth_ + columnSpacing_));
}

int AdaptiveGridLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

QSize AdaptiveGridLayout::minimumSize() const {
    const QMargins m = contentsMargins();
    return QSize(minimumColumnWidth_ + m.left() + m.right(),
                 heightForWidth(minimumColumnWidth_ + m.left() + m.right()));
}

QSize AdaptiveGridLayout::sizeHint() const {
    const QMargins m = contentsMargins();
    // Two columns are the preferred width.
    const int width = 2 * minimumColumnWidth_ + columnSpacing_ + m.left() + m.right();
    return QSize(width, heightForWidth(width));
}

void AdaptiveGridLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int AdaptiveGridLayout::arrange(const QRect& outer, bool apply) const {
    const QRect rect = outer.marginsRemoved(contentsMargins());
    QList<QLayoutItem*> shown;
    for (QLayoutItem* item : items_)
        if (!item->isEmpty()) shown.append(item);
    // With nothing to show, the height is the top and bottom margins alone.
    if (shown.isEmpty()) return outer.height() - rect.height();

    const int columns = columnsFor(rect.width());
    // Whole-pixel division: 630 pixels in 3 columns with 10-pixel gaps gives 610 / 3 = 203, and
    // the odd pixel stays free at the right.
    const int columnWidth = std::max(1, (rect.width() - (columns - 1) * columnSpacing_) / columns);
    int y = rect.top();
    for (int first = 0; first < shown.size(); first += columns) {
        const int last = std::min<int>(first + columns, static_cast<int>(shown.size()));
        int rowHeight = 0;
        for (int i = first; i < last; ++i) {
            QLayoutItem* item = shown.at(i);
            rowHeight = std::max(rowHeight, item->hasHeightForWidth() ? item->heightForWidth(columnWidth)
                                                                      : item->sizeHint().height());
        }
        if (apply)
            for (int i = first; i < last; ++i)
                shown.at(i)->setGeometry(QRect(rect.left() + (i - first) * (columnWidth + columnSpacing_), y,
                                               columnWidth, rowHeight));
        y += rowHeight + rowSpacing_;
    }
    // Takes back the gap added after the last row; y started below the top margin, so only the
    // bottom one is still to add.
    y -= rowSpacing_;
    return y - outer.top() + contentsMargins().bottom();
}

} // namespace quorvane
