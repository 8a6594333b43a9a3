/*
 * Builds the Access log page once, in the constructor, and afterwards only refills it. A choice in
 * the action picker or the Clear button goes to the controller as a filter change; the
 * controller's signals come back and run the refresh methods for the widgets concerned. The chosen
 * filters therefore live in the controller, and the picker and chips merely mirror them.
 * printInput() gathers the same controller state for the printed pages. The summary cards are
 * addressed by index, so the order in which they are added must match the refresh methods.
 */
#include "views/access/AccessLogView.h"

#include "ai/AnalyzeWithAI.h"
#include "components/AnalyzingOverlay.h"
#include "components/OutsideText.h"
#include "components/cards/CardPanel.h"
#include "components/cards/FlowLayout.h"
#include "components/cards/ReflowRowLayout.h"
#include "components/cards/StatCard.h"
#include "components/cards/StatCardGrid.h"
#include "components/charts/ChartExport.h"
#include "components/charts/ChartPaint.h"
#include "components/charts/ChartViews.h"
#include "components/style/Palette.h"
#include "components/table/DataTableGrid.h"
#include "components/table/DataTableToolbar.h"
#include "model/Formatting.h"
#include "model/store/DataStore.h"
#include "state/AppState.h"
#include "views/access/AccessLogController.h"
#include "views/access/AccessLogSections.h"
#include "views/shared/AIAnalysisPrintPages.h"
#include "views/shared/PrintAfterRun.h"
#include "views/shared/ViewHeader.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace quorvane {

namespace {

// A rounded label for the filter in force, hidden until refreshFilters() has a name to put in it.
QLabel* makeChip(const QColor& color, QWidget* parent) {
    QLabel* chip = outsideTextLabel(QString(), parent); // a client or database name
    chip->setFont(textStyleFont(TextStyle::caption, parent->font()));
    const QColor fill = withOpacity(color, 0.1);
    // The channels are written out one by one because QColor::name() drops the alpha by default,
    // which would make the faint fill solid.
    chip->setStyleSheet(QStringLiteral("QLabel { background: rgba(%1,%2,%3,%4); border-radius: 8px; "
                                       "padding: 2px 6px; }")
                            .arg(fill.red())
                            .arg(fill.green())
                            .arg(fill.blue())
                            .arg(fill.alphaF()));
    chip->hide();
    return chip;
}

} // namespace

