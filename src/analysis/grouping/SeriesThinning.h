#pragma once

// The thinning of one time series by time buckets that keep their extremes
// (see downsampleSeries, which applies it to every series of a point list),
// for series read straight from entries or columns: no point record is made
// per sample, only for the samples kept. Pure; any thread.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace quorvane {

// The thinning of one series, as downsampleSeries does it, over points named
// by number: `members` lists them in input order, dateOf(i) and valueOf(i)
// read point i. Returns the numbers of the points kept, in date order (equal
// dates in input order). For series held in columns or read straight from
// entries, so that no point record is made per sample.
template <typename DateOf, typename ValueOf>
std::vector<std::uint32_t> thinSeries(std::vector<std::uint32_t> members, DateOf dateOf, ValueOf valueOf,
                                      int maxPoints, bool peaksOnly) {
    const int budget = std::max(maxPoints, peaksOnly ? 1 : 2);
    auto sortByDate = [&](std::vector<std::uint32_t>& indices) {
        auto earlier = [&](std::uint32_t x, std::uint32_t y) { return dateOf(x) < dateOf(y); };
        if (std::is_sorted(indices.begin(), indices.end(), earlier)) return;
        // Sorting (date, input index) pairs is stable by construction and keeps
        // the keys together in memory.
        std::vector<std::pair<std::int64_t, std::uint32_t>> keyed;
        keyed.reserve(indices.size());
        for (std::uint32_t i : indices)
            keyed.emplace_back(dateOf(i), i);
        std::sort(keyed.begin(), keyed.end());
        for (std::size_t k = 0; k < keyed.size(); ++k)
            indices[k] = keyed[k].second;
    };
    std::vector<std::uint32_t>& sorted = members;
    sortByDate(sorted);
    if (sorted.size() <= static_cast<std::size_t>(budget)) return sorted;
    std::vector<std::uint32_t> kept;
    const std::int64_t start = dateOf(sorted.front());
    const double span = static_cast<double>(dateOf(sorted.back()) - start) / 1000.0;
    if (span <= 0) {
        kept.push_back(sorted.front());
        return kept;
    }
    const int bucketCount = peaksOnly ? budget : budget / 2;
    const double bucketWidth = span / bucketCount;
    constexpr double inf = std::numeric_limits<double>::infinity();
    double minValue = inf, maxValue = -inf;
    std::int64_t minAt = -1, maxAt = -1;
    auto emitBucket = [&] {
        if (!(maxValue > -inf)) return;
        // Only +inf values seen: the maximum stands for both ends.
        if (minAt < 0) minAt = maxAt;
        const auto lo = static_cast<std::uint32_t>(minAt);
        const auto hi = static_cast<std::uint32_t>(maxAt);
        if (peaksOnly) {
            kept.push_back(hi);
        } else if (dateOf(lo) <= dateOf(hi)) {
            kept.push_back(lo);
            kept.push_back(hi);
        } else {
            kept.push_back(hi);
            kept.push_back(lo);
        }
    };
    std::int64_t current = 0;
    for (std::uint32_t i : sorted) {
        const double offset = static_cast<double>(dateOf(i) - start) / 1000.0;
        const std::int64_t bucket =
            std::min<std::int64_t>(static_cast<std::int64_t>(offset / bucketWidth), bucketCount - 1);
        if (bucket != current) {
            current = bucket;
            emitBucket();
            minValue = inf;
            maxValue = -inf;
            minAt = maxAt = -1;
        }
        const double v = valueOf(i);
        if (v < minValue) {
            minValue = v;
            minAt = i;
        }
        if (v > maxValue) {
            maxValue = v;
            maxAt = i;
        }
    }
    emitBucket();
    // Kept points of a thinned series are already in date order.
    sortByDate(kept);
    return kept;
}

} // namespace quorvane
