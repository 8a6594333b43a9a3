// Zeros where text was, as a crash or a power failure leaves a log: read
// against the undamaged twin, no character is made of the pieces on either
// side of them, no text they took goes untold, and no note says what is
// not so (a line read as Windows-1252, bytes between two parts).

#include "model/text/LineSplitting.h"
#include "model/text/TextDecoding.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace quorvane;

namespace {

const std::string kFffd = "\xEF\xBF\xBD";

std::string utf8(const std::u16string& text) {
    return QString::fromStdU16String(text).toStdString();
}

std::string wide(const std::u16string& text, bool big) {
    std::string out;
    for (const char16_t c : text) {
        const char lo = static_cast<char>(c & 0xFF), hi = static_cast<char>(c >> 8);
        out += big ? std::string{hi, lo} : std::string{lo, hi};
    }
    return out;
}

struct Read {
    std::string text;
    CleaningNotes notes;
};

Read clean(std::string bytes) {
    Read out;
    cleanLogText(bytes, &out.notes);
    out.text = std::move(bytes);
    return out;
}

std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> out;
    for (const std::string_view line : splitLogLines(text))
        out.emplace_back(line);
    return out;
}

// Log lines whose names are Latin, Chinese and Arabic, in UTF-16.
std::u16string logLines(int count) {
    const char16_t* names[] = {u"J\u00fcrgen M\u00fcller", u"\u5c71\u7530\u592a\u90ce",
                               u"\u0645\u062d\u0645\u062f \u0639\u0644\u064a", u"\u674e\u5a1c"};
    std::u16string out;
    for (int k = 0; k < count; ++k)
        out += u"2024-03-05 02:00:" + std::u16string(1, static_cast<char16_t>(u'0' + k / 10 % 6)) +
               std::u16string(1, static_cast<char16_t>(u'0' + k % 10)) +
               u".000 -0800\tInformation\t638\tfms\tClient \"" + names[k % 4] + u" (PC-" +
               std::u16string(1, static_cast<char16_t>(u'a' + k % 26)) + u")\" opening a connection.\n";
    return out;
}

// Log lines of ASCII alone, in UTF-16.
std::u16string asciiLines(int count) {
    std::u16string out;
    for (int k = 0; k < count; ++k)
        out += u"2024-03-05 01:00:00.000 -0800\tInformation\t30\tfms\tSchedule \"Nightly Backup\" running.\n";
    return out;
}

// The zeros at the file's head told as one run at its first line, none of
// their bytes as bytes between two parts; the text one part in `e` where given.
void expectOneRunAtTheHead(const Read& read, std::optional<TextEncoding> e = std::nullopt) {
    if (e) {
        ASSERT_EQ(read.notes.parts.size(), 1u);
        EXPECT_EQ(read.notes.parts.front().encoding, *e);
    }
    EXPECT_TRUE(read.notes.strayAt.empty());
    EXPECT_EQ(read.notes.nulGapCount, 1u);
    ASSERT_FALSE(read.notes.nulGaps.empty());
    EXPECT_EQ(read.notes.nulGaps.front().at, 0u);
}

} // namespace

// A run of NULs over bytes of UTF-8 characters (two, three and four bytes
// long), starting inside one: the line breaks at the run, the characters it
// touched are one U+FFFD on one side of the break, noted, and no line is
// Windows-1252; never a character made of the lead before the NULs and the
// last bytes after them ("山田太郎" with NULs over 田's last bytes and 太's
// first read "山礪郎"). One NUL over a two-byte character's last byte leaves
// no room for a NUL beside its lead: the lead goes with the run.
TEST(ZeroedTextTest, NulsInsideAUtf8CharacterAreOneReplacement) {
    const struct {
        const char* what;
        std::string characters;
    } texts[] = {
        {"two-byte characters", "\xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xB6"},
        {"three-byte characters", "\xE5\xB1\xB1\xE7\x94\xB0\xE5\xA4\xAA\xE9\x83\x8E"},
        {"four-byte characters", "\xF0\x9F\x98\x80\xF0\x9F\x98\x81\xF0\x9F\x98\x82"},
        {"mixed characters", "\xC3\x84\xE7\x94\xB0\xF0\x9F\x98\x80\xC3\x96\xE5\xA4\xAA"},
    };
    const std::string head = "2024-03-05 02:00:00.000 -0800\tInformation\t638\tfms\tClient \"";
    const std::string tail = "\" opening a connection.\n";
    for (const auto& t : texts) {
        const std::string line = head + t.characters + tail;
        // Where each character starts in the line, and the line's end.
        std::vector<std::size_t> starts;
        for (std::size_t at = head.size(); at < head.size() + t.characters.size(); ++at)
            if ((static_cast<unsigned char>(line[at]) & 0xC0) != 0x80) starts.push_back(at);
        starts.push_back(head.size() + t.characters.size());
        for (std::size_t c = 0; c + 1 < starts.size(); ++c)
            for (std::size_t at = starts[c] + 1; at < starts[c + 1]; ++at)
                for (std::size_t nuls = 1; nuls <= 3; ++nuls) {
                    if (at + nuls > starts.back()) continue;
                    SCOPED_TRACE(std::string(t.what) + ", " + std::to_string(nuls) + " NULs at byte " +
                                 std::to_string(at - starts[c]) + " of character " + std::to_string(c));
                    std::string bytes = line;
                    bytes.replace(at, nuls, std::string(nuls, '\0'));
                    // Up to the first character whole after the NULs.
                    const std::size_t resume = *std::lower_bound(starts.begin(), starts.end(), at + nuls);
                    const Read read = clean(bytes);
                    const std::string before = line.substr(0, starts[c]), after = line.substr(resume);
                    if (nuls == 1 && resume - starts[c] == 2) {
                        EXPECT_EQ(read.text, before + "\n" + after);
                        EXPECT_TRUE(read.notes.replacedAt.empty());
                    } else {
                        EXPECT_TRUE(read.text == before + kFffd + "\n" + after ||
                                    read.text == before + "\n" + kFffd + after)
                            << read.text;
                        EXPECT_EQ(read.notes.replacedAt.size(), 1u);
                    }
                    EXPECT_EQ(read.notes.nulGapCount, 1u);
                    EXPECT_EQ(read.notes.windows1252Lines, 0u);
                }
    }
}

