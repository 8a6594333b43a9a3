/*
 * Paints named symbols in a given colour, either straight into a painter or as a pixmap. Names
 * that have an icon are rendered through it and then recoloured as a whole; for the others a
 * simple shape is drawn, chosen from words within the name. Both public painting functions make
 * that choice by testing the icon for null, and paintSymbol hands the icon case on to
 * tintedSymbol.
 */
#include "components/style/SymbolGlyphs.h"

#include "components/style/Icons.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <cmath>
#include <numbers>

namespace quorvane {

namespace {

// A mark (cross, exclamation, i, ?) centred in `r`, in `color`.
void paintMark(QPainter& p, const QRectF& r, QChar mark, const QColor& color) {
    const double w = r.width();
    // Strokes scale with the box but stay at least one unit wide: 32 gives 3.52, while 8 would
    // give 0.88 and gets 1.
    QPen pen(color, std::max(1.0, w * 0.11), Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QPointF c = r.center();
    if (mark == QLatin1Char('x')) {
        const double d = w * 0.18;
        p.drawLine(QPointF(c.x() - d, c.y() - d), QPointF(c.x() + d, c.y() + d));
        p.drawLine(QPointF(c.x() - d, c.y() + d), QPointF(c.x() + d, c.y() - d));
    } else if (mark == QLatin1Char('!')) {
        p.drawLine(QPointF(c.x(), c.y() - w * 0.2), QPointF(c.x(), c.y() + w * 0.06));
        // With a round cap a point comes out as a dot as wide as the stroke.
        p.drawPoint(QPointF(c.x(), c.y() + w * 0.22));
    } else if (mark == QLatin1Char('i')) {
        p.drawPoint(QPointF(c.x(), c.y() - w * 0.2));
        p.drawLine(QPointF(c.x(), c.y() - w * 0.04), QPointF(c.x(), c.y() + w * 0.22));
    } else if (mark == QLatin1Char('?')) {
        QFont f = QGuiApplication::font();
        // At least 1, since setPixelSize() needs a positive size.
        f.setPixelSize(std::max(1, static_cast<int>(w * 0.62)));
        f.setBold(true);
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
    }
}

// The start of the name picks the mark, words within it pick the outline, and a ".fill" ending
// swaps a stroked outline for a solid one.
void paintFallback(QPainter& p, const QRectF& box, const QString& name, const QColor& color) {
    // Leaves 88 of 100 units, room for the outline's stroke: its half width is about 4 units,
    // inside the margin of 6.
    const QRectF r =
        box.adjusted(box.width() * 0.06, box.height() * 0.06, -box.width() * 0.06, -box.height() * 0.06);
    const bool filled = name.endsWith(QLatin1String(".fill"));
    // On a solid shape the mark needs a colour other than the shape's own.
    const QColor inner = filled ? QColor(Qt::white) : color;
    QChar mark = QLatin1Char(' ');
    if (name.startsWith(QLatin1String("xmark")))
        mark = QLatin1Char('x');
    else if (name.startsWith(QLatin1String("exclamationmark")))
        mark = QLatin1Char('!');
    else if (name.startsWith(QLatin1String("info")))
        mark = QLatin1Char('i');
    else if (name.startsWith(QLatin1String("questionmark")))
        mark = QLatin1Char('?');

    QPainterPath outline;
    // Octagon and triangle are tested before the circle, which takes any name with a mark:
    // "xmark.octagon" would otherwise become a circle.
    if (name.contains(QLatin1String("octagon"))) {
        const QPointF c = r.center();
        const double rad = r.width() / 2;
        for (int i = 0; i < 8; ++i) {
            // Starting at 22.5° puts flat sides, not corners, at the top, bottom, left and right.
            const double a = (22.5 + 45.0 * i) * std::numbers::pi / 180.0;
            const QPointF pt(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a));
            if (i == 0)
                outline.moveTo(pt);
            else
                outline.lineTo(pt);
        }
        outline.closeSubpath();
    } else if (name.contains(QLatin1String("triangle"))) {
        outline.moveTo(r.center().x(), r.top());
        outline.lineTo(r.right(), r.bottom() - r.height() * 0.06);
        outline.lineTo(r.left(), r.bottom() - r.height() * 0.06);
        outline.closeSubpath();
    } else if (mark != QLatin1Char(' ') || name.contains(QLatin1String("circle"))) {
        outline.addEllipse(r);
    } else if (name == QLatin1String("square.and.arrow.up")) {
        // Open strokes with nothing to fill, so this branch draws for itself and returns before
        // the shared outline code.
        QPen pen(color, std::max(1.0, r.width() * 0.09), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const double x = r.center().x();
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.center().y() + r.height() * 0.1));
        p.drawLine(QPointF(x, r.top()), QPointF(x - r.width() * 0.18, r.top() + r.height() * 0.18));
        p.drawLine(QPointF(x, r.top()), QPointF(x + r.width() * 0.18, r.top() + r.height() * 0.18));
        QPainterPath tray;
        tray.moveTo(r.left() + r.width() * 0.28, r.top() + r.height() * 0.4);
        tray.lineTo(r.left() + r.width() * 0.12, r.top() + r.height() * 0.4);
        tray.lineTo(r.left() + r.width() * 0.12, r.bottom());
        tray.lineTo(r.right() - r.width() * 0.12, r.bottom());
        tray.lineTo(r.right() - r.width() * 0.12, r.top() + r.height() * 0.4);
        tray.lineTo(r.right() - r.width() * 0.28, r.top() + r.height() * 0.4);
        p.drawPath(tray);
        return;
    } else {
        // An unknown symbol: a small dot keeps the layout of the row.
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        const double d = r.width() * 0.45;
        p.drawEllipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
        return;
    }
    if (filled) {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
    } else {
        p.setPen(QPen(color, std::max(1.0, r.width() * 0.09)));
        p.setBrush(Qt::NoBrush);
    }
    p.drawPath(outline);
    if (mark != QLatin1Char(' ')) {
        // A triangle is narrow at the top, so its mark sits a tenth of the height lower, where
        // there is more width.
        const QRectF markBox =
            name.contains(QLatin1String("triangle")) ? r.translated(0, r.height() * 0.1) : r;
        paintMark(p, markBox, mark, inner);
    }
}

} // namespace

