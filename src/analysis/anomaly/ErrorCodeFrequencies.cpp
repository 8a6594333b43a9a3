/*
 * Counts the error codes in five of a snapshot's logs and labels the most frequent ones. For each
 * log a small function picks an entry's code or nothing; countLog gathers the picks and hands them
 * to countErrorCodes, which counts, sorts, cuts and labels them. The results meet in one map keyed
 * by log type.
 */
#include "analysis/anomaly/ErrorCodeFrequencies.h"

#include "model/ErrorCodes.h"

#include <algorithm>
#include <unordered_map>

namespace quorvane {

namespace {

template <typename E, typename Code>
void countLog(std::map<LogType, std::vector<ErrorCodeFrequency>>& out, const EntryView<E>& entries,
              LogType type, std::size_t limit, Code code) {
    if (entries.empty()) return;
    std::vector<std::int64_t> codes;
    for (const E& e : entries)
        if (const std::optional<std::int64_t> c = code(e)) codes.push_back(*c);
    out[type] = countErrorCodes(codes, limit);
}

// The code unless it is 0.
std::optional<std::int64_t> failure(std::int64_t code) {
    return code == 0 ? std::nullopt : std::optional(code);
}

} // namespace

std::vector<ErrorCodeFrequency> countErrorCodes(std::span<const std::int64_t> codes, std::size_t limit) {
    std::unordered_map<std::int64_t, std::int64_t> counts;
    for (std::int64_t code : codes)
        ++counts[code];
    // The hash map has no dependable order, so its pairs are copied out for sorting. The tie on
    // the code makes the result repeatable: code 3 seen five times and codes 401 and 9 twice each
    // give 3, 9, 401.
    std::vector<std::pair<std::int64_t, std::int64_t>> pairs(counts.begin(), counts.end());
    std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    // After the sort, so the rarest codes go, and before the labels, so only kept codes are looked
    // up.
    if (pairs.size() > limit) pairs.resize(limit);
    std::vector<ErrorCodeFrequency> rows;
    rows.reserve(pairs.size());
    for (const auto& [code, count] : pairs)
        rows.push_back({code, count, fmErrorMessage(code).value_or(QStringLiteral("Unknown"))});
    return rows;
}

std::map<LogType, std::vector<ErrorCodeFrequency>> errorCodeFrequencies(const LogEntrySnapshot& snapshot,
                                                                        std::size_t limit) {
    std::map<LogType, std::vector<ErrorCodeFrequency>> out;
    countLog(out, snapshot.scriptEventEntries, LogType::scriptEvent, limit, [](const ScriptEventEntry& e) {
        return e.fmErrorCode ? failure(*e.fmErrorCode) : std::nullopt;
    });
    countLog(out, snapshot.eventEntries, LogType::event, limit, [](const EventLogEntry& e) {
        return e.severity == Severity::error ? std::optional(e.eventId) : std::nullopt;
    });
    countLog(out, snapshot.fmdapiEntries, LogType::fmdapi, limit,
             [](const FmdapiEntry& e) { return failure(e.errorCode); });
    countLog(out, snapshot.fmodataEntries, LogType::fmodata, limit,
             [](const FmodataEntry& e) { return failure(e.errorCode); });
    countLog(out, snapshot.wpeEntries, LogType::wpe, limit,
             [](const WpeEntry& e) { return failure(e.fmErrorCode); });
    return out;
}

} // namespace quorvane
