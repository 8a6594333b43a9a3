// Entry records and the list that owns them: identities, chunks shared by a
// merge, reading across chunks, the texts a parse assembles, and the JSON view
// of a script error's parameter.

#include "model/EntryView.h"
#include "model/LogEntryList.h"
#include "model/text/TextStorage.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace quorvane;

namespace {

// Builds a list of one chunk with one event per stamp, in the order given and never sorted. The
// stamp also becomes the eventId, so a test can tell rows apart by either field. The raw text is
// not empty on purpose: an entry without it counts as untimed in the date window and range tests
// below.
std::shared_ptr<const LogEntryList> eventList(std::initializer_list<EpochMs> stamps) {
    std::vector<EventLogEntry> rows;
    for (EpochMs ms : stamps) {
        EventLogEntry e;
        e.timestamp = ms;
        e.timestampRaw = Text("raw");
        e.eventId = ms;
        rows.push_back(e);
    }
    // The owners stay empty because the one text used here is a string literal, which lives as
    // long as the program. Texts cut from a buffer need their storage passed here, as
    // KeepsTheStorageItsTextsPointInto does.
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
            // Zero is ruled out as the id of a listed entry. The events were built without setting
            // an id, so constructing the list is what gives them one.
            EXPECT_NE(list->id(i), 0u);
            ids.insert(list->id(i));
        }
    // The set drops repeats, so six ids from two lists of three means no clash within a list or
    // between the lists.
    EXPECT_EQ(ids.size(), 6u);
}

// A reservation returns the first id of its block, and the caller owns the whole block: with first
// = 100 and a count of 5, ids 100 to 104 are taken and the next block starts at 105 or later. The
// check is "at least" so that it also holds when other ids are handed out in between.
TEST(LogEntryListTest, ReservedIdsAreConsecutiveAndNeverReused) {
    const EntryId first = reserveEntryIds(5);
    const EntryId next = reserveEntryIds(1);
    EXPECT_GE(next, first + 5);
}

TEST(LogEntryListTest, ReadsEntriesAsTheirRecordType) {
    // The stamps are out of order on purpose: row 1 must read 10 and row 2 must read 20, so the
    // list keeps the order it was given.
    auto list = eventList({30, 10, 20});
    EXPECT_EQ(list->type(), LogType::event);
    EXPECT_EQ(list->size(), 3u);
    EXPECT_FALSE(list->isEmpty());
    ASSERT_EQ(list->of<LogType::event>().size(), 3u);
    EXPECT_EQ(list->of<LogType::event>()[1].timestamp, 10);
    EXPECT_EQ(list->timestamp(2), 20);
    EXPECT_EQ(list->timestampRaw(0), std::string_view("raw"));
    // An id can be read through the list or from the entry itself, and both must give the same
    // value.
    EXPECT_EQ(list->id(0), list->of<LogType::event>()[0].id);
    // Asking for another record type gives nothing rather than garbage.
    EXPECT_TRUE(list->as<AccessLogEntry>().empty());
}

TEST(LogEntryListTest, EmptyListOfEveryType) {
    for (LogType t : kAllLogTypes) {
        auto list = LogEntryList::empty(t);
        EXPECT_EQ(list->type(), t);
        EXPECT_TRUE(list->isEmpty());
        // The position of a record type inside EntryVector has to equal the index of its LogType.
        // A new log type must therefore be put at the same place in both, or entries would be read
        // as the wrong type.
        EXPECT_EQ(emptyEntryVector(t).index(), index(t));
    }
}

TEST(LogEntryListTest, ConcatKeepsOrderAndIdentities) {
    auto a = eventList({1, 2});
    auto b = eventList({3});
    // The arguments are the lists themselves, not pointers to them, and the result is a new list:
    // all rows of the first, then all rows of the second.
    auto joined = LogEntryList::concat(*a, *b);
    ASSERT_EQ(joined->size(), 3u);
    EXPECT_EQ(joined->type(), LogType::event);
    EXPECT_EQ(joined->timestamp(0), 1);
    EXPECT_EQ(joined->timestamp(1), 2);
    EXPECT_EQ(joined->timestamp(2), 3);
    EXPECT_EQ(joined->id(0), a->id(0));
    // Row 2 of the joined list is row 0 of b, after the two rows of a. It keeps the id it got in
    // b, so an id stays valid as a handle to an entry across a merge.
    EXPECT_EQ(joined->id(2), b->id(0));
    // The sources are unchanged (readers may still hold them).
    EXPECT_EQ(a->size(), 2u);
    EXPECT_EQ(b->size(), 1u);
}

