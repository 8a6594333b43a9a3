#include "views/access/AccessActivityTable.h"

#include "components/OutsideText.h"
#include "components/PaintedText.h"
#include "components/charts/ChartPaint.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "components/table/ColumnFit.h"
#include "components/table/TableStyle.h"

#include <QHash>
#include <QHeaderView>
#include <QIconEngine>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

constexpr int kCellPadding = 4; // left and right of every column (the cells add their own margin)
constexpr int kTextMargin = 6;  // the cells' own margin around the text
constexpr double kColumnPadding = 2 * kCellPadding + kTextMargin;
// Two-line rows keep less room between their columns: every pixel goes to the figures.
constexpr double kTwoLineColumnPadding = 2 + kTextMargin;
constexpr double kFlexibleLeast = 120;
// With two-line rows the names give way further: cut with "…", whole in the tooltip.
constexpr double kTwoLineFlexibleLeast = 50;
constexpr int kDetailInset = 24; // left and right of the detail lines
constexpr int kKeyRole = Qt::UserRole + 1;
constexpr int kDetailRole = Qt::UserRole + 2; // QStringList of a detail line
constexpr int kDetailKindRole = Qt::UserRole + 3;

enum DetailKind { headerLine = 1, valueLine = 2, emptyLine = 3 };

QFont rowFont(const QWidget* w) {
    QFont f = widgetTextFont(w, TextStyle::caption2);
    f.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")});
    f.setStyleHint(QFont::Monospace);
    return f;
}

QFont headerFont(const QWidget* w) {
    QFont f = widgetTextFont(w, TextStyle::caption2);
    f.setWeight(QFont::DemiBold);
    return f;
}

// The headings break between words and after a hyphen ("Client-" / "Name").
double widestHeadingPiece(const QString& heading, const QFontMetricsF& metrics) {
    return tablestyle::widestHeadingPiece(heading, metrics, tablestyle::HeadingBreaks::afterHyphens);
}

QString wrappedHeading(const QString& heading, const QFontMetricsF& metrics, double width) {
    return tablestyle::wrappedHeading(heading, metrics, width, tablestyle::HeadingBreaks::afterHyphens);
}

const QString kMark(QChar(paintedtext::kContinuationMark));

// A break at `at` falls inside a word: no space on either side.
bool breaksInWord(const QString& text, int at) {
    return !text[at - 1].isSpace() && !text[at].isSpace();
}

