// The charts' pure computations as tables: ticks on numbers and dates, scales,
// axis labels, displayed bars, slices, stacking, heat-map cells and point ids.

#include "components/charts/BarChart.h"
#include "components/charts/ChartData.h"
#include "components/charts/ChartPaint.h"
#include "components/charts/ChartScales.h"
#include "components/charts/HeatmapView.h"
#include "components/charts/PieChart.h"
#include "components/charts/StackedBarChart.h"
#include "components/charts/time/TimePlot.h"
#include "components/charts/time/TimeSeriesChart.h"
#include "model/Formatting.h"
#include "support/QtTestPrinters.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <vector>

using namespace quorvane;
using namespace Qt::StringLiterals;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::int64_t utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc()).toMSecsSinceEpoch();
}

} // namespace

TEST(NiceTicks, CoverTheDomainInNiceSteps) {
    struct Case {
        double min, max;
        NiceTickOptions options;
        double lower, upper, step;
    };
    const Case cases[] = {
        {0, 100, {.targetCount = 5}, 0, 100, 20},
        {0, 1510, {.targetCount = 6}, 0, 1750, 250},
        {3, 97, {.targetCount = 5}, 0, 100, 20},
        {-12, 30, {.targetCount = 4}, -20, 30, 10},
        {0.1, 0.7, {.targetCount = 3}, 0, 0.8, 0.2},
        {5, 5, {.targetCount = 4}, 2, 8, 1}, // zero width: widened around the value
        {5, 5, {.targetCount = 4, .includeZero = true}, 0, 5, 1},
        {0, 0, {.targetCount = 5}, 0, 1, 0.2},                     // nothing: [0, 1]
        {kNaN, kInf, {.targetCount = 5}, 0, 1, 0.2},               // non-finite bounds ignored
        {0, 2, {.targetCount = 5, .integerSteps = true}, 0, 2, 1}, // labels truncate: no 0.5 steps
        {0, 12, {.targetCount = 5, .integerSteps = true}, 0, 12, 2},
        {20, 80, {.targetCount = 3, .includeZero = true}, 0, 100, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        const NiceTicks t = niceTicks(c.min, c.max, c.options);
        EXPECT_DOUBLE_EQ(t.lower, c.lower);
        EXPECT_DOUBLE_EQ(t.upper, c.upper);
        EXPECT_DOUBLE_EQ(t.step, c.step);
        ASSERT_FALSE(t.values.empty());
        EXPECT_DOUBLE_EQ(t.values.front(), c.lower);
        EXPECT_DOUBLE_EQ(t.values.back(), c.upper);
    }
    // Repeated decimal steps read as written, not with float noise.
    const NiceTicks tenths = niceTicks(0, 0.5, {.targetCount = 5});
    EXPECT_EQ(QString::number(tenths.values[3]), u"0.3"_s);
}

TEST(NiceTicks, LogTicksArePowersOfTenOrTheirMultiples) {
    EXPECT_EQ(logTicks(100, 1e6), (std::vector<double>{100, 1000, 1e4, 1e5, 1e6}));
    // Fewer than three powers of ten: 2× and 5× join them.
    EXPECT_EQ(logTicks(100, 5000), (std::vector<double>{100, 200, 500, 1000, 2000, 5000}));
    EXPECT_EQ(logTicks(150, 900), (std::vector<double>{200, 500}));
    EXPECT_TRUE(logTicks(0, 100).empty()); // not a logarithmic domain
}

TEST(DateTicks, StepGrowsWithTheSpan) {
    struct Case {
        std::int64_t span;
        int target;
        DateTickStep::Unit unit;
        std::int64_t amount;
    };
    const std::int64_t s = 1000, m = 60 * s, h = 60 * m, d = 24 * h;
    const Case cases[] = {
        {10 * s, 10, DateTickStep::Unit::millisecond, 1 * s},
        {10 * m, 5, DateTickStep::Unit::millisecond, 2 * m},
        {6 * h, 6, DateTickStep::Unit::millisecond, 1 * h},
        {6 * h, 5, DateTickStep::Unit::millisecond, 2 * h},
        {7 * d, 7, DateTickStep::Unit::day, 1},
        {7 * d, 3, DateTickStep::Unit::day, 7},
        {90 * d, 4, DateTickStep::Unit::month, 1},
        {800 * d, 4, DateTickStep::Unit::month, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.span << " / " << c.target);
        const DateTickStep step = chooseDateTickStep(0, c.span, c.target);
        EXPECT_EQ(step.unit, c.unit);
        EXPECT_EQ(step.amount, c.amount);
    }
}

TEST(DateTicks, AlignToTheClockAndLabelByStep) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QTimeZone zone = QTimeZone::utc();
    struct Case {
        std::int64_t start, end;
        int target;
        std::vector<QString> labels;
        std::int64_t first;
    };
    const Case cases[] = {
        // Hours across midnight: the midnight tick names the day.
        {utc(2026, 3, 2, 19, 17),
         utc(2026, 3, 3, 3, 0),
         5,
         {u"20:00"_s, u"22:00"_s, u"Mar 3"_s, u"02:00"_s},
         utc(2026, 3, 2, 20)},
        // Seconds.
        {utc(2026, 3, 2, 10, 0, 1),
         utc(2026, 3, 2, 10, 0, 31),
         3,
         {u"10:00:10"_s, u"10:00:20"_s, u"10:00:30"_s},
         utc(2026, 3, 2, 10, 0, 10)},
        // Days start at the first midnight after the start.
        {utc(2026, 3, 2, 6), utc(2026, 3, 5, 12), 4, {u"Mar 3"_s, u"Mar 4"_s, u"Mar 5"_s}, utc(2026, 3, 3)},
        // Months; January shows the year.
        {utc(2025, 11, 15), utc(2026, 3, 10), 5, {u"Dec"_s, u"2026"_s, u"Feb"_s, u"Mar"_s}, utc(2025, 12, 1)},
    };
    for (const Case& c : cases) {
        const auto ticks = dateTicks(c.start, c.end, c.target, zone, english);
        std::vector<QString> labels;
        for (const DateTick& t : ticks)
            labels.push_back(t.label);
        EXPECT_EQ(labels, c.labels);
        ASSERT_FALSE(ticks.empty());
        EXPECT_EQ(ticks.front().ms, c.first);
        for (const DateTick& t : ticks) {
            EXPECT_GE(t.ms, c.start);
            EXPECT_LE(t.ms, c.end);
        }
    }
    EXPECT_TRUE(dateTicks(5, 5, 4, zone, english).empty());
}

