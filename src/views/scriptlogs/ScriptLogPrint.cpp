/*
 * Describes how script logs look as columns and on paper: the column sets of the screen tables and
 * their print forms, the subtitle naming the active selections, and the chart sheets. The print
 * columns are derived from the table's and then adjusted by index, so the order of the push_back
 * calls binds both. scriptChartPages() turns a filled ScriptPrintInput into pages, with
 * HeadedChart holding a bar chart and its heading together.
 */
#include "views/scriptlogs/ScriptLogPrint.h"

#include "components/charts/BarChart.h"
#include "components/charts/ChartPaint.h"
#include "components/print/PrintText.h"
#include "model/ErrorCodes.h"
#include "model/Formatting.h"
#include "model/Timestamps.h"
#include "views/shared/PrintSections.h"

#include <QCoreApplication>
#include <QPainter>

namespace quorvane {

namespace {

// Gives the free functions here a tr() in the translation context of ScriptLogView, so their texts
// are looked up with that view's.
struct ScriptPrintText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::ScriptLogView)
};

const QString kDash = QStringLiteral("-");

// A chart under its heading, never parted: when the chart has to go on to
// the next sheet, its heading goes with it.
class HeadedChart : public PrintBlock {
public:
    // The paint function keeps its own share of the chart, so the BarChart lives as long as the
    // block that draws it.
    HeadedChart(const QString& heading, std::shared_ptr<const BarChart> chart, double chartHeight,
                double spacing)
        : heading_(std::make_shared<PrintText>(heading, printFont(11, QFont::DemiBold), Qt::black))
        , chart_(std::make_shared<PrintPainted>(chartHeight,
                                                [chart](QPainter& painter, const QRectF& frame) {
                                                    chart->paint(painter, frame, ChartContext::forExport());
                                                }))
        , spacing_(spacing) {}

    // Has to run before paint(), which places the chart by the heading height measured here. A
    // heading of 14 with a spacing of 12 and a chart of 200 gives 226, the chart starting 26 down.
    double layout(double width) override {
        headingHeight_ = heading_->layout(width);
        return headingHeight_ + spacing_ + chart_->layout(width);
    }
    void paint(QPainter& painter, QPointF topLeft) const override {
        heading_->paint(painter, topLeft);
        chart_->paint(painter, topLeft + QPointF(0, headingHeight_ + spacing_));
    }

private:
    std::shared_ptr<PrintText> heading_;
    std::shared_ptr<PrintPainted> chart_;
    double spacing_;
    double headingHeight_ = 0;
};

void addBarChart(PrintPage& page, const ScriptPrintChart& setup) {
    auto chart = std::make_shared<BarChart>();
    chart->data = setup.data;
    chart->orientation = BarOrientation::horizontal;
    chart->barColor = setup.color;
    chart->limit = static_cast<int>(kScriptTopListSize);
    // The height is worked out for the bars within the limit; counting the whole of a longer list
    // would reserve blank space below them.
    const double height =
        barChartHeight(BarOrientation::horizontal, std::min(setup.data.size(), kScriptTopListSize));
    page.add(std::make_shared<HeadedChart>(setup.heading, std::move(chart), height, page.spacing()));
}

// A stored 0 is a value and prints as 0; the substitute is for an absent number. The digits come
// without grouping, which suits codes and step numbers.
QString number(const std::optional<std::int64_t>& value, const QString& absent) {
    return value ? QString::number(*value) : absent;
}

QString text(const OptText& value) {
    return value ? value.toQString() : kDash;
}

// The start of `value` a cell shows (see DataTableColumn::shownText); the dash when absent.
QString shownStart(const OptText& value, qsizetype limit) {
    return value ? utf8Start(value.valueOr({}), limit) : kDash;
}

// Milliseconds to seconds with the fraction kept: 1500 gives 1.5.
double timestampSeconds(std::int64_t timestamp) {
    return static_cast<double>(timestamp) / 1000.0;
}

} // namespace

QString scriptPrintTableWord() {
    return ScriptPrintText::tr("Table");
}

