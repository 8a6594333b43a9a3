/*
 * Turns server statistics samples into peaks and averages, thinned series for three charts, and
 * health messages. compute first tries computeInOrder, which splits the samples over parallel
 * tasks and gives up when a sample is older than the one before it; computeAnyOrder then starts
 * afresh from the unchanged entries. A change to a figure or series therefore belongs in both
 * paths. Both end with the assess functions, which fill separate fields of one HealthCheckData and
 * rely on timestamps in ascending order. The other public functions stand apart: they sort
 * samples, grade or word single figures, scale the clients chart and name the series.
 */
#include "analysis/ServerStatsAnalysis.h"

#include "analysis/grouping/EntrySegments.h"
#include "model/Formatting.h"
#include "model/Numeric.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace quorvane {

namespace {

// The summary's peaks that one sample can raise.
void noteMaxima(ServerStatsSummary& s, const StatsEntry& e) {
    // The four kinds are added within one sample, so the peak is of clients connected at the same
    // time. Samples with 3 Pro and 1 Go, then 1 Pro and 4 Go, give 5, not 3 + 4 = 7.
    const std::int64_t clients = saturatingAdd(saturatingAdd(e.proClients, e.goClients),
                                               saturatingAdd(e.webDirectClients, e.odbcClients));
    s.maxClients = std::max(s.maxClients, clients);
    // An infinite rate would otherwise remain the maximum whatever follows.
    if (std::isfinite(e.remoteCallsSec)) s.maxCallsSec = std::max<double>(s.maxCallsSec, e.remoteCallsSec);
    s.maxOpenDatabases = std::max<std::int64_t>(s.maxOpenDatabases, e.openDatabases);
    s.maxRemoteCallsInProgress = std::max<std::int64_t>(s.maxRemoteCallsInProgress, e.remoteCallsInProgress);
}

// Gives the free functions below a tr() whose translation context is quorvane::ServerStatsView.
struct ServerStatsText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::ServerStatsView)
};

QString fixedText(double value, int decimals) {
    return QString::number(value, 'f', decimals); // always a point, never grouped
}

// A whole number for "%lld": the value truncated; 0 when it is not a finite
// number within range.
QString wholeText(double value) {
    return QString::number(checkedToInt64(value).value_or(0));
}

QString durationText(double microseconds) {
    return formatDuration(saturatingToInt64(microseconds));
}

// One series of one value per sample, thinned to the point budget. The
// series are built one after the other in `scratch`, so the memory of a
// full-length series is taken once.
template <typename Entries, typename Value>
std::vector<TimeSeriesDataPoint> seriesOf(const Entries& entries, const QString& name, Value value,
                                          std::vector<TimeSeriesDataPoint>& scratch) {
    // The points go in unnamed (no shared text to count per point); only the
    // kept ones get the series name.
    scratch.clear();
    scratch.reserve(static_cast<std::size_t>(entries.size()));
    for (const StatsEntry& e : entries) {
        const double v = value(e);
        // A value that is not finite leaves no point, so it neither takes up budget nor upsets the
        // thinning.
        if (std::isfinite(v)) scratch.push_back({e.timestamp, QString(), v});
    }
    std::vector<TimeSeriesDataPoint> kept = downsampleSeries(scratch, kServerStatsPointBudget, false);
    for (TimeSeriesDataPoint& p : kept)
        p.series = name;
    return kept;
}

// The thinned series in the order downsampleSeries gives several at once:
// by series name, then by date. Each is thinned on its own so that only one
// full-length series is held at a time.
std::vector<TimeSeriesDataPoint> joinSeries(std::vector<std::vector<TimeSeriesDataPoint>> series) {
    // A series is ordered by the name in its first point, which an empty series lacks. Empty ones
    // therefore go last and count as equal among themselves, which keeps the comparison a valid
    // ordering for the sort.
    std::stable_sort(series.begin(), series.end(), [](const auto& a, const auto& b) {
        if (a.empty() || b.empty()) return !a.empty() && b.empty();
        return compareByCodePoints(a.front().series, b.front().series) < 0;
    });
    std::vector<TimeSeriesDataPoint> out;
    for (auto& s : series)
        out.insert(out.end(), std::make_move_iterator(s.begin()), std::make_move_iterator(s.end()));
    return out;
}

