/*
 * Shows a wizard of two steps, a list of detected incidents and the analysis of the selected one,
 * as a view over the controller's state. Clicks on steps, filters, pages, rows and the picker are
 * passed to the controller, whose signals then lead back here to rebuild() or to a smaller update.
 * The step bar, the scroll area and the threshold popover are made once and outlive the rebuilds,
 * while the scrolled content is replaced whole. The pointers to the timeline and the root-cause
 * mark lead into the present content, so rebuild() resets them before building. Printing takes its
 * data from the controller, not from the widgets.
 */
#include "views/correlation/LogCorrelationView.h"

#include "components/AlertBox.h"
#include "components/cards/Badge.h"
#include "components/cards/ReflowRowLayout.h"
#include "components/cards/StatCard.h"
#include "components/cards/StatCardGrid.h"
#include "components/charts/ChartExport.h"
#include "components/charts/ChartView.h"
#include "components/print/PrintSequence.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "model/Formatting.h"
#include "model/store/DataStore.h"
#include "state/AppState.h"
#include "views/correlation/LogCorrelationCharts.h"
#include "views/correlation/LogCorrelationController.h"
#include "views/correlation/LogCorrelationSections.h"
#include "views/correlation/ThresholdPanel.h"
#include "views/liveserver/ServerViewParts.h"
#include "views/shared/AIAnalysisPrintPages.h"
#include "views/shared/PrintAfterRun.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace quorvane {

namespace {

// Summary and figure cards stand in columns at least this wide.
constexpr int kCardColumnWidth = 160;

// A step's scrolling content. Its card grids and panels wrap, so their
// minimum heights are their heights at their narrowest; the scroll area would
// take the sum of those as the content's height and leave that much empty
// space below the last box. With wrapping children the height for the
// viewport's width decides alone.
class StepContent : public QWidget {
public:
    using QWidget::QWidget;
    // The width is kept, so a page narrower than its contents can still scroll sideways. With
    // wrapping children a hint of 480 x 2600, say, becomes 480 x 0; without them it stays as it
    // is.
    QSize minimumSizeHint() const override {
        const QSize hint = QWidget::minimumSizeHint();
        return hasHeightForWidth() ? QSize(hint.width(), 0) : hint;
    }
};

QColor named(SystemColor c) {
    return paletteColor(c);
}

// The symbol takes the colour as given, while the text takes the one readableOn() returns for it
// against the window colour, because a flat button has no face of its own behind the text.
QPushButton* plainButton(const QString& symbol, const QString& text, const QColor& color, QWidget* parent) {
    auto* button = new QPushButton(symbolIcon(symbol, color), text, parent);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(textStyleFont(TextStyle::callout));
    QPalette p = button->palette();
    p.setColor(QPalette::ButtonText, readableOn(color, p.color(QPalette::Window)));
    button->setPalette(p);
    return button;
}

// A busy bar over "Analyzing logs...", while a worker prepares what a step shows.
QWidget* progressBlock(const QString& name, QWidget* parent) {
    auto* progress = new QWidget(parent);
    progress->setObjectName(name);
    auto* pv = new QVBoxLayout(progress);
    pv->setContentsMargins(0, 40, 0, 40);
    auto* bar = new QProgressBar(progress);
    // Equal ends are what switch a QProgressBar to its busy animation. No value is set later, as
    // the length of the work is not known here.
    bar->setRange(0, 0);
    bar->setFixedWidth(200);
    bar->setTextVisible(false);
    pv->addWidget(bar, 0, Qt::AlignHCenter);
    auto* label = styledLabel(LogCorrelationView::tr("Analyzing logs..."), TextStyle::body,
                              secondaryColor(progress->palette()), progress);
    pv->addWidget(label, 0, Qt::AlignHCenter);
    return progress;
}

// The steps' scrolling page: besides the arrows and Page Up/Down, Home and
// End (with Ctrl or without) take it to its top and its end, from wherever
// the focus is in it that leaves those keys unused.
class StepPage : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    // Handles Home and End before the base class sees them and leaves the other keys to it. The
    // modifiers are compared as a whole, so Shift+End or Ctrl+Alt+Home falls through to the base
    // class.
    void keyPressEvent(QKeyEvent* event) override {
        // Home and End on the numeric keypad can arrive with KeypadModifier set. Left in, it would
        // make both comparisons below fail for those keys.
        const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
        const bool plainOrCtrl = mods == Qt::NoModifier || mods == Qt::ControlModifier;
        if (plainOrCtrl && (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)) {
            verticalScrollBar()->triggerAction(event->key() == Qt::Key_Home
                                                   ? QAbstractSlider::SliderToMinimum
                                                   : QAbstractSlider::SliderToMaximum);
            event->accept();
            return;
        }
        QScrollArea::keyPressEvent(event);
    }
};

