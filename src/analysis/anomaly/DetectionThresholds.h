#pragma once

#include "model/LogType.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <variant>
#include <vector>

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

// What reading stored thresholds gives: every field read from its member, the
// default for every field whose member is absent or null, and also the default
// for every field whose member is of the wrong kind, with one message for each
// such field in `errors` (empty when every member read).
struct DecodedThresholds {
    DetectionThresholds thresholds;
    QStringList errors;
};

// The range each field with a control may take (both bounds included); the
// fields without a control (`statsMinElapsedMicros`, `cacheHitCritical`,
// `disconnectClusterWindowSecs`) have none.
struct ThresholdRange {
    double min = 0;
    double max = 0;
};
using ThresholdDoubleField = double DetectionThresholds::*;
using ThresholdIntegerField = std::int64_t DetectionThresholds::*;
using ThresholdField = std::variant<ThresholdDoubleField, ThresholdIntegerField>;
std::optional<ThresholdRange> thresholdRange(const ThresholdField& field);

// A field whose value lay outside its range and was brought to the nearest bound.
struct ClampedThreshold {
    ThresholdField field;
    QLatin1StringView key; // the JSON member name
    double stored = 0;
    double used = 0;
};
// Brings every field with a range into it (a NaN to the lower bound) and names
// each field it changed, in declaration order. Older or hand-edited settings
// may hold any number; the rules then use what the controls can show.
std::vector<ClampedThreshold> clampToRanges(DetectionThresholds& thresholds);

// Members with other names are ignored. A field fails on text, an array,
// true/false or an object where a number belongs, on a fraction for an integer
// field, on a number beyond the double range, and for the omitted codes on
// anything but the flat array above (an odd length, an unknown log type, a
// code that is not an integer); a value that is not an object fails every field.
// No range limits: zero and negative numbers are read as they stand.
DecodedThresholds decodeDetectionThresholds(const QJsonValue& json);

// Stored thresholds as the rules use them: decoded as above, then brought into
// range by clampToRanges. The settings and logdump both read stored
// thresholds through this, so they run the rules with the same values.
struct LoadedThresholds {
    DetectionThresholds thresholds;
    QStringList errors;                    // as DecodedThresholds::errors
    std::vector<ClampedThreshold> clamped; // as clampToRanges returns them
};
LoadedThresholds loadDetectionThresholds(const QJsonValue& json);

// One clamped field as "remoteCallsMin -5 -> 0".
QString clampedThresholdText(const ClampedThreshold& clamped);

} // namespace quorvane
