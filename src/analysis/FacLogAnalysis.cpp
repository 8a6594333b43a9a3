/*
 * One pass over the entries fills the counters and two tallies, by component and by message
 * pattern; the tallies are then sorted and turned into QString rows, and the timeline is bucketed
 * separately. The table filter tests entries with the same severity, alert and pattern helpers as
 * the counts, so the two must change together. While they run, both functions key maps by views
 * into the entries' own text, so that text must stay in place until they return.
 */
#include "analysis/FacLogAnalysis.h"

#include "analysis/grouping/TextKey.h"
#include "model/text/Utf8Chars.h"

#include <QCoreApplication>
#include <algorithm>
#include <unordered_map>

namespace quorvane {

namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Appends to `out` without clearing it, so callers that reuse a buffer clear it first. inDigits
// carries over from one character to the next: in "Client 12" the 1 writes "#" and the 2 writes
// nothing. A "#" already in the message is kept, so "Job #7" becomes "Job ##".
void appendPattern(std::string& out, std::string_view message) {
    bool inDigits = false;
    for (std::size_t at = 0; at < message.size();) {
        const auto byte = static_cast<unsigned char>(message[at]);
        std::size_t length = 1;
        bool digit;
        // ASCII is settled by the byte alone; only other bytes go through the decoder, whose
        // length must be at least 1 for the loop to advance.
        if (byte < 0x80) {
            digit = byte >= '0' && byte <= '9';
        } else {
            const utf8::DecodedChar c = utf8::decodeAt(message, at);
            length = c.length;
            digit = utf8::isDecimalDigit(c.cp);
        }
        if (digit) {
            if (!inDigits) out.push_back('#');
        } else {
            // Bytes that are no character are kept as they stand.
            out.append(message.substr(at, length));
        }
        inDigits = digit;
        at += length;
    }
}

} // namespace

std::optional<FacSeverityClass> facSeverityClass(std::string_view severity) {
    if (severity == "error") return FacSeverityClass::error;
    if (severity == "warning" || severity == "warn") return FacSeverityClass::warning;
    if (severity == "info" || severity == "information") return FacSeverityClass::info;
    return std::nullopt;
}

// An entry without a notification type has no alert. An empty `alert` would match any type that is
// present.
bool facHasAlert(const FacEntry& entry, std::string_view alert) {
    return entry.notificationType &&
           entry.notificationType.value().view().find(alert) != std::string_view::npos;
}

std::string facMessagePattern(std::string_view message) {
    std::string pattern;
    pattern.reserve(message.size());
    appendPattern(pattern, message);
    return pattern;
}

QString facMessagePattern(const QString& message) {
    // The temporary std::string lives until the end of the full expression, so the view stays
    // valid throughout the inner call.
    return QString::fromStdString(facMessagePattern(std::string_view(message.toStdString())));
}

QString facErrorsSeriesName() {
    return QCoreApplication::translate("quorvane::FacView", "Errors");
}
QString facWarningsSeriesName() {
    return QCoreApplication::translate("quorvane::FacView", "Warnings");
}

