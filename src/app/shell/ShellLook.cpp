/*
 * Thin helpers that turn the shared text styles, palette and symbols into fonts, colours and
 * labels for widgets. The colour functions that take a widget read its palette at the moment of
 * the call, so a colour kept by the caller does not follow a later palette change.
 */
#include "app/shell/ShellLook.h"

#include "components/style/Icons.h"
#include "components/style/Palette.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>

namespace quorvane {

QFont textStyleFont(TextStyle style, const QFont& base, QFont::Weight weight) {
    QFont font = textStyleFont(style, base);
    font.setWeight(weight);
    return font;
}

void styleLabel(QLabel* label, TextStyle style, const QColor& color, QFont::Weight weight) {
    QFont font = textStyleFont(style, QApplication::font());
    // Normal, the default argument, means "keep the weight the style brings", so this function
    // cannot force a bold style back to normal.
    if (weight != QFont::Normal) font.setWeight(weight);
    label->setFont(font);
    // An invalid colour, the default, leaves the label's palette as it was.
    if (color.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        palette.setColor(QPalette::Text, color);
        label->setPalette(palette);
    }
}

QColor systemColor(SystemColor color) {
    return paletteColor(color);
}

namespace {
// A null widget falls back to the application's palette, so the colour functions below accept
// null.
QPalette paletteOf(const QWidget* widget) {
    return widget ? widget->palette() : QApplication::palette();
}
} // namespace

QColor accentColor(const QWidget* widget) {
    return paletteOf(widget).color(QPalette::Highlight);
}
QColor secondaryTextColor(const QWidget* widget) {
    return secondaryColor(paletteOf(widget));
}
QColor tertiaryTextColor(const QWidget* widget) {
    return tertiaryColor(paletteOf(widget));
}
QColor controlBackgroundColor(const QWidget* widget) {
    return paletteOf(widget).color(QPalette::Base);
}
QColor windowBackgroundColor(const QWidget* widget) {
    return paletteOf(widget).color(QPalette::Window);
}

QIcon shellSymbol(const QString& symbolName) {
    return symbolIcon(symbolName);
}

QLabel* makeSymbolLabel(const QString& symbolName, const QColor& color, int size, QWidget* parent) {
    auto* label = new QLabel(parent);
    // Without a parent the application's pixel ratio stands in for the widget's.
    const qreal ratio = parent ? parent->devicePixelRatioF() : qApp->devicePixelRatio();
    label->setPixmap(tintedSymbol(symbolName, color, size, ratio));
    label->setFixedSize(size, size);
    label->setProperty("symbolName", symbolName);
    return label;
}

} // namespace quorvane
