/*
 * Checks the sample log generator from two sides: the raw text written for each log type, and the
 * entries obtained by parsing that text. Small helpers run a generation from a seed and a fixed
 * current time, so equal arguments give equal logs, and a test can set texts, parsed results and
 * the session behind them side by side. The tests cover entry counts, order, time ranges, values
 * shared between logs, load spikes, and independence from locale and threads. Only the last test
 * uses the system's generator and clock.
 */
#include "SampleTestSupport.h"
#include "support/TestSupport.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <clocale>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <thread>

namespace quorvane {
namespace {

using test::sampleNow;
using test::SeededRandom;

using SampleTexts = std::map<LogType, std::string>;

// Collects the joined text of each type as the writer hands it over. With the base and seed that
// generate() is given, these are the texts its results were parsed from, which the file size test
// relies on.
SampleTexts sampleTexts(std::int64_t base, quint32 seed, const QDateTime& now = sampleNow()) {
    SeededRandom seeded(seed);
    SampleTexts texts;
    writeSampleLogs(base, seeded.random, now,
                    [&](LogType type, const SampleLines& lines) { texts[type] = joinSampleLines(lines); });
    return texts;
}

std::vector<ParseResult> generate(std::int64_t base, quint32 seed) {
    QRandomGenerator generator(seed);
    return generateSampleLogs(base, generator, sampleNow(), test::sampleTestParsers());
}

// Returns a reference into the vector, so callers keep the results in a variable of their own for
// as long as they use it. The type has to be among the results. The check is an EXPECT because
// ASSERT cannot be used in a function that returns a value.
const ParseResult& resultOf(const std::vector<ParseResult>& results, LogType type) {
    const auto it =
        std::find_if(results.begin(), results.end(), [&](const ParseResult& r) { return r.type == type; });
    EXPECT_NE(it, results.end()) << test::text(englishName(type));
    return *it;
}

// Compares per type, naming the type rather than printing megabytes of text.
void expectSameTexts(const SampleTexts& actual, const SampleTexts& expected) {
    // Equal sizes together with every expected type being present mean that both maps hold the
    // same types. A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [type, text] : expected) {
        ASSERT_TRUE(actual.contains(type));
        EXPECT_TRUE(actual.at(type) == text) << test::text(englishName(type)) << " differs";
    }
}

// The session a generation with this seed builds: it is the first thing drawn.
SampleSession sessionOf(quint32 seed) {
    // Handed back by value, so the session outlives the temporary fixture. It matches a generation
    // only if the seed is the same.
    return test::SessionFixture(seed).session;
}

TEST(SampleGenerator, DefaultBaseGivesThirteenNamedResultsInTypeOrder) {
    const std::vector<ParseResult> results = generate(kDefaultSampleBaseCount, 1);
    ASSERT_EQ(results.size(), kLogTypeCount);
    const std::array<const char*, kLogTypeCount> names = {
        "Sample-Top Call Stats.log", "Sample-Event Log.log",      "Sample-Access Log.log",
        "Sample-Client Stats.log",   "Sample-Server Stats.log",   "Sample-Script Events.log",
        "Sample-Script Errors.log",  "Sample-Data API.log",       "Sample-OData.log",
        "Sample-Admin Console.log",  "Sample-Web Publishing.log", "Sample-Load Schedules.log",
        "Sample-WPE Log.log",
    };
    for (std::size_t i = 0; i < kLogTypeCount; ++i) {
        const ParseResult& r = results[i];
        EXPECT_EQ(r.type, kAllLogTypes[i]);
        EXPECT_EQ(test::text(r.filename), names[i]);
        // Has to stop the test on failure, since the lines below dereference the entries.
        ASSERT_TRUE(r.entries);
        EXPECT_EQ(r.entries->type(), r.type);
        EXPECT_EQ(r.entryCount, static_cast<std::int64_t>(r.entries->size()));
        EXPECT_GT(r.entryCount, 0);
        EXPECT_TRUE(r.diagnosticEntries.empty());
    }
}

struct BaseCase {
    std::int64_t base;
    // Entries per type in LogType order; -1 where the count does not follow the base.
    std::array<std::int64_t, kLogTypeCount> entries;
};

// Every line becomes an entry, without a single diagnostic, and the counts
// follow the base. The Event log holds its schedule lines (about 2,100) even
// where the base asks for fewer.
TEST(SampleGenerator, EveryLineOfEveryTypeReadsBackAndCountsFollowTheBase) {
    const BaseCase cases[] = {
        {100, {200, -1, 60, 10, 500, 300, 80, 120, 5, 60, -1, -1, 20}},
        {500, {1000, -1, 300, 50, 2500, 1500, 400, 600, 25, 300, -1, -1, 100}},
        {1000, {2000, 2500, 600, 100, 5000, 3000, 800, 1200, 50, 600, -1, -1, 200}},
    };
    // At base 100 the Event log would get 250 lines by its share of 2.5 per base unit, and at 500
    // it would get 1250. Both are below its schedule lines, so those rows hold -1 and the range
    // check further down takes over; at 1000 the share of 2500 wins.
    for (const BaseCase& c : cases) {
        SCOPED_TRACE(c.base);
        for (const auto& [type, text] : sampleTexts(c.base, 2)) {
            SCOPED_TRACE(test::text(englishName(type)));
            // Parses the text directly, because the generator's own results never carry
            // diagnostics and would hide a line that cannot be read.
            const ParseResult r =
                parseLogTextAs(type, false, sampleFileName(type), text, test::sampleTestParsers());
            for (const DiagnosticEntry& d : r.diagnosticEntries)
                ADD_FAILURE() << test::text(d.reason) << " | " << test::text(d.sampleRawLine);
            const std::int64_t expected = c.entries[index(type)];
            if (expected >= 0) {
                EXPECT_EQ(r.entryCount, expected);
            }
        }
        const std::vector<ParseResult> results = generate(c.base, 2);
        const ParseResult& event = resultOf(results, LogType::event);
        if (c.base <= 500) {
            EXPECT_GT(event.entryCount, 1900);
            EXPECT_LT(event.entryCount, 2300);
        }
        // This count is drawn at random and does not grow with the base, so only its range of 5 to
        // 15 can be checked.
        const std::int64_t crashes = resultOf(results, LogType::fmscwpc).entryCount;
        EXPECT_TRUE(crashes >= 5 && crashes <= 15) << crashes;
        EXPECT_EQ(resultOf(results, LogType::loadSchedules).entryCount,
                  10); // summary, 8 schedules, missing file
    }
}

TEST(SampleGenerator, FileSizeIsTheUtf8ByteLengthOfTheJoinedLines) {
    const SampleTexts texts = sampleTexts(100, 3);
    for (const ParseResult& r : generate(100, 3))
        EXPECT_EQ(r.fileSize, static_cast<std::int64_t>(texts.at(r.type).size())) << test::text(r.filename);

    const SampleLines lines = {"Loaded 1 schedules.",
                               "Loaded schedule \"Zo\xC3\xAB's Export\", type \"BACKUP\"."};
    const ParseResult r = parseSampleLines(lines, LogType::loadSchedules, test::sampleTestParsers());
    EXPECT_EQ(r.fileSize, 19 + 1 + 47); // "ë" counts two bytes; one line feed, none at the end
    EXPECT_EQ(r.entryCount, 2);
    // No lines give an empty text, and an empty line between two others survives as two line feeds
    // in a row.
    EXPECT_EQ(joinSampleLines({}), "");
    EXPECT_EQ(joinSampleLines({"a", "", "b"}), "a\n\nb");
}

TEST(SampleGenerator, GeneratedTextsNeverAddDiagnostics) {
    const SampleLines lines = {"Timestamp\tError\tMessage", "not a line of this log"};
    // Shows first that these lines do produce diagnostics when they are kept; otherwise the empty
    // list below would prove nothing.
    EXPECT_FALSE(test::parseKeepingDiagnostics(LogType::scriptEvent, lines).diagnosticEntries.empty());
    const ParseResult r = parseSampleLines(lines, LogType::scriptEvent, test::sampleTestParsers());
    EXPECT_TRUE(r.diagnosticEntries.empty());
    EXPECT_EQ(r.entryCount, 0);
}

TEST(SampleGenerator, TypesWithoutEntriesAreLeftOut) {
    // Only the Server Stats parser is filled in, so the other types yield no entries and must be
    // missing from the results rather than present and empty. The 500 entries are five for each of
    // the base's 100.
    LogParserTable onlyStats;
    onlyStats.english[index(LogType::stats)] = builtinLogParsers().english[index(LogType::stats)];
    QRandomGenerator generator(4);
    const std::vector<ParseResult> results = generateSampleLogs(100, generator, sampleNow(), onlyStats);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].type, LogType::stats);
    EXPECT_EQ(results[0].entryCount, 500);
}

