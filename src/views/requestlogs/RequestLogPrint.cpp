/*
 * Builds the table columns and the printed pages of the request-log screens. The entry columns for
 * paper are the screen's own columns with print widths, so both take their texts from one place.
 * Pages start with an overview drawn from the results in the print input; the error codes join it
 * or follow on pages of their own. The WPE log adds its entry table here, the Data API and OData
 * through the template in the header. Nothing changes between calls: the input, the entries and
 * the print date passed in decide the result.
 */
#include "views/requestlogs/RequestLogPrint.h"

#include "components/OutsideText.h"
#include "components/charts/ChartPaint.h"
#include "components/charts/PieChart.h"
#include "components/print/PrintText.h"
#include "components/print/PrintableTable.h"
#include "components/print/TablePages.h"
#include "components/table/TableStyle.h"
#include "model/Formatting.h"
#include "views/shared/PrintSections.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QPainter>

namespace quorvane {

namespace {

// Gives the free functions below a tr() in the context of RequestLogView, so the pages and the
// screen share one set of translations.
struct RequestPrintText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::RequestLogView)
};

const QString kBullet = QStringLiteral(" \u2022 ");

// The address drawn monospaced in the caption size, cut to its cell. A
// damaged log may hold an "address" of a million characters: only the start
// of the UTF-8 text that the cell can show is read and measured.
void paintMonospaced(QPainter& painter, const QRect& rect, std::string_view utf8) {
    // The font is changed for this cell alone: without the save and restore, whatever is painted
    // next with this painter would come out monospaced too.
    painter.save();
    const QFont font = tablestyle::monospacedCaptionFont(painter.font());
    painter.setFont(font);
    // The reading limit grows with the cell: 1000 for a width of 120, 1600 for a width of 800. The
    // elision below then puts the ellipsis where the text is cut.
    const QString text = elidableStart(utf8Start(utf8, std::max(1000, 2 * rect.width())), rect.width());
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width()));
    painter.restore();
}

} // namespace

// The label reaches tr() as a variable, which Qt's translation tools can't extract, so the literal
// itself must be marked with QT_TRANSLATE_NOOP. The column template in the header goes through
// this function because RequestPrintText is local to this file.
QString requestColumnLabel(const char* label) {
    return RequestPrintText::tr(label);
}

// With 12 entries, errors only and the database "Sales" selected, this gives "12 entries shown •
// Errors only • Database: Sales". A filter that isn't set adds no part, so no stray bullet
// appears.
QString requestPrintSubtitle(const RequestTableFilters& filters, std::size_t displayedCount) {
    QStringList parts;
    // tr() gets the count only to choose the plural form; the digits come from formatDecimal
    // through %1. Zero takes the plural branch.
    parts << (displayedCount == 1
                  ? RequestPrintText::tr("1 entry shown")
                  : RequestPrintText::tr("%1 entries shown", nullptr,
                                         pluralFormCount(static_cast<std::int64_t>(displayedCount)))
                        .arg(formatDecimal(static_cast<std::int64_t>(displayedCount))));
    if (filters.errorsOnly) parts << RequestPrintText::tr("Errors only");
    // Every selection that narrows the printed table is named.
    if (filters.errorCode)
        parts << RequestPrintText::tr("Error: %1").arg(fmErrorDisplayText(*filters.errorCode));
    // Each name is put into its own text by a single arg() call, so a "%1" inside an account or
    // database name is printed as it stands and not taken for a placeholder.
    if (filters.ip) parts << RequestPrintText::tr("IP: %1").arg(*filters.ip);
    if (filters.account) parts << RequestPrintText::tr("Account: %1").arg(*filters.account);
    if (filters.database) parts << RequestPrintText::tr("Database: %1").arg(*filters.database);
    if (filters.range)
        parts << formatDateTime(filters.range->lower) + QStringLiteral(" \u2013 ") +
                     formatDateTime(filters.range->upper);
    return parts.join(kBullet);
}

// The rows print in the order they have in the results, as no column here has a sort value. The
// widths are 80, 360 and 80, together 520.
std::vector<DataTableColumn<RequestErrorCodeRow>> requestErrorCodePrintColumns() {
    using Column = DataTableColumn<RequestErrorCodeRow>;
    using R = RequestErrorCodeRow;
    Column description{
        RequestPrintText::tr("Description"), [](const R& r) { return r.description; }, false, {}, 360.0};
    description.kind = ColumnKind::text;
    return {
        Column{
            RequestPrintText::tr("Code"), [](const R& r) { return QString::number(r.id); }, false, {}, 80.0},
        std::move(description),
        Column{RequestPrintText::tr("Count"),
               [](const R& r) { return formatDecimal(r.count); },
               false,
               {},
               80.0,
               ColumnAlignment::trailing},
    };
}

