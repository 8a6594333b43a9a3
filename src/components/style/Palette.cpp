#include "components/style/Palette.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>

namespace quorvane {

namespace {

struct PaletteEntry {
    SystemColor name;
    QRgb light;
    QRgb dark;
};

// The platform's standard system colours; dark variants are a little lighter
// so they keep their contrast on dark backgrounds.
constexpr std::array<PaletteEntry, 13> kPalette = {{
    {SystemColor::orange, qRgb(255, 149, 0), qRgb(255, 159, 10)},
    {SystemColor::blue, qRgb(0, 122, 255), qRgb(10, 132, 255)},
    {SystemColor::green, qRgb(52, 199, 89), qRgb(48, 209, 88)},
    {SystemColor::purple, qRgb(175, 82, 222), qRgb(191, 90, 242)},
    {SystemColor::cyan, qRgb(50, 173, 230), qRgb(100, 210, 255)},
    {SystemColor::red, qRgb(255, 59, 48), qRgb(255, 69, 58)},
    // Script errors: sRGB (0.78, 0.12, 0.32) in both appearances.
    {SystemColor::crimson, qRgb(199, 31, 82), qRgb(199, 31, 82)},
    {SystemColor::indigo, qRgb(88, 86, 214), qRgb(94, 92, 230)},
    {SystemColor::teal, qRgb(48, 176, 199), qRgb(64, 200, 224)},
    {SystemColor::pink, qRgb(255, 45, 85), qRgb(255, 55, 95)},
    {SystemColor::brown, qRgb(162, 132, 94), qRgb(172, 142, 104)},
    {SystemColor::mint, qRgb(0, 199, 190), qRgb(99, 230, 226)},
    {SystemColor::yellow, qRgb(255, 204, 0), qRgb(255, 214, 10)},
}};

} // namespace

QColor paletteColor(SystemColor color, bool dark) {
    for (const PaletteEntry& e : kPalette)
        if (e.name == color) return QColor::fromRgb(dark ? e.dark : e.light);
    return QColor(Qt::gray);
}

QColor paletteColor(SystemColor color) {
    return paletteColor(color, isDarkAppearance());
}

bool isDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128;
}

bool isDarkAppearance() {
    return isDarkPalette(QGuiApplication::palette());
}

namespace {

// `color` as text that reads on both the window and the base colour.
QColor readableOnPalette(const QColor& color, const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    const QColor base = palette.color(QPalette::Base);
    QColor text = readableOn(composedOver(color, window), window);
    text = readableOn(text, base);
    // Adjusting for one may have lost the other when they differ much; the
    // side with the lower contrast decides once more.
    return readableOn(text, contrastRatio(text, window) < contrastRatio(text, base) ? window : base);
}

double luminance(const QColor& color) {
    const auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

QColor mixed(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace

QColor secondaryColor(const QPalette& palette) {
    return readableOnPalette(
        withOpacity(palette.color(QPalette::WindowText), isDarkPalette(palette) ? 0.55 : 0.6), palette);
}

QColor tertiaryColor(const QPalette& palette) {
    return readableOnPalette(
        withOpacity(palette.color(QPalette::WindowText), isDarkPalette(palette) ? 0.35 : 0.4), palette);
}

void setReadablePlaceholder(QWidget& field) {
    QPalette palette = field.palette();
    const QColor readable = secondaryColor(palette);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::PlaceholderText, readable);
    field.setPalette(palette);
}

QColor composedOver(const QColor& color, const QColor& background) {
    const double a = color.alphaF();
    return mixed(background, color, a);
}

double contrastRatio(const QColor& text, const QColor& background) {
    const double l1 = luminance(composedOver(text, background));
    const double l2 = luminance(background);
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

QColor readableOn(const QColor& color, const QColor& background, double minimum) {
    const QColor start = composedOver(color, background);
    if (contrastRatio(start, background) >= minimum) return start;
    // Aim a little above the ratio: the screen's 8-bit channels round the
    // colour, and a colour exactly at the ratio can land just below it.
    minimum += 0.05;
    // Towards black on a light background, towards white on a dark one; the
    // least change that reaches the ratio keeps the hue recognisable.
    const QColor target = luminance(background) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    double lo = 0, hi = 1;
    for (int i = 0; i < 20; ++i) {
        const double mid = (lo + hi) / 2;
        (contrastRatio(mixed(start, target, mid), background) >= minimum ? hi : lo) = mid;
    }
    return mixed(start, target, hi);
}

QColor textColor(SystemColor color, const QPalette& palette) {
    return readableOnPalette(paletteColor(color, isDarkPalette(palette)), palette);
}

QColor accentColor(const QPalette& palette) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    return palette.color(QPalette::Accent);
#else
    return palette.color(QPalette::Highlight);
#endif
}

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(color.alphaF() * std::clamp(opacity, 0.0, 1.0)));
    return color;
}

} // namespace quorvane
