#pragma once

// Anomaly detection over one window's loaded logs: the driver that runs the
// ten rules (AnomalyRules.h) and one whole analysis run (error-code counts,
// detection, incidents) as the log-correlation screen and the assistant need
// it.
//
// Thread: make the snapshot on the GUI thread (LogEntrySnapshot::capture) and
// copy the thresholds there; everything here then runs on any thread over
// those values and touches no shared state. A run that a newer one supersedes
// stops between rules when its cancel check says so, and gives no result: the
// caller applies only the newest run's result (ViewRecompute does both).

#include "analysis/anomaly/AnomalyModel.h"
#include "analysis/anomaly/DetectionThresholds.h"
#include "analysis/anomaly/ErrorCodeFrequencies.h"
#include "analysis/anomaly/LogEntrySnapshot.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace quorvane {

// Asked between steps; true stops the run. May be called from the worker
// thread, so it must be safe there (an atomic read).
using CancelCheck = std::function<bool()>;

// The rules of the logs that have entries, in this order: Stats, Event,
// Access, Top Call Stats, Client Stats, script events, Data API, OData, Admin
// Console, Web Publishing Engine. Their anomalies are concatenated in that
// order, each rule's in its own order; nothing is sorted. Empty when cancelled.
std::optional<std::vector<Anomaly>> detectAnomalies(const LogEntrySnapshot& snapshot,
                                                    const DetectionThresholds& thresholds,
                                                    const CancelCheck& cancelled);
std::vector<Anomaly> detectAnomalies(const LogEntrySnapshot& snapshot, const DetectionThresholds& thresholds);

// The fixed figures of an analysis run.
inline constexpr std::size_t kTopErrorCodeLimit = 10;
inline constexpr double kIncidentGapSecs = 300.0;
inline constexpr double kIncidentMaxSpanSecs = 3600.0;

struct AnomalyAnalysis {
    std::map<LogType, std::vector<ErrorCodeFrequency>> topErrorCodes; // up to 10 per log
    std::vector<Anomaly> anomalies;                                   // in the driver's order
    std::vector<Incident> incidents;                                  // grouped with 300 s / 3,600 s
};

// One analysis run: counts the error codes, detects the anomalies and groups
// them into incidents. Empty when cancelled.
std::optional<AnomalyAnalysis> analyzeAnomalies(const LogEntrySnapshot& snapshot,
                                                const DetectionThresholds& thresholds,
                                                const CancelCheck& cancelled = {});

} // namespace quorvane
