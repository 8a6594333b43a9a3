#include "model/text/TextParts.h"

#include "model/text/LineSplitting.h"
#include "model/text/Utf16Text.h"
#include "model/text/Utf8Chars.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

namespace quorvane {

namespace {

constexpr bool isAscii(unsigned char c) {
    return c != 0 && c < 0x80;
}

// ASCII laid out as UTF-16 or UTF-32 text in one byte order: the first two
// to four characters, which must all be there.
std::optional<TextEncoding> wideAsciiAt(const unsigned char* p, std::size_t left) {
    if (left < 8) return std::nullopt;
    if (isAscii(p[0]) && p[1] == 0 && p[2] == 0 && p[3] == 0 && isAscii(p[4]) && p[5] == 0 && p[6] == 0 &&
        p[7] == 0)
        return TextEncoding::utf32le;
    if (p[0] == 0 && p[1] == 0 && p[2] == 0 && isAscii(p[3]) && p[4] == 0 && p[5] == 0 && p[6] == 0 &&
        isAscii(p[7]))
        return TextEncoding::utf32be;
    if (isAscii(p[0]) && p[1] == 0 && isAscii(p[2]) && p[3] == 0 && isAscii(p[4]) && p[5] == 0 &&
        isAscii(p[6]) && p[7] == 0)
        return TextEncoding::utf16le;
    if (p[0] == 0 && isAscii(p[1]) && p[2] == 0 && isAscii(p[3]) && p[4] == 0 && isAscii(p[5]) && p[6] == 0 &&
        isAscii(p[7]))
        return TextEncoding::utf16be;
    return std::nullopt;
}

// Whether four characters of UTF-32LE, none a NUL, stand at `p` (fewer
// where the bytes end, but two at least): where the first characters are no
// ASCII (a name), UTF-16 reads as values beyond Unicode in this layout.
bool utf32leCharactersAt(const unsigned char* p, std::size_t left) {
    std::size_t k = 0;
    for (; k < 4 && 4 * k + 4 <= left; ++k) {
        const unsigned char* u = p + 4 * k;
        if (u[3] != 0 || u[2] > 0x10 || (u[0] | u[1] | u[2]) == 0 || (u[2] == 0 && (u[1] & 0xF8) == 0xD8))
            return false;
    }
    return k >= 2;
}

// A byte-order mark at `p`. FF FE 00 00 is UTF-32 where a UTF-32 character
// follows, or NULs (a zeroed block over the text's start) and then
// characters of UTF-32 in its place; else a UTF-16 mark and a NUL.
std::optional<PartStart> markAt(const unsigned char* p, std::size_t left) {
    if (left >= 4 && p[0] == 0 && p[1] == 0 && p[2] == 0xFE && p[3] == 0xFF)
        return PartStart{TextEncoding::utf32be, 4};
    if (left >= 2 && p[0] == 0xFF && p[1] == 0xFE) {
        if (left >= 8 && p[2] == 0 && p[3] == 0 && (p[4] != 0 || p[5] != 0) && p[6] <= 0x10 && p[7] == 0)
            return PartStart{TextEncoding::utf32le, 4};
        if (left >= 8 && p[2] == 0 && p[3] == 0) {
            std::size_t zeros = 4;
            while (zeros < left && p[zeros] == 0)
                ++zeros;
            if (zeros % 4 == 0 && (wideAsciiAt(p + zeros, left - zeros) == TextEncoding::utf32le ||
                                   utf32leCharactersAt(p + zeros, left - zeros)))
                return PartStart{TextEncoding::utf32le, 4};
        }
        return PartStart{TextEncoding::utf16le, 2};
    }
    if (left >= 2 && p[0] == 0xFE && p[1] == 0xFF) return PartStart{TextEncoding::utf16be, 2};
    if (left >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) return PartStart{TextEncoding::utf8, 3};
    return std::nullopt;
}

// Whether the line at `p` is eight-bit text, as a UTF-8 or Windows-1252 file
// joined after a wide one has it: at least eight bytes without a NUL up to a
// line feed, all of it UTF-8 or starting with a timestamp. A line of UTF-16
// or UTF-32 text has NUL bytes in its ASCII, and one of CJK letters alone is
// no UTF-8 (nor has a timestamp).
bool eightBitLineAt(const unsigned char* p, std::size_t left) {
    constexpr std::size_t kLeast = 8;
    if (left < kLeast || std::memchr(p, 0, kLeast)) return false;
    const auto* lf = static_cast<const unsigned char*>(std::memchr(p, '\n', left));
    const std::size_t length = lf ? static_cast<std::size_t>(lf - p) : left;
    if (length < kLeast || std::memchr(p, 0, length)) return false;
    const std::string_view line(reinterpret_cast<const char*>(p), length);
    // A Windows-1252 line is told by how a log line starts.
    if (lineOpensLogEntry(line)) return true;
    for (std::size_t i = 0; i < line.size();) {
        const utf8::DecodedChar c = utf8::decodeAt(line, i);
        if (c.cp == 0xFFFD && c.length == 1 && static_cast<unsigned char>(line[i]) >= 0x80) return false;
        i += c.length;
    }
    return true;
}

// Whether the first line is text of eight bits: eight-bit text by
// eightBitLineAt, or one without a NUL byte that no NUL follows either (a
// UTF-16 line feed is 0A 00 or 00 0A).
bool firstLineIsEightBit(const unsigned char* p, std::size_t size) {
    const auto* lf = static_cast<const unsigned char*>(std::memchr(p, '\n', size));
    const std::size_t length = lf ? static_cast<std::size_t>(lf - p) : size;
    if (length == 0 && !lf) return false;
    if (std::memchr(p, 0, length)) return false;
    return !lf || length + 1 >= size || lf[1] != 0 || eightBitLineAt(p, size);
}

// How far the first bytes may be looked at to tell UTF-16 by: up to 4 KB,
// but not into a line of eight-bit text joined after the first lines.
std::size_t wideProbeEnd(const unsigned char* p, std::size_t size) {
    const std::size_t probe = std::min<std::size_t>(size, 4096);
    for (std::size_t q = 0; q < probe;) {
        const auto* lf = static_cast<const unsigned char*>(std::memchr(p + q, '\n', probe - q));
        if (!lf) break;
        q = static_cast<std::size_t>(lf - p) + 1;
        if (eightBitLineAt(p + q, size - q)) return q;
        if (q < size && p[q] == 0 && eightBitLineAt(p + q + 1, size - q - 1)) return q + 1;
    }
    return probe;
}

// Printable ASCII and the white space of text: what the characters of a log
// line mostly are.
constexpr bool isText(unsigned char c) {
    return (c >= 0x20 && c < 0x7F) || c == '\t' || c == '\n' || c == '\r';
}

std::size_t unitOf(TextEncoding e) {
    return e == TextEncoding::utf16le || e == TextEncoding::utf16be ? 2 : 4;
}

// Whether the next `chars` characters at `p` (fewer where the bytes end or
// a line feed ends the line, but at least two) are ASCII text in the layout
// of `e`.
bool asciiHolds(const unsigned char* p, std::size_t left, TextEncoding e, std::size_t chars) {
    const std::size_t unit = unitOf(e);
    const bool big = e == TextEncoding::utf16be || e == TextEncoding::utf32be;
    const std::size_t n = std::min(chars, left / unit);
    if (n < 2) return false;
    for (std::size_t k = 0; k < n; ++k) {
        const unsigned char* u = p + k * unit;
        for (std::size_t b = 0; b < unit; ++b) {
            const bool textByte = big ? b == unit - 1 : b == 0;
            if (textByte ? !isText(u[b]) : u[b] != 0) return false;
        }
        if (k >= 1 && u[big ? unit - 1 : 0] == '\n') return true;
    }
    return true;
}

// Whether the bytes at `p` are eight-bit text: `length` bytes of ASCII text
// without a NUL (or all there are, at least a unit's worth of 16).
bool eightBitHolds(const unsigned char* p, std::size_t left, std::size_t length) {
    const std::size_t n = std::min(length, left);
    if (n < 16) return false;
    for (std::size_t k = 0; k < n; ++k)
        if (!isText(p[k])) return false;
    return true;
}

// Whether the unit at `p` is an ASCII character other than NUL in its
// layout: nearly all of a log.
bool plainUnit(const unsigned char* p, std::size_t unit, bool big) {
    const std::size_t textByte = big ? unit - 1 : 0;
    for (std::size_t b = 0; b < unit; ++b)
        if (b == textByte ? !isAscii(p[b]) : p[b] != 0) return false;
    return true;
}

// The number of plain UTF-16 units from `p` on, four at a time.
std::size_t plainUtf16Run(const unsigned char* p, std::size_t units, bool big) {
    const std::uint64_t notAscii = big ? 0x80FF80FF80FF80FFULL : 0xFF80FF80FF80FF80ULL;
    constexpr std::uint64_t kOnes = 0x0001000100010001ULL;
    constexpr std::uint64_t kHigh = 0x8000800080008000ULL;
    std::size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 4 <= units; i += 4) {
            std::uint64_t w;
            std::memcpy(&w, p + 2 * i, 8);
            if ((w & notAscii) != 0 || ((w - kOnes) & ~w & kHigh) != 0) break;
        }
    }
    return i;
}

