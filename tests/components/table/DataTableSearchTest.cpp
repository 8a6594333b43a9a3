// Searching a data table: lower-cased NFC text matched at character
// boundaries, in any column, keeping the caller's order.

#include "DataTableTestSupport.h"
#include "components/table/sorting/TableWork.h"

#include <gtest/gtest.h>

using namespace quorvane;
using namespace tabletest;

namespace {

struct MatchCase {
    const char16_t* query;
    const char16_t* text;
    bool matches;
};

const MatchCase kMatchCases[] = {
    {u"err", u"ERROR opening file", true},
    {u"ERR", u"an error", true},
    {u"", u"anything", true},
    {u" ", u"a b", true}, // a query of one space is a query
    {u" ", u"ab", false},
    {u"xyz", u"abc", false},
    {u"caf\u00E9", u"CAFE\u0301", true}, // canonically equivalent forms match
    {u"cafe\u0301", u"Caf\u00E9 au lait", true},
    {u"cafe", u"caf\u00E9", false}, // é is one character, not e
    {u"e", u"e\u0301", false},      // a base letter without its mark
    {u"q", u"q\u0307x", false},     // no precomposed form: still one character
    {u"q\u0307", u"Q\u0307X", true},
    {u"k", u"\u212A", true}, // the Kelvin sign lower-cases to k
    {u"\u00FC", u"\u00DCber", true},
    {u"\u00E9", u"plain e", false}, // a non-ASCII query in ASCII text
    {u"\u65E5\u672C", u"\u6771\u4EAC \u65E5\u672C\u8A9E", true},
};

TEST(SearchQueryTest, MatchesLowerCasedNfcTextAtCharacterBoundaries) {
    for (const MatchCase& c : kMatchCases) {
        const SearchQuery query(QString::fromUtf16(c.query));
        EXPECT_EQ(query.matches(QString::fromUtf16(c.text)), c.matches)
            << QString::fromUtf16(c.query).toStdString() << " in "
            << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(SearchRowsTest, KeepsRowsWhereAnyColumnMatchesInTheCallersOrder) {
    auto rows = rowsNamed({QStringLiteral("beta"), QStringLiteral("alpha"), QStringLiteral("Gamma")});
    rows[0].amount = QStringLiteral("12 ms");
    rows[2].amount = QStringLiteral("7 ms");
    const auto source = sourceOf(rows);
    struct Case {
        QString query;
        QStringList expected;
    } cases[] = {
        {QStringLiteral("A"), {QStringLiteral("beta"), QStringLiteral("alpha"), QStringLiteral("Gamma")}},
        {QStringLiteral("ms"),
         {QStringLiteral("beta"), QStringLiteral("Gamma")}}, // found in the Amount column
        {QStringLiteral("gam"), {QStringLiteral("Gamma")}},
        {QStringLiteral("zeta"), {}},
    };
    for (const Case& c : cases) {
        const auto found = searchRows(*source, SearchQuery(c.query));
        ASSERT_TRUE(found);
        EXPECT_EQ(namesOf(*source, *found), c.expected) << c.query.toStdString();
    }
}

TEST(SearchRowsTest, ManyRowsKeepTheirOrderAcrossChunks) {
    const auto source = sourceOf(numberedRows(70000));
    const auto found = searchRows(*source, SearchQuery(QStringLiteral("R1")));
    ASSERT_TRUE(found);
    // r1, r10…r19, r100…r199, r1000…r1999, r10000…r19999
    EXPECT_EQ(found->size(), 1u + 10 + 100 + 1000 + 10000);
    EXPECT_TRUE(std::is_sorted(found->begin(), found->end()));
    EXPECT_EQ(source->text(found->back(), 0), QStringLiteral("r19999"));
}

TEST(ComputeShownRowsTest, SearchesThenSorts) {
    const auto source =
        sourceOf(rowsNamed({QStringLiteral("b1"), QStringLiteral("x"), QStringLiteral("a1")}));
    const auto shown = computeShownRows(*source, QStringLiteral("1"), {0, true});
    ASSERT_TRUE(shown && shown->order);
    EXPECT_EQ(namesOf(*source, *shown->order), (QStringList{QStringLiteral("a1"), QStringLiteral("b1")}));
    // Neither search nor sort: every row in the caller's order, without an index list.
    const auto all = computeShownRows(*source, QString(), {});
    ASSERT_TRUE(all);
    EXPECT_FALSE(all->order);
}

} // namespace
