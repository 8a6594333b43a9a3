// Sessions of the Access log: scripts run on the server at a client's request,
// client connections with their Event log timeouts, and the merged list.

#include "GanttTestSupport.h"
#include "analysis/grouping/EntrySegments.h"
#include "analysis/timeline/GanttDataBuilder.h"
#include "model/work/ParallelWork.h"

#include <QThreadPool>
#include <cstdio>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

using test::clockOf;
using test::GanttEntries;
using test::names;
using test::windowTexts;
using GS = GanttSessionStatus;
using GT = GanttSessionType;
using Strings = std::vector<std::string>;

// ---- script-on-server sessions ----------------------------------------------------------------

TEST(GanttPSoSClientName, SplitsScriptAccountAndSessionNumber) {
    // An absent part and an empty part differ: nullopt means the name has no such part, an empty
    // string that its place was there but held nothing. After the script suffix is cut, the last "
    // - " separates script from account, which is why "Sync - Step 2 - web 5" keeps its first
    // dash. The account's last word becomes the number just when it consists of number characters,
    // so "Jane Doe" stays whole. The doubled space after "admin" leaves an empty last word, and
    // thus an empty number.
    const struct {
        const char* client;
        std::optional<const char*> script, account, number;
    } cases[] = {
        {"Invoice Batch - admin 17 (FileMaker Script)", "Invoice Batch", "admin", "17"},
        {"Report - Jane Doe (FileMaker Script)", "Report", "Jane Doe", std::nullopt},
        {"Sync - Step 2 - web 5 (FileMaker Script)", "Sync - Step 2", "web", "5"},
        {"Export - admin  (FileMaker Script)", "Export", "admin", ""},
        {"Export - admin \xD9\xA3 (FileMaker Script)", "Export", "admin", "\xD9\xA3"}, // an Arabic-Indic 3
        {"Export - admin \xE2\x85\xA7 (FileMaker Script)", "Export", "admin",
         "\xE2\x85\xA7"}, // Roman numeral eight
        {"Nightly Import (FileMaker Script)", "Nightly Import", std::nullopt, std::nullopt},
        {"Plain - solo", "Plain", "solo", std::nullopt},
        {"Odd -  (FileMaker Script)", "Odd", "", std::nullopt},
    };
    // Keeps nullopt apart from an empty text, which a plain QString comparison would not do.
    const auto opt = [](std::optional<const char*> s) {
        return s ? std::optional<QString>(QString::fromUtf8(*s)) : std::nullopt;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.client);
        GanttEntries in;
        const auto parsed = GanttDataBuilder::parsePSoSClientName(in.keepOpt(c.client));
        EXPECT_EQ(parsed.scriptName, opt(c.script));
        EXPECT_EQ(parsed.accountName, opt(c.account));
        EXPECT_EQ(parsed.sessionNumber, opt(c.number));
    }
    // A missing client name yields no script name rather than an empty one.
    EXPECT_FALSE(GanttDataBuilder::parsePSoSClientName(OptText()).scriptName);
}

TEST(GanttPSoSSessions, CutsEachScriptClientAtItsConnects) {
    // In these logs 638 connects, 94 opens a database, 98 closes one and 22 disconnects. The
    // client's full text is the group key, so all entries here fall into one group and are cut at
    // the two 638 entries.
    const char* c17 = "Invoice Batch - admin 17 (FileMaker Script)";
    GanttEntries in;
    in.script("10:00:00", 638, c17)
        .script("10:00:01", 94, c17, "Sales")
        .script("10:00:02", 94, c17, "Stock")
        .script("10:00:05", 98, c17, "Sales")
        .script("10:00:06", 98, c17, "Ghost") // never opened: moves the end only
        .script("10:00:09", 22, c17)
        .script("10:00:20", 94, c17, "Late") // after the disconnect: no session
        .script("10:05:00", 638, c17)
        .script("10:05:03", 94, c17, "Sales"); // no disconnect
    const auto sessions = GanttDataBuilder::buildPSoSSessions(in.accessEntries());
    ASSERT_EQ(sessions.size(), 2u);
    const GanttSession& a = sessions[0];
    EXPECT_EQ(a.sessionType, GT::psos);
    EXPECT_EQ(a.scriptName, QStringLiteral("Invoice Batch"));
    EXPECT_EQ(a.accountName, QStringLiteral("admin"));
    EXPECT_EQ(a.sessionNumber, QStringLiteral("17"));
    // A script session carries its script, account and number; the client, schedule and address
    // stay unset.
    EXPECT_FALSE(a.clientName || a.scheduleName || a.ipAddress);
    EXPECT_EQ(clockOf(a.startTime), "10:00:00");
    EXPECT_EQ(clockOf(a.endTime), "10:00:09");
    EXPECT_EQ(a.status, GS::completed);
    EXPECT_EQ(names(a.databases), (Strings{"Sales", "Stock"}));
    // Sales is closed by its own entry at 10:00:05. Stock has no close, so its window ends with
    // the session at 10:00:09.
    EXPECT_EQ(windowTexts(a), (Strings{"Sales 10:00:01-10:00:05", "Stock 10:00:02-10:00:09"}));
    const GanttSession& b = sessions[1];
    // Without a disconnect, a script session ends at its last entry and still counts as completed.
    // Here the last entry is also the opening of Sales, so that window has no length.
    EXPECT_EQ(clockOf(b.endTime), "10:05:03");
    EXPECT_EQ(b.status, GS::completed);
    EXPECT_EQ(windowTexts(b), (Strings{"Sales 10:05:03-10:05:03"}));
}

