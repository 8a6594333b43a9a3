#pragma once

// JSON Lines of an anomaly analysis for logdump --anomalies: one record per
// anomaly in the engine's order, then one per incident naming its anomalies by
// their 0-based position among the anomaly records. Enumerations by case name,
// times in UTC ISO 8601 with milliseconds; ids are left out (they are random).

#include "analysis/anomaly/AnomalyModel.h"

#include <string>
#include <vector>

namespace quorvane::tools {

void appendAnomalyAnalysisJson(const std::vector<Anomaly>& anomalies, const std::vector<Incident>& incidents,
                               std::string& out);

} // namespace quorvane::tools