bool isBig(TextEncoding e) {
    return e == TextEncoding::utf16be || e == TextEncoding::utf32be;
}

// The value of the unit at `p` in the layout.
char32_t unitValue(const unsigned char* p, std::size_t unit, bool big) {
    char32_t v = 0;
    for (std::size_t b = 0; b < unit; ++b)
        v = (v << 8) | p[big ? b : unit - 1 - b];
    return v;
}

// Whether the unit before `at` of wide text in `e` is a line break.
bool lineBreakBefore(const unsigned char* data, std::size_t at, TextEncoding e) {
    const std::size_t unit = unitOf(e);
    if (at < unit) return true;
    const char32_t v = unitValue(data + at - unit, unit, isBig(e));
    return v == '\n' || v == '\r';
}

// Whether the ASCII characters at `p` in the layout of `e` open a log entry.
bool opensEntryAt(const unsigned char* p, std::size_t left, TextEncoding e) {
    constexpr std::size_t kChars = 32;
    const std::size_t unit = unitOf(e);
    const bool big = isBig(e);
    char chars[kChars];
    std::size_t n = 0;
    for (; n < kChars && (n + 1) * unit <= left; ++n) {
        const char32_t v = unitValue(p + n * unit, unit, big);
        if (v == 0 || v >= 0x80) break;
        chars[n] = static_cast<char>(v);
    }
    return lineOpensLogEntry(std::string_view(chars, n));
}

// Whether the ASCII characters at `p` in the layout of `e` are the header
// line a log of columns starts with: only where a file starts.
bool headerLineAt(const unsigned char* p, std::size_t left, TextEncoding e) {
    const std::size_t unit = unitOf(e);
    if (left < kLogHeaderStart.size() * unit) return false;
    for (std::size_t n = 0; n < kLogHeaderStart.size(); ++n)
        if (unitValue(p + n * unit, unit, isBig(e)) != static_cast<unsigned char>(kLogHeaderStart[n]))
            return false;
    return true;
}

// Whether a log's text hardly ever holds the character: controls other than
// white space, unpaired surrogates, private use, noncharacters and values
// beyond Unicode. Text read a byte off holds them often.
constexpr bool unlikelyChar(char32_t v) {
    return (v < 0x20 && v != '\t' && v != '\n' && v != '\r') || (v >= 0x7F && v < 0xA0) ||
           (v >= 0xE000 && v < 0xF900) || (v >= 0xFDD0 && v < 0xFDF0) || (v & 0xFFFE) == 0xFFFE ||
           v > 0x10FFFF;
}

// Whether a letter of Latin-1 stands right beside an East Asian character
// (an ideograph, kana, Hangul), which text hardly has: UTF-16 read a byte off
// makes one of the last byte of such a character and the NUL of the ASCII
// after it (山田太郎 and a blank, 5C 71 75 30 59 2A 90 CE 00 20, read from
// the 71 on end "Î"), or of a NUL and such a byte before it.
constexpr bool latinBesideEastAsian(char32_t v, char32_t before) {
    const auto latin = [](char32_t c) { return c >= 0xA0 && c < 0x100; };
    const auto eastAsian = [](char32_t c) { return c >= 0x2E80 && c < 0xD800; };
    return (latin(v) && eastAsian(before)) || (eastAsian(v) && latin(before));
}

// Whether a letter or digit of ASCII or Latin-1 stands right beside an
// Arabic or Hebrew letter, which text hardly has: such a name in UTF-16 read
// a byte off in the other byte order makes one of its first letter's low
// byte and the NUL before it ("محمد", 45 06 2D 06 ..., read "Eحمد").
constexpr bool latinBesideRightToLeft(char32_t v, char32_t before) {
    const auto latin = [](char32_t c) {
        return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || (c >= 0xC0 && c < 0x100);
    };
    const auto rightToLeft = [](char32_t c) { return c >= 0x05D0 && c < 0x06FF; };
    return (latin(v) && rightToLeft(before)) || (rightToLeft(v) && latin(before));
}

constexpr TextEncoding kWideLayouts[] = {TextEncoding::utf16le, TextEncoding::utf16be, TextEncoding::utf32le,
                                         TextEncoding::utf32be};

// How many characters of ASCII show text of the layout: eight of UTF-16,
// whose ASCII a byte off reads alike; four of UTF-32, which has three NULs to
// each (a name beyond ASCII seldom leaves eight).
constexpr std::size_t asciiToShow(TextEncoding e) {
    return e == TextEncoding::utf32le || e == TextEncoding::utf32be ? 4 : 8;
}

// A few characters of ASCII in the layout of `e` at `p`, then a unit of
// NULs: the first characters of text joined there that zeros took after them.
bool asciiBeforeZeros(const unsigned char* p, std::size_t left, TextEncoding e) {
    constexpr std::size_t kChars = 3;
    const std::size_t unit = unitOf(e);
    for (std::size_t k = 0; (k + 1) * unit <= left && k <= asciiToShow(e); ++k) {
        const unsigned char* u = p + k * unit;
        if (std::all_of(u, u + unit, [](unsigned char b) { return b == 0; })) return k >= kChars;
        if (!plainUnit(u, unit, isBig(e))) return false;
    }
    return false;
}

// Whether ASCII of some wide layout holds from up to a unit before the unit
// at `u` to up to a unit after it (not before `from`): where text read
// afresh after damage may start.
bool asciiAround(const unsigned char* data, std::size_t size, std::size_t u, std::size_t unit,
                 std::size_t from) {
    for (std::size_t d = 0; d + 1 < 2 * unit; ++d) {
        if (u + d < from + unit - 1) continue;
        const std::size_t at = u + d - (unit - 1);
        for (const TextEncoding e : kWideLayouts)
            if (asciiHolds(data + at, size - at, e, asciiToShow(e))) return true;
    }
    return false;
}

// Whether UTF-16 ASCII of `e` at `at` is that of the other byte order a
// byte before, which reads alike: there it shows one character more, so
// that a character beyond ASCII right after does not leave this reading
// out unscored.
bool byteOffOfOther(const unsigned char* data, std::size_t size, std::size_t at, TextEncoding e) {
    if (unitOf(e) != 2 || at == 0) return false;
    const TextEncoding other = isBig(e) ? TextEncoding::utf16le : TextEncoding::utf16be;
    return asciiHolds(data + at, size - at, e, asciiToShow(e) - 1) &&
           asciiHolds(data + at - 1, size - at + 1, other, asciiToShow(other));
}

// How a reading of wide text scores (wideReadingCost), and whether it runs
// on to the end of the bytes rather than into another part.
struct WideReading {
    int cost = 0;
    bool toEnd = true;
};

// What ends a reading of wide text from `at` at its unit at `u`: eight-bit
// text, a byte-order mark with its text (another part), or damage, a NUL
// where this layout has none with ASCII read afresh around it. `cost` is
// what the reading scored up to there (`afterBreak`: a line break last).
std::optional<WideReading> readingStop(const unsigned char* data, std::size_t size, std::size_t at,
                                       std::size_t u, TextEncoding e, int cost, bool afterBreak) {
    constexpr std::size_t kEightBit = 32;
    const std::size_t unit = unitOf(e);
    const unsigned char* p = data + u;
    const bool zero = std::find(p, p + unit, 0) != p + unit;
    if (!zero && eightBitHolds(p, size - u, kEightBit))
        return WideReading{afterBreak ? cost : cost + 4, false};
    // What follows another part's mark says nothing of this reading, which
    // should fill whole units up to it.
    if (std::any_of(p, p + unit, [](unsigned char b) { return b >= 0xFE; }))
        for (std::size_t m = std::max(u, at + 4) - 3; m < u + unit; ++m)
            if (m > at && markedTextAt(data + m, size - m))
                return WideReading{(m - at) % unit == 0 ? cost : cost + 4, false};
    // Damage (or another layout joined): what follows is read afresh from
    // there, so it says nothing of this reading, whose line break cut there
    // counts still.
    if (zero && !plainUnit(p, unit, isBig(e)) && !asciiHolds(p + unit, size - u - unit, e, 2) &&
        asciiAround(data, size, u, unit, at)) {
        const bool cutBreak =
            std::any_of(p, p + unit, [](unsigned char b) { return b == '\n' || b == '\r'; });
        return WideReading{cutBreak ? cost - 1 : cost, false};
    }
    return std::nullopt;
}

