// The incident timeline by severity sizes an incident's mark by its
// anomalies; a large incident's mark stays inside its lane and the plot on
// screen and on paper: it covers neither the lane names, the date axis nor
// the neighbouring lanes, and a mark at the first or last date lies whole
// inside the plot.

#include "views/correlation/LogCorrelationCharts.h"

#include "components/charts/ChartColors.h"
#include "support/ChartImages.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

constexpr EpochMs kStart = 1'709'251'200'000; // 2024-03-01 00:00 UTC

Incident incidentOf(int anomalies, AnomalySeverity severity, EpochMs at) {
    std::vector<Anomaly> list;
    for (int i = 0; i < anomalies; ++i) {
        Anomaly a;
        a.timestamp = at + i * 1000LL;
        a.severity = severity;
        a.logType = LogType::stats;
        list.push_back(a);
    }
    return Incident(std::move(list));
}

// Where `chart` puts ink in the colour of `severity`, painted at 1x into an
// image, either directly (layer stamps) or replayed from a picture (circles).
struct Painted {
    QImage image;
    TimePlotLayout layout;
};

Painted painted(const LaneScatterChart& chart, const QSize& size, bool vector) {
    const ChartContext context = ChartContext::forExport();
    const QRectF rect(QPointF(0, 0), QSizeF(size));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    test::paintChart(image, chart, rect, vector);
    return {image, chart.layout(rect, context)};
}

bool isMarkInk(const QColor& pixel, const QColor& mark) {
    // Antialiased edges blend the mark into white: tell them by hue, not by
    // exact value, and leave grey text and axis lines out.
    return pixel.saturation() > 80 && std::abs(pixel.hue() - mark.hue()) < 12;
}

} // namespace

TEST(LogCorrelationCharts, LargeIncidentMarksStayInTheirLaneAndThePlot) {
    // A critical incident of 60 anomalies (an area of 1240 square points, a
    // disc 40 points wide) at the first date, a small one in the middle and a
    // large warning one at the last date.
    const std::vector<Incident> incidents = {
        incidentOf(60, AnomalySeverity::critical, kStart),
        incidentOf(2, AnomalySeverity::info, kStart + 3'600'000),
        incidentOf(45, AnomalySeverity::warning, kStart + 7'200'000),
    };
    const auto chart = incidentTimelineBySeverity(incidents);
    const QColor red = chartColor(SystemColor::red, false);
    const QColor orange = chartColor(SystemColor::orange, false);
    const QSize size(900, static_cast<int>(chart->preferredHeight(ChartContext::forExport())));

    for (const bool vector : {false, true}) {
        SCOPED_TRACE(vector ? "vector circles" : "raster stamps");
        const Painted p = painted(*chart, size, vector);
        const TimePlotLayout& l = p.layout;
        const double lane = std::abs(l.mapY(1) - l.mapY(0));
        ASSERT_GT(lane, 10);
        const double critical = l.mapY(static_cast<int>(AnomalySeverity::critical));
        const double warning = l.mapY(static_cast<int>(AnomalySeverity::warning));
        qint64 redInk = 0, orangeInk = 0;
        for (int y = 0; y < p.image.height(); ++y)
            for (int x = 0; x < p.image.width(); ++x) {
                const QColor pixel = p.image.pixelColor(x, y);
                const bool isRed = isMarkInk(pixel, red);
                const bool isOrange = !isRed && isMarkInk(pixel, orange);
                if (!isRed && !isOrange) continue;
                // Never over the lane names (left of the plot) or the axis below.
                EXPECT_GE(x, l.plot.left() - 0.5) << x << "," << y;
                EXPECT_LE(x, l.plot.right() + 0.5) << x << "," << y;
                EXPECT_LE(y, l.plot.bottom() + 0.5) << x << "," << y;
                // Within half a lane of its own lane's centre line.
                const double centre = isRed ? critical : warning;
                EXPECT_LE(std::abs(y + 0.5 - centre), lane / 2 + 0.5) << x << "," << y;
                (isRed ? redInk : orangeInk) += 1;
            }
        // The capped marks are whole discs, a lane wide: not cut in half at
        // the plot's edges.
        const double capped = (lane - 2) * (lane - 2) * 3.14159 / 4;
        EXPECT_GT(redInk, capped * 0.85) << "red ink " << redInk;
        EXPECT_GT(orangeInk, capped * 0.85) << "orange ink " << orangeInk;
    }
}

TEST(LogCorrelationCharts, SmallMarksKeepTheirSize) {
    // Marks that fit their lane are drawn at their own size.
    const auto chart = incidentTimelineBySeverity({incidentOf(2, AnomalySeverity::critical, kStart),
                                                   incidentOf(1, AnomalySeverity::info, kStart + 60'000)});
    const QRectF rect(0, 0, 900, chart->preferredHeight(ChartContext::forExport()));
    const TimePlotLayout l = chart->layout(rect, ChartContext::forExport());
    for (const LaneScatterChart::PointStyle& style : chart->styles)
        EXPECT_DOUBLE_EQ(chart->markDiameter(l, style), LaneScatterChart::diameter(style));
}

TEST(LogCorrelationCharts, AnIncidentsTimelineOfManyAnomaliesIsDrawnAheadOnScreen) {
    // The section around the chart hands its drawing ahead on, or the
    // screen would show its marks never.
    const std::int64_t kStart = 1'772'409'600'000;
    for (const int anomalies : {40, 6000}) {
        SCOPED_TRACE(anomalies);
        const SectionExportChart section(
            anomalyTimelineChart(incidentOf(anomalies, AnomalySeverity::warning, kStart)),
            QStringLiteral("Anomaly Timeline"));
        const QRectF rect(0, 0, 700, section.preferredHeight(ChartContext::forExport()));
        QImage image(rect.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        ChartContext context = ChartContext::forExport();
        context.drawnAhead = true;
        const DrawAhead job = section.paintAhead(rect, context, p.deviceTransform());
        EXPECT_EQ(static_cast<bool>(job), anomalies > 4096);
        if (job) job()();
        section.paint(p, rect, context);
        const QColor orange = chartColor(SystemColor::orange, false);
        qint64 inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == orange) ++inked;
        EXPECT_GT(inked, 20) << "the marks are on screen";
    }
}
