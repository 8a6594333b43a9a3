/*
 * Measures, paints and handles input for a card of two or three text rows. rows() works out fonts,
 * wrapping and row heights for a width; the size queries and paintEvent() all rely on it, so the
 * painted texts take the height that was reserved. Setters that alter a text or the symbol ask for
 * a new layout, while colour and active state only repaint. Entering and leaving drive an
 * animation whose value, hoverProgress_, sets both scale and wash, and mouse and keyboard
 * activation meet in click().
 */
#include "components/cards/StatCard.h"

#include "components/PaintedText.h"
#include "components/charts/ChartColors.h"
#include "components/charts/ChartPaint.h"
#include "components/style/SymbolGlyphs.h"
#include "model/Formatting.h"

#include <QEnterEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

constexpr double kPadding = 12;
constexpr double kRowSpacing = 6;
constexpr double kHeaderSpacing = 6;
constexpr double kRadius = 8;
constexpr int kOneLine = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kWrapped = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The widest run of `text` between two places where a line may break (spaces,
// and between most characters of Japanese).
double widestUnbreakable(const QFontMetricsF& metrics, const QString& text) {
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    double widest = 0;
    qsizetype from = 0;
    for (qsizetype at = breaks.toNextBoundary(); at != -1; at = breaks.toNextBoundary()) {
        // Trimming drops the space before a break, which needs no room when the line ends there.
        widest = std::max(widest, metrics.horizontalAdvance(text.mid(from, at - from).trimmed()));
        from = at;
    }
    return widest;
}

} // namespace

// One of the card's texts in a row `width` wide: on one line where it fits,
// wrapped between its words where it does not, and elided only where one of
// its words is wider than the card.
struct StatCard::Row {
    QString shown;
    int flags = kOneLine;
    double height = 0;

    Row(const QString& text, const QFont& font, double width) {
        const QFontMetricsF metrics(font);
        height = metrics.height();
        // With 100 available, a text of 80 stays on one line, a text of 180 whose widest word is
        // 60 wraps, and one whose widest word is 120 is elided on one line, since wrapping could
        // not make that word fit.
        if (metrics.horizontalAdvance(text) <= width || widestUnbreakable(metrics, text) > width) {
            shown = elided(text, font, width);
            return;
        }
        shown = text;
        flags = kWrapped;
        // The huge height leaves the width as the only limit on the wrapping, and the maximum
        // keeps the row at least one line high.
        height = std::max(height, metrics.boundingRect(QRectF(0, 0, width, 1e6), flags, text).height());
    }
};

// The card's fonts and rows in a card `width` wide (its halo included).
struct StatCard::Rows {
    QFont caption;
    QFont value;
    QFont caption2;
    double symbol = 0;    // the symbol's side before the title; 0 without one
    double titleLeft = 0; // from the content's left edge
    // Optional because Row has no default constructor. rows() always fills title and figure, which
    // height() dereferences unchecked; sub stays empty without a third line.
    std::optional<Row> title, figure, sub;

    double height() const {
        double h = title->height + kRowSpacing + figure->height;
        if (sub) h += kRowSpacing + sub->height;
        // Includes the padding but not the halo, which heightForWidth() adds.
        return h + 2 * kPadding;
    }
};

StatCard::Rows StatCard::rows(double width) const {
    const ChartContext context = ChartContext::forWidget(this);
    Rows r;
    r.caption = context.font(TextStyle::caption);
    r.value = context.font(TextStyle::title2);
    r.value.setWeight(QFont::DemiBold);
    r.caption2 = context.font(TextStyle::caption2);
    // A widget 146 wide leaves 146 - 6 - 24 = 116 for the texts. The lower bound of 1 keeps the
    // width positive for very narrow cards and for the rows(0) call in minimumSizeHint().
    const double content = std::max(1.0, width - 2 * kHalo - 2 * kPadding);
    if (!icon_.isEmpty()) {
        r.symbol = std::round(QFontMetricsF(r.caption).height() * 0.95);
        r.titleLeft = r.symbol + kHeaderSpacing;
    }
    // The title alone gives up room to the symbol; the rows below it start at the content's left
    // edge.
    r.title.emplace(title_, r.caption, std::max(1.0, content - r.titleLeft));
    r.figure.emplace(value_, r.value, content);
    if (subValue_) r.sub.emplace(*subValue_, r.caption2, content);
    return r;
}

StatCard::StatCard(const QString& title, const QString& value, QWidget* parent)
    : QWidget(parent)
    , title_(title)
    , value_(value)
    , color_(chartColor(SystemColor::blue, applicationIsDark())) {
    // As tall as its texts need at its width, or as its row of cards.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Layouts ask a widget without a layout of its own for heightForWidth() only when its policy
    // says so; without this flag wrapped texts would get no extra height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAttribute(Qt::WA_Hover, false);
    animation_ = new QVariantAnimation(this);
    animation_->setDuration(kHoverAnimationMs);
    animation_->setEasingCurve(QEasingCurve::InOutQuad);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        hoverProgress_ = v.toDouble();
        update();
    });
    updateAccessibility();
}

