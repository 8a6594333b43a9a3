#pragma once

#include "model/LogType.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <set>

namespace quorvane {

// The limits that the anomaly rules compare their measurements with. A plain
// value: every field can be edited on its own, and the value is copied, never
// shared. Field order is also the order of the JSON members.
struct DetectionThresholds {
    double statsSigma = 2.0;
    double statsMinElapsedMicros = 10000.0;
    double cacheHitWarning = 95.0;
    double cacheHitCritical = 90.0;
    std::int64_t remoteCallsMin = 10;
    std::int64_t errorBurstMinCount = 5;
    std::int64_t disconnectClusterMinCount = 5;
    double disconnectClusterWindowSecs = 120.0;
    std::int64_t accessDeniedMinCount = 5;
    std::int64_t massDisconnectMinCount = 10;
    double slowCallThresholdMicros = 1e6;
    double slowCallMinPercent = 20.0;
    double clientOutlierSigma = 3.0;
    std::int64_t scriptErrorMinCount = 3;
    double apiErrorMinPercent = 25.0;
    // Error codes the rules ignore, per log type; a type without an entry ignores none.
    std::map<LogType, std::set<std::int64_t>> omittedErrorCodes;

    // The thresholds in force when none are stored (and what "Reset" puts back).
    static const DetectionThresholds& defaults();

    bool operator==(const DetectionThresholds&) const = default;
};

// One JSON object with all sixteen members under the field names. The omitted
// codes are one flat array alternating a log type's raw value and the array of
// its codes (["event",[3,9],"fmdapi",[401]]). JSON has no NaN or infinity, so a
// threshold that is not finite cannot be encoded: the result is empty and
// `error` says which field.
std::optional<QJsonObject> encodeDetectionThresholds(const DetectionThresholds& thresholds, QString& error);

// Starts from the defaults and replaces each field whose member is present and
// not null; other members are ignored. A member of the wrong kind (text for a
// number, a fraction for an integer field, omitted codes that are not the flat
// array above) fails the whole value: the result is empty and `error` says why.
std::optional<DetectionThresholds> decodeDetectionThresholds(const QJsonValue& json, QString& error);

} // namespace quorvane
