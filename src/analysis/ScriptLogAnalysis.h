#pragma once

// The figures of the two script logs, one computation configured per log:
// the distinct scripts, error codes and a third grouping (the failing step in
// the script errors log, the schedule in the script events log); the ten
// most frequent of each as bars; and the entries-per-bucket timeline. Also
// the narrowing of the entry table by the screens' selections and time range.
// Pure functions over an immutable snapshot; any thread.
//
// What counts differs on purpose: in the script errors log every entry has a
// script and a step (an empty one counts like any other) and error code 0 is
// a code like any other, only an error code that is not a number is absent;
// in the script events log any of the three fields may be absent, and an
// absent field is never counted nor matched by a selection.

#include "analysis/BucketTimeline.h"
#include "analysis/ChartSeries.h"
#include "analysis/grouping/TextKey.h"
#include "model/EntryView.h"
#include "model/LogEntries.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <string_view>
#include <vector>

namespace quorvane {

inline constexpr std::size_t kScriptTopListSize = 10;

// The events timeline's series name, "Script Events" in the user's language;
// the errors timeline's series is always "Script Errors".
QString scriptEventsSeriesName();

// What the computation reads of each log's entries.
template <typename E> struct ScriptLog;

template <> struct ScriptLog<ScriptErrorEntry> {
    static std::optional<std::int64_t> errorCode(const ScriptErrorEntry& e) { return e.errorCode; }
    static std::optional<std::string_view> script(const ScriptErrorEntry& e) { return e.scriptName.view(); }
    static std::optional<std::string_view> detail(const ScriptErrorEntry& e) { return e.scriptStep.view(); }
    static QString seriesName() { return QStringLiteral("Script Errors"); }
};

template <> struct ScriptLog<ScriptEventEntry> {
    static std::optional<std::int64_t> errorCode(const ScriptEventEntry& e) { return e.fmErrorCode; }
    static std::optional<std::string_view> script(const ScriptEventEntry& e) {
        return e.scriptName ? std::optional<std::string_view>(e.scriptName.value().view()) : std::nullopt;
    }
    static std::optional<std::string_view> detail(const ScriptEventEntry& e) {
        return e.scheduleName ? std::optional<std::string_view>(e.scheduleName.value().view()) : std::nullopt;
    }
    static QString seriesName() { return scriptEventsSeriesName(); }
};

// The distinct values met: scripts, third-grouping values (steps, schedules)
// and error codes.
struct ScriptLogSummary {
    std::int64_t scripts = 0;
    std::int64_t details = 0;
    std::int64_t errorCodes = 0;
    friend bool operator==(const ScriptLogSummary&, const ScriptLogSummary&) = default;
};

struct ScriptLogResults {
    ScriptLogSummary summary;
    // At most ten bars each, most frequent first; equal counts by label. A
    // code's label is its display text ("401 — <message>", or the bare code).
    std::vector<BarChartDataPoint> errorCodeChartData;
    std::vector<BarChartDataPoint> scriptChartData;
    std::vector<BarChartDataPoint> detailChartData;
    // One series, one point per bucket.
    std::vector<TimeSeriesDataPoint> timelineSeries;
    double timelineBucketSeconds = kDefaultTimelineBucketSeconds;
    std::int64_t timelineLeftOut = 0;
    OptionalDateRange timelineChartedRange;
};

// The counting pass behind computeScriptLogResults, one call per entry.
class ScriptTally {
public:
    ScriptTally();
    ~ScriptTally();
    ScriptTally(const ScriptTally&) = delete;
    ScriptTally& operator=(const ScriptTally&) = delete;

    // The texts must stay valid until finish().
    void add(std::optional<std::int64_t> errorCode, std::optional<std::string_view> script,
             std::optional<std::string_view> detail);
    // Everything but the timeline.
    ScriptLogResults finish() const;

private:
    struct State;
    std::unique_ptr<State> d_;
};

template <std::ranges::input_range Entries> ScriptLogResults computeScriptLogResults(const Entries& entries) {
    using E = std::ranges::range_value_t<Entries>;
    using Log = ScriptLog<E>;
    ScriptTally tally;
    for (const E& e : entries)
        tally.add(Log::errorCode(e), Log::script(e), Log::detail(e));
    ScriptLogResults results = tally.finish();
    const std::array<QString, 1> names = {Log::seriesName()};
    BucketTimeline timeline = bucketTimeline(entries, names, [](const E&) -> std::uint32_t { return 1u; });
    results.timelineSeries = std::move(timeline.points);
    results.timelineBucketSeconds = timeline.bucketSeconds;
    results.timelineLeftOut = timeline.leftOut;
    results.timelineChartedRange = timeline.chartedRange;
    return results;
}

// The table's filters; absent means "any".
struct ScriptTableFilters {
    OptionalDateRange range; // both ends included
    std::optional<std::int64_t> errorCode;
    std::optional<QString> script;
    std::optional<QString> detail; // the step or the schedule

    bool isEmpty() const { return !range && !errorCode && !script && !detail; }
    friend bool operator==(const ScriptTableFilters&, const ScriptTableFilters&) = default;
};

// The entries that pass every set filter, in their order. An entry without
// the field a selection is on never passes it.
template <typename E>
EntryView<E> filterScriptEntries(const EntryView<E>& entries, const ScriptTableFilters& filters) {
    using Log = ScriptLog<E>;
    if (filters.isEmpty() || entries.empty()) return entries;
    const auto key = [](const std::optional<QString>& text) {
        return text ? std::optional<TextKey>(TextKey(*text)) : std::nullopt;
    };
    const std::optional<TextKey> script = key(filters.script), detail = key(filters.detail);
    const auto passes = [](const std::optional<TextKey>& k, std::optional<std::string_view> value) {
        return !k || (value && k->matches(*value));
    };
    auto rows = std::make_shared<RowIndices>();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const E& e = entries[i];
        if (filters.range && !filters.range->contains(e.timestamp)) continue;
        if (filters.errorCode && Log::errorCode(e) != filters.errorCode) continue;
        if (!passes(script, Log::script(e)) || !passes(detail, Log::detail(e))) continue;
        rows->push_back(static_cast<std::uint32_t>(entries.selection().row(i)));
    }
    return EntryView<E>(FilteredEntries(entries.selection().list(), std::move(rows)));
}

// The error code a bar of the codes chart stands for: the label's first
// blank-separated piece read as a decimal integer with an optional sign;
// none when there is no such piece or it is no integer.
std::optional<std::int64_t> errorCodeOfBarLabel(const QString& label);

} // namespace quorvane
