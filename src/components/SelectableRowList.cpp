#include "components/SelectableRowList.h"

#include "components/OutsideText.h"
#include "components/PaintedText.h"
#include "components/print/PrintText.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "components/table/TableStyle.h"

#include <QAbstractListModel>
#include <QEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace quorvane {

namespace {

constexpr int kLeastFlexibleWidth = 60;

QFont captionFont(const QWidget* w) {
    return textStyleFont(TextStyle::caption, w->font());
}

QFont monospacedFont(const QWidget* w) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(captionFont(w).pointSizeF());
    return font;
}

QFont headerFont(const QWidget* w) {
    QFont font = captionFont(w);
    font.setWeight(QFont::DemiBold);
    return font;
}

// The text broken into at most `maxLines` lines of `width`; a text that needs
// more is cut at the end of the last line with an ellipsis. Lines break
// between words, or anywhere in a long word, but never inside an address nor
// inside a name of a list ("cmendes, jdoe"): such a text breaks between words
// only, and a word wider than its line ends in an ellipsis there (the row's
// tool tip holds it whole). Only the start of a long text that those lines
// can show is measured and laid out.
QStringList wrappedLines(const QString& whole, const QFont& font, int width, int maxLines) {
    const QString text = elidableStart(whole, static_cast<double>(width) * std::max(1, maxLines));
    const QFontMetrics metrics(font);
    const int markWidth = metrics.horizontalAdvance(QChar(paintedtext::kContinuationMark));
    if (maxLines <= 1 || metrics.horizontalAdvance(text) <= width)
        return {metrics.elidedText(text, Qt::ElideRight, std::max(width, 1))};
    const bool list = text.contains(QStringLiteral(", "));
    for (const QTextOption::WrapMode mode :
         {QTextOption::WrapAtWordBoundaryOrAnywhere, QTextOption::WordWrap}) {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(mode);
        layout.setTextOption(option);
        QStringList lines;
        bool splitsAddress = false;
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid()) break;
            line.setLineWidth(width);
            if (lines.size() + 1 == maxLines) {
                lines << metrics.elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, width);
                break;
            }
            qsizetype end = line.textStart() + line.textLength();
            if (mode != QTextOption::WordWrap &&
                (insideAddress(text, end) || (list && paintedtext::breaksInsideWord(text, end)))) {
                splitsAddress = true;
                break;
            }
            // A line that ends inside a word leaves room for the mark that
            // says the word goes on below.
            if (paintedtext::breaksInsideWord(text, end)) {
                line.setLineWidth(std::max(1, width - markWidth));
                end = line.textStart() + line.textLength();
            }
            QString part = text.mid(line.textStart(), line.textLength()).trimmed();
            if (metrics.horizontalAdvance(part) > width)
                part = metrics.elidedText(part, Qt::ElideRight, width);
            else if (paintedtext::breaksInsideWord(text, end))
                part += QChar(paintedtext::kContinuationMark);
            lines << part;
        }
        layout.endLayout();
        if (!splitsAddress) return lines;
    }
    return {};
}

} // namespace

std::optional<QColor> selectedRowBackground(const std::optional<QString>& selection, const QString& rowKey,
                                            const QPalette& palette) {
    if (!selection || *selection != rowKey) return std::nullopt;
    return withOpacity(accentColor(palette), 0.12);
}

// --- model ------------------------------------------------------------------------

class SelectableRowList::Model : public QAbstractListModel {
public:
    explicit Model(SelectableRowList* list)
        : QAbstractListModel(list)
        , list_(list) {}

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(std::min<std::size_t>(list_->count_, INT_MAX));
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const auto i = static_cast<std::size_t>(index.row());
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return list_->rowTexts(i).join(QStringLiteral(", "));
        if (role == Qt::ToolTipRole) {
            // A row shows its texts whole (after its help, when it has one),
            // so no cut text stays unreadable.
            const RowListRow row = list_->row(i);
            QStringList texts;
            for (const RowListCell& cell : row.cells)
                if (!cell.text.isEmpty()) texts << cell.text;
            if (!row.toolTip.isEmpty() && !row.toolTip.contains(texts.join(QLatin1Char('\n'))))
                texts.prepend(row.toolTip);
            return texts.join(QLatin1Char('\n'));
        }
        return {};
    }
    void resetRows() {
        beginResetModel();
        endResetModel();
    }
    void relayout() {
        emit layoutAboutToBeChanged();
        emit layoutChanged();
    }

