#include "components/MenuActions.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMetaObject>

namespace quorvane {

QAction* addDialogAction(QMenu* menu, const QIcon& icon, const QString& text, QObject* context,
                         std::function<void()> work) {
    QAction* action = menu->addAction(icon, text);
    QObject::connect(action, &QAction::triggered, context, [context, work = std::move(work)] {
        // Posted, not called: the menu's handler returns before the work begins.
        QMetaObject::invokeMethod(context, work, Qt::QueuedConnection);
    });
    return action;
}

QAction* addDialogAction(QMenu* menu, const QString& text, QObject* context, std::function<void()> work) {
    return addDialogAction(menu, QIcon(), text, context, std::move(work));
}

void popupContextMenu(QMenu* menu, const QPoint& globalPos) {
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

} // namespace quorvane
