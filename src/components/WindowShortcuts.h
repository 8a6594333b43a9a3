#pragma once

// Keyboard conventions of the application's own secondary windows.

class QWidget;

namespace quorvane {

// The platform's Close shortcut (Ctrl+W, or Command-W on macOS) closes
// `window` while it is the active window. Sheets opened over a window are
// dialogs and close on Esc themselves.
void addCloseShortcut(QWidget* window);

} // namespace quorvane
