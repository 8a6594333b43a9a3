// The activity tables of the Access screen as tall as their rows: also when
// the columns are wider than the table and a horizontal scroll bar shows.
// A table asks for the width its columns need, so that the screen can give it
// that width (or put it below its neighbour) rather than scroll it sideways.

#include "views/access/AccessActivityTable.h"

#include "support/Eventually.h"

#include <QHBoxLayout>
#include <QHeaderView>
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

// The User Activity table in the width a 1200 px window with the AI pane
// leaves it: rather than scroll sideways, every row goes to two lines, the
// address, version and days break at a separator, the name gives way (whole
// in its tooltip), and every figure still shows whole. Wide enough, one line
// per row again.
TEST(AccessActivityTable, TooNarrowForOneLineRowsGoToTwo) {
    const auto q = [](const char* text) { return QString::fromUtf8(text); };
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* table = new AccessActivityTable(500, &page);
    layout->addWidget(table);
    layout->addStretch(1);
    // A hyphenated heading (as the German "Client-Name") wraps after its hyphen.
    table->setColumns({{q("Client-Name"), 0, Qt::AlignLeft},
                       {q("Connections"), 80, Qt::AlignRight},
                       {q("DB Opens"), 70, Qt::AlignRight},
                       {q("Unique DBs"), 70, Qt::AlignRight},
                       {q("Denied"), 50, Qt::AlignRight},
                       {q("Last Version"), 200, Qt::AlignRight, true},
                       {q("Last IP"), 120, Qt::AlignRight, true},
                       {q("First Seen"), 120, Qt::AlignRight, true},
                       {q("Last Seen"), 120, Qt::AlignRight, true}},
                      false);
    const QStringList texts{q("Regional Sales Office Workstation 12"),
                            q("12345"),
                            q("678"),
                            q("9"),
                            q("3"),
                            q("ProConnect 21.0.1"),
                            q("192.168.100.200"),
                            q("Mar 15, 2024"),
                            q("Dec 31, 2024")};
    std::vector<ActivityRow> rows;
    for (int r = 0; r < 3; ++r) {
        ActivityRow row;
        row.key = texts[0] + QString::number(r);
        for (const QString& text : texts)
            row.cells.push_back({r == 1 && text == texts[6] ? q("—") : text});
        rows.push_back(row);
    }
    table->setRows(rows);
    page.resize(574, 400);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_EVENTUALLY_EQ(table->horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(table->twoLineRows());
    EXPECT_EQ(table->shownText(6, texts[6]), q("192.168.\n100.200"));
    EXPECT_EQ(table->shownText(7, texts[7]), q("Mar 15,\n2024"));
    EXPECT_EQ(table->shownText(5, texts[5]), q("ProConnect\n21.0.1"));
    EXPECT_EQ(table->shownText(0, texts[0]), texts[0]) << "a name stays on one line";
    const QFontMetrics metrics(table->font());
    for (int c = 1; c < table->columnCount(); ++c)
        for (const QString& line : table->shownText(c, texts[c]).split(u'\n'))
            EXPECT_LE(metrics.horizontalAdvance(line),
                      table->header()->sectionSize(c) - 6) // less the cell's margin
                << "whole: " << line.toStdString();
    EXPECT_GT(metrics.horizontalAdvance(texts[0]), table->header()->sectionSize(0)) << "the name gives way";
    EXPECT_EQ(table->topLevelItem(0)->toolTip(0), texts[0]);
    EXPECT_EQ(table->headerItem()->text(0), q("Client-\nName"));
    // Rows keep one height, two lines of text, also the row without an address.
    const int rowHeight = table->visualItemRect(table->topLevelItem(0)).height();
    EXPECT_GE(rowHeight, 2 * metrics.height());
    for (int r = 1; r < 3; ++r)
        EXPECT_EQ(table->visualItemRect(table->topLevelItem(r)).height(), rowHeight) << r;
    EXPECT_EVENTUALLY_EQ(table->verticalScrollBar()->maximum(), 0); // the table grew by the lines

    page.resize(1400, 400);
    EXPECT_EVENTUALLY_EQ(table->twoLineRows(), false);
    EXPECT_EQ(table->shownText(6, texts[6]), texts[6]);
    EXPECT_EVENTUALLY(table->visualItemRect(table->topLevelItem(0)).height() < 2 * metrics.height());
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
}

} // namespace
} // namespace quorvane
