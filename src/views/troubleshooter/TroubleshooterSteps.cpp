/*
 * Builds the troubleshooter's three pages, each a view over one shared TroubleshooterController:
 * spikes in time, then the clients of the chosen window, then their calls. Control runs in a
 * circle. A click, key or slider move calls the controller, the controller's signal calls the
 * page's apply method, and that method refills the widgets from the controller's getters. Each
 * constructor therefore creates its widgets first and calls its apply method last, because the
 * apply methods use those widgets without null checks.
 */
#include "views/troubleshooter/TroubleshooterSteps.h"

#include "components/AlertBox.h"
#include "components/OutsideText.h"
#include "components/cards/Badge.h"
#include "components/cards/CardPanel.h"
#include "components/cards/StatCard.h"
#include "components/cards/StatCardGrid.h"
#include "components/charts/ChartViews.h"
#include "components/style/ButtonStyles.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "components/table/DataTableGrid.h"
#include "model/Formatting.h"
#include "model/Numeric.h"
#include "model/Timestamps.h"
#include "model/store/DataStore.h"
#include "state/AppState.h"
#include "views/stats/TopCallStatsTables.h"
#include "views/troubleshooter/TroubleshooterCharts.h"
#include "views/troubleshooter/TroubleshooterController.h"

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

namespace {

// The steps' summary cards: columns at least this wide.
constexpr int kStepCardColumnWidth = 160;

// Gives code outside any QObject class a tr() whose translation context is
// quorvane::TroubleshooterView. The context is part of the lookup key, so changing it would detach
// every string here from its translations.
struct TroubleshooterStepText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::TroubleshooterView)
};

// The text style is applied on top of the label's own font, and the label belongs to its parent.
// Callers that need a single line switch word wrap off again afterwards.
QLabel* styledLabel(const QString& text, TextStyle style, QWidget* parent, bool secondary = false) {
    auto* label = new QLabel(parent);
    setOutsideText(label, text);
    label->setFont(textStyleFont(style, label->font()));
    label->setWordWrap(true);
    if (secondary) {
        // palette() hands out a constant reference, so the colour is changed in a copy and set
        // back. Only WindowText changes, the role a QLabel draws its text with.
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, secondaryColor(p));
        label->setPalette(p);
    }
    return label;
}

// Reuses styledLabel for text and style, then makes the resulting font bold. The order matters:
// the style sets a whole font, so a weight set before it would be replaced.
QLabel* titleLabel(const QString& text, QWidget* parent) {
    auto* label = styledLabel(text, TextStyle::title2, parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

QPushButton* makeBackButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(symbolIcon(QStringLiteral("chevron.left")), text, parent);
    button->setFlat(true);
    button->setFont(textStyleFont(TextStyle::callout, button->font()));
    button->setCursor(Qt::PointingHandCursor);
    // Maximum width keeps the button at its size hint; without it the page column would stretch
    // the flat button, and its clickable area, across the whole page.
    button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return button;
}

// Installs the new layout on the page, which then owns it. The page must not have a layout yet, as
// Qt does not replace an existing one.
QVBoxLayout* pageColumn(QWidget* page) {
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    return column;
}

// Takes a value already in percent, not a fraction: 0.5 reads as half a percent, not as fifty.
QString percentText(double value) {
    return formatFixed(value, 1) + QLatin1Char('%');
}

// The averages and peaks are doubles while formatDuration takes whole microseconds. The saturating
// conversion comes first because a plain cast of a double beyond the 64-bit range is undefined in
// C++.
QString durationOf(double microseconds) {
    return formatDuration(saturatingToInt64(microseconds));
}

// Matches case-sensitive parts of the bottleneck's raw text. "Wait" is tested first, so a text
// holding both words is orange, not red; whatever matches neither, an empty text included, is
// blue.
QColor bottleneckColor(const QString& bottleneck) {
    if (bottleneck.contains(QLatin1String("Wait"))) return paletteColor(SystemColor::orange);
    if (bottleneck.contains(QLatin1String("I/O"))) return paletteColor(SystemColor::red);
    return paletteColor(SystemColor::blue);
}

// A caption label with its symbol, for the second line of a spike row.
QWidget* figure(const char* symbol, const QString& text, QWidget* parent) {
    // The box belongs to the parent, and the icon and caption to the box, so deleting a spike row
    // removes its figures too.
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    auto* icon = new QLabel(box);
    // The icon takes the secondary colour of the box's palette at the moment it is built; the
    // pixmap is fixed from then on and does not follow a later palette change.
    icon->setPixmap(symbolIcon(QString::fromLatin1(symbol), secondaryColor(box->palette())).pixmap(12, 12));
    row->addWidget(icon);
    row->addWidget(styledLabel(text, TextStyle::caption, box));
    return box;
}

// The "Drill" cell drawn as a small bordered button.
class DrillButtonDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Paints the whole cell itself and never calls the base paint. It only draws: the press is
    // handled by the table's clicked signal in ClientStepPage, so the entire cell reacts, not just
    // the drawn button.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        // Fills opt from the model, which is where opt.text gets the label and opt.font the font
        // that the button is measured with.
        initStyleOption(&opt, index);
        // The view shares one painter among its cells, so pen, brush and antialiasing are restored
        // at the end, or they would leak into the cells painted next.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QFontMetrics fm(opt.font);
        // The button is sized from its text, not from the cell: a label 26 wide in a font 15 high
        // gives a box of 40 by 19, which is then centred in the cell.
        const QRectF box(QPointF(0, 0), QSizeF(fm.horizontalAdvance(opt.text) + 14, fm.height() + 4));
        QRectF button = box;
        button.moveCenter(QRectF(opt.rect).center());
        const QPalette& pal = opt.palette;
        painter->setPen(QPen(pal.color(QPalette::Mid), 1));
        painter->setBrush(pal.color(QPalette::Button));
        // The half-pixel inset puts the centre of the 1-pixel pen on pixel centres, so the border
        // stays sharp under antialiasing and inside the box.
        painter->drawRoundedRect(button.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        painter->setPen(pal.color(QPalette::ButtonText));
        painter->drawText(button, Qt::AlignCenter, opt.text);
        painter->restore();
    }
};

