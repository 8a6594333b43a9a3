#include "analysis/anomaly/AnomalyRuleSupport.h"
#include "analysis/anomaly/AnomalyRules.h"

namespace quorvane {

using namespace anomaly;

namespace {

constexpr std::size_t kMinEntries = 10;
constexpr double kDeviationDivisorFloor = 1.0;
constexpr double kEmptyCacheAverage = 100.0;

struct StatsWindow {
    OrderRange range;
    EpochMs first = 0;
    EpochMs last = 0;
    double averageElapsed = 0;
    double peakElapsed = 0;
    double cacheAverage = kEmptyCacheAverage;
    double cacheMinimum = kEmptyCacheAverage;
    std::int64_t remoteSum = 0;
    std::int64_t remotePeak = 0;
};

StatsWindow measure(const TimeOrder<EntryView<StatsEntry>>& order, OrderRange range) {
    StatsWindow w;
    w.range = range;
    w.first = order.timestamp(range.begin);
    w.last = order.timestamp(range.end - 1);
    double elapsedSum = 0;
    double cacheSum = 0;
    std::int64_t cacheCount = 0;
    for (std::size_t k = range.begin; k < range.end; ++k) {
        const StatsEntry& e = order.entry(k);
        elapsedSum += e.elapsedTimePerCall;
        if (k == range.begin || e.elapsedTimePerCall > w.peakElapsed) w.peakElapsed = e.elapsedTimePerCall;
        // Readings of 0 or below (and not-a-number) take no part.
        if (e.cacheHitPercent > 0) {
            if (cacheCount == 0 || e.cacheHitPercent < w.cacheMinimum) w.cacheMinimum = e.cacheHitPercent;
            cacheSum += e.cacheHitPercent;
            ++cacheCount;
        }
        w.remoteSum = saturatingAdd(w.remoteSum, e.remoteCallsInProgress);
        if (k == range.begin || e.remoteCallsInProgress > w.remotePeak)
            w.remotePeak = e.remoteCallsInProgress;
    }
    const double n = static_cast<double>(range.size());
    w.averageElapsed = elapsedSum / n;
    if (cacheCount > 0)
        w.cacheAverage = cacheSum / static_cast<double>(cacheCount);
    else
        w.cacheMinimum = w.cacheAverage;
    return w;
}

} // namespace

std::vector<Anomaly> detectStatsAnomalies(const EntryView<StatsEntry>& entries,
                                          const DetectionThresholds& t) {
    std::vector<Anomaly> spikes, drops, backlogs;
    if (entries.size() < kMinEntries) return spikes;

    const TimeOrder order(entries);
    std::vector<StatsWindow> windows;
    for (const OrderRange& range : groupIntoTimeWindows(order, kWindowSecs))
        windows.push_back(measure(order, range));

    // Elapsed spikes: the window average against the log's own baseline; the
    // peak reading decides the severity.
    std::vector<double> averages;
    averages.reserve(windows.size());
    for (const StatsWindow& w : windows)
        averages.push_back(w.averageElapsed);
    const Baseline base = baselineOf(averages);
    const double spikeLimit = raisedLimit(base.mean + t.statsSigma * base.sd, t.statsMinElapsedMicros);
    const double criticalBound = base.mean + 2.0 * t.statsSigma * base.sd;
    const double divisor = base.sd <= kDeviationDivisorFloor ? kDeviationDivisorFloor : base.sd;

    for (const StatsWindow& w : windows) {
        if (w.averageElapsed > spikeLimit) {
            Anomaly a = makeAnomaly(LogType::stats, AnomalyType::elapsedSpike,
                                    w.peakElapsed > criticalBound ? AnomalySeverity::critical
                                                                  : AnomalySeverity::warning,
                                    w.first, w.last, static_cast<std::int64_t>(w.range.size()));
            a.metric = w.peakElapsed;
            a.threshold = spikeLimit;
            a.summary =
                phrase(QT_TRANSLATE_NOOP("AnomalyRules", "Elapsed spike: %1"), durationText(w.peakElapsed));
            a.detail = phrase(QT_TRANSLATE_NOOP("AnomalyRules", "5-min avg %1 exceeds baseline %2 by >%3σ"),
                              durationText(w.averageElapsed), durationText(base.mean),
                              formatFixed((w.averageElapsed - base.mean) / divisor, 0));
            spikes.push_back(std::move(a));
        }
        if (w.cacheAverage > 0 && w.cacheAverage < t.cacheHitWarning) {
            Anomaly a = makeAnomaly(LogType::stats, AnomalyType::cacheHitDrop,
                                    w.cacheMinimum < t.cacheHitCritical ? AnomalySeverity::critical
                                                                        : AnomalySeverity::warning,
                                    w.first, w.last, static_cast<std::int64_t>(w.range.size()));
            a.metric = w.cacheMinimum;
            a.threshold = t.cacheHitWarning;
            a.summary = phrase(QT_TRANSLATE_NOOP("AnomalyRules", "Cache hit dropped to %1%"),
                               formatFixed(w.cacheMinimum, 1));
            a.detail = phrase(QT_TRANSLATE_NOOP("AnomalyRules", "5-min avg cache hit %1%"),
                              formatFixed(w.cacheAverage, 1));
            drops.push_back(std::move(a));
        }
        const double remoteAverage = static_cast<double>(w.remoteSum) / static_cast<double>(w.range.size());
        if (remoteAverage > static_cast<double>(t.remoteCallsMin)) {
            const std::int64_t criticalPeak = saturatingAdd(saturatingMultiply(t.remoteCallsMin, 2), 5);
            Anomaly a = makeAnomaly(LogType::stats, AnomalyType::highRemoteCalls,
                                    w.remotePeak > criticalPeak ? AnomalySeverity::critical
                                                                : AnomalySeverity::warning,
                                    w.first, w.last, static_cast<std::int64_t>(w.range.size()));
            a.metric = static_cast<double>(w.remotePeak);
            a.threshold = static_cast<double>(t.remoteCallsMin);
            a.summary = phrase(QT_TRANSLATE_NOOP("AnomalyRules", "Remote calls in progress avg %1, peak %2"),
                               formatFixed(remoteAverage, 0), integerText(w.remotePeak));
            a.detail = phrase(
                QT_TRANSLATE_NOOP("AnomalyRules", "Sustained high remote call backlog over 5-minute window"));
            backlogs.push_back(std::move(a));
        }
    }

    spikes.reserve(spikes.size() + drops.size() + backlogs.size());
    std::move(drops.begin(), drops.end(), std::back_inserter(spikes));
    std::move(backlogs.begin(), backlogs.end(), std::back_inserter(spikes));
    return spikes;
}

} // namespace quorvane
