#pragma once

// The HTTP layer of the model clients: a session with an idle and a
// whole-transfer time-out, and one exchange per request. QtNetwork; every
// object here belongs to the thread that created the session.

#include "ai/providers/LLMProvider.h"

#include <QByteArray>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace quorvane {

class HttpExchange;

struct SessionLimits {
    int idleMs;  // longest wait for more data, milliseconds
    int totalMs; // longest whole transfer, from sending to the body's end, milliseconds
};

// The quick session (probe, list, details) of the local servers and of the
// custom connections, and the chat session of every client.
inline constexpr SessionLimits kLocalQuickLimits{3000, 5000};
inline constexpr SessionLimits kCustomQuickLimits{5000, 8000};
inline constexpr SessionLimits kChatLimits{120000, 600000};
// The questions for the window a server runs a model with: asked before and
// after every question, so a host that holds them costs no more than this.
inline constexpr SessionLimits kWindowProbeLimits{2000, 2000};
// The window probe's limits for a client of `quick` limits: no longer than
// either.
constexpr SessionLimits windowProbeLimits(SessionLimits quick) {
    return {quick.idleMs < kWindowProbeLimits.idleMs ? quick.idleMs : kWindowProbeLimits.idleMs,
            quick.totalMs < kWindowProbeLimits.totalMs ? quick.totalMs : kWindowProbeLimits.totalMs};
}

class HttpSession {
public:
    explicit HttpSession(SessionLimits limits);
    ~HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    SessionLimits limits() const { return limits_; }

    // Sends a GET (no body) or a POST and returns its exchange, owned by
    // `parent` (self-deleting after it ends when `parent` is null).
    HttpExchange* get(const QNetworkRequest& request, QObject* parent) const;
    HttpExchange* post(const QNetworkRequest& request, const QByteArray& body, QObject* parent) const;

private:
    SessionLimits limits_;
    // Shared with every exchange, so a session may go while its requests run.
    std::shared_ptr<QNetworkAccessManager> manager_;
};

// One request in flight. Emits `bytesArrived` whenever body bytes can be read
// and `ended` once when the transfer is over; after `ended`, `failure()` says
// whether it failed. An exchange that is aborted or destroyed emits nothing
// more and closes its connection unless the whole answer has already come.
// The reply belongs to its exchange and never outlives it, except for the
// moment the exchange is destroyed from inside one of the reply's own signals:
// the reply then goes as soon as control is back in the event loop.
class HttpExchange : public QObject {
    Q_OBJECT
public:
    ~HttpExchange() override;

    // The reply's HTTP status once its headers have arrived.
    std::optional<int> status() const;
    QByteArray readAvailable();
    // After `ended`: the transport failure (no HTTP answer, a broken transfer,
    // one of the session's time-outs), or nothing when the answer is complete.
    const std::optional<LLMProviderError>& failure() const { return failure_; }
    bool hasEnded() const { return ended_; }

    // Stops the transfer silently. A transfer still under way is cancelled,
    // which closes its connection; a refused request (status 400 or more)
    // whose whole body has come is left to end by itself: cancelling it then
    // would report a second error next to the one its status has already
    // raised in the network layer.
    void abort();

signals:
    void bytesArrived();
    void ended();

private:
    friend class HttpSession;
    HttpExchange(std::shared_ptr<QNetworkAccessManager> manager, QNetworkReply* reply, SessionLimits limits,
                 bool carriesAuthorization, QObject* parent);

    // Marks the time the reply is inside one of its own signals (the
    // exchange may be destroyed meanwhile).
    class Delivery;

    void onRedirected(const QUrl& target);
    void onFinished();
    void onTimeout();
    void touch();

    std::shared_ptr<QNetworkAccessManager> manager_;
    // The reply while it reports to this exchange.
    QPointer<QNetworkReply> reply_;
    // The reply object itself, kept until this exchange goes.
    QPointer<QNetworkReply> owned_;
    int delivering_ = 0;
    bool abortQueued_ = false;
    qint64 bytesRead_ = 0;
    QUrl origin_;
    bool carriesAuthorization_;
    QTimer idle_;
    QTimer total_;
    bool timedOut_ = false;
    bool ended_ = false;
    std::optional<int> refusedRedirectStatus_;
    std::optional<LLMProviderError> failure_;
};

} // namespace quorvane
