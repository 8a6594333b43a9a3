#include "analysis/TopCallStatsAnalysis.h"

#include "model/Formatting.h"
#include "model/Numeric.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_map>

namespace quorvane {

namespace {

QString trView(const char* text) {
    return QCoreApplication::translate("quorvane::TopCallStatsView", text);
}

QString qstring(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

struct OperationTotals {
    std::int64_t calls = 0;
    std::int64_t elapsed = 0;
    std::int64_t wait = 0;
    std::int64_t io = 0;
};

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

// The first `limit` pairs by value, largest first; equal values by name.
template <typename Value>
std::vector<BarChartDataPoint> topBars(const std::vector<std::pair<QString, Value>>& pairs, std::size_t limit) {
    std::vector<std::size_t> order(pairs.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const auto before = [&](std::size_t a, std::size_t b) {
        if (pairs[a].second != pairs[b].second) return pairs[a].second > pairs[b].second;
        return compareByCodePoints(pairs[a].first, pairs[b].first) < 0;
    };
    const std::size_t keep = std::min(limit, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(keep), order.end(), before);
    std::vector<BarChartDataPoint> bars;
    bars.reserve(keep);
    for (std::size_t i = 0; i < keep; ++i)
        bars.push_back({pairs[order[i]].first, static_cast<double>(pairs[order[i]].second)});
    return bars;
}

template <typename Entries>
TopCallStatsResults compute(const Entries& entries, std::int64_t slowThreshold, std::int64_t verySlowThreshold) {
    TopCallStatsResults results;
    TopCallStatsSummary& s = results.summary;
    // Keys view the entries' texts, which outlive this computation.
    std::unordered_map<std::string_view, OperationTotals> operations;
    std::unordered_map<std::string_view, std::size_t> trendOf;
    std::vector<TrendGroup> trends;
    std::unordered_map<std::string_view, std::int64_t> clients;
    std::unordered_map<std::string_view, TargetGroup> targets;
    std::map<EpochMs, std::array<double, kHeatmapHours>> days;
    LocalHourCache hours;
    std::int64_t n = 0;
    for (const TopCallStatsEntry& e : entries) {
        ++n;
        s.totalElapsed = saturatingAdd(s.totalElapsed, e.elapsedTime);
        s.totalWait = saturatingAdd(s.totalWait, e.waitTime);
        s.totalIO = saturatingAdd(s.totalIO, e.ioTime);
        s.maxElapsed = std::max(s.maxElapsed, e.elapsedTime);
        if (e.elapsedTime >= slowThreshold) ++s.slowCalls;
        if (e.elapsedTime >= verySlowThreshold) ++s.verySlowCalls;

        OperationTotals& op = operations[e.operation.view()];
        op.calls = saturatingAdd(op.calls, 1);
        op.elapsed = saturatingAdd(op.elapsed, e.elapsedTime);
        op.wait = saturatingAdd(op.wait, e.waitTime);
        op.io = saturatingAdd(op.io, e.ioTime);

        auto [trend, newTrend] = trendOf.try_emplace(e.timestampRaw.view(), trends.size());
        if (newTrend) trends.push_back({e.timestamp, e.elapsedTime, 0, 0});
        TrendGroup& group = trends[trend->second];
        group.max = std::max(group.max, e.elapsedTime);
        group.sum = saturatingAdd(group.sum, e.elapsedTime);
        ++group.count;

        std::int64_t& clientCalls = clients[e.clientName.view()];
        clientCalls = saturatingAdd(clientCalls, 1);

        auto [target, newTarget] = targets.try_emplace(e.target.view(), TargetGroup{e.database, 0, 0});
        target->second.calls = saturatingAdd(target->second.calls, 1);
        target->second.elapsed = saturatingAdd(target->second.elapsed, e.elapsedTime);

        const LocalHour at = hours.of(e.timestamp);
        auto [day, newDay] = days.try_emplace(at.dayStart);
        if (newDay) day->second.fill(0.0);
        day->second[static_cast<std::size_t>(at.hour)] += static_cast<double>(e.elapsedTime);
    }

    s.avgElapsed = n > 0 ? s.totalElapsed / n : 0;
    s.uniqueClients = static_cast<std::int64_t>(clients.size());
    s.slowCallPct = n > 0 ? static_cast<double>(s.slowCalls) / static_cast<double>(n) * 100 : 0;
    for (const auto& [name, totals] : operations)
        s.availableOperations << qstring(name);
    std::sort(s.availableOperations.begin(), s.availableOperations.end(),
              [](const QString& a, const QString& b) { return compareByCodePoints(a, b) < 0; });
    Bottleneck bottleneck = dominantBottleneck(s.totalElapsed, s.totalWait, s.totalIO);
    s.bottleneckName = std::move(bottleneck.name);
    s.bottleneckAdvice = std::move(bottleneck.advice);

    std::vector<std::pair<QString, std::int64_t>> counts, elapsed, wait, io;
    for (const auto& [name, totals] : operations) {
        const QString label = qstring(name);
        counts.emplace_back(label, totals.calls);
        elapsed.emplace_back(label, totals.elapsed);
        wait.emplace_back(label, totals.wait);
        io.emplace_back(label, totals.io);
    }
    results.operationCountsData = topBars(counts, kTopOperationCount);
    results.operationElapsedData = topBars(elapsed, kTopOperationCount);
    results.operationWaitData = topBars(wait, kTopOperationCount);
    results.operationIOData = topBars(io, kTopOperationCount);

    // Clients are ranked by their whole names; only the bars' labels are cut,
    // and every client keeps a bar of its own.
    std::vector<std::pair<QString, std::int64_t>> clientPairs;
    clientPairs.reserve(clients.size());
    for (const auto& [name, calls] : clients)
        clientPairs.emplace_back(qstring(name), calls);
    results.clientHotspotsData = topBars(clientPairs, kTopClientCount);
    for (BarChartDataPoint& bar : results.clientHotspotsData)
        bar.label = leadingGraphemes(bar.label, kClientLabelLength);

    const QString maxName = maxElapsedSeriesName(), avgName = avgElapsedSeriesName();
    std::vector<TimeSeriesDataPoint> trendPoints;
    trendPoints.reserve(2 * trends.size());
    for (const TrendGroup& g : trends) {
        trendPoints.push_back({g.date, maxName, static_cast<double>(g.max) / 1000});
        trendPoints.push_back({g.date, avgName, static_cast<double>(g.sum / g.count) / 1000});
    }
    std::stable_sort(trendPoints.begin(), trendPoints.end(),
                     [](const TimeSeriesDataPoint& a, const TimeSeriesDataPoint& b) { return a.date < b.date; });
    results.elapsedTimeTrendsData = downsampleSeries(trendPoints, kTrendPointBudget, false);

    results.topTargetsData.reserve(targets.size());
    for (const auto& [name, group] : targets) {
        TargetSummary row{qstring(name), std::nullopt, group.calls, group.elapsed};
        if (group.database) row.database = group.database.value().toQString();
        results.topTargetsData.push_back(std::move(row));
    }
    rankTargets(results.topTargetsData, kTopTargetCount);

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
    std::partial_sort(targets.begin(), targets.begin() + static_cast<std::ptrdiff_t>(keep), targets.end(), before);
    targets.resize(keep);
}

QString operationMetricLabel(OperationMetric metric) {
    switch (metric) {
    case OperationMetric::elapsed:
        return trView("Time Elapsed");
    case OperationMetric::wait:
        return trView("Wait");
    case OperationMetric::io:
        return trView("I/O");
    case OperationMetric::calls:
        break;
    }
    return trView("Calls");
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
        return {trView("Record Locking"),
                trView("High wait times indicate record locking contention. Review scripts that modify records.")};
    if (processing >= totalIO)
        return {trView("Processing/Network"),
                trView("Processing time dominance may indicate complex calculations or network latency.")};
    return {trView("Disk I/O"),
            trView("High I/O times suggest disk performance issues. Consider SSD or increasing RAM for caching.")};
}

LocalHour localHourOf(EpochMs moment) {
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(moment);
    return {local.date().startOfDay().toMSecsSinceEpoch(), local.time().hour()};
}

QString heatmapRowLabel(EpochMs dayStart) {
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(dayStart).date(), QStringLiteral("MMM d (ddd)"));
}

QString maxElapsedSeriesName() {
    return trView("Max Elapsed");
}
QString avgElapsedSeriesName() {
    return trView("Avg Elapsed");
}

} // namespace quorvane
