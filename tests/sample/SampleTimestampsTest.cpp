/*
 * Checks the random draws, the date formatters and the timestamp generators behind the sample
 * logs. Instants are seconds since the epoch held in a double; at builds them from wall-clock
 * time, and SampleZone turns them back into local time for the formatters and the activity weight.
 * The generators take a count and a range and return ascending dates, some of them weighted by
 * office hours or drawn into spike windows. Tests that draw use fixed seeds, so a statistical
 * bound gives the same result on each run.
 */
#include "SampleTestSupport.h"
#include "model/Timestamps.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace quorvane {
namespace {

using test::SeededRandom;

// Seconds since the epoch of a wall-clock time in a zone.
double at(int y, int mo, int d, int h, int mi, int s, int ms, const char* zone) {
    // Dividing by 1000.0 keeps the milliseconds as a fraction; an integer division would lose
    // them.
    const QDateTime t(QDate(y, mo, d), QTime(h, mi, s, ms), QTimeZone(zone));
    return static_cast<double>(t.toMSecsSinceEpoch()) / 1000.0;
}

TEST(SampleRandom, ClosedRangesReachBothEnds) {
    SeededRandom seeded(3);
    std::set<std::int64_t> seen;
    // With 400 draws from three values, missing one is practically impossible, so a set smaller
    // than three points to a bound that is never reached.
    for (int i = 0; i < 400; ++i) {
        const std::int64_t v = seeded.random.integer(0, 2);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 2);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 3u);
    // A range of one value is allowed and returns that value, below zero as well.
    EXPECT_EQ(seeded.random.integer(5, 5), 5);
    EXPECT_EQ(seeded.random.integer(-3, -3), -3);

    for (int i = 0; i < 1000; ++i) {
        const double r = seeded.random.real(-0.5, 0.25);
        ASSERT_GE(r, -0.5);
        ASSERT_LE(r, 0.25);
    }
    EXPECT_EQ(seeded.random.real(7, 7), 7);

    const std::string hex = seeded.random.hex8();
    EXPECT_EQ(hex.size(), 8u);
    EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos) << hex;
}

TEST(SampleRandom, SameSeedSameDraws) {
    // Integer and real draws alternate, so the two sources stay equal only if both kinds take
    // their randomness from the seeded generator alone.
    SeededRandom a(11), b(11);
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(a.random.integer(0, 1000), b.random.integer(0, 1000));
        ASSERT_EQ(a.random.real(0, 1), b.random.real(0, 1));
    }
}

// One instant with its expected text in both formats: log carries milliseconds, fac stops at whole
// seconds.
struct FormatCase {
    const char* zone;
    double instant;
    const char* log;
    const char* fac;
};

// Local time with the offset in force at that instant: the change to summer
// time in Berlin (29 March 2026, 01:00 UTC), a zone west of UTC and one with
// half-hour offsets.
TEST(SampleDateFormatters, WriteLocalTimeWithTheOffsetOfEachDate) {
    // Given in UTC because the clock in Berlin jumps from 02:00 to 03:00 at this instant. The
    // first two cases lie one millisecond apart, yet their texts go from 01:59:59.999 +0100 to
    // 03:00:00.000 +0200.
    const double change = at(2026, 3, 29, 1, 0, 0, 0, "UTC");
    const FormatCase cases[] = {
        {"Europe/Berlin", change - 0.001, "2026-03-29 01:59:59.999 +0100", "2026-03-29 01:59:59 +0100"},
        {"Europe/Berlin", change, "2026-03-29 03:00:00.000 +0200", "2026-03-29 03:00:00 +0200"},
        {"Europe/Berlin", at(2026, 3, 5, 14, 7, 9, 0, "Europe/Berlin"), "2026-03-05 14:07:09.000 +0100",
         "2026-03-05 14:07:09 +0100"},
        {"America/Los_Angeles", at(2024, 3, 5, 14, 7, 9, 123, "America/Los_Angeles"),
         "2024-03-05 14:07:09.123 -0800", "2024-03-05 14:07:09 -0800"},
        {"Asia/Kolkata", at(2024, 12, 31, 23, 59, 59, 5, "Asia/Kolkata"), "2024-12-31 23:59:59.005 +0530",
         "2024-12-31 23:59:59 +0530"},
        {"UTC", at(2024, 2, 29, 0, 0, 0, 0, "UTC"), "2024-02-29 00:00:00.000 +0000",
         "2024-02-29 00:00:00 +0000"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.log);
        // The zone prepared for a range around the instant, and for one far from it.
        for (const SampleZone& zone :
             {SampleZone(QTimeZone(c.zone), c.instant - 86400 * 7, c.instant + 86400 * 7),
              SampleZone(QTimeZone(c.zone), 0, 86400)}) {
            // Both zones must give the same text, so the range a zone was prepared for must not
            // decide the offset that is written.
            const std::string log = sampleLogDateFormatter.string(c.instant, zone);
            EXPECT_EQ(log, c.log);
            EXPECT_EQ(sampleFacDateFormatter.string(c.instant, zone), c.fac);
            // The text reads back as the instant (the log reader keeps whole seconds).
            const std::int64_t ms = sampleMilliseconds(c.instant);
            // Rounds down to the whole second, also before the epoch: -1 leaves a remainder of -1,
            // which becomes 999, and the result is -1000. A plain % would round negative values
            // towards zero.
            EXPECT_EQ(parseLogTimestamp(log), ms - ((ms % 1000) + 1000) % 1000);
        }
    }
}

