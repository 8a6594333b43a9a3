/*
 * Lays out an icon and a run of labels in one row over a tinted rounded background. The
 * constructor places the icon, each added text goes to its right, and a closing call adds the
 * stretch that keeps them together at the leading edge.
 */
#include "views/requestlogs/LiveServerNote.h"

#include "components/OutsideText.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace quorvane {

LiveServerNote::LiveServerNote(const QString& symbol, int spacing, QWidget* parent)
    : QWidget(parent) {
    row_ = new QHBoxLayout(this);
    row_->setContentsMargins(12, 6, 12, 6);
    row_->setSpacing(spacing);
    auto* icon = new QLabel(this);
    icon->setPixmap(symbolIcon(symbol, secondaryColor(palette())).pixmap(14, 14));
    row_->addWidget(icon);
}

// The colour overload sets the caption font, so the requested style has to be applied after it
// returns.
QLabel* LiveServerNote::addText(const QString& text, TextStyle style, bool tertiary) {
    QLabel* label = addText(text, tertiary ? tertiaryColor(palette()) : secondaryColor(palette()));
    label->setFont(textStyleFont(style, font()));
    return label;
}

QLabel* LiveServerNote::addText(const QString& text, const QColor& color) {
    QLabel* label = outsideTextLabel(text, this); // may name the server
    label->setFont(textStyleFont(TextStyle::caption, font()));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    row_->addWidget(label);
    return label;
}

// Call this once, after the last addText(): a label added later would land beyond the stretch.
void LiveServerNote::finish() {
    row_->addStretch(1);
}

void LiveServerNote::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 6, 6);
    painter.fillPath(path, withOpacity(paletteColor(SystemColor::blue), 0.06));
}

} // namespace quorvane