private:
    SelectableRowList* list_;
};

// --- delegate ----------------------------------------------------------------------

class SelectableRowList::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(SelectableRowList* list)
        : QStyledItemDelegate(list)
        , list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {option.rect.width(), list_->rowHeight(static_cast<std::size_t>(index.row()))};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const RowListRow row = list_->row(static_cast<std::size_t>(index.row()));
        const QPalette& palette = list_->palette();
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRect rect = option.rect;
        const QRectF body = QRectF(rect).adjusted(0, 0, 0, -1);
        if (const auto background = selectedRowBackground(list_->selected_, row.key, palette)) {
            QPainterPath path;
            path.addRoundedRect(body, 4, 4);
            painter->fillPath(path, *background);
        }
        if (option.state & QStyle::State_HasFocus && list_->list_->hasFocus()) {
            painter->setPen(QPen(withOpacity(accentColor(palette), 0.5), 1));
            painter->drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        }
        const bool selected = list_->selected_ && *list_->selected_ == row.key;
        const ColumnGeometry geometry = list_->columnGeometry();
        const std::array<int, 2> lineHeights = list_->lineHeights(row, geometry);
        const QColor base = palette.color(QPalette::Base);
        const QColor background = composedOver(
            selectedRowBackground(list_->selected_, row.key, palette).value_or(Qt::transparent), base);
        for (std::size_t c = 0; c < list_->columns_.size(); ++c) {
            const RowListColumn& column = list_->columns_[c];
            const RowListCell cell = c < row.cells.size() ? row.cells[c] : RowListCell{};
            QFont font =
                cell.monospaced.value_or(column.monospaced) ? monospacedFont(list_) : captionFont(list_);
            if (selected && column.boldWhenSelected) font.setWeight(QFont::Bold);
            const int width = geometry.widths[c];
            const QStringList lines = wrappedLines(cell.text, font, width, column.maxLines);
            const int lineHeight = QFontMetrics(font).height();
            painter->setFont(font);
            painter->setPen(cell.color.value_or(palette.color(QPalette::Text)));
            const int top = rect.top() + kRowPadding + (geometry.lineOf(c) == 1 ? lineHeights[0] : 0);
            const int x = rect.left() + geometry.x[c];
            int y = top;
            const int flags = static_cast<int>(column.alignment | Qt::AlignVCenter);
            for (const QString& line : lines) {
                painter->drawText(QRect(x, y, width, lineHeight), flags, line);
                y += lineHeight;
            }
            // The row's tool tip holds every cell whole.
            paintedtext::report(*painter, QRect(x, top, width, y - top), cell.text, lines.join(u'\n'),
                                paintedtext::Kind::text, flags, true, background);
        }
        painter->setPen(QPen(tablestyle::separator(palette), 1));
        painter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
        painter->restore();
    }

private:
    SelectableRowList* list_;
};

// --- header ------------------------------------------------------------------------

