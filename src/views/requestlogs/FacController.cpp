/*
 * Two paths feed the log screen: a background pass that turns the window's entries into figures,
 * and a direct refilter of the same entries into table rows. Source changes drive both through
 * onSourceChanged, while the toggles and a committed range drive only the second. filtersChanged
 * goes out before the rows are rebuilt, so a listener that needs the new row count has to wait for
 * displayedEntriesChanged.
 */
#include "views/requestlogs/FacController.h"

#include "analysis/EventLogAnalysis.h"
#include "components/style/Palette.h"
#include "model/Timestamps.h"
#include "model/store/DataStore.h"
#include "state/AppState.h"

namespace quorvane {

std::vector<PieChartDataPoint>
facComponentChartData(const std::vector<std::pair<QString, std::int64_t>>& counts) {
    static constexpr SystemColor kPalette[] = {SystemColor::blue,   SystemColor::green, SystemColor::orange,
                                               SystemColor::purple, SystemColor::red,   SystemColor::cyan,
                                               SystemColor::pink,   SystemColor::brown};
    std::vector<PieChartDataPoint> slices;
    // The position in counts picks the colour, so the caller's order matters. With ten components,
    // indexes 0 to 7 get slices and the last two are dropped, not merged into another slice.
    for (std::size_t i = 0; i < counts.size() && i < std::size(kPalette); ++i)
        slices.push_back({counts[i].first, static_cast<double>(counts[i].second), paletteColor(kPalette[i])});
    return slices;
}

QString facMessageFilterLabel(const QString& pattern) {
    constexpr qsizetype kShown = 60;
    const QString head = leadingCharacters(pattern, kShown);
    // Comparing the lengths shows whether anything was cut: 60 plain letters come back unchanged,
    // 61 become the first 60 and the ellipsis.
    const QString shown = head.size() < pattern.size() ? head + QStringLiteral("\u2026") : pattern;
    return FacController::tr("Message: %1").arg(shown);
}

FacController::FacController(AppState& appState, QObject* parent)
    : QObject(parent)
    , appState_(appState)
    , results_(std::make_shared<const FacLogResults>()) {
    connect(&appState_, &AppState::dateStartChanged, this, &FacController::onSourceChanged);
    connect(&appState_, &AppState::dateEndChanged, this, &FacController::onSourceChanged);
    // Files loaded in another window change the entries under this one too.
    connect(&appState_.data(), &DataStore::dataVersionChanged, this, &FacController::onSourceChanged);
    connect(&timelineRange_, &TimelineRangeSelection::committedRangeDidChange, this, [this] {
        emit filtersChanged();
        refreshDisplayedEntries();
    });
}

FacController::~FacController() {
    // The delivery callback captures this, so the pass is dropped before the members go.
    recompute_.cancel();
    timelineRange_.cancelPendingCommit();
}

void FacController::onSourceChanged() {
    // A hidden screen starts no pass because appeared() starts one anyway; the rows are refiltered
    // regardless, so they keep up with the window.
    if (active_) recompute();
    refreshDisplayedEntries();
}

void FacController::appeared() {
    active_ = true;
    recompute();
    refreshDisplayedEntries();
}

void FacController::disappeared() {
    active_ = false;
    recompute_.cancel();
    timelineRange_.cancelPendingCommit();
    // A cancelled pass does not deliver, and delivery is the other place that lowers this flag.
    // The last results stay in place.
    setComputing(false);
}

void FacController::setComputing(bool computing) {
    if (computing_ == computing) return;
    computing_ = computing;
    emit computingChanged(computing);
}

void FacController::recompute() {
    setComputing(true);
    const EntryView<FacEntry> snapshot = windowEntries();
    // The worker reads only its captured view, not this or AppState; its outcome reaches the
    // members in the second callback.
    recompute_.start([snapshot](const RecomputeToken&) { return computeFacLogResults(snapshot); },
                     [this](FacLogResults&& results) {
                         // Order matters: the counts are read before results is moved from, and
                         // results_ and hasResults_ are set before computingChanged goes out, so
                         // its listeners already read the new figures.
                         componentChartData_ = facComponentChartData(results.componentCounts);
                         results_ = std::make_shared<const FacLogResults>(std::move(results));
                         hasResults_ = true;
                         setComputing(false);
                         emit resultsChanged();
                     });
}

void FacController::toggleSeverityFilter(const QString& word) {
    // An empty optional never equals a word, so the first click sets the filter and a second on
    // the same word clears it.
    filters_.severity = filters_.severity == word ? std::nullopt : std::optional(word);
    filters_.notification.reset();
    emit filtersChanged();
    refreshDisplayedEntries();
}

void FacController::toggleNotificationFilter(const QString& alert) {
    filters_.notification = filters_.notification == alert ? std::nullopt : std::optional(alert);
    filters_.severity.reset();
    emit filtersChanged();
    refreshDisplayedEntries();
}

void FacController::toggleMessagePatternFilter(const QString& pattern) {
    // Unlike the other two toggles this one resets nothing, so a pattern combines with a severity
    // or an alert.
    filters_.messagePattern = filters_.messagePattern == pattern ? std::nullopt : std::optional(pattern);
    emit filtersChanged();
    refreshDisplayedEntries();
}

void FacController::clearAllFilters() {
    filters_ = {};
    timelineRange_.clear();
    emit filtersChanged();
    refreshDisplayedEntries();
}

bool FacController::hasActiveFilters() const {
    return filters_.severity || filters_.notification || filters_.messagePattern ||
           timelineRange_.committedRange();
}

QStringList FacController::activeFilterLabels() const {
    QStringList labels;
    if (filters_.severity) labels << tr("Severity: %1").arg(*filters_.severity);
    if (filters_.notification) labels << tr("Notification: %1").arg(*filters_.notification);
    if (filters_.messagePattern) labels << facMessageFilterLabel(*filters_.messagePattern);
    if (const auto range = timelineRange_.committedRange())
        labels << tr("Time: %1 \u2013 %2").arg(formatDateTime(range->lower), formatDateTime(range->upper));
    return labels;
}

FacTableFilters FacController::tableFilters() const {
    FacTableFilters filters = filters_;
    filters.range = timelineRange_.committedRange();
    return filters;
}

EntryView<FacEntry> FacController::windowEntries() const {
    return appState_.filteredFacEntries();
}

void FacController::refreshDisplayedEntries() {
    displayedEntries_ = filterFacEntries(windowEntries(), tableFilters());
    emit displayedEntriesChanged();
}

} // namespace quorvane