TEST(LogEntryListTest, ConcatSharesTheChunksInsteadOfCopyingEntries) {
    auto a = eventList({1, 2, 3});
    auto b = eventList({4, 5});
    auto c = eventList({6});
    // The address is taken before either merge, so comparing it later shows that the entry has not
    // moved.
    const EventLogEntry* firstOfA = &a->of<LogType::event>()[0];
    auto ab = LogEntryList::concat(*a, *b);
    auto abc = LogEntryList::concat(*ab, *c);
    // Merging a merged list stays flat: ab brings its two chunks and c brings one, which makes
    // three chunks and no nesting. ASSERT stops the test here, since the lines below index those
    // chunks.
    ASSERT_EQ(abc->chunkCount(), 3u);
    // The same chunk objects, and the same entries in memory: nothing copied.
    EXPECT_EQ(abc->chunk(0), a->chunk(0));
    EXPECT_EQ(abc->chunk(1), b->chunk(0));
    EXPECT_EQ(abc->chunk(2), c->chunk(0));
    EXPECT_EQ(&abc->of<LogType::event>()[0], firstOfA);
    // Row 3 is the first row behind the three rows of a, so it must be the very object b holds at
    // row 0.
    EXPECT_EQ(&abc->of<LogType::event>()[3], &b->of<LogType::event>()[0]);
    // A chunk's start is the number of rows before it: three from a plus two from b gives 5.
    EXPECT_EQ(abc->chunkStart(2), 5u);
    // Empty lists add no chunk; an empty list takes the other's chunks.
    auto withEmpty = LogEntryList::concat(*LogEntryList::empty(LogType::event), *abc);
    EXPECT_EQ(withEmpty->chunkCount(), 3u);
    EXPECT_EQ(LogEntryList::concat(*abc, *LogEntryList::empty(LogType::event))->size(), 6u);
}

// Two ranges are kept: one over every entry and one over entries that have timestamp text. The
// first chunk spans 20 to 50 overall but 20 to 30 as written, since the row at 50 has no text. The
// second spans -5 to 10 in both. Joined, the ranges widen to -5 to 50 and -5 to 30.
TEST(LogEntryListTest, NotesTimestampRangesPerChunk) {
    std::vector<EventLogEntry> rows(3);
    rows[0].timestamp = 50; // no timestamp text: only in the range of every entry
    rows[1].timestamp = 20;
    rows[1].timestampRaw = Text("raw");
    rows[2].timestamp = 30;
    rows[2].timestampRaw = Text("raw");
    auto first = std::make_shared<const LogEntryList>(EntryVector(std::move(rows)),
                                                      std::vector<LogEntryList::Owner>{});
    // The second list is a temporary that is gone after this statement; the joined list goes on
    // holding its chunk.
    auto joined = LogEntryList::concat(*first, *eventList({-5, 10}));
    EXPECT_EQ(joined->timestampRange(), (TimestampRange{-5, 50}));
    EXPECT_EQ(joined->writtenTimestampRange(), (TimestampRange{-5, 30}));
    // With no entries there is no lowest or highest stamp, so the range is absent and not zero to
    // zero.
    EXPECT_EQ(LogEntryList::empty(LogType::event)->timestampRange(), std::nullopt);
}

