/*
 * Adds headings and timeline charts to a print page, the chart as a painter callback that draws
 * into whatever frame it is given.
 */
#include "views/shared/PrintSections.h"

#include "components/charts/ChartPaint.h"
#include "components/charts/time/TimeSeriesChart.h"
#include "components/print/PrintText.h"

#include <QPainter>
#include <memory>

namespace quorvane {

void addPrintSection(PrintPage& page, const QString& title) {
    page.addText(title, printFont(11, QFont::DemiBold), Qt::black);
}

void addPrintTimeline(PrintPage& page, std::vector<TimeSeriesDataPoint> series, const QString& yLabel) {
    // Shared with the paint callback, which keeps the chart and its series alive after this
    // function returns.
    auto chart = std::make_shared<TimeSeriesChart>();
    chart->data = std::move(series);
    chart->yLabel = yLabel;
    chart->chartType = TimeSeriesChart::ChartType::line;
    chart->countAxis = true;
    // Paper has no drag, so the chart is drawn without range selection.
    chart->useRangeSelection = false;
    chart->exportFilename = QStringLiteral("Time Series");
    page.addPainted(220, [chart](QPainter& painter, const QRectF& frame) {
        chart->paint(painter, frame, ChartContext::forExport());
    });
}

} // namespace quorvane
