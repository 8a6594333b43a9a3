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
};

// The encoding of the first part, from a byte-order mark, else from the
// NUL bytes of the first 4 KB (detectUtf16) or of the first line.
PartStart firstPart(std::string_view bytes);

// Whether another encoding than eight-bit text begins at `p`, a line start
// inside eight-bit text: a byte-order mark (a UTF-8 one too: joined files
// start afresh) or, with `byLayout`, ASCII with the NUL bytes of UTF-16 or
// UTF-32.
std::optional<PartStart> wideStartAt(const unsigned char* p, std::size_t left, bool byLayout);

// A byte-order mark at `p` that text in its encoding follows: four ASCII
// characters of UTF-16 or UTF-32 (a UTF-8 mark needs none). Inside a line
// no other mark is taken for one: "ÿþ" may be bytes of damaged text.
std::optional<PartStart> markedTextAt(const unsigned char* p, std::size_t left);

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
