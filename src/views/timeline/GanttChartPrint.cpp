/*
 * Turns a snapshot of the timeline's state into print pages, using the screen's chart builders
 * with light colours and the snapshot's time zone. Counts, bars and concurrency are worked out
 * from the full session list through the day's indices. Charts are painted later than they are
 * built: each painted block holds a callback that shares ownership of its chart, so it needs
 * neither the state nor the locals of the call that made it. The table comes last and is the one
 * step that can be cancelled, which drops the pages already built as well.
 */
#include "views/timeline/GanttChartPrint.h"

#include "components/charts/ChartPaint.h"
#include "components/print/PrintText.h"
#include "components/print/PrintableTable.h"
#include "components/print/TablePages.h"
#include "model/Formatting.h"
#include "model/Timestamps.h"
#include "views/timeline/GanttChartSections.h"

#include <QCoreApplication>
#include <QPainter>

namespace quorvane {

namespace {

// Gives the free functions below a tr() in the translation context of quorvane::GanttChartView.
struct GanttPrintText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::GanttChartView)
};

constexpr double kTableWidth = 720; // the landscape sheet, so 26 rows of one line each fit
constexpr double kDayChartHeight = 460;
constexpr double kConcurrencyChartHeight = 300;

// Called at paint time by both chart callbacks; only the zone differs from the export defaults, so
// the hours follow the snapshot.
ChartContext printContext(const QTimeZone& zone) {
    ChartContext context = ChartContext::forExport();
    context.zone = zone;
    return context;
}

} // namespace

std::vector<DataTableColumn<GanttSession>> ganttPrintColumns(const QTimeZone& zone) {
    using Column = DataTableColumn<GanttSession>;
    std::vector<Column> c;
    c.push_back(Column{GanttPrintText::tr("Type"),
                       [](const GanttSession& s) { return rawValue(s.sessionType); },
                       false,
                       {},
                       70.0});
    // The zone is captured by value because the columns are returned and used after the reference
    // parameter may be gone.
    c.push_back(Column{GanttPrintText::tr("Start"),
                       [zone](const GanttSession& s) { return formatDateTime(s.startTime, zone); },
                       false,
                       {},
                       140.0});
    c.push_back(Column{GanttPrintText::tr("Duration"),
                       [](const GanttSession& s) { return s.durationText(); },
                       false,
                       {},
                       80.0,
                       ColumnAlignment::trailing});
    c.push_back(Column{GanttPrintText::tr("Status"),
                       [](const GanttSession& s) { return rawValue(s.status); },
                       false,
                       {},
                       90.0});
    // A schedule's name wins; the script's name is printed only for a session without one.
    c.push_back(Column{GanttPrintText::tr("Script / Schedule"),
                       [](const GanttSession& s) { return s.scheduleName ? *s.scheduleName : s.scriptName; },
                       false,
                       {},
                       200.0});
    c.push_back(
        Column{GanttPrintText::tr("Account"),
               [](const GanttSession& s) { return s.accountName ? *s.accountName : QStringLiteral("-"); },
               false,
               {},
               110.0});
    // The only column given no width; the other six add up to 690 against a kTableWidth of 720.
    // Several names share one cell as "A, B", and a session without databases leaves it blank.
    c.push_back(Column{GanttPrintText::tr("Databases"),
                       [](const GanttSession& s) {
                           QStringList names;
                           for (const QString& name : s.databases)
                               names << name;
                           return names.join(QStringLiteral(", "));
                       },
                       false,
                       {},
                       std::nullopt});
    return c;
}

// The callback never answers false, so the table is not cancelled and the result can be
// dereferenced. A new reason to return nothing in the overload below would break this.
std::vector<PrintPage> ganttPrintPages(const GanttPrintState& state, const QDateTime& printDate) {
    return *ganttPrintPages(state, printDate, [](double) { return true; });
}

