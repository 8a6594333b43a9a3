#pragma once

// The state of the Admin Console log screen apart from its widgets: the
// severity, alert and message-pattern filters, the timeline's drag range, the
// figures of the last background pass and the rows the table shows.
//
// The figures cover every entry of the window's date range and are computed
// on a worker when the screen comes on screen and whenever the date window or
// the loaded data changes; the filters narrow only the table's rows, so
// changing them never restarts the pass. A severity filter and an alert
// filter exclude each other. Filters outlive a new pass even when their key
// no longer occurs. GUI thread only.

#include "analysis/FacLogAnalysis.h"
#include "components/charts/ChartData.h"
#include "components/charts/time/TimelineRangeSelection.h"
#include "model/EntryView.h"
#include "views/shared/ViewRecompute.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace quorvane {

class AppState;

// The colours of the component slices, by rank: blue, green, orange, purple,
// red, cyan, pink, brown. Components past the eighth get no slice.
std::vector<PieChartDataPoint>
facComponentChartData(const std::vector<std::pair<QString, std::int64_t>>& counts);

// "Message: " and the pattern, cut to its first 60 characters and "…" when longer.
QString facMessageFilterLabel(const QString& pattern);

class FacController : public QObject {
    Q_OBJECT
public:
    static constexpr int kComponentSlices = 8;

    explicit FacController(AppState& appState, QObject* parent = nullptr);
    ~FacController() override;

    AppState& appState() const { return appState_; }

    // --- lifecycle ---
    void appeared();    // computes the figures and the rows
    void disappeared(); // drops the running pass and any pending range commit
    void recompute();
    void refreshDisplayedEntries();
    bool isComputing() const { return computing_; }
    // False until a pass has delivered: nothing may show the empty figures as final.
    bool hasResults() const { return hasResults_; }

    // --- figures (never null) ---
    const std::shared_ptr<const FacLogResults>& results() const { return results_; }
    const std::vector<PieChartDataPoint>& componentChartData() const { return componentChartData_; }

    // --- filters ---
    const std::optional<QString>& severityFilter() const { return filters_.severity; }
    const std::optional<QString>& notificationFilter() const { return filters_.notification; }
    const std::optional<QString>& messagePatternFilter() const { return filters_.messagePattern; }
    // Each toggle turns its filter off when it already holds the value; a
    // severity and an alert never filter together.
    void toggleSeverityFilter(const QString& word);
    void toggleNotificationFilter(const QString& alert);
    void toggleMessagePatternFilter(const QString& pattern);
    // Every filter off, the time range and any pending commit included.
    void clearAllFilters();
    // A filter is set or a range is committed (a range being dragged does not count).
    bool hasActiveFilters() const;
    QStringList activeFilterLabels() const;
    TimelineRangeSelection& timelineRange() { return timelineRange_; }
    const TimelineRangeSelection& timelineRange() const { return timelineRange_; }
    // The filters as the table applies them (the committed range included).
    FacTableFilters tableFilters() const;

    // --- rows ---
    EntryView<FacEntry> windowEntries() const;
    const EntryView<FacEntry>& displayedEntries() const { return displayedEntries_; }

signals:
    void resultsChanged();
    void computingChanged(bool computing);
    void filtersChanged();
    void displayedEntriesChanged();

private:
    void setComputing(bool computing);
    void onSourceChanged();

    AppState& appState_;
    ViewRecompute recompute_{this};
    bool active_ = false;
    bool computing_ = false;
    bool hasResults_ = false;
    std::shared_ptr<const FacLogResults> results_;
    std::vector<PieChartDataPoint> componentChartData_;
    FacTableFilters filters_; // its range stays empty: the range lives in timelineRange_
    TimelineRangeSelection timelineRange_;
    EntryView<FacEntry> displayedEntries_;
};

} // namespace quorvane
