#pragma once

// Symbols of cards, badges, alert boxes, charts and the shell's screens, tinted
// in one colour. They come from the application's icon table
// (components/style/Icons.h); a name the set lacks is drawn here (or as a plain dot)
// so the components always show something.

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QPainter;

namespace quorvane {

// The symbol `name` filled with `color`, `size` points square.
QPixmap tintedSymbol(const QString& name, const QColor& color, int size, qreal devicePixelRatio);
// Paints the symbol into `rect`.
void paintSymbol(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color);
// The symbol as a menu or button icon (in the palette's text colour).
QIcon symbolMenuIcon(const QString& name);

} // namespace quorvane
