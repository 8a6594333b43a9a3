/*
 * Keeps two products of the Event log screen in step with its filters: figures computed in the
 * background and a row view rebuilt at once. Both start from the date-filtered entries of
 * appState_. A date or data change renews both, while a severity or committed range change renews
 * just the rows. After a restart the rows are therefore current at once, whereas results_ holds
 * the previous figures until the new ones are stored.
 */
#include "views/event/EventLogController.h"

#include "model/store/DataStore.h"
#include "state/AppState.h"

namespace quorvane {

EntryView<EventLogEntry> narrowEventEntries(const EntryView<EventLogEntry>& window,
                                            const std::set<Severity>& severities,
                                            std::optional<EventCategory> category, OptionalDateRange range) {
    // A smaller set means some severity is deselected; an empty set is tested too and lets no row
    // pass.
    const bool testSeverity = severities.size() < kAllSeverities.size();
    if (!testSeverity && !category && !range) return window;
    auto rows = std::make_shared<RowIndices>();
    for (std::size_t i = 0; i < window.size(); ++i) {
        const EventLogEntry& e = window[i];
        if (testSeverity && !severities.contains(e.severity)) continue;
        if (category && e.category != *category) continue;
        if (range && !range->contains(e.timestamp)) continue;
        // Stores the row's number in the underlying list, not its place in the window: if the
        // window holds rows 4, 7 and 9 and only the second passes, 7 is stored. The result can
        // then share the window's list instead of copying entries.
        rows->push_back(static_cast<std::uint32_t>(window.selection().row(i)));
    }
    return EntryView<EventLogEntry>(FilteredEntries(window.selection().list(), std::move(rows)));
}

std::vector<TimeSeriesDataPoint> filterTimelineSeries(const std::vector<TimeSeriesDataPoint>& series,
                                                      const std::set<Severity>& severities) {
    const QString information = informationSeriesName();
    const QString warnings = warningsSeriesName();
    const QString errors = errorsSeriesName();
    // Points carry a series name, not a severity. Severity::other has no test here, so deselecting
    // it removes no point.
    const bool keepInformation = severities.contains(Severity::information);
    const bool keepWarnings = severities.contains(Severity::warning);
    const bool keepErrors = severities.contains(Severity::error);
    std::vector<TimeSeriesDataPoint> out;
    out.reserve(series.size());
    for (const TimeSeriesDataPoint& p : series) {
        if (!keepInformation && p.series == information) continue;
        if (!keepWarnings && p.series == warnings) continue;
        if (!keepErrors && p.series == errors) continue;
        out.push_back(p);
    }
    return out;
}

EventLogController::EventLogController(AppState& appState, QObject* parent)
    : QObject(parent)
    , appState_(appState)
    , results_(std::make_shared<const EventLogResults>()) {
    const auto restart = [this] {
        recompute();
        refreshDisplayedEntries();
    };
    connect(&appState_, &AppState::dateStartChanged, this, restart);
    connect(&appState_, &AppState::dateEndChanged, this, restart);
    // Files loaded in another window change the entries under this one too.
    connect(&appState_.data(), &DataStore::dataVersionChanged, this, restart);
    connect(&timelineRange_, &TimelineRangeSelection::committedRangeDidChange, this,
            &EventLogController::refreshDisplayedEntries);
}

// The completion callback writes members through this, so pending work is dropped before they are
// destroyed.
EventLogController::~EventLogController() {
    recompute_.cancel();
    timelineRange_.cancelPendingCommit();
}

void EventLogController::setSelectedSeverities(std::set<Severity> severities) {
    if (severities == selectedSeverities_) return;
    selectedSeverities_ = std::move(severities);
    emit selectedSeveritiesChanged();
    refreshDisplayedEntries();
}

void EventLogController::toggleSeverity(Severity severity) {
    std::set<Severity> next = selectedSeverities_;
    // erase() returns how many elements it removed, so 0 means the severity was absent and has to
    // be added.
    if (!next.erase(severity)) next.insert(severity);
    setSelectedSeverities(std::move(next));
}

void EventLogController::setCategoryFilter(std::optional<EventCategory> category) {
    if (category == categoryFilter_) return;
    categoryFilter_ = category;
    emit categoryFilterChanged();
    recompute();
    refreshDisplayedEntries();
}

std::vector<TimeSeriesDataPoint> EventLogController::filteredTimelineSeries() const {
    return filterTimelineSeries(results_->timelineSeries, selectedSeverities_);
}

EntryView<EventLogEntry> EventLogController::windowEntries() const {
    return appState_.filteredEventEntries();
}

void EventLogController::recompute() {
    setComputing(true);
    const EntryView<EventLogEntry> entries = appState_.filteredEventEntries();
    const std::optional<EventCategory> category = categoryFilter_;
    // The work captures copies of its inputs and not this, so a filter changed meanwhile cannot
    // alter a running computation.
    recompute_.start(
        [entries, category](const RecomputeToken&) { return computeEventLogResults(entries, category); },
        [this](EventLogResults&& results) {
            // A new object replaces the old one, so whoever still holds the earlier pointer keeps
            // consistent figures. The flag is set before the signal so that listeners already see
            // hasResults() as true.
            results_ = std::make_shared<const EventLogResults>(std::move(results));
            hasResults_ = true;
            emit resultsChanged();
            setComputing(false);
        });
}

void EventLogController::refreshDisplayedEntries() {
    displayedEntries_ = narrowEventEntries(appState_.filteredEventEntries(), selectedSeverities_,
                                           categoryFilter_, timelineRange_.committedRange());
    emit displayedEntriesChanged();
}

void EventLogController::appeared() {
    recompute();
    refreshDisplayedEntries();
}

void EventLogController::disappeared() {
    recompute_.cancel();
    timelineRange_.cancelPendingCommit();
}

void EventLogController::setComputing(bool computing) {
    // A recompute that replaces a running one finds the flag already set and emits nothing.
    if (computing == isComputing_) return;
    isComputing_ = computing;
    emit computingChanged(computing);
}

} // namespace quorvane
