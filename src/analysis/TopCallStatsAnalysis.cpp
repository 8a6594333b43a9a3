#include "analysis/TopCallStatsAnalysis.h"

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

template <typename Entries>
TopCallStatsResults compute(const Entries& entries, std::int64_t slowThreshold,
                            std::int64_t verySlowThreshold) {
    TopCallStatsResults results;
    TopCallStatsSummary& s = results.summary;
    // Texts view the entries, which outlive this computation.
    TextIndex operationIndex, trendIndex, clientIndex, targetIndex;
    std::vector<std::int64_t> opCalls, opElapsed, opWait, opIO;
    std::vector<TrendGroup> trends;
    std::vector<std::int64_t> clientCalls;
    std::vector<TargetGroup> targets;
    std::map<EpochMs, std::array<double, kHeatmapHours>> days;
    LocalHourCache hours;
    std::int64_t n = 0;
    for (const TopCallStatsEntry& e : entries) {
        ++n;
        s.totalElapsed = saturatingAdd(s.totalElapsed, e.elapsedTime);
        s.totalWait = saturatingAdd(s.totalWait, e.waitTime);
        s.totalIO = saturatingAdd(s.totalIO, e.ioTime);
        s.maxElapsed = std::max<std::int64_t>(s.maxElapsed, e.elapsedTime);
        if (e.elapsedTime >= slowThreshold) ++s.slowCalls;
        if (e.elapsedTime >= verySlowThreshold) ++s.verySlowCalls;

        const auto [op, newOp] = operationIndex.insert(e.operation.view());
        if (newOp) {
            opCalls.push_back(0);
            opElapsed.push_back(0);
            opWait.push_back(0);
            opIO.push_back(0);
        }
        opCalls[op] = saturatingAdd(opCalls[op], 1);
        opElapsed[op] = saturatingAdd(opElapsed[op], e.elapsedTime);
        opWait[op] = saturatingAdd(opWait[op], e.waitTime);
        opIO[op] = saturatingAdd(opIO[op], e.ioTime);

        const auto [trend, newTrend] = trendIndex.insert(e.timestampRaw.view());
        if (newTrend) trends.push_back({e.timestamp, e.elapsedTime, 0, 0});
        TrendGroup& group = trends[trend];
        group.max = std::max<std::int64_t>(group.max, e.elapsedTime);
        group.sum = saturatingAdd(group.sum, e.elapsedTime);
        ++group.count;

        const auto [client, newClient] = clientIndex.insert(e.clientName.view());
        if (newClient) clientCalls.push_back(0);
        clientCalls[client] = saturatingAdd(clientCalls[client], 1);

        const auto [target, newTarget] = targetIndex.insert(e.target.view());
        if (newTarget) targets.push_back({e.database, 0, 0});
        targets[target].calls = saturatingAdd(targets[target].calls, 1);
        targets[target].elapsed = saturatingAdd(targets[target].elapsed, e.elapsedTime);

        const LocalHour at = hours.of(e.timestamp);
        auto [day, newDay] = days.try_emplace(at.dayStart);
        if (newDay) day->second.fill(0.0);
        day->second[static_cast<std::size_t>(at.hour)] += static_cast<double>(e.elapsedTime);
    }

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
