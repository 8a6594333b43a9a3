#pragma once

// The time-series chart on screen. With range selection on, dragging across
// the plot writes the dragged date range (rangeSelectionEdited on every
// change, none when the drag ends). The axis holds still under a drag: the
// range runs from the date under the press to the date under the release,
// read on the axis as it stood at the press, whatever the band in between
// would make of it. With range selection off, a click marks a date and a
// click on the marked date clears it. Dragging the chart out as a file starts
// from its title row, so it never competes with the range drag. Exports use
// the chart's own exportFilename, at 1200 × 600, without mark or band.

#include "components/charts/ChartView.h"
#include "components/charts/time/TimeSeriesChart.h"

namespace quorvane {

class TimeSeriesChartView : public ChartView {
    Q_OBJECT
public:
    explicit TimeSeriesChartView(QWidget* parent = nullptr);
    explicit TimeSeriesChartView(TimeSeriesChart definition, QWidget* parent = nullptr);

    const TimeSeriesChart& definition() const { return definition_; }
    void setDefinition(TimeSeriesChart definition);
    void setData(std::vector<TimeSeriesDataPoint> data);

    std::optional<std::int64_t> selection() const { return definition_.selection; }
    void setSelection(std::optional<std::int64_t> date);
    OptionalDateRange rangeSelection() const { return definition_.rangeSelection; }
    void setRangeSelection(OptionalDateRange range);
    void setBandRange(OptionalDateRange range);
    void setUseRangeSelection(bool on);
    bool isDragging() const { return dragAnchor_.has_value(); }

signals:
    // The user marked or cleared a date (range selection off).
    void selectionEdited(std::optional<std::int64_t> date);
    // The dragged range changed; none when the drag ended.
    void rangeSelectionEdited(quorvane::OptionalDateRange range);

protected:
    QString exportName() const override { return definition_.exportFilename; }
    void canvasPressed(QMouseEvent* event) override;
    void canvasMoved(QMouseEvent* event) override;
    void canvasReleased(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void rebuild();
    // The dragged range up to `x` on the held axis; none off the axis.
    OptionalDateRange dragRangeTo(double x) const;
    // Gives the axis back its own domain after a drag (true: it was held).
    bool releaseAxis();
    TimeSeriesChart definition_;
    std::optional<std::int64_t> dragAnchor_;
    // The chart's own fixed domain while a drag holds the axis at the
    // domain it had at the press.
    std::optional<OptionalDateRange> ownXDomain_;
    QPointF pressAt_;
    bool pressed_ = false;
    bool moved_ = false;
};

} // namespace quorvane
