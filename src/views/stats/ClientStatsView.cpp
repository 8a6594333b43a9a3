/*
 * Builds the client statistics screen once, in the constructor, and afterwards pushes controller
 * state into its widgets. Signals from ClientStatsController and its timeline range lead to
 * applyResults, applyRawEntries and applyRange, which read the current state from the controller
 * instead of receiving it with the signal. User actions run the other way: the chart's drag, the
 * chip's clear button and the raw section's header change the controller, whose signals then
 * update the screen. Printing takes a snapshot of the same state and hands it to
 * clientStatsPrintPages.
 */
#include "views/stats/ClientStatsView.h"

#include "ai/AnalyzeWithAI.h"
#include "components/AlertBox.h"
#include "components/AnalyzingOverlay.h"
#include "components/OutsideText.h"
#include "components/cards/CardPanel.h"
#include "components/cards/ReflowRowLayout.h"
#include "components/cards/StatCard.h"
#include "components/charts/ChartExport.h"
#include "components/charts/ChartViews.h"
#include "components/charts/time/TimeSeriesChartView.h"
#include "components/print/PrintSequence.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "components/table/DataTableColumn.h"
#include "components/table/DataTableGrid.h"
#include "components/table/TableStyle.h"
#include "model/Formatting.h"
#include "model/Numeric.h"
#include "model/store/DataStore.h"
#include "state/AppState.h"
#include "views/event/EventLogSections.h"
#include "views/shared/AIAnalysisPrintPages.h"
#include "views/shared/PrintAfterRun.h"
#include "views/shared/ScreenFrame.h"
#include "views/stats/ClientStatsController.h"
#include "views/stats/StatsScreenParts.h"

#include <QHideEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

