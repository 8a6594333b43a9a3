#pragma once

// The state of one log-correlation screen apart from its widgets: the wizard
// step, the last applied analysis run (incidents, every anomaly, the top error
// codes), the selected incident, the incident list's filter and page, the
// timeline's mode and the threshold popover. A screen gets a fresh controller
// on every visit.
//
// A run starts when the screen appears, when either end of the window's date
// range changes and on Re-analyze; editing thresholds starts none. It runs on
// a worker over a snapshot of the date-filtered entries and a copy of the
// thresholds; a newer run supersedes it, and only the newest result is
// applied. Applying resets nothing but the page; the selection becomes the
// new run's incident that holds most of its anomalies (followIncident), and
// only one none of whose anomalies the new run finds is dropped (and step 2
// returns to step 1 with a note). The anomaly rows unfolded in step 2 stay
// unfolded while their anomalies are in the incident it shows.
// The step and the selection are mirrored into the window's AppState for its
// assistant. The worker also builds the step-1 timelines; a result is handed
// over shared and never copied: the incident list, its pages and the
// selection point into it. GUI thread only.

#include "analysis/anomaly/AnomalyDetection.h"
#include "analysis/anomaly/LogCorrelation.h"
#include "components/charts/time/LaneScatterChart.h"
#include "views/correlation/LogCorrelationAnomalyTable.h"
#include "views/shared/ViewRecompute.h"

#include <QObject>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace quorvane {

class AppState;
class SettingsState;

// One applied run: the analysis and the step-1 timelines built from it.
struct LogCorrelationResults {
    std::shared_ptr<const AnomalyAnalysis> analysis = std::make_shared<const AnomalyAnalysis>();
    std::shared_ptr<const LaneScatterChart> byLogChart;      // null without anomalies
    std::shared_ptr<const LaneScatterChart> bySeverityChart; // null without incidents
    std::vector<AnomalySeverity> incidentSeverities;         // each incident's, in order
};

// What step 2 shows of one incident beside its own fields, prepared on a
// worker: its breakdown, its anomaly timeline and each block's table rows.
struct IncidentStepContent {
    std::shared_ptr<const Incident> incident;
    IncidentBreakdown breakdown;
    std::shared_ptr<const LaneScatterChart> timeline;
    std::vector<std::shared_ptr<const AnomalyTableRows>> tables; // one per block
};

enum class TimelineViewMode { bySeverity, byLog };
inline constexpr std::array<TimelineViewMode, 2> kAllTimelineViewModes = {TimelineViewMode::bySeverity,
                                                                          TimelineViewMode::byLog};
QString rawValue(TimelineViewMode mode); // "By Severity", "By Log"
std::optional<TimelineViewMode> timelineViewModeFromRawValue(const QString& raw);
QString displayName(TimelineViewMode mode); // localized

class LogCorrelationController : public QObject {
    Q_OBJECT
public:
    LogCorrelationController(AppState& appState, SettingsState& settings, QObject* parent = nullptr);
    ~LogCorrelationController() override;

    AppState& appState() const { return appState_; }
    SettingsState& settings() const { return settings_; }

    // --- wizard ---
    int currentStep() const { return currentStep_; }
    // Only ever back: a lower step than the current one is taken, anything else ignored.
    void goBackToStep(int step);
    // The selection and its mirror become the incident; then step 2. An
    // incident of the applied run is shared with it, not copied.
    void selectIncident(const Incident& incident);
    const std::shared_ptr<const Incident>& selectedIncident() const { return selected_; }
    // Step 2's content of the selected incident, prepared on a worker when
    // the selection or the loaded logs change. Until the first is ready,
    // null; afterwards the last one until the next is ready (it may be of
    // an incident equal to the selection, of an earlier run).
    const std::shared_ptr<const IncidentStepContent>& stepTwoContent() const { return stepTwo_; }
    // A short notice for step 1 when the last applied run found none of the
    // anomalies of the incident step 2 showed; empty otherwise.
    const QString& note() const { return note_; }
    // Whether the user unfolded the row of `anomaly` in step 2: kept while
    // step 2 follows its incident from run to run, by the anomaly's mark.
    bool isAnomalyRowOpen(const Anomaly& anomaly) const { return openRows_.contains(markOf(anomaly)); }
    void setAnomalyRowOpen(const Anomaly& anomaly, bool open);

