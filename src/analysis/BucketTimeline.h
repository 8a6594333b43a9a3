#pragma once

// The counts-per-time-bucket series of the screens' timelines. The bucket
// width follows the span from the earliest to the latest entry (60 s under an
// hour, 300 s under a day, 3,600 s under a week, else 14,400 s); buckets start
// on whole multiples of the width counted from 1970-01-01 00:00 UTC, and every
// bucket from the first to the one holding the latest entry gets one point per
// series, 0 when empty. With no entries there is no point and the width is
// 300 s.
//
// The series never holds more than kMaxTimelineBuckets buckets. A log too long
// for that many buckets of the width above (about four and a half years at
// 14,400 s) gets wider buckets instead: the fewest whole days, up to
// kMaxTimelineBucketDays, that chart every entry within the limit. Only a
// timestamp far from the others (a line dated in year 1 or 9999), which even
// the widest buckets cannot reach, makes the series cover the stretch of time
// that holds the most entries and say how many entries it leaves out.
// Pure; any thread.

#include "analysis/ChartSeries.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quorvane {

inline constexpr double kDefaultTimelineBucketSeconds = 300;
inline constexpr std::size_t kMaxTimelineBuckets = 10'000;
// The widest bucket, in days: 10,000 of them span about 190 years.
inline constexpr std::int64_t kMaxTimelineBucketDays = 7;

// Bucket width in seconds for a timeline spanning `spanSeconds`.
double timelineBucketSeconds(double spanSeconds);

// The buckets of one timeline.
struct TimelineFrame {
    std::int64_t base = 0;     // start of the first bucket, ms since the epoch
    std::int64_t bucketMs = 0; // width
    std::size_t buckets = 0;   // from the first bucket to the one holding `last`
    std::int64_t first = 0;    // earliest and latest timestamp charted
    std::int64_t last = 0;
    double bucketSeconds() const { return static_cast<double>(bucketMs) / 1000.0; }
    std::size_t index(std::int64_t t) const { return static_cast<std::size_t>((t - base) / bucketMs); }
    bool covers(std::int64_t t) const { return t >= first && t <= last; }
};

// The frame over the timestamps from `earliest` to `latest`: more than
// kMaxTimelineBuckets buckets only when even the widest width cannot hold them.
TimelineFrame timelineFrame(std::int64_t earliest, std::int64_t latest);
// The frame over the stretch of at most kMaxTimelineBuckets buckets that
// holds the most of `timestamps` (the earliest such stretch on a tie).
TimelineFrame densestTimelineFrame(std::vector<std::int64_t> timestamps);

// What a timeline shows.
struct BucketTimeline {
    std::vector<TimeSeriesDataPoint> points; // per bucket, one point per series in series order
    double bucketSeconds = kDefaultTimelineBucketSeconds;
    std::int64_t leftOut = 0;       // entries outside the charted stretch
    OptionalDateRange chartedRange; // the charted stretch, when entries are left out
};

// Points of `counts` (buckets × series, bucket-major) dated at each bucket's start.
std::vector<TimeSeriesDataPoint> timelinePoints(const TimelineFrame& frame,
                                                std::span<const std::int64_t> counts,
                                                std::span<const QString> seriesNames);

// `classify(entry)` gives a mask of the series (bit s for series s) the entry
// counts in, or kTimelineSkip for an entry the timeline ignores altogether
// (it neither counts nor widens the span). An entry with an empty mask still
// widens the span.
inline constexpr std::uint32_t kTimelineSkip = 0xFFFF'FFFFu;

template <std::size_t N, typename Entries, typename Classify>
BucketTimeline bucketTimeline(const Entries& entries, const std::array<QString, N>& seriesNames,
                              Classify&& classify) {
    static_assert(N > 0 && N < 32);
    BucketTimeline out;
    std::optional<std::int64_t> earliest, latest;
    for (const auto& e : entries) {
        if (classify(e) == kTimelineSkip) continue;
        if (!earliest || e.timestamp < *earliest) earliest = e.timestamp;
        if (!latest || e.timestamp > *latest) latest = e.timestamp;
    }
    if (!earliest) return out;
    TimelineFrame frame = timelineFrame(*earliest, *latest);
    if (frame.buckets > kMaxTimelineBuckets) {
        std::vector<std::int64_t> stamps;
        for (const auto& e : entries)
            if (classify(e) != kTimelineSkip) stamps.push_back(e.timestamp);
        frame = densestTimelineFrame(std::move(stamps));
    }
    std::vector<std::int64_t> counts(frame.buckets * N, 0);
    for (const auto& e : entries) {
        const std::uint32_t mask = classify(e);
        if (mask == kTimelineSkip) continue;
        if (!frame.covers(e.timestamp)) {
            ++out.leftOut;
            continue;
        }
        std::int64_t* bucket = counts.data() + frame.index(e.timestamp) * N;
        for (std::size_t s = 0; s < N; ++s)
            if (mask & (1u << s)) ++bucket[s];
    }
    out.points = timelinePoints(frame, counts, seriesNames);
    out.bucketSeconds = frame.bucketSeconds();
    if (out.leftOut > 0) out.chartedRange = DateRange{frame.first, frame.last};
    return out;
}

} // namespace quorvane
