#include "components/filters/FilterChip.h"

#include "components/style/Palette.h"
#include "components/style/TextStyles.h"

#include <QPainter>
#include <QPainterPath>

namespace quorvane {

FilterChip::FilterChip(const QString& text, const QColor& color, QWidget* parent)
    : QAbstractButton(parent)
    , color_(color) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setText(text);
    QFont f = textStyleFont(TextStyle::caption, font());
    f.setWeight(QFont::Medium);
    setFont(f);
}

void FilterChip::setChipColor(const QColor& color) {
    color_ = color;
    update();
}

QSize FilterChip::sizeHint() const {
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(text()) + 20, fm.height() + 10};
}

void FilterChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath capsule;
    capsule.addRoundedRect(box, box.height() / 2, box.height() / 2);
    const bool on = isChecked();
    const QColor base = palette().color(QPalette::Base);
    painter.fillPath(capsule, on ? withOpacity(color_, 0.2) : base);
    if (on) {
        painter.setPen(QPen(withOpacity(color_, 0.5), 1));
        painter.drawPath(capsule);
    }
    // The tint shows what lies behind the chip (the window or a card): the
    // text reads on either, as small text does.
    const QColor window = palette().color(QPalette::Window);
    constexpr double kChipContrast = kSmallTextContrast;
    painter.setPen(
        on ? readableOn(readableOn(color_, composedOver(withOpacity(color_, 0.2), base), kChipContrast),
                        composedOver(withOpacity(color_, 0.2), window), kChipContrast)
           : readableOn(readableOn(secondaryColor(palette()), base, kChipContrast), window, kChipContrast));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace quorvane
