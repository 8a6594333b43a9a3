/*
 * Condenses the entries of one log into a few figures for a model. logTypeAISummary picks the
 * function for the log type, and that function walks the entries once, gathering sums, extremes,
 * distinct names or tallies, before it formats its lines. Tally does the counting by key and the
 * ranking. Names are held as views while counting and are turned into bounded text only when a
 * line is written, so the entries' text must stay in place until the function returns.
 */
#include "ai/context/ContextSummaries.h"

#include "ai/context/AIContextFormat.h"
#include "analysis/TopCallStatsAnalysis.h"
#include "model/Formatting.h"
#include "model/Numeric.h"

#include <QStringList>
#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace quorvane {

namespace {

using L = QLatin1StringView;

// A name read from the log, bounded as every outside text sent to a model.
QString text(std::string_view utf8) {
    return boundedText(utf8);
}

// Counts (or sums) per key, keeping the order in which keys first appear.
template <typename Key, typename Hash = std::hash<Key>> class Tally {
public:
    void add(const Key& key, std::int64_t amount = 1) {
        // The row count before the append is the index the new row will get: a third distinct key
        // gets slot 2. For a known key try_emplace changes nothing and returns the existing slot.
        const auto [it, inserted] = slots_.try_emplace(key, rows_.size());
        if (inserted) rows_.push_back({key, 0});
        // Taken after the append, because push_back may move the rows and leave an earlier
        // reference dangling.
        std::int64_t& total = rows_[it->second].second;
        total = saturatingAdd(total, amount);
    }
    bool empty() const { return rows_.empty(); }
    // Largest first; equal totals in order of first appearance.
    std::vector<std::pair<Key, std::int64_t>> ranked() const {
        // A copy is sorted, as slots_ refers to rows by index and sorting them in place would send
        // later additions to the wrong keys.
        auto out = rows_;
        std::stable_sort(out.begin(), out.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        return out;
    }

private:
    std::unordered_map<Key, std::size_t, Hash> slots_;
    std::vector<std::pair<Key, std::int64_t>> rows_;
};

template <typename E, typename F> void each(const EntryView<E>& entries, F&& f) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        f(entries[i]);
}

QString verdictArrow(const QString& verdict) {
    return QStringLiteral(" \u2192 ") + verdict;
}

} // namespace

QString statsAISummary(const EntryView<StatsEntry>& entries) {
    // Beyond skipping an empty block, this return protects the read of the first entry and the
    // division by the entry count below.
    if (entries.empty()) return QString();
    const auto& first = entries[0];
    // The extremes start from the first entry, not from 0: a minimum started at 0 would never rise
    // to the real lowest percentage.
    double cacheSum = 0, elapsedSum = 0;
    double cacheMin = first.cacheHitPercent, elapsedMax = first.elapsedTimePerCall,
           callsMax = first.remoteCallsSec;
    std::int64_t proMax = first.proClients;
    each(entries, [&](const StatsEntry& e) {
        cacheSum += e.cacheHitPercent;
        elapsedSum += e.elapsedTimePerCall;
        cacheMin = std::min<double>(cacheMin, e.cacheHitPercent);
        elapsedMax = std::max<double>(elapsedMax, e.elapsedTimePerCall);
        callsMax = std::max<double>(callsMax, e.remoteCallsSec);
        proMax = std::max<std::int64_t>(proMax, e.proClients);
    });
    const double n = static_cast<double>(entries.size());
    const double cacheMean = cacheSum / n;
    const double elapsedMean = elapsedSum / n;
    // Judged on the mean alone, so a single low reading shows in the minimum but need not change
    // the verdict. The unrounded mean is compared: 98.96 prints as 99.0% and is still ACCEPTABLE.
    const QString cacheVerdict = cacheMean >= 99.0   ? QStringLiteral("GOOD")
                                 : cacheMean >= 95.0 ? QStringLiteral("ACCEPTABLE")
                                                     : QStringLiteral("POOR \u2014 needs more RAM");
    // These limits are exclusive, unlike the cache ones: a mean of exactly 5000 is OK and exactly
    // 25000 is SLOW.
    const QString elapsedVerdict = elapsedMean > 25000.0  ? QStringLiteral("VERY SLOW")
                                   : elapsedMean > 5000.0 ? QStringLiteral("SLOW")
                                                          : QStringLiteral("OK");
    const QStringList lines{
        L("- Cache hit: avg ") + formatFixed(cacheMean, 1) + L("%, min ") + formatFixed(cacheMin, 1) +
            L("%") + verdictArrow(cacheVerdict),
        L("- Pro clients: peak ") + QString::number(proMax),
        L("- Calls/sec: peak ") + formatFixed(callsMax, 1),
        L("- Elapsed/call: avg ") + formatDuration(saturatingToInt64(elapsedMean)) + L(", peak ") +
            formatDuration(saturatingToInt64(elapsedMax)) + verdictArrow(elapsedVerdict),
    };
    return lines.join(QLatin1Char('\n'));
}

