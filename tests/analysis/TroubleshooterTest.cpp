// The troubleshooter's three computations at their edges: spike runs and
// figures over Server Stats samples, client totals over a window, and the
// calls of a window with their bottleneck, operations and targets.

#include "analysis/Troubleshooter.h"

#include "analysis/ClientStatsAnalysis.h"
#include "analysis/TroubleshooterContext.h"
#include "analysis/anomaly/AnomalyTestSupport.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// One log sample in plain units, with defaults chosen to be unremarkable. Cases fill it by
// position, so {0, 1000, 900, 0} means time, elapsed, wait, I/O; a field added or moved anywhere
// but at the end shifts the meaning of the rows below.
struct Sample {
    double seconds = 0;
    double elapsed = 1000;
    double wait = 0;
    double io = 0;
    double callsSec = 1;
    std::int64_t inProgress = 0;
    double cache = 99;
};

// Times are given in seconds after the fixed origin kT0; at() turns them into the timestamps the
// analysis reads.
StatsEntry statsEntry(const Sample& s) {
    StatsEntry e;
    e.timestamp = at(s.seconds);
    e.elapsedTimePerCall = s.elapsed;
    e.waitTimePerCall = s.wait;
    e.ioTimePerCall = s.io;
    e.remoteCallsSec = s.callsSec;
    e.remoteCallsInProgress = s.inProgress;
    e.cacheHitPercent = s.cache;
    return e;
}

std::vector<StatsEntry> samples(const std::vector<Sample>& list) {
    std::vector<StatsEntry> out;
    for (const Sample& s : list)
        out.push_back(statsEntry(s));
    return out;
}

// Undoes at(): timestamps count milliseconds, so the distance from kT0 is divided by 1000 and the
// cases can state their expected starts in seconds.
std::vector<double> startsOf(const std::vector<HotSpot>& spots) {
    std::vector<double> out;
    for (const HotSpot& h : spots)
        out.push_back(static_cast<double>(h.startTime - kT0) / 1000.0);
    return out;
}

// Sets just the times and the peak. The tests that use it choose, sort or label spikes by these,
// so the remaining figures stay at their defaults.
HotSpot spot(double startSecs, double endSecs, double peak = 10'000) {
    HotSpot h;
    h.startTime = at(startSecs);
    h.endTime = at(endSecs);
    h.peakElapsed = peak;
    return h;
}

} // namespace

TEST(SpikeDetection, ThresholdIsThreeMediansButNeverBelowFiveThousand) {
    EXPECT_EQ(spikeThreshold(0), 5000);
    // 5000 / 3 is the median at which three medians meet the floor; above it the threshold grows
    // with the median, as 2000 giving 6000 shows.
    EXPECT_EQ(spikeThreshold(5000.0 / 3), 5000);
    EXPECT_EQ(spikeThreshold(2000), 6000);
}

