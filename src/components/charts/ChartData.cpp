/*
 * Keeps colours by name in insertion order and uses them to turn counts into pie slices.
 */
#include "components/charts/ChartData.h"

#include "components/charts/ChartColors.h"

#include <algorithm>

namespace quorvane {

ColorMap::ColorMap(std::initializer_list<std::pair<QString, QColor>> entries) {
    for (const auto& [key, color] : entries)
        insert(key, color);
}

void ColorMap::insert(const QString& key, const QColor& color) {
    // A linear search over a vector, which preserves the order a hash table would lose.
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
    if (it != entries_.end())
        it->second = color;
    else
        entries_.emplace_back(key, color);
}

// The pointer leads into the vector, so a later insert() may invalidate it.
const QColor* ColorMap::find(const QString& key) const {
    for (const auto& e : entries_)
        if (e.first == key) return &e.second;
    return nullptr;
}

std::vector<PieChartDataPoint> makePieChartData(const OrderedCounts& counts, const ColorMap& colors) {
    std::vector<PieChartDataPoint> points;
    points.reserve(counts.size());
    // Read once, so all the gray slices of one chart match.
    const bool dark = applicationIsDark();
    for (const auto& [label, count] : counts) {
        const QColor* color = colors.find(label);
        points.push_back({label, static_cast<double>(count), color ? *color : chartGray(dark)});
    }
    return points;
}

} // namespace quorvane