TEST(Scales, MapAndInvert) {
    const LinearScale y{0, 100, 200, 0}; // values up, pixels down
    EXPECT_DOUBLE_EQ(y.map(25), 150);
    EXPECT_DOUBLE_EQ(y.invert(150), 25);
    const LinearScale flat{3, 3, 0, 10};
    EXPECT_DOUBLE_EQ(flat.map(3), 5);

    const LogScale log{100, 10000, 0, 200};
    EXPECT_DOUBLE_EQ(log.map(1000), 100);
    EXPECT_NEAR(log.invert(100), 1000, 1e-9);
    EXPECT_DOUBLE_EQ(log.map(0), 0); // at or below 0: the range's start

    const BandScale bands{4, 0, 400, 0.25};
    EXPECT_DOUBLE_EQ(bands.step(), 100);
    EXPECT_DOUBLE_EQ(bands.bandwidth(), 75);
    EXPECT_DOUBLE_EQ(bands.start(1), 112.5);
    EXPECT_EQ(bands.indexAt(150), 1);
    EXPECT_EQ(bands.indexAt(105), std::nullopt); // in the gap
    EXPECT_EQ(bands.indexAt(400), std::nullopt);
    EXPECT_EQ(BandScale{}.indexAt(0), std::nullopt);
}