namespace quorvane {

namespace {

// The client rows of shared results, handed to the table without copying
// them (a log may name millions of clients); they keep the results alive.
struct SharedClientRows {
    // Must not be null, because size() and operator[] dereference it unchecked. The table keeps
    // its own pointer, so rows on screen stay valid while the controller stores newer results.
    std::shared_ptr<const ClientStatsResults> results;
    std::size_t size() const { return results->clientSummary.size(); }
    const ClientSummaryRow& operator[](std::size_t i) const { return results->clientSummary[i]; }
};

// Used twice, as the chart's bar limit in the constructor and as the number of bars requested in
// applyResults, so the two agree.
constexpr std::size_t kConsumerBars = 10;
constexpr std::size_t kBreakdownBars = 8;
constexpr qsizetype kConsumerLabelLength = 30;
constexpr qsizetype kBreakdownLabelLength = 40;
// Caps the names listed in the banner, not the count in its message: with 25 outliers the message
// says 25 and ten names follow.
constexpr std::size_t kBannerNames = 10;

// A function instead of a constant, so the category names and palette colours are looked up when
// the view is built and not during static initialisation.
ColorMap breakdownColors() {
    return ColorMap{{waitCategoryName(), paletteColor(SystemColor::orange)},
                    {ioCategoryName(), paletteColor(SystemColor::cyan)},
                    {processingCategoryName(), paletteColor(SystemColor::purple)}};
}

} // namespace

// The controller is created in the initialiser list because the print helper, the timeline
// connection and the signal connections in the body all use it. It is a child of the view, so Qt
// deletes it along with the view.
ClientStatsView::ClientStatsView(AppState& appState, QWidget* parent)
    : QWidget(parent)
    , appState_(appState)
    , controller_(new ClientStatsController(appState, this)) {
    // The first callback tells whether a computation is running, the second does the printing.
    // computingChanged is what lets a waiting request go ahead once the run is over.
    printAfterRun_ = new PrintAfterRun(
        this, [c = controller_] { return c->isComputing(); }, [this] { printDocument(); });
    connect(controller_, &ClientStatsController::computingChanged, printAfterRun_,
            &PrintAfterRun::runChanged);
    // applyResults addresses the cards by their position in this list, 0 for intervals up to 5 for
    // network, so a card that is moved or inserted here needs its index changed there as well.
    ScreenFrame frame = buildScreenFrame(
        this, appState_, LogType::clientStats, tr("Client Stats"),
        {{tr("Total Intervals"), "clock", paletteColor(SystemColor::blue)},
         {tr("Unique Clients"), "person.2", paletteColor(SystemColor::green)},
         {tr("Total Calls"), "phone.arrow.up.right", paletteColor(SystemColor::purple)},
         {tr("Total Elapsed"), "timer", paletteColor(SystemColor::orange)},
         {tr("Max Elapsed"), "timer", paletteColor(SystemColor::red)},
         {tr("Total Network"), "network", paletteColor(SystemColor::cyan)}},
        [this] { printAfterRun_->request(); }, [this] { applyAIAction(); });
    scroll_ = frame.scroll;
    subtitleLabel_ = frame.subtitle;
    cards_ = frame.cards;
    overlay_ = frame.overlay;
    QWidget* content = frame.content;
    QVBoxLayout* column = frame.column;

    // An empty layout that keeps the banner's place above the first chart, so applyResults can add
    // or delete the banner without working out a position in the column.
    bannerSlot_ = new QVBoxLayout;
    bannerSlot_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(bannerSlot_);

    // Top resource consumers: no card of its own.
    auto* consumers = new QVBoxLayout;
    consumers->setSpacing(8);
    consumers->addWidget(makeWrappingSectionTitle(tr("Top Resource Consumers"), content));
    // Bar values are microseconds held as doubles, while formatDuration takes an integer. The
    // saturating conversion is there because a plain cast of a double outside the int64 range is
    // undefined.
    consumersChart_ = new BarChartView(
        {}, BarOrientation::horizontal, paletteColor(SystemColor::purple), static_cast<int>(kConsumerBars),
        [](double v) { return formatDuration(saturatingToInt64(v)); }, content);
    consumersChart_->setXAxisLabeler(consumersAxisLabels);
    setChartExportFilename(consumersChart_, QStringLiteral("Client Stats Top Resource Consumers"));
    consumers->addWidget(consumersChart_);
    column->addLayout(consumers);

    auto* breakdownCard = new CardPanel(content);
    breakdownCard->stack()->addWidget(
        makeWrappingSectionTitle(tr("Top Clients Time Breakdown"), breakdownCard));
    // Segments are in milliseconds but formatDuration expects microseconds, hence the factor: a
    // segment of 2.5 ms is formatted from 2500.
    breakdownChart_ = new StackedBarChartView(
        {}, BarOrientation::horizontal, breakdownColors(),
        [](double ms) { return formatDuration(saturatingToInt64(ms * 1000)); }, breakdownCard);
    breakdownChart_->setXAxisLabeler(breakdownAxisLabels);
    setChartExportFilename(breakdownChart_, QStringLiteral("Client Stats Resource Breakdown"));
    breakdownCard->stack()->addWidget(breakdownChart_);
    column->addWidget(breakdownCard);

    column->addWidget(buildRemoteCallsSection(content));

    column->addWidget(makeWrappingSectionTitle(tr("Client Summary"), content));
    // Starts with the default client column of 220, the same value clientColumnWidth_ starts with.
    // applyResults relies on that match when it decides whether to replace the columns.
    summaryTable_ =
        new DataTableView<ClientSummaryRow>(clientSummaryTableColumns(),
                                            DataTableOptions{50, QStringLiteral("client-stats-summary"), 0,
                                                             true, true, tr("Client Stats \u2014 Summary")},
                                            content);
    summaryTable_->grid()->setFitToRows(true);
    column->addWidget(summaryTable_);
    new PinnedHorizontalBar(summaryTable_->grid(), scroll_);

    // The title stays empty here because applyRawEntries, called at the end of the constructor,
    // writes it together with the entry count.
    rawSection_ = new SectionCard(QString(), content);
    rawTable_ =
        new DataTableView<ClientStatsEntry>(rawStatisticsTableColumns(),
                                            DataTableOptions{50, QStringLiteral("client-stats-raw"), 0, true,
                                                             true, tr("Client Stats \u2014 Raw")},
                                            rawSection_);
    rawTable_->grid()->setFitToRows(true);
    rawSection_->setContent(rawTable_);
    // Collapsed before expandedChanged is connected below, so this initial state is not reported
    // to the controller as a user's choice.
    rawSection_->setExpanded(false);
    column->addWidget(rawSection_);
    column->addStretch(1);

    // Handed over before the first applyResults() below, which asks for clientNameWidth(). The
    // font is derived from the summary table's own viewport, so names are measured in the table's
    // caption font.
    controller_->setClientNameFont(tablestyle::captionFont(summaryTable_->grid()->viewport()->font()));
    connect(controller_, &ClientStatsController::resultsChanged, this, &ClientStatsView::applyResults);
    connect(controller_, &ClientStatsController::computingChanged, overlay_, &AnalyzingOverlay::setActive);
    connect(controller_, &ClientStatsController::displayedRawEntriesChanged, this,
            &ClientStatsView::applyRawEntries);
    // This connection and the next tie the section and the controller's flag together in both
    // directions. At least one of the two setters has to stay silent when the value is unchanged,
    // otherwise they would call each other without end.
    connect(controller_, &ClientStatsController::showRawDataChanged, rawSection_, &SectionCard::setExpanded);
    connect(rawSection_, &SectionCard::expandedChanged, controller_, &ClientStatsController::setShowRawData);
    connect(controller_, &ClientStatsController::rawSectionRequested, this,
            &ClientStatsView::scrollToRawSection);
    connect(&controller_->timelineRange(), &TimelineRangeSelection::committedRangeDidChange, this,
            &ClientStatsView::applyRange);
    // Brings the widgets to the controller's present state, since a signal sent before the
    // connections above would have been missed. The widgets these four calls use must exist by
    // now.
    applyAIAction();
    applyResults();
    applyRawEntries();
    applyRange();
}

ClientStatsView::~ClientStatsView() = default;

QString ClientStatsView::subtitle() const {
    return subtitleLabel_->text();
}

// Creates rangeChip_ and remoteCallsChart_ as a side effect, so it has to run before applyRange
// and applyResults touch them.
QWidget* ClientStatsView::buildRemoteCallsSection(QWidget* parent) {
    auto* card = new CardPanel(parent);
    // Title, hint and chip side by side while they fit, one below the other otherwise.
    auto* header = makeSectionHeaderRow();
    header->addWidget(makeWrappingSectionTitle(tr("Remote Calls Over Time"), card), 0, Qt::AlignVCenter);
    header->addWidget(makeSecondaryCaption(tr("Drag to filter table"), card, true), 0, Qt::AlignVCenter);
    rangeChip_ = new ClearableChip(card);
    header->addWidget(rangeChip_, 0, Qt::AlignVCenter);
    header->addStretch(1);
    card->stack()->addLayout(header);
    // Clears the range and leaves the chip alone; the chip's text follows through applyRange when
    // the range reports the change.
    connect(rangeChip_, &ClearableChip::clearClicked, this, [this] { controller_->timelineRange().clear(); });

    TimeSeriesChart definition;
    definition.yLabel = tr("Calls");
    definition.countAxis = true;
    definition.chartType = TimeSeriesChart::ChartType::line;
    definition.exportFilename = QStringLiteral("Client Stats Timeline");
    remoteCallsChart_ = new TimeSeriesChartView(std::move(definition), card);
    setChartExportFilename(remoteCallsChart_, QStringLiteral("Client Stats Timeline"));
    // Ties the chart to the controller's range, which is how a drag on the chart reaches the raw
    // lines and the chip. The chart has no data yet; applyResults supplies it.
    connectTimeline(*remoteCallsChart_, controller_->timelineRange());
    card->stack()->addWidget(remoteCallsChart_);
    return card;
}

// Runs on each resultsChanged and once from the constructor, possibly before a computation has
// finished. The local copy of the shared pointer keeps these results alive to the end of the
// method.
void ClientStatsView::applyResults() {
    const auto results = controller_->results();
    const ClientStatsSummary& s = results->summary;
    // Without results the summary holds placeholder values that could be taken for real figures,
    // so the flag goes to the card texts. The first card needs no flag: it counts the window's
    // entries directly.
    const bool known = controller_->hasResults();
    cards_[0]->setValue(formatDecimal(static_cast<std::int64_t>(controller_->windowEntries().size())));
    cards_[1]->setValue(cardCountText(s.uniqueClients, known));
    cards_[2]->setValue(cardCountText(s.totalCalls, known));
    cards_[3]->setValue(cardFigureText(formatDuration(s.totalElapsed), known));
    cards_[4]->setValue(cardFigureText(formatDuration(s.maxElapsed), known));
    cards_[5]->setValue(cardFigureText(formatBytes(s.totalNetwork), known));

    // The banner is rebuilt instead of updated. Deleting a widget also removes it from its layout,
    // and resetting the pointer makes anomalyBanner() return null when there are no outliers.
    delete banner_;
    banner_ = nullptr;
    if (!results->anomalousClients.empty()) {
        const auto& names = results->anomalousClients;
        QStringList details;
        for (std::size_t i = 0; i < names.size() && i < kBannerNames; ++i)
            details << utf8Start(names[i].view(), kOutsideTextShown); // a name may be a million characters
        banner_ = new AlertBox(tr("Anomalous Clients Detected"),
                               names.size() == 1
                                   ? tr("1 client with elapsed time > 2 standard deviations above mean")
                                   : tr("%1 clients with elapsed time > 2 standard deviations above mean",
                                        nullptr, pluralFormCount(static_cast<std::int64_t>(names.size())))
                                         .arg(formatDecimal(static_cast<std::int64_t>(names.size()))),
                               AlertBox::AlertSeverity::warning, details, this);
        bannerSlot_->addWidget(banner_);
    }
    consumersChart_->setData(clientElapsedBars(results->clientSummary, kConsumerBars, kConsumerLabelLength));
    breakdownChart_->setData(
        clientTimeBreakdown(results->clientSummary, kBreakdownBars, kBreakdownLabelLength));
    remoteCallsChart_->setData(results->remoteCallsTimeSeries);
    // Long client names get the width they need to read whole.
    const double clientWidth = controller_->clientNameWidth();
    // Exact comparison of doubles is enough because the stored value is a copy of the last width
    // applied: 220 again leaves the columns alone, 312.5 replaces them.
    if (clientWidth != clientColumnWidth_) {
        clientColumnWidth_ = clientWidth;
        summaryTable_->setColumns(clientSummaryTableColumns(clientWidth));
    }
    summaryTable_->setItems(SharedClientRows{results});
}

// The title counts the displayed rows while the first card counts the whole date window: with 40
// of 5000 lines in the committed range, the title says 40 and the card 5000.
void ClientStatsView::applyRawEntries() {
    const EntryView<ClientStatsEntry>& rows = controller_->displayedRawEntries();
    rawTable_->setItems(rows);
    const auto shown = static_cast<std::int64_t>(rows.size());
    rawSection_->header()->setTitle(
        shown == 1 ? tr("Raw Client Statistics (1 entry)")
                   : tr("Raw Client Statistics (%1 entries)", nullptr, pluralFormCount(shown))
                         .arg(formatDecimal(shown)));
    // The window's count follows the date window at once, before the figures.
    cards_[0]->setValue(formatDecimal(static_cast<std::int64_t>(controller_->windowEntries().size())));
}

void ClientStatsView::applyRange() {
    const OptionalDateRange range = controller_->timelineRange().committedRange();
    rangeChip_->setText(range ? dateRangeText(*range) : QString());
}

// Called from the constructor and again through the callback given to buildScreenFrame. Each call
// builds the action anew from the assistant's current state and sets it on the raw table.
void ClientStatsView::applyAIAction() {
    rawTable_->setOnAnalyzeWithAI(
        analyzeWithAIAction<ClientStatsEntry>(appState_.aiAssistant(), appState_, LogType::clientStats));
}

void ClientStatsView::scrollToRawSection() {
    scrollToSectionLater(scroll_, rawSection_);
}

// Spontaneous events come from the window system, for example when a minimised window is restored.
// The controller hears just of shows caused by the application itself, such as a switch of
// screens.
void ClientStatsView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) controller_->appeared();
}

