/*
 * Places a chart at its preferred height in the vertical middle of a frame.
 */
#include "components/charts/Chart.h"

#include <QPainter>
#include <algorithm>

namespace quorvane {

QRectF centredChartRect(const Chart& chart, const QRectF& frame, const ChartContext& context) {
    const double height = std::min(chart.preferredHeight(context), frame.height());
    // A chart 200 high in a frame of 300 starts 50 down; in a frame of 150 it fills it.
    return {frame.left(), frame.top() + (frame.height() - height) / 2, frame.width(), height};
}

void paintChartCentred(QPainter& painter, const Chart& chart, const QRectF& frame,
                       const ChartContext& context) {
    chart.paint(painter, centredChartRect(chart, frame, context), context);
}

} // namespace quorvane