WideReading readWide(const unsigned char* data, std::size_t size, std::size_t at, TextEncoding e) {
    constexpr std::size_t kWindow = 16 * 1024;
    const std::size_t unit = unitOf(e);
    const bool big = isBig(e);
    // Readings from a few bytes apart are scored up to the same place. They
    // often start where zeros a crash left end, at the end of a disk block
    // (a multiple of 512 bytes): the places are put where no such start and
    // one a byte or two beside it lead to two of them.
    constexpr std::size_t kWindowEnds = 4096, kAwayFromBlocks = 2109;
    const auto endFrom = [&](std::size_t length) {
        return std::min(size, (at + length + kAwayFromBlocks) / kWindowEnds * kWindowEnds);
    };
    std::size_t end = endFrom(kWindow);
    constexpr std::size_t kMostSkipped = 1024 * 1024;
    std::size_t skipped = 0; // bytes of NUL runs the window reaches past
    int cost = 0;
    bool afterBreak = true;
    char32_t before = 0;
    std::size_t u = at;
    for (; u + unit <= end; u += unit) {
        const unsigned char* p = data + u;
        const char32_t v = unitValue(p, unit, big);
        if (std::optional<WideReading> stop = readingStop(data, size, at, u, e, cost, afterBreak))
            return *stop;
        const char32_t prev = std::exchange(before, v);
        // NULs (zeros over text, one character's or a run's) read alike in
        // every layout: they tell nothing of this one (read a byte off, none
        // of its characters is a NUL), and the text after them is scored as
        // far as had they not been there (up to a limit).
        if (v == 0) {
            // Where the run ends, looked for no further than the window or
            // what may still be skipped reaches (a zeroed end of 100 MB is not
            // gone through for every reading).
            const std::size_t lookTo = std::min(size, std::max(end, u + (kMostSkipped - skipped) + unit));
            std::size_t r = u + unit;
            while (r + unit <= lookTo && unitValue(data + r, unit, big) == 0)
                r += unit;
            if (skipped + (r - u) <= kMostSkipped) {
                skipped += r - u;
                end = endFrom(kWindow + skipped);
            }
            u = std::min(r, end) - unit;
            continue;
        }
        afterBreak = v == '\n' || v == '\r';
        if (afterBreak) {
            --cost;
            continue;
        }
        if (unit == 2 && v >= 0xD800 && v < 0xE000) {
            const bool paired = v < 0xDC00 && u + 4 <= end && (unitValue(p + 2, 2, big) & 0xFC00) == 0xDC00;
            if (!paired) ++cost;
            if (paired) u += 2;
            continue;
        }
        if (unlikelyChar(v) || latinBesideEastAsian(v, prev) || latinBesideRightToLeft(v, prev)) ++cost;
    }
    // Beyond what is scored, whether the reading runs to the end: how the
    // bytes end tells of it only then. A reading that runs on for a
    // megabyte is taken to run to the end, so that damage every so often
    // in a large file is not looked past again and again. A letter of
    // Latin-1 beside an East Asian character counts on: text a byte off in
    // the other byte order reads alike but there.
    constexpr std::size_t kLookOn = 1024 * 1024;
    const std::size_t lookEnd = size - u > kLookOn ? u + kLookOn : size;
    std::size_t lastAt = u - unit; // the last unit read that is no ASCII (`before` its character)
    for (; u + unit <= lookEnd; u += unit) {
        if (unit == 2) {
            u += 2 * plainUtf16Run(data + u, (lookEnd - u) / 2, big);
            if (u + unit > lookEnd) break;
        }
        if (plainUnit(data + u, unit, big)) continue;
        if (std::optional<WideReading> stop = readingStop(data, size, at, u, e, cost, true))
            return WideReading{cost, false};
        const char32_t v = unitValue(data + u, unit, big);
        if (latinBesideEastAsian(v, lastAt + unit == u ? before : 0)) ++cost;
        before = v;
        lastAt = u;
    }
    // Bytes left over after the last unit tell of a byte lost or gained,
    // unless they are zeros of a zero-filled end, which ends anywhere.
    if ((size - at) % unit != 0 && !endsInZeroFilledEnd(data, size, unit)) cost += 4;
    return WideReading{cost, true};
}

} // namespace

// A UTF-16 mark one byte of which a NUL stood over (FF 00 or 00 FE
// little-endian, FE 00 or 00 FF big-endian: where the byte left stands
// tells which) before ASCII of its layout: both bytes stray.
namespace {

// Where the NUL units of UTF-16 (two zero bytes) from `from` end.
std::size_t afterNulUnits(const unsigned char* p, std::size_t left, std::size_t from) {
    while (from + 2 <= left && p[from] == 0 && p[from + 1] == 0)
        from += 2;
    return from;
}

} // namespace

std::optional<PartStart> markLostAByteAt(const unsigned char* p, std::size_t left) {
    if (left < 4 || (p[0] == 0) == (p[1] == 0) || std::max(p[0], p[1]) < 0xFE) return std::nullopt;
    const TextEncoding e = p[0] == 0xFF || p[1] == 0xFE ? TextEncoding::utf16le : TextEncoding::utf16be;
    // NUL units after it: the run went on over the first characters.
    const std::size_t text = afterNulUnits(p, left, 2);
    if (!asciiHolds(p + text, left - text, e, 4)) return std::nullopt;
    return PartStart{e, 2, 2};
}

std::optional<LostByteMark> lostByteMarkAtNul(const unsigned char* p, std::size_t left) {
    const std::optional<PartStart> first = markLostAByteAt(p, left);
    const std::optional<PartStart> second = left > 1 ? markLostAByteAt(p + 1, left - 1) : std::nullopt;
    if (!first || !second || first->encoding == second->encoding)
        return first ? std::optional<LostByteMark>(LostByteMark{*first, 0}) : std::nullopt;
    const std::size_t text = afterNulUnits(p, left, 2);
    const int firstCost = wideReadingCost(p, left, text, first->encoding);
    const int secondCost = wideReadingCost(p, left, 3, second->encoding);
    if (secondCost < firstCost ||
        (secondCost == firstCost && text > 2 && opensFileAt(p + 3, left - 3, second->encoding)))
        return LostByteMark{*second, 1};
    return LostByteMark{*first, 0};
}

int wideReadingCost(const unsigned char* data, std::size_t size, std::size_t at, TextEncoding e) {
    return readWide(data, size, at, e).cost;
}

bool lineFeedAt(const unsigned char* p, std::size_t left, TextEncoding e) {
    if (e == TextEncoding::utf8 || e == TextEncoding::windows1252) return left >= 1 && p[0] == '\n';
    const std::size_t unit = unitOf(e);
    return left >= unit && unitValue(p, unit, isBig(e)) == '\n';
}

bool opensFileAt(const unsigned char* p, std::size_t left, TextEncoding e) {
    if (e == TextEncoding::utf8 || e == TextEncoding::windows1252) {
        constexpr std::size_t kHead = 64;
        const std::string_view head(reinterpret_cast<const char*>(p), std::min(left, kHead));
        return head.starts_with(kLogHeaderStart) || lineOpensLogEntry(head);
    }
    return headerLineAt(p, left, e) || opensEntryAt(p, left, e);
}

