#include "model/text/TextParts.h"

#include "model/Timestamps.h"
#include "model/text/Utf16Text.h"
#include "model/text/Utf8Chars.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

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

// A byte-order mark at `p`. FF FE 00 00 is UTF-32 where a UTF-32 character
// follows, else a UTF-16 mark and a NUL.
std::optional<PartStart> markAt(const unsigned char* p, std::size_t left) {
    if (left >= 4 && p[0] == 0 && p[1] == 0 && p[2] == 0xFE && p[3] == 0xFF)
        return PartStart{TextEncoding::utf32be, 4};
    if (left >= 2 && p[0] == 0xFF && p[1] == 0xFE) {
        if (left >= 8 && p[2] == 0 && p[3] == 0 && (p[4] != 0 || p[5] != 0) && p[6] <= 0x10 && p[7] == 0)
            return PartStart{TextEncoding::utf32le, 4};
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
    // A Windows-1252 line is told by its timestamp.
    if (lineStartsWithTimestamp(line)) return true;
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

// Whether the next `chars` characters at `p` (fewer where the bytes end, but
// at least two) are ASCII text in the layout of `e`.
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

// The first place in [begin, limit) inside a line of UTF-16 or UTF-32 text
// where the bytes turn into another encoding: a byte-order mark of another;
// eight-bit text (a file joined without a final line feed before it); the
// ASCII of another layout, or of the same one a byte or more off (a byte
// lost, or UTF-16 of the other byte order joined in). Where a shift of the
// same layout and another layout both read, the one that the bytes to the
// end fill whole units of wins. Units of ASCII pass by the word.
std::optional<PartEnd> midLineChange(std::string_view bytes, std::size_t begin, std::size_t limit,
                                     TextEncoding encoding) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    const std::size_t unit = unitOf(encoding);
    const bool big = encoding == TextEncoding::utf16be || encoding == TextEncoding::utf32be;
    constexpr std::size_t kHold = 8;      // characters of ASCII that show a layout
    constexpr std::size_t kEightBit = 32; // bytes of ASCII text that show eight-bit text
    constexpr TextEncoding kWide[] = {TextEncoding::utf16le, TextEncoding::utf16be, TextEncoding::utf32le,
                                      TextEncoding::utf32be};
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
            // A mark of another encoding here, or a UTF-32 big-endian one
            // whose first NULs are the unit before.
            for (const std::size_t at : {u, u >= begin + 2 ? u - 2 : u}) {
                const std::optional<PartStart> mark = markedTextAt(data + at, size - at);
                if (mark && mark->encoding != encoding && at > begin) return PartEnd{at, *mark};
            }
        }
        if (!zero) {
            // Eight-bit text, after a UTF-8 mark or none.
            const std::size_t mark = size - u >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF ? 3 : 0;
            if (eightBitHolds(p + mark, size - u - mark, kEightBit))
                return PartEnd{u, PartStart{TextEncoding::utf8, mark}};
            continue;
        }
        // A NUL where this layout has none, and its ASCII not back after
        // this character ("ü" is FC 00): another layout from up to a unit
        // before here to up to a unit after.
        if (asciiHolds(p + unit, size - u - unit, encoding, 2)) continue;
        std::optional<PartEnd> best;
        // Not into a whole character of this layout before.
        const bool afterPlain = u >= begin + unit && plainUnit(p - unit, unit, big);
        for (std::size_t d = afterPlain ? unit - 1 : 0; d + 1 < 2 * unit; ++d) {
            if (u + d <= begin + unit - 1) continue;
            const std::size_t at = u + d - (unit - 1);
            for (const TextEncoding e : kWide) {
                if (e == encoding && at == u) continue;
                if (!asciiHolds(data + at, size - at, e, kHold)) continue;
                const bool whole = (size - at) % unitOf(e) == 0;
                if (!best || (whole && (size - best->at) % unitOf(best->next.encoding) != 0))
                    best = PartEnd{at, PartStart{e, 0}};
            }
        }
        if (best) return best;
    }
    return std::nullopt;
}

bool isWide16(TextEncoding e) {
    return e == TextEncoding::utf16le || e == TextEncoding::utf16be;
}

} // namespace

std::optional<PartStart> markedTextAt(const unsigned char* p, std::size_t left) {
    const std::optional<PartStart> mark = markAt(p, left);
    if (!mark || mark->encoding == TextEncoding::utf8) return mark;
    if (asciiHolds(p + mark->markBytes, left - mark->markBytes, mark->encoding, 4)) return mark;
    return std::nullopt;
}

PartStart firstPart(std::string_view bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    // FF FE 00 00 with a whole number of UTF-32 units is UTF-32 too.
    if (bytes.size() >= 4 && bytes.size() % 4 == 0 && b[0] == 0xFF && b[1] == 0xFE && b[2] == 0 && b[3] == 0)
        return PartStart{TextEncoding::utf32le, 4};
    if (const std::optional<PartStart> mark = markAt(b, bytes.size())) return *mark;
    // A first line of eight-bit text: whatever is joined after it is found
    // where it starts, not taken for the whole file.
    if (firstLineIsEightBit(b, bytes.size())) return PartStart{};
    if (const std::optional<Utf16Layout> layout = detectUtf16(bytes.substr(0, wideProbeEnd(b, bytes.size()))))
        return PartStart{layout->bigEndian ? TextEncoding::utf16be : TextEncoding::utf16le, 0};
    // A short wide part before others: its first line tells.
    if (const std::optional<TextEncoding> wide = wideAsciiAt(b, bytes.size())) return PartStart{*wide, 0};
    return PartStart{};
}

std::optional<PartStart> wideStartAt(const unsigned char* p, std::size_t left, bool byLayout) {
    if (const std::optional<PartStart> mark = markAt(p, left)) return mark;
    if (!byLayout) return std::nullopt;
    if (const std::optional<TextEncoding> wide = wideAsciiAt(p, left)) return PartStart{*wide, 0};
    return std::nullopt;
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
        } else if (eightBitLineAt(data + p, left)) {
            next = PartStart{};
        } else if (const std::optional<TextEncoding> wide = wideAsciiAt(data + p, left);
                   wide && *wide != encoding) {
            next = PartStart{*wide, 0};
        }
        if (next) return PartEnd{p, *next};
        from = p;
    }
    return PartEnd{size, PartStart{}};
}

PartEnd widePartEnd(std::string_view bytes, std::size_t begin, TextEncoding encoding) {
    const PartEnd atLineStart = widePartEndAtLineStart(bytes, begin, encoding);
    if (std::optional<PartEnd> inLine = midLineChange(bytes, begin, atLineStart.at, encoding)) return *inLine;
    return atLineStart;
}

} // namespace quorvane
