#include "views/access/AccessActivityTable.h"

#include "components/OutsideText.h"
#include "components/PaintedText.h"
#include "components/charts/ChartPaint.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "components/table/ColumnFit.h"
#include "components/table/TableStyle.h"

#include <QAbstractItemModel>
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
#include <map>
#include <unordered_map>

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
constexpr int kIconAfterTextRole = Qt::UserRole + 4; // the cell's icon follows its text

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
        if (index.data(kIconAfterTextRole).toBool()) option->decorationPosition = QStyleOptionViewItem::Right;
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
        int top = 0; // of its band, under the first tier's headings
        int height = 0;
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
            const QRect rect(h.x - offset() + margin, top + h.top, h.width - 2 * margin, h.height);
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

// The rows of the table as the view's model: a row's cells are built when
// the view first asks for them and kept while it is near the view; an
// expanded row's detail lines are its children, spanning the row.
class ActivityRowModel : public QAbstractItemModel {
public:
    explicit ActivityRowModel(AccessActivityTable* table)
        : QAbstractItemModel(table)
        , table_(table)
        , rows_(std::make_shared<ActivityRowList>(std::vector<ActivityRow>{})) {}

    const ActivityRowSource& rows() const { return *rows_; }

    void setColumns(const std::vector<ActivityColumn>& columns) {
        beginResetModel();
        columns_ = columns;
        headings_.clear();
        for (const ActivityColumn& c : columns_)
            headings_ << c.header;
        built_.clear();
        endResetModel();
    }

    void setRows(std::shared_ptr<const ActivityRowSource> rows, const QColor& chevronColor) {
        beginResetModel();
        rows_ = std::move(rows);
        built_.clear();
        details_.clear();
        chevrons_ = {chevronIcon(chevronColor, false), chevronIcon(chevronColor, true)};
        for (std::size_t r : rows_->expandedRows()) {
            const ActivityRow row = rows_->row(r);
            std::vector<Detail>& lines = details_[r];
            if (row.detailLines.empty()) {
                lines.push_back({{row.emptyText}, emptyLine});
                continue;
            }
            if (!row.detailHeader.isEmpty()) lines.push_back({row.detailHeader, headerLine});
            for (const QStringList& line : row.detailLines)
                lines.push_back({line, valueLine});
        }
        endResetModel();
    }

    // The rows with detail lines.
    std::vector<int> expandedRows() const {
        std::vector<int> out;
        for (const auto& [row, lines] : details_)
            out.push_back(static_cast<int>(row));
        return out;
    }

    void setHeading(int column, const QString& text) {
        if (column < 0 || column >= headings_.size() || headings_[column] == text) return;
        headings_[column] = text;
        emit headerDataChanged(Qt::Horizontal, column, column);
    }

