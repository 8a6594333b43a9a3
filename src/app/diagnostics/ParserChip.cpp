/*
 * Draws a pill-shaped button with a name and, to its right, a smaller pill holding a count. Label,
 * count and selection are fixed at construction, so showing a new state takes a new chip. Sizing
 * and painting work from the same two fonts and padding constants and must agree: a change to the
 * horizontal layout in one has to be made in the other. Colours are taken from the palette at each
 * paint.
 */
#include "app/diagnostics/ParserChip.h"

#include "app/diagnostics/DiagnosticsStyle.h"
#include "model/Formatting.h"

#include <QPainter>

namespace quorvane {

namespace {

namespace st = diagnosticsStyle;

constexpr int kPadX = 10;
constexpr int kPadY = 4;
constexpr int kGap = 6;
constexpr int kCountPadX = 5;
constexpr int kCountPadY = 1;

} // namespace

ParserChip::ParserChip(const QString& label, qsizetype count, bool selected, QWidget* parent)
    : QAbstractButton(parent)
    , count_(count)
    , selected_(selected) {
    setText(label);
    setCursor(Qt::PointingHandCursor);
    // Tab can focus the chip but a click cannot, so clicking alone does not bring up the focus
    // ring.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(QStringLiteral("%1 (%2)").arg(label, countText()));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString ParserChip::countText() const {
    return formatDecimal(count_);
}

QFont ParserChip::nameFont() const {
    return st::captionFont(font(), selected_ ? QFont::DemiBold : QFont::Normal);
}

QFont ParserChip::countFont() const {
    return st::caption2Font(font());
}

// With a name 40 wide, a count 14 wide and font heights of 16 and 13, the count pill is 14 + 10 =
// 24 wide and the chip 10 + 40 + 6 + 24 + 10 = 90 wide and max(16, 15) + 8 = 24 high.
QSize ParserChip::sizeHint() const {
    const QFontMetrics nameFm(nameFont()), countFm(countFont());
    const int countWidth = countFm.horizontalAdvance(countText()) + 2 * kCountPadX;
    const int height = std::max(nameFm.height(), countFm.height() + 2 * kCountPadY) + 2 * kPadY;
    return {kPadX + nameFm.horizontalAdvance(text()) + kGap + countWidth + kPadX, height};
}

void ParserChip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    // Half a pixel in on each side, so that the one-pixel outline is centred on the edge pixels
    // and not clipped.
    const QRectF capsule = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = capsule.height() / 2;
    // The chip lies on the window; the count's pill on the chip. The text
    // reads at least kSmallTextContrast on both (a deeper accent where the
    // tints would leave it too pale).
    const QColor window = pal.color(QPalette::Window);
    const QColor chipFill = selected_ ? composedOver(st::withAlpha(st::accent(pal), 0.2), window) : window;
    const QColor pillFill = composedOver(st::withAlpha(st::secondaryText(pal), 0.2), chipFill);
    QColor textColor = selected_ ? st::accent(pal) : st::primaryText(pal);
    textColor = readableOn(readableOn(textColor, pillFill, kSmallTextContrast), chipFill, kSmallTextContrast);
    // Adjusting for the chip's fill may have cost contrast on the pill, so the pill is checked
    // once more and has the last word.
    if (contrastRatio(textColor, pillFill) < kSmallTextContrast)
        textColor = readableOn(textColor, pillFill, kSmallTextContrast);
    p.setBrush(selected_ ? chipFill : QColor(Qt::transparent));
    p.setPen(QPen(selected_ ? st::accent(pal) : st::withAlpha(st::secondaryText(pal), 0.3), 1));
    p.drawRoundedRect(capsule, radius, radius);
    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(st::accent(pal), 2));
        p.drawRoundedRect(capsule.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    }

    const QFontMetrics nameFm(nameFont()), countFm(countFont());
    const int nameWidth = nameFm.horizontalAdvance(text());
    p.setFont(nameFont());
    p.setPen(textColor);
    p.drawText(QRect(kPadX, 0, nameWidth, height()), Qt::AlignVCenter | Qt::AlignLeft, text());

    const QSize countSize(countFm.horizontalAdvance(countText()) + 2 * kCountPadX,
                          countFm.height() + 2 * kCountPadY);
    const QRect countRect(QPoint(kPadX + nameWidth + kGap, (height() - countSize.height()) / 2), countSize);
    p.setPen(Qt::NoPen);
    p.setBrush(pillFill);
    p.drawRoundedRect(QRectF(countRect), countRect.height() / 2.0, countRect.height() / 2.0);
    p.setFont(countFont());
    p.setPen(textColor);
    p.drawText(countRect, Qt::AlignCenter, countText());
}

} // namespace quorvane
