#include "model/text/EightBitText.h"

#include "model/text/LineSplitting.h"
#include "model/work/LargeMemory.h"
#include "model/work/ParallelWork.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

namespace quorvane {

namespace {

// Bytes per slice of a large text read at once; slices start at line starts.
constexpr std::size_t kSlice = 4 * 1024 * 1024;

// The length of the run of plain ASCII bytes (1 to 127) at `data`, eight at a
// time: nearly all of a log is such text.
std::size_t plainAsciiRun(const unsigned char* data, std::size_t n) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, data + i, 8);
        // A byte from 0x80 up, or a zero byte, stops the run.
        if ((w & kHigh) != 0 || ((w - kOnes) & ~w & kHigh) != 0) break;
    }
    while (i < n && data[i] != 0 && data[i] < 0x80)
        ++i;
    return i;
}

// Length of the valid UTF-8 sequence at p (its character in `cp`), or 0 with
// `bad` set to the length of the maximal ill-formed subpart to replace by one
// U+FFFD.
std::size_t utf8Sequence(const unsigned char* p, std::size_t left, std::size_t& bad, char32_t& cp) {
    const unsigned char c = p[0];
    std::size_t need;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF)
        need = 1, cp = c & 0x1F;
    else if (c == 0xE0)
        need = 2, lo = 0xA0, cp = c & 0x0F;
    else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF)
        need = 2, cp = c & 0x0F;
    else if (c == 0xED)
        need = 2, hi = 0x9F, cp = c & 0x0F;
    else if (c == 0xF0)
        need = 3, lo = 0x90, cp = c & 0x07;
    else if (c >= 0xF1 && c <= 0xF3)
        need = 3, cp = c & 0x07;
    else if (c == 0xF4)
        need = 3, hi = 0x8F, cp = c & 0x07;
    else {
        bad = 1;
        return 0;
    }
    for (std::size_t k = 1; k <= need; ++k) {
        if (k >= left) {
            bad = k;
            return 0;
        }
        const unsigned char cc = p[k];
        const unsigned char l = k == 1 ? lo : 0x80, h = k == 1 ? hi : 0xBF;
        if (cc < l || cc > h) {
            bad = k;
            return 0;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    return need + 1;
}

// Whether the character says UTF-8 of itself: not one of the blocks that
// Windows-1252 capitals and "ß" followed by a quote or a sign make of two
// bytes (Latin Extended-B and IPA from "Æ" to "Ë", Armenian and Hebrew points
// from "Ô" to "×", Syriac to NKo from "Ü" to "ß"). Those are living letters
// too (Vietnamese "ơ", Romanian "ș", Azerbaijani "ə"): the text around them
// tells. C1 controls such as NEL (U+0085) say UTF-8: "Â" before a sign is
// rare in Windows-1252 text.
constexpr bool likelyInLog(char32_t cp) {
    if (cp < 0x180) return true;  // C1 controls, Latin-1 and Latin Extended-A
    if (cp < 0x300) return false; // Latin Extended-B, IPA, spacing modifiers
    if (cp < 0x500) return true;  // combining marks, Greek, Cyrillic
    if (cp < 0x5D0) return false; // Cyrillic Supplement, Armenian, Hebrew points
    if (cp < 0x5F5) return true;  // Hebrew letters
    if (cp < 0x600) return false;
    if (cp < 0x700) return true; // Arabic
    return cp >= 0x800;          // Syriac, Thaana, NKo: no
}

// Windows-1252 at 0x80-0x9F; the five bytes it leaves undefined stand for the
// C1 controls of their value, as in web browsers. Above, it is Latin-1.
constexpr char16_t kWindows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char16_t windows1252Char(unsigned char c) {
    return c >= 0x80 && c < 0xA0 ? kWindows1252High[c - 0x80] : char16_t{c};
}

// UTF-8 bytes of a byte from 0x80 up read as Windows-1252.
constexpr std::size_t windows1252Length(unsigned char c) {
    return windows1252Char(c) < 0x800 ? 2 : 3;
}

// Converts Windows-1252 bytes to UTF-8 at `out` and returns the number of
// bytes written; NULs are left out.
std::size_t convertWindows1252(const unsigned char* in, std::size_t size, char* out) {
    std::size_t o = 0;
    for (std::size_t i = 0; i < size;) {
        const std::size_t run = plainAsciiRun(in + i, size - i);
        if (run > 0) {
            std::memcpy(out + o, in + i, run);
            o += run;
            i += run;
            continue;
        }
        const unsigned char c = in[i++];
        if (c == 0) continue;
        const char16_t u = windows1252Char(c);
        if (u < 0x800) {
            out[o] = static_cast<char>(0xC0 | (u >> 6));
            out[o + 1] = static_cast<char>(0x80 | (u & 0x3F));
            o += 2;
        } else {
            out[o] = static_cast<char>(0xE0 | (u >> 12));
            out[o + 1] = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out[o + 2] = static_cast<char>(0x80 | (u & 0x3F));
            o += 3;
        }
    }
    return o;
}

enum class LineKind : unsigned char {
    ascii,     // no byte from 0x80 up
    utf8,      // UTF-8 with a character a log may well hold
    candidate, // UTF-8 whose characters are all ones Windows-1252 pairs make ("ß“" is DF 93, U+07D3),
               // or whose only bytes beyond it are a piece of a character NULs cut
    damaged,   // UTF-8 with one stretch of bytes that are no UTF-8 (a damaged character)
    foreign,   // bytes that are no UTF-8, and no UTF-8 that says otherwise
};

struct LineScan {
    LineKind kind = LineKind::ascii;
    bool pairsRead = false; // a candidate whose pairs read as a letter and a quote or dash in Windows-1252
    bool pieces = false;    // a candidate of nothing but pieces of characters beside NULs
    bool cutUtf8 = false;   // damaged: UTF-8 characters a log may well hold, and pieces of ones NULs cut
    std::size_t nuls = 0;
    std::size_t markBytes = 0;        // a UTF-8 byte-order mark that only NULs stand before (files joined)
    std::size_t repairedBytes = 0;    // as UTF-8 with U+FFFD for what is no UTF-8
    std::size_t windows1252Bytes = 0; // as Windows-1252
    // From the line start: the first NUL and the first byte FE or FF (no
    // text of eight bits holds them; wide text and byte-order marks do).
    std::size_t firstNul = SIZE_MAX;
    std::size_t firstMarkByte = SIZE_MAX;
};

// The length of the NULs and the UTF-8 byte-order mark that a line starts
// with, neither of which is text; 0 when no mark follows the NULs.
std::size_t leadingMark(const unsigned char* p, std::size_t n) {
    std::size_t i = 0;
    while (i < n && p[i] == 0)
        ++i;
    return n - i >= 3 && p[i] == 0xEF && p[i + 1] == 0xBB && p[i + 2] == 0xBF ? i + 3 : 0;
}

// Whether Windows-1252 text puts the byte after a letter: a quote, a dash,
// an ellipsis or a no-break space ("ß“", "é…").
constexpr bool followsLetterIn1252(unsigned char c) {
    switch (c) {
    case 0x84:
    case 0x85:
    case 0x8B:
    case 0x91:
    case 0x92:
    case 0x93:
    case 0x94:
    case 0x96:
    case 0x97:
    case 0x9B:
    case 0xA0:
    case 0xAB:
    case 0xBB:
        return true;
    default:
        return false;
    }
}

// The bytes Windows-1252 leaves undefined: text of it does not hold them.
constexpr bool undefinedIn1252(unsigned char c) {
    return c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

// A run of NULs at `i` and the continuation bytes right after it (at most
// three): bytes of a character whose first bytes the NULs took. Together
// with bytes that are no UTF-8 ending right at the run (a character whose
// last bytes they took) they are one damaged character, one U+FFFD: the
// pieces on either side of zeros never make a character.
struct NulRunAt {
    std::size_t end = 0;     // past the NULs
    std::size_t orphans = 0; // continuation bytes after them
};
NulRunAt nulRunAt(const unsigned char* p, std::size_t n, std::size_t i) {
    NulRunAt r{i, 0};
    while (r.end < n && p[r.end] == 0)
        ++r.end;
    while (r.orphans < 3 && r.end + r.orphans < n && (p[r.end + r.orphans] & 0xC0) == 0x80)
        ++r.orphans;
    return r;
}

// The number of bytes of a UTF-8 character that starts with `lead`, 0 for
// a byte that starts none.
constexpr std::size_t utf8Length(unsigned char lead) {
    return lead < 0xC2 || lead > 0xF4 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

LineScan scanLine(const unsigned char* p, std::size_t n) {
    LineScan scan;
    bool likely = false, unlikely = false, pairsRead = true, undefined = false;
    std::size_t invalid = 0;           // stretches of bytes that are no UTF-8, each one run of such
    std::size_t invalidEnd = SIZE_MAX; // where the last of them ended
    std::size_t invalidStart = 0;      // where the last of them started
    // A character whose bytes NULs stand over, its lead before them and its
    // last bytes after (one over its middle byte): UTF-8 damaged, not
    // Windows-1252 text.
    bool cutCharacter = false;
    // Stretches that are pieces of characters beside NULs: a lead before
    // them, last bytes after them, or both. Only one side of a character
    // may as well be the last of a line of Windows-1252 ("Café" before
    // zeros): where no stretch is more, its neighbours tell.
    std::size_t besideNuls = 0;
    // A stretch counts once, also where it holds pieces of two characters
    // (last bytes after NULs, then a lead before more).
    std::size_t besideCounted = SIZE_MAX;
    const auto beside = [&] {
        if (besideCounted != invalid) ++besideNuls;
        besideCounted = invalid;
    };
    std::size_t nulRuns = 0;
    if (const std::size_t lead = leadingMark(p, n)) {
        scan.nuls = lead - 3;
        scan.markBytes = 3;
        p += lead;
        n -= lead;
    }
    const std::size_t lead = scan.markBytes ? scan.nuls + 3 : 0;
    for (std::size_t i = 0; i < n;) {
        const std::size_t run = plainAsciiRun(p + i, n - i);
        i += run;
        scan.repairedBytes += run;
        scan.windows1252Bytes += run;
        if (i == n) break;
        if (p[i] == 0) {
            if (scan.firstNul == SIZE_MAX) scan.firstNul = lead + i;
            const NulRunAt r = nulRunAt(p, n, i);
            scan.nuls += r.end - i;
            ++nulRuns;
            const bool cutBefore = invalidEnd == i;
            // A lead and fewer bytes than its character has, NULs after:
            // the NULs stood over the rest of it.
            if (cutBefore && r.orphans == 0 && i - invalidStart < utf8Length(p[invalidStart])) beside();
            if (r.orphans > 0) {
                if (!cutBefore) {
                    // The last bytes of a character whose first ones the NULs stood over.
                    ++invalid;
                    beside();
                    scan.repairedBytes += 3;
                } else {
                    const std::size_t length = utf8Length(p[invalidStart]), k = i - invalidStart;
                    // A character's first bytes before them, and last bytes after
                    // them (its own, or the next character's the NULs took the first of).
                    cutCharacter = cutCharacter || k < length;
                    if (k < length) beside();
                }
                for (std::size_t k = r.end; k < r.end + r.orphans; ++k) {
                    scan.windows1252Bytes += windows1252Length(p[k]);
                    undefined = undefined || undefinedIn1252(p[k]);
                }
                invalidEnd = r.end + r.orphans;
            }
            i = r.end + r.orphans;
            continue;
        }
        if ((p[i] == 0xFE || p[i] == 0xFF) && scan.firstMarkByte == SIZE_MAX) scan.firstMarkByte = lead + i;
        std::size_t bad = 0;
        char32_t cp = 0;
        const std::size_t len = utf8Sequence(p + i, n - i, bad, cp);
        const std::size_t taken = len ? len : bad;
        for (std::size_t k = 0; k < taken; ++k)
            scan.windows1252Bytes += windows1252Length(p[i + k]);
        if (len && cp == 0xFEFF) {
            // A byte-order mark inside a line (files joined there) is no text.
            scan.markBytes += 3;
            i += len;
            continue;
        }
        if (len) {
            if (likelyInLog(cp)) {
                likely = true;
            } else {
                unlikely = true;
                pairsRead = pairsRead && len == 2 && followsLetterIn1252(p[i + 1]);
            }
            scan.repairedBytes += len;
        } else {
            if (i != invalidEnd) ++invalid;
            invalidStart = i;
            invalidEnd = i + taken;
            for (std::size_t k = 0; k < taken; ++k)
                undefined = undefined || undefinedIn1252(p[i + k]);
            scan.repairedBytes += 3;
        }
        i += taken;
    }
    const bool multibyte = likely || unlikely;
    // A NUL after every character or so is wide text read as bytes, not NULs
    // over pieces of characters; a line of no more than a few pieces is none.
    if (nulRuns >= 4 && nulRuns * 4 >= n) besideNuls = 0;
    if (invalid > 0)
        // Several bytes that read as Windows-1252 text are that; one stretch
        // beside UTF-8 characters (not Windows-1252 pairs) is a damaged one.
        scan.kind = (multibyte && (likely || !pairsRead) && (invalid == 1 || undefined)) ||
                            ((cutCharacter || multibyte) && invalid == besideNuls)
                        ? LineKind::damaged
                        : LineKind::foreign;
    else if (likely)
        scan.kind = LineKind::utf8;
    else if (unlikely)
        scan.kind = LineKind::candidate;
    scan.pairsRead = scan.kind == LineKind::candidate && pairsRead;
    scan.cutUtf8 = scan.kind == LineKind::damaged && likely && invalid == besideNuls;
    if (invalid > 0 && invalid == besideNuls && scan.kind == LineKind::foreign) {
        // Read as Windows-1252 where the text on either side is that.
        scan.kind = LineKind::candidate;
        scan.pieces = true;
    }
    return scan;
}

CandidateKind candidateKind(const LineScan& scan) {
    return scan.pieces      ? CandidateKind::pieces
           : scan.pairsRead ? CandidateKind::pairsRead
                            : CandidateKind::pairs;
}

enum class Reading : unsigned char { asIs, repaired, windows1252 };

// How a line of the scan's kind reads after the lines before it, and the state
// after it. A candidate is settled by its neighbours (candidateReading) and
// changes nothing.
Reading reading(const LineScan& scan, EightBitState& state) {
    switch (scan.kind) {
    case LineKind::ascii:
    case LineKind::candidate:
        return Reading::asIs;
    case LineKind::utf8:
        state = EightBitState::utf8;
        return Reading::asIs;
    case LineKind::damaged:
        // A damaged character among UTF-8 ones, first thing in the text too;
        // after Windows-1252 only pieces that NULs cut beside characters a
        // log may well hold ("山田太" and a lead before a run).
        if (state == EightBitState::windows1252 && !scan.cutUtf8) break;
        state = EightBitState::utf8;
        return Reading::repaired;
    case LineKind::foreign:
        break;
    }
    state = EightBitState::windows1252;
    return Reading::windows1252;
}

// A line that is UTF-8 of characters Windows-1252 pairs make reads as
// Windows-1252 only where the text around it is Windows-1252: the lines
// beyond ASCII before and after it that are no such candidates (`before`,
// `after`; `open` where there are none) both, or one of them where each of
// its pairs reads as a letter and a quote, a dash or a space ("ß“"). Pieces
// of characters beside NULs do where one side is and the other no UTF-8 (a
// Windows-1252 letter before zeros at a file's end, "Café").
bool candidateIs1252(EightBitState before, EightBitState after, CandidateKind kind) {
    const bool ansiBefore = before == EightBitState::windows1252;
    const bool ansiAfter = after == EightBitState::windows1252;
    switch (kind) {
    case CandidateKind::pairs:
        break;
    case CandidateKind::pairsRead:
        return ansiBefore || ansiAfter;
    case CandidateKind::pieces:
        return (ansiBefore && after != EightBitState::utf8) || (ansiAfter && before != EightBitState::utf8);
    }
    return ansiBefore && ansiAfter;
}

std::size_t readLength(Reading r, const LineScan& scan, std::size_t bytes) {
    switch (r) {
    case Reading::asIs:
        return bytes - scan.nuls - scan.markBytes;
    case Reading::repaired:
        return scan.repairedBytes;
    case Reading::windows1252:
        break;
    }
    return scan.windows1252Bytes;
}

struct Stop {
    std::size_t at;
    std::optional<PartStart> next;
};

// Where the line that holds `from` ends: its line break, or the end.
std::size_t lineEndFrom(const unsigned char* data, std::size_t size, std::size_t from) {
    std::size_t end = from;
    while (end < size && data[end] != '\n' && data[end] != '\r')
        ++end;
    return end;
}

// Calls `look` with where each of the first runs of NULs in [from, end)
// starts, until it returns true. A join's zeros are among a line's first
// runs: a line of many short ones (a crash's damage, never a join) is not
// looked through run by run.
template <typename Look>
void lookAtFirstRuns(const unsigned char* data, std::size_t from, std::size_t end, Look&& look) {
    constexpr int kRunsLooked = 8;
    std::size_t run = from;
    for (int looked = 0; looked < kRunsLooked && run < end; ++looked) {
        const auto* nul = static_cast<const unsigned char*>(std::memchr(data + run, 0, end - run));
        if (!nul) return;
        run = static_cast<std::size_t>(nul - data);
        if (look(run)) return;
        while (run < end && data[run] == 0)
            ++run;
    }
}

// Wide text after a longer run of NULs in the line at `start` (ending at
// `end`), from `from` on (the first run, or others after NULs the line
// starts with or damage before the join): a zeroed block over the end of
// this text and the mark and first characters of wide text joined after it
// (a byte of the mark may be left before it, at the line start too).
std::optional<Stop> wideAfterRunInLine(const unsigned char* data, std::size_t size, std::size_t start,
                                       std::size_t from, std::size_t end) {
    std::optional<Stop> found;
    lookAtFirstRuns(data, from, end, [&](std::size_t run) {
        // NULs the line starts with are looked at where it starts (partAtLineStart).
        if (run == start) return false;
        std::optional<PartStart> after = wideAfterNuls(data + run, size - run);
        if (!after) return false;
        std::size_t cut = run;
        while (cut > start && data[cut - 1] >= 0xFE)
            --cut;
        after->markBytes += run - cut;
        after->strayBytes += run - cut;
        found = Stop{cut, after};
        return true;
    });
    return found;
}

// Where wide text starts inside the line at `start`: a byte-order mark at its
// first byte FE or FF that such text follows; or at its first NUL the ASCII
// of UTF-16 or UTF-32, in a little-endian layout from the byte before or a
// big-endian one from there. Where both read, the bytes after tell
// (wideReadingCost), else the one that opens as a file does, else the
// little-endian one is taken. Not where the line starts (partAtLineStart).
std::optional<Stop> wideInLine(const unsigned char* data, std::size_t size, std::size_t start,
                               const LineScan& scan) {
    if (scan.firstMarkByte != SIZE_MAX && scan.firstMarkByte > 0 && scan.firstMarkByte < scan.firstNul) {
        const std::size_t at = start + scan.firstMarkByte;
        if (const std::optional<PartStart> mark = markedTextAt(data + at, size - at)) return Stop{at, mark};
        // One that lost its second byte to a NUL is one all the same.
        if (const std::optional<PartStart> mark = damagedMarkAt(data + at, size - at)) return Stop{at, mark};
    }
    if (scan.firstNul == SIZE_MAX) return std::nullopt;
    // Wide text at the run of NULs at `nul` (its first NUL after its first
    // character in a little-endian layout, before it in a big-endian one); a
    // character or two of it may be damaged: it is looked for a few bytes on too.
    // `fromLineStart` where the line is text of that layout from its start
    // on (after the NULs it starts with: a NUL after every character).
    bool fromLineStart = false;
    std::size_t textStart = start;
    while (textStart < size && data[textStart] == 0)
        ++textStart;
    const auto wideAt = [&](std::size_t nul) -> std::optional<Stop> {
        // A mark whose first byte the NUL took (00 FF, 00 FE) reads as that
        // mark, as one that lost its second byte does; or one of the other
        // byte order that lost its second byte stands a byte on, the NUL
        // before it one over this line's end.
        if (const std::optional<LostByteMark> lost = lostByteMarkAtNul(data + nul, size - nul)) {
            const PartStart& mark = lost->mark;
            if (lost->at == 1)
                return Stop{nul, PartStart{mark.encoding, mark.markBytes + 1, mark.strayBytes + 1}};
            return Stop{nul, PartStart{mark.encoding, mark.markBytes}};
        }
        constexpr std::size_t kDamaged = 4;
        for (std::size_t at = nul; at < nul + kDamaged && at < size; ++at) {
            std::optional<Stop> little, big;
            if (std::optional<PartStart> s = wideStartAt(data + at - 1, size - at + 1, true);
                s && s->markBytes == 0) {
                // Text of that layout from the line start on is no change.
                if (at - 1 == textStart) {
                    fromLineStart = true;
                    return std::nullopt;
                }
                little = Stop{at - 1, s};
            }
            // A UTF-8 mark there is no wide text: the line's reading leaves it out.
            if (std::optional<PartStart> s = wideStartAt(data + at, size - at, true);
                s && s->encoding != TextEncoding::utf8 &&
                (s->markBytes == 0 || markedTextAt(data + at, size - at)))
                big = Stop{at, s};
            // Big-endian ASCII from here reads alike as little-endian a byte
            // on (after NULs of a zeroed mark): both are looked at.
            if (big && !little && big->next->encoding == TextEncoding::utf16be && big->next->markBytes == 0 &&
                at + 1 < size)
                if (std::optional<PartStart> s = wideStartAt(data + at + 1, size - at - 1, true);
                    s && s->encoding == TextEncoding::utf16le && s->markBytes == 0)
                    little = Stop{at + 1, s};
            if (little && big) {
                // Alike, the one that opens as a file does (ASCII of UTF-16
                // reads alike a byte off in the other byte order).
                const int bigCost = wideReadingCost(data, size, big->at, big->next->encoding);
                const int littleCost = wideReadingCost(data, size, little->at, little->next->encoding);
                const auto opens = [&](const Stop& s) {
                    return opensFileAt(data + s.at, size - s.at, s.next->encoding);
                };
                if (bigCost < littleCost || (bigCost == littleCost && opens(*big) && !opens(*little)))
                    little.reset();
            }
            if (!little && !big) continue;
            Stop stop = little ? *little : *big;
            // NULs and bytes of a mark before it are no text of either.
            std::size_t cut = stop.at;
            while (cut > start + 1 && (data[cut - 1] == 0 || data[cut - 1] >= 0xFE))
                --cut;
            stop.next->markBytes += stop.at - cut;
            stop.next->strayBytes += stop.at - cut;
            stop.at = cut;
            return stop;
        }
        return std::nullopt;
    };
    const std::size_t firstNul = start + scan.firstNul;
    if (scan.firstNul > 0)
        if (std::optional<Stop> stop = wideAt(firstNul); stop || fromLineStart) return stop;
    const std::size_t end = lineEndFrom(data, size, firstNul);
    if (std::optional<Stop> stop = wideAfterRunInLine(data, size, start, firstNul, end)) return stop;
    // Else at the line's next runs: a NUL or two of damage in eight-bit text
    // may stand before the wide text joined after it.
    std::size_t afterFirst = firstNul;
    while (afterFirst < end && data[afterFirst] == 0)
        ++afterFirst;
    std::optional<Stop> found;
    lookAtFirstRuns(data, afterFirst, end, [&](std::size_t nul) {
        found = wideAt(nul);
        return found || fromLineStart;
    });
    return found;
}

// A UTF-8 mark inside the line from `start` to `end` that a log's first line
// follows: a file joined after a line its file did not end (no final line
// feed). Elsewhere a mark inside a line is only left out.
std::optional<Stop> markedFileInLine(const unsigned char* data, std::size_t size, std::size_t start,
                                     std::size_t end) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    const std::string_view line(reinterpret_cast<const char*>(data + start), end - start);
    for (std::size_t k = line.find(kMark, 1); k != std::string_view::npos; k = line.find(kMark, k + 1)) {
        const std::size_t at = start + k;
        if (opensFileAt(data + at + kMark.size(), size - at - kMark.size(), TextEncoding::utf8))
            return Stop{at, PartStart{TextEncoding::utf8, kMark.size()}};
    }
    return std::nullopt;
}

// The line that holds the byte at `i`: from the line start at or after
// `floor` to past its end, at most `to`. Lines end at a line feed or a
// carriage return alone, as a classic Mac OS text ends them.
struct LineSpan {
    std::size_t start, end;
};
LineSpan lineAround(const unsigned char* data, std::size_t floor, std::size_t i, std::size_t to) {
    std::size_t start = i;
    while (start > floor && data[start - 1] != '\n' && data[start - 1] != '\r')
        --start;
    std::size_t end = i;
    while (end < to && data[end] != '\n' && data[end] != '\r')
        ++end;
    return LineSpan{start, std::min(end + 1, to)};
}

// Goes through the lines of [from, to), handing runs of plain ASCII lines to
// `plain(from, to)` and every other line, with what it holds, to
// `line(begin, end, scan)`. With `partBegin` set, stops at the first line
// start from it on where another encoding begins (partAtLineStart).
template <typename Plain, typename Line>
Stop walkLines(std::string_view bytes, std::size_t from, std::size_t to, std::optional<std::size_t> partBegin,
               Plain&& plain, Line&& line) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t handed = from; // a line start: all before it was handed over
    for (std::size_t i = from; i < to;) {
        i += plainAsciiRun(data + i, to - i);
        if (i >= to) break;
        const auto [start, end] = lineAround(data, handed, i, to);
        const unsigned char c = data[i];
        if (partBegin && ((c == 0 && i - start <= 3) || (i == start && c >= 0xEF))) {
            // Where the line before ends in NULs too (a NUL after every
            // character behind a UTF-8 mark), they are no change.
            const bool byLayout = start < 2 || data[start - 2] != 0;
            if (std::optional<PartStart> next =
                    partAtLineStart(data + start, bytes.size() - start, byLayout, start == *partBegin)) {
                plain(handed, start);
                return Stop{start, next};
            }
        }
        plain(handed, start);
        const LineScan scan = scanLine(data + start, end - start);
        if (partBegin) {
            // Wide text joined inside the line (a file without a final line feed before it).
            std::optional<Stop> stop = wideInLine(data, bytes.size(), start, scan);
            // Or a file behind a UTF-8 mark.
            if (!stop && scan.markBytes > 0) stop = markedFileInLine(data, bytes.size(), start, end);
            if (stop) {
                line(start, stop->at, scanLine(data + start, stop->at - start));
                return *stop;
            }
        }
        line(start, end, scan);
        i = handed = end;
    }
    plain(handed, to);
    return Stop{to, std::nullopt};
}

// Adds candidates settled between the states `before` and `after` to `into`.
void settle(const PendingCandidates& pending, EightBitState before, EightBitState after,
            EightBitOutcome& into) {
    for (std::size_t k = 0; k < kCandidateKinds; ++k) {
        if (pending.lines[k] == 0) continue;
        if (candidateIs1252(before, after, static_cast<CandidateKind>(k))) {
            into.bytes += pending.windows1252Bytes[k];
            into.windows1252Lines += pending.lines[k];
            into.changed = true;
        } else {
            into.bytes += pending.utf8Bytes[k];
            into.utf8Characters = true;
        }
    }
    into.changed = into.changed || pending.changed;
}

// Where the next line beyond ASCII that is no candidate starts in [from, to),
// and the state it leaves after `state`; `to` and `atEnd` when there is none.
struct NextLine {
    std::size_t at;
    EightBitState state;
};
NextLine nextSettlingLine(const unsigned char* data, std::size_t from, std::size_t to, EightBitState state,
                          EightBitState atEnd) {
    for (std::size_t i = from; i < to;) {
        i += plainAsciiRun(data + i, to - i);
        if (i >= to) break;
        const auto [start, end] = lineAround(data, from, i, to);
        const LineScan scan = scanLine(data + start, end - start);
        if (scan.kind != LineKind::ascii && scan.kind != LineKind::candidate) {
            reading(scan, state);
            return NextLine{start, state};
        }
        i = end;
    }
    return NextLine{to, atEnd};
}

// Where the first bytes of a UTF-8 character, fewer than it has, start
// that end the line (from `lineStart`) at `s`; `s` where there are none.
std::size_t cutLeadAt(const unsigned char* d, std::size_t lineStart, std::size_t s) {
    std::size_t from = s;
    while (from > lineStart && s - from < 3 && (d[from - 1] & 0xC0) == 0x80)
        --from;
    return from > lineStart && utf8Length(d[from - 1]) > s - from + 1 ? from - 1 : s;
}

// The pieces of a UTF-8 character that a long run of NULs [s, e) cut, on
// either side of it: a lead byte (on the line, from `lineStart`) with fewer
// continuation bytes than it needs before the run, continuation bytes after
// it. They are lost with the run's text, made NULs (`e` moved past those
// after), so that neither side reads as a line of Windows-1252 for them.
// Whether there were any.
bool dropCutCharacter(unsigned char* d, std::size_t lineStart, std::size_t s, std::size_t& e,
                      std::size_t end) {
    const std::size_t lead = cutLeadAt(d, lineStart, s);
    bool dropped = lead < s;
    std::memset(d + lead, 0, s - lead);
    std::size_t to = e;
    while (to < end && to - e < 3 && (d[to] & 0xC0) == 0x80)
        ++to;
    if (to > e && to < end) {
        std::memset(d + e, 0, to - e);
        e = to;
        dropped = true;
    }
    return dropped;
}

// The bytes of a UTF-8 character after NULs at [s, e) that its first bytes
// before them (on the line, from `lineStart`) begin: how many follow the
// NULs, or 0 where the NULs stand between characters.
std::size_t characterAcrossNuls(const unsigned char* d, std::size_t lineStart, std::size_t s, std::size_t e,
                                std::size_t end) {
    for (std::size_t k = 1; k <= 3 && s >= lineStart + k; ++k) {
        const unsigned char c = d[s - k];
        if ((c & 0xC0) == 0x80) continue;
        if (c < 0xC2 || c > 0xF4) return 0;
        const std::size_t length = c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // More NULs than the bytes it lacks may have stood over its end and
        // the first bytes of the next: the bytes after them are no part of it.
        if (length <= k || e - s > length - k || e + (length - k) > end) return 0;
        unsigned char whole[4];
        std::memcpy(whole, d + s - k, k);
        std::memcpy(whole + k, d + e, length - k);
        std::size_t bad = 0;
        char32_t cp = 0;
        return utf8Sequence(whole, length, bad, cp) == length ? length - k : 0;
    }
    return 0;
}

} // namespace

