// The log tables of a real window at the 1000 × 600 minimum with the AI
// Analysis pane open, over the sample logs, narrowed as a user narrows them
// (a breakdown row, a chart bar, the search field, a typed date): the table
// is as tall as its header and rows at every moment, the footer right under
// its rows, and the page ends there: no blank band left from the longer list.
// And a table's toolbar with a long translated label wraps within the page
// instead of widening it.

#include "LayoutFixtures.h"
#include "PageClicks.h"
#include "ai/AIAssistantState.h"
#include "app/shell/DetailRouter.h"
#include "app/shell/MainWindow.h"
#include "components/cards/StatCard.h"
#include "components/charts/ChartViews.h"
#include "components/table/DataTableFooter.h"
#include "components/table/DataTableGrid.h"
#include "components/table/DataTableHeader.h"
#include "components/table/DataTableToolbar.h"
#include "components/table/DataTableViewBase.h"
#include "screenwalk/ScreenWalk.h"
#include "state/AppState.h"
#include "views/access/AccessActivityTable.h"
#include "views/access/AccessLogSections.h"
#include "views/access/AccessLogView.h"
#include "views/event/EventLogView.h"
#include "views/requestlogs/RequestLogPanels.h"
#include "views/requestlogs/RequestLogView.h"
#include "views/requestlogs/WpeView.h"
#include "views/scriptlogs/ScriptLogSections.h"
#include "views/scriptlogs/ScriptLogView.h"