    // --- results ---
    // Never null; the empty analysis until the first run is applied.
    const std::shared_ptr<const AnomalyAnalysis>& analysis() const { return results_.analysis; }
    const std::vector<Incident>& incidents() const { return results_.analysis->incidents; }
    const std::vector<Anomaly>& allAnomalies() const { return results_.analysis->anomalies; }
    const std::map<LogType, std::vector<ErrorCodeFrequency>>& topErrorCodes() const {
        return results_.analysis->topErrorCodes;
    }
    const std::vector<AnomalySeverity>& incidentSeverities() const { return results_.incidentSeverities; }
    const std::shared_ptr<const LaneScatterChart>& byLogChart() const { return results_.byLogChart; }
    const std::shared_ptr<const LaneScatterChart>& bySeverityChart() const {
        return results_.bySeverityChart;
    }
    bool isComputing() const { return isComputing_; }
    // Log types with loaded entries, whatever the date range.
    std::size_t loadedLogTypeCount() const;

    // --- incident list ---
    std::optional<AnomalySeverity> severityFilter() const { return severityFilter_; }
    // Keeps the page within the filtered list.
    void setSeverityFilter(std::optional<AnomalySeverity> severity);
    std::int64_t incidentPageIndex() const { return pageIndex_; }
    void setIncidentPageIndex(std::int64_t index); // clamped to the pages
    // The filtered list as indices into `analysis()->incidents`, in order.
    const std::vector<std::uint32_t>& filteredIndices() const { return filtered_; }
    std::size_t filteredIncidentCount() const { return filtered_.size(); }
    // The page's incidents, pointing into `analysis()`.
    std::vector<const Incident*> pagedIncidents() const;
    std::int64_t pageCount() const;

    TimelineViewMode timelineViewMode() const { return timelineViewMode_; }
    void setTimelineViewMode(TimelineViewMode mode);

    // --- thresholds ---
    bool showingThresholds() const { return showingThresholds_; }
    void setShowingThresholds(bool showing);
    // Closes the popover and starts a run.
    void reanalyze();
    const DetectionThresholds& thresholds() const;
    // Edits one copy of the thresholds and stores it at once.
    void editThresholds(const std::function<void(DetectionThresholds&)>& edit);
    void toggleOmittedCode(std::int64_t code, LogType type);
    void resetThresholds();
    // Why the last edit could not be stored; empty after a stored edit.
    const QString& thresholdsSaveError() const { return saveError_; }
    // Stored thresholds brought into their range when the settings were read.
    const std::vector<ClampedThreshold>& clampedThresholds() const;

    // --- runs ---
    void runAnalysis();
    // The screen came on screen: mirror the step and selection, start a run.
    void appeared();
    // The screen went away: the running run's result is dropped.
    void disappeared();

signals:
    void stepChanged(int step);
    void resultsChanged();
    void computingChanged(bool computing);
    void selectionChanged();
    void listChanged(); // filter or page
    void timelineViewModeChanged();
    void showingThresholdsChanged(bool showing);
    void thresholdsChanged();
    void noteChanged();
    void stepTwoContentChanged();

private:
    void setStep(int step);
    void apply(LogCorrelationResults&& results);
    void refilter();
    void setComputing(bool computing);
    void setNote(QString note);
    // Prepares stepTwoContent for the selection; `keep`: the content shown
    // stays until then (the same incident, of a newer run or other logs).
    void prepareStepTwo(bool keep);

    AppState& appState_;
    SettingsState& settings_;
    int currentStep_ = 1;
    LogCorrelationResults results_;
    std::vector<std::uint32_t> filtered_; // indices of the filtered incidents
    std::shared_ptr<const Incident> selected_;
    std::optional<AnomalySeverity> severityFilter_;
    TimelineViewMode timelineViewMode_ = TimelineViewMode::byLog;
    std::int64_t pageIndex_ = 0;
    bool isComputing_ = false;
    bool showingThresholds_ = false;
    QString note_;
    std::set<AnomalyMark> openRows_;
    QString saveError_;
    ViewRecompute recompute_{this};
    std::shared_ptr<const IncidentStepContent> stepTwo_;
    ViewRecompute stepTwoWork_{this};
};

} // namespace quorvane
