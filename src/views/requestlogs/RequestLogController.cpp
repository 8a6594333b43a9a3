/*
 * Holds the filters, figures and rows of one request-log screen and tells the widgets through
 * signals when they change. A change of dates or data leads to a background pass for the figures
 * while the screen is active, and to a fresh filtering of the rows in either case. A filter edit
 * takes the shorter path and only filters the rows again. The record type stays hidden behind the
 * functions of the source.
 */
#include "views/requestlogs/RequestLogController.h"

#include "components/style/Palette.h"
#include "model/ErrorCodes.h"
#include "model/Timestamps.h"
#include "model/store/DataStore.h"
#include "server/ServerConnectionState.h"
#include "state/AppState.h"

namespace quorvane {

ColorMap httpMethodColors() {
    return ColorMap{
        {QStringLiteral("GET"), paletteColor(SystemColor::blue)},
        {QStringLiteral("POST"), paletteColor(SystemColor::green)},
        {QStringLiteral("PATCH"), paletteColor(SystemColor::orange)},
        {QStringLiteral("DELETE"), paletteColor(SystemColor::red)},
        {QStringLiteral("PUT"), paletteColor(SystemColor::purple)},
    };
}

RequestLogController::RequestLogController(AppState& appState, RequestLogSource source, QObject* parent)
    : QObject(parent)
    , appState_(appState)
    , source_(std::move(source))
    , results_(std::make_shared<const RequestLogResults>()) {
    connect(&appState_, &AppState::dateStartChanged, this, &RequestLogController::onSourceChanged);
    connect(&appState_, &AppState::dateEndChanged, this, &RequestLogController::onSourceChanged);
    // Files loaded in another window change the entries under this one too.
    connect(&appState_.data(), &DataStore::dataVersionChanged, this, &RequestLogController::onSourceChanged);
    connect(&timelineRange_, &TimelineRangeSelection::committedRangeDidChange, this,
            &RequestLogController::filtersEdited);
    watchServer();
}

// Members declared after recompute_ are destroyed before it, and the result handler writes several
// of them, so the pass is cancelled first.
RequestLogController::~RequestLogController() {
    recompute_.cancel();
    timelineRange_.cancelPendingCommit();
}

void RequestLogController::watchServer() {
    const ServerConnectionState* server = this->server();
    if (!server) return;
    connect(server, &ServerConnectionState::statusChanged, this, &RequestLogController::serverChanged);
    // Only the records listed here are announced, so other server updates don't make the listeners
    // rebuild.
    connect(server, &ServerConnectionState::recordChanged, this, [this](ServerRecord record) {
        switch (record) {
        case ServerRecord::serverConfig:
        case ServerRecord::fmseQueuing:
        case ServerRecord::dataAPIUsage:
            emit serverChanged();
            break;
        default:
            break;
        }
    });
}

const ServerConnectionState* RequestLogController::server() const {
    return qobject_cast<const ServerConnectionState*>(appState_.data().serverConnection());
}

bool RequestLogController::isServerConnected() const {
    const ServerConnectionState* server = this->server();
    return server && server->status().kind == ConnectionStatus::Kind::connected;
}

// A screen that is not active skips the pass, since appeared() starts one anyway, but its rows
// still follow the new window.
void RequestLogController::onSourceChanged() {
    if (active_) recompute();
    refreshDisplayedEntries();
}

void RequestLogController::appeared() {
    active_ = true;
    recompute();
    refreshDisplayedEntries();
}

// The cancelled pass is not going to deliver, so the computing flag has to be lowered here. The
// filters, the open panel and the last figures stay for the next appeared().
void RequestLogController::disappeared() {
    active_ = false;
    recompute_.cancel();
    timelineRange_.cancelPendingCommit();
    setComputing(false);
}

void RequestLogController::setComputing(bool computing) {
    // A pass started while another runs finds the flag already true, so listeners get no second
    // signal.
    if (computing_ == computing) return;
    computing_ = computing;
    emit computingChanged(computing);
}

void RequestLogController::recompute() {
    setComputing(true);
    const FilteredEntries snapshot = windowEntries();
    // The worker function works on a snapshot and its own copy of compute, and so touches no
    // member from another thread.
    recompute_.start(
        [snapshot, compute = source_.compute](const RecomputeToken&) { return compute(snapshot); },
        [this](RequestLogResults&& results) {
            // The chart data must be made before the next line moves the results away. That line
            // puts a new object in place instead of changing the old one, so a holder of the
            // earlier pointer keeps consistent figures.
            categoryChartData_ = makePieChartData(results.categoryCounts, source_.categoryColors);
            results_ = std::make_shared<const RequestLogResults>(std::move(results));
            hasResults_ = true;
            // The figures, hasResults_ and the flag are all settled before resultsChanged goes
            // out, so its listeners see a finished state.
            setComputing(false);
            emit resultsChanged();
        });
}

void RequestLogController::togglePanel(RequestBreakdown panel) {
    activePanel_ = activePanel_ == panel ? std::nullopt : std::optional(panel);
    emit panelChanged();
}

void RequestLogController::closePanel() {
    if (!activePanel_) return;
    activePanel_.reset();
    emit panelChanged();
}

// Returns a copy with the committed range filled in. Code that filters entries must use this,
// because filters_ alone lacks the time range.
RequestTableFilters RequestLogController::filters() const {
    RequestTableFilters filters = filters_;
    filters.range = timelineRange_.committedRange();
    return filters;
}

// The signal precedes the new filtering, so a listener of filtersChanged still finds the old rows;
// code that needs the new ones listens to displayedEntriesChanged.
void RequestLogController::filtersEdited() {
    emit filtersChanged();
    refreshDisplayedEntries();
}

// Each breakdown holds one key at most. With "admin" selected, a click on "admin" clears the field
// and a click on "guest" replaces it.
void RequestLogController::toggleSelection(RequestBreakdown breakdown, const QString& key) {
    std::optional<QString>& field = filters_.selection(breakdown);
    field = field == key ? std::nullopt : std::optional(key);
    filtersEdited();
}

void RequestLogController::toggleErrorCode(std::int64_t code) {
    filters_.errorCode = filters_.errorCode == code ? std::nullopt : std::optional(code);
    filtersEdited();
}

void RequestLogController::setErrorsOnly(bool on) {
    if (filters_.errorsOnly == on) return;
    filters_.errorsOnly = on;
    filtersEdited();
}

void RequestLogController::clearAllFilters() {
    filters_ = {};
    timelineRange_.clear();
    const bool hadPanel = activePanel_.has_value();
    activePanel_.reset();
    if (hadPanel) emit panelChanged();
    filtersEdited();
}

// The errors-only switch gets no label, in line with hasActiveFilters(), which doesn't count it
// either.
QStringList RequestLogController::activeFilterLabels() const {
    QStringList labels;
    if (const auto range = timelineRange_.committedRange())
        labels << tr("Time: %1 \u2013 %2").arg(formatDateTime(range->lower), formatDateTime(range->upper));
    if (filters_.errorCode) labels << tr("Error: %1").arg(fmErrorDisplayText(*filters_.errorCode));
    if (filters_.ip) labels << tr("IP: %1").arg(*filters_.ip);
    if (filters_.account) labels << tr("Account: %1").arg(*filters_.account);
    if (filters_.database) labels << tr("Database: %1").arg(*filters_.database);
    return labels;
}

FilteredEntries RequestLogController::windowEntries() const {
    return appState_.filteredEntries(source_.type);
}

// Filters the whole window again on the calling thread and doesn't wait for the figures, so rows
// can appear while a pass still runs.
void RequestLogController::refreshDisplayedEntries() {
    displayedEntries_ = source_.filter(windowEntries(), filters());
    emit displayedEntriesChanged();
}

} // namespace quorvane
