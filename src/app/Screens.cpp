// The parts of this build's windows: the window's fixed parts, the screens of
// the detail area and the settings tabs, one line each.
#include "app/AIConnectionsView.h"
#include "app/AppState.h"
#include "app/Application.h"
#include "app/DiagnosticsSettingsView.h"
#include "app/DiagnosticsView.h"
#include "app/FileImportView.h"
#include "app/LanguagePicker.h"
#include "app/OverviewView.h"
#include "app/ScreenRegistry.h"
#include "app/SidebarView.h"
#include "components/DateRangeFilter.h"
#include "components/TablePrinting.h"
#include "components/print/PrintRenderer.h"
#include "components/print/PrintSequence.h"
#include "components/print/PrintableTable.h"
#include "views/AccessLogView.h"
#include "views/EventLogView.h"
#include "views/LoadSchedulesView.h"

#include <QApplication>

namespace quorvane {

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
        r.add(ActiveView::log(LogType::loadSchedules),
              [](WindowContext& c, QWidget* parent) { return new LoadSchedulesView(c.appState, parent); });
        return r;
    }();
    return registry;
}

namespace {

// A table's Print button: the shown rows as one printable table, continued over
// as many sheets as it needs, to the print dialog.
bool printTable(const TablePrintJob& job) {
    std::vector<PrintTableColumn> columns;
    for (const auto& c : job.columns) {
        columns.push_back(
            PrintTableColumn{c.label, c.numericSort || c.hasSortValue, c.width, qtAlignment(c.alignment)});
    }
    const double width = SheetGeometry::letter(true).content.width();
    PrintPage page(PrintPageHeader{job.title, job.subtitle, QDateTime::currentDateTime()});
    page.add(PrintableTable(std::move(columns), job.rows, width));
    std::vector<PrintPage> pages;
    pages.push_back(std::move(page));
    const PrintOutcome outcome =
        printPagesWithDialog(QApplication::activeWindow(), pages, true, printJobTitle(job.title));
    return outcome != PrintOutcome::failed;
}

} // namespace

void installBuiltinParts(Application& app) {
    setTablePrintHandler(printTable);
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
    app.settingsTab(Application::SettingsTabId::aiConnections).build =
        [](SettingsState& settings, QWidget* parent) { return new AIConnectionsView(settings, parent); };
    app.settingsTab(Application::SettingsTabId::diagnostics).build = [](SettingsState& settings,
                                                                        QWidget* parent) {
        return new DiagnosticsSettingsView(settings, parent);
    };
}

} // namespace quorvane
