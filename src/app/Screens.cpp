// The parts of this build's windows: the window's fixed parts, the screens of
// the detail area and the settings tabs, one line each.
#include "app/AIConnectionsView.h"
#include "app/AIPromptsView.h"
#include "app/AppLanguage.h"
#include "app/AppState.h"
#include "app/Application.h"
#include "app/DiagnosticsReport.h"
#include "app/DiagnosticsSettingsView.h"
#include "app/DiagnosticsView.h"
#include "app/FileImportView.h"
#include "app/LanguagePicker.h"
#include "app/OverviewView.h"
#include "app/ScreenRegistry.h"
#include "app/SidebarView.h"
#include "app/TrustedServersSettingsView.h"
#include "components/DateRangeFilter.h"
#include "components/TablePrinting.h"
#include "help/HelpView.h"
#include "model/DataStore.h"
#include "server/ServerConnectionState.h"
#include "views/AccessLogView.h"
#include "views/ClientStatsView.h"
#include "views/DDRImportView.h"
#include "views/EventLogView.h"
#include "views/FacView.h"
#include "views/FmdapiView.h"
#include "views/FmodataView.h"
#include "views/FmscwpcView.h"
#include "views/GanttChartView.h"
#include "views/LoadSchedulesView.h"
#include "views/LogCorrelationView.h"
#include "views/ScriptErrorView.h"
#include "views/ScriptEventView.h"
#include "views/ServerConnectionPanel.h"
#include "views/ServerStatsView.h"
#include "views/ServerView.h"
#include "views/TopCallStatsView.h"
#include "views/TroubleshooterView.h"
#include "views/WpeView.h"

#include <QCoreApplication>

namespace quorvane {

namespace {
ServerConnectionState* liveServer(WindowContext& context) {
    return qobject_cast<ServerConnectionState*>(context.appState.data().serverConnection());
}
QString tr(const char* text) {
    return QCoreApplication::translate("quorvane::ServerView", text);
}
} // namespace

const ScreenRegistry& ScreenRegistry::builtin() {
    static const ScreenRegistry registry = [] {
        ScreenRegistry r;
        r.add(ActiveView::of(ActiveView::Kind::overview),
              [](WindowContext& c, QWidget* parent) { return new OverviewView(c.appState, parent); });
        r.add(ActiveView::of(ActiveView::Kind::diagnostics),
              [](WindowContext& c, QWidget* parent) { return new DiagnosticsView(c, parent); });
        r.add(ActiveView::log(LogType::access),
              [](WindowContext& c, QWidget* parent) { return new AccessLogView(c.appState, parent); });
        r.add(ActiveView::log(LogType::event),
              [](WindowContext& c, QWidget* parent) { return new EventLogView(c.appState, parent); });
        r.add(ActiveView::log(LogType::fac),
              [](WindowContext& c, QWidget* parent) { return new FacView(c.appState, parent); });
        r.add(ActiveView::log(LogType::fmdapi),
              [](WindowContext& c, QWidget* parent) { return new FmdapiView(c.appState, parent); });
        r.add(ActiveView::log(LogType::fmodata),
              [](WindowContext& c, QWidget* parent) { return new FmodataView(c.appState, parent); });
        r.add(ActiveView::log(LogType::loadSchedules),
              [](WindowContext& c, QWidget* parent) { return new LoadSchedulesView(c.appState, parent); });
        r.add(ActiveView::log(LogType::fmscwpc),
              [](WindowContext& c, QWidget* parent) { return new FmscwpcView(c.appState, parent); });
        r.add(ActiveView::log(LogType::scriptError),
              [](WindowContext& c, QWidget* parent) { return new ScriptErrorView(c.appState, parent); });
        r.add(ActiveView::log(LogType::scriptEvent),
              [](WindowContext& c, QWidget* parent) { return new ScriptEventView(c.appState, parent); });
        r.add(ActiveView::log(LogType::wpe),
              [](WindowContext& c, QWidget* parent) { return new WpeView(c.appState, parent); });
        r.add(ActiveView::log(LogType::clientStats),
              [](WindowContext& c, QWidget* parent) { return new ClientStatsView(c.appState, parent); });
        r.add(ActiveView::log(LogType::stats),
              [](WindowContext& c, QWidget* parent) { return new ServerStatsView(c.appState, parent); });
        r.add(ActiveView::log(LogType::topCallStats),
              [](WindowContext& c, QWidget* parent) { return new TopCallStatsView(c.appState, parent); });
        r.add(ActiveView::of(ActiveView::Kind::logCorrelation), [](WindowContext& c, QWidget* parent) {
            return new LogCorrelationView(c.appState, c.settings, parent);
        });
        r.add(ActiveView::of(ActiveView::Kind::ganttChart),
              [](WindowContext& c, QWidget* parent) { return new GanttChartView(c.appState, parent); });
        r.add(ActiveView::of(ActiveView::Kind::troubleshooter),
              [](WindowContext& c, QWidget* parent) { return new TroubleshooterView(c.appState, parent); });
        r.add(ActiveView::of(ActiveView::Kind::ddrImport),
              [](WindowContext& c, QWidget* parent) { return new DDRImportView(c.appState, parent); });
        r.add(ActiveView::of(ActiveView::Kind::server), [](WindowContext& c, QWidget* parent) -> QWidget* {
            auto* server = liveServer(c);
            return server ? new ServerView(*server, parent)
                          : makeUnavailableScreen(tr("Server Connection"), parent);
        });
        return r;
    }();
    return registry;
}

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
        embedded.serverPanel = [](WindowContext& context, QWidget* p) -> QWidget* {
            auto* server = liveServer(context);
            return server ? new ServerConnectionPanel(*server, p) : new QWidget(p);
        };
        return new FileImportView(c, std::move(embedded), parent);
    };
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
    if (auto* server = qobject_cast<ServerConnectionState*>(app.data().serverConnection()))
        app.settingsTab(Application::SettingsTabId::trustedServers).build = [server](SettingsState&,
                                                                                     QWidget* parent) {
            return new TrustedServersSettingsView(server->trustedHosts(), parent);
        };
}

} // namespace quorvane