// Joins the parts that apply, the count first: three errors narrowed to a script named Invoice
// read "3 errors shown • Script: Invoice".
QString scriptPrintSubtitle(ScriptLogKind kind, const ScriptTableFilters& filters,
                            std::size_t displayedCount) {
    const bool errors = kind == ScriptLogKind::errors;
    const QString count = formatDecimal(static_cast<std::int64_t>(displayedCount));
    QStringList parts;
    // A count of one has a text of its own without a placeholder. In the other branch the number
    // given to tr() picks the plural form, and arg() puts in the formatted count.
    if (displayedCount == 1)
        parts << (errors ? ScriptPrintText::tr("1 error shown") : ScriptPrintText::tr("1 event shown"));
    else
        parts << (errors ? ScriptPrintText::tr("%1 errors shown", nullptr,
                                               pluralFormCount(static_cast<std::int64_t>(displayedCount)))
                         : ScriptPrintText::tr("%1 events shown", nullptr,
                                               pluralFormCount(static_cast<std::int64_t>(displayedCount))))
                     .arg(count);
    if (filters.script) parts << ScriptPrintText::tr("Script: %1").arg(*filters.script);
    // The same field holds a step in the errors log and a schedule in the events log.
    if (filters.detail)
        parts << (errors ? ScriptPrintText::tr("Step: %1") : ScriptPrintText::tr("Schedule: %1"))
                     .arg(*filters.detail);
    // Every selection that narrows the printed table is named, the code too.
    if (filters.errorCode)
        parts << ScriptPrintText::tr("Error: %1").arg(fmErrorDisplayText(*filters.errorCode));
    if (filters.range)
        parts << formatDateTime(filters.range->lower) + QStringLiteral(" \u2013 ") +
                     formatDateTime(filters.range->upper);
    return parts.join(QStringLiteral(" \u2022 "));
}

// The first two pages are added even when their charts have no data, the third when it has some,
// so the result has two pages or three. A chart or timeline without data is left out together with
// its heading.
std::vector<PrintPage> scriptChartPages(const ScriptPrintInput& input, const QDateTime& printDate) {
    std::vector<PrintPage> pages;
    PrintPage overview(PrintPageHeader{input.title, input.subtitle, printDate}, 12);
    overview.addText(input.summaryLines, printFont(9), Qt::black);
    if (!input.timeline.empty()) {
        addPrintSection(overview, input.timelineHeading);
        addPrintTimeline(overview, input.timeline, input.timelineYLabel);
    }
    pages.push_back(std::move(overview));

    PrintPage charts(PrintPageHeader{input.title + QStringLiteral(" \u2014 ") + ScriptPrintText::tr("Charts"),
                                     input.subtitle, printDate},
                     12);
    if (!input.first.data.empty()) addBarChart(charts, input.first);
    if (!input.second.data.empty()) addBarChart(charts, input.second);
    pages.push_back(std::move(charts));

    if (!input.third.data.empty()) {
        PrintPage third(PrintPageHeader{input.thirdPageTitle, input.subtitle, printDate}, 12);
        addBarChart(third, input.third);
        pages.push_back(std::move(third));
    }
    return pages;
}

// Positions matter beyond this function: the error view draws the Parameter column by its index 8,
// scriptErrorPrintColumns() changes index 5, and its list of widths follows the same order. A
// column added or moved here has to be followed in those places.
std::vector<DataTableColumn<ScriptErrorEntry>> scriptErrorTableColumns() {
    using Column = DataTableColumn<ScriptErrorEntry>;
    using E = ScriptErrorEntry;
    std::vector<Column> c;
    c.push_back(Column{ScriptPrintText::tr("Timestamp"),
                       [](const E& e) { return formatDateTime(e.timestamp); }, false,
                       [](const E& e) { return timestampSeconds(e.timestamp); }, 175.0});
    c.push_back(Column{
        ScriptPrintText::tr("File"), [](const E& e) { return e.filename.toQString(); }, false, {}, 140.0});
    c.push_back(Column{
        ScriptPrintText::tr("Account"), [](const E& e) { return e.username.toQString(); }, false, {}, 120.0});
    c.push_back(Column{ScriptPrintText::tr("Script"),
                       [](const E& e) { return e.scriptName.toQString(); },
                       false,
                       {},
                       190.0});
    c.push_back(Column{
        ScriptPrintText::tr("Step"), [](const E& e) { return e.scriptStep.toQString(); }, false, {}, 160.0});
    // An absent step number leaves the cell empty on screen; the print form swaps in a dash.
    c.push_back(Column{ScriptPrintText::tr("Step #"),
                       [](const E& e) { return number(e.scriptStepNumber, QString()); },
                       true,
                       {},
                       60.0});
    // A code held as a number shows its display text, 0 included; otherwise the raw text from the
    // entry is shown.
    c.push_back(Column{ScriptPrintText::tr("Error"),
                       [](const E& e) {
                           return e.errorCode ? fmErrorDisplayText(*e.errorCode) : e.errorCodeRaw.toQString();
                       },
                       false,
                       {},
                       230.0});
    c.push_back(Column{
        ScriptPrintText::tr("Session"), [](const E& e) { return e.sessionID.toQString(); }, false, {}, 70.0});
    c.push_back(Column{ScriptPrintText::tr("Parameter"),
                       [](const E& e) { return e.parameter.toQString(); },
                       false,
                       {},
                       std::nullopt});
    // A log's names and parameters may run to a million characters: cells read their start.
    showStartOf(c[1], [](const E& e) { return e.filename.view(); });
    showStartOf(c[2], [](const E& e) { return e.username.view(); });
    showStartOf(c[3], [](const E& e) { return e.scriptName.view(); });
    showStartOf(c[4], [](const E& e) { return e.scriptStep.view(); });
    showStartOf(c[7], [](const E& e) { return e.sessionID.view(); });
    showStartOf(c[8], [](const E& e) { return e.parameter.view(); });
    return c;
}

