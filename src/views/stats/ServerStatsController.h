#pragma once

// The state of the Server Stats screen apart from its widgets: the figures of
// the last background computation over the window's date-filtered statistics
// samples, the charts' shared drag-to-filter range and the samples the table
// shows, plus the live server's facts the screen puts beside its figures
// (configured cache size, most Pro connections).
//
// The figures always cover the whole date window; a committed range narrows
// only the table. GUI thread only.

#include "analysis/ServerStatsAnalysis.h"
#include "model/EntryView.h"
#include "views/shared/AnalysisScreenController.h"

#include <memory>
#include <optional>

namespace quorvane {

class ServerConnectionState;

class ServerStatsController : public AnalysisScreenController {
    Q_OBJECT
public:
    explicit ServerStatsController(AppState& appState, QObject* parent = nullptr);

    // Never null; the empty results until the first computation is stored.
    const std::shared_ptr<const ServerStatsResults>& results() const { return results_; }

    // --- the live server (none while not connected or not reported) ---
    std::optional<std::int64_t> serverCacheSize() const;
    std::optional<std::int64_t> serverMaxProConnections() const;
    // The two checks settled from the summary when shown.
    QString cacheHitMessage() const;
    ClientsChartScale clientsChartScale() const;

    EntryView<StatsEntry> windowEntries() const;
    const EntryView<StatsEntry>& displayedEntries() const { return displayedEntries_; }

    void recompute() override;
    void refreshRows() override;

signals:
    void displayedEntriesChanged();
    void serverChanged();

private:
    const ServerConnectionState* connectedServer() const;

    std::shared_ptr<const ServerStatsResults> results_;
    EntryView<StatsEntry> displayedEntries_;
};

} // namespace quorvane
