// The screen inspector sees each kind of fault a reader meets, in widgets and
// in texts painted by hand: a heading cut to "…" (whatever its tool tip
// says), a badge cut by its cell's edge with no "…", a capsule's count
// elided (whatever its tool tip says), a figure cut, an address broken
// inside over two lines without "↩" (whatever its tool tip says), a wrapped
// text losing its last lines without "…", two texts running into each other
// and a capsule's text too faint on its tint, a time whose unit is cut to its
// stem ("10.0 m"), an address broken over two lines without a mark, a
// popover past the window's edge and a list's row shorter than its wrapped name. The same texts set right are
// not faults. A table whose columns are wider than it (with or without its
// scroll bar) needs a sideways scroll; one whose columns fit does not.

#include "components/PaintedText.h"
#include "components/cards/Badge.h"
#include "components/charts/ChartPaint.h"
#include "screenwalk/ScreenWalk.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollArea>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string_view>

namespace quorvane {
namespace {

using inspect::WidgetRecord;

// Paints through `paint` on its whole rectangle.
class PaintedBox : public QWidget {
public:
    PaintedBox(std::function<void(QPainter&, const QRect&)> paint, QWidget* parent)
        : QWidget(parent)
        , paint_(std::move(paint)) {
        setFixedSize(220, 30);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paint_(painter, rect());
    }

private:
    std::function<void(QPainter&, const QRect&)> paint_;
};

const WidgetRecord* recordOf(const std::vector<WidgetRecord>& records, const QString& text) {
    for (const WidgetRecord& r : records)
        if (r.text == text) return &r;
    return nullptr;
}

struct Case {
    const char* what;
    bool faulty; // the faulty form, or the same text set right
};

class InspectorTest : public ::testing::TestWithParam<Case> {};

TEST_P(InspectorTest, SeesTheFaultOrItsAbsence) {
    const Case c = GetParam();
    const QString what = QString::fromLatin1(c.what);
    QWidget window;
    window.resize(600, 200);
    auto* column = new QVBoxLayout(&window);
    QString text;
    std::function<bool(const WidgetRecord&)> fault;
    std::function<void()> showAfter; // what opens once the window shows
    if (what == u"heading") {
        // A heading cut to "…" with its whole text in the tool tip.
        auto* tree = new QTreeWidget(&window);
        tree->setHeaderLabels({c.faulty ? QStringLiteral("V\u2026") : QStringLiteral("Verbindungen")});
        tree->headerItem()->setToolTip(0, QStringLiteral("Verbindungen"));
        tree->header()->resizeSection(0, 300);
        column->addWidget(tree);
        text = tree->headerItem()->text(0);
        fault = [](const WidgetRecord& r) { return r.cut; };
    } else if (what == u"badge") {
        // A badge in a cell narrower than it: clipped without "…" (drawn
        // whole), or elided (through the cell's drawing).
        text = QStringLiteral("DB schließen");
        const Badge badge{text, QColor(230, 126, 0), {}};
        column->addWidget(new PaintedBox(
            [badge, faulty = c.faulty](QPainter& painter, const QRect& rect) {
                const QRect cell(rect.left(), rect.top(), 40, rect.height());
                painter.setClipRect(cell);
                if (faulty)
                    badge.paint(painter, cell.topLeft(), ChartContext::forWidget(nullptr), Qt::white);
                else
                    badge.paintInCell(painter, cell);
            },
            &window));
        fault = [](const WidgetRecord& r) { return r.cut || r.clipped; };
    } else if (what == u"capsule") {
        // A day's position on its capsule, narrower than its text: elided,
        // its tool tip whole, it still reads as "Tag 1 von …".
        text = QStringLiteral("Tag 1 von 31");
        auto* capsule = new BadgeLabel(Badge{text, QColor(110, 110, 115), {}, true}, &window);
        if (c.faulty) capsule->setFixedWidth(capsule->sizeHint().width() / 2);
        column->addWidget(capsule);
        fault = [](const WidgetRecord& r) { return r.cut; };
    } else if (what == u"figure") {
        // "3…" for 336.
        text = QStringLiteral("336");
        column->addWidget(new PaintedBox(
            [text, faulty = c.faulty](QPainter& painter, const QRect& rect) {
                const QString shown = faulty ? QStringLiteral("3\u2026") : text;
                painter.drawText(rect, Qt::AlignRight | Qt::AlignVCenter, shown);
                paintedtext::report(painter, rect, text, shown, paintedtext::Kind::figure,
                                    Qt::AlignRight | Qt::AlignVCenter);
            },
            &window));
        fault = [](const WidgetRecord& r) { return r.cut; };
    } else if (what == u"unmarked break") {
        // An address on two lines, broken inside it: with "↩" ending the
        // first line, or without (also where the cell told that the word
        // may break there, as a zero-width space).
        text = QStringLiteral("2001:0db8:0000:0042:0000:8a2e:0370:7334");
        column->addWidget(new PaintedBox(
            [text, faulty = c.faulty](QPainter& painter, const QRect& rect) {
                const QString shown = faulty
                                          ? QStringLiteral("2001:0db8:0000:0042:\u200b\n0000:8a2e:0370:7334")
                                          : QStringLiteral("2001:0db8:0000:0042:\u21a9\n0000:8a2e:0370:7334");
                QFont small = painter.font();
                small.setPointSizeF(7);
                painter.setFont(small);
                painter.drawText(rect, Qt::AlignRight | Qt::AlignVCenter, shown);
                // Whole in its tool tip: never "cut", whatever is drawn.
                paintedtext::report(painter, rect, text, shown, paintedtext::Kind::text,
                                    Qt::AlignRight | Qt::AlignVCenter, true);
            },
            &window));
        fault = [](const WidgetRecord& r) { return r.brokenUnmarked || r.cut; };
    } else if (what == u"lost lines") {
        // Two lines shown of five, the rest gone without "…".
        text = QStringLiteral("FileMaker Server stopped the schedule because its time limit was exceeded "
                              "or the server stopped.");
        auto* label = new QLabel(text, &window);
        label->setWordWrap(true);
        label->setToolTip(text);
        label->setFixedWidth(120);
        if (c.faulty) label->setMaximumHeight(2 * label->fontMetrics().lineSpacing());
        column->addWidget(label);
        fault = [](const WidgetRecord& r) { return r.clipped; };
    } else if (what == u"crowded") {
        // "2026-12-08 00:23:02" and "Cache-Einbruch" side by side.
        text = QStringLiteral("2026-12-08 00:23:02");
        auto* row = new QHBoxLayout;
        row->setSpacing(c.faulty ? 0 : 12);
        auto* time = new QLabel(text, &window);
        time->setFixedWidth(time->fontMetrics().horizontalAdvance(text));
        row->addWidget(time);
        row->addWidget(new QLabel(QStringLiteral("Cache-Einbruch"), &window));
        row->addStretch(1);
        column->addLayout(row);
        fault = [](const WidgetRecord& r) { return r.crowded; };
    } else if (what == u"unit") {
        // "10.0 m" (minutes to a reader) for "10.0 ms", or "10.0…", its
        // whole text in the tool tip either way.
        text = QStringLiteral("10.0\u00a0ms");
        column->addWidget(new PaintedBox(
            [text, faulty = c.faulty](QPainter& painter, const QRect& rect) {
                const QString shown = faulty ? QStringLiteral("10.0\u00a0m") : QStringLiteral("10.0\u2026");
                painter.drawText(rect, Qt::AlignRight | Qt::AlignVCenter, shown);
                paintedtext::report(painter, rect, text, shown, paintedtext::Kind::text,
                                    Qt::AlignRight | Qt::AlignVCenter, true);
            },
            &window));
        fault = [](const WidgetRecord& r) { return r.cut; };
    } else if (what == u"address") {
        // An address broken over two lines with no mark, or on a line of its
        // own, whole in the tool tip either way.
        text = QStringLiteral("Client 192.168.10.42");
        column->addWidget(new PaintedBox(
            [text, faulty = c.faulty](QPainter& painter, const QRect& rect) {
                const QString shown = faulty ? QStringLiteral("Client 192.168.10.\n42")
                                             : QStringLiteral("Client\n192.168.10.42");
                painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, shown);
                paintedtext::report(painter, rect, text, shown, paintedtext::Kind::text,
                                    Qt::AlignLeft | Qt::AlignVCenter, true);
            },
            &window));
        fault = [](const WidgetRecord& r) { return r.cut; };
    } else if (what == u"overlapping rows") {
        // A list's name over two lines, its row as tall as both, or laid out
        // as tall as the one-line row above it so that its second line runs
        // into the next row.
        text = QStringLiteral("Statistiques\nserveur");
        auto* list = new QListWidget(&window);
        list->addItems({QStringLiteral("Data API"), text, QStringLiteral("OData")});
        list->setUniformItemSizes(c.faulty);
        column->addWidget(list);
        fault = [](const WidgetRecord& r) { return r.clipped; };
    } else if (what == u"popover") {
        // A popover of its own window running past the window's right edge,
        // or inside it.
        text = QStringLiteral("{ \"id\": 12 }");
        auto* popover = new QFrame(&window, Qt::Popup);
        auto* inside = new QVBoxLayout(popover);
        inside->addWidget(new QLabel(text, popover));
        popover->resize(200, 80);
        showAfter = [popover, &window, faulty = c.faulty] {
            const QPoint corner = window.mapToGlobal(QPoint(0, 0));
            popover->move(corner + QPoint(faulty ? window.width() - 100 : window.width() - 220, 20));
            popover->show();
        };
        fault = [](const WidgetRecord& r) { return r.item == u"popover" && r.clipped; };
    } else {
        // "×4765" in orange on its pale orange capsule, or deepened to read.
        text = QStringLiteral("\u00d74765");
        column->addWidget(new PaintedBox(
            [text, faulty = c.faulty](QPainter& painter, const QRect& rect) {
                const QColor fill(237, 222, 203);
                painter.fillRect(rect, fill);
                painter.setPen(faulty ? QColor(230, 126, 0) : QColor(140, 70, 0));
                painter.drawText(rect, Qt::AlignCenter, text);
                paintedtext::report(painter, rect, text, {}, paintedtext::Kind::badge, Qt::AlignCenter, false,
                                    fill);
            },
            &window));
        fault = [](const WidgetRecord& r) { return r.contrast < 4.5; };
    }
    column->addStretch(1);
    window.show();
    if (showAfter) showAfter();
    inspect::settle();
    const std::vector<WidgetRecord> records = inspect::inspectWidgets(window, QStringLiteral("test"));
    const WidgetRecord* r = recordOf(records, text);
    ASSERT_TRUE(r) << "no record of " << text.toStdString();
    EXPECT_EQ(fault(*r), c.faulty) << QJsonDocument(r->toJson()).toJson().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, InspectorTest,
    ::testing::Values(Case{"heading", true}, Case{"heading", false}, Case{"badge", true},
                      Case{"badge", false}, Case{"capsule", true}, Case{"capsule", false},
                      Case{"figure", true}, Case{"figure", false}, Case{"unmarked break", true},
                      Case{"unmarked break", false}, Case{"lost lines", true}, Case{"lost lines", false},
                      Case{"crowded", true}, Case{"crowded", false}, Case{"contrast", true},
                      Case{"contrast", false}, Case{"unit", true}, Case{"unit", false}, Case{"address", true},
                      Case{"address", false}, Case{"popover", true}, Case{"popover", false},
                      Case{"overlapping rows", true}, Case{"overlapping rows", false}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name + (info.param.faulty ? "_faulty" : "_right");
    });

struct TableCase {
    const char* what;
    int columnWidth; // three columns of it in a table 400 px wide
    Qt::ScrollBarPolicy bar;
    bool sideways;
};

class SidewaysTableTest : public ::testing::TestWithParam<TableCase> {};

// A table drawn by hand, three columns of a given width, naming its headings
// as the hand-drawn tables do.
class DrawnTable : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QStringList columnTitles READ columnTitles)
public:
    DrawnTable(int columnWidth, QWidget* parent)
        : QWidget(parent) {
        setMinimumSize(3 * columnWidth, 40);
    }
    QStringList columnTitles() const {
        return {QStringLiteral("Database"), QStringLiteral("Opens"), QStringLiteral("Last")};
    }
};

