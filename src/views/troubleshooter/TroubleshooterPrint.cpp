/*
 * Turns a snapshot of the troubleshooter's results into printable pages for one of its three
 * steps. A caller first fills the state from the controller, then passes it with a print date to
 * the dispatcher, which picks a page builder by step number. The builders read only that snapshot
 * and return pages in print order: a summary with text and charts first, then tables cut to a set
 * number of rows. Column lists, fonts and the shared table width come from the helpers in the
 * unnamed namespace.
 */
#include "views/troubleshooter/TroubleshooterPrint.h"

#include "analysis/Troubleshooter.h"
#include "components/charts/BarChart.h"
#include "components/charts/ChartColors.h"
#include "components/charts/PieChart.h"
#include "components/charts/StackedBarChart.h"
#include "components/print/PrintText.h"
#include "components/print/PrintableTable.h"
#include "components/print/TablePages.h"
#include "model/Formatting.h"
#include "model/Numeric.h"
#include "model/Timestamps.h"
#include "views/stats/TopCallStatsTables.h"
#include "views/troubleshooter/TroubleshooterCharts.h"
#include "views/troubleshooter/TroubleshooterController.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

namespace quorvane {

namespace {

// Exists only to give the free functions below a tr(). The macro fixes the lookup context to
// quorvane::TroubleshooterView, so translations are found under that name and not under this
// struct's.
struct TroubleshooterPrintText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::TroubleshooterView)
};

// Each table in these pages is built for this one width, so sheets of different steps line up
// alike.
constexpr double kTargetWidth = 540;

QFont lineFont() {
    return printFont(10);
}
QFont sectionFont() {
    return printFont(11, QFont::DemiBold);
}

// Peak and average of a spike are doubles, while a duration is formatted from an integer. Casting
// a double beyond the 64-bit range is undefined in C++, so the conversion goes through
// saturatingToInt64 instead of a plain cast.
QString durationOf(double microseconds) {
    return formatDuration(saturatingToInt64(microseconds));
}

// The lambda holds its own reference to the chart, so the chart lives as long as the page keeps
// the callback, even after the builder's local pointer is gone. Fill the chart before handing it
// over, because the callback draws whatever it holds when it runs.
void addChart(PrintPage& page, std::shared_ptr<const Chart> chart, double height) {
    page.addPainted(height, [chart](QPainter& painter, const QRectF& frame) {
        chart->paint(painter, frame, ChartContext::forExport());
    });
}

// Cuts the rows into runs of perPage and appends one page for each run. With 80 rows and 34 a
// page, the runs are 0 to 34, 34 to 68 and 68 to 80, giving three pages, the last with 12 rows. No
// rows means no page at all. perPage must be above zero, or the loop would never advance.
template <typename Row, typename Columns>
void addTablePages(std::vector<PrintPage>& pages, const std::vector<Row>& rows, std::size_t perPage,
                   const Columns& columns, const QString& title, const QString& laterTitle,
                   const std::optional<QString>& subtitle, const QDateTime& printDate) {
    for (std::size_t from = 0; from < rows.size(); from += perPage) {
        const std::size_t to = std::min(rows.size(), from + perPage);
        // Only the run that starts at row 0 carries the plain title; later ones get the continued
        // title, while subtitle and date stay the same.
        PrintPage page(PrintPageHeader{from == 0 ? title : laterTitle, subtitle, printDate});
        // The table receives its own copy of the run, so a page does not point back into the
        // caller's rows. The casts are there because vector iterators take a signed offset.
        page.add(PrintableTable(columns,
                                std::vector<Row>(rows.begin() + static_cast<std::ptrdiff_t>(from),
                                                 rows.begin() + static_cast<std::ptrdiff_t>(to)),
                                kTargetWidth));
        pages.push_back(std::move(page));
    }
}

// Columns of the spike table. Each cell's text is made on demand by a lambda that captures
// nothing, so the list does not depend on the printed state. The two elapsed figures are doubles
// and go through durationOf; the figures are aligned to the trailing edge so that they can be
// compared down the column.
std::vector<DataTableColumn<HotSpot>> spikePrintColumns() {
    using Column = DataTableColumn<HotSpot>;
    return {Column{TroubleshooterPrintText::tr("Start"),
                   [](const HotSpot& h) { return formatDateTime(h.startTime); },
                   false,
                   {},
                   150.0},
            Column{TroubleshooterPrintText::tr("Peak Elapsed"),
                   [](const HotSpot& h) { return durationOf(h.peakElapsed); },
                   false,
                   {},
                   100.0,
                   ColumnAlignment::trailing},
            Column{TroubleshooterPrintText::tr("Avg Elapsed"),
                   [](const HotSpot& h) { return durationOf(h.avgElapsed); },
                   false,
                   {},
                   100.0,
                   ColumnAlignment::trailing},
            Column{TroubleshooterPrintText::tr("Entries"),
                   [](const HotSpot& h) { return formatDecimal(h.entryCount); },
                   false,
                   {},
                   70.0,
                   ColumnAlignment::trailing},
            Column{TroubleshooterPrintText::tr("Bottleneck"),
                   [](const HotSpot& h) { return bottleneckDisplayName(h.bottleneck); },
                   false,
                   {},
                   90.0}};
}

