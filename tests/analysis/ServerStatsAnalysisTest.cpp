// The Server Stats figures and health checks: the summary, the series and
// their presence rule, each check at its exact boundaries, the view's two
// checks and the clients chart scale.

#include "analysis/ServerStatsAnalysis.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace quorvane {
namespace {

constexpr EpochMs kT0 = 1'709'632'800'000; // 2024-03-05 10:00 UTC
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

StatsEntry sample(EpochMs at, double elapsed = 1000, double cache = 100) {
    StatsEntry e;
    e.timestamp = at;
    e.elapsedTimePerCall = elapsed;
    e.cacheHitPercent = cache;
    return e;
}

ServerStatsResults compute(const std::vector<StatsEntry>& entries) {
    return computeServerStatsResults(std::span<const StatsEntry>(entries));
}

// Samples `gapSeconds` apart.
std::vector<StatsEntry> evenly(int count, double gapSeconds) {
    std::vector<StatsEntry> out;
    for (int i = 0; i < count; ++i)
        out.push_back(sample(kT0 + static_cast<EpochMs>(i * gapSeconds * 1000)));
    return out;
}

QStringList seriesNames(const std::vector<TimeSeriesDataPoint>& points) {
    QStringList names;
    for (const auto& p : points)
        if (!names.contains(p.series)) names << p.series;
    return names;
}

TEST(ServerStatsResults, NoSamplesGiveZerosAndNoChecks) {
    const ServerStatsResults r = compute({});
    EXPECT_EQ(r.summary, ServerStatsSummary{});
    EXPECT_EQ(r.healthData, HealthCheckData{});
    EXPECT_TRUE(r.clientChartData.empty());
    EXPECT_TRUE(r.performanceChartData.empty());
    EXPECT_TRUE(r.diskIOChartData.empty());
}

TEST(ServerStatsResults, OneSampleIsStableWithZeroHoursAndNoInterval) {
    const ServerStatsResults r = compute({sample(kT0, 2500, 97.5)});
    EXPECT_TRUE(r.healthData.showElapsedSpike);
    EXPECT_EQ(r.healthData.elapsedSpikeSeverity, HealthSeverity::info);
    EXPECT_EQ(r.healthData.elapsedSpikeMessage,
              QStringLiteral("Elapsed time per call is stable (avg: 2.5\u00A0ms)"));
    EXPECT_FALSE(r.healthData.showCollection);
    EXPECT_TRUE(r.healthData.showCoverage);
    EXPECT_EQ(r.healthData.coverageSeverity, HealthSeverity::warning);
    EXPECT_TRUE(r.healthData.coverageMessage.startsWith(QStringLiteral("Only 0.0 hours of data.")));
    EXPECT_DOUBLE_EQ(r.summary.avgCacheHit, 97.5);
    EXPECT_DOUBLE_EQ(r.summary.minCacheHit, 97.5);
}

TEST(ServerStatsResults, SummaryTakesExtremesAndIgnoresCustomWebClients) {
    std::vector<StatsEntry> entries = {sample(kT0, 1000, 90), sample(kT0 + 60'000, 1000, 100)};
    entries[0].proClients = 3;
    entries[0].goClients = 2;
    entries[0].customWebClients = 50;
    entries[1].webDirectClients = 1;
    entries[1].odbcClients = 1;
    entries[1].remoteCallsSec = 12.5;
    entries[1].openDatabases = 4;
    entries[0].remoteCallsInProgress = 7;
    const ServerStatsSummary s = compute(entries).summary;
    EXPECT_EQ(s.maxClients, 5);
    EXPECT_DOUBLE_EQ(s.maxCallsSec, 12.5);
    EXPECT_DOUBLE_EQ(s.avgCacheHit, 95);
    EXPECT_DOUBLE_EQ(s.minCacheHit, 90);
    EXPECT_EQ(s.maxOpenDatabases, 4);
    EXPECT_EQ(s.maxRemoteCallsInProgress, 7);
}

TEST(ServerStatsResults, ClientSeriesAreDrawnForEverySampleOrNotAtAll) {
    std::vector<StatsEntry> entries = evenly(3, 60);
    EXPECT_EQ(seriesNames(compute(entries).clientChartData), QStringList{proSeriesName()});
    entries[1].webDirectClients = 1;
    const ServerStatsResults r = compute(entries);
    EXPECT_EQ(seriesNames(r.clientChartData), (QStringList{proSeriesName(), webDirectSeriesName()}));
    EXPECT_EQ(r.clientChartData.size(), 6u);
    EXPECT_EQ(seriesNames(r.performanceChartData),
              (QStringList{elapsedSeriesName(), ioSeriesName(), waitSeriesName()}));
    EXPECT_EQ(seriesNames(r.diskIOChartData), (QStringList{readSeriesName(), writtenSeriesName()}));
}

TEST(ServerStatsResults, ValuesThatAreNoNumbersNeverStopTheAnalysis) {
    std::vector<StatsEntry> entries = {sample(kT0, kInf, kNaN), sample(kT0 + 60'000, 2000, 96),
                                       sample(kT0 + 120'000, kNaN, 98)};
    entries[0].remoteCallsSec = kInf;
    const ServerStatsResults r = compute(entries);
    EXPECT_DOUBLE_EQ(r.summary.avgCacheHit, 97);
    EXPECT_DOUBLE_EQ(r.summary.minCacheHit, 96);
    EXPECT_DOUBLE_EQ(r.summary.maxCallsSec, 0);
    EXPECT_EQ(r.healthData.elapsedSpikeMessage,
              QStringLiteral("Elapsed time per call is stable (avg: 2.0\u00A0ms)"));
    for (const auto& p : r.performanceChartData)
        EXPECT_TRUE(std::isfinite(p.value));
    EXPECT_EQ(perCallDurationText(kInf), QString::fromUtf8("\u2014"));
    EXPECT_EQ(perCallDurationText(kNaN), QString::fromUtf8("\u2014"));
    EXPECT_EQ(perCallDurationText(1e300), QString::fromUtf8("\u2014"));
    EXPECT_EQ(perCallDurationText(900.7), QString::fromUtf8("900\u00A0\u00b5s"));
    EXPECT_EQ(perCallDurationText(1200), QStringLiteral("1.2\u00A0ms"));
}

struct ElapsedCase {
    const char* name;
    std::vector<double> values;
    HealthSeverity severity;
    const char* message;
};

class ElapsedCheck : public ::testing::TestWithParam<ElapsedCase> {};

TEST_P(ElapsedCheck, FlagsASpikeOnlyAboveFiveTimesTheMeanAndFiftyMilliseconds) {
    std::vector<StatsEntry> entries;
    for (std::size_t i = 0; i < GetParam().values.size(); ++i)
        entries.push_back(sample(kT0 + static_cast<EpochMs>(i) * 60'000, GetParam().values[i]));
    const HealthCheckData h = compute(entries).healthData;
    EXPECT_TRUE(h.showElapsedSpike);
    EXPECT_EQ(h.elapsedSpikeSeverity, GetParam().severity);
    EXPECT_EQ(h.elapsedSpikeMessage, QString::fromUtf8(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Stats, ElapsedCheck,
    ::testing::Values(
        ElapsedCase{"fourTimes",
                    {1000, 1000, 1000, 60000},
                    HealthSeverity::info,
                    "Elapsed time per call is stable (avg: 15.8\u00A0ms)"},
        ElapsedCase{
            "nineTimes",
            {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 60000},
            HealthSeverity::warning,
            "Peak elapsed time (60.0\u00A0ms) is 9x the average. Check TopCallStats during spike periods."},
        ElapsedCase{"peakOfExactlyFiftyMs",
                    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 50000},
                    HealthSeverity::info,
                    "Elapsed time per call is stable (avg: 2.5\u00A0ms)"},
        ElapsedCase{
            "peakJustAboveFiftyMs",
            {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 50001},
            HealthSeverity::warning,
            "Peak elapsed time (50.0\u00A0ms) is 20x the average. Check TopCallStats during spike periods."}),
    [](const auto& info) { return std::string(info.param.name); });

struct IntervalCase {
    const char* name;
    std::vector<double> gapsSeconds;
    HealthSeverity severity;
    const char* message;
};

class CollectionCheck : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(CollectionCheck, NamesTheMeanGapAndWarnsOnlyAboveFiveMinutes) {
    std::vector<EpochMs> stamps = {kT0};
    for (double gap : GetParam().gapsSeconds)
        stamps.push_back(stamps.back() + static_cast<EpochMs>(gap * 1000));
    HealthCheckData h;
    assessCollectionInterval(stamps, h);
    EXPECT_TRUE(h.showCollection);
    EXPECT_EQ(h.collectionSeverity, GetParam().severity);
    EXPECT_EQ(h.collectionMessage, QString::fromUtf8(GetParam().message));
}

std::vector<double> dayWithHole() {
    std::vector<double> gaps(5760, 15.0); // a day 15 s apart…
    gaps[100] = 600;                      // …with one 10-minute hole
    return gaps;
}

INSTANTIATE_TEST_SUITE_P(
    Stats, CollectionCheck,
    ::testing::Values(
        IntervalCase{"fifteenSeconds",
                     {15, 15, 15},
                     HealthSeverity::info,
                     "Collection interval: ~15s. Good for detailed troubleshooting."},
        IntervalCase{"oneMinute",
                     {60, 60},
                     HealthSeverity::info,
                     "Collection interval: ~1m. Adequate for general monitoring."},
        IntervalCase{
            "exactlyFiveMinutes",
            {300, 300},
            HealthSeverity::info,
            "Collection interval: ~5m. Consider reducing to 1-5 minutes for better troubleshooting."},
        IntervalCase{"fiveAndAHalfMinutes",
                     {330, 330},
                     HealthSeverity::warning,
                     "Collection interval: ~5m. Consider reducing to 1-5 minutes for better troubleshooting. "
                     "Warning: Gap of 5.5\u00A0min detected (possible server downtime)."},
        IntervalCase{
            "holeInADay", dayWithHole(), HealthSeverity::info,
            "Collection interval: ~15s. Good for detailed troubleshooting. Warning: Gap of 10.0\u00A0min "
            "detected (possible server downtime)."},
        IntervalCase{"gapOfExactlyFiveMinutes",
                     {15, 300},
                     HealthSeverity::info,
                     "Collection interval: ~2m. Adequate for general monitoring."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ServerStatsResults, ShuffledSamplesGiveTheSameIntervalButKeepTheirSeriesOrder) {
    std::vector<StatsEntry> entries = evenly(4, 15);
    entries[3].timestamp += 600'000; // the last sample after a 10-minute hole
    std::swap(entries[0], entries[3]);
    const ServerStatsResults r = compute(entries);
    EXPECT_EQ(r.healthData.collectionMessage,
              QStringLiteral("Collection interval: ~3m. Adequate for general monitoring. Warning: Gap of "
                             "10.2\u00A0min detected (possible server downtime)."));
    const std::vector<StatsEntry> sorted = sortedByTimestamp(std::span<const StatsEntry>(entries));
    for (std::size_t i = 1; i < sorted.size(); ++i)
        EXPECT_LE(sorted[i - 1].timestamp, sorted[i].timestamp);
}

// A long log is thinned in segments on several cores: every series must be
// what downsampleSeries makes of all its finite samples, with equal extremes
// (repeating values, equal timestamps) resolved to the earliest sample and
// values that are no numbers left out, in order and shuffled alike.
TEST(ServerStatsResults, ALongLogThinsEachSeriesAsDownsamplingEverySample) {
    std::vector<StatsEntry> entries;
    for (int i = 0; i < 250'000; ++i) {
        StatsEntry e = sample(kT0 + (i / 2) * 1000, static_cast<double>((i * 37) % 101), 99);
        e.proClients = (i * 13) % 17;
        e.goClients = i == 180'000 ? 1 : 0;
        e.waitTimePerCall = i % 1000 == 7 ? kNaN : static_cast<double>(i % 5);
        e.ioTimePerCall = i % 3 == 0 ? kInf : static_cast<double>((i * 7) % 11);
        e.diskKBSecRead = i > 10 && i < 200 ? 5 : kNaN; // few finite samples: kept as they are
        e.diskKBSecWritten = 0;                         // one value throughout
        entries.push_back(e);
    }
    const auto expected = [&](const std::vector<StatsEntry>& list, const QString& name, auto value) {
        std::vector<TimeSeriesDataPoint> points;
        for (const StatsEntry& e : list)
            if (std::isfinite(value(e))) points.push_back({e.timestamp, name, value(e)});
        return downsampleSeries(points, kServerStatsPointBudget, false);
    };
    const auto part = [](const std::vector<TimeSeriesDataPoint>& all, const QString& name) {
        std::vector<TimeSeriesDataPoint> out;
        for (const auto& p : all)
            if (p.series == name) out.push_back(p);
        return out;
    };
    for (const bool shuffled : {false, true}) {
        std::vector<StatsEntry> list = entries;
        if (shuffled) std::swap(list[1000], list[200'000]);
        const ServerStatsResults r = compute(list);
        EXPECT_EQ(part(r.clientChartData, proSeriesName()),
                  expected(list, proSeriesName(),
                           [](const StatsEntry& e) { return static_cast<double>(e.proClients); }));
        EXPECT_EQ(part(r.clientChartData, goSeriesName()),
                  expected(list, goSeriesName(),
                           [](const StatsEntry& e) { return static_cast<double>(e.goClients); }));
        EXPECT_EQ(
            part(r.performanceChartData, elapsedSeriesName()),
            expected(list, elapsedSeriesName(), [](const StatsEntry& e) { return e.elapsedTimePerCall; }));
        EXPECT_EQ(part(r.performanceChartData, waitSeriesName()),
                  expected(list, waitSeriesName(), [](const StatsEntry& e) { return e.waitTimePerCall; }));
        EXPECT_EQ(part(r.performanceChartData, ioSeriesName()),
                  expected(list, ioSeriesName(), [](const StatsEntry& e) { return e.ioTimePerCall; }));
        EXPECT_EQ(part(r.diskIOChartData, readSeriesName()),
                  expected(list, readSeriesName(), [](const StatsEntry& e) { return e.diskKBSecRead; }));
        EXPECT_EQ(
            part(r.diskIOChartData, writtenSeriesName()),
            expected(list, writtenSeriesName(), [](const StatsEntry& e) { return e.diskKBSecWritten; }));
        EXPECT_EQ(part(r.diskIOChartData, readSeriesName()).size(), 189u);
        EXPECT_EQ(r.summary.maxClients, 16);
        EXPECT_EQ(r.summary.avgCacheHit, 99);
    }
}

TEST(ServerStatsSort, KeepsEqualTimestampsInInputOrder) {
    std::vector<StatsEntry> entries = {sample(2, 1), sample(1, 2), sample(2, 3), sample(1, 4)};
    std::vector<double> order;
    for (const StatsEntry& e : sortedByTimestamp(std::span<const StatsEntry>(entries)))
        order.push_back(e.elapsedTimePerCall);
    EXPECT_EQ(order, (std::vector<double>{2, 4, 1, 3}));
}

TEST(CoverageCheck, CountsWholeDaysAndWantsFourteen) {
    const EpochMs day = 86'400'000;
    const struct {
        EpochMs span;
        HealthSeverity severity;
        const char* message;
    } cases[] = {
        {6 * 3'600'000, HealthSeverity::warning,
         "Only 6.0 hours of data. Capture at least 14 days including peak-load periods for meaningful "
         "analysis."},
        {day, HealthSeverity::warning,
         "1 days of data. Recommend capturing at least 14 days including peak-load periods."},
        {14 * day - 864'000, HealthSeverity::warning, // 13.99 days
         "13 days of data. Recommend capturing at least 14 days including peak-load periods."},
        {14 * day, HealthSeverity::info, "14 days of data coverage. Good baseline for analysis."},
    };
    for (const auto& c : cases) {
        HealthCheckData h;
        assessCoverage(kT0, kT0 + c.span, h);
        EXPECT_TRUE(h.showCoverage);
        EXPECT_EQ(h.coverageSeverity, c.severity) << c.message;
        EXPECT_EQ(h.coverageMessage, QString::fromUtf8(c.message));
    }
}

TEST(CacheHitCheck, UsesTheExactAverageAgainstItsLimits) {
    const struct {
        double average;
        HealthSeverity severity;
    } cases[] = {{100, HealthSeverity::info},       {99, HealthSeverity::info},
                 {98.96, HealthSeverity::warning},  {95, HealthSeverity::warning},
                 {94.99, HealthSeverity::critical}, {0, HealthSeverity::critical}};
    for (const auto& c : cases)
        EXPECT_EQ(cacheHitSeverity(c.average), c.severity) << c.average;

    EXPECT_EQ(cacheHitMessage(98.96, std::nullopt),
              QStringLiteral("Average cache hit ratio is 99.0%. Target is 100%."));
    EXPECT_EQ(
        cacheHitMessage(98.96, 2048),
        QStringLiteral("Average cache hit ratio is 99.0%. Target is 100%. Server cache is configured at "
                       "2048 MB. Consider increasing cache size."));
    EXPECT_EQ(
        cacheHitMessage(99.2, 2048),
        QStringLiteral("Average cache hit ratio is 99.2%. Target is 100%. Server cache is configured at "
                       "2048 MB."));
    EXPECT_EQ(cacheHitMessage(0, std::nullopt),
              QStringLiteral("Average cache hit ratio is 0.0%. Target is 100%."));
}

TEST(RemoteCallsCheck, WarnsFromFiveAndIsCriticalFromTen) {
    const struct {
        std::int64_t peak;
        HealthSeverity severity;
    } cases[] = {{0, HealthSeverity::info},
                 {4, HealthSeverity::info},
                 {5, HealthSeverity::warning},
                 {9, HealthSeverity::warning},
                 {10, HealthSeverity::critical}};
    for (const auto& c : cases)
        EXPECT_EQ(remoteCallsSeverity(c.peak), c.severity) << c.peak;
    EXPECT_EQ(remoteCallsMessage(7), QStringLiteral("Peak concurrent remote calls: 7."));
}

TEST(ClientsChart, DrawsTheServerMaximumOnlyNearIt) {
    const auto series = [](double peak) {
        return std::vector<TimeSeriesDataPoint>{{0, proSeriesName(), 1}, {1, goSeriesName(), peak}};
    };
    EXPECT_EQ(clientsChartScale(series(69), 100), (ClientsChartScale{std::nullopt, 69 * 1.2}));
    EXPECT_EQ(clientsChartScale(series(70), 100), (ClientsChartScale{100.0, 100 * 1.1}));
    const std::vector<TimeSeriesDataPoint> idle = {{0, proSeriesName(), 0}, {1, proSeriesName(), 0}};
    EXPECT_EQ(clientsChartScale(idle, std::nullopt), (ClientsChartScale{}));
    EXPECT_EQ(clientsChartScale({}, std::nullopt), (ClientsChartScale{}));
    EXPECT_EQ(clientsChartScale(series(5), std::nullopt), (ClientsChartScale{std::nullopt, 6.0}));
}

} // namespace
} // namespace quorvane