TEST(SampleGenerator, EntryCountsScaleByTypeWithAFloorOfOne) {
    SeededRandom seeded(5);
    SampleRandom& r = seeded.random;
    // In LogType order; -1 for the two types whose count does not follow the base.
    const std::array<std::int64_t, kLogTypeCount> at500 = {1000, 1250, 300, 50, 2500, 1500, 400,
                                                           600,  25,   300, -1, -1,   100};
    // Fractions are dropped and anything below one is lifted to one: at base 1 the Event log's 2.5
    // becomes 2 and the Access log's 0.6 becomes 1. Base 0 therefore still gives one entry for
    // each of these types.
    const std::array<std::int64_t, kLogTypeCount> at1 = {2, 2, 1, 1, 5, 3, 1, 1, 1, 1, -1, -1, 1};
    for (const LogType type : kAllLogTypes) {
        if (at500[index(type)] < 0) continue;
        EXPECT_EQ(sampleEntryCount(type, 500, r), at500[index(type)]);
        EXPECT_EQ(sampleEntryCount(type, 1, r), at1[index(type)]);
        EXPECT_EQ(sampleEntryCount(type, 0, r), 1);
    }
    EXPECT_EQ(sampleEntryCount(LogType::fmodata, 19, r), 1);
    EXPECT_EQ(sampleEntryCount(LogType::fmodata, 100000, r), 5000);

    std::set<std::int64_t> crashes, loads;
    // With 500 draws each value of these small ranges should turn up, and the fixed seed makes the
    // outcome the same on every run. The sets are ordered, so their first and last members are the
    // smallest and largest count drawn. Eleven distinct crash counts are all the values from 5 to
    // 15, even at base 100000.
    for (int i = 0; i < 500; ++i) {
        crashes.insert(sampleEntryCount(LogType::fmscwpc, 100000, r));
        loads.insert(sampleEntryCount(LogType::loadSchedules, 100, r));
    }
    EXPECT_EQ(*crashes.begin(), 5);
    EXPECT_EQ(*crashes.rbegin(), 15);
    EXPECT_EQ(crashes.size(), 11u);
    EXPECT_EQ(*loads.begin(), 10);
    EXPECT_EQ(*loads.rbegin(), 20);
}

