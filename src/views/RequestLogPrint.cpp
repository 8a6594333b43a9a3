#include "views/RequestLogPrint.h"

#include "components/TableStyle.h"
#include "components/charts/ChartPaint.h"
#include "components/charts/PieChart.h"
#include "components/charts/TimeSeriesChart.h"
#include "components/print/PrintText.h"
#include "components/print/PrintableTable.h"
#include "components/print/TablePages.h"
#include "model/Formatting.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QPainter>

namespace quorvane {

namespace {

QString trPrint(const char* text) {
    return QCoreApplication::translate("quorvane::RequestLogView", text);
}

const QString kBullet = QStringLiteral(" \u2022 ");

void addSection(PrintPage& page, const QString& title) {
    page.addText(title, printFont(11, QFont::DemiBold), Qt::black);
}

// The address drawn monospaced in the caption size, cut to its cell.
void paintMonospaced(QPainter& painter, const QRect& rect, const QString& text) {
    painter.save();
    const QFont font = tablestyle::monospacedCaptionFont(painter.font());
    painter.setFont(font);
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width()));
    painter.restore();
}

} // namespace

QString requestColumnLabel(const char* label) {
    return trPrint(label);
}

QString requestPrintSubtitle(const RequestTableFilters& filters, std::size_t displayedCount) {
    QStringList parts;
    parts << trPrint("%1 entries shown").arg(formatDecimal(static_cast<std::int64_t>(displayedCount)));
    if (filters.errorsOnly) parts << trPrint("Errors only");
    // Every selection that narrows the printed table is named.
    if (filters.errorCode) parts << trPrint("Error: %1").arg(fmErrorDisplayText(*filters.errorCode));
    if (filters.ip) parts << trPrint("IP: %1").arg(*filters.ip);
    if (filters.account) parts << trPrint("Account: %1").arg(*filters.account);
    if (filters.database) parts << trPrint("Database: %1").arg(*filters.database);
    if (filters.range)
        parts << formatDateTime(filters.range->lower) + QStringLiteral(" \u2013 ") +
                     formatDateTime(filters.range->upper);
    return parts.join(kBullet);
}

std::vector<DataTableColumn<RequestErrorCodeRow>> requestErrorCodePrintColumns() {
    using Column = DataTableColumn<RequestErrorCodeRow>;
    using R = RequestErrorCodeRow;
    return {
        Column{trPrint("Code"), [](const R& r) { return QString::number(r.id); }, false, {}, 80.0},
        Column{trPrint("Description"), [](const R& r) { return r.description; }, false, {}, 360.0},
        Column{trPrint("Count"),
               [](const R& r) { return formatDecimal(r.count); },
               false,
               {},
               80.0,
               ColumnAlignment::trailing},
    };
}

std::vector<PrintPage> requestOverviewPages(const RequestPrintInput& input, const QDateTime& printDate) {
    const RequestLogResults& r = *input.results;
    const QString subtitle = requestPrintSubtitle(input.filters, input.displayedCount);
    std::vector<PrintPage> pages;

    PrintPage overview(PrintPageHeader{input.title, subtitle, printDate}, 12);
    overview.addText(trPrint("Errors: %1").arg(formatDecimal(r.summary.errorCount)) + QLatin1Char('\n') +
                         trPrint("Unique IPs: %1 \u2022 Accounts: %2 \u2022 Databases: %3")
                             .arg(r.summary.uniqueIPs)
                             .arg(r.summary.uniqueAccounts)
                             .arg(r.summary.uniqueDatabases),
                     printFont(9), Qt::black);
    if (!input.categoryChartData.empty()) {
        addSection(overview, trPrint("HTTP Methods"));
        auto chart = std::make_shared<PieChart>();
        chart->data = input.categoryChartData;
        overview.addPainted(200, [chart](QPainter& painter, const QRectF& frame) {
            chart->paint(painter, frame, ChartContext::forExport());
        });
    }
    if (!r.timelineSeries.empty()) {
        addSection(overview, trPrint("Request Timeline"));
        auto chart = std::make_shared<TimeSeriesChart>();
        chart->data = r.timelineSeries;
        chart->yLabel = trPrint("Requests");
        chart->chartType = TimeSeriesChart::ChartType::line;
        chart->countAxis = true;
        chart->useRangeSelection = false;
        chart->exportFilename = QStringLiteral("Time Series");
        overview.addPainted(220, [chart](QPainter& painter, const QRectF& frame) {
            chart->paint(painter, frame, ChartContext::forExport());
        });
    }
    const auto& codes = r.errorCodeRows;
    if (!codes.empty() && codes.size() <= kOverviewErrorCodeLimit) {
        addSection(overview, trPrint("Error Codes"));
        overview.add(PrintableTable(requestErrorCodePrintColumns(), codes, kPrintTableWidth));
    }
    pages.push_back(std::move(overview));

    if (codes.size() > kOverviewErrorCodeLimit) {
        const QString title = input.title + QStringLiteral(" \u2014 ") + trPrint("Error Codes");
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
    c[5].renderView = [](QPainter& painter, const QRect& rect, const FmdapiEntry& e) {
        paintMonospaced(painter, rect, e.ipAddress.toQString());
    };
    c.push_back(DataTableColumn<FmdapiEntry>{
        trPrint("Database"),
        [](const FmdapiEntry& e) { return e.database ? e.database.toQString() : QStringLiteral("-"); },
        false,
        {},
        140.0});
    return c;
}

std::vector<DataTableColumn<FmdapiEntry>> fmdapiPrintColumns() {
    return requestPrintColumns(fmdapiTableColumns(), {150, 55, 160, 60, 220, 100, 110, 120});
}

std::vector<DataTableColumn<FmodataEntry>> fmodataTableColumns() {
    return requestEntryColumns<FmodataEntry>();
}

std::vector<DataTableColumn<FmodataEntry>> fmodataPrintColumns() {
    return requestPrintColumns(fmodataTableColumns(), {150, 55, 160, 60, 240, 110, 120});
}

} // namespace quorvane
