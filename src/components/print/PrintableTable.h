#pragma once

// One page's share of a list of rows, printed in a compact style and fitted
// to a target width: a grey header row of the column labels, then one row per
// item, each followed by a thin rule. A table too tall for the sheet is cut
// between rows and continues, under a repeated header row, on the next sheet.

#include "components/print/PrintPage.h"
#include "components/print/PrintText.h"
#include "components/table/DataTableColumn.h"

#include <QString>
#include <QStringList>
#include <concepts>
#include <functional>
#include <optional>
#include <ranges>
#include <type_traits>
#include <vector>

namespace quorvane {

// What the printed table reads of a column.
struct PrintTableColumn {
    QString label;
    bool numeric = false;        // figures print in the fixed-pitch face
    std::optional<double> width; // preferred width in points, for a table without rows; none counts as 140
    Qt::Alignment alignment = Qt::AlignLeft;
    // What the cells are; none: a numeric column is a figure, one without a
    // preferred width the long text, any other a figure when every cell with
    // text looks like one (looksLikeFigure), else a name.
    std::optional<ColumnKind> kind{};
};

// Column widths fitted to `targetWidth`: the preferred widths (140 when
// absent) scaled by one factor so that they plus 6 pt of padding per column
// fill the target, none below 12 pt. Preferred widths that add up to 0 or
// less are kept as they are. For a table without rows.
std::vector<double> printableColumnWidths(const std::vector<std::optional<double>>& widths,
                                          double targetWidth);

// A cell that reads as a figure: digits with their separators, a unit or a
// short month or day-half ("29.8 ms", "Mar 5, 2024 2:07:09 PM",
// "2024/03/05 0時33分08秒"), an address or an id ("192.168.10.42", "fe80::1",
// "3f2a9c1e"); not a word ("Disconnect") nor a name with a number in it
// ("MacBook-Pro-31").
bool looksLikeFigure(const QString& text);
// A cell without digits and at most three letters ("-", "—", "n/a"): fits a
// column of figures as well as one of names.
bool isPlaceholder(const QString& text);

// What one column of a page needs, measured in points.
struct PrintColumnNeed {
    ColumnKind kind = ColumnKind::name;
    bool empty = false;    // no cell on the page has text
    double label = 0;      // the label on one line
    double labelWord = 0;  // the widest piece of the label it cannot break inside
    double oneLine = 0;    // the widest cell on one line
    double twoLines = 0;   // the least width that holds every cell in two lines (printBreakPositions)
    double threeLines = 0; // the same in three lines, a word too wide for them broken inside (marked)
    double figureWord = 0; // the widest figure, address or time inside a name's words
    double floor = 0;      // the long text: its share of the row, which it never gives way below
};

// Content widths (padding excluded) that fill `targetWidth` with 6 pt of
// padding per column. A figure is as wide as its widest cell, never less; an
// empty column no wider than its label. While the page has room every label
// stays on one line and every name too, and the long text gets
// kLongTextLeast (or its widest cell); then the labels of figures and empty
// columns wrap between words, then the names take two lines, then the long
// text gives way down to the widest name (never below its floor), then the
// names take three lines and the long text its least, then the names give
// way toward their least (never below a figure inside a name), breaking
// marked over their rows' lines; the long text takes what is left, wrapping
// over as many lines as it needs. When even that is too wide, the row is
// wider than the target (its page is shrunk), but never more than a page
// may shrink (kLeastPageScale): beyond that the widest columns give way,
// figures too.
std::vector<double> fitPrintColumns(const std::vector<PrintColumnNeed>& needs, double targetWidth);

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
    // A name wraps over up to three lines, or as many as its row takes for
    // its other cells, before its last line gives way ("…"), a word wider
    // than its column broken inside with the continuation mark; the long text over as many as it needs, up to
    // a bound that keeps its row on one sheet (a text of a million characters shows its start).
    static constexpr int kMaxNameLines = 3;
    static constexpr int kMaxTextLines = 40;
    // What the long text gets, or its widest cell, while the names have room.
    static constexpr double kLongTextLeast = 200;
    // A name's word up to this wide gets the room to stay whole while the
    // row has it (in a row that gave way it breaks, marked, as any word
    // wider than its column); a longer one (a host name, a token) breaks,
    // marked, rather than hold its column and its page that wide.
    static constexpr double kLongestUnbrokenName = 150;
    // The least the long text and a name give way to, or their widest cell.
    static constexpr double kLongTextFloor = 72;
    static constexpr double kNameFloor = 48;

    // How a data cell of a column of `kind` is laid out at `width`.
    static PrintTextLayout::Options cellOptions(ColumnKind kind, double width);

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
    // Fitted to every row of the table on first use (fitPrintColumns).
    const std::vector<double>& columnWidths() const;
    // The needs the widths were fitted to, measured over every row.
    std::vector<PrintColumnNeed> columnNeeds() const;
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
        for (const auto& column : columns) {
            PrintTableColumn printed{QString(column.label), bool(column.numericSort),
                                     print_detail::columnWidth(column.width),
                                     print_detail::columnAlignment(column.alignment)};
            if constexpr (requires { column.kind; }) printed.kind = column.kind;
            result.push_back(std::move(printed));
        }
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

    struct Fit {
        std::vector<double> widths;
        std::vector<ColumnKind> kinds; // a column of figures: its cells never wrap
    };
    PrintableTable(std::vector<PrintTableColumn> columns, std::vector<QStringList> cells, double targetWidth,
                   std::optional<Fit> fit);
    // Shares the width the names and the long text were given among them
    // again, by the lines each saves on this table's rows, when that makes
    // the table markedly shorter: a column as wide as its lines need, a
    // name over the lines its row takes anyway, the rest to the long text.
    void balanceColumns(std::vector<double>& widths, const std::vector<PrintColumnNeed>& needs) const;
    const Fit& fit() const;

    std::vector<PrintTableColumn> columns_;
    std::vector<QStringList> cells_;
    double targetWidth_;
    mutable std::optional<Fit> fit_; // fitted on first use
    RowLayout headerRow_;
    std::vector<RowLayout> rows_;
    bool laidOut_ = false;
};

} // namespace quorvane
