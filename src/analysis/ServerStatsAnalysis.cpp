#include "analysis/ServerStatsAnalysis.h"

#include "model/Formatting.h"
#include "model/Numeric.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvane {

namespace {

struct ServerStatsText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::ServerStatsView)
};

QString fixedText(double value, int decimals) {
    return QString::number(value, 'f', decimals); // always a point, never grouped
}

// A whole number for "%lld": the value truncated; 0 when it is not a finite
// number within range.
QString wholeText(double value) {
    return QString::number(checkedToInt64(value).value_or(0));
}

QString durationText(double microseconds) {
    return formatDuration(saturatingToInt64(microseconds));
}

// One series of one value per sample, thinned to the point budget. The
// series are built one after the other in `scratch`, so the memory of a
// full-length series is taken once.
template <typename Entries, typename Value>
std::vector<TimeSeriesDataPoint> seriesOf(const Entries& entries, const QString& name, Value value,
                                          std::vector<TimeSeriesDataPoint>& scratch) {
    // The points go in unnamed (no shared text to count per point); only the
    // kept ones get the series name.
    scratch.clear();
    scratch.reserve(static_cast<std::size_t>(entries.size()));
    for (const StatsEntry& e : entries) {
        const double v = value(e);
        if (std::isfinite(v)) scratch.push_back({e.timestamp, QString(), v});
    }
    std::vector<TimeSeriesDataPoint> kept = downsampleSeries(scratch, kServerStatsPointBudget, false);
    for (TimeSeriesDataPoint& p : kept)
        p.series = name;
    return kept;
}

// The thinned series in the order downsampleSeries gives several at once:
// by series name, then by date. Each is thinned on its own so that only one
// full-length series is held at a time.
std::vector<TimeSeriesDataPoint> joinSeries(std::vector<std::vector<TimeSeriesDataPoint>> series) {
    std::stable_sort(series.begin(), series.end(), [](const auto& a, const auto& b) {
        if (a.empty() || b.empty()) return !a.empty() && b.empty();
        return compareByCodePoints(a.front().series, b.front().series) < 0;
    });
    std::vector<TimeSeriesDataPoint> out;
    for (auto& s : series)
        out.insert(out.end(), std::make_move_iterator(s.begin()), std::make_move_iterator(s.end()));
    return out;
}

