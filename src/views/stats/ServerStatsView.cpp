/*
 * Builds the server statistics screen once, then keeps it current by pulling from its controller.
 * The constructor creates the widgets, connects the controller's signals to small apply functions,
 * and calls those functions itself so that the first state needs no signal. The signals serve only
 * as a prompt: the connected functions re-read the controller and overwrite what the widgets show.
 * Cards and health rows are addressed by position, so the order in which they are created matters.
 * Printing takes a snapshot of the controller's state and hands it to the page builder.
 */
#include "views/stats/ServerStatsView.h"

#include "ai/AnalyzeWithAI.h"
#include "components/AnalyzingOverlay.h"
#include "components/OutsideText.h"
#include "components/cards/CardPanel.h"
#include "components/cards/StatCard.h"
#include "components/charts/ChartExport.h"
#include "components/charts/time/TimeSeriesChartView.h"
#include "components/print/PrintSequence.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "components/table/DataTableGrid.h"
#include "model/Formatting.h"
#include "model/store/DataStore.h"
#include "state/AppState.h"
#include "views/shared/AIAnalysisPrintPages.h"
#include "views/shared/PrintAfterRun.h"
#include "views/shared/ScreenFrame.h"
#include "views/stats/ServerStatsController.h"
#include "views/stats/StatsScreenParts.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QPainter>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

