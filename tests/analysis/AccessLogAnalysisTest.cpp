// The Access log's figures and filters over small hand-made entry lists.

#include "analysis/AccessLogAnalysis.h"

#include "model/LogEntryList.h"

#include <QLocale>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace quorvane {
namespace {

// One entry; null texts are absent fields.
AccessLogEntry entry(EpochMs t, AccessAction action, const char* client = nullptr, const char* type = nullptr,
                     const char* database = nullptr, const char* ip = nullptr,
                     const char* version = nullptr) {
    AccessLogEntry e;
    e.timestamp = t;
    e.action = action;
    // Null becomes an absent field, while "" becomes a field that is present but empty. Tests
    // below rely on the difference: an entry with client "" counts as a user, one with a null
    // client does not.
    const auto opt = [](const char* s) { return s ? OptText(std::string_view(s)) : OptText(); };
    e.clientName = opt(client);
    e.clientType = opt(type);
    e.database = opt(database);
    e.ipAddress = opt(ip);
    e.appVersion = opt(version);
    e.description = Text("line");
    return e;
}

// Wraps the entries in a shared list and shows all of them. The null second argument of
// FilteredEntries means no row selection; tests that need a narrowed view pass a RowIndices there
// instead.
EntryView<AccessLogEntry> viewOf(std::vector<AccessLogEntry> entries) {
    auto list = std::make_shared<const LogEntryList>(EntryVector(std::move(entries)),
                                                     std::vector<LogEntryList::Owner>{});
    return EntryView<AccessLogEntry>(FilteredEntries(list, nullptr));
}

// Decodes as UTF-8, so expected texts may hold escaped bytes, such as "Bo\xef\xbf\xbd" for Bo
// followed by the replacement character.
QString q(const char* s) {
    return QString::fromUtf8(s);
}

using A = AccessAction;

// ---- display names -----------------------------------------------------------------------------

TEST(AccessClientDisplayName, KeepsTheUserPartOfARawName) {
    // The cases pin two cuts that work in either order: an address after the parentheses and an
    // address before them both go. Parentheses are matched backwards from the last ")": in "Jane
    // Roe (Home (2))" the depth runs 1, 2, 1, 0 and reaches 0 at "(Home", so the whole group goes.
    // Only the last group is cut, and only if a blank precedes it, so "Jane Roe(MBP)" and "(MBP)"
    // stay whole. An address needs no blank before it.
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
    // An absent name gives an empty text. QString compares null and empty as equal, so this does
    // not tell the two apart.
    EXPECT_EQ(clientDisplayName(OptText()), QString());
}

// ---- the pass ----------------------------------------------------------------------------------

TEST(AccessResults, NoEntriesGiveZerosAndEmptyLists) {
    const AccessRecomputeResults r = computeAccessResults(viewOf({}));
    // Compares with a value-initialised summary, so a figure that is not zero for an empty log
    // fails here.
    EXPECT_EQ(r.summary, AccessSummary{});
    EXPECT_TRUE(r.userActivityData.empty());
    EXPECT_TRUE(r.databaseActivityData.empty());
    EXPECT_TRUE(r.clientTypeCounts.empty());
    EXPECT_TRUE(r.availableActions.empty());
}

// Times rise by entry, so each expected figure can be traced to its lines by timestamp. Rows are
// read by position further down, which makes the sort order part of what the later checks depend
// on.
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
    // The raw "" at 7000 and the address-only name at 8000 share the display name "" and count
    // once. The entry at 9000 has no client field and adds no user.
    EXPECT_EQ(r.summary.uniqueUsers, 4); // Jane Roe, bob, Carl, ""
    // Only connect entries count, here 1000 and 8000; opening a database is not a connection.
    EXPECT_EQ(r.summary.connectionCount, 2);
    EXPECT_EQ(r.summary.uniqueDBs, 3);
    EXPECT_EQ(r.summary.deniedCount, 2);

    ASSERT_EQ(r.userActivityData.size(), 4u);
    QStringList names;
    for (const auto& u : r.userActivityData)
        names << u.clientName;
    // The empty name sorts first, and "bob" comes before "Carl" although a lower-case b has the
    // higher code.
    EXPECT_EQ(names, (QStringList{q(""), q("bob"), q("Carl"), q("Jane Roe")}));

