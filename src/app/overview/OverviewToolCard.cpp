/*
 * Draws one tool card of the overview as a button. Child labels carry the symbol, the texts and
 * the chevron, while paintEvent supplies the tinted background and the focus ring behind them. The
 * constructor builds labels and layout once; applyColors renders what depends on the palette and
 * runs again when the palette changes. The card does not navigate by itself: whoever creates it
 * connects to the button's clicked signal.
 */
#include "app/overview/OverviewToolCard.h"

#include "components/OutsideText.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace quorvane {

namespace {
constexpr int kToolCardPadding = 16;
constexpr qreal kToolCardRadius = 12;
} // namespace

OverviewToolCard::OverviewToolCard(const ToolCardInfo& info, QWidget* parent)
    : QAbstractButton(parent)
    , info_(info)
    , icon_(new QLabel(this))
    , title_(outsideTextLabel(info.title, this)) // may name a model or a server
    , description_(new QLabel(this))
    , chevron_(new QLabel(this)) {
    setObjectName(QStringLiteral("toolCard.") + info.id);
    // Reachable with the Tab key, but a mouse click does not take the focus, so clicking leaves no
    // focus ring behind.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // This text is not painted, because paintEvent replaces the button's drawing; the labels show
    // the title instead.
    setText(info.title);
    setAccessibleName(info.title);
    setAccessibleDescription(info.description);

    title_->setFont(textStyleFont(TextStyle::headline, font()));
    description_->setFont(textStyleFont(TextStyle::callout, font()));
    setOutsideText(description_, info.description);
    // Wrapping makes the card's height depend on its width, which is why heightForWidth is
    // overridden.
    description_->setWordWrap(true);
    for (QLabel* label : {icon_, title_, description_, chevron_}) {
        // The labels cover most of the card; mouse events over them have to reach the button
        // underneath.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setForegroundRole(QPalette::WindowText); // not the button's text role
    }

    auto* text = new QVBoxLayout;
    text->setSpacing(4);
    text->addWidget(title_);
    text->addWidget(description_);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kToolCardPadding, kToolCardPadding, kToolCardPadding, kToolCardPadding);
    row->setSpacing(16);
    row->addWidget(icon_, 0, Qt::AlignVCenter);
    // The texts take all spare width, which keeps the chevron at the far edge.
    row->addLayout(text, 1);
    row->addWidget(chevron_, 0, Qt::AlignVCenter);
    applyColors();
}

QString OverviewToolCard::titleText() const {
    return title_->text();
}
QString OverviewToolCard::descriptionText() const {
    return description_->text();
}

QColor OverviewToolCard::tint() const {
    return info_.color ? paletteColor(*info_.color, isDarkPalette(palette())) : secondaryColor(palette());
}

void OverviewToolCard::applyColors() {
    const QColor color = tint();
    // Nine tenths of the title font's line height in whole numbers: a height of 30 gives an icon
    // of 27 in a box of 31.
    const int iconSize = QFontMetrics(textStyleFont(TextStyle::title, font())).height() * 9 / 10;
    icon_->setPixmap(symbolIcon(info_.symbol, color).pixmap(QSize(iconSize, iconSize), devicePixelRatioF()));
    icon_->setFixedSize(iconSize + 4, iconSize + 4);
    icon_->setAlignment(Qt::AlignCenter);
    const QColor secondary = secondaryColor(palette());
    const int chevronSize = QFontMetrics(font()).height();
    chevron_->setPixmap(symbolIcon(QStringLiteral("chevron.right"), secondary)
                            .pixmap(QSize(chevronSize, chevronSize), devicePixelRatioF()));
    // The colour is set on the label's own palette, so the card itself gets no new PaletteChange
    // from it and applyColors does not call itself again.
    QPalette descriptionPalette = description_->palette();
    descriptionPalette.setColor(QPalette::WindowText, secondary);
    description_->setPalette(descriptionPalette);
}

void OverviewToolCard::changeEvent(QEvent* event) {
    // The pixmaps hold fixed colours and must be rendered anew; the background needs no such step,
    // as paintEvent asks for the tint each time.
    if (event->type() == QEvent::PaletteChange) applyColors();
    QAbstractButton::changeEvent(event);
}

QSize OverviewToolCard::sizeHint() const {
    return layout()->sizeHint();
}
QSize OverviewToolCard::minimumSizeHint() const {
    return layout()->minimumSize();
}
int OverviewToolCard::heightForWidth(int width) const {
    // A narrower card wraps the description over more lines; the layout's answer includes its
    // margins.
    return layout()->totalHeightForWidth(width);
}

void OverviewToolCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = tint();
    // A pen one unit wide is centred on its path, so the half-unit inset keeps the border inside
    // the widget: a card of 100 by 60 gets a path of 99 by 59.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setBrush(withOpacity(color, isDown() ? 0.16 : 0.08));
    p.setPen(QPen(withOpacity(color, 0.3), 1));
    p.drawRoundedRect(r, kToolCardRadius, kToolCardRadius);
    if (hasFocus()) {
        // Without this the ring's rectangle would be filled with the tint a second time.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(withOpacity(accentColor(palette()), 0.8), 2));
        // Moved in by 1 so that the pen of width 2 is not cut off at the edge; the radius shrinks
        // by the same 1, to 11, to stay parallel to the border.
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), kToolCardRadius - 1, kToolCardRadius - 1);
    }
}

} // namespace quorvane
