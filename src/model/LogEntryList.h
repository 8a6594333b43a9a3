#pragma once

// The entries of one log type as a list of shared immutable chunks, one per
// parsed file. A chunk owns (shares) the text storage its entries point into,
// so any thread holding a shared_ptr<const LogEntryList> may read the entries
// and their texts. Adding a file makes a new list that shares the earlier
// chunks and appends one: no entry is ever copied or scanned again.

#include "model/LogEntries.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

namespace quorvane {

// One vector alternative per log type, in LogType order: the variant index of a
// list of log type t is index(t).
using EntryVector =
    std::variant<std::vector<TopCallStatsEntry>, std::vector<EventLogEntry>, std::vector<AccessLogEntry>,
                 std::vector<ClientStatsEntry>, std::vector<StatsEntry>, std::vector<ScriptEventEntry>,
                 std::vector<ScriptErrorEntry>, std::vector<FmdapiEntry>, std::vector<FmodataEntry>,
                 std::vector<FacEntry>, std::vector<FmscwpcEntry>, std::vector<LoadSchedulesEntry>,
                 std::vector<WpeEntry>>;

EntryVector emptyEntryVector(LogType type);

using TimestampRange = std::pair<EpochMs, EpochMs>; // earliest, latest

// The entries of one parsed file, never changed once built.
class EntryChunk {
public:
    using Owner = std::shared_ptr<const void>;

    // Takes the entries, gives each a fresh process-unique id and notes their
    // timestamp ranges, all in one pass (on the thread that parsed them).
    EntryChunk(EntryVector rows, std::vector<Owner> owners);
    // The same with ids from firstId on, reserved by the caller (chunks of one
    // file built at once on several threads keep ids in file order).
    EntryChunk(EntryVector rows, std::vector<Owner> owners, EntryId firstId);
    EntryChunk(const EntryChunk&) = delete;
    EntryChunk& operator=(const EntryChunk&) = delete;

    LogType type() const { return static_cast<LogType>(rows_.index()); }
    std::size_t size() const { return size_; }
    const EntryVector& rows() const { return rows_; }
    template <typename E> std::span<const E> as() const {
        if (const auto* v = std::get_if<std::vector<E>>(&rows_)) return *v;
        return {};
    }
    // The first entry, as its record type (null when empty).
    const void* data() const { return data_; }

    // Earliest and latest timestamp of every entry; none when empty.
    const std::optional<TimestampRange>& timestampRange() const { return allRange_; }
    // The same over the entries that have timestamp text.
    const std::optional<TimestampRange>& writtenTimestampRange() const { return writtenRange_; }
    // Every entry has timestamp text and none is earlier than the one before
    // (as a log is written): the entries of a date window are then one run,
    // found by binary search.
    bool isTimeOrdered() const { return timeOrdered_; }

private:
    EntryVector rows_;
    std::vector<Owner> owners_;
    const void* data_ = nullptr;
    std::size_t size_ = 0;
    std::optional<TimestampRange> allRange_;
    std::optional<TimestampRange> writtenRange_;
    bool timeOrdered_ = true;
};

using EntryChunkPtr = std::shared_ptr<const EntryChunk>;

class LogEntryList;

// The entries of a list as records of one type, indexed across its chunks:
// entry i of the first chunk is one comparison away, later chunks one binary
// search over the chunk starts. Iteration walks chunk by chunk. Does not keep
// the list alive (like std::span).
template <typename E> class EntrySpan {
public:
    using value_type = E;
    EntrySpan() = default;
    explicit EntrySpan(const LogEntryList& list);

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const E& operator[](std::size_t i) const {
        if (i < firstSize_) return first_[i];
        const std::size_t k = chunkOf(i);
        return chunkData(k)[i - starts_[k]];
    }
    const E& front() const { return (*this)[0]; }
    const E& back() const { return (*this)[size_ - 1]; }

    std::size_t chunkCount() const { return chunks_; }
    // The chunk holding entry i (i < size()).
    std::size_t chunkOf(std::size_t i) const {
        if (i < firstSize_) return 0;
        const std::size_t* end = starts_ + chunks_;
        return static_cast<std::size_t>(std::upper_bound(starts_ + 1, end, i) - starts_) - 1;
    }
    std::size_t chunkStart(std::size_t k) const { return starts_[k]; }
    std::size_t chunkEnd(std::size_t k) const { return starts_[k + 1]; }
    const E* chunkData(std::size_t k) const { return static_cast<const E*>(data_[k]); }

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = E;
        using difference_type = std::ptrdiff_t;
        using pointer = const E*;
        using reference = const E&;
        iterator() = default;
        iterator(const EntrySpan* span, std::size_t i)
            : span_(span)
            , i_(i) {
            if (i_ < span_->size_) settle(span_->chunkOf(i_));
        }
        reference operator*() const { return *at_; }
        pointer operator->() const { return at_; }
        iterator& operator++() {
            ++i_;
            if (++at_ == chunkEnd_ && i_ < span_->size_) settle(chunk_ + 1);
            return *this;
        }
        iterator operator++(int) {
            iterator old = *this;
            ++*this;
            return old;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.i_ == b.i_; }

    private:
        void settle(std::size_t k) {
            while (span_->chunkEnd(k) <= i_)
                ++k; // skips empty chunks
            chunk_ = k;
            at_ = span_->chunkData(k) + (i_ - span_->chunkStart(k));
            chunkEnd_ = span_->chunkData(k) + (span_->chunkEnd(k) - span_->chunkStart(k));
        }
        const EntrySpan* span_ = nullptr;
        std::size_t i_ = 0;
        std::size_t chunk_ = 0;
        const E* at_ = nullptr;
        const E* chunkEnd_ = nullptr;
    };
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, size_); }

