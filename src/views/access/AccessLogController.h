#pragma once

// The state of the Access log screen: its table filters, the User Activity
// type limit, the expanded rows, and the figures of the last finished
// background pass over the window's date-filtered Access entries. The pass
// runs when the screen comes on screen and again whenever the date window or
// the store's data changes while it is shown; the filters never restart it.
// The window keeps the figures of its last pass with the date window and data
// version they were computed over: a visit over that same window of the
// same data shows them from the start and runs none. GUI thread only.

#include "analysis/AccessLogAnalysis.h"
#include "components/charts/ChartData.h"
#include "views/shared/ViewRecompute.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace quorvane {

class AppState;
class ServerConnectionState;

// The figures of a pass with the days the activity sections show, one per
// row: made on the pass's thread, since formatting the days of thousands of
// users would hold the window.
struct AccessShownResults {
    AccessRecomputeResults figures;
    std::vector<QString> firstSeenDays; // of figures.userActivityData
    std::vector<QString> lastSeenDays;
    std::vector<QString> lastAccessedDays; // of figures.databaseActivityData
};
// Adds the day texts to the figures of a pass.
AccessShownResults withShownDays(AccessRecomputeResults&& figures);

// Slice colours of the client-type donut; other types are gray.
ColorMap accessClientTypeColors();

class AccessLogController : public QObject {
    Q_OBJECT
public:
    explicit AccessLogController(AppState& appState, QObject* parent = nullptr);
    ~AccessLogController() override;

    AppState& appState() const { return appState_; }

    // --- lifecycle: a pass runs on activation and on every later trigger ---
    void setActive(bool active); // inactive: the running pass is dropped
    bool isActive() const { return active_; }
    void recompute();
    bool isComputing() const { return computing_; }
    // False until the first pass has delivered: the figures are not known yet,
    // and nothing may present the empty results as final.
    bool hasResults() const { return hasResults_; }

    // --- results of the last finished pass ---
    const AccessSummary& summary() const { return results_->figures.summary; }
    const std::vector<UserActivityRow>& userActivityData() const {
        return results_->figures.userActivityData;
    }
    const std::vector<DatabaseActivityRow>& databaseActivityData() const {
        return results_->figures.databaseActivityData;
    }
    const std::vector<PieChartDataPoint>& clientTypeChartData() const { return clientTypeChartData_; }
    const std::vector<AccessAction>& availableActions() const { return results_->figures.availableActions; }
    // The figures with their day texts, shared: a list that builds its rows
    // as they come into view holds them for as long as it shows them.
    const std::shared_ptr<const AccessShownResults>& shownResults() const { return results_; }

    // --- the table's filters ---
    const std::optional<AccessAction>& actionFilter() const { return filters_.action; }
    const std::optional<QString>& selectedClient() const { return filters_.client; }
    const std::optional<QString>& selectedDatabase() const { return filters_.database; }
    const AccessTableFilters& filters() const { return filters_; }
    bool hasFilter() const { return !filters_.isEmpty(); }
    void setActionFilter(std::optional<AccessAction> action);
    void selectClient(const QString& displayName);
    void selectDatabase(const QString& databaseName);
    void clearFilters(); // leaves the activity type alone

    // The window's date-filtered Access entries, then narrowed by the filters,
    // in store order.
    EntryView<AccessLogEntry> dateWindowEntries() const;
    EntryView<AccessLogEntry> displayedEntries() const;

    // --- User Activity ---
    const QString& activityTypeFilter() const { return activityTypeFilter_; }
    void setActivityTypeFilter(const QString& type);
    std::vector<UserActivityRow> filteredUserActivity() const;
    // The same rows as their places in userActivityData().
    std::vector<std::uint32_t> filteredUserRows() const;
    QStringList availableActivityTypes() const;

    // --- expanded rows (never pruned) ---
    const QSet<QString>& expandedDatabases() const { return expandedDatabases_; }
    const QSet<QString>& expandedUsers() const { return expandedUsers_; }
    void toggleDatabaseExpansion(const QString& databaseName);
    void toggleUserExpansion(const QString& clientName);

    // --- live server ---
    const ServerConnectionState* server() const;
    bool isServerConnected() const;

signals:
    void resultsChanged();
    void computingChanged(bool computing);
    void filtersChanged();
    void activityTypeFilterChanged();
    void expansionChanged();
    void serverChanged();
    // The date window or the loaded data changed: the entries are new.
    void entriesChanged();

private:
    // Takes the figures kept from an earlier pass over the entries of now,
    // if any (false: none kept); announces nothing.
    bool takeKeptResults();
    void applyResults(std::shared_ptr<const AccessShownResults> results);
    void onSourceChanged();
    void setComputing(bool computing);
    void watchServer();

    AppState& appState_;
    ViewRecompute recompute_{this};
    bool active_ = false;
    bool computing_ = false;
    bool hasResults_ = false;
    std::uint64_t keptGeneration_ = 0; // of the window's kept figures these are (0: none)
    std::shared_ptr<const AccessShownResults> results_ = std::make_shared<const AccessShownResults>();
    std::vector<PieChartDataPoint> clientTypeChartData_;
    AccessTableFilters filters_;
    QString activityTypeFilter_ = QStringLiteral("Pro");
    QSet<QString> expandedDatabases_;
    QSet<QString> expandedUsers_;
    QObject* watchedServer_ = nullptr;
};

} // namespace quorvane
