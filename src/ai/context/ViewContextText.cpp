/*
 * Describes the data in view for a prompt, either as a short inventory of the loaded logs or as
 * one log in full. Both take their entries from the window's date-filtered selection and share
 * aiContextDateRange for the time span. The full form goes piece by piece into a PromptText, so
 * the caller's choice of PromptText decides whether the text is kept or measured.
 */
#include "ai/context/ViewContextText.h"

#include "ai/context/AIContextSource.h"
#include "ai/context/ContextSummaries.h"
#include "ai/context/EntryContextLines.h"
#include "model/Formatting.h"

#include <QStringList>

namespace quorvane {

using L = QLatin1StringView;

QString aiContextDateRange(const FilteredEntries& entries) {
    const LogEntryListPtr& list = entries.list();
    if (!list) return QString();
    // The first and the last entry with a timestamp, found from either end:
    // the overview's text and every prompt's inventory name every log, and
    // a walk over millions of entries stalled the window as the pane opened.
    std::optional<std::size_t> first, last;
    // `i` is a position in the selection, and row() turns it into the index that the list is read
    // by.
    for (std::size_t i = 0; i < entries.size() && !first; ++i)
        if (!list->timestampRaw(entries.row(i)).empty()) first = entries.row(i);
    // Counts down with `i - 1` as the position, so the unsigned index cannot wrap below zero. Once
    // `first` is set this loop is sure to find an entry, at the latest that same one, and the
    // range then names one time twice.
    for (std::size_t i = entries.size(); i > 0 && first && !last; --i)
        if (!list->timestampRaw(entries.row(i - 1)).empty()) last = entries.row(i - 1);
    if (!first || !last) return QString();
    return L(" (") + contextTimestamp(list->timestamp(*first)) + L(" to ") +
           contextTimestamp(list->timestamp(*last)) + L(")");
}

QString overviewAIContext(AIContextInputs& window) {
    QStringList lines{QStringLiteral("I'm looking at the Overview showing all loaded log types.")};
    const std::vector<LogType> loaded = window.loadedLogTypes();
    if (loaded.empty()) {
        lines << QStringLiteral("No log data is loaded yet.");
    } else {
        lines << QStringLiteral("Loaded:");
        for (LogType type : loaded) {
            // Selected once per log, so the count and the date range describe the same entries.
            const FilteredEntries entries = window.filteredEntries(type);
            lines << L("- ") + englishName(type) + L(": ") +
                         formatDecimal(static_cast<std::int64_t>(entries.size())) + L(" entries") +
                         aiContextDateRange(entries);
        }
    }
    return lines.join(QLatin1Char('\n'));
}

void writeLogViewAIContext(PromptText& out, LogType type, AIContextInputs& window,
                           const DescribeTarget& describeTarget) {
    const FilteredEntries entries = window.filteredEntries(type);
    const QString count = formatDecimal(static_cast<std::int64_t>(entries.size()));
    out += L("I'm viewing ") + englishName(type) + L(" (") + count + L(" entries") +
           aiContextDateRange(entries) + L(").");
    const QString summary = logTypeAISummary(type, entries);
    if (!summary.isEmpty()) out += L("\n\nSummary:\n") + summary;
    // Without entry lines the text ends after the header and any summary, with no empty "Entries"
    // heading.
    if (!hasEntryAIContextLines(type, entries)) return;
    out += L("\n\nEntries (") + count + L("):\n");
    writeEntryAIContextLines(out, type, entries, describeTarget);
}

QString logViewAIContext(LogType type, AIContextInputs& window, const DescribeTarget& describeTarget) {
    // A default PromptText has no limit, so takeText returns everything that was written.
    PromptText out;
    writeLogViewAIContext(out, type, window, describeTarget);
    return out.takeText();
}

} // namespace quorvane
