// The Access log's figures and filters over small hand-made entry lists.

#include "analysis/AccessLogAnalysis.h"

#include "model/LogEntryList.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <memory>

namespace quorvane {
namespace {

// One entry; null texts are absent fields.
AccessLogEntry entry(EpochMs t, AccessAction action, const char* client = nullptr, const char* type = nullptr,
                     const char* database = nullptr, const char* ip = nullptr,
                     const char* version = nullptr) {
    AccessLogEntry e;
    e.timestamp = t;
    e.action = action;
    const auto opt = [](const char* s) { return s ? OptText(std::string_view(s)) : OptText(); };
    e.clientName = opt(client);
    e.clientType = opt(type);
    e.database = opt(database);
    e.ipAddress = opt(ip);
    e.appVersion = opt(version);
    e.description = Text("line");
    return e;
}

EntryView<AccessLogEntry> viewOf(std::vector<AccessLogEntry> entries) {
    auto list = std::make_shared<const LogEntryList>(EntryVector(std::move(entries)),
                                                     std::vector<LogEntryList::Owner>{});
    return EntryView<AccessLogEntry>(FilteredEntries(list, nullptr));
}

QString q(const char* s) {
    return QString::fromUtf8(s);
}

using A = AccessAction;

// ---- display names -----------------------------------------------------------------------------

TEST(AccessClientDisplayName, KeepsTheUserPartOfARawName) {
    const struct {
        const char* raw;
        const char* expected;
    } cases[] = {
        {"Jane Roe (JROE-MBP) [192.168.1.20]", "Jane Roe"},
        {"Jane Roe (Home (2))", "Jane Roe"},
        {"Jane (a) Roe (b)", "Jane (a) Roe"},
        {"Jane Roe(MBP)", "Jane Roe(MBP)"},
        {"(MBP)", "(MBP)"},
        {"Jane [10.0.0.1] (x)", "Jane"},
        {"[10.0.0.1]", ""},
        {"Anna [10.1.2.3]", "Anna"},
        {"Anna\t[10.1.2.3]", "Anna"},
        {"Anna[1234.5.6.789]", "Anna"},                 // digit groups have no limit
        {"Anna [::1]", "Anna [::1]"},                   // IPv6 is not an address suffix
        {"Anna [\u0661.1.2.3]", "Anna [\u0661.1.2.3]"}, // only ASCII digits make an address
        {"Anna [10.1.2]", "Anna [10.1.2]"},             // three groups are not an address
        {"Anna [10.1.2.3", "Anna [10.1.2.3"},           // unclosed
        {"\u00a0 Bob \u2003", "Bob"},                   // Unicode space separators are trimmed
        {"Bob\n", "Bob\n"},                             // line breaks are not
        {"Bob (x", "Bob (x"},                           // nothing to cut
        {"Bob x)", "Bob x)"},                           // unbalanced: kept
        {"Bob ((x)", "Bob ((x)"},                       // the count never comes back to 0 before the start
        {"Bob  (x)  ", "Bob"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clientDisplayName(q(c.raw)), q(c.expected)) << c.raw;
    EXPECT_EQ(clientDisplayName(OptText()), QString());
}

// ---- the pass ----------------------------------------------------------------------------------

TEST(AccessResults, NoEntriesGiveZerosAndEmptyLists) {
    const AccessRecomputeResults r = computeAccessResults(viewOf({}));
    EXPECT_EQ(r.summary, AccessSummary{});
    EXPECT_TRUE(r.userActivityData.empty());
    EXPECT_TRUE(r.databaseActivityData.empty());
    EXPECT_TRUE(r.clientTypeCounts.empty());
    EXPECT_TRUE(r.availableActions.empty());
}

TEST(AccessResults, GroupsUsersByDisplayNameAndDatabasesByName) {
    const AccessRecomputeResults r = computeAccessResults(viewOf({
        entry(1000, A::connect, "Jane Roe (JROE-MBP) [192.168.1.20]", "Pro", nullptr, "192.168.1.20", "20.3"),
        entry(2000, A::openDatabase, "Jane Roe [192.168.1.21]", "Pro", "Sales", "192.168.1.21"),
        entry(3000, A::openDatabase, "Jane Roe", nullptr, "Sales"),
        entry(3500, A::openDatabase, "Jane Roe", nullptr, "payroll"),
        entry(4000, A::closeDatabase, "bob", "WebDirect", "sales2", nullptr, "21.0"),
        entry(5000, A::disconnect, "Carl", "Go"),
        entry(6000, A::denied, "bob", "WebDirect"),
        entry(7000, A::denied, "", "Data API"),             // counts as a user, makes no row
        entry(8000, A::connect, "[10.0.0.9]", "Something"), // empty display name, but a row
        entry(9000, A::other, nullptr, nullptr, "Sales"),
    }));
    EXPECT_EQ(r.summary.uniqueUsers, 4); // Jane Roe, bob, Carl, ""
    EXPECT_EQ(r.summary.connectionCount, 2);
    EXPECT_EQ(r.summary.uniqueDBs, 3);
    EXPECT_EQ(r.summary.deniedCount, 2);

    ASSERT_EQ(r.userActivityData.size(), 4u);
    QStringList names;
    for (const auto& u : r.userActivityData)
        names << u.clientName;
    EXPECT_EQ(names, (QStringList{q(""), q("bob"), q("Carl"), q("Jane Roe")}));

    const UserActivityRow& jane = r.userActivityData[3];
    EXPECT_EQ(jane.connections, 1);
    EXPECT_EQ(jane.dbOpens, 3);
    EXPECT_EQ(jane.uniqueDBs, (QSet<QString>{q("Sales"), q("payroll")}));
    EXPECT_EQ(jane.firstSeen, 1000);
    EXPECT_EQ(jane.lastSeen, 3500);
    EXPECT_EQ(jane.lastIP, q("192.168.1.21")); // later entries without an address keep it
    EXPECT_EQ(jane.lastVersion, q("20.3"));
    EXPECT_EQ(jane.lastClientType, q("Pro"));

    const UserActivityRow& carl = r.userActivityData[2]; // disconnects only
    EXPECT_EQ(carl.connections + carl.dbOpens + carl.denied, 0);
    EXPECT_EQ(carl.firstSeen, 5000);
    EXPECT_EQ(carl.lastSeen, 5000);
    EXPECT_FALSE(carl.lastIP.has_value());

    EXPECT_EQ(r.userActivityData[1].denied, 1);
    EXPECT_EQ(r.userActivityData[0].lastClientType, q("Something"));

    ASSERT_EQ(r.databaseActivityData.size(), 3u);
    EXPECT_EQ(r.databaseActivityData[0].databaseName, q("payroll"));
    EXPECT_EQ(r.databaseActivityData[1].databaseName, q("Sales"));
    EXPECT_EQ(r.databaseActivityData[2].databaseName, q("sales2"));
    const DatabaseActivityRow& sales = r.databaseActivityData[1];
    EXPECT_EQ(sales.opens, 2);
    EXPECT_EQ(sales.closes, 0);
    EXPECT_EQ(sales.uniqueUsers, QSet<QString>{q("Jane Roe")});
    EXPECT_EQ(sales.lastAccessed, 9000);
    const DatabaseActivityRow& closedOnly = r.databaseActivityData[2];
    EXPECT_EQ(closedOnly.opens, 0);
    EXPECT_EQ(closedOnly.closes, 1);

    EXPECT_EQ(r.availableActions, (std::vector<A>{A::closeDatabase, A::connect, A::denied, A::disconnect,
                                                  A::openDatabase, A::other}));
    // Most frequent first; ties keep the order of first appearance.
    const ClientTypeCounts expectedTypes{
        {q("Pro"), 2}, {q("WebDirect"), 2}, {q("Go"), 1}, {q("Data API"), 1}, {q("Something"), 1}};
    EXPECT_EQ(r.clientTypeCounts, expectedTypes);
}

TEST(AccessResults, ActionsOfferOnlyThosePresentInTextOrder) {
    const auto r =
        computeAccessResults(viewOf({entry(1, A::denied), entry(2, A::connect), entry(3, A::denied)}));
    EXPECT_EQ(r.availableActions, (std::vector<A>{A::connect, A::denied}));
}

TEST(AccessResults, NamesSortIgnoringCase) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto r = computeAccessResults(
        viewOf({entry(1, A::connect, "Bob"), entry(2, A::connect, "alice"), entry(3, A::connect, "Carol")}));
    QLocale::setDefault(previous);
    ASSERT_EQ(r.userActivityData.size(), 3u);
    EXPECT_EQ(r.userActivityData[0].clientName, q("alice"));
    EXPECT_EQ(r.userActivityData[1].clientName, q("Bob"));
}

// ---- table filters -----------------------------------------------------------------------------

TEST(AccessTableFilter, NarrowsByActionClientAndDatabase) {
    const auto entries = viewOf({
        entry(1, A::connect, "Anna [10.0.0.1]", "Pro", "Sales"),
        entry(2, A::openDatabase, "Anna", "Pro", "Sales"),
        entry(3, A::openDatabase, "anna", "Pro", "sales"),
        entry(4, A::denied, nullptr, nullptr, "Sales"),
        entry(5, A::denied, "[10.0.0.7]"),
        entry(6, A::connect, ""),
    });
    const struct {
        const char* name;
        AccessTableFilters filters;
        std::vector<EpochMs> expected;
    } cases[] = {
        {"none", {}, {1, 2, 3, 4, 5, 6}},
        {"action", {A::openDatabase, {}, {}}, {2, 3}},
        {"client by display name, case-sensitive", {{}, q("Anna"), {}}, {1, 2}},
        // The empty name of an address-only client: entries without any client name stay out.
        {"empty display name", {{}, q(""), {}}, {5, 6}},
        {"database exact", {{}, {}, q("Sales")}, {1, 2, 4}},
        {"all three", {A::connect, q("Anna"), q("Sales")}, {1}},
        {"action without entries", {A::closeDatabase, {}, {}}, {}},
    };
    for (const auto& c : cases) {
        const EntryView<AccessLogEntry> shown = filterAccessEntries(entries, c.filters);
        std::vector<EpochMs> times;
        for (const AccessLogEntry& e : shown)
            times.push_back(e.timestamp);
        EXPECT_EQ(times, c.expected) << c.name;
    }
}

TEST(AccessTableFilter, WorksOnAnAlreadyNarrowedSelection) {
    const auto all = viewOf({entry(1, A::connect, "A"), entry(2, A::denied, "B"), entry(3, A::connect, "B")});
    const EntryView<AccessLogEntry> window(
        FilteredEntries(all.selection().list(), std::make_shared<const RowIndices>(RowIndices{1, 2})));
    const auto shown = filterAccessEntries(window, {A::connect, {}, {}});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].timestamp, 3);
}

