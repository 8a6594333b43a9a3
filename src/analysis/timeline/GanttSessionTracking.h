#pragma once

// Pieces the session builders share (GanttDataBuilder*.cpp only): entries of
// a group in time order, and the databases a session holds open while it is
// read. Database names are views into the entries' texts until the session
// is made.

#include "analysis/DatabaseName.h"
#include "analysis/timeline/GanttSession.h"
#include "model/EntryView.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace quorvane::gantt_detail {

inline constexpr std::int64_t kConnect = 638;
inline constexpr std::int64_t kDisconnect = 22;
inline constexpr std::int64_t kOpenDatabase = 94;
inline constexpr std::int64_t kCloseDatabase = 98;

inline constexpr std::string_view kScriptMarker = "FileMaker Script";
inline constexpr std::string_view kScriptSuffix = " (FileMaker Script)";

inline bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

// The text before the first `marker`, or all of it.
inline std::string_view before(std::string_view text, std::string_view marker) {
    const std::size_t at = text.find(marker);
    return at == std::string_view::npos ? text : text.substr(0, at);
}

inline QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

inline std::optional<QString> optionalText(const OptText& text) {
    if (!text) return std::nullopt;
    return text.value().toQString();
}

// Positions of a group's entries (into the entry view) in ascending order of
// timestamp; equal timestamps keep their log order.
template <typename E> void sortByTime(std::vector<std::uint32_t>& rows, const EntryView<E>& entries) {
    const auto earlier = [&](std::uint32_t a, std::uint32_t b) {
        return entries[a].timestamp < entries[b].timestamp;
    };
    // Logs are written in time order: most groups need no sort at all.
    if (std::is_sorted(rows.begin(), rows.end(), earlier)) return;
    std::stable_sort(rows.begin(), rows.end(), earlier);
}

// Groups keyed by a text, in order of first appearance.
template <typename Member> class OrderedGroups {
public:
    std::vector<Member>& operator[](std::string_view key) {
        auto [it, added] = index_.try_emplace(key, groups_.size());
        if (added) groups_.push_back({key, {}});
        return groups_[it->second].members;
    }
    struct Group {
        std::string_view key;
        std::vector<Member> members;
    };
    std::vector<Group>& groups() { return groups_; }
    // Appends `members` to the group of `key` (made at the end when new).
    void append(std::string_view key, const std::vector<Member>& members) {
        std::vector<Member>& into = (*this)[key];
        into.insert(into.end(), members.begin(), members.end());
    }
    const std::vector<Member>* membersOf(std::string_view key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &groups_[it->second].members;
    }

private:
    std::unordered_map<std::string_view, std::size_t> index_;
    std::vector<Group> groups_;
};

// The texts of the sessions one task makes: equal texts (a user's account,
// a database's name) are one shared QString, made once, not once per session.
class SharedTexts {
public:
    const QString& operator()(std::string_view text) {
        auto [it, added] = texts_.try_emplace(text);
        if (added) it->second = qs(text);
        return it->second;
    }
    std::optional<QString> optional(const OptText& text) {
        if (!text) return std::nullopt;
        return (*this)(text.value().view());
    }

private:
    std::unordered_map<std::string_view, QString> texts_;
};

// The databases of one session while its entries are read: the names opened
// (repeats kept), the ones open now with their opening time, and the windows
// made so far. "Orders.fmp12" and "Orders" are one database, named "Orders".
// A session holds few databases at once: they are looked up in a list until
// there are many.
class DatabaseTracker {
public:
    void open(std::string_view name, EpochMs at) {
        name = databaseGroupName(name);
        opened_.push_back(name);
        const std::size_t i = find(name);
        if (i != kNone) {
            open_[i].since = at; // an opening never closed is replaced
            return;
        }
        open_.push_back({name, at, true});
        if (!index_.empty())
            index_.emplace(name, open_.size() - 1);
        else if (open_.size() > kListed)
            for (std::size_t k = 0; k < open_.size(); ++k)
                if (open_[k].live) index_.emplace(open_[k].name, k);
    }
    // False when the database is not open.
    bool close(std::string_view name, EpochMs at) {
        name = databaseGroupName(name);
        const std::size_t i = find(name);
        if (i == kNone) return false;
        Open& o = open_[i];
        windows_.push_back({o.name, o.since, at});
        o.live = false;
        if (!index_.empty()) index_.erase(name);
        return true;
    }
    // Every database still open gets a window closing at `at` (none: no close time).
    void closeAll(std::optional<EpochMs> at) {
        for (const Open& o : open_)
            if (o.live) windows_.push_back({o.name, o.since, at});
        open_.clear();
        index_.clear();
    }

