// The "AI Analysis" pages after a view's own printed pages: the printed lines
// of the transcript, their packing onto pages, the titles, and long answers in
// real PDF documents.

#include "views/shared/AIAnalysisPrintPages.h"

#include "ai/AIAssistantState.h"
#include "support/PrintTestSupport.h"
#include "support/QtTestPrinters.h"

#include <gtest/gtest.h>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Adds nothing to PdfFixture: the derived name only groups the tests that write a real PDF and
// read it back, apart from the plain TEST cases below, which stay with lines and pages in memory.
class PrintPipelineTest : public PdfFixture {};

// Left at its default, `automatic` makes a user message a typed question, printed after "Q: "; set
// to true it marks a generated question, whose text is replaced in print by the fixed heading
// line.
ChatMessage message(ChatRole role, const QString& content, bool automatic = false) {
    return ChatMessage::make(role, content, automatic);
}

TEST(AIAnalysisPrintLines, FromTheTranscript) {
    // One message of every kind the printer tells apart: system (prints nothing), generated
    // question, answer, typed question over several lines, and a second answer.
    const std::vector<ChatMessage> messages = {
        message(ChatRole::system, QStringLiteral("You are helpful.")),
        message(ChatRole::user, QStringLiteral("A long generated question\nabout the view"), true),
        message(ChatRole::assistant, QStringLiteral("**Findings**\n\n- one\n- two")),
        message(ChatRole::user, QStringLiteral("Why?\nReally\nwhy")),
        message(ChatRole::assistant, QStringLiteral("Because.")),
    };
    // Five messages give eleven entries. An answer is split at its line breaks and keeps its own
    // empty lines and Markdown signs, while a typed question stays a single entry with the breaks
    // inside it. One empty entry closes each printed message.
    EXPECT_EQ(aiAnalysisPrintLines(messages, false, QString()),
              (QStringList{QStringLiteral("\u3010 Automated analysis of the current view \u3011"), QString(),
                           QStringLiteral("**Findings**"), QString(), QStringLiteral("- one"),
                           QStringLiteral("- two"), QString(), QStringLiteral("Q: Why?\nReally\nwhy"),
                           QString(), QStringLiteral("Because."), QString()}));
    // The answer still arriving follows, without an empty line after it,
    // after the note that it may yet be marked.
    EXPECT_EQ(aiAnalysisPrintLines({messages[3]}, true, QStringLiteral("Part one\npart two")),
              (QStringList{QStringLiteral("Q: Why?\nReally\nwhy"), QString(),
                           QStringLiteral("The model has not yet said how much of the question it read."),
                           QString(), QStringLiteral("Part one"), QStringLiteral("part two")}));
    // With the generating flag off, leftover streaming text is ignored: only the question and its
    // closing empty line remain.
    EXPECT_EQ(aiAnalysisPrintLines({messages[3]}, false, QStringLiteral("stale")).size(), 2);
}

// An answer from part of the question carries its mark before it, in a
// paragraph of its own, as on screen.
TEST(AIAnalysisPrintLines, TheMarkOfAPartReadComesBeforeTheAnswer) {
    ChatMessage answer = message(ChatRole::assistant, QStringLiteral("Two schedules failed.\nNothing else."));
    // The tokens sent come first, the tokens read second; the notice names them the other way
    // round, rounded to one decimal: 4096 as 4.1K, 6724 as 6.7K.
    answer.readFromPart = ChatMessage::PartRead{6724, 4096};
    const QString notice = QStringLiteral(
        "The model read only 4.1K of the 6.7K tokens sent: this answer rests on part of the data.");
    // The second answer has no part-read mark and must print without a notice, so the mark belongs
    // to its own message and not to the transcript.
    EXPECT_EQ(aiAnalysisPrintLines({message(ChatRole::user, QStringLiteral("Q"), true), answer,
                                    message(ChatRole::assistant, QStringLiteral("Plain."))},
                                   false, QString()),
              (QStringList{QStringLiteral("\u3010 Automated analysis of the current view \u3011"), QString(),
                           notice, QString(), QStringLiteral("Two schedules failed."),
                           QStringLiteral("Nothing else."), QString(), QStringLiteral("Plain."), QString()}));
}