// Columns of the client table. The times here are totals that go straight to formatDuration,
// without the conversion the spike columns need.
std::vector<DataTableColumn<ClientAggregate>> clientPrintColumns() {
    using C = ClientAggregate;
    using Column = DataTableColumn<C>;
    return {Column{TroubleshooterPrintText::tr("Client"),
                   [](const C& c) { return c.clientName.toQString(); },
                   false,
                   {},
                   200.0},
            Column{TroubleshooterPrintText::tr("Calls"),
                   [](const C& c) { return formatDecimal(c.totalCalls); },
                   false,
                   {},
                   80.0,
                   ColumnAlignment::trailing},
            Column{TroubleshooterPrintText::tr("Elapsed"),
                   [](const C& c) { return formatDuration(c.totalElapsed); },
                   false,
                   {},
                   100.0,
                   ColumnAlignment::trailing},
            Column{TroubleshooterPrintText::tr("Wait"),
                   [](const C& c) { return formatDuration(c.totalWait); },
                   false,
                   {},
                   90.0,
                   ColumnAlignment::trailing},
            Column{TroubleshooterPrintText::tr("I/O"),
                   [](const C& c) { return formatDuration(c.totalIO); },
                   false,
                   {},
                   90.0,
                   ColumnAlignment::trailing}};
}

// Columns of the call table. The Target lambda keeps a shared reference to the lookups, so they
// stay alive as long as the columns do. It dereferences the pointer without a test, so the state
// must carry lookups whenever there are calls to print.
std::vector<DataTableColumn<TopCallStatsEntry>> callPrintTable(std::shared_ptr<const DDRLookups> lookups) {
    using E = TopCallStatsEntry;
    using Column = DataTableColumn<E>;
    std::vector<Column> columns{Column{TroubleshooterPrintText::tr("Operation"),
                                       [](const E& e) { return e.operation.toQString(); },
                                       false,
                                       {},
                                       110.0},
                                Column{TroubleshooterPrintText::tr("Target"),
                                       [lookups](const E& e) { return namedCallTarget(e, *lookups); },
                                       false,
                                       {},
                                       300.0},
                                Column{TroubleshooterPrintText::tr("Elapsed"),
                                       [](const E& e) { return formatDuration(e.elapsedTime); },
                                       false,
                                       {},
                                       80.0,
                                       ColumnAlignment::trailing},
                                Column{TroubleshooterPrintText::tr("Wait"),
                                       [](const E& e) { return formatDuration(e.waitTime); },
                                       false,
                                       {},
                                       70.0,
                                       ColumnAlignment::trailing},
                                Column{TroubleshooterPrintText::tr("I/O"),
                                       [](const E& e) { return formatDuration(e.ioTime); },
                                       false,
                                       {},
                                       70.0,
                                       ColumnAlignment::trailing},
                                Column{TroubleshooterPrintText::tr("Client"),
                                       [](const E& e) { return e.clientName.toQString(); },
                                       false,
                                       {},
                                       140.0}};
    // Index 1 is Target purely by its place in the list above. A column inserted before it would
    // move this setting to the wrong one, so change both together.
    columns[1].kind = ColumnKind::text; // the target takes the room left
    return columns;
}

} // namespace

// Reads everything the builders need in one go, so only this call has to run where the controller
// may be read. The returned state can then be passed on without the controller.
TroubleshooterPrintState troubleshooterPrintState(const TroubleshooterController& controller,
                                                  std::shared_ptr<const DDRLookups> lookups) {
    TroubleshooterPrintState state;
    state.step = controller.currentStep();
    // The clients and analysis pages do not use the spike results, so for those steps these fields
    // keep their defaults. The test excludes 2 and 3 instead of asking for 1 because
    // troubleshooterPrintPages sends any other step number to the spike pages, which need this
    // data.
    if (state.step != 2 && state.step != 3) {
        state.detection = controller.detection();
        state.elapsedChartTop = controller.elapsedChartTop();
        state.hotSpots = controller.filteredHotSpots();
    }
    // These are taken for every step, not just the one that prints them. clientsPrintPages
    // dereferences the client totals without a test.
    state.clients = controller.clientTotals();
    state.selectedTimeRange = controller.selectedTimeRange();
    state.selectedClient = controller.selectedClient();
    state.calls = controller.filteredCalls();
    state.analysis = controller.callAnalysis();
    state.lookups = std::move(lookups);
    return state;
}