// One NUL over the middle byte of the only character beyond ASCII in its
// line, in a UTF-8 log: a damaged character, not a line of Windows-1252.
TEST(ZeroedTextTest, ANulOverAMiddleByteLeavesTheLineUtf8) {
    const std::string before = "2024-03-05 02:00:00.000 -0800\tInformation\t638\tfms\tClient \"Anna\"\n";
    const std::string after =
        "2024-03-05 02:00:02.000 -0800\tInformation\t638\tfms\tClient \"\xE5\xB1\xB1\"\n";
    const struct {
        const char* what;
        std::string character, nulled;
    } cases[] = {
        {"three bytes", "\xE7\x94\xB0", std::string("\xE7\0\xB0", 3)},
        {"four bytes, second byte", "\xF0\x9F\x98\x80", std::string("\xF0\0\x98\x80", 4)},
        {"four bytes, third byte", "\xF0\x9F\x98\x80", std::string("\xF0\x9F\0\x80", 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string head = "2024-03-05 02:00:01.000 -0800\tInformation\t638\tfms\tClient \"";
        const Read read = clean(before + head + c.nulled + "\"\n" + after);
        EXPECT_EQ(read.text, before + head + kFffd + "\n\"\n" + after);
        EXPECT_EQ(read.notes.windows1252Lines, 0u);
        EXPECT_EQ(read.notes.encoding, TextEncoding::utf8);
        EXPECT_EQ(read.notes.replacedAt, std::vector<std::size_t>{before.size() + head.size()});
    }
}

// Zeros over the head of a UTF-16 file, marked or not, of either byte
// order, as a zeroed first disk block (512 or 4096 bytes) or to any byte:
// the text after them reads in its byte order, also where its first
// characters are no ASCII (an Arabic name); the text they took is told as
// lost at the first line, and nothing as bytes between two parts.
TEST(ZeroedTextTest, ZerosOverTheHeadOfUtf16AreToldAsLoss) {
    const std::u16string lines = logLines(40);
    const std::string twin = utf8(lines);
    const std::vector<std::string> twinLines = linesOf(twin);
    // Where the Arabic names start, in characters: zeros up to there leave
    // a text whose first character is no ASCII.
    std::vector<std::size_t> arabic;
    for (std::size_t at = lines.find(u'\u0645'); at != std::u16string::npos;
         at = lines.find(u'\u0645', at + 8))
        if (lines[at - 1] == u'"') arabic.push_back(at);
    ASSERT_GE(arabic.size(), 4u);
    for (const bool big : {false, true})
        for (const bool marked : {false, true}) {
            const std::string mark = !marked ? std::string() : big ? "\xFE\xFF" : "\xFF\xFE";
            const std::string bytes = mark + wide(lines, big);
            std::vector<std::pair<std::string, std::size_t>> zeros = {
                {"512", 512},       {"4096", 4096},     {"4608", 4608},    {"any 777", 777},
                {"any 1001", 1001}, {"any 2502", 2502}, {"any 2590", 2590}};
            for (const std::size_t k : {0u, 1u, 3u})
                zeros.emplace_back("up to Arabic name " + std::to_string(k), mark.size() + 2 * arabic[k]);
            for (const auto& [what, count] : zeros) {
                SCOPED_TRACE(std::string(big ? "UTF-16BE" : "UTF-16LE") + (marked ? " marked" : "") +
                             ", zeros " + what);
                std::string damaged = bytes;
                damaged.replace(0, count, std::string(count, '\0'));
                const Read read = clean(damaged);
                const std::vector<std::string> got = linesOf(read.text);
                ASSERT_FALSE(got.empty());
                // The first line is the end of a line the zeros cut; every one after reads right.
                const std::size_t lost = twinLines.size() - (got.size() - 1);
                ASSERT_LE(lost, twinLines.size());
                EXPECT_TRUE(twinLines[lost - 1].ends_with(got.front())) << got.front();
                for (std::size_t k = 1; k < got.size(); ++k)
                    EXPECT_EQ(got[k], twinLines[lost - 1 + k]);
                EXPECT_EQ(read.notes.windows1252Lines, 0u);
                EXPECT_TRUE(read.notes.strayAt.empty());
                // Zeros that end where a line starts took whole lines, as
                // between lines inside the text: told all the same.
                EXPECT_EQ(read.notes.nulGapCount, 1u);
                ASSERT_EQ(read.notes.nulGaps.size(), 1u);
                EXPECT_EQ(read.notes.nulGaps.front().at, 0u);
            }
            // A zeroed mark took no text: left out, and no note tells of it;
            // more zeros before whole lines may have stood over lines.
            for (const std::size_t count : {2u, 130u}) {
                SCOPED_TRACE(std::string(big ? "UTF-16BE" : "UTF-16LE") + ", " + std::to_string(count) +
                             " zeros before it");
                const Read read = clean(std::string(count, '\0') + wide(lines, big));
                EXPECT_EQ(read.text, twin);
                EXPECT_TRUE(read.notes.strayAt.empty());
                EXPECT_EQ(read.notes.nulGapCount, count > 4 ? 1u : 0u);
            }
        }
}

// Unmarked UTF-16BE joined with unmarked UTF-16LE, a run of NULs in the
// big-endian part: the lines before the run read as they are, and so do
// the little-endian ones; none is read as Windows-1252.
TEST(ZeroedTextTest, NulsInBigEndianTextBeforeLittleEndianLeaveTheLinesBeforeThem) {
    const std::u16string lines = logLines(10);
    const std::string be = wide(lines, true), le = wide(lines, false);
    const std::vector<std::string> twin = linesOf(utf8(lines));
    for (const std::size_t nuls : {16u, 64u, 512u})
        for (std::size_t at = 0; at + nuls + 4 < be.size(); at += 13) {
            SCOPED_TRACE(std::to_string(nuls) + " NULs at " + std::to_string(at));
            std::string bytes = be + le;
            bytes.replace(at, nuls, std::string(nuls, '\0'));
            const Read read = clean(bytes);
            const std::vector<std::string> got = linesOf(read.text);
            // Big-endian lines wholly before the run.
            std::size_t whole = 0;
            for (std::size_t end = 0; (end = be.find(std::string("\0\n", 2), end)) != std::string::npos;
                 end += 2)
                if (end % 2 == 0 && end + 2 <= at) ++whole;
            ASSERT_GE(got.size(), whole + twin.size());
            for (std::size_t k = 0; k < whole; ++k)
                EXPECT_EQ(got[k], twin[k]);
            for (std::size_t k = 0; k < twin.size(); ++k)
                EXPECT_EQ(got[got.size() - twin.size() + k], twin[k]);
            EXPECT_EQ(read.notes.windows1252Lines, 0u);
            EXPECT_TRUE(read.notes.replacedAt.empty());
        }
}

// Unmarked UTF-16BE joined with unmarked UTF-16LE, a run of NULs over the
// big-endian part's last line feed (and the text around it): the last
// big-endian line ends at the run, never joined with the first
// little-endian line, and the run is told as one, with its line feed put in
// and the line it cut.
TEST(ZeroedTextTest, NulsOverTheLastLineFeedOfBigEndianTextEndItsLine) {
    const std::u16string be = logLines(3), le = logLines(2);
    const std::size_t lastLine = be.rfind(u'\n', be.size() - 2) + 1; // in characters
    const struct {
        std::size_t back, forth; // bytes zeroed before and after the join
    } cases[] = {{1, 0},
                 {2, 0},
                 {3, 0},
                 {4, 0},
                 {7, 0},
                 {10, 0},
                 {1, 1},
                 {2, 2},
                 {2, 3},
                 {4, 6},
                 {9, 17},
                 {2 * (be.size() - lastLine), 4},
                 {2 * (be.size() - lastLine) + 4, 0},
                 {2 * (be.size() - lastLine) + 2, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.back) + " bytes before the join and " + std::to_string(c.forth) +
                     " after");
        const std::string big = wide(be, true);
        std::string bytes = big + wide(le, false);
        bytes.replace(big.size() - c.back, c.back + c.forth, std::string(c.back + c.forth, '\0'));
        // A character the run took a byte of is lost: ASCII's other byte is zero.
        const std::u16string kept = be.substr(0, (be.size() * 2 - c.back) / 2);
        const std::u16string after = le.substr((c.forth + 1) / 2);
        const bool cut = kept.back() != u'\n';
        const Read read = clean(bytes);
        EXPECT_EQ(read.text, utf8(kept) + (cut ? "\n" : "") + utf8(after));
        const std::size_t next = utf8(kept).size() + (cut ? 1 : 0);
        EXPECT_EQ(read.notes.nulGapCount, 1u);
        EXPECT_EQ(read.notes.nulBrokenLines, std::vector<std::size_t>{next});
        const std::vector<std::size_t> feeds =
            cut ? std::vector<std::size_t>{next - 1} : std::vector<std::size_t>{};
        EXPECT_EQ(read.notes.nulLineFeeds, feeds);
        EXPECT_EQ(read.notes.nulCutLineEnds, feeds);
        EXPECT_EQ(read.notes.windows1252Lines, 0u);
    }
}

// UTF-8 text joined with UTF-32LE whose first characters a zeroed block
// took, right after its mark: the text after the zeros reads as UTF-32LE in
// its place (never a byte off as big-endian, which reads its ASCII alike,
// nor as UTF-16 where the first character after them is no ASCII), and the
// run is told once.
TEST(ZeroedTextTest, ZerosAfterAUtf32MarkLeaveItsTextInPlace) {
    const std::u16string first = logLines(2), second = logLines(3);
    std::string utf32;
    for (const char32_t c : QString::fromStdU16String(second).toUcs4())
        for (int k = 0; k < 4; ++k)
            utf32 += static_cast<char>((c >> (8 * k)) & 0xFF);
    for (const std::size_t chars : {std::size_t{1}, std::size_t{4}, std::size_t{16}, second.find(u'\u00fc'),
                                    second.find(u'\u5c71'), second.find(u'\u7530')}) {
        SCOPED_TRACE(std::to_string(chars) + " characters zeroed");
        std::string bytes = utf8(first) + std::string("\xFF\xFE\0\0", 4) + utf32;
        bytes.replace(utf8(first).size() + 4, 4 * chars, std::string(4 * chars, '\0'));
        const Read read = clean(bytes);
        EXPECT_EQ(read.text, utf8(first) + utf8(second.substr(chars)));
        EXPECT_EQ(read.notes.nulGapCount, 1u);
        EXPECT_EQ(read.notes.nulTailBytes, 0u);
        EXPECT_TRUE(read.notes.replacedAt.empty());
    }
}

// A long run of NULs that cut a UTF-8 character ("ü" is C3 BC), its lead
// byte before the run or its last byte after it: the piece is lost with the
// run's text, and neither side reads as Windows-1252 ("Ã", "¼").
TEST(ZeroedTextTest, PiecesOfACharacterALongRunCutAreNoWindows1252) {
    const std::string before = "2024-03-05 02:00:00.000 -0800\tInformation\t638\tfms\tClient \"Anna\"\n";
    const std::string head = "2024-03-05 02:00:01.000 -0800\tInformation\t638\tfms\tClient \"J";
    const std::string line =
        head + "\xC3\xBCrgen Anton Bernhard Christian M\xC3\xBCller\" opening a connection.\n";
    const std::size_t second = line.find("ller") - 2; // the second "ü"
    const struct {
        const char* what;
        std::size_t at, length;
    } cases[] = {
        {"its lead byte before the run", head.size() + 1, 40},
        {"its last byte after the run", second + 1 - 40, 40},
        {"both", head.size() + 1, second - head.size()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = before + line + before;
        bytes.replace(before.size() + c.at, c.length, std::string(c.length, '\0'));
        const Read read = clean(bytes);
        EXPECT_EQ(read.notes.windows1252Lines, 0u);
        EXPECT_EQ(read.text.find("\xC3\x83"), std::string::npos) << read.text;
        EXPECT_EQ(read.text.find("\xC2\xBC"), std::string::npos) << read.text;
        EXPECT_EQ(read.notes.nulGapCount, 1u);
        EXPECT_TRUE(read.text.ends_with(before)) << read.text;
    }
}

// A run of NULs of any length that leaves only one side of a character
// ("张" is E5 BC A0): its lead before the run (also before a zero-filled
// end), or its last bytes after it (the run took its lead); or the first
// bytes of one and the last of the next ("张伟", NULs over A0 E4). In a UTF-8 log
// the piece is one U+FFFD and the line no Windows-1252; in a Windows-1252
// log ("é" is E9, a lead byte in UTF-8) the byte is that text's letter.
TEST(ZeroedTextTest, OneSideOfACharacterNextToNulsReadsAsTheTextAround) {
    const std::string head = "2024-03-05 02:00:01.000 -0800\tInformation\t638\tfms\tClient \"";
    const std::string tail = " (PC-7)\" opening a connection.\n";
    const std::string utf8Line =
        "2024-03-05 02:00:00.000 -0800\tInformation\t638\tfms\tClient \"\xE6\x9D\x8E\xE5\xA8\x9C\"\n";
    const std::string ansiLine = "2024-03-05 02:00:00.000 -0800\tInformation\t638\tfms\tClient \"Ren\xE9"
                                 "e\"\n";
    const struct {
        const char* what;
        std::string damaged; // the line, NULs in it
        bool ansi;           // the lines around are Windows-1252
        std::string piece;   // how the piece reads
    } cases[] = {
        {"last bytes after 2 NULs", head + std::string(2, '\0') + "\xBC\xA0" + tail, false, kFffd},
        // One NUL leaves no room for one beside them after the break: they go with the run.
        {"last bytes after 1 NUL", head + std::string(1, '\0') + "\xBC\xA0" + tail, false, "\"\n (PC-7)"},
        {"last bytes after 9 NULs", head + std::string(9, '\0') + "\xBC\xA0" + tail, false, kFffd},
        {"last byte after 16 NULs", head + std::string(16, '\0') + "\xA0" + tail, false, kFffd},
        {"lead before 2 NULs", head + "\xE5\xBC" + std::string(2, '\0') + tail, false, kFffd},
        {"lead before 5 NULs", head + "\xE5" + std::string(5, '\0') + tail, false, kFffd},
        {"lead before a zero-filled end", head + "\xE5" + std::string(340, '\0'), false, kFffd},
        {"pieces of two characters on either side of 2 NULs",
         head + "\xE5\xBC" + std::string(2, '\0') + "\xBC\x9F" + tail, false, kFffd},
        {"Windows-1252, before 2 NULs", head + "Caf\xE9" + std::string(2, '\0') + tail, true, "Caf\xC3\xA9"},
        {"Windows-1252, before a zero-filled end", head + "Caf\xE9" + std::string(340, '\0'), true,
         "Caf\xC3\xA9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string& around = c.ansi ? ansiLine : utf8Line;
        const Read read = clean(around + c.damaged + (c.damaged.ends_with('\n') ? around : std::string()));
        EXPECT_NE(read.text.find(c.piece), std::string::npos) << read.text;
        if (!c.ansi) {
            EXPECT_EQ(read.notes.windows1252Lines, 0u) << read.text;
            EXPECT_EQ(read.notes.replacedAt.size(), c.piece == kFffd ? 1u : 0u) << read.text;
            EXPECT_EQ(read.text.find(kFffd + kFffd), std::string::npos) << read.text;
        } else {
            EXPECT_EQ(read.notes.windows1252Lines, c.damaged.ends_with('\n') ? 3u : 2u) << read.text;
            EXPECT_TRUE(read.notes.replacedAt.empty()) << read.text;
        }
    }
    // "山田太郎", NULs over 山's last byte and 田's lead, and over 太's last
    // byte: the pieces between the two runs, a line of their own, are "�"
    // for each character cut, no Windows-1252 ("å”°å").
    const Read between = clean(utf8Line + head + std::string("\xE5\xB1\0\0\x94\xB0\xE5\xA4\0", 9) +
                               "\xE9\x83\x8E" + tail + utf8Line);
    EXPECT_EQ(between.notes.windows1252Lines, 0u) << between.text;
    EXPECT_NE(between.text.find("\n" + kFffd + kFffd + "\n\xE9\x83\x8E (PC-7)"), std::string::npos)
        << between.text;
    // Several short runs over a Cyrillic name ("Дми" is D0 94 D0 BC D0 B8):
    // each piece is "�", the line no Windows-1252 ("Ð").
    const Read several = clean(utf8Line + head + std::string("\xD0\0\xD0\0\0\xB8", 6) + tail + utf8Line);
    EXPECT_EQ(several.notes.windows1252Lines, 0u) << several.text;
    EXPECT_EQ(several.text.find("\xC3\x90"), std::string::npos) << several.text;
    EXPECT_NE(several.text.find(kFffd), std::string::npos) << several.text;
    // A Windows-1252 log, then a UTF-8 one joined after it, a NUL over the
    // middle byte of a character of its first line ("山" is E5 B1 B1): the
    // lead alone is "�", not the "å" of the Windows-1252 line before.
    const Read joined =
        clean(ansiLine + head + std::string("\xE5\0\xB1", 3) + "\xE7\x94\xB0\xE5\xA4\xAA" + tail + utf8Line);
    EXPECT_EQ(joined.notes.windows1252Lines, 1u) << joined.text;
    EXPECT_NE(joined.text.find("Client \"" + kFffd + "\n"), std::string::npos) << joined.text;
    // The same after characters of the name ("山田太" and 郎's lead before the
    // run): the line is UTF-8, not "å±±ç”°å¤ªé".
    const std::string name = "\xE5\xB1\xB1\xE7\x94\xB0\xE5\xA4\xAA";
    const Read whole = clean(ansiLine + head + name + std::string("\xE9\0\0", 3) + tail + utf8Line);
    EXPECT_EQ(whole.notes.windows1252Lines, 1u) << whole.text;
    EXPECT_NE(whole.text.find("Client \"" + name + kFffd + "\n"), std::string::npos) << whole.text;
}

namespace {

std::string utf32(const std::u16string& text, bool big) {
    std::string out;
    for (const char32_t c : QString::fromStdU16String(text).toStdU32String())
        for (int k = 0; k < 4; ++k)
            out.push_back(static_cast<char>(c >> (8 * (big ? 3 - k : k))));
    return out;
}

} // namespace

// A zeroed first block over text of any encoding, the zeros ending inside
// a Latin name ("Müller"): the text after them reads in its encoding and in
// place (in UTF-32 little- and big-endian read alike three bytes apart),
// and the block is told at the first line, also where it took all of a
// UTF-8 part's first line before wide text joined after it.
TEST(ZeroedTextTest, AZeroedFirstBlockIsToldAndTheTextAfterReadsInPlace) {
    std::u16string first, second;
    for (int k = 0; k < 30; ++k)
        (k < 20 ? first : second) +=
            u"2024-03-05 02:00:1" + std::u16string(1, static_cast<char16_t>(u'0' + k % 10)) +
            u".000 -0800\tInformation\t638\tfms\tClient \"J\u00fcrgen M\u00fcller (PC-" +
            std::u16string(1, static_cast<char16_t>(u'a' + k)) + u")\" opening a connection.\n";
    const struct {
        const char* what;
        std::string bytes;
        std::size_t zeros;
    } cases[] = {
        {"UTF-32LE", utf32(first + second, false), 4 * 73},
        {"UTF-32BE", utf32(first + second, true), 4 * 73},
        {"UTF-32LE with mark", "\xFF\xFE" + std::string(2, '\0') + utf32(first + second, false), 4 + 4 * 73},
        {"UTF-32BE with mark", std::string(2, '\0') + "\xFE\xFF" + utf32(first + second, true), 4 + 4 * 73},
        {"UTF-8 before UTF-16LE, a block over its first line", utf8(first) + "\xFF\xFE" + wide(second, false),
         73},
        {"UTF-8 before UTF-32LE", utf8(first) + "\xFF\xFE" + std::string(2, '\0') + utf32(second, false),
         512},
    };
    const std::vector<std::string> twin = linesOf(utf8(first + second));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = c.bytes;
        bytes.replace(0, c.zeros, std::string(c.zeros, '\0'));
        const Read read = clean(bytes);
        const std::vector<std::string> got = linesOf(read.text);
        ASSERT_FALSE(got.empty());
        ASSERT_LE(got.size(), twin.size());
        const std::size_t lost = twin.size() - got.size();
        EXPECT_TRUE(twin[lost].ends_with(got.front())) << got.front();
        for (std::size_t k = 1; k < got.size(); ++k)
            EXPECT_EQ(got[k], twin[lost + k]);
        EXPECT_EQ(read.notes.nulGapCount, 1u);
        ASSERT_EQ(read.notes.nulGaps.size(), 1u);
        EXPECT_EQ(read.notes.nulGaps.front().at, 0u);
        EXPECT_TRUE(read.notes.strayAt.empty());
        EXPECT_EQ(read.notes.windows1252Lines, 0u);
    }
}

// A UTF-16LE mark whose second byte a NUL stood over (FF 00) before whole
// text: no bytes between two parts, nothing lost; where the NULs took the
// text's first character too, they are told at the first line.
TEST(ZeroedTextTest, AMarkANulTookIsNoPartOfItsOwn) {
    const std::u16string lines = logLines(6);
    const std::string text = wide(lines, false);
    const Read whole = clean(std::string("\xFF\0", 2) + text);
    EXPECT_EQ(whole.text, utf8(lines));
    EXPECT_TRUE(whole.notes.strayAt.empty());
    EXPECT_EQ(whole.notes.nulGapCount, 0u);
    // The first character of a timestamp, or of a header line.
    for (const std::u16string& first : {lines, u"Timestamp\tSessionID\n" + lines}) {
        const Read cut = clean(std::string("\xFF\0\0\0", 4) + wide(first, false).substr(2));
        EXPECT_EQ(cut.text, utf8(first).substr(1));
        EXPECT_TRUE(cut.notes.strayAt.empty());
        EXPECT_EQ(cut.notes.nulGapCount, 1u) << cut.text.substr(0, 20);
    }
}

// Eight-bit text joined after UTF-16 whose first line a few NULs stood over
// after its first character ("2" NUL "24-03-01 ...", "T" NUL "mestamp" of a
// header line): the first bytes read as a UTF-16 character with its NUL, yet
// the run is told, and the text after it joins no line of the UTF-16 part.
TEST(ZeroedTextTest, NulsAfterTheFirstByteOfEightBitTextAfterUtf16AreTold) {
    const std::u16string first = logLines(4), entries = logLines(8).substr(logLines(4).size());
    for (const std::u16string& second : {entries, u"Timestamp\tEvent\n" + entries})
        for (const std::string eightBit = utf8(second); const bool big : {false, true})
            for (const bool marked : {false, true})
                for (const std::size_t nuls : {1u, 2u, 3u}) {
                    SCOPED_TRACE(std::string(big ? "UTF-16BE" : "UTF-16LE") + (marked ? " marked, " : ", ") +
                                 std::to_string(nuls) + " NULs" +
                                 (second == entries ? "" : ", a header line"));
                    const std::string mark = !marked ? std::string() : big ? "\xFE\xFF" : "\xFF\xFE";
                    std::string damaged = eightBit;
                    damaged.replace(1, nuls, std::string(nuls, '\0'));
                    const Read read = clean(mark + wide(first, big) + damaged);
                    const std::vector<std::string> got = linesOf(read.text),
                                                   twin = linesOf(utf8(first + second));
                    ASSERT_GE(got.size(), twin.size());
                    for (std::size_t k = 0; k < 4; ++k)
                        EXPECT_EQ(got[k], twin[k]);
                    // The lines after the damaged one read as they are.
                    for (std::size_t k = 1; k < 4; ++k)
                        EXPECT_EQ(got[got.size() - k], twin[twin.size() - k]);
                    EXPECT_EQ(read.notes.nulGapCount, 1u);
                    EXPECT_EQ(read.notes.windows1252Lines, 0u);
                    EXPECT_TRUE(read.notes.strayAt.empty());
                }
}

// A part of unmarked UTF-16BE joined inside a line (the part before has no
// final line feed) whose end is zero-filled: read a byte off in the other
// byte order its ASCII and Latin text reads alike, an East Asian name not
// ("山田太郎" read "尉畱夰逪Î"), and nor does the zero-filled end, told a
// byte short. Every whole line reads as in the undamaged file, also where
// the first such name stands far on, and the zeros are told to the byte,
// whatever bytes the zeros put after the last unit. UTF-16BE of ASCII alone
// is told by how a file opens: after eight-bit text, read a byte off it would
// start with that text's last byte; after UTF-16LE, by a file's header line,
// else by its entry, which it opens at a whole unit (read a byte off, as
// UTF-16LE that lost a line feed's byte, the NUL left would be a character
// "�" of the line before; no number of an entry ends so).
TEST(ZeroedTextTest, Utf16JoinedInsideALineReadsInPlaceBeforeAZeroFilledEnd) {
    const std::u16string ascii = asciiLines(200);
    std::u16string yamada; // an East Asian name, read a byte off into no character a log hardly holds
    for (int k = 0; k < 6; ++k)
        yamada += u"2024-03-05 02:00:0" + std::u16string(1, static_cast<char16_t>(u'0' + k)) +
                  u".000 -0800\tInformation\t638\tfms\tClient \"\u5c71\u7530\u592a\u90ce (PC-a)\" opening a "
                  u"connection.\n";
    const std::string eightBit = utf8(logLines(3)).substr(0, utf8(logLines(3)).size() - 1);
    const std::string littleEndian = wide(logLines(3), false).substr(0, wide(logLines(3), false).size() - 2);
    const struct {
        const char* what;
        std::string first; // without its final line feed
        std::u16string second;
    } cases[] = {
        {"UTF-8, then UTF-16BE", eightBit, yamada},
        {"UTF-8, then UTF-16BE whose first East Asian name stands far on", eightBit, ascii + yamada},
        {"UTF-8, then UTF-16BE of ASCII alone", eightBit, ascii},
        {"UTF-16LE, then UTF-16BE", littleEndian, yamada},
        {"UTF-16LE, then UTF-16BE of ASCII alone after its header", littleEndian,
         u"Timestamp\tEvent\n" + ascii},
        {"UTF-16LE, then UTF-16BE of ASCII alone", littleEndian, ascii},
    };
    constexpr std::size_t kCut = 40; // bytes of the last line
    for (const auto& c : cases)
        for (const std::size_t extra : {0u, 1u, 519u}) {
            SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(extra) + " zeros after its last unit");
            const std::string undamaged = c.first + wide(c.second, true);
            const std::vector<std::string> twin = linesOf(clean(undamaged).text);
            const Read read =
                clean(undamaged.substr(0, undamaged.size() - kCut) + std::string(kCut + extra, '\0'));
            const std::vector<std::string> got = linesOf(read.text);
            ASSERT_EQ(got.size(), twin.size());
            for (std::size_t k = 0; k + 1 < got.size(); ++k)
                EXPECT_EQ(got[k], twin[k]);
            EXPECT_TRUE(twin.back().starts_with(got.back())) << got.back();
            EXPECT_EQ(read.notes.nulTailBytes, kCut + extra);
            EXPECT_EQ(read.notes.windows1252Lines, 0u);
        }
}

// A NUL over the first character of UTF-16LE after its mark (FF FE 00 00,
// the character's other byte a NUL already) in a file of a whole number of
// four bytes is no UTF-32 mark: the text reads as UTF-16LE, the run told at
// the first line.
TEST(ZeroedTextTest, ANulAfterAUtf16MarkIsNoUtf32Mark) {
    for (const std::u16string& lines : {logLines(6), u"Timestamp\tEvent\n" + logLines(6)})
        for (const std::u16string& end : {std::u16string(), std::u16string(u"\n")}) {
            const std::string twin = utf8(lines + end);
            SCOPED_TRACE(twin.substr(0, 9) + (end.empty() ? "" : ", a line feed more"));
            std::string bytes = "\xFF\xFE" + wide(lines + end, false);
            bytes[2] = '\0';
            const Read read = clean(bytes);
            EXPECT_EQ(read.text, twin.substr(1));
            expectOneRunAtTheHead(read, TextEncoding::utf16le);
        }
}

// A mark that a NUL took the second byte of (FF 00, FE 00) before text that
// ends in a zero-filled end: a zero-filled end fills a reading from any
// byte, so the text read a byte off in the other byte order fits as well;
// the byte order the mark's first byte says is taken. No bytes between two
// parts, no text lost, the end told.
TEST(ZeroedTextTest, AMarkANulTookBeforeAZeroFilledEndSaysTheByteOrder) {
    const std::u16string lines = logLines(6);
    const std::string twin = utf8(lines);
    for (const bool big : {false, true})
        for (const std::size_t zeros : {1088u, 1089u}) {
            SCOPED_TRACE(std::string(big ? "UTF-16BE" : "UTF-16LE") + ", " + std::to_string(zeros) +
                         " zeros");
            const std::string mark = big ? std::string("\xFE\0", 2) : std::string("\xFF\0", 2);
            const Read read = clean(mark + wide(lines, big) + std::string(zeros, '\0'));
            EXPECT_EQ(read.text, twin);
            ASSERT_EQ(read.notes.parts.size(), 1u);
            EXPECT_EQ(read.notes.parts.front().encoding, big ? TextEncoding::utf16be : TextEncoding::utf16le);
            EXPECT_TRUE(read.notes.strayAt.empty());
            EXPECT_EQ(read.notes.nulGapCount, 0u);
            EXPECT_GE(read.notes.nulTailBytes, zeros - 1);
        }
}

// A mark whose first byte is left, zeros after it over its second byte and
// the text's first characters (ASCII, which reads alike a byte off in the
// other byte order): the text after the zeros reads in the mark's byte
// order, its names beyond Latin-1 whole, the zeros told at the first line.
TEST(ZeroedTextTest, ZerosAfterAMarksFirstByteLeaveTheTextInItsByteOrder) {
    const std::u16string lines = logLines(6);
    const std::string twin = utf8(lines);
    for (const bool big : {false, true})
        for (std::size_t zeros = 3; zeros <= 12; ++zeros) {
            SCOPED_TRACE(std::string(big ? "UTF-16BE, " : "UTF-16LE, ") + std::to_string(zeros) + " zeros");
            std::string damaged = (big ? "\xFE\xFF" : "\xFF\xFE") + wide(lines, big);
            damaged.replace(1, zeros, std::string(zeros, '\0'));
            // The text's bytes zeroed, and the characters they took (a
            // big-endian one's NUL was one already).
            const std::size_t textBytes = zeros - 1, lost = big ? textBytes / 2 : (textBytes + 1) / 2;
            const Read read = clean(damaged);
            EXPECT_EQ(read.text, twin.substr(lost));
            expectOneRunAtTheHead(read, big ? TextEncoding::utf16be : TextEncoding::utf16le);
        }
}

// Zeros over the head of UTF-16LE with its mark: after the whole mark in a
// file of a whole number of UTF-32 units (FF FE 00 00 is a UTF-32 mark too),
// or from the file's start up to the last byte of a character ("太" is
// 2A 59), which goes with them. The text after them reads as UTF-16LE, the
// zeros told at the first line, no bytes between two parts.
TEST(ZeroedTextTest, ZerosOverTheHeadOfUtf16LeAreToldAtItsFirstLine) {
    // A whole number of UTF-32 units with the mark, and not.
    for (const bool whole : {true, false}) {
        std::u16string lines = logLines(30);
        if ((lines.size() % 2 == 0) == whole) lines += u"\n";
        const std::string bytes = "\xFF\xFE" + wide(lines, false);
        ASSERT_EQ(bytes.size() % 4 == 0, whole);
        const std::size_t tai = lines.find(u'\u592a', lines.size() / 2);
        const struct {
            std::string what;
            std::size_t from, to; // zeroed
            std::size_t lost;     // characters
        } cases[] = {
            {"8 zeros after the mark", 2, 10, 4},
            {"zeros up to the last byte of a character", 0, 2 + 2 * tai + 1, tai + 1},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what + (whole ? ", a whole number of UTF-32 units" : ""));
            std::string damaged = bytes;
            damaged.replace(c.from, c.to - c.from, std::string(c.to - c.from, '\0'));
            const Read read = clean(damaged);
            EXPECT_EQ(read.text, utf8(lines.substr(c.lost)));
            expectOneRunAtTheHead(read, TextEncoding::utf16le);
        }
    }
}

