// Charts in a scrolled view: the heat map scrolled sideways at several
// offsets keeps each hour label over the column whose cells it names (their
// tool tip and their click say the same hour), its day labels in sight and
// every figure whole; a chart's read-out goes when the page scrolls the chart
// from under the pointer.

#include "components/PaintedText.h"
#include "components/charts/HeatmapView.h"
#include "components/charts/time/TimeSeriesChartView.h"
#include "support/QtTestPrinters.h"

#include <QHelpEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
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
    // Every text painted when the heat map is drawn as it stands.
    std::vector<paintedtext::Report> painted() {
        QCoreApplication::processEvents();
        std::vector<paintedtext::Report> reports;
        const paintedtext::Listener listener = [&](const paintedtext::Report& r) { reports.push_back(r); };
        paintedtext::setListener(&listener);
        map.grab();
        paintedtext::setListener(nullptr);
        return reports;
    }
    QString toolTipAt(QPoint gridPoint) {
        QHelpEvent help(QEvent::ToolTip, gridPoint, map.grid()->mapToGlobal(gridPoint));
        QCoreApplication::sendEvent(map.grid(), &help);
        const QString text = QToolTip::text();
        QToolTip::hideText();
        return text;
    }
    HeatmapView map;
    std::optional<HeatmapCell> tapped;
};

// A point of one widget in another's coordinates (neither need hold the other).
QPointF across(const QWidget* from, QPointF p, const QWidget* to) {
    return to->mapFromGlobal(from->mapToGlobal(p));
}

} // namespace

TEST(ScrolledHeatmap, EachLabelStandsOverTheCellsItNamesAndEveryFigureIsWhole) {
    for (const int width : {520, 760, 1100}) {
        ScrolledHeatmap h(width);
        QScrollBar* bar = h.map.scrollArea()->horizontalScrollBar();
        ASSERT_GT(bar->maximum(), 0) << width;
        QWidget* grid = h.map.grid();
        QWidget* port = h.map.scrollArea()->viewport();
        for (int step = 0; step <= 6; ++step) {
            const int offset = bar->maximum() * step / 6;
            SCOPED_TRACE(width);
            SCOPED_TRACE(offset);
            bar->setValue(offset);
            int labels = 0, days = 0;
            for (const paintedtext::Report& r : h.painted()) {
                const QRectF inPort(across(r.widget, r.ink.topLeft(), port), r.ink.size());
                if (r.kind == paintedtext::Kind::heading) {
                    // An hour label: the cell under its middle, in the first
                    // row, is that hour's, by its tool tip and by a click.
                    ++labels;
                    const QPoint under = across(r.widget, r.ink.center(), grid).toPoint();
                    const QPoint inRow(under.x(), static_cast<int>(kHeatmapCellHeight / 2));
                    const auto cell = h.map.cellAt(inRow);
                    ASSERT_TRUE(cell) << r.text.toStdString();
                    EXPECT_EQ(QString::number(cell->col), r.text);
                    EXPECT_TRUE(h.toolTipAt(inRow).contains(u" \u00b7 "_s + r.text + u":"_s))
                        << h.toolTipAt(inRow).toStdString() << " under " << r.text.toStdString();
                    h.tapped.reset();
                    QTest::mouseClick(grid, Qt::LeftButton, {}, inRow);
                    ASSERT_TRUE(h.tapped);
                    EXPECT_EQ(QString::number(h.tapped->col), r.text);
                    // A label lies right of the day labels' column, in sight.
                    EXPECT_GE(inPort.left(), h.map.labelWidth() - 1);
                    EXPECT_LE(inPort.right(), port->width() + 1);
                } else if (r.kind == paintedtext::Kind::figure) {
                    // A cell's figure: one of its value's forms, or "…", all in sight.
                    const QString shownText = r.shown.isEmpty() ? r.text : r.shown;
                    const auto cell = h.map.cellAt(across(r.widget, r.rect.center(), grid));
                    ASSERT_TRUE(cell);
                    const double value =
                        h.map
                            .data()[static_cast<std::size_t>(cell->row)][static_cast<std::size_t>(cell->col)];
                    EXPECT_TRUE(shownText == u"\u2026"_s ||
                                heatmapCellForms(h.map.tooltipText(value)).contains(shownText))
                        << shownText.toStdString() << " for " << h.map.tooltipText(value).toStdString();
                    EXPECT_GE(inPort.left(), h.map.labelWidth());
                    EXPECT_LE(inPort.right(), port->width() + 0.5);
                } else if (r.widget == grid) {
                    // A day label stays at the view's left edge.
                    ++days;
                    EXPECT_GE(inPort.left(), -0.5);
                    EXPECT_LE(inPort.right(), h.map.labelWidth() + 0.5);
                }
            }
            EXPECT_GE(labels, 3);
            EXPECT_EQ(days, 7);
        }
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