// findHotSpots gets its threshold directly here, so the rows test only how runs are formed. A
// sample must be above 5000 to count, and a new run begins once two spike samples are 300 s or
// more apart.
TEST(SpikeDetection, RunsFollowTheGapBetweenSpikeSamples) {
    struct Case {
        const char* name;
        std::vector<Sample> samples;
        // One expected start per spike, in seconds; counts holds the number of spike samples for
        // the same spikes. Quiet samples inside a run are not counted: the row with four samples
        // expects 2.
        std::vector<double> starts;
        std::vector<std::int64_t> counts;
    };
    const Case cases[] = {
        {"a sample equal to the threshold is no spike", {{0, 5000}}, {}, {}},
        {"299 s apart is one spike", {{0, 9000}, {299, 9000}}, {0}, {2}},
        {"300 s apart is two", {{0, 9000}, {300, 9000}}, {0, 300}, {1, 1}},
        {"quiet samples between spike samples do not split",
         {{0, 9000}, {100, 10}, {200, 10}, {298, 9000}},
         {0},
         {2}},
        {"a sample before the previous one joins its spike", {{500, 9000}, {100, 9000}}, {500}, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // findHotSpots walks the samples in the order given and does not sort. In the last row the
        // step from 500 to 100 is a negative gap, below 300 s, so both samples join one spike that
        // still starts at 500. Callers who want true starts and ends must sort by time first.
        const auto spots = findHotSpots(samples(c.samples), 5000);
        EXPECT_EQ(startsOf(spots), c.starts);
        std::vector<std::int64_t> counts;
        for (const auto& h : spots)
            counts.push_back(h.entryCount);
        EXPECT_EQ(counts, c.counts);
    }
}

TEST(SpikeDetection, SamplesOfSeveralFilesAreTakenInTimeOrder) {
    // The second file's samples come first in the store, the first file's after.
    std::vector<StatsEntry> appended = samples({{1000, 9000},
                                                {1030, 9000},
                                                {1060, 100},
                                                {1090, 100},
                                                {0, 9000},
                                                {30, 9000},
                                                {60, 100},
                                                {90, 100},
                                                {120, 100},
                                                {150, 100}});
    // Six of the ten samples are 100, so the median is 100 and the threshold is the floor of 5000.
    // Taken in stored order, the step from 1030 back to 0 would count as a small gap and merge
    // both files into a single spike that starts after it ends.
    const auto detection = detectSpikes(viewOf(appended));
    ASSERT_TRUE(detection);
    ASSERT_EQ(detection->hotSpots.size(), 2u);
    for (const HotSpot& h : detection->hotSpots)
        EXPECT_LE(h.startTime, h.endTime);
    EXPECT_EQ(startsOf(detection->hotSpots), (std::vector<double>{0, 1000}));
}

// Processing is what elapsed leaves after wait and I/O, and not less than 0. Equal shares are
// settled in the order wait, I/O, processing: 500 - 100 - 200 leaves 200, level with I/O at 200,
// so I/O is named.
TEST(SpikeDetection, HotSpotFiguresAndBottleneck) {
    struct Case {
        const char* name;
        std::vector<Sample> run;
        const char* bottleneck;
    };
    const Case cases[] = {
        {"all equal goes to wait", {{0, 300, 100, 100}}, "Wait (Record Locking)"},
        {"all zero goes to wait", {{0, 0, 0, 0}}, "Wait (Record Locking)"},
        {"I/O equal to processing above wait", {{0, 500, 100, 200}}, "I/O (Disk)"},
        {"wait and I/O above elapsed leave processing at 0", {{0, 100, 90, 80}}, "Wait (Record Locking)"},
        {"processing dominates", {{0, 900, 100, 200}}, "Processing"},
        {"sums of per-call figures, unweighted", {{0, 1000, 900, 0}, {10, 1000, 0, 0, 9}}, "Processing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(makeHotSpot(samples(c.run)).bottleneck.toStdString(), c.bottleneck);
    }
    // A run of one sample starts and ends at the same moment, and its average is its peak.
    const HotSpot one = makeHotSpot(samples({{60, 7000, 0, 0, 3.5}}));
    EXPECT_EQ(one.startTime, one.endTime);
    EXPECT_EQ(one.avgElapsed, one.peakElapsed);
    EXPECT_EQ(one.entryCount, 1);
    const HotSpot two = makeHotSpot(samples({{0, 6000, 0, 0, 2}, {10, 8000, 0, 0, 5}}));
    EXPECT_EQ(two.peakElapsed, 8000);
    EXPECT_EQ(two.avgElapsed, 7000);
    EXPECT_EQ(two.maxCallsSec, 5);
    // The samples are 10 s apart, and timestamps differ in milliseconds, hence 10'000.
    EXPECT_EQ(two.endTime - two.startTime, 10'000);
}

// The rank is p * (n - 1), counted from 0 in sorted order, and a fractional rank blends its two
// neighbours. For 1 to 20, 0.95 * 19 = 18.05 lies between the values 19 and 20 and gives 19.05.
// The input need not be sorted, as {10, 0} shows, and an empty list gives 0.
TEST(SpikeDetection, PercentileInterpolatesBetweenRanks) {
    std::vector<double> oneToTwenty;
    for (int i = 1; i <= 20; ++i)
        oneToTwenty.push_back(i);
    EXPECT_NEAR(percentile(oneToTwenty, 0.95), 19.05, 1e-9);
    EXPECT_DOUBLE_EQ(percentile({10, 0}, 0.95), 9.5);
    EXPECT_EQ(percentile({7}, 0.95), 7);
    EXPECT_EQ(percentile({}, 0.95), 0);
    EXPECT_EQ(percentile({1, 2, 3}, 0.5), 2);
    // Not-a-number sorts after every number; ranks count repeats.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Sorted, this is 1, 2, 3, NaN; rank 1.5 falls between 2 and 3. A plain less-than is no valid
    // sort order once NaN is present, so the ordering has to place it explicitly.
    EXPECT_EQ(percentile({nan, 3, 1, 2}, 0.5), 2.5);
    // Sorted, this is 1, 4, 4, 4, 9. Rank 0.25 * 4 = 1 reads a 4, and rank 0.95 * 4 = 3.8 gives 4
    // + 0.8 * 5 = 8.
    EXPECT_EQ(percentile({4, 4, 1, 4, 9}, 0.25), 4);
    EXPECT_DOUBLE_EQ(percentile({4, 4, 1, 4, 9}, 0.95), 8);
}

TEST(SpikeDetection, RemoteCallsAreBucketedToTheBudget) {
    // Exactly as many samples as the budget, stored latest first: none may be merged, and the
    // series must still come out in time order.
    std::vector<StatsEntry> five;
    for (int i = 0; i < 500; ++i)
        five.push_back(statsEntry({static_cast<double>(500 - i), 1000, 0, 0, 1, i}));
    const auto all = bucketedRCIPSeries(five, 500);
    ASSERT_EQ(all.size(), 500u);
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](auto& a, auto& b) { return a.date < b.date; }));

    // One sample over the budget, and with no time span at all to divide into buckets. They
    // collapse into a single point that carries the highest value.
    std::vector<StatsEntry> same(501, statsEntry({0, 1000, 0, 0, 1, 3}));
    same[200].remoteCallsInProgress = 12;
    const auto single = bucketedRCIPSeries(same, 500);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].value, 12);

    // 1001 samples span 1000 s, so 500 buckets are 2 s wide. The sample at exactly 1000 s lies on
    // the far edge and must go into the last bucket rather than open a 501st. Values there are 998
    // % 7 = 4, then 5 and 6, and the highest is kept.
    std::vector<StatsEntry> spread;
    for (int i = 0; i < 1001; ++i)
        spread.push_back(statsEntry({static_cast<double>(i), 1000, 0, 0, 1, i % 7}));
    const auto bucketed = bucketedRCIPSeries(spread, 500);
    EXPECT_LE(bucketed.size(), 500u);
    EXPECT_EQ(bucketed.front().date, at(0));
    EXPECT_EQ(bucketed.front().value, 1); // samples 0 and 1 share the first bucket
    EXPECT_EQ(bucketed.back().value, 6);  // the last bucket holds 998 to 1000
}

