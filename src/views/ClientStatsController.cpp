#include "views/ClientStatsController.h"

#include "app/AppState.h"
#include "model/DataStore.h"
#include "views/EntrySelection.h"

namespace quorvane {

ClientStatsController::ClientStatsController(AppState& appState, QObject* parent)
    : QObject(parent)
    , appState_(appState)
    , results_(std::make_shared<const ClientStatsResults>()) {
    connect(&appState_, &AppState::dateStartChanged, this, &ClientStatsController::onSourceChanged);
    connect(&appState_, &AppState::dateEndChanged, this, &ClientStatsController::onSourceChanged);
    // Files loaded in another window change the entries under this one too.
    connect(&appState_.data(), &DataStore::dataVersionChanged, this, &ClientStatsController::onSourceChanged);
    connect(&timelineRange_, &TimelineRangeSelection::committedRangeDidChange, this,
            &ClientStatsController::onCommittedRangeChanged);
}

ClientStatsController::~ClientStatsController() {
    recompute_.cancel();
    timelineRange_.cancelPendingCommit();
}

EntryView<ClientStatsEntry> ClientStatsController::windowEntries() const {
    return appState_.filteredClientStatsEntries();
}

void ClientStatsController::setShowRawData(bool show) {
    if (show == showRawData_) return;
    showRawData_ = show;
    emit showRawDataChanged(show);
}

void ClientStatsController::recompute() {
    setComputing(true);
    const EntryView<ClientStatsEntry> entries = windowEntries();
    recompute_.start([entries](const RecomputeToken&) { return computeClientStatsResults(entries); },
                     [this](ClientStatsResults&& results) {
                         results_ = std::make_shared<const ClientStatsResults>(std::move(results));
                         hasResults_ = true;
                         emit resultsChanged();
                         setComputing(false);
                     });
}

void ClientStatsController::refreshDisplayedRawEntries() {
    displayedRawEntries_ = entriesInRange(windowEntries(), timelineRange_.committedRange());
    emit displayedRawEntriesChanged();
}

void ClientStatsController::appeared() {
    active_ = true;
    recompute();
    refreshDisplayedRawEntries();
}

void ClientStatsController::disappeared() {
    active_ = false;
    recompute_.cancel();
    timelineRange_.cancelPendingCommit();
}

void ClientStatsController::onSourceChanged() {
    if (!active_) return;
    recompute();
    refreshDisplayedRawEntries();
}

void ClientStatsController::onCommittedRangeChanged(OptionalDateRange range) {
    refreshDisplayedRawEntries();
    if (!range) return; // "Clear" leaves the section as it is
    setShowRawData(true);
    emit rawSectionRequested();
}

void ClientStatsController::setComputing(bool computing) {
    if (computing == isComputing_) return;
    isComputing_ = computing;
    emit computingChanged(computing);
}

} // namespace quorvane
