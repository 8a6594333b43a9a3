#pragma once

// The figures of the Client Stats view, computed over the window's
// date-filtered ClientStats entries: overall totals, one totals row per client
// (largest elapsed time first), the clients whose elapsed total is an outlier
// (above mean + 2 population standard deviations) and the remote calls of all
// clients per statistics interval. Every sum saturates at the 64-bit limits.
// Pure; runs on any thread. The performance troubleshooter reads its problem
// clients from the same computation.

#include "analysis/ChartSeries.h"
#include "analysis/grouping/TextGroups.h"
#include "model/EntryView.h"
#include "model/LogEntries.h"

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace quorvane {

struct ClientStatsSummary {
    std::int64_t uniqueClients = 0; // distinct client names, case-sensitive
    std::int64_t totalCalls = 0;
    std::int64_t totalElapsed = 0; // µs
    std::int64_t maxElapsed = 0;   // µs, the largest single interval; never below 0
    std::int64_t totalNetwork = 0; // bytes in + out
    friend bool operator==(const ClientStatsSummary&, const ClientStatsSummary&) = default;
};

// One client's totals over the window; `client` is its identity. The name
// views the bytes of the entries it was read from (see ClientStatsResults::source).
struct ClientSummaryRow {
    Text client;
    std::int64_t calls = 0;
    std::int64_t elapsed = 0; // µs
    std::int64_t wait = 0;    // µs
    std::int64_t io = 0;      // µs
    std::int64_t bytesIn = 0;
    std::int64_t bytesOut = 0;
    std::int64_t count = 0;      // log intervals holding a line of this client
    std::int64_t maxElapsed = 0; // µs, never below 0
    friend bool operator==(const ClientSummaryRow&, const ClientSummaryRow&) = default;
};

// The clients are summed by their name as logged: it names one row.
inline QString rowKey(const ClientSummaryRow& row) {
    return row.client.toQString();
}
inline std::string_view rowKeyBytes(const ClientSummaryRow& row) {
    return row.client.view();
}

struct ClientStatsResults {
    ClientStatsSummary summary;
    std::vector<ClientSummaryRow> clientSummary; // elapsed descending
    // The outlier clients, in the order of `clientSummary`.
    std::vector<Text> anomalousClients;
    std::vector<TimeSeriesDataPoint> remoteCallsTimeSeries; // downsampled
    // Keeps the entries whose bytes the client names view alive (empty for
    // caller-owned input): the results may outlive the window's entries.
    FilteredEntries source;
};

inline constexpr int kRemoteCallsPointBudget = 1000;

ClientStatsResults computeClientStatsResults(const EntryView<ClientStatsEntry>& entries);
// The same over entries the caller keeps alive while it reads the result.
ClientStatsResults computeClientStatsResults(std::span<const ClientStatsEntry> entries);
// The same with the work cut as `split` asks: any cut gives the same figures.
ClientStatsResults computeClientStatsResults(std::span<const ClientStatsEntry> entries, GroupSplit split);

// The clients whose elapsed total is strictly above mean + 2 × population
// standard deviation of all totals; none for two rows or fewer. Row order.
std::vector<Text> anomalousClientNames(const std::vector<ClientSummaryRow>& rows);

// elapsed − wait − io, saturating, and 0 when that is negative: the time a
// client spent neither waiting nor reading.
std::int64_t processingTime(std::int64_t elapsed, std::int64_t wait, std::int64_t io);

// The stacked segments of the first `rowCount` rows, three per row in the
// order Wait, I/O, Processing (milliseconds). Each bar is keyed by its row's
// place, so two clients whose cut labels read alike stay two bars; labels are
// the names cut to `labelLength` characters (none: whole).
std::vector<StackedBarSegment> clientTimeBreakdown(const std::vector<ClientSummaryRow>& rows,
                                                   std::size_t rowCount,
                                                   std::optional<qsizetype> labelLength);
// The bars of the first `rowCount` rows: elapsed µs, labels cut as above.
std::vector<BarChartDataPoint> clientElapsedBars(const std::vector<ClientSummaryRow>& rows,
                                                 std::size_t rowCount, std::optional<qsizetype> labelLength);

// The localized series name and segment categories.
QString remoteCallsSeriesName();
QString waitCategoryName();
QString ioCategoryName();
QString processingCategoryName();

} // namespace quorvane
