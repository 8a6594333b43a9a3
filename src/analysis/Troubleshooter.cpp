/*
 * Finds the moments when a server's samples ran slow, then narrows down which clients and which
 * logged calls lie behind them. detectSpikes reads the samples in time order, works out the median
 * and the chart series side by side, and only then groups the slow samples into hot spots, since
 * their threshold comes from that median. spikeWindow widens a hot spot into a date range of the
 * kind aggregateClients and selectCalls filter by. The selected calls go to analyzeCalls, which
 * totals them by operation and target; the dominant share of those totals picks the advice. The
 * functions hand results on by value or through their arguments and share no mutable state, so a
 * caller can run any step alone.
 */
#include "analysis/Troubleshooter.h"

#include "analysis/ClientStatsAnalysis.h"
#include "analysis/TroubleshooterContext.h"
#include "analysis/anomaly/TimeWindows.h"
#include "analysis/grouping/EntrySegments.h"
#include "analysis/grouping/SeriesThinning.h"
#include "analysis/grouping/TextGroups.h"
#include "analysis/grouping/TextIndex.h"
#include "model/Formatting.h"
#include "model/Numeric.h"
#include "model/Timestamps.h"
#include "model/work/LargeMemory.h"

#include <QCoreApplication>
#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <limits>
#include <numeric>
#include <string_view>

namespace quorvane {

namespace {

struct TroubleshooterText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::TroubleshooterView)
};

constexpr EpochMs kReferenceDateMs = 978'307'200'000; // 2001-01-01 00:00 UTC

// The view borrows the text's own bytes, so it must not be used after the text is gone.
std::string_view bytesOf(const Text& text) {
    return {text.data(), text.size()};
}

// Totals per distinct text of one column, numbered in order of first
// appearance; the texts become QStrings only for the rows kept.
template <typename Value> class FirstSeenGroups {
public:
    // The index and values_ grow together, one value per new text, so a text's number is also its
    // place in values_. The reference returned may dangle after the next call that adds a text:
    // finish with it before asking the same group set again.
    Value& at(const Text& text) {
        const auto [number, added] = index_.insert(bytesOf(text));
        if (added) values_.emplace_back();
        return values_[number];
    }
    std::size_t size() const { return values_.size(); }
    Value& value(std::size_t number) { return values_[number]; }
    QString name(std::size_t number) const {
        const std::string_view text = index_.text(static_cast<std::uint32_t>(number));
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    // The group numbers, largest `key` first (equal keys in order of first
    // appearance), at most `limit` of them.
    template <typename Key> std::vector<std::uint32_t> ranked(Key key, std::size_t limit) const {
        // Sorts numbers rather than the values themselves, so the numbers returned still fit
        // value() and name().
        std::vector<std::uint32_t> order(values_.size());
        std::iota(order.begin(), order.end(), 0u);
        const auto larger = [&](std::uint32_t a, std::uint32_t b) {
            return key(values_[a]) > key(values_[b]);
        };
        if (limit < order.size()) {
            // A partial sort does not keep equal items in their input order, so the number breaks
            // the tie. With totals 5, 9, 5 and a limit of 2 the result is numbers 1 and 0, never 1
            // and 2, which is the same order the stable sort below gives.
            std::partial_sort(
                order.begin(), order.begin() + static_cast<std::ptrdiff_t>(limit), order.end(),
                [&](std::uint32_t a, std::uint32_t b) { return larger(a, b) || (!larger(b, a) && a < b); });
            order.resize(limit);
        } else {
            std::stable_sort(order.begin(), order.end(), larger);
        }
        return order;
    }

private:
    TextIndex index_;
    std::vector<Value> values_;
};

} // namespace

// --- when --------------------------------------------------------------------

QString HotSpot::id() const {
    // The id is built from the start and the peak alone, so the same spike found again in a later
    // run gets the same id. A start 1,500 ms after the reference date contributes 1.5. Two spots
    // with equal start and peak would share an id.
    const double seconds = static_cast<double>(startTime - kReferenceDateMs) / 1000.0;
    return shortestDecimal(seconds) + QLatin1Char('-') + shortestDecimal(peakElapsed);
}

QString displayName(SpikeSort sort) {
    return sort == SpikeSort::byPeak ? TroubleshooterText::tr("By Peak") : TroubleshooterText::tr("By Time");
}

// Three times the median, but not below the floor: on a fast server even three times the median is
// a small figure. A median that is not a number fails the comparison and gives the floor too.
double spikeThreshold(double median) {
    const double t = 3.0 * median;
    return t > kSpikeThresholdFloor ? t : kSpikeThresholdFloor;
}

// The run must be in time order, because its first and last samples become the start and the end.
// An empty run gives a HotSpot with its default values, which also keeps the average from dividing
// by zero.
HotSpot makeHotSpot(std::span<const StatsEntry> run) {
    HotSpot h;
    if (run.empty()) return h;
    h.startTime = run.front().timestamp;
    h.endTime = run.back().timestamp;
    // The maxima start from the first sample rather than from a fixed figure, so they are values
    // that occurred in the run.
    h.peakElapsed = run.front().elapsedTimePerCall;
    h.maxCallsSec = run.front().remoteCallsSec;
    double sum = 0, wait = 0, io = 0;
    for (const StatsEntry& e : run) {
        h.peakElapsed = std::max<double>(h.peakElapsed, e.elapsedTimePerCall);
        h.maxCallsSec = std::max<double>(h.maxCallsSec, e.remoteCallsSec);
        sum += e.elapsedTimePerCall;
        wait += e.waitTimePerCall;
        io += e.ioTimePerCall;
    }
    h.entryCount = static_cast<std::int64_t>(run.size());
    h.avgElapsed = sum / static_cast<double>(run.size());
    // What neither wait nor I/O explains, held at 0 because the two can add up to more than the
    // elapsed time. Sums of 100 elapsed, 70 wait and 50 I/O leave 0, not -20.
    const double processing = std::max(0.0, sum - wait - io);
    // Ties go to wait first, then to I/O: 40 wait, 40 I/O and 20 processing is reported as wait.
    // The names are fixed keys, not display text; bottleneckDisplayName translates exactly these
    // spellings, so both places must change together.
    if (wait >= io && wait >= processing)
        h.bottleneck = QStringLiteral("Wait (Record Locking)");
    else if (io >= wait && io >= processing)
        h.bottleneck = QStringLiteral("I/O (Disk)");
    else
        h.bottleneck = QStringLiteral("Processing");
    return h;
}

