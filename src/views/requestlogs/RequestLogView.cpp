/*
 * Lays out a request-log screen and keeps it in step with its controller. Clicks on cards, rows,
 * codes and the checkbox only ask the controller for a change; its signals then lead to the
 * refresh methods, which read the new state back into the widgets. Results fill the cards and
 * charts, filters move the highlights, and the displayed entries fill the table and its counts.
 * The table is not made in the constructor: attachTable has to run once it exists, and brings
 * everything up to date. Showing and hiding the screen is reported to the controller, and printing
 * goes through PrintAfterRun.
 */
#include "views/requestlogs/RequestLogView.h"

#include "components/AnalyzingOverlay.h"
#include "components/OutsideText.h"
#include "components/cards/CardPanel.h"
#include "components/cards/ReflowRowLayout.h"
#include "components/cards/StatCard.h"
#include "components/cards/StatCardGrid.h"
#include "components/charts/ChartExport.h"
#include "components/charts/ChartViews.h"
#include "components/filters/FilterIndicatorBar.h"
#include "components/print/PrintSequence.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "model/Formatting.h"
#include "model/store/DataStore.h"
#include "views/requestlogs/RequestLogPanels.h"
#include "views/shared/AIAnalysisPrintPages.h"
#include "views/shared/PrintAfterRun.h"
#include "views/shared/TimelineSection.h"
#include "views/shared/ViewHeader.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace quorvane {

namespace {

// The cards that open a panel, by position.
constexpr RequestBreakdown kPanelOfCard[] = {RequestBreakdown::ip, RequestBreakdown::account,
                                             RequestBreakdown::database};
// Cards 0 and 1, the totals, open nothing. Card 2 + i opens kPanelOfCard[i], so card 3 opens the
// accounts.
constexpr int kFirstPanelCard = 2;

} // namespace

// Builds all but the table and the checkbox in its toolbar. refreshFilters uses that checkbox
// without a test, so attachTable must run before a filter can change.
RequestLogView::RequestLogView(AppState& appState, RequestLogSource source, RequestScreenConfig config,
                               QWidget* parent)
    : QWidget(parent)
    , appState_(appState)
    , controller_(new RequestLogController(appState, std::move(source), this))
    , config_(std::move(config)) {
    // Must come before buildChartsRow, which uses the title for the chart's heading and its export
    // filename. The parameter has been moved from by now, so only config_ may be read.
    if (config_.categoryTitle.isEmpty()) config_.categoryTitle = tr("HTTP Methods");
    setWindowTitle(config_.title);
    const ScreenPage page = addScreenPage(this);
    scroll_ = page.scroll;
    tableHost_ = page.content;
    QVBoxLayout* column = page.column;
    subtitleLabel_ = addViewHeader(column, config_.title, tableHost_);

    auto* grid = new StatCardGrid(tableHost_);
    const auto card = [&](const QString& title, const QString& symbol, SystemColor color) {
        cards_ << grid->addCard(title, symbol, paletteColor(color));
    };
    card(tr("Total Requests"), config_.totalSymbol, SystemColor::blue);
    card(tr("Errors"), QStringLiteral("xmark.circle"), SystemColor::red);
    card(tr("Unique IPs"), config_.ipSymbol, SystemColor::green);
    card(tr("Accounts"), QStringLiteral("person"), SystemColor::purple);
    if (config_.databases) card(tr("Databases"), QStringLiteral("cylinder"), SystemColor::cyan);
    // The loop stops at the cards that exist: without databases it covers cards 2 and 3, as there
    // is no card 4.
    for (int i = 0; i < panelCardCount(); ++i)
        cards_[kFirstPanelCard + i]->setAction([this, i] { controller_->togglePanel(kPanelOfCard[i]); });
    column->addWidget(grid);

    notes_ = new QVBoxLayout;
    notes_->setSpacing(6);
    column->addLayout(notes_);

    timeline_ = new TimelineSection(tr("Request Timeline"), tr("Requests"), std::nullopt,
                                    config_.chartName + tr(" Request Timeline"), controller_->timelineRange(),
                                    tableHost_);
    column->addWidget(timeline_);

    panel_ = new RequestBreakdownPanel(tableHost_);
    panel_->hide();
    column->addWidget(panel_);
    // A row only knows its key; the open panel tells which field the key filters. A click that
    // arrives when no panel is open is dropped.
    connect(panel_, &RequestBreakdownPanel::rowClicked, this, [this](const QString& key) {
        if (const auto open = controller_->activePanel()) controller_->toggleSelection(*open, key);
    });
    connect(panel_, &RequestBreakdownPanel::closeClicked, controller_, &RequestLogController::closePanel);

    chartsRow_ = buildChartsRow(tableHost_);
    column->addWidget(chartsRow_);

    filterBar_ = new FilterIndicatorBar(
        {}, 0, tr("Clear All Filters"), [this] { controller_->clearAllFilters(); }, tableHost_);
    filterBar_->hide();
    column->addWidget(filterBar_);

    overlay_ = new AnalyzingOverlay(scroll_, tr("Analyzing..."), this);

    connect(&appState_.data(), &DataStore::logFilenamesChanged, this,
            [this] { setOutsideText(subtitleLabel_, subtitle()); });
    // The signal above comes only with a change, so the first text is set by hand.
    setOutsideText(subtitleLabel_, subtitle());
    connect(controller_, &RequestLogController::resultsChanged, this, &RequestLogView::refreshResults);
    connect(controller_, &RequestLogController::computingChanged, overlay_, &AnalyzingOverlay::setActive);
    connect(controller_, &RequestLogController::panelChanged, this, &RequestLogView::refreshPanel);
    connect(controller_, &RequestLogController::filtersChanged, this, &RequestLogView::refreshFilters);
    connect(controller_, &RequestLogController::displayedEntriesChanged, this, &RequestLogView::refreshRows);
    // The callbacks let PrintAfterRun ask whether a computation is running and start the printing;
    // the connection below tells it when that state changes.
    printAfterRun_ = new PrintAfterRun(
        this, [c = controller_] { return c->isComputing(); }, [this] { printDocument(); });
    connect(controller_, &RequestLogController::computingChanged, printAfterRun_, &PrintAfterRun::runChanged);
    // The request goes out through the shared AppState, so a screen that isn't visible must ignore
    // it, or it would print as well.
    connect(&appState_, &AppState::printRequestChanged, this, [this] {
        if (isVisible()) printAfterRun_->request();
    });
}