// Servers name a database with its file extension in some lines and without it
// in others: one database, counted once and shown without the extension.
TEST(AccessResults, TheFileExtensionNamesTheSameDatabase) {
    const AccessRecomputeResults r = computeAccessResults(viewOf({
        entry(1000, A::openDatabase, "Mia", "Pro", "Orders.fmp12"),
        entry(2000, A::openDatabase, "Tom", "Go", "Orders"),
        entry(3000, A::closeDatabase, "Mia", "Pro", "Orders.FMP12"),
        entry(4000, A::openDatabase, "Mia", "Pro", "orders"),
        entry(5000, A::openDatabase, "Mia", "Pro", "Stock.fmp12"),
        entry(6000, A::denied, "Ola", nullptr, "Stock.fmp12"),
    }));
    EXPECT_EQ(r.summary.uniqueDBs, 3);
    ASSERT_EQ(r.databaseActivityData.size(), 3u);
    const DatabaseActivityRow& orders = r.databaseActivityData[0];
    EXPECT_EQ(orders.databaseName, q("Orders"));
    EXPECT_EQ(orders.opens, 2);
    EXPECT_EQ(orders.closes, 1);
    EXPECT_EQ(orders.uniqueUsers, (QSet<QString>{q("Mia"), q("Tom")}));
    EXPECT_EQ(orders.lastAccessed, 3000);
    // Letter case elsewhere still tells databases apart (equal names ignoring
    // case keep the order they first appear in).
    EXPECT_EQ(r.databaseActivityData[1].databaseName, q("orders"));
    EXPECT_EQ(r.databaseActivityData[2].databaseName, q("Stock"));
    EXPECT_EQ(r.databaseActivityData[2].uniqueUsers, (QSet<QString>{q("Mia"), q("Ola")}));

    ASSERT_EQ(r.userActivityData.size(), 3u);
    EXPECT_EQ(r.userActivityData[0].clientName, q("Mia"));
    EXPECT_EQ(r.userActivityData[0].uniqueDBs, (QSet<QString>{q("Orders"), q("orders"), q("Stock")}));
}

