/*
 * Lays out the screen and copies the state of TopCallStatsController into its widgets. The
 * controller holds the results, the filters and the chosen metric; clicks are passed to it, and
 * its signals run the apply methods, which read the state back and update the widgets. The
 * constructor builds the sections, then the tables, and then runs the apply methods once, because
 * signals report only later changes. Printing copies the state first, so the pages can be built
 * apart from the live view.
 */
#include "views/stats/TopCallStatsView.h"

#include "ai/AnalyzeWithAI.h"
#include "components/AlertBox.h"
#include "components/AnalyzingOverlay.h"
#include "components/cards/CardPanel.h"
#include "components/cards/FlowLayout.h"
#include "components/cards/ReflowRowLayout.h"
#include "components/cards/StatCard.h"
#include "components/charts/ChartExport.h"
#include "components/charts/ChartViews.h"
#include "components/charts/HeatmapView.h"
#include "components/charts/time/TimeSeriesChartView.h"
#include "components/filters/FilterIndicatorBar.h"
#include "components/print/PrintSequence.h"
#include "components/style/Palette.h"
#include "components/style/SymbolGlyphs.h"
#include "components/style/TextStyles.h"
#include "components/table/DataTableGrid.h"
#include "model/Formatting.h"
#include "model/Numeric.h"
#include "model/store/DataStore.h"
#include "state/AppState.h"
#include "views/shared/AIAnalysisPrintPages.h"
#include "views/shared/PrintAfterRun.h"
#include "views/shared/ScreenFrame.h"
#include "views/stats/StatsScreenParts.h"
#include "views/stats/TopCallStatsController.h"
#include "views/stats/TopCallStatsTables.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace quorvane {

namespace {

constexpr int kSymbolPoints = 14;

// The switch has no default, so compilers that check enum switches can point out a metric added
// later. Calls, and a value outside the enum, leave the switch and take blue.
SystemColor metricColor(OperationMetric metric) {
    switch (metric) {
    case OperationMetric::elapsed:
        return SystemColor::purple;
    case OperationMetric::wait:
        return SystemColor::orange;
    case OperationMetric::io:
        return SystemColor::red;
    case OperationMetric::calls:
        break;
    }
    return SystemColor::blue;
}

// A symbol in its colour beside a callout text, as one widget in `row`;
// returns the text label (its parent is the widget to show or hide).
QLabel* addSymbolLabel(QBoxLayout* row, const QString& symbol, SystemColor color, QWidget* parent) {
    // Icon and text share this one parent, so hiding it removes both. applyResults relies on that
    // when it hides the very slow calls through the label's parentWidget().
    auto* item = new QWidget(parent);
    auto* box = new QHBoxLayout(item);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(6);
    auto* icon = new QLabel(item);
    icon->setPixmap(tintedSymbol(symbol, paletteColor(color), kSymbolPoints, parent->devicePixelRatioF()));
    auto* text = new QLabel(item);
    text->setFont(textStyleFont(TextStyle::callout, parent->font()));
    box->addWidget(icon, 0, Qt::AlignVCenter);
    box->addWidget(text, 0, Qt::AlignVCenter);
    box->addStretch(1);
    row->addWidget(item);
    return text;
}

} // namespace

