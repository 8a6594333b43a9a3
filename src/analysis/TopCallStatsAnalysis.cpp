/*
 * Reduces a list of calls to everything the Top Call Stats view shows: totals, rankings, an
 * elapsed-time trend and a heatmap by day and hour. The public overloads settle how the grouping
 * is split and pass on to compute, which first runs six independent passes over the entries and
 * then assembles the results from what they gathered. Grouped texts remain views into the entries
 * until a row is known to be kept, and only then become QStrings. Ties are broken by text or by
 * first appearance, so the results do not hinge on how the work was divided. The small functions
 * at the end supply the labels, the local-time conversion and the bottleneck verdict.
 */
#include "analysis/TopCallStatsAnalysis.h"

#include "analysis/grouping/EntrySegments.h"
#include "analysis/grouping/SaturatingRun.h"
#include "analysis/grouping/SeriesThinning.h"
#include "analysis/grouping/TextGroups.h"
#include "model/Formatting.h"
#include "model/Numeric.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <map>
#include <string_view>
#include <tuple>
#include <utility>

namespace quorvane {

namespace {

// Gives the free functions here a tr() whose translation context is the view's name. The context
// is part of the lookup key, so changing it would detach the existing translations.
struct TopCallText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::TopCallStatsView)
};

QString qstring(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The calls that share one timestamp text. The sum and count are kept instead of a running
// average, so the division happens once, when the trend points are made.
struct TrendGroup {
    EpochMs date = 0; // of the group's first call
    std::int64_t max = 0;
    std::int64_t sum = 0;
    std::int64_t count = 0;
};

struct TargetGroup {
    OptText database; // of the target's first call
    std::int64_t calls = 0;
    std::int64_t elapsed = 0;
};

struct OperationTotals {
    std::int64_t calls = 0;
    std::int64_t elapsed = 0;
    std::int64_t wait = 0;
    std::int64_t io = 0;
};

// One group's text and value, for ranking.
struct RankedText {
    std::string_view text;
    std::int64_t value = 0;
    // Where the group sits: the index of its part and its index within that part's values. compute
    // uses the pair to get from a ranked target back to its TargetGroup without a second lookup.
    std::uint32_t part = 0;
    std::uint32_t number = 0;
};

// The first `limit` of all groups by value(group), largest first; equal
// values by their texts in code point order (the byte order of UTF-8).
template <typename Value, typename Get>
std::vector<RankedText> topGroups(const TextGroups<Value>& groups, Get value, std::size_t limit) {
    std::vector<RankedText> all;
    all.reserve(groups.size());
    for (std::size_t p = 0; p < groups.parts.size(); ++p)
        for (std::uint32_t i = 0; i < groups.parts[p].values.size(); ++i)
            all.push_back({groups.parts[p].texts[i], value(groups.parts[p].values[i]),
                           static_cast<std::uint32_t>(p), i});
    const auto before = [](const RankedText& a, const RankedText& b) {
        if (a.value != b.value) return a.value > b.value;
        return a.text < b.text;
    };
    // Clamped because partial_sort needs its middle iterator within the range: a limit of 10 over
    // 3 groups keeps 3. Only the kept front is put in order; the unordered rest is cut off by the
    // resize.
    const std::size_t keep = std::min(limit, all.size());
    std::partial_sort(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(keep), all.end(), before);
    all.resize(keep);
    return all;
}

// Turns the ranked groups into bars. Texts are converted after the ranking, so at most `limit`
// strings are made however many groups there are.
template <typename Value, typename Get>
std::vector<BarChartDataPoint> topBars(const TextGroups<Value>& groups, Get value, std::size_t limit) {
    std::vector<BarChartDataPoint> bars;
    for (const RankedText& r : topGroups(groups, value, limit))
        bars.push_back({qstring(r.text), static_cast<double>(r.value)});
    return bars;
}

// The summary's sums over a piece of the calls.
struct TopCallSummaryPiece {
    // Runs rather than plain numbers, because each piece's run is appended to the overall one
    // before a total is taken.
    SaturatingRun elapsed, wait, io;
    std::int64_t maxElapsed = 0;
    std::int64_t slowCalls = 0;
    std::int64_t verySlowCalls = 0;
};

// Sort key and address of one trend group: date and firstPlace decide the order, part and number
// lead back to the group in the TextGroups.
struct TrendOrder {
    EpochMs date = 0;
    std::uint32_t firstPlace = 0;
    std::uint32_t part = 0;
    std::uint32_t number = 0;
};

using HeatmapDays = std::map<EpochMs, std::array<double, kHeatmapHours>>;

// Elapsed time per local day and hour: one pass in order, as its sums of
// doubles depend on the order of the additions.
template <typename Entries> HeatmapDays heatmapDays(const Entries& entries) {
    HeatmapDays days;
    LocalHourCache hours;
    HeatmapDays::iterator day = days.end();
    for (const TopCallStatsEntry& e : entries) {
        const LocalHour at = hours.of(e.timestamp);
        // Iterators of a std::map survive insertions, so the current day's row can be held from
        // call to call. The map is searched only when the day changes, which for calls in time
        // order means once per day.
        if (day == days.end() || day->first != at.dayStart) {
            bool newDay = false;
            std::tie(day, newDay) = days.try_emplace(at.dayStart);
            if (newDay) day->second.fill(0.0);
        }
        day->second[static_cast<std::size_t>(at.hour)] += static_cast<double>(e.elapsedTime);
    }
    return days;
}

// Shared by the EntryView and the span overloads, so it may use only what both offer: size() and
// iteration. `split` reaches the four text groupings and nothing else.
template <typename Entries>
TopCallStatsResults compute(const Entries& entries, std::int64_t slowThreshold,
                            std::int64_t verySlowThreshold, GroupSplit split) {
    TopCallStatsResults results;
    TopCallStatsSummary& s = results.summary;
    const auto all = [](const TopCallStatsEntry&) { return true; };
    const auto elapsedOf = [](const TopCallStatsEntry& e) {
        return static_cast<std::int64_t>(e.elapsedTime);
    };

    // Texts view the entries, which outlive this computation. The passes
    // run side by side, each itself on all cores where it splits.
    TopCallSummaryPiece summary;
    HeatmapDays days;
    TextGroups<OperationTotals> operations;
    TextGroups<TrendGroup> trends;
    TextGroups<std::int64_t> clients;
    TextGroups<TargetGroup> targets;
    // Each pass writes one variable of its own and only reads the entries, so they need no lock.
    // The count must match the switch: pass 5 lands in default, and a further case would not run
    // until the 6 is raised.
    runInParallel(6, [&](std::size_t pass) {
        switch (pass) {
        case 0:
            days = heatmapDays(entries);
            break;
        case 1:
            for (const TopCallSummaryPiece& piece : segmentPartials<TopCallSummaryPiece>(
                     entries, [&](TopCallSummaryPiece&own, auto first, auto last, std::size_t) {
                         for (; first != last; ++first) {
                             const std::int64_t elapsed = elapsedOf(*first);
                             own.elapsed.add(elapsed);
                             own.wait.add(first->waitTime);
                             own.io.add(first->ioTime);
                             own.maxElapsed = std::max(own.maxElapsed, elapsed);
                             // Both limits are inclusive and tested separately, so a very slow
                             // call normally counts as slow too: with limits of 1000 and 5000, a
                             // call of 6000 adds one to each counter and a call of 1000 only to
                             // the first.
                             if (elapsed >= slowThreshold) ++own.slowCalls;
                             if (elapsed >= verySlowThreshold) ++own.verySlowCalls;
                         }
                     })) {
                // The pieces are joined here, after the segments are done, by this pass alone; the
                // workers above touch only their own piece.
                summary.elapsed.append(piece.elapsed);
                summary.wait.append(piece.wait);
                summary.io.append(piece.io);
                summary.maxElapsed = std::max(summary.maxElapsed, piece.maxElapsed);
                summary.slowCalls += piece.slowCalls;
                summary.verySlowCalls += piece.verySlowCalls;
            }
            break;
        case 2:
            operations = groupByText<OperationTotals>(
                entries, all, [](const TopCallStatsEntry& e) { return e.operation.view(); },
                [&](OperationTotals& op, const TopCallStatsEntry& e, bool) {
                    op.calls = saturatingAdd(op.calls, 1);
                    op.elapsed = saturatingAdd(op.elapsed, elapsedOf(e));
                    op.wait = saturatingAdd(op.wait, e.waitTime);
                    op.io = saturatingAdd(op.io, e.ioTime);
                },
                split);
            break;
        case 3:
            // Grouped by the timestamp as written in the log, not by its parsed value. Two
            // spellings of one moment therefore form two groups with the same date, which the
            // later sort places by first appearance.
            trends = groupByText<TrendGroup>(
                entries, all, [](const TopCallStatsEntry& e) { return e.timestampRaw.view(); },
                [&](TrendGroup& group, const TopCallStatsEntry& e, bool first) {
                    const std::int64_t elapsed = elapsedOf(e);
                    // The first call seeds the maximum, so it comes from the calls themselves and
                    // not from the field's initial 0.
                    if (first) {
                        group.date = e.timestamp;
                        group.max = elapsed;
                    }
                    group.max = std::max(group.max, elapsed);
                    group.sum = saturatingAdd(group.sum, elapsed);
                    ++group.count;
                },
                split);
            break;
        case 4:
            clients = groupByText<std::int64_t>(
                entries, all, [](const TopCallStatsEntry& e) { return e.clientName.view(); },
                [](std::int64_t& calls, const TopCallStatsEntry&, bool) { calls = saturatingAdd(calls, 1); },
                split);
            break;
        default:
            targets = groupByText<TargetGroup>(
                entries, all, [](const TopCallStatsEntry& e) { return e.target.view(); },
                [&](TargetGroup& target, const TopCallStatsEntry& e, bool first) {
                    // Later calls of the same target do not change the database, even when they
                    // name another one.
                    if (first) target.database = e.database;
                    target.calls = saturatingAdd(target.calls, 1);
                    target.elapsed = saturatingAdd(target.elapsed, elapsedOf(e));
                },
                split);
            break;
        }
    });

    const auto n = static_cast<std::int64_t>(entries.size());
    s.calls = n;
    s.totalElapsed = summary.elapsed.total();
    s.totalWait = summary.wait.total();
    s.totalIO = summary.io.total();
    s.maxElapsed = summary.maxElapsed;
    s.slowCalls = summary.slowCalls;
    s.verySlowCalls = summary.verySlowCalls;
    // Integer division drops the fraction, so 10 µs over 4 calls averages 2. Without calls the
    // average and both percentages are 0 instead of a division by zero.
    s.avgElapsed = n > 0 ? s.totalElapsed / n : 0;
    s.uniqueClients = static_cast<std::int64_t>(clients.size());
    s.slowCallPct = n > 0 ? static_cast<double>(s.slowCalls) / static_cast<double>(n) * 100 : 0;
    s.verySlowCallPct = n > 0 ? static_cast<double>(s.verySlowCalls) / static_cast<double>(n) * 100 : 0;
    for (const TextGroupPart<OperationTotals>& part : operations.parts)
        for (std::string_view text : part.texts)
            s.availableOperations << qstring(text);
    // The texts were collected part by part, an order that depends on the split; sorting gives the
    // same list for any split.
    std::sort(s.availableOperations.begin(), s.availableOperations.end(),
              [](const QString& a, const QString& b) { return compareByCodePoints(a, b) < 0; });
    Bottleneck bottleneck = dominantBottleneck(s.totalElapsed, s.totalWait, s.totalIO);
    s.bottleneckName = std::move(bottleneck.name);
    s.bottleneckAdvice = std::move(bottleneck.advice);

    // The same groups are ranked four times, once per metric, so an operation can appear in one
    // chart and be missing from another.
    results.operationCountsData = topBars(
        operations, [](const OperationTotals& op) { return op.calls; }, kTopOperationCount);
    results.operationElapsedData = topBars(
        operations, [](const OperationTotals& op) { return op.elapsed; }, kTopOperationCount);
    results.operationWaitData = topBars(
        operations, [](const OperationTotals& op) { return op.wait; }, kTopOperationCount);
    results.operationIOData = topBars(
        operations, [](const OperationTotals& op) { return op.io; }, kTopOperationCount);

    // Clients are ranked by their whole names; only the bars' labels are cut,
    // and every client keeps a bar of its own.
    results.clientHotspotsData = topBars(
        clients, [](std::int64_t calls) { return calls; }, kTopClientCount);
    for (BarChartDataPoint& bar : results.clientHotspotsData) {
        QString label = cutLabel(bar.label, kClientLabelLength);
        // std::exchange puts the cut text in the label and hands the full name to wholeLabel in
        // one step. wholeLabel is set only when something was cut, so its presence marks a
        // shortened label.
        if (label != bar.label) bar.wholeLabel = std::exchange(bar.label, std::move(label));
    }

    // The trend groups by date, those of one date in order of first call;
    // each gives its maximum and then its average.
    const std::vector<TrendOrder> order = sortParts<TrendOrder>(
        trends.parts.size(),
        [&](std::size_t p) {
            const TextGroupPart<TrendGroup>& part = trends.parts[p];
            std::vector<TrendOrder> items;
            items.reserve(part.values.size());
            for (std::uint32_t i = 0; i < part.values.size(); ++i)
                items.push_back({part.values[i].date, part.firstPlaces[i], static_cast<std::uint32_t>(p), i});
            return items;
        },
        [](const TrendOrder& a, const TrendOrder& b) {
            // Groups of one date may come from different parts; firstPlace orders them by where
            // they began in the input rather than by part.
            if (a.date != b.date) return a.date < b.date;
            return a.firstPlace < b.firstPlace;
        });
    // `i` is a place in the sorted order, not in a part, so neighbouring values of i may lead to
    // different parts.
    const auto groupOf = [&](std::uint32_t i) -> const TrendGroup& {
        return trends.parts[order[i].part].values[order[i].number];
    };
    const QString maxName = maxElapsedSeriesName(), avgName = avgElapsedSeriesName();
    // The names are translated and could coincide. A series is told apart only by its name, so two
    // equal names would make one series, which has to be thinned as a whole.
    if (maxName != avgName) {
        // Two series, each thinned as downsampleSeries does it (series in
        // code point order of their names); points made only for those kept.
        const auto seriesPoints = [&](bool max) {
            std::vector<std::uint32_t> members(order.size());
            for (std::uint32_t i = 0; i < members.size(); ++i)
                members[i] = i;
            const auto valueOf = [&](std::uint32_t i) {
                const TrendGroup& g = groupOf(i);
                // Microseconds become milliseconds. The average is first cut to whole
                // microseconds: calls of 1501 and 500 sum to 2001, average 1000 and plot as 1.0,
                // while their maximum plots as 1.501. Each group was made by at least one call, so
                // count is not zero.
                return max ? static_cast<double>(g.max) / 1000 : static_cast<double>(g.sum / g.count) / 1000;
            };
            const std::vector<std::uint32_t> kept = thinSeries(
                std::move(members), [&](std::uint32_t i) { return order[i].date; }, valueOf,
                kTrendPointBudget, false);
            for (std::uint32_t i : kept)
                results.elapsedTimeTrendsData.push_back({order[i].date, max ? maxName : avgName, valueOf(i)});
        };
        // The series are appended one after the other, in the name order the joint thinning would
        // give; a translation that reverses the names reverses the series as well.
        const bool maxFirst = compareByCodePoints(maxName, avgName) < 0;
        seriesPoints(maxFirst);
        seriesPoints(!maxFirst);
    } else {
        // One series holding two points per group, maximum before average, so three groups give
        // six points. Both share a date, and their sequence here is all that tells them apart.
        std::vector<TimeSeriesDataPoint> trendPoints;
        trendPoints.reserve(2 * order.size());
        for (std::uint32_t i = 0; i < order.size(); ++i) {
            const TrendGroup& g = groupOf(i);
            trendPoints.push_back({g.date, maxName, static_cast<double>(g.max) / 1000});
            trendPoints.push_back({g.date, avgName, static_cast<double>(g.sum / g.count) / 1000});
        }
        results.elapsedTimeTrendsData = downsampleSeries(trendPoints, kTrendPointBudget, false);
    }

    // The same order as rankTargets, on the texts: only the kept rows are made.
    for (const RankedText& r : topGroups(
             targets, [](const TargetGroup& t) { return t.elapsed; }, kTopTargetCount)) {
        // The ranking carried only text and elapsed time; the calls and database are fetched from
        // the group itself.
        const TargetGroup& t = targets.parts[r.part].values[r.number];
        TargetSummary row{qstring(r.text), std::nullopt, t.calls, t.elapsed};
        if (t.database) row.database = t.database.value().toQString();
        results.topTargetsData.push_back(std::move(row));
    }

    results.heatmapData.reserve(days.size());
    // The map runs in ascending order of day, and the three lists grow together, so one index
    // means the same day in dates, rows and labels. Days without calls get no row.
    for (const auto& [dayStart, row] : days) {
        results.heatmapDates.push_back(dayStart);
        results.heatmapData.emplace_back(row.begin(), row.end());
        results.heatmapRowLabels << heatmapRowLabel(dayStart);
    }
    return results;
}

} // namespace