    const UserActivityRow& jane = r.userActivityData[3];
    EXPECT_EQ(jane.connections, 1);
    EXPECT_EQ(jane.dbOpens, 3);
    // The opens at 2000 and 3000 both name Sales, so three opens leave two databases in the set.
    EXPECT_EQ(jane.uniqueDBs, (QSet<QString>{q("Sales"), q("payroll")}));
    EXPECT_EQ(jane.firstSeen, 1000);
    EXPECT_EQ(jane.lastSeen, 3500);
    EXPECT_EQ(jane.lastIP, q("192.168.1.21")); // later entries without an address keep it
    // The version comes from the entry at 1000, the only one of hers that has one. Like the
    // address, a last value is replaced only by an entry that carries the field.
    EXPECT_EQ(jane.lastVersion, q("20.3"));
    EXPECT_EQ(jane.lastClientType, q("Pro"));

    const UserActivityRow& carl = r.userActivityData[2]; // disconnects only
    // A disconnect raises none of the three counts but still creates the row and sets both of its
    // times.
    EXPECT_EQ(carl.connections + carl.dbOpens + carl.denied, 0);
    EXPECT_EQ(carl.firstSeen, 5000);
    EXPECT_EQ(carl.lastSeen, 5000);
    // No entry of Carl's has an address, so the field stays absent instead of becoming an empty
    // text.
    EXPECT_FALSE(carl.lastIP.has_value());

    EXPECT_EQ(r.userActivityData[1].denied, 1);
    EXPECT_EQ(r.userActivityData[0].lastClientType, q("Something"));

    ASSERT_EQ(r.databaseActivityData.size(), 3u);
    EXPECT_EQ(r.databaseActivityData[0].databaseName, q("payroll"));
    EXPECT_EQ(r.databaseActivityData[1].databaseName, q("Sales"));
    EXPECT_EQ(r.databaseActivityData[2].databaseName, q("sales2"));
    const DatabaseActivityRow& sales = r.databaseActivityData[1];
    // Opens at 2000 and 3000. The entry at 9000 is neither an open nor a close, yet it moves
    // lastAccessed; having no client, it adds nobody to uniqueUsers.
    EXPECT_EQ(sales.opens, 2);
    EXPECT_EQ(sales.closes, 0);
    EXPECT_EQ(sales.uniqueUsers, QSet<QString>{q("Jane Roe")});
    EXPECT_EQ(sales.lastAccessed, 9000);
    // The close at 4000 is the only line naming sales2, and that is enough to make a row.
    const DatabaseActivityRow& closedOnly = r.databaseActivityData[2];
    EXPECT_EQ(closedOnly.opens, 0);
    EXPECT_EQ(closedOnly.closes, 1);

    EXPECT_EQ(r.availableActions, (std::vector<A>{A::closeDatabase, A::connect, A::denied, A::disconnect,
                                                  A::openDatabase, A::other}));
    // Most frequent first; ties keep the order of first appearance.
    const ClientTypeCounts expectedTypes{
        {q("Pro"), 2}, {q("WebDirect"), 2}, {q("Go"), 1}, {q("Data API"), 1}, {q("Something"), 1}};
    // Pro and WebDirect both count 2, and Pro appears first, at 1000 against 4000. The types with
    // one entry follow in the order 5000, 7000, 8000. Entries without a type are not counted, and
    // a type such as "Something" is counted under its own text.
    EXPECT_EQ(r.clientTypeCounts, expectedTypes);
}

// The repeated denied is offered once, and connect comes first although it appears second in the
// log.
TEST(AccessResults, ActionsOfferOnlyThosePresentInTextOrder) {
    const auto r =
        computeAccessResults(viewOf({entry(1, A::denied), entry(2, A::connect), entry(3, A::denied)}));
    EXPECT_EQ(r.availableActions, (std::vector<A>{A::connect, A::denied}));
}

TEST(AccessResults, NamesSortIgnoringCase) {
    // The default locale belongs to the whole process, so the current one is kept here and put
    // back after the pass. The order then does not depend on the machine: a plain comparison of
    // codes would give Bob, Carol, alice.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto r = computeAccessResults(
        viewOf({entry(1, A::connect, "Bob"), entry(2, A::connect, "alice"), entry(3, A::connect, "Carol")}));
    // Restored before the ASSERT below, because a failing ASSERT returns from the test at once and
    // would leave the changed locale to the tests that follow.
    QLocale::setDefault(previous);
    ASSERT_EQ(r.userActivityData.size(), 3u);
    EXPECT_EQ(r.userActivityData[0].clientName, q("alice"));
    EXPECT_EQ(r.userActivityData[1].clientName, q("Bob"));
}

