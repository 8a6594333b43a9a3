/*
 * Defines the sixteen columns of the server statistics table and turns a print state into pages.
 * The paper columns are derived by position from the screen columns, so both show the same texts
 * in the same order. serverStatsPrintPages puts the summary and health lines first, then two pages
 * of charts, then the table. Figures and charts come from the computed results, whereas the
 * subtitle and the table follow the displayed entries and the committed range.
 */
#include "views/stats/ServerStatsPrint.h"

#include "components/charts/time/TimeSeriesChart.h"
#include "model/Formatting.h"
#include "model/Timestamps.h"
#include "views/stats/StatsPrintParts.h"
#include "views/stats/StatsScreenParts.h"

#include <QCoreApplication>

namespace quorvane {

namespace {

// Gives the free functions here a tr() in the context quorvane::ServerStatsView. The
// QT_TRANSLATE_NOOP calls below must name the same context, or their labels would not be found in
// the translations.
struct ServerStatsPrintText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::ServerStatsView)
};

using Column = DataTableColumn<StatsEntry>;
using E = StatsEntry;

// QString::number ignores the locale, so the text has a decimal point everywhere; 97.25 or 8 come
// out with exactly one decimal, the latter as 8.0%.
QString percentText(double value) {
    return QString::number(value, 'f', 1) + QLatin1Char('%');
}

QString rateText(double value) {
    return QString::number(value, 'f', 1);
}

// The label arrives as a marked but untranslated literal and is translated here, at run time. The
// member pointer is captured by value, so one lambda serves whichever count the caller names.
Column integerColumn(const char* label, CompactInt E::*field, double width) {
    return Column{ServerStatsPrintText::tr(label),
                  [field](const E& e) { return QString::number(e.*field); },
                  true,
                  {},
                  width};
}

Column rateColumn(const char* label, CompactReal E::*field, double width) {
    return Column{
        ServerStatsPrintText::tr(label), [field](const E& e) { return rateText(e.*field); }, true, {}, width};
}

// A per-call time, sorted by its microseconds (the texts carry different units).
Column perCallColumn(const char* label, CompactReal E::*field, double width) {
    return Column{ServerStatsPrintText::tr(label),
                  [field](const E& e) { return perCallDurationText(e.*field); }, true,
                  [field](const E& e) { return e.*field; }, width};
}

// A time chart for paper: no hover, no drag, no band.
std::shared_ptr<TimeSeriesChart> printedChart(const std::vector<TimeSeriesDataPoint>& data,
                                              const QString& yLabel) {
    // Shared ownership lets a print page keep the chart after this function has returned.
    auto chart = std::make_shared<TimeSeriesChart>();
    chart->data = data;
    chart->yLabel = yLabel;
    chart->chartType = TimeSeriesChart::ChartType::line;
    chart->exportFilename = QStringLiteral("Time Series");
    return chart;
}

} // namespace

// Counts the displayed entries, so the number shrinks with a committed range. Zero takes the
// plural text, and without a range the subtitle is the count alone.
QString serverStatsPrintSubtitle(const ServerStatsPrintState& state) {
    QStringList parts;
    const auto shown = static_cast<std::int64_t>(state.displayedEntries.size());
    parts << (shown == 1 ? ServerStatsPrintText::tr("1 interval shown")
                         : ServerStatsPrintText::tr("%1 intervals shown", nullptr, pluralFormCount(shown))
                               .arg(formatDecimal(shown)));
    if (state.committedRange) parts << dateRangeText(*state.committedRange);
    return parts.join(printBullet());
}

// The lower limit has to be tested first, or 90 would come out orange. The tone follows the
// unrounded value: 98.96 is shown as 99.0% and is still orange, while exactly 99 has no tone.
std::optional<SystemColor> cacheHitCellTone(double percent) {
    if (percent < 95) return SystemColor::red;
    if (percent < 99) return SystemColor::orange;
    return std::nullopt;
}

// Here high values are the bad ones, so the higher limit is tested first: 2 has no tone, 3 and 4
// are orange, 5 and above red.
std::optional<SystemColor> remoteCallsCellTone(std::int64_t calls) {
    if (calls >= 5) return SystemColor::red;
    if (calls >= 3) return SystemColor::orange;
    return std::nullopt;
}

