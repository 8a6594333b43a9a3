#pragma once

// The state of the Client Stats screen apart from its widgets: the figures of
// the last background computation over the window's date-filtered
// ClientStats entries, the remote-calls chart's drag-to-filter range, whether
// the raw statistics section is open and the raw rows it lists.
//
// The figures always cover the whole date window; a committed time range only
// narrows the raw rows (and opens their section), so it never restarts the
// computation. A new date window or new data restarts it while the screen is
// shown. GUI thread only.

#include "analysis/ClientStatsAnalysis.h"
#include "components/charts/TimelineRangeSelection.h"
#include "model/EntryView.h"
#include "views/ViewRecompute.h"

#include <QObject>
#include <memory>

namespace quorvane {

class AppState;

class ClientStatsController : public QObject {
    Q_OBJECT
public:
    explicit ClientStatsController(AppState& appState, QObject* parent = nullptr);
    ~ClientStatsController() override;

    AppState& appState() const { return appState_; }

    // --- figures ---
    // Never null; the empty results until the first computation is stored.
    const std::shared_ptr<const ClientStatsResults>& results() const { return results_; }
    bool isComputing() const { return isComputing_; }
    // False until the first computation is stored.
    bool hasResults() const { return hasResults_; }

    // --- rows ---
    TimelineRangeSelection& timelineRange() { return timelineRange_; }
    const TimelineRangeSelection& timelineRange() const { return timelineRange_; }
    // The date-window entries, whatever the range says.
    EntryView<ClientStatsEntry> windowEntries() const;
    // The date-window entries inside the committed range.
    const EntryView<ClientStatsEntry>& displayedRawEntries() const { return displayedRawEntries_; }
    bool showRawData() const { return showRawData_; }
    void setShowRawData(bool show);

    void recompute();
    void refreshDisplayedRawEntries();
    // The screen came on screen / went away.
    void appeared();
    void disappeared();

signals:
    void resultsChanged();
    void computingChanged(bool computing);
    void displayedRawEntriesChanged();
    void showRawDataChanged(bool show);
    // A range was committed: the screen brings the raw section to the top.
    void rawSectionRequested();

private:
    void onSourceChanged();
    void onCommittedRangeChanged(OptionalDateRange range);
    void setComputing(bool computing);

    AppState& appState_;
    std::shared_ptr<const ClientStatsResults> results_;
    bool isComputing_ = false;
    bool hasResults_ = false;
    bool active_ = false;
    bool showRawData_ = false;
    TimelineRangeSelection timelineRange_;
    EntryView<ClientStatsEntry> displayedRawEntries_;
    ViewRecompute recompute_{this};
};

} // namespace quorvane
