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
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

constexpr double kPadding = 12;
constexpr double kRowSpacing = 6;
constexpr double kHeaderSpacing = 6;
constexpr double kRadius = 8;

} // namespace

StatCard::StatCard(const QString& title, const QString& value, QWidget* parent)
    : QWidget(parent)
    , title_(title)
    , value_(value)
    , color_(chartColor(SystemColor::blue, applicationIsDark())) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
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
    value_ = value;
    updateAccessibility();
    update();
}

void StatCard::setSubValue(std::optional<QString> subValue) {
    subValue_ = std::move(subValue);
    updateGeometry();
    update();
}

void StatCard::setIcon(const QString& symbolName) {
    icon_ = symbolName;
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
    return 1.0 + (kHoverScale - 1.0) * hoverProgress_;
}

double StatCard::currentWashOpacity() const {
    return isClickable() ? kWashOpacity * (1.0 - hoverProgress_) : 0.0;
}

QRectF StatCard::cardRect() const {
    return QRectF(rect()).adjusted(kHalo, kHalo, -kHalo, -kHalo);
}

int StatCard::contentHeight() const {
    const ChartContext context = ChartContext::forWidget(this);
    double h = QFontMetricsF(context.font(TextStyle::caption)).height() + kRowSpacing;
    QFont value = context.font(TextStyle::title2);
    value.setWeight(QFont::DemiBold);
    h += QFontMetricsF(value).height();
    if (subValue_) h += kRowSpacing + QFontMetricsF(context.font(TextStyle::caption2)).height();
    return static_cast<int>(std::ceil(h + 2 * kPadding));
}

QSize StatCard::sizeHint() const {
    return {std::max(180, kMinimumCardWidth + 2 * kHalo), contentHeight() + 2 * kHalo};
}

QSize StatCard::minimumSizeHint() const {
    // Wide enough for the whole title beside its symbol, so a grid of cards
    // wraps to another row before it cuts a title.
    const ChartContext context = ChartContext::forWidget(this);
    const QFont caption = context.font(TextStyle::caption);
    double header = QFontMetricsF(caption).horizontalAdvance(title_);
    if (!icon_.isEmpty()) header += std::round(QFontMetricsF(caption).height() * 0.95) + kHeaderSpacing;
    const int width = std::max(kMinimumCardWidth, static_cast<int>(std::ceil(header + 2 * kPadding)) + 1);
    return {width + 2 * kHalo, contentHeight() + 2 * kHalo};
}

void StatCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Grow about the centre; never past the halo.
    const QRectF card = cardRect();
    const double maxScale =
        std::min(QRectF(rect()).width() / card.width(), QRectF(rect()).height() / card.height());
    const double scale = std::min(currentScale(), maxScale);
    p.translate(card.center());
    p.scale(scale, scale);
    p.translate(-card.center());

    const QPalette pal = palette();
    const bool dark = isDarkPalette(pal);
    // Shadow: black at 8 %, 2 pt soft, 1 pt down.
    for (int i = 2; i >= 1; --i) {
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
        p.drawRoundedRect(card.adjusted(1, 1, -1, -1), kRadius - 1, kRadius - 1);
    }

    const ChartContext context = ChartContext::forWidget(this);
    const QFont caption = context.font(TextStyle::caption);
    QFont valueFont = context.font(TextStyle::title2);
    valueFont.setWeight(QFont::DemiBold);
    const QFont caption2 = context.font(TextStyle::caption2);
    const QColor secondary = secondaryTextColor(pal);
    const QColor primary = pal.color(QPalette::WindowText);

    const QRectF content = card.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    double y = content.top();
    const double captionH = QFontMetricsF(caption).height();
    double x = content.left();
    if (!icon_.isEmpty()) {
        const double s = std::round(captionH * 0.95);
        paintSymbol(p, QRectF(x, y + (captionH - s) / 2, s, s), icon_, color_);
        x += s + kHeaderSpacing;
    }
    p.setFont(caption);
    p.setPen(secondary);
    const QRectF titleRoom(x, y, content.right() - x, captionH);
    const QString shownTitle = elided(title_, caption, content.right() - x);
    p.drawText(titleRoom, Qt::AlignLeft | Qt::AlignVCenter, shownTitle);
    paintedtext::report(p, titleRoom, title_, shownTitle);
    y += captionH + kRowSpacing;

    const double valueH = QFontMetricsF(valueFont).height();
    p.setFont(valueFont);
    p.setPen(primary);
    const QRectF valueRoom(content.left(), y, content.width(), valueH);
    const QString shownValue = elided(value_, valueFont, content.width());
    p.drawText(valueRoom, Qt::AlignLeft | Qt::AlignVCenter, shownValue);
    paintedtext::report(p, valueRoom, value_, shownValue, paintedtext::Kind::figure);
    y += valueH;

    if (subValue_) {
        y += kRowSpacing;
        const double subH = QFontMetricsF(caption2).height();
        p.setFont(caption2);
        p.setPen(secondary);
        const QRectF subRoom(content.left(), y, content.width(), subH);
        const QString shownSub = elided(*subValue_, caption2, content.width());
        p.drawText(subRoom, Qt::AlignLeft | Qt::AlignVCenter, shownSub);
        paintedtext::report(p, subRoom, *subValue_, shownSub);
    }

    if (keyboardFocus_ && hasFocus()) {
        p.setPen(QPen(pal.color(QPalette::Highlight), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(card.adjusted(-1, -1, 1, 1), kRadius + 1, kRadius + 1);
    }
}

void StatCard::setHovered(bool hovered) {
    if (!isClickable()) hovered = false;
    if (hovered_ == hovered) return;
    hovered_ = hovered;
    animation_->stop();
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
        pressed_ = true;
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void StatCard::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasPressed = pressed_;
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
    if (event->type() == QEvent::FontChange) updateGeometry();
    QWidget::changeEvent(event);
}

void StatCard::click() {
    if (!action_) return;
    // The action may rebuild the cards (and delete this one); copy it first.
    const auto action = action_;
    emit clicked();
    action();
}

void StatCard::updateAccessibility() {
    setAccessibleName(title_ + QStringLiteral(": ") + value_);
    setAccessibleDescription(active_ ? tr("Filter on") : QString());
}

QString cardCountText(std::int64_t value, bool known) {
    return known ? formatDecimal(value) : QStringLiteral("\u2014");
}

} // namespace quorvane