// A file's UTF-16 mark whose first byte a NUL took (00 FE, 00 FF): the text
// reads whole in the mark's byte order, not a byte off in the other after a
// stray byte ("024-03-05", names beyond Latin-1 garbled); no text was lost.
TEST(ZeroedTextTest, AMarkWhoseFirstByteANulTookReadsAsThatMark) {
    const std::u16string lines = logLines(8);
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "UTF-16BE" : "UTF-16LE");
        const Read read = clean(std::string(1, '\0') + (big ? "\xFF" : "\xFE") + wide(lines, big));
        EXPECT_EQ(read.text, utf8(lines));
        EXPECT_TRUE(read.notes.strayAt.empty());
        EXPECT_EQ(read.notes.nulGapCount, 0u);
    }
}

// Zeros at the head of unmarked UTF-16 no longer than a mark, over the first
// character of a header line ("imestamp" after them): they took text, told
// at the first line; before a whole header line they may be a zeroed mark.
TEST(ZeroedTextTest, ZerosOverTheFirstCharacterOfAHeaderLineAreTold) {
    const std::u16string lines = u"Timestamp\tEvent\n" + logLines(6);
    const struct {
        bool big;
        std::size_t zeros, lost; // bytes zeroed, characters they took
    } cases[] = {{false, 1, 1}, {false, 2, 1}, {false, 3, 2}, {true, 2, 1}, {true, 3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.big ? "UTF-16BE, " : "UTF-16LE, ") + std::to_string(c.zeros) + " zeros");
        std::string damaged = wide(lines, c.big);
        damaged.replace(0, c.zeros, std::string(c.zeros, '\0'));
        const Read read = clean(damaged);
        EXPECT_EQ(read.text, utf8(lines).substr(c.lost));
        expectOneRunAtTheHead(read);
    }
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "UTF-16BE after a zeroed mark" : "UTF-16LE after a zeroed mark");
        const Read whole = clean(std::string(2, '\0') + wide(lines, big));
        EXPECT_EQ(whole.text, utf8(lines));
        EXPECT_EQ(whole.notes.nulGapCount, 0u);
    }
}

