#pragma once

// The printed pages of the Top Call Stats screen: the summary with the time
// breakdown and the elapsed-time trend, the Top Operations of the chosen
// metric and the client hot spots, the top targets, then the first 50 calls
// the table shows, 36 to a page. The pages reflect the date window and the
// call table's filters at the moment of the request: the figures and charts
// cover the whole date window and say so while a filter narrows the table.
// Built on the print job's thread.

#include "analysis/TopCallStatsAnalysis.h"
#include "components/charts/ChartData.h"
#include "components/print/PrintPage.h"
#include "ddr/DDRResolver.h"
#include "model/EntryView.h"

#include <QDateTime>
#include <memory>
#include <optional>
#include <vector>

namespace quorvane {

class TimeSeriesChart;

struct TopCallStatsPrintState {
    std::shared_ptr<const TopCallStatsResults> results; // never null
    OperationMetric operationMetric = OperationMetric::calls;
    EntryView<TopCallStatsEntry> displayEntries; // the table's rows in stored order
    std::optional<QString> operationFilter;
    // The heat-map cell that narrows the rows, named as its chip names it
    // ("Mar 5 (Tue) 9:00–9:59"); none while no cell does.
    std::optional<QString> heatmapCell;
    OptionalDateRange committedRange;
    std::shared_ptr<const DDRLookups> ddrLookups; // never null
};

// "<n> entries shown", "Operation: <op>", the heat-map cell and the committed
// range, joined by " • ": every filter that narrows the printed calls.
QString topCallStatsPrintSubtitle(const TopCallStatsPrintState& state);
// The donut of where the time went: Wait (orange), I/O (red) and Processing
// (blue, elapsed − wait − I/O, never below 0), in microseconds.
std::vector<PieChartDataPoint> topCallTimeBreakdown(const TopCallStatsSummary& summary, bool dark);
// The elapsed-time trends as drawn on screen and on paper: each series keeps
// the colour and legend place of its first appearance in `data`, but the
// "Max Elapsed" series is painted first and the other on top of it. On a
// large log the thinned maxima swing between each bucket's lowest and highest
// value and fill the plot: painted last they would hide the average line.
void setElapsedTrendData(TimeSeriesChart& chart, std::vector<TimeSeriesDataPoint> data, bool dark);
// The value-axis text of the time metrics: a duration of whole microseconds.
QString durationAxisText(double microseconds);

// The four lines of the first page's summary.
QStringList topCallStatsSummaryPrintLines(const TopCallStatsSummary& summary);

// While a filter narrows the call table, the line that heads the pages of
// figures: they cover every call of the date window, whatever the filter,
// which only the call table follows. None without a filter.
std::optional<QString> topCallStatsScopeNote(const TopCallStatsPrintState& state);

std::vector<PrintPage> topCallStatsPrintPages(const TopCallStatsPrintState& state,
                                              const QDateTime& printDate);

} // namespace quorvane
