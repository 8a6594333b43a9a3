#pragma once

// Pieces the detection rules share: making an anomaly, their phrases, the
// baseline arithmetic and overflow-safe products. For the rule sources only.

#include "analysis/anomaly/AnomalyModel.h"
#include "analysis/anomaly/DetectionThresholds.h"
#include "analysis/anomaly/TimeWindows.h"
#include "model/Formatting.h"
#include "model/Numeric.h"

#include <QCoreApplication>
#include <QString>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <span>
#include <vector>

namespace quorvane::anomaly {

inline constexpr double kWindowSecs = 300.0;

// A fresh anomaly with the given identity and time; texts and figures follow.
inline Anomaly makeAnomaly(LogType logType, AnomalyType type, AnomalySeverity severity, EpochMs timestamp,
                           std::optional<EpochMs> endTimestamp, std::int64_t entryCount) {
    Anomaly a;
    a.id = QUuid::createUuid();
    a.timestamp = timestamp;
    a.endTimestamp = endTimestamp;
    a.logType = logType;
    a.severity = severity;
    a.anomalyType = type;
    a.entryCount = entryCount;
    return a;
}

// An English phrase from the string tables (context "AnomalyRules"), its
// %1, %2, ... markers filled in one pass, so a name that itself holds "%2" is
// inserted as it stands. Mark the English text with QT_TRANSLATE_NOOP.
template <typename... Args> QString phrase(const char* english, const Args&... args) {
    const QString text = QCoreApplication::translate("AnomalyRules", english);
    if constexpr (sizeof...(Args) == 0)
        return text;
    else
        return text.arg(args...);
}

inline QString integerText(std::int64_t n) {
    return QString::number(n);
}

// A duration of microseconds given as a double: truncated to whole
// microseconds, values beyond the 64-bit range clamped, not-a-number as 0.
inline QString durationText(double micros) {
    return formatDuration(saturatingToInt64(micros));
}

// a·factor, clamped to the 64-bit range.
inline std::int64_t saturatingMultiply(std::int64_t a, std::int64_t factor) {
    std::int64_t out;
    if (__builtin_mul_overflow(a, factor, &out))
        return (a < 0) != (factor < 0) ? std::numeric_limits<std::int64_t>::min()
                                       : std::numeric_limits<std::int64_t>::max();
    return out;
}

struct Baseline {
    double mean = 0;
    double sd = 0;
};

// Mean (0 for no values) and population standard deviation of the values.
inline Baseline baselineOf(std::span<const double> values) {
    if (values.empty()) return {};
    double sum = 0;
    for (double v : values)
        sum += v;
    return {sum / static_cast<double>(values.size()), standardDeviation(values)};
}

// The larger of a computed limit and its floor (the floor when they are equal).
// Not a number when either is, so that nothing is reported against it.
inline double raisedLimit(double computed, double floor) {
    if (std::isnan(computed) || std::isnan(floor)) return std::numeric_limits<double>::quiet_NaN();
    return computed > floor ? computed : floor;
}

// The codes the user told the rules to ignore for a log type (none when absent).
inline const std::set<std::int64_t>& omittedCodes(const DetectionThresholds& t, LogType type) {
    static const std::set<std::int64_t> none;
    const auto it = t.omittedErrorCodes.find(type);
    return it == t.omittedErrorCodes.end() ? none : it->second;
}

} // namespace quorvane::anomaly
