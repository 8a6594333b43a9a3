#pragma once

// The figures of the Server Stats view over the window's date-filtered
// statistics samples: the card figures, the three chart series (clients,
// time per call, disk throughput, each downsampled to 1000 points per
// series), the three health checks the computation settles (elapsed-time
// stability, collection interval, data coverage) and the two the view
// settles from the summary when it shows it (cache hit ratio, remote calls in
// progress). Pure; runs on any thread.
//
// A sample value that is not a finite number (an overflowing figure in the
// log) is left out of the averages, extremes and series; it never stops the
// analysis. The performance troubleshooter orders its samples with
// `sortedByTimestamp`.

#include "analysis/ChartSeries.h"
#include "model/EntryView.h"
#include "model/LogEntries.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quorvane {

// How serious a health finding is; the order of the alert banners.
enum class HealthSeverity { critical, warning, info };

struct ServerStatsSummary {
    std::int64_t maxClients = 0; // largest Pro + Go + WebDirect + ODBC of one sample
    double maxCallsSec = 0;
    double avgCacheHit = 0; // percent
    double minCacheHit = 0; // percent; 0 without samples
    std::int64_t maxOpenDatabases = 0;
    std::int64_t maxRemoteCallsInProgress = 0;
    friend bool operator==(const ServerStatsSummary&, const ServerStatsSummary&) = default;
};

// A show flag that is false: too little data for the check to say anything.
struct HealthCheckData {
    HealthSeverity elapsedSpikeSeverity = HealthSeverity::info;
    QString elapsedSpikeMessage;
    bool showElapsedSpike = false;
    HealthSeverity collectionSeverity = HealthSeverity::info;
    QString collectionMessage;
    bool showCollection = false;
    HealthSeverity coverageSeverity = HealthSeverity::info;
    QString coverageMessage;
    bool showCoverage = false;
    friend bool operator==(const HealthCheckData&, const HealthCheckData&) = default;
};

struct ServerStatsResults {
    ServerStatsSummary summary;
    HealthCheckData healthData;
    std::vector<TimeSeriesDataPoint> clientChartData; // "Pro" always; "Go", "WebDirect", "ODBC" when used
    std::vector<TimeSeriesDataPoint> performanceChartData; // µs per call
    std::vector<TimeSeriesDataPoint> diskIOChartData;      // KB/s
};

inline constexpr int kServerStatsPointBudget = 1000;
inline constexpr double kSpikeFactor = 5;
inline constexpr double kSpikeMinimumPeak = 50'000; // µs

ServerStatsResults computeServerStatsResults(const EntryView<StatsEntry>& entries);
ServerStatsResults computeServerStatsResults(std::span<const StatsEntry> entries);

// A stable sort by timestamp, ascending (equal timestamps keep their order).
std::vector<StatsEntry> sortedByTimestamp(const EntryView<StatsEntry>& entries);
std::vector<StatsEntry> sortedByTimestamp(std::span<const StatsEntry> entries);

// The three checks the computation settles, exposed for their tests.
// Per-call elapsed mean and peak (µs); a spike is mean × 5 < peak and peak > 50,000.
void assessElapsed(double mean, double peak, HealthCheckData& health);
// Samples' timestamps in ascending order (at least two).
void assessCollectionInterval(std::span<const EpochMs> sortedTimestamps, HealthCheckData& health);
void assessCoverage(EpochMs earliest, EpochMs latest, HealthCheckData& health);

// The two checks of the view: info ≥ 99, warning 95 – < 99, critical below,
// on the exact average (98.96 is a warning although it reads "99.0%")…
HealthSeverity cacheHitSeverity(double avgCacheHit);
// …and info up to 4, warning 5 – 9, critical from 10 calls in progress.
HealthSeverity remoteCallsSeverity(std::int64_t peak);
// The live server's cache size (MB), when it reports one, adds its sentences.
QString cacheHitMessage(double avgCacheHit, std::optional<std::int64_t> serverCacheSizeMB);
QString remoteCallsMessage(std::int64_t peak);

// The clients chart against the live server's most Pro connections `m`: a
// reference line at `m` once the series' peak reaches 70 % of it (and a top
// of 1.1 × m); otherwise a top of 1.2 × the peak, or an automatic axis for an
// empty or all-zero series.
struct ClientsChartScale {
    std::optional<double> referenceLine;
    std::optional<double> yMax;
    friend bool operator==(const ClientsChartScale&, const ClientsChartScale&) = default;
};
ClientsChartScale clientsChartScale(const std::vector<TimeSeriesDataPoint>& clientChartData,
                                    std::optional<std::int64_t> maxProConnections);

// A per-call time as a duration text; "—" for a value that is not a finite
// number of microseconds within the 64-bit range.
QString perCallDurationText(double microseconds);

// The localized series names.
QString proSeriesName();
QString goSeriesName();
QString webDirectSeriesName();
QString odbcSeriesName();
QString elapsedSeriesName();
QString waitSeriesName();
QString ioSeriesName();
QString readSeriesName();
QString writtenSeriesName();

} // namespace quorvane