TEST(GanttPSoSSessions, GroupsAndFirstEntries) {
    GanttEntries in;
    // Two session numbers are two clients.
    in.script("10:00:00", 638, "Batch - admin 17 (FileMaker Script)");
    // Same script and account as the entry before, and the same second; the number alone keeps the
    // two groups apart.
    in.script("10:00:00", 638, "Batch - admin 18 (FileMaker Script)");
    // A group whose first entry opens a database begins a session there.
    in.script("11:00:00", 94, "Open - bob 1 (FileMaker Script)", "Sales", "bob-account");
    // One whose first entry is a disconnect begins a session too.
    in.script("12:00:00", 22, "Gone -  (FileMaker Script)", nullptr, "eve");
    // A connect and nothing else stays running.
    in.script("13:00:00", 638, "Lonely - x 3 (FileMaker Script)");
    // Connect, connect, disconnect: the first stops at the second connect.
    in.script("14:00:00", 638, "Twice - y 4 (FileMaker Script)")
        .script("14:05:00", 638, "Twice - y 4 (FileMaker Script)")
        .script("14:06:00", 22, "Twice - y 4 (FileMaker Script)");
    // Schedule script clients and plain entries make nothing here.
    in.script("15:00:00", 638, "Nightly Import (FileMaker Script)");
    // Has a dash and a trailing number, but no script suffix and an ordinary application type, so
    // it must not be taken for a script client.
    in.access("15:00:00", 638, "Jane - Doe 5", {.type = "Pro"});
    const auto sessions = GanttDataBuilder::buildPSoSSessions(in.accessEntries());
    // Seven: one each for numbers 17 and 18, for the clients that start with an opening, a
    // disconnect and a lone connect, and two for the client that connects twice.
    ASSERT_EQ(sessions.size(), 7u);
    EXPECT_EQ(sessions[0].sessionNumber, QStringLiteral("17"));
    EXPECT_EQ(sessions[1].sessionNumber, QStringLiteral("18"));
    EXPECT_EQ(names(sessions[2].databases), (Strings{"Sales"}));
    // Comes from the client name; the entry's own account, "bob-account", is not used.
    EXPECT_EQ(sessions[2].accountName, QStringLiteral("bob"));
    // The opening that begins the session is not a later entry, so there is nothing to end it
    // with: the session keeps running and its database window stays open.
    EXPECT_EQ(windowTexts(sessions[2]), (Strings{"Sales 11:00:00-open"}));
    EXPECT_EQ(sessions[2].status, GS::running);
    EXPECT_EQ(clockOf(sessions[3].startTime), "12:00:00");
    EXPECT_EQ(sessions[3].scriptName, QStringLiteral("Gone"));
    // Present but empty, as the client name has nothing after its dash; the account on the entry
    // does not fill the gap.
    EXPECT_EQ(sessions[3].accountName, QStringLiteral(""));
    EXPECT_EQ(sessions[4].status, GS::running);
    EXPECT_FALSE(sessions[4].endTime);
    // The second connect cuts this session off but does not give it an end. With no entry of its
    // own after its connect, it stays running.
    EXPECT_EQ(sessions[5].status, GS::running);
    EXPECT_EQ(clockOf(sessions[6].endTime), "14:06:00");
}

// ---- client sessions ------------------------------------------------------------------------------

