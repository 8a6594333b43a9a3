// The kept picture of a chart's series: marks painted once are stroked
// straight; kept and drawn from the picture, they land where stroking would put
// them (device pixel ratios, fractional and whole offsets, a scaled world),
// within the rounding of one more blend, and every repaint is the same
// picture; a change of the marks or of where they land paints them anew;
// vector devices get the marks themselves.

#include "components/charts/ChartLayer.h"

#include "components/charts/time/TimeSeriesChartView.h"

#include <QPainter>
#include <QPicture>
#include <QPolygonF>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace quorvane;
using namespace Qt::StringLiterals;

namespace {

constexpr QSize kCanvas(320, 160); // painter units

QImage canvas(double dpr) {
    QImage image(kCanvas * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(QColor(236, 236, 236));
    return image;
}

// Largest difference of any channel between two pictures of one size.
int largestDifference(const QImage& a, const QImage& b) {
    EXPECT_EQ(a.size(), b.size());
    int largest = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

// A zigzag series of wide antialiased segments over a translucent area, the
// kind of marks the layer keeps; `seed` varies the points.
void drawMarks(QPainter& painter, int seed) {
    QPolygonF line, area;
    for (int i = 0; i <= 120; ++i) {
        const double x = 20 + i * 2.3;
        const double y = 80 + 50 * std::sin((i + seed) / 7.0) + ((i * 37 + seed) % 11);
        line << QPointF(x, y);
        area << QPointF(x, y);
    }
    area << QPointF(line.last().x(), 140) << QPointF(line.first().x(), 140);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(QRectF(16, 16, 288, 128));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 122, 255, 77));
    painter.drawPolygon(area);
    painter.setPen(QPen(QColor(255, 59, 48), 2, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    QVector<QLineF> segments;
    for (qsizetype i = 1; i < line.size(); ++i)
        segments.append(QLineF(line[i - 1], line[i]));
    painter.drawLines(segments);
}

const QRectF kArea(13, 13, 294, 134);

struct Placement {
    const char* name;
    double dpr;
    QTransform world;
};

void PrintTo(const Placement& placement, std::ostream* out) {
    *out << placement.name;
}

class ChartLayerPlacement : public ::testing::TestWithParam<Placement> {};

} // namespace

TEST_P(ChartLayerPlacement, LandsWhereStrokingWouldAndRepaintsTheSame) {
    const Placement& placement = GetParam();
    QImage straight = canvas(placement.dpr);
    {
        QPainter painter(&straight);
        painter.setWorldTransform(placement.world);
        drawMarks(painter, 0);
    }
    // The first paint strokes the marks, the second keeps them, the third
    // draws what was kept.
    ChartLayer layer;
    std::vector<QImage> paints;
    for (int i = 0; i < 3; ++i) {
        paints.push_back(canvas(placement.dpr));
        QPainter painter(&paints.back());
        painter.setWorldTransform(placement.world);
        layer.paint(painter, kArea, "marks"_ba, [](QPainter& p) { drawMarks(p, 0); });
        EXPECT_EQ(layer.holdsPicture(), i > 0);
    }
    EXPECT_EQ(paints[0], straight);
    // One more blend rounds edges by a level or two; a misplaced picture
    // (a pixel off, the wrong scale) differs by far more.
    EXPECT_LE(largestDifference(straight, paints[1]), 3);
    EXPECT_EQ(paints[1], paints[2]);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, ChartLayerPlacement,
    ::testing::Values(Placement{"OneToOne", 1, {}}, Placement{"TwiceTheDensity", 2, {}},
                      Placement{"OneAndAHalf", 1.5, {}},
                      Placement{"FractionalOffset", 1, QTransform::fromTranslate(0.25, 0.5)},
                      Placement{"FractionalOffsetTwice", 2, QTransform::fromTranslate(0.3, 0.7)},
                      Placement{"WholeOffset", 2, QTransform::fromTranslate(7, 3)},
                      Placement{"ScaledWorld", 1, QTransform::fromScale(0.75, 0.75).translate(4, 2)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChartLayer, NewMarksOrANewPlaceArePaintedAnew) {
    ChartLayer layer;
    // The second of two paints, drawn from the kept picture.
    const auto throughLayer = [&](int seed, QTransform world) {
        QImage image = canvas(2);
        for (int i = 0; i < 2; ++i) {
            image = canvas(2);
            QPainter painter(&image);
            painter.setWorldTransform(world);
            layer.paint(painter, kArea, QByteArray::number(seed),
                        [seed](QPainter& p) { drawMarks(p, seed); });
        }
        return image;
    };
    const auto straight = [](int seed, QTransform world) {
        QImage image = canvas(2);
        QPainter painter(&image);
        painter.setWorldTransform(world);
        drawMarks(painter, seed);
        return image;
    };
    const QTransform none, shifted = QTransform::fromTranslate(0.25, 0);
    (void)throughLayer(0, none);
    EXPECT_LE(largestDifference(throughLayer(5, none), straight(5, none)), 3) << "other marks";
    EXPECT_LE(largestDifference(throughLayer(5, shifted), straight(5, shifted)), 3) << "a quarter point on";
    EXPECT_LE(largestDifference(throughLayer(5, none), straight(5, none)), 3) << "back in place";
}

TEST(ChartLayer, VectorDevicesAndBlendsGetTheMarksThemselves) {
    ChartLayer layer;
    QPicture picture;
    {
        QPainter painter(&picture);
        layer.paint(painter, kArea, "marks"_ba, [](QPainter& p) { drawMarks(p, 0); });
    }
    EXPECT_FALSE(layer.holdsPicture());
    EXPECT_GT(picture.size(), 1000u) << "the segments are recorded, not a picture of them";

    QImage image = canvas(1);
    QPainter painter(&image);
    painter.setOpacity(0.5);
    layer.paint(painter, kArea, "marks"_ba, [](QPainter& p) { drawMarks(p, 0); });
    painter.setOpacity(1);
    painter.rotate(10);
    layer.paint(painter, kArea, "marks"_ba, [](QPainter& p) { drawMarks(p, 0); });
    EXPECT_FALSE(layer.holdsPicture());
}

namespace {

TimeSeriesChart longChart(double phase) {
    TimeSeriesChart chart;
    const std::int64_t start = 1'772'409'600'000;
    for (int i = 0; i < 400; ++i)
        for (const QString& series : {u"Information"_s, u"Errors"_s})
            chart.data.push_back({start + i * 60'000LL, series,
                                  30 + 20 * std::sin(i / 20.0 + phase) + (series == u"Errors"_s ? -15 : 0)});
    chart.yLabel = u"Events"_s;
    return chart;
}

QImage painted(const TimeSeriesChart& chart, double dpr) {
    QImage image(QSize(600, 200) * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    chart.paint(painter, QRectF(0, 0, 600, 200), ChartContext::forExport());
    return image;
}

} // namespace

// A view builds a new chart (a copy sharing the kept series) for every change:
// each must look exactly like a chart painted afresh.
TEST(ChartLayer, ChartCopiesShowTheirOwnSeries) {
    const std::int64_t start = 1'772'409'600'000;
    const struct {
        const char* change;
        std::function<void(TimeSeriesChart&)> apply;
        double dpr = 2;
    } changes[] = {
        {"a band",
         [&](TimeSeriesChart& c) {
             c.bandRange = DateRange{start + 3'600'000, start + 5'400'000};
         }},
        {"a marked date", [&](TimeSeriesChart& c) { c.selection = start + 600'000; }},
        {"new points", [](TimeSeriesChart& c) { c.data = longChart(1).data; }},
        {"new colours",
         [](TimeSeriesChart& c) {
             c.colorScale = ColorMap{{u"Information"_s, Qt::darkGreen}, {u"Errors"_s, Qt::magenta}};
         }},
        {"stacked areas", [](TimeSeriesChart& c) { c.chartType = TimeSeriesChart::ChartType::stackedArea; }},
        {"areas", [](TimeSeriesChart& c) { c.chartType = TimeSeriesChart::ChartType::area; }},
        {"a fixed top", [](TimeSeriesChart& c) { c.yMax = 100; }},
        {"a day's domain",
         [&](TimeSeriesChart& c) {
             c.xDomain = DateRange{start, start + 86'400'000};
         }},
        {"another density", [](TimeSeriesChart&) {}, 1},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.change);
        const TimeSeriesChart original = longChart(0);
        (void)painted(original, 2);
        (void)painted(original, 2); // now kept
        TimeSeriesChart copy = original, fresh = longChart(0);
        change.apply(copy);
        change.apply(fresh);
        const QImage freshStraight = painted(fresh, change.dpr), freshKept = painted(fresh, change.dpr);
        // Series unchanged by the change come from the kept picture at once.
        const QImage copyFirst = painted(copy, change.dpr);
        EXPECT_TRUE(copyFirst == freshStraight || copyFirst == freshKept);
        EXPECT_EQ(painted(copy, change.dpr), freshKept);
    }
}

// On screen the canvas paints the chart through the widget's own painter
// (offsets in the window): a repaint drawn from the kept series shows what
// the first paint stroked.
TEST(ChartLayer, ChartViewRepaintsShowTheSameChart) {
    QWidget window;
    window.resize(640, 300);
    auto* view = new TimeSeriesChartView(longChart(0), &window);
    view->setGeometry(17, 9, 600, 260);
    window.show();
    std::vector<QImage> grabs;
    for (int i = 0; i < 3; ++i)
        grabs.push_back(view->canvas()->grab().toImage());
    EXPECT_LE(largestDifference(grabs[0], grabs[1]), 3);
    EXPECT_EQ(grabs[1], grabs[2]);
    // The grab is the chart, not an empty canvas.
    const QImage& last = grabs[2];
    int ink = 0;
    for (int y = 0; y < last.height(); ++y)
        for (int x = 0; x < last.width(); ++x)
            ink += last.pixel(x, y) != last.pixel(0, last.height() - 1);
    EXPECT_GT(ink, 5000);

    // Hidden (another screen in front), the view keeps no picture.
    const auto& shown = dynamic_cast<const TimeSeriesChart&>(*view->chart());
    EXPECT_TRUE(shown.holdsPaintedSeries());
    window.hide();
    EXPECT_FALSE(shown.holdsPaintedSeries());
}
