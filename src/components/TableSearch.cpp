#include "components/ParallelChunks.h"
#include "components/TableWork.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace quorvane {

namespace {

bool isAscii(QStringView s) {
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; });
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
        return asciiOnly_ && text.contains(QStringView(folded_), Qt::CaseInsensitive);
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