// The widths of texts in the rows' face. Printable ASCII in a face of fixed
// pitch is as wide as its letters times one advance: the thousands of
// addresses, versions and days of a long list are measured without laying
// each out (and an address is measured at every place it may break).
class RowTextWidths {
public:
    explicit RowTextWidths(const QFont& font)
        : metrics_(font)
        , advance_(asciiAdvance(font, metrics_))
        , mark_(metrics_.horizontalAdvance(kMark)) {}
    double operator()(QStringView text) const {
        return byLength(text) ? advance_ * double(text.size()) : metrics_.horizontalAdvance(text.toString());
    }
    // `text`, and every part of it, is as wide as its length in advances.
    bool byLength(QStringView text) const {
        return advance_ > 0 && std::all_of(text.begin(), text.end(),
                                           [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
    }
    double advance() const { return advance_; }
    double mark() const { return mark_; }

private:
    // The one advance of every printable ASCII letter of `font`, or 0 when
    // they differ; found once per face (the table asks for every cell it paints).
    static double asciiAdvance(const QFont& font, const QFontMetricsF& metrics) {
        static QHash<QString, double> known;
        const QString key = font.key();
        if (const auto at = known.constFind(key); at != known.constEnd()) return *at;
        double advance = QFontInfo(font).fixedPitch() ? metrics.horizontalAdvance(QLatin1Char('0')) : 0;
        for (char16_t c = 0x20; c < 0x7f && advance > 0; ++c)
            if (metrics.horizontalAdvance(QChar(c)) != advance) advance = 0;
        known.insert(key, advance);
        return advance;
    }

    QFontMetricsF metrics_;
    double advance_; // 0: every text is laid out
    double mark_;    // the continuation mark's
};

struct TwoLines {
    int at = -1;      // where the text breaks; -1: on one line
    double width = 0; // of its wider line
};

// Where `text` breaks into two lines of the most even width: after a space
// (which goes) or after a dot, comma, colon, slash or hyphen (which stay on
// the first line, which then ends in the continuation mark when the break is
// inside a word: an address, a version); on one line when it cannot break or
// is no wider there.
TwoLines evenBreak(const QString& text, const RowTextWidths& widths) {
    const bool byLength = widths.byLength(text);
    TwoLines best{-1, byLength ? widths.advance() * double(text.size()) : widths(text)};
    const double mark = widths.mark();
    const auto measure = [&](QStringView part) {
        part = part.trimmed();
        return byLength ? widths.advance() * double(part.size()) : widths(part);
    };
    const QStringView whole(text);
    for (int i = 1; i < text.size(); ++i) {
        const QChar c = text[i - 1];
        if (c != u' ' && c != u'.' && c != u',' && c != u':' && c != u'/' && c != u'-') continue;
        const double first = measure(whole.left(i)) + (breaksInWord(text, i) ? mark : 0);
        const double width = std::max(first, measure(whole.mid(i)));
        if (width < best.width) best = {i, width};
    }
    return best;
}

QString inTwoLines(const QString& text, const RowTextWidths& widths) {
    const int at = evenBreak(text, widths).at;
    if (at < 0) return text;
    return text.left(at).trimmed() + (breaksInWord(text, at) ? kMark : QString()) + u'\n' +
           text.mid(at).trimmed();
}

// Paints the detail lines (spanning the whole row) and leaves the rest to the style.
class ActivityDelegate : public QStyledItemDelegate {
public:
    ActivityDelegate(const AccessActivityTable* table, const std::vector<ActivityColumn>* detailColumns)
        : QStyledItemDelegate(const_cast<AccessActivityTable*>(table))
        , table_(table)
        , detailColumns_(detailColumns) {}

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // Cells hold outside text (client, database and plug-in names): drawn
        // as isolated runs, line by line, so a direction control in one
        // reorders nothing. The style breaks lines at a line separator only.
        const bool twoLines = !index.data(kDetailKindRole).toInt() && table_->cellLines(index.column()) == 2;
        const QString text = elidableStart(option->text, (twoLines ? 2 : 1) * option->rect.width());
        const QString shown = twoLines ? table_->shownText(index.column(), text) : text;
        const qsizetype lineBreak = shown == text ? -1 : shown.indexOf(u'\n');
        option->text = lineBreak < 0 ? isolatedText(text)
                                     : isolatedText(shown.left(lineBreak)) + QChar::LineSeparator +
                                           isolatedText(shown.mid(lineBreak + 1));
        if (index.data(Qt::UserRole + 4).toBool()) option->decorationPosition = QStyleOptionViewItem::Right;
        option->state &= ~QStyle::State_HasFocus;
    }

    // The view asks only for the height (the columns have widths of their
    // own): it is known without laying the cell's text out, which for
    // thousands of rows on every resize would hold the window for seconds.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int kind = index.data(kDetailKindRole).toInt();
        // Every row is as high as the others (two lines when any may need them).
        if (!kind) return {option.rect.width(), table_->rowHeight()};
        const int lineHeight = QFontMetrics(rowFont(table_)).height();
        return {option.rect.width(), lineHeight + (kind == valueLine ? 4 : 6)};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const int kind = index.data(kDetailKindRole).toInt();
        if (!kind) {
            // A first-tier cell keeps to its tier, over the second.
            QStyleOptionViewItem cell = option;
            if (table_->twoTiers() && !table_->inSecondTier(index.column()))
                cell.rect.setHeight(table_->firstTierHeight());
            QStyledItemDelegate::paint(painter, cell, index);
            reportCell(*painter, cell, index);
            return;
        }
        painter->save();
        const QPalette& palette = table_->palette();
        painter->fillRect(option.rect, withOpacity(palette.color(QPalette::Button), 0.5));
        const QRect line = option.rect.adjusted(kDetailInset, 0, -kDetailInset, 0);
        const QColor secondary = secondaryColor(palette);
        if (kind == emptyLine) {
            painter->setFont(widgetTextFont(table_, TextStyle::caption2));
            painter->setPen(secondary);
            painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                              isolatedText(index.data(kDetailRole).toStringList().value(0)));
            painter->restore();
            return;
        }
        QFont font = kind == headerLine ? headerFont(table_) : rowFont(table_);
        if (kind == headerLine) font.setWeight(QFont::Medium);
        painter->setFont(font);
        painter->setPen(kind == headerLine ? secondary : palette.color(QPalette::Text));
        const QStringList texts = index.data(kDetailRole).toStringList();
        // Fixed columns from the trailing edge; the first takes what is left.
        int right = line.right();
        const QFontMetrics metrics(font);
        for (int i = static_cast<int>(detailColumns_->size()) - 1; i >= 0; --i) {
            const ActivityColumn& c = (*detailColumns_)[static_cast<std::size_t>(i)];
            const int left = c.width > 0 ? right - c.width : line.left();
            const QRect cell(left, line.top(), right - left, line.height());
            const QString full = isolatedText(elidableStart(texts.value(i), cell.width()));
            const QString shown = metrics.elidedText(full, Qt::ElideRight, cell.width());
            painter->drawText(cell, c.alignment | Qt::AlignVCenter, shown);
            paintedtext::report(*painter, cell, full, shown,
                                kind == headerLine ? paintedtext::Kind::heading : paintedtext::Kind::text,
                                int(c.alignment | Qt::AlignVCenter));
            right = left - 8;
        }
        painter->restore();
    }

