#pragma once

// How large a question about the active screen is, and whether it fits the
// chosen model. The size shown and checked is the whole request a click
// sends (the system prompt and the prompt written as a click writes it),
// measured at 3.5 characters per token
// (screenPromptMeasure, work for any thread on a snapshot). The quick
// character model (a fixed number of characters per entry of the log in view,
// or a fixed amount per tool) remains to tell whether a screen has anything to
// analyse at all. Reading the window's state is for the GUI thread.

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

// The smallest context window a request names: 4,096 tokens.
inline constexpr std::int64_t kSmallestChatWindow = 4096;

// The context window to name for a request of `requestTokens`: the smallest
// of 4,096, 8,192, 16,384, … tokens whose budget (promptBudget) holds it, so
// that half the window stays for the answer and a server keeps the model
// loaded for questions of similar size, but never more than `contextLength`,
// the window the model is used with.
std::int64_t chatWindowFor(std::int64_t requestTokens, std::int64_t contextLength);
// True for a window a server runs a model with: 4,096, 8,192, 16,384, … tokens.
bool isChatWindowSize(std::int64_t tokens);
// True for a window a server may keep of its own, whatever a request names:
// 512, 1,024, 2,048, … tokens (Ollama's default was 2,048, then 4,096).
bool isKeptWindowSize(std::int64_t tokens);

// A server counts a prompt with its own vocabulary: from 0.55 to 1.45 times
// this program's 3.5 characters to a token. What it read is judged with room
// beyond either end: a whole read counts at least kLeastCountShare of what
// was sent, and a request counts at most kMostCountShare of it.
inline constexpr double kLeastCountShare = 0.5;
inline constexpr double kMostCountShare = 1.5;

// A request as sent, for judging what a server said it read of it.
struct RequestRead {
    std::int64_t sentTokens = 0;             // the request as counted here
    std::optional<std::int64_t> namedWindow; // the window the request named, when it named one
    // The windows the server may run the model with, where known: the one the
    // server said it runs the model with, the user's override.
    std::vector<std::int64_t> windows;
    // The server may keep a default window of its own whatever the request
    // names (512, 1,024, 2,048, … tokens): Ollama behind a proxy that drops
    // "options", or a build that ignores them.
    bool mayKeepOwnWindow = false;
    // The most of this request's start the server may have kept from
    // earlier requests to the same model (the longest start it shares with
    // any of them), in tokens counted here.
    std::int64_t keptAtMost = 0;
    // The window the server said it ran the model with for this answer
    // (after it), where it said so: the only one its answer is weighed
    // against, and the one whose cut figures its count is read by.
    std::optional<std::int64_t> servedWindow;
};
// What the server said: the prompt tokens it counts and, where it tells,
// those of the answer.
struct ReportedRead {
    std::int64_t tokens = 0;
    // The count is the whole prompt read, kept part included (every count
    // but an Ollama count without its kept part: older builds left that out).
    bool holdsKept = true;
    std::optional<std::int64_t> answerTokens;
};
// What a server's count says of a request.
struct ReadVerdict {
    enum class Kind {
        whole,   // it read all of it
        part,    // it read only `readTokens`: it dropped what did not fit its window
        shifted, // it read all, but the answer took it past `window`: it dropped part of the question while
                 // it wrote
        unknown, // the count cannot tell (a count of only what was not kept)
    };
    Kind kind = Kind::unknown;
    std::int64_t readTokens = 0;
    std::int64_t window = 0;
    friend bool operator==(const ReadVerdict&, const ReadVerdict&) = default;
};
// The read is a cut when it is under kLeastCountShare of what was sent, or
// when it is a figure a server reports for a cut of a window it may run the
// model with (the window the server said it ran, else any of them): the
// whole window or the window less one token (what remains once the window
// keeps one for the answer) while what was sent may count as much, or half
// the window and two tokens (what a current Ollama keeps of a longer
// prompt) while what was sent counts more here. No whole read leaves a
// window without room for the answer, and a question sized to half the
// window counts no more than that here. A count of only what the server
// had not kept may be short by what it kept: then only a count that fills a
// window, or one too short even with all that it may have kept, tells; else
// nothing is known. A whole read whose answer took the prompt and the answer
// past the window the server said it ran that answer with (else the one the
// request named) is shifted; without either nothing tells, and no other
// window (the user's, one listed before) is taken for it.
ReadVerdict judgeRead(const RequestRead& request, const ReportedRead& reported);
// The tokens of the start two texts share (0 when they share none).
std::int64_t sharedStartTokens(QStringView a, QStringView b);
// The same for a prompt of `characters` grapheme clusters.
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
