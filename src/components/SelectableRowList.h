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
#include <functional>
#include <optional>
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
    static constexpr int kCellPadding = 8; // left and right of every cell
    static constexpr int kRowPadding = 4;  // above and below a row's text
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

    // The content widths the columns get at the list's current width.
    std::vector<int> columnWidths() const;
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
    int rowHeight(std::size_t i) const;

    std::vector<RowListColumn> columns_;
    int maximumListHeight_;
    std::size_t count_ = 0;
    RowFunction rowAt_;
    std::optional<QString> selected_;
    Header* header_ = nullptr;
    QListView* list_ = nullptr;
    Model* model_ = nullptr;
};

} // namespace quorvane
