#include "ai/providers/OpenAICompatibleClient.h"

#include "ai/providers/EndpointURL.h"
#include "ai/providers/JsonFields.h"
#include "ai/providers/OllamaClient.h"
#include "ai/providers/ProviderCalls.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QSet>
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

// One place a server may say the window it runs a model with: the request
// (its URL; a body for a POST), what a status-200 JSON reply says, and
// whether such a reply is that server's own (so the key may go to it later).
struct WindowAsk {
    QUrl url;
    std::optional<QByteArray> body;
    std::function<std::optional<ServingWindow>(const QJsonObject&)> read;
    std::function<bool(const QJsonObject&)> speaks;
};

// The places outside a base URL's path (a host's root) that have answered
// as the server they were asked as, without a key: only those get the key
// from then on. For the life of the process; GUI thread.
QSet<QString>& answeredAsServer() {
    static QSet<QString> answered;
    return answered;
}

QString placeKey(const QUrl& url) {
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

// `url` lies under the base URL's path ("…/v1/models" under "…/v1").
bool underBase(const QUrl& base, const QUrl& url) {
    if (base.scheme() != url.scheme() || base.host() != url.host() || base.port() != url.port()) return false;
    QString path = base.path();
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    return url.path().startsWith(path);
}

struct WindowRun {
    QUrl baseURL;
    std::optional<QString> apiKey;
    SessionLimits limits;
    std::vector<WindowAsk> asks;
    QElapsedTimer clock;
};

// Asks the places one after another until one says, all within the run's
// time: `done` gets the answer, or nothing once none said or the time is up.
void askInTurn(std::shared_ptr<WindowRun> run, std::size_t next, QPointer<QObject> context,
               std::function<void(std::optional<ServingWindow>)> done) {
    if (!context) return;
    const qint64 left = run->limits.totalMs - run->clock.elapsed();
    if (next >= run->asks.size() || left <= 0) return done(std::nullopt);
    const WindowAsk& ask = run->asks[next];
    // The key goes only where the user pointed it, or to a place that has
    // answered as that server before.
    const bool withKey =
        run->apiKey && (underBase(run->baseURL, ask.url) || answeredAsServer().contains(placeKey(ask.url)));
    QNetworkRequest request = calls::request(ask.url, withKey ? run->apiKey : std::nullopt);
    if (ask.body)
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    const int ms = static_cast<int>(left);
    const HttpSession session(SessionLimits{std::min(run->limits.idleMs, ms), ms});
    calls::fetch(session, request, ask.body, context,
                 [run, next, context, done, withKey](const LLMResult<calls::HttpAnswer>& answer) {
                     const WindowAsk& asked = run->asks[next];
                     if (answer.ok() && answer.value().status == 200) {
                         const LLMResult<QJsonObject> reply = calls::jsonObject(answer.value().body);
                         if (reply.ok()) {
                             if (!withKey && asked.speaks(reply.value()))
                                 answeredAsServer().insert(placeKey(asked.url));
                             if (const auto window = asked.read(reply.value())) return done(window);
                         }
                     }
                     askInTurn(run, next + 1, context, done);
                 });
}

std::function<std::optional<ServingWindow>(const QJsonObject&)>
said(std::function<std::optional<qint64>(const QJsonObject&)> read) {
    return [read = std::move(read)](const QJsonObject& reply) -> std::optional<ServingWindow> {
        const std::optional<qint64> tokens = read(reply);
        if (!tokens) return std::nullopt;
        return ServingWindow{*tokens, true};
    };
}

} // namespace

void OpenAICompatibleClient::fetchServingWindow(
    const QString& model, QObject* context, std::function<void(std::optional<ServingWindow>)> done) const {
    if (refusal()) return LLMProvider::fetchServingWindow(model, context, std::move(done));
    // llama.cpp serves "props", and Ollama its own API, at the root, beside "v1".
    QUrl root = baseURL_;
    QString path = root.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (path.endsWith(QLatin1StringView("/v1"))) path.chop(3);
    root.setPath(path);
    auto run = std::make_shared<WindowRun>();
    run->baseURL = baseURL_;
    run->apiKey = apiKey_;
    run->limits = windowProbeLimits(quick_.limits());
    const auto isObject = [](QLatin1StringView key) {
        return [key](const QJsonObject& reply) { return reply.value(key).isObject(); };
    };
    run->asks.push_back(
        {calls::appendPath(baseURL_, kModels), std::nullopt,
         said([model](const QJsonObject& reply) -> std::optional<qint64> {
             for (const QJsonValue& value : reply.value(QLatin1StringView("data")).toArray()) {
                 const QJsonObject entry = value.toObject();
                 if (entry.value(QLatin1StringView("id")).toString() != model) continue;
                 if (const auto tokens = servingWindowOf(entry)) return tokens;
             }
             return std::nullopt;
         }),
         [](const QJsonObject& reply) { return reply.value(QLatin1StringView("data")).isArray(); }});
    run->asks.push_back({calls::appendPath(root, QLatin1StringView("props")), std::nullopt,
                         said(&propsWindow),
                         [](const QJsonObject& reply) { return propsWindow(reply).has_value(); }});
    run->asks.push_back(
        {calls::appendPath(root, QLatin1StringView("api/ps")), std::nullopt,
         said([model](const QJsonObject& reply) { return OllamaClient::runningWindowOf(reply, model); }),
         [](const QJsonObject& reply) { return reply.value(QLatin1StringView("models")).isArray(); }});
    run->asks.push_back(
        {calls::appendPath(root, QLatin1StringView("api/show")),
         QJsonDocument(QJsonObject{{QStringLiteral("model"), model}, {QStringLiteral("name"), model}})
             .toJson(QJsonDocument::Compact),
         &OllamaClient::loadWindowOf, [isObject](const QJsonObject& reply) {
             return isObject(QLatin1StringView("model_info"))(reply) ||
                    isObject(QLatin1StringView("details"))(reply);
         }});
    run->clock.start();
    askInTurn(std::move(run), 0, context, std::move(done));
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
