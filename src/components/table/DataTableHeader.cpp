/*
 * Draws each header section by hand and keeps track of which resize line the pointer is on; the
 * base class still gets each mouse event and does the resizing and clicking. A move stores the
 * line under the pointer in `hovered_`, a left press copies it to `dragging_`, and a release
 * clears the drag and looks again. Painting reads both through `activeHandle()`, where a drag wins
 * over a hover, and takes the chevron from the last `setSortState`.
 */
#include "components/table/DataTableHeader.h"

#include "components/table/TableStyle.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace quorvane {

DataTableHeader::DataTableHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setHighlightSections(false);
    setSortIndicatorShown(false);
    // Without tracking, moves arrive only while a button is down, and no line would light up
    // before a press.
    setMouseTracking(true);
    setDefaultAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    setFont(tablestyle::captionFont(font()));
}

void DataTableHeader::setSortState(std::optional<int> column, bool ascending) {
    sortColumn_ = column;
    sortAscending_ = ascending;
    viewport()->update();
}

QSize DataTableHeader::sizeHint() const {
    QFont bold = font();
    bold.setWeight(QFont::DemiBold);
    // The 12 pixels are the 6 above and 6 below that `paintSection` takes off, measured in the
    // same demi-bold weight.
    return {QHeaderView::sizeHint().width(), QFontMetrics(bold).height() + 12};
}

void DataTableHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    painter->save();
    const QPalette pal = palette();
    painter->fillRect(rect, tablestyle::controlBackground(pal));

    QFont bold = font();
    bold.setWeight(QFont::DemiBold);
    painter->setFont(bold);
    painter->setPen(pal.color(QPalette::WindowText));
    const QRect content = rect.adjusted(8, 6, -8, -6);
    const QString label = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    const QFontMetrics metrics(bold);
    const bool sorted = sortColumn_ && *sortColumn_ == logicalIndex;
    const int chevron = sorted ? QFontMetrics(tablestyle::caption2Font(font())).height() : 0;
    // Room for the chevron and its gap of 4 comes off first: a content width of 100 with a chevron
    // of 12 leaves 84 for the label. A very narrow column gives 0, never a negative width.
    const int labelRoom = std::max(0, content.width() - (sorted ? chevron + 4 : 0));
    const QString shown = metrics.elidedText(label, Qt::ElideRight, labelRoom);
    const QRect labelRect = QStyle::visualRect(
        layoutDirection(), content, QRect(content.left(), content.top(), labelRoom, content.height()));
    painter->drawText(labelRect, Qt::AlignLeading | Qt::AlignVCenter, shown);
    if (sorted) {
        // The chevron follows the drawn text, not the column's edge; the cap at `labelRoom` keeps
        // it inside the content when the label fills its room.
        const int x = content.left() + std::min(metrics.horizontalAdvance(shown), labelRoom) + 4;
        const QRect iconRect = QStyle::visualRect(
            layoutDirection(), content, QRect(x, content.center().y() - chevron / 2, chevron, chevron));
        const QIcon icon = sortAscending_ ? tablestyle::symbol(QStringLiteral("chevron.up"))
                                          : tablestyle::symbol(QStringLiteral("chevron.down"));
        icon.paint(painter, iconRect);
    }

    // The resize line of every column but the last.
    if (logicalIndex < count() - 1) {
        const bool active = activeHandle() == logicalIndex;
        const int width = active ? 2 : 1;
        const int x = layoutDirection() == Qt::RightToLeft ? rect.left() : rect.right() - width + 1;
        painter->fillRect(QRect(x, rect.top(), width, rect.height()),
                          active ? tablestyle::accent(pal) : tablestyle::separator(pal));
    }
    painter->restore();
}

// Walks the columns in visual order and gives the logical index of the first line within reach: an
// edge at 100 answers from 96 to 104. The visually last column has no handle, and right to left
// the trailing edge is the section's left one.
std::optional<int> DataTableHeader::handleAt(int x) const {
    for (int visual = 0; visual + 1 < count(); ++visual) {
        const int logical = logicalIndex(visual);
        if (isSectionHidden(logical)) continue;
        const int start = sectionViewportPosition(logical);
        const int edge = layoutDirection() == Qt::RightToLeft ? start : start + sectionSize(logical);
        if (std::abs(x - edge) <= kHandleReach) return logical;
    }
    return std::nullopt;
}

void DataTableHeader::setHovered(std::optional<int> column) {
    if (hovered_ == column) return;
    hovered_ = column;
    viewport()->update();
}

void DataTableHeader::mouseMoveEvent(QMouseEvent* event) {
    // During a drag the hover stays as it was, so passing over other lines doesn't light them.
    if (!dragging_) setHovered(handleAt(event->position().toPoint().x()));
    if (hovered_ || dragging_)
        viewport()->setCursor(Qt::SplitHCursor);
    else
        viewport()->unsetCursor();
    QHeaderView::mouseMoveEvent(event);
}

void DataTableHeader::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && hovered_) dragging_ = hovered_;
    QHeaderView::mousePressEvent(event);
}

void DataTableHeader::mouseReleaseEvent(QMouseEvent* event) {
    dragging_.reset();
    setHovered(handleAt(event->position().toPoint().x()));
    viewport()->update();
    QHeaderView::mouseReleaseEvent(event);
}

void DataTableHeader::leaveEvent(QEvent* event) {
    // A drag may leave the header; its line stays marked until the release.
    if (!dragging_) setHovered(std::nullopt);
    viewport()->unsetCursor();
    QHeaderView::leaveEvent(event);
}

} // namespace quorvane
