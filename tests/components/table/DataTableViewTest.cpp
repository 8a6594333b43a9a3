// The data table widget: toolbar and footer texts, clicks and the row menu,
// header clicks, column resizing, copy, export and print.

#include "components/table/DataTableView.h"

#include "DataTableTestSupport.h"
#include "components/OutsideText.h"
#include "components/table/DataTableFooter.h"
#include "components/table/DataTableGrid.h"
#include "components/table/DataTableHeader.h"
#include "components/table/DataTableToolbar.h"
#include "components/table/TablePrinting.h"
#include "components/table/TableStyle.h"
#include "components/table/rows/CSVExport.h"
#include "components/table/rows/TableText.h"
#include "model/work/ParallelWork.h"
#include "support/Eventually.h"
#include "support/TestSupport.h"
#include "support/WorkerGate.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <atomic>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace tabletest;

namespace {

using Table = DataTableView<Row>;

struct ViewFixture : ::testing::Test {
    TableEnvironment env;

    std::unique_ptr<Table> makeTable(std::vector<Row> rows, DataTableOptions options = {}) {
        auto table = std::make_unique<Table>(std::move(rows), columns(), std::move(options));
        table->resize(900, 600);
        table->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(table.get()));
        return table;
    }
    static QPoint cellCenter(Table& t, int row, int column = 0) {
        return t.grid()->visualRect(t.controller().model().index(row, column)).center();
    }
    static void click(Table& t, int row, Qt::KeyboardModifiers modifiers = {},
                      Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseClick(t.grid()->viewport(), b, modifiers, cellCenter(t, row));
    }
    static QStringList menuTexts(QMenu& menu) {
        QStringList texts;
        for (QAction* a : menu.actions())
            texts << (a->isSeparator() ? QStringLiteral("---") : a->text());
        return texts;
    }
    static QAction* action(QMenu& menu, const QString& text) {
        for (QAction* a : menu.actions())
            if (a->text() == text) return a;
        return nullptr;
    }
};

TEST_F(ViewFixture, ToolbarCountsShownRowsAndNamesTheCopy) {
    DataTableOptions options;
    options.exportFilename = QStringLiteral("rows");
    auto table = makeTable(numberedRows(1234), options);
    DataTableToolbar* bar = table->toolbar();
    EXPECT_EQ(bar->rowCountLabel()->text(), QStringLiteral("1,234 rows"));
    EXPECT_NE(bar->exportButton(), nullptr);
    EXPECT_EQ(bar->printButton(), nullptr);

    struct Step {
        std::function<void()> act;
        const char* label;
        bool enabled;
    } steps[] = {
        {[] {}, "Copy", false},
        {[&] { table->controller().selectOnly(0); }, "Copy 1 row", true},
        {[&] { table->controller().extendSelection(11); }, "Copy 12 rows", true},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(bar->copyButton()->text(), QString::fromUtf8(s.label));
        EXPECT_EQ(bar->copyButton()->isEnabled(), s.enabled);
    }
}

// Selecting rows changes the Copy button's text, never its place or width,
// nor the place of what lies beside or under it (Print, the grid): the next
// click lands where the pointer is. At every width from one where the
// toolbar wraps to a wide one, over few and many rows.
TEST_F(ViewFixture, SelectingRowsMovesNothingInTheToolbarOrUnderIt) {
    DataTableOptions options;
    options.exportFilename = QStringLiteral("rows");
    options.printTitle = QStringLiteral("Rows");
    for (const std::size_t rows : {std::size_t{8}, std::size_t{1234}}) {
        for (int width = 300; width <= 900; width += 30) {
            SCOPED_TRACE(std::to_string(rows) + " rows at " + std::to_string(width));
            auto table = makeTable(numberedRows(rows), options);
            DataTableToolbar* bar = table->toolbar();
            table->resize(width, 600);
            QApplication::processEvents();
            const auto places = [&] {
                return std::vector<QRect>{
                    QRect(bar->copyButton()->mapTo(table.get(), QPoint()), bar->copyButton()->size()),
                    QRect(bar->printButton()->mapTo(table.get(), QPoint()), bar->printButton()->size()),
                    QRect(bar->exportButton()->mapTo(table.get(), QPoint()), bar->exportButton()->size()),
                    QRect(table->grid()->mapTo(table.get(), QPoint()), table->grid()->size())};
            };
            const std::vector<QRect> before = places();
            click(*table, 0);
            QApplication::processEvents();
            EXPECT_EQ(bar->copyButton()->text(), QStringLiteral("Copy 1 row"));
            EXPECT_EQ(places(), before);
            click(*table, std::min<int>(static_cast<int>(rows), 12) - 1, Qt::ShiftModifier);
            QApplication::processEvents();
            EXPECT_EQ(places(), before);
            // Its text shows whole.
            EXPECT_GE(bar->copyButton()->width(),
                      bar->copyButton()->fontMetrics().horizontalAdvance(bar->copyButton()->text()) +
                          bar->copyButton()->iconSize().width());
        }
    }
}

// Selected rows that the search or a new date window hides stay selected,
// but the Copy button counts and copies only the selected rows still shown:
// with none shown it is disabled, and neither it nor Ctrl+C ever puts the
// header line alone on the clipboard.
TEST_F(ViewFixture, CopyCountsOnlySelectedRowsStillShown) {
    struct Case {
        const char* what;
        std::vector<int> clicked; // shown positions, the first plain, the rest Ctrl-clicked
        std::function<void(Table&)> hide;
        const char* label;
        const char* copied; // what a click on Copy leaves on the clipboard
    } cases[] = {
        {"the search hides the selected row",
         {3},
         [](Table& t) { QTest::keyClicks(t.toolbar()->searchField(), QStringLiteral("r5")); },
         "Copy",
         "untouched"},
        {"a new date window leaves the selected row out",
         {3},
         [](Table& t) {
             t.setItems(numberedRows(3)); // rows 1 to 3; row 4 is outside the window
         },
         "Copy",
         "untouched"},
        {"the search hides one of two selected rows",
         {3, 4},
         [](Table& t) { QTest::keyClicks(t.toolbar()->searchField(), QStringLiteral("r5")); },
         "Copy 1 row",
         "Name\tAmount\tValue\nr5\t5\t5"},
        {"the search keeps both",
         {3, 4},
         [](Table& t) { QTest::keyClicks(t.toolbar()->searchField(), QStringLiteral("r")); },
         "Copy 2 rows",
         "Name\tAmount\tValue\nr4\t4\t4\nr5\t5\t5"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto table = makeTable(numberedRows(8));
        DataTableController& c = table->controller();
        QPushButton* copy = table->toolbar()->copyButton();
        for (std::size_t i = 0; i < k.clicked.size(); ++i)
            click(*table, k.clicked[i], i == 0 ? Qt::KeyboardModifiers{} : Qt::ControlModifier);
        const std::size_t selected = k.clicked.size();
        EXPECT_EQ(copy->text(), selected == 1 ? QStringLiteral("Copy 1 row") : QStringLiteral("Copy 2 rows"));

        k.hide(*table);
        QTest::qWait(DataTableController::kSearchDelayMs + 50); // the search starts after its delay
        EXPECT_EVENTUALLY(!c.isFiltering());
        EXPECT_EQ(c.selectionCount(), selected); // the selection stays
        EXPECT_EQ(copy->text(), QString::fromUtf8(k.label));
        EXPECT_EQ(copy->isEnabled(), QString::fromUtf8(k.label) != QStringLiteral("Copy"));

        QApplication::clipboard()->setText(QStringLiteral("untouched"));
        QTest::mouseClick(copy, Qt::LeftButton);
        EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(k.copied));
        QApplication::clipboard()->setText(QStringLiteral("untouched"));
        table->grid()->setFocus();
        QTest::keySequence(table->grid(), QKeySequence::Copy);
        EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(k.copied));
    }
}

// Rows without an `id` (a client's or a target's totals) named by their key.
struct Totals {
    QString name;
    std::int64_t total = 0;
};
QString rowKey(const Totals& row) {
    return row.name;
}

