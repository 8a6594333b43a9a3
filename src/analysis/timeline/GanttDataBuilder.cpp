// Session building and the schedule runs of the Event log, with their
// completion from the Access log.

#include "analysis/timeline/GanttDataBuilder.h"

#include "analysis/grouping/EntrySegments.h"
#include "analysis/timeline/GanttSessionTracking.h"
#include "model/work/LargeMemory.h"
#include "model/work/ParallelWork.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <tuple>
#include <unordered_set>

namespace quorvane::GanttDataBuilder {

using namespace gantt_detail;

namespace {

constexpr std::int64_t kScheduleStarted = 689;
constexpr std::int64_t kScheduleCompleted = 150;
constexpr std::int64_t kScheduleScriptError = 644;
constexpr std::int64_t kScheduleTimeLimit = 690;
constexpr std::array<std::int64_t, 8> kScheduleEventIds = {689, 150, 644, 690, 691, 643, 757, 152};

constexpr EpochMs kMatchTolerance = 5000; // exclusive, either way

bool isScheduleEvent(std::int64_t id) {
    return std::find(kScheduleEventIds.begin(), kScheduleEventIds.end(), id) != kScheduleEventIds.end();
}

bool isAbortEvent(std::int64_t id) {
    return id == 691 || id == 643 || id == 757 || id == 152;
}

// The text after the first `marker` up to the next double quote; none when the
// marker is missing, nothing follows it or no quote closes it.
std::optional<std::string_view> quotedAfter(std::string_view text, std::string_view marker) {
    const std::size_t at = text.find(marker);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view rest = text.substr(at + marker.size());
    const std::size_t quote = rest.find('"');
    if (rest.empty() || quote == std::string_view::npos) return std::nullopt;
    return rest.substr(0, quote);
}

struct ScheduleEvent {
    EpochMs timestamp;
    std::int64_t eventId;
    std::string_view description;
};

} // namespace

std::optional<std::int64_t> parseScriptingErrorCode(std::string_view text) {
    constexpr std::string_view kMarker = "scripting error (";
    const std::size_t at = text.find(kMarker);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view rest = text.substr(at + kMarker.size());
    const std::size_t close = rest.find(')');
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view digits = rest.substr(0, close);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) return std::nullopt;
    // Accumulated on the negative side, which holds the one value more.
    std::int64_t value = 0;
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        const int d = c - '0';
        if (value < (kMin + d) / 10) return std::nullopt;
        value = value * 10 - d;
    }
    if (negative) return value;
    if (value == kMin) return std::nullopt;
    return -value;
}

std::optional<QString> parseAbortReason(std::string_view description) {
    constexpr std::string_view kMarker = "aborted; ";
    const std::size_t at = description.find(kMarker);
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view rest = description.substr(at + kMarker.size());
    if (!rest.empty() && rest.back() == '.') rest.remove_suffix(1);
    QString reason = qs(rest);
    if (reason.isEmpty()) return reason;
    // The first character (a whole code point) in its full upper-case form.
    const qsizetype firstLength = reason.front().isHighSurrogate() && reason.size() > 1 ? 2 : 1;
    return reason.left(firstLength).toUpper() + reason.mid(firstLength);
}

