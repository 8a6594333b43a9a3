#pragma once

// The settings window of an application opened on one of its tabs, as the
// user opens it.

#include "app/shell/Application.h"

#include <QDialog>
#include <QTabWidget>
#include <QTest>

namespace quorvane::test {

// Opens the settings window of `app` on its tab of type `Tab` and waits until
// the tab is on screen; nullptr when the window has no such tab.
template <typename Tab> Tab* openSettingsTab(Application& app) {
    app.showSettings();
    QDialog* window = app.settingsWindow();
    if (!window || !QTest::qWaitForWindowExposed(window)) return nullptr;
    auto* tab = window->findChild<Tab*>();
    auto* tabs = window->findChild<QTabWidget*>();
    if (!tab || !tabs) return nullptr;
    tabs->setCurrentWidget(tab);
    return QTest::qWaitForWindowExposed(tab) ? tab : nullptr;
}

} // namespace quorvane::test
