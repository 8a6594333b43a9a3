#include "analysis/ClientStatsAnalysis.h"

#include "analysis/TextIndex.h"
#include "model/Formatting.h"
#include "model/Numeric.h"

#include <QCoreApplication>
#include <algorithm>
#include <string_view>

namespace quorvane {

namespace {

struct ClientStatsText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::ClientStatsView)
};

struct ClientTotals {
    std::int64_t calls = 0;
    std::int64_t elapsed = 0;
    std::int64_t wait = 0;
    std::int64_t io = 0;
    std::int64_t bytesIn = 0;
    std::int64_t bytesOut = 0;
    std::int64_t count = 0;
    std::int64_t maxElapsed = 0;
};

struct IntervalCalls {
    EpochMs date = 0; // of the first line with this timestamp text
    std::int64_t calls = 0;
};

QString cut(const QString& text, std::optional<qsizetype> length) {
    return length ? leadingGraphemes(text, *length) : text;
}

ClientStatsResults compute(const auto& entries) {
    ClientStatsResults results;
    ClientStatsSummary& s = results.summary;
    // Texts view the entries, which outlive this computation.
    TextIndex clientIndex, intervalIndex;
    std::vector<ClientTotals> clients;
    std::vector<IntervalCalls> intervals;
    for (const ClientStatsEntry& e : entries) {
        s.totalCalls = saturatingAdd(s.totalCalls, e.remoteCalls);
        s.totalElapsed = saturatingAdd(s.totalElapsed, e.elapsedTime);
        s.totalNetwork = saturatingAdd(s.totalNetwork, saturatingAdd(e.networkBytesIn, e.networkBytesOut));
        s.maxElapsed = std::max<std::int64_t>(s.maxElapsed, e.elapsedTime);

        const auto [client, newClient] = clientIndex.insert(e.clientName.view());
        if (newClient) clients.emplace_back();
        ClientTotals& c = clients[client];
        c.calls = saturatingAdd(c.calls, e.remoteCalls);
        c.elapsed = saturatingAdd(c.elapsed, e.elapsedTime);
        c.wait = saturatingAdd(c.wait, e.waitTime);
        c.io = saturatingAdd(c.io, e.ioTime);
        c.bytesIn = saturatingAdd(c.bytesIn, e.networkBytesIn);
        c.bytesOut = saturatingAdd(c.bytesOut, e.networkBytesOut);
        c.count = saturatingAdd(c.count, 1);
        c.maxElapsed = std::max<std::int64_t>(c.maxElapsed, e.elapsedTime);

        const auto [interval, newInterval] = intervalIndex.insert(e.timestampRaw.view());
        if (newInterval) intervals.push_back({e.timestamp, 0});
        intervals[interval].calls = saturatingAdd(intervals[interval].calls, e.remoteCalls);
    }
    s.uniqueClients = static_cast<std::int64_t>(clients.size());

    // Largest elapsed first; equal totals by name in code point order (the
    // byte order of UTF-8), so the order never depends on the input's.
    std::vector<std::uint32_t> order(clients.size());
    for (std::uint32_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        if (clients[a].elapsed != clients[b].elapsed) return clients[a].elapsed > clients[b].elapsed;
        return clientIndex.text(a) < clientIndex.text(b);
    });
    results.clientSummary.reserve(clients.size());
    for (std::uint32_t i : order) {
        const std::string_view name = clientIndex.text(i);
        const ClientTotals& t = clients[i];
        results.clientSummary.push_back({QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                                         t.calls, t.elapsed, t.wait, t.io, t.bytesIn, t.bytesOut, t.count,
                                         t.maxElapsed});
    }
    results.anomalousClients = anomalousClientNames(results.clientSummary);

    std::vector<IntervalCalls>& points = intervals;
    std::stable_sort(points.begin(), points.end(),
                     [](const IntervalCalls& a, const IntervalCalls& b) { return a.date < b.date; });
    const QString series = remoteCallsSeriesName();
    std::vector<TimeSeriesDataPoint> seriesPoints;
    seriesPoints.reserve(points.size());
    for (const IntervalCalls& p : points)
        seriesPoints.push_back({p.date, series, static_cast<double>(p.calls)});
    results.remoteCallsTimeSeries = downsampleSeries(seriesPoints, kRemoteCallsPointBudget, false);
    return results;
}

} // namespace

ClientStatsResults computeClientStatsResults(const EntryView<ClientStatsEntry>& entries) {
    return compute(entries);
}

ClientStatsResults computeClientStatsResults(std::span<const ClientStatsEntry> entries) {
    return compute(entries);
}

std::vector<QString> anomalousClientNames(const std::vector<ClientSummaryRow>& rows) {
    std::vector<QString> names;
    if (rows.size() <= 2) return names;
    std::vector<double> values;
    values.reserve(rows.size());
    double sum = 0;
    for (const ClientSummaryRow& row : rows) {
        values.push_back(static_cast<double>(row.elapsed));
        sum += values.back();
    }
    const double mean = sum / static_cast<double>(values.size());
    const double threshold = mean + 2 * standardDeviation(values);
    for (const ClientSummaryRow& row : rows)
        if (static_cast<double>(row.elapsed) > threshold) names.push_back(row.client);
    return names;
}

std::int64_t processingTime(std::int64_t elapsed, std::int64_t wait, std::int64_t io) {
    return std::max<std::int64_t>(0, saturatingSub(saturatingSub(elapsed, wait), io));
}

std::vector<StackedBarSegment> clientTimeBreakdown(const std::vector<ClientSummaryRow>& rows,
                                                   std::size_t rowCount,
                                                   std::optional<qsizetype> labelLength) {
    std::vector<StackedBarSegment> segments;
    const std::size_t n = std::min(rowCount, rows.size());
    segments.reserve(3 * n);
    const QString wait = waitCategoryName(), io = ioCategoryName(), processing = processingCategoryName();
    for (std::size_t i = 0; i < n; ++i) {
        const ClientSummaryRow& row = rows[i];
        const QString label = cut(row.client, labelLength);
        const int bar = static_cast<int>(i);
        segments.push_back({label, wait, static_cast<double>(row.wait) / 1000, bar});
        segments.push_back({label, io, static_cast<double>(row.io) / 1000, bar});
        segments.push_back({label, processing,
                            static_cast<double>(processingTime(row.elapsed, row.wait, row.io)) / 1000, bar});
    }
    return segments;
}

std::vector<BarChartDataPoint> clientElapsedBars(const std::vector<ClientSummaryRow>& rows,
                                                 std::size_t rowCount, std::optional<qsizetype> labelLength) {
    std::vector<BarChartDataPoint> bars;
    const std::size_t n = std::min(rowCount, rows.size());
    bars.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        bars.push_back({cut(rows[i].client, labelLength), static_cast<double>(rows[i].elapsed)});
    return bars;
}

QString remoteCallsSeriesName() {
    return ClientStatsText::tr("Remote Calls");
}
QString waitCategoryName() {
    return ClientStatsText::tr("Wait");
}
QString ioCategoryName() {
    return ClientStatsText::tr("I/O");
}
QString processingCategoryName() {
    return ClientStatsText::tr("Processing");
}

} // namespace quorvane
