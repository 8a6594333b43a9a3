#pragma once

// The text styles of the interface (title, headline, caption, …) as fonts
// scaled from the application's body font, so that they keep their
// proportions whatever the desktop's font size.

#include <QFont>

namespace quorvane {

enum class TextStyle {
    largeTitle,
    title,
    title2,
    title3,
    headline,
    body,
    callout,
    subheadline,
    footnote,
    caption,
    caption2
};

// A style's size relative to the 13-point body text and its weight.
struct TextStyleMetrics {
    double points;
    QFont::Weight weight;
};
TextStyleMetrics textStyleMetrics(TextStyle style);

// No text on screen is smaller than this: the styles below the body text
// (caption, footnote, …) stop here when the desktop's body font is small.
inline constexpr double kMinimumTextPoints = 9.0;
// The same in logical pixels of the screen (12 at the usual 96 dpi).
double minimumTextPixels();

// The style's font derived from `base` (the body font), never below the
// minimum text size.
QFont textStyleFont(TextStyle style, const QFont& base);
// The same from the application's default font.
QFont textStyleFont(TextStyle style);

} // namespace quorvane
