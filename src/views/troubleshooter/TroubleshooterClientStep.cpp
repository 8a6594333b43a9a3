// Step 2 of the troubleshooter: the clients of the chosen spike's window, each with its Drill button.

#include "components/AlertBox.h"
#include "components/OutsideText.h"
#include "components/PaintedText.h"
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
#include "components/table/DataTableModel.h"
#include "components/table/TableStyle.h"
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
#include <QEvent>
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
#include <cmath>
#include <limits>

namespace quorvane {

using namespace troubleshooter;

namespace {

// The "Drill" cell drawn as a small bordered button.
class DrillButtonDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Paints the cell by itself, without the base class: a rounded frame as large as the text
    // needs, centred in the cell.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        // Fills the copied option from the model; before this, opt.text does not hold the cell's
        // label.
        initStyleOption(&opt, index);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QFontMetrics fm(opt.font);
        // The text plus 14 pixels across and 4 down: a text 30 wide gets a button 44 wide.
        // measureColumns adds the same 14 for the column's width, so the two must change together.
        const QRectF box(QPointF(0, 0), QSizeF(fm.horizontalAdvance(opt.text) + 14, fm.height() + 4));
        QRectF button = box;
        button.moveCenter(QRectF(opt.rect).center());
        const QPalette& pal = opt.palette;
        painter->setPen(QPen(pal.color(QPalette::Mid), 1));
        painter->setBrush(pal.color(QPalette::Button));
        painter->drawRoundedRect(button.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        painter->setPen(pal.color(QPalette::ButtonText));
        painter->drawText(button, Qt::AlignCenter, opt.text);
        painter->restore();
    }
};

} // namespace

// Where the figure columns do not fit beside the names, each client's cell
// holds its name on a first line and its figures under it, each after its
// heading, laid out in as many columns as the cell's width takes.
class StackedClientDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The columns between the client's name and the Drill button, five of them. Figure i in this
    // class, counted from 0, is model column i + 1.
    static constexpr int kFigureColumns = ClientTableModel::kDrillColumn - 1;
    static constexpr int kGap = 12;
    static constexpr int kPadding = 4;

    // The widest heading and figure pair of each figure column.
    void setPairWidths(const std::array<int, kFigureColumns>& widths) { pairWidths_ = widths; }
    // The widths of the grid's columns at `perLine` pairs a line.
    std::array<int, kFigureColumns> gridWidths(int perLine) const {
        // Pairs fill the grid line by line, so pair i stands in column i % perLine, and each
        // column is as wide as its widest pair. Pairs of 60, 80, 70, 50 and 120 at two a line give
        // 120 (from 60, 70, 120) and 80 (from 80, 50); the entries after perLine stay 0.
        std::array<int, kFigureColumns> widths{};
        for (int i = 0; i < kFigureColumns; ++i)
            widths[i % perLine] = std::max(widths[i % perLine], pairWidths_[i]);
        return widths;
    }
    // As many pairs a line as the cell takes whole, at least one.
    int pairsPerLine(int cellWidth) const {
        // Tries the most pairs first and takes the first count that fits with its gaps and
        // padding. With pairs of 60, 80, 70, 50 and 120, three a line need 250 + 24 + 8 = 282
        // pixels and two need 200 + 12 + 8 = 220, so a cell 250 wide takes two.
        for (int perLine = kFigureColumns; perLine > 1; --perLine) {
            const auto widths = gridWidths(perLine);
            int width = (perLine - 1) * kGap;
            for (int i = 0; i < perLine; ++i)
                width += widths[i];
            if (width <= cellWidth - 2 * kPadding) return perLine;
        }
        // One pair a line is the answer even where it does not fit, so the result can be used as a
        // divisor without a check.
        return 1;
    }
    int lines(int cellWidth) const {
        const int perLine = pairsPerLine(cellWidth);
        // One line for the name plus the figures' lines rounded up: at two pairs a line, 1 + (5 +
        // 1) / 2 = 4 lines.
        return 1 + (kFigureColumns + perLine - 1) / perLine;
    }
    static QString pair(const QModelIndex& index, int column) {
        // Takes the full heading, not the wrapped one from the header, as this text stays on one
        // line. The figures are read from the model, which still answers for columns that the
        // table hides.
        return ClientTableModel::heading(column) + u' ' + index.siblingAtColumn(column).data().toString();
    }

    // Draws the whole cell without the base class. Its lines come from the same pairsPerLine that
    // lines() uses, and fitColumns sets the row height from lines(); a change to the layout here
    // must be made there too, or figures fall outside the row.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        if (const QVariant background = index.data(Qt::BackgroundRole); background.isValid())
            painter->fillRect(option.rect, qvariant_cast<QColor>(background));
        const QFontMetrics metrics(option.font);
        const int line = metrics.lineSpacing();
        const QRect content = option.rect.adjusted(kPadding, kPadding, -kPadding, -kPadding);
        // The icon moves only the name to the right; the figures below start at the content's left
        // edge again.
        int left = content.left();
        if (const QVariant icon = index.data(Qt::DecorationRole); icon.isValid()) {
            const QSize size = option.decorationSize;
            qvariant_cast<QIcon>(icon).paint(
                painter, QRect(QPoint(left, content.top() + (line - size.height()) / 2), size));
            left += size.width() + 4;
        }
        painter->setFont(option.font);
        painter->setPen(option.palette.color(QPalette::Text));
        const QString name = index.data().toString();
        // QRect::right() is the last pixel inside, one less than left plus width, hence the + 1.
        // Content starting at 4 and 92 wide has its right at 95, and 95 + 1 - 4 gives the 92 back.
        const QRect nameRect(left, content.top(), content.right() + 1 - left, line);
        const QString shownName = metrics.elidedText(name, Qt::ElideRight, nameRect.width());
        painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, shownName);
        paintedtext::report(*painter, nameRect, name, shownName, paintedtext::Kind::text,
                            Qt::AlignLeft | Qt::AlignVCenter, true);
        // Given the cell's full width, because pairsPerLine takes off the padding itself; passing
        // the content's width would subtract it twice.
        const int perLine = pairsPerLine(option.rect.width());
        const auto widths = gridWidths(perLine);
        for (int i = 0; i < kFigureColumns; ++i) {
            int x = content.left();
            for (int slot = 0; slot < i % perLine; ++slot)
                x += widths[slot] + kGap;
            const QRect at(x, content.top() + (1 + i / perLine) * line, widths[i % perLine], line);
            const QString text = pair(index, i + 1);
            painter->drawText(at, Qt::AlignLeft | Qt::AlignVCenter, text);
            paintedtext::report(*painter, at, text);
        }
        painter->restore();
    }

