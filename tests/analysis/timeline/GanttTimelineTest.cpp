// The timeline's day computations: calendar days (daylight saving time with a
// pinned zone), the derived lists, counts, concurrency samples, chart rows,
// bars and the click rule.

#include "analysis/timeline/GanttTimeline.h"

#include "GanttTestSupport.h"

#include <QDateTime>
#include <QTimeZone>
#include <bit>
#include <gtest/gtest.h>
#include <random>

namespace quorvane {
namespace {

using GS = GanttSessionStatus;
using GT = GanttSessionType;

const QTimeZone kNewYork("America/New_York");

EpochMs local(int month, int day, int hour, int minute = 0, int second = 0) {
    return QDateTime(QDate(2024, month, day), QTime(hour, minute, second), kNewYork).toMSecsSinceEpoch();
}

GanttSession session(GT type, EpochMs start, std::optional<EpochMs> end, GS status = GS::completed) {
    GanttSession s;
    s.sessionType = type;
    s.scriptName = rawValue(type);
    s.startTime = start;
    s.endTime = end;
    s.status = status;
    return s;
}

SessionIndices all(const std::vector<GanttSession>& sessions) {
    return ganttVisibleSessions(sessions, GanttTypeFilter::all());
}

TEST(GanttDays, DayBoundsFollowTheZonesCalendar) {
    ASSERT_TRUE(kNewYork.isValid());
    const struct {
        const char* name;
        EpochMs inside;
        EpochMs start;
        double hours;
    } cases[] = {
        {"an ordinary day", local(3, 5, 13), local(3, 5, 0), 24},
        {"daylight saving time begins", local(3, 10, 12), local(3, 10, 0), 23},
        {"daylight saving time ends", local(11, 3, 23, 59), local(11, 3, 0), 25},
        {"the first moment belongs to the day", local(3, 5, 0), local(3, 5, 0), 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EpochMs start = ganttDayStart(c.inside, kNewYork);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(ganttDayEnd(start, kNewYork) - start, static_cast<EpochMs>(c.hours * 3600'000));
    }
    // The same instant is another day elsewhere.
    EXPECT_NE(ganttDayStart(local(3, 5, 22), QTimeZone::utc()), ganttDayStart(local(3, 5, 22), kNewYork));
}

TEST(GanttDays, VisibleSessionsDaysAndTheSelectedDay) {
    std::vector<GanttSession> s = {
        session(GT::schedule, local(3, 3, 23, 30), local(3, 4, 1, 15)), // runs past midnight
        session(GT::pro, local(3, 4, 9), std::nullopt, GS::running),    // never visible
        session(GT::go, local(3, 4, 10), local(3, 4, 11)),              // Go starts hidden
        session(GT::psos, local(3, 9, 8), local(3, 9, 9)),
        session(GT::dataAPI, local(3, 4, 12), local(3, 4, 12, 30)),
    };
    const SessionIndices visible = ganttVisibleSessions(s, GanttTypeFilter::initial());
    EXPECT_EQ(visible, (SessionIndices{0, 3, 4}));
    const auto days = ganttDaysWithSessions(s, visible, kNewYork);
    EXPECT_EQ(days, (std::vector<EpochMs>{local(3, 3, 0), local(3, 4, 0), local(3, 9, 0)}));
    // A session belongs to the day it starts on only.
    EXPECT_EQ(ganttDaySessions(s, visible, local(3, 3, 0), kNewYork), (SessionIndices{0}));
    EXPECT_EQ(ganttDaySessions(s, visible, local(3, 4, 0), kNewYork), (SessionIndices{4}));
    // Running and hidden types still get their chips.
    EXPECT_EQ(ganttPresentSessionTypes(s),
              (std::vector<GT>{GT::schedule, GT::psos, GT::pro, GT::go, GT::dataAPI}));

    GanttTypeFilter types = GanttTypeFilter::initial();
    EXPECT_TRUE(types.contains(GT::dataAPI));
    EXPECT_FALSE(types.contains(GT::webDirect));
    types.toggle(GT::schedule);
    types.toggle(GT::psos);
    types.toggle(GT::pro);
    types.toggle(GT::dataAPI);
    EXPECT_TRUE(types.isEmpty());
    EXPECT_TRUE(ganttVisibleSessions(s, types).empty());
}

// The day index read once per build gives, for every type filter, the days
// and the day's sessions that the lists over every session give: sessions
// out of start order, equal starts, open sessions, days of 23 and 25 hours and a
// zone whose change of offset skips midnight.
TEST(GanttDays, TheDayIndexAnswersAsTheListsOverEverySession) {
    std::mt19937 random(20241103);
    // Four days around 10 March, when daylight saving time begins in New
    // York, and four around 7 April, when it ends at midnight in Santiago
    // (the clock goes back to 23:00).
    const EpochMs spans[][2] = {{local(3, 8, 0), local(3, 12, 0)}, {local(4, 5, 0), local(4, 9, 0)}};
    const EpochMs to = spans[1][1];
    std::vector<GanttSession> s;
    for (int i = 0; i < 200; ++i) {
        // Every tenth starts as an earlier session does, at the same moment.
        const auto& [from, until] = spans[i % 2];
        const EpochMs start = i % 10 == 9 ? s[random() % s.size()].startTime
                                          : from + static_cast<EpochMs>(random() % (until - from));
        const auto type = kAllGanttSessionTypes[random() % kAllGanttSessionTypes.size()];
        const std::optional<EpochMs> end =
            i % 7 == 3 ? std::nullopt
                       : std::optional<EpochMs>(start + static_cast<EpochMs>(random() % 7'200'000));
        s.push_back(session(type, start, end));
    }
    // In start order, as the builder gives them, but for a few out of place.
    std::stable_sort(s.begin(), s.end(),
                     [](const auto& a, const auto& b) { return a.startTime < b.startTime; });
    for (int i = 0; i < 12; ++i)
        std::swap(s[random() % s.size()], s[random() % s.size()]);
    for (const char* zoneName : {"America/New_York", "UTC", "Asia/Kathmandu", "America/Santiago"}) {
        const QTimeZone zone(zoneName);
        ASSERT_TRUE(zone.isValid()) << zoneName;
        SCOPED_TRACE(zoneName);
        const GanttDayIndex index = ganttIndexDays(s, zone);
        for (unsigned bits = 0; bits < (1u << kAllGanttSessionTypes.size()); ++bits) {
            // Each type alone, all of them, none and a spread of mixes.
            if (std::popcount(bits) > 1 && bits % 11 != 0 && bits != 127) continue;
            GanttTypeFilter types;
            for (std::size_t t = 0; t < kAllGanttSessionTypes.size(); ++t)
                if (bits & (1u << t)) types.insert(kAllGanttSessionTypes[t]);
            SCOPED_TRACE(bits);
            const SessionIndices visible = ganttVisibleSessions(s, types);
            const std::vector<EpochMs> days = ganttDaysWithSessions(s, visible, zone);
            ASSERT_EQ(ganttDaysWithSessions(index, types), days);
            // Every day with sessions (of these types or only of others) and a day without.
            std::vector<EpochMs> asked{ganttDayStart(to + 86'400'000, zone)};
            for (const GanttDayIndex::Day& d : index.days)
                asked.push_back(d.start);
            for (EpochMs day : asked) {
                SessionIndices expected = ganttDaySessions(s, visible, day, zone);
                ganttSortByStartTime(s, expected);
                ASSERT_EQ(ganttDaySessions(s, index, types, day), expected) << day;
            }
        }
    }
}

TEST(GanttDays, SettlingAndNavigatingDays) {
    const std::vector<EpochMs> days = {local(3, 3, 0), local(3, 4, 0), local(3, 9, 0)};
    // The first load starts from the moment of creation: the earliest day.
    EXPECT_EQ(ganttSettledDay(days, local(3, 4, 15, 12)), local(3, 3, 0));
    EXPECT_EQ(ganttSettledDay(days, local(3, 9, 0)), local(3, 9, 0));
    EXPECT_EQ(ganttSettledDay({}, local(3, 9, 0)), std::nullopt);

    const struct {
        EpochMs selected;
        const char* text;
        bool back, forward;
    } cases[] = {
        {local(3, 3, 0), "Day 1 of 3", false, true},
        {local(3, 4, 0), "Day 2 of 3", true, true},
        {local(3, 9, 0), "Day 3 of 3", true, false},
        {local(3, 5, 0), "", false, false}, // a day without visible sessions
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const GanttDayPosition p = ganttDayPosition(days, c.selected);
        EXPECT_EQ(p.text(), QString::fromLatin1(c.text));
        EXPECT_EQ(p.canGoBack(), c.back);
        EXPECT_EQ(p.canGoForward(), c.forward);
    }
    EXPECT_FALSE(ganttDayPosition({local(3, 3, 0)}, local(3, 3, 0)).canGoForward());
}

TEST(GanttDayFigures, CountsAndThePrintSummary) {
    const EpochMs t = local(3, 5, 9);
    std::vector<GanttSession> s = {
        session(GT::schedule, t, t + 1, GS::timeout),
        session(GT::schedule, t, t + 1, GS::aborted),
        session(GT::schedule, t, t + 1),
        session(GT::psos, t, t + 1),
        session(GT::psos, t, t + 1),
        session(GT::pro, t, t + 1, GS::scriptingError),
        session(GT::go, t, t + 1, GS::running),
        session(GT::odbc, t, t + 1),
        session(GT::dataAPI, t, t + 1),
    };
    const GanttDayCounts c = ganttDayCounts(s, all(s));
    EXPECT_EQ(c.total, 9);
    EXPECT_EQ(c.schedules, 3);
    EXPECT_EQ(c.psos, 2);
    EXPECT_EQ(c.clients, 4);
    EXPECT_EQ(c.errors, 3);
    EXPECT_EQ(c.scriptingErrors, 1);
    EXPECT_EQ(c.aborted, 1);
    EXPECT_EQ(c.running, 1);
    EXPECT_EQ(ganttPrintSummary(c), QStringLiteral("9 sessions \u2022 3 schedules, 2 PSoS"));
    EXPECT_EQ(ganttPrintSummary(ganttDayCounts(s, {3})),
              QStringLiteral("1 sessions \u2022 0 schedules, 1 PSoS"));
}

TEST(GanttDayFigures, SortByStartTimeIsStable) {
    std::vector<GanttSession> s = {session(GT::pro, local(3, 5, 10), local(3, 5, 11)),
                                   session(GT::go, local(3, 5, 9), local(3, 5, 11)),
                                   session(GT::odbc, local(3, 5, 10), local(3, 5, 11))};
    SessionIndices order = {0, 1, 2};
    ganttSortByStartTime(s, order);
    EXPECT_EQ(order, (SessionIndices{1, 0, 2}));
}

struct ConcurrencyCase {
    const char* name;
    std::vector<std::pair<EpochMs, EpochMs>> sessions;
    std::vector<std::pair<EpochMs, std::int64_t>> samples; // time, count
    std::int64_t peak;
};

TEST(GanttConcurrency, SamplesEveryFiveMinutesFromTheDaysStart) {
    const EpochMs day = local(3, 5, 0);
    const ConcurrencyCase cases[] = {
        {"overlap",
         {{local(3, 5, 1), local(3, 5, 2)}, {local(3, 5, 1, 30), local(3, 5, 3)}},
         {{local(3, 5, 1, 25), 1},
          {local(3, 5, 1, 30), 2},
          {local(3, 5, 1, 55), 2},
          {local(3, 5, 2), 1},
          {local(3, 5, 3), 0}},
         2},
        {"between samples",
         {{local(3, 5, 10, 2), local(3, 5, 10, 4)}},
         {{local(3, 5, 10), 0}, {local(3, 5, 10, 5), 0}},
         0},
        {"counted at its start, not at its end",
         {{local(3, 5, 10), local(3, 5, 10, 5)}},
         {{local(3, 5, 10), 1}, {local(3, 5, 10, 5), 0}},
         1},
        {"past midnight",
         {{local(3, 5, 23, 50), local(3, 6, 0, 30)}},
         {{local(3, 5, 23, 50), 1}, {local(3, 5, 23, 55), 1}},
         1},
        {"an end before the start never counts",
         {{local(3, 5, 10), local(3, 5, 9)}},
         {{local(3, 5, 9, 30), 0}, {local(3, 5, 10), 0}},
         0},
    };
    for (const ConcurrencyCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GanttSession> s;
        for (const auto& [start, end] : c.sessions)
            s.push_back(session(GT::pro, start, end));
        const auto series = ganttConcurrencySeries(s, all(s), day);
        ASSERT_EQ(series.size(), 288u);
        EXPECT_EQ(series.front().date, day);
        EXPECT_EQ(series.back().date, day + 287 * 300'000);
        for (const auto& [t, count] : c.samples) {
            const auto k = static_cast<std::size_t>((t - day) / 300'000);
            EXPECT_EQ(series[k].count, count)
                << QDateTime::fromMSecsSinceEpoch(t, kNewYork).toString().toStdString();
        }
        EXPECT_EQ(ganttConcurrencyPeak(series), c.peak);
    }
}

TEST(GanttConcurrency, TwentyFourHoursWhateverTheDaysLength) {
    const EpochMs springDay = local(3, 10, 0); // 23 hours
    const auto series = ganttConcurrencySeries({}, {}, springDay);
    ASSERT_EQ(series.size(), 288u);
    EXPECT_GT(series.back().date, ganttDayEnd(springDay, kNewYork)); // the last 12 lie after the day
    EXPECT_EQ(ganttConcurrencyPeak(series), 0);
}

TEST(GanttChartRows, LabelsBarsAndClicks) {
    const EpochMs day = local(3, 5, 0), end = ganttDayEnd(day, kNewYork);
    GanttSession nightly = session(GT::schedule, local(3, 5, 2), local(3, 5, 2, 10));
    nightly.scheduleName = QStringLiteral("Nightly");
    nightly.scriptName = QStringLiteral("Import");
    GanttSession janeA = session(GT::pro, local(3, 5, 9), local(3, 5, 9, 0, 30)); // 30 s
    janeA.clientName = QStringLiteral("Jane");
    GanttSession psos = session(GT::psos, local(3, 5, 10), local(3, 5, 11));
    psos.scriptName = QStringLiteral("Batch");
    GanttSession janeB = session(GT::pro, local(3, 5, 13), local(3, 6, 1)); // past midnight
    janeB.clientName = QStringLiteral("Jane");
    GanttSession late = session(GT::pro, local(3, 5, 23, 58), local(3, 5, 23, 59), GS::timeout);
    late.clientName = QStringLiteral("Late");
    const std::vector<GanttSession> s = {nightly, janeA, psos, janeB, late};

    const GanttBars bars = ganttBuildBars(s, all(s), day, end);
    EXPECT_EQ(test::names(bars.rows),
              (std::vector<std::string>{"Nightly \u2192 Import", "Jane", "Batch", "Late"}));
    ASSERT_EQ(bars.bars.size(), 5u);
    EXPECT_EQ(bars.bars[1].row, 1u);
    EXPECT_EQ(bars.bars[3].row, 1u); // one client, one row
    EXPECT_EQ(bars.bars[1].end - bars.bars[1].start, 240'000);
    EXPECT_EQ(bars.bars[3].end, end);               // drawn to the end of its start day
    EXPECT_EQ(bars.bars[4].end, local(3, 6, 0, 2)); // at least 4 minutes, past the day's end
    EXPECT_EQ(bars.bars[4].status, GS::timeout);

    // A click selects, in its row, the session whose start is nearest.
    EXPECT_EQ(ganttSessionAt(s, bars, 1, local(3, 5, 10, 59)), 1u);
    EXPECT_EQ(ganttSessionAt(s, bars, 1, local(3, 5, 11, 1)), 3u);
    EXPECT_EQ(ganttSessionAt(s, bars, 1, local(3, 5, 11)), 1u); // a tie goes to the first
    EXPECT_EQ(ganttSessionAt(s, bars, 0, local(3, 5, 20)), 0u);
    EXPECT_EQ(ganttSessionAt(s, bars, 4, local(3, 5, 20)), std::nullopt);
    EXPECT_EQ(ganttSessionAt(s, bars, -1, local(3, 5, 20)), std::nullopt);

    const GanttLegendContent legend = ganttLegendContent(s, all(s));
    EXPECT_EQ(legend.types, (std::vector<GT>{GT::schedule, GT::psos, GT::pro}));
    EXPECT_FALSE(legend.scriptingError);
    EXPECT_TRUE(legend.timeout);
}

} // namespace
} // namespace quorvane
