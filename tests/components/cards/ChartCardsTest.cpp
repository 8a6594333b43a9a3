// Summary cards, badges, alert boxes and the heat-map widget: states that the
// views rely on (clickable, hovered, active), the badge tables, and heat-map
// taps, selection and scrolling.

#include "components/AlertBox.h"
#include "components/OutsideText.h"
#include "components/PaintedText.h"
#include "components/cards/Badge.h"
#include "components/cards/StatCard.h"
#include "components/cards/StatCardGrid.h"
#include "components/charts/ChartColors.h"
#include "components/charts/ChartPaint.h"
#include "components/charts/HeatmapView.h"
#include "components/style/Palette.h"
#include "support/QtTestPrinters.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <cmath>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace Qt::StringLiterals;

namespace {

void hover(QWidget* w, bool inside) {
    if (inside) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(w, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w, &leave);
    }
}

// Waits for the hover animation to settle; only a guard against hanging.
void settle(const StatCard& card, double scale) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(card.currentScale() - scale) < 1e-9; }, 2000));
}

} // namespace

TEST(StatCard, WithoutActionNoWashNoHoverNoClick) {
    StatCard card(u"Total Entries"_s, u"48,213"_s);
    EXPECT_FALSE(card.isClickable());
    EXPECT_FALSE(card.washVisible());
    EXPECT_EQ(card.currentWashOpacity(), 0);
    hover(&card, true);
    EXPECT_FALSE(card.isHovered()); // ignores the pointer
    EXPECT_EQ(card.currentScale(), 1.0);
    int clicks = 0;
    QObject::connect(&card, &StatCard::clicked, [&] { ++clicks; });
    card.resize(200, card.sizeHint().height());
    QTest::mouseClick(&card, Qt::LeftButton);
    EXPECT_EQ(clicks, 0);
}

TEST(StatCard, ClickableCardWashesUntilHoveredThenGrows) {
    StatCard card(u"Errors"_s, u"312"_s);
    int runs = 0;
    card.setAction([&] { ++runs; });
    card.resize(200, card.sizeHint().height());
    EXPECT_TRUE(card.washVisible());
    EXPECT_DOUBLE_EQ(card.currentWashOpacity(), 0.035);

    hover(&card, true);
    EXPECT_TRUE(card.isHovered());
    EXPECT_FALSE(card.washVisible()); // a hovered card loses the wash
    settle(card, 1.02);
    EXPECT_EQ(card.currentWashOpacity(), 0);

    hover(&card, false);
    EXPECT_TRUE(card.washVisible());
    settle(card, 1.0);

    QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(50, 20));
    EXPECT_EQ(runs, 1);
    card.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&card, Qt::Key_Space);
    EXPECT_EQ(runs, 2);

    // Losing the action makes it a plain card again, wherever the pointer is.
    hover(&card, true);
    card.setAction({});
    EXPECT_FALSE(card.isHovered());
    EXPECT_FALSE(card.washVisible());
    EXPECT_EQ(card.currentScale(), 1.0);
}

