#pragma once

// The named colours of the interface as concrete colours, light and dark.
// Log types, cards and status dots name a SystemColor; this table is the only
// place that says what each looks like. GUI thread.

#include "model/LogType.h"

#include <QColor>

class QPalette;

namespace quorvane {

// The colour for the light or the dark appearance.
QColor paletteColor(SystemColor color, bool dark);
// The colour for the appearance the application is in now.
QColor paletteColor(SystemColor color);

// True when the application palette's window colour is dark.
bool isDarkAppearance();
bool isDarkPalette(const QPalette& palette);

// Secondary and tertiary text and the muted grey of inactive indicators,
// derived from the given palette's text colour so they follow any theme.
QColor secondaryColor(const QPalette& palette);
QColor tertiaryColor(const QPalette& palette);

// The accent colour of selections and links.
QColor accentColor(const QPalette& palette);

// `color` with its alpha multiplied by `opacity` (0…1).
QColor withOpacity(QColor color, double opacity);

} // namespace quorvane
