/*
 * Sets up a padded vertical layout for the panel's children and paints a rounded, outlined
 * background behind them.
 */
#include "components/cards/CardPanel.h"

#include "components/style/Palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace quorvane {

CardPanel::CardPanel(QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
}

QVBoxLayout* CardPanel::stack() const {
    return static_cast<QVBoxLayout*>(layout());
}

void CardPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The half-pixel inset keeps the 1 px outline on pixel centres and wholly inside the widget,
    // where its outer half would otherwise be clipped.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.fillPath(path, palette().color(QPalette::Base));
    painter.setPen(QPen(withOpacity(secondaryColor(palette()), 0.15), 1));
    painter.drawPath(path);
}

} // namespace quorvane