TEST(StatCard, ActiveBorderRowsAndMinimumWidth) {
    StatCard card(u"A"_s, u"1"_s);
    EXPECT_EQ(card.rowCount(), 2);
    const int twoRows = card.sizeHint().height();
    card.setSubValue(QString()); // an empty text still makes a third row
    EXPECT_EQ(card.rowCount(), 3);
    EXPECT_GT(card.sizeHint().height(), twoRows);
    EXPECT_GE(card.minimumSizeHint().width() - 2 * StatCard::kHalo, 140);

    // The active border is drawn in the card's colour, clickable or not.
    card.setColor(QColor(255, 0, 0));
    card.resize(200, card.sizeHint().height());
    auto borderPixel = [&] {
        QImage image(card.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        card.render(&image);
        return image.pixelColor(StatCard::kHalo + 1, card.height() / 2);
    };
    const QColor plain = borderPixel();
    card.setActive(true);
    const QColor active = borderPixel();
    EXPECT_GT(active.red() - active.green(), 100);
    EXPECT_LT(plain.red() - plain.green(), 30);
}

TEST(StatCardGrid, ColumnsAtLeast150Wide) {
    StatCardGrid grid;
    for (int i = 0; i < 6; ++i)
        grid.addCard(new StatCard(QString::number(i), u"0"_s));
    struct Case {
        int width, columns;
    };
    for (const Case& c : {Case{100, 1}, Case{311, 1}, Case{312 + 2 * StatCard::kHalo, 2}, Case{700, 4}}) {
        grid.resize(c.width, 400);
        EXPECT_EQ(grid.columnCount(), c.columns) << c.width;
    }
    EXPECT_EQ(grid.cards().size(), 6);
    grid.clear();
    EXPECT_TRUE(grid.cards().isEmpty());
}

TEST(StatCardGrid, WrapsToAnotherRowBeforeCuttingATitle) {
    StatCardGrid grid;
    grid.addCard(u"Calls"_s, u"phone.arrow.up.right"_s, Qt::blue);
    StatCard* wide =
        grid.addCard(u"Dominant Bottleneck of the Hour"_s, u"exclamationmark.triangle"_s, Qt::red);
    grid.addCard(u"Max"_s, u"arrow.up"_s, Qt::green);
    ASSERT_GT(wide->minimumSizeHint().width(), StatCard::kMinimumCardWidth + 2 * StatCard::kHalo);
    for (const int width : {300, 420, 480, 560, 700}) {
        grid.resize(width, 400);
        grid.layout()->activate();
        grid.layout()->setGeometry(grid.rect());
        for (const StatCard* card : grid.cards())
            EXPECT_GE(card->width(), card->minimumSizeHint().width())
                << width << " " << card->title().toStdString();
    }
    // So does a figure as wide as a translated word at a large font.
    grid.clear();
    grid.addCard(u"Calls"_s, u"phone.arrow.up.right"_s, Qt::blue);
    StatCard* figure = grid.addCard(u"Bottleneck"_s, u"exclamationmark.triangle"_s, Qt::red);
    QFont large = figure->font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    figure->setFont(large);
    figure->setValue(u"Procesamiento"_s);
    ASSERT_GT(figure->minimumSizeHint().width(), StatCard::kMinimumCardWidth + 2 * StatCard::kHalo);
    grid.addCard(u"Max"_s, u"arrow.up"_s, Qt::green);
    for (const int width : {300, 420, 480, 560, 700}) {
        grid.resize(width, 400);
        grid.layout()->setGeometry(grid.rect());
        EXPECT_GE(figure->width(), figure->minimumSizeHint().width()) << width;
    }
    // A short title keeps the 150-wide columns.
    grid.clear();
    for (int i = 0; i < 3; ++i)
        grid.addCard(new StatCard(QString::number(i), u"0"_s));
    grid.resize(480, 400);
    EXPECT_EQ(grid.columnCount(), 3);
}

// Where a card is too narrow for a title or figure on one line (a title
// longer than two columns, one column in a narrow page), the text wraps
// between its words and the card grows taller: every letter drawn, inside
// the card.
TEST(StatCardGrid, TextsTooWideForTheCardWrapBetweenTheirWords) {
    for (const int width : {170, 220, 300}) {
        StatCardGrid grid;
        StatCard* card = grid.addCard(u"Dominant Bottleneck of the Selected Hour and Client"_s,
                                      u"exclamationmark.triangle"_s, Qt::red);
        card->setValue(u"Wait on record locks"_s);
        card->setSubValue(u"of all the elapsed time of the calls in the window"_s);
        grid.addCard(u"Calls"_s, u"phone.arrow.up.right"_s, Qt::blue);
        grid.ensurePolished();
        grid.resize(width, grid.heightForWidth(width));
        grid.layout()->setGeometry(grid.rect());
        // Taller than the same card with its texts on one line each.
        StatCard oneLine(u"A"_s, u"1"_s);
        oneLine.setIcon(u"arrow.up"_s);
        oneLine.setSubValue(u"a"_s);
        EXPECT_GT(card->height(), oneLine.heightForWidth(card->width())) << width;
        EXPECT_EQ(card->height(), card->heightForWidth(card->width())) << width;

        std::vector<paintedtext::Report> reports;
        const paintedtext::Listener listener = [&](const paintedtext::Report& r) { reports.push_back(r); };
        paintedtext::setListener(&listener);
        QImage image(card->size(), QImage::Format_ARGB32);
        card->render(&image);
        paintedtext::setListener(nullptr);
        ASSERT_EQ(reports.size(), 3u) << width;
        for (const paintedtext::Report& r : reports) {
            EXPECT_EQ(r.shown, r.text) << width;
            EXPECT_FALSE(r.overflows) << width << " " << r.text.toStdString();
            EXPECT_TRUE(QRectF(card->cardRect()).contains(r.ink)) << width << " " << r.text.toStdString();
        }
    }
}

TEST(Badge, SeverityAndActionTables) {
    struct SeverityCase {
        Severity severity;
        std::optional<QString> raw;
        QString text, icon;
        NamedColor color;
    };
    const SeverityCase severities[] = {
        {Severity::information, u"INFO"_s, u"Info"_s, u"info.circle"_s, NamedColor::of(SystemColor::blue)},
        {Severity::warning, std::nullopt, u"Warning"_s, u"exclamationmark.triangle"_s,
         NamedColor::of(SystemColor::orange)},
        {Severity::error, std::nullopt, u"Error"_s, u"xmark.circle"_s, NamedColor::of(SystemColor::red)},
        {Severity::other, u"Notice"_s, u"Notice"_s, u"questionmark.circle"_s, NamedColor::gray()}, // verbatim
        {Severity::other, std::nullopt, u"Other"_s, u"questionmark.circle"_s, NamedColor::gray()},
    };
    for (bool dark : {false, true})
        for (const auto& c : severities) {
            const Badge b = Badge::forSeverity(c.severity, c.raw, dark);
            EXPECT_EQ(b.text, c.text);
            EXPECT_EQ(b.icon, c.icon);
            EXPECT_EQ(b.color, chartColor(c.color, dark));
        }

    struct ActionCase {
        AccessAction action;
        QString text;
        NamedColor color;
    };
    const ActionCase actions[] = {
        {AccessAction::connect, u"Connect"_s, NamedColor::of(SystemColor::green)},
        {AccessAction::disconnect, u"Disconnect"_s, NamedColor::gray()}, // gray like other, not red
        {AccessAction::openDatabase, u"Open DB"_s, NamedColor::of(SystemColor::blue)},
        {AccessAction::closeDatabase, u"Close DB"_s, NamedColor::of(SystemColor::orange)},
        {AccessAction::denied, u"Denied"_s, NamedColor::of(SystemColor::red)},
        {AccessAction::other, u"Other"_s, NamedColor::gray()},
    };
    for (const auto& c : actions) {
        const Badge b = Badge::forAccessAction(c.action, false);
        EXPECT_EQ(b.text, c.text);
        EXPECT_TRUE(b.icon.isEmpty());
        EXPECT_EQ(b.color, chartColor(c.color, false));
    }

    // A symbol widens the capsule; the label widget takes the capsule's size.
    const Badge plain{u"Info"_s, Qt::blue, {}};
    const Badge withIcon{u"Info"_s, Qt::blue, u"info.circle"_s};
    EXPECT_GT(withIcon.size(ChartContext{}).width(), plain.size(ChartContext{}).width());
    BadgeLabel label(withIcon);
    EXPECT_GT(label.sizeHint().width(), 0);
}

TEST(AlertBox, SeveritiesAndDetails) {
    struct Case {
        AlertBox::AlertSeverity severity;
        QString symbol;
        SystemColor color;
    };
    const Case cases[] = {
        {AlertBox::AlertSeverity::critical, u"xmark.octagon.fill"_s, SystemColor::red},
        {AlertBox::AlertSeverity::warning, u"exclamationmark.triangle.fill"_s, SystemColor::orange},
        {AlertBox::AlertSeverity::info, u"info.circle.fill"_s, SystemColor::blue},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AlertBox::symbolName(c.severity), c.symbol);
        EXPECT_EQ(AlertBox::colorOf(c.severity, true), chartColor(c.color, true));
    }

    AlertBox none(u"T"_s, u"M"_s, AlertBox::AlertSeverity::info);
    AlertBox empty(u"T"_s, u"M"_s, AlertBox::AlertSeverity::info, QStringList{});
    EXPECT_TRUE(none.detailLines().isEmpty());
    EXPECT_EQ(none.detailLines(), empty.detailLines());
    EXPECT_EQ(empty.sizeHint(), none.sizeHint()); // both look the same

    AlertBox details(u"Process crash detected"_s, u"Twice today."_s, AlertBox::AlertSeverity::critical,
                     QStringList{u"13:12:04"_s, u"15:40:51"_s});
    EXPECT_EQ(details.detailLines(), (QStringList{u"  13:12:04"_s, u"  15:40:51"_s}));
    EXPECT_EQ(details.title(), u"Process crash detected"_s);
}