// A line weighs the number of printed rows it is reckoned to take: its characters divided by 92 in
// portrait or 120 in landscape, rounded up, and at least 1 so that an empty line still takes its
// row. 5000 characters in portrait give 54.3, hence 55.
TEST(AIAnalysisPrintLines, WeightByVisibleCharacters) {
    struct Case {
        QString line;
        bool landscape;
        int weight;
    };
    // Counting code units would make 92 of these weigh 184 / 92 = 2. The emoji case further down
    // is stricter still: each is three code points in five code units, yet one character on
    // screen.
    const QString accented = QStringLiteral("e\u0301"); // one character on screen, two code units
    const Case cases[] = {
        {QString(), false, 1},
        {QString(92, QLatin1Char('x')), false, 1},
        {QString(93, QLatin1Char('x')), false, 2},
        {QString(120, QLatin1Char('x')), true, 1},
        {QString(121, QLatin1Char('x')), true, 2},
        {QString(5000, QLatin1Char('x')), false, 55},
        {accented.repeated(92), false, 1},
        {QStringLiteral("\U0001F469\u200D\U0001F4BB").repeated(92), false, 1},
    };
    // The failure message shows the size in code units, so the accented case reports 184 and the
    // emoji case 460, not 92.
    for (const Case& c : cases)
        EXPECT_EQ(aiPrintLineWeight(c.line, c.landscape), c.weight) << c.line.size();
}

// A page takes a weight of 48 in portrait and 34 in landscape; lines keep their order and a new
// page starts as soon as the next line would exceed that.
TEST(AIAnalysisPrintLines, PackedGreedilyByWeight) {
    // Counts the entries on each page, not their weight: a page holding one line of weight 55
    // shows as 1.
    const auto sizes = [](const std::vector<QStringList>& pages) {
        std::vector<qsizetype> result;
        for (const auto& page : pages)
            result.push_back(page.size());
        return result;
    };
    // Empty lines weigh 1 each, so here the number of entries equals the weight and the limit can
    // be hit exactly: 48 fill one portrait page, a 49th opens the next, and landscape splits the
    // same 48 into 34 and 14.
    QStringList empty48;
    for (int i = 0; i < 48; ++i)
        empty48.append(QString());
    EXPECT_EQ(sizes(packAIPrintLines(empty48, false)), (std::vector<qsizetype>{48}));
    EXPECT_EQ(sizes(packAIPrintLines(empty48 + QStringList{QString()}, false)),
              (std::vector<qsizetype>{48, 1}));
    EXPECT_EQ(sizes(packAIPrintLines(empty48, true)), (std::vector<qsizetype>{34, 14}));
    // A line heavier than a page stands alone; the next line starts a new page.
    const QStringList heavy{QStringLiteral("before"), QString(5000, QLatin1Char('x')),
                            QStringLiteral("after")};
    EXPECT_EQ(sizes(packAIPrintLines(heavy, false)), (std::vector<qsizetype>{1, 1, 1}));
    // No lines give no page at all, rather than one blank page.
    EXPECT_TRUE(packAIPrintLines({}, false).empty());
}

// Three conditions each suppress the pages on their own: no assistant, a closed panel, and a
// transcript without a user or assistant message.
TEST(AIAnalysisPrintPages, OnlyWhileThePanelShowsAnAnalysis) {
    AIAssistantState ai;
    EXPECT_TRUE(makeAIAnalysisPrintPages(nullptr, false).empty());
    ai.setMessages({message(ChatRole::user, QStringLiteral("Hi")),
                    message(ChatRole::assistant, QStringLiteral("Hello"))});
    EXPECT_TRUE(makeAIAnalysisPrintPages(&ai, false).empty()) << "panel closed";
    ai.setShowChatPanel(true);
    EXPECT_EQ(makeAIAnalysisPrintPages(&ai, false).size(), 1u);
    // Replaces the transcript while the panel stays open, so the missing conversation is the only
    // reason left for printing nothing; even text that is already streaming in does not bring the
    // pages back.
    ai.setMessages({message(ChatRole::system, QStringLiteral("System prompt"))});
    ai.setGenerating(true);
    ai.setStreamingContent(QStringLiteral("arriving"));
    EXPECT_TRUE(makeAIAnalysisPrintPages(&ai, false).empty()) << "system messages only";
}

