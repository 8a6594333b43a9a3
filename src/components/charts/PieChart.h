#pragma once

// Donut chart of shares, each slice labelled inside.

#include "components/charts/Chart.h"
#include "components/charts/ChartData.h"

#include <vector>

namespace quorvane {

// One drawn slice. Angles in degrees, clockwise from twelve o'clock.
struct PieSlice {
    int index = 0; // into the chart's data
    double startAngle = 0;
    double spanAngle = 0;
    double share = 0; // 0…1
};

// One slice per point, in list order. A value that is not a positive finite
// number takes no angle; with no positive total there are no slices.
std::vector<PieSlice> pieSlices(const std::vector<PieChartDataPoint>& data);

class PieChart : public Chart {
public:
    std::vector<PieChartDataPoint> data;

    struct Geometry {
        QPointF centre;
        double outerRadius = 0;
        double innerRadius = 0; // half the outer radius
        std::vector<PieSlice> slices;
    };
    Geometry layout(const QRectF& rect) const;
    // Where each point's label is printed (one per data entry): centred on its
    // slice for a value above 0; null for no value, and for a label that would
    // cover one printed before it.
    std::vector<QRectF> labelBoxes(const Geometry& geometry, const QFont& font) const;

    double preferredHeight(const ChartContext& context) const override;
    void paint(QPainter& painter, const QRectF& rect, const ChartContext& context) const override;
    std::optional<ChartHit> hitTest(const QRectF& rect, QPointF position,
                                    const ChartContext& context) const override;
};

} // namespace quorvane
