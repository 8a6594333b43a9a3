/*
 * Turns texts into byte strings that memcmp orders as the collation orders the texts, by two
 * routes. One asks ICU for a sort key through the collator opened in the constructor. The other
 * writes a rank byte per ASCII character that is not ignored, from a table asciiRanks() derives by
 * probing such a collator, and needs no ICU call per text. A caller without a table, or for which
 * appendAsciiKey() returns false, has to key the whole set through append(). Both routes write at
 * the end of a KeyBuffer, where bytes count only once committed.
 */
#include "components/table/sorting/CollationKeys.h"

#include "components/table/sorting/LargeArrays.h"

#ifdef QUORVANE_ICU_COLLATION

#include <QByteArray>
#include <map>
#include <memory>
#include <mutex>
#include <unicode/ucol.h>
#include <unicode/uset.h>

namespace quorvane {

// Doubling keeps the copying small over many appends. Only the committed bytes move to the new
// block, so a pointer got from room() earlier is dangling afterwards.
void KeyBuffer::grow(std::size_t atLeast) {
    std::size_t capacity = std::max({capacity_ * 2, atLeast, std::size_t{4096}});
    // allocateLarge writes the rounded size back into capacity: a request for 1.5 MiB comes back
    // as 2 MiB, and the surplus is used before the next growth.
    auto* bytes = static_cast<std::uint8_t*>(detail::allocateLarge(capacity, &capacity));
    if (size_ > 0) std::memcpy(bytes, data_.get(), size_);
    data_.reset(bytes);
    capacity_ = capacity;
}

CollationKeyMaker::CollationKeyMaker(const QLocale& locale) {
    // Opened and set up as QCollator sets up its ICU collator: the locale's
    // BCP 47 name with underscores, normalisation on, secondary strength for
    // case-insensitive collation, numeric mode and punctuation as by default.
    const QByteArray name = locale.bcp47Name().toLatin1().replace('-', '_');
    UErrorCode status = U_ZERO_ERROR;
    collator_ = ucol_open(name.constData(), &status);
    if (U_FAILURE(status)) {
        if (collator_) ucol_close(collator_);
        collator_ = nullptr;
        return;
    }
    const struct {
        UColAttribute attribute;
        UColAttributeValue value;
    } settings[] = {
        {UCOL_NORMALIZATION_MODE, UCOL_ON},
        {UCOL_STRENGTH, UCOL_SECONDARY},
        {UCOL_NUMERIC_COLLATION, UCOL_OFF},
        {UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE},
    };
    for (const auto& s : settings) {
        // ICU functions return at once when status already holds a failure, so without this reset
        // one refused setting would block those after it.
        status = U_ZERO_ERROR;
        ucol_setAttribute(collator_, s.attribute, s.value, &status);
    }
}

CollationKeyMaker::~CollationKeyMaker() {
    if (collator_) ucol_close(collator_);
}

void CollationKeyMaker::append(QStringView text, KeyBuffer& out) const {
    if (text.isEmpty() || !collator_) {
        out.push(0);
        return;
    }
    const auto* chars = reinterpret_cast<const UChar*>(text.utf16());
    const auto length = static_cast<std::int32_t>(text.size());
    // Latin texts take about a byte a character at this strength, others up to four.
    std::size_t room = 16 + static_cast<std::size_t>(text.size()) * 2;
    // ucol_getSortKey returns the full length needed, zero byte included, even when the key does
    // not fit. Ten characters get 36 bytes of room; if 41 are needed, the second attempt asks for
    // exactly 41. Nothing was committed, so it writes over the truncated key.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::int32_t size =
            ucol_getSortKey(collator_, chars, length, out.room(room), static_cast<std::int32_t>(room));
        if (size <= 0) break;
        if (static_cast<std::size_t>(size) <= room) {
            out.commit(static_cast<std::size_t>(size));
            return;
        }
        room = static_cast<std::size_t>(size);
    }
    out.push(0); // ICU failed on the text: it sorts with the empty ones
}

