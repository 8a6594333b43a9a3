// The Access log's sessions: scripts run on the server at a client's request
// and the connections of ordinary clients (ended by the Event log's client
// timeouts where no disconnect is logged).

#include "analysis/grouping/EntrySegments.h"
#include "analysis/timeline/GanttDataBuilder.h"
#include "analysis/timeline/GanttSessionTracking.h"
#include "model/text/TextUtil.h"
#include "model/work/ParallelWork.h"

#include <QList>
#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace quorvane::GanttDataBuilder {

using namespace gantt_detail;

namespace {

constexpr std::int64_t kClientTimeout = 30;

// Tests whole code points, so a digit stored as a surrogate pair counts as one character. An empty
// text passes.
bool allNumberCharacters(QStringView text) {
    for (char32_t c : text.toUcs4())
        if (!QChar::isNumber(c)) return false;
    return true;
}

// Declared ahead because groupAccess calls it; the definition stands further down, beside the
// client sessions it serves.
template <typename Scripted> bool takesPart(const AccessLogEntry& e, Scripted scripted);

} // namespace

// Fills only the groupings that `what` asks for, and skips entries without a client name. Members
// are positions in `access`, not copies of entries. One connect can land both under a schedule's
// name and under a user, while the script-on-server group shares no entry with either of the other
// two.
AccessGroups groupAccess(const EntryView<AccessLogEntry>& access, const AccessGrouping& what) {
    // Each segment groups its own entries; the segments' groups then join in
    // segment order, which keeps both the groups' order of first appearance
    // and each group's entries in log order. Whether a description names a
    // script run is read once per entry for all three groupings.
    std::vector<AccessGroups> partials =
        segmentPartials<AccessGroups>(access, [&](AccessGroups& p, auto first, auto last, std::size_t start) {
            // Counting from the segment's own start makes the numbers valid in the whole view, so
            // the groups can be joined without renumbering.
            for (auto i = static_cast<std::uint32_t>(start); first != last; ++first, ++i) {
                const AccessLogEntry& e = *first;
                if (!e.clientName) continue;
                const std::string_view client = e.clientName.value();
                std::optional<bool> marked; // the description names a script run
                // Searches the description on the first call only and remembers the answer; an
                // entry whose other tests already decide it never pays for the search.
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
                    // A connect counts by its name alone, while other events must also carry the
                    // script marker. The cheap tests come first, so that the description is
                    // searched last.
                    if (what.scheduleNames && !requested && what.scheduleNames->contains(name) &&
                        (e.eventId == kConnect || scripted()))
                        p.scheduleClients[name].push_back(i);
                    if (what.psos && requested && scripted()) p.psosClients[name].push_back(i);
                }
                // The test is passed as a callable, so takesPart can reject an entry by its event
                // or client type before the description is searched.
                if (what.users && takesPart(e, scripted)) p.users[userKey(client)].push_back(i);
            }
        });
    // With a single segment there is nothing to join, and its groups are handed on without copying
    // the members.
    if (partials.size() == 1) return std::move(partials.front());
    AccessGroups all;
    for (AccessGroups& p : partials) {
        for (const auto& g : p.scheduleClients.groups())
            all.scheduleClients.append(g.key, g.members);
        for (const auto& g : p.psosClients.groups())
            all.psosClients.append(g.key, g.members);
        for (const auto& g : p.users.groups())
            all.users.append(g.key, g.members);
        // Drops each segment's groups as soon as they are joined, so that the partial and the
        // joined lists do not all stay in memory together.
        p = AccessGroups();
    }
    return all;
}

// Splits at the last " - " and then at the last space: "Sync - Daily - Ann Lee 12" gives script
// "Sync - Daily", account "Ann Lee" and session number "12". Without a " - " the whole name is the
// script; a missing client name leaves every part unset.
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
    // Only a last word made of number characters is a session number: in "Ann Lee" the word "Lee"
    // fails the test, so the account keeps both words.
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