namespace {

// The schedule runs before they are made, and the schedules that will hold a
// run still running.
struct ScheduleSource {
    SessionSource source;
    std::vector<std::string> runningNames; // in UTF-8
};

ScheduleSource scheduleSource(const EntryView<EventLogEntry>& events) {
    // The schedule events grouped by schedule name, segment by segment on
    // all cores; the segments' groups then join in segment order, which
    // keeps the schedules' order of first appearance and each schedule's
    // events in log order.
    std::vector<OrderedGroups<ScheduleEvent>> found = segmentPartials<OrderedGroups<ScheduleEvent>>(
        events, [](OrderedGroups<ScheduleEvent>& mine, auto first, auto last, std::size_t) {
            for (; first != last; ++first) {
                const EventLogEntry& e = *first;
                if (!isScheduleEvent(e.eventId)) continue;
                const auto name = quotedAfter(e.description, "Schedule \"");
                if (!name) continue;
                mine[*name].push_back({e.timestamp, e.eventId, e.description});
            }
        });
    struct Schedules {
        OrderedGroups<ScheduleEvent> groups;
        std::vector<QString> names;
    };
    auto schedules = std::make_shared<Schedules>();
    schedules->groups = std::move(found.front());
    for (std::size_t k = 1; k < found.size(); ++k)
        for (const auto& g : found[k].groups())
            schedules->groups.append(g.key, g.members);

    // Each schedule's events in time order, and its starts that name their
    // script (a start without makes no run, but still ends the run before
    // it). Every event of a group but a start ends or marks a run, so a run
    // stays running when the next event is a start or there is none.
    auto& groups = schedules->groups.groups();
    ScheduleSource out;
    out.source.starts.resize(groups.size());
    schedules->names.resize(groups.size());
    std::vector<char> running(groups.size(), 0);
    runInParallel(groups.size(), [&](std::size_t g) {
        std::vector<ScheduleEvent>& list = groups[g].members;
        std::stable_sort(list.begin(), list.end(), [](const ScheduleEvent& a, const ScheduleEvent& b) {
            return a.timestamp < b.timestamp;
        });
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].eventId != kScheduleStarted ||
                !quotedAfter(list[i].description, "FileMaker script \""))
                continue;
            out.source.starts[g].push_back({static_cast<std::uint32_t>(i), list[i].timestamp});
            if (i + 1 == list.size() || list[i + 1].eventId == kScheduleStarted) running[g] = 1;
        }
        schedules->names[g] = qs(groups[g].key);
    });
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (running[g]) out.runningNames.push_back(schedules->names[g].toStdString());

    out.source.make = [schedules](std::size_t g, const SessionStarts& starts, std::size_t first,
                                  std::size_t last, const PlaceSession& place) {
        const std::vector<ScheduleEvent>& list = schedules->groups.groups()[g].members;
        SharedTexts texts;
        for (std::size_t k = first; k < last; ++k) {
            const std::size_t i = starts[k].at;
            GanttSession s;
            s.sessionType = GanttSessionType::schedule;
            s.scriptName = texts(*quotedAfter(list[i].description, "FileMaker script \""));
            s.scheduleName = schedules->names[g];
            s.startTime = list[i].timestamp;
            s.status = GanttSessionStatus::running;
            for (std::size_t j = i + 1; j < list.size(); ++j) {
                const ScheduleEvent& e = list[j];
                if (e.eventId == kScheduleStarted) break; // even an unreadable start ends the scan
                s.endTime = e.timestamp;
                if (e.eventId == kScheduleTimeLimit) {
                    s.status = GanttSessionStatus::timeout;
                    continue;
                }
                if (e.eventId == kScheduleScriptError) {
                    s.status = GanttSessionStatus::scriptingError;
                    s.scriptingErrorCode = parseScriptingErrorCode(e.description);
                } else if (isAbortEvent(e.eventId)) {
                    s.status = GanttSessionStatus::aborted;
                    s.abortReason = parseAbortReason(e.description);
                } else if (e.eventId == kScheduleCompleted) {
                    if (s.status != GanttSessionStatus::timeout) s.status = GanttSessionStatus::completed;
                }
                break;
            }
            place(k, std::move(s));
        }
    };
    return out;
}

} // namespace

std::vector<GanttSession> buildScheduleSessions(const EntryView<EventLogEntry>& events) {
    const ScheduleSource schedules = scheduleSource(events);
    return makeSessions({&schedules.source}, false);
}

namespace {

// One connection of a schedule's script client.
struct AccessWindow {
    EpochMs connectTime = 0;
    std::optional<EpochMs> disconnectTime;
    DatabaseTracker databases;
};

// The connections of one client, in order of connection (so of connect time).
std::vector<AccessWindow> connectionWindows(std::vector<std::uint32_t>& rows,
                                            const EntryView<AccessLogEntry>& access) {
    sortByTime(rows, access);
    std::vector<AccessWindow> windows;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (access[rows[k]].eventId != kConnect) continue;
        AccessWindow w;
        w.connectTime = access[rows[k]].timestamp;
        for (std::size_t j = k + 1; j < rows.size(); ++j) {
            const AccessLogEntry& e = access[rows[j]];
            if (e.eventId == kConnect) break;
            if (e.eventId == kDisconnect) {
                w.disconnectTime = e.timestamp;
                break;
            }
            if (e.eventId == kOpenDatabase && e.database)
                w.databases.open(e.database.value(), e.timestamp);
            else if (e.eventId == kCloseDatabase && e.database)
                w.databases.close(e.database.value(), e.timestamp);
        }
        w.databases.closeAll(w.disconnectTime);
        windows.push_back(std::move(w));
    }
    return windows;
}

} // namespace