TEST(GanttClientSessions, OneSessionPerConnectWithItsDatabases) {
    // The second entry adds a machine name and a trailing space to the client, yet joins the same
    // session, because entries are grouped by user key and not by the raw text. Sales is opened
    // twice without a close in between; the later opening replaces the earlier one, so its window
    // starts at 09:04:00 and 09:01:00 leaves no trace.
    GanttEntries in;
    in.access("09:00:00", 638, "Jane Doe", {.type = "Pro", .account = "jdoe", .ip = "10.0.0.5"})
        .access("09:01:00", 94, "Jane Doe (MacBook) ", {.database = "Sales"})
        .access("09:04:00", 94, "Jane Doe", {.database = "Sales"})
        .access("09:06:00", 98, "Jane Doe", {.database = "Sales"})
        .access("09:07:00", 94, "Jane Doe", {.database = "beta"})
        .access("09:08:00", 94, "Jane Doe", {.database = "Alpha"})
        .access("09:08:30", 94, "Jane Doe", {.database = "alpha"})
        .access("09:09:00", 98, "Jane Doe", {.database = "Stock"}) // never opened
        .access("09:30:00", 22, "Jane Doe")
        .access("09:40:00", 94, "Jane Doe", {.database = "After"}); // belongs to no session
    const auto sessions = GanttDataBuilder::buildClientSessions(in.accessEntries(), in.events());
    ASSERT_EQ(sessions.size(), 1u);
    const GanttSession& s = sessions[0];
    EXPECT_EQ(s.sessionType, GT::pro);
    // A client session has no script; this field carries the application's name instead.
    EXPECT_EQ(s.scriptName, QStringLiteral("Pro"));
    EXPECT_EQ(s.clientName, QStringLiteral("Jane Doe"));
    EXPECT_EQ(s.accountName, QStringLiteral("jdoe"));
    EXPECT_EQ(s.ipAddress, QStringLiteral("10.0.0.5"));
    EXPECT_EQ(clockOf(s.endTime), "09:30:00");
    EXPECT_EQ(s.status, GS::completed);
    // Sorted with capitals before small letters, and "Alpha" and "alpha" count as two databases.
    // The closed but never opened "Stock" and the late "After" are missing. The windows below are
    // in order of opening instead.
    EXPECT_EQ(names(s.databases), (Strings{"Alpha", "Sales", "alpha", "beta"}));
    EXPECT_EQ(windowTexts(s), (Strings{"Sales 09:04:00-09:06:00", "beta 09:07:00-09:30:00",
                                       "Alpha 09:08:00-09:30:00", "alpha 09:08:30-09:30:00"}));
}

// "Orders.fmp12" and "Orders" are one database: one name, one lane, and a
// close under either spelling ends the window the other opened.
TEST(GanttClientSessions, TheFileExtensionNamesTheSameDatabase) {
    // The extension is recognised in either letter case, as the close of "Orders.FMP12" shows, but
    // the name before it keeps its case: "orders.fmp12" becomes a third window under a second
    // name.
    GanttEntries in;
    in.access("09:00:00", 638, "Mia", {.type = "Pro"})
        .access("09:01:00", 94, "Mia", {.database = "Orders.fmp12"})
        .access("09:02:00", 98, "Mia", {.database = "Orders"})
        .access("09:03:00", 94, "Mia", {.database = "Orders"})
        .access("09:04:00", 98, "Mia", {.database = "Orders.FMP12"})
        .access("09:05:00", 94, "Mia", {.database = "orders.fmp12"})
        .access("09:30:00", 22, "Mia");
    // The same spelling rule must hold for script sessions. These entries share the log with the
    // client's, and each builder has to pick out just its own.
    in.script("10:00:00", 638, "Export - mia 7 (FileMaker Script)")
        .script("10:00:01", 94, "Export - mia 7 (FileMaker Script)", "Stock.fmp12")
        .script("10:00:02", 98, "Export - mia 7 (FileMaker Script)", "Stock")
        .script("10:00:03", 22, "Export - mia 7 (FileMaker Script)");
    const auto clients = GanttDataBuilder::buildClientSessions(in.accessEntries(), in.events());
    ASSERT_EQ(clients.size(), 1u);
    EXPECT_EQ(names(clients[0].databases), (Strings{"Orders", "orders"}));
    EXPECT_EQ(windowTexts(clients[0]),
              (Strings{"Orders 09:01:00-09:02:00", "Orders 09:03:00-09:04:00", "orders 09:05:00-09:30:00"}));
    const auto scripts = GanttDataBuilder::buildPSoSSessions(in.accessEntries());
    ASSERT_EQ(scripts.size(), 1u);
    EXPECT_EQ(names(scripts[0].databases), (Strings{"Stock"}));
    EXPECT_EQ(windowTexts(scripts[0]), (Strings{"Stock 10:00:01-10:00:02"}));
}

