/*
 * Keeps the timeline's state and moves it from one consistent set to the next. A load copies the
 * filtered entries, filter, zone and day on the calling thread, builds sessions and day lists on a
 * worker, and hands them to deliver(), which swaps them in and then signals. User actions skip the
 * worker: they change one input and rederive what depends on it, in the order day index, days,
 * day's sessions. Day lists hold positions into the current session list, so the two must be
 * replaced together.
 */
#include "views/timeline/GanttChartController.h"

#include "analysis/timeline/GanttDataBuilder.h"
#include "model/store/DataStore.h"
#include "model/work/ParallelWork.h"
#include "state/AppState.h"

#include <QDateTime>

namespace quorvane {

GanttChartController::GanttChartController(AppState& appState, QObject* parent)
    : QObject(parent)
    , appState_(appState)
    , selectedDate_(QDateTime::currentMSecsSinceEpoch()) {
    // Changes that arrive while the screen is hidden are dropped without loss, since appeared()
    // always loads afresh.
    const auto reload = [this] {
        if (active_) loadSessions();
    };
    connect(&appState_, &AppState::dateStartChanged, this, reload);
    connect(&appState_, &AppState::dateEndChanged, this, reload);
    // Files loaded or cleared in another window change the sessions too.
    connect(&appState_.data(), &DataStore::dataVersionChanged, this, reload);
}

namespace {

// A large day's sessions take a while to free: sessions no longer shown are
// let go on a worker when nothing else holds them.
void releaseInBackground(GanttSessions&& sessions) {
    // A null pointer has a use count of 0 and leaves here before it is dereferenced. With other
    // holders left, the last of them frees the list.
    if (sessions.use_count() != 1 || sessions->empty()) return;
    // The task's body is empty on purpose: destroying the capture is what frees the sessions.
    startOnWorkPool([held = std::move(sessions)] {});
}

} // namespace

GanttChartController::~GanttChartController() {
    recompute_.cancel();
    releaseInBackground(std::move(sessions_));
}

void GanttChartController::setTimeZone(const QTimeZone& zone) {
    if (zone == zone_ || !zone.isValid()) return;
    zone_ = zone;
    // Day boundaries depend on the zone, so the index must be rebuilt before refreshDays() reads
    // it.
    dayIndex_ = ganttIndexDays(*sessions_, zone_);
    refreshDays();
    emit dayChanged();
}

void GanttChartController::appeared() {
    active_ = true;
    loadSessions();
}

void GanttChartController::disappeared() {
    active_ = false;
    recompute_.cancel();
    // A cancelled run brings no delivery to end the loading state, so it is ended here.
    setLoading(false);
}

void GanttChartController::loadSessions() {
    setLoading(true);
    const EntryView<EventLogEntry> events = appState_.filteredEventEntries();
    const EntryView<AccessLogEntry> access = appState_.filteredAccessEntries();
    // The worker gets copies of the filter, zone and day and touches no member, as the user may
    // change these while it runs.
    recompute_.start(
        [events, access, types = selectedTypes_, zone = zone_,
         date = selectedDate_](const RecomputeToken& token) -> std::optional<LoadResult> {
            auto built =
                GanttDataBuilder::buildSessions(events, access, [&token] { return token.isStale(); });
            // A stale run gives up with no result, and the callback then leaves the current
            // sessions in place.
            if (!built) return std::nullopt;
            auto sessions = std::make_shared<std::vector<GanttSession>>(std::move(*built));
            LoadResult result;
            result.scheduleMessagesUnread = GanttDataBuilder::scheduleMessagesUnread(events, *sessions);
            result.types = types;
            result.zone = zone;
            result.requestedDate = date;
            result.dayIndex = ganttIndexDays(*sessions, zone);
            result.days = ganttDaysWithSessions(result.dayIndex, types);
            // With no days to settle on, the requested date is kept.
            result.selectedDate = ganttSettledDay(result.days, date).value_or(date);
            result.daySessions = ganttDaySessions(*sessions, result.dayIndex, types, result.selectedDate);
            result.presentTypes = ganttPresentSessionTypes(*sessions);
            result.sessions = std::move(sessions);
            return result;
        },
        [this](std::optional<LoadResult>&& result) {
            if (result) deliver(std::move(*result));
        });
}

void GanttChartController::deliver(LoadResult&& result) {
    // The old list is held until the end of the delivery, so a listener that drops its snapshot on
    // sessionsChanged leaves this the last holder and the list can be freed on a worker.
    GanttSessions previous = std::exchange(sessions_, std::move(result.sessions));
    scheduleMessagesUnread_ = result.scheduleMessagesUnread;
    presentTypes_ = std::move(result.presentTypes);
    loaded_ = true;
    // The selected session stays selected as the same session of the new
    // build, its row highlighted beside its details; gone from the build, it
    // is dropped with them. The open lanes' ids match no new session.
    bool selectionChanged = false;
    if (selectedSession_) {
        if (const auto same = ganttSameSession(*sessions_, *selectedSession_))
            selectedSession_ = (*sessions_)[*same];
        else
            selectedSession_.reset();
        selectionChanged = true;
    }
    const EpochMs before = selectedDate_;
    const bool sameZone = result.zone == zone_;
    // The index depends on the sessions and the zone alone, so it stays usable when just the
    // filter or the day moved during the run.
    if (sameZone) dayIndex_ = std::move(result.dayIndex);
    if (result.types == selectedTypes_ && sameZone && result.requestedDate == selectedDate_) {
        days_ = std::move(result.days);
        if (!days_.empty()) {
            selectedDate_ = result.selectedDate;
            daySessions_ = std::move(result.daySessions);
            appState_.setGanttSelectedDate(selectedDate_);
        } else {
            daySessions_.clear();
        }
    } else {
        // The filter, the zone or the day moved while the worker ran.
        if (!sameZone) dayIndex_ = ganttIndexDays(*sessions_, zone_);
        // The worker's lists answer outdated inputs here. If a type was toggled during the run,
        // days and sessions are derived again for the current filter, and once more for the day if
        // settling moves it.
        refreshDays();
        if (const auto settled = ganttSettledDay(days_, selectedDate_)) {
            selectedDate_ = *settled;
            refreshDay();
            appState_.setGanttSelectedDate(selectedDate_);
        }
    }
    // Signals start once sessions, days and selection all belong to the new build, so a slot may
    // read any of them.
    emit sessionsChanged();
    if (selectionChanged) emit selectedSessionChanged();
    emit dayChanged();
    if (selectedDate_ != before) {
        // An answer about another day goes; a click still waiting for the
        // size of the question (made while the sessions were being built)
        // asks about the day settled on, whose size is measured anew.
        if (!appState_.aiAssistant().isWaitingForPromptSize())
            appState_.aiAssistant().setShowChatPanel(false);
        emit selectedDateChanged();
    }
    setLoading(false);
    releaseInBackground(std::move(previous));
}

bool GanttChartController::hasTimelineData() const {
    return appState_.data().hasTimelineData();
}

void GanttChartController::toggleSessionType(GanttSessionType type) {
    selectedTypes_.toggle(type);
    refreshDays();
    emit selectedTypesChanged();
    emit dayChanged();
}

std::vector<GanttSessionType> GanttChartController::presentSessionTypes() const {
    return presentTypes_;
}

EpochMs GanttChartController::dayEnd() const {
    return ganttDayEnd(selectedDate_, zone_);
}

GanttDayPosition GanttChartController::dayPosition() const {
    return ganttDayPosition(days_, selectedDate_);
}

void GanttChartController::goToPreviousDay() {
    const GanttDayPosition p = dayPosition();
    if (!p.canGoBack()) return;
    selectedSession_.reset();
    emit selectedSessionChanged();
    // Steps through days with sessions, not calendar days: with days 3, 7 and 9 listed and 7
    // shown, the index is 1 and days_[0], day 3, comes next.
    setSelectedDate(days_[*p.index - 1]);
}

void GanttChartController::goToNextDay() {
    const GanttDayPosition p = dayPosition();
    if (!p.canGoForward()) return;
    selectedSession_.reset();
    emit selectedSessionChanged();
    setSelectedDate(days_[*p.index + 1]);
}

void GanttChartController::setSelectedDate(EpochMs date) {
    if (date == selectedDate_) return;
    selectedDate_ = date;
    refreshDay();
    appState_.setGanttSelectedDate(date);
    appState_.aiAssistant().setShowChatPanel(false);
    emit selectedDateChanged();
    emit dayChanged();
}

void GanttChartController::selectSession(std::size_t index) {
    if (index >= sessions_->size()) return;
    // Stored as a copy, so the selection outlives the list it came from and deliver() can match it
    // against the next one.
    selectedSession_ = (*sessions_)[index];
    emit selectedSessionChanged();
}

void GanttChartController::selectSessionAt(std::int64_t row, EpochMs time, const GanttBars& bars) {
    // A row outside the bars leaves the selection alone, whereas a click on a valid row that hits
    // no session clears it.
    if (row < 0 || row >= static_cast<std::int64_t>(bars.rows.size())) return;
    const auto index = ganttSessionAt(*sessions_, bars, row, time);
    if (index)
        selectSession(*index);
    else if (selectedSession_) {
        selectedSession_.reset();
        emit selectedSessionChanged();
    }
}

void GanttChartController::closeSessionDetail() {
    if (!selectedSession_) return;
    selectedSession_.reset();
    emit selectedSessionChanged();
}

void GanttChartController::handleRowTap(std::size_t index) {
    if (index >= sessions_->size()) return;
    const GanttSession& s = (*sessions_)[index];
    if (!s.databaseWindows.empty()) {
        // remove() reports whether the id was present, so one call both closes open lanes and
        // tells when to open them.
        if (!expanded_.remove(s.id)) expanded_.insert(s.id);
        emit expandedSessionsChanged();
    }
    selectSession(index);
}

void GanttChartController::refreshDays() {
    days_ = ganttDaysWithSessions(dayIndex_, selectedTypes_);
    refreshDay();
}

void GanttChartController::refreshDay() {
    // Must run after any change to the sessions, index, filter or date, as the stored positions
    // are valid for that combination only.
    daySessions_ = ganttDaySessions(*sessions_, dayIndex_, selectedTypes_, selectedDate_);
}

void GanttChartController::setLoading(bool loading) {
    // A load started during another one emits no second loadingChanged.
    if (loading == loading_) return;
    loading_ = loading;
    emit loadingChanged(loading);
}

} // namespace quorvane
