#include "ai/providers/HttpSession.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace quorvane {

namespace {

// Qt reports an HTTP answer with a 4xx or 5xx status as a reply error (400 as
// an invalid operation); those codes still mean the server answered and its
// body was read.
bool isHttpStatusError(QNetworkReply::NetworkError error) {
    const int code = static_cast<int>(error);
    return (code >= 201 && code <= 299) || error == QNetworkReply::ProtocolInvalidOperationError ||
           (code >= 401 && code <= 499);
}

QNetworkRequest prepared(QNetworkRequest request) {
    // Every redirect is checked before it is followed (onRedirected).
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    // The session's own timers govern; Qt's transfer time-out stays off.
    request.setTransferTimeout(0);
    return request;
}

// Whether every byte of the body has come from the network: the reply names
// its length and that many bytes have been read or wait to be. A body of
// unknown length (chunked, or ended by closing) or a decoded one (Qt drops
// the length of a compressed body) is taken as still coming.
bool wholeBodyReceived(const QNetworkReply& reply, qint64 bytesRead) {
    const QByteArray encoding = reply.rawHeader("Content-Encoding").trimmed().toLower();
    if (!encoding.isEmpty() && encoding != "identity") return false;
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    if (!length.isValid()) return false;
    return bytesRead + reply.bytesAvailable() >= length.toLongLong();
}

// Cancels a transfer, unless the reply has reported an error: it then
// finishes by itself, and a cancel would be a second error.
void cancelUnlessErred(QNetworkReply& reply) {
    if (reply.error() == QNetworkReply::NoError) reply.abort();
}

bool sameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(a.scheme() == QLatin1StringView("https") ? 443 : 80) ==
               b.port(b.scheme() == QLatin1StringView("https") ? 443 : 80);
}

} // namespace

HttpSession::HttpSession(SessionLimits limits)
    : limits_(limits)
    , manager_(std::make_shared<QNetworkAccessManager>()) {}

HttpSession::~HttpSession() = default;

HttpExchange* HttpSession::get(const QNetworkRequest& request, QObject* parent) const {
    const QNetworkRequest r = prepared(request);
    return new HttpExchange(manager_, manager_->get(r), limits_, r.hasRawHeader("Authorization"), parent);
}

HttpExchange* HttpSession::post(const QNetworkRequest& request, const QByteArray& body,
                                QObject* parent) const {
    const QNetworkRequest r = prepared(request);
    return new HttpExchange(manager_, manager_->post(r, body), limits_, r.hasRawHeader("Authorization"),
                            parent);
}

class HttpExchange::Delivery {
public:
    explicit Delivery(HttpExchange* exchange)
        : exchange_(exchange) {
        ++exchange->delivering_;
    }
    ~Delivery() {
        if (exchange_) --exchange_->delivering_;
    }
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;

private:
    QPointer<HttpExchange> exchange_;
};

HttpExchange::HttpExchange(std::shared_ptr<QNetworkAccessManager> manager, QNetworkReply* reply,
                           SessionLimits limits, bool carriesAuthorization, QObject* parent)
    : QObject(parent)
    , manager_(std::move(manager))
    , reply_(reply)
    , owned_(reply)
    , origin_(reply->request().url())
    , carriesAuthorization_(carriesAuthorization) {
    reply->setParent(this);
    // Precise timers: a coarse one may fire up to 5 % early.
    idle_.setTimerType(Qt::PreciseTimer);
    total_.setTimerType(Qt::PreciseTimer);
    idle_.setSingleShot(true);
    idle_.setInterval(limits.idleMs);
    total_.setSingleShot(true);
    total_.setInterval(limits.totalMs);
    connect(&idle_, &QTimer::timeout, this, &HttpExchange::onTimeout);
    connect(&total_, &QTimer::timeout, this, &HttpExchange::onTimeout);
    connect(reply, &QNetworkReply::readyRead, this, [this] {
        const Delivery delivery(this);
        touch();
        emit bytesArrived();
    });
    connect(reply, &QNetworkReply::downloadProgress, this, &HttpExchange::touch);
    connect(reply, &QNetworkReply::uploadProgress, this, &HttpExchange::touch);
    connect(reply, &QNetworkReply::metaDataChanged, this, &HttpExchange::touch);
    connect(reply, &QNetworkReply::redirected, this, &HttpExchange::onRedirected);
    connect(reply, &QNetworkReply::finished, this, &HttpExchange::onFinished);
    idle_.start();
    total_.start();
    if (parent == nullptr) connect(this, &HttpExchange::ended, this, &QObject::deleteLater);
}