private:
    // All zero until measureColumns hands over real widths, which is why applyClients measures
    // before it fits.
    std::array<int, kFigureColumns> pairWidths_{};
};

namespace {

// The client names keep at least this much of the row; they are elided with
// the whole name in the tooltip.
constexpr int kLeastClientWidth = 100;

} // namespace

// --- step 2 -----------------------------------------------------------------------

void ClientTableModel::setClients(std::shared_ptr<const ClientAggregates> clients) {
    // List and threshold are exchanged inside one reset, so that a view never reads new clients
    // against the old threshold. The totals are shared, not copied, and must not be null, as they
    // are read right away.
    beginResetModel();
    clients_ = std::move(clients);
    threshold_ = clientAnomalyThreshold(clients_->clients);
    endResetModel();
}

bool ClientTableModel::isAnomalous(int row) const {
    // The sign is tested before the cast, because -1 would turn into a huge unsigned number. A row
    // outside the list counts as not anomalous.
    return row >= 0 && static_cast<std::size_t>(row) < clients().size() &&
           isAnomalousClient(clients()[static_cast<std::size_t>(row)], threshold_);
}

int ClientTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent would ask for the children of a cell, and there are none.
    return parent.isValid() ? 0 : static_cast<int>(clients().size());
}

int ClientTableModel::columnCount(const QModelIndex& parent) const {
    // Name, five figures and the Drill button. The cases in heading and data and the list of
    // declared widths in fitColumns follow this same order.
    return parent.isValid() ? 0 : 7;
}

QVariant ClientTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(
            section == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                         : (section == kDrillColumn ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter));
    if (role != Qt::DisplayRole) return {};
    // Until the page has set its wrapped headings the plain ones are used, so the header is never
    // empty before the first fitting.
    return section < shownHeadings_.size() ? shownHeadings_[section] : heading(section);
}

