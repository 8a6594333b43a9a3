// Random paths through Log Correlation's incident analysis over logs in which
// anomalies follow each other for hours, so that incident grouping cuts them
// into incidents of an hour at most at points that follow where the date
// window starts: an incident opened and some of its anomaly rows unfolded,
// then either end of the date window typed a minute or an hour away, into the
// incident, past it, or "All" clicked. After every step step 2 shows the
// incident of the new run that holds most of the anomalies it showed, with
// the rows unfolded before still unfolded where their anomalies are in it;
// only a run without any of them goes back to step 1 with "Incident No
// Longer Detected". `screen_bench --incident-paths N LOG...` walks them
// over any logs.

#include "screenwalk/IncidentPaths.h"

#include "analysis/anomaly/AnomalyDetection.h"
#include "analysis/anomaly/LogEntrySnapshot.h"
#include "app/shell/MainWindow.h"
#include "parsers/LogParsers.h"
#include "screenwalk/ScreenWalk.h"
#include "support/CaseNames.h"
#include "support/LongStreamLogs.h"
#include "support/ScreenTestSupport.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

using namespace quorvane;

namespace {

const QDateTime kStreamStart(QDate(2024, 3, 1), QTime(20, 0), QTimeZone(-8 * 3600));
constexpr int kStreamHours = 5;

struct IncidentPathCase {
    std::string name;
    std::uint32_t seed;
};

std::vector<IncidentPathCase> incidentPathCases() {
    std::vector<IncidentPathCase> cases;
    for (std::uint32_t seed = 1; seed <= 4; ++seed)
        cases.push_back({"seed " + std::to_string(seed), seed});
    return cases;
}

class IncidentPathLogs : public test::ScreenFixture {};

// The logs hold what the paths are about: incidents that follow each other
// closer than the grouping's gap, a stream cut by its one-hour cap.
TEST_F(IncidentPathLogs, HoldAStreamOfAnomaliesLongerThanAnIncidentsCap) {
    for (auto& [type, text] : test::LongStreamLogWriter(1, kStreamStart, kStreamHours).texts())
        store().ingest(parseLogTextAs(type, false, QStringLiteral("log"), FileText(std::move(text)),
                                      builtinLogParsers()));
    const std::optional<AnomalyAnalysis> analysis =
        analyzeAnomalies(LogEntrySnapshot::capture(state), DetectionThresholds::defaults());
    ASSERT_TRUE(analysis);
    std::vector<Incident> incidents = analysis->incidents;
    ASSERT_GE(incidents.size(), 3u);
    std::sort(incidents.begin(), incidents.end(),
              [](const Incident& a, const Incident& b) { return a.startTime < b.startTime; });
    int cut = 0;
    for (std::size_t i = 1; i < incidents.size(); ++i)
        cut += incidents[i].startTime - incidents[i - 1].endTime <= 300'000 ? 1 : 0;
    EXPECT_GE(cut, 2) << "incidents cut from one stream by the one-hour cap";
    for (const Incident& incident : incidents)
        EXPECT_LE(incident.endTime - incident.startTime, 3'600'000);
}

class IncidentPaths : public ::testing::TestWithParam<IncidentPathCase> {};

TEST_P(IncidentPaths, StepTwoFollowsTheAnomaliesOfItsIncident) {
    QTemporaryDir dir;
    const QStringList logs =
        test::LongStreamLogWriter(GetParam().seed, kStreamStart, kStreamHours).writeInto(QDir(dir.path()));
    ASSERT_EQ(logs.size(), 4);
    inspect::InspectedWindow window;
    window.window().resize(1200, 800);
    window.loadLogs(logs);
    inspect::IncidentPathOptions options;
    options.seed = GetParam().seed;
    options.steps = 12;
    const inspect::IncidentPathResult result = inspect::walkIncidentPath(window.window(), options);
    const std::string steps = result.steps.join(QStringLiteral("\n")).toStdString();
    RecordProperty("steps", steps); // in the XML report (--gtest_output=xml)
    EXPECT_EQ(result.checked, options.steps) << steps;
    EXPECT_GT(result.followed, 0) << steps;
    EXPECT_EQ(result.faults, 0) << result.firstFault.toStdString() << "\n" << steps;
}

INSTANTIATE_TEST_SUITE_P(, IncidentPaths, ::testing::ValuesIn(incidentPathCases()),
                         test::NameFrom<&IncidentPathCase::name>{});

} // namespace
