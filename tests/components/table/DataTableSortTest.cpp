// Sorting a data table's rows: the number read from a text, the three kinds of
// key, stability in both directions.

#include "DataTableTestSupport.h"
#include "components/table/sorting/TableWork.h"

#include <QCollator>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numeric>
#include <optional>
#include <random>

using namespace quorvane;
using namespace tabletest;

namespace {

// Row numbers of `texts` in the collator's order (equal texts in row order),
// which a table sort must give exactly.
RowOrder collatedOrder(const QCollator& collator, const QStringList& texts, bool ascending) {
    RowOrder order(static_cast<std::size_t>(texts.size()));
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const int c = collator.compare(texts[a], texts[b]);
        return ascending ? c < 0 : c > 0;
    });
    return order;
}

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

// Texts that collation treats in special ways: case, accents (composed and
// not), ligatures, digits of several scripts, punctuation and spaces, empty
// and ignorable texts, German, Swedish and Japanese letters, characters
// outside the BMP, a lone surrogate and very long texts differing only at the end.
QStringList trickyTexts() {
    QStringList texts = {
        QString(),
        QStringLiteral("\u0001"),
        QStringLiteral("\u200B"),
        QStringLiteral(" "),
        QStringLiteral("  "),
        QStringLiteral("-"),
        QStringLiteral("_"),
        QStringLiteral("a-b"),
        QStringLiteral("a b"),
        QStringLiteral("ab"),
        QStringLiteral("a"),
        QStringLiteral("A"),
        QStringLiteral("b"),
        QStringLiteral("B"),
        QStringLiteral("\u00E1"),
        QStringLiteral("\u00C1"),
        QStringLiteral("a\u0301"),
        QStringLiteral("\u00E4"),
        QStringLiteral("\u00C4"),
        QStringLiteral("ae"),
        QStringLiteral("\u00E6"),
        QStringLiteral("\u00C6"),
        QStringLiteral("z"),
        QStringLiteral("\u00F8"),
        QStringLiteral("\u00E5"),
        QStringLiteral("1"),
        QStringLiteral("10"),
        QStringLiteral("2"),
        QStringLiteral("02"),
        QStringLiteral("\u0663"),
        QStringLiteral("\uFF11\uFF12"),
        QStringLiteral("\u00BD"),
        QStringLiteral("Stra\u00DFe"),
        QStringLiteral("Strasse"),
        QStringLiteral("STRASSE"),
        QStringLiteral("\u00C4pfel"),
        QStringLiteral("Apfel"),
        QStringLiteral("\u00D6l"),
        QStringLiteral("Ol"),
        QStringLiteral("\u65E5\u672C"),
        QStringLiteral("\u306B\u307B\u3093"),
        QStringLiteral("\u30CB\u30DB\u30F3"),
        QStringLiteral("\uFF86\uFF8E\uFF9D"),
        QStringLiteral("\u304B"),
        QStringLiteral("\u30AB"),
        QStringLiteral("\u304C"),
        QStringLiteral("\u30FC"),
        QStringLiteral("\U0001F600"),
        QStringLiteral("\U0001F600a"),
        QStringLiteral("\U0001D49C"),
        QStringLiteral("\U00020000"),
        QStringLiteral("\u01C5"),
        QStringLiteral("\u01C4"),
        QStringLiteral("\u0130"),
        QStringLiteral("i"),
        QStringLiteral("\u0131"),
        QStringLiteral("\u03A3"),
        QStringLiteral("\u03C2"),
        QStringLiteral("\u03C3"),
        QStringLiteral("\uFFFD"),
        QStringLiteral("Client \"Anna (PC-3) [10.0.1.2]\" opening database"),
        QStringLiteral("client \"anna (pc-3) [10.0.1.2]\" opening database"),
        QStringLiteral("Client \"Anna (PC-3) [10.0.1.20]\" opening database"),
    };
    texts << QString(QChar(0xD800)) << QString(QChar(0xDC00)) + QStringLiteral("x");
    const QString longText(20000, u'x');
    texts << longText + u'a' << longText + u'B' << longText + u'b' << longText << longText.toUpper() + u'a';
    return texts;
}

