/*
 * Holds a statistics screen's figures and rows to its data, but only while the screen is shown.
 * Date and store signals share one slot that returns at once when the screen is hidden, so a
 * change made meanwhile is picked up by the full restart in appeared(). Leaving the screen drops
 * both the running computation and a range commit still pending.
 */
#include "views/shared/AnalysisScreenController.h"

#include "model/store/DataStore.h"
#include "state/AppState.h"

namespace quorvane {

AnalysisScreenController::AnalysisScreenController(AppState& appState, QObject* parent)
    : QObject(parent)
    , appState_(appState) {
    connect(&appState_, &AppState::dateStartChanged, this, &AnalysisScreenController::onSourceChanged);
    connect(&appState_, &AppState::dateEndChanged, this, &AnalysisScreenController::onSourceChanged);
    // Files loaded in another window change the entries under this one too.
    connect(&appState_.data(), &DataStore::dataVersionChanged, this,
            &AnalysisScreenController::onSourceChanged);
}

AnalysisScreenController::~AnalysisScreenController() {
    recompute_.cancel();
    timelineRange_.cancelPendingCommit();
}

void AnalysisScreenController::appeared() {
    active_ = true;
    recompute();
    refreshRows();
}

void AnalysisScreenController::disappeared() {
    active_ = false;
    recompute_.cancel();
    timelineRange_.cancelPendingCommit();
}

void AnalysisScreenController::onSourceChanged() {
    if (!active_) return;
    recompute();
    refreshRows();
}

// Signals transitions only: a run started while another is under way finds the flag already true
// and emits nothing.
void AnalysisScreenController::setComputing(bool computing) {
    if (computing == isComputing_) return;
    isComputing_ = computing;
    emit computingChanged(computing);
}

} // namespace quorvane
