#include "components/table/sorting/CollationKeys.h"
#include "components/table/sorting/LargeArrays.h"
#include "components/table/sorting/ParallelChunks.h"
#include "components/table/sorting/TableWork.h"
#include "model/Numeric.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QTextBoundaryFinder>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <numeric>
#include <unordered_map>
#include <utility>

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

// Texts are ordered by their first kSortedText characters: a name of a
// million characters would otherwise be read whole, and collated, on every
// sort. Texts that agree that far keep their order.
constexpr qsizetype kSortedText = 100'000;

QString sortedStart(const QString& text) {
    if (text.size() <= kSortedText) return text;
    return text.first(text.at(kSortedText - 1).isHighSurrogate() ? kSortedText - 1 : kSortedText);
}

// Whether most of the first rows' texts differ from each other.
bool mostlyDistinct(const TableSource& source, const RowOrder& rows, int column) {
    const std::size_t sample = std::min<std::size_t>(rows.size(), 4096);
    QSet<QString> seen;
    for (std::size_t i = 0; i < sample; ++i)
        seen.insert(sortedStart(source.shownText(rows[i], column, kSortedText)));
    return static_cast<std::size_t>(seen.size()) * 2 > sample;
}

#ifdef QUORVANE_ICU_COLLATION

using SortKeys = CollationKeys;

// The keys of `count` texts (textOf(i) the i-th), made concurrently, one
// buffer per chunk. When the collation orders texts of ASCII characters one
// character at a time and every text is one, the keys are those characters'
// ranks (the first text of another kind stops that, and all are made again
// through the collator).
// Texts are keyed by their characters' ranks from this many on: fewer cost
// little through the collator, and working out the ranks (some 15–50 ms the
// first time for a locale) would not pay, nor belongs on the GUI thread, which
// sorts small tables itself.
constexpr std::size_t kAsciiKeysFrom = 32768;

// Texts per buffer of keys: a few huge pages' worth, so that little of the
// last page of each goes unused.
constexpr std::size_t kKeyChunk = 4 * detail::kChunkRows;

// fn(begin, end, k) for the k-th chunk of kKeyChunk of `count` texts, concurrently.
template <typename Fn> void forEachKeyChunk(std::size_t count, Fn&& fn) {
    if (count == 0) return;
    runInParallel((count + kKeyChunk - 1) / kKeyChunk, [&](std::size_t k) {
        const DateTimeBatch batch; // display texts read the locale once
        fn(k * kKeyChunk, std::min(count, (k + 1) * kKeyChunk), k);
    });
}

template <typename TextOf>
std::optional<SortKeys> makeSortKeys(std::size_t count, TextOf textOf, const WorkToken& cancel) {
    const QLocale locale = tableCollator().locale();
    if (const auto ranks = count >= kAsciiKeysFrom ? asciiRanksOf(locale) : std::nullopt) {
        SortKeys keys(count, kKeyChunk);
        std::atomic<bool> other{false};
        forEachKeyChunk(count, [&](std::size_t begin, std::size_t end, std::size_t k) {
            SortKeys::Chunk& chunk = keys.chunk(k);
            chunk.start[0] = 0;
            for (std::size_t i = begin; i < end; ++i) {
                if ((i & 0xFF) == 0 && (other.load(std::memory_order_relaxed) || cancel.isStale())) return;
                const auto& text = textOf(i);
                if (i == begin) // a byte a character, guessed from the first text
                    chunk.bytes.reserve((end - begin) * (std::min<std::size_t>(text.size(), 256) + 2));
                if (!appendAsciiKey(*ranks, text, chunk.bytes)) {
                    other = true;
                    return;
                }
                chunk.start[i - begin + 1] = chunk.bytes.size();
            }
        });
        if (cancel.isStale()) return std::nullopt;
        if (!other) return keys;
    }
    SortKeys keys(count, kKeyChunk);
    forEachKeyChunk(count, [&](std::size_t begin, std::size_t end, std::size_t k) {
        const CollationKeyMaker maker(locale); // one per thread
        SortKeys::Chunk& chunk = keys.chunk(k);
        chunk.start[0] = 0;
        for (std::size_t i = begin; i < end; ++i) {
            if ((i & 0xFFF) == 0 && cancel.isStale()) return;
            const auto& text = textOf(i);
            if (i == begin) // Latin texts take a little more than a byte a character
                chunk.bytes.reserve((end - begin) * (std::min<std::size_t>(text.size(), 256) * 5 / 4 + 8));
            maker.append(text, chunk.bytes);
            chunk.start[i - begin + 1] = chunk.bytes.size();
        }
    });
    if (cancel.isStale()) return std::nullopt;
    return keys;
}