// The advice beside the time breakdown: a faint yellow panel.
class AdvicePanel : public QWidget {
public:
    // The panel supplies only the empty column and its margins; CallStepPage fetches the layout
    // back and fills it. That code casts it to QVBoxLayout, so the type must stay the same here.
    explicit AdvicePanel(QWidget* parent)
        : QWidget(parent) {
        auto* stack = new QVBoxLayout(this);
        stack->setContentsMargins(16, 16, 16, 16);
        stack->setSpacing(8);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        const QColor yellow = paletteColor(SystemColor::yellow);
        // CallStepPage::applyCalls mixes the same yellow at the same 0.06 to find a readable title
        // colour, so a change of this opacity has to be made there as well.
        painter.fillPath(path, withOpacity(yellow, 0.06));
        painter.setPen(QPen(withOpacity(yellow, 0.2), 1));
        painter.drawPath(path);
    }
};

} // namespace

// --- spike rows -----------------------------------------------------------------

SpikeRow::SpikeRow(const HotSpot& spot, QWidget* parent)
    : QFrame(parent)
    , spot_(spot) {
    // The whole row acts as one button. The cursor shows that to the mouse, and StrongFocus lets
    // the row take focus by Tab and by click, without which keyPressEvent would not be reached.
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // A plain frame has no text of its own for assistive tools, so the row is named after its
    // visible heading.
    setAccessibleName(TroubleshooterStepText::tr("Spike @ %1").arg(formatDateTime(spot.startTime)));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(8);

    auto* top = new QHBoxLayout;
    auto* flame = new QLabel(this);
    flame->setPixmap(
        symbolIcon(QStringLiteral("flame.fill"), paletteColor(SystemColor::orange)).pixmap(16, 16));
    top->addWidget(flame);
    auto* when =
        new QLabel(TroubleshooterStepText::tr("Spike @ %1").arg(formatDateTime(spot.startTime)), this);
    QFont f = when->font();
    f.setWeight(QFont::DemiBold);
    when->setFont(f);
    top->addWidget(when);
    top->addStretch(1);
    // "Select" is a label, not a button; it merely hints at what a click anywhere on the row does.
    auto* select = styledLabel(TroubleshooterStepText::tr("Select"), TextStyle::caption, this);
    QFont sf = select->font();
    sf.setWeight(QFont::Medium);
    select->setFont(sf);
    QPalette sp = select->palette();
    // The highlight colour is meant as a background, so it is passed through readableOn against
    // the window colour before it serves as text.
    sp.setColor(QPalette::WindowText, readableOn(sp.color(QPalette::Highlight), sp.color(QPalette::Window)));
    select->setPalette(sp);
    top->addWidget(select);
    column->addLayout(top);

    auto* figures = new QHBoxLayout;
    figures->setSpacing(16);
    figures->addWidget(figure("timer", spikeDurationText(spot), this));
    figures->addWidget(
        figure("arrow.up", TroubleshooterStepText::tr("Peak: ") + durationOf(spot.peakElapsed), this));
    figures->addWidget(figure("chart.line.flattrend.xyaxis",
                              TroubleshooterStepText::tr("Avg: ") + durationOf(spot.avgElapsed), this));
    figures->addWidget(figure("number",
                              formatDecimal(static_cast<std::int64_t>(spot.entryCount)) +
                                  TroubleshooterStepText::tr(" intervals"),
                              this));
    figures->addWidget(
        figure("bolt", formatFixed(spot.maxCallsSec, 1) + TroubleshooterStepText::tr(" calls/s"), this));
    // The badge shows the display name, but its colour comes from the raw bottleneck text, because
    // bottleneckColor searches for the English words "Wait" and "I/O".
    figures->addWidget(new BadgeLabel(
        Badge{bottleneckDisplayName(spot.bottleneck), bottleneckColor(spot.bottleneck), {}}, this));
    figures->addStretch(1);
    column->addLayout(figures);
}

// Chooses on release rather than on press, and only if the pointer is still inside the row, so a
// press can be cancelled by dragging away. Other mouse buttons do nothing here.
void SpikeRow::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit chosen(spot_);
}

// Return, Enter and Space do the same as a click. Every other key goes to the base class, so that
// keys such as those for scrolling can still reach the parent widgets.
void SpikeRow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit chosen(spot_);
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}

// Draws the card by hand and leaves out the base paint. The border doubles as the focus mark:
// highlight colour with focus, otherwise a faint orange.
void SpikeRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.fillPath(path, palette().color(QPalette::AlternateBase));
    painter.setPen(QPen(hasFocus() ? palette().color(QPalette::Highlight)
                                   : withOpacity(paletteColor(SystemColor::orange), 0.2),
                        1));
    painter.drawPath(path);
}

// --- step 1 -----------------------------------------------------------------------