TEST(SampleGenerator, OnlyTheEventAndAccessTextsAreSorted) {
    const SampleTexts texts = sampleTexts(1000, 6);
    for (const auto& [type, text] : texts) {
        const test::Lines lines(text);
        const bool sorted = std::is_sorted(lines.lines.begin(), lines.lines.end());
        if (type == LogType::event || type == LogType::access) {
            EXPECT_TRUE(sorted);
        }
        // The header lines stay first, where a sort as text would move them last.
        if (type == LogType::stats) {
            // Digits come before letters and before "[" in byte order, so a text sort would put
            // the dated lines ahead of either header.
            EXPECT_TRUE(lines.lines.front().starts_with("Timestamp\t"));
        }
        if (type == LogType::wpe) {
            EXPECT_TRUE(lines.lines.front().starts_with("[TIMESTAMP_GMT]"));
        }
    }
    // Both Access writers contribute to the sorted whole.
    const std::string& access = texts.at(LogType::access);
    EXPECT_NE(access.find("(FileMaker Script)"), std::string::npos);
    EXPECT_NE(access.find("\" closing database \""), std::string::npos);
    const std::string& event = texts.at(LogType::event);
    EXPECT_NE(event.find("\tSchedule \""), std::string::npos);
    EXPECT_NE(event.find("Backup of database \""), std::string::npos);
}

