#include "components/WheelFocusGuard.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>

namespace quorvane {

namespace {

// True when `widget` lies in the viewport of a scroll area (a scrolling page,
// a table, a list): there the wheel belongs to the page.
bool insideScrollArea(const QWidget* widget) {
    for (const QWidget* w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(w)) return true;
    return false;
}

class WheelFocusGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Polish && type != QEvent::Wheel) return false;
        if (!watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!isWheelGuardedControl(widget)) return false;
        if (type == QEvent::Polish) {
            // A wheel turn must not hand the control the focus it then obeys.
            if (widget->focusPolicy() == Qt::WheelFocus) widget->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        if (widget->hasFocus() || !insideScrollArea(widget)) return false;
        // Ignored and consumed: the application passes the turn on to the
        // parents, up to the scroll area, which scrolls.
        event->ignore();
        return true;
    }
};

} // namespace

bool isWheelGuardedControl(const QWidget* widget) {
    if (!widget) return false;
    if (qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)) return true;
    return qobject_cast<const QAbstractSlider*>(widget) && !qobject_cast<const QScrollBar*>(widget);
}

void installWheelFocusGuard(QApplication& app) {
    static const char* const kName = "quorvaneWheelFocusGuard";
    if (app.findChild<QObject*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly)) return;
    auto* guard = new WheelFocusGuard(&app);
    guard->setObjectName(QString::fromLatin1(kName));
    app.installEventFilter(guard);
    // Controls polished before now get the focus rule here.
    for (QWidget* widget : QApplication::allWidgets())
        if (isWheelGuardedControl(widget) && widget->focusPolicy() == Qt::WheelFocus)
            widget->setFocusPolicy(Qt::StrongFocus);
}

} // namespace quorvane