SpikeStepPage::SpikeStepPage(TroubleshooterController& controller, QWidget* parent)
    : QWidget(parent)
    , controller_(controller) {
    // Builds the page from top to bottom, connects it to the controller and fills it at the end.
    // The order of the addWidget and addLayout calls is the order on screen.
    auto* column = pageColumn(this);
    column->addWidget(titleLabel(TroubleshooterStepText::tr("Identify Performance Spikes"), this));

    auto* grid = new StatCardGrid(this, kStepCardColumnWidth);
    // Adds a card and appends it to cards_. applyDetection addresses the cards by position, 0 to
    // 5, so the six calls below and the six setValue lines there must keep the same order.
    const auto card = [&](const QString& title, const char* symbol, SystemColor color,
                          std::function<void()> action) {
        StatCard* c = grid->addCard(title, QString::fromLatin1(symbol), paletteColor(color));
        // An empty function means a card that only shows a figure. The first three cards are
        // averages or rates without a jump; the last three pick the matching spike through the
        // controller.
        if (action) c->setAction(std::move(action));
        cards_ << c;
    };
    // The actions capture this pointer by value, so they do not depend on the local reference or
    // the page, but the controller has to outlive the cards.
    TroubleshooterController* ctl = &controller_;
    card(TroubleshooterStepText::tr("Avg Elapsed/Call"), "timer", SystemColor::blue, {});
    card(TroubleshooterStepText::tr("Avg Cache Hit"), "memorychip", SystemColor::green, {});
    card(TroubleshooterStepText::tr("Max Calls/sec"), "bolt", SystemColor::purple, {});
    card(TroubleshooterStepText::tr("Max Elapsed/Call"), "arrow.up", SystemColor::red,
         [ctl] { ctl->selectHighestPeak(); });
    card(TroubleshooterStepText::tr("Min Cache Hit"), "arrow.down", SystemColor::orange,
         [ctl] { ctl->selectLowestCacheHit(); });
    card(TroubleshooterStepText::tr("Max Remote Calls"), "arrow.up", SystemColor::blue,
         [ctl] { ctl->selectHighestRemoteCalls(); });
    column->addWidget(grid);

    noStats_ = styledLabel(TroubleshooterStepText::tr("No Server Stats entries in the selected date range."),
                           TextStyle::callout, this);
    QPalette np = noStats_->palette();
    np.setColor(QPalette::WindowText,
                readableOn(paletteColor(SystemColor::orange), np.color(QPalette::Window)));
    noStats_->setPalette(np);
    // Starts hidden; applyDetection decides from noStatsInDateRange whether it is shown.
    noStats_->hide();
    column->addWidget(noStats_);

    column->addWidget(
        styledLabel(TroubleshooterStepText::tr(
                        "The chart shows elapsed time per call over time. Spikes above the threshold "
                        "indicate periods of degraded performance."),
                    TextStyle::body, this, true));

    // Makes a chart view with an export name and routes its clicks to the page. The lambda keeps
    // the view pointer by value, since all three charts share one handler that has to know which
    // chart was hit.
    const auto chartView = [&](const QString& exportName) {
        auto* view = new ChartView(this);
        setChartExportFilename(view, exportName);
        connect(
            view, &ChartView::chartClicked, this,
            [this, view](QPointF position, const std::optional<ChartHit>&) { chartClicked(view, position); });
        return view;
    };
    elapsedView_ = chartView(QStringLiteral("Troubleshooter Elapsed Time per Call"));
    column->addWidget(elapsedView_);

    // Builds a heading with a second label at the right edge. The label is handed back through the
    // reference to a pointer, which lets the calls below store it straight into a member. Both
    // labels have wrapping off so the header stays on one line.
    const auto sectionHeader = [&](const QString& title, QLabel*& trailing) {
        auto* row = new QHBoxLayout;
        auto* heading = styledLabel(title, TextStyle::subheadline, this);
        heading->setWordWrap(false);
        QFont f = heading->font();
        f.setWeight(QFont::Medium);
        heading->setFont(f);
        row->addWidget(heading);
        row->addStretch(1);
        trailing = styledLabel({}, TextStyle::caption, this, true);
        trailing->setWordWrap(false);
        row->addWidget(trailing);
        column->addLayout(row);
    };
    sectionHeader(TroubleshooterStepText::tr("Cache Hit %"), cacheDrop_);
    // The wording never changes; applyDetection only shows or hides the label. It is coloured here
    // because sectionHeader creates it in the secondary colour.
    cacheDrop_->setText(TroubleshooterStepText::tr("Drops below 90% detected"));
    QPalette dp = cacheDrop_->palette();
    dp.setColor(QPalette::WindowText,
                readableOn(paletteColor(SystemColor::orange), dp.color(QPalette::Window)));
    cacheDrop_->setPalette(dp);
    cacheHitView_ = chartView(QStringLiteral("Troubleshooter Cache Hit %"));
    column->addWidget(cacheHitView_);
    sectionHeader(TroubleshooterStepText::tr("Remote Calls In Progress"), remoteCallsFigures_);
    remoteCallsView_ = chartView(QStringLiteral("Troubleshooter Remote Calls In Progress"));
    column->addWidget(remoteCallsView_);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    column->addWidget(divider);

    // The list header: sort picker, then the minimum peak.
    auto* header = new QHBoxLayout;
    auto* sortLabel = new QLabel(TroubleshooterStepText::tr("Sort"), this);
    // A segmented picker: one checkable button per order, at most 200 wide.
    sortPicker_ = new QButtonGroup(this);
    sortPicker_->setExclusive(true);
    auto* segments = new QHBoxLayout;
    segments->setSpacing(0);
    // Each button's id in the group is the numeric value of its SpikeSort. The click handler casts
    // the id back and applySpikeList looks the button up by it, so both directions rest on that
    // one mapping.
    for (SpikeSort s : kAllSpikeSorts) {
        auto* button = new QToolButton(this);
        button->setText(displayName(s));
        button->setCheckable(true);
        button->setMaximumWidth(100);
        button->setAccessibleName(TroubleshooterStepText::tr("Sort") + QStringLiteral(": ") + displayName(s));
        sortPicker_->addButton(button, static_cast<int>(s));
        segments->addWidget(button);
    }
    // constFirst needs at least one button, so kAllSpikeSorts must not be empty.
    sortLabel->setBuddy(sortPicker_->buttons().constFirst());
    // idClicked reports clicks by the user, not setChecked calls, so the refresh in applySpikeList
    // does not come back here as a new choice.
    connect(sortPicker_, &QButtonGroup::idClicked, this,
            [this](int id) { controller_.setSpikeSort(static_cast<SpikeSort>(id)); });
    header->addWidget(sortLabel);
    header->addLayout(segments);
    header->addStretch(1);
    auto* peakColumn = new QVBoxLayout;
    minPeakLabel_ = styledLabel({}, TextStyle::caption, this);
    minPeakLabel_->setAlignment(Qt::AlignRight);
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setFixedWidth(200);
    slider_->setAccessibleName(TroubleshooterStepText::tr("Min peak"));
    // valueChanged also fires when code moves the knob or narrows the range. That is why
    // applySpikeList blocks the slider's signals: otherwise a refresh would overwrite the chosen
    // minimum.
    connect(slider_, &QSlider::valueChanged, this,
            [this](int value) { controller_.setSpikeMinThreshold(static_cast<double>(value)); });
    peakColumn->addWidget(minPeakLabel_);
    peakColumn->addWidget(slider_, 0, Qt::AlignRight);
    header->addLayout(peakColumn);
    column->addLayout(header);

    countLabel_ = styledLabel({}, TextStyle::caption, this, true);
    column->addWidget(countLabel_);
    rowsBox_ = new QWidget(this);
    rowsLayout_ = new QVBoxLayout(rowsBox_);
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    rowsLayout_->setSpacing(16);
    column->addWidget(rowsBox_);

    paging_ = new QWidget(this);
    auto* paging = new QHBoxLayout(paging_);
    paging->setContentsMargins(0, 0, 0, 0);
    previous_ = new QPushButton(TroubleshooterStepText::tr("Previous"), paging_);
    next_ = new QPushButton(TroubleshooterStepText::tr("Next"), paging_);
    pageLabel_ = styledLabel({}, TextStyle::caption, paging_);
    pageLabel_->setWordWrap(false);
    paging->addWidget(previous_);
    paging->addStretch(1);
    paging->addWidget(pageLabel_);
    paging->addStretch(1);
    paging->addWidget(next_);
    // The index is unsigned, so on page 0 a plain subtraction would wrap to a huge number; the
    // test keeps it at 0.
    connect(previous_, &QPushButton::clicked, this, [this] {
        const std::size_t page = controller_.spikePageIndex();
        controller_.setSpikePageIndex(page > 0 ? page - 1 : 0);
    });
    // No upper bound is checked here. applySpikeList disables the button on the last page, so a
    // click cannot normally ask for a page beyond it.
    connect(next_, &QPushButton::clicked, this,
            [this] { controller_.setSpikePageIndex(controller_.spikePageIndex() + 1); });
    column->addWidget(paging_);

    // A new detection refreshes everything, a changed list just the slider, picker, rows and
    // paging. The threshold signal below touches only the label, so its handler rebuilds no rows
    // while the knob is being dragged.
    connect(&controller_, &TroubleshooterController::detectionChanged, this, &SpikeStepPage::applyDetection);
    connect(&controller_, &TroubleshooterController::spikeListChanged, this, &SpikeStepPage::applySpikeList);
    connect(&controller_, &TroubleshooterController::spikeMinThresholdChanged, this, [this](double value) {
        minPeakLabel_->setText(TroubleshooterStepText::tr("Min peak: ") + durationOf(value));
    });
    // Fills the page with what the controller already holds, as a page built after a detection
    // would otherwise stay blank until the next signal.
    applyDetection();
}