void StatCard::setTitle(const QString& title) {
    title_ = title;
    updateAccessibility();
    updateGeometry();
    update();
}

void StatCard::setValue(const QString& value) {
    // Setting the same value again costs no new layout or repaint.
    if (value == value_) return;
    value_ = value;
    updateAccessibility();
    updateGeometry();
    update();
}

void StatCard::setSubValue(std::optional<QString> subValue) {
    subValue_ = std::move(subValue);
    updateGeometry();
    update();
}

void StatCard::setIcon(const QString& symbolName) {
    icon_ = symbolName;
    updateGeometry();
    update();
}

void StatCard::setColor(const QColor& color) {
    color_ = color;
    update();
}

void StatCard::setActive(bool active) {
    active_ = active;
    updateAccessibility();
    update();
}

void StatCard::setAction(std::function<void()> action) {
    action_ = std::move(action);
    setCursor(action_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Tab reaches a clickable card, but a mouse click does not give it focus.
    setFocusPolicy(action_ ? Qt::TabFocus : Qt::NoFocus);
    if (!action_) {
        // A card without action ignores the pointer, so it never stays grown.
        animation_->stop();
        hovered_ = false;
        hoverProgress_ = 0;
    }
    updateAccessibility();
    update();
}

double StatCard::currentScale() const {
    // Halfway through the animation the scale is 1 + 0.02 * 0.5 = 1.01.
    return 1.0 + (kHoverScale - 1.0) * hoverProgress_;
}

double StatCard::currentWashOpacity() const {
    // Fades as the card grows: 0.035 at rest, 0.0175 halfway, nothing when fully hovered.
    return isClickable() ? kWashOpacity * (1.0 - hoverProgress_) : 0.0;
}

QRectF StatCard::cardRect() const {
    return QRectF(rect()).adjusted(kHalo, kHalo, -kHalo, -kHalo);
}

int StatCard::heightForWidth(int width) const {
    // Rounded up so that a fractional text height is not cut off at the bottom.
    return static_cast<int>(std::ceil(rows(width).height())) + 2 * kHalo;
}

QSize StatCard::sizeHint() const {
    const int width = std::max(180, kMinimumCardWidth + 2 * kHalo);
    return {width, heightForWidth(width)};
}

QSize StatCard::minimumSizeHint() const {
    // Wide enough for the whole title beside its symbol and the whole figure,
    // so a grid of cards wraps to another row before it wraps either.
    const Rows r = rows(0);
    // The fonts and titleLeft do not depend on the width passed to rows(), so measuring from the
    // zero-width result is valid; its wrapped rows are not used.
    const double title = r.titleLeft + QFontMetricsF(r.caption).horizontalAdvance(title_);
    const double figure = QFontMetricsF(r.value).horizontalAdvance(value_);
    // The spare pixel gives the texts a little more than their measured width. A widest text of
    // 150.2 gives ceil(174.2) + 1 = 176, or 182 with the halo. The third line is left out, so it
    // may wrap at this width.
    const int width =
        std::max(kMinimumCardWidth, static_cast<int>(std::ceil(std::max(title, figure) + 2 * kPadding)) + 1);
    return {width + 2 * kHalo, heightForWidth(width + 2 * kHalo)};
}

void StatCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Grow about the centre; never past the halo.
    const QRectF card = cardRect();
    // On a widget 400 wide the card is 394, which allows at most 400 / 394 = 1.015, so the full
    // 1.02 is cut back there. The smaller of the two ratios counts because both axes scale alike.
    const double maxScale =
        std::min(QRectF(rect()).width() / card.width(), QRectF(rect()).height() / card.height());
    const double scale = std::min(currentScale(), maxScale);
    // Scaling works about the origin, so the centre is moved there and back. Everything painted
    // from here on, texts and focus ring included, grows with the card.
    p.translate(card.center());
    p.scale(scale, scale);
    p.translate(-card.center());

    const QPalette pal = palette();
    const bool dark = isDarkPalette(pal);
    // Shadow: black at 8 %, 2 pt soft, 1 pt down.
    for (int i = 2; i >= 1; --i) {
        // The wider pass comes first, grown by 1.2, then one grown by 0.6; where they overlap the
        // shadow is darker, which softens its edge.
        QPainterPath shadow;
        shadow.addRoundedRect(card.translated(0, 1).adjusted(-i * 0.6, -i * 0.6, i * 0.6, i * 0.6),
                              kRadius + i * 0.6, kRadius + i * 0.6);
        p.fillPath(shadow, QColor(0, 0, 0, dark ? 40 : 10));
    }
    QPainterPath shape;
    shape.addRoundedRect(card, kRadius, kRadius);
    p.fillPath(shape, pal.color(QPalette::Window));
    if (const double wash = currentWashOpacity(); wash > 0) p.fillPath(shape, withOpacity(color_, wash));
    if (active_) {
        p.setPen(QPen(color_, 2));
        p.setBrush(Qt::NoBrush);
        // Inset by half the pen's width, so the border lies inside the card's edge; the radius
        // shrinks by the same amount to keep the corners parallel.
        p.drawRoundedRect(card.adjusted(1, 1, -1, -1), kRadius - 1, kRadius - 1);
    }

    const QColor secondary = secondaryTextColor(pal);
    const QColor primary = pal.color(QPalette::WindowText);
    const Rows r = rows(width());
    const QRectF content = card.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    double y = content.top();
    // Draws at the current y and then moves y down, so the calls must follow the order of the
    // rows. It hands on the full text along with the shown one, as the latter may be elided.
    const auto paintRow = [&](const Row& row, const QString& text, double left, const QFont& font,
                              const QColor& colour, paintedtext::Kind kind) {
        const QRectF room(left, y, content.right() - left, row.height);
        p.setFont(font);
        p.setPen(colour);
        p.drawText(room, row.flags, row.shown);
        paintedtext::report(p, room, text, row.shown, kind, row.flags);
        y += row.height + kRowSpacing;
    };
    if (!icon_.isEmpty()) {
        // Centred on a single caption line, so it stays beside the first line when the title
        // wraps. It has to be painted before the title's row moves y on.
        const double lineHeight = QFontMetricsF(r.caption).height();
        paintSymbol(p, QRectF(content.left(), y + (lineHeight - r.symbol) / 2, r.symbol, r.symbol), icon_,
                    color_);
    }
    paintRow(*r.title, title_, content.left() + r.titleLeft, r.caption, secondary, paintedtext::Kind::text);
    paintRow(*r.figure, value_, content.left(), r.value, primary, paintedtext::Kind::figure);
    if (r.sub) paintRow(*r.sub, *subValue_, content.left(), r.caption2, secondary, paintedtext::Kind::text);

    if (keyboardFocus_ && hasFocus()) {
        p.setPen(QPen(pal.color(QPalette::Highlight), 1.5));
        p.setBrush(Qt::NoBrush);
        // Drawn 1 px outside the card; with half of the 1.5 pen it reaches 1.75 px, within the 3
        // px halo while unscaled.
        p.drawRoundedRect(card.adjusted(-1, -1, 1, 1), kRadius + 1, kRadius + 1);
    }
}