QString eventAISummary(const EntryView<EventLogEntry>& entries) {
    if (entries.empty()) return QString();
    Tally<Severity> severities;
    Tally<EventCategory> categories;
    each(entries, [&](const EventLogEntry& e) {
        severities.add(e.severity);
        categories.add(e.category);
    });
    QStringList lines;
    // Each severity that occurs gets a line, while the categories below stop at the five most
    // frequent.
    for (const auto& [severity, count] : severities.ranked())
        lines << L("- ") + text(rawValue(severity)) + L(": ") + formatDecimal(count);
    const auto ranked = categories.ranked();
    for (std::size_t i = 0; i < ranked.size() && i < 5; ++i)
        lines << L("- ") + text(rawValue(ranked[i].first)) + L(": ") + formatDecimal(ranked[i].second);
    return lines.join(QLatin1Char('\n'));
}

QString accessAISummary(const EntryView<AccessLogEntry>& entries) {
    if (entries.empty()) return QString();
    // Names are told apart by their exact bytes, so two spellings that differ only in case count
    // as two.
    std::unordered_set<std::string_view> users, databases;
    std::int64_t connects = 0, denied = 0;
    each(entries, [&](const AccessLogEntry& e) {
        // An entry without a client name or database adds nothing to that set but still counts by
        // its action below.
        if (e.clientName) users.insert((*e.clientName).view());
        if (e.database) databases.insert((*e.database).view());
        if (e.action == AccessAction::connect) ++connects;
        if (e.action == AccessAction::denied) ++denied;
    });
    QStringList lines{
        L("- Unique users: ") + QString::number(users.size()),
        L("- Unique databases: ") + QString::number(databases.size()),
        L("- Total connections: ") + QString::number(connects),
    };
    // The line is left out when nothing was denied; the other three are written even at 0.
    if (denied >= 1) lines << L("- Denied attempts: ") + QString::number(denied);
    return lines.join(QLatin1Char('\n'));
}

