// Every entry grid of every log screen, in a window of 1200 × 800 over the
// sample logs, clicked in its first, middle and last column at its left end,
// its middle and its right end: the click selects the row without moving the
// grid sideways, and what the window shows of the grid is what the grid
// paints afresh where it stands (no text left from another position).

#include "LayoutFixtures.h"
#include "PageClicks.h"
#include "app/shell/DetailRouter.h"
#include "app/shell/MainWindow.h"
#include "components/table/DataTableGrid.h"
#include "components/table/DataTableViewBase.h"
#include "screenwalk/ScreenWalk.h"
#include "state/AppState.h"

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

// What the window shows of the grid's rows (its picture as last painted).
QImage shownRows(DataTableGrid* grid) {
    QWidget* port = grid->viewport();
    QWidget* top = port->window();
    const QPoint at = port->mapTo(top, QPoint(0, 0));
    return top->windowHandle()
        ->screen()
        ->grabWindow(top->winId(), at.x(), at.y(), port->width(), port->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

class GridClickPaintTest : public ::testing::TestWithParam<LogType> {};

TEST_P(GridClickPaintTest, AClickLeavesTheGridInPlaceAndPaintedAsItStands) {
    inspect::installLanguage(QStringLiteral("en"));
    inspect::InspectedWindow window;
    window.ingest(fixtureLogs());
    MainWindow& main = window.window();
    main.resize(1200, 800);
    main.appState().setActiveView(ActiveView::log(GetParam()));
    inspect::settle();
    QWidget* screen = main.detailRouter()->currentScreen();
    ASSERT_NE(screen, nullptr);
    int clicks = 0;
    for (DataTableViewBase* table : screen->findChildren<DataTableViewBase*>()) {
        DataTableGrid* grid = table->grid();
        if (!table->isVisible() || grid->model()->rowCount() == 0) continue;
        QScrollBar* sideways = grid->horizontalScrollBar();
        const int columns = grid->model()->columnCount();
        for (const int part : {0, 1, 2})
            for (const int column : {0, columns / 2, columns - 1}) {
                const int offset = sideways->maximum() * part / 2;
                if (part > 0 && sideways->maximum() == 0) continue;
                SCOPED_TRACE(QStringLiteral("%1 offset %2 column %3")
                                 .arg(table->objectName())
                                 .arg(offset)
                                 .arg(column)
                                 .toStdString());
                sideways->setValue(offset);
                inspect::settle();
                const int row = std::min(1, grid->model()->rowCount() - 1);
                const QRect cell = grid->visualRect(grid->model()->index(row, column))
                                       .intersected(grid->viewport()->rect())
                                       .adjusted(2, 2, -2, -2);
                if (cell.isEmpty()) continue;
                clickOnPage(grid->viewport(), cell.center());
                // A view brings a clicked cell into sight once no double click can follow.
                QTest::qWait(QApplication::doubleClickInterval() + 150);
                inspect::settle();
                ++clicks;
                EXPECT_EQ(sideways->value(), offset);
                EXPECT_TRUE(table->controller().isSelected(
                    table->controller().shownSource()->rowId(table->controller().model().sourceRow(row))));
                const QImage shown = shownRows(grid);
                grid->viewport()->repaint();
                EXPECT_EQ(shown, shownRows(grid)) << "stale or shifted text in the rows";
            }
    }
    EXPECT_GT(clicks, 0) << "no grid on the screen";
}

INSTANTIATE_TEST_SUITE_P(Screens, GridClickPaintTest,
                         ::testing::Values(LogType::access, LogType::event, LogType::clientStats,
                                           LogType::stats, LogType::topCallStats, LogType::scriptEvent,
                                           LogType::scriptError, LogType::fmdapi, LogType::fmodata,
                                           LogType::fac, LogType::wpe),
                         [](const ::testing::TestParamInfo<LogType>& info) {
                             return std::string(rawValue(info.param));
                         });

} // namespace
} // namespace quorvane
