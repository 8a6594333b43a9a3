// The data table's state: paging, the page field, the three-state sort, the
// debounced background search, new rows and the column width bookkeeping.

#include "components/table/DataTableController.h"

#include "DataTableTestSupport.h"
#include "model/settings/SettingsFile.h"
#include "model/work/ParallelWork.h"
#include "support/Eventually.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace tabletest;

namespace {

struct ControllerFixture : ::testing::Test {
    TableEnvironment env;

    static DataTableOptions pageOf(int size) {
        DataTableOptions options;
        options.pageSize = size;
        return options;
    }
    static QStringList shownNames(const DataTableController& c) {
        QStringList names;
        for (std::size_t i = 0; i < c.shownCount(); ++i)
            names << c.shownSource()->text(c.shownRow(i), 0);
        return names;
    }
    static bool waitForRows(DataTableController& c) {
        QSignalSpy spy(&c, &DataTableController::shownRowsChanged);
        return spy.wait(60000);
    }
};

struct PageCase {
    int rows;
    int pageSize;
    qint64 request;
    int pageCount;
    int shownPage;
    std::size_t first;
    std::size_t end;
};

TEST_F(ControllerFixture, PageArithmetic) {
    const PageCase cases[] = {
        {0, 50, 0, 1, 0, 0, 0},       {0, 50, 3, 1, 0, 0, 0},     {101, 50, 2, 3, 2, 100, 101},
        {101, 50, 7, 3, 2, 100, 101}, {120, 50, -3, 3, 0, 0, 50}, {120, 50, 1, 3, 1, 50, 100},
        {50, 50, 1, 1, 0, 0, 50},     {51, 25, 2, 3, 2, 50, 51},
    };
    for (const PageCase& p : cases) {
        DataTableController c(pageOf(p.pageSize));
        c.setSource(sourceOf(numberedRows(p.rows)));
        c.goToPage(p.request);
        EXPECT_EQ(c.pageCount(), p.pageCount) << p.rows << " rows, page " << p.request;
        EXPECT_EQ(c.shownPage(), p.shownPage) << p.rows << " rows, page " << p.request;
        EXPECT_EQ(c.firstIndex(), p.first) << p.rows << " rows, page " << p.request;
        EXPECT_EQ(c.endIndex(), p.end) << p.rows << " rows, page " << p.request;
        EXPECT_EQ(c.pageInput(), QString::number(p.shownPage + 1));
        EXPECT_EQ(c.model().rowCount(), static_cast<int>(p.end - p.first));
    }
}

TEST_F(ControllerFixture, ShrinkingRowsShowsTheLastPageWhileTheFieldKeepsItsNumber) {
    DataTableController c(pageOf(50));
    c.setSource(sourceOf(numberedRows(250)));
    c.goToPage(4);
    c.setSource(sourceOf(numberedRows(80)));
    EXPECT_EQ(c.shownPage(), 1);
    EXPECT_EQ(c.currentPage(), 4);
    EXPECT_EQ(c.pageInput(), QStringLiteral("5"));
    EXPECT_EQ(c.model().rowCount(), 30);
    c.resetPageInput(); // the field lost focus
    EXPECT_EQ(c.pageInput(), QStringLiteral("2"));
}

struct JumpCase {
    const char* typed;
    int page; // one-based, after Return
};

TEST_F(ControllerFixture, PageFieldJumps) {
    const JumpCase cases[] = {
        {"0", 1},
        {"-5", 1},
        {"99", 3},
        {"+2", 2},
        {"3", 3},
        {"abc", 2},
        {"", 2},
        {" 2", 2},
        {"2.5", 2},
        {"1,0", 2},
        {"99999999999999999999", 2},
        {"\xD9\xA3", 2}, // an Arabic-Indic three is no ASCII digit
    };
    for (const JumpCase& j : cases) {
        DataTableController c(pageOf(50));
        c.setSource(sourceOf(numberedRows(120)));
        c.goToPage(1);
        c.setPageInput(QString::fromUtf8(j.typed));
        c.submitPageJump();
        EXPECT_EQ(c.shownPage() + 1, j.page) << j.typed;
        EXPECT_EQ(c.pageInput(), QString::number(j.page)) << j.typed;
    }
}

TEST_F(ControllerFixture, RowsPerPageComesFromTheSharedSettingOnlyWithAPrintTitle) {
    TableRowsPerPage& shared = TableRowsPerPage::shared();
    shared.setValue(75);
    DataTableController plain(pageOf(20));
    DataTableOptions printable = pageOf(20);
    printable.printTitle = QStringLiteral("Events");
    DataTableController titled(printable);
    EXPECT_EQ(plain.rowsPerPage(), 20);
    EXPECT_EQ(titled.rowsPerPage(), 75);

    titled.tableShown(); // a value other than 50, 100 or 250 becomes 250
    EXPECT_EQ(shared.value(), 250);
    EXPECT_EQ(titled.rowsPerPage(), 250);
    EXPECT_EQ(plain.rowsPerPage(), 20);

    titled.setSource(sourceOf(numberedRows(600)));
    titled.goToPage(2);
    titled.setStoredRowsPerPage(100); // back to the first page
    EXPECT_EQ(titled.currentPage(), 0);
    EXPECT_EQ(titled.pageInput(), QStringLiteral("1"));
    EXPECT_EQ(titled.pageCount(), 6);
    SettingsFile::flushAll(); // written off the GUI thread
    QSettings stored(env.dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    EXPECT_EQ(stored.value(QStringLiteral("tableRowsPerPage")).toInt(), 100);
}

TEST_F(ControllerFixture, HeaderClicksCycleAscendingDescendingNoneAndKeepThePage) {
    DataTableController c(pageOf(2));
    c.setSource(sourceOf(rowsNamed({QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")})));
    c.goToPage(1);
    struct Step {
        int column;
        std::optional<int> sortColumn;
        bool ascending;
        QStringList names;
    } steps[] = {
        {0, 0, true, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {0, 0, false, {QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")}},
        {0, std::nullopt, false, {QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")}},
        {0, 0, true, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {0, 0, false, {QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")}},
        // Another column starts ascending; its keys (no numbers in the texts) are all 0.
        {1, 1, true, {QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")}},
    };
    int step = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(step++);
        c.toggleSort(s.column);
        EXPECT_EQ(c.sortColumn(), s.sortColumn);
        EXPECT_EQ(c.sortAscending(), s.ascending);
        EXPECT_EQ(shownNames(c), s.names);
        EXPECT_EQ(c.currentPage(), 1);
    }
}

TEST_F(ControllerFixture, DefaultSortAppliesOnTheFirstShowingOnly) {
    DataTableOptions options = pageOf(50);
    options.defaultSortColumn = 0;
    options.defaultSortAscending = false;
    DataTableController c(options);
    c.setSource(sourceOf(rowsNamed({QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")})));
    EXPECT_EQ(shownNames(c), (QStringList{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")}));
    c.tableShown();
    EXPECT_EQ(shownNames(c), (QStringList{QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")}));
    c.toggleSort(0); // descending → unsorted
    c.tableShown();
    EXPECT_FALSE(c.sortColumn());
}

TEST_F(ControllerFixture, SearchWaitsForQuietThenStartsFromPageOne) {
    DataTableController c(pageOf(5));
    c.setSource(sourceOf(numberedRows(40)));
    c.goToPage(3);
    const QStringList r1Rows{QStringLiteral("r1"),  QStringLiteral("r10"), QStringLiteral("r11"),
                             QStringLiteral("r12"), QStringLiteral("r13"), QStringLiteral("r14"),
                             QStringLiteral("r15"), QStringLiteral("r16"), QStringLiteral("r17"),
                             QStringLiteral("r18"), QStringLiteral("r19")};
    c.setSearchText(QStringLiteral("R"));
    EXPECT_EQ(c.shownCount(), 40u); // nothing searched yet
    EXPECT_EQ(c.currentPage(), 3);
    // A second change half a delay later restarts the delay: the search of the
    // last text comes a whole delay after it, never sooner. (A busy machine
    // only makes it later.)
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return sinceFirst.elapsed() >= DataTableController::kSearchDelayMs / 2; }));
    QElapsedTimer sinceLast;
    sinceLast.start();
    c.setSearchText(QStringLiteral("R1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownNames(c) == r1Rows; }, 5000));
    EXPECT_GE(sinceLast.elapsed(), DataTableController::kSearchDelayMs * 19 / 20); // timers may run 5 % early
    EXPECT_EQ(c.currentPage(), 0);
    EXPECT_EQ(c.pageInput(), QStringLiteral("1"));

    c.toggleSort(2);
    c.toggleSort(2); // descending by value
    c.goToPage(1);
    c.setSearchText(QString());
    ASSERT_TRUE(waitForRows(c));
    EXPECT_EQ(c.shownCount(), 40u);
    EXPECT_EQ(shownNames(c).front(), QStringLiteral("r40"));
    EXPECT_EQ(c.currentPage(), 0);
}

// Worker path: the old rows stay while the search runs, and a search
// superseded by a header click never publishes.
TEST_F(ControllerFixture, BackgroundSearchPublishesOnlyTheNewestResult) {
    DataTableController c(pageOf(50));
    c.setSynchronousRowLimit(0);
    c.setSource(sourceOf(numberedRows(30000)));
    ASSERT_TRUE(c.isFiltering() || c.shownCount() == 30000u);
    QSignalSpy filtering(&c, &DataTableController::filteringChanged);
    std::vector<std::optional<int>> publishedSort;
    QObject::connect(&c, &DataTableController::shownRowsChanged,
                     [&] { publishedSort.push_back(c.sortColumn()); });

    c.setSearchText(QStringLiteral("r2"));
    ASSERT_TRUE(filtering.wait(60000)); // the delay ends, the worker starts
    EXPECT_TRUE(c.isFiltering());
    EXPECT_EQ(c.shownCount(), 30000u); // the previous rows stay meanwhile
    c.toggleSort(2);
    c.toggleSort(2); // descending by value, before the search result arrives
    ASSERT_TRUE(QTest::qWaitFor([&] { return !c.isFiltering(); }, 10000));
    ASSERT_FALSE(publishedSort.empty());
    EXPECT_EQ(publishedSort.back(), std::optional<int>(2));
    EXPECT_EQ(shownNames(c).front(), QStringLiteral("r29999"));
    EXPECT_EQ(c.shownCount(), 1u + 10 + 100 + 1000 + 10000);
    // A superseded result arriving late must not replace it.
    workPool().waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(shownNames(c).front(), QStringLiteral("r29999"));
}

// A small table is searched on the GUI thread at once, unless its texts are
// long: one cell of many characters, or much text in all, goes to a worker.
TEST_F(ControllerFixture, LongTextsAreSearchedOnAWorker) {
    const struct Case {
        const char* what;
        int rows;
        qsizetype characters; // of each row's name
        bool worker;
        std::size_t found; // r1, r10…r19, r100…r199, r1000
    } cases[] = {
        {"short texts", 50, 100, false, 11},
        {"one long cell", 3, DataTableController::kSynchronousSearchLongestText + 1, true, 1},
        {"much text in all", 1000, DataTableController::kSynchronousSearchCharacters / 1000 + 1, true, 112},
    };
    for (const Case& k : cases) {
        std::vector<Row> rows = numberedRows(k.rows);
        for (Row& row : rows)
            row.name = QString(k.characters, u'x') + row.name;
        DataTableController c(pageOf(50));
        c.setSource(sourceOf(std::move(rows)));
        QSignalSpy filtering(&c, &DataTableController::filteringChanged);
        QSignalSpy shown(&c, &DataTableController::shownRowsChanged);
        c.setSearchText(QStringLiteral("r1"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !filtering.isEmpty() || !shown.isEmpty(); }, 20000))
            << k.what;
        EXPECT_EQ(!filtering.isEmpty(), k.worker) << k.what;
        EXPECT_EVENTUALLY(!c.isFiltering());
        EXPECT_EQ(c.shownCount(), k.found) << k.what;
    }
}

// New rows always recompute, also when there are as many as before.
TEST_F(ControllerFixture, NewRowsOfTheSameCountAreSortedAndSearchedAgain) {
    DataTableController c(pageOf(50));
    c.setSource(sourceOf(rowsNamed({QStringLiteral("b"), QStringLiteral("a")})));
    c.toggleSort(0);
    EXPECT_EQ(shownNames(c), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    c.setSource(sourceOf(rowsNamed({QStringLiteral("d"), QStringLiteral("c")})));
    EXPECT_EQ(shownNames(c), (QStringList{QStringLiteral("c"), QStringLiteral("d")}));
}

TEST_F(ControllerFixture, SelectionByIdentifierAcrossPages) {
    DataTableController c(pageOf(50));
    c.setSource(sourceOf(numberedRows(200)));
    // Row 3 of page 1, then Shift on row 10 of page 3: 108 rows.
    c.selectOnly(2);
    c.goToPage(2);
    c.extendSelection(c.shownRow(109));
    EXPECT_EQ(c.selectionCount(), 108u);
    EXPECT_EQ(c.selectionAnchor(), std::optional<std::uint64_t>(3));
    EXPECT_TRUE(c.isSelected(60)); // page 2, in between

    // Ctrl on a selected row removes it and keeps the anchor.
    c.selectOnly(4);
    c.toggleSelection(5);
    EXPECT_EQ(c.selectionCount(), 0u);
    EXPECT_EQ(c.selectionAnchor(), std::optional<std::uint64_t>(5));
    c.extendSelection(6); // ranges from the kept anchor
    EXPECT_EQ(c.selectionCount(), 3u);

    // Ctrl on another row adds it and makes it the anchor.
    c.toggleSelection(100);
    EXPECT_EQ(c.selectionAnchor(), std::optional<std::uint64_t>(100));
    EXPECT_EQ(c.selectionCount(), 4u);

    // Sorting, paging and searching leave the selection alone; copy order is shown order.
    c.toggleSort(2);
    c.toggleSort(2);
    c.goToPage(3);
    const auto selected = c.selectedShownRows();
    ASSERT_EQ(selected.size(), 4u);
    EXPECT_EQ(c.shownSource()->rowId(selected.front()), 100u);
    EXPECT_EQ(c.shownSource()->rowId(selected.back()), 5u);
}

TEST_F(ControllerFixture, ShiftClickWithoutAVisibleAnchorSelectsOnlyTheRow) {
    DataTableController c(pageOf(50));
    c.setSource(sourceOf(numberedRows(30)));
    c.extendSelection(4); // no anchor
    EXPECT_EQ(c.selectionCount(), 1u);
    EXPECT_EQ(c.selectionAnchor(), std::optional<std::uint64_t>(5));

    c.selectOnly(0); // "r1", hidden by the search below
    c.setSearchText(QStringLiteral("r2"));
    ASSERT_TRUE(waitForRows(c));
    c.extendSelection(c.shownRow(3));
    EXPECT_EQ(c.selectionCount(), 1u);
    EXPECT_EQ(c.selectionAnchor(), c.shownSource()->rowId(c.shownRow(3)));
}

TEST_F(ControllerFixture, ColumnWidths) {
    auto columns = tabletest::columns();
    columns[1].width = 80;
    DataTableController c(pageOf(50));
    c.setSource(makeTableSource<Row>(numberedRows(3),
                                     std::make_shared<const std::vector<DataTableColumn<Row>>>(columns)));
    EXPECT_EQ(c.declaredColumnWidth(0), std::nullopt);
    EXPECT_EQ(c.declaredColumnWidth(1), std::optional<double>(80));
    EXPECT_EQ(c.columnWidth(0), 150);
    EXPECT_EQ(c.minimumContentWidth(), 80 + 3 * 16 + 2 * 120);

    c.recordMeasuredWidth(0, 200);
    c.recordMeasuredWidth(0, 300); // only the first measurement counts
    EXPECT_EQ(c.columnWidth(0), 200);

    // The first resize fixes every column but the last; none below 60.
    c.commitColumnResize(1, -100);
    EXPECT_EQ(c.declaredColumnWidth(0), std::optional<double>(200));
    EXPECT_EQ(c.declaredColumnWidth(1), std::optional<double>(60));
    EXPECT_EQ(c.declaredColumnWidth(2), std::nullopt);
    c.commitColumnResize(0, 35);
    EXPECT_EQ(c.columnWidth(0), 235);
    EXPECT_EQ(c.minimumContentWidth(), 80 + 3 * 16 + 2 * 120); // user widths do not count
}

} // namespace