private:
    const E* first_ = nullptr;
    std::size_t firstSize_ = 0;
    std::size_t size_ = 0;
    std::size_t chunks_ = 0;
    const void* const* data_ = nullptr;
    const std::size_t* starts_ = nullptr; // chunks_ + 1 values
};

class LogEntryList {
public:
    using Owner = EntryChunk::Owner;

    // A list of one chunk made of these entries (fresh ids).
    LogEntryList(EntryVector rows, std::vector<Owner> owners);
    // A list of these chunks, in order; every chunk must be of `type`.
    LogEntryList(LogType type, std::vector<EntryChunkPtr> chunks);

    static std::shared_ptr<const LogEntryList> empty(LogType type);
    // A new list holding a's chunks followed by b's (same log type). It shares
    // the chunks: no entry is copied, and a and b stay as they are.
    static std::shared_ptr<const LogEntryList> concat(const LogEntryList& a, const LogEntryList& b);

    LogType type() const { return type_; }
    std::size_t size() const { return starts_.back(); }
    bool isEmpty() const { return size() == 0; }

    // --- chunks (empty ones are never kept) ---
    std::size_t chunkCount() const { return chunks_.size(); }
    const EntryChunkPtr& chunk(std::size_t k) const { return chunks_[k]; }
    std::size_t chunkStart(std::size_t k) const { return starts_[k]; }
    // Calls fn(const std::vector<E>&) with each chunk's entries, in order.
    template <typename Fn> void forEachChunk(Fn&& fn) const {
        for (const auto& c : chunks_)
            std::visit(fn, c->rows());
    }

    // The entries as their record type; E must be the record of type(),
    // otherwise the span is empty.
    template <typename E> EntrySpan<E> as() const {
        if (LogTypeOf<E>::value != type_) return {};
        return EntrySpan<E>(*this);
    }
    template <LogType T> EntrySpan<EntryOf_t<T>> of() const { return as<EntryOf_t<T>>(); }
    // Calls fn(EntrySpan<E>) with the entries as the record type E of type()
    // and returns what fn returns: for code written once for every log type.
    template <typename Fn> decltype(auto) visitEntries(Fn&& fn) const {
        return std::visit(
            [&](const auto& typeOnly) -> decltype(auto) {
                using E = typename std::decay_t<decltype(typeOnly)>::value_type;
                return fn(as<E>());
            },
            emptyEntryVector(type_)); // an empty vector: it only names the type
    }

    // What every entry offers, whatever its record type.
    EntryId id(std::size_t i) const;
    EpochMs timestamp(std::size_t i) const;
    Text timestampRaw(std::size_t i) const;

    // Earliest and latest timestamp of every entry, from the chunks' notes.
    std::optional<TimestampRange> timestampRange() const;
    // The same over the entries that have timestamp text.
    std::optional<TimestampRange> writtenTimestampRange() const;

private:
    template <typename E> friend class EntrySpan;
    explicit LogEntryList(LogType type);
    void append(EntryChunkPtr chunk);
    // Chunk and position in it of entry i.
    std::pair<std::size_t, std::size_t> locate(std::size_t i) const;

    LogType type_;
    std::vector<EntryChunkPtr> chunks_;
    std::vector<const void*> data_;
    std::vector<std::size_t> starts_{0}; // chunkCount() + 1 values
};

using LogEntryListPtr = std::shared_ptr<const LogEntryList>;

template <typename E>
EntrySpan<E>::EntrySpan(const LogEntryList& list)
    : size_(list.size())
    , chunks_(list.chunkCount())
    , data_(list.data_.data())
    , starts_(list.starts_.data()) {
    if (chunks_ > 0) {
        first_ = static_cast<const E*>(data_[0]);
        firstSize_ = starts_[1];
    }
}

// Reserves n consecutive process-unique ids and returns the first.
EntryId reserveEntryIds(std::size_t n);

} // namespace quorvane