namespace {

// Where the part before text that starts at `s` ends once what stands
// between the two that is no text is left out: a UTF-8 mark right before
// it and the NULs before that, back to a whole unit of the part before
// (which starts at `begin`).
std::size_t strayFrom(const unsigned char* data, std::size_t begin, std::size_t unit, std::size_t s) {
    std::size_t t = s;
    if (t >= begin + 3 && data[t - 3] == 0xEF && data[t - 2] == 0xBB && data[t - 1] == 0xBF) t -= 3;
    std::size_t b = t;
    while (b > begin && (data[b - 1] == 0 || data[b - 1] >= 0xFE))
        --b;
    b = begin + (b - begin + unit - 1) / unit * unit;
    return b <= t ? b : t;
}

// A part of `next` encoding whose text starts at `s`, the bytes between
// `from` and it left out as stray.
PartEnd partFrom(std::size_t from, std::size_t s, TextEncoding next, std::size_t markBytes = 0) {
    return PartEnd{from, PartStart{next, s - from + markBytes, s - from}};
}

// Wide text of another layout (or this one a byte or more off) within a few
// bytes after the unit at `u` of a part that starts at `begin`, where bytes FE
// and FF of a mark that lost or gained a byte stand: the part before ends
// where they start, and they are stray bytes.
std::optional<PartEnd> afterDamagedMark(const unsigned char* data, std::size_t size, std::size_t begin,
                                        std::size_t u, TextEncoding encoding) {
    constexpr std::size_t kHold = 8;
    const std::size_t unit = unitOf(encoding);
    std::size_t first = u;
    while (first < u + unit && data[first] < 0xFE)
        ++first;
    if (first <= begin) return std::nullopt;
    std::size_t last = first;
    for (std::size_t k = first; k < first + 4 && k < size; ++k)
        if (data[k] >= 0xFE) last = k;
    if (last == first) return std::nullopt; // one byte FE or FF is a character's
    // Unless this text reads on after them as well ("ÿþ" is FF 00 FE 00).
    const std::size_t on = first + (last - first + unit) / unit * unit;
    const bool readsOn = on < size && asciiHolds(data + on, size - on, encoding, 2);
    // Whole, in its place, this text's own mark before more of it is files
    // of one encoding joined: nothing changes.
    const std::optional<PartStart> own = markAt(data + first, size - first);
    if (readsOn && own && own->encoding == encoding && own->markBytes == on - first &&
        (first - begin) % unit == 0)
        return std::nullopt;
    for (std::size_t at = last + 1; at <= last + 2 && at < size; ++at)
        for (const TextEncoding e : kWideLayouts)
            if ((e != encoding || (at - begin) % unit != 0) && asciiHolds(data + at, size - at, e, kHold) &&
                (!readsOn || wideReadingCost(data, size, at, e) < wideReadingCost(data, size, on, encoding)))
                return partFrom(first, at, e);
    return std::nullopt;
}

// The first place in [begin, limit) inside a line of UTF-16 or UTF-32 text
// where the bytes turn into another encoding: a byte-order mark of another;
// eight-bit text (a file joined without a final line feed before it); the
// ASCII of another layout, or of the same one a byte or more off (a byte
// lost, or UTF-16 of the other byte order joined in). Where several read,
// the bytes after tell (wideReadingCost), a byte lost before the other byte
// order where they do not. NULs and a UTF-8 mark between this text and
// another encoding are left out; a byte of this text cut off by a change of
// layout becomes U+FFFD. Units of ASCII pass by the word.
std::optional<PartEnd> midLineChange(std::string_view bytes, std::size_t begin, std::size_t limit,
                                     TextEncoding encoding) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    const std::size_t unit = unitOf(encoding);
    const bool big = isBig(encoding);
    constexpr std::size_t kEightBit = 32; // bytes of ASCII text that show eight-bit text
    // The part that starts at `at`: after stray bytes when its encoding is another.
    const auto changeAt = [&](std::size_t at, PartStart next) {
        if (next.encoding == encoding) return PartEnd{at, next};
        const std::size_t from = strayFrom(data, begin, unit, at);
        return partFrom(from, at, next.encoding, next.markBytes);
    };
    for (std::size_t u = begin; u + unit <= limit; u += unit) {
        if (unit == 2) {
            u += 2 * plainUtf16Run(data + u, (limit - u) / 2, big);
            if (u + unit > limit) break;
        }
        const unsigned char* p = data + u;
        if (plainUnit(p, unit, big)) continue;
        bool zero = false, markByte = false;
        for (std::size_t b = 0; b < unit; ++b) {
            zero = zero || p[b] == 0;
            markByte = markByte || p[b] == 0xFE || p[b] == 0xFF;
        }
        if (markByte) {
            // A mark of another encoding here, a byte or more off (after
            // NULs), or a UTF-32 big-endian one whose first NULs are the
            // unit before.
            for (std::size_t at = u >= begin + 2 ? u - 2 : u; at < u + unit && at < size; ++at) {
                const std::optional<PartStart> mark = markedTextAt(data + at, size - at);
                if (mark && (mark->encoding != encoding || (at - begin) % unit != 0) && at > begin)
                    return changeAt(at, *mark);
                // Its own mark inside a line before a log's first line: a
                // file joined after a line its file did not end.
                if (mark && at == u && at > begin && !lineBreakBefore(data, at, encoding) &&
                    opensFileAt(data + at + mark->markBytes, size - at - mark->markBytes, encoding))
                    return PartEnd{at, *mark};
            }
            // A UTF-16 mark a NUL took a byte of (FF 00 or 00 FE of FF FE,
            // FE 00 or 00 FF of FE FF) in a unit of its own before text of
            // its byte order: of the other one, or of this one where a log's
            // first line follows (a file joined after a line its file did
            // not end) or where the NULs went on over the first characters,
            // so that what they left can't show it. Both bytes are stray.
            if (const std::optional<PartStart> marked =
                    unit == 2 && u > begin ? markLostAByteAt(p, size - u) : std::nullopt;
                marked && (marked->encoding != encoding || opensFileAt(p + 2, size - u - 2, encoding) ||
                           afterNulUnits(p, size - u, 2) > 2))
                return partFrom(u, u + 2, marked->encoding);
            // A mark that lost or gained a byte: wide text of another layout
            // right after its bytes FE and FF, which are left out.
            if (const std::optional<PartEnd> damaged = afterDamagedMark(data, size, begin, u, encoding))
                return *damaged;
        }
        if (!zero) {
            // Eight-bit text, after a UTF-8 mark or none; where the unit
            // before is no character of this layout, its last bytes of
            // text may be the eight-bit text's first.
            std::size_t at = u;
            if (u >= begin + unit && !plainUnit(p - unit, unit, big))
                while (at > u + 1 - unit && isText(data[at - 1]) && data[at - 1] != 0)
                    --at;
            // A line break that lost its byte before eight-bit text leaves
            // its NUL as a unit with the text's first byte: where the line
            // opens an entry a byte before, it starts there, the NUL left
            // out and told.
            const auto opens = [&](std::size_t from) {
                return lineOpensLogEntry(std::string_view(reinterpret_cast<const char*>(data + from),
                                                          std::min<std::size_t>(size - from, 64)));
            };
            if (at == u && u >= begin + unit && isAscii(data[u - 1]) && !opens(u) && opens(u - 1) &&
                eightBitHolds(data + u - 1, size - u + 1, kEightBit))
                return changeAt(u - 1, PartStart{TextEncoding::utf8, 0});
            const std::size_t mark = size - u >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF ? 3 : 0;
            if (eightBitHolds(data + at + mark, size - at - mark, kEightBit)) {
                // Its first letters beyond ASCII right after NULs ("ø" of
                // Windows-1252 after a run) are its own, no unit of this layout.
                std::size_t first = at;
                while (mark == 0 && first > begin + 2 && first + 4 > at && data[first - 1] >= 0x80)
                    --first;
                if (first < at && data[first - 1] == 0 && data[first - 2] == 0) at = first;
                return changeAt(at, PartStart{TextEncoding::utf8, mark});
            }
            continue;
        }
        // A NUL where this layout has none, and its ASCII not back after
        // this character ("ü" is FC 00): another layout from up to a unit
        // before here to up to a unit after.
        if (asciiHolds(p + unit, size - u - unit, encoding, 2)) continue;
        std::optional<PartEnd> best;
        int bestCost = 0;
        int bestRank = 0;
        bool bestWhole = false, bestOpens = false;
        // Not into a whole character of this layout before.
        const bool afterPlain = u >= begin + unit && plainUnit(p - unit, unit, big);
        // After a NUL of this layout (a line feed NULs stood over, before
        // another layout joined) another may start at the next unit too.
        const bool nulUnit = std::all_of(p, p + unit, [](unsigned char b) { return b == 0; });
        for (std::size_t d = afterPlain ? unit - 1 : 0; d + 1 < 2 * unit + (nulUnit ? 1 : 0); ++d) {
            if (u + d <= begin + unit - 1) continue;
            const std::size_t at = u + d - (unit - 1);
            for (const TextEncoding e : kWideLayouts) {
                if (e == encoding && (at == u || at == u + unit)) continue;
                if (!asciiHolds(data + at, size - at, e, asciiToShow(e)) &&
                    !byteOffOfOther(data, size, at, e) &&
                    (e == encoding || !asciiBeforeZeros(data + at, size - at, e)))
                    continue;
                const WideReading reading = readWide(data, size, at, e);
                const int cost = reading.cost;
                // Alike: another layout from a whole unit of this one where
                // a file's header line stands (a file joined), else the one
                // whose first line opens an entry where the other's does not
                // (a byte lost takes a character of it), else the one whose
                // units fill the bytes to the end (a file joined last), else
                // this layout (a byte lost: a line feed that lost its byte
                // before an entry reads alike as a file joined without one).
                // A reading that runs into another part says nothing by how
                // it fills. Nor, where both open an entry there, does one
                // that ends in zeros (a crash's zeros end where the file's
                // text did, but more may have been put after them): this
                // layout a byte off would leave a unit cut at the end of the
                // line before ("5" and the NUL of the other layout's "2"
                // read "5�", a number no more), the other none.
                const bool opens = opensFileAt(data + at, size - at, e);
                const bool zeroFilled = reading.toEnd && endsInZeroFilledEnd(data, size, unitOf(e));
                const bool whole = !reading.toEnd || (zeroFilled && opens) || (size - at) % unitOf(e) == 0;
                const bool fillsBetter = best && whole && !bestWhole;
                const bool fillsWorse = best && !whole && bestWhole;
                const int r = e == encoding ? (zeroFilled && opens ? -1 : 1)
                              : (at - begin) % unit == 0 && headerLineAt(data + at, size - at, e) ? 2
                                                                                                  : 0;
                const bool better = !best || cost < bestCost ||
                                    (cost == bestCost &&
                                     ((r == 2) != (bestRank == 2) ? r == 2
                                      : opens != bestOpens        ? opens
                                                           : fillsBetter || (!fillsWorse && r > bestRank)));
                if (better) {
                    best = PartEnd{at, PartStart{e, 0}};
                    bestCost = cost;
                    bestWhole = whole;
                    bestOpens = opens;
                    bestRank = r;
                }
            }
        }
        if (best) return changeAt(best->at, best->next);
    }
    return std::nullopt;
}

