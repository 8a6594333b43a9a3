// The anomaly vocabulary and the incident's derived fields and texts.

#include "analysis/anomaly/AnomalyModel.h"

#include "AnomalyTestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Builds an anomaly with only the fields that incidents derive from; the summary, detail and
// numbers keep their defaults. An empty end leaves endTimestamp absent, as for an anomaly at a
// single instant.
Anomaly anomaly(double start, std::optional<double> end, AnomalySeverity severity,
                AnomalyType type = AnomalyType::elapsedSpike, LogType log = LogType::stats) {
    Anomaly a;
    a.id = QUuid::createUuid();
    a.timestamp = at(start);
    if (end) a.endTimestamp = at(*end);
    a.severity = severity;
    a.anomalyType = type;
    a.logType = log;
    return a;
}

TEST(AnomalySeverity, ReadsOnlyItsThreeRawValuesAndOrdersByThem) {
    EXPECT_EQ(anomalySeverityFromRawValue(0), AnomalySeverity::info);
    EXPECT_EQ(anomalySeverityFromRawValue(2), AnomalySeverity::critical);
    // 3 and -1 lie just outside the valid range 0 to 2 and must give no value rather than a
    // clamped one.
    EXPECT_EQ(anomalySeverityFromRawValue(3), std::nullopt);
    EXPECT_EQ(anomalySeverityFromRawValue(-1), std::nullopt);
    // Listed out of order so that both the maximum and the sort depend on the enum's own
    // comparison.
    std::vector<AnomalySeverity> s = {AnomalySeverity::warning, AnomalySeverity::critical,
                                      AnomalySeverity::info};
    EXPECT_EQ(*std::max_element(s.begin(), s.end()), AnomalySeverity::critical);
    std::sort(s.begin(), s.end());
    EXPECT_EQ(s, (std::vector<AnomalySeverity>{AnomalySeverity::info, AnomalySeverity::warning,
                                               AnomalySeverity::critical}));
    EXPECT_EQ(str(displayName(AnomalySeverity::warning)), "Warning");
}

TEST(AnomalyType, RawValuesAreTheEnglishNamesAndReadBackExactly) {
    EXPECT_EQ(rawValue(AnomalyType::scheduleAbort), "Schedule Aborted");
    EXPECT_EQ(rawValue(AnomalyType::apiError), "Data API Error");
    EXPECT_EQ(rawValue(AnomalyType::facAlert), "Admin Alert");
    EXPECT_EQ(str(iconName(AnomalyType::clientOutlier)), "person.badge.clock");
    // Covers the types listed in kAllAnomalyTypes, so a new type is checked here only once it is
    // in that list.
    for (AnomalyType type : kAllAnomalyTypes) {
        EXPECT_EQ(anomalyTypeFromRawValue(rawValue(type)), type);
        EXPECT_EQ(str(displayName(type)), std::string(rawValue(type)));
    }
    // Near misses: a cut-off name, the enumerator's spelling, lower case, a trailing space and the
    // empty string. Matching is exact, with no trimming or case folding.
    for (const char* bad : {"Schedule Abort", "elapsedSpike", "elapsed spike", "Elapsed Spike ", ""})
        EXPECT_EQ(anomalyTypeFromRawValue(bad), std::nullopt) << bad;
}

// The earliest start (50) comes from the second anomaly and the latest end (400) from the first,
// so taking either from the first or last element alone would fail.
TEST(Incident, DerivesItsTimesAndSeverityFromItsAnomalies) {
    const Incident incident({anomaly(100, 400, AnomalySeverity::warning),
                             anomaly(50, std::nullopt, AnomalySeverity::critical),
                             anomaly(200, 250, AnomalySeverity::warning)});
    EXPECT_EQ(incident.startTime, at(50));
    EXPECT_EQ(incident.endTime, at(400));
    EXPECT_EQ(incident.severity, AnomalySeverity::critical);
    EXPECT_EQ(incident.anomalies.size(), 3u);
    EXPECT_EQ(incident.anomalies[1].timestamp, at(50)); // kept in the given order
    EXPECT_FALSE(incident.id.isNull());
}

TEST(Incident, DurationTextTruncatesToWholeSeconds) {
    // Under a minute only seconds show, under an hour minutes and seconds, and from an hour on
    // hours and minutes with the seconds dropped: 7230 s is 2 h 0 min 30 s, written "2h 0m". Hours
    // do not roll over into days, so 90061 s gives "25h 1m".
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{0, "0s"},         {59.9, "59s"},   {60, "1m 0s"},   {303, "5m 3s"},
                 {3599, "59m 59s"}, {3600, "1h 0m"}, {7230, "2h 0m"}, {90061, "25h 1m"}};
    for (const auto& c : cases) {
        // A single anomaly starting at 0 makes the incident last exactly c.seconds; 59.9 is stored
        // as 59,900 ms and must not round up to a minute.
        const Incident incident({anomaly(0, c.seconds, AnomalySeverity::critical)});
        EXPECT_EQ(str(incident.durationText()), c.text) << c.seconds;
    }
}

TEST(Incident, SummaryTextCountsLogTypesAndTheFourMostFrequentAnomalyTypes) {
    // Time and severity are the same for each anomaly, so the text can differ only through the
    // types, the logs and their order.
    const auto of = [](std::vector<std::pair<AnomalyType, LogType>> kinds) {
        std::vector<Anomaly> list;
        for (const auto& [type, log] : kinds)
            list.push_back(anomaly(0, std::nullopt, AnomalySeverity::critical, type, log));
        return str(Incident(std::move(list)).summaryText());
    };
    EXPECT_EQ(of({{AnomalyType::apiError, LogType::fmdapi}}), "1 log type: 1 Data API Error");
    // The same type from two logs is merged into one count, while the logs are still counted
    // separately.
    EXPECT_EQ(of({{AnomalyType::apiError, LogType::fmdapi}, {AnomalyType::apiError, LogType::wpe}}),
              "2 log types: 2 Data API Error");
    // The crash is given first but named last, because the higher count goes first: 3 spikes
    // before 1 crash.
    EXPECT_EQ(of({{AnomalyType::processCrash, LogType::event},
                  {AnomalyType::elapsedSpike, LogType::stats},
                  {AnomalyType::elapsedSpike, LogType::stats},
                  {AnomalyType::elapsedSpike, LogType::stats}}),
              "2 log types: 3 Elapsed Spike, 1 Process Crash");
    // Six types: only the four most frequent are named.
    EXPECT_EQ(of({{AnomalyType::slowCall, LogType::topCallStats},
                  {AnomalyType::slowCall, LogType::topCallStats},
                  {AnomalyType::accessDenied, LogType::access},
                  {AnomalyType::accessDenied, LogType::access},
                  {AnomalyType::cacheHitDrop, LogType::stats},
                  {AnomalyType::cacheHitDrop, LogType::stats},
                  {AnomalyType::facAlert, LogType::fac},
                  {AnomalyType::facAlert, LogType::fac},
                  {AnomalyType::errorEvent, LogType::event},
                  {AnomalyType::scriptError, LogType::scriptEvent}}),
              "6 log types: 2 Slow Call, 2 Access Denied, 2 Cache Hit Drop, 2 Admin Alert");
}

} // namespace
