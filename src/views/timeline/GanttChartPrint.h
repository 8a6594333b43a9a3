#pragma once

// The printed pages of the server activity timeline for the day shown, in
// landscape: a day page (summary, problems, the 24-hour chart), a page of the
// concurrent-sessions chart when some session runs at a sampled moment, and
// the day's sessions in tables of 26 rows. Built from a copy of the screen's
// state taken at the moment of the request, on any thread.

#include "analysis/timeline/GanttTimeline.h"
#include "components/print/PrintPage.h"
#include "components/print/TablePages.h"
#include "components/table/DataTableColumn.h"
#include "model/Timestamps.h"

#include <QDateTime>
#include <QTimeZone>
#include <memory>
#include <optional>
#include <vector>

namespace quorvane {

struct GanttPrintState {
    std::shared_ptr<const std::vector<GanttSession>> sessions; // never null
    SessionIndices day;                                        // the day's visible sessions
    EpochMs dayStart = 0;
    EpochMs dayEnd = 0;
    QTimeZone zone = localTimeZone();
};

inline constexpr std::int64_t kGanttSessionsPerPrintPage = 26;

// Type, Start, Duration, Status, Script / Schedule, Account, Databases.
std::vector<DataTableColumn<GanttSession>> ganttPrintColumns(const QTimeZone& zone);

std::vector<PrintPage> ganttPrintPages(const GanttPrintState& state, const QDateTime& printDate);
// The same, asking `progress` along the way (laying out the session table is
// the long part); nothing once it answers false.
std::optional<std::vector<PrintPage>>
ganttPrintPages(const GanttPrintState& state, const QDateTime& printDate, const TablePagesProgress& progress);

} // namespace quorvane