// The range runs from the same wall-clock time 14 calendar days back, and each
// date is written with the offset in force on that date.
TEST(SampleGenerator, RangeCountsCalendarDaysAndDatesCarryTheirOwnOffset) {
    const auto [start, end] = sampleDateRange(sampleNow());
    EXPECT_DOUBLE_EQ(end - start, 14 * 86400.0 - 3600); // one hour lost to summer time
    // Taking off 14 times 86400 seconds would land at 11:00, because the clocks went forward
    // within the range. Counting calendar days keeps 12:00.
    EXPECT_EQ(
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(start * 1000), QTimeZone("Europe/Berlin")).time(),
        QTime(12, 0));

    const test::Lines stats(sampleTexts(500, 7).at(LogType::stats));
    std::size_t winter = 0, summer = 0;
    // Starts at 1 to pass over the header line.
    for (std::size_t i = 1; i < stats.lines.size(); ++i) {
        // The 29 characters are the date, the time with milliseconds and the offset, as in
        // "2026-03-29 01:59:59.000 +0100".
        const std::string_view date = stats.lines[i].substr(0, 29);
        if (date.ends_with("+0100")) {
            ++winter;
            // Comparing as text works because the fields run from year down to milliseconds at
            // fixed widths. On this day the clock jumps from 02:00 to 03:00, so winter stamps end
            // before "02" and summer stamps begin with "03"; a full stamp is longer than the bare
            // prefix and so compares greater than it.
            EXPECT_LT(date, "2026-03-29 02");
        } else {
            ASSERT_TRUE(date.ends_with("+0200")) << date;
            ++summer;
            EXPECT_GT(date, "2026-03-29 03");
        }
    }
    // Both parts of the range need plenty of lines, or the comparisons above might have been made
    // on one offset only.
    EXPECT_GT(winter, 1000u);
    EXPECT_GT(summer, 500u);
}

// Collects the distinct texts between each marker and the next quote. The marker has to end with
// the opening quote: "Schedule \"" applied to a line with Schedule "A" gives A. Without a closing
// quote the rest of the text is taken, since substr cuts an overlong count at the end.
std::set<std::string> quotedAfter(std::string_view text, std::string_view marker) {
    std::set<std::string> found;
    for (std::size_t at = text.find(marker); at != std::string_view::npos; at = text.find(marker, at + 1)) {
        const std::size_t from = at + marker.size();
        found.insert(std::string(text.substr(from, text.find('"', from) - from)));
    }
    return found;
}