template <typename Entries> ServerStatsResults compute(const Entries& entries) {
    ServerStatsResults results;
    ServerStatsSummary& s = results.summary;
    bool hasGo = false, hasWebDirect = false, hasODBC = false;
    for (const StatsEntry& e : entries) {
        hasGo = hasGo || e.goClients > 0;
        hasWebDirect = hasWebDirect || e.webDirectClients > 0;
        hasODBC = hasODBC || e.odbcClients > 0;
        if (hasGo && hasWebDirect && hasODBC) break;
    }

    double minCacheHit = std::numeric_limits<double>::infinity();
    double cacheSum = 0;
    std::int64_t cacheCount = 0;
    double elapsedSum = 0;
    std::int64_t elapsedCount = 0;
    double elapsedPeak = -std::numeric_limits<double>::infinity();
    std::vector<EpochMs> timestamps;
    timestamps.reserve(static_cast<std::size_t>(entries.size()));
    for (const StatsEntry& e : entries) {
        const std::int64_t clients = saturatingAdd(saturatingAdd(e.proClients, e.goClients),
                                                   saturatingAdd(e.webDirectClients, e.odbcClients));
        s.maxClients = std::max(s.maxClients, clients);
        if (std::isfinite(e.remoteCallsSec)) s.maxCallsSec = std::max(s.maxCallsSec, e.remoteCallsSec);
        s.maxOpenDatabases = std::max(s.maxOpenDatabases, e.openDatabases);
        s.maxRemoteCallsInProgress = std::max(s.maxRemoteCallsInProgress, e.remoteCallsInProgress);
        if (std::isfinite(e.cacheHitPercent)) {
            minCacheHit = std::min(minCacheHit, e.cacheHitPercent);
            cacheSum += e.cacheHitPercent;
            ++cacheCount;
        }
        if (std::isfinite(e.elapsedTimePerCall)) {
            elapsedSum += e.elapsedTimePerCall;
            ++elapsedCount;
            elapsedPeak = std::max(elapsedPeak, e.elapsedTimePerCall);
        }
        timestamps.push_back(e.timestamp);
    }
    if (cacheCount > 0) {
        s.avgCacheHit = cacheSum / static_cast<double>(cacheCount);
        s.minCacheHit = minCacheHit;
    }

    const auto asDouble = [](std::int64_t v) { return static_cast<double>(v); };
    std::vector<TimeSeriesDataPoint> scratch;
    std::vector<std::vector<TimeSeriesDataPoint>> clients;
    clients.push_back(seriesOf(
        entries, proSeriesName(), [&](const StatsEntry& e) { return asDouble(e.proClients); }, scratch));
    if (hasGo)
        clients.push_back(seriesOf(
            entries, goSeriesName(), [&](const StatsEntry& e) { return asDouble(e.goClients); }, scratch));
    if (hasWebDirect)
        clients.push_back(seriesOf(
            entries, webDirectSeriesName(), [&](const StatsEntry& e) { return asDouble(e.webDirectClients); },
            scratch));
    if (hasODBC)
        clients.push_back(seriesOf(
            entries, odbcSeriesName(), [&](const StatsEntry& e) { return asDouble(e.odbcClients); },
            scratch));
    results.clientChartData = joinSeries(std::move(clients));

    std::vector<std::vector<TimeSeriesDataPoint>> performance;
    performance.push_back(seriesOf(
        entries, elapsedSeriesName(), [](const StatsEntry& e) { return e.elapsedTimePerCall; }, scratch));
    performance.push_back(seriesOf(
        entries, waitSeriesName(), [](const StatsEntry& e) { return e.waitTimePerCall; }, scratch));
    performance.push_back(seriesOf(
        entries, ioSeriesName(), [](const StatsEntry& e) { return e.ioTimePerCall; }, scratch));
    results.performanceChartData = joinSeries(std::move(performance));

    std::vector<std::vector<TimeSeriesDataPoint>> disk;
    disk.push_back(seriesOf(
        entries, readSeriesName(), [](const StatsEntry& e) { return e.diskKBSecRead; }, scratch));
    disk.push_back(seriesOf(
        entries, writtenSeriesName(), [](const StatsEntry& e) { return e.diskKBSecWritten; }, scratch));
    results.diskIOChartData = joinSeries(std::move(disk));

    if (elapsedCount > 0)
        assessElapsed(elapsedSum / static_cast<double>(elapsedCount), elapsedPeak, results.healthData);
    std::sort(timestamps.begin(), timestamps.end());
    if (timestamps.size() >= 2) assessCollectionInterval(timestamps, results.healthData);
    if (!timestamps.empty()) assessCoverage(timestamps.front(), timestamps.back(), results.healthData);
    return results;
}

template <typename Entries> std::vector<StatsEntry> sortedCopy(const Entries& entries) {
    std::vector<StatsEntry> out(entries.begin(), entries.end());
    std::stable_sort(out.begin(), out.end(),
                     [](const StatsEntry& a, const StatsEntry& b) { return a.timestamp < b.timestamp; });
    return out;
}

} // namespace

ServerStatsResults computeServerStatsResults(const EntryView<StatsEntry>& entries) {
    return compute(entries);
}

ServerStatsResults computeServerStatsResults(std::span<const StatsEntry> entries) {
    return compute(entries);
}

std::vector<StatsEntry> sortedByTimestamp(const EntryView<StatsEntry>& entries) {
    return sortedCopy(entries);
}

std::vector<StatsEntry> sortedByTimestamp(std::span<const StatsEntry> entries) {
    return sortedCopy(entries);
}

void assessElapsed(double mean, double peak, HealthCheckData& health) {
    health.showElapsedSpike = true;
    if (mean * kSpikeFactor < peak && peak > kSpikeMinimumPeak) {
        const double ratio = peak / mean;
        health.elapsedSpikeSeverity = HealthSeverity::warning;
        health.elapsedSpikeMessage =
            ServerStatsText::tr(
                "Peak elapsed time (%1) is %2x the average. Check TopCallStats during spike periods.")
                .arg(durationText(peak),
                     std::isfinite(ratio) ? fixedText(ratio, 0) : QStringLiteral("\u221e"));
    } else {
        health.elapsedSpikeSeverity = HealthSeverity::info;
        health.elapsedSpikeMessage =
            ServerStatsText::tr("Elapsed time per call is stable (avg: %1)").arg(durationText(mean));
    }
}

