// The elapsed-time trends on screen and on paper: where the maximum and the
// average series meet, the average line lies on top (on a large log the
// thinned maxima fill the plot and would hide it), while each series keeps
// the colour and legend place its first appearance in the data gives it.

#include "analysis/TopCallStatsAnalysis.h"
#include "components/charts/ChartColors.h"
#include "components/charts/time/TimeSeriesChart.h"
#include "views/stats/TopCallStatsPrint.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace quorvane;

TEST(TopCallStatsTrend, TheAverageLineLiesOverTheMaximum) {
    // Both series at 5 ms over an hour: their lines cover each other exactly.
    const std::int64_t start = 1'709'632'800'000;
    std::vector<TimeSeriesDataPoint> data;
    for (const QString& series : {avgElapsedSeriesName(), maxElapsedSeriesName()})
        for (int m = 0; m <= 60; m += 5)
            data.push_back({start + m * 60'000LL, series, 5.0});
    TimeSeriesChart chart;
    setElapsedTrendData(chart, data, false);

    const QColor average = defaultSeriesColor(0, false);
    const QColor maximum = defaultSeriesColor(1, false);
    ASSERT_TRUE(chart.colorScale);
    EXPECT_EQ(chart.seriesColor(avgElapsedSeriesName(), false), average) << "the first series' colour";
    EXPECT_EQ(chart.seriesColor(maxElapsedSeriesName(), false), maximum);
    ASSERT_EQ(chart.colorScale->entries().size(), 2u);
    EXPECT_EQ(chart.colorScale->entries().front().first, avgElapsedSeriesName()) << "legend order kept";
    EXPECT_EQ(chart.data.size(), data.size()) << "every point drawn";

    const QRectF rect(0, 0, 600, 220);
    QImage image(rect.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        chart.paint(painter, rect, ChartContext::forExport());
    }
    const TimePlotLayout layout = chart.layout(rect, ChartContext::forExport());
    const int y = static_cast<int>(std::floor(layout.mapY(5.0)));
    const int x = static_cast<int>(layout.mapX(static_cast<std::int64_t>(start + 30 * 60'000LL)));
    int averageInk = 0, maximumInk = 0;
    for (int dy = -2; dy <= 2; ++dy) {
        const QColor pixel = image.pixelColor(x, y + dy);
        if (std::abs(pixel.hue() - average.hue()) < 10 && pixel.saturation() > 80) ++averageInk;
        if (std::abs(pixel.hue() - maximum.hue()) < 10 && pixel.saturation() > 80) ++maximumInk;
    }
    EXPECT_GT(averageInk, 0) << "the average line shows";
    EXPECT_EQ(maximumInk, 0) << "under it, the maximum's line is hidden";
}
