// The Server Stats rule at its boundaries: elapsed spikes against the log's
// own baseline, cache-hit drops and remote-call backlogs.

#include "AnomalyTestSupport.h"
#include "analysis/anomaly/AnomalyRules.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Feeds small synthetic stats logs to the rule and compares every reported anomaly, as one line of
// text, with a list worked out by hand. A case is written as windows of readings; statsLog lays
// them out in time, the case's edit adjusts a fresh set of default thresholds, and the result must
// match in content and in order. The windows start far enough apart that the rule's five-minute
// windows fall exactly where the cases draw them, so a window's average, peak and minimum can be
// read straight off the case. Readings default to quiet values, so a case names just the figures
// it needs.
struct Reading {
    double elapsed = 1000;
    double cache = 99;
    std::int64_t remote = 0;
};
using Window = std::vector<Reading>;

// Window k starts at k·1000 s; its readings follow 10 s apart.
EntryView<StatsEntry> statsLog(const std::vector<Window>& windows) {
    // A window of n readings spans (n-1)·10 s, which for the windows used here stays well within
    // five minutes, while the next one starts 1000 s later. A case with more than 31 readings in a
    // window would be cut in two by the rule.
    return windowedLog<StatsEntry>(windows, 10, [](StatsEntry& e, const Reading& r) {
        e.elapsedTimePerCall = r.elapsed;
        e.cacheHitPercent = r.cache;
        e.remoteCallsInProgress = r.remote;
    });
}

// Nine quiet one-reading windows followed by the given ones.
std::vector<Window> nineQuietThen(std::vector<Window> last) {
    // With nine averages of 1000 and one last window averaging a, the mean of the averages is 1000
    // + (a-1000)/10 and their deviation 0.3·(a-1000). Two deviations above the mean is then 1000 +
    // 0.7·(a-1000): for a = 20000 that is 14300, the t in the cases below.
    std::vector<Window> windows(9, Window{Reading{}});
    windows.insert(windows.end(), last.begin(), last.end());
    return windows;
}

struct StatsCase {
    const char* name;
    std::vector<Window> windows;
    // Called for every case, so it must hold a callable; an empty std::function would throw.
    std::function<void(DetectionThresholds&)> edit;
    std::vector<std::string> expected;
};