bool isWide16(TextEncoding e) {
    return e == TextEncoding::utf16le || e == TextEncoding::utf16be;
}

} // namespace

std::optional<PartStart> damagedMarkAt(const unsigned char* p, std::size_t left) {
    if (left < 2 || p[1] != 0 || p[0] < 0xFE) return std::nullopt;
    const TextEncoding e = p[0] == 0xFF ? TextEncoding::utf16le : TextEncoding::utf16be;
    if (!asciiHolds(p + 2, left - 2, e, 4)) return std::nullopt;
    return PartStart{e, 2};
}

std::optional<PartStart> markedTextAt(const unsigned char* p, std::size_t left) {
    const std::optional<PartStart> mark = markAt(p, left);
    if (!mark || mark->encoding == TextEncoding::utf8) return mark;
    if (asciiHolds(p + mark->markBytes, left - mark->markBytes, mark->encoding, 4)) return mark;
    return std::nullopt;
}

namespace {

std::optional<PartStart> startAtLineStart(const unsigned char* p, std::size_t left, bool byLayout,
                                          bool partBegin);

// Wide text whose first characters are damaged (a byte lost, doubled or put
// in): the reading from up to a few bytes on that the bytes after bear out
// better than `current`, from the start where its first character reads so
// too (the damage then a change of layout inside the part), else after
// stray bytes.
std::optional<PartStart> damagedWideStart(const unsigned char* b, std::size_t size,
                                          std::optional<PartStart> current) {
    constexpr std::size_t kDamagedStart = 8;
    std::optional<PartStart> best = current;
    int bestCost = current ? wideReadingCost(b, size, current->markBytes, current->encoding) : 0;
    for (std::size_t off = 0; off < kDamagedStart && off < size; ++off)
        for (const TextEncoding e : kWideLayouts) {
            if (current && off == current->markBytes && e == current->encoding) continue;
            // Two characters tell where NULs have told the layout already.
            const bool holds = current && off < 2 && isWide16(e) ? asciiHolds(b + off, size - off, e, 2)
                                                                 : wideAsciiAt(b + off, size - off) == e;
            if (!holds) continue;
            // Alike (a zero-filled end fills any reading), the byte order
            // a byte of a mark in front says: FF of FF FE, FE of FE FF.
            const auto marked = [&](TextEncoding r) { return b[0] == (isBig(r) ? 0xFE : 0xFF); };
            if (const int cost = wideReadingCost(b, size, off, e);
                !best || cost < bestCost || (cost == bestCost && marked(e) && !marked(best->encoding))) {
                best = off >= 2 && plainUnit(b, unitOf(e), isBig(e)) ? PartStart{e, 0, 0}
                                                                     : PartStart{e, off, off};
                bestCost = cost;
            }
        }
    return best;
}

} // namespace

// Whether `p` holds the rest of a line of eight-bit text: up to a line
// feed, no NUL nor other control byte (the first characters of UTF-16 or
// UTF-32 text have some, where not before, then in its ASCII).
bool eightBitRestOfLine(const unsigned char* p, std::size_t left) {
    constexpr std::size_t kLook = 4096;
    for (std::size_t i = 0; i < left && i < kLook; ++i) {
        if (p[i] == '\n') return i > 0;
        if (p[i] < 0x20 && p[i] != '\t' && p[i] != '\r') return false;
    }
    return false;
}

// UTF-32 after `zeros` zero bytes whose first characters are no ASCII (a
// name): its first line feed within a few lines, ASCII of the same layout
// after it, tells where its units start (the zeros counted may hold the
// first bytes of the first unit). Latin text reads alike in both layouts
// three bytes apart: the bytes after tell (wideReadingCost).
std::optional<PartStart> utf32AfterZeros(const unsigned char* b, std::size_t size, std::size_t zeros) {
    constexpr std::size_t kLook = 4096;
    const std::size_t from = zeros >= 3 ? zeros - 3 : 0;
    std::optional<PartStart> best;
    int bestCost = 0;
    for (const TextEncoding e : {TextEncoding::utf32le, TextEncoding::utf32be}) {
        const bool big = e == TextEncoding::utf32be;
        for (std::size_t at = from; at + 8 <= size && at < from + kLook; ++at) {
            if (unitValue(b + at, 4, big) != '\n' || wideAsciiAt(b + at + 4, size - at - 4) != e) continue;
            const std::size_t start = from + (at - from) % 4;
            const int cost = wideReadingCost(b, size, start, e);
            if (!best || cost < bestCost) {
                best = PartStart{e, start, start};
                bestCost = cost;
            }
            break;
        }
    }
    return best;
}

// Whether a letter of a script beyond Latin stands right beside an ASCII
// letter or digit or a Latin-1 letter, which a log seldom holds: text read
// a byte off makes one byte of a name's first or last letter a character
// of its own there ("Î" of "郎").
constexpr bool byteOffEdge(char32_t before, char32_t v) {
    const auto byteLetter = [](char32_t c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
               (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7);
    };
    const auto beyondLatin = [](char32_t c) { return c >= 0x370 && (c < 0xD800 || c >= 0xF900); };
    return (byteLetter(before) && beyondLatin(v)) || (beyondLatin(before) && byteLetter(v));
}

// How badly the bytes from `at` read as UTF-16 of `e` after zeros over a
// join, to tell it from the other byte order a byte off, which reads its
// ASCII alike: wideReadingCost, scored from `base` for both (up to the same
// place), and every letter beside which a byte of a letter beyond Latin
// stands (byteOffEdge) in the first 16 KB.
int joinReadingCost(const unsigned char* b, std::size_t size, std::size_t base, std::size_t at,
                    TextEncoding e) {
    constexpr std::size_t kLook = 16 * 1024;
    int cost = wideReadingCost(b + base, size - base, at - base, e);
    const bool big = isBig(e);
    char32_t before = 0;
    for (std::size_t u = at; u + 2 <= size && u < at + kLook; u += 2) {
        const char32_t v = unitValue(b + u, 2, big);
        if (byteOffEdge(before, v)) ++cost;
        before = v;
    }
    return cost;
}

