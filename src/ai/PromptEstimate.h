#pragma once

// How large a question about the active screen is, and whether it fits the
// chosen model. The size shown and checked is the whole request a click
// sends (the system prompt and the prompt written as a click writes it),
// measured at 3.5 characters per token
// (screenPromptMeasure, work for any thread on a snapshot). The quick
// character model (a fixed number of characters per entry of the log in view,
// or a fixed amount per tool) remains to tell whether a screen has anything to
// analyse at all. Reading the window's state is for the GUI thread.

#include "ai/ReadVerdict.h"
#include "model/EntryView.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace quorvane {

class AIContextSource;
class PromptText;
struct LLMChatMessage;

// Half the model's context window, or 500 tokens for a window of 999 tokens
// or less. A prompt fits when its estimate is at most the budget.
std::int64_t promptBudget(std::int64_t contextLength);

// A token count as the toolbar and the panel show it: below 1000 the plain
// number ("999"), else thousands with one decimal and a full stop ("1.0K",
// "4.1K"), from a million millions ("50.8M") and from a thousand millions
// billions ("1.2B"), whatever the locale.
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

// The size of a prompt already built: its characters (grapheme clusters)
// × 10 ÷ 35, at least 1.
std::int64_t builtPromptTokens(const QString& prompt);
// The characters of the system prompt that goes with every question.
std::int64_t systemPromptCharacters();
// The size of a whole chat request: the characters of all its messages
// × 10 ÷ 35, at least 1.
std::int64_t chatRequestTokens(const QList<LLMChatMessage>& request);
// The size of the request a user prompt goes out in (the system prompt and
// the user prompt).
std::int64_t requestTokensOf(const QString& userPrompt);

// The size of a prompt of `characters` grapheme clusters.
std::int64_t promptTokens(std::int64_t characters);
// The most characters a prompt within `budget` tokens has (-1 when none fits).
std::int64_t promptCharactersWithin(std::int64_t budget);

// The active screen's prompt as a click would send it, and its size.
struct MeasuredPrompt {
    QString text;            // empty when it exceeded the budget it was built for (it is never sent)
    std::int64_t tokens = 0; // of the whole request: the system prompt and this prompt
};

// The prompt `write` writes, measured with the system prompt it goes out
// with for `budget`: held only while the request fits; one larger keeps only its size, counted as it is
// written (it would only be refused). Any thread.
MeasuredPrompt measuredPrompt(std::int64_t budget, const std::function<void(PromptText&)>& write);

// A job that writes the active screen's prompt for `question` from a
// snapshot of the window (taken here, on the GUI thread) and measures it, to
// run on any thread; it gives none when the screen has nothing to analyse
// (the screens and conditions of estimatedPromptTokens). A prompt larger than
// `budget` keeps only its size: it would only be refused, so it is counted as
// it is written and never held whole.
std::function<std::optional<MeasuredPrompt>()>
screenPromptMeasure(AIContextSource& window, const QString& question, std::int64_t budget);

} // namespace quorvane
