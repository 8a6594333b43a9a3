// logdump's JSON Lines of an anomaly analysis: field order, case names, UTC
// times, nulls for absent values, and incidents naming anomalies by position.

#include "logdump/AnomalyJson.h"

#include "AnomalyTestSupport.h"

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

// Compares the whole output as one string, so a change in field order, spacing, number format or
// the newline after each record fails the test.
TEST(AnomalyJson, WritesOneRecordPerAnomalyThenPerIncident) {
    Anomaly crash;
    crash.id = QUuid::createUuid();
    // Half a second shows that milliseconds are written: 10:00:00 plus 500 ms gives
    // "10:00:00.500Z".
    crash.timestamp = at(0.5);
    crash.logType = LogType::event;
    crash.severity = AnomalySeverity::critical;
    crash.anomalyType = AnomalyType::processCrash;
    crash.summary = QStringLiteral("Process crash (Event 701)");
    // The quotes and the line break must come out escaped, or the record would no longer be valid
    // JSON on a single line.
    crash.detail = QStringLiteral("\"fmsase\" stopped\n");
    crash.entryCount = 1;

    // Copied while the end time, metric and threshold are still unset; crash keeps them absent,
    // which is what its three nulls check.
    Anomaly slow = crash;
    slow.id = QUuid::createUuid();
    slow.timestamp = at(60);
    slow.endTimestamp = at(300);
    slow.logType = LogType::topCallStats;
    slow.severity = AnomalySeverity::warning;
    slow.anomalyType = AnomalyType::slowCall;
    slow.summary = QStringLiteral("2 slow calls (50% of window, peak 2.00 s)");
    slow.detail = QStringLiteral("Operations: Find");
    slow.entryCount = 2;
    // This whole number is expected in exponent form, 2e+06, while the threshold's extra half
    // makes it 1000000.5.
    slow.metric = 2'000'000;
    slow.threshold = 1'000'000.5;

    const std::vector<Anomaly> anomalies = {crash, slow};
    // Built in the reverse order of the anomalies list, so the expected positions are [1,0]: slow
    // is at index 1, crash at index 0.
    const std::vector<Incident> incidents = {Incident({slow, crash})};
    std::string out;
    tools::appendAnomalyAnalysisJson(anomalies, incidents, out);
    EXPECT_EQ(
        out,
        R"j({"record":"anomaly","type":"processCrash","severity":"critical","logType":"event",)j"
        R"j("timestamp":"2024-03-05T10:00:00.500Z","endTimestamp":null,"summary":"Process crash (Event 701)",)j"
        R"j("detail":"\"fmsase\" stopped\n","entryCount":1,"metric":null,"threshold":null})j"
        "\n"
        R"j({"record":"anomaly","type":"slowCall","severity":"warning","logType":"topCallStats",)j"
        R"j("timestamp":"2024-03-05T10:01:00.000Z","endTimestamp":"2024-03-05T10:05:00.000Z",)j"
        R"j("summary":"2 slow calls (50% of window, peak 2.00 s)","detail":"Operations: Find",)j"
        R"j("entryCount":2,"metric":2e+06,"threshold":1000000.5})j"
        "\n"
        R"j({"record":"incident","startTime":"2024-03-05T10:00:00.500Z","endTime":"2024-03-05T10:05:00.000Z",)j"
        R"j("severity":"critical","anomalies":[1,0]})j"
        "\n");
}