AccessLogView::AccessLogView(AppState& appState, QWidget* parent)
    : QWidget(parent)
    , appState_(appState)
    , controller_(new AccessLogController(appState, this)) {
    setWindowTitle(tr("Access Log"));
    const ScreenPage page = addScreenPage(this);
    scroll_ = page.scroll;
    QWidget* body = page.content;
    QVBoxLayout* layout = page.column;

    subtitleLabel_ = addViewHeader(layout, tr("Access Log"), body);

    // The cards show figures only; none of them filters.
    auto* grid = new StatCardGrid(body);
    // Appends each card to cards_ as it is made. refreshTotal() and refreshResults() find a card
    // by its position there, so a card added or moved here needs the same change in them.
    const auto card = [&](const QString& cardTitle, const char* symbol, SystemColor color) {
        StatCard* c = grid->addCard(cardTitle, QString::fromLatin1(symbol), paletteColor(color));
        cards_ << c;
    };
    card(tr("Total Entries"), "doc.text", SystemColor::blue);
    card(tr("Unique Users"), "person.2", SystemColor::green);
    card(tr("Connections"), "link", SystemColor::purple);
    card(tr("Databases"), "cylinder", SystemColor::cyan);
    card(tr("Denied"), "hand.raised", SystemColor::red);
    layout->addWidget(grid);

    livePanel_ = new AccessLiveServerPanel(*controller_, body);
    layout->addWidget(livePanel_);

    // One container holds the database, client type and user cards, so refreshFilters() can show
    // or hide them together.
    activityCards_ = new QWidget(body);
    auto* activity = new QVBoxLayout(activityCards_);
    activity->setContentsMargins(0, 0, 0, 0);
    activity->setSpacing(16);
    // The database table beside the donut only where its columns fit;
    // below it otherwise, where it has the whole width.
    auto* row = new ReflowRowLayout(ReflowRowLayout::SideBySideAt::preferredWidths);
    row->setSpacing(16);
    auto* databaseCard = new CardPanel(activityCards_);
    databaseSection_ = new DatabaseActivitySection(*controller_, databaseCard);
    databaseCard->stack()->addWidget(databaseSection_);
    // No stretch: stacked, a stretch would hand the row's spare height to this
    // card's box, a gap under it; side by side it still takes the width the
    // donut leaves (it expands, the donut's card does not).
    row->addWidget(databaseCard, 0, Qt::AlignTop);
    auto* typesCard = new CardPanel(activityCards_);
    // Between 240 and 300 px wide: the donut keeps a readable size, and spare width beyond 300 px
    // is left to the database table.
    typesCard->setMaximumWidth(300);
    typesCard->setMinimumWidth(240);
    auto* typesTitle = new QLabel(tr("Client Types"), typesCard);
    typesTitle->setFont(textStyleFont(TextStyle::headline, this->font()));
    typesCard->stack()->addWidget(typesTitle);
    clientTypeChart_ = new PieChartView(typesCard);
    setChartExportFilename(clientTypeChart_, QStringLiteral("Access Log Client Types"));
    typesCard->stack()->addWidget(clientTypeChart_);
    row->addWidget(typesCard, 0, Qt::AlignTop);
    activity->addLayout(row);
    auto* userCard = new CardPanel(activityCards_);
    userSection_ = new UserActivitySection(*controller_, userCard);
    userCard->stack()->addWidget(userSection_);
    activity->addWidget(userCard);
    layout->addWidget(activityCards_);

    table_ = new DataTableView<AccessLogEntry>(
        accessTableColumns(),
        DataTableOptions{50, QStringLiteral("access-log"), 0, true, true, tr("Access Log")}, body);
    // buildFilterBar() also creates the picker, the Clear button and the chips, so it must run
    // before the first refresh below, which uses them.
    table_->addToolbarContent(buildFilterBar());
    table_->grid()->setFitToRows(true); // the page scrolls; the table is as tall as its rows
    layout->addWidget(table_);

    overlay_ = new AnalyzingOverlay(scroll_, tr("Analyzing\u2026"), this);

    DataStore& store = appState_.data();
    // The subtitle is made of loaded file names, which come from outside the program, so it is set
    // through setOutsideText() here and in the first fill.
    connect(&store, &DataStore::logFilenamesChanged, this,
            [this] { setOutsideText(subtitleLabel_, subtitle()); });
    // Entries and results have signals of their own: new entries update the total and the table at
    // once, while the other figures follow when the controller reports results.
    connect(controller_, &AccessLogController::entriesChanged, this, &AccessLogView::refreshEntries);
    connect(controller_, &AccessLogController::filtersChanged, this, &AccessLogView::refreshFilters);
    connect(controller_, &AccessLogController::resultsChanged, this, &AccessLogView::refreshResults);
    connect(controller_, &AccessLogController::serverChanged, this, &AccessLogView::refreshServer);
    connect(controller_, &AccessLogController::computingChanged, overlay_, &AnalyzingOverlay::setActive);
    // The table's AI action is built from the assistant's state, so it is built anew whenever the
    // assistant's status changes.
    connect(&appState_.aiAssistant(), &AIAssistantState::statusChanged, this,
            &AccessLogView::refreshAnalyzeAction);
    // The first callback tells whether a run is going on, the second prints. computingChanged is
    // passed on as well, so that a print put off during a run can learn that the run is over.
    printAfterRun_ = new PrintAfterRun(
        this, [c = controller_] { return c->isComputing(); }, [this] { printDocument(); });
    connect(controller_, &AccessLogController::computingChanged, printAfterRun_, &PrintAfterRun::runChanged);
    // A hidden screen drops the request; it does not keep it for the next time it is shown.
    connect(&appState_, &AppState::printRequestChanged, this, [this] {
        if (isVisible()) printAfterRun_->request();
    });

    // The signals connected above report only later changes, so the present state is filled in by
    // hand once.
    setOutsideText(subtitleLabel_, subtitle());
    refreshResults();
    refreshTotal();
    refreshFilters(); // fills the table
    refreshServer();
    refreshAnalyzeAction();
}

