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

// How a candidate line is settled by the lines around it: its pairs read as
// no Windows-1252 text, they do, or it holds no more than pieces of
// characters beside NULs.
enum class CandidateKind : unsigned char { pairs, pairsRead, pieces };
constexpr std::size_t kCandidateKinds = 3;

// Lines of the second kind above not settled yet, by their kind.
struct PendingCandidates {
    std::size_t lines[kCandidateKinds] = {};
    std::size_t utf8Bytes[kCandidateKinds] = {};        // read as UTF-8
    std::size_t windows1252Bytes[kCandidateKinds] = {}; // read as Windows-1252
    bool changed = false;                               // NULs or a mark left out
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
// ready for its reading, in place. Any run may have stood where text was,
// however short (NULs put in read alike): what follows it is read apart
// from what stands before it. Inside a line its last NUL becomes a line
// feed, so the text before it ends its line and the text after opens its
// own. NULs inside a UTF-8 character, no more than the bytes it lacks, are
// moved past it (the character reads whole); else the pieces of characters
// they cut read as one U+FFFD on each side of the break, where a NUL can
// stay beside them, or go with the run. Each run is noted by where the text after
// it resumes in the bytes; the zero-filled end of the bytes (NULs and line
// breaks alone up to it) by its NULs.
struct NulRunsMarked {
    std::vector<NulGap> gaps; // `at`: offsets in the bytes; at most kMostNulGaps
    std::size_t count = 0, bytes = 0;
    // Every line that a run's text after starts, as the number of line
    // break bytes (CR and LF each) before it from `begin`; and every line
    // feed put in, as the number before it. Ascending.
    std::vector<std::size_t> brokenLines, putInBreaks;
    // The line break that ends each line a run cut short, as the number
    // before it.
    std::vector<std::size_t> cutEnds;
    std::size_t tailBytes = 0; // NULs of the zero-filled end
    std::size_t tailLine = 0;  // line breaks before it
    bool tailCutsLine = false; // it begins inside a line
    bool changed = false;      // bytes were changed
};
// Where short runs stand beside most characters (wide characters read as
// bytes, a NUL beside every one), a run of fewer than four NULs that leaves
// its line whole is that layout's and left out untold, the line read on;
// in any other text every run is told.
NulRunsMarked markNulRuns(char* data, std::size_t size, std::size_t begin, std::size_t end);
// The gaps marked in the bytes from `begin` by the line they stand at
// (`at` made the number of line feeds before it), and then by where that
// is in `text`, their decoded reading: a line feed of eight-bit text is
// one in either.
void countNulGapLines(std::vector<NulGap>& gaps, std::string_view bytes, std::size_t begin);
void placeNulGaps(std::vector<NulGap>& gaps, std::string_view text);
// Counts of line break bytes (ascending) made offsets in `text`, whose
// reading keeps every CR and LF: where a line starts after that many
// breaks, or with `atBreak` where the break after that many stands.
void placeAtLineBreaks(std::vector<std::size_t>& keys, std::string_view text, bool atBreak);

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