NulRunsMarked markNulRuns(char* text, std::size_t size, std::size_t begin, std::size_t end) {
    auto* d = reinterpret_cast<unsigned char*>(text);
    // Short runs, one in every four bytes or more: wide text read as bytes.
    std::size_t shortRuns = 0;
    for (std::size_t at = begin; at < end && shortRuns * 4 < end - begin;) {
        const auto* z = static_cast<const unsigned char*>(std::memchr(d + at, 0, end - at));
        if (!z) break;
        std::size_t e = static_cast<std::size_t>(z - d);
        const std::size_t s = e;
        while (e < end && d[e] == 0)
            ++e;
        shortRuns += e - s < 4 ? 1 : 0;
        at = e;
    }
    const bool wideLayout = shortRuns * 4 >= end - begin;
    NulRunsMarked out;
    const auto gap = [&](std::size_t at, std::size_t bytes, bool lineStart) {
        if (out.gaps.size() < kMostNulGaps) out.gaps.push_back(NulGap{at, bytes, lineStart});
        ++out.count;
        out.bytes += bytes;
    };
    // Line breaks (CR and LF bytes, each counted) before `counted`: they
    // stay as they are in the text read, so they place a line start there.
    std::size_t breaks = 0, counted = begin;
    // Most texts hold no CR: their line feeds are found a word at a time.
    const bool returns = std::memchr(d + begin, '\r', end - begin) != nullptr;
    const bool returnsEndLines =
        returns && endsLinesWithCarriageReturns(std::string_view(text + begin, end - begin));
    const auto countBreaksTo = [&](std::size_t to) {
        if (to <= counted) return;
        if (returns) {
            for (std::size_t k = counted; k < to; ++k)
                breaks += static_cast<std::size_t>(d[k] == '\n') + static_cast<std::size_t>(d[k] == '\r');
        } else {
            for (const unsigned char* p = d + counted;;) {
                p = static_cast<const unsigned char*>(
                    std::memchr(p, '\n', static_cast<std::size_t>(d + to - p)));
                if (!p) break;
                ++breaks;
                ++p;
            }
        }
        counted = to;
    };
    const auto brokenLine = [&](std::size_t key) {
        if (out.brokenLines.empty() || out.brokenLines.back() != key) out.brokenLines.push_back(key);
    };
    constexpr std::size_t kAcrossCharacter = 16; // NULs put into a character, not over text
    constexpr std::size_t kLayoutRun = 4;        // the longest run of wide text's layout read as bytes
    // The text at `at` up to the line's end or the next NUL, at most 64 bytes.
    const auto head = [&](std::size_t at) {
        std::size_t n = 0;
        while (at + n < end && n < 64 && d[at + n] != 0 && d[at + n] != '\n' && d[at + n] != '\r')
            ++n;
        return std::string_view(text + at, n);
    };
    // Whether that is what is left of a line that opens an entry, after
    // `lost` characters, or before more NULs or the end cut it short.
    const auto leftOpens = [&](std::size_t at, std::size_t lost) {
        const std::string_view h = head(at);
        const bool cut = at + h.size() >= end || d[at + h.size()] == 0;
        return lineOpensLogEntry(h) || restOpensLogEntry(h, lost, cut);
    };
    std::size_t lineStart = begin, scanned = begin; // the line's start, looked for up to `scanned`
    for (std::size_t pos = begin; pos < end;) {
        const auto* z = static_cast<const unsigned char*>(std::memchr(d + pos, 0, end - pos));
        if (!z) break;
        const auto s = static_cast<std::size_t>(z - d);
        std::size_t e = s;
        while (e < end && d[e] == 0)
            ++e;
        // A carriage return ends a line where the text ends its lines so,
        // or before a line feed; before NULs in other text, they took its line feed.
        for (std::size_t q = s; q > scanned; --q)
            if (d[q - 1] == '\n' || (d[q - 1] == '\r' && (returnsEndLines || d[q] == '\n'))) {
                lineStart = q;
                break;
            }
        scanned = e;
        pos = e;
        // The end of the bytes, after NULs and line breaks alone: a
        // zero-filled end, over the end of a line or after a whole one.
        std::size_t rest = e;
        while (rest < end && (d[rest] == 0 || d[rest] == '\n' || d[rest] == '\r'))
            ++rest;
        const bool layout = wideLayout && e - s < kLayoutRun;
        if (rest == end && end == size) {
            // NULs each alone: the layout's, at the end as anywhere.
            if (layout && std::search_n(d + s, d + end, 2, 0) == d + end) break;
            out.tailBytes = static_cast<std::size_t>(std::count(d + s, d + end, 0));
            countBreaksTo(s);
            out.tailLine = breaks;
            out.tailCutsLine = s != lineStart;
            break;
        }
        const bool atLineStart = s == lineStart;
        if (e == end) { // the end of the part, another following
            gap(e, e - s, atLineStart);
            continue;
        }
        if (!atLineStart && e - s <= kAcrossCharacter)
            if (const std::size_t tail = characterAcrossNuls(d, lineStart, s, e, end)) {
                // They may have stood over text as well: told, though the line reads on.
                std::rotate(d + s, d + e, d + e + tail);
                out.changed = true;
                pos = e + tail;
                gap(s + tail, e - s, false);
                continue;
            }
        // Any other run may have stood over text, however short: a reader
        // cannot tell NULs put in from NULs over text. What follows it is
        // read apart from the line before it.
        if (layout && !(d[e] == '\n' || d[e] == '\r') && !leftOpens(e, e - s)) continue;
        if (layout && (d[e] == '\n' || d[e] == '\r' || atLineStart)) continue;
        const std::size_t runBytes = e - s;
        if (runBytes > kAcrossCharacter && dropCutCharacter(d, lineStart, s, e, end)) {
            out.changed = true;
            scanned = e;
            pos = e;
        }
        countBreaksTo(s);
        if (d[e] == '\n' || d[e] == '\r') {
            // The end of a line cut short, or NULs on a line of their own:
            // the line after the break is the first after the run.
            gap(e, runBytes, false);
            if (!atLineStart) {
                countBreaksTo(e);
                out.cutEnds.push_back(breaks);
            }
            countBreaksTo(e + (d[e] == '\r' && e + 1 < end && d[e + 1] == '\n' ? 2 : 1));
            brokenLine(breaks);
            continue;
        }
        if (atLineStart) {
            gap(e, runBytes, true);
            brokenLine(breaks);
            continue;
        }
        // Inside a line: the break goes in the NULs' place, so the text
        // before ends its line and the text after opens its own. Pieces of
        // characters they cut read as one U+FFFD beside a NUL, where there
        // is room for one; else they are lost with the run's text.
        std::size_t lead = cutLeadAt(d, lineStart, s);
        if (lead < s) {
            // The character they stand inside: its last bytes after them go with the run.
            const std::size_t lacks = utf8Length(d[lead]) - (s - lead);
            while (e - s < lacks && e < end && (d[e] & 0xC0) == 0x80)
                d[e++] = 0;
        }
        std::size_t orphans = 0; // the last bytes of a character whose lead they took
        while (e + orphans < end && orphans < 3 && (d[e + orphans] & 0xC0) == 0x80)
            ++orphans;
        std::size_t breakAt = e - 1;
        if (lead < s && orphans > 0 && e - lead >= 3) {
            // Both sides of the run: the pieces open the text after it, a
            // NUL between them, and read as one U+FFFD there.
            const unsigned char first = d[lead];
            std::memset(d + lead, 0, e - lead);
            breakAt = lead;
            d[lead + 1] = first;
        } else {
            if (orphans > 0 && e - s < 2) {
                std::memset(d + e, 0, orphans);
                e += orphans;
                orphans = 0;
            }
            if (lead < s && e - lead < 3) {
                std::memset(d + lead, 0, s - lead);
                lead = s;
            }
            if (lead < s) std::memset(d + lead + 1, 0, s - lead - 1);
            breakAt = orphans > 0 ? e - 2 : e - 1;
        }
        d[breakAt] = '\n';
        out.changed = true;
        scanned = e;
        pos = e;
        lineStart = breakAt + 1;
        out.putInBreaks.push_back(breaks);
        out.cutEnds.push_back(breaks);
        ++breaks;
        counted = e;
        gap(e, runBytes, true);
        brokenLine(breaks);
    }
    return out;
}

