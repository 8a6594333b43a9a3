#pragma once

// The context texts of the Overview and of one log view: what the model is
// told about the data in view, over the window's date-filtered entries. Fixed
// English, lines joined by single line feeds with none after the last. On
// the GUI thread over the window's state, on any thread over a snapshot of it.

#include "ai/context/AIContextFormat.h"
#include "ai/context/PromptText.h"
#include "model/EntryView.h"

#include <QString>

namespace quorvane {

class AIContextInputs;

// " (2024-05-01 00:02 to 2024-05-07 23:58)": the first and the last entry (in
// list order, not by time) whose timestamp text is not empty; the empty text
// when there is none.
QString aiContextDateRange(const FilteredEntries& entries);

// The loaded log types with their entry counts and date ranges.
QString overviewAIContext(AIContextInputs& window);

// A header with the entry count and date range, the summary block when the
// log has one, and one line per entry in the date window (no cap: the size is
// judged beforehand by the estimate).
QString logViewAIContext(LogType type, AIContextInputs& window, const DescribeTarget& describeTarget);
// The same text written to `out`.
void writeLogViewAIContext(PromptText& out, LogType type, AIContextInputs& window,
                           const DescribeTarget& describeTarget);

} // namespace quorvane
