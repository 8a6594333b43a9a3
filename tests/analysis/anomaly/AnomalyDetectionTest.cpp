// The detection driver (rule order, empty logs, cancelling between rules), the
// whole analysis run, and the error-code frequencies.

#include "analysis/anomaly/AnomalyDetection.h"

#include "AnomalyTestSupport.h"
#include "analysis/anomaly/ErrorCodeFrequencies.h"

#include <atomic>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// n entries from `startSecs`, `stepSecs` apart, each finished by fill(entry, i).
template <typename E, typename Fill>
std::vector<E> entries(std::size_t n, double stepSecs, Fill fill, double startSecs = 0) {
    std::vector<E> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        out[i].timestamp = at(startSecs + static_cast<double>(i) * stepSecs);
        fill(out[i], i);
    }
    return out;
}

// Four windows of request entries (0 to 1,150 s) whose last one, from 1,050 s,
// fails throughout.
template <typename E> std::vector<E> failingRequests() {
    return entries<E>(24, 50, [](E& e, std::size_t i) {
        const std::int64_t code = i >= 20 ? 952 : 0;
        if constexpr (std::is_same_v<E, WpeEntry>)
            e.fmErrorCode = code;
        else
            e.errorCode = code;
    });
}

// A snapshot in which every rule finds exactly one anomaly: the one-window
// rules at 700 s, slow calls from 800 to 1,100 s, request errors from 1,050 to
// 1,150 s.
LogEntrySnapshot everyRuleFiresOnce() {
    constexpr double kStart = 700;
    LogEntrySnapshot s;
    s.statsEntries = viewOf(entries<StatsEntry>(
        10, 1, [](StatsEntry& e, std::size_t) { e.cacheHitPercent = 50; }, kStart));
    s.eventEntries = viewOf(entries<EventLogEntry>(
        1, 1, [](EventLogEntry& e, std::size_t) { e.eventId = 701; }, kStart));
    s.accessEntries = viewOf(entries<AccessLogEntry>(
        5, 1, [](AccessLogEntry& e, std::size_t) { e.action = AccessAction::denied; }, kStart));
    s.topCallStatsEntries =
        viewOf(entries<TopCallStatsEntry>(12, 100, [](TopCallStatsEntry& e, std::size_t i) {
            e.elapsedTime = i >= 10 ? 2'000'000 : 1000;
            e.operation = Text("Find");
        }));
    s.clientStatsEntries = viewOf(entries<ClientStatsEntry>(
        10, 1,
        [](ClientStatsEntry& e, std::size_t i) {
            static const char* const names[] = {"A", "B", "C", "D"};
            e.clientName = Text(names[i % 4]);
            e.elapsedTime = i == 0 ? 100'000'000 : 1;
        },
        kStart));
    s.scriptEventEntries = viewOf(entries<ScriptEventEntry>(
        3, 1, [](ScriptEventEntry&, std::size_t) {}, kStart));
    s.fmdapiEntries = viewOf(failingRequests<FmdapiEntry>());
    s.fmodataEntries = viewOf(failingRequests<FmodataEntry>());
    s.facEntries = viewOf(entries<FacEntry>(
        1, 1, [](FacEntry& e, std::size_t) { e.notificationType = OptText("DISK_SPACE_LOW"); }, kStart));
    s.wpeEntries = viewOf(failingRequests<WpeEntry>());
    return s;
}

DetectionThresholds lenient() {
    DetectionThresholds t = defaults();
    t.statsSigma = 0;
    t.clientOutlierSigma = 1;
    return t;
}

TEST(DetectAnomalies, RunsTheTenRulesInTheirFixedOrder) {
    const std::vector<Anomaly> found = detectAnomalies(everyRuleFiresOnce(), lenient());
    std::vector<std::pair<LogType, AnomalyType>> kinds;
    for (const Anomaly& a : found)
        kinds.emplace_back(a.logType, a.anomalyType);
    EXPECT_EQ(kinds, (std::vector<std::pair<LogType, AnomalyType>>{
                         {LogType::stats, AnomalyType::cacheHitDrop},
                         {LogType::event, AnomalyType::processCrash},
                         {LogType::access, AnomalyType::accessDenied},
                         {LogType::topCallStats, AnomalyType::slowCall},
                         {LogType::clientStats, AnomalyType::clientOutlier},
                         {LogType::scriptEvent, AnomalyType::scriptError},
                         {LogType::fmdapi, AnomalyType::apiError},
                         {LogType::fmodata, AnomalyType::odataError},
                         {LogType::fac, AnomalyType::facAlert},
                         {LogType::wpe, AnomalyType::apiError},
                     }));
    // Every anomaly has an identity of its own.
    for (std::size_t i = 1; i < found.size(); ++i)
        EXPECT_NE(found[i].id, found[i - 1].id);
}