    // Distinct names in ascending order of their Unicode scalar values: the
    // byte order of UTF-8 is that order.
    std::vector<QString> distinctNames(SharedTexts& texts) {
        std::vector<std::string_view>& names = opened_;
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        std::vector<QString> out;
        out.reserve(names.size());
        for (std::string_view n : names)
            out.push_back(texts(n));
        return out;
    }
    // The windows in ascending order of opening time (stable).
    std::vector<DatabaseWindow> sortedWindows(SharedTexts& texts) const {
        std::vector<DatabaseWindow> out;
        out.reserve(windows_.size());
        for (const Window& w : windows_)
            out.push_back({texts(w.name), w.open, w.close});
        std::stable_sort(out.begin(), out.end(), [](const DatabaseWindow& a, const DatabaseWindow& b) {
            return a.openTime < b.openTime;
        });
        return out;
    }
    bool hasOpened() const { return !opened_.empty(); }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    static constexpr std::size_t kListed = 16; // more than this: looked up in index_

    std::size_t find(std::string_view name) const {
        if (index_.empty()) {
            for (std::size_t i = 0; i < open_.size(); ++i)
                if (open_[i].live && open_[i].name == name) return i;
            return kNone;
        }
        const auto it = index_.find(name);
        return it == index_.end() ? kNone : it->second;
    }

    struct Open {
        std::string_view name;
        EpochMs since;
        bool live;
    };
    struct Window {
        std::string_view name;
        EpochMs open;
        std::optional<EpochMs> close;
    };
    std::vector<std::string_view> opened_;
    std::vector<Open> open_;
    std::unordered_map<std::string_view, std::size_t> index_;
    std::vector<Window> windows_;
};

// Where one session of a group begins: the position of its first entry (in
// the group's rows or events, in time order) and the session's start time.
struct SessionStart {
    std::uint32_t at;
    EpochMs time;
};
using SessionStarts = std::vector<SessionStart>;

// Hands a made session to its place: the number of its start in its group.
using PlaceSession = std::function<void(std::size_t, GanttSession&&)>;

// The sessions of one builder before they are made: where each group's
// sessions begin, and how to make them. Every session depends only on the
// entries from its own start on, so make(group, starts, first, last, place)
// makes the sessions of starts[first, last) of one group, one per start, and
// may run for several runs of one group at once.
struct SessionSource {
    std::vector<SessionStarts> starts;
    std::function<void(std::size_t, const SessionStarts&, std::size_t, std::size_t, const PlaceSession&)>
        make;
};

} // namespace quorvane::gantt_detail

namespace quorvane::GanttDataBuilder {

// The Access entries each builder reads (positions in the view), grouped by
// client in order of first appearance: found in one pass over the entries,
// split across cores, instead of one pass per builder.
struct AccessGroups {
    gantt_detail::OrderedGroups<std::uint32_t> scheduleClients; // script clients of running schedules
    gantt_detail::OrderedGroups<std::uint32_t> psosClients;     // script runs at a client's request
    gantt_detail::OrderedGroups<std::uint32_t> users;           // ordinary clients' connections
};
struct AccessGrouping {
    const std::unordered_set<std::string_view>* scheduleNames = nullptr; // none: no schedule clients
    bool psos = false;
    bool users = false;
};
AccessGroups groupAccess(const EntryView<AccessLogEntry>& access, const AccessGrouping& what);

// The sessions of the sources, made on all cores straight into their places
// in one list backed with memory in advance: the sources one after another,
// or (byStart) in ascending order of start, equal starts in that order.
std::vector<GanttSession> makeSessions(std::initializer_list<const gantt_detail::SessionSource*> sources,
                                       bool byStart);

// A running schedule session and its schedule's name in UTF-8.
struct RunningSchedule {
    GanttSession* session;
    std::string name;
};
// The running schedule sessions of `sessions`, appended to `running`.
void findRunningSchedules(std::vector<GanttSession>& sessions, std::vector<RunningSchedule>& running);

// The builders' sources, each from its groups of groupAccess. A source reads
// `access` and `groups` while it makes its sessions: both must outlive it.
gantt_detail::SessionSource psosSource(const EntryView<AccessLogEntry>& access, AccessGroups& groups);
gantt_detail::SessionSource clientSource(const EntryView<AccessLogEntry>& access,
                                         const EntryView<EventLogEntry>& events, AccessGroups& groups);
void enrichScheduleSessions(const std::vector<RunningSchedule>& running,
                            const EntryView<AccessLogEntry>& access, AccessGroups& groups);

} // namespace quorvane::GanttDataBuilder
