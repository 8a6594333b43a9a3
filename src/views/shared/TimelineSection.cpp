/*
 * Builds the timeline block once and from then on only refills it: the constructor lays out the
 * title row, the chart and the note under it and ties the chart to the range selection it is
 * given, while setSeries brings new points and decides what is seen. No points hides the whole
 * block, and the note with it, as its child.
 */
#include "views/shared/TimelineSection.h"

#include "components/charts/ChartExport.h"
#include "components/charts/time/TimeSeriesChartView.h"
#include "components/charts/time/TimelineRangeSelection.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "model/Formatting.h"
#include "model/Timestamps.h"
#include "views/shared/ViewHeader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quorvane {

QString timelineLeftOutText(std::int64_t leftOut, const DateRange& charted) {
    const QString from = formatDateTime(charted.lower);
    const QString to = formatDateTime(charted.upper);
    if (leftOut == 1)
        return TimelineSection::tr("1 entry lies far outside %1 \u2013 %2 and is left out of the timeline.")
            .arg(from, to);
    // The count goes in twice: as the number tr picks the plural form by, and as the formatted
    // text that takes the place of %1.
    return TimelineSection::tr("%1 entries lie far outside %2 \u2013 %3 and are left out of the timeline.",
                               nullptr, pluralFormCount(leftOut))
        .arg(formatDecimal(leftOut), from, to);
}

TimelineSection::TimelineSection(const QString& title, const QString& yLabel, std::optional<ColorMap> colors,
                                 const QString& exportName, TimelineRangeSelection& range, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    header_ = new QHBoxLayout;
    header_->setSpacing(8);
    header_->addWidget(makeSectionTitle(title, this));
    header_->addStretch(1);
    column->addLayout(header_);
    TimeSeriesChart definition;
    definition.yLabel = yLabel;
    definition.chartType = TimeSeriesChart::ChartType::line;
    definition.colorScale = std::move(colors);
    definition.countAxis = true;
    definition.exportFilename = exportName;
    chart_ = new TimeSeriesChartView(std::move(definition), this);
    setChartExportFilename(chart_, exportName);
    connectTimeline(*chart_, range);
    column->addWidget(chart_);
    note_ = makeSecondaryCaption(QString(), this);
    note_->setWordWrap(true);
    note_->hide();
    column->addWidget(note_);
    // Stays hidden until setSeries brings the first points.
    hide();
}

void TimelineSection::setSeries(std::vector<TimeSeriesDataPoint> points, std::int64_t leftOut,
                                OptionalDateRange charted) {
    // Tested before the next line moves the points away.
    setVisible(!points.empty());
    chart_->setData(std::move(points));
    // Without a charted range the note would have no bounds to name, so it stays hidden even when
    // entries were left out.
    note_->setVisible(leftOut > 0 && charted);
    if (leftOut > 0 && charted) note_->setText(timelineLeftOutText(leftOut, *charted));
}

} // namespace quorvane
