#pragma once

// Text that stays legible on the settings pages: colours with a contrast of at
// least 4.5:1 against their background, and text styles of at least 9 points.

#include "components/TextStyles.h"

#include <QColor>
#include <QFont>

namespace quorvane {

// `color` darkened (on a light background) or lightened (on a dark one) just
// enough for text in it to reach a contrast of 4.5:1 against `background`.
QColor legibleTextColor(const QColor& color, const QColor& background);

// The text style's font from `base`, never smaller than 9 points.
QFont legibleFont(TextStyle style, const QFont& base);

} // namespace quorvane
