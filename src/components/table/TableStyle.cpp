#include "components/table/TableStyle.h"

#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <vector>

namespace quorvane::tablestyle {

namespace {
QFont scaled(QFont font, double factor) {
    if (font.pointSizeF() > 0)
        font.setPointSizeF(std::max(kMinimumTextPoints, font.pointSizeF() * factor));
    else if (font.pixelSize() > 0)
        font.setPixelSize(
            static_cast<int>(std::max(minimumTextPixels(), std::floor(font.pixelSize() * factor))));
    return font;
}
} // namespace

QFont captionFont(const QFont& base) {
    return scaled(base, 0.92);
}

QFont caption2Font(const QFont& base) {
    return scaled(base, 0.8);
}

QFont monospacedCaptionFont(const QFont& base) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    const QFont caption = captionFont(base);
    if (caption.pointSizeF() > 0) font.setPointSizeF(caption.pointSizeF());
    return font;
}

double widestHeadingWord(const QString& heading, const QFontMetricsF& metrics) {
    double widest = 0;
    for (const QString& word : heading.split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

QColor accent(const QPalette& palette) {
    return palette.color(QPalette::Highlight);
}

QColor separator(const QPalette& palette) {
    QColor c = palette.color(QPalette::WindowText);
    c.setAlphaF(0.15f);
    return c;
}

QColor controlBackground(const QPalette& palette) {
    return palette.color(QPalette::Base);
}

QColor secondaryText(const QPalette& palette) {
    return secondaryColor(palette);
}

QIcon symbol(const QString& name) {
    return symbolIcon(name);
}

} // namespace quorvane::tablestyle