// UTF-16 with a mark joined inside a line of eight-bit text (no final line
// feed before it; its first line starts a line), a NUL over one of the
// mark's bytes (FF 00, FE 00, 00 FE, 00 FF): read as after the whole mark, no
// run, not a byte off in the other byte order after a stray byte (every name
// beyond Latin-1 garbled, a U+FFFD at the end).
TEST(ZeroedTextTest, AMarkANulTookInsideALineReadsAsAWholeOne) {
    const std::string eightBit = utf8(logLines(3)).substr(0, utf8(logLines(3)).size() - 1);
    const std::u16string lines = logLines(6);
    for (const bool big : {false, true})
        for (const std::size_t lost : {0u, 1u}) {
            SCOPED_TRACE(std::string(big ? "UTF-16BE" : "UTF-16LE") + ", byte " + std::to_string(lost) +
                         " lost");
            const std::string mark = big ? "\xFE\xFF" : "\xFF\xFE";
            const Read whole = clean(eightBit + mark + wide(lines, big));
            ASSERT_EQ(whole.text, eightBit + "\n" + utf8(lines));
            std::string damaged = mark;
            damaged[lost] = '\0';
            const Read read = clean(eightBit + damaged + wide(lines, big));
            EXPECT_EQ(read.text, whole.text);
            EXPECT_TRUE(read.notes.strayAt.empty());
            EXPECT_EQ(read.notes.nulGapCount, 0u);
            EXPECT_TRUE(read.notes.replacedAt.empty());
            EXPECT_EQ(read.notes.windows1252Lines, 0u);
        }
}

