#pragma once

// A file's bytes made into the UTF-8 text every parser reads: UTF-16 decoded,
// the byte-order mark and NUL characters taken out, bytes that are no text
// replaced, lines broken where a carriage return alone ends them.

#include <cstddef>
#include <string>
#include <vector>

namespace quorvane {

class FileText;

// How a file's bytes were read.
enum class TextEncoding { utf8, utf16le, utf16be, utf32le, utf32be, windows1252 };

// Where a part of the text read from bytes of one encoding starts in the
// cleaned text. An eight-bit part is `windows1252` where all of its lines
// that are not ASCII read so, else `utf8`.
struct TextPart {
    std::size_t at = 0;
    TextEncoding encoding = TextEncoding::utf8;
};

// A run of NUL bytes that stood where text was: `at` is where the text
// after it starts in the cleaned text; `lineStart` where that is the start
// of a line (the run ended the line before it, or stood at its start), else
// it is the line break of a line cut short by it.
struct NulGap {
    std::size_t at = 0;
    std::size_t bytes = 0;
    bool lineStart = true;
};
inline constexpr std::size_t kMostNulGaps = 64;

// Adds a part's runs (offsets in it) at `base` of the whole text.
void addNulGaps(std::vector<NulGap>& into, const std::vector<NulGap>& part, std::size_t base);

// What cleaning changed in a text that its reader should hear of; offsets are
// bytes into the cleaned text, ascending.
struct CleaningNotes {
    // How the whole file was read: `windows1252` only when every line of it
    // that is not ASCII was; for a file of several parts, the first part's
    // (never `windows1252` then).
    TextEncoding encoding = TextEncoding::utf8;
    std::vector<TextPart> parts; // at least one, in text order
    std::size_t droppedNuls = 0; // NUL characters taken out
    // Lines of eight-bit text that are no UTF-8, read as Windows-1252, and
    // where the first of them starts.
    std::size_t windows1252Lines = 0;
    std::size_t windows1252At = 0;
    // Where a U+FFFD was put in for bytes that were no text, and where a
    // carriage return was left inside its line: at least the first of each
    // line, not every one (a damaged file may hold millions).
    std::vector<std::size_t> replacedAt;
    std::vector<std::size_t> loneReturnsAt;
    // Where a part starts after bytes that stood between it and the part
    // before and are no text of either (NULs, a byte-order mark of no text),
    // left out, and how many such bytes there were in all.
    std::vector<std::size_t> strayAt;
    std::size_t strayBytes = 0;
    // Runs of NUL bytes that may have stood where text was (a zeroed disk
    // block, a line cut short by zeros, as a crash leaves a log; NULs put in
    // read alike): inside a line, at its start, after text before its line
    // break, on lines of their own. The text on either side is read as
    // lines of their own, never glued across. Only NULs inside a character
    // (it reads whole) and the zero-filled end are not among them. The
    // first kMostNulGaps are kept, all counted.
    std::vector<NulGap> nulGaps;
    std::size_t nulGapCount = 0;
    std::size_t nulGapBytes = 0;
    // Every line that starts with the text after such a run, or is the
    // first after a run that ended a line; and every line feed put in where
    // a run inside a line ended it (the file has none there). All of them.
    std::vector<std::size_t> nulBrokenLines;
    std::vector<std::size_t> nulLineFeeds;
    // The line break that ends each line a run cut short (the text before
    // a run inside its line).
    std::vector<std::size_t> nulCutLineEnds;
    // A zero-filled end (NULs, and line breaks among them, up to the end of
    // the file): its NULs, and whether it begins inside a line.
    std::size_t nulTailBytes = 0;
    std::size_t nulTailAt = 0; // in the line it begins in
    bool nulTailCutsLine = false;

    // The encoding of the part that holds the text offset `at`.
    TextEncoding encodingAt(std::size_t at) const;
};

// Cleans a file's bytes into UTF-8 text, part by part: where a byte-order
// mark stands, or the NUL bytes of UTF-16 or UTF-32 text start, stop or move
// (files of different encodings joined with `cat`, a lost byte), the next
// part is read as what it is (TextParts.h). UTF-32 and UTF-16 become UTF-8;
// in eight-bit text a line that is no UTF-8 is read as Windows-1252 and the
// others as UTF-8, a damaged character in UTF-8 text becoming U+FFFD
// (EightBitText.h). Every byte-order mark and every NUL go.
// Lines ended by a carriage return alone, throughout or from some point on,
// get a line feed there (breakLinesAtCarriageReturns). Plain UTF-8 is
// cleaned in place.
void cleanLogText(std::string& bytes, CleaningNotes* notes = nullptr);
void cleanLogText(FileText& text, CleaningNotes* notes = nullptr);

} // namespace quorvane