std::optional<std::vector<PrintPage>> ganttPrintPages(const GanttPrintState& state,
                                                      const QDateTime& printDate,
                                                      const TablePagesProgress& progress) {
    // The indices in state.day point into this list, so the two must come from the same snapshot.
    const std::vector<GanttSession>& sessions = *state.sessions;
    const GanttDayCounts counts = ganttDayCounts(sessions, state.day);
    const QString summary = ganttPrintSummary(counts);
    const QString dayText = formatDateTime(state.dayStart, state.zone);
    const QFont lineFont = printFont(9);
    std::vector<PrintPage> pages;

    PrintPage day(PrintPageHeader{GanttPrintText::tr("Server Activity Timeline \u2014 %1").arg(dayText),
                                  summary, printDate},
                  10);
    // One problem of any kind prints all three numbers: 0 errors, 2 aborted and 1 running add up
    // to 3 and give a line that includes the 0.
    if (counts.scriptingErrors + counts.aborted + counts.running >= 1)
        day.addText(GanttPrintText::tr("Problems: %1 scripting error(s), %2 aborted, %3 still running")
                        .arg(formatDecimal(counts.scriptingErrors), formatDecimal(counts.aborted),
                             formatDecimal(counts.running)),
                    lineFont, Qt::black);
    const GanttBars bars = ganttBuildBars(sessions, state.day, state.dayStart, state.dayEnd);
    // Tested on the bars, which are what the chart draws, while the table further down tests the
    // day's indices.
    if (bars.bars.empty()) {
        day.addText(GanttPrintText::tr("No sessions on this day."), lineFont, Qt::black);
    } else {
        auto chart = makeGanttChart(sessions, bars, state.dayStart, state.dayEnd, false, state.zone);
        // A local copy, so that the callback captures the zone itself and no reference to the
        // state.
        const QTimeZone zone = state.zone;
        day.addPainted(kDayChartHeight, [chart, zone](QPainter& painter, const QRectF& frame) {
            chart->paint(painter, frame, printContext(zone));
        });
    }
    pages.push_back(std::move(day));

    const auto series = ganttConcurrencySeries(sessions, state.day, state.dayStart);
    // The peak is that of the sampled moments: sessions that all fall between two samples give 0
    // and no page.
    if (ganttConcurrencyPeak(series) >= 1) {
        PrintPage concurrency(
            PrintPageHeader{GanttPrintText::tr("Server Activity \u2014 Concurrent Sessions"), summary,
                            printDate},
            10);
        auto chart = makeConcurrencyChart(series, state.dayStart, state.dayEnd, false);
        const QTimeZone zone = state.zone;
        concurrency.addPainted(kConcurrencyChartHeight,
                               [chart, zone](QPainter& painter, const QRectF& frame) {
                                   chart->paint(painter, frame, printContext(zone));
                               });
        pages.push_back(std::move(concurrency));
    }

    if (!state.day.empty()) {
        // The state is const, so a copy of the indices is sorted and the rows are then copied out
        // in that order.
        SessionIndices order = state.day;
        ganttSortByStartTime(sessions, order);
        std::vector<GanttSession> rows;
        rows.reserve(order.size());
        for (std::uint32_t i : order)
            rows.push_back(sessions[i]);
        const auto columns = ganttPrintColumns(state.zone);
        std::optional<std::vector<PrintPage>> table = printTablePages(
            PrintPageHeader{GanttPrintText::tr("Server Activity \u2014 Sessions"), summary, printDate},
            summary, PrintableTable(columns, rows, kTableWidth), kGanttSessionsPerPrintPage, true, progress);
        // Cancelled: the day and concurrency pages go too, so the caller gets a whole document or
        // nothing.
        if (!table) return std::nullopt;
        pages.insert(pages.end(), std::make_move_iterator(table->begin()),
                     std::make_move_iterator(table->end()));
    }
    return pages;
}

} // namespace quorvane
