#pragma once

// The state of the server activity timeline apart from its widgets: the
// sessions of the window's date range, the session-type filter, the day
// shown, the selected session and the sessions whose database lanes are
// open, with the lists every section reads (visible sessions, days with
// sessions, the day's sessions), kept until what they derive from changes.
//
// The sessions are built on a worker (GanttDataBuilder::buildSessions over
// the window's date-filtered Event and Access entries) when the screen comes
// on screen and whenever the date window or the loaded data changes while it
// is shown; a newer load supersedes a running one. The worker also derives
// the lists the sections read (visible sessions, days, the day's sessions)
// for the filter and day of the moment it started, so a delivery only swaps
// them in. The sessions' days are indexed once per build: a type filter or
// another day then reads the day's sessions only. GUI thread only.

#include "analysis/timeline/GanttTimeline.h"
#include "model/Timestamps.h"
#include "views/shared/ViewRecompute.h"

#include <QObject>
#include <QSet>
#include <QTimeZone>
#include <memory>
#include <optional>
#include <vector>

namespace quorvane {

class AppState;

using GanttSessions = std::shared_ptr<const std::vector<GanttSession>>;

class GanttChartController : public QObject {
    Q_OBJECT
public:
    explicit GanttChartController(AppState& appState, QObject* parent = nullptr);
    ~GanttChartController() override;

    AppState& appState() const { return appState_; }

    // The calendar of the days shown: the user's own time zone unless set.
    const QTimeZone& timeZone() const { return zone_; }
    void setTimeZone(const QTimeZone& zone);

    // --- loading ---
    void appeared(); // loads
    void disappeared();
    void loadSessions();
    bool isLoading() const { return loading_; }
    // False until the first load has delivered: nothing may present the
    // empty list as final before.
    bool hasLoaded() const { return loaded_; }

    // --- what was loaded ---
    const std::vector<GanttSession>& allSessions() const { return *sessions_; }
    const GanttSessions& sessionsSnapshot() const { return sessions_; }
    // Event entries held schedule starts whose messages the builders cannot
    // read (not English): the empty state says so.
    bool scheduleMessagesUnread() const { return scheduleMessagesUnread_; }
    // The store holds Event or Access entries at all, whatever the date range.
    bool hasTimelineData() const;

    // --- the type filter ---
    GanttTypeFilter selectedTypes() const { return selectedTypes_; }
    void toggleSessionType(GanttSessionType type); // never moves the day
    std::vector<GanttSessionType> presentSessionTypes() const;

    // --- the day ---
    // The day shown: the moment the screen was made until a load finds days
    // with sessions, then always the start of a calendar day.
    EpochMs selectedDate() const { return selectedDate_; }
    EpochMs dayEnd() const;
    const std::vector<EpochMs>& daysWithSessions() const { return days_; }
    // The day's visible sessions in start order (positions in allSessions()).
    const SessionIndices& daySessions() const { return daySessions_; }
    GanttDayPosition dayPosition() const;
    // Move one day with sessions back or forward; clear the selected session.
    void goToPreviousDay();
    void goToNextDay();

    // --- selection ---
    const std::optional<GanttSession>& selectedSession() const { return selectedSession_; }
    void selectSession(std::size_t index); // a position in allSessions()
    void selectSessionAt(std::int64_t row, EpochMs time, const GanttBars& bars); // a click on the chart
    void closeSessionDetail();
    const QSet<GanttSessionId>& expandedSessions() const { return expanded_; }
    bool isExpanded(const GanttSession& session) const { return expanded_.contains(session.id); }
    // A click on a session row: opens or closes its lanes (when it has
    // database windows) and selects it.
    void handleRowTap(std::size_t index);

signals:
    void loadingChanged(bool loading);
    void sessionsChanged();      // a load delivered
    void selectedTypesChanged(); // the chips
    void dayChanged();           // the day's sessions may differ (load, types or date)
    void selectedDateChanged();
    void selectedSessionChanged();
    void expandedSessionsChanged();

private:
    struct LoadResult {
        GanttSessions sessions;
        bool scheduleMessagesUnread = false;
        // Derived for these, as refreshDays and refreshDay do.
        GanttTypeFilter types;
        QTimeZone zone;
        EpochMs requestedDate = 0;
        EpochMs selectedDate = 0; // the settled day
        GanttDayIndex dayIndex;
        std::vector<EpochMs> days;
        SessionIndices daySessions;
        std::vector<GanttSessionType> presentTypes;
    };
    void deliver(LoadResult&& result);
    void setSelectedDate(EpochMs date);
    void refreshDays();
    void refreshDay();
    void setLoading(bool loading);

    AppState& appState_;
    QTimeZone zone_ = localTimeZone();
    ViewRecompute recompute_{this};
    bool active_ = false;
    bool loading_ = false;
    bool loaded_ = false;
    GanttSessions sessions_ = std::make_shared<const std::vector<GanttSession>>();
    bool scheduleMessagesUnread_ = false;
    GanttTypeFilter selectedTypes_ = GanttTypeFilter::initial();
    EpochMs selectedDate_;
    std::optional<GanttSession> selectedSession_;
    QSet<GanttSessionId> expanded_;
    GanttDayIndex dayIndex_;
    std::vector<EpochMs> days_;
    SessionIndices daySessions_;
    std::vector<GanttSessionType> presentTypes_;
};

} // namespace quorvane
