/*
 * Builds the scrolling overview page and keeps it in step with the store. The constructor lays out
 * the header, a slot for the failed files, the grid of log types and the column of tools, then
 * connects the change signals and runs the three refresh methods once. Each refresh method
 * discards its widgets and makes new ones from the current AppState, so pointers to cards or to
 * the alert must not be kept across a change. Tool card clicks and the dismissal of the alert are
 * written back to the AppState.
 */
#include "app/overview/OverviewView.h"

#include "app/import/LogTypeCard.h"
#include "app/overview/OverviewCards.h"
#include "app/overview/OverviewToolCard.h"
#include "components/DismissibleAlert.h"
#include "components/cards/AdaptiveGridLayout.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "model/Formatting.h"
#include "model/store/DataStore.h"
#include "state/AppState.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quorvane {

namespace {
constexpr int kMargin = 20;
constexpr int kSectionSpacing = 20;
constexpr int kMinimumCardWidth = 280;
constexpr int kCardInset = 6; // the margin each log type card keeps around itself
} // namespace

OverviewView::OverviewView(AppState& appState, QWidget* parent)
    : QScrollArea(parent)
    , appState_(appState) {
    setObjectName(QStringLiteral("overview"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The page is resized to the viewport's width and cannot be scrolled sideways, so anything
    // wider than the view would be cut off.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("overviewPage"));
    auto* column = new QVBoxLayout(page);
    // The grid's cards keep a margin of their own for their shadow and hover
    // growth; the other sections are indented by it so that all edges align.
    column->setContentsMargins(kMargin - kCardInset, kMargin, kMargin - kCardInset, kMargin);
    // The gaps between sections are set one by one below, because those beside the grid must be
    // shortened by the cards' own margin.
    column->setSpacing(0);

    // Header.
    auto* title = new QLabel(tr("Log Analysis Overview"), page);
    QFont titleFont = textStyleFont(TextStyle::title, font());
    titleFont.setBold(true);
    title->setFont(titleFont);
    // Texts that set the page's least width wrap between words instead: a
    // title of a long language at a large system font is wider than the view.
    title->setWordWrap(true);
    countLabel_ = new QLabel(page);
    countLabel_->setWordWrap(true);
    countLabel_->setObjectName(QStringLiteral("overviewCount"));
    QPalette muted = countLabel_->palette();
    muted.setColor(QPalette::WindowText, secondaryColor(muted));
    countLabel_->setPalette(muted);
    auto* header = new QVBoxLayout;
    header->setContentsMargins(kCardInset, 0, kCardInset, 0);
    header->setSpacing(4);
    header->addWidget(title);
    header->addWidget(countLabel_);
    column->addLayout(header);
    // Files of the last batch that failed to load: named here, since the
    // import screen that listed them is gone once the others are loaded.
    failedFilesSlot_ = new QVBoxLayout;
    failedFilesSlot_->setContentsMargins(kCardInset, kSectionSpacing - kCardInset, kCardInset, 0);
    column->addLayout(failedFilesSlot_);
    // The space is 14; the margin of 6 around the first row of cards brings the visible gap to 20.
    column->addSpacing(kSectionSpacing - kCardInset);

    // Log type grid: 16 between rows, and as many columns as fit cards of at
    // least the minimum width.
    grid_ = new QWidget(page);
    grid_->setObjectName(QStringLiteral("overviewGrid"));
    // A cell is a card of 280 plus its margin of 6 on both sides, 292. The row spacing is 16 - 12
    // = 4: with the lower margin of one card and the upper margin of the next, 6 + 4 + 6 gives the
    // visible 16.
    gridLayout_ = new AdaptiveGridLayout(kMinimumCardWidth + 2 * kCardInset, 0, 16 - 2 * kCardInset, grid_);
    gridLayout_->setContentsMargins(0, 0, 0, 0);
    column->addWidget(grid_);
    column->addSpacing(kSectionSpacing - kCardInset);

    // Tool cards.
    tools_ = new QWidget(page);
    toolsLayout_ = new QVBoxLayout(tools_);
    toolsLayout_->setContentsMargins(kCardInset, 0, kCardInset, 0);
    toolsLayout_->setSpacing(12);
    column->addWidget(tools_);
    // Takes up spare height, so that the sections stay at the top of a tall window.
    column->addStretch(1);
    // Must come before the first showFailedFiles, which uses widget() as the alert's parent.
    setWidget(page);

    DataStore& store = appState_.data();
    // Loaded data decides both the log type cards and which tools are offered, so both are
    // rebuilt.
    connect(&store, &DataStore::logDataChanged, this, [this] {
        rebuildLogTypeCards();
        rebuildToolCards();
    });
    connect(&store, &DataStore::logFilenamesChanged, this, &OverviewView::rebuildLogTypeCards);
    watchStatusSummaries(store, appState_.aiAssistant(), this, [this] { rebuildToolCards(); });
    connect(&store, &DataStore::parseErrorsChanged, this, &OverviewView::showFailedFiles);
    // The signals report later changes only; these calls show what is loaded already.
    rebuildLogTypeCards();
    rebuildToolCards();
    showFailedFiles();
}

void OverviewView::showFailedFiles() {
    // Removing the old alert first keeps it to one at a time; deleting null does nothing.
    delete failedFiles_;
    failedFiles_ = nullptr;
    const QStringList errors = appState_.data().parseErrors();
    // The whole list is compared with the dismissed one. After [a] was dismissed, the same [a]
    // stays hidden, but [a, b] brings the alert back with both lines.
    if (errors.isEmpty() || errors == appState_.dismissedParseErrors()) return;
    failedFiles_ = new DismissibleAlert(
        errors.size() == 1 ? tr("1 file could not be loaded")
                           : tr("%1 files could not be loaded").arg(formatDecimal(errors.size())),
        tr("Each file is named below with the reason it was not loaded."), AlertBox::AlertSeverity::warning,
        errors, widget());
    failedFiles_->setObjectName(QStringLiteral("failedFilesAlert"));
    failedFilesSlot_->addWidget(failedFiles_);
    // The list is captured by value, so what is remembered as dismissed is exactly what this alert
    // showed.
    connect(failedFiles_, &DismissibleAlert::dismissed, this, [this, errors] {
        appState_.setDismissedParseErrors(errors);
        // The alert is still emitting its signal here, so its deletion waits for the event loop.
        // The pointer is cleared at once, so that a later refresh does not delete it a second
        // time.
        failedFiles_->deleteLater();
        failedFiles_ = nullptr;
    });
}

QString OverviewView::headerCountText() const {
    return countLabel_->text();
}

QList<LogTypeCard*> OverviewView::logTypeCards() const {
    QList<LogTypeCard*> cards;
    // Read from the layout rather than from the child widgets, which gives the cards in display
    // order.
    for (int i = 0; i < gridLayout_->count(); ++i)
        if (auto* card = qobject_cast<LogTypeCard*>(gridLayout_->itemAt(i)->widget())) cards.append(card);
    return cards;
}

QList<OverviewToolCard*> OverviewView::toolCards() const {
    QList<OverviewToolCard*> cards;
    for (int i = 0; i < toolsLayout_->count(); ++i)
        if (auto* card = qobject_cast<OverviewToolCard*>(toolsLayout_->itemAt(i)->widget()))
            cards.append(card);
    return cards;
}

int OverviewView::gridColumns() const {
    return gridLayout_->columnsFor(gridLayout_->contentsRect().width());
}

void OverviewView::rebuildLogTypeCards() {
    // takeAt hands over the layout item but does not delete its widget, so both are deleted.
    while (QLayoutItem* item = gridLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const std::vector<LogType> loaded = appState_.data().loadedLogTypes();
    for (LogType type : loaded)
        gridLayout_->addWidget(new LogTypeCard(appState_, type, grid_));
    grid_->setVisible(!loaded.empty());
    // Counted from the same list as the cards, so header and grid agree.
    countLabel_->setText(loadedTypesText(static_cast<int>(loaded.size())));
}

void OverviewView::rebuildToolCards() {
    // The cards are deleted at once, not later, so this must not run while one of them is still
    // handling its click.
    while (QLayoutItem* item = toolsLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const ToolCardInfo& info : overviewToolCards(readOverviewInputs(appState_))) {
        auto* card = new OverviewToolCard(info, tools_);
        // The target is copied into the handler, because the list that info refers to is gone
        // after the loop.
        connect(card, &QAbstractButton::clicked, this,
                [this, target = info.target] { appState_.setActiveView(target); });
        toolsLayout_->addWidget(card);
    }
}

} // namespace quorvane
