// Cleaning a file's bytes into the UTF-8 text the parsers read.

#include "model/text/TextDecoding.h"

#include "model/text/LineSplitting.h"
#include "model/text/TextStorage.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

using namespace quorvane;

namespace {

// The text's UTF-16 or UTF-32 units, big-endian.
template <typename Char> std::string bigEndian(std::basic_string_view<Char> text) {
    std::string out;
    for (const Char c : text)
        for (std::size_t b = sizeof(Char); b-- > 0;)
            out += static_cast<char>((static_cast<std::uint32_t>(c) >> (8 * b)) & 0xFF);
    return out;
}
std::string bigEndian(std::u16string_view text) {
    return bigEndian<char16_t>(text);
}
std::string bigEndian(std::u32string_view text) {
    return bigEndian<char32_t>(text);
}
std::string littleEndian(std::u16string_view text) {
    std::string out;
    for (const char16_t c : text)
        out += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    return out;
}
std::string repeated(const std::string& text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

} // namespace

// Each encoding a log is saved in becomes the same UTF-8 text; bytes that are
// no text in it become U+FFFD.
TEST(CleanLogTextTest, DropsTheMarksAndNulsAndRepairsBrokenText) {
    const std::string fffd = "\xEF\xBF\xBD";
    const struct {
        const char* what;
        std::string bytes;
        std::string expected;
    } cases[] = {
        {"plain ASCII", "2024-01-01 x\n", "2024-01-01 x\n"},
        {"valid UTF-8", "Grüße \xE2\x82\xAC \xF0\x9F\x98\x80", "Grüße \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"leading mark",
         "\xEF\xBB\xBF"
         "2024",
         "2024"},
        // A mark where a line starts is no text either (files joined).
        {"a second mark", "\xEF\xBB\xBF\xEF\xBB\xBFx", "x"},
        {"marks where lines start",
         "a\n\xEF\xBB\xBF"
         "b\r\xEF\xBB\xBF"
         "c\r\n\xEF\xBB\xBF",
         "a\nb\rc\r\n"},
        // Inside a line too: a file without a final line feed joined before one with a mark.
        {"mark later in the text", "a\xEF\xBB\xBF", "a"},
        {"mark inside a line",
         "a\xEF\xBB\xBF"
         "b\xC3\xA9",
         "ab\xC3\xA9"},
        {"mark alone", "\xEF\xBB\xBF", ""},
        {"NULs anywhere", std::string("\0a\0b\0", 5), "ab"},
        {"wide characters", std::string("e\0v\0e\0n\0t\0\n\0", 12), "event\n"},
        {"mark then NULs", std::string("\xEF\xBB\xBF\0x", 5), "x"},
        // A wide-character file under a UTF-8 mark: the mark says UTF-8, and the NULs go.
        {"mark then wide characters",
         std::string("\xEF\xBB\xBF"
                     "e\0v\0e\0n\0t\0 \0l\0o\0g\0\n\0",
                     23),
         "event log\n"},
        {"NUL before mark", std::string("\0\xEF\xBB\xBFx", 5), "x"},
        {"only NULs", std::string(4, '\0'), ""},
        // Bytes that are no UTF-8 in a text that holds UTF-8 characters.
        {"stray byte",
         "\xC3\xA9"
         "a\xFF"
         "b",
         "\xC3\xA9"
         "a" +
             fffd + "b"},
        {"Latin-1 in UTF-8",
         "\xC3\xA9"
         "Gr\xFC\xDF"
         "e",
         "\xC3\xA9"
         "Gr" +
             fffd + fffd + "e"},
        {"truncated at the end",
         "\xC3\xA9"
         "a\xE2\x82",
         "\xC3\xA9"
         "a" +
             fffd},
        {"truncated before ASCII", "\xE2\x82x\xC3\xA9", fffd + "x\xC3\xA9"},
        {"lone continuation", "\xC3\xA9\x80\x80", "\xC3\xA9" + fffd + fffd},
        {"overlong", "\xC3\xA9\xC0\xAF", "\xC3\xA9" + fffd + fffd},
        {"surrogate", "\xC3\xA9\xED\xA0\x80", "\xC3\xA9" + fffd + fffd + fffd},
        {"beyond U+10FFFF", "\xC3\xA9\xF4\x90\x80\x80", "\xC3\xA9" + fffd + fffd + fffd + fffd},
        // A lead byte and one NUL leave no room for a NUL beside the lead
        // before the break: the lead goes with the NUL's text.
        {"broken then NUL", std::string("\xC3\xA9\xC3\0x", 5), "\xC3\xA9\nx"},
        // A line of bytes that are no UTF-8 and no UTF-8 character reads as
        // Windows-1252, also in a file that says it is UTF-8.
        {"mark then a stray byte", "\xEF\xBB\xBF\xFF", "\xC3\xBF"},
        {"mark then Latin-1",
         "\xEF\xBB\xBF"
         "Gr\xFC",
         "Gr\xC3\xBC"},
        // No UTF-8 character of more than one byte, and bytes that are no
        // UTF-8: Windows-1252 (0x81 and the like, which it leaves undefined,
        // stand for the C1 control of their value).
        {"Windows-1252",
         "J\xFCrgen M\xF6ller \x84Gr\xFC\xDF"
         "e\x93 \x80 \x96 \x81",
         "J\xC3\xBCrgen M\xC3\xB6ller \xE2\x80\x9EGr\xC3\xBC\xC3\x9F"
         "e\xE2\x80\x9C \xE2\x82\xAC \xE2\x80\x93 \xC2\x81"},
        {"Windows-1252 with NULs", std::string("\xFC\0x", 3), "\xC3\xBCx"},
        {"one stray byte",
         "a\xFF"
         "b",
         "a\xC3\xBF"
         "b"},
        // UTF-16 and UTF-32 with their marks, also where a line starts.
        {"UTF-16LE files joined",
         std::string("\xFF\xFE"
                     "a\0\n\0\xFF\xFE"
                     "b\0",
                     10),
         "a\nb"},
        {"UTF-16BE files joined", std::string("\xFE\xFF\0a\0\r\0\n\xFE\xFF\0b", 12), "a\r\nb"},
        {"UTF-32LE",
         std::string("\xFF\xFE\0\0"
                     "a\0\0\0\0\xF6\x01\0\n\0\0\0\xFF\xFE\0\0"
                     "b\0\0\0",
                     24),
         "a\xF0\x9F\x98\x80\nb"},
        {"UTF-32BE", std::string("\0\0\xFE\xFF\0\0\0a\0\x01\xF6\0\0\0\0\n", 16), "a\xF0\x9F\x98\x80\n"},
        // UTF-16BE joined inside a line after eight-bit text and before
        // marked UTF-32BE: the text up to the mark tells the byte order.
        {"UTF-16BE between eight-bit text and UTF-32BE",
         "ab" + bigEndian(u"2024 L\u01B0\u01A1ng\r\n") +
             bigEndian(U"\uFEFF2024 L\u01B0\u01A1ng\n2024 L\u01B0\u01A1ng\n"),
         "ab2024 L\u01B0\u01A1ng\r\n2024 L\u01B0\u01A1ng\n2024 L\u01B0\u01A1ng\n"},
        // A line feed put in inside UTF-16BE text: the character it split
        // is lost, the letters after it read as they are.
        {"UTF-16BE with a line feed put in",
         bigEndian(u"\uFEFF2024-03-05 ") + std::string("\0\n", 2) +
             bigEndian(u"10:00:01 x\tL\u01B0\u01A1ng\n").substr(1),
         "2024-03-05 \n" + fffd + "0:00:01 x\tL\u01B0\u01A1ng\n"},
        // UTF-16BE without a mark joined inside a line after UTF-16LE: in
        // ASCII it reads alike a byte off; the units filling the bytes to
        // the end tell, however far that is.
        {"UTF-16LE then UTF-16BE inside a line, long",
         "\xFF\xFE" + littleEndian(u"2024 a\n2024 b") + repeated(bigEndian(u" c\n2024 d"), 2000),
         "2024 a\n2024 b" + repeated(" c\n2024 d", 2000)},
        // The same after UTF-32BE, and a line feed that lost a byte 27 KB on:
        // how the bytes end after the damage says nothing of the join.
        {"UTF-32BE then UTF-16BE inside a line, a line feed's byte lost far on",
         bigEndian(U"\uFEFF2024 a\n2024 b") + repeated(bigEndian(u" c\n2024 d"), 1500) + bigEndian(u" c") +
             "\n" + bigEndian(u"2024 e\n"),
         "2024 a\n2024 b" + repeated(" c\n2024 d", 1500) + " c" + fffd + "\n2024 e\n"},
        // UTF-16LE that lost its line feed's first byte before an entry: the
        // entry still starts a line, the cut line feed "�" at the end of the
        // line before.
        {"UTF-16LE, a line feed's first byte lost before an entry",
         littleEndian(u"2024-03-05 01:00:06.000 -0800\tInformation\t1\tfms\tClient \"a\" opened.") +
             std::string(1, '\0') +
             littleEndian(u"2024-03-05 01:00:07.000 -0800\tInformation\t1\tfms\tClient \"b\" opened.\n"),
         "2024-03-05 01:00:06.000 -0800\tInformation\t1\tfms\tClient \"a\" opened." + fffd +
             "\n2024-03-05 01:00:07.000 -0800\tInformation\t1\tfms\tClient \"b\" opened.\n"},
        // Joined empty files saved with a UTF-8 mark, each a NUL after it,
        // before UTF-16: no text, however many.
        {"UTF-8 marks and NULs before UTF-16BE",
         repeated(std::string("\xEF\xBB\xBF\0", 4), 200000) + bigEndian(u"2024 a\n"), "2024 a\n"},
        {"UTF-32LE, no characters",
         std::string("\xFF\xFE\0\0\0\xD8\0\0\0\0\x11\0"
                     "a\0\0",
                     15),
         fffd + fffd + fffd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = c.bytes;
        cleanLogText(bytes);
        EXPECT_EQ(bytes, c.expected);
        // A file read into unzeroed room is cleaned the same way: the mark is
        // skipped, not copied away.
        FileText text = FileText::withRoomFor(c.bytes.size() + 5);
        std::copy(c.bytes.begin(), c.bytes.end(), text.data());
        text.truncate(c.bytes.size());
        cleanLogText(text);
        EXPECT_EQ(text.view(), c.expected);
    }
}

TEST(FileTextTest, KeepsItsBytesWhenMovedOrCut) {
    // A short text lives inside its string and moves with it; the view must follow.
    FileText shortText(std::string("\xEF\xBB\xBFshort"));
    shortText.dropFront(3);
    FileText moved(std::move(shortText));
    EXPECT_EQ(moved.view(), "short");
    EXPECT_TRUE(shortText.empty());
    FileText assigned;
    assigned = std::move(moved);
    EXPECT_EQ(assigned.view(), "short");
    assigned.truncate(3);
    assigned.truncate(10); // never grows back
    EXPECT_EQ(assigned.view(), "sho");
    assigned.dropFront(10);
    EXPECT_TRUE(assigned.empty());

    FileText room = FileText::withRoomFor(4);
    std::copy_n("abcd", 4, room.data());
    FileText movedRoom = std::move(room);
    EXPECT_EQ(movedRoom.view(), "abcd");
    movedRoom.release();
    EXPECT_TRUE(movedRoom.empty());
}

TEST(CleanLogTextTest, ALargeTextIsRepairedWhereverItsOddBytesLie) {
    // Large texts are checked in slices at once: odd bytes in a later slice,
    // and a character across a slice's edge, are found as in a small text.
    constexpr std::size_t kMb = 1024 * 1024;
    std::string bytes(13 * kMb, 'a');
    bytes[4 * kMb - 1] = '\xC3'; // "ü" across the first edge: kept
    bytes[4 * kMb] = '\xBC';
    bytes[9 * kMb] = '\xFF'; // a stray byte: replaced
    bytes[11 * kMb] = '\0';  // a NUL: the line broken there
    std::string expected = bytes;
    expected[11 * kMb] = '\n';
    expected.replace(9 * kMb, 1, "\xEF\xBF\xBD");
    cleanLogText(bytes);
    EXPECT_TRUE(bytes == expected);

    std::string plain(13 * kMb, 'b');
    const std::string before = plain;
    cleanLogText(plain);
    EXPECT_TRUE(plain == before);
}

// A run of NULs where text may have been (a zeroed disk block, a line cut
// short by zeros, as a crash leaves a log; NULs put in read alike), however
// short, breaks the line: nothing is glued across it, the notes say where it
// stood, which line follows it and which line feeds were put in. A
// zero-filled end is noted apart; NULs inside a character are only left out.
TEST(CleanLogTextTest, NulsOverTextBreakTheLineAndAreNoted) {
    const std::string line2 = "2024-03-05 02:00:02.000 -0800\tInformation\t638\tfms\tClient \"\xD0\x94";
    const std::string line3 = "2024-03-05 02:00:03.000 -0800\tInformation\t638\tfms\tClient \"Zo\xC3\xAB\"\n";
    const std::string ansi3 = "2024-03-05 02:00:03.000 -0800\tInformation\t638\tfms\tClient \"Zo\xEB\"\n";
    const auto nuls = [](std::size_t n) { return std::string(n, '\0'); };
    using Offsets = std::vector<std::size_t>;
    const struct {
        const char* what;
        std::string bytes;
        std::string expected;
        std::size_t gaps;
        Offsets gapAt, broken, putIn;
        std::size_t tailBytes = 0;
        bool tailCutsLine = false;
    } cases[] = {
        {"a line cut by one NUL",
         line2 + nuls(1) + line3,
         line2 + "\n" + line3,
         1,
         {line2.size() + 1},
         {line2.size() + 1},
         {line2.size()}},
        {"a line cut by 16 NULs",
         line2 + nuls(16) + line3,
         line2 + "\n" + line3,
         1,
         {line2.size() + 1},
         {line2.size() + 1},
         {line2.size()}},
        {"a line cut by 4,096 NULs",
         line2 + nuls(4096) + line3,
         line2 + "\n" + line3,
         1,
         {line2.size() + 1},
         {line2.size() + 1},
         {line2.size()}},
        {"Windows-1252, cut by 16 NULs", "x\xE9" + nuls(16) + ansi3, "x\xC3\xA9\n" + line3, 1, {4}, {4}, {3}},
        {"a zero block inside a line",
         "2024-03-05 ab" + nuls(300) + "cd\n",
         "2024-03-05 ab\ncd\n",
         1,
         {14},
         {14},
         {13}},
        {"a zero block over a line start", "a\n" + nuls(300) + "cd\n", "a\ncd\n", 1, {2}, {2}, {}},
        {"NULs before the line break of a cut line", "ab" + nuls(7) + "\nc\n", "ab\nc\n", 1, {2}, {3}, {}},
        {"NULs before a CR LF", "ab" + nuls(7) + "\r\nc\r\n", "ab\r\nc\r\n", 1, {3}, {4}, {}},
        {"one NUL at a line start", "a\n" + nuls(1) + "024-03-05\n", "a\n024-03-05\n", 1, {2}, {2}, {}},
        {"NULs between whole lines", "a\n" + nuls(300) + line3, "a\n" + line3, 1, {2}, {2}, {}},
        {"a line of NULs", "a\n" + nuls(30) + "\nb\n", "a\n\nb\n", 1, {2}, {3}, {}},
        // However few: a reader cannot tell NULs put in from NULs over text.
        {"a NUL inside a line", std::string("ab\0cd", 5), "ab\ncd", 1, {3}, {3}, {2}},
        {"three NULs inside a line", "ab" + nuls(3) + "cd\nef\n", "ab\ncd\nef\n", 1, {3}, {3}, {2}},
        {"two runs",
         "ab" + nuls(2) + "cd\nef" + nuls(600) + "\ngh\n",
         "ab\ncd\nef\ngh\n",
         2,
         {3, 8},
         {3, 9},
         {2}},
        // Also where the text after is what is left of a line that opens an entry.
        {"two NULs over a line feed and a timestamp's first character",
         "ab" + nuls(2) + line3.substr(1),
         "ab\n" + line3.substr(1),
         1,
         {3},
         {3},
         {2}},
        {"a zero-filled end", line3 + nuls(5000), line3, 0, {}, {}, {}, 5000, false},
        {"a zero-filled end after a cut line", "ab" + nuls(5000), "ab", 0, {}, {}, {}, 5000, true},
        {"a zero-filled end over line breaks",
         "ab\ncd" + nuls(10) + "\n" + nuls(5),
         "ab\ncd\n",
         0,
         {},
         {},
         {},
         15,
         true},
        // One NUL inside a UTF-8 character: the character reads whole, the
        // NUL told (it may have stood over text).
        {"a NUL inside a character",
         "\xE5\xB1\xB1\xE7" + nuls(1) + "\x94\xB0\n",
         "\xE5\xB1\xB1\xE7\x94\xB0\n",
         1,
         {6},
         {},
         {}},
        // More NULs than it lacks may have stood over its last bytes and the
        // next character's first: the pieces on either side open the line
        // after the break as one U+FFFD, the run told on its line.
        {"NULs inside a four-byte character",
         "a\xF0\x9F" + nuls(3) + "\x98\x80",
         "a\n\xEF\xBF\xBD",
         1,
         {2},
         {2},
         {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = c.bytes;
        CleaningNotes notes;
        cleanLogText(bytes, &notes);
        EXPECT_EQ(bytes, c.expected);
        EXPECT_EQ(notes.nulGapCount, c.gaps);
        Offsets at;
        for (const NulGap& g : notes.nulGaps)
            at.push_back(g.at);
        EXPECT_EQ(at, c.gapAt);
        EXPECT_EQ(notes.nulBrokenLines, c.broken);
        EXPECT_EQ(notes.nulLineFeeds, c.putIn);
        EXPECT_EQ(notes.nulTailBytes, c.tailBytes);
        EXPECT_EQ(notes.nulTailCutsLine, c.tailCutsLine);
        EXPECT_EQ(notes.windows1252Lines, c.what == std::string("Windows-1252, cut by 16 NULs") ? 2u : 0u);
        EXPECT_TRUE(notes.replacedAt.empty() || c.what == std::string("a line cut by one NUL") ||
                    c.what == std::string("a line cut by 16 NULs") ||
                    c.what == std::string("a line cut by 4,096 NULs") ||
                    c.what == std::string("NULs inside a four-byte character"));
    }
}

// The same in UTF-16 of either byte order, marked or not: a run of NUL
// characters where text was breaks its line and is noted.
TEST(CleanLogTextTest, NulsOverUtf16TextBreakTheLineAndAreNoted) {
    const std::u16string line1 =
        u"2024-03-05 02:00:01.000 -0800\tInformation\t638\tfms\tClient \"\u5c71\u7530\"\n";
    const std::u16string line2 = u"2024-03-05 02:00:02.000 -0800\tInformation\t638\tfms\tClient \"\u0414";
    const std::u16string line3 =
        u"2024-03-05 02:00:03.000 -0800\tInformation\t638\tfms\tClient \"Zo\u00eb\"\n";
    const auto utf8 = [](const std::u16string& text) {
        return QString::fromStdU16String(text).toStdString();
    };
    const std::size_t cut = utf8(line1 + line2).size(); // where a line feed is put in
    const std::size_t after1 = utf8(line1).size();
    const struct {
        const char* what;
        std::u16string text;
        std::string expected;
        std::size_t gaps;
        std::vector<std::size_t> broken, putIn;
        std::size_t tailBytes = 0;
    } cases[] = {
        {"a line cut by one NUL",
         line1 + line2 + std::u16string(1, u'\0') + line3,
         utf8(line1 + line2 + u"\n" + line3),
         1,
         {cut + 1},
         {cut}},
        {"a line cut by 2,048 NULs",
         line1 + line2 + std::u16string(2048, u'\0') + line3,
         utf8(line1 + line2 + u"\n" + line3),
         1,
         {cut + 1},
         {cut}},
        {"a zero block over a line start",
         line1 + std::u16string(700, u'\0') + u"ent \u5c71\n" + line3,
         utf8(line1 + u"ent \u5c71\n" + line3),
         1,
         {after1},
         {}},
        {"NULs between whole lines",
         line1 + std::u16string(700, u'\0') + line3,
         utf8(line1 + line3),
         1,
         {after1},
         {}},
        {"a zero-filled end",
         line1 + line3 + std::u16string(3000, u'\0'),
         utf8(line1 + line3),
         0,
         {},
         {},
         6000},
    };
    for (const auto& c : cases)
        for (const bool big : {false, true})
            for (const bool marked : {false, true}) {
                SCOPED_TRACE(std::string(c.what) + (big ? ", big-endian" : ", little-endian") +
                             (marked ? ", marked" : ""));
                std::string bytes = (marked ? std::string(big ? "\xFE\xFF" : "\xFF\xFE") : std::string()) +
                                    (big ? bigEndian(c.text) : littleEndian(c.text));
                CleaningNotes notes;
                cleanLogText(bytes, &notes);
                EXPECT_EQ(bytes, c.expected);
                EXPECT_EQ(notes.nulGapCount, c.gaps);
                EXPECT_EQ(notes.nulBrokenLines, c.broken);
                EXPECT_EQ(notes.nulLineFeeds, c.putIn);
                EXPECT_EQ(notes.nulTailBytes, c.tailBytes);
                EXPECT_EQ(notes.windows1252Lines, 0u);
                EXPECT_TRUE(notes.replacedAt.empty());
            }
}

// UTF-16 after damage reads on at the next character of its byte order:
// zeros before it (a zeroed first block, a zeroed mark), a lost byte. Only
// the damaged line is named; no line is said to be Windows-1252.
TEST(CleanLogTextTest, Utf16AfterZerosOrALostByteReadsOn) {
    std::u16string lines;
    for (int k = 0; k < 40; ++k)
        lines += u"2024-03-05 02:00:0" + std::u16string(1, static_cast<char16_t>(u'0' + k % 10)) +
                 u".000 -0800\tInformation\t638\tfms\tClient \"\u5c71\u7530\u592a\u90ce " +
                 std::u16string(1, static_cast<char16_t>(u'a' + k % 26)) + u"\"\n";
    const std::string expected = QString::fromStdU16String(lines).toStdString();
    const std::string le = littleEndian(lines), be = bigEndian(lines);
    const struct {
        const char* what;
        std::string bytes;
        std::string expected;
    } cases[] = {
        {"130 NULs before UTF-16LE", std::string(130, '\0') + le, expected},
        {"4,096 NULs before UTF-16LE", std::string(4096, '\0') + le, expected},
        {"4,096 NULs before UTF-16BE", std::string(4096, '\0') + be, expected},
        {"a zeroed UTF-16LE mark", std::string(2, '\0') + le, expected},
        {"a zeroed UTF-16BE mark", std::string(2, '\0') + be, expected},
    };
    // A byte lost inside a line: that line is named, the others read.
    const std::size_t line = le.size() / 40; // bytes of each line
    const struct {
        const char* what;
        std::string bytes;
    } lost[] = {
        {"a byte lost in UTF-16BE", be.substr(0, 5 * line + 71) + be.substr(5 * line + 72)},
        {"a byte lost in marked UTF-16BE",
         "\xFE\xFF" + be.substr(0, 5 * line + 71) + be.substr(5 * line + 72)},
        {"a byte lost in UTF-16LE", le.substr(0, 5 * line + 71) + le.substr(5 * line + 72)},
        {"a UTF-8 mark inside a line of UTF-16BE",
         be.substr(0, 5 * line + 70) + "\xEF\xBB\xBF" + be.substr(5 * line + 70)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = c.bytes;
        CleaningNotes notes;
        cleanLogText(bytes, &notes);
        EXPECT_EQ(bytes, c.expected);
        EXPECT_EQ(notes.windows1252Lines, 0u);
        EXPECT_TRUE(notes.replacedAt.empty());
    }
    const std::vector<std::string_view> twin = splitLogLines(expected);
    for (const auto& c : lost) {
        SCOPED_TRACE(c.what);
        std::string bytes = c.bytes;
        CleaningNotes notes;
        cleanLogText(bytes, &notes);
        const std::vector<std::string_view> read = splitLogLines(bytes);
        EXPECT_EQ(notes.windows1252Lines, 0u);
        // Every line but the damaged one reads as it is.
        std::size_t same = 0;
        for (const std::string_view l : read)
            same += std::find(twin.begin(), twin.end(), l) != twin.end();
        EXPECT_GE(same, twin.size() - 1) << bytes;
        EXPECT_LE(notes.replacedAt.size() + notes.strayAt.size(), 1u);
    }
}