// Converts once per quarter of an hour and reuses the answer for every other moment in it. This
// works because present-day UTC offsets are multiples of 15 minutes, so a quarter does not
// straddle two local hours. A lookup changes the cache, so an instance must not be shared between
// threads without a lock; heatmapDays makes its own.
LocalHour LocalHourCache::of(EpochMs moment) {
    constexpr EpochMs kQuarterMs = 15 * 60 * 1000;
    // Rounds towards the past, where plain division rounds towards zero. A moment of -1 ms gives 0
    // by division and -1 after the correction, so it belongs to the quarter that starts at
    // -900,000 ms and not to the one starting at 0.
    const EpochMs quarter = moment / kQuarterMs - ((moment % kQuarterMs != 0 && moment < 0) ? 1 : 0);
    // Consecutive calls mostly fall in the same quarter, which skips the map. hasLast_ is needed
    // because no value of lastQuarter_ could stand for an unused cache.
    if (hasLast_ && quarter == lastQuarter_) return last_;
    auto it = known_.find(quarter);
    if (it == known_.end()) it = known_.emplace(quarter, localHourOf(quarter * kQuarterMs)).first;
    hasLast_ = true;
    lastQuarter_ = quarter;
    last_ = it->second;
    return last_;
}

void rankTargets(std::vector<TargetSummary>& targets, std::size_t limit) {
    const auto before = [](const TargetSummary& a, const TargetSummary& b) {
        if (a.totalElapsed != b.totalElapsed) return a.totalElapsed > b.totalElapsed;
        // Compares by code points to agree with the byte order of UTF-8 used in topGroups.
        // QString's own operator< goes by UTF-16 units and would put characters above U+FFFF
        // before those from U+E000 on.
        return compareByCodePoints(a.target, b.target) < 0;
    };
    const std::size_t keep = std::min(limit, targets.size());
    std::partial_sort(targets.begin(), targets.begin() + static_cast<std::ptrdiff_t>(keep), targets.end(),
                      before);
    targets.resize(keep);
}

