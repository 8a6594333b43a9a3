#pragma once

// The provider for an Ollama server on this computer: its native API,
// "api/tags" (probe and model list), "api/show" (one model's details) and
// "api/chat" (answers as one JSON object per line). Immutable after
// construction; threads as LLMProvider.h says.

#include "ai/providers/HttpSession.h"
#include "ai/providers/LLMProvider.h"

#include <QJsonObject>
#include <QUrl>

namespace quorvane {

class OllamaClient : public LLMProvider {
public:
    // Where the assistant looks for Ollama: http://localhost:11434.
    static QUrl defaultBaseURL();

    struct ModelInfo {
        std::optional<qint64> contextLength; // tokens
        std::optional<QString> family;
        std::optional<QString> parameterSize;
        std::optional<QString> quantizationLevel;
        friend bool operator==(const ModelInfo&, const ModelInfo&) = default;
    };

    // Tests pass shorter limits.
    explicit OllamaClient(QUrl baseURL, SessionLimits quick = kLocalQuickLimits,
                          SessionLimits chat = kChatLimits);

    QString id() const override { return QStringLiteral("ollama"); }
    QString displayName() const override { return QStringLiteral("Ollama"); }
    const QUrl& baseURL() const { return baseURL_; }

    void isAvailable(QObject* context, Callback<bool> done) const override;
    void listModels(QObject* context, Callback<QList<LLMModel>> done) const override;
    // Names `contextWindow` as the request's "options" "num_ctx": without it
    // the server runs the model with its own default window (2,048 or 4,096
    // tokens, or what the server was started with) and silently drops the
    // front of a longer request.
    ChatStream* streamChat(const QString& model, const QList<LLMChatMessage>& messages,
                           QObject* parent = nullptr,
                           std::optional<qint64> contextWindow = std::nullopt) const override;
    bool namesContextWindow() const override { return true; }

    // The "context_length" that "api/ps" lists for the running model: the
    // window it was loaded with (nothing from builds that do not list it).
    void fetchServingWindow(const QString& model, QObject* context,
                            std::function<void(std::optional<ServingWindow>)> done) const override;

    // One model's details; nothing on any failure.
    void fetchModelInfo(const QString& model, QObject* context,
                        std::function<void(const std::optional<ModelInfo>&)> done) const;

    // The context window in a "model_info" object: the first key that is
    // "context_length" or ends in ".context_length" (the one of the model's
    // own architecture first), read as a whole number; a text or flag there
    // gives nothing.
    static std::optional<qint64> contextLengthOf(const QJsonObject& modelInfo);
    // The models of an "api/tags" reply.
    static LLMResult<QList<LLMModel>> readModelList(const QJsonObject& reply);
    // The "context_length" an "api/ps" reply lists for `model` (by its
    // "name" or "model"), if it lists the model running with one.
    static std::optional<qint64> runningWindowOf(const QJsonObject& reply, const QString& model);
    // The window a model not running yet will be loaded with when a request
    // names none (as one through Ollama's OpenAI-compatible "v1" never
    // does), from an "api/show" reply: its "num_ctx" parameter (said), else
    // kOwnDefaultWindow as a guess (not loaded); nothing for a reply that is
    // not Ollama's (neither "model_info" nor "details").
    static std::optional<ServingWindow> loadWindowOf(const QJsonObject& showReply);
    // The least window Ollama runs a model with unless told otherwise: 4,096
    // tokens with less than 24 GiB of video memory (32,768 to 48 GiB, 262,144
    // above, or what OLLAMA_CONTEXT_LENGTH says, which no reply tells before
    // the model runs).
    static constexpr qint64 kOwnDefaultWindow = 4096;

private:
    QUrl baseURL_;
    HttpSession quick_;
    HttpSession window_;
    HttpSession chat_;
};

} // namespace quorvane
