#pragma once

// Combo boxes, spin boxes and sliders inside a scrolling page take the mouse
// wheel only while they have keyboard focus. Without this, a page scrolled
// with the pointer passing over a filter picker silently changes the filter
// and stops scrolling. The guard is one event filter on the application, so it
// covers every window and every screen, including those built later; a wheel
// turn over a guarded control without focus scrolls the page around it
// instead, and never gives the control focus. GUI thread only.

class QApplication;
class QWidget;

namespace quorvane {

// Installs the guard on the application; installing it again does nothing.
void installWheelFocusGuard(QApplication& app);

// A value control the guard watches: combo box, spin box (date and time edits
// included) or slider, but not a scroll bar.
bool isWheelGuardedControl(const QWidget* widget);

} // namespace quorvane
