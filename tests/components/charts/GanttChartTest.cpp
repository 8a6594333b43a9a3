// The lane (Gantt) chart: hour ticks across days of 23, 24 and 25 hours, its
// height, the row and time under a point, the bar under the pointer, and the
// painting of only the rows that are exposed.

#include "components/charts/time/GanttChart.h"

#include "components/charts/ChartExport.h"
#include "components/charts/ChartScales.h"

#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace Qt::StringLiterals;

namespace {

// The zone is fixed so that results don't depend on the machine's own. In 2024 its clocks go
// forward on 10 March and back on 3 November, the short and the long day used below.
const QTimeZone kNewYork("America/New_York");

// Turns a New York wall-clock time of 2024 into milliseconds since the epoch. The year is built
// in, so the clock-change dates in the tests hold only for it.
std::int64_t local(int month, int day, int hour, int minute = 0) {
    return QDateTime(QDate(2024, month, day), QTime(hour, minute), kNewYork).toMSecsSinceEpoch();
}

// Starts from the export context and pins zone and locale, since both can change the tick labels.
ChartContext newYorkContext() {
    ChartContext context = ChartContext::forExport();
    context.zone = kNewYork;
    context.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return context;
}

TEST(HourTicks, FollowTheWallClockOfTheDay) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const struct {
        const char* name;
        int month, day, stride;
        // Ticks stand at both ends of the day, so an hourly day has one more tick than it has
        // hours: 25 for 24 hours, 24 for 23, 26 for 25. A stride of three counts hours on the
        // clock, not elapsed ones: on the short day 3 AM comes two hours after midnight, yet there
        // are still 8 + 1 = 9 ticks.
        std::size_t count;
        const char* firstLabels;
    } cases[] = {
        {"an ordinary day, hourly", 3, 5, 1, 25, "12 AM,1 AM,2 AM,3 AM"},
        {"daylight saving time begins: no 2 AM", 3, 10, 1, 24, "12 AM,1 AM,3 AM,4 AM"},
        {"daylight saving time ends: 1 AM twice", 11, 3, 1, 26, "12 AM,1 AM,1 AM,2 AM"},
        {"every three hours", 3, 5, 3, 9, "12 AM,3 AM,6 AM,9 AM"},
        {"every three hours on the short day", 3, 10, 3, 9, "12 AM,3 AM,6 AM,9 AM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int64_t start = local(c.month, c.day, 0);
        // The next midnight is found by date; adding 24 hours to the start would miss it by an
        // hour on the two clock-change days.
        const std::int64_t end =
            QDateTime(QDate(2024, c.month, c.day).addDays(1), QTime(0, 0), kNewYork).toMSecsSinceEpoch();
        const auto ticks = hourTicks(start, end, c.stride, kNewYork, us);
        // Must stop the test on a mismatch, because the loop below reads the first four ticks
        // unchecked.
        ASSERT_EQ(ticks.size(), c.count);
        QStringList labels;
        for (std::size_t i = 0; i < 4; ++i)
            labels << ticks[i].label;
        EXPECT_EQ(labels.join(u','), QString::fromLatin1(c.firstLabels));
        EXPECT_EQ(ticks.front().ms, start);
        EXPECT_EQ(ticks.back().ms, end);
    }
    // A 24-hour locale writes the hour on the 24-hour clock.
    EXPECT_EQ(hourTicks(local(3, 5, 15), local(3, 5, 15), 1, kNewYork, de).front().label, u"15:00"_s);
}

// The rows span 5 March, an ordinary 24-hour day, and start without bars; tests add their own.
GanttChart chartOf(std::size_t rowCount) {
    GanttChart chart;
    chart.domainStart = local(3, 5, 0);
    chart.domainEnd = local(3, 6, 0);
    for (std::size_t r = 0; r < rowCount; ++r)
        chart.rows.push_back(u"Row %1"_s.arg(r));
    return chart;
}

TEST(GanttChartGeometry, HeightFollowsTheRows) {
    const ChartContext context = newYorkContext();
    // A chart without rows still gets a plot 80 high, so what remains of its height is the axis.
    // Rows add 30 each once they exceed that minimum: one row (30) stays at 80, three give 90, ten
    // give 300.
    const double axis = GanttChart().preferredHeight(context) - 80;
    EXPECT_GT(axis, 0);
    EXPECT_DOUBLE_EQ(chartOf(1).preferredHeight(context), 80 + axis);
    EXPECT_DOUBLE_EQ(chartOf(3).preferredHeight(context), 90 + axis);
    EXPECT_DOUBLE_EQ(chartOf(10).preferredHeight(context), 300 + axis);
    GanttChart page = chartOf(10);
    // A set plot height replaces the one derived from the rows: 460 here instead of 10 * 30 = 300.
    page.plotHeight = 460;
    EXPECT_DOUBLE_EQ(page.preferredHeight(context), 460 + axis);
}

TEST(GanttChartGeometry, RowAndTimeUnderAPointAndTheBarUnderThePointer) {
    const ChartContext context = newYorkContext();
    GanttChart chart = chartOf(3);
    chart.bars = {
        {0, local(3, 5, 2), local(3, 5, 4), Qt::blue, GanttGlyph::none, 8, {u"Nightly"_s, {}}},
        {1, local(3, 5, 9), local(3, 5, 10), Qt::green, GanttGlyph::cross, 8, {u"Jane"_s, {}}},
        {1, local(3, 5, 9, 30), local(3, 5, 12), Qt::red, GanttGlyph::none, 8, {u"Jane later"_s, {}}}};
    // At exactly the preferred height the three rows share a plot of 90, which gives the row
    // height of 30 asserted below.
    const QRectF rect(0, 0, 800, chart.preferredHeight(context));
    const GanttChart::Geometry g = chart.layout(rect, context);
    ASSERT_DOUBLE_EQ(g.rowHeight, 30);
    // Gives the point at mid-height of a row, away from the borders where rounding could pick a
    // neighbour.
    const auto at = [&](int row, std::int64_t time) {
        return QPointF(g.mapX(time), g.plot.top() + (row + 0.5) * g.rowHeight);
    };

    const auto cell = chart.cellAt(rect, at(1, local(3, 5, 11)), context);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->row, 1);
    // A day across at most 800 units makes one unit at least 108 seconds, so a minute's tolerance
    // is less than one unit.
    EXPECT_NEAR(static_cast<double>(cell->time - local(3, 5, 11)), 0, 60'000);
    // Outside the rows or the plot there is no cell.
    EXPECT_FALSE(chart.cellAt(rect, QPointF(g.plot.center().x(), g.plot.top() - 1), context));
    // The bottom edge is already outside: it lies three row heights below the top, which would be
    // row 3 of rows 0 to 2.
    EXPECT_FALSE(chart.cellAt(rect, QPointF(g.plot.center().x(), g.plot.bottom()), context));
    EXPECT_FALSE(chart.cellAt(rect, QPointF(g.plot.left() - 2, g.plot.center().y()), context));

    // The result is an index into the bars, not a row, and 0 is a real hit, distinct from no
    // value.
    EXPECT_EQ(chart.barAt(rect, at(0, local(3, 5, 3)), context), 0u);
    EXPECT_EQ(chart.barAt(rect, at(1, local(3, 5, 11)), context), 2u);
    EXPECT_EQ(chart.barAt(rect, at(1, local(3, 5, 9, 45)), context), 2u); // the bar painted last is on top
    EXPECT_FALSE(chart.barAt(rect, at(2, local(3, 5, 3)), context));
    // Row 0 has a bar, but it ended at 4:00.
    EXPECT_FALSE(chart.barAt(rect, at(0, local(3, 5, 6)), context));
    // At 9:10 only the first bar of row 1 is running; the second starts at 9:30. Bar and row are
    // both number 1 here, so the title confirms which bar was hit.
    const auto hit = chart.hitTest(rect, at(1, local(3, 5, 9, 10)), context);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->index, 1);
    EXPECT_EQ(hit->tooltip.title, u"Jane"_s);
}

