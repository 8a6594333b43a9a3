#include "components/table/DataTableGrid.h"

#include "components/OutsideText.h"
#include "components/print/PrintableTable.h"
#include "components/table/ColumnFit.h"
#include "components/table/DataTableController.h"
#include "components/table/DataTableHeader.h"
#include "components/table/TableStyle.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <cmath>

namespace quorvane {

namespace {

constexpr int kPadX = 8;
constexpr int kPadY = 4;
constexpr int kMaxLines = 2;
constexpr double kFlexibleLeast = 240; // narrowest a column without a declared width (a long text) gets

// A cell shows two lines of its text at most: a text longer than this many
// characters is cut before it is measured or laid out, so that a line of a
// million characters costs what a long sentence does. Wider than two lines of
// any cell even in narrow letters, and wider than any column when measured.
qsizetype shownCharacters(double width) {
    return std::max<qsizetype>(1000, static_cast<qsizetype>(4 * width));
}

// The start of `text` a cell of `width` can show, "…" in place of the rest.
QString shownPart(const QString& text, double width) {
    return textStart(text, shownCharacters(width));
}

void drawTwoLines(QPainter* painter, const QRect& rect, const QString& text, const QFont& font,
                  Qt::Alignment alignment) {
    // A cell shows outside text: isolated, its direction controls visible.
    const QStringList lines = tableCellLines(isolatedText(shownPart(text, rect.width())), font, rect.width());
    const QFontMetricsF metrics(font);
    const qreal lineHeight = metrics.lineSpacing();
    const qreal total = lineHeight * static_cast<qreal>(lines.size());
    qreal y = rect.top() + (rect.height() - total) / 2;
    for (const QString& line : lines) {
        painter->drawText(QRectF(rect.left(), y, rect.width(), lineHeight),
                          static_cast<int>((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter), line);
        y += lineHeight;
    }
}

// The widest piece of `text` between two places where a line may break.
double widestUnbreakable(const QString& text, const QFontMetricsF& metrics) {
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    double widest = 0;
    qsizetype start = 0;
    while (lines.toNextBoundary() >= 0) {
        const qsizetype end = lines.position();
        widest = std::max(widest, metrics.horizontalAdvance(text.mid(start, end - start).trimmed()));
        start = end;
        if (end >= text.size()) break;
    }
    return widest;
}

// A column of figures, dates and times ("Dec 1, 2026 7:30:12 AM"): declared
// so, or every cell of the page reads as one (a long run of digits is a
// text). Its cells keep one line.
bool figureColumn(const TableColumnInfo& info, const std::vector<QString>& texts) {
    if (info.kind) return *info.kind == ColumnKind::figure;
    if (!info.width) return false; // the long text
    bool any = false;
    for (const QString& text : texts) {
        if (text.trimmed().isEmpty() || isPlaceholder(text)) continue;
        if (text.size() > 64 || !looksLikeFigure(text)) return false;
        any = true;
    }
    return any;
}

// The part of a cell's `content` that its view shows: a cell the grid's
// side cuts lays its text out on one line in what is in sight, so that a
// value is either whole or ends in "…" there, never cut by the side into
// another value ("10.0 m" of "10.0 ms", "172.16.1.2" of "172.16.1.200").
QRect shownContent(const QStyleOptionViewItem& option, const QRect& content) {
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (!view) return content;
    const QRect side = view->viewport()->rect();
    QRect shown = content;
    shown.setLeft(std::max(content.left(), side.left() + kPadX));
    shown.setRight(std::min(content.right(), side.right() - kPadX));
    return shown.width() > 0 ? shown : content;
}

} // namespace

QString sideCutText(const QString& text, const QFont& font, int width) {
    QString line = isolatedText(shownPart(text, width));
    line.replace(u'\n', u' ');
    return QFontMetrics(font).elidedText(line, Qt::ElideRight, width);
}

QStringList tableCellLines(const QString& text, const QFont& font, double width) {
    // (The isolation marks of a text cut before it was isolated stay.)
    QString flat = text.size() > shownCharacters(width) + 8 ? shownPart(text, width) : text;
    flat.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(flat, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const QFontMetricsF metrics(font);
    QStringList lines;
    layout.beginLayout();
    for (int i = 0; i < kMaxLines; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        const bool last = i == kMaxLines - 1;
        // The last line holds the rest: only the start that can show is measured.
        QString part = last ? elidableStart(flat.mid(line.textStart()), width)
                            : flat.mid(line.textStart(), line.textLength());
        part.replace(QChar::LineSeparator, u' ');
        part = part.trimmed();
        if ((last || line.naturalTextWidth() > width) && metrics.horizontalAdvance(part) > width)
            part = metrics.elidedText(part, Qt::ElideRight, width);
        lines << part;
    }
    layout.endLayout();
    return lines;
}

int DataTableDelegate::rowHeight(const QFont& base) {
    const QFontMetrics caption(tablestyle::captionFont(base));
    const QFontMetrics mono(tablestyle::monospacedCaptionFont(base));
    return kMaxLines * std::max(caption.lineSpacing(), mono.lineSpacing()) + 2 * kPadY + 1;
}

QSize DataTableDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {120, rowHeight(option.font)};
}

void DataTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const auto* model = qobject_cast<const DataTableModel*>(index.model());
    if (!model) return QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    const QPalette& pal = option.palette;
    if (index.data(DataTableModel::SelectedRole).toBool()) {
        QColor tint = tablestyle::accent(pal);
        tint.setAlphaF(0.2f);
        painter->fillRect(option.rect, tint);
    }
    painter->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1),
                      tablestyle::separator(pal));

    const QRect content = option.rect.adjusted(kPadX, kPadY, -kPadX, -kPadY - 1);
    painter->setClipRect(content);
    if (index.data(DataTableModel::CustomCellRole).toBool()) {
        model->source()->paintCell(*painter, content, model->sourceRow(index.row()), index.column());
    } else {
        const bool mono = index.data(Qt::FontRole).isValid();
        const QFont font =
            mono ? tablestyle::monospacedCaptionFont(option.font) : tablestyle::captionFont(option.font);
        painter->setFont(font);
        painter->setPen(pal.color(QPalette::Text));
        const auto alignment = qvariant_cast<Qt::Alignment>(index.data(Qt::TextAlignmentRole));
        const Qt::Alignment horizontal =
            QStyle::visualAlignment(option.direction, alignment) & Qt::AlignHorizontal_Mask;
        const QString text = index.data(Qt::DisplayRole).toString();
        const QRect shown = shownContent(option, content);
        if (shown == content) {
            drawTwoLines(painter, content, text, font, horizontal);
        } else {
            // Cut by the side: one line, so that a value never reads as two.
            painter->drawText(shown, static_cast<int>(horizontal | Qt::AlignVCenter),
                              sideCutText(text, font, shown.width()));
        }
    }
    painter->restore();
}

