#pragma once

// The rows and columns of a data table behind one type-erased, immutable
// snapshot. The table's model, its sort and search workers and its copy and
// export code read rows through it by position (0 … size-1 in the caller's
// order), so none of them is a template. A snapshot is shared between the GUI
// thread and the workers and never changes; new rows make a new snapshot.

#include "components/table/DataTableColumn.h"

#include <QHash>
#include <QString>
#include <concepts>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace quorvane {

// The positions of the rows a table shows, in the order it shows them.
using RowOrder = std::vector<std::uint32_t>;

struct TableColumnInfo {
    QString label;
    bool numericSort = false;
    bool hasSortValue = false;
    std::optional<double> width;
    ColumnAlignment alignment = ColumnAlignment::leading;
    bool customCell = false;
    bool hasToolTip = false;
    std::optional<ColumnKind> kind;
    bool longText = false; // its texts may run to millions of characters (it gives a start for display)
};

// The collation rank of every row's text in one column: texts the collation
// cannot tell apart share a rank. Worked out by the sort worker the first
// time the whole table is sorted by the column and kept with the snapshot, so
// that sorting by the column again (the other way, or after a search) only
// orders numbers. `locale` names the collation it was made with.
struct TextRanks {
    QString locale;
    std::vector<std::uint32_t> rank; // by row
    std::uint32_t count = 0;         // distinct ranks
};

class TableSource {
public:
    virtual ~TableSource() = default;
    TableSource(const TableSource&) = delete;
    TableSource& operator=(const TableSource&) = delete;

    // The column's kept ranks, null until a sort has kept them. Any thread.
    std::shared_ptr<const TextRanks> textRanks(int column) const {
        const std::lock_guard lock(ranksMutex_);
        const auto c = static_cast<std::size_t>(column);
        return c < ranks_.size() ? ranks_[c] : nullptr;
    }
    void keepTextRanks(int column, std::shared_ptr<const TextRanks> ranks) const {
        const std::lock_guard lock(ranksMutex_);
        const auto c = static_cast<std::size_t>(column);
        if (c >= ranks_.size()) ranks_.resize(c + 1);
        ranks_[c] = std::move(ranks);
    }

    std::size_t size() const { return size_; }
    int columnCount() const { return static_cast<int>(columns_.size()); }
    const TableColumnInfo& column(int c) const { return columns_[static_cast<std::size_t>(c)]; }
    const std::vector<TableColumnInfo>& columns() const { return columns_; }

    // Any thread.
    virtual QString text(std::size_t row, int column) const = 0;
    virtual double sortValue(std::size_t row, int column) const = 0; // columns with hasSortValue
    virtual std::uint64_t rowId(std::size_t row) const = 0;
    // The cell text for display: the whole text when it has at most `limit`
    // characters, else a start of it longer than `limit`.
    virtual QString shownText(std::size_t row, int column, qsizetype /*limit*/) const {
        return text(row, column);
    }
    // The hover help of a cell: its text unless the column says otherwise.
    virtual QString toolTip(std::size_t row, int column) const { return text(row, column); }
    // GUI thread; only for columns with customCell.
    virtual void paintCell(QPainter& painter, const QRect& rect, std::size_t row, int column) const = 0;

protected:
    TableSource(std::vector<TableColumnInfo> columns, std::size_t size)
        : columns_(std::move(columns))
        , size_(size) {}

private:
    std::vector<TableColumnInfo> columns_;
    std::size_t size_ = 0;
    mutable std::mutex ranksMutex_;
    mutable std::vector<std::shared_ptr<const TextRanks>> ranks_; // by column
};

using TableSourcePtr = std::shared_ptr<const TableSource>;

template <typename E>
concept HasIntegralId = requires(const E& e) {
    requires std::is_integral_v<std::remove_cvref_t<decltype(e.id)>>;
};

// Rows without an `id` (aggregates: a client's totals, a target's) are named
// by what identifies them: `rowKey(row)`, a text no other row of the same
// table shares. A row's identifier must not be its position: the position
// changes with the date window, a recompute or new rows, and a selection
// kept by position would move to another row.
template <typename E>
concept HasRowKey = requires(const E& e) {
    { rowKey(e) } -> std::convertible_to<QString>;
};

template <typename E>
concept IdentifiableRow = HasIntegralId<E> || HasRowKey<E>;

// The identifier of a keyed row: a 64-bit hash of its key, the same in every
// snapshot, so the rows of a new snapshot keep the identifiers of the same
// rows before. Worked out when asked, from the row: a table of two million
// clients neither holds their names a second time nor names them all on the
// GUI thread when its rows arrive. (Two keys of one table share a hash about
// once in 10^7 tables of two million rows: both rows would then select
// together.)
inline std::uint64_t rowKeyId(const QString& key) {
    const auto hash = static_cast<std::uint64_t>(qHash(QStringView(key), std::size_t{0x51ed270b27d6e4a1}));
    return hash == 0 ? 1 : hash;
}

