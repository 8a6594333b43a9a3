/*
 * Builds the lasting widgets of the Event log screen once, in the constructor, and from then on
 * copies the controller's state into them. A click on a chip or a choice in the picker goes to the
 * controller alone; its change signals come back through the apply and sync methods, which set the
 * chips and the picker with signals blocked, so that the answer is not taken for new input. New
 * figures pass through applyResults(), which also refreshes the schedules, the category list and
 * the timeline. Printing works from a snapshot of the same controller state.
 */
#include "views/event/EventLogView.h"

#include "ai/AnalyzeWithAI.h"
#include "components/AlertBox.h"
#include "components/AnalyzingOverlay.h"
#include "components/OutsideText.h"
#include "components/cards/ReflowRowLayout.h"
#include "components/cards/StatCard.h"
#include "components/cards/StatCardGrid.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "components/table/DataTableGrid.h"
#include "model/Formatting.h"
#include "model/store/DataStore.h"
#include "server/ServerConnectionState.h"
#include "state/AppState.h"
#include "views/event/EventLogController.h"
#include "views/event/EventLogPrint.h"
#include "views/event/EventLogSections.h"
#include "views/event/EventScheduleTable.h"
#include "views/event/EventTimelineSection.h"
#include "views/liveserver/ServerViewParts.h"
#include "views/shared/AIAnalysisPrintPages.h"
#include "views/shared/PrintAfterRun.h"
#include "views/shared/ViewHeader.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace quorvane {

namespace {

// There is no default case: `other` leaves the switch for the grey below, as a value outside the
// listed ones would.
QColor severityColorOf(Severity s) {
    switch (s) {
    case Severity::information:
        return paletteColor(SystemColor::blue);
    case Severity::warning:
        return paletteColor(SystemColor::orange);
    case Severity::error:
        return paletteColor(SystemColor::red);
    case Severity::other:
        break;
    }
    return QColor(142, 142, 147); // system grey, the same in both appearances
}

// Null when there is no connection object or when it is of another class, so callers test the
// pointer before using it.
ServerConnectionState* liveServer(AppState& appState) {
    return qobject_cast<ServerConnectionState*>(appState.data().serverConnection());
}

} // namespace

// --- severity chip ------------------------------------------------------------

SeverityChip::SeverityChip(Severity severity, QWidget* parent)
    : FilterChip(displayName(severity), severityColorOf(severity), parent)
    , severity_(severity) {}

// --- the view -----------------------------------------------------------------

