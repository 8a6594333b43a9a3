#pragma once

// Text the user can select and copy, as in the settings and help windows:
// every label of such a window takes mouse selection, also labels that its
// pages add later (each when it is first shown). GUI thread.

class QWidget;

namespace quorvane {

void makeTextSelectable(QWidget* window);

} // namespace quorvane
