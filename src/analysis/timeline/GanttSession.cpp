/*
 * Maps session types and statuses to their shown texts and back, hands out session ids and formats
 * durations. The lookups from text compare against rawValue itself, so both directions use the
 * same strings. Only the id counter holds state; the rest depends on its arguments alone.
 */
#include "analysis/timeline/GanttSession.h"

#include <atomic>

namespace quorvane {

QString rawValue(GanttSessionType type) {
    switch (type) {
    case GanttSessionType::schedule:
        return QStringLiteral("Schedule");
    case GanttSessionType::psos:
        return QStringLiteral("PSoS");
    case GanttSessionType::pro:
        return QStringLiteral("Pro");
    case GanttSessionType::go:
        return QStringLiteral("Go");
    case GanttSessionType::webDirect:
        return QStringLiteral("WebDirect");
    case GanttSessionType::dataAPI:
        return QStringLiteral("Data API");
    case GanttSessionType::odbc:
        return QStringLiteral("ODBC");
    }
    return {};
}

QString rawValue(GanttSessionStatus status) {
    switch (status) {
    case GanttSessionStatus::completed:
        return QStringLiteral("Completed");
    case GanttSessionStatus::scriptingError:
        return QStringLiteral("Scripting Error");
    case GanttSessionStatus::timeout:
        return QStringLiteral("Timeout");
    case GanttSessionStatus::aborted:
        return QStringLiteral("Aborted");
    case GanttSessionStatus::running:
        return QStringLiteral("Running");
    }
    return {};
}

// A type left out of kAllGanttSessionTypes is not found here even if rawValue has a text for it,
// so a new type belongs in both.
std::optional<GanttSessionType> ganttSessionTypeFromRawValue(QStringView raw) {
    for (GanttSessionType t : kAllGanttSessionTypes)
        if (raw == rawValue(t)) return t;
    return std::nullopt;
}

std::optional<GanttSessionStatus> ganttSessionStatusFromRawValue(QStringView raw) {
    for (GanttSessionStatus s : kAllGanttSessionStatuses)
        if (raw == rawValue(s)) return s;
    return std::nullopt;
}

GanttSessionId newGanttSessionId() {
    // Each thread takes its ids from the shared counter in blocks: threads
    // that make many sessions at once would otherwise all wait for it.
    constexpr GanttSessionId kBlock = 4096;
    static std::atomic<GanttSessionId> next{1};
    thread_local GanttSessionId current = 0;
    thread_local GanttSessionId end = 0;
    // Equal on a thread's first call and again once its block is spent. The first thread gets 1 to
    // 4096, the next to ask 4097 to 8192, so ids are unique but do not follow creation order
    // across threads.
    if (current == end) {
        current = next.fetch_add(kBlock, std::memory_order_relaxed);
        end = current + kBlock;
    }
    return current++;
}

QString ganttDurationText(EpochMs start, std::optional<EpochMs> end) {
    if (!end) return QStringLiteral("Running...");
    // Negative when the end precedes the start; -2000 then shows as "-2000ms".
    const std::int64_t ms = *end - start;
    const double seconds = static_cast<double>(ms) / 1000.0;
    // The tests against 1 s and 60 s come before the rounding of the format.
    if (seconds < 1) return QString::asprintf("%.0fms", seconds * 1000.0);
    // So 59960 ms gives "60.0s", not "1m 0s".
    if (seconds < 60) return QString::asprintf("%.1fs", seconds);
    const std::int64_t whole = ms / 1000; // the fraction is dropped, not rounded
    if (seconds < 3600) {
        const std::int64_t m = whole / 60;
        return QStringLiteral("%1m %2s").arg(m).arg(whole - 60 * m);
    }
    const std::int64_t h = whole / 3600;
    // 7659000 ms is 7659 s: 2 h leave 459 s, shown as "2h 7m" with the last 39 s dropped.
    return QStringLiteral("%1h %2m").arg(h).arg((whole - 3600 * h) / 60);
}

QString GanttSession::durationText() const {
    return ganttDurationText(startTime, endTime);
}

} // namespace quorvane
