/*
 * Keeps the server statistics figures and the table's rows on two separate paths. recompute()
 * evaluates the window's entries in the background and stores the finished results, while
 * refreshRows() cuts the same entries to the committed range without recomputing anything. Facts
 * about the live server are looked up anew on each call, and serverChanged tells listeners to ask
 * again.
 */
#include "views/stats/ServerStatsController.h"

#include "model/store/DataStore.h"
#include "server/ServerConnectionState.h"
#include "state/AppState.h"
#include "views/shared/EntrySelection.h"

namespace quorvane {

ServerStatsController::ServerStatsController(AppState& appState, QObject* parent)
    : AnalysisScreenController(appState, parent)
    , results_(std::make_shared<const ServerStatsResults>()) {
    connect(&timelineRange(), &TimelineRangeSelection::committedRangeDidChange, this,
            &ServerStatsController::refreshRows);
    // The cast gives null when there is no connection object of this type; serverChanged is then
    // not wired up.
    if (auto* server = qobject_cast<ServerConnectionState*>(appState.data().serverConnection())) {
        connect(server, &ServerConnectionState::statusChanged, this, &ServerStatsController::serverChanged);
        // Other records are ignored because both server facts offered here are read from the
        // configuration.
        connect(server, &ServerConnectionState::recordChanged, this, [this](ServerRecord record) {
            if (record == ServerRecord::serverConfig) emit serverChanged();
        });
    }
}

const ServerConnectionState* ServerStatsController::connectedServer() const {
    const auto* server = qobject_cast<const ServerConnectionState*>(appState().data().serverConnection());
    if (!server || server->status().kind != ConnectionStatus::Kind::connected) return nullptr;
    return server;
}

std::optional<std::int64_t> ServerStatsController::serverCacheSize() const {
    const auto* server = connectedServer();
    if (!server || !server->serverConfig()) return std::nullopt;
    return server->serverConfig()->cacheSize;
}

std::optional<std::int64_t> ServerStatsController::serverMaxProConnections() const {
    const auto* server = connectedServer();
    if (!server || !server->serverConfig()) return std::nullopt;
    return server->serverConfig()->maxProConnections;
}

QString ServerStatsController::cacheHitMessage() const {
    // The qualification is required: inside the class the plain name finds this member, which
    // hides the free function.
    return quorvane::cacheHitMessage(results_->summary.avgCacheHit, serverCacheSize());
}

ClientsChartScale ServerStatsController::clientsChartScale() const {
    return quorvane::clientsChartScale(results_->clientChartData, serverMaxProConnections());
}

EntryView<StatsEntry> ServerStatsController::windowEntries() const {
    return appState().filteredStatsEntries();
}

void ServerStatsController::recompute() {
    const EntryView<StatsEntry> entries = windowEntries();
    // The entries are captured by value, so the run works on the window as it was when it started.
    startComputation([entries](const RecomputeToken&) { return computeServerStatsResults(entries); },
                     [this](ServerStatsResults&& results) {
                         // A new object replaces the old one, so whoever still holds the earlier
                         // pointer keeps a consistent set of figures.
                         results_ = std::make_shared<const ServerStatsResults>(std::move(results));
                     });
}

void ServerStatsController::refreshRows() {
    displayedEntries_ = entriesInRange(windowEntries(), timelineRange().committedRange());
    emit displayedEntriesChanged();
}

} // namespace quorvane