    // The row's cells, built once while it is near the view.
    const ActivityRow& row(std::size_t r) const {
        if (auto at = built_.find(r); at != built_.end()) return at->second;
        if (built_.size() >= kBuiltRows) built_.clear();
        return built_.emplace(r, rows_->row(r)).first->second;
    }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override {
        if (row < 0 || column < 0 || column >= columnCount(parent) || row >= rowCount(parent)) return {};
        return createIndex(row, column, parent.isValid() ? quintptr(parent.row()) + 1 : 0);
    }
    QModelIndex parent(const QModelIndex& child) const override {
        if (!child.isValid() || child.internalId() == 0) return {};
        return createIndex(static_cast<int>(child.internalId() - 1), 0, quintptr(0));
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        if (!parent.isValid()) return static_cast<int>(rows_->size());
        if (parent.internalId() != 0 || parent.column() != 0) return 0;
        const auto at = details_.find(static_cast<std::size_t>(parent.row()));
        return at == details_.end() ? 0 : static_cast<int>(at->second.size());
    }
    int columnCount(const QModelIndex& = {}) const override { return static_cast<int>(columns_.size()); }
    bool hasChildren(const QModelIndex& parent = {}) const override { return rowCount(parent) > 0; }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return Qt::NoItemFlags;
        return index.internalId() == 0 ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const auto column = static_cast<std::size_t>(index.column());
        if (index.internalId() != 0) {
            const auto at = details_.find(static_cast<std::size_t>(index.internalId() - 1));
            if (at == details_.end() || index.row() >= static_cast<int>(at->second.size()) || column != 0)
                return {};
            const Detail& line = at->second[static_cast<std::size_t>(index.row())];
            if (role == kDetailRole) return line.texts;
            if (role == kDetailKindRole) return int(line.kind);
            return {};
        }
        const ActivityRow& r = row(static_cast<std::size_t>(index.row()));
        if (role == kKeyRole) return r.key;
        if (role == Qt::TextAlignmentRole && column < columns_.size())
            return QVariant::fromValue(columns_[column].alignment | Qt::AlignVCenter);
        if (role == Qt::DecorationRole && column == 0 && table_->chevronColumn() && r.hasChevron)
            return chevrons_[r.expanded ? 1 : 0];
        if (column >= r.cells.size() || column >= columns_.size()) return {};
        const ActivityCell& cell = r.cells[column];
        switch (role) {
        case Qt::DisplayRole:
            return cell.text;
        case Qt::ForegroundRole:
            return cell.color ? QVariant(QBrush(*cell.color)) : QVariant();
        case Qt::DecorationRole:
            return cell.icon.isNull() ? QVariant() : QVariant(cell.icon);
        case Qt::ToolTipRole:
            // A cut text reads in full as the tooltip.
            return cell.toolTip.isEmpty() && cell.textAsToolTip ? cell.text : cell.toolTip;
        case kIconAfterTextRole:
            return cell.iconAfterText;
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(columns_.size()))
            return {};
        const ActivityColumn& c = columns_[static_cast<std::size_t>(section)];
        switch (role) {
        case Qt::DisplayRole:
            return headings_.value(section);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(c.alignment | Qt::AlignVCenter);
        case Qt::ToolTipRole:
            return c.header;
        default:
            return {};
        }
    }

private:
    // Rows kept built: a few screens' worth.
    static constexpr std::size_t kBuiltRows = 2048;
    struct Detail {
        QStringList texts;
        DetailKind kind;
    };
    AccessActivityTable* table_;
    std::vector<ActivityColumn> columns_;
    QStringList headings_; // as shown
    std::shared_ptr<const ActivityRowSource> rows_;
    mutable std::unordered_map<std::size_t, ActivityRow> built_;
    std::map<std::size_t, std::vector<Detail>> details_;
    std::array<QIcon, 2> chevrons_;
};

std::vector<std::size_t> ActivityRowSource::expandedRows() const {
    std::vector<std::size_t> out;
    for (std::size_t r = 0; r < size(); ++r)
        if (row(r).expanded) out.push_back(r);
    return out;
}

void ActivityRowSource::visitColumn(std::size_t column, const CellVisitor& visit) const {
    for (std::size_t r = 0; r < size(); ++r) {
        const ActivityRow built = row(r);
        if (column < built.cells.size()) visit(built.cells[column].text, &built.cells[column].icon);
    }
}

std::vector<std::size_t> ActivityRowList::expandedRows() const {
    std::vector<std::size_t> out;
    for (std::size_t r = 0; r < rows_.size(); ++r)
        if (rows_[r].expanded) out.push_back(r);
    return out;
}

void ActivityRowList::visitColumn(std::size_t column, const CellVisitor& visit) const {
    for (const ActivityRow& row : rows_)
        if (column < row.cells.size()) visit(row.cells[column].text, &row.cells[column].icon);
}

QIcon dotIcon(const QColor& color) {
    return QIcon(new DotIconEngine(color));
}