std::vector<Totals> totalsNamed(const QStringList& names) {
    std::vector<Totals> rows;
    for (qsizetype i = 0; i < names.size(); ++i)
        rows.push_back({names[i], 100 - i});
    return rows;
}

// A selected aggregate row stays that row whatever changes the rows around
// it: a new date window (more rows, another order), new figures, a sort, a
// search, another page. Copy copies it and nothing else; when it is gone,
// Copy says so and copies nothing.
TEST_F(ViewFixture, ASelectedRowWithoutAnIdFollowsItsRow) {
    using TotalsTable = DataTableView<Totals>;
    const std::vector<DataTableColumn<Totals>> totalsColumns = {
        {.label = QStringLiteral("Client"), .accessor = [](const Totals& r) { return r.name; }},
        {.label = QStringLiteral("Total"),
         .accessor = [](const Totals& r) { return QString::number(r.total); },
         .numericSort = true},
    };
    QStringList many;
    for (int i = 0; i < 60; ++i)
        many << QStringLiteral("Client %1").arg(i, 2, 10, QLatin1Char('0'));
    const auto clickHeader = [](TotalsTable& t, int column) {
        QHeaderView* header = t.grid()->header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                                 header->height() / 2));
    };
    struct Case {
        const char* what;
        QStringList rows;
        int clicked; // shown position on the first page
        std::function<void(TotalsTable&)> change;
        const char* copied; // "" when the row is gone
    } cases[] = {
        {"a wider date window brings rows before it",
         {QStringLiteral("Clara"), QStringLiteral("Karin")},
         0,
         [](TotalsTable& t) {
             t.setItems(totalsNamed(QStringList{QStringLiteral("Anton"), QStringLiteral("Karin"),
                                                QStringLiteral("Bea"), QStringLiteral("Clara")}));
         },
         "Clara\t97"},
        {"new figures put it last",
         {QStringLiteral("Clara"), QStringLiteral("Karin"), QStringLiteral("Otto")},
         0,
         [](TotalsTable& t) {
             t.setItems(std::vector<Totals>{
                 {QStringLiteral("Karin"), 9}, {QStringLiteral("Otto"), 8}, {QStringLiteral("Clara"), 7}});
         },
         "Clara\t7"},
        {"a narrower window leaves it out",
         {QStringLiteral("Clara"), QStringLiteral("Karin")},
         0,
         [](TotalsTable& t) { t.setItems(totalsNamed(QStringList{QStringLiteral("Karin")})); },
         ""},
        {"a header click sorts it elsewhere",
         {QStringLiteral("Clara"), QStringLiteral("Karin"), QStringLiteral("Anton")},
         0,
         [&](TotalsTable& t) { clickHeader(t, 0); },
         "Clara\t100"},
        {"a search shows it alone",
         {QStringLiteral("Anton"), QStringLiteral("Clara"), QStringLiteral("Karin")},
         1,
         [](TotalsTable& t) { QTest::keyClicks(t.toolbar()->searchField(), QStringLiteral("ar")); },
         "Clara\t99"},
        {"the next page", many, 7,
         [](TotalsTable& t) { QTest::mouseClick(t.footer()->nextButton(), Qt::LeftButton); },
         "Client 07\t93"},
        {"the next page, then new rows in another order", many, 7,
         [&](TotalsTable& t) {
             QTest::mouseClick(t.footer()->nextButton(), Qt::LeftButton);
             QStringList reversed = many;
             std::reverse(reversed.begin(), reversed.end());
             t.setItems(totalsNamed(reversed));
         },
         "Client 07\t48"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TotalsTable table(totalsNamed(k.rows), totalsColumns);
        table.resize(900, 600);
        table.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
        QTest::mouseClick(table.grid()->viewport(), Qt::LeftButton, {},
                          table.grid()->visualRect(table.controller().model().index(k.clicked, 0)).center());
        QPushButton* copy = table.toolbar()->copyButton();
        ASSERT_EQ(copy->text(), QStringLiteral("Copy 1 row"));

        k.change(table);
        QTest::qWait(DataTableController::kSearchDelayMs + 50);
        EXPECT_EVENTUALLY(!table.controller().isFiltering());
        const QString expected = QString::fromUtf8(k.copied);
        QApplication::clipboard()->setText(QStringLiteral("untouched"));
        QTest::mouseClick(copy, Qt::LeftButton);
        if (expected.isEmpty()) {
            EXPECT_EQ(copy->text(), QStringLiteral("Copy"));
            EXPECT_FALSE(copy->isEnabled());
            EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("untouched"));
        } else {
            EXPECT_EQ(copy->text(), QStringLiteral("Copy 1 row"));
            EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Client\tTotal\n") + expected);
        }
        // The highlight is on the same row, wherever it now stands.
        const auto selected = table.controller().selectedShownRows();
        ASSERT_EQ(selected.size(), expected.isEmpty() ? 0u : 1u);
        if (!selected.empty()) {
            EXPECT_TRUE(expected.startsWith(table.controller().shownSource()->text(selected[0], 0)));
        }
    }
}

TEST_F(ViewFixture, FooterShowsTheRangeAndEnablesThePageButtons) {
    struct Case {
        int rows;
        int page;
        const char* range;
        const char* of;
        bool back, forward;
    } cases[] = {
        {0, 0, "Showing 0-0 of 0", "of 1", false, false},
        {120, 2, "Showing 101-120 of 120", "of 3", true, false},
        {120, 1, "Showing 51-100 of 120", "of 3", true, true},
        {30, 0, "Showing 1-30 of 30", "of 1", false, false},
    };
    for (const Case& c : cases) {
        auto table = makeTable(numberedRows(c.rows));
        table->controller().goToPage(c.page);
        DataTableFooter* footer = table->footer();
        EXPECT_EQ(footer->rangeLabel()->text(), QString::fromUtf8(c.range));
        EXPECT_EQ(footer->pageCountLabel()->text(), QString::fromUtf8(c.of));
        EXPECT_EQ(footer->pageField()->text(), QString::number(c.page + 1));
        EXPECT_EQ(footer->firstButton()->isEnabled(), c.back);
        EXPECT_EQ(footer->previousButton()->isEnabled(), c.back);
        EXPECT_EQ(footer->nextButton()->isEnabled(), c.forward);
        EXPECT_EQ(footer->lastButton()->isEnabled(), c.forward);
        EXPECT_EQ(footer->rowsPerPageMenu(), nullptr);
    }
}

TEST_F(ViewFixture, PageFieldAndRowsMenu) {
    DataTableOptions options;
    options.printTitle = QStringLiteral("Rows");
    auto table = makeTable(numberedRows(300), options);
    DataTableFooter* footer = table->footer();
    ASSERT_NE(footer->rowsPerPageMenu(), nullptr);
    EXPECT_EQ(footer->rowsPerPageMenu()->count(), 3);
    EXPECT_EQ(footer->rowsPerPageMenu()->itemText(0), QStringLiteral("50 / page"));

    footer->pageField()->setFocus();
    footer->pageField()->selectAll();
    QTest::keyClicks(footer->pageField(), QStringLiteral("4"));
    QTest::keyClick(footer->pageField(), Qt::Key_Return);
    EXPECT_EQ(table->controller().shownPage(), 3);
    EXPECT_EQ(table->grid()->model()->rowCount(), 50);

    footer->rowsPerPageMenu()->setCurrentIndex(2);
    emit footer->rowsPerPageMenu()->activated(2); // "250 / page"
    EXPECT_EQ(table->controller().shownPage(), 0);
    EXPECT_EQ(footer->pageField()->text(), QStringLiteral("1"));
    EXPECT_EQ(footer->pageCountLabel()->text(), QStringLiteral("of 2"));
}