namespace {

// The spike runs of samples in time order: forEach(visit) calls
// visit(sample) for each sample in turn.
template <typename ForEach> std::vector<HotSpot> spikeRuns(ForEach forEach, double threshold) {
    std::vector<HotSpot> spots;
    std::vector<StatsEntry> run;
    forEach([&](const StatsEntry& e) {
        // Written as a negated "greater than" so that an elapsed time that is not a number is
        // dropped as well. A sample exactly at the threshold is no spike.
        if (!(e.elapsedTimePerCall > threshold)) return;
        // Only the distance between two slow samples counts. Fast samples in between do not end a
        // run, and a distance of exactly kSpikeGapMs starts a new one. Samples out of time order
        // would give a negative distance and be joined wrongly.
        if (!run.empty() && e.timestamp - run.back().timestamp < kSpikeGapMs) {
            run.push_back(e);
            return;
        }
        if (!run.empty()) spots.push_back(makeHotSpot(run));
        run.assign(1, e);
    });
    // The loop closes a run only when a later slow sample lies too far away, so the last run is
    // still open here and has to be added.
    if (!run.empty()) spots.push_back(makeHotSpot(run));
    return spots;
}

// Remote calls in progress of n samples in time order, bucketed to the
// budget: forEach(visit) calls visit(sample) for each in turn, first and last
// are the first and the last of them.
template <typename ForEach>
std::vector<TimeSeriesDataPoint> remoteCallBuckets(std::size_t n, const StatsEntry& first,
                                                   const StatsEntry& last, ForEach forEach, int budget) {
    std::vector<TimeSeriesDataPoint> out;
    if (n == 0) return out;
    const QString series = QStringLiteral("RCIP");
    // A budget of 0 or less counts as 1, which keeps the width below from being divided by zero.
    const std::size_t b = static_cast<std::size_t>(std::max(budget, 1));
    if (n <= b) {
        out.reserve(n);
        forEach([&](const StatsEntry& e) {
            out.push_back({e.timestamp, series, static_cast<double>(e.remoteCallsInProgress)});
        });
        return out;
    }
    const EpochMs start = first.timestamp;
    const EpochMs span = last.timestamp - start;
    // All samples carry the same moment, so there is no width to cut into buckets. They collapse
    // into one point with the highest figure, at least 0.
    if (span <= 0) {
        std::int64_t highest = 0;
        forEach(
            [&](const StatsEntry& e) { highest = std::max<std::int64_t>(highest, e.remoteCallsInProgress); });
        out.push_back({start, series, static_cast<double>(highest)});
        return out;
    }
    const double width = static_cast<double>(span) / static_cast<double>(b);
    struct Bucket {
        bool filled = false;
        EpochMs date = 0;
        std::int64_t value = 0;
    };
    std::vector<Bucket> buckets(b);
    forEach([&](const StatsEntry& e) {
        // The samples must not lie before the first one, since a negative offset has no valid
        // unsigned index. The last sample falls just past the end and is pulled into the last
        // bucket: with a span of 1,000 ms and 4 buckets the width is 250, so offset 1,000 gives 4
        // and becomes 3.
        auto index = static_cast<std::size_t>(static_cast<double>(e.timestamp - start) / width);
        index = std::min(index, b - 1);
        Bucket& bucket = buckets[index];
        // A bucket keeps the date of its first sample but the highest figure of all its samples,
        // so short peaks survive the thinning. The date may therefore lie a little before the peak
        // itself.
        if (!bucket.filled) {
            bucket = {true, e.timestamp, e.remoteCallsInProgress};
        } else if (e.remoteCallsInProgress > bucket.value) {
            bucket.value = e.remoteCallsInProgress;
        }
    });
    // Buckets without samples give no point, so a pause in the log does not show up as zero calls.
    for (const Bucket& bucket : buckets)
        if (bucket.filled) out.push_back({bucket.date, series, static_cast<double>(bucket.value)});
    return out;
}

// Keys that order as totalOrderLess orders doubles (both zeros alike, every
// not-a-number last and alike), and as integers order.
constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
// All ones is above the key of positive infinity, the greatest key a real number can have, so no
// number collides with it.
constexpr std::uint64_t kNotANumberKey = ~std::uint64_t{0};

// The bits of positive doubles already rise with their value, so setting the top bit is enough to
// lift them above the negatives. Negative doubles rise with their magnitude, so their bits are
// inverted: -2.0 becomes 0x3FFF..., -1.0 becomes 0x400F... and 1.0 becomes 0xBFF0..., which is the
// right order. Negative zero is first turned into plain zero to share its key.
std::uint64_t orderKey(double v) {
    if (v != v) return kNotANumberKey;
    const auto bits = std::bit_cast<std::uint64_t>(v == 0 ? 0.0 : v);
    return (bits & kSignBit) ? ~bits : bits | kSignBit;
}

// Undoes orderKey except for what it merged: negative zero returns as 0, and every not-a-number as
// the same quiet one.
double fromOrderKey(std::uint64_t key) {
    if (key == kNotANumberKey) return std::numeric_limits<double>::quiet_NaN();
    return std::bit_cast<double>((key & kSignBit) ? key & ~kSignBit : ~key);
}

// Flipping the sign bit moves the negatives below the rest in unsigned order: -1 becomes 0x7FFF...
// and 0 becomes 0x8000....
std::uint64_t orderKey(std::int64_t v) {
    return static_cast<std::uint64_t>(v) ^ kSignBit;
}

double fromIntegerKey(std::uint64_t key) {
    return static_cast<double>(static_cast<std::int64_t>(key ^ kSignBit));
}

// A place of the sorted order of the samples' keys, found without sorting
// or copying them: the key there and how many keys lie below and equal it.
struct RankedKey {
    // The key fills the sorted places from below up to, but not including, below + equal. The
    // callers use this to tell whether a neighbouring place holds the same key without another
    // pass.
    std::uint64_t key = 0;
    std::size_t below = 0;
    std::size_t equal = 0;
};

// The key at place `rank` (< the number of samples) of keyOf(sample) in
// ascending order: a radix selection, eleven bits a round, each round a pass
// over the samples (shared out over the work pool) counting the keys that
// share the digits chosen so far; digits that every key shares are skipped,
// and once few keys share them those are gathered and selected among. The
// counts stay small: a large selection makes no memory of its own.
template <typename KeyOf>
RankedKey keyAtRank(const EntryView<StatsEntry>& samples, KeyOf keyOf, std::size_t rank) {
    // Digits from the top: bits 53 to 63, 42 to 52, and so on, 0 to 8 last.
    constexpr int kShifts[] = {53, 42, 31, 20, 9, 0};
    constexpr std::size_t kRounds = std::size(kShifts);
    constexpr std::size_t kGathered = 8192; // keys few enough to select among at once
    // Masks the bits settled before round r. Round 0 has none, so its mask is 0 and every key
    // matches the empty prefix.
    const auto above = [&](std::size_t r) { return r == 0 ? 0 : ~std::uint64_t{0} << kShifts[r - 1]; };
    // Five rounds of 11 bits and a last one of 9 make up the 64 bits of a key.
    const auto bitsOf = [&](std::size_t r) { return (r == 0 ? 64 : kShifts[r - 1]) - kShifts[r]; };
    using Counts = std::vector<std::uint32_t>;
    // One thread's share of a pass. A counting pass fills counts, and in the first round lo and
    // hi; the gathering pass fills keys only. lo starts at the top and hi at 0, so a piece that
    // leaves them untouched changes nothing when the pieces are merged.
    struct Piece {
        Counts counts;
        std::uint64_t lo = ~std::uint64_t{0}, hi = 0;
        std::vector<std::uint64_t> keys;
    };
    RankedKey found;
    std::uint64_t prefix = 0;
    // Before each round, found.below keys are smaller than every key with this prefix, and the
    // wanted key is number `within` among those that have it. Each step below has to keep both
    // true.
    std::size_t within = rank; // the rank among the keys that share the prefix
    // The first round also finds the least and the greatest key.
    std::uint64_t lo = ~std::uint64_t{0}, hi = 0;
    for (std::size_t round = 0; round < kRounds; ++round) {
        const int shift = kShifts[round];
        const std::uint64_t digitMask = (std::uint64_t{1} << bitsOf(round)) - 1;
        const std::uint64_t high = above(round);
        Counts counts(digitMask + 1);
        for (const Piece& piece :
             segmentPartials<Piece>(samples, [&](Piece&p, auto it, auto end, std::size_t) {
                 p.counts.assign(digitMask + 1, 0);
                 for (; it != end; ++it) {
                     const std::uint64_t key = keyOf(*it);
                     if (round == 0) {
                         p.lo = std::min(p.lo, key);
                         p.hi = std::max(p.hi, key);
                     }
                     if ((key & high) == prefix) ++p.counts[(key >> shift) & digitMask];
                 }
             })) {
            for (std::size_t d = 0; d < counts.size(); ++d)
                counts[d] += piece.counts[d];
            lo = std::min(lo, piece.lo);
            hi = std::max(hi, piece.hi);
        }
        std::size_t digit = 0;
        // Steps over whole digits until the one that holds the place. With counts 3, 0, 5 and a
        // place of 4, the first digit is passed, leaving place 1 with 3 keys below; the empty
        // digit is passed unchanged, and the third holds the place. It stops inside the table
        // because the place is always less than the number of keys counted, which is why rank must
        // be below the number of samples.
        while (within >= counts[digit]) {
            within -= counts[digit];
            found.below += counts[digit];
            ++digit;
        }
        prefix |= static_cast<std::uint64_t>(digit) << shift;
        // For now this counts every key that shares the prefix. It is the exact number of equal
        // keys only after the last round; the gathering step replaces it.
        found.equal = counts[digit];
        // All 64 bits are settled, so the prefix is the key itself.
        if (round == kRounds - 1) break;
        // Digits below that every key shares cost no pass: they are the
        // least key's.
        while (round + 2 < kRounds && ((lo ^ hi) >> kShifts[round + 1]) == 0) {
            ++round;
            prefix |= lo & (((std::uint64_t{1} << bitsOf(round)) - 1) << kShifts[round]);
        }
        if (counts[digit] > kGathered) continue;
        // Few keys left: gathered, and the place selected among them.
        const std::uint64_t shared = above(round + 1);
        std::vector<std::uint64_t> keys;
        keys.reserve(counts[digit]);
        for (const Piece& piece :
             segmentPartials<Piece>(samples, [&](Piece&p, auto it, auto end, std::size_t) {
                 for (; it != end; ++it)
                     if (const std::uint64_t key = keyOf(*it); (key & shared) == prefix)
                         p.keys.push_back(key);
             }))
            keys.insert(keys.end(), piece.keys.begin(), piece.keys.end());
        const auto at = keys.begin() + static_cast<std::ptrdiff_t>(within);
        // `within` is less than counts[digit], the number of keys gathered, so the place exists.
        // Both passes must see the same samples with the same keys for this to hold.
        std::nth_element(keys.begin(), at, keys.end());
        found.key = *at;
        // Keys below the prefix are already counted; this adds the smaller ones among those that
        // share it.
        found.below += static_cast<std::size_t>(
            std::count_if(keys.begin(), keys.end(), [&](std::uint64_t k) { return k < found.key; }));
        found.equal = static_cast<std::size_t>(std::count(keys.begin(), keys.end(), found.key));
        return found;
    }
    found.key = prefix;
    return found;
}

// The nearest key above (or below) `key` among the samples' keys.
template <typename KeyOf>
std::uint64_t nextKey(const EntryView<StatsEntry>& samples, KeyOf keyOf, std::uint64_t key, bool upwards) {
    // Returned when no key lies on the wanted side, so callers should ask only when one does. A
    // real key with this very value gives the same answer and needs no special case.
    const std::uint64_t none = upwards ? ~std::uint64_t{0} : 0;
    std::uint64_t best = none;
    for (const std::uint64_t piece :
         segmentPartials<std::uint64_t>(samples, [&](std::uint64_t&nearest, auto it, auto end, std::size_t) {
             // Each piece has to start from `none`: when searching upwards a starting value of 0
             // would win every minimum.
             nearest = none;
             for (; it != end; ++it) {
                 const std::uint64_t k = keyOf(*it);
                 if (upwards ? (k > key && k < nearest) : (k < key && k > nearest)) nearest = k;
             }
         }))
        best = upwards ? std::min(best, piece) : std::max(best, piece);
    return best;
}

// The median of the samples' elapsed times, as median() gives it.
double elapsedMedian(const EntryView<StatsEntry>& samples) {
    // Needs at least one sample; detectSpikes returns before this when there are none.
    const auto keyOf = [](const StatsEntry& e) {
        return orderKey(static_cast<double>(e.elapsedTimePerCall));
    };
    const std::size_t n = samples.size();
    const RankedKey middle = keyAtRank(samples, keyOf, n / 2);
    const double m = fromOrderKey(middle.key);
    if (n % 2 == 1) return m;
    // With an even count the median is the mean of places n/2 - 1 and n/2. For 1, 2, 2, 3 place 2
    // holds 2 with one key below it, so place 1 holds 2 as well and no further pass is needed. For
    // 1, 2, 3, 4 place 2 holds 3 with two keys below, so nextKey fetches the 2 and the median is
    // 2.5.
    const std::uint64_t below =
        n / 2 - 1 >= middle.below ? middle.key : nextKey(samples, keyOf, middle.key, false);
    return (fromOrderKey(below) + m) / 2.0;
}

// The percentile of the samples' remote calls in progress taken as doubles,
// as percentile() gives it.
double remoteCallsPercentile(const EntryView<StatsEntry>& samples, double p) {
    const auto keyOf = [](const StatsEntry& e) {
        return orderKey(static_cast<std::int64_t>(e.remoteCallsInProgress));
    };
    const std::size_t n = samples.size();
    if (n == 1) return static_cast<double>(samples[0].remoteCallsInProgress);
    // The place is usually a fraction, and the result is interpolated between its two neighbours.
    // For 1, 2, 3, 4, 10 and p = 0.95 it is 3.8, so 4 counts for a fifth and 10 for four fifths:
    // 8.8. At least one sample is needed, because n - 1 would wrap at zero.
    const double idx = p * static_cast<double>(n - 1);
    const auto lo = static_cast<std::size_t>(std::floor(idx));
    const auto hi = std::min(n - 1, static_cast<std::size_t>(std::ceil(idx)));
    const RankedKey at = keyAtRank(samples, keyOf, lo);
    if (lo == hi) return fromIntegerKey(at.key);
    // The next place holds the same key as long as it falls within the equal keys; otherwise a
    // pass looks for the nearest greater one.
    const std::uint64_t next = hi < at.below + at.equal ? at.key : nextKey(samples, keyOf, at.key, true);
    const double f = idx - static_cast<double>(lo);
    return (1 - f) * fromIntegerKey(at.key) + f * fromIntegerKey(next);
}

} // namespace