// Returned by value and still open for more sections: requestOverviewPages adds the error codes
// below the charts. The summary lines arrive translated, with a line feed between them.
PrintPage requestOverviewPage(const RequestPrintInput& input, const QString& summaryLines,
                              const QString& categoryTitle, const QDateTime& printDate) {
    const RequestLogResults& r = *input.results;
    PrintPage overview(
        PrintPageHeader{input.title, requestPrintSubtitle(input.filters, input.displayedCount), printDate},
        12);
    overview.addText(summaryLines, printFont(9), Qt::black);
    if (!input.categoryChartData.empty()) {
        addPrintSection(overview, categoryTitle);
        // The painting callback holds the chart by shared pointer, so the chart outlives this
        // function for as long as the page keeps the callback.
        auto chart = std::make_shared<PieChart>();
        chart->data = input.categoryChartData;
        overview.addPainted(200, [chart](QPainter& painter, const QRectF& frame) {
            chart->paint(painter, frame, ChartContext::forExport());
        });
    }
    // The heading is added inside the condition, so an empty timeline leaves no title over a blank
    // space.
    if (!r.timelineSeries.empty()) {
        addPrintSection(overview, RequestPrintText::tr("Request Timeline"));
        addPrintTimeline(overview, r.timelineSeries, RequestPrintText::tr("Requests"));
    }
    return overview;
}

// The number of codes decides where they go: none adds nothing, 1 to 10 go on the overview, and
// from 11 on they get pages of their own. With 70 codes those pages hold 32, 32 and 6.
std::vector<PrintPage> requestOverviewPages(const RequestPrintInput& input, const QDateTime& printDate) {
    const RequestLogResults& r = *input.results;
    const QString subtitle = requestPrintSubtitle(input.filters, input.displayedCount);
    std::vector<PrintPage> pages;
    PrintPage overview = requestOverviewPage(
        input,
        RequestPrintText::tr("Errors: %1").arg(formatDecimal(r.summary.errorCount)) + QLatin1Char('\n') +
            RequestPrintText::tr("Unique IPs: %1 \u2022 Accounts: %2 \u2022 Databases: %3")
                .arg(formatDecimal(r.summary.uniqueIPs), formatDecimal(r.summary.uniqueAccounts),
                     formatDecimal(r.summary.uniqueDatabases)),
        RequestPrintText::tr("HTTP Methods"), printDate);
    const auto& codes = r.errorCodeRows;
    if (!codes.empty() && codes.size() <= kOverviewErrorCodeLimit) {
        addPrintSection(overview, RequestPrintText::tr("Error Codes"));
        overview.add(PrintableTable(requestErrorCodePrintColumns(), codes, kPrintTableWidth));
    }
    // The overview is moved away here, so whatever belongs on it must be added before this line.
    pages.push_back(std::move(overview));

    if (codes.size() > kOverviewErrorCodeLimit) {
        const QString title = input.title + QStringLiteral(" \u2014 ") + RequestPrintText::tr("Error Codes");
        std::vector<PrintPage> codePages =
            printTablePages(PrintPageHeader{title, subtitle, printDate}, subtitle,
                            PrintableTable(requestErrorCodePrintColumns(), codes, kPrintTableWidth),
                            kErrorCodesPerPrintPage, false);
        pages.insert(pages.end(), std::make_move_iterator(codePages.begin()),
                     std::make_move_iterator(codePages.end()));
    }
    return pages;
}

std::vector<DataTableColumn<FmdapiEntry>> fmdapiTableColumns() {
    auto c = requestEntryColumns<FmdapiEntry>();
    // Index 5 is the IP column of requestEntryColumns, so a change of order there must be followed
    // here. Only the drawing is replaced; the column's text stays as it was for search, copy and
    // paper.
    c[5].renderView = [](QPainter& painter, const QRect& rect, const FmdapiEntry& e) {
        paintMonospaced(painter, rect, e.ipAddress.view());
    };
    c.push_back(DataTableColumn<FmdapiEntry>{
        RequestPrintText::tr("Database"),
        [](const FmdapiEntry& e) { return e.database ? e.database.toQString() : QStringLiteral("-"); },
        false,
        {},
        140.0});
    return c;
}

std::vector<DataTableColumn<FmdapiEntry>> fmdapiPrintColumns() {
    // One width for each of the eight columns, in their order: a column added to the table needs a
    // width here as well.
    return entryPrintColumns(fmdapiTableColumns(), {150, 55, 160, 60, 220, 100, 110, 120});
}

std::vector<DataTableColumn<FmodataEntry>> fmodataTableColumns() {
    // The shared columns are taken as they are, so the addresses keep the normal cell drawing.
    return requestEntryColumns<FmodataEntry>();
}

std::vector<DataTableColumn<FmodataEntry>> fmodataPrintColumns() {
    return entryPrintColumns(fmodataTableColumns(), {150, 55, 160, 60, 240, 110, 120});
}

