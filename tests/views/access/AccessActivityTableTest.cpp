// The activity tables of the Access screen as tall as their rows: also when
// the columns are wider than the table and a horizontal scroll bar shows.
// A table asks for the width its columns need, so that the screen can give it
// that width (or put it below its neighbour) rather than scroll it sideways.

#include "views/access/AccessActivityTable.h"

#include "support/Eventually.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(AccessActivityTable, EveryRowShowsWholeWhateverTheColumnWidths) {
    const struct {
        const char* what;
        int columns;
        int rows;
    } cases[] = {
        {"columns that fit", 3, 2}, {"columns wider than the table", 9, 1}, {"wide, several rows", 9, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget page; // lays the table out as the screen's section does
        page.resize(600, 700);
        auto* layout = new QVBoxLayout(&page);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* table = new AccessActivityTable(500, &page);
        layout->addWidget(table);
        layout->addStretch(1);
        std::vector<ActivityColumn> columns;
        for (int i = 0; i < c.columns; ++i)
            columns.push_back({QStringLiteral("Column %1").arg(i), i == 0 ? 0 : 150, Qt::AlignLeft});
        table->setColumns(columns, false);
        std::vector<ActivityRow> rows;
        for (int r = 0; r < c.rows; ++r) {
            ActivityRow row;
            row.key = QStringLiteral("row %1").arg(r);
            for (int i = 0; i < c.columns; ++i)
                row.cells.push_back({QStringLiteral("value %1.%2").arg(r).arg(i)});
            rows.push_back(row);
        }
        table->setRows(rows);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        const bool wide = c.columns * 150 > 600;
        EXPECT_EVENTUALLY_EQ(table->horizontalScrollBar()->isVisible(), wide);
        EXPECT_EVENTUALLY_EQ(table->verticalScrollBar()->maximum(), 0); // no row is cut
        const QTreeWidgetItem* last = table->topLevelItem(c.rows - 1);
        EXPECT_LE(table->visualItemRect(last).bottom(), table->viewport()->height());
        const QScrollBar* bar = table->horizontalScrollBar();
        if (wide) {
            EXPECT_LE(bar->parentWidget()->mapTo(table, bar->geometry().bottomLeft()).y(),
                      table->height() - 1)
                << "the scroll bar shows whole";
        }
        EXPECT_EQ(table->height(), table->minimumHeight()) << "the page made room for the table";
    }
}

TEST(AccessActivityTable, AsksForTheWidthItsColumnsNeed) {
    // The database table's columns while connected, with rows of every width.
    const std::vector<ActivityColumn> columns{{QString(), 12, Qt::AlignHCenter},
                                              {QStringLiteral("Database"), 0, Qt::AlignLeft},
                                              {QStringLiteral("Status"), 70, Qt::AlignHCenter},
                                              {QStringLiteral("Clients"), 55, Qt::AlignRight},
                                              {QStringLiteral("Size"), 70, Qt::AlignRight},
                                              {QStringLiteral("Opens"), 70, Qt::AlignRight},
                                              {QStringLiteral("Unique Users"), 90, Qt::AlignRight},
                                              {QStringLiteral("Last Accessed"), 140, Qt::AlignRight}};
    for (const int rowCount : {1, 30}) { // 30: taller than the table, a vertical scroll bar
        SCOPED_TRACE(rowCount);
        QWidget page;
        auto* layout = new QHBoxLayout(&page);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* table = new AccessActivityTable(300, &page);
        layout->addWidget(table, 0, Qt::AlignTop | Qt::AlignLeft);
        layout->addStretch(1);
        table->setColumns(columns, true);
        std::vector<ActivityRow> rows;
        for (int r = 0; r < rowCount; ++r) {
            ActivityRow row;
            row.key = QStringLiteral("Inventory%1").arg(r);
            row.cells = {{},
                         {row.key},
                         {QStringLiteral("Normal")},
                         {QString::number(r * 7)},
                         {QStringLiteral("12.4 MB")},
                         {QString::number(r * 1234)},
                         {QString::number(r)},
                         {QStringLiteral("Mar 15, 2024")}};
            rows.push_back(row);
        }
        table->setRows(rows);
        page.resize(1200, 400);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        EXPECT_EVENTUALLY_EQ(table->width(), table->sizeHint().width());
        EXPECT_EVENTUALLY_EQ(table->horizontalScrollBar()->maximum(), 0); // no sideways scroll
        for (int i = 0; i < table->columnCount(); ++i)
            EXPECT_FALSE(table->headerItem()->text(i).contains(u'\n')) << "heading " << i << " on one line";
    }
}

} // namespace
} // namespace quorvane
