// The parts of this build's windows: the window's fixed parts, the screens of
// the detail area and the settings tabs, one line each.
#include "app/Application.h"
#include "app/DiagnosticsSettingsView.h"
#include "app/DiagnosticsView.h"
#include "app/ScreenRegistry.h"

namespace quorvane {

namespace {

// The settings tab whose (untranslated) label is `label`.
Application::SettingsTab* settingsTab(Application& app, const char* label) {
    for (auto& tab : app.settingsTabs())
        if (tab.label == QObject::tr(label)) return &tab;
    return nullptr;
}

} // namespace

const ScreenRegistry& ScreenRegistry::builtin() {
    static const ScreenRegistry registry = [] {
        ScreenRegistry r;
        r.add(ActiveView::of(ActiveView::Kind::diagnostics),
              [](WindowContext& c, QWidget* parent) { return new DiagnosticsView(c, parent); });
        return r;
    }();
    return registry;
}

void installBuiltinParts(Application& app) {
    if (auto* tab = settingsTab(app, "Diagnostics"))
        tab->build = [](SettingsState& settings, QWidget* parent) {
            return new DiagnosticsSettingsView(settings, parent);
        };
}

} // namespace quorvane