FacLogResults computeFacLogResults(const EntryView<FacEntry>& entries) {
    FacLogResults results;
    FacSummary& s = results.summary;

    struct PatternTally {
        std::string pattern;
        std::string_view example;
        std::int64_t count = 0;
    };
    std::vector<PatternTally> patterns;
    // Owns its keys, because the buffer they are looked up with is overwritten for the next new
    // message.
    std::unordered_map<std::string, std::size_t> patternOf;
    // Logs repeat their messages: each distinct message is reduced to its pattern once.
    std::unordered_map<std::string_view, std::size_t> patternOfMessage;
    std::unordered_map<std::string_view, std::size_t> componentOf;
    std::vector<std::pair<std::string_view, std::int64_t>> components;
    std::string buffer;

    for (const FacEntry& e : entries) {
        // An entry whose severity has no class adds to none of the three counters but still counts
        // for its component and its message.
        if (const auto severity = facSeverityClass(e.severity)) {
            switch (*severity) {
            case FacSeverityClass::error:
                ++s.errorCount;
                break;
            case FacSeverityClass::warning:
                ++s.warningCount;
                break;
            case FacSeverityClass::info:
                ++s.infoCount;
                break;
            }
        }
        if (facHasAlert(e, kFacCpuAlert)) ++s.cpuAlerts;
        if (facHasAlert(e, kFacMemoryAlert)) ++s.memoryAlerts;

        // The size before insertion is the slot that emplace_back fills next, so index and vector
        // stay in step. A known component keeps its old index.
        auto [component, newComponent] = componentOf.try_emplace(e.component.view(), components.size());
        if (newComponent) components.emplace_back(e.component.view(), 0);
        ++components[component->second].second;

        const std::string_view message = e.message.view();
        // The 0 is only a placeholder, replaced below by the pattern's slot before anything is
        // counted. "Client 12 left" and then "Client 7 left" make two keys here but share one
        // slot, with count 2 and the first text as example.
        auto [known, newMessage] = patternOfMessage.try_emplace(message, 0);
        if (newMessage) {
            buffer.clear();
            appendPattern(buffer, message);
            auto [pattern, newPattern] = patternOf.try_emplace(buffer, patterns.size());
            if (newPattern) patterns.push_back({buffer, message, 0});
            known->second = pattern->second;
        }
        ++patterns[known->second].count;
    }

    // The vector is in order of first appearance, which a stable sort keeps for equal counts.
    // Sorting moves the slots, so the indices in componentOf no longer hold from here on; the same
    // goes for the pattern maps below.
    std::stable_sort(components.begin(), components.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    results.componentCounts.reserve(components.size());
    for (const auto& [component, count] : components)
        results.componentCounts.emplace_back(fromUtf8(component), count);

    std::stable_sort(patterns.begin(), patterns.end(),
                     [](const PatternTally& a, const PatternTally& b) { return a.count > b.count; });
    results.topMessageRows.reserve(patterns.size());
    for (const PatternTally& p : patterns)
        results.topMessageRows.push_back({QString::fromStdString(p.pattern), fromUtf8(p.example), p.count});

    const std::array<QString, 2> names = {facErrorsSeriesName(), facWarningsSeriesName()};
    // The result is a bit mask over `names`: bit 0 adds the entry to the errors, bit 1 to the
    // warnings, and 0 to neither.
    BucketTimeline timeline = bucketTimeline(entries, names, [](const FacEntry& e) -> std::uint32_t {
        const auto severity = facSeverityClass(e.severity);
        if (severity == FacSeverityClass::error) return 1u;
        if (severity == FacSeverityClass::warning) return 2u;
        return 0u;
    });
    results.timelineSeries = std::move(timeline.points);
    results.timelineBucketSeconds = timeline.bucketSeconds;
    results.timelineLeftOut = timeline.leftOut;
    results.timelineChartedRange = timeline.chartedRange;
    return results;
}

EntryView<FacEntry> filterFacEntries(const EntryView<FacEntry>& entries, const FacTableFilters& filters) {
    if (filters.isEmpty() || entries.empty()) return entries;
    // The outer optional says whether the filter is set, the inner one whether its word has a
    // class.
    std::optional<std::optional<FacSeverityClass>> severity;
    if (filters.severity) severity = facSeverityClass(filters.severity->toStdString());
    std::string notification;
    if (filters.notification) notification = filters.notification->toStdString();
    std::optional<TextKey> pattern;
    // The filter text is compared as given, not reduced first, so it has to be a pattern already:
    // "Client 12" would match nothing, "Client #" does.
    if (filters.messagePattern) pattern.emplace(*filters.messagePattern);
    // Each distinct message is reduced to its pattern once.
    std::unordered_map<std::string_view, bool> patternMatches;
    std::string buffer;

    auto rows = std::make_shared<RowIndices>();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const FacEntry& e = entries[i];
        // A filter word of no class passes nothing.
        if (severity && (!*severity || facSeverityClass(e.severity) != **severity)) continue;
        if (filters.notification && !facHasAlert(e, notification)) continue;
        if (pattern) {
            auto [it, inserted] = patternMatches.try_emplace(e.message.view(), false);
            if (inserted) {
                buffer.clear();
                appendPattern(buffer, e.message.view());
                it->second = pattern->matches(buffer);
            }
            if (!it->second) continue;
        }
        if (filters.range && !filters.range->contains(e.timestamp)) continue;
        // Stores the row in the underlying list, not the position in this view, so a view that is
        // already filtered can be narrowed again.
        rows->push_back(static_cast<std::uint32_t>(entries.selection().row(i)));
    }
    return EntryView<FacEntry>(FilteredEntries(entries.selection().list(), std::move(rows)));
}

} // namespace quorvane