// The calls metric leaves the switch by break, so the last return serves both it and any value
// without a case of its own. operationData falls back in the same way, which keeps label and data
// matched.
QString operationMetricLabel(OperationMetric metric) {
    switch (metric) {
    case OperationMetric::elapsed:
        return TopCallText::tr("Time Elapsed");
    case OperationMetric::wait:
        return TopCallText::tr("Wait");
    case OperationMetric::io:
        return TopCallText::tr("I/O");
    case OperationMetric::calls:
        break;
    }
    return TopCallText::tr("Calls");
}

// Returns a reference to a member, valid only while these results live.
const std::vector<BarChartDataPoint>& TopCallStatsResults::operationData(OperationMetric metric) const {
    switch (metric) {
    case OperationMetric::elapsed:
        return operationElapsedData;
    case OperationMetric::wait:
        return operationWaitData;
    case OperationMetric::io:
        return operationIOData;
    case OperationMetric::calls:
        break;
    }
    return operationCountsData;
}

TopCallStatsResults computeTopCallStatsResults(const EntryView<TopCallStatsEntry>& entries,
                                               std::int64_t slowThreshold, std::int64_t verySlowThreshold) {
    return compute(entries, slowThreshold, verySlowThreshold, groupSplit(entries.size()));
}

TopCallStatsResults computeTopCallStatsResults(std::span<const TopCallStatsEntry> entries,
                                               std::int64_t slowThreshold, std::int64_t verySlowThreshold) {
    return compute(entries, slowThreshold, verySlowThreshold, groupSplit(entries.size()));
}