// The general path, which accepts samples in any order. It makes one pass for the optional series,
// one for the figures and one more for each charted series, and sorts only a copy of the
// timestamps for the health checks.
template <typename Entries> ServerStatsResults computeAnyOrder(const Entries& entries) {
    ServerStatsResults results;
    ServerStatsSummary& s = results.summary;
    bool hasGo = false, hasWebDirect = false, hasODBC = false;
    // Decides which optional client series are charted: one sample above zero is enough. The loop
    // ends early once all three have been seen.
    for (const StatsEntry& e : entries) {
        hasGo = hasGo || e.goClients > 0;
        hasWebDirect = hasWebDirect || e.webDirectClients > 0;
        hasODBC = hasODBC || e.odbcClients > 0;
        if (hasGo && hasWebDirect && hasODBC) break;
    }

    // The infinities are starting values that any finite sample replaces. They stay out of the
    // results because the counts are tested before the minimum and the peak are used.
    double minCacheHit = std::numeric_limits<double>::infinity();
    double cacheSum = 0;
    std::int64_t cacheCount = 0;
    double elapsedSum = 0;
    std::int64_t elapsedCount = 0;
    double elapsedPeak = -std::numeric_limits<double>::infinity();
    std::vector<EpochMs> timestamps;
    timestamps.reserve(static_cast<std::size_t>(entries.size()));
    for (const StatsEntry& e : entries) {
        noteMaxima(s, e);
        // Cache ratio and elapsed time are tested separately, each with its own count, so a sample
        // lacking one still contributes the other to its average.
        if (std::isfinite(e.cacheHitPercent)) {
            minCacheHit = std::min<double>(minCacheHit, e.cacheHitPercent);
            cacheSum += e.cacheHitPercent;
            ++cacheCount;
        }
        if (std::isfinite(e.elapsedTimePerCall)) {
            elapsedSum += e.elapsedTimePerCall;
            ++elapsedCount;
            elapsedPeak = std::max<double>(elapsedPeak, e.elapsedTimePerCall);
        }
        timestamps.push_back(e.timestamp);
    }
    // Without a finite ratio the summary keeps its default values, and there is no division by
    // zero.
    if (cacheCount > 0) {
        s.avgCacheHit = cacheSum / static_cast<double>(cacheCount);
        s.minCacheHit = minCacheHit;
    }

    const auto asDouble = [](std::int64_t v) { return static_cast<double>(v); };
    std::vector<TimeSeriesDataPoint> scratch;
    std::vector<std::vector<TimeSeriesDataPoint>> clients;
    // The Pro series is charted even when all its values are zero, unlike the three client series
    // below.
    clients.push_back(seriesOf(
        entries, proSeriesName(), [&](const StatsEntry& e) { return asDouble(e.proClients); }, scratch));
    if (hasGo)
        clients.push_back(seriesOf(
            entries, goSeriesName(), [&](const StatsEntry& e) { return asDouble(e.goClients); }, scratch));
    if (hasWebDirect)
        clients.push_back(seriesOf(
            entries, webDirectSeriesName(), [&](const StatsEntry& e) { return asDouble(e.webDirectClients); },
            scratch));
    if (hasODBC)
        clients.push_back(seriesOf(
            entries, odbcSeriesName(), [&](const StatsEntry& e) { return asDouble(e.odbcClients); },
            scratch));
    results.clientChartData = joinSeries(std::move(clients));

    std::vector<std::vector<TimeSeriesDataPoint>> performance;
    performance.push_back(seriesOf(
        entries, elapsedSeriesName(), [](const StatsEntry& e) { return e.elapsedTimePerCall; }, scratch));
    performance.push_back(seriesOf(
        entries, waitSeriesName(), [](const StatsEntry& e) { return e.waitTimePerCall; }, scratch));
    performance.push_back(seriesOf(
        entries, ioSeriesName(), [](const StatsEntry& e) { return e.ioTimePerCall; }, scratch));
    results.performanceChartData = joinSeries(std::move(performance));

    std::vector<std::vector<TimeSeriesDataPoint>> disk;
    disk.push_back(seriesOf(
        entries, readSeriesName(), [](const StatsEntry& e) { return e.diskKBSecRead; }, scratch));
    disk.push_back(seriesOf(
        entries, writtenSeriesName(), [](const StatsEntry& e) { return e.diskKBSecWritten; }, scratch));
    results.diskIOChartData = joinSeries(std::move(disk));

    if (elapsedCount > 0)
        assessElapsed(elapsedSum / static_cast<double>(elapsedCount), elapsedPeak, results.healthData);
    // The interval check reads gaps between neighbours, and the coverage check takes the first and
    // last elements as earliest and latest. Both need this order.
    std::sort(timestamps.begin(), timestamps.end());
    if (timestamps.size() >= 2) assessCollectionInterval(timestamps, results.healthData);
    if (!timestamps.empty()) assessCoverage(timestamps.front(), timestamps.back(), results.healthData);
    return results;
}

