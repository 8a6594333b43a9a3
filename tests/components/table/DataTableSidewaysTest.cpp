// A grid wider than its view, as the log screens show one (a timestamp, a
// client, a long wrapped description): clicks in any column at any sideways
// position select the row without moving the grid, and what the window
// shows afterwards, also after a right-click, a wheel turn and a scroll back,
// is what a grid painted afresh at the same place shows, pixel for pixel.

#include "DataTableTestSupport.h"
#include "components/table/DataTableGrid.h"
#include "components/table/DataTableView.h"
#include "components/table/TableStyle.h"

#include <QApplication>
#include <QHeaderView>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace tabletest;

namespace {

using Table = DataTableView<Row>;

// The first two columns ask for 170 and 180, while the description has no width of its own and a
// text far longer than the windows used here. That is what gives the grid something to scroll
// sideways.
std::vector<DataTableColumn<Row>> logColumns() {
    return {
        {.label = QStringLiteral("Timestamp"),
         .accessor = [](const Row& r) { return r.name; },
         .width = 170.0},
        {.label = QStringLiteral("Client"),
         .accessor = [](const Row& r) { return r.amount; },
         .width = 180.0},
        {.label = QStringLiteral("Description"),
         .accessor =
             [](const Row& r) {
                 return QStringLiteral("Client \"Anna Keller (MacBook Pro) [192.168.1.%1]\" opening database "
                                       "\"Invoices\" as \"Admin\" was refused after %2 attempts because the "
                                       "account is locked.")
                     .arg(r.id % 250)
                     .arg(r.id % 9);
             }},
    };
}

// Ids run from 1 without gaps, so a row's id is its source index plus one; the click test relies
// on this when it asks whether a row is selected.
std::vector<Row> logRows(int n) {
    std::vector<Row> rows;
    for (int i = 1; i <= n; ++i)
        rows.push_back({static_cast<std::uint64_t>(i),
                        QStringLiteral("Dec %1, 2026 %2:25:49 AM").arg(1 + i % 28).arg(1 + i % 12),
                        QStringLiteral("Workstation %1 (FileMaker Pro)").arg(i), double(i)});
    return rows;
}

std::unique_ptr<Table> showTable(QSize size) {
    auto table = std::make_unique<Table>(logRows(250), logColumns(), DataTableOptions{});
    table->resize(size);
    table->show();
    // A window's picture can be grabbed only once it is on screen. This is an EXPECT because an
    // ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(table.get()));
    return table;
}

// What the window shows of the grid's rows: its picture as last painted.
QImage shown(Table& table) {
    // The second pass handles updates that were requested while the first one ran.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QWidget* port = table.grid()->viewport();
    const QPoint at = port->mapTo(&table, QPoint(0, 0));
    // The pixels come from the screen and not from QWidget::grab(), which would paint the widget
    // anew and so hide stale areas left by a partial repaint. The offset is relative to the
    // window, hence the mapping above, and one common format lets the images be compared directly.
    return table.windowHandle()
        ->screen()
        ->grabWindow(table.winId(), at.x(), at.y(), port->width(), port->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A grid painted afresh with the same rows selected, at the same place.
QImage fresh(Table& like, std::size_t selectedRow) {
    // The same size gives the same layout and scroll ranges, without which the two pictures could
    // not match. The table is shown before it is scrolled, because the ranges depend on that
    // layout.
    auto table = showTable(like.size());
    table->controller().selectOnly(selectedRow);
    table->grid()->horizontalScrollBar()->setValue(like.grid()->horizontalScrollBar()->value());
    table->grid()->verticalScrollBar()->setValue(like.grid()->verticalScrollBar()->value());
    // A scroll bar clamps a value outside its range without complaint, so this confirms that the
    // fresh grid really reached the same offset.
    EXPECT_EQ(table->grid()->horizontalScrollBar()->value(), like.grid()->horizontalScrollBar()->value());
    return shown(*table);
}

// Positive steps scroll down: one step is an angle of -120, a usual wheel notch. The event is sent
// directly, so it has been handled when this returns.
void turnWheel(QWidget* port, int steps) {
    const QPoint at = port->rect().center();
    QWheelEvent wheel(at, port->mapToGlobal(at), {}, QPoint(0, -120 * steps), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(port, &wheel);
}

} // namespace

TEST(DataTableSideways, AClickAnywhereLeavesTheGridInPlaceAndEveryRowPaintedWhole) {
    TableEnvironment env;
    for (const QSize size : {QSize(470, 500), QSize(420, 360)}) {
        auto table = showTable(size);
        DataTableGrid* grid = table->grid();
        QScrollBar* sideways = grid->horizontalScrollBar();
        // With nothing to scroll, all three offsets below would be 0 and the checks would prove
        // nothing.
        ASSERT_GT(sideways->maximum(), 0) << "the grid must scroll sideways at " << size.width();
        const int columns = grid->model()->columnCount();
        for (const int offset : {0, sideways->maximum() / 2, sideways->maximum()})
            for (int column = 0; column < columns; ++column)
                for (const int row : {3}) {
                    SCOPED_TRACE(QStringLiteral("%1 wide, offset %2, column %3, row %4")
                                     .arg(size.width())
                                     .arg(offset)
                                     .arg(column)
                                     .arg(row)
                                     .toStdString());
                    sideways->setValue(offset);
                    grid->verticalScrollBar()->setValue(0);
                    const QModelIndex index = grid->model()->index(row, column);
                    // A column partly in view is clicked in the middle of its visible part, so the
                    // click always lands inside the viewport.
                    const QRect cell = grid->visualRect(index).intersected(grid->viewport()->rect());
                    if (cell.isEmpty()) continue; // out of sight at this offset
                    // Paints the starting state first, so the click is followed by an update of a
                    // picture already on screen, as it is for a user.
                    shown(*table);
                    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
                    // A view brings a clicked cell into sight once no double click can follow.
                    QTest::qWait(QApplication::doubleClickInterval() + 150);
                    EXPECT_EQ(sideways->value(), offset);
                    // The model row is mapped to its source row, and the id is one more: source
                    // row 3 has id 4. Note that selecting in fresh() takes the source row, while
                    // isSelected() takes the id.
                    const std::size_t source = table->controller().model().sourceRow(row);
                    EXPECT_TRUE(table->controller().isSelected(source + 1));
                    EXPECT_EQ(shown(*table), fresh(*table, source));

                    // A right-click opens the row menu and leaves the grid as it was.
                    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cell.center());
                    // An open popup would take the mouse events meant for the grid in the steps
                    // that follow.
                    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
                    QTest::qWait(QApplication::doubleClickInterval() + 150);
                    EXPECT_EQ(sideways->value(), offset);
                    EXPECT_EQ(shown(*table), fresh(*table, source));

                    // The wheel may move the rows vertically but not sideways; fresh() copies both
                    // scroll positions, so the pictures are compared at the new place. The next
                    // round starts again from the top.
                    turnWheel(grid->viewport(), 1);
                    EXPECT_EQ(sideways->value(), offset);
                    EXPECT_EQ(shown(*table), fresh(*table, source));

                    // Scrolling back to the left edge uncovers columns that were out of sight,
                    // which must be painted with the selection as well.
                    sideways->setValue(0);
                    EXPECT_EQ(shown(*table), fresh(*table, source));
                }
    }
}

namespace {

// A narrow card's grid: a long name and the figures about it, as the
// troubleshooter's targets show them.
std::vector<DataTableColumn<Row>> nameAndFigureColumns() {
    // Only the name column has no width, so it is the one that can give way; the figures ask for
    // 60 and 90.
    return {
        {.label = QStringLiteral("Target"), .accessor = [](const Row& r) { return r.name; }},
        {.label = QStringLiteral("Calls"),
         .accessor = [](const Row& r) { return QString::number(r.value * 1000, 'f', 0); },
         .numericSort = true,
         .width = 60.0},
        {.label = QStringLiteral("Total Elapsed"),
         .accessor = [](const Row& r) { return r.amount; },
         .numericSort = true,
         .width = 90.0},
    };
}

// Every third amount is raised by ten: row 3 reads 13.0 and row 4 reads 4.0. The amounts thus
// differ in length, and sorting by them gives another order than sorting by name or calls. The
// no-break space keeps number and unit together.
std::vector<Row> targetRows() {
    std::vector<Row> rows;
    for (int i = 1; i <= 12; ++i)
        rows.push_back({static_cast<std::uint64_t>(i),
                        QStringLiteral("Invoices::InvoiceLineItems_%1 (table %2) related through "
                                       "Customers::CustomerInvoices_%1 by its ID")
                            .arg(i)
                            .arg(100 + i),
                        QStringLiteral("%1.0\u00a0ms").arg(i % 3 == 0 ? 10 + i : i), double(i)});
    return rows;
}

} // namespace

// Where the names give way, every figure keeps its whole width in view at
// every width the card takes, sorted by any column, and after the system
// font changes; where they keep their readable width, the grid scrolls
// sideways instead.
TEST(DataTableSideways, NamesThatGiveWayKeepEveryFigureInView) {
    TableEnvironment env;
    const QFont systemFont = QApplication::font();
    // The application font is shared by every test in the process, so the guard puts it back even
    // when an ASSERT leaves early.
    const auto restoreFont = qScopeGuard([&] { QApplication::setFont(systemFont); });
    for (const int width : {340, 380, 420}) {
        for (const bool giveWay : {true, false}) {
            SCOPED_TRACE(QStringLiteral("%1 px, names %2")
                             .arg(width)
                             .arg(giveWay ? QStringLiteral("give way") : QStringLiteral("keep their width"))
                             .toStdString());
            // The round before ended in the larger font, so each round has to start from the
            // system font again.
            QApplication::setFont(systemFont);
            Table table(targetRows(), nameAndFigureColumns(), DataTableOptions{});
            table.grid()->setFitToRows(true);
            table.grid()->setNamesGiveWay(giveWay);
            table.resize(width, 500);
            table.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
            DataTableGrid* grid = table.grid();
            QHeaderView* header = grid->horizontalHeader();
            const auto figuresWhole = [&](const QString& when) {
                SCOPED_TRACE(when.toStdString());
                // Sorting and font changes may leave layout work queued, which has to run before
                // any width is measured.
                QCoreApplication::processEvents();
                if (!giveWay) {
                    EXPECT_GT(header->length(), grid->viewport()->width()) << "the names keep their width";
                    return;
                }
                // The header's length is the sum of its sections, so at most the viewport's width
                // means that no sideways scrolling is needed.
                EXPECT_LE(header->length(), grid->viewport()->width());
                // Built anew on each call from the grid's current font, so that after the font
                // change the figures are measured in the larger size.
                const QFontMetrics metrics(tablestyle::monospacedCaptionFont(grid->font()));
                for (const int column : {1, 2}) {
                    int widest = 0;
                    for (int row = 0; row < grid->model()->rowCount(); ++row)
                        widest = std::max(widest, metrics.horizontalAdvance(
                                                      grid->model()->index(row, column).data().toString()));
                    // The bare text width is a lower bound, as it counts no cell padding. The name
                    // column is left out because it is the one allowed to be cut short.
                    EXPECT_GE(header->sectionSize(column), widest) << "column " << column;
                    // A section can be wide enough and still run past the edge, so its right end
                    // is checked as well.
                    EXPECT_LE(header->sectionViewportPosition(column) + header->sectionSize(column),
                              grid->viewport()->width())
                        << "column " << column << " runs out of view";
                }
            };
            figuresWhole(QStringLiteral("as shown"));
            for (const int column : {0, 2, 1}) {
                // The section is looked up again for each click, since the sort before it may have
                // changed the widths.
                const QRect section(header->sectionViewportPosition(column), 0, header->sectionSize(column),
                                    header->height());
                QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, section.center());
                figuresWhole(QStringLiteral("sorted by column %1").arg(column));
            }
            // The font changes while the table is on screen and sorted, so the columns must adapt
            // to it in place, without being built again.
            QFont larger = systemFont;
            larger.setPointSizeF(systemFont.pointSizeF() + 2);
            QApplication::setFont(larger);
            figuresWhole(QStringLiteral("in a font two points larger"));
        }
    }
}
