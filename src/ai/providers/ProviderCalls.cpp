/*
 * Builds the HTTP requests for model servers and turns their replies into typed results. The quick
 * calls, probe and models, both run through fetch, which reduces the signals of one HttpExchange
 * to a single callback holding a status and body or a transport failure. Chats skip fetch: the
 * posted exchange goes straight to a ChatStream, which reads the reply with a line rule. The only
 * state kept between calls is the caller's usageRefused flag, which eventStreamChat reads and its
 * retry sets.
 */
#include "ai/providers/ProviderCalls.h"

#include "ai/providers/ChatLineRules.h"
#include "ai/providers/JsonFields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

namespace quorvane::providercalls {

// Works on the encoded path, so an escape such as %2F in the base is not decoded into a real
// separator. Bases ending in "/v1" and "/v1/" both give "/v1/models", and an empty path gives
// "/models". The rest of the URL, a query included, is carried over from the base.
QUrl appendPath(const QUrl& base, QLatin1StringView path) {
    QUrl url = base;
    QString joined = base.path(QUrl::FullyEncoded);
    if (!joined.endsWith(QLatin1Char('/'))) joined += QLatin1Char('/');
    joined += path;
    url.setPath(joined, QUrl::TolerantMode);
    return url;
}

QNetworkRequest request(const QUrl& url, const std::optional<QString>& bearerKey) {
    QNetworkRequest r(url);
    if (bearerKey) r.setRawHeader("Authorization", "Bearer " + bearerKey->toUtf8());
    return r;
}

QByteArray chatBody(const QString& model, const QList<LLMChatMessage>& messages, const QJsonObject& extra) {
    QJsonArray list;
    for (const LLMChatMessage& message : messages) {
        const std::string_view role = LLMChatMessage::rawValue(message.role);
        QJsonObject item;
        item.insert(QLatin1StringView("role"),
                    QString::fromLatin1(role.data(), static_cast<qsizetype>(role.size())));
        item.insert(QLatin1StringView("content"), message.content);
        list.append(item);
    }
    QJsonObject body;
    body.insert(QLatin1StringView("model"), model);
    body.insert(QLatin1StringView("messages"), list);
    body.insert(QLatin1StringView("stream"), true);
    // Goes last, so a member of extra replaces one of the same name set above.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        body.insert(it.key(), it.value());
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

// Both signal handlers end in deliver, which owns the end of the exchange: it takes the status,
// cuts the connections, then hands over the result.
void fetch(const HttpSession& session, const QNetworkRequest& request,
           const std::optional<QByteArray>& postBody, QObject* context,
           std::function<void(const LLMResult<HttpAnswer>&)> done) {
    HttpExchange* exchange =
        postBody ? session.post(request, *postBody, context) : session.get(request, context);
    auto body = std::make_shared<QByteArray>();
    auto deliver = [exchange, body, done](std::optional<LLMProviderError> failure) {
        const std::optional<int> status = exchange->status();
        // Must come before abort, so that a signal raised by aborting cannot run deliver, and with
        // it done, a second time. Deletion is deferred because this runs inside one of the
        // exchange's own signals.
        exchange->disconnect();
        exchange->abort();
        exchange->deleteLater();
        // A failure wins over any bytes already read. Without one, a missing status becomes 0,
        // which no caller can mistake for 200.
        if (failure) return done(*failure);
        done(HttpAnswer{status.value_or(0), *body});
    };
    QObject::connect(exchange, &HttpExchange::bytesArrived, exchange, [exchange, body, deliver] {
        body->append(exchange->readAvailable());
        // Enough for any answer these calls read: a longer body is cut and
        // then fails to read as JSON.
        if (body->size() > kMaxQuickBody) {
            body->truncate(kMaxQuickBody);
            // No failure is passed, so probe, which looks at the status alone, still answers true
            // for a cut body with status 200.
            deliver(std::nullopt);
        }
    });
    QObject::connect(exchange, &HttpExchange::ended, exchange, [exchange, body, deliver] {
        // Takes what is still unread at the end, so the last bytes are in the body before it is
        // delivered.
        body->append(exchange->readAvailable());
        deliver(exchange->failure());
    });
}

void probe(const HttpSession& session, const QNetworkRequest& request, QObject* context,
           LLMProvider::Callback<bool> done) {
    fetch(session, request, std::nullopt, context, [done](const LLMResult<HttpAnswer>& answer) {
        if (!answer.ok()) return done(answer.error());
        // A 401 or 404 is thus an answer of false, not an error; errors are kept for transport
        // failures.
        done(answer.value().status == 200);
    });
}

LLMResult<QJsonObject> jsonObject(const QByteArray& body) {
    json::Problems problems;
    const std::optional<QJsonObject> object = json::parseObject(body, problems);
    if (!object) return LLMProviderError::decoding(problems.first);
    return *object;
}

void models(const HttpSession& session, const QNetworkRequest& request, QObject* context,
            ModelListReader read, LLMProvider::Callback<QList<LLMModel>> done) {
    fetch(session, request, std::nullopt, context, [read, done](const LLMResult<HttpAnswer>& answer) {
        if (!answer.ok()) return done(answer.error());
        // Checked before the body is parsed, so an error page sent with a 500 is reported as an
        // invalid response rather than as bad JSON.
        if (answer.value().status != 200) return done(LLMProviderError::invalid());
        const LLMResult<QJsonObject> object = jsonObject(answer.value().body);
        if (!object.ok()) return done(object.error());
        done(read(object.value()));
    });
}

ChatStream* chat(const HttpSession& session, const QNetworkRequest& request, const QByteArray& body,
                 ChatStream::LineRule lineRule, ChatStream::StatusRule statusRule, QObject* parent) {
    QNetworkRequest r = request;
    r.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    auto* stream =
        new ChatStream(session.post(r, body, nullptr), std::move(lineRule), std::move(statusRule), parent);
    return stream;
}

// Sends the request with the usage field and gives the stream a retry made of two functions: one
// judges the refusal, the other posts the plain body again.
ChatStream* eventStreamChat(const HttpSession& session, const QNetworkRequest& request, const QString& model,
                            const QList<LLMChatMessage>& messages, ChatStream::StatusRule statusRule,
                            const std::shared_ptr<bool>& usageRefused, QObject* parent) {
    QNetworkRequest r = request;
    r.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    QByteArray plain = chatBody(model, messages);
    // After a remembered refusal the plain body goes out first and no retry is needed.
    if (*usageRefused)
        return new ChatStream(session.post(r, plain, nullptr), &eventStreamChatLine, std::move(statusRule),
                              parent);
    const QJsonObject askForUsage{
        {QStringLiteral("stream_options"), QJsonObject{{QStringLiteral("include_usage"), true}}}};
    ChatStream::Retry retry{[usageRefused](int status, const QString& errorBody) {
                                // Both signs are required: a 400 for another reason, such as an
                                // unknown model, does not name the field and must not switch usage
                                // reporting off for later chats.
                                if (status != 400 || !errorBody.contains(QLatin1StringView("stream_options"),
                                                                         Qt::CaseInsensitive))
                                    return false;
                                *usageRefused = true;
                                return true;
                            },
                            // The session may be gone by then: the second request gets one of its own.
                            [limits = session.limits(), r, plain = std::move(plain)] {
                                return HttpSession(limits).post(r, plain, nullptr);
                            }};
    return new ChatStream(session.post(r, chatBody(model, messages, askForUsage), nullptr),
                          &eventStreamChatLine, std::move(statusRule), parent, std::move(retry));
}

// A letter or digit right after any other character, or at the start, opens a word. In "GPT-4O"
// the "G" stays upper and "PT" is lowered, "-" closes the word, "4" opens the next one unchanged,
// and so "O" is lowered: "Gpt-4o".
QString capitalizedWords(const QString& text) {
    QString out;
    out.reserve(text.size());
    bool inWord = false;
    for (const QChar c : text) {
        const bool wordChar = c.isLetterOrNumber();
        out += wordChar ? (inWord ? c.toLower() : c.toUpper()) : c;
        inWord = wordChar;
    }
    return out;
}

// "org/team/model" gives "model"; an id ending in "/" gives an empty string.
QString lastPathPiece(const QString& id) {
    const qsizetype slash = id.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? id : id.mid(slash + 1);
}

} // namespace quorvane::providercalls