RequestLogView::~RequestLogView() = default;

int RequestLogView::panelCardCount() const {
    return config_.databases ? 3 : 2;
}

QWidget* RequestLogView::analyzingOverlay() const {
    return overlay_;
}

QWidget* RequestLogView::buildChartsRow(QWidget* parent) {
    auto* row = new QWidget(parent);
    // Side by side where both cards have their preferred width, else one
    // below the other: the donut keeps its size and the list its columns.
    auto* layout = new ReflowRowLayout(ReflowRowLayout::SideBySideAt::preferredWidths, row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);

    auto* methods = new CardPanel(row);
    methods->stack()->addWidget(makeSectionTitle(config_.categoryTitle, methods));
    methodChart_ = new PieChartView(methods);
    setChartExportFilename(methodChart_, config_.chartName + QLatin1Char(' ') + config_.categoryTitle);
    methods->stack()->addWidget(methodChart_);
    // Both cards have stretch 1 and share the width evenly; the top alignment keeps the shorter
    // one from being stretched to the height of the other.
    layout->addWidget(methods, 1, Qt::AlignTop);

    auto* codes = new CardPanel(row);
    // The whole card is kept, not just the list, so that the heading and the hint disappear along
    // with an empty list.
    errorBlock_ = codes;
    codes->stack()->addWidget(makeSectionTitle(tr("Error Codes"), codes));
    codes->stack()->addWidget(makeSecondaryCaption(tr("Click a row to filter the table"), codes));
    errorList_ = new RequestErrorCodeList(codes);
    codes->stack()->addWidget(errorList_);
    codes->hide();
    connect(errorList_, &RequestErrorCodeList::codeClicked, controller_,
            &RequestLogController::toggleErrorCode);
    layout->addWidget(codes, 1, Qt::AlignTop);
    return row;
}

QWidget* RequestLogView::buildErrorsOnlyToggle(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    errorsOnly_ = new QCheckBox(tr("Errors Only"), box);
    errorsOnly_->setFont(textStyleFont(TextStyle::caption, font()));
    matching_ = makeSecondaryCaption(QString(), box);
    matching_->hide();
    layout->addWidget(errorsOnly_);
    layout->addWidget(matching_);
    // Fires for changes made by code as well as by the user, which is why refreshFilters blocks
    // the checkbox's signals.
    connect(errorsOnly_, &QCheckBox::toggled, controller_, &RequestLogController::setErrorsOnly);
    return box;
}

// Call once, when table() is no longer null; a second call would add another checkbox. The toggle
// comes first because refreshFilters and refreshRows use its widgets. The three refreshes then
// make up for signals that came before the table was there.
void RequestLogView::attachTable() {
    table()->addToolbarContent(buildErrorsOnlyToggle(table()));
    refreshResults();
    refreshFilters();
    refreshRows();
}

