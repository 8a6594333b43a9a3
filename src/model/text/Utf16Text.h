#pragma once

// Log files saved as UTF-16 (Windows PowerShell's ">" and Out-File, "Unicode"
// in Windows editors), turned into the UTF-8 text every parser reads.

#include "model/text/TextDecoding.h"
#include "model/text/TextStorage.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace quorvane {

struct Utf16Layout {
    bool bigEndian = false;
    std::size_t markBytes = 0; // 2 when the text starts with a byte-order mark
};

// Whether the bytes are UTF-16, and in which byte order: by a leading mark
// (FF FE little-endian, FE FF big-endian), else by where the zero bytes of the
// first 4 KB lie; a UTF-8 mark in front says no. Without a mark, the lines
// must start in ASCII read in that byte order (one zero byte in each pair, as
// a log line's timestamp is), or at least three quarters of all characters
// must have their zero byte on one side and hardly any on the other: mostly-
// ASCII text and logs in any language in UTF-16 have that, and UTF-8 text, a
// file of NULs only or a UTF-8 mark followed by NULs never. Reads at most 4 KB.
std::optional<Utf16Layout> detectUtf16(std::string_view bytes);

// The byte order of UTF-16 text that starts at the first byte, in units
// from there, whatever its characters (a text whose lines start in Arabic
// or Chinese names too): by its line feeds, 0A 00 little-endian and 00 0A
// big-endian, and by the side its zero bytes fall on (the high byte of its
// ASCII). None where they do not plainly tell. Reads at most 4 KB.
std::optional<Utf16Layout> utf16ByteOrder(std::string_view bytes);

// What decoding wide text (UTF-16 or UTF-32) gives and leaves.
// Whether wide text of `unit`-byte units ends in a zero-filled end: two NUL
// characters and a byte at least (more zeros than the end of UTF-32 text
// has), so that bytes left over after its last unit are more of its NULs,
// no character cut short.
inline bool endsInZeroFilledEnd(const unsigned char* data, std::size_t size, std::size_t unit) {
    const std::size_t zeros = 2 * unit + 1;
    return size >= zeros &&
           std::all_of(data + size - zeros, data + size, [](unsigned char c) { return c == 0; });
}

// Whether NULs in wide text after the character `before` stand inside a
// line, `after` following them: a carriage return before them ends its
// line only where a line feed follows them; else they took its line feed.
constexpr bool nulsInLine(char32_t before, char32_t after) {
    return before != U'\n' && (before != U'\r' || after != U'\n');
}

struct WideDecoded {
    FileText text;                       // UTF-8, without the mark
    std::vector<std::size_t> replacedAt; // offsets in `text` of U+FFFD put in, the first of each line
    std::size_t droppedNuls = 0;         // NUL characters left out
    // Runs of NUL characters that stood where text was (see CleaningNotes).
    std::vector<NulGap> nulGaps;
    std::size_t nulGapCount = 0, nulGapBytes = 0;
    std::vector<std::size_t> brokenLines, lineFeeds, cutEnds; // in `text` (see CleaningNotes)
    std::size_t tailBytes = 0;                                // NULs that end the bytes
    std::size_t tailAt = 0;                                   // where they stood in `text`
    bool tailCutsLine = false;
};

using Utf16Decoded = WideDecoded;

// The UTF-8 text of UTF-16 bytes laid out as `layout` says. NUL characters
// are left out (as from a UTF-8 file), and a run of them that stood where
// text was breaks its line as in eight-bit text (markNulRuns); an unpaired surrogate and an odd last
// byte each become U+FFFD (a lone line feed or carriage return byte still
// ending its line after it). With `lookForSwapped` (text that damage may
// have put a byte off), a line that holds ASCII or Latin-1 text read in the
// other byte order, two characters in a row whose low byte is NUL, is noted
// in `replacedAt` too, though it reads. A large text is converted in slices
// at once.
Utf16Decoded decodeUtf16(std::string_view bytes, Utf16Layout layout, bool lookForSwapped = false);

// The same in two steps, so that the text can be written where the caller
// wants it (a part of a file straight into the file's text): the bytes'
// slices and how long the text of each is, then the text written at `to`
// (room for `outputSize` bytes), its notes (offsets from `to`) into `notes`.
struct Utf16Plan {
    const unsigned char* data = nullptr; // after the mark
    std::size_t size = 0;
    bool bigEndian = false;
    std::vector<std::size_t> cuts, starts; // slices in units, where their text starts
    std::size_t droppedNuls = 0, outputSize = 0;
};
Utf16Plan planUtf16(std::string_view bytes, Utf16Layout layout);
void writeUtf16(const Utf16Plan& plan, char* to, bool lookForSwapped, Utf16Decoded& notes);

} // namespace quorvane
