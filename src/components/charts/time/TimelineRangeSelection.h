#pragma once

// The drag-to-filter range of a view's time charts. The chart writes the range
// being dragged; once the pointer rests for 250 ms, or at once when the drag
// ends, that range becomes the committed range by which the view filters its
// table. GUI thread only.

#include "analysis/ChartSeries.h"

#include <QObject>
#include <QTimer>

namespace quorvane {

class TimeSeriesChartView;

class TimelineRangeSelection : public QObject {
    Q_OBJECT
public:
    static constexpr int kCommitDelayMs = 250;

    explicit TimelineRangeSelection(QObject* parent = nullptr);

    // The range being dragged; none while no drag is in progress.
    OptionalDateRange dragRange() const { return dragRange_; }
    void setDragRange(OptionalDateRange range); // notifies only on a change
    // The range that filters the view's table; none: no time filter.
    OptionalDateRange committedRange() const { return committedRange_; }
    void setCommittedRange(OptionalDateRange range); // notifies only on a change
    // The last range a drag reported since the last commit on release.
    OptionalDateRange lastNonNilDragRange() const { return lastNonNilDragRange_; }
    // A delayed commit is pending (the commit task).
    bool hasPendingCommit() const { return commitTimer_.isActive(); }
    // Drops a pending commit; a view calls it when it goes away.
    void cancelPendingCommit() { commitTimer_.stop(); }

    // Hand every new drag range here: a range is remembered and committed
    // 250 ms later unless another change comes first; none (the drag ended)
    // commits the remembered range at once.
    void dragRangeChanged(OptionalDateRange value);
    // Drops every range and any pending commit.
    void clear();
    bool hasRange() const { return dragRange_.has_value() || committedRange_.has_value(); }

signals:
    void dragRangeDidChange(quorvane::OptionalDateRange range);
    void committedRangeDidChange(quorvane::OptionalDateRange range);

private:
    OptionalDateRange dragRange_;
    OptionalDateRange committedRange_;
    OptionalDateRange lastNonNilDragRange_;
    OptionalDateRange pendingCommit_;
    QTimer commitTimer_;
};

// Wires a time chart to a selection the way every view does: each change the
// chart's drag makes is written to `dragRange` and handed to dragRangeChanged;
// `dragRange` goes back to the chart (so several charts bound to one selection
// all show the dragged band) and the committed range is the chart's band.
// Turns the chart's range selection on.
void connectTimeline(TimeSeriesChartView& chart, TimelineRangeSelection& selection);

} // namespace quorvane
