// downsampleSeries: budgets, buckets that keep their extremes in time order,
// equal timestamps, gaps, not-a-number values and the final order.

#include "analysis/ChartSeries.h"
#include "support/QtTestPrinters.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace quorvane;
using namespace Qt::StringLiterals;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// `count` points of one series, one second apart, values from `valueOf`.
template <typename F>
std::vector<TimeSeriesDataPoint> series(const QString& name, int count, F valueOf, std::int64_t start = 0) {
    std::vector<TimeSeriesDataPoint> points;
    for (int i = 0; i < count; ++i)
        points.push_back({start + i * 1000LL, name, static_cast<double>(valueOf(i))});
    return points;
}

std::vector<double> values(const std::vector<TimeSeriesDataPoint>& points) {
    std::vector<double> out;
    for (const auto& p : points)
        out.push_back(p.value);
    return out;
}

std::vector<std::int64_t> dates(const std::vector<TimeSeriesDataPoint>& points) {
    std::vector<std::int64_t> out;
    for (const auto& p : points)
        out.push_back(p.date / 1000);
    return out;
}

} // namespace

TEST(DownsampleSeries, BudgetDecidesWhetherASeriesIsThinned) {
    struct Case {
        int points, budget;
        bool peaksOnly;
        std::size_t expected;
    };
    const Case cases[] = {
        {1000, 1000, false, 1000},                           // exactly the budget: unchanged
        {1001, 1000, false, 1000},                           // one more: 500 buckets × 2
        {5000, 1000, false, 1000}, {5000, 1000, true, 1000}, // peaks: 1000 buckets × 1
        {7, 4, false, 4},                                    // 2 buckets over 6 s: [0,3) [3,6]
        {7, 3, false, 2},                                    // odd budget: 1 bucket
        {7, 1, false, 2},                                    // budget under 2 counts as 2
        {7, -5, true, 1},                                    // under 1 with peaks counts as 1
        {0, 1000, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " points, budget " << c.budget);
        const auto in = series(u"S"_s, c.points, [](int i) { return (i * 37) % 11; });
        const auto out = downsampleSeries(in, c.budget, c.peaksOnly);
        EXPECT_EQ(out.size(), c.expected);
        EXPECT_LE(out.size(), static_cast<std::size_t>(std::max(c.budget, c.peaksOnly ? 1 : 2)));
    }
}

TEST(DownsampleSeries, BucketsKeepMinimumAndMaximumInTimeOrder) {
    // 8 points over 7 s, budget 4: two buckets of 3.5 s; t = 0..3 and 4..7.
    const std::vector<double> v = {5, 9, 1, 4, 2, 2, 8, 3};
    const auto in = series(u"S"_s, 8, [&](int i) { return v[static_cast<std::size_t>(i)]; });
    const auto out = downsampleSeries(in, 4, false);
    // Bucket 1: max 9 at 1 s before min 1 at 2 s. Bucket 2: min 2 (the earlier
    // of two) at 4 s, max 8 at 6 s.
    EXPECT_EQ(values(out), (std::vector<double>{9, 1, 2, 8}));
    EXPECT_EQ(dates(out), (std::vector<std::int64_t>{1, 2, 4, 6}));

    const auto peaks = downsampleSeries(in, 2, true);
    EXPECT_EQ(values(peaks), (std::vector<double>{9, 8}));
}

TEST(DownsampleSeries, SinglePointAndFlatBucketsEmitTheirPointTwice) {
    // Budget 2: one bucket; all values equal, so the earliest point is both
    // the minimum and the maximum.
    const std::vector<TimeSeriesDataPoint> flat = {{0, u"S"_s, 4}, {1000, u"S"_s, 4}, {2000, u"S"_s, 4}};
    const auto out = downsampleSeries(flat, 2, false);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], flat[0]);
    EXPECT_EQ(out[1], flat[0]);

    // Budget 4 → 2 buckets of 5 s over [0, 10]: {0, 1, 2, 3} and {10}; the
    // second bucket's one point comes out twice.
    const std::vector<TimeSeriesDataPoint> lonely = {
        {0, u"S"_s, 1}, {1000, u"S"_s, 2}, {2000, u"S"_s, 3}, {3000, u"S"_s, 4}, {10000, u"S"_s, 6}};
    const auto twice = downsampleSeries(lonely, 4, false);
    EXPECT_EQ(values(twice), (std::vector<double>{1, 4, 6, 6}));
    EXPECT_EQ(dates(twice), (std::vector<std::int64_t>{0, 3, 10, 10}));
}

