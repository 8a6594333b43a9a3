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

// Where a column heading may go onto another line: between its words, and
// with `afterHyphens` also after a hyphen inside a word ("DB-", "Öffnungen").
enum class HeadingBreaks { betweenWords, afterHyphens };

// The widest piece of a heading between its places to break: a column that
// wraps its heading is never narrower.
double widestHeadingPiece(const QString& heading, const QFontMetricsF& metrics,
                          HeadingBreaks breaks = HeadingBreaks::betweenWords);
// The widest word of a column heading.
inline double widestHeadingWord(const QString& heading, const QFontMetricsF& metrics) {
    return widestHeadingPiece(heading, metrics);
}
// `heading` in lines of at most `width` pixels, broken at its places to break.
QString wrappedHeading(const QString& heading, const QFontMetricsF& metrics, double width,
                       HeadingBreaks breaks = HeadingBreaks::betweenWords);

QColor accent(const QPalette& palette);
QColor separator(const QPalette& palette);
QColor controlBackground(const QPalette& palette);
QColor secondaryText(const QPalette& palette);

// The symbol of the application's icon table; else, for the chevrons and the
// magnifying glass, a drawn one; else the desktop theme's icon (maybe none).
QIcon symbol(const QString& name);

} // namespace quorvane::tablestyle
