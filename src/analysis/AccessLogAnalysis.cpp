#include "analysis/AccessLogAnalysis.h"

#include "analysis/DatabaseName.h"
#include "analysis/TextIds.h"

#include <QCollator>
#include <QHash>
#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace quorvane {

namespace {

// Spaces, tabs and the other Unicode space separators; never line breaks.
bool isBlank(QChar c) {
    return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
}

bool isAsciiSpace(QChar c) {
    return c == QLatin1Char(' ') || (c >= QLatin1Char('\t') && c <= QLatin1Char('\r'));
}

QStringView trimBlanks(QStringView text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text[start]))
        ++start;
    while (end > start && isBlank(text[end - 1]))
        --end;
    return text.sliced(start, end - start);
}

// One or more ASCII digits from `i`; returns the index after them, or -1.
// (Other scripts' digits never make an address.)
qsizetype skipDigits(QStringView text, qsizetype i) {
    const qsizetype start = i;
    while (i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'))
        ++i;
    return i > start ? i : -1;
}

// Where "[d.d.d.d]" starts at `i`, the index after "]"; otherwise -1.
qsizetype bracketedIPv4End(QStringView text, qsizetype i) {
    if (text[i] != QLatin1Char('[')) return -1;
    ++i;
    for (int group = 0; group < 4; ++group) {
        i = skipDigits(text, i);
        if (i < 0 || i >= text.size()) return -1;
        const QChar expected = group < 3 ? QLatin1Char('.') : QLatin1Char(']');
        if (text[i] != expected) return -1;
        ++i;
    }
    return i;
}

// Start of the first match of optional white space then a bracketed IPv4
// address; the white space belongs to the match.
std::optional<qsizetype> ipSuffixStart(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('[') || bracketedIPv4End(text, i) < 0) continue;
        qsizetype start = i;
        while (start > 0 && isAsciiSpace(text[start - 1]))
            --start;
        return start;
    }
    return std::nullopt;
}

// Without a trailing parenthesised part that follows a space; nested
// parentheses count, unbalanced ones leave the text as it is.
QStringView withoutTrailingParenthesis(QStringView text) {
    if (!text.endsWith(QLatin1Char(')'))) return text;
    int depth = 0;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (text[i] == QLatin1Char(')'))
            ++depth;
        else if (text[i] == QLatin1Char('('))
            --depth;
        else
            continue;
        if (depth != 0) continue;
        if (i > 0 && text[i - 1] == QLatin1Char(' ')) return text.first(i - 1);
        return text;
    }
    return text;
}

bool localizedLess(const QCollator& collator, const QString& a, const QString& b) {
    return collator.compare(a, b) < 0;
}

QCollator caseInsensitiveCollator() {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace

QString clientDisplayName(QStringView rawName) {
    QStringView text = rawName;
    if (const auto start = ipSuffixStart(text)) text = text.first(*start);
    text = trimBlanks(text);
    text = withoutTrailingParenthesis(text);
    return trimBlanks(text).toString();
}

QString clientDisplayName(const OptText& rawName) {
    return rawName ? clientDisplayName(rawName.toQString()) : QString();
}

void sortAccessActions(std::vector<AccessAction>& actions) {
    std::stable_sort(actions.begin(), actions.end(),
                     [](AccessAction a, AccessAction b) { return rawValue(a) < rawValue(b); });
}

namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

// What the pass keeps of a database or user before it becomes a row.
struct DatabaseTally {
    std::uint32_t database = kNone; // id of the name
    std::int64_t opens = 0;
    std::int64_t closes = 0;
    EpochMs lastAccessed = kDistantPast;
};

struct UserTally {
    std::uint32_t user = kNone; // id of the display name
    std::int64_t connections = 0;
    std::int64_t dbOpens = 0;
    std::int64_t denied = 0;
    EpochMs firstSeen = kDistantFuture;
    EpochMs lastSeen = kDistantPast;
    std::uint32_t lastIP = kNone;
    std::uint32_t lastVersion = kNone;
    std::uint32_t lastClientType = kNone;
};

std::uint64_t pairKey(std::uint32_t a, std::uint32_t b) {
    return (std::uint64_t{a} << 32) | b;
}

} // namespace

