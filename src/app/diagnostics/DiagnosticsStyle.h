#pragma once

// Text sizes and colours of the diagnostics screens, derived from the
// application font and palette so they follow the desktop's theme.

#include "components/style/Palette.h"
#include "components/style/TextStyles.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <algorithm>

namespace quorvane::diagnosticsStyle {

// Never below the smallest text size of the application.
inline QFont scaled(QFont font, qreal factor, QFont::Weight weight = QFont::Normal) {
    if (font.pointSizeF() > 0)
        font.setPointSizeF(std::max(kMinimumTextPoints, font.pointSizeF() * factor));
    else if (font.pixelSize() > 0)
        font.setPixelSize(std::max(qRound(minimumTextPixels()), qRound(font.pixelSize() * factor)));
    font.setWeight(weight);
    return font;
}

inline QFont titleFont(const QFont& base) {
    return scaled(base, 1.6, QFont::Bold);
}
inline QFont headlineFont(const QFont& base) {
    return scaled(base, 1.0, QFont::DemiBold);
}
inline QFont calloutFont(const QFont& base) {
    return scaled(base, 0.93);
}
inline QFont captionFont(const QFont& base, QFont::Weight weight = QFont::Normal) {
    return scaled(base, 0.85, weight);
}
inline QFont caption2Font(const QFont& base) {
    return scaled(base, 0.78);
}
inline QFont monospacedCallout(const QFont& base) {
    QFont mono(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::Monospace);
    mono.setFixedPitch(true);
    if (base.pointSizeF() > 0) mono.setPointSizeF(std::max(kMinimumTextPoints, base.pointSizeF() * 0.93));
    return mono;
}

inline QColor withAlpha(QColor c, qreal alpha) {
    c.setAlphaF(static_cast<float>(alpha));
    return c;
}
inline QColor primaryText(const QPalette& p) {
    return p.color(QPalette::WindowText);
}
// Secondary and tertiary text as the other screens draw it: faded, but
// readable on the window and on the cards.
inline QColor secondaryText(const QPalette& p) {
    return secondaryColor(p);
}
inline QColor tertiaryText(const QPalette& p) {
    return tertiaryColor(p);
}
inline QColor quaternary(const QPalette& p) {
    return withAlpha(primaryText(p), 0.18);
}
inline QColor accent(const QPalette& p) {
    return p.color(QPalette::Highlight);
}
inline QColor orange() {
    return QColor(0xE6, 0x7E, 0x00);
}
inline QColor blue() {
    return QColor(0x1E, 0x6F, 0xE0);
}
inline QColor red() {
    return QColor(0xD7, 0x26, 0x1E);
}

// "color: rgba(...)" for a style sheet, so a label keeps its colour when the
// palette of its parent changes.
inline QString colorStyle(const QColor& c) {
    return QStringLiteral("color: rgba(%1, %2, %3, %4);")
        .arg(c.red())
        .arg(c.green())
        .arg(c.blue())
        .arg(QString::number(c.alphaF(), 'f', 2));
}

// An icon drawn in one flat colour, as symbol images are.
inline QPixmap tintedPixmap(const QIcon& icon, int size, const QColor& color, qreal dpr) {
    QPixmap pm = icon.pixmap(QSize(size, size), dpr);
    if (pm.isNull()) return pm;
    QPixmap out(pm.size());
    out.setDevicePixelRatio(pm.devicePixelRatio());
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.drawPixmap(0, 0, pm);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(out.rect(), color);
    return out;
}

} // namespace quorvane::diagnosticsStyle
