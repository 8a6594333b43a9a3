#pragma once

// Small builders for the anomaly tests: entry lists as the store would share
// them, times in seconds from a fixed instant, and anomalies by hand.

#include "analysis/anomaly/AnomalyModel.h"
#include "analysis/anomaly/DetectionThresholds.h"
#include "model/EntryView.h"
#include "model/LogEntryList.h"

#include <QString>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace quorvane::test {

inline constexpr EpochMs kT0 = 1709632800000; // 2024-03-05 10:00:00 UTC

// kT0 plus a number of seconds (fractions to the millisecond).
inline EpochMs at(double seconds) {
    return kT0 + std::llround(seconds * 1000.0);
}

// The entries as one shared store list, all selected.
template <typename E> EntryView<E> viewOf(std::vector<E> entries) {
    auto list = std::make_shared<const LogEntryList>(EntryVector(std::move(entries)),
                                                     std::vector<LogEntryList::Owner>{});
    return EntryView<E>(FilteredEntries(list, nullptr));
}

// One entry per item: window k starts at k·1000 s and its items follow
// `stepSecs` apart; fill(entry, item) sets the rest.
template <typename E, typename Item, typename Fill>
EntryView<E> windowedLog(const std::vector<std::vector<Item>>& windows, double stepSecs, Fill fill) {
    std::vector<E> entries;
    for (std::size_t k = 0; k < windows.size(); ++k)
        for (std::size_t j = 0; j < windows[k].size(); ++j) {
            E e;
            e.timestamp = at(static_cast<double>(k) * 1000 + static_cast<double>(j) * stepSecs);
            fill(e, windows[k][j]);
            entries.push_back(e);
        }
    return viewOf(std::move(entries));
}

// Seconds after kT0 of each anomaly's start, in order.
inline std::vector<double> startSeconds(const std::vector<Anomaly>& anomalies) {
    std::vector<double> out;
    for (const Anomaly& a : anomalies)
        out.push_back(static_cast<double>(a.timestamp - kT0) / 1000.0);
    return out;
}

inline std::string str(const QString& s) {
    return s.toStdString();
}

inline std::string number(double v) {
    return QString::number(v, 'g', 12).toStdString();
}

// One anomaly on one line: "Elapsed Spike/Critical @100-390 n=3 m=39000
// t=14300 | summary | detail" (times in seconds after kT0, "-" for absent).
inline std::string describe(const Anomaly& a) {
    const auto secs = [](EpochMs t) { return number(static_cast<double>(t - kT0) / 1000.0); };
    std::string out = std::string(rawValue(a.anomalyType)) + "/" + str(displayName(a.severity));
    out += " @" + secs(a.timestamp) + "-" + (a.endTimestamp ? secs(*a.endTimestamp) : std::string("-"));
    out += " n=" + std::to_string(a.entryCount);
    out += " m=" + (a.metric ? number(*a.metric) : std::string("-"));
    out += " t=" + (a.threshold ? number(*a.threshold) : std::string("-"));
    out += " | " + str(a.summary) + " | " + str(a.detail);
    return out;
}

inline std::vector<std::string> describe(const std::vector<Anomaly>& anomalies) {
    std::vector<std::string> out;
    for (const Anomaly& a : anomalies)
        out.push_back(describe(a));
    return out;
}

inline DetectionThresholds defaults() {
    return DetectionThresholds::defaults();
}

} // namespace quorvane::test
