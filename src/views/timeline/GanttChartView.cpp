/*
 * Builds the timeline screen once and then keeps it in step with GanttChartController. Clicks on
 * chips, bars and rows change the controller's state, and its signals bring the change back
 * through the refresh methods, which read everything afresh from the controller. A change of day
 * refreshes the whole day's content, a change of selection the detail and the list, and an
 * expanded row the list alone. Two further jobs concern the scroll position: holding the hour
 * labels at the top, and keeping a clicked row or an opened detail panel in view. Printing works
 * on a copy of the day's state taken when the job is made.
 */
#include "views/timeline/GanttChartView.h"

#include "components/AnalyzingOverlay.h"
#include "components/OutsideText.h"
#include "components/cards/CardPanel.h"
#include "components/cards/ReflowRowLayout.h"
#include "components/cards/StatCardGrid.h"
#include "components/filters/FilterChip.h"
#include "components/print/PrintJob.h"
#include "components/print/PrintSequence.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "model/Formatting.h"
#include "model/store/DataStore.h"
#include "state/AppState.h"
#include "views/shared/AIAnalysisPrintPages.h"
#include "views/shared/PrintAfterRun.h"
#include "views/shared/ViewHeader.h"
#include "views/timeline/GanttChartController.h"
#include "views/timeline/GanttChartPrint.h"
#include "views/timeline/GanttChartSections.h"
#include "views/timeline/GanttChartStyle.h"
#include "views/timeline/GanttSessionDetail.h"
#include "views/timeline/GanttSessionList.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace quorvane {

namespace {
// The summary cards: columns at least this wide.
constexpr int kCardColumnWidth = 140;
} // namespace