// The headings unwrapped, as the measuring and the stacked cells need them. The Drill column falls
// to the default and has no heading.
QString ClientTableModel::heading(int section) {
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

void ClientTableModel::setShownHeadings(const QStringList& headings) {
    // fitColumns comes here on every change of the table's width; unchanged headings end here, so
    // the header is not told to update for nothing.
    if (headings == shownHeadings_) return;
    shownHeadings_ = headings;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

QVariant ClientTableModel::data(const QModelIndex& index, int role) const {
    // An index may be invalid or point past the list, and then every role gets an empty value. The
    // code below can take the row without a further check.
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= clients().size()) return {};
    const ClientAggregate& c = clients()[static_cast<std::size_t>(index.row())];
    const bool anomalous = isAnomalous(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0:
            // The cell shows the start of a long name; its tool tip holds more.
            return elidableStart(utf8Start(c.clientName.view(), 1000), 0);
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
        // The warning sign belongs to the name column alone. It shows in both layouts, since
        // StackedClientDelegate asks for this role as well.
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
        // Given for every column, so that the tint runs across the row; the stacked cell paints it
        // itself.
        if (anomalous) return withOpacity(paletteColor(SystemColor::orange), 0.06);
        return {};
    }
    return {};
}

// Creates the widgets empty, connects them and lets applyClients fill them. The controller is kept
// by reference and has to outlive the page.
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
    // The order of adding is the index that applyClients uses: clients 0, remote calls 1, elapsed
    // time 2.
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
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table_->setShowGrid(false);
    table_->setWordWrap(false);
    QHeaderView* h = table_->horizontalHeader();
    QFont headerFont = table_->font();
    headerFont.setWeight(QFont::DemiBold);
    h->setFont(headerFont);
    // The name column takes whatever the others leave. The others are fixed, so only fitColumns
    // sets their widths and the user cannot drag them.
    h->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int i = 1; i < 7; ++i)
        h->setSectionResizeMode(i, QHeaderView::Fixed);
    // The viewport is watched, not the table, because its width is the room that the columns
    // really have.
    table_->viewport()->installEventFilter(this);
    table_->setItemDelegateForColumn(ClientTableModel::kDrillColumn, new DrillButtonDelegate(table_));
    // Made once and kept, since fitColumns switches it on and off. A view does not own its
    // delegates, so the table is made the parent and deletes it.
    stacked_ = new StackedClientDelegate(table_);
    // Remembered before fitColumns changes the default for the first time; it is the height to go
    // back to when the figures leave the stacked layout.
    oneRowHeight_ = table_->verticalHeader()->defaultSectionSize();
    // A click anywhere in the Drill cell counts, not only one on the drawn button.
    connect(table_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == ClientTableModel::kDrillColumn) drill(index.row());
    });
    column->addWidget(table_);

    connect(&controller_, &TroubleshooterController::clientsChanged, this, &ClientStepPage::applyClients);
    applyClients();
}

void ClientStepPage::drill(int row) {
    const auto& clients = model_->clients();
    // Checks the row against the model's present list, so a row that no longer exists does
    // nothing.
    if (row < 0 || static_cast<std::size_t>(row) >= clients.size()) return;
    controller_.drillIntoClient(clients[static_cast<std::size_t>(row)].clientName.toQString());
}

// Refills the page from the controller, at the start and after each change of clients. An empty
// list hides the chart and its heading, while the cards show zeros and the table only its header.
void ClientStepPage::applyClients() {
    const auto& range = controller_.selectedTimeRange();
    windowLabel_->setVisible(range.has_value());
    if (range)
        windowLabel_->setText(TroubleshooterStepText::tr("Time window: %1 - %2")
                                  .arg(formatDateTime(range->lower), formatDateTime(range->upper)));
    const auto& clients = controller_.clientAggregates();
    std::int64_t calls = 0, elapsed = 0;
    for (const ClientAggregate& c : clients) {
        // Saturating sums stop at the limit instead of wrapping to a negative total.
        calls = saturatingAdd(calls, c.totalCalls);
        elapsed = saturatingAdd(elapsed, c.totalElapsed);
    }
    cards_[0]->setValue(formatDecimal(static_cast<std::int64_t>(clients.size())));
    cards_[1]->setValue(formatCount(calls));
    cards_[2]->setValue(formatDuration(elapsed));
    chartHeading_->setVisible(!clients.empty());
    chart_->setVisible(!clients.empty());
    chart_->setDefinition(topClientsChart(clients));
    // The order of these four steps counts: measuring reads the new rows, fitting the columns
    // needs the measured widths, and the table's height depends on the row and header heights that
    // the fitting leaves behind.
    model_->setClients(controller_.clientTotals());
    measureColumns();
    fitColumns();
    fitTable();
}

