/*
 * Decodes UTF-32 in a single pass, writing UTF-8 straight into a buffer sized beforehand for the
 * worst case and cut to its real length at the end. The main loop handles characters; each run of
 * NULs goes to `nulRun`, which decides whether it ends the text, lies between lines or breaks one.
 * Notes are offsets in the output, so each is taken from `at` at the moment it applies, and the
 * order of writing and noting matters.
 */
#include "model/text/Utf32Text.h"

#include "model/text/LineSplitting.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace quorvane {

namespace {

// Put together byte by byte, so `p` needs no alignment. Widening before the shift keeps a top byte
// of 80 or more out of an int's sign bit.
char32_t unitAt(const unsigned char* p, bool big) {
    return big ? (char32_t{p[0]} << 24) | (char32_t{p[1]} << 16) | (char32_t{p[2]} << 8) | p[3]
               : (char32_t{p[3]} << 24) | (char32_t{p[2]} << 16) | (char32_t{p[1]} << 8) | p[0];
}

constexpr bool isLineBreak(char32_t c) {
    return c == U'\n' || c == U'\r';
}

} // namespace

Utf32Decoded decodeUtf32(std::string_view bytes, bool bigEndian) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    const std::size_t units = size / 4;
    Utf32Decoded out;
    // Each unit makes four bytes at most, a NUL run's line feed one.
    out.text = FileText::withRoomFor(units * 4 + 3);
    // The 3 spare bytes are for the U+FFFD of a cut last unit. The writes below rely on this room
    // and do not check it.
    char* const o = out.text.data();
    std::size_t at = 0;
    bool replacedInLine = false;
    const auto replace = [&] {
        if (!replacedInLine) out.replacedAt.push_back(at);
        replacedInLine = true;
        std::memcpy(o + at, "\xEF\xBF\xBD", 3);
        at += 3;
    };
    // A run of NULs [first, k) breaks its line as in UTF-16 text: the text
    // after it is read apart from the line before it.
    const auto nulRun = [&](std::size_t first, std::size_t k) {
        const std::size_t runBytes = 4 * (k - first);
        out.droppedNuls += k - first;
        // A run at the very start has no line to break. At the end 0 stands for the next
        // character, so a carriage return before the run counts as inside a line.
        const bool inLine = first > 0 && nulsInLine(unitAt(data + 4 * (first - 1), bigEndian),
                                                    k < units ? unitAt(data + 4 * k, bigEndian) : 0);
        if (k == units) { // the zero-filled end
            out.tailBytes = runBytes;
            out.tailAt = at;
            out.tailCutsLine = inLine;
            return;
        }
        const auto gap = [&](bool lineStart, std::size_t brokenLine) {
            // The list stops growing at `kMostNulGaps`, while the count and the bytes go on
            // covering all gaps.
            if (out.nulGaps.size() < kMostNulGaps) out.nulGaps.push_back(NulGap{at, runBytes, lineStart});
            ++out.nulGapCount;
            out.nulGapBytes += runBytes;
            // Two runs can name the same line: in A, NUL, LF, NUL, B the first notes the line
            // after the break, at 2, and the second finds `at` there already.
            if (brokenLine != SIZE_MAX && (out.brokenLines.empty() || out.brokenLines.back() != brokenLine))
                out.brokenLines.push_back(brokenLine);
        };
        const char32_t next = unitAt(data + 4 * k, bigEndian);
        if (isLineBreak(next)) {
            if (inLine) out.cutEnds.push_back(at);
            // CR LF is one line end, so the next line starts two bytes on: for A, NUL, CR, LF at
            // 3, not at 2.
            const bool crLf =
                next == U'\r' && k + 1 < units && unitAt(data + 4 * (k + 1), bigEndian) == U'\n';
            gap(false, at + (crLf ? 2 : 1));
        } else if (!inLine) {
            gap(true, at);
        } else {
            // A, NUL, NUL, B becomes "A\nB": the line feed and the cut end are noted at 1, then
            // the gap at 2, where the new line starts.
            out.lineFeeds.push_back(at);
            out.cutEnds.push_back(at);
            o[at++] = '\n';
            replacedInLine = false;
            gap(true, at);
        }
    };
    for (std::size_t k = 0; k < units; ++k) {
        const char32_t cp = unitAt(data + 4 * k, bigEndian);
        if (cp == 0) {
            const std::size_t first = k;
            while (k + 1 < units && unitAt(data + 4 * (k + 1), bigEndian) == 0)
                ++k;
            // `k` is left on the last NUL of the run, and the loop's own step moves past it.
            nulRun(first, k + 1);
            continue;
        }
        if (cp == 0xFEFF) continue; // a mark of files joined, also inside a line
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            replace();
            continue;
        }
        if (cp < 0x80) {
            o[at++] = static_cast<char>(cp);
        } else if (cp < 0x800) {
            o[at++] = static_cast<char>(0xC0 | (cp >> 6));
            o[at++] = static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            o[at++] = static_cast<char>(0xE0 | (cp >> 12));
            o[at++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            o[at++] = static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            // U+1F600, for example, gives F0 9F 98 80.
            o[at++] = static_cast<char>(0xF0 | (cp >> 18));
            o[at++] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            o[at++] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            o[at++] = static_cast<char>(0x80 | (cp & 0x3F));
        }
        if (isLineBreak(cp)) replacedInLine = false;
    }
    if (const std::size_t cut = size % 4; cut != 0) {
        // Zeros of a cut last unit after a zero-filled end are more of it
        // (it went on over text of two-byte units joined after).
        if (out.tailBytes > 0 &&
            std::all_of(data + size - cut, data + size, [](unsigned char c) { return c == 0; })) {
            out.tailBytes += cut;
        } else {
            replace();
        }
    }
    out.text.truncate(at);
    return out;
}

} // namespace quorvane