TEST_F(ViewFixture, ClicksSelectAndARightClickDoesNot) {
    auto table = makeTable(numberedRows(20));
    DataTableController& c = table->controller();
    click(*table, 2);
    EXPECT_EQ(c.selectionCount(), 1u);
    EXPECT_TRUE(c.isSelected(3));
    click(*table, 5, Qt::ShiftModifier);
    EXPECT_EQ(c.selectionCount(), 4u);
    click(*table, 8, Qt::ControlModifier);
    EXPECT_EQ(c.selectionCount(), 5u);
    EXPECT_EQ(c.selectionAnchor(), std::optional<std::uint64_t>(9));

    click(*table, 12, {}, Qt::RightButton);
    EXPECT_EQ(c.selectionCount(), 5u);
    EXPECT_FALSE(c.isSelected(13));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible()) menu->close();

    click(*table, 3); // a plain click on one of several selected rows
    EXPECT_EQ(c.selectionCount(), 1u);
    EXPECT_EQ(c.selectionAnchor(), std::optional<std::uint64_t>(4));
}

// Screens open things from a cell (the script errors' JSON parameter): a
// click selects and is reported as the view's `clicked` for that cell; a
// double click reports one click and one double click; a right-click neither.
TEST_F(ViewFixture, ClicksAreReportedForTheCellClicked) {
    auto table = makeTable(numberedRows(20));
    QSignalSpy clicked(table->grid(), &QAbstractItemView::clicked);
    QSignalSpy doubleClicked(table->grid(), &QAbstractItemView::doubleClicked);
    const auto cells = [](const QSignalSpy& spy) {
        QStringList out;
        for (const QList<QVariant>& args : spy) {
            const auto index = args[0].value<QModelIndex>();
            out << QStringLiteral("%1,%2").arg(index.row()).arg(index.column());
        }
        return out;
    };
    QTest::mouseClick(table->grid()->viewport(), Qt::LeftButton, {}, cellCenter(*table, 2, 1));
    EXPECT_EQ(cells(clicked), QStringList{QStringLiteral("2,1")});
    EXPECT_TRUE(table->controller().isSelected(3));
    QTest::mouseClick(table->grid()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      cellCenter(*table, 4, 2));
    EXPECT_EQ(cells(clicked), (QStringList{QStringLiteral("2,1"), QStringLiteral("4,2")}));
    EXPECT_EQ(table->controller().selectionCount(), 2u);

    clicked.clear();
    // What a window receives for a double click: press, release, press,
    // double click, release.
    QWidget* viewport = table->grid()->viewport();
    const QPoint cell = cellCenter(*table, 6, 0);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, cell);
    QTest::mousePress(viewport, Qt::LeftButton, {}, cell);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, cell);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, cell);
    EXPECT_EQ(cells(clicked), QStringList{QStringLiteral("6,0")});
    EXPECT_EQ(cells(doubleClicked), QStringList{QStringLiteral("6,0")});
    EXPECT_EQ(table->controller().selectionCount(), 1u);
    EXPECT_TRUE(table->controller().isSelected(7));

    clicked.clear();
    click(*table, 8, {}, Qt::RightButton);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible()) menu->close();
    EXPECT_TRUE(clicked.isEmpty());
    // A press on a cell and a release beside the rows is no click.
    QTest::mousePress(table->grid()->viewport(), Qt::LeftButton, {}, cellCenter(*table, 3));
    QTest::mouseRelease(table->grid()->viewport(), Qt::LeftButton, {},
                        QPoint(cellCenter(*table, 3).x(), table->grid()->viewport()->height() - 2));
    EXPECT_TRUE(clicked.isEmpty());
}

TEST_F(ViewFixture, RowMenuCopiesAndAnalyses) {
    auto table = makeTable(numberedRows(10));
    DataTableController& c = table->controller();
    std::vector<std::vector<std::uint64_t>> analysed;
    table->setOnAnalyzeWithAI([&](const std::vector<Row>& rows) {
        std::vector<std::uint64_t> ids;
        for (const Row& r : rows)
            ids.push_back(r.id);
        analysed.push_back(ids);
    });

    // Five selected rows; the menu of another row offers the singular items.
    c.selectOnly(0);
    c.extendSelection(4);
    std::unique_ptr<QMenu> menu(table->makeRowContextMenu(7));
    EXPECT_EQ(menuTexts(*menu), (QStringList{QStringLiteral("Copy Row as TSV"), QStringLiteral("---"),
                                             QStringLiteral("Analyze Row with AI")}));
    action(*menu, QStringLiteral("Analyze Row with AI"))->trigger();
    EXPECT_EQ(analysed.back(), (std::vector<std::uint64_t>{8}));
    EXPECT_EQ(c.selectionCount(), 5u); // analysing selects nothing
    action(*menu, QStringLiteral("Copy Row as TSV"))->trigger();
    EXPECT_EQ(c.selectionCount(), 1u);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Name\tAmount\tValue\nr8\t8\t8"));

    // One of five selected rows: the plural items; a search hiding two keeps the count.
    c.selectOnly(0);
    c.extendSelection(4);
    c.setSearchText(QStringLiteral("r"));
    c.toggleSort(2);
    c.toggleSort(2); // descending
    menu.reset(table->makeRowContextMenu(2));
    EXPECT_EQ(menuTexts(*menu), (QStringList{QStringLiteral("Copy 5 Rows as TSV"), QStringLiteral("---"),
                                             QStringLiteral("Analyze 5 Rows with AI")}));
    action(*menu, QStringLiteral("Analyze 5 Rows with AI"))->trigger();
    EXPECT_EQ(analysed.back(), (std::vector<std::uint64_t>{5, 4, 3, 2, 1}));
    action(*menu, QStringLiteral("Copy 5 Rows as TSV"))->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("Name\tAmount\tValue\nr5\t5\t5\nr4\t4\t4\nr3\t3\t3\nr2\t2\t2\nr1\t1\t1"));

    // Without the callback there is no divider and no analyse item.
    table->setOnAnalyzeWithAI({});
    menu.reset(table->makeRowContextMenu(9));
    EXPECT_EQ(menuTexts(*menu), (QStringList{QStringLiteral("Copy Row as TSV")}));
    // With exactly one selected row, its own menu is singular.
    c.selectOnly(9);
    menu.reset(table->makeRowContextMenu(9));
    EXPECT_EQ(menuTexts(*menu), (QStringList{QStringLiteral("Copy Row as TSV")}));
}

TEST_F(ViewFixture, HeaderClicksSortAndKeepThePage) {
    auto table = makeTable(rowsNamed({QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")}));
    DataTableHeader* header = table->grid()->header();
    const QPoint nameHeader(header->sectionViewportPosition(0) + 30, header->height() / 2);
    const DataTableController& c = table->controller();
    const std::optional<int> sorted[] = {0, 0, std::nullopt};
    const bool ascending[] = {true, false, false};
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, nameHeader);
        EXPECT_EQ(c.sortColumn(), sorted[i]);
        EXPECT_EQ(c.sortAscending(), ascending[i]);
    }
    EXPECT_EQ(table->grid()->model()->data(table->grid()->model()->index(0, 0)).toString(),
              QStringLiteral("b"));
}

// Rows whose one text may run to millions of characters. Reading a row's
// whole text on the GUI thread is counted; reading the gated row's on a
// worker waits at the gate.
struct LongRow {
    std::uint64_t id = 0;
    QString text;
    bool gated = false;
};

struct SearchGate {
    test::WorkerGate gate;
    std::atomic<int> guiReads{0};
};

SearchGate& searchGate() {
    static SearchGate gate; // outlives any search still waiting at it
    return gate;
}

// The message, then the row's number.
std::vector<DataTableColumn<LongRow>> longRowColumns() {
    DataTableColumn<LongRow> text{.label = QStringLiteral("Message"), .accessor = [](const LongRow& r) {
                                      if (QThread::currentThread() == qApp->thread())
                                          ++searchGate().guiReads;
                                      else if (r.gated)
                                          searchGate().gate.pass();
                                      return r.text;
                                  }};
    text.shownText = [](const LongRow& r, qsizetype limit) { return r.text.left(limit + 1); };
    DataTableColumn<LongRow> number{.label = QStringLiteral("Number"),
                                    .accessor = [](const LongRow& r) { return QString::number(r.id); }};
    return {text, number};
}

std::unique_ptr<DataTableView<LongRow>> longRowTable(std::vector<LongRow> rows) {
    auto table = std::make_unique<DataTableView<LongRow>>(std::move(rows), longRowColumns());
    table->resize(900, 600);
    table->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(table.get()));
    return table;
}