// What each figure column needs: its widest figure (never cut; a
// language's longer units included) and its heading on one line, or on two.
void ClientStepPage::measureColumns() {
    constexpr int kMeasuredRows = 2000; // spread over the clients of a very long window
    const int margin = cellMargin();
    const QFontMetrics cells(table_->font());
    const QFontMetricsF heading(table_->horizontalHeader()->font());
    const int rows = model_->rowCount();
    // Rounded up, so that no more than kMeasuredRows rows are read: 5000 rows give step 3 and 1667
    // rows measured, and up to 2000 rows are all measured. An empty table still gets step 1.
    const int step = std::max(1, (rows + kMeasuredRows - 1) / kMeasuredRows);
    std::array<int, StackedClientDelegate::kFigureColumns> pairWidths{};
    for (int c = 1; c < kClientColumns; ++c) {
        int figures = 0;
        if (c == ClientTableModel::kDrillColumn) {
            // The drawn button: its text and its frame.
            figures = cells.horizontalAdvance(TroubleshooterStepText::tr("Drill")) + 14 + margin;
        } else {
            // Measures the very text that the model gives the cell, so units and separators of the
            // user's language are counted in.
            for (int r = 0; r < rows; r += step)
                figures = std::max(figures, cells.horizontalAdvance(
                                                elidableStart(model_->index(r, c).data().toString(), 0)) +
                                                margin);
        }
        const QString label = ClientTableModel::heading(c);
        const auto headingWidth = [&](double text) {
            // Rounded up to whole pixels, since a heading of 41.2 pixels would not fit into 41.
            return static_cast<int>(std::ceil(text)) + headingMargin();
        };
        // The stacked cell has its own padding, so the cell margin inside figures is taken off
        // again and 2 pixels are left to spare. A heading with its space of 45 and figures of 70
        // with a margin of 10 give 45 + 60 + 2 = 107.
        if (c < ClientTableModel::kDrillColumn)
            pairWidths[static_cast<std::size_t>(c - 1)] =
                cells.horizontalAdvance(label + u' ') + figures - margin + 2;
        oneLine_[c] = std::max(figures, headingWidth(heading.horizontalAdvance(label)));
        // On two lines a heading needs only the room of its widest word, but the figures set the
        // lower limit here as well.
        twoLines_[c] = std::max(figures, headingWidth(tablestyle::widestHeadingWord(label, heading)));
    }
    stacked_->setPairWidths(pairWidths);
}

// The cells' and headings' own margins around their text, and a pixel to spare on each side.
int ClientStepPage::cellMargin() const {
    // With a focus margin of 2 this is 2 * (2 + 1) + 2 = 8 pixels.
    return 2 * (table_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table_) + 1) + 2;
}

int ClientStepPage::headingMargin() const {
    const QHeaderView* h = table_->horizontalHeader();
    return 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h) + 2;
}

