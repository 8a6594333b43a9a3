/*
 * Supplies chart colours for a light or dark look: named and series colours for data, and a theme
 * for everything around it. The fixed themes serve as they are or as the start of forWidget(),
 * which fits them to a real palette.
 */
#include "components/charts/ChartColors.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>
#include <array>

namespace quorvane {

namespace {} // namespace

QColor chartColor(SystemColor color, bool dark) {
    return paletteColor(color, dark);
}

QColor chartGray(bool dark) {
    return dark ? QColor(0x98, 0x98, 0x9D) : QColor(0x8E, 0x8E, 0x93);
}

QColor chartColor(NamedColor color, bool dark) {
    return color.system ? chartColor(*color.system, dark) : chartGray(dark);
}

ChartTheme ChartTheme::light() {
    ChartTheme t;
    t.dark = false;
    t.background = Qt::white;
    t.text = QColor(0x1D, 0x1D, 0x1F);
    t.secondaryText = QColor(0x6E, 0x6E, 0x73);
    // Grid and axis colours are translucent black, so they tint the background under them; the
    // dark theme uses white.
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
    // Without a widget the application's palette decides.
    const QPalette palette = widget ? widget->palette() : QGuiApplication::palette();
    ChartTheme t = isDarkPalette(palette) ? darkTheme() : light();
    // Must come before the text colours are adjusted, as they are matched against this background
    // and not the theme's own.
    t.background = palette.color(QPalette::Base);
    // Labels read on whatever base colour the theme has.
    t.text = readableOn(t.text, t.background);
    t.secondaryText = readableOn(t.secondaryText, t.background);
    return t;
}

QColor defaultSeriesColor(int index, bool dark) {
    static constexpr std::array<SystemColor, 10> order = {
        SystemColor::blue, SystemColor::green,  SystemColor::orange, SystemColor::purple, SystemColor::red,
        SystemColor::cyan, SystemColor::yellow, SystemColor::indigo, SystemColor::pink,   SystemColor::brown,
    };
    // Negative indexes count as 0, ahead of the unsigned cast; past the end the order repeats, so
    // index 10 is blue again.
    if (index < 0) index = 0;
    return chartColor(order[static_cast<std::size_t>(index) % order.size()], dark);
}

} // namespace quorvane
