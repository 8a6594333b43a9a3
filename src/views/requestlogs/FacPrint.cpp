/*
 * Builds the entry table's columns and lays out the log's printed pages from one input read
 * beforehand. facLogPrintPages joins three parts: a summary page, the repeated-message pages and
 * the table pages; of these only the message pages can be stopped. Each part carries the same
 * subtitle, made from the filters and the number of displayed entries. The functions keep no state
 * between calls, and input.results has to be non-null.
 */
#include "views/requestlogs/FacPrint.h"

#include "components/charts/ChartPaint.h"
#include "components/charts/PieChart.h"
#include "components/charts/time/TimeSeriesChart.h"
#include "components/print/PrintText.h"
#include "components/print/PrintableTable.h"
#include "model/ErrorCodes.h"
#include "model/Formatting.h"
#include "model/Timestamps.h"
#include "views/requestlogs/FacController.h"
#include "views/shared/EntryTablePages.h"

#include <QCoreApplication>

namespace quorvane {

namespace {

// Lends the free functions the translation context of FacView, so a text shared with that widget
// needs translating only once.
struct FacPrintText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::FacView)
};

const QString kBullet = QStringLiteral(" \u2022 ");

QString text(Text t) {
    return t.toQString();
}

void addSection(PrintPage& page, const QString& title) {
    page.addText(title, printFont(11, QFont::DemiBold), Qt::black);
}

} // namespace

QString facPrintSubtitle(const FacTableFilters& filters, std::size_t displayedCount) {
    QStringList parts;
    // One entry has its own text. Otherwise the count goes in twice: pluralFormCount lets tr pick
    // the plural form, and arg fills %1 with the formatted number.
    parts << (displayedCount == 1
                  ? FacPrintText::tr("1 entry shown")
                  : FacPrintText::tr("%1 entries shown", nullptr,
                                     pluralFormCount(static_cast<std::int64_t>(displayedCount)))
                        .arg(formatDecimal(static_cast<std::int64_t>(displayedCount))));
    if (filters.severity) parts << FacPrintText::tr("Severity: %1").arg(*filters.severity);
    if (filters.notification) parts << FacPrintText::tr("Type: %1").arg(*filters.notification);
    // The message-pattern filter is not named, although it narrows the count
    // and the printed table.
    if (filters.range)
        parts << formatDateTime(filters.range->lower) + QStringLiteral(" \u2013 ") +
                     formatDateTime(filters.range->upper);
    return parts.join(kBullet);
}

std::vector<DataTableColumn<FacEntry>> facTableColumns() {
    using Column = DataTableColumn<FacEntry>;
    using E = FacEntry;
    std::vector<Column> c;
    // The sort value is a number and not the formatted text: a timestamp of 1500 sorts as 1.5. The
    // other columns leave their sort value empty.
    c.push_back(Column{FacPrintText::tr("Timestamp"), [](const E& e) { return formatDateTime(e.timestamp); },
                       false, [](const E& e) { return static_cast<double>(e.timestamp) / 1000.0; }, 170.0});
    c.push_back(
        Column{FacPrintText::tr("Severity"), [](const E& e) { return text(e.severity); }, false, {}, 70.0});
    c.push_back(Column{
        FacPrintText::tr("Component"), [](const E& e) { return text(e.component); }, false, {}, 110.0});
    c.push_back(
        Column{FacPrintText::tr("Category"), [](const E& e) { return text(e.category); }, false, {}, 100.0});
    Column code{
        FacPrintText::tr("Error Code"), [](const E& e) { return text(e.errorCode); }, false, {}, 80.0};
    // A code with no known text gives an empty tool tip.
    code.toolTip = [](const E& e) {
        return fmErrorDisplayTextFromString(e.errorCode.view()).value_or(QString());
    };
    c.push_back(std::move(code));
    c.push_back(
        Column{FacPrintText::tr("IP"), [](const E& e) { return text(e.ipAddress); }, false, {}, 120.0});
    // This has to stay the last column added before showStartOf, which works on c.back().
    c.push_back(Column{
        FacPrintText::tr("Message"), [](const E& e) { return text(e.message); }, false, {}, std::nullopt});
    // A message may run to a million characters: cells read its start.
    showStartOf(c.back(), [](const E& e) { return e.message.view(); });
    return c;
}

std::vector<DataTableColumn<FacEntry>> facPrintColumns() {
    // Widths go by position, so they have to follow the column order in facTableColumns. The first
    // six columns take 580 on paper against 650 on screen; index 6, the message, is past the array
    // and gets no fixed width.
    static constexpr double kWidths[] = {150, 65, 100, 90, 75, 100};
    auto c = facTableColumns();
    for (std::size_t i = 0; i < c.size(); ++i) {
        c[i].sortValue = {};
        c[i].toolTip = {};
        c[i].width = i < std::size(kWidths) ? std::optional<double>(kWidths[i]) : std::nullopt;
    }
    return c;
}

