#pragma once

// The figures of the Event log view, computed over the window's date-filtered
// Event entries: headline counts, the most frequent error event
// IDs, one row per server schedule, the client disconnects with their
// clustering verdict and the per-severity timeline. Pure; runs on any thread.

#include "analysis/BucketTimeline.h"
#include "analysis/ChartSeries.h"
#include "model/EntryView.h"
#include "model/LogEntries.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quorvane {

struct EventSummary {
    std::int64_t errorCount = 0;
    std::int64_t warningCount = 0;
    std::int64_t restartCount = 0;                // category serverStarted
    std::vector<EventLogEntry> crashes;           // category processCrash, entry order
    std::vector<EventLogEntry> aborts;            // category scheduleAborted, entry order
    std::int64_t uniqueDatabaseCount = 0;         // distinct quoted names, case-sensitive
    std::int64_t uniqueScheduleCount = 0;         // distinct quoted names, case-sensitive
    std::vector<EventCategory> presentCategories; // declaration order, each once
};

// One row of the top error list; `eventId` is its identity.
struct ErrorEventCount {
    std::int64_t eventId = 0;
    std::int64_t count = 0;
    QString sample; // the first 120 characters of the first such entry's description
    friend bool operator==(const ErrorEventCount&, const ErrorEventCount&) = default;
};

// One row of the Server Schedules table; `name` is its identity.
struct ScheduleSummary {
    QString name;
    std::int64_t runs = 0;
    std::int64_t scriptErrors = 0;
    std::int64_t timeouts = 0;
    std::int64_t aborted = 0;
    std::optional<EpochMs> lastRun;
    friend bool operator==(const ScheduleSummary&, const ScheduleSummary&) = default;
};

struct EventLogResults {
    static constexpr double kDefaultBucketSeconds = 300;

    EventSummary summary;
    std::vector<ErrorEventCount> topErrorEventIds;
    std::vector<ScheduleSummary> scheduleSummaries; // ascending by name
    std::vector<EventLogEntry> disconnectEntries;   // ascending by timestamp
    bool disconnectClustered = false;
    std::vector<TimeSeriesDataPoint> timelineSeries;
    double timelineBucketSeconds = kDefaultBucketSeconds;
    std::int64_t timelineLeftOut = 0; // entries outside the charted stretch (see BucketTimeline.h)
    // Keeps the texts of the entries above alive (null for caller-owned input).
    FilteredEntries source;
};

inline constexpr std::size_t kTopErrorEventIdLimit = 10;
inline constexpr std::size_t kErrorSampleLength = 120;
inline constexpr int kTimelinePointBudget = 1000;
inline constexpr EpochMs kDisconnectClusterWindowMs = 120'000;

// The whole computation. `categoryFilter` narrows only the timeline. Long
// inputs are tallied in segments on several cores; any number of segments
// gives the same results.
EventLogResults computeEventLogResults(const EntryView<EventLogEntry>& entries,
                                       std::optional<EventCategory> categoryFilter);
EventLogResults computeEventLogResults(const EntryView<EventLogEntry>& entries,
                                       std::optional<EventCategory> categoryFilter, std::size_t segments);
// The same over entries the caller keeps alive while it reads the result.
EventLogResults computeEventLogResults(std::span<const EventLogEntry> entries,
                                       std::optional<EventCategory> categoryFilter);

// Three consecutive disconnects (in ascending timestamp order) with the third at
// most 120 s after the first.
bool isDisconnectClustered(std::span<const EventLogEntry> disconnectsByTime);

// The name quoted after "database "/"Datenbank " and after "Schedule "/"Zeitplan "
// (case-sensitive, first match in the text); none when the text has no such name.
std::optional<std::string_view> quotedDatabaseName(std::string_view description);
std::optional<std::string_view> quotedScheduleName(std::string_view description);

// The localized names of the timeline's three series.
QString informationSeriesName();
QString warningsSeriesName();
QString errorsSeriesName();

// The first `count` characters (code points) of `text`.
QString leadingCharacters(const QString& text, qsizetype count);

} // namespace quorvane
