#pragma once

// The rankings shared by the analysis screens, log correlation and the
// assistant's context texts. All are stable: equal keys keep the order in
// which the caller handed them in.

#include "model/LogType.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace quorvane {

// Count tables (text, number or anomaly-type keys): largest count first.
template <typename Key>
std::vector<std::pair<Key, std::int64_t>> sortedByCount(std::vector<std::pair<Key, std::int64_t>> counts) {
    std::stable_sort(counts.begin(), counts.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return counts;
}

// Records with a `timestamp`: earliest first.
template <typename Record> std::vector<Record> sortedByTime(std::vector<Record> records) {
    std::stable_sort(records.begin(), records.end(),
                     [](const Record& a, const Record& b) { return a.timestamp < b.timestamp; });
    return records;
}

// The plain English names of a set of log types, one per member, in the set's
// own order (callers sort them for display).
inline QStringList logTypeDisplayNames(const QSet<LogType>& types) {
    QStringList names;
    names.reserve(types.size());
    for (LogType t : types)
        names.append(englishName(t));
    return names;
}

} // namespace quorvane