// The same clients, databases and schedules show up across the logs.
TEST(SampleGenerator, OneSessionTiesTheLogsTogether) {
    const quint32 seed = 8;
    const std::vector<ParseResult> results = generate(500, seed);
    // Rebuilt from the same seed, this is the session the results above were drawn from, so its
    // lists can serve as the expected values.
    const SampleSession session = sessionOf(seed);
    const std::set<std::string> schedules(session.schedules.begin(), session.schedules.end());
    const std::set<std::string> databases(session.databases.begin(), session.databases.end());

    // Schedules: run in the Event log, named by the script events, loaded by the server.
    std::set<std::string> eventSchedules, scriptEventSchedules, loadedSchedules;
    for (const EventLogEntry& e : resultOf(results, LogType::event).entries->of<LogType::event>()) {
        EXPECT_EQ(e.server, std::string_view(session.serverName));
        for (const std::string& name : quotedAfter(e.description.view(), "Schedule \""))
            eventSchedules.insert(name);
    }
    for (const ScriptEventEntry& e :
         resultOf(results, LogType::scriptEvent).entries->of<LogType::scriptEvent>())
        scriptEventSchedules.insert(std::string((*e.scheduleName).view()));
    // The name is optional here, and entries without one are passed over.
    for (const LoadSchedulesEntry& e :
         resultOf(results, LogType::loadSchedules).entries->of<LogType::loadSchedules>())
        if (e.scheduleName) loadedSchedules.insert(std::string((*e.scheduleName).view()));
    EXPECT_EQ(eventSchedules, schedules);
    EXPECT_EQ(scriptEventSchedules, schedules);
    EXPECT_EQ(loadedSchedules, schedules);

    // Databases: the call targets, the Data API endpoints, the script-on-server sessions.
    std::set<std::string> targetDatabases, apiDatabases, accessDatabases;
    // The database is the part of the target before "::".
    for (const TopCallStatsEntry& e :
         resultOf(results, LogType::topCallStats).entries->of<LogType::topCallStats>())
        targetDatabases.insert(std::string(e.target.view().substr(0, e.target.view().find("::"))));
    for (const FmdapiEntry& e : resultOf(results, LogType::fmdapi).entries->of<LogType::fmdapi>())
        apiDatabases.insert(std::string((*e.database).view()));
    for (const AccessLogEntry& e : resultOf(results, LogType::access).entries->of<LogType::access>())
        for (const std::string& db : quotedAfter(e.description.view(), "database \""))
            accessDatabases.insert(db);
    EXPECT_EQ(targetDatabases, databases);
    EXPECT_EQ(apiDatabases, databases);
    // The Access log need not mention every database, so it is checked for a subset of at least
    // ten. std::includes needs both ranges sorted, which the sets are.
    EXPECT_TRUE(
        std::includes(databases.begin(), databases.end(), accessDatabases.begin(), accessDatabases.end()));
    EXPECT_GE(accessDatabases.size(), 10u);

    // Clients: the same people in the Access, ClientStats and TopCallStats logs.
    std::map<std::string, int> logsPerUser;
    // Counts a user at most once per call however many entries name them, because the names go
    // through a set first. After the three calls below, a count of 3 therefore means the user
    // occurs in all three logs. Names are searched for inside the text, as an Access description
    // holds more than the name.
    const auto usersIn = [&](auto texts) {
        std::set<std::string> users;
        for (const std::string_view text : texts)
            for (const std::string_view user : sampleUserNames())
                if (text.find(user) != std::string_view::npos) users.insert(std::string(user));
        for (const std::string& user : users)
            ++logsPerUser[user];
    };
    // The views point into the parsed entries, which stay alive in the results vector until the
    // test ends.
    const auto views = [](const auto& entries, auto field) {
        std::vector<std::string_view> out;
        for (const auto& e : entries)
            out.push_back(field(e));
        return out;
    };
    usersIn(views(resultOf(results, LogType::access).entries->of<LogType::access>(),
                  [](const AccessLogEntry& e) { return e.description.view(); }));
    usersIn(views(resultOf(results, LogType::clientStats).entries->of<LogType::clientStats>(),
                  [](const ClientStatsEntry& e) { return e.clientName.view(); }));
    usersIn(views(resultOf(results, LogType::topCallStats).entries->of<LogType::topCallStats>(),
                  [](const TopCallStatsEntry& e) { return e.clientName.view(); }));
    const auto inAllThree =
        std::count_if(logsPerUser.begin(), logsPerUser.end(), [](const auto& p) { return p.second == 3; });
    EXPECT_GE(inAllThree, 10);

    // Accounts: the Data API and WPE requests come from the session's clients.
    std::set<std::string> accounts;
    for (const SampleClient& c : session.clients)
        accounts.insert(c.account);
    for (const WpeEntry& e : resultOf(results, LogType::wpe).entries->of<LogType::wpe>())
        EXPECT_TRUE(accounts.contains(std::string(e.accountName.view())));
}

