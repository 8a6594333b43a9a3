/*
 * Turns client statistics entries into overall totals, ranked rows per client, outlier names and a
 * thinned series of remote calls, and turns the rows into chart bars. compute runs three passes in
 * parallel over the same read-only entries, and each pass writes its own members of the shared
 * results. Within the clients pass, the rows must be complete before anomalousClientNames reads
 * them. The bar functions work later on the finished rows and rely on their order, since they take
 * the first ones. Client names remain views into the entries until a label is drawn.
 */
#include "analysis/ClientStatsAnalysis.h"

#include "analysis/grouping/SaturatingRun.h"
#include "analysis/grouping/SeriesThinning.h"
#include "analysis/grouping/TextGroups.h"
#include "model/Formatting.h"
#include "model/Numeric.h"
#include "model/text/Utf8Chars.h"
#include "model/work/LargeMemory.h"

#include <QCoreApplication>
#include <algorithm>
#include <optional>
#include <string_view>

namespace quorvane {

namespace {

// Lends the free functions at the end a tr() whose translations are looked up under the view's
// context.
struct ClientStatsText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::ClientStatsView)
};

struct ClientTotals {
    Text name; // the first entry's own text (a long one is not kept apart again)
    std::int64_t calls = 0;
    std::int64_t elapsed = 0;
    std::int64_t wait = 0;
    std::int64_t io = 0;
    std::int64_t bytesIn = 0;
    std::int64_t bytesOut = 0;
    std::int64_t count = 0;
    std::int64_t maxElapsed = 0;
};

// The value kept per timestamp text when the intervals have to be grouped through a table.
struct IntervalCalls {
    EpochMs date = 0; // of the first line with this timestamp text
    std::int64_t calls = 0;
};

// Without a length the whole name is converted. With one, at most max(65536, 4 * (16 * length +
// 64)) bytes are read: a length of 20 asks for 1,536, so 65,536 applies, and the second term takes
// over only above a length of 1,020. The factor 4 is the most bytes UTF-8 needs for one code
// point.
QString cut(Text text, std::optional<qsizetype> length) {
    if (!length) return text.toQString();
    // A label of a few characters needs only the start of a name, which may
    // run to a million characters: far more than its clusters ever take.
    const std::string_view bytes = utf8::startWithin(
        text.view(), std::max<std::size_t>(65536, 4 * static_cast<std::size_t>(16 * *length + 64)));
    return cutLabel(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())), *length);
}

// What a bar's tool tip names when its label is cut: the whole client;
// nothing when the label is whole.
QString wholeOf(Text client, const QString& label) {
    // Converted in full even where cut read only the start, because the tool tip has to name the
    // whole client.
    QString whole = client.toQString();
    return whole == label ? QString() : whole;
}

// The summary's sums over a piece of the entries.
struct ClientSummaryPiece {
    // Saturating addition depends on grouping: from the 64-bit maximum, adding 1 and then -1 ends
    // one below it, while adding their sum 0 stays at it. The pieces therefore hand over runs that
    // are appended, not finished totals.
    SaturatingRun calls, elapsed, network;
    std::int64_t maxElapsed = 0;
};

// A small sort key, cheaper to move than a full row. `part` and `number` lead back to the client's
// totals and name in the grouped parts.
struct ClientRowOrder {
    std::int64_t elapsed = 0;
    std::uint32_t part = 0;
    std::uint32_t number = 0;
};

// One interval ready for sorting; `firstPlace` settles the order of intervals that share a date.
struct IntervalOrder {
    EpochMs date = 0;
    std::uint32_t firstPlace = 0;
    std::int64_t calls = 0;
};

// The intervals of a log whose timestamp texts never go back (byte order),
// as a log written line after line has them: each text is then one run of
// neighbouring lines, found without a table. None as soon as a text goes
// back (entries of several files, say).
std::optional<std::vector<IntervalOrder>> intervalsInWrittenOrder(const auto& entries) {
    std::vector<IntervalOrder> runs;
    // Room for the worst case, in which each entry has a timestamp text of its own.
    reserveLarge(runs, entries.size());
    std::string_view last;
    std::uint32_t place = 0;
    for (const ClientStatsEntry& e : entries) {
        const std::string_view text = e.timestampRaw.view();
        // The emptiness check matters when the first text is itself empty: it would equal the
        // initial `last`, and runs.back() would be called without a run.
        if (runs.empty() || text != last) {
            // Texts A, A, B make two runs. Another A after them would need the first run again, so
            // the whole attempt is given up and the caller groups through a table.
            if (!runs.empty() && text < last) return std::nullopt;
            runs.push_back({e.timestamp, place, 0});
            last = text;
        }
        runs.back().calls = saturatingAdd(runs.back().calls, e.remoteCalls);
        // Counts entries, not runs, so a run's firstPlace is the position of its first line.
        ++place;
    }
    return runs;
}

