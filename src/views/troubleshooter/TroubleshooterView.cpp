/*
 * Draws a row of numbered step buttons above a scroll area that shows one of three pages, and
 * prints the current state on request. The controller holds the current step: a click on a button
 * asks it to go back, and its step signal leads to applyStep, which updates the buttons and swaps
 * the pages. The pages read the same controller, which is switched on and off as the view is shown
 * and hidden. Print requests pass through a helper that knows whether a computation is running,
 * and the job is built from a snapshot of the controller's state.
 */
#include "views/troubleshooter/TroubleshooterView.h"

#include "components/AnalyzingOverlay.h"
#include "components/print/PrintSequence.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "model/store/DataStore.h"
#include "state/AppState.h"
#include "views/shared/AIAnalysisPrintPages.h"
#include "views/shared/PrintAfterRun.h"
#include "views/shared/ViewHeader.h"
#include "views/troubleshooter/TroubleshooterController.h"
#include "views/troubleshooter/TroubleshooterPrint.h"
#include "views/troubleshooter/TroubleshooterSteps.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

namespace quorvane {

namespace {

// Diameter of the numbered circle in pixels; sizeHint reserves it and paintEvent draws in it, so
// both follow a change here.
constexpr int kCircle = 28;

} // namespace

// --- step indicator ---------------------------------------------------------------

StepButton::StepButton(int step, const QString& title, QWidget* parent)
    : QAbstractButton(parent)
    , step_(step) {
    setText(title);
    setCursor(Qt::PointingHandCursor);
    // Focus comes by Tab and not by a mouse click, so clicking a step does not bring up the dotted
    // outline drawn at the end of paintEvent.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(tr("Step %1: %2").arg(step).arg(title));
    setCurrentStep(1);
}

// Steps beyond the current one are disabled, so a click can't skip ahead. With current 2, steps 1
// and 2 are enabled and step 3 is not.
void StepButton::setCurrentStep(int current) {
    current_ = current;
    setEnabled(step_ <= current);
    update();
}

// Measures the title in DemiBold, the heavier of the two weights paintEvent uses, so that the
// button needs no new width when its step becomes current. The gap of 6 must match the text's x
// there: a text 40 wide gives 28 + 6 + 40 + 4 = 78.
QSize StepButton::sizeHint() const {
    QFont titleFont = textStyleFont(TextStyle::callout, font());
    titleFont.setWeight(QFont::DemiBold);
    const QFontMetrics title(titleFont);
    const QFontMetrics small(textStyleFont(TextStyle::caption2, font()));
    const int textWidth =
        std::max(title.horizontalAdvance(text()), small.horizontalAdvance(tr("Step %1").arg(step_)));
    return {kCircle + 6 + textWidth + 4, std::max(kCircle, title.height() + small.height()) + 4};
}

void StepButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The current step counts as reached but not as passed. With current 2, step 1 shows a check
    // mark, step 2 a white number on the accent colour and step 3 a number on a faint circle.
    const bool reached = current_ >= step_;
    const bool passed = step_ < current_;
    const bool isCurrent = step_ == current_;
    const QColor background = palette().color(QPalette::Window);
    const QColor accent = palette().color(QPalette::Highlight);
    const QColor secondary = secondaryColor(palette());