AccessLogView::~AccessLogView() = default;

// Creates the controls but leaves them unfilled: the actions, the chip texts and the visibility of
// the button come from refreshFilters(). The controls write to the controller and never change the
// table directly.
QWidget* AccessLogView::buildFilterBar() {
    auto* bar = new QWidget(this);
    auto* layout = new FlowLayout(8, 4, bar);
    layout->setContentsMargins(0, 0, 0, 0);
    // The picker's label is an item of its own: on a narrow page the picker
    // goes under it rather than widening the page.
    layout->addWidget(new QLabel(tr("Action"), bar));
    actionPicker_ = new QComboBox(bar);
    actionPicker_->setMaximumWidth(180);
    actionPicker_->setMinimumWidth(120);
    actionPicker_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    layout->addWidget(actionPicker_);
    // QComboBox emits activated only when the user picks an entry, so the index set in
    // refreshActionPicker() does not come back here as a new filter.
    connect(actionPicker_, &QComboBox::activated, this, [this](int index) {
        const int value = actionPicker_->itemData(index).toInt();
        // "All Actions" carries -1, and a negative value clears the filter. The values of
        // AccessAction must therefore stay at 0 or above.
        controller_->setActionFilter(value < 0 ? std::nullopt
                                               : std::optional(static_cast<AccessAction>(value)));
    });
    clearButton_ = new QPushButton(tr("Clear"), bar);
    clearButton_->setFont(textStyleFont(TextStyle::caption, this->font()));
    layout->addWidget(clearButton_);
    connect(clearButton_, &QPushButton::clicked, this, [this] { controller_->clearFilters(); });
    clientChip_ = makeChip(paletteColor(SystemColor::blue), bar);
    databaseChip_ = makeChip(paletteColor(SystemColor::cyan), bar);
    layout->addWidget(clientChip_);
    layout->addWidget(databaseChip_);
    return bar;
}

QString AccessLogView::subtitle() const {
    return appState_.data().filenames(LogType::access);
}

void AccessLogView::refreshEntries() {
    refreshTotal();
    table_->setItems(controller_->displayedEntries());
}

// The total is the size of the date window, taken straight from the entries, so unlike the other
// four cards it does not wait for results.
void AccessLogView::refreshTotal() {
    cards_[0]->setValue(formatDecimal(static_cast<std::int64_t>(controller_->dateWindowEntries().size())));
}

// Fills cards 1 to 4 and the donut from the controller's summary. Each count is passed with
// hasResults(), because the number alone does not tell whether results are there. The action
// picker is rebuilt too, as the actions on offer may have changed with the results.
void AccessLogView::refreshResults() {
    const AccessSummary& s = controller_->summary();
    cards_[1]->setValue(cardCountText(s.uniqueUsers, controller_->hasResults()));
    cards_[2]->setValue(cardCountText(s.connectionCount, controller_->hasResults()));
    cards_[3]->setValue(cardCountText(s.uniqueDBs, controller_->hasResults()));
    cards_[4]->setValue(cardCountText(s.deniedCount, controller_->hasResults()));
    clientTypeChart_->setData(controller_->clientTypeChartData());
    refreshActionPicker();
}

