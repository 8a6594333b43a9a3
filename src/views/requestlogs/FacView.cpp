/*
 * Puts the log screen on a scrolling page and ties its widgets to a FacController, which holds the
 * state. Clicks on cards and message rows go to the controller; its signals lead back to the
 * refresh methods, which read the controller afresh. Showing the widget starts the background pass
 * and hiding it cancels the pass. Printing works on a copy of the controller's state, so the pages
 * are built without reading the widgets.
 */
#include "views/requestlogs/FacView.h"

#include "ai/AnalyzeWithAI.h"
#include "components/AnalyzingOverlay.h"
#include "components/OutsideText.h"
#include "components/SelectableRowList.h"
#include "components/cards/CardPanel.h"
#include "components/cards/ReflowRowLayout.h"
#include "components/cards/StatCard.h"
#include "components/cards/StatCardGrid.h"
#include "components/charts/ChartExport.h"
#include "components/charts/ChartViews.h"
#include "components/filters/FilterIndicatorBar.h"
#include "components/print/PrintJob.h"
#include "components/print/PrintSequence.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "components/table/DataTableGrid.h"
#include "components/table/DataTableModel.h"
#include "model/Formatting.h"
#include "model/store/DataStore.h"
#include "state/AppState.h"
#include "views/requestlogs/FacController.h"
#include "views/shared/AIAnalysisPrintPages.h"
#include "views/shared/PrintAfterRun.h"
#include "views/shared/TimelineSection.h"
#include "views/shared/ViewHeader.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

