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
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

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

namespace {

// Sixty thousand marks over an hour in three lanes, sizes mixed, in an order
// that is neither by time nor by lane.
LaneScatterChart crowdedChart() {
    LaneScatterChart chart;
    chart.lanes = {QStringLiteral("Access Log"), QStringLiteral("Event Log"), QStringLiteral("Server Stats")};
    chart.styles = {{SystemColor::blue, 30}, {SystemColor::orange, 60}, {SystemColor::red, 100}};
    chart.fitMarksToLanes = true;
    const std::int64_t start = 1'772'409'600'000;
    for (int i = 0; i < 60'000; ++i)
        chart.points.push_back(
            {start + (i * 7919LL % 3'600'000), i * 31 % 7 % 3, static_cast<std::uint32_t>(i * 13 % 11 % 3)});
    return chart;
}

} // namespace

TEST(LaneScatterChart, ManyPointsKeepEachPixelColumnsLargestSmallestAndTopMark) {
    const LaneScatterChart crowded = crowdedChart();
    const LaneScatterChart few = sampleChart();
    const struct {
        const LaneScatterChart* chart;
        double pixelsPerUnit;
        bool thinned;
    } cases[] = {{&crowded, 1.0, true}, {&crowded, 2.0, true}, {&few, 1.0, false}};
    for (const auto& c : cases) {
        const LaneScatterChart& chart = *c.chart;
        SCOPED_TRACE(testing::Message() << chart.points.size() << " points at " << c.pixelsPerUnit);
        const QRectF rect(0, 0, 600, chart.preferredHeight(ChartContext::forExport()));
        const TimePlotLayout layout = chart.layout(rect, ChartContext::forExport());
        const std::vector<std::uint32_t> kept = chart.pointsToDraw(layout, c.pixelsPerUnit);
        ASSERT_TRUE(std::is_sorted(kept.begin(), kept.end()));
        ASSERT_EQ(std::adjacent_find(kept.begin(), kept.end()), kept.end()) << "no point twice";
        if (!c.thinned) {
            EXPECT_EQ(kept.size(), chart.points.size());
            continue;
        }
        // Per pixel column and lane: the last mark of the largest and of the
        // smallest size and the last mark of all.
        const auto cell = [&](const LaneScatterChart::Point& p) {
            return std::pair{
                static_cast<int>(std::floor((layout.mapX(p.time) - layout.plot.left()) * c.pixelsPerUnit)),
                p.lane};
        };
        std::map<std::pair<int, int>, std::set<std::uint32_t>> expected;
        std::map<std::pair<int, int>, std::pair<std::uint32_t, std::uint32_t>> extremes; // largest, smallest
        for (std::uint32_t i = 0; i < chart.points.size(); ++i) {
            const auto key = cell(chart.points[i]);
            const auto [it, fresh] = extremes.try_emplace(key, i, i);
            const auto size = [&](std::uint32_t k) {
                return chart.points[k].style;
            }; // styles grow with index
            if (!fresh) {
                if (size(i) >= size(it->second.first)) it->second.first = i;
                if (size(i) <= size(it->second.second)) it->second.second = i;
            }
            expected[key].insert(i); // trimmed below to the last one
        }
        std::size_t wanted = 0;
        for (auto& [key, members] : expected) {
            const std::set<std::uint32_t> must = {*members.rbegin(), extremes[key].first,
                                                  extremes[key].second};
            wanted += must.size();
            for (std::uint32_t k : must)
                EXPECT_TRUE(std::binary_search(kept.begin(), kept.end(), k)) << "point " << k;
        }
        EXPECT_EQ(kept.size(), wanted) << "nothing else is drawn";
        EXPECT_LE(static_cast<double>(kept.size()), 3.0 * 3 * layout.plot.width() * c.pixelsPerUnit + 9);
        EXPECT_LT(kept.size(), chart.points.size() / 4);
    }
}

TEST(LaneScatterChart, ThinnedMarksLookLikeEveryMarkDrawn) {
    const LaneScatterChart chart = crowdedChart();
    const QRectF rect(0, 0, 600, chart.preferredHeight(ChartContext::forExport()));
    const TimePlotLayout layout = chart.layout(rect, ChartContext::forExport());
    QImage thinned(rect.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    thinned.fill(Qt::white);
    test::paintChart(thinned, chart, rect, false);
    // Every disc, one by one, in list order.
    QImage every(thinned.size(), QImage::Format_ARGB32_Premultiplied);
    every.fill(Qt::white);
    {
        QPainter p(&every);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setClipRect(layout.plot);
        for (const LaneScatterChart::Point& point : chart.points) {
            const LaneScatterChart::PointStyle& style = chart.styles[point.style];
            const double r = chart.markDiameter(layout, style) / 2;
            p.setBrush(chartColor(style.color, false));
            p.drawEllipse(chart.position(layout, point), r, r);
        }
    }
    qint64 inked = 0, differing = 0;
    const QRect plot = layout.plot.toAlignedRect().adjusted(1, 1, -1, -2); // without the base line
    for (int y = plot.top(); y <= plot.bottom(); ++y)
        for (int x = plot.left(); x <= plot.right(); ++x) {
            const QColor a = thinned.pixelColor(x, y), b = every.pixelColor(x, y);
            if (b != Qt::white) ++inked;
            if (std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                          std::abs(a.blue() - b.blue())}) > 96)
                ++differing;
        }
    ASSERT_GT(inked, 10'000);
    // As the stamped discs of every mark do (see above): only edge pixels.
    EXPECT_LT(differing, inked / 20) << differing << " of " << inked;
}