// A database row's click filters on its name: the entries of either spelling.
TEST(AccessTableFilter, DatabaseMatchesWithAndWithoutTheFileExtension) {
    const auto entries = viewOf({
        entry(1, A::openDatabase, "Mia", "Pro", "Orders.fmp12"),
        entry(2, A::openDatabase, "Tom", "Go", "Orders"),
        entry(3, A::closeDatabase, "Mia", "Pro", "Orders.FMP12"),
        entry(4, A::openDatabase, "Mia", "Pro", "orders"),
        entry(5, A::openDatabase, "Mia", "Pro", "Orders.fmp12.bak"),
        entry(6, A::connect, "Mia", "Pro"),
    });
    const struct {
        const char* database;
        std::vector<EpochMs> expected;
    } cases[] = {
        {"Orders", {1, 2, 3}}, {"Orders.fmp12", {1, 2, 3}}, {"orders", {4}}, {"Orders.fmp12.bak", {5}},
        {"Order", {}},
    };
    for (const auto& c : cases) {
        const EntryView<AccessLogEntry> shown = filterAccessEntries(entries, {{}, {}, q(c.database)});
        std::vector<EpochMs> times;
        for (const AccessLogEntry& e : shown)
            times.push_back(e.timestamp);
        EXPECT_EQ(times, c.expected) << c.database;
    }
}