std::optional<CollationKeyMaker::AsciiRanks> CollationKeyMaker::asciiRanks() const {
    if (!collator_) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    if (ucol_getAttribute(collator_, UCOL_CASE_LEVEL, &status) != UCOL_OFF || U_FAILURE(status))
        return std::nullopt;

    // No contraction or context made of ASCII characters only (others never
    // match such a text), and no ASCII character that expands.
    const auto closeSet = [](USet* set) { uset_close(set); };
    const std::unique_ptr<USet, decltype(closeSet)> contractions(uset_openEmpty(), closeSet);
    const std::unique_ptr<USet, decltype(closeSet)> expansions(uset_openEmpty(), closeSet);
    ucol_getContractionsAndExpansions(collator_, contractions.get(), expansions.get(), true, &status);
    if (U_FAILURE(status)) return std::nullopt;
    for (UChar32 c = 0; c < 0x80; ++c)
        if (uset_contains(expansions.get(), c)) return std::nullopt;
    const std::int32_t items = uset_getItemCount(contractions.get());
    for (std::int32_t item = 0; item < items; ++item) {
        UChar32 start = 0, end = 0;
        UChar text[64];
        status = U_ZERO_ERROR;
        const std::int32_t length = uset_getItem(contractions.get(), item, &start, &end, text, 64, &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) continue; // longer than any ASCII contraction would be
        if (U_FAILURE(status)) return std::nullopt;
        if (length == 0) { // a range of single code points
            // start is the lowest code point of the range, so testing it alone tells whether the
            // range reaches into ASCII.
            if (start < 0x80) return std::nullopt;
            continue;
        }
        if (std::all_of(text, text + length, [](UChar c) { return c < 0x80; })) return std::nullopt;
    }

    // Each character's key: its primary weight, 1, its secondary weight, 0.
    std::map<QByteArray, std::vector<char16_t>> byPrimary;
    QByteArray secondary;
    bool secondarySeen = false;
    for (char16_t c = 0; c < 0x80; ++c) {
        std::uint8_t key[64];
        const std::int32_t size = ucol_getSortKey(collator_, &c, 1, key, sizeof key);
        if (size <= 0 || size > static_cast<std::int32_t>(sizeof key)) return std::nullopt;
        // Byte 1 separates the levels of an ICU sort key and 0 ends it. For the four bytes 2A 01
        // 05 00 the primary is 2A and the rest is 05, without the final zero.
        const auto* level = std::find(key, key + size, std::uint8_t{1});
        if (level == key + size) return std::nullopt;
        const QByteArray primary(reinterpret_cast<const char*>(key), level - key);
        const QByteArray second(reinterpret_cast<const char*>(level + 1), key + size - 1 - (level + 1));
        if (primary.isEmpty()) {
            if (!second.isEmpty()) return std::nullopt; // weighted beyond the base letter only
            continue;
        }
        // A rank stands for the primary weight alone, so characters that differ beyond it would
        // lose that difference.
        if (secondarySeen && second != secondary) return std::nullopt;
        secondary = second;
        secondarySeen = true;
        byPrimary[primary].push_back(c);
    }
    AsciiRanks ranks{};
    // 0 is kept for ignored characters and 1 for the end of the ranks in appendAsciiKey(). At most
    // 128 primaries follow, so the highest rank, 129, fits a byte.
    std::uint8_t rank = 2;
    for (const auto& [primary, characters] : byPrimary) { // in byte order: the weights' order
        for (char16_t c : characters)
            ranks[c] = rank;
        ++rank;
    }
    return ranks;
}

std::optional<CollationKeyMaker::AsciiRanks> asciiRanksOf(const QLocale& locale) {
    static std::mutex mutex;
    static std::map<QString, std::optional<CollationKeyMaker::AsciiRanks>> known;
    const QString name = locale.bcp47Name();
    const std::lock_guard lock(mutex);
    auto it = known.find(name);
    // The lock is held while the ranks are worked out, so a second thread asking for the same
    // locale waits instead of repeating the work. An empty result is stored too.
    if (it == known.end()) it = known.emplace(name, CollationKeyMaker(locale).asciiRanks()).first;
    return it->second;
}

bool appendAsciiKey(const CollationKeyMaker::AsciiRanks& ranks, QStringView text, KeyBuffer& out) {
    if (text.isEmpty()) {
        out.push(0);
        return true;
    }
    std::uint8_t* const start = out.room(static_cast<std::size_t>(text.size()) + 2);
    std::uint8_t* to = start;
    // Each rank is written, but the position moves on only past a nonzero one, so the next byte
    // overwrites an ignored character's 0. Ranks 5, 0, 7 give 5 7 1 0. The closing 1 is below
    // every rank in use, which puts a text before its own extensions.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Leaving before the commit keeps the buffer's size as it was, so the bytes written so far
        // do not count.
        if (u >= 0x80) return false;
        *to = ranks[u];
        to += *to != 0;
    }
    *to++ = 1;
    *to++ = 0;
    out.commit(static_cast<std::size_t>(to - start));
    return true;
}

} // namespace quorvane

#endif // QUORVANE_ICU_COLLATION
