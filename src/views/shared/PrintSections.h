#pragma once

// The pieces the analysis screens' overview pages are made of: a section
// heading (11 pt semibold, black) and a line chart of counts per time bucket
// (220 pt high, no hover or drag state). Any thread.

#include "analysis/ChartSeries.h"
#include "components/print/PrintPage.h"

#include <QString>
#include <vector>

namespace quorvane {

void addPrintSection(PrintPage& page, const QString& title);
void addPrintTimeline(PrintPage& page, std::vector<TimeSeriesDataPoint> series, const QString& yLabel);

} // namespace quorvane
