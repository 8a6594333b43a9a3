// Cleaning a file's bytes into the UTF-8 text the parsers read.

#include "model/text/TextDecoding.h"

#include "model/text/TextStorage.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

using namespace quorvane;

TEST(CleanLogTextTest, DropsTheMarkAndNulsAndRepairsBrokenUtf8) {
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
        {"only the first mark", "\xEF\xBB\xBF\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},
        {"mark later in the text", "a\xEF\xBB\xBF", "a\xEF\xBB\xBF"},
        {"mark alone", "\xEF\xBB\xBF", ""},
        {"NULs anywhere", std::string("\0a\0b\0", 5), "ab"},
        {"wide characters", std::string("e\0v\0e\0n\0t\0\n\0", 12), "event\n"},
        {"mark then NULs", std::string("\xEF\xBB\xBF\0x", 5), "x"},
        // The mark is looked for before NULs go, so a NUL in front of it keeps it.
        {"NUL before mark", std::string("\0\xEF\xBB\xBFx", 5), "\xEF\xBB\xBFx"},
        {"only NULs", std::string(4, '\0'), ""},
        {"stray byte",
         "a\xFF"
         "b",
         "a" + fffd + "b"},
        {"Latin-1 text",
         "Gr\xFC\xDF"
         "e",
         "Gr" + fffd + fffd + "e"},
        {"truncated at the end", "a\xE2\x82", "a" + fffd},
        {"truncated before ASCII", "\xE2\x82x", fffd + "x"},
        {"lone continuation", "\x80\x80", fffd + fffd},
        {"overlong", "\xC0\xAF", fffd + fffd},
        {"surrogate", "\xED\xA0\x80", fffd + fffd + fffd},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},
        {"broken then NUL", std::string("\xC3\0x", 3), fffd + "x"},
        {"mark then broken", "\xEF\xBB\xBF\xFF", fffd},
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
    bytes[11 * kMb] = '\0';  // a NUL: dropped
    std::string expected = bytes;
    expected.erase(11 * kMb, 1);
    expected.replace(9 * kMb, 1, "\xEF\xBF\xBD");
    cleanLogText(bytes);
    EXPECT_TRUE(bytes == expected);

    std::string plain(13 * kMb, 'b');
    const std::string before = plain;
    cleanLogText(plain);
    EXPECT_TRUE(plain == before);
}
