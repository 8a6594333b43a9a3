/*
 * Draws a checkable button as a rounded track with a round knob and its text to the right. The
 * track is derived from the font in one place, and both the size hint and the painting start from
 * it, so the space asked for and the shape drawn stay in step. The checked, enabled and focus
 * states are read from the base class at each paint.
 */
#include "app/settings/ToggleSwitch.h"

#include <QPainter>
#include <algorithm>

namespace quorvane {

namespace {
constexpr int kLabelGap = 8;
constexpr int kKnobInset = 2;
} // namespace

ToggleSwitch::ToggleSwitch(const QString& text, QWidget* parent)
    : QAbstractButton(parent) {
    setText(text);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ToggleSwitch::trackSize() const {
    // The height follows the font but stays at 18 or more, and the width is 9/5 of it in whole
    // numbers: a font height of 20 gives a track of 39 by 22.
    const int h = std::max(18, fontMetrics().height() + 2);
    return {h * 9 / 5, h};
}

QSize ToggleSwitch::sizeHint() const {
    const QSize track = trackSize();
    const int textWidth = text().isEmpty() ? 0 : kLabelGap + fontMetrics().horizontalAdvance(text());
    // The extra 2 leaves one unit on each side of the track for the focus ring.
    return {track.width() + textWidth + 2, std::max(track.height(), fontMetrics().height()) + 2};
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const QSize size = trackSize();
    const QRectF track(1, (height() - size.height()) / 2.0, size.width(), size.height());
    const qreal radius = track.height() / 2;

    QColor trackColor = isChecked() ? pal.color(QPalette::Highlight) : pal.color(QPalette::Mid);
    if (!isEnabled()) trackColor.setAlphaF(0.4f);
    p.setPen(Qt::NoPen);
    p.setBrush(trackColor);
    p.drawRoundedRect(track, radius, radius);

    const qreal knob = track.height() - 2 * kKnobInset;
    // For a 32 by 18 track starting at x 1, the knob is 14 wide and sits at x 3 when off, 17 when
    // on.
    const qreal knobX = isChecked() ? track.right() - kKnobInset - knob : track.left() + kKnobInset;
    p.setBrush(QColor(Qt::white));
    p.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    p.drawEllipse(QRectF(knobX, track.top() + kKnobInset, knob, knob));

    if (hasFocus()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(pal.color(QPalette::Highlight), 2));
        p.drawRoundedRect(track.adjusted(-1, -1, 1, 1), radius + 1, radius + 1);
    }
    if (!text().isEmpty()) {
        p.setPen(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        const QRectF label(track.right() + kLabelGap, 0, width() - track.right() - kLabelGap, height());
        p.drawText(label, Qt::AlignVCenter | Qt::AlignLeft, text());
    }
}

} // namespace quorvane
