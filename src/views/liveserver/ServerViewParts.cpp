/*
 * Supplies the labels, the status dot and the list header from which the server page's boxes are
 * built. Label texts are set through the outside-text helpers, when a label is made and when its
 * text changes. Fonts come from the text styles, and symbols beside a text take their size from
 * its font. The dot and the header paint themselves from their current state, so a change needs
 * only a repaint.
 */
#include "views/liveserver/ServerViewParts.h"

#include "components/OutsideText.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "components/style/SymbolGlyphs.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <algorithm>

namespace quorvane {

namespace {
// Free functions have no tr() of their own; this looks their strings up in the page class's
// translation context.
struct ServerPartsText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::ServerView)
};
constexpr int kChevronFrame = 12;
constexpr int kSpacing = 6;
} // namespace

// Normal, the default weight, keeps the weight of the style itself, so passing it can't lighten a
// bold style. The style's font is derived from the parent's, if there is one.
QLabel* styledLabel(const QString& text, TextStyle style, const QColor& color, QWidget* parent,
                    QFont::Weight weight) {
    QLabel* label = outsideTextLabel(text, parent);
    QFont font = textStyleFont(style, parent ? parent->font() : QFont());
    if (weight != QFont::Normal) font.setWeight(weight);
    label->setFont(font);
    if (color.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
    }
    return label;
}

QLabel* readFailureLabel(QWidget* parent) {
    QLabel* label =
        styledLabel(QString(), TextStyle::caption,
                    textColor(SystemColor::orange, parent ? parent->palette() : QPalette()), parent);
    label->setObjectName(QStringLiteral("readFailure"));
    label->setWordWrap(true);
    label->hide();
    return label;
}

QString readFailureText(const QString& reason) {
    return ServerPartsText::tr("Could not be read from the server: %1").arg(reason);
}

void showReadFailure(QLabel* label, const std::optional<QString>& reason) {
    label->setVisible(reason.has_value());
    if (reason) {
        setOutsideText(label, readFailureText(*reason));
    } else {
        // Clears the text as well as hiding it, so a reason that no longer holds can't be read
        // back.
        label->clear();
    }
}

QLabel* symbolLabel(const QString& symbol, const QColor& color, int size, QWidget* parent) {
    auto* label = new QLabel(parent);
    // Drawn once, in this colour and at the parent's current pixel ratio; another colour needs a
    // new pixmap.
    label->setPixmap(tintedSymbol(symbol, color, size, parent ? parent->devicePixelRatioF() : 1.0));
    label->setFixedSize(size, size);
    label->setAccessibleName(symbol);
    return label;
}

SymbolTextLabel::SymbolTextLabel(const QString& symbol, const QString& text, TextStyle style,
                                 const QColor& color, QWidget* parent, QFont::Weight weight)
    : QWidget(parent)
    , symbol_(symbol) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kSpacing);
    text_ = styledLabel(text, style, color, this, weight);
    // The symbol is as tall as a line of the text, so the text label has to exist first.
    const int size = QFontMetrics(text_->font()).height();
    row->addWidget(
        symbolLabel(symbol, color.isValid() ? color : palette().color(QPalette::WindowText), size, this));
    row->addWidget(text_);
}

void SymbolTextLabel::setText(const QString& text) {
    setOutsideText(text_, text);
}

QString SymbolTextLabel::text() const {
    return withoutBreakOpportunities(text_->text());
}

StatusDot::StatusDot(int diameter, const QColor& color, QWidget* parent)
    : QWidget(parent)
    , diameter_(diameter)
    , color_(color) {
    setFixedSize(diameter, diameter);
}

void StatusDot::setColor(const QColor& color) {
    color_ = color;
    update();
}

void StatusDot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color_);
    // Half a pixel is left free on each side so that the smoothed edge isn't cut off: a diameter
    // of 10 gives a circle from 0.5 to 9.5.
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

DisclosureHeader::DisclosureHeader(const QString& symbol, QWidget* parent)
    : QAbstractButton(parent)
    , symbol_(symbol) {
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus); // a click opens the list without leaving a focus frame
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFont(textStyleFont(TextStyle::headline, font()));
}

QString DisclosureHeader::chevronSymbol() const {
    return isChecked() ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right");
}

// Adds up the parts that paintEvent lays out: a title 100 wide in a font 16 high needs 12 + 2 * 6
// + 16 + 100 = 140 by 22.
QSize DisclosureHeader::sizeHint() const {
    const QFontMetrics metrics(font());
    return {kChevronFrame + 2 * kSpacing + metrics.height() + metrics.horizontalAdvance(text()),
            metrics.height() + 6};
}

// At 12 + 12 + 60 = 84 wide, a long title can't force the page wider; paintEvent elides it
// instead.
QSize DisclosureHeader::minimumSizeHint() const {
    return {kChevronFrame + 2 * kSpacing + 60, sizeHint().height()};
}

void DisclosureHeader::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    const int h = height();
    const int chevron =
        std::min(kChevronFrame, QFontMetrics(textStyleFont(TextStyle::caption, font())).height());
    paintSymbol(painter, QRectF((kChevronFrame - chevron) / 2.0, (h - chevron) / 2.0, chevron, chevron),
                chevronSymbol(), secondaryColor(palette()));
    const QColor text = palette().color(QPalette::WindowText);
    const int icon = metrics.height();
    // The chevron's frame keeps its width even if the chevron is smaller, so titles line up: an
    // icon 16 wide starts at 18 and its title at 40.
    int x = kChevronFrame + kSpacing;
    paintSymbol(painter, QRectF(x, (h - icon) / 2.0, icon, icon), symbol_, text);
    x += icon + kSpacing;
    painter.setPen(text);
    painter.setFont(font());
    painter.drawText(QRect(x, 0, width() - x, h), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(this->text(), Qt::ElideRight, width() - x));
    if (hasFocus()) {
        painter.setPen(QPen(accentColor(palette()), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
}

} // namespace quorvane
