#pragma once

// A compact click-to-filter list: a tinted header row of fixed-width columns
// (a column without a width takes the rest), a divider, then a scrolling list
// of rows, each followed by a divider, never taller than its maximum height.
// Clicking a row hands back its key; the row whose key is the selection is
// highlighted (accent at 12 %, rounded corners) and its marked column is
// drawn in bold. Rows are read on demand from the caller's row function and
// painted by a delegate (model/view, no widget per row), so a list of a
// million rows costs what its visible rows cost. GUI thread only.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

class QListView;
class QPalette;

namespace quorvane {

struct RowListColumn {
    QString header{};
    std::optional<int> width{}; // content width in points; none: takes the rest
    Qt::Alignment alignment = Qt::AlignLeft;
    bool monospaced = false;
    int maxLines = 1;              // a longer text wraps up to this many lines, cut at the end
    bool boldWhenSelected = false; // the selected row's cell is bold
    // Giving way in a narrow list, the column keeps at least this text's
    // width ("255.255.255.255" keeps an address whole) and its heading's
    // longest word.
    QString leastText{};
    // Too narrow for every column side by side at that least, each row takes
    // two lines: this column and those after it go to the second, under the
    // first ones (a list of fixed-width columns only).
    bool secondLine = false;
};

struct RowListCell {
    QString text{};
    std::optional<QColor> color{};    // none: the primary text colour
    std::optional<bool> monospaced{}; // none: as its column says
};

struct RowListRow {
    QString key;
    std::vector<RowListCell> cells;
    QString toolTip{};
};

// The highlight behind a row whose key is the selection (the accent colour at
// 12 % opacity, drawn with corners of radius 4); none for any other row.
std::optional<QColor> selectedRowBackground(const std::optional<QString>& selection, const QString& rowKey,
                                            const QPalette& palette);

class SelectableRowList : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCellPadding = 8;      // left and right of every cell
    static constexpr int kLeastCellPadding = 4; // what a narrow list keeps of it
    static constexpr int kRowPadding = 4;       // above and below a row's text
    static constexpr int kHeaderPadding = 6;
    // Beyond this many rows every row takes the height its tallest cell may
    // need, so the list never measures all of them.
    static constexpr std::size_t kMeasuredRowLimit = 5000;

    using RowFunction = std::function<RowListRow(std::size_t row)>;

    SelectableRowList(std::vector<RowListColumn> columns, int maximumListHeight, QWidget* parent = nullptr);
    ~SelectableRowList() override;

    void setColumns(std::vector<RowListColumn> columns);
    const std::vector<RowListColumn>& columns() const { return columns_; }
    // `rowAt(i)` gives row i of `count`; it is called whenever a row is drawn.
    void setRows(std::size_t count, RowFunction rowAt);
    std::size_t rowCount() const { return count_; }
    RowListRow row(std::size_t i) const { return rowAt_(i); }
    void setSelectedKey(std::optional<QString> key);
    const std::optional<QString>& selectedKey() const { return selected_; }

    // The content widths the columns get at the list's current width, and
    // the padding left and right of each.
    struct ColumnGeometry {
        std::vector<int> widths;
        std::vector<int> x; // where each column's text begins in the row
        int padding = kCellPadding;
        std::size_t secondLine =
            std::numeric_limits<std::size_t>::max(); // the first column of the second line
        int lineOf(std::size_t column) const { return column >= secondLine ? 1 : 0; }
    };
    ColumnGeometry columnGeometry() const;
    std::vector<int> columnWidths() const { return columnGeometry().widths; }
    // The texts of a row's cells, in column order (tests and accessibility).
    QStringList rowTexts(std::size_t i) const;
    QStringList headerTexts() const;
    // The row at a point of the list's viewport, if any.
    std::optional<std::size_t> rowAtPoint(QPoint viewportPoint) const;
    QListView* listView() const { return list_; }
    // Clicks row i as the pointer would.
    void clickRow(std::size_t i);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void rowClicked(const QString& key);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class Model;
    class Delegate;
    class Header;
    friend class Delegate;

    void relayout();
    int listHeight() const;
    int headerHeight() const;
    // The height of a row's first and second line of cells (the second 0 on one line).
    std::array<int, 2> lineHeights(const RowListRow& row, const ColumnGeometry& geometry) const;
    // The height of the headings of the header's first and second band.
    std::array<int, 2> bandHeights(const ColumnGeometry& geometry) const;
    int rowHeight(std::size_t i) const;

    ColumnGeometry measureColumns(int available) const;

    std::vector<RowListColumn> columns_;
    // The geometry at the width it was measured for, until the columns or the font change.
    mutable std::optional<std::pair<int, ColumnGeometry>> geometry_;
    int maximumListHeight_;
    std::size_t count_ = 0;
    RowFunction rowAt_;
    std::optional<QString> selected_;
    Header* header_ = nullptr;
    QListView* list_ = nullptr;
    Model* model_ = nullptr;
};

} // namespace quorvane
