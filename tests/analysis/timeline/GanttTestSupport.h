#pragma once

// Hand-made Event and Access entries for the session builders. Texts live in
// a deque owned by the fixture, so the entries' views stay valid for a test.

#include "analysis/timeline/GanttDataBuilder.h"
#include "model/LogEntryList.h"

#include <QDateTime>
#include <QTimeZone>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvane::test {

// Milliseconds of a UTC wall-clock time on 5 March 2024 ("10:00:05" or
// "10:00:05.250"); a leading "+1 " moves it to the next day.
inline EpochMs at(const char* clock) {
    QString text = QString::fromLatin1(clock);
    int dayOffset = 0;
    if (text.startsWith(QStringLiteral("+1 "))) {
        dayOffset = 1;
        text = text.mid(3);
    }
    const QTime time = QTime::fromString(
        text, text.contains(QLatin1Char('.')) ? QStringLiteral("HH:mm:ss.zzz") : QStringLiteral("HH:mm:ss"));
    return QDateTime(QDate(2024, 3, 5).addDays(dayOffset), time, QTimeZone::utc()).toMSecsSinceEpoch();
}

// The optional fields of an Access entry; the message text is "line" unless given.
struct AccessFields {
    const char* type = nullptr;
    const char* database = nullptr;
    const char* account = nullptr;
    const char* ip = nullptr;
    std::string description = "line";
};

class GanttEntries {
public:
    Text keep(std::string text) { return Text(std::string_view(texts_.emplace_back(std::move(text)))); }
    OptText keepOpt(const char* text) { return text ? OptText(keep(text)) : OptText(); }

    // An Event log line with its message text.
    GanttEntries& event(const char* clock, std::int64_t id, std::string description) {
        EventLogEntry e;
        e.timestamp = at(clock);
        e.eventId = id;
        e.description = keep(std::move(description));
        events_.push_back(e);
        return *this;
    }
    // A schedule event: `Schedule "<name>" <rest>`.
    GanttEntries& schedule(const char* clock, std::int64_t id, const std::string& name,
                           const std::string& rest) {
        return event(clock, id, "Schedule \"" + name + "\" " + rest);
    }
    // A schedule start naming its script.
    GanttEntries& start(const char* clock, const std::string& name, const std::string& script) {
        return schedule(clock, 689, name, "has started FileMaker script \"" + script + "\".");
    }

    GanttEntries& access(const char* clock, std::int64_t id, const char* client, AccessFields fields = {}) {
        AccessLogEntry e;
        e.timestamp = at(clock);
        e.eventId = id;
        e.clientName = keepOpt(client);
        e.clientType = keepOpt(fields.type);
        e.database = keepOpt(fields.database);
        e.accountName = keepOpt(fields.account);
        e.ipAddress = keepOpt(fields.ip);
        e.description = keep(fields.description);
        access_.push_back(e);
        return *this;
    }
    // An entry of a server-side script client (its message names "FileMaker Script").
    GanttEntries& script(const char* clock, std::int64_t id, const char* client,
                         const char* database = nullptr, const char* account = nullptr) {
        return access(clock, id, client,
                      {.type = "PSoS",
                       .database = database,
                       .account = account,
                       .description = "Client \"x (FileMaker Script)\" line"});
    }

    EntryView<EventLogEntry> events() const { return viewOf(events_); }
    EntryView<AccessLogEntry> accessEntries() const { return viewOf(access_); }

    template <typename E> static EntryView<E> viewOf(std::vector<E> rows) {
        auto list = std::make_shared<const LogEntryList>(EntryVector(std::move(rows)),
                                                         std::vector<LogEntryList::Owner>{});
        return EntryView<E>(FilteredEntries(list, nullptr));
    }

private:
    std::deque<std::string> texts_;
    std::vector<EventLogEntry> events_;
    std::vector<AccessLogEntry> access_;
};

inline QString q(const char* s) {
    return QString::fromUtf8(s);
}

// Session times as clock texts, for readable expectations.
inline std::string clockOf(EpochMs ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc())
        .toString(QStringLiteral("HH:mm:ss"))
        .toStdString();
}
inline std::string clockOf(const std::optional<EpochMs>& ms) {
    return ms ? clockOf(*ms) : std::string("none");
}

// "Sales 10:00:01-10:00:05", "Stock 10:00:02-open".
inline std::vector<std::string> windowTexts(const GanttSession& s) {
    std::vector<std::string> out;
    for (const DatabaseWindow& w : s.databaseWindows)
        out.push_back(w.name.toStdString() + " " + clockOf(w.openTime) + "-" +
                      (w.closeTime ? clockOf(*w.closeTime) : std::string("open")));
    return out;
}

inline std::vector<std::string> names(const std::vector<QString>& list) {
    std::vector<std::string> out;
    for (const QString& s : list)
        out.push_back(s.toStdString());
    return out;
}

} // namespace quorvane::test
