// The activity tables of the Access screen as tall as their rows: also when
// the columns are wider than the table and a horizontal scroll bar shows.
// A table asks for the width its columns need, so that the screen can give it
// that width (or put it below its neighbour) rather than scroll it sideways.

#include "views/access/AccessActivityTable.h"

#include "components/OutsideText.h"
#include "components/PaintedText.h"
#include "support/Eventually.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

// A page that lays a table out as the screen's section does: the table at
// the top, as tall as its rows, and room below it.
struct SectionPage {
    QWidget page;
    AccessActivityTable* table;

    SectionPage() {
        auto* layout = new QVBoxLayout(&page);
        layout->setContentsMargins(0, 0, 0, 0);
        table = new AccessActivityTable(500, &page);
        layout->addWidget(table);
        layout->addStretch(1);
    }
};

// The texts painted on `on` while `widget` renders.
std::vector<paintedtext::Report> paintedOn(QWidget& widget, const QWidget* on) {
    std::vector<paintedtext::Report> painted;
    const paintedtext::Listener listener = [&](const paintedtext::Report& r) {
        if (r.widget == on) painted.push_back(r);
    };
    QImage image(widget.size(), QImage::Format_RGB32);
    paintedtext::setListener(&listener);
    widget.render(&image);
    paintedtext::setListener(nullptr);
    return painted;
}

// A text's letters: without the spaces and line breaks between its lines, the
// mark that ends a line broken inside a word and those that isolate outside text.
QString lettersOf(QString text) {
    text.removeIf([](QChar c) {
        return c.isSpace() || c == QChar(paintedtext::kContinuationMark) ||
               (c >= QChar(0x2066) && c <= QChar(0x2069));
    });
    return text;
}

// A line of what was painted ends inside a word of the whole text (no space
// there) only with the mark.
void expectBreaksInWordsMarked(const paintedtext::Report& r) {
    const QStringList lines = r.shown.split(u'\n');
    QString joined;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        QString line = lines[i];
        line.removeIf([](QChar c) { return c >= QChar(0x2066) && c <= QChar(0x2069); });
        const bool marked = line.endsWith(QChar(paintedtext::kContinuationMark));
        if (marked) line.chop(1);
        joined += line;
        QString whole = r.text;
        const bool inWord = whole.startsWith(joined) && joined.size() < whole.size() &&
                            !whole[joined.size()].isSpace() && !whole[joined.size() - 1].isSpace();
        EXPECT_EQ(marked, inWord) << r.shown.toStdString();
        if (!inWord) joined += u' ';
    }
}

// Every figure, version, address and day painted in `table`'s rows shows
// whole (on one line or two); `cells` of them were painted.
void expectFiguresPaintedWhole(AccessActivityTable& table, std::size_t cells) {
    const std::vector<paintedtext::Report> painted = paintedOn(table, table.viewport());
    EXPECT_EQ(painted.size(), cells);
    for (const paintedtext::Report& r : painted) {
        if (r.kind != paintedtext::Kind::figure) continue;
        EXPECT_EQ(lettersOf(r.shown), lettersOf(r.text)) << r.text.toStdString();
        EXPECT_FALSE(r.overflows) << r.text.toStdString();
        expectBreaksInWordsMarked(r);
    }
}

