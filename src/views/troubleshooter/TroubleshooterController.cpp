#include "views/troubleshooter/TroubleshooterController.h"

#include "ai/AIAssistantState.h"
#include "model/store/DataStore.h"
#include "state/AppState.h"

#include <algorithm>
#include <optional>

namespace quorvane {

namespace {

const SpikeDetection& emptyDetection() {
    static const SpikeDetection empty;
    return empty;
}

std::vector<TroubleshooterHotSpot> contextHotSpots(const std::vector<HotSpot>& spots) {
    std::vector<TroubleshooterHotSpot> out;
    out.reserve(spots.size());
    for (const HotSpot& h : spots)
        out.push_back({h.startTime, h.endTime, h.peakElapsed, h.avgElapsed, h.bottleneck, h.maxCallsSec});
    return out;
}

// A type's entries in the date window as it is now, selected later on a
// worker: over a large log the rows of a window take long enough to hold
// the window. A selection already kept for that window is used as it is.
struct DateWindowOf {
    LogEntryListPtr list;
    std::optional<EpochMs> start;
    std::optional<EpochMs> end;
    std::optional<FilteredEntries> kept;

    DateWindowOf(const AppState& state, LogType type)
        : list(state.data().entries(type))
        , start(state.dateStart())
        , end(state.dateEnd())
        , kept(state.keptEntries(type)) {}
    FilteredEntries select() const { return kept ? *kept : selectDateWindow(list, start, end); }
};

} // namespace

TroubleshooterController::TroubleshooterController(AppState& appState, QObject* parent)
    : QObject(parent)
    , appState_(appState)
    , clientTotals_(std::make_shared<const ClientAggregates>()) {
    refilterTimer_.setSingleShot(true);
    refilterTimer_.setInterval(kRefilterDelayMs);
    connect(&refilterTimer_, &QTimer::timeout, this, &TroubleshooterController::refilterSpikes);
    // Only the date window restarts detection; the later steps keep their window.
    const auto onDates = [this] {
        if (active_) detectSpikes();
    };
    connect(&appState_, &AppState::dateStartChanged, this, onDates);
    connect(&appState_, &AppState::dateEndChanged, this, onDates);
    // Files loaded or cleared in another window change the entries under
    // every step: none may go on showing figures of data no longer held.
    connect(&appState_.data(), &DataStore::dataVersionChanged, this, [this] {
        if (active_) followStore();
    });
}

TroubleshooterController::~TroubleshooterController() {
    detectionRun_.cancel();
    clientsRun_.cancel();
    callsRun_.cancel();
}

void TroubleshooterController::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    if (active) {
        detectSpikes();
        followStore();
    } else {
        detectionRun_.cancel();
        clientsRun_.cancel();
        callsRun_.cancel();
        refilterTimer_.stop();
        updateComputing();
    }
}

bool TroubleshooterController::isComputing() const {
    return computing_;
}

void TroubleshooterController::updateComputing() {
    const bool computing =
        active_ && (detectionRun_.isRunning() || clientsRun_.isRunning() || callsRun_.isRunning());
    if (computing_ == computing) return;
    computing_ = computing;
    emit computingChanged(computing);
}

void TroubleshooterController::followStore() {
    const qint64 version = appState_.data().dataVersion();
    if (version == storeVersion_) return;
    const bool first = storeVersion_ < 0;
    storeVersion_ = version;
    if (first) return; // nothing chosen yet; detection has just started
    detectSpikes();
    // The chosen window and client stay chosen; a choice still being
    // computed is computed again over the new data and still moves on.
    if (clientsRun_.isRunning())
        startClients(clientsRequest_);
    else if (selectedTimeRange_)
        startClients({*selectedTimeRange_, false});
    if (callsRun_.isRunning())
        startCalls(callsRequest_);
    else if (callsWindow_)
        startCalls({*callsWindow_, selectedClient_, false});
}

// --- steps ---------------------------------------------------------------------