TEST(AxisLabels, TruncateTowardZero) {
    struct Case {
        double value;
        QString compact, plain;
    };
    const Case cases[] = {
        {0, u"0"_s, u"0"_s},
        {999.9, u"999"_s, u"999"_s},
        {1500, u"1.5K"_s, u"1500"_s},
        {25000, u"25K"_s, u"25000"_s},
        {2.5e6, u"2.5M"_s, u"2500000"_s},
        {-2.7, u"-2"_s, u"-2"_s},
        {kNaN, u""_s, u""_s},
        {kInf, u""_s, u""_s},
        {1e300, u""_s, u""_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(compactCountLabel(c.value), c.compact);
        EXPECT_EQ(plainIntegerLabel(c.value), c.plain);
    }
    EXPECT_EQ(plainValueText(12), u"12"_s);
    EXPECT_EQ(plainValueText(1.5), u"1.5"_s);
    EXPECT_EQ(plainValueText(0.125), u"0.13"_s);
}

// A value axis whose labels round to whole units never names one tick twice:
// an empty Top Resource Consumers chart read "0 µs" eleven times.
TEST(AxisLabels, NoTwoTicksReadTheSame) {
    const AxisLabeler micros = [](const std::vector<double>& ticks) { return formatDurationAxis(ticks); };
    struct Case {
        double max;
        int target;
    };
    for (const Case c : {Case{0, 8}, Case{1, 8}, Case{3, 8}, Case{7, 2}, Case{2500, 8}}) {
        const LabelledTicks t =
            distinctlyLabelledTicks(0, c.max, {.targetCount = c.target, .includeZero = true}, micros);
        ASSERT_EQ(t.labels.size(), t.ticks.values.size());
        EXPECT_GE(t.labels.size(), 2u) << c.max;
        EXPECT_EQ(std::adjacent_find(t.labels.begin(), t.labels.end()), t.labels.end())
            << c.max << ": " << QStringList(t.labels.begin(), t.labels.end()).join(u", ").toStdString();
        EXPECT_GE(t.ticks.upper, c.max);
    }
    // A domain that needs no help keeps its fine steps.
    const LabelledTicks tenths =
        distinctlyLabelledTicks(0, 0.5, {.targetCount = 5}, [](const std::vector<double>& ticks) {
            std::vector<QString> labels;
            for (double v : ticks)
                labels.push_back(QString::number(v));
            return labels;
        });
    EXPECT_DOUBLE_EQ(tenths.ticks.step, 0.1);

    for (const BarOrientation orientation : {BarOrientation::horizontal, BarOrientation::vertical}) {
        BarChart empty;
        empty.orientation = orientation;
        empty.xAxisLabeler = micros;
        const BarChart::Geometry g = empty.layout(QRectF(0, 0, 900, 200), ChartContext::forExport());
        for (std::size_t i = 1; i < g.valueTicks.size(); ++i)
            EXPECT_NE(g.valueTicks[i - 1].label, g.valueTicks[i].label);
    }
}

TEST(BarChartRules, DisplayedPointsAndLabels) {
    const std::vector<BarChartDataPoint> data = {
        {u"a"_s, 3}, {u"b"_s, 9}, {u"c"_s, 3}, {u"d"_s, kNaN}, {u"e"_s, 5}};
    auto labels = [](const std::vector<BarChartDataPoint>& points) {
        QString s;
        for (const auto& p : points)
            s += p.label;
        return s;
    };
    struct Case {
        std::optional<int> limit;
        QString expected;
    };
    const Case cases[] = {
        {std::nullopt, u"abcde"_s}, // input order, unsorted
        {10, u"beacd"_s},           // all, largest first, equal values in input order, NaN last
        {3, u"bea"_s},
        {0, u""_s},
        {-4, u""_s}, // a negative limit counts as 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(labels(displayedBarPoints(data, c.limit)), c.expected);

    EXPECT_EQ(barChartHeight(BarOrientation::vertical, 12), 200);
    EXPECT_EQ(barChartHeight(BarOrientation::horizontal, 10), 320);
    EXPECT_EQ(barChartHeight(BarOrientation::horizontal, 0), 40);

    BarChart chart;
    chart.data = data;
    chart.limit = 0;
    chart.orientation = BarOrientation::horizontal;
    EXPECT_EQ(chart.preferredHeight({}), 40);
    // Lying bars: compact counts unless a formatter is given; standing bars ignore it.
    EXPECT_EQ(chart.valueAxisLabel(1500), u"1.5K"_s);
    chart.xValueFormatter = [](double v) { return u"<%1>"_s.arg(v); };
    EXPECT_EQ(chart.valueAxisLabel(1500), u"<1500>"_s);
    EXPECT_EQ(chart.valueAxisLabel(kNaN), QString());
    chart.orientation = BarOrientation::vertical;
    EXPECT_EQ(chart.valueAxisLabel(1500), u"1500"_s);

    // An axis labeler names every tick of lying bars at once; the bars' own
    // value labels keep the formatter, and standing bars ignore it.
    chart.limit.reset();
    chart.orientation = BarOrientation::horizontal;
    std::vector<double> seen;
    chart.xAxisLabeler = [&seen](const std::vector<double>& ticks) {
        seen = ticks;
        std::vector<QString> labels;
        for (double v : ticks)
            labels.push_back(u"[%1/%2]"_s.arg(v).arg(ticks.size()));
        return labels;
    };
    const BarChart::Geometry lying = chart.layout(QRectF(0, 0, 600, 300), ChartContext::forExport());
    ASSERT_FALSE(lying.valueTicks.empty());
    ASSERT_EQ(seen.size(), lying.valueTicks.size());
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(lying.valueTicks[i].label, u"[%1/%2]"_s.arg(seen[i]).arg(seen.size()));
    EXPECT_EQ(chart.valueAxisLabel(1500), u"<1500>"_s);
    chart.orientation = BarOrientation::vertical;
    for (const AxisTick& tick : chart.layout(QRectF(0, 0, 600, 300), ChartContext::forExport()).valueTicks)
        EXPECT_FALSE(tick.label.startsWith(u'['));
}

TEST(StackedBarRules, HeightLabelsAndColours) {
    const std::vector<StackedBarSegment> data = {{u"x"_s, u"Wait"_s, 1},
                                                 {u"x"_s, u"I/O"_s, 2},
                                                 {u"y"_s, u"Wait"_s, 3},
                                                 {u"z"_s, u"Processing"_s, 4},
                                                 {u"y"_s, u"I/O"_s, 5}};
    EXPECT_EQ(stackedBarLabels(data), (std::vector<QString>{u"x"_s, u"y"_s, u"z"_s}));
    StackedBarChart chart;
    chart.data = data;
    chart.orientation = BarOrientation::horizontal;
    EXPECT_EQ(chart.preferredHeight({}), 136);
    chart.orientation = BarOrientation::vertical;
    EXPECT_EQ(chart.preferredHeight({}), 200);
    // Plain whole numbers, unlike the bar chart's compact counts.
    EXPECT_EQ(chart.valueAxisLabel(1500), u"1500"_s);
    // An axis labeler names all the ticks at once, standing or lying.
    chart.xAxisLabeler = [](const std::vector<double>& ticks) {
        return std::vector<QString>(ticks.size(), u"t%1"_s.arg(ticks.size()));
    };
    for (const BarOrientation orientation : {BarOrientation::vertical, BarOrientation::horizontal}) {
        chart.orientation = orientation;
        const auto ticks = chart.layout(QRectF(0, 0, 600, 300), ChartContext::forExport()).valueTicks;
        ASSERT_FALSE(ticks.empty());
        for (const AxisTick& tick : ticks)
            EXPECT_EQ(tick.label, u"t%1"_s.arg(ticks.size()));
    }
    chart.xAxisLabeler = {};
    chart.colorMap = ColorMap{{u"Wait"_s, Qt::red}, {u"I/O"_s, Qt::green}};
    EXPECT_EQ(chart.colorOf(u"I/O"_s, false), QColor(Qt::green));
    EXPECT_EQ(chart.colorOf(u"Processing"_s, false), chartGray(false));
}

TEST(StackedBarRules, KeyedSegmentsKeepBarsApartWhoseLabelsReadAlike) {
    // Two clients whose names were cut to the same label, and an unkeyed segment.
    const std::vector<StackedBarSegment> data = {{u"Reception"_s, u"Wait"_s, 1, 0},
                                                 {u"Reception"_s, u"I/O"_s, 2, 0},
                                                 {u"Reception"_s, u"Wait"_s, 3, 1},
                                                 {u"Reception"_s, u"I/O"_s, 4, 1},
                                                 {u"Reception"_s, u"Wait"_s, 5}};
    EXPECT_EQ(stackedBarLabels(data), (std::vector<QString>{u"Reception"_s, u"Reception"_s, u"Reception"_s}));
    EXPECT_EQ(stackedBarIndices(data), (std::vector<int>{0, 0, 1, 1, 2}));
    StackedBarChart chart;
    chart.data = data;
    const StackedBarChart::Geometry g = chart.layout(QRectF(0, 0, 400, 200), {});
    ASSERT_EQ(g.bands.size(), 3u);
    EXPECT_EQ(g.segments[1].left(), g.segments[0].right()); // stacked on its own bar…
    EXPECT_NE(g.segments[2].top(), g.segments[0].top());    // …not on the other client's
    const auto hit = chart.hitTest(QRectF(0, 0, 400, 200), g.bands[1].center(), {});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->tooltip.lines.size(), 2u);
}

TEST(ColorMaps, KeepInsertionOrder) {
    ColorMap map{{u"Zulu"_s, Qt::red}, {u"Alpha"_s, Qt::green}, {u"Mike"_s, Qt::blue}};
    map.insert(u"Alpha"_s, Qt::yellow); // a repeated key keeps its place
    std::vector<QString> keys;
    for (const auto& e : map.entries())
        keys.push_back(e.first);
    EXPECT_EQ(keys, (std::vector<QString>{u"Zulu"_s, u"Alpha"_s, u"Mike"_s}));
    EXPECT_EQ(*map.find(u"Alpha"_s), QColor(Qt::yellow));
    EXPECT_EQ(map.find(u"Echo"_s), nullptr);

    const OrderedCounts counts = {
        {u"WebDirect"_s, 5}, {u"FileMaker Pro"_s, 40}, {u"Server"_s, 0}, {u"ODBC"_s, 2}};
    const auto slices = makePieChartData(counts, map);
    ASSERT_EQ(slices.size(), 4u);
    EXPECT_EQ(slices[0].label, u"WebDirect"_s);
    EXPECT_EQ(slices[1].value, 40.0);
    EXPECT_EQ(slices[3].label, u"ODBC"_s);
    EXPECT_EQ(slices[0].color, chartGray(applicationIsDark())); // no colour: gray
    EXPECT_TRUE(makePieChartData({}, map).empty());
}

TEST(PieRules, SlicesShareTheCircle) {
    const std::vector<PieChartDataPoint> data = {
        {u"a"_s, 1, Qt::red}, {u"b"_s, 0, Qt::red}, {u"c"_s, 3, Qt::red}, {u"d"_s, kNaN, Qt::red}};
    const auto slices = pieSlices(data);
    ASSERT_EQ(slices.size(), 4u);
    EXPECT_DOUBLE_EQ(slices[0].startAngle, 0);
    EXPECT_DOUBLE_EQ(slices[0].spanAngle, 90);
    EXPECT_DOUBLE_EQ(slices[1].spanAngle, 0); // a count of 0 takes no angle
    EXPECT_DOUBLE_EQ(slices[2].startAngle, 90);
    EXPECT_DOUBLE_EQ(slices[2].spanAngle, 270);
    EXPECT_DOUBLE_EQ(slices[3].spanAngle, 0);
    EXPECT_TRUE(pieSlices({{u"a"_s, 0, Qt::red}, {u"b"_s, 0, Qt::red}}).empty());

    PieChart chart;
    chart.data = data;
    const auto geometry = chart.layout(QRectF(0, 0, 600, 200), QFont());
    EXPECT_DOUBLE_EQ(geometry.innerRadius, geometry.outerRadius / 2);
    EXPECT_DOUBLE_EQ(geometry.outerRadius, 96); // the full height: every name fits inside
    ASSERT_EQ(geometry.labels.size(), 4u);
    EXPECT_FALSE(geometry.labels[0].box.isNull());
    EXPECT_FALSE(geometry.labels[0].outside);
    EXPECT_TRUE(geometry.labels[1].box.isNull()); // value 0: no label
    EXPECT_FALSE(geometry.labels[2].box.isNull());
    EXPECT_FALSE(geometry.labels[2].outside);
    EXPECT_TRUE(geometry.labels[3].box.isNull());
}

// Many thin slices: every slice above 0 keeps its name, and no two names
// overlap. Those that would collide inside stand beside the donut, tied to
// their slices by leader lines, and the donut makes room for them.
TEST(PieRules, NamesOfThinSlicesMoveBesideTheDonutWithoutOverlapping) {
    PieChart chart;
    chart.data.push_back({u"FileMaker Pro"_s, 900, Qt::blue});
    const QStringList small = {u"WebDirect"_s, u"ODBC"_s,    u"Go"_s,         u"Data API"_s, u"CWP"_s,
                               u"PSoS"_s,      u"Unknown"_s, u"Zero"_s,       u"Server"_s,   u"Admin"_s,
                               u"Script"_s,    u"Tablet"_s,  u"Kiosk Mode"_s, u"Other"_s};
    for (qsizetype i = 0; i < small.size(); ++i)
        chart.data.push_back({small[i], small[i] == u"Zero"_s ? 0.0 : double(5 + i), Qt::darkGreen});

    QFont font;
    font.setPixelSize(11);
    for (const QRectF rect : {QRectF(0, 0, 600, 200), QRectF(10, 20, 300, 200)}) {
        SCOPED_TRACE(rect.width());
        const auto g = chart.layout(rect, font);
        std::vector<QRectF> boxes;
        int outside = 0;
        for (std::size_t i = 0; i < chart.data.size(); ++i) {
            const PieLabel& label = g.labels[i];
            if (!(chart.data[i].value > 0)) {
                EXPECT_TRUE(label.box.isNull());
                continue;
            }
            ASSERT_FALSE(label.box.isNull()) << chart.data[i].label.toStdString();
            EXPECT_TRUE(rect.adjusted(0, -0.01, 0, 0.01).contains(label.box))
                << chart.data[i].label.toStdString();
            const PieSlice& slice = *std::find_if(g.slices.begin(), g.slices.end(),
                                                  [&](const PieSlice& x) { return x.index == int(i); });
            if (!label.outside) {
                EXPECT_GT(slice.spanAngle, 10) << "a thin slice's name would cross its neighbours";
            } else {
                ++outside;
                ASSERT_EQ(label.leader.size(), 3);
                EXPECT_NEAR(QLineF(g.centre, label.leader.front()).length(), g.outerRadius, 0.01);
                EXPECT_LE(QLineF(label.leader.back(), label.box.center()).length(),
                          label.box.width() / 2 + 3);
                // The side of the slice's middle.
                EXPECT_EQ(label.box.left() > g.centre.x(), slice.startAngle + slice.spanAngle / 2 < 180);
            }
            boxes.push_back(label.box);
        }
        EXPECT_GT(outside, 0);
        EXPECT_FALSE(g.labels[0].outside) << "the wide slice keeps its name inside";
        for (std::size_t a = 0; a < boxes.size(); ++a)
            for (std::size_t b = a + 1; b < boxes.size(); ++b)
                EXPECT_FALSE(boxes[a].intersects(boxes[b])) << a << " and " << b;
        // Room made for the names beside the donut (it moves aside or shrinks).
        EXPECT_GE(g.outerRadius, 96 * 0.45);
        for (const PieLabel& label : g.labels) {
            if (label.outside) {
                EXPECT_TRUE(label.box.left() >= g.centre.x() + g.outerRadius ||
                            label.box.right() <= g.centre.x() - g.outerRadius);
            }
        }
    }
}

// A name inside the donut lies on the ring, never past its rim or in the
// hole (white text there would stand on the background): a long name in a
// slice at the donut's side moves along its slice to where it fits, or
// beside the donut. Every name stays whole inside the chart, also in a
// narrow one.
TEST(PieRules, NamesStayOnTheRingOrBesideTheDonut) {
    QFont font;
    font.setPixelSize(11);
    font.setWeight(QFont::DemiBold);
    const double shares[][3] = {{10, 5, 85}, {40, 20, 40}, {70, 10, 20},
                                {5, 60, 35}, {2, 3, 95},   {45, 10, 45}};
    for (const auto& share : shares) {
        PieChart chart;
        chart.data = {{u"Wait"_s, share[0], Qt::darkYellow},
                      {u"I/O"_s, share[1], Qt::red},
                      {u"Processing"_s, share[2], Qt::blue}};
        for (const QRectF rect : {QRectF(0, 0, 220, 200), QRectF(0, 0, 400, 200)}) {
            SCOPED_TRACE(std::to_string(share[0]) + "/" + std::to_string(share[1]) + " in " +
                         std::to_string(rect.width()));
            const auto g = chart.layout(rect, font);
            for (std::size_t i = 0; i < chart.data.size(); ++i) {
                const PieLabel& label = g.labels[i];
                SCOPED_TRACE(chart.data[i].label.toStdString());
                ASSERT_FALSE(label.box.isNull());
                EXPECT_TRUE(rect.adjusted(-0.01, -0.01, 0.01, 0.01).contains(label.box));
                if (label.outside) continue;
                for (const QPointF corner : {label.box.topLeft(), label.box.topRight(),
                                             label.box.bottomLeft(), label.box.bottomRight()})
                    EXPECT_LE(QLineF(g.centre, corner).length(), g.outerRadius + 0.01);
                const QPointF nearest(std::clamp(g.centre.x(), label.box.left(), label.box.right()),
                                      std::clamp(g.centre.y(), label.box.top(), label.box.bottom()));
                EXPECT_GE(QLineF(g.centre, nearest).length(), g.innerRadius - 0.01);
            }
        }
    }
}

// A donut in every width a card gives it, with names of every length: it
// never shrinks below its least radius; the names stand on the ring, beside
// it or, where the sides have no room, listed under it, inside the chart,
// never over the ring or over each other; a name of a slice that shows one
// keeps at least its first letters.
TEST(PieRules, TheDonutKeepsItsLeastSizeAndNoNamesOverlapInAnyWidth) {
    QFont font;
    font.setPixelSize(11);
    font.setWeight(QFont::DemiBold);
    const std::vector<std::vector<std::pair<QString, double>>> datasets = {
        {{u"GET"_s, 900}, {u"POST"_s, 40}, {u"PATCH"_s, 12}, {u"DELETE"_s, 3}},
        {{u"Admin Console"_s, 500},
         {u"Admin API"_s, 20},
         {u"FileMaker Server Helper"_s, 8},
         {u"Web Publishing Engine Scheduler Service"_s, 4},
         {u"Other"_s, 2}},
        {{u"Wait"_s, 10}, {u"I/O"_s, 5}, {u"Processing"_s, 85}},
    };
    for (const auto& dataset : datasets) {
        PieChart chart;
        for (const auto& [name, value] : dataset)
            chart.data.push_back({name, value, Qt::darkCyan});
        for (const double width : {140.0, 180.0, 208.0, 260.0, 320.0, 420.0, 700.0}) {
            const QRectF rect(0, 0, width, 200);
            SCOPED_TRACE(dataset.front().first.toStdString() + " in " + std::to_string(width));
            const auto g = chart.layout(rect, font);
            EXPECT_GE(g.outerRadius, PieChart::leastRadius(rect) - 0.01);
            EXPECT_GE(PieChart::leastRadius(rect), std::min(60.0, width / 2 - 4));
            EXPECT_TRUE(rect.adjusted(-0.01, -0.01, 0.01, 0.01)
                            .contains(QRectF(g.centre.x() - g.outerRadius, g.centre.y() - g.outerRadius,
                                             2 * g.outerRadius, 2 * g.outerRadius)));
            std::vector<QRectF> boxes;
            for (std::size_t i = 0; i < g.labels.size(); ++i) {
                const PieLabel& label = g.labels[i];
                if (label.box.isNull()) continue;
                EXPECT_TRUE(rect.adjusted(-0.01, -0.01, 0.01, 0.01).contains(label.box));
                const QFontMetricsF metrics(font);
                EXPECT_GE(label.box.width() + 0.01,
                          std::min(metrics.horizontalAdvance(u"Wi\u2026"_s),
                                   metrics.horizontalAdvance(chart.data[i].label) + 2));
                if (label.outside) {
                    const QPointF nearest(std::clamp(g.centre.x(), label.box.left(), label.box.right()),
                                          std::clamp(g.centre.y(), label.box.top(), label.box.bottom()));
                    EXPECT_GE(QLineF(g.centre, nearest).length(), g.outerRadius - 0.01)
                        << "a name over the ring";
                    EXPECT_TRUE(label.swatch.isNull() != label.leader.isEmpty()) << "a swatch or a leader";
                }
                for (const QRectF& other : boxes)
                    EXPECT_FALSE(other.intersects(label.box)) << "two names overlap";
                boxes.push_back(label.box);
            }
            // Every slice's name shows while the chart has the height for them.
            EXPECT_EQ(boxes.size(), chart.data.size());
        }
    }
}

// A hover read-out is never wider than the chart it is drawn in: a long
// category ("301 — Record is in use by another user") wraps between words
// inside the chart, wherever the pointer is.
TEST(ChartReadOut, ALongTitleWrapsInsideTheChart) {
    const ChartContext context = ChartContext::forExport();
    TooltipContent content;
    content.title = u"301 \u2014 Record is in use by another user"_s;
    content.lines.push_back({u"42"_s, Qt::red});
    QFont bold = context.font(TextStyle::caption);
    bold.setWeight(QFont::DemiBold);
    const double whole = QFontMetricsF(bold).horizontalAdvance(content.title);
    for (const double width : {120.0, 180.0, 260.0, 600.0}) {
        const QRectF bounds(10, 0, width, 200);
        for (const double x : {12.0, 10 + width / 2, 8 + width}) {
            SCOPED_TRACE(std::to_string(width) + " at " + std::to_string(x));
            const QRectF box = tooltipRect(content, QPointF(x, 100), bounds, context);
            EXPECT_TRUE(bounds.adjusted(-0.01, -0.01, 0.01, 0.01).contains(box));
            // As tall as the lines the title takes in that width.
            const double lines = std::ceil(whole / (box.width() - 12));
            EXPECT_GE(box.height(), QFontMetricsF(bold).height() * std::min(lines, 2.0));
        }
    }
}

TEST(HeatmapRules, CellsByIntensity) {
    EXPECT_EQ(heatmapMaxValue({}), 1);
    EXPECT_EQ(heatmapMaxValue({{}, {}}), 1);
    EXPECT_EQ(heatmapMaxValue({{1, 8}, {3}}), 8);
    EXPECT_EQ(heatmapMaxValue({{0, 0}}), 0);
    struct Case {
        double value, max;
        double opacity;
        bool white;
        QString text;
    };
    const Case cases[] = {
        {8, 8, 0.85, true, u"8"_s},   // the largest cell
        {4, 8, 0.45, false, u"4"_s},  // half: 0.5 is not above 0.5
        {4.2, 8, 0.47, true, u"4"_s}, // just above half: white; text truncated
        {0, 8, 0.05, false, u""_s},   // zero: faint, no text
        {0, 0, 0.05, false, u""_s},   // all zero
        {-3, 8, 0.0, false, u""_s},   // below zero: no text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const double i = heatmapIntensity(c.value, c.max);
        EXPECT_NEAR(heatmapCellOpacity(i), c.opacity, 1e-9);
        EXPECT_EQ(heatmapTextIsWhite(i), c.white);
        EXPECT_EQ(heatmapCellText(c.value), c.text);
    }
    EXPECT_EQ(heatmapLabelWidth({u"Mon"_s, u"Tues"_s}), 40);
    EXPECT_EQ(heatmapLabelWidth({u"12345"_s}), 40);
    EXPECT_EQ(heatmapLabelWidth({u"a"_s, u"123456"_s}), 90);
    EXPECT_EQ(heatmapLabelWidth({u"e\u0301e\u0301e\u0301e\u0301e\u0301"_s}), 40); // 5 characters
}

TEST(TimeSeriesRules, SeriesOrderColoursAndStacking) {
    TimeSeriesChart chart;
    chart.data = {{1000, u"Information"_s, 5}, {1000, u"Warnings"_s, 2}, {1000, u"Errors"_s, 1},
                  {2000, u"Information"_s, 7}, {2000, u"Warnings"_s, 0}, {2000, u"Errors"_s, kNaN}};
    EXPECT_EQ(chart.seriesNames(), (std::vector<QString>{u"Information"_s, u"Warnings"_s, u"Errors"_s}));
    EXPECT_EQ(chart.seriesColor(u"Warnings"_s, false), defaultSeriesColor(1, false));
    chart.colorScale = ColorMap{{u"Errors"_s, Qt::red}, {u"Warnings"_s, Qt::yellow}};
    EXPECT_EQ(chart.seriesColor(u"Warnings"_s, false), QColor(Qt::yellow));
    EXPECT_EQ(chart.seriesColor(u"Information"_s, false), defaultSeriesColor(0, false)); // outside the scale

    // Legend: the scale's order, then the other series.
    const TimePlotAxes axes = chart.axes({});
    ASSERT_EQ(axes.legend.size(), 3u);
    EXPECT_EQ(axes.legend[0].label, u"Errors"_s);
    EXPECT_EQ(axes.legend[2].label, u"Information"_s);

    const auto spans = stackedSpans(chart.data, chart.seriesNames());
    EXPECT_EQ(spans[1].low, 5); // Warnings at 1000 sit on Information
    EXPECT_EQ(spans[1].high, 7);
    EXPECT_EQ(spans[2].low, 7);
    EXPECT_EQ(spans[2].high, 8);
    EXPECT_EQ(spans[4].low, 7);
    EXPECT_TRUE(std::isnan(spans[5].high)); // not a number stays one, stacks as 0

    // The band: the dragged range wins over the committed one.
    chart.bandRange = DateRange{1000, 1500};
    EXPECT_EQ(chart.visibleBand(), chart.bandRange);
    chart.rangeSelection = DateRange{1200, 1800};
    EXPECT_EQ(chart.visibleBand(), chart.rangeSelection);

    // y domain: fixed from 0 with yMax ≥ 0, automatic otherwise.
    chart.yMax = 50;
    EXPECT_TRUE(chart.axes({}).yFixed);
    EXPECT_EQ(chart.axes({}).yMax, 50);
    chart.yMax = -5;
    EXPECT_FALSE(chart.axes({}).yFixed);
    chart.yMax.reset();
    chart.referenceLines = {{40, u"Limit"_s, Qt::red}};
    EXPECT_EQ(chart.axes({}).yMax, 40); // reference lines are inside the domain
}

TEST(TimeSeriesRules, CountAxisNeverTicksBetweenWholeNumbers) {
    // Small counts on plots of every height: without the rule, a peak of 3
    // ticks 0, 0.5, 1 … on a tall plot.
    for (const double peak : {1.0, 2.0, 3.0, 5.0, 7.0, 13.0}) {
        for (const double height : {120.0, 200.0, 400.0, 800.0}) {
            TimeSeriesChart chart;
            chart.countAxis = true;
            chart.data = {{1000, u"Errors"_s, 0}, {2000, u"Errors"_s, peak}};
            const TimePlotLayout layout = chart.layout(QRectF(0, 0, 600, height), {});
            ASSERT_FALSE(layout.yTicks.empty());
            for (const AxisTick& tick : layout.yTicks) {
                const double value = layout.y.invert(tick.position);
                EXPECT_NEAR(value, std::round(value), 1e-6) << "peak " << peak << ", height " << height;
                EXPECT_FALSE(tick.label.contains(u'.')) << tick.label.toStdString();
            }
            EXPECT_GE(layout.y.d1, peak);
        }
    }
    auto shared = std::make_shared<TimeSeriesChart>();
    shared->countAxis = true;
    EXPECT_TRUE(std::dynamic_pointer_cast<const TimeSeriesChart>(shared->exportCopy(shared))->countAxis);
}

// An axis that reaches 100,000 reads compact on every tick ("75K" beside
// "100K"); one that stays below reads plain.
TEST(TimeSeriesRules, OneLabelStylePerAxis) {
    struct Case {
        double peak;
        QString top, below;
    };
    for (const Case& c : {Case{100000, u"100K"_s, u"75K"_s}, Case{80000, u"80000"_s, u"60000"_s}}) {
        TimeSeriesChart chart;
        chart.data = {{1000, u"Elapsed"_s, 0}, {2000, u"Elapsed"_s, c.peak}};
        const TimePlotLayout layout = chart.layout(QRectF(0, 0, 600, 200), {});
        QStringList labels;
        for (const AxisTick& tick : layout.yTicks)
            labels << tick.label;
        EXPECT_TRUE(labels.contains(c.top)) << labels.join(u", ").toStdString();
        EXPECT_TRUE(labels.contains(c.below)) << labels.join(u", ").toStdString();
    }
}

TEST(TimeSeriesRules, ExportCopyDropsMarkAndBand) {
    auto chart = std::make_shared<TimeSeriesChart>();
    chart->data = {{1000, u"Calls"_s, 1}};
    chart->selection = 1000;
    chart->rangeSelection = DateRange{1, 2};
    chart->bandRange = DateRange{3, 4};
    chart->useRangeSelection = true;
    chart->exportFilename = u"Client Stats Timeline"_s;
    const auto copy = std::dynamic_pointer_cast<const TimeSeriesChart>(chart->exportCopy(chart));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->data, chart->data);
    EXPECT_FALSE(copy->selection);
    EXPECT_FALSE(copy->rangeSelection);
    EXPECT_FALSE(copy->bandRange);
    EXPECT_FALSE(copy->useRangeSelection);
    EXPECT_EQ(copy->exportFilename, chart->exportFilename);
}