// A million characters, an accented letter every 40.
QString millionCharacters() {
    QString text;
    text.reserve(1'000'100);
    for (int i = 0; text.size() < 1'000'000; ++i)
        text += i % 40 == 0 ? QStringLiteral("\u00E9") : QString(QChar(u'a' + i % 26));
    return text;
}

// Rows with a message of a million characters are searched on a worker while
// the rows shown so far stay; typing on while that search runs starts a new
// one, and the first one's rows never replace the new one's.
TEST_F(ViewFixture, TypingIntoASearchOfLongTextsLeavesTheGuiThreadToAWorker) {
    const QString longText = millionCharacters();
    auto table = longRowTable({
        {1, longText + QStringLiteral("END-OF-FIELD")},
        {2, longText + QStringLiteral("end-of-line")},
        {3, QStringLiteral("the end-of-gate row"), true},
    });
    DataTableController& c = table->controller();
    SearchGate& gate = searchGate();
    gate.guiReads = 0;
    const auto open = gate.gate.closeForScope();
    std::vector<std::size_t> published;
    QObject::connect(&c, &DataTableController::shownRowsChanged, table.get(),
                     [&] { published.push_back(c.shownCount()); });
    QLineEdit* field = table->toolbar()->searchField();

    QTest::keyClicks(field, QStringLiteral("end-of"));
    EXPECT_EVENTUALLY(gate.gate.waiters() == 1); // the first search reads on a worker
    EXPECT_TRUE(c.isFiltering());
    EXPECT_TRUE(table->toolbar()->spinner()->isSpinning());
    EXPECT_EQ(c.shownCount(), 3u); // the rows shown so far stay meanwhile
    QTest::keyClicks(field, QStringLiteral("-field"));
    EXPECT_EVENTUALLY(gate.gate.waiters() == 2); // the newer search has started too
    gate.gate.release();
    EXPECT_EVENTUALLY(!c.isFiltering());
    EXPECT_FALSE(table->toolbar()->spinner()->isSpinning());
    workPool().waitForDone(); // the first search has ended too
    QCoreApplication::processEvents();

    EXPECT_EQ(published, std::vector<std::size_t>{1u}); // the first search's three rows never showed
    ASSERT_EQ(c.shownCount(), 1u);
    EXPECT_EQ(table->shownRowValues().front().id, 1u);
    EXPECT_EQ(c.model().rowCount(), 1);
    EXPECT_EQ(table->toolbar()->rowCountLabel()->text(), QStringLiteral("1 row"));
    EXPECT_EQ(gate.guiReads, 0); // the GUI thread showed the starts of the texts only
}

// A table fitted to its rows on a screen's page lays the page out anew when
// its height changes (its horizontal bar comes), and not when a search on a
// worker finds as many rows as were shown: laying out a page with long texts
// is costly.
TEST_F(ViewFixture, AFittedTableLaysOutItsPageOnlyWhenItsHeightChanges) {
    struct LayoutRequests : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::LayoutRequest) ++count;
            return false;
        }
    } requests;
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    const QString longText = millionCharacters();
    auto* table =
        new DataTableView<LongRow>(std::vector<LongRow>{{1, longText + QStringLiteral("END-OF-FIELD")},
                                                        {2, longText + QStringLiteral("END-OF-FIELD")},
                                                        {3, QStringLiteral("END-OF-FIELD"), true}},
                                   longRowColumns(), {}, &page);
    DataTableGrid* grid = table->grid();
    grid->setFitToRows(true);
    layout->addWidget(table);
    layout->addStretch(1);
    page.resize(900, 700);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    ASSERT_FALSE(grid->horizontalScrollBar()->isVisible());

    page.resize(200, 700); // narrower than the columns: the bar comes
    EXPECT_EVENTUALLY(grid->horizontalScrollBar()->isVisible());
    EXPECT_EVENTUALLY_EQ(grid->height(), grid->sizeHint().height()); // grown by the bar

    SearchGate& gate = searchGate();
    const auto open = gate.gate.closeForScope();
    DataTableController& c = table->controller();
    QLineEdit* field = table->toolbar()->searchField();
    QTest::keyClicks(field, QStringLiteral("e")); // its clear button comes
    QTest::qWait(50);
    page.installEventFilter(&requests);
    QTest::keyClicks(field, QStringLiteral("nd-of-field"));
    EXPECT_EVENTUALLY(gate.gate.waiters() == 1); // the search runs on a worker
    gate.gate.release();
    EXPECT_EVENTUALLY(!c.isFiltering());
    QTest::qWait(50);
    EXPECT_EQ(c.shownCount(), 3u);
    EXPECT_EQ(requests.count, 0);
}

TEST_F(ViewFixture, ResizingAColumnFixesTheOthersButNeverBelowTheMinimum) {
    auto table = makeTable(numberedRows(5));
    DataTableHeader* header = table->grid()->header();
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(header->sectionResizeMode(c), QHeaderView::Interactive);
    const int second = header->sectionSize(1);
    header->resizeSection(0, header->sectionSize(0) + 40); // as a drag does
    const DataTableController& c = table->controller();
    ASSERT_TRUE(c.declaredColumnWidth(0));
    EXPECT_EQ(*c.declaredColumnWidth(0) + 16, header->sectionSize(0));
    EXPECT_EQ(c.declaredColumnWidth(1), std::optional<double>(second - 16));
    EXPECT_FALSE(c.declaredColumnWidth(2)); // the last column stretches
    header->resizeSection(1, 10);
    EXPECT_EQ(header->sectionSize(1), 76);
    EXPECT_EQ(c.declaredColumnWidth(1), std::optional<double>(60));
    table->resize(1400, 600); // a wider window leaves the fixed columns alone
    QApplication::processEvents();
    EXPECT_EQ(header->sectionSize(1), 76);
}

TEST_F(ViewFixture, ShortColumnsFitTheirTextAndTheDescriptionTakesTheRest) {
    // Declared widths as the Event and Access screens give them: a wide Server
    // column of short names, an address column, the flexible description.
    const QString description =
        QStringLiteral("Client \"Anna Keller (MacBook Pro) [192.168.1.10]\" was forcibly "
                       "disconnected because the server is shutting down.");
    std::vector<DataTableColumn<Row>> columns = {
        {.label = QStringLiteral("Server"), .accessor = [](const Row& r) { return r.name; }, .width = 180.0},
        {.label = QStringLiteral("IP"), .accessor = [](const Row& r) { return r.amount; }, .width = 90.0},
        {.label = QStringLiteral("Description"),
         .accessor = [description](const Row&) { return description; }},
    };
    std::vector<Row> rows;
    for (int i = 0; i < 20; ++i)
        rows.push_back({static_cast<std::uint64_t>(i + 1), QStringLiteral("fms01.demo.example"),
                        QStringLiteral("192.168.100.%1").arg(200 + i % 50), 0});
    Table table(std::move(rows), std::move(columns), DataTableOptions{});
    table.resize(900, 600);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    DataTableGrid* grid = table.grid();
    const QFontMetricsF metrics(tablestyle::captionFont(grid->font()));
    const int padding = static_cast<int>(DataTableController::kPadding);
    const auto section = [&](int c) { return grid->header()->sectionSize(c); };

    // The short columns show their text whole, however wide they were declared.
    EXPECT_GE(section(0) - padding, metrics.horizontalAdvance(QStringLiteral("fms01.demo.example")));
    EXPECT_LT(section(0), 180 + padding);
    EXPECT_GE(section(1) - padding, metrics.horizontalAdvance(QStringLiteral("192.168.100.249")));
    // The description takes every pixel they leave.
    EXPECT_EQ(section(0) + section(1) + section(2), grid->viewport()->width());
    EXPECT_GT(section(2), 500);
    // Cut text still reads in full as the cell's tooltip.
    const QModelIndex cell = grid->model()->index(0, 2);
    EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(), description);
}

