#pragma once

// Rebuilds the server's sessions from the Event and Access log entries:
//
//   GanttDataBuilder::buildSessions(events, access)
//
// returns every schedule run (Event log 689 starts paired with their ends,
// completed from the Access log where the Event log leaves a run open),
// every script run on the server at a client's request, and every client
// connection, in ascending order of start. Callers pass the window's
// date-filtered entries in store order; either list may be empty.
//
// Every function is pure and stateless: it reads only its arguments, builds
// everything anew on each call (new session ids included) and may run on any
// thread. Texts are compared exactly and case-sensitively; the English
// server messages are read (other languages yield no schedule sessions).
// Groups of entries are visited in order of first appearance, so equal
// inputs always give equal outputs, order included.

#include "analysis/timeline/GanttSession.h"
#include "model/EntryView.h"
#include "model/LogEntries.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace quorvane::GanttDataBuilder {

// Schedule sessions, then enrichment, then script-on-server sessions, then
// client sessions, stably sorted by start time: equal starts keep that order.
std::vector<GanttSession> buildSessions(const EntryView<EventLogEntry>& events,
                                        const EntryView<AccessLogEntry>& access);
// The same, asking `cancelled` between its steps: none once it says so.
std::optional<std::vector<GanttSession>> buildSessions(const EntryView<EventLogEntry>& events,
                                                       const EntryView<AccessLogEntry>& access,
                                                       const std::function<bool()>& cancelled);

// --- schedule runs (Event log) ---
// One session per readable 689 start, paired within its schedule with the
// next 150, 644, 691, 643, 757 or 152 (690 marks a timeout and moves the end
// but the run goes on); a later 689 of the schedule ends the pairing with the
// run still open. Schedules in order of first appearance.
std::vector<GanttSession> buildScheduleSessions(const EntryView<EventLogEntry>& events);
// The integer after the first "scripting error (" up to the next ")": an
// optional sign and decimal digits only, within 64 bits; none otherwise.
std::optional<std::int64_t> parseScriptingErrorCode(std::string_view text);
// The text after the first "aborted; ", without one final full stop, its first
// character upper-cased (full mapping); none without the marker.
std::optional<QString> parseAbortReason(std::string_view description);

// --- completion of open runs (Access log) ---
// Replaces each running schedule session whose schedule's script client
// ("<schedule> (FileMaker Script)") connected less than 5 s before or after
// the run's start, and later disconnected, with a completed one ending at the
// disconnect, with the connection's databases. A connection that closed before
// the run's start is passed over. A client whose name holds " - " is never
// used: it is a run at a client's request, whatever schedule shares the name.
// Other sessions are left as they are.
void enrichScheduleSessions(std::vector<GanttSession>& schedules, const EntryView<AccessLogEntry>& access);

// --- script-on-server runs (Access log) ---
struct PSoSClientName {
    std::optional<QString> scriptName;
    std::optional<QString> accountName;
    std::optional<QString> sessionNumber; // may be empty
};
// "Invoice Batch - admin 17 (FileMaker Script)" → "Invoice Batch", "admin", "17".
PSoSClientName parsePSoSClientName(const AccessLogEntry& entry);
PSoSClientName parsePSoSClientName(const OptText& clientName);
// One session per connection of each "<script> - <account> <n> (FileMaker
// Script)" client; its end is the last entry before the next connect.
std::vector<GanttSession> buildPSoSSessions(const EntryView<AccessLogEntry>& access);

// --- client connections (Access log, timeouts from the Event log) ---
// "Pro", "Go", "WebDirect", "Data API", "ODBC" → their type; else none.
std::optional<GanttSessionType> sessionType(std::optional<std::string_view> applicationName);
// The user a client text belongs to: the text before its first " (", spaces
// and tabs trimmed.
std::string_view userKey(std::string_view clientText);
// One session per connect, grouped by user; a session without a disconnect
// ends at the user's first Event 30 timeout after its start, but never at one
// after the user's next connect, so a timeout ends at most one session.
std::vector<GanttSession> buildClientSessions(const EntryView<AccessLogEntry>& access,
                                              const EntryView<EventLogEntry>& events);

// True when the entries hold schedule starts (689) but none of them made a
// schedule session: their messages are not in the English the builders read.
bool scheduleMessagesUnread(const EntryView<EventLogEntry>& events,
                            const std::vector<GanttSession>& sessions);

} // namespace quorvane::GanttDataBuilder
