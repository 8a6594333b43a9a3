// The parts of this build's windows: the window's fixed parts and the settings
// tabs, one line each (the screens of the detail area are in ScreenRegistry.cpp).
#include "app/diagnostics/DiagnosticsReport.h"
#include "app/import/FileImportView.h"
#include "app/import/LanguagePicker.h"
#include "app/settings/AIConnectionsView.h"
#include "app/settings/AIPromptsView.h"
#include "app/settings/DiagnosticsSettingsView.h"
#include "app/settings/TrustedServersSettingsView.h"
#include "app/shell/AppLanguage.h"
#include "app/shell/Application.h"
#include "app/shell/ScreenRegistry.h"
#include "app/sidebar/SidebarView.h"
#include "components/filters/DateRangeFilter.h"
#include "components/table/TablePrinting.h"
#include "help/HelpView.h"
#include "model/store/DataStore.h"
#include "server/ServerConnectionState.h"
#include "state/AppState.h"
#include "views/assistant/AnalysisPanelView.h"
#include "views/liveserver/ServerConnectionPanel.h"

namespace quorvane {

// Hands the application the functions that build its window parts, help page and settings tabs, so
// nothing is created here and each widget comes into being when its function is called with a
// parent. The parts receive the window's context when they are built, which lets one installation
// serve different contexts. The exception is the trusted servers tab, which is tied to the server
// connection found in the store during this call, so that connection has to exist beforehand for
// the tab to get its builder.
void installBuiltinParts(Application& app) {
    setTablePrintHandler(printTableWithDialog);
    app.shellParts().sidebar = [](WindowContext& c, QWidget* parent) { return new SidebarView(c, parent); };
    app.shellParts().dateFilter = [](WindowContext& c, QWidget* parent) -> QWidget* {
        return new DateRangeFilter(c.appState, parent);
    };
    app.shellParts().analysisPanel = [](WindowContext& c, QWidget* parent) -> QWidget* {
        return new AnalysisPanelView(c.appState, parent);
    };
    app.shellParts().importScreen = [](WindowContext& c, QWidget* parent) -> QWidget* {
        FileImportView::EmbeddedParts embedded;
        embedded.languagePicker = [](WindowContext& context, QWidget* p) -> QWidget* {
            return new LanguagePicker(context, p);
        };
        // The connection is looked up when the panel is built, not at installation. A context
        // without one gets an empty widget, so the import screen receives a real widget either
        // way.
        embedded.serverPanel = [](WindowContext& context, QWidget* p) -> QWidget* {
            auto* server = liveServer(context);
            return server ? new ServerConnectionPanel(*server, p) : new QWidget(p);
        };
        return new FileImportView(c, std::move(embedded), parent);
    };
    // The interface language is read on each call, so the page follows the value current when it
    // is built.
    app.helpContent() = [](QWidget* parent) -> QWidget* {
        return new HelpView({rawValue(installedInterfaceLanguage()), QString(kSupportAddress)}, parent);
    };
    app.settingsTab(Application::SettingsTabId::aiPrompts).build =
        [](SettingsState& settings, QWidget* parent) { return new AIPromptsView(settings, parent); };
    app.settingsTab(Application::SettingsTabId::aiConnections).build =
        [](SettingsState& settings, QWidget* parent) { return new AIConnectionsView(settings, parent); };
    app.settingsTab(Application::SettingsTabId::diagnostics).build = [](SettingsState& settings,
                                                                        QWidget* parent) {
        return new DiagnosticsSettingsView(settings, parent);
    };
    // The cast gives null for a missing connection or one of another type, and the tab's builder
    // is then left untouched. The lambda keeps the bare pointer without owning it, so the
    // connection must outlive the builder.
    if (auto* server = qobject_cast<ServerConnectionState*>(app.data().serverConnection()))
        app.settingsTab(Application::SettingsTabId::trustedServers).build = [server](SettingsState&,
                                                                                     QWidget* parent) {
            return new TrustedServersSettingsView(server->trustedHosts(), parent);
        };
}

} // namespace quorvane