// A session that holds many databases open at once tracks each of them as one
// that holds a few does: reopened after a close, reopened while open, closed
// at the disconnect.
TEST(GanttClientSessions, ManyDatabasesOpenAtOnce) {
    GanttEntries in;
    in.access("09:00:00", 638, "Mia", {.type = "Pro"});
    Strings expectedNames;
    // Two-digit numbers from 10 to 33 serve both as names and as seconds, so text order, opening
    // order and time order agree and expectedNames needs no sorting.
    std::vector<std::string> databases(24), clocks(24);
    for (std::size_t k = 0; k < 24; ++k) {
        databases[k] = "DB" + std::to_string(10 + k);
        clocks[k] = "09:00:" + std::to_string(10 + k);
        in.access(clocks[k].c_str(), 94, "Mia", {.database = databases[k].c_str()});
        expectedNames.push_back(databases[k]);
    }
    // DB12 is closed, opened again under its longer spelling and closed once more, giving two
    // windows. DB30 is opened while still open. DB99 was never opened, so its close must change
    // nothing.
    in.access("09:01:00", 98, "Mia", {.database = "DB12"})
        .access("09:02:00", 94, "Mia", {.database = "DB12.fmp12"})
        .access("09:03:00", 98, "Mia", {.database = "DB12"})
        .access("09:04:00", 94, "Mia", {.database = "DB30"})
        .access("09:05:00", 98, "Mia", {.database = "DB99"})
        .access("09:30:00", 22, "Mia");
    const auto sessions = GanttDataBuilder::buildClientSessions(in.accessEntries(), in.events());
    ASSERT_EQ(sessions.size(), 1u);
    // Reopening adds windows but no names: DB12 and DB30 are still listed once each.
    EXPECT_EQ(names(sessions[0].databases), expectedNames);
    Strings windows;
    for (std::size_t k = 0; k < 24; ++k) {
        // Index 2 is DB12, whose first window ends at its early close. Index 20 is DB30, left out
        // here because its first opening is replaced.
        if (k == 12 - 10) windows.push_back("DB12 " + clocks[k] + "-09:01:00");
        // DB30 opened again while open: its window starts at the later opening.
        else if (k != 30 - 10)
            windows.push_back(databases[k] + " " + clocks[k] + "-09:30:00");
    }
    // Windows follow their opening times, so the two reopened ones come after all the windows from
    // the first minute.
    windows.push_back("DB12 09:02:00-09:03:00");
    windows.push_back("DB30 09:04:00-09:30:00");
    EXPECT_EQ(windowTexts(sessions[0]), windows);
}

TEST(GanttClientSessions, TheFirstConnectTypesTheUsersSessions) {
    GanttEntries in;
    // Both machines belong to one user. The application of the first connect, Go, decides for the
    // second session too, although that connect names WebDirect.
    in.access("09:00:00", 638, "Jane Doe (MacBook)", {.type = "Go"})
        .access("09:10:00", 22, "Jane Doe (MacBook)")
        .access("10:00:00", 638, "Jane Doe (iPad)", {.type = "WebDirect"})
        .access("10:10:00", 22, "Jane Doe (iPad)");
    // A name that is given but unknown still starts a session, unlike a missing one.
    in.access("09:00:00", 638, "Odd", {.type = "Odd"}).access("09:01:00", 22, "Odd");
    // Connects of script and custom-web clients, or without an application, begin nothing.
    in.access("09:00:00", 638, "Web", {.type = "CWP"})
        .access("09:00:01", 638, "Bare")
        .access("09:00:02", 638, "Engine", {.type = "PSoS"})
        .access("09:00:03", 22, "Web");
    const auto sessions = GanttDataBuilder::buildClientSessions(in.accessEntries(), in.events());
    // Sessions stay grouped by user in order of first appearance: two for the first user, then one
    // for the unknown application, even though that one starts before the user's second session.
    ASSERT_EQ(sessions.size(), 3u);
    EXPECT_EQ(sessions[0].sessionType, GT::go);
    EXPECT_EQ(sessions[1].sessionType, GT::go);
    EXPECT_EQ(sessions[1].scriptName, QStringLiteral("Go"));
    EXPECT_EQ(sessions[1].clientName, QStringLiteral("Jane Doe"));
    EXPECT_EQ(sessions[2].sessionType, GT::pro); // an unknown application is Pro
}

struct TimeoutCase {
    const char* name;
    std::vector<std::pair<const char*, std::int64_t>> access; // clock, 638 or 22 of "Jane Doe"
    std::vector<const char*> timeouts;                        // Event 30 of Jane Doe
    // "none" is the text clockOf gives for a session without an end.
    std::vector<std::pair<const char*, GS>> expected;         // end and status per session
};