    // Inset by half a pixel on each side, so the circle spans 0.5 to 27.5 and its smoothed edge
    // isn't cut off at the button's left border.
    const QRectF circle(0.5, (height() - kCircle) / 2.0, kCircle - 1, kCircle - 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(reached ? accent : withOpacity(secondary, 0.3));
    painter.drawEllipse(circle);
    QFont mark = textStyleFont(TextStyle::caption, font());
    mark.setBold(true);
    painter.setFont(mark);
    if (passed) {
        symbolIcon(QStringLiteral("checkmark"), Qt::white)
            .paint(&painter, circle.adjusted(7, 7, -7, -7).toRect());
    } else {
        // The faint circle is translucent, so the number's colour is picked against the blend of
        // circle and window, which is what lies behind it on screen.
        painter.setPen(isCurrent
                           ? QColor(Qt::white)
                           : readableOn(secondary, composedOver(withOpacity(secondary, 0.3), background)));
        painter.drawText(circle, Qt::AlignCenter, QString::number(step_));
    }

    const QFont small = textStyleFont(TextStyle::caption2, font());
    QFont title = textStyleFont(TextStyle::callout, font());
    title.setWeight(isCurrent ? QFont::DemiBold : QFont::Normal);
    const QFontMetrics sm(small), tm(title);
    const double x = kCircle + 6;
    // Centres the two text lines as one block: with a height of 36 and lines of 13 and 17, the
    // block starts at 3.
    const double top = (height() - sm.height() - tm.height()) / 2.0;
    painter.setFont(small);
    painter.setPen(readableOn(secondary, background));
    painter.drawText(QRectF(x, top, width() - x, sm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     tr("Step %1").arg(step_));
    painter.setFont(title);
    painter.setPen(reached ? palette().color(QPalette::WindowText) : readableOn(secondary, background));
    painter.drawText(QRectF(x, top + sm.height(), width() - x, tm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     text());
    if (hasFocus()) {
        painter.setPen(QPen(withOpacity(accent, 0.6), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }
}

// --- the view -----------------------------------------------------------------------

TroubleshooterView::TroubleshooterView(AppState& appState, QWidget* parent)
    : QWidget(parent)
    , appState_(appState)
    , controller_(new TroubleshooterController(appState, this)) {
    setWindowTitle(tr("Performance Troubleshooter"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* header = new QWidget(this);
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(16, 16, 16, 8);
    headerColumn->setSpacing(8);
    QLabel* subtitle = addViewHeader(headerColumn, tr("Performance Troubleshooter"), header);
    subtitle->setText(tr("When was the server slow, who was busy then, and what did they do?"));
    auto* indicator = new QHBoxLayout;
    indicator->setSpacing(0);
    const QString titles[] = {tr("When"), tr("Who"), tr("What")};
    for (int step = 1; step <= 3; ++step) {
        if (step > 1) {
            auto* chevron = new QLabel(header);
            chevron->setPixmap(
                symbolIcon(QStringLiteral("chevron.right"), secondaryColor(palette())).pixmap(12, 12));
            chevron->setContentsMargins(8, 0, 8, 0);
            indicator->addWidget(chevron);
        }
        auto* button = new StepButton(step, titles[step - 1], header);
        steps_[static_cast<std::size_t>(step - 1)] = button;
        // The step is captured by value because the loop variable changes. The handler only asks
        // the controller; the buttons and pages follow in applyStep.
        connect(button, &QAbstractButton::clicked, this, [this, step] { controller_->goBackToStep(step); });
        indicator->addWidget(button);
    }
    indicator->addStretch(1);
    headerColumn->addLayout(indicator);
    outer->addWidget(header);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    outer->addWidget(divider);

    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll_);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(20);
    // The three pages are built once and stay alive, sharing one controller; changing step only
    // changes which is visible.
    step1_ = new SpikeStepPage(*controller_, content);
    step2_ = new ClientStepPage(*controller_, content);
    step3_ = new CallStepPage(*controller_, content);
    column->addWidget(step1_);
    column->addWidget(step2_);
    column->addWidget(step3_);
    column->addStretch(1);
    scroll_->setWidget(content);
    outer->addWidget(scroll_, 1);

    overlay_ = new AnalyzingOverlay(scroll_, tr("Analyzing..."), this);
    connect(controller_, &TroubleshooterController::computingChanged, overlay_, &AnalyzingOverlay::setActive);
    connect(controller_, &TroubleshooterController::stepChanged, this, &TroubleshooterView::applyStep);
    // Takes a test for a running computation and the print action; computingChanged, connected
    // below, tells it when that state changes.
    printAfterRun_ = new PrintAfterRun(
        this, [c = controller_] { return c->isComputing(); }, [this] { printDocument(); });
    connect(controller_, &TroubleshooterController::computingChanged, printAfterRun_,
            &PrintAfterRun::runChanged);
    // The request signal belongs to the application's shared state, so a view that isn't visible
    // must ignore it or it would print too.
    connect(&appState_, &AppState::printRequestChanged, this, [this] {
        if (isVisible()) printAfterRun_->request();
    });
    // Sets the first state by hand, since the signal reports only later changes; without it the
    // three pages would show together.
    applyStep();
}

TroubleshooterView::~TroubleshooterView() = default;

// Takes the step from the controller, so it can be called at any time. The pages share one scroll
// area, hence the return to the top: otherwise a new page would open at the old page's offset.
void TroubleshooterView::applyStep() {
    const int step = controller_->currentStep();
    for (StepButton* b : steps_)
        b->setCurrentStep(step);
    step1_->setVisible(step == 1);
    step2_->setVisible(step == 2);
    step3_->setVisible(step == 3);
    scroll_->verticalScrollBar()->setValue(0);
}

// Spontaneous events come from the window system, for example when the window is minimised or
// restored. They are skipped here and in hideEvent, so only showing or hiding by the application
// itself switches the controller.
void TroubleshooterView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) controller_->setActive(true);
}

void TroubleshooterView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) controller_->setActive(false);
}

std::vector<PrintPage> TroubleshooterView::printPages() const {
    return troubleshooterPrintPages(troubleshooterPrintState(*controller_, appState_.data().ddrLookups()),
                                    QDateTime::currentDateTime());
}

// The state and the time are captured by value when the job is made, so pages built later still
// show that moment, even if the user has since changed step.
PrintJobSpec TroubleshooterView::printJob() const {
    // Portrait, whatever the previous job chose.
    return viewPrintJob(
        pageBuild([state = troubleshooterPrintState(*controller_, appState_.data().ddrLookups()),
                   now = QDateTime::currentDateTime()] { return troubleshooterPrintPages(state, now); }),
        &appState_.aiAssistant(), false, troubleshooterPrintName(controller_->currentStep()));
}

// Builds the job when called, so a print that waited for a computation takes the state as it is
// then, not as it was at the request.
void TroubleshooterView::printDocument() {
    PrintJob::print(this, printJob());
}

} // namespace quorvane