// The figure columns take their declared widths when the table has room,
// else just what their figures and headings need, and then their headings
// go onto a second line; the client names take the rest, elided with the
// whole name in the tooltip.
void ClientStepPage::fitColumns() {
    // The first entry is never read, as the name stretches and the sums start at column 1. The
    // others come to 520, so with short figures and headings the declared widths fit from a
    // viewport of 620 pixels.
    constexpr int declared[kClientColumns] = {0, 70, 90, 90, 90, 120, 60};
    // What the figure columns may use once the names have their least width. In a very narrow
    // table this turns negative, and then the stacked layout is chosen.
    const int room = table_->viewport()->width() - kLeastClientWidth;
    const auto total = [&](const auto& widthOf) {
        int sum = 0;
        for (int c = 1; c < kClientColumns; ++c)
            sum += widthOf(c);
        return sum;
    };
    // Three widths for a column, from generous to least: the declared one or more if needed, the
    // need with a one line heading, and the need with the heading on two lines.
    const auto roomy = [&](int c) { return std::max(declared[c], oneLine_[c]); };
    const auto snug = [&](int c) { return oneLine_[c]; };
    const auto tight = [&](int c) { return twoLines_[c]; };
    // Too narrow even for that: the figures go under each name.
    const bool stack = total(tight) > room;
    // Also brings the columns back when stack is false. The Drill column is left out of the loop
    // and stays visible in both layouts.
    for (int c = 1; c < ClientTableModel::kDrillColumn; ++c)
        table_->setColumnHidden(c, stack);
    // A null delegate gives the name column back to the table's default one.
    table_->setItemDelegateForColumn(0, stack ? stacked_ : nullptr);
    int rowHeight = oneRowHeight_;
    if (stack) {
        const int drill = tight(ClientTableModel::kDrillColumn);
        table_->setColumnWidth(ClientTableModel::kDrillColumn, drill);
        // The name column gets all that the Drill column leaves, so this is the width that paint
        // will later see, and both arrive at the same number of lines.
        rowHeight = stacked_->lines(table_->viewport()->width() - drill) *
                        QFontMetrics(table_->font()).lineSpacing() +
                    2 * StackedClientDelegate::kPadding;
    } else {
        for (int c = 1; c < kClientColumns; ++c)
            table_->setColumnWidth(c, total(roomy) <= room  ? roomy(c)
                                      : total(snug) <= room ? snug(c)
                                                            : tight(c));
    }
    // Set only when it differs, so that a plain change of width does not lay out all rows again.
    if (table_->verticalHeader()->defaultSectionSize() != rowHeight)
        table_->verticalHeader()->setDefaultSectionSize(rowHeight);
    const QFontMetricsF heading(table_->horizontalHeader()->font());
    // Wrapped after the widths are set, because columnWidth is read back for each heading.
    QStringList shown{ClientTableModel::heading(0)};
    for (int c = 1; c < kClientColumns; ++c)
        shown << tablestyle::wrappedHeading(ClientTableModel::heading(c), heading,
                                            table_->columnWidth(c) - headingMargin());
    model_->setShownHeadings(shown);
}

// Fits the columns anew whenever the viewport changes its size. The event is only observed and
// still goes on to the table.
bool ClientStepPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_->viewport() && event->type() == QEvent::Resize) {
        // Both heights are taken before fitColumns, which may change them; comparing afterwards
        // tells whether the table's own height is still right. If not, fitTable is queued, because
        // setting a height within the running resize would start another one inside it.
        const int headerHeight = table_->horizontalHeader()->sizeHint().height();
        const int rowHeight = table_->verticalHeader()->defaultSectionSize();
        fitColumns();
        // Headings that went onto two lines (or back), and figures going
        // under the names (or back), change the table's height.
        if (table_->horizontalHeader()->sizeHint().height() != headerHeight ||
            table_->verticalHeader()->defaultSectionSize() != rowHeight)
            QMetaObject::invokeMethod(this, &ClientStepPage::fitTable, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void ClientStepPage::fitTable() {
    // Every client shows and the page scrolls, not the table. A window of
    // more clients than a page can sensibly hold (a widget is at most
    // 16,777,215 pixels high: some 700,000 rows) gets a table that scrolls
    // itself, a screenful high.
    const int frame = table_->horizontalHeader()->sizeHint().height() + 2 * table_->frameWidth() + 2;
    const int rows = model_->rowCount();
    if (rows > kMostRowsInPage) {
        // In a long list the rows no longer fit the table's height, so its own scroll bar has to
        // be allowed again.
        table_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        table_->setFixedHeight(frame +
                               kRowsOfAScrollingTable * table_->verticalHeader()->defaultSectionSize());
        return;
    }
    // Switched off again explicitly, because an earlier window with very many clients may have
    // switched it on.
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int height = frame;
    // Adds the real height of each row, whichever layout is in use: 10 rows of 24 over a frame of
    // 28 make 268. Without rows just the header is left.
    for (int r = 0; r < rows; ++r)
        height += table_->rowHeight(r);
    table_->setFixedHeight(height);
}

} // namespace quorvane