// The samples must already be in time order here; unlike detectSpikes, this function does not sort
// them.
std::vector<HotSpot> findHotSpots(std::span<const StatsEntry> ordered, double threshold) {
    return spikeRuns(
        [&](auto visit) {
            for (const StatsEntry& e : ordered)
                visit(e);
        },
        threshold);
}

// Takes the values by copy because the selection rearranges them. p is a fraction from 0 to 1, and
// no values at all give 0.
double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    if (values.size() == 1) return values.front();
    const double idx = p * static_cast<double>(values.size() - 1);
    const auto lo = static_cast<std::size_t>(std::floor(idx));
    const auto hi = std::min(values.size() - 1, static_cast<std::size_t>(std::ceil(idx)));
    // Only places lo and hi of the sorted order are needed: a selection puts
    // place lo right, and the next place is the smallest of what follows it.
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(lo);
    // totalOrderLess also gives a not-a-number a fixed place; with the plain "less than" such a
    // value would break the ordering the selection relies on.
    std::nth_element(values.begin(), at, values.end(), totalOrderLess);
    if (lo == hi) return *at;
    // hi is lo + 1 at this point, so at least one value follows and the range is not empty.
    const double next = *std::min_element(at + 1, values.end(), totalOrderLess);
    const double f = idx - static_cast<double>(lo);
    return (1 - f) * *at + f * next;
}