// Hides itself like a popover: a click outside closes it and is not passed on.
class Popover : public QFrame {
public:
    // Qt::Popup makes this a window of its own although it has a parent; the parent still owns it.
    // The layout starts empty but must exist from here on, as applyPopover() uses it without a
    // check.
    explicit Popover(QWidget* parent)
        : QFrame(parent, Qt::Popup) {
        // Without this, the press that closes the popup could be replayed to the widget beneath
        // it. On the threshold button that would open the popover again straight after closing it.
        setAttribute(Qt::WA_NoMouseReplay);
        setFrameShape(QFrame::StyledPanel);
        auto* v = new QVBoxLayout(this);
        v->setContentsMargins(0, 0, 0, 0);
    }
    // May be empty. The view's destructor clears it, so that a late hide calls nothing.
    std::function<void()> onHide;

protected:
    // Runs both for a click outside and for the hide() in applyPopover(), so the controller hears
    // of the closing either way.
    void hideEvent(QHideEvent* event) override {
        QFrame::hideEvent(event);
        if (onHide) onHide();
    }
};

} // namespace

// Order matters here: buildStepBar() creates the step labels and the popover, and the scroll area
// must exist before rebuild() fills it. The signals report changes, so the two calls at the end
// are what show the initial state.
LogCorrelationView::LogCorrelationView(AppState& appState, SettingsState& settings, QWidget* parent)
    : QWidget(parent)
    , appState_(appState)
    , controller_(new LogCorrelationController(appState, settings, this)) {
    setWindowTitle(tr("Log Correlation"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(buildStepBar());
    outer->addWidget(makeDivider(this));
    scroll_ = new StepPage(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll_, 1);

    auto* c = controller_;
    connect(c, &LogCorrelationController::stepChanged, this, [this] {
        applyStep();
        rebuild();
        // rebuild() restores the scroll position it found, which belonged to the other step. The
        // new step therefore goes to its top after the rebuild, not before.
        scroll_->verticalScrollBar()->setValue(0);
    });
    connect(c, &LogCorrelationController::resultsChanged, this, &LogCorrelationView::rebuild);
    // While step 2 is shown these changes need no work, since stepChanged builds step 1 afresh
    // from the controller's state on the way back.
    const auto stepOneRebuild = [this] {
        if (controller_->currentStep() == 1) rebuild();
    };
    connect(c, &LogCorrelationController::computingChanged, this, stepOneRebuild);
    connect(c, &LogCorrelationController::listChanged, this, stepOneRebuild);
    // Tries to swap the chart in place first. When no timeline is on screen or the other chart is
    // missing, it falls back to a rebuild, which again does nothing in step 2.
    connect(c, &LogCorrelationController::timelineViewModeChanged, this, [this, stepOneRebuild] {
        if (!showTimelineViewMode()) stepOneRebuild();
    });
    connect(c, &LogCorrelationController::noteChanged, this, stepOneRebuild);
    // Step 1 reads the loaded logs for its figures; step 2's content,
    // prepared on a worker, follows the selection and the loaded logs.
    connect(&appState_.data(), &DataStore::dataVersionChanged, this, stepOneRebuild);
    connect(c, &LogCorrelationController::stepTwoContentChanged, this, [this] {
        if (controller_->currentStep() == 2) rebuild();
    });
    connect(c, &LogCorrelationController::showingThresholdsChanged, this, &LogCorrelationView::applyPopover);
    // The helper gets a test for a run in progress and the action that prints. Print requests go
    // through it rather than straight to printDocument(), and it is told of each change of the
    // computing state through the connection below.
    printAfterRun_ = new PrintAfterRun(
        this, [c = controller_] { return c->isComputing(); }, [this] { printDocument(); });
    connect(controller_, &LogCorrelationController::computingChanged, printAfterRun_,
            &PrintAfterRun::runChanged);
    connect(&appState_, &AppState::printRequestChanged, this, [this] {
        // The request comes through the shared AppState, so this view answers it only while it is
        // on screen.
        if (isVisible()) printAfterRun_->request();
    });
    applyStep();
    rebuild();
}

// The cast holds because buildStepBar() stores a Popover in popover_. That also means
// buildStepBar() must have run before this point, which the constructor sees to.
LogCorrelationView::~LogCorrelationView() {
    // The controller goes first among the children; a popover closing after it must not reach it.
    static_cast<Popover*>(popover_)->onHide = nullptr;
}

// Called once by the constructor. Besides the bar it creates the threshold popover, which
// applyPopover() later fills and places under the bar's button.
QWidget* LogCorrelationView::buildStepBar() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(0);
    step1_ = new StepLabelButton(1, tr("Incidents"), bar);
    step2_ = new StepLabelButton(2, tr("Analysis"), bar);
    connect(step1_, &QAbstractButton::clicked, this, [this] { controller_->goBackToStep(1); });
    connect(step2_, &QAbstractButton::clicked, this, [this] { controller_->goBackToStep(2); });
    row->addWidget(step1_);
    auto* chevron = symbolLabel(QStringLiteral("chevron.right"), secondaryColor(palette()), 14, bar);
    // The 14 point symbol plus 8 pixels on either side, as it is centred in the 30 pixels.
    chevron->setFixedWidth(14 + 16);
    chevron->setAlignment(Qt::AlignCenter);
    row->addWidget(chevron);
    row->addWidget(step2_);
    row->addSpacing(12);
    thresholdButton_ = new QToolButton(bar);
    thresholdButton_->setText(tr("Threshold Adjustment"));
    thresholdButton_->setIcon(symbolIcon(QStringLiteral("slider.horizontal.3")));
    thresholdButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    thresholdButton_->setFont(textStyleFont(TextStyle::subheadline));
    thresholdButton_->setCursor(Qt::PointingHandCursor);
    // The four components go into the style sheet as QColor gives them, on a scale of 0 to 255,
    // alpha included.
    const QColor outline = withOpacity(secondaryColor(palette()), 0.5);
    thresholdButton_->setStyleSheet(QStringLiteral("QToolButton { border: 1px solid rgba(%1,%2,%3,%4); "
                                                   "border-radius: 6px; padding: 4px 8px; }")
                                        .arg(outline.red())
                                        .arg(outline.green())
                                        .arg(outline.blue())
                                        .arg(outline.alpha()));
    // The button changes the controller's flag and not the popover. The popover follows through
    // showingThresholdsChanged and applyPopover(), so a change of the flag from elsewhere has the
    // same effect.
    connect(thresholdButton_, &QToolButton::clicked, this,
            [this] { controller_->setShowingThresholds(!controller_->showingThresholds()); });
    row->addWidget(thresholdButton_);
    row->addStretch(1);

    auto* popover = new Popover(this);
    // A click outside closes the popup without going through the controller. If the flag were left
    // true, the next click on the button would merely set it to false and nothing would open.
    popover->onHide = [this] { controller_->setShowingThresholds(false); };
    popover_ = popover;
    return bar;
}

// Null while the popover is closed, even though the panel from its last opening may still be a
// child of it.
ThresholdPanel* LogCorrelationView::thresholdPanel() const {
    return popover_->isVisible() ? popover_->findChild<ThresholdPanel*>() : nullptr;
}

void LogCorrelationView::applyPopover() {
    // Stops the loop between flag and popover. When hide() leads through onHide back to here, the
    // widget already counts as hidden and the flag is false, so both sides agree and nothing more
    // happens.
    if (controller_->showingThresholds() == popover_->isVisible()) return;
    if (!controller_->showingThresholds()) {
        popover_->hide();
        return;
    }
    // A fresh panel every time it opens, over the values of that moment.
    // The old panel leaves the layout at once: still in it, it would make
    // the popover as tall as both panels until it is gone.
    for (ThresholdPanel* old : popover_->findChildren<ThresholdPanel*>()) {
        popover_->layout()->removeWidget(old);
        // deleteLater() waits for the event loop. A panel not hidden by then would be shown along
        // with the popover and could be drawn under the new one.
        old->hide();
        old->deleteLater();
    }
    popover_->layout()->addWidget(new ThresholdPanel(*controller_, popover_));
    // Sized from the new panel before it is placed and shown, so it does not appear first at the
    // old size. As a window of its own it takes global coordinates: flush with the button's left
    // edge, 4 pixels below it.
    popover_->adjustSize();
    popover_->move(thresholdButton_->mapToGlobal(QPoint(0, thresholdButton_->height() + 4)));
    popover_->show();
}

// Both labels get the same number and work out their look from it: at step 2 the first shows its
// tick and the second is filled.
void LogCorrelationView::applyStep() {
    step1_->setCurrentStep(controller_->currentStep());
    step2_->setCurrentStep(controller_->currentStep());
}

std::shared_ptr<const LaneScatterChart> LogCorrelationView::stepOneChart() const {
    // The result can be null, so callers check it before use. Whatever is not byLog gets the chart
    // by severity.
    return controller_->timelineViewMode() == TimelineViewMode::byLog ? controller_->byLogChart()
                                                                      : controller_->bySeverityChart();
}

// Safe to call at any time once the step bar and scroll area exist: the new content is built in
// full before the old one is taken out, and the reader's scroll position is carried over.
void LogCorrelationView::rebuild() {
    const int scrollValue = scroll_->verticalScrollBar()->value();
    // The build functions set these two only if they create the widgets concerned. Without the
    // reset they would go on pointing into the content that is about to be deleted, for example
    // after a change to an empty list.
    rootCauseTarget_ = nullptr;
    timeline_ = nullptr;
    QWidget* next = controller_->currentStep() == 2 ? buildStepTwo(scroll_) : buildStepOne(scroll_);
    // setWidget() deletes the widget it replaces at once. Taking the old content out first hands
    // its ownership back, so that its deletion can be put off.
    QWidget* old = scroll_->takeWidget();
    scroll_->setWidget(next);
    content_ = next;
    // A rebuild is often started by a button inside the old content, such as an incident row or
    // the link back to step 1. That button's click is still being handled here, so deleting it at
    // once would pull it away under its own signal.
    if (old) old->deleteLater();
    // The scroll bar limits the value to its range: a position of 900 ends at 400 if the new
    // content scrolls no further than that.
    scroll_->verticalScrollBar()->setValue(scrollValue);
}

// --- step 1 ------------------------------------------------------------------------------

QString LogCorrelationView::timelineExportName() const {
    // The name follows the mode, so it has to be set again whenever the chart is swapped;
    // showTimelineViewMode() does this along with the chart.
    return controller_->timelineViewMode() == TimelineViewMode::byLog
               ? QStringLiteral("Log Correlation Incident Timeline by Log Type")
               : QStringLiteral("Log Correlation Incident Timeline by Severity");
}

bool LogCorrelationView::showTimelineViewMode() {
    // The other chart of the same results, in the chart view step 1 shows:
    // the rest of the step stays as it is.
    const auto chart = stepOneChart();
    // False means that nothing was touched and the caller has to rebuild. timeline_ is null during
    // a run and for an empty list, as buildStepOne() adds no chart then.
    if (controller_->currentStep() != 1 || !timeline_ || !chart) return false;
    timeline_->setChart(chart);
    setChartExportFilename(timeline_, timelineExportName());
    // Finds each segment by the object name buildStepOne() gave it, the mode's raw value.
    // setChecked() does not emit clicked, so this does not call the controller again.
    for (TimelineViewMode mode : kAllTimelineViewModes)
        if (auto* button = content_->findChild<QPushButton*>(rawValue(mode)))
            button->setChecked(mode == controller_->timelineViewMode());
    return true;
}

// Below the header and a possible note comes one of three bodies: the progress block, the message
// that nothing was found, or the cards, timeline, filter and rows. timeline_ is set in the last
// case alone, and only if there is a chart.
QWidget* LogCorrelationView::buildStepOne(QWidget* parent) {
    auto* content = new StepContent(parent);
    content->setObjectName(QStringLiteral("stepOne"));
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(20, 20, 20, 20);
    v->setSpacing(16);

    // The title and the picker side by side, the picker under the title
    // where the page is too narrow for both.
    auto* header = new ReflowRowLayout(ReflowRowLayout::SideBySideAt::preferredWidths);
    header->addWidget(
        styledLabel(tr("Detected Incidents"), TextStyle::title2, QColor(), content, QFont::Bold));
    header->addStretch(1);
    auto* modes = new QWidget(content);
    // Keeps the picker from growing beyond its preferred width when the header has room to spare.
    modes->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    modes->setAccessibleName(tr("Timeline view"));
    // Segments share 220 pixels, a longer label widens its segment to its
    // text; too narrow for them side by side, they stack.
    constexpr int kPickerWidth = 220;
    auto* modeRow = new ReflowRowLayout(modes);
    modeRow->setContentsMargins(0, 0, 0, 0);
    modeRow->setSpacing(0);
    // A button group is exclusive by default, so checking one segment releases the other.
    auto* group = new QButtonGroup(modes);
    for (TimelineViewMode mode : kAllTimelineViewModes) {
        auto* b = new QPushButton(displayName(mode), modes);
        b->setCheckable(true);
        b->setChecked(mode == controller_->timelineViewMode());
        b->setObjectName(rawValue(mode));
        // If there are two modes, each segment is at least 110 pixels wide, and one whose text
        // needs 135 gets 135. The cast is needed as std::max takes two values of the same type.
        b->setMinimumWidth(std::max(kPickerWidth / static_cast<int>(std::size(kAllTimelineViewModes)),
                                    b->sizeHint().width()));
        group->addButton(b);
        modeRow->addWidget(b, 1);
        connect(b, &QPushButton::clicked, this, [this, mode] { controller_->setTimelineViewMode(mode); });
    }
    header->addWidget(modes, 0, Qt::AlignLeft | Qt::AlignVCenter);
    v->addLayout(header);
    auto* description = styledLabel(
        tr("Anomalies across all loaded log types, grouped by time proximity (5-minute merge window)."),
        TextStyle::body, secondaryColor(content->palette()), content);
    description->setWordWrap(true);
    v->addWidget(description);
    if (!controller_->note().isEmpty())
        v->addWidget(new AlertBox(tr("Incident No Longer Detected"), controller_->note(),
                                  AlertBox::AlertSeverity::info, std::nullopt, content));

    // Tested before the empty list: during a run an empty list does not yet mean that nothing was
    // found.
    if (controller_->isComputing()) {
        v->addWidget(progressBlock(QStringLiteral("analyzingProgress"), content));
    } else if (controller_->incidents().empty()) {
        v->addWidget(
            new AlertBox(tr("No Incidents Detected"),
                         tr("No anomalies were found in the loaded log data within the current date range. "
                            "This could mean the server was operating normally, or try expanding the date "
                            "range."),
                         AlertBox::AlertSeverity::info, std::nullopt, content));
    } else {
        const auto& incidents = controller_->incidents();
        auto* cards = new StatCardGrid(content, kCardColumnWidth);
        cards->setObjectName(QStringLiteral("summaryCards"));
        cards->addCard(tr("Incidents"), QStringLiteral("exclamationmark.circle"), named(SystemColor::red))
            ->setValue(formatDecimal(static_cast<std::int64_t>(incidents.size())));
        cards->addCard(tr("Total Anomalies"), QStringLiteral("waveform.path.ecg"), named(SystemColor::orange))
            ->setValue(formatDecimal(static_cast<std::int64_t>(controller_->allAnomalies().size())));
        const std::vector<AnomalySeverity>& severities = controller_->incidentSeverities();
        // Dereferencing needs at least one severity, so this must stay in the branch for a
        // non-empty incident list. It also relies on the enum's order: the largest value has to be
        // the worst.
        const AnomalySeverity worst = *std::max_element(severities.begin(), severities.end());
        cards->addCard(tr("Worst Severity"), severitySymbol(worst, true), named(severitySystemColor(worst)))
            ->setValue(displayName(worst));
        cards
            ->addCard(tr("Log Types Analyzed"), QStringLiteral("doc.text.magnifyingglass"),
                      named(SystemColor::blue))
            ->setValue(formatDecimal(static_cast<std::int64_t>(controller_->loadedLogTypeCount())));
        v->addWidget(cards);

        if (const auto chart = stepOneChart()) {
            auto* view = new ChartView(content);
            view->setObjectName(QStringLiteral("incidentTimeline"));
            view->setChart(chart);
            setChartExportFilename(view, timelineExportName());
            v->addWidget(view);
            timeline_ = view;
        }
        v->addWidget(buildFilterBar(content));
        for (const Incident* incident : controller_->pagedIncidents()) {
            auto* row = new IncidentRow(*incident, content);
            // New results rebuild the rows at once: a row's incident is always
            // one of the results shown.
            connect(row, &QAbstractButton::clicked, this,
                    [this, incident] { controller_->selectIncident(*incident); });
            v->addWidget(row);
        }
        // Counts the incidents that pass the filter, not all of them. A count of exactly
        // kIncidentsPerPage still fits on one page and gets no bar.
        if (static_cast<std::int64_t>(controller_->filteredIncidentCount()) > kIncidentsPerPage)
            v->addWidget(buildPagingBar(content));
    }
    v->addStretch(1);
    return content;
}

QWidget* LogCorrelationView::buildFilterBar(QWidget* parent) {
    // The counts are taken over all incidents, whatever the filter, so choosing one chip does not
    // change the numbers on the others. The chips' colours are fixed as they are made; a new
    // filter shows through a rebuild.
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("severityFilterBar"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(styledLabel(tr("Filter:"), TextStyle::caption, secondaryColor(bar->palette()), bar));
    const auto& incidents = controller_->incidents();
    const auto filter = controller_->severityFilter();
    const QColor secondary = secondaryColor(palette());
    const auto chip = [&](const QString& text, std::optional<AnomalySeverity> severity, QColor on,
                          QString icon) {
        auto* button = new QPushButton(bar);
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        // The button has no text of its own, the badge on it does the drawing. The name given here
        // is what assistive tools read out.
        button->setAccessibleName(text);
        button->setObjectName(text);
        // Two optionals are compared: with no filter set, the chip for all incidents matches as
        // empty equals empty. Otherwise the chip with the same severity takes its colour and the
        // rest stay secondary.
        auto* badge = new BadgeLabel({text, filter == severity ? on : secondary, std::move(icon)}, button);
        // The badge covers the whole button and would otherwise take the clicks meant for it.
        badge->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Without text or a layout the button's own size hint knows nothing of the badge, which
        // could then be cut off.
        button->setFixedSize(badge->sizeHint());
        button->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0px; }"));
        connect(button, &QPushButton::clicked, this,
                [this, severity] { controller_->setSeverityFilter(severity); });
        row->addWidget(button);
    };
    const auto count = [&](AnomalySeverity s) {
        const std::vector<AnomalySeverity>& severities = controller_->incidentSeverities();
        return std::count(severities.begin(), severities.end(), s);
    };
    chip(tr("All (%1)").arg(formatDecimal(static_cast<std::int64_t>(incidents.size()))), std::nullopt,
         accentColor(palette()), {});
    // QT_TR_NOOP marks the texts for translation but leaves them as they are. The lookup happens
    // in tr() below, and the number goes in afterwards, so the translation is found by the text
    // with its %1.
    const struct {
        AnomalySeverity severity;
        const char* text;
    } chips[] = {{AnomalySeverity::critical, QT_TR_NOOP("Critical (%1)")},
                 {AnomalySeverity::warning, QT_TR_NOOP("Warning (%1)")},
                 {AnomalySeverity::info, QT_TR_NOOP("Info (%1)")}};
    // A severity without incidents gets no chip, whereas the chip for all is there in any case.
    for (const auto& c : chips)
        if (const auto n = count(c.severity); n > 0)
            chip(tr(c.text).arg(formatDecimal(static_cast<std::int64_t>(n))), c.severity,
                 named(severitySystemColor(c.severity)), severitySymbol(c.severity, false));
    row->addStretch(1);
    return bar;
}

QWidget* LogCorrelationView::buildPagingBar(QWidget* parent) {
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("pagingBar"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 0, 8, 0);
    auto* previous = new QPushButton(tr("Previous"), bar);
    previous->setEnabled(controller_->incidentPageIndex() > 0);
    connect(previous, &QPushButton::clicked, this,
            [this] { controller_->setIncidentPageIndex(controller_->incidentPageIndex() - 1); });
    row->addWidget(previous);
    row->addStretch(1);
    // The page index counts from 0 and the label from 1.
    auto* label = styledLabel(
        tr("Page %1 of %2").arg(controller_->incidentPageIndex() + 1).arg(controller_->pageCount()),
        TextStyle::caption, secondaryColor(bar->palette()), bar);
    label->setObjectName(QStringLiteral("pageLabel"));
    row->addWidget(label);
    row->addStretch(1);
    auto* next = new QPushButton(tr("Next"), bar);
    // True while incidents remain after this page. If a page held 20 and 45 passed the filter,
    // index 1 gives 40 < 45 and the button is on, index 2 gives 60 and it is off. With exactly 40,
    // index 1 is already the last page, so no empty page can be reached.
    next->setEnabled((controller_->incidentPageIndex() + 1) * kIncidentsPerPage <
                     static_cast<std::int64_t>(controller_->filteredIncidentCount()));
    connect(next, &QPushButton::clicked, this,
            [this] { controller_->setIncidentPageIndex(controller_->incidentPageIndex() + 1); });
    row->addWidget(next);
    previous->setObjectName(QStringLiteral("previousPage"));
    next->setObjectName(QStringLiteral("nextPage"));
    return bar;
}

// --- step 2 -------------------------------------------------------------------------------

QWidget* LogCorrelationView::buildStepTwo(QWidget* parent) {
    // Has three stages, the first two ending in an early return: a message when nothing is
    // selected, the header with a progress block until the worker's content is there, then the
    // full analysis. rootCauseTarget_ is set in the last stage alone.
    auto* content = new StepContent(parent);
    content->setObjectName(QStringLiteral("stepTwo"));
    auto* v = new QVBoxLayout(content);
    v->setContentsMargins(20, 20, 20, 20);
    v->setSpacing(16);
    // Held as a shared pointer for the whole function, like the prepared content below, so the
    // reference to the incident stays valid while the widgets are built.
    const std::shared_ptr<const Incident> selected = controller_->selectedIncident();

    // The two buttons one under the other when the page is too narrow for both.
    auto* nav = new ReflowRowLayout;
    auto* back =
        plainButton(QStringLiteral("chevron.left"), tr("Back to Incidents"), accentColor(palette()), content);
    back->setObjectName(QStringLiteral("backToIncidents"));
    connect(back, &QPushButton::clicked, this, [this] { controller_->goBackToStep(1); });
    nav->addWidget(back, 0, Qt::AlignLeft);
    nav->addStretch(1);
    if (selected) {
        auto* jump = plainButton(QStringLiteral("lightbulb"), tr("Jump to Root Cause Analysis"),
                                 named(SystemColor::purple), content);
        jump->setObjectName(QStringLiteral("jumpToRootCause"));
        connect(jump, &QPushButton::clicked, this, &LogCorrelationView::jumpToRootCause);
        nav->addWidget(jump, 0, Qt::AlignLeft);
    }
    v->addLayout(nav);
    if (!selected) {
        v->addWidget(new AlertBox(tr("No Incident Selected"),
                                  tr("Go back to Step 1 and select an incident to view its details."),
                                  AlertBox::AlertSeverity::info, std::nullopt, content));
        v->addStretch(1);
        return content;
    }
    // Until a worker has prepared the rest: the incident's header.
    const std::shared_ptr<const IncidentStepContent> prepared = controller_->stepTwoContent();
    // Once there is prepared content, the header uses that content's incident, so the title,
    // badges and figures agree with the blocks and the timeline below them.
    const Incident& incident = prepared ? *prepared->incident : *selected;
    const QColor sev = named(severitySystemColor(incident.severity));

    // The title and the badges side by side, the badges under the title
    // when the page is too narrow for both.
    auto* header = new ReflowRowLayout(ReflowRowLayout::SideBySideAt::preferredWidths);
    auto* title = new QWidget(content);
    auto* titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addWidget(symbolLabel(severitySymbol(incident.severity, true), sev, 24, title));
    auto* titles = new QVBoxLayout;
    titles->addWidget(styledLabel(tr("Incident Detail"), TextStyle::title2, QColor(), title, QFont::Bold));
    titles->addWidget(styledLabel(incidentTimeRangeText(incident.startTime, incident.endTime),
                                  TextStyle::body, secondaryColor(content->palette()), title));
    titleRow->addLayout(titles);
    titleRow->addStretch(1);
    header->addWidget(title, 1);
    auto* badges = new QWidget(content);
    auto* badgeRow = new QHBoxLayout(badges);
    badgeRow->setContentsMargins(0, 0, 0, 0);
    badgeRow->addWidget(new BadgeLabel(
        {displayName(incident.severity), sev, severitySymbol(incident.severity, true)}, badges));
    badgeRow->addWidget(
        new BadgeLabel({incident.durationText(), secondaryColor(palette()), {}, true}, badges));
    badgeRow->addStretch(1);
    header->addWidget(badges);
    v->addLayout(header);
    if (!prepared) {
        v->addWidget(progressBlock(QStringLiteral("preparingIncident"), content));
        v->addStretch(1);
        return content;
    }
    const IncidentBreakdown& breakdown = prepared->breakdown;

    auto* figures = new StatCardGrid(content, kCardColumnWidth);
    figures->setObjectName(QStringLiteral("incidentFigures"));
    figures->addCard(tr("Anomalies"), QStringLiteral("waveform.path.ecg"), named(SystemColor::orange))
        ->setValue(formatDecimal(static_cast<std::int64_t>(incident.anomalies.size())));
    figures->addCard(tr("Log Types"), QStringLiteral("doc.text"), named(SystemColor::blue))
        ->setValue(formatDecimal(static_cast<std::int64_t>(breakdown.logTypes.size())));
    figures->addCard(tr("Duration"), QStringLiteral("clock"), named(SystemColor::purple))
        ->setValue(incident.durationText());
    figures->addCard(tr("Severity"), severitySymbol(incident.severity, true), sev)
        ->setValue(displayName(incident.severity));
    v->addWidget(figures);

    auto* timeline = new QWidget(content);
    auto* tv = new QVBoxLayout(timeline);
    tv->setContentsMargins(0, 0, 0, 0);
    tv->setSpacing(4);
    const QString heading = tr("Anomaly Timeline");
    tv->addWidget(styledLabel(heading, TextStyle::headline, QColor(), timeline));
    auto* chart = new ChartView(timeline);
    chart->setObjectName(QStringLiteral("anomalyTimeline"));
    // The export is the section, heading and chart.
    chart->setChart(std::make_shared<SectionExportChart>(prepared->timeline, heading));
    setChartExportFilename(chart, QStringLiteral("Log Correlation Incident Anomaly Timeline"));
    tv->addWidget(chart);
    v->addWidget(timeline);

    // Rows the user unfolded stay so when a new run or other loaded logs
    // rebuild the step over the same anomalies.
    const QPointer<LogCorrelationController> c(controller_);
    // Which rows are open is kept in the controller, since the row widgets go with each rebuild.
    // The guarded pointer matters on closing: the controller is destroyed before the content, and
    // a row asking after that gets false instead of reaching a deleted object.
    const AnomalyRowOpening opening{[c](const Anomaly& a) { return c && c->isAnomalyRowOpen(a); },
                                    [c](const Anomaly& a, bool open) {
                                        if (c) c->setAnomalyRowOpen(a, open);
                                    }};
    // Blocks and tables belong together by index, so the prepared content must hold a table entry
    // for each block, in the same order.
    for (std::size_t b = 0; b < breakdown.blocks.size(); ++b)
        v->addWidget(makeLogTypeBlock(breakdown.blocks[b], prepared->tables[b], content, opening));

    // Marks the place jumpToRootCause() scrolls to. Being a widget around the rule, it includes
    // the 8 pixel margin above it, so the rule does not stick to the viewport's edge after the
    // jump.
    auto* target = new QWidget(content);
    target->setObjectName(QStringLiteral("rootCauseAnalysis"));
    auto* targetLayout = new QVBoxLayout(target);
    targetLayout->setContentsMargins(0, 8, 0, 8);
    targetLayout->addWidget(makeDivider(target));
    v->addWidget(target);
    rootCauseTarget_ = target;
    v->addWidget(styledLabel(tr("Root Cause Analysis"), TextStyle::title3, QColor(), content, QFont::Bold));
    v->addWidget(styledLabel(tr("Pattern matching against known FileMaker Server failure modes."),
                             TextStyle::body, secondaryColor(content->palette()), content));
    v->addWidget(makeEventSequence(breakdown.sequence, content));

    // The message stands in for the cards, as the loop below then has nothing to add. The event
    // sequence above and the troubleshooting box below are shown in either case.
    if (breakdown.patterns.empty())
        v->addWidget(
            new AlertBox(tr("No Known Pattern Matched"),
                         tr("The anomaly combination in this incident doesn't match a recognized FMS failure "
                            "pattern. Review the anomaly details above for manual analysis."),
                         AlertBox::AlertSeverity::info, std::nullopt, content));
    for (const MatchedPattern& p : breakdown.patterns)
        v->addWidget(makePatternCard(p, content));
    if (QWidget* details = makeKeyDetailsBox(breakdown.keyDetails, content)) v->addWidget(details);
    v->addWidget(makeGeneralTroubleshootingBox(breakdown.troubleshooting, content));
    v->addStretch(1);
    return content;
}

void LogCorrelationView::jumpToRootCause() {
    // The jump button is already there while the incident is being prepared, when there is no
    // target yet; a click then does nothing.
    if (!rootCauseTarget_ || !content_) return;
    QScrollBar* bar = scroll_->verticalScrollBar();
    // The target's height within the content is the scroll value that puts it at the top of the
    // viewport. A target at 1800 with a maximum of 1500 gives 1500; aiming past the end would let
    // the bar stop abruptly halfway through the easing.
    const int target = std::min(rootCauseTarget_->mapTo(content_, QPoint(0, 0)).y(), bar->maximum());
    // With no start value set, the animation begins at the bar's present position. The bar belongs
    // to the scroll area and so survives a rebuild during the movement.
    auto* animation = new QPropertyAnimation(bar, "value", this);
    animation->setDuration(250);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    animation->setEndValue(target);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// --- lifecycle and printing -----------------------------------------------------------------

void LogCorrelationView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for instance when the window is minimized
    // and restored. They are left out, so the controller hears of the view being shown or hidden
    // by the program itself.
    if (!event->spontaneous()) controller_->appeared();
}

void LogCorrelationView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // The counterpart to showEvent(), with the same test, so a minimized window does not count as
    // having left the screen.
    if (!event->spontaneous()) controller_->disappeared();
}

