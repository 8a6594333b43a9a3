// Searching a data table: lower-cased NFC text matched at character
// boundaries, in any column, keeping the caller's order.

#include "DataTableTestSupport.h"
#include "components/table/sorting/TableWork.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>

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

bool isAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// The search done the plain way over the whole text: lower case, NFC, and a
// match only where both of its ends are character boundaries; a text of ASCII
// alone is compared in its lower case (so a line feed is found after a
// carriage return there).
bool matchesOverTheWholeText(const QString& query, const QString& text) {
    const QString q = query.toLower().normalized(QString::NormalizationForm_C);
    if (q.isEmpty()) return true;
    if (isAscii(text)) return isAscii(q) && text.toLower().contains(q);
    const QString folded = text.toLower().normalized(QString::NormalizationForm_C);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, folded);
    const auto boundary = [&](qsizetype at) {
        finder.setPosition(at);
        return finder.isAtBoundary();
    };
    for (qsizetype from = 0;;) {
        const qsizetype at = folded.indexOf(q, from);
        if (at < 0) return false;
        if (boundary(at) && boundary(at + q.size())) return true;
        from = at + 1;
    }
}

std::string codePoints(const QString& text) {
    std::string out;
    for (QChar c : text)
        out += QString::asprintf("%04X ", c.unicode()).toStdString();
    return out;
}

// What a text may be made of: the pieces where folding or character
// boundaries are not one unit per character (case mappings that grow,
// singletons, marks to compose and to reorder, Hangul, flags, emoji
// sequences, Indic, Thai, Khmer, Tibetan and Myanmar clusters, CR LF, lone
// surrogates) among ASCII.
const char16_t* const kPieces[] = {
    u"a",       u"B",          u"z",          u"Q",          u" ",      u"-",          u"1",
    u".",       u"\r",         u"\n",         u"\r\n",       u"\t",     u"\u00E9",     u"e\u0301",
    u"E\u0301", u"q\u0307",    u"\u0307",     u"\u0323",     u"\u0345", u"\u0308",     u"\u0130",
    u"\u212A",  u"\u212B",     u"\u00C5",     u"A\u030A",    u"\u00DF", u"\u1E9E",     u"\u03A3",
    u"\u03C2",  u"\u037E",     u"\u1FEF",     u"\u00A0",     u"\u1100", u"\u1161",     u"\u11A8",
    u"\uAC00",  u"\U0001F1E9", u"\U0001F1EA", u"\U0001F468", u"\u200D", u"\U0001F3FD", u"\U00010400",
    u"\u0E01",  u"\u0E34",     u"\u0E33",     u"\u0915",     u"\u094D", u"\u0937",     u"\u093F",
    u"\u1780",  u"\u17D2",     u"\u179A",     u"\u0F40",     u"\u0F71", u"\u1000",     u"\u103A",
    u"\u0600",  u"\u0627",     u"\u65E5",     u"\xD800",     u"\xDC00",
};

QString randomText(std::mt19937& random, int pieces) {
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kPieces) - 1);
    QString text;
    for (int i = 0; i < pieces; ++i)
        text += QString::fromUtf16(kPieces[pick(random)]);
    return text;
}

// A query as a user might type one: a piece of the text (in either case,
// perhaps cutting a character in two) or a few pieces of its own.
QString randomQuery(std::mt19937& random, const QString& text) {
    if (text.isEmpty() || random() % 3 == 0) return randomText(random, 1 + static_cast<int>(random() % 3));
    const qsizetype from = static_cast<qsizetype>(random() % static_cast<unsigned>(text.size()));
    const qsizetype length = 1 + static_cast<qsizetype>(random() % 6);
    const QString part = text.mid(from, length);
    return random() % 2 ? part.toUpper() : part;
}

TEST(SearchQueryTest, FoldsEveryCodePointAsQtsLowerCaseAndNfc) {
    // One text of every assigned code point and every lone surrogate, each
    // between dots so that none composes or pairs with its neighbour; it
    // starts with a capital, after which Qt reads a lone surrogate as U+FFFD.
    const auto included = [](char32_t c) {
        const QChar::Category category = QChar::category(c);
        return category != QChar::Other_NotAssigned && category != QChar::Other_PrivateUse;
    };
    QString all = QStringLiteral("A.");
    for (char32_t c = 1; c <= 0x10FFFF; ++c) {
        if (!included(c)) continue;
        all += QStringView(QChar::fromUcs4(c));
        all += u'.';
    }
    const QString expected = all.toLower().normalized(QString::NormalizationForm_C);
    const QString folded = searchFolded(all);
    if (folded == expected) return;
    for (char32_t c = 1; c <= 0x10FFFF; ++c) {
        if (!included(c)) continue;
        const QString one = QStringView(QChar::fromUcs4(c)).toString();
        ASSERT_EQ(searchFolded(one), one.toLower().normalized(QString::NormalizationForm_C))
            << "U+" << std::hex << static_cast<unsigned>(c);
    }
    ADD_FAILURE() << "the folds differ, though each code point alone folds alike";
}

TEST(SearchQueryTest, MatchesAsTheWholeTextWouldForMixedScriptsAndMarks) {
    std::mt19937 random(65);
    int failures = 0;
    const auto check = [&](const QString& query, const QString& text) {
        const bool expected = matchesOverTheWholeText(query, text);
        if (SearchQuery(query).matches(text) == expected) return;
        ADD_FAILURE() << "query " << codePoints(query) << "in text " << codePoints(text.left(200))
                      << (text.size() > 200 ? "..." : "") << ": expected " << expected;
        ++failures;
    };
    for (int i = 0; i < 20000 && failures < 5; ++i) {
        const QString text = randomText(random, static_cast<int>(random() % 40));
        check(randomQuery(random, text), text);
    }
    // Long texts: many places to look at, far apart and close together.
    for (int i = 0; i < 30 && failures < 5; ++i) {
        const QString text = randomText(random, 2000 + static_cast<int>(random() % 10000));
        for (int q = 0; q < 20; ++q)
            check(randomQuery(random, text), text);
    }
}

// A million characters with an accented letter every 40 and what was put at
// the end of them.
QString longFieldEndingWith(const QString& end) {
    QString text;
    text.reserve(1'000'100);
    for (int i = 0; text.size() < 1'000'000; ++i)
        text += i % 40 == 0 ? QStringLiteral("\u00E9") : QString(QChar(u'a' + i % 26));
    return text + end;
}

TEST(SearchQueryTest, FindsWhatEndsAMillionCharacterField) {
    const struct Case {
        const char* what;
        QString end;
        QString query;
        bool matches;
    } cases[] = {
        {"marker at the end", QStringLiteral("END-OF-FIELD"), QStringLiteral("end-of-field"), true},
        {"marker with its own accent", QStringLiteral("END-OF-FI\u00C9LD"),
         QStringLiteral("end-of-fie\u0301ld"), true},
        {"marker whose last letter takes a mark", QStringLiteral("END-OF-FIELD\u0301"),
         QStringLiteral("end-of-field"), false},
        {"marker inside a flag pair", QStringLiteral("\U0001F1E9\U0001F1EA\U0001F1E9"),
         QStringLiteral("\U0001F1EA\U0001F1E9"), false},
        {"absent", QStringLiteral("END-OF-FIELD"), QStringLiteral("zzzqqqxxx layouts"), false},
    };
    for (const Case& c : cases) {
        const QString text = longFieldEndingWith(c.end);
        EXPECT_EQ(SearchQuery(c.query).matches(text), c.matches) << c.what;
        EXPECT_EQ(matchesOverTheWholeText(c.query, text), c.matches) << c.what;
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
