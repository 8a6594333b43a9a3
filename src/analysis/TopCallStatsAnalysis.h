#pragma once

// The figures of the Top Call Stats view over the window's date-filtered
// calls: the summary (times, slow and very slow calls, the dominant
// bottleneck, the operations present), the top 10 operations by four
// metrics, the elapsed-time trend per sampling interval, the busiest clients,
// the 15 most expensive targets and a day-by-hour heat map of summed elapsed
// time. Sums and differences saturate at the 64-bit limits. Pure; runs on
// any thread. The performance troubleshooter shares the bottleneck rule and
// the target ranking.

#include "analysis/ChartSeries.h"
#include "analysis/TargetSummary.h"
#include "analysis/grouping/TextGroups.h"
#include "model/EntryView.h"
#include "model/LogEntries.h"

#include <QStringList>
#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace quorvane {

// A call is slow from 250 ms and very slow from 1 s, both limits included: the
// screen, its print, its table's colours and the assistant's text count alike
// and say "≥250ms" and "≥1s".
inline constexpr std::int64_t kSlowCallThreshold = 250'000;       // µs
inline constexpr std::int64_t kVerySlowCallThreshold = 1'000'000; // µs
inline constexpr std::size_t kTopOperationCount = 10;
inline constexpr std::size_t kTopClientCount = 10;
inline constexpr std::size_t kTopTargetCount = 15;
inline constexpr qsizetype kClientLabelLength = 30;
inline constexpr int kTrendPointBudget = 1000;
inline constexpr int kHeatmapHours = 24;

// The metric of the Top Operations bars.
enum class OperationMetric { calls, elapsed, wait, io };
inline constexpr std::array kAllOperationMetrics{OperationMetric::calls, OperationMetric::elapsed,
                                                 OperationMetric::wait, OperationMetric::io};
// "Calls", "Time Elapsed", "Wait", "I/O", localized.
QString operationMetricLabel(OperationMetric metric);

struct TopCallStatsSummary {
    std::int64_t calls = 0;      // the calls the figures cover
    std::int64_t avgElapsed = 0; // µs, integer division
    std::int64_t maxElapsed = 0; // µs, never below 0
    std::int64_t totalWait = 0;
    std::int64_t totalIO = 0;
    std::int64_t totalElapsed = 0;
    std::int64_t uniqueClients = 0;
    std::int64_t slowCalls = 0;     // elapsed ≥ the slow threshold
    std::int64_t verySlowCalls = 0; // elapsed ≥ the very-slow threshold (also slow)
    double slowCallPct = 0;         // slowCalls as a share of all calls, percent
    double verySlowCallPct = 0;     // verySlowCalls as a share of all calls, percent
    QString bottleneckName;
    QString bottleneckAdvice;
    QStringList availableOperations; // ascending, case-sensitive (code points)
    friend bool operator==(const TopCallStatsSummary&, const TopCallStatsSummary&) = default;
};

struct TopCallStatsResults {
    TopCallStatsSummary summary;
    std::vector<BarChartDataPoint> operationCountsData;
    std::vector<BarChartDataPoint> operationElapsedData;    // µs
    std::vector<BarChartDataPoint> operationWaitData;       // µs
    std::vector<BarChartDataPoint> operationIOData;         // µs
    std::vector<TimeSeriesDataPoint> elapsedTimeTrendsData; // "Max Elapsed", "Avg Elapsed" in ms
    std::vector<BarChartDataPoint> clientHotspotsData;      // labels cut to 30 characters
    std::vector<TargetSummary> topTargetsData;
    std::vector<std::vector<double>> heatmapData; // per day 24 hours: summed elapsed µs
    std::vector<EpochMs> heatmapDates;            // local midnight of each row's day, ascending
    QStringList heatmapRowLabels;                 // "MMM d (EEE)"

    // The bars of one metric.
    const std::vector<BarChartDataPoint>& operationData(OperationMetric metric) const;
};

TopCallStatsResults computeTopCallStatsResults(const EntryView<TopCallStatsEntry>& entries,
                                               std::int64_t slowThreshold = kSlowCallThreshold,
                                               std::int64_t verySlowThreshold = kVerySlowCallThreshold);
TopCallStatsResults computeTopCallStatsResults(std::span<const TopCallStatsEntry> entries,
                                               std::int64_t slowThreshold = kSlowCallThreshold,
                                               std::int64_t verySlowThreshold = kVerySlowCallThreshold);
// The same with the work cut as `split` asks: any cut gives the same figures.
TopCallStatsResults computeTopCallStatsResults(std::span<const TopCallStatsEntry> entries, GroupSplit split,
                                               std::int64_t slowThreshold = kSlowCallThreshold,
                                               std::int64_t verySlowThreshold = kVerySlowCallThreshold);

// The dominant share of the elapsed total: "Record Locking" when wait is
// strictly above both I/O and processing (elapsed − wait − I/O, which may be
// negative), else "Processing/Network" when processing is at least I/O, else
// "Disk I/O". Name and advice, localized.
struct Bottleneck {
    QString name;
    QString advice;
};
Bottleneck dominantBottleneck(std::int64_t totalElapsed, std::int64_t totalWait, std::int64_t totalIO);

// The local day (midnight, ms) and hour of a moment in the current time zone.
struct LocalHour {
    EpochMs dayStart = 0;
    int hour = 0;
};
LocalHour localHourOf(EpochMs moment);

// localHourOf for many moments: time zone offsets and their changes fall on
// whole quarter hours, so every moment of one UTC quarter hour has the same
// local day and hour, converted once. Moments in time order mostly hit the
// last quarter hour. One per thread.
class LocalHourCache {
public:
    LocalHour of(EpochMs moment);

private:
    std::unordered_map<EpochMs, LocalHour> known_;
    bool hasLast_ = false;
    EpochMs lastQuarter_ = 0;
    LocalHour last_;
};
// "Mar 5 (Tue)" in the current locale.
QString heatmapRowLabel(EpochMs dayStart);

QString maxElapsedSeriesName();
QString avgElapsedSeriesName();

} // namespace quorvane
