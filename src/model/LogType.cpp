#include "model/LogType.h"

#include <QCoreApplication>

namespace quorvane {

namespace {

struct LogTypeInfo {
    std::string_view raw;
    const char* name;
    const char* icon;
    SystemColor color;
    const char* description;
};

constexpr std::array<LogTypeInfo, kLogTypeCount> kInfo = {{
    {"topcallstats", QT_TRANSLATE_NOOP("LogType", "Top Call Stats"), "chart.bar", SystemColor::orange,
     QT_TRANSLATE_NOOP("LogType", "Most expensive database operations with detailed timing breakdown")},
    {"event", QT_TRANSLATE_NOOP("LogType", "Event Log"), "exclamationmark.triangle", SystemColor::blue,
     QT_TRANSLATE_NOOP("LogType", "Server events, errors, schedule execution, and process management")},
    {"access", QT_TRANSLATE_NOOP("LogType", "Access Log"), "person.2", SystemColor::green,
     QT_TRANSLATE_NOOP("LogType", "Client connections, disconnections, and database access patterns")},
    {"clientstats", QT_TRANSLATE_NOOP("LogType", "Client Stats"), "person.crop.rectangle",
     SystemColor::purple,
     QT_TRANSLATE_NOOP("LogType", "Per-client resource consumption and performance metrics")},
    {"stats", QT_TRANSLATE_NOOP("LogType", "Server Stats"), "gauge.with.needle", SystemColor::cyan,
     QT_TRANSLATE_NOOP("LogType", "Aggregate server health: cache hit %, clients, disk I/O, calls/sec")},
    {"scriptevent", QT_TRANSLATE_NOOP("LogType", "Script Events"), "scroll", SystemColor::red,
     QT_TRANSLATE_NOOP("LogType", "Script execution errors from scheduled tasks")},
    {"scripterror", QT_TRANSLATE_NOOP("LogType", "Script Errors"), "ladybug", SystemColor::crimson,
     QT_TRANSLATE_NOOP("LogType",
                       "Server-side script errors: which script, step, and error code (Set Error Logging)")},
    {"fmdapi", QT_TRANSLATE_NOOP("LogType", "Data API"), "network", SystemColor::indigo,
     QT_TRANSLATE_NOOP("LogType", "FileMaker Data API request/response activity")},
    {"fmodata", QT_TRANSLATE_NOOP("LogType", "OData"), "externaldrive.connected.to.line.below",
     SystemColor::teal, QT_TRANSLATE_NOOP("LogType", "OData API request/response activity")},
    {"fac", QT_TRANSLATE_NOOP("LogType", "Admin Console"), "gearshape.2", SystemColor::pink,
     QT_TRANSLATE_NOOP("LogType", "Admin Console alerts, CPU/memory notifications")},
    {"fmscwpc", QT_TRANSLATE_NOOP("LogType", "Web Publishing"), "globe", SystemColor::brown,
     QT_TRANSLATE_NOOP("LogType", "Web Publishing Engine crash diagnostics and stack traces")},
    {"loadschedules", QT_TRANSLATE_NOOP("LogType", "Load Schedules"), "calendar.badge.clock",
     SystemColor::mint, QT_TRANSLATE_NOOP("LogType", "Schedule import results and missing file warnings")},
    {"wpe", QT_TRANSLATE_NOOP("LogType", "WPE Log"), "globe.badge.chevron.backward", SystemColor::yellow,
     QT_TRANSLATE_NOOP("LogType", "Web Publishing Engine request logs (XML/JSON)")},
}};

const LogTypeInfo& info(LogType t) {
    return kInfo[index(t)];
}

} // namespace

std::string_view rawValue(LogType t) {
    return info(t).raw;
}

std::optional<LogType> logTypeFromRawValue(std::string_view raw) {
    for (LogType t : kAllLogTypes)
        if (info(t).raw == raw) return t;
    return std::nullopt;
}

QString englishName(LogType t) {
    return QString::fromLatin1(info(t).name);
}
QString displayName(LogType t) {
    return QCoreApplication::translate("LogType", info(t).name);
}
QString typeDescription(LogType t) {
    return QCoreApplication::translate("LogType", info(t).description);
}
QString iconName(LogType t) {
    return QString::fromLatin1(info(t).icon);
}
SystemColor color(LogType t) {
    return info(t).color;
}

} // namespace quorvane
