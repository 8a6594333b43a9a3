/*
 * Gives a window an action it owns that calls QWidget::close(), so the window's own close event
 * handling still runs and can refuse.
 */
#include "components/WindowShortcuts.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace quorvane {

void addCloseShortcut(QWidget* window) {
    auto* close = new QAction(window);
    close->setObjectName(QStringLiteral("closeWindowAction"));
    close->setShortcuts(QKeySequence::Close);
    close->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(close, &QAction::triggered, window, &QWidget::close);
    window->addAction(close);
}

} // namespace quorvane