// serverStatsPrintColumns depends on the number and order of these columns. One that is added,
// removed or moved needs its width changed there, along with the two fixed indexes for the disk
// columns.
std::vector<DataTableColumn<StatsEntry>> serverStatsTableColumns() {
    std::vector<Column> c;
    // Chronological, whatever the locale's date text says.
    c.push_back(Column{ServerStatsPrintText::tr("Timestamp"),
                       [](const E& e) { return formatDateTime(e.timestamp); }, false,
                       [](const E& e) { return static_cast<double>(e.timestamp) / 1000.0; }, 170.0});
    c.push_back(integerColumn(QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "Pro"), &E::proClients, 45));
    c.push_back(integerColumn(QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "Go"), &E::goClients, 40));
    c.push_back(
        integerColumn(QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "WD"), &E::webDirectClients, 40));
    c.push_back(integerColumn(QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "ODBC"), &E::odbcClients, 45));
    c.push_back(integerColumn(QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "DBs"), &E::openDatabases, 40));
    Column cache{ServerStatsPrintText::tr("Cache %"),
                 [](const E& e) { return percentText(e.cacheHitPercent); },
                 true,
                 {},
                 65.0};
    // Paints the same text as the column's text function and adds just the tone, so the printed
    // column, which drops this painter, still shows the same figure.
    cache.renderView = [](QPainter& painter, const QRect& rect, const E& e) {
        paintFigureCell(painter, rect, percentText(e.cacheHitPercent), cacheHitCellTone(e.cacheHitPercent));
    };
    c.push_back(std::move(cache));
    c.push_back(
        rateColumn(QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "Calls/s"), &E::remoteCallsSec, 60));
    Column rcip =
        integerColumn(QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "RCIP"), &E::remoteCallsInProgress, 45);
    // Replaces the plain cell of integerColumn to add the tone; the text is again the one the
    // column already gives.
    rcip.renderView = [](QPainter& painter, const QRect& rect, const E& e) {
        paintFigureCell(painter, rect, QString::number(e.remoteCallsInProgress),
                        remoteCallsCellTone(e.remoteCallsInProgress));
    };
    c.push_back(std::move(rcip));
    c.push_back(perCallColumn(QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "Elapsed/call"),
                              &E::elapsedTimePerCall, 90));
    c.push_back(
        perCallColumn(QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "Wait/call"), &E::waitTimePerCall, 80));
    c.push_back(
        perCallColumn(QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "I/O/call"), &E::ioTimePerCall, 80));
    c.push_back(rateColumn(QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "Net In"), &E::networkKBSecIn, 65));
    c.push_back(
        rateColumn(QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "Net Out"), &E::networkKBSecOut, 65));
    c.push_back(
        rateColumn(QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "Disk Read"), &E::diskKBSecRead, 70));
    c.push_back(
        rateColumn(QT_TRANSLATE_NOOP("quorvane::ServerStatsView", "Disk Write"), &E::diskKBSecWritten, 70));
    return c;
}

std::vector<DataTableColumn<StatsEntry>> serverStatsPrintColumns() {
    std::vector<Column> c = serverStatsTableColumns();
    // One width per column in table order, needed for each index the loop below reaches. Together
    // they take 895 instead of the 1070 of the screen columns.
    const double widths[] = {130, 35, 35, 35, 40, 35, 55, 50, 40, 80, 70, 70, 55, 55, 55, 55};
    for (std::size_t i = 0; i < c.size(); ++i) {
        c[i].width = widths[i];
        // Paper has no sorting, so the sort data goes. Without a painter the cells fall back to
        // their plain text, which also drops the red and orange tones.
        c[i].sortValue = {};
        c[i].renderView = {};
        c[i].numericSort = false;
        // Set explicitly because the numeric flag has just been cleared: the timestamp stays on
        // the leading side and the figures line up on the trailing side.
        c[i].alignment = i == 0 ? ColumnAlignment::leading : ColumnAlignment::trailing;
    }
    // Indexes 14 and 15 are Disk Read and Disk Write, which get shorter labels because their
    // columns shrink from 70 to 55.
    c[14].label = ServerStatsPrintText::tr("Disk R");
    c[15].label = ServerStatsPrintText::tr("Disk W");
    return c;
}

