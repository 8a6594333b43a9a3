// The Access log's sessions: scripts run on the server at a client's request
// and the connections of ordinary clients (ended by the Event log's client
// timeouts where no disconnect is logged).

#include "analysis/EntrySegments.h"
#include "analysis/timeline/GanttDataBuilder.h"
#include "analysis/timeline/GanttSessionTracking.h"
#include "model/text/TextUtil.h"

#include <QList>
#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace quorvane::GanttDataBuilder {

using namespace gantt_detail;

namespace {

constexpr std::int64_t kClientTimeout = 30;

bool allNumberCharacters(QStringView text) {
    for (char32_t c : text.toUcs4())
        if (!QChar::isNumber(c)) return false;
    return true;
}

template <typename Scripted> bool takesPart(const AccessLogEntry& e, Scripted scripted);

} // namespace

AccessGroups groupAccess(const EntryView<AccessLogEntry>& access, const AccessGrouping& what) {
    // Each segment groups its own entries; the segments' groups then join in
    // segment order, which keeps both the groups' order of first appearance
    // and each group's entries in log order. Whether a description names a
    // script run is read once per entry for all three groupings.
    std::vector<AccessGroups> partials =
        segmentPartials<AccessGroups>(access, [&](AccessGroups& p, auto first, auto last, std::size_t start) {
            for (auto i = static_cast<std::uint32_t>(start); first != last; ++first, ++i) {
                const AccessLogEntry& e = *first;
                if (!e.clientName) continue;
                const std::string_view client = e.clientName.value();
                std::optional<bool> marked; // the description names a script run
                const auto scripted = [&] {
                    if (!marked) marked = contains(e.description, kScriptMarker);
                    return *marked;
                };
                if (what.scheduleNames || what.psos) {
                    const std::string_view name = before(client, kScriptSuffix);
                    // A name with " - " is a run at a client's request, even when a
                    // schedule carries the same name: that connection is a
                    // script-on-server session of its own and must not also
                    // complete the schedule's run.
                    const bool requested = contains(name, " - ");
                    if (what.scheduleNames && !requested && what.scheduleNames->contains(name) &&
                        (e.eventId == kConnect || scripted()))
                        p.scheduleClients[name].push_back(i);
                    if (what.psos && requested && scripted()) p.psosClients[name].push_back(i);
                }
                if (what.users && takesPart(e, scripted)) p.users[userKey(client)].push_back(i);
            }
        });
    if (partials.size() == 1) return std::move(partials.front());
    AccessGroups all;
    for (AccessGroups& p : partials) {
        for (const auto& g : p.scheduleClients.groups())
            all.scheduleClients.append(g.key, g.members);
        for (const auto& g : p.psosClients.groups())
            all.psosClients.append(g.key, g.members);
        for (const auto& g : p.users.groups())
            all.users.append(g.key, g.members);
        p = AccessGroups();
    }
    return all;
}

PSoSClientName parsePSoSClientName(const OptText& clientName) {
    PSoSClientName parsed;
    if (!clientName) return parsed;
    const QString name = qs(before(clientName.value(), kScriptSuffix));
    const qsizetype dash = name.lastIndexOf(QStringLiteral(" - "));
    if (dash < 0) {
        parsed.scriptName = name;
        return parsed;
    }
    parsed.scriptName = name.left(dash);
    const QString rest = name.mid(dash + 3);
    const qsizetype space = rest.lastIndexOf(QLatin1Char(' '));
    if (space < 0) {
        parsed.accountName = rest;
        return parsed;
    }
    const QString candidate = rest.mid(space + 1);
    if (allNumberCharacters(candidate)) {
        parsed.accountName = rest.left(space);
        parsed.sessionNumber = candidate;
    } else {
        parsed.accountName = rest;
    }
    return parsed;
}

PSoSClientName parsePSoSClientName(const AccessLogEntry& entry) {
    return parsePSoSClientName(entry.clientName);
}