class SelectableRowList::Header : public QWidget {
public:
    explicit Header(SelectableRowList* list)
        : QWidget(list)
        , list_(list) {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    QSize sizeHint() const override { return {100, list_->headerHeight()}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPalette& palette = list_->palette();
        painter.fillRect(rect().adjusted(0, 0, 0, -1),
                         withOpacity(palette.color(QPalette::WindowText), 0.06));
        const QFont font = headerFont(list_);
        painter.setFont(font);
        painter.setPen(palette.color(QPalette::WindowText));
        const QFontMetricsF metrics(font);
        const ColumnGeometry geometry = list_->columnGeometry();
        const std::array<int, 2> bands = list_->bandHeights(geometry);
        for (std::size_t c = 0; c < list_->columns_.size(); ++c) {
            const RowListColumn& column = list_->columns_[c];
            const int width = geometry.widths[c];
            const int line = geometry.lineOf(c);
            const QRect cell(geometry.x[c], kHeaderPadding + (line == 1 ? bands[0] : 0), width, bands[line]);
            // Wrapped between its words; cut only where a word is wider than
            // the narrowest list.
            const QString shown = tablestyle::widestHeadingWord(column.header, metrics) <= width
                                      ? tablestyle::wrappedHeading(column.header, metrics, width)
                                      : metrics.elidedText(column.header, Qt::ElideRight, width);
            const int flags = static_cast<int>(column.alignment | Qt::AlignVCenter);
            painter.drawText(cell, flags, shown);
            paintedtext::report(painter, cell, column.header, shown, paintedtext::Kind::heading, flags);
        }
        painter.setPen(QPen(tablestyle::separator(palette), 1));
        painter.drawLine(0, height() - 1, width(), height() - 1);
    }

private:
    SelectableRowList* list_;
};

// --- the list ----------------------------------------------------------------------

SelectableRowList::SelectableRowList(std::vector<RowListColumn> columns, int maximumListHeight,
                                     QWidget* parent)
    : QWidget(parent)
    , columns_(std::move(columns))
    , maximumListHeight_(maximumListHeight)
    , rowAt_([](std::size_t) { return RowListRow{}; }) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    header_ = new Header(this);
    layout->addWidget(header_);
    list_ = new QListView(this);
    showItemToolTipsAsText(list_);
    model_ = new Model(this);
    list_->setModel(model_);
    list_->setItemDelegate(new Delegate(this));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setLayoutMode(QListView::Batched);
    list_->setBatchSize(200);
    list_->setMouseTracking(true);
    list_->viewport()->setCursor(Qt::PointingHandCursor);
    // The panel's own background shows through (the rows' texts are judged against it).
    list_->setAutoFillBackground(false);
    list_->viewport()->setAutoFillBackground(false);
    layout->addWidget(list_);
    connect(list_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) emit rowClicked(row(static_cast<std::size_t>(index.row())).key);
    });
    // Return and space click the current row, as the pointer would.
    class KeyFilter : public QObject {
    public:
        explicit KeyFilter(SelectableRowList* list)
            : QObject(list)
            , list_(list) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() != QEvent::KeyPress) return false;
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) return false;
            const QModelIndex current = list_->listView()->currentIndex();
            if (!current.isValid()) return false;
            list_->clickRow(static_cast<std::size_t>(current.row()));
            return true;
        }

    private:
        SelectableRowList* list_;
    };
    list_->installEventFilter(new KeyFilter(this));
    relayout();
}

SelectableRowList::~SelectableRowList() = default;

void SelectableRowList::setColumns(std::vector<RowListColumn> columns) {
    columns_ = std::move(columns);
    geometry_.reset();
    header_->update();
    relayout();
}

void SelectableRowList::setRows(std::size_t count, RowFunction rowAt) {
    count_ = count;
    rowAt_ = std::move(rowAt);
    list_->setUniformItemSizes(count_ > kMeasuredRowLimit);
    model_->resetRows();
    relayout();
}

void SelectableRowList::setSelectedKey(std::optional<QString> key) {
    if (key == selected_) return;
    selected_ = std::move(key);
    list_->viewport()->update();
}

SelectableRowList::ColumnGeometry SelectableRowList::columnGeometry() const {
    // The rows' width: the list less its scroll bar while one shows.
    const int available = list_->viewport()->width() > 0 ? list_->viewport()->width() : width();
    if (!geometry_ || geometry_->first != available) geometry_.emplace(available, measureColumns(available));
    return geometry_->second;
}

