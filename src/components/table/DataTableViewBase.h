#pragma once

// The widget of a data table, whatever its row type: toolbar, grid and footer
// over one DataTableController, the row context menu, copy, CSV export and
// printing. DataTableView<E> (DataTableView.h) adds the typed rows and the
// analyse action.

#include "components/table/DataTableController.h"

#include <QWidget>

class QMenu;

namespace quorvane {

class DataTableFooter;
class DataTableGrid;
class DataTableToolbar;

class DataTableViewBase : public QWidget {
    Q_OBJECT
public:
    explicit DataTableViewBase(DataTableOptions options, QWidget* parent = nullptr);
    ~DataTableViewBase() override;

    DataTableController& controller() { return *controller_; }
    const DataTableController& controller() const { return *controller_; }
    DataTableToolbar* toolbar() const { return toolbar_; }
    DataTableGrid* grid() const { return grid_; }
    DataTableFooter* footer() const { return footer_; }

    // The calling view's own controls, shown in the toolbar after the search field.
    void addToolbarContent(QWidget* widget);

    // Tab-separated text of the selected shown rows onto the clipboard: at
    // once for a page of rows at most, else made on a worker behind a
    // progress dialog with Cancel (TableCopy), the clipboard set when done.
    void copySelectedRows();
    bool isCopying() const { return copying_; }
    // The save dialog, then the shown rows as CSV, written in the background
    // behind a progress dialog with Cancel.
    void exportShownRows();
    bool isExporting() const { return exporting_; }
    // The current page's rows to the print pipeline.
    void printPageRows();

    // The context menu of a row (a position in the shown snapshot); the caller owns it.
    QMenu* makeRowContextMenu(std::size_t row, QWidget* parent = nullptr);

signals:
    // An export ended: the file is in place (true), or it failed or was cancelled.
    void exportFinished(bool written);
    // A copy ended: the text is on the clipboard (true), or it was cancelled.
    void copyFinished(bool copied);

protected:
    void showEvent(QShowEvent* event) override;

    virtual bool hasAnalyzeAction() const { return false; }
    // Rows as positions in the shown snapshot, in shown order.
    virtual void analyzeRows(const std::vector<std::size_t>& rows) { (void)rows; }

private:
    DataTableController* controller_;
    DataTableToolbar* toolbar_;
    DataTableGrid* grid_;
    DataTableFooter* footer_;
    bool exporting_ = false;
    bool copying_ = false;
    bool copyWaiting_ = false; // for the selection to settle
};

} // namespace quorvane
