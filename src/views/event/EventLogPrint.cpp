/*
 * Turns a snapshot of the Event log screen into printable pages and defines the columns of its
 * tables. eventLogPrintPages() builds the subtitle once for the page headers, then appends the
 * summary, the schedules and the entry table in that order, leaving out the last two when they
 * have no rows. The screen's table starts from the print columns and adjusts them by position, so
 * both depend on the order in which the columns are pushed.
 */
#include "views/event/EventLogPrint.h"

#include "components/cards/Badge.h"
#include "components/charts/time/TimeSeriesChart.h"
#include "components/print/PrintText.h"
#include "components/print/PrintableTable.h"
#include "components/print/TablePages.h"
#include "components/style/Palette.h"
#include "components/table/DataTableModel.h"
#include "model/Formatting.h"
#include "model/LogEnums.h"
#include "model/Timestamps.h"
#include "views/event/EventLogSections.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <array>

namespace quorvane {

namespace {

// Gives the free functions here a tr() that looks strings up in the EventLogView context; under
// another context name the existing translations would no longer be found.
struct EventPrintText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::EventLogView)
};

const QString kBullet = QStringLiteral(" \u2022 ");

QString orDash(Text text) {
    return text.empty() ? QStringLiteral("-") : text.toQString();
}

} // namespace

// A filter that is not set adds no part, so bullets stand only between parts that exist. With one
// entry, all severities, no category and no range, the untranslated result is just "1 entry
// shown".
QString eventLogPrintSubtitle(const EventLogPrintState& state) {
    QStringList parts;
    const auto shown = static_cast<std::int64_t>(state.displayedEntries.size());
    // The number given to tr() only picks the plural form; the visible number is put in by arg(),
    // already formatted.
    parts << (shown == 1 ? EventPrintText::tr("1 entry shown")
                         : EventPrintText::tr("%1 entries shown", nullptr, pluralFormCount(shown))
                               .arg(formatDecimal(shown)));
    if (state.selectedSeverities.size() < kAllSeverities.size()) {
        QStringList names = severityDisplayNames(state.selectedSeverities);
        // Sorted by the names as shown, so the order follows the text and not the enum.
        names.sort();
        parts << EventPrintText::tr("Severity: ") + names.join(QStringLiteral(", "));
    }
    if (state.categoryFilter) parts << EventPrintText::tr("Category: ") + displayName(*state.categoryFilter);
    if (state.committedRange)
        parts << formatDateTime(state.committedRange->lower) + QStringLiteral(" \u2013 ") +
                     formatDateTime(state.committedRange->upper);
    return parts.join(kBullet);
}

// eventLogTableColumns() addresses these columns by index: 0 timestamp, 1 severity, 2 event ID, 3
// category, 4 server, 5 description. A column inserted before the end shifts those indices and
// would hand widths, sorting and painting to the wrong column.
std::vector<DataTableColumn<EventLogEntry>> eventLogPrintColumns() {
    using Column = DataTableColumn<EventLogEntry>;
    std::vector<Column> c;
    c.push_back(Column{EventPrintText::tr("Timestamp"),
                       [](const EventLogEntry& e) { return formatDateTime(e.timestamp); },
                       false,
                       {},
                       150.0});
    // Prints the severity as the log wrote it, not the display name of the enum value it was
    // classed under.
    c.push_back(Column{EventPrintText::tr("Severity"),
                       [](const EventLogEntry& e) { return orDash(e.severityRaw); },
                       false,
                       {},
                       70.0});
    c.push_back(Column{EventPrintText::tr("Event ID"),
                       [](const EventLogEntry& e) { return QString::number(e.eventId); },
                       false,
                       {},
                       60.0});
    // The names are translated once: a search or an export reads every row,
    // and each translation would wait for the translators' lock.
    std::array<QString, kEventCategoryCount> names;
    // The enum value is the array index, so each category's value has to stay below
    // kEventCategoryCount.
    for (EventCategory category : allEventCategories())
        names[static_cast<std::size_t>(category)] = displayName(category);
    // The lambda captures the array by value, because the column outlives this function's locals.
    c.push_back(
        Column{EventPrintText::tr("Category"),
               [names](const EventLogEntry& e) { return names[static_cast<std::size_t>(e.category)]; },
               false,
               {},
               110.0});
    c.push_back(Column{EventPrintText::tr("Server"),
                       [](const EventLogEntry& e) { return orDash(e.server); },
                       false,
                       {},
                       140.0});
    // The description is the one column without a fixed width. It has to be pushed last, since
    // c.back() below attaches the shortened text to it.
    c.push_back(Column{EventPrintText::tr("Description"),
                       [](const EventLogEntry& e) { return orDash(e.description); },
                       false,
                       {},
                       std::nullopt});
    // A line may run to millions of characters; a cell shows its start.
    c.back().shownText = [](const EventLogEntry& e, qsizetype limit) {
        // This path does not go through orDash(), so it repeats the dash for an empty description.
        return e.description.empty() ? QStringLiteral("-") : utf8Start(e.description.view(), limit);
    };
    return c;
}

