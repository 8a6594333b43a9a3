#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvane {

// The thirteen kinds of FileMaker Server log. Declaration order is the order of
// every listing (sidebar, overview) and the tie-break wherever types are sorted.
enum class LogType : std::uint8_t {
    topCallStats,
    event,
    access,
    clientStats,
    stats,
    scriptEvent,
    scriptError,
    fmdapi,
    fmodata,
    fac,
    fmscwpc,
    loadSchedules,
    wpe,
};

inline constexpr std::size_t kLogTypeCount = 13;

inline constexpr std::array<LogType, kLogTypeCount> kAllLogTypes = {
    LogType::topCallStats, LogType::event,         LogType::access, LogType::clientStats, LogType::stats,
    LogType::scriptEvent,  LogType::scriptError,   LogType::fmdapi, LogType::fmodata,     LogType::fac,
    LogType::fmscwpc,      LogType::loadSchedules, LogType::wpe,
};

constexpr std::size_t index(LogType t) {
    return static_cast<std::size_t>(t);
}

// Named colours of the platform palette; components/Palette turns them into
// concrete light and dark colours. `crimson` is the script-error colour,
// sRGB (0.78, 0.12, 0.32).
enum class SystemColor : std::uint8_t {
    orange,
    blue,
    green,
    purple,
    cyan,
    red,
    crimson,
    indigo,
    teal,
    pink,
    brown,
    mint,
    yellow,
};

// The persisted keyword, e.g. "clientstats".
std::string_view rawValue(LogType t);
// Exact, case-sensitive match against the thirteen keywords.
std::optional<LogType> logTypeFromRawValue(std::string_view raw);

QString englishName(LogType t);     // never localized; for texts sent to a model
QString displayName(LogType t);     // localized through the string tables
QString typeDescription(LogType t); // localized
QString iconName(LogType t);        // system symbol name, mapped to a bundled icon by the UI
SystemColor color(LogType t);

// Identity of a log type is its keyword.
inline QString id(LogType t) {
    return QString::fromLatin1(rawValue(t));
}

} // namespace quorvane