// Zeros over the head of UTF-16BE up to a character of ASCII just before an
// East Asian name ("9" and a tab before "山田太郎"), or up to a Latin-1 letter
// ("ü" of "Jürgen"): the zeros end in the NUL of that character, an odd number. The text reads from it on,
// the zeros are told at the first line, no bytes between two parts.
TEST(ZeroedTextTest, ZerosThatEndInTheNulOfABigEndianCharacterLeaveIt) {
    for (const std::u16string& name :
         {std::u16string(u"39\t\u5c71\u7530\u592a\u90ce"), std::u16string(u"J\u00fcrgen")})
        for (const bool marked : {false, true})
            for (const std::size_t line : {0u, 3u, 40u}) {
                const char16_t first = name[1];
                SCOPED_TRACE(QString::fromStdU16String(name).toStdString() + (marked ? ", marked" : "") +
                             ", up to line " + std::to_string(line));
                std::u16string lines;
                for (int k = 0; k < 60; ++k)
                    lines += u"2024-03-05 02:00:00.000 -0800\t1\t2\t" + name + u" (PC-a)\n";
                const std::size_t at = lines.find(name.substr(1), lines.size() / 60 * line);
                const std::string mark = marked ? "\xFE\xFF" : "";
                std::string bytes = mark + wide(lines, true);
                const std::size_t zeros = mark.size() + 2 * at + 1;
                bytes.replace(0, zeros, std::string(zeros, '\0'));
                const Read read = clean(bytes);
                EXPECT_EQ(read.text, utf8(lines.substr(at)));
                EXPECT_EQ(lines[at], first);
                expectOneRunAtTheHead(read);
            }
}

// A zeroed first block (an even number of zeros) up to two characters of
// ASCII before a name beyond it ("44", a tab, "Ольга"): too few characters
// of ASCII to tell the layout by, yet the text reads from there in its own,
// not a byte off in the other (every name garbled).
TEST(ZeroedTextTest, AZeroedBlockUpToTwoCharactersBeforeANameLeavesTheTextInPlace) {
    const char16_t* names[] = {u"\u041e\u043b\u044c\u0433\u0430", u"\u0645\u062d\u0645\u062f"};
    for (const char16_t* name : names)
        for (const bool big : {false, true}) {
            std::u16string lines;
            for (int k = 0; k < 80; ++k)
                lines += u"2024-03-05 02:00:00.000 -0800\t1\t44\t" + std::u16string(name) + u" (PC-a)\n";
            SCOPED_TRACE(utf8(name) + (big ? ", UTF-16BE" : ", UTF-16LE"));
            const std::size_t at = lines.find(u"44\t", lines.size() / 2);
            std::string bytes = wide(lines, big);
            bytes.replace(0, 2 * at, std::string(2 * at, '\0'));
            const Read read = clean(bytes);
            EXPECT_EQ(read.text, utf8(lines.substr(at)));
            EXPECT_TRUE(read.notes.strayAt.empty());
            EXPECT_EQ(read.notes.nulGapCount, 1u);
        }
}

