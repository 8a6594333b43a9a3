// The parts of this build's windows: the window's fixed parts and the settings
// tabs, one line each (the screens of the detail area are in ScreenRegistry.cpp).
#include "app/Application.h"
#include "app/DiagnosticsSettingsView.h"
#include "app/FileImportView.h"
#include "app/LanguagePicker.h"
#include "app/SidebarView.h"
#include "components/DateRangeFilter.h"
#include "components/TablePrinting.h"
#include "components/print/PrintRenderer.h"
#include "components/print/PrintSequence.h"
#include "components/print/PrintableTable.h"
#include "state/AppState.h"

#include <QApplication>

namespace quorvane {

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
    app.settingsTab(Application::SettingsTabId::diagnostics).build = [](SettingsState& settings,
                                                                        QWidget* parent) {
        return new DiagnosticsSettingsView(settings, parent);
    };
}

} // namespace quorvane