namespace {

struct HeatmapFixture : ::testing::Test {
    HeatmapFixture() {
        map.resize(600, 300);
        map.setData({{1, 0, 8}, {4}, {}}, {u"Mon"_s, u"Tue"_s}, {u"0"_s, u"1"_s, u"2"_s});
        map.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&map));
    }
    QPoint centreOf(int row, int col) const { return map.cellRect(row, col).center().toPoint(); }
    HeatmapView map;
};

} // namespace

TEST_F(HeatmapFixture, TapsReportTheCellAndNeverSelectByThemselves) {
    std::vector<HeatmapCell> taps;
    QTest::mouseClick(map.grid(), Qt::LeftButton, {}, centreOf(0, 2)); // no handler: nothing happens
    EXPECT_TRUE(taps.empty());
    map.setOnCellTap([&](int r, int c) { taps.push_back({r, c}); });
    QTest::mouseClick(map.grid(), Qt::LeftButton, {}, centreOf(0, 2));
    QTest::mouseClick(map.grid(), Qt::LeftButton, {}, centreOf(1, 0));
    QTest::mouseClick(map.grid(), Qt::LeftButton, {}, QPoint(5, 5)); // the label column
    EXPECT_EQ(taps, (std::vector<HeatmapCell>{{0, 2}, {1, 0}}));
    EXPECT_FALSE(map.selectedCell());

    // A row with fewer values has fewer, wider cells.
    EXPECT_GT(map.cellRect(1, 0).width(), map.cellRect(0, 0).width() * 2);
    EXPECT_TRUE(map.cellRect(2, 0).isNull()); // an empty row has no cells
    EXPECT_EQ(map.maxValue(), 8);
    EXPECT_EQ(map.labelWidth(), 40);
}

