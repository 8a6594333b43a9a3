#include "analysis/EventLogAnalysis.h"

#include "analysis/grouping/EntrySegments.h"
#include "analysis/grouping/TextIds.h"
#include "model/work/LargeMemory.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cstring>

namespace quorvane {

namespace {

// Whether `text` before `end` ends with `word`.
template <std::size_t N> bool endsWith(std::string_view text, std::size_t end, const char (&word)[N]) {
    constexpr std::size_t length = N - 1;
    return end >= length && std::memcmp(text.data() + end - length, word, length) == 0;
}

// Whether the text before `end` ends with "database" or "Datenbank".
bool endsWithDatabaseWord(std::string_view text, std::size_t end) {
    if (end == 0) return false;
    const char last = text[end - 1];
    return (last == 'e' && endsWith(text, end, "database")) ||
           (last == 'k' && endsWith(text, end, "Datenbank"));
}

// Whether the text before `end` ends with "Schedule" or "Zeitplan".
bool endsWithScheduleWord(std::string_view text, std::size_t end) {
    if (end == 0) return false;
    const char last = text[end - 1];
    return (last == 'e' && endsWith(text, end, "Schedule")) ||
           (last == 'n' && endsWith(text, end, "Zeitplan"));
}

// The quoted database and schedule names of a description, each the first
// match in the text, found in one walk over its double quotes: a name opens
// at a quote preceded by a blank and one of the words, and runs (non-empty)
// to the next quote. Two matches of one kind that open at different quotes
// start in the same order as those quotes (the words differ in length by at
// most one and never start alike), so the first match by quote is the first
// match by word.
struct QuotedNames {
    std::optional<std::string_view> database;
    std::optional<std::string_view> schedule;
};

template <bool kDatabase, bool kSchedule> QuotedNames quotedNames(std::string_view text) {
    QuotedNames out;
    std::size_t open = text.find('"');
    while (open != std::string_view::npos) {
        const std::size_t close = text.find('"', open + 1);
        if (close == std::string_view::npos) break;
        if (close > open + 1 && open > 0 && text[open - 1] == ' ') {
            const std::string_view name = text.substr(open + 1, close - open - 1);
            if (kDatabase && !out.database && endsWithDatabaseWord(text, open - 1))
                out.database = name;
            else if (kSchedule && !out.schedule && endsWithScheduleWord(text, open - 1))
                out.schedule = name;
            if ((!kDatabase || out.database) && (!kSchedule || out.schedule)) break;
        }
        open = close;
    }
    return out;
}

bool isCountedScheduleCategory(EventCategory c) {
    switch (c) {
    case EventCategory::scheduleStarted:
    case EventCategory::scheduleCompleted:
    case EventCategory::scheduleError:
    case EventCategory::scheduleAborted:
    case EventCategory::scheduleTimeout:
    case EventCategory::scheduleRunning:
        return true;
    default:
        return false;
    }
}

// What a schedule row counts before it becomes one.
struct ScheduleTally {
    bool hasRow = false;
    std::int64_t runs = 0;
    std::int64_t scriptErrors = 0;
    std::int64_t timeouts = 0;
    std::int64_t aborted = 0;
    std::optional<EpochMs> lastRun;

    void merge(const ScheduleTally& other) {
        hasRow = hasRow || other.hasRow;
        runs += other.runs;
        scriptErrors += other.scriptErrors;
        timeouts += other.timeouts;
        aborted += other.aborted;
        if (other.lastRun && (!lastRun || *lastRun < *other.lastRun)) lastRun = other.lastRun;
    }
};

// An error event ID's count and its first entry.
struct ErrorTally {
    std::int64_t eventId = 0;
    std::int64_t count = 0;
    const EventLogEntry* first = nullptr;
};

// Numbers event IDs in order of first appearance.
class EventIdRows {
public:
    // The row of `id`, and whether it is new.
    std::pair<std::uint32_t, bool> row(std::int64_t id) {
        if (2 * (ids_.size() + 1) > slots_.size()) grow();
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = spread(id) & mask;; at = (at + 1) & mask) {
            if (slots_[at] == 0) {
                ids_.push_back(id);
                slots_[at] = static_cast<std::uint32_t>(ids_.size());
                return {slots_[at] - 1, true};
            }
            if (ids_[slots_[at] - 1] == id) return {slots_[at] - 1, false};
        }
    }

private:
    static std::size_t spread(std::int64_t id) {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(id) * 0x9E3779B97F4A7C15ull) >> 32);
    }
    void grow() {
        std::vector<std::uint32_t> old(std::max<std::size_t>(64, 2 * slots_.size()), 0);
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const std::uint32_t number : old) {
            if (number == 0) continue;
            std::size_t at = spread(ids_[number - 1]) & mask;
            while (slots_[at] != 0)
                at = (at + 1) & mask;
            slots_[at] = number;
        }
    }
    std::vector<std::uint32_t> slots_; // row + 1, 0: free
    std::vector<std::int64_t> ids_;
};