// The keys in collation order (their numbers), and for each place whether its
// key differs from the one before.
struct KeyOrder {
    detail::LargeVector<std::uint32_t> byKey;
    detail::LargeVector<std::uint8_t> differs;
};

// Sixteen bytes of a key from some offset on, as two big-endian numbers.
struct KeyWords {
    std::uint64_t high = 0, low = 0;
    bool operator==(const KeyWords&) const = default;
    bool operator<(const KeyWords& o) const { return high != o.high ? high < o.high : low < o.low; }
    // Whether the key ends within these bytes (its only zero byte is its last).
    bool ends() const { return (low & 0xFF) == 0; }
};

KeyWords wordsOf(const SortKeys& keys, std::size_t i, std::size_t offset) {
    return {keys.word(i, offset), keys.word(i, offset + 8)};
}

struct Prefixed {
    KeyWords word; // sixteen of the key's bytes
    std::uint32_t key;
};

// Where to go on ordering `count` items whose keys are equal in the sixteen
// bytes from `offset` and go on: past every further byte they all share, which
// one long text repeated many times (or many texts alike for long) would
// otherwise take sixteen bytes at a time. Nothing when the keys are all the same.
std::optional<std::size_t> nextOffset(const SortKeys& keys, const Prefixed* items, std::size_t count,
                                      std::size_t offset) {
    offset += 16; // every key goes on past these bytes
    const std::uint8_t* first = keys.data(items[0].key) + offset;
    const std::size_t length = keys.length(items[0].key);
    std::size_t shared = length - offset;
    for (std::size_t i = 1; i < count && shared > 0; ++i) {
        const std::uint8_t* key = keys.data(items[i].key) + offset;
        const std::size_t n = std::min(shared, keys.length(items[i].key) - offset);
        shared = static_cast<std::size_t>(std::mismatch(first, first + n, key).first - first);
    }
    if (offset + shared == length) return std::nullopt; // the terminating zero too: all the same
    return offset + shared;
}

// Walks items[begin, end), sorted by the sixteen key bytes from `offset`, in
// groups equal in those bytes, each marked as differing from the item before
// it. A group whose keys end within these bytes is equal throughout; any
// other group of two or more goes to refine(groupBegin, groupEnd, next
// offset), which is past every byte its keys share when the run did not split.
template <typename Refine>
void splitRun(const SortKeys& keys, const Prefixed* items, detail::LargeVector<std::uint8_t>& differs,
              std::size_t begin, std::size_t end, std::size_t offset, Refine&& refine) {
    for (std::size_t k = begin; k < end;) {
        std::size_t same = k + 1;
        while (same < end && items[same].word == items[k].word)
            ++same;
        if (k > begin) differs[k] = 1;
        if (same - k > 1) {
            std::optional<std::size_t> next;
            if (items[k].word.ends()) // the keys end within these bytes: all equal
                next = std::nullopt;
            else if (k > begin || same < end)
                next = offset + 16;
            else // not split at all
                next = nextOffset(keys, items + k, same - k, offset);
            if (next)
                refine(k, same, *next);
            else
                std::fill(differs.begin() + static_cast<std::ptrdiff_t>(k + 1),
                          differs.begin() + static_cast<std::ptrdiff_t>(same), std::uint8_t{0});
        }
        k = same;
    }
}

