// Step 1 of the troubleshooter: the spikes found in the Server Stats log, each a row to choose.

#include "components/AlertBox.h"
#include "components/OutsideText.h"
#include "components/cards/Badge.h"
#include "components/cards/CardPanel.h"
#include "components/cards/FlowLayout.h"
#include "components/cards/ReflowRowLayout.h"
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
#include <algorithm>
#include <climits>
#include <limits>

namespace quorvane {

using namespace troubleshooter;

namespace {

// A caption label with its symbol, for the second line of a spike row.
QWidget* figure(const char* symbol, const QString& text, QWidget* parent) {
    // The box is owned by the parent, and icon and text are children of the box, so deleting the
    // spike row removes all of it.
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    auto* icon = new QLabel(box);
    // The symbol is tinted once, from the palette the box has when it is built.
    icon->setPixmap(symbolIcon(QString::fromLatin1(symbol), secondaryColor(box->palette())).pixmap(12, 12));
    row->addWidget(icon);
    row->addWidget(styledLabel(text, TextStyle::caption, box));
    return box;
}

} // namespace

// --- spike rows -----------------------------------------------------------------

SpikeRow::SpikeRow(const HotSpot& spot, QWidget* parent)
    : QFrame(parent)
    , spot_(spot) {
    // A plain frame does not behave like a button by itself. Strong focus lets it be reached by
    // Tab as well as by click, without which keyPressEvent would get no keys, and the accessible
    // name repeats the visible title for screen readers.
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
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
    // The stretch takes the spare width and so pushes the Select text to the far edge.
    top->addStretch(1);
    auto* select = styledLabel(TroubleshooterStepText::tr("Select"), TextStyle::caption, this);
    QFont sf = select->font();
    sf.setWeight(QFont::Medium);
    select->setFont(sf);
    QPalette sp = select->palette();
    // Select is only a label in a link-like colour; clicks anywhere on the row are handled by the
    // row itself. The highlight colour passes through readableOn because it is meant as a
    // background, not as text on the window colour.
    sp.setColor(QPalette::WindowText, readableOn(sp.color(QPalette::Highlight), sp.color(QPalette::Window)));
    select->setPalette(sp);
    top->addWidget(select);
    column->addLayout(top);

    // The figures continue on the next line rather than widen the page.
    auto* figures = new FlowLayout(16, 4);
    figures->setCentredLines(true);
    figures->addWidget(figure("timer", spikeDurationText(spot), this));
    figures->addWidget(
        figure("arrow.up", TroubleshooterStepText::tr("Peak: ") + durationOf(spot.peakElapsed), this));
    figures->addWidget(figure("chart.line.flattrend.xyaxis",
                              TroubleshooterStepText::tr("Avg: ") + durationOf(spot.avgElapsed), this));
    // The count passed to tr() only chooses the plural form and must be an int, so it is capped at
    // INT_MAX. The number shown is filled in separately from the full value: 3,000,000,000 entries
    // choose their form by the cap but still print as three billion.
    figures->addWidget(figure(
        "number",
        TroubleshooterStepText::tr(
            "%1 intervals", nullptr,
            static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(spot.entryCount), INT_MAX)))
            .arg(formatDecimal(static_cast<std::int64_t>(spot.entryCount))),
        this));
    figures->addWidget(
        figure("bolt", formatFixed(spot.maxCallsSec, 1) + TroubleshooterStepText::tr(" calls/s"), this));
    figures->addWidget(new BadgeLabel(
        Badge{bottleneckDisplayName(spot.bottleneck), bottleneckColor(spot.bottleneck), {}}, this));
    column->addLayout(figures);
}

// Chooses the spike on release, and only while the pointer is still inside the row, so a press can
// be cancelled by dragging off it, as with a button. The signal is the last thing done, so nothing
// here touches the row after its listeners have run.
void SpikeRow::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit chosen(spot_);
}

// The keyboard counterpart of a click: Return, keypad Enter and Space choose the spike. Other keys
// go to the base class, which leaves them ignored so that they travel on to the parent.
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