// ---- User Activity type limit --------------------------------------------------------------------

UserActivityRow user(const char* name, const char* type) {
    UserActivityRow row;
    row.clientName = q(name);
    if (type) row.lastClientType = q(type);
    return row;
}

TEST(AccessUserActivity, TypeLimitAndOfferedTypes) {
    const std::vector<UserActivityRow> rows{user("a", "Go"),    user("b", "Pro"), user("c", nullptr),
                                            user("d", "Kiosk"), user("e", "pro"), user("f", "PSoS")};
    const auto names = [](const std::vector<UserActivityRow>& list) {
        QStringList out;
        for (const auto& r : list)
            out << r.clientName;
        return out;
    };
    EXPECT_EQ(names(filterUserActivity(rows, q("Pro"))), QStringList{q("b")});
    EXPECT_EQ(names(filterUserActivity(rows, q("All"))).size(), 6);
    EXPECT_TRUE(filterUserActivity(rows, q("ODBC")).empty());
    EXPECT_EQ(availableActivityTypes(rows), (QStringList{q("Pro"), q("Go"), q("PSoS"), q("All")}));
    EXPECT_EQ(availableActivityTypes({}), QStringList{q("All")});
}

TEST(AccessDatabaseMatchKey, RemovesTheLiteralExtensionThenLowerCases) {
    const struct {
        const char* name;
        const char* key;
    } cases[] = {
        {"Sales.fmp12", "sales"},       {"Sales", "sales"},     {"SALES", "sales"},
        {"Sales.FMP12", "sales.fmp12"}, {"A.fmp12.fmp12", "a"}, {"x.fmp12y", "xy"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(databaseMatchKey(q(c.name)), q(c.key)) << c.name;
}

} // namespace
} // namespace quorvane
