#include "ai/ReadVerdict.h"

#include "ai/PromptEstimate.h"
#include "model/text/TextUtil.h"

#include <QString>
#include <algorithm>
#include <cstdlib>
#include <limits>

namespace quorvane {

bool isGuess(WindowSource source) {
    return source != WindowSource::server && source != WindowSource::user;
}

std::int64_t promptBudgetOf(const ContextWindow& window) {
    if (!isGuess(window.source)) return promptBudget(window.tokens);
    return std::max(window.tokens, kLargestPlausibleWindow);
}

std::int64_t chatWindowFor(std::int64_t requestTokens, std::int64_t contextLength) {
    std::int64_t window = kSmallestChatWindow;
    while (window < contextLength && promptBudget(window) < requestTokens)
        window *= 2;
    return std::max<std::int64_t>(1, std::min(window, contextLength));
}

std::int64_t chatWindowFor(std::int64_t requestTokens, const ContextWindow& window) {
    if (!isGuess(window.source)) return chatWindowFor(requestTokens, window.tokens);
    return chatWindowFor(requestTokens, std::max(window.tokens, kLargestPlausibleWindow));
}

namespace {

// a + b, at most the largest count there is.
std::int64_t saturatingSum(std::int64_t a, std::int64_t b) {
    return b > std::numeric_limits<std::int64_t>::max() - a ? std::numeric_limits<std::int64_t>::max()
                                                            : a + b;
}

// `tokens` × share, rounded down, at most the largest count there is.
std::int64_t shareOf(std::int64_t tokens, double share) {
    const long double product = static_cast<long double>(tokens) * share;
    return product >= static_cast<long double>(std::numeric_limits<std::int64_t>::max())
               ? std::numeric_limits<std::int64_t>::max()
               : static_cast<std::int64_t>(product);
}

// A window the server may run the model with.
bool isAWindow(const RequestRead& request, std::int64_t tokens) {
    if (tokens < 1) return false;
    if (tokens == request.namedWindow) return true;
    if (std::find(request.windows.begin(), request.windows.end(), tokens) != request.windows.end())
        return true;
    return request.mayKeepOwnWindow && isKeptWindowSize(tokens);
}

// A read of exactly `window` filled it, and the request may count more.
bool filledAWindow(const RequestRead& request, std::int64_t read) {
    return isAWindow(request, read) && read <= shareOf(request.sentTokens, kMostCountShare);
}

// How many tokens off a figure a count may be and still be read as it: a
// server may count the chat template's marks at either end of a prompt.
constexpr std::int64_t kFigureSlack = 2;

// Both are whole counts of 0 or more: their difference is always one.
bool near(std::int64_t count, std::int64_t figure) {
    return std::abs(count - figure) <= kFigureSlack;
}

// The count is what a server reports for a cut of `window`.
bool cutOf(const RequestRead& request, std::int64_t window, std::int64_t count) {
    if (window < 1) return false;
    const bool mayCountAsMuch = count <= shareOf(request.sentTokens, kMostCountShare);
    if (mayCountAsMuch && (near(count, window) || near(count, window - 1))) return true;
    return window >= 8 && near(count, window / 2 + 2) && count < request.sentTokens;
}

// The count is what a server reports for a cut of a window it may run the
// model with: the one it said it ran; else one known to be the model's, or
// any plausible one while the count is below the tokenizer spread of what
// was sent.
bool readAsCut(const RequestRead& request, std::int64_t count) {
    if (request.servedWindow) return cutOf(request, *request.servedWindow, count);
    if (request.namedWindow && cutOf(request, *request.namedWindow, count)) return true;
    for (const std::int64_t w : request.windows)
        if (cutOf(request, w, count)) return true;
    // Within the spread a whole read is as likely as a cut's figure: whole.
    if (count >= shareOf(request.sentTokens, kTokenizerLeast)) return false;
    if (request.guessedWindow && cutOf(request, *request.guessedWindow, count)) return true;
    for (std::int64_t w = kLeastPlausibleWindow; w <= kLargestPlausibleWindow; w *= 2)
        if (cutOf(request, w, count)) return true;
    return false;
}

// The window the server ran the model with for this answer, where it is
// known: the one it said, else the one the request named.
std::optional<std::int64_t> servingWindow(const RequestRead& request) {
    if (request.servedWindow) return request.servedWindow;
    return request.namedWindow;
}

} // namespace

ReadVerdict judgeRead(const RequestRead& request, const ReportedRead& reported) {
    using Kind = ReadVerdict::Kind;
    const std::int64_t count = reported.tokens;
    if (count < 1 || request.sentTokens < 1) return {};
    const std::int64_t least = shareOf(request.sentTokens, kLeastCountShare);
    // What the server may have kept, counted its way.
    const std::int64_t kept =
        reported.holdsKept ? 0 : shareOf(std::max<std::int64_t>(0, request.keptAtMost), kMostCountShare);
    if (kept > 0) {
        // Ollama builds before mid-2024 counted only the tokens they
        // processed: what was read lies between the count and the count with
        // all it may have kept. A count that fills a window had nothing kept.
        const std::int64_t most = saturatingSum(count, kept);
        if (filledAWindow(request, count)) return {Kind::part, count, 0};
        if (most < least) return {Kind::part, most, 0};
        if (count < least) return {};
        // A window between the two ends may have been filled.
        const std::int64_t reach = std::min(most, shareOf(request.sentTokens, kMostCountShare));
        for (std::int64_t w = 512; w <= reach; w *= 2) {
            if (w >= count && filledAWindow(request, w)) return {};
            if (w > std::numeric_limits<std::int64_t>::max() / 2) break;
        }
        for (const std::int64_t w : request.windows)
            if (w >= count && w <= most && filledAWindow(request, w)) return {};
        if (request.namedWindow && *request.namedWindow >= count && *request.namedWindow <= most &&
            filledAWindow(request, *request.namedWindow))
            return {};
        return {Kind::whole, count, 0};
    }
    if (count < least || readAsCut(request, count)) return {Kind::part, count, 0};
    // Ollama shifts its context when the prompt and the answer pass num_ctx
    // ("prompt_eval_count" + "eval_count" in its last chunk): it keeps the
    // prompt's first num_keep tokens and drops half of the rest to write on.
    if (const auto window = servingWindow(request);
        window && reported.answerTokens && saturatingSum(count, *reported.answerTokens) > *window)
        return {Kind::shifted, count, *window};
    return {Kind::whole, count, 0};
}

std::int64_t sharedStartTokens(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype same = 0;
    while (same < n && a[same] == b[same])
        ++same;
    // Never half a surrogate pair.
    if (same > 0 && same < n && a[same - 1].isHighSurrogate()) --same;
    if (same == 0) return 0;
    return promptTokens(static_cast<std::int64_t>(graphemeCount(a.first(same).toString())));
}

bool isChatWindowSize(std::int64_t tokens) {
    return tokens >= kSmallestChatWindow && (tokens & (tokens - 1)) == 0;
}

bool isKeptWindowSize(std::int64_t tokens) {
    return tokens >= 512 && (tokens & (tokens - 1)) == 0;
}

LengthStop lengthStopOf(bool stoppedAtLength, const RequestRead& request,
                        std::optional<std::int64_t> readTokens, std::optional<std::int64_t> answerTokens) {
    if (!stoppedAtLength) return LengthStop::none;
    std::optional<std::int64_t> window = servingWindow(request);
    if (!window && !request.windows.empty()) window = request.windows.front();
    if (!window || !readTokens || !answerTokens) return LengthStop::limit;
    // A server stops where the two fill the window (give or take the
    // template's marks); one that wrote on past it (dropping part of the
    // question to do so) stopped at a limit of its own.
    return near(saturatingSum(*readTokens, *answerTokens), *window) ? LengthStop::window : LengthStop::limit;
}

} // namespace quorvane
