/*
 * Sorts the anomalies above info level by time and grows one group at a time, closing it when the
 * next anomaly breaks the gap or span limit. Closed groups that qualify become incidents, ordered
 * by severity and then by size.
 */
#include "analysis/IncidentGrouping.h"

#include "analysis/TimeWindows.h"

#include <algorithm>

namespace quorvane {

std::vector<Incident> groupIntoIncidents(const std::vector<Anomaly>& anomalies, double gapSecs,
                                         double maxSpanSecs) {
    TimeOrder order;
    for (std::size_t i = 0; i < anomalies.size(); ++i)
        if (anomalies[i].severity != AnomalySeverity::info)
            order.push_back({anomalies[i].timestamp, static_cast<std::uint32_t>(i)});
    sortByTime(order);

    const SecondsLimit gap(gapSecs);
    const SecondsLimit span(maxSpanSecs);
    std::vector<Incident> incidents;
    std::vector<Anomaly> group;
    EpochMs groupStart = 0;
    EpochMs groupEnd = 0;
    // A lone anomaly survives only if its incident is critical. The clear() gives the moved-from
    // vector a known empty state for the next group.
    const auto close = [&] {
        if (group.empty()) return;
        Incident incident(std::move(group));
        group.clear();
        if (incident.anomalies.size() >= 2 || incident.severity == AnomalySeverity::critical)
            incidents.push_back(std::move(incident));
    };
    for (const TimedPosition& p : order) {
        const Anomaly& a = anomalies[p.position];
        if (!group.empty()) {
            // The end is the latest so far, not that of the last anomaly: after 0–100 s and 10–20
            // s it stays at 100 s, so a start at 110 s leaves a gap of 10 s.
            const EpochMs candidateEnd = std::max(groupEnd, a.end());
            if (gap.holds(a.timestamp - groupEnd) && span.holds(candidateEnd - groupStart)) {
                group.push_back(a);
                groupEnd = candidateEnd;
                continue;
            }
            close();
        }
        group.push_back(a);
        groupStart = a.timestamp;
        groupEnd = a.end();
    }
    close();

    std::stable_sort(incidents.begin(), incidents.end(), [](const Incident& a, const Incident& b) {
        if (a.severity != b.severity) return a.severity > b.severity;
        return a.anomalies.size() > b.anomalies.size();
    });
    return incidents;
}

} // namespace quorvane