QStringList serverStatsSummaryPrintLines(const ServerStatsSummary& s, std::int64_t dateWindowCount) {
    const QString bullet = printBullet();
    return {ServerStatsPrintText::tr("Intervals: %1").arg(formatDecimal(dateWindowCount)) + bullet +
                ServerStatsPrintText::tr("Max open databases: %1").arg(formatDecimal(s.maxOpenDatabases)) +
                bullet + ServerStatsPrintText::tr("Max clients: %1").arg(formatDecimal(s.maxClients)) +
                bullet + ServerStatsPrintText::tr("Max calls/sec: %1").arg(rateText(s.maxCallsSec)),
            ServerStatsPrintText::tr("Avg cache hit: %1").arg(percentText(s.avgCacheHit)) + bullet +
                ServerStatsPrintText::tr("Min cache hit: %1").arg(percentText(s.minCacheHit))};
}

// The first two lines appear in every case and the other three depend on their flags, so the
// result has two to five lines. Those three messages arrive ready-made in the health data.
QStringList serverStatsHealthPrintLines(const ServerStatsSummary& s, const HealthCheckData& h) {
    const QString dot = QStringLiteral("\u2022 ");
    QStringList lines = {
        dot + ServerStatsPrintText::tr("Cache Hit Ratio: %1 (target 100%)").arg(percentText(s.avgCacheHit)),
        dot + ServerStatsPrintText::tr("Peak concurrent remote calls: %1")
                  .arg(formatDecimal(s.maxRemoteCallsInProgress))};
    if (h.showElapsedSpike) lines << dot + h.elapsedSpikeMessage;
    if (h.showCollection) lines << dot + h.collectionMessage;
    if (h.showCoverage) lines << dot + h.coverageMessage;
    return lines;
}

// state.results must not be null, as it is dereferenced at once. The first three pages are added
// whatever the data, so an empty window still prints them.
std::vector<PrintPage> serverStatsPrintPages(const ServerStatsPrintState& state, const QDateTime& printDate) {
    const ServerStatsResults& r = *state.results;
    const QString subtitle = serverStatsPrintSubtitle(state);
    std::vector<PrintPage> pages;

    PrintPage health(PrintPageHeader{ServerStatsPrintText::tr("Server Stats"), subtitle, printDate}, 10);
    addPrintLines(health, serverStatsSummaryPrintLines(r.summary, state.dateWindowCount));
    addPrintSectionTitle(health, ServerStatsPrintText::tr("Server Health Assessment"));
    addPrintLines(health, serverStatsHealthPrintLines(r.summary, r.healthData));
    pages.push_back(std::move(health));

    // The y labels print as written; the charts never carry the live server's line.
    PrintPage charts(
        PrintPageHeader{ServerStatsPrintText::tr("Server Stats \u2014 Charts"), subtitle, printDate}, 12);
    addPrintSectionTitle(charts, ServerStatsPrintText::tr("Connected Clients Over Time"));
    addPrintChart(charts, printedChart(r.clientChartData, QStringLiteral("Clients")), 220);
    addPrintSectionTitle(charts, ServerStatsPrintText::tr("Performance per Call"));
    addPrintChart(charts, printedChart(r.performanceChartData, QStringLiteral("Microseconds")), 220);
    pages.push_back(std::move(charts));

    PrintPage disk(
        PrintPageHeader{ServerStatsPrintText::tr("Server Stats \u2014 Disk I/O"), subtitle, printDate}, 12);
    addPrintSectionTitle(disk, ServerStatsPrintText::tr("Disk I/O"));
    addPrintChart(disk, printedChart(r.diskIOChartData, QStringLiteral("KB/sec")), 240);
    pages.push_back(std::move(disk));

    // Takes the displayed entries, so a committed range narrows the printed table as it does the
    // one on screen, while the pages before it keep the figures of the whole window.
    appendCappedTablePages(pages, ServerStatsPrintText::tr("Server Stats \u2014 Table"), subtitle,
                           ServerStatsPrintText::tr("first %1 of %2 intervals"), serverStatsPrintColumns(),
                           state.displayedEntries, printDate);
    return pages;
}

} // namespace quorvane