TopCallStatsView::TopCallStatsView(AppState& appState, QWidget* parent)
    : QWidget(parent)
    , appState_(appState)
    , controller_(new TopCallStatsController(appState, this)) {
    // The frame's print action goes through this object and not straight to printDocument. It can
    // ask whether a run is in progress, and the connection below tells it when that changes.
    printAfterRun_ = new PrintAfterRun(
        this, [c = controller_] { return c->isComputing(); }, [this] { printDocument(); });
    connect(controller_, &TopCallStatsController::computingChanged, printAfterRun_,
            &PrintAfterRun::runChanged);
    // The order of these cards fixes their indices in cards_: applyRows writes card 0, the call
    // count, and applyResults writes cards 1 to 5. A card inserted or moved here needs the same
    // change there. The AI callback uses callTable_, which exists only once buildTables has run.
    ScreenFrame frame = buildScreenFrame(
        this, appState_, LogType::topCallStats, tr("Top Call Stats"),
        {{tr("Total Calls"), "phone", paletteColor(SystemColor::blue)},
         {tr("Avg Elapsed"), "timer", paletteColor(SystemColor::green)},
         {tr("Max Elapsed"), "exclamationmark.triangle", paletteColor(SystemColor::red)},
         {tr("Total Wait"), "hourglass", paletteColor(SystemColor::orange)},
         {tr("Total I/O"), "internaldrive", paletteColor(SystemColor::purple)},
         {tr("Unique Clients"), "person.2", paletteColor(SystemColor::cyan)}},
        [this] { printAfterRun_->request(); }, [this] { applyAIAction(); });
    scroll_ = frame.scroll;
    subtitleLabel_ = frame.subtitle;
    cards_ = frame.cards;
    overlay_ = frame.overlay;
    QWidget* content = frame.content;
    QVBoxLayout* column = frame.column;

    // The sections stand on the page in the order they are added from here on.
    column->addWidget(buildBottleneckSection(content));
    column->addWidget(buildBreakdownAndOperations(content));
    column->addWidget(buildTrendSection(content));

    auto* hotspots = new CardPanel(content);
    hotspots->stack()->addWidget(makeWrappingSectionTitle(tr("Client Hotspots (by call count)"), hotspots));
    clientsChart_ = new BarChartView({}, BarOrientation::horizontal, paletteColor(SystemColor::purple),
                                     static_cast<int>(kTopClientCount), {}, hotspots);
    setChartExportFilename(clientsChart_, QStringLiteral("Top Call Stats Client Hotspots"));
    hotspots->stack()->addWidget(clientsChart_);
    column->addWidget(hotspots);

    auto* targets = new CardPanel(content);
    targets->stack()->addWidget(makeWrappingSectionTitle(tr("Top Targets"), targets));
    // An empty layout holds the table's place in the card, above the hint; buildTables puts the
    // table into it later. callTableSlot_ does the same below the filter section.
    targetsSlot_ = new QVBoxLayout;
    targetsSlot_->setContentsMargins(0, 0, 0, 0);
    targets->stack()->addLayout(targetsSlot_);
    ddrHint_ = makeSecondaryCaption(tr("Import a DDR to resolve table IDs to names."), targets);
    // A sentence wraps rather than widen the page.
    ddrHint_->setWordWrap(true);
    QFont italic = ddrHint_->font();
    italic.setItalic(true);
    ddrHint_->setFont(italic);
    targets->stack()->addWidget(ddrHint_);
    column->addWidget(targets);

    column->addWidget(buildHeatmapSection(content));
    column->addWidget(buildFilterSection(content));
    callTableSlot_ = new QVBoxLayout;
    callTableSlot_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(callTableSlot_);
    column->addStretch(1);

    // The connections come after the sections are built because the slots write to their widgets
    // without checking for null.
    connect(controller_, &TopCallStatsController::resultsChanged, this, &TopCallStatsView::applyResults);
    connect(controller_, &TopCallStatsController::computingChanged, overlay_, &AnalyzingOverlay::setActive);
    connect(controller_, &TopCallStatsController::operationMetricChanged, this,
            &TopCallStatsView::applyMetric);
    connect(controller_, &TopCallStatsController::filtersChanged, this, &TopCallStatsView::applyFilters);
    connect(controller_, &TopCallStatsController::displayEntriesChanged, this, &TopCallStatsView::applyRows);
    connect(controller_, &TopCallStatsController::tableRequested, this, &TopCallStatsView::scrollToTable);
    // Both tables name targets through the lookups captured in their columns, so a change of
    // sources has to rebuild both column lists.
    connect(controller_, &TopCallStatsController::targetSourcesChanged, this, [this] {
        applyTargets();
        applyCallColumns();
    });
    // Has to come before applyResults, which ends in applyTargets and there uses targetsTable_.
    buildTables();
    applyResults();
    applyMetric();
    applyFilters();
}

TopCallStatsView::~TopCallStatsView() = default;

QString TopCallStatsView::subtitle() const {
    return subtitleLabel_->text();
}

