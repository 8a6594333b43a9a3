#pragma once

// The entry records of the thirteen logs. Every record begins with `id`,
// `timestamp` (milliseconds since the Unix epoch, UTC) and `timestampRaw` (the
// text as written). Text fields view the file's immutable text (see Text.h).
// Within a record the small enumerations sit at the end so records pack tightly;
// designated initialisers must follow this declaration order. The numbers of
// the large logs are compact (four bytes, exact; see CompactNumbers.h).

#include "model/CompactNumbers.h"
#include "model/LogEnums.h"
#include "model/LogType.h"
#include "model/text/Text.h"

#include <cstdint>
#include <optional>

namespace quorvane {

using EpochMs = std::int64_t;  // milliseconds since 1970-01-01T00:00:00Z
using EntryId = std::uint64_t; // unique within the process; assigned by LogEntries

struct EventLogEntry {
    EntryId id = 0;
    EpochMs timestamp = 0;
    Text timestampRaw;
    Text severityRaw;
    CompactInt eventId;
    Text server;
    Text description;
    Severity severity = Severity::other;
    EventCategory category = EventCategory::other;
};

struct AccessLogEntry {
    EntryId id = 0;
    EpochMs timestamp = 0;
    Text timestampRaw;
    Text severityRaw;
    CompactInt eventId;
    Text server;
    Text description;
    OptText clientName;
    OptText clientType;
    OptText database;
    OptText accountName;
    OptText ipAddress;
    OptText appVersion;
    Severity severity = Severity::other;
    AccessAction action = AccessAction::other;
};

// Its only text is the timestamp: a parse copies that and keeps no file text
// for these entries (see LogFile.cpp), so a text field added here must be
// copied there too.
struct StatsEntry {
    EntryId id = 0;
    EpochMs timestamp = 0;
    Text timestampRaw;
    CompactReal networkKBSecIn;
    CompactReal networkKBSecOut;
    CompactReal diskKBSecRead;
    CompactReal diskKBSecWritten;
    CompactReal cacheHitPercent;
    CompactReal cacheUnsavedPercent;
    CompactInt proClients;
    CompactInt openDatabases;
    CompactInt odbcClients;
    CompactInt webDirectClients;
    CompactInt customWebClients;
    CompactReal remoteCallsSec;
    CompactInt remoteCallsInProgress;
    CompactReal elapsedTimePerCall; // microseconds
    CompactReal waitTimePerCall;    // microseconds
    CompactReal ioTimePerCall;      // microseconds
    CompactInt goClients;
};

struct ClientStatsEntry {
    EntryId id = 0;
    EpochMs timestamp = 0;
    Text timestampRaw;
    CompactInt networkBytesIn;
    CompactInt networkBytesOut;
    CompactInt remoteCalls;
    CompactInt remoteCallsInProgress;
    CompactInt elapsedTime; // microseconds
    CompactInt waitTime;    // microseconds
    CompactInt ioTime;      // microseconds
    Text clientName;
};

struct TopCallStatsEntry {
    EntryId id = 0;
    EpochMs timestamp = 0;
    Text timestampRaw;
    // Seconds as written (853130.959188): in full, since such a figure fits
    // no four-byte form and would otherwise spill for every line.
    double startTime = 0;
    double endTime = 0;
    CompactInt totalElapsed; // microseconds
    Text operation;
    Text target;
    CompactInt networkBytesIn;
    CompactInt networkBytesOut;
    CompactInt elapsedTime; // microseconds
    CompactInt waitTime;    // microseconds
    CompactInt ioTime;      // microseconds
    Text clientName;
    OptText database;
    OptText tableName;
    CompactOptInt tableId;
};

struct ScriptEventEntry {
    EntryId id = 0;
    EpochMs timestamp = 0;
    Text timestampRaw;
    std::int64_t errorCode = 0;
    Text message;
    OptText scheduleName;
    std::optional<std::int64_t> fmErrorCode;
    std::optional<std::int64_t> errorCount;
    OptText database;
    OptText scriptName;
    std::optional<std::int64_t> scriptStepNumber;
    OptText scriptStep;
};

struct ScriptErrorEntry {
    EntryId id = 0;
    EpochMs timestamp = 0;
    Text timestampRaw;
    Text sessionID;
    Text filename;
    Text username;
    Text scriptName;
    std::optional<std::int64_t> scriptID;
    Text scriptRaw;
    Text scriptStep;
    std::optional<std::int64_t> scriptStepNumber;
    Text scriptStepRaw;
    std::optional<std::int64_t> errorCode;
    Text errorCodeRaw;
    Text parameter;

