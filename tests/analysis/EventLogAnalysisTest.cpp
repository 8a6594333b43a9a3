// The Event log figures: quoted names, bucket widths, the summary pass, the top
// error IDs, the schedule rows, the disconnect clustering and the timeline,
// over small hand-made entry lists.

#include "analysis/EventLogAnalysis.h"

#include "model/Timestamps.h"
#include "support/CaseNames.h"

#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace quorvane;

namespace {

constexpr EpochMs kT0 = 1709632800000; // 2024-03-05 10:00:00 UTC

EventLogEntry entry(EpochMs t, Severity severity, EventCategory category, std::string_view description = {},
                    std::int64_t eventId = 1) {
    EventLogEntry e;
    e.timestamp = t;
    e.severity = severity;
    e.category = category;
    e.description = Text(description);
    e.eventId = eventId;
    return e;
}

EventLogEntry info(EpochMs t, EventCategory c = EventCategory::other, std::string_view d = {}) {
    return entry(t, Severity::information, c, d);
}

// --- quoted names -------------------------------------------------------------

struct NameCase {
    const char* text;
    std::optional<std::string_view> database;
    std::optional<std::string_view> schedule;
};

class EventQuotedNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(EventQuotedNames, FindTheFirstQuotedNameAfterTheWord) {
    EXPECT_EQ(quotedDatabaseName(GetParam().text), GetParam().database);
    EXPECT_EQ(quotedScheduleName(GetParam().text), GetParam().schedule);
}

INSTANTIATE_TEST_SUITE_P(
    Event, EventQuotedNames,
    ::testing::Values(NameCase{"Opening database \"Sales\"...", "Sales", std::nullopt},
                      NameCase{"Datenbank \"Verkauf\" geöffnet", "Verkauf", std::nullopt},
                      NameCase{"Schedule \"Nightly\" running.", std::nullopt, "Nightly"},
                      NameCase{"Zeitplan \"Nightly\" läuft.", std::nullopt, "Nightly"},
                      // Case matters: neither word matches.
                      NameCase{"Database \"Sales\" schedule \"Nightly\"", std::nullopt, std::nullopt},
                      // An empty name is no match; the search goes on to the next one.
                      NameCase{"Schedule \"\" then Schedule \"Real\"", std::nullopt, "Real"},
                      NameCase{"database \"unclosed", std::nullopt, std::nullopt},
                      NameCase{"database  \"two blanks\"", std::nullopt, std::nullopt},
                      // The leftmost of the two words counts.
                      NameCase{"Zeitplan \"A\" and Schedule \"B\"", std::nullopt, "A"},
                      NameCase{"Schedule \"Backup\" of database \"Sales\" ran", "Sales", "Backup"},
                      // A closing quote may open the other kind's name.
                      NameCase{"Schedule \"a database \"b\"", "b", "a database "},
                      NameCase{"x\"Datenbank \"V\" database \"W\"", "V", std::nullopt},
                      NameCase{"", std::nullopt, std::nullopt}),
    test::NumberedNameFrom<&NameCase::text>{});

// --- bucket width ---------------------------------------------------------------

TEST(EventTimelineBuckets, WidthGrowsWithTheSpanAtTheStatedEdges) {
    const struct {
        double span;
        double bucket;
    } cases[] = {{0, 60},       {3599, 60},     {3600, 300},     {86399, 300},
                 {86400, 3600}, {604799, 3600}, {604800, 14400}, {30 * 86400.0, 14400}};
    for (const auto& c : cases)
        EXPECT_EQ(timelineBucketSeconds(c.span), c.bucket) << c.span;
}

// --- the whole computation ----------------------------------------------------

TEST(EventLogResults, EmptyWindowGivesTheEmptyResults) {
    const EventLogResults r = computeEventLogResults(std::span<const EventLogEntry>(), std::nullopt);
    EXPECT_EQ(r.summary.errorCount + r.summary.warningCount + r.summary.restartCount, 0);
    EXPECT_TRUE(r.summary.presentCategories.empty());
    EXPECT_TRUE(r.topErrorEventIds.empty());
    EXPECT_TRUE(r.scheduleSummaries.empty());
    EXPECT_TRUE(r.timelineSeries.empty());
    EXPECT_FALSE(r.disconnectClustered);
    EXPECT_EQ(r.timelineBucketSeconds, 300);
}

TEST(EventLogResults, SummaryCountsNamesAndCategoriesOverTheWholeWindow) {
    const std::vector<EventLogEntry> entries = {
        entry(kT0, Severity::error, EventCategory::processCrash, "crash 1"),
        entry(kT0 + 1, Severity::warning, EventCategory::other, "Opening database \"Sales\""),
        entry(kT0 + 2, Severity::information, EventCategory::serverStarted, "database \"Sales\" again"),
        entry(kT0 + 3, Severity::information, EventCategory::scheduleAborted, "Schedule \"A\" aborted"),
        entry(kT0 + 4, Severity::error, EventCategory::processCrash, "crash 2 of database \"sales\""),
        entry(kT0 + 5, Severity::other, EventCategory::backup, "Zeitplan \"A\" ok"),
    };
    // The category filter narrows the timeline only.
    const EventLogResults r = computeEventLogResults(entries, EventCategory::network);
    const EventSummary& s = r.summary;
    EXPECT_EQ(s.errorCount, 2);
    EXPECT_EQ(s.warningCount, 1);
    EXPECT_EQ(s.restartCount, 1);
    ASSERT_EQ(s.crashes.size(), 2u);
    EXPECT_EQ(s.crashes[1].description, std::string_view("crash 2 of database \"sales\""));
    ASSERT_EQ(s.aborts.size(), 1u);
    EXPECT_EQ(s.uniqueDatabaseCount, 2); // "Sales" twice, "sales" once
    EXPECT_EQ(s.uniqueScheduleCount, 1);
    EXPECT_EQ(s.presentCategories,
              (std::vector<EventCategory>{EventCategory::processCrash, EventCategory::scheduleAborted,
                                          EventCategory::serverStarted, EventCategory::backup,
                                          EventCategory::other}));
    EXPECT_TRUE(r.timelineSeries.empty());
    EXPECT_EQ(r.timelineBucketSeconds, 300);
}

TEST(EventLogResults, TopErrorIdsKeepTheTenMostFrequentWithShortSamples) {
    const std::string longText(300, 'x');
    std::vector<EventLogEntry> entries;
    // ID 100 + k occurs k + 1 times (k = 0..10): eleven IDs; ID 100 once, with a 300-character text.
    for (int k = 0; k <= 10; ++k)
        for (int n = 0; n <= k; ++n)
            entries.push_back(entry(kT0, Severity::error, EventCategory::other,
                                    k == 0 ? std::string_view(longText) : std::string_view("short"),
                                    100 + k));
    entries.push_back(entry(kT0, Severity::warning, EventCategory::other, "not an error", 110));
    const auto top = computeEventLogResults(entries, std::nullopt).topErrorEventIds;
    ASSERT_EQ(top.size(), 10u);
    EXPECT_EQ(top.front(), (ErrorEventCount{110, 11, QStringLiteral("short")}));
    EXPECT_EQ(top.back().eventId, 101);
    for (const auto& row : top)
        EXPECT_NE(row.eventId, 100);

    const std::vector<EventLogEntry> one = {entry(kT0, Severity::error, EventCategory::other, longText, 7)};
    EXPECT_EQ(computeEventLogResults(one, std::nullopt).topErrorEventIds.front().sample.size(), 120);
}

TEST(EventLogResults, SampleCountsCharactersNotUtf16Units) {
    std::string text;
    for (int i = 0; i < 130; ++i)
        text += "\xF0\x9F\x98\x80"; // U+1F600, two UTF-16 units
    const QString sample = leadingCharacters(QString::fromStdString(text), 120);
    EXPECT_EQ(sample.size(), 240);
    EXPECT_TRUE(sample.back().isLowSurrogate());
}

TEST(EventLogResults, ScheduleRowsCountByCategoryAndSortByName) {
    using C = EventCategory;
    const std::vector<EventLogEntry> entries = {
        info(kT0 + 5000, C::scheduleRunning, "Schedule \"Nightly\" running"),
        info(kT0 + 1000, C::scheduleRunning, "Zeitplan \"Nightly\" läuft"), // earlier: lastRun stays
        info(kT0, C::scheduleError, "Schedule \"Nightly\" script error"),
        info(kT0, C::scheduleTimeout, "Schedule \"Nightly\" timed out"),
        info(kT0, C::scheduleAborted, "Schedule \"Archive\" aborted"),
        info(kT0, C::scheduleStarted, "Schedule \"Backup\" started"),
        info(kT0, C::scheduleCompleted, "Schedule \"Backup\" completed"),
        info(kT0, C::scheduleQueued, "Schedule \"Queued Only\" queued"), // not a counted category
        info(kT0, C::scheduleRunning, "A schedule without a quoted name"),
        info(kT0, C::scheduleRunning, "Schedule \"a lower\" running"),
    };
    const auto rows = computeEventLogResults(entries, std::nullopt).scheduleSummaries;
    const std::vector<ScheduleSummary> expected = {
        {QStringLiteral("Archive"), 0, 0, 0, 1, std::nullopt},
        {QStringLiteral("Backup"), 0, 0, 0, 0, std::nullopt},
        {QStringLiteral("Nightly"), 2, 1, 1, 0, kT0 + 5000},
        {QStringLiteral("a lower"), 1, 0, 0, 0, kT0}, // case-sensitive order: capitals first
    };
    EXPECT_EQ(rows, expected);
}

struct ClusterCase {
    const char* name;
    std::vector<int> seconds; // disconnect times, any order
    bool clustered;
};

class EventDisconnectClusters : public ::testing::TestWithParam<ClusterCase> {};

TEST_P(EventDisconnectClusters, ThreeWithinTwoMinutesOfTheFirst) {
    std::vector<EventLogEntry> entries;
    for (int s : GetParam().seconds)
        entries.push_back(info(kT0 + s * 1000LL, EventCategory::clientDisconnect));
    entries.push_back(info(kT0, EventCategory::other)); // not a disconnect
    const EventLogResults r = computeEventLogResults(entries, std::nullopt);
    EXPECT_EQ(r.disconnectClustered, GetParam().clustered);
    ASSERT_EQ(r.disconnectEntries.size(), GetParam().seconds.size());
    for (std::size_t i = 1; i < r.disconnectEntries.size(); ++i)
        EXPECT_LE(r.disconnectEntries[i - 1].timestamp, r.disconnectEntries[i].timestamp);
}

INSTANTIATE_TEST_SUITE_P(Event, EventDisconnectClusters,
                         ::testing::Values(ClusterCase{"atTheLimit", {0, 60, 120}, true},
                                           ClusterCase{"oneSecondLate", {0, 60, 121}, false},
                                           ClusterCase{"two", {0, 1}, false},
                                           ClusterCase{"secondWindow", {0, 100, 200, 210}, true},
                                           ClusterCase{"unsortedInput", {120, 0, 60}, true},
                                           ClusterCase{"none", {}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- timeline -------------------------------------------------------------------

TEST(EventLogTimeline, OneEntryGivesThreePointsAtItsBucket) {
    const struct {
        Severity severity;
        std::array<double, 3> values; // information, warnings, errors
    } cases[] = {{Severity::information, {1, 0, 0}},
                 {Severity::warning, {0, 1, 0}},
                 {Severity::error, {0, 0, 1}},
                 {Severity::other, {0, 0, 0}}};
    for (const auto& c : cases) {
        const std::vector<EventLogEntry> entries = {entry(kT0 + 30'500, c.severity, EventCategory::other)};
        const EventLogResults r = computeEventLogResults(entries, std::nullopt);
        EXPECT_EQ(r.timelineBucketSeconds, 60);
        ASSERT_EQ(r.timelineSeries.size(), 3u);
        // The reduction orders the series by name: Errors, Information, Warnings.
        const std::vector<TimeSeriesDataPoint> expected = {{kT0, errorsSeriesName(), c.values[2]},
                                                           {kT0, informationSeriesName(), c.values[0]},
                                                           {kT0, warningsSeriesName(), c.values[1]}};
        EXPECT_EQ(r.timelineSeries, expected);
    }
}

TEST(EventLogTimeline, BucketsAlignToTheEpochAndCoverTheSpan) {
    // 300 s buckets: 10:07:30 lies in the bucket from 10:05:00.
    std::vector<EventLogEntry> entries = {info(kT0 + 450'000), info(kT0 + 450'000 + 7200'000)};
    EventLogResults r = computeEventLogResults(entries, std::nullopt);
    EXPECT_EQ(r.timelineBucketSeconds, 300);
    EXPECT_EQ(r.timelineSeries.front().date, kT0 + 300'000);
    EXPECT_EQ(r.timelineSeries.size(), 3u * 25);

    // Thirty days from midnight UTC in 4-hour buckets: indices 0 to 180.
    const EpochMs midnight = kT0 - 10 * 3600'000;
    entries = {entry(midnight + 3600'000, Severity::error, EventCategory::other), info(midnight),
               info(midnight + 30LL * 86400'000)};
    r = computeEventLogResults(entries, std::nullopt);
    EXPECT_EQ(r.timelineBucketSeconds, 14400);
    ASSERT_EQ(r.timelineSeries.size(), 3u * 181);
    for (const auto& p : r.timelineSeries)
        EXPECT_EQ((p.date - midnight) % (14400 * 1000), 0);
    double errors = 0;
    for (const auto& p : r.timelineSeries)
        if (p.series == errorsSeriesName()) errors += p.value;
    EXPECT_EQ(errors, 1);
}

TEST(EventLogTimeline, TheCategoryFilterNarrowsOnlyTheTimeline) {
    const std::vector<EventLogEntry> entries = {
        entry(kT0, Severity::error, EventCategory::processCrash),
        entry(kT0 + 120'000, Severity::warning, EventCategory::backup),
        entry(kT0 + 10 * 3600'000, Severity::information, EventCategory::backup)};
    const EventLogResults r = computeEventLogResults(entries, EventCategory::backup);
    EXPECT_EQ(r.summary.errorCount, 1);
    EXPECT_EQ(r.timelineBucketSeconds, 300); // the span of the backups alone: 9 h 58 min
    double total = 0;
    for (const auto& p : r.timelineSeries) {
        if (p.series == errorsSeriesName()) {
            EXPECT_EQ(p.value, 0);
        }
        total += p.value;
    }
    EXPECT_EQ(total, 2);
}

TEST(EventLogTimeline, LongSeriesAreReducedToThePointBudget) {
    // 500 days of one entry a day: 14400 s buckets, 3001 per series before the reduction.
    std::vector<EventLogEntry> entries;
    for (int d = 0; d <= 500; ++d)
        entries.push_back(info(kT0 + d * 86400'000LL));
    const EventLogResults r = computeEventLogResults(entries, std::nullopt);
    EXPECT_LE(r.timelineSeries.size(), 3u * kTimelinePointBudget);
    EXPECT_GT(r.timelineSeries.size(), 0u);
}

// --- segments ---------------------------------------------------------------------

EntryView<EventLogEntry> viewOf(std::vector<EventLogEntry> entries) {
    auto list = std::make_shared<const LogEntryList>(EntryVector(std::move(entries)),
                                                     std::vector<LogEntryList::Owner>{});
    return EntryView<EventLogEntry>(FilteredEntries(list, nullptr));
}

void expectSameEntries(const std::vector<EventLogEntry>& a, const std::vector<EventLogEntry>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].id, b[i].id) << i;
        EXPECT_EQ(a[i].timestamp, b[i].timestamp) << i;
    }
}

void expectSameResults(const EventLogResults& a, const EventLogResults& b) {
    EXPECT_EQ(a.summary.errorCount, b.summary.errorCount);
    EXPECT_EQ(a.summary.warningCount, b.summary.warningCount);
    EXPECT_EQ(a.summary.restartCount, b.summary.restartCount);
    expectSameEntries(a.summary.crashes, b.summary.crashes);
    expectSameEntries(a.summary.aborts, b.summary.aborts);
    EXPECT_EQ(a.summary.uniqueDatabaseCount, b.summary.uniqueDatabaseCount);
    EXPECT_EQ(a.summary.uniqueScheduleCount, b.summary.uniqueScheduleCount);
    EXPECT_EQ(a.summary.presentCategories, b.summary.presentCategories);
    EXPECT_EQ(a.topErrorEventIds, b.topErrorEventIds);
    EXPECT_EQ(a.scheduleSummaries, b.scheduleSummaries);
    expectSameEntries(a.disconnectEntries, b.disconnectEntries);
    EXPECT_EQ(a.disconnectClustered, b.disconnectClustered);
    EXPECT_EQ(a.timelineSeries, b.timelineSeries);
    EXPECT_EQ(a.timelineBucketSeconds, b.timelineBucketSeconds);
    EXPECT_EQ(a.timelineLeftOut, b.timelineLeftOut);
}

// A long log is tallied in segments on several cores and joined: every
// figure, row and order as one pass in order gives, whichever cut, also for
// a narrowed selection and with a category filter.
TEST(EventLogResults, AnyCutIntoSegmentsGivesTheFiguresOfOnePass) {
    using C = EventCategory;
    std::deque<std::string> texts; // the entries' bytes
    const auto text = [&](std::string s) { return std::string_view(texts.emplace_back(std::move(s))); };
    const C scheduleCategories[] = {C::scheduleStarted, C::scheduleRunning, C::scheduleError,
                                    C::scheduleTimeout, C::scheduleAborted, C::scheduleCompleted,
                                    C::scheduleQueued};
    const Severity severities[] = {Severity::information, Severity::warning, Severity::error,
                                   Severity::other};
    std::vector<EventLogEntry> list;
    const int n = 6000;
    for (int i = 0; i < n; ++i) {
        // Time runs forward, a minute or so a step, two entries at a time,
        // but steps back now and then, so disconnects arrive out of order
        // across any cut, some at equal times. A long enough stretch has
        // too many minutes for counting the timeline by minute.
        const EpochMs t = kT0 + 61'000LL * ((i / 2) % 850) + (i % 400 == 0 ? -50'000 : 0);
        const Severity severity = severities[(i * 7) % 4];
        // Error IDs first seen late in the log, and counts that tie.
        const std::int64_t eventId = i < 3000 ? 10 + (i * 3) % 14 : 30 + (i * 5) % 11;
        C category = C::other;
        std::string description = "Entry " + std::to_string(i);
        if (i % 5 == 0) {
            // Schedule runs whose latest run lies in another segment than
            // their first mention; a name seen only by an uncounted category;
            // names alike but for letter case.
            category = scheduleCategories[(i / 5) % 7];
            const int s = (i / 35) % 9;
            description = std::string(s % 2 ? "Schedule \"" : "Zeitplan \"") +
                          (s % 3 ? "Nightly" : "nightly") + std::to_string(s / 3) + "\" " + std::to_string(i);
            if (category == C::scheduleQueued)
                description = "Schedule \"Queued " + std::to_string(i % 3) + "\"";
        } else if (i % 7 == 0 || i % 7 == 1) {
            category = C::clientDisconnect;
        } else if (i % 11 == 0) {
            category = i % 2 ? C::processCrash : C::serverStarted;
        } else if (i % 13 == 0) {
            category = C::backup;
            description = "Opening database \"Db" + std::to_string(i % 40) + "\" of Schedule \"Backup\"";
        } else if (i % 17 == 0) {
            description = "Datenbank \"db" + std::to_string(i % 23) + "\" wird geöffnet";
        }
        EventLogEntry e = entry(t, severity, category, text(description), eventId);
        e.id = static_cast<EntryId>(i + 1);
        list.push_back(e);
    }
    const EntryView<EventLogEntry> all = viewOf(std::move(list));
    RowIndices window;
    for (std::uint32_t row = 0; row < n; ++row)
        if (row % 3 != 1) window.push_back(row);
    const EntryView<EventLogEntry> narrowed(
        FilteredEntries(all.selection().list(), std::make_shared<const RowIndices>(std::move(window))));
    for (const EntryView<EventLogEntry>* entries : {&all, &narrowed}) {
        for (const std::optional<C> filter : {std::optional<C>(), std::optional<C>(C::clientDisconnect)}) {
            const EventLogResults one = computeEventLogResults(*entries, filter, 1);
            ASSERT_EQ(one.scheduleSummaries.size(), 6u);
            ASSERT_EQ(one.topErrorEventIds.size(), kTopErrorEventIdLimit);
            ASSERT_GT(one.disconnectEntries.size(), 800u);
            ASSERT_GT(one.summary.uniqueDatabaseCount, 40);
            expectSameResults(computeEventLogResults(*entries, filter), one);
            for (const std::size_t segments : {2, 3, 7, 64, 5000}) {
                SCOPED_TRACE(testing::Message() << segments << " segments");
                expectSameResults(computeEventLogResults(*entries, filter, segments), one);
            }
        }
    }
}

} // namespace
