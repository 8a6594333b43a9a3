#pragma once

// The server activity timeline's record: one session on the server between a
// start and (usually) an end — a schedule run, a script run on the server at a
// client's request (PSoS) or a client connection — with the databases it held
// open. Sessions are plain immutable values made by GanttDataBuilder
// (GanttDataBuilder.h); they hold no reference to the log entries they came
// from and may be handed to any thread.

#include "model/LogEntries.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvane {

// What kind of session. The raw value is the type's name as shown.
enum class GanttSessionType : std::uint8_t { schedule, psos, pro, go, webDirect, dataAPI, odbc };

inline constexpr std::array kAllGanttSessionTypes = {
    GanttSessionType::schedule,  GanttSessionType::psos,    GanttSessionType::pro,  GanttSessionType::go,
    GanttSessionType::webDirect, GanttSessionType::dataAPI, GanttSessionType::odbc,
};

// How a session ended. The raw value is the status text as shown.
enum class GanttSessionStatus : std::uint8_t { completed, scriptingError, timeout, aborted, running };

inline constexpr std::array kAllGanttSessionStatuses = {
    GanttSessionStatus::completed, GanttSessionStatus::scriptingError, GanttSessionStatus::timeout,
    GanttSessionStatus::aborted,   GanttSessionStatus::running,
};

// Pro, Go, WebDirect, Data API and ODBC: the sessions of ordinary clients.
constexpr bool isClientSessionType(GanttSessionType type) {
    return type != GanttSessionType::schedule && type != GanttSessionType::psos;
}

// "Schedule", "PSoS", "Pro", "Go", "WebDirect", "Data API", "ODBC".
QString rawValue(GanttSessionType type);
// "Completed", "Scripting Error", "Timeout", "Aborted", "Running".
QString rawValue(GanttSessionStatus status);
// Exact matches of the raw values only (case and spacing included).
std::optional<GanttSessionType> ganttSessionTypeFromRawValue(QStringView raw);
std::optional<GanttSessionStatus> ganttSessionStatusFromRawValue(QStringView raw);

// Identity of a session: unique in the process, new for every session made,
// never shown or stored. The same logs built twice give different ids.
using GanttSessionId = std::uint64_t;
GanttSessionId newGanttSessionId();

// One database held open inside a session.
struct DatabaseWindow {
    QString name;
    EpochMs openTime = 0;
    std::optional<EpochMs> closeTime; // none: no close or disconnect was found
};

struct GanttSession {
    GanttSessionId id = newGanttSessionId();
    GanttSessionType sessionType = GanttSessionType::schedule;
    // The script that ran; for a client session the raw value of its type.
    QString scriptName;
    std::optional<QString> scheduleName;  // schedule sessions
    std::optional<QString> accountName;   // script-on-server and client sessions, when known
    std::optional<QString> sessionNumber; // script-on-server sessions; text, may be empty
    std::optional<QString> clientName;    // client sessions
    std::optional<QString> ipAddress;     // client sessions, when given
    EpochMs startTime = 0;
    std::optional<EpochMs> endTime;              // none: no end in the loaded data
    std::vector<QString> databases;              // distinct, by Unicode scalar value
    std::vector<DatabaseWindow> databaseWindows; // by open time
    GanttSessionStatus status = GanttSessionStatus::running;
    std::optional<std::int64_t> scriptingErrorCode; // scriptingError only
    std::optional<QString> abortReason;             // aborted only

    // "Running..." without an end; else "400ms", "12.5s", "12m 5s" or "2h 7m"
    // (decimal point whatever the locale; hours are not folded into days).
    QString durationText() const;
};

// The duration text of a session from `start` to `end`.
QString ganttDurationText(EpochMs start, std::optional<EpochMs> end);

} // namespace quorvane