TEST(PointIds, LabelValueAndReferenceDate) {
    const std::int64_t reference = utc(2001, 1, 1);
    EXPECT_EQ((TimeSeriesDataPoint{reference + 1500, u"Calls"_s, 0.1}).id(), u"Calls-1.5-0.1"_s);
    EXPECT_EQ((TimeSeriesDataPoint{reference - 2000, u"Calls"_s, 3}).id(), u"Calls--2-3"_s);
    EXPECT_EQ((BarChartDataPoint{u"GET"_s, 12}).id(), u"GET-12"_s);
    EXPECT_EQ((StackedBarSegment{u"anna"_s, u"I/O"_s, 2.5}).id(), u"anna-I/O-2.5"_s);
    EXPECT_EQ((PieChartDataPoint{u"ODBC"_s, 1e21, Qt::red}).id(), u"ODBC-1e+21"_s);
    EXPECT_EQ(shortestDecimal(kNaN), u"nan"_s);
}

TEST(PointIds, SeriesNamesCompareByCodePoint) {
    struct Case {
        QString a, b;
        int sign;
    };
    const Case cases[] = {
        {u"Errors"_s, u"Warnings"_s, -1},
        {u"errors"_s, u"Warnings"_s, 1}, // ordinal: lower case after upper case
        {u"Err"_s, u"Errors"_s, -1},
        {u"same"_s, u"same"_s, 0},
        // U+1F600 (surrogates in UTF-16) sorts after U+FF5E, unlike raw UTF-16 units.
        {QString::fromUcs4(U"\U0001F600"), QString::fromUcs4(U"\uFF5E"), 1},
    };
    for (const Case& c : cases) {
        const int r = compareByCodePoints(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a.toStdString() << " vs " << c.b.toStdString();
    }
}

// A line or area with more points than pixel columns is drawn from each
// column's extremes only; a sparse one, or one not in x order, as it is.
TEST(TimePlotThinning, DenseRunsKeepEachPixelColumnsExtremes) {
    const auto wave = [](int n, double width) {
        std::vector<QPointF> points;
        for (int i = 0; i < n; ++i)
            points.emplace_back(width * i / n, 100 + 90 * std::sin(i * 0.37) * std::cos(i * 0.011));
        return points;
    };
    const struct {
        const char* name;
        std::vector<QPointF> run;
        double pixelsPerUnit;
        bool thinned;
    } cases[] = {
        {"dense at 1x", wave(50'000, 600), 1, true},
        {"dense at 2x", wave(50'000, 600), 2, true},
        {"sparse", wave(900, 600), 1, false},
        {"dense but not in x order",
         [&] {
             auto points = wave(50'000, 600);
             std::swap(points[10], points[20'000]);
             return points;
         }(),
         1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint32_t> kept = thinLineRun(c.run, c.pixelsPerUnit);
        if (!c.thinned) {
            EXPECT_EQ(kept.size(), c.run.size());
            continue;
        }
        const double columns = 600 * c.pixelsPerUnit + 1;
        EXPECT_LE(static_cast<double>(kept.size()), 2 * columns) << "at most two points per column";
        EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
        // Every column's lowest and highest y is among the kept points.
        std::map<long, std::pair<double, double>> extremes, drawn;
        const auto column = [&](const QPointF& p) {
            return static_cast<long>(std::floor(p.x() * c.pixelsPerUnit));
        };
        for (const QPointF& p : c.run) {
            auto [it, fresh] = extremes.try_emplace(column(p), p.y(), p.y());
            it->second = {std::min(it->second.first, p.y()), std::max(it->second.second, p.y())};
        }
        for (std::uint32_t i : kept) {
            const QPointF& p = c.run[i];
            auto [it, fresh] = drawn.try_emplace(column(p), p.y(), p.y());
            it->second = {std::min(it->second.first, p.y()), std::max(it->second.second, p.y())};
        }
        std::size_t missed = 0;
        for (const auto& [col, range] : extremes)
            if (drawn[col] != range) ++missed;
        EXPECT_EQ(missed, 0u) << missed << " of " << extremes.size();

        // The area under the same run fills each column's envelope.
        std::vector<QPointF> upper = c.run, lower;
        for (const QPointF& p : c.run)
            lower.emplace_back(p.x(), 200);
        thinAreaRun(upper, lower, c.pixelsPerUnit);
        ASSERT_EQ(upper.size(), lower.size());
        EXPECT_LE(static_cast<double>(upper.size()), 2 * columns);
        for (std::size_t i = 0; i < upper.size(); ++i) {
            const auto& range = extremes.at(column(upper[i]));
            EXPECT_EQ(upper[i].y(), range.first);
            EXPECT_EQ(lower[i].y(), 200);
        }
    }
}

// An area of one to two points per pixel column is filled slice by slice:
// the slices tile it exactly, no gap and no seam filled twice, the same
// pixels as the whole polygon.
TEST(TimePlotThinning, ADenseAreaFillsTheSamePixelsAsItsPolygon) {
    TimePlotLayout layout;
    layout.plot = QRectF(10, 10, 400, 150);
    layout.hasXDomain = true;
    layout.x = LinearScale{0, 699, 10, 410};
    layout.y = LinearScale{0, 1, 160, 10};
    std::vector<PlotSpan> spans;
    for (int i = 0; i < 700; ++i)
        spans.push_back(
            {static_cast<double>(i), 0, 0.5 + 0.45 * std::sin(i * 0.05) * ((i * 7919 % 13) / 13.0)});
    const QColor fill(0, 0, 255, 128);
    QImage sliced(420, 170, QImage::Format_ARGB32_Premultiplied), whole = sliced;
    sliced.fill(Qt::white);
    whole.fill(Qt::white);
    {
        QPainter p(&sliced);
        paintAreaMark(p, layout, spans, fill);
    }
    {
        QPainter p(&whole);
        p.setClipRect(layout.plot);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        QPolygonF polygon;
        for (const PlotSpan& s : spans)
            polygon << QPointF(layout.mapX(s.x), layout.mapY(s.high));
        for (auto it = spans.rbegin(); it != spans.rend(); ++it)
            polygon << QPointF(layout.mapX(it->x), layout.mapY(it->low));
        p.drawPolygon(polygon);
    }
    qint64 filled = 0, differing = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
            if (whole.pixel(x, y) != qRgb(255, 255, 255)) ++filled;
            if (whole.pixel(x, y) != sliced.pixel(x, y)) ++differing;
        }
    ASSERT_GT(filled, 20'000);
    EXPECT_LT(differing, filled / 50) << differing << " of " << filled << " (a seam blends twice)";
}
