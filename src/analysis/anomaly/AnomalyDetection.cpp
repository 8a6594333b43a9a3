/*
 * Runs the detection rules over one snapshot of logs and turns their findings into a single
 * result. The driver queues one task per log that has entries, runs the tasks in parallel and
 * joins their findings in queue order, whichever finishes first. The full analysis counts error
 * codes, calls the driver and then groups the joined findings into incidents. Cancellation is
 * polled between these steps and before each rule, and it discards partial findings.
 */
#include "analysis/anomaly/AnomalyDetection.h"

#include "analysis/anomaly/AnomalyRules.h"
#include "analysis/anomaly/IncidentGrouping.h"
#include "model/work/ParallelWork.h"

#include <atomic>
#include <functional>
#include <iterator>

namespace quorvane {

std::optional<std::vector<Anomaly>> detectAnomalies(const LogEntrySnapshot& s, const DetectionThresholds& t,
                                                    const CancelCheck& cancelled) {
    // The rules read different logs and share nothing, so they run side by
    // side; their findings are joined in rule order.
    std::vector<std::function<std::vector<Anomaly>()>> rules;
    // The queued closures refer to the snapshot and thresholds instead of copying them, so they
    // must not outlive this call.
    const auto add = [&](const auto& entries, auto rule) {
        if (entries.empty()) return;
        rules.emplace_back([&entries, rule] { return rule(entries); });
    };
    add(s.statsEntries, [&](const auto& e) { return detectStatsAnomalies(e, t); });
    add(s.eventEntries, [&](const auto& e) { return detectEventAnomalies(e, t); });
    add(s.accessEntries, [&](const auto& e) { return detectAccessAnomalies(e, t); });
    add(s.topCallStatsEntries, [&](const auto& e) { return detectTopCallAnomalies(e, t); });
    add(s.clientStatsEntries, [&](const auto& e) { return detectClientStatsAnomalies(e, t); });
    add(s.scriptEventEntries, [&](const auto& e) { return detectScriptEventAnomalies(e, t); });
    add(s.fmdapiEntries, [&](const auto& e) { return detectDataAPIAnomalies(e, t); });
    add(s.fmodataEntries, [&](const auto& e) { return detectODataAnomalies(e, t); });
    add(s.facEntries, [&](const auto& e) { return detectAdminConsoleAnomalies(e); });
    add(s.wpeEntries, [&](const auto& e) { return detectWPEAnomalies(e, t); });
    // One slot per task, sized before the run and not resized during it, so each task writes its
    // own element without a lock.
    std::vector<std::vector<Anomaly>> found(rules.size());
    std::atomic<bool> stopped = false;
    runInParallel(rules.size(), [&](std::size_t i) {
        // A rule not yet started is skipped once the run is cancelled.
        if (stopped.load(std::memory_order_relaxed)) return;
        if (cancelled && cancelled()) {
            stopped.store(true, std::memory_order_relaxed);
            return;
        }
        found[i] = rules[i]();
    });
    // The flag is set only when a rule was skipped. A cancellation arriving after the last rule
    // has started still returns the full list.
    if (stopped) return std::nullopt;
    std::size_t total = 0;
    for (const std::vector<Anomaly>& part : found)
        total += part.size();
    std::vector<Anomaly> all;
    all.reserve(total);
    for (std::vector<Anomaly>& part : found)
        all.insert(all.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    return all;
}

std::vector<Anomaly> detectAnomalies(const LogEntrySnapshot& snapshot,
                                     const DetectionThresholds& thresholds) {
    // An empty check can never set the stop flag, so the optional always holds a value here.
    return *detectAnomalies(snapshot, thresholds, CancelCheck{});
}

std::optional<AnomalyAnalysis> analyzeAnomalies(const LogEntrySnapshot& snapshot,
                                                const DetectionThresholds& thresholds,
                                                const CancelCheck& cancelled) {
    const auto stop = [&] { return cancelled && cancelled(); };
    AnomalyAnalysis result;
    if (stop()) return std::nullopt;
    result.topErrorCodes = errorCodeFrequencies(snapshot, kTopErrorCodeLimit);
    std::optional<std::vector<Anomaly>> anomalies = detectAnomalies(snapshot, thresholds, cancelled);
    // Asks again because the driver doesn't poll once its last rule has started; grouping itself
    // is not interrupted.
    if (!anomalies || stop()) return std::nullopt;
    result.anomalies = std::move(*anomalies);
    result.incidents = groupIntoIncidents(result.anomalies, kIncidentGapSecs, kIncidentMaxSpanSecs);
    return result;
}

} // namespace quorvane
