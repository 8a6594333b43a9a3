#include "analysis/EventLogAnalysis.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <unordered_map>

namespace quorvane {

namespace {

// The first place where one of the two words is followed by a blank, a double
// quote, at least one character other than a double quote and a closing
// double quote; the name between the quotes.
std::optional<std::string_view> quotedNameAfter(std::string_view text, std::string_view wordA,
                                                std::string_view wordB) {
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t a = text.find(wordA, from);
        const std::size_t b = text.find(wordB, from);
        const std::size_t at = std::min(a, b);
        if (at == std::string_view::npos) return std::nullopt;
        const std::size_t wordLength = at == a ? wordA.size() : wordB.size();
        const std::size_t open = at + wordLength;
        if (open + 1 < text.size() && text[open] == ' ' && text[open + 1] == '"') {
            const std::size_t nameStart = open + 2;
            const std::size_t close = text.find('"', nameStart);
            if (close != std::string_view::npos && close > nameStart)
                return text.substr(nameStart, close - nameStart);
        }
        from = at + 1;
    }
    return std::nullopt;
}

bool isCountedScheduleCategory(EventCategory c) {
    switch (c) {
    case EventCategory::scheduleStarted:
    case EventCategory::scheduleCompleted:
    case EventCategory::scheduleError:
    case EventCategory::scheduleAborted:
    case EventCategory::scheduleTimeout:
    case EventCategory::scheduleRunning:
        return true;
    default:
        return false;
    }
}

void summarize(const auto& entries, EventSummary& summary) {
    std::array<bool, kEventCategoryCount> present{};
    std::set<std::string_view> databases;
    std::set<std::string_view> schedules;
    for (const EventLogEntry& e : entries) {
        present[static_cast<std::size_t>(e.category)] = true;
        if (e.severity == Severity::warning) ++summary.warningCount;
        if (e.severity == Severity::error) ++summary.errorCount;
        switch (e.category) {
        case EventCategory::processCrash:
            summary.crashes.push_back(e);
            break;
        case EventCategory::scheduleAborted:
            summary.aborts.push_back(e);
            break;
        case EventCategory::serverStarted:
            ++summary.restartCount;
            break;
        default:
            break;
        }
        if (auto name = quotedDatabaseName(e.description.view())) databases.insert(*name);
        if (auto name = quotedScheduleName(e.description.view())) schedules.insert(*name);
    }
    summary.uniqueDatabaseCount = static_cast<std::int64_t>(databases.size());
    summary.uniqueScheduleCount = static_cast<std::int64_t>(schedules.size());
    for (EventCategory c : allEventCategories())
        if (present[static_cast<std::size_t>(c)]) summary.presentCategories.push_back(c);
}

std::vector<ErrorEventCount> topErrors(const auto& entries) {
    // Rows in order of first appearance, so equal counts keep that order.
    std::vector<ErrorEventCount> rows;
    std::unordered_map<std::int64_t, std::size_t> rowOf;
    for (const EventLogEntry& e : entries) {
        if (e.severity != Severity::error) continue;
        auto [it, inserted] = rowOf.try_emplace(e.eventId, rows.size());
        if (inserted)
            rows.push_back({e.eventId, 1, leadingCharacters(e.description.toQString(), kErrorSampleLength)});
        else
            ++rows[it->second].count;
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.count > b.count; });
    if (rows.size() > kTopErrorEventIdLimit) rows.resize(kTopErrorEventIdLimit);
    return rows;
}