DataTableGrid::DataTableGrid(DataTableController& controller, QWidget* parent)
    : QTableView(parent)
    , controller_(controller)
    , header_(new DataTableHeader(this)) {
    setHorizontalHeader(header_);
    setModel(&controller.model());
    showItemToolTipsAsText(this); // cells hold log text
    setItemDelegate(new DataTableDelegate(this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::StrongFocus);
    setShowGrid(false);
    setWordWrap(true);
    setCornerButtonEnabled(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFrameShape(QFrame::NoFrame);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(DataTableDelegate::rowHeight(font()));
    verticalHeader()->setMinimumSectionSize(1);

    header_->setStretchLastSection(true);
    header_->setSectionResizeMode(QHeaderView::Interactive);
    header_->setMinimumSectionSize(
        static_cast<int>(DataTableController::kMinimumWidth + DataTableController::kPadding));
    header_->setFixedHeight(header_->sizeHint().height());

    connect(header_, &QHeaderView::sectionClicked, this,
            [this](int column) { controller_.toggleSort(column); });
    connect(header_, &QHeaderView::sectionResized, this, &DataTableGrid::userResizedSection);
    connect(&controller_, &DataTableController::sortChanged, this, [this] {
        header_->setSortState(controller_.sortColumn(), controller_.sortAscending());
        applyColumnWidths(); // the sorted column makes room for its chevron
    });
    connect(&controller_, &DataTableController::columnWidthsChanged, this, &DataTableGrid::applyColumnWidths);
    connect(&controller_.model(), &QAbstractItemModel::modelReset, this, [this] {
        applyColumnWidths();
        refit();
    });
    // The horizontal bar, coming or going, changes the height too (the
    // scroll area may filter its bars' events already; it stays one filter).
    horizontalScrollBar()->installEventFilter(this);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QModelIndex index = indexAt(pos);
        if (!index.isValid()) return;
        emit rowContextMenuRequested(controller_.model().sourceRow(index.row()),
                                     viewport()->mapToGlobal(pos));
    });
}

