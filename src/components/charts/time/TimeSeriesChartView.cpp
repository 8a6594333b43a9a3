#include "components/charts/time/TimeSeriesChartView.h"

#include <QApplication>
#include <QMouseEvent>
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
    if (definition_.useRangeSelection)
        dragAnchor_ = definition_.layout(chartRect(), paintContext()).dateAt(pressAt_.x());
}

void TimeSeriesChartView::canvasMoved(QMouseEvent* event) {
    if (!pressed_ || !dragAnchor_) {
        ChartView::canvasMoved(event);
        return;
    }
    if (!moved_ && std::abs(event->position().x() - pressAt_.x()) < kDragThreshold) return;
    moved_ = true;
    setHovered(std::nullopt);
    const TimePlotLayout layout = definition_.layout(chartRect(), paintContext());
    const double x = std::clamp(event->position().x(), layout.plot.left(), layout.plot.right());
    const auto at = layout.dateAt(x);
    if (!at) return;
    const DateRange range{std::min(*dragAnchor_, *at), std::max(*dragAnchor_, *at)};
    if (definition_.rangeSelection == range) return;
    setRangeSelection(range);
    emit rangeSelectionEdited(range);
}

void TimeSeriesChartView::canvasReleased(QMouseEvent* event) {
    if (!pressed_ || event->button() != Qt::LeftButton) return;
    pressed_ = false;
    const bool wasDrag = moved_;
    moved_ = false;
    if (dragAnchor_) {
        dragAnchor_.reset();
        if (wasDrag) {
            // The end of a drag writes none; the selection commits on that.
            setRangeSelection(std::nullopt);
            emit rangeSelectionEdited(std::nullopt);
        }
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
