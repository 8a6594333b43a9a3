#pragma once

// The state of one Event log screen apart from its widgets: the severity and
// category filters, the figures of the last background computation, the
// timeline's drag-to-filter range and the rows the table shows.
//
// The figures are computed on a worker over the window's date-filtered
// entries and the category filter (which also narrows the timeline); the
// severities and the committed time range only narrow the table's rows and
// the chart's series, so changing them never restarts the computation.
// GUI thread only.

#include "analysis/EventLogAnalysis.h"
#include "components/charts/time/TimelineRangeSelection.h"
#include "model/EntryView.h"
#include "views/shared/ViewRecompute.h"

#include <QObject>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace quorvane {

class AppState;

class EventLogController : public QObject {
    Q_OBJECT
public:
    explicit EventLogController(AppState& appState, QObject* parent = nullptr);
    ~EventLogController() override;

    AppState& appState() const { return appState_; }

    // --- filters ---
    const std::set<Severity>& selectedSeverities() const { return selectedSeverities_; }
    void setSelectedSeverities(std::set<Severity> severities); // refreshes the rows only
    void toggleSeverity(Severity severity);
    std::optional<EventCategory> categoryFilter() const { return categoryFilter_; }
    void setCategoryFilter(std::optional<EventCategory> category); // recomputes and refreshes

    TimelineRangeSelection& timelineRange() { return timelineRange_; }
    const TimelineRangeSelection& timelineRange() const { return timelineRange_; }

    // --- figures ---
    // Never null; the empty results until the first computation is stored.
    const std::shared_ptr<const EventLogResults>& results() const { return results_; }
    bool isComputing() const { return isComputing_; }
    // False until the first computation is stored: the figures are not known
    // yet, and nothing may present the empty results as final.
    bool hasResults() const { return hasResults_; }
    // The timeline without the series of deselected severities.
    std::vector<TimeSeriesDataPoint> filteredTimelineSeries() const;

    // --- rows ---
    // The date-window entries narrowed by severities, category and committed range.
    const EntryView<EventLogEntry>& displayedEntries() const { return displayedEntries_; }
    // The date-window entries, whatever this screen's filters say.
    EntryView<EventLogEntry> windowEntries() const;

    // Starts a background computation; a newer one supersedes it.
    void recompute();
    void refreshDisplayedEntries();
    // The screen came on screen / went away: start over / drop what is pending.
    void appeared();
    void disappeared();

signals:
    void resultsChanged();
    void computingChanged(bool computing);
    void displayedEntriesChanged();
    void selectedSeveritiesChanged();
    void categoryFilterChanged();

private:
    void setComputing(bool computing);

    AppState& appState_;
    std::set<Severity> selectedSeverities_{Severity::information, Severity::warning, Severity::error,
                                           Severity::other};
    std::optional<EventCategory> categoryFilter_;
    std::shared_ptr<const EventLogResults> results_;
    bool isComputing_ = false;
    bool hasResults_ = false;
    TimelineRangeSelection timelineRange_;
    EntryView<EventLogEntry> displayedEntries_;
    ViewRecompute recompute_{this};
};

// The date-window rows that pass the three filters of the Event log screen,
// in their order. All four severities selected tests no severity; both ends
// of the range are included.
EntryView<EventLogEntry> narrowEventEntries(const EntryView<EventLogEntry>& window,
                                            const std::set<Severity>& severities,
                                            std::optional<EventCategory> category, OptionalDateRange range);

// The timeline points whose severity series is still selected; points of any
// other series stay.
std::vector<TimeSeriesDataPoint> filterTimelineSeries(const std::vector<TimeSeriesDataPoint>& series,
                                                      const std::set<Severity>& severities);

} // namespace quorvane