// Stats, ClientStats and TopCallStats peak in the same three windows.
TEST(SampleGenerator, SpikeWindowsRaiseTheStatisticsTogether) {
    const quint32 seed = 9;
    const std::vector<ParseResult> results = generate(500, seed);
    const SampleSession session = sessionOf(seed);
    // Which window an entry's whole-second timestamp lies in; none near an edge.
    const auto window = [&](EpochMs ms) -> std::optional<int> {
        const double t = static_cast<double>(ms) / 1000.0;
        for (std::size_t i = 0; i < session.spikeWindows.size(); ++i) {
            const SampleInterval& w = session.spikeWindows[i];
            if (std::abs(t - w.start) < 2 || std::abs(t - w.end()) < 2) return std::nullopt;
            if (w.contains(t)) return static_cast<int>(i);
        }
        return -1;
    };

    std::array<int, 3> statsInWindow{};
    for (const StatsEntry& e : resultOf(results, LogType::stats).entries->of<LogType::stats>()) {
        const auto w = window(e.timestamp);
        if (!w) continue;
        if (*w >= 0) {
            ++statsInWindow[static_cast<std::size_t>(*w)];
            // The bounds inside and outside lie far apart, 15000 against 1500, so a window that
            // had moved between the generator and this session would fail at once.
            EXPECT_GE(e.elapsedTimePerCall, 15000);
            EXPECT_LE(e.cacheHitPercent, 95);
            EXPECT_GE(e.remoteCallsInProgress, 2);
        } else {
            EXPECT_LE(e.elapsedTimePerCall, 1500);
            EXPECT_GE(e.cacheHitPercent, 95);
            EXPECT_EQ(e.openDatabases, 12);
        }
    }
    // Every window must hold some entries, or the bounds for spikes might never have been tried in
    // it.
    for (const int n : statsInWindow)
        EXPECT_GE(n, 3);

    std::size_t clientInside = 0, clientTotal = 0;
    for (const ClientStatsEntry& e :
         resultOf(results, LogType::clientStats).entries->of<LogType::clientStats>()) {
        const auto w = window(e.timestamp);
        ++clientTotal;
        // Entries near an edge count towards the total but not as inside, which can only lower the
        // share compared below.
        if (w && *w >= 0) {
            ++clientInside;
            EXPECT_GE(e.remoteCallsInProgress, 1);
            EXPECT_GE(e.elapsedTime, 5000);
        }
    }
    // Whole-number form of "at least 40 % less one entry". With the 50 entries of base 500 it asks
    // for 19 inside, as 190 is 200 - 10.
    EXPECT_GE(clientInside * 10, clientTotal * 4 - 10); // 40 % drawn inside

    std::size_t callsInside = 0, callsTotal = 0;
    for (const TopCallStatsEntry& e :
         resultOf(results, LogType::topCallStats).entries->of<LogType::topCallStats>()) {
        const auto w = window(e.timestamp);
        ++callsTotal;
        if (!w) continue;
        if (*w >= 0) ++callsInside;
        // The two sides meet at 500, a value allowed both inside and outside a window.
        EXPECT_TRUE(*w >= 0 ? e.totalElapsed >= 500 : e.totalElapsed <= 500) << e.totalElapsed;
    }
    EXPECT_GE(callsInside * 10, callsTotal * 4 - 10);

    // With server lines (base 1000), the Event log's crashes fall only in the windows.
    std::size_t crashes = 0;
    // At base 500 the schedule lines already fill the Event log, so a larger generation is needed
    // to get crashes at all. The seed is kept, so the session's windows still apply.
    const std::vector<ParseResult> withServerLines = generate(1000, seed);
    for (const EventLogEntry& e : resultOf(withServerLines, LogType::event).entries->of<LogType::event>()) {
        if (e.eventId != 701) continue;
        ++crashes;
        const auto w = window(e.timestamp);
        EXPECT_TRUE(!w || *w >= 0);
    }
    // Without this the loop could pass by having met no crash.
    EXPECT_GT(crashes, 0u);
}