AccessActivityTable::AccessActivityTable(int maximumHeight, QWidget* parent)
    : QTreeView(parent)
    , maximumHeight_(maximumHeight)
    , model_(new ActivityRowModel(this)) {
    setHeader(new TieredHeader(this));
    setModel(model_);
    setUniformRowHeights(true);
    showItemToolTipsAsText(this);
    setRootIsDecorated(false);
    setIndentation(0);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(new ActivityDelegate(this, &detailColumns_));
    setFont(rowFont(this));
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("QTreeView { border: 1px solid %1; border-radius: 8px; }")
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
    cellMeasures_.clear();
    model_->setColumns(columns_);
    for (int i = 0; i < static_cast<int>(columns_.size()); ++i)
        header()->setSectionResizeMode(i, QHeaderView::Fixed);
    applyColumnWidths();
    updateGeometry();
}

void AccessActivityTable::setDetailColumns(std::vector<ActivityColumn> columns) {
    detailColumns_ = std::move(columns);
}

void AccessActivityTable::setRows(std::vector<ActivityRow> rows) {
    setRowSource(std::make_shared<ActivityRowList>(std::move(rows)));
}

void AccessActivityTable::setRowSource(std::shared_ptr<const ActivityRowSource> rows) {
    cellMeasures_.clear();
    model_->setRows(std::move(rows), secondaryColor(palette()));
    // Detail lines span the row; rows of one height are laid out without
    // asking each its height.
    const std::vector<int> expanded = model_->expandedRows();
    setUniformRowHeights(expanded.empty());
    for (int r : expanded) {
        const QModelIndex parent = model_->index(r, 0);
        for (int line = 0; line < model_->rowCount(parent); ++line)
            setFirstColumnSpanned(line, parent, true);
        setExpanded(parent, true);
    }
    applyColumnWidths();
    updateHeight();
    updateGeometry();
}

int AccessActivityTable::rowCount() const {
    return model_->rowCount();
}

int AccessActivityTable::columnCount() const {
    return model_->columnCount();
}

ActivityRow AccessActivityTable::row(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    return model_->row(static_cast<std::size_t>(row));
}

QStringList AccessActivityTable::rowTexts(int row) const {
    QStringList texts;
    if (row < 0 || row >= rowCount()) return texts;
    for (int i = 0; i < model_->columnCount(); ++i)
        texts << model_->index(row, i).data().toString();
    return texts;
}

QModelIndex AccessActivityTable::cellIndex(int row, int column) const {
    return model_->index(row, column);
}

QRect AccessActivityTable::rowRect(int row) const {
    const QModelIndex index = model_->index(row, 0);
    if (!index.isValid()) return {};
    const QRect first = QTreeView::visualRect(index);
    if (!first.isValid()) return {};
    return {0, first.top(), viewport()->width(), first.height()};
}

