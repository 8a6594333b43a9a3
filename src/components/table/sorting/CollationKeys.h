#pragma once

// Collation keys of a table's texts as plain bytes, made with ICU directly
// where Qt's QCollator collates through ICU (Linux): the same collator
// QCollator opens (locale, normalisation, strength, numeric mode, punctuation),
// the keys written back to back into one buffer per chunk of texts instead of
// one allocation per text, and compared with memcmp. Two keys compare as
// QCollator::compare compares their texts.
//
// Only built when QUORVANE_ICU_COLLATION is defined; elsewhere the table sorts
// through QCollatorSortKey.

#ifdef QUORVANE_ICU_COLLATION

#include "components/table/sorting/LargeArrays.h"

#include <QLocale>
#include <QStringView>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

struct UCollator;

namespace quorvane {

// Bytes appended to without being cleared first.
class KeyBuffer {
public:
    // Room for `n` more bytes at the end; the caller writes some and commits them.
    std::uint8_t* room(std::size_t n) {
        if (capacity_ - size_ < n) grow(size_ + n);
        return data_.get() + size_;
    }
    void commit(std::size_t n) { size_ += n; }
    void push(std::uint8_t byte) {
        *room(1) = byte;
        ++size_;
    }
    // Room for `n` bytes in all, ahead of appending.
    void reserve(std::size_t n) {
        if (capacity_ < n) grow(n);
    }
    const std::uint8_t* data() const { return data_.get(); }
    std::size_t size() const { return size_; }

private:
    void grow(std::size_t atLeast);
    struct Free {
        void operator()(std::uint8_t* p) const { std::free(p); }
    };
    std::unique_ptr<std::uint8_t[], Free> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// One thread's collator: not to be shared between threads.
class CollationKeyMaker {
public:
    // Case-insensitive collation under `locale`, as a QCollator of that locale
    // with Qt::CaseInsensitive and the default numeric and punctuation modes.
    explicit CollationKeyMaker(const QLocale& locale);
    ~CollationKeyMaker();
    CollationKeyMaker(const CollationKeyMaker&) = delete;
    CollationKeyMaker& operator=(const CollationKeyMaker&) = delete;

    // Whether ICU opened the collator; without one there are no keys.
    bool isValid() const { return collator_ != nullptr; }

    // Appends the key of `text` to `out`, its terminating zero byte included
    // (a key holds no other zero byte). An empty text's key is the lone zero
    // byte: before every other text, also one the collation ignores entirely,
    // as QCollator::compare orders an empty text.
    void append(QStringView text, KeyBuffer& out) const;

    // The rank of each ASCII character's collation weight (2 … 129, equal for
    // characters the collation does not tell apart, 0 for one it ignores), when
    // the collation orders texts of ASCII characters one character at a time:
    // no contraction, expansion or context among them, case not compared, and
    // every character it does not ignore weighted alike beyond its base
    // letter. Then such a text collates as the string of its characters' ranks
    // (see appendAsciiKey). Nothing when the collation is not that simple.
    using AsciiRanks = std::array<std::uint8_t, 128>;
    std::optional<AsciiRanks> asciiRanks() const;

private:
    UCollator* collator_ = nullptr;
};

// Appends the key of a text of ASCII characters only under `ranks`: the ranks
// of the characters not ignored, then 1 and the terminating 0; an empty text's
// key is the lone 0 byte. Such keys order texts as CollationKeyMaker::append's
// keys do, but are not to be compared with those. False, and nothing appended,
// when the text holds another character.
bool appendAsciiKey(const CollationKeyMaker::AsciiRanks& ranks, QStringView text, KeyBuffer& out);

// CollationKeyMaker(locale).asciiRanks(), worked out once per locale (asking
// ICU for its contractions takes longer than keying many texts). Any thread.
std::optional<CollationKeyMaker::AsciiRanks> asciiRanksOf(const QLocale& locale);

// The keys of texts numbered 0 … n-1, in chunks of `chunkSize` texts, each
// chunk's keys back to back in one buffer.
class CollationKeys {
public:
    // Where a chunk's keys go: key k of the chunk is bytes [start[k], start[k + 1]).
    struct Chunk {
        KeyBuffer bytes;
        std::size_t* start = nullptr;
    };

    CollationKeys(std::size_t count, std::size_t chunkSize)
        : chunks_((count + chunkSize - 1) / chunkSize)
        , starts_(count + chunks_.size())
        , chunkSize_(chunkSize)
        , count_(count) {
        for (std::size_t k = 0; k < chunks_.size(); ++k)
            chunks_[k].start = starts_.data() + k * (chunkSize + 1);
    }
    CollationKeys(CollationKeys&&) = default;
    CollationKeys& operator=(CollationKeys&&) = default;

    std::size_t size() const { return count_; }
    Chunk& chunk(std::size_t k) { return chunks_[k]; }

    const std::uint8_t* data(std::size_t i) const {
        const Chunk& c = chunks_[i / chunkSize_];
        return c.bytes.data() + c.start[i % chunkSize_];
    }
    std::size_t length(std::size_t i) const {
        const Chunk& c = chunks_[i / chunkSize_];
        const std::size_t k = i % chunkSize_;
        return c.start[k + 1] - c.start[k];
    }

    // The key's bytes from `offset` on, as one big-endian number (zeros past
    // its end): numbers compare as the keys do from that offset, up to eight bytes.
    std::uint64_t word(std::size_t i, std::size_t offset) const {
        const std::size_t n = length(i);
        if (offset >= n) return 0;
        const std::uint8_t* from = data(i) + offset;
        if (n - offset >= 8) return qFromBigEndian<std::uint64_t>(from);
        unsigned char bytes[8] = {};
        std::memcpy(bytes, from, n - offset);
        return qFromBigEndian<std::uint64_t>(bytes);
    }

    // <0, 0 or >0 as key a sorts before, with or after key b, comparing from
    // `offset` on (the bytes before are known to be equal).
    int compare(std::size_t a, std::size_t b, std::size_t offset = 0) const {
        const std::size_t na = length(a), nb = length(b);
        const std::size_t n = std::min(na, nb);
        if (offset >= n) return na < nb ? -1 : na > nb ? 1 : 0;
        // Both end with their only zero byte, so the shorter differs within n.
        const int c = std::memcmp(data(a) + offset, data(b) + offset, n - offset);
        return c != 0 ? c : na < nb ? -1 : na > nb ? 1 : 0;
    }

private:
    std::vector<Chunk> chunks_;
    detail::LargeVector<std::size_t> starts_; // chunk k's from k * (chunkSize + 1) on
    std::size_t chunkSize_;
    std::size_t count_;
};

} // namespace quorvane

#endif // QUORVANE_ICU_COLLATION