namespace quorvane {

namespace {

constexpr int kDotSize = 10;

// Info leaves the switch by break and shares the final return, so a value outside the enumerators
// also comes out blue.
SystemColor severityColor(HealthSeverity severity) {
    switch (severity) {
    case HealthSeverity::critical:
        return SystemColor::red;
    case HealthSeverity::warning:
        return SystemColor::orange;
    case HealthSeverity::info:
        break;
    }
    return SystemColor::blue;
}

// Paints itself as a filled circle. It is local to this file, which is why HealthRow holds it as a
// plain QWidget pointer.
class SeverityDot : public QWidget {
public:
    explicit SeverityDot(QWidget* parent)
        : QWidget(parent) {
        setFixedSize(kDotSize, kDotSize);
    }
    void setColor(SystemColor color) {
        color_ = color;
        // Only schedules a repaint; the new colour is read from color_ when paintEvent runs.
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(paletteColor(color_));
        // The half-pixel inset keeps the antialiased edge inside the widget: at size 10 the circle
        // spans 0.5 to 9.5 instead of being clipped at the border.
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }

private:
    // Blue matches the info severity a HealthRow starts with, so dot and row agree before the
    // first set().
    SystemColor color_ = SystemColor::blue;
};

// Shared setup for the three line charts. They start without data; applyResults and applyServer
// fill them later. The export name goes both into the definition and to the chart export, so the
// two stay the same.
TimeSeriesChartView* makeChart(const QString& yLabel, const QString& exportName,
                               TimelineRangeSelection& range, QWidget* parent) {
    TimeSeriesChart definition;
    definition.yLabel = yLabel;
    definition.chartType = TimeSeriesChart::ChartType::line;
    definition.exportFilename = exportName;
    auto* chart = new TimeSeriesChartView(std::move(definition), parent);
    setChartExportFilename(chart, exportName);
    connectTimeline(*chart, range);
    return chart;
}

} // namespace

// --- health row -------------------------------------------------------------------

HealthRow::HealthRow(QWidget* parent)
    : QWidget(parent)
    , dot_(new SeverityDot(this))
    , title_(new QLabel(this))
    , message_(makeSecondaryCaption(QString(), this)) {
    // The dot has stretch 0 and the text column stretch 1, so the message wraps within the width
    // left over, and the dot stays centred against title and message together.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    QFont callout = textStyleFont(TextStyle::callout, font());
    callout.setWeight(QFont::Medium);
    title_->setFont(callout);
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    text->addWidget(title_);
    text->addWidget(message_);
    row->addWidget(dot_, 0, Qt::AlignVCenter);
    row->addLayout(text, 1);
}

// Replaces the whole row at once, so title, message, dot and accessible name can't drift apart.
// Visibility is not touched here; applyHealth decides that.
void HealthRow::set(const QString& title, const QString& message, HealthSeverity severity) {
    severity_ = severity;
    setOutsideText(title_, title);
    setOutsideText(message_, message);
    // The cast holds because the constructor always creates dot_ as a SeverityDot; giving dot_
    // another widget type would break it.
    static_cast<SeverityDot*>(dot_)->setColor(severityColor(severity));
    // The dot's colour has no text of its own, so a screen reader gets the title and message as
    // one phrase, such as "Data Coverage: " followed by the message.
    setAccessibleName(title + QStringLiteral(": ") + message);
}

QString HealthRow::title() const {
    return title_->text();
}

QString HealthRow::message() const {
    return message_->text();
}

// --- the view -----------------------------------------------------------------------

ServerStatsView::ServerStatsView(AppState& appState, QWidget* parent)
    : QWidget(parent)
    , appState_(appState)
    , controller_(new ServerStatsController(appState, this)) {
    // The first callback tells whether a computation is running, the second does the printing. The
    // connection to computingChanged below is what lets a waiting print go ahead once the run
    // ends.
    printAfterRun_ = new PrintAfterRun(
        this, [c = controller_] { return c->isComputing(); }, [this] { printDocument(); });
    connect(controller_, &ServerStatsController::computingChanged, printAfterRun_,
            &PrintAfterRun::runChanged);
    // The order of these tiles fixes the indexes into cards_: applyResults writes 0 to 4 and
    // applyEntries writes 5. Inserting or moving a tile means changing those indexes too.
    ScreenFrame frame = buildScreenFrame(
        this, appState_, LogType::stats, tr("Server Stats"),
        {{tr("Max Open Databases"), "cylinder", paletteColor(SystemColor::green)},
         {tr("Max Clients"), "person.3", paletteColor(SystemColor::purple)},
         {tr("Max Calls/sec"), "bolt", paletteColor(SystemColor::orange)},
         {tr("Avg Cache Hit"), "memorychip", paletteColor(SystemColor::cyan)},
         {tr("Min Cache Hit"), "memorychip", paletteColor(SystemColor::pink)},
         {tr("Intervals"), "clock", QColor(142, 142, 147)}}, // system grey, the same in both appearances
        [this] { printAfterRun_->request(); }, [this] { applyAIAction(); });
    scroll_ = frame.scroll;
    subtitleLabel_ = frame.subtitle;
    cards_ = frame.cards;
    overlay_ = frame.overlay;
    QWidget* content = frame.content;
    QVBoxLayout* column = frame.column;

    column->addWidget(buildHealthPanel(content));
    column->addWidget(buildCharts(content));

    rangeChip_ = new RangeFilterChip(tr("Clear"), content);
    // Clears the shared range, not the chip. The chip's text follows through
    // committedRangeDidChange and applyRange, the same path a drag on a chart takes.
    connect(rangeChip_, &RangeFilterChip::clearClicked, this,
            [this] { controller_->timelineRange().clear(); });
    column->addWidget(rangeChip_);

    table_ = new DataTableView<StatsEntry>(
        serverStatsTableColumns(),
        DataTableOptions{50, QStringLiteral("stats"), 0, true, true, tr("Server Stats")}, content);
    table_->grid()->setFitToRows(true);
    column->addWidget(table_);
    // Takes up spare height at the bottom, so the sections above keep together at the top when the
    // content is short.
    column->addStretch(1);

    connect(controller_, &ServerStatsController::resultsChanged, this, &ServerStatsView::applyResults);
    connect(controller_, &ServerStatsController::computingChanged, overlay_, &AnalyzingOverlay::setActive);
    connect(controller_, &ServerStatsController::displayedEntriesChanged, this,
            &ServerStatsView::applyEntries);
    connect(controller_, &ServerStatsController::serverChanged, this, &ServerStatsView::applyServer);
    // This updates the chip alone; the table's rows are replaced separately, through
    // displayedEntriesChanged and applyEntries.
    connect(&controller_->timelineRange(), &TimelineRangeSelection::committedRangeDidChange, this,
            &ServerStatsView::applyRange);
    // These calls must come after all widgets exist: applyResults also reaches the health rows,
    // the clients chart and its caption through applyServer and applyHealth.
    applyAIAction();
    applyResults();
    applyEntries();
    applyRange();
}

ServerStatsView::~ServerStatsView() = default;

QString ServerStatsView::subtitle() const {
    return subtitleLabel_->text();
}

QWidget* ServerStatsView::buildHealthPanel(QWidget* parent) {
    auto* panel = new CardPanel(parent);
    panel->stack()->setSpacing(12);
    panel->stack()->addWidget(makeSectionTitle(tr("Server Health Assessment"), panel));
    // One row for each check, made up front and then shown or hidden, never added or removed
    // later. The index is the row's identity: applyHealth fills 0 to 4 by number.
    for (int i = 0; i < 5; ++i) {
        auto* row = new HealthRow(panel);
        rows_ << row;
        panel->stack()->addWidget(row);
    }
    return panel;
}

QWidget* ServerStatsView::buildCharts(QWidget* parent) {
    auto* charts = new QWidget(parent);
    auto* column = new QVBoxLayout(charts);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    // All three charts receive this same object, which is what makes a range dragged on one of
    // them common to the others and the table.
    TimelineRangeSelection& range = controller_->timelineRange();

    auto* clientsCard = new CardPanel(charts);
    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(makeSectionTitle(tr("Connected Clients Over Time"), clientsCard), 0, Qt::AlignBaseline);
    // Starts empty and hidden; applyServer shows it once the server's maximum is known.
    maximumCaption_ = makeSecondaryCaption(QString(), clientsCard);
    maximumCaption_->hide();
    header->addWidget(maximumCaption_, 0, Qt::AlignBaseline);
    header->addStretch(1);
    clientsCard->stack()->addLayout(header);
    clientsChart_ = makeChart(tr("Clients"), QStringLiteral("Server Stats Clients"), range, clientsCard);
    clientsCard->stack()->addWidget(clientsChart_);
    column->addWidget(clientsCard);

    auto* performanceCard = new CardPanel(charts);
    performanceCard->stack()->addWidget(makeSectionTitle(tr("Performance per Call"), performanceCard));
    performanceChart_ = makeChart(tr("Microseconds"), QStringLiteral("Server Stats Performance per Call"),
                                  range, performanceCard);
    performanceCard->stack()->addWidget(performanceChart_);
    column->addWidget(performanceCard);

    auto* diskCard = new CardPanel(charts);
    diskCard->stack()->addWidget(makeSectionTitle(tr("Disk I/O"), diskCard));
    diskChart_ = makeChart(tr("KB/sec"), QStringLiteral("Server Stats Disk I/O"), range, diskCard);
    diskCard->stack()->addWidget(diskChart_);
    column->addWidget(diskCard);
    return charts;
}

QList<HealthRow*> ServerStatsView::healthRows() const {
    QList<HealthRow*> shown;
    for (HealthRow* row : rows_)
        if (!row->isHidden()) shown << row;
    return shown;
}

void ServerStatsView::applyResults() {
    // The local keeps the results alive while s refers into them.
    const auto results = controller_->results();
    const ServerStatsSummary& s = results->summary;
    // False until a first result exists. It goes along with each figure so that the card text can
    // tell a default value from a computed one.
    const bool known = controller_->hasResults();
    cards_[0]->setValue(cardFigureText(QString::number(s.maxOpenDatabases), known));
    cards_[1]->setValue(cardFigureText(QString::number(s.maxClients), known));
    cards_[2]->setValue(cardFigureText(QString::number(s.maxCallsSec, 'f', 1), known));
    cards_[3]->setValue(cardFigureText(QString::number(s.avgCacheHit, 'f', 1) + QLatin1Char('%'), known));
    cards_[4]->setValue(cardFigureText(QString::number(s.minCacheHit, 'f', 1) + QLatin1Char('%'), known));
    performanceChart_->setData(results->performanceChartData);
    diskChart_->setData(results->diskIOChartData);
    applyServer(); // the clients chart and the cache row read the server too
    applyHealth();
}

// Fills every row even when it stays hidden, so a row that becomes visible already has its text.
// The first two rows depend only on results being known; the other three also need their own show
// flag. With results known and showElapsedSpike false, healthRows() leaves out the third row and
// keeps the order of the rest.
void ServerStatsView::applyHealth() {
    const auto results = controller_->results();
    const ServerStatsSummary& s = results->summary;
    const HealthCheckData& h = results->healthData;
    // Before the first result there is nothing to assess: no row, rather than
    // a critical 0.0 % cache hit that no sample ever showed.
    const bool known = controller_->hasResults();
    rows_[0]->setVisible(known);
    rows_[1]->setVisible(known);
    rows_[0]->set(tr("Cache Hit Ratio"), controller_->cacheHitMessage(), cacheHitSeverity(s.avgCacheHit));
    rows_[1]->set(tr("Remote Calls in Progress"), remoteCallsMessage(s.maxRemoteCallsInProgress),
                  remoteCallsSeverity(s.maxRemoteCallsInProgress));
    // The title changes with the outcome: a warning is named as spikes, any other severity as
    // stability.
    rows_[2]->set(h.elapsedSpikeSeverity == HealthSeverity::warning ? tr("Elapsed Time Spikes")
                                                                    : tr("Elapsed Time Stability"),
                  h.elapsedSpikeMessage, h.elapsedSpikeSeverity);
    rows_[2]->setVisible(known && h.showElapsedSpike);
    rows_[3]->set(tr("Collection Interval"), h.collectionMessage, h.collectionSeverity);
    rows_[3]->setVisible(known && h.showCollection);
    rows_[4]->set(tr("Data Coverage"), h.coverageMessage, h.coverageSeverity);
    rows_[4]->setVisible(known && h.showCoverage);
}

// Runs when the server changes and also from applyResults, because what it shows combines computed
// results with server settings.
void ServerStatsView::applyServer() {
    const std::optional<std::int64_t> maximum = controller_->serverMaxProConnections();
    maximumCaption_->setVisible(maximum.has_value());
    if (maximum) maximumCaption_->setText(tr("(%1 Maximum)").arg(*maximum));

    // Works on a copy of the current definition and sets it back whole, so the axis label, line
    // type and export name given by makeChart survive.
    TimeSeriesChart definition = clientsChart_->definition();
    definition.data = controller_->results()->clientChartData;
    const ClientsChartScale scale = controller_->clientsChartScale();
    // Without this, each update would add another maximum line on top of the previous ones.
    definition.referenceLines.clear();
    // The label dereferences maximum, so the scale must offer a reference line only when the
    // server's maximum is known.
    if (scale.referenceLine)
        definition.referenceLines.push_back(
            {*scale.referenceLine, tr("Max (%1)").arg(*maximum), paletteColor(SystemColor::red)});
    // Assigned even without a reference line, so a limit from an earlier server does not linger.
    definition.yMax = scale.yMax;
    clientsChart_->setDefinition(std::move(definition));
    // Only the message can change with the server; the severity comes from the average hit ratio
    // alone. Visibility is left as applyHealth set it.
    rows_[0]->set(tr("Cache Hit Ratio"), controller_->cacheHitMessage(),
                  cacheHitSeverity(controller_->results()->summary.avgCacheHit));
}

// The intervals card is filled here without the known flag, because counting entries needs no
// computed result.
void ServerStatsView::applyEntries() {
    table_->setItems(controller_->displayedEntries());
    // The window's count follows the date window at once, not the drag range.
    cards_[5]->setValue(formatDecimal(static_cast<std::int64_t>(controller_->windowEntries().size())));
}

void ServerStatsView::applyRange() {
    const OptionalDateRange range = controller_->timelineRange().committedRange();
    // Without a committed range the chip's text becomes empty.
    rangeChip_->setText(range ? tr("Filtered: %1").arg(dateRangeText(*range)) : QString());
}

void ServerStatsView::applyAIAction() {
    table_->setOnAnalyzeWithAI(
        analyzeWithAIAction<StatsEntry>(appState_.aiAssistant(), appState_, LogType::stats));
}

void ServerStatsView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example when the window is minimised or
    // restored. Skipping them means the controller hears only of the screen itself being shown or
    // hidden within the application.
    if (!event->spontaneous()) controller_->appeared();
}

