#pragma once

// The time operations the anomaly rules share: the stable time order of a list
// of entries, consecutive time windows anchored at their first entry, greedy
// clusters of a minimum count, and the Client Stats totals per client.
//
// Windows and clusters are index ranges into a `TimeOrder`, never copies of
// entries. Every operation is linear on input already in time order, which
// costs no extra memory at all (a nearly ordered list costs little more);
// lengths are seconds, timestamps milliseconds. Pure; any thread.

#include "model/EntryView.h"
#include "model/LogEntries.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace quorvane {

using PositionList = std::vector<std::uint32_t>;

// Sorts positions by the timestamp `timeAt(position)` gives, ascending and
// stable (equal timestamps keep their order). Ascending input is only checked;
// a nearly ascending one is sorted by insertion; anything else by merging.
template <typename TimeAt> void sortByTime(PositionList& positions, TimeAt timeAt) {
    const auto earlier = [&](std::uint32_t a, std::uint32_t b) { return timeAt(a) < timeAt(b); };
    const std::size_t n = positions.size();
    std::size_t first = 1;
    while (first < n && !earlier(positions[first], positions[first - 1]))
        ++first;
    if (first >= n) return;
    // Logs are written in time order up to small local swaps: insertion costs
    // one step per displaced place. Past a budget, merge sort takes over
    // (insertion keeps equal timestamps in order, so stability survives).
    std::size_t budget = 8 * n;
    for (std::size_t i = first; i < n; ++i) {
        const std::uint32_t item = positions[i];
        std::size_t j = i;
        while (j > 0 && earlier(item, positions[j - 1])) {
            positions[j] = positions[j - 1];
            --j;
            if (--budget == 0) break;
        }
        positions[j] = item;
        if (budget == 0) {
            std::stable_sort(positions.begin(), positions.end(), earlier);
            return;
        }
    }
}

// Entries (all of a list, or those a predicate keeps) in ascending time order;
// equal timestamps keep their input order. Refers to the list, which must
// outlive it. `Entries` is anything indexable whose elements have `timestamp`.
template <typename Entries> class TimeOrder {
public:
    // Every entry; a list already in time order is used as it stands.
    explicit TimeOrder(const Entries& entries)
        : entries_(&entries) {
        const std::size_t n = entries.size();
        for (std::size_t i = 1; i < n; ++i)
            if (entries[i].timestamp < entries[i - 1].timestamp) {
                all_ = false;
                positions_.resize(n);
                for (std::size_t p = 0; p < n; ++p)
                    positions_[p] = static_cast<std::uint32_t>(p);
                sortByTime(positions_, [&](std::uint32_t p) { return entries[p].timestamp; });
                return;
            }
    }

    // The entries for which keep(entry) holds.
    template <typename Keep>
    TimeOrder(const Entries& entries, Keep keep)
        : entries_(&entries)
        , all_(false) {
        const std::size_t n = entries.size();
        for (std::size_t p = 0; p < n; ++p)
            if (keep(entries[p])) positions_.push_back(static_cast<std::uint32_t>(p));
        sortByTime(positions_, [&](std::uint32_t p) { return entries[p].timestamp; });
    }

    std::size_t size() const { return all_ ? entries_->size() : positions_.size(); }
    // Whether the k-th entry in time order is the k-th of the list, for every k.
    bool inInputOrder() const { return all_; }
    // The input position of the k-th entry in time order.
    std::uint32_t position(std::size_t k) const {
        return all_ ? static_cast<std::uint32_t>(k) : positions_[k];
    }
    const auto& entry(std::size_t k) const { return (*entries_)[position(k)]; }
    EpochMs timestamp(std::size_t k) const { return entry(k).timestamp; }

private:
    const Entries* entries_;
    bool all_ = true;
    PositionList positions_; // when not all_, or when all_ needed sorting
};

// Elements [begin, end) of a TimeOrder.
struct OrderRange {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t size() const { return end - begin; }
    friend bool operator==(const OrderRange&, const OrderRange&) = default;
};