void TroubleshooterController::setStep(int step) {
    step = std::clamp(step, 1, 3);
    if (currentStep_ == step) return;
    currentStep_ = step;
    // Leaving the analysis of step 3: its conversation would describe a window
    // no longer on screen.
    AIAssistantState& ai = appState_.aiAssistant();
    if (step != 3 && ai.showChatPanel()) {
        ai.stopGeneration();
        ai.setMessages({});
        ai.setShowChatPanel(false);
    }
    TroubleshooterAIContext context = appState_.troubleshooterContext();
    context.currentStep = step;
    appState_.setTroubleshooterContext(std::move(context));
    emit stepChanged(step);
}

void TroubleshooterController::goBackToStep(int step) {
    if (step < currentStep_) setStep(step);
}

// --- step 1 --------------------------------------------------------------------

void TroubleshooterController::detectSpikes() {
    // The date window's samples are picked out on the worker too: over a
    // large log that alone held the window at every new From or To date.
    const DateWindowOf samples = DateWindowOf(appState_, LogType::stats);
    detectionRun_.start(
        [samples](const RecomputeToken&) -> std::optional<SpikeDetection> {
            return quorvane::detectSpikes(EntryView<StatsEntry>(samples.select()));
        },
        [this](std::optional<SpikeDetection>&& detection) { applyDetection(std::move(detection)); });
    updateComputing();
}

void TroubleshooterController::applyDetection(std::optional<SpikeDetection> detection) {
    // A date window without samples shows that it has none, never the previous
    // window's figures as if they were its own.
    noStatsInDateRange_ = !detection;
    detection_ = std::make_shared<const SpikeDetection>(detection ? std::move(*detection) : SpikeDetection{});
    refilterTimer_.stop();
    refilterSpikes();
    writeStepOneContext();
    updateComputing();
    emit detectionChanged();
}

void TroubleshooterController::writeStepOneContext() {
    const SpikeDetection& d = detection();
    TroubleshooterAIContext context = appState_.troubleshooterContext();
    context.currentStep = currentStep_;
    context.hotSpots = contextHotSpots(d.hotSpots);
    context.overallAvgElapsed = d.avgElapsed;
    context.overallMaxElapsed = d.maxElapsed;
    context.overallAvgCacheHit = d.avgCacheHit;
    context.overallMinCacheHit = d.minCacheHit;
    appState_.setTroubleshooterContext(std::move(context));
}

const SpikeDetection& TroubleshooterController::detection() const {
    return detection_ ? *detection_ : emptyDetection();
}

double TroubleshooterController::elapsedChartTop() const {
    return quorvane::elapsedChartTop(
        detection_ && !noStatsInDateRange_ ? std::optional<double>(detection_->rawMaxElapsed) : std::nullopt);
}

void TroubleshooterController::refilterSpikes() {
    filteredHotSpots_ = filterSpikes(hotSpots(), spikeMinThreshold_, spikeSort_);
    // A shorter list must not leave the page beyond its end.
    spikePageIndex_ = clampedSpikePage(spikePageIndex_, filteredHotSpots_.size());
    emit spikeListChanged();
}

void TroubleshooterController::setSpikeSort(SpikeSort sort) {
    if (spikeSort_ == sort) return;
    spikeSort_ = sort;
    refilterTimer_.stop();
    refilterSpikes();
}

void TroubleshooterController::setSpikeMinThreshold(double value) {
    if (spikeMinThreshold_ == value) return;
    spikeMinThreshold_ = value;
    refilterTimer_.start(); // restarts: one re-filter after the last move
    emit spikeMinThresholdChanged(value);
}

void TroubleshooterController::setSpikePageIndex(std::size_t page) {
    page = clampedSpikePage(page, filteredHotSpots_.size());
    if (spikePageIndex_ == page) return;
    spikePageIndex_ = page;
    emit spikeListChanged();
}

std::vector<HotSpot> TroubleshooterController::spikePage() const {
    const std::size_t from = std::min(filteredHotSpots_.size(), spikePageIndex_ * kSpikesPerPage);
    const std::size_t to = std::min(filteredHotSpots_.size(), from + kSpikesPerPage);
    return {filteredHotSpots_.begin() + static_cast<std::ptrdiff_t>(from),
            filteredHotSpots_.begin() + static_cast<std::ptrdiff_t>(to)};
}

void TroubleshooterController::selectSpike(const HotSpot& spot) {
    startClients({spikeWindow(spot), true});
}