EventLogView::EventLogView(AppState& appState, QWidget* parent)
    : QWidget(parent)
    , appState_(appState)
    , controller_(new EventLogController(appState, this)) {
    // The order matters: the apply methods called at the end use the cards, sections, picker,
    // timeline and table without testing them, so all of these must exist by then.
    setWindowTitle(tr("Event Log"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll_);

    QWidget* content = makePageContent(scroll_);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);

    subtitleLabel_ = addViewHeader(column, tr("Event Log"), content);

    auto* grid = new StatCardGrid(content);
    // The order of the calls below fixes the indexes into cards_ that applyResults() relies on: 0
    // total, 1 errors, 2 warnings, 3 restarts.
    const auto card = [&](const QString& cardTitle, const char* symbol, SystemColor color) {
        StatCard* c = grid->addCard(cardTitle, QString::fromLatin1(symbol), paletteColor(color));
        cards_ << c;
    };
    card(tr("Total Entries"), "doc.text", SystemColor::blue);
    card(tr("Errors"), "exclamationmark.triangle", SystemColor::red);
    card(tr("Warnings"), "exclamationmark.circle", SystemColor::orange);
    card(tr("Restarts"), "arrow.clockwise", SystemColor::purple);
    column->addWidget(grid);

    // The first four sections get new content whenever figures arrive. The schedule section keeps
    // one content widget for good, and only the table's rows and the failure label change.
    crashSection_ = new SectionCard(tr("Process Crashes Detected"), content);
    abortSection_ = new SectionCard(tr("Schedule Aborts"), content);
    disconnectSection_ = new SectionCard(tr("Client Disconnects"), content);
    errorSection_ = new SectionCard(tr("Top Error Event IDs"), content);
    scheduleSection_ = new SectionCard(tr("Server Schedules"), content);
    // The server's schedules that could not be read say why above the table.
    auto* scheduleContent = new QWidget(scheduleSection_);
    auto* scheduleColumn = new QVBoxLayout(scheduleContent);
    scheduleColumn->setContentsMargins(0, 0, 0, 0);
    scheduleColumn->setSpacing(8);
    scheduleFailure_ = readFailureLabel(scheduleContent);
    scheduleColumn->addWidget(scheduleFailure_);
    scheduleTable_ = new EventScheduleTable(scheduleContent);
    // The strip is a scroll area that takes the table as its widget, so scheduleTable_ becomes its
    // child here and no longer sits directly in scheduleContent.
    scheduleColumn->addWidget(new EventScheduleStrip(scheduleTable_, scheduleContent));
    scheduleSection_->setContent(scheduleContent);
    for (SectionCard* s :
         {crashSection_, abortSection_, disconnectSection_, errorSection_, scheduleSection_}) {
        // Hidden until applyResults() finds something to show in them, so an empty screen has no
        // empty cards.
        s->hide();
        column->addWidget(s);
    }

    column->addWidget(buildFilterBar(content));
    timeline_ = new EventTimelineSection(*controller_, content);
    column->addWidget(timeline_);

    table_ = new DataTableView<EventLogEntry>(
        eventLogTableColumns(),
        DataTableOptions{50, QStringLiteral("event-log"), 0, true, true, tr("Event Log")}, content);
    table_->grid()->setFitToRows(true);
    column->addWidget(table_);
    column->addStretch(1);
    // Set only after the layout is in place: a scroll area expects its widget to have its layout
    // already.
    scroll_->setWidget(content);

    overlay_ = new AnalyzingOverlay(scroll_, tr("Analyzing..."), this);

    DataStore& store = appState_.data();
    // The signal tells of later changes only, so the subtitle is also set once directly below.
    connect(&store, &DataStore::logFilenamesChanged, this,
            [this] { setOutsideText(subtitleLabel_, subtitle()); });
    setOutsideText(subtitleLabel_, subtitle());
    connect(controller_, &EventLogController::resultsChanged, this, &EventLogView::applyResults);
    connect(controller_, &EventLogController::computingChanged, this, &EventLogView::updateOverlay);
    connect(controller_, &EventLogController::selectedSeveritiesChanged, this,
            &EventLogView::applySeverities);
    connect(controller_, &EventLogController::categoryFilterChanged, this, &EventLogView::syncCategoryPicker);
    // Selecting a range or a filter changes the entries without a new computation, so the table
    // and the first card are updated here, while the other three cards wait for applyResults().
    connect(controller_, &EventLogController::displayedEntriesChanged, this, [this] {
        table_->setItems(controller_->displayedEntries());
        // The window's count follows the date window at once, before the figures.
        cards_[0]->setValue(formatDecimal(static_cast<std::int64_t>(controller_->windowEntries().size())));
    });
    // Connecting, disconnecting or reading the schedules anew can change the Enabled column, the
    // failure text and whether the section shows at all. Other records of the server leave the
    // section as it is.
    if (auto* server = liveServer(appState_)) {
        connect(server, &ServerConnectionState::statusChanged, this, &EventLogView::applyScheduleSection);
        connect(server, &ServerConnectionState::recordChanged, this, [this](ServerRecord record) {
            if (record == ServerRecord::schedules) applyScheduleSection();
        });
    }
    connect(&appState_.aiAssistant(), &AIAssistantState::statusChanged, this, &EventLogView::applyAIAction);
    // The first function tells whether a run is under way and the second does the printing.
    // computingChanged, connected below, lets a waiting request go on once the run is over.
    printAfterRun_ = new PrintAfterRun(
        this, [c = controller_] { return c->isComputing(); }, [this] { printDocument(); });
    connect(controller_, &EventLogController::computingChanged, printAfterRun_, &PrintAfterRun::runChanged);
    // A request reaches this view also while it is not on show; only the visible view may answer
    // it.
    connect(&appState_, &AppState::printRequestChanged, this, [this] {
        if (isVisible()) printAfterRun_->request();
    });
    // The signals connected above report changes only, so the state the controller already has is
    // applied once by hand.
    applyAIAction();
    applyResults();
    applySeverities();
}

EventLogView::~EventLogView() = default;