// Writes the whole detection result into cards, charts and labels, then calls applySpikeList, so
// that the list below never lags behind the figures above it.
void SpikeStepPage::applyDetection() {
    const SpikeDetection& d = controller_.detection();
    // The positions follow the order in which the constructor added the cards; a card inserted
    // there shifts every index here.
    cards_[0]->setValue(formatDuration(d.avgElapsed));
    cards_[1]->setValue(percentText(d.avgCacheHit));
    cards_[2]->setValue(formatFixed(d.maxCallsSec, 1));
    cards_[3]->setValue(formatDuration(d.maxElapsed));
    cards_[4]->setValue(percentText(d.minCacheHit));
    cards_[5]->setValue(formatFixed(d.maxRemoteCallsInProgress, 1));
    noStats_->setVisible(controller_.noStatsInDateRange());
    // Each refresh hands the view a newly built chart object instead of altering the one on
    // display. chartClicked later reads that object back from the view.
    elapsedView_->setChart(std::make_shared<SpikeTimeChart>(elapsedChart(d, controller_.elapsedChartTop())));
    cacheHitView_->setChart(std::make_shared<SpikeTimeChart>(cacheHitChart(d)));
    remoteCallsView_->setChart(std::make_shared<SpikeTimeChart>(remoteCallsChart(d)));
    // Strictly below 90: a minimum of 89.9 shows the warning, exactly 90 hides it.
    cacheDrop_->setVisible(d.minCacheHit < 90);
    // The two-argument arg fills both places in one pass. With a p95 of 3.2 and a maximum of 7,
    // the first place gets the p95 and the second the maximum.
    remoteCallsFigures_->setText(
        TroubleshooterStepText::tr("p95: %1  \u2022  max: %2")
            .arg(formatFixed(d.p95RemoteCallsInProgress, 1), formatFixed(d.maxRemoteCallsInProgress, 1)));
    applySpikeList();
}

// Brings the list half of the page in line with the controller: slider, sort picker, count, rows
// and paging. It reads from the controller and calls none of its setters, which keeps a refresh
// from starting another one.
void SpikeStepPage::applySpikeList() {
    {
        // A shrinking range moves the knob, never the chosen minimum peak.
        const QSignalBlocker blocker(slider_);
        // QSlider works in int while the peaks are doubles, so the top is capped at the largest
        // int before the cast, which would otherwise be undefined for a larger peak.
        const double top = std::min(maxSpikePeak(controller_.hotSpots()),
                                    static_cast<double>(std::numeric_limits<int>::max()));
        // The range is set before the value because QSlider clamps a value to the range it has at
        // that moment. The casts drop the fraction: a top of 1234.9 becomes 1234.
        slider_->setRange(0, static_cast<int>(top));
        slider_->setValue(static_cast<int>(std::min(controller_.spikeMinThreshold(), top)));
    }
    {
        // A stored order without a button leaves the picker as it was. In the exclusive group,
        // checking one button unchecks the previous one.
        const QSignalBlocker blocker(sortPicker_);
        if (QAbstractButton* current = sortPicker_->button(static_cast<int>(controller_.spikeSort())))
            current->setChecked(true);
    }
    // Shows the controller's minimum, not the knob's position. With a minimum of 5000 and a
    // highest peak of 3000 the knob stands at 3000 while the label still tells 5000 microseconds.
    minPeakLabel_->setText(TroubleshooterStepText::tr("Min peak: ") +
                           durationOf(controller_.spikeMinThreshold()));
    // This is the full filtered list, used for the count and the paging; the rows below come from
    // spikePage, which is one page of it.
    const auto& listed = controller_.filteredHotSpots();
    countLabel_->setText(listed.size() == 1
                             ? TroubleshooterStepText::tr("1 spike detected")
                             : TroubleshooterStepText::tr("%1 spikes detected")
                                   .arg(formatDecimal(static_cast<std::int64_t>(listed.size()))));

    // Empties the layout from the front. A layout item does not own its widget, so both have to be
    // deleted; dropping only the item would leave the old row visible in rowsBox_.
    while (QLayoutItem* item = rowsLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const HotSpot& spot : controller_.spikePage()) {
        // The row is a direct child of rowsBox_, which is what rows() searches for.
        auto* row = new SpikeRow(spot, rowsBox_);
        connect(row, &SpikeRow::chosen, this,
                [this](const HotSpot& chosen) { controller_.selectSpike(chosen); });
        rowsLayout_->addWidget(row);
    }
    // Hidden when empty, so the page column does not keep its spacing for an empty box.
    rowsBox_->setVisible(rowsLayout_->count() > 0);
    const std::size_t page = controller_.spikePageIndex();
    // Exactly one full page needs no paging, hence the strict comparison.
    paging_->setVisible(listed.size() > kSpikesPerPage);
    previous_->setEnabled(page > 0);
    // The page index counts from 0. If a page held 10 and 25 spikes were listed, page 1 would give
    // 20 < 25 and allow Next, and page 2 would give 30 < 25 and disable it.
    next_->setEnabled((page + 1) * kSpikesPerPage < listed.size());
    pageLabel_->setText(
        TroubleshooterStepText::tr("Page %1 of %2").arg(page + 1).arg(spikePageCount(listed.size())));
}