// Orders items[begin, end), whose keys share their first `offset` bytes, and
// marks in `differs` which of them differ from the one before (the first
// excepted: the caller knows). A multikey sort: the items are sorted by the
// next sixteen bytes of their keys, and each run of items equal in those is
// ordered by the following sixteen, and so on until the keys end (then they
// are equal); few items are compared whole.
void refineKeys(const SortKeys& keys, detail::LargeVector<Prefixed>& items,
                detail::LargeVector<std::uint8_t>& differs, std::size_t begin, std::size_t end,
                std::size_t offset, bool read) {
    struct Run {
        std::size_t begin, end, offset;
        bool read; // the items' words are the bytes from offset on
    };
    std::vector<Run> todo{{begin, end, offset, read}};
    while (!todo.empty()) {
        const Run run = todo.back();
        todo.pop_back();
        const auto first = items.begin() + static_cast<std::ptrdiff_t>(run.begin);
        const auto last = items.begin() + static_cast<std::ptrdiff_t>(run.end);
        if (run.end - run.begin <= 16) {
            std::sort(first, last, [&](const Prefixed& a, const Prefixed& b) {
                return keys.compare(a.key, b.key, run.offset) < 0;
            });
            for (std::size_t k = run.begin + 1; k < run.end; ++k)
                differs[k] = keys.compare(items[k - 1].key, items[k].key, run.offset) != 0;
            continue;
        }
        if (!run.read)
            for (auto it = first; it != last; ++it)
                it->word = wordsOf(keys, it->key, run.offset);
        std::sort(first, last, [](const Prefixed& a, const Prefixed& b) { return a.word < b.word; });
        splitRun(keys, items.data(), differs, run.begin, run.end, run.offset,
                 [&](std::size_t k, std::size_t same, std::size_t next) {
                     todo.push_back({k, same, next, false});
                 });
    }
}