QString AccessActivityTable::headingText(int column) const {
    return model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

bool AccessActivityTable::inSecondTier(int column) const {
    return std::any_of(secondTier_.begin(), secondTier_.end(),
                       [column](const TierCell& cell) { return cell.column == column; });
}

int AccessActivityTable::cellLines(int column) const {
    if (column < 0 || static_cast<std::size_t>(column) >= columns_.size() ||
        !columns_[static_cast<std::size_t>(column)].twoLines)
        return 1;
    if (twoTiers()) return inSecondTier(column) ? bandLines_[static_cast<std::size_t>(bandOf(column))] : 1;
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
    return bandTop(static_cast<int>(bandLines_.size()));
}

int AccessActivityTable::bandTop(int band) const {
    int top = firstTierHeight();
    for (int b = 0; b < band && b < static_cast<int>(bandLines_.size()); ++b)
        top += bandHeight(b);
    return top;
}

int AccessActivityTable::bandHeight(int band) const {
    return bandLines_[static_cast<std::size_t>(band)] * QFontMetrics(font()).height() + 4;
}

int AccessActivityTable::bandOf(int column) const {
    for (const TierCell& cell : secondTier_)
        if (cell.column == column) return cell.band;
    return 0;
}

// What the cells of `column` take, text (on two lines when `twoLines` and
// the column may break) and icon, over every row.
const AccessActivityTable::CellMeasure& AccessActivityTable::cellMeasure(std::size_t column,
                                                                         bool twoLines) const {
    if (cellMeasures_.size() != columns_.size()) cellMeasures_.assign(columns_.size(), {});
    const bool broken = twoLines && columns_[column].twoLines;
    std::optional<CellMeasure>& measure = cellMeasures_[column][broken ? 1 : 0];
    if (!measure) {
        const RowTextWidths textWidths(font());
        const auto decorationWidth = decorationWidths();
        // Many cells share their text (a day, a version): each text is
        // measured once; a text measured by its length costs less than
        // looking it up. The widths are tallied, not kept, one per row.
        QHash<QString, double> measured;
        std::map<double, std::size_t> tally;
        std::size_t cells = 0;
        model_->rows().visitColumn(column, [&](QStringView text, const QIcon* icon) {
            const double iconWidth = icon ? decorationWidth(*icon) : 0.0;
            double width = 0;
            if (text.size() <= elidableLength(0) && textWidths.byLength(text)) {
                width = broken ? evenBreak(text.toString(), textWidths).width
                               : textWidths.advance() * double(text.size());
            } else {
                const QString whole = text.toString();
                auto at = measured.constFind(whole);
                if (at == measured.constEnd()) {
                    const QString shown = elidableStart(whole, 0);
                    at = measured.insert(whole,
                                         broken ? evenBreak(shown, textWidths).width : textWidths(shown));
                }
                width = *at;
            }
            ++tally[width + iconWidth];
            ++cells;
        });
        measure.emplace();
        if (cells > 0) {
            measure->widest = tally.rbegin()->first;
            // The width most cells fit in: the 90th percentile, as the data tables take it.
            const auto k = static_cast<std::size_t>(std::floor(0.9 * static_cast<double>(cells - 1)));
            std::size_t seen = 0;
            for (const auto& [width, count] : tally) {
                seen += count;
                if (seen > k) {
                    measure->typical = width;
                    break;
                }
            }
        }
    }
    return *measure;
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
        const CellMeasure& cells = cellMeasure(i, fit == Fit::twoLineRows);
        need.widest = cells.widest ? std::ceil(*cells.widest) + 1 : 0;
        need.typical = std::ceil(cells.typical) + 1;
        // A heading wider than its column's cells wraps between its words
        // (the User Guide names the columns, so a heading is never cut).
        const double heading =
            headingsWrap ? std::ceil(widestHeadingPiece(c.header, headerMetrics)) : need.least;
        need.least = std::max(heading, need.widest);
    }
    return needs;
}

