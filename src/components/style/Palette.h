#pragma once

// The named colours of the interface as concrete colours, light and dark.
// Log types, cards and status dots name a SystemColor; this table is the only
// place that says what each looks like. GUI thread.

#include "model/LogType.h"

#include <QColor>

class QPalette;
class QWidget;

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
// Both are opaque and read at 4.5:1 or better on the palette's window and
// base colours; tertiary is the dimmer where the theme leaves room.
QColor secondaryColor(const QPalette& palette);
QColor tertiaryColor(const QPalette& palette);
// Gives `field`'s placeholder text the secondary colour, which reads at
// 4.5:1 on its base (the style's own placeholder grey does not).
void setReadablePlaceholder(QWidget& field);

// Text contrast. No text on screen reads below this ratio (WCAG AA).
inline constexpr double kMinimumTextContrast = 4.5;
// What small text on a tint (chips, badges) aims for: its thin strokes
// (Japanese above all) never show their full colour on screen.
inline constexpr double kSmallTextContrast = kMinimumTextContrast + 1.0;
// `color` with its alpha composed over the opaque `background`.
QColor composedOver(const QColor& color, const QColor& background);
// The contrast ratio (1…21) of `text`, composed over `background`, on `background`.
double contrastRatio(const QColor& text, const QColor& background);
// `color` as text on `background`: unchanged (made opaque) when it reads at
// `minimum` already, otherwise darkened (on light backgrounds) or lightened
// (on dark ones) just enough to.
QColor readableOn(const QColor& color, const QColor& background, double minimum = kMinimumTextContrast);
// A named colour as text on the palette's window and base colours (red
// counts, orange warnings).
QColor textColor(SystemColor color, const QPalette& palette);

// The accent colour of selections and links.
QColor accentColor(const QPalette& palette);

// `color` with its alpha multiplied by `opacity` (0…1).
QColor withOpacity(QColor color, double opacity);

} // namespace quorvane
