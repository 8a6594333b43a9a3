#pragma once

// One line per log entry for the texts sent to a model: a bracketed tag naming
// the log, the timestamp exactly as written, then the entry's most telling
// fields separated by " | " ("[Event] 2024-05-03 02:00:01.123 -0700 |
// Information | ID:150 | Schedule Completed | ..."). Fixed English; counts
// are plain integers, times go through formatDuration and sizes through
// formatBytes. QtCore only; any thread.

#include "ai/context/AIContextFormat.h"
#include "ai/context/PromptText.h"
#include "model/EntryView.h"

#include <QString>

namespace quorvane {

// The lines of the selected entries, in selection order, joined by line
// feeds (no line feed after the last). Empty when the entries are not the
// records of `type`, or there are none. `describeTarget` names Top Call Stats
// targets; other logs do not use it.
QString entryAIContextLine(LogType type, const FilteredEntries& entries,
                           const DescribeTarget& describeTarget);
// The same lines written to `out`.
void writeEntryAIContextLines(PromptText& out, LogType type, const FilteredEntries& entries,
                              const DescribeTarget& describeTarget);
// Whether there are such lines (the entries are of `type`, and there are some).
bool hasEntryAIContextLines(LogType type, const FilteredEntries& entries);

} // namespace quorvane
