#pragma once

// The file name FileMaker Server gives each log type's log, which the
// application recognises the type by: for benches that write logs to disk.

#include "model/LogType.h"

namespace quorvane::bench {

// The name FileMaker Server gives the type's log, which the application recognises.
inline const char* serverLogFileName(LogType type) {
    switch (type) {
    case LogType::topCallStats:
        return "TopCallStats.log";
    case LogType::event:
        return "Event.log";
    case LogType::access:
        return "Access.log";
    case LogType::clientStats:
        return "ClientStats.log";
    case LogType::stats:
        return "Stats.log";
    case LogType::scriptEvent:
        return "ScriptEvent.log";
    case LogType::scriptError:
        return "fmsescripterrors.log";
    case LogType::fmdapi:
        return "fmdapi.log";
    case LogType::fmodata:
        return "fmodata.log";
    case LogType::fac:
        return "fac.log";
    case LogType::fmscwpc:
        return "fmscwpc.log";
    case LogType::loadSchedules:
        return "LoadSchedules.log";
    case LogType::wpe:
        return "wpe.log";
    }
    return "other.log";
}

} // namespace quorvane::bench
