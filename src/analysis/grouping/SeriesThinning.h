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

// The bucket pass of a thinning, fed the points of a series in date order
// (equal dates in input order) once their count and first and last dates are
// known: each bucket keeps its lowest and highest point (peaksOnly: its
// highest), as downsampleSeries does. Points are named by number.
class SeriesThinner {
public:
    SeriesThinner(std::int64_t firstDate, std::int64_t lastDate, int maxPoints, bool peaksOnly)
        : start_(firstDate)
        , peaksOnly_(peaksOnly) {
        const int budget = std::max(maxPoints, peaksOnly ? 1 : 2);
        const double span = static_cast<double>(lastDate - firstDate) / 1000.0;
        bucketCount_ = peaksOnly ? budget : budget / 2;
        bucketWidth_ = span / bucketCount_;
    }

    // The budget a series of `count` points must exceed to be thinned, and
    // whether its dates span any time at all (if not, only its first point
    // is kept).
    static bool keepsAll(std::size_t count, int maxPoints, bool peaksOnly) {
        return count <= static_cast<std::size_t>(std::max(maxPoints, peaksOnly ? 1 : 2));
    }
    static bool spansTime(std::int64_t firstDate, std::int64_t lastDate) {
        return static_cast<double>(lastDate - firstDate) / 1000.0 > 0;
    }

    void add(std::uint32_t point, std::int64_t date, double value) {
        const double offset = static_cast<double>(date - start_) / 1000.0;
        const std::int64_t bucket =
            std::min<std::int64_t>(static_cast<std::int64_t>(offset / bucketWidth_), bucketCount_ - 1);
        if (bucket != current_) {
            current_ = bucket;
            emitBucket();
            minValue_ = kInf;
            maxValue_ = -kInf;
            minAt_ = maxAt_ = -1;
            minDate_ = maxDate_ = 0;
        }
        if (value < minValue_) {
            minValue_ = value;
            minAt_ = point;
            minDate_ = date;
        }
        if (value > maxValue_) {
            maxValue_ = value;
            maxAt_ = point;
            maxDate_ = date;
        }
    }

    // The points kept, in date order.
    std::vector<std::uint32_t> finish() {
        emitBucket();
        return std::move(kept_);
    }

private:
    static constexpr double kInf = std::numeric_limits<double>::infinity();

    void emitBucket() {
        if (!(maxValue_ > -kInf)) return;
        // Only +inf values seen: the maximum stands for both ends.
        if (minAt_ < 0) {
            minAt_ = maxAt_;
            minDate_ = maxDate_;
        }
        const auto lo = static_cast<std::uint32_t>(minAt_);
        const auto hi = static_cast<std::uint32_t>(maxAt_);
        if (peaksOnly_) {
            kept_.push_back(hi);
        } else if (minDate_ <= maxDate_) {
            kept_.push_back(lo);
            kept_.push_back(hi);
        } else {
            kept_.push_back(hi);
            kept_.push_back(lo);
        }
    }

    std::int64_t start_;
    bool peaksOnly_;
    int bucketCount_ = 1;
    double bucketWidth_ = 1;
    std::int64_t current_ = 0;
    double minValue_ = kInf, maxValue_ = -kInf;
    std::int64_t minAt_ = -1, maxAt_ = -1;
    std::int64_t minDate_ = 0, maxDate_ = 0;
    std::vector<std::uint32_t> kept_;
};

// The thinning of one series, as downsampleSeries does it, over points named
// by number: `members` lists them in input order, dateOf(i) and valueOf(i)
// read point i. Returns the numbers of the points kept, in date order (equal
// dates in input order). For series held in columns or read straight from
// entries, so that no point record is made per sample.
template <typename DateOf, typename ValueOf>
std::vector<std::uint32_t> thinSeries(std::vector<std::uint32_t> members, DateOf dateOf, ValueOf valueOf,
                                      int maxPoints, bool peaksOnly) {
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
    if (SeriesThinner::keepsAll(sorted.size(), maxPoints, peaksOnly)) return sorted;
    const std::int64_t first = dateOf(sorted.front());
    const std::int64_t last = dateOf(sorted.back());
    if (!SeriesThinner::spansTime(first, last)) return {sorted.front()};
    SeriesThinner thinner(first, last, maxPoints, peaksOnly);
    for (std::uint32_t i : sorted)
        thinner.add(i, dateOf(i), valueOf(i));
    std::vector<std::uint32_t> kept = thinner.finish();
    // Kept points of a thinned series are already in date order.
    sortByDate(kept);
    return kept;
}

} // namespace quorvane
