#pragma once

// Trimming and splitting on UTF-8 views. The three trim sets differ on purpose:
// white space with line breaks, white space without them, and blanks only.

#include <QString>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace quorvane {

// Characters as the user sees them: grapheme clusters ("e" with a combining
// accent, a flag, a family emoji each count once).
qsizetype graphemeCount(const QString& text);
// The first `count` grapheme clusters of `text`; shorter texts unchanged.
QString firstGraphemes(const QString& text, qsizetype count);

// Unicode white space and line breaks (ASCII, U+0085, U+00A0, U+1680,
// U+2000–U+200A, U+2028, U+2029, U+202F, U+205F, U+3000).
std::string_view trimWhitespaceAndNewlines(std::string_view s);
// The same without line breaks (no \n \r \v \f U+0085 U+2028 U+2029).
std::string_view trimWhitespace(std::string_view s);
// Spaces and tabs only.
std::string_view trimSpacesTabs(std::string_view s);

// Strings without repeats, first occurrences kept in order.
std::vector<QString> uniquedPreservingOrder(const std::vector<QString>& strings);

// Calls f(field) for each tab-separated field, left to right.
// The first tab at or after `p` (before `end`), or `end`. Fields are short, so
// eight bytes at a time beats a library search per field.
inline const char* nextTab(const char* p, const char* end) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
        constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
        constexpr std::uint64_t kTabs = kOnes * '\t';
        for (; end - p >= 8; p += 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            const std::uint64_t x = w ^ kTabs;
            // The lowest flagged byte is the first tab (flags above it may be false).
            if (const std::uint64_t found = (x - kOnes) & ~x & kHigh) return p + std::countr_zero(found) / 8;
        }
    }
    while (p != end && *p != '\t')
        ++p;
    return p;
}

template <typename F> void forEachTabField(std::string_view line, F&& f) {
    const char* const end = line.data() + line.size();
    const char* start = line.data();
    const char* p = start;
#if defined(__SSE2__) || defined(_M_X64)
    // Sixteen bytes at a time, every tab among them found by one comparison.
    const __m128i tabs = _mm_set1_epi8('\t');
    for (; end - p >= 16; p += 16) {
        auto mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), tabs)));
        for (; mask != 0; mask &= mask - 1) {
            const char* tab = p + std::countr_zero(mask);
            f(std::string_view(start, static_cast<std::size_t>(tab - start)));
            start = tab + 1;
        }
    }
#endif
    for (;;) {
        const char* tab = nextTab(p, end);
        f(std::string_view(start, static_cast<std::size_t>(tab - start)));
        if (tab == end) return;
        start = p = tab + 1;
    }
}

} // namespace quorvane
