/*
 * Lays out one script-log screen from its config and keeps it in step with a ScriptLogController,
 * which holds the results, the selections and the rows. Clicks on the bar panels go to the
 * controller and change nothing here directly; its signals then call refreshResults,
 * refreshFilters or refreshRows, which read the new state back. Showing and hiding the screen is
 * passed on to the controller, and print requests go through PrintAfterRun, which can ask whether
 * a computation is running.
 */
#include "views/scriptlogs/ScriptLogView.h"

#include "components/AnalyzingOverlay.h"
#include "components/OutsideText.h"
#include "components/cards/ReflowRowLayout.h"
#include "components/cards/StatCard.h"
#include "components/cards/StatCardGrid.h"
#include "components/print/PrintSequence.h"
#include "model/Formatting.h"
#include "model/store/DataStore.h"
#include "views/scriptlogs/ScriptLogSections.h"
#include "views/shared/AIAnalysisPrintPages.h"
#include "views/shared/PrintAfterRun.h"
#include "views/shared/ViewHeader.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

namespace quorvane {

namespace {

// Position i here belongs to config_.panels[i] and panels_[i]. refreshResults fills the panels by
// the same fixed positions, so a reordering must be made in all these places, or a click on one
// panel would filter by another's category.
constexpr ScriptChart kCharts[] = {ScriptChart::errorCode, ScriptChart::script, ScriptChart::detail};

} // namespace

ScriptLogView::ScriptLogView(AppState& appState, ScriptLogSource source, ScriptScreenConfig config,
                             QWidget* parent)
    : QWidget(parent)
    , appState_(appState)
    , controller_(new ScriptLogController(appState, std::move(source), this))
    , config_(std::move(config)) {
    // From here on only config_ may be read: the parameter config was moved from in the
    // initializer list.
    setWindowTitle(config_.title);
    const ScreenPage page = addScreenPage(this);
    scroll_ = page.scroll;
    tableHost_ = page.content;
    QVBoxLayout* column = page.column;
    subtitleLabel_ = addViewHeader(column, config_.title, tableHost_);

    auto* grid = new StatCardGrid(tableHost_);
    // Cards are appended in config order, so cards_[i] always shows the figure of
    // config_.cards[i]; the refresh methods rely on that.
    for (const ScriptScreenConfig::Card& card : config_.cards)
        cards_ << grid->addCard(card.title, card.symbol, paletteColor(card.color));
    column->addWidget(grid);

    // The section works on the controller's own range object, so its chip and "Clear" act on the
    // range without passing through this view.
    timeline_ =
        new ScriptTimelineSection(config_.timelineTitle, config_.timelineYLabel, config_.timelineExportName,
                                  controller_->timelineRange(), tableHost_);
    column->addWidget(timeline_);

    auto* bars = new QWidget(tableHost_);
    auto* row = new ReflowRowLayout(bars);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    for (std::size_t i = 0; i < 3; ++i) {
        const ScriptScreenConfig::Panel& setup = config_.panels[i];
        auto* panel = new ScriptBarPanel(setup.title, setup.color, setup.exportName, bars);
        // A copy for each pass, captured by value below, because the lambdas run long after the
        // loop has ended.
        const ScriptChart chart = kCharts[i];
        connect(panel, &ScriptBarPanel::barClicked, controller_,
                [this, chart](const QString& label) { controller_->toggleBar(chart, label); });
        connect(panel, &ScriptBarPanel::clearClicked, controller_,
                [this, chart] { controller_->clearSelection(chart); });
        panels_[i] = panel;
        row->addWidget(panel, 1);
    }
    column->addWidget(bars);

    overlay_ = new AnalyzingOverlay(scroll_, tr("Analyzing..."), this);

    connect(&appState_.data(), &DataStore::logFilenamesChanged, this,
            [this] { setOutsideText(subtitleLabel_, subtitle()); });
    // The signal reports only later changes, so the first subtitle is set by hand.
    setOutsideText(subtitleLabel_, subtitle());
    connect(controller_, &ScriptLogController::resultsChanged, this, &ScriptLogView::refreshResults);
    connect(controller_, &ScriptLogController::computingChanged, overlay_, &AnalyzingOverlay::setActive);
    connect(controller_, &ScriptLogController::filtersChanged, this, &ScriptLogView::refreshFilters);
    connect(controller_, &ScriptLogController::displayedEntriesChanged, this, &ScriptLogView::refreshRows);
    printAfterRun_ = new PrintAfterRun(
        this, [c = controller_] { return c->isComputing(); }, [this] { printDocument(); });
    connect(controller_, &ScriptLogController::computingChanged, printAfterRun_, &PrintAfterRun::runChanged);
    // The request comes from the shared app state, so only a visible screen may answer it.
    connect(&appState_, &AppState::printRequestChanged, this, [this] {
        if (isVisible()) printAfterRun_->request();
    });
}

ScriptLogView::~ScriptLogView() = default;

QWidget* ScriptLogView::analyzingOverlay() const {
    return overlay_;
}

void ScriptLogView::refreshAll() {
    refreshResults();
    refreshFilters();
    refreshRows();
}

QString ScriptLogView::subtitle() const {
    return appState_.data().filenames(controller_->logType());
}

void ScriptLogView::refreshResults() {
    // The pointer is dereferenced before hasResults is used, so it must be non-null even when
    // there are no results yet.
    const auto& results = controller_->results();
    const ScriptLogSummary& s = results->summary;
    const bool known = controller_->hasResults();
    for (qsizetype i = 0; i < cards_.size(); ++i) {
        switch (config_.cards[std::size_t(i)].figure) {
        case ScriptFigure::total:
            break; // follows the rows
        case ScriptFigure::scripts:
            cards_[i]->setValue(cardCountText(s.scripts, known));
            break;
        case ScriptFigure::details:
            cards_[i]->setValue(cardCountText(s.details, known));
            break;
        case ScriptFigure::errorCodes:
            cards_[i]->setValue(cardCountText(s.errorCodes, known));
            break;
        }
    }
    timeline_->setSeries(results->timelineSeries, results->timelineLeftOut, results->timelineChartedRange);
    panels_[0]->setData(results->errorCodeChartData);
    panels_[1]->setData(results->scriptChartData);
    panels_[2]->setData(results->detailChartData);
}

void ScriptLogView::refreshFilters() {
    // An empty optional hides the panel's chip, so a cleared selection needs no separate step.
    for (std::size_t i = 0; i < 3; ++i)
        panels_[i]->setSelection(controller_->selectionText(kCharts[i]));
}

void ScriptLogView::refreshRows() {
    // Without a table the total card is left as it is too, so this has to run again once the table
    // exists.
    if (!table()) return;
    tableSlot_.setRows(controller_->displayedEntries());
    // The total counts windowEntries, not the displayedEntries given to the table, so the two
    // numbers can differ.
    for (qsizetype i = 0; i < cards_.size(); ++i)
        if (config_.cards[std::size_t(i)].figure == ScriptFigure::total)
            cards_[i]->setValue(
                formatDecimal(static_cast<std::int64_t>(controller_->windowEntries().size())));
}

PrintJobSpec ScriptLogView::printJob() const {
    return viewPrintJob(printBuild(), &appState_.aiAssistant(), config_.landscape, config_.title);
}

void ScriptLogView::printDocument() {
    PrintJob::print(this, printJob());
}

void ScriptLogView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, such as restoring a minimized window. They
    // are passed over here and in hideEvent alike, which keeps appeared and disappeared paired.
    if (!event->spontaneous()) controller_->appeared();
}

void ScriptLogView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) controller_->disappeared();
}

} // namespace quorvane