constexpr EpochMs kMinuteMs = 60'000;

EpochMs minuteOf(EpochMs t) {
    return t / kMinuteMs - (t % kMinuteMs < 0 ? 1 : 0);
}

// Timeline entries of one minute that follow each other; `at` is the first one's timestamp.
struct MinuteRun {
    EpochMs at = 0;
    EpochMs minute = 0;
    std::array<std::uint32_t, 3> counts{}; // information, warnings, errors
};

std::uint32_t eventSeverityMask(Severity severity) {
    switch (severity) {
    case Severity::information:
        return 1u;
    case Severity::warning:
        return 2u;
    case Severity::error:
        return 4u;
    case Severity::other:
        break;
    }
    return 0u;
}

// One segment's share of the pass over the entries in order. Names are
// numbered in the segment's order of first appearance, the listed entries
// are kept by address (the caller keeps them alive).
struct EventPartial {
    std::int64_t errorCount = 0;
    std::int64_t warningCount = 0;
    std::int64_t restartCount = 0;
    std::array<bool, kEventCategoryCount> present{};
    std::vector<const EventLogEntry*> crashes, aborts;
    std::vector<const EventLogEntry*> disconnects;
    bool disconnectsInOrder = true; // ascending by timestamp within the segment
    TextIds databases, schedules;
    std::vector<ScheduleTally> scheduleTallies; // by schedule id
    EventIdRows errorRows;
    std::vector<ErrorTally> errorTallies; // by error row
    // Earliest and latest timestamp of the timeline's entries.
    bool timed = false;
    EpochMs earliest = 0;
    EpochMs latest = 0;
    // The timeline's entries counted per minute of the clock, a run for each
    // stretch of them within one minute (a log is written in time order), so
    // that the buckets, whole minutes all, are counted without a second pass.
    // Given up for a segment whose timestamps jump about too often.
    std::vector<MinuteRun> minuteRuns;
    std::size_t minuteRunLimit = 0;
    bool minuteRunsComplete = true;

    void countMinute(const EventLogEntry& e) {
        const EpochMs minute = minuteOf(e.timestamp);
        if (minuteRuns.empty() || minuteRuns.back().minute != minute) {
            if (minuteRuns.size() == minuteRunLimit) {
                minuteRunsComplete = false;
                std::vector<MinuteRun>().swap(minuteRuns);
                return;
            }
            minuteRuns.push_back({e.timestamp, minute, {}});
        }
        const std::uint32_t mask = eventSeverityMask(e.severity);
        for (std::size_t s = 0; s < 3; ++s)
            if (mask & (1u << s)) ++minuteRuns.back().counts[s];
    }

    void add(const EventLogEntry& e, std::optional<EventCategory> categoryFilter) {
        present[static_cast<std::size_t>(e.category)] = true;
        if (e.severity == Severity::warning) ++warningCount;
        if (e.severity == Severity::error) {
            ++errorCount;
            const auto [row, inserted] = errorRows.row(e.eventId);
            if (inserted) errorTallies.push_back({e.eventId, 0, &e});
            ++errorTallies[row].count;
        }
        switch (e.category) {
        case EventCategory::processCrash:
            crashes.push_back(&e);
            break;
        case EventCategory::scheduleAborted:
            aborts.push_back(&e);
            break;
        case EventCategory::serverStarted:
            ++restartCount;
            break;
        case EventCategory::clientDisconnect:
            if (!disconnects.empty() && disconnects.back()->timestamp > e.timestamp)
                disconnectsInOrder = false;
            disconnects.push_back(&e);
            break;
        default:
            break;
        }
        const QuotedNames names = quotedNames<true, true>(e.description.view());
        if (names.database) databases.id(*names.database);
        if (names.schedule) {
            const std::uint32_t schedule = schedules.id(*names.schedule);
            if (schedule == scheduleTallies.size()) scheduleTallies.emplace_back();
            if (isCountedScheduleCategory(e.category)) {
                ScheduleTally& row = scheduleTallies[schedule];
                row.hasRow = true;
                switch (e.category) {
                case EventCategory::scheduleError:
                    ++row.scriptErrors;
                    break;
                case EventCategory::scheduleAborted:
                    ++row.aborted;
                    break;
                case EventCategory::scheduleTimeout:
                    ++row.timeouts;
                    break;
                case EventCategory::scheduleRunning:
                    ++row.runs;
                    if (!row.lastRun || *row.lastRun < e.timestamp) row.lastRun = e.timestamp;
                    break;
                default:
                    break;
                }
            }
        }
        if (!categoryFilter || e.category == *categoryFilter) {
            if (!timed) {
                timed = true;
                earliest = latest = e.timestamp;
            } else {
                earliest = std::min(earliest, e.timestamp);
                latest = std::max(latest, e.timestamp);
            }
            if (minuteRunsComplete) countMinute(e);
        }
    }
};