// The same from a key's bytes, for rows that name them (`rowKeyBytes(row)`):
// no text made for each row a selection is looked for in.
inline std::uint64_t rowKeyId(std::string_view keyBytes) {
    const auto hash = static_cast<std::uint64_t>(
        qHashBits(keyBytes.data(), keyBytes.size(), std::size_t{0x51ed270b27d6e4a1}));
    return hash == 0 ? 1 : hash;
}

template <typename E> using DataTableColumns = std::vector<DataTableColumn<E>>;
template <typename E> using SharedColumns = std::shared_ptr<const DataTableColumns<E>>;

template <typename E> std::vector<TableColumnInfo> describeColumns(const DataTableColumns<E>& columns) {
    std::vector<TableColumnInfo> out;
    out.reserve(columns.size());
    for (const auto& c : columns)
        out.push_back({c.label, c.numericSort, static_cast<bool>(c.sortValue), c.width, c.alignment,
                       static_cast<bool>(c.renderView), static_cast<bool>(c.toolTip), c.kind,
                       static_cast<bool>(c.shownText)});
    return out;
}

// Typed access for the code that hands rows back to the caller.
template <typename E> class TypedTableSource : public TableSource {
    static_assert(IdentifiableRow<E>, "a table's row needs an integral `id` or a `rowKey`");

public:
    virtual const E& row(std::size_t i) const = 0;
    const DataTableColumns<E>& typedColumns() const { return *columns_; }

    QString text(std::size_t r, int c) const override {
        const auto& col = (*columns_)[static_cast<std::size_t>(c)];
        return col.accessor ? col.accessor(row(r)) : QString();
    }
    QString shownText(std::size_t r, int c, qsizetype limit) const override {
        const auto& col = (*columns_)[static_cast<std::size_t>(c)];
        return col.shownText ? col.shownText(row(r), limit) : text(r, c);
    }
    double sortValue(std::size_t r, int c) const override {
        const auto& col = (*columns_)[static_cast<std::size_t>(c)];
        return col.sortValue ? col.sortValue(row(r)) : 0.0;
    }
    QString toolTip(std::size_t r, int c) const override {
        const auto& col = (*columns_)[static_cast<std::size_t>(c)];
        return col.toolTip ? col.toolTip(row(r)) : text(r, c);
    }
    // Rows with an integral `id` (log entries) are identified by it, other
    // rows by their key's (`rowKeyId`).
    std::uint64_t rowId(std::size_t r) const override {
        if constexpr (HasIntegralId<E>)
            return static_cast<std::uint64_t>(row(r).id);
        else if constexpr (requires(const E& e) { rowKeyBytes(e); })
            return rowKeyId(std::string_view(rowKeyBytes(row(r))));
        else
            return rowKeyId(rowKey(row(r)));
    }
    void paintCell(QPainter& painter, const QRect& rect, std::size_t r, int c) const override {
        const auto& col = (*columns_)[static_cast<std::size_t>(c)];
        if (col.renderView) col.renderView(painter, rect, row(r));
    }

protected:
    TypedTableSource(SharedColumns<E> columns, std::size_t size)
        : TableSource(describeColumns(*columns), size)
        , columns_(std::move(columns)) {}

private:
    SharedColumns<E> columns_;
};

// Over any random-access collection of E: an EntryView<E> (which keeps its
// entries alive), a std::vector<E>, a std::span over data that outlives the table.
template <typename E, typename Items> class ItemsTableSource final : public TypedTableSource<E> {
public:
    ItemsTableSource(Items items, SharedColumns<E> columns)
        : TypedTableSource<E>(std::move(columns), static_cast<std::size_t>(items.size()))
        , items_(std::move(items)) {}

    const E& row(std::size_t i) const override { return items_[i]; }

private:
    Items items_;
};

// The rows of another snapshot under new columns (the same rows, told anew),
// without copying them.
template <typename E> class RecolumnedTableSource final : public TypedTableSource<E> {
public:
    RecolumnedTableSource(std::shared_ptr<const TypedTableSource<E>> rows, SharedColumns<E> columns)
        : TypedTableSource<E>(std::move(columns), rows->size())
        , rows_(std::move(rows)) {}

    const E& row(std::size_t i) const override { return rows_->row(i); }
    const std::shared_ptr<const TypedTableSource<E>>& rows() const { return rows_; }

private:
    std::shared_ptr<const TypedTableSource<E>> rows_;
};

template <typename E>
std::shared_ptr<const TypedTableSource<E>>
recolumnedTableSource(std::shared_ptr<const TypedTableSource<E>> rows, SharedColumns<E> columns) {
    // Never a chain: the rows of a recolumned snapshot are those beneath it.
    if (const auto* again = dynamic_cast<const RecolumnedTableSource<E>*>(rows.get())) rows = again->rows();
    return std::make_shared<const RecolumnedTableSource<E>>(std::move(rows), std::move(columns));
}

template <typename E, typename Items>
std::shared_ptr<const TypedTableSource<E>> makeTableSource(Items items, SharedColumns<E> columns) {
    return std::make_shared<const ItemsTableSource<E, std::decay_t<Items>>>(std::move(items),
                                                                            std::move(columns));
}

} // namespace quorvane
