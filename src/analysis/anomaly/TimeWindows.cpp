/*
 * Turns a length in seconds into a whole-millisecond limit, and totals elapsed time per client
 * name. The totals are built in one pass in the constructor: each name is hashed, looked up by
 * probing, and either opens a new client or adds to an existing one. Names are not stored; they
 * are read back through the first entry of each client.
 */
#include "analysis/anomaly/TimeWindows.h"

#include "model/Numeric.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <new>

namespace quorvane {

namespace {

std::size_t hashOf(std::string_view name) {
    return std::hash<std::string_view>{}(name);
}

} // namespace

SecondsLimit::SecondsLimit(double seconds) {
    // Differences are whole milliseconds, so rounding down loses nothing: 0.0015 s gives 1.
    // Truncating -0.0005 s would give 0 and admit equal timestamps; floor gives -1.
    if (std::isnan(seconds))
        limitMs_ = std::numeric_limits<std::int64_t>::min();
    else
        limitMs_ = saturatingToInt64(std::floor(seconds * 1000.0));
}

ClientElapsedTotals::ClientElapsedTotals(const EntryView<ClientStatsEntry>& entries)
    : entries_(entries)
    , table_(nullptr, std::free) {
    const std::size_t n = entries.size();
    std::size_t capacity = 64;
    // For 100 entries this goes 64, 128, 256. A power of two lets mask_ replace a modulo.
    while (capacity < n + n / 2)
        capacity *= 2;
    table_.reset(static_cast<Slot*>(std::calloc(capacity, sizeof(Slot))));
    if (!table_) throw std::bad_alloc();
    mask_ = capacity - 1;
    // Reserved, not touched: a log may name a new client on every line.
    firstPositions_.reserve(n);
    totals_.reserve(n);
    clientOfEntry_.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        const ClientStatsEntry& e = entries[k];
        const std::string_view name = e.clientName.view();
        const std::size_t hash = hashOf(name);
        Slot& slot = table_[find(name, hash)];
        if (slot.client == 0) {
            firstPositions_.push_back(static_cast<std::uint32_t>(k));
            totals_.push_back(e.elapsedTime);
            // Taken after the push, the size is the client's index plus one, so the first client
            // stores 1 and 0 still means free.
            slot = {static_cast<std::uint32_t>(totals_.size()), static_cast<std::uint32_t>(hash >> 32)};
        } else {
            std::int64_t& total = totals_[slot.client - 1];
            total = saturatingAdd(total, e.elapsedTime);
        }
        clientOfEntry_[k] = slot.client - 1;
    }
}

std::string_view ClientElapsedTotals::clientName(std::size_t client) const {
    return entries_[firstPositions_[client]].clientName.view();
}

// The slot that holds the name's client, or the free slot where it belongs.
std::size_t ClientElapsedTotals::find(std::string_view name, std::size_t hash) const {
    const auto tag = static_cast<std::uint32_t>(hash >> 32);
    std::size_t slot = hash & mask_;
    // Ends because the table always keeps free slots; the mask wraps the last slot to 0.
    while (table_[slot].client != 0 &&
           (table_[slot].tag != tag || clientName(table_[slot].client - 1) != name))
        slot = (slot + 1) & mask_;
    return slot;
}

} // namespace quorvane
