/*
 * Converts the anomaly thresholds to and from JSON and brings them into their permitted ranges.
 * One table ties each JSON key to a pointer to its member, and encoding, decoding and clamping all
 * walk it, so the three agree on keys and order; a second table holds the ranges. The omitted
 * error codes have a structure of their own and are handled apart. Loading decodes over the
 * defaults first and clamps afterwards, while encoding and decoding on their own leave
 * out-of-range numbers as they are.
 */
#include "analysis/anomaly/DetectionThresholds.h"

#include "model/Numeric.h"

#include <QJsonArray>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cmath>
#include <variant>

namespace quorvane {

namespace {

using DoubleField = ThresholdDoubleField;
using IntegerField = ThresholdIntegerField;

// Ties a JSON key to the member it stands for. The key is a view that owns no text, so it must
// point to something that outlives the table, as the string literals do. The variant in `member`
// also decides whether a field is treated as a double or as an integer.
struct NumberField {
    QLatin1StringView key;
    ThresholdField member;
};

// The bounds are doubles for integer fields too; clampToRanges casts them, so an integer field
// needs whole-number bounds.
struct RangedField {
    ThresholdField member;
    ThresholdRange range;
};

// The ranges of the threshold popover's steppers and sliders.
const std::array<RangedField, 12> kRanges = {{
    {&DetectionThresholds::statsSigma, {1, 5}},
    {&DetectionThresholds::cacheHitWarning, {80, 100}},
    {&DetectionThresholds::remoteCallsMin, {1, 50}},
    {&DetectionThresholds::errorBurstMinCount, {1, 50}},
    {&DetectionThresholds::disconnectClusterMinCount, {2, 50}},
    {&DetectionThresholds::accessDeniedMinCount, {1, 50}},
    {&DetectionThresholds::massDisconnectMinCount, {2, 100}},
    {&DetectionThresholds::slowCallThresholdMicros, {100'000, 10'000'000}},
    {&DetectionThresholds::slowCallMinPercent, {5, 80}},
    {&DetectionThresholds::clientOutlierSigma, {1, 6}},
    {&DetectionThresholds::scriptErrorMinCount, {1, 50}},
    {&DetectionThresholds::apiErrorMinPercent, {5, 80}},
}};

// The fifteen numeric fields in declaration order; "omittedErrorCodes" follows them.
const std::array<NumberField, 15> kNumberFields = {{
    {QLatin1StringView("statsSigma"), &DetectionThresholds::statsSigma},
    {QLatin1StringView("statsMinElapsedMicros"), &DetectionThresholds::statsMinElapsedMicros},
    {QLatin1StringView("cacheHitWarning"), &DetectionThresholds::cacheHitWarning},
    {QLatin1StringView("cacheHitCritical"), &DetectionThresholds::cacheHitCritical},
    {QLatin1StringView("remoteCallsMin"), &DetectionThresholds::remoteCallsMin},
    {QLatin1StringView("errorBurstMinCount"), &DetectionThresholds::errorBurstMinCount},
    {QLatin1StringView("disconnectClusterMinCount"), &DetectionThresholds::disconnectClusterMinCount},
    {QLatin1StringView("disconnectClusterWindowSecs"), &DetectionThresholds::disconnectClusterWindowSecs},
    {QLatin1StringView("accessDeniedMinCount"), &DetectionThresholds::accessDeniedMinCount},
    {QLatin1StringView("massDisconnectMinCount"), &DetectionThresholds::massDisconnectMinCount},
    {QLatin1StringView("slowCallThresholdMicros"), &DetectionThresholds::slowCallThresholdMicros},
    {QLatin1StringView("slowCallMinPercent"), &DetectionThresholds::slowCallMinPercent},
    {QLatin1StringView("clientOutlierSigma"), &DetectionThresholds::clientOutlierSigma},
    {QLatin1StringView("scriptErrorMinCount"), &DetectionThresholds::scriptErrorMinCount},
    {QLatin1StringView("apiErrorMinPercent"), &DetectionThresholds::apiErrorMinPercent},
}};

constexpr QLatin1StringView kOmittedErrorCodesKey("omittedErrorCodes");

// Map and set iterate in ascending order, so equal settings give equal arrays. A type with an
// empty set is still written, as its name followed by an empty list.
QJsonArray encodeOmittedCodes(const std::map<LogType, std::set<std::int64_t>>& codes) {
    QJsonArray flat;
    for (const auto& [type, set] : codes) {
        QJsonArray list;
        for (std::int64_t code : set)
            list.append(static_cast<qint64>(code));
        flat.append(id(type));
        flat.append(list);
    }
    return flat;
}

// All or nothing: the first problem fills `error` and discards what was read so far, so the caller
// never receives part of the codes.
std::optional<std::map<LogType, std::set<std::int64_t>>> decodeOmittedCodes(const QJsonValue& value,
                                                                            QString& error) {
    if (!value.isArray()) {
        error = QStringLiteral("omittedErrorCodes: expected an array alternating log types and code lists");
        return std::nullopt;
    }
    const QJsonArray flat = value.toArray();
    // Must come before the loop, which reads the element at i + 1 and would run past the end of an
    // odd-sized array.
    if (flat.size() % 2 != 0) {
        error = QStringLiteral("omittedErrorCodes: the array has an odd number of elements (%1)")
                    .arg(flat.size());
        return std::nullopt;
    }
    std::map<LogType, std::set<std::int64_t>> result;
    // `i` is the position of the type name and i + 1 that of its list. The messages use these
    // array positions, so the second pair is reported as 2 and 3.
    for (qsizetype i = 0; i < flat.size(); i += 2) {
        const QJsonValue key = flat.at(i);
        if (!key.isString()) {
            error = QStringLiteral("omittedErrorCodes[%1]: expected a log type name").arg(i);
            return std::nullopt;
        }
        const std::optional<LogType> type = logTypeFromRawValue(key.toString().toStdString());
        if (!type) {
            // The text from the JSON is filled in last, so a "%2" inside it cannot be taken for a
            // marker by a later arg call.
            error =
                QStringLiteral("omittedErrorCodes[%1]: unknown log type \"%2\"").arg(i).arg(key.toString());
            return std::nullopt;
        }
        const QJsonValue list = flat.at(i + 1);
        if (!list.isArray()) {
            error = QStringLiteral("omittedErrorCodes[%1]: expected an array of error codes").arg(i + 1);
            return std::nullopt;
        }
        // The set drops repeated codes: [9, 3, 3] becomes 3 and 9.
        std::set<std::int64_t> codes;
        for (const QJsonValue code : list.toArray()) {
            const std::optional<std::int64_t> n = jsonWholeNumber(code);
            if (!n) {
                error =
                    QStringLiteral("omittedErrorCodes[%1]: every error code must be an integer").arg(i + 1);
                return std::nullopt;
            }
            codes.insert(*n);
        }
        // A log type listed twice: the later list wins, as for any repeated key.
        result[*type] = std::move(codes);
    }
    return result;
}

} // namespace

// Variants are equal only if they hold the same alternative and the same member pointer, so a
// double field never matches an integer one.
std::optional<ThresholdRange> thresholdRange(const ThresholdField& field) {
    for (const RangedField& r : kRanges)
        if (r.member == field) return r.range;
    return std::nullopt;
}

// Edits the thresholds in place and reports only the fields it changed. Fields without a range are
// skipped, and the omitted codes are not touched.
std::vector<ClampedThreshold> clampToRanges(DetectionThresholds& thresholds) {
    std::vector<ClampedThreshold> clamped;
    for (const NumberField& field : kNumberFields) {
        const std::optional<ThresholdRange> range = thresholdRange(field.member);
        if (!range) continue;
        if (const auto* member = std::get_if<DoubleField>(&field.member)) {
            double& value = thresholds.*(*member);
            // NaN needs its own case: both comparisons in std::clamp are false for it, so it would
            // come back unchanged. As NaN equals nothing, the test below then reports it as
            // changed. A statsSigma of 7.5 becomes 5.
            const double used = std::isnan(value) ? range->min : std::clamp(value, range->min, range->max);
            if (used == value) continue;
            clamped.push_back({field.member, field.key, value, used});
            value = used;
        } else {
            std::int64_t& value = thresholds.*std::get<IntegerField>(field.member);
            // Clamped as integers, so a huge stored value is not rounded before the comparison. A
            // remoteCallsMin of -5 becomes 1, and 80 becomes 50.
            const auto used = std::clamp(value, static_cast<std::int64_t>(range->min),
                                         static_cast<std::int64_t>(range->max));
            if (used == value) continue;
            clamped.push_back(
                {field.member, field.key, static_cast<double>(value), static_cast<double>(used)});
            value = used;
        }
    }
    return clamped;
}

const DetectionThresholds& DetectionThresholds::defaults() {
    // Built on the first call, once even if several threads arrive together, and kept until the
    // program ends, so the reference stays valid for callers.
    static const DetectionThresholds instance;
    return instance;
}

// Stops at the first double that is not finite and returns no partial object. `error` is written
// only in that case. Values are not clamped here.
std::optional<QJsonObject> encodeDetectionThresholds(const DetectionThresholds& thresholds, QString& error) {
    QJsonObject object;
    for (const NumberField& field : kNumberFields) {
        if (const auto* member = std::get_if<DoubleField>(&field.member)) {
            const double value = thresholds.*(*member);
            if (!std::isfinite(value)) {
                error = QStringLiteral("%1: the number %2 cannot be written as JSON")
                            .arg(field.key)
                            .arg(QString::number(value));
                return std::nullopt;
            }
            object.insert(field.key, value);
        } else {
            object.insert(field.key, static_cast<qint64>(thresholds.*std::get<IntegerField>(field.member)));
        }
    }
    object.insert(kOmittedErrorCodesKey, encodeOmittedCodes(thresholds.omittedErrorCodes));
    return object;
}

// Starts from the defaults, so skipping a member is all it takes to leave its default in force.
// Each numeric field fails on its own, and one bad member does not stop the others from being
// read.
DecodedThresholds decodeDetectionThresholds(const QJsonValue& json) {
    DecodedThresholds result{DetectionThresholds::defaults(), {}};
    if (!json.isObject()) {
        result.errors.append(QStringLiteral("expected a JSON object"));
        return result;
    }
    const QJsonObject object = json.toObject();
    for (const NumberField& field : kNumberFields) {
        const QJsonValue value = object.value(field.key);
        if (value.isUndefined() || value.isNull()) continue;
        if (const auto* member = std::get_if<DoubleField>(&field.member)) {
            if (!value.isDouble() || !std::isfinite(value.toDouble())) {
                result.errors.append(QStringLiteral("%1: expected a number").arg(field.key));
                continue;
            }
            result.thresholds.*(*member) = value.toDouble();
        } else {
            const std::optional<std::int64_t> n = jsonWholeNumber(value);
            if (!n) {
                result.errors.append(QStringLiteral("%1: expected an integer").arg(field.key));
                continue;
            }
            result.thresholds.*std::get<IntegerField>(field.member) = *n;
        }
    }
    const QJsonValue omitted = object.value(kOmittedErrorCodesKey);
    // Any fault in this member drops the whole list, and the default, an empty map, stays. Its
    // message follows those of the numeric fields.
    if (!omitted.isUndefined() && !omitted.isNull()) {
        QString error;
        if (auto codes = decodeOmittedCodes(omitted, error))
            result.thresholds.omittedErrorCodes = std::move(*codes);
        else
            result.errors.append(error);
    }
    return result;
}

// The defaults all lie inside their ranges, so a field that fell back to its default appears in
// `errors` but not in `clamped`. Clamping must follow decoding, because it edits the decoded
// values in place.
LoadedThresholds loadDetectionThresholds(const QJsonValue& json) {
    DecodedThresholds decoded = decodeDetectionThresholds(json);
    LoadedThresholds loaded{std::move(decoded.thresholds), std::move(decoded.errors), {}};
    loaded.clamped = clampToRanges(loaded.thresholds);
    return loaded;
}

QString clampedThresholdText(const ClampedThreshold& clamped) {
    return QStringLiteral("%1 %2 -> %3").arg(clamped.key).arg(clamped.stored).arg(clamped.used);
}

} // namespace quorvane