void ServerStatsView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) controller_->disappeared();
}

ServerStatsPrintState ServerStatsView::printState() const {
    // The values are positional and must follow the field order of ServerStatsPrintState. The
    // count ignores the dragged range while the entries respect it: with 200 samples in the date
    // window and 30 in the range, this gives 200 and 30 entries.
    return {controller_->results(), static_cast<std::int64_t>(controller_->windowEntries().size()),
            controller_->displayedEntries(), controller_->timelineRange().committedRange()};
}

std::vector<PrintPage> ServerStatsView::printPages() const {
    return serverStatsPrintPages(printState(), QDateTime::currentDateTime());
}

PrintJobSpec ServerStatsView::printJob() const {
    // State and time are captured when the job is described, on the caller's side. The lambda does
    // not use the view, so it can run on another thread, and later changes of the committed range
    // don't alter the job.
    return viewPrintJob(pageBuild([state = printState(), now = QDateTime::currentDateTime()] {
                            return serverStatsPrintPages(state, now);
                        }),
                        &appState_.aiAssistant(), false, tr("Server Stats"));
}

// Prints at once; the header's print action comes here through printAfterRun_, which first checks
// for a running computation.
void ServerStatsView::printDocument() {
    PrintJob::print(this, printJob());
}

} // namespace quorvane