// The Event screen's columns with the names and texts of a large log: the
// description keeps a readable width at every size, the other columns give
// way first (cut text reads whole in the tooltip; a timestamp, declared
// narrower than it is, never wraps), and when even that does not fit, the
// table scrolls sideways.
TEST_F(ViewFixture, TheLongColumnKeepsAReadableWidth) {
    const QString server = QStringLiteral("fms-production-cluster-node-01.internal.example.com");
    const QString description =
        QStringLiteral("Backup of database \"AssetManagement\" completed to "
                       "/Library/FileMaker Server/Data/Backups/Daily_2026-12-14_1211/ in 14 seconds.");
    std::vector<DataTableColumn<Row>> columns = {
        {.label = QStringLiteral("Timestamp"),
         .accessor = [](const Row&) { return QStringLiteral("Dec 14, 2026 12:11:03 PM"); },
         .width = 150.0},
        {.label = QStringLiteral("Event ID"),
         .accessor = [](const Row& r) { return r.amount; },
         .numericSort = true,
         .width = 70.0},
        {.label = QStringLiteral("Category"),
         .accessor = [](const Row&) { return QStringLiteral("Backup and Verify"); },
         .width = 130.0},
        {.label = QStringLiteral("Server"), .accessor = [](const Row& r) { return r.name; }, .width = 180.0},
        {.label = QStringLiteral("Description"),
         .accessor = [description](const Row&) { return description; }},
    };
    std::vector<Row> rows;
    for (int i = 0; i < 50; ++i)
        rows.push_back({static_cast<std::uint64_t>(i + 1), server, QString::number(10000 + i), 0});
    Table table(std::move(rows), std::move(columns), DataTableOptions{});
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    DataTableGrid* grid = table.grid();
    const QFontMetricsF metrics(tablestyle::monospacedCaptionFont(grid->font()));
    const QFontMetricsF textMetrics(tablestyle::captionFont(grid->font()));
    const int padding = static_cast<int>(DataTableController::kPadding);
    const auto section = [&](int c) { return grid->header()->sectionSize(c); };

    // 1200 and 1000 px windows, and 1200 px with the AI Analysis pane beside the table.
    for (const int width : {960, 760, 560, 420}) {
        SCOPED_TRACE(width);
        table.resize(width, 600);
        QApplication::processEvents();
        EXPECT_GE(section(4) - padding, 240);
        // The event IDs are never cut, and a timestamp keeps one line.
        EXPECT_GE(section(1) - padding, metrics.horizontalAdvance(QStringLiteral("10049")));
        EXPECT_GE(section(0) - padding,
                  textMetrics.horizontalAdvance(QStringLiteral("Dec 14, 2026 12:11:03 PM")));
        const int total = section(0) + section(1) + section(2) + section(3) + section(4);
        if (total > grid->viewport()->width()) {
            EXPECT_GT(grid->horizontalScrollBar()->maximum(), 0) << "the table scrolls sideways";
        } else {
            EXPECT_EQ(total, grid->viewport()->width());
        }
    }

    // The Server column gave way: its cut names read whole in the tooltip.
    table.resize(760, 600);
    QApplication::processEvents();
    ASSERT_LT(section(3) - padding,
              QFontMetricsF(tablestyle::captionFont(grid->font())).horizontalAdvance(server));
    const QRect cell = grid->visualRect(grid->model()->index(0, 3));
    QHelpEvent help(QEvent::ToolTip, cell.center(), grid->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(grid->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), outsideToolTip(server));
    QToolTip::hideText();

    // A click on a row of the scrolled table still selects it.
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(2, 4)).center());
    EXPECT_TRUE(table.controller().isSelected(3));
    EXPECT_EQ(table.controller().selectionCount(), 1u);
}

// Cells break only between words: a word or a figure wider than its cell ends
// in "…" (never split across the two lines), a long text wraps at a space.
TEST(TableCellLines, BreakOnlyBetweenWords) {
    const QFont font = tablestyle::captionFont(QApplication::font());
    const QFont figures = tablestyle::monospacedCaptionFont(QApplication::font());
    const QFontMetricsF metrics(font);
    const QFontMetricsF figureMetrics(figures);
    struct Case {
        const char* what;
        QString text;
        QFont font;
        double width;
    };
    const QString sentence = QStringLiteral("Backup of database AssetManagement completed in 14 seconds");
    const Case cases[] = {
        {"a figure", QStringLiteral("16,088,328"), figures,
         figureMetrics.horizontalAdvance(QStringLiteral("16,088"))},
        {"a figure and its unit", QStringLiteral("19266.9\u00a0min"), figures,
         figureMetrics.horizontalAdvance(QStringLiteral("19266.9"))},
        {"a long name", QStringLiteral("AssetManagement::Employees(203)"), font,
         metrics.horizontalAdvance(QStringLiteral("AssetManagement"))},
        {"a sentence", sentence, font, metrics.horizontalAdvance(QStringLiteral("Backup of database As"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList lines = tableCellLines(c.text, c.font, c.width);
        ASSERT_FALSE(lines.isEmpty());
        const QFontMetricsF m(c.font);
        QString shown;
        for (const QString& line : lines) {
            EXPECT_LE(m.horizontalAdvance(line), c.width + 0.5) << line.toStdString();
            QString part = line;
            const bool cut = part.endsWith(QChar(0x2026));
            if (cut) part.chop(1);
            // Every line starts a word of the text and, unless cut, ends one.
            const qsizetype at = c.text.indexOf(part, shown.size());
            ASSERT_GE(at, 0) << line.toStdString();
            EXPECT_TRUE(at == 0 || c.text[at - 1].isSpace()) << line.toStdString();
            if (!cut) {
                EXPECT_TRUE(at + part.size() == c.text.size() || c.text[at + part.size()].isSpace());
            }
            shown = c.text.left(at + part.size());
        }
    }
    EXPECT_EQ(tableCellLines(QStringLiteral("16,088,328"), figures, 1000),
              QStringList{QStringLiteral("16,088,328")});
    EXPECT_EQ(
        tableCellLines(sentence, font, metrics.horizontalAdvance(QStringLiteral("Backup of database As")))
            .first(),
        QStringLiteral("Backup of database"));
}

TEST_F(ViewFixture, ExportWritesTheShownRowsInShownOrder) {
    DataTableOptions options;
    options.exportFilename = QStringLiteral("events");
    auto rows = rowsNamed({QStringLiteral("b"), QStringLiteral("=a"), QStringLiteral("c")});
    auto table = makeTable(rows, options);
    table->controller().toggleSort(0);
    const QString path = env.dir.filePath(QStringLiteral("events.csv"));
    QString proposed;
    setCsvPathChooser([&](QWidget*, const QString& name) {
        proposed = name;
        return path;
    });
    QSignalSpy finished(table.get(), &DataTableViewBase::exportFinished);
    table->toolbar()->exportButton()->click();
    setCsvPathChooser({});
    EXPECT_EQ(proposed, QStringLiteral("events.csv"));
    ASSERT_TRUE(test::waitUntil([&] { return !finished.isEmpty(); }));
    EXPECT_EQ(finished.front().front().toBool(), true);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              QStringLiteral("Name,Amount,Value\n'=a,'=a,'=a\nb,b,b\nc,c,c"));
}

// Holds the export's worker at its first cell until released; the table's
// own reads on the GUI thread pass. Released at the end of every test that closes it.
using ExportGate = test::WorkerGate;

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ExportGate& exportGate() {
    static ExportGate gate;
    return gate;
}

// A window-modal progress dialog saying `label`, with a Cancel button that
// is then clicked.
void cancelInProgressDialog(QProgressDialog* progress, const QString& label) {
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->windowModality(), Qt::WindowModal);
    EXPECT_EQ(progress->labelText(), label);
    QPushButton* cancel = progress->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    QTest::mouseClick(cancel, Qt::LeftButton);
}

struct CsvExportFixture : ViewFixture {
    void TearDown() override { exportGate().release(); }

    std::unique_ptr<Table> gatedTable(int rows) {
        auto cols = columns();
        cols[0].accessor = [](const Row& r) {
            if (QThread::currentThread() != QCoreApplication::instance()->thread()) exportGate().pass();
            return r.name;
        };
        DataTableOptions options;
        options.exportFilename = QStringLiteral("events");
        auto table = std::make_unique<Table>(numberedRows(rows), std::move(cols), std::move(options));
        table->resize(900, 600);
        table->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(table.get()));
        return table;
    }

    static QProgressDialog* progressDialog() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("csvExportProgress") && w->isVisible())
                return qobject_cast<QProgressDialog*>(w);
        return nullptr;
    }

    static QStringList filesIn(const QString& dir) {
        return QDir(dir).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                   QDir::Name);
    }
};