void TroubleshooterController::startClients(const ClientsRequest& request) {
    clientsRequest_ = request;
    const DateRange window = request.window;
    const DateWindowOf clients = DateWindowOf(appState_, LogType::clientStats);
    clientsRun_.start(
        [clients, window](const RecomputeToken&) {
            return aggregateClients(EntryView<ClientStatsEntry>(clients.select()), window);
        },
        [this, window, advance = request.advance](ClientAggregates&& clients) {
            selectedTimeRange_ = window;
            clientTotals_ = std::make_shared<const ClientAggregates>(std::move(clients));
            TroubleshooterAIContext context = appState_.troubleshooterContext();
            context.selectedTimeRange = std::make_pair(window.lower, window.upper);
            // Every client, shared with the table rather than copied.
            context.clientAggregates = TroubleshooterClientList(clientTotals_);
            appState_.setTroubleshooterContext(std::move(context));
            updateComputing();
            emit clientsChanged();
            if (advance) setStep(2);
        });
    updateComputing();
}

void TroubleshooterController::selectSpikeNear(EpochMs date) {
    if (const auto i = spikeNear(hotSpots(), date)) selectSpike(hotSpots()[*i]);
}

void TroubleshooterController::selectHighestPeak() {
    if (const auto i = highestPeakSpike(hotSpots())) selectSpike(hotSpots()[*i]);
}

void TroubleshooterController::selectLowestCacheHit() {
    if (const auto date = lowestPointDate(detection().cacheHitSeries)) selectSpikeNear(*date);
}

void TroubleshooterController::selectHighestRemoteCalls() {
    if (const auto date = highestPointDate(detection().remoteCallsSeries)) selectSpikeNear(*date);
}

// --- step 2 → 3 ------------------------------------------------------------------

void TroubleshooterController::selectAllClients() {
    loadCalls(std::nullopt);
}

void TroubleshooterController::drillIntoClient(const QString& clientName) {
    loadCalls(clientName);
}

void TroubleshooterController::loadCalls(const std::optional<QString>& client) {
    if (!selectedTimeRange_) return;
    startCalls({*selectedTimeRange_, client, true});
}

void TroubleshooterController::startCalls(const CallsRequest& request) {
    callsRequest_ = request;
    const DateRange window = request.window;
    const std::optional<QString> client = request.client;
    // The date range's calls are picked out on the worker: over a large log
    // that takes long enough to leave the click without an answer.
    const DateWindowOf calls = DateWindowOf(appState_, LogType::topCallStats);
    const bool logLoaded = calls.list && calls.list->size() > 0;
    struct Result {
        CallSelection selection;
        CallAnalysis analysis;
    };
    callsRun_.start(
        [calls, window, client, logLoaded](const RecomputeToken&) {
            const EntryView<TopCallStatsEntry> dateRange(calls.select());
            Result r;
            r.selection = selectCalls(dateRange, window, client, logLoaded);
            r.analysis = analyzeCalls(r.selection.calls);
            return r;
        },
        [this, window, client, advance = request.advance](Result&& r) {
            selectedClient_ = client;
            callsWindow_ = window;
            calls_ = std::move(r.selection);
            analysis_ = std::move(r.analysis);
            const CallTotals& t = analysis_.totals;
            TroubleshooterAIContext context = appState_.troubleshooterContext();
            context.selectedClient = selectedClient_;
            context.totalCalls = t.calls;
            context.totalElapsed = t.elapsed;
            context.totalWait = t.wait;
            context.totalIO = t.io;
            context.dominantBottleneck = dominantBottleneckOf(t);
            context.topOperations.clear();
            for (const OperationTotal& op : analysis_.topOperations)
                context.topOperations.push_back({op.operation, op.elapsed, op.calls});
            context.topTargets.clear();
            for (const TargetSummary& target : analysis_.topTargets)
                context.topTargets.push_back({target.target, target.totalElapsed, target.calls});
            appState_.setTroubleshooterContext(std::move(context));
            updateComputing();
            emit callsChanged();
            if (advance) setStep(3);
        });
    updateComputing();
}

std::optional<QString> TroubleshooterController::noDataReason() const {
    if (calls_.reason == NoCallsReason::none) return std::nullopt;
    return noCallsText(calls_);
}

} // namespace quorvane