std::vector<ScheduleSummary> schedules(const auto& entries) {
    std::map<std::string_view, ScheduleSummary> rows;
    for (const EventLogEntry& e : entries) {
        if (!isCountedScheduleCategory(e.category)) continue;
        const auto name = quotedScheduleName(e.description.view());
        if (!name) continue;
        auto [it, inserted] = rows.try_emplace(*name);
        ScheduleSummary& row = it->second;
        if (inserted) row.name = QString::fromUtf8(name->data(), static_cast<qsizetype>(name->size()));
        switch (e.category) {
        case EventCategory::scheduleError:
            ++row.scriptErrors;
            break;
        case EventCategory::scheduleAborted:
            ++row.aborted;
            break;
        case EventCategory::scheduleTimeout:
            ++row.timeouts;
            break;
        case EventCategory::scheduleRunning:
            ++row.runs;
            if (!row.lastRun || *row.lastRun < e.timestamp) row.lastRun = e.timestamp;
            break;
        default:
            break;
        }
    }
    std::vector<ScheduleSummary> out;
    out.reserve(rows.size());
    for (auto& [key, row] : rows)
        out.push_back(std::move(row));
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return compareByCodePoints(a.name, b.name) < 0; });
    return out;
}

void timeline(const auto& entries, std::optional<EventCategory> categoryFilter, EventLogResults& results) {
    const std::array<QString, 3> names = {informationSeriesName(), warningsSeriesName(), errorsSeriesName()};
    BucketTimeline series = bucketTimeline(entries, names, [&](const EventLogEntry& e) -> std::uint32_t {
        if (categoryFilter && e.category != *categoryFilter) return kTimelineSkip;
        switch (e.severity) {
        case Severity::information:
            return 1u;
        case Severity::warning:
            return 2u;
        case Severity::error:
            return 4u;
        case Severity::other:
            break;
        }
        return 0u;
    });
    results.timelineSeries = downsampleSeries(series.points, kTimelinePointBudget, false);
    results.timelineBucketSeconds = series.bucketSeconds;
    results.timelineLeftOut = series.leftOut;
}

EventLogResults compute(const auto& entries, std::optional<EventCategory> categoryFilter) {
    EventLogResults results;
    summarize(entries, results.summary);
    results.topErrorEventIds = topErrors(entries);
    results.scheduleSummaries = schedules(entries);
    for (const EventLogEntry& e : entries)
        if (e.category == EventCategory::clientDisconnect) results.disconnectEntries.push_back(e);
    std::stable_sort(results.disconnectEntries.begin(), results.disconnectEntries.end(),
                     [](const auto& a, const auto& b) { return a.timestamp < b.timestamp; });
    results.disconnectClustered = isDisconnectClustered(results.disconnectEntries);
    timeline(entries, categoryFilter, results);
    return results;
}

} // namespace

EventLogResults computeEventLogResults(const EntryView<EventLogEntry>& entries,
                                       std::optional<EventCategory> categoryFilter) {
    EventLogResults results = compute(entries, categoryFilter);
    results.source = entries.selection();
    return results;
}

EventLogResults computeEventLogResults(std::span<const EventLogEntry> entries,
                                       std::optional<EventCategory> categoryFilter) {
    return compute(entries, categoryFilter);
}

bool isDisconnectClustered(std::span<const EventLogEntry> disconnects) {
    for (std::size_t i = 2; i < disconnects.size(); ++i) {
        const EpochMs limit = disconnects[i - 2].timestamp + kDisconnectClusterWindowMs;
        if (disconnects[i - 1].timestamp <= limit && disconnects[i].timestamp <= limit) return true;
    }
    return false;
}

std::optional<std::string_view> quotedDatabaseName(std::string_view description) {
    return quotedNameAfter(description, "database", "Datenbank");
}

std::optional<std::string_view> quotedScheduleName(std::string_view description) {
    return quotedNameAfter(description, "Schedule", "Zeitplan");
}

QString informationSeriesName() {
    return QCoreApplication::translate("quorvane::EventLogView", "Information");
}
QString warningsSeriesName() {
    return QCoreApplication::translate("quorvane::EventLogView", "Warnings");
}
QString errorsSeriesName() {
    return QCoreApplication::translate("quorvane::EventLogView", "Errors");
}

QString leadingCharacters(const QString& text, qsizetype count) {
    qsizetype at = 0;
    for (qsizetype n = 0; n < count && at < text.size(); ++n) {
        // A surrogate pair is one character.
        at += (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) ? 2 : 1;
    }
    return text.left(at);
}

} // namespace quorvane
