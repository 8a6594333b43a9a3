/*
 * Lays out an icon beside wrapping text and keeps the two matched in size and colour. Text passes
 * through setOutsideText on the way in and withoutBreakOpportunities on the way out, so read it
 * with text() and not from the inner label.
 */
#include "app/settings/SymbolLabel.h"

#include "app/diagnostics/DiagnosticsStyle.h"
#include "components/OutsideText.h"
#include "components/style/Icons.h"

#include <QHBoxLayout>
#include <QLabel>

namespace quorvane {

SymbolLabel::SymbolLabel(const QString& symbol, const QColor& color, const QString& text, const QFont& font,
                         QWidget* parent)
    : QWidget(parent)
    , icon_(new QLabel(this))
    , text_(new QLabel(this)) {
    setOutsideText(text_, text); // also errors as a server wrote them
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    text_->setFont(font);
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(icon_, 0, Qt::AlignTop);
    row->addWidget(text_, 1);
    // Comes after setFont, because the icon takes its size from the label's font.
    setSymbol(symbol, color);
}

void SymbolLabel::setSymbol(const QString& symbol, const QColor& color) {
    color_ = color;
    const int size = QFontMetrics(text_->font()).height();
    // The pixel ratio keeps the icon sharp: a 16-unit icon at ratio 2 asks for 32 pixels.
    icon_->setPixmap(symbolIcon(symbol, color).pixmap(QSize(size, size), devicePixelRatioF()));
    icon_->setFixedSize(size, size);
    text_->setStyleSheet(diagnosticsStyle::colorStyle(color));
}

void SymbolLabel::setText(const QString& text) {
    setOutsideText(text_, text);
}

QString SymbolLabel::text() const {
    return withoutBreakOpportunities(text_->text());
}

} // namespace quorvane