// Holds the row of slow call counts, which applyResults hides as a whole when there are none, and
// below it an empty slot for the bottleneck banner, which is created anew with each set of
// results.
QWidget* TopCallStatsView::buildBottleneckSection(QWidget* parent) {
    auto* section = new QWidget(parent);
    auto* stack = new QVBoxLayout(section);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);
    slowRow_ = new QWidget(section);
    auto* row = new ReflowRowLayout(slowRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    slowLabel_ =
        addSymbolLabel(row, QStringLiteral("exclamationmark.triangle.fill"), SystemColor::orange, slowRow_);
    verySlowLabel_ = addSymbolLabel(row, QStringLiteral("xmark.octagon.fill"), SystemColor::red, slowRow_);
    row->addStretch(1);
    stack->addWidget(slowRow_);
    bannerSlot_ = new QVBoxLayout;
    bannerSlot_->setContentsMargins(0, 0, 0, 0);
    stack->addLayout(bannerSlot_);
    return section;
}

// Puts two cards side by side with equal stretch, so neither the donut nor the bars claim more
// than half of the spare width.
QWidget* TopCallStatsView::buildBreakdownAndOperations(QWidget* parent) {
    auto* pair = new QWidget(parent);
    auto* row = new ReflowRowLayout(pair);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);

    auto* breakdown = new CardPanel(pair);
    breakdown->stack()->addWidget(makeWrappingSectionTitle(tr("Time Breakdown"), breakdown));
    breakdownChart_ = new PieChartView(breakdown);
    setChartExportFilename(breakdownChart_, QStringLiteral("Top Call Stats Time Breakdown"));
    // The donut sits in the middle of the height the bars beside it take.
    breakdown->stack()->addStretch(1);
    breakdown->stack()->addWidget(breakdownChart_);
    breakdown->stack()->addStretch(1);
    row->addWidget(breakdown, 1);

    auto* operations = new CardPanel(pair);
    auto* header = makeSectionHeaderRow();
    header->addWidget(makeWrappingSectionTitle(tr("Top Operations"), operations));
    header->addStretch(1);
    metricButtons_ = new QButtonGroup(operations);
    metricButtons_->setExclusive(true);
    // The segments side by side, continued below when the card is narrower
    // than they are (long translated metrics at a large font).
    auto* segments = new FlowLayout(0, 4);
    for (OperationMetric metric : kAllOperationMetrics) {
        auto* button = new QToolButton(operations);
        button->setText(operationMetricLabel(metric));
        button->setCheckable(true);
        button->setFont(textStyleFont(TextStyle::caption, font()));
        button->setAccessibleName(tr("Metric") + QStringLiteral(": ") + operationMetricLabel(metric));
        // The enum's number serves as the button's id, so a click can be cast straight back to a
        // metric and applyMetric can find the button to check.
        metricButtons_->addButton(button, static_cast<int>(metric));
        segments->addWidget(button);
    }
    header->addLayout(segments);
    operations->stack()->addLayout(header);
    // idClicked comes from a click and not from setChecked, so applyMetric can check a button
    // without setting the metric a second time.
    connect(metricButtons_, &QButtonGroup::idClicked, this,
            [this](int id) { controller_->setOperationMetric(static_cast<OperationMetric>(id)); });
    operationsChart_ = new BarChartView(operations);
    operationsChart_->setOrientation(BarOrientation::horizontal);
    operationsChart_->setLimit(static_cast<int>(kTopOperationCount));
    setChartExportFilename(operationsChart_, QStringLiteral("Top Call Stats Top Operations"));
    operations->stack()->addWidget(operationsChart_);
    operations->stack()->addStretch(1);
    row->addWidget(operations, 1);
    return pair;
}

QWidget* TopCallStatsView::buildTrendSection(QWidget* parent) {
    auto* card = new CardPanel(parent);
    auto* header = makeSectionHeaderRow();
    header->addWidget(makeWrappingSectionTitle(tr("Elapsed Time Trends"), card), 0, Qt::AlignVCenter);
    header->addWidget(makeSecondaryCaption(tr("Drag to filter table"), card, true), 0, Qt::AlignVCenter);
    trendChip_ = new ClearableChip(card);
    header->addWidget(trendChip_, 0, Qt::AlignVCenter);
    header->addStretch(1);
    card->stack()->addLayout(header);
    connect(trendChip_, &ClearableChip::clearClicked, this, [this] { controller_->timelineRange().clear(); });

    // Only the fixed parts of the chart are set here. applyResults later takes this definition
    // back from the chart, replaces the series and keeps the rest.
    TimeSeriesChart definition;
    definition.yLabel = tr("ms");
    definition.chartType = TimeSeriesChart::ChartType::line;
    definition.exportFilename = QStringLiteral("Top Call Stats Elapsed Time Trends");
    trendChart_ = new TimeSeriesChartView(std::move(definition), card);
    setChartExportFilename(trendChart_, QStringLiteral("Top Call Stats Elapsed Time Trends"));
    // The chart works on the same range object that the chip above clears and applyFilters reads,
    // so the view keeps no copy of the range that could fall out of step.
    connectTimeline(*trendChart_, controller_->timelineRange());
    card->stack()->addWidget(trendChart_);
    return card;
}

