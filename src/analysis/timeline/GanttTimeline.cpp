#include "analysis/timeline/GanttTimeline.h"

#include "model/Formatting.h"
#include "model/text/TextUtil.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <algorithm>
#include <limits>

namespace quorvane {

GanttTypeFilter GanttTypeFilter::initial() {
    GanttTypeFilter f;
    for (GanttSessionType t : {GanttSessionType::schedule, GanttSessionType::psos, GanttSessionType::pro,
                               GanttSessionType::dataAPI})
        f.insert(t);
    return f;
}

GanttTypeFilter GanttTypeFilter::all() {
    GanttTypeFilter f;
    for (GanttSessionType t : kAllGanttSessionTypes)
        f.insert(t);
    return f;
}

EpochMs ganttDayStart(EpochMs ms, const QTimeZone& zone) {
    const QDate day = QDateTime::fromMSecsSinceEpoch(ms, zone).date();
    // The day's first moment: midnight, or the first valid time where a
    // change of offset skips midnight.
    return day.startOfDay(zone).toMSecsSinceEpoch();
}

EpochMs ganttDayEnd(EpochMs dayStart, const QTimeZone& zone) {
    const QDate day = QDateTime::fromMSecsSinceEpoch(dayStart, zone).date();
    return day.addDays(1).startOfDay(zone).toMSecsSinceEpoch();
}

namespace {

struct GanttText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::GanttChartView)
};

// Day starts of many times: the calendar lookup is done once per day, not
// once per session.
class DayStarts {
public:
    explicit DayStarts(const QTimeZone& zone)
        : zone_(zone) {}
    EpochMs of(EpochMs ms) {
        if (!(ms >= start_ && ms < end_)) {
            start_ = ganttDayStart(ms, zone_);
            end_ = ganttDayEnd(start_, zone_);
            if (end_ <= start_ || ms < start_ || ms >= end_) { // a zone that misbehaves: no caching
                end_ = start_;
                return start_;
            }
        }
        return start_;
    }

private:
    QTimeZone zone_;
    EpochMs start_ = 0;
    EpochMs end_ = 0;
};

} // namespace

SessionIndices ganttVisibleSessions(std::span<const GanttSession> sessions, GanttTypeFilter types) {
    SessionIndices out;
    for (std::size_t i = 0; i < sessions.size(); ++i)
        if (sessions[i].endTime && types.contains(sessions[i].sessionType))
            out.push_back(static_cast<std::uint32_t>(i));
    return out;
}

