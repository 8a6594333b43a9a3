#pragma once

// The Server Stats table's sixteen columns (on screen and on paper) and the
// printed pages: the figures and the health checks as plain lines, the
// clients and time-per-call charts, the disk throughput chart, then the first
// 50 displayed samples, 36 to a page. Built on the print job's thread from
// the screen's state when printing starts.

#include "analysis/ServerStatsAnalysis.h"
#include "components/print/PrintPage.h"
#include "components/table/DataTableColumn.h"
#include "model/EntryView.h"
#include "model/LogType.h"

#include <QDateTime>
#include <memory>
#include <optional>
#include <vector>

namespace quorvane {

struct ServerStatsPrintState {
    std::shared_ptr<const ServerStatsResults> results; // never null
    std::int64_t dateWindowCount = 0;                  // before the committed range
    EntryView<StatsEntry> displayedEntries;            // stored order, not the table's sort
    OptionalDateRange committedRange;
};

// "<n> intervals shown", and the committed range, joined by " • ".
QString serverStatsPrintSubtitle(const ServerStatsPrintState& state);

// The colour a cache-hit cell takes: red below 95 %, orange below 99 %.
std::optional<SystemColor> cacheHitCellTone(double percent);
// The colour a remote-calls-in-progress cell takes: red from 5, orange from 3.
std::optional<SystemColor> remoteCallsCellTone(std::int64_t calls);

// Screen: leading, sortable by time and by raw microseconds, two tinted cells.
std::vector<DataTableColumn<StatsEntry>> serverStatsTableColumns();
// Paper: narrower, figures to the right, "Disk R" and "Disk W".
std::vector<DataTableColumn<StatsEntry>> serverStatsPrintColumns();

QStringList serverStatsSummaryPrintLines(const ServerStatsSummary& summary, std::int64_t dateWindowCount);
QStringList serverStatsHealthPrintLines(const ServerStatsSummary& summary, const HealthCheckData& health);

std::vector<PrintPage> serverStatsPrintPages(const ServerStatsPrintState& state, const QDateTime& printDate);

} // namespace quorvane
