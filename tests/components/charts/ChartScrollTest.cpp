// Charts in a scrolled view: the heat map scrolled sideways at several
// offsets keeps each hour label over the column whose cells it names (their
// tool tip and their click say the same hour), its day labels in sight and
// every figure whole; a chart's read-out goes when the page scrolls the chart
// from under the pointer.

#include "components/charts/HeatmapView.h"
#include "components/charts/time/TimeSeriesChartView.h"
#include "support/HeatmapChecks.h"
#include "support/QtTestPrinters.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace Qt::StringLiterals;

namespace {

// A week of hours whose figures ("1000.0\u00a0ms") make the cells wider than a
// window's share: the grid scrolls sideways.
struct ScrolledHeatmap {
    ScrolledHeatmap(int width) {
        std::vector<std::vector<double>> data;
        QStringList days, hours;
        for (int d = 0; d < 7; ++d) {
            days << u"Dec %1 (Mon)"_s.arg(d + 1);
            std::vector<double> row;
            for (int h = 0; h < 24; ++h)
                row.push_back(h % 5 == 0 ? 0.0 : (d * 24 + h) % 11 == 0 ? 1000.0 : 6.0 + h + d / 10.0);
            data.push_back(std::move(row));
        }
        for (int h = 0; h < 24; ++h)
            hours << QString::number(h);
        map.setValueText([](double v) -> QString { return QString::number(v, 'f', 1) + u"\u00a0ms"_s; });
        map.setData(data, days, hours);
        map.setOnCellTap([this](int row, int col) { tapped = HeatmapCell{row, col}; });
        map.resize(width, 260);
        map.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&map));
    }
    HeatmapView map;
    std::optional<HeatmapCell> tapped;
};

} // namespace

TEST(ScrolledHeatmap, EachLabelStandsOverTheCellsItNamesAndEveryFigureIsWhole) {
    for (const int width : {520, 760, 1100}) {
        ScrolledHeatmap h(width);
        SCOPED_TRACE(width);
        test::checkHeatmapAtEveryOffset(
            h.map, [&] { return h.tapped; }, [&] { h.tapped.reset(); });
    }
}

TEST(ScrolledChart, TheReadOutGoesWhenThePageScrollsTheChartAway) {
    QScrollArea page;
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    auto* chart = new TimeSeriesChartView;
    TimeSeriesChart definition;
    for (int i = 0; i < 30; ++i)
        definition.data.push_back({1'700'000'000'000 + i * 60'000LL, u"Calls"_s, double(i % 4)});
    definition.yLabel = u"Calls"_s;
    chart->setDefinition(definition);
    column->addWidget(chart);
    column->addSpacing(1500);
    page.setWidget(content);
    page.setWidgetResizable(true);
    page.resize(600, 400);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    const TimePlotLayout l = chart->definition().layout(chart->chartRect(), chart->paintContext());
    const QPoint over = l.plot.center().toPoint();
    QTest::mouseMove(chart->canvas(), over);
    ASSERT_TRUE(chart->hoveredItem());
    // A small scroll keeps the chart under the pointer: the read-out stays.
    page.verticalScrollBar()->setValue(10);
    QCoreApplication::processEvents();
    EXPECT_TRUE(chart->hoveredItem());
    // Scrolled out from under the pointer: it goes.
    page.verticalScrollBar()->setValue(600);
    QCoreApplication::processEvents();
    EXPECT_FALSE(chart->hoveredItem());
}

// The wheel over a heat map that scrolls sideways, on a page that scrolls
// down: with Shift it scrolls the map sideways (either way) and leaves the
// page where it is; without, it scrolls the page. A map that fits its width
// leaves Shift with the wheel to the page.
TEST(ScrolledHeatmap, ShiftWithTheWheelScrollsTheMapSidewaysNotThePage) {
    for (const int width : {520, 760, 3000}) {
        SCOPED_TRACE(width);
        QScrollArea page;
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        ScrolledHeatmap h(width);
        column->addWidget(&h.map); // out of its own window, onto the page
        h.map.show();
        column->addSpacing(1500);
        page.setWidget(content);
        page.setWidgetResizable(true);
        page.resize(width + 40, 500);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        QScrollBar* sideways = h.map.scrollArea()->horizontalScrollBar();
        QScrollBar* down = page.verticalScrollBar();
        const bool scrolls = sideways->maximum() > 0;
        EXPECT_EQ(scrolls, width < 3000);
        QWidget* port = h.map.scrollArea()->viewport();
        const QPoint at = port->rect().center();
        // As the window system delivers it: spontaneous, to the window, which
        // hands it to the widget under the pointer (and on to its parents).
        const auto turn = [&](int delta, Qt::KeyboardModifiers modifiers) {
            QWheelEvent wheel(port->mapTo(&page, QPointF(at)), port->mapToGlobal(QPointF(at)), QPoint(),
                              QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
            QSpontaneKeyEvent::setSpontaneous(&wheel);
            qApp->notify(page.windowHandle(), &wheel);
            QCoreApplication::processEvents();
        };
        turn(-120, Qt::ShiftModifier);
        EXPECT_EQ(down->value(), scrolls ? 0 : down->value());
        if (scrolls) {
            EXPECT_GT(sideways->value(), 0);
            const int there = sideways->value();
            turn(120, Qt::ShiftModifier);
            EXPECT_LT(sideways->value(), there);
            EXPECT_EQ(down->value(), 0);
        }
        const int sidewaysBefore = sideways->value();
        turn(-120, {});
        EXPECT_GT(down->value(), 0); // the map is not taller than its view: the page scrolls
        EXPECT_EQ(sideways->value(), sidewaysBefore);
        column->removeWidget(&h.map);
        h.map.setParent(nullptr);
    }
}