HttpExchange::~HttpExchange() {
    abort();
    QNetworkReply* reply = owned_;
    if (!reply) return;
    // An abort still waiting for its turn is done now: the connection closes
    // with the exchange.
    if (abortQueued_) cancelUnlessErred(*reply);
    if (delivering_ == 0) {
        // Before the manager may go with this exchange.
        delete reply;
        return;
    }
    // Destroyed from inside one of the reply's signals, which is still being
    // emitted: the reply goes when control is back in the event loop, and
    // keeps its manager until then.
    reply->setParent(nullptr);
    QObject::connect(reply, &QObject::destroyed, [keep = manager_] {});
    reply->deleteLater();
}

std::optional<int> HttpExchange::status() const {
    if (refusedRedirectStatus_) return refusedRedirectStatus_;
    if (!reply_) return std::nullopt;
    const QVariant code = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!code.isValid()) return std::nullopt;
    return code.toInt();
}

QByteArray HttpExchange::readAvailable() {
    if (!reply_ || !reply_->isOpen()) return {};
    QByteArray bytes = reply_->readAll();
    bytesRead_ += bytes.size();
    return bytes;
}

void HttpExchange::abort() {
    idle_.stop();
    total_.stop();
    if (!reply_) return;
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    // Disconnected first, so the abort reports nothing.
    reply->disconnect(this);
    // The network layer reports a refused request's error itself, once the
    // body is in, in a call it sends to the reply; cancelling the reply before
    // that call arrives would be a second error. So a reply that has reported
    // an error is left to finish by itself (its finish is on its way), as is
    // a refused one whose whole body has come: its connection has nothing more
    // to carry. A refused reply whose end is not known here is cancelled after
    // whatever the network layer has already sent.
    const QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool refused = code.isValid() && code.toInt() >= 400;
    if (reply->isFinished() || reply->error() != QNetworkReply::NoError) {
        // nothing to stop
    } else if (!refused) {
        reply->abort();
    } else if (!wholeBodyReceived(*reply, bytesRead_)) {
        abortQueued_ = true;
        QMetaObject::invokeMethod(
            reply, [reply] { cancelUnlessErred(*reply); }, Qt::QueuedConnection);
    }
    // The reply object stays with this exchange until it goes.
}

void HttpExchange::touch() {
    if (!ended_) idle_.start();
}

void HttpExchange::onRedirected(const QUrl& target) {
    const Delivery delivery(this);
    // A key goes only to the host it was given for; without one, a redirect
    // may not step down from https to http.
    const bool allowed = carriesAuthorization_ ? sameOrigin(origin_, target)
                                               : !(origin_.scheme() == QLatin1StringView("https") &&
                                                   target.scheme() != QLatin1StringView("https"));
    if (allowed) {
        emit reply_->redirectAllowed();
        return;
    }
    // The redirect itself is then the answer: a status other than 200.
    const QVariant code = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    refusedRedirectStatus_ = code.isValid() ? code.toInt() : 302;
    abort();
    ended_ = true;
    emit ended();
}

void HttpExchange::onTimeout() {
    if (!reply_ || ended_) return;
    const Delivery delivery(this);
    timedOut_ = true;
    reply_->abort(); // reported by onFinished as a time-out
}

void HttpExchange::onFinished() {
    if (ended_ || !reply_) return;
    const Delivery delivery(this);
    ended_ = true;
    idle_.stop();
    total_.stop();
    const QNetworkReply::NetworkError error = reply_->error();
    if (timedOut_) {
        failure_ = LLMProviderError::transport(
            QNetworkReply::TimeoutError,
            QCoreApplication::translate("HttpExchange", "The request timed out."));
    } else if (error != QNetworkReply::NoError && !(status() && isHttpStatusError(error))) {
        failure_ = LLMProviderError::transport(error, reply_->errorString());
    }
    emit ended();
}

} // namespace quorvane