// ---- the pass on the file's bytes and on several cores ------------------------------------------

// The pass finds a user's name on the raw bytes; whatever the bytes, it must
// be the name the text rule gives for the text those bytes decode to.
TEST(AccessResults, UserNamesFollowTheTextRuleForAnyBytes) {
    // Some literals are split in two because a hex escape takes every hex digit that follows it:
    // "\x85Anna" would read the A as part of the escape. Keep the split wherever the next letter
    // is one of A to F.
    std::vector<std::string> raws = {
        "J\xc3\xbcrgen (PC-3) [10.0.0.2]",
        "Anna\xe2\x80\x8b", // a zero-width space is no space separator
        "Anna\xe2\x80\xa8", // nor is a line separator
        "\xc2\x85"
        "Anna",                // nor a next-line control
        "Anna\xc3 [10.0.0.1]", // cut short: a replacement character
        "\xc0\xa0"
        "Anna", // an overlong space is no space
        "\xed\xa0\x80"
        "Bob",               // an encoded surrogate
        "\xf4\x90\x80\x80x", // past the last code point
        "Bob \xe2\x80",      // cut short at the end
        "\xef\xbb\xbf"
        "Anna (PC-1)", // a byte-order mark
        "An\xef\xbb\xbfna",
        "\x80 Carl \xbf",            // lone continuation bytes
        "Dora \xf0\x9f\x98\x80 (x)", // four-byte characters stay
    };
    // Every space separator, at either end and before a bracketed address.
    for (const char* blank :
         {" ", "\t", "\xc2\xa0", "\xe1\x9a\x80", "\xe2\x80\x80", "\xe2\x80\x81", "\xe2\x80\x82",
          "\xe2\x80\x83", "\xe2\x80\x84", "\xe2\x80\x85", "\xe2\x80\x86", "\xe2\x80\x87", "\xe2\x80\x88",
          "\xe2\x80\x89", "\xe2\x80\x8a", "\xe2\x80\xaf", "\xe2\x81\x9f", "\xe3\x80\x80"}) {
        // Three shapes for each blank: at both ends around a parenthesised part, doubled before
        // the name and single before an address, and between the name and the parentheses.
        raws.push_back(std::string(blank) + "Eva (x)" + blank);
        raws.push_back(std::string(blank) + blank + "Eva" + blank + "[10.0.0.3]");
        raws.push_back(std::string("Eva") + blank + "(x) ");
    }
    for (const std::string& raw : raws) {
        // Each raw name goes through the pass alone, as a log of one entry. The name ends at the
        // first zero byte because it is passed as a C string, so a raw text added above must not
        // contain one.
        const AccessRecomputeResults r = computeAccessResults(viewOf({entry(1, A::connect, raw.c_str())}));
        ASSERT_EQ(r.userActivityData.size(), 1u) << raw;
        // The expected name is computed and not written out: this test checks that the two routes
        // agree, while the table for clientDisplayName above fixes what the rule itself gives.
        EXPECT_EQ(r.userActivityData[0].clientName,
                  clientDisplayName(QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()))))
            << raw;
    }
}