// Whether a difference of `ms` milliseconds is at most `seconds`. A length
// that is not a number holds nothing (every difference exceeds it).
class SecondsLimit {
public:
    explicit SecondsLimit(double seconds);
    bool holds(std::int64_t ms) const { return ms <= limitMs_; }

private:
    std::int64_t limitMs_;
};

// Consecutive windows of a time-ordered list: the first entry anchors a window,
// which takes every following entry at most `windowSecs` after the anchor
// (bounds included); the next entry anchors the next window. Not sliding and
// not aligned to the clock. No entries: no windows.
template <typename Order>
std::vector<OrderRange> groupIntoTimeWindows(const Order& order, double windowSecs) {
    std::vector<OrderRange> windows;
    const SecondsLimit limit(windowSecs);
    const std::size_t n = order.size();
    if (n == 0) return windows;
    std::size_t anchor = 0;
    EpochMs anchorTime = order.timestamp(0);
    for (std::size_t i = 1; i < n; ++i) {
        const EpochMs t = order.timestamp(i);
        if (limit.holds(t - anchorTime)) continue;
        windows.push_back({anchor, i});
        anchor = i;
        anchorTime = t;
    }
    windows.push_back({anchor, n});
    return windows;
}

// Greedy, non-overlapping clusters of a time-ordered list: from the earliest
// entry, every entry at most `windowSecs` after it forms a cluster when they
// are at least `minCount`, and the search continues after the cluster;
// otherwise it continues at the next entry. Always advances by at least one
// entry, whatever the length or the minimum.
template <typename Order>
std::vector<OrderRange> findTimeClusters(const Order& order, double windowSecs, std::int64_t minCount) {
    std::vector<OrderRange> clusters;
    const std::size_t n = order.size();
    if (static_cast<std::int64_t>(n) < minCount) return clusters;
    const SecondsLimit limit(windowSecs);
    // j only moves forward: the run from a later start never ends before the
    // run from an earlier one.
    std::size_t j = 0;
    for (std::size_t i = 0; i < n;) {
        j = std::max(j, i + 1);
        const EpochMs start = order.timestamp(i);
        while (j < n && limit.holds(order.timestamp(j) - start))
            ++j;
        if (static_cast<std::int64_t>(j - i) >= minCount) {
            clusters.push_back({i, j});
            i = j;
        } else {
            ++i;
        }
    }
    return clusters;
}

// Client Stats totals: one client per distinct name as parsed (exact,
// case-sensitive; an empty name is a client too), in the order the clients
// first appear, each with the saturating sum of its entries' elapsed times in
// microseconds. Linear in the entries, however many distinct clients there
// are; the memory is a few bytes per client.
class ClientElapsedTotals {
public:
    explicit ClientElapsedTotals(const EntryView<ClientStatsEntry>& entries);

    std::size_t size() const { return totals_.size(); }
    std::string_view clientName(std::size_t client) const;
    std::int64_t totalElapsed(std::size_t client) const { return totals_[client]; }
    // The client of an entry (by input position).
    std::size_t clientOf(std::size_t position) const { return clientOfEntry_[position]; }

private:
    std::size_t find(std::string_view name, std::size_t hash) const;

    EntryView<ClientStatsEntry> entries_;
    std::vector<std::uint32_t> firstPositions_; // per client: its first entry
    std::vector<std::int64_t> totals_;          // per client
    std::vector<std::uint32_t> clientOfEntry_;  // per entry
    // Open addressing, at least one and a half slots per entry (at most two
    // thirds full). A slot holds client + 1 (0 when free) and part of the
    // name's hash, so that a probe reads a name only when it likely matches.
    // Zeroed lazily by the system: only the pages clients land on cost memory.
    struct Slot {
        std::uint32_t client;
        std::uint32_t tag;
    };
    std::unique_ptr<Slot[], void (*)(void*)> table_;
    std::size_t mask_ = 0;
};

} // namespace quorvane