SelectableRowList::ColumnGeometry SelectableRowList::measureColumns(int available) const {
    const std::size_t count = columns_.size();
    ColumnGeometry geometry;
    std::vector<int>& widths = geometry.widths;
    // Each line's columns side by side from the row's left edge.
    const auto place = [&] {
        int x = 0;
        for (std::size_t c = 0; c < count; ++c) {
            if (c == geometry.secondLine) x = 0;
            geometry.x.push_back(x + geometry.padding);
            x += widths[c] + 2 * geometry.padding;
        }
        return geometry;
    };
    const QFontMetricsF header(headerFont(this));
    std::vector<int> least, wanted;
    for (const RowListColumn& c : columns_) {
        double w = tablestyle::widestHeadingWord(c.header, header);
        if (!c.leastText.isEmpty()) {
            QFont font = c.monospaced ? monospacedFont(this) : captionFont(this);
            if (c.boldWhenSelected) font.setWeight(QFont::Bold);
            w = std::max(w, QFontMetricsF(font).horizontalAdvance(c.leastText));
        }
        least.push_back(static_cast<int>(std::ceil(w)) + 1);
        wanted.push_back(std::max(c.width.value_or(0), least.back()));
    }
    const auto flexible =
        std::count_if(columns_.begin(), columns_.end(), [](const RowListColumn& c) { return !c.width; });
    if (flexible > 0) {
        // The columns without a width share what the others leave, each at
        // least its heading's longest word; short of that, the others give
        // way down to theirs.
        const int room = available - 2 * kCellPadding * static_cast<int>(count);
        int fixed = 0, slack = 0;
        for (std::size_t c = 0; c < count; ++c)
            if (columns_[c].width) {
                fixed += wanted[c];
                slack += wanted[c] - least[c];
            }
        const int share = (room - fixed) / static_cast<int>(flexible);
        for (std::size_t c = 0; c < count; ++c)
            widths.push_back(columns_[c].width ? wanted[c]
                                               : std::max({kLeastFlexibleWidth, least[c], share}));
        const int over = std::accumulate(widths.begin(), widths.end(), 0) - room;
        if (over > 0 && slack > 0)
            for (std::size_t c = 0; c < count; ++c)
                if (columns_[c].width)
                    widths[c] -= static_cast<int>(
                        std::ceil((wanted[c] - least[c]) * std::min(1.0, double(over) / slack)));
        return place();
    }
    // Fixed columns only: narrower than their sum, they give way in
    // proportion down to their headings' longest words (and the text each
    // keeps whole), then their padding gives way; narrower still, the
    // columns marked so go to a second line; narrower even than that, they
    // shrink alike.
    // The columns [from, to) across the row: false when they do not fit.
    const auto fit = [&](std::size_t from, std::size_t to, int padding) {
        const auto sum = [&](const std::vector<int>& w) {
            return std::accumulate(w.begin() + static_cast<std::ptrdiff_t>(from),
                                   w.begin() + static_cast<std::ptrdiff_t>(to), 0);
        };
        const int room = available - 2 * padding * static_cast<int>(to - from);
        if (sum(least) > room) return false;
        const double share =
            sum(wanted) <= room ? 0.0 : static_cast<double>(sum(wanted) - room) / (sum(wanted) - sum(least));
        for (std::size_t c = from; c < to; ++c)
            widths[c] = wanted[c] - static_cast<int>(std::ceil((wanted[c] - least[c]) * share));
        return true;
    };
    widths.assign(count, 0);
    const auto marked =
        std::find_if(columns_.begin(), columns_.end(), [](const RowListColumn& c) { return c.secondLine; });
    const auto split = static_cast<std::size_t>(marked - columns_.begin());
    for (const int padding : {int(kCellPadding), int(kLeastCellPadding)}) {
        geometry.padding = padding;
        if (fit(0, count, padding)) return place();
    }
    if (split > 0 && split < count) {
        geometry.secondLine = split;
        for (const int padding : {int(kCellPadding), int(kLeastCellPadding)}) {
            geometry.padding = padding;
            if (fit(0, split, padding) && fit(split, count, padding)) return place();
        }
        geometry.secondLine = std::numeric_limits<std::size_t>::max();
    }
    const int room = available - 2 * geometry.padding * static_cast<int>(count);
    const double scale = std::max(0.0, static_cast<double>(room)) /
                         std::max(1, std::accumulate(least.begin(), least.end(), 0));
    for (std::size_t c = 0; c < count; ++c)
        widths[c] = std::max(24, static_cast<int>(std::floor(least[c] * scale)));
    return place();
}

