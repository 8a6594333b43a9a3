/*
 * Turns show, hide and source-change events into a fresh set of entries and a summary worked out
 * from it. The entries are published at once and the figures later, so between entriesChanged and
 * summaryChanged the summary still belongs to the previous entries.
 */
#include "views/webpublishing/FmscwpcController.h"

#include "model/store/DataStore.h"
#include "state/AppState.h"

namespace quorvane {

FmscwpcController::FmscwpcController(AppState& appState, QObject* parent)
    : QObject(parent)
    , appState_(appState) {
    connect(&appState_, &AppState::dateStartChanged, this, &FmscwpcController::onSourceChanged);
    connect(&appState_, &AppState::dateEndChanged, this, &FmscwpcController::onSourceChanged);
    connect(&appState_.data(), &DataStore::dataVersionChanged, this, &FmscwpcController::onSourceChanged);
}

FmscwpcController::~FmscwpcController() {
    recompute_.cancel();
}

// A change made while the screen is hidden is dropped, not queued; appeared() recomputes
// unconditionally and so picks it up.
void FmscwpcController::onSourceChanged() {
    if (active_) recompute();
}

void FmscwpcController::appeared() {
    active_ = true;
    recompute();
}

void FmscwpcController::disappeared() {
    active_ = false;
    recompute_.cancel();
}

void FmscwpcController::recompute() {
    entries_ = appState_.filteredEntries(LogType::fmscwpc);
    emit entriesChanged();
    // The task holds its own copy because the next recompute() reassigns entries_.
    const FilteredEntries snapshot = entries_;
    recompute_.start(
        [snapshot](const RecomputeToken&) {
            return computeFmscwpcSummary(EntryView<FmscwpcEntry>(snapshot));
        },
        [this](FmscwpcSummary&& summary) {
            summary_ = summary;
            hasResults_ = true;
            emit summaryChanged();
        });
}

} // namespace quorvane
