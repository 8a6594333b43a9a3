#pragma once

// What the three model clients share: building their requests, the two
// sessions' limits, the quick calls (probe, list, details) and starting a chat
// stream. Used by the clients only.

#include "ai/providers/ChatStream.h"
#include "ai/providers/HttpSession.h"
#include "ai/providers/LLMProvider.h"

#include <QJsonObject>
#include <QNetworkRequest>
#include <QUrl>
#include <memory>

namespace quorvane::providercalls {

// A quick call reads at most this much of a body (8 MiB).
inline constexpr qsizetype kMaxQuickBody = 8 * 1024 * 1024;

// `base` with `path` ("api/tags") appended as further path segments, keeping
// every segment of the base ("…/v1" + "models" = "…/v1/models").
QUrl appendPath(const QUrl& base, QLatin1StringView path);

// A request without body or header of its own, and with a bearer key when
// one is given.
QNetworkRequest request(const QUrl& url, const std::optional<QString>& bearerKey = std::nullopt);
// The shared chat body: {"model": …, "messages": [{"role": …, "content": …}], "stream": true},
// with `extra` members added (Ollama's "options").
QByteArray chatBody(const QString& model, const QList<LLMChatMessage>& messages,
                    const QJsonObject& extra = {});

struct HttpAnswer {
    int status = 0;
    QByteArray body; // empty when not read
};

// Sends the request and delivers the HTTP answer (the body read in full, up
// to kMaxQuickBody) or the transport failure.
void fetch(const HttpSession& session, const QNetworkRequest& request,
           const std::optional<QByteArray>& postBody, QObject* context,
           std::function<void(const LLMResult<HttpAnswer>&)> done);

// The probe: true exactly for status 200.
void probe(const HttpSession& session, const QNetworkRequest& request, QObject* context,
           LLMProvider::Callback<bool> done);

// A model list: invalidResponse unless status 200, the reader's problem as a
// decodingError, else the models `read` makes of the body's JSON object.
using ModelListReader = std::function<LLMResult<QList<LLMModel>>(const QJsonObject& body)>;
void models(const HttpSession& session, const QNetworkRequest& request, QObject* context,
            ModelListReader read, LLMProvider::Callback<QList<LLMModel>> done);

// The body as one JSON object, or a decodingError.
LLMResult<QJsonObject> jsonObject(const QByteArray& body);

ChatStream* chat(const HttpSession& session, const QNetworkRequest& request, const QByteArray& body,
                 ChatStream::LineRule lineRule, ChatStream::StatusRule statusRule, QObject* parent);

// A chat over the OpenAI-style chat completions (LM Studio, OpenAI-compatible
// endpoints), read as server-sent events. The request asks for the server's
// count of what it read ("stream_options": {"include_usage": true}), which
// these servers send in a chunk of its own after the finish reason. A server
// that refuses the field (status 400 with an error that names
// "stream_options") is asked once more without it, and `usageRefused`, kept
// by the client for all its chats, remembers that.
ChatStream* eventStreamChat(const HttpSession& session, const QNetworkRequest& request, const QString& model,
                            const QList<LLMChatMessage>& messages, ChatStream::StatusRule statusRule,
                            const std::shared_ptr<bool>& usageRefused, QObject* parent);

// "qwen2.5-coder:7b" → "Qwen2.5-Coder:7b": the first letter of each word upper
// case, the rest lower case; a word is a run of letters and digits.
QString capitalizedWords(const QString& text);
// The last piece of an id split at "/" (the whole id without one).
QString lastPathPiece(const QString& id);

} // namespace quorvane::providercalls