// The keys' order. The bytes every key shares (a column's texts often start
// alike) are skipped, the keys sorted by the next sixteen bytes concurrently,
// and the runs equal in those refined concurrently.
std::optional<KeyOrder> orderKeys(const SortKeys& keys, const WorkToken& cancel) {
    const std::size_t d = keys.size();
    KeyOrder order;
    if (d == 0) return order;

    std::vector<std::size_t> shared(detail::chunkCount(d), 0);
    detail::forEachChunk(d, [&](std::size_t begin, std::size_t end, std::size_t k) {
        const std::uint8_t* first = keys.data(0);
        std::size_t common = keys.length(0);
        for (std::size_t i = begin; i < end && common > 0; ++i) {
            const std::uint8_t* key = keys.data(i);
            const std::size_t n = std::min(common, keys.length(i));
            std::size_t j = 0;
            while (j < n && key[j] == first[j])
                ++j;
            common = j;
        }
        shared[k] = common;
    });
    const std::size_t common = *std::min_element(shared.begin(), shared.end());

    // The keys by their first byte past the shared ones, a counting sort
    // (each chunk counts and places its own), with their next sixteen bytes
    // read in key order; every byte's keys form a run.
    const auto firstByte = [&](std::size_t i) -> std::uint8_t {
        return keys.length(i) > common ? keys.data(i)[common] : 0;
    };
    const std::size_t chunks = detail::chunkCount(d);
    std::vector<std::array<std::size_t, 256>> place(chunks);
    detail::forEachChunk(d, [&](std::size_t begin, std::size_t end, std::size_t k) {
        place[k].fill(0);
        for (std::size_t i = begin; i < end; ++i)
            ++place[k][firstByte(i)];
    });
    std::array<std::size_t, 257> byteStart{};
    for (std::size_t b = 0, at = 0; b < 256; ++b) {
        byteStart[b] = at;
        for (std::size_t k = 0; k < chunks; ++k)
            at += std::exchange(place[k][b], at);
    }
    byteStart[256] = d;
    detail::LargeVector<Prefixed> items(d);
    detail::forEachChunk(d, [&](std::size_t begin, std::size_t end, std::size_t k) {
        for (std::size_t i = begin; i < end; ++i)
            items[place[k][firstByte(i)]++] = {wordsOf(keys, i, common), static_cast<std::uint32_t>(i)};
    });
    detail::LargeVector<std::uint8_t> differs(d, 1);
    differs[0] = 0;

    // Runs too large for one thread are sorted by their next sixteen bytes with
    // every thread, one after the other; the smaller runs are refined
    // concurrently, each on one thread, largest first.
    struct Run {
        std::size_t begin, end, offset;
        bool read; // the items' words are the bytes from offset on
    };
    const std::size_t workers = parallelWorkers();
    const std::size_t tooLarge = std::max(detail::kChunkRows, d / workers);
    std::vector<Run> large, small;
    for (std::size_t b = 0; b < 256; ++b) {
        const std::size_t begin = byteStart[b], end = byteStart[b + 1];
        if (end - begin < 2) continue;
        if (b == 0) // the keys end there: all equal
            std::fill(differs.begin() + static_cast<std::ptrdiff_t>(begin + 1),
                      differs.begin() + static_cast<std::ptrdiff_t>(end), std::uint8_t{0});
        else
            (end - begin > tooLarge ? large : small).push_back({begin, end, common, true});
    }
    while (!large.empty()) {
        if (cancel.isStale()) return std::nullopt;
        const Run run = large.back();
        large.pop_back();
        Prefixed* first = items.data() + run.begin;
        const std::size_t count = run.end - run.begin;
        if (!run.read)
            detail::forEachChunk(count, [&](std::size_t begin, std::size_t end, std::size_t) {
                for (std::size_t i = begin; i < end; ++i)
                    first[i].word = wordsOf(keys, first[i].key, run.offset);
            });
        detail::parallelSort(first, count,
                             [](const Prefixed& a, const Prefixed& b) { return a.word < b.word; });
        splitRun(keys, items.data(), differs, run.begin, run.end, run.offset,
                 [&](std::size_t k, std::size_t same, std::size_t next) {
                     (same - k > tooLarge ? large : small).push_back({k, same, next, false});
                 });
    }
    std::sort(small.begin(), small.end(),
              [](const Run& a, const Run& b) { return a.end - a.begin > b.end - b.begin; });
    std::atomic<std::size_t> next{0};
    runInParallel(std::min(small.size(), workers * 4), [&](std::size_t) {
        for (std::size_t r = next++; r < small.size(); r = next++) {
            if (cancel.isStale()) return;
            refineKeys(keys, items, differs, small[r].begin, small[r].end, small[r].offset, small[r].read);
        }
    });
    if (cancel.isStale()) return std::nullopt;
    order.byKey.resize(d);
    for (std::size_t k = 0; k < d; ++k)
        order.byKey[k] = items[k].key;
    order.differs = std::move(differs);
    return order;
}

#else

// QCollator's keys; none for an empty text, which sorts before every other
// (also one the collation ignores entirely), as QCollator::compare orders it.
class SortKeys {
public:
    explicit SortKeys(std::size_t count)
        : keys_(count) {}
    std::size_t size() const { return keys_.size(); }
    void set(std::size_t i, const QCollator& collator, const QString& text) {
        if (!text.isEmpty()) keys_[i] = collator.sortKey(text);
    }
    int compare(std::size_t a, std::size_t b) const {
        const auto& ka = keys_[a];
        const auto& kb = keys_[b];
        if (!ka || !kb) return static_cast<int>(ka.has_value()) - static_cast<int>(kb.has_value());
        return ka->compare(*kb);
    }

private:
    std::vector<std::optional<QCollatorSortKey>> keys_;
};

template <typename TextOf>
std::optional<SortKeys> makeSortKeys(std::size_t count, TextOf textOf, const WorkToken& cancel) {
    SortKeys keys(count);
    detail::forEachChunk(count, [&](std::size_t begin, std::size_t end, std::size_t) {
        const QCollator collator = tableCollator(); // one per thread
        for (std::size_t i = begin; i < end; ++i) {
            if ((i & 0xFFF) == 0 && cancel.isStale()) return;
            keys.set(i, collator, textOf(i));
        }
    });
    if (cancel.isStale()) return std::nullopt;
    return keys;
}