void countNulGapLines(std::vector<NulGap>& gaps, std::string_view bytes, std::size_t begin) {
    std::size_t from = begin, lines = 0;
    for (NulGap& g : gaps) {
        lines +=
            static_cast<std::size_t>(std::count(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                                                bytes.begin() + static_cast<std::ptrdiff_t>(g.at), '\n'));
        from = g.at;
        g.at = lines;
    }
}

void placeAtLineBreaks(std::vector<std::size_t>& keys, std::string_view text, bool atBreak) {
    if (keys.empty()) return;
    const bool returns = text.find('\r') != std::string_view::npos;
    std::size_t seen = 0, at = 0, kept = 0; // line breaks in text[0, at)
    for (const std::size_t key : keys) {
        const std::size_t wanted = atBreak ? key + 1 : key;
        while (seen < wanted && at < text.size()) {
            if (!returns) {
                // Only line feeds: the next one a word at a time.
                const std::size_t lf = text.find('\n', at);
                if (lf == std::string_view::npos) {
                    at = text.size();
                    break;
                }
                at = lf + 1;
                ++seen;
                continue;
            }
            const char c = text[at++];
            seen += static_cast<std::size_t>(c == '\n' || c == '\r');
        }
        if (seen < wanted) break; // beyond the text's reading
        keys[kept++] = atBreak ? at - 1 : at;
    }
    keys.resize(kept);
}

