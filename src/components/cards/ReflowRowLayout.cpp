/*
 * Switches a box layout between row and column by comparing the width on offer with
 * sideBySideWidth(). setGeometry() makes the switch, while heightForWidth() has to foretell its
 * outcome without changing the direction. Both use the same threshold; if they differed, the
 * parent would reserve the height of one arrangement and get the other.
 */
#include "components/cards/ReflowRowLayout.h"

#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace quorvane {

ReflowRowLayout::ReflowRowLayout(QWidget* parent)
    : QBoxLayout(QBoxLayout::LeftToRight, parent) {}

ReflowRowLayout::ReflowRowLayout(SideBySideAt sideBySideAt, QWidget* parent)
    : QBoxLayout(QBoxLayout::LeftToRight, parent)
    , sideBySideAt_(sideBySideAt) {}

int ReflowRowLayout::gap() const {
    if (spacing() >= 0) return spacing();
    const QWidget* parent = parentWidget();
    return parent ? parent->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) : 6;
}

int ReflowRowLayout::sideBySideWidth() const {
    const QMargins m = contentsMargins();
    int width = m.left() + m.right();
    int shown = 0;
    for (int i = 0; i < count(); ++i) {
        QLayoutItem* item = itemAt(i);
        if (item->isEmpty()) continue;
        // The larger of the two, as a size hint may lie below the item's minimum.
        width += sideBySideAt_ == SideBySideAt::preferredWidths
                     ? std::max(item->sizeHint().width(), item->minimumSize().width())
                     : item->minimumSize().width();
        ++shown;
    }
    // One gap fewer than the items shown: three items of 100 with a gap of 6 and no margins need
    // 312.
    return width + std::max(0, shown - 1) * gap();
}

int ReflowRowLayout::heightForWidth(int width) const {
    const QMargins m = contentsMargins();
    const bool sideBySide = width >= sideBySideWidth();
    // Laid out this way already: the box's own share-out of the width.
    if (sideBySide == (direction() == LeftToRight))
        return QBoxLayout::hasHeightForWidth() ? QBoxLayout::heightForWidth(width)
                                               : QBoxLayout::sizeHint().height();
    const int inner = std::max(0, width - m.left() - m.right());
    int height = 0;
    int shown = 0;
    for (int i = 0; i < count(); ++i) {
        QLayoutItem* item = itemAt(i);
        if (item->isEmpty()) continue;
        // The box cannot be asked about a direction it is not in, so this estimates: a row item
        // gets its preferred width, a stacked one the full inner width.
        const int itemWidth = sideBySide ? std::min(inner, item->sizeHint().width()) : inner;
        const int h = item->hasHeightForWidth()
                          ? item->heightForWidth(std::max(itemWidth, item->minimumSize().width()))
                          : item->sizeHint().height();
        // A row is as tall as its tallest item, a column as tall as the sum.
        height = sideBySide ? std::max(height, h) : height + h;
        ++shown;
    }
    if (!sideBySide) height += std::max(0, shown - 1) * gap();
    return height + m.top() + m.bottom();
}

QSize ReflowRowLayout::minimumSize() const {
    const QMargins m = contentsMargins();
    int width = 0;
    for (int i = 0; i < count(); ++i)
        if (QLayoutItem* item = itemAt(i); !item->isEmpty())
            width = std::max(width, item->minimumSize().width());
    // Reporting only the widest item lets the parent shrink the row below its side-by-side width,
    // which is what makes stacking possible.
    return QSize(width + m.left() + m.right(), QBoxLayout::minimumSize().height());
}

QSize ReflowRowLayout::sizeHint() const {
    const QMargins m = contentsMargins();
    int width = 0;
    int height = 0;
    int shown = 0;
    for (int i = 0; i < count(); ++i) {
        QLayoutItem* item = itemAt(i);
        if (item->isEmpty()) continue;
        // Summed here because the box's own hint follows the current direction and would be a
        // column's while stacked.
        width += item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
        ++shown;
    }
    return QSize(width + std::max(0, shown - 1) * gap() + m.left() + m.right(),
                 height + m.top() + m.bottom());
}

void ReflowRowLayout::setGeometry(const QRect& rect) {
    const Direction wanted = rect.width() >= sideBySideWidth() ? LeftToRight
                             : lastOnTop_                      ? BottomToTop
                                                               : TopToBottom;
    // Must come before the base call, which places the items along the current direction.
    if (wanted != direction()) setDirection(wanted);
    QBoxLayout::setGeometry(rect);
}

} // namespace quorvane
