#pragma once

// What the server activity timeline shows of its sessions, one calendar day
// at a time: the visible sessions (an end time and a selected type), the days
// that have some, one day's sessions, its counts, its concurrency samples,
// its chart rows and bars, and the click rule of the chart. Pure functions
// over a built session list (GanttDataBuilder.h); QtCore only, any thread.
//
// Calendar days are those of the time zone passed in (the user's own on
// screen); a day runs from its local midnight to the next one, so a day on
// which daylight saving time begins or ends is 23 or 25 hours long.
// Session lists are referred to by position (`SessionIndices`), in the order
// of the full list.

#include "analysis/timeline/GanttSession.h"

#include <QString>
#include <QTimeZone>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quorvane {

using SessionIndices = std::vector<std::uint32_t>;

// A set of session types.
class GanttTypeFilter {
public:
    constexpr GanttTypeFilter() = default;
    // Schedule, PSoS, Pro and Data API: what the timeline shows at first.
    static GanttTypeFilter initial();
    static GanttTypeFilter all();

    bool contains(GanttSessionType type) const { return bits_ & bit(type); }
    void insert(GanttSessionType type) { bits_ |= bit(type); }
    void remove(GanttSessionType type) { bits_ &= static_cast<std::uint8_t>(~bit(type)); }
    void toggle(GanttSessionType type) { bits_ ^= bit(type); }
    bool isEmpty() const { return bits_ == 0; }
    bool intersects(GanttTypeFilter other) const { return (bits_ & other.bits_) != 0; }
    friend bool operator==(GanttTypeFilter, GanttTypeFilter) = default;

private:
    static constexpr std::uint8_t bit(GanttSessionType type) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(type));
    }
    std::uint8_t bits_ = 0;
};

// --- calendar days ---
// The start of the calendar day that holds `ms`, and the start of the next.
EpochMs ganttDayStart(EpochMs ms, const QTimeZone& zone);
EpochMs ganttDayEnd(EpochMs dayStart, const QTimeZone& zone);

// --- the derived lists ---
// Sessions with an end time and a selected type, in list order.
SessionIndices ganttVisibleSessions(std::span<const GanttSession> sessions, GanttTypeFilter types);
// The distinct starts of the days on which visible sessions start, ascending.
std::vector<EpochMs> ganttDaysWithSessions(std::span<const GanttSession> sessions,
                                           const SessionIndices& visible, const QTimeZone& zone);
// The visible sessions that start on the day beginning at `dayStart`; a
// session belongs to its start day only, also when it runs past midnight.
SessionIndices ganttDaySessions(std::span<const GanttSession> sessions, const SessionIndices& visible,
                                EpochMs dayStart, const QTimeZone& zone);
// The types of all sessions, running ones included, in declaration order.
std::vector<GanttSessionType> ganttPresentSessionTypes(std::span<const GanttSession> sessions);

// The days of a session list read once, so that a type filter or another day
// looks at that day's sessions only, never at every session: the sessions
// with an end time in ascending start order (equal starts in list order), cut
// into calendar days, each with the types it holds.
struct GanttDayIndex {
    struct Day {
        EpochMs start = 0;
        std::uint32_t first = 0; // the day's sessions: order[first, end)
        std::uint32_t end = 0;
        GanttTypeFilter types;
    };
    SessionIndices order;
    std::vector<Day> days; // ascending
};
GanttDayIndex ganttIndexDays(std::span<const GanttSession> sessions, const QTimeZone& zone);
// ganttDaysWithSessions(sessions, ganttVisibleSessions(sessions, types), zone)
// of the indexed list and zone.
std::vector<EpochMs> ganttDaysWithSessions(const GanttDayIndex& index, GanttTypeFilter types);
// The visible sessions of the day beginning at `dayStart` in ascending start
// order: ganttDaySessions then ganttSortByStartTime, of the indexed list.
SessionIndices ganttDaySessions(std::span<const GanttSession> sessions, const GanttDayIndex& index,
                                GanttTypeFilter types, EpochMs dayStart);

// The day to show after a load: the selected day when it still has visible
// sessions, else the earliest day that has some; none when no day has any
// (the selection then stays as it is).
std::optional<EpochMs> ganttSettledDay(const std::vector<EpochMs>& days, EpochMs selected);

