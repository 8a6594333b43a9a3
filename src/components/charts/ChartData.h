#pragma once

// The records the charts are built from. The colour-free ones live in
// analysis/ChartSeries.h so that background computations can build them.

#include "analysis/ChartSeries.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace quorvane {

// One slice of a donut chart.
struct PieChartDataPoint {
    QString label;
    double value = 0.0;
    QColor color;

    QString id() const { return label + QLatin1Char('-') + shortestDecimal(value); }
    friend bool operator==(const PieChartDataPoint&, const PieChartDataPoint&) = default;
};

// A dashed horizontal line across a time chart, labelled at its trailing end.
struct ReferenceLine {
    double value = 0.0;
    QString label;
    QColor color;
};

// A table from a name to a colour that keeps its insertion order: the order of
// legend entries and of a colour scale's domain. A repeated key keeps its first
// place and takes the last colour.
class ColorMap {
public:
    ColorMap() = default;
    ColorMap(std::initializer_list<std::pair<QString, QColor>> entries);

    void insert(const QString& key, const QColor& color);
    const QColor* find(const QString& key) const;
    bool contains(const QString& key) const { return find(key) != nullptr; }
    bool isEmpty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    const std::vector<std::pair<QString, QColor>>& entries() const { return entries_; }

private:
    std::vector<std::pair<QString, QColor>> entries_;
};

// A table from a name to a count, also in insertion order.
using OrderedCounts = std::vector<std::pair<QString, std::int64_t>>;

// One slice per entry of `counts`, in its order: value = the count, colour from
// `colors`, gray (of the current palette) where `colors` has no entry.
std::vector<PieChartDataPoint> makePieChartData(const OrderedCounts& counts, const ColorMap& colors);

// Turns a value-axis tick into its label; an empty text leaves the tick bare.
using ValueFormatter = std::function<QString(double)>;
// Labels all the ticks of a value axis at once (one per tick, in order), so
// that they can share one unit; an empty text leaves its tick bare.
using AxisLabeler = std::function<std::vector<QString>(const std::vector<double>& ticks)>;

} // namespace quorvane