void findRunningSchedules(std::vector<GanttSession>& sessions, std::vector<RunningSchedule>& running) {
    for (GanttSession& s : sessions)
        if (s.status == GanttSessionStatus::running && s.scheduleName)
            running.push_back({&s, s.scheduleName->toStdString()});
}

namespace {

// The schedule names of the running sessions, to pick their script clients.
std::unordered_set<std::string_view> namesOf(const std::vector<RunningSchedule>& running) {
    std::unordered_set<std::string_view> names;
    for (const RunningSchedule& r : running)
        names.insert(r.name);
    return names;
}

} // namespace

void enrichScheduleSessions(std::vector<GanttSession>& schedules, const EntryView<AccessLogEntry>& access) {
    // The running sessions and their schedule names in UTF-8, to compare with
    // the entries' texts.
    std::vector<RunningSchedule> running;
    findRunningSchedules(schedules, running);
    if (running.empty()) return;
    const std::unordered_set<std::string_view> names = namesOf(running);
    AccessGroups groups = groupAccess(access, {.scheduleNames = &names});
    enrichScheduleSessions(running, access, groups);
}

void enrichScheduleSessions(const std::vector<RunningSchedule>& running,
                            const EntryView<AccessLogEntry>& access, AccessGroups& groups) {
    if (running.empty()) return;
    // Only the clients named like a running schedule can complete one.
    OrderedGroups<std::uint32_t>& clients = groups.scheduleClients;
    std::unordered_map<std::string_view, std::vector<AccessWindow>> windowsByName;
    for (auto& group : clients.groups()) {
        std::vector<AccessWindow> windows = connectionWindows(group.members, access);
        if (!windows.empty()) windowsByName.emplace(group.key, std::move(windows));
    }
    if (windowsByName.empty()) return;

    SharedTexts texts;
    for (const RunningSchedule& r : running) {
        const auto found = windowsByName.find(r.name);
        if (found == windowsByName.end()) continue;
        const GanttSession& old = *r.session;
        std::vector<AccessWindow>& windows = found->second;
        // The windows are in connect order: the first one within the tolerance
        // is the first whose connect lies after start - 5 s.
        auto it = std::upper_bound(windows.begin(), windows.end(), old.startTime - kMatchTolerance,
                                   [](EpochMs t, const AccessWindow& w) { return t < w.connectTime; });
        // A connection that closed before the run began cannot be the run's.
        while (it != windows.end() && it->connectTime < old.startTime + kMatchTolerance &&
               it->disconnectTime && *it->disconnectTime < old.startTime)
            ++it;
        if (it == windows.end() || it->connectTime >= old.startTime + kMatchTolerance) continue;
        if (!it->disconnectTime) continue; // no other window is tried

        GanttSession s;
        s.sessionType = old.sessionType;
        s.scriptName = old.scriptName;
        s.scheduleName = old.scheduleName;
        s.accountName = old.accountName;
        s.sessionNumber = old.sessionNumber;
        s.startTime = old.startTime;
        s.endTime = it->disconnectTime;
        s.databases = it->databases.distinctNames(texts);
        s.databaseWindows = it->databases.sortedWindows(texts);
        s.status = GanttSessionStatus::completed;
        *r.session = std::move(s);
    }
}

