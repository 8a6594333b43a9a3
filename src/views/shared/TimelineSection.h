#pragma once

// The timeline block of the Admin Console and request-log screens: a title
// over a line chart of counts per time bucket on which a dragged range, once
// committed, narrows the screen's table, and under it a note when entries lie
// too far from the rest to be charted. Hidden while there is nothing to draw.
// GUI thread only.

#include "analysis/ChartSeries.h"
#include "components/charts/ChartData.h"

#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

class QHBoxLayout;
class QLabel;

namespace quorvane {

class TimelineRangeSelection;
class TimeSeriesChartView;

// "N entries lie outside the charted span and are left out of the timeline."
QString timelineLeftOutText(std::int64_t leftOut, const DateRange& charted);

class TimelineSection : public QWidget {
    Q_OBJECT
public:
    TimelineSection(const QString& title, const QString& yLabel, std::optional<ColorMap> colors,
                    const QString& exportName, TimelineRangeSelection& range, QWidget* parent = nullptr);

    TimeSeriesChartView* chart() const { return chart_; }
    // The title's row, for what a screen shows beside the title.
    QHBoxLayout* header() const { return header_; }
    QLabel* leftOutNote() const { return note_; }
    void setSeries(std::vector<TimeSeriesDataPoint> points, std::int64_t leftOut, OptionalDateRange charted);

private:
    QHBoxLayout* header_ = nullptr;
    TimeSeriesChartView* chart_ = nullptr;
    QLabel* note_ = nullptr;
};

} // namespace quorvane
