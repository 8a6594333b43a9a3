#pragma once

// Text in bytes of eight bits: UTF-8, where a line that is no UTF-8 is read
// as Windows-1252 (what older Windows editors save as "ANSI"), line by line,
// so that a UTF-8 log and a Windows-1252 log joined with `cat` both read
// right. A large text is read in slices at once.

#include "model/text/TextParts.h"
#include "model/text/TextStorage.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace quorvane {

// How one line with bytes from 0x80 up is read; for a damaged line the
// lines before it count (`EightBitState`):
// - UTF-8 whose characters are all ones a log may well hold: as UTF-8;
// - UTF-8 with a character such as a letter of NKo or Syriac,
//   which Windows-1252 text makes of "ß“" or "Ü„" (DF 93, DC 84): as
//   Windows-1252, also among UTF-8 lines (a UTF-8 log joined with a
//   Windows-1252 one);
// - bytes that are no UTF-8 beside UTF-8 characters of more than one byte:
//   as UTF-8 with each such byte sequence made U+FFFD (a damaged character,
//   reported) after a UTF-8 line, and also before any other line when those
//   characters are all likely ones; else as Windows-1252;
// - bytes that are no UTF-8 and no UTF-8 character: as Windows-1252.
enum class EightBitState : unsigned char { open, utf8, windows1252 };

// How a slice of the text reads from each state it may start in.
struct EightBitOutcome {
    std::size_t bytes = 0;            // of decoded text
    std::size_t windows1252Lines = 0; // lines read as Windows-1252
    EightBitState end = EightBitState::open;
    bool utf8Characters = false; // a line read as UTF-8 holds a character of more than one byte
    bool changed = false;        // a line reads otherwise than its bytes are (NULs left out included)
};

struct EightBitSlice {
    std::size_t begin = 0, end = 0; // line starts in the bytes
    EightBitOutcome from[3];        // by the state it starts in
    EightBitState start = EightBitState::open;
    std::size_t at = 0; // where its text starts in the decoded text
    std::size_t nuls = 0;
};

// The first look at eight-bit text from `begin`: where it ends (the first
// line start where another encoding begins, wideStartAt, or the end of the
// bytes), what begins there, and how each of its slices reads.
struct EightBitPlan {
    std::string_view bytes;
    std::size_t begin = 0;
    std::size_t end = 0;
    std::optional<PartStart> next; // what begins at `end`
    std::vector<EightBitSlice> slices;
    std::size_t outputSize = 0;
    std::size_t droppedNuls = 0;
    std::size_t windows1252Lines = 0; // lines read as Windows-1252
    bool utf8Characters = false;      // a line was read as UTF-8 with a character of more than one byte
    bool unchanged = false;           // the text is its bytes as they are (UTF-8, no NUL)
};
EightBitPlan planEightBit(std::string_view bytes, std::size_t begin, EightBitState start);

struct EightBitDecoded {
    FileText text;
    std::vector<std::size_t> replacedAt; // in `text`: the first U+FFFD of each damaged line
    std::size_t windows1252At = 0;       // in `text`: where the first line read as Windows-1252 starts
};
// Reads the text as planned. With `releaseInput` the pages of bytes read are
// given back on the way: the bytes and their decoded copy are not both held
// whole.
EightBitDecoded decodeEightBit(const EightBitPlan& plan, bool releaseInput);

} // namespace quorvane
