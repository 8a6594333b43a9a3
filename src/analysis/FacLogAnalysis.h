#pragma once

// The Admin Console log's figures: the severity and alert counts, the entries
// per component, the repeated messages grouped by their pattern, and the
// errors-and-warnings timeline; and the narrowing of the entry table by the
// screen's filters. Pure functions over an immutable snapshot; any thread.
//
// Severity classes are exact and case-sensitive: "error"; "warning" or
// "warn"; "info" or "information". Any other text (such as "Error") belongs
// to none. An alert is a notification type that contains "CPU" or "MEMORY"
// (case-sensitive); a type holding both counts as one of each.

#include "analysis/BucketTimeline.h"
#include "model/EntryView.h"
#include "model/LogEntries.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvane {

enum class FacSeverityClass { error, warning, info };

std::optional<FacSeverityClass> facSeverityClass(std::string_view severity);

// The alert texts of the alert cards.
inline constexpr std::string_view kFacCpuAlert = "CPU";
inline constexpr std::string_view kFacMemoryAlert = "MEMORY";
// The notification type is present and contains `alert`.
bool facHasAlert(const FacEntry& entry, std::string_view alert);

// The message with every maximal run of decimal digits (Unicode class Nd,
// ASCII included) replaced by one "#"; nothing else changes.
//   "Client 12 disconnected after 300 s" → "Client # disconnected after # s"
std::string facMessagePattern(std::string_view message); // UTF-8 in, UTF-8 out
QString facMessagePattern(const QString& message);

struct FacSummary {
    std::int64_t errorCount = 0;
    std::int64_t warningCount = 0;
    std::int64_t infoCount = 0;
    std::int64_t cpuAlerts = 0;
    std::int64_t memoryAlerts = 0;
    friend bool operator==(const FacSummary&, const FacSummary&) = default;
};

// One repeated message: its pattern (the identity), the first message with
// that pattern and how many entries have it.
struct FacTopMessageRow {
    QString id;
    QString example;
    std::int64_t count = 0;
    friend bool operator==(const FacTopMessageRow&, const FacTopMessageRow&) = default;
};

struct FacLogResults {
    FacSummary summary;
    // Entries per component (the empty component included), most first;
    // equal counts in order of first appearance.
    std::vector<std::pair<QString, std::int64_t>> componentCounts;
    // Every pattern, most frequent first; equal counts in order of first appearance.
    std::vector<FacTopMessageRow> topMessageRows;
    // "Errors" then "Warnings" per bucket.
    std::vector<TimeSeriesDataPoint> timelineSeries;
    double timelineBucketSeconds = kDefaultTimelineBucketSeconds;
    std::int64_t timelineLeftOut = 0;
    OptionalDateRange timelineChartedRange;
};

FacLogResults computeFacLogResults(const EntryView<FacEntry>& entries);

QString facErrorsSeriesName();
QString facWarningsSeriesName();

// The severity words the cards filter by, and the table's filters.
inline constexpr std::string_view kFacErrorWord = "error";
inline constexpr std::string_view kFacWarningWord = "warning";
inline constexpr std::string_view kFacInfoWord = "info";

struct FacTableFilters {
    std::optional<QString> severity;       // a word of one class: the whole class passes
    std::optional<QString> notification;   // an alert text
    std::optional<QString> messagePattern; // exact
    OptionalDateRange range;               // both ends included
    bool isEmpty() const { return !severity && !notification && !messagePattern && !range; }
    friend bool operator==(const FacTableFilters&, const FacTableFilters&) = default;
};

// The entries that pass every set filter, in their order.
EntryView<FacEntry> filterFacEntries(const EntryView<FacEntry>& entries, const FacTableFilters& filters);

} // namespace quorvane
