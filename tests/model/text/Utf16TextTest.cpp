// UTF-16 text is told apart from UTF-8 by its mark or, without one, by
// where its zero bytes lie, and becomes UTF-8 with every fault marked.

#include "model/text/Utf16Text.h"

#include <QString>
#include <gtest/gtest.h>
#include <string>

using namespace quorvane;

namespace {

// The UTF-16 bytes of a UTF-8 text.
std::string utf16(std::string_view utf8, bool bigEndian, bool mark) {
    std::string out;
    if (mark) out += bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    for (const QChar c : text) {
        const char lo = static_cast<char>(c.unicode() & 0xFF), hi = static_cast<char>(c.unicode() >> 8);
        out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return out;
}

// One UTF-16 unit as bytes.
std::string unit(char16_t u, bool bigEndian) {
    const char lo = static_cast<char>(u & 0xFF), hi = static_cast<char>(u >> 8);
    return bigEndian ? std::string{hi, lo} : std::string{lo, hi};
}

constexpr const char* kLine =
    "2024-03-05 14:07:09.123 -0800\tInformation\t30\tsrv\tJ\xC3\xBCrgen M\xC3\xBCller\n";

TEST(Utf16TextTest, TellsUtf16ByItsMarkOrItsZeroBytes) {
    std::string nulPadded = kLine;
    nulPadded.append(200, '\0');
    nulPadded += kLine;
    std::string nulsFirst(64, '\0');
    nulsFirst += kLine;
    std::string cjkText;
    for (int i = 0; i < 12; ++i)
        cjkText += "\xE5\xB1\xB1\xE7\x94\xB0\xE3\x81\xAE\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF";
    const struct {
        const char* what;
        std::string bytes;
        std::optional<bool> bigEndian; // none: not UTF-16
        std::size_t markBytes;
    } cases[] = {
        {"little-endian with mark", utf16(kLine, false, true), false, 2},
        {"big-endian with mark", utf16(kLine, true, true), true, 2},
        {"mark alone", "\xFF\xFE", false, 2},
        {"little-endian without mark", utf16(kLine, false, false), false, 0},
        {"big-endian without mark", utf16(kLine, true, false), true, 0},
        {"mostly CJK in little-endian: no zero bytes to go by",
         utf16("\xE5\xB1\xB1\xE7\x94\xB0\xE5\xB1\xB1\xE7\x94\xB0\xE5\xB1\xB1\xE7\x94\xB0\xE5\xB1\xB1\xE7\x94"
               "\xB0\xE5\xB1\xB1\xE7\x94\xB0",
               false, false),
         std::nullopt, 0},
        // Lines that start in ASCII (a timestamp) tell the byte order even
        // when the rest of them, in another script, outnumbers it.
        {"mostly CJK lines starting in ASCII, little-endian",
         utf16(std::string("2024-03-05 14:07:09.123 -0800\t") + cjkText +
                   "\r\n2024-03-05 14:07:10.000 -0800\t" + cjkText,
               false, false),
         false, 0},
        {"mostly CJK lines starting in ASCII, big-endian",
         utf16(std::string("2024-03-05 14:07:09.123 -0800\t") + cjkText, true, false), true, 0},
        {"UTF-8", kLine, std::nullopt, 0},
        // A UTF-8 mark says UTF-8, whatever NULs follow.
        {"a UTF-8 mark and wide characters",
         std::string("\xEF\xBB\xBF") + utf16("Timestamp\tError\tMessage\n2024-03-05 14:07:09", false, false),
         std::nullopt, 0},
        {"UTF-8 with a mark", std::string("\xEF\xBB\xBF") + kLine, std::nullopt, 0},
        {"UTF-8 padded with NULs", nulPadded, std::nullopt, 0},
        {"UTF-8 after NULs", nulsFirst, std::nullopt, 0},
        {"NULs only", std::string(4096, '\0'), std::nullopt, 0},
        {"too short to tell", std::string("e\0v\0e\0n\0t\0\n\0", 12), std::nullopt, 0},
        {"empty", "", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Utf16Layout> layout = detectUtf16(c.bytes);
        ASSERT_EQ(layout.has_value(), c.bigEndian.has_value());
        if (!layout) continue;
        EXPECT_EQ(layout->bigEndian, *c.bigEndian);
        EXPECT_EQ(layout->markBytes, c.markBytes);
    }
}

TEST(Utf16TextTest, DecodesToUtf8AndMarksEveryFault) {
    const std::string fffd = "\xEF\xBF\xBD";
    const std::string emoji = "\xF0\x9F\x98\x80"; // U+1F600, a surrogate pair
    for (const bool big : {false, true}) {
        const struct {
            const char* what;
            std::string bytes; // after the mark
            std::string expected;
            std::vector<std::size_t> replacedAt;
            std::size_t droppedNuls;
        } cases[] = {
            {"ASCII, Latin, CJK and a pair",
             utf16("ab\xC3\xBC\xE5\xB1\xB1" + emoji + "z", big, false),
             "ab\xC3\xBC\xE5\xB1\xB1" + emoji + "z",
             {},
             0},
            // A NUL inside a line may have stood over text: the line breaks there.
            {"a NUL character inside a line",
             utf16("a", big, false) + unit(0, big) + utf16("b", big, false),
             "a\nb",
             {},
             1},
            {"odd last byte", utf16("ab", big, false) + "x", "ab" + fffd, {2}, 0},
            {"unpaired high surrogate",
             utf16("a", big, false) + unit(0xD83D, big) + utf16("b", big, false),
             "a" + fffd + "b",
             {1},
             0},
            {"high surrogate at the end", utf16("a", big, false) + unit(0xD83D, big), "a" + fffd, {1}, 0},
            {"unpaired low surrogate", unit(0xDE00, big) + utf16("ab", big, false), fffd + "ab", {0}, 0},
            {"two highs, then a low",
             unit(0xD83D, big) + unit(0xD83D, big) + unit(0xDE00, big),
             fffd + emoji,
             {0},
             0},
            {"a U+FFFD of the file's own is not a fault", unit(0xFFFD, big), fffd, {}, 0},
            // ASCII read in the other byte order (a byte off after damage)
            // reads as characters whose low byte is NUL: two in a row name
            // their line, once, NULs between them or not.
            {"ASCII a byte off",
             utf16("a\n", big, false) + unit(0x3200, big) + unit(0x3000, big) + unit(0x3200, big) +
                 unit(0x3400, big) + unit(0, big) + unit(0x2D00, big),
             "a\n\xE3\x88\x80\xE3\x80\x80\xE3\x88\x80\xE3\x90\x80\n\xE2\xB4\x80",
             {5},
             1},
            {"Latin-1 a byte off", unit(0x4D00, big) + unit(0xFC00, big), "\xE4\xB4\x80\xEF\xB0\x80", {3}, 0},
            // Such characters alone, or the common ones together, are text.
            {"ideographs and syllables of a log",
             unit(0x4E00, big) + unit(0x3000, big) + unit(0xAC00, big) + unit(0xAC00, big) +
                 utf16("x", big, false) + unit(0x5B00, big) + utf16("y", big, false),
             "\xE4\xB8\x80\xE3\x80\x80\xEA\xB0\x80\xEA\xB0\x80x\xE5\xAC\x80y",
             {},
             0},
            {"nothing", "", "", {}, 0},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (big ? ", big-endian" : ", little-endian"));
            const std::string marked = (big ? std::string("\xFE\xFF") : std::string("\xFF\xFE")) + c.bytes;
            const Utf16Decoded decoded = decodeUtf16(marked, Utf16Layout{big, 2}, true);
            EXPECT_EQ(decoded.text.view(), c.expected);
            EXPECT_EQ(decoded.replacedAt, c.replacedAt);
            EXPECT_EQ(decoded.droppedNuls, c.droppedNuls);
        }
    }
}

// A large text is converted in slices at once: a pair across a slice's edge,
// and faults in a later slice, come out as in a small text.
TEST(Utf16TextTest, ALargeTextDecodesAsASmallOne) {
    constexpr std::size_t kSliceUnits = 2 * 1024 * 1024;
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        std::string bytes;
        bytes.reserve(5 * kSliceUnits * 2);
        const std::string a = unit(u'a', big);
        for (std::size_t i = 0; i < kSliceUnits - 1; ++i)
            bytes += a;
        bytes += unit(0xD83D, big) + unit(0xDE00, big); // across the first edge
        for (std::size_t i = 0; i < kSliceUnits; ++i)
            bytes += unit(u'\u00FC', big);
        bytes += unit(0xDE00, big); // unpaired, in the third slice
        bytes += "x";               // odd last byte
        const Utf16Decoded decoded = decodeUtf16(bytes, Utf16Layout{big, 0});
        std::string expected(kSliceUnits - 1, 'a');
        expected += "\xF0\x9F\x98\x80";
        for (std::size_t i = 0; i < kSliceUnits; ++i)
            expected += "\xC3\xBC";
        const std::size_t lowAt = expected.size();
        expected += "\xEF\xBF\xBD\xEF\xBF\xBD";
        EXPECT_TRUE(decoded.text.view() == expected);
        EXPECT_EQ(decoded.replacedAt, (std::vector<std::size_t>{lowAt, lowAt + 3}));
    }
}

} // namespace
