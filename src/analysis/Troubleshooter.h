#pragma once

// The performance troubleshooter's computations, one per step:
//  - when: spikes of elapsed time per remote call in the Server Stats samples
//    (runs of samples above max(3 × median, 5,000 µs)), the step's figures
//    and its three chart series;
//  - who: the Client Stats totals per client over a chosen window;
//  - what: the window's Top Call Stats calls (all clients or one), their
//    wait / I/O / processing split, the costliest operations and targets.
// Times are microseconds, dates milliseconds since the epoch. Pure; any thread.

#include "analysis/ChartSeries.h"
#include "analysis/TargetSummary.h"
#include "analysis/grouping/TextGroups.h"
#include "model/EntryView.h"
#include "model/LogEntries.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quorvane {

// --- when --------------------------------------------------------------------

inline constexpr EpochMs kSpikeGapMs = 300'000;    // spike samples closer than this share a spike
inline constexpr EpochMs kSpikeMarginMs = 300'000; // added on each side of a chosen spike
inline constexpr double kSpikeThresholdFloor = 5'000;
inline constexpr int kSpikeSeriesBudget = 1000;
inline constexpr int kRemoteCallsBudget = 500;
inline constexpr std::size_t kSpikesPerPage = 25;

// One run of Server Stats samples above the spike threshold.
struct HotSpot {
    EpochMs startTime = 0; // first sample of the run
    EpochMs endTime = 0;   // last sample of the run
    double peakElapsed = 0;
    double avgElapsed = 0;
    std::int64_t entryCount = 0;
    QString bottleneck; // "Wait (Record Locking)", "I/O (Disk)" or "Processing"
    double maxCallsSec = 0;

    // Start as seconds since 2001-01-01 UTC, "-", the peak; shortest decimals.
    QString id() const;
    friend bool operator==(const HotSpot&, const HotSpot&) = default;
};

enum class SpikeSort { byPeak, byTime };
inline constexpr std::array kAllSpikeSorts{SpikeSort::byPeak, SpikeSort::byTime};
QString displayName(SpikeSort sort); // "By Peak", "By Time"

// Everything step 1 shows, computed once per detection.
struct SpikeDetection {
    std::int64_t avgElapsed = 0; // truncated mean elapsed time per call
    std::int64_t maxElapsed = 0;
    double avgCacheHit = 0;
    double minCacheHit = 100;
    double maxCallsSec = 0;
    double maxRemoteCallsInProgress = 0;
    double p95RemoteCallsInProgress = 0;
    double median = 0;
    double rawMaxElapsed = 0;                           // the y top of the elapsed chart is taken from it
    std::vector<TimeSeriesDataPoint> elapsedSeries;     // reduced to 1000 points
    std::vector<TimeSeriesDataPoint> cacheHitSeries;    // reduced to 1000 points
    std::vector<TimeSeriesDataPoint> remoteCallsSeries; // at most 500 buckets
    std::vector<HotSpot> hotSpots;                      // in time order
};

// max(3 × median, 5,000).
double spikeThreshold(double median);
// One run (never empty): its times, peak, mean, top calls per second and the
// bottleneck of the unweighted sums of per-call wait, I/O and processing time.
HotSpot makeHotSpot(std::span<const StatsEntry> run);
// The runs of `ordered` (samples as given) strictly above `threshold`;
// samples below it between two spike samples do not end a run.
std::vector<HotSpot> findHotSpots(std::span<const StatsEntry> ordered, double threshold);
// Linear interpolation between neighbouring ranks; 0 for no values.
double percentile(std::vector<double> values, double p);
// At most `budget` points of remote calls in progress: one per sample when
// few enough, else the highest value per equal-width time bucket dated at the
// bucket's first sample.
std::vector<TimeSeriesDataPoint> bucketedRCIPSeries(std::span<const StatsEntry> entries, int budget);
// Step 1 over the samples taken in time order (equal times keep their order);
// none for no samples.
std::optional<SpikeDetection> detectSpikes(const EntryView<StatsEntry>& entries);

// y top of the elapsed chart: 1.2 × the greatest elapsed time, at least 10,000;
// 12,000 without samples.
double elapsedChartTop(std::optional<double> rawMaxElapsed);

// The spikes whose peak reaches `minPeak`, sorted stably by peak (highest
// first) or by start (latest first).
std::vector<HotSpot> filterSpikes(const std::vector<HotSpot>& hotSpots, double minPeak, SpikeSort sort);
// The first spike that holds `date`, else the nearest whose nearer end lies
// under 300 s away (the earlier on ties); none otherwise.
std::optional<std::size_t> spikeNear(const std::vector<HotSpot>& hotSpots, EpochMs date);
// The first spike with the highest peak.
std::optional<std::size_t> highestPeakSpike(const std::vector<HotSpot>& hotSpots);
// The first point with the lowest / highest value.
std::optional<EpochMs> lowestPointDate(const std::vector<TimeSeriesDataPoint>& series);
std::optional<EpochMs> highestPointDate(const std::vector<TimeSeriesDataPoint>& series);
// The spike widened by 300 s on each side.
DateRange spikeWindow(const HotSpot& spot);
// "59s", "1 min", "1.0 hr": whole seconds and minutes are truncated.
QString spikeDurationText(const HotSpot& spot);
// The greatest peak, 10,000 without spikes: the minimum-peak slider's top.
double maxSpikePeak(const std::vector<HotSpot>& hotSpots);
std::size_t spikePageCount(std::size_t spikes);
// A page that exists for `spikes` listed spikes (0 when none).
std::size_t clampedSpikePage(std::size_t page, std::size_t spikes);

