/*
 * Pins how inline Markdown source becomes a list of runs, and how those runs become HTML. A table
 * of named cases feeds one parameterized test that compares text, styles and link run by run.
 * Block markup such as headings, list dashes and quotes stays literal, as do delimiters without a
 * partner. The HTML tests load the output into a QTextDocument, so they judge what Qt makes of it
 * and not the exact tags.
 */
#include "components/InlineMarkdown.h"

#include "components/ChatMessageViews.h"

#include <QTextDocument>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace Qt::StringLiterals;

namespace {

using R = MarkdownRun;

// A run written with its text alone expects no styles and no link, since the other fields keep
// their defaults.
struct Case {
    QString name;
    QString source;
    QList<MarkdownRun> runs;
};

// gtest prints a failing parameter through this operator; without it the struct would show as raw
// bytes.
std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << c.name.toStdString();
}

class InlineMarkdownTable : public ::testing::TestWithParam<Case> {};

TEST_P(InlineMarkdownTable, ParsesToRuns) {
    const auto& c = GetParam();
    const auto parsed = parseInlineMarkdown(c.source);
    // Both ASSERTs guard the loop: this one before the optional is dereferenced, the next so that
    // an index below c.runs.size() is also valid for the parsed runs.
    ASSERT_TRUE(parsed.has_value());
    ASSERT_EQ(parsed->runs.size(), c.runs.size());
    for (qsizetype i = 0; i < c.runs.size(); ++i) {
        EXPECT_EQ(parsed->runs[i].text, c.runs[i].text) << i;
        EXPECT_EQ(parsed->runs[i].styles, c.runs[i].styles) << i;
        EXPECT_EQ(parsed->runs[i].link, c.runs[i].link) << i;
    }
}

// The lambda makes the case name part of the test name, so names must be unique and hold only
// letters, digits and underscores. A run ends where the styles or the link change: "**a *b* c**"
// gives "a " in bold, "b" in bold italic and " c" in bold. An empty source gives no runs at all,
// not one empty run.
INSTANTIATE_TEST_SUITE_P(
    Cases, InlineMarkdownTable,
    ::testing::Values(
        Case{u"plain"_s, u"No markup here."_s, {{u"No markup here."_s}}},
        Case{u"bold"_s, u"a **bold** b"_s, {{u"a "_s}, {u"bold"_s, R::bold}, {u" b"_s}}},
        Case{u"italic_star_and_underscore"_s,
             u"*x* and _y_"_s,
             {{u"x"_s, R::italic}, {u" and "_s}, {u"y"_s, R::italic}}},
        Case{u"bold_italic"_s, u"***both***"_s, {{u"both"_s, R::bold | R::italic}}},
        Case{u"nested"_s,
             u"**a *b* c**"_s,
             {{u"a "_s, R::bold}, {u"b"_s, R::bold | R::italic}, {u" c"_s, R::bold}}},
        Case{u"strikethrough"_s, u"~~gone~~"_s, {{u"gone"_s, R::strikethrough}}},
        Case{u"code_span_keeps_markup"_s,
             u"run `a*b*c` now"_s,
             {{u"run "_s}, {u"a*b*c"_s, R::code}, {u" now"_s}}},
        Case{u"code_span_strips_one_space"_s, u"`` `x` ``"_s, {{u"`x`"_s, R::code}}},
        Case{u"unclosed_code_stays_literal"_s, u"a `b"_s, {{u"a `b"_s}}},
        Case{u"link"_s,
             u"see [docs](https://example.com/a?b=1)"_s,
             {{u"see "_s}, {u"docs"_s, R::plain, u"https://example.com/a?b=1"_s}}},
        Case{u"link_with_title"_s, u"[t](http://x.org \"T\")"_s, {{u"t"_s, R::plain, u"http://x.org"_s}}},
        Case{u"bold_link_text"_s, u"[**b**](http://x.org)"_s, {{u"b"_s, R::bold, u"http://x.org"_s}}},
        Case{u"autolink"_s, u"<https://x.org/p>"_s, {{u"https://x.org/p"_s, R::plain, u"https://x.org/p"_s}}},
        Case{u"bracket_without_destination"_s, u"[not a link] (x)"_s, {{u"[not a link] (x)"_s}}},
        Case{u"escapes"_s, u"\\*not\\* \\_x\\_"_s, {{u"*not* _x_"_s}}},
        Case{u"intraword_underscore"_s, u"snake_case_name"_s, {{u"snake_case_name"_s}}},
        Case{u"intraword_star"_s, u"a*b*c"_s, {{u"a"_s}, {u"b"_s, R::italic}, {u"c"_s}}},
        Case{u"lone_delimiters"_s, u"2 * 3 * 4"_s, {{u"2 * 3 * 4"_s}}},
        Case{u"unmatched_opener"_s, u"**open"_s, {{u"**open"_s}}},
        Case{u"heading_stays_literal"_s,
             u"## Title\n- item **b**\n> q"_s,
             {{u"## Title\n- item "_s}, {u"b"_s, R::bold}, {u"\n> q"_s}}},
        Case{u"whitespace_kept"_s, u"  a\tb\n\n  c  "_s, {{u"  a\tb\n\n  c  "_s}}},
        Case{u"empty"_s, u""_s, {}}),
    [](const auto& info) { return info.param.name.toStdString(); });

// U+D800 is a high surrogate followed here by an asterisk, so parsing returns no value. The emoji
// also takes two UTF-16 units, but they form a valid pair and must be accepted.
TEST(InlineMarkdown, FailsOnUnpairedSurrogate) {
    EXPECT_FALSE(parseInlineMarkdown(QString(QChar(0xD800)) + QStringLiteral("**x**")).has_value());
    EXPECT_TRUE(parseInlineMarkdown(QStringLiteral("\U0001F600 **x**")).has_value());
}

TEST(InlineMarkdownHtml, LinksOnlyForHttpAndHttps) {
    const struct {
        QString source;
        bool link;
    } cases[] = {
        {u"[a](https://example.com)"_s, true},
        {u"[a](HTTP://example.com/x)"_s, true},
        {u"[a](javascript:alert(1))"_s, false},
        {u"[a](file:///etc/passwd)"_s, false},
        {u"<mailto:a@b.c>"_s, false},
        {u"[a](/relative)"_s, false},
        {u"[a](https://)"_s, false},
    };
    for (const auto& c : cases) {
        QTextDocument document;
        // Refused addresses must still parse, as the optional is dereferenced directly; the
        // refusal shows as a missing href.
        document.setHtml(inlineMarkdownHtml(*parseInlineMarkdown(c.source)));
        EXPECT_EQ(document.toHtml().contains(QStringLiteral("href=")), c.link) << c.source.toStdString();
    }
}

TEST(InlineMarkdownHtml, KeepsTextAndLineBreaksAndEscapesHtml) {
    const QString source = QStringLiteral("## H\n- <b>x</b> & **y**\n  z");
    QTextDocument document;
    document.setHtml(inlineMarkdownHtml(*parseInlineMarkdown(source)));
    // The asterisks around y are used up as bold, the typed tags come back as characters because
    // they were escaped, and the two spaces before z survive although HTML normally collapses
    // them.
    EXPECT_EQ(document.toPlainText(), QStringLiteral("## H\n- <b>x</b> & y\n  z"));
}

} // namespace
