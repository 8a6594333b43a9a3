#include "state/AppState.h"

#include "model/work/LargeMemory.h"
#include "state/PromptEstimateInputs.h"
#include "state/PromptEstimator.h"

#include <QDateTime>
#include <QMetaObject>

namespace quorvane {

AppState::AppState(DataStore& data, QObject* parent)
    : DateWindow(parent)
    , data_(data)
    , aiAssistant_(new AIAssistantState(this))
    , promptEstimator_(new PromptEstimator(*this, *aiAssistant_, this)) {
    if (storeHasEntries()) activeView_ = ActiveView::of(ActiveView::Kind::overview);
    // Before anyone who shows the estimate hears of the change.
    onPromptEstimateInputsChanged(*this, this, [this] { aiAssistant_->forgetRefusedPrompt(); });
    // The prompt does not depend on the model: another budget only judges
    // the same size afresh.
    onPromptInputsChanged(*this, this, [this] { promptEstimator_->invalidate(); });
    connect(&data_, &DataStore::parsingFinished, this, [this] {
        if (!loadPending_) return;
        loadPending_ = false;
        finishLoading();
    });
}

AppState::~AppState() = default;

bool AppState::storeHasEntries() const {
    return !data_.loadedLogTypes().empty();
}

void AppState::setActiveView(const ActiveView& view) {
    if (activeView_ == view) return;
    activeView_ = view;
    emit activeViewChanged();
}

void AppState::setDateStart(std::optional<EpochMs> start) {
    invalidateFilterCache();
    if (dateStart_ == start) return;
    dateStart_ = start;
    emit dateStartChanged();
}

void AppState::setDateEnd(std::optional<EpochMs> end) {
    invalidateFilterCache();
    if (dateEnd_ == end) return;
    dateEnd_ = end;
    emit dateEndChanged();
}

void AppState::setTroubleshooterContext(TroubleshooterAIContext context) {
    troubleshooterContext_ = std::move(context);
    emit troubleshooterContextChanged();
}

void AppState::setLogCorrelationStep(int step) {
    if (logCorrelationStep_ == step) return;
    logCorrelationStep_ = step;
    emit logCorrelationStepChanged(step);
}

void AppState::setLogCorrelationSelectedIncident(std::shared_ptr<const Incident> incident) {
    selectedIncident_ = std::move(incident);
    emit logCorrelationSelectedIncidentChanged();
}

void AppState::setGanttSelectedDate(std::optional<EpochMs> date) {
    if (ganttSelectedDate_ == date) return;
    ganttSelectedDate_ = date;
    emit ganttSelectedDateChanged();
}

void AppState::setPrintRequest(std::optional<QUuid> request) {
    if (printRequest_ == request) return;
    printRequest_ = request;
    emit printRequestChanged();
}

void AppState::requestPrint() {
    setPrintRequest(QUuid::createUuid());
}

// --- loading ---

void AppState::loadFiles(const QStringList& paths) {
    loadPending_ = true;
    data_.parseFiles(paths);
}

void AppState::loadSampleData(std::int64_t baseCount) {
    loadPending_ = true;
    data_.loadSampleData(baseCount);
}

void AppState::finishLoading() {
    if (!storeHasEntries()) return;
    applyDefaultDateRange();
    setActiveView(ActiveView::of(ActiveView::Kind::overview));
}

void AppState::applyDefaultDateRange() {
    const std::optional<EpochMs> latest = data_.cachedLatestTimestamp();
    if (!latest) return;
    setDateEnd(latest);
    // Seven calendar days earlier at the same local wall-clock time, so a
    // daylight-saving change in between makes the window 167 or 169 hours.
    const QDateTime end = QDateTime::fromMSecsSinceEpoch(*latest);
    const QDateTime start = end.addDays(-7);
    setDateStart(start.isValid() ? std::optional<EpochMs>(start.toMSecsSinceEpoch()) : std::nullopt);
}

void AppState::clearAllData() {
    // Held until the screens that share them have gone, then freed on a
    // worker (releaseHeldData): neither the store nor a screen frees them here.
    auto logs = std::make_shared<std::vector<LogEntryListPtr>>();
    for (LogType type : kAllLogTypes)
        if (LogEntryListPtr list = data_.entries(type)) logs->push_back(std::move(list));
    data_.clearAll();
    setDateStart(std::nullopt);
    setDateEnd(std::nullopt);
    setActiveView(ActiveView::of(ActiveView::Kind::fileImport));
    QObject* host = hostWindow_.data();
    for (QObject* window : host ? data_.contentWindows() : QList<QObject*>()) {
        if (window == host) continue;
        // Content windows are widgets; this layer reaches their close() slot
        // without linking the widgets module.
        if (window->metaObject()->indexOfSlot("close()") >= 0)
            QMetaObject::invokeMethod(window, "close", Qt::DirectConnection);
    }
    releaseHeldData(std::move(logs));
}

void AppState::releaseHeldData(std::shared_ptr<const void> logs) {
    // What this window kept of the old logs is let go of here but freed on a
    // worker, with the logs, once the screens just left (deleteLater) have
    // gone: the selected incident holds the whole anomaly analysis, the
    // troubleshooter's findings share its client rows (and with them the
    // whole Client Stats log), the date window's selections hold a row list
    // per log. Freed here, they stopped the window for a noticeable time.
    struct Held {
        std::shared_ptr<const void> logs;
        std::shared_ptr<const Incident> incident;
        TroubleshooterAIContext findings;
        std::array<std::optional<FilteredEntries>, kLogTypeCount> selections;
    };
    auto held = std::make_shared<Held>();
    held->logs = std::move(logs);
    held->selections = std::move(filteredCache_);
    invalidateFilterCache();
    promptEstimator_->reset();
    held->incident = selectedIncident_;
    if (selectedIncident_) setLogCorrelationSelectedIncident(nullptr);
    // Kept, the findings would hold the Client Stats log past Clear All and
    // through the next load.
    held->findings = std::move(troubleshooterContext_);
    setTroubleshooterContext({});
    auto* trim = new QObject();
    connect(trim, &QObject::destroyed, [held = std::shared_ptr<const void>(std::move(held))]() mutable {
        releaseFreedMemoryInBackground(std::move(held));
    });
    trim->deleteLater();
}

// --- date-filtered entries ---

void AppState::syncCacheVersion() {
    const qint64 version = data_.dataVersion();
    if (version == cacheKey_.dataVersion) return;
    filteredCache_.fill(std::nullopt);
    emit filteredCacheChanged();
    cacheKey_ = {std::nullopt, std::nullopt, version};
}

void AppState::invalidateFilterCache() {
    filteredCache_.fill(std::nullopt);
    emit filteredCacheChanged();
}

FilteredEntries AppState::filteredEntries(LogType type) {
    syncCacheVersion();
    const LogEntryListPtr list = data_.entries(type);
    if (!list) return {};
    if (!dateStart_ && !dateEnd_) return FilteredEntries(list, nullptr);
    auto& cached = filteredCache_[index(type)];
    if (cached && cacheKey_ == dateWindowKey()) return *cached;
    cached = selectDateWindow(list, dateStart_, dateEnd_);
    emit filteredCacheChanged();
    cacheKey_ = dateWindowKey();
    return *cached;
}

std::optional<FilteredEntries> AppState::keptEntries(LogType type) const {
    if (cacheKey_ != dateWindowKey()) return std::nullopt;
    return filteredCache_[index(type)];
}

} // namespace quorvane
