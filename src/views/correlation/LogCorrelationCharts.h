#pragma once

// The log-correlation screen's charts over its results: every incident by
// severity (a point at its start sized by its anomalies, a bar over its span),
// every anomaly in one lane per log, and one incident's anomalies in one lane
// per log. Points are coloured and sized by severity: info blue 30, warning
// orange 60, critical red 100 (areas in square points).

#include "analysis/anomaly/AnomalyModel.h"
#include "components/charts/time/LaneScatterChart.h"

#include <memory>
#include <vector>

namespace quorvane {

SystemColor severitySystemColor(AnomalySeverity severity);
// "info.circle.fill" or "info.circle" and so on for warning and critical.
QString severitySymbol(AnomalySeverity severity, bool filled);

std::shared_ptr<LaneScatterChart> incidentTimelineBySeverity(const std::vector<Incident>& incidents);
// Lanes: the logs of the anomalies by display name.
std::shared_ptr<LaneScatterChart> incidentTimelineByLog(const std::vector<Anomaly>& anomalies);
std::shared_ptr<LaneScatterChart> anomalyTimelineChart(const Incident& incident);

} // namespace quorvane
