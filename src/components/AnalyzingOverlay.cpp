#include "components/AnalyzingOverlay.h"

#include "components/style/Palette.h"
#include "components/style/TextStyles.h"

#include <QEvent>
#include <QPainter>

namespace quorvane {

AnalyzingOverlay::AnalyzingOverlay(QWidget* covered, const QString& text, QWidget* parent)
    : QWidget(parent)
    , covered_(covered)
    , text_(text) {
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(text_);
    covered_->installEventFilter(this);
    hide();
}

void AnalyzingOverlay::setActive(bool active) {
    if (active) {
        follow();
        raise();
    }
    setVisible(active);
}

void AnalyzingOverlay::follow() {
    const QPoint topLeft = covered_->mapTo(parentWidget(), QPoint(0, 0));
    setGeometry(QRect(topLeft, covered_->size()));
}

bool AnalyzingOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == covered_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) follow();
    return QWidget::eventFilter(watched, event);
}

QPointF AnalyzingOverlay::spinnerCentre() const {
    const QFontMetrics fm(textStyleFont(TextStyle::caption, font()));
    const int total = kSpinner + 12 + fm.height();
    return {width() / 2.0, (height() - total) / 2.0 + kSpinner / 2.0};
}

void AnalyzingOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), withOpacity(palette().color(QPalette::Window), 0.72));
    const QFont caption = textStyleFont(TextStyle::caption, font());
    const QFontMetrics fm(caption);
    const QPointF centre = spinnerCentre();
    const QColor secondary = secondaryColor(palette());
    painter.setPen(QPen(withOpacity(secondary, 0.25), 3.5));
    painter.drawEllipse(centre, kSpinner / 2.0 - 2, kSpinner / 2.0 - 2);
    QPen arc(secondary, 3.5);
    arc.setCapStyle(Qt::RoundCap);
    painter.setPen(arc);
    const QRectF box(centre.x() - kSpinner / 2.0 + 2, centre.y() - kSpinner / 2.0 + 2, kSpinner - 4,
                     kSpinner - 4);
    painter.drawArc(box, -angle_ * 16, 90 * 16);
    // The label sits on a solid backing: the dimmed content under it must not
    // lower its contrast.
    const int labelWidth = fm.horizontalAdvance(text_) + 16;
    const QRectF label((width() - labelWidth) / 2.0, centre.y() + kSpinner / 2.0 + 8, labelWidth,
                       fm.height() + 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Window));
    painter.drawRoundedRect(label, 6, 6);
    painter.setFont(caption);
    painter.setPen(secondary);
    painter.drawText(label, Qt::AlignCenter, text_);
}

void AnalyzingOverlay::showEvent(QShowEvent*) {
    if (!timer_) timer_ = startTimer(50);
}

void AnalyzingOverlay::hideEvent(QHideEvent*) {
    if (timer_) killTimer(timer_);
    timer_ = 0;
}

void AnalyzingOverlay::timerEvent(QTimerEvent*) {
    angle_ = (angle_ + 20) % 360;
    // Only the spinner turns. The veil is see-through, so repainting all of
    // it would repaint the whole screen beneath twenty times a second (a
    // troubleshooter page over a large log takes longer than that to paint,
    // which kept the GUI thread busy for as long as the veil was up).
    const QPointF centre = spinnerCentre();
    update(
        QRectF(centre.x() - kSpinner / 2.0 - 2, centre.y() - kSpinner / 2.0 - 2, kSpinner + 4, kSpinner + 4)
            .toAlignedRect());
}

} // namespace quorvane
