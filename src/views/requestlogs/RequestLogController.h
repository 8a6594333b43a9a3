#pragma once

// The state of a request-log screen (Data API, OData, and the Web Publishing
// Engine log's) apart from its widgets: the open breakdown panel, the table
// filters (address, account, database and error-code selections, the
// errors-only switch, the timeline's committed range), the figures of the
// last background pass and the rows the table shows.
//
// The figures cover every entry of the window's date range; they are computed
// on a worker when the screen comes on screen and whenever the date window or
// the loaded data changes. The filters narrow only the table's rows and never
// restart the pass; they outlive a new pass even when their key is gone.
// GUI thread only.

#include "analysis/RequestLogAnalysis.h"
#include "components/charts/ChartData.h"
#include "components/charts/time/TimelineRangeSelection.h"
#include "model/EntryView.h"
#include "views/shared/ViewRecompute.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quorvane {

class AppState;
class ServerConnectionState;

// What differs between the request logs: the log type, its computation and
// filter over its record type, and the colours of its method (module) chart.
struct RequestLogSource {
    LogType type = LogType::fmdapi;
    std::function<RequestLogResults(const FilteredEntries&)> compute;
    std::function<FilteredEntries(const FilteredEntries&, const RequestTableFilters&)> filter;
    ColorMap categoryColors;
};

template <typename E> RequestLogSource requestLogSource(ColorMap categoryColors) {
    return {logTypeOf<E>,
            [](const FilteredEntries& entries) { return computeRequestLogResults(EntryView<E>(entries)); },
            [](const FilteredEntries& entries, const RequestTableFilters& filters) {
                return filterRequestEntries(EntryView<E>(entries), filters).selection();
            },
            std::move(categoryColors)};
}

// GET blue, POST green, PATCH orange, DELETE red, PUT purple; others gray.
ColorMap httpMethodColors();

class RequestLogController : public QObject {
    Q_OBJECT
public:
    RequestLogController(AppState& appState, RequestLogSource source, QObject* parent = nullptr);
    ~RequestLogController() override;

    AppState& appState() const { return appState_; }
    LogType logType() const { return source_.type; }

    // --- lifecycle ---
    void appeared();    // computes the figures and the rows
    void disappeared(); // drops the running pass and any pending range commit
    void recompute();
    void refreshDisplayedEntries();
    bool isComputing() const { return computing_; }
    // False until a pass has delivered: nothing may show the empty figures as final.
    bool hasResults() const { return hasResults_; }

    // --- figures (never null) ---
    const std::shared_ptr<const RequestLogResults>& results() const { return results_; }
    const std::vector<PieChartDataPoint>& categoryChartData() const { return categoryChartData_; }

    // --- the breakdown panel ---
    const std::optional<RequestBreakdown>& activePanel() const { return activePanel_; }
    // Opens the panel, or closes it when it is the open one.
    void togglePanel(RequestBreakdown panel);
    // Closes the panel; its selection stays in force.
    void closePanel();

    // --- filters ---
    RequestTableFilters filters() const; // the committed range included
    // Selects the key in the panel's field, or clears it when it is the selection.
    void toggleSelection(RequestBreakdown breakdown, const QString& key);
    void toggleErrorCode(std::int64_t code);
    void setErrorsOnly(bool on);
    // Every filter off, errors-only and the time range included; closes the panel.
    void clearAllFilters();
    // A selection is set or a range committed; errors-only alone does not count.
    bool hasActiveFilters() const { return filters().hasActiveFilters(); }
    // "Time: …", "Error: …", "IP: …", "Account: …", "Database: …", as set.
    QStringList activeFilterLabels() const;
    TimelineRangeSelection& timelineRange() { return timelineRange_; }
    const TimelineRangeSelection& timelineRange() const { return timelineRange_; }

    // --- rows ---
    FilteredEntries windowEntries() const;
    const FilteredEntries& displayedEntries() const { return displayedEntries_; }

    // --- live server ---
    const ServerConnectionState* server() const;
    bool isServerConnected() const;

signals:
    void resultsChanged();
    void computingChanged(bool computing);
    void panelChanged();
    void filtersChanged();
    void displayedEntriesChanged();
    void serverChanged();

private:
    void setComputing(bool computing);
    void onSourceChanged();
    void filtersEdited();
    void watchServer();

    AppState& appState_;
    RequestLogSource source_;
    ViewRecompute recompute_{this};
    bool active_ = false;
    bool computing_ = false;
    bool hasResults_ = false;
    std::shared_ptr<const RequestLogResults> results_;
    std::vector<PieChartDataPoint> categoryChartData_;
    std::optional<RequestBreakdown> activePanel_;
    RequestTableFilters filters_; // its range stays empty: the range lives in timelineRange_
    TimelineRangeSelection timelineRange_;
    FilteredEntries displayedEntries_;
};

} // namespace quorvane
