/*
 * Holds what the Client Stats screen shows and settles what a change costs: recompute runs the
 * whole analysis in the background, while refreshRows only cuts the raw rows anew from the
 * window's entries. A committed range takes the second path and then has the raw section opened
 * and brought up.
 */
#include "views/stats/ClientStatsController.h"

#include "state/AppState.h"
#include "views/shared/EntrySelection.h"
#include "views/stats/ClientStatsPrint.h"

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
    struct Computed {
        std::shared_ptr<const ClientStatsResults> results;
        double clientNameWidth = 0;
    };
    // The work captures copies of the entry view and the font, not `this`; members change only in
    // the second callback, where figures and column width are stored together so that they match.
    startComputation(
        [entries, font = clientNameFont_](const RecomputeToken&) {
            auto results = std::make_shared<const ClientStatsResults>(computeClientStatsResults(entries));
            const double width = clientNameColumnWidth(results->clientSummary, font);
            return Computed{std::move(results), width};
        },
        [this](Computed&& computed) {
            results_ = std::move(computed.results);
            clientNameWidth_ = computed.clientNameWidth;
        });
}

void ClientStatsController::refreshRows() {
    displayedRawEntries_ = entriesInRange(windowEntries(), timelineRange().committedRange());
    emit displayedRawEntriesChanged();
}

void ClientStatsController::onCommittedRangeChanged(OptionalDateRange range) {
    // Rows first, so that the section opens on the narrowed list.
    refreshRows();
    if (!range) return; // "Clear" leaves the section as it is
    setShowRawData(true);
    emit rawSectionRequested();
}

} // namespace quorvane
