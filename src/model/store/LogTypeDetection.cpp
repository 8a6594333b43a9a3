/*
 * Recognises a log's type in two independent ways. One reduces the file name to a bare lower-case
 * form and looks it up in a table; the other searches the first line for column titles or, where
 * there are none, for its general shape. Both give no value when nothing fits, and neither
 * consults the other.
 */
#include "model/store/LogTypeDetection.h"

#include "model/Timestamps.h"

#include <QRegularExpression>

namespace quorvane {

namespace {

bool contains(std::string_view haystack, std::string_view needle) {
    return haystack.find(needle) != std::string_view::npos;
}

} // namespace

std::optional<LogType> detectLogTypeFromFilename(const QString& filename) {
    // \d and \s take any Unicode digit and blank ("event-\u0663.log", a
    // no-break space before "(2)"), as names copied on any system carry them.
    constexpr auto kUnicode = QRegularExpression::UseUnicodePropertiesOption;
    // The pattern is not anchored, so it is removed wherever it stands: "event_old.log" and
    // "event-2old.log" both become "event.log".
    static const QRegularExpression copySuffix(QStringLiteral("[-_]?(old|\\d+old|copy)"), kUnicode);
    static const QRegularExpression numberSuffix(QStringLiteral("[-_]\\d+"), kUnicode);
    static const QRegularExpression bracketNumber(QStringLiteral("\\s*\\(\\d+\\)"), kUnicode);

    QString name = filename.toLower();
    const qsizetype dot = name.indexOf(QStringLiteral(".log"));
    // Cuts what rotation put after the first ".log": "event.log.1" has its dot at 5, keeps
    // "event." and gets "log" back. The ".1" would otherwise stay, as no pattern below takes a
    // number after a dot.
    if (dot >= 0) name = name.left(dot + 1) + QStringLiteral("log");
    name.remove(copySuffix);
    // Removes each match, so the three parts of "access-2024-01-15.log" all go and "access.log" is
    // left.
    name.remove(numberSuffix);
    name.remove(bracketNumber);

    static const struct {
        const char* name;
        LogType type;
    } kNames[] = {
        {"event.log", LogType::event},
        {"access.log", LogType::access},
        {"topcallstats.log", LogType::topCallStats},
        {"clientstats.log", LogType::clientStats},
        {"stats.log", LogType::stats},
        {"scriptevent.log", LogType::scriptEvent},
        {"fmdapi.log", LogType::fmdapi},
        {"fmodata.log", LogType::fmodata},
        {"fac.log", LogType::fac},
        {"fmscwpc.log", LogType::fmscwpc},
        {"loadschedules.log", LogType::loadSchedules},
        {"fmsescripterrors.log", LogType::scriptError},
        {"fmsescripterror.log", LogType::scriptError},
    };
    // Whole names are compared, so "scriptevent.log" cannot be taken for "event.log" and the
    // table's order does not matter.
    for (const auto& entry : kNames)
        if (name == QLatin1String(entry.name)) return entry.type;
    if (name.startsWith(QStringLiteral("wpe")) && name.endsWith(QStringLiteral(".log"))) return LogType::wpe;
    return std::nullopt;
}

std::optional<LogType> detectLogTypeFromFirstLine(std::string_view line) {
    if (contains(line, "Script Name\tScript Step\tError Code")) return LogType::scriptError;
    if (contains(line, "Timestamp\tStart Time\tEnd Time\tTotal Elapsed\tOperation"))
        return LogType::topCallStats;
    if (contains(line, "Timestamp\tNetwork Bytes In\tNetwork Bytes Out\tRemote Calls"))
        return LogType::clientStats;
    if (contains(line, "Timestamp\tNetwork KB/sec In\tNetwork KB/sec Out")) return LogType::stats;
    if (contains(line, "[TIMESTAMP_GMT]") || contains(line, "[WPC_HOSTNAME]")) return LogType::wpe;
    if (contains(line, "Timestamp\tError\tMessage")) {
        // The OData header carries a Usage column; script events have none.
        return contains(line, "Usage") ? LogType::fmodata : LogType::scriptEvent;
    }
    // Must stand before the timestamp test, which would give a timestamped line with a tab another
    // type.
    if (contains(line, "Client \"")) return LogType::access;
    // From narrow to broad: a line with both quotes and brackets is fac if it also holds " - " and
    // a colon, and event takes whatever the first two tests leave.
    if (lineStartsWithTimestamp(line) && contains(line, "\t")) {
        if (contains(line, " - ") && contains(line, ":") && contains(line, "\"")) return LogType::fac;
        if (contains(line, "[") && contains(line, "]")) return LogType::fmscwpc;
        return LogType::event;
    }
    if (line.starts_with("Loaded ")) return LogType::loadSchedules;
    return std::nullopt;
}

} // namespace quorvane