struct KeyOrder {
    detail::LargeVector<std::uint32_t> byKey;
    detail::LargeVector<std::uint8_t> differs;
};

std::optional<KeyOrder> orderKeys(const SortKeys& keys, const WorkToken& cancel) {
    const std::size_t d = keys.size();
    KeyOrder order;
    order.byKey.resize(d);
    std::iota(order.byKey.begin(), order.byKey.end(), 0u);
    detail::parallelSort(order.byKey,
                         [&](std::uint32_t a, std::uint32_t b) { return keys.compare(a, b) < 0; });
    if (cancel.isStale()) return std::nullopt;
    order.differs.resize(d);
    if (d > 0) order.differs[0] = 0;
    detail::forEachChunk(d, [&](std::size_t begin, std::size_t end, std::size_t) {
        for (std::size_t k = std::max<std::size_t>(begin, 1); k < end; ++k)
            order.differs[k] = keys.compare(order.byKey[k - 1], order.byKey[k]) != 0;
    });
    return order;
}

#endif

// The distinct texts of `rows`; `distinctOf[i]` names the text of row i. Each
// chunk of rows finds its own distinct texts and the chunks' lists are merged.
std::optional<std::vector<QString>> distinctTexts(const TableSource& source, const RowOrder& rows, int column,
                                                  detail::LargeVector<std::uint32_t>& distinctOf,
                                                  const WorkToken& cancel) {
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
    return distinct;
}

// `rows` ordered by their ranks (rankOf(i) for the i-th), a counting sort that
// keeps the input order among equal ranks, whichever the direction.
template <typename RankOf>
RowOrder orderByRank(const RowOrder& rows, std::uint32_t ranks, bool ascending, RankOf rankOf) {
    const std::size_t n = rows.size();
    detail::LargeVector<std::uint32_t> start(ranks + 1, 0);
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
    detail::LargeVector<std::uint32_t> distinctOf(n);
    std::optional<SortKeys> found;
    if (mostlyDistinct(source, rows, column)) {
        std::iota(distinctOf.begin(), distinctOf.end(), 0u);
        found = makeSortKeys(
            n, [&](std::size_t i) { return sortedStart(source.shownText(rows[i], column, kSortedText)); },
            cancel);
    } else {
        const auto distinct = distinctTexts(source, rows, column, distinctOf, cancel);
        if (!distinct) return std::nullopt;
        found = makeSortKeys(
            distinct->size(), [&](std::size_t k) { return sortedStart((*distinct)[k]); }, cancel);
    }
    if (!found) return std::nullopt;
    const auto ordered = orderKeys(*found, cancel);
    if (!ordered) return std::nullopt;
    const auto& byKey = ordered->byKey;
    const auto& differs = ordered->differs;

    // Rank of each distinct text; texts the collation cannot tell apart share one.
    const std::size_t d = byKey.size();
    detail::LargeVector<std::uint32_t> rank(d);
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
                                          SortSetting sort, const WorkToken& cancel, TextBudget* budget) {
    const SearchQuery query(searchText);
    const bool sorted = sort.column && *sort.column >= 0 && *sort.column < source.columnCount();
    RowOrder rows;
    if (query.isEmpty()) {
        if (!sorted) return ShownRows{};
        rows.resize(source.size());
        std::iota(rows.begin(), rows.end(), 0u);
    } else {
        auto found = searchRows(source, query, cancel, budget);
        if (!found) return std::nullopt;
        if (!sorted && found->size() == source.size()) return ShownRows{};
        rows = std::move(*found);
    }
    auto ordered = sortRows(source, std::move(rows), sort, cancel);
    if (!ordered || cancel.isStale()) return std::nullopt;
    return ShownRows{std::make_shared<const RowOrder>(std::move(*ordered))};
}

} // namespace quorvane
