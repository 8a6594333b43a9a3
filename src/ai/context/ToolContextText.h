#pragma once

// The context texts of the three tools, built from what each tool leaves in
// the window's state: the troubleshooter's drill-down findings, the incident
// selected in the log-correlation wizard, and the sessions of the day the
// server activity timeline shows. Fixed English, lines joined by single line
// feeds; each is empty when its tool has nothing to report. On the GUI
// thread over the window's state, on any thread over a snapshot of it.

#include "ai/context/AIContextFormat.h"
#include "analysis/anomaly/AnomalyModel.h"
#include "analysis/timeline/GanttSession.h"
#include "model/EntryView.h"

#include <QString>
#include <optional>
#include <vector>

namespace quorvane {

class AIContextInputs;

// Empty before the troubleshooter's third step, or when it counted no calls.
QString troubleshooterAIContextText(AIContextInputs& window, const DescribeTarget& describeTarget);

// Empty without a selected incident (the wizard's step is not consulted).
QString logCorrelationAIContext(AIContextInputs& window);

// The sessions of the day the timeline shows (those that start on it, and
// those that run into it), from the window's date-filtered Event and Access
// entries, by start time; every session when no day is stored yet.
std::vector<GanttSession> ganttAISessions(AIContextInputs& window);
// The same from the date-filtered entries and the day themselves: any thread.
std::vector<GanttSession> ganttAISessions(const FilteredEntries& events, const FilteredEntries& access,
                                          std::optional<EpochMs> day);

// The summary and the first 100 sessions of ganttAISessions; empty without sessions.
QString ganttAIContext(AIContextInputs& window);

// A length of time in seconds: "250ms", "12.3s", "2m 5s", "1h 2m".
QString ganttAIDuration(double seconds);

} // namespace quorvane
