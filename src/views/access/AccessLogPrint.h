#pragma once

// The Access log's table columns (on screen and on paper) and its printed
// pages: a summary page, the Database and User Activity tables when no filter
// narrows the screen, then the first 50 entries of the table in stored order.

#include "analysis/AccessLogAnalysis.h"
#include "components/charts/ChartData.h"
#include "components/print/PrintPage.h"
#include "components/table/DataTableColumn.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvane {

// Cell texts shared by the screen, search, copy, CSV and paper; "-" when absent.
QString accessTimestampText(const AccessLogEntry& entry);
QString accessActionText(const AccessLogEntry& entry);
QString accessOptionalText(const OptText& text);

// The eight columns of the on-screen table; the Action cell is a badge.
std::vector<DataTableColumn<AccessLogEntry>> accessTableColumns();
// The eight columns of the printed table: plain text, narrower.
std::vector<DataTableColumn<AccessLogEntry>> accessPrintTableColumns();
std::vector<DataTableColumn<DatabaseActivityRow>> databaseActivityPrintColumns();
std::vector<DataTableColumn<UserActivityRow>> userActivityPrintColumns();

inline constexpr std::int64_t kAccessPrintedEntryLimit = 50;
inline constexpr std::int64_t kAccessEntriesPerPrintPage = 36;
inline constexpr std::int64_t kAccessActivityRowsPerPrintPage = 34;

// "1,204 entries shown • Action: Denied • Client: Jane • Database: Sales".
QString accessPrintSubtitle(std::int64_t displayedCount, const AccessTableFilters& filters);

// Everything the pages show, read from the screen's state when printing starts.
struct AccessPrintInput {
    AccessTableFilters filters;
    AccessSummary summary;
    std::int64_t dateWindowCount = 0; // before the screen's filters
    std::vector<PieChartDataPoint> clientTypeChartData;
    std::vector<DatabaseActivityRow> databaseActivity;
    std::vector<UserActivityRow> filteredUserActivity;
    QString activityTypeFilter;
    EntryView<AccessLogEntry> displayedEntries; // stored order, not the table's sort
};

// While a filter narrows the table: the line under the summary page's
// header, whose subtitle names the filter, that its figures still cover every
// entry of the date window. None without a filter.
std::optional<QString> accessScopeNote(const AccessPrintInput& input);

std::vector<PrintPage> accessLogPrintPages(const AccessPrintInput& input, const QDateTime& printDate);

} // namespace quorvane