// Reads the rows from the widget tree instead of a separate list that could fall out of step.
// applySpikeList deletes old rows at once, not later, so none of them turns up here.
QList<SpikeRow*> SpikeStepPage::rows() const {
    return rowsBox_->findChildren<SpikeRow*>(Qt::FindDirectChildrenOnly);
}

// Turns a click in any of the three charts into a choice of the nearest spike. Only the horizontal
// position counts, as the height of the click says nothing about time.
void SpikeStepPage::chartClicked(ChartView* view, QPointF position) {
    // A view without a chart, or with another kind of chart, gives null here and the click is
    // ignored. The same holds when dateAt finds no date for the position.
    const auto* chart = dynamic_cast<const SpikeTimeChart*>(view->chart().get());
    if (!chart) return;
    if (const auto date = chart->dateAt(view->chartRect(), position.x(), view->paintContext()))
        controller_.selectSpikeNear(*date);
}

// --- step 2 -----------------------------------------------------------------------

void ClientTableModel::setClients(std::shared_ptr<const ClientAggregates> clients) {
    // The threshold depends on the whole set of clients, so it is worked out once per set rather
    // than per cell. Both members change between begin and end of the reset, so views never pair
    // new clients with the old threshold. The pointer must not be null, as it is dereferenced
    // here.
    beginResetModel();
    clients_ = std::move(clients);
    threshold_ = clientAnomalyThreshold(clients_->clients);
    endResetModel();
}

// A row outside the list is simply not anomalous. The sign is tested before the cast, which would
// turn -1 into a very large unsigned number.
bool ClientTableModel::isAnomalous(int row) const {
    return row >= 0 && static_cast<std::size_t>(row) < clients().size() &&
           isAnomalousClient(clients()[static_cast<std::size_t>(row)], threshold_);
}

// A valid parent means the children of a cell. A flat table has none, so the answer is 0, as Qt
// expects from table models.
int ClientTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(clients().size());
}

// The 7 is tied to the cases in headerData and data and to the width table in ClientStepPage,
// whose loop runs over the same seven columns; a new column has to be added in all of them.
int ClientTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 7;
}

// Vertical headers get nothing, as the table hides them. Alignment is answered before the display
// role and follows the alignment of the cells, so each heading stands over its figures. The Drill
// column falls to the default and has a blank heading.
QVariant ClientTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(
            section == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                         : (section == kDrillColumn ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter));
    if (role != Qt::DisplayRole) return {};
    switch (section) {
    case 0:
        return TroubleshooterStepText::tr("Client");
    case 1:
        return TroubleshooterStepText::tr("Calls");
    case 2:
        return TroubleshooterStepText::tr("Elapsed");
    case 3:
        return TroubleshooterStepText::tr("Wait");
    case 4:
        return TroubleshooterStepText::tr("I/O");
    case 5:
        return TroubleshooterStepText::tr("Bytes In/Out");
    default:
        return QString();
    }
}

// Serves all roles of a cell from one aggregate. A row past the end gives an empty value, and so
// does a role that is not handled.
QVariant ClientTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= clients().size()) return {};
    const ClientAggregate& c = clients()[static_cast<std::size_t>(index.row())];
    // Worked out once for the icon, the tooltip and the tint, so the three marks of an unusual
    // client cannot disagree.
    const bool anomalous = isAnomalous(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0:
            return c.clientName.toQString();
        case 1:
            return formatCount(c.totalCalls);
        case 2:
            return formatDuration(c.totalElapsed);
        case 3:
            return formatDuration(c.totalWait);
        case 4:
            return formatDuration(c.totalIO);
        case 5:
            return TroubleshooterStepText::tr("%1/%2").arg(formatBytes(c.totalBytesIn),
                                                           formatBytes(c.totalBytesOut));
        case kDrillColumn:
            return TroubleshooterStepText::tr("Drill");
        }
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == 0) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        if (index.column() == kDrillColumn) return QVariant::fromValue(Qt::AlignCenter);
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::DecorationRole:
        // The warning icon goes with the name alone; the other columns have no decoration.
        if (index.column() == 0 && anomalous)
            return symbolIcon(QStringLiteral("exclamationmark.triangle.fill"),
                              paletteColor(SystemColor::orange));
        return {};
    case Qt::ToolTipRole:
        // The whole name, which a narrow column (the AI Analysis pane open) elides.
        if (index.column() == 0 && anomalous)
            return QString(c.clientName.toQString() + u'\n' +
                           TroubleshooterStepText::tr("Anomalous: > mean + 2 std dev"));
        if (index.column() == 0) return c.clientName.toQString();
        if (index.column() == kDrillColumn)
            return TroubleshooterStepText::tr("Drill into this client's calls");
        return {};
    case Qt::BackgroundRole:
        if (anomalous) return withOpacity(paletteColor(SystemColor::orange), 0.06);
        return {};
    }
    return {};
}