TEST_P(SidewaysTableTest, SeesColumnsWiderThanTheTable) {
    const TableCase c = GetParam();
    QWidget window;
    window.resize(600, 300);
    auto* column = new QVBoxLayout(&window);
    QAbstractItemView* view = nullptr;
    if (std::string_view(c.what).starts_with("strip")) {
        // In a strip that scrolls sideways only, as tall as the table.
        auto* strip = new QScrollArea(&window);
        strip->setWidgetResizable(true);
        strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        strip->setHorizontalScrollBarPolicy(c.bar);
        auto* table = new DrawnTable(c.columnWidth, strip);
        table->setObjectName(QStringLiteral("activity"));
        strip->setWidget(table);
        strip->setFixedSize(400, 80);
        column->addWidget(strip);
    } else if (std::string_view(c.what).starts_with("tree")) {
        auto* tree = new QTreeWidget(&window);
        tree->setHeaderLabels({QStringLiteral("Database"), QStringLiteral("Opens"), QStringLiteral("Last")});
        tree->header()->setStretchLastSection(false);
        for (int i = 0; i < 3; ++i)
            tree->header()->resizeSection(i, c.columnWidth);
        new QTreeWidgetItem(tree, {QStringLiteral("CRM"), QStringLiteral("12"), QStringLiteral("Mar 5")});
        view = tree;
    } else {
        auto* table = new QTableWidget(1, 3, &window);
        table->setHorizontalHeaderLabels(
            {QStringLiteral("Database"), QStringLiteral("Opens"), QStringLiteral("Last")});
        for (int i = 0; i < 3; ++i)
            table->horizontalHeader()->resizeSection(i, c.columnWidth);
        view = table;
    }
    if (view) {
        view->setObjectName(QStringLiteral("activity"));
        view->setHorizontalScrollBarPolicy(c.bar);
        view->setFixedWidth(400);
        column->addWidget(view);
    }
    column->addStretch(1);
    window.show();
    inspect::settle();
    const std::vector<inspect::TableRecord> tables = inspect::inspectTables(window, QStringLiteral("test"));
    ASSERT_EQ(tables.size(), std::size_t{1});
    EXPECT_EQ(tables[0].name, u"activity");
    EXPECT_EQ(tables[0].headings,
              QStringList({QStringLiteral("Database"), QStringLiteral("Opens"), QStringLiteral("Last")}));
    EXPECT_EQ(tables[0].scrollsSideways(), c.sideways)
        << QJsonDocument(tables[0].toJson()).toJson().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Tables, SidewaysTableTest,
    ::testing::Values(TableCase{"tree_fits", 120, Qt::ScrollBarAsNeeded, false},
                      TableCase{"tree_too_wide", 200, Qt::ScrollBarAsNeeded, true},
                      TableCase{"tree_too_wide_bar_off", 200, Qt::ScrollBarAlwaysOff, true},
                      TableCase{"table_fits", 100, Qt::ScrollBarAsNeeded, false},
                      TableCase{"table_too_wide", 200, Qt::ScrollBarAsNeeded, true},
                      TableCase{"strip_fits", 120, Qt::ScrollBarAsNeeded, false},
                      TableCase{"strip_too_wide", 200, Qt::ScrollBarAsNeeded, true}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.what); });

} // namespace
} // namespace quorvane

#include "ScreenFaultsTest.moc"