QWidget* TopCallStatsView::buildHeatmapSection(QWidget* parent) {
    auto* card = new CardPanel(parent);
    auto* header = makeSectionHeaderRow();
    header->addWidget(makeWrappingSectionTitle(tr("Activity Heatmap (Date x Hour)"), card), 0,
                      Qt::AlignVCenter);
    header->addWidget(makeSecondaryCaption(tr("Click cell to filter table"), card, true), 0,
                      Qt::AlignVCenter);
    heatmapChip_ = new ClearableChip(card);
    header->addWidget(heatmapChip_, 0, Qt::AlignVCenter);
    header->addStretch(1);
    card->stack()->addLayout(header);
    connect(heatmapChip_, &ClearableChip::clearClicked, controller_,
            &TopCallStatsController::clearHeatmapSelection);

    heatmap_ = new HeatmapView(card);
    const QColor blue = paletteColor(SystemColor::blue);
    heatmap_->setColors(withOpacity(blue, 0.1), blue);
    // The cell values are microseconds, so they use the same duration text as the time metrics of
    // the operations chart.
    heatmap_->setValueText([](double us) { return durationAxisText(us); });
    // A tap only informs the controller. The highlighted cell is set in applyFilters from the
    // controller's selection, so the heat map does not decide by itself what is selected.
    heatmap_->setOnCellTap([this](int row, int col) { controller_->handleHeatmapCellTap(row, col); });
    card->stack()->addWidget(heatmap_);
    return card;
}

QWidget* TopCallStatsView::buildFilterSection(QWidget* parent) {
    filterSection_ = new QWidget(parent);
    filterSection_->setObjectName(QStringLiteral("dataTable"));
    auto* stack = new QVBoxLayout(filterSection_);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);
    // The picker and its "Clear" lead, the count trails; in a narrow page the
    // count goes below. The picker is as wide as a long operation's start
    // (its longer names cut in the closed box, whole in its list), never as
    // wide as the longest name.
    auto* row = new ReflowRowLayout;
    row->setSpacing(8);
    // The caption above the picker where the two do not fit side by side.
    auto* lead = new ReflowRowLayout;
    lead->setSpacing(8);
    row->addLayout(lead, 1);
    auto* picking = new QHBoxLayout;
    picking->setSpacing(8);
    auto* caption = makeSecondaryCaption(tr("Operation Filter:"), filterSection_);
    lead->addWidget(caption);
    operationPicker_ = new QComboBox(filterSection_);
    operationPicker_->setAccessibleName(tr("Operation Filter"));
    operationPicker_->setMinimumWidth(180);
    // Bases the preferred width on the 24 characters set below and not on the longest entry, which
    // could otherwise stretch the whole page.
    operationPicker_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    operationPicker_->setMinimumContentsLength(24);
    caption->setBuddy(operationPicker_);
    picking->addWidget(operationPicker_);
    // activated is emitted when the user picks an entry, not when code changes the index, so the
    // refills do not come back as a choice.
    connect(operationPicker_, &QComboBox::activated, this, [this](int index) {
        const QVariant value = operationPicker_->itemData(index);
        // "All Operations" carries no data, so its value is invalid and removes the filter. An
        // operation whose name is empty still has valid data and filters on that empty name.
        controller_->setOperationFilter(value.isValid() ? std::optional(value.toString()) : std::nullopt);
    });
    operationClear_ = new QPushButton(tr("Clear"), filterSection_);
    operationClear_->setFont(textStyleFont(TextStyle::caption, font()));
    operationClear_->setAttribute(Qt::WA_MacSmallSize);
    connect(operationClear_, &QPushButton::clicked, controller_,
            &TopCallStatsController::clearOperationFilter);
    picking->addWidget(operationClear_);
    picking->addStretch(1);
    lead->addLayout(picking, 1);
    callCount_ = makeSecondaryCaption(QString(), filterSection_);
    row->addWidget(callCount_, 0, Qt::AlignRight | Qt::AlignVCenter);
    stack->addLayout(row);

    activeFilters_ = new FilterIndicatorBar(
        {}, std::nullopt, tr("Clear All"), [this] { controller_->clearAllFilters(); }, filterSection_);
    activeFilters_->setLeadingText(tr("Filtered by:"));
    // Starts hidden; applyFilters shows it once a heat-map cell or a time range is set.
    activeFilters_->hide();
    stack->addWidget(activeFilters_);
    return filterSection_;
}