TEST_F(HeatmapFixture, SelectionBorderAndOutOfGridSelection) {
    auto pixelAt = [&](QPointF p) {
        QImage image(map.grid()->size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        map.grid()->render(&image);
        return image.pixelColor(p.toPoint());
    };
    const QRectF cell = map.cellRect(0, 0);
    const QPointF edge(std::floor(cell.left()) + 1, cell.center().y());
    const QColor before = pixelAt(edge);
    map.setSelectedCell(HeatmapCell{0, 0});
    EXPECT_EQ(pixelAt(edge), QColor(Qt::white));
    EXPECT_NE(before, QColor(Qt::white));
    map.setSelectedCell(HeatmapCell{7, 9}); // outside: marks nothing
    EXPECT_EQ(pixelAt(edge), before);
}

TEST_F(HeatmapFixture, MoreThanTwentyRowsScroll) {
    EXPECT_EQ(map.scrollArea()->height(), 3 * 24 + 2); // 24 pt rows, 1 pt apart
    std::vector<std::vector<double>> rows(30, std::vector<double>(24, 1.0));
    map.setData(rows, {u"Monday"_s}, {});
    EXPECT_EQ(map.scrollArea()->height(), kHeatmapMaxScrollHeight);
    EXPECT_EQ(map.labelWidth(), 90); // one long label widens every row
    map.setData({}, {}, {u"0"_s});
    EXPECT_EQ(map.scrollArea()->height(), 0);
}

namespace quorvane {
namespace {

// A badge's text from a server (a version, a level) can be of any length: a
// badge narrower than its text elides it and holds it whole in its tool tip;
// wide enough, it shows it whole again without one.
TEST(BadgeLabel, ANarrowBadgeElidesWithTheWholeTextInItsToolTip) {
    const QString version = QStringLiteral("FMS <b>21.1</b> ") + QString(400, QLatin1Char('x'));
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    auto* badge = new BadgeLabel(Badge{version, QColor(Qt::gray), QString()}, &row);
    layout->addWidget(badge);
    row.resize(300, 40);
    row.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&row));
    EXPECT_LE(badge->width(), 300);
    EXPECT_LT(badge->minimumSizeHint().width(), 120);
    EXPECT_TRUE(badge->shownBadge().text.endsWith(QChar(0x2026)));
    EXPECT_TRUE(badge->shownBadge().text.startsWith(QStringLiteral("FMS <b>21.1</b>")));
    QTextDocument tip;
    tip.setHtml(badge->toolTip());
    EXPECT_EQ(withoutBreakOpportunities(tip.toPlainText()), version);

    badge->setBadge(Badge{QStringLiteral("FMS 21.1"), QColor(Qt::gray), QString()});
    row.adjustSize();
    EXPECT_EQ(badge->shownBadge().text, QStringLiteral("FMS 21.1"));
    EXPECT_TRUE(badge->toolTip().isEmpty());
}

// A badge in a table cell, as an inspection hears it: in a cell as wide as
// the column of every action's badge it reads whole; in a narrower one it
// ends in "…" (the cell's tool tip holds it whole) and draws nothing past the
// cell; nothing is reported while nobody listens.
TEST(Badge, ACellBadgeFitsItsColumnOrEndsInAnEllipsis) {
    std::vector<Badge> actions;
    for (AccessAction a : {AccessAction::connect, AccessAction::disconnect, AccessAction::openDatabase,
                           AccessAction::closeDatabase, AccessAction::denied, AccessAction::other})
        actions.push_back(Badge::forAccessAction(a, false));
    const int column = static_cast<int>(std::ceil(Badge::columnWidth(actions)));
    const Badge wordy{QStringLiteral("Informationen"), QColor(Qt::gray),
                      QStringLiteral("questionmark.circle")};

    // A widget that paints one badge in a cell at its leading edge, clipped
    // to the cell, as a table's delegate does.
    struct Cell : QWidget {
        const Badge* badge = nullptr;
        int width = 0;
        void paintEvent(QPaintEvent*) override {
            QPainter painter(this);
            const QRect cell(0, 0, width, height());
            painter.setClipRect(cell);
            badge->paintInCell(painter, cell);
        }
    };
    std::vector<paintedtext::Report> heard;
    const paintedtext::Listener listener = [&](const paintedtext::Report& r) { heard.push_back(r); };
    const auto paintIn = [&](const Badge& badge, int width, bool listen) {
        Cell cell;
        cell.badge = &badge;
        cell.width = width;
        cell.resize(400, 40);
        QImage image(cell.size(), QImage::Format_RGB32);
        if (listen) paintedtext::setListener(&listener);
        cell.render(&image);
        paintedtext::setListener(nullptr);
    };
    for (const Badge& action : actions) {
        heard.clear();
        paintIn(action, column, true);
        ASSERT_EQ(heard.size(), 1u) << action.text.toStdString();
        EXPECT_EQ(heard[0].shown, action.text);
        EXPECT_FALSE(heard[0].overflows) << action.text.toStdString();
    }
    heard.clear();
    paintIn(wordy, column, true);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].text, wordy.text);
    EXPECT_TRUE(heard[0].shown.endsWith(QChar(0x2026))) << heard[0].shown.toStdString();
    EXPECT_TRUE(heard[0].wholeInToolTip);
    EXPECT_FALSE(heard[0].overflows);
    EXPECT_GE(contrastRatio(heard[0].colour, heard[0].background), kMinimumTextContrast);
    heard.clear();
    paintIn(wordy, column, false);
    EXPECT_TRUE(heard.empty());
}

} // namespace
} // namespace quorvane