// Rows in two tiers: the first-tier columns fitted to the width as on
// two-line rows (their headings wrap, the names give way); where even they
// do not fit with every figure whole, the figures go to the second tier too
// and the first holds only the names. The second tier starts where the names
// start, each column as wide as its heading's longest word and its widest
// cell, on one line or else on two, side by side in bands one under the
// other as the width allows; a band's columns share what it leaves. Only a
// column wider than the whole room cuts its texts (with "…", whole in their
// tooltips). Returns the first tier's content widths (0 for the second
// tier's columns) and sets out the second tier.
std::vector<double> AccessActivityTable::fitTwoTiers(double available) {
    const QFontMetricsF headerMetrics(header()->font());
    const std::vector<ColumnNeed> needs = columnNeeds(Fit::headingsWrap);
    double flexibleLeast = kTwoLineFlexibleLeast;
    for (const ActivityColumn& c : columns_)
        if (c.width <= 0)
            flexibleLeast = std::max(flexibleLeast, std::ceil(widestHeadingPiece(c.header, headerMetrics)));
    const auto fitFirst = [&](bool figuresBelow, std::vector<std::size_t>& firstColumns,
                              std::vector<std::size_t>& secondColumns) {
        firstColumns.clear();
        secondColumns.clear();
        std::vector<ColumnNeed> first;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            // The chevron and the names stay in the first tier.
            const bool below = columns_[i].secondTier ||
                               (figuresBelow && columns_[i].width > 0 && !(chevronColumn_ && i == 0));
            (below ? secondColumns : firstColumns).push_back(i);
            if (!below) first.push_back(needs[i]);
        }
        std::vector<double> widths = fitColumnWidths(first, available, kColumnPadding, flexibleLeast);
        return std::make_pair(first, widths);
    };
    std::vector<std::size_t> firstColumns;
    std::vector<std::size_t> secondColumns;
    std::pair<std::vector<ColumnNeed>, std::vector<double>> firstFit =
        fitFirst(false, firstColumns, secondColumns);
    if (!showsWhole(firstFit.first, firstFit.second, available, kColumnPadding))
        firstFit = fitFirst(true, firstColumns, secondColumns);
    const std::vector<double>& firstWidths = firstFit.second;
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

    // Every column on one line where they all fit the room so, else on two
    // (where a column may break); where even that does not fit, in bands,
    // and a band whose columns fit on one line keeps to one.
    struct Placed {
        std::size_t column;
        double width;
        int lines;
    };
    std::vector<Placed> oneLine;
    std::vector<Placed> placed;
    for (std::size_t i : secondColumns) {
        const double heading = std::ceil(widestHeadingPiece(columns_[i].header, headerMetrics));
        const auto widthOn = [&](bool twoLines) {
            const auto widest = cellMeasure(i, twoLines).widest;
            // Wider than the whole room: cut, whole in the tooltips.
            return std::min(std::max(heading, widest ? std::ceil(*widest) : 0.0),
                            std::max(heading, room - kColumnPadding));
        };
        oneLine.push_back({i, widthOn(false), 1});
        placed.push_back(columns_[i].twoLines ? Placed{i, widthOn(true), 2} : oneLine.back());
    }
    const auto total = [](const std::vector<Placed>& cells, std::size_t from, std::size_t to) {
        double sum = 0;
        for (std::size_t k = from; k < to; ++k)
            sum += cells[k].width + kColumnPadding;
        return sum;
    };
    if (total(oneLine, 0, oneLine.size()) <= room) placed = oneLine;
    std::vector<std::size_t> bandStarts;
    double x = 0;
    for (std::size_t k = 0; k < placed.size(); ++k) {
        const double width = placed[k].width + kColumnPadding;
        if (bandStarts.empty() || (x > 0 && x + width > room)) {
            bandStarts.push_back(k);
            x = 0;
        }
        x += width;
    }
    bandStarts.push_back(placed.size());
    secondTier_.clear();
    bandLines_.clear();
    for (std::size_t b = 0; b + 1 < bandStarts.size(); ++b) {
        const std::size_t from = bandStarts[b];
        const std::size_t to = bandStarts[b + 1];
        if (total(oneLine, from, to) <= room)
            std::copy(oneLine.begin() + std::ptrdiff_t(from), oneLine.begin() + std::ptrdiff_t(to),
                      placed.begin() + std::ptrdiff_t(from));
        int lines = 1;
        for (std::size_t k = from; k < to; ++k) {
            lines = std::max(lines, placed[k].lines);
            secondTier_.push_back({static_cast<int>(placed[k].column), 0, 0, static_cast<int>(b)});
        }
        bandLines_.push_back(lines);
    }
    // A band's columns share what it leaves.
    for (std::size_t b = 0; b + 1 < bandStarts.size(); ++b) {
        double taken = 0;
        for (std::size_t k = bandStarts[b]; k < bandStarts[b + 1]; ++k)
            taken += placed[k].width + kColumnPadding;
        const double extra = std::max(0.0, room - taken) / double(bandStarts[b + 1] - bandStarts[b]);
        double at = namesStart;
        for (std::size_t k = bandStarts[b]; k < bandStarts[b + 1]; ++k) {
            const double width = placed[k].width + kColumnPadding + extra;
            secondTier_[k].x = static_cast<int>(std::lround(at));
            secondTier_[k].width = static_cast<int>(std::floor(width));
            at += width;
        }
    }
    return fitted;
}

bool AccessActivityTable::namesCut(const std::vector<double>& widths) const {
    for (std::size_t i = 0; i < columns_.size() && i < widths.size(); ++i) {
        if (columns_[i].width > 0 || (chevronColumn_ && i == 0)) continue;
        const auto widest = cellMeasure(i, false).widest;
        if (widest && std::ceil(*widest) > widths[i] + 0.5) return true;
    }
    return false;
}

