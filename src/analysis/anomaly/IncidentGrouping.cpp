/*
 * Makes one pass over the non-info anomalies in time order, growing an open group and closing it
 * when the next anomaly breaks a limit. The group is only a begin position with a running start,
 * end and severity, which the closing lambda reads by reference, so it must run before they are
 * reset. Ranking happens once, at the end.
 */
#include "analysis/anomaly/IncidentGrouping.h"

#include "analysis/anomaly/TimeWindows.h"

#include <algorithm>

namespace quorvane {

std::vector<Incident> groupIntoIncidents(const std::vector<Anomaly>& anomalies, double gapSecs,
                                         double maxSpanSecs) {
    const TimeOrder order(anomalies, [](const Anomaly& a) { return a.severity != AnomalySeverity::info; });

    const SecondsLimit gap(gapSecs);
    const SecondsLimit span(maxSpanSecs);
    std::vector<Incident> incidents;
    // The open group, by position in time order; its anomalies are copied only
    // when it becomes an incident.
    std::size_t groupBegin = 0;
    EpochMs groupStart = 0;
    EpochMs groupEnd = 0;
    AnomalySeverity groupSeverity = AnomalySeverity::info;
    const auto close = [&](std::size_t groupEndPosition) {
        const std::size_t count = groupEndPosition - groupBegin;
        if (count == 0 || (count < 2 && groupSeverity != AnomalySeverity::critical)) return;
        std::vector<Anomaly> members;
        members.reserve(count);
        for (std::size_t k = groupBegin; k < groupEndPosition; ++k)
            members.push_back(order.entry(k));
        incidents.emplace_back(std::move(members));
    };
    for (std::size_t k = 0; k < order.size(); ++k) {
        const Anomaly& a = order.entry(k);
        // False only at position 0, before a group is open.
        if (k > groupBegin) {
            // A long member can outlast later ones: after an end at 100 s, one ending at 40 s
            // leaves 100 s.
            const EpochMs candidateEnd = std::max(groupEnd, a.end());
            if (gap.holds(a.timestamp - groupEnd) && span.holds(candidateEnd - groupStart)) {
                groupEnd = candidateEnd;
                groupSeverity = std::max(groupSeverity, a.severity);
                continue;
            }
            close(k);
        }
        groupBegin = k;
        groupStart = a.timestamp;
        groupEnd = a.end();
        groupSeverity = a.severity;
    }
    // No later anomaly closes the last group; without entries its count is 0.
    close(order.size());

    std::stable_sort(incidents.begin(), incidents.end(), [](const Incident& a, const Incident& b) {
        if (a.severity != b.severity) return a.severity > b.severity;
        return a.anomalies.size() > b.anomalies.size();
    });
    return incidents;
}

} // namespace quorvane
