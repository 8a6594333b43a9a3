#include "views/ServerStatsController.h"

#include "app/AppState.h"
#include "model/DataStore.h"
#include "server/ServerConnectionState.h"
#include "views/EntrySelection.h"

namespace quorvane {

ServerStatsController::ServerStatsController(AppState& appState, QObject* parent)
    : QObject(parent)
    , appState_(appState)
    , results_(std::make_shared<const ServerStatsResults>()) {
    connect(&appState_, &AppState::dateStartChanged, this, &ServerStatsController::onSourceChanged);
    connect(&appState_, &AppState::dateEndChanged, this, &ServerStatsController::onSourceChanged);
    // Files loaded in another window change the entries under this one too.
    connect(&appState_.data(), &DataStore::dataVersionChanged, this, &ServerStatsController::onSourceChanged);
    connect(&timelineRange_, &TimelineRangeSelection::committedRangeDidChange, this,
            &ServerStatsController::refreshDisplayedEntries);
    if (auto* server = qobject_cast<ServerConnectionState*>(appState_.data().serverConnection())) {
        connect(server, &ServerConnectionState::statusChanged, this, &ServerStatsController::serverChanged);
        connect(server, &ServerConnectionState::recordChanged, this, [this](ServerRecord record) {
            if (record == ServerRecord::serverConfig) emit serverChanged();
        });
    }
}

ServerStatsController::~ServerStatsController() {
    recompute_.cancel();
    timelineRange_.cancelPendingCommit();
}

const ServerConnectionState* ServerStatsController::connectedServer() const {
    const auto* server = qobject_cast<const ServerConnectionState*>(appState_.data().serverConnection());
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
    return quorvane::cacheHitMessage(results_->summary.avgCacheHit, serverCacheSize());
}

ClientsChartScale ServerStatsController::clientsChartScale() const {
    return quorvane::clientsChartScale(results_->clientChartData, serverMaxProConnections());
}

EntryView<StatsEntry> ServerStatsController::windowEntries() const {
    return appState_.filteredStatsEntries();
}

void ServerStatsController::recompute() {
    setComputing(true);
    const EntryView<StatsEntry> entries = windowEntries();
    recompute_.start([entries](const RecomputeToken&) { return computeServerStatsResults(entries); },
                     [this](ServerStatsResults&& results) {
                         results_ = std::make_shared<const ServerStatsResults>(std::move(results));
                         hasResults_ = true;
                         emit resultsChanged();
                         setComputing(false);
                     });
}

void ServerStatsController::refreshDisplayedEntries() {
    displayedEntries_ = entriesInRange(windowEntries(), timelineRange_.committedRange());
    emit displayedEntriesChanged();
}

void ServerStatsController::appeared() {
    active_ = true;
    recompute();
    refreshDisplayedEntries();
}

void ServerStatsController::disappeared() {
    active_ = false;
    recompute_.cancel();
    timelineRange_.cancelPendingCommit();
}

void ServerStatsController::onSourceChanged() {
    if (!active_) return;
    recompute();
    refreshDisplayedEntries();
}

void ServerStatsController::setComputing(bool computing) {
    if (computing == isComputing_) return;
    isComputing_ = computing;
    emit computingChanged(computing);
}

} // namespace quorvane
