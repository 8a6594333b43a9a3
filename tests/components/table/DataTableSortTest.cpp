// Sorting a data table's rows: the number read from a text, the three kinds of
// key, stability in both directions.

#include "DataTableTestSupport.h"
#include "components/table/TableWork.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numeric>
#include <optional>
#include <random>

using namespace quorvane;
using namespace tabletest;

namespace {

struct KeyCase {
    const char16_t* text;
    double key;
};

const KeyCase kKeyCases[] = {
    {u"1,234", 1234},
    {u"12.5 ms", 12.5},
    {u"-3", -3},
    {u"", 0},
    {u"n/a", 0},
    {u"1.2.3", 0},
    {u"2024-01-15", 0}, // the dashes stay, so it is not one
                        // number
    {u"version 2", 2},
    {u".5", 0.5},
    {u"7.", 7},
    {u"-", 0},
    {u"7 \u00B5s", 7},
    {u"3 \u2013 4", 34},   // an en dash is not a minus
    {u"\uFF11\uFF12", 0},  // full-width digits are numeric but no C number
    {u"\u00BD", 0},        // a vulgar fraction likewise
    {u"\u216B", 0},        // a Roman numeral likewise
    {u"1\u0301", 0},       // a digit with a combining mark is one character
    {u"caf\u00E9 42", 42}, // other non-ASCII letters are dropped
    {u"\U0001D7CF", 0},    // a mathematical digit outside the BMP
};

TEST(NumericSortKeyTest, ReadsTheDigitsPointsAndMinusSigns) {
    for (const KeyCase& c : kKeyCases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(numericSortKey(text), c.key) << text.toStdString();
    }
}

struct SortCase {
    const char* what;
    QStringList names;
    std::vector<double> values; // sort values of the Value column; empty: all 0
    std::optional<int> column;
    bool ascending;
    QStringList expected;
};

const QStringList kNumbers = {QStringLiteral("1,234"), QStringLiteral("12.5 ms"), QString(),
                              QStringLiteral("2024-01-15"), QStringLiteral("-3")};
const QStringList kGerman = {QStringLiteral("1.234"), QStringLiteral("2,5"), QStringLiteral("999")};
const QStringList kCases = {QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a"),
                            QStringLiteral("A")};
const QStringList kAbc = {QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")};
const double kSortNaN = std::numeric_limits<double>::quiet_NaN();

QStringList list(std::initializer_list<const char*> items) {
    QStringList out;
    for (const char* s : items)
        out << QString::fromUtf8(s);
    return out;
}

const SortCase kSortCases[] = {
    {"text ascending ignores case",
     list({"Banana", "apple", "cherry"}),
     {},
     0,
     true,
     list({"apple", "Banana", "cherry"})},
    {"text descending",
     list({"Banana", "apple", "cherry"}),
     {},
     0,
     false,
     list({"cherry", "Banana", "apple"})},
    {"equal texts keep input order ascending", kCases, {}, 0, true, list({"a", "A", "b", "B"})},
    {"equal texts keep input order descending", kCases, {}, 0, false, list({"b", "B", "a", "A"})},
    {"numbers from text ascending",
     kNumbers,
     {},
     1,
     true,
     list({"-3", "", "2024-01-15", "12.5 ms", "1,234"})},
    {"numbers from text descending",
     kNumbers,
     {},
     1,
     false,
     list({"1,234", "12.5 ms", "", "2024-01-15", "-3"})},
    {"all keys equal ascending", kAbc, {}, 2, true, kAbc},
    {"all keys equal descending", kAbc, {}, 2, false, kAbc},
    // German figures: the text reads "1.234" as 1.234, the sort value as a thousand.
    {"German text read as number", kGerman, {1234, 2.5, 999}, 1, true, list({"1.234", "2,5", "999"})},
    {"German sort value", kGerman, {1234, 2.5, 999}, 2, true, list({"2,5", "999", "1.234"})},
    {"sort value descending", kGerman, {1234, 2.5, 999}, 2, false, list({"1.234", "999", "2,5"})},
    {"NaN last ascending", kAbc, {kSortNaN, 2, 1}, 2, true, list({"b", "a", "c"})},
    {"NaN last descending", kAbc, {kSortNaN, 2, 1}, 2, false, list({"a", "b", "c"})},
    // Keys that already ascend (log entries by time) take a path without sorting.
    {"ascending keys ascending",
     list({"a", "b", "c", "d"}),
     {1, 2, 2, kSortNaN},
     2,
     true,
     list({"a", "b", "c", "d"})},
    {"ascending keys descending",
     list({"a", "b", "c", "d"}),
     {1, 2, 2, kSortNaN},
     2,
     false,
     list({"b", "c", "a", "d"})},
    {"NaN between ascending keys", kAbc, {1, kSortNaN, 2}, 2, false, list({"b", "c", "a"})},
    {"no column", kAbc, {}, std::nullopt, true, kAbc},
    {"column out of range", kAbc, {}, 3, true, kAbc},
};

TEST(SortRowsTest, OrdersByTheColumnsKeyAndKeepsInputOrderAmongEquals) {
    TableEnvironment env;
    for (const SortCase& c : kSortCases) {
        auto rows = rowsNamed(c.names);
        for (std::size_t i = 0; i < c.values.size(); ++i)
            rows[i].value = c.values[i];
        const auto source = sourceOf(rows);
        RowOrder all(rows.size());
        std::iota(all.begin(), all.end(), 0u);
        const auto sorted = sortRows(*source, all, {c.column, c.ascending});
        ASSERT_TRUE(sorted) << c.what;
        EXPECT_EQ(namesOf(*source, *sorted), c.expected) << c.what;
    }
}

// Many rows (so the keys are computed in parallel chunks) with few distinct
// keys: every run of equal keys keeps the input order, in both directions.
TEST(SortRowsTest, StableInBothDirectionsOverManyRows) {
    TableEnvironment env;
    std::mt19937 random(7);
    std::vector<Row> rows;
    std::vector<int> kind;
    const QStringList words = list({"beta", "Alpha", "alpha", "gamma"});
    const int wordRank[] = {1, 0, 0, 2}; // "Alpha" and "alpha" collate as equal
    for (int i = 0; i < 60000; ++i) {
        const int k = static_cast<int>(random() % 4);
        kind.push_back(k);
        rows.push_back({static_cast<std::uint64_t>(i + 1), words[k], QString::number(k % 3), double(k % 2)});
    }
    const auto source = sourceOf(rows);
    RowOrder all(rows.size());
    std::iota(all.begin(), all.end(), 0u);
    for (int column : {0, 1, 2}) {
        const auto key = [&](std::uint32_t row) {
            const int k = kind[row];
            return column == 0 ? wordRank[k] : column == 1 ? k % 3 : k % 2;
        };
        for (bool ascending : {true, false}) {
            RowOrder expected = all;
            std::stable_sort(expected.begin(), expected.end(), [&](std::uint32_t a, std::uint32_t b) {
                return ascending ? key(a) < key(b) : key(a) > key(b);
            });
            const auto sorted = sortRows(*source, all, {column, ascending});
            ASSERT_TRUE(sorted);
            EXPECT_TRUE(*sorted == expected)
                << "column " << column << (ascending ? " ascending" : " descending");
        }
    }
}

// A sort over every row keeps its collation ranks with the source; later
// sorts by the column (of a search's rows in any order, either way) must
// order as a fresh sort would, and a sort under another locale collates anew.
TEST(SortRowsTest, LaterSortsByTheSameColumnOrderAsAFreshSort) {
    TableEnvironment env;
    const QStringList names = list({"b", "\u00E4", "A", "z", "a", "B"});
    const auto kept = sourceOf(rowsNamed(names));
    RowOrder all(static_cast<std::size_t>(names.size()));
    std::iota(all.begin(), all.end(), 0u);
    ASSERT_TRUE(sortRows(*kept, all, {0, true}));
    const RowOrder subsets[] = {{5, 4, 2, 0}, {3, 1}, {2, 4}, {4, 2}, {}};
    for (const RowOrder& rows : subsets)
        for (const bool ascending : {true, false}) {
            const auto fresh = sourceOf(rowsNamed(names));
            const auto expected = sortRows(*fresh, rows, {0, ascending});
            const auto again = sortRows(*kept, rows, {0, ascending});
            ASSERT_TRUE(expected && again);
            EXPECT_EQ(namesOf(*kept, *again), namesOf(*fresh, *expected)) << ::testing::PrintToString(rows);
        }
    EXPECT_EQ(namesOf(*kept, *sortRows(*kept, all, {0, true})), list({"A", "a", "\u00E4", "b", "B", "z"}));

    // Swedish sorts a-umlaut after z.
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    EXPECT_EQ(namesOf(*kept, *sortRows(*kept, all, {0, true})), list({"A", "a", "b", "B", "z", "\u00E4"}));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

TEST(SortRowsTest, ACancelledSortGivesNothing) {
    // A token of work that a newer start has superseded.
    QObject owner;
    BackgroundWork work(&owner);
    std::optional<WorkToken> token;
    work.start(
        [&](const WorkToken& t) {
            token = t;
            return 0;
        },
        [](int) {});
    work.waitForDone();
    ASSERT_TRUE(token);
    EXPECT_FALSE(token->isStale());
    work.cancel();
    const WorkToken cancelled = *token;
    const auto source = sourceOf(rowsNamed(list({"b", "a"})));
    EXPECT_FALSE(sortRows(*source, {0, 1}, {0, true}, cancelled));
    EXPECT_FALSE(computeShownRows(*source, QStringLiteral("a"), {}, cancelled));
    EXPECT_TRUE(sortRows(*source, {0, 1}, {0, true}, WorkToken()));
}

} // namespace
