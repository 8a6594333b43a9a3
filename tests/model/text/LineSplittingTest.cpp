// Cutting a file's text into lines, and the carriage returns that end a line
// without a line feed.

#include "model/text/LineSplitting.h"

#include "model/text/TextDecoding.h"
#include "model/text/TextStorage.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace quorvane;

TEST(SplitLogLinesTest, SplitsAtLineFeedsAndDropsOneCarriageReturn) {
    using Lines = std::vector<std::string>;
    const struct {
        std::string text;
        Lines expected;
    } cases[] = {
        {"a\r\nb\n\nc\r", {"a", "b", "", "c"}},
        {"\n", {""}},
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\nb", {"a", "b"}},
        {"\n\n", {"", ""}},
        {"\r\n", {""}},
        {"\r", {""}},
        {"a\rb\n", {"a\rb"}}, // a lone carriage return stays in the line
        {"a\r\r\n", {"a\r"}}, // only one is dropped
        {"\ra\n", {"\ra"}},
        {"x\n\r\n", {"x", ""}},
        {"Grüße\nna\xEF\xBF\xBD", {"Grüße", "na\xEF\xBF\xBD"}},
        {std::string("a\0b\nc", 5), {std::string("a\0b", 3), "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        const LogLines lines = splitLogLines(c.text);
        ASSERT_EQ(lines.size(), c.expected.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i], c.expected[i]) << "line " << i;
            // Lines are views into the text, not copies.
            if (!lines[i].empty()) {
                EXPECT_GE(lines[i].data(), c.text.data());
                EXPECT_LE(lines[i].data() + lines[i].size(), c.text.data() + c.text.size());
            }
        }
    }
}

TEST(SplitLogLinesTest, ManyLines) {
    std::string text;
    for (int i = 0; i < 10000; ++i)
        text += std::to_string(i) + "\r\n";
    const LogLines lines = splitLogLines(text);
    ASSERT_EQ(lines.size(), 10000u);
    EXPECT_EQ(lines.front(), "0");
    EXPECT_EQ(lines.back(), "9999");
}

