#include "analysis/ClientStatsAnalysis.h"

#include "analysis/EntrySegments.h"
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

// The totals of one segment of the entries, clients and intervals numbered in
// order of first appearance within the segment.
struct ClientPartial {
    ClientStatsSummary summary;
    TextIndex clientIndex, intervalIndex;
    std::vector<ClientTotals> clients;
    std::vector<IntervalCalls> intervals;
    bool negative = false; // a summed value below 0 (see merge)
};

template <typename It> void accumulate(ClientPartial& p, It first, It last) {
    ClientStatsSummary& s = p.summary;
    std::int64_t signs = 0;
    for (; first != last; ++first) {
        const ClientStatsEntry& e = *first;
        signs |= e.remoteCalls | e.elapsedTime | e.waitTime | e.ioTime | e.networkBytesIn | e.networkBytesOut;
        s.totalCalls = saturatingAdd(s.totalCalls, e.remoteCalls);
        s.totalElapsed = saturatingAdd(s.totalElapsed, e.elapsedTime);
        s.totalNetwork = saturatingAdd(s.totalNetwork, saturatingAdd(e.networkBytesIn, e.networkBytesOut));
        s.maxElapsed = std::max(s.maxElapsed, e.elapsedTime);

        const auto [client, newClient] = p.clientIndex.insert(e.clientName.view());
        if (newClient) p.clients.emplace_back();
        ClientTotals& c = p.clients[client];
        c.calls = saturatingAdd(c.calls, e.remoteCalls);
        c.elapsed = saturatingAdd(c.elapsed, e.elapsedTime);
        c.wait = saturatingAdd(c.wait, e.waitTime);
        c.io = saturatingAdd(c.io, e.ioTime);
        c.bytesIn = saturatingAdd(c.bytesIn, e.networkBytesIn);
        c.bytesOut = saturatingAdd(c.bytesOut, e.networkBytesOut);
        c.count = saturatingAdd(c.count, 1);
        c.maxElapsed = std::max(c.maxElapsed, e.elapsedTime);

        const auto [interval, newInterval] = p.intervalIndex.insert(e.timestampRaw.view());
        if (newInterval) p.intervals.push_back({e.timestamp, 0});
        p.intervals[interval].calls = saturatingAdd(p.intervals[interval].calls, e.remoteCalls);
    }
    p.negative = signs < 0;
}

void addTotals(ClientTotals& into, const ClientTotals& t) {
    into.calls = saturatingAdd(into.calls, t.calls);
    into.elapsed = saturatingAdd(into.elapsed, t.elapsed);
    into.wait = saturatingAdd(into.wait, t.wait);
    into.io = saturatingAdd(into.io, t.io);
    into.bytesIn = saturatingAdd(into.bytesIn, t.bytesIn);
    into.bytesOut = saturatingAdd(into.bytesOut, t.bytesOut);
    into.count = saturatingAdd(into.count, t.count);
    into.maxElapsed = std::max(into.maxElapsed, t.maxElapsed);
}

// The segments' totals as one pass in order would have made them. Sums of
// values that are never negative saturate alike whether added one by one or
// segment by segment; with a negative value among them the order of clamping
// matters, so such rare input is summed again in one pass.
template <typename Entries> ClientPartial totalsOf(const Entries& entries) {
    std::vector<ClientPartial> partials = segmentPartials<ClientPartial>(
        entries, [](ClientPartial& p, auto first, auto last, std::size_t) { accumulate(p, first, last); });
    if (partials.size() == 1) return std::move(partials.front());
    const bool negative =
        std::any_of(partials.begin(), partials.end(), [](const ClientPartial& p) { return p.negative; });
    if (negative) {
        ClientPartial whole;
        accumulate(whole, entries.begin(), entries.end());
        return whole;
    }
    ClientPartial whole;
    ClientStatsSummary& s = whole.summary;
    for (const ClientPartial& p : partials) {
        s.totalCalls = saturatingAdd(s.totalCalls, p.summary.totalCalls);
        s.totalElapsed = saturatingAdd(s.totalElapsed, p.summary.totalElapsed);
        s.totalNetwork = saturatingAdd(s.totalNetwork, p.summary.totalNetwork);
        s.maxElapsed = std::max(s.maxElapsed, p.summary.maxElapsed);
        for (std::uint32_t i = 0; i < p.clients.size(); ++i) {
            const auto [client, added] = whole.clientIndex.insert(p.clientIndex.text(i));
            if (added) whole.clients.emplace_back();
            addTotals(whole.clients[client], p.clients[i]);
        }
        for (std::uint32_t i = 0; i < p.intervals.size(); ++i) {
            const auto [interval, added] = whole.intervalIndex.insert(p.intervalIndex.text(i));
            if (added) whole.intervals.push_back({p.intervals[i].date, 0});
            whole.intervals[interval].calls =
                saturatingAdd(whole.intervals[interval].calls, p.intervals[i].calls);
        }
    }
    return whole;
}

ClientStatsResults compute(const auto& entries) {
    ClientStatsResults results;
    // Texts view the entries, which outlive this computation.
    ClientPartial totals = totalsOf(entries);
    ClientStatsSummary& s = results.summary;
    s = totals.summary;
    const TextIndex& clientIndex = totals.clientIndex;
    const std::vector<ClientTotals>& clients = totals.clients;
    std::vector<IntervalCalls>& intervals = totals.intervals;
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
