#pragma once

// How large a question about the active screen would be, judged without
// building it, and whether it fits the chosen model: a fixed number of
// characters per entry of the log in view (or a fixed amount per tool),
// converted to tokens at 3.5 characters per token. Reading the window's state
// is for the GUI thread; every screen's estimate is known from it at once but
// the timeline's, which counts the day's sessions (a pass over every Event
// and Access entry of the date window): that count is handed out as work on
// a snapshot, for any thread.

#include "model/EntryView.h"

#include <QString>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>

namespace quorvane {

class AIContextSource;

// Half the model's context window, or 500 tokens for a window of 999 tokens
// or less. A prompt fits when its estimate is at most the budget.
std::int64_t promptBudget(std::int64_t contextLength);

// A token count as the toolbar and the panel show it: below 1000 the plain
// number ("999"), else thousands with one decimal and a full stop ("1.0K",
// "4.1K"), whatever the locale.
QString tokenCountText(std::int64_t tokens);

// The estimate for the window's active screen; none when the screen has
// nothing to analyse (which is not the same as 0).
std::optional<std::int64_t> estimatedPromptTokens(AIContextSource& window);

// What a count of entries is kept under: the same data, date window and
// timeline day give the same count.
struct PromptCountKey {
    qint64 dataVersion = 0;
    std::optional<EpochMs> dateStart;
    std::optional<EpochMs> dateEnd;
    std::optional<EpochMs> day;
    friend auto operator<=>(const PromptCountKey&, const PromptCountKey&) = default;
};

// For a screen whose estimate must be counted (the timeline's), the key its
// count may be kept under; none for a screen whose estimate
// (estimatedPromptTokens) is known at once.
std::optional<PromptCountKey> promptCountKey(AIContextSource& window);
// The count of such a screen's estimate as a job on a snapshot it holds
// (shared immutable entries), to run on any thread.
std::function<std::optional<std::int64_t>()> promptEstimateCount(AIContextSource& window);

// The estimate of a prompt already built (the selected-rows question): its
// characters (grapheme clusters) × 10 ÷ 35, at least 1.
std::int64_t builtPromptTokens(const QString& prompt);

} // namespace quorvane