// --- samples in time order -------------------------------------------------
//
// A statistics log is written in time order, and so is a store of such files
// added oldest first. Then the nine series are thinned in two passes over the
// samples, each split into segments on all cores: the first gathers the card
// figures, counts each series' finite values and checks the order; the second
// finds each time bucket's extremes, which merge across segments exactly
// (strictly smaller or larger wins, so ties keep the earliest sample, as one
// pass in order does). The averages' sums are added in sample order on one
// thread alongside, so they round as they always did. Samples out of order
// take the general way above.

enum SeriesColumn : std::size_t {
    // The `shown` list in computeInOrder is written in this order, so a new column has to be added
    // there and in seriesValues too. kColumns stays last because it sizes the per-column arrays.
    kPro,
    kGo,
    kWebDirect,
    kOdbc,
    kElapsed,
    kWait,
    kIO,
    kRead,
    kWritten,
    kColumns
};

// Writes all nine columns, so an array reused from sample to sample holds nothing stale. The four
// client counts are integers and so always finite as doubles; the other five may not be.
inline void seriesValues(const StatsEntry& e, std::array<double, kColumns>& v) {
    v[kPro] = static_cast<double>(e.proClients);
    v[kGo] = static_cast<double>(e.goClients);
    v[kWebDirect] = static_cast<double>(e.webDirectClients);
    v[kOdbc] = static_cast<double>(e.odbcClients);
    v[kElapsed] = e.elapsedTimePerCall;
    v[kWait] = e.waitTimePerCall;
    v[kIO] = e.ioTimePerCall;
    v[kRead] = e.diskKBSecRead;
    v[kWritten] = e.diskKBSecWritten;
}

// What one segment learns in the first pass. One task writes each, so no locking is needed, and
// the same type then collects the merged totals.
struct SamplePartial {
    bool hasGo = false, hasWebDirect = false, hasODBC = false;
    ServerStatsSummary summary;
    double minCacheHit = std::numeric_limits<double>::infinity();
    std::int64_t cacheCount = 0, elapsedCount = 0;
    double elapsedPeak = -std::numeric_limits<double>::infinity();
    // Covers the inside of one segment only; the step from one segment to the next is checked
    // during the merge. Equal timestamps count as ascending.
    bool ascending = true;
    std::array<std::size_t, kColumns> finite{};
    std::array<std::size_t, kColumns> firstFinite{}, lastFinite{}; // valid where finite > 0
};

// The first finite value is below +infinity and above -infinity, so it sets both extremes at once.
// An index of -1 therefore means that the bucket got no value at all.
struct BucketExtremes {
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();
    std::int64_t minAt = -1, maxAt = -1;
};

// One thinned series: its buckets as thinSeries makes them.
struct BucketPlan {
    std::size_t column = 0;
    EpochMs start = 0;
    // In seconds, whereas `start` is in milliseconds; offsets are divided by 1000 before the two
    // meet.
    double bucketWidth = 0;
    std::int64_t bucketCount = 0;
};