// Accepts samples in any order, since the buckets are filled through their time order, by the same
// rules as the series detectSpikes makes.
std::vector<TimeSeriesDataPoint> bucketedRCIPSeries(std::span<const StatsEntry> entries, int budget) {
    const TimeOrder<std::span<const StatsEntry>> order(entries);
    const std::size_t n = order.size();
    if (n == 0) return {};
    return remoteCallBuckets(
        n, order.entry(0), order.entry(n - 1),
        [&](auto visit) {
            for (std::size_t k = 0; k < n; ++k)
                visit(order.entry(k));
        },
        budget);
}

std::optional<SpikeDetection> detectSpikes(const EntryView<StatsEntry>& entries) {
    if (entries.empty()) return std::nullopt;
    // Several files' samples come appended file by file: runs are built in
    // time order, or a spike would end before it starts.
    const TimeOrder<EntryView<StatsEntry>> order(entries);
    const std::size_t count = order.size();
    // Every pass reads the samples where they lie and keeps no copy of them
    // (a copy of millions of figures costs more to make than to read): in
    // time order straight through the list when it is in order, else
    // through the order's positions. visit(k, sample) for each in turn.
    const auto inTimeOrder = [&](auto visit) {
        if (order.inInputOrder()) {
            std::size_t k = 0;
            for (const StatsEntry& e : entries)
                visit(k++, e);
        } else {
            for (std::size_t k = 0; k < count; ++k)
                visit(k, order.entry(k));
        }
    };
    const StatsEntry& first = order.entry(0);
    const StatsEntry& last = order.entry(count - 1);
    SpikeDetection d;
    // Both series are thinned straight from the samples: only the kept
    // points are made.
    const auto thinned = [&](const QString& name, auto valueOf) {
        std::vector<TimeSeriesDataPoint> points;
        const auto keep = [&](std::size_t k) {
            const StatsEntry& e = order.entry(k);
            points.push_back({e.timestamp, name, valueOf(e)});
        };
        if (SeriesThinner::keepsAll(count, kSpikeSeriesBudget, false)) {
            for (std::size_t k = 0; k < count; ++k)
                keep(k);
        } else if (!SeriesThinner::spansTime(first.timestamp, last.timestamp)) {
            keep(0);
        } else {
            SeriesThinner thinner(first.timestamp, last.timestamp, kSpikeSeriesBudget, false);
            inTimeOrder([&](std::size_t k, const StatsEntry& e) {
                thinner.add(static_cast<std::uint32_t>(k), e.timestamp, valueOf(e));
            });
            // The kept points come in time order.
            for (std::uint32_t k : thinner.finish())
                keep(k);
        }
        return points;
    };
    // The figures do not depend on each other: each on a thread of its own
    // where the pool has one free.
    runInParallel(6, [&](std::size_t task) {
        switch (task) {
        case 0: {
            const double n = static_cast<double>(count);
            double elapsedSum = 0, cacheSum = 0;
            // The extremes start from the first sample: a lowest cache hit that started at 0 would
            // stay there.
            double maxElapsed = first.elapsedTimePerCall;
            double maxCallsSec = first.remoteCallsSec;
            double minCache = first.cacheHitPercent;
            double maxRCIP = static_cast<double>(first.remoteCallsInProgress);
            inTimeOrder([&](std::size_t, const StatsEntry& e) {
                elapsedSum += e.elapsedTimePerCall;
                cacheSum += e.cacheHitPercent;
                maxElapsed = std::max<double>(maxElapsed, e.elapsedTimePerCall);
                maxCallsSec = std::max<double>(maxCallsSec, e.remoteCallsSec);
                minCache = std::min<double>(minCache, e.cacheHitPercent);
                maxRCIP = std::max(maxRCIP, static_cast<double>(e.remoteCallsInProgress));
            });
            // A figure too large for the cards' integers shows clamped, never wraps.
            d.avgElapsed = saturatingToInt64(elapsedSum / n);
            d.maxElapsed = saturatingToInt64(maxElapsed);
            // Kept as a double beside the clamped figure; elapsedChartTop takes its unclamped
            // maximum in this form.
            d.rawMaxElapsed = maxElapsed;
            d.avgCacheHit = cacheSum / n;
            d.maxCallsSec = maxCallsSec;
            d.minCacheHit = minCache;
            d.maxRemoteCallsInProgress = maxRCIP;
            return;
        }
        case 1:
            d.cacheHitSeries = thinned(QStringLiteral("Cache Hit %"),
                                       [](const StatsEntry& e) -> double { return e.cacheHitPercent; });
            return;
        case 2:
            d.elapsedSeries = thinned(QStringLiteral("Elapsed"),
                                      [](const StatsEntry& e) -> double { return e.elapsedTimePerCall; });
            return;
        case 3:
            d.remoteCallsSeries = remoteCallBuckets(
                count, first, last,
                [&](auto visit) { inTimeOrder([&](std::size_t, const StatsEntry& e) { visit(e); }); },
                kRemoteCallsBudget);
            return;
        case 4:
            // Ranks do not depend on the order of the samples.
            d.p95RemoteCallsInProgress = remoteCallsPercentile(entries, 0.95);
            return;
        default:
            d.median = elapsedMedian(entries);
            return;
        }
    });
    // Has to wait until the tasks are done, because the threshold is made from d.median. A median
    // of 5,000 marks samples above 15,000, unless the floor is higher.
    d.hotSpots =
        spikeRuns([&](auto visit) { inTimeOrder([&](std::size_t, const StatsEntry& e) { visit(e); }); },
                  spikeThreshold(d.median));
    return d;
}

