/*
 * Turns the stream of ranges from a drag into few committed ones. connectTimeline() feeds each
 * range the chart reports to setDragRange() and dragRangeChanged(); the latter restarts a
 * single-shot timer, and the timer or the end of the drag reaches setCommittedRange(). Both
 * setters drop equal values, which keeps chart and selection from echoing each other.
 */
#include "components/charts/time/TimelineRangeSelection.h"

#include "components/charts/time/TimeSeriesChartView.h"

namespace quorvane {

TimelineRangeSelection::TimelineRangeSelection(QObject* parent)
    : QObject(parent) {
    commitTimer_.setSingleShot(true);
    commitTimer_.setTimerType(Qt::PreciseTimer);
    commitTimer_.setInterval(kCommitDelayMs);
    connect(&commitTimer_, &QTimer::timeout, this, [this] { setCommittedRange(pendingCommit_); });
}

void TimelineRangeSelection::setDragRange(OptionalDateRange range) {
    if (range == dragRange_) return;
    dragRange_ = range;
    emit dragRangeDidChange(range);
}

void TimelineRangeSelection::setCommittedRange(OptionalDateRange range) {
    if (range == committedRange_) return;
    committedRange_ = range;
    emit committedRangeDidChange(range);
}

void TimelineRangeSelection::dragRangeChanged(OptionalDateRange value) {
    commitTimer_.stop();
    if (value) {
        lastNonNilDragRange_ = value;
        pendingCommit_ = value;
        // Restarts the full delay: ranges at 0, 100 and 200 ms commit once, at 450 ms, with the
        // last value.
        commitTimer_.start();
        return;
    }
    // A none without a remembered range leaves the committed one alone; clear() relies on this.
    if (!lastNonNilDragRange_) return;
    // Forget the range before announcing it, so that a listener that reacts by
    // ending the drag or clearing cannot commit it a second time.
    const OptionalDateRange range = lastNonNilDragRange_;
    lastNonNilDragRange_.reset();
    // If the timer already committed this range during a pause, the equal value is dropped here.
    setCommittedRange(range);
}

void TimelineRangeSelection::clear() {
    // Everything that could commit is gone before the first signal goes out:
    // the drag range's listener calls dragRangeChanged(none) synchronously.
    commitTimer_.stop();
    pendingCommit_.reset();
    lastNonNilDragRange_.reset();
    setDragRange(std::nullopt);
    setCommittedRange(std::nullopt);
}

void connectTimeline(TimeSeriesChartView& chart, TimelineRangeSelection& selection) {
    chart.setUseRangeSelection(true);
    chart.setRangeSelection(selection.dragRange());
    chart.setBandRange(selection.committedRange());
    QObject::connect(&chart, &TimeSeriesChartView::rangeSelectionEdited, &selection,
                     [&selection](OptionalDateRange range) {
                         // Written first, so that listeners to the commit already see no drag
                         // range.
                         selection.setDragRange(range);
                         selection.dragRangeChanged(range);
                     });
    QObject::connect(&selection, &TimelineRangeSelection::dragRangeDidChange, &chart,
                     [&chart](OptionalDateRange range) { chart.setRangeSelection(range); });
    QObject::connect(&selection, &TimelineRangeSelection::committedRangeDidChange, &chart,
                     [&chart](OptionalDateRange range) { chart.setBandRange(range); });
}

} // namespace quorvane