// Whether any pixel of `rows` (a band of the plot) holds the bar colour.
bool hasInk(const QImage& image, const QRectF& band) {
    // The outermost pixel lines of the band are skipped, so that a neighbouring row's soft edge
    // isn't taken for this row's ink.
    for (int y = static_cast<int>(band.top()) + 1; y < static_cast<int>(band.bottom()) - 1; ++y)
        for (int x = static_cast<int>(band.left()); x < static_cast<int>(band.right()); ++x)
            if (image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 120) return true;
    return false;
}

TEST(GanttChartPaint, PaintsOnlyTheExposedRows) {
    ChartContext context = newYorkContext();
    GanttChart chart = chartOf(40);
    // Every row gets the same bar in the red that hasInk looks for, so a row without ink was not
    // painted, rather than empty.
    for (std::uint32_t r = 0; r < 40; ++r)
        chart.bars.push_back(
            {r, local(3, 5, 1), local(3, 5, 20), QColor(255, 40, 40), GanttGlyph::none, 8, {}});
    const QRectF rect(0, 0, 600, chart.preferredHeight(context));
    const GanttChart::Geometry g = chart.layout(rect, context);
    const auto band = [&](int row) {
        return QRectF(g.plot.left(), g.plot.top() + row * g.rowHeight, g.plot.width(), g.rowHeight);
    };

    QImage image(rect.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    context.exposed = band(10).united(band(11));
    {
        // The painter's scope ends before the image is read.
        QPainter painter(&image);
        chart.paint(painter, rect, context);
    }
    EXPECT_TRUE(hasInk(image, band(10)));
    EXPECT_TRUE(hasInk(image, band(11)));
    EXPECT_FALSE(hasInk(image, band(0)));
    EXPECT_FALSE(hasInk(image, band(30)));

    // Exports paint every row.
    const QImage exported = renderChartImage(chart, QSizeF(600, rect.height()), 1);
    ASSERT_FALSE(exported.isNull());
}

// Whether the label column holds any text in the middle of a row's band.
bool labelled(const QImage& image, const GanttChart::Geometry& g, std::size_t row) {
    const double top = g.plot.top() + static_cast<double>(row) * g.rowHeight;
    // The inset keeps out text reaching over from the next row, yet never uses up the band: a row
    // 30 high loses 1.5 on each side, a row 2 high only 0.5.
    const double inset = std::min(1.5, g.rowHeight / 4);
    const QRect band =
        QRectF(g.labels.left(), top + inset, g.labels.width(), g.rowHeight - 2 * inset).toAlignedRect();
    // An integer QRect's bottom and right are its last pixels, so both loops include them.
    for (int y = band.top(); y <= band.bottom(); ++y)
        for (int x = band.left(); x <= band.right(); ++x)
            if (image.pixelColor(x, y).lightness() < 200) return true;
    return false;
}

TEST(GanttChartPaint, EveryRowOfAPrintedDayKeepsItsNameWhileOneFitsAtTheLeastTextSize) {
    // A printed day chart is 460 units high whatever its rows; a name a little
    // taller than its row is set smaller, never below the least text size.
    const struct {
        std::size_t rows;
        bool everyRow;
    } cases[] = {{10, true}, {30, true}, {40, true}, {42, true}, {200, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        const ChartContext context = newYorkContext();
        GanttChart chart = chartOf(c.rows);
        // The 460 includes the axis, so 42 rows get less than 11 units each and 200 rows less than
        // 2.3.
        const QRectF rect(0, 0, 720, 460);
        const GanttChart::Geometry g = chart.layout(rect, context);
        QImage image(rect.size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            chart.paint(painter, rect, context);
        }
        std::size_t named = 0;
        for (std::size_t r = 0; r < c.rows; ++r)
            named += labelled(image, g, r) ? 1 : 0;
        // The first row keeps its name even when others are left out.
        EXPECT_TRUE(labelled(image, g, 0));
        if (c.everyRow)
            EXPECT_EQ(named, c.rows);
        else
            EXPECT_LT(named, c.rows); // rows lower than the least text size name every k-th row
    }
}

} // namespace