TEST(SampleGenerator, SameSeedSameTextsOtherSeedOtherTexts) {
    const SampleTexts first = sampleTexts(500, 10);
    EXPECT_EQ(first.size(), kLogTypeCount);
    expectSameTexts(sampleTexts(500, 10), first);
    const SampleTexts other = sampleTexts(500, 11);
    for (const LogType type : kAllLogTypes) {
        if (type == LogType::loadSchedules) continue; // may well repeat: 8 schedule types drawn from 4
        EXPECT_FALSE(other.at(type) == first.at(type)) << test::text(englishName(type));
    }
}

// Nothing is generated after the generation's now: a schedule run or a
// script session still under way at the end of the range has written only
// what happened until then (a long run that started shortly before now left
// its completion hours in the future).
TEST(SampleGenerator, NoEntryOfAnyTypeIsLaterThanNow) {
    // The times differ in zone and in how they fall: the second is a morning on which New York has
    // just left summer time, the third the last millisecond of a day in Tokyo.
    const QDateTime nows[] = {
        sampleNow(), QDateTime(QDate(2026, 11, 1), QTime(8, 17, 43, 250), QTimeZone("America/New_York")),
        QDateTime(QDate(2026, 7, 15), QTime(23, 59, 59, 999), QTimeZone("Asia/Tokyo"))};
    int runsLeftOpen = 0;
    for (const std::int64_t base : {100, 500, 5000}) {
        for (quint32 seed = 1; seed <= 8; ++seed) {
            for (const QDateTime& now : nows) {
                SCOPED_TRACE(testing::Message() << "base " << base << ", seed " << seed << ", now "
                                                << now.toString(Qt::ISODateWithMs).toStdString());
                // Seeded afresh for each combination, so a failure can be repeated from the base,
                // seed and time in its trace without running the ones before it.
                QRandomGenerator generator(seed);
                const std::vector<ParseResult> results =
                    generateSampleLogs(base, generator, now, test::sampleTestParsers());
                ASSERT_EQ(results.size(), kLogTypeCount);
                for (const ParseResult& r : results) {
                    // The written times (schedule-loading lines carry none:
                    // they are read as of when they are read).
                    const auto range = r.entries->writtenTimestampRange();
                    if (!range) continue;
                    // The second value of the range is the latest stamp, so one comparison covers
                    // all entries of the type.
                    EXPECT_LE(range->second, now.toMSecsSinceEpoch())
                        << test::text(englishName(r.type)) << ": "
                        << QDateTime::fromMSecsSinceEpoch(range->second, now.timeZone())
                               .toString(Qt::ISODateWithMs)
                               .toStdString();
                }
                // The runs that started but had not ended by now.
                const auto event = resultOf(results, LogType::event).entries->of<LogType::event>();
                // Keeps a balance for each schedule: a line saying it is running adds one, a
                // completed or aborted line takes one away. What remains above zero are runs still
                // under way at the end.
                std::map<std::string, int> open;
                for (const EventLogEntry& e : event) {
                    const std::string message(e.description.view());
                    if (!message.starts_with("Schedule \"")) continue;
                    // The quote that opens the name is at position 9, so searching from 10 finds
                    // the closing one. The key keeps the leading word and both quotes, as in
                    // Schedule "A".
                    const std::string name = message.substr(0, message.find('"', 10) + 1);
                    if (message.ends_with("\" running."))
                        ++open[name];
                    else if (message.find(" completed") != std::string::npos ||
                             message.find(" aborted;") != std::string::npos)
                        --open[name];
                }
                for (const auto& [name, count] : open)
                    runsLeftOpen += count;
            }
        }
    }
    // The cases above include runs under way at the end: the check has met them.
    EXPECT_GT(runsLeftOpen, 0);
}

