/*
 * Counts how often each error code, script name and detail text occurs, then turns the counts into
 * totals and short ranked bar lists. ScriptTally::add runs once per entry and fills three hash
 * maps; finish reads them without changing them. The two text maps hold views into the caller's
 * entries, so those entries have to outlive finish. errorCodeOfBarLabel goes the other way, from a
 * bar's label back to the code.
 */
#include "analysis/ScriptLogAnalysis.h"

#include "model/ErrorCodes.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <unordered_map>

namespace quorvane {

QString scriptEventsSeriesName() {
    return QCoreApplication::translate("quorvane::ScriptLogView", "Script Events");
}

// The views are hashed and compared by content, so equal texts stored in different entries share
// one count.
struct ScriptTally::State {
    std::unordered_map<std::int64_t, std::int64_t> codes;
    std::unordered_map<std::string_view, std::int64_t> scripts;
    std::unordered_map<std::string_view, std::int64_t> details;
};

ScriptTally::ScriptTally()
    : d_(std::make_unique<State>()) {}

ScriptTally::~ScriptTally() = default;

void ScriptTally::add(std::optional<std::int64_t> errorCode, std::optional<std::string_view> script,
                      std::optional<std::string_view> detail) {
    // An absent value makes no map entry, so it reaches neither the totals nor the bars; a present
    // but empty text is counted.
    if (errorCode) ++d_->codes[*errorCode];
    if (script) ++d_->scripts[*script];
    if (detail) ++d_->details[*detail];
}

namespace {

// The ten largest counts, most first; equal counts by label.
std::vector<BarChartDataPoint> topBars(std::vector<std::pair<QString, std::int64_t>> counts) {
    const std::size_t kept = std::min(counts.size(), kScriptTopListSize);
    // Only the first `kept` places get sorted. The tie-break by label keeps the hash map's
    // arbitrary order out of the result.
    std::partial_sort(counts.begin(), counts.begin() + static_cast<std::ptrdiff_t>(kept), counts.end(),
                      [](const auto& a, const auto& b) {
                          return a.second != b.second ? a.second > b.second : a.first < b.first;
                      });
    std::vector<BarChartDataPoint> bars;
    bars.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i)
        bars.push_back({counts[i].first, static_cast<double>(counts[i].second)});
    return bars;
}

std::vector<BarChartDataPoint> topTexts(const std::unordered_map<std::string_view, std::int64_t>& map) {
    std::vector<std::pair<QString, std::int64_t>> counts;
    counts.reserve(map.size());
    for (const auto& [text, count] : map)
        counts.emplace_back(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), count);
    return topBars(std::move(counts));
}

} // namespace

ScriptLogResults ScriptTally::finish() const {
    ScriptLogResults results;
    // The totals come from the full maps, before the bars are cut to the top ten.
    results.summary.scripts = static_cast<std::int64_t>(d_->scripts.size());
    results.summary.details = static_cast<std::int64_t>(d_->details.size());
    results.summary.errorCodes = static_cast<std::int64_t>(d_->codes.size());
    // Codes rank by count, then by the code, not by its label.
    std::vector<std::pair<std::int64_t, std::int64_t>> codes(d_->codes.begin(), d_->codes.end());
    // With equal counts, code 9 comes before 10; compared as text, "10" would come first.
    std::sort(codes.begin(), codes.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    codes.resize(std::min(codes.size(), kScriptTopListSize));
    for (const auto& [code, count] : codes)
        results.errorCodeChartData.push_back({fmErrorDisplayText(code), static_cast<double>(count)});
    results.scriptChartData = topTexts(d_->scripts);
    results.detailChartData = topTexts(d_->details);
    return results;
}

// "401 — text" gives 401 and "-1" gives -1, while a blank label or "4x" gives none.
std::optional<std::int64_t> errorCodeOfBarLabel(const QString& label) {
    const QStringList pieces = label.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (pieces.isEmpty()) return std::nullopt;
    const QString& first = pieces.front();
    // Only digits after an optional sign: no blanks, no hex, no decimals.
    const qsizetype start = first.startsWith(QLatin1Char('-')) || first.startsWith(QLatin1Char('+')) ? 1 : 0;
    // A lone sign has no digits to read.
    if (start >= first.size()) return std::nullopt;
    for (qsizetype i = start; i < first.size(); ++i)
        if (first[i] < QLatin1Char('0') || first[i] > QLatin1Char('9')) return std::nullopt;
    bool ok = false;
    // Digits alone may still exceed 64 bits; `ok` is then false and the result is none.
    const std::int64_t code = first.toLongLong(&ok);
    return ok ? std::optional(code) : std::nullopt;
}

} // namespace quorvane