// Leaves a fifth of headroom above the highest sample, with 10,000 as the least height. A maximum
// of 20,000 gives 24,000, while 5,000 would give 6,000 and is raised to 10,000. A product that is
// infinite or not a number also gives 10,000, and no figure at all gives 12,000.
double elapsedChartTop(std::optional<double> rawMaxElapsed) {
    if (!rawMaxElapsed) return 12'000;
    const double top = 1.2 * *rawMaxElapsed;
    return std::isfinite(top) && top > 10'000 ? top : 10'000;
}

// A peak equal to minPeak is kept. By time the newest spike comes first. The stable sorts leave
// spikes with equal keys in the order they came in.
std::vector<HotSpot> filterSpikes(const std::vector<HotSpot>& hotSpots, double minPeak, SpikeSort sort) {
    std::vector<HotSpot> out;
    for (const HotSpot& h : hotSpots)
        if (h.peakElapsed >= minPeak) out.push_back(h);
    if (sort == SpikeSort::byPeak)
        std::stable_sort(out.begin(), out.end(),
                         [](const HotSpot& a, const HotSpot& b) { return a.peakElapsed > b.peakElapsed; });
    else
        std::stable_sort(out.begin(), out.end(),
                         [](const HotSpot& a, const HotSpot& b) { return a.startTime > b.startTime; });
    return out;
}

// A spike that contains the date wins outright, the first one if several do. Failing that, the
// spike with the nearest start or end is taken, but only if it is closer than the gap that
// separates two runs. The index refers to the list passed in, so it does not carry over to a
// filtered or re-sorted one.
std::optional<std::size_t> spikeNear(const std::vector<HotSpot>& hotSpots, EpochMs date) {
    for (std::size_t i = 0; i < hotSpots.size(); ++i)
        if (hotSpots[i].startTime <= date && date <= hotSpots[i].endTime) return i;
    std::optional<std::size_t> best;
    EpochMs bestDistance = 0;
    for (std::size_t i = 0; i < hotSpots.size(); ++i) {
        const EpochMs distance =
            std::min(std::abs(date - hotSpots[i].startTime), std::abs(date - hotSpots[i].endTime));
        if (!best || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    if (best && bestDistance < kSpikeGapMs) return best;
    return std::nullopt;
}

// The strict comparison keeps the first of several equal peaks; an empty list gives no index.
std::optional<std::size_t> highestPeakSpike(const std::vector<HotSpot>& hotSpots) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < hotSpots.size(); ++i)
        if (!best || hotSpots[i].peakElapsed > hotSpots[*best].peakElapsed) best = i;
    return best;
}

// Of several equally low points the first in the series is taken, as highestPointDate does for the
// high ones.
std::optional<EpochMs> lowestPointDate(const std::vector<TimeSeriesDataPoint>& series) {
    const TimeSeriesDataPoint* best = nullptr;
    for (const auto& p : series)
        if (!best || p.value < best->value) best = &p;
    return best ? std::optional<EpochMs>(best->date) : std::nullopt;
}

std::optional<EpochMs> highestPointDate(const std::vector<TimeSeriesDataPoint>& series) {
    const TimeSeriesDataPoint* best = nullptr;
    for (const auto& p : series)
        if (!best || p.value > best->value) best = &p;
    return best ? std::optional<EpochMs>(best->date) : std::nullopt;
}

DateRange spikeWindow(const HotSpot& spot) {
    return {spot.startTime - kSpikeMarginMs, spot.endTime + kSpikeMarginMs};
}

// Fractions are cut off below an hour: 59.9 seconds reads "59s" and 3,599 seconds "59 min", while
// 5,400 seconds reads "1.5 hr". A spike of a single sample starts and ends at the same moment and
// reads "0s".
QString spikeDurationText(const HotSpot& spot) {
    const double t = static_cast<double>(spot.endTime - spot.startTime) / 1000.0;
    if (t < 60) return QString::number(static_cast<std::int64_t>(t)) + QStringLiteral("s");
    if (t < 3600) return QString::number(static_cast<std::int64_t>(t / 60)) + QStringLiteral(" min");
    return formatFixed(t / 3600, 1) + QStringLiteral(" hr");
}

// Without spikes a figure of 10,000 stands in, so callers always have a usable upper limit.
double maxSpikePeak(const std::vector<HotSpot>& hotSpots) {
    const auto i = highestPeakSpike(hotSpots);
    return i ? hotSpots[*i].peakElapsed : 10'000;
}

// Rounds up, so a partly filled last page counts; no spikes means no pages.
std::size_t spikePageCount(std::size_t spikes) {
    return (spikes + kSpikesPerPage - 1) / kSpikesPerPage;
}

// Pages count from 0. A page left over from a longer list moves to the last one that still exists,
// and the test for no pages keeps pages - 1 from wrapping.
std::size_t clampedSpikePage(std::size_t page, std::size_t spikes) {
    const std::size_t pages = spikePageCount(spikes);
    return pages == 0 ? 0 : std::min(page, pages - 1);
}