TEST(DetectAnomalies, RunsOnlyTheRulesOfLogsWithEntries) {
    LogEntrySnapshot s;
    s.facEntries = everyRuleFiresOnce().facEntries;
    int asked = 0;
    const auto found = detectAnomalies(s, defaults(), [&] {
        ++asked;
        return false;
    });
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 1u);
    EXPECT_EQ(found->front().logType, LogType::fac);
    EXPECT_EQ(asked, 1); // the cancel check comes before each rule that runs

    EXPECT_TRUE(detectAnomalies(LogEntrySnapshot{}, defaults()).empty());
}

TEST(DetectAnomalies, StopsBetweenRulesWhenCancelled) {
    // The rules run side by side and each asks before it starts, from any
    // thread: cancelled from the third question on, the run gives nothing and
    // no rule asks twice.
    std::atomic<int> asked = 0;
    const auto found = detectAnomalies(everyRuleFiresOnce(), lenient(), [&] { return ++asked >= 3; });
    EXPECT_FALSE(found);
    EXPECT_GE(asked.load(), 3);
    EXPECT_LE(asked.load(), 10);

    EXPECT_FALSE(analyzeAnomalies(everyRuleFiresOnce(), lenient(), [] { return true; }));
}

TEST(AnalyzeAnomalies, CountsCodesDetectsAndGroups) {
    const std::optional<AnomalyAnalysis> run = analyzeAnomalies(everyRuleFiresOnce(), lenient());
    ASSERT_TRUE(run);
    EXPECT_EQ(run->anomalies.size(), 10u);
    // The anomalies follow each other closely: one critical incident of all of them.
    ASSERT_EQ(run->incidents.size(), 1u);
    EXPECT_EQ(run->incidents[0].anomalies.size(), 10u);
    EXPECT_EQ(run->incidents[0].severity, AnomalySeverity::critical);
    EXPECT_EQ(run->incidents[0].anomalies.front().logType, LogType::stats); // equal times keep driver order
    ASSERT_TRUE(run->topErrorCodes.contains(LogType::fmdapi));
    EXPECT_EQ(
        run->topErrorCodes.at(LogType::fmdapi),
        (std::vector<ErrorCodeFrequency>{{952, 4, QStringLiteral("Invalid FileMaker Data API token")}}));
}

// ---- error-code frequencies ------------------------------------------------------------------------------

TEST(ErrorCodeFrequencies, CountsTheFiveLogsThatCarryCodes) {
    LogEntrySnapshot s;
    const std::optional<std::int64_t> scriptCodes[] = {0, 0, 401, std::nullopt};
    s.scriptEventEntries = viewOf(entries<ScriptEventEntry>(
        4, 1, [&](ScriptEventEntry& e, std::size_t i) { e.fmErrorCode = scriptCodes[i]; }));
    s.fmdapiEntries = viewOf(entries<FmdapiEntry>(3, 1, [](FmdapiEntry&, std::size_t) {}));
    s.eventEntries = viewOf(entries<EventLogEntry>(4, 1, [](EventLogEntry& e, std::size_t i) {
        e.severity = i == 0 ? Severity::warning : Severity::error;
        e.eventId = i == 0 ? 30 : (i == 1 ? 701 : 0);
    }));
    s.wpeEntries = viewOf(entries<WpeEntry>(2, 1, [](WpeEntry& e, std::size_t) { e.fmErrorCode = 123456; }));
    s.statsEntries = viewOf(entries<StatsEntry>(3, 1, [](StatsEntry&, std::size_t) {}));

    const auto counted = errorCodeFrequencies(s, 10);
    EXPECT_EQ(counted.at(LogType::scriptEvent),
              (std::vector<ErrorCodeFrequency>{{401, 1, QStringLiteral("No records match the request")}}));
    EXPECT_TRUE(counted.at(LogType::fmdapi).empty()); // all 0: a key with no rows
    EXPECT_FALSE(counted.contains(LogType::fmodata)); // no entries: no key
    EXPECT_FALSE(counted.contains(LogType::stats));   // not one of the five
    // Error events count by event number, 0 and 701 included; warnings do not.
    EXPECT_EQ(counted.at(LogType::event).size(), 2u);
    for (const ErrorCodeFrequency& row : counted.at(LogType::event))
        EXPECT_NE(row.code, 30);
    EXPECT_EQ(counted.at(LogType::wpe),
              (std::vector<ErrorCodeFrequency>{{123456, 2, QStringLiteral("Unknown")}}));
}

TEST(ErrorCodeFrequencies, KeepsTheMostFrequentCodesUpToTheLimit) {
    std::vector<std::int64_t> codes;
    for (std::int64_t code = 1; code <= 12; ++code)
        for (std::int64_t n = 0; n < code; ++n)
            codes.push_back(code);
    const auto rows = countErrorCodes(codes, 10);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows.front().code, 12);
    EXPECT_EQ(rows.front().count, 12);
    EXPECT_EQ(rows.back().code, 3);
    EXPECT_TRUE(countErrorCodes({}, 10).empty());
}

} // namespace