// WpeEntry names its fields differently from the other two logs, so the shared template can't
// serve it. Positions matter: index 3 is used below, and wpePrintColumns relies on index 6.
std::vector<DataTableColumn<WpeEntry>> wpeTableColumns() {
    using Column = DataTableColumn<WpeEntry>;
    using E = WpeEntry;
    std::vector<Column> c;
    // The division keeps the fraction: timestamps 1500 and 1999 sort as 1.5 and 1.999, where a
    // whole-number division would make them equal.
    c.push_back(Column{RequestPrintText::tr("Timestamp"),
                       [](const E& e) { return formatDateTime(e.timestamp); }, false,
                       [](const E& e) { return static_cast<double>(e.timestamp) / 1000.0; }, 170.0});
    c.push_back(Column{RequestPrintText::tr("Severity"),
                       [](const E& e) { return e.severity.toQString(); },
                       false,
                       {},
                       80.0});
    Column ip{RequestPrintText::tr("Client IP"),
              [](const E& e) { return e.clientIP.toQString(); },
              false,
              {},
              120.0};
    ip.renderView = [](QPainter& painter, const QRect& rect, const E& e) {
        paintMonospaced(painter, rect, e.clientIP.view());
    };
    c.push_back(std::move(ip));
    c.push_back(Column{RequestPrintText::tr("Account"),
                       [](const E& e) { return e.accountName.toQString(); },
                       false,
                       {},
                       120.0});
    c.push_back(Column{RequestPrintText::tr("Module"),
                       [](const E& e) { return e.moduleType.toQString(); },
                       false,
                       {},
                       70.0});
    // Sorted by the code itself, not by the digits of its text.
    c.push_back(Column{RequestPrintText::tr("FM Error"),
                       [](const E& e) { return fmErrorDisplayText(e.fmErrorCode); }, false,
                       [](const E& e) { return static_cast<double>(e.fmErrorCode); }, 200.0});
    c.back().kind = ColumnKind::name; // a code with its words: wraps on paper
    // Sorted by the number, since the formatted sizes don't order as text the way the amounts do.
    c.push_back(Column{RequestPrintText::tr("Bytes"), [](const E& e) { return formatBytes(e.returnBytes); },
                       false, [](const E& e) { return static_cast<double>(e.returnBytes); }, 80.0});
    c.push_back(Column{RequestPrintText::tr("Message"),
                       [](const E& e) { return e.message.toQString(); },
                       false,
                       {},
                       std::nullopt});
    // A message or name may run to a million characters: cells read its start.
    showStartOf(c[3], [](const E& e) { return e.accountName.view(); });
    // The last column is Message only at this point: a column appended later must come after this
    // line.
    showStartOf(c.back(), [](const E& e) { return e.message.view(); });
    return c;
}

std::vector<DataTableColumn<WpeEntry>> wpePrintColumns() {
    // Seven widths for eight columns: Message, the last, is given none, as on the screen.
    auto c = entryPrintColumns(wpeTableColumns(), {150, 70, 100, 100, 65, 160, 70});
    // Index 6 is Bytes. The change is made to the paper's list alone, so the screen's column keeps
    // its alignment.
    c[6].alignment = ColumnAlignment::trailing;
    return c;
}

// The overview's subtitle counts input.displayedCount and the table's counts shown.size(), so the
// caller must take both from the same entries. The total comes from windowCount, which the table
// filters don't reduce.
std::vector<PrintPage> wpePrintPages(const RequestPrintInput& input, const EntryView<WpeEntry>& shown,
                                     std::size_t windowCount, const QDateTime& printDate) {
    const RequestSummary& s = input.results->summary;
    const QString lines =
        RequestPrintText::tr("Total requests: %1 \u2022 Errors: %2")
            .arg(formatDecimal(static_cast<std::int64_t>(windowCount)), formatDecimal(s.errorCount)) +
        QLatin1Char('\n') +
        RequestPrintText::tr("Unique IPs: %1 \u2022 Accounts: %2")
            .arg(formatDecimal(s.uniqueIPs), formatDecimal(s.uniqueAccounts));
    std::vector<PrintPage> pages;
    pages.push_back(requestOverviewPage(input, lines, RequestPrintText::tr("Modules"), printDate));
    // The subtitle counts all shown entries, even when the table is cut to its first rows.
    std::vector<PrintPage> table = printEntryTablePages(
        input.title + QStringLiteral(" \u2014 ") +
            requestColumnLabel(QT_TRANSLATE_NOOP("quorvane::RequestLogView", "Table")),
        requestPrintSubtitle(input.filters, shown.size()), wpePrintColumns(), shown, printDate, false);
    pages.insert(pages.end(), std::make_move_iterator(table.begin()), std::make_move_iterator(table.end()));
    return pages;
}

} // namespace quorvane