// UTF-16 after `zeros` zero bytes over a join, whose first characters are
// no ASCII (a name): the line feed that ends its first line, a line of ASCII
// of the same layout after it, tells its byte order and where its units
// start, at the zeros' end or a byte before it (zeros over a join end
// anywhere). Its text up to there has NUL bytes among its letters:
// eight-bit text after the zeros has none. ASCII reads alike in the other
// byte order a byte off: the bytes after tell (joinReadingCost), else the
// earlier start.
std::optional<PartStart> utf16AfterZeros(const unsigned char* b, std::size_t size, std::size_t zeros) {
    constexpr std::size_t kLook = 4096;
    const std::size_t from = zeros - 1;
    const auto* lf =
        static_cast<const unsigned char*>(std::memchr(b + zeros, '\n', std::min(size - zeros, kLook)));
    if (!lf) return std::nullopt;
    const auto k = static_cast<std::size_t>(lf - b);
    if (static_cast<std::size_t>(std::count(b + zeros, lf, 0)) * 16 < k - zeros) return std::nullopt;
    std::optional<PartStart> best;
    int bestCost = 0;
    for (const TextEncoding e : {TextEncoding::utf16be, TextEncoding::utf16le}) {
        const bool big = e == TextEncoding::utf16be;
        const std::size_t at = big ? k - 1 : k; // the line feed's unit
        if (at + 2 > size || unitValue(b + at, 2, big) != '\n' || wideAsciiAt(b + at + 2, size - at - 2) != e)
            continue;
        const std::size_t start = from + (at - from) % 2;
        const int cost = joinReadingCost(b, size, from, start, e);
        if (!best || cost < bestCost) {
            best = PartStart{e, start, start};
            bestCost = cost;
        }
    }
    return best;
}

PartStart firstPart(std::string_view bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    // FF FE 00 00 with a whole number of UTF-32 units is UTF-32 too, but
    // for ASCII of UTF-16LE after it: a NUL over its first character.
    // Zeros after it (a run over the text's first characters): what follows
    // them tells (markAt).
    if (bytes.size() >= 6 && bytes.size() % 4 == 0 && b[0] == 0xFF && b[1] == 0xFE && b[2] == 0 &&
        b[3] == 0 && (b[4] != 0 || b[5] != 0) &&
        wideAsciiAt(b + 4, bytes.size() - 4) != TextEncoding::utf16le)
        return PartStart{TextEncoding::utf32le, 4};
    if (const std::optional<PartStart> mark = markAt(b, bytes.size())) return *mark;
    // A mark's first byte and zeros after it (a run over the mark's second
    // byte and the first characters): the text after the zeros, as after
    // zeros alone.
    const std::size_t lead = bytes.size() >= 3 && b[0] >= 0xFE && b[1] == 0 && b[2] == 0 ? 1 : 0;
    const bool markThenZeros = lead == 1;
    // A mark whose first byte a NUL took (00 FE, 00 FF) reads as that mark.
    if (bytes.size() >= 2 && b[0] == 0 && b[1] >= 0xFE)
        if (const std::optional<PartStart> mark = markLostAByteAt(b, bytes.size()))
            return PartStart{mark->encoding, mark->markBytes};
    // A mark a byte or more on, or one that lost or gained a byte: what
    // stands before its text is no text.
    if (!bytes.empty() && (b[0] == 0 || b[0] >= 0xFE)) {
        for (std::size_t off = 1; off <= 3 && off < bytes.size(); ++off)
            if (const std::optional<PartStart> mark = markedTextAt(b + off, bytes.size() - off);
                mark && mark->encoding != TextEncoding::utf8)
                return PartStart{mark->encoding, off + mark->markBytes, off};
        if (b[0] >= 0xFE && !markThenZeros)
            if (const std::optional<PartStart> wide = damagedWideStart(b, bytes.size(), std::nullopt))
                return *wide;
    }
    // Zeros before wide text (a zeroed first block or a zeroed mark): the text
    // reads from its first character in its layout on, the zeros stray. A
    // zeroed block or mark is whole units, unless it took all of a file
    // joined before (of any number of bytes): ASCII read alike a byte off in
    // the other byte order is taken only where the bytes after tell, by two
    // characters a log hardly holds (a name read a byte off the other way,
    // "张伟" read "弢传\x1f").
    if (bytes.size() >= lead + 2 && b[lead] == 0 && b[lead + 1] == 0) {
        std::size_t zeros = lead + 2;
        while (zeros < bytes.size() && b[zeros] == 0)
            ++zeros;
        std::optional<PartStart> best;
        int bestCost = 0;
        for (std::size_t off = zeros >= 3 ? zeros - 3 : 0; off <= zeros && off < bytes.size(); ++off) {
            std::optional<TextEncoding> wide = wideAsciiAt(b + off, bytes.size() - off);
            // Right after an even number of zeros, two characters of UTF-16
            // ASCII before a name beyond it ("44\tОльга") are a reading too.
            if (!wide && off == zeros && off % 2 == 0)
                for (const TextEncoding e : {TextEncoding::utf16le, TextEncoding::utf16be})
                    if (!wide && asciiHolds(b + off, bytes.size() - off, e, 2)) wide = e;
            if (!wide) continue;
            const int cost =
                wideReadingCost(b, bytes.size(), off, *wide) + (off % unitOf(*wide) == 0 ? 0 : 2);
            if (!best || cost < bestCost) {
                best = PartStart{*wide, off, off};
                bestCost = cost;
            }
        }
        if (best) return *best;
        // The rest of a line of eight-bit text: its reading tells of the zeros
        // (a run at the first line) and finds where wide text joined after starts.
        if (eightBitRestOfLine(b + zeros, bytes.size() - zeros)) return PartStart{};
        if (const std::optional<PartStart> utf32 = utf32AfterZeros(b, bytes.size(), zeros)) return *utf32;
        if (const std::optional<PartStart> wide = startAtLineStart(b, bytes.size(), true, false);
            wide && wide->encoding != TextEncoding::utf8)
            return *wide;
        // Text whose first characters after the zeros are no ASCII (a name
        // in Arabic): where its zero bytes and line feeds fall tells, from
        // the first whole unit after the zeros on.
        // An odd number of zeros may end in the NUL of a big-endian
        // character of ASCII or Latin-1 ("ü" is 00 FC): the text starts with it.
        const std::size_t from = zeros + zeros % 2;
        if (from < bytes.size())
            if (const std::optional<Utf16Layout> order = utf16ByteOrder(bytes.substr(from))) {
                const TextEncoding e = order->bigEndian ? TextEncoding::utf16be : TextEncoding::utf16le;
                const bool character = plainUnit(b + zeros - 1, 2, isBig(e)) ||
                                       (isBig(e) && unitValue(b + zeros - 1, 2, true) >= 0xA0);
                const std::size_t start = zeros % 2 != 0 && character ? zeros - 1 : from;
                return PartStart{e, start, start};
            }
        if (markThenZeros)
            if (const std::optional<PartStart> wide = damagedWideStart(b, bytes.size(), std::nullopt))
                return *wide;
    }
    // A first line of eight-bit text: whatever is joined after it is found
    // where it starts, not taken for the whole file.
    if (firstLineIsEightBit(b, bytes.size())) return PartStart{};
    if (const std::optional<Utf16Layout> layout =
            detectUtf16(bytes.substr(0, wideProbeEnd(b, bytes.size())))) {
        const TextEncoding e = layout->bigEndian ? TextEncoding::utf16be : TextEncoding::utf16le;
        // A first line that opens no entry with a first character of no
        // ASCII may be wide text whose first bytes were damaged; so may
        // big-endian text that opens none with a digit: little-endian that
        // lost the first byte of its timestamp reads so, its NUL first.
        if (bytes.size() >= 4 && !opensEntryAt(b, bytes.size(), e) &&
            (!plainUnit(b, 2, isBig(e)) || (isBig(e) && b[1] >= '0' && b[1] <= '9')))
            return damagedWideStart(b, bytes.size(), PartStart{e, 0}).value_or(PartStart{e, 0});
        return PartStart{e, 0};
    }
    // A short wide part before others: its first line tells.
    if (const std::optional<TextEncoding> wide = wideAsciiAt(b, bytes.size())) return PartStart{*wide, 0};
    // Eight-bit text before wide text has no NUL in its first two bytes nor
    // a damaged mark: the line's reading finds where the wide text starts.
    if (bytes.size() >= 2 && (b[0] == 0 || b[1] == 0 || b[0] >= 0xFE))
        return damagedWideStart(b, bytes.size(), std::nullopt).value_or(PartStart{});
    return PartStart{};
}

std::optional<PartStart> wideStartAt(const unsigned char* p, std::size_t left, bool byLayout) {
    if (const std::optional<PartStart> mark = markAt(p, left)) return mark;
    if (!byLayout) return std::nullopt;
    if (const std::optional<TextEncoding> wide = wideAsciiAt(p, left)) return PartStart{*wide, 0};
    return std::nullopt;
}