void placeNulGaps(std::vector<NulGap>& gaps, std::string_view text) {
    std::size_t to = 0, textLines = 0;
    for (NulGap& g : gaps) {
        // The start of the line, or the line feed of one cut short.
        const std::size_t wanted = g.lineStart ? g.at : g.at + 1;
        while (textLines < wanted) {
            const std::size_t lf = text.find('\n', to);
            if (lf == std::string_view::npos) {
                to = text.size();
                break;
            }
            ++textLines;
            to = lf + 1;
        }
        g.at = g.lineStart || to == 0 ? to : to - 1;
    }
}

EightBitPlan planEightBit(std::string_view bytes, std::size_t begin, EightBitState start) {
    EightBitPlan plan;
    plan.bytes = bytes;
    plan.begin = begin;
    // Slices of about kSlice bytes, each ending after a line feed.
    std::vector<std::size_t> cuts{begin};
    while (bytes.size() - cuts.back() > kSlice) {
        const std::size_t lf = bytes.find('\n', cuts.back() + kSlice);
        if (lf == std::string_view::npos || lf + 1 >= bytes.size()) break;
        cuts.push_back(lf + 1);
    }
    cuts.push_back(bytes.size());
    plan.slices.resize(cuts.size() - 1);
    std::vector<Stop> stops(plan.slices.size(), Stop{0, std::nullopt});
    runInParallel(plan.slices.size(), [&](std::size_t k) {
        EightBitSlice& s = plan.slices[k];
        s.begin = cuts[k];
        EightBitState states[3] = {EightBitState::open, EightBitState::utf8, EightBitState::windows1252};
        for (int st = 0; st < 3; ++st)
            s.from[st].end = states[st];
        stops[k] = walkLines(
            bytes, cuts[k], cuts[k + 1], begin,
            [&](std::size_t a, std::size_t b) {
                for (EightBitOutcome& o : s.from)
                    o.bytes += b - a;
            },
            [&](std::size_t a, std::size_t b, const LineScan& scan) {
                s.nuls += scan.nuls;
                for (EightBitOutcome& o : s.from) {
                    if (scan.kind == LineKind::candidate) {
                        // Settled by the next line that is no candidate.
                        PendingCandidates& p = o.trailing;
                        const auto kind = static_cast<std::size_t>(candidateKind(scan));
                        ++p.lines[kind];
                        p.utf8Bytes[kind] += readLength(Reading::repaired, scan, b - a);
                        p.windows1252Bytes[kind] += scan.windows1252Bytes;
                        p.changed = p.changed || scan.nuls > 0 || scan.markBytes > 0;
                        continue;
                    }
                    const EightBitState before = o.end;
                    const Reading r = reading(scan, o.end);
                    if (scan.kind != LineKind::ascii) {
                        settle(o.trailing, before, o.end, o);
                        o.trailing = PendingCandidates{};
                        if (o.first == EightBitState::open) o.first = o.end;
                    }
                    o.bytes += readLength(r, scan, b - a);
                    o.windows1252Lines += r == Reading::windows1252;
                    o.utf8Characters =
                        o.utf8Characters || (r != Reading::windows1252 && scan.kind != LineKind::ascii);
                    o.changed = o.changed || r != Reading::asIs || scan.nuls > 0 || scan.markBytes > 0;
                }
            });
        s.end = stops[k].at;
    });
    // The text ends at the first slice that stops early.
    std::size_t last = 0;
    while (last + 1 < plan.slices.size() && !stops[last].next)
        ++last;
    plan.slices.resize(last + 1);
    plan.end = plan.slices.back().end;
    plan.next = stops[last].next;

    // The state each slice starts in, and what settles the candidates at its end.
    EightBitState state = start;
    std::vector<std::size_t> unsettled;
    for (std::size_t k = 0; k < plan.slices.size(); ++k) {
        EightBitSlice& s = plan.slices[k];
        s.start = state;
        const EightBitOutcome& o = s.from[static_cast<int>(state)];
        if (o.first != EightBitState::open) {
            for (const std::size_t j : unsettled)
                plan.slices[j].after = o.first;
            unsettled.clear();
        }
        unsettled.push_back(k);
        state = o.end;
    }
    bool changed = false;
    for (EightBitSlice& s : plan.slices) {
        EightBitOutcome o = s.from[static_cast<int>(s.start)];
        settle(o.trailing, o.end, s.after, o);
        s.at = plan.outputSize;
        plan.outputSize += o.bytes;
        plan.windows1252Lines += o.windows1252Lines;
        plan.utf8Characters = plan.utf8Characters || o.utf8Characters;
        plan.droppedNuls += s.nuls;
        changed = changed || o.changed;
    }
    plan.unchanged = !changed;
    return plan;
}