// Reading across chunks: every index, iteration, and a selection of rows, also
// one that jumps chunks and skips whole chunks.
TEST(EntryViewTest, ReadsAcrossChunksInOrderWithAndWithoutRows) {
    // The chunks hold 3, 1, 4 and 2 entries and start at rows 0, 3, 4 and 8. Each eventId equals
    // its row in the joined list, so a wrong step between chunks shows up at once as a wrong
    // number.
    auto list = eventList({0, 1, 2});
    for (auto more : {eventList({3}), eventList({4, 5, 6, 7}), eventList({8, 9})})
        list = LogEntryList::concat(*list, *more);
    ASSERT_EQ(list->chunkCount(), 4u);

    const auto span = list->of<LogType::event>();
    ASSERT_EQ(span.size(), 10u);
    for (std::size_t i = 0; i < span.size(); ++i)
        EXPECT_EQ(span[i].eventId, static_cast<std::int64_t>(i));
    std::vector<std::int64_t> walked;
    for (const auto& e : span)
        walked.push_back(e.eventId);
    EXPECT_EQ(walked, (std::vector<std::int64_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // A null row selection stands for every entry of the list.
    const EntryView<EventLogEntry> all(FilteredEntries(list, nullptr));
    walked.clear();
    for (const auto& e : all)
        walked.push_back(e.eventId);
    EXPECT_EQ(walked, (std::vector<std::int64_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(all[7].eventId, 7);

    // The selections cover the ways a reader can move: {2, 3, 4} touches three chunks in a row,
    // {0, 8, 9} passes over the two middle chunks, {1, 5, 6, 7} skips the chunk of one entry, and
    // {2, 9} goes from the end of the first chunk to the end of the last.
    const struct {
        RowIndices rows;
    } cases[] = {{{}}, {{0}}, {{9}}, {{2, 3, 4}}, {{0, 8, 9}}, {{1, 5, 6, 7}}, {{3}}, {{2, 9}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.rows));
        // The rows are passed as a pointer that is never null here. An empty selection therefore
        // gives an empty view, while a null pointer would give all ten entries.
        const EntryView<EventLogEntry> view(
            FilteredEntries(list, std::make_shared<const RowIndices>(c.rows)));
        ASSERT_EQ(view.size(), c.rows.size());
        // Indexing and iteration are collected apart, because both must find the right chunk for a
        // row and either could go wrong alone.
        std::vector<std::int64_t> expected, byIndex, byIteration;
        for (std::uint32_t r : c.rows)
            expected.push_back(r);
        for (std::size_t i = 0; i < view.size(); ++i)
            byIndex.push_back(view[i].eventId);
        for (const auto& e : view)
            byIteration.push_back(e.eventId);
        EXPECT_EQ(byIndex, expected);
        EXPECT_EQ(byIteration, expected);
    }
    // A list of another record type reads as empty.
    EXPECT_TRUE(EntryView<AccessLogEntry>(FilteredEntries(list, nullptr)).empty());
}

TEST(EntryViewTest, DateWindowSelectsAcrossChunks) {
    // The rows are 5, 15, 25 from the first chunk and 10, 20, 30 from the second. The window from
    // 10 to 25 drops row 0 and row 5 and keeps 25, since the end belongs to the window.
    auto list = LogEntryList::concat(*eventList({5, 15, 25}), *eventList({10, 20, 30}));
    const FilteredEntries window = selectDateWindow(list, 10, 25);
    ASSERT_TRUE(window.rows());
    EXPECT_EQ(*window.rows(), (RowIndices{1, 2, 3, 4}));
    const EntryView<EventLogEntry> view(window);
    std::vector<EpochMs> stamps;
    for (const auto& e : view)
        stamps.push_back(e.timestamp);
    // The result follows row order, not time: 10 comes after 25 because its chunk comes second.
    EXPECT_EQ(stamps, (std::vector<EpochMs>{15, 25, 10, 20}));
    EXPECT_FALSE(selectDateWindow(list, std::nullopt, std::nullopt).rows()); // everything: no rows
}

// A file written in time order is searched, any other walked: both select
// what a walk over every entry selects, bounds included, and the count
// agrees. An entry without timestamp text is always inside.
TEST(EntryViewTest, DateWindowSearchesOrderedFilesAndWalksTheOthers) {
    // Makes a list of one chunk in which nullopt stands for an entry without timestamp text. Such
    // an entry gets the stamp 0, which lies outside most windows below, so it can only be selected
    // because its text is missing.
    const auto chunk = [](std::initializer_list<std::optional<EpochMs>> stamps) {
        std::vector<EventLogEntry> rows;
        for (const std::optional<EpochMs>& ms : stamps) {
            EventLogEntry e;
            e.timestamp = ms.value_or(0);
            e.timestampRaw = ms ? Text("raw") : Text();
            rows.push_back(e);
        }
        return LogEntryList(EntryVector(std::move(rows)), {});
    };
    const LogEntryList ordered = chunk({5, 10, 10, 15, 20, 20});
    const LogEntryList unordered = chunk({30, 5, 25, 10});
    const LogEntryList untimed = chunk({12, std::nullopt, 18});
    // The windows below test the search only if the chunks really differ in this way, so that is
    // settled first. Equal neighbours such as 10, 10 still count as ordered, while one entry
    // without text makes a chunk unordered.
    ASSERT_TRUE(ordered.chunk(0)->isTimeOrdered());
    ASSERT_FALSE(unordered.chunk(0)->isTimeOrdered());
    ASSERT_FALSE(untimed.chunk(0)->isTimeOrdered());
    // Rows 0 to 5 come from the ordered chunk, 6 to 9 from the unordered one and 10 to 12 from the
    // untimed one. Row 11 is the entry without text.
    const auto list = LogEntryList::concat(*LogEntryList::concat(ordered, unordered), untimed);

    // Some windows aim at the edges of a search: {10, 10} must take both equal stamps in rows 1
    // and 2 as well as row 9, {16, 17} falls between two stamps, {31, 40} lies past the last one,
    // and {20, 5} is reversed. In the last three, row 11 alone is selected.
    const struct {
        std::optional<EpochMs> start, end;
    } windows[] = {{std::nullopt, std::nullopt},
                   {10, std::nullopt},
                   {std::nullopt, 10},
                   {10, 20},
                   {10, 10},
                   {21, 24},
                   {0, 100},
                   {16, 17},
                   {20, 5},
                   {31, 40}};
    for (const auto& w : windows) {
        SCOPED_TRACE(::testing::PrintToString(w.start) + " to " + ::testing::PrintToString(w.end));
        // The expected rows come from testing every entry in turn, with an absent bound letting
        // everything through on its side.
        RowIndices walked;
        for (std::uint32_t i = 0; i < list->size(); ++i) {
            const EpochMs t = list->timestamp(i);
            if (list->timestampRaw(i).empty() || ((!w.start || t >= *w.start) && (!w.end || t <= *w.end)))
                walked.push_back(i);
        }
        const FilteredEntries selected = selectDateWindow(list, w.start, w.end);
        // A window that takes in every entry must give no row selection at all, not a full list of
        // rows. In the other branch a missing selection is read as empty, which still fails,
        // because row 11 keeps the expected rows from ever being empty.
        if (walked.size() == list->size())
            EXPECT_FALSE(selected.rows());
        else
            EXPECT_EQ(selected.rows() ? *selected.rows() : RowIndices{}, walked);
        EXPECT_EQ(countInDateWindow(list, w.start, w.end), walked.size());
    }
}

TEST(EntryViewTest, RowsPickedByIdKeepTheirOrderAcrossChunks) {
    // This list is made first and so has the lower ids, but it is joined last. Ids therefore do
    // not rise along the joined list, and a lookup that counted on that would miss entries.
    const auto a = eventList({1, 2});
    const auto b = eventList({3, 4, 5}); // later ids, first in the list
    const auto elsewhere = eventList({9});
    const auto list = LogEntryList::concat(*b, *a);
    const auto idOf = [](const LogEntryList& l, std::size_t i) { return l.id(i); };
    // The joined rows are 0 to 2 from b and 3 to 4 from a. The ids asked for are at rows 2, 3 and
    // 0, and the one from the other list is left out without a gap. The result keeps the order of
    // the request.
    const FilteredEntries picked =
        selectEntryIds(list, {idOf(*b, 2), idOf(*a, 0), idOf(*elsewhere, 0), idOf(*b, 0)});
    ASSERT_TRUE(picked.rows());
    EXPECT_EQ(*picked.rows(), (RowIndices{2, 3, 0}));
    std::vector<EpochMs> stamps;
    for (const auto& e : EntryView<EventLogEntry>(picked))
        stamps.push_back(e.timestamp);
    EXPECT_EQ(stamps, (std::vector<EpochMs>{5, 1, 3}));
    EXPECT_TRUE(selectEntryIds(list, {}).isEmpty());
    // A null list is accepted and gives an empty selection, even when ids are asked for.
    EXPECT_TRUE(selectEntryIds(nullptr, {idOf(*a, 0)}).isEmpty());
}

TEST(LogEntryListTest, KeepsTheStorageItsTextsPointInto) {
    std::shared_ptr<const LogEntryList> list;
    {
        auto storage = std::make_shared<TextStorage>();
        // The buffer must be filled before any text is cut from it, since a later assignment could
        // move the characters the text points to.
        storage->text = "2024-03-05 14:07:09.123 -0800\tline";
        EventLogEntry e;
        // The stamp is 29 characters long: 10 for the date, 12 for the time, 5 for the zone and
        // two spaces. The tab and the rest of the line stay out.
        e.timestampRaw = Text(std::string_view(storage->text).substr(0, 29));
        e.description = storage->arena.join({"<", "assembled", ">"});
        std::vector<EventLogEntry> rows{e};
        // The list gets a share of the storage as an owner. Once the block ends, that share is all
        // that keeps both the line and the joined text alive.
        list = std::make_shared<const LogEntryList>(
            EntryVector(std::move(rows)),
            std::vector<LogEntryList::Owner>{std::shared_ptr<const TextStorage>(storage)});
    }
    auto other = eventList({5});
    auto joined = LogEntryList::concat(*list, *other);
    // With both sources gone, the joined list must have taken over their owners, or the two texts
    // read below would point into freed memory.
    list.reset();
    other.reset();
    const auto rows = joined->of<LogType::event>();
    EXPECT_EQ(rows[0].timestampRaw, std::string_view("2024-03-05 14:07:09.123 -0800"));
    EXPECT_EQ(rows[0].description, std::string_view("<assembled>"));
}

TEST(TextArenaTest, CopiesAndJoinsIntoStableStorage) {
    TextArena arena;
    // The first text is made before all others and read last, so it shows that adding blocks does
    // not move texts already handed out.
    const Text first = arena.copy("first");
    std::vector<Text> many;
    // Far more than one block, including one text larger than a block.
    const std::string big(200 * 1024, 'x');
    // 5000 texts of 17 characters come to 85,000, and the large text adds 204,800 more.
    for (int i = 0; i < 5000; ++i)
        many.push_back(arena.copy("some line of text"));
    const Text large = arena.copy(big);
    // Empty parts add nothing to a joined text, and a join of empty parts alone is itself empty.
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
    // This view has a null data pointer. It still counts as a present, empty text, so whether a
    // text is there must not be judged from its pointer.
    const OptText emptyFromNull{std::string_view()};
    const OptText word{std::string_view("x")};
    EXPECT_FALSE(absent.has_value());
    // The difference carries over to Qt: an absent text becomes a null QString, an empty one
    // becomes a QString that is empty but not null.
    EXPECT_TRUE(absent.toQString().isNull());
    EXPECT_TRUE(empty.has_value());
    EXPECT_TRUE(emptyFromNull.has_value());
    EXPECT_FALSE(empty.toQString().isNull());
    EXPECT_TRUE(empty.toQString().isEmpty());
    EXPECT_FALSE(absent == empty);
    EXPECT_TRUE(empty == emptyFromNull);
    EXPECT_EQ(word.valueOr("fallback"), std::string_view("x"));
    EXPECT_EQ(absent.valueOr("fallback"), std::string_view("fallback"));
    EXPECT_EQ(Text("Grüße").toQString(), QStringLiteral("Grüße"));
}

// --- script error parameter as JSON ---

namespace {

// Runs a parameter through a bare script error entry. The result is nullopt when the parameter is
// not shown as JSON.
std::optional<QString> jsonOf(std::string_view parameter) {
    ScriptErrorEntry e;
    e.parameter = Text(parameter);
    return e.parameterJSON();
}

} // namespace

// The number is larger than the highest signed 64-bit integer, 9223372036854775807, and has more
// digits than a double can hold exactly, so it must keep its digits as written. The keys come out
// sorted, with "a" before "b" although the input has them the other way round.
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
    // The cases check only whether there is a result. A closing brace is not enough: text after a
    // complete object makes the whole parameter something other than JSON.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameter);
        EXPECT_EQ(jsonOf(c.parameter).has_value(), c.isJson);
    }
}

TEST(ParameterJsonTest, KeepsNonAsciiText) {
    const auto json = jsonOf("{\"name\": \"Müller\"}");
    ASSERT_TRUE(json.has_value());
    // The letter itself must be in the output, not an escape sequence in its place.
    EXPECT_TRUE(json->contains(QStringLiteral("Müller")));
}
