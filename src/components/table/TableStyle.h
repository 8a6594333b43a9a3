#pragma once

// Fonts, colours and icons shared by the parts of a data table.

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QIcon>
#include <QPalette>
#include <QString>

namespace quorvane::tablestyle {

// The caption font of the cells and header (a step below the body text).
QFont captionFont(const QFont& base);
// The smaller font of the sort chevrons.
QFont caption2Font(const QFont& base);
QFont monospacedCaptionFont(const QFont& base);

// The widest word of a column heading: a column that wraps its heading
// between words is never narrower.
double widestHeadingWord(const QString& heading, const QFontMetricsF& metrics);

QColor accent(const QPalette& palette);
QColor separator(const QPalette& palette);
QColor controlBackground(const QPalette& palette);
QColor secondaryText(const QPalette& palette);

// The symbol of the application's icon table; else, for the chevrons and the
// magnifying glass, a drawn one; else the desktop theme's icon (maybe none).
QIcon symbol(const QString& name);

} // namespace quorvane::tablestyle