TEST(AccessActivityTable, EveryRowShowsWholeWhateverTheColumnWidths) {
    const struct {
        const char* what;
        int columns;
        int rows;
    } cases[] = {
        {"columns that fit", 3, 2}, {"columns wider than the table", 9, 1}, {"wide, several rows", 9, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SectionPage section;
        QWidget& page = section.page;
        AccessActivityTable* table = section.table;
        page.resize(600, 700);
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
        EXPECT_LE(table->rowRect(c.rows - 1).bottom(), table->viewport()->height());
        const QScrollBar* bar = table->horizontalScrollBar();
        if (wide) {
            EXPECT_LE(bar->parentWidget()->mapTo(table, bar->geometry().bottomLeft()).y(),
                      table->height() - 1)
                << "the scroll bar shows whole";
        }
        EXPECT_EQ(table->height(), table->minimumHeight()) << "the page made room for the table";
    }
}

// The columns of a long list fit every row before any is scrolled to: a
// wider count or a longer address far down the list is shown whole from the
// start, and scrolling with the wheel to the end and back never refits the
// columns (an address that fits on one line at the top is not broken once a
// longer one has been seen).
TEST(AccessActivityTable, FitsEveryRowBeforeAnyIsScrolledTo) {
    const QString wideCount = QStringLiteral("123456789012345");
    const QString longAddress = QStringLiteral("2001:0db8:85a3:0000:0000:8a2e:0370:7335");
    const struct {
        const char* what;
        int farRow;   // the row with the wide text
        bool address; // the wide text is an address (may take two lines), else a count
    } cases[] = {{"a wide count far down", 290, false},
                 {"a long address far down", 290, true},
                 {"a long address in the last row", 299, true},
                 {"a wide count in the first row", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SectionPage section;
        QWidget& page = section.page;
        AccessActivityTable* table = section.table;
        table->setColumns({{QStringLiteral("Client Name"), 0, Qt::AlignLeft},
                           {QStringLiteral("Connections"), 80, Qt::AlignRight},
                           {QStringLiteral("IP Address"), 110, Qt::AlignLeft, true}},
                          false);
        std::vector<ActivityRow> rows;
        for (int r = 0; r < 300; ++r) {
            ActivityRow row;
            row.key = QStringLiteral("client %1").arg(r, 3, 10, QLatin1Char('0'));
            const bool far = r == c.farRow;
            row.cells = {{row.key},
                         {far && !c.address ? wideCount : QString::number(r % 10)},
                         {far && c.address ? longAddress : QStringLiteral("192.168.1.%1").arg(r % 200)}};
            rows.push_back(row);
        }
        table->setRows(rows);
        page.resize(460, 700);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        const QString wide = c.address ? longAddress : wideCount;
        const int column = c.address ? 2 : 1;
        const auto fit = [&] {
            return std::tuple(table->header()->sectionSize(0), table->header()->sectionSize(1),
                              table->header()->sectionSize(2), table->twoLineRows(), table->twoTiers());
        };
        const auto shownWhole = [&] {
            const QFontMetricsF metrics(table->font());
            double widest = 0;
            for (const QString& line : table->shownText(column, wide).split(u'\n'))
                widest = std::max(widest, metrics.horizontalAdvance(line));
            return widest <= table->textRoom(column);
        };
        QCoreApplication::processEvents();
        EXPECT_TRUE(shownWhole()) << "a row far down fits before it is seen";
        const auto before = fit();
        QScrollBar* bar = table->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0);
        const auto wheel = [&](int notches) {
            const QPointF at = QRectF(table->viewport()->rect()).center();
            QWheelEvent event(at, table->viewport()->mapToGlobal(at), QPoint(), QPoint(0, notches * 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(table->viewport(), &event);
            QCoreApplication::processEvents();
        };
        for (int turn = 0; turn < 400 && bar->value() < bar->maximum(); ++turn) {
            wheel(-3);
            ASSERT_EQ(fit(), before) << "refitted at " << bar->value() << " of " << bar->maximum();
        }
        EXPECT_EQ(bar->value(), bar->maximum());
        for (int turn = 0; turn < 400 && bar->value() > 0; ++turn)
            wheel(3);
        EXPECT_EQ(fit(), before) << "back at the top";
        EXPECT_TRUE(shownWhole());
        EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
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
            EXPECT_FALSE(table->headingText(i).contains(u'\n')) << "heading " << i << " on one line";
    }
}

// The User Activity table in the width a 1200 px window with the AI pane
// leaves it: rather than scroll sideways, every row goes to two lines, the
// address, version and days break at a separator (inside a word, the first
// line ends in "↩"; a short address that fits stays on one line), the name
// gives way (whole in its tooltip), and every figure still shows whole. Wide
// enough, one line per row again.
TEST(AccessActivityTable, TooNarrowForOneLineRowsGoToTwo) {
    const auto q = [](const char* text) { return QString::fromUtf8(text); };
    SectionPage section;
    QWidget& page = section.page;
    AccessActivityTable* table = section.table;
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
            row.cells.push_back({r == 1 && text == texts[6]   ? q("—")
                                 : r == 2 && text == texts[6] ? q("10.0.0.7")
                                                              : text});
        rows.push_back(row);
    }
    table->setRows(rows);
    page.resize(574, 400);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    EXPECT_EVENTUALLY_EQ(table->horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(table->twoLineRows());
    EXPECT_EQ(table->shownText(6, texts[6]), q("192.168.\u21a9\n100.200"));
    EXPECT_EQ(table->shownText(6, q("10.0.0.7")), q("10.0.0.7")) << "a short address fits on one line";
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
    EXPECT_EQ(table->cellIndex(0, 0).data(Qt::ToolTipRole).toString(), texts[0]);
    EXPECT_EQ(table->headingText(0), q("Client-\nName"));
    expectFiguresPaintedWhole(*table, 3 * 9);
    // Rows keep one height, two lines of text, also the row without an address.
    const int rowHeight = table->rowRect(0).height();
    EXPECT_GE(rowHeight, 2 * metrics.height());
    for (int r = 1; r < 3; ++r)
        EXPECT_EQ(table->rowRect(r).height(), rowHeight) << r;
    EXPECT_EVENTUALLY_EQ(table->verticalScrollBar()->maximum(), 0); // the table grew by the lines

    page.resize(1400, 400);
    EXPECT_EVENTUALLY_EQ(table->twoLineRows(), false);
    EXPECT_EQ(table->shownText(6, texts[6]), texts[6]);
    EXPECT_EVENTUALLY(table->rowRect(0).height() < 2 * metrics.height());
    EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
}

// The User Activity table in the width a 1000 px window with the AI pane
// leaves it, with long headings, without and with a live server (a chevron,
// a dot, the connection's duration and open files): not even two-line rows
// fit, so every row goes to two tiers, the live figures, version, address and
// days under the name and the counts, each under its heading in the header's
// second band. Nothing scrolls sideways, no figure is cut, a click on the
// second tier selects its row, and its cells tell their text in a tooltip.
// Wide enough, one tier again.
TEST(AccessActivityTable, TooNarrowForTwoLineRowsGoesToTwoTiers) {
    const auto q = [](const char* text) { return QString::fromUtf8(text); };
    const std::vector<ActivityColumn> counts{{q("Verbindungen"), 80, Qt::AlignRight},
                                             {q("DB-Öffnungen"), 70, Qt::AlignRight},
                                             {q("Eindeutige DBs"), 70, Qt::AlignRight},
                                             {q("Abgelehnt"), 50, Qt::AlignRight}};
    const std::vector<ActivityColumn> history{{q("Letzte Version"), 200, Qt::AlignRight, true, true},
                                              {q("Letzte IP"), 120, Qt::AlignRight, true, true},
                                              {q("Zuerst gesehen"), 120, Qt::AlignRight, true, true},
                                              {q("Zuletzt gesehen"), 120, Qt::AlignRight, true, true}};
    const QStringList countTexts{q("12345"), q("678"), q("9"), q("3")};
    const QStringList historyTexts{q("ProConnect 21.0.1"), q("192.168.100.200"), q("15. März 2024"),
                                   q("31. Dez. 2024")};
    const QString name = q("Regional Sales Office Workstation 12");
    for (const bool live : {false, true}) {
        SCOPED_TRACE(live ? "with a live server" : "without a server");
        std::vector<ActivityColumn> columns;
        QStringList texts;
        if (live) {
            columns.push_back({QString(), 12, Qt::AlignHCenter});
            texts << QString();
        }
        columns.push_back({q("Client-Name"), 0, Qt::AlignLeft});
        texts << name;
        if (live) {
            columns.push_back({QString(), 20, Qt::AlignHCenter});
            columns.push_back({q("Dauer"), 80, Qt::AlignRight, false, true});
            columns.push_back({q("Offene DBs"), 65, Qt::AlignRight, false, true});
            texts << QString() << q("2h 41m") << q("3");
        }
        columns.insert(columns.end(), counts.begin(), counts.end());
        columns.insert(columns.end(), history.begin(), history.end());
        texts << countTexts << historyTexts;

        SectionPage section;
        QWidget& page = section.page;
        AccessActivityTable* table = section.table;
        table->setColumns(columns, live);
        std::vector<ActivityRow> rows;
        for (int r = 0; r < 3; ++r) {
            ActivityRow row;
            row.key = QStringLiteral("client %1").arg(r);
            row.hasChevron = live;
            for (const QString& text : texts)
                row.cells.push_back({text});
            rows.push_back(row);
        }
        table->setRows(rows);
        page.resize(474, 400);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        EXPECT_EVENTUALLY(table->twoTiers());
        EXPECT_EVENTUALLY_EQ(table->horizontalScrollBar()->maximum(), 0);
        EXPECT_EVENTUALLY_EQ(table->verticalScrollBar()->maximum(), 0); // the table grew by the tiers

        const QFontMetrics metrics(table->font());
        const int rowTop = table->rowRect(1).top();
        QRect previous;
        for (int c = 0; c < table->columnCount(); ++c) {
            const ActivityColumn& column = columns[static_cast<std::size_t>(c)];
            SCOPED_TRACE(column.header.toStdString());
            EXPECT_EQ(table->isColumnHidden(c), column.secondTier)
                << "a second-tier column has no section of its own";
            if (!column.secondTier) {
                if (column.width > 0) {
                    EXPECT_LE(metrics.horizontalAdvance(texts[c]), table->header()->sectionSize(c) - 6);
                }
                continue;
            }
            const QModelIndex index = table->model()->index(1, c);
            const QRect cell = table->visualRect(index);
            EXPECT_GE(cell.top(), rowTop + table->firstTierHeight()) << "under the first tier";
            EXPECT_GE(cell.left(), previous.right()) << "beside the column before it";
            EXPECT_LE(cell.right(), table->viewport()->width());
            for (const QString& line : table->shownText(c, texts[c]).split(u'\n'))
                EXPECT_LE(metrics.horizontalAdvance(line), cell.width() - 6)
                    << "whole: " << line.toStdString();
            EXPECT_EQ(table->indexAt(cell.center()), index);
            previous = cell;
        }

        // A click on the second tier selects the row; its cell's tooltip holds the text.
        const int address = static_cast<int>(columns.size()) - 3;
        const QRect addressCell = table->visualRect(table->model()->index(2, address));
        QSignalSpy clicked(table, &AccessActivityTable::rowClicked);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, addressCell.center());
        ASSERT_EQ(clicked.size(), 1);
        EXPECT_EQ(clicked[0][0].toString(), QStringLiteral("client 2"));
        QHelpEvent help(QEvent::ToolTip, addressCell.center(),
                        table->viewport()->mapToGlobal(addressCell.center()));
        QApplication::sendEvent(table->viewport(), &help);
        EXPECT_EQ(QToolTip::text(), outsideToolTip(texts[address]));
        QToolTip::hideText();

        expectFiguresPaintedWhole(*table,
                                  3 * static_cast<std::size_t>(texts.size() - texts.count(QString())));
        // The second tier's headings are painted whole in the header's second band.
        const std::vector<paintedtext::Report> headings = paintedOn(*table, table->header()->viewport());
        QStringList secondTier;
        for (const ActivityColumn& c : columns)
            if (c.secondTier) secondTier << c.header;
        ASSERT_EQ(headings.size(), static_cast<std::size_t>(secondTier.size()));
        for (std::size_t k = 0; k < headings.size(); ++k) {
            EXPECT_EQ(headings[k].text, secondTier[static_cast<qsizetype>(k)]);
            EXPECT_FALSE(headings[k].overflows) << headings[k].text.toStdString();
            EXPECT_GE(headings[k].rect.top(), table->header()->height() - headings[k].rect.height() - 1);
            EXPECT_LE(headings[k].rect.bottom(), table->header()->height() + 1);
        }

        page.resize(1400, 400);
        EXPECT_EVENTUALLY(!table->twoTiers());
        for (int c = 0; c < table->columnCount(); ++c)
            EXPECT_FALSE(table->isColumnHidden(c)) << c;
        EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
    }
}

} // namespace
} // namespace quorvane

