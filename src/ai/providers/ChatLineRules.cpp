#include "ai/providers/ChatLineRules.h"

#include "ai/providers/JsonFields.h"

#include <QJsonArray>

namespace quorvane {

namespace {

using Next = ChatLineOutcome::Next;

constexpr QLatin1StringView kDone("done");
constexpr QLatin1StringView kMessage("message");
constexpr QLatin1StringView kModel("model");
constexpr QLatin1StringView kRole("role");
constexpr QLatin1StringView kContent("content");
constexpr QLatin1StringView kChoices("choices");
constexpr QLatin1StringView kDelta("delta");
constexpr QLatin1StringView kFinishReason("finish_reason");
constexpr QLatin1StringView kDoneReason("done_reason");
constexpr QLatin1StringView kLength("length");

constexpr QLatin1StringView kPromptEvalCount("prompt_eval_count");
constexpr QLatin1StringView kUsage("usage");
constexpr QLatin1StringView kPromptTokens("prompt_tokens");
constexpr QLatin1StringView kPromptEvalCachedCount("prompt_eval_cached_count");
constexpr QLatin1StringView kPromptTokensDetails("prompt_tokens_details");
constexpr QLatin1StringView kCachedTokens("cached_tokens");
constexpr QLatin1StringView kEvalCount("eval_count");
constexpr QLatin1StringView kCompletionTokens("completion_tokens");
constexpr QLatin1StringView kTimings("timings");
constexpr QLatin1StringView kPromptN("prompt_n");
constexpr QLatin1StringView kCacheN("cache_n");
constexpr QLatin1StringView kPredictedN("predicted_n");

// A count of tokens a server reports beside the answer: only a whole number
// from `least` (1 unless told) to kMostTokensRead counts. 0 is what a server that counts only the
// tokens it had not kept of an earlier request reports for a question asked
// again; a larger number no window holds. It is no part of the records the
// stream is read by, so a value of another kind is passed over, never a
// reason to fail.
std::optional<qint64> reportedTokens(const QJsonObject& object, QLatin1StringView key, qint64 least = 1) {
    const std::optional<qint64> value = json::integralValue(object.value(key));
    if (value && *value >= least && *value <= kMostTokensRead) return value;
    return std::nullopt;
}

// The tokens read and, with them, those the server says it had kept (0 is
// a count there: nothing was kept) and those it wrote. Beside a kept count, a
// read of 0 is a count too: the server had kept all it read.
void readCounts(ChatLineOutcome& outcome, const QJsonObject& object, QLatin1StringView readKey,
                const QJsonObject& cachedIn, QLatin1StringView cachedKey, QLatin1StringView answerKey) {
    const std::optional<qint64> read = reportedTokens(object, readKey, 0);
    const std::optional<qint64> cached = reportedTokens(cachedIn, cachedKey, 0);
    if (!read || (*read == 0 && !cached)) return;
    outcome.promptTokens = read;
    outcome.cachedTokens = cached;
    outcome.answerTokens = reportedTokens(object, answerKey, 0);
}

// llama.cpp's server adds "timings" to its last chunk: "prompt_n" the
// prompt tokens it processed and "cache_n" those it took from its cache, so
// their sum is the prompt it read; "predicted_n" the tokens it wrote. Its
// "usage" "prompt_tokens" has not always held the cached part, so the sum
// is taken when it is more.
void readTimings(ChatLineOutcome& outcome, const QJsonObject& chunk) {
    const QJsonValue timings = chunk.value(kTimings);
    if (!timings.isObject()) return;
    const QJsonObject t = timings.toObject();
    const std::optional<qint64> processed = reportedTokens(t, kPromptN, 0);
    const std::optional<qint64> cached = reportedTokens(t, kCacheN, 0);
    if (!processed || !cached || *processed > kMostTokensRead - *cached) return;
    const qint64 read = *processed + *cached;
    if (read < 1 || (outcome.promptTokens && *outcome.promptTokens >= read)) return;
    outcome.promptTokens = read;
    outcome.cachedTokens = cached;
    if (!outcome.answerTokens) outcome.answerTokens = reportedTokens(t, kPredictedN, 0);
}

// The line as text without white space and line breaks at either end.
QString trimmedText(QByteArrayView line) {
    return QString::fromUtf8(line).trimmed();
}

} // namespace

ChatLineOutcome ollamaChatLine(QByteArrayView line) {
    const QString text = trimmedText(line);
    if (text.isEmpty()) return {};
    json::Problems problems;
    const std::optional<QJsonObject> chunk = json::parseObject(text.toUtf8(), problems);
    std::optional<bool> done;
    std::optional<QString> content;
    if (chunk) {
        (void)json::optionalText(*chunk, kModel, problems);
        if (const auto message = json::optionalObject(*chunk, kMessage, problems)) {
            (void)json::optionalText(*message, kRole, problems);
            content = json::optionalText(*message, kContent, problems);
        }
        done = json::requiredBool(*chunk, kDone, problems);
    }
    if (!problems.ok())
        return {{}, Next::fail, problems.first, std::nullopt, std::nullopt, false, std::nullopt, false};
    ChatLineOutcome outcome;
    if (content && !content->isEmpty()) outcome.piece = *content;
    if (*done) {
        outcome.next = Next::end;
        outcome.stoppedAtLength = chunk->value(kDoneReason) == QJsonValue(kLength);
    }
    // Ollama's count is the whole prompt, kept part included, since mid-2024
    // ("prompt_eval_count" is the cache hits plus the tokens processed);
    // builds before counted only what they processed, and say nothing of a
    // kept part. "prompt_eval_cached_count", where sent, is part of it.
    readCounts(outcome, *chunk, kPromptEvalCount, *chunk, kPromptEvalCachedCount, kEvalCount);
    outcome.countHoldsKept = outcome.cachedTokens.has_value();
    return outcome;
}

ChatLineOutcome eventStreamChatLine(QByteArrayView line) {
    QString text = trimmedText(line);
    if (text.isEmpty()) return {};
    // Only "data: " with its one space is a payload prefix; "data:" alone stays
    // and the line then does not read as a chunk.
    if (text.startsWith(QLatin1StringView("data: "))) text.remove(0, 6);
    if (text == QLatin1StringView("[DONE]"))
        return {{}, Next::end, {}, std::nullopt, std::nullopt, false, std::nullopt, false};

    json::Problems problems;
    const std::optional<QJsonObject> chunk = json::parseObject(text.toUtf8(), problems);
    if (!chunk) return {};
    ChatLineOutcome outcome;
    // "usage" "prompt_tokens" is every prompt token, the cached ones
    // ("prompt_tokens_details" "cached_tokens") included, as OpenAI
    // documents it and LM Studio, vLLM and llama.cpp send it.
    if (const QJsonValue usage = chunk->value(kUsage); usage.isObject())
        readCounts(outcome, usage.toObject(), kPromptTokens,
                   usage.toObject().value(kPromptTokensDetails).toObject(), kCachedTokens, kCompletionTokens);
    readTimings(outcome, *chunk);
    outcome.countHoldsKept = outcome.promptTokens.has_value();
    const std::optional<QJsonArray> choices = json::optionalArray(*chunk, kChoices, problems);
    // Every choice must read, as the whole chunk does, though only the first counts.
    struct Choice {
        std::optional<QString> content;
        std::optional<QString> finishReason;
    };
    std::optional<Choice> first;
    if (choices) {
        for (qsizetype i = 0; i < choices->size(); ++i) {
            const QJsonValue value = choices->at(i);
            if (!value.isObject()) {
                problems.add(QStringLiteral("a choice is not an object"));
                break;
            }
            const QJsonObject choice = value.toObject();
            Choice read;
            if (const auto delta = json::optionalObject(choice, kDelta, problems)) {
                (void)json::optionalText(*delta, kRole, problems);
                read.content = json::optionalText(*delta, kContent, problems);
            }
            read.finishReason = json::optionalText(choice, kFinishReason, problems);
            if (i == 0) first = read;
        }
    }
    if (!problems.ok() || !first) return outcome;
    if (first->content && !first->content->isEmpty()) outcome.piece = *first->content;
    if (first->finishReason) {
        outcome.next = Next::answered;
        outcome.stoppedAtLength = *first->finishReason == kLength;
    }
    return outcome;
}

} // namespace quorvane
