/*
 * Derives a text style's font by scaling a base font. The style is looked up as a size against a
 * 13-point body and a weight; the ratio of that size to 13 is then applied in whichever unit the
 * base font was set in, and the result is held at the minimum text size. Family, italics and other
 * attributes come from the base unchanged.
 */
#include "components/style/TextStyles.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace quorvane {

TextStyleMetrics textStyleMetrics(TextStyle style) {
    // Sizes relative to a 13-point body, with the weights of the platform's
    // text styles.
    TextStyleMetrics info{13, QFont::Normal};
    switch (style) {
    case TextStyle::largeTitle:
        info = {26, QFont::Normal};
        break;
    case TextStyle::title:
        info = {22, QFont::Normal};
        break;
    case TextStyle::title2:
        info = {17, QFont::Normal};
        break;
    case TextStyle::title3:
        info = {15, QFont::Normal};
        break;
    case TextStyle::headline:
        info = {13, QFont::DemiBold};
        break;
    case TextStyle::body:
        info = {13, QFont::Normal};
        break;
    case TextStyle::callout:
        info = {12, QFont::Normal};
        break;
    case TextStyle::subheadline:
        info = {11, QFont::Normal};
        break;
    case TextStyle::footnote:
        info = {10, QFont::Normal};
        break;
    case TextStyle::caption:
        info = {10, QFont::Normal};
        break;
    case TextStyle::caption2:
        info = {9.5, QFont::Normal};
        break;
    }
    return info;
}

double minimumTextPixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen 96 dpi is assumed, which gives ceil(9 * 96 / 72) = 12 pixels.
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return std::ceil(kMinimumTextPoints * dpi / 72.0);
}

QFont textStyleFont(TextStyle style, const QFont& base) {
    const TextStyleMetrics info = textStyleMetrics(style);
    QFont font = base;
    const double scale = info.points / 13.0;
    // A QFont reports -1 for the unit it was not set in, so just one branch applies. On a 10-point
    // base caption2 comes to 10 * 9.5 / 13 = 7.3 and is raised to 9.
    if (base.pointSizeF() > 0)
        font.setPointSizeF(std::max(kMinimumTextPoints, base.pointSizeF() * scale));
    else if (base.pixelSize() > 0)
        font.setPixelSize(
            static_cast<int>(std::max(minimumTextPixels(), std::round(base.pixelSize() * scale))));
    font.setWeight(info.weight);
    return font;
}

QFont textStyleFont(TextStyle style) {
    return textStyleFont(style, QGuiApplication::font());
}

} // namespace quorvane