// Zeros over the join of eight-bit text (UTF-8 or Windows-1252) and UTF-16
// after it, its mark and first characters, as a zeroed disk block or a run
// to any byte, from inside the last eight-bit line, where the UTF-16 starts
// or after what is left of its mark: the UTF-16 reads in its byte order and
// place from where the zeros end (also where its first characters are
// Chinese or Arabic, and where they cut one), the zeros told as one run at
// their line, no line made up of its bytes read as eight-bit text.
TEST(ZeroedTextTest, ZerosOverAJoinBeforeUtf16LeaveItsTextInPlace) {
    const std::u16string wideText = logLines(30);
    std::u16string eightBitText;
    for (int k = 0; k < 8; ++k)
        eightBitText +=
            u"2024-03-05 01:59:5" + std::u16string(1, static_cast<char16_t>(u'0' + k)) +
            u".000 -0800\tInformation\t638\tfms\tClient \"M\u00fcller (PC-x)\" opening a connection.\n";
    const std::string latin1 = QString::fromStdU16String(eightBitText).toLatin1().toStdString();
    const std::vector<std::string> eightBitLines = linesOf(utf8(eightBitText));
    const std::vector<std::string> wideLines = linesOf(utf8(wideText));
    // Where each wide line starts, in characters, and its names.
    std::vector<std::size_t> lineStarts{0};
    for (std::size_t at = wideText.find(u'\n'); at + 1 < wideText.size(); at = wideText.find(u'\n', at + 1))
        lineStarts.push_back(at + 1);
    const std::size_t chinese = wideText.find(u'\u5c71'), arabic = wideText.find(u'\u0645');
    for (const bool latin : {false, true})
        for (const bool big : {false, true})
            for (const bool marked : {false, true}) {
                const std::string eightBit = latin ? latin1 : utf8(eightBitText);
                const std::string mark = !marked ? std::string() : big ? "\xFE\xFF" : "\xFF\xFE";
                const std::string bytes = eightBit + mark + wide(wideText, big);
                const std::size_t join = eightBit.size(), text = join + mark.size();
                const struct {
                    std::string what;
                    std::size_t from, to;
                    bool holeFirst = false; // NULs over the last eight-bit line's first bytes too
                } runs[] = {
                    {"a 512 block", 512, 1024},
                    {"a 4096 block", 0, 4096},
                    {"inside the last line to ASCII", join - 20, text + 2 * 31},
                    {"inside the last line to a line start", join - 20, text + 2 * lineStarts[3]},
                    {"from the join to a line start", join, text + 2 * lineStarts[2]},
                    {"from the join to a Chinese name", join, text + 2 * chinese},
                    {"from the join into a Chinese name", join, text + 2 * chinese + 3},
                    {"from the join to an Arabic name", join, text + 2 * arabic},
                    {"after the mark's first byte into an Arabic name", join + 1, text + 2 * arabic + 1},
                    {"inside the last line, NULs at its start too, to an Arabic name", join - 20,
                     text + 2 * arabic, true},
                };
                for (const auto& run : runs) {
                    if (run.from > join && !marked) continue;
                    SCOPED_TRACE(std::string(latin ? "Windows-1252" : "UTF-8") + " + " +
                                 (big ? "UTF-16BE" : "UTF-16LE") + (marked ? " marked" : "") + ", zeros " +
                                 run.what);
                    std::string damaged = bytes;
                    damaged.replace(run.from, run.to - run.from, std::string(run.to - run.from, '\0'));
                    const std::size_t lastLine = eightBit.rfind('\n', join - 2) + 1;
                    if (run.holeFirst) damaged.replace(lastLine, 3, std::string(3, '\0'));
                    const Read read = clean(damaged);
                    const std::vector<std::string> got = linesOf(read.text);
                    // Eight-bit lines before the zeros, and every wide line wholly after them.
                    const std::size_t before = static_cast<std::size_t>(
                        std::count(eightBit.begin(), eightBit.begin() + std::min(run.from, join), '\n'));
                    const std::size_t afterChar = (run.to - text + 1) / 2;
                    const auto firstWhole = std::lower_bound(lineStarts.begin(), lineStarts.end(), afterChar);
                    const std::size_t after = static_cast<std::size_t>(lineStarts.end() - firstWhole);
                    ASSERT_GE(got.size(), before + after);
                    for (std::size_t k = 0; k < before; ++k)
                        EXPECT_EQ(got[k], eightBitLines[k]);
                    for (std::size_t k = 1; k <= after; ++k)
                        EXPECT_EQ(got[got.size() - k], wideLines[wideLines.size() - k]);
                    // The rest of a line the zeros cut on either side, no more.
                    const std::size_t from = std::min(run.from, join);
                    const bool cutsEightBit = from > 0 && eightBit[from - 1] != '\n';
                    const bool cutsWide = firstWhole == lineStarts.end() || *firstWhole != afterChar;
                    EXPECT_EQ(got.size(), before + after + (cutsEightBit ? 1 : 0) + (cutsWide ? 1 : 0));
                    // The text before them, its lines with "Müller" read as Windows-1252 where they are.
                    ASSERT_LT(static_cast<unsigned char>(eightBit[from - (from > 0 ? 1 : 0)]), 0x80);
                    std::string head = damaged.substr(0, from);
                    std::erase(head, '\0');
                    const std::string headText =
                        latin ? QString::fromLatin1(head.data(), static_cast<qsizetype>(head.size()))
                                    .toStdString()
                              : head;
                    const std::size_t named = static_cast<std::size_t>(std::count_if(
                        got.begin(),
                        got.begin() + static_cast<std::ptrdiff_t>(before) + (cutsEightBit ? 1 : 0),
                        [](const std::string& l) { return l.find("M\xC3\xBCller") != std::string::npos; }));
                    EXPECT_EQ(read.notes.windows1252Lines, latin ? named : 0u);
                    const std::size_t runs = run.holeFirst ? 2 : 1;
                    EXPECT_EQ(read.notes.nulGapCount, runs);
                    ASSERT_EQ(read.notes.nulGaps.size(), runs);
                    EXPECT_EQ(read.text.substr(0, read.notes.nulGaps.back().at),
                              headText + (cutsEightBit ? "\n" : ""));
                }
            }
}

// UTF-16BE without a final line feed, then UTF-16LE without a mark whose
// first line opens an entry, and a zero-filled end of an odd number of bytes
// (over its last lines too), which the big-endian reading a byte off fills
// evenly, its "2024" without the "2": the little-endian text starts at the
// join, a line of its own.
TEST(ZeroedTextTest, Utf16OfTheOtherByteOrderJoinedInALineStartsWhereItsEntryOpens) {
    const std::u16string first = logLines(4), second = logLines(40);
    const std::vector<std::string> firstLines = linesOf(utf8(first)), secondLines = linesOf(utf8(second));
    for (const std::size_t zeros : {71u, 341u, 1001u}) {
        SCOPED_TRACE(std::to_string(zeros) + " zeros at the end");
        std::string bytes =
            wide(first.substr(0, first.size() - 1), true) + wide(second, false) + std::string(71, '\0');
        bytes.replace(bytes.size() - zeros, zeros, std::string(zeros, '\0'));
        const std::vector<std::string> got = linesOf(clean(bytes).text);
        ASSERT_GT(got.size(), 30u);
        EXPECT_EQ(got[3], firstLines.back());
        EXPECT_EQ(got[4], secondLines.front());
        EXPECT_EQ(got[20], secondLines[16]);
    }
}

// UTF-16BE without a final line feed, then UTF-16LE whose header line zeros
// took after its first characters ("Time"): those read as ASCII, not as
// big-endian characters ("吀椀洀攀"), and the text after the zeros as UTF-16LE.
TEST(ZeroedTextTest, TheFirstCharactersOfUtf16JoinedInALineBeforeZerosReadInTheirLayout) {
    const std::u16string first = logLines(4), second = u"Timestamp\tSessionID\n" + logLines(8);
    for (const std::size_t kept : {3u, 4u, 6u}) {
        SCOPED_TRACE(std::to_string(kept) + " characters before the zeros");
        std::string little = wide(second, false);
        little.replace(2 * kept + 1, 600, std::string(600, '\0'));
        const Read read = clean(wide(first.substr(0, first.size() - 1), true) + little);
        const std::vector<std::string> got = linesOf(read.text);
        EXPECT_NE(read.text.find(utf8(second.substr(0, kept))), std::string::npos) << read.text;
        EXPECT_EQ(read.text.find("\xE5\x90\x80"), std::string::npos) << read.text; // 吀
        EXPECT_EQ(got.back(), linesOf(utf8(second)).back());
        EXPECT_EQ(read.notes.nulGapCount, 1u);
    }
}

// Eight-bit text without a final line feed, then UTF-16 whose mark zeros
// took: little-endian ASCII after them reads alike as big-endian a byte
// before ("00 54 00 69"); the text reads in its own byte order, its names
// whole ("Ольга"), its header a line of its own, the zeros told.
TEST(ZeroedTextTest, AZeroedMarkAtAJoinInsideALineLeavesUtf16InItsByteOrder) {
    const std::string eightBit = utf8(logLines(3)).substr(0, utf8(logLines(3)).size() - 1);
    const std::u16string second =
        u"Timestamp\tSessionID\n2024-03-05 02:00:09.000 -0800\tInformation\t638\tfms\tClient "
        u"\"\u041e\u043b\u044c\u0433\u0430 \u0421\u043c\u0438\u0440\u043d\u043e\u0432\u0430 (PC-z)\" opening "
        u"a "
        u"connection.\n" +
        logLines(6);
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "UTF-16BE" : "UTF-16LE");
        const Read read = clean(eightBit + std::string(2, '\0') + wide(second, big));
        EXPECT_EQ(read.text, eightBit + "\n" + utf8(second));
        EXPECT_EQ(read.notes.nulGapCount, 1u);
    }
}

// Zeros over the second byte of a UTF-16 mark at a join after eight-bit
// lines and over the first character after it (FF 00, then 00 00): the text
// reads in the mark's byte order, not a byte off in the other; the zeros are
// one run, told.
TEST(ZeroedTextTest, ZerosOverAMarksSecondByteAndTheFirstCharacterAtAJoin) {
    const std::string eightBit = utf8(logLines(3));
    const std::u16string lines = logLines(8);
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "UTF-16BE" : "UTF-16LE");
        std::string bytes = eightBit + (big ? "\xFE\xFF" : "\xFF\xFE") + wide(lines, big);
        bytes.replace(eightBit.size() + 1, 3, std::string(3, '\0'));
        const Read read = clean(bytes);
        EXPECT_EQ(read.text, eightBit + utf8(lines).substr(1));
        EXPECT_EQ(read.notes.nulGapCount, 1u);
        EXPECT_EQ(read.notes.windows1252Lines, 0u);
    }
}

