/*
 * Speaks Ollama's native API: one path serves both the probe and the model list, a second gives a
 * single model's details, a third lists running models and a fourth streams chats. The static
 * readers work on parsed JSON alone, apart from the network, and the fetch methods pass replies to
 * them. Window sizes go both ways: streamChat can ask for one, fetchServingWindow reports the one
 * a running model has, and loadWindowOf estimates it from a details reply.
 */
#include "ai/providers/OllamaClient.h"

#include "ai/providers/ChatLineRules.h"
#include "ai/providers/JsonFields.h"
#include "ai/providers/ProviderCalls.h"
#include "model/Numeric.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace quorvane {

namespace calls = providercalls;

namespace {

constexpr QLatin1StringView kTags("api/tags");
constexpr QLatin1StringView kShow("api/show");
constexpr QLatin1StringView kChat("api/chat");
constexpr QLatin1StringView kRunning("api/ps");
constexpr QLatin1StringView kContextLengthKey("context_length");
constexpr QLatin1StringView kContextLengthSuffix(".context_length");

// Whole numbers are tried first, so only values that integralValue turns down go through the
// double conversion: 8192.9 gives 8192, while the text "8192" gives nothing.
std::optional<qint64> numberAsTokens(const QJsonValue& value) {
    if (!value.isDouble()) return std::nullopt; // a text, a flag, null, an array or an object
    if (const auto whole = json::integralValue(value)) return whole;
    // A fraction is cut toward zero; beyond the 64-bit range there is nothing.
    return checkedToInt64(value.toDouble());
}

} // namespace

QUrl OllamaClient::defaultBaseURL() {
    return QUrl(QStringLiteral("http://localhost:11434"));
}

OllamaClient::OllamaClient(QUrl baseURL, SessionLimits quick, SessionLimits chat)
    : baseURL_(std::move(baseURL))
    , quick_(quick)
    , window_(windowProbeLimits(quick))
    , chat_(chat) {}

void OllamaClient::isAvailable(QObject* context, Callback<bool> done) const {
    calls::probe(quick_, calls::request(calls::appendPath(baseURL_, kTags)), context, std::move(done));
}

// Strict like a single record: one entry with a problem fails the whole list with the first
// problem found, instead of being left out.
LLMResult<QList<LLMModel>> OllamaClient::readModelList(const QJsonObject& reply) {
    json::Problems problems;
    const QJsonArray entries = json::requiredArray(reply, QLatin1StringView("models"), problems);
    QList<LLMModel> models;
    for (const QJsonValue& value : entries) {
        if (!value.isObject()) {
            problems.add(QStringLiteral("a model entry is not an object"));
            break;
        }
        const QJsonObject entry = value.toObject();
        const QString name = json::requiredText(entry, QLatin1StringView("name"), problems);
        const std::optional<qint64> size = json::optionalInteger(entry, QLatin1StringView("size"), problems);
        (void)json::optionalText(entry, QLatin1StringView("modified_at"), problems);
        if (!problems.ok()) break;
        // Only the shown name loses the default tag. "llama3:latest" is shown without ":latest"
        // but keeps it in the model's id, while "llama3:8b" keeps its tag in both.
        QString shown = name;
        shown.remove(QLatin1StringView(":latest"));
        models.append(
            LLMModel{name, calls::capitalizedWords(shown), QStringLiteral("ollama"), size, std::nullopt});
    }
    if (!problems.ok()) return LLMProviderError::decoding(problems.first);
    return models;
}

void OllamaClient::listModels(QObject* context, Callback<QList<LLMModel>> done) const {
    calls::models(quick_, calls::request(calls::appendPath(baseURL_, kTags)), context, &readModelList,
                  std::move(done));
}

std::optional<qint64> OllamaClient::contextLengthOf(const QJsonObject& modelInfo) {
    // The keys' order in the reply is not kept; the model's own architecture
    // ("general.architecture" = "llama" → "llama.context_length") is looked at
    // first, then the keys in sorted order.
    const QJsonValue architecture = modelInfo.value(QLatin1StringView("general.architecture"));
    // Matters when several parts of a model carry a length: with "clip.context_length" 77,
    // "llama.context_length" 8192 and architecture "llama", the answer is 8192, although the
    // "clip" key sorts first.
    if (architecture.isString()) {
        const QString key = architecture.toString() + kContextLengthSuffix;
        // Once the key exists its value is final: if it is not a number the result is empty, and
        // the other keys are not tried.
        if (modelInfo.contains(key)) return numberAsTokens(modelInfo.value(key));
    }
    // The first matching key decides here too, even when its value cannot be read as a number.
    for (auto it = modelInfo.begin(); it != modelInfo.end(); ++it) {
        if (it.key() == kContextLengthKey || it.key().endsWith(kContextLengthSuffix))
            return numberAsTokens(it.value());
    }
    return std::nullopt;
}

