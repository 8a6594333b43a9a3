#pragma once

// The rows of one page of a data table: a slice [first, end) of the shown
// order (positions into an immutable TableSource). The table swaps in a new
// order or page with one model reset; cell texts are produced when asked for.

#include "components/table/TableSource.h"

#include <QAbstractTableModel>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace quorvane {

// The start of `text`, at most `limit` characters followed by "…" in place of
// the rest (never cutting a character in two); the text itself when shorter.
QString textStart(const QString& text, qsizetype limit);
// (`utf8Start`, which reads the start of a UTF-8 text, is in DataTableColumn.h.)

class DataTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        SortValueRole = Qt::UserRole + 1, // double for numeric columns, else the text
        RowIdRole,                        // the row's identifier (qulonglong)
        SourceRowRole,                    // the row's position in the caller's order (qulonglong)
        SelectedRole,                     // bool
        CustomCellRole,                   // bool: the column draws its own cells
    };

    // A cell shows two lines at most: of a longer text the page keeps this
    // many characters (copies and exports read the whole text from the source).
    static constexpr qsizetype kShownTextLimit = 10'000;

    explicit DataTableModel(QObject* parent = nullptr);

    // `order` null: every row in the caller's order.
    void setPage(TableSourcePtr source, std::shared_ptr<const RowOrder> order, std::size_t first,
                 std::size_t end);
    // `isSelected(index)`: whether the row at this index of the shown rows is selected.
    void setSelectionTest(std::function<bool(std::size_t)> isSelected) {
        isSelected_ = std::move(isSelected);
    }
    // The selection changed: every shown cell's SelectedRole may differ.
    void selectionChanged();

    const TableSourcePtr& source() const { return source_; }
    // Position in the caller's order of the row at `modelRow`.
    std::size_t sourceRow(int modelRow) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    TableSourcePtr source_;
    std::shared_ptr<const RowOrder> order_;
    std::size_t first_ = 0;
    std::size_t end_ = 0;
    std::function<bool(std::size_t)> isSelected_;
    // The page's display texts, made on first use: a table measures and
    // paints its cells often, and a very long text is costly to make.
    mutable std::vector<std::optional<QString>> shownTexts_;
};

} // namespace quorvane
