/*
 * Holds the state behind the Top Call Stats screen and turns it into the rows of the call table.
 * Two paths lead to the rows: recompute() stores new results, checks the selected cell against
 * them and refreshes, while a change of filter refreshes without computing. Each filter change
 * emits filtersChanged before the rows are rebuilt, so a listener that needs the new rows has to
 * wait for displayEntriesChanged. Where the table is asked for, that signal comes last, with the
 * rows already in place.
 */
#include "views/stats/TopCallStatsController.h"

#include "model/store/DataStore.h"
#include "server/ServerConnectionState.h"
#include "state/AppState.h"
#include "views/shared/EntrySelection.h"

namespace quorvane {

EntryView<TopCallStatsEntry> narrowCalls(const EntryView<TopCallStatsEntry>& window,
                                         const std::optional<QString>& operation,
                                         std::optional<HeatmapSelection> cell,
                                         const std::vector<EpochMs>& heatmapDates, OptionalDateRange range) {
    // Rows outside the list are dropped here because the row indexes heatmapDates below: with
    // seven dates only rows 0 to 6 are kept.
    if (cell && (cell->row < 0 || static_cast<std::size_t>(cell->row) >= heatmapDates.size())) cell.reset();
    // Without a filter the window itself is returned and no call is looked at.
    if (!operation && !cell && !range) return window;
    // The name is converted once rather than for each call. `op` points into these bytes, so they
    // have to live until the selection is done.
    const QByteArray wanted = operation ? operation->toUtf8() : QByteArray();
    const std::string_view op(wanted.constData(), static_cast<std::size_t>(wanted.size()));
    const EpochMs day = cell ? heatmapDates[static_cast<std::size_t>(cell->row)] : 0;
    LocalHourCache hours;
    return selectEntries(window, [&](const TopCallStatsEntry& e) {
        if (operation && e.operation.view() != op) return false;
        if (range && !range->contains(e.timestamp)) return false;
        if (cell) {
            // The local hour is worked out only for calls that passed the other filters. Day and
            // hour must both match, or the same hour of other days would pass.
            const LocalHour at = hours.of(e.timestamp);
            if (at.dayStart != day || at.hour != cell->col) return false;
        }
        return true;
    });
}

TopCallStatsController::TopCallStatsController(AppState& appState, QObject* parent)
    : AnalysisScreenController(appState, parent)
    , results_(std::make_shared<const TopCallStatsResults>()) {
    DataStore& store = appState.data();
    connect(&store, &DataStore::ddrDatabasesChanged, this, &TopCallStatsController::targetSourcesChanged);
    // A cleared range refreshes the rows too, but only a newly set one asks for the table to be
    // brought into view.
    connect(&timelineRange(), &TimelineRangeSelection::committedRangeDidChange, this,
            [this](OptionalDateRange range) {
                emit filtersChanged();
                refreshRows();
                if (range) emit tableRequested();
            });
    // The cast gives null when there is no connection or one of another type; the server's signals
    // are then left unconnected.
    if (auto* server = qobject_cast<ServerConnectionState*>(store.serverConnection())) {
        connect(server, &ServerConnectionState::statusChanged, this,
                &TopCallStatsController::targetSourcesChanged);
        connect(server, &ServerConnectionState::recordChanged, this, [this](ServerRecord record) {
            if (record == ServerRecord::databases) emit targetSourcesChanged();
        });
    }
}

void TopCallStatsController::setOperationMetric(OperationMetric metric) {
    if (metric == metric_) return;
    metric_ = metric;
    emit operationMetricChanged();
}

const std::vector<BarChartDataPoint>& TopCallStatsController::currentOperationData() const {
    return results_->operationData(metric_);
}

void TopCallStatsController::setOperationFilter(std::optional<QString> operation) {
    if (operation == operationFilter_) return;
    operationFilter_ = std::move(operation);
    emit filtersChanged();
    refreshRows();
}

void TopCallStatsController::handleHeatmapCellTap(int row, int col) {
    // Compared before the bounds are checked, so a selected cell can still be switched off after
    // its row has fallen off the list.
    if (heatmapSelection_ && heatmapSelection_->row == row && heatmapSelection_->col == col) {
        clearHeatmapSelection();
        return;
    }
    const auto& dates = results_->heatmapDates;
    if (row < 0 || static_cast<std::size_t>(row) >= dates.size() || col < 0 || col >= kHeatmapHours) return;
    // The day is stored with the row because a later computation may give the same row number to
    // another day.
    heatmapSelection_ = HeatmapSelection{row, col, dates[static_cast<std::size_t>(row)]};
    emit filtersChanged();
    refreshRows();
    emit tableRequested();
}

void TopCallStatsController::clearHeatmapSelection() {
    if (!heatmapSelection_) return;
    heatmapSelection_.reset();
    emit filtersChanged();
    refreshRows();
}

void TopCallStatsController::clearAllFilters() {
    const bool hadCell = heatmapSelection_.has_value();
    // The cell goes first, so that the rows refreshed by the range's signal are no longer narrowed
    // by it. The block below covers a selection without a range, where that signal does not do the
    // work.
    heatmapSelection_.reset();
    timelineRange().clear(); // refreshes the rows itself when a range goes
    if (hadCell) {
        emit filtersChanged();
        refreshRows();
    }
}

// Both markers take the same hour, without a leading zero: column 9 under the label "Mon" reads
// "Mon 9:00–9:59".
std::optional<QString> TopCallStatsController::heatmapSelectionLabel() const {
    if (!heatmapSelection_) return std::nullopt;
    const QStringList& labels = results_->heatmapRowLabels;
    if (heatmapSelection_->row < 0 || heatmapSelection_->row >= labels.size()) return std::nullopt;
    const int hour = heatmapSelection_->col;
    return labels[heatmapSelection_->row] + QLatin1Char(' ') + QStringLiteral("%1:00\u2013%1:59").arg(hour);
}

EntryView<TopCallStatsEntry> TopCallStatsController::windowEntries() const {
    return appState().filteredTopCallStatsEntries();
}

std::shared_ptr<const DDRLookups> TopCallStatsController::ddrLookups() const {
    return appState().data().ddrLookups();
}

bool TopCallStatsController::hasDDR() const {
    return !appState().data().ddrDatabases().empty();
}

std::optional<QList<DatabaseInfo>> TopCallStatsController::liveDatabases() const {
    const auto* server = qobject_cast<const ServerConnectionState*>(appState().data().serverConnection());
    // The status is checked on each call, so a server that is no longer connected answers none,
    // whatever list it holds.
    if (!server || server->status().kind != ConnectionStatus::Kind::connected) return std::nullopt;
    return server->databases();
}

void TopCallStatsController::recompute() {
    // The job works on the entries captured here; the refresh at its end asks for the window again
    // and so shows the current one.
    const EntryView<TopCallStatsEntry> entries = windowEntries();
    startComputation([entries](const RecomputeToken&) { return computeTopCallStatsResults(entries); },
                     [this](TopCallStatsResults&& results) {
                         // The results are replaced by a new object, never altered, so whoever
                         // still holds the old pointer keeps a consistent set. They must be stored
                         // before the next two calls, which both read the new dates.
                         results_ = std::make_shared<const TopCallStatsResults>(std::move(results));
                         keepSelectionOnItsDay();
                         refreshRows();
                     });
}

// Drops the cell only when its row exists and shows another day. If row 2 was chosen and the new
// list has two rows, the selection stays but narrows nothing; should a later list show the same
// day in row 2, it applies again.
void TopCallStatsController::keepSelectionOnItsDay() {
    // A kept cell whose row now shows another day would filter a day nobody chose.
    if (!heatmapSelection_) return;
    const auto& dates = results_->heatmapDates;
    const auto row = static_cast<std::size_t>(heatmapSelection_->row);
    if (row < dates.size() && dates[row] != heatmapSelection_->day) {
        heatmapSelection_.reset();
        emit filtersChanged();
    }
}

// Builds the rows from the current window and filters and emits even if they come out the same.
void TopCallStatsController::refreshRows() {
    displayEntries_ = narrowCalls(windowEntries(), operationFilter_, heatmapSelection_,
                                  results_->heatmapDates, timelineRange().committedRange());
    emit displayEntriesChanged();
}

} // namespace quorvane