// The fast path for samples already in time order. It returns nullopt if they are not, and the
// caller then discards everything gathered here. The order is known only after the first pass, so
// no bucket work is done before that check.
template <typename Entries> std::optional<ServerStatsResults> computeInOrder(const Entries& entries) {
    const std::size_t n = entries.size();
    const std::size_t segments = segmentCount(n);
    std::vector<SamplePartial> partials(segments);
    std::vector<EpochMs> timestamps(n);
    // Only task 0 writes these sums. Adding per segment and then combining could round
    // differently, because floating-point addition depends on its order.
    double cacheSum = 0, elapsedSum = 0;
    // Task 0 adds the averages' sums in order; tasks 1... are the segments.
    runInParallel(segments + 1, [&](std::size_t task) {
        if (task == 0) {
            for (const StatsEntry& e : entries) {
                if (std::isfinite(e.cacheHitPercent)) cacheSum += e.cacheHitPercent;
                if (std::isfinite(e.elapsedTimePerCall)) elapsedSum += e.elapsedTimePerCall;
            }
            return;
        }
        const std::size_t k = task - 1;
        SamplePartial& p = partials[k];
        ServerStatsSummary& s = p.summary;
        // Each segment is the half-open range from `start` to `end`, so neighbours share no
        // sample.
        const std::size_t start = segmentStart(n, segments, k), end = segmentStart(n, segments, k + 1);
        std::array<double, kColumns> v{};
        // The lowest possible value, so a segment's first sample cannot look out of order.
        EpochMs previous = std::numeric_limits<EpochMs>::min();
        auto it = detail::entryAt(entries, start);
        for (std::size_t i = start; i < end; ++i, ++it) {
            const StatsEntry& e = *it;
            p.hasGo = p.hasGo || e.goClients > 0;
            p.hasWebDirect = p.hasWebDirect || e.webDirectClients > 0;
            p.hasODBC = p.hasODBC || e.odbcClients > 0;
            noteMaxima(s, e);
            if (std::isfinite(e.cacheHitPercent)) {
                p.minCacheHit = std::min<double>(p.minCacheHit, e.cacheHitPercent);
                ++p.cacheCount;
            }
            if (std::isfinite(e.elapsedTimePerCall)) {
                ++p.elapsedCount;
                p.elapsedPeak = std::max<double>(p.elapsedPeak, e.elapsedTimePerCall);
            }
            // The vector already has its full size and each task writes only its own indices, so
            // the tasks share it without a lock.
            timestamps[i] = e.timestamp;
            if (e.timestamp < previous) p.ascending = false;
            previous = e.timestamp;
            seriesValues(e, v);
            for (std::size_t c = 0; c < kColumns; ++c) {
                if (!std::isfinite(v[c])) continue;
                // The count is tested before it is raised, so this index is set once, at the
                // column's first finite value.
                if (p.finite[c]++ == 0) p.firstFinite[c] = i;
                p.lastFinite[c] = i;
            }
        }
    });

    // Merging in segment order matters: the first segment with a finite value supplies
    // firstFinite, and the last such segment supplies lastFinite.
    SamplePartial all;
    for (std::size_t k = 0; k < segments; ++k) {
        const SamplePartial& p = partials[k];
        if (!p.ascending) return std::nullopt;
        const std::size_t start = segmentStart(n, segments, k);
        // Two segments can each be ascending and still not fit together: times 1, 5 and then 3, 9
        // fail here because 3 is below 5. The test against n guards the read when a segment starts
        // at the end.
        if (k > 0 && start < n && timestamps[start] < timestamps[start - 1]) return std::nullopt;
        all.hasGo = all.hasGo || p.hasGo;
        all.hasWebDirect = all.hasWebDirect || p.hasWebDirect;
        all.hasODBC = all.hasODBC || p.hasODBC;
        ServerStatsSummary& s = all.summary;
        s.maxClients = std::max(s.maxClients, p.summary.maxClients);
        s.maxCallsSec = std::max(s.maxCallsSec, p.summary.maxCallsSec);
        s.maxOpenDatabases = std::max(s.maxOpenDatabases, p.summary.maxOpenDatabases);
        s.maxRemoteCallsInProgress = std::max(s.maxRemoteCallsInProgress, p.summary.maxRemoteCallsInProgress);
        all.minCacheHit = std::min(all.minCacheHit, p.minCacheHit);
        all.cacheCount += p.cacheCount;
        all.elapsedCount += p.elapsedCount;
        all.elapsedPeak = std::max(all.elapsedPeak, p.elapsedPeak);
        for (std::size_t c = 0; c < kColumns; ++c) {
            // A segment without finite values for this column has only zeros as its indices, which
            // must not overwrite real ones.
            if (p.finite[c] == 0) continue;
            if (all.finite[c] == 0) all.firstFinite[c] = p.firstFinite[c];
            all.finite[c] += p.finite[c];
            all.lastFinite[c] = p.lastFinite[c];
        }
    }

    ServerStatsResults results;
    ServerStatsSummary& s = results.summary;
    // The copy brings over the peaks; the average and minimum cache ratios are set below, and only
    // when there is a finite ratio.
    s = all.summary;
    if (all.cacheCount > 0) {
        s.avgCacheHit = cacheSum / static_cast<double>(all.cacheCount);
        s.minCacheHit = all.minCacheHit;
    }

    // One flag per SeriesColumn, in that order. Only Go, WebDirect and ODBC depend on the data.
    const std::array<bool, kColumns> shown = {
        true, all.hasGo, all.hasWebDirect, all.hasODBC, true, true, true, true, true};
    constexpr int budget = kServerStatsPointBudget;
    // The series' kept samples, by column.
    std::array<std::vector<std::uint32_t>, kColumns> kept;
    std::vector<BucketPlan> plans;
    for (std::size_t c = 0; c < kColumns; ++c) {
        // The column's `kept` list stays empty, and so does the series built from it.
        if (!shown[c] || all.finite[c] == 0) continue;
        // Buckets run from the column's own first finite sample to its last, not over the whole
        // log, so a series that starts late still uses its full budget.
        const EpochMs start = timestamps[all.firstFinite[c]];
        const double span = static_cast<double>(timestamps[all.lastFinite[c]] - start) / 1000.0;
        // Few enough values to keep them all. The range between first and last may hold gaps, so
        // each value is tested again.
        if (all.finite[c] <= static_cast<std::size_t>(budget)) {
            std::array<double, kColumns> v{};
            for (std::size_t i = all.firstFinite[c]; i <= all.lastFinite[c]; ++i) {
                seriesValues(entries[i], v);
                if (std::isfinite(v[c])) kept[c].push_back(static_cast<std::uint32_t>(i));
            }
        } else if (span <= 0) {
            // All finite values share one timestamp. Bucketing would divide by a width of zero, so
            // the first sample stands for them all.
            kept[c].push_back(static_cast<std::uint32_t>(all.firstFinite[c]));
        } else {
            // Each bucket yields two entries, its minimum and its maximum, so half the budget in
            // buckets keeps the series within it.
            const std::int64_t bucketCount = budget / 2;
            plans.push_back({c, start, span / static_cast<double>(bucketCount), bucketCount});
        }
    }

    // Skipped when no series exceeds its budget, which saves the second pass over the samples.
    if (!plans.empty()) {
        // buckets[k][p]: segment k's buckets of plan p.
        std::vector<std::vector<std::vector<BucketExtremes>>> buckets(segments);
        runInParallel(segments, [&](std::size_t k) {
            // Each task sizes and fills only its own set of buckets; they are combined after the
            // parallel run.
            auto& mine = buckets[k];
            mine.resize(plans.size());
            for (std::size_t q = 0; q < plans.size(); ++q)
                mine[q].resize(static_cast<std::size_t>(plans[q].bucketCount));
            const std::size_t start = segmentStart(n, segments, k), end = segmentStart(n, segments, k + 1);
            std::array<double, kColumns> v{};
            auto it = detail::entryAt(entries, start);
            for (std::size_t i = start; i < end; ++i, ++it) {
                seriesValues(*it, v);
                for (std::size_t q = 0; q < plans.size(); ++q) {
                    const BucketPlan& plan = plans[q];
                    const double value = v[plan.column];
                    // Tested before the offset is computed: samples ahead of plan.start have no
                    // finite value in this column, so the offset cannot be negative.
                    if (!std::isfinite(value)) continue;
                    const double offset = static_cast<double>(timestamps[i] - plan.start) / 1000.0;
                    // With a span of 100 s and 50 buckets the width is 2 s: an offset of 5 s falls
                    // in bucket 2. The last sample, at 100 s, would give 50, one past the end, so
                    // it is held to 49.
                    const std::int64_t bucket = std::min<std::int64_t>(
                        static_cast<std::int64_t>(offset / plan.bucketWidth), plan.bucketCount - 1);
                    BucketExtremes& b = mine[q][static_cast<std::size_t>(bucket)];
                    // Two separate tests, not an else-if, since a bucket's first value is both its
                    // minimum and its maximum.
                    if (value < b.min) {
                        b.min = value;
                        b.minAt = static_cast<std::int64_t>(i);
                    }
                    if (value > b.max) {
                        b.max = value;
                        b.maxAt = static_cast<std::int64_t>(i);
                    }
                }
            }
        });
        for (std::size_t q = 0; q < plans.size(); ++q) {
            std::vector<std::uint32_t>& out = kept[plans[q].column];
            for (std::size_t bucket = 0; bucket < static_cast<std::size_t>(plans[q].bucketCount); ++bucket) {
                BucketExtremes merged;
                // Segments are visited in time order, so with the strict comparisons an equal
                // extreme from a later segment does not replace an earlier one.
                for (std::size_t k = 0; k < segments; ++k) {
                    const BucketExtremes& b = buckets[k][q][bucket];
                    if (b.min < merged.min) {
                        merged.min = b.min;
                        merged.minAt = b.minAt;
                    }
                    if (b.max > merged.max) {
                        merged.max = b.max;
                        merged.maxAt = b.maxAt;
                    }
                }
                // No finite value fell into this span of time. Testing one index is enough because
                // both are set together.
                if (merged.maxAt < 0) continue;
                const auto lo = static_cast<std::uint32_t>(merged.minAt);
                const auto hi = static_cast<std::uint32_t>(merged.maxAt);
                // Puts the two samples in time order so that the series stays sorted by date; on
                // equal timestamps the minimum goes first.
                if (timestamps[lo] <= timestamps[hi]) {
                    out.push_back(lo);
                    out.push_back(hi);
                } else {
                    out.push_back(hi);
                    out.push_back(lo);
                }
            }
        }
    }

    // Builds the chart points from the kept indices, reading the values from the entries again.
    // The indices were stored in time order, so the points need no sorting.
    const auto seriesOfColumn = [&](std::size_t c, const QString& name) {
        std::vector<TimeSeriesDataPoint> points;
        points.reserve(kept[c].size());
        std::array<double, kColumns> v{};
        for (std::uint32_t i : kept[c]) {
            seriesValues(entries[i], v);
            points.push_back({timestamps[i], name, v[c]});
        }
        return points;
    };
    std::vector<std::vector<TimeSeriesDataPoint>> clients;
    clients.push_back(seriesOfColumn(kPro, proSeriesName()));
    if (all.hasGo) clients.push_back(seriesOfColumn(kGo, goSeriesName()));
    if (all.hasWebDirect) clients.push_back(seriesOfColumn(kWebDirect, webDirectSeriesName()));
    if (all.hasODBC) clients.push_back(seriesOfColumn(kOdbc, odbcSeriesName()));
    results.clientChartData = joinSeries(std::move(clients));
    std::vector<std::vector<TimeSeriesDataPoint>> performance;
    performance.push_back(seriesOfColumn(kElapsed, elapsedSeriesName()));
    performance.push_back(seriesOfColumn(kWait, waitSeriesName()));
    performance.push_back(seriesOfColumn(kIO, ioSeriesName()));
    results.performanceChartData = joinSeries(std::move(performance));
    std::vector<std::vector<TimeSeriesDataPoint>> disk;
    disk.push_back(seriesOfColumn(kRead, readSeriesName()));
    disk.push_back(seriesOfColumn(kWritten, writtenSeriesName()));
    results.diskIOChartData = joinSeries(std::move(disk));

    if (all.elapsedCount > 0)
        assessElapsed(elapsedSum / static_cast<double>(all.elapsedCount), all.elapsedPeak,
                      results.healthData);
    // Unlike in the general path, the timestamps need no sorting here, since the merge has already
    // confirmed their order.
    if (timestamps.size() >= 2) assessCollectionInterval(timestamps, results.healthData);
    if (!timestamps.empty()) assessCoverage(timestamps.front(), timestamps.back(), results.healthData);
    return results;
}