void paintSymbol(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color) {
    // Also restores the pen, brush and font that paintFallback changes, whichever of its returns
    // it takes.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (symbolIcon(name).isNull()) {
        paintFallback(painter, rect, name, color);
    } else {
        const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        // The longer side, rounded up, so the pixmap is not enlarged: 15.2 × 12 asks for 16.
        const int size = static_cast<int>(std::ceil(std::max(rect.width(), rect.height())));
        // The empty source rectangle means the whole pixmap. It is square and gets scaled to
        // `rect`, so a square `rect` keeps the symbol's shape.
        painter.drawPixmap(rect, tintedSymbol(name, color, size, dpr), QRectF());
    }
    painter.restore();
}

// `size` is in logical units and the pixmap in device pixels, rounded up: 15 at a ratio of 1.5 is
// 22.5 and gives 23.
QPixmap tintedSymbol(const QString& name, const QColor& color, int size, qreal devicePixelRatio) {
    const int px = std::max(1, static_cast<int>(std::ceil(size * devicePixelRatio)));
    QPixmap pixmap(px, px);
    pixmap.fill(Qt::transparent);
    const QIcon icon = symbolIcon(name);
    QPainter p(&pixmap);
    if (icon.isNull()) {
        // A symbol the bundled set lacks: a drawn stand-in keeps the layout.
        p.setRenderHint(QPainter::Antialiasing);
        paintFallback(p, QRectF(0, 0, px, px), name, color);
    } else {
        p.drawPixmap(0, 0, icon.pixmap(QSize(px, px)));
        // SourceIn keeps the coverage already drawn and replaces its colour, so the palette colour
        // the icon came in does not show. A half-covered edge pixel stays half covered in an
        // opaque `color`.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(pixmap.rect(), color);
    }
    p.end();
    // Set after painting, because the drawing above counts in raw pixels; with the ratio already
    // set, px would be scaled again.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

// No fixed colour, so the entry follows the palette when it is selected or disabled.
QIcon symbolMenuIcon(const QString& name) {
    return symbolIcon(name);
}

} // namespace quorvane
