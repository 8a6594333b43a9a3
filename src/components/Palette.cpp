#include "components/Palette.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <array>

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

QColor secondaryColor(const QPalette& palette) {
    return withOpacity(palette.color(QPalette::WindowText), isDarkPalette(palette) ? 0.55 : 0.6);
}

QColor tertiaryColor(const QPalette& palette) {
    return withOpacity(palette.color(QPalette::WindowText), isDarkPalette(palette) ? 0.35 : 0.4);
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