// --- who ---------------------------------------------------------------------

ClientAggregates aggregateClients(const EntryView<ClientStatsEntry>& entries, DateRange window) {
    return aggregateClients(entries, window, groupSplit(entries.size()));
}

namespace {

// A small sort record: the two keys that decide the order, then the part and number that lead back
// to the group. Sorting these avoids moving the much larger aggregates around.
struct ClientAggregateOrder {
    std::int64_t totalElapsed = 0;
    std::uint32_t firstPlace = 0;
    std::uint32_t part = 0;
    std::uint32_t number = 0;
};

} // namespace

ClientAggregates aggregateClients(const EntryView<ClientStatsEntry>& entries, DateRange window,
                                  GroupSplit split) {
    // Entries outside the window are skipped before they are grouped, so a client seen only
    // outside it gets no row. The sums stop at the 64-bit limits instead of wrapping, and
    // intervals counts the entries that went into a row.
    TextGroups<ClientAggregate> groups = groupByText<ClientAggregate>(
        entries, [window](const ClientStatsEntry& e) { return window.contains(e.timestamp); },
        [](const ClientStatsEntry& e) { return e.clientName.view(); },
        [](ClientAggregate& a, const ClientStatsEntry& e, bool first) {
            // The entry's own text: a long one is not kept apart a second time.
            if (first) a.clientName = e.clientName;
            a.totalElapsed = saturatingAdd(a.totalElapsed, e.elapsedTime);
            a.totalWait = saturatingAdd(a.totalWait, e.waitTime);
            a.totalIO = saturatingAdd(a.totalIO, e.ioTime);
            a.totalCalls = saturatingAdd(a.totalCalls, e.remoteCalls);
            a.totalBytesIn = saturatingAdd(a.totalBytesIn, e.networkBytesIn);
            a.totalBytesOut = saturatingAdd(a.totalBytesOut, e.networkBytesOut);
            ++a.intervals;
        },
        split);
    // Largest total first; equal totals in order of first entry.
    std::vector<ClientAggregateOrder> order;
    ClientAggregates result;
    result.source = entries.selection();
    std::vector<ClientAggregate>& out = result.clients;
    // The rows' room is made while they are put in order.
    runInParallel(2, [&](std::size_t task) {
        if (task == 1) {
            reserveLarge(out, groups.size());
            out.resize(groups.size());
            return;
        }
        order = sortParts<ClientAggregateOrder>(
            groups.parts.size(),
            [&](std::size_t p) {
                const TextGroupPart<ClientAggregate>& part = groups.parts[p];
                std::vector<ClientAggregateOrder> items;
                items.reserve(part.values.size());
                for (std::uint32_t i = 0; i < part.values.size(); ++i)
                    items.push_back(
                        {part.values[i].totalElapsed, part.firstPlaces[i], static_cast<std::uint32_t>(p), i});
                return items;
            },
            [](const ClientAggregateOrder& a, const ClientAggregateOrder& b) {
                // No two groups share a first entry, so the tie-break settles every pair and the
                // order does not depend on how the work was split.
                if (a.totalElapsed != b.totalElapsed) return a.totalElapsed > b.totalElapsed;
                return a.firstPlace < b.firstPlace;
            });
    });
    const std::size_t pieces = segmentCount(order.size());
    // Each piece fills its own stretch of `out`, which already has its full size, so the threads
    // never write to the same row.
    runInParallel(pieces, [&](std::size_t k) {
        const std::size_t end = segmentStart(order.size(), pieces, k + 1);
        for (std::size_t i = segmentStart(order.size(), pieces, k); i < end; ++i) {
            const ClientAggregateOrder& o = order[i];
            TextGroupPart<ClientAggregate>& part = groups.parts[o.part];
            out[i] = part.values[o.number];
        }
    });
    return result;
}

// A list without rows behind it counts as empty.
std::size_t TroubleshooterClientList::size() const {
    return rows_ ? rows_->clients.size() : 0;
}

// Does not check the index, so it must be below size(). The row is built afresh at each call, text
// conversion included; keep the result rather than asking repeatedly in a loop.
TroubleshooterClientAggregate TroubleshooterClientList::operator[](std::size_t i) const {
    const ClientAggregate& a = rows_->clients[i];
    return {a.clientName.toQString(), a.totalElapsed, a.totalWait, a.totalIO, a.totalCalls};
}

// The mean plus two standard deviations of the clients' totals. With nine clients at 10 and one at
// 110 the mean is 20 and the deviation about 30, so the limit is near 80 and only the last client
// exceeds it. No clients means no threshold.
std::optional<double> clientAnomalyThreshold(const std::vector<ClientAggregate>& clients) {
    if (clients.empty()) return std::nullopt;
    std::vector<double> totals;
    totals.reserve(clients.size());
    for (const auto& c : clients)
        totals.push_back(static_cast<double>(c.totalElapsed));
    // The totals are added as doubles, so several sums near the 64-bit limit cannot overflow here.
    const double mean =
        std::accumulate(totals.begin(), totals.end(), 0.0) / static_cast<double>(totals.size());
    return mean + 2 * standardDeviation(totals);
}

// Without a threshold no client stands out. A total exactly at the threshold does not count
// either, so clients that all have the same total are not flagged.
bool isAnomalousClient(const ClientAggregate& client, std::optional<double> threshold) {
    return threshold && static_cast<double>(client.totalElapsed) > *threshold;
}

// Cuts at the first parenthesis and trims spaces and tabs: "Front Desk (Station 4)" becomes "Front
// Desk". A name without a parenthesis is returned as it is, blanks included.
QString shortClientLabel(const QString& clientName) {
    const qsizetype paren = clientName.indexOf(QLatin1Char('('));
    if (paren < 0) return clientName;
    QString label = clientName.left(paren);
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    qsizetype from = 0, to = label.size();
    while (from < to && blank(label[from]))
        ++from;
    while (to > from && blank(label[to - 1]))
        --to;
    return label.mid(from, to - from);
}

std::vector<StackedBarSegment> topClientSegments(const std::vector<ClientAggregate>& clients) {
    std::vector<StackedBarSegment> out;
    // Takes the clients from the front without sorting, so they must come largest first, as
    // aggregateClients returns them.
    const std::size_t n = std::min(clients.size(), kTopClientBars);
    for (std::size_t i = 0; i < n; ++i) {
        const ClientAggregate& a = clients[i];
        const QString client = a.clientName.toQString();
        const QString label = shortClientLabel(client);
        // The tool tip names the client whole, with its address.
        const QString whole = label == client ? QString() : client;
        const std::int64_t processing = processingTime(a.totalElapsed, a.totalWait, a.totalIO);
        out.push_back(
            {label, processingCategoryName(), static_cast<double>(processing), std::nullopt, whole});
        out.push_back({label, waitCategoryName(), static_cast<double>(a.totalWait), std::nullopt, whole});
        out.push_back({label, ioCategoryName(), static_cast<double>(a.totalIO), std::nullopt, whole});
    }
    return out;
}

