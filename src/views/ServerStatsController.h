#pragma once

// The state of the Server Stats screen apart from its widgets: the figures of
// the last background computation over the window's date-filtered statistics
// samples, the charts' shared drag-to-filter range and the samples the table
// shows, plus the live server's facts the screen puts beside its figures
// (configured cache size, most Pro connections).
//
// The figures always cover the whole date window; a committed range narrows
// only the table. A new date window or new data restarts the computation
// while the screen is shown. GUI thread only.

#include "analysis/ServerStatsAnalysis.h"
#include "components/charts/TimelineRangeSelection.h"
#include "model/EntryView.h"
#include "views/ViewRecompute.h"

#include <QObject>
#include <memory>
#include <optional>

namespace quorvane {

class AppState;
class ServerConnectionState;

class ServerStatsController : public QObject {
    Q_OBJECT
public:
    explicit ServerStatsController(AppState& appState, QObject* parent = nullptr);
    ~ServerStatsController() override;

    AppState& appState() const { return appState_; }

    // --- figures ---
    // Never null; the empty results until the first computation is stored.
    const std::shared_ptr<const ServerStatsResults>& results() const { return results_; }
    bool isComputing() const { return isComputing_; }
    bool hasResults() const { return hasResults_; }

    // --- the live server (none while not connected or not reported) ---
    std::optional<std::int64_t> serverCacheSize() const;
    std::optional<std::int64_t> serverMaxProConnections() const;
    // The two checks settled from the summary when shown.
    QString cacheHitMessage() const;
    ClientsChartScale clientsChartScale() const;

    // --- rows ---
    TimelineRangeSelection& timelineRange() { return timelineRange_; }
    const TimelineRangeSelection& timelineRange() const { return timelineRange_; }
    EntryView<StatsEntry> windowEntries() const;
    const EntryView<StatsEntry>& displayedEntries() const { return displayedEntries_; }

    void recompute();
    void refreshDisplayedEntries();
    void appeared();
    void disappeared();

signals:
    void resultsChanged();
    void computingChanged(bool computing);
    void displayedEntriesChanged();
    void serverChanged();

private:
    void onSourceChanged();
    void setComputing(bool computing);
    const ServerConnectionState* connectedServer() const;

    AppState& appState_;
    std::shared_ptr<const ServerStatsResults> results_;
    bool isComputing_ = false;
    bool hasResults_ = false;
    bool active_ = false;
    TimelineRangeSelection timelineRange_;
    EntryView<StatsEntry> displayedEntries_;
    ViewRecompute recompute_{this};
};

} // namespace quorvane
