/*
 * Serves one page of a table to Qt's views by turning a model row into a position among the shown
 * rows, and that into a row of the source. `setPage` replaces source, order and slice together
 * inside a reset, and the later reads rely on these agreeing. Display texts are shortened and
 * cached per cell until the next page, while sort values are read from the source each time.
 */
#include "components/table/DataTableModel.h"

#include "components/table/sorting/TableWork.h"
#include "model/text/Utf8Chars.h"

#include <QFont>
#include <QFontDatabase>
#include <algorithm>

namespace quorvane {

QString textStart(const QString& text, qsizetype limit) {
    if (text.size() <= limit) return text;
    // `limit` counts UTF-16 units, so a pair may straddle it: if the unit at `limit - 1` opens a
    // pair, the cut moves back by one. The test for `limit > 0` keeps `at()` from index -1.
    const qsizetype cut = limit > 0 && text.at(limit - 1).isHighSurrogate() ? limit - 1 : limit;
    return text.first(cut) + QChar(0x2026);
}

QString utf8Start(std::string_view text, qsizetype limit) {
    // A character takes four bytes at most: these hold more than `limit`.
    text = utf8::startWithin(text, 4 * (static_cast<std::size_t>(std::max<qsizetype>(limit, 0)) + 2));
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

DataTableModel::DataTableModel(QObject* parent)
    : QAbstractTableModel(parent) {}

void DataTableModel::setPage(TableSourcePtr source, std::shared_ptr<const RowOrder> order, std::size_t first,
                             std::size_t end) {
    beginResetModel();
    source_ = std::move(source);
    order_ = std::move(order);
    first_ = first;
    // An `end` before `first` makes an empty page; otherwise the unsigned difference in `rowCount`
    // would wrap.
    end_ = std::max(first, end);
    // Comes after the new fields are set, as both counts are read from them; it also drops the old
    // page's texts.
    shownTexts_.assign(static_cast<std::size_t>(rowCount()) * static_cast<std::size_t>(columnCount()),
                       std::nullopt);
    endResetModel();
}

void DataTableModel::selectionChanged() {
    // An empty page has no valid corner index to announce.
    if (rowCount() == 0 || columnCount() == 0) return;
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                     {SelectedRole, Qt::BackgroundRole});
}

// With `first_` 100, model row 3 is shown position 103, and the order, if there is one, says which
// source row stands there. The row is not checked, so it must lie on the page.
std::size_t DataTableModel::sourceRow(int modelRow) const {
    const std::size_t i = first_ + static_cast<std::size_t>(modelRow);
    return order_ ? (*order_)[i] : i;
}

int DataTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !source_) return 0;
    return static_cast<int>(end_ - first_);
}

int DataTableModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || !source_) return 0;
    return source_->columnCount();
}

QVariant DataTableModel::data(const QModelIndex& index, int role) const {
    // Also covers a missing source: the model then has no rows, so no index passes.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const std::size_t row = sourceRow(index.row());
    const int column = index.column();
    const TableColumnInfo& info = source_->column(column);
    switch (role) {
    case Qt::DisplayRole: {
        // The cache runs row by row: with 3 columns, row 2 column 1 is slot 7.
        std::optional<QString>& shown =
            shownTexts_[static_cast<std::size_t>(index.row()) * static_cast<std::size_t>(columnCount()) +
                        static_cast<std::size_t>(column)];
        if (!shown) shown = textStart(source_->shownText(row, column, kShownTextLimit), kShownTextLimit);
        return *shown;
    }
    case Qt::ToolTipRole: {
        const QString help = source_->toolTip(row, column);
        return help.isEmpty() ? QVariant() : QVariant(help);
    }
    case Qt::TextAlignmentRole:
        // A centred column is drawn leading; only trailing columns move.
        return QVariant::fromValue(Qt::Alignment(
            (info.alignment == ColumnAlignment::trailing ? Qt::AlignTrailing : Qt::AlignLeading) |
            Qt::AlignVCenter));
    case Qt::FontRole:
        if (info.numericSort) {
            QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
            font.setStyleHint(QFont::Monospace);
            font.setFixedPitch(true);
            return font;
        }
        return {};
    case SortValueRole:
        // The source's own sort value comes first, then a key made from the text. Both text cases
        // read the full text, not the shortened one on display.
        if (info.hasSortValue) return source_->sortValue(row, column);
        if (info.numericSort) return numericSortKey(source_->text(row, column));
        return source_->text(row, column);
    case RowIdRole:
        return QVariant::fromValue<qulonglong>(source_->rowId(row));
    case SourceRowRole:
        return QVariant::fromValue<qulonglong>(row);
    case SelectedRole:
        // The test takes the position among the shown rows, not the source row the other roles
        // use.
        return isSelected_ ? isSelected_(first_ + static_cast<std::size_t>(index.row())) : false;
    case CustomCellRole:
        return info.customCell;
    default:
        return {};
    }
}

QVariant DataTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!source_ || section < 0) return {};
    if (orientation == Qt::Vertical) {
        if (section >= rowCount() || role != Qt::DisplayRole) return {};
        // Row numbers run on across pages: with `first_` 100 the top row is 101.
        return static_cast<qulonglong>(first_ + static_cast<std::size_t>(section) + 1);
    }
    if (section >= source_->columnCount()) return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return source_->column(section).label;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeading | Qt::AlignVCenter));
    default:
        return {};
    }
}

Qt::ItemFlags DataTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // `ItemIsSelectable` is left out, so Qt's own selection doesn't take the cells; `SelectedRole`
    // carries the selection.
    return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

} // namespace quorvane
