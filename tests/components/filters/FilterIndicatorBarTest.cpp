// The active-filter bar: its pills, the match count in the user's locale, the
// order of its items and its one clearing action.

#include "components/filters/FilterIndicatorBar.h"

#include "components/OutsideText.h"
#include "support/QtTestPrinters.h"
#include "support/TestSupport.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// Switches the default locale for one test.
class LocaleGuard {
public:
    explicit LocaleGuard(const QLocale& locale) { QLocale::setDefault(locale); }
    ~LocaleGuard() { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};

QStringList pillTexts(const FilterIndicatorBar& bar) {
    // In layout order, which is the order the caller gave.
    QList<QLabel*> pills = bar.findChildren<QLabel*>(QStringLiteral("filterPill"));
    std::sort(pills.begin(), pills.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    QStringList texts;
    for (QLabel* pill : pills)
        texts << pill->text();
    return texts;
}

void layOut(QWidget& widget, int width = 800) {
    widget.resize(width, widget.sizeHint().height());
    widget.layout()->activate();
}

using test::u;

} // namespace

TEST(FilterIndicatorBarTest, PillsAndCount) {
    const LocaleGuard english(QLocale(QLocale::English, QLocale::UnitedStates));
    const struct {
        const char* what;
        QStringList filters;
        std::optional<std::int64_t> count;
        QStringList pills;
        const char* countText; // null: no count shown
    } cases[] = {
        {"two filters",
         {u("Severity: Error"), u("Account: admin")},
         12,
         {u("Severity: Error"), u("Account: admin")},
         "12 matching rows"},
        {"grouped count", {u("IP: 10.0.0.1")}, 1234, {u("IP: 10.0.0.1")}, "1,234 matching rows"},
        {"millions", {u("x")}, 1234567, {u("x")}, "1,234,567 matching rows"},
        {"zero still shows", {u("x")}, 0, {u("x")}, "0 matching rows"},
        {"no count, no text", {u("x")}, std::nullopt, {u("x")}, nullptr},
        {"no filters", {}, 5, {}, "5 matching rows"},
        {"repeated text is one pill", {u("a"), u("b"), u("a")}, 3, {u("a"), u("b")}, "3 matching rows"},
        {"texts shown as given",
         {u("Database: Übersicht — 1"), u("")},
         1,
         {u("Database: Übersicht — 1"), u("")},
         "1 matching row"},
    };
    for (const auto& c : cases) {
        FilterIndicatorBar bar(c.filters, c.count, u("Clear All Filters"), [] {});
        layOut(bar);
        EXPECT_EQ(pillTexts(bar), c.pills) << c.what;
        auto* count = bar.findChild<QLabel*>(QStringLiteral("matchCount"));
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(!count->isHidden(), c.countText != nullptr) << c.what;
        if (c.countText) {
            EXPECT_EQ(count->text(), u(c.countText)) << c.what;
        }
        // The symbol and the button are always there.
        EXPECT_NE(bar.findChild<QLabel*>(QStringLiteral("filterSymbol")), nullptr);
        EXPECT_NE(bar.findChild<QPushButton*>(QStringLiteral("clearFilters")), nullptr);
    }
}

TEST(FilterIndicatorBarTest, CountFollowsTheLocaleGrouping) {
    const LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    // Grouped by a narrow no-break space, never by the point of the figures.
    EXPECT_EQ(FilterIndicatorBar::matchCountText(1234), u("1\u202F234 matching rows"));
    EXPECT_EQ(FilterIndicatorBar::matchCountText(-5), u("-5 matching rows"));
}

TEST(FilterIndicatorBarTest, SymbolPillsCountThenTheButtonAtTheTrailingEdge) {
    FilterIndicatorBar bar({u("first"), u("second")}, 7, u("Clear All Filters"), [] {});
    layOut(bar, 900);
    auto* symbol = bar.findChild<QLabel*>(QStringLiteral("filterSymbol"));
    QList<QLabel*> pills = bar.findChildren<QLabel*>(QStringLiteral("filterPill"));
    auto* count = bar.findChild<QLabel*>(QStringLiteral("matchCount"));
    auto* button = bar.findChild<QPushButton*>(QStringLiteral("clearFilters"));
    ASSERT_EQ(pills.size(), 2);
    std::sort(pills.begin(), pills.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    EXPECT_EQ(symbol->x(), 10); // 10 points of padding
    EXPECT_EQ(pills[0]->x(), symbol->geometry().right() + 1 + 8);
    EXPECT_EQ(pills[1]->x(), pills[0]->geometry().right() + 1 + 8);
    EXPECT_EQ(count->x(), pills[1]->geometry().right() + 1 + 8);
    EXPECT_EQ(button->geometry().right() + 1, bar.width() - 10);
    EXPECT_FALSE(symbol->pixmap().isNull());
}

TEST(FilterIndicatorBarTest, TheButtonRunsTheClearActionOncePerPress) {
    int cleared = 0;
    FilterIndicatorBar bar({u("Severity: Error")}, 3, u("Clear All Filters"), [&] { ++cleared; });
    auto* button = bar.findChild<QPushButton*>(QStringLiteral("clearFilters"));
    EXPECT_EQ(button->text(), u("Clear All Filters"));
    EXPECT_EQ(cleared, 0);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(cleared, 1);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(cleared, 2);
    // Pressing only runs the action; the bar itself keeps what it was given.
    EXPECT_EQ(bar.filters(), QStringList{u("Severity: Error")});

    FilterIndicatorBar withoutAction({u("x")}, std::nullopt, u("Clear"), {});
    QTest::mouseClick(withoutAction.findChild<QPushButton*>(QStringLiteral("clearFilters")), Qt::LeftButton);
}

TEST(FilterIndicatorBarTest, RefreshReplacesPillsAndCount) {
    const LocaleGuard english(QLocale(QLocale::English, QLocale::UnitedStates));
    FilterIndicatorBar bar({u("a"), u("b")}, 10, u("Clear All Filters"), [] {});
    auto* count = bar.findChild<QLabel*>(QStringLiteral("matchCount"));

    bar.setFilters({u("c")}, std::nullopt);
    layOut(bar);
    EXPECT_EQ(pillTexts(bar), QStringList{u("c")});
    EXPECT_EQ(bar.findChildren<QLabel*>(QStringLiteral("filterPill")).size(), 1);
    EXPECT_TRUE(count->isHidden());

    bar.setFilters({u("c"), u("d")}, 2500);
    layOut(bar);
    EXPECT_EQ(pillTexts(bar), (QStringList{u("c"), u("d")}));
    EXPECT_FALSE(count->isHidden());
    EXPECT_EQ(count->text(), u("2,500 matching rows"));
    EXPECT_EQ(bar.matchCount(), 2500);
}

TEST(FilterIndicatorBarTest, PillSymbolsGoBeforeTheirTextsAndWidenOnlyTheirPills) {
    const struct {
        const char* what;
        QStringList filters;
        QStringList symbols;
        QStringList pillSymbols; // as the bar keeps them, one per pill
    } cases[] = {
        {"one each",
         {u("a"), u("b")},
         {u("square.grid.3x3"), u("chart.xyaxis.line")},
         {u("square.grid.3x3"), u("chart.xyaxis.line")}},
        {"none given", {u("a"), u("b")}, {}, {u(""), u("")}},
        {"fewer symbols than pills", {u("a"), u("b")}, {u("square.grid.3x3")}, {u("square.grid.3x3"), u("")}},
        {"a repeated text keeps its first symbol",
         {u("a"), u("a")},
         {u(""), u("chart.xyaxis.line")},
         {u("")}},
    };
    for (const auto& c : cases) {
        FilterIndicatorBar bar({}, std::nullopt, u("Clear All"), [] {});
        bar.setFilters(c.filters, std::nullopt, c.symbols);
        layOut(bar);
        EXPECT_EQ(bar.filterSymbols(), c.pillSymbols) << c.what;
        EXPECT_EQ(bar.filters().size(), c.pillSymbols.size()) << c.what;
    }

    // The same text with and without a symbol: the symbol's pill is wider by
    // the symbol and its gap, and its text starts after them.
    FilterIndicatorBar plain({u("Mar 5")}, std::nullopt, u("Clear All"), [] {});
    FilterIndicatorBar withSymbol({}, std::nullopt, u("Clear All"), [] {});
    withSymbol.setFilters({u("Mar 5")}, std::nullopt, {u("chart.xyaxis.line")});
    layOut(plain);
    layOut(withSymbol);
    auto* plainPill = plain.findChild<QLabel*>(QStringLiteral("filterPill"));
    auto* symbolPill = withSymbol.findChild<QLabel*>(QStringLiteral("filterPill"));
    ASSERT_NE(plainPill, nullptr);
    ASSERT_NE(symbolPill, nullptr);
    EXPECT_EQ(plainPill->contentsMargins().left(), 8);
    EXPECT_GT(symbolPill->contentsMargins().left(), 8 + 4);
    EXPECT_EQ(symbolPill->width() - plainPill->width(),
              symbolPill->contentsMargins().left() - plainPill->contentsMargins().left());

    // Refreshing with other symbols for the same texts rebuilds the pills.
    withSymbol.setFilters({u("Mar 5")}, std::nullopt, {});
    layOut(withSymbol);
    EXPECT_EQ(withSymbol.filterSymbols(), QStringList{u("")});
    EXPECT_EQ(withSymbol.findChild<QLabel*>(QStringLiteral("filterPill"))->contentsMargins().left(), 8);
}

// A filter as long as a log's message, in a bar narrower than its items side
// by side: the bar asks for no more width than it is given (its items wrap,
// the button goes below them), every item lies inside it, the pill shows the
// start of its text cut at its end with the whole in its tool tip, and the
// count and the button keep their whole texts.
TEST(FilterIndicatorBarTest, ALongFilterIsCutAndTheItemsWrapWithinTheBar) {
    const LocaleGuard english(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString longFilter = u("Error: 18 — Client must provide account information to proceed");
    for (const QStringList& filters :
         {QStringList{longFilter}, QStringList{u("IP: 192.168.1.25"), longFilter}}) {
        for (const int width : {180, 260, 400, 640, 1200}) {
            SCOPED_TRACE(std::to_string(width) + " px, " + std::to_string(filters.size()) + " filters");
            FilterIndicatorBar bar(filters, 1234, u("Clear All Filters"), [] {});
            EXPECT_LE(bar.minimumSizeHint().width(), 180);
            bar.resize(width, bar.heightForWidth(width));
            bar.layout()->activate();
            for (QWidget* item : bar.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (item->isHidden()) continue;
                EXPECT_TRUE(bar.rect().contains(item->geometry()))
                    << item->objectName().toStdString() << " at " << item->geometry().x() << ','
                    << item->geometry().y() << ' ' << item->width() << 'x' << item->height();
            }
            auto* button = bar.findChild<QPushButton*>(QStringLiteral("clearFilters"));
            EXPECT_GE(button->width(), button->sizeHint().width());
            auto* count = bar.findChild<QLabel*>(QStringLiteral("matchCount"));
            EXPECT_GE(count->width(), count->sizeHint().width());
            for (auto* pill : bar.findChildren<OutsideTextLabel*>(QStringLiteral("filterPill"))) {
                const QString shown = pill->shownText();
                if (shown == pill->text()) continue;
                ASSERT_TRUE(shown.endsWith(u'\u2026')) << shown.toStdString();
                EXPECT_TRUE(pill->text().startsWith(shown.chopped(1))) << shown.toStdString();
                EXPECT_GE(shown.size(), 5) << shown.toStdString();
                pill->grab(); // paints, as the screen does, which sets the tool tip
                EXPECT_TRUE(pill->toolTip().contains(pill->text())) << pill->toolTip().toStdString();
            }
        }
    }
}
