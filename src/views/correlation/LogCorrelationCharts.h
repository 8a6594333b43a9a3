#pragma once

// The log-correlation screen's charts over its results: every incident by
// severity (a point at its start sized by its anomalies, a bar over its span),
// every anomaly in one lane per log, and one incident's anomalies in one lane
// per log. Points are coloured and sized by severity: info blue 30, warning
// orange 60, critical red 100 (areas in square points).

#include "analysis/anomaly/AnomalyModel.h"
#include "components/charts/time/LaneScatterChart.h"

#include <QString>
#include <memory>
#include <vector>

namespace quorvane {

SystemColor severitySystemColor(AnomalySeverity severity);
// "info.circle.fill" or "info.circle" and so on for warning and critical.
QString severitySymbol(AnomalySeverity severity, bool filled);

std::shared_ptr<LaneScatterChart> incidentTimelineBySeverity(const std::vector<Incident>& incidents);
// Lanes: the logs of the anomalies by display name.
std::shared_ptr<LaneScatterChart> incidentTimelineByLog(const std::vector<Anomaly>& anomalies);
std::shared_ptr<LaneScatterChart> anomalyTimelineChart(const Incident& incident);

// A chart that is `chart()` on screen and whose exported copy is its whole
// section: the section's heading in the headline style, 4 points, then the
// chart's own export copy.
class SectionExportChart : public Chart {
public:
    SectionExportChart(std::shared_ptr<const Chart> chart, QString heading);

    const std::shared_ptr<const Chart>& chart() const { return chart_; }
    const QString& heading() const { return heading_; }

    double preferredHeight(const ChartContext& context) const override;
    void paint(QPainter& painter, const QRectF& rect, const ChartContext& context) const override;
    DrawAhead paintAhead(const QRectF& rect, const ChartContext& context,
                         const QTransform& device) const override;
    std::optional<ChartHit> hitTest(const QRectF& rect, QPointF position,
                                    const ChartContext& context) const override;
    std::shared_ptr<const Chart> exportCopy(const std::shared_ptr<const Chart>& self) const override;

private:
    std::shared_ptr<const Chart> chart_;
    QString heading_;
};

} // namespace quorvane
