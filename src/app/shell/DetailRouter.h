#pragma once

// The detail column: one screen, chosen by the window's active view and
// created afresh on every change, under a toolbar with the date-range filter
// in the middle and the explain button at the end.

#include "state/WindowContext.h"

#include <QWidget>

class QBoxLayout;
class QVBoxLayout;

namespace quorvane {

class ExplainButton;
class ScreenRegistry;

class DetailRouter : public QWidget {
    Q_OBJECT
public:
    DetailRouter(WindowContext context, const ScreenRegistry& screens, QWidget* parent = nullptr);

    QWidget* currentScreen() const { return screen_; }
    // The date-range filter shown in the middle of the toolbar.
    void setDateFilter(QWidget* filter);

private:
    void showActiveScreen();
    void onActiveViewChanged();

    WindowContext context_;
    const ScreenRegistry& screens_;
    QBoxLayout* toolbar_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
    QWidget* dateFilterSlot_ = nullptr;
    ExplainButton* explainButton_ = nullptr;
    QWidget* screen_ = nullptr;
};

} // namespace quorvane