// Called once, before the first applyResults(), because refillCategoryPicker() needs the picker
// made here.
QWidget* EventLogView::buildFilterBar(QWidget* parent) {
    auto* bar = new QWidget(parent);
    // The category picker goes below the chips in a narrow window.
    auto* row = new ReflowRowLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* chips = new QHBoxLayout;
    chips->setSpacing(6);
    for (Severity s : kAllSeverities) {
        auto* chip = new SeverityChip(s, bar);
        chips_[s] = chip;
        chips->addWidget(chip);
        // clicked comes from a press of the chip and not from setChecked(), so applySeverities()
        // cannot toggle a severity back through this connection.
        connect(chip, &QAbstractButton::clicked, this, [this, s] { controller_->toggleSeverity(s); });
    }
    row->addLayout(chips);
    auto* label = new QLabel(tr("Category"), bar);
    categoryPicker_ = new QComboBox(bar);
    categoryPicker_->setMaximumWidth(200);
    categoryPicker_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // As wide as its longest category, never squeezed below it.
    categoryPicker_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label->setBuddy(categoryPicker_);
    // "All Categories" carries -1 and becomes no filter; a category carries its own value. An
    // index of -1, which clearing the list gives, has no data and would read as 0, a category and
    // not "all". This is why the list is refilled with the picker's signals blocked.
    connect(categoryPicker_, &QComboBox::currentIndexChanged, this, [this](int index) {
        const int value = categoryPicker_->itemData(index).toInt();
        controller_->setCategoryFilter(
            value < 0 ? std::nullopt : std::optional<EventCategory>(static_cast<EventCategory>(value)));
    });
    auto* category = new QHBoxLayout;
    category->setSpacing(6);
    category->addWidget(label);
    category->addWidget(categoryPicker_);
    category->addStretch(1);
    row->addLayout(category, 1);
    return bar;
}

QString EventLogView::subtitle() const {
    return appState_.data().filenames(LogType::event);
}

// Runs for each new set of figures and once from the constructor, so results() must return an
// object even before the first run; hasResults() then tells the cards whether the zeros in it are
// real counts.
void EventLogView::applyResults() {
    const auto results = controller_->results();
    const EventSummary& s = results->summary;
    // Taken from the entries in the window and not from the summary, so it is right even while the
    // figures are still outstanding.
    cards_[0]->setValue(formatDecimal(static_cast<std::int64_t>(controller_->windowEntries().size())));
    cards_[1]->setValue(cardCountText(s.errorCount, controller_->hasResults()));
    cards_[2]->setValue(cardCountText(s.warningCount, controller_->hasResults()));
    cards_[3]->setValue(cardCountText(s.restartCount, controller_->hasResults()));

    const QColor red = paletteColor(SystemColor::red);
    // The four finding sections work alike: with nothing found the card is hidden and keeps its
    // former content unseen; otherwise the pill and the content are replaced. setContent() deletes
    // the old widget, so no pointer to an alert or list may be kept across runs.
    crashSection_->setVisible(!s.crashes.empty());
    if (!s.crashes.empty()) {
        crashSection_->header()->setCount(static_cast<std::int64_t>(s.crashes.size()), red);
        crashSection_->setContent(makeCrashAlert(s));
    }
    abortSection_->setVisible(!s.aborts.empty());
    if (!s.aborts.empty()) {
        abortSection_->header()->setCount(static_cast<std::int64_t>(s.aborts.size()), red);
        abortSection_->setContent(makeAbortAlert(s));
    }
    const auto& disconnects = results->disconnectEntries;
    disconnectSection_->setVisible(!disconnects.empty());
    if (!disconnects.empty()) {
        // The pill is orange when the disconnects are clustered and blue when they are not.
        disconnectSection_->header()->setCount(
            static_cast<std::int64_t>(disconnects.size()),
            paletteColor(results->disconnectClustered ? SystemColor::orange : SystemColor::blue));
        disconnectSection_->setContent(makeDisconnectAlert(disconnects.size(), results->disconnectClustered));
    }
    errorSection_->setVisible(!results->topErrorEventIds.empty());
    if (!results->topErrorEventIds.empty()) {
        // The pill counts every error of the window, not the listed IDs.
        errorSection_->header()->setCount(s.errorCount, red);
        errorSection_->setContent(new ErrorEventList(results->topErrorEventIds));
    }
    // These three also read the controller's state, so they must follow every new set of figures.
    applyScheduleSection();
    refillCategoryPicker();
    applyTimeline();
}

// The section shows while connected or while the log has schedules. Connected, with no rows and no
// read failure, it is only a header; with a failure and no rows, it holds the failure text without
// the table. Not connected but with rows, the table shows without its Enabled column.
void EventLogView::applyScheduleSection() {
    const auto* server = liveServer(appState_);
    const bool connected = server && server->status().kind == ConnectionStatus::Kind::connected;
    const auto& rows = controller_->results()->scheduleSummaries;
    scheduleTable_->setRows(rows, connected, server ? server->schedules() : std::nullopt);
    // A failure counts only while connected; an earlier one is cleared from the label once the
    // connection is gone.
    const std::optional<QString> failure =
        connected ? server->readFailure(ServerRecord::schedules) : std::optional<QString>();
    showReadFailure(scheduleFailure_, failure);
    scheduleTable_->setVisible(!rows.empty());
    scheduleSection_->setContentAllowed(!rows.empty() || failure.has_value());
    scheduleSection_->setVisible(connected || !rows.empty());
}