GanttChartView::GanttChartView(AppState& appState, QWidget* parent)
    : QWidget(parent)
    , appState_(appState)
    , controller_(new GanttChartController(appState, this)) {
    setWindowTitle(tr("Server Activity Timeline \u2014 24-Hour View"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* top = new QWidget(this);
    auto* topColumn = new QVBoxLayout(top);
    topColumn->setContentsMargins(16, 16, 16, 12);
    topColumn->setSpacing(12);
    subtitleLabel_ = addViewHeader(topColumn, tr("Server Activity Timeline \u2014 24-Hour View"), top);
    // The title stands above the page: it wraps rather than hold the screen
    // wider than the window gives it.
    if (QLayout* header = topColumn->itemAt(0)->layout())
        if (auto* title = qobject_cast<QLabel*>(header->itemAt(0)->widget())) title->setWordWrap(true);
    topColumn->addWidget(buildHeaderBar(top));
    outer->addWidget(top);
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    QPalette faint = divider->palette();
    faint.setColor(QPalette::WindowText, withOpacity(secondaryColor(palette()), 0.3));
    divider->setPalette(faint);
    outer->addWidget(divider);

    pages_ = new QStackedWidget(this);
    scroll_ = new QScrollArea(pages_);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    // With the bar always there, the viewport keeps its width when the content grows or shrinks,
    // so opening the detail panel does not reflow the charts sideways.
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QWidget* content = makePageContent(scroll_);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(20);
    cards_ = new StatCardGrid(content, kCardColumnWidth);
    column->addWidget(cards_);
    concurrency_ = new GanttConcurrencySection(*controller_, content);
    column->addWidget(concurrency_);
    timeline_ = new GanttTimelineSection(*controller_, content);
    column->addWidget(timeline_);
    detail_ = new GanttSessionDetail(content);
    detail_->hide();
    column->addWidget(detail_);
    listPanel_ = new CardPanel(content);
    // Maximum keeps the panel from growing past its size hint; the stretch at the end of the
    // column takes the spare height.
    listPanel_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    listHeader_ = new QLabel(listPanel_);
    listHeader_->setFont(textStyleFont(TextStyle::headline, font()));
    listEmpty_ = new QLabel(tr("No sessions on this day"), listPanel_);
    listEmpty_->setFont(textStyleFont(TextStyle::caption, font()));
    QPalette secondary = listEmpty_->palette();
    secondary.setColor(QPalette::WindowText, secondaryColor(palette()));
    listEmpty_->setPalette(secondary);
    list_ = new GanttSessionList(listPanel_);
    listPanel_->stack()->addWidget(listHeader_);
    listPanel_->stack()->addWidget(listEmpty_);
    listPanel_->stack()->addWidget(list_);
    column->addWidget(listPanel_);
    column->addStretch(1);
    scroll_->setWidget(content);
    // Above the content, in the viewport: the chart's hour labels while the
    // chart's own strip has scrolled out of sight.
    stickyAxis_ = new GanttHourAxis(scroll_->viewport());
    stickyAxis_->setObjectName(QStringLiteral("stickyHourAxis"));
    // Clicks and hovering pass through the held labels to the chart beneath them.
    stickyAxis_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Filled, since the chart scrolls underneath and would show through the labels. The fill takes
    // the palette's Base colour in place of Window.
    stickyAxis_->setAutoFillBackground(true);
    QPalette card = stickyAxis_->palette();
    card.setColor(QPalette::Window, card.color(QPalette::Base));
    stickyAxis_->setPalette(card);
    stickyAxis_->hide();
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, &GanttChartView::updateStickyAxis);
    // Scrolling is not the only thing that moves the strip: a resized window or a detail panel
    // that opens also shifts the content, so both the viewport and the content are watched.
    scroll_->viewport()->installEventFilter(this);
    content->installEventFilter(this);
    empty_ = new GanttEmptyState(pages_);
    pages_->addWidget(scroll_);
    pages_->addWidget(empty_);
    outer->addWidget(pages_, 1);

    overlay_ = new AnalyzingOverlay(pages_, tr("Analyzing..."), this);

    DataStore& store = appState_.data();
    // Event names come before access names, and a type with no file adds nothing, so one loaded
    // log gives no stray comma.
    const auto subtitle = [this] {
        QStringList names;
        for (LogType type : {LogType::event, LogType::access})
            if (const QString n = appState_.data().filenames(type); !n.isEmpty()) names << n;
        setOutsideText(subtitleLabel_, names.join(QStringLiteral(", ")));
    };
    connect(&store, &DataStore::logFilenamesChanged, this, subtitle);
    // The signal tells only of later changes; files loaded before the screen was made are shown by
    // this first call.
    subtitle();

    connect(controller_, &GanttChartController::loadingChanged, this, &GanttChartView::updateOverlay);
    // Decides on the chips and on which page is shown; the cards, charts and list are redrawn on
    // dayChanged.
    connect(controller_, &GanttChartController::sessionsChanged, this, [this] {
        refreshChips();
        refreshContent();
    });
    connect(controller_, &GanttChartController::selectedTypesChanged, this, &GanttChartView::refreshChips);
    connect(controller_, &GanttChartController::dayChanged, this, &GanttChartView::refreshDay);
    connect(controller_, &GanttChartController::selectedSessionChanged, this, &GanttChartView::refreshDetail);
    connect(controller_, &GanttChartController::expandedSessionsChanged, this, &GanttChartView::refreshList);
    connect(detail_, &GanttSessionDetail::closeRequested, controller_,
            &GanttChartController::closeSessionDetail);
    connect(list_, &GanttSessionList::sessionClicked, this, &GanttChartView::clickRow);
    connect(timeline_, &GanttTimelineSection::sessionPicked, this, &GanttChartView::showPickedSession);
    printAfterRun_ = new PrintAfterRun(
        this, [c = controller_] { return c->isLoading(); }, [this] { printTimeline(); });
    // Connected after updateOverlay, and slots run in the order they were connected: the overlay
    // has followed the end of a run before a waiting print may start.
    connect(controller_, &GanttChartController::loadingChanged, printAfterRun_, &PrintAfterRun::runChanged);
    connect(&appState_, &AppState::printRequestChanged, this, [this] {
        // The request arrives whether or not this screen is shown; a hidden one leaves it alone.
        if (isVisible()) printAfterRun_->request();
    });
    // These three calls fill the whole screen: refreshDay goes on to the detail, and that to the
    // list.
    refreshChips();
    refreshContent();
    refreshDay();
}

// The child widgets and the controller are deleted by the base class destructors, after this body,
// so the list is still valid here.
GanttChartView::~GanttChartView() {
    // The list lets go of the sessions first, so that the controller holds the
    // last reference and frees them off the GUI thread.
    list_->listModel().setDay(nullptr, {}, {}, std::nullopt);
}

QWidget* GanttChartView::buildHeaderBar(QWidget* parent) {
    auto* bar = new QWidget(parent);
    // The day navigator goes below the type chips where the row cannot hold
    // both whole (the chips' names and the day's title on one line).
    auto* row = new ReflowRowLayout(ReflowRowLayout::SideBySideAt::preferredWidths, bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    // The row starts without chips; refreshChips fills it once the types present are known.
    chipRow_ = new QWidget(bar);
    auto* chips = new QHBoxLayout(chipRow_);
    chips->setContentsMargins(0, 0, 0, 0);
    chips->setSpacing(6);
    chips->addStretch(1); // the chips are inserted before it
    row->addWidget(chipRow_);
    navigator_ = new GanttDayNavigator(*controller_, bar);
    row->addWidget(navigator_, 1);
    return bar;
}

// Works in two passes: chips whose type is gone are deleted, then each present type gets its chip,
// at its place and with its check. Chips are keyed by type, so one that stays keeps its widget and
// its connection.
void GanttChartView::refreshChips() {
    const auto present = controller_->presentSessionTypes();
    auto* layout = static_cast<QHBoxLayout*>(chipRow_->layout());
    // The chips follow the types present; existing ones are kept.
    for (auto it = chips_.begin(); it != chips_.end();) {
        if (std::find(present.begin(), present.end(), it->first) == present.end()) {
            // Deleting the widget also takes it out of the layout and ends its connections.
            // erase() returns the next entry, so the loop does not advance again.
            delete it->second;
            it = chips_.erase(it);
        } else {
            ++it;
        }
    }
    const bool dark = isDarkPalette(palette());
    for (std::size_t i = 0; i < present.size(); ++i) {
        const GanttSessionType type = present[i];
        // For a new type this inserts a null entry; the reference lets the new chip be stored
        // straight into the map.
        FilterChip*& chip = chips_[type];
        if (!chip) {
            chip = new FilterChip(rawValue(type), ganttTypeColor(type, dark), chipRow_);
            chip->setToolTip(tr("Show or hide %1 sessions").arg(rawValue(type)));
            connect(chip, &FilterChip::clicked, controller_,
                    [this, type] { controller_->toggleSessionType(type); });
        }
        // Taking the chip out and inserting it at i gives the layout the order of the present
        // types. With go alone on the row and pro then arriving before it, pro goes in at 0 and go
        // at 1; the stretch stays last.
        layout->removeWidget(chip);
        layout->insertWidget(static_cast<int>(i), chip);
        // The check only mirrors the controller here, so the chip's signals are held back lest it
        // pass for a change made by the user.
        const QSignalBlocker blocker(chip);
        chip->setChecked(controller_->selectedTypes().contains(type));
    }
    chipRow_->setVisible(!present.empty());
}

bool GanttChartView::showsEmptyState() const {
    return pages_->currentWidget() == empty_;
}

QString GanttChartView::emptyStateMessage() const {
    // The first condition that holds decides, from the most basic cause to the plainest: nothing
    // loaded, then schedule messages that could not be read, then simply no session in the range.
    if (!controller_->hasTimelineData())
        return tr("Load an Event Log (for schedules) or Access Log (for client and PSoS sessions)");
    if (controller_->scheduleMessagesUnread())
        return tr("No sessions found in the current date range. The Event log's schedule messages are not in "
                  "English, and schedule runs are read from English messages only.");
    return tr("No sessions found in the current date range");
}

// Until the controller has loaded once, the scroll page stays up even though there are no sessions
// yet, so the empty state does not flash before the first result.
void GanttChartView::refreshContent() {
    // Only the sessions decide: a type filter or a day can never bring it up.
    const bool empty = controller_->hasLoaded() && controller_->allSessions().empty();
    // Set even when the page stays hidden, so the text is right whenever it comes up.
    empty_->setMessage(emptyStateMessage());
    pages_->setCurrentWidget(empty ? static_cast<QWidget*>(empty_) : scroll_);
}

// Redraws all that depends on the day. The held hour labels come last, because they are placed by
// the chart and strip refreshed before them.
void GanttChartView::refreshDay() {
    navigator_->refresh();
    const GanttDayCounts counts = ganttDayCounts(controller_->allSessions(), controller_->daySessions());
    fillGanttSummaryCards(*cards_, counts, controller_->selectedTypes());
    concurrency_->refresh();
    timeline_->refresh();
    refreshDetail();
    updateStickyAxis();
}

// Only listens: the event is passed on to the base class, so the watched widgets still handle
// their own resizes and moves.
bool GanttChartView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move) updateStickyAxis();
    return QWidget::eventFilter(watched, event);
}

