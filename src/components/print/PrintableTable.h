#pragma once

// One page's share of a list of rows, printed in a compact style and fitted
// to a target width: a grey header row of the column labels, then one row per
// item, each followed by a thin rule. A table too tall for the sheet is cut
// between rows and continues, under a repeated header row, on the next sheet.

#include "components/print/PrintPage.h"
#include "components/table/ColumnFit.h"

#include <QString>
#include <QStringList>
#include <concepts>
#include <functional>
#include <optional>
#include <ranges>
#include <type_traits>
#include <vector>

namespace quorvane {

class PrintTextLayout;

// What the printed table reads of a column.
struct PrintTableColumn {
    QString label;
    bool numeric = false;        // figures print in the fixed-pitch face
    std::optional<double> width; // preferred width in points; none counts as 140
    Qt::Alignment alignment = Qt::AlignLeft;
};

// Column widths fitted to `targetWidth`: the preferred widths (140 when
// absent) scaled by one factor so that they plus 6 pt of padding per column
// fill the target, none below 12 pt. Preferred widths that add up to 0 or
// less are kept as they are.
std::vector<double> printableColumnWidths(const std::vector<std::optional<double>>& widths,
                                          double targetWidth);

// Column widths fitted to `targetWidth` and to the cells: a column with a
// preferred width whose cells are short gets the width of its widest cell
// (an address or a time prints whole), one with longer cells its preferred
// width while there is room; the columns without a preferred width (the long
// texts) take the rest, at least `kLongTextLeast` each. No column is narrower
// than the widest word of its label. Widths that still fill less than the
// target grow, and widths beyond it shrink, in proportion (none below 12 pt).
std::vector<double> fittedPrintColumnWidths(const std::vector<ColumnNeed>& needs, double targetWidth);

namespace print_detail {
inline std::optional<double> columnWidth(const auto& width) {
    using W = std::remove_cvref_t<decltype(width)>;
    if constexpr (std::is_arithmetic_v<W>)
        return static_cast<double>(width);
    else if (width)
        return static_cast<double>(*width);
    else
        return std::nullopt;
}
inline Qt::Alignment columnAlignment(const auto& alignment) {
    if constexpr (std::is_convertible_v<decltype(alignment), Qt::Alignment>)
        return Qt::Alignment(alignment);
    else
        return qtAlignment(alignment); // found by argument-dependent lookup
}
} // namespace print_detail

// A table column definition: label, accessor (row → cell text), numericSort,
// width and alignment. Sort keys and custom cell views are not printed.
template <typename Column, typename Row>
concept PrintableColumnOf = requires(const Column& column, const Row& row) {
    { column.label } -> std::convertible_to<QString>;
    { column.accessor(row) } -> std::convertible_to<QString>;
    { column.numericSort } -> std::convertible_to<bool>;
    print_detail::columnWidth(column.width);
    print_detail::columnAlignment(column.alignment);
};

class PrintableTable : public PrintBlock {
public:
    static constexpr double kHorizontalPadding = 3;
    static constexpr double kHeaderVerticalPadding = 3;
    static constexpr double kCellVerticalPadding = 2;
    static constexpr int kMaxCellLines = 2;
    // The least a column without a preferred width (a description) gets.
    static constexpr double kLongTextLeast = 200;
    // Cells measured to fit the columns: at most this many rows, spread over the table.
    static constexpr std::size_t kMeasuredRows = 2000;

    // `cells` holds one list of cell texts per row, in column order.
    PrintableTable(std::vector<PrintTableColumn> columns, std::vector<QStringList> cells, double targetWidth);

    // From the columns of a data table and this page's rows.
    template <typename Columns, std::ranges::input_range Rows>
    requires PrintableColumnOf<std::ranges::range_value_t<Columns>, std::ranges::range_value_t<Rows>>
    PrintableTable(const Columns& columns, const Rows& items, double targetWidth)
        : PrintableTable(printColumns(columns), cellTexts(columns, items), targetWidth) {}

    const std::vector<PrintTableColumn>& columns() const { return columns_; }
    const std::vector<QStringList>& cells() const { return cells_; }
    double targetWidth() const { return targetWidth_; }
    const std::vector<double>& columnWidths() const { return widths_; }
    // Cell frames plus padding: the target width unless the 12 pt floor raised a column.
    double rowWidth() const;

    // After layout: the height of the header row and of each data row, each
    // with the rule below it. The table is their sum.
    double headerHeight() const;
    std::vector<double> rowHeights() const;
    // The same table over rows [begin, end) only; laid out when this one is.
    PrintableTable rows(std::size_t begin, std::size_t end) const;

    // Lays the table out once; later layouts reuse it. A long table can
    // report its progress: `progress(done, total)` is asked every few rows
    // and stops the layout by answering false (the table then stays not laid
    // out). False when stopped.
    using LayoutProgress = std::function<bool(std::size_t done, std::size_t total)>;
    bool layoutRows(const LayoutProgress& progress = {});
    bool isLaidOut() const { return laidOut_; }

    double naturalWidth() const override { return rowWidth(); }
    double layout(double width) override;
    void paint(QPainter& painter, QPointF topLeft) const override;
    Split split(double maxHeight) const override;

private:
    template <typename Columns> static std::vector<PrintTableColumn> printColumns(const Columns& columns) {
        std::vector<PrintTableColumn> result;
        for (const auto& column : columns)
            result.push_back({QString(column.label), bool(column.numericSort),
                              print_detail::columnWidth(column.width),
                              print_detail::columnAlignment(column.alignment)});
        return result;
    }
    template <typename Columns, typename Rows>
    static std::vector<QStringList> cellTexts(const Columns& columns, const Rows& items) {
        std::vector<QStringList> rows;
        for (const auto& item : items) {
            QStringList row;
            for (const auto& column : columns)
                row.push_back(QString(column.accessor(item)));
            rows.push_back(std::move(row));
        }
        return rows;
    }

    struct RowLayout {
        std::vector<std::shared_ptr<PrintTextLayout>> cells;
        double height = 0;
    };
    RowLayout layoutRow(const QStringList& texts, bool header) const;

    PrintableTable(std::vector<PrintTableColumn> columns, std::vector<QStringList> cells, double targetWidth,
                   std::vector<double> widths);
    std::vector<double> fitWidths() const;

    std::vector<PrintTableColumn> columns_;
    std::vector<QStringList> cells_;
    double targetWidth_;
    std::vector<double> widths_;
    RowLayout headerRow_;
    std::vector<RowLayout> rows_;
    bool laidOut_ = false;
};

} // namespace quorvane
