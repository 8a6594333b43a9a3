/*
 * Measures and paints tinted capsules, and wraps one in a widget. The factories pick text, colour
 * and symbol; size() and paint() then work from the same font, padding and symbol size, so both
 * need the same context. Where room is short, paintInCell() and shownBadge() make a copy with
 * elided text, and the full text goes to paint() separately. BadgeLabel derives that copy from its
 * current width for painting and for its tool tip, so the two agree.
 */
#include "components/cards/Badge.h"

#include "components/OutsideText.h"
#include "components/PaintedText.h"
#include "components/charts/ChartColors.h"
#include "components/charts/ChartPaint.h"
#include "components/style/SymbolGlyphs.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

constexpr double kBadgePadX = 6;
constexpr double kBadgePadY = 2;
constexpr double kSpacing = 3;

// Supplies tr() with the translation context "Badge", since Badge is a plain value and no QObject.
struct BadgeText {
    Q_DECLARE_TR_FUNCTIONS(Badge)
};

QFont badgeFont(const ChartContext& context) {
    QFont font = context.font(TextStyle::caption2);
    font.setWeight(QFont::Medium);
    return font;
}

} // namespace

Badge Badge::forAccessAction(AccessAction action) {
    return forAccessAction(action, applicationIsDark());
}

Badge Badge::forAccessAction(AccessAction action, bool dark) {
    switch (action) {
    case AccessAction::connect:
        return {BadgeText::tr("Connect"), chartColor(SystemColor::green, dark), {}};
    case AccessAction::disconnect:
        return {BadgeText::tr("Disconnect"), chartGray(dark), {}};
    case AccessAction::openDatabase:
        return {BadgeText::tr("Open DB"), chartColor(SystemColor::blue, dark), {}};
    case AccessAction::closeDatabase:
        return {BadgeText::tr("Close DB"), chartColor(SystemColor::orange, dark), {}};
    case AccessAction::denied:
        return {BadgeText::tr("Denied"), chartColor(SystemColor::red, dark), {}};
    case AccessAction::other:
        break;
    }
    // Reached by `other`, and by a value outside the enumeration.
    return {BadgeText::tr("Other"), chartGray(dark), {}};
}

Badge Badge::forSeverity(Severity severity, const std::optional<QString>& rawText) {
    return forSeverity(severity, rawText, applicationIsDark());
}

Badge Badge::forSeverity(Severity severity, const std::optional<QString>& rawText, bool dark) {
    switch (severity) {
    case Severity::information:
        return {BadgeText::tr("Info"), chartColor(SystemColor::blue, dark), QStringLiteral("info.circle")};
    case Severity::warning:
        return {BadgeText::tr("Warning"), chartColor(SystemColor::orange, dark),
                QStringLiteral("exclamationmark.triangle")};
    case Severity::error:
        return {BadgeText::tr("Error"), chartColor(SystemColor::red, dark), QStringLiteral("xmark.circle")};
    case Severity::other:
        break;
    }
    return {rawText ? *rawText : BadgeText::tr("Other"), chartGray(dark),
            QStringLiteral("questionmark.circle")};
}

QColor Badge::fillOver(const QColor& background) const {
    // The opaque result of the translucent fill in paint(). Both opacities must stay equal, or the
    // text's contrast is worked out against a colour that is not on screen.
    return composedOver(withOpacity(color, 0.15), background);
}

QColor Badge::textColorOver(const QColor& background) const {
    // Small text on a tint: its thin strokes never show their full colour.
    return readableOn(color, fillOver(background), kSmallTextContrast);
}

QSizeF Badge::size(const ChartContext& context) const {
    const QFontMetricsF m(badgeFont(context));
    // A word from a log may be long: only the start a badge can show is measured.
    double w = m.horizontalAdvance(elidableStart(text, 0));
    // The symbol's side and the gap after it, the same distance paint() moves x; change them
    // together.
    if (!icon.isEmpty()) w += m.height() * 0.85 + kSpacing;
    // Rounded up to whole pixels, so the conversion to QSize in the label's hints cuts nothing
    // off.
    return {std::ceil(w + 2 * kBadgePadX), std::ceil(m.height() + 2 * kBadgePadY)};
}

double Badge::columnWidth(const std::vector<Badge>& badges) {
    // Without a widget to take the context from, the width holds only for cells painted in the
    // same text size. An empty list gives 0.
    const ChartContext context = ChartContext::forWidget(nullptr);
    double widest = 0;
    for (const Badge& badge : badges)
        widest = std::max(widest, badge.size(context).width());
    return widest;
}

