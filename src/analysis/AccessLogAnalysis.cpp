#include "analysis/AccessLogAnalysis.h"

#include <QCollator>
#include <QHash>

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>

namespace quorvane {

namespace {

// Spaces, tabs and the other Unicode space separators; never line breaks.
bool isBlank(QChar c) { return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space; }

bool isAsciiSpace(QChar c) {
    return c == QLatin1Char(' ') || (c >= QLatin1Char('\t') && c <= QLatin1Char('\r'));
}

QStringView trimBlanks(QStringView text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text[start])) ++start;
    while (end > start && isBlank(text[end - 1])) --end;
    return text.sliced(start, end - start);
}

// One or more ASCII digits from `i`; returns the index after them, or -1.
// (Other scripts' digits never make an address.)
qsizetype skipDigits(QStringView text, qsizetype i) {
    const qsizetype start = i;
    while (i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) ++i;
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
        while (start > 0 && isAsciiSpace(text[start - 1])) --start;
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
        if (text[i] == QLatin1Char(')')) ++depth;
        else if (text[i] == QLatin1Char('(')) --depth;
        else continue;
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

AccessRecomputeResults computeAccessResults(const EntryView<AccessLogEntry>& entries) {
    AccessRecomputeResults results;
    // Raw names repeat on every line of a session; name each only once.
    std::unordered_map<std::string_view, QString> displayNames;
    const auto displayName = [&](const OptText& raw) -> const QString& {
        auto [it, inserted] = displayNames.try_emplace(raw.value().view());
        if (inserted) it->second = clientDisplayName(raw.toQString());
        return it->second;
    };
    // Text views point into the snapshot's immutable file text.
    std::unordered_map<std::string_view, QString> texts;
    const auto text = [&](const OptText& raw) -> const QString& {
        auto [it, inserted] = texts.try_emplace(raw.value().view());
        if (inserted) it->second = raw.toQString();
        return it->second;
    };

    QSet<QString> users;
    QSet<QString> databases;
    std::array<bool, kAccessActionCount> actionsSeen{};
    QHash<QString, std::int64_t> typeCounts;
    std::vector<QString> typeOrder;
    QHash<QString, std::size_t> databaseIndex;
    QHash<QString, std::size_t> userIndex;
    auto& dbRows = results.databaseActivityData;
    auto& userRows = results.userActivityData;

    for (const AccessLogEntry& e : entries) {
        const QString* user = e.clientName ? &displayName(e.clientName) : nullptr;
        const QString* database = e.database ? &text(e.database) : nullptr;
        if (user) users.insert(*user);
        if (database) databases.insert(*database);
        actionsSeen[static_cast<std::size_t>(e.action)] = true;
        if (e.clientType) {
            const QString& type = text(e.clientType);
            auto it = typeCounts.find(type);
            if (it == typeCounts.end()) {
                typeCounts.insert(type, 1);
                typeOrder.push_back(type);
            } else {
                ++*it;
            }
        }
        if (e.action == AccessAction::denied) ++results.summary.deniedCount;
        if (e.action == AccessAction::connect) ++results.summary.connectionCount;

        if (database) {
            auto it = databaseIndex.find(*database);
            if (it == databaseIndex.end()) {
                it = databaseIndex.insert(*database, dbRows.size());
                dbRows.push_back(DatabaseActivityRow{*database, 0, 0, {}, kDistantPast});
            }
            DatabaseActivityRow& row = dbRows[*it];
            if (e.action == AccessAction::openDatabase) ++row.opens;
            if (e.action == AccessAction::closeDatabase) ++row.closes;
            if (user) row.uniqueUsers.insert(*user);
            if (e.timestamp >= row.lastAccessed) row.lastAccessed = e.timestamp;
        }

        if (e.clientName && !e.clientName.value().empty()) {
            auto it = userIndex.find(*user);
            if (it == userIndex.end()) {
                it = userIndex.insert(*user, userRows.size());
                UserActivityRow fresh;
                fresh.clientName = *user;
                userRows.push_back(std::move(fresh));
            }
            UserActivityRow& row = userRows[*it];
            switch (e.action) {
            case AccessAction::connect: ++row.connections; break;
            case AccessAction::openDatabase:
                ++row.dbOpens;
                if (database) row.uniqueDBs.insert(*database);
                break;
            case AccessAction::denied: ++row.denied; break;
            default: break;
            }
            if (e.timestamp < row.firstSeen) row.firstSeen = e.timestamp;
            if (e.timestamp >= row.lastSeen) row.lastSeen = e.timestamp;
            if (e.ipAddress) row.lastIP = text(e.ipAddress);
            if (e.appVersion) row.lastVersion = text(e.appVersion);
            if (e.clientType) row.lastClientType = text(e.clientType);
        }
    }

    results.summary.uniqueUsers = users.size();
    results.summary.uniqueDBs = databases.size();

    const QCollator collator = caseInsensitiveCollator();
    std::stable_sort(userRows.begin(), userRows.end(), [&](const UserActivityRow& a, const UserActivityRow& b) {
        return localizedLess(collator, a.clientName, b.clientName);
    });
    std::stable_sort(dbRows.begin(), dbRows.end(), [&](const DatabaseActivityRow& a, const DatabaseActivityRow& b) {
        return localizedLess(collator, a.databaseName, b.databaseName);
    });

    for (const AccessAction action : allAccessActions())
        if (actionsSeen[static_cast<std::size_t>(action)]) results.availableActions.push_back(action);
    sortAccessActions(results.availableActions);

    for (const QString& type : typeOrder) results.clientTypeCounts.emplace_back(type, typeCounts.value(type));
    std::stable_sort(results.clientTypeCounts.begin(), results.clientTypeCounts.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return results;
}

EntryView<AccessLogEntry> filterAccessEntries(const EntryView<AccessLogEntry>& entries,
                                              const AccessTableFilters& filters) {
    if (filters.isEmpty() || entries.empty()) return entries;
    std::optional<std::string> database;
    if (filters.database) database = filters.database->toStdString();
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
        if (database && (!e.database || e.database.value().view() != *database)) continue;
        rows->push_back(static_cast<std::uint32_t>(entries.selection().row(i)));
    }
    return EntryView<AccessLogEntry>(FilteredEntries(entries.selection().list(), std::move(rows)));
}

std::vector<UserActivityRow> filterUserActivity(const std::vector<UserActivityRow>& rows, const QString& typeFilter) {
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
