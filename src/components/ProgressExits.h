#pragma once

// A window-modal progress dialog holds its window: Qt hands a window that a
// modal dialog blocks neither its shortcuts nor the window manager's request
// to close it, so without this a user could not leave while work shows its
// progress. Both go through: the window's Quit works from the dialog, and a
// request to close the window cancels the work (as the dialog's Cancel does)
// and then closes the window.

class QProgressDialog;

namespace quorvane {

void letQuitAndCloseThrough(QProgressDialog* dialog);

} // namespace quorvane