// --- who ---------------------------------------------------------------------

struct ClientAggregate {
    Text clientName; // as logged: a view of the entries' bytes (see ClientAggregates::source)
    std::int64_t totalElapsed = 0;
    std::int64_t totalWait = 0;
    std::int64_t totalIO = 0;
    std::int64_t totalCalls = 0;
    std::int64_t totalBytesIn = 0;
    std::int64_t totalBytesOut = 0;
    std::int64_t intervals = 0;
    friend bool operator==(const ClientAggregate&, const ClientAggregate&) = default;
};

// The client rows of a window together with the entries their names view,
// which stay alive as long as the rows (the log may be closed meanwhile).
struct ClientAggregates {
    std::vector<ClientAggregate> clients;
    FilteredEntries source;
};

// The Client Stats entries of `window` (ends included) summed per exact client
// name, largest total elapsed first (equal totals in order of first entry).
ClientAggregates aggregateClients(const EntryView<ClientStatsEntry>& entries, DateRange window);
// The same with the work cut as `split` asks: any cut gives the same rows.
ClientAggregates aggregateClients(const EntryView<ClientStatsEntry>& entries, DateRange window,
                                  GroupSplit split);
// Mean + 2 × population standard deviation of the totals; a client lies above
// it strictly to be marked. None without clients.
std::optional<double> clientAnomalyThreshold(const std::vector<ClientAggregate>& clients);
bool isAnomalousClient(const ClientAggregate& client, std::optional<double> threshold);
// The name before its first "(", spaces and tabs trimmed; the whole name without one.
QString shortClientLabel(const QString& clientName);
inline constexpr std::size_t kTopClientBars = 8;
// Processing, wait and I/O segments of the first eight clients, in µs, under
// the Client Stats screen's category names.
std::vector<StackedBarSegment> topClientSegments(const std::vector<ClientAggregate>& clients);

// The name before its last " [", lower-cased.
QString clientMatchKey(const QString& clientName);
// Equal keys or either containing the other; an empty key on either side
// matches nothing.
bool clientKeysMatch(const QString& chosenKey, const QString& entryKey);

enum class NoCallsReason {
    none,
    noLogLoaded,      // no Top Call Stats log at all
    noneInDateRange,  // a log is loaded, none of its entries lies in the date range
    logOutsideWindow, // the log's entries all lie before or after the window
    noClientMatch,    // the window overlaps the log; none of the client's calls
    noneInWindow,     // the window overlaps the log; no call at all in it
};

struct CallSelection {
    EntryView<TopCallStatsEntry> calls; // in stored order
    NoCallsReason reason = NoCallsReason::none;
    EpochMs logFirst = 0; // for logOutsideWindow
    EpochMs logLast = 0;
};

// The calls of `window` (ends included) among the date range's entries, of the
// chosen client when one is given; why there are none when so. `logLoaded`
// says whether any Top Call Stats entry is loaded at all.
CallSelection selectCalls(const EntryView<TopCallStatsEntry>& dateRangeEntries, DateRange window,
                          const std::optional<QString>& client, bool logLoaded);
QString noCallsText(const CallSelection& selection);

// --- what --------------------------------------------------------------------

inline constexpr std::size_t kTopOperations = 10;
inline constexpr std::size_t kTopTargets = 15;

struct CallTotals {
    std::int64_t calls = 0;
    std::int64_t elapsed = 0;    // E
    std::int64_t wait = 0;       // W
    std::int64_t io = 0;         // I
    std::int64_t processing = 0; // E − W − I, at least 0
    std::int64_t maxElapsed = 0;
    friend bool operator==(const CallTotals&, const CallTotals&) = default;
};
CallTotals sumCalls(const EntryView<TopCallStatsEntry>& calls);

// "Wait" when W ≥ I and W ≥ P, else "I/O" when I ≥ P, else "Processing".
QString dominantBottleneckOf(std::int64_t wait, std::int64_t io, std::int64_t processing);
QString dominantBottleneckOf(const CallTotals& totals);
// The bottleneck names above and the spikes' ("Wait (Record Locking)", "I/O (Disk)",
// "Processing") in the user's language, for showing.
QString bottleneckDisplayName(const QString& bottleneck);

struct OperationTotal {
    QString operation;
    std::int64_t elapsed = 0; // µs, exact
    std::int64_t calls = 0;
    friend bool operator==(const OperationTotal&, const OperationTotal&) = default;
};

struct CallAnalysis {
    CallTotals totals;
    std::vector<OperationTotal> topOperations;   // at most 10, largest total first
    std::vector<BarChartDataPoint> opsByElapsed; // the same in milliseconds
    std::vector<TargetSummary> topTargets;       // at most 15, largest total first
};
// Equal totals keep the order in which the operations (targets) first appear.
CallAnalysis analyzeCalls(const EntryView<TopCallStatsEntry>& calls);

struct BottleneckAdvice {
    QString title;
    QStringList lines;
};
// The screen's advice ("Processing Time Dominant" for processing)…
BottleneckAdvice adviceForBottleneck(const QString& bottleneck);
// …and the printed one ("High Processing Times").
BottleneckAdvice printedBottleneckAdvice(const QString& bottleneck);

} // namespace quorvane
