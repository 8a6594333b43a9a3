#pragma once

// The Access log's figures: who connected, which databases were touched, by
// which client types, and the narrowing of the entry table by action, user
// and database. Pure functions over an immutable snapshot of entries; safe to
// call on any thread.

#include "model/EntryView.h"
#include "model/LogEntries.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace quorvane {

// Sentinels for "no time yet" in the per-user and per-database rows.
inline constexpr EpochMs kDistantPast = std::numeric_limits<EpochMs>::min();
inline constexpr EpochMs kDistantFuture = std::numeric_limits<EpochMs>::max();

// The user a raw client name belongs to: the text before a bracketed IPv4
// address, trimmed, without a trailing " (…)" part.
//   "Jane Roe (JROE-MBP) [192.168.1.20]" → "Jane Roe";  "[10.0.0.1]" → "".
QString clientDisplayName(QStringView rawName);
QString clientDisplayName(const OptText& rawName); // absent → empty text

struct AccessSummary {
    std::int64_t uniqueUsers = 0;
    std::int64_t connectionCount = 0;
    std::int64_t uniqueDBs = 0;
    std::int64_t deniedCount = 0;
    friend bool operator==(const AccessSummary&, const AccessSummary&) = default;
};

struct DatabaseActivityRow {
    QString databaseName{}; // as the entries write it, without a trailing ".fmp12" (databaseGroupName)
    std::int64_t opens = 0;
    std::int64_t closes = 0;
    QSet<QString> uniqueUsers{}; // client display names
    EpochMs lastAccessed = kDistantPast;
};

struct UserActivityRow {
    QString clientName; // the display name
    std::int64_t connections = 0;
    std::int64_t dbOpens = 0;
    QSet<QString> uniqueDBs;
    std::int64_t denied = 0;
    EpochMs firstSeen = kDistantFuture;
    EpochMs lastSeen = kDistantPast;
    std::optional<QString> lastIP;
    std::optional<QString> lastVersion;
    std::optional<QString> lastClientType;
};

// Client-type text → count, most frequent first (ties by name).
using ClientTypeCounts = std::vector<std::pair<QString, std::int64_t>>;

struct AccessRecomputeResults {
    AccessSummary summary;
    std::vector<UserActivityRow> userActivityData;         // by name, localized, case-insensitive
    std::vector<DatabaseActivityRow> databaseActivityData; // by name, localized, case-insensitive
    ClientTypeCounts clientTypeCounts;
    std::vector<AccessAction> availableActions; // by display text, ordinal
};

// The figures of one pass over the entries in order, worked out on all cores.
AccessRecomputeResults computeAccessResults(const EntryView<AccessLogEntry>& entries);
// The same with the entries cut into `segments` parts: any cut gives the same figures.
AccessRecomputeResults computeAccessResults(const EntryView<AccessLogEntry>& entries, std::size_t segments);

// The action texts of the picker, in order: "Close DB", "Connect", "Denied", …
void sortAccessActions(std::vector<AccessAction>& actions);

// The view's table filters; absent means "any".
struct AccessTableFilters {
    std::optional<AccessAction> action{};
    std::optional<QString> client{};   // a display name; only entries with a client name match
    std::optional<QString> database{}; // exact, case-sensitive, a trailing ".fmp12" aside
    bool isEmpty() const { return !action && !client && !database; }
    friend bool operator==(const AccessTableFilters&, const AccessTableFilters&) = default;
};

// The entries that pass every set filter, in their order (a view sharing the
// same entry list).
EntryView<AccessLogEntry> filterAccessEntries(const EntryView<AccessLogEntry>& entries,
                                              const AccessTableFilters& filters);

inline const QString kAllActivityTypes = QStringLiteral("All");

// Rows whose last client type equals `typeFilter`; all rows for "All".
std::vector<UserActivityRow> filterUserActivity(const std::vector<UserActivityRow>& rows,
                                                const QString& typeFilter);
// The same rows as their places in `rows`, in order.
std::vector<std::uint32_t> userActivityRowsOfType(const std::vector<UserActivityRow>& rows,
                                                  const QString& typeFilter);

// "Pro", "Go", "WebDirect", "Data API", "ODBC", "PSoS" as far as some row's
// last client type is one of them, then always "All".
QStringList availableActivityTypes(const std::vector<UserActivityRow>& rows);

// The key under which a log database name and a server file name match:
// every literal ".fmp12" removed, then lower-cased.
QString databaseMatchKey(const QString& name);

} // namespace quorvane