void StatCard::setHovered(bool hovered) {
    if (!isClickable()) hovered = false;
    if (hovered_ == hovered) return;
    hovered_ = hovered;
    animation_->stop();
    // Starts from the present progress, not from an end point, so a pointer that leaves at 0.4
    // shrinks the card from there without a jump.
    animation_->setStartValue(hoverProgress_);
    animation_->setEndValue(hovered ? 1.0 : 0.0);
    animation_->start();
}

void StatCard::enterEvent(QEnterEvent*) {
    setHovered(true);
}

void StatCard::leaveEvent(QEvent*) {
    setHovered(false);
}

void StatCard::mousePressEvent(QMouseEvent* event) {
    if (isClickable() && event->button() == Qt::LeftButton) {
        // Remembers that the press began on this card; a release without it does not click.
        pressed_ = true;
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void StatCard::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasPressed = pressed_;
    // Cleared before click(), because the action may delete the card and no member may be touched
    // after it. Releasing outside the card also ends the press, without a click.
    pressed_ = false;
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        click();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void StatCard::keyPressEvent(QKeyEvent* event) {
    if (isClickable() &&
        (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void StatCard::focusInEvent(QFocusEvent* event) {
    // The ring marks keyboard navigation only, not a click or window activation.
    keyboardFocus_ = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    update();
    QWidget::focusInEvent(event);
}

void StatCard::focusOutEvent(QFocusEvent* event) {
    keyboardFocus_ = false;
    update();
    QWidget::focusOutEvent(event);
}

void StatCard::changeEvent(QEvent* event) {
    // Another font may change the row heights and the minimum width, so the parent has to lay out
    // again.
    if (event->type() == QEvent::FontChange) updateGeometry();
    QWidget::changeEvent(event);
}

void StatCard::click() {
    if (!action_) return;
    // The action may rebuild the cards (and delete this one); copy it first.
    const auto action = action_;
    // Emitted before the action runs, since the card may no longer exist once that returns.
    emit clicked();
    action();
}

void StatCard::updateAccessibility() {
    // Joined into one name, such as "Errors: 12", so it has to be refreshed whenever the title or
    // the value changes.
    setAccessibleName(title_ + QStringLiteral(": ") + value_);
    setAccessibleDescription(active_ ? tr("Filter on") : QString());
}

QString cardCountText(std::int64_t value, bool known) {
    return known ? formatDecimal(value) : QStringLiteral("\u2014");
}

} // namespace quorvane