namespace {

// What partAtLineStart finds but wide text after zeros whose first
// characters are no ASCII.
std::optional<PartStart> startAtLineStart(const unsigned char* p, std::size_t left, bool byLayout,
                                          bool partBegin) {
    constexpr std::size_t kMostNuls = 64; // before a UTF-8 mark
    // All of them: a zeroed disk block before wide text is thousands.
    std::size_t nuls = 0;
    while (nuls < left && p[nuls] == 0)
        ++nuls;
    // A UTF-32 big-endian mark starts with two NULs of its own.
    if (nuls >= 2 &&
        markAt(p + nuls - 2, left - nuls + 2).value_or(PartStart{}).encoding == TextEncoding::utf32be)
        nuls -= 2;
    const unsigned char* q = p + nuls;
    const std::size_t rest = left - nuls;
    if (const std::optional<PartStart> mark = markAt(q, rest)) {
        if (mark->encoding == TextEncoding::utf8) {
            // Before wide text, no text of either (an empty file saved with
            // it, joined before one in UTF-16). Looked at once: not where
            // another such mark follows.
            const auto utf8MarkAfterNuls = [](const unsigned char* r, std::size_t n) {
                std::size_t z = 0;
                while (z < n && z < kMostNuls && r[z] == 0)
                    ++z;
                return markAt(r + z, n - z).value_or(PartStart{TextEncoding::utf16le}).encoding ==
                       TextEncoding::utf8;
            };
            if (rest > 3 && !utf8MarkAfterNuls(q + 3, rest - 3))
                if (const std::optional<PartStart> wide = partAtLineStart(q + 3, rest - 3, true, false);
                    wide && wide->encoding != TextEncoding::utf8)
                    return PartStart{wide->encoding, nuls + 3 + wide->markBytes, nuls + 3 + wide->strayBytes};
            // Left out with the NULs before it by the line's reading, where
            // a part begins too.
            if (partBegin || nuls > 0) return std::nullopt;
            return mark;
        }
        if (markedTextAt(q, rest)) return PartStart{mark->encoding, nuls + mark->markBytes, nuls};
        // A mark of wide text before eight-bit text: none of either.
        if (eightBitLineAt(q + mark->markBytes, rest - mark->markBytes)) {
            const std::size_t stray = nuls + mark->markBytes;
            return PartStart{TextEncoding::utf8, stray, stray};
        }
        if (nuls == 0 && !partBegin) return mark;
    }
    // A mark that lost a byte to a NUL, or gained one, before wide text: its
    // bytes are stray. One that lost its second byte after a NUL (FF 00,
    // FE 00) may be one of the other byte order that lost its first (00 FF,
    // 00 FE; the NUL its own, none before it).
    if (const std::optional<PartStart> damaged = markLostAByteAt(q, rest)) {
        if (const std::optional<LostByteMark> earlier =
                nuls > 0 ? lostByteMarkAtNul(q - 1, rest + 1) : std::nullopt;
            earlier && earlier->at == 0)
            return PartStart{earlier->mark.encoding, nuls - 1 + earlier->mark.markBytes,
                             nuls - 1 + earlier->mark.strayBytes};
        return PartStart{damaged->encoding, nuls + damaged->markBytes, nuls + damaged->strayBytes};
    }
    if (rest > 0 && q[0] >= 0xFE)
        for (std::size_t off = 1; off <= 3 && off < rest; ++off) {
            if (const std::optional<PartStart> mark = markedTextAt(q + off, rest - off);
                mark && mark->encoding != TextEncoding::utf8)
                return PartStart{mark->encoding, nuls + off + mark->markBytes, nuls + off};
            if (const std::optional<TextEncoding> wide = wideAsciiAt(q + off, rest - off))
                return PartStart{*wide, nuls + off, nuls + off};
        }
    if (!byLayout || partBegin) return std::nullopt;
    // Wide text without a mark, NULs or none before it. A NUL before its
    // first character may be its own (big-endian) or a stray one; the bytes
    // after tell, else it is its own.
    std::optional<PartStart> best;
    int bestCost = 0;
    constexpr int kClearly = 2; // a later start must read clearly better
    for (std::size_t off = nuls >= 3 ? nuls - 3 : 0; off <= nuls && off < left; ++off) {
        const std::optional<TextEncoding> wide = wideAsciiAt(p + off, left - off);
        if (!wide) continue;
        const int cost = wideReadingCost(p + off, left - off, 0, *wide);
        if (!best || cost + kClearly < bestCost) {
            best = PartStart{*wide, off, off};
            bestCost = cost;
        }
    }
    if (best) return best;
    // Wide text whose first characters are damaged (a byte lost, doubled or
    // put in).
    return damagedWideStart(p, left, std::nullopt);
}

// Whether the first line feed after `nuls` zeros at `p` (within a few
// lines) ends a line of wide text, ASCII of its layout after it: looked at
// first, as eight-bit text after NULs ends its line there. Up to there no
// stretch of ASCII without a NUL reads as eight-bit text (what is left of
// a line of it before more NULs and wide text).
bool wideLineEndsAfter(const unsigned char* p, std::size_t left, std::size_t nuls) {
    constexpr std::size_t kLook = 4096;
    constexpr std::size_t kEightBit = 32; // bytes of ASCII text that show eight-bit text
    const auto* lf =
        static_cast<const unsigned char*>(std::memchr(p + nuls, '\n', std::min(left - nuls, kLook)));
    if (!lf) return false;
    const auto k = static_cast<std::size_t>(lf - p);
    for (std::size_t i = nuls, stretch = 0; i < k; ++i) {
        stretch = isText(p[i]) ? stretch + 1 : 0;
        if (stretch >= kEightBit) return false;
    }
    for (const TextEncoding e : kWideLayouts) {
        const std::size_t unit = unitOf(e);
        const std::size_t lfByte = isBig(e) ? unit - 1 : 0;
        if (k < lfByte || k - lfByte + unit > left) continue;
        const std::size_t at = k - lfByte;
        if (unitValue(p + at, unit, isBig(e)) == '\n' && wideAsciiAt(p + at + unit, left - at - unit) == e)
            return true;
    }
    return false;
}

// UTF-16 found after `nuls` zeros over a join without a mark, its text from
// their end or their last byte on: or the other byte order from the other
// of the two, which reads its ASCII alike, where its letters beyond ASCII
// read clearly better so (joinReadingCost).
PartStart orderAfterZeros(const unsigned char* p, std::size_t left, std::size_t nuls, PartStart found) {
    if (nuls < 2 || !isWide16(found.encoding) || found.markBytes != found.strayBytes ||
        found.strayBytes + 1 < nuls || found.strayBytes > nuls)
        return found;
    const std::size_t at = found.strayBytes == nuls ? nuls - 1 : nuls;
    const TextEncoding other = isBig(found.encoding) ? TextEncoding::utf16le : TextEncoding::utf16be;
    if (!asciiHolds(p + at, left - at, other, 3)) return found;
    const std::size_t base = nuls - 1;
    const int otherCost = joinReadingCost(p, left, base, at, other);
    const int foundCost = joinReadingCost(p, left, base, found.strayBytes, found.encoding);
    // Alike, the one whose units fill the bytes to the end: zeros a crash
    // left over a file's end keep its size.
    const auto fills = [&](std::size_t from) { return (left - from) % 2 == 0; };
    if (otherCost < foundCost || (otherCost == foundCost && fills(at) && !fills(found.strayBytes)))
        return PartStart{other, at, at};
    return found;
}

} // namespace

// Whether `p` holds eight-bit text up to wide text joined after it: a dozen
// bytes or more of ASCII, then the NUL of a character of UTF-16 ASCII (a
// name beyond ASCII in UTF-16 is seldom that many bytes of ASCII).
static bool eightBitBeforeWide(const unsigned char* p, std::size_t left) {
    constexpr std::size_t kEightBit = 12, kLook = 4096;
    std::size_t k = 0;
    while (k < left && k < kLook && isText(p[k]))
        ++k;
    if (k < kEightBit || k >= left || p[k] != 0) return false;
    return asciiHolds(p + k - 1, left - k + 1, TextEncoding::utf16le, 4) ||
           asciiHolds(p + k, left - k, TextEncoding::utf16be, 4);
}

std::optional<PartStart> partAtLineStart(const unsigned char* p, std::size_t left, bool byLayout,
                                         bool partBegin) {
    std::size_t nuls = 0;
    while (nuls < left && p[nuls] == 0)
        ++nuls;
    if (std::optional<PartStart> start = startAtLineStart(p, left, byLayout, partBegin))
        return byLayout && !partBegin ? orderAfterZeros(p, left, nuls, *start) : start;
    if (!byLayout || partBegin) return std::nullopt;
    // Zeros over a join (the mark and first characters of a file joined
    // after another) before wide text whose first characters are no ASCII.
    // Not before the rest of a line of eight-bit text that wide text joined
    // after it follows ("ntacts\" as \"Elif Schmidt\"." then UTF-16BE, which
    // read so would be "湴慣瑳∠慳•䕬楦⁓捨浩摴∮"): the eight-bit reading finds the join.
    if (nuls < 2 || !wideLineEndsAfter(p, left, nuls) || eightBitBeforeWide(p + nuls, left - nuls))
        return std::nullopt;
    if (std::optional<PartStart> utf32 = utf32AfterZeros(p, left, nuls)) return utf32;
    return utf16AfterZeros(p, left, nuls);
}

