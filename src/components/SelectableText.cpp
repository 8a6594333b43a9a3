#include "components/SelectableText.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

namespace quorvane {

namespace {

constexpr const char* kSelectableTextProperty = "quorvaneSelectableText";

void makeSelectable(QLabel* label) {
    // Labels that show a picture only have nothing to select.
    if (label->text().isEmpty()) return;
    label->setTextInteractionFlags(label->textInteractionFlags() | Qt::TextSelectableByMouse);
}

// Sees every widget as it is first shown (polished) and makes the labels of
// marked windows selectable.
class SelectableTextFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish) {
            if (auto* label = qobject_cast<QLabel*>(watched);
                label && label->window()->property(kSelectableTextProperty).toBool())
                makeSelectable(label);
        }
        return false;
    }
};

} // namespace

void makeTextSelectable(QWidget* window) {
    if (!window) return;
    [[maybe_unused]] static SelectableTextFilter* filter = [] {
        auto* f = new SelectableTextFilter(qApp);
        qApp->installEventFilter(f);
        return f;
    }();
    window->setProperty(kSelectableTextProperty, true);
    for (QLabel* label : window->findChildren<QLabel*>())
        makeSelectable(label);
}

} // namespace quorvane
