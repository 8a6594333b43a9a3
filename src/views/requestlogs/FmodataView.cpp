/*
 * Fits the shared request-log screen to OData entries by giving the base class a matching source,
 * table columns and print columns, with no live-server cards of its own.
 */
#include "views/requestlogs/FmodataView.h"

#include "views/requestlogs/RequestLogPrint.h"

namespace quorvane {

FmodataView::FmodataView(AppState& appState, QWidget* parent)
    : RequestLogView(appState, requestLogSource<FmodataEntry>(httpMethodColors()),
                     RequestScreenConfig{.title = tr("OData"),
                                         .csvName = QStringLiteral("fmodata"),
                                         .chartName = QStringLiteral("OData")},
                     parent) {
    installTable(fmodataTableColumns());
}

// The unchecked cast relies on the constructor having installed a table of FmodataEntry columns.
DataTableView<FmodataEntry>* FmodataView::entryTable() const {
    return static_cast<DataTableView<FmodataEntry>*>(table());
}

PageBuild FmodataView::printBuild() const {
    const RequestLogController& c = controller();
    const RequestPrintInput input{config().title, c.filters(), c.results(), c.categoryChartData(),
                                  c.displayedEntries().size()};
    // Filters, results, entries and time are captured here, so later changes on the screen don't
    // alter the pages being built.
    return pageBuild(
        [input, entries = EntryView<FmodataEntry>(c.displayedEntries()), now = QDateTime::currentDateTime()] {
            return requestLogPrintPages(input, entries, fmodataPrintColumns(), now);
        });
}

} // namespace quorvane