TEST(GanttClientSessions, EndsOpenSessionsAtTheUsersNextTimeout) {
    // An open session takes the earliest timeout strictly later than its start, whatever order the
    // events were logged in: of 09:50, 08:00 and 09:20 it takes 09:20. A disconnect is settled
    // first and rules a timeout out, even an earlier one. A connect stops the running session from
    // receiving later entries, so in the case of two machines the disconnect at 09:20 closes the
    // second session, and the one at 09:40 finds it already closed and does not reach back to the
    // first.
    const TimeoutCase cases[] = {
        {"no timeout stays running", {{"09:00:00", 638}}, {}, {{"none", GS::running}}},
        {"a later timeout ends it", {{"09:00:00", 638}}, {"09:45:00"}, {{"09:45:00", GS::timeout}}},
        {"a timeout at or before the start does not",
         {{"09:00:00", 638}},
         {"08:59:00", "09:00:00"},
         {{"none", GS::running}}},
        {"the first later timeout is taken",
         {{"09:00:00", 638}},
         {"09:50:00", "08:00:00", "09:20:00"},
         {{"09:20:00", GS::timeout}}},
        {"a disconnect wins over a timeout",
         {{"09:00:00", 638}, {"09:30:00", 22}},
         {"09:10:00"},
         {{"09:30:00", GS::completed}}},
        // The search for a timeout has no upper bound: a session stopped by
        // the user's next connect is still ended by the first later timeout,
        // so one timeout may end several sessions.
        {"a timeout after the next connect ends the earlier session",
         {{"09:00:00", 638}, {"10:00:00", 638}, {"10:30:00", 22}},
         {"11:00:00"},
         {{"11:00:00", GS::timeout}, {"10:30:00", GS::completed}}},
        {"two open sessions share one timeout",
         {{"09:00:00", 638}, {"10:00:00", 638}},
         {"11:00:00"},
         {{"11:00:00", GS::timeout}, {"11:00:00", GS::timeout}}},
        {"a timeout past a disconnected later session",
         {{"09:00:00", 638}, {"09:10:00", 638}, {"09:20:00", 22}},
         {"12:00:00"},
         {{"12:00:00", GS::timeout}, {"09:20:00", GS::completed}}},
        {"each open session takes its own timeout",
         {{"09:00:00", 638}, {"10:00:00", 638}},
         {"09:30:00", "11:00:00"},
         {{"09:30:00", GS::timeout}, {"11:00:00", GS::timeout}}},
        {"two machines: the disconnect goes to the later connect",
         {{"09:00:00", 638}, {"09:10:00", 638}, {"09:20:00", 22}, {"09:40:00", 22}},
         {},
         {{"none", GS::running}, {"09:20:00", GS::completed}}},
        {"entries before the first connect belong to nothing",
         {{"08:00:00", 22}, {"09:00:00", 638}, {"09:05:00", 22}},
         {},
         {{"09:05:00", GS::completed}}},
    };
    for (const TimeoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        GanttEntries in;
        // Connects and disconnects come from different machines on purpose: a disconnect must be
        // matched by user, not by the full client text. Only the connect carries an application.
        for (const auto& [clock, id] : c.access)
            in.access(clock, id, id == 638 ? "Jane Doe (MacBook)" : "Jane Doe (iPad)",
                      {.type = id == 638 ? "Pro" : nullptr});
        // The quoted client adds a machine and an address; both have to be cut off before it
        // equals the user of the Access log.
        for (const char* clock : c.timeouts)
            in.event(clock, 30, "Client \"Jane Doe (MacBook) [10.0.0.5]\" no response; disconnecting.");
        // Decoys, present in all cases: a wrong event ID, a client that keeps its address in the
        // key, and two messages without a readable client. All lie one minute after the first
        // connect, so if any of them counted, the case without timeouts would end at 09:01:00
        // instead of running on.
        in.event("09:01:00", 31, "Client \"Jane Doe (MacBook)\" other event");
        in.event("09:01:00", 30, "Client \"Jane Doe [10.0.0.5]\" keeps its address: another user");
        in.event("09:01:00", 30, "no quoted client");
        in.event("09:01:00", 30, "Client \"unclosed");
        const auto sessions = GanttDataBuilder::buildClientSessions(in.accessEntries(), in.events());
        // Stops here on a wrong count, because the loop indexes c.expected by session.
        ASSERT_EQ(sessions.size(), c.expected.size());
        for (std::size_t i = 0; i < sessions.size(); ++i) {
            EXPECT_EQ(clockOf(sessions[i].endTime), c.expected[i].first) << i;
            EXPECT_EQ(sessions[i].status, c.expected[i].second) << i;
        }
    }
}

TEST(GanttClientSessions, ATimeoutClosesTheOpenDatabases) {
    GanttEntries in;
    in.access("09:00:00", 638, "Jane Doe", {.type = "Pro"})
        .access("09:01:00", 94, "Jane Doe", {.database = "Sales"});
    // A second user with the same database open at the same time, to show that the timeout reaches
    // one user's windows and not everybody's.
    in.access("09:00:00", 638, "Bob", {.type = "Pro"}).access("09:01:00", 94, "Bob", {.database = "Sales"});
    // Another wording and no address: the event ID and the quoted client decide, not the rest of
    // the message.
    in.event("09:45:00", 30, "Client \"Jane Doe (MacBook)\" timed out.");
    const auto sessions = GanttDataBuilder::buildClientSessions(in.accessEntries(), in.events());
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(windowTexts(sessions[0]), (Strings{"Sales 09:01:00-09:45:00"}));
    EXPECT_EQ(windowTexts(sessions[1]), (Strings{"Sales 09:01:00-open"}));
    EXPECT_EQ(sessions[1].status, GS::running);
}

