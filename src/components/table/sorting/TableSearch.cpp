#include "components/table/sorting/ParallelChunks.h"
#include "components/table/sorting/TableWork.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace quorvane {

namespace {

// One pass without a branch per character, which the compiler vectorises.
bool isAscii(QStringView s) {
    const char16_t* p = s.utf16();
    char16_t any = 0;
    for (qsizetype i = 0, n = s.size(); i < n; ++i)
        any = static_cast<char16_t>(any | p[i]);
    return any < 0x80;
}

char16_t asciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

// Whether ASCII `text` contains `query` (ASCII, lower case), ignoring case:
// the plain case fold of ASCII, without Qt's per-character Unicode folding.
bool containsAsciiFolded(QStringView text, QStringView query) {
    const qsizetype n = text.size(), m = query.size();
    if (m > n) return false;
    const char16_t* t = text.utf16();
    const char16_t* q = query.utf16();
    const char16_t first = q[0];
    // For a letter, setting the case bit folds the upper case onto it.
    const char16_t caseBit = first >= u'a' && first <= u'z' ? 0x20 : 0;
    for (qsizetype i = 0, last = n - m; i <= last; ++i) {
        if (static_cast<char16_t>(t[i] | caseBit) != first) continue;
        qsizetype k = 1;
        while (k < m && asciiLower(t[i + k]) == q[k])
            ++k;
        if (k == m) return true;
    }
    return false;
}

bool atGraphemeBoundary(QTextBoundaryFinder& finder, qsizetype position) {
    finder.setPosition(position);
    return finder.isAtBoundary();
}

} // namespace

SearchQuery::SearchQuery(const QString& text)
    : folded_(text.toLower().normalized(QString::NormalizationForm_C))
    , asciiOnly_(isAscii(folded_)) {}

bool SearchQuery::matches(QStringView text) const {
    if (folded_.isEmpty()) return true;
    if (isAscii(text)) {
        // Plain ASCII is already in NFC, and its lower case is the ASCII one,
        // so only an ASCII query can match; no copy is needed.
        return asciiOnly_ && containsAsciiFolded(text, folded_);
    }
    const QString folded = text.toString().toLower().normalized(QString::NormalizationForm_C);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, folded);
    for (qsizetype from = 0;;) {
        const qsizetype at = folded.indexOf(folded_, from);
        if (at < 0) return false;
        // A match that starts or ends inside a character (a base letter
        // without its combining mark) is no match.
        if (atGraphemeBoundary(finder, at) && atGraphemeBoundary(finder, at + folded_.size())) return true;
        from = at + 1;
    }
}

std::optional<RowOrder> searchRows(const TableSource& source, const SearchQuery& query,
                                   const WorkToken& cancel) {
    const std::size_t n = source.size();
    const int columns = source.columnCount();
    std::vector<RowOrder> found(detail::chunkCount(n));
    detail::forEachChunk(n, [&](std::size_t begin, std::size_t end, std::size_t chunk) {
        RowOrder& out = found[chunk];
        for (std::size_t row = begin; row < end; ++row) {
            if (cancel.isStale()) return;
            for (int c = 0; c < columns; ++c) {
                if (query.matches(source.text(row, c))) {
                    out.push_back(static_cast<std::uint32_t>(row));
                    break;
                }
            }
        }
    });
    if (cancel.isStale()) return std::nullopt;
    std::size_t total = 0;
    for (const auto& part : found)
        total += part.size();
    RowOrder rows;
    rows.reserve(total);
    for (const auto& part : found)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

} // namespace quorvane
