#pragma once

// Colours the cards and charts draw with: the named system colours (light and
// dark), the default series palette and the neutral colours of axes, grid
// lines, texts and tooltips.
//
// When the application's palette table (components/style/Palette.h) is present the
// named colours come from it, so cards and charts match the rest of the window.

#include "components/style/Palette.h"
#include "model/LogType.h"

#include <QColor>
#include <optional>

class QPalette;
class QWidget;

namespace quorvane {

// A named colour, or the neutral gray the system palette lacks.
struct NamedColor {
    std::optional<SystemColor> system; // none = gray
    static NamedColor gray() { return {}; }
    static NamedColor of(SystemColor c) { return {c}; }
};

QColor chartColor(SystemColor color, bool dark);
QColor chartGray(bool dark);
QColor chartColor(NamedColor color, bool dark);

// The application palette's darkness; the default for colour choices made
// outside any widget.
inline bool applicationIsDark() {
    return isDarkAppearance();
}

// The colours of everything that is not data.
struct ChartTheme {
    bool dark = false;
    QColor background;    // behind the chart; white for exports
    QColor text;          // primary text
    QColor secondaryText; // axis labels, captions
    QColor grid;          // grid lines
    QColor axis;          // axis base lines
    QColor tooltipBackground;
    QColor tooltipBorder;

    static ChartTheme light();
    static ChartTheme darkTheme();
    // Light or dark after the widget's palette; background = the palette's base.
    static ChartTheme forWidget(const QWidget* widget);
};

// The colour of the n-th series when the caller gives none, after the order
// the system charts use: blue, green, orange, purple, red, cyan, yellow, …
QColor defaultSeriesColor(int index, bool dark);

// The secondary text style of a palette.
inline QColor secondaryTextColor(const QPalette& palette) {
    return secondaryColor(palette);
}

} // namespace quorvane