TEST(AIAnalysisPrintPages, TitlesAndModelSubtitle) {
    AIAssistantState ai;
    ai.setShowChatPanel(true);
    QStringList answer;
    // Heading, empty line, 60 answer lines and the closing empty line make 63 entries of weight 1,
    // which pack into pages of 48 and 15: just enough to see both titles.
    for (int i = 0; i < 60; ++i)
        answer.append(QStringLiteral("line %1").arg(i));
    ai.setMessages({message(ChatRole::user, QStringLiteral("Q"), true),
                    message(ChatRole::assistant, answer.join(QLatin1Char('\n')))});
    auto pages = makeAIAnalysisPrintPages(&ai, false, fixedDate());
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].header()->title, QStringLiteral("AI Analysis"));
    EXPECT_EQ(pages[1].header()->title, QStringLiteral("AI Analysis (cont.)"));
    EXPECT_EQ(pages[0].header()->subtitle, std::optional<QString>(QString()))
        << "no model: empty, not absent";
    EXPECT_EQ(pages[0].header()->printDate, fixedDate());
    EXPECT_EQ(pages[0].spacing(), 6);

    ai.setSelectedModelName(QStringLiteral("llama3.1:8b"));
    pages = makeAIAnalysisPrintPages(&ai, false, fixedDate());
    EXPECT_EQ(pages[0].header()->subtitle, std::optional<QString>(QStringLiteral("Model: llama3.1:8b")));
}

TEST_F(PrintPipelineTest, LongAnswerContinuesOnTheNextSheet) {
    // Lines of 92 wide letters weigh one line each but wrap to two: packed by
    // weight they overflow the page, so the renderer carries them over.
    AIAssistantState ai;
    ai.setShowChatPanel(true);
    ai.setSelectedModelName(QStringLiteral("gpt-4o"));
    QStringList answer;
    // "L001 " is five characters, and 87 letters bring the line to exactly 92, the longest that
    // still weighs 1 in portrait. One more would double its weight and change the packing this
    // test relies on.
    for (int i = 1; i <= 60; ++i)
        answer.append(QStringLiteral("L%1 ").arg(i, 3, 10, QLatin1Char('0')) + QString(87, QLatin1Char('W')));
    ai.setMessages({message(ChatRole::user, QStringLiteral("Explain"), true),
                    message(ChatRole::assistant, answer.join(QLatin1Char('\n')))});
    const auto pages = makeAIAnalysisPrintPages(&ai, false, fixedDate());
    // Packing sees 63 entries of weight 1 and makes two pages; any further sheet in the PDF must
    // therefore come from the renderer.
    ASSERT_EQ(pages.size(), 2u);

    const QString path = writePdf(pages, false);
    const QStringList texts = pdfPageTexts(path);
    EXPECT_GT(texts.size(), 2) << "continued beyond the packed pages";
    const QString all = texts.join(QLatin1Char('\n'));
    // Exactly one hit per marker catches a line lost at a sheet break as well as one printed on
    // both sides of it. The zero padding matters: an unpadded "L6" would also be found in "L60".
    for (int i = 1; i <= 60; ++i) {
        const QString marker = QStringLiteral("L%1").arg(i, 3, 10, QLatin1Char('0'));
        EXPECT_EQ(all.count(marker), 1) << marker.toStdString();
    }
    EXPECT_TRUE(texts[0].contains(QStringLiteral("Model: gpt-4o")));
    EXPECT_TRUE(texts[0].contains(QStringLiteral("Automated analysis of the current view")));
    // Holds for sheets the renderer adds as well as for the second packed page, so every sheet
    // after the first is titled as a continuation.
    for (int i = 1; i < texts.size(); ++i)
        EXPECT_TRUE(texts[i].contains(QStringLiteral("AI Analysis (cont.)"))) << i;
}

