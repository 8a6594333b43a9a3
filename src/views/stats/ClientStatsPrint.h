#pragma once

// The Client Stats tables' columns (on screen and on paper) and the printed
// pages: the summary page (figures, outlier notice, top consumers), the
// charts page (time breakdown, remote calls), then the first 50 client rows
// and, while the raw section is open, the first 50 raw lines, 36 to a page.
// Built on the print job's thread from the screen's state when printing
// starts.

#include "analysis/ClientStatsAnalysis.h"
#include "components/print/PrintPage.h"
#include "components/table/DataTableColumn.h"
#include "model/EntryView.h"

#include <QDateTime>
#include <memory>
#include <optional>
#include <vector>

class QFont;

namespace quorvane {

struct ClientStatsPrintState {
    std::shared_ptr<const ClientStatsResults> results; // never null
    bool showRawData = false;
    EntryView<ClientStatsEntry> displayedRawEntries; // stored order, not the table's sort
    OptionalDateRange committedRange;
};

// "<n> clients", and the committed range, joined by " • ".
QString clientStatsPrintSubtitle(const ClientStatsPrintState& state);
// While a range narrows the raw lines: the note on the pages whose figures
// still cover the whole date window (every page but the raw statistics),
// since their subtitle names the range.
std::optional<QString> clientStatsScopeNote(const ClientStatsPrintState& state);

// The client summary table's columns; the Client column `clientWidth` wide
// (220 unless long names need more, see clientNameColumnWidth).
std::vector<DataTableColumn<ClientSummaryRow>> clientSummaryTableColumns(double clientWidth = 220);
// The width at which the longest client names read whole in two lines of
// `font`: 220 at least, 440 at most (longer names end in an ellipsis, the
// whole name in the cell's tool tip).
double clientNameColumnWidth(const std::vector<ClientSummaryRow>& rows, const QFont& font);
std::vector<DataTableColumn<ClientSummaryRow>> clientSummaryPrintColumns();
std::vector<DataTableColumn<ClientStatsEntry>> rawStatisticsTableColumns();
std::vector<DataTableColumn<ClientStatsEntry>> rawStatisticsPrintColumns();

// The two summary lines and the outlier notice of the first page ("" without outliers).
QStringList clientStatsSummaryPrintLines(const ClientStatsSummary& summary);
QString clientStatsAnomalyPrintNotice(const std::vector<QString>& anomalousClients);

// The value axes of the two client charts, on screen and printed: durations
// in microseconds (top consumers) and in milliseconds (time breakdown), each
// axis in one unit.
std::vector<QString> consumersAxisLabels(const std::vector<double>& microseconds);
std::vector<QString> breakdownAxisLabels(const std::vector<double>& milliseconds);

std::vector<PrintPage> clientStatsPrintPages(const ClientStatsPrintState& state, const QDateTime& printDate);

} // namespace quorvane