private:
    // What a row's cell shows, told to whoever inspects the screen: a count,
    // size, version, address or day (a column of declared width) is never
    // cut; a name may end in "…" (whole in its tooltip).
    void reportCell(const QPainter& painter, const QStyleOptionViewItem& option,
                    const QModelIndex& index) const {
        if (!paintedtext::listening()) return;
        const QString whole = index.data(Qt::DisplayRole).toString();
        const auto column = static_cast<std::size_t>(index.column());
        if (whole.isEmpty() || column >= table_->activityColumns().size()) return;
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QRect rect = table_->style()->subElementRect(QStyle::SE_ItemViewItemText, &cell, table_);
        const QFontMetrics metrics(cell.font);
        // As drawn: a break inside a word ends its first line in the mark.
        QStringList lines = cell.text.split(QChar::LineSeparator);
        for (QString& line : lines)
            line = metrics.elidedText(line, Qt::ElideRight, rect.width());
        const bool figure = table_->activityColumns()[column].width > 0;
        paintedtext::report(painter, rect, whole, lines.join(u'\n'),
                            figure ? paintedtext::Kind::figure : paintedtext::Kind::text,
                            int(cell.displayAlignment), !index.data(Qt::ToolTipRole).toString().isEmpty());
    }

    const AccessActivityTable* table_;
    const std::vector<ActivityColumn>* detailColumns_;
};

// The header of a table in two tiers: the first-tier headings in their
// sections, and under them a band with the second tier's headings, each over
// its column.
class TieredHeader : public QHeaderView {
public:
    struct Heading {
        int x = 0; // in content coordinates, as the sections
        int width = 0;
        QString text;  // the whole heading
        QString lines; // as shown, wrapped
        Qt::Alignment alignment;
    };

    explicit TieredHeader(QWidget* parent)
        : QHeaderView(Qt::Horizontal, parent) {}

    // No headings: one band.
    void setSecondTier(std::vector<Heading> headings, int bandHeight) {
        const int band = headings.empty() ? 0 : bandHeight;
        const bool resized = band != band_;
        headings_ = std::move(headings);
        band_ = band;
        if (resized) emit geometriesChanged();
        viewport()->update();
    }
    QSize sizeHint() const override {
        QSize size = QHeaderView::sizeHint();
        size.rheight() += band_;
        return size;
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        QRect first = rect;
        if (band_ > 0) first.setHeight(std::max(0, height() - band_));
        QHeaderView::paintSection(painter, first, logicalIndex);
    }

    void paintEvent(QPaintEvent* event) override {
        QHeaderView::paintEvent(event);
        if (headings_.empty()) return;
        QPainter painter(viewport());
        const int top = height() - band_;
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.rect = QRect(0, top, viewport()->width(), band_);
        option.position = QStyleOptionHeader::OnlyOneSection;
        style()->drawControl(QStyle::CE_HeaderSection, &option, &painter, this);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::ButtonText));
        const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
        for (const Heading& h : headings_) {
            const QRect rect(h.x - offset() + margin, top, h.width - 2 * margin, band_);
            const int flags = int(h.alignment | Qt::AlignVCenter);
            painter.drawText(rect, flags, h.lines);
            paintedtext::report(painter, rect, h.text, h.lines, paintedtext::Kind::heading, flags);
        }
    }

private:
    std::vector<Heading> headings_;
    int band_ = 0;
};

QIcon chevronIcon(const QColor& color, bool down) {
    const QIcon base = symbolIcon(QStringLiteral("chevron.right"), color);
    QPixmap pixmap = base.pixmap(10, 10);
    if (down) pixmap = pixmap.transformed(QTransform().rotate(90), Qt::SmoothTransformation);
    return QIcon(pixmap);
}

} // namespace

