#pragma once

// The state of the Top Call Stats screen apart from its widgets: the figures
// of the last background computation over the window's date-filtered calls,
// the Top Operations metric, the three filters of the call table (one
// operation, one heat-map cell, the trend chart's committed range) and the
// calls the table shows, plus the Design Report lookups and the live
// server's database list that name and describe the top targets.
//
// The filters narrow only the call table; they never restart the
// computation, and a recomputation keeps them, except a heat-map cell whose
// row shows another day once the window has changed: that one is dropped
// rather than left filtering a day nobody chose. GUI thread only.

#include "analysis/TopCallStatsAnalysis.h"
#include "ddr/DDRResolver.h"
#include "model/EntryView.h"
#include "server/AdminApiRecords.h"
#include "views/shared/AnalysisScreenController.h"

#include <QList>
#include <memory>
#include <optional>

namespace quorvane {

// A selected heat-map cell: the row (a day of `heatmapDates`) and the hour.
struct HeatmapSelection {
    int row = 0;
    int col = 0;
    EpochMs day = 0; // the day the row showed when it was chosen
    friend bool operator==(const HeatmapSelection&, const HeatmapSelection&) = default;
};

// The calls of `window` that pass every filter that is set, in their order:
// exactly `operation`; in hour `col` of day `row` of `heatmapDates` (no cell
// filter when the row is past the list); inside `range`, both ends included.
EntryView<TopCallStatsEntry> narrowCalls(const EntryView<TopCallStatsEntry>& window,
                                         const std::optional<QString>& operation,
                                         std::optional<HeatmapSelection> cell,
                                         const std::vector<EpochMs>& heatmapDates, OptionalDateRange range);

class TopCallStatsController : public AnalysisScreenController {
    Q_OBJECT
public:
    explicit TopCallStatsController(AppState& appState, QObject* parent = nullptr);

    // --- figures ---
    // Never null; the empty results until the first computation is stored.
    const std::shared_ptr<const TopCallStatsResults>& results() const { return results_; }
    OperationMetric operationMetric() const { return metric_; }
    void setOperationMetric(OperationMetric metric); // changes only the bars shown
    const std::vector<BarChartDataPoint>& currentOperationData() const;

    // --- filters ---
    const std::optional<QString>& operationFilter() const { return operationFilter_; }
    void setOperationFilter(std::optional<QString> operation);
    void clearOperationFilter() { setOperationFilter(std::nullopt); }
    const std::optional<HeatmapSelection>& heatmapSelection() const { return heatmapSelection_; }
    // The same cell again clears it; another cell selects it and asks for the table.
    void handleHeatmapCellTap(int row, int col);
    void clearHeatmapSelection();
    // The cell and the range; the operation stays.
    void clearAllFilters();
    // "<row label> H:00–H:59" of the selected cell; none while the row is past the list.
    std::optional<QString> heatmapSelectionLabel() const;

    // --- rows ---
    EntryView<TopCallStatsEntry> windowEntries() const;
    const EntryView<TopCallStatsEntry>& displayEntries() const { return displayEntries_; }

    // --- names and the live server ---
    std::shared_ptr<const DDRLookups> ddrLookups() const;
    bool hasDDR() const;
    // The live server's databases; none until a connected server reported them.
    std::optional<QList<DatabaseInfo>> liveDatabases() const;

    void recompute() override;
    // The row rule: the window's calls narrowed by the three filters.
    void refreshRows() override;

signals:
    void operationMetricChanged();
    void filtersChanged();
    void displayEntriesChanged();
    // A filter was set that the user looks for in the table: bring it into view.
    void tableRequested();
    // The Design Reports or the live server's database list changed.
    void targetSourcesChanged();

private:
    void keepSelectionOnItsDay();

    std::shared_ptr<const TopCallStatsResults> results_;
    OperationMetric metric_ = OperationMetric::calls;
    std::optional<QString> operationFilter_;
    std::optional<HeatmapSelection> heatmapSelection_;
    EntryView<TopCallStatsEntry> displayEntries_;
};

} // namespace quorvane