bool AccessActivityTable::showsWhole(const std::vector<ColumnNeed>& needs, const std::vector<double>& widths,
                                     double available, double padding) const {
    double total = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        total += widths[i] + padding;
        if (needs[i].declared && !needs[i].userWidth && widths[i] + 0.5 < needs[i].widest - 1) return false;
    }
    return total <= available;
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
        (contentHeight() > maximumHeight_ || verticalScrollBar()->isVisible()))
        fitColumns(inside - verticalScrollBar()->sizeHint().width());
}

// Short columns as wide as their typical text (declared widths are a guide),
// the remaining column takes the rest, as in the data tables.
void AccessActivityTable::fitColumns(double available) {
    const QFontMetricsF headerMetrics(header()->font());
    // Too narrow for the headings on one line, or for every figure whole:
    // they wrap; narrower still, every row takes two lines and the names give
    // way; narrower still, the rows go to two tiers, before the table scrolls
    // sideways or cuts a figure.
    const int rowHeightBefore = rowHeight();
    const bool tiersBefore = twoTiers();
    bool twoLineRows = false;
    secondTier_.clear();
    bandLines_.clear();
    std::vector<ColumnNeed> needs = columnNeeds(Fit::oneLine);
    std::vector<double> fitted = fitColumnWidths(needs, available, kColumnPadding, kFlexibleLeast);
    if (!showsWhole(needs, fitted, available, kColumnPadding)) {
        needs = columnNeeds(Fit::headingsWrap);
        fitted = fitColumnWidths(needs, available, kColumnPadding, kFlexibleLeast);
    }
    const bool anyTwoLines =
        std::any_of(columns_.begin(), columns_.end(), [](const ActivityColumn& c) { return c.twoLines; });
    const bool anySecondTier =
        std::any_of(columns_.begin(), columns_.end(), [](const ActivityColumn& c) { return c.secondTier; });
    double padding = kColumnPadding;
    if ((anyTwoLines || anySecondTier) && !showsWhole(needs, fitted, available, kColumnPadding)) {
        twoLineRows = true;
        padding = kTwoLineColumnPadding;
        // The names give way, but never past their heading's longest word.
        double flexibleLeast = kTwoLineFlexibleLeast;
        for (const ActivityColumn& c : columns_)
            if (c.width <= 0)
                flexibleLeast =
                    std::max(flexibleLeast, std::ceil(widestHeadingPiece(c.header, headerMetrics)));
        needs = columnNeeds(Fit::twoLineRows);
        fitted = fitColumnWidths(needs, available, kTwoLineColumnPadding, flexibleLeast);
        if (anySecondTier && !showsWhole(needs, fitted, available, kTwoLineColumnPadding)) {
            twoLineRows = false;
            padding = kColumnPadding;
            fitted = fitTwoTiers(available);
        } else if (anySecondTier && namesCut(fitted)) {
            // Two-line rows that cut the names to a few letters ("Anna K…")
            // give way to two tiers where those show them whole.
            std::vector<double> tiered = fitTwoTiers(available);
            if (!namesCut(tiered)) {
                twoLineRows = false;
                padding = kColumnPadding;
                fitted = std::move(tiered);
            } else {
                secondTier_.clear();
                bandLines_.clear();
            }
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
        model_->setHeading(column,
                           wrappedHeading(columns_[i].header, headerMetrics, std::max(0, section - margin)));
    }
    // The second tier's headings in the header's second band, a line of
    // headings for each band of the rows' second tier.
    std::vector<TieredHeader::Heading> headings;
    std::vector<int> bandLines(bandLines_.size(), 1);
    for (const TierCell& cell : secondTier_) {
        const ActivityColumn& c = columns_[static_cast<std::size_t>(cell.column)];
        const QString lines = wrappedHeading(c.header, headerMetrics, std::max(0, cell.width - margin));
        int& band = bandLines[static_cast<std::size_t>(cell.band)];
        band = std::max(band, int(lines.count(u'\n')) + 1);
        headings.push_back({cell.x, cell.width, c.header, lines, c.alignment});
    }
    const int lineHeight = QFontMetrics(header()->font()).height();
    std::vector<int> bandTops;
    int bandsHeight = 0;
    for (int lines : bandLines) {
        bandTops.push_back(bandsHeight);
        bandsHeight += lines * lineHeight + margin + 2;
    }
    for (std::size_t k = 0; k < headings.size(); ++k) {
        const auto band = static_cast<std::size_t>(secondTier_[k].band);
        headings[k].top = bandTops[band];
        headings[k].height = bandLines[band] * lineHeight + margin + 2;
    }
    static_cast<TieredHeader*>(header())->setSecondTier(std::move(headings), bandsHeight);
    // Headings that wrap make the header taller: the table grows by it once
    // this layout pass is over.
    if (header()->sizeHint().height() != headerHeight)
        QMetaObject::invokeMethod(this, &AccessActivityTable::updateHeight, Qt::QueuedConnection);
}

QRect AccessActivityTable::visualRect(const QModelIndex& index) const {
    if (!twoTiers() || !index.isValid() || index.parent().isValid() || !inSecondTier(index.column()))
        return QTreeView::visualRect(index);
    const QRect row = QTreeView::visualRect(index.siblingAtColumn(0));
    if (!row.isValid()) return {};
    for (const TierCell& cell : secondTier_)
        if (cell.column == index.column())
            return {cell.x - horizontalOffset(), row.top() + bandTop(cell.band), cell.width,
                    bandHeight(cell.band)};
    return {};
}

QModelIndex AccessActivityTable::indexAt(const QPoint& point) const {
    const QModelIndex index = QTreeView::indexAt(point);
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
    QTreeView::drawRow(painter, option, index);
    if (!twoTiers() || index.parent().isValid()) return;
    for (const TierCell& cell : secondTier_) {
        const QModelIndex at = index.siblingAtColumn(cell.column);
        QStyleOptionViewItem cellOption = option;
        cellOption.rect = visualRect(at);
        cellOption.viewItemPosition = QStyleOptionViewItem::OnlyOne;
        itemDelegateForIndex(at)->paint(painter, cellOption, at);
    }
    const QRect row = QTreeView::visualRect(index.siblingAtColumn(0));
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
    for (int i = 0; i < model_->rowCount() && height <= maximumHeight_; ++i) {
        const QModelIndex index = model_->index(i, 0);
        height += indexRowSizeHint(index);
        for (int c = 0; c < model_->rowCount(index) && isExpanded(index); ++c)
            height += indexRowSizeHint(model_->index(c, 0, index));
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
    QTreeView::resizeEvent(event);
    applyColumnWidths();
}

// The rows' width changes without the table's when its scroll bar comes or
// goes: the columns are fitted to it again.
bool AccessActivityTable::viewportEvent(QEvent* event) {
    const bool handled = QTreeView::viewportEvent(event);
    if (event->type() == QEvent::Resize) {
        const int width = viewport()->width();
        if (width != fittedViewportWidth_) {
            fittedViewportWidth_ = width;
            applyColumnWidths();
        }
    }
    return handled;
}

// Another font (the desktop's system font changed) measures every cell anew.
void AccessActivityTable::changeEvent(QEvent* event) {
    QTreeView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        cellMeasures_.clear();
        applyColumnWidths();
        updateGeometry();
        QMetaObject::invokeMethod(this, &AccessActivityTable::updateHeight, Qt::QueuedConnection);
    }
}

void AccessActivityTable::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid() && !index.parent().isValid()) {
        const ActivityRow& row = model_->row(static_cast<std::size_t>(index.row()));
        const QString key = row.key;
        const int x = event->position().toPoint().x() + horizontalOffset();
        // The chevron's hit area reaches a little beyond its column.
        if (chevronColumn_ && row.hasChevron && x < kChevronColumnWidth + 4) {
            emit chevronClicked(key);
        } else {
            emit rowClicked(key);
        }
        event->accept();
        return;
    }
    QTreeView::mousePressEvent(event);
}

} // namespace quorvane
