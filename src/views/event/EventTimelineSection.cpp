/*
 * Charts the controller's filtered event series and ties the chart to the controller's range
 * selection. The constructor wires everything once. After that, data enters only through
 * refresh(), while the range's own signals decide whether the Clear button shows.
 */
#include "views/event/EventTimelineSection.h"

#include "components/charts/ChartExport.h"
#include "components/charts/time/TimeSeriesChartView.h"
#include "components/style/Palette.h"
#include "views/event/EventLogController.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvane {

EventTimelineSection::EventTimelineSection(EventLogController& controller, QWidget* parent)
    : QWidget(parent)
    , controller_(controller) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    const ChartContext context = ChartContext::forWidget(this);
    auto* header = new QHBoxLayout;
    auto* title = new QLabel(tr("Event Timeline"), this);
    title->setFont(styledFont(font(), context.bodySize, TextStyle::headline));
    clear_ = new QPushButton(tr("Clear"), this);
    clear_->setFont(styledFont(font(), context.bodySize, TextStyle::caption));
    clear_->hide();
    header->addWidget(title);
    header->addStretch(1);
    header->addWidget(clear_);
    column->addLayout(header);

    TimeSeriesChart definition;
    definition.yLabel = tr("Events");
    definition.countAxis = true;
    definition.chartType = TimeSeriesChart::ChartType::line;
    definition.colorScale = ColorMap{{informationSeriesName(), paletteColor(SystemColor::blue)},
                                     {warningsSeriesName(), paletteColor(SystemColor::orange)},
                                     {errorsSeriesName(), paletteColor(SystemColor::red)}};
    definition.exportFilename = QStringLiteral("Event Log Timeline");
    // The definition is moved into the chart, so every setting has to be made above this line.
    chart_ = new TimeSeriesChartView(std::move(definition), this);
    setChartExportFilename(chart_, QStringLiteral("Event Log Timeline"));
    TimelineRangeSelection& range = controller_.timelineRange();
    connectTimeline(*chart_, range);
    column->addWidget(chart_);

    // Both signals are followed so that the button can react during a drag and not only once the
    // range is committed.
    connect(&range, &TimelineRangeSelection::dragRangeDidChange, this,
            &EventTimelineSection::updateClearButton);
    connect(&range, &TimelineRangeSelection::committedRangeDidChange, this,
            &EventTimelineSection::updateClearButton);
    // Nothing hides the button here; that follows from the range's signals connected above.
    connect(clear_, &QPushButton::clicked, this, [this] { controller_.timelineRange().clear(); });
    // An explicit hide keeps the section out of sight when its parent is shown, until refresh()
    // finds data.
    hide();
}

void EventTimelineSection::refresh() {
    std::vector<TimeSeriesDataPoint> series = controller_.filteredTimelineSeries();
    // Emptiness is tested before the move below gives the vector away. An empty series still
    // reaches the chart, replacing the earlier data.
    setVisible(!series.empty());
    chart_->setData(std::move(series));
    updateClearButton();
}

void EventTimelineSection::updateClearButton() {
    clear_->setVisible(controller_.timelineRange().hasRange());
}

} // namespace quorvane