// Builds step 1. The summary page is returned even when nothing was detected; the charts and the
// spike list are added only when they have data.
std::vector<PrintPage> spikesPrintPages(const TroubleshooterPrintState& state, const QDateTime& printDate) {
    const SpikeDetection& d = state.detection;
    const QString subtitle = TroubleshooterPrintText::tr("Step 1: When");
    std::vector<PrintPage> pages;
    PrintPage summary(PrintPageHeader{TroubleshooterPrintText::tr("Troubleshooter \u2014 Performance Spikes"),
                                      subtitle, printDate},
                      12);
    // One text block of two lines: the newline separates the elapsed figures from the cache hit
    // and call rate figures.
    summary.addText(TroubleshooterPrintText::tr("Avg elapsed/call: ") + formatDuration(d.avgElapsed) +
                        TroubleshooterPrintText::tr(" \u2022 Max: ") + formatDuration(d.maxElapsed) +
                        QLatin1Char('\n') + TroubleshooterPrintText::tr("Avg cache hit: ") +
                        formatFixed(d.avgCacheHit, 1) + QLatin1Char('%') +
                        TroubleshooterPrintText::tr(" \u2022 Min: ") + formatFixed(d.minCacheHit, 1) +
                        QLatin1Char('%') + TroubleshooterPrintText::tr(" \u2022 Max calls/sec: ") +
                        formatFixed(d.maxCallsSec, 1),
                    lineFont(), Qt::black);
    // Heading and chart stand under the same test, so an empty series leaves neither a lone
    // heading nor a blank frame.
    if (!d.elapsedSeries.empty()) {
        summary.addText(TroubleshooterPrintText::tr("Elapsed Time per Call"), sectionFont(), Qt::black);
        // The chart top comes from the snapshot, the same controller value the on-screen chart is
        // given, so paper and screen are drawn with the same top.
        addChart(summary, std::make_shared<SpikeTimeChart>(elapsedChart(d, state.elapsedChartTop)), 220);
    }
    if (!d.cacheHitSeries.empty()) {
        summary.addText(TroubleshooterPrintText::tr("Cache Hit %"), sectionFont(), Qt::black);
        addChart(summary, std::make_shared<SpikeTimeChart>(cacheHitChart(d)), 160);
    }
    // The summary has to go in before addTablePages runs, since that helper appends and the order
    // of the vector is the print order.
    pages.push_back(std::move(summary));
    // Prints the whole filtered list, not just the page of it shown on screen. A list of 70 spikes
    // takes sheets of 34, 34 and 2.
    addTablePages(pages, state.hotSpots, kSpikesPerPrintPage, spikePrintColumns(),
                  TroubleshooterPrintText::tr("Troubleshooter \u2014 Detected Spikes"),
                  TroubleshooterPrintText::tr("Troubleshooter \u2014 Detected Spikes (cont.)"), subtitle,
                  printDate);
    return pages;
}

// Builds step 2. Without clients it returns an empty vector, unlike the other two builders, which
// return at least one page; a caller has to cope with having nothing to print.
std::vector<PrintPage> clientsPrintPages(const TroubleshooterPrintState& state, const QDateTime& printDate) {
    std::vector<PrintPage> pages;
    const auto& clients = state.clients->clients;
    if (clients.empty()) return pages;
    const auto& range = state.selectedTimeRange;
    // A chosen time window is spelled out with both ends; without one the subtitle falls back to
    // the step's name.
    const QString subtitle = range ? TroubleshooterPrintText::tr("Window: ") + formatDateTime(range->lower) +
                                         QStringLiteral(" \u2013 ") + formatDateTime(range->upper)
                                   : TroubleshooterPrintText::tr("Step 2: Who");
    PrintPage summary(PrintPageHeader{TroubleshooterPrintText::tr("Troubleshooter \u2014 Problem Clients"),
                                      subtitle, printDate},
                      12);
    summary.addText(TroubleshooterPrintText::tr("Client Time Breakdown"), sectionFont(), Qt::black);
    // The chart is given the clients in their original order; the sorting below serves the table
    // alone.
    addChart(summary, std::make_shared<StackedBarChart>(topClientsChart(clients)), 260);
    pages.push_back(std::move(summary));

    // The snapshot is const and shared, so a copy is sorted. Largest total elapsed comes first,
    // and the stable sort keeps clients with equal totals in their incoming order, so repeated
    // prints of the same data list them alike.
    std::vector<ClientAggregate> sorted = clients;
    std::stable_sort(sorted.begin(), sorted.end(), [](const ClientAggregate& a, const ClientAggregate& b) {
        return a.totalElapsed > b.totalElapsed;
    });
    addTablePages(pages, sorted, kClientsPerPrintPage, clientPrintColumns(),
                  TroubleshooterPrintText::tr("Troubleshooter \u2014 Problem Clients (Table)"),
                  TroubleshooterPrintText::tr("Troubleshooter \u2014 Problem Clients (cont.)"), subtitle,
                  printDate);
    return pages;
}