namespace {

// A 7-point dot in the middle of whatever square the view asks for: a view
// scales a pixmap icon to its icon size, which would make the dot twice as big.
class DotIconEngine : public QIconEngine {
public:
    explicit DotIconEngine(const QColor& color)
        : color_(color) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(color_);
        const QPointF centre = QRectF(rect).center();
        painter->drawEllipse(centre, kDotDiameter / 2.0, kDotDiameter / 2.0);
        painter->restore();
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return size.boundedTo(QSize(kDotDiameter, kDotDiameter));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        QPixmap pixmap(size * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }
    QIconEngine* clone() const override { return new DotIconEngine(color_); }

private:
    QColor color_;
};

} // namespace

QIcon dotIcon(const QColor& color) {
    return QIcon(new DotIconEngine(color));
}

AccessActivityTable::AccessActivityTable(int maximumHeight, QWidget* parent)
    : QTreeWidget(parent)
    , maximumHeight_(maximumHeight) {
    setHeader(new TieredHeader(this));
    showItemToolTipsAsText(this);
    setRootIsDecorated(false);
    setIndentation(0);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setUniformRowHeights(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(new ActivityDelegate(this, &detailColumns_));
    setFont(rowFont(this));
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("QTreeWidget { border: 1px solid %1; border-radius: 8px; }")
                      .arg(withOpacity(secondaryColor(palette()), 0.2).name(QColor::HexArgb)));
    header()->setFont(headerFont(this));
    // A column narrower than its text cuts it with "…" (the cell's tooltip
    // holds it whole); a heading wraps instead.
    setTextElideMode(Qt::ElideRight);
    header()->setTextElideMode(Qt::ElideNone);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(12);
    header()->setSectionsClickable(false);
    header()->setHighlightSections(false);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The scroll bar's range is known only once the columns are laid out,
    // often inside the page's own layout pass: the new height is asked for
    // after it, so that the page makes room.
    connect(
        horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { updateHeight(); },
        Qt::QueuedConnection);
}

void AccessActivityTable::setColumns(std::vector<ActivityColumn> columns, bool chevronColumn) {
    columns_ = std::move(columns);
    chevronColumn_ = chevronColumn;
    cellWidths_.clear();
    setColumnCount(static_cast<int>(columns_.size()));
    QStringList labels;
    for (const ActivityColumn& c : columns_)
        labels << c.header;
    setHeaderLabels(labels);
    for (int i = 0; i < columnCount(); ++i) {
        header()->setSectionResizeMode(i, QHeaderView::Fixed);
        headerItem()->setTextAlignment(i, columns_[static_cast<std::size_t>(i)].alignment | Qt::AlignVCenter);
        headerItem()->setToolTip(i, columns_[static_cast<std::size_t>(i)].header);
    }
    applyColumnWidths();
    updateGeometry();
}

void AccessActivityTable::setDetailColumns(std::vector<ActivityColumn> columns) {
    detailColumns_ = std::move(columns);
}

void AccessActivityTable::setRows(std::vector<ActivityRow> rows) {
    rows_ = std::move(rows);
    cellWidths_.clear();
    clear();
    const QColor secondary = secondaryColor(palette());
    // The rows go into the view at once: one by one, each would be laid out
    // on its own.
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rows_.size()));
    for (const ActivityRow& row : rows_) {
        auto* item = new QTreeWidgetItem();
        items << item;
        item->setData(0, kKeyRole, row.key);
        for (std::size_t i = 0; i < row.cells.size() && i < columns_.size(); ++i) {
            const ActivityCell& cell = row.cells[i];
            const int column = static_cast<int>(i);
            item->setText(column, cell.text);
            item->setTextAlignment(column, columns_[i].alignment | Qt::AlignVCenter);
            if (cell.color) item->setForeground(column, *cell.color);
            if (!cell.icon.isNull()) item->setIcon(column, cell.icon);
            if (cell.iconAfterText) item->setData(column, Qt::UserRole + 4, true);
            // A cut text reads in full as the tooltip.
            item->setToolTip(column, cell.toolTip.isEmpty() && cell.textAsToolTip ? cell.text : cell.toolTip);
        }
        if (chevronColumn_ && row.hasChevron) item->setIcon(0, chevronIcon(secondary, row.expanded));
    }
    addTopLevelItems(items);
    // Detail lines span the row, which an item can only do in the view.
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const ActivityRow& row = rows_[r];
        QTreeWidgetItem* item = items[static_cast<qsizetype>(r)];
        if (!row.expanded) continue;
        const auto addDetail = [&](const QStringList& texts, DetailKind kind) {
            auto* child = new QTreeWidgetItem(item);
            child->setData(0, kDetailRole, texts);
            child->setData(0, kDetailKindRole, int(kind));
            child->setFlags(Qt::ItemIsEnabled);
            child->setFirstColumnSpanned(true);
        };
        if (row.detailLines.empty()) {
            addDetail({row.emptyText}, emptyLine);
        } else {
            if (!row.detailHeader.isEmpty()) addDetail(row.detailHeader, headerLine);
            for (const QStringList& line : row.detailLines)
                addDetail(line, valueLine);
        }
        item->setExpanded(true);
    }
    applyColumnWidths();
    updateHeight();
    updateGeometry();
}