TEST(DownsampleSeries, GapsStayGapsAndTheLastPointLandsInTheLastBucket) {
    // 15 points over 100 s, budget 10 → 5 buckets of 20 s; nothing from 20 to 80 s.
    std::vector<TimeSeriesDataPoint> in = series(u"S"_s, 10, [](int i) { return i; });
    for (auto [seconds, value] : {std::pair{12, 3.0}, {15, 0.0}, {95, 5.0}, {100, 9.0}, {100, 8.0}})
        in.push_back({seconds * 1000LL, u"S"_s, value});
    const auto out = downsampleSeries(in, 10, false);
    // [0, 20): minimum 0 at 0 s (not the later 0 at 15 s), maximum 9 at 9 s.
    // [80, 100]: 5 at 95 s and 9 at 100 s, the very end of the span.
    EXPECT_EQ(dates(out), (std::vector<std::int64_t>{0, 9, 95, 100}));
    EXPECT_EQ(values(out), (std::vector<double>{0, 9, 5, 9}));
}

TEST(DownsampleSeries, OneInstantGivesTheFirstPointInInputOrder) {
    std::vector<TimeSeriesDataPoint> in;
    for (int i = 0; i < 10; ++i)
        in.push_back({42000, u"S"_s, static_cast<double>(10 - i)});
    const auto out = downsampleSeries(in, 4, false);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].value, 10);
}

TEST(DownsampleSeries, NotANumberChangesNeitherExtreme) {
    // 6 points over 5 s, budget 4: buckets [0, 2.5) and [2.5, 5].
    const std::vector<double> v = {kNaN, 3, kNaN, kNaN, kNaN, kNaN};
    const auto in = series(u"S"_s, 6, [&](int i) { return v[static_cast<std::size_t>(i)]; });
    const auto out = downsampleSeries(in, 4, false);
    // The first bucket yields its one number twice; the second has no number and yields nothing.
    EXPECT_EQ(values(out), (std::vector<double>{3, 3}));
}

TEST(DownsampleSeries, ResultIsGroupedBySeriesThenDate) {
    // Short series pass unchanged but come back in date order; series sort by code point.
    const std::vector<TimeSeriesDataPoint> in = {
        {3000, u"Warnings"_s, 1}, {1000, u"Errors"_s, 2}, {2000, u"Warnings"_s, 3},
        {1000, u"Warnings"_s, 4}, {500, u"errors"_s, 5},  {2000, u"Errors"_s, 6},
    };
    const auto out = downsampleSeries(in, 1000, false);
    std::vector<QString> names;
    for (const auto& p : out)
        names.push_back(p.series);
    EXPECT_EQ(names, (std::vector<QString>{u"Errors"_s, u"Errors"_s, u"Warnings"_s, u"Warnings"_s,
                                           u"Warnings"_s, u"errors"_s}));
    EXPECT_EQ(values(out), (std::vector<double>{2, 6, 4, 3, 1, 5}));
    EXPECT_TRUE(downsampleSeries({}, 1000, false).empty());

    // Equal dates keep their input order.
    const std::vector<TimeSeriesDataPoint> ties = {{1000, u"S"_s, 1}, {0, u"S"_s, 2}, {1000, u"S"_s, 3}};
    EXPECT_EQ(values(downsampleSeries(ties, 10, false)), (std::vector<double>{2, 1, 3}));
}

TEST(DownsampleSeries, ThinsEachSeriesOnItsOwn) {
    auto in = series(u"Busy"_s, 3000, [](int i) { return i % 100; });
    const auto quiet = series(
        u"Quiet"_s, 10, [](int i) { return i; }, 500);
    in.insert(in.begin() + 1500, quiet.begin(), quiet.end());
    const auto out = downsampleSeries(in, 1000, false);
    std::size_t busy = 0, calm = 0;
    for (const auto& p : out)
        (p.series == u"Busy"_s ? busy : calm)++;
    EXPECT_EQ(busy, 1000u);
    EXPECT_EQ(calm, 10u);
    // Every peak of the busy series survives.
    double highest = 0;
    for (const auto& p : out)
        if (p.series == u"Busy"_s) highest = std::max(highest, p.value);
    EXPECT_EQ(highest, 99);
}
