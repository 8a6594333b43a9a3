#pragma once

// What the assistant knows of the context window a server runs the chosen
// model with, where that knowledge came from, and what a server's count of a
// question it answered says of it: read whole, read in part (cut to the
// window), or read whole but partly dropped while the answer was written.
// Pure computation; any thread.

#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvane {

// Where a context window the assistant uses came from.
enum class WindowSource {
    server,    // the server said it (the window it runs or lists the model with)
    user,      // the user set it
    modelName, // a guess: the window the model's name suggests (knownContextWindow)
    notLoaded, // a guess: the model is not loaded; what the server would load it with, or its largest
    fallback,  // a guess: nothing said at all (4,096 tokens)
};
// Not said by the server nor set by the user.
bool isGuess(WindowSource source);

struct ContextWindow {
    std::int64_t tokens = 4096;
    WindowSource source = WindowSource::fallback;
    friend bool operator==(const ContextWindow&, const ContextWindow&) = default;
};

// The windows a server may run a model with when nobody said which: the
// powers of two from 2,048 to 262,144 tokens (Ollama's own defaults by
// memory, OLLAMA_CONTEXT_LENGTH and the usual loaded contexts).
inline constexpr std::int64_t kLeastPlausibleWindow = 2048;
inline constexpr std::int64_t kLargestPlausibleWindow = 262144;

// The prompt budget of a window: half of a window the server said or the
// user set (promptBudget). A guess refuses nothing a server might run: its
// budget is the whole guessed window, and at least the largest plausible
// window.
std::int64_t promptBudgetOf(const ContextWindow& window);

// The smallest context window a request names: 4,096 tokens.
inline constexpr std::int64_t kSmallestChatWindow = 4096;

// The context window to name for a request of `requestTokens`: the smallest
// of 4,096, 8,192, 16,384, … tokens whose budget (promptBudget) holds it, so
// that half the window stays for the answer and a server keeps the model
// loaded for questions of similar size, but never more than `contextLength`,
// the window the model is used with.
std::int64_t chatWindowFor(std::int64_t requestTokens, std::int64_t contextLength);
// The same for a window of any source: a guessed one does not cap it (up to
// the largest plausible window, or the guess when larger).
std::int64_t chatWindowFor(std::int64_t requestTokens, const ContextWindow& window);
// True for a window a server runs a model with: 4,096, 8,192, 16,384, … tokens.
bool isChatWindowSize(std::int64_t tokens);
// True for a window a server may keep of its own, whatever a request names:
// 512, 1,024, 2,048, … tokens (Ollama's default was 2,048, then 4,096).
bool isKeptWindowSize(std::int64_t tokens);

// A server counts a prompt with its own vocabulary: from kTokenizerLeast to
// kTokenizerMost times this program's 3.5 characters to a token. What it
// read is judged with room beyond either end: a whole read counts at least
// kLeastCountShare of what was sent, and a request counts at most
// kMostCountShare of it.
inline constexpr double kTokenizerLeast = 0.55;
inline constexpr double kTokenizerMost = 1.45;
inline constexpr double kLeastCountShare = 0.5;
inline constexpr double kMostCountShare = 1.5;

// A request as sent, for judging what a server said it read of it.
struct RequestRead {
    std::int64_t sentTokens = 0;             // the request as counted here
    std::optional<std::int64_t> namedWindow; // the window the request named, when it named one
    // The windows known to be the model's: the one the server said before
    // the question, the user's.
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
    // The window the question was sized to when it was only a guess: one
    // more plausible window, never taken as the one the server ran.
    std::optional<std::int64_t> guessedWindow;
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
// The read is a cut when it is under kLeastCountShare of what was sent.
// Where the server said the window it ran the answer with, a count that is
// a figure a server reports for a cut of that window is a cut: the whole
// window or the window less one token (what remains once the window keeps
// one for the answer) while what was sent may count as much, or half the
// window and two tokens (what Ollama 0.32 keeps of a longer prompt) while
// what was sent counts more here. Without it, the same figures of a window
// known to be the model's (named in the request, set by the user, said
// before) tell a cut; those of any other plausible window (the powers of
// two from 2,048 to 262,144 tokens, the guessed window) only when the count
// is below the tokenizer spread of what was sent (under kTokenizerLeast of
// it): a count within that spread is as likely a whole read. A count of
// only what the server had not kept may be short by what it kept: then only
// a count that fills a window, or one too short even with all that it may
// have kept, tells; else nothing is known. A whole read whose answer took
// the prompt and the answer past the window the server said it ran that
// answer with (else the one the request named) is shifted; a guessed window
// never tells it.
ReadVerdict judgeRead(const RequestRead& request, const ReportedRead& reported);
// The tokens of the start two texts share (0 when they share none).
std::int64_t sharedStartTokens(QStringView a, QStringView b);

// Why a server stopped an answer it marked as stopped at a length (finish
// reason "length", "done_reason" "length").
enum class LengthStop {
    none,   // it did not
    window, // the question and the answer filled the window it ran the model with
    limit,  // its own limit on an answer's length (num_predict, max_tokens, a model's cap)
};
// The window is full only when what the server read and wrote fill the
// window it said it ran (else the one the request named, else one known to
// be the model's), give or take two tokens; past it the server wrote on
// (a context shift) and stopped at its own limit; without the counts or
// such a window it is the limit.
LengthStop lengthStopOf(bool stoppedAtLength, const RequestRead& request,
                        std::optional<std::int64_t> readTokens, std::optional<std::int64_t> answerTokens);

} // namespace quorvane
