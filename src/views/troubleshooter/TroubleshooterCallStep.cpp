// Step 3 of the troubleshooter: the calls of the drilled window, their time split, advice and table.

#include "components/AlertBox.h"
#include "components/OutsideText.h"
#include "components/WrappedOutsideText.h"
#include "components/cards/Badge.h"
#include "components/cards/CardPanel.h"
#include "components/cards/ReflowRowLayout.h"
#include "components/cards/StatCard.h"
#include "components/cards/StatCardGrid.h"
#include "components/charts/ChartViews.h"
#include "components/style/ButtonStyles.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "components/table/DataTableGrid.h"
#include "components/table/DataTableModel.h"
#include "model/Formatting.h"
#include "model/Numeric.h"
#include "model/Timestamps.h"
#include "model/store/DataStore.h"
#include "state/AppState.h"
#include "views/stats/TopCallStatsTables.h"
#include "views/troubleshooter/TroubleshooterCharts.h"
#include "views/troubleshooter/TroubleshooterController.h"
#include "views/troubleshooter/TroubleshooterStepParts.h"
#include "views/troubleshooter/TroubleshooterSteps.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>

namespace quorvane {

using namespace troubleshooter;

namespace {

constexpr int kSubtitleLines = 2;

// The window's targets: the target's name takes the room its counts and
// times leave, so that a sorted column's chevron never pushes a time out of
// sight in a narrow window.
std::vector<DataTableColumn<TargetSummary>> stepTargetsColumns(std::shared_ptr<const DDRLookups> lookups) {
    std::vector<DataTableColumn<TargetSummary>> columns = topTargetsColumns(std::move(lookups), std::nullopt);
    // Dropping the width of the first column, the target's name, leaves it the flexible one; the
    // figure columns keep the widths that topTargetsColumns gave them. The list must not be empty
    // here.
    columns.front().width.reset();
    return columns;
}

// The advice beside the time breakdown: a faint yellow panel.
class AdvicePanel : public QWidget {
public:
    explicit AdvicePanel(QWidget* parent)
        : QWidget(parent) {
        // The page's constructor fetches this layout back through layout() with a static_cast to
        // QVBoxLayout, so it has to stay the panel's own top layout and of this type.
        auto* stack = new QVBoxLayout(this);
        stack->setContentsMargins(16, 16, 16, 16);
        stack->setSpacing(8);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        // Pulled in by half a pixel on each side, so that the one pixel outline, which straddles
        // the path, lands on whole pixels and is not cut at the widget's edge. A panel 100 wide
        // gets a path from 0.5 to 99.5.
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        const QColor yellow = paletteColor(SystemColor::yellow);
        // applyCalls mixes the same 0.06 of yellow into the backgrounds it checks the title's
        // colour against, so the two values must change together.
        painter.fillPath(path, withOpacity(yellow, 0.06));
        painter.setPen(QPen(withOpacity(yellow, 0.2), 1));
        painter.drawPath(path);
    }
};

} // namespace

// --- step 3 -----------------------------------------------------------------------

namespace {

// Used twice: by the constructor for the first columns and by applyColumns for new ones when the
// DDRs change. The tweaks made through c.back() act on the column pushed last, so they must stay
// directly after their own push_back.
std::vector<DataTableColumn<TopCallStatsEntry>>
troubleshooterCallColumns(std::shared_ptr<const DDRLookups> lookups) {
    using E = TopCallStatsEntry;
    using Column = DataTableColumn<E>;
    // Builds a column's numeric accessor from a pointer to a field. The inner lambda captures that
    // pointer by value, so it stays valid after this function has returned.
    const auto number = [](CompactInt E::*field) {
        return [field](const E& e) { return static_cast<double>(e.*field); };
    };
    std::vector<Column> c;
    c.push_back(Column{TroubleshooterStepText::tr("Operation"),
                       [](const E& e) { return e.operation.toQString(); },
                       false,
                       {},
                       120.0});
    // The lambda holds its own share of the lookups, so the names stay available as long as the
    // column does. It keeps reading that same set, which is why applyColumns has to build new
    // columns after an import.
    c.push_back(Column{TroubleshooterStepText::tr("Target"),
                       [lookups](const E& e) { return namedCallTarget(e, *lookups); },
                       false,
                       {},
                       350.0});
    c.back().kind = ColumnKind::text; // on paper the target takes the room left
    Column elapsed{TroubleshooterStepText::tr("Elapsed"),
                   [](const E& e) { return formatDuration(e.elapsedTime); },
                   true,
                   number(&E::elapsedTime),
                   90.0,
                   ColumnAlignment::trailing};
    // The cell is painted by elapsedTimeCell instead of as plain text; the text and number
    // functions above still give the column its values.
    elapsed.renderView = [](QPainter& painter, const QRect& cell, const E& e) {
        elapsedTimeCell(painter, cell, e);
    };
    c.push_back(std::move(elapsed));
    c.push_back(Column{TroubleshooterStepText::tr("Wait"),
                       [](const E& e) { return formatDuration(e.waitTime); }, true, number(&E::waitTime),
                       80.0, ColumnAlignment::trailing});
    c.push_back(Column{TroubleshooterStepText::tr("I/O"), [](const E& e) { return formatDuration(e.ioTime); },
                       true, number(&E::ioTime), 80.0, ColumnAlignment::trailing});
    // In and out are added with saturation, so two huge counts stop at the limit instead of
    // wrapping to a negative sum. The text and the number use the same sum and so cannot disagree.
    c.push_back(Column{
        TroubleshooterStepText::tr("Network"),
        [](const E& e) { return formatBytes(saturatingAdd(e.networkBytesIn, e.networkBytesOut)); }, true,
        [](const E& e) { return static_cast<double>(saturatingAdd(e.networkBytesIn, e.networkBytesOut)); },
        100.0, ColumnAlignment::trailing});
    c.push_back(Column{TroubleshooterStepText::tr("Client"),
                       [](const E& e) { return e.clientName.toQString(); },
                       false,
                       {},
                       150.0});
    showStartOf(c.back(), [](const E& e) { return e.clientName.view(); });
    return c;
}

} // namespace

// Builds the page from top to bottom, mostly with empty widgets, and leaves every value to
// applyCalls. The controller is kept by reference and must outlive the page; the widgets are
// children of the page and go with it.
CallStepPage::CallStepPage(TroubleshooterController& controller, QWidget* parent)
    : QWidget(parent)
    , controller_(controller) {
    auto* column = pageColumn(this);
    back_ = makeBackButton(TroubleshooterStepText::tr("Back to Clients"), this);
    connect(back_, &QPushButton::clicked, this, [this] { controller_.goBackToStep(2); });
    column->addWidget(back_);
    column->addWidget(titleLabel(TroubleshooterStepText::tr("Identify Expensive Operations"), this));
    // Names the chosen client, whose name may run to a million characters.
    subtitle_ = new WrappedOutsideTextLabel({}, kSubtitleLines, this);
    subtitle_->setFont(textStyleFont(TextStyle::caption, subtitle_->font()));
    // The palette is copied, changed in one role and set again, so the label's other colours stay
    // as they were.
    QPalette secondary = subtitle_->palette();
    secondary.setColor(QPalette::WindowText, secondaryColor(secondary));
    subtitle_->setPalette(secondary);
    column->addWidget(subtitle_);

    auto* grid = new StatCardGrid(this, kStepCardColumnWidth);
    // The order in which the cards are added is their index: applyCalls writes the calls to 0, the
    // longest call to 1 and the bottleneck to 2.
    cards_ << grid->addCard(TroubleshooterStepText::tr("Total Calls"), QStringLiteral("phone.arrow.up.right"),
                            paletteColor(SystemColor::blue));
    cards_ << grid->addCard(TroubleshooterStepText::tr("Max Elapsed"), QStringLiteral("arrow.up"),
                            paletteColor(SystemColor::red));
    cards_ << grid->addCard(TroubleshooterStepText::tr("Dominant Bottleneck"),
                            QStringLiteral("exclamationmark.triangle"), paletteColor(SystemColor::orange));
    column->addWidget(grid);

    // The time breakdown beside its advice, or above it where the page is too
    // narrow for both.
    breakdown_ = new QWidget(this);
    auto* row = new ReflowRowLayout(breakdown_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(24);
    auto* pieColumn = new QVBoxLayout;
    pieColumn->addWidget(
        styledLabel(TroubleshooterStepText::tr("Time Breakdown"), TextStyle::headline, breakdown_));
    pie_ = new PieChartView(breakdown_);
    // With the pie's width fixed, the advice, added with stretch 1, takes what is left of the row.
    pie_->setFixedWidth(220);
    setChartExportFilename(pie_, QStringLiteral("Troubleshooter Time Breakdown"));
    pieColumn->addWidget(pie_);
    pieColumn->addStretch(1);
    row->addLayout(pieColumn);
    auto* advice = new AdvicePanel(breakdown_);
    auto* adviceStack = static_cast<QVBoxLayout*>(advice->layout());
    // Title and lines start empty and are filled by applyCalls, since the advice depends on the
    // dominant bottleneck of the current calls.
    adviceTitle_ = styledLabel({}, TextStyle::subheadline, advice, true);
    QFont af = adviceTitle_->font();
    af.setWeight(QFont::DemiBold);
    adviceTitle_->setFont(af);
    adviceLines_ = styledLabel({}, TextStyle::callout, advice, true);
    adviceStack->addWidget(adviceTitle_);
    adviceStack->addWidget(adviceLines_);
    row->addWidget(advice, 1, Qt::AlignTop);
    column->addWidget(breakdown_);

    // The operations chart, the targets and the call table sit in one widget, so that a window
    // without calls hides them together.
    callsSection_ = new QWidget(this);
    auto* calls = pageColumn(callsSection_);
    auto* opsPanel = new CardPanel(callsSection_);
    opsPanel->stack()->addWidget(styledLabel(TroubleshooterStepText::tr("Operations by Total Elapsed Time"),
                                             TextStyle::headline, opsPanel));
    // Starts without bars; the operations arrive through setData in applyCalls.
    operations_ = new BarChartView({}, BarOrientation::horizontal, chartColor(SystemColor::blue, false), 10,
                                   {}, opsPanel);
    setChartExportFilename(operations_, QStringLiteral("Troubleshooter Operations by Total Elapsed Time"));
    opsPanel->stack()->addWidget(operations_);
    calls->addWidget(opsPanel);

    auto* targetsPanel = new CardPanel(callsSection_);
    targetsPanel->stack()->setSpacing(8);
    targetsPanel->stack()->addWidget(
        styledLabel(TroubleshooterStepText::tr("Top Targets"), TextStyle::headline, targetsPanel));
    targets_ = new DataTableView<TargetSummary>(
        stepTargetsColumns(controller_.appState().data().ddrLookups()),
        DataTableOptions{15, QStringLiteral("top-targets"), 2, false, true, std::nullopt}, targetsPanel);
    targets_->grid()->setFitToRows(true);
    // In a narrow window the targets' names give way, never their times.
    targets_->grid()->setNamesGiveWay(true);
    targetsPanel->stack()->addWidget(targets_);
    ddrNote_ = styledLabel(TroubleshooterStepText::tr("Import a DDR to resolve table IDs to names."),
                           TextStyle::caption, targetsPanel, true);
    QFont nf = ddrNote_->font();
    nf.setItalic(true);
    ddrNote_->setFont(nf);
    targetsPanel->stack()->addWidget(ddrNote_);
    calls->addWidget(targetsPanel);

    calls->addWidget(
        styledLabel(TroubleshooterStepText::tr("Top Expensive Calls"), TextStyle::headline, callsSection_));
    calls_ = new DataTableView<TopCallStatsEntry>(
        troubleshooterCallColumns(controller_.appState().data().ddrLookups()),
        DataTableOptions{50, QStringLiteral("expensive-calls"), 2, false, true, std::nullopt}, callsSection_);
    calls_->grid()->setFitToRows(true);
    calls->addWidget(calls_);
    column->addWidget(callsSection_);

    // An empty place at the foot of the page. applyCalls puts the alert here when it is needed, so
    // the widgets above never have to be rearranged.
    alertSlot_ = new QVBoxLayout;
    alertSlot_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(alertSlot_);

    // A change of calls refills the values, while a change of DDRs only swaps the columns that
    // resolve names.
    connect(&controller_, &TroubleshooterController::callsChanged, this, &CallStepPage::applyCalls);
    // New Design Reports name the targets anew.
    connect(&controller_.appState().data(), &DataStore::ddrDatabasesChanged, this,
            &CallStepPage::applyColumns);
    // The signal tells only of later changes, so the first fill is done by hand. It has to come
    // last, because applyCalls touches nearly every widget made above.
    applyCalls();
}

// Fetches the lookups anew and hands both tables columns that hold them; the old columns would go
// on showing names from the earlier set. The import note is refreshed too, since the first DDR
// makes it pointless.
void CallStepPage::applyColumns() {
    // In place: the user's sort, search and page stay.
    const auto lookups = controller_.appState().data().ddrLookups();
    targets_->setColumns(stepTargetsColumns(lookups));
    calls_->setColumns(troubleshooterCallColumns(lookups));
    ddrNote_->setVisible(controller_.appState().data().ddrDatabases().empty());
}

// Carries the controller's present state into the widgets: subtitle, cards, breakdown, advice,
// tables and alert. It may run any number of times, so each part is set or cleared on every call,
// also when its section is hidden.
void CallStepPage::applyCalls() {
    const auto& client = controller_.selectedClient();
    // Only the start of the name, up to kOutsideTextShown, is put into the text; without a chosen
    // client the line says that all clients are meant.
    subtitle_->setWholeText(
        client ? TroubleshooterStepText::tr("Client: %1").arg(textStart(*client, kOutsideTextShown))
               : TroubleshooterStepText::tr("All clients in selected time window"));
    const CallAnalysis& analysis = controller_.callAnalysis();
    const CallTotals& t = analysis.totals;
    // One key feeds both the third card and the advice below, so the two always speak of the same
    // bottleneck.
    const QString dominant = dominantBottleneckOf(t);
    cards_[0]->setValue(formatDecimal(t.calls));
    cards_[1]->setValue(formatDuration(t.maxElapsed));
    cards_[2]->setValue(bottleneckDisplayName(dominant));

    // With a total elapsed time of 0 there is nothing to split, so pie and advice disappear
    // together. Both are still filled below, and no figures of an earlier client can come back
    // when the section is shown again.
    breakdown_->setVisible(t.elapsed >= 1);
    pie_->setData(
        {{TroubleshooterStepText::tr("Wait"), static_cast<double>(t.wait),
          chartColor(SystemColor::orange, false)},
         {TroubleshooterStepText::tr("I/O"), static_cast<double>(t.io), chartColor(SystemColor::red, false)},
         {TroubleshooterStepText::tr("Processing"), static_cast<double>(t.processing),
          chartColor(SystemColor::blue, false)}});
    const BottleneckAdvice advice = adviceForBottleneck(dominant);
    setOutsideText(adviceTitle_, advice.title);
    QPalette ap = adviceTitle_->palette();
    // Readable on the panel's yellow tint over the card, not only on the window.
    const QColor yellow = paletteColor(SystemColor::yellow);
    // Two passes: the inner call fits the yellow to the tint over the window colour, the outer one
    // fits that result to the tint over the base colour. Each run starts from the plain yellow, so
    // repeated calls do not shift the colour further.
    ap.setColor(
        QPalette::WindowText,
        readableOn(readableOn(yellow, composedOver(withOpacity(yellow, 0.06), ap.color(QPalette::Window))),
                   composedOver(withOpacity(yellow, 0.06), ap.color(QPalette::Base))));
    adviceTitle_->setPalette(ap);
    QStringList bullets;
    for (const QString& line : advice.lines)
        bullets << QStringLiteral("\u2022  ") + line;
    // One label holds all the advice, a line for each bullet: the lines "a" and "b" become two
    // bulleted lines parted by a line break.
    setOutsideText(adviceLines_, bullets.join(QLatin1Char('\n')));

    const auto& calls = controller_.filteredCalls();
    callsSection_->setVisible(!calls.empty());
    operations_->setData(analysis.opsByElapsed);
    targets_->setItems(analysis.topTargets);
    ddrNote_->setVisible(controller_.appState().data().ddrDatabases().empty());
    calls_->setItems(calls);

    // Deleting the old alert also takes it out of the layout. The pointer is cleared at once, so
    // that a later call without a new alert does not delete it twice; on the first call it has to
    // be null already.
    delete alert_;
    alert_ = nullptr;
    const auto reason = controller_.noDataReason();
    // Both conditions count: calls to show make the alert needless, and an empty window for which
    // the controller gives no reason stays without one.
    if (calls.empty() && reason) {
        alert_ = new AlertBox(TroubleshooterStepText::tr("No TopCallStats Data"), *reason,
                              AlertBox::AlertSeverity::warning, std::nullopt, this);
        alertSlot_->addWidget(alert_);
    }
}

} // namespace quorvane