// A text is ordered by its first 100,000 characters (a name of a million
// characters is not collated whole on every sort): texts that agree that far
// keep their input order, in either direction.
TEST(SortRowsTest, TextsAgreeingOnTheirFirstHundredThousandCharactersKeepTheirOrder) {
    TableEnvironment env;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString huge(100'000, u'x');
    const QStringList names{huge + u'b', QStringLiteral("b"), huge + u'a', QStringLiteral("a")};
    RowOrder all(static_cast<std::size_t>(names.size()));
    std::iota(all.begin(), all.end(), 0u);
    const auto ascending = sortRows(*sourceOf(rowsNamed(names)), all, {0, true});
    const auto descending = sortRows(*sourceOf(rowsNamed(names)), all, {0, false});
    ASSERT_TRUE(ascending && descending);
    EXPECT_EQ(*ascending, (RowOrder{3, 1, 0, 2}));
    EXPECT_EQ(*descending, (RowOrder{0, 2, 1, 3}));
}

// The order of a text column is the one QCollator::compare gives (the user's
// locale, case-insensitive): equal texts keep their input order, in either
// direction. Checked for texts that each occur once (keyed by row), texts that
// repeat (keyed by distinct text) and more texts than one chunk of work holds.
TEST(SortRowsTest, TextOrderIsTheCollatorsCompare) {
    TableEnvironment env;
    const QStringList tricky = trickyTexts();
    QStringList repeated, many;
    std::mt19937 random(11);
    for (int copy = 0; copy < 40; ++copy)
        repeated << tricky;
    std::shuffle(repeated.begin(), repeated.end(), random);
    for (int i = 0; i < 20000; ++i)
        many << tricky[i % tricky.size()].left(100) + QString::number(i % 7000);
    std::shuffle(many.begin(), many.end(), random);
    const QLocale locales[] = {
        QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::Swedish, QLocale::Sweden), QLocale(QLocale::Japanese, QLocale::Japan)};
    for (const QLocale& locale : locales) {
        QLocale::setDefault(locale);
        QCollator collator(locale);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        for (const QStringList* names :
             std::initializer_list<const QStringList*>{&tricky, &repeated, &many}) {
            const auto kept = sourceOf(rowsNamed(*names)); // the second sort reuses the first's ranks
            RowOrder all(static_cast<std::size_t>(names->size()));
            std::iota(all.begin(), all.end(), 0u);
            for (const bool ascending : {true, false}) {
                const RowOrder expected = collatedOrder(collator, *names, ascending);
                const auto fresh = sortRows(*sourceOf(rowsNamed(*names)), all, {0, ascending});
                const auto reused = sortRows(*kept, all, {0, ascending});
                ASSERT_TRUE(fresh && reused);
                const std::string what = locale.name().toStdString() + ", " + std::to_string(names->size()) +
                                         " rows, " + (ascending ? "ascending" : "descending");
                // The first place where an order differs from the expected one.
                const auto difference = [&](const RowOrder& got) -> QString {
                    const auto at =
                        std::mismatch(got.begin(), got.end(), expected.begin()).first - got.begin();
                    if (static_cast<std::size_t>(at) == got.size()) return {};
                    return QStringLiteral("at %1: \"%2\" where \"%3\" was expected")
                        .arg(at)
                        .arg((*names)[got[at]].left(40), (*names)[expected[at]].left(40));
                };
                EXPECT_EQ(difference(*fresh), QString()) << what;
                EXPECT_EQ(difference(*reused), QString()) << what;
            }
        }
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Texts of ASCII characters only (a large column of them is keyed character
// by character where the collation allows): every character alone, the letter
// pairs some languages collate as one letter, and random texts of every
// character, under locales with and without such pairs.
TEST(SortRowsTest, AsciiTextOrderIsTheCollatorsCompare) {
    TableEnvironment env;
    QStringList texts = {QString(),
                         QStringLiteral("\x01\x02"),
                         QStringLiteral("\x01"
                                        "a"),
                         QStringLiteral("a\x01"),
                         QStringLiteral("a-b"),
                         QStringLiteral("a_b"),
                         QStringLiteral("a b"),
                         QStringLiteral("ab"),
                         QStringLiteral("01"),
                         QStringLiteral("10"),
                         QStringLiteral("9")};
    for (char16_t c = 0; c < 0x80; ++c)
        texts << QString(QChar(c));
    for (const char* pair : {"ch", "cH", "CH", "Ch", "cs", "dz", "dzs", "ll", "ly", "ny", "zs", "gy", "sz",
                             "ty", "nj", "lj", "ij", "IJ", "aa", "AA",  "Aa", "oe", "ae", "th", "dd", "ff",
                             "ng", "rh", "ph", "ss", "ck", "ci", "cz",  "rr", "ii", "I",  "i"})
        for (const char* around : {"", "a", "z", "x-"})
            texts << QString::fromLatin1(around) + QString::fromLatin1(pair) + QString::fromLatin1(around);
    std::mt19937 random(5);
    while (texts.size() < 40000) { // enough to be keyed by character
        QString text;
        const int length = 1 + static_cast<int>(random() % 8);
        for (int k = 0; k < length; ++k)
            text += QChar(static_cast<char16_t>(random() % 0x80));
        texts << text;
    }
    const QLocale locales[] = {
        QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Czech, QLocale::CzechRepublic),
        QLocale(QLocale::Danish, QLocale::Denmark),       QLocale(QLocale::Hungarian, QLocale::Hungary),
        QLocale(QLocale::Turkish, QLocale::Turkey),       QLocale(QLocale::Welsh, QLocale::UnitedKingdom),
        QLocale(QLocale::Spanish, QLocale::Spain),        QLocale(QLocale::Japanese, QLocale::Japan)};
    RowOrder all(static_cast<std::size_t>(texts.size()));
    std::iota(all.begin(), all.end(), 0u);
    for (const QLocale& locale : locales) {
        QLocale::setDefault(locale);
        QCollator collator(locale);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        for (const bool ascending : {true, false}) {
            const RowOrder expected = collatedOrder(collator, texts, ascending);
            const auto sorted = sortRows(*sourceOf(rowsNamed(texts)), all, {0, ascending});
            ASSERT_TRUE(sorted);
            const auto at =
                std::mismatch(sorted->begin(), sorted->end(), expected.begin()).first - sorted->begin();
            EXPECT_EQ(static_cast<std::size_t>(at), sorted->size())
                << locale.name().toStdString() << (ascending ? " ascending" : " descending") << ": \""
                << texts[(*sorted)[at]].toStdString() << "\" where \"" << texts[expected[at]].toStdString()
                << "\" was expected";
        }
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Many texts that share their first characters, most in a few large groups
// by the next one (each larger than a chunk of work), with duplicates: ASCII
// only and with accented letters.
TEST(SortRowsTest, LargeGroupsOfAlikeTextsOrderAsTheCollatorsCompare) {
    TableEnvironment env;
    QCollator collator(QLocale(QLocale::English, QLocale::UnitedStates));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (const bool accented : {false, true}) {
        std::mt19937 random(accented ? 3 : 4);
        const QString letters = accented ? QStringLiteral("aAbB\u00E1\u00C1c") : QStringLiteral("aAbBc");
        QStringList texts;
        for (int i = 0; i < 70000; ++i) { // more than one buffer of keys
            QString text = QStringLiteral("Client \"");
            text += letters[static_cast<qsizetype>(random() % 4)]; // mostly the four a and b
            for (int k = 0; k < 20; ++k)
                text += letters[static_cast<qsizetype>(random() % letters.size())];
            texts << (i % 10 == 0 && i > 0 ? texts[static_cast<qsizetype>(random() % i)] : text);
        }
        RowOrder all(static_cast<std::size_t>(texts.size()));
        std::iota(all.begin(), all.end(), 0u);
        for (const bool ascending : {true, false}) {
            const RowOrder expected = collatedOrder(collator, texts, ascending);
            const auto sorted = sortRows(*sourceOf(rowsNamed(texts)), all, {0, ascending});
            ASSERT_TRUE(sorted);
            EXPECT_TRUE(*sorted == expected)
                << (accented ? "accented" : "ASCII") << (ascending ? " ascending" : " descending");
        }
    }
}

// A column of mostly different texts in which one long text repeats many
// times, and others like it differ only near their end.
TEST(SortRowsTest, LongRepeatedTextsOrderAsTheCollatorsCompare) {
    TableEnvironment env;
    QCollator collator(QLocale(QLocale::English, QLocale::UnitedStates));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const QString trace = QStringLiteral("at frame ").repeated(300);
    QStringList texts;
    for (int i = 0; i < 5000; ++i)
        texts << QStringLiteral("row %1").arg(i);
    std::mt19937 random(9);
    for (int i = 0; i < 40000; ++i) {
        const int kind = static_cast<int>(random() % 4);
        texts << (kind == 0   ? QStringLiteral("row %1").arg(random() % 100000)
                  : kind == 1 ? trace + QString::number(random() % 20)
                              : trace);
    }
    RowOrder all(static_cast<std::size_t>(texts.size()));
    std::iota(all.begin(), all.end(), 0u);
    const RowOrder expected = collatedOrder(collator, texts, true);
    const auto sorted = sortRows(*sourceOf(rowsNamed(texts)), all, {0, true});
    ASSERT_TRUE(sorted);
    EXPECT_TRUE(*sorted == expected);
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