std::array<QString, 3> eventSeriesNames() {
    return {informationSeriesName(), warningsSeriesName(), errorsSeriesName()};
}

void publishTimeline(const TimelineFrame& frame, std::span<const std::int64_t> counts,
                     EventLogResults& results) {
    const std::array<QString, 3> names = eventSeriesNames();
    results.timelineSeries =
        downsampleSeries(timelinePoints(frame, counts, names), kTimelinePointBudget, false);
    results.timelineBucketSeconds = frame.bucketSeconds();
}

// The timeline over a frame that holds every timeline entry: from the
// segments' minute runs, or counted again per segment and summed.
template <typename Entries>
void countTimeline(const Entries& entries, const std::vector<EventPartial>& partials,
                   const TimelineFrame& frame, std::optional<EventCategory> categoryFilter,
                   EventLogResults& results) {
    const std::size_t n = entries.size();
    constexpr std::size_t kSeries = 3;
    std::vector<std::int64_t> counts(frame.buckets * kSeries, 0);
    const bool byMinutes = frame.base % kMinuteMs == 0 && frame.bucketMs % kMinuteMs == 0 &&
                           std::all_of(partials.begin(), partials.end(),
                                       [](const EventPartial& p) { return p.minuteRunsComplete; });
    if (byMinutes) {
        // A bucket is whole minutes, so a minute's entries share its bucket.
        for (const EventPartial& partial : partials)
            for (const MinuteRun& run : partial.minuteRuns) {
                std::int64_t* bucket = counts.data() + frame.index(run.at) * kSeries;
                for (std::size_t s = 0; s < kSeries; ++s)
                    bucket[s] += run.counts[s];
            }
        publishTimeline(frame, counts, results);
        return;
    }
    // A segment holds fewer than 2^32 entries.
    const std::size_t segments = partials.size();
    std::vector<std::vector<std::uint32_t>> partCounts(segments);
    runInParallel(segments, [&](std::size_t k) {
        const std::size_t start = segmentStart(n, segments, k);
        const std::size_t end = segmentStart(n, segments, k + 1);
        std::vector<std::uint32_t>& part = partCounts[k];
        part.assign(frame.buckets * kSeries, 0);
        auto it = detail::entryAt(entries, start);
        for (std::size_t i = start; i < end; ++i, ++it) {
            const EventLogEntry& e = *it;
            if (categoryFilter && e.category != *categoryFilter) continue;
            const std::uint32_t mask = eventSeverityMask(e.severity);
            if (mask == 0) continue;
            std::uint32_t* bucket = part.data() + frame.index(e.timestamp) * kSeries;
            for (std::size_t s = 0; s < kSeries; ++s)
                if (mask & (1u << s)) ++bucket[s];
        }
    });
    for (const std::vector<std::uint32_t>& part : partCounts)
        for (std::size_t i = 0; i < counts.size(); ++i)
            counts[i] += part[i];
    publishTimeline(frame, counts, results);
}

// The timeline in one pass in order, for the rare log whose timestamps lie
// too far apart for every entry to be charted.
void timelineInOnePass(const auto& entries, std::optional<EventCategory> categoryFilter,
                       EventLogResults& results) {
    BucketTimeline series =
        bucketTimeline(entries, eventSeriesNames(), [&](const EventLogEntry& e) -> std::uint32_t {
            if (categoryFilter && e.category != *categoryFilter) return kTimelineSkip;
            return eventSeverityMask(e.severity);
        });
    results.timelineSeries = downsampleSeries(series.points, kTimelinePointBudget, false);
    results.timelineBucketSeconds = series.bucketSeconds;
    results.timelineLeftOut = series.leftOut;
}

