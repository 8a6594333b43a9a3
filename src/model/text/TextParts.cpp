#include "model/text/TextParts.h"

#include "model/Timestamps.h"
#include "model/text/Utf16Text.h"
#include "model/text/Utf8Chars.h"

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
// line feed that no NUL follows (a UTF-16 line feed is 0A 00 or 00 0A), all
// of it UTF-8 or starting with a timestamp. Text in a wide encoding has its NUL bytes in its line feeds
// even where it has none in its letters.
bool eightBitLineAt(const unsigned char* p, std::size_t left) {
    constexpr std::size_t kLeast = 8;
    if (left < kLeast || std::memchr(p, 0, kLeast)) return false;
    const auto* lf = static_cast<const unsigned char*>(std::memchr(p, '\n', left));
    const std::size_t length = lf ? static_cast<std::size_t>(lf - p) : left;
    if (length < kLeast || std::memchr(p, 0, length)) return false;
    if (lf && length + 1 < left && lf[1] == 0) return false;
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

bool isWide16(TextEncoding e) {
    return e == TextEncoding::utf16le || e == TextEncoding::utf16be;
}

} // namespace

PartStart firstPart(std::string_view bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    // FF FE 00 00 with a whole number of UTF-32 units is UTF-32 too.
    if (bytes.size() >= 4 && bytes.size() % 4 == 0 && b[0] == 0xFF && b[1] == 0xFE && b[2] == 0 && b[3] == 0)
        return PartStart{TextEncoding::utf32le, 4};
    if (const std::optional<PartStart> mark = markAt(b, bytes.size())) return *mark;
    if (const std::optional<Utf16Layout> layout = detectUtf16(bytes))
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

PartEnd widePartEnd(std::string_view bytes, std::size_t begin, TextEncoding encoding) {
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

} // namespace quorvane
