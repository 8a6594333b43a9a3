/*
 * Shows load schedule log lines as stat cards above a list of painted cards, and builds the
 * printed table from the same entries. A refresh takes the filtered entries from AppState once,
 * counts them for the cards and hands them to the list model, whose reset makes the list lay
 * itself out again. The delegate turns each entry into row texts twice, once to measure and once
 * to paint, so both steps must agree on which lines a row has. The list asks for its full height
 * and leaves scrolling to the page around it. Printing reads the entries afresh instead of using
 * what the model holds.
 */
#include "views/loadschedules/LoadSchedulesView.h"

#include "components/OutsideText.h"
#include "components/cards/StatCard.h"
#include "components/cards/StatCardGrid.h"
#include "components/print/Chunked.h"
#include "components/print/PrintableTable.h"
#include "components/print/TablePages.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "components/table/DataTableModel.h"
#include "model/Formatting.h"
#include "model/store/DataStore.h"
#include "state/AppState.h"
#include "views/shared/AIAnalysisPrintPages.h"
#include "views/shared/ViewHeader.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace quorvane {

// A table column's alignment as the printed table places it (found by
// argument-dependent lookup from PrintableTable).
namespace {

// Gives the free functions and the delegate the view's own translation context, so "Load
// Schedules" here and in the view's tr() are one entry for translators.
struct LoadSchedulesText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::LoadSchedulesView)
};

// Decides for both screen and print which lines fall back on their raw text; loaded and
// missing-file lines show their parsed parts instead.
bool showsRawLine(LoadScheduleStatus status) {
    return status == LoadScheduleStatus::summary || status == LoadScheduleStatus::info;
}

} // namespace

LoadScheduleStatusStyle loadScheduleStatusStyle(LoadScheduleStatus status) {
    switch (status) {
    case LoadScheduleStatus::loaded:
        return {LoadSchedulesText::tr("Loaded"), QStringLiteral("checkmark.circle.fill")};
    case LoadScheduleStatus::missingFile:
        return {LoadSchedulesText::tr("Missing File"), QStringLiteral("xmark.circle.fill")};
    case LoadScheduleStatus::summary:
        return {LoadSchedulesText::tr("Summary"), QStringLiteral("info.circle.fill")};
    // Info leaves the switch so that the return below serves it and any value outside the enum.
    // Without a default label, a compiler can still warn when a new status has no case here.
    case LoadScheduleStatus::info:
        break;
    }
    return {LoadSchedulesText::tr("Info"), QStringLiteral("info.circle")};
}

QColor loadScheduleStatusColor(LoadScheduleStatus status) {
    switch (status) {
    case LoadScheduleStatus::loaded:
        return paletteColor(SystemColor::green);
    case LoadScheduleStatus::missingFile:
        return paletteColor(SystemColor::red);
    case LoadScheduleStatus::summary:
        return paletteColor(SystemColor::blue);
    case LoadScheduleStatus::info:
        break;
    }
    return QColor(142, 142, 147); // system grey, the same in both appearances
}

// Without `shown` the texts are read whole. The flags come from the entry and not from the texts,
// so they stay right even when `shown` is 0 and the caller wants only to know which lines the row
// has.
LoadScheduleRowTexts loadScheduleRowTexts(const LoadSchedulesEntry& entry, std::optional<qsizetype> shown) {
    const auto read = [&](std::string_view text) {
        return shown ? utf8Start(text, *shown)
                     : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    };
    LoadScheduleRowTexts row;
    row.status = entry.status;
    row.label = loadScheduleStatusStyle(entry.status).label;
    row.hasName = entry.scheduleName.has_value();
    row.hasType = entry.scheduleType.has_value();
    row.hasMissingFile = entry.missingFile.has_value();
    row.showsRawLine = showsRawLine(entry.status);
    row.scheduleName = read(entry.scheduleName.valueOr({}));
    row.scheduleType = read(entry.scheduleType.valueOr({}));
    row.missingFile = read(entry.missingFile.valueOr({}));
    // Left unread for the other statuses, which spares converting a possibly long line that
    // nothing would show.
    if (row.showsRawLine) row.rawLine = read(entry.rawLine.view());
    return row;
}

