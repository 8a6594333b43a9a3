// The lane chart on a raster device stamps its discs into a layer image; the
// picture must be the one the vector circles give (what a PDF shows), with a
// later point on top of an earlier one, at 1x and 2x, also in a chart view
// that paints inside a window. On screen a chart of many marks has them drawn
// by a worker: the same picture, and the window never draws them itself.

#include "components/charts/time/LaneScatterChart.h"

#include "components/charts/ChartView.h"
#include "support/ChartImages.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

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

namespace {

// Marks of every kind in `lanes` lanes over a day: `count` points of three
// sizes and colours in no particular order, and a span from every tenth.
LaneScatterChart shapedChart(int lanes, int count) {
    LaneScatterChart chart;
    for (int i = 0; i < lanes; ++i)
        chart.lanes.push_back(QStringLiteral("Lane %1").arg(i));
    chart.styles = {{SystemColor::blue, 30}, {SystemColor::orange, 60}, {SystemColor::red, 100}};
    chart.fitMarksToLanes = true;
    const std::int64_t start = 1'772'409'600'000;
    for (int i = 0; i < count; ++i) {
        const std::int64_t time = start + (i * 7919LL % 86'400'000);
        const int lane = i * 31 % 7 % lanes;
        const auto style = static_cast<std::uint32_t>(i * 13 % 11 % 3);
        chart.points.push_back({time, lane, style});
        if (i % 10 == 0)
            chart.spans.push_back(
                {time, time + (i % 7) * 600'000LL, lane, chart.styles[style].color, 0.4, 6});
    }
    return chart;
}

// The chart as the screen paints it: what it draws ahead drawn first.
QImage paintedOnScreen(const LaneScatterChart& chart, const QRectF& rect, double dpr, bool drawAhead = true) {
    QImage image((rect.size() * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    ChartContext context = ChartContext::forExport();
    context.drawnAhead = true;
    if (const DrawAhead job = chart.paintAhead(rect, context, p.deviceTransform()); job && drawAhead) job()();
    chart.paint(p, rect, context);
    return image;
}

// Every span and every disc drawn one by one, in list order, over white.
QImage everyMarkDrawn(const LaneScatterChart& chart, const QRectF& rect, double dpr) {
    QImage image((rect.size() * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    const TimePlotLayout layout = chart.layout(rect, ChartContext::forExport());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(layout.plot);
    for (const LaneScatterChart::Span& s : chart.spans) {
        QColor color = chartColor(s.color, false);
        color.setAlphaF(static_cast<float>(s.opacity));
        p.setPen(QPen(color, s.width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(layout.mapX(s.start), layout.mapY(s.lane)),
                   QPointF(layout.mapX(s.end), layout.mapY(s.lane)));
    }
    p.setPen(Qt::NoPen);
    for (const LaneScatterChart::Point& point : chart.points) {
        const LaneScatterChart::PointStyle& style = chart.styles[point.style];
        const double r = chart.markDiameter(layout, style) / 2;
        p.setBrush(chartColor(style.color, false));
        p.drawEllipse(chart.position(layout, point), r, r);
    }
    return image;
}

int channelDistance(const QColor& a, const QColor& b) {
    return std::max(
        {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

} // namespace

TEST(LaneScatterChart, MarksDrawnAheadLookLikeEveryMarkDrawn) {
    const struct {
        const char* name;
        int lanes;
        int count;
    } shapes[] = {
        {"few points", 3, 200}, {"dense", 3, 60'000}, {"one lane", 1, 30'000}, {"many lanes", 12, 30'000}};
    for (const auto& shape : shapes)
        for (const double dpr : {1.0, 2.0}) {
            SCOPED_TRACE(testing::Message() << shape.name << " at " << dpr);
            const LaneScatterChart chart = shapedChart(shape.lanes, shape.count);
            const QRectF rect(0, 0, 700, chart.preferredHeight(ChartContext::forExport()));
            const TimePlotLayout layout = chart.layout(rect, ChartContext::forExport());
            const QImage screen = paintedOnScreen(chart, rect, dpr);
            const QImage every = everyMarkDrawn(chart, rect, dpr);
            ASSERT_EQ(screen.size(), every.size());
            // Inside the plot (the base line and the lane names aside): no
            // place that a mark inks stays blank, and a pixel's colour is
            // the one every mark drawn gives but at the edges of discs.
            const QRect plot = QRectF(layout.plot.topLeft() * dpr, layout.plot.size() * dpr)
                                   .toAlignedRect()
                                   .adjusted(2, 2, -2, -3);
            qint64 inked = 0, blank = 0, differing = 0;
            for (int y = plot.top(); y <= plot.bottom(); ++y)
                for (int x = plot.left(); x <= plot.right(); ++x) {
                    const QColor a = screen.pixelColor(x, y), b = every.pixelColor(x, y);
                    if (channelDistance(b, Qt::white) > 96) {
                        ++inked;
                        // A disc lost leaves its whole place blank; a stamped
                        // disc's soft edge may lie a device pixel off.
                        bool around = true;
                        for (int dy = -1; dy <= 1 && around; ++dy)
                            for (int dx = -1; dx <= 1 && around; ++dx)
                                around = channelDistance(screen.pixelColor(x + dx, y + dy), Qt::white) < 24;
                        if (around) ++blank;
                    }
                    if (channelDistance(a, b) > 96) ++differing;
                }
            ASSERT_GT(inked, 500);
            EXPECT_EQ(blank, 0) << "inked pixels left blank";
            EXPECT_LT(differing, inked / 20) << differing << " of " << inked;
            // The last point lies on top: its colour at its centre.
            const LaneScatterChart::Point& last = chart.points.back();
            const QPointF centre = chart.position(layout, last) * dpr;
            EXPECT_LT(channelDistance(screen.pixelColor(centre.toPoint()),
                                      chartColor(chart.styles[last.style].color, false)),
                      48);
        }
}

TEST(LaneScatterChart, OnScreenAChartOfManyMarksLeavesThemToItsWorker) {
    const LaneScatterChart many = shapedChart(3, 60'000);
    const LaneScatterChart few = shapedChart(3, 200);
    const QRectF rect(0, 0, 700, many.preferredHeight(ChartContext::forExport()));
    const auto inkedPixels = [&](const QImage& image) {
        const QRect plot =
            many.layout(rect, ChartContext::forExport()).plot.toAlignedRect().adjusted(2, 2, -2, -3);
        qint64 n = 0;
        for (int y = plot.top(); y <= plot.bottom(); ++y)
            for (int x = plot.left(); x <= plot.right(); ++x)
                if (channelDistance(image.pixelColor(x, y), Qt::white) > 96) ++n;
        return n;
    };
    // Before its job has run, the paint draws no mark; after it, all of them.
    QImage image(rect.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    ChartContext context = ChartContext::forExport();
    context.drawnAhead = true;
    const DrawAhead job = many.paintAhead(rect, context, p.deviceTransform());
    ASSERT_TRUE(job);
    EXPECT_FALSE(many.paintAhead(rect, context, p.deviceTransform())) << "a frame is drawn once";
    const std::function<void()> keep = job();
    many.paint(p, rect, context);
    EXPECT_EQ(inkedPixels(image), 0) << "what a worker drew reaches the chart only when handed over";
    keep();
    many.paint(p, rect, context);
    EXPECT_GT(inkedPixels(image), 1000);
    EXPECT_FALSE(many.paintAhead(rect, context, p.deviceTransform())) << "the frame is drawn";
    EXPECT_FALSE(few.paintAhead(rect, context, p.deviceTransform())) << "few marks paint at once";
    EXPECT_GT(inkedPixels(paintedOnScreen(few, rect, 1.0, false)), 100);
}

// The chart painted at `width` as the screen shows it (what is drawn ahead,
// nothing run) and as an export paints it at once.
struct ScreenAndExport {
    QImage onScreen;
    QImage drawnAtOnce;
};
ScreenAndExport paintedAtWidth(const LaneScatterChart& chart, double width) {
    const QRectF rect(0, 0, width, chart.preferredHeight(ChartContext::forExport()));
    ScreenAndExport both;
    for (const bool ahead : {true, false}) {
        QImage image(rect.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        ChartContext context = ChartContext::forExport();
        context.drawnAhead = ahead;
        chart.paint(p, rect, context);
        p.end();
        (ahead ? both.onScreen : both.drawnAtOnce) = image;
    }
    return both;
}

DrawAhead askedAtWidth(const LaneScatterChart& chart, double width) {
    const QRectF rect(0, 0, width, chart.preferredHeight(ChartContext::forExport()));
    QImage image(rect.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    ChartContext context = ChartContext::forExport();
    context.drawnAhead = true;
    return chart.paintAhead(rect, context, p.deviceTransform());
}

TEST(LaneScatterChart, WhateverOrderItsJobsEndInTheChartKeepsTheImageOfTheLastFrameAskedFor) {
    // The window is resized while earlier frames are still being drawn: the
    // jobs end and hand over in any order, yet only the frame asked for last
    // stays, whole and pixel for pixel.
    const std::vector<std::vector<double>> askedWidths = {
        {600, 700}, {700, 600}, {600, 700, 600}, {600, 650, 700}, {500, 600, 700, 800}};
    for (const std::vector<double>& widths : askedWidths) {
        std::vector<std::size_t> order(widths.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        do {
            std::string trace = "asked at";
            for (const double w : widths)
                trace += " " + std::to_string(static_cast<int>(w));
            trace += "; handed over in order";
            for (const std::size_t i : order)
                trace += " " + std::to_string(i);
            SCOPED_TRACE(trace);
            const LaneScatterChart chart = shapedChart(3, 5000);
            std::vector<DrawAhead> jobs;
            for (const double w : widths) {
                jobs.push_back(askedAtWidth(chart, w));
                ASSERT_TRUE(jobs.back()) << "a frame not drawn is asked for";
            }
            std::vector<std::function<void()>> handOver(jobs.size());
            for (const std::size_t i : order)
                handOver[i] = jobs[i]();
            for (const std::size_t i : order)
                handOver[i]();
            const ScreenAndExport shown = paintedAtWidth(chart, widths.back());
            EXPECT_TRUE(shown.onScreen == shown.drawnAtOnce) << "the last frame's own image is shown";
            EXPECT_FALSE(askedAtWidth(chart, widths.back())) << "the last frame is drawn";
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

TEST(LaneScatterChart, AFrameWhoseJobWasDroppedIsAskedForAgain) {
    const LaneScatterChart chart = shapedChart(3, 5000);
    {
        const DrawAhead dropped = askedAtWidth(chart, 640);
        ASSERT_TRUE(dropped);
        EXPECT_FALSE(askedAtWidth(chart, 640)) << "while its job is held, a frame is not asked for twice";
    }
    const DrawAhead again = askedAtWidth(chart, 640);
    ASSERT_TRUE(again) << "a job dropped unrun leaves its frame to be drawn";
    again()();
    const ScreenAndExport shown = paintedAtWidth(chart, 640);
    EXPECT_TRUE(shown.onScreen == shown.drawnAtOnce);
}

TEST(LaneScatterChart, AChartViewShowsTheMarksItsWorkerDrew) {
    QWidget window;
    window.resize(760, 320);
    auto* view = new ChartView(&window);
    view->setGeometry(30, 20, 700, 260);
    view->setChart(std::make_shared<LaneScatterChart>(shapedChart(3, 60'000)));
    window.show();
    const QColor red = chartColor(SystemColor::red, false);
    const auto reds = [&] {
        const QImage shot = window.grab().toImage();
        qint64 n = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) == red) ++n;
        return n;
    };
    EXPECT_TRUE(test::waitUntil([&] { return reds() > 500; })) << "the red discs come on screen";
}