void GanttChartView::updateStickyAxis() {
    GanttHourAxis* strip = timeline_->hourAxis();
    ChartView* chart = timeline_->chart();
    QWidget* viewport = scroll_->viewport();
    const int height = stickyAxis_->sizeHint().height();
    // Held while the strip above the chart is out of sight and the chart
    // still fills the page below the held labels.
    const QPoint stripAt = strip->mapTo(viewport, QPoint(0, 0));
    // Both positions are in viewport coordinates, where 0 is the top of the visible page and a
    // negative y has scrolled off above it.
    const int chartBottom = chart->mapTo(viewport, QPoint(0, chart->height())).y();
    // With labels 20 high, a strip at -1 and a chart ending at 41 are held; a strip at 0 or a
    // chart ending at 40 is not. So at least a label's height of chart is left below the held
    // labels.
    const bool held = strip->isVisible() && chart->isVisible() && timeline_->chartDefinition() &&
                      stripAt.y() < 0 && chartBottom > 2 * height;
    if (!held) {
        stickyAxis_->hide();
        return;
    }
    // The strip's own x and width keep the held hours lined up with the chart; only y is pinned to
    // the top.
    stickyAxis_->setGeometry(stripAt.x(), 0, strip->width(), height);
    stickyAxis_->follow(chart, timeline_->chartDefinition());
    stickyAxis_->raise();
    stickyAxis_->show();
}

