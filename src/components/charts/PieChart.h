#pragma once

// Donut chart of shares, each slice labelled: inside the slice where the name
// fits, beside the donut with a leader line where it would collide. The donut
// keeps a least size; names beside it are cut to the room left, never drawn
// over the ring or each other.

#include "components/charts/Chart.h"
#include "components/charts/ChartData.h"

#include <QPolygonF>
#include <QRectF>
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

// Where a slice's name is printed. Inside its slice, on the ring (never
// past its rim or in the hole), at the slice's middle or the nearest angle
// where it fits, and covering no other name there; otherwise beside the
// donut, in a column on the side where the slice's middle lies, pushed apart
// so that no two names overlap, with a leader line from the slice to its name;
// or, where the sides have no room beside a donut of its least size, listed
// under the donut after a swatch of the slice's colour.
struct PieLabel {
    QRectF box; // null: no label (a value of 0 or less)
    bool outside = false;
    QPolygonF leader; // outside labels beside the donut: from the slice's rim to the name
    QRectF swatch;    // outside labels listed under the donut: the square of the slice's colour
};

class PieChart : public Chart {
public:
    std::vector<PieChartDataPoint> data;

    struct Geometry {
        QPointF centre;
        double outerRadius = 0;
        double innerRadius = 0; // half the outer radius
        std::vector<PieSlice> slices;
        std::vector<PieLabel> labels; // one per data entry
    };
    // The donut fills the height, or less when names beside it need the width.
    Geometry layout(const QRectF& rect, const QFont& labelFont) const;
    Geometry layout(const QRectF& rect, const ChartContext& context) const;
    // The font of the slice names.
    static QFont labelFont(const ChartContext& context);
    // The least radius of the donut in `rect`: names beside it are cut
    // before it shrinks further.
    static double leastRadius(const QRectF& rect);

    double preferredHeight(const ChartContext& context) const override;
    void paint(QPainter& painter, const QRectF& rect, const ChartContext& context) const override;
    std::optional<ChartHit> hitTest(const QRectF& rect, QPointF position,
                                    const ChartContext& context) const override;
};

} // namespace quorvane