void DataTableGrid::refit() {
    if (!fitToRows_ || fullHeight() == fittedHeight_) return;
    fittedHeight_ = fullHeight();
    updateGeometry();
}

bool DataTableGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == horizontalScrollBar() && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        refit();
    return QTableView::eventFilter(watched, event);
}

void DataTableGrid::setFitToRows(bool fit) {
    const bool changed = fitToRows_ != fit;
    fitToRows_ = fit;
    setVerticalScrollBarPolicy(fit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    // Fitted, the grid's height is its rows' (its size hint): the room a
    // longer list had is never kept as a blank band under fewer rows.
    setSizePolicy(sizePolicy().horizontalPolicy(), fit ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    fittedHeight_ = fullHeight();
    updateGeometry();
    if (changed) emit fitToRowsChanged(fit);
}

void DataTableGrid::setNamesGiveWay(bool giveWay) {
    if (namesGiveWay_ == giveWay) return;
    namesGiveWay_ = giveWay;
    applyColumnWidths();
}

int DataTableGrid::fullHeight() const {
    const int rows = model() ? model()->rowCount() : 0;
    const int scrollBar = horizontalScrollBar()->isVisible() ? horizontalScrollBar()->height() : 0;
    return header_->height() + rows * verticalHeader()->defaultSectionSize() + scrollBar + 2 * frameWidth();
}

QSize DataTableGrid::sizeHint() const {
    const QSize base = QTableView::sizeHint();
    return {base.width(), fitToRows_ ? fullHeight() : std::max(base.height(), fullHeight())};
}

QSize DataTableGrid::minimumSizeHint() const {
    const QSize base = QTableView::minimumSizeHint();
    if (!fitToRows_) return base;
    return {base.width(), fullHeight()};
}

void DataTableGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid() || index.model() != model()) return;
    const int top = rowViewportPosition(index.row());
    const int height = rowHeight(index.row());
    const int room = viewport()->height();
    QScrollBar* bar = verticalScrollBar();
    switch (hint) {
    case PositionAtTop:
        bar->setValue(bar->value() + top);
        break;
    case PositionAtBottom:
        bar->setValue(bar->value() + top + height - room);
        break;
    case PositionAtCenter:
        bar->setValue(bar->value() + top - (room - height) / 2);
        break;
    case EnsureVisible:
        if (top < 0)
            bar->setValue(bar->value() + top);
        else if (top + height > room)
            bar->setValue(bar->value() + std::min(top, top + height - room));
        break;
    }
}

void DataTableGrid::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    // A cell the view's side cuts is laid out for the part in sight (one
    // line, ending in "…"): moved sideways, every cell is painted anew for
    // where it now stands, never the moved picture of where it stood.
    if (dx != 0) viewport()->update();
}

void DataTableGrid::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton) return; // a right-click only opens the menu
    if (const QModelIndex index = indexAt(event->position().toPoint()); index.isValid()) {
        const std::size_t row = controller_.model().sourceRow(index.row());
        const Qt::KeyboardModifiers modifiers = event->modifiers();
        if (modifiers & Qt::ShiftModifier)
            controller_.extendSelection(row);
        else if (modifiers & Qt::ControlModifier)
            controller_.toggleRowSelection(row);
        else
            controller_.selectOnly(row);
    }
    // The view's own handling (its selection is off) remembers the pressed
    // cell, so that the release reports `clicked` for it.
    QTableView::mousePressEvent(event);
}

void DataTableGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press selects as a press does; the view then reports the
    // double click, not a second click.
    mousePressEvent(event);
    if (event->button() == Qt::LeftButton) QTableView::mouseDoubleClickEvent(event);
}

void DataTableGrid::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        emit copyRequested();
        return;
    }
    QTableView::keyPressEvent(event);
}

void DataTableGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    applyColumnWidths();
}

void DataTableGrid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        verticalHeader()->setDefaultSectionSize(DataTableDelegate::rowHeight(font()));
        // Every cell and heading is measured anew in the new font.
        applyColumnWidths();
        refit();
    }
}