TEST(SampleDateFormatters, ODataTextIsUtcWithFractionalSeconds) {
    // A zone other than UTC, to show that this format ignores it: 14:07 in Berlin comes out as
    // 13:07Z.
    const SampleZone berlin(QTimeZone("Europe/Berlin"), 0, 1);
    const double t = at(2026, 3, 5, 14, 7, 9, 123, "Europe/Berlin");
    const std::string text = sampleODataDateFormatter.string(t, berlin);
    EXPECT_EQ(text, "2026-03-05T13:07:09.123Z");
    // Unlike the log format above, this text is read back with its milliseconds, so nothing is
    // rounded off.
    EXPECT_EQ(parseLogTimestamp(text), sampleMilliseconds(t));
    EXPECT_EQ(sampleODataDateFormatter.string(at(2026, 1, 1, 0, 0, 0, 0, "UTC"), berlin),
              "2026-01-01T00:00:00.000Z");
}

struct WeightCase {
    int day; // of March 2026: the 3rd is a Tuesday
    int hour;
    int minute;
    double weight;
};

TEST(SampleTimestamps, ActivityWeightFollowsWeekdayAndHourInTheZone) {
    // Several cases sit on either side of a step: on the Tuesday 6:59 gives 0.01 and 7:00 gives
    // 0.15, and 20:59 gives 0.15 but 21:00 only 0.02. The 7th and 8th are a Saturday and a Sunday,
    // where 10:00 reaches no more than 0.05.
    const WeightCase cases[] = {
        {3, 10, 30, 1.0}, {3, 8, 15, 0.5},   {6, 17, 59, 0.6}, {8, 12, 0, 0.05}, {7, 3, 0, 0.01},
        {3, 6, 59, 0.01}, {3, 7, 0, 0.15},   {3, 16, 59, 1.0}, {3, 18, 0, 0.15}, {3, 20, 59, 0.15},
        {3, 21, 0, 0.02}, {3, 23, 59, 0.02}, {7, 10, 0, 0.05}, {7, 9, 59, 0.01}, {7, 17, 0, 0.01},
    };
    const SampleZone zone(QTimeZone("Europe/Berlin"), at(2026, 3, 1, 0, 0, 0, 0, "UTC"),
                          at(2026, 3, 10, 0, 0, 0, 0, "UTC"));
    for (const WeightCase& c : cases) {
        EXPECT_DOUBLE_EQ(activityWeight(at(2026, 3, c.day, c.hour, c.minute, 0, 0, "Europe/Berlin"), zone),
                         c.weight)
            << c.day << " " << c.hour << ":" << c.minute;
    }
    // 10:30 Berlin is 04:30 in Chicago: night there.
    const SampleZone chicago(QTimeZone("America/Chicago"), at(2026, 3, 1, 0, 0, 0, 0, "UTC"),
                             at(2026, 3, 10, 0, 0, 0, 0, "UTC"));
    EXPECT_DOUBLE_EQ(activityWeight(at(2026, 3, 3, 10, 30, 0, 0, "Europe/Berlin"), chicago), 0.01);
}

TEST(SampleTimestamps, CountZeroOrBelowGivesNothing) {
    SeededRandom seeded(1);
    SampleRandom& r = seeded.random;
    const SampleZone zone;
    // The range and the window are both usable, so only the count can be the cause of an empty
    // result.
    const std::vector<SampleInterval> windows = {{10, 5}};
    for (const std::int64_t count : {std::int64_t{0}, std::int64_t{-3}}) {
        EXPECT_TRUE(uniformTimestamps(count, 0, 100, r).empty());
        EXPECT_TRUE(evenlySpacedTimestamps(count, 0, 100, r).empty());
        EXPECT_TRUE(activityWeightedTimestamps(count, 0, 100, zone, r).empty());
        EXPECT_TRUE(spikeWeightedTimestamps(count, 0, 100, windows, r).empty());
        EXPECT_TRUE(activitySpikeTimestamps(count, 0, 100, windows, zone, r).empty());
    }
}