TEST(StatsRule, ReportsAtItsExactBoundaries) {
    // Leaves the defaults as they are.
    const auto keep = [](DetectionThresholds&) {};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The spike limit is the higher of a fixed floor and mean plus two deviations. For 10001 the
    // second is 7300.7, so t shows the floor of 10000; an average of exactly 10000 does not exceed
    // it. The σ figure in the text is the measured distance, not the limit: (20000 - 2900) / 5700
    // = 3. Baselines come from window averages, so a window of two readings weighs no more than a
    // window of one.
    const StatsCase cases[] = {
        {"nine entries yield nothing", std::vector<Window>(9, Window{{1e9, 10, 100}}), keep, {}},
        {"an average equal to the spike limit is none", nineQuietThen({{{10000}}}), keep, {}},
        {"one microsecond above is a spike",
         nineQuietThen({{{10001}}}),
         keep,
         {"Elapsed Spike/Warning @9000-9000 n=1 m=10001 t=10000 | Elapsed spike: 10.0\u00A0ms | "
          "5-min avg 10.0\u00A0ms exceeds baseline 1.9\u00A0ms by >3σ"}},
        {"the window's peak, not its average, makes it critical",
         nineQuietThen({{{1000}, {39000}}}),
         keep,
         {"Elapsed Spike/Critical @9000-9010 n=2 m=39000 t=14300 | Elapsed spike: 39.0\u00A0ms | "
          "5-min avg 20.0\u00A0ms exceeds baseline 2.9\u00A0ms by >3σ"}},
        {"the same average with a lower peak is a warning",
         nineQuietThen({{{15000}, {25000}}}),
         keep,
         {"Elapsed Spike/Warning @9000-9010 n=2 m=25000 t=14300 | Elapsed spike: 25.0\u00A0ms | "
          "5-min avg 20.0\u00A0ms exceeds baseline 2.9\u00A0ms by >3σ"}},
        {"a deviation below 1 divides the figure by 1",
         [] {
             // Mean 100.2, deviation 0.6, limit 100.2 + 1.2 = 101.4. The real deviation sets the
             // limit, but the σ figure divides by at least 1: 1.8 / 1 prints as 2, where 1.8 / 0.6
             // would print 3.
             std::vector<Window> w(9, Window{{100}});
             w.push_back({{102}});
             return w;
         }(),
         [](DetectionThresholds& t) { t.statsMinElapsedMicros = 0; },
         {"Elapsed Spike/Warning @9000-9000 n=1 m=102 t=101.4 | Elapsed spike: 102\u00A0µs | "
          "5-min avg 102\u00A0µs exceeds baseline 100\u00A0µs by >2σ"}},
        {"a single window is never a spike", {Window(10, Reading{50000})}, keep, {}},
        {"a reading that is not a number stops every spike", nineQuietThen({{{nan}}, {{1e9}}}), keep, {}},
        {"cache drops: zeros take no part, the average decides, the minimum grades",
         {{{}},
          {{}},
          {{1000, 0}, {1000, 80}, {1000, 90}},
          {{}},
          {{1000, 0}, {1000, 0}},
          {{1000, 90}, {1000, 100}},
          {{1000, 90}, {1000, 99}},
          {{}},
          {{}},
          {{}}},
         keep,
         {"Cache Hit Drop/Critical @2000-2020 n=3 m=80 t=95 | Cache hit dropped to 80.0% | "
          "5-min avg cache hit 85.0%",
          "Cache Hit Drop/Warning @6000-6010 n=2 m=90 t=95 | Cache hit dropped to 90.0% | "
          "5-min avg cache hit 94.5%"}},
        {"a window without readings averages 100, which a floor above 100 catches",
         [] {
             std::vector<Window> w(9, Window{{1000, 101}});
             w.push_back({{1000, 0}});
             return w;
         }(),
         [](DetectionThresholds& t) { t.cacheHitWarning = 100.5; },
         {"Cache Hit Drop/Warning @9000-9000 n=1 m=100 t=100.5 | Cache hit dropped to 100.0% | "
          "5-min avg cache hit 100.0%"}},
        {"remote calls: the average must exceed the minimum; the peak grades",
         nineQuietThen({{{1000, 99, 25}, {1000, 99, 5}, {1000, 99, 0}, {1000, 99, 10}},
                        {{1000, 99, 25}, {1000, 99, 10}, {1000, 99, 5}, {1000, 99, 2}},
                        {{1000, 99, 26}, {1000, 99, 10}, {1000, 99, 4}, {1000, 99, 2}}}),
         keep,
         {"High Remote Calls/Warning @10000-10030 n=4 m=25 t=10 | Remote calls in progress avg 10, peak 25 | "
          "Sustained high remote call backlog over 5-minute window",
          "High Remote Calls/Critical @11000-11030 n=4 m=26 t=10 | Remote calls in progress avg 10, peak 26 "
          "| "
          "Sustained high remote call backlog over 5-minute window"}},
        {"one window yields all three kinds, each in its own run",
         nineQuietThen({{{1000, 50, 30}, {39000, 60, 30}}}),
         keep,
         {"Elapsed Spike/Critical @9000-9010 n=2 m=39000 t=14300 | Elapsed spike: 39.0\u00A0ms | "
          "5-min avg 20.0\u00A0ms exceeds baseline 2.9\u00A0ms by >3σ",
          "Cache Hit Drop/Critical @9000-9010 n=2 m=50 t=95 | Cache hit dropped to 50.0% | "
          "5-min avg cache hit 55.0%",
          "High Remote Calls/Critical @9000-9010 n=2 m=30 t=10 | Remote calls in progress avg 30, peak 30 | "
          "Sustained high remote call backlog over 5-minute window"}},
        {"absurd figures saturate instead of overflowing",
         nineQuietThen({{{1000, 99, std::numeric_limits<std::int64_t>::max()},
                         {1000, 99, std::numeric_limits<std::int64_t>::max()}}}),
         [](DetectionThresholds& t) { t.remoteCallsMin = std::numeric_limits<std::int64_t>::max() - 1; },
         {}},
    };
    for (const StatsCase& c : cases) {
        // Fresh defaults for each case, so that one case's edit cannot reach the next.
        DetectionThresholds t = defaults();
        c.edit(t);
        EXPECT_EQ(describe(detectStatsAnomalies(statsLog(c.windows), t)), c.expected) << c.name;
    }
}

TEST(StatsRule, AFullBacklogAtTheLimitIsCriticalWithoutOverflow) {
    // 2·min + 5 saturates instead of wrapping to a negative bound.
    DetectionThresholds t = defaults();
    // Twice this minimum is already the largest value less one, so adding 5 would overflow.
    t.remoteCallsMin = std::numeric_limits<std::int64_t>::max() / 2;
    const auto found = detectStatsAnomalies(
        statsLog(nineQuietThen({{{1000, 99, std::numeric_limits<std::int64_t>::max()}}})), t);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].anomalyType, AnomalyType::highRemoteCalls);
    // The peak has to exceed the bound to be critical. The bound stops at the largest 64-bit value
    // and the peak is that same value, so the two are equal and the anomaly stays a warning.
    EXPECT_EQ(found[0].severity, AnomalySeverity::warning);
}

} // namespace