void AccessLogView::refreshActionPicker() {
    // Rebuilding the options must not reset the chosen action.
    const QSignalBlocker blocker(actionPicker_);
    actionPicker_->clear();
    actionPicker_->addItem(tr("All Actions"), -1);
    for (AccessAction action : controller_->availableActions())
        actionPicker_->addItem(displayName(action), static_cast<int>(action));
    const auto& chosen = controller_->actionFilter();
    // Without a chosen action this finds "All Actions" at index 0. findData() returns -1 for a
    // chosen action that is not in the list, and a combo box at index -1 shows its placeholder
    // text.
    const int index = actionPicker_->findData(chosen ? static_cast<int>(*chosen) : -1);
    // A chosen action that the date window no longer offers stays in force;
    // the picker names it without offering it.
    actionPicker_->setPlaceholderText(chosen ? displayName(*chosen) : QString());
    actionPicker_->setCurrentIndex(index);
    // Never squeezed below its longest action: a narrow toolbar wraps instead.
    // At most 180 px, unless a language's or a larger font's longest action
    // needs more: an action is never shown cut.
    const int longest = actionPicker_->sizeHint().width();
    // With a longest action of 150 px the picker may be 150 to 180 px wide; with one of 210 px
    // both limits become 210.
    actionPicker_->setMaximumWidth(std::max(180, longest));
    actionPicker_->setMinimumWidth(std::max(120, longest));
}

// Brings everything that depends on the filters in line with the controller: picker, Clear button,
// chips, activity cards and table. The constructor also relies on it for the table's first fill.
void AccessLogView::refreshFilters() {
    refreshActionPicker();
    const auto& client = controller_->selectedClient();
    const auto& database = controller_->selectedDatabase();
    clearButton_->setVisible(controller_->hasFilter());
    clientChip_->setVisible(client.has_value());
    clientChip_->setText(client.value_or(QString()));
    databaseChip_->setVisible(database.has_value());
    databaseChip_->setText(database.value_or(QString()));
    // The activity cards make way for the narrowed table while a filter is set, and return when it
    // is cleared.
    activityCards_->setVisible(!controller_->hasFilter());
    table_->setItems(controller_->displayedEntries());
}

void AccessLogView::refreshServer() {
    livePanel_->setVisible(controller_->isServerConnected());
}

// Called again on each status change; the new action replaces the one the table had.
void AccessLogView::refreshAnalyzeAction() {
    table_->setOnAnalyzeWithAI(
        analyzeWithAIAction<AccessLogEntry>(appState_.aiAssistant(), appState_, LogType::access));
}

// Collects what the pages need into one value, so that building them needs neither the view nor
// its widgets. A new figure on the printed pages has to be added here.
AccessPrintInput AccessLogView::printInput() const {
    AccessPrintInput input;
    input.filters = controller_->filters();
    input.summary = controller_->summary();
    input.dateWindowCount = static_cast<std::int64_t>(controller_->dateWindowEntries().size());
    input.clientTypeChartData = controller_->clientTypeChartData();
    input.databaseActivity = controller_->databaseActivityData();
    input.filteredUserActivity = controller_->filteredUserActivity();
    input.activityTypeFilter = controller_->activityTypeFilter();
    input.displayedEntries = controller_->displayedEntries();
    return input;
}

// Builds the pages at once on the calling thread, whereas printJob() only describes how to build
// them.
std::vector<PrintPage> AccessLogView::printPages() const {
    return accessLogPrintPages(printInput(), QDateTime::currentDateTime());
}

PrintJobSpec AccessLogView::printJob() const {
    // The input and the time are captured when the job is made, not when the pages are built. The
    // lambda does not capture `this`, so it can run on the job's thread without reaching into
    // widgets, and the pages show the state at the moment of the request.
    return viewPrintJob(pageBuild([input = printInput(), now = QDateTime::currentDateTime()] {
                            return accessLogPrintPages(input, now);
                        }),
                        &appState_.aiAssistant(), false, tr("Access Log"));
}

void AccessLogView::printDocument() {
    PrintJob::print(this, printJob());
}

// Showing and hiding the screen switches the controller on and off. Qt can also send these events
// when the window is restored or minimized, so setActive() may be called without a change of
// screen.
void AccessLogView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    controller_->setActive(true);
}

void AccessLogView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    controller_->setActive(false);
}

} // namespace quorvane