// Brings over everything that depends on a finished set of results. The call rows are left to
// applyRows, since they also change with the filters while the results stay the same.
void TopCallStatsView::applyResults() {
    // The local pointer keeps this set of results alive for the whole method, while `s` refers
    // into it.
    const auto results = controller_->results();
    const TopCallStatsSummary& s = results->summary;
    // The summary can be read even when there are no results yet; this flag lets the card texts
    // tell such figures from real ones.
    const bool known = controller_->hasResults();
    cards_[1]->setValue(cardFigureText(formatDuration(s.avgElapsed), known));
    cards_[2]->setValue(cardFigureText(formatDuration(s.maxElapsed), known));
    cards_[3]->setValue(cardFigureText(formatDuration(s.totalWait), known));
    cards_[4]->setValue(cardFigureText(formatDuration(s.totalIO), known));
    cards_[5]->setValue(cardCountText(s.uniqueClients, known));

    // The very slow label sits inside this row, so hiding the row hides it too, whatever its own
    // visibility says.
    slowRow_->setVisible(s.slowCalls >= 1);
    const QString slowShare = QString::number(s.slowCallPct, 'f', 1);
    // pluralFormCount only chooses the plural form; the visible number is the grouped text put in
    // for %1. With 12 slow calls and a share of 2.5 the line reads "12 slow calls (≥250ms) — 2.5%
    // of all calls".
    slowLabel_->setText(s.slowCalls == 1 ? tr("1 slow call (≥250ms) \u2014 %1% of all calls").arg(slowShare)
                                         : tr("%1 slow calls (≥250ms) \u2014 %2% of all calls", nullptr,
                                              pluralFormCount(s.slowCalls))
                                               .arg(formatDecimal(s.slowCalls), slowShare));
    // Hides the label's parent and not just the label, or its red icon would stay behind alone.
    verySlowLabel_->parentWidget()->setVisible(s.verySlowCalls >= 1);
    verySlowLabel_->setText(s.verySlowCalls == 1
                                ? tr("1 very slow call (≥1s)")
                                : tr("%1 very slow calls (≥1s)", nullptr, pluralFormCount(s.verySlowCalls))
                                      .arg(formatDecimal(s.verySlowCalls)));

    // The box receives its texts when it is created, so new results get a new box. Deleting the
    // old one also takes it out of the layout, which keeps the slot at one banner.
    delete banner_;
    banner_ = new AlertBox(tr("Primary Bottleneck: ") + s.bottleneckName, s.bottleneckAdvice,
                           AlertBox::AlertSeverity::info, std::nullopt, this);
    bannerSlot_->addWidget(banner_);

    breakdownChart_->setData(topCallTimeBreakdown(s, isDarkPalette(palette())));
    // Works on a copy of the current definition, so axis label, chart type and export name survive
    // and only the series are replaced before it is set again.
    TimeSeriesChart trend = trendChart_->definition();
    setElapsedTrendData(trend, results->elapsedTimeTrendsData, isDarkPalette(palette()));
    trendChart_->setDefinition(std::move(trend));
    clientsChart_->setData(results->clientHotspotsData);
    // One column label per hour, counted from "0" to one less than kHeatmapHours, in the order of
    // the grid's columns.
    QStringList hours;
    for (int h = 0; h < kHeatmapHours; ++h)
        hours << QString::number(h);
    heatmap_->setData(results->heatmapData, results->heatmapRowLabels, hours);
    // The operation bars, the picker's entries and the targets all come from the results, so they
    // are refreshed here even when neither metric nor filters have changed.
    applyMetric();
    refillOperationPicker();
    applyFilters();
    applyTargets();
}

