#pragma once

// The colours of the server activity timeline, shared by its chips, chart,
// legend, session list and printed pages: a colour per session type, and for
// sessions that did not simply complete a colour per status.

#include "analysis/GanttSession.h"

#include <QColor>

namespace quorvane {

// Scripting errors: sRGB (0.8, 0.1, 0.1) in both appearances.
QColor ganttScriptingErrorColor();

// Schedule blue, PSoS cyan, Pro green, Go mint, WebDirect orange, Data API
// indigo, ODBC purple.
QColor ganttTypeColor(GanttSessionType type, bool dark);
// A bar's colour: the status decides (scripting error red, timeout brown,
// aborted gray, running teal); completed sessions take their type's colour.
QColor ganttBarColor(GanttSessionStatus status, GanttSessionType type, bool dark);
// A status badge's colour: completed blue, the others as their bars.
QColor ganttStatusColor(GanttSessionStatus status, bool dark);

} // namespace quorvane