// Sorts the members of each client in place, then returns the starts together with a function that
// builds sessions on demand. That function refers to `access` and `groups`, so both must outlive
// the source, and the member lists must not be reordered afterwards, because the starts are
// positions in them.
SessionSource psosSource(const EntryView<AccessLogEntry>& access, AccessGroups& groups) {
    auto& clients = groups.psosClients.groups();
    // Each client's entries in time order, where its sessions begin (its
    // first entry and every later connect) and the name they share.
    struct Client {
        PSoSClientName parsed;
        std::optional<QString> account;
        QString scriptName;
    };
    // Shared ownership lets the make function use these records after this call has returned.
    auto named = std::make_shared<std::vector<Client>>(clients.size());
    SessionSource source;
    // Sized before the parallel loop, so each task writes only to its own group's element and
    // needs no lock.
    source.starts.resize(clients.size());
    runInParallel(clients.size(), [&](std::size_t g) {
        std::vector<std::uint32_t>& rows = clients[g].members;
        sortByTime(rows, access);
        // The first entry begins a session even when it is no connect, so activity whose connect
        // is not in the view still shows. The entries open, disconnect, connect give starts at 0
        // and 2.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (i == 0 || access[rows[i]].eventId == kConnect)
                source.starts[g].push_back({static_cast<std::uint32_t>(i), access[rows[i]].timestamp});
        // Exists for every group, since groupAccess creates a group only to add an entry to it.
        const AccessLogEntry& earliest = access[rows.front()];
        Client& c = (*named)[g];
        c.parsed = parsePSoSClientName(earliest);
        // The account in the client name wins; the entry's own account field fills in when the
        // name carries none.
        c.account = c.parsed.accountName ? c.parsed.accountName : optionalText(earliest.accountName);
        c.scriptName = c.parsed.scriptName.value_or(QStringLiteral("Unknown Script"));
    });

    // Builds the sessions for starts `from` up to but not including `to`. Runs of one group may be
    // built on several threads at once, so everything that changes here is local and the captured
    // data is only read.
    source.make = [&access, &clients, named](std::size_t g, const SessionStarts& starts, std::size_t from,
                                             std::size_t to, const PlaceSession& place) {
        const std::vector<std::uint32_t>& rows = clients[g].members;
        const Client& client = (*named)[g];
        SharedTexts texts;
        for (std::size_t k = from; k < to; ++k) {
            const std::size_t i = starts[k].at;
            const AccessLogEntry& first = access[rows[i]];
            DatabaseTracker databases;
            std::optional<EpochMs> end;
            // A session that begins without a connect may begin with the opening of a database.
            // The scan below starts at the next entry, so this one must be recorded here.
            if (first.eventId == kOpenDatabase && first.database)
                databases.open(first.database.value(), first.timestamp);
            // The session reaches to the next connect or through its disconnect. Entries between a
            // disconnect and the following connect belong to no session.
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
            // Must follow the scan, since only then is the session's last time known.
            databases.closeAll(end);

            GanttSession s;
            s.sessionType = GanttSessionType::psos;
            s.scriptName = client.scriptName;
            s.accountName = client.account;
            s.sessionNumber = client.parsed.sessionNumber;
            s.startTime = first.timestamp;
            s.endTime = end;
            s.databases = databases.distinctNames(texts);
            s.databaseWindows = databases.sortedWindows(texts);
            // An end needs a second entry, not a disconnect: a connect at 10:00 and a database
            // closed at 10:05 make a completed session ending at 10:05, while a lone connect stays
            // running.
            s.status = end ? GanttSessionStatus::completed : GanttSessionStatus::running;
            // `k` counts within the group's starts; makeSessions turns it into the session's place
            // in the whole list.
            place(k, std::move(s));
        }
    };
    return source;
}

std::vector<GanttSession> buildPSoSSessions(const EntryView<AccessLogEntry>& access) {
    AccessGroups groups = groupAccess(access, {.psos = true});
    const SessionSource source = psosSource(access, groups);
    // Not sorted by start: sessions come client by client, in the clients' order of first
    // appearance, and by time within each client. `groups` must still be alive here, because the
    // source reads it.
    return makeSessions({&source}, false);
}

