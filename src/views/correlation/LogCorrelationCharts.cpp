/*
 * Turns analysis results into chart data: lanes, mark styles, points and spans that a
 * LaneScatterChart draws. Points name their lane and style by index, so the order in which those
 * lists are filled decides what each mark looks like and where it sits. The two per-log builders
 * share one helper with a fixed style per severity, while the per-severity builder creates styles
 * as it meets new mark sizes. SectionExportChart forwards painting and hit testing to the chart it
 * wraps and adds its heading only in the copy made for export, through HeadedChart.
 */
#include "views/correlation/LogCorrelationCharts.h"

#include "analysis/anomaly/LogCorrelation.h"
#include "components/charts/ChartPaint.h"

#include <QFontMetricsF>
#include <QPainter>
#include <map>

namespace quorvane {

// Info leaves the switch and shares the final return, so a value outside the enumerators is blue
// as well.
SystemColor severitySystemColor(AnomalySeverity severity) {
    switch (severity) {
    case AnomalySeverity::critical:
        return SystemColor::red;
    case AnomalySeverity::warning:
        return SystemColor::orange;
    case AnomalySeverity::info:
        break;
    }
    return SystemColor::blue;
}

QString severitySymbol(AnomalySeverity severity, bool filled) {
    QString name;
    switch (severity) {
    case AnomalySeverity::critical:
        name = QStringLiteral("xmark.octagon");
        break;
    case AnomalySeverity::warning:
        name = QStringLiteral("exclamationmark.triangle");
        break;
    case AnomalySeverity::info:
        name = QStringLiteral("info.circle");
        break;
    }
    return filled ? name + QStringLiteral(".fill") : name;
}

namespace {

// One style per severity, in raw-value order.
std::vector<LaneScatterChart::PointStyle> severityStyles() {
    // laneChart casts a severity straight to an index into this list, so a new severity needs its
    // entry at the matching position.
    return {{SystemColor::blue, 30}, {SystemColor::orange, 60}, {SystemColor::red, 100}};
}

std::shared_ptr<LaneScatterChart> laneChart(const std::vector<Anomaly>& anomalies,
                                            const std::set<LogType>& logs, double minimumHeight) {
    auto chart = std::make_shared<LaneScatterChart>();
    std::map<LogType, int> laneOf;
    for (LogType t : logTypesByName(logs)) {
        // The size before the push is the index the lane is about to get: 0 for the first log, 1
        // for the second.
        laneOf[t] = static_cast<int>(chart->lanes.size());
        chart->lanes.push_back(displayName(t));
    }
    chart->styles = severityStyles();
    chart->points.reserve(anomalies.size());
    for (const Anomaly& a : anomalies) {
        const auto it = laneOf.find(a.logType);
        // An anomaly whose log is not in `logs` falls into lane 0, the first by name, so callers
        // pass a set that covers their anomalies.
        chart->points.push_back(
            {a.timestamp, it == laneOf.end() ? 0 : it->second, static_cast<std::uint32_t>(a.severity)});
    }
    chart->minimumHeight = minimumHeight;
    // Marks at the first and last date stay clear of the lane names.
    chart->fitMarksToLanes = true;
    return chart;
}

} // namespace

// Lanes are added in the order of kAllAnomalySeverities but chosen by the severity's raw value, so
// the array has to list the severities in raw-value order.
std::shared_ptr<LaneScatterChart> incidentTimelineBySeverity(const std::vector<Incident>& incidents) {
    auto chart = std::make_shared<LaneScatterChart>();
    for (AnomalySeverity s : kAllAnomalySeverities)
        chart->lanes.push_back(displayName(s));
    chart->minimumHeight = 120;
    chart->heightPerLane = 0;
    // An incident's mark grows with its anomalies; a large one stays within
    // its severity's lane and the plot.
    chart->fitMarksToLanes = true;
    // Incidents of equal severity and anomaly count share one style. Two critical incidents of 3
    // anomalies both use the red style of area 20 * 3 + 40 = 100; one of 5 anomalies adds a second
    // of 140.
    std::map<std::pair<AnomalySeverity, std::size_t>, std::uint32_t> styleOf;
    for (const Incident& i : incidents) {
        const int lane = static_cast<int>(i.severity);
        const SystemColor color = severitySystemColor(i.severity);
        const auto key = std::pair{i.severity, i.anomalies.size()};
        auto it = styleOf.find(key);
        if (it == styleOf.end()) {
            // The index is the size of `styles` before the push below, so the map entry has to be
            // made first.
            it = styleOf.emplace(key, static_cast<std::uint32_t>(chart->styles.size())).first;
            chart->styles.push_back({color, 20.0 * static_cast<double>(i.anomalies.size()) + 40});
        }
        chart->points.push_back({i.startTime, lane, it->second});
        // An incident that starts and ends at the same moment has no length to draw and gets its
        // point only.
        if (i.endTime > i.startTime) chart->spans.push_back({i.startTime, i.endTime, lane, color, 0.4, 6});
    }
    return chart;
}

std::shared_ptr<LaneScatterChart> incidentTimelineByLog(const std::vector<Anomaly>& anomalies) {
    std::set<LogType> logs;
    for (const Anomaly& a : anomalies)
        logs.insert(a.logType);
    return laneChart(anomalies, logs, 120);
}

std::shared_ptr<LaneScatterChart> anomalyTimelineChart(const Incident& incident) {
    return laneChart(incident.anomalies, incident.logTypes(), 80);
}

namespace {

constexpr double kHeadingGap = 4;

// A heading above a chart, as the export paints a titled section.
class HeadedChart : public Chart {
public:
    HeadedChart(std::shared_ptr<const Chart> chart, QString heading)
        : chart_(std::move(chart))
        , heading_(std::move(heading)) {}

