#pragma once

// How large a question about the active screen would be, judged without
// building it, and whether it fits the chosen model: a fixed number of
// characters per entry of the log in view (or a fixed amount per tool),
// converted to tokens at 3.5 characters per token. GUI thread (it reads the
// window's state); cheap enough to run whenever the toolbar is drawn.

#include <QString>
#include <cstdint>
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

// The estimate of a prompt already built (the selected-rows question): its
// characters (grapheme clusters) × 10 ÷ 35, at least 1.
std::int64_t builtPromptTokens(const QString& prompt);

} // namespace quorvane
