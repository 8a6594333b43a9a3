// The Top Call Stats figures: slow-call counts at their thresholds, the
// bottleneck rule at its ties, the rankings, the trend per interval text, the
// targets, the heat map's days and hours, and sums at the 64-bit limit.

#include "analysis/TopCallStatsAnalysis.h"

#include <QDateTime>
#include <QTimeZone>
#include <array>
#include <ctime>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <string>

namespace quorvane {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// A local wall-clock time, whatever zone the test runs in.
EpochMs local(int day, int hour, int minute = 0) {
    return QDateTime(QDate(2024, 3, day), QTime(hour, minute)).toMSecsSinceEpoch();
}

struct Call {
    const char* operation = "Query";
    std::int64_t elapsed = 0;
    const char* client = "Anna";
    const char* target = "Sales::table(12)";
    const char* database = nullptr;
    const char* stamp = "2024-03-05 10:00:00.000 +0000";
    EpochMs at = local(5, 10);
    std::int64_t wait = 0;
    std::int64_t io = 0;
};

std::vector<TopCallStatsEntry> entries(const std::vector<Call>& calls) {
    std::vector<TopCallStatsEntry> out;
    for (const Call& c : calls) {
        TopCallStatsEntry e;
        e.timestamp = c.at;
        e.timestampRaw = Text(std::string_view(c.stamp));
        e.operation = Text(std::string_view(c.operation));
        e.clientName = Text(std::string_view(c.client));
        e.target = Text(std::string_view(c.target));
        if (c.database) e.database = OptText(std::string_view(c.database));
        e.elapsedTime = c.elapsed;
        e.waitTime = c.wait;
        e.ioTime = c.io;
        out.push_back(e);
    }
    return out;
}

TopCallStatsResults compute(const std::vector<Call>& calls) {
    const std::vector<TopCallStatsEntry> list = entries(calls);
    return computeTopCallStatsResults(std::span<const TopCallStatsEntry>(list));
}

Call elapsed(std::int64_t us) {
    Call c;
    c.elapsed = us;
    return c;
}

TEST(TopCallStatsResults, NoCallsGiveZerosAndProcessingAsTheBottleneck) {
    const TopCallStatsResults r = compute({});
    EXPECT_EQ(r.summary.avgElapsed, 0);
    EXPECT_EQ(r.summary.slowCallPct, 0);
    EXPECT_EQ(r.summary.verySlowCallPct, 0);
    EXPECT_TRUE(r.summary.availableOperations.isEmpty());
    EXPECT_EQ(r.summary.bottleneckName, QStringLiteral("Processing/Network"));
    EXPECT_EQ(
        r.summary.bottleneckAdvice,
        QStringLiteral("Processing time dominance may indicate complex calculations or network latency."));
    EXPECT_TRUE(r.operationCountsData.empty());
    EXPECT_TRUE(r.elapsedTimeTrendsData.empty());
    EXPECT_TRUE(r.clientHotspotsData.empty());
    EXPECT_TRUE(r.topTargetsData.empty());
    EXPECT_TRUE(r.heatmapData.empty());
    EXPECT_TRUE(r.heatmapDates.empty());
    EXPECT_TRUE(r.heatmapRowLabels.isEmpty());
}

TEST(TopCallStatsResults, SlowAndVerySlowCountFromTheirThresholdsIncluded) {
    const TopCallStatsResults r =
        compute({elapsed(249'999), elapsed(250'000), elapsed(999'999), elapsed(1'000'000), elapsed(10),
                 elapsed(20), elapsed(30), elapsed(-40)});
    EXPECT_EQ(r.summary.slowCalls, 3);
    EXPECT_EQ(r.summary.verySlowCalls, 1);
    EXPECT_DOUBLE_EQ(r.summary.slowCallPct, 37.5);
    EXPECT_DOUBLE_EQ(r.summary.verySlowCallPct, 12.5);
    EXPECT_EQ(r.summary.maxElapsed, 1'000'000);
    const std::int64_t total = 249'999 + 250'000 + 999'999 + 1'000'000 + 10 + 20 + 30 - 40;
    EXPECT_EQ(r.summary.totalElapsed, total);
    EXPECT_EQ(r.summary.avgElapsed, total / 8); // integer division
}

TEST(TopCallStatsBottleneck, FollowsTheStrictAndTheTiedComparisons) {
    const struct {
        std::int64_t elapsed, wait, io;
        const char* name;
    } cases[] = {
        {250, 100, 100, "Disk I/O"},          // wait = I/O, both above processing (50)
        {300, 101, 100, "Record Locking"},    // wait above both
        {300, 150, 75, "Record Locking"},     // processing = I/O, below wait
        {300, 75, 112, "Processing/Network"}, // processing above I/O
        {200, 50, 75, "Processing/Network"},  // processing (75) = I/O, above wait
        {100, 80, 60, "Record Locking"},      // wait + I/O above elapsed: processing negative
        {100, 60, 80, "Disk I/O"},
        {0, 0, 0, "Processing/Network"},
        {std::numeric_limits<std::int64_t>::min(), kMax, 0, "Record Locking"}, // saturates, never wraps
    };
    for (const auto& c : cases)
        EXPECT_EQ(dominantBottleneck(c.elapsed, c.wait, c.io).name, QString::fromLatin1(c.name))
            << c.elapsed << " " << c.wait << " " << c.io;
    EXPECT_EQ(
        dominantBottleneck(0, 0, 1).advice,
        QStringLiteral("High I/O times suggest disk performance issues. Consider SSD or increasing RAM for "
                       "caching."));
}

TEST(TopCallStatsResults, TrendPointsAreMaxAndIntegerMeanPerIntervalText) {
    Call a = elapsed(1000), b = elapsed(1001), c = elapsed(1002), d = elapsed(3000);
    d.stamp = "2024-03-05 10:01:00.000 +0000";
    d.at = local(5, 10, 1);
    const TopCallStatsResults r = compute({a, b, c, d});
    std::vector<std::pair<QString, double>> points;
    for (const auto& p : r.elapsedTimeTrendsData)
        if (p.date == local(5, 10)) points.emplace_back(p.series, p.value);
    EXPECT_EQ(points, (std::vector<std::pair<QString, double>>{{avgElapsedSeriesName(), 1.001},
                                                               {maxElapsedSeriesName(), 1.002}}));
    EXPECT_EQ(r.elapsedTimeTrendsData.size(), 4u);
}

TEST(TopCallStatsResults, OperationRankingsKeepTheTopTen) {
    static const char* const names[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"};
    std::vector<Call> calls;
    for (int i = 0; i < 12; ++i)
        for (int k = 0; k <= i; ++k) {
            Call c;
            c.operation = names[i];
            c.elapsed = 100;
            c.wait = 12 - i;
            c.io = i % 3;
            calls.push_back(c);
        }
    const TopCallStatsResults r = compute(calls);
    ASSERT_EQ(r.operationCountsData.size(), 10u);
    EXPECT_EQ(r.operationCountsData.front(), (BarChartDataPoint{QStringLiteral("L"), 12}));
    EXPECT_EQ(r.operationElapsedData.front(), (BarChartDataPoint{QStringLiteral("L"), 1200}));
    EXPECT_EQ(r.operationWaitData.size(), 10u);
    EXPECT_EQ(r.operationIOData.size(), 10u);
    EXPECT_EQ(&r.operationData(OperationMetric::wait), &r.operationWaitData);
    EXPECT_EQ(r.summary.availableOperations.size(), 12);

    const TopCallStatsResults few = compute({elapsed(1), elapsed(2)});
    EXPECT_EQ(few.operationCountsData.size(), 1u);
}

TEST(TopCallStatsResults, OperationsSortUpperCaseFirst) {
    Call a, b, c;
    a.operation = "delete";
    b.operation = "Query";
    c.operation = "";
    EXPECT_EQ(compute({a, b, c}).summary.availableOperations,
              (QStringList{QString(), QStringLiteral("Query"), QStringLiteral("delete")}));
}

TEST(TopCallStatsResults, ClientHotspotsCutNamesButKeepEveryClient) {
    const char* longA = "Reception desk workstation number twelve - A"; // 44 characters
    const char* longB = "Reception desk workstation number twelve - B";
    Call a, b1, b2;
    a.client = longA;
    b1.client = b2.client = longB;
    const TopCallStatsResults r = compute({a, b1, b2});
    ASSERT_EQ(r.clientHotspotsData.size(), 2u);
    // The bars share their cut label; each tool tip names its whole client.
    EXPECT_EQ(r.clientHotspotsData[0],
              (BarChartDataPoint{QStringLiteral("Reception desk workstation num\u2026"), 2,
                                 QString::fromUtf8(longB)}));
    EXPECT_EQ(r.clientHotspotsData[1],
              (BarChartDataPoint{QStringLiteral("Reception desk workstation num\u2026"), 1,
                                 QString::fromUtf8(longA)}));
    EXPECT_EQ(r.summary.uniqueClients, 2);
}

TEST(TopCallStatsResults, TargetsKeepTheirFirstDatabaseAndRankByElapsed) {
    Call first, second, other, empty;
    first.database = "Sales";
    first.elapsed = 10;
    second.database = "Archive";
    second.elapsed = 15;
    other.target = "Invoices::table(3)";
    other.elapsed = 20;
    empty.target = "";
    empty.elapsed = 1;
    const TopCallStatsResults r = compute({first, second, other, empty});
    ASSERT_EQ(r.topTargetsData.size(), 3u);
    EXPECT_EQ(r.topTargetsData[0],
              (TargetSummary{QStringLiteral("Sales::table(12)"), QStringLiteral("Sales"), 2, 25}));
    EXPECT_EQ(r.topTargetsData[1],
              (TargetSummary{QStringLiteral("Invoices::table(3)"), std::nullopt, 1, 20}));
    EXPECT_EQ(r.topTargetsData[2], (TargetSummary{QString(), std::nullopt, 1, 1}));

    std::vector<TargetSummary> many;
    for (int i = 0; i < 20; ++i)
        many.push_back({QString::number(i), std::nullopt, 1, i % 4});
    rankTargets(many, kTopTargetCount);
    ASSERT_EQ(many.size(), 15u);
    EXPECT_EQ(many.front().totalElapsed, 3);
    EXPECT_EQ(many.front().target, QStringLiteral("11")); // equal totals by target text
}

TEST(TopCallStatsResults, HeatMapSumsElapsedPerLocalDayAndHour) {
    Call late = elapsed(700), early = elapsed(300), again = elapsed(50), next = elapsed(5);
    late.at = local(5, 23, 59);
    again.at = local(5, 23, 10);
    early.at = local(6, 0, 0);
    next.at = local(8, 9, 30);
    const TopCallStatsResults r = compute({early, late, next, again});
    ASSERT_EQ(r.heatmapDates, (std::vector<EpochMs>{local(5, 0), local(6, 0), local(8, 0)}));
    ASSERT_EQ(r.heatmapData.size(), 3u);
    for (const auto& row : r.heatmapData)
        EXPECT_EQ(row.size(), 24u);
    EXPECT_EQ(r.heatmapData[0][23], 750); // summed microseconds, not a count
    EXPECT_EQ(r.heatmapData[1][0], 300);
    EXPECT_EQ(r.heatmapData[2][9], 5);
    EXPECT_EQ(r.heatmapData[0][22], 0);
    const QLocale locale;
    EXPECT_EQ(r.heatmapRowLabels.at(0),
              locale.toString(QDate(2024, 3, 5), QStringLiteral("MMM d")) + QStringLiteral(" (") +
                  locale.toString(QDate(2024, 3, 5), QStringLiteral("ddd")) + QLatin1Char(')'));
}

// Runs a test in another time zone and puts the previous one back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone)
        : previous_(qgetenv("TZ"))
        , had_(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone() {
        if (had_)
            qputenv("TZ", previous_);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray previous_;
    bool had_;
};

TEST(TopCallStatsResults, HeatMapHoursFollowTheZoneAcrossDaylightSavingChanges) {
    // Berlin moves an hour on 31 March, Lord Howe half an hour on 7 April,
    // Kathmandu is 5:45 ahead all year.
    for (const char* zone : {"Europe/Berlin", "Australia/Lord_Howe", "Asia/Kathmandu", "UTC"}) {
        const ScopedTimeZone scoped(zone);
        std::vector<Call> calls;
        std::map<EpochMs, std::vector<double>> expected;
        const EpochMs from = QDateTime(QDate(2024, 3, 30), QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch();
        for (EpochMs t = from; t < from + 10 * 86'400'000LL; t += 450'000) {
            Call c = elapsed(1);
            c.at = t;
            calls.push_back(c);
            const QDateTime moment = QDateTime::fromMSecsSinceEpoch(t);
            auto& row = expected[moment.date().startOfDay().toMSecsSinceEpoch()];
            row.resize(24, 0.0);
            row[static_cast<std::size_t>(moment.time().hour())] += 1;
        }
        const TopCallStatsResults r = compute(calls);
        ASSERT_EQ(r.heatmapDates.size(), expected.size()) << zone;
        std::size_t i = 0;
        for (const auto& [day, row] : expected) {
            EXPECT_EQ(r.heatmapDates[i], day) << zone;
            EXPECT_EQ(r.heatmapData[i], row) << zone << " row " << i;
            ++i;
        }
    }
}

TEST(TopCallStatsResults, SumsStopAtTheLimitInsteadOfWrapping) {
    Call a = elapsed(kMax), b = elapsed(kMax);
    a.wait = b.wait = kMax;
    a.io = b.io = 1;
    const TopCallStatsResults r = compute({a, b});
    EXPECT_EQ(r.summary.totalElapsed, kMax);
    EXPECT_EQ(r.summary.totalWait, kMax);
    EXPECT_EQ(r.summary.avgElapsed, kMax / 2);
    EXPECT_EQ(r.topTargetsData.at(0).totalElapsed, kMax);
    EXPECT_EQ(r.operationElapsedData.at(0).value, static_cast<double>(kMax));
}

// A long log is summed in segments on several cores: every figure as one
// pass in log order gives it (first target's database, interval dates, ties
// in the rankings by text), and a sum that saturates and then falls again.
TEST(TopCallStatsResults, ALongLogAddsUpAsOnePassInOrder) {
    constexpr int kCalls = 240'000;
    static const char* const kOperations[] = {"Query", "Find", "Sort"};
    static const char* const kTargets[] = {"Sales::a", "Sales::b"};
    static const char* const kStamps[] = {"10:00", "11:00"};
    std::vector<Call> calls;
    std::int64_t total = 0, hour10 = 0, hour11 = 0;
    std::array<std::int64_t, 3> perOperation{};
    for (int i = 0; i < kCalls; ++i) {
        Call c;
        c.operation = kOperations[i % 3];
        c.elapsed = i % 1000;
        c.client = i % 2 ? "Anna" : "Bert";
        c.target = kTargets[i < kCalls - 10 ? 0 : 1];
        c.database = i == kCalls - 5 ? "Late" : (i == kCalls - 10 ? "First" : nullptr);
        c.stamp = kStamps[i < kCalls / 2 ? 0 : 1];
        c.at = i < kCalls / 2 ? local(5, 10) : local(5, 11);
        calls.push_back(c);
        total += c.elapsed;
        (i < kCalls / 2 ? hour10 : hour11) += c.elapsed;
        perOperation[static_cast<std::size_t>(i % 3)] += c.elapsed;
    }
    const TopCallStatsResults r = compute(calls);
    EXPECT_EQ(r.summary.totalElapsed, total);
    EXPECT_EQ(r.summary.maxElapsed, 999);
    EXPECT_EQ(r.summary.avgElapsed, total / kCalls);
    EXPECT_EQ(r.summary.uniqueClients, 2);
    ASSERT_EQ(r.operationCountsData.size(), 3u);
    EXPECT_EQ(r.operationCountsData[0],
              (BarChartDataPoint{QStringLiteral("Find"), static_cast<double>(kCalls / 3)})); // ties by text
    ASSERT_EQ(r.operationElapsedData.size(), 3u);
    for (const BarChartDataPoint& bar : r.operationElapsedData) {
        const std::size_t op = bar.label == QStringLiteral("Query")  ? 0
                               : bar.label == QStringLiteral("Find") ? 1
                                                                     : 2;
        EXPECT_EQ(bar.value, static_cast<double>(perOperation[op])) << bar.label.toStdString();
    }
    ASSERT_EQ(r.topTargetsData.size(), 2u);
    EXPECT_EQ(r.topTargetsData[1].target, QStringLiteral("Sales::b"));
    EXPECT_EQ(r.topTargetsData[1].database, QStringLiteral("First"));
    EXPECT_EQ(r.topTargetsData[1].calls, 10);
    ASSERT_EQ(r.heatmapData.size(), 1u);
    EXPECT_EQ(r.heatmapData[0][10], static_cast<double>(hour10));
    EXPECT_EQ(r.heatmapData[0][11], static_cast<double>(hour11));
    ASSERT_EQ(r.elapsedTimeTrendsData.size(), 4u);
    EXPECT_EQ(r.elapsedTimeTrendsData.front().date, local(5, 10));

    // Saturated at the start, then +1 (lost) and -1 at the end: one pass in
    // order ends one below the limit; the end's own sum (0) would not.
    std::vector<Call> edge(kCalls, elapsed(0));
    edge.front().elapsed = kMax;
    edge[kCalls - 2].elapsed = 1;
    edge.back().elapsed = -1;
    const TopCallStatsResults e = compute(edge);
    EXPECT_EQ(e.summary.totalElapsed, kMax - 1);
    ASSERT_EQ(e.operationElapsedData.size(), 1u);
    EXPECT_EQ(e.operationElapsedData[0].value, static_cast<double>(kMax - 1));
}

// Texts grouped on several cores, each core owning some of them: the same
// figures as one core, with clients, targets and interval texts of equal
// totals, some first seen late, an interval text logged again at another
// date, a target whose first call names no database, and a trend sum that
// saturates.
TEST(TopCallStatsResults, EveryCutOfTheWorkGivesTheSameFigures) {
    static std::vector<std::string> texts;
    texts.clear();
    for (int i = 0; i < 3000; ++i)
        texts.push_back("text " + std::to_string(i));
    static const char* const kOperations[] = {"Query", "Commit Records", "Find", "Sort"};
    std::vector<Call> calls;
    for (std::size_t i = 0; i < 20'000; ++i) {
        Call c;
        c.operation = kOperations[i % 4];
        c.elapsed = static_cast<std::int64_t>((i * 17) % 40) * 1000;
        c.client = texts[i < 15'000 ? (i * 7) % 2000 : 2000 + i % 1000].c_str();
        c.target = texts[(i * 3) % 2500].c_str();
        c.database = i % 5 == 0 ? nullptr : (i % 2 ? "Sales" : "Stock");
        c.stamp = texts[i / 9].c_str();
        c.at = local(5, 0) + static_cast<EpochMs>(i / 9) * 60'000 + (i % 4 == 0 ? 3'600'000 : 0);
        c.wait = static_cast<std::int64_t>(i % 3);
        c.io = static_cast<std::int64_t>(i % 7);
        calls.push_back(c);
    }
    calls[40].elapsed = kMax;
    const std::vector<TopCallStatsEntry> list = entries(calls);
    const std::span<const TopCallStatsEntry> all(list);
    const TopCallStatsResults one = computeTopCallStatsResults(all, GroupSplit{1, 1});
    ASSERT_EQ(one.summary.uniqueClients, 3000);
    // The trend as defined: per interval text its maximum and integer mean at
    // its first date, in date order, thinned to the budget.
    std::map<std::string, std::size_t> seen;
    std::vector<std::array<std::int64_t, 4>> groups; // date, max, sum, count
    for (const Call& c : calls) {
        const auto [it, added] = seen.try_emplace(c.stamp, groups.size());
        if (added) groups.push_back({c.at, c.elapsed, 0, 0});
        auto& g = groups[it->second];
        g[1] = std::max(g[1], c.elapsed);
        g[2] = g[2] > kMax - c.elapsed ? kMax : g[2] + c.elapsed;
        ++g[3];
    }
    std::vector<TimeSeriesDataPoint> points;
    for (const auto& g : groups) {
        points.push_back({g[0], maxElapsedSeriesName(), static_cast<double>(g[1]) / 1000});
        points.push_back({g[0], avgElapsedSeriesName(), static_cast<double>(g[2] / g[3]) / 1000});
    }
    std::stable_sort(points.begin(), points.end(),
                     [](const auto& a, const auto& b) { return a.date < b.date; });
    ASSERT_GT(points.size(), 2u * kTrendPointBudget);
    EXPECT_EQ(one.elapsedTimeTrendsData, downsampleSeries(points, kTrendPointBudget, false));
    for (const GroupSplit split : {GroupSplit{1, 5}, GroupSplit{7, 1}, GroupSplit{6, 16}}) {
        SCOPED_TRACE(testing::Message()
                     << split.segments << " segments, " << split.partitions << " partitions");
        const TopCallStatsResults cut = computeTopCallStatsResults(all, split);
        EXPECT_EQ(cut.summary.totalElapsed, one.summary.totalElapsed);
        EXPECT_EQ(cut.summary.totalWait, one.summary.totalWait);
        EXPECT_EQ(cut.summary.totalIO, one.summary.totalIO);
        EXPECT_EQ(cut.summary.maxElapsed, one.summary.maxElapsed);
        EXPECT_EQ(cut.summary.slowCalls, one.summary.slowCalls);
        EXPECT_EQ(cut.summary.uniqueClients, one.summary.uniqueClients);
        EXPECT_EQ(cut.summary.availableOperations, one.summary.availableOperations);
        EXPECT_EQ(cut.operationCountsData, one.operationCountsData);
        EXPECT_EQ(cut.operationElapsedData, one.operationElapsedData);
        EXPECT_EQ(cut.operationWaitData, one.operationWaitData);
        EXPECT_EQ(cut.operationIOData, one.operationIOData);
        EXPECT_EQ(cut.clientHotspotsData, one.clientHotspotsData);
        EXPECT_EQ(cut.elapsedTimeTrendsData, one.elapsedTimeTrendsData);
        EXPECT_EQ(cut.topTargetsData, one.topTargetsData);
        EXPECT_EQ(cut.heatmapData, one.heatmapData);
    }
}

TEST(OperationMetrics, HaveTheirLabelsAndBars) {
    QStringList labels;
    for (OperationMetric m : kAllOperationMetrics)
        labels << operationMetricLabel(m);
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Calls"), QStringLiteral("Time Elapsed"),
                                   QStringLiteral("Wait"), QStringLiteral("I/O")}));
}

} // namespace
} // namespace quorvane
