/*
 * Counts and cuts text by what a reader sees as one character, trims UTF-8 views and drops
 * repeated strings. The two Unicode trims share one loop, which asks for the byte length of a
 * space at either end and cuts that much until the answer is 0. Trimming copies nothing: the
 * result points into the caller's bytes, which must outlive it.
 */
#include "model/text/TextUtil.h"

#include <QSet>
#include <QTextBoundaryFinder>

namespace quorvane {

qsizetype graphemeCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    // The finder gives -1 past the last boundary, so empty text counts 0.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

QString firstGraphemes(const QString& text, qsizetype count) {
    // Every grapheme takes at least one UTF-16 unit.
    if (text.size() <= count) return text;
    if (count <= 0) return QString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype seen = 0;
    // The boundary is an offset in UTF-16 units: for "e", a combining accent and "x" with count 1
    // it is 2, so the accent stays with its letter.
    while (finder.toNextBoundary() > 0)
        if (++seen == count) return text.left(finder.position());
    return text;
}

namespace {

// Byte length of a white-space character at the start of s, or 0.
std::size_t leadingSpace(std::string_view s, bool newlines) {
    if (s.empty()) return 0;
    const auto c = static_cast<unsigned char>(s[0]);
    if (c == ' ' || c == '\t') return 1;
    if (c == '\n' || c == '\r' || c == '\v' || c == '\f') return newlines ? 1 : 0;
    // Continuation bytes, C0 and C1 start no valid character, so none of them is a space.
    if (c < 0xC2 || s.size() < 2) return 0;
    const auto c1 = static_cast<unsigned char>(s[1]);
    if (c == 0xC2) {
        if (c1 == 0xA0) return 2;
        if (c1 == 0x85) return newlines ? 2 : 0;
        return 0;
    }
    if (s.size() < 3) return 0;
    const auto c2 = static_cast<unsigned char>(s[2]);
    if (c == 0xE1 && c1 == 0x9A && c2 == 0x80) return 3;
    if (c == 0xE2 && c1 == 0x80) {
        if (c2 >= 0x80 && c2 <= 0x8A) return 3;
        if (c2 == 0xAF) return 3;
        if (c2 == 0xA8 || c2 == 0xA9) return newlines ? 3 : 0;
    }
    if (c == 0xE2 && c1 == 0x81 && c2 == 0x9F) return 3;
    if (c == 0xE3 && c1 == 0x80 && c2 == 0x80) return 3;
    return 0;
}

// Byte length of a white-space character at the end of s, or 0.
std::size_t trailingSpace(std::string_view s, bool newlines) {
    // The length must match exactly: in "a x" the last two bytes start with a space of length 1,
    // not 2, so the x stays.
    for (std::size_t len = 1; len <= 3 && len <= s.size(); ++len)
        if (leadingSpace(s.substr(s.size() - len), newlines) == len) return len;
    return 0;
}

std::string_view trim(std::string_view s, bool newlines) {
    while (std::size_t n = leadingSpace(s, newlines))
        s.remove_prefix(n);
    while (std::size_t n = trailingSpace(s, newlines))
        s.remove_suffix(n);
    return s;
}

} // namespace

std::string_view trimWhitespaceAndNewlines(std::string_view s) {
    return trim(s, true);
}
std::string_view trimWhitespace(std::string_view s) {
    return trim(s, false);
}

std::string_view trimSpacesTabs(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

std::vector<QString> uniquedPreservingOrder(const std::vector<QString>& strings) {
    std::vector<QString> out;
    QSet<QString> seen;
    for (const QString& s : strings)
        if (!seen.contains(s)) {
            // The set only answers whether a string came before; the vector keeps the order: b, a,
            // b gives b, a.
            seen.insert(s);
            out.push_back(s);
        }
    return out;
}

} // namespace quorvane
