/*
 * Builds chunks of parsed entries and joins them into lists read through one running index. A new
 * chunk numbers its entries and notes their time ranges in a single pass. Lists take chunks
 * through append, which keeps three parallel vectors in step; lookups go through locate and then
 * visit the chunk's variant. Time ranges of a list are folded from those its chunks stored.
 */
#include "model/LogEntryList.h"

#include <atomic>

namespace quorvane {

namespace {

void widen(std::optional<TimestampRange>& range, EpochMs t) {
    if (!range) {
        range = TimestampRange{t, t};
        return;
    }
    if (t < range->first) range->first = t;
    if (t > range->second) range->second = t;
}

void widen(std::optional<TimestampRange>& range, const std::optional<TimestampRange>& other) {
    if (!other) return;
    widen(range, other->first);
    widen(range, other->second);
}

} // namespace

EntryId reserveEntryIds(std::size_t n) {
    // Starting at 1 leaves 0 free as the EntryChunk constructor's sign that no ids were reserved.
    // Relaxed order is enough because callers need distinct numbers, not ordering of other memory:
    // with next at 1, reserving 3 returns 1 and leaves 4.
    static std::atomic<EntryId> next{1};
    return next.fetch_add(n, std::memory_order_relaxed);
}

EntryVector emptyEntryVector(LogType type) {
    EntryVector v;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((index(type) == I ? (void)v.emplace<I>() : (void)0), ...);
    }
    (std::make_index_sequence<kLogTypeCount>{});
    return v;
}

// --- chunk ---

EntryChunk::EntryChunk(EntryVector rows, std::vector<Owner> owners)
    : EntryChunk(std::move(rows), std::move(owners), 0) {}

EntryChunk::EntryChunk(EntryVector rows, std::vector<Owner> owners, EntryId firstId)
    : rows_(std::move(rows))
    , owners_(std::move(owners)) {
    std::visit(
        [this, firstId](auto& v) {
            EntryId next = firstId != 0 ? firstId : reserveEntryIds(v.size());
            const EpochMs* previous = nullptr;
            for (auto& e : v) {
                e.id = next++;
                widen(allRange_, e.timestamp);
                if (!e.timestampRaw.empty()) widen(writtenRange_, e.timestamp);
                // Equal neighbours keep the order. Times 10, 30, 20 clear the flag at 20, and so
                // does one entry without timestamp text.
                if (e.timestampRaw.empty() || (previous && e.timestamp < *previous)) timeOrdered_ = false;
                previous = &e.timestamp;
            }
            // Taken after rows_ has its final place; the chunk cannot be copied, so the pointer
            // stays good for its lifetime.
            data_ = v.empty() ? nullptr : v.data();
            size_ = v.size();
        },
        rows_);
}

// --- list ---

LogEntryList::LogEntryList(LogType type)
    : type_(type) {}

LogEntryList::LogEntryList(EntryVector rows, std::vector<Owner> owners)
    : type_(static_cast<LogType>(rows.index())) {
    append(std::make_shared<const EntryChunk>(std::move(rows), std::move(owners)));
}

LogEntryList::LogEntryList(LogType type, std::vector<EntryChunkPtr> chunks)
    : type_(type) {
    for (auto& c : chunks)
        append(std::move(c));
}

void LogEntryList::append(EntryChunkPtr chunk) {
    // A chunk of another type would break the casts to E in EntrySpan, so it is dropped, as are
    // null and empty chunks.
    if (!chunk || chunk->size() == 0 || chunk->type() != type_) return;
    data_.push_back(chunk->data());
    // Sizes 5 and 3 make starts_ 0, 5, 8; the last value is the list's size.
    starts_.push_back(starts_.back() + chunk->size());
    chunks_.push_back(std::move(chunk));
}

std::shared_ptr<const LogEntryList> LogEntryList::empty(LogType type) {
    return std::shared_ptr<const LogEntryList>(new LogEntryList(type));
}

std::shared_ptr<const LogEntryList> LogEntryList::concat(const LogEntryList& a, const LogEntryList& b) {
    auto out = std::shared_ptr<LogEntryList>(new LogEntryList(a.type_));
    out->chunks_.reserve(a.chunkCount() + b.chunkCount());
    out->data_.reserve(a.chunkCount() + b.chunkCount());
    out->starts_.reserve(a.chunkCount() + b.chunkCount() + 1);
    for (const auto& c : a.chunks_)
        out->append(c);
    for (const auto& c : b.chunks_)
        out->append(c);
    return out;
}

// The first and last starts are left out of the search. With starts_ 0, 5, 8, i = 4 gives chunk 0,
// row 4, and i = 5 gives chunk 1, row 0. i must be below size(), so an empty list has no valid
// argument.
std::pair<std::size_t, std::size_t> LogEntryList::locate(std::size_t i) const {
    const auto k = static_cast<std::size_t>(std::upper_bound(starts_.begin() + 1, starts_.end() - 1, i) -
                                            starts_.begin()) -
                   1;
    return {k, i - starts_[k]};
}

EntryId LogEntryList::id(std::size_t i) const {
    const auto [k, row] = locate(i);
    const std::size_t at = row; // clang before 16 cannot capture a structured binding
    return std::visit([at](const auto& v) { return v[at].id; }, chunks_[k]->rows());
}

EpochMs LogEntryList::timestamp(std::size_t i) const {
    const auto [k, row] = locate(i);
    const std::size_t at = row; // clang before 16 cannot capture a structured binding
    return std::visit([at](const auto& v) { return v[at].timestamp; }, chunks_[k]->rows());
}

Text LogEntryList::timestampRaw(std::size_t i) const {
    const auto [k, row] = locate(i);
    const std::size_t at = row; // clang before 16 cannot capture a structured binding
    return std::visit([at](const auto& v) { return v[at].timestampRaw; }, chunks_[k]->rows());
}

std::optional<TimestampRange> LogEntryList::timestampRange() const {
    std::optional<TimestampRange> range;
    for (const auto& c : chunks_)
        widen(range, c->timestampRange());
    return range;
}

std::optional<TimestampRange> LogEntryList::writtenTimestampRange() const {
    std::optional<TimestampRange> range;
    for (const auto& c : chunks_)
        widen(range, c->writtenTimestampRange());
    return range;
}

} // namespace quorvane
