// The lane chart on a raster device stamps its discs into a layer image; the
// picture must be the one the vector circles give (what a PDF shows), with a
// later point on top of an earlier one, at 1x and 2x, also in a chart view
// that paints inside a window.

#include "components/charts/time/LaneScatterChart.h"

#include "components/charts/ChartView.h"
#include "support/ChartImages.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

LaneScatterChart sampleChart() {
    LaneScatterChart chart;
    chart.lanes = {QStringLiteral("Access Log"), QStringLiteral("Event Log"), QStringLiteral("Server Stats")};
    chart.styles = {{SystemColor::blue, 30}, {SystemColor::orange, 60}, {SystemColor::red, 100}};
    const std::int64_t start = 1'772'409'600'000;
    for (int i = 0; i < 300; ++i)
        chart.points.push_back(
            {start + (i * 7919 % 3600) * 1000LL, i % 3, static_cast<std::uint32_t>(i * 5 % 3)});
    // Two discs at one place: the small blue one is drawn last and lies on top.
    chart.points.push_back({start + 1800'000, 1, 2});
    chart.points.push_back({start + 1800'000, 1, 0});
    chart.spans.push_back({start, start + 600'000, 0, SystemColor::orange, 0.4, 6});
    return chart;
}

QImage rendered(const LaneScatterChart& chart, double dpr, bool throughPicture) {
    const QSizeF size(600, chart.preferredHeight(ChartContext::forExport()));
    QImage image((size * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    test::paintChart(image, chart, QRectF(QPointF(0, 0), size), throughPicture);
    return image;
}

} // namespace

TEST(LaneScatterChart, StampedDiscsMatchVectorCirclesAndKeepListOrder) {
    const LaneScatterChart chart = sampleChart();
    for (const double dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        const QImage fast = rendered(chart, dpr, false);
        const QImage vector = rendered(chart, dpr, true);
        ASSERT_EQ(fast.size(), vector.size());
        qint64 inked = 0, differing = 0;
        for (int y = 0; y < fast.height(); ++y)
            for (int x = 0; x < fast.width(); ++x) {
                const QColor a = fast.pixelColor(x, y), b = vector.pixelColor(x, y);
                if (b != Qt::white) ++inked;
                const int delta = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                            std::abs(a.blue() - b.blue())});
                if (delta > 96) ++differing;
            }
        ASSERT_GT(inked, 1000);
        // Discs land on whole device pixels: only some edge pixels may differ.
        EXPECT_LT(differing, inked / 20) << differing << " of " << inked;

        // The last point, a blue disc over a red one: blue at its centre.
        const TimePlotLayout layout = chart.layout(
            QRectF(0, 0, 600, chart.preferredHeight(ChartContext::forExport())), ChartContext::forExport());
        const QPointF centre = chart.position(layout, chart.points.back()) * dpr;
        const QColor top = fast.pixelColor(centre.toPoint());
        EXPECT_GT(top.blue(), top.red()) << top.name().toStdString();
    }
}

TEST(LaneScatterChart, DiscsLandInAChartViewPlacedInsideAWindow) {
    // A child widget paints through its window's offset: the layer must too.
    QWidget window;
    window.resize(720, 320);
    auto* view = new ChartView(&window);
    view->setGeometry(60, 50, 600, 220);
    auto chart = std::make_shared<LaneScatterChart>(sampleChart());
    view->setChart(chart);
    const QImage shot = window.grab().toImage();
    const QColor red = chartColor(SystemColor::red, false);
    qint64 reds = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y) == red) ++reds;
    EXPECT_GT(reds, 500) << "the red discs are on screen";
}