void OllamaClient::fetchModelInfo(const QString& model, QObject* context,
                                  std::function<void(const std::optional<ModelInfo>&)> done) const {
    QNetworkRequest request = calls::request(calls::appendPath(baseURL_, kShow));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    QJsonObject body;
    body.insert(QLatin1StringView("name"), model);
    // Passing a body is what sets this call apart from fetchServingWindow's, which passes none;
    // "api/show" needs the model's name in it.
    calls::fetch(quick_, request, QJsonDocument(body).toJson(QJsonDocument::Compact), context,
                 [done](const LLMResult<calls::HttpAnswer>& answer) {
                     if (!answer.ok() || answer.value().status != 200) return done(std::nullopt);
                     const LLMResult<QJsonObject> reply = calls::jsonObject(answer.value().body);
                     if (!reply.ok()) return done(std::nullopt);
                     // One collector serves all the reads below and is checked once at the end, so
                     // a problem in any detail discards the whole result, including a context
                     // length already found.
                     json::Problems problems;
                     const auto info =
                         json::optionalObject(reply.value(), QLatin1StringView("model_info"), problems);
                     const auto details =
                         json::optionalObject(reply.value(), QLatin1StringView("details"), problems);
                     ModelInfo result;
                     // contextLengthOf does not report to `problems`: an unusable length leaves
                     // just this field empty and the other details still reach the caller.
                     if (info) result.contextLength = contextLengthOf(*info);
                     if (details) {
                         result.family = json::optionalText(*details, QLatin1StringView("family"), problems);
                         result.parameterSize =
                             json::optionalText(*details, QLatin1StringView("parameter_size"), problems);
                         result.quantizationLevel =
                             json::optionalText(*details, QLatin1StringView("quantization_level"), problems);
                     }
                     if (!problems.ok()) return done(std::nullopt);
                     done(result);
                 });
}

// Reads leniently, unlike readModelList: a missing or wrongly typed "models" acts as an empty
// array, and an entry that is not an object as an empty one. No error is reported, only an empty
// result.
std::optional<qint64> OllamaClient::runningWindowOf(const QJsonObject& reply, const QString& model) {
    for (const QJsonValue& value : reply.value(QLatin1StringView("models")).toArray()) {
        const QJsonObject entry = value.toObject();
        // An entry is skipped only when both fields differ, so a match on either is enough.
        if (entry.value(QLatin1StringView("name")).toString() != model &&
            entry.value(QLatin1StringView("model")).toString() != model)
            continue;
        // The first matching entry settles the answer; a length of zero or less counts as not
        // listed.
        const std::optional<qint64> tokens = json::integralValue(entry.value(kContextLengthKey));
        return tokens && *tokens > 0 ? tokens : std::nullopt;
    }
    return std::nullopt;
}

// Gives one of three answers: nothing when neither object shows this to be an Ollama reply, the
// model's own num_ctx marked true, or the default marked false so that callers can tell a guess
// from a stated value.
std::optional<ServingWindow> OllamaClient::loadWindowOf(const QJsonObject& showReply) {
    if (!showReply.value(QLatin1StringView("model_info")).isObject() &&
        !showReply.value(QLatin1StringView("details")).isObject())
        return std::nullopt;
    // "parameters" is the Modelfile's PARAMETER lines: "num_ctx 8192".
    const QString parameters = showReply.value(QLatin1StringView("parameters")).toString();
    // The pieces are views into `parameters`, which therefore has to outlive the loop.
    for (QStringView line : QStringView(parameters).split(QLatin1Char('\n'))) {
        // Skipping empty parts lets padded columns through: "num_ctx", many spaces and "8192"
        // still make two words. Trimming also drops a trailing "\r".
        const QList<QStringView> words = line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() != 2 || words[0] != QLatin1StringView("num_ctx")) continue;
        bool ok = false;
        const qint64 tokens = words[1].toLongLong(&ok);
        // A value that does not parse or is not positive, such as "num_ctx 0", does not end the
        // search; later lines are still tried before the default is used.
        if (ok && tokens > 0) return ServingWindow{tokens, true};
    }
    // Ollama sets its default by the memory it finds (4,096 tokens under
    // 24 GiB, 32,768 to 48 GiB, 262,144 above) unless OLLAMA_CONTEXT_LENGTH
    // says otherwise: no reply tells it before the model runs.
    return ServingWindow{kOwnDefaultWindow, false};
}

// Uses the window session rather than the quick one. A model that is not in memory gives the same
// empty answer as a failed request, so an empty result does not prove the server is down.
void OllamaClient::fetchServingWindow(const QString& model, QObject* context,
                                      std::function<void(std::optional<ServingWindow>)> done) const {
    // Ollama's "GET /api/ps" lists the models in memory, each with the
    // "context_length" it was loaded with: the num_ctx a request named, or
    // the server's own default (OLLAMA_CONTEXT_LENGTH) when it dropped it.
    calls::fetch(window_, calls::request(calls::appendPath(baseURL_, kRunning)), std::nullopt, context,
                 [model, done](const LLMResult<calls::HttpAnswer>& answer) {
                     if (!answer.ok() || answer.value().status != 200) return done(std::nullopt);
                     const LLMResult<QJsonObject> reply = calls::jsonObject(answer.value().body);
                     // An unreadable body joins the "not running" case here, leaving a single call
                     // of `done` for both.
                     const std::optional<qint64> tokens =
                         reply.ok() ? runningWindowOf(reply.value(), model) : std::nullopt;
                     done(tokens ? std::optional<ServingWindow>(ServingWindow{*tokens, true}) : std::nullopt);
                 });
}

ChatStream* OllamaClient::streamChat(const QString& model, const QList<LLMChatMessage>& messages,
                                     QObject* parent, std::optional<qint64> contextWindow) const {
    QJsonObject extra;
    // Without a positive window, `extra` stays empty and no "num_ctx" is named, which leaves the
    // choice to the server. A window of 8192 makes it {"options": {"num_ctx": 8192}}.
    if (contextWindow && *contextWindow > 0)
        extra.insert(QLatin1StringView("options"), QJsonObject{{QStringLiteral("num_ctx"), *contextWindow}});
    return calls::chat(chat_, calls::request(calls::appendPath(baseURL_, kChat)),
                       calls::chatBody(model, messages, extra), &ollamaChatLine, {}, parent);
}

} // namespace quorvane