// A missing file wins over the status: a summary line that names one prints "Missing: a.sch" and
// not its raw text. A loaded line without one gives an empty cell.
QString loadScheduleDetail(const LoadSchedulesEntry& entry) {
    if (entry.missingFile) return QStringLiteral("Missing: ") + entry.missingFile.toQString();
    if (showsRawLine(entry.status)) return entry.rawLine.toQString();
    return {};
}

QString loadSchedulesPrintSubtitle(const LoadSchedulesSummary& s) {
    return formatDecimal(s.total) + QStringLiteral(" lines \u2022 ") + QString::number(s.loaded) +
           QStringLiteral(" loaded \u2022 ") + QString::number(s.missingFiles) + QStringLiteral(" missing");
}

// The three widths given here add up to 440 of the 540 that loadSchedulesPrintPages passes as the
// target width; Detail is the one column given none. A wider column takes its room from that
// difference of 100.
std::vector<DataTableColumn<LoadSchedulesEntry>> loadSchedulesPrintColumns() {
    using Column = DataTableColumn<LoadSchedulesEntry>;
    const auto orDash = [](OptText t) -> QString { return t ? t.toQString() : QStringLiteral("-"); };
    std::vector<Column> columns;
    columns.push_back(
        Column{LoadSchedulesText::tr("Status"),
               [](const LoadSchedulesEntry& e) { return loadScheduleStatusStyle(e.status).label; },
               false,
               {},
               100.0});
    columns.push_back(Column{LoadSchedulesText::tr("Schedule"),
                             [orDash](const LoadSchedulesEntry& e) { return orDash(e.scheduleName); },
                             false,
                             {},
                             200.0});
    columns.push_back(Column{LoadSchedulesText::tr("Type"),
                             [orDash](const LoadSchedulesEntry& e) { return orDash(e.scheduleType); },
                             false,
                             {},
                             140.0});
    columns.push_back(Column{LoadSchedulesText::tr("Detail"), &loadScheduleDetail, false, {}, std::nullopt});
    return columns;
}

// The subtitle is counted from the same entries that fill the table, so the numbers in the header
// match the printed rows.
std::vector<PrintPage> loadSchedulesPrintPages(const EntryView<LoadSchedulesEntry>& entries,
                                               const QDateTime& printDate) {
    constexpr double kTargetWidth = 540;
    const QString title = LoadSchedulesText::tr("Load Schedules");
    const QString subtitle = loadSchedulesPrintSubtitle(summarizeLoadSchedules(entries));
    std::vector<PrintPage> pages;
    // Without entries the table is never built; the single page still carries the header, with all
    // counts at 0.
    if (entries.empty()) {
        PrintPage page(PrintPageHeader{title, subtitle, printDate});
        QFont font = PrintText::defaultFont();
        font.setPointSizeF(9);
        page.addText(LoadSchedulesText::tr("No schedule lines."), font, Qt::black);
        pages.push_back(std::move(page));
        return pages;
    }
    const auto columns = loadSchedulesPrintColumns();
    return printTablePages(PrintPageHeader{title, subtitle, printDate}, subtitle,
                           PrintableTable(columns, entries, kTargetWidth), kLoadSchedulesRowsPerPrintPage,
                           false);
}

// --- the list ---------------------------------------------------------------

class LoadSchedulesListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // The reset brackets the swap because the number of rows and every row's height may change;
    // attached views then drop their cached layout and indexes. Assigning without it would leave
    // the list painting rows that no longer exist.
    void setEntries(EntryView<LoadSchedulesEntry> entries) {
        beginResetModel();
        entries_ = std::move(entries);
        endResetModel();
    }
    // Does no range check: `row` must lie between 0 and rowCount() - 1.
    const LoadSchedulesEntry& entry(int row) const { return entries_[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override {
        // A flat list: a valid parent is a row, and rows have no children.
        return parent.isValid() ? 0 : static_cast<int>(entries_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount()) return {};
        const LoadSchedulesEntry& e = entry(index.row());
        // The tool tip holds the whole line, whose parts a narrow row elides.
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
            return QString(loadScheduleStatusStyle(e.status).label + QStringLiteral(": ") +
                           e.rawLine.toQString());
        return {};
    }

private:
    EntryView<LoadSchedulesEntry> entries_;
};

namespace {

// Paints one line as a card: the status, then the labelled parts it has.
class LoadScheduleRowDelegate : public QStyledItemDelegate {
public:
    // sizeHint and paint both build on these three values, so a change here moves the measured
    // height and the painted lines together.
    static constexpr int kPadding = 12;
    static constexpr int kLineSpacing = 6;
    static constexpr int kIconSize = 16;

    LoadScheduleRowDelegate(const LoadSchedulesListModel* model, QObject* parent)
        : QStyledItemDelegate(parent)
        , model_(model) {}

    // Asks for 0 characters of each text, since only the flags count towards the height. With a
    // header 18 high and captions 14 high, a row with a schedule and a type needs 2 * 12 + 18 + 2
    // * (14 + 6) = 82. A line added in paint must be counted here too, or it runs over the card's
    // edge.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const LoadScheduleRowTexts row = loadScheduleRowTexts(model_->entry(index.row()), 0);
        const QFontMetrics header(headerFont(option.font));
        const QFontMetrics caption(textStyleFont(TextStyle::caption, option.font));
        const int lines =
            int(row.hasName) + int(row.hasType) + int(row.hasMissingFile) + int(row.showsRawLine);
        const int height =
            2 * kPadding + std::max(header.height(), kIconSize) + lines * (caption.height() + kLineSpacing);
        // The floor of 200 keeps a usable width when the option's rectangle is still empty or very
        // narrow.
        return {std::max(option.rect.width(), 200), height};
    }

    // The text limit follows the row's width but never falls below 1000 characters: a row 400 wide
    // reads with 1000, one 800 wide with 1600. This keeps a very long log line from being
    // converted whole at every repaint.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // A line shows the start of each text that its width can hold.
        const LoadScheduleRowTexts row =
            loadScheduleRowTexts(model_->entry(index.row()), std::max(1000, 2 * option.rect.width()));
        const QColor color = loadScheduleStatusColor(row.status);
        // The painter is shared by all rows, so the pen, font and render hint set below must be
        // undone by the restore at the end.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset centres the 1-wide outline on the edge pixels: a stroke along 0.5
        // covers 0 to 1, so it stays sharp and inside the row.
        const QRectF card = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath path;
        path.addRoundedRect(card, 8, 8);
        painter->fillPath(path, option.palette.window());
        painter->setPen(QPen(withOpacity(color, 0.4), 1));
        painter->drawPath(path);

        const QRect content = option.rect.adjusted(kPadding, kPadding, -kPadding, -kPadding);
        const QFont hFont = headerFont(option.font);
        // The same maximum as in sizeHint, so the first line starts where the measured height
        // expects it.
        const int headerHeight = std::max(QFontMetrics(hFont).height(), kIconSize);
        const QPixmap icon =
            symbolIcon(loadScheduleStatusStyle(row.status).symbol, color).pixmap(kIconSize, kIconSize);
        // Centres the icon in the header: with a header 20 high it sits (20 - 16) / 2 = 2 below
        // the top.
        painter->drawPixmap(content.left(), content.top() + (headerHeight - kIconSize) / 2, icon);
        painter->setFont(hFont);
        painter->setPen(color);
        painter->drawText(QRect(content.left() + kIconSize + 6, content.top(), content.width(), headerHeight),
                          Qt::AlignLeft | Qt::AlignVCenter, row.label);

        const QFont caption = textStyleFont(TextStyle::caption, option.font);
        QFont medium = caption;
        medium.setWeight(QFont::Medium);
        const QFontMetrics cm(caption);
        const QColor secondary = secondaryColor(option.palette);
        const QColor text = option.palette.color(QPalette::Text);
        int y = content.top() + headerHeight + kLineSpacing;
        // Draws one line at `y` and moves `y` on to the next, so the calls below stack in order.
        // An empty label takes no room and the value starts at the left edge.
        const auto line = [&](const QString& label, const QString& value, const QFont& valueFont,
                              const QColor& valueColor) {
            int x = content.left();
            if (!label.isEmpty()) {
                painter->setFont(caption);
                painter->setPen(secondary);
                painter->drawText(QPoint(x, y + cm.ascent()), label);
                x += cm.horizontalAdvance(label) + cm.horizontalAdvance(QLatin1Char(' '));
            }
            painter->setFont(valueFont);
            painter->setPen(valueColor);
            const QFontMetrics vm(valueFont);
            // A label wider than the card would make this negative, so it stops at 0.
            const int room = std::max(0, content.right() - x);
            // Drawing at a point sets the baseline, hence the ascent. The caption's ascent serves
            // label and value alike, which keeps both on one baseline even when the value is in
            // the medium weight. Eliding comes last, so the width is measured on the string as it
            // is painted.
            painter->drawText(QPoint(x, y + cm.ascent()),
                              vm.elidedText(isolatedText(elidableStart(value, room)), Qt::ElideRight, room));
            y += cm.height() + kLineSpacing;
        };
        // The four flags tested from here on are those sizeHint counts; a test on something else,
        // such as an empty text, would leave a gap or overrun the card.
        if (row.hasName) line(LoadSchedulesText::tr("Schedule:"), row.scheduleName, medium, text);
        if (row.hasType) line(LoadSchedulesText::tr("Type:"), row.scheduleType, caption, text);
        if (row.hasMissingFile)
            line(LoadSchedulesText::tr("Missing:"), row.missingFile, caption, paletteColor(SystemColor::red));
        if (row.showsRawLine) line({}, row.rawLine, caption, secondary);
        painter->restore();
    }

private:
    static QFont headerFont(const QFont& base) {
        QFont f = textStyleFont(TextStyle::callout, base);
        f.setWeight(QFont::DemiBold);
        return f;
    }
    // Not owned. Rows are looked up here by index.row(), so the list must show this very model; a
    // sorting or filtering proxy between them would paint the wrong entries.
    const LoadSchedulesListModel* model_;
};

