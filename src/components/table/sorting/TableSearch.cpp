#include "components/table/sorting/ParallelChunks.h"
#include "components/table/sorting/TableWork.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <optional>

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

// The lower case of `text` exactly as QString::toLower makes it (the full
// mapping, one code point at a time), in one pass without Qt's per-character
// iteration: ASCII inline, other code points through QChar's table. Of the
// full mappings only U+0130 lower-cases to more than one character. As Qt
// does, a lone surrogate becomes U+FFFD once some code point before it has
// changed, and high surrogates at the very end stay as they are.
QString lowerCased(QStringView text) {
    const qsizetype n = text.size();
    const char16_t* s = text.utf16();
    qsizetype end = n;
    while (end > 0 && QChar::isHighSurrogate(s[end - 1]))
        --end;
    QString out(n, Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    qsizetype w = 0;
    bool changed = false;
    // There is always room for one unit per unit of input left; a code point
    // may take two units more, and a mapping that grows the text makes room
    // (rare).
    for (qsizetype i = 0; i < end; ++i) {
        const char16_t c = s[i];
        if (c < 0x80) {
            const char16_t lower = asciiLower(c);
            changed = changed || lower != c;
            d[w++] = lower;
            continue;
        }
        if (const qsizetype need = w + 2 + (n - i); need > out.size()) {
            out.resize(need + n / 8);
            d = reinterpret_cast<char16_t*>(out.data());
        }
        if (c == 0x0130) { // capital I with dot above: i and the combining dot
            d[w++] = u'i';
            d[w++] = 0x0307;
            changed = true;
            continue;
        }
        char32_t code = c;
        if (QChar::isHighSurrogate(c) && i + 1 < end && QChar::isLowSurrogate(s[i + 1])) {
            code = QChar::surrogateToUcs4(c, s[++i]);
        } else if (QChar::isSurrogate(c)) {
            d[w++] = changed ? char16_t(QChar::ReplacementCharacter) : c;
            continue;
        }
        const char32_t lower = QChar::toLower(code);
        changed = changed || lower != code;
        if (QChar::requiresSurrogates(lower)) {
            d[w++] = QChar::highSurrogate(lower);
            d[w++] = QChar::lowSurrogate(lower);
        } else {
            d[w++] = static_cast<char16_t>(lower);
        }
    }
    for (qsizetype i = end; i < n; ++i)
        d[w++] = s[i];
    out.truncate(w);
    return out;
}

// Where a folded text's character (grapheme cluster) boundaries are, worked
// out near the places asked about rather than over the whole text. Between
// two ASCII letters there is always a boundary, and what follows it is
// segmented as if the text began there: the letters end any run of another
// script (whose segmentation Qt tailors per run, for Indic, Thai, Khmer,
// Tibetan and Myanmar text) and carry no state of the default rules. So a
// stretch between two such places segments alone as it does within the whole
// text. A stretch is segmented once for all the places in it; once the
// stretches add up to more than the text, the whole text is segmented instead.
class CharacterBoundaries {
public:
    explicit CharacterBoundaries(QStringView text)
        : text_(text) {}

    // Whether both `begin` and `end` (begin <= end <= size) are boundaries.
    bool bothAt(qsizetype begin, qsizetype end) {
        if (!covers(begin, end)) {
            const qsizetype from = stretchStart(begin), to = stretchEnd(end);
            spent_ += to - from;
            if (spent_ > text_.size()) {
                from_ = 0;
                to_ = text_.size();
            } else {
                from_ = from;
                to_ = to;
            }
            finder_.emplace(QTextBoundaryFinder::Grapheme, text_.sliced(from_, to_ - from_));
        }
        return at(begin) && at(end);
    }

private:
    bool covers(qsizetype begin, qsizetype end) const { return finder_ && begin >= from_ && end <= to_; }
    bool at(qsizetype position) {
        finder_->setPosition(position - from_);
        return finder_->isAtBoundary();
    }
    // Whether a stretch may start (or end) right before `i`.
    bool isJoint(qsizetype i) const {
        if (i <= 0 || i >= text_.size()) return true;
        return isAsciiLetter(text_[i - 1].unicode()) && isAsciiLetter(text_[i].unicode());
    }
    static bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
    qsizetype stretchStart(qsizetype i) const {
        while (!isJoint(i))
            --i;
        return i;
    }
    qsizetype stretchEnd(qsizetype i) const {
        while (!isJoint(i))
            ++i;
        return i;
    }

    QStringView text_;
    std::optional<QTextBoundaryFinder> finder_;
    qsizetype from_ = 0, to_ = 0; // the stretch the finder segments
    qsizetype spent_ = 0;         // characters segmented so far
};

} // namespace

QString searchFolded(QStringView text) {
    return lowerCased(text).normalized(QString::NormalizationForm_C);
}

SearchQuery::SearchQuery(const QString& text)
    : folded_(searchFolded(text))
    , asciiOnly_(isAscii(folded_)) {}

bool SearchQuery::matches(QStringView text) const {
    if (folded_.isEmpty()) return true;
    if (isAscii(text)) {
        // Plain ASCII is already in NFC, and its lower case is the ASCII one,
        // so only an ASCII query can match; no copy is needed.
        return asciiOnly_ && containsAsciiFolded(text, folded_);
    }
    const QString folded = searchFolded(text);
    CharacterBoundaries boundaries(folded);
    for (qsizetype from = 0;;) {
        const qsizetype at = folded.indexOf(folded_, from);
        if (at < 0) return false;
        // A match that starts or ends inside a character (a base letter
        // without its combining mark) is no match.
        if (boundaries.bothAt(at, at + folded_.size())) return true;
        from = at + 1;
    }
}

std::optional<RowOrder> searchRows(const TableSource& source, const SearchQuery& query,
                                   const WorkToken& cancel, TextBudget* budget) {
    const std::size_t n = source.size();
    const int columns = source.columnCount();
    std::vector<RowOrder> found(detail::chunkCount(n));
    detail::forEachChunk(n, [&](std::size_t begin, std::size_t end, std::size_t chunk) {
        RowOrder& out = found[chunk];
        for (std::size_t row = begin; row < end; ++row) {
            if (cancel.isStale() || (budget && budget->spent())) return;
            for (int c = 0; c < columns; ++c) {
                if (budget && source.column(c).longText) {
                    const qsizetype start = source.shownText(row, c, budget->longestText()).size();
                    if (start > budget->longestText()) {
                        budget->take(start); // too long for this thread: the budget is spent
                        return;
                    }
                }
                const QString text = source.text(row, c);
                if (budget && !budget->take(text.size())) return;
                if (query.matches(text)) {
                    out.push_back(static_cast<std::uint32_t>(row));
                    break;
                }
            }
        }
    });
    if (cancel.isStale() || (budget && budget->spent())) return std::nullopt;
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