QStringList AccessActivityTable::rowTexts(int row) const {
    QStringList texts;
    const QTreeWidgetItem* item = topLevelItem(row);
    if (!item) return texts;
    for (int i = 0; i < columnCount(); ++i)
        texts << item->text(i);
    return texts;
}

bool AccessActivityTable::inSecondTier(int column) const {
    return std::any_of(secondTier_.begin(), secondTier_.end(),
                       [column](const TierCell& cell) { return cell.column == column; });
}

int AccessActivityTable::cellLines(int column) const {
    if (column < 0 || static_cast<std::size_t>(column) >= columns_.size() ||
        !columns_[static_cast<std::size_t>(column)].twoLines)
        return 1;
    if (twoTiers()) return inSecondTier(column) ? secondTierLines_ : 1;
    return twoLineRows_ ? 2 : 1;
}

int AccessActivityTable::textRoom(int column) const {
    for (const TierCell& cell : secondTier_)
        if (cell.column == column) return cell.width - kTextMargin;
    return header()->sectionSize(column) - kTextMargin;
}

QString AccessActivityTable::shownText(int column, const QString& text) const {
    if (cellLines(column) < 2) return text;
    const RowTextWidths widths(font());
    // A text that fits its cell on one line stays on it.
    if (widths(text) <= textRoom(column)) return text;
    return inTwoLines(text, widths);
}

int AccessActivityTable::firstTierHeight() const {
    const int lineHeight = QFontMetrics(font()).height();
    if (twoTiers()) return lineHeight + 4;
    return (twoLineRows_ ? 2 : 1) * lineHeight + 6;
}

int AccessActivityTable::rowHeight() const {
    const int first = firstTierHeight();
    if (!twoTiers()) return first;
    return first + secondTierLines_ * QFontMetrics(font()).height() + 4;
}

// The widths the cells of `column` take, text (on two lines when `twoLines`
// and the column may break) and icon, in the order of the rows that have it.
const std::vector<double>& AccessActivityTable::cellWidths(std::size_t column, bool twoLines) const {
    if (cellWidths_.size() != columns_.size()) cellWidths_.assign(columns_.size(), {});
    const bool broken = twoLines && columns_[column].twoLines;
    std::optional<std::vector<double>>& widths = cellWidths_[column][broken ? 1 : 0];
    if (!widths) {
        widths.emplace();
        const RowTextWidths textWidths(font());
        const auto decorationWidth = decorationWidths();
        // Many cells share their text (a day, a version): each text is measured once.
        QHash<QString, double> measured;
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            const ActivityRow& row = rows_[r];
            if (column >= row.cells.size()) continue;
            const ActivityCell& cell = row.cells[column];
            const double icon = decorationWidth(cell.icon);
            // Measured by length, a text costs less than looking it up.
            if (cell.text.size() <= elidableLength(0) && textWidths.byLength(cell.text)) {
                widths->push_back((broken ? evenBreak(cell.text, textWidths).width
                                          : textWidths.advance() * double(cell.text.size())) +
                                  icon);
                continue;
            }
            auto at = measured.constFind(cell.text);
            if (at == measured.constEnd()) {
                const QString text = elidableStart(cell.text, 0);
                at =
                    measured.insert(cell.text, broken ? evenBreak(text, textWidths).width : textWidths(text));
            }
            widths->push_back(*at + icon);
        }
    }
    return *widths;
}

// What each column needs: at least its heading, on one line or, when it wraps,
// as wide as its longest word; a declared column also its cells, which are
// counts, sizes and dates shown whole (on two lines where the column allows
// it and the rows are two lines high).
std::vector<ColumnNeed> AccessActivityTable::columnNeeds(Fit fit) const {
    const bool headingsWrap = fit != Fit::oneLine;
    const double padding = fit == Fit::twoLineRows ? kTwoLineColumnPadding : kColumnPadding;
    const QFontMetricsF headerMetrics(header()->font());
    std::vector<ColumnNeed> needs(columns_.size());
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const ActivityColumn& c = columns_[i];
        ColumnNeed& need = needs[i];
        if (chevronColumn_ && i == 0) {
            need.userWidth = kChevronColumnWidth - padding;
            continue;
        }
        need.least = std::ceil(headerMetrics.horizontalAdvance(c.header));
        if (c.width <= 0) continue; // the column that takes the rest
        need.declared = c.width;
        measureCells(need, cellWidths(i, fit == Fit::twoLineRows), 1);
        // A heading wider than its column's cells wraps between its words
        // (the User Guide names the columns, so a heading is never cut).
        const double heading =
            headingsWrap ? std::ceil(widestHeadingPiece(c.header, headerMetrics)) : need.least;
        need.least = std::max(heading, need.widest);
    }
    return needs;
}