AccessRecomputeResults computeAccessResults(const EntryView<AccessLogEntry>& entries) {
    // One pass that touches only small integers after a single hash lookup per
    // field: raw texts are numbered as they first appear, and each distinct
    // raw client name is turned into its display name only once.
    TextIds rawClients, databases, types, addresses, versions;
    std::vector<std::uint32_t> userOfRaw;   // raw client id → display name id
    std::vector<QString> userNames;         // display name id → name
    QHash<QString, std::uint32_t> userIds;  // display name → id
    std::vector<bool> userSeen;             // display name id → counted as a user
    std::vector<std::uint32_t> userTallyOf; // display name id → tally, or none
    std::vector<UserTally> userTallies;
    std::vector<DatabaseTally> databaseTallies;      // by database id
    std::vector<std::int64_t> typeCounts;            // by type id
    std::unordered_set<std::uint64_t> databaseUsers; // (database, user) pairs
    std::unordered_set<std::uint64_t> userDatabases; // (user tally, database) pairs opened
    std::array<bool, kAccessActionCount> actionsSeen{};
    AccessRecomputeResults results;

    for (const AccessLogEntry& e : entries) {
        std::uint32_t user = kNone;
        if (e.clientName) {
            const std::uint32_t raw = rawClients.id(e.clientName.value().view());
            if (raw == userOfRaw.size()) {
                const QString name = clientDisplayName(rawClients.text(raw));
                auto it = userIds.constFind(name);
                if (it == userIds.cend()) {
                    it = userIds.insert(name, static_cast<std::uint32_t>(userNames.size()));
                    userNames.push_back(name);
                    userSeen.push_back(false);
                    userTallyOf.push_back(kNone);
                }
                userOfRaw.push_back(*it);
            }
            user = userOfRaw[raw];
            userSeen[user] = true;
        }
        std::uint32_t database = kNone;
        if (e.database) {
            database = databases.id(databaseGroupName(e.database.value().view()));
            if (database == databaseTallies.size()) databaseTallies.push_back(DatabaseTally{database});
        }
        actionsSeen[static_cast<std::size_t>(e.action)] = true;
        std::uint32_t type = kNone;
        if (e.clientType) {
            type = types.id(e.clientType.value().view());
            if (type == typeCounts.size()) typeCounts.push_back(0);
            ++typeCounts[type];
        }
        if (e.action == AccessAction::denied) ++results.summary.deniedCount;
        if (e.action == AccessAction::connect) ++results.summary.connectionCount;

        if (database != kNone) {
            DatabaseTally& row = databaseTallies[database];
            if (e.action == AccessAction::openDatabase) ++row.opens;
            if (e.action == AccessAction::closeDatabase) ++row.closes;
            if (user != kNone) databaseUsers.insert(pairKey(database, user));
            if (e.timestamp >= row.lastAccessed) row.lastAccessed = e.timestamp;
        }

        if (user != kNone && !e.clientName.value().empty()) {
            if (userTallyOf[user] == kNone) {
                userTallyOf[user] = static_cast<std::uint32_t>(userTallies.size());
                userTallies.push_back(UserTally{user});
            }
            const std::uint32_t tally = userTallyOf[user];
            UserTally& row = userTallies[tally];
            switch (e.action) {
            case AccessAction::connect:
                ++row.connections;
                break;
            case AccessAction::openDatabase:
                ++row.dbOpens;
                if (database != kNone) userDatabases.insert(pairKey(tally, database));
                break;
            case AccessAction::denied:
                ++row.denied;
                break;
            default:
                break;
            }
            if (e.timestamp < row.firstSeen) row.firstSeen = e.timestamp;
            if (e.timestamp >= row.lastSeen) row.lastSeen = e.timestamp;
            if (e.ipAddress) row.lastIP = addresses.id(e.ipAddress.value().view());
            if (e.appVersion) row.lastVersion = versions.id(e.appVersion.value().view());
            if (type != kNone) row.lastClientType = type;
        }
    }

    results.summary.uniqueUsers = std::count(userSeen.begin(), userSeen.end(), true);
    results.summary.uniqueDBs = static_cast<std::int64_t>(databases.size());

    // Rows in order of first appearance, then sorted by name.
    std::vector<QString> databaseNames(databases.size());
    for (std::uint32_t d = 0; d < databases.size(); ++d)
        databaseNames[d] = databases.text(d);
    auto& dbRows = results.databaseActivityData;
    for (const DatabaseTally& t : databaseTallies)
        dbRows.push_back(
            DatabaseActivityRow{databaseNames[t.database], t.opens, t.closes, {}, t.lastAccessed});
    for (const std::uint64_t pair : databaseUsers)
        dbRows[pair >> 32].uniqueUsers.insert(userNames[static_cast<std::uint32_t>(pair)]);

    const auto optionalText = [](const TextIds& ids, std::uint32_t id) {
        return id == kNone ? std::optional<QString>() : std::optional<QString>(ids.text(id));
    };
    auto& userRows = results.userActivityData;
    for (const UserTally& t : userTallies) {
        UserActivityRow row;
        row.clientName = userNames[t.user];
        row.connections = t.connections;
        row.dbOpens = t.dbOpens;
        row.denied = t.denied;
        row.firstSeen = t.firstSeen;
        row.lastSeen = t.lastSeen;
        row.lastIP = optionalText(addresses, t.lastIP);
        row.lastVersion = optionalText(versions, t.lastVersion);
        row.lastClientType = optionalText(types, t.lastClientType);
        userRows.push_back(std::move(row));
    }
    for (const std::uint64_t pair : userDatabases)
        userRows[pair >> 32].uniqueDBs.insert(databaseNames[static_cast<std::uint32_t>(pair)]);

    const QCollator collator = caseInsensitiveCollator();
    std::stable_sort(userRows.begin(), userRows.end(),
                     [&](const UserActivityRow& a, const UserActivityRow& b) {
                         return localizedLess(collator, a.clientName, b.clientName);
                     });
    std::stable_sort(dbRows.begin(), dbRows.end(),
                     [&](const DatabaseActivityRow& a, const DatabaseActivityRow& b) {
                         return localizedLess(collator, a.databaseName, b.databaseName);
                     });

    for (const AccessAction action : allAccessActions())
        if (actionsSeen[static_cast<std::size_t>(action)]) results.availableActions.push_back(action);
    sortAccessActions(results.availableActions);

    for (std::uint32_t t = 0; t < types.size(); ++t)
        results.clientTypeCounts.emplace_back(types.text(t), typeCounts[t]);
    std::stable_sort(results.clientTypeCounts.begin(), results.clientTypeCounts.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return results;
}

EntryView<AccessLogEntry> filterAccessEntries(const EntryView<AccessLogEntry>& entries,
                                              const AccessTableFilters& filters) {
    if (filters.isEmpty() || entries.empty()) return entries;
    // "Orders" and "Orders.fmp12" are one database, as in the Database Activity rows.
    std::optional<std::string> database;
    if (filters.database) {
        database = filters.database->toStdString();
        database->resize(databaseGroupName(*database).size());
    }
    // A display name per distinct raw name, worked out once.
    std::unordered_map<std::string_view, bool> clientMatches;
    auto rows = std::make_shared<RowIndices>();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const AccessLogEntry& e = entries[i];
        if (filters.action && e.action != *filters.action) continue;
        if (filters.client) {
            // An entry without a client name belongs to nobody, not even to
            // the empty name of an address-only client.
            if (!e.clientName) continue;
            auto [it, inserted] = clientMatches.try_emplace(e.clientName.value().view(), false);
            if (inserted) it->second = clientDisplayName(e.clientName) == *filters.client;
            if (!it->second) continue;
        }
        if (database && (!e.database || databaseGroupName(e.database.value().view()) != *database)) continue;
        rows->push_back(static_cast<std::uint32_t>(entries.selection().row(i)));
    }
    return EntryView<AccessLogEntry>(FilteredEntries(entries.selection().list(), std::move(rows)));
}

std::vector<UserActivityRow> filterUserActivity(const std::vector<UserActivityRow>& rows,
                                                const QString& typeFilter) {
    if (typeFilter == kAllActivityTypes) return rows;
    std::vector<UserActivityRow> out;
    for (const UserActivityRow& row : rows)
        if (row.lastClientType && *row.lastClientType == typeFilter) out.push_back(row);
    return out;
}

QStringList availableActivityTypes(const std::vector<UserActivityRow>& rows) {
    QSet<QString> present{kAllActivityTypes};
    for (const UserActivityRow& row : rows)
        if (row.lastClientType) present.insert(*row.lastClientType);
    QStringList out;
    for (const char* type : {"Pro", "Go", "WebDirect", "Data API", "ODBC", "PSoS", "All"}) {
        const QString name = QString::fromLatin1(type);
        if (present.contains(name)) out << name;
    }
    return out;
}

QString databaseMatchKey(const QString& name) {
    QString key = name;
    key.remove(QStringLiteral(".fmp12"), Qt::CaseSensitive);
    return key.toLower();
}

} // namespace quorvane