// Gathers what printing needs in one go on the GUI thread. The fields belong to the same moment,
// so the filtered indices go with the analysis stored beside them.
LogCorrelationPrintState LogCorrelationView::printState() const {
    LogCorrelationPrintState state;
    state.currentStep = controller_->currentStep();
    state.selectedIncident = controller_->selectedIncident();
    state.analysis = controller_->analysis();
    state.filteredIndices = controller_->filteredIndices();
    state.loadedLogTypeCount = controller_->loadedLogTypeCount();
    return state;
}

std::vector<PrintPage> LogCorrelationView::printPages() const {
    // Lays out the pages directly in the caller's thread and without progress, unlike printJob(),
    // which hands the same work to the print thread.
    return logCorrelationPrintPages(printState(), QDateTime::currentDateTime());
}

PrintJobSpec LogCorrelationView::printJob() const {
    LogCorrelationPrintState state = printState();
    const std::size_t rows = state.tableRowCount();
    QString label;
    // Up to and including kRowsPreparedQuickly rows the label stays empty. Above it, the text
    // speaks of anomalies or of incidents, depending on which of the two this state prints.
    if (rows > kRowsPreparedQuickly)
        label = (state.printsIncident() ? tr("Preparing %1 anomalies for printing\u2026")
                                        : tr("Preparing %1 incidents for printing\u2026"))
                    .arg(formatDecimal(static_cast<std::int64_t>(rows)));
    // The name has to be worked out before the state is moved into the lambda below, as must the
    // row count above.
    const QString name = logCorrelationPrintName(state);
    // The state shares the analysis, which no later run changes: the print
    // thread reads it while the screen may already show another run.
    return viewPrintJob(
        [state = std::move(state), now = QDateTime::currentDateTime()](const TablePagesProgress& progress) {
            // The time was captured along with the state when the job was made, so the pages carry
            // that moment however long their preparation takes.
            return logCorrelationPrintPages(state, now, progress);
        },
        &appState_.aiAssistant(), false, name, label);
}

void LogCorrelationView::printDocument() {
    // As long as printJob_ is set, a further request is dropped rather than queued.
    if (printJob_) return;
    printJob_ = PrintJob::print(this, printJob());
}

} // namespace quorvane
