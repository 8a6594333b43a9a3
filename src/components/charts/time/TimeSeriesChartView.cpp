#include "components/charts/time/TimeSeriesChartView.h"

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {
// Pointer travel below which a press is a click, not a range.
constexpr double kDragThreshold = 3;
} // namespace

TimeSeriesChartView::TimeSeriesChartView(QWidget* parent)
    : ChartView(parent) {
    rebuild();
}

TimeSeriesChartView::TimeSeriesChartView(TimeSeriesChart definition, QWidget* parent)
    : ChartView(parent) {
    setDefinition(std::move(definition));
}

void TimeSeriesChartView::setDefinition(TimeSeriesChart definition) {
    definition_ = std::move(definition);
    rebuild();
}

void TimeSeriesChartView::setData(std::vector<TimeSeriesDataPoint> data) {
    definition_.data = std::move(data);
    rebuild();
}

void TimeSeriesChartView::setSelection(std::optional<std::int64_t> date) {
    if (definition_.selection == date) return;
    definition_.selection = date;
    rebuild();
}

void TimeSeriesChartView::setRangeSelection(OptionalDateRange range) {
    if (definition_.rangeSelection == range) return;
    definition_.rangeSelection = range;
    rebuild();
}

void TimeSeriesChartView::setBandRange(OptionalDateRange range) {
    if (definition_.bandRange == range) return;
    definition_.bandRange = range;
    rebuild();
}

void TimeSeriesChartView::setUseRangeSelection(bool on) {
    definition_.useRangeSelection = on;
    canvas()->setCursor(on ? Qt::CrossCursor : Qt::ArrowCursor);
    rebuild();
}

void TimeSeriesChartView::rebuild() {
    // Keep the hover read-out: only the band or mark changed, not the layout.
    const auto hovered = hoveredItem();
    setChart(std::make_shared<TimeSeriesChart>(definition_));
    if (hovered && !isDragging()) setHovered(hovered);
}

void TimeSeriesChartView::hideEvent(QHideEvent* event) {
    // The chart and its copies share the kept series: a hidden chart (another
    // screen in front) gives up the picture's memory.
    definition_.releasePaintedSeries();
    ChartView::hideEvent(event);
}

void TimeSeriesChartView::canvasPressed(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    moved_ = false;
    pressAt_ = event->position();
    dragAnchor_.reset();
    if (releaseAxis()) rebuild();
    if (!definition_.useRangeSelection) return;
    const TimePlotLayout layout = definition_.layout(chartRect(), paintContext());
    dragAnchor_ = layout.dateAt(pressAt_.x());
    if (!dragAnchor_) return;
    // The band a drag draws lies inside the domain: left free, the axis
    // would stretch to it under the pointer (a chart of one point spans
    // the band alone) and the next date read would come from another axis.
    ownXDomain_ = definition_.xDomain;
    definition_.xDomain = DateRange{static_cast<std::int64_t>(std::llround(layout.x.d0)),
                                    static_cast<std::int64_t>(std::llround(layout.x.d1))};
}

OptionalDateRange TimeSeriesChartView::dragRangeTo(double x) const {
    const TimePlotLayout layout = definition_.layout(chartRect(), paintContext());
    const auto at = layout.dateAt(std::clamp(x, layout.plot.left(), layout.plot.right()));
    if (!at || !dragAnchor_) return std::nullopt;
    return DateRange{std::min(*dragAnchor_, *at), std::max(*dragAnchor_, *at)};
}

bool TimeSeriesChartView::releaseAxis() {
    if (!ownXDomain_) return false;
    definition_.xDomain = *ownXDomain_;
    ownXDomain_.reset();
    return true;
}

void TimeSeriesChartView::canvasMoved(QMouseEvent* event) {
    if (!pressed_ || !dragAnchor_) {
        ChartView::canvasMoved(event);
        return;
    }
    if (!moved_ && std::abs(event->position().x() - pressAt_.x()) < kDragThreshold) return;
    moved_ = true;
    setHovered(std::nullopt);
    const OptionalDateRange range = dragRangeTo(event->position().x());
    if (!range || definition_.rangeSelection == range) return;
    setRangeSelection(range);
    emit rangeSelectionEdited(range);
}

void TimeSeriesChartView::canvasReleased(QMouseEvent* event) {
    if (!pressed_ || event->button() != Qt::LeftButton) return;
    pressed_ = false;
    // A release away from the last move (a quick flick) ends the range there.
    const bool wasDrag = moved_ || std::abs(event->position().x() - pressAt_.x()) >= kDragThreshold;
    moved_ = false;
    if (dragAnchor_) {
        if (wasDrag) {
            if (const OptionalDateRange last = dragRangeTo(event->position().x());
                last && definition_.rangeSelection != last) {
                setRangeSelection(last);
                emit rangeSelectionEdited(last);
            }
            definition_.rangeSelection.reset();
        }
        dragAnchor_.reset();
        releaseAxis();
        rebuild();
        // The end of a drag writes none; the selection commits on that.
        if (wasDrag) emit rangeSelectionEdited(std::nullopt);
        return;
    }
    if (definition_.useRangeSelection || wasDrag) return;
    const auto date = definition_.layout(chartRect(), paintContext()).dateAt(event->position().x());
    if (!date) return;
    const std::optional<std::int64_t> next = definition_.selection == date ? std::nullopt : date;
    setSelection(next);
    emit selectionEdited(next);
}

} // namespace quorvane
