#pragma once

// The state and behaviour of one data table, apart from its widgets: the rows,
// the debounced background search, the three-state sort, paging with the shared
// rows-per-page setting, the selection by row identifier and the column width
// bookkeeping. GUI thread only; sorting and searching run on worker threads
// over an immutable snapshot and come back as one swap of the shown order.

#include "components/table/DataTableModel.h"
#include "components/table/TableSource.h"
#include "components/table/rows/TableSelection.h"
#include "model/work/BackgroundWork.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <map>
#include <memory>
#include <optional>

namespace quorvane {

struct DataTableOptions {
    int pageSize = 50;                       // rows per page of a table without a print title
    std::optional<QString> exportFilename{}; // CSV base name; absent: no "Export CSV"
    std::optional<int> defaultSortColumn{};  // applied the first time the table comes on screen
    bool defaultSortAscending = true;
    bool showSearch = true;
    std::optional<QString> printTitle{}; // absent: no "Print"; present: the shared rows-per-page setting
};

class DataTableController : public QObject {
    Q_OBJECT
public:
    static constexpr int kSearchDelayMs = 300;
    static constexpr double kPadding = 16;        // horizontal padding of a cell
    static constexpr double kMinimumWidth = 60;   // narrowest content width a drag can leave
    static constexpr double kFallbackWidth = 150; // width of a column nothing else sizes

    explicit DataTableController(DataTableOptions options, QObject* parent = nullptr);
    ~DataTableController() override;

    const DataTableOptions& options() const { return options_; }
    DataTableModel& model() { return model_; }

    // --- rows ---
    const TableSourcePtr& source() const { return source_; }
    // The snapshot the shown rows index; row positions in this interface refer
    // to it (it trails `source()` while a new search or sort is running).
    const TableSourcePtr& shownSource() const { return shownSource_; }
    // New rows (also when as many as before): re-runs the current search and sort.
    void setSource(TableSourcePtr source);
    // The shown rows: every row that passes the search, in table order, over all pages.
    std::size_t shownCount() const;
    std::size_t shownRow(std::size_t index) const; // position in the caller's order
    std::vector<std::size_t> shownRows(std::size_t first, std::size_t end) const;
    // The shown rows as positions in shownSource(), shared immutably; null
    // when every row shows in the caller's order.
    const std::shared_ptr<const RowOrder>& shownOrder() const { return shown_; }
    std::vector<std::size_t> pageRows() const { return shownRows(firstIndex(), endIndex()); }

    // --- search and sort ---
    const QString& searchText() const { return searchText_; }
    // Starts the search 300 ms after the last change, from the first page.
    void setSearchText(const QString& text);
    std::optional<int> sortColumn() const { return sortColumn_; }
    bool sortAscending() const { return sortAscending_; }
    // Header click: ascending, then descending, then the caller's order. Keeps the page.
    void toggleSort(int column);
    void recomputeFilteredRows();
    bool isFiltering() const { return filtering_; }
    // The table came on screen: first default sort, setting check, page field.
    void tableShown();
    // Tables up to this many rows sort and search on the GUI thread at once,
    // unless the search would read more text than the limits below (a
    // message of a million characters): a worker searches those.
    void setSynchronousRowLimit(std::size_t rows) { synchronousLimit_ = rows; }
    static constexpr qint64 kSynchronousSearchCharacters = qint64(1) << 21;  // in all
    static constexpr qint64 kSynchronousSearchLongestText = qint64(1) << 16; // in one cell

    // --- paging ---
    int rowsPerPage() const;
    int pageCount() const;
    int currentPage() const { return currentPage_; }
    int shownPage() const { return std::min(currentPage_, pageCount() - 1); }
    std::size_t firstIndex() const;
    std::size_t endIndex() const;
    void goToPage(qint64 page);
    const QString& pageInput() const { return pageInput_; }
    void setPageInput(const QString& text);
    // Return in the page field: a strict decimal integer moves there (limited),
    // anything else puts the shown page back.
    void submitPageJump();
    // The page field lost focus: unconfirmed text is dropped.
    void resetPageInput();
    // The footer's rows-per-page menu.
    void setStoredRowsPerPage(int rows);

