#pragma once

// What the controllers of the statistics screens share: the figures are
// computed in the background over the window's date-filtered entries when the
// screen comes on screen, and again whenever the date window or the store's
// data changes while it is shown; the rows of its table follow at once; a
// chart's drag-to-filter range narrows only the rows. A controller derives
// from this, computes in `recompute` through `startComputation` and rebuilds
// its rows in `refreshRows`. GUI thread only.

#include "components/charts/time/TimelineRangeSelection.h"
#include "views/shared/ViewRecompute.h"

#include <QObject>
#include <utility>

namespace quorvane {

class AppState;

class AnalysisScreenController : public QObject {
    Q_OBJECT
public:
    ~AnalysisScreenController() override;

    AppState& appState() const { return appState_; }
    bool isComputing() const { return isComputing_; }
    // False until the first computation is stored: nothing may present the
    // empty figures as final before.
    bool hasResults() const { return hasResults_; }
    TimelineRangeSelection& timelineRange() { return timelineRange_; }
    const TimelineRangeSelection& timelineRange() const { return timelineRange_; }

    // Starts a background computation; a newer one supersedes it.
    virtual void recompute() = 0;
    // Rebuilds the table's rows from the window's entries and the filters.
    virtual void refreshRows() = 0;
    // The screen came on screen / went away: start over / drop what is pending.
    void appeared();
    void disappeared();

signals:
    void resultsChanged();
    void computingChanged(bool computing);

protected:
    explicit AnalysisScreenController(AppState& appState, QObject* parent = nullptr);

    // Runs `work(token)` on a worker; `store(result)` keeps the result on the
    // GUI thread, after which the controller announces it.
    template <typename Work, typename Store> void startComputation(Work work, Store store) {
        setComputing(true);
        recompute_.start(std::move(work), [this, store = std::move(store)](auto&& result) mutable {
            store(std::forward<decltype(result)>(result));
            hasResults_ = true;
            emit resultsChanged();
            setComputing(false);
        });
    }

private:
    void onSourceChanged();
    void setComputing(bool computing);

    AppState& appState_;
    bool isComputing_ = false;
    bool hasResults_ = false;
    bool active_ = false;
    TimelineRangeSelection timelineRange_;
    ViewRecompute recompute_{this};
};

} // namespace quorvane