void Badge::paint(QPainter& painter, QPointF topLeft, const ChartContext& context, const QColor& background,
                  const QString& whole) const {
    const QFont font = badgeFont(context);
    const QFontMetricsF m(font);
    const QRectF box(topLeft, size(context));
    const QColor ink = textColorOver(background);
    // The painter may belong to a table delegate, so its font, pen and render hints are put back
    // at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath capsule;
    // A radius of half the height turns both ends into semicircles.
    capsule.addRoundedRect(box, box.height() / 2, box.height() / 2);
    painter.fillPath(capsule, withOpacity(color, 0.15));
    double x = box.left() + kBadgePadX;
    if (!icon.isEmpty()) {
        const double s = m.height() * 0.85;
        paintSymbol(painter, QRectF(x, box.center().y() - s / 2, s, s), icon, ink);
        x += s + kSpacing;
    }
    painter.setFont(font);
    painter.setPen(ink);
    const QRectF textRect(x, box.top(), box.right() - kBadgePadX - x + 1, box.height());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
    // Reports the drawn text to a listener, with the full text beside it when this badge is an
    // elided copy; the drawing does not depend on it.
    if (paintedtext::listening())
        paintedtext::report(painter, textRect, whole.isEmpty() ? text : whole, text,
                            figure ? paintedtext::Kind::figure : paintedtext::Kind::badge,
                            Qt::AlignLeft | Qt::AlignVCenter, !whole.isEmpty(), fillOver(background));
    painter.restore();
}

void Badge::paintInCell(QPainter& painter, const QRect& cell) const {
    // The device is a widget only when painting directly on one; for another device, such as a
    // pixmap, the context's theme supplies the background.
    const auto* widget = dynamic_cast<const QWidget*>(painter.device());
    const ChartContext context = ChartContext::forWidget(widget);
    const QColor background = widget ? widget->palette().color(QPalette::Base) : context.theme.background;
    Badge shown = *this;
    const QSizeF whole = size(context);
    if (whole.width() > cell.width()) {
        const QFontMetricsF m(badgeFont(context));
        // Everything but the text keeps its width: a 100-pixel capsule with 80 pixels of text has
        // 20 of padding and symbol, so a 60-pixel cell leaves 40 for the text. In a very narrow
        // cell this goes negative, hence the clamp to 0 below.
        const double room = cell.width() - (whole.width() - m.horizontalAdvance(elidableStart(text, 0)));
        shown.text = m.elidedText(elidableStart(text, 0), Qt::ElideRight, std::max(0.0, room));
    }
    const QSizeF s = shown.size(context);
    // QRect::center() is a whole pixel: a 21-pixel cell starting at 0 reports 10, while its middle
    // is at 10.5.
    shown.paint(painter, QPointF(cell.left(), cell.center().y() - s.height() / 2.0 + 0.5), context,
                background, shown.text == text ? QString() : text);
}

BadgeLabel::BadgeLabel(Badge badge, QWidget* parent)
    : QWidget(parent)
    , badge_(std::move(badge)) {
    // Maximum lets a layout shrink the label down to minimumSizeHint() but not widen it past
    // sizeHint().
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setAccessibleName(badge_.text);
}

void BadgeLabel::setBadge(Badge badge) {
    badge_ = std::move(badge);
    setAccessibleName(badge_.text);
    updateGeometry();
    // New text may be elided differently at an unchanged width, where no resize event would
    // refresh the tool tip.
    updateToolTip();
    update();
}

QSize BadgeLabel::sizeHint() const {
    return badge_.size(ChartContext::forWidget(this)).toSize();
}

QSize BadgeLabel::minimumSizeHint() const {
    if (badge_.figure) return sizeHint();
    Badge few = badge_;
    few.text = QStringLiteral("MMMM\u2026");
    const QSize whole = sizeHint();
    // The smaller of the two, so that a badge with a short word does not ask for more than its
    // whole width.
    return {std::min(whole.width(), few.size(ChartContext::forWidget(this)).toSize().width()),
            whole.height()};
}

// Elides as paintInCell() does, but against the label's own width. Callers recognise an elided
// copy by its text differing from badge_.text.
Badge BadgeLabel::shownBadge() const {
    const ChartContext context = ChartContext::forWidget(this);
    const QSizeF whole = badge_.size(context);
    if (whole.width() <= width()) return badge_;
    const QFontMetricsF m(badgeFont(context));
    Badge shown = badge_;
    const double room = width() - (whole.width() - m.horizontalAdvance(elidableStart(badge_.text, 0)));
    shown.text = m.elidedText(elidableStart(badge_.text, 0), Qt::ElideRight, std::max(0.0, room));
    return shown;
}

void BadgeLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ChartContext context = ChartContext::forWidget(this);
    const Badge shown = shownBadge();
    const QSizeF s = shown.size(context);
    // The label lies on its parent's background.
    const QWidget* under = parentWidget() ? parentWidget() : this;
    // The text colour is adjusted against this background, so it has to be the one really behind
    // the capsule; a label without a parent uses its own.
    shown.paint(painter, QPointF(0, (height() - s.height()) / 2), context,
                under->palette().color(under->backgroundRole()),
                shown.text == badge_.text ? QString() : badge_.text);
}

void BadgeLabel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateToolTip();
}

void BadgeLabel::updateToolTip() {
    const bool elided = shownBadge().text != badge_.text;
    // A tool tip set from elsewhere is left alone. Our own is rewritten while the text is elided,
    // which picks up a new badge's text, and is removed once the text fits.
    if (elided && (toolTip().isEmpty() || toolTipIsOurs_)) {
        setToolTip(outsideToolTip(badge_.text));
        toolTipIsOurs_ = true;
    } else if (!elided && toolTipIsOurs_) {
        setToolTip({});
        toolTipIsOurs_ = false;
    }
}

} // namespace quorvane
