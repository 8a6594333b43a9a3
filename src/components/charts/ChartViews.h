#pragma once

// The bar, donut and stacked-bar chart widgets. Each keeps its chart
// description and repaints when a field changes; exported files are named by
// the environment's export name (setChartExportFilename on the widget or an
// ancestor, "Chart" by default), rendered at 1200 × 600.

#include "components/charts/BarChart.h"
#include "components/charts/ChartView.h"
#include "components/charts/PieChart.h"
#include "components/charts/StackedBarChart.h"

namespace quorvane {

class BarChartView : public ChartView {
    Q_OBJECT
public:
    using Orientation = BarOrientation;

    explicit BarChartView(QWidget* parent = nullptr);
    BarChartView(std::vector<BarChartDataPoint> data, Orientation orientation, QColor barColor,
                 std::optional<int> limit = std::nullopt, ValueFormatter xValueFormatter = {},
                 QWidget* parent = nullptr);

    const BarChart& definition() const { return definition_; }
    void setDefinition(BarChart definition);
    void setData(std::vector<BarChartDataPoint> data);
    void setOrientation(Orientation orientation);
    void setBarColor(const QColor& color);
    void setLimit(std::optional<int> limit);
    void setXValueFormatter(ValueFormatter formatter);
    void setXAxisLabeler(AxisLabeler labeler);

private:
    void rebuild();
    BarChart definition_;
};

class PieChartView : public ChartView {
    Q_OBJECT
public:
    explicit PieChartView(QWidget* parent = nullptr);
    explicit PieChartView(std::vector<PieChartDataPoint> data, QWidget* parent = nullptr);

    const PieChart& definition() const { return definition_; }
    void setData(std::vector<PieChartDataPoint> data);

private:
    PieChart definition_;
};

class StackedBarChartView : public ChartView {
    Q_OBJECT
public:
    explicit StackedBarChartView(QWidget* parent = nullptr);
    StackedBarChartView(std::vector<StackedBarSegment> data, BarOrientation orientation, ColorMap colorMap,
                        ValueFormatter xValueFormatter = {}, QWidget* parent = nullptr);

    const StackedBarChart& definition() const { return definition_; }
    void setDefinition(StackedBarChart definition);
    void setData(std::vector<StackedBarSegment> data);
    void setXAxisLabeler(AxisLabeler labeler);

private:
    StackedBarChart definition_;
};

} // namespace quorvane