// `split` steers only the grouping by text; the summary pass and the filling of the rows choose
// their own pieces.
ClientStatsResults compute(const auto& entries, GroupSplit split) {
    ClientStatsResults results;
    ClientStatsSummary& s = results.summary;
    const auto all = [](const ClientStatsEntry&) { return true; };

    // The summary, the clients and the intervals side by side, each itself
    // on all cores where it splits.
    const auto summaryPass = [&] {
        ClientSummaryPiece summary;
        for (const ClientSummaryPiece& piece : segmentPartials<ClientSummaryPiece>(
                 entries, [](ClientSummaryPiece&own, auto first, auto last, std::size_t) {
                     for (; first != last; ++first) {
                         const ClientStatsEntry& e = *first;
                         const std::int64_t elapsed = e.elapsedTime;
                         own.calls.add(e.remoteCalls);
                         own.elapsed.add(elapsed);
                         // Both directions are joined per entry first, and that sum saturates too.
                         own.network.add(saturatingAdd(e.networkBytesIn, e.networkBytesOut));
                         own.maxElapsed = std::max(own.maxElapsed, elapsed);
                     }
                 })) {
            // Appended in the order the pieces are returned, since the result of a saturating run
            // depends on the order of its values.
            summary.calls.append(piece.calls);
            summary.elapsed.append(piece.elapsed);
            summary.network.append(piece.network);
            summary.maxElapsed = std::max(summary.maxElapsed, piece.maxElapsed);
        }
        s.totalCalls = summary.calls.total();
        s.totalElapsed = summary.elapsed.total();
        s.totalNetwork = summary.network.total();
        s.maxElapsed = summary.maxElapsed;
    };
    const auto clientsPass = [&] {
        // Texts view the entries, which outlive this computation; so do the
        // rows' names (they are shown as text only where drawn).
        const TextGroups<ClientTotals> clients = groupByText<ClientTotals>(
            entries, all, [](const ClientStatsEntry& e) { return e.clientName.view(); },
            [](ClientTotals& c, const ClientStatsEntry& e, bool first) {
                // Only the group's first entry sets the name; the later ones carry the same bytes.
                if (first) c.name = e.clientName;
                const std::int64_t elapsed = e.elapsedTime;
                c.calls = saturatingAdd(c.calls, e.remoteCalls);
                c.elapsed = saturatingAdd(c.elapsed, elapsed);
                c.wait = saturatingAdd(c.wait, e.waitTime);
                c.io = saturatingAdd(c.io, e.ioTime);
                c.bytesIn = saturatingAdd(c.bytesIn, e.networkBytesIn);
                c.bytesOut = saturatingAdd(c.bytesOut, e.networkBytesOut);
                c.count = saturatingAdd(c.count, 1);
                c.maxElapsed = std::max(c.maxElapsed, elapsed);
            },
            split);
        s.uniqueClients = static_cast<std::int64_t>(clients.size());

        // Largest elapsed first; equal totals by name in code point order (the
        // byte order of UTF-8), so the order never depends on the input's.
        const auto nameOf = [&](const ClientRowOrder& o) { return clients.parts[o.part].texts[o.number]; };
        std::vector<ClientRowOrder> order;
        // The rows' room is made while they are put in order.
        runInParallel(2, [&](std::size_t task) {
            // The two tasks share no output: this one sizes the rows, the other fills `order`, and
            // both only read `clients`. The rows must have their full size before they are written
            // by index below.
            if (task == 1) {
                reserveLarge(results.clientSummary, clients.size());
                results.clientSummary.resize(clients.size());
                return;
            }
            order = sortParts<ClientRowOrder>(
                clients.parts.size(),
                [&](std::size_t p) {
                    const std::vector<ClientTotals>& values = clients.parts[p].values;
                    std::vector<ClientRowOrder> items;
                    items.reserve(values.size());
                    for (std::uint32_t i = 0; i < values.size(); ++i)
                        items.push_back({values[i].elapsed, static_cast<std::uint32_t>(p), i});
                    return items;
                },
                [&](const ClientRowOrder& a, const ClientRowOrder& b) {
                    // Names are distinct across groups, so no two clients tie completely and the
                    // order is the same however the groups were split. Two clients with 500 µs
                    // each, "ANT" and "BOB", come out with "ANT" first.
                    if (a.elapsed != b.elapsed) return a.elapsed > b.elapsed;
                    return nameOf(a) < nameOf(b);
                });
        });
        const std::size_t pieces = segmentCount(order.size());
        // Each task fills the half-open range from its own start to the next piece's start, so
        // each row has one writer and no lock is needed.
        runInParallel(pieces, [&](std::size_t k) {
            const std::size_t end = segmentStart(order.size(), pieces, k + 1);
            for (std::size_t i = segmentStart(order.size(), pieces, k); i < end; ++i) {
                const ClientRowOrder& o = order[i];
                const ClientTotals& t = clients.parts[o.part].values[o.number];
                // Filled by position: the values must follow the field order of ClientSummaryRow,
                // and swapping two of the integers would still compile.
                results.clientSummary[i] = {t.name,    t.calls,    t.elapsed, t.wait,      t.io,
                                            t.bytesIn, t.bytesOut, t.count,   t.maxElapsed};
            }
        });
        // Has to wait until all rows are filled; the names come out in row order.
        results.anomalousClients = anomalousClientNames(results.clientSummary);
    };
    const auto intervalsPass = [&] {
        // Remote calls per interval text at the date of its first line, in date
        // order; intervals of one date in order of first appearance.
        const auto byDate = [](const IntervalOrder& a, const IntervalOrder& b) {
            if (a.date != b.date) return a.date < b.date;
            return a.firstPlace < b.firstPlace;
        };
        std::optional<std::vector<IntervalOrder>> inOrder = intervalsInWrittenOrder(entries);
        // Texts in byte order need not be in date order: with the day written first, "02/01/2024"
        // sorts before "03/12/2023". The shortcut counts only if its dates ascend as well;
        // otherwise the table and sort below take over.
        if (inOrder && !std::is_sorted(inOrder->begin(), inOrder->end(), byDate)) inOrder.reset();
        const std::vector<IntervalOrder> points = inOrder ? std::move(*inOrder) : [&] {
            const TextGroups<IntervalCalls> intervals = groupByText<IntervalCalls>(
                entries, all, [](const ClientStatsEntry& e) { return e.timestampRaw.view(); },
                [](IntervalCalls& interval, const ClientStatsEntry& e, bool first) {
                    // Later lines with the same text add their calls but do not move the date.
                    if (first) interval.date = e.timestamp;
                    interval.calls = saturatingAdd(interval.calls, e.remoteCalls);
                },
                split);
            return sortParts<IntervalOrder>(
                intervals.parts.size(),
                [&](std::size_t p) {
                    const TextGroupPart<IntervalCalls>& part = intervals.parts[p];
                    std::vector<IntervalOrder> items;
                    items.reserve(part.values.size());
                    for (std::size_t i = 0; i < part.values.size(); ++i)
                        items.push_back({part.values[i].date, part.firstPlaces[i], part.values[i].calls});
                    return items;
                },
                byDate);
        }();
        // One series: thinned as downsampleSeries does, points made only for those kept.
        std::vector<std::uint32_t> members(points.size());
        // Starts as every index into `points`; thinSeries returns the ones to keep.
        for (std::uint32_t i = 0; i < members.size(); ++i)
            members[i] = i;
        // With the final argument false, minima and maxima are both kept: a budget of 1,000 means
        // 500 time buckets giving two points each, so dips survive as well as peaks.
        const std::vector<std::uint32_t> kept = thinSeries(
            std::move(members), [&](std::uint32_t i) { return points[i].date; },
            [&](std::uint32_t i) { return static_cast<double>(points[i].calls); }, kRemoteCallsPointBudget,
            false);
        // Fetched once, so the points share one string buffer instead of translating the name for
        // each.
        const QString series = remoteCallsSeriesName();
        results.remoteCallsTimeSeries.reserve(kept.size());
        for (std::uint32_t i : kept)
            results.remoteCallsTimeSeries.push_back(
                {points[i].date, series, static_cast<double>(points[i].calls)});
    };
    // The passes capture locals by reference, so all three must have finished before `results` is
    // returned.
    runInParallel(3, [&](std::size_t pass) {
        if (pass == 0)
            summaryPass();
        else if (pass == 1)
            clientsPass();
        else
            intervalsPass();
    });
    return results;
}

} // namespace