// Builds the table with its fixed settings once. What depends on the data, namely column widths,
// height and vertical scroll bar, is set by applyClients on each change.
ClientStepPage::ClientStepPage(TroubleshooterController& controller, QWidget* parent)
    : QWidget(parent)
    , controller_(controller) {
    auto* column = pageColumn(this);
    back_ = makeBackButton(TroubleshooterStepText::tr("Back to Time Spikes"), this);
    connect(back_, &QPushButton::clicked, this, [this] { controller_.goBackToStep(1); });
    column->addWidget(back_);
    column->addWidget(titleLabel(TroubleshooterStepText::tr("Identify Problem Clients"), this));
    windowLabel_ = styledLabel({}, TextStyle::caption, this, true);
    column->addWidget(windowLabel_);

    auto* grid = new StatCardGrid(this, kStepCardColumnWidth);
    cards_ << grid->addCard(TroubleshooterStepText::tr("Active Clients"), QStringLiteral("person.2"),
                            paletteColor(SystemColor::purple));
    cards_ << grid->addCard(TroubleshooterStepText::tr("Total Remote Calls"),
                            QStringLiteral("phone.arrow.up.right"), paletteColor(SystemColor::blue));
    cards_ << grid->addCard(TroubleshooterStepText::tr("Total Elapsed"), QStringLiteral("clock"),
                            paletteColor(SystemColor::orange));
    column->addWidget(grid);

    chartHeading_ =
        styledLabel(TroubleshooterStepText::tr("Top Clients by Elapsed Time"), TextStyle::headline, this);
    column->addWidget(chartHeading_);
    chart_ = new StackedBarChartView(this);
    chart_->setFixedHeight(250);
    setChartExportFilename(chart_, QStringLiteral("Troubleshooter Top Clients by Elapsed Time"));
    column->addWidget(chart_);

    column->addWidget(styledLabel(TroubleshooterStepText::tr("Client Breakdown"), TextStyle::headline, this));
    selectAll_ = new QPushButton(TroubleshooterStepText::tr("Select All Clients"), this);
    selectAll_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    connect(selectAll_, &QPushButton::clicked, this, [this] { controller_.selectAllClients(); });
    column->addWidget(selectAll_);

    model_ = new ClientTableModel(this);
    table_ = new QTableView(this);
    showItemToolTipsAsText(table_);
    table_->setModel(model_);
    table_->setFont(textStyleFont(TextStyle::caption, table_->font()));
    table_->verticalHeader()->hide();
    // Rows cannot be selected, since the only thing to do with one is to drill into it; clicked is
    // emitted regardless of the selection mode.
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table_->setShowGrid(false);
    table_->setWordWrap(false);
    QHeaderView* h = table_->horizontalHeader();
    QFont headerFont = table_->font();
    headerFont.setWeight(QFont::DemiBold);
    h->setFont(headerFont);
    h->setSectionResizeMode(0, QHeaderView::Stretch);
    // Starting widths, indexed by column. The 0 is a placeholder that is never read: column 0
    // stretches and the loop begins at 1. fitColumns repeats the figure widths as lower bounds, so
    // the two lists belong together.
    const int widths[] = {0, 70, 90, 90, 90, 120, 60};
    for (int i = 1; i < 7; ++i) {
        h->setSectionResizeMode(i, QHeaderView::Fixed);
        table_->setColumnWidth(i, widths[i]);
    }
    // A view does not take ownership of a column delegate, so the table is given as its parent to
    // have it deleted.
    table_->setItemDelegateForColumn(ClientTableModel::kDrillColumn, new DrillButtonDelegate(table_));
    // clicked fires for every cell, so the column test keeps a click on a name or a figure from
    // drilling.
    connect(table_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == ClientTableModel::kDrillColumn) drill(index.row());
    });
    column->addWidget(table_);

    connect(&controller_, &TroubleshooterController::clientsChanged, this, &ClientStepPage::applyClients);
    applyClients();
}

// Looks the client up in the model, whose order the table shows, and checks the bounds first
// because the row comes from outside the model.
void ClientStepPage::drill(int row) {
    const auto& clients = model_->clients();
    if (row < 0 || static_cast<std::size_t>(row) >= clients.size()) return;
    controller_.drillIntoClient(clients[static_cast<std::size_t>(row)].clientName.toQString());
}

// Refreshes the page from the controller: window, cards, chart, then the table. The model must
// have its new clients before fitColumns and fitTable run, since both measure the rows it holds.
void ClientStepPage::applyClients() {
    const auto& range = controller_.selectedTimeRange();
    // Without a chosen window the label is hidden and keeps its old text, which the next window
    // replaces before it matters.
    windowLabel_->setVisible(range.has_value());
    if (range)
        windowLabel_->setText(TroubleshooterStepText::tr("Time window: %1 - %2")
                                  .arg(formatDateTime(range->lower), formatDateTime(range->upper)));
    const auto& clients = controller_.clientAggregates();
    // The totals are summed over all listed clients. saturatingAdd stops at the limit of the type,
    // where a plain signed addition would overflow, which is undefined.
    std::int64_t calls = 0, elapsed = 0;
    for (const ClientAggregate& c : clients) {
        calls = saturatingAdd(calls, c.totalCalls);
        elapsed = saturatingAdd(elapsed, c.totalElapsed);
    }
    cards_[0]->setValue(formatDecimal(static_cast<std::int64_t>(clients.size())));
    cards_[1]->setValue(formatCount(calls));
    cards_[2]->setValue(formatDuration(elapsed));
    chartHeading_->setVisible(!clients.empty());
    chart_->setVisible(!clients.empty());
    chart_->setDefinition(topClientsChart(clients));
    // The model takes a shared pointer to the aggregates, so it shows them without a copy of its
    // own and keeps them alive while it does.
    model_->setClients(controller_.clientTotals());
    fitColumns();
    fitTable();
}

// The figure columns are as wide as their widest figure or heading (a
// language's longer units included), never cutting one; the client names
// take the rest, elided with the whole name in the tooltip, and a table
// narrower than its figures scrolls sideways.
void ClientStepPage::fitColumns() {
    // Measuring text is costly, so at most this many rows are measured per column.
    constexpr int kMeasuredRows = 2000; // spread over the clients of a very long window
    const int declared[] = {0, 70, 90, 90, 90, 120};
    // Space around the cell text: the style's focus margin plus one pixel on both sides, and 8
    // more. A style margin of 2 gives 2 * 3 + 8 = 14.
    const int margin =
        2 * (table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 1) + 8;
    const QFontMetrics cells(table_->font());
    const QFontMetrics heading(table_->horizontalHeader()->font());
    const int rows = model_->rowCount();
    // Division rounded up: 5000 rows give 6999 / 2000 = 3, so rows 0, 3, 6 and so on are measured,
    // 1667 in all. Up to 2000 rows the step is 1 and each row counts. An empty table would give 0,
    // which max lifts to 1.
    const int step = std::max(1, (rows + kMeasuredRows - 1) / kMeasuredRows);
    // Leaves out the stretching name column and the Drill column with its fixed width. declared
    // has entries 0 to 5, so kDrillColumn must not exceed 6.
    for (int c = 1; c < ClientTableModel::kDrillColumn; ++c) {
        const QString label = model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        int widest = heading.horizontalAdvance(label) + margin + 8; // the header's own margins
        for (int r = 0; r < rows; r += step)
            widest =
                std::max(widest, cells.horizontalAdvance(model_->index(r, c).data().toString()) + margin);
        // The declared width is a lower bound: with a margin of 14, a text 60 wide stays at the
        // declared 90, while one 104 wide widens the column to 118.
        table_->setColumnWidth(c, std::max(declared[c], widest));
    }
}

