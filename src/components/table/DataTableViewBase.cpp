/*
 * Builds the table widget from a toolbar, a grid and a footer that share one controller, and turns
 * their signals into copy, export, print and menu actions. An action takes its rows from the
 * controller's shown snapshot at the time it runs, so the widget keeps no rows of its own. Copy
 * and export can go on after the call returns; a flag for each turns away a second start until the
 * finished signal clears it. The menu's copy item takes the same path as the toolbar button and
 * the grid's copy request.
 */
#include "components/table/DataTableViewBase.h"

#include "components/ClipboardText.h"
#include "components/MenuActions.h"
#include "components/table/DataTableFooter.h"
#include "components/table/DataTableGrid.h"
#include "components/table/DataTableToolbar.h"
#include "components/table/TablePrinting.h"
#include "components/table/rows/CSVExport.h"
#include "components/table/rows/TableCopy.h"
#include "components/table/rows/TableText.h"
#include "model/Formatting.h"

#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvane {

namespace {
QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(1);
    line->setForegroundRole(QPalette::Mid);
    return line;
}
} // namespace

// The controller comes first in the member order because the toolbar, grid and footer are each
// constructed with a reference to it. All four get this widget as parent, which deletes them.
DataTableViewBase::DataTableViewBase(DataTableOptions options, QWidget* parent)
    : QWidget(parent)
    , controller_(new DataTableController(std::move(options), this))
    , toolbar_(new DataTableToolbar(*controller_, this))
    , grid_(new DataTableGrid(*controller_, this))
    , footer_(new DataTableFooter(*controller_, this)) {
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(toolbar_);
    stack->addWidget(divider(this));
    stack->addWidget(grid_, 1);
    stack->addWidget(divider(this));
    stack->addWidget(footer_);
    // A grid that fits its rows leaves any further height it is offered
    // below the footer, never between its rows and the footer.
    stack->addStretch(0);
    // Moves the one stretch factor between the grid and the spacer at the end: fitting gives grid
    // 0 and spacer 1, otherwise 1 and 0, which is also the state built above. The spacer is found
    // as the last item, so anything added to the layout after it would receive the stretch
    // instead.
    const auto placeSpare = [stack, grid = grid_](bool fit) {
        stack->setStretchFactor(grid, fit ? 0 : 1);
        stack->setStretch(stack->count() - 1, fit ? 1 : 0);
    };
    connect(grid_, &DataTableGrid::fitToRowsChanged, this, placeSpare);

    connect(toolbar_, &DataTableToolbar::copyClicked, this, &DataTableViewBase::copySelectedRows);
    connect(toolbar_, &DataTableToolbar::exportClicked, this, &DataTableViewBase::exportShownRows);
    connect(toolbar_, &DataTableToolbar::printClicked, this, &DataTableViewBase::printPageRows);
    connect(grid_, &DataTableGrid::copyRequested, this, &DataTableViewBase::copySelectedRows);
    connect(grid_, &DataTableGrid::rowContextMenuRequested, this, [this](std::size_t row, const QPoint& at) {
        popupContextMenu(makeRowContextMenu(row, this), at);
    });
}

DataTableViewBase::~DataTableViewBase() = default;

void DataTableViewBase::addToolbarContent(QWidget* widget) {
    toolbar_->addToolbarContent(widget);
}

// Qt also sends a show event when a minimised window is restored, so the controller can be told
// more than once.
void DataTableViewBase::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    controller_->tableShown();
}