TEST(SpikeDetection, StepFiguresOverTheSamples) {
    // Without samples there is no result at all, rather than one full of zeros; callers must test
    // it before reading.
    EXPECT_FALSE(detectSpikes(EntryView<StatsEntry>()));
    const auto d = detectSpikes(viewOf(samples({{0, 1000, 0, 0, 2, 1, 98},
                                                {10, 2000, 0, 0, 4, 4, 80},
                                                {20, 3000.9, 0, 0, 3, 2, 99},
                                                {30, 9000, 0, 0, 1, 3, 97}})));
    ASSERT_TRUE(d);
    // The sum is 15000.9, a quarter of it 3750.225, and the fraction is dropped.
    EXPECT_EQ(d->avgElapsed, 3750);
    EXPECT_EQ(d->maxElapsed, 9000);
    EXPECT_DOUBLE_EQ(d->avgCacheHit, 93.5);
    EXPECT_EQ(d->minCacheHit, 80);
    EXPECT_EQ(d->maxCallsSec, 4);
    EXPECT_EQ(d->maxRemoteCallsInProgress, 4);
    // The counts sorted are 1, 2, 3, 4; rank 0.95 * 3 = 2.85 gives 3 + 0.85.
    EXPECT_DOUBLE_EQ(d->p95RemoteCallsInProgress, 3.85);
    // With an even count the median is the mean of the middle pair, (2000 + 3000.9) / 2. Three
    // times that is above the 5000 floor, so only the sample of 9000 is a spike.
    EXPECT_DOUBLE_EQ(d->median, 2500.45);
    ASSERT_EQ(d->hotSpots.size(), 1u); // threshold 7501.35
    EXPECT_EQ(d->hotSpots[0].startTime, at(30));
    EXPECT_EQ(d->elapsedSeries.size(), 4u);
    EXPECT_EQ(d->remoteCallsSeries.size(), 4u);

    // The chart leaves a fifth of headroom, 20'000 giving 24'000, but does not go below 10'000:
    // 5000 with headroom would be just 6000. Without a maximum the top is 12'000.
    EXPECT_EQ(elapsedChartTop(5000), 10'000);
    EXPECT_EQ(elapsedChartTop(20'000), 24'000);
    EXPECT_EQ(elapsedChartTop(std::nullopt), 12'000);
}

namespace {

// Step 1's figures worked out the plain way: the samples stably sorted by
// time, sorted copies for the median and the percentile.
struct PlainFigures {
    std::int64_t avgElapsed = 0;
    std::int64_t maxElapsed = 0;
    double avgCacheHit = 0;
    double minCacheHit = 0;
    double maxCallsSec = 0;
    double maxRemoteCalls = 0;
    double p95RemoteCalls = 0;
    double median = 0;
    std::vector<HotSpot> hotSpots;
    std::vector<TimeSeriesDataPoint> remoteCalls;
};

// Takes the samples by value because it sorts them, leaving the caller's stored order intact for
// detectSpikes. The list must not be empty, since the first entry seeds the extremes. The sort is
// stable so that samples with equal times keep their stored order.
PlainFigures plainFigures(std::vector<StatsEntry> entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const StatsEntry& a, const StatsEntry& b) { return a.timestamp < b.timestamp; });
    PlainFigures f;
    double elapsedSum = 0, cacheSum = 0;
    double maxElapsed = entries[0].elapsedTimePerCall;
    f.minCacheHit = entries[0].cacheHitPercent;
    f.maxCallsSec = entries[0].remoteCallsSec;
    f.maxRemoteCalls = static_cast<double>(entries[0].remoteCallsInProgress);
    std::vector<double> elapsed, calls;
    // Summed in time order. Rounding of a floating-point sum can depend on the order of its terms,
    // and the test compares the averages for exact equality.
    for (const StatsEntry& e : entries) {
        elapsedSum += e.elapsedTimePerCall;
        cacheSum += e.cacheHitPercent;
        // The explicit double lets std::max and std::min accept the field whatever its arithmetic
        // type; without it both arguments would have to be of one type.
        maxElapsed = std::max<double>(maxElapsed, e.elapsedTimePerCall);
        f.minCacheHit = std::min<double>(f.minCacheHit, e.cacheHitPercent);
        f.maxCallsSec = std::max<double>(f.maxCallsSec, e.remoteCallsSec);
        f.maxRemoteCalls = std::max(f.maxRemoteCalls, static_cast<double>(e.remoteCallsInProgress));
        elapsed.push_back(e.elapsedTimePerCall);
        calls.push_back(static_cast<double>(e.remoteCallsInProgress));
    }
    const double n = static_cast<double>(entries.size());
    // The cast drops the fraction, towards zero for negative averages too.
    f.avgElapsed = static_cast<std::int64_t>(elapsedSum / n);
    f.maxElapsed = static_cast<std::int64_t>(maxElapsed);
    f.avgCacheHit = cacheSum / n;
    std::sort(elapsed.begin(), elapsed.end());
    const std::size_t half = elapsed.size() / 2;
    f.median = elapsed.size() % 2 == 1 ? elapsed[half] : (elapsed[half - 1] + elapsed[half]) / 2.0;
    std::sort(calls.begin(), calls.end());
    // The same rank rule as percentile(). With the six calls 0 to 5, the rank is 4.75 and the
    // result 0.25 * 4 + 0.75 * 5 = 4.75. Keep this weighted form: the mathematically equal lo +
    // fraction * (hi - lo) can round differently, and the result is compared exactly.
    const double idx = 0.95 * static_cast<double>(calls.size() - 1);
    const auto lo = static_cast<std::size_t>(std::floor(idx));
    const auto hi = static_cast<std::size_t>(std::ceil(idx));
    f.p95RemoteCalls = calls.size() == 1 ? calls[0]
                       : lo == hi        ? calls[lo]
                                         : (1 - (idx - static_cast<double>(lo))) * calls[lo] +
                                        (idx - static_cast<double>(lo)) * calls[hi];
    // Spikes and the call series come from the analysis functions themselves, fed with sorted
    // samples. The comparison therefore checks ordering and threshold; the rules for runs and
    // buckets are covered by the smaller tests above.
    f.hotSpots = findHotSpots(entries, spikeThreshold(f.median));
    f.remoteCalls = bucketedRCIPSeries(entries, kRemoteCallsBudget);
    return f;
}

} // namespace

TEST(SpikeDetection, FiguresOfManySamplesAreThoseOfTheirSortedOrder) {
    // Enough samples that the work is shared out in pieces; the values tie
    // at the places the median and the 95th percentile read, or do not.
    struct Case {
        const char* name;
        // Both halves and odd and even sizes matter: an odd count has one middle value, an even
        // one a pair that may differ.
        std::size_t count;
        bool appended; // the second half's samples lie before the first half's
        // Gives the value for a position in stored order, not in time order.
        std::function<double(std::size_t)> elapsed;
        std::function<std::int64_t(std::size_t)> calls;
    };
    // In "the middle pair apart" half the values are 1000 and half 3000.25, so the median 2000.125
    // occurs in no sample. One call count in twenty is 1'000'000: of 140'000 sorted counts,
    // positions 0 to 132'999 hold 3. Rank 0.95 * 139'999 = 132'999.05 thus straddles the jump, and
    // a selection that is off by one place changes the result greatly.
    const Case cases[] = {
        {"spread values in time order, odd count", 150'001, false,
         [](std::size_t i) {
             // The spread part stays below 100'003 * 0.37, about 37'001, with a median near half
             // of that, so the threshold is about 55'500. Only the samples raised by 90'000 pass
             // it, and being 50'000 s apart each forms its own spike.
             return static_cast<double>(i * 7919 % 100'003) * 0.37 + (i % 5000 == 0 ? 90'000 : 0);
         },
         [](std::size_t i) { return static_cast<std::int64_t>(i * 31 % 57); }},
        {"two files appended, even count", 140'000, true,
         [](std::size_t i) { return static_cast<double>(i * 104'729 % 65'521) * 1.5; },
         [](std::size_t i) { return static_cast<std::int64_t>(i * 7 % 1'000'003); }},
        {"ties at the middle and at the 95th percentile", 131'072, true,
         [](std::size_t i) { return i % 3 == 0   ? 1000.0
                                    : i % 3 == 1 ? 2000.0
                                                 : 9000.0; },
         [](std::size_t i) { return static_cast<std::int64_t>(i % 2 == 0 ? 4 : 12); }},
        {"the middle pair apart", 140'000, false, [](std::size_t i) { return i % 2 == 0 ? 1000.0 : 3000.25; },
         [](std::size_t i) { return static_cast<std::int64_t>(i % 20 == 0 ? 1'000'000 : 3); }},
        {"every value the same", 70'000, true, [](std::size_t) { return 2500.5; },
         [](std::size_t) { return std::int64_t{6}; }},
        {"negative, zero and positive values", 100'000, true,
         [](std::size_t i) {
             // The remainder is made signed before 1000 is taken off; in size_t the subtraction
             // would wrap to a huge number instead of going below zero. The values run from
             // -10'000 to 10'000.
             return static_cast<double>(static_cast<std::int64_t>(i * 37 % 2001) - 1000) * 10;
         },
         [](std::size_t i) { return static_cast<std::int64_t>(i * 13 % 201) - 100; }},
        {"a few samples out of order", 6, true,
         [](std::size_t i) { return 1000.0 * static_cast<double>(i % 4); },
         [](std::size_t i) { return static_cast<std::int64_t>(i); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<StatsEntry> entries;
        for (std::size_t i = 0; i < c.count; ++i) {
            const std::size_t half = c.count / 2;
            // Samples are 10 s apart. When appended, the first half is moved 1e7 s later, far
            // beyond the second half's last time of under 700'000 s, so the halves neither overlap
            // nor share a spike. With six samples, positions 0 to 5 have the time order 3, 4, 5,
            // 0, 1, 2.
            const double seconds = c.appended && i >= half
                                       ? static_cast<double>(i - half) * 10
                                       : static_cast<double>(i) * 10 + (c.appended ? 1e7 : 0);
            entries.push_back(statsEntry({seconds, c.elapsed(i), c.elapsed(i) / 4, c.elapsed(i) / 8,
                                          static_cast<double>(i % 97) / 4, c.calls(i),
                                          static_cast<double>(i * 13 % 1001) / 10}));
        }
        const PlainFigures want = plainFigures(entries);
        const auto got = detectSpikes(viewOf(entries));
        ASSERT_TRUE(got);
        // These comparisons are exact on purpose, floating-point figures included: sharing the
        // work out must not change even the last bit.
        EXPECT_EQ(got->avgElapsed, want.avgElapsed);
        EXPECT_EQ(got->maxElapsed, want.maxElapsed);
        EXPECT_EQ(got->avgCacheHit, want.avgCacheHit);
        EXPECT_EQ(got->minCacheHit, want.minCacheHit);
        EXPECT_EQ(got->maxCallsSec, want.maxCallsSec);
        EXPECT_EQ(got->maxRemoteCallsInProgress, want.maxRemoteCalls);
        EXPECT_EQ(got->p95RemoteCallsInProgress, want.p95RemoteCalls);
        EXPECT_EQ(got->median, want.median);
        EXPECT_EQ(got->hotSpots, want.hotSpots);
        EXPECT_EQ(got->remoteCallsSeries.size(), want.remoteCalls.size());
        // A size mismatch above is reported without ending the test, so the loop stops at the
        // shorter series instead of reading past its end.
        for (std::size_t k = 0; k < std::min(got->remoteCallsSeries.size(), want.remoteCalls.size()); ++k) {
            EXPECT_EQ(got->remoteCallsSeries[k].date, want.remoteCalls[k].date);
            EXPECT_EQ(got->remoteCallsSeries[k].value, want.remoteCalls[k].value);
        }
        EXPECT_TRUE(std::is_sorted(got->elapsedSeries.begin(), got->elapsedSeries.end(),
                                   [](auto& a, auto& b) { return a.date < b.date; }));
    }
}

TEST(SpikeChoice, NearestSpikeToADate) {
    // Distance is measured to the nearer edge of a spike and is 0 inside it, ends included. 1495
    // is 295 s from both 1200 and 1790, and the earlier spike wins the tie. A spike 300 s away is
    // already too far.
    const std::vector<HotSpot> spots{spot(0, 100), spot(1000, 1200), spot(1790, 1900)};
    struct Case {
        const char* name;
        double seconds;
        std::optional<std::size_t> chosen;
    };
    const Case cases[] = {
        {"the end of a spike holds it", 1200, 1},  {"equally far from two spikes: the earlier", 1495, 1},
        {"299 s after the last end", 2199, 2},     {"300 s after the last end", 2200, std::nullopt},
        {"299 s before the first start", -299, 0}, {"between, 300 s from both", 400, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(spikeNear(spots, at(c.seconds)), c.chosen);
    }
    EXPECT_EQ(spikeNear({}, at(0)), std::nullopt);
    // The first spike holding the date wins over a later one that holds it too.
    EXPECT_EQ(spikeNear({spot(0, 500), spot(100, 200)}, at(150)), 0u);

    // The window adds 300 s on each side of the spike.
    const DateRange window = spikeWindow(spot(0, 1200));
    EXPECT_EQ(window.lower, at(-300));
    EXPECT_EQ(window.upper, at(1500));
    // Peaks of 9 occur twice; the first of them is chosen.
    EXPECT_EQ(highestPeakSpike({spot(0, 0, 5), spot(10, 10, 9), spot(20, 20, 9)}), 1u);
    EXPECT_EQ(highestPeakSpike({}), std::nullopt);
}

TEST(SpikeList, FilterSortDurationAndPaging) {
    const std::vector<HotSpot> spots{spot(0, 0, 8000), spot(100, 100, 9000), spot(200, 200, 8000)};
    // The second argument is the lowest peak to show, 0 letting these through. By peak the highest
    // comes first; by time the latest does.
    const auto byPeak = filterSpikes(spots, 0, SpikeSort::byPeak);
    EXPECT_EQ(startsOf(byPeak), (std::vector<double>{100, 0, 200})); // equal peaks keep their order
    EXPECT_EQ(startsOf(filterSpikes(spots, 0, SpikeSort::byTime)), (std::vector<double>{200, 100, 0}));
    EXPECT_EQ(startsOf(filterSpikes(spots, 8500, SpikeSort::byPeak)), (std::vector<double>{100}));
    EXPECT_TRUE(filterSpikes(spots, 9001, SpikeSort::byPeak).empty());
    EXPECT_EQ(maxSpikePeak(spots), 9000);
    EXPECT_EQ(maxSpikePeak({}), 10'000);

    // Each unit drops its remainder rather than rounding up: 59.9 s reads 59s and 3599 s reads 59
    // min. From 3600 s on, hours are shown with one decimal.
    const std::pair<double, const char*> durations[] = {{0, "0s"},        {59.9, "59s"},    {60, "1 min"},
                                                        {3599, "59 min"}, {3600, "1.0 hr"}, {5400, "1.5 hr"}};
    for (const auto& [seconds, text] : durations)
        EXPECT_EQ(spikeDurationText(spot(0, seconds)).toStdString(), text) << seconds;

    // A page holds 25 spikes. Page numbers count from 0, so with 26 spikes the last page is 1, and
    // a request for page 3 is brought back to it. An empty list still yields page 0.
    EXPECT_EQ(spikePageCount(25), 1u);
    EXPECT_EQ(spikePageCount(26), 2u);
    EXPECT_EQ(clampedSpikePage(3, 26), 1u);
    EXPECT_EQ(clampedSpikePage(1, 0), 0u);
    EXPECT_EQ(clampedSpikePage(0, 26), 0u);

    EXPECT_EQ(spot(0, 0, 12'500.5).id().toStdString(), "731325600-12500.5");
}

namespace {

// Every entry carries the same 2 calls, 10 bytes in and 20 bytes out, so a total tells how many
// entries were added: 4 calls mean two entries.
ClientStatsEntry clientEntry(double seconds, const char* name, std::int64_t elapsed, std::int64_t wait = 0,
                             std::int64_t io = 0) {
    ClientStatsEntry e;
    e.timestamp = at(seconds);
    e.clientName = Text(name);
    e.elapsedTime = elapsed;
    e.waitTime = wait;
    e.ioTime = io;
    e.remoteCalls = 2;
    e.networkBytesIn = 10;
    e.networkBytesOut = 20;
    return e;
}

std::vector<std::string> namesOf(const ClientAggregates& totals) {
    std::vector<std::string> out;
    for (const auto& c : totals.clients)
        out.emplace_back(c.clientName.view());
    return out;
}

// Builds rows with an elapsed total only, the rest at their defaults. There are eleven names, so
// pass at most eleven values. The table is static, so the names' bytes outlive the returned rows.
std::vector<ClientAggregate> totals(const std::vector<std::int64_t>& elapsed) {
    static const char* const names[] = {"c0", "c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9", "c10"};
    std::vector<ClientAggregate> out;
    for (std::int64_t e : elapsed)
        out.push_back({Text(names[out.size()]), e});
    return out;
}

} // namespace

TEST(ClientWindow, SumsEachExactNameWithinTheWindow) {
    const auto view = viewOf(std::vector<ClientStatsEntry>{
        clientEntry(-0.001, "Early (Mac)", 1'000'000), clientEntry(0, "Alice (Mac)", 100),
        clientEntry(50, "alice (Mac)", 300), clientEntry(60, "Alice (Mac)", 150),
        clientEntry(100, "Bob (Win)", 200), clientEntry(100.001, "Late (Mac)", 1'000'000)});
    // Both ends of the window belong to it: the entries at 0 and 100 count, those one millisecond
    // outside do not. Their million would put them first if they leaked in. Names differing in
    // case stay apart, and rows go by falling total: 300, then 100 + 150 = 250, then 200.
    const auto clients = aggregateClients(view, {at(0), at(100)});
    EXPECT_EQ(namesOf(clients), (std::vector<std::string>{"alice (Mac)", "Alice (Mac)", "Bob (Win)"}));
    EXPECT_EQ(clients.clients[1].totalElapsed, 250);
    EXPECT_EQ(clients.clients[1].intervals, 2);
    EXPECT_EQ(clients.clients[1].totalCalls, 4);
    EXPECT_EQ(clients.clients[1].totalBytesOut, 40);
    EXPECT_TRUE(aggregateClients(view, {at(200), at(300)}).clients.empty());
}

// The rows name their clients by the bytes of the log's text: they keep that
// text alive after the log is closed, and the assistant's list reads it.
TEST(ClientWindow, RowsKeepTheLogTextTheirNamesReadAlive) {
    auto text = std::make_shared<const std::string>("Anna (PC)Bert (Mac)");
    const std::weak_ptr<const std::string> watch = text;
    std::vector<ClientStatsEntry> rows{clientEntry(0, "", 5), clientEntry(1, "", 9)};
    // The first nine bytes are "Anna (PC)"; the second name starts right after them without a
    // separator, so the names are slices of one string and not strings of their own.
    rows[0].clientName = Text(std::string_view(*text).substr(0, 9));
    rows[1].clientName = Text(std::string_view(*text).substr(9));
    auto view = std::make_unique<EntryView<ClientStatsEntry>>(
        FilteredEntries(std::make_shared<const LogEntryList>(EntryVector(std::move(rows)),
                                                             std::vector<LogEntryList::Owner>{text}),
                        nullptr));
    // From here on the test lets go of each holder in turn: its own pointer, then the view, then
    // the totals. The list must keep the text alive by itself. A pointer left standing here would
    // hide a lost owner and also keep the final expired() check from passing.
    text.reset();
    auto totals = std::make_shared<const ClientAggregates>(aggregateClients(*view, {at(0), at(1)}));
    view.reset(); // the log is closed while the clients are shown
    TroubleshooterClientList list(totals);
    totals.reset();
    // Must stop the test on failure: with the text gone, the reads below would go through dangling
    // names.
    ASSERT_FALSE(watch.expired());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].clientName, QStringLiteral("Bert (Mac)"));
    EXPECT_EQ(list[0].totalElapsed, 9);
    EXPECT_EQ(list[1].clientName, QStringLiteral("Anna (PC)"));
    EXPECT_EQ(list[1].totalCalls, 2);
    list.clear();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(list.empty());
}

// Clients summed on several cores, each core owning some of the names: the
// same rows as one core, equal totals in order of first entry.
TEST(ClientWindow, EveryCutOfTheWorkGivesTheSameRows) {
    // Filled completely before c_str() is taken from its elements, because a growing vector moves
    // its strings and would invalidate those pointers. Being static, it also outlives the view;
    // clear() makes a repeated run start afresh.
    static std::vector<std::string> names;
    names.clear();
    for (int i = 0; i < 2000; ++i)
        names.push_back("client " + std::to_string(i));
    std::vector<ClientStatsEntry> list;
    // 11 and 2000 share no factor, so each name occurs exactly six times, at the same second each
    // time. A name is therefore wholly inside or outside the window. Its six elapsed values add up
    // to 12 or 18, so the rows are full of ties and their order rests on which name came first.
    for (std::size_t i = 0; i < 12'000; ++i)
        list.push_back(clientEntry(static_cast<double>(i % 400), names[(i * 11) % 2000].c_str(),
                                   static_cast<std::int64_t>(i % 6), static_cast<std::int64_t>(i % 3)));
    const auto view = viewOf(std::move(list));
    const DateRange window{at(10), at(390)};
    // One segment and one partition is the undivided reference. The splits below vary the two
    // numbers separately and then together.
    const std::vector<ClientAggregate> one = aggregateClients(view, window, {1, 1}).clients;
    ASSERT_GT(one.size(), 1000u);
    for (const GroupSplit split : {GroupSplit{1, 4}, GroupSplit{5, 1}, GroupSplit{8, 13}})
        EXPECT_TRUE(aggregateClients(view, window, split).clients == one)
            << split.segments << " segments, " << split.partitions << " partitions";
}

TEST(ClientWindow, AnomalyMarkIsStrictlyAboveTwoDeviations) {
    const auto three = totals({10, 10, 1'000'000});
    const auto t3 = clientAnomalyThreshold(three);
    ASSERT_TRUE(t3);
    // The mean is 333'340 and the deviation, divided by n rather than n - 1, about 471'400. Among
    // three values none can lie more than the square root of 2 deviations above the mean, so even
    // this extreme client stays unmarked.
    EXPECT_NEAR(*t3, 1'276'140, 1);
    for (const auto& c : three)
        EXPECT_FALSE(isAnomalousClient(c, t3));

    // Eleven values are enough: the mean is 1000, the deviation about 2846 and the threshold about
    // 6692, which 10'000 exceeds.
    std::vector<std::int64_t> eleven(10, 100);
    eleven.push_back(10'000);
    const auto clients = totals(eleven);
    const auto t11 = clientAnomalyThreshold(clients);
    EXPECT_TRUE(isAnomalousClient(clients.back(), t11));
    EXPECT_FALSE(isAnomalousClient(clients.front(), t11));

    const auto single = totals({5000});
    EXPECT_FALSE(isAnomalousClient(single[0], clientAnomalyThreshold(single)));
    EXPECT_EQ(clientAnomalyThreshold({}), std::nullopt);
}

TEST(ClientWindow, TopClientBarsAndLabels) {
    // The label is the trimmed text before the parenthesis. Without a parenthesis the name comes
    // back untouched, outer spaces and address included.
    EXPECT_EQ(shortClientLabel(QStringLiteral(" Alice \t(Mac) [1.2.3.4]")), QStringLiteral("Alice"));
    EXPECT_EQ(shortClientLabel(QStringLiteral(" Bob [1.2.3.4] ")), QStringLiteral(" Bob [1.2.3.4] "));

    auto nine = totals({900, 800, 700, 600, 500, 400, 300, 200, 100});
    nine[0] = {Text("Alice (Mac)"), 100, 80, 70};
    nine[1] = {Text("Alice (Mac 2)"), 90, 10, 20};
    const auto segments = topClientSegments(nine);
    // Eight clients with three segments each, in the order processing, wait, I/O. The ninth client
    // is left out.
    ASSERT_EQ(segments.size(), 24u);
    EXPECT_EQ(segments[0].label, QStringLiteral("Alice"));
    EXPECT_EQ(segments[0].category, processingCategoryName());
    EXPECT_EQ(segments[0].value, 0); // wait and I/O exceed the elapsed total
    EXPECT_EQ(segments[1].value, 80);
    EXPECT_EQ(segments[2].category, ioCategoryName());
    EXPECT_EQ(segments[3].label, QStringLiteral("Alice")); // shares the first bar
    EXPECT_EQ(segments[3].value, 60);
    // The tool tip of a cut label names each client whole.
    EXPECT_EQ(segments[0].wholeLabel, QStringLiteral("Alice (Mac)"));
    EXPECT_EQ(segments[3].wholeLabel, QStringLiteral("Alice (Mac 2)"));
    // An empty whole label means that the short label already shows the full name.
    EXPECT_EQ(segments.back().wholeLabel, QString()); // "c7" is whole
    EXPECT_EQ(segments.back().label, QStringLiteral("c7"));
}

TEST(CallWindow, ClientKeysMatchByContainment) {
    // The key drops the bracketed address at the end and lowers the case, so a client is
    // recognised when its address changes. Of several brackets just the last goes.
    EXPECT_EQ(clientMatchKey(QStringLiteral("Bob (MacBook) [10.0.0.5]")), QStringLiteral("bob (macbook)"));
    EXPECT_EQ(clientMatchKey(QStringLiteral("a [b] [c]")), QStringLiteral("a [b]"));
    const QString key = clientMatchKey(QStringLiteral("Bob (MacBook) [10.0.0.5]"));
    struct Case {
        const char* entryClient;
        bool matches;
    };
    // Containment works in both directions: "bob" lies within the key "bob (macbook)" and so
    // matches, although the entry is the shorter of the two.
    const Case cases[] = {{"bob (macbook) [10.0.0.7]", true},
                          {"Bob (MacBook)", true},
                          {"Bob", true},
                          {"Robert", false},
                          {"", false},
                          {" [10.0.0.5]", false}};
    for (const Case& c : cases)
        EXPECT_EQ(clientKeysMatch(key, clientMatchKey(QString::fromUtf8(c.entryClient))), c.matches)
            << c.entryClient;
    // A client logged without a name matches no call, not every call.
    EXPECT_FALSE(clientKeysMatch(clientMatchKey(QStringLiteral(" [10.0.0.5]")), QStringLiteral("anyone")));
}

namespace {

TopCallStatsEntry call(double seconds, const char* client, const char* operation, const char* target,
                       std::int64_t elapsed, std::int64_t wait = 0, std::int64_t io = 0) {
    TopCallStatsEntry e;
    e.timestamp = at(seconds);
    e.clientName = Text(client);
    e.operation = Text(operation);
    e.target = Text(target);
    e.elapsedTime = elapsed;
    e.waitTime = wait;
    e.ioTime = io;
    return e;
}

} // namespace

TEST(CallWindow, CallsOfTheWindowAndWhyThereAreNone) {
    const auto log =
        viewOf(std::vector<TopCallStatsEntry>{call(0, "Ann (Mac) [1.1.1.1]", "Query", "db::table(1)", 5),
                                              call(100, "Bob (Win) [2.2.2.2]", "Query", "db::table(2)", 7),
                                              call(400, "Ann (Mac) [1.1.1.1]", "Find", "db::table(1)", 9)});
    // The address differs from the one in the log on purpose; the match must rest on the name.
    const std::optional<QString> ann = QStringLiteral("Ann (Mac) [9.9.9.9]");
    const std::optional<QString> cy = QStringLiteral("Cy (Mac)");

    const auto all = selectCalls(log, {at(0), at(100)}, std::nullopt, true);
    EXPECT_EQ(all.reason, NoCallsReason::none);
    ASSERT_EQ(all.calls.size(), 2u);
    // Bob's call lies inside the window but belongs to another client. The call of 9 at the
    // window's upper end is kept.
    const auto annCalls = selectCalls(log, {at(0), at(400)}, ann, true);
    ASSERT_EQ(annCalls.calls.size(), 2u);
    EXPECT_EQ(annCalls.calls[1].elapsedTime, 9);

    struct Case {
        const char* name;
        EntryView<TopCallStatsEntry> entries;
        DateRange window;
        std::optional<QString> client;
        // Tells an empty view because no log was loaded from one whose log has no calls in the
        // chosen dates; the entries alone look the same.
        bool loaded;
        NoCallsReason reason;
    };
    // The reasons are tried from the broadest to the narrowest: no log, nothing in the dates, log
    // outside the window, and then client or window. So a window after the log is reported as such
    // even with a client chosen. A window ending at 0, where the log begins, already overlaps it,
    // and the call found there is not Cy's.
    const Case cases[] = {
        {"nothing loaded", {}, {at(0), at(10)}, std::nullopt, false, NoCallsReason::noLogLoaded},
        {"loaded, none in the date range", {}, {at(0), at(10)}, ann, true, NoCallsReason::noneInDateRange},
        {"window after the log, client chosen",
         log,
         {at(401), at(500)},
         ann,
         true,
         NoCallsReason::logOutsideWindow},
        {"window before the log",
         log,
         {at(-100), at(-1)},
         std::nullopt,
         true,
         NoCallsReason::logOutsideWindow},
        {"touching overlap, no client match", log, {at(-100), at(0)}, cy, true, NoCallsReason::noClientMatch},
        {"overlap, no call inside", log, {at(200), at(300)}, std::nullopt, true, NoCallsReason::noneInWindow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = selectCalls(c.entries, c.window, c.client, c.loaded);
        EXPECT_TRUE(s.calls.empty());
        EXPECT_EQ(s.reason, c.reason);
        // Each of these reasons needs a text to show, or the user would see an empty list without
        // an explanation.
        EXPECT_FALSE(noCallsText(s).isEmpty());
    }
    const auto outside = selectCalls(log, {at(401), at(500)}, ann, true);
    EXPECT_TRUE(noCallsText(outside).startsWith(QStringLiteral("TopCallStats log covers ")));
    EXPECT_TRUE(noCallsText(outside).endsWith(QStringLiteral(", which doesn't overlap with this spike.")));
    EXPECT_TRUE(noCallsText(outside).contains(QStringLiteral(" \u2013 ")));
}

TEST(CallAnalysis, BottleneckOfTheSums) {
    struct Case {
        // Wait, I/O and elapsed as given; p is the expected processing share. 500 + 600 exceeds
        // 900, so p is 0 and not -200. Ties go to wait first, then I/O, as for a hot spot, but the
        // names here are the short ones by which the advice is looked up.
        std::int64_t w, i, e;
        std::int64_t p;
        const char* dominant;
    };
    const Case cases[] = {{300, 300, 900, 300, "Wait"},
                          {100, 400, 900, 400, "I/O"},
                          {100, 200, 900, 600, "Processing"},
                          {500, 600, 900, 0, "I/O"},
                          {0, 0, 0, 0, "Wait"}};
    for (const Case& c : cases) {
        // call() takes elapsed before wait and I/O, unlike the order of the case's fields.
        const auto calls = viewOf(std::vector<TopCallStatsEntry>{call(0, "a", "Query", "t", c.e, c.w, c.i)});
        const CallTotals t = sumCalls(calls);
        EXPECT_EQ(t.processing, c.p);
        EXPECT_EQ(dominantBottleneckOf(t).toStdString(), c.dominant);
    }
    EXPECT_EQ(adviceForBottleneck(QStringLiteral("Processing")).title,
              QStringLiteral("Processing Time Dominant"));
    EXPECT_EQ(printedBottleneckAdvice(QStringLiteral("Processing")).title,
              QStringLiteral("High Processing Times"));
    EXPECT_EQ(adviceForBottleneck(QStringLiteral("Wait")).lines.size(), 4);
}

TEST(CallAnalysis, TopOperationsAndTargetsInExactMicroseconds) {
    std::vector<TopCallStatsEntry> calls;
    static const char* const ops[] = {"o0", "o1", "o2", "o3", "o4",  "o5",
                                      "o6", "o7", "o8", "o9", "o10", "o11"};
    static const char* const targets[] = {"t0",  "t1",  "t2",  "t3",  "t4",  "t5",  "t6",
                                          "t7",  "t8",  "t9",  "t10", "t11", "t12", "t13",
                                          "t14", "t15", "t16", "t17", "t18", "t19"};
    // Twelve operations and twenty targets exceed the limits of 10 and 15, so both lists must be
    // cut. The eight extra calls of 1 leave o0 at 1008, still far down the list.
    for (int i = 0; i < 12; ++i)
        calls.push_back(call(i, "a", ops[i], targets[i], 1000 * (i + 1)));
    for (int i = 12; i < 20; ++i)
        calls.push_back(call(i, "a", "o0", targets[i], 1));
    // The added call of one microsecond would vanish if totals were kept in rounded milliseconds.
    // For the chart, 1'234'568 microseconds become 1234.568 milliseconds.
    calls.push_back(call(30, "a", "Big", "t0", 1'234'567));
    calls.push_back(call(31, "a", "Big", "t0", 1));
    const auto analysis = analyzeCalls(viewOf(calls));
    ASSERT_EQ(analysis.topOperations.size(), 10u);
    EXPECT_EQ(analysis.topOperations[0].operation, QStringLiteral("Big"));
    EXPECT_EQ(analysis.topOperations[0].elapsed, 1'234'568); // no microsecond lost
    EXPECT_EQ(analysis.topOperations[0].calls, 2);
    EXPECT_DOUBLE_EQ(analysis.opsByElapsed[0].value, 1234.568);
    EXPECT_EQ(analysis.opsByElapsed[1].label, QStringLiteral("o11"));
    ASSERT_EQ(analysis.topTargets.size(), 15u);
    EXPECT_EQ(analysis.topTargets[0].target, QStringLiteral("t0"));
    EXPECT_EQ(analysis.topTargets[0].calls, 3);
    // The target t0 collects 1000 from o0 and 1'234'567 + 1 from Big: targets are totalled across
    // operations.
    EXPECT_EQ(analysis.topTargets[0].totalElapsed, 1'235'568);
    EXPECT_FALSE(analysis.topTargets[0].database);
    EXPECT_EQ(analysis.totals.calls, 22);
    EXPECT_EQ(analysis.totals.maxElapsed, 1'234'567);

    // No calls give empty lists and zero totals, and equal zeros fall to wait by the tie rule.
    const auto none = analyzeCalls({});
    EXPECT_TRUE(none.topOperations.empty());
    EXPECT_EQ(dominantBottleneckOf(none.totals), QStringLiteral("Wait"));
}