TEST(SampleTimestamps, UniformAndActivityDatesLieInTheRangeAscending) {
    SeededRandom seeded(5);
    const double start = at(2026, 3, 2, 0, 0, 0, 0, "UTC"), end = start + 14 * 86400.0;
    const SampleZone zone(QTimeZone("Europe/Berlin"), start, end);
    for (const auto& dates : {uniformTimestamps(500, start, end, seeded.random),
                              activityWeightedTimestamps(500, start, end, zone, seeded.random)}) {
        // Must hold before front and back are called, which are undefined on an empty vector. As
        // the dates are sorted, checking those two bounds all the others.
        ASSERT_EQ(dates.size(), 500u);
        EXPECT_TRUE(std::is_sorted(dates.begin(), dates.end()));
        EXPECT_GE(dates.front(), start);
        EXPECT_LE(dates.back(), end);
    }
}

TEST(SampleTimestamps, ActivityWeightedDatesCrowdIntoOfficeHours) {
    SeededRandom seeded(9);
    // 2 March 2026 is a Monday and the clock does not change in these 14 days, so the range is
    // exactly two local weeks.
    const double start = at(2026, 3, 2, 0, 0, 0, 0, "Europe/Berlin"), end = start + 14 * 86400.0;
    const SampleZone zone(QTimeZone("Europe/Berlin"), start, end);
    const auto dates = activityWeightedTimestamps(2000, start, end, zone, seeded.random);
    // A weight of 1.0 marks the office hours. About 80 % of 2000 is 1600 dates, and the bound of
    // 1400 leaves room for chance.
    const auto busy =
        std::count_if(dates.begin(), dates.end(), [&](double t) { return activityWeight(t, zone) == 1.0; });
    // Office hours hold 80 of the 168 hours' weight of 50.2 per week; expect about 80 %.
    EXPECT_GT(busy, 1400);
}

TEST(SampleTimestamps, EvenlySpacedDatesStayWithinATenthOfAStep) {
    SeededRandom seeded(2);
    const auto dates = evenlySpacedTimestamps(100, 1000, 2000, seeded.random);
    ASSERT_EQ(dates.size(), 100u);
    for (std::size_t i = 0; i < dates.size(); ++i) {
        // The step is 1000 / 100 = 10 seconds and a tenth of it is 1, so date 3 must lie between
        // 1029 and 1031.
        EXPECT_GE(dates[i], 1000 + 10.0 * static_cast<double>(i) - 1.0);
        EXPECT_LE(dates[i], 1000 + 10.0 * static_cast<double>(i) + 1.0);
    }
    // Two neighbours can move towards each other by 2 seconds at most, which still leaves 8
    // between them.
    EXPECT_TRUE(std::is_sorted(dates.begin(), dates.end()));
    // The last date belongs to step 99: 1990 plus at most 1 gives 1991, so the end of the range is
    // not reached.
    EXPECT_LE(dates.back(), 2000 - 9.0);
}

struct SpikeShareCase {
    std::int64_t count;
    std::int64_t inside;
};

// Windows far outside the range, so the spike dates are easy to count.
TEST(SampleTimestamps, SpikeFunctionsPutTruncatedFortyPercentInTheWindows) {
    // The range ends at 604,800 seconds, well before the first window. The spike dates must follow
    // the windows even there and not be cut to the range.
    const std::vector<SampleInterval> windows = {{1'000'000, 60}, {2'000'000, 30}};
    const SampleZone zone;
    // Forty percent with the fraction dropped: 2 gives 0.8 and so 0, 3 gives 1.2 and so 1, 101
    // gives 40.4 and so 40.
    for (const SpikeShareCase c : {SpikeShareCase{1, 0}, {2, 0}, {3, 1}, {10, 4}, {101, 40}}) {
        SeededRandom seeded(static_cast<quint32>(c.count));
        for (const auto& dates :
             {spikeWeightedTimestamps(c.count, 0, 86400 * 7, windows, seeded.random),
              activitySpikeTimestamps(c.count, 0, 86400 * 7, windows, zone, seeded.random)}) {
            ASSERT_EQ(static_cast<std::int64_t>(dates.size()), c.count);
            // Spike dates and ordinary dates must end up in one ascending sequence, not one group
            // after the other in the order drawn.
            EXPECT_TRUE(std::is_sorted(dates.begin(), dates.end()));
            const auto inside = std::count_if(dates.begin(), dates.end(), [&](double t) {
                return windows[0].contains(t) || windows[1].contains(t);
            });
            EXPECT_EQ(inside, c.inside) << c.count;
            const auto outside =
                std::count_if(dates.begin(), dates.end(), [](double t) { return t <= 86400 * 7; });
            // Together with the count inside, this accounts for every date: none may fall between
            // the range and the windows.
            EXPECT_EQ(outside, c.count - c.inside);
        }
    }
}

} // namespace
} // namespace quorvane
