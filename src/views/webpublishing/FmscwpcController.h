#pragma once

// The state of the Web Publishing crash log screen apart from its widgets:
// the entries of the window's date range, which the table shows whole, and
// their figures, worked out on a worker whenever the screen comes on screen
// or the date window or the loaded data changes. GUI thread only.

#include "analysis/FmscwpcAnalysis.h"
#include "model/EntryView.h"
#include "views/shared/ViewRecompute.h"

#include <QObject>

namespace quorvane {

class AppState;

class FmscwpcController : public QObject {
    Q_OBJECT
public:
    explicit FmscwpcController(AppState& appState, QObject* parent = nullptr);
    ~FmscwpcController() override;

    AppState& appState() const { return appState_; }

    void appeared();
    void disappeared();
    void recompute();
    bool isComputing() const { return recompute_.isRunning(); }
    bool hasResults() const { return hasResults_; }

    const FmscwpcSummary& summary() const { return summary_; }
    const FilteredEntries& entries() const { return entries_; }

signals:
    void summaryChanged();
    void entriesChanged();

private:
    void onSourceChanged();

    AppState& appState_;
    ViewRecompute recompute_{this};
    bool active_ = false;
    bool hasResults_ = false;
    FmscwpcSummary summary_;
    FilteredEntries entries_;
};

} // namespace quorvane