// Each segment of consecutive entries is tallied on its own core; the
// segments are then joined in log order, so that whatever depends on the
// order of the entries (first appearances, ties, the latest run) comes out
// as from one pass.
template <typename Entries>
EventLogResults compute(const Entries& entries, std::optional<EventCategory> categoryFilter,
                        std::size_t segments) {
    const std::size_t n = entries.size();
    segments = std::max<std::size_t>(1, std::min(segments, std::max<std::size_t>(1, n)));
    std::vector<EventPartial> partials(segments);
    runInParallel(segments, [&](std::size_t k) {
        const std::size_t start = segmentStart(n, segments, k);
        const std::size_t end = segmentStart(n, segments, k + 1);
        EventPartial& partial = partials[k];
        partial.minuteRunLimit = std::max<std::size_t>(1024, (end - start) / 8);
        auto it = detail::entryAt(entries, start);
        for (std::size_t i = start; i < end; ++i, ++it)
            partial.add(*it, categoryFilter);
    });

    EventLogResults results;
    EventSummary& summary = results.summary;
    std::array<bool, kEventCategoryCount> present{};
    TextIds databases, schedules;
    std::vector<ScheduleTally> scheduleTallies;
    EventIdRows errorRows;
    std::vector<ErrorTally> errorTallies;
    std::size_t crashCount = 0, abortCount = 0, disconnectCount = 0;
    bool disconnectsInOrder = true;
    const EventLogEntry* lastDisconnect = nullptr;
    bool timed = false;
    EpochMs earliest = 0, latest = 0;
    for (const EventPartial& partial : partials) {
        summary.errorCount += partial.errorCount;
        summary.warningCount += partial.warningCount;
        summary.restartCount += partial.restartCount;
        for (std::size_t c = 0; c < kEventCategoryCount; ++c)
            present[c] = present[c] || partial.present[c];
        crashCount += partial.crashes.size();
        abortCount += partial.aborts.size();
        disconnectCount += partial.disconnects.size();
        if (!partial.disconnects.empty()) {
            disconnectsInOrder =
                disconnectsInOrder && partial.disconnectsInOrder &&
                (!lastDisconnect || lastDisconnect->timestamp <= partial.disconnects.front()->timestamp);
            lastDisconnect = partial.disconnects.back();
        }
        for (std::uint32_t local = 0; local < partial.databases.size(); ++local)
            databases.id(partial.databases.view(local));
        for (std::uint32_t local = 0; local < partial.schedules.size(); ++local) {
            const std::uint32_t schedule = schedules.id(partial.schedules.view(local));
            if (schedule == scheduleTallies.size()) scheduleTallies.emplace_back();
            scheduleTallies[schedule].merge(partial.scheduleTallies[local]);
        }
        for (const ErrorTally& tally : partial.errorTallies) {
            const auto [row, inserted] = errorRows.row(tally.eventId);
            if (inserted)
                errorTallies.push_back(tally);
            else
                errorTallies[row].count += tally.count;
        }
        if (partial.timed) {
            earliest = timed ? std::min(earliest, partial.earliest) : partial.earliest;
            latest = timed ? std::max(latest, partial.latest) : partial.latest;
            timed = true;
        }
    }

    summary.crashes.reserve(crashCount);
    summary.aborts.reserve(abortCount);
    // A log of mostly disconnects lists megabytes of them: room backed at
    // once on idle threads rather than one page at a time as it fills, and
    // filled by the segments side by side.
    reserveLarge(results.disconnectEntries, disconnectCount);
    prefaultForWrite(results.disconnectEntries.data(), disconnectCount * sizeof(EventLogEntry));
    results.disconnectEntries.resize(disconnectCount);
    std::vector<std::size_t> disconnectsBefore{0};
    for (const EventPartial& partial : partials) {
        for (const EventLogEntry* e : partial.crashes)
            summary.crashes.push_back(*e);
        for (const EventLogEntry* e : partial.aborts)
            summary.aborts.push_back(*e);
        disconnectsBefore.push_back(disconnectsBefore.back() + partial.disconnects.size());
    }
    runInParallel(segments, [&](std::size_t k) {
        EventLogEntry* out = results.disconnectEntries.data() + disconnectsBefore[k];
        for (const EventLogEntry* e : partials[k].disconnects)
            *out++ = *e;
    });
    if (!disconnectsInOrder)
        std::stable_sort(results.disconnectEntries.begin(), results.disconnectEntries.end(),
                         [](const auto& a, const auto& b) { return a.timestamp < b.timestamp; });
    results.disconnectClustered = isDisconnectClustered(results.disconnectEntries);

    summary.uniqueDatabaseCount = static_cast<std::int64_t>(databases.size());
    summary.uniqueScheduleCount = static_cast<std::int64_t>(schedules.size());
    for (EventCategory c : allEventCategories())
        if (present[static_cast<std::size_t>(c)]) summary.presentCategories.push_back(c);

    // Rows in order of first appearance, so equal counts keep that order; a
    // sample only for the rows that are kept.
    std::stable_sort(errorTallies.begin(), errorTallies.end(),
                     [](const ErrorTally& a, const ErrorTally& b) { return a.count > b.count; });
    if (errorTallies.size() > kTopErrorEventIdLimit) errorTallies.resize(kTopErrorEventIdLimit);
    for (const ErrorTally& tally : errorTallies)
        results.topErrorEventIds.push_back(
            {tally.eventId, tally.count,
             leadingCharacters(tally.first->description.toQString(), kErrorSampleLength)});

    // Names in byte order first: names whose bytes differ but read alike keep that order.
    std::vector<std::uint32_t> rowSchedules;
    for (std::uint32_t s = 0; s < scheduleTallies.size(); ++s)
        if (scheduleTallies[s].hasRow) rowSchedules.push_back(s);
    std::sort(rowSchedules.begin(), rowSchedules.end(),
              [&](std::uint32_t a, std::uint32_t b) { return schedules.view(a) < schedules.view(b); });
    auto& rows = results.scheduleSummaries;
    rows.reserve(rowSchedules.size());
    for (const std::uint32_t s : rowSchedules) {
        const ScheduleTally& t = scheduleTallies[s];
        rows.push_back({schedules.text(s), t.runs, t.scriptErrors, t.timeouts, t.aborted, t.lastRun});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return compareByCodePoints(a.name, b.name) < 0; });

    if (timed) {
        const TimelineFrame frame = timelineFrame(earliest, latest);
        if (frame.buckets <= kMaxTimelineBuckets)
            countTimeline(entries, partials, frame, categoryFilter, results);
        else
            timelineInOnePass(entries, categoryFilter, results);
    }
    return results;
}

} // namespace

