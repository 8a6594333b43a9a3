#pragma once

// The provider for any endpoint that speaks the OpenAI-style API: "models"
// (probe and model list) and "chat/completions" (server-sent events) under
// the base URL, with the API key as a bearer token on every request when one
// is given. One client stands for one custom connection. Immutable after
// construction but for remembering a refusal to report usage; threads as
// LLMProvider.h says.
//
// Safety: a base URL that is not http or https, or that holds a user name or
// password, is never contacted, and a key is sent only over https or over
// http to this computer; every call then fails with insecureRequest.

#include "ai/providers/HttpSession.h"
#include "ai/providers/LLMProvider.h"

#include <QJsonObject>
#include <QUrl>

namespace quorvane {

class OpenAICompatibleClient : public LLMProvider {
public:
    // `apiKey` is trimmed; nothing left means no key. Tests pass shorter limits.
    OpenAICompatibleClient(QString id, QString displayName, QUrl baseURL,
                           const std::optional<QString>& apiKey = std::nullopt,
                           SessionLimits quick = kCustomQuickLimits, SessionLimits chat = kChatLimits);

    QString id() const override { return id_; }
    QString displayName() const override { return displayName_; }
    const QUrl& baseURL() const { return baseURL_; }
    bool hasAPIKey() const { return apiKey_.has_value(); }

    void isAvailable(QObject* context, Callback<bool> done) const override;
    void listModels(QObject* context, Callback<QList<LLMModel>> done) const override;
    ChatStream* streamChat(const QString& model, const QList<LLMChatMessage>& messages,
                           QObject* parent = nullptr,
                           std::optional<qint64> contextWindow = std::nullopt) const override;

    // The window the server runs `model` with: vLLM's "max_model_len" or
    // llama.cpp's "meta" "n_ctx" in the model list, else llama.cpp's "props"
    // ("default_generation_settings" "n_ctx", a slot's share) at the
    // server's root, else, for an Ollama behind its "v1", the running
    // model's "context_length" in "api/ps" or the window "api/show" says it
    // will be loaded with (OllamaClient::loadWindowOf). Asked one after
    // another, all within kWindowProbeLimits. The key goes with those under
    // the base URL's path; the places at the root get it only once they
    // have answered as that server without it.
    void fetchServingWindow(const QString& model, QObject* context,
                            std::function<void(std::optional<ServingWindow>)> done) const override;
    // The serving window an entry of a "models" reply names, if any.
    static std::optional<qint64> servingWindowOf(const QJsonObject& entry);
    // The window a llama.cpp "props" reply names, if any.
    static std::optional<qint64> propsWindow(const QJsonObject& reply);

    // The models of a "models" reply, each carrying `providerId`.
    static LLMResult<QList<LLMModel>> readModelList(const QJsonObject& reply, const QString& providerId);

private:
    // Why no request may be sent, if so.
    std::optional<LLMProviderError> refusal() const;

    QString id_;
    QString displayName_;
    QUrl baseURL_;
    std::optional<QString> apiKey_;
    HttpSession quick_;
    HttpSession chat_;
    // Set once the endpoint refused to report its usage (ProviderCalls.h).
    std::shared_ptr<bool> usageRefused_ = std::make_shared<bool>(false);
};

} // namespace quorvane