    // The parameter as pretty-printed JSON with sorted keys, when it is JSON.
    std::optional<QString> parameterJSON() const;
};

struct FmdapiEntry {
    EntryId id = 0;
    EpochMs timestamp = 0;
    Text timestampRaw;
    std::int64_t errorCode = 0;
    Text level;
    Text ipAddress;
    Text accountName;
    Text httpMethod;
    Text endpoint;
    std::int64_t usage = 0;
    OptText database;
};

struct FmodataEntry {
    EntryId id = 0;
    EpochMs timestamp = 0;
    Text timestampRaw;
    std::int64_t errorCode = 0;
    Text level;
    Text ipAddress;
    Text accountName;
    Text httpMethod;
    Text endpoint;
    std::int64_t usage = 0;
};

struct FacEntry {
    EntryId id = 0;
    EpochMs timestamp = 0;
    Text timestampRaw;
    Text severity;
    Text source;
    Text ipAddress;
    Text component;
    Text category;
    Text errorCode;
    Text message;
    OptText notificationType;
};

struct FmscwpcEntry {
    EntryId id = 0;
    EpochMs timestamp = 0;
    Text timestampRaw;
    Text thread;
    Text message;
    std::int64_t stackDepth = 0;
};

struct LoadSchedulesEntry {
    EntryId id = 0;
    EpochMs timestamp = 0;
    Text timestampRaw;
    OptText scheduleName;
    OptText scheduleType;
    OptText missingFile;
    Text rawLine;
    LoadScheduleStatus status = LoadScheduleStatus::info;
};

struct WpeEntry {
    EntryId id = 0;
    EpochMs timestamp = 0;
    Text timestampRaw;
    Text hostname;
    Text clientIP;
    Text clientPort;
    Text accountName;
    Text moduleType;
    Text severity;
    std::int64_t fmErrorCode = 0;
    std::int64_t returnBytes = 0;
    Text message;
};

// The record type stored under each log type.
template <LogType T> struct EntryOf;
template <> struct EntryOf<LogType::topCallStats> { using type = TopCallStatsEntry; };
template <> struct EntryOf<LogType::event> { using type = EventLogEntry; };
template <> struct EntryOf<LogType::access> { using type = AccessLogEntry; };
template <> struct EntryOf<LogType::clientStats> { using type = ClientStatsEntry; };
template <> struct EntryOf<LogType::stats> { using type = StatsEntry; };
template <> struct EntryOf<LogType::scriptEvent> { using type = ScriptEventEntry; };
template <> struct EntryOf<LogType::scriptError> { using type = ScriptErrorEntry; };
template <> struct EntryOf<LogType::fmdapi> { using type = FmdapiEntry; };
template <> struct EntryOf<LogType::fmodata> { using type = FmodataEntry; };
template <> struct EntryOf<LogType::fac> { using type = FacEntry; };
template <> struct EntryOf<LogType::fmscwpc> { using type = FmscwpcEntry; };
template <> struct EntryOf<LogType::loadSchedules> { using type = LoadSchedulesEntry; };
template <> struct EntryOf<LogType::wpe> { using type = WpeEntry; };

template <LogType T> using EntryOf_t = typename EntryOf<T>::type;

// The log type of a record type.
template <typename E> struct LogTypeOf;
template <> struct LogTypeOf<TopCallStatsEntry> { static constexpr LogType value = LogType::topCallStats; };
template <> struct LogTypeOf<EventLogEntry> { static constexpr LogType value = LogType::event; };
template <> struct LogTypeOf<AccessLogEntry> { static constexpr LogType value = LogType::access; };
template <> struct LogTypeOf<ClientStatsEntry> { static constexpr LogType value = LogType::clientStats; };
template <> struct LogTypeOf<StatsEntry> { static constexpr LogType value = LogType::stats; };
template <> struct LogTypeOf<ScriptEventEntry> { static constexpr LogType value = LogType::scriptEvent; };
template <> struct LogTypeOf<ScriptErrorEntry> { static constexpr LogType value = LogType::scriptError; };
template <> struct LogTypeOf<FmdapiEntry> { static constexpr LogType value = LogType::fmdapi; };
template <> struct LogTypeOf<FmodataEntry> { static constexpr LogType value = LogType::fmodata; };
template <> struct LogTypeOf<FacEntry> { static constexpr LogType value = LogType::fac; };
template <> struct LogTypeOf<FmscwpcEntry> { static constexpr LogType value = LogType::fmscwpc; };
template <> struct LogTypeOf<LoadSchedulesEntry> { static constexpr LogType value = LogType::loadSchedules; };
template <> struct LogTypeOf<WpeEntry> { static constexpr LogType value = LogType::wpe; };
template <typename E> inline constexpr LogType logTypeOf = LogTypeOf<E>::value;

template <typename E>
concept LogEntryRecord = requires(const E& e) {
    { e.id } -> std::convertible_to<EntryId>;
    { e.timestamp } -> std::convertible_to<EpochMs>;
    { e.timestampRaw } -> std::convertible_to<Text>;
};

} // namespace quorvane