// Raw names whose bytes differ but whose texts give the same name are one
// user, whose last address is that of the last entry in log order.
TEST(AccessResults, DifferentBytesOfOneNameAreOneUser) {
    // The bytes c3 and c4 are both sequences cut short and decode to the same replacement
    // character. A leading byte-order mark is dropped in decoding, so the last entry, which is
    // nothing but a mark, has the empty name.
    const AccessRecomputeResults r = computeAccessResults(viewOf({
        entry(1, A::connect, "Bo\xc3", "Pro", nullptr, "10.0.0.1"),
        entry(2, A::connect, "Anna", "Pro", nullptr, "10.0.0.1"),
        entry(3, A::openDatabase,
              "\xef\xbb\xbf"
              "Anna [10.0.0.2]",
              "Go", "Sales", "10.0.0.2"),
        entry(4, A::openDatabase, "Anna", nullptr, "Stock", "10.0.0.4"),
        entry(5, A::disconnect,
              "\xef\xbb\xbf"
              "Anna"),
        entry(6, A::connect, "Bo\xc4", nullptr, nullptr, "10.0.0.5"),
        entry(7, A::denied, "\xef\xbb\xbf"),
    }));
    EXPECT_EQ(r.summary.uniqueUsers, 3); // "", "Anna", "Bo\uFFFD"
    ASSERT_EQ(r.userActivityData.size(), 3u);
    const UserActivityRow& anna = r.userActivityData[1];
    EXPECT_EQ(anna.clientName, q("Anna"));
    EXPECT_EQ(anna.connections, 1);
    EXPECT_EQ(anna.dbOpens, 2);
    EXPECT_EQ(anna.uniqueDBs, (QSet<QString>{q("Sales"), q("Stock")}));
    // The address is from entry 4, with the plain spelling, although the marked spelling is seen
    // last, at entry 5. Taking the address of whichever spelling was seen last would give
    // 10.0.0.2.
    EXPECT_EQ(anna.lastIP, q("10.0.0.4"));
    // Here the value comes from the marked spelling, at entry 3; the plain one last had "Pro", at
    // entry 2. Each last field has to be settled by itself when spellings are joined.
    EXPECT_EQ(anna.lastClientType, q("Go"));
    EXPECT_EQ(anna.firstSeen, 2);
    EXPECT_EQ(anna.lastSeen, 5);
    const UserActivityRow& bo = r.userActivityData[2];
    EXPECT_EQ(bo.clientName, q("Bo\xef\xbf\xbd"));
    EXPECT_EQ(bo.connections, 2);
    EXPECT_EQ(bo.lastIP, q("10.0.0.5"));
    EXPECT_EQ(r.userActivityData[0].clientName, QString());
    // This name is empty only after decoding. Its raw bytes are not empty, so the denied entry
    // makes a row, unlike a raw "".
    EXPECT_EQ(r.userActivityData[0].denied, 1);
    EXPECT_EQ(r.databaseActivityData[0].uniqueUsers, QSet<QString>{q("Anna")});
}

// Compares two results field by field, so that a failure names the row and the figure. The size
// checks are ASSERTs because the loops index both lists; they end only this helper, and the
// calling test goes on. A field added to the rows needs a line here, or the segment test will not
// notice it.
void expectSameResults(const AccessRecomputeResults& a, const AccessRecomputeResults& b) {
    EXPECT_EQ(a.summary, b.summary);
    ASSERT_EQ(a.userActivityData.size(), b.userActivityData.size());
    for (std::size_t i = 0; i < a.userActivityData.size(); ++i) {
        const UserActivityRow& x = a.userActivityData[i];
        const UserActivityRow& y = b.userActivityData[i];
        // Adds the row's name to any failure within this turn of the loop.
        SCOPED_TRACE(x.clientName.toStdString());
        EXPECT_EQ(x.clientName, y.clientName);
        EXPECT_EQ(x.connections, y.connections);
        EXPECT_EQ(x.dbOpens, y.dbOpens);
        // Sets compare without regard to order, while the rows and the type counts must also match
        // in sequence.
        EXPECT_EQ(x.uniqueDBs, y.uniqueDBs);
        EXPECT_EQ(x.denied, y.denied);
        EXPECT_EQ(x.firstSeen, y.firstSeen);
        EXPECT_EQ(x.lastSeen, y.lastSeen);
        EXPECT_EQ(x.lastIP, y.lastIP);
        EXPECT_EQ(x.lastVersion, y.lastVersion);
        EXPECT_EQ(x.lastClientType, y.lastClientType);
    }
    ASSERT_EQ(a.databaseActivityData.size(), b.databaseActivityData.size());
    for (std::size_t i = 0; i < a.databaseActivityData.size(); ++i) {
        const DatabaseActivityRow& x = a.databaseActivityData[i];
        const DatabaseActivityRow& y = b.databaseActivityData[i];
        SCOPED_TRACE(x.databaseName.toStdString());
        EXPECT_EQ(x.databaseName, y.databaseName);
        EXPECT_EQ(x.opens, y.opens);
        EXPECT_EQ(x.closes, y.closes);
        EXPECT_EQ(x.uniqueUsers, y.uniqueUsers);
        EXPECT_EQ(x.lastAccessed, y.lastAccessed);
    }
    EXPECT_EQ(a.clientTypeCounts, b.clientTypeCounts);
    EXPECT_EQ(a.availableActions, b.availableActions);
}

