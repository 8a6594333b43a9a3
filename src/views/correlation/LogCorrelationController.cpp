/*
 * Runs the analysis on a worker and keeps the wizard, the incident list and the selection
 * consistent with the newest result. runAnalysis captures its input on the calling thread and
 * hands the worker's result to apply, which swaps it in, rebuilds the filtered indices, looks for
 * the selected incident in the new run and only then signals. A second worker prepares the content
 * of step 2 whenever the selection or the loaded logs change. The filtered list holds indices into
 * the current run and the selection usually points into it, so both are renewed each time a run is
 * applied.
 */
#include "views/correlation/LogCorrelationController.h"

#include "model/store/DataStore.h"
#include "model/work/ParallelWork.h"
#include "state/AppState.h"
#include "state/SettingsState.h"
#include "views/correlation/LogCorrelationCharts.h"

namespace quorvane {

// These strings stay untranslated so that timelineViewModeFromRawValue can match them in every
// language; displayName gives the translated text.
QString rawValue(TimelineViewMode mode) {
    return mode == TimelineViewMode::bySeverity ? QStringLiteral("By Severity") : QStringLiteral("By Log");
}

// The match is exact and case-sensitive: "By Log" gives byLog, "by log" gives nothing.
std::optional<TimelineViewMode> timelineViewModeFromRawValue(const QString& raw) {
    for (TimelineViewMode m : kAllTimelineViewModes)
        if (rawValue(m) == raw) return m;
    return std::nullopt;
}

QString displayName(TimelineViewMode mode) {
    return mode == TimelineViewMode::bySeverity ? LogCorrelationController::tr("By Severity")
                                                : LogCorrelationController::tr("By Log");
}

LogCorrelationController::LogCorrelationController(AppState& appState, SettingsState& settings,
                                                   QObject* parent)
    : QObject(parent)
    , appState_(appState)
    , settings_(settings) {
    // Moving both ends of the range requests two runs; the second supersedes the first.
    connect(&appState_, &AppState::dateStartChanged, this, &LogCorrelationController::runAnalysis);
    connect(&appState_, &AppState::dateEndChanged, this, &LogCorrelationController::runAnalysis);
    // Files loaded or cleared in another window change the entries analysed.
    connect(&appState_.data(), &DataStore::dataVersionChanged, this, &LogCorrelationController::runAnalysis);
    // Only passed on to this controller's listeners: an edit changes what the popover shows but
    // starts no run.
    connect(&settings_, &SettingsState::thresholdsChanged, this,
            &LogCorrelationController::thresholdsChanged);
    connect(&settings_, &SettingsState::thresholdsSaveFailed, this, [this](const QString& error) {
        // Stored before the signal, so a listener that reads thresholdsSaveError() finds the
        // reason.
        saveError_ = error;
        emit thresholdsChanged();
    });
    // The root-cause patterns follow how many log types are loaded.
    connect(&appState_.data(), &DataStore::dataVersionChanged, this, [this] {
        if (selected_) prepareStepTwo(true);
    });
}

namespace {

// Hundreds of thousands of anomalies take a while to free: a result no longer
// shown is let go on a worker.
void releaseInBackground(LogCorrelationResults&& results) {
    // While someone else holds the analysis, letting go here frees little, and an empty one is
    // cheap to free in place. In both cases nothing is moved and the caller's object keeps its
    // contents. `analysis` must not be null.
    if (results.analysis.use_count() > 1 || results.analysis->anomalies.empty()) return;
    // The task body is empty on purpose: the captured pointer owns the result, which is freed
    // along with the task.
    startOnWorkPool([held = std::make_shared<LogCorrelationResults>(std::move(results))] {});
}

// The same for a step-2 content no longer shown, with its incident's rows.
void releaseInBackground(std::shared_ptr<const IncidentStepContent>&& content) {
    if (!content || content.use_count() > 1) return;
    startOnWorkPool([held = std::move(content)] {});
}

} // namespace

LogCorrelationController::~LogCorrelationController() {
    recompute_.cancel();
    stepTwoWork_.cancel();
    releaseInBackground(std::move(stepTwo_));
    releaseInBackground(std::move(results_));
}

std::size_t LogCorrelationController::loadedLogTypeCount() const {
    return appState_.data().loadedLogTypes().size();
}

// --- wizard ------------------------------------------------------------------------

void LogCorrelationController::setStep(int step) {
    if (step == currentStep_) return;
    // Written before the notifications below, so whoever reacts to them already reads the new
    // step.
    currentStep_ = step;
    appState_.setLogCorrelationStep(step); // notifies only when it differs
    AIAssistantState& assistant = appState_.aiAssistant();
    if (step != 2 && assistant.showChatPanel()) {
        // Leaving the incident analysis ends the conversation about it.
        assistant.stopGeneration();
        assistant.setMessages({});
        assistant.setShowChatPanel(false);
    }
    emit stepChanged(step);
}

void LogCorrelationController::goBackToStep(int step) {
    if (step < currentStep_) setStep(step);
}

void LogCorrelationController::selectIncident(const Incident& incident) {
    const std::vector<Incident>& all = results_.analysis->incidents;
    // Tests by address whether the reference is an element of the current run's vector; an equal
    // incident stored elsewhere does not count.
    const bool ofTheRun = !all.empty() && &incident >= all.data() && &incident < all.data() + all.size();
    // For an incident of the run the pointer shares ownership of the whole analysis while pointing
    // at one element, so it stays valid after results_ is replaced. Any other incident is copied,
    // since its owner may not outlive the selection.
    selected_ = ofTheRun ? std::shared_ptr<const Incident>(results_.analysis, &incident)
                         : std::make_shared<const Incident>(incident);
    appState_.setLogCorrelationSelectedIncident(selected_);
    setNote({});
    openRows_.clear(); // another choice starts folded
    prepareStepTwo(false);
    emit selectionChanged();
    // Comes last so that listeners of stepChanged find the selection in place. When step 2 is
    // already showing, this does nothing and selectionChanged alone reports the new choice.
    setStep(2);
}

void LogCorrelationController::prepareStepTwo(bool keep) {
    if (!keep && stepTwo_) {
        releaseInBackground(std::move(stepTwo_));
        // The release above leaves the pointer as it was when the content is shared, so it is
        // cleared here in either case.
        stepTwo_.reset();
        emit stepTwoContentChanged();
    }
    if (!selected_) {
        // Without a selection, a preparation still under way would deliver content for an incident
        // that is gone.
        stepTwoWork_.cancel();
        return;
    }
    // Sorting and grouping tens of thousands of anomalies is work for a
    // worker; the window only lays out what it returns.
    stepTwoWork_.start(
        [incident = selected_, loaded = loadedLogTypeCount()](const RecomputeToken& token) {
            // The captured pointer keeps the incident alive on the worker even if the selection
            // moves on, and the number of loaded logs was read before the work started.
            auto content = std::make_shared<IncidentStepContent>();
            content->incident = incident;
            content->breakdown = breakDownIncident(*incident, loaded);
            // A stale job stops before building the timeline and the tables; the null it returns
            // is ignored on arrival.
            if (token.isStale()) return std::shared_ptr<const IncidentStepContent>();
            content->timeline = anomalyTimelineChart(*incident);
            for (const IncidentLogBlock& block : content->breakdown.blocks)
                content->tables.push_back(std::make_shared<const AnomalyTableRows>(block.rows));
            return std::shared_ptr<const IncidentStepContent>(std::move(content));
        },
        [this](std::shared_ptr<const IncidentStepContent>&& content) {
            if (!content) return;
            // The new content is in place before the old one is released, so stepTwo_ is not null
            // in between.
            releaseInBackground(std::exchange(stepTwo_, std::move(content)));
            emit stepTwoContentChanged();
        });
}

void LogCorrelationController::setAnomalyRowOpen(const Anomaly& anomaly, bool open) {
    // Rows are remembered by the anomaly's mark rather than its address, because every run creates
    // new anomaly objects.
    if (open)
        openRows_.insert(markOf(anomaly));
    else
        openRows_.erase(markOf(anomaly));
}

void LogCorrelationController::setNote(QString note) {
    if (note == note_) return;
    note_ = std::move(note);
    emit noteChanged();
}

// --- incident list ----------------------------------------------------------------

std::vector<const Incident*> LogCorrelationController::pagedIncidents() const {
    std::vector<const Incident*> out;
    // The page is cut from the filtered positions, and the last one may be short: with 10 to a
    // page and 25 filtered incidents, page 2 covers positions 20 to 24. The pointers returned are
    // good only as long as the analysis they point into.
    const std::int64_t first = pageIndex_ * kIncidentsPerPage;
    const auto count = static_cast<std::int64_t>(filtered_.size());
    for (std::int64_t k = std::max<std::int64_t>(first, 0); k < std::min(first + kIncidentsPerPage, count);
         ++k)
        out.push_back(&results_.analysis->incidents[filtered_[static_cast<std::size_t>(k)]]);
    return out;
}

std::int64_t LogCorrelationController::pageCount() const {
    return incidentPageCount(filtered_.size());
}

// Rebuilds the list in incident order from the severities alone: critical, info, critical with a
// critical filter gives 0 and 2. It neither adjusts the page nor signals; callers do both
// afterwards.
void LogCorrelationController::refilter() {
    const std::vector<AnomalySeverity>& all = results_.incidentSeverities;
    filtered_.clear();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (!severityFilter_ || all[i] == *severityFilter_)
            filtered_.push_back(static_cast<std::uint32_t>(i));
}

void LogCorrelationController::setSeverityFilter(std::optional<AnomalySeverity> severity) {
    severityFilter_ = severity;
    refilter();
    // A shorter list never leaves the page past its end.
    pageIndex_ = clampIncidentPage(pageIndex_, filtered_.size());
    emit listChanged();
}

void LogCorrelationController::setIncidentPageIndex(std::int64_t index) {
    // Compared after clamping, so asking for a page past the end while on the last one signals
    // nothing.
    const std::int64_t clamped = clampIncidentPage(index, filtered_.size());
    if (clamped == pageIndex_) return;
    pageIndex_ = clamped;
    emit listChanged();
}

void LogCorrelationController::setTimelineViewMode(TimelineViewMode mode) {
    if (mode == timelineViewMode_) return;
    timelineViewMode_ = mode;
    emit timelineViewModeChanged();
}

// --- thresholds -----------------------------------------------------------------------

void LogCorrelationController::setShowingThresholds(bool showing) {
    if (showing == showingThresholds_) return;
    showingThresholds_ = showing;
    emit showingThresholdsChanged(showing);
}

void LogCorrelationController::reanalyze() {
    setShowingThresholds(false);
    runAnalysis();
}

const DetectionThresholds& LogCorrelationController::thresholds() const {
    return settings_.thresholds();
}

const std::vector<ClampedThreshold>& LogCorrelationController::clampedThresholds() const {
    return settings_.clampedThresholds();
}

void LogCorrelationController::editThresholds(const std::function<void(DetectionThresholds&)>& edit) {
    DetectionThresholds next = settings_.thresholds();
    edit(next);
    // Cleared before storing, so that a failure reported during the call below keeps its message.
    saveError_.clear();
    settings_.setThresholds(next); // a failure reports itself through thresholdsSaveFailed
}

void LogCorrelationController::toggleOmittedCode(std::int64_t code, LogType type) {
    editThresholds([&](DetectionThresholds& t) {
        // The lookup creates an empty set for a log type that has none yet.
        std::set<std::int64_t>& codes = t.omittedErrorCodes[type]; // the entry stays when emptied
        // erase returns how many it removed: 1 means the code was omitted and no longer is, 0
        // means it was absent and is added now.
        if (!codes.erase(code)) codes.insert(code);
    });
}

void LogCorrelationController::resetThresholds() {
    // Goes through editThresholds so that a reset is stored and reports failure like any other
    // edit.
    editThresholds([](DetectionThresholds& t) { t = DetectionThresholds::defaults(); });
}

// --- runs -------------------------------------------------------------------------------

void LogCorrelationController::setComputing(bool computing) {
    if (computing == isComputing_) return;
    isComputing_ = computing;
    emit computingChanged(computing);
}

void LogCorrelationController::runAnalysis() {
    // The flag is lowered only in apply, so it stays up across superseded runs until a result is
    // applied.
    setComputing(true);
    // Snapshot and thresholds are taken here and captured by value, so later edits or loads don't
    // reach a run already started.
    const LogEntrySnapshot snapshot = LogEntrySnapshot::capture(appState_);
    const DetectionThresholds thresholds = settings_.thresholds();
    recompute_.start(
        [snapshot, thresholds](const RecomputeToken& token) -> std::optional<LogCorrelationResults> {
            // The callback lets the analysis notice that it was superseded and give up midway, in
            // which case it returns no value.
            std::optional<AnomalyAnalysis> analysis =
                analyzeAnomalies(snapshot, thresholds, [&token] { return token.isStale(); });
            if (!analysis || token.isStale()) return std::nullopt;
            LogCorrelationResults results;
            auto shared = std::make_shared<const AnomalyAnalysis>(std::move(*analysis));
            if (!shared->anomalies.empty()) results.byLogChart = incidentTimelineByLog(shared->anomalies);
            if (!shared->incidents.empty())
                results.bySeverityChart = incidentTimelineBySeverity(shared->incidents);
            results.incidentSeverities.reserve(shared->incidents.size());
            for (const Incident& incident : shared->incidents)
                results.incidentSeverities.push_back(incident.severity);
            // Moved last, because the charts and the severity list above are built from `shared`.
            results.analysis = std::move(shared);
            return results;
        },
        [this](std::optional<std::optional<LogCorrelationResults>>&& result) {
            // An empty result, such as that of a stale run, leaves the state on screen untouched.
            if (result && *result) apply(std::move(**result));
        });
}

void LogCorrelationController::apply(LogCorrelationResults&& results) {
    // The old run is held in a local until the end, so that it can be released once nothing here
    // uses it.
    LogCorrelationResults previous = std::exchange(results_, std::move(results));
    const std::vector<Incident>& incidents = results_.analysis->incidents;
    // filtered_ still holds indices of the previous run, which could lie past the end of the new
    // incidents, so it is rebuilt before any signal goes out.
    refilter();
    pageIndex_ = 0;
    // The note speaks of this run only.
    QString note;
    if (selected_) {
        // Every run makes new incidents; the selection follows its anomalies
        // (another date window may cut a long stream of them elsewhere, or
        // leave some out) or goes when none of them is left.
        if (const auto found = followIncident(*selected_, incidents)) {
            selected_ = std::shared_ptr<const Incident>(results_.analysis, &incidents[*found]);
            // Keeps only the marks still present: with rows A and B open and B missing from the
            // followed incident, A alone stays open.
            std::set<AnomalyMark> stillOpen;
            for (const Anomaly& a : selected_->anomalies)
                if (openRows_.contains(markOf(a))) stillOpen.insert(markOf(a));
            openRows_ = std::move(stillOpen);
            appState_.setLogCorrelationSelectedIncident(selected_);
            // The content on screen stays until its replacement is ready, so a rerun doesn't blank
            // step 2.
            prepareStepTwo(true);
            emit selectionChanged();
        } else {
            // Cleared before prepareStepTwo, which with no selection drops the content and cancels
            // its worker instead of starting a new job.
            selected_.reset();
            openRows_.clear();
            prepareStepTwo(false);
            appState_.setLogCorrelationSelectedIncident(nullptr);
            emit selectionChanged();
            if (currentStep_ == 2) {
                note = tr("The incident you were analyzing is not among the incidents of the new analysis.");
                setStep(1);
            }
        }
    }
    // Set on every run, so a note left by an earlier one disappears when this run has nothing to
    // say.
    setNote(std::move(note));
    emit resultsChanged();
    emit listChanged();
    setComputing(false);
    // Once the selection and the rows have left it.
    releaseInBackground(std::move(previous));
}

void LogCorrelationController::appeared() {
    // The assistant describes what is on screen from the first moment on.
    appState_.setLogCorrelationStep(currentStep_);
    appState_.setLogCorrelationSelectedIncident(selected_);
    runAnalysis();
}

void LogCorrelationController::disappeared() {
    // Step, selection and last results stay as they are; appeared() mirrors the first two again
    // and starts a new run.
    recompute_.cancel();
    stepTwoWork_.cancel();
}

} // namespace quorvane
