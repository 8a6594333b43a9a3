/*
 * Derives a table's fonts, colours and heading line breaks from the base font and palette the
 * caller passes in. Headings are cut into pieces that must stay whole; one function measures the
 * widest piece, the other packs the pieces into lines, so both agree on where a break may fall.
 */
#include "components/table/TableStyle.h"

#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <vector>

namespace quorvane::tablestyle {

namespace {
QFont scaled(QFont font, double factor) {
    // A font sized in pixels reports a point size of -1, so each unit is scaled on its own. Pixels
    // round down: 13 at 0.92 gives 11.96, then 11, unless the minimum is larger.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(std::max(kMinimumTextPoints, font.pointSizeF() * factor));
    else if (font.pixelSize() > 0)
        font.setPixelSize(
            static_cast<int>(std::max(minimumTextPixels(), std::floor(font.pixelSize() * factor))));
    return font;
}
} // namespace

QFont captionFont(const QFont& base) {
    return scaled(base, 0.92);
}

QFont caption2Font(const QFont& base) {
    return scaled(base, 0.8);
}

QFont monospacedCaptionFont(const QFont& base) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    const QFont caption = captionFont(base);
    // With a base sized in pixels there is no point size to copy, and the fixed font keeps its
    // system size.
    if (caption.pointSizeF() > 0) font.setPointSizeF(caption.pointSizeF());
    return font;
}

namespace {

// The pieces a heading may break between. A piece that starts a word other
// than the first keeps the space before it.
QStringList headingPieces(const QString& heading, HeadingBreaks breaks) {
    QStringList pieces;
    for (const QString& word : heading.split(u' ', Qt::SkipEmptyParts)) {
        const QString space = pieces.isEmpty() ? QString() : QStringLiteral(" ");
        qsizetype start = 0;
        // The bounds leave a leading or trailing hyphen attached to its word. "Time-out ms" gives
        // "Time-", "out" and " ms".
        for (qsizetype k = 1; breaks == HeadingBreaks::afterHyphens && k + 1 < word.size(); ++k) {
            if (word[k] != u'-') continue;
            pieces << (start == 0 ? space : QString()) + word.mid(start, k + 1 - start);
            start = k + 1;
        }
        pieces << (start == 0 ? space : QString()) + word.mid(start);
    }
    return pieces;
}

} // namespace

double widestHeadingPiece(const QString& heading, const QFontMetricsF& metrics, HeadingBreaks breaks) {
    double widest = 0;
    for (const QString& piece : headingPieces(heading, breaks))
        widest = std::max(widest, metrics.horizontalAdvance(piece.trimmed()));
    return widest;
}

QString wrappedHeading(const QString& heading, const QFontMetricsF& metrics, double width,
                       HeadingBreaks breaks) {
    QStringList lines;
    for (const QString& piece : headingPieces(heading, breaks)) {
        // The joining space counts towards the width. A piece wider than `width` still gets its
        // own line and overflows, which a width of at least widestHeadingPiece() avoids.
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + piece) <= width)
            lines.last() += piece;
        else
            lines << piece.trimmed();
    }
    return lines.join(u'\n');
}

QColor accent(const QPalette& palette) {
    return palette.color(QPalette::Highlight);
}

QColor separator(const QPalette& palette) {
    QColor c = palette.color(QPalette::WindowText);
    c.setAlphaF(0.15f);
    return c;
}

QColor controlBackground(const QPalette& palette) {
    return palette.color(QPalette::Base);
}

QColor secondaryText(const QPalette& palette) {
    return secondaryColor(palette);
}

QIcon symbol(const QString& name) {
    return symbolIcon(name);
}

} // namespace quorvane::tablestyle