std::vector<DataTableColumn<ScriptErrorEntry>> scriptErrorPrintColumns() {
    // The numbers are print widths, one for each of the nine columns in table order.
    auto c = entryPrintColumns(scriptErrorTableColumns(), {150, 120, 100, 150, 130, 45, 200, 60, 150});
    c[5].accessor = [](const ScriptErrorEntry& e) { return number(e.scriptStepNumber, kDash); };
    c[5].alignment = ColumnAlignment::trailing;
    return c;
}

// Long text columns get a second reader, shownText, that takes just the start of a value. It is
// set by hand here, where the errors table uses showStartOf(), so that an absent value comes out
// as a dash.
std::vector<DataTableColumn<ScriptEventEntry>> scriptEventTableColumns() {
    using Column = DataTableColumn<ScriptEventEntry>;
    using E = ScriptEventEntry;
    std::vector<Column> c;
    c.push_back(Column{ScriptPrintText::tr("Timestamp"),
                       [](const E& e) { return formatDateTime(e.timestamp); }, false,
                       [](const E& e) { return timestampSeconds(e.timestamp); }, 170.0});
    Column code{ScriptPrintText::tr("FM Error"),
                [](const E& e) { return number(e.fmErrorCode, kDash); },
                true,
                {},
                70.0};
    // The tooltip stays empty both without a code and for a code that has no message.
    code.toolTip = [](const E& e) {
        return e.fmErrorCode ? fmErrorMessage(*e.fmErrorCode).value_or(QString()) : QString();
    };
    c.push_back(std::move(code));
    c.push_back(Column{ScriptPrintText::tr("Error Description"),
                       [](const E& e) {
                           // Two cases end in the dash: no code at all, and a code for which no
                           // message is found.
                           const auto message = e.fmErrorCode ? fmErrorMessage(*e.fmErrorCode) : std::nullopt;
                           return message.value_or(kDash);
                       },
                       false,
                       {},
                       200.0});
    // An entry without a count stands for one occurrence, so it shows 1.
    c.push_back(Column{ScriptPrintText::tr("Count"),
                       [](const E& e) { return formatDecimal(e.errorCount.value_or(1)); },
                       true,
                       {},
                       60.0});
    c.push_back(Column{ScriptPrintText::tr("Schedule / Trigger"),
                       [](const E& e) { return text(e.scheduleName); },
                       false,
                       {},
                       160.0});
    c.push_back(Column{
        ScriptPrintText::tr("Database"), [](const E& e) { return text(e.database); }, false, {}, 140.0});
    c.push_back(Column{
        ScriptPrintText::tr("Script"), [](const E& e) { return text(e.scriptName); }, false, {}, 160.0});
    c.push_back(Column{ScriptPrintText::tr("Step #"),
                       [](const E& e) { return number(e.scriptStepNumber, kDash); },
                       true,
                       {},
                       55.0});
    c.push_back(
        Column{ScriptPrintText::tr("Step"), [](const E& e) { return text(e.scriptStep); }, false, {}, 160.0});
    c[4].shownText = [](const E& e, qsizetype limit) { return shownStart(e.scheduleName, limit); };
    c[5].shownText = [](const E& e, qsizetype limit) { return shownStart(e.database, limit); };
    c[6].shownText = [](const E& e, qsizetype limit) { return shownStart(e.scriptName, limit); };
    c[8].shownText = [](const E& e, qsizetype limit) { return shownStart(e.scriptStep, limit); };
    return c;
}

std::vector<DataTableColumn<ScriptEventEntry>> scriptEventPrintColumns() {
    auto c = entryPrintColumns(scriptEventTableColumns(), {150, 60, 190, 50, 150, 130, 150, 50, 150});
    // FM Error, Count and Step #, the number columns, line up on the right.
    for (std::size_t i : {1u, 3u, 7u})
        c[i].alignment = ColumnAlignment::trailing;
    // Paper has no pointer to hover with, so the tooltip set for the screen table is dropped.
    for (auto& column : c)
        column.toolTip = {};
    return c;
}

} // namespace quorvane