SessionParts psosParts(const EntryView<AccessLogEntry>& access, AccessGroups& groups) {
    auto& clients = groups.psosClients.groups();
    // Each client's runs on its own, on whatever cores are idle, in the
    // clients' order.
    SessionParts made(clients.size());
    runInParallel(clients.size(), [&](std::size_t g) {
        std::vector<std::uint32_t>& rows = clients[g].members;
        std::vector<GanttSession>& mine = made[g];
        sortByTime(rows, access);
        mine.reserve(
            1 + static_cast<std::size_t>(std::count_if(rows.begin() + 1, rows.end(), [&](std::uint32_t row) {
                return access[row].eventId == kConnect;
            })));
        const AccessLogEntry& earliest = access[rows.front()];
        const PSoSClientName parsed = parsePSoSClientName(earliest);
        const std::optional<QString> account =
            parsed.accountName ? parsed.accountName : optionalText(earliest.accountName);
        const QString scriptName = parsed.scriptName.value_or(QStringLiteral("Unknown Script"));
        SharedTexts texts;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const AccessLogEntry& first = access[rows[i]];
            if (i > 0 && first.eventId != kConnect) continue;
            DatabaseTracker databases;
            std::optional<EpochMs> end;
            if (first.eventId == kOpenDatabase && first.database)
                databases.open(first.database.value(), first.timestamp);
            for (std::size_t j = i + 1; j < rows.size(); ++j) {
                const AccessLogEntry& e = access[rows[j]];
                if (e.eventId == kConnect) break;
                end = e.timestamp; // every entry of the session moves its end
                if (e.eventId == kDisconnect) break;
                if (e.eventId == kOpenDatabase && e.database)
                    databases.open(e.database.value(), e.timestamp);
                else if (e.eventId == kCloseDatabase && e.database)
                    databases.close(e.database.value(), e.timestamp);
            }
            databases.closeAll(end);

            GanttSession s;
            s.sessionType = GanttSessionType::psos;
            s.scriptName = scriptName;
            s.accountName = account;
            s.sessionNumber = parsed.sessionNumber;
            s.startTime = first.timestamp;
            s.endTime = end;
            s.databases = databases.distinctNames(texts);
            s.databaseWindows = databases.sortedWindows(texts);
            s.status = end ? GanttSessionStatus::completed : GanttSessionStatus::running;
            mine.push_back(std::move(s));
        }
    });
    return made;
}

std::vector<GanttSession> buildPSoSSessions(const EntryView<AccessLogEntry>& access) {
    AccessGroups groups = groupAccess(access, {.psos = true});
    SessionParts parts = psosParts(access, groups);
    return concatenate(parts);
}

std::optional<GanttSessionType> sessionType(std::optional<std::string_view> applicationName) {
    if (!applicationName) return std::nullopt;
    const std::string_view name = *applicationName;
    if (name == "Pro") return GanttSessionType::pro;
    if (name == "Go") return GanttSessionType::go;
    if (name == "WebDirect") return GanttSessionType::webDirect;
    if (name == "Data API") return GanttSessionType::dataAPI;
    if (name == "ODBC") return GanttSessionType::odbc;
    return std::nullopt;
}

std::string_view userKey(std::string_view clientText) {
    return trimSpacesTabs(before(clientText, " ("));
}

