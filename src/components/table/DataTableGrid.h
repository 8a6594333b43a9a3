#pragma once

// The grid of a data table: the header row and the rows of the current page,
// each cell at most two lines with its full text as tooltip, the selected rows
// tinted. Clicks select by row identifier (plain, Shift extends, Ctrl toggles)
// and are reported as the view's `clicked` (a double click as `doubleClicked`);
// a right-click asks for the context menu and never changes the selection.
// Column widths follow the controller: declared widths are fixed, the other
// columns share the free width, and a drag on a header edge fixes them all.

#include <QFont>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>

namespace quorvane {

class DataTableController;
class DataTableHeader;

// The lines a cell shows of `text` in `width` pixels: at most two, broken only
// between words (line feeds kept); a line holding a word wider than the cell,
// and the second line when text is left over, end in "…".
QStringList tableCellLines(const QString& text, const QFont& font, double width);
// What a cell whose view's side cuts it shows of `text` in the `width` in
// sight: one line, ending in "…" when it does not fit.
QString sideCutText(const QString& text, const QFont& font, int width);

class DataTableDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static int rowHeight(const QFont& base);
};

class DataTableGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataTableGrid(DataTableController& controller, QWidget* parent = nullptr);

    DataTableHeader* header() const { return header_; }
    // On: the grid is as tall as its page of rows and its header, no taller
    // and no shorter, whatever room it is offered, and does not scroll
    // vertically (for a table inside a scrolling view: the page scrolls).
    // Off (default): it takes the height it is given and scrolls its rows.
    void setFitToRows(bool fit);
    bool fitsToRows() const { return fitToRows_; }
    // On: a column without a declared width (a name) gives way down to its
    // heading before the grid scrolls sideways, so that the figures beside it
    // stay in view (a narrow card of a name and a few figures). Off
    // (default): it keeps a readable width and the grid scrolls sideways.
    void setNamesGiveWay(bool giveWay);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Brings the index's row into view; the grid never moves sideways for a
    // cell (a click on a wide cell leaves the columns where they stand).
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    void fitToRowsChanged(bool fit);
    void rowContextMenuRequested(std::size_t row, const QPoint& globalPos);
    void copyRequested();

protected:
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // While fitting the rows: tells the layout of a new height, and only then
    // (another search's rows of the same number leave the screen's page as it is).
    void refit();
    void applyColumnWidths();
    void userResizedSection(int column, int oldSize, int newSize);
    int fullHeight() const;

    DataTableController& controller_;
    DataTableHeader* header_;
    bool applyingWidths_ = false;
    bool fitToRows_ = false;
    bool namesGiveWay_ = false;
    int fittedHeight_ = -1; // the height last announced while fitting the rows
};

} // namespace quorvane
