#pragma once

// The look of the server activity timeline, shared by its chips, chart,
// legend, detail, session list and printed pages: a colour per session type
// and, for sessions that did not simply complete, a colour per status; the
// clock texts, the fixed-pitch figures and the labels of its sections.

#include "analysis/timeline/GanttSession.h"
#include "components/style/TextStyles.h"

#include <QColor>
#include <QFont>
#include <QTimeZone>

class QLabel;
class QWidget;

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

// "09:15:02" in the calendar of `zone`.
QString ganttClock(EpochMs ms, const QTimeZone& zone);
// The text style's size in the system's fixed-pitch face (times, durations).
QFont ganttMonospacedFont(const QFont& base, TextStyle style, QFont::Weight weight = QFont::Normal);
// A label in a text style, in the secondary text colour when asked.
QLabel* ganttLabel(const QString& text, TextStyle style, QWidget* parent, bool secondary = false,
                   QFont::Weight weight = QFont::Normal);
// The same style on a label made elsewhere (a label of a class of its own).
void styleGanttLabel(QLabel* label, TextStyle style, bool secondary = false,
                     QFont::Weight weight = QFont::Normal);

} // namespace quorvane
