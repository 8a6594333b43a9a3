#include "app/SymbolLabel.h"

#include "app/DiagnosticsStyle.h"
#include "components/Icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

double luminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

QColor legibleTextColor(const QColor& color, const QColor& background) {
    const bool darkBackground = luminance(background) < 0.4;
    QColor c = color.toRgb();
    for (int step = 0; step < 40 && contrast(c, background) < 4.5; ++step)
        c = darkBackground ? c.lighter(106) : c.darker(106);
    return c;
}

SymbolLabel::SymbolLabel(const QString& symbol, const QColor& color, const QString& text, const QFont& font,
                         QWidget* parent)
    : QWidget(parent)
    , icon_(new QLabel(this))
    , text_(new QLabel(text, this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    text_->setFont(font);
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(icon_, 0, Qt::AlignTop);
    row->addWidget(text_, 1);
    setSymbol(symbol, color);
}

void SymbolLabel::setSymbol(const QString& symbol, const QColor& color) {
    color_ = color;
    const int size = QFontMetrics(text_->font()).height();
    icon_->setPixmap(symbolIcon(symbol, color).pixmap(QSize(size, size), devicePixelRatioF()));
    icon_->setFixedSize(size, size);
    text_->setStyleSheet(diagnosticsStyle::colorStyle(color));
}

void SymbolLabel::setText(const QString& text) {
    text_->setText(text);
}

QString SymbolLabel::text() const {
    return text_->text();
}

} // namespace quorvane
