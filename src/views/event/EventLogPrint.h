#pragma once

// The printed pages of the Event log screen: a summary page with the figures
// and the timeline, a page of the server schedules when there are any, and the
// first 50 displayed entries in tables of 36 rows. Built on the print job's
// thread from the screen's state at the moment of the request.

#include "analysis/EventLogAnalysis.h"
#include "components/print/PrintPage.h"
#include "components/table/DataTableColumn.h"
#include "model/EntryView.h"

#include <QDateTime>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace quorvane {

struct EventLogPrintState {
    EntryView<EventLogEntry> displayedEntries;
    std::set<Severity> selectedSeverities;
    std::optional<EventCategory> categoryFilter;
    OptionalDateRange committedRange;
    std::shared_ptr<const EventLogResults> results; // never null
    std::vector<TimeSeriesDataPoint> filteredTimeline;
};

inline constexpr std::size_t kEventPrintedEntryLimit = 50;
inline constexpr std::int64_t kEventRowsPerPrintPage = 36;

// "<n> entries shown", then the severities (when not all four), the category
// and the committed range, joined by " • ".
QString eventLogPrintSubtitle(const EventLogPrintState& state);

// The entry columns shared by the screen's table (other widths) and the print.
std::vector<DataTableColumn<EventLogEntry>> eventLogPrintColumns();
std::vector<DataTableColumn<EventLogEntry>> eventLogTableColumns();
std::vector<DataTableColumn<ScheduleSummary>> eventSchedulePrintColumns();

std::vector<PrintPage> eventLogPrintPages(const EventLogPrintState& state, const QDateTime& printDate);

} // namespace quorvane