// A long log is tallied in segments on several cores and joined: every
// figure, row and order as one pass in order gives, whichever cut, also for
// a narrowed selection.
TEST(AccessResults, AnyCutIntoSegmentsGivesTheFiguresOfOnePass) {
    // A deque does not move its elements when it grows at the end, so the pointers handed out by
    // text stay valid. In a growing vector, short strings would move together with their bytes.
    std::deque<std::string> texts; // the entries' bytes
    const auto text = [&](std::string s) { return texts.emplace_back(std::move(s)).c_str(); };
    const char* types[] = {"Pro", "Go", "WebDirect", "Data API", "ODBC", "PSoS", "Kiosk"};
    const A actions[] = {A::connect, A::openDatabase, A::closeDatabase, A::disconnect, A::denied, A::other};
    std::vector<AccessLogEntry> list;
    const int n = 6000;
    for (int i = 0; i < n; ++i) {
        // Users come and go over the log, some first seen late; names that
        // differ only in letter case, or only in bytes, sort as ties.
        const int u = i < 4000 ? (i * 7) % 150 : 150 + (i * 11) % 90;
        // Every fifth u gives a lower-case name: u = 5 is "user1" and u = 6 to 9 are "User1".
        // These are two users whose names tie when case is ignored.
        std::string name = (u % 5 == 0 ? "user" : "User") + std::to_string(u / 5);
        if (i % 13 == 0) name = "\xef\xbb\xbf" + name;
        if (i % 17 == 0) name = "\xc2\xa0" + name + " (Mac (2))";
        const char* client =
            i % 29 == 0 ? ""
            : i % 31 == 0
                ? nullptr
                : text(name + " [10.0." + std::to_string(i % 256) + "." + std::to_string(i % 7) + "]");
        // d picks the letter case, number and extension together: d = 4 gives "db1.fmp12" and d =
        // 6 gives "db1", one database in two spellings, while d = 5 gives "Db1.fmp12", another
        // database that ties with it in the sort.
        const int d = (i * 7) % 45;
        const char* database =
            i % 6 == 0 ? nullptr
                       : text((d % 2 ? "Db" : "db") + std::to_string(d / 4) + (d % 3 ? ".fmp12" : ""));
        // Client types whose counts tie and that first appear in different segments.
        const char* type = i % 9 == 0 ? nullptr : types[(i / 800 + i) % 7];
        // Addresses and versions are sparse, so a segment can hold a user's entries without
        // either. Joining must then keep the value from an earlier segment.
        const char* ip = i % 4 == 0 ? text("192.168.1." + std::to_string(i % 200)) : nullptr;
        const char* version = i % 5 == 0 ? text("21.0." + std::to_string(i % 3)) : nullptr;
        // The time starts again at 0 every 1700 entries, so log order and time order differ, and
        // segments cover overlapping times.
        list.push_back(entry(1000 * (i % 1700), actions[(i * 5) % 6], client, type, database, ip, version));
    }
    const EntryView<AccessLogEntry> all = viewOf(std::move(list));
    RowIndices window;
    // Leaves out every third row, beginning with row 1, so 4000 of the 6000 remain, in ascending
    // order.
    for (std::uint32_t row = 0; row < n; ++row)
        if (row % 3 != 1) window.push_back(row);
    const EntryView<AccessLogEntry> narrowed(
        FilteredEntries(all.selection().list(), std::make_shared<const RowIndices>(std::move(window))));
    for (const EntryView<AccessLogEntry>* entries : {&all, &narrowed}) {
        // One segment is the plain pass in order, the reference for the other calls.
        const AccessRecomputeResults one = computeAccessResults(*entries, 1);
        // Guards the test data: if the generator came to produce only a few rows, the comparisons
        // below would pass while proving little.
        ASSERT_GT(one.userActivityData.size(), 60u);
        ASSERT_GT(one.databaseActivityData.size(), 15u);
        // Without a count the function chooses the cut itself.
        expectSameResults(computeAccessResults(*entries), one);
        // The counts run from a single cut to more segments than the narrowed view has entries,
        // 5000 against 4000, so some segments have nothing to tally.
        for (const std::size_t segments : {2, 3, 7, 64, 5000}) {
            SCOPED_TRACE(testing::Message() << segments << " segments");
            expectSameResults(computeAccessResults(*entries, segments), one);
        }
    }
}

