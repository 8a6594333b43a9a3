/*
 * Puts entries in time order and cuts that order into stretches no longer than a given number of
 * seconds, and separately sums elapsed time per client. The grouping functions work on differences
 * between neighbours in the list, so they need an order that sortByTime has already put in
 * ascending sequence. Both ask a SecondsLimit whether a difference still fits. They hand back
 * index ranges into the order, which lose their meaning once it is changed.
 */
#include "analysis/TimeWindows.h"

#include "model/Numeric.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace quorvane {

void sortByTime(TimeOrder& order) {
    const auto earlier = [](const TimedPosition& a, const TimedPosition& b) {
        return a.timestamp < b.timestamp;
    };
    const std::size_t n = order.size();
    std::size_t first = 1;
    while (first < n && !earlier(order[first], order[first - 1]))
        ++first;
    if (first >= n) return;

    // Logs are written in time order up to small local swaps: insertion sort
    // costs one step per displaced place. Past a budget, merge sort takes over
    // (insertion keeps equal timestamps in order, so stability survives).
    std::size_t budget = 8 * n;
    for (std::size_t i = first; i < n; ++i) {
        const TimedPosition item = order[i];
        std::size_t j = i;
        while (j > 0 && earlier(item, order[j - 1])) {
            order[j] = order[j - 1];
            --j;
            if (--budget == 0) break;
        }
        // Written back even when the budget ran out mid-way, or one entry would be lost and
        // another doubled. The item has passed only strictly later entries, so the merge sort
        // still meets equal timestamps in input order.
        order[j] = item;
        if (budget == 0) {
            std::stable_sort(order.begin(), order.end(), earlier);
            return;
        }
    }
}

SecondsLimit::SecondsLimit(double seconds) {
    if (std::isnan(seconds))
        limitMs_ = std::numeric_limits<std::int64_t>::min();
    else
        limitMs_ = saturatingToInt64(std::floor(seconds * 1000.0));
}

std::vector<OrderRange> groupIntoTimeWindows(const TimeOrder& order, double windowSecs) {
    std::vector<OrderRange> windows;
    const SecondsLimit limit(windowSecs);
    const std::size_t n = order.size();
    std::size_t anchor = 0;
    // Running to i == n closes the last window. With times 0, 400, 1000 and 1001 and one second,
    // the ranges are [0, 3) and [3, 4).
    for (std::size_t i = 1; i <= n; ++i) {
        if (i < n && limit.holds(order[i].timestamp - order[anchor].timestamp)) continue;
        if (anchor < n) windows.push_back({anchor, i});
        anchor = i;
    }
    return windows;
}

std::vector<OrderRange> findTimeClusters(const TimeOrder& order, double windowSecs, std::int64_t minCount) {
    std::vector<OrderRange> clusters;
    const std::size_t n = order.size();
    if (static_cast<std::int64_t>(n) < minCount) return clusters;
    const SecondsLimit limit(windowSecs);
    // j only moves forward: the end of the run from i never lies before the
    // end of the run from an earlier i.
    std::size_t j = 0;
    for (std::size_t i = 0; i < n;) {
        // Keeps at least the entry itself in the run, so j - i is never zero and i advances even
        // for a minimum of 0 or a negative length.
        j = std::max(j, i + 1);
        while (j < n && limit.holds(order[j].timestamp - order[i].timestamp))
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

std::vector<ClientElapsedTotal> clientElapsedTotals(const EntryView<ClientStatsEntry>& entries) {
    std::vector<ClientElapsedTotal> clients;
    std::unordered_map<std::string_view, std::size_t> byName;
    const std::size_t n = entries.size();
    for (std::size_t i = 0; i < n; ++i) {
        const ClientStatsEntry& e = entries[i];
        const std::string_view name = e.clientName.view();
        // The map holds an index, not a pointer, because push_back may move the clients.
        auto [it, added] = byName.try_emplace(name, clients.size());
        if (added) clients.push_back({name, {}, 0});
        ClientElapsedTotal& client = clients[it->second];
        client.positions.push_back(static_cast<std::uint32_t>(i));
        client.totalElapsed = saturatingAdd(client.totalElapsed, e.elapsedTime);
    }
    return clients;
}

} // namespace quorvane