std::vector<DataTableColumn<EventLogEntry>> eventLogTableColumns() {
    auto c = eventLogPrintColumns();
    c[0].width = 180.0;
    // Chronological, whatever the locale's date text says.
    c[0].sortValue = [](const EventLogEntry& e) { return static_cast<double>(e.timestamp) / 1000.0; };
    // As wide as the widest known severity's badge; a severity the log
    // writes otherwise ends in "…" when longer, whole in its tool tip.
    c[1].width =
        Badge::columnWidth({Badge::forSeverity(Severity::information), Badge::forSeverity(Severity::warning),
                            Badge::forSeverity(Severity::error), Badge::forSeverity(Severity::other)});
    // Only the drawing changes: the text function taken over from the print columns still returns
    // the raw severity or a dash.
    c[1].renderView = [](QPainter& painter, const QRect& rect, const EventLogEntry& e) {
        Badge::forSeverity(e.severity, e.severityRaw.toQString()).paintInCell(painter, rect);
    };
    c[2].width = 70.0;
    // Event IDs are compared as numbers, so 999 sorts before 1000; as text it would come after.
    c[2].numericSort = true;
    c[3].width = 130.0;
    c[4].width = 180.0;
    return c;
}

std::vector<DataTableColumn<ScheduleSummary>> eventSchedulePrintColumns() {
    using Column = DataTableColumn<ScheduleSummary>;
    // Makes a text function from a pointer to a counter field: number(&ScheduleSummary::runs)
    // reads s.runs and formats it. The pointer is captured by value, so the result stays valid
    // after this function returns.
    const auto number = [](std::int64_t ScheduleSummary::*field) {
        return [field](const ScheduleSummary& s) { return formatDecimal(s.*field); };
    };
    std::vector<Column> c;
    c.push_back(Column{
        EventPrintText::tr("Schedule"), [](const ScheduleSummary& s) { return s.name; }, false, {}, 240.0});
    c.push_back(Column{EventPrintText::tr("Runs"),
                       number(&ScheduleSummary::runs),
                       false,
                       {},
                       70.0,
                       ColumnAlignment::trailing});
    c.push_back(Column{EventPrintText::tr("Script Errors"),
                       number(&ScheduleSummary::scriptErrors),
                       false,
                       {},
                       90.0,
                       ColumnAlignment::trailing});
    c.push_back(Column{EventPrintText::tr("Timeouts"),
                       number(&ScheduleSummary::timeouts),
                       false,
                       {},
                       80.0,
                       ColumnAlignment::trailing});
    c.push_back(Column{EventPrintText::tr("Aborted"),
                       number(&ScheduleSummary::aborted),
                       false,
                       {},
                       80.0,
                       ColumnAlignment::trailing});
    return c;
}