// The list of lines at its whole height: it scrolls with the cards above it
// in the page's scroll area, never on its own. Only the rows in view are painted.
class WholeHeightListView : public QListView {
public:
    explicit WholeHeightListView(QWidget* parent)
        : QListView(parent) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Fixed makes the layout give the list exactly the height of its sizeHint, which is what
        // leaves it nothing to scroll.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    // The frame is added on both edges because the contents' height covers the rows alone.
    QSize sizeHint() const override {
        return {QListView::sizeHint().width(), contentsSize().height() + 2 * frameWidth()};
    }
    // The width may shrink to 0 so that the list never holds the page wide, while the height is
    // held at the full contents so that the layout cannot squeeze rows out of sight.
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    // The base class runs first, then the height is compared with the last one reported. The
    // parent layout is told only of a change; telling it every time could go round in circles,
    // since a new layout resizes the list and brings control back here.
    void updateGeometries() override {
        QListView::updateGeometries();
        if (contentsSize().height() != laidOutHeight_) {
            laidOutHeight_ = contentsSize().height();
            updateGeometry();
        }
    }
    // The wheel scrolls the page.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }

private:
    // No real height is -1, so the first pass is always reported, even for an empty list.
    int laidOutHeight_ = -1;
};

} // namespace

// --- the view ---------------------------------------------------------------