// Minimising the window therefore does not count as the screen disappearing.
void ClientStatsView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) controller_->disappeared();
}

// The values fill ClientStatsPrintState by position, so a change to the order of its members must
// be repeated here.
ClientStatsPrintState ClientStatsView::printState() const {
    return {controller_->results(), controller_->showRawData(), controller_->displayedRawEntries(),
            controller_->timelineRange().committedRange()};
}

// Builds the pages at once on the calling thread, unlike printJob(), which packs the same work
// into a function to be run later.
std::vector<PrintPage> ClientStatsView::printPages() const {
    return clientStatsPrintPages(printState(), QDateTime::currentDateTime());
}

// State and time are captured when the job is described, so the page build reads neither the view
// nor the controller from the print thread, and the pages carry the time at which printing was
// asked for.
PrintJobSpec ClientStatsView::printJob() const {
    return viewPrintJob(pageBuild([state = printState(), now = QDateTime::currentDateTime()] {
                            return clientStatsPrintPages(state, now);
                        }),
                        &appState_.aiAssistant(), false, tr("Client Stats"));
}

// Prints straight away, even during a computation. The screen's print button goes through
// printAfterRun_ instead, which calls this when no run is in progress.
void ClientStatsView::printDocument() {
    PrintJob::print(this, printJob());
}

} // namespace quorvane