std::vector<GanttSession> makeSessions(std::initializer_list<const SessionSource*> sources, bool byStart) {
    // The place of every session in the sources' order.
    std::vector<std::vector<std::uint32_t>> bases;
    std::uint32_t total = 0;
    for (const SessionSource* source : sources) {
        std::vector<std::uint32_t>& base = bases.emplace_back();
        for (const SessionStarts& group : source->starts) {
            base.push_back(total);
            total += static_cast<std::uint32_t>(group.size());
        }
    }
    // By start: the order is found on small (start, place) records, which
    // are all different, sorted in slices on all cores, then merged.
    std::vector<std::uint32_t> position;
    if (byStart) {
        struct Place {
            EpochMs start;
            std::uint32_t place;
            bool operator<(const Place& o) const {
                return std::tie(start, place) < std::tie(o.start, o.place);
            }
        };
        std::vector<Place> order;
        order.reserve(total);
        for (const SessionSource* source : sources)
            for (const SessionStarts& group : source->starts)
                for (const SessionStart& start : group)
                    order.push_back({start.time, static_cast<std::uint32_t>(order.size())});
        constexpr std::size_t kSlice = 32 * 1024;
        const std::size_t slices = std::clamp<std::size_t>(total / kSlice, 1, parallelWorkers());
        const auto bound = [&](std::size_t k) {
            return order.begin() + static_cast<std::ptrdiff_t>(total * k / slices);
        };
        runInParallel(slices, [&](std::size_t k) { std::sort(bound(k), bound(k + 1)); });
        for (std::size_t width = 1; width < slices; width *= 2) {
            const std::size_t pairs = (slices + 2 * width - 1) / (2 * width);
            runInParallel(pairs, [&](std::size_t k) {
                const std::size_t first = 2 * width * k;
                if (first + width >= slices) return;
                std::inplace_merge(bound(first), bound(first + width),
                                   bound(std::min(slices, first + 2 * width)));
            });
        }
        position.resize(total);
        for (std::uint32_t rank = 0; rank < total; ++rank)
            position[order[rank].place] = rank;
    }

    // The list, its memory backed in advance: sessions are large, and the
    // first writes would otherwise stop for the kernel page by page.
    std::vector<GanttSession> out;
    reserveLarge(out, total);
    prefaultForWrite(out.data(), std::size_t{total} * sizeof(GanttSession));
    out.resize(total);

    // Every session on its own task, also when there are few groups: the
    // starts of a large group are cut into runs.
    constexpr std::size_t kStartsPerTask = 2048;
    struct Run {
        std::size_t source;
        std::size_t group;
        std::size_t first;
        std::size_t last;
    };
    std::vector<Run> runs;
    std::size_t s = 0;
    for (const SessionSource* source : sources) {
        for (std::size_t g = 0; g < source->starts.size(); ++g)
            for (std::size_t first = 0; first < source->starts[g].size(); first += kStartsPerTask)
                runs.push_back({s, g, first, std::min(source->starts[g].size(), first + kStartsPerTask)});
        ++s;
    }
    runInParallel(runs.size(), [&](std::size_t r) {
        const Run& run = runs[r];
        const SessionSource& source = *sources.begin()[run.source];
        const std::uint32_t base = bases[run.source][run.group];
        source.make(run.group, source.starts[run.group], run.first, run.last,
                    [&](std::size_t k, GanttSession&& session) {
                        const std::uint32_t place = base + static_cast<std::uint32_t>(k);
                        out[byStart ? position[place] : place] = std::move(session);
                    });
    });
    return out;
}

std::vector<GanttSession> buildSessions(const EntryView<EventLogEntry>& events,
                                        const EntryView<AccessLogEntry>& access) {
    return *buildSessions(events, access, {});
}

std::optional<std::vector<GanttSession>> buildSessions(const EntryView<EventLogEntry>& events,
                                                       const EntryView<AccessLogEntry>& access,
                                                       const std::function<bool()>& cancelled) {
    const auto stop = [&] { return cancelled && cancelled(); };
    const ScheduleSource schedules = scheduleSource(events);
    std::unordered_set<std::string_view> names;
    for (const std::string& name : schedules.runningNames)
        names.insert(name);
    if (stop()) return std::nullopt;
    AccessGroups groups =
        groupAccess(access, {.scheduleNames = names.empty() ? nullptr : &names, .psos = true, .users = true});
    if (stop()) return std::nullopt;
    const SessionSource psos = psosSource(access, groups);
    if (stop()) return std::nullopt;
    const SessionSource clients = clientSource(access, events, groups);
    if (stop()) return std::nullopt;
    std::vector<GanttSession> sessions = makeSessions({&schedules.source, &psos, &clients}, true);
    // Runs still open are completed from their script clients' connections
    // in place: their start, and so their place, stays.
    if (!names.empty()) {
        if (stop()) return std::nullopt;
        std::vector<RunningSchedule> running;
        findRunningSchedules(sessions, running);
        enrichScheduleSessions(running, access, groups);
    }
    return sessions;
}

bool scheduleMessagesUnread(const EntryView<EventLogEntry>& events,
                            const std::vector<GanttSession>& sessions) {
    const bool anySchedule = std::any_of(sessions.begin(), sessions.end(), [](const GanttSession& s) {
        return s.sessionType == GanttSessionType::schedule;
    });
    if (anySchedule) return false;
    return std::any_of(events.begin(), events.end(),
                       [](const EventLogEntry& e) { return e.eventId == kScheduleStarted; });
}

} // namespace quorvane::GanttDataBuilder
