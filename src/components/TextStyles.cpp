/*
 * Derives a style's font from a base font: a switch picks a size on a 13-point scale and a weight,
 * and the base is scaled by that size over 13. Family and slant carry over from the base; the
 * overload without one starts from the application font.
 */
#include "components/TextStyles.h"

#include <QGuiApplication>

namespace quorvane {

QFont textStyleFont(TextStyle style, const QFont& base) {
    // Sizes relative to a 13-point body, with the weights of the platform's
    // text styles.
    struct Spec {
        double points;
        QFont::Weight weight;
    };
    Spec spec{13, QFont::Normal};
    switch (style) {
    case TextStyle::largeTitle:
        spec = {26, QFont::Normal};
        break;
    case TextStyle::title:
        spec = {22, QFont::Normal};
        break;
    case TextStyle::title2:
        spec = {17, QFont::Normal};
        break;
    case TextStyle::title3:
        spec = {15, QFont::Normal};
        break;
    case TextStyle::headline:
        spec = {13, QFont::DemiBold};
        break;
    case TextStyle::body:
        spec = {13, QFont::Normal};
        break;
    case TextStyle::callout:
        spec = {12, QFont::Normal};
        break;
    case TextStyle::subheadline:
        spec = {11, QFont::Normal};
        break;
    case TextStyle::footnote:
        spec = {10, QFont::Normal};
        break;
    case TextStyle::caption:
        spec = {10, QFont::Normal};
        break;
    case TextStyle::caption2:
        spec = {9.5, QFont::Normal};
        break;
    }
    QFont font = base;
    // A ratio keeps styles in proportion: on a 10-point base, largeTitle gives 10 * 26 / 13 = 20
    // points.
    const double scale = spec.points / 13.0;
    // A font sized in pixels reports -1 here and scales in whole pixels instead: footnote on 16
    // pixels gives 12.3, rounded to 12.
    if (base.pointSizeF() > 0)
        font.setPointSizeF(base.pointSizeF() * scale);
    else if (base.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(base.pixelSize() * scale + 0.5)));
    font.setWeight(spec.weight);
    return font;
}

QFont textStyleFont(TextStyle style) {
    return textStyleFont(style, QGuiApplication::font());
}

} // namespace quorvane
