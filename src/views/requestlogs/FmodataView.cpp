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

DataTableView<FmodataEntry>* FmodataView::entryTable() const {
    return static_cast<DataTableView<FmodataEntry>*>(table());
}

std::vector<PrintPage> FmodataView::printPages() const {
    const RequestLogController& c = controller();
    const RequestPrintInput input{config().title, c.filters(), c.results(), c.categoryChartData(),
                                  c.displayedEntries().size()};
    return requestLogPrintPages(input, EntryView<FmodataEntry>(c.displayedEntries()), fmodataPrintColumns(),
                                QDateTime::currentDateTime());
}

} // namespace quorvane