ClientStatsResults computeClientStatsResults(const EntryView<ClientStatsEntry>& entries) {
    ClientStatsResults results = compute(entries, groupSplit(entries.size()));
    // The names in the rows and in anomalousClients view entry bytes; holding the selection lets
    // the results outlive the caller's view.
    results.source = entries.selection();
    return results;
}

ClientStatsResults computeClientStatsResults(std::span<const ClientStatsEntry> entries) {
    // `source` stays empty here, so the names are valid only as long as the caller's entries.
    return compute(entries, groupSplit(entries.size()));
}

ClientStatsResults computeClientStatsResults(std::span<const ClientStatsEntry> entries, GroupSplit split) {
    return compute(entries, split);
}

// Five clients at 0 and one at 600 have mean 100 and a deviation of about 223.6, so the threshold
// is about 547.2 and only the last is named. With two rows, the larger lies just one deviation
// above the mean and could not qualify.
std::vector<Text> anomalousClientNames(const std::vector<ClientSummaryRow>& rows) {
    std::vector<Text> names;
    if (rows.size() <= 2) return names;
    std::vector<double> values;
    values.reserve(rows.size());
    // Summed as double, so large totals lose precision instead of overflowing.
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
    // 5,000 elapsed, 1,000 wait and 500 I/O leave 3,500. With 1,000, 800 and 400 the difference is
    // -200 and becomes 0, as a stacked segment cannot have negative height.
    return std::max<std::int64_t>(0, saturatingSub(saturatingSub(elapsed, wait), io));
}