// What is left of a UTF-16 mark at its join after UTF-16 of the other byte
// order, or of its own, a NUL over one of its bytes, before a header line
// (after a line ended or not):
// the text after it reads in its byte order, no text was lost there, and
// no run of NUL bytes is told.
TEST(ZeroedTextTest, AMarkANulTookAtAJoinIsNoRun) {
    const std::u16string first = logLines(4), second = u"Timestamp\tSessionID\n" + logLines(4);
    const struct {
        const char* what;
        bool firstBig;
        std::string mark;
        bool secondBig;
    } cases[] = {
        {"UTF-16LE, then 00 FF and UTF-16BE", false, std::string("\0\xFF", 2), true},
        {"UTF-16LE, then FE 00 and UTF-16BE", false, std::string("\xFE\0", 2), true},
        {"UTF-16BE, then FF 00 and UTF-16LE", true, std::string("\xFF\0", 2), false},
        {"UTF-16BE, then 00 FE and UTF-16LE", true, std::string("\0\xFE", 2), false},
        {"UTF-16LE, then 00 FE and UTF-16LE", false, std::string("\0\xFE", 2), false},
    };
    // The part before without its final line feed too: the header still
    // starts a line (one the file does not have).
    for (const auto& c : cases)
        for (const bool ended : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (ended ? "" : ", no final line feed before"));
            const std::u16string before = ended ? first : first.substr(0, first.size() - 1);
            const Read read = clean(wide(before, c.firstBig) + c.mark + wide(second, c.secondBig));
            EXPECT_EQ(read.text, utf8(first + second));
            EXPECT_EQ(read.notes.nulGapCount, 0u);
            EXPECT_EQ(read.notes.nulLineFeeds.size(), ended ? 0u : 1u);
        }
}

// A UTF-16 file joined after one of its byte order, zeros over its mark's
// byte FE and its first character (LE FF 00 00 00, BE 00 FF 00 00): what
// is left of the mark reads "ÿ" in that byte order, yet it is no character
// of the line before, which ends at the run (whether its file ended it or
// not); the text after reads in place, the run told.
TEST(ZeroedTextTest, ZerosOverAMarksSecondByteAndTheFirstCharacterAtAJoinOfOneByteOrder) {
    const std::u16string first = logLines(4), second = logLines(5);
    for (const bool big : {false, true})
        for (const bool ended : {true, false}) {
            SCOPED_TRACE(std::string(big ? "UTF-16BE" : "UTF-16LE") +
                         (ended ? "" : ", no final line feed before"));
            const std::u16string before = ended ? first : first.substr(0, first.size() - 1);
            std::string bytes = wide(before, big) + (big ? "\xFE\xFF" : "\xFF\xFE") + wide(second, big);
            const std::size_t join = 2 * before.size();
            bytes.replace(join + (big ? 0 : 1), 1, std::string(1, '\0'));
            bytes.replace(join + 2, 2, std::string(2, '\0'));
            const Read read = clean(bytes);
            EXPECT_EQ(read.text, utf8(first) + utf8(second).substr(1));
            EXPECT_EQ(read.notes.nulGapCount, 1u);
            EXPECT_EQ(read.notes.windows1252Lines, 0u);
            EXPECT_TRUE(read.notes.replacedAt.empty());
        }
}

// Unmarked UTF-16LE joined after eight-bit lines, a zeroed block over the join
// ending before a character's low byte, a zero-filled end: up to a long run of
// NULs further on its text is ASCII, which reads alike as UTF-16BE a byte
// before. The Arabic or Hebrew names after that run tell the byte order:
// read a byte off they would read "Eحمد" ("محمد" is 45 06 2D 06 ...), "Óוד".
TEST(ZeroedTextTest, NamesAfterALongRunTellTheByteOrderOfTextJoinedAfterZeros) {
    const std::u16string ascii = asciiLines(300);
    for (const std::u16string& name : {std::u16string(u"\u0645\u062d\u0645\u062f \u0639\u0644\u064a"),
                                       std::u16string(u"\u05d3\u05d5\u05d3 \u05db\u05d4\u05df")}) {
        SCOPED_TRACE(utf8(name));
        std::u16string named;
        for (int k = 0; k < 6; ++k)
            named += u"2024-03-05 02:00:0" + std::u16string(1, static_cast<char16_t>(u'0' + k)) +
                     u".000 -0800\tInformation\t638\tfms\tClient \"" + name +
                     u" (PC-a)\" opening a connection.\n";
        const std::string eightBit = "Timestamp\tEvent\n" + utf8(logLines(3)).substr(0, 100);
        std::string bytes = eightBit + wide(ascii + named, false);
        // Zeros from inside the eight-bit text to the end of a unit of the
        // second line, and over 40 KB of the lines after.
        const std::size_t joinZerosEnd = eightBit.size() + 2 * (ascii.size() / 300 + 7);
        bytes.replace(20, joinZerosEnd - 20, std::string(joinZerosEnd - 20, '\0'));
        const std::size_t runFrom = eightBit.size() + 2 * (ascii.size() / 300 * 4 + 10);
        const std::size_t runTo = eightBit.size() + 2 * (ascii.size() / 300 * 250 + 3);
        bytes.replace(runFrom, runTo - runFrom, std::string(runTo - runFrom, '\0'));
        bytes += std::string(513, '\0'); // a zero-filled end, which fills either reading
        const std::vector<std::string> got = linesOf(clean(bytes).text);
        for (const std::string& line : linesOf(utf8(named)))
            EXPECT_NE(std::find(got.begin(), got.end(), line), got.end()) << line;
    }
}

// Eight-bit lines, then a UTF-16 file behind its mark; a NUL over the last
// line feed of the eight-bit text and one over the mark's second byte
// (00 FE 00 of FE FF, 00 FF 00 of FF FE): the line ends at the first NUL,
// told as a run, and the text after reads whole in the mark's byte order,
// not after a mark of the other one that lost its first byte.
TEST(ZeroedTextTest, ANulOverALineFeedBeforeAMarkThatLostItsSecondByte) {
    const std::string eightBit = utf8(logLines(3));
    const std::u16string lines = logLines(6);
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "UTF-16BE" : "UTF-16LE");
        std::string bytes = eightBit + (big ? "\xFE\xFF" : "\xFF\xFE") + wide(lines, big);
        bytes[eightBit.size() - 1] = '\0';
        bytes[eightBit.size() + 1] = '\0';
        const Read read = clean(bytes);
        EXPECT_EQ(read.text, eightBit + utf8(lines));
        EXPECT_EQ(read.notes.nulGapCount, 1u);
        EXPECT_TRUE(read.notes.replacedAt.empty());
        EXPECT_EQ(read.notes.windows1252Lines, 0u);
    }
}

// Unmarked UTF-16BE, then unmarked UTF-16LE, both ASCII alone; zeros from a
// line of the first part into a line of the second and over the file's end,
// its size kept. The text after the run reads alike as UTF-16BE a byte
// before, but the file's size is one of the second part's whole units: it
// reads as UTF-16LE, the run told as one.
TEST(ZeroedTextTest, ZerosOverAJoinOfBothByteOrdersBeforeAZeroedEndOfTheFilesSize) {
    const std::u16string first = asciiLines(60), second = asciiLines(60);
    const std::string undamaged = wide(first, true) + wide(second, false);
    const std::size_t line = 2 * (first.size() / 60);
    const std::size_t from = 2 * first.size() - 20 * line + 31, to = 2 * first.size() + 5 * line + 20;
    constexpr std::size_t kTail = 300;
    std::string bytes = undamaged;
    bytes.replace(from, to - from, std::string(to - from, '\0'));
    bytes.replace(bytes.size() - kTail, kTail, std::string(kTail, '\0'));
    const Read read = clean(bytes);
    const std::vector<std::string> got = linesOf(read.text), twin = linesOf(utf8(first + second));
    ASSERT_GE(got.size(), 40u);
    for (std::size_t k = 0; k < 39; ++k)
        EXPECT_EQ(got[k], twin[k]);
    // The whole lines after the run and before the zeroed end.
    for (std::size_t k = 2; k < 40; ++k)
        EXPECT_EQ(got[got.size() - k], twin[twin.size() - k]);
    EXPECT_EQ(read.notes.nulGapCount, 1u);
    EXPECT_EQ(read.notes.nulTailBytes, kTail);
}