// Builds step 3. The analysis page is returned in every case; operations, top targets and
// expensive calls follow in that order, each only when its data is not empty. The totals are
// summed from the chosen calls, while operations and targets come from the analysis already held
// in the snapshot.
std::vector<PrintPage> analysisPrintPages(const TroubleshooterPrintState& state, const QDateTime& printDate) {
    const auto& client = state.selectedClient;
    const QString subtitle = client ? TroubleshooterPrintText::tr("Client: ") + *client
                                    : TroubleshooterPrintText::tr("All clients in selected time window");
    const auto& calls = state.calls;
    const CallTotals t = sumCalls(calls);
    // Worked out once and used both for the printed line and for the advice further down, so the
    // two name the same bottleneck.
    const QString dominant = dominantBottleneckOf(t);
    const double e = static_cast<double>(t.elapsed);
    // Shares are percentages of elapsed time, and the test keeps a zero total from being divided
    // by. With 2000 elapsed, 500 wait and 900 I/O, wait is 25 and I/O is 45, which leaves 30 for
    // processing.
    const double waitShare = t.elapsed >= 1 ? static_cast<double>(t.wait) / e * 100 : 0;
    const double ioShare = t.elapsed >= 1 ? static_cast<double>(t.io) / e * 100 : 0;
    // Processing is what remains of 100, not a share of the summed processing time the pie uses.
    // Wait and I/O may together exceed the elapsed time: 70 and 50 would leave -20, which is
    // printed as 0.
    const double processingShare = std::max(0.0, 100 - waitShare - ioShare);

    std::vector<PrintPage> pages;
    PrintPage analysis(
        PrintPageHeader{TroubleshooterPrintText::tr("Troubleshooter \u2014 Analysis"), subtitle, printDate},
        12);
    analysis.addText(TroubleshooterPrintText::tr("Total calls: ") + formatDecimal(t.calls) +
                         TroubleshooterPrintText::tr(" \u2022 Max elapsed: ") + formatDuration(t.maxElapsed) +
                         QLatin1Char('\n') + TroubleshooterPrintText::tr("Dominant bottleneck: ") +
                         bottleneckDisplayName(dominant) + TroubleshooterPrintText::tr(" \u2014 Wait ") +
                         formatFixed(waitShare, 0) + TroubleshooterPrintText::tr("% | I/O ") +
                         formatFixed(ioShare, 0) + TroubleshooterPrintText::tr("% | Processing ") +
                         formatFixed(processingShare, 0) + QLatin1Char('%'),
                     lineFont(), Qt::black);
    // The same test as for the shares: without elapsed time there is nothing to divide into
    // slices, so heading and pie are both left out.
    if (t.elapsed >= 1) {
        analysis.addText(TroubleshooterPrintText::tr("Time Breakdown"), sectionFont(), Qt::black);
        auto pie = std::make_shared<PieChart>();
        pie->data = {{TroubleshooterPrintText::tr("Wait"), static_cast<double>(t.wait),
                      chartColor(SystemColor::orange, false)},
                     {TroubleshooterPrintText::tr("I/O"), static_cast<double>(t.io),
                      chartColor(SystemColor::red, false)},
                     {TroubleshooterPrintText::tr("Processing"), static_cast<double>(t.processing),
                      chartColor(SystemColor::blue, false)}};
        addChart(analysis, pie, 200);
    }
    // Advice is printed whether or not there was elapsed time. Its lines are joined into one text,
    // each with a bullet, so they go onto the page as a single item.
    const BottleneckAdvice advice = printedBottleneckAdvice(dominant);
    analysis.addText(advice.title, sectionFont(), Qt::black);
    QStringList lines;
    for (const QString& line : advice.lines)
        lines << QStringLiteral("\u2022 ") + line;
    analysis.addText(lines.join(QLatin1Char('\n')), printFont(9), Qt::black);
    pages.push_back(std::move(analysis));

    const CallAnalysis& results = state.analysis;
    if (!results.opsByElapsed.empty()) {
        PrintPage ops(PrintPageHeader{TroubleshooterPrintText::tr("Troubleshooter \u2014 Operations"),
                                      subtitle, printDate},
                      12);
        ops.addText(TroubleshooterPrintText::tr("Operations by Total Elapsed Time"), sectionFont(),
                    Qt::black);
        auto bars = std::make_shared<BarChart>();
        bars->data = results.opsByElapsed;
        bars->orientation = BarOrientation::horizontal;
        bars->barColor = chartColor(SystemColor::blue, false);
        bars->limit = 10;
        // The height is asked for after data, orientation and limit are set, because it is taken
        // from the chart as configured. It uses the same export context that addChart paints with,
        // so measuring and drawing agree.
        addChart(ops, bars, bars->preferredHeight(ChartContext::forExport()));
        pages.push_back(std::move(ops));
    }
    if (!results.topTargets.empty()) {
        // Sort first, then cut: cutting earlier would keep the first targets instead of the most
        // expensive ones. The size test matters too, since resize on a shorter list would pad it
        // with empty rows.
        std::vector<TargetSummary> targets = results.topTargets;
        std::stable_sort(targets.begin(), targets.end(), [](const TargetSummary& a, const TargetSummary& b) {
            return a.totalElapsed > b.totalElapsed;
        });
        if (targets.size() > kTopTargets) targets.resize(kTopTargets);
        PrintPage page(PrintPageHeader{TroubleshooterPrintText::tr("Troubleshooter \u2014 Top Targets"),
                                       subtitle, printDate});
        page.add(PrintableTable(topTargetsPrintColumns(state.lookups), targets, kTargetWidth));
        pages.push_back(std::move(page));
    }
    if (!calls.empty()) {
        // The calls are copied out of the view so they can be reordered without touching the data
        // it shows. The whole set is copied and sorted before the cut, so 500 calls give the 36
        // slowest and 10 calls give all 10.
        std::vector<TopCallStatsEntry> slowest(calls.begin(), calls.end());
        std::stable_sort(slowest.begin(), slowest.end(),
                         [](const TopCallStatsEntry& a, const TopCallStatsEntry& b) {
                             return a.elapsedTime > b.elapsedTime;
                         });
        if (slowest.size() > kPrintedCalls) slowest.resize(kPrintedCalls);
        // Rows that wrap may need a second sheet: it comes under the page's
        // own continued title, each sheet filled with the rows that fit it.
        std::vector<PrintPage> table = printTablePages(
            PrintPageHeader{TroubleshooterPrintText::tr("Troubleshooter \u2014 Top Expensive Calls"),
                            subtitle, printDate},
            subtitle, PrintableTable(callPrintTable(state.lookups), slowest, kTargetWidth),
            static_cast<std::int64_t>(kPrintedCalls), false);
        // The table's sheets arrive as a vector of their own and are moved to the end in order, so
        // they follow the pages built above.
        pages.insert(pages.end(), std::make_move_iterator(table.begin()),
                     std::make_move_iterator(table.end()));
    }
    return pages;
}

// Picks the builder for the snapshot's step. Step 1 and any unexpected number share the default
// branch, in line with what troubleshooterPrintState collects for them.
std::vector<PrintPage> troubleshooterPrintPages(const TroubleshooterPrintState& state,
                                                const QDateTime& printDate) {
    switch (state.step) {
    case 2:
        return clientsPrintPages(state, printDate);
    case 3:
        return analysisPrintPages(state, printDate);
    default:
        return spikesPrintPages(state, printDate);
    }
}

// Uses the same cases as troubleshooterPrintPages, so the name fits the pages; a new step has to
// be added in both. It needs only the step number, so a name can be had without a snapshot.
QString troubleshooterPrintName(int step) {
    switch (step) {
    case 2:
        return TroubleshooterPrintText::tr("Troubleshooter (Clients)");
    case 3:
        return TroubleshooterPrintText::tr("Troubleshooter (Analysis)");
    default:
        return TroubleshooterPrintText::tr("Troubleshooter (Spikes)");
    }
}

} // namespace quorvane
