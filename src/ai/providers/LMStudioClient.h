#pragma once

// The provider for an LM Studio server on this computer: probes its
// OpenAI-style "v1/models", lists models from its native "api/v0/models"
// (which carries the model type and context lengths) and streams answers from
// "v1/chat/completions" as server-sent events. Immutable after construction
// but for remembering a refusal to report usage; threads as LLMProvider.h says.

#include "ai/providers/HttpSession.h"
#include "ai/providers/LLMProvider.h"

#include <QJsonObject>
#include <QUrl>

namespace quorvane {

class LMStudioClient : public LLMProvider {
public:
    // Where the assistant looks for LM Studio: http://localhost:1234.
    static QUrl defaultBaseURL();

    struct ModelInfo {
        std::optional<qint64> contextLength; // tokens
        std::optional<QString> arch;
        std::optional<QString> quantization;
        // The context length is the one the model is loaded with; else it is
        // the model's largest, not what LM Studio will load it with.
        bool loaded = false;
        friend bool operator==(const ModelInfo&, const ModelInfo&) = default;
    };

    // Tests pass shorter limits.
    explicit LMStudioClient(QUrl baseURL, SessionLimits quick = kLocalQuickLimits,
                            SessionLimits chat = kChatLimits);

    QString id() const override { return QStringLiteral("lmstudio"); }
    QString displayName() const override { return QStringLiteral("LM Studio"); }
    const QUrl& baseURL() const { return baseURL_; }

    void isAvailable(QObject* context, Callback<bool> done) const override;
    // Every model of the native list except embedding models, loaded or not.
    void listModels(QObject* context, Callback<QList<LLMModel>> done) const override;
    ChatStream* streamChat(const QString& model, const QList<LLMChatMessage>& messages,
                           QObject* parent = nullptr,
                           std::optional<qint64> contextWindow = std::nullopt) const override;

    // The loaded context length of the first native entry with exactly this
    // id; nothing for a model not loaded.
    void fetchServingWindow(const QString& model, QObject* context,
                            std::function<void(std::optional<ServingWindow>)> done) const override;

    // The details of the first native entry with exactly this id (embedding
    // models included); nothing on any failure.
    void fetchModelInfo(const QString& model, QObject* context,
                        std::function<void(const std::optional<ModelInfo>&)> done) const;

    // One entry of the native list as read from the wire.
    struct NativeEntry {
        QString id;
        std::optional<QString> type;
        std::optional<QString> arch;
        std::optional<QString> quantization;
        std::optional<qint64> maxContextLength;
        std::optional<qint64> loadedContextLength;
        // The loaded context length, else the maximum.
        std::optional<qint64> contextLength() const {
            return loadedContextLength ? loadedContextLength : maxContextLength;
        }
    };
    static LLMResult<QList<NativeEntry>> readNativeList(const QJsonObject& reply);

private:
    // The first native entry with exactly this id; nothing on any failure.
    // `windowProbe`: asked for the window, within kWindowProbeLimits.
    void fetchNativeEntry(const QString& model, QObject* context,
                          std::function<void(const std::optional<NativeEntry>&)> done,
                          bool windowProbe = false) const;

    QUrl baseURL_;
    HttpSession quick_;
    HttpSession window_;
    HttpSession chat_;
    // Set once the server refused to report its usage (ProviderCalls.h).
    std::shared_ptr<bool> usageRefused_ = std::make_shared<bool>(false);
};

} // namespace quorvane