#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWidgetItem>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace quorvane {
namespace {

// The screen's entry table: the lowest table on its page.
DataTableViewBase* entryTable(QWidget& screen) {
    DataTableViewBase* lowest = nullptr;
    for (DataTableViewBase* table : screen.findChildren<DataTableViewBase*>())
        if (table->isVisible() &&
            (!lowest || table->mapTo(&screen, QPoint()).y() > lowest->mapTo(&screen, QPoint()).y()))
            lowest = table;
    return lowest;
}

void clickListRow(QListView* list, int row) {
    clickOnPage(list->viewport(), list->visualRect(list->model()->index(row, 0)).center());
}

void clickTreeRow(AccessActivityTable* tree, int row) {
    ASSERT_LT(row, tree->rowCount());
    clickOnPage(tree->viewport(), tree->rowRect(row).center());
}

// The "Unique IPs" card of a request log screen, then the first row of its breakdown.
void clickIpRow(QWidget& screen) {
    auto& view = dynamic_cast<RequestLogView&>(screen);
    StatCard* ips = view.cards()[2];
    clickOnPage(ips, ips->rect().center());
    clickListRow(view.breakdownPanel()->rows()->listView(), 0);
}

// The smallest bar of a panel, clicked.
void clickSmallestBar(ScriptBarPanel* panel) {
    const std::vector<BarChartDataPoint>& bars = panel->chart()->definition().data;
    ASSERT_FALSE(bars.empty());
    const auto smallest = std::min_element(bars.begin(), bars.end(),
                                           [](const auto& a, const auto& b) { return a.value < b.value; });
    const std::optional<QPointF> at = panel->barPoint(smallest->label);
    ASSERT_TRUE(at.has_value()) << smallest->label.toStdString();
    clickOnPage(panel->chart()->canvas(), at->toPoint());
}

// Types the text of the first shown row's first cell into the search field.
void searchFirstRow(QWidget& screen) {
    DataTableViewBase* table = entryTable(screen);
    ASSERT_NE(table, nullptr);
    const QString text = table->controller().shownSource()->text(table->controller().shownRow(0), 0);
    QLineEdit* field = table->toolbar()->searchField();
    clickOnPage(field, field->rect().center());
    QTest::keyClicks(field, text);
    QTest::qWait(DataTableController::kSearchDelayMs + 50);
    inspect::settle();
}

// Types a From date over the whole picker of the window's date filter: a
// minute after the oldest of the WPE screen's entries.
void typeFromDate(MainWindow& window, QWidget& screen) {
    auto* from = window.findChild<QDateTimeEdit*>(QStringLiteral("fromPicker"));
    ASSERT_NE(from, nullptr);
    const std::vector<WpeEntry> rows = dynamic_cast<WpeView&>(screen).entryTable()->shownRowValues();
    ASSERT_FALSE(rows.empty());
    const auto oldest = std::min_element(
        rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.timestamp < b.timestamp; });
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(oldest->timestamp + 60'000);
    from->setFocus();
    QTest::keyClick(from, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(from, when.toString(from->displayFormat()));
    QTest::keyClick(from, Qt::Key_Return);
    inspect::settle();
}

// The table's grid is as tall as its header and page rows, the footer sits
// right under it and the page ends under the footer (or is as tall as its
// viewport).
void expectFitted(DataTableViewBase& table, const QString& when) {
    SCOPED_TRACE(when.toStdString());
    DataTableGrid* grid = table.grid();
    EXPECT_TRUE(grid->fitsToRows()) << "the page scrolls, not the grid";
    const int rows = grid->model()->rowCount();
    const QScrollBar* sideways = grid->horizontalScrollBar();
    const int expected = grid->header()->height() + rows * grid->verticalHeader()->defaultSectionSize() +
                         (sideways->isVisible() ? sideways->height() : 0);
    EXPECT_EQ(grid->height(), expected) << rows << " rows";
    const int underRows = table.footer()->y() - (grid->y() + grid->height());
    EXPECT_EQ(underRows, 1) << "the divider alone between the rows and the footer";
    QScrollArea* page = pageOf(&table);
    ASSERT_NE(page, nullptr);
    const int footerEnd = table.footer()->mapTo(page->widget(), QPoint(0, table.footer()->height())).y();
    const int pageEnd = page->widget()->height();
    if (pageEnd > page->viewport()->height()) {
        EXPECT_LE(pageEnd - footerEnd, 16)
            << "a blank band of " << pageEnd - footerEnd << " px under the table";
    }
}

// The screen of `log` in the window at the 1000 × 600 minimum with the AI
// Analysis pane open, over the sample logs with long names.
QWidget* showLogScreen(inspect::InspectedWindow& window, LogType log) {
    window.ingest(fixtureLogs());
    MainWindow& main = window.window();
    main.resize(1000, 600);
    AppState& state = main.appState();
    state.setActiveView(ActiveView::log(log));
    state.aiAssistant().setShowChatPanel(true);
    inspect::settle();
    return main.detailRouter()->currentScreen();
}

struct Narrowing {
    const char* name;
    LogType log;
    std::function<void(MainWindow&, QWidget& screen)> narrow;
};

class LogTableHeightTest : public ::testing::TestWithParam<Narrowing> {};

TEST_P(LogTableHeightTest, TheTableIsAsTallAsItsRowsAtEveryMoment) {
    const Narrowing& narrowing = GetParam();
    inspect::installLanguage(QStringLiteral("en"));
    inspect::InspectedWindow window;
    QWidget* screen = showLogScreen(window, narrowing.log);
    ASSERT_NE(screen, nullptr);
    MainWindow& main = window.window();
    DataTableViewBase* table = entryTable(*screen);
    ASSERT_NE(table, nullptr);
    expectFitted(*table, QStringLiteral("as shown"));
    const std::size_t before = table->controller().shownCount();

    narrowing.narrow(main, *screen);
    table = entryTable(*screen);
    ASSERT_NE(table, nullptr);
    EXPECT_LT(table->controller().shownCount(), before) << "the rows were narrowed";
    expectFitted(*table, QStringLiteral("narrowed"));
    saveShot(main, QString::fromLatin1(narrowing.name));
    pageOf(table)->ensureWidgetVisible(table->footer(), 0, 16);
    inspect::settle();
    saveShot(main, QString::fromLatin1(narrowing.name) + QStringLiteral("-footer"));

    // Sorted by another column from its heading: the same rows, the same height.
    DataTableHeader* header = table->grid()->header();
    clickOnPage(header->viewport(), QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
    EXPECT_EQ(table->controller().sortColumn(), std::optional<int>(1));
    expectFitted(*table, QStringLiteral("sorted"));

    // Back at the top, the page shorter: still no band; then the window wider.
    pageOf(table)->verticalScrollBar()->setValue(0);
    main.resize(1200, 800);
    inspect::settle();
    expectFitted(*table, QStringLiteral("in a wider window"));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LogTableHeightTest,
    ::testing::Values(
        Narrowing{"access-user-row", LogType::access,
                  [](MainWindow&, QWidget& screen) {
                      auto& view = dynamic_cast<AccessLogView&>(screen);
                      clickTreeRow(view.userSection()->table(), 0);
                  }},
        Narrowing{"access-database-row", LogType::access,
                  [](MainWindow&, QWidget& screen) {
                      auto& view = dynamic_cast<AccessLogView&>(screen);
                      clickTreeRow(view.databaseSection()->table(), 0);
                  }},
        Narrowing{"access-search", LogType::access,
                  [](MainWindow&, QWidget& screen) { searchFirstRow(screen); }},
        Narrowing{"dataapi-ip-row", LogType::fmdapi,
                  [](MainWindow&, QWidget& screen) { clickIpRow(screen); }},
        Narrowing{"dataapi-search", LogType::fmdapi,
                  [](MainWindow&, QWidget& screen) { searchFirstRow(screen); }},
        Narrowing{"odata-ip-row", LogType::fmodata, [](MainWindow&, QWidget& screen) { clickIpRow(screen); }},
        Narrowing{"wpe-from-date", LogType::wpe,
                  [](MainWindow& main, QWidget& screen) { typeFromDate(main, screen); }},
        Narrowing{"script-errors-bar", LogType::scriptError,
                  [](MainWindow&, QWidget& screen) {
                      clickSmallestBar(dynamic_cast<ScriptLogView&>(screen).barPanel(ScriptChart::script));
                  }},
        Narrowing{"script-events-bar", LogType::scriptEvent,
                  [](MainWindow&, QWidget& screen) {
                      clickSmallestBar(dynamic_cast<ScriptLogView&>(screen).barPanel(ScriptChart::errorCode));
                  }}),
    [](const ::testing::TestParamInfo<Narrowing>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// A selected row in German makes "Kopieren" "1 Zeile kopieren": at the
// 1000 × 600 minimum with the AI Analysis pane open the toolbar's actions
// wrap onto another line within the table, and the page stays as wide as
// its viewport.
TEST(LogTableToolbar, ALongTranslatedLabelWrapsInsteadOfWideningThePage) {
    inspect::installLanguage(QStringLiteral("de"));
    {
        inspect::InspectedWindow window;
        QWidget* screen = showLogScreen(window, LogType::event);
        ASSERT_NE(screen, nullptr);
        MainWindow& main = window.window();
        DataTableViewBase* table = entryTable(*screen);
        ASSERT_NE(table, nullptr);
        DataTableGrid* grid = table->grid();
        clickOnPage(grid->viewport(), grid->visualRect(grid->model()->index(0, 1)).center());
        QPushButton* copy = table->toolbar()->copyButton();
        EXPECT_EQ(copy->text(), QStringLiteral("1 Zeile kopieren"));
        saveShot(main, QStringLiteral("event-de-selected-row"));

        const inspect::ScreenRecords records = window.record();
        EXPECT_FALSE(records.page.tooWide())
            << records.page.contentWidth << " px of content in " << records.page.viewportWidth;
        QScrollArea* page = pageOf(table);
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->horizontalScrollBar()->isVisible());
        const int viewport = page->viewport()->width();
        const std::vector<QWidget*> parts{copy, table->footer()->lastButton()};
        for (QWidget* part : parts) {
            const QRect onPage(part->mapTo(page->widget(), QPoint()), part->size());
            EXPECT_LT(onPage.right(), viewport) << part->metaObject()->className() << " runs past the page";
        }
        EXPECT_LE(table->toolbar()->width(), viewport);

        // On a page narrower still (a wider sidebar, larger letters) the
        // actions wrap one below the other: the toolbar asks for no more
        // width than its widest control, never for its actions side by side.
        DataTableToolbar* toolbar = table->toolbar();
        int widest = 0;
        for (QWidget* control : toolbar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control->isVisible()) widest = std::max(widest, QWidgetItem(control).minimumSize().width());
        const QMargins margins = toolbar->layout()->contentsMargins();
        EXPECT_LE(toolbar->minimumSizeHint().width(), widest + margins.left() + margins.right());
    }
    inspect::installLanguage(QStringLiteral("en"));
}

} // namespace
} // namespace quorvane