// Takes the split from the caller instead of deriving it from the number of entries, so the same
// input can be run under different splits.
TopCallStatsResults computeTopCallStatsResults(std::span<const TopCallStatsEntry> entries, GroupSplit split,
                                               std::int64_t slowThreshold, std::int64_t verySlowThreshold) {
    return compute(entries, slowThreshold, verySlowThreshold, split);
}

Bottleneck dominantBottleneck(std::int64_t totalElapsed, std::int64_t totalWait, std::int64_t totalIO) {
    // What neither waiting nor I/O explains. It turns negative when the two exceed the elapsed
    // time, and then cannot win against a positive share.
    const std::int64_t processing = saturatingSub(saturatingSub(totalElapsed, totalWait), totalIO);
    // Waiting must beat both others outright. Of 100 with 40 waiting and 30 I/O, processing is 30
    // and locking is named; with 40 and 20, processing is also 40 and takes the tie.
    if (totalWait > totalIO && totalWait > processing)
        return {
            TopCallText::tr("Record Locking"),
            TopCallText::tr(
                "High wait times indicate record locking contention. Review scripts that modify records.")};
    // Processing also wins a tie with I/O, so all-zero totals end here. A tie between wait and I/O
    // above processing, such as 45 and 45 of 100, goes on to disk.
    if (processing >= totalIO)
        return {TopCallText::tr("Processing/Network"),
                TopCallText::tr(
                    "Processing time dominance may indicate complex calculations or network latency.")};
    return {
        TopCallText::tr("Disk I/O"),
        TopCallText::tr(
            "High I/O times suggest disk performance issues. Consider SSD or increasing RAM for caching.")};
}

LocalHour localHourOf(EpochMs moment) {
    // Uses the system's time zone. The day is identified by startOfDay() and not by a fixed 00:00,
    // which does not exist on days when the clocks go forward at midnight. When they go back, both
    // passes of the repeated hour share one number and so one heatmap cell.
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(moment);
    return {local.date().startOfDay().toMSecsSinceEpoch(), local.time().hour()};
}

QString heatmapRowLabel(EpochMs dayStart) {
    // The pattern is fixed while the month and weekday names follow the default QLocale.
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(dayStart).date(), QStringLiteral("MMM d (ddd)"));
}

// Serves as the key of the series as well as its caption: the trend points carry it, and compute
// compares it with the average's name.
QString maxElapsedSeriesName() {
    return TopCallText::tr("Max Elapsed");
}
QString avgElapsedSeriesName() {
    return TopCallText::tr("Avg Elapsed");
}

} // namespace quorvane
