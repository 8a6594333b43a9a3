// A prompt counted as it is written: the count is that of the whole text,
// however it was cut into pieces, and the text is held only within its limit.

#include "ai/context/PromptText.h"

#include "ai/PromptEstimate.h"
#include "model/text/TextUtil.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// Lines whose clusters span the ends of lines: a carriage return before the
// line feed, a combining mark and a joiner right after one, flags, Hangul.
const QStringList& lines() {
    static const QStringList all{
        QStringLiteral("[Event] 2024-05-03 02:00:01.123 -0700 | Information | ID:150 | done\r"),
        QStringLiteral("\u0301e\u0301 cafe\u0301 | \U0001F469\u200D\U0001F4BB\u200D"),
        QStringLiteral("\u200D\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7 | \u1100\u1161\u11A8"),
        QStringLiteral("\r"),
        QString(),
        QStringLiteral("plain ASCII | 42"),
    };
    return all;
}

// Writes the lines as the entry writer does: a line feed between lines, a
// chance to count after each.
void writeLines(PromptText& out) {
    for (qsizetype i = 0; i < lines().size(); ++i) {
        if (i > 0) out += QLatin1Char('\n');
        out += QLatin1StringView("> ");
        out += lines()[i];
        out.mayCount();
    }
}

QString whole() {
    PromptText out;
    writeLines(out);
    return out.takeText();
}

} // namespace

TEST(PromptText, CountsAsTheWholeTextHoweverItIsCut) {
    const QString text = whole();
    ASSERT_EQ(text, QStringLiteral("> ") + lines().join(QStringLiteral("\n> ")));
    const auto characters = static_cast<std::int64_t>(graphemeCount(text));
    struct Case {
        qsizetype piece;
        std::int64_t limit;
        bool kept;
    };
    for (const Case& c :
         {Case{1, characters, true}, Case{1, characters - 1, false}, Case{7, 1 << 20, true},
          Case{7, 0, false}, Case{1 << 20, characters, true}, Case{1 << 20, 3, false}, Case{1, -1, false}}) {
        PromptText out(c.limit, c.piece);
        writeLines(out);
        EXPECT_EQ(out.characters(), characters) << c.piece << " " << c.limit;
        EXPECT_EQ(out.takeText(), c.kept ? text : QString()) << c.piece << " " << c.limit;
    }
}

TEST(PromptText, TheCharacterLimitOfABudgetIsTheLastSizeWithinIt) {
    for (const std::int64_t budget : {1, 2, 3, 500, 65'536, 1'000'000}) {
        const std::int64_t most = promptCharactersWithin(budget);
        EXPECT_LE(promptTokens(most), budget) << budget;
        EXPECT_GT(promptTokens(most + 1), budget) << budget;
    }
    EXPECT_EQ(promptCharactersWithin(0), -1);
}
