#pragma once

// The request-log screens' table columns (on screen and on paper) and their
// printed pages: an overview page with the two summary lines, the method
// chart, the request timeline and, for the Data API and OData when there are
// at most ten, the error codes; their error codes on pages of 32 when there
// are more; then the first 50 rows of the table on pages of 36. Built on the
// print job's thread from the input read when printing starts.

#include "analysis/RequestLogAnalysis.h"
#include "components/charts/ChartData.h"
#include "components/print/PrintPage.h"
#include "components/table/DataTableColumn.h"
#include "model/ErrorCodes.h"
#include "model/Timestamps.h"
#include "views/shared/EntryTablePages.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

namespace quorvane {

inline constexpr std::size_t kOverviewErrorCodeLimit = 10;
inline constexpr std::int64_t kErrorCodesPerPrintPage = 32;

// Everything the pages show, read from the screen's state when printing starts.
struct RequestPrintInput {
    QString title; // "Data API", "OData"
    RequestTableFilters filters;
    std::shared_ptr<const RequestLogResults> results; // never null
    std::vector<PieChartDataPoint> categoryChartData;
    std::size_t displayedCount = 0;
};

// "<n> entries shown", then "Errors only", the error code, address, account
// and database selections and the committed range, as set, joined by " • ".
QString requestPrintSubtitle(const RequestTableFilters& filters, std::size_t displayedCount);

std::vector<DataTableColumn<RequestErrorCodeRow>> requestErrorCodePrintColumns();

// The overview page: the summary lines, the method chart under `categoryTitle`
// and the request timeline, each chart only when it has data.
PrintPage requestOverviewPage(const RequestPrintInput& input, const QString& summaryLines,
                              const QString& categoryTitle, const QDateTime& printDate);
// The overview page with the error codes, and the error-code pages.
std::vector<PrintPage> requestOverviewPages(const RequestPrintInput& input, const QDateTime& printDate);

// --- the entry columns -------------------------------------------------------------

// The translation of a label marked with QT_TRANSLATE_NOOP in the
// "quorvane::RequestLogView" context.
QString requestColumnLabel(const char* label);

// Timestamp, Level, Error, Method, Endpoint, IP, Account: the texts shared by
// the screen, search, copy, CSV and paper. The screen's Error column sorts by
// the code itself, not by the digits of its text.
template <typename E> std::vector<DataTableColumn<E>> requestEntryColumns() {
    using Column = DataTableColumn<E>;
    std::vector<Column> c;
    c.push_back(Column{requestColumnLabel(QT_TRANSLATE_NOOP("quorvane::RequestLogView", "Timestamp")),
                       [](const E& e) { return formatDateTime(e.timestamp); }, false,
                       [](const E& e) { return static_cast<double>(e.timestamp) / 1000.0; }, 170.0});
    c.push_back(Column{requestColumnLabel(QT_TRANSLATE_NOOP("quorvane::RequestLogView", "Level")),
                       [](const E& e) { return e.level.toQString(); },
                       false,
                       {},
                       60.0});
    c.push_back(Column{requestColumnLabel(QT_TRANSLATE_NOOP("quorvane::RequestLogView", "Error")),
                       [](const E& e) { return fmErrorDisplayText(e.errorCode); }, false,
                       [](const E& e) { return static_cast<double>(e.errorCode); }, std::nullopt});
    c.push_back(Column{requestColumnLabel(QT_TRANSLATE_NOOP("quorvane::RequestLogView", "Method")),
                       [](const E& e) { return e.httpMethod.toQString(); },
                       false,
                       {},
                       65.0});
    c.push_back(Column{requestColumnLabel(QT_TRANSLATE_NOOP("quorvane::RequestLogView", "Endpoint")),
                       [](const E& e) { return e.endpoint.toQString(); },
                       false,
                       {},
                       250.0});
    // On paper the endpoint is the long text, and the error a name beside it.
    c[2].kind = ColumnKind::name;
    c.back().kind = ColumnKind::text;
    c.push_back(Column{requestColumnLabel(QT_TRANSLATE_NOOP("quorvane::RequestLogView", "IP")),
                       [](const E& e) { return e.ipAddress.toQString(); },
                       false,
                       {},
                       120.0});
    c.push_back(Column{requestColumnLabel(QT_TRANSLATE_NOOP("quorvane::RequestLogView", "Account")),
                       [](const E& e) { return e.accountName.toQString(); },
                       false,
                       {},
                       120.0});
    // A log's endpoints and names may run to a million characters: cells read their start.
    showStartOf(c[4], [](const E& e) { return e.endpoint.view(); });
    showStartOf(c[6], [](const E& e) { return e.accountName.view(); });
    return c;
}

// The Data API's eight columns (the seven and "Database", "-" when absent);
// on screen its addresses are drawn monospaced.
std::vector<DataTableColumn<FmdapiEntry>> fmdapiTableColumns();
std::vector<DataTableColumn<FmdapiEntry>> fmdapiPrintColumns();
// OData's seven columns.
std::vector<DataTableColumn<FmodataEntry>> fmodataTableColumns();
std::vector<DataTableColumn<FmodataEntry>> fmodataPrintColumns();

// The WPE log's eight columns: Timestamp, Severity, Client IP (monospaced on
// screen), Account, Module, FM Error (sorted by the code), Bytes (sorted by
// the count, right-aligned on paper), Message.
std::vector<DataTableColumn<WpeEntry>> wpeTableColumns();
std::vector<DataTableColumn<WpeEntry>> wpePrintColumns();
// The WPE log's pages: the overview with "Total requests" (every entry of
// the date window, `windowCount`), the module chart and the timeline (no
// error codes), then the table.
std::vector<PrintPage> wpePrintPages(const RequestPrintInput& input, const EntryView<WpeEntry>& shown,
                                     std::size_t windowCount, const QDateTime& printDate);

// All the pages of a request-log screen before the AI analysis.
template <typename E>
std::vector<PrintPage> requestLogPrintPages(const RequestPrintInput& input, const EntryView<E>& shown,
                                            const std::vector<DataTableColumn<E>>& columns,
                                            const QDateTime& printDate) {
    std::vector<PrintPage> pages = requestOverviewPages(input, printDate);
    std::vector<PrintPage> table = printEntryTablePages(
        input.title + QStringLiteral(" \u2014 ") + requestColumnLabel("Table"),
        requestPrintSubtitle(input.filters, shown.size()), columns, shown, printDate, false);
    pages.insert(pages.end(), std::make_move_iterator(table.begin()), std::make_move_iterator(table.end()));
    return pages;
}

} // namespace quorvane