void DataTableViewBase::copySelectedRows() {
    if (controller_->selectionCount() == 0 || !controller_->shownSource() || copying_) return;
    if (controller_->isSelectionSettling()) {
        // The selection is on its way to the rows a sort or search just
        // showed (on a worker): the copy follows it there.
        if (!copyWaiting_) {
            // Further requests while waiting add no second connection. The flag is cleared before
            // the copy is tried again, and that try repeats every check: it may wait once more, or
            // end with nothing if the selection is now empty.
            copyWaiting_ = true;
            connect(
                controller_, &DataTableController::selectionChanged, this,
                [this] {
                    copyWaiting_ = false;
                    copySelectedRows();
                },
                Qt::SingleShotConnection);
        }
        return;
    }
    const std::size_t count = controller_->selectedShownCount();
    // Selected rows that the search or the date window hides are not copied;
    // with none shown there is nothing to copy, not a header line alone.
    if (count == 0) return;
    // The limit is the page size but at least 250: with 50 rows a page, 250 selected rows are
    // copied here and 251 go to the worker; with 500 a page, 500 are still copied here. On this
    // path copyFinished is emitted before the call returns.
    if (count <= static_cast<std::size_t>(std::max(controller_->rowsPerPage(), 250))) {
        setClipboardText(tsvForRows(*controller_->shownSource(), controller_->selectedShownRows()));
        emit copyFinished(true);
        return;
    }
    TableCopy* copy = TableCopy::start(this, {controller_->shownSource(), controller_->shownOrder()},
                                       controller_->selectedShownBits());
    copying_ = true;
    connect(copy, &TableCopy::finished, this, [this](bool copied) {
        copying_ = false;
        emit copyFinished(copied);
    });
}

void DataTableViewBase::exportShownRows() {
    const auto& filename = controller_->options().exportFilename;
    if (!filename || !controller_->shownSource() || exporting_) return;
    // The snapshot and its order are shared with the worker as they are now;
    // a search or sort finishing meanwhile makes new ones.
    CsvExport* job = saveCsvInBackground(this, *filename,
                                         csvRowsOf(controller_->shownSource(), controller_->shownOrder()));
    // Without a job nothing is pending: the flag stays clear and exportFinished is not emitted.
    if (!job) return;
    exporting_ = true;
    connect(job, &CsvExport::finished, this, [this](bool written) {
        exporting_ = false;
        emit exportFinished(written);
    });
}

void DataTableViewBase::printPageRows() {
    const auto& title = controller_->options().printTitle;
    if (!title || !controller_->shownSource()) return;
    const std::vector<std::size_t> rows = controller_->pageRows();
    const auto shown = static_cast<std::int64_t>(rows.size());
    // The count goes in through %1 as formatted text, while the number passed to tr only picks the
    // plural form. A page of 50 rows gives "50 rows shown".
    const QString subtitle =
        shown == 1 ? tr("1 row shown")
                   : tr("%1 rows shown", nullptr, pluralFormCount(shown)).arg(formatDecimal(shown));
    printTableJob(makeTablePrintJob(*controller_->shownSource(), rows, *title, subtitle));
}

// A menu is returned in every case; it is empty when there is no snapshot or the row lies past its
// end.
QMenu* DataTableViewBase::makeRowContextMenu(std::size_t row, QWidget* parent) {
    auto* menu = new QMenu(parent);
    const TableSourcePtr source = controller_->shownSource();
    if (!source || row >= source->size()) return menu;
    const std::size_t selected = controller_->selectionCount();
    // The clicked row must itself be part of a selection of two or more. With rows 3, 5 and 7
    // selected, a click on 5 offers the copy of 3 rows, while a click on 9 offers that row alone.
    const bool many = controller_->isRowSelected(row) && selected >= 2;
    if (many) {
        menu->addAction(tr("Copy %1 Rows as TSV").arg(static_cast<qulonglong>(selected)), this,
                        &DataTableViewBase::copySelectedRows);
    } else {
        // Copying one row goes through the selection, so choosing this item replaces what was
        // selected before.
        menu->addAction(tr("Copy Row as TSV"), this, [this, row] {
            controller_->selectOnly(row);
            copySelectedRows();
        });
    }
    if (hasAnalyzeAction()) {
        menu->addSeparator();
        if (many) {
            menu->addAction(tr("Analyze %1 Rows with AI").arg(static_cast<qulonglong>(selected)), this,
                            [this] { analyzeRows(controller_->selectedShownRows()); });
        } else {
            // Unlike the single-row copy, this passes the position directly and leaves the
            // selection as it was.
            menu->addAction(tr("Analyze Row with AI"), this, [this, row] { analyzeRows({row}); });
        }
    }
    return menu;
}

} // namespace quorvane