// Drops the last " [" and what follows, then lowercases: "Front Desk (Station 4) [7]" becomes
// "front desk (station 4)". A bracket without a space before it stays part of the key.
QString clientMatchKey(const QString& clientName) {
    const qsizetype bracket = clientName.lastIndexOf(QStringLiteral(" ["));
    return (bracket >= 0 ? clientName.left(bracket) : clientName).toLower();
}

bool clientKeysMatch(const QString& chosenKey, const QString& entryKey) {
    // "" lies in every text: an empty key would match every call.
    if (chosenKey.isEmpty() || entryKey.isEmpty()) return false;
    // Containment counts in both directions, so "desk" and "front desk" match whichever of them
    // was chosen. The comparison is case-sensitive, so both sides should have gone through
    // clientMatchKey.
    return chosenKey == entryKey || entryKey.contains(chosenKey) || chosenKey.contains(entryKey);
}

namespace {

// Whether a logged client name matches the chosen client's key, as
// clientKeysMatch(chosenKey, clientMatchKey(name)) has it; names of ASCII
// bytes alone (their key is the same bytes lowercased) are compared as bytes.
class ClientKeyMatcher {
public:
    // Expects a key already made by clientMatchKey; it is not lowercased again. The UTF-8 copy
    // serves the byte comparison, so it is made once rather than per name.
    explicit ClientKeyMatcher(const QString& chosenKey)
        : key_(chosenKey)
        , utf8_(chosenKey.toStdString()) {}