std::vector<EpochMs> ganttDaysWithSessions(std::span<const GanttSession> sessions,
                                           const SessionIndices& visible, const QTimeZone& zone) {
    DayStarts days(zone);
    std::vector<EpochMs> out;
    for (std::uint32_t i : visible) {
        const EpochMs day = days.of(sessions[i].startTime);
        if (out.empty() || out.back() != day) out.push_back(day);
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

SessionIndices ganttDaySessions(std::span<const GanttSession> sessions, const SessionIndices& visible,
                                EpochMs dayStart, const QTimeZone& zone) {
    SessionIndices out;
    DayStarts days(zone);
    for (std::uint32_t i : visible)
        if (days.of(sessions[i].startTime) == dayStart) out.push_back(i);
    return out;
}

namespace {

// Cuts the index's sessions into days; `dayOf(k)` is the day of order[k].
template <typename DayOf>
void cutIntoDays(GanttDayIndex& index, std::span<const GanttSession> sessions, DayOf dayOf) {
    index.days.clear();
    for (std::size_t k = 0; k < index.order.size(); ++k) {
        const EpochMs day = dayOf(k);
        const auto at = static_cast<std::uint32_t>(k);
        if (index.days.empty() || index.days.back().start != day) index.days.push_back({day, at, at, {}});
        index.days.back().end = at + 1;
        index.days.back().types.insert(sessions[index.order[k]].sessionType);
    }
}

} // namespace

GanttDayIndex ganttIndexDays(std::span<const GanttSession> sessions, const QTimeZone& zone) {
    GanttDayIndex index;
    for (std::size_t i = 0; i < sessions.size(); ++i)
        if (sessions[i].endTime) index.order.push_back(static_cast<std::uint32_t>(i));
    ganttSortByStartTime(sessions, index.order);
    DayStarts days(zone);
    cutIntoDays(index, sessions, [&](std::size_t k) { return days.of(sessions[index.order[k]].startTime); });
    // A zone whose days do not follow the times could split a day: its parts
    // are joined, each in start order.
    const auto notAfter = [](const GanttDayIndex::Day& a, const GanttDayIndex::Day& b) {
        return b.start <= a.start;
    };
    if (std::adjacent_find(index.days.begin(), index.days.end(), notAfter) == index.days.end()) return index;
    std::vector<std::pair<EpochMs, std::uint32_t>> byDay;
    byDay.reserve(index.order.size());
    for (const GanttDayIndex::Day& d : index.days)
        for (std::uint32_t k = d.first; k < d.end; ++k)
            byDay.emplace_back(d.start, index.order[k]);
    std::stable_sort(byDay.begin(), byDay.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t k = 0; k < byDay.size(); ++k)
        index.order[k] = byDay[k].second;
    cutIntoDays(index, sessions, [&](std::size_t k) { return byDay[k].first; });
    return index;
}

std::vector<EpochMs> ganttDaysWithSessions(const GanttDayIndex& index, GanttTypeFilter types) {
    std::vector<EpochMs> out;
    for (const GanttDayIndex::Day& d : index.days)
        if (d.types.intersects(types)) out.push_back(d.start);
    return out;
}

SessionIndices ganttDaySessions(std::span<const GanttSession> sessions, const GanttDayIndex& index,
                                GanttTypeFilter types, EpochMs dayStart) {
    SessionIndices out;
    const auto day = std::lower_bound(index.days.begin(), index.days.end(), dayStart,
                                      [](const GanttDayIndex::Day& d, EpochMs at) { return d.start < at; });
    if (day == index.days.end() || day->start != dayStart || !day->types.intersects(types)) return out;
    for (std::uint32_t k = day->first; k < day->end; ++k)
        if (types.contains(sessions[index.order[k]].sessionType)) out.push_back(index.order[k]);
    return out;
}

std::vector<GanttSessionType> ganttPresentSessionTypes(std::span<const GanttSession> sessions) {
    GanttTypeFilter present;
    for (const GanttSession& s : sessions)
        present.insert(s.sessionType);
    std::vector<GanttSessionType> out;
    for (GanttSessionType t : kAllGanttSessionTypes)
        if (present.contains(t)) out.push_back(t);
    return out;
}

std::optional<EpochMs> ganttSettledDay(const std::vector<EpochMs>& days, EpochMs selected) {
    if (days.empty()) return std::nullopt;
    if (std::binary_search(days.begin(), days.end(), selected)) return selected;
    return days.front();
}

std::optional<std::uint32_t> ganttSameSession(std::span<const GanttSession> sessions,
                                              const GanttSession& session) {
    const auto first =
        std::lower_bound(sessions.begin(), sessions.end(), session.startTime,
                         [](const GanttSession& s, EpochMs start) { return s.startTime < start; });
    const auto last =
        std::upper_bound(first, sessions.end(), session.startTime,
                         [](EpochMs start, const GanttSession& s) { return start < s.startTime; });
    std::optional<std::uint32_t> found;
    for (auto it = first; it != last; ++it) {
        const GanttSession& s = *it;
        if (s.sessionType != session.sessionType || s.scriptName != session.scriptName ||
            s.scheduleName != session.scheduleName || s.clientName != session.clientName ||
            s.accountName != session.accountName || s.sessionNumber != session.sessionNumber ||
            s.ipAddress != session.ipAddress)
            continue;
        const auto at = static_cast<std::uint32_t>(it - sessions.begin());
        if (s.endTime == session.endTime) return at;
        if (!found) found = at;
    }
    return found;
}

QString GanttDayPosition::text() const {
    if (!index) return {};
    return GanttText::tr("Day %1 of %2").arg(*index + 1).arg(count);
}

GanttDayPosition ganttDayPosition(const std::vector<EpochMs>& days, EpochMs selected) {
    GanttDayPosition p;
    p.count = days.size();
    const auto it = std::lower_bound(days.begin(), days.end(), selected);
    if (it != days.end() && *it == selected) p.index = static_cast<std::size_t>(it - days.begin());
    return p;
}

GanttDayCounts ganttDayCounts(std::span<const GanttSession> sessions, const SessionIndices& day) {
    GanttDayCounts c;
    for (std::uint32_t i : day) {
        const GanttSession& s = sessions[i];
        ++c.total;
        switch (s.sessionType) {
        case GanttSessionType::schedule:
            ++c.schedules;
            break;
        case GanttSessionType::psos:
            ++c.psos;
            break;
        default:
            ++c.clients;
            break;
        }
        switch (s.status) {
        case GanttSessionStatus::scriptingError:
            ++c.errors;
            ++c.scriptingErrors;
            break;
        case GanttSessionStatus::timeout:
            ++c.errors;
            break;
        case GanttSessionStatus::aborted:
            ++c.errors;
            ++c.aborted;
            break;
        case GanttSessionStatus::running:
            ++c.running;
            break;
        case GanttSessionStatus::completed:
            break;
        }
    }
    return c;
}

QString ganttPrintSummary(const GanttDayCounts& counts) {
    return QStringLiteral("%1 sessions \u2022 %2 schedules, %3 PSoS")
        .arg(formatDecimal(counts.total), formatDecimal(counts.schedules), formatDecimal(counts.psos));
}

void ganttSortByStartTime(std::span<const GanttSession> sessions, SessionIndices& indices) {
    std::stable_sort(indices.begin(), indices.end(), [&](std::uint32_t a, std::uint32_t b) {
        return sessions[a].startTime < sessions[b].startTime;
    });
}

std::vector<ConcurrencyPoint> ganttConcurrencySeries(std::span<const GanttSession> sessions,
                                                     const SessionIndices& day, EpochMs dayStart) {
    // A session counts at t when start <= t < end. Sessions that never run
    // (no end, or an end not after the start) never count; for the others,
    // count(t) = #(start <= t) − #(end <= t), read off two sorted lists.
    std::vector<EpochMs> starts, ends;
    for (std::uint32_t i : day) {
        const GanttSession& s = sessions[i];
        if (!s.endTime || *s.endTime <= s.startTime) continue;
        starts.push_back(s.startTime);
        ends.push_back(*s.endTime);
    }
    std::sort(starts.begin(), starts.end());
    std::sort(ends.begin(), ends.end());
    std::vector<ConcurrencyPoint> series;
    series.reserve(kConcurrencySamples);
    std::size_t started = 0, ended = 0;
    for (int k = 0; k < kConcurrencySamples; ++k) {
        const EpochMs t = dayStart + k * kConcurrencyStepMs;
        while (started < starts.size() && starts[started] <= t)
            ++started;
        while (ended < ends.size() && ends[ended] <= t)
            ++ended;
        series.push_back({t, static_cast<std::int64_t>(started) - static_cast<std::int64_t>(ended)});
    }
    return series;
}

std::int64_t ganttConcurrencyPeak(const std::vector<ConcurrencyPoint>& series) {
    std::int64_t peak = 0;
    for (const ConcurrencyPoint& p : series)
        peak = std::max(peak, p.count);
    return peak;
}

QString ganttBarLabel(const GanttSession& session) {
    if (session.clientName) return *session.clientName;
    if (session.scheduleName) return *session.scheduleName + QStringLiteral(" \u2192 ") + session.scriptName;
    return session.scriptName;
}

GanttBars ganttBuildBars(std::span<const GanttSession> sessions, const SessionIndices& day, EpochMs dayStart,
                         EpochMs dayEnd) {
    GanttBars out;
    std::vector<QString> labels;
    labels.reserve(day.size());
    for (std::uint32_t i : day)
        labels.push_back(ganttBarLabel(sessions[i]));
    out.rows = uniquedPreservingOrder(labels);
    QHash<QString, std::uint32_t> rowOf;
    for (std::size_t r = 0; r < out.rows.size(); ++r)
        rowOf.insert(out.rows[r], static_cast<std::uint32_t>(r));

    out.bars.reserve(day.size());
    for (std::size_t k = 0; k < day.size(); ++k) {
        const GanttSession& s = sessions[day[k]];
        GanttBarEntry bar;
        bar.session = day[k];
        bar.row = rowOf.value(labels[k]);
        bar.start = std::max(s.startTime, dayStart);
        bar.end = std::min(s.endTime.value_or(s.startTime), dayEnd);
        if (bar.end < bar.start + kMinimumBarMs) bar.end = bar.start + kMinimumBarMs;
        bar.type = s.sessionType;
        bar.status = s.status;
        out.bars.push_back(bar);
    }
    return out;
}

GanttLegendContent ganttLegendContent(std::span<const GanttSession> sessions, const SessionIndices& day) {
    GanttLegendContent legend;
    GanttTypeFilter present;
    for (std::uint32_t i : day) {
        present.insert(sessions[i].sessionType);
        legend.scriptingError |= sessions[i].status == GanttSessionStatus::scriptingError;
        legend.timeout |= sessions[i].status == GanttSessionStatus::timeout;
    }
    for (GanttSessionType t : kAllGanttSessionTypes)
        if (present.contains(t)) legend.types.push_back(t);
    return legend;
}

std::optional<std::uint32_t> ganttSessionAt(std::span<const GanttSession> sessions, const GanttBars& bars,
                                            std::int64_t row, EpochMs time) {
    if (row < 0 || row >= static_cast<std::int64_t>(bars.rows.size())) return std::nullopt;
    std::optional<std::uint32_t> best;
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (const GanttBarEntry& bar : bars.bars) {
        if (bar.row != static_cast<std::uint32_t>(row)) continue;
        const EpochMs start = sessions[bar.session].startTime;
        const std::int64_t distance = start > time ? start - time : time - start;
        if (distance < bestDistance) { // the first wins a tie
            bestDistance = distance;
            best = bar.session;
        }
    }
    return best;
}

} // namespace quorvane
