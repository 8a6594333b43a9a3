#include "parsers/common/EventAccessRecords.h"

#include <QChar>
#include <cstring>
#include <utility>

namespace quorvane {

namespace {

struct GermanSeverityWord {
    std::string_view word;
    Severity severity;
};

// The severity column of German Event and Access logs. A constant table: it is
// built at compile time, so concurrent parses only ever read it.
constexpr std::array<GermanSeverityWord, 3> kGermanSeverityMap = {{
    {"Informationen", Severity::information},
    {"Warnung", Severity::warning},
    {"Fehler", Severity::error},
}};

// Decodes one UTF-8 sequence at s[i]; on an invalid sequence returns the
// single byte as-is (length 1) with ok = false.
struct Decoded {
    char32_t cp;
    std::size_t length;
    bool ok;
};

Decoded decodeUtf8(std::string_view s, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    auto cont = [&](std::size_t k) {
        return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    };
    auto bits = [&](std::size_t k) {
        return static_cast<char32_t>(static_cast<unsigned char>(s[i + k]) & 0x3F);
    };
    if (b0 < 0x80) return {b0, 1, true};
    if (b0 >= 0xC2 && b0 <= 0xDF && cont(1)) return {(char32_t(b0 & 0x1F) << 6) | bits(1), 2, true};
    if (b0 >= 0xE0 && b0 <= 0xEF && cont(1) && cont(2)) {
        const char32_t cp = (char32_t(b0 & 0x0F) << 12) | (bits(1) << 6) | bits(2);
        if (cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) return {cp, 3, true};
    }
    if (b0 >= 0xF0 && b0 <= 0xF4 && cont(1) && cont(2) && cont(3)) {
        const char32_t cp = (char32_t(b0 & 0x07) << 18) | (bits(1) << 12) | (bits(2) << 6) | bits(3);
        if (cp >= 0x10000 && cp <= 0x10FFFF) return {cp, 4, true};
    }
    return {b0, 1, false};
}

char* encodeUtf8(char32_t cp, char* w) {
    if (cp < 0x80) {
        *w++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *w++ = static_cast<char>(0xC0 | (cp >> 6));
        *w++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *w++ = static_cast<char>(0xE0 | (cp >> 12));
        *w++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *w++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *w++ = static_cast<char>(0xF0 | (cp >> 18));
        *w++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *w++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *w++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return w;
}

// Lower-cases s into out, which must hold 2 * s.size() bytes: no character
// grows by more than half its encoded length (İ: 2 → 3 bytes), so the bound
// is safe. Returns the end of the written text.
char* lowercaseInto(std::string_view s, char* out) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    char* w = out;
    std::size_t i = 0;
    while (i < s.size()) {
        // Eight ASCII bytes at a time: mark the bytes in 'A'..'Z' in their high
        // bit (no carry crosses a byte below 0x80) and add 0x20 to those.
        if (s.size() - i >= 8) {
            std::uint64_t x;
            std::memcpy(&x, s.data() + i, 8);
            if ((x & kHighBits) == 0) {
                const std::uint64_t atLeastA = x + kOnes * (0x80 - 'A');
                const std::uint64_t aboveZ = x + kOnes * (0x80 - 'Z' - 1);
                x |= ((atLeastA & ~aboveZ) & kHighBits) >> 2;
                std::memcpy(w, &x, 8);
                w += 8;
                i += 8;
                continue;
            }
        }
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            *w++ = static_cast<char>(b >= 'A' && b <= 'Z' ? b + ('a' - 'A') : b);
            ++i;
            continue;
        }
        const Decoded d = decodeUtf8(s, i);
        if (!d.ok) {
            *w++ = s[i];
            ++i;
            continue;
        }
        if (d.cp == 0x130) {
            // The one character whose full lower case differs from its simple
            // one: capital I with dot above becomes i and a combining dot.
            *w++ = 'i';
            w = encodeUtf8(0x307, w);
        } else {
            w = encodeUtf8(QChar::toLower(d.cp), w);
        }
        i += d.length;
    }
    return w;
}

} // namespace

std::optional<Severity> germanSeverityLevel(std::string_view word) {
    for (const auto& row : kGermanSeverityMap)
        if (row.word == word) return row.severity;
    return std::nullopt;
}

LowercasedText::LowercasedText(std::string_view text) {
    const std::size_t capacity = 2 * text.size();
    char* out = inline_.data();
    if (capacity > kInlineSize) {
        heap_.resize(capacity);
        out = heap_.data();
    }
    char* end = lowercaseInto(text, out);
    view_ = std::string_view(out, static_cast<std::size_t>(end - out));
}

bool containsAnyKeyword(std::string_view text, std::span<const std::string_view> keywords) {
    if (keywords.empty()) return false;
    const LowercasedText lowered(text);
    for (std::string_view keyword : keywords) {
        const LowercasedText loweredKeyword(keyword);
        if (lowered.contains(loweredKeyword.view())) return true;
    }
    return false;
}

bool containsAnyKeyword(std::string_view text, std::initializer_list<std::string_view> keywords) {
    return containsAnyKeyword(text, std::span<const std::string_view>(keywords.begin(), keywords.size()));
}

bool containsAnyKeywordCaseSensitive(std::string_view text, std::span<const std::string_view> keywords) {
    for (std::string_view keyword : keywords)
        if (text.find(keyword) != std::string_view::npos) return true;
    return false;
}

bool containsAnyKeywordCaseSensitive(std::string_view text,
                                     std::initializer_list<std::string_view> keywords) {
    return containsAnyKeywordCaseSensitive(
        text, std::span<const std::string_view>(keywords.begin(), keywords.size()));
}

std::optional<std::size_t> lastIndexOf(char c, std::string_view text) {
    const std::size_t pos = text.rfind(c);
    if (pos == std::string_view::npos) return std::nullopt;
    return pos;
}

QString unknownSeverityReason(std::string_view word) {
    return QStringLiteral("Unknown severity: ") +
           QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
}

QString eventIdNotNumericReason(std::string_view text) {
    return QStringLiteral("Event ID not numeric: ") +
           QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace quorvane
