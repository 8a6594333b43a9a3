// Entry records and the list that owns them: identities, concatenation, the
// texts a parse assembles, and the JSON view of a script error's parameter.

#include "model/LogEntryList.h"
#include "model/TextStorage.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace quorvane;

namespace {

std::shared_ptr<const LogEntryList> eventList(std::initializer_list<EpochMs> stamps) {
    std::vector<EventLogEntry> rows;
    for (EpochMs ms : stamps) {
        EventLogEntry e;
        e.timestamp = ms;
        e.timestampRaw = std::string_view("raw");
        rows.push_back(e);
    }
    return std::make_shared<const LogEntryList>(EntryVector(std::move(rows)),
                                                std::vector<LogEntryList::Owner>{});
}

} // namespace

TEST(LogEntryListTest, GivesEveryEntryItsOwnIdentity) {
    // Two lists made from identical entries: every entry still has its own id.
    auto a = eventList({10, 10, 10});
    auto b = eventList({10, 10, 10});
    std::set<EntryId> ids;
    for (const auto& list : {a, b})
        for (std::size_t i = 0; i < list->size(); ++i) {
            EXPECT_NE(list->id(i), 0u);
            ids.insert(list->id(i));
        }
    EXPECT_EQ(ids.size(), 6u);
}

TEST(LogEntryListTest, ReservedIdsAreConsecutiveAndNeverReused) {
    const EntryId first = reserveEntryIds(5);
    const EntryId next = reserveEntryIds(1);
    EXPECT_GE(next, first + 5);
}

TEST(LogEntryListTest, ReadsEntriesAsTheirRecordType) {
    auto list = eventList({30, 10, 20});
    EXPECT_EQ(list->type(), LogType::event);
    EXPECT_EQ(list->size(), 3u);
    EXPECT_FALSE(list->isEmpty());
    ASSERT_EQ(list->of<LogType::event>().size(), 3u);
    EXPECT_EQ(list->of<LogType::event>()[1].timestamp, 10);
    EXPECT_EQ(list->timestamp(2), 20);
    EXPECT_EQ(list->timestampRaw(0), std::string_view("raw"));
    EXPECT_EQ(list->id(0), list->of<LogType::event>()[0].id);
    // Asking for another record type gives nothing rather than garbage.
    EXPECT_TRUE(list->as<AccessLogEntry>().empty());
}

TEST(LogEntryListTest, EmptyListOfEveryType) {
    for (LogType t : kAllLogTypes) {
        auto list = LogEntryList::empty(t);
        EXPECT_EQ(list->type(), t);
        EXPECT_TRUE(list->isEmpty());
        EXPECT_EQ(emptyEntryVector(t).index(), index(t));
    }
}

TEST(LogEntryListTest, ConcatKeepsOrderAndIdentities) {
    auto a = eventList({1, 2});
    auto b = eventList({3});
    auto joined = LogEntryList::concat(*a, *b);
    ASSERT_EQ(joined->size(), 3u);
    EXPECT_EQ(joined->type(), LogType::event);
    EXPECT_EQ(joined->timestamp(0), 1);
    EXPECT_EQ(joined->timestamp(1), 2);
    EXPECT_EQ(joined->timestamp(2), 3);
    EXPECT_EQ(joined->id(0), a->id(0));
    EXPECT_EQ(joined->id(2), b->id(0));
    // The sources are unchanged (readers may still hold them).
    EXPECT_EQ(a->size(), 2u);
    EXPECT_EQ(b->size(), 1u);
}

TEST(LogEntryListTest, KeepsTheStorageItsTextsPointInto) {
    std::shared_ptr<const LogEntryList> list;
    {
        auto storage = std::make_shared<TextStorage>();
        storage->text = "2024-03-05 14:07:09.123 -0800\tline";
        EventLogEntry e;
        e.timestampRaw = std::string_view(storage->text).substr(0, 29);
        e.description = storage->arena.join({"<", "assembled", ">"});
        std::vector<EventLogEntry> rows{e};
        list = std::make_shared<const LogEntryList>(
            EntryVector(std::move(rows)),
            std::vector<LogEntryList::Owner>{std::shared_ptr<const TextStorage>(storage)});
    }
    auto other = eventList({5});
    auto joined = LogEntryList::concat(*list, *other);
    list.reset();
    other.reset();
    const auto rows = joined->of<LogType::event>();
    EXPECT_EQ(rows[0].timestampRaw, std::string_view("2024-03-05 14:07:09.123 -0800"));
    EXPECT_EQ(rows[0].description, std::string_view("<assembled>"));
}