void assessCollectionInterval(std::span<const EpochMs> sorted, HealthCheckData& health) {
    if (sorted.size() < 2) return;
    EpochMs maxGapMs = 0;
    for (std::size_t i = 1; i < sorted.size(); ++i)
        maxGapMs = std::max(maxGapMs, saturatingSub(sorted[i], sorted[i - 1]));
    // The gaps of sorted samples add up to the whole span.
    const double mean = static_cast<double>(saturatingSub(sorted.back(), sorted.front())) / 1000.0 /
                        static_cast<double>(sorted.size() - 1);
    QString message;
    if (mean < 60)
        message = ServerStatsText::tr("Collection interval: ~%1s. Good for detailed troubleshooting.")
                      .arg(wholeText(mean));
    else if (mean < 300)
        message = ServerStatsText::tr("Collection interval: ~%1m. Adequate for general monitoring.")
                      .arg(wholeText(mean / 60));
    else
        message =
            ServerStatsText::tr(
                "Collection interval: ~%1m. Consider reducing to 1-5 minutes for better troubleshooting.")
                .arg(wholeText(mean / 60));
    if (maxGapMs > 300'000)
        message += ServerStatsText::tr(" Warning: Gap of %1 detected (possible server downtime).")
                       .arg(formatDuration(saturatingMul(maxGapMs, 1000)));
    health.collectionMessage = message;
    health.collectionSeverity = mean > 300 ? HealthSeverity::warning : HealthSeverity::info;
    health.showCollection = true;
}

void assessCoverage(EpochMs earliest, EpochMs latest, HealthCheckData& health) {
    const double days = static_cast<double>(saturatingSub(latest, earliest)) / 1000.0 / 86'400.0;
    health.showCoverage = true;
    if (days < 1) {
        health.coverageSeverity = HealthSeverity::warning;
        health.coverageMessage =
            ServerStatsText::tr("Only %1 hours of data. Capture at least 14 days including peak-load "
                                "periods for meaningful analysis.")
                .arg(fixedText(days * 24, 1));
    } else if (days < 14) {
        health.coverageSeverity = HealthSeverity::warning;
        health.coverageMessage =
            ServerStatsText::tr(
                "%1 days of data. Recommend capturing at least 14 days including peak-load periods.")
                .arg(wholeText(days));
    } else {
        health.coverageSeverity = HealthSeverity::info;
        health.coverageMessage =
            ServerStatsText::tr("%1 days of data coverage. Good baseline for analysis.").arg(wholeText(days));
    }
}

HealthSeverity cacheHitSeverity(double avg) {
    if (avg >= 99) return HealthSeverity::info;
    if (avg >= 95) return HealthSeverity::warning;
    return HealthSeverity::critical;
}

HealthSeverity remoteCallsSeverity(std::int64_t peak) {
    if (peak <= 4) return HealthSeverity::info;
    if (peak <= 9) return HealthSeverity::warning;
    return HealthSeverity::critical;
}

QString cacheHitMessage(double avg, std::optional<std::int64_t> cacheSize) {
    QString message = ServerStatsText::tr("Average cache hit ratio is %1. Target is 100%.")
                          .arg(fixedText(avg, 1) + QLatin1Char('%'));
    if (cacheSize) {
        message += ServerStatsText::tr(" Server cache is configured at %1 MB.").arg(*cacheSize);
        if (avg < 99) message += ServerStatsText::tr(" Consider increasing cache size.");
    }
    return message;
}

QString remoteCallsMessage(std::int64_t peak) {
    return ServerStatsText::tr("Peak concurrent remote calls: %1.").arg(peak);
}

ClientsChartScale clientsChartScale(const std::vector<TimeSeriesDataPoint>& data,
                                    std::optional<std::int64_t> maxProConnections) {
    double peak = 0;
    for (const TimeSeriesDataPoint& p : data)
        if (std::isfinite(p.value)) peak = std::max(peak, p.value);
    ClientsChartScale scale;
    if (maxProConnections) {
        const auto m = static_cast<double>(*maxProConnections);
        if (m * 0.7 <= peak) {
            scale.referenceLine = m;
            scale.yMax = m * 1.1;
            return scale;
        }
    }
    if (peak > 0) scale.yMax = peak * 1.2;
    return scale;
}

QString perCallDurationText(double microseconds) {
    const std::optional<std::int64_t> us = checkedToInt64(microseconds);
    return us ? formatDuration(*us) : QStringLiteral("\u2014");
}

QString proSeriesName() {
    return ServerStatsText::tr("Pro");
}
QString goSeriesName() {
    return ServerStatsText::tr("Go");
}
QString webDirectSeriesName() {
    return ServerStatsText::tr("WebDirect");
}
QString odbcSeriesName() {
    return ServerStatsText::tr("ODBC");
}
QString elapsedSeriesName() {
    return ServerStatsText::tr("Elapsed");
}
QString waitSeriesName() {
    return ServerStatsText::tr("Wait");
}
QString ioSeriesName() {
    return ServerStatsText::tr("I/O");
}
QString readSeriesName() {
    return ServerStatsText::tr("Read");
}
QString writtenSeriesName() {
    return ServerStatsText::tr("Written");
}

} // namespace quorvane