template <typename Entries> ServerStatsResults compute(const Entries& entries) {
    // Moves the result out of the optional, so the chart series are not copied.
    if (auto inOrder = computeInOrder(entries)) return std::move(*inOrder);
    return computeAnyOrder(entries);
}

// Sorts a copy, so the caller's entries keep their order. The sort is stable: samples with equal
// timestamps stay in their original sequence.
template <typename Entries> std::vector<StatsEntry> sortedCopy(const Entries& entries) {
    std::vector<StatsEntry> out(entries.begin(), entries.end());
    std::stable_sort(out.begin(), out.end(),
                     [](const StatsEntry& a, const StatsEntry& b) { return a.timestamp < b.timestamp; });
    return out;
}

} // namespace

// This overload and the one for spans share one template, so a view and a plain array go through
// the same steps.
ServerStatsResults computeServerStatsResults(const EntryView<StatsEntry>& entries) {
    return compute(entries);
}

ServerStatsResults computeServerStatsResults(std::span<const StatsEntry> entries) {
    return compute(entries);
}

std::vector<StatsEntry> sortedByTimestamp(const EntryView<StatsEntry>& entries) {
    return sortedCopy(entries);
}

std::vector<StatsEntry> sortedByTimestamp(std::span<const StatsEntry> entries) {
    return sortedCopy(entries);
}