// Compares exactly, including case. An unknown name gives no type, which leaves the fallback to
// the caller.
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

// Turns "Ann (Mac1)" into "Ann". Access log client names and the names quoted in timeout messages
// both pass through here; the two logs only meet if they are cut the same way.
std::string_view userKey(std::string_view clientText) {
    return trimSpacesTabs(before(clientText, " ("));
}

namespace {

// Each user's client timeouts from the Event log, in ascending time.
std::unordered_map<std::string_view, std::vector<EpochMs>>
timeoutIndex(const EntryView<EventLogEntry>& events) {
    constexpr std::string_view kMarker = "Client \"";
    // Found segment by segment on all cores, joined in log order.
    using Timeout = std::pair<EpochMs, std::string_view>;
    std::vector<std::vector<Timeout>> found = segmentPartials<std::vector<Timeout>>(
        events, [&](std::vector<Timeout>& mine, auto first, auto last, std::size_t) {
            for (; first != last; ++first) {
                const EventLogEntry& e = *first;
                if (e.eventId != kClientTimeout) continue;
                const std::string_view description = e.description;
                const std::size_t at = description.find(kMarker);
                if (at == std::string_view::npos) continue;
                const std::string_view rest = description.substr(at + kMarker.size());
                const std::size_t quote = rest.find('"');
                if (quote == std::string_view::npos) continue;
                // The key is a view into the event's text, so the index copies no names.
                mine.emplace_back(e.timestamp, userKey(rest.substr(0, quote)));
            }
        });
    std::size_t count = 0;
    for (const std::vector<Timeout>& segment : found)
        count += segment.size();
    std::vector<Timeout> timeouts;
    timeouts.reserve(count);
    for (const std::vector<Timeout>& segment : found)
        timeouts.insert(timeouts.end(), segment.begin(), segment.end());
    const auto earlier = [](const Timeout& a, const Timeout& b) { return a.first < b.first; };
    // clientSource searches these lists by halving, which needs ascending times. A log already in
    // order skips the sort, and the stable sort keeps log order among equal times.
    if (!std::is_sorted(timeouts.begin(), timeouts.end(), earlier))
        std::stable_sort(timeouts.begin(), timeouts.end(), earlier);
    std::unordered_map<std::string_view, std::vector<EpochMs>> index;
    std::string_view lastKey;
    std::vector<EpochMs>* lastList = nullptr;
    for (const auto& [time, key] : timeouts) {
        // Consecutive timeouts of one user reuse the list without another lookup. The pointer
        // survives later insertions, because an unordered_map does not move its elements when it
        // rehashes.
        if (!lastList || key != lastKey) {
            lastKey = key;
            lastList = &index[key];
        }
        lastList->push_back(time);
    }
    return index;
}

// Keeps the four events that shape an ordinary client's session. Only a connect is judged by its
// client type, and one without a type is dropped; the script test comes last because it may search
// the description.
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

// Works like psosSource, with the same demands on the lifetime of `access` and `groups`, but only
// connects begin sessions, and the Event log supplies ends for those without a disconnect.
SessionSource clientSource(const EntryView<AccessLogEntry>& access, const EntryView<EventLogEntry>& events,
                           AccessGroups& groups) {
    auto& users = groups.users.groups();
    SessionSource source;
    // Without users the Event log need not be read. The empty make function is harmless, since a
    // source without starts is never asked to build.
    if (users.empty()) return source;
    // Each user's entries in time order, their connects, and what the user's
    // sessions share.
    struct User {
        GanttSessionType type = GanttSessionType::pro;
        QString name;
        QString typeName;
        const std::vector<EpochMs>* timeouts = nullptr;
    };
    // Kept in one object because each User points at a list inside the map; the map must not
    // change once those pointers are set.
    struct Users {
        std::unordered_map<std::string_view, std::vector<EpochMs>> timeouts;
        std::vector<User> named;
    };
    auto shared = std::make_shared<Users>();
    // Finished before the parallel loop below, whose tasks only look things up in it.
    shared->timeouts = timeoutIndex(events);
    shared->named.resize(users.size());
    source.starts.resize(users.size());
    runInParallel(users.size(), [&](std::size_t g) {
        std::vector<std::uint32_t>& rows = users[g].members;
        sortByTime(rows, access);
        SessionStarts& starts = source.starts[g];
        // Entries before the user's first connect lie in no session, and a user without connects
        // gets no starts at all.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (access[rows[i]].eventId == kConnect)
                starts.push_back({static_cast<std::uint32_t>(i), access[rows[i]].timestamp});
        User& user = shared->named[g];
        // The first connect names the application of every session of the user.
        if (!starts.empty()) {
            const AccessLogEntry& first = access[rows[starts.front().at]];
            std::optional<std::string_view> application;
            if (first.clientType) application = first.clientType.value().view();
            // A missing or unrecognised client type counts as Pro.
            user.type = sessionType(application).value_or(GanttSessionType::pro);
        }
        user.name = qs(users[g].key);
        user.typeName = rawValue(user.type);
        const auto found = shared->timeouts.find(users[g].key);
        if (found != shared->timeouts.end()) user.timeouts = &found->second;
    });

    source.make = [&access, &users, shared](std::size_t g, const SessionStarts& starts, std::size_t from,
                                            std::size_t to, const PlaceSession& place) {
        const std::vector<std::uint32_t>& rows = users[g].members;
        const User& user = shared->named[g];
        SharedTexts texts;
        for (std::size_t k = from; k < to; ++k) {
            const std::size_t i = starts[k].at;
            const AccessLogEntry& connect = access[rows[i]];
            DatabaseTracker databases;
            std::optional<EpochMs> end;
            GanttSessionStatus status = GanttSessionStatus::running;
            // Unlike script sessions, only a disconnect ends the session here; opening or closing
            // a database does not move the end.
            for (std::size_t j = i + 1; j < rows.size(); ++j) {
                const AccessLogEntry& e = access[rows[j]];
                if (e.eventId == kConnect) break;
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
            if (!end && user.timeouts) {
                // The first timeout after the start, wherever it stands: a
                // connection never closed is ended by the user's next timeout
                // even past later connects, so one timeout may end several
                // sessions of the user.
                const std::vector<EpochMs>& times = *user.timeouts;
                // Strictly later than the connect: with timeouts at 100, 200 and 300, a connect at
                // 200 ends at 300. Connects at 120 and 150 would both end at 200.
                const auto it = std::upper_bound(times.begin(), times.end(), connect.timestamp);
                if (it != times.end()) {
                    end = *it;
                    status = GanttSessionStatus::timeout;
                }
            }
            // Serves sessions ended by a timeout or still running; after a disconnect it only
            // repeats the call with the same time.
            databases.closeAll(end);

            GanttSession s;
            s.sessionType = user.type;
            // A client session runs no script, so this field carries the name of the application
            // type instead.
            s.scriptName = user.typeName;
            // Account and address come from this connect and may differ between the sessions of
            // one user, while type and name are shared by them all.
            s.accountName = texts.optional(connect.accountName);
            s.clientName = user.name;
            s.ipAddress = texts.optional(connect.ipAddress);
            s.startTime = connect.timestamp;
            s.endTime = end;
            s.databases = databases.distinctNames(texts);
            s.databaseWindows = databases.sortedWindows(texts);
            s.status = status;
            place(k, std::move(s));
        }
    };
    return source;
}

std::vector<GanttSession> buildClientSessions(const EntryView<AccessLogEntry>& access,
                                              const EntryView<EventLogEntry>& events) {
    AccessGroups groups = groupAccess(access, {.users = true});
    const SessionSource source = clientSource(access, events, groups);
    // Sessions stay grouped by user, in order of first appearance, rather than being merged by
    // start time.
    return makeSessions({&source}, false);
}

} // namespace quorvane::GanttDataBuilder
