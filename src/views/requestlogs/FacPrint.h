#pragma once

// The Admin Console screen's table columns (on screen and on paper) and its
// printed pages: a summary page with the figures, the timeline and the
// component chart; every repeated message (its first full message, not the
// pattern) on pages of 30; then the first 50 rows of the table on pages of
// 36. The message pages of a log with many distinct messages are many:
// they can be built with progress and a way to stop. Built on the print
// job's thread from the input read when printing starts.

#include "analysis/FacLogAnalysis.h"
#include "components/charts/ChartData.h"
#include "components/print/PrintPage.h"
#include "components/print/TablePages.h"
#include "components/table/DataTableColumn.h"

#include <QDateTime>
#include <memory>
#include <optional>
#include <vector>

namespace quorvane {

inline constexpr std::int64_t kMessagesPerPrintPage = 30;

// Everything the pages show, read from the screen's state when printing starts.
struct FacPrintInput {
    FacTableFilters filters;                      // the committed range included
    std::shared_ptr<const FacLogResults> results; // never null
    std::vector<PieChartDataPoint> componentChartData;
    std::int64_t dateWindowCount = 0;
    EntryView<FacEntry> displayedEntries; // stored order, not the table's sort
};

// "<n> entries shown", then the severity, the alert type and the committed
// range, as set, joined by " • ". The message pattern is never named.
QString facPrintSubtitle(const FacTableFilters& filters, std::size_t displayedCount);

std::vector<DataTableColumn<FacEntry>> facTableColumns();
std::vector<DataTableColumn<FacEntry>> facPrintColumns();
std::vector<DataTableColumn<FacTopMessageRow>> facMessagePrintColumns();

PrintPage facSummaryPage(const FacPrintInput& input, const QDateTime& printDate);
// The repeated-message pages; none when `progress` stopped them.
std::optional<std::vector<PrintPage>> facMessagePages(const FacPrintInput& input, const QDateTime& printDate,
                                                      const TablePagesProgress& progress = {});
std::vector<PrintPage> facTablePages(const FacPrintInput& input, const QDateTime& printDate);
// All of them, in print order, on the calling thread; none when `progress`
// stopped them.
std::vector<PrintPage> facLogPrintPages(const FacPrintInput& input, const QDateTime& printDate);
std::optional<std::vector<PrintPage>> facLogPrintPages(const FacPrintInput& input, const QDateTime& printDate,
                                                       const TablePagesProgress& progress);

} // namespace quorvane