// Cancel on the progress dialog stops the export: the file chosen keeps what
// it held, and nothing else is left beside it.
TEST_F(CsvExportFixture, CancelLeavesTheOldFileAndNoHalfFile) {
    auto table = gatedTable(500);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("events.csv"));
    ASSERT_TRUE(writeBytes(path, "the old export"));
    setCsvPathChooser([&](QWidget*, const QString&) { return path; });
    QSignalSpy finished(table.get(), &DataTableViewBase::exportFinished);

    exportGate().close();
    QTest::mouseClick(table->toolbar()->exportButton(), Qt::LeftButton);
    setCsvPathChooser({});
    ASSERT_TRUE(test::waitUntil([] { return exportGate().waiters() == 1; }));
    EXPECT_TRUE(table->isExporting());
    cancelInProgressDialog(progressDialog(), QStringLiteral("Exporting 500 rows..."));
    exportGate().release();

    ASSERT_TRUE(test::waitUntil([&] { return !finished.isEmpty(); }));
    EXPECT_FALSE(finished.front().front().toBool());
    EXPECT_FALSE(table->isExporting());
    EXPECT_EQ(readBytes(path), QByteArray("the old export"));
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("events.csv")});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(progressDialog(), nullptr);

    // The next export runs to its end and replaces the file.
    setCsvPathChooser([&](QWidget*, const QString&) { return path; });
    QTest::mouseClick(table->toolbar()->exportButton(), Qt::LeftButton);
    setCsvPathChooser({});
    ASSERT_TRUE(test::waitUntil([&] { return finished.size() == 2; }));
    EXPECT_TRUE(finished.back().front().toBool());
    const QByteArray bytes = readBytes(path);
    EXPECT_TRUE(bytes.startsWith("Name,Amount,Value\nr1,1,1\nr2,2,2\n"));
    EXPECT_TRUE(bytes.endsWith("\nr500,500,500"));
    EXPECT_EQ(filesIn(dir.path()), QStringList{QStringLiteral("events.csv")});
}

// --- selections of many rows, and their copy ---

struct SelectionFixture : CsvExportFixture {
    // Types the page number into the footer's field, as a user does.
    static void goToPage(Table& t, int page) {
        QLineEdit* field = t.footer()->pageField();
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QString::number(page + 1));
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_EQ(t.controller().shownPage(), page);
    }
    // The page row showing the row named `name`, or -1.
    static int pageRowNamed(Table& t, const QString& name) {
        const DataTableModel& m = t.controller().model();
        for (int r = 0; r < m.rowCount(); ++r)
            if (m.index(r, 0).data().toString() == name) return r;
        return -1;
    }
    static bool highlighted(Table& t, int pageRow) {
        return t.controller().model().index(pageRow, 0).data(DataTableModel::SelectedRole).toBool();
    }
    static QProgressDialog* copyProgress() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("tableCopyProgress") && w->isVisible())
                return qobject_cast<QProgressDialog*>(w);
        return nullptr;
    }
    // Ctrl+C in the grid; true once the copy ended with the text on the clipboard.
    static bool copyWithKeys(Table& t) {
        QSignalSpy finished(&t, &DataTableViewBase::copyFinished);
        t.grid()->setFocus();
        QTest::keyClick(t.grid(), Qt::Key_C, Qt::ControlModifier);
        return test::waitUntil([&] { return !finished.isEmpty(); }) && finished.front().front().toBool();
    }
    // The text a copy of the shown rows from `first` to `last` makes.
    static QString tsvOfShown(Table& t, std::size_t first, std::size_t last) {
        return tsvForRows(*t.controller().shownSource(), t.controller().shownRows(first, last + 1));
    }
};

// A click and a Shift-click on another page select every shown row between
// them (both ways, all pages between included), counted at once; Ctrl+C puts
// exactly those rows on the clipboard, through a worker with a progress
// dialog when they are more than a page holds.
TEST_F(SelectionFixture, AShiftClickOnAnotherPageSelectsTheRangeAndCtrlCCopiesIt) {
    struct Case {
        int rows;
        int anchorPage, anchorRow, page, row;
    } cases[] = {
        {500, 0, 2, 2, 9},        // 108 rows, page 2 included
        {500, 0, 2, 0, 7},        // 6 rows, copied at once
        {500, 9, 49, 0, 0},       // backwards, every row
        {30000, 0, 0, 599, 49},   // every row of a large table
        {30000, 300, 10, 299, 3}, // across a page boundary, backwards
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.rows << " rows, " << k.anchorPage << "/" << k.anchorRow << " to "
                                        << k.page << "/" << k.row);
        auto table = gatedTable(k.rows);
        goToPage(*table, k.anchorPage);
        click(*table, k.anchorRow);
        goToPage(*table, k.page);
        click(*table, k.row, Qt::ShiftModifier);
        const std::size_t a = static_cast<std::size_t>(k.anchorPage * 50 + k.anchorRow);
        const std::size_t b = static_cast<std::size_t>(k.page * 50 + k.row);
        const std::size_t first = std::min(a, b), last = std::max(a, b);
        const std::size_t count = last - first + 1;
        EXPECT_EQ(table->controller().selectionCount(), count);
        EXPECT_EQ(table->controller().selectionAnchor(), std::optional<std::uint64_t>(a + 1));
        EXPECT_EQ(table->toolbar()->copyButton()->text(),
                  count == 1 ? QStringLiteral("Copy 1 row") : QStringLiteral("Copy %1 rows").arg(count));
        // The page shown is highlighted where it is in the range.
        for (int r = 0; r < table->controller().model().rowCount(); ++r) {
            const std::size_t shown = table->controller().firstIndex() + static_cast<std::size_t>(r);
            EXPECT_EQ(highlighted(*table, r), shown >= first && shown <= last) << "page row " << r;
        }
        QApplication::clipboard()->setText(QStringLiteral("untouched"));
        ASSERT_TRUE(copyWithKeys(*table));
        EXPECT_EQ(QApplication::clipboard()->text(), tsvOfShown(*table, first, last));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(copyProgress(), nullptr);
    }
}

// A copy of many rows shows its progress in a window-modal dialog; Cancel
// stops it and leaves the clipboard as it was, and the next copy runs whole.
TEST_F(SelectionFixture, CancellingALargeCopyLeavesTheClipboardAsItWas) {
    auto table = gatedTable(1000);
    click(*table, 0);
    goToPage(*table, 19);
    click(*table, 49, Qt::ShiftModifier);
    ASSERT_EQ(table->controller().selectionCount(), 1000u);
    QApplication::clipboard()->setText(QStringLiteral("untouched"));
    QSignalSpy finished(table.get(), &DataTableViewBase::copyFinished);

    exportGate().close();
    table->grid()->setFocus();
    QTest::keyClick(table->grid(), Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(test::waitUntil([] { return exportGate().waiters() == 1; }));
    EXPECT_TRUE(table->isCopying());
    cancelInProgressDialog(copyProgress(), QStringLiteral("Copying 1,000 rows..."));
    exportGate().release();
    ASSERT_TRUE(test::waitUntil([&] { return !finished.isEmpty(); }));
    EXPECT_FALSE(finished.front().front().toBool());
    EXPECT_FALSE(table->isCopying());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("untouched"));

    ASSERT_TRUE(copyWithKeys(*table));
    EXPECT_EQ(QApplication::clipboard()->text(), tsvOfShown(*table, 0, 999));
}

