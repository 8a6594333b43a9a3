#pragma once

// Groups detected anomalies into incidents: runs of warning and critical
// anomalies, from any logs, that follow each other closely in time. Pure; any
// thread.

#include "analysis/anomaly/AnomalyModel.h"

#include <vector>

namespace quorvane {

// Info anomalies are left out. The rest, in time order (equal timestamps in
// the given order), form groups: an anomaly joins the current group unless it
// starts more than `gapSecs` after the group's latest end, or the group would
// then last more than `maxSpanSecs` from its first timestamp to its latest end
// (the anomaly's own end included); exactly the gap or the span still joins.
// Groups of two or more anomalies, and single critical ones, become incidents,
// ordered by severity (highest first), then by size (largest first), then in
// time order. A gap or span that is not a number splits every anomaly.
std::vector<Incident> groupIntoIncidents(const std::vector<Anomaly>& anomalies, double gapSecs,
                                         double maxSpanSecs);

} // namespace quorvane