void ClientStepPage::fitTable() {
    // Every client shows and the page scrolls, not the table. A window of
    // more clients than a page can sensibly hold (a widget is at most
    // 16,777,215 pixels high: some 700,000 rows) gets a table that scrolls
    // itself, a screenful high.
    const int frame = table_->horizontalHeader()->height() + 2 * table_->frameWidth() + 2;
    const int rows = model_->rowCount();
    // Such a table estimates its height from the default row height and returns before the loop
    // below, which would ask for the height of every row.
    if (rows > kMostRowsInPage) {
        table_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        table_->setFixedHeight(frame +
                               kRowsOfAScrollingTable * table_->verticalHeader()->defaultSectionSize());
        return;
    }
    // Needed although the constructor sets it too: an earlier, longer list may have switched the
    // bar on.
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Adds the real height of each row to header and frame. A frame share of 28 and three rows of
    // 30 make 118, just enough to show them all without an inner scroll bar.
    int height = frame;
    for (int r = 0; r < rows; ++r)
        height += table_->rowHeight(r);
    table_->setFixedHeight(height);
}

// --- step 3 -----------------------------------------------------------------------

namespace {

std::vector<DataTableColumn<TopCallStatsEntry>>
troubleshooterCallColumns(std::shared_ptr<const DDRLookups> lookups) {
    using E = TopCallStatsEntry;
    using Column = DataTableColumn<E>;
    // Makes a sort key from a member pointer, so a column sorts by its number and not by its
    // formatted text, where "10" would come before "9".
    const auto number = [](CompactInt E::*field) {
        return [field](const E& e) { return static_cast<double>(e.*field); };
    };
    // The order of the entries is the order of the columns. Text columns have an empty sort key,
    // figure columns a numeric one and trailing alignment.
    std::vector<Column> c;
    c.push_back(Column{TroubleshooterStepText::tr("Operation"),
                       [](const E& e) { return e.operation.toQString(); },
                       false,
                       {},
                       120.0});
    c.push_back(Column{TroubleshooterStepText::tr("Target"),
                       [lookups](const E& e) {
                           // A missing database is passed on as nullopt, not as an empty name. The
                           // lambda holds lookups by shared pointer, so they live as long as the
                           // column does, and the pointer must not be null because it is
                           // dereferenced below.
                           const auto database = e.database.has_value()
                                                     ? std::optional<QString>(e.database.value().toQString())
                                                     : std::nullopt;
                           return resolveDDRTarget(e.target.toQString(), database, *lookups);
                       },
                       false,
                       {},
                       350.0});
    // Built as a named variable, unlike its neighbours, because it also gets its own painting
    // function before it is moved into the list.
    Column elapsed{TroubleshooterStepText::tr("Elapsed"),
                   [](const E& e) { return formatDuration(e.elapsedTime); },
                   true,
                   number(&E::elapsedTime),
                   90.0,
                   ColumnAlignment::trailing};
    elapsed.renderView = [](QPainter& painter, const QRect& cell, const E& e) {
        elapsedTimeCell(painter, cell, e);
    };
    c.push_back(std::move(elapsed));
    c.push_back(Column{TroubleshooterStepText::tr("Wait"),
                       [](const E& e) { return formatDuration(e.waitTime); }, true, number(&E::waitTime),
                       80.0, ColumnAlignment::trailing});
    c.push_back(Column{TroubleshooterStepText::tr("I/O"), [](const E& e) { return formatDuration(e.ioTime); },
                       true, number(&E::ioTime), 80.0, ColumnAlignment::trailing});
    // Text and sort key use the same saturating sum of both directions, so the order of the rows
    // agrees with the figures shown.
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
    return c;
}

} // namespace