std::vector<DataTableColumn<FacTopMessageRow>> facMessagePrintColumns() {
    using Column = DataTableColumn<FacTopMessageRow>;
    using R = FacTopMessageRow;
    return {
        Column{FacPrintText::tr("Count"),
               [](const R& r) { return formatDecimal(r.count); },
               false,
               {},
               60.0,
               ColumnAlignment::trailing},
        // The first full message of the pattern, digits and all.
        Column{FacPrintText::tr("Message Pattern"),
               [](const R& r) { return r.example; },
               false,
               {},
               std::nullopt},
    };
}

PrintPage facSummaryPage(const FacPrintInput& input, const QDateTime& printDate) {
    const FacLogResults& r = *input.results;
    const FacSummary& s = r.summary;
    PrintPage page(PrintPageHeader{FacPrintText::tr("Admin Console"),
                                   facPrintSubtitle(input.filters, input.displayedEntries.size()), printDate},
                   12);
    // The total comes from the input and the other figures from the last pass; neither heeds the
    // filters. With 500 entries in the window and 20 left by a filter, the subtitle says 20
    // entries shown and this line still says 500.
    page.addText(
        FacPrintText::tr("Total entries: %1 \u2022 Errors: %2 \u2022 Warnings: %3")
                .arg(formatDecimal(input.dateWindowCount), formatDecimal(s.errorCount),
                     formatDecimal(s.warningCount)) +
            QLatin1Char('\n') +
            FacPrintText::tr("Info: %1 \u2022 CPU alerts: %2 \u2022 Memory alerts: %3")
                .arg(formatDecimal(s.infoCount), formatDecimal(s.cpuAlerts), formatDecimal(s.memoryAlerts)),
        printFont(9), Qt::black);
    // Heading and chart are left out together when there is nothing to plot.
    if (!r.timelineSeries.empty()) {
        addSection(page, FacPrintText::tr("Errors & Warnings Timeline"));
        // The painter callback shares ownership of the chart, since it may run after this function
        // has returned.
        auto chart = std::make_shared<TimeSeriesChart>();
        chart->data = r.timelineSeries;
        chart->yLabel = FacPrintText::tr("Events");
        chart->chartType = TimeSeriesChart::ChartType::line;
        chart->countAxis = true;
        // Printed without a colour scale: the series take the chart's own colours.
        chart->useRangeSelection = false;
        chart->exportFilename = QStringLiteral("Time Series");
        page.addPainted(200, [chart](QPainter& painter, const QRectF& frame) {
            chart->paint(painter, frame, ChartContext::forExport());
        });
    }
    if (!input.componentChartData.empty()) {
        addSection(page, FacPrintText::tr("Components"));
        auto chart = std::make_shared<PieChart>();
        chart->data = input.componentChartData;
        page.addPainted(200, [chart](QPainter& painter, const QRectF& frame) {
            chart->paint(painter, frame, ChartContext::forExport());
        });
    }
    return page;
}

std::optional<std::vector<PrintPage>> facMessagePages(const FacPrintInput& input, const QDateTime& printDate,
                                                      const TablePagesProgress& progress) {
    const auto& rows = input.results->topMessageRows;
    // No messages gives an empty list and not nullopt: the caller takes nullopt as a stopped job
    // and returns no pages at all.
    if (rows.empty()) return std::vector<PrintPage>{};
    const QString subtitle = facPrintSubtitle(input.filters, input.displayedEntries.size());
    const PrintPageHeader first{FacPrintText::tr("Admin Console \u2014 Top Repeated Messages"), subtitle,
                                printDate};
    return printTablePages(first, subtitle, PrintableTable(facMessagePrintColumns(), rows, kPrintTableWidth),
                           kMessagesPerPrintPage, false, progress);
}

// Takes no progress, so this part runs to its end once begun. The rows keep the order of
// displayedEntries.
std::vector<PrintPage> facTablePages(const FacPrintInput& input, const QDateTime& printDate) {
    return printEntryTablePages(FacPrintText::tr("Admin Console \u2014 Table"),
                                facPrintSubtitle(input.filters, input.displayedEntries.size()),
                                facPrintColumns(), input.displayedEntries, printDate, false);
}

std::vector<PrintPage> facLogPrintPages(const FacPrintInput& input, const QDateTime& printDate) {
    // The default progress has no way to stop the build, so the optional holds pages here.
    return *facLogPrintPages(input, printDate, TablePagesProgress{});
}

std::optional<std::vector<PrintPage>> facLogPrintPages(const FacPrintInput& input, const QDateTime& printDate,
                                                       const TablePagesProgress& progress) {
    // Built ahead of the summary, though printed after it, so a stop costs no work on the other
    // two parts.
    std::optional<std::vector<PrintPage>> messages = facMessagePages(input, printDate, progress);
    if (!messages) return std::nullopt;
    std::vector<PrintPage> pages{facSummaryPage(input, printDate)};
    std::vector<PrintPage> table = facTablePages(input, printDate);
    // Moves the pages in behind the summary, messages first and the table last, instead of copying
    // them.
    for (auto* part : {&*messages, &table})
        pages.insert(pages.end(), std::make_move_iterator(part->begin()),
                     std::make_move_iterator(part->end()));
    return pages;
}

} // namespace quorvane
