#pragma once

// The time operations the anomaly rules share: the stable time order of a list
// of entries, consecutive time windows anchored at their first entry, greedy
// clusters of a minimum count, and the Client Stats totals per client.
//
// Windows and clusters are index ranges into a `TimeOrder`, never copies of
// entries. Every operation is linear on input already in time order (a nearly
// ordered list costs little more); lengths are seconds, timestamps
// milliseconds. Pure; any thread.

#include "model/EntryView.h"
#include "model/LogEntries.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace quorvane {

// An entry's place in time order: its timestamp and its position in the input.
struct TimedPosition {
    EpochMs timestamp = 0;
    std::uint32_t position = 0;
    friend bool operator==(const TimedPosition&, const TimedPosition&) = default;
};
using TimeOrder = std::vector<TimedPosition>;

// Sorts by timestamp, ascending and stable (equal timestamps keep their
// order). Ascending input is only checked; a nearly ascending one is sorted by
// insertion; anything else by merging.
void sortByTime(TimeOrder& order);

// The positions of the entries for which keep(entry) holds, in time order.
template <typename Entries, typename Keep> TimeOrder timeOrder(const Entries& entries, Keep keep) {
    TimeOrder order;
    const std::size_t n = entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& e = entries[i];
        if (keep(e)) order.push_back({e.timestamp, static_cast<std::uint32_t>(i)});
    }
    sortByTime(order);
    return order;
}

template <typename Entries> TimeOrder timeOrder(const Entries& entries) {
    TimeOrder order;
    order.reserve(entries.size());
    const std::size_t n = entries.size();
    for (std::size_t i = 0; i < n; ++i)
        order.push_back({entries[i].timestamp, static_cast<std::uint32_t>(i)});
    sortByTime(order);
    return order;
}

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
std::vector<OrderRange> groupIntoTimeWindows(const TimeOrder& order, double windowSecs);

// Greedy, non-overlapping clusters of a time-ordered list: from the earliest
// entry, every entry at most `windowSecs` after it forms a cluster when they
// are at least `minCount`, and the search continues after the cluster;
// otherwise it continues at the next entry. Always advances by at least one
// entry, whatever the length or the minimum.
std::vector<OrderRange> findTimeClusters(const TimeOrder& order, double windowSecs, std::int64_t minCount);

// One Client Stats client: its name as parsed (exact, case-sensitive; an empty
// name is a client too), its entries' positions in input order and the
// saturating sum of their elapsed times in microseconds. The name views the
// entries' text and is valid while they are.
struct ClientElapsedTotal {
    std::string_view clientName;
    std::vector<std::uint32_t> positions;
    std::int64_t totalElapsed = 0;
};

// The clients in the order they first appear.
std::vector<ClientElapsedTotal> clientElapsedTotals(const EntryView<ClientStatsEntry>& entries);

} // namespace quorvane