// Copy hands the clipboard its text encoded once, as UTF-8 under both plain
// text formats other programs ask for ("text/plain", which X11 also offers
// as UTF8_STRING, and "text/plain;charset=utf-8"), whether it is made at once
// or on a worker; a paste in the application reads the same text back.
TEST_F(SelectionFixture, CopyHandsTheClipboardUtf8UnderEveryPlainTextFormat) {
    std::vector<Row> rows = numberedRows(1000);
    for (Row& r : rows)
        r.name = QStringLiteral("Z\u00fcrich \u6771\u4eac \U0001F600 %1").arg(r.id);
    auto table = makeTable(std::move(rows));
    for (const int lastPage : {0, 19}) { // 50 rows, copied at once; 1,000, on a worker
        SCOPED_TRACE(testing::Message() << "to page " << lastPage + 1);
        goToPage(*table, 0);
        click(*table, 0);
        goToPage(*table, lastPage);
        click(*table, 49, Qt::ShiftModifier);
        QApplication::clipboard()->setText(QStringLiteral("untouched"));
        ASSERT_TRUE(copyWithKeys(*table));
        const QString expected = tsvOfShown(*table, 0, static_cast<std::size_t>(lastPage) * 50 + 49);
        const QMimeData* data = QApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        for (const QString& format :
             {QStringLiteral("text/plain"), QStringLiteral("text/plain;charset=utf-8")}) {
            EXPECT_TRUE(data->formats().contains(format)) << format.toStdString();
            EXPECT_EQ(data->data(format), expected.toUtf8()) << format.toStdString();
        }
        EXPECT_EQ(QApplication::clipboard()->text(), expected);
        EXPECT_EQ(data->text(), expected);
    }
}

// A large copy's progress dialog holds the window, and so the window's own
// shortcuts: Quit, pressed in the dialog, still reaches the window's Quit,
// and the quit (which closes every window, the dialog first) stops the copy,
// leaving the clipboard as it was.
TEST_F(SelectionFixture, TheQuitKeyInALargeCopysProgressQuitsAndStopsTheCopy) {
    QMainWindow window;
    QAction* quit = window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Quit"));
    quit->setMenuRole(QAction::QuitRole);
    // The application's Quit key on X11 (the offscreen platform binds none).
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    int quits = 0;
    // As QApplication::quit() begins, without ending the tests' event loop.
    QObject::connect(quit, &QAction::triggered, [&] {
        ++quits;
        QApplication::closeAllWindows();
    });
    Table* table = gatedTable(1000).release();
    window.setCentralWidget(table);
    window.resize(900, 600);
    window.show();
    // Active before the dialog comes, as a window the user works in is.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    click(*table, 0);
    goToPage(*table, 19);
    click(*table, 49, Qt::ShiftModifier);
    ASSERT_EQ(table->controller().selectionCount(), 1000u);
    QApplication::clipboard()->setText(QStringLiteral("untouched"));
    QSignalSpy finished(table, &DataTableViewBase::copyFinished);

    exportGate().close();
    table->grid()->setFocus();
    QTest::keyClick(table->grid(), Qt::Key_C, Qt::ControlModifier);
    QProgressDialog* progress = nullptr;
    const bool shown =
        test::waitUntil([&] { return exportGate().waiters() == 1 && (progress = copyProgress()); });
    if (shown) progress->activateWindow();
    if (shown && test::waitUntil([&] { return QApplication::activeWindow() == progress; }))
        QTest::keyClick(progress, Qt::Key_Q, Qt::ControlModifier);
    exportGate().release();
    ASSERT_TRUE(shown) << "no copy progress";
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(window.isVisible());
    ASSERT_TRUE(test::waitUntil([&] { return !finished.isEmpty(); }));
    EXPECT_FALSE(finished.front().front().toBool());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("untouched"));
}

// A selection of many rows stays on the same rows through a sort and a
// search of a large table (carried over on a worker): the rows highlight
// where they now stand, the count still names every selected row, and Copy
// takes the selected rows shown, in shown order.
TEST_F(SelectionFixture, ALargeSelectionFollowsItsRowsThroughASortAndASearch) {
    auto table = gatedTable(30000);
    DataTableController& c = table->controller();
    goToPage(*table, 2);
    click(*table, 0); // r101
    goToPage(*table, 3);
    click(*table, 49, Qt::ShiftModifier); // r200
    ASSERT_EQ(c.selectionCount(), 100u);

    // Value descending: r200 … r101 stand at 29,800 … 29,899.
    DataTableHeader* header = table->grid()->header();
    const QPoint value(header->sectionViewportPosition(2) + 30, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, value);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, value);
    ASSERT_TRUE(test::waitUntil([&] { return !c.isFiltering() && !c.isSelectionSettling(); }));
    ASSERT_EQ(c.sortColumn(), std::optional<int>(2));
    EXPECT_EQ(c.selectionCount(), 100u);
    EXPECT_EQ(table->toolbar()->copyButton()->text(), QStringLiteral("Copy 100 rows"));
    goToPage(*table, 29800 / 50);
    for (const char* name : {"r200", "r151"})
        EXPECT_TRUE(highlighted(*table, pageRowNamed(*table, QString::fromLatin1(name)))) << name;
    goToPage(*table, 29800 / 50 - 1);
    EXPECT_FALSE(highlighted(*table, pageRowNamed(*table, QStringLiteral("r201"))));
    goToPage(*table, 29800 / 50 + 1);
    EXPECT_TRUE(highlighted(*table, pageRowNamed(*table, QStringLiteral("r101"))));
    EXPECT_FALSE(highlighted(*table, pageRowNamed(*table, QStringLiteral("r100"))));
    ASSERT_TRUE(copyWithKeys(*table));
    EXPECT_EQ(QApplication::clipboard()->text(), tsvOfShown(*table, 29800, 29899));

    // A search that shows ten of them: those are copied, all 100 stay selected.
    QTest::keyClicks(table->toolbar()->searchField(), QStringLiteral("r15"));
    ASSERT_TRUE(test::waitUntil([&] {
        return c.searchText() == QStringLiteral("r15") && c.shownCount() < 30000 && !c.isFiltering() &&
               !c.isSelectionSettling();
    }));
    EXPECT_EQ(c.selectionCount(), 100u);
    EXPECT_EQ(c.selectedShownCount(), 10u);
    EXPECT_EQ(table->toolbar()->copyButton()->text(), QStringLiteral("Copy 10 rows"));
    ASSERT_TRUE(copyWithKeys(*table));
    QStringList names;
    for (std::size_t row : c.selectedShownRows())
        names << c.shownSource()->text(row, 0);
    EXPECT_EQ(names, (QStringList{QStringLiteral("r159"), QStringLiteral("r158"), QStringLiteral("r157"),
                                  QStringLiteral("r156"), QStringLiteral("r155"), QStringLiteral("r154"),
                                  QStringLiteral("r153"), QStringLiteral("r152"), QStringLiteral("r151"),
                                  QStringLiteral("r150")}));
    EXPECT_EQ(QApplication::clipboard()->text(), tsvForRows(*c.shownSource(), c.selectedShownRows()));
}

