// The session record: its duration text and the names of its enumerations.

#include "analysis/timeline/GanttSession.h"

#include "GanttTestSupport.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Checks how a session's times become text, how enumeration values map to and from their raw
// strings, and what stays equal when sessions are built twice. The duration cases run from a table
// through the free function, and one bare session goes through the member. The last test builds
// from entries held by a fixture, which must outlive the views into its texts.
TEST(GanttDurationText, FollowsTheStepsOfSecondsMinutesAndHours) {
    const EpochMs start = 1'700'000'000'000;
    const struct {
        std::optional<std::int64_t> ms; // end − start; none: no end
        const char* expected;
    } cases[] = {
        {std::nullopt, "Running..."},
        {0, "0ms"},
        {400, "400ms"},
        {999, "999ms"},
        {1000, "1.0s"},
        {59'960, "60.0s"}, // rounded only after the test against 60 s
        {60'000, "1m 0s"},
        {725'000, "12m 5s"},
        {3'599'900, "59m 59s"}, // the fraction is dropped, not rounded
        {3'600'000, "1h 0m"},
        {7'650'000, "2h 7m"},
        {(25 * 3600 + 61) * 1000LL, "25h 1m"}, // hours are not folded into days
        {-2000, "-2000ms"},                    // an end before the start
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // No end and a zero length must stay apart: nullopt passes through and reads "Running...",
        // while 0 becomes an end equal to the start and reads "0ms".
        const std::optional<EpochMs> end = c.ms ? std::optional<EpochMs>(start + *c.ms) : std::nullopt;
        EXPECT_EQ(ganttDurationText(start, end), QString::fromLatin1(c.expected));
    }
}

TEST(GanttDurationText, RunningWhateverTheStatusWithoutAnEnd) {
    GanttSession s;
    s.status = GanttSessionStatus::timeout;
    EXPECT_EQ(s.durationText(), QStringLiteral("Running..."));
}

TEST(GanttSessionEnums, RawValuesRoundTripExactlyAndNothingElse) {
    // The lookup returns an optional, so a raw value it doesn't recognise fails the comparison
    // too.
    for (GanttSessionType t : kAllGanttSessionTypes)
        EXPECT_EQ(ganttSessionTypeFromRawValue(rawValue(t)), t);
    for (GanttSessionStatus s : kAllGanttSessionStatuses)
        EXPECT_EQ(ganttSessionStatusFromRawValue(rawValue(s)), s);
    EXPECT_EQ(ganttSessionTypeFromRawValue(u"Data API"), GanttSessionType::dataAPI);
    // Case and the space both count: only "Data API" matches.
    EXPECT_EQ(ganttSessionTypeFromRawValue(u"data api"), std::nullopt);
    EXPECT_EQ(ganttSessionTypeFromRawValue(u"DataAPI"), std::nullopt);
    EXPECT_EQ(ganttSessionStatusFromRawValue(u"Scripting error"), std::nullopt);
}

TEST(GanttSessionIdentity, EveryBuildGivesNewIds) {
    test::GanttEntries in;
    in.access("10:00:00", 638, "Jane", {.type = "Pro"}).access("10:05:00", 22, "Jane");
    const auto first = GanttDataBuilder::buildSessions(in.events(), in.accessEntries());
    const auto second = GanttDataBuilder::buildSessions(in.events(), in.accessEntries());
    // Stops the test here if nothing was built, since first[0] below would read past an empty
    // list.
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    // An id therefore can't find the same session again after a rebuild, though its times still
    // match.
    EXPECT_NE(first[0].id, second[0].id);
    EXPECT_EQ(first[0].startTime, second[0].startTime);
    EXPECT_EQ(first[0].endTime, second[0].endTime);
}

} // namespace
} // namespace quorvane