// ---- table filters -----------------------------------------------------------------------------

TEST(AccessTableFilter, NarrowsByActionClientAndDatabase) {
    // Each timestamp is the entry's position counted from 1, so the expected lists below read as
    // entry numbers.
    const auto entries = viewOf({
        entry(1, A::connect, "Anna [10.0.0.1]", "Pro", "Sales"),
        entry(2, A::openDatabase, "Anna", "Pro", "Sales"),
        entry(3, A::openDatabase, "anna", "Pro", "sales"),
        entry(4, A::denied, nullptr, nullptr, "Sales"),
        entry(5, A::denied, "[10.0.0.7]"),
        entry(6, A::connect, ""),
    });
    // The filters are given in the order action, client, database. An empty {} sets no limit,
    // whereas q("") is a real filter for the empty name.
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
        // Compares sequences, so the filter must also keep the entries in log order.
        EXPECT_EQ(times, c.expected) << c.name;
    }
}

TEST(AccessTableFilter, WorksOnAnAlreadyNarrowedSelection) {
    const auto all = viewOf({entry(1, A::connect, "A"), entry(2, A::denied, "B"), entry(3, A::connect, "B")});
    // The window holds the entries at 2 and 3. A filter that ignored it would also return 1, and
    // one that took positions in the window for rows of the list would return the wrong entry.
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
    // Orders, orders and Stock. The extension is dropped whatever its letter case, but the case of
    // the name itself counts.
    EXPECT_EQ(r.summary.uniqueDBs, 3);
    ASSERT_EQ(r.databaseActivityData.size(), 3u);
    const DatabaseActivityRow& orders = r.databaseActivityData[0];
    EXPECT_EQ(orders.databaseName, q("Orders"));
    EXPECT_EQ(orders.opens, 2);
    EXPECT_EQ(orders.closes, 1);
    EXPECT_EQ(orders.uniqueUsers, (QSet<QString>{q("Mia"), q("Tom")}));
    // The entry at 4000 belongs to "orders", so the last one for this row is the close at 3000,
    // written with the upper-case extension.
    EXPECT_EQ(orders.lastAccessed, 3000);
    // Letter case elsewhere still tells databases apart (equal names ignoring
    // case keep the order they first appear in).
    EXPECT_EQ(r.databaseActivityData[1].databaseName, q("orders"));
    EXPECT_EQ(r.databaseActivityData[2].databaseName, q("Stock"));
    // Ola has only a denied entry, which still makes her one of the database's users.
    EXPECT_EQ(r.databaseActivityData[2].uniqueUsers, (QSet<QString>{q("Mia"), q("Ola")}));

    ASSERT_EQ(r.userActivityData.size(), 3u);
    EXPECT_EQ(r.userActivityData[0].clientName, q("Mia"));
    // The set holds names without the extension, the same ones the database rows show.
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
    // The filter text loses its extension too, so "Orders.fmp12" finds the same entries as
    // "Orders". Only an ending counts, which keeps "Orders.fmp12.bak" apart, and "Order" finds
    // nothing because the whole name must match.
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
    // A null type leaves the field absent, as for a user whose entries never gave one.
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
    // The type must match in letter case: row e, with "pro", stays out.
    EXPECT_EQ(names(filterUserActivity(rows, q("Pro"))), QStringList{q("b")});
    // "All" lifts the limit and so also keeps row c, which has no type.
    EXPECT_EQ(names(filterUserActivity(rows, q("All"))).size(), 6);
    EXPECT_TRUE(filterUserActivity(rows, q("ODBC")).empty());
    // Offered types follow a set order and not that of the rows, where Go comes first. Kiosk and
    // the lower-case pro are present but not offered, and All closes the list even when there are
    // no rows.
    EXPECT_EQ(availableActivityTypes(rows), (QStringList{q("Pro"), q("Go"), q("PSoS"), q("All")}));
    EXPECT_EQ(availableActivityTypes({}), QStringList{q("All")});
}

TEST(AccessDatabaseMatchKey, RemovesTheLiteralExtensionThenLowerCases) {
    // Removal comes before lower-casing, so "Sales.FMP12" keeps its extension and gets another key
    // than "Sales.fmp12". The extension goes wherever it occurs, not only at the end: "x.fmp12y"
    // becomes "xy", and a doubled one goes entirely.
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
