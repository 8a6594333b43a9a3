// The parts of this build's windows: the window's fixed parts and the settings
// tabs, one line each (the screens of the detail area are in ScreenRegistry.cpp).
#include "app/Application.h"
#include "app/DiagnosticsSettingsView.h"
#include "app/FileImportView.h"
#include "app/LanguagePicker.h"
#include "app/SidebarView.h"
#include "components/DateRangeFilter.h"
#include "components/TablePrinting.h"
#include "state/AppState.h"

namespace quorvane {

void installBuiltinParts(Application& app) {
    setTablePrintHandler(printTableWithDialog);
    app.shellParts().sidebar = [](WindowContext& c, QWidget* parent) { return new SidebarView(c, parent); };
    app.shellParts().dateFilter = [](WindowContext& c, QWidget* parent) -> QWidget* {
        return new DateRangeFilter(c.appState, parent);
    };
    app.shellParts().importScreen = [](WindowContext& c, QWidget* parent) -> QWidget* {
        FileImportView::EmbeddedParts embedded;
        embedded.languagePicker = [](WindowContext& context, QWidget* p) -> QWidget* {
            return new LanguagePicker(context, p);
        };
        // The live server's connection form arrives with the server connection.
        return new FileImportView(c, std::move(embedded), parent);
    };
    app.settingsTab(Application::SettingsTabId::diagnostics).build = [](SettingsState& settings,
                                                                        QWidget* parent) {
        return new DiagnosticsSettingsView(settings, parent);
    };
}

} // namespace quorvane