// The session of a new build that is `session` of an earlier one: the same
// type, start, names, account and session number (the end may have moved
// with the entries read); of several, the one with the same end, else the
// first. `sessions` in ascending start order, as the builder returns them.
// None when the build has no such session.
std::optional<std::uint32_t> ganttSameSession(std::span<const GanttSession> sessions,
                                              const GanttSession& session);

// The navigator's place: the selected day's position among the days, "Day
// 3 of 7" (empty without a position), and whether it can move.
struct GanttDayPosition {
    std::optional<std::size_t> index;
    std::size_t count = 0;
    bool canGoBack() const { return index && *index > 0; }
    bool canGoForward() const { return index && *index + 1 < count; }
    QString text() const;
};
GanttDayPosition ganttDayPosition(const std::vector<EpochMs>& days, EpochMs selected);

// --- one day ---
struct GanttDayCounts {
    std::int64_t total = 0;
    std::int64_t schedules = 0;
    std::int64_t psos = 0;
    std::int64_t clients = 0;         // Pro, Go, WebDirect, Data API, ODBC
    std::int64_t errors = 0;          // scripting error, timeout or aborted
    std::int64_t scriptingErrors = 0; // the print's problem line
    std::int64_t aborted = 0;
    std::int64_t running = 0;
};
GanttDayCounts ganttDayCounts(std::span<const GanttSession> sessions, const SessionIndices& day);

// "12 sessions • 3 schedules, 2 PSoS" (plain, always plural).
QString ganttPrintSummary(const GanttDayCounts& counts);

// The sessions in ascending start order; equal starts keep their order.
void ganttSortByStartTime(std::span<const GanttSession> sessions, SessionIndices& indices);

// --- concurrency ---
inline constexpr int kConcurrencySamples = 288;
inline constexpr std::int64_t kConcurrencyStepMs = 300'000;
struct ConcurrencyPoint {
    EpochMs date = 0;
    std::int64_t count = 0;
};
// 288 samples 5 minutes apart from `dayStart` (24 hours whatever the day's
// length); each counts the sessions with start <= t < end. Sorted sweeps, not
// a pass over the sessions per sample.
std::vector<ConcurrencyPoint> ganttConcurrencySeries(std::span<const GanttSession> sessions,
                                                     const SessionIndices& day, EpochMs dayStart);
std::int64_t ganttConcurrencyPeak(const std::vector<ConcurrencyPoint>& series);

// --- the 24-hour chart ---
// The row a session is drawn on: the client name; else "schedule → script";
// else the script name.
QString ganttBarLabel(const GanttSession& session);

inline constexpr std::int64_t kMinimumBarMs = 240'000;
struct GanttBarEntry {
    std::uint32_t session = 0; // position in the full list
    std::uint32_t row = 0;
    EpochMs start = 0;
    EpochMs end = 0; // at least 4 minutes after the start, even past the day's end
    GanttSessionType type = GanttSessionType::schedule;
    GanttSessionStatus status = GanttSessionStatus::completed;
};
struct GanttBars {
    std::vector<QString> rows; // distinct labels in order of first bar
    std::vector<GanttBarEntry> bars;
};
// One bar per session in the given order, clipped to the day. Every session
// must have an end time.
GanttBars ganttBuildBars(std::span<const GanttSession> sessions, const SessionIndices& day, EpochMs dayStart,
                         EpochMs dayEnd);

// What the legend lists: the types present (declaration order), then an
// "Error" item for scripting errors and a "Timeout" item.
struct GanttLegendContent {
    std::vector<GanttSessionType> types;
    bool scriptingError = false;
    bool timeout = false;
};
GanttLegendContent ganttLegendContent(std::span<const GanttSession> sessions, const SessionIndices& day);

// The session a click selects: among the bars of `row`, the one whose
// session starts nearest to `time` (the first on a tie); none for a row
// outside the chart.
std::optional<std::uint32_t> ganttSessionAt(std::span<const GanttSession> sessions, const GanttBars& bars,
                                            std::int64_t row, EpochMs time);

} // namespace quorvane
