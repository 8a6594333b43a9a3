// The tables of aggregated rows (Client Summary, Top Targets): a row selected
// by a click stays that row through a new date window, a header sort and a
// search, and Copy copies it, its figures as the table now shows them.

#include "components/table/DataTableGrid.h"
#include "components/table/DataTableHeader.h"
#include "components/table/DataTableToolbar.h"
#include "components/table/DataTableView.h"
#include "support/Eventually.h"
#include "views/stats/ClientStatsController.h"
#include "views/stats/ClientStatsView.h"
#include "views/stats/StatsScreenTestSupport.h"
#include "views/stats/TopCallStatsController.h"
#include "views/stats/TopCallStatsView.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace quorvane {
namespace {

const QDateTime kStart(QDate(2024, 3, 5), QTime(10, 0), QTimeZone::utc());

// Two clients: "Clara" alone in the second minute, "Karin" far busier in the
// first, so the second minute lists Clara first and the whole day Karin.
ParseResult clientLog() {
    const std::string header =
        "Timestamp\tNetwork Bytes In\tNetwork Bytes Out\tRemote Calls\tRemote Calls In "
        "Progress\tElapsed Time\tWait Time\tI/O Time\tClient name";
    const auto line = [](int second, const char* client, int calls, int elapsed) {
        return test::logTime(kStart, second) + "\t1000\t2048\t" + std::to_string(calls) + "\t0\t" +
               std::to_string(elapsed) + "\t0\t0\t" + client + "\n";
    };
    return test::parseLog(LogType::clientStats, header,
                          line(0, "Karin Holm (MacBook-Pro-2) [192.168.1.55]", 9, 900'000) +
                              line(0, "Otto (WS-7) [10.0.0.7]", 4, 400'000) +
                              line(60, "Clara Mendes (DESKTOP-A1B2C3D) [10.0.0.50]", 2, 2'000),
                          QStringLiteral("ClientStats.log"));
}

// Targets the same way: "Notes" alone after the first minute.
ParseResult callLog() {
    const std::string header =
        "Timestamp\tStart Time\tEnd Time\tTotal Elapsed\tOperation\tTarget\tNetwork Bytes In\tNetwork Bytes "
        "Out\tElapsed Time\tWait Time\tI/O Time\tClient name";
    const auto line = [](int second, const char* target, int elapsed) {
        return test::logTime(kStart, second) + "\t0\t0\t0\tQuery\t" + target + "\t100\t200\t" +
               std::to_string(elapsed) + "\t0\t0\tAnna\n";
    };
    return test::parseLog(LogType::topCallStats, header,
                          line(0, "Invoices::Projects(555)", 900'000) +
                              line(0, "Invoices::Lines(556)", 500'000) +
                              line(90, "CRM_Production::Notes(934)", 3'000),
                          QStringLiteral("TopCallStats.log"));
}

class AggregateRowSelectionTest : public test::StatsScreenFixture {
protected:
    // The table's texts of the shown row whose first cell is `name`, as Copy writes a row.
    static QString rowLine(const DataTableViewBase& table, const QString& name) {
        const DataTableController& c = table.controller();
        const TableSource& source = *c.shownSource();
        for (std::size_t i = 0; i < c.shownCount(); ++i) {
            const std::size_t r = c.shownRow(i);
            if (source.text(r, 0) != name) continue;
            QStringList cells;
            for (int col = 0; col < source.columnCount(); ++col)
                cells << source.text(r, col);
            return cells.join(u'\t');
        }
        return {};
    }
    static void clickRowNamed(DataTableViewBase& table, const QString& name) {
        const DataTableController& c = table.controller();
        for (std::size_t i = 0; i < c.shownCount(); ++i)
            if (c.shownSource()->text(c.shownRow(i), 0) == name) {
                auto* grid = table.grid();
                grid->scrollTo(grid->model()->index(static_cast<int>(i), 0));
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                                  grid->visualRect(grid->model()->index(static_cast<int>(i), 0)).center());
                return;
            }
        ADD_FAILURE() << "no row " << name.toStdString();
    }
    static void clickHeader(DataTableViewBase& table, int column) {
        QHeaderView* header = table.grid()->header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                                 header->height() / 2));
    }
    // What Copy puts on the clipboard now: the header and the one row named `name`.
    static void expectCopyHolds(DataTableViewBase& table, const QString& name) {
        QApplication::clipboard()->setText(QStringLiteral("untouched"));
        QPushButton* copy = table.toolbar()->copyButton();
        EXPECT_EQ(copy->text(), QStringLiteral("Copy 1 row"));
        QTest::mouseClick(copy, Qt::LeftButton);
        const QStringList lines = QApplication::clipboard()->text().split(u'\n');
        ASSERT_EQ(lines.size(), 2) << QApplication::clipboard()->text().toStdString();
        EXPECT_TRUE(lines[1].startsWith(name)) << lines[1].toStdString();
        EXPECT_EQ(lines[1], rowLine(table, name));
    }

    // Selects `name` in the narrower window, then: the whole window ("All"),
    // a sort by each column both ways, a search for part of the name, the
    // narrower window again.
    template <typename View>
    void selectThenChange(View& view, DataTableViewBase& table, const QString& name, const QString& part) {
        const EpochMs afterFirstMinute = kStart.toMSecsSinceEpoch() + 45'000;
        state.setDateStart(afterFirstMinute);
        settle(view);
        clickRowNamed(table, name);
        expectCopyHolds(table, name);

        const std::vector<std::pair<const char*, std::function<void()>>> changes = {
            {"All", [&] { state.setDateStart(std::nullopt); }},
            {"sort by the first column", [&] { clickHeader(table, 0); }},
            {"sort by the first column, descending", [&] { clickHeader(table, 0); }},
            {"sort by the second column", [&] { clickHeader(table, 1); }},
            {"sort by the second column, descending", [&] { clickHeader(table, 1); }},
            {"search", [&] { QTest::keyClicks(table.toolbar()->searchField(), part); }},
            {"the narrower window again", [&] { state.setDateStart(afterFirstMinute); }},
            {"no search, All",
             [&] {
                 table.toolbar()->searchField()->selectAll();
                 QTest::keyClick(table.toolbar()->searchField(), Qt::Key_Backspace);
                 state.setDateStart(std::nullopt);
             }},
        };
        for (const auto& [what, change] : changes) {
            SCOPED_TRACE(what);
            change();
            settle(view);
            QTest::qWait(DataTableController::kSearchDelayMs + 50);
            EXPECT_EVENTUALLY(!table.controller().isFiltering());
            expectCopyHolds(table, name);
        }
    }
};

TEST_F(AggregateRowSelectionTest, TheClientSummaryKeepsTheSelectedClient) {
    store.ingest(clientLog());
    auto view = show<ClientStatsView>();
    selectThenChange(*view, *view->summaryTable(),
                     QStringLiteral("Clara Mendes (DESKTOP-A1B2C3D) [10.0.0.50]"), QStringLiteral("Men"));
}

TEST_F(AggregateRowSelectionTest, TheTopTargetsKeepTheSelectedTarget) {
    store.ingest(callLog());
    auto view = show<TopCallStatsView>();
    selectThenChange(*view, *view->targetsTable(), QStringLiteral("CRM_Production::Notes(934)"),
                     QStringLiteral("Notes"));
}

} // namespace
} // namespace quorvane