// User-set widths stay; a short declared column is as wide as the typical
// text of the page's cells (so it neither cuts nor wastes room), long texts
// and the flexible columns share the rest; the flexible column (the long
// text) keeps a readable width while the other columns give way, and beyond
// that the grid scrolls sideways. Only the rows of the current page are
// measured, never the whole column.
void DataTableGrid::applyColumnWidths() {
    const int columns = model() ? model()->columnCount() : 0;
    if (columns == 0) return;
    applyingWidths_ = true;
    const double pad = DataTableController::kPadding;
    QFont bold = header_->font();
    bold.setWeight(QFont::DemiBold);
    const QFontMetricsF headerMetrics(bold);
    const double sortMark = QFontMetricsF(tablestyle::caption2Font(header_->font())).height() + 4;
    const QFontMetricsF textMetrics(tablestyle::captionFont(font()));
    const QFontMetricsF monoMetrics(tablestyle::monospacedCaptionFont(font()));
    const int rows = model()->rowCount();
    std::vector<ColumnNeed> needs(static_cast<std::size_t>(columns));
    std::vector<double> cellWidths, wordWidths;
    std::vector<QString> texts;
    for (int c = 0; c < columns; ++c) {
        ColumnNeed& need = needs[static_cast<std::size_t>(c)];
        const TableColumnInfo& info = controller_.source()->column(c);
        need.userWidth = controller_.userColumnWidth(c);
        need.declared = info.width;
        need.drawn = info.customCell;
        // Only the sorted column shows its chevron beside the label.
        const bool sorted = controller_.sortColumn() == c;
        need.least = std::ceil(headerMetrics.horizontalAdvance(info.label) + (sorted ? sortMark : 0));
        // A text declared as wide as a long text (an endpoint) stays readable.
        if (need.declared && *need.declared >= kFlexibleLeast) need.keep = kFlexibleLeast;
        if (need.userWidth || need.drawn) continue;
        const QFontMetricsF& metrics = info.numericSort ? monoMetrics : textMetrics;
        texts.clear();
        cellWidths.clear();
        for (int r = 0; r < rows; ++r) {
            // Beyond the characters a cell shows, a text is only as wide as a very wide column.
            QString text = shownPart(model()->data(model()->index(r, c)).toString(), 0);
            text.replace(u'\n', u' ');
            cellWidths.push_back(metrics.horizontalAdvance(text));
            texts.push_back(std::move(text));
        }
        measureCells(need, cellWidths, 2);
        double floor = 0;
        if (info.numericSort || figureColumn(info, texts)) {
            floor = need.widest; // a figure, a date or a time is never cut nor wrapped
        } else if (isShortText(need)) {
            // Giving way, a short column wraps its cells between words, but
            // keeps room for the typical longest word (an address, a time): a
            // rare longer one ends in "…". A long text cuts its words (so
            // they are measured only here).
            wordWidths.clear();
            for (const QString& text : texts)
                wordWidths.push_back(widestUnbreakable(text, metrics));
            floor = std::ceil(typicalWidth(wordWidths)) + 2;
        }
        need.least = std::max(need.least, floor);
    }
    // No section is narrower than the header allows: the fit shares out
    // only what is really left.
    for (ColumnNeed& need : needs)
        need.least = std::max(need.least, double(DataTableController::kMinimumWidth));
    // Names that give way keep no more than their headings.
    double flexibleLeast = kFlexibleLeast;
    if (namesGiveWay_) {
        flexibleLeast = 0;
        for (const ColumnNeed& need : needs)
            if (!need.declared && !need.userWidth) flexibleLeast = std::max(flexibleLeast, need.least);
    }
    const std::vector<double> widths = fitColumnWidths(needs, viewport()->width(), pad, flexibleLeast);
    int used = 0;
    for (int c = 0; c + 1 < columns; ++c) {
        const int size = static_cast<int>(std::lround(widths[static_cast<std::size_t>(c)] + pad));
        header_->resizeSection(c, size);
        used += size;
    }
    // The last column takes what is left, but no less than its own width;
    // beyond that the grid scrolls sideways.
    const int lastLeast = static_cast<int>(std::lround(widths.back() + pad));
    const bool stretch = used + lastLeast <= viewport()->width();
    header_->setStretchLastSection(stretch);
    if (!stretch) header_->resizeSection(columns - 1, lastLeast);
    applyingWidths_ = false;
}

void DataTableGrid::userResizedSection(int column, int oldSize, int newSize) {
    if (applyingWidths_ || oldSize == newSize) return;
    const int columns = model() ? model()->columnCount() : 0;
    if (column < 0 || column + 1 >= columns) return; // the last column stretches
    // The widths on screen at the first drag are the measured ones.
    controller_.recordMeasuredWidth(column, oldSize - DataTableController::kPadding);
    for (int c = 0; c < columns; ++c)
        controller_.recordMeasuredWidth(c, header_->sectionSize(c) - DataTableController::kPadding);
    controller_.commitColumnResize(column, newSize - oldSize);
}

} // namespace quorvane