namespace {

// Each user's client timeouts from the Event log, in ascending time.
std::unordered_map<std::string_view, std::vector<EpochMs>>
timeoutIndex(const EntryView<EventLogEntry>& events) {
    constexpr std::string_view kMarker = "Client \"";
    std::vector<std::pair<EpochMs, std::string_view>> timeouts;
    for (const EventLogEntry& e : events) {
        if (e.eventId != kClientTimeout) continue;
        const std::string_view description = e.description;
        const std::size_t at = description.find(kMarker);
        if (at == std::string_view::npos) continue;
        const std::string_view rest = description.substr(at + kMarker.size());
        const std::size_t quote = rest.find('"');
        if (quote == std::string_view::npos) continue;
        timeouts.emplace_back(e.timestamp, userKey(rest.substr(0, quote)));
    }
    std::stable_sort(timeouts.begin(), timeouts.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::unordered_map<std::string_view, std::vector<EpochMs>> index;
    for (const auto& [time, key] : timeouts)
        index[key].push_back(time);
    return index;
}

template <typename Scripted> bool takesPart(const AccessLogEntry& e, Scripted scripted) {
    switch (e.eventId) {
    case kConnect: {
        if (!e.clientType) return false;
        const std::string_view type = e.clientType.value();
        if (type == "PSoS" || type == "CWP") return false;
        break;
    }
    case kDisconnect:
    case kOpenDatabase:
    case kCloseDatabase:
        break;
    default:
        return false;
    }
    return !scripted();
}

} // namespace

SessionParts clientParts(const EntryView<AccessLogEntry>& access, const EntryView<EventLogEntry>& events,
                         AccessGroups& groups) {
    auto& users = groups.users.groups();
    if (users.empty()) return {};
    const auto timeouts = timeoutIndex(events);

    // Each user's sessions on their own, on whatever cores are idle, in the
    // users' order.
    SessionParts made(users.size());
    runInParallel(users.size(), [&](std::size_t g) {
        auto& group = users[g];
        std::vector<GanttSession>& mine = made[g];
        std::vector<std::uint32_t>& rows = group.members;
        sortByTime(rows, access);
        // The first connect names the application of every session of the user.
        GanttSessionType type = GanttSessionType::pro;
        std::size_t connects = 0;
        for (std::uint32_t row : rows) {
            if (access[row].eventId != kConnect) continue;
            if (connects++ > 0) continue;
            std::optional<std::string_view> application;
            if (access[row].clientType) application = access[row].clientType.value().view();
            type = sessionType(application).value_or(GanttSessionType::pro);
        }
        mine.reserve(connects);
        const QString user = qs(group.key);
        const QString typeName = rawValue(type);
        const auto userTimeouts = timeouts.find(group.key);
        SharedTexts texts;

        for (std::size_t i = 0; i < rows.size(); ++i) {
            const AccessLogEntry& connect = access[rows[i]];
            if (connect.eventId != kConnect) continue;
            DatabaseTracker databases;
            std::optional<EpochMs> end;
            std::optional<EpochMs> nextConnect;
            GanttSessionStatus status = GanttSessionStatus::running;
            for (std::size_t j = i + 1; j < rows.size(); ++j) {
                const AccessLogEntry& e = access[rows[j]];
                if (e.eventId == kConnect) {
                    nextConnect = e.timestamp;
                    break;
                }
                if (e.eventId == kDisconnect) {
                    end = e.timestamp;
                    databases.closeAll(end);
                    status = GanttSessionStatus::completed;
                    break;
                }
                if (e.eventId == kOpenDatabase && e.database)
                    databases.open(e.database.value(), e.timestamp);
                else if (e.eventId == kCloseDatabase && e.database)
                    databases.close(e.database.value(), e.timestamp);
            }
            if (!end && userTimeouts != timeouts.end()) {
                // The first timeout after the start, unless it comes after the
                // user's next connect: that one belongs to a later session.
                const std::vector<EpochMs>& times = userTimeouts->second;
                const auto it = std::upper_bound(times.begin(), times.end(), connect.timestamp);
                if (it != times.end() && (!nextConnect || *it <= *nextConnect)) {
                    end = *it;
                    status = GanttSessionStatus::timeout;
                }
            }
            databases.closeAll(end);

            GanttSession s;
            s.sessionType = type;
            s.scriptName = typeName;
            s.accountName = texts.optional(connect.accountName);
            s.clientName = user;
            s.ipAddress = texts.optional(connect.ipAddress);
            s.startTime = connect.timestamp;
            s.endTime = end;
            s.databases = databases.distinctNames(texts);
            s.databaseWindows = databases.sortedWindows(texts);
            s.status = status;
            mine.push_back(std::move(s));
        }
    });
    return made;
}

std::vector<GanttSession> buildClientSessions(const EntryView<AccessLogEntry>& access,
                                              const EntryView<EventLogEntry>& events) {
    AccessGroups groups = groupAccess(access, {.users = true});
    SessionParts parts = clientParts(access, events, groups);
    return concatenate(parts);
}

} // namespace quorvane::GanttDataBuilder
