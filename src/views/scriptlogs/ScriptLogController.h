#pragma once

// The state of a script-log screen (script errors, script events) apart from
// its widgets: the three selections of the bar charts (error code, script,
// and the step or schedule), the timeline's committed range, the figures of
// the last background pass and the rows the table shows.
//
// The figures cover every entry of the window's date range; they are computed
// on a worker when the screen comes on screen and whenever the date window or
// the loaded data changes. The selections narrow only the table's rows and
// never restart the pass; they outlive a new pass even when their bar is gone.
// GUI thread only.

#include "analysis/ScriptLogAnalysis.h"
#include "components/charts/time/TimelineRangeSelection.h"
#include "model/EntryView.h"
#include "views/shared/ViewRecompute.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace quorvane {

class AppState;

// What differs between the script logs: the log type and its computation
// and filter over its record type.
struct ScriptLogSource {
    LogType type = LogType::scriptError;
    std::function<ScriptLogResults(const FilteredEntries&)> compute;
    std::function<FilteredEntries(const FilteredEntries&, const ScriptTableFilters&)> filter;
};

template <typename E> ScriptLogSource scriptLogSource() {
    return {logTypeOf<E>,
            [](const FilteredEntries& entries) { return computeScriptLogResults(EntryView<E>(entries)); },
            [](const FilteredEntries& entries, const ScriptTableFilters& filters) {
                return filterScriptEntries(EntryView<E>(entries), filters).selection();
            }};
}

// The three bar charts, in screen order.
enum class ScriptChart { errorCode, script, detail };

class ScriptLogController : public QObject {
    Q_OBJECT
public:
    ScriptLogController(AppState& appState, ScriptLogSource source, QObject* parent = nullptr);
    ~ScriptLogController() override;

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
    const std::shared_ptr<const ScriptLogResults>& results() const { return results_; }

    // --- filters ---
    ScriptTableFilters filters() const; // the committed range included
    // A click on a bar: selects its category, or clears the chart's selection
    // when it is the selected one. A code bar whose label does not start with
    // an integer changes nothing.
    void toggleBar(ScriptChart chart, const QString& label);
    void clearSelection(ScriptChart chart);
    // The selection's text as its chip shows it (a code as its display text).
    std::optional<QString> selectionText(ScriptChart chart) const;
    TimelineRangeSelection& timelineRange() { return timelineRange_; }
    const TimelineRangeSelection& timelineRange() const { return timelineRange_; }

    // --- rows ---
    FilteredEntries windowEntries() const;
    const FilteredEntries& displayedEntries() const { return displayedEntries_; }

signals:
    void resultsChanged();
    void computingChanged(bool computing);
    void filtersChanged();
    void displayedEntriesChanged();

private:
    void setComputing(bool computing);
    void onSourceChanged();
    void filtersEdited();

    AppState& appState_;
    ScriptLogSource source_;
    ViewRecompute recompute_{this};
    bool active_ = false;
    bool computing_ = false;
    bool hasResults_ = false;
    std::shared_ptr<const ScriptLogResults> results_;
    ScriptTableFilters filters_; // its range stays empty: the range lives in timelineRange_
    TimelineRangeSelection timelineRange_;
    FilteredEntries displayedEntries_;
};

} // namespace quorvane
