/*
 * Draws a clickable card for one log type and opens that type's view when it is clicked. The
 * constructor reads the count and the time range from the store once and keeps them as text, so
 * painting does not go back to the store for them. Pointer enter and leave go through setHovered,
 * which runs an animation; its steps write hoverProgress_ and ask for a repaint, and paintEvent
 * turns that value into the card's scale and border opacity. contentHeight and paintEvent add up
 * the same rows and spacings, so they must be changed together.
 */
#include "app/import/LogTypeCard.h"

#include "app/overview/OverviewCards.h"
#include "components/OutsideText.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "model/Formatting.h"
#include "model/store/DataStore.h"
#include "state/AppState.h"

#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QVariantAnimation>

namespace quorvane {

namespace {

constexpr int kInset = 6;    // room around the card for its shadow and hover growth
constexpr int kPadding = 16; // inside the card
constexpr int kRowSpacing = 12;
constexpr int kCardMinimumWidth = 280;
constexpr qreal kRadius = 12;
constexpr int kDescriptionLines = 2;

// Lays `text` out in at most `maxLines` lines of `width`, the last elided.
QStringList wrapLines(const QString& text, const QFont& font, int width, int maxLines) {
    QStringList lines;
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (lines.size() < maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        const bool last = lines.size() == maxLines - 1;
        // The last permitted line is built from all the remaining text, so that elidedText has
        // something to cut. With maxLines 2 and a text that needs three lines, the second entry is
        // made from lines two and three and ends in an ellipsis. If the text ends on line two,
        // rest and part are equally long and the part is added whole.
        const QString rest = text.mid(line.textStart());
        const QString part = text.mid(line.textStart(), line.textLength());
        lines.append(last && rest.size() > part.size()
                         ? QFontMetrics(font).elidedText(rest, Qt::ElideRight, width)
                         : part.trimmed());
    }
    layout.endLayout();
    return lines;
}

} // namespace

LogTypeCard::LogTypeCard(AppState& appState, LogType logType, QWidget* parent)
    : QAbstractButton(parent)
    , appState_(appState)
    , logType_(logType)
    , hoverAnimation_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("logTypeCard.") + id(logType));
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setText(displayName(logType));
    setAccessibleName(displayName(logType));
    setAccessibleDescription(typeDescription(logType));
    setOutsideToolTip(this, tr("Files: %1").arg(appState.data().filenames(logType)));
    const LogEntryListPtr list = appState.data().entries(logType);
    // A type without a list shows a count of 0.
    countText_ = formatDecimal(list ? static_cast<std::int64_t>(list->size()) : 0);
    // Qualified because the plain name would find the member accessor, which takes no arguments.
    timeRangeText_ = quorvane::timeRangeText(list.get());
    hoverAnimation_->setDuration(150);
    hoverAnimation_->setEasingCurve(QEasingCurve::InOutQuad);
    connect(hoverAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        hoverProgress_ = v.toDouble();
        update();
    });
    connect(this, &QAbstractButton::clicked, this,
            [this] { appState_.setActiveView(ActiveView::log(logType_)); });
}

// Room for both description lines is counted even when the text fills only one, so the height does
// not depend on the text. With line heights of 20, 16 and 14 this gives 16 + 20 + 12 + 32 + 12 +
// 14 + 16 = 122.
int LogTypeCard::contentHeight() const {
    const QFontMetrics title3(textStyleFont(TextStyle::title3, font()));
    const QFontMetrics callout(textStyleFont(TextStyle::callout, font()));
    const QFontMetrics caption(textStyleFont(TextStyle::caption, font()));
    return kPadding + title3.height() + kRowSpacing + kDescriptionLines * callout.lineSpacing() +
           kRowSpacing + caption.height() + kPadding;
}

QSize LogTypeCard::sizeHint() const {
    return QSize(kCardMinimumWidth + 2 * kInset, contentHeight() + 2 * kInset);
}

// The 200 includes the inset on both sides, which leaves a card 188 wide. The height is that of
// sizeHint, since narrowing elides the text instead of adding lines.
QSize LogTypeCard::minimumSizeHint() const {
    return QSize(200, contentHeight() + 2 * kInset);
}

void LogTypeCard::enterEvent(QEnterEvent* event) {
    setHovered(true);
    QAbstractButton::enterEvent(event);
}

void LogTypeCard::leaveEvent(QEvent* event) {
    setHovered(false);
    QAbstractButton::leaveEvent(event);
}

// The animation starts from the progress reached so far, so a pointer that leaves halfway does not
// make the card jump: at 0.4 it runs from 0.4 back to 0. A repeated call with the same state
// returns early and does not restart it.
void LogTypeCard::setHovered(bool hovered) {
    if (isHovered_ == hovered) return;
    isHovered_ = hovered;
    hoverAnimation_->stop();
    hoverAnimation_->setStartValue(hoverProgress_);
    hoverAnimation_->setEndValue(hovered ? 1.0 : 0.0);
    hoverAnimation_->start();
}

void LogTypeCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const bool dark = isDarkPalette(pal);
    const QColor tint = paletteColor(color(logType_), dark);
    const QRectF card = QRectF(rect()).adjusted(kInset, kInset, -kInset, -kInset);

    const qreal scale = 1.0 + 0.02 * hoverProgress_;
    // Moving the origin to the centre and back makes the card grow evenly to all sides instead of
    // from its top left corner. At full hover a card 280 wide gains 2.8 pixels on each side,
    // within the 6 of kInset.
    p.translate(card.center());
    p.scale(scale, scale);
    p.translate(-card.center());

    // Shadow: black at 10 %, softened over a few pixels, two pixels down.
    p.setPen(Qt::NoPen);
    // The widest layer comes first and the layers add up, so the shadow is darkest next to the
    // card. The division is on whole numbers: the light alphas are 7, 11 and 22, the dark ones 10,
    // 15 and 30.
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, dark ? 30 / i : 22 / i));
        p.drawRoundedRect(card.translated(0, 2).adjusted(-i / 2.0, -i / 2.0, i / 2.0, i / 2.0),
                          kRadius + i / 2.0, kRadius + i / 2.0);
    }
    // The opaque fill goes over the shadow, which then shows only around the edge.
    p.setBrush(pal.color(QPalette::Base));
    p.drawRoundedRect(card, kRadius, kRadius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withOpacity(tint, 0.15 + 0.35 * hoverProgress_), 1));
    // Half a pixel inwards, so that the one pixel line lies on whole pixels while the card is at
    // rest.
    p.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    if (hasFocus()) {
        p.setPen(QPen(withOpacity(accentColor(pal), 0.8), 2));
        // The pen is 2 wide and centred on its path; one pixel inwards keeps the ring within the
        // card, and the smaller radius keeps its corners parallel to the card's.
        p.drawRoundedRect(card.adjusted(1, 1, -1, -1), kRadius - 1, kRadius - 1);
    }

    const QRect content = card.toRect().adjusted(kPadding, kPadding, -kPadding, -kPadding);
    const QFont title3 = textStyleFont(TextStyle::title3, font());
    const QFont headline = textStyleFont(TextStyle::headline, font());
    const QFont callout = textStyleFont(TextStyle::callout, font());
    const QFont caption = textStyleFont(TextStyle::caption, font());
    const QFont caption2 = textStyleFont(TextStyle::caption2, font());
    const QColor secondary = secondaryColor(pal);

    // Row 1: symbol, name, count.
    const int row1 = QFontMetrics(title3).height();
    const QRect line1(content.left(), content.top(), content.width(), row1);
    const int iconSize = QFontMetrics(title3).height() * 9 / 10;
    symbolIcon(iconName(logType_), tint)
        .paint(&p, QRect(line1.left(), line1.center().y() - iconSize / 2, iconSize, iconSize));
    QFont countFont = title3;
    countFont.setWeight(QFont::DemiBold);
    const QString& count = countText_;
    // The count is measured first and is not shortened; the name gets what is left.
    const int countWidth = QFontMetrics(countFont).horizontalAdvance(count);
    p.setFont(countFont);
    p.setPen(readableOn(tint, pal.color(QPalette::Base)));
    p.drawText(line1, Qt::AlignRight | Qt::AlignVCenter, count);
    const int nameLeft = line1.left() + iconSize + 8;
    // With 248 of content from 0, an icon of 18 and a count of 40, the name starts at 26 and gets
    // 247 - 40 - 8 - 26 = 173. On a very narrow card the result would be negative, hence the floor
    // of 0.
    const int nameWidth = std::max(0, line1.right() - countWidth - 8 - nameLeft);
    p.setFont(headline);
    p.setPen(pal.color(QPalette::WindowText));
    p.drawText(QRect(nameLeft, line1.top(), nameWidth, row1), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(headline).elidedText(displayName(logType_), Qt::ElideRight, nameWidth));

    // Row 2: description, at most two lines.
    const QFontMetrics calloutMetrics(callout);
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the first row
    // below it.
    int y = line1.bottom() + 1 + kRowSpacing;
    p.setFont(callout);
    p.setPen(secondary);
    for (const QString& text :
         wrapLines(typeDescription(logType_), callout, content.width(), kDescriptionLines)) {
        p.drawText(QRect(content.left(), y, content.width(), calloutMetrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, text);
        y += calloutMetrics.lineSpacing();
    }

    // Row 3: calendar and time range.
    const QFontMetrics captionMetrics(caption);
    // Worked out from the full two lines and not from y, so the time range keeps its place under a
    // one-line description.
    const int row3Top =
        line1.bottom() + 1 + kRowSpacing + kDescriptionLines * calloutMetrics.lineSpacing() + kRowSpacing;
    const QRect line3(content.left(), row3Top, content.width(), captionMetrics.height());
    const int calendarSize = QFontMetrics(caption2).height();
    symbolIcon(QStringLiteral("calendar"), secondary)
        .paint(&p, QRect(line3.left(), line3.center().y() - calendarSize / 2, calendarSize, calendarSize));
    p.setFont(caption);
    p.setPen(secondary);
    p.drawText(line3.adjusted(calendarSize + 6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, timeRangeText_);
}

} // namespace quorvane