// Rows in two tiers: the first-tier columns fitted to the width as on
// two-line rows (their headings wrap, the names give way); the second tier
// starts where the names start, each column as wide as its heading's longest
// word and its widest cell, on one line or else on two, and they share what
// is left. Returns the first tier's content widths (0 for the second tier's
// columns) and sets out the second tier.
std::vector<double> AccessActivityTable::fitTwoTiers(double available) {
    const QFontMetricsF headerMetrics(header()->font());
    const std::vector<ColumnNeed> needs = columnNeeds(Fit::headingsWrap);
    std::vector<ColumnNeed> first;
    std::vector<std::size_t> firstColumns;
    std::vector<std::size_t> secondColumns;
    double flexibleLeast = kTwoLineFlexibleLeast;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (columns_[i].secondTier) {
            secondColumns.push_back(i);
            continue;
        }
        first.push_back(needs[i]);
        firstColumns.push_back(i);
        if (columns_[i].width <= 0)
            flexibleLeast =
                std::max(flexibleLeast, std::ceil(widestHeadingPiece(columns_[i].header, headerMetrics)));
    }
    const std::vector<double> firstWidths = fitColumnWidths(first, available, kColumnPadding, flexibleLeast);
    std::vector<double> fitted(columns_.size(), 0);
    double used = 0;
    double namesStart = -1;
    for (std::size_t k = 0; k < firstColumns.size(); ++k) {
        fitted[firstColumns[k]] = firstWidths[k];
        if (namesStart < 0 && columns_[firstColumns[k]].width <= 0) namesStart = used;
        used += firstWidths[k] + kColumnPadding;
    }
    namesStart = std::max(0.0, namesStart);

    const double room = std::max(available, used) - namesStart;
    std::vector<double> headings;
    for (std::size_t i : secondColumns)
        headings.push_back(std::ceil(widestHeadingPiece(columns_[i].header, headerMetrics)));
    const auto widthsOn = [&](bool twoLines) {
        std::vector<double> widths = headings;
        for (std::size_t k = 0; k < secondColumns.size(); ++k) {
            for (double cell : cellWidths(secondColumns[k], twoLines))
                widths[k] = std::max(widths[k], std::ceil(cell));
        }
        return widths;
    };
    const auto total = [](const std::vector<double>& widths) {
        double sum = 0;
        for (double w : widths)
            sum += w + kColumnPadding;
        return sum;
    };
    std::vector<double> widths = widthsOn(false);
    secondTierLines_ = 1;
    if (total(widths) > room) {
        widths = widthsOn(true);
        secondTierLines_ = 2;
    }
    if (const double over = total(widths) - room; over > 0) {
        // Still too wide: every column gives way in proportion to what it
        // needs beyond its heading (its texts cut with "…", whole in their tooltips).
        double beyond = 0;
        for (std::size_t k = 0; k < widths.size(); ++k)
            beyond += widths[k] - headings[k];
        const double keep = beyond > 0 ? std::max(0.0, 1 - over / beyond) : 0;
        for (std::size_t k = 0; k < widths.size(); ++k)
            widths[k] = headings[k] + (widths[k] - headings[k]) * keep;
    }
    const double extra = widths.empty() ? 0 : std::max(0.0, room - total(widths)) / double(widths.size());
    secondTier_.clear();
    double x = namesStart;
    for (std::size_t k = 0; k < secondColumns.size(); ++k) {
        const double width = widths[k] + kColumnPadding + extra;
        secondTier_.push_back({static_cast<int>(secondColumns[k]), static_cast<int>(std::lround(x)),
                               static_cast<int>(std::floor(width))});
        x += width;
    }
    return fitted;
}

// The columns fit the rows' width: the table's inside, less the vertical
// scroll bar when the rows, as the fit lays them out, are taller than the
// table may be. Fitted to the viewport as it is, columns that filled it
// would run past it once two-line rows bring the bar.
void AccessActivityTable::applyColumnWidths() {
    const QMargins margins = viewportMargins();
    const int inside = contentsRect().width() - margins.left() - margins.right();
    fitColumns(inside);
    const bool barTakesRoom =
        !style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, verticalScrollBar());
    if (barTakesRoom && verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
        contentHeight() > maximumHeight_)
        fitColumns(inside - verticalScrollBar()->sizeHint().width());
}

