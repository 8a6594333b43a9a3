#pragma once

// The "Summary:" block of a log view's context text: a few computed figures
// per log, one "- " line each, joined by line feeds. Eight of the thirteen
// logs have one; the others, and an empty list, give the empty text. Fixed
// English; decimal counts in the user's locale, "%.1f" figures with a point,
// durations through formatDuration. Counting ties keep the order of first
// appearance. QtCore only; any thread.

#include "model/EntryView.h"

#include <QString>

namespace quorvane {

// Dispatches on the log type; entries that are not that type's records give
// the empty text (Data API and OData: the total line only).
QString logTypeAISummary(LogType type, const FilteredEntries& entries);

QString statsAISummary(const EntryView<StatsEntry>& entries);
QString eventAISummary(const EntryView<EventLogEntry>& entries);
QString accessAISummary(const EntryView<AccessLogEntry>& entries);
QString topCallStatsAISummary(const EntryView<TopCallStatsEntry>& entries);
QString clientStatsAISummary(const EntryView<ClientStatsEntry>& entries);
QString scriptEventAISummary(const EntryView<ScriptEventEntry>& entries);
// Data API or OData entries; `label` is "Data API" or "OData".
QString requestLogAISummary(const FilteredEntries& entries, const QString& label);

} // namespace quorvane
