#include "analysis/AnomalyDetection.h"

#include "analysis/AnomalyRules.h"
#include "analysis/IncidentGrouping.h"

#include <iterator>

namespace quorvane {

std::optional<std::vector<Anomaly>> detectAnomalies(const LogEntrySnapshot& s, const DetectionThresholds& t,
                                                    const CancelCheck& cancelled) {
    std::vector<std::vector<Anomaly>> found;
    bool stopped = false;
    // Runs one rule unless its log is empty or the run was cancelled.
    const auto run = [&](const auto& entries, auto rule) {
        if (stopped || entries.empty()) return;
        if (cancelled && cancelled()) {
            stopped = true;
            return;
        }
        found.push_back(rule(entries));
    };
    run(s.statsEntries, [&](const auto& e) { return detectStatsAnomalies(e, t); });
    run(s.eventEntries, [&](const auto& e) { return detectEventAnomalies(e, t); });
    run(s.accessEntries, [&](const auto& e) { return detectAccessAnomalies(e, t); });
    run(s.topCallStatsEntries, [&](const auto& e) { return detectTopCallAnomalies(e, t); });
    run(s.clientStatsEntries, [&](const auto& e) { return detectClientStatsAnomalies(e, t); });
    run(s.scriptEventEntries, [&](const auto& e) { return detectScriptEventAnomalies(e, t); });
    run(s.fmdapiEntries, [&](const auto& e) { return detectDataAPIAnomalies(e, t); });
    run(s.fmodataEntries, [&](const auto& e) { return detectODataAnomalies(e, t); });
    run(s.facEntries, [&](const auto& e) { return detectAdminConsoleAnomalies(e); });
    run(s.wpeEntries, [&](const auto& e) { return detectWPEAnomalies(e, t); });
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
    if (!anomalies || stop()) return std::nullopt;
    result.anomalies = std::move(*anomalies);
    result.incidents = groupIntoIncidents(result.anomalies, kIncidentGapSecs, kIncidentMaxSpanSecs);
    return result;
}

} // namespace quorvane