// Short columns as wide as their typical text (declared widths are a guide),
// the remaining column takes the rest, as in the data tables.
void AccessActivityTable::fitColumns(double available) {
    const QFontMetricsF headerMetrics(header()->font());
    const auto fits = [&](const std::vector<double>& widths) {
        double total = 0;
        for (double w : widths)
            total += w + kColumnPadding;
        return total <= available;
    };
    // Too narrow for the headings on one line: they wrap; narrower still,
    // every row takes two lines and the names give way; narrower still, the
    // rows go to two tiers, before the table scrolls sideways.
    const int rowHeightBefore = rowHeight();
    const bool tiersBefore = twoTiers();
    bool twoLineRows = false;
    secondTier_.clear();
    std::vector<double> fitted =
        fitColumnWidths(columnNeeds(Fit::oneLine), available, kColumnPadding, kFlexibleLeast);
    if (!fits(fitted))
        fitted = fitColumnWidths(columnNeeds(Fit::headingsWrap), available, kColumnPadding, kFlexibleLeast);
    const bool anyTwoLines =
        std::any_of(columns_.begin(), columns_.end(), [](const ActivityColumn& c) { return c.twoLines; });
    const bool anySecondTier =
        std::any_of(columns_.begin(), columns_.end(), [](const ActivityColumn& c) { return c.secondTier; });
    double padding = kColumnPadding;
    if (anyTwoLines && !fits(fitted)) {
        twoLineRows = true;
        padding = kTwoLineColumnPadding;
        // The names give way, but never past their heading's longest word.
        double flexibleLeast = kTwoLineFlexibleLeast;
        for (const ActivityColumn& c : columns_)
            if (c.width <= 0)
                flexibleLeast =
                    std::max(flexibleLeast, std::ceil(widestHeadingPiece(c.header, headerMetrics)));
        fitted =
            fitColumnWidths(columnNeeds(Fit::twoLineRows), available, kTwoLineColumnPadding, flexibleLeast);
        double total = 0;
        for (double w : fitted)
            total += w + kTwoLineColumnPadding;
        if (anySecondTier && total > available) {
            twoLineRows = false;
            padding = kColumnPadding;
            fitted = fitTwoTiers(available);
        }
    }
    twoLineRows_ = twoLineRows;
    if (rowHeight() != rowHeightBefore || twoTiers() != tiersBefore) {
        // The rows change height: laid out again, and the table's height follows.
        scheduleDelayedItemsLayout();
        QMetaObject::invokeMethod(this, &AccessActivityTable::updateHeight, Qt::QueuedConnection);
    }
    const int margin = 2 * header()->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header()) + 2;
    const int headerHeight = header()->sizeHint().height();
    for (std::size_t i = 0; i < fitted.size(); ++i) {
        const int column = static_cast<int>(i);
        const bool hidden = inSecondTier(column);
        if (isColumnHidden(column) != hidden) setColumnHidden(column, hidden);
        if (hidden) continue;
        const int section = static_cast<int>(std::lround(fitted[i] + padding));
        header()->resizeSection(column, section);
        headerItem()->setText(
            column, wrappedHeading(columns_[i].header, headerMetrics, std::max(0, section - margin)));
    }
    // The second tier's headings in the header's second band.
    std::vector<TieredHeader::Heading> headings;
    int bandLines = 0;
    for (const TierCell& cell : secondTier_) {
        const ActivityColumn& c = columns_[static_cast<std::size_t>(cell.column)];
        const QString lines = wrappedHeading(c.header, headerMetrics, std::max(0, cell.width - margin));
        bandLines = std::max(bandLines, int(lines.count(u'\n')) + 1);
        headings.push_back({cell.x, cell.width, c.header, lines, c.alignment});
    }
    const int band = bandLines * QFontMetrics(header()->font()).height() + margin + 2;
    static_cast<TieredHeader*>(header())->setSecondTier(std::move(headings), band);
    // Headings that wrap make the header taller: the table grows by it once
    // this layout pass is over.
    if (header()->sizeHint().height() != headerHeight)
        QMetaObject::invokeMethod(this, &AccessActivityTable::updateHeight, Qt::QueuedConnection);
}

QRect AccessActivityTable::visualRect(const QModelIndex& index) const {
    if (!twoTiers() || !index.isValid() || index.parent().isValid() || !inSecondTier(index.column()))
        return QTreeWidget::visualRect(index);
    const QRect row = QTreeWidget::visualRect(index.siblingAtColumn(0));
    if (!row.isValid()) return {};
    for (const TierCell& cell : secondTier_)
        if (cell.column == index.column())
            return {cell.x - horizontalOffset(), row.top() + firstTierHeight(), cell.width,
                    row.height() - firstTierHeight()};
    return {};
}