std::vector<StackedBarSegment> clientTimeBreakdown(const std::vector<ClientSummaryRow>& rows,
                                                   std::size_t rowCount,
                                                   std::optional<qsizetype> labelLength) {
    std::vector<StackedBarSegment> segments;
    // A rowCount beyond the rows simply takes them all.
    const std::size_t n = std::min(rowCount, rows.size());
    segments.reserve(3 * n);
    const QString wait = waitCategoryName(), io = ioCategoryName(), processing = processingCategoryName();
    for (std::size_t i = 0; i < n; ++i) {
        const ClientSummaryRow& row = rows[i];
        const QString label = cut(row.client, labelLength);
        const QString whole = wholeOf(row.client, label);
        const int bar = static_cast<int>(i);
        // Dividing as double keeps fractions: 1,500 µs become 1.5 ms. Where wait and I/O exceed
        // the elapsed time, the stack rises above it: 0.8 and 0.4 ms stand 1.2 high for 1 ms
        // elapsed.
        segments.push_back({label, wait, static_cast<double>(row.wait) / 1000, bar, whole});
        segments.push_back({label, io, static_cast<double>(row.io) / 1000, bar, whole});
        segments.push_back({label, processing,
                            static_cast<double>(processingTime(row.elapsed, row.wait, row.io)) / 1000, bar,
                            whole});
    }
    return segments;
}

std::vector<BarChartDataPoint> clientElapsedBars(const std::vector<ClientSummaryRow>& rows,
                                                 std::size_t rowCount, std::optional<qsizetype> labelLength) {
    std::vector<BarChartDataPoint> bars;
    const std::size_t n = std::min(rowCount, rows.size());
    bars.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        QString label = cut(rows[i].client, labelLength);
        // Must come before the next line, which moves `label` away.
        QString whole = wholeOf(rows[i].client, label);
        // The value stays in microseconds, unlike the milliseconds of clientTimeBreakdown.
        bars.push_back({std::move(label), static_cast<double>(rows[i].elapsed), std::move(whole)});
    }
    return bars;
}

// Translated at each call, so a computed series keeps the name of the language in force when it
// was built.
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
