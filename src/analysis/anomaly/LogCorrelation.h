#pragma once

// What the log-correlation screen derives from an analysis run: the filtered
// and paged incident list, the named root-cause patterns an incident fits,
// its key details (read from the facts the rules carry, never from texts),
// its general troubleshooting steps and event sequence, and the texts the
// screen and its printout share. Pure; any thread.

#include "analysis/anomaly/AnomalyModel.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace quorvane {

// --- the incident list ----------------------------------------------------------

inline constexpr std::int64_t kIncidentsPerPage = 20;

// All incidents without a filter, else those of exactly that severity, in order.
std::vector<Incident> filterIncidents(const std::vector<Incident>& incidents,
                                      std::optional<AnomalySeverity> severity);
// The incidents of page `pageIndex` (from 0); empty past the end.
std::vector<Incident> pageOfIncidents(const std::vector<Incident>& filtered, std::int64_t pageIndex,
                                      std::int64_t perPage = kIncidentsPerPage);
// ceil(count / perPage); 0 for no incidents.
std::int64_t incidentPageCount(std::size_t count, std::int64_t perPage = kIncidentsPerPage);
// The index kept within the pages of `count` incidents: never negative, never
// past the last page (0 when there are none).
std::int64_t clampIncidentPage(std::int64_t pageIndex, std::size_t count,
                               std::int64_t perPage = kIncidentsPerPage);

// The incident of `incidents` equal to `previous` apart from the identifiers:
// the same span and the same anomalies in the same order. A new run makes new
// identifiers, so this is how a selection survives it.
std::optional<std::size_t> findEqualIncident(const Incident& previous,
                                             const std::vector<Incident>& incidents);
bool sameAnomaly(const Anomaly& a, const Anomaly& b); // every field but the identifier

// What names an anomaly from one run to the next: when it began, in which
// log, of which kind. Its end, figures and texts may read otherwise in
// another date window.
struct AnomalyMark {
    EpochMs time = 0;
    LogType logType = LogType::event;
    AnomalyType type = AnomalyType::elapsedSpike;
    auto operator<=>(const AnomalyMark&) const = default;
};
AnomalyMark markOf(const Anomaly& anomaly);

// The incident of `incidents` that holds the most of `previous`'s anomalies
// (by mark, a mark counted as often as both hold it), whatever its start,
// end or logs: `previous` as a later run found it. Another date window may
// cut a long stream of anomalies at other points, or leave out some of its
// anomalies or logs, without making it another incident. Of equals, the
// first; none when no incident holds any of its anomalies.
std::optional<std::size_t> followIncident(const Incident& previous, const std::vector<Incident>& incidents);

// --- shared texts ----------------------------------------------------------------

// "2025-03-04 09:58:12 – 10:07:40"; the end in full when it falls on another day
// (local time).
QString incidentTimeRangeText(EpochMs start, EpochMs end);
// "yyyy-MM-dd HH:mm:ss" in local time.
QString correlationTimestamp(EpochMs time);
// The log types ordered by display name (plain text comparison).
std::vector<LogType> logTypesByName(const std::set<LogType>& types);
// "Access Log, Event Log": the display names in that order, joined.
QString contributingLogsText(const Incident& incident);
// "0 incidents", "1 incident", "12 incidents" (not localized).
QString incidentCountText(std::size_t count);
// "1 anomaly" or "%n anomalies", localized.
QString anomalyCountText(std::size_t count);

// --- grouping ----------------------------------------------------------------------

// The anomalies of each type that occurs, each list in input order.
std::map<AnomalyType, std::vector<Anomaly>> anomaliesByType(const std::vector<Anomaly>& anomalies);
// The incident's anomalies of one log, highest severity first; equal
// severities keep the incident's order.
std::vector<Anomaly> anomaliesOfLogBySeverity(const Incident& incident, LogType logType);
// The first anomaly of each type, in time order (equal times keep the
// incident's order).
std::vector<Anomaly> eventSequence(const Incident& incident);
// The anomalies in time order (equal times keep the incident's order).
std::vector<Anomaly> anomaliesByTime(const Incident& incident);

// --- root-cause patterns ---------------------------------------------------------

enum class PatternSeverity { critical, warning, info };

struct MatchedPattern {
    QString title; // localized; unique within one result
    QString description;
    QString confidence; // "High", "Medium" or "Low", untranslated
    QStringList recommendations;
    PatternSeverity severity = PatternSeverity::info;
};

// The ten known failure patterns the incident fits, each tested on its own in
// a fixed order; nothing ranked or removed. `loadedLogTypeCount` is the number
// of log types with loaded entries, whatever the date window.
std::vector<MatchedPattern> matchRootCausePatterns(const Incident& incident, std::size_t loadedLogTypeCount);
// "High", "Medium", "Low" localized; anything else unchanged.
QString localizedConfidence(const QString& confidence);

// --- key details -------------------------------------------------------------------

struct KeyDetail {
    QString label; // localized; unique within one result
    QStringList items;
};

// Failing scripts and their error codes, the Data API / OData / Web Publishing
// error codes, slow operations, outlier clients and the peak elapsed time, in
// that order, each only when it has an item.
std::vector<KeyDetail> computeKeyDetails(const Incident& incident);

// --- general troubleshooting --------------------------------------------------------

// One to six steps, localized; always ends with the CSV export step.
QStringList generalTroubleshootingItems(const Incident& incident);

// --- the incident analysis -----------------------------------------------------------

// One log's block of the incident analysis.
struct IncidentLogBlock {
    LogType logType = LogType::event;
    std::size_t anomalyCount = 0;
    // How many of its anomalies each type has, the types in raw-value order.
    std::vector<std::pair<AnomalyType, std::size_t>> typeCounts;
    // Its anomalies as its table lists them: highest severity first, equal
    // severities in the incident's order.
    std::shared_ptr<const std::vector<Anomaly>> rows;
};

// Everything the analysis of one incident derives from its anomalies, taken
// together so that an incident of tens of thousands of anomalies is worked
// through away from the window.
struct IncidentBreakdown {
    std::vector<LogType> logTypes;        // by display name
    std::vector<IncidentLogBlock> blocks; // one per log type, in that order
    std::vector<Anomaly> sequence;        // eventSequence
    std::vector<MatchedPattern> patterns; // matchRootCausePatterns
    std::vector<KeyDetail> keyDetails;    // computeKeyDetails
    QStringList troubleshooting;          // generalTroubleshootingItems
};

// The block of `logType` over its anomalies, given in the incident's order.
IncidentLogBlock logBlockOf(LogType logType, std::vector<Anomaly> anomalies);
IncidentBreakdown breakDownIncident(const Incident& incident, std::size_t loadedLogTypeCount);

} // namespace quorvane
