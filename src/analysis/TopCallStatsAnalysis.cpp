#include "analysis/TopCallStatsAnalysis.h"

#include "analysis/EntrySegments.h"
#include "analysis/TextIndex.h"
#include "model/Formatting.h"
#include "model/Numeric.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <map>
#include <string_view>

namespace quorvane {

namespace {

struct TopCallText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::TopCallStatsView)
};

QString qstring(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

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

// The places of the first `limit` values, largest first; equal values by
// their texts in code point order (the byte order of UTF-8).
std::vector<std::uint32_t> topPlaces(const TextIndex& texts, const std::vector<std::int64_t>& values,
                                     std::size_t limit) {
    std::vector<std::uint32_t> order(values.size());
    for (std::uint32_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const auto before = [&](std::uint32_t a, std::uint32_t b) {
        if (values[a] != values[b]) return values[a] > values[b];
        return texts.text(a) < texts.text(b);
    };
    const std::size_t keep = std::min(limit, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(keep), order.end(), before);
    order.resize(keep);
    return order;
}

std::vector<BarChartDataPoint> topBars(const TextIndex& texts, const std::vector<std::int64_t>& values,
                                       std::size_t limit) {
    std::vector<BarChartDataPoint> bars;
    for (std::uint32_t i : topPlaces(texts, values, limit))
        bars.push_back({qstring(texts.text(i)), static_cast<double>(values[i])});
    return bars;
}

using HourRow = std::array<double, kHeatmapHours>;

// The totals of one segment of the calls, texts numbered in order of first
// appearance within the segment.
struct CallPartial {
    std::int64_t n = 0;
    std::int64_t totalElapsed = 0, totalWait = 0, totalIO = 0, maxElapsed = 0;
    std::int64_t slowCalls = 0, verySlowCalls = 0;
    TextIndex operationIndex, trendIndex, clientIndex, targetIndex;
    std::vector<std::int64_t> opCalls, opElapsed, opWait, opIO;
    std::vector<TrendGroup> trends;
    std::vector<std::int64_t> clientCalls;
    std::vector<TargetGroup> targets;
    std::map<EpochMs, HourRow> days;
    bool negative = false; // a summed value below 0 (see callTotals)
};

template <typename It>
void accumulate(CallPartial& p, It first, It last, std::int64_t slowThreshold,
                std::int64_t verySlowThreshold) {
    LocalHourCache hours;
    std::int64_t signs = 0;
    for (; first != last; ++first) {
        const TopCallStatsEntry& e = *first;
        ++p.n;
        signs |= e.elapsedTime | e.waitTime | e.ioTime;
        p.totalElapsed = saturatingAdd(p.totalElapsed, e.elapsedTime);
        p.totalWait = saturatingAdd(p.totalWait, e.waitTime);
        p.totalIO = saturatingAdd(p.totalIO, e.ioTime);
        p.maxElapsed = std::max(p.maxElapsed, e.elapsedTime);
        if (e.elapsedTime >= slowThreshold) ++p.slowCalls;
        if (e.elapsedTime >= verySlowThreshold) ++p.verySlowCalls;

        const auto [op, newOp] = p.operationIndex.insert(e.operation.view());
        if (newOp) {
            p.opCalls.push_back(0);
            p.opElapsed.push_back(0);
            p.opWait.push_back(0);
            p.opIO.push_back(0);
        }
        p.opCalls[op] = saturatingAdd(p.opCalls[op], 1);
        p.opElapsed[op] = saturatingAdd(p.opElapsed[op], e.elapsedTime);
        p.opWait[op] = saturatingAdd(p.opWait[op], e.waitTime);
        p.opIO[op] = saturatingAdd(p.opIO[op], e.ioTime);

        const auto [trend, newTrend] = p.trendIndex.insert(e.timestampRaw.view());
        if (newTrend) p.trends.push_back({e.timestamp, e.elapsedTime, 0, 0});
        TrendGroup& group = p.trends[trend];
        group.max = std::max(group.max, e.elapsedTime);
        group.sum = saturatingAdd(group.sum, e.elapsedTime);
        ++group.count;

        const auto [client, newClient] = p.clientIndex.insert(e.clientName.view());
        if (newClient) p.clientCalls.push_back(0);
        p.clientCalls[client] = saturatingAdd(p.clientCalls[client], 1);

        const auto [target, newTarget] = p.targetIndex.insert(e.target.view());
        if (newTarget) p.targets.push_back({e.database, 0, 0});
        p.targets[target].calls = saturatingAdd(p.targets[target].calls, 1);
        p.targets[target].elapsed = saturatingAdd(p.targets[target].elapsed, e.elapsedTime);

        const LocalHour at = hours.of(e.timestamp);
        auto [day, newDay] = p.days.try_emplace(at.dayStart);
        if (newDay) day->second.fill(0.0);
        day->second[static_cast<std::size_t>(at.hour)] += static_cast<double>(e.elapsedTime);
    }
    p.negative = signs < 0;
}

// Adds the totals of texts numbered in `from` to those numbered in `into`;
// add(intoNumber, fromNumber, added) for each text of `from`, in its order.
template <typename Add> void mergeTexts(TextIndex& into, const TextIndex& from, Add add) {
    for (std::uint32_t i = 0; i < from.size(); ++i) {
        const auto [number, added] = into.insert(from.text(i));
        add(number, i, added);
    }
}

// The segments' totals as one pass in order would have made them. Sums of
// values that are never negative saturate alike whether added one by one or
// segment by segment, and the heat map's sums of whole microseconds are exact
// in any order while the elapsed total stays below 2^53; other input (never
// seen in real logs) is summed again in one pass.
template <typename Entries>
CallPartial callTotals(const Entries& entries, std::int64_t slowThreshold, std::int64_t verySlowThreshold) {
    std::vector<CallPartial> partials =
        segmentPartials<CallPartial>(entries, [&](CallPartial& p, auto first, auto last, std::size_t) {
            accumulate(p, first, last, slowThreshold, verySlowThreshold);
        });
    if (partials.size() == 1) return std::move(partials.front());
    CallPartial w;
    bool exact = true;
    for (const CallPartial& p : partials) {
        if (p.negative) exact = false;
        w.n += p.n;
        w.totalElapsed = saturatingAdd(w.totalElapsed, p.totalElapsed);
        w.totalWait = saturatingAdd(w.totalWait, p.totalWait);
        w.totalIO = saturatingAdd(w.totalIO, p.totalIO);
        w.maxElapsed = std::max(w.maxElapsed, p.maxElapsed);
        w.slowCalls += p.slowCalls;
        w.verySlowCalls += p.verySlowCalls;
    }
    constexpr std::int64_t kExactDoubles = std::int64_t{1} << 53;
    if (!exact || w.totalElapsed >= kExactDoubles) {
        CallPartial whole;
        accumulate(whole, entries.begin(), entries.end(), slowThreshold, verySlowThreshold);
        return whole;
    }
    for (const CallPartial& p : partials) {
        mergeTexts(w.operationIndex, p.operationIndex, [&](std::uint32_t o, std::uint32_t i, bool added) {
            if (added) {
                w.opCalls.push_back(0);
                w.opElapsed.push_back(0);
                w.opWait.push_back(0);
                w.opIO.push_back(0);
            }
            w.opCalls[o] = saturatingAdd(w.opCalls[o], p.opCalls[i]);
            w.opElapsed[o] = saturatingAdd(w.opElapsed[o], p.opElapsed[i]);
            w.opWait[o] = saturatingAdd(w.opWait[o], p.opWait[i]);
            w.opIO[o] = saturatingAdd(w.opIO[o], p.opIO[i]);
        });
        mergeTexts(w.trendIndex, p.trendIndex, [&](std::uint32_t t, std::uint32_t i, bool added) {
            const TrendGroup& from = p.trends[i];
            if (added) w.trends.push_back({from.date, from.max, 0, 0});
            TrendGroup& group = w.trends[t];
            group.max = std::max(group.max, from.max);
            group.sum = saturatingAdd(group.sum, from.sum);
            group.count += from.count;
        });
        mergeTexts(w.clientIndex, p.clientIndex, [&](std::uint32_t c, std::uint32_t i, bool added) {
            if (added) w.clientCalls.push_back(0);
            w.clientCalls[c] = saturatingAdd(w.clientCalls[c], p.clientCalls[i]);
        });
        mergeTexts(w.targetIndex, p.targetIndex, [&](std::uint32_t t, std::uint32_t i, bool added) {
            if (added) w.targets.push_back({p.targets[i].database, 0, 0});
            w.targets[t].calls = saturatingAdd(w.targets[t].calls, p.targets[i].calls);
            w.targets[t].elapsed = saturatingAdd(w.targets[t].elapsed, p.targets[i].elapsed);
        });
        for (const auto& [dayStart, row] : p.days) {
            auto [day, newDay] = w.days.try_emplace(dayStart);
            if (newDay) day->second.fill(0.0);
            for (std::size_t h = 0; h < row.size(); ++h)
                day->second[h] += row[h];
        }
    }
    return w;
}

template <typename Entries>
TopCallStatsResults compute(const Entries& entries, std::int64_t slowThreshold,
                            std::int64_t verySlowThreshold) {
    TopCallStatsResults results;
    TopCallStatsSummary& s = results.summary;
    // Texts view the entries, which outlive this computation.
    CallPartial totals = callTotals(entries, slowThreshold, verySlowThreshold);
    const std::int64_t n = totals.n;
    s.totalElapsed = totals.totalElapsed;
    s.totalWait = totals.totalWait;
    s.totalIO = totals.totalIO;
    s.maxElapsed = totals.maxElapsed;
    s.slowCalls = totals.slowCalls;
    s.verySlowCalls = totals.verySlowCalls;
    const TextIndex &operationIndex = totals.operationIndex, &clientIndex = totals.clientIndex,
                    &targetIndex = totals.targetIndex;
    const std::vector<std::int64_t>&opCalls = totals.opCalls, &opElapsed = totals.opElapsed,
          &opWait = totals.opWait, &opIO = totals.opIO;
    const std::vector<TrendGroup>& trends = totals.trends;
    const std::vector<std::int64_t>& clientCalls = totals.clientCalls;
    const std::vector<TargetGroup>& targets = totals.targets;
    const std::map<EpochMs, HourRow>& days = totals.days;

    s.avgElapsed = n > 0 ? s.totalElapsed / n : 0;
    s.uniqueClients = static_cast<std::int64_t>(clientIndex.size());
    s.slowCallPct = n > 0 ? static_cast<double>(s.slowCalls) / static_cast<double>(n) * 100 : 0;
    for (std::uint32_t i = 0; i < operationIndex.size(); ++i)
        s.availableOperations << qstring(operationIndex.text(i));
    std::sort(s.availableOperations.begin(), s.availableOperations.end(),
              [](const QString& a, const QString& b) { return compareByCodePoints(a, b) < 0; });
    Bottleneck bottleneck = dominantBottleneck(s.totalElapsed, s.totalWait, s.totalIO);
    s.bottleneckName = std::move(bottleneck.name);
    s.bottleneckAdvice = std::move(bottleneck.advice);

    results.operationCountsData = topBars(operationIndex, opCalls, kTopOperationCount);
    results.operationElapsedData = topBars(operationIndex, opElapsed, kTopOperationCount);
    results.operationWaitData = topBars(operationIndex, opWait, kTopOperationCount);
    results.operationIOData = topBars(operationIndex, opIO, kTopOperationCount);

    // Clients are ranked by their whole names; only the bars' labels are cut,
    // and every client keeps a bar of its own.
    results.clientHotspotsData = topBars(clientIndex, clientCalls, kTopClientCount);
    for (BarChartDataPoint& bar : results.clientHotspotsData)
        bar.label = leadingGraphemes(bar.label, kClientLabelLength);

    const QString maxName = maxElapsedSeriesName(), avgName = avgElapsedSeriesName();
    std::vector<TimeSeriesDataPoint> trendPoints;
    trendPoints.reserve(2 * trends.size());
    for (const TrendGroup& g : trends) {
        trendPoints.push_back({g.date, maxName, static_cast<double>(g.max) / 1000});
        trendPoints.push_back({g.date, avgName, static_cast<double>(g.sum / g.count) / 1000});
    }
    std::stable_sort(
        trendPoints.begin(), trendPoints.end(),
        [](const TimeSeriesDataPoint& a, const TimeSeriesDataPoint& b) { return a.date < b.date; });
    results.elapsedTimeTrendsData = downsampleSeries(trendPoints, kTrendPointBudget, false);

    // The same order as rankTargets, on the texts: only the kept rows are made.
    std::vector<std::int64_t> targetElapsed(targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i)
        targetElapsed[i] = targets[i].elapsed;
    for (std::uint32_t i : topPlaces(targetIndex, targetElapsed, kTopTargetCount)) {
        TargetSummary row{qstring(targetIndex.text(i)), std::nullopt, targets[i].calls, targets[i].elapsed};
        if (targets[i].database) row.database = targets[i].database.value().toQString();
        results.topTargetsData.push_back(std::move(row));
    }

    results.heatmapData.reserve(days.size());
    for (const auto& [dayStart, row] : days) {
        results.heatmapDates.push_back(dayStart);
        results.heatmapData.emplace_back(row.begin(), row.end());
        results.heatmapRowLabels << heatmapRowLabel(dayStart);
    }
    return results;
}

} // namespace

LocalHour LocalHourCache::of(EpochMs moment) {
    constexpr EpochMs kQuarterMs = 15 * 60 * 1000;
    const EpochMs quarter = moment / kQuarterMs - ((moment % kQuarterMs != 0 && moment < 0) ? 1 : 0);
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
        return compareByCodePoints(a.target, b.target) < 0;
    };
    const std::size_t keep = std::min(limit, targets.size());
    std::partial_sort(targets.begin(), targets.begin() + static_cast<std::ptrdiff_t>(keep), targets.end(),
                      before);
    targets.resize(keep);
}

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
    return compute(entries, slowThreshold, verySlowThreshold);
}

TopCallStatsResults computeTopCallStatsResults(std::span<const TopCallStatsEntry> entries,
                                               std::int64_t slowThreshold, std::int64_t verySlowThreshold) {
    return compute(entries, slowThreshold, verySlowThreshold);
}

Bottleneck dominantBottleneck(std::int64_t totalElapsed, std::int64_t totalWait, std::int64_t totalIO) {
    const std::int64_t processing = saturatingSub(saturatingSub(totalElapsed, totalWait), totalIO);
    if (totalWait > totalIO && totalWait > processing)
        return {
            TopCallText::tr("Record Locking"),
            TopCallText::tr(
                "High wait times indicate record locking contention. Review scripts that modify records.")};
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
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(moment);
    return {local.date().startOfDay().toMSecsSinceEpoch(), local.time().hour()};
}

QString heatmapRowLabel(EpochMs dayStart) {
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(dayStart).date(), QStringLiteral("MMM d (ddd)"));
}

QString maxElapsedSeriesName() {
    return TopCallText::tr("Max Elapsed");
}
QString avgElapsedSeriesName() {
    return TopCallText::tr("Avg Elapsed");
}

} // namespace quorvane
