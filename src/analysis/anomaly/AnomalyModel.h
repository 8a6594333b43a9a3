#pragma once

// The results of anomaly detection: how serious a finding is, what kind it is,
// one finding of one rule in one log (`Anomaly`) and a group of findings that
// lie close together in time (`Incident`). Plain immutable values: safe to hand
// from the detection thread to the GUI thread, and every function here may be
// called from any thread.
//
// Times are milliseconds since the Unix epoch (UTC), like the entries'.

#include "model/LogEntries.h"
#include "model/LogType.h"

#include <QString>
#include <QUuid>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace quorvane {

// Ordered by seriousness: info < warning < critical. The rules emit only
// warning and critical.
enum class AnomalySeverity : std::uint8_t {
    info = 0,
    warning = 1,
    critical = 2,
};

inline constexpr std::array<AnomalySeverity, 3> kAllAnomalySeverities = {
    AnomalySeverity::info, AnomalySeverity::warning, AnomalySeverity::critical};

// Exactly 0, 1 or 2.
std::optional<AnomalySeverity> anomalySeverityFromRawValue(std::int64_t raw);
// "Info", "Warning", "Critical", localized.
QString displayName(AnomalySeverity severity);

// The seventeen kinds of finding, in the order of every listing.
enum class AnomalyType : std::uint8_t {
    elapsedSpike,
    cacheHitDrop,
    highRemoteCalls,
    errorEvent,
    processCrash,
    disconnectCluster,
    scheduleAbort,
    scheduleBlocked,
    accessDenied,
    massDisconnect,
    slowCall,
    recordLocking,
    clientOutlier,
    scriptError,
    apiError,
    odataError,
    facAlert,
};

inline constexpr std::size_t kAnomalyTypeCount = 17;

inline constexpr std::array<AnomalyType, kAnomalyTypeCount> kAllAnomalyTypes = {
    AnomalyType::elapsedSpike,   AnomalyType::cacheHitDrop,    AnomalyType::highRemoteCalls,
    AnomalyType::errorEvent,     AnomalyType::processCrash,    AnomalyType::disconnectCluster,
    AnomalyType::scheduleAbort,  AnomalyType::scheduleBlocked, AnomalyType::accessDenied,
    AnomalyType::massDisconnect, AnomalyType::slowCall,        AnomalyType::recordLocking,
    AnomalyType::clientOutlier,  AnomalyType::scriptError,     AnomalyType::apiError,
    AnomalyType::odataError,     AnomalyType::facAlert,
};

// The persisted name, which is also the English display name ("Elapsed Spike",
// "Schedule Aborted", "Data API Error", "Admin Alert", ...).
std::string_view rawValue(AnomalyType type);
// Exact, case-sensitive match of the whole text against the seventeen names.
std::optional<AnomalyType> anomalyTypeFromRawValue(std::string_view raw);
QString displayName(AnomalyType type); // localized
QString iconName(AnomalyType type);    // system symbol name, mapped to a bundled icon by the UI

// One script's part of a script error burst, as its detail line names it.
struct ScriptErrorBreakdown {
    QString scriptName;                   // exactly as parsed
    std::int64_t entryCount = 0;          // the script's entries in the burst
    std::vector<std::int64_t> errorCodes; // distinct FileMaker error codes, ascending
    friend bool operator==(const ScriptErrorBreakdown&, const ScriptErrorBreakdown&) = default;
};

// The figures behind an anomaly's texts, kept apart so that later steps
// (incident key details, the assistant) never read them back out of a
// translated text or out of names that contain the texts' separators.
struct AnomalyFacts {
    // scriptError: one per detail line, in the same order.
    std::vector<ScriptErrorBreakdown> scripts;
    // apiError and odataError: the failures' distinct codes, ascending (as the
    // detail lists them). scriptError: the distinct codes of all its entries.
    std::vector<std::int64_t> errorCodes;
    // slowCall: the operation names of the detail, in the same order.
    std::vector<QString> operations;
    // clientOutlier: the client name exactly as parsed.
    QString clientName;
    friend bool operator==(const AnomalyFacts&, const AnomalyFacts&) = default;
};

// One finding of one rule in one log. Which values go into the time, count,
// metric and threshold fields depends on the rule (see AnomalyRules.h).
struct Anomaly {
    QUuid id; // fresh for every anomaly made
    EpochMs timestamp = 0;
    // Set for findings that cover a stretch of time (also when it equals
    // `timestamp`); absent for single moments.
    std::optional<EpochMs> endTimestamp;
    LogType logType = LogType::event;
    AnomalySeverity severity = AnomalySeverity::warning;
    AnomalyType anomalyType = AnomalyType::errorEvent;
    QString summary; // one line, for lists and printouts
    QString detail;  // the longer explanation
    std::int64_t entryCount = 0;
    std::optional<double> metric;    // the measured value, where the rule records one
    std::optional<double> threshold; // the limit `metric` was compared with
    // Null for the kinds that carry none; shared by copies, never changed.
    std::shared_ptr<const AnomalyFacts> facts;

    EpochMs end() const { return endTimestamp.value_or(timestamp); }
};

// Anomalies that follow each other closely in time (see groupIntoIncidents).
struct Incident {
    QUuid id;
    EpochMs startTime = 0;                            // earliest anomaly timestamp
    EpochMs endTime = 0;                              // latest anomaly end
    AnomalySeverity severity = AnomalySeverity::info; // highest anomaly severity
    std::vector<Anomaly> anomalies;                   // in grouping order, never empty

    // Derives the times and the severity; `anomalies` must not be empty and is
    // kept in its order. The id is fresh.
    explicit Incident(std::vector<Anomaly> anomalies);

    // The length, truncated to whole seconds: "45s", "5m 3s", "2h 0m". Not localized.
    QString durationText() const;
    // The distinct log types of the anomalies.
    std::set<LogType> logTypes() const;
    // "2 log types: 3 Elapsed Spike, 1 Process Crash": the four most frequent
    // anomaly types with their counts (ties in first-seen order). Not localized.
    QString summaryText() const;
};

} // namespace quorvane