// Goes from the inside out, as each layout needs the size of the one within it: the panel, then
// the page, then the scroll area, which resizes the content and its scroll range on a layout
// request. sendEvent delivers at once, so callers can measure and scroll right after; a posted
// request would wait for the event loop.
void GanttChartView::settlePage() {
    if (detail_->isVisible()) detail_->layout()->activate();
    scroll_->widget()->layout()->activate();
    QEvent relayout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(scroll_, &relayout);
}

void GanttChartView::showPickedSession() {
    // A pick that leaves nothing selected has no panel to show, so the page stays where it is.
    if (!controller_->selectedSession() || !detail_->isVisible()) return;
    // The panel opens below the chart, which may be thousands of points tall:
    // the page scrolls to it at once, so the click shows its result. The
    // content's new height is settled first.
    const auto reveal = [this] {
        // The second run comes from the event loop, by when the panel may have been closed. The
        // timer is tied to the view and does not fire once that is gone.
        if (!detail_->isVisible()) return;
        settlePage();
        scroll_->ensureWidgetVisible(detail_, 0, 16);
    };
    reveal();
    // Once more when the panel's own rows have been laid out.
    QTimer::singleShot(0, this, reveal);
}

// Walks the rows in order. Lane rows carry the same session index as the session above them, so
// only a row with a negative lane counts. The result is negative for a row scrolled off above the
// page.
std::optional<int> GanttChartView::rowTop(std::size_t session) const {
    const GanttSessionListModel& model = list_->listModel();
    for (int row = 0; row < model.rowCount(); ++row) {
        const GanttSessionListModel::Row& r = model.rowAt(row);
        if (r.lane < 0 && r.session == session)
            return list_->viewport()->mapTo(scroll_->viewport(), list_->rowRect(row).topLeft()).y();
    }
    return std::nullopt;
}