// Draws the whole row itself and does not call the base class, so no frame style shows.
void SpikeRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // A pen one unit wide is centred on its path, so the path is inset by half a unit. In a row
    // 300 wide it runs from 0.5 to 299.5 and the stroke covers 0 to 300; without the inset its
    // outer half would be clipped.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.fillPath(path, palette().color(QPalette::AlternateBase));
    // The outline is the row's only sign of keyboard focus: highlight colour when focused, a faint
    // orange otherwise.
    painter.setPen(QPen(hasFocus() ? palette().color(QPalette::Highlight)
                                   : withOpacity(paletteColor(SystemColor::orange), 0.2),
                        1));
    painter.drawPath(path);
}

// --- step 1 -----------------------------------------------------------------------

SpikeStepPage::SpikeStepPage(TroubleshooterController& controller, QWidget* parent)
    : QWidget(parent)
    , controller_(controller) {
    // The page's fixed widgets are created once here and filled later by applyDetection and
    // applySpikeList; only the spike rows are made anew. The controller is held by reference and
    // not owned, so it must outlive the page.
    auto* column = pageColumn(this);
    column->addWidget(titleLabel(TroubleshooterStepText::tr("Identify Performance Spikes"), this));

    auto* grid = new StatCardGrid(this, kStepCardColumnWidth);
    // Appends each card to cards_ in call order, and applyDetection writes values by index 0 to 5.
    // Reordering the calls below without changing those indexes would put figures under the wrong
    // titles.
    const auto card = [&](const QString& title, const char* symbol, SystemColor color,
                          std::function<void()> action) {
        StatCard* c = grid->addCard(title, QString::fromLatin1(symbol), paletteColor(color));
        // An empty function leaves the card without an action, as for the first three cards.
        if (action) c->setAction(std::move(action));
        cards_ << c;
    };
    // The card actions run long after this constructor has returned, so they capture this pointer
    // by value and not a reference to a local.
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
    // Hidden from the start; applyDetection shows it when the controller reports no entries in the
    // date range.
    noStats_->hide();
    column->addWidget(noStats_);

    column->addWidget(
        styledLabel(TroubleshooterStepText::tr(
                        "The chart shows elapsed time per call over time. Spikes above the threshold "
                        "indicate periods of degraded performance."),
                    TextStyle::body, this, true));

    // Makes a chart view whose clicks reach the page together with the view they came from, so one
    // handler serves all three charts. The hit is ignored, since only the position is needed to
    // find a time.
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

    // A chart's heading and its note side by side where both fit at their
    // preferred widths, the note below the heading otherwise.
    const auto sectionHeader = [&](const QString& title, QLabel*& trailing) {
        auto* row = new ReflowRowLayout(ReflowRowLayout::SideBySideAt::preferredWidths);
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
    // This text never changes; applyDetection only shows or hides it. The remote calls note below
    // gets new text with each detection.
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

    // The list header: sort picker, then the minimum peak, below it where
    // the two do not fit side by side.
    auto* header = new ReflowRowLayout(ReflowRowLayout::SideBySideAt::preferredWidths);
    auto* sortLabel = new QLabel(TroubleshooterStepText::tr("Sort"), this);
    // A segmented picker: one checkable button per order, at most 200 wide.
    sortPicker_ = new QButtonGroup(this);
    sortPicker_->setExclusive(true);
    auto* segments = new QHBoxLayout;
    segments->setSpacing(0);
    for (SpikeSort s : kAllSpikeSorts) {
        auto* button = new QToolButton(this);
        button->setText(displayName(s));
        button->setCheckable(true);
        button->setMaximumWidth(100);
        button->setAccessibleName(TroubleshooterStepText::tr("Sort") + QStringLiteral(": ") + displayName(s));
        // The enum value doubles as the button's id. The click handler casts the id back to a sort
        // order, and applySpikeList finds the button to check by the same number.
        sortPicker_->addButton(button, static_cast<int>(s));
        segments->addWidget(button);
    }
    // A buddy has to be a single widget, so the label points to the first segment. This relies on
    // there being at least one sort order.
    sortLabel->setBuddy(sortPicker_->buttons().constFirst());
    // idClicked follows clicks by the user and not setChecked, so only a real choice reaches the
    // controller here.
    connect(sortPicker_, &QButtonGroup::idClicked, this,
            [this](int id) { controller_.setSpikeSort(static_cast<SpikeSort>(id)); });
    auto* sort = new QHBoxLayout;
    sort->addWidget(sortLabel);
    sort->addLayout(segments);
    sort->addStretch(1);
    header->addLayout(sort, 1);
    auto* peakColumn = new QVBoxLayout;
    minPeakLabel_ = styledLabel({}, TextStyle::caption, this);
    minPeakLabel_->setAlignment(Qt::AlignRight);
    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setFixedWidth(200);
    slider_->setAccessibleName(TroubleshooterStepText::tr("Min peak"));
    // valueChanged also fires when code moves the slider, which is why applySpikeList blocks its
    // signals while adjusting it.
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

    // The paging controls sit in a widget of their own so that one call can hide them all.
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
    connect(previous_, &QPushButton::clicked, this, [this] {
        const std::size_t page = controller_.spikePageIndex();
        // The index is unsigned, so subtracting from 0 would wrap round to a huge page number; the
        // test keeps it at 0.
        controller_.setSpikePageIndex(page > 0 ? page - 1 : 0);
    });
    // There is no upper check here; applySpikeList disables the button on the last page.
    connect(next_, &QPushButton::clicked, this,
            [this] { controller_.setSpikePageIndex(controller_.spikePageIndex() + 1); });
    column->addWidget(paging_);

    // A new detection refreshes the whole page, list included, while a change of sort, filter or
    // page that is reported as a list change rebuilds only the list.
    connect(&controller_, &TroubleshooterController::detectionChanged, this, &SpikeStepPage::applyDetection);
    connect(&controller_, &TroubleshooterController::spikeListChanged, this, &SpikeStepPage::applySpikeList);
    // Updates the label alone, from the value in the signal, without rebuilding any rows.
    connect(&controller_, &TroubleshooterController::spikeMinThresholdChanged, this, [this](double value) {
        minPeakLabel_->setText(TroubleshooterStepText::tr("Min peak: ") + durationOf(value));
    });
    // Shows what the controller already holds, without waiting for its next signal. It must come
    // after all widgets exist, because it writes to nearly all of them.
    applyDetection();
}

// Copies the controller's detection into cards, notes and charts, then refreshes the list. The
// indexes follow the order in which the constructor added the cards.
void SpikeStepPage::applyDetection() {
    const SpikeDetection& d = controller_.detection();
    cards_[0]->setValue(formatDuration(d.avgElapsed));
    cards_[1]->setValue(percentText(d.avgCacheHit));
    cards_[2]->setValue(formatFixed(d.maxCallsSec, 1));
    cards_[3]->setValue(formatDuration(d.maxElapsed));
    cards_[4]->setValue(percentText(d.minCacheHit));
    cards_[5]->setValue(formatFixed(d.maxRemoteCallsInProgress, 1));
    noStats_->setVisible(controller_.noStatsInDateRange());
    // Charts are built anew for each detection and handed over whole, not edited in place.
    elapsedView_->setChart(std::make_shared<SpikeTimeChart>(elapsedChart(d, controller_.elapsedChartTop())));
    cacheHitView_->setChart(std::make_shared<SpikeTimeChart>(cacheHitChart(d)));
    remoteCallsView_->setChart(std::make_shared<SpikeTimeChart>(remoteCallsChart(d)));
    // The limit itself does not count as a drop: a minimum of 90 hides the note, 89.9 shows it.
    cacheDrop_->setVisible(d.minCacheHit < 90);
    // Both values are passed to one arg() call, which replaces them in a single pass, so text from
    // the first can never be mistaken for a marker of the second.
    remoteCallsFigures_->setText(
        TroubleshooterStepText::tr("p95: %1  \u2022  max: %2")
            .arg(formatFixed(d.p95RemoteCallsInProgress, 1), formatFixed(d.maxRemoteCallsInProgress, 1)));
    // The slider range and the listed spikes depend on the detection as well, so they are
    // refreshed with it.
    applySpikeList();
}

// Brings slider, sort picker, count, rows and paging in line with the controller. Data flows only
// from controller to widgets here, so signals are blocked while the controls are set.
void SpikeStepPage::applySpikeList() {
    {
        // A shrinking range moves the knob, never the chosen minimum peak.
        const QSignalBlocker blocker(slider_);
        // The slider works in int while peaks are doubles, so the top is capped at the largest int
        // before the casts below.
        const double top = std::min(maxSpikePeak(controller_.hotSpots()),
                                    static_cast<double>(std::numeric_limits<int>::max()));
        // With a chosen minimum of 5000 and a highest peak of 3000, the range becomes 0 to 3000
        // and the knob rests at 3000. Both calls can emit valueChanged, which unblocked would
        // overwrite the controller's 5000 with 3000.
        slider_->setRange(0, static_cast<int>(top));
        slider_->setValue(static_cast<int>(std::min(controller_.spikeMinThreshold(), top)));
    }
    {
        const QSignalBlocker blocker(sortPicker_);
        if (QAbstractButton* current = sortPicker_->button(static_cast<int>(controller_.spikeSort())))
            current->setChecked(true);
    }
    // Shows the controller's minimum and not the knob's position, so in that example the label
    // still stands for 5000.
    minPeakLabel_->setText(TroubleshooterStepText::tr("Min peak: ") +
                           durationOf(controller_.spikeMinThreshold()));
    const auto& listed = controller_.filteredHotSpots();
    // The count covers the whole filtered list, not just the page shown. Exactly one spike has a
    // text of its own; zero and larger counts use the plural string, with the formatted number
    // filled in separately.
    countLabel_->setText(
        listed.size() == 1
            ? TroubleshooterStepText::tr("1 spike detected")
            : TroubleshooterStepText::tr("%1 spikes detected", nullptr,
                                         pluralFormCount(static_cast<std::int64_t>(listed.size())))
                  .arg(formatDecimal(static_cast<std::int64_t>(listed.size()))));

    // takeAt hands over the layout item but leaves the widget a child of rowsBox_, so both are
    // deleted. Otherwise old rows would stay in the box and rows() would still return them. The
    // loop ends when takeAt returns null on an empty layout.
    while (QLayoutItem* item = rowsLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Only the current page's spikes become widgets, which keeps the number of rows small however
    // long the list is.
    for (const HotSpot& spot : controller_.spikePage()) {
        auto* row = new SpikeRow(spot, rowsBox_);
        connect(row, &SpikeRow::chosen, this,
                [this](const HotSpot& chosen) { controller_.selectSpike(chosen); });
        rowsLayout_->addWidget(row);
    }
    // A hidden widget takes neither room nor spacing in the column, so an empty list leaves no
    // gap.
    rowsBox_->setVisible(rowsLayout_->count() > 0);
    const std::size_t page = controller_.spikePageIndex();
    paging_->setVisible(listed.size() > kSpikesPerPage);
    previous_->setEnabled(page > 0);
    // The product is the number of spikes up to the end of this page. If a page held 10 and 20
    // were listed, index 1 gives 20 < 20, so Next is off and no empty page follows a full last
    // one.
    next_->setEnabled((page + 1) * kSpikesPerPage < listed.size());
    // The index counts from 0 and the label from 1.
    pageLabel_->setText(
        TroubleshooterStepText::tr("Page %1 of %2").arg(page + 1).arg(spikePageCount(listed.size())));
}

// Finds the rows among the direct children of the box, so the result is the page now shown. The
// pointers are good only until the next applySpikeList, which deletes these rows.
QList<SpikeRow*> SpikeStepPage::rows() const {
    return rowsBox_->findChildren<SpikeRow*>(Qt::FindDirectChildrenOnly);
}

// Turns a click on any of the charts into a choice of spike. The cast gives null when the view has
// no chart or one of another type, and the click is then ignored.
void SpikeStepPage::chartClicked(ChartView* view, QPointF position) {
    const auto* chart = dynamic_cast<const SpikeTimeChart*>(view->chart().get());
    if (!chart) return;
    // Only the horizontal position counts, read against the view's current chart area and paint
    // context so that it matches what is drawn. When dateAt yields no date, the selection stays as
    // it was.
    if (const auto date = chart->dateAt(view->chartRect(), position.x(), view->paintContext()))
        controller_.selectSpikeNear(*date);
}

} // namespace quorvane
