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

constexpr QLatin1StringView kPromptEvalCount("prompt_eval_count");
constexpr QLatin1StringView kUsage("usage");
constexpr QLatin1StringView kPromptTokens("prompt_tokens");

// A count of tokens a server reports beside the answer: only a whole number
// from 1 to kMostTokensRead counts. 0 is what a server that counts only the
// tokens it had not kept of an earlier request reports for a question asked
// again; a larger number no window holds. It is no part of the records the
// stream is read by, so a value of another kind is passed over, never a
// reason to fail.
std::optional<qint64> reportedTokens(const QJsonObject& object, QLatin1StringView key) {
    const std::optional<qint64> value = json::integralValue(object.value(key));
    if (value && *value >= 1 && *value <= kMostTokensRead) return value;
    return std::nullopt;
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
    if (!problems.ok()) return {{}, Next::fail, problems.first, std::nullopt};
    ChatLineOutcome outcome;
    if (content && !content->isEmpty()) outcome.piece = *content;
    if (*done) outcome.next = Next::end;
    outcome.promptTokens = reportedTokens(*chunk, kPromptEvalCount);
    return outcome;
}

ChatLineOutcome eventStreamChatLine(QByteArrayView line) {
    QString text = trimmedText(line);
    if (text.isEmpty()) return {};
    // Only "data: " with its one space is a payload prefix; "data:" alone stays
    // and the line then does not read as a chunk.
    if (text.startsWith(QLatin1StringView("data: "))) text.remove(0, 6);
    if (text == QLatin1StringView("[DONE]")) return {{}, Next::end, {}, std::nullopt};

    json::Problems problems;
    const std::optional<QJsonObject> chunk = json::parseObject(text.toUtf8(), problems);
    if (!chunk) return {};
    std::optional<qint64> promptTokens;
    if (const QJsonValue usage = chunk->value(kUsage); usage.isObject())
        promptTokens = reportedTokens(usage.toObject(), kPromptTokens);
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
    ChatLineOutcome outcome;
    outcome.promptTokens = promptTokens;
    if (!problems.ok() || !first) return outcome;
    if (first->content && !first->content->isEmpty()) outcome.piece = *first->content;
    if (first->finishReason) outcome.next = Next::answered;
    return outcome;
}

} // namespace quorvane