QModelIndex AccessActivityTable::indexAt(const QPoint& point) const {
    const QModelIndex index = QTreeWidget::indexAt(point);
    if (!twoTiers() || !index.isValid() || index.parent().isValid()) return index;
    for (const TierCell& cell : secondTier_) {
        const QModelIndex at = index.siblingAtColumn(cell.column);
        if (visualRect(at).contains(point)) return at;
    }
    return index;
}

// The view draws a row's first tier; its second tier is drawn under it by
// the same delegate, and a hairline under the row tells it from the next.
void AccessActivityTable::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QTreeWidget::drawRow(painter, option, index);
    if (!twoTiers() || index.parent().isValid()) return;
    for (const TierCell& cell : secondTier_) {
        const QModelIndex at = index.siblingAtColumn(cell.column);
        QStyleOptionViewItem cellOption = option;
        cellOption.rect = visualRect(at);
        cellOption.viewItemPosition = QStyleOptionViewItem::OnlyOne;
        itemDelegateForIndex(at)->paint(painter, cellOption, at);
    }
    const QRect row = QTreeWidget::visualRect(index.siblingAtColumn(0));
    painter->save();
    painter->setPen(withOpacity(secondaryColor(palette()), 0.2));
    painter->drawLine(0, row.bottom(), viewport()->width(), row.bottom());
    painter->restore();
}

// What an icon adds to its cell's text: the icon as the delegate draws it
// (the view's icon size, or the style's small icon size when none is set)
// and the style's margins around it. Asked of the style once per call: a
// list of thousands of dotted cells measures each.
std::function<double(const QIcon&)> AccessActivityTable::decorationWidths() const {
    const int extent = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    const QSize asked = iconSize().isValid() ? iconSize() : QSize(extent, extent);
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return [asked, margin](const QIcon& icon) {
        return icon.isNull() ? 0.0 : double(icon.actualSize(asked).width() + 2 * margin);
    };
}

// Counted only up to the most the table may take: past it, the rows scroll.
int AccessActivityTable::contentHeight() const {
    int height = header()->sizeHint().height() + 2 * frameWidth() + 2;
    for (int i = 0; i < topLevelItemCount() && height <= maximumHeight_; ++i) {
        const QModelIndex index = indexFromItem(topLevelItem(i));
        height += indexRowSizeHint(index);
        for (int c = 0; c < topLevelItem(i)->childCount() && topLevelItem(i)->isExpanded(); ++c)
            height += indexRowSizeHint(model()->index(c, 0, index));
    }
    return height;
}

void AccessActivityTable::updateHeight() {
    int height = contentHeight();
    // Columns wider than the table bring a horizontal scroll bar, which
    // takes its height from the rows unless the table grows by it.
    const QScrollBar* bar = horizontalScrollBar();
    if (bar->maximum() > bar->minimum()) height += bar->sizeHint().height();
    setFixedHeight(std::min(height, maximumHeight_));
}

// As wide as the columns with their headings on one line and their figures
// whole (the remaining column at its least), so that a row of cards can put
// the table below its neighbour rather than scroll it sideways.
QSize AccessActivityTable::sizeHint() const {
    double width = 2 * frameWidth();
    for (double w : fitColumnWidths(columnNeeds(Fit::oneLine), 0, kColumnPadding, kFlexibleLeast))
        width += w + kColumnPadding;
    if (contentHeight() > maximumHeight_) width += verticalScrollBar()->sizeHint().width();
    return {static_cast<int>(std::ceil(width)), height()};
}

void AccessActivityTable::resizeEvent(QResizeEvent* event) {
    QTreeWidget::resizeEvent(event);
    applyColumnWidths();
}

void AccessActivityTable::mousePressEvent(QMouseEvent* event) {
    QTreeWidgetItem* item = itemAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && item && !item->parent()) {
        const QString key = item->data(0, kKeyRole).toString();
        const int x = event->position().toPoint().x() + horizontalOffset();
        const ActivityRow* row = nullptr;
        const int index = indexOfTopLevelItem(item);
        if (index >= 0 && static_cast<std::size_t>(index) < rows_.size())
            row = &rows_[static_cast<std::size_t>(index)];
        // The chevron's hit area reaches a little beyond its column.
        if (chevronColumn_ && row && row->hasChevron && x < kChevronColumnWidth + 4) {
            emit chevronClicked(key);
        } else {
            emit rowClicked(key);
        }
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

} // namespace quorvane
