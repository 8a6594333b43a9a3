/*
 * Maps the log enumerations to fixed English strings, back from those strings, and to translated
 * text for display. Each table is indexed by the enumerator's number, so rawValue and displayName
 * are plain lookups while the reverse functions search the same table. The tables are constant, so
 * calls need no set order.
 */
#include "model/LogEnums.h"

#include <QCoreApplication>

namespace quorvane {

namespace {

// The order must match the enum, since the position is the value. QT_TRANSLATE_NOOP leaves the
// literal unchanged and marks it for Qt's translation tools; its context must equal the one
// displayName passes.
constexpr std::array<const char*, 4> kSeverityRaw = {
    QT_TRANSLATE_NOOP("Severity", "Information"), QT_TRANSLATE_NOOP("Severity", "Warning"),
    QT_TRANSLATE_NOOP("Severity", "Error"), QT_TRANSLATE_NOOP("Severity", "Other")};

// A new category needs its string at the enumerator's position and a higher kEventCategoryCount.
// An array with too few strings would be filled up with null pointers, which the lookups cannot
// turn into text.
constexpr std::array<const char*, kEventCategoryCount> kCategoryRaw = {
    QT_TRANSLATE_NOOP("EventCategory", "Process Crash"),
    QT_TRANSLATE_NOOP("EventCategory", "Client Disconnect"),
    QT_TRANSLATE_NOOP("EventCategory", "Schedule Started"),
    QT_TRANSLATE_NOOP("EventCategory", "Schedule Completed"),
    QT_TRANSLATE_NOOP("EventCategory", "Schedule Error"),
    QT_TRANSLATE_NOOP("EventCategory", "Schedule Aborted"),
    QT_TRANSLATE_NOOP("EventCategory", "Schedule Timeout"),
    QT_TRANSLATE_NOOP("EventCategory", "Schedule Running"),
    QT_TRANSLATE_NOOP("EventCategory", "Schedule Queued"),
    QT_TRANSLATE_NOOP("EventCategory", "Schedule Skipped"),
    QT_TRANSLATE_NOOP("EventCategory", "Schedule Config"),
    QT_TRANSLATE_NOOP("EventCategory", "Database Opened"),
    QT_TRANSLATE_NOOP("EventCategory", "Database Closed"),
    QT_TRANSLATE_NOOP("EventCategory", "Database Error"),
    QT_TRANSLATE_NOOP("EventCategory", "Server Started"),
    QT_TRANSLATE_NOOP("EventCategory", "Server Stopped"),
    QT_TRANSLATE_NOOP("EventCategory", "Server Error"),
    QT_TRANSLATE_NOOP("EventCategory", "Authentication"),
    QT_TRANSLATE_NOOP("EventCategory", "Backup"),
    QT_TRANSLATE_NOOP("EventCategory", "Network"),
    QT_TRANSLATE_NOOP("EventCategory", "Other"),
};

constexpr std::array<const char*, kAccessActionCount> kActionRaw = {
    QT_TRANSLATE_NOOP("AccessAction", "Connect"), QT_TRANSLATE_NOOP("AccessAction", "Disconnect"),
    QT_TRANSLATE_NOOP("AccessAction", "Open DB"), QT_TRANSLATE_NOOP("AccessAction", "Close DB"),
    QT_TRANSLATE_NOOP("AccessAction", "Denied"),  QT_TRANSLATE_NOOP("AccessAction", "Other")};

// Not marked for translation because this enum has no displayName.
constexpr std::array<const char*, 4> kLoadStatusRaw = {"Loaded", "Missing File", "Summary", "Info"};

template <typename E, std::size_t N>
std::optional<E> fromTable(const std::array<const char*, N>& table, std::string_view raw) {
    // The match is exact, including case: "Open DB" is found at 2 and becomes openDatabase, while
    // "open db" gives nullopt. Unknown text is not mapped to the "Other" case.
    for (std::size_t i = 0; i < N; ++i)
        if (raw == table[i]) return static_cast<E>(i);
    return std::nullopt;
}

template <typename E, std::size_t N> std::array<E, N> allOf() {
    std::array<E, N> out{};
    // Relies on enumerators counting up from 0 without gaps; for AccessAction, 0 to 5 run from
    // connect to other.
    for (std::size_t i = 0; i < N; ++i)
        out[i] = static_cast<E>(i);
    return out;
}

} // namespace

std::array<EventCategory, kEventCategoryCount> allEventCategories() {
    return allOf<EventCategory, kEventCategoryCount>();
}
std::array<AccessAction, kAccessActionCount> allAccessActions() {
    return allOf<AccessAction, kAccessActionCount>();
}

// The view points at a string literal, so it may be kept for as long as the program runs. v must
// be a declared enumerator, as the index is not checked.
std::string_view rawValue(Severity v) {
    return kSeverityRaw[static_cast<std::size_t>(v)];
}
std::string_view rawValue(EventCategory v) {
    return kCategoryRaw[static_cast<std::size_t>(v)];
}
std::string_view rawValue(AccessAction v) {
    return kActionRaw[static_cast<std::size_t>(v)];
}
std::string_view rawValue(LoadScheduleStatus v) {
    return kLoadStatusRaw[static_cast<std::size_t>(v)];
}

std::optional<Severity> severityFromRawValue(std::string_view raw) {
    return fromTable<Severity>(kSeverityRaw, raw);
}
std::optional<EventCategory> eventCategoryFromRawValue(std::string_view raw) {
    return fromTable<EventCategory>(kCategoryRaw, raw);
}
std::optional<AccessAction> accessActionFromRawValue(std::string_view raw) {
    return fromTable<AccessAction>(kActionRaw, raw);
}
std::optional<LoadScheduleStatus> loadScheduleStatusFromRawValue(std::string_view raw) {
    return fromTable<LoadScheduleStatus>(kLoadStatusRaw, raw);
}

// Translated anew on each call, so a translator installed later takes effect. Without a matching
// translation Qt returns the English source text.
QString displayName(Severity v) {
    return QCoreApplication::translate("Severity", kSeverityRaw[static_cast<std::size_t>(v)]);
}
QString displayName(EventCategory v) {
    return QCoreApplication::translate("EventCategory", kCategoryRaw[static_cast<std::size_t>(v)]);
}
QString displayName(AccessAction v) {
    return QCoreApplication::translate("AccessAction", kActionRaw[static_cast<std::size_t>(v)]);
}

} // namespace quorvane