std::optional<PartStart> wideAfterNuls(const unsigned char* p, std::size_t left) {
    std::size_t nuls = 0;
    while (nuls < left && p[nuls] == 0)
        ++nuls;
    // One NUL is no join's mark nor its first character.
    if (nuls < 2) return std::nullopt;
    const std::optional<PartStart> wide = partAtLineStart(p, left, true, false);
    if (!wide || wide->encoding == TextEncoding::utf8) return std::nullopt;
    // Its text starts where the NULs end, or after a mark there: text of this
    // line after them is no wide text a byte off.
    for (std::size_t k = nuls; k < wide->strayBytes; ++k)
        if (p[k] < 0xFE) return std::nullopt;
    return wide;
}

// Whether the line at `p` is eight-bit text whose opening a few NULs stood
// over after its first characters ("2" NUL "24-03-01 ...", "T" NUL
// "mestamp\t..."): its first bytes read as a character of UTF-16 with its
// NUL. The NULs took a character of the timestamp or of a log's header
// line, or the text after them opens an entry.
static bool eightBitAfterCutOpening(const unsigned char* p, std::size_t left) {
    constexpr std::size_t kBefore = 32, kEightBit = 32;
    std::size_t k = 0;
    while (k < left && k < kBefore && isText(p[k]) && p[k] != '\n' && p[k] != '\r')
        ++k;
    if (k == 0 || k >= left || p[k] != 0) return false;
    std::size_t after = k;
    while (after < left && p[after] == 0)
        ++after;
    if (!eightBitHolds(p + after, left - after, kEightBit)) return false;
    const auto textAt = [&](std::size_t from, std::size_t n) {
        return std::string_view(reinterpret_cast<const char*>(p + from), std::min(n, left - from));
    };
    const std::string_view rest = textAt(after, 64);
    const std::string_view before = textAt(0, k);
    const auto headerCut = [&] {
        const std::size_t lost = before.size() + (after - k);
        return kLogHeaderStart.starts_with(before) && lost < kLogHeaderStart.size() &&
               rest.starts_with(kLogHeaderStart.substr(lost));
    };
    return openingCutShort(before) || lineOpensLogEntry(rest) || headerCut();
}

static PartEnd widePartEndAtLineStart(std::string_view bytes, std::size_t begin, TextEncoding encoding) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    const std::size_t unit = isWide16(encoding) ? 2 : 4;
    const bool big = encoding == TextEncoding::utf16be || encoding == TextEncoding::utf32be;
    // Where the byte 0A stands in a line-feed unit, the others all zero.
    const std::size_t lfByte = big ? unit - 1 : 0;
    for (std::size_t from = begin; from < size;) {
        const auto* hit = static_cast<const unsigned char*>(std::memchr(data + from, '\n', size - from));
        if (!hit) break;
        const auto q = static_cast<std::size_t>(hit - data);
        from = q + 1;
        if ((q - begin) % unit != lfByte) continue;
        const std::size_t unitStart = q - lfByte;
        if (unitStart + unit > size) break;
        bool lineFeed = true;
        for (std::size_t k = 0; k < unit; ++k)
            if (k != lfByte && data[unitStart + k] != 0) lineFeed = false;
        if (!lineFeed) continue;
        const std::size_t p = unitStart + unit;
        if (p >= size) break;
        const std::size_t left = size - p;
        std::optional<PartStart> next;
        if (const std::optional<PartStart> mark = markAt(data + p, left)) {
            // A mark of the same encoding is only left out (files joined).
            if (mark->encoding != encoding) next = mark;
            // A UTF-8 mark before wide text is no text of either.
            if (mark->encoding == TextEncoding::utf8)
                if (const std::optional<PartStart> wide =
                        partAtLineStart(data + p + 3, left - 3, true, false);
                    wide && wide->encoding != TextEncoding::utf8)
                    next = PartStart{wide->encoding, wide->markBytes + 3, wide->strayBytes + 3};
        } else if (eightBitLineAt(data + p, left) || eightBitAfterCutOpening(data + p, left)) {
            next = PartStart{};
        } else if (const std::optional<PartStart> damaged = markLostAByteAt(data + p, left)) {
            next = damaged;
        } else if (const std::optional<TextEncoding> wide = wideAsciiAt(data + p, left);
                   wide && *wide != encoding) {
            next = PartStart{*wide, 0};
            // A line feed put in before the low byte of a character of this
            // layout reads as text of the other byte order from there: a
            // line that opens no entry, read better on a byte later.
            if (unitOf(*wide) == unit && !opensEntryAt(data + p, left, *wide) &&
                wideReadingCost(data, size, p + 1, encoding) < wideReadingCost(data, size, p, *wide))
                return PartEnd{p + 1, PartStart{encoding, 0}};
        } else if ((data[p] == '\r' || data[p] == '\n') && left > 1) {
            // A line-break byte put in before text of another layout that
            // opens an entry right after it: a stray byte.
            if (const std::optional<TextEncoding> after = wideAsciiAt(data + p + 1, left - 1);
                after && *after != encoding && opensEntryAt(data + p + 1, left - 1, *after))
                next = PartStart{*after, 1, 1};
        }
        if (next) return PartEnd{p, *next};
        from = p;
    }
    return PartEnd{size, PartStart{}};
}

namespace {

// Where a UTF-16 part [begin, size) that ends in a cut unit turned into
// text a byte off: the first line glued inside another where, a byte off,
// it opens an entry, its first character read right or made one of no
// ASCII with the byte of the line break before it. A line break that lost a
// byte before UTF-16 of the other byte order leaves no other trace in ASCII,
// which reads the same a byte off.
std::optional<PartEnd> gluedLineAt(std::string_view bytes, std::size_t begin, TextEncoding encoding) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    const bool big = isBig(encoding);
    const TextEncoding other = big ? TextEncoding::utf16le : TextEncoding::utf16be;
    const auto lineBreak = [](char32_t v) { return v == '\n' || v == '\r'; };
    for (std::size_t u = begin + 2; u + 2 <= size; u += 2) {
        const char32_t v = unitValue(data + u, 2, big);
        // After a line break or a byte-order mark (a file's start) the line
        // is no glued one.
        const char32_t before = unitValue(data + u - 2, 2, big);
        if (lineBreak(before) || before == 0xFEFF) continue;
        // The line break's lost byte made its other byte and the line's
        // first one character of no ASCII: the line opens a byte on.
        if (v >= 0x80 && !lineBreak(v) &&
            (data[u] == '\n' || data[u] == '\r' || data[u + 1] == '\n' || data[u + 1] == '\r')) {
            const std::size_t q = u + 1;
            if (q + 2 <= size && wideAsciiAt(data + q, size - q) == other &&
                opensEntryAt(data + q, size - q, other) &&
                wideReadingCost(data, size, q, other) < wideReadingCost(data, size, u, encoding))
                return PartEnd{q, PartStart{other, 0}};
            continue;
        }
        if (v != '2' && v != 'L' && v != 'F') continue;
        if (!opensEntryAt(data + u, size - u, encoding)) continue;
        // Text of the other byte order from a byte before or after it.
        for (const std::size_t q : {u - 1, u + 1})
            if (wideAsciiAt(data + q, size - q) == other &&
                wideReadingCost(data, size, q, other) < wideReadingCost(data, size, u, encoding))
                return PartEnd{q, PartStart{other, 0}};
    }
    return std::nullopt;
}

} // namespace

PartEnd widePartEnd(std::string_view bytes, std::size_t begin, TextEncoding encoding) {
    const PartEnd atLineStart = widePartEndAtLineStart(bytes, begin, encoding);
    if (std::optional<PartEnd> inLine = midLineChange(bytes, begin, atLineStart.at, encoding)) return *inLine;
    if (atLineStart.at == bytes.size() && isWide16(encoding) && (bytes.size() - begin) % 2 != 0)
        if (std::optional<PartEnd> glued = gluedLineAt(bytes, begin, encoding)) return *glued;
    return atLineStart;
}

} // namespace quorvane
