#pragma once

// Reading single characters out of UTF-8 views, for the few places where a
// parser asks a Unicode question (is this a number, a line terminator) about
// one character without converting the whole line.

#include <QChar>
#include <cstddef>
#include <string_view>

namespace quorvane::utf8 {

struct DecodedChar {
    char32_t cp = 0;
    std::size_t length = 0; // bytes; 0 only at the end of the text
};

// The character that starts at byte `pos`. A malformed sequence reads as
// U+FFFD of length 1 so callers always make progress.
inline DecodedChar decodeAt(std::string_view s, std::size_t pos) {
    if (pos >= s.size()) return {};
    const auto b0 = static_cast<unsigned char>(s[pos]);
    if (b0 < 0x80) return {b0, 1};
    std::size_t len = 0;
    char32_t cp = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        return {0xFFFD, 1};
    }
    if (pos + len > s.size()) return {0xFFFD, 1};
    for (std::size_t i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) return {0xFFFD, 1};
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
    if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return {0xFFFD, 1};
    return {cp, len};
}

// At most the first `most` bytes of `s`, ending before a character that would
// be cut: a start to decode of a text that may run to millions of characters.
inline std::string_view startWithin(std::string_view s, std::size_t most) {
    if (s.size() <= most) return s;
    std::size_t end = most;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80)
        --end; // not inside a character
    return s.substr(0, end);
}

// A character with a numeric value: decimal digits, letter numbers (Ⅻ) and
// other numbers (½, ²).
inline bool isNumeric(char32_t cp) {
    if (cp < 0x80) return cp >= '0' && cp <= '9';
    return QChar::isNumber(cp);
}

// A decimal digit in any script (the Unicode Nd category).
inline bool isDecimalDigit(char32_t cp) {
    if (cp < 0x80) return cp >= '0' && cp <= '9';
    return QChar::category(cp) == QChar::Number_DecimalDigit;
}

// Characters that end a line for pattern matching: LF, VT, FF, CR, NEL, LS, PS.
inline bool isLineTerminator(char32_t cp) {
    return (cp >= 0x0A && cp <= 0x0D) || cp == 0x85 || cp == 0x2028 || cp == 0x2029;
}

} // namespace quorvane::utf8