// In the printed document the mark of an answer from part of the question
// is read first, set apart from the answer by an empty line, and the answer's
// own last sentence ends the page.
TEST_F(PrintPipelineTest, TheMarkOfAPartReadIsPrintedBeforeTheAnswer) {
    AIAssistantState ai;
    ai.setShowChatPanel(true);
    ai.setSelectedModelName(QStringLiteral("llama3.2:latest"));
    ChatMessage answer = message(ChatRole::assistant, QStringLiteral("## What the logs show\n\n"
                                                                     "Two schedules were aborted.\n"
                                                                     "The backup overlaps the import."));
    // Prints as 4.1K read of 42.6K sent.
    answer.readFromPart = ChatMessage::PartRead{42565, 4096};
    ai.setMessages({message(ChatRole::user, QStringLiteral("Explain"), true), answer});
    // The two orientations wrap the notice at different widths, so the order and the empty line
    // are checked in both.
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        const QString path = writePdf(makeAIAnalysisPrintPages(&ai, landscape, fixedDate()), landscape);
        QStringList lines;
        for (const QString& line : pdfText(path).split(QLatin1Char('\n')))
            lines.append(line.trimmed());
        // Index of the first line that starts with the text, or -1. A missing line fails the
        // comparisons below, since each demands an index above the one before it.
        const auto at = [&](const QString& start) {
            for (qsizetype i = 0; i < lines.size(); ++i)
                if (lines[i].startsWith(start)) return i;
            return qsizetype{-1};
        };
        const qsizetype mark = at(QStringLiteral("The model read only 4.1K of the 42.6K tokens sent"));
        const qsizetype heading = at(QStringLiteral("## What the logs show"));
        const qsizetype last = at(QStringLiteral("The backup overlaps the import."));
        ASSERT_GE(mark, 0) << lines.join(QLatin1Char('\n')).toStdString();
        // Must stop the test on failure: the slice from mark to heading and the look at the line
        // before the heading are only meaningful in this order.
        ASSERT_GT(heading, mark);
        EXPECT_GT(last, heading);
        // The mark's paragraph (it may wrap) ends with an empty line before the answer.
        EXPECT_TRUE(lines.mid(mark, heading - mark)
                        .join(QLatin1Char(' '))
                        .contains(QStringLiteral("this answer rests on part of the data.")));
        EXPECT_TRUE(lines[heading - 1].isEmpty());
        // Nothing of the notice may follow the answer's last sentence, which shows it is not
        // repeated at the end.
        for (qsizetype i = last + 1; i < lines.size(); ++i)
            EXPECT_FALSE(lines[i].contains(QStringLiteral("part of the data"))) << i;
    }
}

TEST_F(PrintPipelineTest, AVeryLongAnswerLineIsNotCut) {
    // One 9,000-character line is heavier than any page; it wraps over more
    // than a sheet and continues instead of running off the bottom.
    QStringList words;
    // 1500 words of five characters and 1499 spaces make 8999 characters, a weight of 98 against
    // the 48 a portrait page holds. The numbered words let the start, middle and end of the line
    // be looked up in the PDF.
    for (int i = 0; i < 1500; ++i)
        words.append(QStringLiteral("w%1").arg(i, 4, 10, QLatin1Char('0')));
    AIAssistantState ai;
    ai.setShowChatPanel(true);
    ai.setMessages({message(ChatRole::assistant, words.join(QLatin1Char(' '))),
                    message(ChatRole::assistant, QStringLiteral("Closing remark"))});
    const QString path = writePdf(makeAIAnalysisPrintPages(&ai, false, fixedDate()), false);
    const QString all = pdfPageTexts(path).join(QLatin1Char('\n'));
    for (const QString& word : {QStringLiteral("w0000"), QStringLiteral("w0750"), QStringLiteral("w1499"),
                                QStringLiteral("Closing remark")})
        EXPECT_TRUE(all.contains(word)) << word.toStdString();
    // Packing gives two pages, the long line alone and then the closing remark; the first runs on
    // to at least one more sheet, hence three or more.
    EXPECT_GE(pdfInfo(path).pages, 3);
}

} // namespace
