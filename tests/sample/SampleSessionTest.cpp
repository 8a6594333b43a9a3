/*
 * Checks the generated sample session: tables of clients, databases, schedules and scripts, plus
 * three spike windows inside the date range. Sessions come either from makeSampleSession with an
 * explicit range and seed, or from SessionFixture, which takes its range from the fixed sampleNow.
 * The tables must not depend on the range or the seed, so the tests pin sizes, order and values;
 * the window lengths are random, so they are checked by bounds over many seeds. The last two tests
 * use hand-written values and need no generator.
 */
#include "SampleTestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace quorvane {
namespace {

using test::SessionFixture;

TEST(SampleSession, HoldsTheFixedCastWhateverTheRange) {
    // One hour from the epoch and 14 days in recent time: two ranges that differ in both position
    // and length.
    for (const auto& [start, end] : {std::pair{0.0, 3600.0}, std::pair{1.7e9, 1.7e9 + 14 * 86400.0}}) {
        test::SeededRandom seeded(1);
        const SampleSession s = makeSampleSession(start, end, QTimeZone::utc(), seeded.random);
        EXPECT_EQ(s.clients.size(), 20u);
        EXPECT_EQ(s.databases.size(), 12u);
        // These two are ASSERTs because the loop below indexes both vectors up to 7 and would read
        // past the end of a shorter one.
        ASSERT_EQ(s.scheduleDefinitions.size(), 8u);
        ASSERT_EQ(s.schedules.size(), 8u);
        for (std::size_t i = 0; i < 8; ++i)
            EXPECT_EQ(s.schedules[i], s.scheduleDefinitions[i].name);
        EXPECT_EQ(s.psosScripts.size(), 5u);
        EXPECT_EQ(s.spikeWindows.size(), 3u);
        EXPECT_EQ(s.startDate, start);
        EXPECT_EQ(s.endDate, end);
    }
}

TEST(SampleSession, TablesKeepTheirOrderAndValues) {
    // Binding the reference to a data member of the temporary keeps the whole fixture alive until
    // the test ends. Going through a function that returns a reference would not extend its life.
    const SampleSession& s = SessionFixture().session;
    EXPECT_EQ(s.clients.front().deviceName, "MacBook Pro");
    EXPECT_EQ(s.clients.front().ip, "192.168.1.10");
    EXPECT_EQ(s.clients.front().account, "Admin");
    EXPECT_EQ(s.clients.back().deviceName, "Mac-Pro-Render");
    EXPECT_EQ(s.clients.back().ip, "192.168.3.10");
    EXPECT_EQ(s.databases.front(), "Contacts");
    EXPECT_EQ(s.databases.back(), "FieldService");

    // The fixed index pins the position in the table as well as the values. The cadence is one
    // day, the duration one to eight hours, all in seconds.
    const SampleSchedule& checker = s.scheduleDefinitions[3];
    EXPECT_EQ(checker.name, "URL Checker");
    EXPECT_EQ(checker.scriptName, "Check URLs_List on server");
    EXPECT_EQ(checker.cadenceSeconds, 86400);
    EXPECT_EQ(checker.durationRange.lower, 3600);
    EXPECT_EQ(checker.durationRange.upper, 28800);
    EXPECT_EQ(checker.errorCode, 882);
    EXPECT_TRUE(checker.canTimeout);
    // Together with the check above, a count of one means that the URL Checker alone can time out.
    EXPECT_EQ(std::count_if(s.scheduleDefinitions.begin(), s.scheduleDefinitions.end(),
                            [](const SampleSchedule& d) { return d.canTimeout; }),
              1);

    ASSERT_EQ(s.psosScripts.size(), 5u);
    EXPECT_EQ(s.psosScripts[0].scriptName, "ProcessNewOrder");
    EXPECT_EQ(s.psosScripts[0].databases, (std::vector<std::string>{"SalesOrders", "Inventory"}));
    EXPECT_EQ(s.psosScripts[1].durationRange.lower, 0.5);
    EXPECT_EQ(s.psosScripts[4].callsPerHour, 15);
    // The first and last scripts share their account, the other three differ.
    EXPECT_EQ(s.psosScripts[0].account, s.psosScripts[4].account);
    // A set drops duplicates, so four entries mean that the first four accounts all differ. Script
    // 4 is left out because it repeats the account of script 0.
    const std::set<std::string> accounts = {s.psosScripts[0].account, s.psosScripts[1].account,
                                            s.psosScripts[2].account, s.psosScripts[3].account};
    EXPECT_EQ(accounts.size(), 4u);
}

TEST(SampleSession, AccountsAreDistinctLowerCaseLogins) {
    const SampleSession& s = SessionFixture().session;
    std::set<std::string> logins;
    // Starts at 1 because the first client's account is "Admin", whose capital letter would fail
    // the lower-case check.
    for (std::size_t i = 1; i < s.clients.size(); ++i) {
        const std::string& account = s.clients[i].account;
        EXPECT_TRUE(std::all_of(account.begin(), account.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            << account;
        logins.insert(account);
    }
    // 20 clients less the first one; a repeated login would merge in the set and lower the count.
    EXPECT_EQ(logins.size(), 19u);
    for (const std::string_view name : sampleUserNames())
        EXPECT_EQ(std::count(name.begin(), name.end(), ' '), 1);
}

// Names go into quoted, tab-separated fields and into Access messages whose
// words decide the client type; none may disturb either.
TEST(SampleSession, ChosenNamesAreSafeInEveryLogAndUseReservedDomains) {
    const SampleSession& s = SessionFixture().session;
    std::vector<std::string> chosen = {s.serverName};
    // Device names are not collected: "MacBook Pro" would fail the " pro" check at the edges
    // below.
    for (const SampleClient& c : s.clients) {
        chosen.push_back(c.userName);
        chosen.push_back(c.account);
    }
    // Joined with its separators, so that a keyword arising where two parts meet is found too: a
    // script name ending in "Pro" would yield "pro ".
    for (const SamplePSoSScript& p : s.psosScripts)
        chosen.push_back(p.scriptName + " - " + p.account + " 101");

    // Written in lower case because the names are lowered before the search. The blanks matter:
    // "pro " does not match "ProcessNewOrder".
    const std::vector<std::string_view> keywords = {"pro ",   "filemaker",  "webdirect",      "web direct",
                                                    "odbc",   "jdbc",       " go ",           "data api",
                                                    "fmdapi", "custom web", "using \"server "};
    for (const std::string& name : chosen) {
        EXPECT_EQ(name.find_first_of("\t\"\n"), std::string::npos) << name;
        std::string lower = name;
        // The lambda takes unsigned char because std::tolower is undefined for negative values
        // other than EOF, which a plain char may hold.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        for (const std::string_view keyword : keywords)
            EXPECT_EQ(lower.find(keyword), std::string::npos) << name << " contains " << keyword;
        // Also at the edges, where a message puts a blank or a quote next to the name.
        EXPECT_FALSE(lower.ends_with(" pro") || lower.starts_with("go ") || lower.ends_with(" go")) << name;
    }

    const auto reserved = [](std::string_view host) {
        return host.ends_with(".example") || host.ends_with(".test");
    };
    EXPECT_TRUE(reserved(s.serverName)) << s.serverName;
    for (const SamplePSoSScript& p : s.psosScripts) {
        const std::size_t at = p.account.find('@');
        // Must stop here when there is no @: npos + 1 wraps to 0, and the domain check below would
        // then test the whole account.
        ASSERT_NE(at, std::string::npos) << p.account;
        EXPECT_GT(at, 0u);
        EXPECT_TRUE(reserved(std::string_view(p.account).substr(at + 1))) << p.account;
    }
}

TEST(SampleSession, SpikeWindowsSitAtTheQuartersAndLastHalfAnHourToTwoHours) {
    const double start = 1'000'000, end = start + 14 * 86400.0;
    std::set<double> durations;
    for (quint32 seed = 0; seed < 200; ++seed) {
        test::SeededRandom seeded(seed);
        const SampleSession s = makeSampleSession(start, end, QTimeZone::utc(), seeded.random);
        ASSERT_EQ(s.spikeWindows.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            const SampleInterval& w = s.spikeWindows[static_cast<std::size_t>(i)];
            // The 14 days are 1,209,600 seconds, a quarter is 302,400, so the windows start at
            // 1,302,400, 1,604,800 and 1,907,200.
            EXPECT_DOUBLE_EQ(w.start, start + (end - start) * (i + 1) * 0.25);
            EXPECT_GE(w.duration, 1800);
            EXPECT_LE(w.duration, 7200);
            durations.insert(w.duration);
        }
        // Holds for every permitted length, since 7200 seconds is far less than the 302,400 from
        // one quarter to the next.
        EXPECT_LT(s.spikeWindows[2].end(), end);
        EXPECT_LT(s.spikeWindows[0].end(), s.spikeWindows[1].start);
    }
    // 200 seeds give 600 draws. One length shared by the windows of a session could give at most
    // 200 different values, so the bound rules that out and still tolerates some repeats.
    EXPECT_GT(durations.size(), 500u); // drawn anew for each window
}

TEST(SampleSession, TwoSessionsOfOneRangeDifferOnlyInWindowLengths) {
    SessionFixture a(1), b(2);
    EXPECT_EQ(a.session.schedules, b.session.schedules);
    EXPECT_EQ(a.session.databases, b.session.databases);
    EXPECT_EQ(a.session.serverName, b.session.serverName);
    for (int i = 0; i < 3; ++i) {
        // Exact comparison works because the starts follow from the range alone, and both fixtures
        // compute the same one.
        EXPECT_EQ(a.session.spikeWindows[static_cast<std::size_t>(i)].start,
                  b.session.spikeWindows[static_cast<std::size_t>(i)].start);
        // Both seeds are fixed, so the outcome repeats from run to run, but it does depend on the
        // order of the draws.
        EXPECT_NE(a.session.spikeWindows[static_cast<std::size_t>(i)].duration,
                  b.session.spikeWindows[static_cast<std::size_t>(i)].duration);
    }
}

TEST(SampleSession, WindowMembershipIncludesBothEnds) {
    // The second value is the length, not the end: the window runs from 100 to 150.
    const SampleInterval w{100, 50};
    EXPECT_TRUE(w.contains(100));
    EXPECT_TRUE(w.contains(150));
    EXPECT_FALSE(w.contains(99.999));
    EXPECT_FALSE(w.contains(150.001));

    SampleSession s;
    s.spikeWindows = {{100, 50}, {300, 10}};
    // 310 is the closed end of the second window, so the search must go past the first one; 200
    // lies in the gap between 150 and 300.
    EXPECT_TRUE(s.inSpike(310));
    EXPECT_FALSE(s.inSpike(200));
}

TEST(SampleSession, ClientLabelNamesUserDeviceAndAddress) {
    std::string label;
    // The account is filled in but must not appear in the label.
    appendClientLabel(label, SampleClient{"Anna Keller", "MacBook Pro", "192.168.1.10", "Admin"});
    EXPECT_EQ(label, "Anna Keller (MacBook Pro) [192.168.1.10]");
}

} // namespace
} // namespace quorvane