LoadSchedulesView::LoadSchedulesView(AppState& appState, QWidget* parent)
    : QWidget(parent)
    , appState_(appState) {
    setWindowTitle(tr("Load Schedules"));
    // The header, the cards and the list scroll together.
    const ScreenPage screenPage = addScreenPage(this);
    scroll_ = screenPage.scroll;
    scroll_->setObjectName(QStringLiteral("loadSchedulesScroll"));
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QWidget* page = screenPage.content;
    page->setMinimumWidth(1); // as wide as the view, whatever a line holds
    QVBoxLayout* column = screenPage.column;
    subtitleLabel_ = addViewHeader(column, tr("Load Schedules"), page);

    auto* grid = new StatCardGrid(page);
    // Also appends to `cards_`, so cards() returns them in the order of the calls below.
    const auto card = [&](const QString& cardTitle, const char* symbol, SystemColor color) {
        StatCard* c = grid->addCard(cardTitle, QString::fromLatin1(symbol), paletteColor(color));
        cards_ << c;
        return c;
    };
    totalCard_ = card(tr("Total Lines"), "doc.text", SystemColor::blue);
    loadedCard_ = card(tr("Loaded"), "checkmark.circle", SystemColor::green);
    missingCard_ = card(tr("Missing Files"), "exclamationmark.triangle", SystemColor::red);
    typesCard_ = card(tr("Schedule Types"), "tag", SystemColor::purple);
    column->addWidget(grid);

    // Created before the list because both the list and the delegate are given this pointer.
    model_ = new LoadSchedulesListModel(this);
    list_ = new WholeHeightListView(page);
    list_->setObjectName(QStringLiteral("loadSchedulesList"));
    showItemToolTipsAsText(list_);
    list_->setModel(model_);
    list_->setItemDelegate(new LoadScheduleRowDelegate(model_, list_));
    // Row heights differ with the parts each line has; uniform sizes would let Qt measure one row
    // and use it for all.
    list_->setUniformItemSizes(false);
    // Lays the rows out again on every resize, so the cards follow the width of the page.
    list_->setResizeMode(QListView::Adjust);
    list_->setSpacing(6); // 12 between rows
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setFrameShape(QFrame::NoFrame);
    list_->viewport()->setAutoFillBackground(false);
    column->addWidget(list_);
    column->addStretch(1);

    DataStore& store = appState_.data();
    // New data, new file names or a moved date limit each lead to the same full refresh; nothing
    // is updated in part.
    connect(&store, &DataStore::dataVersionChanged, this, &LoadSchedulesView::refresh);
    connect(&store, &DataStore::logFilenamesChanged, this, &LoadSchedulesView::refresh);
    connect(&appState_, &AppState::dateStartChanged, this, &LoadSchedulesView::refresh);
    connect(&appState_, &AppState::dateEndChanged, this, &LoadSchedulesView::refresh);
    // A hidden view ignores the request. Passing `this` as context ends the connection with the
    // view, so the lambda cannot run on a destroyed one.
    connect(&appState_, &AppState::printRequestChanged, this, [this] {
        if (isVisible()) printDocument();
    });
    // Fills the view for data that was there before the signals were connected. It must stay last,
    // as refresh uses the label, the cards and the model made above.
    refresh();
}

LoadSchedulesView::~LoadSchedulesView() = default;

// The cards and the list are fed from one reading of the entries, so the total always equals the
// number of rows.
void LoadSchedulesView::refresh() {
    const EntryView<LoadSchedulesEntry> entries = appState_.filteredLoadSchedulesEntries();
    const LoadSchedulesSummary s = summarizeLoadSchedules(entries);
    setOutsideText(subtitleLabel_, subtitle());
    totalCard_->setValue(formatDecimal(s.total));
    loadedCard_->setValue(formatDecimal(s.loaded));
    missingCard_->setValue(formatDecimal(s.missingFiles));
    typesCard_->setValue(formatDecimal(s.scheduleTypes));
    model_->setEntries(entries);
}

QString LoadSchedulesView::subtitle() const {
    return appState_.data().filenames(LogType::loadSchedules);
}

QList<StatCard*> LoadSchedulesView::cards() const {
    return cards_;
}

int LoadSchedulesView::rowCount() const {
    return model_->rowCount();
}

// Reads the texts whole, where the painted row may hold only their start. `row` must be below
// rowCount().
LoadScheduleRowTexts LoadSchedulesView::rowTexts(int row) const {
    return loadScheduleRowTexts(model_->entry(row));
}

std::vector<PrintPage> LoadSchedulesView::printPages() const {
    return loadSchedulesPrintPages(appState_.filteredLoadSchedulesEntries(), QDateTime::currentDateTime());
}

// The entries and the time are captured by value when the job is made, so building the pages later
// touches neither the view nor AppState's filter, and a date range changed meanwhile does not
// alter the print.
PrintJobSpec LoadSchedulesView::printJob() const {
    return viewPrintJob(
        pageBuild([entries = appState_.filteredLoadSchedulesEntries(), now = QDateTime::currentDateTime()] {
            return loadSchedulesPrintPages(entries, now);
        }),
        &appState_.aiAssistant(), false, tr("Load Schedules"));
}

void LoadSchedulesView::printDocument() {
    PrintJob::print(this, printJob());
}

} // namespace quorvane
