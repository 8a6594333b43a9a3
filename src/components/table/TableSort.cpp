#include "components/table/ParallelChunks.h"
#include "components/table/TableWork.h"
#include "model/Numeric.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QTextBoundaryFinder>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <unordered_map>

namespace quorvane {

namespace {

// Unicode Numeric_Type other than None, as far as the general category tells
// (decimal digits of any script, letter numbers such as Roman numerals, other
// numbers such as vulgar fractions).
bool isNumericScalar(char32_t c) {
    switch (QChar::category(c)) {
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

bool isKeptAscii(char16_t u) {
    return (u >= u'0' && u <= u'9') || u == u'.' || u == u'-';
}

double readKept(const QVarLengthArray<char, 64>& kept) {
    if (kept.isEmpty()) return 0.0;
    return parseDoubleC(std::string_view(kept.data(), static_cast<std::size_t>(kept.size()))).value_or(0.0);
}

struct NumberKey {
    double key;
    std::uint32_t position; // in the input order: the tie-break
};

// Rows whose keys already ascend (NaN last), as log entries by time do: the
// order either way without sorting. Ascending keeps them as they are;
// descending takes the runs of equal keys from the last to the first, each in
// its own order, and the NaN rows still last.
std::optional<RowOrder> presortedOrder(const std::vector<NumberKey>& keys, const RowOrder& rows,
                                       bool ascending) {
    const std::size_t n = keys.size();
    std::size_t numbers = 0; // the keys before the first NaN
    while (numbers < n && !std::isnan(keys[numbers].key))
        ++numbers;
    for (std::size_t i = numbers; i < n; ++i)
        if (!std::isnan(keys[i].key)) return std::nullopt;
    for (std::size_t i = 1; i < numbers; ++i)
        if (keys[i].key < keys[i - 1].key) return std::nullopt;
    if (ascending) return rows;
    RowOrder out;
    out.reserve(n);
    for (std::size_t end = numbers; end > 0;) {
        std::size_t begin = end - 1;
        while (begin > 0 && keys[begin - 1].key == keys[end - 1].key)
            --begin;
        out.insert(out.end(), rows.begin() + static_cast<std::ptrdiff_t>(begin),
                   rows.begin() + static_cast<std::ptrdiff_t>(end));
        end = begin;
    }
    out.insert(out.end(), rows.begin() + static_cast<std::ptrdiff_t>(numbers), rows.end());
    return out;
}

std::optional<RowOrder> sortByNumber(const TableSource& source, RowOrder rows, int column, bool ascending,
                                     const WorkToken& cancel) {
    const bool explicitValue = source.column(column).hasSortValue;
    std::vector<NumberKey> keys(rows.size());
    detail::forEachChunk(rows.size(), [&](std::size_t begin, std::size_t end, std::size_t) {
        for (std::size_t i = begin; i < end; ++i) {
            if (cancel.isStale()) return;
            const double key = explicitValue ? source.sortValue(rows[i], column)
                                             : numericSortKey(source.text(rows[i], column));
            keys[i] = {key, static_cast<std::uint32_t>(i)};
        }
    });
    if (cancel.isStale()) return std::nullopt;
    if (auto order = presortedOrder(keys, rows, ascending)) return order;
    detail::parallelSort(keys, [ascending](const NumberKey& a, const NumberKey& b) {
        const bool aNaN = std::isnan(a.key), bNaN = std::isnan(b.key);
        if (aNaN != bNaN) return bNaN;
        if (!aNaN && a.key != b.key) return ascending ? a.key < b.key : a.key > b.key;
        return a.position < b.position;
    });
    RowOrder out(rows.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        out[i] = rows[keys[i].position];
    return out;
}

QCollator tableCollator() {
    // The user's locale. Qt's collator for the C locale compares sort keys
    // case-sensitively, so that locale collates as plain English instead.
    const QLocale locale =
        QLocale().language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale();
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// Whether most of the first rows' texts differ from each other.
bool mostlyDistinct(const TableSource& source, const RowOrder& rows, int column) {
    const std::size_t sample = std::min<std::size_t>(rows.size(), 4096);
    QSet<QString> seen;
    for (std::size_t i = 0; i < sample; ++i)
        seen.insert(source.text(rows[i], column));
    return static_cast<std::size_t>(seen.size()) * 2 > sample;
}

using SortKeys = std::vector<std::optional<QCollatorSortKey>>;

// Collation keys of the texts of `rows` (each row its own text).
std::optional<SortKeys> keysPerRow(const TableSource& source, const RowOrder& rows, int column,
                                   const WorkToken& cancel) {
    SortKeys keys(rows.size());
    detail::forEachChunk(rows.size(), [&](std::size_t begin, std::size_t end, std::size_t) {
        const QCollator collator = tableCollator(); // one per thread
        for (std::size_t i = begin; i < end; ++i) {
            if (cancel.isStale()) return;
            keys[i] = collator.sortKey(source.text(rows[i], column));
        }
    });
    if (cancel.isStale()) return std::nullopt;
    return keys;
}

// Collation keys of the distinct texts of `rows`; `distinctOf[i]` names the
// key of row i. Each chunk of rows finds its own distinct texts, the chunks'
// lists are merged, and the keys are made concurrently.
std::optional<SortKeys> keysPerDistinctText(const TableSource& source, const RowOrder& rows, int column,
                                            std::vector<std::uint32_t>& distinctOf, const WorkToken& cancel) {
    const std::size_t n = rows.size();
    const std::size_t chunks = std::max<std::size_t>(detail::chunkCount(n), 1);
    // distinctOf first numbers the texts within each chunk.
    std::vector<std::vector<QString>> chunkTexts(chunks);
    detail::forEachChunk(n, [&](std::size_t begin, std::size_t end, std::size_t k) {
        QHash<QString, std::uint32_t> seen;
        std::vector<QString>& texts = chunkTexts[k];
        for (std::size_t i = begin; i < end; ++i) {
            if ((i & 0xFFF) == 0 && cancel.isStale()) return;
            QString text = source.text(rows[i], column);
            auto it = seen.constFind(text);
            if (it == seen.cend()) {
                it = seen.insert(text, static_cast<std::uint32_t>(texts.size()));
                texts.push_back(std::move(text));
            }
            distinctOf[i] = *it;
        }
    });
    if (cancel.isStale()) return std::nullopt;

    std::vector<QString> distinct;
    std::vector<std::vector<std::uint32_t>> numberOf(chunks); // chunk's number -> overall number
    QHash<QStringView, std::uint32_t> seen;
    for (std::size_t k = 0; k < chunks; ++k) {
        if (cancel.isStale()) return std::nullopt;
        numberOf[k].reserve(chunkTexts[k].size());
        for (const QString& text : chunkTexts[k]) {
            auto it = seen.constFind(QStringView(text));
            if (it == seen.cend()) {
                it = seen.insert(QStringView(text), static_cast<std::uint32_t>(distinct.size()));
                distinct.push_back(text);
            }
            numberOf[k].push_back(*it);
        }
    }
    detail::forEachChunk(n, [&](std::size_t begin, std::size_t end, std::size_t k) {
        for (std::size_t i = begin; i < end; ++i)
            distinctOf[i] = numberOf[k][distinctOf[i]];
    });

    SortKeys keys(distinct.size());
    detail::forEachChunk(keys.size(), [&](std::size_t begin, std::size_t end, std::size_t) {
        const QCollator collator = tableCollator(); // one per thread
        for (std::size_t k = begin; k < end; ++k) {
            if ((k & 0xFFF) == 0 && cancel.isStale()) return;
            keys[k] = collator.sortKey(distinct[k]);
        }
    });
    if (cancel.isStale()) return std::nullopt;
    return keys;
}

// `rows` ordered by their ranks (rankOf(i) for the i-th), a counting sort that
// keeps the input order among equal ranks, whichever the direction.
template <typename RankOf>
RowOrder orderByRank(const RowOrder& rows, std::uint32_t ranks, bool ascending, RankOf rankOf) {
    const std::size_t n = rows.size();
    std::vector<std::uint32_t> start(ranks + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t r = rankOf(i);
        ++start[(ascending ? r : ranks - 1 - r) + 1];
    }
    std::partial_sum(start.begin(), start.end(), start.begin());
    RowOrder out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t r = rankOf(i);
        out[start[ascending ? r : ranks - 1 - r]++] = rows[i];
    }
    return out;
}

// Text keys: texts are collated through sort keys (one per distinct text when
// texts repeat, one per row when they mostly differ), texts the collation
// finds equal share a rank, and a counting sort by rank keeps the input order
// among equal keys, whichever the direction. The ranks of a sort over every
// row are kept with the source; later sorts by the column reuse them.
std::optional<RowOrder> sortByText(const TableSource& source, RowOrder rows, int column, bool ascending,
                                   const WorkToken& cancel) {
    const QString locale = tableCollator().locale().name();
    if (const auto kept = source.textRanks(column); kept && kept->locale == locale)
        return orderByRank(rows, kept->count, ascending, [&](std::size_t i) { return kept->rank[rows[i]]; });

    const std::size_t n = rows.size();
    std::vector<std::uint32_t> distinctOf(n);
    std::optional<SortKeys> found;
    if (mostlyDistinct(source, rows, column)) {
        std::iota(distinctOf.begin(), distinctOf.end(), 0u);
        found = keysPerRow(source, rows, column, cancel);
    } else {
        found = keysPerDistinctText(source, rows, column, distinctOf, cancel);
    }
    if (!found) return std::nullopt;
    const SortKeys& keys = *found;

    const std::size_t d = keys.size();
    std::vector<std::uint32_t> byKey(d);
    std::iota(byKey.begin(), byKey.end(), 0u);
    detail::parallelSort(byKey,
                         [&](std::uint32_t a, std::uint32_t b) { return keys[a]->compare(*keys[b]) < 0; });
    if (cancel.isStale()) return std::nullopt;

    // Rank of each distinct text; texts the collation cannot tell apart share one.
    std::vector<std::uint8_t> differs(d); // from the key before
    detail::forEachChunk(d, [&](std::size_t begin, std::size_t end, std::size_t) {
        for (std::size_t k = std::max<std::size_t>(begin, 1); k < end; ++k)
            differs[k] = keys[byKey[k - 1]]->compare(*keys[byKey[k]]) != 0;
    });
    std::vector<std::uint32_t> rank(d);
    std::uint32_t ranks = 0;
    for (std::size_t k = 0; k < d; ++k) {
        ranks += differs[k];
        rank[byKey[k]] = ranks;
    }
    if (d > 0) ++ranks;

    // Every row of the source, each once: the ranks hold for any later sort.
    if (n == source.size()) {
        auto all = std::make_shared<TextRanks>();
        all->locale = locale;
        all->count = ranks;
        all->rank.assign(n, ranks); // past every rank: not seen yet
        bool eachOnce = true;
        for (std::size_t i = 0; i < n && eachOnce; ++i) {
            std::uint32_t& r = all->rank[rows[i]];
            eachOnce = r == ranks;
            r = rank[distinctOf[i]];
        }
        if (eachOnce) source.keepTextRanks(column, std::move(all));
    }
    return orderByRank(rows, ranks, ascending, [&](std::size_t i) { return rank[distinctOf[i]]; });
}

} // namespace

double numericSortKey(QStringView text) {
    QVarLengthArray<char, 64> kept;
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii) {
        for (QChar c : text)
            if (isKeptAscii(c.unicode())) kept.append(static_cast<char>(c.unicode()));
        return readKept(kept);
    }
    // Characters are grapheme clusters: a digit followed by a combining mark is
    // one numeric character that no C-locale number reads.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = finder.toNextBoundary();
        if (end <= start) end = text.size();
        const QStringView cluster = text.sliced(start, end - start);
        start = end;
        if (cluster.size() == 1 && (cluster[0] == u'.' || cluster[0] == u'-')) {
            kept.append(static_cast<char>(cluster[0].unicode()));
            continue;
        }
        char32_t first = cluster[0].unicode();
        if (cluster.size() >= 2 && cluster[0].isHighSurrogate() && cluster[1].isLowSurrogate())
            first = QChar::surrogateToUcs4(cluster[0], cluster[1]);
        if (!isNumericScalar(first)) continue;
        if (cluster.size() != 1 || first > U'9' || first < U'0') return 0.0; // kept, but no C number
        kept.append(static_cast<char>(first));
    }
    return readKept(kept);
}

std::optional<RowOrder> sortRows(const TableSource& source, RowOrder rows, SortSetting sort,
                                 const WorkToken& cancel) {
    if (!sort.column || *sort.column < 0 || *sort.column >= source.columnCount()) return rows;
    const int column = *sort.column;
    const TableColumnInfo& info = source.column(column);
    if (info.hasSortValue || info.numericSort)
        return sortByNumber(source, std::move(rows), column, sort.ascending, cancel);
    return sortByText(source, std::move(rows), column, sort.ascending, cancel);
}

std::optional<ShownRows> computeShownRows(const TableSource& source, const QString& searchText,
                                          SortSetting sort, const WorkToken& cancel) {
    const SearchQuery query(searchText);
    const bool sorted = sort.column && *sort.column >= 0 && *sort.column < source.columnCount();
    RowOrder rows;
    if (query.isEmpty()) {
        if (!sorted) return ShownRows{};
        rows.resize(source.size());
        std::iota(rows.begin(), rows.end(), 0u);
    } else {
        auto found = searchRows(source, query, cancel);
        if (!found) return std::nullopt;
        if (!sorted && found->size() == source.size()) return ShownRows{};
        rows = std::move(*found);
    }
    auto ordered = sortRows(source, std::move(rows), sort, cancel);
    if (!ordered || cancel.isStale()) return std::nullopt;
    return ShownRows{std::make_shared<const RowOrder>(std::move(*ordered))};
}

} // namespace quorvane
