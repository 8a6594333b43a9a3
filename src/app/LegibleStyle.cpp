#include "app/LegibleStyle.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

double luminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

QColor legibleTextColor(const QColor& color, const QColor& background) {
    const bool darkBackground = luminance(background) < 0.4;
    QColor c = color.toRgb();
    for (int step = 0; step < 40 && contrast(c, background) < 4.5; ++step)
        c = darkBackground ? c.lighter(106) : c.darker(106);
    return c;
}

QFont legibleFont(TextStyle style, const QFont& base) {
    QFont font = textStyleFont(style, base);
    if (font.pointSizeF() > 0 && font.pointSizeF() < 9) font.setPointSizeF(9);
    if (font.pointSizeF() <= 0 && font.pixelSize() > 0 && font.pixelSize() < 12) font.setPixelSize(12);
    return font;
}

} // namespace quorvane