// A German desktop writes decimal commas through the C library and QLocale;
// the samples must not change.
TEST(SampleGenerator, GermanNumericLocaleDoesNotChangeTheText) {
    const SampleTexts reference = sampleTexts(500, 12);
    // Copied into a string because a later setlocale call may overwrite the text its returned
    // pointer refers to.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    const QLocale savedQt;
    // A failed setlocale changes nothing, so leaving the test here needs no restoring.
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr) << "de_DE.UTF-8 is not installed";
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    EXPECT_STREQ(probe, "0,5"); // the locale is really in force

    const SampleTexts german = sampleTexts(500, 12);

    // Both locales apply to the whole process and would reach later tests. They are put back
    // before the texts are compared, so the comparison itself runs under the original settings.
    std::setlocale(LC_NUMERIC, saved.c_str());
    QLocale::setDefault(savedQt);
    expectSameTexts(german, reference);
    // Shows that the compared texts do contain decimals written with a point, so a comma would
    // have been noticed.
    EXPECT_NE(reference.at(LogType::topCallStats).find("\t100000.000000\t"), std::string::npos);
}

// Generation reads no shared mutable state: runs on worker threads at the same
// time give what each gives alone.
TEST(SampleGenerator, RunsOnWorkerThreadsIndependently) {
    // Generated before any thread starts, these are the results each seed gives alone.
    const SampleTexts a = sampleTexts(100, 13), b = sampleTexts(100, 14);
    SampleTexts fromA, fromB;
    std::vector<ParseResult> parsedA, parsedB;
    // Each thread writes only its own two variables, and the test reads them after both joins, so
    // no lock is needed.
    std::thread first([&] {
        fromA = sampleTexts(100, 13);
        parsedA = generate(100, 13);
    });
    std::thread second([&] {
        fromB = sampleTexts(100, 14);
        parsedB = generate(100, 14);
    });
    first.join();
    second.join();
    expectSameTexts(fromA, a);
    expectSameTexts(fromB, b);
    EXPECT_EQ(parsedA.size(), kLogTypeCount);
    EXPECT_EQ(parsedB.size(), kLogTypeCount);
}

// The application's entry point: system generator, now, the built-in parsers.
TEST(SampleGenerator, ApplicationEntryPointUsesTheBuiltInParsers) {
    const std::vector<ParseResult> results = generateSampleLogs(100);
    // Counts the types that have a built-in parser; a type without one yields no result.
    std::size_t withParser = 0;
    for (const LogType type : kAllLogTypes)
        withParser += builtinLogParsers().english[index(type)] != nullptr;
    EXPECT_EQ(results.size(), withParser);
    EXPECT_TRUE(
        std::is_sorted(results.begin(), results.end(), [](const ParseResult& x, const ParseResult& y) {
            return index(x.type) < index(y.type);
        }));
    // Read after the generation, so it is no earlier than the time the generator used. The lower
    // bound allows 15 days for a range of 14, which leaves room for a change of clocks and for the
    // time that passed in between.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const ParseResult& r : results) {
        if (r.type == LogType::loadSchedules) continue; // stamped with the time of parsing
        const auto range = timestampRange(*r.entries);
        ASSERT_TRUE(range);
        EXPECT_GE(range->first, now - 15 * 86'400'000LL) << test::text(r.filename);
        // A schedule run that starts before now ends up to its longest
        // duration (eight hours, "URL Checker") later.
        EXPECT_LE(range->second, now + 8 * 3'600'000LL + 1000) << test::text(r.filename);
    }
    EXPECT_EQ(kSampleBaseCounts.front(), 100);
    EXPECT_EQ(kSampleBaseCounts.back(), 100000);
}

} // namespace
} // namespace quorvane
