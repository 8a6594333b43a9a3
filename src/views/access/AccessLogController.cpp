#include "views/access/AccessLogController.h"

#include "components/style/Palette.h"
#include "model/store/DataStore.h"
#include "server/ServerConnectionState.h"
#include "state/AppState.h"

namespace quorvane {

ColorMap accessClientTypeColors() {
    return ColorMap{
        {QStringLiteral("Pro"), paletteColor(SystemColor::blue)},
        {QStringLiteral("WebDirect"), paletteColor(SystemColor::orange)},
        {QStringLiteral("ODBC"), paletteColor(SystemColor::purple)},
        {QStringLiteral("Go"), paletteColor(SystemColor::green)},
        {QStringLiteral("Data API"), paletteColor(SystemColor::indigo)},
        {QStringLiteral("PSoS"), paletteColor(SystemColor::teal)},
    };
}

AccessLogController::AccessLogController(AppState& appState, QObject* parent)
    : QObject(parent)
    , appState_(appState) {
    DataStore& store = appState_.data();
    connect(&appState_, &AppState::dateStartChanged, this, &AccessLogController::onSourceChanged);
    connect(&appState_, &AppState::dateEndChanged, this, &AccessLogController::onSourceChanged);
    // Files loaded in another window change the entries as much as a new date window.
    connect(&store, &DataStore::dataVersionChanged, this, &AccessLogController::onSourceChanged);
    watchServer();
}

AccessLogController::~AccessLogController() {
    recompute_.cancel();
}

void AccessLogController::watchServer() {
    const auto* server = this->server();
    if (!server || server == watchedServer_) return;
    watchedServer_ = const_cast<ServerConnectionState*>(server);
    connect(server, &ServerConnectionState::statusChanged, this, &AccessLogController::serverChanged);
    connect(server, &ServerConnectionState::recordChanged, this, [this](ServerRecord record) {
        switch (record) {
        case ServerRecord::databases:
        case ServerRecord::clients:
        case ServerRecord::proGoTimeout:
        case ServerRecord::webDirectTimeout:
        case ServerRecord::xdbcConfig:
            emit serverChanged();
            break;
        default:
            break;
        }
    });
    connect(server, &QObject::destroyed, this, [this] { watchedServer_ = nullptr; });
}

void AccessLogController::onSourceChanged() {
    emit entriesChanged();
    if (active_) recompute();
}

void AccessLogController::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    if (active) {
        recompute();
    } else {
        // Leaving the screen: whatever is running never writes its results.
        recompute_.cancel();
    }
}

void AccessLogController::setComputing(bool computing) {
    if (computing_ == computing) return;
    computing_ = computing;
    emit computingChanged(computing);
}

void AccessLogController::recompute() {
    setComputing(true);
    const EntryView<AccessLogEntry> snapshot = appState_.filteredAccessEntries();
    recompute_.start([snapshot](const RecomputeToken&) { return computeAccessResults(snapshot); },
                     [this](AccessRecomputeResults&& results) {
                         clientTypeChartData_ =
                             makePieChartData(results.clientTypeCounts, accessClientTypeColors());
                         results_ = std::move(results);
                         hasResults_ = true;
                         setComputing(false);
                         emit resultsChanged();
                     });
}

void AccessLogController::setActionFilter(std::optional<AccessAction> action) {
    if (filters_.action == action) return;
    filters_.action = action;
    emit filtersChanged();
}

void AccessLogController::selectClient(const QString& displayName) {
    if (filters_.client == displayName) return;
    filters_.client = displayName;
    emit filtersChanged();
}

void AccessLogController::selectDatabase(const QString& databaseName) {
    if (filters_.database == databaseName) return;
    filters_.database = databaseName;
    emit filtersChanged();
}

void AccessLogController::clearFilters() {
    if (filters_.isEmpty()) return;
    filters_ = {};
    emit filtersChanged();
}

EntryView<AccessLogEntry> AccessLogController::dateWindowEntries() const {
    return appState_.filteredAccessEntries();
}

EntryView<AccessLogEntry> AccessLogController::displayedEntries() const {
    return filterAccessEntries(dateWindowEntries(), filters_);
}

void AccessLogController::setActivityTypeFilter(const QString& type) {
    if (activityTypeFilter_ == type) return;
    activityTypeFilter_ = type;
    emit activityTypeFilterChanged();
}

std::vector<UserActivityRow> AccessLogController::filteredUserActivity() const {
    return filterUserActivity(results_.userActivityData, activityTypeFilter_);
}

QStringList AccessLogController::availableActivityTypes() const {
    return quorvane::availableActivityTypes(results_.userActivityData);
}

void AccessLogController::toggleDatabaseExpansion(const QString& databaseName) {
    if (!expandedDatabases_.remove(databaseName)) expandedDatabases_.insert(databaseName);
    emit expansionChanged();
}

void AccessLogController::toggleUserExpansion(const QString& clientName) {
    if (!expandedUsers_.remove(clientName)) expandedUsers_.insert(clientName);
    emit expansionChanged();
}

const ServerConnectionState* AccessLogController::server() const {
    return qobject_cast<const ServerConnectionState*>(appState_.data().serverConnection());
}

bool AccessLogController::isServerConnected() const {
    const auto* server = this->server();
    return server && server->status().kind == ConnectionStatus::Kind::connected;
}

} // namespace quorvane
