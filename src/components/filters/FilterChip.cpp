#include "components/filters/FilterChip.h"

#include "components/style/Palette.h"
#include "components/style/TextStyles.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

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

QSize FilterChip::minimumSizeHint() const {
    // Its first letters and "…": a row of chips gives way before the page widens.
    const QFontMetrics fm(font());
    return {std::min(sizeHint().width(), fm.horizontalAdvance(QStringLiteral("MMM\u2026")) + 20),
            fm.height() + 10};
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
    // Narrower than its text, the chip shows the text's start, cut at its end;
    // the whole is its tool tip unless it has one of its own.
    const QString shown = width() >= sizeHint().width()
                              ? text()
                              : fontMetrics().elidedText(text(), Qt::ElideRight, std::max(0, width() - 20));
    painter.drawText(rect(), Qt::AlignCenter, shown);
    if (shown != text() && (toolTip().isEmpty() || toolTipIsText_)) {
        setToolTip(text());
        toolTipIsText_ = true;
    } else if (shown == text() && toolTipIsText_) {
        setToolTip(QString());
        toolTipIsText_ = false;
    }
}

} // namespace quorvane