    bool matches(std::string_view name) const {
        // Lowercasing beyond ASCII needs Unicode rules, so such names take the route through
        // QString. Both routes have to follow the same rules, or the result would depend on the
        // letters in a name: any change to clientMatchKey or clientKeysMatch belongs in the byte
        // version below as well.
        if (!std::all_of(name.begin(), name.end(),
                         [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            return clientKeysMatch(
                key_, clientMatchKey(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
        const std::size_t bracket = name.rfind(" [");
        std::string key(bracket == std::string_view::npos ? name : name.substr(0, bracket));
        for (char& c : key)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (utf8_.empty() || key.empty()) return false;
        return key == utf8_ || key.find(utf8_) != std::string::npos || utf8_.find(key) != std::string::npos;
    }

private:
    QString key_;
    std::string utf8_;
};

// The calls of one segment of a selection.
struct CallPiece {
    // first and last mean something only when any is true. They span all the calls seen, inside
    // the window or not, whereas rows holds only the matches.
    RowIndices rows;
    EpochMs first = 0;
    EpochMs last = 0;
    bool any = false;
};

} // namespace

CallSelection selectCalls(const EntryView<TopCallStatsEntry>& dateRangeEntries, DateRange window,
                          const std::optional<QString>& client, bool logLoaded) {
    CallSelection out;
    const FilteredEntries& selection = dateRangeEntries.selection();
    // Stays empty when no client was chosen; the window is then the only filter.
    const std::optional<ClientKeyMatcher> matcher =
        client ? std::optional<ClientKeyMatcher>(ClientKeyMatcher(clientMatchKey(*client))) : std::nullopt;
    const std::vector<CallPiece> pieces =
        segmentPartials<CallPiece>(dateRangeEntries, [&](CallPiece& piece, auto it, auto end, std::size_t i) {
            // Belongs to one segment, so threads share no lookup table. A client that appears in
            // several segments is matched once in each.
            TextIndex clients; // the match is worked out once per distinct client text
            std::vector<std::int8_t> matches;
            for (; it != end; ++it, ++i) {
                const TopCallStatsEntry& e = *it;
                // Widened before the window test on purpose: if nothing matches, the span of all
                // calls is needed to tell whether the log covers the window at all.
                piece.first = !piece.any ? e.timestamp : std::min(piece.first, e.timestamp);
                piece.last = !piece.any ? e.timestamp : std::max(piece.last, e.timestamp);
                piece.any = true;
                if (!window.contains(e.timestamp)) continue;
                if (matcher) {
                    const auto [number, added] = clients.insert(bytesOf(e.clientName));
                    if (added) matches.push_back(matcher->matches(bytesOf(e.clientName)));
                    if (!matches[number]) continue;
                }
                // Position i in the view is turned into a row of the underlying list, because the
                // result is a new selection over that same list. i must advance together with the
                // iterator.
                piece.rows.push_back(static_cast<std::uint32_t>(selection.row(i)));
            }
        });
    auto rows = std::make_shared<RowIndices>();
    EpochMs first = 0, last = 0;
    bool any = false;
    std::size_t count = 0;
    for (const CallPiece& piece : pieces)
        count += piece.rows.size();
    rows->reserve(count);
    // The pieces are joined in segment order, so the selected calls keep the order they had in the
    // view.
    for (const CallPiece& piece : pieces) {
        rows->insert(rows->end(), piece.rows.begin(), piece.rows.end());
        if (!piece.any) continue;
        first = !any ? piece.first : std::min(first, piece.first);
        last = !any ? piece.last : std::max(last, piece.last);
        any = true;
    }
    if (!rows->empty()) {
        out.calls = EntryView<TopCallStatsEntry>(FilteredEntries(selection.list(), std::move(rows)));
        return out;
    }
    // The view being empty before the window applies leaves two causes, and only the caller knows
    // which: no log was loaded, or the date range left nothing of it.
    if (dateRangeEntries.empty()) {
        out.reason = logLoaded ? NoCallsReason::noneInDateRange : NoCallsReason::noLogLoaded;
        return out;
    }
    out.logFirst = first;
    out.logLast = last;
    // Checked before the client, because a log that does not reach the window cannot hold calls of
    // any client there. If the log ends at 12:00 and the window starts at 13:00, the answer is
    // logOutsideWindow even with a client chosen. Merely touching at one moment counts as overlap.
    if (window.lower > last || window.upper < first)
        out.reason = NoCallsReason::logOutsideWindow;
    else
        out.reason = client ? NoCallsReason::noClientMatch : NoCallsReason::noneInWindow;
    return out;
}

// The day range in the text comes from logFirst and logLast, which selectCalls sets for the
// reasons that follow an overlap check. Calls that were found need no text and give an empty
// string.
QString noCallsText(const CallSelection& selection) {
    switch (selection.reason) {
    case NoCallsReason::none:
        return {};
    case NoCallsReason::noLogLoaded:
        return TroubleshooterText::tr(
            "No TopCallStats log loaded. Import a TopCallStats.log file to drill into individual "
            "operations.");
    case NoCallsReason::noneInDateRange:
        return TroubleshooterText::tr(
            "The loaded TopCallStats log has no entries in the selected date range. Widen the date "
            "range to drill into individual operations.");
    case NoCallsReason::logOutsideWindow:
        return TroubleshooterText::tr(
                   "TopCallStats log covers %1 \u2013 %2, which doesn't overlap with this spike.")
            .arg(formatDay(selection.logFirst), formatDay(selection.logLast));
    case NoCallsReason::noClientMatch:
        return TroubleshooterText::tr(
            "No TopCallStats entries match this client in the spike window. The client may not have "
            "made any individually expensive calls during this period.");
    case NoCallsReason::noneInWindow:
        return TroubleshooterText::tr("No TopCallStats entries found in this time window.");
    }
    return {};
}

// --- what --------------------------------------------------------------------

CallTotals sumCalls(const EntryView<TopCallStatsEntry>& calls) {
    CallTotals t;
    t.calls = static_cast<std::int64_t>(calls.size());
    for (const TopCallStatsEntry& e : calls) {
        t.elapsed = saturatingAdd(t.elapsed, e.elapsedTime);
        t.wait = saturatingAdd(t.wait, e.waitTime);
        t.io = saturatingAdd(t.io, e.ioTime);
        t.maxElapsed = std::max<std::int64_t>(t.maxElapsed, e.elapsedTime);
    }
    // Worked out once from the sums rather than call by call, so it must come after the loop.
    t.processing = processingTime(t.elapsed, t.wait, t.io);
    return t;
}

QString dominantBottleneckOf(std::int64_t wait, std::int64_t io, std::int64_t processing) {
    // Wait wins a tie and I/O comes next, so three equal shares give "Wait". The words are
    // untranslated keys that the advice and bottleneckDisplayName compare against; translating
    // them here would break those comparisons.
    if (wait >= io && wait >= processing) return QStringLiteral("Wait");
    if (io >= wait && io >= processing) return QStringLiteral("I/O");
    return QStringLiteral("Processing");
}

QString dominantBottleneckOf(const CallTotals& totals) {
    return dominantBottleneckOf(totals.wait, totals.io, totals.processing);
}

// Knows both the short keys of dominantBottleneckOf and the longer ones makeHotSpot writes. Any
// other text is passed through unchanged.
QString bottleneckDisplayName(const QString& bottleneck) {
    if (bottleneck == QLatin1String("Wait")) return TroubleshooterText::tr("Wait");
    if (bottleneck == QLatin1String("I/O")) return TroubleshooterText::tr("I/O");
    if (bottleneck == QLatin1String("Processing")) return TroubleshooterText::tr("Processing");
    if (bottleneck == QLatin1String("Wait (Record Locking)"))
        return TroubleshooterText::tr("Wait (Record Locking)");
    if (bottleneck == QLatin1String("I/O (Disk)")) return TroubleshooterText::tr("I/O (Disk)");
    return bottleneck;
}

CallAnalysis analyzeCalls(const EntryView<TopCallStatsEntry>& calls) {
    CallAnalysis out;
    out.totals = sumCalls(calls);
    FirstSeenGroups<OperationTotal> operations;
    FirstSeenGroups<TargetSummary> targets;
    // One pass feeds both groupings. The reference op stays valid while targets grows, because the
    // two group sets store their values separately.
    for (const TopCallStatsEntry& e : calls) {
        OperationTotal& op = operations.at(e.operation);
        op.elapsed = saturatingAdd(op.elapsed, e.elapsedTime);
        ++op.calls;
        TargetSummary& target = targets.at(e.target);
        target.totalElapsed = saturatingAdd(target.totalElapsed, e.elapsedTime);
        ++target.calls;
    }
    for (std::uint32_t number :
         operations.ranked([](const OperationTotal& op) { return op.elapsed; }, kTopOperations)) {
        // Works on a copy and fills in the name only now, so text is converted just for the few
        // rows that are kept.
        OperationTotal op = operations.value(number);
        op.operation = operations.name(number);
        // Scales the sum down by 1,000 for the bar, so 1,500,000 becomes 1,500. The row keeps the
        // unscaled figure. The bar must be added first, because the next line moves the
        // operation's name away.
        out.opsByElapsed.push_back({op.operation, static_cast<double>(op.elapsed) / 1000.0});
        out.topOperations.push_back(std::move(op));
    }
    for (std::uint32_t number :
         targets.ranked([](const TargetSummary& t) { return t.totalElapsed; }, kTopTargets)) {
        TargetSummary target = targets.value(number);
        target.target = targets.name(number);
        out.topTargets.push_back(std::move(target));
    }
    return out;
}

namespace {

// Expects the short keys from dominantBottleneckOf. Everything other than "Wait" and "I/O" ends in
// the processing advice, including the longer names that makeHotSpot writes. The title of that
// last case is passed in because it is the only thing in which the two callers differ.
BottleneckAdvice advice(const QString& bottleneck, const QString& processingTitle) {
    if (bottleneck == QLatin1String("Wait"))
        return {TroubleshooterText::tr("High Wait Times (Record Locking)"),
                {TroubleshooterText::tr("Review commit frequency in scripts"),
                 TroubleshooterText::tr("Reduce transaction scope"),
                 TroubleshooterText::tr("Check for long-running finds that hold locks"),
                 TroubleshooterText::tr("Review record access patterns across clients")}};
    if (bottleneck == QLatin1String("I/O"))
        return {TroubleshooterText::tr("High I/O Times (Disk)"),
                {TroubleshooterText::tr("Check disk health and throughput"),
                 TroubleshooterText::tr("Review cache hit ratio in Stats.log"),
                 TroubleshooterText::tr("Add RAM to increase cache size"),
                 TroubleshooterText::tr("Move database files to faster storage (SSD/NVMe)")}};
    return {processingTitle,
            {TroubleshooterText::tr("Look for complex unstored calculations"),
             TroubleshooterText::tr("Check for large summary fields"),
             TroubleshooterText::tr("Optimize complex find operations"),
             TroubleshooterText::tr("Consider stored calculations or restructured queries")}};
}

} // namespace

BottleneckAdvice adviceForBottleneck(const QString& bottleneck) {
    return advice(bottleneck, TroubleshooterText::tr("Processing Time Dominant"));
}

BottleneckAdvice printedBottleneckAdvice(const QString& bottleneck) {
    return advice(bottleneck, TroubleshooterText::tr("High Processing Times"));
}

} // namespace quorvane
