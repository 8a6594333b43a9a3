#include "views/GanttChartStyle.h"

#include "components/charts/ChartColors.h"

namespace quorvane {

QColor ganttScriptingErrorColor() {
    return QColor::fromRgbF(0.8f, 0.1f, 0.1f);
}

QColor ganttTypeColor(GanttSessionType type, bool dark) {
    switch (type) {
    case GanttSessionType::schedule:
        return chartColor(SystemColor::blue, dark);
    case GanttSessionType::psos:
        return chartColor(SystemColor::cyan, dark);
    case GanttSessionType::pro:
        return chartColor(SystemColor::green, dark);
    case GanttSessionType::go:
        return chartColor(SystemColor::mint, dark);
    case GanttSessionType::webDirect:
        return chartColor(SystemColor::orange, dark);
    case GanttSessionType::dataAPI:
        return chartColor(SystemColor::indigo, dark);
    case GanttSessionType::odbc:
        return chartColor(SystemColor::purple, dark);
    }
    return chartGray(dark);
}

QColor ganttStatusColor(GanttSessionStatus status, bool dark) {
    switch (status) {
    case GanttSessionStatus::completed:
        return chartColor(SystemColor::blue, dark);
    case GanttSessionStatus::scriptingError:
        return ganttScriptingErrorColor();
    case GanttSessionStatus::timeout:
        return chartColor(SystemColor::brown, dark);
    case GanttSessionStatus::aborted:
        return chartGray(dark);
    case GanttSessionStatus::running:
        return chartColor(SystemColor::teal, dark);
    }
    return chartGray(dark);
}

QColor ganttBarColor(GanttSessionStatus status, GanttSessionType type, bool dark) {
    return status == GanttSessionStatus::completed ? ganttTypeColor(type, dark)
                                                   : ganttStatusColor(status, dark);
}

} // namespace quorvane