TEST(GanttClientSessions, LeavesScriptClientEntriesAlone) {
    GanttEntries in;
    in.access("09:00:00", 638, "Jane", {.type = "Pro"});
    // The client column names the ordinary user, but the description mentions a script client.
    // That is enough to set the entry aside; otherwise it would complete the session at 09:05:00.
    in.access("09:05:00", 22, "Jane", {.description = "Client \"Jane\" (FileMaker Script) closing"});
    in.access("09:06:00", 20, "Jane"); // not one of the four IDs
    const auto sessions = GanttDataBuilder::buildClientSessions(in.accessEntries(), in.events());
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].status, GS::running);
}

TEST(GanttClientSessions, UserKeys) {
    // The key ends at a space followed by an opening parenthesis, which takes the address behind
    // it away too. Without such a parenthesis the address stays, and "Jane(x)" stays whole because
    // no space precedes the parenthesis. Spaces and tabs at both ends are dropped.
    EXPECT_EQ(GanttDataBuilder::userKey("Jane Doe (MacBook) [10.0.0.5]"), "Jane Doe");
    EXPECT_EQ(GanttDataBuilder::userKey(" \tJane Doe \t"), "Jane Doe");
    EXPECT_EQ(GanttDataBuilder::userKey("Jane Doe [10.0.0.5]"), "Jane Doe [10.0.0.5]");
    EXPECT_EQ(GanttDataBuilder::userKey("Jane(x)"), "Jane(x)");
    // Application names match exactly, letter case included. An unknown name gives nullopt here;
    // treating it as Pro is left to the code that builds the sessions.
    EXPECT_EQ(GanttDataBuilder::sessionType(std::string_view("Data API")), GT::dataAPI);
    EXPECT_EQ(GanttDataBuilder::sessionType(std::string_view("data api")), std::nullopt);
    EXPECT_EQ(GanttDataBuilder::sessionType(std::nullopt), std::nullopt);
}

// ---- the merged list ------------------------------------------------------------------------------

TEST(GanttBuildSessions, SortsByStartAndKeepsTheBuilderOrderForEqualStarts) {
    GanttEntries in;
    // Three kinds of session start at 10:00:00, logged with the client first. The result must list
    // them as schedule, script, client, so the order between equal starts comes from the builders
    // and not from the log. The client connecting at 09:00:00 is logged last and still comes
    // first.
    in.access("10:00:00", 638, "Zed", {.type = "Pro"}).access("10:30:00", 22, "Zed");
    in.script("10:00:00", 638, "Job - a 1 (FileMaker Script)")
        .script("10:01:00", 22, "Job - a 1 (FileMaker Script)");
    in.start("10:00:00", "Nightly", "Import").schedule("10:02:00", 150, "Nightly", "completed.");
    in.access("09:00:00", 638, "Amy", {.type = "Data API"});
    const auto sessions = GanttDataBuilder::buildSessions(in.events(), in.accessEntries());
    ASSERT_EQ(sessions.size(), 4u);
    EXPECT_EQ(sessions[0].sessionType, GT::dataAPI);
    EXPECT_EQ(sessions[1].sessionType, GT::schedule);
    EXPECT_EQ(sessions[2].sessionType, GT::psos);
    EXPECT_EQ(sessions[3].sessionType, GT::pro);
    // Two empty logs give an empty list.
    EXPECT_TRUE(
        GanttDataBuilder::buildSessions(GanttEntries().events(), GanttEntries().accessEntries()).empty());
}

