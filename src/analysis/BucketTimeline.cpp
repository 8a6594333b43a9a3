#include "analysis/BucketTimeline.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

constexpr std::int64_t kDayMs = 86'400'000;
// The widest width, and the longest stretch that stays within the bucket
// limit at that width (two buckets spare for a stretch that starts inside
// its first bucket).
constexpr std::int64_t kWidestBucketMs = kMaxTimelineBucketDays * kDayMs;
constexpr std::int64_t kLongestStretchMs =
    static_cast<std::int64_t>(kMaxTimelineBuckets - 2) * kWidestBucketMs;

// Buckets of `bucketMs` from the one holding `earliest` to the one holding
// `latest`, with the first bucket's start. Counted without building anything,
// so a wild span costs nothing yet.
std::size_t bucketCount(std::int64_t earliest, std::int64_t latest, std::int64_t bucketMs,
                        std::int64_t& base) {
    base = floorDiv(earliest, bucketMs) * bucketMs;
    const std::uint64_t lastIndex = (static_cast<std::uint64_t>(latest) - static_cast<std::uint64_t>(base)) /
                                    static_cast<std::uint64_t>(bucketMs);
    return static_cast<std::size_t>(std::min<std::uint64_t>(lastIndex, SIZE_MAX - 1) + 1);
}

} // namespace

double timelineBucketSeconds(double span) {
    if (span < 3600) return 60;
    if (span < 86400) return 300;
    if (span < 604800) return 3600;
    return 14400;
}

TimelineFrame timelineFrame(std::int64_t earliest, std::int64_t latest) {
    TimelineFrame frame;
    const double span = static_cast<double>(latest - earliest) / 1000.0;
    frame.bucketMs = static_cast<std::int64_t>(timelineBucketSeconds(span)) * 1000;
    frame.first = earliest;
    frame.last = latest;
    frame.buckets = bucketCount(earliest, latest, frame.bucketMs, frame.base);
    // A long log keeps every entry on the chart with wider buckets: whole
    // days, as few as fit. Only a span no width fits is left to the caller.
    for (std::int64_t days = 1; frame.buckets > kMaxTimelineBuckets && days <= kMaxTimelineBucketDays;
         ++days) {
        frame.bucketMs = days * kDayMs;
        frame.buckets = bucketCount(earliest, latest, frame.bucketMs, frame.base);
    }
    return frame;
}

TimelineFrame densestTimelineFrame(std::vector<std::int64_t> timestamps) {
    if (timestamps.empty()) return {};
    std::sort(timestamps.begin(), timestamps.end());
    std::size_t bestStart = 0, bestEnd = 0;
    std::size_t start = 0;
    for (std::size_t end = 0; end < timestamps.size(); ++end) {
        // Differences of far-apart dates overflow as signed numbers; compared unsigned they do not.
        while (static_cast<std::uint64_t>(timestamps[end]) - static_cast<std::uint64_t>(timestamps[start]) >
               static_cast<std::uint64_t>(kLongestStretchMs))
            ++start;
        if (end - start > bestEnd - bestStart) {
            bestStart = start;
            bestEnd = end;
        }
    }
    return timelineFrame(timestamps[bestStart], timestamps[bestEnd]);
}

std::vector<TimeSeriesDataPoint> timelinePoints(const TimelineFrame& frame,
                                                std::span<const std::int64_t> counts,
                                                std::span<const QString> seriesNames) {
    std::vector<TimeSeriesDataPoint> points;
    const std::size_t n = seriesNames.size();
    points.reserve(frame.buckets * n);
    for (std::size_t i = 0; i < frame.buckets; ++i) {
        const std::int64_t date = frame.base + frame.bucketMs * static_cast<std::int64_t>(i);
        for (std::size_t s = 0; s < n; ++s)
            points.push_back({date, seriesNames[s], static_cast<double>(counts[i * n + s])});
    }
    return points;
}

} // namespace quorvane
