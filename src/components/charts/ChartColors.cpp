#include "components/charts/ChartColors.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>
#include <array>

#if __has_include("components/Palette.h")
#include "components/Palette.h"
#define QUORVANE_HAS_PALETTE 1
#endif

namespace quorvane {

namespace {

struct Pair {
    QRgb light;
    QRgb dark;
};

// The system colours in SystemColor order.
constexpr std::array<Pair, 13> kSystemColors = {{
    {0xFF9500, 0xFF9F0A}, // orange
    {0x007AFF, 0x0A84FF}, // blue
    {0x34C759, 0x30D158}, // green
    {0xAF52DE, 0xBF5AF2}, // purple
    {0x32ADE6, 0x64D2FF}, // cyan
    {0xFF3B30, 0xFF453A}, // red
    {0xC71F52, 0xC71F52}, // crimson, sRGB (0.78, 0.12, 0.32)
    {0x5856D6, 0x5E5CE6}, // indigo
    {0x30B0C7, 0x40C8E0}, // teal
    {0xFF2D55, 0xFF375F}, // pink
    {0xA2845E, 0xAC8E68}, // brown
    {0x00C7BE, 0x63E6E2}, // mint
    {0xFFCC00, 0xFFD60A}, // yellow
}};

} // namespace

QColor chartColor(SystemColor color, bool dark) {
#ifdef QUORVANE_HAS_PALETTE
    return paletteColor(color, dark);
#else
    const Pair& p = kSystemColors[static_cast<std::size_t>(color)];
    return QColor::fromRgb(dark ? p.dark : p.light);
#endif
}

QColor chartGray(bool dark) {
    return dark ? QColor(0x98, 0x98, 0x9D) : QColor(0x8E, 0x8E, 0x93);
}

QColor chartColor(NamedColor color, bool dark) {
    return color.system ? chartColor(*color.system, dark) : chartGray(dark);
}

bool isDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

bool applicationIsDark() {
    return isDarkPalette(QGuiApplication::palette());
}

ChartTheme ChartTheme::light() {
    ChartTheme t;
    t.dark = false;
    t.background = Qt::white;
    t.text = QColor(0x1D, 0x1D, 0x1F);
    t.secondaryText = QColor(0x6E, 0x6E, 0x73);
    t.grid = QColor(0, 0, 0, 26);
    t.axis = QColor(0, 0, 0, 64);
    t.tooltipBackground = QColor(0xFF, 0xFF, 0xFF, 245);
    t.tooltipBorder = QColor(0, 0, 0, 40);
    return t;
}

ChartTheme ChartTheme::darkTheme() {
    ChartTheme t;
    t.dark = true;
    t.background = QColor(0x1E, 0x1E, 0x1E);
    t.text = QColor(0xF5, 0xF5, 0xF7);
    t.secondaryText = QColor(0xA1, 0xA1, 0xA6);
    t.grid = QColor(255, 255, 255, 30);
    t.axis = QColor(255, 255, 255, 72);
    t.tooltipBackground = QColor(0x2C, 0x2C, 0x2E, 245);
    t.tooltipBorder = QColor(255, 255, 255, 40);
    return t;
}

ChartTheme ChartTheme::forWidget(const QWidget* widget) {
    const QPalette palette = widget ? widget->palette() : QGuiApplication::palette();
    ChartTheme t = isDarkPalette(palette) ? darkTheme() : light();
    t.background = palette.color(QPalette::Base);
    return t;
}

QColor defaultSeriesColor(int index, bool dark) {
    static constexpr std::array<SystemColor, 10> order = {
        SystemColor::blue, SystemColor::green,  SystemColor::orange, SystemColor::purple, SystemColor::red,
        SystemColor::cyan, SystemColor::yellow, SystemColor::indigo, SystemColor::pink,   SystemColor::brown,
    };
    if (index < 0) index = 0;
    return chartColor(order[static_cast<std::size_t>(index) % order.size()], dark);
}

QColor secondaryTextColor(const QPalette& palette) {
    return withOpacity(palette.color(QPalette::WindowText), 0.6);
}

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(color.alphaF() * std::clamp(opacity, 0.0, 1.0)));
    return color;
}

} // namespace quorvane