void EventLogView::refillCategoryPicker() {
    // Refilling must not write the filter: block the picker's signals.
    const QSignalBlocker blocker(categoryPicker_);
    categoryPicker_->clear();
    categoryPicker_->addItem(tr("All Categories"), -1);
    const auto& present = controller_->results()->summary.presentCategories;
    const std::optional<EventCategory> chosen = controller_->categoryFilter();
    for (EventCategory c : allEventCategories()) {
        const bool listed = std::find(present.begin(), present.end(), c) != present.end();
        // The chosen category stays listed even when the window has none of it,
        // so the filter that empties the table is never invisible.
        if (listed || chosen == c) categoryPicker_->addItem(displayName(c), static_cast<int>(c));
    }
    // Index 0 is "All Categories". A chosen category is in the list by now, since the loop adds it
    // even when it is not present.
    const int index = chosen ? categoryPicker_->findData(static_cast<int>(*chosen)) : 0;
    categoryPicker_->setCurrentIndex(std::max(0, index));
    // At most 200 px, unless a longer name (a language's, a larger font's)
    // needs more: a category is never shown cut.
    categoryPicker_->setMaximumWidth(std::max(200, categoryPicker_->sizeHint().width()));
}

// Handles a filter changed from anywhere. If the picker shows it already, nothing happens; if it
// is listed, the picker moves to it; if it is not listed, findData() gives -1 and the list is
// rebuilt with it.
void EventLogView::syncCategoryPicker() {
    // The user's own choice is usually on show already; the list itself is
    // rebuilt only when the figures arrive, never inside the picker's signal.
    const std::optional<EventCategory> chosen = controller_->categoryFilter();
    const int index = chosen ? categoryPicker_->findData(static_cast<int>(*chosen)) : 0;
    if (index < 0) {
        refillCategoryPicker();
        return;
    }
    if (categoryPicker_->currentIndex() != index) {
        const QSignalBlocker blocker(categoryPicker_);
        categoryPicker_->setCurrentIndex(index);
    }
}

// The chips are set from the controller, which holds the true selection, and not from their own
// checked state after a click.
void EventLogView::applySeverities() {
    for (auto& [severity, chip] : chips_) {
        const QSignalBlocker blocker(chip);
        chip->setChecked(controller_->selectedSeverities().contains(severity));
    }
    applyTimeline();
}

void EventLogView::applyTimeline() {
    timeline_->refresh();
}

// The action is made anew at each status change of the assistant and replaces the one the table
// had.
void EventLogView::applyAIAction() {
    table_->setOnAnalyzeWithAI(
        analyzeWithAIAction<EventLogEntry>(appState_.aiAssistant(), appState_, LogType::event));
}

void EventLogView::updateOverlay() {
    overlay_->setActive(controller_->isComputing());
}

void EventLogView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, such as minimizing and restoring the window.
    // Only showing the view within the application counts as appearing; hideEvent() makes the same
    // distinction.
    if (!event->spontaneous()) controller_->appeared();
}

void EventLogView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) controller_->disappeared();
}

// Builds the pages at once, in the calling thread. The state is filled by position, so the order
// here must match the fields of EventLogPrintState, as in printJob().
std::vector<PrintPage> EventLogView::printPages() const {
    EventLogPrintState state{controller_->displayedEntries(), controller_->selectedSeverities(),
                             controller_->categoryFilter(),   controller_->timelineRange().committedRange(),
                             controller_->results(),          controller_->filteredTimelineSeries()};
    return eventLogPrintPages(state, QDateTime::currentDateTime());
}

PrintJobSpec EventLogView::printJob() const {
    // The controller is read here, before the job starts, so that building the pages on another
    // thread does not touch it.
    EventLogPrintState state{controller_->displayedEntries(), controller_->selectedSeverities(),
                             controller_->categoryFilter(),   controller_->timelineRange().committedRange(),
                             controller_->results(),          controller_->filteredTimelineSeries()};
    // State and time are moved into the function: the pages show the moment of the request,
    // however long the job takes to build them.
    return viewPrintJob(pageBuild([state = std::move(state), now = QDateTime::currentDateTime()] {
                            return eventLogPrintPages(state, now);
                        }),
                        &appState_.aiAssistant(), false, tr("Event Log"));
}

void EventLogView::printDocument() {
    PrintJob::print(this, printJob());
}

} // namespace quorvane
