#include "ai/providers/OpenAICompatibleClient.h"

#include "ai/providers/EndpointURL.h"
#include "ai/providers/JsonFields.h"
#include "ai/providers/OllamaClient.h"
#include "ai/providers/ProviderCalls.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <vector>

namespace quorvane {

namespace calls = providercalls;

namespace {

constexpr QLatin1StringView kModels("models");
constexpr QLatin1StringView kChat("chat/completions");

template <typename T>
void failSoon(QObject* context, const LLMProviderError& error, LLMProvider::Callback<T> done) {
    auto call = [error, done = std::move(done)] { done(error); };
    if (context)
        QTimer::singleShot(0, context, std::move(call));
    else
        QTimer::singleShot(0, std::move(call));
}

} // namespace

OpenAICompatibleClient::OpenAICompatibleClient(QString id, QString displayName, QUrl baseURL,
                                               const std::optional<QString>& apiKey, SessionLimits quick,
                                               SessionLimits chat)
    : id_(std::move(id))
    , displayName_(std::move(displayName))
    , baseURL_(std::move(baseURL))
    , quick_(quick)
    , chat_(chat) {
    if (apiKey) {
        const QString trimmed = apiKey->trimmed();
        if (!trimmed.isEmpty()) apiKey_ = trimmed;
    }
}

std::optional<LLMProviderError> OpenAICompatibleClient::refusal() const {
    const EndpointURLProblem problem = endpointURLProblem(baseURL_);
    if (problem != EndpointURLProblem::none)
        return LLMProviderError{LLMProviderError::Kind::insecureRequest, endpointURLProblemText(problem)};
    if (apiKey_ && !keyMayBeSentTo(baseURL_))
        return LLMProviderError{LLMProviderError::Kind::insecureRequest, keyNotSentText()};
    return std::nullopt;
}

void OpenAICompatibleClient::isAvailable(QObject* context, Callback<bool> done) const {
    if (const auto refused = refusal()) return failSoon(context, *refused, std::move(done));
    calls::probe(quick_, calls::request(calls::appendPath(baseURL_, kModels), apiKey_), context,
                 std::move(done));
}

LLMResult<QList<LLMModel>> OpenAICompatibleClient::readModelList(const QJsonObject& reply,
                                                                 const QString& providerId) {
    json::Problems problems;
    const QJsonArray data = json::requiredArray(reply, QLatin1StringView("data"), problems);
    QList<LLMModel> models;
    for (const QJsonValue& value : data) {
        if (!value.isObject()) {
            problems.add(QStringLiteral("a model entry is not an object"));
            break;
        }
        const QJsonObject o = value.toObject();
        const QString id = json::requiredText(o, QLatin1StringView("id"), problems);
        std::optional<qint64> context;
        for (const char* key : {"context_length", "context_window", "max_context_length", "max_model_len"}) {
            const std::optional<qint64> tokens = json::optionalInteger(o, QLatin1StringView(key), problems);
            if (!context) context = tokens;
        }
        if (!problems.ok()) break;
        models.append(LLMModel{id, calls::capitalizedWords(calls::lastPathPiece(id)), providerId,
                               std::nullopt, context});
    }
    if (!problems.ok()) return LLMProviderError::decoding(problems.first);
    return models;
}

void OpenAICompatibleClient::listModels(QObject* context, Callback<QList<LLMModel>> done) const {
    if (const auto refused = refusal()) return failSoon(context, *refused, std::move(done));
    calls::models(
        quick_, calls::request(calls::appendPath(baseURL_, kModels), apiKey_), context,
        [id = id_](const QJsonObject& reply) { return readModelList(reply, id); }, std::move(done));
}

std::optional<qint64> OpenAICompatibleClient::servingWindowOf(const QJsonObject& entry) {
    // vLLM lists the window it was started with (--max-model-len) as
    // "max_model_len"; llama.cpp's server lists its allocated "n_ctx" under
    // "meta" (beside the model's trained "n_ctx_train").
    const auto positive = [](const QJsonValue& value) -> std::optional<qint64> {
        const std::optional<qint64> tokens = json::integralValue(value);
        return tokens && *tokens > 0 ? tokens : std::nullopt;
    };
    if (const auto tokens = positive(entry.value(QLatin1StringView("max_model_len")))) return tokens;
    return positive(entry.value(QLatin1StringView("meta")).toObject().value(QLatin1StringView("n_ctx")));
}

std::optional<qint64> OpenAICompatibleClient::propsWindow(const QJsonObject& reply) {
    // llama.cpp's "GET /props": "default_generation_settings" "n_ctx" is the
    // context size a slot runs with (-c, divided among parallel slots).
    for (const QJsonValue& value : {reply.value(QLatin1StringView("default_generation_settings"))
                                        .toObject()
                                        .value(QLatin1StringView("n_ctx")),
                                    reply.value(QLatin1StringView("n_ctx"))}) {
        const std::optional<qint64> tokens = json::integralValue(value);
        if (tokens && *tokens > 0) return tokens;
    }
    return std::nullopt;
}

namespace {

// One place a server may say the window it runs a model with: the request,
// and what its status-200 JSON reply says.
struct WindowSource {
    QNetworkRequest request;
    std::optional<QByteArray> body;
    std::function<std::optional<qint64>(const QJsonObject&)> read;
};

// Asks `sources` one after another until one says; `done` gets its answer,
// or nothing once none did. The session is shared by the calls: the client
// may go while they run.
void askInTurn(std::shared_ptr<HttpSession> session, std::shared_ptr<const std::vector<WindowSource>> sources,
               std::size_t next, QPointer<QObject> context, std::function<void(std::optional<qint64>)> done) {
    if (!context) return;
    if (next >= sources->size()) return done(std::nullopt);
    const WindowSource& source = (*sources)[next];
    calls::fetch(*session, source.request, source.body, context,
                 [session, sources, next, context, done](const LLMResult<calls::HttpAnswer>& answer) {
                     if (answer.ok() && answer.value().status == 200) {
                         const LLMResult<QJsonObject> reply = calls::jsonObject(answer.value().body);
                         if (reply.ok()) {
                             if (const auto tokens = (*sources)[next].read(reply.value()))
                                 return done(tokens);
                         }
                     }
                     askInTurn(session, sources, next + 1, context, done);
                 });
}

} // namespace

void OpenAICompatibleClient::fetchServingWindow(const QString& model, QObject* context,
                                                std::function<void(std::optional<qint64>)> done) const {
    if (refusal()) return LLMProvider::fetchServingWindow(model, context, std::move(done));
    // llama.cpp serves "props", and Ollama its own API, at the root, beside "v1".
    QUrl root = baseURL_;
    QString path = root.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (path.endsWith(QLatin1StringView("/v1"))) path.chop(3);
    root.setPath(path);
    QNetworkRequest show = calls::request(calls::appendPath(root, QLatin1StringView("api/show")), apiKey_);
    show.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    auto sources = std::make_shared<std::vector<WindowSource>>();
    sources->push_back({calls::request(calls::appendPath(baseURL_, kModels), apiKey_), std::nullopt,
                        [model](const QJsonObject& reply) -> std::optional<qint64> {
                            for (const QJsonValue& value : reply.value(QLatin1StringView("data")).toArray()) {
                                const QJsonObject entry = value.toObject();
                                if (entry.value(QLatin1StringView("id")).toString() != model) continue;
                                if (const auto tokens = servingWindowOf(entry)) return tokens;
                            }
                            return std::nullopt;
                        }});
    sources->push_back({calls::request(calls::appendPath(root, QLatin1StringView("props")), apiKey_),
                        std::nullopt, &propsWindow});
    sources->push_back(
        {calls::request(calls::appendPath(root, QLatin1StringView("api/ps")), apiKey_), std::nullopt,
         [model](const QJsonObject& reply) { return OllamaClient::runningWindowOf(reply, model); }});
    sources->push_back(
        {show,
         QJsonDocument(QJsonObject{{QStringLiteral("model"), model}, {QStringLiteral("name"), model}})
             .toJson(QJsonDocument::Compact),
         &OllamaClient::loadWindowOf});
    askInTurn(std::make_shared<HttpSession>(quick_.limits()), std::move(sources), 0, context,
              std::move(done));
}

ChatStream* OpenAICompatibleClient::streamChat(const QString& model, const QList<LLMChatMessage>& messages,
                                               QObject* parent, std::optional<qint64>) const {
    // The chat completions protocol has no way to name a window.
    if (const auto refused = refusal()) return new ChatStream(*refused, parent);
    // A rejected key is named as such before the body is looked at: an
    // authentication error that mentions a "token" is not a context overflow.
    auto statusRule = [](int status) -> std::optional<LLMProviderError> {
        if (status != 401) return std::nullopt;
        return LLMProviderError::streaming(QCoreApplication::translate(
            "OpenAICompatibleClient", "Authentication failed \u2014 check the API key for this connection."));
    };
    return calls::eventStreamChat(chat_, calls::request(calls::appendPath(baseURL_, kChat), apiKey_), model,
                                  messages, statusRule, usageRefused_, parent);
}

} // namespace quorvane