EightBitDecoded decodeEightBit(const EightBitPlan& plan, bool releaseInput) {
    const auto* data = reinterpret_cast<const unsigned char*>(plan.bytes.data());
    EightBitDecoded out;
    out.text = FileText::withRoomFor(plan.outputSize);
    adviseHugePages(out.text.data(), plan.outputSize);
    const std::size_t slices = plan.slices.size();
    std::vector<std::vector<std::size_t>> replaced(slices);
    std::vector<std::size_t> windows1252At(slices, plan.outputSize);
    runInParallel(slices, [&](std::size_t k) {
        const EightBitSlice& s = plan.slices[k];
        char* const to = out.text.data();
        std::size_t o = s.at;
        EightBitState state = s.start;
        NextLine settling{0, EightBitState::open}; // for the candidates before `settling.at`
        walkLines(
            plan.bytes, s.begin, s.end, std::nullopt,
            [&](std::size_t a, std::size_t b) {
                std::memcpy(to + o, data + a, b - a);
                o += b - a;
            },
            [&](std::size_t a, std::size_t b, const LineScan& scan) {
                Reading r = Reading::asIs;
                if (scan.kind == LineKind::candidate) {
                    if (a >= settling.at) settling = nextSettlingLine(data, b, s.end, state, s.after);
                    if (candidateIs1252(state, settling.state, candidateKind(scan))) r = Reading::windows1252;
                } else {
                    r = reading(scan, state);
                }
                const std::size_t lead = scan.markBytes ? leadingMark(data + a, b - a) : 0;
                const unsigned char* p = data + a + lead;
                const std::size_t n = b - a - lead;
                if (r == Reading::windows1252) {
                    windows1252At[k] = std::min(windows1252At[k], o);
                    o += convertWindows1252(p, n, to + o);
                    return;
                }
                bool noted = false;
                const auto replace = [&] {
                    if (!noted) replaced[k].push_back(o);
                    noted = true;
                    std::memcpy(to + o, "\xEF\xBF\xBD", 3);
                    o += 3;
                };
                std::size_t invalidEnd = SIZE_MAX; // as scanLine reads the line
                for (std::size_t i = 0; i < n;) {
                    const std::size_t run = plainAsciiRun(p + i, n - i);
                    std::memcpy(to + o, p + i, run);
                    o += run;
                    i += run;
                    if (i == n) break;
                    if (p[i] == 0) {
                        const NulRunAt nuls = nulRunAt(p, n, i);
                        if (nuls.orphans > 0) {
                            if (invalidEnd != i) replace();
                            invalidEnd = nuls.end + nuls.orphans;
                        }
                        i = nuls.end + nuls.orphans;
                        continue;
                    }
                    std::size_t bad = 0;
                    char32_t cp = 0;
                    if (const std::size_t len = utf8Sequence(p + i, n - i, bad, cp)) {
                        if (cp != 0xFEFF) { // a mark is no text
                            std::memcpy(to + o, p + i, len);
                            o += len;
                        }
                        i += len;
                        continue;
                    }
                    replace();
                    invalidEnd = i + bad;
                    i += bad;
                }
            });
        // Bytes read are not read again.
        if (releaseInput) releasePagesOf(data + s.begin, s.end - s.begin);
    });
    for (std::size_t k = 0; k < slices; ++k)
        out.replacedAt.insert(out.replacedAt.end(), replaced[k].begin(), replaced[k].end());
    out.windows1252At = *std::min_element(windows1252At.begin(), windows1252At.end());
    return out;
}

} // namespace quorvane
