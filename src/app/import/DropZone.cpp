/*
 * Takes drags that carry URLs and passes the dropped ones on by signal, without looking at the
 * files. The drag handlers feed a single flag, changed through setDragOver alone, which repaints
 * the frame and tells listeners; painting reads that flag for the tint and the stroke.
 */
#include "app/import/DropZone.h"

#include "app/shell/ShellLook.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>

namespace quorvane {

DropZone::DropZone(QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("dropZone"));
    setAcceptDrops(true);
}

void DropZone::setDragOver(bool value) {
    // Repeated values stop here, so listeners hear of real changes only.
    if (dragOver_ == value) return;
    dragOver_ = value;
    update();
    emit dragOverChanged(value);
}

void DropZone::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal lineWidth = 2;
    // Stroked inside the edge: the line's centre lies half its width in.
    const QRectF frame =
        QRectF(rect()).adjusted(lineWidth / 2, lineWidth / 2, -lineWidth / 2, -lineWidth / 2);
    QPainterPath path;
    path.addRoundedRect(frame, 12, 12);
    const QColor accent = accentColor(this);
    if (dragOver_) {
        QColor tint = accent;
        tint.setAlphaF(0.05f);
        painter.fillPath(path, tint);
    }
    QColor stroke = dragOver_ ? accent : palette().color(QPalette::WindowText);
    if (!dragOver_) stroke.setAlphaF(0.3f * 0.62f);
    QPen pen(stroke, lineWidth);
    pen.setDashPattern({4, 4}); // in line widths: 8 drawn, 8 gap
    painter.setPen(pen);
    painter.drawPath(path);
}

void DropZone::dragEnterEvent(QDragEnterEvent* event) {
    // A drag without URLs is left unaccepted, and Qt then sends the zone no moves or drop for it.
    if (!event->mimeData()->hasUrls()) return;
    event->acceptProposedAction();
    setDragOver(true);
}

void DropZone::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void DropZone::dragLeaveEvent(QDragLeaveEvent*) {
    setDragOver(false);
}

void DropZone::dropEvent(QDropEvent* event) {
    // Qt sends no leave event after a drop, so the tint is taken back here, before the receivers
    // of urlsDropped run.
    setDragOver(false);
    // Every drop counts as handled, also one that brings no acceptable file.
    event->acceptProposedAction();
    emit urlsDropped(event->mimeData()->urls());
}

} // namespace quorvane