QString topCallStatsAISummary(const EntryView<TopCallStatsEntry>& entries) {
    if (entries.empty()) return QString();
    // The largest value starts from the first entry, which the check above guarantees to exist.
    std::int64_t totalElapsed = 0, totalWait = 0, totalIO = 0, largest = entries[0].elapsedTime;
    std::int64_t slow = 0, verySlow = 0;
    Tally<std::string_view> byClient, byOperation;
    each(entries, [&](const TopCallStatsEntry& e) {
        // Saturating sums stop at the limit of the integer type; plain signed overflow would be
        // undefined behaviour.
        totalElapsed = saturatingAdd(totalElapsed, e.elapsedTime);
        totalWait = saturatingAdd(totalWait, e.waitTime);
        totalIO = saturatingAdd(totalIO, e.ioTime);
        largest = std::max<std::int64_t>(largest, e.elapsedTime);
        // As the Top Call Stats screen counts them, limits included.
        if (e.elapsedTime >= kSlowCallThreshold) ++slow;
        // A very slow call counts in both figures: one of 1.5 s raises slow and verySlow.
        if (e.elapsedTime >= kVerySlowCallThreshold) ++verySlow;
        // The tallies add up elapsed time, not calls. A client with ten calls of 300 ms (3 s in
        // total) therefore ranks above one with a single call of 2 s.
        byClient.add(e.clientName.view(), e.elapsedTime);
        byOperation.add(e.operation.view(), e.elapsedTime);
    });
    // Integer division drops the fraction: a total of 1000 over 3 entries gives 333.
    const std::int64_t mean = totalElapsed / static_cast<std::int64_t>(entries.size());
    double waitShare = 0, ioShare = 0;
    // With no elapsed time both shares stay 0, processing becomes 100, and it is named as the
    // bottleneck.
    if (totalElapsed > 0) {
        waitShare = static_cast<double>(totalWait) / static_cast<double>(totalElapsed) * 100.0;
        ioShare = static_cast<double>(totalIO) / static_cast<double>(totalElapsed) * 100.0;
    }
    const double processingShare = std::max(0.0, 100.0 - waitShare - ioShare);
    // A tie for the largest share names processing.
    QString bottleneck;
    // Wait or I/O must beat both other shares. Shares of 45, 25 and 30 name wait; 40, 40 and 20
    // name processing, shown with its own 20. The parenthesis opened in each branch is closed
    // where the line is written below.
    if (waitShare > ioShare && waitShare > processingShare)
        bottleneck = L("Wait/record locks (") + formatFixed(waitShare, 0);
    else if (ioShare > waitShare && ioShare > processingShare)
        bottleneck = L("I/O/disk (") + formatFixed(ioShare, 0);
    else
        bottleneck = L("Processing/network (") + formatFixed(processingShare, 0);
    // Each entry adds to both tallies, so neither ranking is empty here. On a tie the client or
    // operation seen first wins.
    const auto slowestClient = byClient.ranked().front();
    const auto slowestOperation = byOperation.ranked().front();
    const QStringList lines{
        L("- PRIMARY BOTTLENECK: ") + bottleneck + L("%)"),
        L("- Time breakdown: Wait ") + formatFixed(waitShare, 0) + L("% | I/O ") + formatFixed(ioShare, 0) +
            L("% | Processing ") + formatFixed(processingShare, 0) + L("%"),
        L("- Avg elapsed: ") + formatDuration(mean) + L(", max: ") + formatDuration(largest),
        QStringLiteral("- Slow calls (≥250ms): ") + formatDecimal(slow) +
            QStringLiteral(", very slow (≥1s): ") + formatDecimal(verySlow),
        L("- Unique clients: ") + QString::number(byClient.ranked().size()),
        L("- Slowest client: ") + text(slowestClient.first) + L(" (total ") +
            formatDuration(slowestClient.second) + L(")"),
        L("- Slowest operation: ") + text(slowestOperation.first) + L(" (total ") +
            formatDuration(slowestOperation.second) + L(")"),
    };
    return lines.join(QLatin1Char('\n'));
}

QString clientStatsAISummary(const EntryView<ClientStatsEntry>& entries) {
    if (entries.empty()) return QString();
    std::unordered_set<std::string_view> clients;
    // The peak is the largest elapsed time of one entry, not a client's total.
    std::int64_t calls = 0, peak = entries[0].elapsedTime;
    each(entries, [&](const ClientStatsEntry& e) {
        clients.insert(e.clientName.view());
        calls = saturatingAdd(calls, e.remoteCalls);
        peak = std::max<std::int64_t>(peak, e.elapsedTime);
    });
    const QStringList lines{
        L("- Unique clients: ") + QString::number(clients.size()),
        L("- Total remote calls: ") + formatDecimal(calls),
        L("- Peak elapsed: ") + formatDuration(peak),
    };
    return lines.join(QLatin1Char('\n'));
}