TEST(TextArenaTest, CopiesAndJoinsIntoStableStorage) {
    TextArena arena;
    const Text first = arena.copy("first");
    std::vector<Text> many;
    // Far more than one block, including one text larger than a block.
    const std::string big(200 * 1024, 'x');
    for (int i = 0; i < 5000; ++i)
        many.push_back(arena.copy("some line of text"));
    const Text large = arena.copy(big);
    const Text joined = arena.join({"a", "", "bc", "d"});
    EXPECT_EQ(first, std::string_view("first"));
    for (const Text& t : many)
        EXPECT_EQ(t, std::string_view("some line of text"));
    EXPECT_EQ(large.view(), big);
    EXPECT_EQ(joined, std::string_view("abcd"));
    EXPECT_TRUE(arena.copy("").empty());
    EXPECT_TRUE(arena.join({"", ""}).empty());
}

TEST(TextTest, OptionalTextTellsAbsentFromEmpty) {
    const OptText absent;
    const OptText empty{std::string_view("")};
    const OptText emptyFromNull{std::string_view()};
    const OptText word{std::string_view("x")};
    EXPECT_FALSE(absent.has_value());
    EXPECT_TRUE(absent.toQString().isNull());
    EXPECT_TRUE(empty.has_value());
    EXPECT_TRUE(emptyFromNull.has_value());
    EXPECT_FALSE(empty.toQString().isNull());
    EXPECT_TRUE(empty.toQString().isEmpty());
    EXPECT_FALSE(absent == empty);
    EXPECT_TRUE(empty == emptyFromNull);
    EXPECT_EQ(word.valueOr("fallback"), std::string_view("x"));
    EXPECT_EQ(absent.valueOr("fallback"), std::string_view("fallback"));
    EXPECT_EQ(Text(std::string_view("Grüße")).toQString(), QStringLiteral("Grüße"));
}

// --- script error parameter as JSON ---

namespace {

std::optional<QString> jsonOf(std::string_view parameter) {
    ScriptErrorEntry e;
    e.parameter = parameter;
    return e.parameterJSON();
}

} // namespace

TEST(ParameterJsonTest, TrimsThenPrettyPrintsKeepingBigIntegers) {
    EXPECT_EQ(
        jsonOf("  \t{\"b\": 12345678901234567890, \"a\": [true, null]}  \n"),
        QString::fromUtf8("{\n  \"a\" : [\n    true,\n    null\n  ],\n  \"b\" : 12345678901234567890\n}"));
}

TEST(ParameterJsonTest, AcceptsAnyJsonThatOpensWithBraceOrBracket) {
    const struct {
        const char* parameter;
        bool isJson;
    } cases[] = {
        {"{\"b\":1,\"a\":2}", true},
        {"[1, 2, 3]", true},
        {"[]", true},
        {"{}", true},
        {"[{\"z\": {\"y\": 1, \"x\": 2}}]", true},
        {"  [1, 2", false},     // unclosed array
        {"{\"a\": }", false},   // broken object
        {"plain words", false}, // neither brace nor bracket
        {"\"quoted\"", false},  // a JSON string, but not opened by a brace or bracket
        {"42", false},
        {"", false},
        {"   ", false},
        {"{\"a\":1} trailing", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameter);
        EXPECT_EQ(jsonOf(c.parameter).has_value(), c.isJson);
    }
}

TEST(ParameterJsonTest, KeepsNonAsciiText) {
    const auto json = jsonOf("{\"name\": \"Müller\"}");
    ASSERT_TRUE(json.has_value());
    EXPECT_TRUE(json->contains(QStringLiteral("Müller")));
}