void TopCallStatsView::applyMetric() {
    const OperationMetric metric = controller_->operationMetric();
    if (QAbstractButton* button = metricButtons_->button(static_cast<int>(metric))) {
        // Keeps the group silent while the button is checked to match the controller, so that this
        // update cannot be taken for input.
        const QSignalBlocker blocker(metricButtons_);
        button->setChecked(true);
    }
    operationsChart_->setBarColor(paletteColor(metricColor(metric)));
    // Calls are plain counts and use the chart's own number text; the other metrics are
    // microseconds and need a duration text. The formatter has to follow the metric, or times
    // would show as bare numbers after a switch from calls.
    operationsChart_->setXValueFormatter(metric == OperationMetric::calls ? ValueFormatter{}
                                                                          : ValueFormatter{durationAxisText});
    operationsChart_->setData(controller_->currentOperationData());
}

void TopCallStatsView::refillOperationPicker() {
    // Refilling must not write the filter.
    const QSignalBlocker blocker(operationPicker_);
    operationPicker_->clear();
    operationPicker_->addItem(tr("All Operations"));
    // Never narrower than "All Operations" needs in this language and font:
    // squeezed, the picker would cut it without a mark.
    QStyleOptionComboBox option;
    option.initFrom(operationPicker_);
    option.currentText = tr("All Operations");
    const QFontMetrics metrics = operationPicker_->fontMetrics();
    const QSize text(metrics.horizontalAdvance(option.currentText), metrics.height());
    // The style adds its frame and arrow to the bare text size. If that comes to 210, the minimum
    // becomes 210; if it comes to 140, it stays at 180.
    operationPicker_->setMinimumWidth(
        std::max(180, operationPicker_->style()
                          ->sizeFromContents(QStyle::CT_ComboBox, &option, text, operationPicker_)
                          .width()));
    // Each operation is stored both as the entry's text and as its data. Lookups go by the data,
    // so an operation that happens to be called "All Operations" is not mistaken for the first
    // entry.
    for (const QString& operation : controller_->results()->summary.availableOperations)
        operationPicker_->addItem(operation, operation);
    const auto& chosen = controller_->operationFilter();
    // A chosen operation the window no longer has stays in force (the table
    // is then empty); the picker names it without offering it.
    operationPicker_->setPlaceholderText(chosen ? *chosen : QString());
    // findData returns -1 for a chosen operation that is not in the list, and index -1 makes the
    // box show the placeholder set above. Without a filter, index 0 selects "All Operations".
    operationPicker_->setCurrentIndex(chosen ? operationPicker_->findData(*chosen) : 0);
}

void TopCallStatsView::applyFilters() {
    // The filter may have been changed by a button and not by the picker, so the picker's
    // selection has to be brought in line too.
    refillOperationPicker();
    operationClear_->setVisible(controller_->operationFilter().has_value());

    const std::optional<QString> cell = controller_->heatmapSelectionLabel();
    heatmapChip_->setText(cell.value_or(QString()));
    const auto& selection = controller_->heatmapSelection();
    // Also passes on the absence of a selection, so clearing through the chip or "Clear All"
    // removes the highlight from the heat map.
    heatmap_->setSelectedCell(selection ? std::optional(HeatmapCell{selection->row, selection->col})
                                        : std::nullopt);

    const OptionalDateRange range = controller_->timelineRange().committedRange();
    trendChip_->setText(range ? dateRangeText(*range) : QString());
    QStringList filters;
    QStringList symbols;
    // `filters` and `symbols` must grow together: the symbol at an index belongs to the text at
    // the same index. With only a range set, both lists hold one entry.
    if (cell) {
        filters << *cell;
        symbols << QStringLiteral("square.grid.3x3");
    }
    if (range) {
        filters << dateRangeText(*range);
        symbols << QStringLiteral("chart.xyaxis.line");
    }
    activeFilters_->setFilters(filters, std::nullopt, symbols);
    // The operation filter does not count here: it shows in the picker and has its own "Clear".
    // With only an operation chosen, the bar stays hidden.
    activeFilters_->setVisible(selection.has_value() || range.has_value());
}

// The caption counts the rows left after all filters, while the first card counts the whole date
// window. With 500 calls in the window and 20 of them matching, the caption reads "20 calls" and
// the card 500.
void TopCallStatsView::applyRows() {
    const EntryView<TopCallStatsEntry>& rows = controller_->displayEntries();
    callTable_->setItems(rows);
    const auto calls = static_cast<std::int64_t>(rows.size());
    callCount_->setText(calls == 1
                            ? tr("1 call")
                            : tr("%1 calls", nullptr, pluralFormCount(calls)).arg(formatDecimal(calls)));
    // The window's count follows the date window at once, before the figures.
    cards_[0]->setValue(formatDecimal(static_cast<std::int64_t>(controller_->windowEntries().size())));
}