void GanttChartView::clickRow(std::size_t session) {
    // The detail panel opens (or changes its height) above the list: the page
    // scrolls by what came in above, so the clicked row stays under the
    // pointer with its lanes opening below it.
    const std::optional<int> before = rowTop(session);
    controller_->handleRowTap(session);
    // Without a position from before the tap there is nothing to hold the row to.
    if (!before) return;
    // The old top is captured by value, since the second run happens after this method has
    // returned.
    const auto keep = [this, session, top = *before] {
        // Settled before scrolling: the scroll bar limits values to its range, and the old range
        // could be too short for the grown page.
        settlePage();
        if (const std::optional<int> now = rowTop(session); now && *now != top) {
            QScrollBar* bar = scroll_->verticalScrollBar();
            // A row at 300 that the opening panel pushed to 420 adds 120 to the scroll value,
            // which brings it back to 300. A panel that shrinks gives a negative difference and
            // scrolls back up. Near either end of the page the bar's limits may stop it short.
            bar->setValue(bar->value() + *now - top);
        }
    };
    keep();
    // Once more when the panel's own rows have been laid out.
    QTimer::singleShot(0, this, keep);
}

void GanttChartView::refreshDetail() {
    const auto& selected = controller_->selectedSession();
    detail_->setVisible(selected.has_value());
    if (selected) detail_->setSession(*selected, controller_->timeZone());
    // Runs with or without a selection, because the list marks the selected session and must drop
    // the mark when it goes.
    refreshList();
}

void GanttChartView::refreshList() {
    const SessionIndices& day = controller_->daySessions();
    listHeader_->setText(tr("Sessions (%1)").arg(formatDecimal(static_cast<std::int64_t>(day.size()))));
    // The note and the list take turns: exactly one of them is set visible.
    listEmpty_->setVisible(day.empty());
    list_->setVisible(!day.empty());
    const auto& selected = controller_->selectedSession();
    list_->listModel().setTimeZone(controller_->timeZone());
    // The day is a set of indices into the snapshot, so the two are passed together. The model is
    // given the id of the selected session, not its index.
    list_->listModel().setDay(controller_->sessionsSnapshot(), day, controller_->expandedSessions(),
                              selected ? std::optional<GanttSessionId>(selected->id) : std::nullopt);
}

void GanttChartView::updateOverlay() {
    // Reads the controller's present state, so calling it repeatedly does no harm.
    overlay_->setActive(controller_->isLoading());
}

void GanttChartView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, as when a minimized window is restored; only
    // a show from within the application counts as appearing. hideEvent applies the same test,
    // which keeps the two calls paired.
    if (!event->spontaneous()) controller_->appeared();
}

void GanttChartView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) controller_->disappeared();
}

// Gathers what the pages need, so that building them no longer touches the controller. The
// sessions and the day's indices must be taken at the same moment, as the indices mean nothing for
// another set of sessions.
GanttPrintState GanttChartView::printState() const {
    GanttPrintState state;
    state.sessions = controller_->sessionsSnapshot();
    state.day = controller_->daySessions();
    state.dayStart = controller_->selectedDate();
    state.dayEnd = controller_->dayEnd();
    state.zone = controller_->timeZone();
    return state;
}

std::vector<PrintPage> GanttChartView::printPages() const {
    // Builds the pages on the calling thread and without progress; printJob hands the same work to
    // the print job.
    return ganttPrintPages(printState(), QDateTime::currentDateTime());
}

PrintJobSpec GanttChartView::printJob() const {
    // A copy of the day: the screen may move on while the pages are built.
    return viewPrintJob(
        [state = printState(), now = QDateTime::currentDateTime()](const TablePagesProgress& progress) {
            // Runs later on the job's thread, so it uses only the captured copies and never the
            // view. The time is captured too: it is when the job was made, not when the pages are
            // built.
            return ganttPrintPages(state, now, progress);
        },
        &appState_.aiAssistant(), true, tr("Server Activity Timeline"),
        tr("Preparing the day's sessions for printing\u2026"));
}

void GanttChartView::printTimeline() {
    // The QPointer becomes null by itself when the job is deleted, and from then on a new request
    // is accepted.
    if (printJob_) return;
    printJob_ = PrintJob::print(this, printJob());
}

} // namespace quorvane