    // --- selection (row identifiers, across pages) ---
    // Held by shown position (TableSelection.h): the gestures, the count and
    // the walks below read no row. Carrying it over to a new shown list
    // reads each row's identifier once, on a worker for a large list; until
    // then `isSelectionSettling()` and the rows of the new list show as
    // unselected.
    // Whether the row with this identifier is selected: reads the shown
    // rows' identifiers, for a single look-up (the gestures use positions).
    bool isSelected(std::uint64_t id) const;
    // Whether the row at this position of shownSource() is selected.
    bool isRowSelected(std::size_t row) const;
    // Whether the row at this index of the shown rows is selected.
    bool isShownSelected(std::size_t index) const;
    std::size_t selectionCount() const;
    std::optional<std::uint64_t> selectionAnchor() const { return anchor_; }
    bool isSelectionSettling() const { return settling_; }
    // Carries the selection over to the shown rows now, if it is still on its way.
    void settleSelection();
    // `row`: a position in shownSource().
    void selectOnly(std::size_t row);
    void toggleRowSelection(std::size_t row);
    void toggleSelection(std::uint64_t id);
    // Shift-click: the shown rows from the anchor to `row`, all pages included.
    void extendSelection(std::size_t row);
    // The selected rows among the shown rows, in shown order.
    std::vector<std::size_t> selectedShownRows() const;
    // How many of them there are (what a copy takes).
    std::size_t selectedShownCount() const;
    // The selection over the shown rows, for a worker that walks it.
    const PositionBits& selectedShownBits() const { return bits_; }

    // --- column widths (content widths, without the cell padding) ---
    std::optional<double> declaredColumnWidth(int column) const;
    // The width the user set by dragging, if any.
    std::optional<double> userColumnWidth(int column) const;
    double columnWidth(int column) const;
    double minimumContentWidth() const;
    void recordMeasuredWidth(int column, double width);
    void commitColumnResize(int column, double offset);

signals:
    void shownRowsChanged();
    void filteringChanged(bool filtering);
    void pageChanged();
    void selectionChanged();
    void sortChanged();
    void searchTextChanged();
    void columnWidthsChanged();

private:
    // Whether recomputeFilteredRows makes the shown rows on the GUI thread at once.
    bool showsRowsAtOnce() const;
    void publish(std::shared_ptr<const RowOrder> order);
    void setFiltering(bool filtering);
    void refreshModel();
    void setCurrentPage(int page, QString input);
    int columnCount() const;

    DataTableOptions options_;
    DataTableModel model_;
    TableSourcePtr source_;
    std::shared_ptr<const RowOrder> shown_; // null: every row in the caller's order
    TableSourcePtr shownSource_;            // the snapshot `shown_` indexes

    QString searchText_;
    std::optional<int> sortColumn_;
    bool sortAscending_ = true;
    bool didSetDefaults_ = false;
    bool filtering_ = false;
    QTimer debounce_;
    std::size_t synchronousLimit_ = 20000;

    int currentPage_ = 0;
    QString pageInput_;

    ShownList shownList() const { return {shownSource_, shown_}; }
    std::optional<std::size_t> shownIndexOf(std::size_t row) const;
    // The selection follows the shown list: at once when that reads no row,
    // else on a worker (`now`: here, at once, whatever it reads).
    void rebaseSelection(bool now = false);
    void selectionDone();

    ShownList selectionBasis_; // the shown list bits_ and anchorIndex_ refer to
    PositionBits bits_;
    std::vector<std::uint64_t> hidden_; // selected, not in selectionBasis_ (sorted)
    std::optional<std::uint64_t> anchor_;
    std::optional<std::size_t> anchorIndex_; // the anchor's position in selectionBasis_
    bool settling_ = false;
    BackgroundWork selectionWork_{this};

    std::map<int, double> columnWidths_;
    std::map<int, double> measuredWidths_;

    BackgroundWork work_{this}; // the search and sort
};

} // namespace quorvane
