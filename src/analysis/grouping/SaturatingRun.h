#pragma once

// The saturating sum of a run of 64-bit values, kept in a form that joins: a
// pass cut into consecutive pieces (summed on several cores) and joined in
// order gives exactly what one saturating pass in order gives, including
// sums that reach a limit and fall back later. A run is the map
// s -> clamp(s + shift, low, high), which adding one value, and joining two
// runs, keeps in that form. Pure.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace quorvane {

class SaturatingRun {
public:
    void add(std::int64_t value) {
        shift_ += value;
        low_ = clamp(low_ + value, kMin, kMax);
        high_ = clamp(high_ + value, kMin, kMax);
    }
    // This run followed by `next`.
    void append(const SaturatingRun& next) {
        low_ = clamp(low_ + next.shift_, next.low_, next.high_);
        high_ = clamp(high_ + next.shift_, next.low_, next.high_);
        shift_ += next.shift_;
    }
    // The sum starting from `start`.
    std::int64_t from(std::int64_t start) const {
        return static_cast<std::int64_t>(clamp(start + shift_, low_, high_));
    }
    std::int64_t total() const { return from(0); }

private:
    __extension__ typedef __int128 Wide;
    static constexpr Wide kMin = std::numeric_limits<std::int64_t>::min();
    static constexpr Wide kMax = std::numeric_limits<std::int64_t>::max();
    static Wide clamp(Wide v, Wide low, Wide high) { return std::min(std::max(v, low), high); }

    Wide shift_ = 0;
    Wide low_ = kMin;
    Wide high_ = kMax;
};

} // namespace quorvane
