/*
 * Turns setter calls on the three chart widgets into new charts for the shared ChartView base. A
 * widget owns its definition as plain data; a setter moves the new value into one field, or
 * replaces the whole definition, and then hands setChart a fresh copy. The constructors end the
 * same way, so the base has a chart even before data arrives. A direct change to definition_ shows
 * nothing until setChart runs again, so a new setter has to end with that step. Several setters in
 * a row build several charts; setDefinition builds one.
 */
#include "components/charts/ChartViews.h"

namespace quorvane {

namespace {

// Copies the definition to the heap, so a later setter changes the widget's own fields and leaves
// a chart already handed out as it was. Definition has to derive from Chart for the returned
// pointer to convert.
template <typename Definition> std::shared_ptr<const Chart> share(const Definition& definition) {
    return std::make_shared<Definition>(definition);
}

} // namespace

BarChartView::BarChartView(QWidget* parent)
    : ChartView(parent) {
    rebuild();
}

BarChartView::BarChartView(std::vector<BarChartDataPoint> data, Orientation orientation, QColor barColor,
                           std::optional<int> limit, ValueFormatter xValueFormatter, QWidget* parent)
    : ChartView(parent) {
    definition_.data = std::move(data);
    definition_.orientation = orientation;
    definition_.barColor = barColor;
    definition_.limit = limit;
    definition_.xValueFormatter = std::move(xValueFormatter);
    rebuild();
}

void BarChartView::setDefinition(BarChart definition) {
    definition_ = std::move(definition);
    rebuild();
}

void BarChartView::setData(std::vector<BarChartDataPoint> data) {
    definition_.data = std::move(data);
    rebuild();
}

void BarChartView::setOrientation(Orientation orientation) {
    definition_.orientation = orientation;
    rebuild();
}

void BarChartView::setBarColor(const QColor& color) {
    definition_.barColor = color;
    rebuild();
}

void BarChartView::setLimit(std::optional<int> limit) {
    definition_.limit = limit;
    rebuild();
}

void BarChartView::setXValueFormatter(ValueFormatter formatter) {
    definition_.xValueFormatter = std::move(formatter);
    rebuild();
}

void BarChartView::setXAxisLabeler(AxisLabeler labeler) {
    definition_.xAxisLabeler = std::move(labeler);
    rebuild();
}

void BarChartView::rebuild() {
    setChart(share(definition_));
}

PieChartView::PieChartView(QWidget* parent)
    : ChartView(parent) {
    setChart(share(definition_));
}

PieChartView::PieChartView(std::vector<PieChartDataPoint> data, QWidget* parent)
    : ChartView(parent) {
    setData(std::move(data));
}

void PieChartView::setData(std::vector<PieChartDataPoint> data) {
    definition_.data = std::move(data);
    setChart(share(definition_));
}

StackedBarChartView::StackedBarChartView(QWidget* parent)
    : ChartView(parent) {
    setChart(share(definition_));
}

StackedBarChartView::StackedBarChartView(std::vector<StackedBarSegment> data, BarOrientation orientation,
                                         ColorMap colorMap, ValueFormatter xValueFormatter, QWidget* parent)
    : ChartView(parent) {
    // Filled as a local and passed on whole, so the chart is built once; the axis labeler keeps
    // its default here.
    StackedBarChart definition;
    definition.data = std::move(data);
    definition.orientation = orientation;
    definition.colorMap = std::move(colorMap);
    definition.xValueFormatter = std::move(xValueFormatter);
    setDefinition(std::move(definition));
}

void StackedBarChartView::setDefinition(StackedBarChart definition) {
    definition_ = std::move(definition);
    setChart(share(definition_));
}

void StackedBarChartView::setData(std::vector<StackedBarSegment> data) {
    definition_.data = std::move(data);
    setChart(share(definition_));
}

void StackedBarChartView::setXAxisLabeler(AxisLabeler labeler) {
    definition_.xAxisLabeler = std::move(labeler);
    setChart(share(definition_));
}

} // namespace quorvane