// A text whose lines end in a carriage return alone (its first break is one,
// and they are most of its first 64 breaks) gets line feeds in their place;
// any other text keeps a lone carriage return inside its line.
TEST(CleanLogTextTest, LinesEndedByACarriageReturnAloneGetLineFeeds) {
    const std::string manyLineFeeds = "a\rb" + [] {
        std::string s;
        for (int i = 0; i < 40; ++i)
            s += "\nx";
        return s;
    }();
    const struct {
        const char* what;
        std::string bytes;
        std::string expected;
        std::size_t lines;
    } cases[] = {
        {"CR alone", "a\rb\rc", "a\nb\nc", 3},
        {"CR alone, also last", "a\rb\rc\r", "a\nb\nc\n", 3},
        {"one CR alone", "\r", "\n", 1},
        {"empty lines", "a\r\r\rb\r", "a\n\n\nb\n", 4},
        {"mostly CR alone, a CR LF kept", "a\rb\r\nc\rd", "a\nb\r\nc\nd", 4},
        {"mostly CR alone, an LF kept", "a\rb\nc\rd\r", "a\nb\nc\nd\n", 4},
        {"with a mark and NULs",
         std::string("\xEF\xBB\xBF"
                     "a\0\rb\r",
                     8),
         "a\nb\n", 2},
        {"LF first", "a\nb\rc\rd\r", "a\nb\rc\rd\r", 2},
        {"CR LF first", "a\r\nb\rc\rd\r", "a\r\nb\rc\rd\r", 2},
        {"a CR inside the first of many LF lines", manyLineFeeds, manyLineFeeds, 41},
        {"as many CR alone as LF", "a\rb\rc\nd\n", "a\rb\rc\nd\n", 2},
        {"no break", "abc", "abc", 1},
        {"nothing", "", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = c.bytes;
        cleanLogText(bytes);
        EXPECT_EQ(bytes, c.expected);
        EXPECT_EQ(splitLogLines(bytes).size(), c.lines);
        FileText text(std::string(c.bytes));
        cleanLogText(text);
        EXPECT_EQ(text.view(), c.expected);
    }
}

// In a text that does not end its lines in a carriage return alone, a lone CR
// still ends its line where a new entry follows it (two logs joined, one of
// them CR-only; line ends that change from line to line) or where only more
// CRs stand before a line feed; any other stays inside its line, and where it
// stands is told.
TEST(CleanLogTextTest, ALoneCarriageReturnBeforeANewEntryEndsItsLine) {
    const std::string t1 = "2024-03-05 14:07:09 a", t2 = "2024-03-05 14:07:10 b",
                      t3 = "2024-03-05 14:07:11 c";
    const struct {
        const char* what;
        std::string bytes;
        std::string expected;
        std::size_t lines;
        std::vector<std::size_t> keptAt;
    } cases[] = {
        {"LF, then CR alone",
         t1 + "\n" + t2 + "\n" + t3 + "\r" + t1 + "\r" + t2 + "\r",
         t1 + "\n" + t2 + "\n" + t3 + "\n" + t1 + "\n" + t2 + "\r",
         5,
         {}},
        {"LF, CR LF and CR in turn",
         t1 + "\n" + t2 + "\r\n" + t3 + "\r" + t1 + "\n" + t2,
         t1 + "\n" + t2 + "\r\n" + t3 + "\n" + t1 + "\n" + t2,
         5,
         {}},
        {"CR LF, then CR alone",
         t1 + "\r\n" + t2 + "\r" + t3 + "\r",
         t1 + "\r\n" + t2 + "\n" + t3 + "\r",
         3,
         {}},
        {"CRs before a CR LF",
         t1 + "\r\r\n" + t2 + "\n" + t3 + "\r\r\r\n",
         t1 + "\n\r\n" + t2 + "\n" + t3 + "\n\n\r\n",
         6,
         {}},
        {"a CR inside a message",
         t1 + "\nfirst\rsecond\n" + t2 + "\n",
         t1 + "\nfirst\rsecond\n" + t2 + "\n",
         3,
         {t1.size() + 6}},
        {"two CRs inside an entry",
         t2 + "\n" + t1 + " x\r\ry\n",
         t2 + "\n" + t1 + " x\r\ry\n",
         2,
         {t2.size() + t1.size() + 3}},
        {"a CR before a line that opens no entry",
         t1 + "\r2024-03-05_14:07:10 b\n",
         t1 + "\r2024-03-05_14:07:10 b\n",
         1,
         {t1.size()}},
        // Each log type's own line start opens an entry.
        {"a CR before an OData line",
         t1 + "\r2024-03-05T14:07:10.000Z b\n",
         t1 + "\n2024-03-05T14:07:10.000Z b\n",
         2,
         {}},
        {"a CR before a schedule-loading line",
         t1 + "\rLoaded schedule \"a\", type \"b\".\n",
         t1 + "\nLoaded schedule \"a\", type \"b\".\n",
         2,
         {}},
        {"a CR at the very end", t1 + "\n" + t2 + "\r", t1 + "\n" + t2 + "\r", 2, {}},
        // A log ending its lines in CR alone joined to one ending them in LF:
        // its continuation lines are lines too.
        {"LF, then CR alone with a continuation line",
         t1 + "\n" + t2 + "\r  at x\r" + t3 + "\r",
         t1 + "\n" + t2 + "\n  at x\n" + t3 + "\r",
         4,
         {}},
        {"a CR in a message, then CR alone before an entry",
         t3 + "\n" + t1 + " x\ry\n" + t2 + "\r" + t1,
         t3 + "\n" + t1 + " x\ry\n" + t2 + "\n" + t1,
         4,
         {t3.size() + t1.size() + 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = c.bytes;
        CleaningNotes notes;
        cleanLogText(bytes, &notes);
        EXPECT_EQ(bytes, c.expected);
        EXPECT_EQ(splitLogLines(bytes).size(), c.lines);
        EXPECT_EQ(notes.loneReturnsAt, c.keptAt);
        EXPECT_TRUE(notes.replacedAt.empty());
    }

    // A large text is read in slices at once: a CR at the last byte of one
    // slice, before an entry in the next, ends its line all the same.
    constexpr std::size_t kSlice = 4 * 1024 * 1024;
    std::string large = t1 + "\n";
    large.append(kSlice - 1 - large.size(), 'x');
    large += "\r" + t2 + "\n";
    const std::size_t keptAt = large.size() + 1;
    large += "y\rz\n";
    large.append(9 * 1024 * 1024 - large.size(), 'w');
    std::string expected = large;
    expected[kSlice - 1] = '\n';
    CleaningNotes notes;
    cleanLogText(large, &notes);
    EXPECT_TRUE(large == expected);
    EXPECT_EQ(notes.loneReturnsAt, std::vector<std::size_t>{keptAt});
}

// Millions of lone carriage returns in one line, or in one run, are gone
// through once: the text keeps them, and where they stand is told once.
TEST(CleanLogTextTest, MillionsOfCarriageReturnsAreToldOnce) {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "2024-03-05 14:07:09 a\n";
    const std::size_t lineStart = text.size();
    for (int i = 0; i < 5'000'000; ++i)
        text += "x\r";
    text += "y\n";
    const std::size_t runStart = text.size() + 1;
    text += "z" + std::string(10'000'000, '\r') + "w\n";
    const std::string before = text;
    CleaningNotes notes;
    cleanLogText(text, &notes);
    EXPECT_TRUE(text == before);
    EXPECT_EQ(notes.loneReturnsAt, (std::vector<std::size_t>{lineStart + 1, runStart}));
}
