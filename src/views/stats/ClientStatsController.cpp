#include "views/stats/ClientStatsController.h"

#include "state/AppState.h"
#include "views/shared/EntrySelection.h"

namespace quorvane {

ClientStatsController::ClientStatsController(AppState& appState, QObject* parent)
    : AnalysisScreenController(appState, parent)
    , results_(std::make_shared<const ClientStatsResults>()) {
    connect(&timelineRange(), &TimelineRangeSelection::committedRangeDidChange, this,
            &ClientStatsController::onCommittedRangeChanged);
}

EntryView<ClientStatsEntry> ClientStatsController::windowEntries() const {
    return appState().filteredClientStatsEntries();
}

void ClientStatsController::setShowRawData(bool show) {
    if (show == showRawData_) return;
    showRawData_ = show;
    emit showRawDataChanged(show);
}

void ClientStatsController::recompute() {
    const EntryView<ClientStatsEntry> entries = windowEntries();
    startComputation([entries](const RecomputeToken&) { return computeClientStatsResults(entries); },
                     [this](ClientStatsResults&& results) {
                         results_ = std::make_shared<const ClientStatsResults>(std::move(results));
                     });
}

void ClientStatsController::refreshRows() {
    displayedRawEntries_ = entriesInRange(windowEntries(), timelineRange().committedRange());
    emit displayedRawEntriesChanged();
}

void ClientStatsController::onCommittedRangeChanged(OptionalDateRange range) {
    refreshRows();
    if (!range) return; // "Clear" leaves the section as it is
    setShowRawData(true);
    emit rawSectionRequested();
}

} // namespace quorvane
