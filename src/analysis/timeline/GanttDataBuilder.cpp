// Session building and the schedule runs of the Event log, with their
// completion from the Access log.

#include "analysis/timeline/GanttDataBuilder.h"

#include "analysis/EntrySegments.h"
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

SessionParts scheduleParts(const EntryView<EventLogEntry>& events) {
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
    OrderedGroups<ScheduleEvent> groups = std::move(found.front());
    for (std::size_t k = 1; k < found.size(); ++k)
        for (const auto& g : found[k].groups())
            groups.append(g.key, g.members);

    // Each schedule's events in time order, and its starts.
    auto& schedules = groups.groups();
    std::vector<SessionStarts> starts(schedules.size());
    std::vector<QString> scheduleNames(schedules.size());
    runInParallel(schedules.size(), [&](std::size_t g) {
        std::vector<ScheduleEvent>& list = schedules[g].members;
        std::stable_sort(list.begin(), list.end(), [](const ScheduleEvent& a, const ScheduleEvent& b) {
            return a.timestamp < b.timestamp;
        });
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].eventId == kScheduleStarted) starts[g].push_back(static_cast<std::uint32_t>(i));
        scheduleNames[g] = qs(schedules[g].key);
    });

    // The runs, on all cores, in the order the schedules first appear.
    return sessionsByRuns(
        starts, [&](std::size_t g, std::size_t first, std::size_t last, std::vector<GanttSession>& out) {
            const std::vector<ScheduleEvent>& list = schedules[g].members;
            SharedTexts texts;
            for (std::size_t k = first; k < last; ++k) {
                const std::size_t i = starts[g][k];
                const auto script = quotedAfter(list[i].description, "FileMaker script \"");
                if (!script) continue; // makes no run; its group's later events still pair with later starts
                GanttSession s;
                s.sessionType = GanttSessionType::schedule;
                s.scriptName = texts(*script);
                s.scheduleName = scheduleNames[g];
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
                out.push_back(std::move(s));
            }
        });
}

std::vector<GanttSession> buildScheduleSessions(const EntryView<EventLogEntry>& events) {
    SessionParts parts = scheduleParts(events);
    return concatenate(parts);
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

std::vector<GanttSession> concatenate(SessionParts& parts) {
    std::size_t total = 0;
    for (const std::vector<GanttSession>& part : parts)
        total += part.size();
    std::vector<GanttSession> out;
    reserveLarge(out, total);
    for (std::vector<GanttSession>& part : parts)
        out.insert(out.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    parts.clear();
    return out;
}

std::vector<GanttSession> mergeByStart(SessionParts& parts) {
    // The start order is found on small (start, part, place) records, which
    // are all different: sorted in slices on all cores, then merged. Each
    // session then moves once, straight to its place, in slices on all cores
    // too. Sessions are large: the memory of the list is backed in advance,
    // so that the moves do not stop for the kernel page by page.
    struct Place {
        EpochMs start;
        std::uint32_t part;
        std::uint32_t index;
        bool operator<(const Place& o) const {
            return std::tie(start, part, index) < std::tie(o.start, o.part, o.index);
        }
    };
    std::size_t total = 0;
    for (const std::vector<GanttSession>& part : parts)
        total += part.size();
    std::vector<Place> order;
    order.reserve(total);
    for (std::size_t p = 0; p < parts.size(); ++p)
        for (std::size_t i = 0; i < parts[p].size(); ++i)
            order.push_back(
                {parts[p][i].startTime, static_cast<std::uint32_t>(p), static_cast<std::uint32_t>(i)});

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

    std::vector<GanttSession> out;
    reserveLarge(out, total);
    prefaultForWrite(out.data(), total * sizeof(GanttSession));
    out.resize(total);
    const std::size_t moves = (total + kSlice - 1) / kSlice;
    runInParallel(moves, [&](std::size_t k) {
        const std::size_t last = std::min(total, (k + 1) * kSlice);
        for (std::size_t i = k * kSlice; i < last; ++i)
            out[i] = std::move(parts[order[i].part][order[i].index]);
    });
    runInParallel(parts.size(), [&](std::size_t p) { std::vector<GanttSession>().swap(parts[p]); });
    parts.clear();
    return out;
}

std::vector<GanttSession> buildSessions(const EntryView<EventLogEntry>& events,
                                        const EntryView<AccessLogEntry>& access) {
    SessionParts parts = scheduleParts(events);
    std::vector<RunningSchedule> running;
    for (std::vector<GanttSession>& part : parts)
        findRunningSchedules(part, running);
    const std::unordered_set<std::string_view> names = namesOf(running);
    AccessGroups groups = groupAccess(
        access, {.scheduleNames = running.empty() ? nullptr : &names, .psos = true, .users = true});
    enrichScheduleSessions(running, access, groups);
    SessionParts psos = psosParts(access, groups);
    std::move(psos.begin(), psos.end(), std::back_inserter(parts));
    SessionParts clients = clientParts(access, events, groups);
    std::move(clients.begin(), clients.end(), std::back_inserter(parts));
    return mergeByStart(parts);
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
