/*
 * Keeps the figures and rows of a script log in step with the loaded data, the date window and the
 * selections. A source change reruns the computation while the screen is shown and refilters the
 * rows either way. A bar click or a committed timeline range goes through filtersEdited(), which
 * refilters the rows and leaves the figures alone.
 */
#include "views/scriptlogs/ScriptLogController.h"

#include "model/ErrorCodes.h"
#include "model/store/DataStore.h"
#include "state/AppState.h"

namespace quorvane {

ScriptLogController::ScriptLogController(AppState& appState, ScriptLogSource source, QObject* parent)
    : QObject(parent)
    , appState_(appState)
    , source_(std::move(source))
    , results_(std::make_shared<const ScriptLogResults>()) {
    connect(&appState_, &AppState::dateStartChanged, this, &ScriptLogController::onSourceChanged);
    connect(&appState_, &AppState::dateEndChanged, this, &ScriptLogController::onSourceChanged);
    // Files loaded while the screen is shown change its figures as well.
    connect(&appState_.data(), &DataStore::dataVersionChanged, this, &ScriptLogController::onSourceChanged);
    connect(&timelineRange_, &TimelineRangeSelection::committedRangeDidChange, this,
            &ScriptLogController::filtersEdited);
}

ScriptLogController::~ScriptLogController() {
    recompute_.cancel();
    timelineRange_.cancelPendingCommit();
}

// A hidden screen skips the background pass; appeared() makes up for it.
void ScriptLogController::onSourceChanged() {
    if (active_) recompute();
    refreshDisplayedEntries();
}

void ScriptLogController::appeared() {
    active_ = true;
    recompute();
    refreshDisplayedEntries();
}

void ScriptLogController::disappeared() {
    active_ = false;
    recompute_.cancel();
    timelineRange_.cancelPendingCommit();
    // The dropped pass no longer reaches the callback that would clear the busy flag, so it is
    // cleared here.
    setComputing(false);
}

void ScriptLogController::setComputing(bool computing) {
    if (computing_ == computing) return;
    computing_ = computing;
    emit computingChanged(computing);
}

void ScriptLogController::recompute() {
    setComputing(true);
    // The entries and the compute function are copied into the job, so the worker does not read
    // this object.
    const FilteredEntries snapshot = windowEntries();
    recompute_.start(
        [snapshot, compute = source_.compute](const RecomputeToken&) { return compute(snapshot); },
        [this](ScriptLogResults&& results) {
            // A new object replaces the old one, so a holder of the earlier pointer keeps a
            // consistent set of figures. Both flags are settled before resultsChanged goes out.
            results_ = std::make_shared<const ScriptLogResults>(std::move(results));
            hasResults_ = true;
            setComputing(false);
            emit resultsChanged();
        });
}

ScriptTableFilters ScriptLogController::filters() const {
    ScriptTableFilters filters = filters_;
    filters.range = timelineRange_.committedRange();
    return filters;
}

void ScriptLogController::filtersEdited() {
    emit filtersChanged();
    refreshDisplayedEntries();
}

void ScriptLogController::toggleBar(ScriptChart chart, const QString& label) {
    const auto toggle = [&](std::optional<QString>& field) {
        field = field == label ? std::nullopt : std::optional(label);
    };
    switch (chart) {
    case ScriptChart::errorCode: {
        // The label is turned back into its number. With 401 selected, the bar for 401 clears the
        // selection and the bar for 105 replaces it; a label without a number returns before a
        // signal is sent.
        const std::optional<std::int64_t> code = errorCodeOfBarLabel(label);
        if (!code) return;
        filters_.errorCode = filters_.errorCode == code ? std::nullopt : code;
        break;
    }
    case ScriptChart::script:
        toggle(filters_.script);
        break;
    case ScriptChart::detail:
        toggle(filters_.detail);
        break;
    }
    filtersEdited();
}

void ScriptLogController::clearSelection(ScriptChart chart) {
    switch (chart) {
    case ScriptChart::errorCode:
        filters_.errorCode.reset();
        break;
    case ScriptChart::script:
        filters_.script.reset();
        break;
    case ScriptChart::detail:
        filters_.detail.reset();
        break;
    }
    filtersEdited();
}

std::optional<QString> ScriptLogController::selectionText(ScriptChart chart) const {
    switch (chart) {
    case ScriptChart::errorCode:
        return filters_.errorCode ? std::optional(fmErrorDisplayText(*filters_.errorCode)) : std::nullopt;
    case ScriptChart::script:
        return filters_.script;
    case ScriptChart::detail:
        break;
    }
    return filters_.detail;
}

FilteredEntries ScriptLogController::windowEntries() const {
    return appState_.filteredEntries(source_.type);
}

void ScriptLogController::refreshDisplayedEntries() {
    // Filtering starts from the full window, not from the rows shown before, so clearing a
    // selection brings rows back.
    displayedEntries_ = source_.filter(windowEntries(), filters());
    emit displayedEntriesChanged();
}

} // namespace quorvane
