#pragma once

// Trimming and splitting on UTF-8 views. The three trim sets differ on purpose:
// white space with line breaks, white space without them, and blanks only.

#include <QString>
#include <string_view>
#include <vector>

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
template <typename F> void forEachTabField(std::string_view line, F&& f) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            f(line.substr(start));
            return;
        }
        f(line.substr(start, tab - start));
        start = tab + 1;
    }
}

} // namespace quorvane