QString scriptEventAISummary(const EntryView<ScriptEventEntry>& entries) {
    if (entries.empty()) return QString();
    Tally<std::string_view> schedules;
    Tally<std::int64_t> errors;
    each(entries, [&](const ScriptEventEntry& e) {
        // Events without a schedule name are missing from the schedule tally, so its counts may
        // add up to less than the total line. Code 0 is not counted as an error.
        if (e.scheduleName) schedules.add((*e.scheduleName).view());
        if (e.errorCode != 0) errors.add(e.errorCode);
    });
    QStringList lines{L("- Total script events: ") +
                      formatDecimal(static_cast<std::int64_t>(entries.size()))};
    const auto topSchedules = schedules.ranked();
    // Schedules and errors are each cut to their five most frequent, and either part vanishes when
    // its tally is empty.
    for (std::size_t i = 0; i < topSchedules.size() && i < 5; ++i)
        lines << L("- Schedule \"") + text(topSchedules[i].first) + L("\": ") +
                     QString::number(topSchedules[i].second) + L(" events");
    const auto topErrors = errors.ranked();
    for (std::size_t i = 0; i < topErrors.size() && i < 5; ++i)
        lines << L("- Error ") + QString::number(topErrors[i].first) + L(": ") +
                     QString::number(topErrors[i].second) + L(" occurrences");
    return lines.join(QLatin1Char('\n'));
}

namespace {

// Serves both request logs, whose entries share the two field names read here. It adds to the
// caller's counters and does not reset them.
template <typename E>
void countRequests(const FilteredEntries& entries, std::int64_t& errors, Tally<std::string_view>& methods) {
    const EntryView<E> view(entries);
    each(view, [&](const E& e) {
        if (e.errorCode != 0) ++errors;
        methods.add(e.httpMethod.view());
    });
}

} // namespace

QString requestLogAISummary(const FilteredEntries& entries, const QString& label) {
    if (entries.isEmpty()) return QString();
    std::int64_t errors = 0;
    Tally<std::string_view> methods;
    // The entries decide which record type is read, not the label: a Data API view with something
    // in it selects that type, and otherwise they are read as OData.
    if (!EntryView<FmdapiEntry>(entries).empty())
        countRequests<FmdapiEntry>(entries, errors, methods);
    else
        countRequests<FmodataEntry>(entries, errors, methods);
    QStringList lines{L("- Total ") + label + L(" requests: ") +
                      formatDecimal(static_cast<std::int64_t>(entries.size()))};
    // Counts requests with a nonzero error code, and is left out when there are none.
    if (errors >= 1) lines << L("- Errors: ") + formatDecimal(errors);
    for (const auto& [method, count] : methods.ranked())
        lines << L("- ") + text(method) + L(": ") + formatDecimal(count);
    return lines.join(QLatin1Char('\n'));
}

QString logTypeAISummary(LogType type, const FilteredEntries& entries) {
    // The types without a summary are listed by name instead of under a default, so a compiler can
    // point out a log type added later. The return after the switch covers values with no case.
    switch (type) {
    case LogType::topCallStats:
        return topCallStatsAISummary(EntryView<TopCallStatsEntry>(entries));
    case LogType::event:
        return eventAISummary(EntryView<EventLogEntry>(entries));
    case LogType::access:
        return accessAISummary(EntryView<AccessLogEntry>(entries));
    case LogType::clientStats:
        return clientStatsAISummary(EntryView<ClientStatsEntry>(entries));
    case LogType::stats:
        return statsAISummary(EntryView<StatsEntry>(entries));
    case LogType::scriptEvent:
        return scriptEventAISummary(EntryView<ScriptEventEntry>(entries));
    case LogType::fmdapi:
        return requestLogAISummary(entries, QStringLiteral("Data API"));
    case LogType::fmodata:
        return requestLogAISummary(entries, QStringLiteral("OData"));
    case LogType::scriptError:
    case LogType::fac:
    case LogType::fmscwpc:
    case LogType::loadSchedules:
    case LogType::wpe:
        return QString();
    }
    return QString();
}

} // namespace quorvane