// UTF-16 joined after eight-bit lines, zeros from those lines over the join
// into its text, and over the file's end, its size kept; after the zeros its
// ASCII reads alike in the other byte order a byte off, and its one name
// ("张伟", 20 5F 1F 4F, read a byte off "弟传") tells nothing: the reading
// whose units fill the file to its end is taken.
TEST(ZeroedTextTest, ZerosOverAJoinAndTheFilesEndLeaveTheByteOrderThatFillsIt) {
    const std::u16string named =
        u"2024-03-05 02:00:00.000 -0800\tInformation\t638\tfms\tClient \"\u5f20\u4f1f "
        u"(PC-a)\" opening a connection.\n";
    const std::u16string second = asciiLines(40) + named + asciiLines(3);
    const std::string eightBit = utf8(logLines(3));
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "UTF-16BE" : "UTF-16LE");
        std::string bytes = eightBit + (big ? "\xFE\xFF" : "\xFF\xFE") + wide(second, big);
        const std::size_t to = eightBit.size() + 2 + 2 * (second.size() / 44 * 38 + 7);
        bytes.replace(50, to - 50, std::string(to - 50, '\0'));
        constexpr std::size_t kTail = 200;
        bytes.replace(bytes.size() - kTail, kTail, std::string(kTail, '\0'));
        const std::vector<std::string> got = linesOf(clean(bytes).text);
        EXPECT_NE(std::find(got.begin(), got.end(), utf8(named).substr(0, utf8(named).size() - 1)),
                  got.end());
    }
}

// UTF-16BE without a final line feed, then UTF-16LE whose first line opens an
// entry, its only name beyond ASCII "山田太郎" with a NUL over 郎, zeros over
// the file's end: the NUL tells nothing of how the text reads (read a byte
// off, no character is a NUL; "山田太" reads as East Asian characters too),
// so UTF-16LE is read from the join, the line before not glued to
// "�024-03-05 ...".
TEST(ZeroedTextTest, ANulOverOneCharacterTellsNothingOfTheByteOrder) {
    const std::u16string first = logLines(4);
    const std::u16string second = asciiLines(3) +
                                  u"2024-03-05 02:00:01.000 -0800\tInformation\t638\tfms\tClient "
                                  u"\"\u5c71\u7530\u592a\u90ce (PC-b)\" opening a connection.\n" +
                                  asciiLines(3);
    std::string bytes = wide(first.substr(0, first.size() - 1), true) + wide(second, false);
    const std::size_t name = 2 * (first.size() - 1) + 2 * second.find(u'\u90ce');
    bytes.replace(name, 2, std::string(2, '\0'));
    bytes.replace(bytes.size() - 300, 300, std::string(300, '\0'));
    const Read read = clean(bytes);
    const std::vector<std::string> got = linesOf(read.text), twin = linesOf(utf8(first + second));
    ASSERT_GE(got.size(), 8u);
    for (std::size_t k = 0; k < 7; ++k)
        EXPECT_EQ(got[k], twin[k]);
    EXPECT_TRUE(twin[7].starts_with(got[7])) << got[7];
    EXPECT_EQ(read.notes.nulGapCount, 1u);
}

// Eight-bit lines, then UTF-16BE behind its mark, a NUL over the mark's first
// byte (00 FF): at a line start that reads alike as a NUL and UTF-16LE's mark
// that lost its second byte (FF 00) before its text a byte on. It reads as
// the mark it is, its text in place (of ASCII alone too, where only how the
// units fill the file tells), no run told.
TEST(ZeroedTextTest, AMarksFirstByteANulTookAtALineStartIsNoNulBeforeAnotherMark) {
    const std::string eightBit = utf8(logLines(3));
    for (const std::u16string& lines : {logLines(6), asciiLines(6)}) {
        SCOPED_TRACE(utf8(lines.substr(0, 80)));
        const Read read = clean(eightBit + std::string("\0\xFF", 2) + wide(lines, true));
        EXPECT_EQ(read.text, eightBit + utf8(lines));
        EXPECT_EQ(read.notes.nulGapCount, 0u);
        EXPECT_TRUE(read.notes.replacedAt.empty());
    }
}

// Zeros from the file's start over all of a Windows-1252 file of an odd
// number of bytes and into the UTF-16BE file joined after it: its text starts
// a byte off the file's whole units. Its ASCII reads alike as UTF-16LE a
// byte on; its names tell ("张伟", 5F 20 4F 1F, read so "弢传\x1f"; a single
// one is too little against the file's whole units), not the zeros' end,
// nor the file's, which is zero-filled too.
TEST(ZeroedTextTest, ZerosOverAFirstFileOfOddSizeLeaveTheTextAfterInItsByteOrder) {
    const std::u16string named =
        u"2024-03-05 02:00:00.000 -0800\tInformation\t638\tfms\tClient \"\u5f20\u4f1f "
        u"(PC-a)\" opening a connection.\n";
    const std::u16string second = asciiLines(4) + named + asciiLines(3) + named + asciiLines(2);
    const std::string first = "2024-03-05 01:00:00.000 -0800\tInformation\t30\tfms\tM\xFCller.\n";
    ASSERT_EQ(first.size() % 2, 1u);
    std::string bytes = first + wide(second, true);
    const std::size_t to = first.size() + 2 * (second.size() / 8 + 5);
    bytes.replace(0, to, std::string(to, '\0'));
    bytes.replace(bytes.size() - 100, 100, std::string(100, '\0')); // and a zero-filled end
    const std::vector<std::string> got = linesOf(clean(bytes).text);
    EXPECT_NE(std::find(got.begin(), got.end(), utf8(named).substr(0, utf8(named).size() - 1)), got.end());
}

// UTF-16BE, then Windows-1252 lines; zeros from inside a UTF-16BE line to a
// letter beyond ASCII of the Windows-1252 text ("ø" of "Ærø", F8 after the
// NULs): the letter is the eight-bit text's first, no unit of UTF-16BE (it
// read "[fma�" glued to the text after), the run told and its line ended.
TEST(ZeroedTextTest, ZerosUpToALetterBeyondAsciiOfEightBitTextAfterUtf16) {
    const std::u16string first = logLines(4);
    const std::string eightBit =
        "2024-03-05 02:00:09.000 -0800\tInformation\t638\tfms\tClient \"S\xF8ren \xC6r\xF8 "
        "(PC-x)\" opening a connection.\n"
        "2024-03-05 02:00:10.000 -0800\tInformation\t638\tfms\tClient \"S\xF8ren \xC6r\xF8 "
        "(PC-y)\" opening a connection.\n";
    std::string bytes = "\xFE\xFF" + wide(first, true) + eightBit;
    const std::size_t from = 2 + 2 * (first.size() - 60), to = 2 + 2 * first.size() + eightBit.find("\xF8 (");
    bytes.replace(from, to - from, std::string(to - from, '\0'));
    const Read read = clean(bytes);
    const std::vector<std::string> got = linesOf(read.text), twin = linesOf(utf8(first));
    ASSERT_EQ(got.size(), 6u);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(got[k], twin[k]);
    EXPECT_TRUE(twin[3].starts_with(got[3])) << got[3];
    EXPECT_EQ(got[4], "\xC3\xB8 (PC-x)\" opening a connection.");
    EXPECT_EQ(read.notes.nulGapCount, 1u);
    EXPECT_TRUE(read.notes.replacedAt.empty());
}

// Eight-bit lines whose file has no final line feed, then unmarked UTF-16BE
// (or UTF-16LE); a run of NULs in the last eight-bit line ends a few dozen
// bytes before the join: the bytes after it are the rest of that line, not
// a name of the wide text a line feed later ("ntacts\" as ..." read
// "湴慣瑳∠..."), and the wide text reads from the join.
TEST(ZeroedTextTest, TheRestOfAnEightBitLineAfterARunIsNoWideText) {
    const std::string eightBit = utf8(logLines(3)).substr(0, utf8(logLines(3)).size() - 1);
    const std::u16string second = logLines(4);
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "UTF-16BE" : "UTF-16LE");
        std::string bytes = eightBit + wide(second, big);
        const std::size_t from = eightBit.size() - 90, to = eightBit.size() - 26;
        bytes.replace(from, to - from, std::string(to - from, '\0'));
        const Read read = clean(bytes);
        const std::vector<std::string> got = linesOf(read.text),
                                       twin = linesOf(utf8(logLines(3)) + utf8(second));
        ASSERT_EQ(got.size(), twin.size() + 1);
        EXPECT_EQ(got[3], eightBit.substr(to));
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_EQ(got[got.size() - 1 - k], twin[twin.size() - 1 - k]);
        EXPECT_EQ(read.notes.nulGapCount, 1u);
    }
}

// A zeroed first block (4 KB) over UTF-16LE of ASCII alone, which a file of
// eight-bit lines is joined after without a line feed some 12 KB later: read
// from the block's end it is UTF-16LE, alike as UTF-16BE a byte before; both
// readings are scored up to the same place, so the one a byte before is not
// taken for having been scored short of the join (its NUL then a run told there).
TEST(ZeroedTextTest, ReadingsAByteApartAtABlocksEndAreScoredAlike) {
    const std::u16string first = asciiLines(98); // its last line from 16,296 bytes on: the join past 16 KB
    const std::string eightBit = utf8(logLines(3));
    std::string bytes = wide(first.substr(0, first.size() - 1), false) + eightBit;
    bytes.replace(0, 4096, std::string(4096, '\0'));
    const Read read = clean(bytes);
    const std::vector<std::string> got = linesOf(read.text), twin = linesOf(utf8(first) + eightBit);
    ASSERT_GE(got.size(), 4u);
    for (std::size_t k = 1; k <= 4; ++k)
        EXPECT_EQ(got[got.size() - k], twin[twin.size() - k]);
    EXPECT_EQ(read.notes.nulGapCount, 1u);
    EXPECT_TRUE(read.notes.strayAt.empty());
}