// A write that cannot happen (the chosen name is a folder) is reported, and
// leaves no file behind and the files beside it as they were.
TEST_F(CsvExportFixture, FailedWriteSaysSoAndLeavesNoHalfFile) {
    auto table = gatedTable(20);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("events.csv"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString beside = dir.filePath(QStringLiteral("older.csv"));
    ASSERT_TRUE(writeBytes(beside, "kept"));
    setCsvPathChooser([&](QWidget*, const QString&) { return folder; });
    QSignalSpy finished(table.get(), &DataTableViewBase::exportFinished);
    QTest::mouseClick(table->toolbar()->exportButton(), Qt::LeftButton);
    setCsvPathChooser({});
    ASSERT_TRUE(test::waitUntil([&] { return !finished.isEmpty(); }));
    EXPECT_FALSE(finished.front().front().toBool());

    QMessageBox* box = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("csvWriteFailure") && w->isVisible())
            box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("The CSV file could not be saved."));
    EXPECT_FALSE(box->informativeText().isEmpty());
    box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QDir(folder).isEmpty());
    EXPECT_EQ(readBytes(beside), QByteArray("kept"));
    EXPECT_EQ(filesIn(dir.path()), (QStringList{QStringLiteral("events.csv"), QStringLiteral("older.csv")}));
}

TEST_F(ViewFixture, PrintHandsThePageRowsToThePipeline) {
    DataTableOptions options;
    options.printTitle = QStringLiteral("Access Log");
    TableRowsPerPage::shared().setValue(50);
    auto table = makeTable(numberedRows(70), options);
    table->controller().goToPage(1);
    std::optional<TablePrintJob> printed;
    setTablePrintHandler([&](const TablePrintJob& job) {
        printed = job;
        return true;
    });
    table->toolbar()->printButton()->click();
    setTablePrintHandler({});
    ASSERT_TRUE(printed);
    EXPECT_EQ(printed->title, QStringLiteral("Access Log"));
    EXPECT_EQ(printed->subtitle, QStringLiteral("20 rows shown"));
    ASSERT_EQ(printed->rows.size(), 20u);
    EXPECT_EQ(printed->rows.front(),
              (QStringList{QStringLiteral("r51"), QStringLiteral("51"), QStringLiteral("51")}));
    EXPECT_EQ(printed->columns.size(), 3u);
}

// The text of each sheet of a PDF, as pdftotext lays it out.
QStringList pdfSheetTexts(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000));
    QStringList sheets = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!sheets.isEmpty() && sheets.last().trimmed().isEmpty()) sheets.removeLast();
    return sheets;
}

// The rows "r<n>" printed on a sheet, in order.
QStringList printedRows(const QString& sheet) {
    static const QRegularExpression row(QStringLiteral("^\\s*(r\\d+)\\s"),
                                        QRegularExpression::MultilineOption);
    QStringList names;
    for (auto it = row.globalMatch(sheet); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

// The Print button through the handler the application installs: the print
// dialog (answered here with a PDF file) and the sheets on paper.
TEST_F(ViewFixture, PrintButtonPrintsThePageOnLandscapeSheetsOfThirtyRows) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils not installed";
    DataTableOptions options;
    options.printTitle = QStringLiteral("Access Log");
    options.showSearch = true;
    TableRowsPerPage::shared().setValue(50);
    auto table = makeTable(numberedRows(120), options);
    table->controller().goToPage(2); // rows 101 to 120
    QTemporaryDir dir;
    setTablePrintHandler(printTableWithDialog);
    const auto printTo = [&](const QString& name) {
        const QString path = dir.filePath(name);
        QString dialogTitle;
        QTimer answer;
        answer.setInterval(20);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            answer.stop();
            dialogTitle = dialog->windowTitle();
            dialog->printer()->setOutputFileName(path); // print to a PDF file
            dialog->done(QDialog::Accepted);
        });
        answer.start();
        table->toolbar()->printButton()->click();
        // Built and written on the print job's thread; the file appears whole.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path); }, 20000)) << name.toStdString();
        EXPECT_EQ(dialogTitle, QStringLiteral("Quorvane \u2014 Access Log"));
        return pdfSheetTexts(path);
    };

    QStringList sheets = printTo(QStringLiteral("twenty.pdf"));
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_TRUE(sheets[0].contains(QStringLiteral("20 rows \u2022 20 rows shown")))
        << sheets[0].toStdString();
    EXPECT_EQ(printedRows(sheets[0]).size(), 20);

    table->controller().goToPage(0); // 50 rows: 30 and 20
    sheets = printTo(QStringLiteral("fifty.pdf"));
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_TRUE(sheets[0].contains(QStringLiteral("Access Log"))) << sheets[0].toStdString();
    EXPECT_TRUE(sheets[0].contains(QStringLiteral("50 rows \u2022 50 rows shown")))
        << sheets[0].toStdString();
    EXPECT_EQ(printedRows(sheets[0]).size(), 30);
    EXPECT_EQ(printedRows(sheets[0]).front(), QStringLiteral("r1"));
    EXPECT_TRUE(sheets[1].contains(QStringLiteral("Access Log (cont.)"))) << sheets[1].toStdString();
    EXPECT_FALSE(sheets[1].contains(QStringLiteral("rows"))) << "an empty subtitle";
    EXPECT_EQ(printedRows(sheets[1]).size(), 20);
    EXPECT_EQ(printedRows(sheets[1]).front(), QStringLiteral("r31"));

    table->controller().setSearchText(QStringLiteral("nothing matches this"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->controller().shownCount() == 0; }, 5000));
    sheets = printTo(QStringLiteral("none.pdf"));
    setTablePrintHandler({});
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_TRUE(sheets[0].contains(QStringLiteral("0 rows"))) << sheets[0].toStdString();
    EXPECT_TRUE(sheets[0].contains(QStringLiteral("No rows to print."))) << sheets[0].toStdString();
}

TEST_F(ViewFixture, PrintHelpNamesThisPlatformsShortcut) {
    DataTableOptions options;
    options.printTitle = QStringLiteral("Access Log");
    auto table = makeTable(numberedRows(3), options);
    const QString help = table->toolbar()->printButton()->toolTip();
    EXPECT_TRUE(help.contains(QKeySequence(QKeySequence::Print).toString(QKeySequence::NativeText)))
        << help.toStdString();
    EXPECT_FALSE(help.contains(QStringLiteral("\u2318P"))) << help.toStdString();
}

// Inside a scrolling view the grid is as tall as its page and follows the
// page's row count.
TEST_F(ViewFixture, FitToRowsMakesTheGridAsTallAsItsPage) {
    auto table = makeTable(numberedRows(70));
    DataTableGrid* grid = table->grid();
    grid->setFitToRows(true);
    const int rowHeight = grid->verticalHeader()->defaultSectionSize();
    const int fifty = grid->minimumSizeHint().height();
    table->controller().goToPage(1); // 20 rows
    EXPECT_EQ(fifty - grid->minimumSizeHint().height(), 30 * rowHeight);
    EXPECT_EQ(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// On a page that offers it more height than its rows take (a window taller
// than the page's content, or a list narrowed from many rows to a few), a
// fitted table keeps its rows' height: the footer right under the rows,
// the spare height below the footer, never a blank band inside the grid.
TEST_F(ViewFixture, AFittedTableLeavesSpareHeightBelowItsFooter) {
    QWidget page;
    auto* column = new QVBoxLayout(&page);
    auto* table = new Table(numberedRows(40), columns(), {}, &page);
    table->grid()->setFitToRows(true);
    column->addWidget(table);
    page.resize(900, 3000);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    DataTableGrid* grid = table->grid();
    const auto expectRowsHeight = [&](int rows) {
        EXPECT_EVENTUALLY_EQ(grid->model()->rowCount(), rows);
        EXPECT_EVENTUALLY_EQ(grid->height(),
                             grid->header()->height() + rows * grid->verticalHeader()->defaultSectionSize());
        EXPECT_EQ(table->footer()->y(), grid->y() + grid->height() + 1); // the divider between
    };
    expectRowsHeight(40);
    QTest::keyClicks(table->toolbar()->searchField(), QStringLiteral("r3")); // r3, r30 … r39
    expectRowsHeight(11);
    page.resize(900, 700); // shorter than the rows: the table keeps them all
    expectRowsHeight(11);
    table->toolbar()->searchField()->clear();
    expectRowsHeight(40);
}

} // namespace
