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

// What cleaning changed in a text that its reader should hear of; offsets are
// bytes into the cleaned text, ascending.
struct CleaningNotes {
    TextEncoding encoding = TextEncoding::utf8;
    std::size_t droppedNuls = 0; // NUL characters taken out
    // Where a U+FFFD was put in for bytes that were no text, and where a
    // carriage return was left inside its line: at least the first of each
    // line, not every one (a damaged file may hold millions).
    std::vector<std::size_t> replacedAt;
    std::vector<std::size_t> loneReturnsAt;
};

// Cleans a file's bytes: UTF-32 (told by its byte-order mark) and UTF-16
// (detectUtf16) become UTF-8, and so do bytes that are no UTF-8 in a text
// that holds no UTF-8 character of more than one byte and no UTF-8 mark in
// front: those are Windows-1252, as older Windows editors save a file. A
// leading byte-order mark, one where a line starts (files joined) and every
// NUL go; in UTF-8 each invalid sequence becomes U+FFFD, so that the text is
// valid UTF-8 and no line is ever lost to an odd byte.
// Lines ended by a carriage return alone, throughout or from some point on,
// get a line feed there (breakLinesAtCarriageReturns). Plain UTF-8 is
// cleaned in place.
void cleanLogText(std::string& bytes, CleaningNotes* notes = nullptr);
void cleanLogText(FileText& text, CleaningNotes* notes = nullptr);

} // namespace quorvane