    // The sum has to match the offset paint() uses: a heading 20 high over a chart of 200 asks for
    // 224.
    double preferredHeight(const ChartContext& context) const override {
        return headingHeight(context) + kHeadingGap + chart_->preferredHeight(context);
    }

    void paint(QPainter& painter, const QRectF& rect, const ChartContext& context) const override {
        const double top = headingHeight(context);
        // The saved state keeps the heading's font and pen from carrying over into the wrapped
        // chart's painting.
        painter.save();
        painter.setFont(context.font(TextStyle::headline));
        painter.setPen(context.theme.text);
        painter.drawText(QRectF(rect.left(), rect.top(), rect.width(), top),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, heading_);
        painter.restore();
        // Only the top edge moves down, so the chart gets whatever height the heading and the gap
        // leave.
        chart_->paint(painter, rect.adjusted(0, top + kHeadingGap, 0, 0), context);
    }

private:
    double headingHeight(const ChartContext& context) const {
        return QFontMetricsF(context.font(TextStyle::headline)).height();
    }

    std::shared_ptr<const Chart> chart_;
    QString heading_;
};

} // namespace

SectionExportChart::SectionExportChart(std::shared_ptr<const Chart> chart, QString heading)
    : chart_(std::move(chart))
    , heading_(std::move(heading)) {}

double SectionExportChart::preferredHeight(const ChartContext& context) const {
    return chart_->preferredHeight(context);
}

void SectionExportChart::paint(QPainter& painter, const QRectF& rect, const ChartContext& context) const {
    chart_->paint(painter, rect, context);
}

DrawAhead SectionExportChart::paintAhead(const QRectF& rect, const ChartContext& context,
                                         const QTransform& device) const {
    return chart_->paintAhead(rect, context, device);
}

std::optional<ChartHit> SectionExportChart::hitTest(const QRectF& rect, QPointF position,
                                                    const ChartContext& context) const {
    return chart_->hitTest(rect, position, context);
}

// The wrapped chart is handed its own pointer as `self`; the one passed in, which stands for this
// wrapper, is not used.
std::shared_ptr<const Chart> SectionExportChart::exportCopy(const std::shared_ptr<const Chart>&) const {
    return std::make_shared<HeadedChart>(chart_->exportCopy(chart_), heading_);
}

} // namespace quorvane