std::array<int, 2> SelectableRowList::bandHeights(const ColumnGeometry& geometry) const {
    const QFontMetricsF metrics(headerFont(this));
    std::array<int, 2> lines{1, geometry.secondLine < columns_.size() ? 1 : 0};
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        const int width = geometry.widths[c];
        if (tablestyle::widestHeadingWord(columns_[c].header, metrics) > width) continue;
        const auto wrapped =
            static_cast<int>(tablestyle::wrappedHeading(columns_[c].header, metrics, width).count(u'\n')) + 1;
        lines[geometry.lineOf(c)] = std::max(lines[geometry.lineOf(c)], wrapped);
    }
    return {static_cast<int>(std::ceil(metrics.height() * lines[0])),
            static_cast<int>(std::ceil(metrics.height() * lines[1]))};
}

int SelectableRowList::headerHeight() const {
    const std::array<int, 2> bands = bandHeights(columnGeometry());
    return bands[0] + bands[1] + 2 * kHeaderPadding + 1;
}

std::array<int, 2> SelectableRowList::lineHeights(const RowListRow& r, const ColumnGeometry& geometry) const {
    const int caption = QFontMetrics(captionFont(this)).height();
    const int mono = QFontMetrics(monospacedFont(this)).height();
    std::array<int, 2> tallest{0, 0};
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        const RowListColumn& column = columns_[c];
        int& line = tallest[geometry.lineOf(c)];
        if (list_->uniformItemSizes()) {
            line = std::max(line, std::max(1, column.maxLines) * std::max(caption, mono));
            continue;
        }
        const RowListCell cell = c < r.cells.size() ? r.cells[c] : RowListCell{};
        const bool monospaced = cell.monospaced.value_or(column.monospaced);
        QFont font = monospaced ? monospacedFont(this) : captionFont(this);
        if (column.boldWhenSelected) font.setWeight(QFont::Bold); // room for the bold form
        const auto lines =
            static_cast<int>(wrappedLines(cell.text, font, geometry.widths[c], column.maxLines).size());
        line = std::max(line, std::max(1, lines) * (monospaced ? mono : caption));
    }
    return tallest;
}

int SelectableRowList::rowHeight(std::size_t i) const {
    const std::array<int, 2> lines =
        lineHeights(list_->uniformItemSizes() ? RowListRow{} : row(i), columnGeometry());
    return lines[0] + lines[1] + 2 * kRowPadding + 1;
}

int SelectableRowList::listHeight() const {
    if (list_->uniformItemSizes()) {
        const auto each = static_cast<std::size_t>(rowHeight(0));
        return static_cast<int>(std::min<std::size_t>(count_ * each, maximumListHeight_));
    }
    int total = 0;
    for (std::size_t i = 0; i < count_ && total < maximumListHeight_; ++i)
        total += rowHeight(i);
    return std::min(total, maximumListHeight_);
}

void SelectableRowList::relayout() {
    header_->setFixedHeight(headerHeight());
    list_->setFixedHeight(listHeight());
    model_->relayout();
    header_->update();
    updateGeometry();
}

QStringList SelectableRowList::rowTexts(std::size_t i) const {
    QStringList texts;
    const RowListRow r = row(i);
    for (const RowListCell& cell : r.cells)
        texts << cell.text;
    return texts;
}

QStringList SelectableRowList::headerTexts() const {
    QStringList texts;
    for (const RowListColumn& c : columns_)
        texts << c.header;
    return texts;
}

std::optional<std::size_t> SelectableRowList::rowAtPoint(QPoint viewportPoint) const {
    const QModelIndex index = list_->indexAt(viewportPoint);
    if (!index.isValid()) return std::nullopt;
    return static_cast<std::size_t>(index.row());
}

void SelectableRowList::clickRow(std::size_t i) {
    if (i < count_) emit rowClicked(row(i).key);
}

QSize SelectableRowList::sizeHint() const {
    int width = 0;
    for (const RowListColumn& c : columns_)
        width += c.width.value_or(2 * kLeastFlexibleWidth) + 2 * kCellPadding;
    return {width, header_->sizeHint().height() + list_->height()};
}

QSize SelectableRowList::minimumSizeHint() const {
    return {120, header_->sizeHint().height() + list_->height()};
}

void SelectableRowList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

void SelectableRowList::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) geometry_.reset();
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) relayout();
}

} // namespace quorvane
