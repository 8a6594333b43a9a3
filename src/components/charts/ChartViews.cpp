#include "components/charts/ChartViews.h"

namespace quorvane {

namespace {

template <typename Spec>
std::shared_ptr<const Chart> share(const Spec& spec) {
    return std::make_shared<Spec>(spec);
}

} // namespace

BarChartView::BarChartView(QWidget* parent) : ChartView(parent) { rebuild(); }

BarChartView::BarChartView(std::vector<BarChartDataPoint> data, Orientation orientation, QColor barColor,
                           std::optional<int> limit, ValueFormatter xValueFormatter, QWidget* parent)
    : ChartView(parent) {
    spec_.data = std::move(data);
    spec_.orientation = orientation;
    spec_.barColor = barColor;
    spec_.limit = limit;
    spec_.xValueFormatter = std::move(xValueFormatter);
    rebuild();
}

void BarChartView::setSpec(BarChart spec) {
    spec_ = std::move(spec);
    rebuild();
}

void BarChartView::setData(std::vector<BarChartDataPoint> data) {
    spec_.data = std::move(data);
    rebuild();
}

void BarChartView::setOrientation(Orientation orientation) {
    spec_.orientation = orientation;
    rebuild();
}

void BarChartView::setBarColor(const QColor& color) {
    spec_.barColor = color;
    rebuild();
}

void BarChartView::setLimit(std::optional<int> limit) {
    spec_.limit = limit;
    rebuild();
}

void BarChartView::setXValueFormatter(ValueFormatter formatter) {
    spec_.xValueFormatter = std::move(formatter);
    rebuild();
}

void BarChartView::rebuild() { setChart(share(spec_)); }

PieChartView::PieChartView(QWidget* parent) : ChartView(parent) { setChart(share(spec_)); }

PieChartView::PieChartView(std::vector<PieChartDataPoint> data, QWidget* parent) : ChartView(parent) {
    setData(std::move(data));
}

void PieChartView::setData(std::vector<PieChartDataPoint> data) {
    spec_.data = std::move(data);
    setChart(share(spec_));
}

StackedBarChartView::StackedBarChartView(QWidget* parent) : ChartView(parent) { setChart(share(spec_)); }

StackedBarChartView::StackedBarChartView(std::vector<StackedBarSegment> data, BarOrientation orientation,
                                         ColorMap colorMap, ValueFormatter xValueFormatter, QWidget* parent)
    : ChartView(parent) {
    StackedBarChart spec;
    spec.data = std::move(data);
    spec.orientation = orientation;
    spec.colorMap = std::move(colorMap);
    spec.xValueFormatter = std::move(xValueFormatter);
    setSpec(std::move(spec));
}

void StackedBarChartView::setSpec(StackedBarChart spec) {
    spec_ = std::move(spec);
    setChart(share(spec_));
}

void StackedBarChartView::setData(std::vector<StackedBarSegment> data) {
    spec_.data = std::move(data);
    setChart(share(spec_));
}

} // namespace quorvane
