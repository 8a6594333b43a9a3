#include "views/access/AccessLogController.h"

#include "components/style/Palette.h"
#include "model/Timestamps.h"
#include "model/store/DataStore.h"
#include "model/work/ParallelWork.h"
#include "server/ServerConnectionState.h"
#include "state/AppState.h"

#include <QHash>
#include <algorithm>
#include <functional>
#include <memory>

namespace quorvane {

namespace {

// The figures of the last pass of the window's Access screen, with the date
// window and the data they were computed over: the screen is built afresh at
// every visit, and a visit over that same window of the same data shows them
// at once rather than computing them again. Held by the window's state, gone
// with it.
class KeptAccessResults : public QObject {
public:
    explicit KeptAccessResults(QObject* parent)
        : QObject(parent) {
        setObjectName(QString::fromLatin1(kName));
    }

    static KeptAccessResults& of(AppState& state) {
        auto* kept = static_cast<KeptAccessResults*>(
            state.findChild<QObject*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly));
        return kept ? *kept : *new KeptAccessResults(&state);
    }

    void keep(const DateWindowKey& key, std::shared_ptr<const AccessShownResults> results) {
        key_ = key;
        results_ = std::move(results);
        ++generation_;
    }
    // Counts what was kept, so that a screen knows whether it shows it already.
    std::uint64_t generation() const { return generation_; }

    // The figures of exactly this window of this data, if kept.
    std::shared_ptr<const AccessShownResults> resultsFor(const DateWindowKey& key) const {
        return results_ && key == key_ ? results_ : nullptr;
    }

private:
    static constexpr const char* kName = "keptAccessResults";
    DateWindowKey key_;
    std::shared_ptr<const AccessShownResults> results_;
    std::uint64_t generation_ = 0;
};

// The day of each time, in chunks on every core. Times a quarter of an hour
// apart at most share their day in every time zone (offsets and changes of
// daylight time fall on quarter hours), so one text serves a quarter hour.
std::vector<QString> dayTexts(std::size_t count, const std::function<EpochMs(std::size_t)>& at) {
    std::vector<QString> days(count);
    const std::size_t chunk = 4096;
    runInParallel((count + chunk - 1) / chunk, [&](std::size_t part) {
        QHash<EpochMs, QString> known;
        for (std::size_t i = part * chunk; i < std::min(count, (part + 1) * chunk); ++i) {
            const EpochMs time = at(i);
            const EpochMs quarter = time >= 0 ? time / 900'000 : (time - 899'999) / 900'000;
            auto found = known.constFind(quarter);
            if (found == known.constEnd()) found = known.insert(quarter, formatDay(time));
            days[i] = *found;
        }
    });
    return days;
}

} // namespace

AccessShownResults withShownDays(AccessRecomputeResults&& figures) {
    AccessShownResults shown;
    shown.figures = std::move(figures);
    const auto& users = shown.figures.userActivityData;
    const auto& databases = shown.figures.databaseActivityData;
    shown.firstSeenDays = dayTexts(users.size(), [&](std::size_t i) { return users[i].firstSeen; });
    shown.lastSeenDays = dayTexts(users.size(), [&](std::size_t i) { return users[i].lastSeen; });
    shown.lastAccessedDays =
        dayTexts(databases.size(), [&](std::size_t i) { return databases[i].lastAccessed; });
    return shown;
}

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
    // The figures an earlier visit computed over the same entries are shown
    // from the start.
    takeKeptResults();
}

bool AccessLogController::takeKeptResults() {
    const KeptAccessResults& kept = KeptAccessResults::of(appState_);
    std::shared_ptr<const AccessShownResults> results = kept.resultsFor(appState_.dateWindowKey());
    if (!results) return false;
    if (keptGeneration_ != kept.generation()) {
        keptGeneration_ = kept.generation();
        applyResults(std::move(results));
    }
    return true;
}

void AccessLogController::applyResults(std::shared_ptr<const AccessShownResults> results) {
    clientTypeChartData_ = makePieChartData(results->figures.clientTypeCounts, accessClientTypeColors());
    results_ = std::move(results);
    hasResults_ = true;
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
        // Figures kept from a pass over these very entries stand; others
        // are computed.
        const std::uint64_t shown = keptGeneration_;
        if (!takeKeptResults())
            recompute();
        else if (keptGeneration_ != shown)
            emit resultsChanged();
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
    const DateWindowKey key = appState_.dateWindowKey();
    recompute_.start(
        [snapshot](const RecomputeToken&) {
            return std::make_shared<const AccessShownResults>(withShownDays(computeAccessResults(snapshot)));
        },
        [this, key](std::shared_ptr<const AccessShownResults>&& results) {
            KeptAccessResults& kept = KeptAccessResults::of(appState_);
            kept.keep(key, results);
            keptGeneration_ = kept.generation();
            applyResults(std::move(results));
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
    return filterUserActivity(userActivityData(), activityTypeFilter_);
}

std::vector<std::uint32_t> AccessLogController::filteredUserRows() const {
    return userActivityRowsOfType(userActivityData(), activityTypeFilter_);
}

QStringList AccessLogController::availableActivityTypes() const {
    return quorvane::availableActivityTypes(userActivityData());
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
