#include "views/correlation/LogCorrelationController.h"

#include "model/store/DataStore.h"
#include "state/AppState.h"
#include "state/SettingsState.h"

namespace quorvane {

QString rawValue(TimelineViewMode mode) {
    return mode == TimelineViewMode::bySeverity ? QStringLiteral("By Severity") : QStringLiteral("By Log");
}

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
    connect(&appState_, &AppState::dateStartChanged, this, &LogCorrelationController::runAnalysis);
    connect(&appState_, &AppState::dateEndChanged, this, &LogCorrelationController::runAnalysis);
    connect(&settings_, &SettingsState::thresholdsChanged, this,
            &LogCorrelationController::thresholdsChanged);
    connect(&settings_, &SettingsState::thresholdsSaveFailed, this, [this](const QString& error) {
        saveError_ = error;
        emit thresholdsChanged();
    });
}

LogCorrelationController::~LogCorrelationController() {
    recompute_.cancel();
}

std::size_t LogCorrelationController::loadedLogTypeCount() const {
    return appState_.data().loadedLogTypes().size();
}

// --- wizard ------------------------------------------------------------------------

void LogCorrelationController::setStep(int step) {
    if (step == currentStep_) return;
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
    selected_ = std::make_shared<const Incident>(incident);
    appState_.setLogCorrelationSelectedIncident(selected_);
    setNote({});
    emit selectionChanged();
    setStep(2);
}

void LogCorrelationController::setNote(QString note) {
    if (note == note_) return;
    note_ = std::move(note);
    emit noteChanged();
}

// --- incident list ----------------------------------------------------------------

std::vector<Incident> LogCorrelationController::filteredIncidents() const {
    return filterIncidents(analysis_.incidents, severityFilter_);
}

std::vector<Incident> LogCorrelationController::pagedIncidents() const {
    return pageOfIncidents(filteredIncidents(), pageIndex_);
}

std::int64_t LogCorrelationController::pageCount() const {
    return incidentPageCount(filteredIncidents().size());
}

void LogCorrelationController::setSeverityFilter(std::optional<AnomalySeverity> severity) {
    severityFilter_ = severity;
    // A shorter list never leaves the page past its end.
    pageIndex_ = clampIncidentPage(pageIndex_, filteredIncidents().size());
    emit listChanged();
}

void LogCorrelationController::setIncidentPageIndex(std::int64_t index) {
    const std::int64_t clamped = clampIncidentPage(index, filteredIncidents().size());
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
    saveError_.clear();
    settings_.setThresholds(next); // a failure reports itself through thresholdsSaveFailed
}

void LogCorrelationController::toggleOmittedCode(std::int64_t code, LogType type) {
    editThresholds([&](DetectionThresholds& t) {
        std::set<std::int64_t>& codes = t.omittedErrorCodes[type]; // the entry stays when emptied
        if (!codes.erase(code)) codes.insert(code);
    });
}

void LogCorrelationController::resetThresholds() {
    editThresholds([](DetectionThresholds& t) { t = DetectionThresholds::defaults(); });
}

// --- runs -------------------------------------------------------------------------------

void LogCorrelationController::setComputing(bool computing) {
    if (computing == isComputing_) return;
    isComputing_ = computing;
    emit computingChanged(computing);
}

void LogCorrelationController::runAnalysis() {
    setComputing(true);
    const LogEntrySnapshot snapshot = LogEntrySnapshot::capture(appState_);
    const DetectionThresholds thresholds = settings_.thresholds();
    recompute_.start(
        [snapshot, thresholds](const RecomputeToken& token) {
            return analyzeAnomalies(snapshot, thresholds, [&token] { return token.isStale(); });
        },
        [this](std::optional<AnomalyAnalysis>&& result) {
            if (result) apply(std::move(*result));
        });
}

void LogCorrelationController::apply(AnomalyAnalysis&& analysis) {
    analysis_ = std::move(analysis);
    pageIndex_ = 0;
    // The note speaks of this run only.
    QString note;
    if (selected_) {
        // Every run makes new incidents; the selection follows an equal one or goes.
        if (const auto found = findEqualIncident(*selected_, analysis_.incidents)) {
            selected_ = std::make_shared<const Incident>(analysis_.incidents[*found]);
            appState_.setLogCorrelationSelectedIncident(selected_);
            emit selectionChanged();
        } else {
            selected_.reset();
            appState_.setLogCorrelationSelectedIncident(nullptr);
            emit selectionChanged();
            if (currentStep_ == 2) {
                note = tr("The incident you were analyzing is not among the incidents of the new analysis.");
                setStep(1);
            }
        }
    }
    setNote(std::move(note));
    emit resultsChanged();
    emit listChanged();
    setComputing(false);
}

void LogCorrelationController::appeared() {
    // The assistant describes what is on screen from the first moment on.
    appState_.setLogCorrelationStep(currentStep_);
    appState_.setLogCorrelationSelectedIncident(selected_);
    runAnalysis();
}

void LogCorrelationController::disappeared() {
    recompute_.cancel();
}

} // namespace quorvane