namespace quorvane {
namespace {

// The User Activity table at every width from one that needs two tiers to
// one where a row takes one line, with the names users have ("Anna
// Karlsson"): where two-line rows would cut the names to a few letters
// ("Anna K…") but two tiers show them whole, the rows go to two tiers; no
// layout it takes cuts a name two tiers would show whole, and none scrolls
// sideways. Fitted on a resize of the table and of its viewport alike.
TEST(AccessActivityTable, NamesAreNeverCutWhereTwoTiersShowThemWhole) {
    const auto q = [](const char* text) { return QString::fromUtf8(text); };
    const std::vector<ActivityColumn> columns{{q("Client Name"), 0, Qt::AlignLeft},
                                              {q("Connections"), 80, Qt::AlignRight},
                                              {q("DB Opens"), 70, Qt::AlignRight},
                                              {q("Unique DBs"), 70, Qt::AlignRight},
                                              {q("Denied"), 50, Qt::AlignRight},
                                              {q("Last Version"), 200, Qt::AlignRight, true, true},
                                              {q("Last IP"), 120, Qt::AlignRight, true, true},
                                              {q("First Seen"), 120, Qt::AlignRight, true, true},
                                              {q("Last Seen"), 120, Qt::AlignRight, true, true}};
    const QStringList names{q("Anna Karlsson"), q("Bernd Hofmann"), q("Chiara Russo"), q("Daniel Okafor")};
    SectionPage section;
    AccessActivityTable* table = section.table;
    table->setColumns(columns, false);
    std::vector<ActivityRow> rows;
    for (const QString& name : names) {
        ActivityRow row;
        row.key = name;
        for (const QString& text : {name, q("1234"), q("567"), q("12"), q("3"), q("ProConnect 21.0.1"),
                                    q("192.168.100.200"), q("Dec 16, 2024"), q("Dec 16, 2024")})
            row.cells.push_back({text});
        rows.push_back(row);
    }
    table->setRows(rows);
    section.page.resize(500, 600);
    section.page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&section.page));
    const QFontMetrics metrics(table->font());
    int widest = 0;
    for (const QString& name : names)
        widest = std::max(widest, metrics.horizontalAdvance(name));
    bool sawTiers = false;
    bool sawOneLine = false;
    for (int width = 500; width <= 1300; width += 10) {
        SCOPED_TRACE(width);
        section.page.resize(width, 600);
        QApplication::processEvents();
        EXPECT_EVENTUALLY_EQ(table->horizontalScrollBar()->maximum(), 0);
        sawTiers = sawTiers || table->twoTiers();
        sawOneLine = sawOneLine || (!table->twoTiers() && !table->twoLineRows());
        // Two-line rows keep the names whole (less the cell's margin).
        if (table->twoLineRows()) {
            EXPECT_GE(table->textRoom(0), widest)
                << "two-line rows cut the names where two tiers would show them whole";
        }
    }
    EXPECT_TRUE(sawTiers);
    EXPECT_TRUE(sawOneLine);
}

} // namespace
} // namespace quorvane