// Creates both tables in the slots reserved by the constructor and fills them from the
// controller's current state, so they do not wait for a first signal. applyAIAction and applyRows
// use callTable_ and therefore come last.
void TopCallStatsView::buildTables() {
    targetsTable_ = new DataTableView<TargetSummary>(
        topTargetsColumns(controller_->ddrLookups(), controller_->liveDatabases()),
        DataTableOptions{15, QStringLiteral("top-targets"), 2, false, true, std::nullopt}, this);
    targetsTable_->grid()->setFitToRows(true);
    targetsSlot_->addWidget(targetsTable_);
    applyTargets();

    callTable_ = new DataTableView<TopCallStatsEntry>(
        callTableColumns(controller_->ddrLookups()),
        DataTableOptions{50, QStringLiteral("topcallstats"), std::nullopt, true, true, tr("Top Call Stats")},
        this);
    callTable_->grid()->setFitToRows(true);
    callTableSlot_->addWidget(callTable_);
    // The calls' columns are wider than the page: their scroll bar stays in
    // reach while the first rows are read.
    callBar_ = new PinnedHorizontalBar(callTable_->grid(), scroll_);
    applyAIAction();
    applyRows();
}

void TopCallStatsView::applyTargets() {
    // The columns come and go with the server's database list (at the end)
    // and carry the names of the imported reports.
    targetsTable_->setColumns(topTargetsColumns(controller_->ddrLookups(), controller_->liveDatabases()));
    targetsTable_->setItems(controller_->results()->topTargetsData);
    // The hint is only of use while no report is imported, so it goes as soon as the controller
    // has one.
    ddrHint_->setVisible(!controller_->hasDDR());
}

// The rows are not set again: new lookups change how a target is named, not which calls are shown.
// The old columns would go on using the lookups they captured.
void TopCallStatsView::applyCallColumns() {
    callTable_->setColumns(callTableColumns(controller_->ddrLookups()));
}

// Runs from buildTables and again from the callback handed to the screen frame; each time the
// action is built afresh from the assistant and replaces the previous one.
void TopCallStatsView::applyAIAction() {
    callTable_->setOnAnalyzeWithAI(
        analyzeWithAIAction<TopCallStatsEntry>(appState_.aiAssistant(), appState_, LogType::topCallStats));
}

void TopCallStatsView::scrollToTable() {
    // The target is the filter section and not the table below it, so the picker, the count and
    // the active filters stay in sight above the first rows.
    scrollToSectionLater(scroll_, filterSection_);
}

void TopCallStatsView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. Only a show made by the application itself counts as the screen appearing;
    // hideEvent draws the same line, so the two calls stay paired.
    if (!event->spontaneous()) controller_->appeared();
}

void TopCallStatsView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) controller_->disappeared();
}

// The values are matched to the struct's fields by position. operationFilter and heatmapCell have
// the same type, so swapping them would compile and print each under the other's label.
TopCallStatsPrintState TopCallStatsView::printState() const {
    return {controller_->results(),
            controller_->operationMetric(),
            controller_->displayEntries(),
            controller_->operationFilter(),
            controller_->heatmapSelectionLabel(),
            controller_->timelineRange().committedRange(),
            controller_->ddrLookups()};
}

// Builds the pages at once on the calling thread, unlike printJob, which hands the building over
// to the job.
std::vector<PrintPage> TopCallStatsView::printPages() const {
    return topCallStatsPrintPages(printState(), QDateTime::currentDateTime());
}

PrintJobSpec TopCallStatsView::printJob() const {
    // State and time are captured when the job is created, so the pages show the moment of the
    // request even if filters change before they are built. The lambda does not capture `this`, so
    // building the pages touches no widget and does not need the view to remain open.
    return viewPrintJob(pageBuild([state = printState(), now = QDateTime::currentDateTime()] {
                            return topCallStatsPrintPages(state, now);
                        }),
                        &appState_.aiAssistant(), false, tr("Top Call Stats"));
}

void TopCallStatsView::printDocument() {
    PrintJob::print(this, printJob());
}

} // namespace quorvane