EventLogResults computeEventLogResults(const EntryView<EventLogEntry>& entries,
                                       std::optional<EventCategory> categoryFilter) {
    return computeEventLogResults(entries, categoryFilter, segmentCount(entries.size()));
}

EventLogResults computeEventLogResults(const EntryView<EventLogEntry>& entries,
                                       std::optional<EventCategory> categoryFilter, std::size_t segments) {
    EventLogResults results = compute(entries, categoryFilter, segments);
    results.source = entries.selection();
    return results;
}

EventLogResults computeEventLogResults(std::span<const EventLogEntry> entries,
                                       std::optional<EventCategory> categoryFilter) {
    return compute(entries, categoryFilter, segmentCount(entries.size()));
}

bool isDisconnectClustered(std::span<const EventLogEntry> disconnects) {
    for (std::size_t i = 2; i < disconnects.size(); ++i) {
        const EpochMs limit = disconnects[i - 2].timestamp + kDisconnectClusterWindowMs;
        if (disconnects[i - 1].timestamp <= limit && disconnects[i].timestamp <= limit) return true;
    }
    return false;
}

std::optional<std::string_view> quotedDatabaseName(std::string_view description) {
    return quotedNames<true, false>(description).database;
}

std::optional<std::string_view> quotedScheduleName(std::string_view description) {
    return quotedNames<false, true>(description).schedule;
}

QString informationSeriesName() {
    return QCoreApplication::translate("quorvane::EventLogView", "Information");
}
QString warningsSeriesName() {
    return QCoreApplication::translate("quorvane::EventLogView", "Warnings");
}
QString errorsSeriesName() {
    return QCoreApplication::translate("quorvane::EventLogView", "Errors");
}

QString leadingCharacters(const QString& text, qsizetype count) {
    qsizetype at = 0;
    for (qsizetype n = 0; n < count && at < text.size(); ++n) {
        // A surrogate pair is one character.
        at += (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) ? 2 : 1;
    }
    return text.left(at);
}

} // namespace quorvane