// Warns only if the peak exceeds the mean by more than kSpikeFactor and is also above
// kSpikeMinimumPeak, so a large ratio between tiny times raises no warning. Both times are in
// microseconds. Callers must have at least one finite value, or there is no mean to pass.
void assessElapsed(double mean, double peak, HealthCheckData& health) {
    health.showElapsedSpike = true;
    if (mean * kSpikeFactor < peak && peak > kSpikeMinimumPeak) {
        // A mean of zero makes this infinite, and the message then shows the infinity sign.
        // Otherwise the ratio is rounded to a whole number: 900 over 100 reads "9x".
        const double ratio = peak / mean;
        health.elapsedSpikeSeverity = HealthSeverity::warning;
        health.elapsedSpikeMessage =
            ServerStatsText::tr(
                "Peak elapsed time (%1) is %2x the average. Check TopCallStats during spike periods.")
                .arg(durationText(peak),
                     std::isfinite(ratio) ? fixedText(ratio, 0) : QStringLiteral("\u221e"));
    } else {
        health.elapsedSpikeSeverity = HealthSeverity::info;
        health.elapsedSpikeMessage =
            ServerStatsText::tr("Elapsed time per call is stable (avg: %1)").arg(durationText(mean));
    }
}

// Expects ascending timestamps in milliseconds; with fewer than two there is no gap to judge and
// `health` is left as it was. Samples at 0, 30000 and 90000 ms have a largest gap of 60000 ms and
// a mean of 90 s / 2 = 45 s.
void assessCollectionInterval(std::span<const EpochMs> sorted, HealthCheckData& health) {
    if (sorted.size() < 2) return;
    EpochMs maxGapMs = 0;
    for (std::size_t i = 1; i < sorted.size(); ++i)
        maxGapMs = std::max(maxGapMs, saturatingSub(sorted[i], sorted[i - 1]));
    // The gaps of sorted samples add up to the whole span.
    const double mean = static_cast<double>(saturatingSub(sorted.back(), sorted.front())) / 1000.0 /
                        static_cast<double>(sorted.size() - 1);
    // Below 60 s the mean is worded in seconds, above that in minutes with the fraction cut off:
    // 150 s is 2.5 minutes and reads "~2m".
    QString message;
    if (mean < 60)
        message = ServerStatsText::tr("Collection interval: ~%1s. Good for detailed troubleshooting.")
                      .arg(wholeText(mean));
    else if (mean < 300)
        message = ServerStatsText::tr("Collection interval: ~%1m. Adequate for general monitoring.")
                      .arg(wholeText(mean / 60));
    else
        message =
            ServerStatsText::tr(
                "Collection interval: ~%1m. Consider reducing to 1-5 minutes for better troubleshooting.")
                .arg(wholeText(mean / 60));
    // Triggered by a single gap over five minutes, even if the mean is short. The factor of 1000
    // turns milliseconds into the microseconds formatDuration is given elsewhere here.
    if (maxGapMs > 300'000)
        message += ServerStatsText::tr(" Warning: Gap of %1 detected (possible server downtime).")
                       .arg(formatDuration(saturatingMul(maxGapMs, 1000)));
    health.collectionMessage = message;
    // The severity follows the mean alone; a long gap changes only the text.
    health.collectionSeverity = mean > 300 ? HealthSeverity::warning : HealthSeverity::info;
    health.showCollection = true;
}

// Measures the distance between the first and last sample and pays no heed to holes in between. A
// single sample has a span of zero and reads "0.0 hours".
void assessCoverage(EpochMs earliest, EpochMs latest, HealthCheckData& health) {
    const double days = static_cast<double>(saturatingSub(latest, earliest)) / 1000.0 / 86'400.0;
    health.showCoverage = true;
    if (days < 1) {
        health.coverageSeverity = HealthSeverity::warning;
        // Under a day the span is given in hours with one decimal: 43200000 ms is 0.5 days and
        // reads "12.0".
        health.coverageMessage =
            ServerStatsText::tr("Only %1 hours of data. Capture at least 14 days including peak-load "
                                "periods for meaningful analysis.")
                .arg(fixedText(days * 24, 1));
    } else if (days < 14) {
        health.coverageSeverity = HealthSeverity::warning;
        // The days are cut off, not rounded, so 13.9 days reads 13 and cannot appear as 14 while
        // the warning still holds.
        health.coverageMessage =
            ServerStatsText::tr(
                "%1 days of data. Recommend capturing at least 14 days including peak-load periods.")
                .arg(wholeText(days));
    } else {
        health.coverageSeverity = HealthSeverity::info;
        health.coverageMessage =
            ServerStatsText::tr("%1 days of data coverage. Good baseline for analysis.").arg(wholeText(days));
    }
}

// Each limit belongs to the better grade: 99 is info, 95 is warning and 94.9 is critical. A NaN
// fails both comparisons and ends as critical.
HealthSeverity cacheHitSeverity(double avg) {
    if (avg >= 99) return HealthSeverity::info;
    if (avg >= 95) return HealthSeverity::warning;
    return HealthSeverity::critical;
}

// Up to 4 calls is info, 5 to 9 is warning, and 10 or more is critical.
HealthSeverity remoteCallsSeverity(std::int64_t peak) {
    if (peak <= 4) return HealthSeverity::info;
    if (peak <= 9) return HealthSeverity::warning;
    return HealthSeverity::critical;
}

QString cacheHitMessage(double avg, std::optional<std::int64_t> cacheSize) {
    QString message = ServerStatsText::tr("Average cache hit ratio is %1. Target is 100%.")
                          .arg(fixedText(avg, 1) + QLatin1Char('%'));
    // The advice to enlarge the cache needs a known size and an average below 99, the same limit
    // at which cacheHitSeverity stops giving info. The unrounded average decides, so 98.96 is
    // printed as 99.0 and still brings the advice.
    if (cacheSize) {
        message += ServerStatsText::tr(" Server cache is configured at %1 MB.").arg(*cacheSize);
        if (avg < 99) message += ServerStatsText::tr(" Consider increasing cache size.");
    }
    return message;
}

QString remoteCallsMessage(std::int64_t peak) {
    return ServerStatsText::tr("Peak concurrent remote calls: %1.").arg(peak);
}

// Shows the connection limit only when the peak reaches 70% of it, since a distant limit would
// flatten the curves. With a limit of 100, a peak of 80 gives a line at 100 and an axis up to 110;
// a peak of 50 gives no line and an axis up to 60.
ClientsChartScale clientsChartScale(const std::vector<TimeSeriesDataPoint>& data,
                                    std::optional<std::int64_t> maxProConnections) {
    double peak = 0;
    for (const TimeSeriesDataPoint& p : data)
        if (std::isfinite(p.value)) peak = std::max(peak, p.value);
    ClientsChartScale scale;
    if (maxProConnections) {
        const auto m = static_cast<double>(*maxProConnections);
        if (m * 0.7 <= peak) {
            scale.referenceLine = m;
            scale.yMax = m * 1.1;
            return scale;
        }
    }
    // With no positive value to scale by, yMax keeps its default.
    if (peak > 0) scale.yMax = peak * 1.2;
    return scale;
}

// Shows a dash when the value is not a finite number within range, so a missing time cannot be
// mistaken for the zero that wholeText would give.
QString perCallDurationText(double microseconds) {
    const std::optional<std::int64_t> us = checkedToInt64(microseconds);
    return us ? formatDuration(*us) : QStringLiteral("\u2014");
}

// This name and those below label the chart points and are also what joinSeries sorts by, so the
// order of the series can change with the user's language.
QString proSeriesName() {
    return ServerStatsText::tr("Pro");
}
QString goSeriesName() {
    return ServerStatsText::tr("Go");
}
QString webDirectSeriesName() {
    return ServerStatsText::tr("WebDirect");
}
QString odbcSeriesName() {
    return ServerStatsText::tr("ODBC");
}
QString elapsedSeriesName() {
    return ServerStatsText::tr("Elapsed");
}
QString waitSeriesName() {
    return ServerStatsText::tr("Wait");
}
QString ioSeriesName() {
    return ServerStatsText::tr("I/O");
}
QString readSeriesName() {
    return ServerStatsText::tr("Read");
}
QString writtenSeriesName() {
    return ServerStatsText::tr("Written");
}

} // namespace quorvane
