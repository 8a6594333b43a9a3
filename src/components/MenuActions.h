#pragma once

// Menu items that open dialogs. A menu runs its item from inside its own mouse
// or key handler, so a dialog run by the item runs a nested event loop under
// that handler. A context menu deletes itself once closed, and the desktop's
// own file dialog (GTK) lets that deletion happen inside its loop: the menu's
// handler would then return into a deleted menu. Items made here run their
// work from the event loop instead, after the menu has closed and its handler
// has returned. GUI thread only.

#include <QString>
#include <functional>

class QAction;
class QIcon;
class QMenu;
class QObject;
class QPoint;

namespace quorvane {

// Adds an item whose work runs once the menu has closed, in `context`'s
// thread; the work is dropped when `context` is gone by then.
QAction* addDialogAction(QMenu* menu, const QIcon& icon, const QString& text, QObject* context,
                         std::function<void()> work);
QAction* addDialogAction(QMenu* menu, const QString& text, QObject* context, std::function<void()> work);

// Shows `menu` at `globalPos` as a context menu that deletes itself once
// closed; its items that open dialogs must come from addDialogAction.
void popupContextMenu(QMenu* menu, const QPoint& globalPos);

} // namespace quorvane