// A long Access log is grouped in segments on several cores: a client's
// entries far apart must still make one session, in the order of first
// appearance, as a short log does.
TEST(GanttBuildSessions, ALongLogGroupsEntriesFarApartAsOneClient) {
    const char* job = "Job - a 1 (FileMaker Script)";
    GanttEntries in;
    // Entries with no client and an ID that no builder uses: they lengthen the log without adding
    // sessions.
    const auto filler = [&](int count) {
        for (int i = 0; i < count; ++i)
            in.access("10:00:00", 1, nullptr);
    };
    // With 180,000 filler entries between them, the parts of one session lie in distant places of
    // the log. Each client's own entries are in time order, though the log as a whole is not: the
    // script's disconnect at 10:00:06 stands before the first client's at 10:00:04.
    in.access("10:00:00", 638, "Amy", {.type = "Pro"}).access("10:00:01", 94, "Amy", {.database = "Sales"});
    filler(50'000);
    in.script("10:00:01", 638, job);
    filler(50'000);
    in.access("10:00:02", 638, "Bob", {.type = "Go"}).access("10:00:03", 98, "Amy", {.database = "Sales"});
    filler(50'000);
    in.script("10:00:06", 22, job);
    filler(30'000);
    in.access("10:00:04", 22, "Amy").access("10:00:05", 638, "Bob", {.type = "Go"});
    const auto sessions = GanttDataBuilder::buildSessions(in.events(), in.accessEntries());
    ASSERT_EQ(sessions.size(), 4u);
    EXPECT_EQ(sessions[0].sessionType, GT::pro);
    EXPECT_EQ(sessions[0].clientName, test::q("Amy"));
    EXPECT_EQ(clockOf(*sessions[0].endTime), "10:00:04");
    EXPECT_EQ(sessions[0].databases, std::vector<QString>{test::q("Sales")});
    ASSERT_EQ(sessions[0].databaseWindows.size(), 1u);
    // The close stood about 100,000 entries after its opening. Had the two not met in one group,
    // the window would have ended with the session at 10:00:04.
    EXPECT_EQ(clockOf(*sessions[0].databaseWindows[0].closeTime), "10:00:03");
    EXPECT_EQ(sessions[1].sessionType, GT::psos);
    EXPECT_EQ(clockOf(*sessions[1].endTime), "10:00:06");
    EXPECT_EQ(sessions[2].sessionType, GT::go);
    // The Go client connects at 10:00:02 and again at 10:00:05; with no disconnect or timeout, the
    // first session stays running and the second starts on its own.
    EXPECT_EQ(sessions[2].status, GS::running);
    EXPECT_EQ(clockOf(sessions[3].startTime), "10:00:05");
}

// Everything a session shows, its identity aside.
std::string describe(const GanttSession& s) {
    // Brackets keep an empty text, shown as <>, apart from a missing one, shown as a dash.
    const auto text = [](const std::optional<QString>& t) { return t ? "<" + t->toStdString() + ">" : "-"; };
    // Enums and times go in as plain numbers, so two sessions compare equal as strings just when
    // each of these fields agrees. A new field of GanttSession has to be added here, or
    // differences in it go unnoticed.
    std::string out = std::to_string(static_cast<int>(s.sessionType)) + "|" + s.scriptName.toStdString() +
                      "|" + text(s.scheduleName) + text(s.accountName) + text(s.sessionNumber) +
                      text(s.clientName) + text(s.ipAddress) + "|" + std::to_string(s.startTime) + "|" +
                      (s.endTime ? std::to_string(*s.endTime) : "-") + "|" +
                      std::to_string(static_cast<int>(s.status)) + "|" +
                      (s.scriptingErrorCode ? std::to_string(*s.scriptingErrorCode) : "-") +
                      text(s.abortReason) + "|";
    for (const QString& d : s.databases)
        out += d.toStdString() + ",";
    for (const std::string& w : windowTexts(s))
        out += w + ";";
    return out;
}

// "HH:mm:ss" of a number of seconds after midnight.
std::string clockAt(int seconds) {
    // Room for the eight characters and the terminator. The times used here stay below eight
    // hours; snprintf would cut a longer text rather than write past the end.
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

// The thread limit belongs to the pool the builders share, so it outlives a test. Saving it before
// and restoring it after, which happens even when an assertion ends the test early, keeps other
// tests on their usual number of threads.
class GanttBuildOnCores : public ::testing::Test {
protected:
    void SetUp() override { savedThreads_ = workPool().maxThreadCount(); }
    void TearDown() override { workPool().setMaxThreadCount(savedThreads_); }

    static std::vector<std::string> buildWith(int threads, const GanttEntries& in) {
        // Must be set before the build starts. It is not put back here, so the limit of the last
        // call stays in force until TearDown.
        workPool().setMaxThreadCount(threads);
        std::vector<std::string> out;
        for (const GanttSession& s : GanttDataBuilder::buildSessions(in.events(), in.accessEntries()))
            out.push_back(describe(s));
        return out;
    }

private:
    int savedThreads_ = 1;
};

// Thousands of sessions of one user, one script client and one schedule, in a
// log long enough to be read in several segments: each group's sessions are
// built in several runs on several threads, and a session at the edge of a
// run still reads the entries after it. Whatever the number of threads, the
// list is the one a single thread builds.
TEST_F(GanttBuildOnCores, ManyThreadsGiveWhatOneThreadGives) {
    // Runs are six seconds apart and each uses offsets 0 to 5, so a run's own entries come before
    // the next connect. The last start is at 3600 + 6·3999 = 27594 s, still within one day.
    constexpr int kRuns = 4000;
    constexpr int kBase = 3600; // 01:00:00
    GanttEntries in;
    for (int i = 0; i < kRuns; ++i) {
        const int t = kBase + 6 * i;
        const std::string at = clockAt(t);
        in.access(at.c_str(), 638, "Ann (Mac)", {.type = "Pro", .account = "ann", .ip = "10.0.0.1"});
        in.access(clockAt(t + 1).c_str(), 94, "Ann (Mac)", {.database = "Sales.fmp12"});
        // A third of the runs end by disconnect and a third by timeout. The rest end by neither
        // and have to look for a timeout beyond the next connect. The disconnect names another
        // machine, so it matches just by user.
        if (i % 3 == 0) in.access(clockAt(t + 4).c_str(), 22, "Ann (iPad)");
        if (i % 3 == 1) in.event(clockAt(t + 5).c_str(), 30, "Client \"Ann (Mac) [10.0.0.1]\" timed out.");
        // Script runs get no disconnect and so end at their last entry. Every second schedule run
        // gets a completion, 1500 of 3000.
        if (i < 3000) {
            in.script(clockAt(t + 2).c_str(), 638, "Job - bob 7 (FileMaker Script)");
            in.script(clockAt(t + 3).c_str(), 94, "Job - bob 7 (FileMaker Script)", "Stock");
            in.start(clockAt(t + 3).c_str(), "Nightly", "Import");
            if (i % 2 == 0) in.schedule(clockAt(t + 5).c_str(), 150, "Nightly", "completed.");
        }
        if (i % 40 == 0) in.access(clockAt(t + 2).c_str(), 638, "Bob", {.type = "Go"});
        // Forty idle entries per run in each log make both long: 160,000 in each before anything
        // else is counted.
        for (int f = 0; f < 40; ++f)
            in.access(at.c_str(), 1, nullptr);
        for (int f = 0; f < 40; ++f)
            in.event(at.c_str(), 1, "");
    }
    // Guards the test itself: if the segment size grew, the logs could fit into one segment and
    // the comparison would no longer exercise the joining of segments.
    ASSERT_GT(in.accessEntries().size(), 2 * kMinSegmentEntries);
    ASSERT_GT(in.events().size(), 2 * kMinSegmentEntries);

    // Comparing the two lists shows just that they agree; the checks further down show that what
    // they agree on is right.
    const std::vector<std::string> one = buildWith(1, in);
    const std::vector<std::string> many = buildWith(4, in);
    EXPECT_EQ(many, one);

    const auto sessions = GanttDataBuilder::buildSessions(in.events(), in.accessEntries());
    // 4000 client sessions, 3000 script and 3000 schedule sessions, and one more client session in
    // every fortieth run, 100: 10,100 in all.
    ASSERT_EQ(sessions.size(), std::size_t{kRuns + 3000 + 3000 + kRuns / 40});
    // Pointers into sessions, which is const and so keeps its elements in place while they are
    // used.
    std::vector<const GanttSession*> ann;
    std::size_t completedRuns = 0;
    for (std::size_t k = 0; k < sessions.size(); ++k) {
        if (k > 0) {
            EXPECT_LE(sessions[k - 1].startTime, sessions[k].startTime);
        }
        if (sessions[k].clientName == test::q("Ann")) ann.push_back(&sessions[k]);
        if (sessions[k].sessionType == GT::schedule && sessions[k].status == GS::completed) ++completedRuns;
    }
    EXPECT_EQ(completedRuns, 1500u);
    // Needed before the loop: the list is sorted by start, so the i-th session found is the one of
    // run i, provided none is missing or doubled.
    ASSERT_EQ(ann.size(), std::size_t{kRuns});
    for (int i = 0; i < kRuns; ++i) {
        const GanttSession& s = *ann[static_cast<std::size_t>(i)];
        const int t = kBase + 6 * i;
        SCOPED_TRACE(i);
        EXPECT_EQ(clockOf(s.startTime), clockAt(t));
        // A disconnect, a timeout before the next connect, or the timeout of
        // the run after next (the last such run has none after it).
        const bool later = i % 3 == 2 && i + 2 < kRuns;
        const std::string end = i % 3 == 0   ? clockAt(t + 4)
                                : i % 3 == 1 ? clockAt(t + 5)
                                : later      ? clockAt(t + 12 + 5)
                                             : "open";
        EXPECT_EQ(s.status, i % 3 == 0 ? GS::completed : (i % 3 == 1 || later) ? GS::timeout : GS::running);
        // The database is opened once per run and not closed by itself, so its window must end
        // exactly where the session does, or stay open with it.
        EXPECT_EQ(windowTexts(s), Strings{"Sales " + clockAt(t + 1) + "-" + end});
        EXPECT_EQ(s.accountName, test::q("ann"));
    }
}

} // namespace
} // namespace quorvane