namespace quorvane {

namespace {

// Indexes into cards_, so the order has to match the order of the card() calls in the constructor.
enum Card { totalCard, errorsCard, warningsCard, infoCard, cpuCard, memoryCard };

} // namespace

FacView::FacView(AppState& appState, QWidget* parent)
    : QWidget(parent)
    , appState_(appState)
    , controller_(new FacController(appState, this)) {
    setWindowTitle(tr("Admin Console"));
    const ScreenPage page = addScreenPage(this);
    scroll_ = page.scroll;
    QWidget* content = page.content;
    QVBoxLayout* column = page.column;
    subtitleLabel_ = addViewHeader(column, tr("Admin Console"), content);

    auto* grid = new StatCardGrid(content);
    const auto card = [&](const QString& title, const char* symbol, SystemColor color) {
        cards_ << grid->addCard(title, QString::fromLatin1(symbol), paletteColor(color));
    };
    card(tr("Total Entries"), "gearshape.2", SystemColor::blue);
    card(tr("Errors"), "xmark.circle", SystemColor::red);
    card(tr("Warnings"), "exclamationmark.triangle", SystemColor::orange);
    card(tr("Info"), "info.circle", SystemColor::green);
    card(tr("CPU Alerts"), "cpu", SystemColor::orange);
    card(tr("Memory Alerts"), "memorychip", SystemColor::purple);
    cards_[totalCard]->setAction([this] { controller_->clearAllFilters(); });
    // Each action keeps a string_view and not a copy of the text, so the words passed in have to
    // outlive the cards.
    const auto severity = [this](std::string_view word) {
        return [this, word] { controller_->toggleSeverityFilter(QString::fromLatin1(word)); };
    };
    cards_[errorsCard]->setAction(severity(kFacErrorWord));
    cards_[warningsCard]->setAction(severity(kFacWarningWord));
    cards_[infoCard]->setAction(severity(kFacInfoWord));
    const auto alert = [this](std::string_view text) {
        return [this, text] { controller_->toggleNotificationFilter(QString::fromLatin1(text)); };
    };
    cards_[cpuCard]->setAction(alert(kFacCpuAlert));
    cards_[memoryCard]->setAction(alert(kFacMemoryAlert));
    column->addWidget(grid);

    // Colours are keyed by series name, so the names here have to match those in timelineSeries.
    // The section is handed the controller's own range object, so a range committed there also
    // narrows the rows.
    timeline_ = new TimelineSection(tr("Event Timeline"), tr("Events"),
                                    ColorMap{{facErrorsSeriesName(), paletteColor(SystemColor::red)},
                                             {facWarningsSeriesName(), paletteColor(SystemColor::orange)}},
                                    QStringLiteral("Admin Console Event Timeline"),
                                    controller_->timelineRange(), content);
    column->addWidget(timeline_);
    column->addWidget(buildChartsRow(content));

    filterBar_ = new FilterIndicatorBar(
        {}, 0, tr("Clear All Filters"), [this] { controller_->clearAllFilters(); }, content);
    filterBar_->hide();
    column->addWidget(filterBar_);

    table_ = new DataTableView<FacEntry>(
        facTableColumns(), DataTableOptions{50, QStringLiteral("fac"), 0, true, true, tr("Admin Console")},
        content);
    table_->grid()->setFitToRows(true); // the page scrolls; the table is as tall as its rows
    column->addWidget(table_);

    overlay_ = new AnalyzingOverlay(scroll_, tr("Analyzing..."), this);

    connect(&appState_.data(), &DataStore::logFilenamesChanged, this,
            [this] { setOutsideText(subtitleLabel_, subtitle()); });
    setOutsideText(subtitleLabel_, subtitle());
    connect(controller_, &FacController::resultsChanged, this, &FacView::refreshResults);
    connect(controller_, &FacController::computingChanged, overlay_, &AnalyzingOverlay::setActive);
    connect(controller_, &FacController::filtersChanged, this, &FacView::refreshFilters);
    connect(controller_, &FacController::displayedEntriesChanged, this, &FacView::refreshRows);
    connect(&appState_.aiAssistant(), &AIAssistantState::statusChanged, this, &FacView::refreshAnalyzeAction);
    printAfterRun_ = new PrintAfterRun(
        this, [c = controller_] { return c->isComputing(); }, [this] { printDocument(); });
    // computingChanged(false) goes out after the new results are stored but before resultsChanged,
    // so a print started from here has the new figures although the cards may not show them yet.
    connect(controller_, &FacController::computingChanged, printAfterRun_, &PrintAfterRun::runChanged);
    // The request comes through the shared AppState, so a view that is not visible has to ignore
    // it.
    connect(&appState_, &AppState::printRequestChanged, this, [this] {
        if (isVisible()) printAfterRun_->request();
    });
    // The connections report only later changes, so the starting state is pulled in by hand. The
    // results are empty at this point but not null.
    refreshAnalyzeAction();
    refreshResults();
    refreshFilters();
    refreshRows();
}

FacView::~FacView() = default;

QWidget* FacView::analyzingOverlay() const {
    return overlay_;
}

QWidget* FacView::buildChartsRow(QWidget* parent) {
    auto* row = new QWidget(parent);
    // Side by side where both cards have their preferred width, else one
    // below the other: the donut keeps its size and the list its columns.
    auto* layout = new ReflowRowLayout(ReflowRowLayout::SideBySideAt::preferredWidths, row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);

    auto* components = new CardPanel(row);
    components->stack()->addWidget(makeSectionTitle(tr("By Component"), components));
    componentChart_ = new PieChartView(components);
    setChartExportFilename(componentChart_, QStringLiteral("Admin Console By Component"));
    components->stack()->addWidget(componentChart_);
    layout->addWidget(components, 1, Qt::AlignTop);

    auto* messages = new CardPanel(row);
    messageBlock_ = messages;
    messages->stack()->addWidget(makeSectionTitle(tr("Top Repeated Messages"), messages));
    messages->stack()->addWidget(makeSecondaryCaption(tr("Click a row to filter the table"), messages));
    messageList_ =
        new SelectableRowList({RowListColumn{tr("Message"), std::nullopt, Qt::AlignLeft, false, 2, false},
                               RowListColumn{tr("Count"), 70, Qt::AlignRight, true}},
                              240, messages);
    messages->stack()->addWidget(messageList_);
    // The string passed on is the row's key, which refreshResults sets to row.id, so the id has to
    // be the pattern the table filter compares. Clicking the same row twice sets the filter and
    // clears it again.
    connect(messageList_, &SelectableRowList::rowClicked, controller_,
            &FacController::toggleMessagePatternFilter);
    messages->hide();
    layout->addWidget(messages, 1, Qt::AlignTop);
    return row;
}

QString FacView::subtitle() const {
    // The files entries were loaded from: a file that gave none is not named.
    return appState_.data().filenamesWithEntries(LogType::fac);
}

void FacView::refreshResults() {
    // A copy of the shared pointer: the row callback below keeps it, so the list can go on reading
    // these rows after the controller has swapped in newer results.
    const auto results = controller_->results();
    const FacSummary& s = results->summary;
    // Until a pass has delivered, the zeros in the summary are not counts, and cardCountText has
    // to be told so.
    const bool known = controller_->hasResults();
    cards_[errorsCard]->setValue(cardCountText(s.errorCount, known));
    cards_[warningsCard]->setValue(cardCountText(s.warningCount, known));
    cards_[infoCard]->setValue(cardCountText(s.infoCount, known));
    cards_[cpuCard]->setValue(cardCountText(s.cpuAlerts, known));
    cards_[memoryCard]->setValue(cardCountText(s.memoryAlerts, known));
    timeline_->setSeries(results->timelineSeries, results->timelineLeftOut, results->timelineChartedRange);
    componentChart_->setData(controller_->componentChartData());
    messageBlock_->setVisible(!results->topMessageRows.empty());
    messageList_->setRows(results->topMessageRows.size(), [results](std::size_t i) {
        const FacTopMessageRow& row = results->topMessageRows[i];
        // Read at every paint: a tool tip shows no more of an example than this start.
        return RowListRow{row.id,
                          {{row.id}, {formatDecimal(row.count)}},
                          tr("Example: %1").arg(textStart(row.example, kOutsideTextShown))};
    });
}

void FacView::refreshFilters() {
    const auto& severity = controller_->severityFilter();
    const auto& notification = controller_->notificationFilter();
    // The total card stands for the unfiltered table, so a committed range switches it off just as
    // a filter does.
    cards_[totalCard]->setActive(!controller_->hasActiveFilters());
    // An optional without a value never equals a string, so with no severity set none of the three
    // severity cards is active.
    cards_[errorsCard]->setActive(severity == QString::fromLatin1(kFacErrorWord));
    cards_[warningsCard]->setActive(severity == QString::fromLatin1(kFacWarningWord));
    cards_[infoCard]->setActive(severity == QString::fromLatin1(kFacInfoWord));
    cards_[cpuCard]->setActive(notification == QString::fromLatin1(kFacCpuAlert));
    cards_[memoryCard]->setActive(notification == QString::fromLatin1(kFacMemoryAlert));
    messageList_->setSelectedKey(controller_->messagePatternFilter());
}

void FacView::refreshRows() {
    const EntryView<FacEntry>& shown = controller_->displayedEntries();
    table_->setItems(shown);
    // Counts the whole window and not the shown rows. It needs no background pass, so it skips the
    // known check of the other cards.
    cards_[totalCard]->setValue(
        formatDecimal(static_cast<std::int64_t>(controller_->windowEntries().size())));
    // The bar is updated here and not in refreshFilters because it shows the row count too. When a
    // filter cuts 500 rows to 20, filtersChanged fires while the controller still holds 500; by
    // now it holds 20.
    const bool filtered = controller_->hasActiveFilters();
    filterBar_->setVisible(filtered);
    if (filtered)
        filterBar_->setFilters(controller_->activeFilterLabels(), static_cast<std::int64_t>(shown.size()));
}

void FacView::refreshAnalyzeAction() {
    table_->setOnAnalyzeWithAI(
        analyzeWithAIAction<FacEntry>(appState_.aiAssistant(), appState_, LogType::fac));
}

// The results are shared by pointer, and the controller replaces them instead of altering them, so
// a print under way keeps its figures.
FacPrintInput FacView::printInput() const {
    return FacPrintInput{
        controller_->tableFilters(), controller_->results(), controller_->componentChartData(),
        static_cast<std::int64_t>(controller_->windowEntries().size()), controller_->displayedEntries()};
}

std::vector<PrintPage> FacView::printPages() const {
    return facLogPrintPages(printInput(), QDateTime::currentDateTime());
}

PrintJobSpec FacView::printJob() const {
    // Input and time are read here and captured by value, so the pages show the state at the
    // moment the job was made, even if the filters change while they are built.
    const FacPrintInput input = printInput();
    // Only a count above kMessagesPreparedQuickly gets a notice; at or below it the text is empty.
    const std::size_t messages = input.results->topMessageRows.size();
    return viewPrintJob(
        [input, now = QDateTime::currentDateTime()](const TablePagesProgress& progress) {
            return facLogPrintPages(input, now, progress);
        },
        &appState_.aiAssistant(), false, tr("Admin Console"),
        messages > kMessagesPreparedQuickly ? tr("Preparing %1 repeated messages for printing\u2026")
                                                  .arg(formatDecimal(static_cast<std::int64_t>(messages)))
                                            : QString());
}

void FacView::printDocument() {
    PrintJob::print(this, printJob());
}

void FacView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored; only a show made by the program starts a pass.
    if (!event->spontaneous()) controller_->appeared();
}

void FacView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Likewise, minimising the window leaves a running pass alone, while hiding the view from
    // within the program cancels it.
    if (!event->spontaneous()) controller_->disappeared();
}

} // namespace quorvane
