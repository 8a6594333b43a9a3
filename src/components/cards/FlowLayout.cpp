/*
 * Places items in wrapping lines and computes the height they take. heightForWidth() and
 * setGeometry() both go through arrange(), which moves items only when asked to, so the height
 * promised for a width matches the later placement. Items that report isEmpty(), such as hidden
 * widgets, take neither width nor spacing.
 */
#include "components/cards/FlowLayout.h"

#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

namespace quorvane {

FlowLayout::FlowLayout(int spacing, int lineSpacing, QWidget* parent)
    : ItemListLayout(parent)
    , spacing_(spacing)
    , lineSpacing_(lineSpacing) {}

int FlowLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty()) size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size.grownBy(m);
}

QSize FlowLayout::sizeHint() const {
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        const QSize hint = item->sizeHint();
        width += hint.width() + (shown++ > 0 ? spacing_ : 0);
        height = std::max(height, hint.height());
    }
    const QMargins m = contentsMargins();
    return QSize(width, height).grownBy(m);
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& outer, bool apply) const {
    const QRect rect = outer.marginsRemoved(contentsMargins());
    // One line at a time: its items are known before they are placed.
    std::vector<std::pair<QLayoutItem*, QSize>> line;
    int lineWidth = 0;
    int y = rect.y();
    int lineHeight = 0;
    const auto place = [&] {
        // QRect::right() is one less than x + width, hence the + 1: in a rect 100 wide from 0, a
        // line of 30 starts at 99 + 1 - 30 = 70.
        int x = trailing_ ? rect.right() + 1 - lineWidth : rect.x();
        for (const auto& [item, size] : line) {
            const int top = trailing_ || centred_ ? y + (lineHeight - size.height()) / 2 : y;
            if (apply) item->setGeometry(QRect(QPoint(x, top), size));
            x += size.width() + spacing_;
        }
    };
    for (QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        const QSize hint = item->sizeHint().boundedTo(QSize(std::max(1, rect.width()), QWIDGETSIZE_MAX));
        // A line takes at least one item before it can break. At width 100 and spacing 8, items of
        // 40 fit twice (88); a third would need 136 and starts the next line.
        if (!line.empty() && lineWidth + spacing_ + hint.width() > rect.width()) {
            place();
            line.clear();
            lineWidth = 0;
            y += lineHeight + lineSpacing_;
            lineHeight = 0;
        }
        lineWidth += (line.empty() ? 0 : spacing_) + hint.width();
        line.emplace_back(item, hint);
        lineHeight = std::max(lineHeight, hint.height());
    }
    // The loop places a line only when a further item overflows it, so the last one is still
    // pending here.
    place();
    const QMargins m = contentsMargins();
    return y + lineHeight - rect.y() + m.top() + m.bottom();
}

} // namespace quorvane
