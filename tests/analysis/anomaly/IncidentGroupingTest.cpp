// Incident grouping: the strict gap and span tests, what is dropped, and the
// order of the result.

#include "analysis/anomaly/IncidentGrouping.h"

#include "AnomalyTestSupport.h"
#include "analysis/anomaly/AnomalyDetection.h"

#include <gtest/gtest.h>
#include <limits>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Checks how groupIntoIncidents gathers anomalies into incidents. make builds the anomalies from
// short start, end and severity entries and stores each input position in entryCount; shape reads
// those positions back, so an expected result is a plain list of index lists. The first table
// covers what joins, splits or is dropped, and the later tests cover derived times, the order of
// the result and a gap limit that is NaN.
constexpr auto W = AnomalySeverity::warning;
constexpr auto C = AnomalySeverity::critical;
constexpr auto I = AnomalySeverity::info;

struct Given {
    double start;
    // Without a value the anomaly is a point in time, and its start also serves as its end.
    std::optional<double> end;
    AnomalySeverity severity = W;
};

std::vector<Anomaly> make(const std::vector<Given>& givens) {
    std::vector<Anomaly> out;
    for (std::size_t i = 0; i < givens.size(); ++i) {
        Anomaly a;
        a.id = QUuid::createUuid();
        a.timestamp = at(givens[i].start);
        if (givens[i].end) a.endTimestamp = at(*givens[i].end);
        a.severity = givens[i].severity;
        a.entryCount = static_cast<std::int64_t>(i); // marks the input position
        out.push_back(a);
    }
    return out;
}

// Each incident as the input positions of its anomalies.
std::vector<std::vector<std::int64_t>> shape(const std::vector<Incident>& incidents) {
    std::vector<std::vector<std::int64_t>> out;
    for (const Incident& incident : incidents) {
        // Adds an empty list for this incident first, so that back() below refers to it and not to
        // the previous one.
        out.emplace_back();
        for (const Anomaly& a : incident.anomalies)
            out.back().push_back(a.entryCount);
    }
    return out;
}

struct GroupCase {
    const char* name;
    std::vector<Given> anomalies;
    std::vector<std::vector<std::int64_t>> expected;
};

TEST(GroupIntoIncidents, AppliesTheGapAndSpanStrictlyAndDropsLoneWarnings) {
    std::vector<Given> every250;
    // Gives 16 anomalies from 0 to 3750 s. The gaps of 250 s would all join, but 3750 s breaks the
    // 3600 s span, so positions 0 to 14 stay together and the last, a lone warning, is dropped.
    for (int s = 0; s <= 3750; s += 250)
        every250.push_back({static_cast<double>(s), std::nullopt});
    std::vector<std::int64_t> first15(15);
    for (int i = 0; i < 15; ++i)
        first15[i] = i;

    // Both limits include their exact value. The gap runs from the group's end, so 1250 follows
    // 1000 by 250 s. The span counts the newcomer's end, so one reaching 3600.001 cannot join a
    // group begun at 0. Where two warnings split, both are alone and the result is empty. Info
    // anomalies are passed over but still take up a position, hence {0, 2}.
    const GroupCase cases[] = {
        {"a gap of 200 joins, the lone third warning is dropped", {{0, {}}, {200, {}}, {600, {}}}, {{0, 1}}},
        {"a gap of exactly 300 joins", {{0, {}}, {300, {}}}, {{0, 1}}},
        {"a gap of 300.001 splits", {{0, {}}, {300.001, {}}}, {}},
        {"the gap counts from the group's end", {{0, 1000}, {1250, {}}}, {{0, 1}}},
        {"a span of more than 3600 opens a new group", every250, {first15}},
        {"a span of exactly 3600 joins", {{0, {}}, {100, 3600}}, {{0, 1}}},
        {"an anomaly ending beyond the span splits", {{0, {}}, {100, 3600.001}}, {}},
        {"a long first anomaly stays alone", {{0, 5000}, {100, {}}}, {}},
        {"a lone critical is kept", {{0, {}, C}, {10000, {}}}, {{0}}},
        {"info neither joins nor splits", {{0, {}}, {100, {}, I}, {250, {}}}, {{0, 2}}},
        {"only info gives nothing", {{0, {}, I}, {1, {}, I}}, {}},
        {"equal timestamps keep the given order", {{5, {}}, {5, {}}, {0, {}}}, {{2, 0, 1}}},
        {"nothing", {}, {}},
    };
    for (const GroupCase& c : cases) {
        // The rows are written for a gap of 300 s and a span of 3600 s; changing either constant
        // means new numbers above.
        const auto incidents = groupIntoIncidents(make(c.anomalies), kIncidentGapSecs, kIncidentMaxSpanSecs);
        EXPECT_EQ(shape(incidents), c.expected) << c.name;
    }
}

TEST(GroupIntoIncidents, DerivesTimesFromTheGroup) {
    const auto incidents = groupIntoIncidents(make({{0, 1000}, {1250, {}}}), 300, 3600);
    ASSERT_EQ(incidents.size(), 1u);
    EXPECT_EQ(incidents[0].startTime, at(0));
    // The second anomaly has no end, so its start closes the incident.
    EXPECT_EQ(incidents[0].endTime, at(1250));
    EXPECT_EQ(incidents[0].severity, W);
}

TEST(GroupIntoIncidents, OrdersBySeverityThenSizeThenTime) {
    // Groups, far apart, in time order: five warnings; critical+warning;
    // critical alone; three with a critical; critical alone.
    const std::vector<Given> givens = {
        {0, {}},        {10, {}},       {20, {}},    {30, {}}, {40, {}}, // 0-4: 5 warnings
        {10000, {}, C}, {10010, {}},                                     // 5-6
        {20000, {}, C},                                                  // 7
        {30000, {}},    {30010, {}, C}, {30020, {}},                     // 8-10
        {40000, {}, C},                                                  // 11
    };
    const auto incidents = groupIntoIncidents(make(givens), 300, 3600);
    // Critical groups come first, the larger ones ahead; 7 and 11 tie on both and follow by time.
    // The five warnings come last although they are the largest group. One critical among
    // warnings, as in 8 to 10, makes the whole group critical.
    EXPECT_EQ(shape(incidents),
              (std::vector<std::vector<std::int64_t>>{{8, 9, 10}, {5, 6}, {7}, {11}, {0, 1, 2, 3, 4}}));
}

// Comparisons with NaN are false, so joining has to require a gap within the limit; a check for
// exceeding it would merge these two. Both are critical because lone warnings would be dropped,
// leaving nothing to count.
TEST(GroupIntoIncidents, AGapThatIsNotANumberSplitsEverything) {
    const auto incidents =
        groupIntoIncidents(make({{0, {}, C}, {0, {}, C}}), std::numeric_limits<double>::quiet_NaN(), 3600);
    EXPECT_EQ(incidents.size(), 2u);
}

} // namespace
