#pragma once

// Where a file's bytes change encoding. Files joined with `cat` may each be
// written differently: one with a byte-order mark, one in UTF-16 without, one
// in UTF-8. A change is a byte-order mark, or the NUL bytes that ASCII text
// has in UTF-16 and UTF-32 starting, stopping or moving (a lost byte, the
// other byte order); at a line start, or inside a line where a file without
// a final line feed was joined before another.

#include "model/text/TextDecoding.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace quorvane {

// How one part of the bytes is read: `utf8` stands for bytes of eight bits,
// UTF-8 with lines that are no UTF-8 read as Windows-1252.
struct PartStart {
    TextEncoding encoding = TextEncoding::utf8;
    std::size_t markBytes = 0; // the byte-order mark in front, left out
    // Of those, bytes that are no mark of this part: NULs and marks that
    // stood between the part before and this one.
    std::size_t strayBytes = 0;
};

// The encoding of the first part, from a byte-order mark, else from the
// NUL bytes of the first 4 KB (detectUtf16) or of the first line.
PartStart firstPart(std::string_view bytes);

// Whether another encoding than eight-bit text begins at `p`, a line start
// inside eight-bit text: a byte-order mark (a UTF-8 one too: joined files
// start afresh) or, with `byLayout`, ASCII with the NUL bytes of UTF-16 or
// UTF-32.
std::optional<PartStart> wideStartAt(const unsigned char* p, std::size_t left, bool byLayout);

// What begins at `p`, a line start inside eight-bit text (`partBegin`: its
// first): wide text after its mark, or after NULs and a mark, which are left
// out (the NULs and any mark of no text counted as stray bytes); or, except
// where the part begins, a UTF-8 mark and with `byLayout` the ASCII of
// UTF-16 or UTF-32 without a mark, after NULs or none (which reading of a
// NUL before it the bytes after tell), or where its first characters are
// damaged, from a few bytes on (the bytes before it stray) or from the line
// start where its first character reads so; after zeros over a join (more
// than one NUL), also where its first characters are no ASCII, from where
// its first lines tell, the byte order that reads its letters beyond ASCII
// better where both read its ASCII. A UTF-8 mark before wide text is a
// stray byte of it. None where the line is eight-bit text, also after NULs
// or a UTF-8 mark (the line's reading leaves them out).
std::optional<PartStart> partAtLineStart(const unsigned char* p, std::size_t left, bool byLayout,
                                         bool partBegin);

// Wide text after the run of NULs at `p` inside a line of eight-bit text:
// a zeroed block over the end of the line and the mark and first characters
// of a file joined after it (what partAtLineStart finds there); the NULs
// before its text stray.
std::optional<PartStart> wideAfterNuls(const unsigned char* p, std::size_t left);

// A byte-order mark at `p` that text in its encoding follows: four ASCII
// characters of UTF-16 or UTF-32 (a UTF-8 mark needs none). Inside a line
// no other mark is taken for one: "ÿþ" may be bytes of damaged text.
std::optional<PartStart> markedTextAt(const unsigned char* p, std::size_t left);

// A UTF-16 mark whose second byte a NUL took (FF 00, FE 00) at `p`, text
// in its encoding after it: four ASCII characters. Inside eight-bit text
// no character is FF or FE before a NUL.
std::optional<PartStart> damagedMarkAt(const unsigned char* p, std::size_t left);

// A UTF-16 mark one byte of which a NUL stood over (FF 00 or 00 FE
// little-endian, FE 00 or 00 FF big-endian) at `p`, text in its encoding
// after it (four ASCII characters), after NUL units or none. Both bytes
// are stray.
std::optional<PartStart> markLostAByteAt(const unsigned char* p, std::size_t left);

// At `p`, a NUL before FE or FF and text (00 FE, 00 FF): what is left of a
// mark that lost its first byte there, or of one of the other byte order a
// byte on that lost its second (FE 00 or FF 00 after the NUL, which stood
// over the text before). The bytes after tell which, else NULs after the
// first (no character of a file's first line stands before its timestamp)
// where the other's text opens a line. The mark found (as markLostAByteAt
// finds it) and where it starts: 0 or 1.
struct LostByteMark {
    PartStart mark;
    std::size_t at = 0;
};
std::optional<LostByteMark> lostByteMarkAtNul(const unsigned char* p, std::size_t left);

// How badly the bytes from `at` read as UTF-16 or UTF-32 text of `e`, to
// tell which of two readings the bytes after a change take (lower is
// better): a character a log hardly holds counts one, a line break less one
// (text read a byte off loses the line feeds after letters beyond ASCII),
// eight-bit text joined inside a line four, as does a cut last unit where
// the bytes or a byte-order mark with its text (another part) end the
// reading. Damage, a NUL where the layout has none with ASCII read afresh
// around it, ends the reading too (a line break byte cut there still
// counting): how the bytes end after it says nothing of this reading.
// Characters count in the first 12 to 16 KB, up to a 4 KB boundary (the
// same for readings from a few bytes apart); beyond, only whether another
// part or damage comes before the end of the bytes, looked for by the word
// through ASCII up to a megabyte on (a cut last unit counting where none
// does).
int wideReadingCost(const unsigned char* data, std::size_t size, std::size_t at, TextEncoding e);

// How the header line of a log of columns starts (its first column's name).
inline constexpr std::string_view kLogHeaderStart = "Timestamp\t";

// Whether the ASCII characters at `p` in the layout of `e` (eight-bit text's
// bytes) open a line as a log file's first one does: an entry, or the header
// of a log of columns.
bool opensFileAt(const unsigned char* p, std::size_t left, TextEncoding e);

// Whether text of encoding `e` at `p` starts with a line feed.
bool lineFeedAt(const unsigned char* p, std::size_t left, TextEncoding e);

// The end of a UTF-16 or UTF-32 part that starts at `begin`: the first place
// where the bytes are another encoding (a mark of another, or the layout of
// another: eight-bit text without a NUL, ASCII in the other byte order or
// width, or in this layout a byte or more off), at a line start or inside a
// line, and what begins there; `size` when none does.
struct PartEnd {
    std::size_t at = 0;
    PartStart next;
};
PartEnd widePartEnd(std::string_view bytes, std::size_t begin, TextEncoding encoding);

} // namespace quorvane