QString RequestLogView::subtitle() const {
    // The files entries were loaded from: a file that gave none is not named.
    return appState_.data().filenamesWithEntries(controller_->logType());
}

void RequestLogView::refreshResults() {
    const auto& results = controller_->results();
    const RequestSummary& s = results->summary;
    // Tells a count that is really zero from one that hasn't been computed yet.
    const bool known = controller_->hasResults();
    // Card 0 is left out: it counts the entries of the window and is set in refreshRows.
    cards_[1]->setValue(cardCountText(s.errorCount, known));
    cards_[2]->setValue(cardCountText(s.uniqueIPs, known));
    cards_[3]->setValue(cardCountText(s.uniqueAccounts, known));
    // Without databases there are four cards, and index 4 would be out of range.
    if (config_.databases) cards_[4]->setValue(cardCountText(s.uniqueDatabases, known));
    timeline_->setSeries(results->timelineSeries, results->timelineLeftOut, results->timelineChartedRange);
    methodChart_->setData(controller_->categoryChartData());
    errorList_->setCodes(results, controller_->filters().errorCode);
    errorBlock_->setVisible(!results->errorCodeRows.empty());
    // An open panel still shows the rows of the previous results, so it has to be filled again.
    refreshPanel();
}

// The panel and the charts row take turns: opening a panel hides the row, closing it brings the
// row back. The timeline stays in both cases.
void RequestLogView::refreshPanel() {
    const auto& open = controller_->activePanel();
    for (int i = 0; i < panelCardCount(); ++i)
        cards_[kFirstPanelCard + i]->setActive(open == kPanelOfCard[i]);
    // Filled before it is made visible, so a newly opened panel doesn't appear with the rows of
    // the one before.
    if (open)
        panel_->showPanel(config_.panelSpec(*open), controller_->results(),
                          controller_->filters().selection(*open));
    panel_->setVisible(open.has_value());
    chartsRow_->setVisible(!open);
}

// Moves the highlights without reloading any rows. The code's key must come from errorCodeKey to
// match the list's keys; no code selected clears the highlight.
void RequestLogView::refreshFilters() {
    const RequestTableFilters filters = controller_->filters();
    if (const auto& open = controller_->activePanel()) panel_->setSelection(filters.selection(*open));
    errorList_->setSelectedKey(filters.errorCode ? std::optional(errorCodeKey(*filters.errorCode))
                                                 : std::nullopt);
    // Without the blocker, setChecked would emit toggled and send the controller's own change back
    // to it, for example when "Clear All Filters" unticks the box.
    const QSignalBlocker blocker(errorsOnly_);
    errorsOnly_->setChecked(filters.errorsOnly);
}

void RequestLogView::refreshRows() {
    // The controller may report entries before there is a table; attachTable calls this again
    // later.
    if (!table()) return;
    const FilteredEntries& shown = controller_->displayedEntries();
    const auto count = static_cast<std::int64_t>(shown.size());
    tableSlot_.setRows(shown);
    // Table filters don't lower this number. With 500 entries in the window and 20 left by the
    // filters, the card shows 500 while the filter bar and the matching label are given 20.
    cards_[0]->setValue(formatDecimal(static_cast<std::int64_t>(controller_->windowEntries().size())));
    const bool filtered = controller_->hasActiveFilters();
    filterBar_->setVisible(filtered);
    if (filtered) filterBar_->setFilters(controller_->activeFilterLabels(), count);
    const bool errorsOnly = controller_->filters().errorsOnly;
    matching_->setVisible(errorsOnly);
    // Set even while the label is hidden. The count is what all active filters leave together, not
    // just the errors-only one.
    matching_->setText(
        count == 1 ? tr("1 matching row")
                   : tr("%1 matching rows", nullptr, pluralFormCount(count)).arg(formatDecimal(count)));
}

// Put together anew for each print, so the job reflects the screen as it is at that moment.
PrintJobSpec RequestLogView::printJob() const {
    return viewPrintJob(printBuild(), &appState_.aiAssistant(), false, config_.title);
}

void RequestLogView::printDocument() {
    PrintJob::print(this, printJob());
}

void RequestLogView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt marks events from the window system, such as restoring a minimized window, as
    // spontaneous. They are skipped here and in hideEvent, so minimizing doesn't count as leaving
    // the screen.
    if (!event->spontaneous()) controller_->appeared();
}

void RequestLogView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) controller_->disappeared();
}

} // namespace quorvane