// Reads everything from the state and dereferences results without a test, so the caller has to
// supply a non-null pointer. The order of the push_back calls is the order of the printed pages.
std::vector<PrintPage> eventLogPrintPages(const EventLogPrintState& state, const QDateTime& printDate) {
    constexpr double kTargetWidth = 540;
    const QString title = EventPrintText::tr("Event Log");
    const QString subtitle = eventLogPrintSubtitle(state);
    const EventSummary& s = state.results->summary;
    std::vector<PrintPage> pages;

    PrintPage summary(PrintPageHeader{title, subtitle, printDate}, 12);
    const QFont lineFont = printFont(9);
    // Crashes and aborts are counted from their lists, the other figures are ready-made counters.
    // All of them come from the background results, so the severities and the committed range do
    // not change them.
    summary.addText(EventPrintText::tr("Errors: ") + formatDecimal(s.errorCount) +
                        EventPrintText::tr(" \u2022 Warnings: ") + formatDecimal(s.warningCount) +
                        QLatin1Char('\n') + EventPrintText::tr("Server restarts: ") +
                        formatDecimal(s.restartCount) + EventPrintText::tr(" \u2022 Crashes: ") +
                        formatDecimal(static_cast<std::int64_t>(s.crashes.size())) +
                        EventPrintText::tr(" \u2022 Aborts: ") +
                        formatDecimal(static_cast<std::int64_t>(s.aborts.size())) + QLatin1Char('\n') +
                        EventPrintText::tr("Unique databases: ") + formatDecimal(s.uniqueDatabaseCount) +
                        EventPrintText::tr(" \u2022 Unique schedules: ") +
                        formatDecimal(s.uniqueScheduleCount),
                    lineFont, Qt::black);
    // Without points the heading is left out along with the chart, so it never stands over an
    // empty space.
    if (!state.filteredTimeline.empty()) {
        summary.addText(EventPrintText::tr("Event Timeline"), printFont(11, QFont::DemiBold), Qt::black);
        // The paint callback shares ownership of the chart, which keeps it alive however long
        // after this function the page is painted.
        auto chart = std::make_shared<TimeSeriesChart>();
        chart->data = state.filteredTimeline;
        chart->yLabel = EventPrintText::tr("Events");
        chart->countAxis = true;
        chart->chartType = TimeSeriesChart::ChartType::line;
        // Colours are tied to the series names, so a line keeps its colour when deselected
        // severities remove the others.
        chart->colorScale = ColorMap{{informationSeriesName(), paletteColor(SystemColor::blue, false)},
                                     {warningsSeriesName(), paletteColor(SystemColor::orange, false)},
                                     {errorsSeriesName(), paletteColor(SystemColor::red, false)}};
        chart->useRangeSelection = false;
        chart->exportFilename = QStringLiteral("Time Series");
        summary.addPainted(240, [chart](QPainter& painter, const QRectF& frame) {
            paintChartCentred(painter, *chart, frame, ChartContext::forExport());
        });
    }
    pages.push_back(std::move(summary));

    // The schedules come from the results and not from the displayed entries, so narrowing the
    // rows by severity or time range leaves this table as it is.
    if (!state.results->scheduleSummaries.empty()) {
        // One table of every schedule; a list taller than the sheet continues
        // on further sheets rather than being cut off.
        PrintPage schedules(
            PrintPageHeader{EventPrintText::tr("Event Log \u2014 Server Schedules"), subtitle, printDate});
        schedules.add(
            PrintableTable(eventSchedulePrintColumns(), state.results->scheduleSummaries, kTargetWidth));
        pages.push_back(std::move(schedules));
    }

    const std::size_t total = state.displayedEntries.size();
    if (total > 0) {
        std::vector<EventLogEntry> printed;
        // With 120 displayed entries count is 50 and the subtitle ends in "first 50 of 120
        // entries". With exactly 50 nothing is cut, and the test for more than the limit adds no
        // note.
        const std::size_t count = std::min(total, kEventPrintedEntryLimit);
        printed.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            printed.push_back(state.displayedEntries[i]);
        // A cut table says so, so nobody takes it for the whole list.
        const QString tableSubtitle = total > kEventPrintedEntryLimit
                                          ? subtitle + kBullet +
                                                EventPrintText::tr("first %1 of %2 entries")
                                                    .arg(formatDecimal(static_cast<std::int64_t>(count)),
                                                         formatDecimal(static_cast<std::int64_t>(total)))
                                          : subtitle;
        const auto columns = eventLogPrintColumns();
        const QString tableTitle = EventPrintText::tr("Event Log \u2014 Table");
        // At 36 rows a page, a full set of 50 entries takes two pages, with 36 and 14 rows.
        std::vector<PrintPage> table =
            printTablePages(PrintPageHeader{tableTitle, tableSubtitle, printDate}, tableSubtitle,
                            PrintableTable(columns, printed, kTargetWidth), kEventRowsPerPrintPage, false);
        // The pages are moved out of the temporary vector, which is not used again.
        pages.insert(pages.end(), std::make_move_iterator(table.begin()),
                     std::make_move_iterator(table.end()));
    }
    return pages;
}

} // namespace quorvane
