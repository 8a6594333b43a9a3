/*
 * Checks how log lines of the form "time [thread] message" become entries, and how numbered stack
 * frames are folded into the error before them. The parser's state between lines is the entry
 * still open: a line joins it only if its thread is the same and its message starts with a numeric
 * character. The fixture owns the arena that receives the folded text, and the tests compare
 * messages, frame counts and diagnostics. Lines that cannot be read are either reported or dropped
 * silently, depending on whether they start with a timestamp.
 */
#include "parsers/FmscwpcLogParser.h"

#include "support/TestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace quorvane {
namespace {

using test::Lines;

// Turns a QString into UTF-8 bytes so that it can be compared with the plain literals used here.
std::string str(const QString& s) {
    return s.toStdString();
}

// Folded messages live in the arena, so it must outlive the entries.
class FmscwpcLogParser : public ::testing::Test {
protected:
    ParserOutput<FmscwpcEntry> parse(const Lines& lines) { return parseFmscwpcLog(lines.lines, arena); }
    // GoogleTest builds a new fixture object for each test, so every test starts with an empty
    // arena; the check on bytesUsed further down relies on that.
    TextArena arena;
};

TEST_F(FmscwpcLogParser, FoldsTheStackFramesOfTheSameThreadIntoTheErrorEntry) {
    // Blanks around the frame text are trimmed before it is joined, as the third line shows, and
    // the joined message has no line break at its end.
    Lines log("2024-03-05 14:07:09.123 -0800 [http-nio-16021-exec-3] java.lang.NullPointerException\n"
              "2024-03-05 14:07:10.000 -0800 [http-nio-16021-exec-3] 0 com.filemaker.wpc.Session.open\n"
              "2024-03-05 14:07:11.000 -0800 [http-nio-16021-exec-3]   1 com.filemaker.wpc.Request.run  \n"
              "2024-03-05 14:07:12.000 -0800 [http-nio-16021-exec-3] 2 java.lang.Thread.run\n");
    const auto out = parse(log);

    EXPECT_TRUE(out.diagnostics.empty());
    ASSERT_EQ(out.entries.size(), 1u);
    const FmscwpcEntry& e = out.entries[0];
    EXPECT_EQ(e.id, 0u);
    // The entry keeps the time of its first line, 14:07:09 at -0800 or 22:07:09 UTC. The later
    // times of the frames are lost.
    EXPECT_EQ(e.timestamp, epochMsFromCivil(2024, 3, 5, 22, 7, 9));
    EXPECT_EQ(e.timestampRaw.view(), "2024-03-05 14:07:09.123 -0800");
    EXPECT_EQ(e.thread.view(), "http-nio-16021-exec-3");
    EXPECT_EQ(e.message.view(), "java.lang.NullPointerException\n"
                                "0 com.filemaker.wpc.Session.open\n"
                                "1 com.filemaker.wpc.Request.run\n"
                                "2 java.lang.Thread.run");
    EXPECT_EQ(e.stackDepth, 3);
}

TEST_F(FmscwpcLogParser, StartsANewEntryUnlessTheLineIsAFrameOfTheOpenEntry) {
    Lines log("2024-03-05 14:00:00 +0000 [worker-1] 404 page not found\n" // digit, nothing open
              "2024-03-05 14:00:01 +0000 [worker-2] 0 frame of another thread\n"
              "2024-03-05 14:00:02 +0000 [worker-2] Error again\n" // same thread, letter
              "2024-03-05 14:00:03 +0000 [ worker-2 ] 1 blanks make it another thread\n"
              "2024-03-05 14:00:04 +0000 [ worker-2 ] 2 but this one is a frame\n");
    const auto out = parse(log);

    ASSERT_EQ(out.entries.size(), 4u);
    // Five lines give four entries, since only the last one is folded. The second starts with a
    // digit but belongs to another thread than the open entry, and the third has the right thread
    // but starts with a letter. Thread names are compared and stored with their blanks, so "
    // worker-2 " differs from "worker-2".
    const std::pair<const char*, std::int64_t> expected[] = {
        {"worker-1", 0}, {"worker-2", 0}, {"worker-2", 0}, {" worker-2 ", 1}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(out.entries[i].thread.view(), expected[i].first) << i;
        EXPECT_EQ(out.entries[i].stackDepth, expected[i].second) << i;
    }
    EXPECT_EQ(out.entries[0].message.view(), "404 page not found");
    EXPECT_EQ(out.entries[3].message.view(), "1 blanks make it another thread\n2 but this one is a frame");
}

TEST_F(FmscwpcLogParser, AnyCharacterWithANumericValueOpensAFrame) {
    // Arabic-Indic three, vulgar fraction one half, Roman numeral twelve.
    Lines log("2024-03-05 14:00:00 +0000 [t] Crash\n"
              "2024-03-05 14:00:00 +0000 [t] \xD9\xA3 arabic\n"
              "2024-03-05 14:00:00 +0000 [t] \xC2\xBD half\n"
              "2024-03-05 14:00:00 +0000 [t] \xE2\x85\xAB roman\n"
              "2024-03-05 14:00:00 +0000 [t] \xC3\xA9 letter\n");
    const auto out = parse(log);
    ASSERT_EQ(out.entries.size(), 2u);
    EXPECT_EQ(out.entries[0].stackDepth, 3);
    EXPECT_EQ(out.entries[1].message.view(), "\xC3\xA9 letter");
}

TEST_F(FmscwpcLogParser, OnlyTheFirstBracketPairDelimitsTheThread) {
    // The second line has the thread of the open entry but an empty message. It has no leading
    // number, so it becomes an entry instead of a frame.
    Lines log("2024-03-05 14:00:00 +0000 [main] Failed [code 5] in [module]\n"
              "2024-03-05 14:00:01 +0000 [main]\n"
              "2024-03-05 14:00:02 +0000 [] nameless\n");
    const auto out = parse(log);
    ASSERT_EQ(out.entries.size(), 3u);
    EXPECT_EQ(out.entries[0].thread.view(), "main");
    EXPECT_EQ(out.entries[0].message.view(), "Failed [code 5] in [module]");
    EXPECT_EQ(out.entries[1].message.view(), "");
    EXPECT_EQ(out.entries[2].thread.view(), "");
    EXPECT_EQ(out.entries[2].message.view(), "nameless");
    EXPECT_TRUE(out.diagnostics.empty());
}

TEST_F(FmscwpcLogParser, ReportsLinesWithoutThreadOrReadableTimestamp) {
    // The second line has both brackets but no closing one after the opening one, which counts as
    // no thread. The last two have a thread, but a zone name or a missing offset makes the time
    // unreadable.
    Lines log("  2024-03-05 14:00:00 +0000 no thread here\n"
              "2024-03-05 14:00:00 +0000 ] closed before [open\n"
              "2024-03-05 14:00:00 +0000 [never closed\n"
              "2024-03-05 14:00:00 GMT [main] message\n"
              "2024-03-05 14:00:00.123 [main] message\n");
    const auto out = parse(log);

    EXPECT_TRUE(out.entries.empty());
    ASSERT_EQ(out.diagnostics.size(), 5u);
    const char* reasons[] = {"No [Thread] bracket section", "No [Thread] bracket section",
                             "No [Thread] bracket section",
                             "Timestamp not parseable: 2024-03-05 14:00:00 GMT",
                             "Timestamp not parseable: 2024-03-05 14:00:00.123"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(str(out.diagnostics[i].reason), reasons[i]) << i;
        EXPECT_EQ(str(out.diagnostics[i].parser), "WebPublishing");
        // The lines all fail and none is blank, so diagnostic i belongs to line i.
        EXPECT_EQ(str(out.diagnostics[i].sampleRawLine), std::string(log.lines[i])) << i;
        // Three lines share one reason, yet each keeps its own diagnostic with a count of 1; the
        // parser does not merge them.
        EXPECT_EQ(out.diagnostics[i].count, 1);
    }
    // The loop takes its expected text from log.lines; this literal makes sure that the leading
    // blanks are really in the sample.
    EXPECT_EQ(str(out.diagnostics[0].sampleRawLine), "  2024-03-05 14:00:00 +0000 no thread here");
}

TEST_F(FmscwpcLogParser, SkippedLinesDoNotSplitAnErrorFromItsFrames) {
    // None of the skipped lines may close the open entry. If one did, "0 frame zero" would find
    // nothing to join and would become a separate entry with its digit.
    Lines log("2024-03-05 14:00:00 +0000 [main] Fatal error\n"
              "\n"
              "\tat com.example.Foo(Foo.java:12)\n"        // no timestamp: dropped silently
              "2024-03-05 14:00:00 +0000 missing thread\n" // reported
              "2024-03-05 14:00:00 +0000 [main] 0 frame zero\n"
              "not-a-time [main] 1 ignored\n"
              "2024-03-05 14:00:00 +0000 [main] 1 frame one\n");
    const auto out = parse(log);
    ASSERT_EQ(out.entries.size(), 1u);
    EXPECT_EQ(out.entries[0].message.view(), "Fatal error\n0 frame zero\n1 frame one");
    EXPECT_EQ(out.entries[0].stackDepth, 2);
    ASSERT_EQ(out.diagnostics.size(), 1u);
    EXPECT_EQ(str(out.diagnostics[0].reason), "No [Thread] bracket section");
}

TEST_F(FmscwpcLogParser, LinesWithoutTimestampGiveNothing) {
    // The last line has a thread and a valid ISO time, but the T between date and time keeps it
    // from counting as the start of a log line, so it is dropped like a stack trace line.
    Lines log(
        "Exception in thread main\n\tat a.b.C\n2024-03-05T14:00:00Z [main] ISO time is not a line start\n");
    const auto out = parse(log);
    EXPECT_TRUE(out.entries.empty());
    EXPECT_TRUE(out.diagnostics.empty());
}

TEST_F(FmscwpcLogParser, EachEntryGetsOnlyItsOwnFrames) {
    // Thread a comes back after thread b. Its new line must neither join the first entry nor
    // inherit its count of 2 frames.
    Lines log("2024-03-05 14:00:00 +0000 [a] First\n"
              "2024-03-05 14:00:00 +0000 [a] 0 a0\n"
              "2024-03-05 14:00:00 +0000 [a] 1 a1\n"
              "2024-03-05 14:00:01 +0000 [b] Second\n"
              "2024-03-05 14:00:01 +0000 [b] 0 b0\n"
              "2024-03-05 14:00:02 +0000 [a] Third\n");
    const auto out = parse(log);
    ASSERT_EQ(out.entries.size(), 3u);
    EXPECT_EQ(out.entries[0].message.view(), "First\n0 a0\n1 a1");
    EXPECT_EQ(out.entries[1].message.view(), "Second\n0 b0");
    EXPECT_EQ(out.entries[2].message.view(), "Third");
    EXPECT_EQ(out.entries[2].stackDepth, 0);
}

// A folded message is a new text; it must live in the arena, not point into
// the file text or into scratch storage of the parse.
TEST_F(FmscwpcLogParser, FoldedMessagesOutliveTheFileText) {
    // Declared outside the block so that the entries are still there once the file text has been
    // freed.
    ParserOutput<FmscwpcEntry> out;
    {
        auto log = std::make_unique<Lines>("2024-03-05 14:00:00 +0000 [main] Crash\n"
                                           "2024-03-05 14:00:00 +0000 [main] 0 frame\n");
        out = parseFmscwpcLog(log->lines, arena);
        // Overwriting the text before it is freed makes a message that still points into it show
        // up as x characters instead of passing by luck.
        std::fill(log->text.begin(), log->text.end(), 'x');
    }
    ASSERT_EQ(out.entries.size(), 1u);
    EXPECT_EQ(out.entries[0].message.view(), "Crash\n0 frame");
    // "Crash" is 5 bytes, the line break 1 and "0 frame" 7, so 13 in all. The arena holds the
    // finished message once, with no leftovers from the joining and no copy of the thread or time.
    EXPECT_EQ(arena.bytesUsed(), std::string_view("Crash\n0 frame").size());
}

} // namespace
} // namespace quorvane