CallStepPage::CallStepPage(TroubleshooterController& controller, QWidget* parent)
    : QWidget(parent)
    , controller_(controller) {
    // Builds the subtitle, cards, breakdown, calls section and an empty place for an alert. Most
    // texts and figures stay blank until applyCalls runs at the end.
    auto* column = pageColumn(this);
    back_ = makeBackButton(TroubleshooterStepText::tr("Back to Clients"), this);
    connect(back_, &QPushButton::clicked, this, [this] { controller_.goBackToStep(2); });
    column->addWidget(back_);
    column->addWidget(titleLabel(TroubleshooterStepText::tr("Identify Expensive Operations"), this));
    subtitle_ = styledLabel({}, TextStyle::caption, this, true);
    column->addWidget(subtitle_);

    auto* grid = new StatCardGrid(this, kStepCardColumnWidth);
    cards_ << grid->addCard(TroubleshooterStepText::tr("Total Calls"), QStringLiteral("phone.arrow.up.right"),
                            paletteColor(SystemColor::blue));
    cards_ << grid->addCard(TroubleshooterStepText::tr("Max Elapsed"), QStringLiteral("arrow.up"),
                            paletteColor(SystemColor::red));
    cards_ << grid->addCard(TroubleshooterStepText::tr("Dominant Bottleneck"),
                            QStringLiteral("exclamationmark.triangle"), paletteColor(SystemColor::orange));
    column->addWidget(grid);

    // The time breakdown beside its advice.
    breakdown_ = new QWidget(this);
    auto* row = new QHBoxLayout(breakdown_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(24);
    auto* pieColumn = new QVBoxLayout;
    pieColumn->addWidget(
        styledLabel(TroubleshooterStepText::tr("Time Breakdown"), TextStyle::headline, breakdown_));
    pie_ = new PieChartView(breakdown_);
    pie_->setFixedWidth(220);
    setChartExportFilename(pie_, QStringLiteral("Troubleshooter Time Breakdown"));
    pieColumn->addWidget(pie_);
    pieColumn->addStretch(1);
    row->addLayout(pieColumn);
    auto* advice = new AdvicePanel(breakdown_);
    // Relies on AdvicePanel installing a QVBoxLayout in its constructor; the static cast does not
    // check it.
    auto* adviceStack = static_cast<QVBoxLayout*>(advice->layout());
    adviceTitle_ = styledLabel({}, TextStyle::subheadline, advice);
    QFont af = adviceTitle_->font();
    af.setWeight(QFont::DemiBold);
    adviceTitle_->setFont(af);
    adviceLines_ = styledLabel({}, TextStyle::callout, advice, true);
    adviceStack->addWidget(adviceTitle_);
    adviceStack->addWidget(adviceLines_);
    // The advice takes all the width the chart leaves, while the top alignment keeps the panel as
    // high as its text instead of as high as the row.
    row->addWidget(advice, 1, Qt::AlignTop);
    column->addWidget(breakdown_);

    // Chart, targets and calls sit in one section with a page column of its own, because they
    // appear and disappear together, depending on whether there are calls.
    callsSection_ = new QWidget(this);
    auto* calls = pageColumn(callsSection_);
    auto* opsPanel = new CardPanel(callsSection_);
    opsPanel->stack()->addWidget(styledLabel(TroubleshooterStepText::tr("Operations by Total Elapsed Time"),
                                             TextStyle::headline, opsPanel));
    operations_ = new BarChartView({}, BarOrientation::horizontal, chartColor(SystemColor::blue, false), 10,
                                   {}, opsPanel);
    setChartExportFilename(operations_, QStringLiteral("Troubleshooter Operations by Total Elapsed Time"));
    opsPanel->stack()->addWidget(operations_);
    calls->addWidget(opsPanel);

    auto* targetsPanel = new CardPanel(callsSection_);
    targetsPanel->stack()->setSpacing(8);
    targetsPanel->stack()->addWidget(
        styledLabel(TroubleshooterStepText::tr("Top Targets"), TextStyle::headline, targetsPanel));
    // The columns hold the lookups that exist at this moment. A later import does not change them
    // by itself, which is why applyColumns sets them anew.
    targets_ = new DataTableView<TargetSummary>(
        topTargetsColumns(controller_.appState().data().ddrLookups(), std::nullopt),
        DataTableOptions{15, QStringLiteral("top-targets"), 2, false, true, std::nullopt}, targetsPanel);
    targets_->grid()->setFitToRows(true);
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

    // An empty layout that marks where the alert goes. applyCalls adds the box only when there is
    // something to explain, so normally nothing is drawn here.
    alertSlot_ = new QVBoxLayout;
    alertSlot_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(alertSlot_);

    connect(&controller_, &TroubleshooterController::callsChanged, this, &CallStepPage::applyCalls);
    // New Design Reports name the targets anew.
    connect(&controller_.appState().data(), &DataStore::ddrDatabasesChanged, this,
            &CallStepPage::applyColumns);
    applyCalls();
}

// Replaces only the columns of both tables, with names from the new lookups; the items are left
// alone. The hint to import a report is updated as well, since the databases may have just arrived
// or gone.
void CallStepPage::applyColumns() {
    // In place: the user's sort, search and page stay.
    const auto lookups = controller_.appState().data().ddrLookups();
    targets_->setColumns(topTargetsColumns(lookups, std::nullopt));
    calls_->setColumns(troubleshooterCallColumns(lookups));
    ddrNote_->setVisible(controller_.appState().data().ddrDatabases().empty());
}

// Refills the page for the current client, or for all clients when none is selected. The
// controller delivers the finished analysis, so nothing is added up here.
void CallStepPage::applyCalls() {
    const auto& client = controller_.selectedClient();
    setOutsideText(subtitle_, client ? TroubleshooterStepText::tr("Client: %1").arg(*client)
                                     : TroubleshooterStepText::tr("All clients in selected time window"));
    const CallAnalysis& analysis = controller_.callAnalysis();
    const CallTotals& t = analysis.totals;
    // Kept in its raw form because the advice is looked up by it; only the card shows the display
    // name.
    const QString dominant = dominantBottleneckOf(t);
    cards_[0]->setValue(formatDecimal(t.calls));
    cards_[1]->setValue(formatDuration(t.maxElapsed));
    cards_[2]->setValue(bottleneckDisplayName(dominant));

    // With a total below one microsecond there is no time to divide, so chart and advice are
    // hidden. They are filled all the same, and nothing stale can show when they return.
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
    // Two steps from the inside out: the yellow is first made readable on the tint over the window
    // colour, and the result is then adjusted for the tint over the base colour. The outer call
    // has the last word.
    ap.setColor(
        QPalette::WindowText,
        readableOn(readableOn(yellow, composedOver(withOpacity(yellow, 0.06), ap.color(QPalette::Window))),
                   composedOver(withOpacity(yellow, 0.06), ap.color(QPalette::Base))));
    adviceTitle_->setPalette(ap);
    QStringList bullets;
    // All lines go into one label, each with its bullet and separated by line breaks, so the
    // number of lines can vary without adding or removing widgets.
    for (const QString& line : advice.lines)
        bullets << QStringLiteral("\u2022  ") + line;
    setOutsideText(adviceLines_, bullets.join(QLatin1Char('\n')));

    const auto& calls = controller_.filteredCalls();
    // Only the visibility depends on there being calls. The chart and the tables get their data
    // either way, so an empty result also clears what they showed before.
    callsSection_->setVisible(!calls.empty());
    operations_->setData(analysis.opsByElapsed);
    targets_->setItems(analysis.topTargets);
    ddrNote_->setVisible(controller_.appState().data().ddrDatabases().empty());
    calls_->setItems(calls);

    // The old box goes first, or every refresh would add another. Deleting the widget also takes
    // it out of the slot's layout, and the reset to null keeps the next refresh from deleting it
    // twice.
    delete alert_;
    alert_ = nullptr;
    const auto reason = controller_.noDataReason();
    // The box needs both an empty list and a reason from the controller; an empty list without a
    // reason leaves the slot empty.
    if (calls.empty() && reason) {
        alert_ = new AlertBox(TroubleshooterStepText::tr("No TopCallStats Data"), *reason,
                              AlertBox::AlertSeverity::warning, std::nullopt, this);
        alertSlot_->addWidget(alert_);
    }
}

} // namespace quorvane
