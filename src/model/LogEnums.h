#pragma once

// The enumerations that entries carry. Each case's raw value is also its display
// text (looked up in the string tables), except LoadScheduleStatus which has
// no display member.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvane {

enum class Severity : std::uint8_t { information, warning, error, other };

enum class EventCategory : std::uint8_t {
    processCrash,
    clientDisconnect,
    scheduleStarted,
    scheduleCompleted,
    scheduleError,
    scheduleAborted,
    scheduleTimeout,
    scheduleRunning,
    scheduleQueued,
    scheduleSkipped,
    scheduleConfig,
    databaseOpened,
    databaseClosed,
    databaseError,
    serverStarted,
    serverStopped,
    serverError,
    authentication,
    backup,
    network,
    other,
};

enum class AccessAction : std::uint8_t { connect, disconnect, openDatabase, closeDatabase, denied, other };

enum class LoadScheduleStatus : std::uint8_t { loaded, missingFile, summary, info };

inline constexpr std::array<Severity, 4> kAllSeverities = {Severity::information, Severity::warning,
                                                           Severity::error, Severity::other};
inline constexpr std::size_t kEventCategoryCount = 21;
inline constexpr std::size_t kAccessActionCount = 6;

std::array<EventCategory, kEventCategoryCount> allEventCategories();
std::array<AccessAction, kAccessActionCount> allAccessActions();

std::string_view rawValue(Severity v);
std::string_view rawValue(EventCategory v);
std::string_view rawValue(AccessAction v);
std::string_view rawValue(LoadScheduleStatus v);

std::optional<Severity> severityFromRawValue(std::string_view raw);
std::optional<EventCategory> eventCategoryFromRawValue(std::string_view raw);
std::optional<AccessAction> accessActionFromRawValue(std::string_view raw);
std::optional<LoadScheduleStatus> loadScheduleStatusFromRawValue(std::string_view raw);

QString displayName(Severity v);
QString displayName(EventCategory v);
QString displayName(AccessAction v);

// The localized display names of the severities, in the order the range
// yields them (callers that need a fixed order sort the result).
template <typename SeverityRange> QStringList severityDisplayNames(const SeverityRange& severities) {
    QStringList names;
    for (Severity s : severities)
        names.append(displayName(s));
    return names;
}

} // namespace quorvane
