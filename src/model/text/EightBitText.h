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

// How one line with bytes from 0x80 up is read; for some the lines around
// it count (`EightBitState`, the reading of the last line beyond ASCII):
// - UTF-8 with a character that says UTF-8 (any but the ones below): as UTF-8;
// - UTF-8 whose characters are all ones that Windows-1252 letters before a
//   quote or a sign make ("ß“" is DF 93, an NKo letter; "Æ¡" is the
//   Vietnamese "ơ"): as UTF-8, unless the lines beyond ASCII on both sides
//   of it are Windows-1252, or on one side and each of its pairs reads as a
//   letter and a quote, a dash or a space;
// - UTF-8 with one stretch of bytes that are no UTF-8: as UTF-8 with that
//   stretch made U+FFFD (a damaged character, reported), after a
//   Windows-1252 line as Windows-1252; so is a line whose one such stretch
//   is a character NULs stand over, its lead before them and its last
//   bytes after (the bytes on either side of NULs and the NULs being one
//   stretch);
// - bytes that are no UTF-8 in several places, or beside nothing but such
//   pairs, or beside no UTF-8 at all: as Windows-1252.
enum class EightBitState : unsigned char { open, utf8, windows1252 };

// Lines of the second kind above not settled yet, by whether their pairs
// read as Windows-1252 text.
struct PendingCandidates {
    std::size_t lines[2] = {0, 0};
    std::size_t utf8Bytes[2] = {0, 0};        // read as UTF-8
    std::size_t windows1252Bytes[2] = {0, 0}; // read as Windows-1252
    bool changed = false;                     // NULs or a mark left out
};

// How a slice of the text reads from each state it may start in.
struct EightBitOutcome {
    std::size_t bytes = 0;            // of decoded text, `trailing` left out
    std::size_t windows1252Lines = 0; // lines read as Windows-1252
    EightBitState end = EightBitState::open;
    EightBitState first = EightBitState::open; // after its first line that settles candidates; `open`: none
    bool utf8Characters = false;               // a line read as UTF-8 holds a character of more than one byte
    bool changed = false;       // a line reads otherwise than its bytes are (NULs left out included)
    PendingCandidates trailing; // after its last line that settles candidates
};

struct EightBitSlice {
    std::size_t begin = 0, end = 0; // line starts in the bytes
    EightBitOutcome from[3];        // by the state it starts in
    EightBitState start = EightBitState::open;
    EightBitState after = EightBitState::open; // what the first settling line after it leaves
    std::size_t at = 0;                        // where its text starts in the decoded text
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

// Runs of NUL bytes in eight-bit text [begin, end) of the bytes, made
// ready for its reading, in place. A run that stood where text was breaks
// its line: inside a line, before text that opens an entry or of four NULs
// or more, its last NUL becomes a line feed, so the text before it ends its
// line and the text after opens its own. NULs inside a UTF-8 character, no
// more than the bytes it lacks, are moved past it (they were put in, not
// over its bytes: the character reads whole); those and NULs between whole
// lines or at the end of the bytes cost no text and are only left out. More
// may have stood over its last bytes and the next character's first: its
// pieces then read as one U+FFFD. Each run that stood over text is noted by where the text after
// it resumes in the bytes.
struct NulRunsMarked {
    std::vector<NulGap> gaps; // `at`: offsets in the bytes; at most kMostNulGaps
    std::size_t count = 0, bytes = 0;
    bool changed = false; // bytes were changed
};
NulRunsMarked markNulRuns(char* data, std::size_t size, std::size_t begin, std::size_t end);
// The gaps marked in the bytes from `begin` by the line they stand at
// (`at` made the number of line feeds before it), and then by where that
// is in `text`, their decoded reading: a line feed of eight-bit text is
// one in either.
void countNulGapLines(std::vector<NulGap>& gaps, std::string_view bytes, std::size_t begin);
void placeNulGaps(std::vector<NulGap>& gaps, std::string_view text);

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
