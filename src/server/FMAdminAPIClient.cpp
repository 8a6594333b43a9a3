/*
 * Talks to a server's Admin API: logs in, keeps the session token fresh, reads the records of a
 * snapshot and ends its sessions on shutdown. Requests are built by makeRequest() and go out
 * through send(), which turns what happened on the wire into either an HTTP reply or an error.
 * Reads pass through get(), which first asks ensureValidToken() for a usable token and repeats the
 * read once after a 401. The login state sits in a mutex-guarded TokenBox that login() fills,
 * logout() empties and the reads consult. Results arrive through callbacks, and shutDown() deletes
 * the client itself once its sessions have been dealt with.
 */
#include "server/FMAdminAPIClient.h"

#include "server/TrustedHostStore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>
#include <array>
#include <cstdio>

namespace quorvane {

namespace {

// Has no leading slash because makeRequest() puts one before it. A POST here opens a session; a
// DELETE with the token as one more path segment ends it.
const QString kLoginPath = QStringLiteral("fmi/admin/api/v2/user/auth");

// Gives the lambdas in send() a tr() whose texts are filed under the context FMAdminAPIClient.
struct AdminClientText {
    Q_DECLARE_TR_FUNCTIONS(FMAdminAPIClient)
};

// One line on standard error, written at once: standard output belongs to
// the tools that print what the client read.
void logLine(const QString& line) {
    // The newline joins the text before the write, so a line goes out in a single fwrite call.
    const QByteArray utf8 = line.toUtf8() + '\n';
    std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), stderr);
    std::fflush(stderr);
}

// The reply body stands in the log only by its size: it may name clients,
// addresses or accounts.
QString bodyNote(const QByteArray& body) {
    return QStringLiteral("(%1 bytes, not shown)").arg(body.size());
}

// The JSON value of a body, or the decoder's description of why there is none.
std::variant<QJsonValue, QString> parseBody(const QByteArray& body) {
    // Qt reports an empty body as a parse error too, so a reply without content ends up as a
    // description, not as an empty object.
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return envelope::dataCorrupted(QString(),
                                       QStringLiteral("The given data was not valid JSON (%1 at offset %2).")
                                           .arg(error.errorString())
                                           .arg(error.offset));
    // Once parsing has succeeded, a QJsonDocument holds either an array or an object, so what is
    // not an array can be taken as an object.
    if (document.isArray()) return QJsonValue(document.array());
    return QJsonValue(document.object());
}

// Judges by the first message alone: codes "0", "5" pass and "5", "0" fail. An empty list counts
// as success.
bool firstMessageFails(const QList<FMAPIMessage>& messages) {
    return !messages.isEmpty() && messages.first().code != QLatin1String("0");
}

// Joins several common names, so "a" and "b" become "a, b". An empty list, or one holding just an
// empty string, gives the fallback.
QString nameOf(const QStringList& parts, const QString& fallback) {
    const QString joined = parts.join(QStringLiteral(", "));
    return joined.isEmpty() ? fallback : joined;
}

ServerCertificate describeCertificate(const QSslCertificate& certificate, const QUrl& url) {
    ServerCertificate out;
    out.host = url.host();
    out.port = url.port(443);
    out.subject =
        nameOf(certificate.subjectInfo(QSslCertificate::CommonName), certificate.subjectDisplayName());
    out.issuer = nameOf(certificate.issuerInfo(QSslCertificate::CommonName), certificate.issuerDisplayName());
    out.effective = certificate.effectiveDate();
    out.expiry = certificate.expiryDate();
    out.sha256 = certificate.digest(QCryptographicHash::Sha256);
    return out;
}

// What happened to one request besides its reply.
struct RequestState {
    // Written by the timer, progress and TLS handlers of one request and read by its finished
    // handler. They share it through a shared_ptr, since send() has returned long before they run.
    std::optional<ServerCertificate> untrusted; // the certificate check refused this one
    std::optional<QByteArray> trustedBefore;    // the host and port were trusted with this SHA-256
    // This flag and tooLarge are set before abort(), because abort() makes the reply finish and
    // the finished handler must already see the cause.
    bool timedOut = false;
    bool tooLarge = false;
};

} // namespace

// ---- TokenBox ------------------------------------------------------------------------------------

void TokenBox::setToken(const QString& token, const QDateTime& expiry) {
    // Token and expiry change under one lock, so no reader can get in between the two assignments.
    const QMutexLocker locker(&lock_);
    token_ = token;
    expiry_ = expiry;
}

void TokenBox::setCredentials(const QString& username, const QString& password) {
    const QMutexLocker locker(&lock_);
    username_ = username;
    password_ = password;
}

// Drops the credentials along with the token. After that renewToken() finds nothing to log in with
// and reports tokenExpired instead of quietly opening a new session.
void TokenBox::clear() {
    const QMutexLocker locker(&lock_);
    token_.reset();
    expiry_.reset();
    username_.reset();
    password_.reset();
}

std::optional<QString> TokenBox::token() const {
    const QMutexLocker locker(&lock_);
    return token_;
}

// Empty until a token is set and again after clear(); ensureValidToken() takes that as not being
// logged in.
std::optional<QDateTime> TokenBox::expiry() const {
    const QMutexLocker locker(&lock_);
    return expiry_;
}

// Gives both parts or nothing, and copies them under one lock so that the name and password belong
// together.
std::optional<TokenBox::Credentials> TokenBox::credentials() const {
    const QMutexLocker locker(&lock_);
    if (!username_ || !password_) return std::nullopt;
    return Credentials{*username_, *password_};
}

void TokenBox::setClock(Clock clock) {
    const QMutexLocker locker(&lock_);
    clock_ = std::move(clock);
}

QDateTime TokenBox::now() const {
    // A copy taken under the lock stays usable even if setClock() replaces the original while it
    // runs. With no clock set, the system's UTC time is used.
    Clock clock;
    {
        const QMutexLocker locker(&lock_);
        clock = clock_;
    }
    // Called outside the lock: the clock is someone else's code.
    return clock ? clock() : QDateTime::currentDateTimeUtc();
}

// ---- client --------------------------------------------------------------------------------------

FMAdminAPIClient::FMAdminAPIClient(QUrl baseURL, TrustedHostStore& trustedHosts, QObject* parent)
    : QObject(parent)
    , baseURL_(std::move(baseURL))
    , trustedHosts_(trustedHosts)
    , network_(new QNetworkAccessManager(this)) {
    // A redirect is never followed: the credentials go to the address the user typed only.
    network_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

// Destroying the client sends no logout; shutDown() is the way to end the session on the server
// first. Callbacks connected with the client as context no longer run after this.
FMAdminAPIClient::~FMAdminAPIClient() = default;

QNetworkRequest FMAdminAPIClient::makeRequest(const QString& encodedPath) const {
    QUrl url = baseURL_;
    QString path = url.path(QUrl::FullyEncoded);
    if (!path.endsWith(u'/')) path += u'/';
    // TolerantMode keeps existing escapes such as %2F as they are. The default DecodedMode would
    // take the percent sign literally and encode it again as %25, which would spoil tokens in the
    // path.
    url.setPath(path + encodedPath, QUrl::TolerantMode);
    QNetworkRequest request(url);
    // Together with the next attribute this bypasses any cache in both directions, so a read shows
    // the server's present state and no reply is kept on disk.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    return request;
}

// Sends one request and calls `done` once with either a reply or an error, unless the client is
// destroyed first. Any HTTP status, 401 and 500 included, counts as a reply; judging it is left to
// the caller.
void FMAdminAPIClient::send(QNetworkRequest request, const QByteArray& verb, const QByteArray& body,
                            SendDone done) {
    QNetworkReply* reply = network_->sendCustomRequest(request, verb, body);
    auto state = std::make_shared<RequestState>();
    const QUrl url = request.url();

    // Shared by the three timers below. The reply lives on for a moment after finishing, until its
    // deleteLater() takes effect, so a late timer must not abort it or mark it as timed out.
    const auto expire = [reply, state] {
        if (reply->isFinished()) return;
        state->timedOut = true;
        reply->abort();
    };
    // The timers are children of the reply and go away with it, so nothing has to stop them. This
    // one starts at once and therefore also covers time spent in the network manager's queue,
    // which matters when a snapshot sends many reads together.
    auto* overall = new QTimer(reply);
    overall->setSingleShot(true);
    connect(overall, &QTimer::timeout, reply, expire);
    overall->start(kRequestTimeoutMs);
    // Limits the exchange itself and is started by requestSent, so time spent queueing or
    // connecting does not count against it.
    auto* transfer = new QTimer(reply);
    transfer->setSingleShot(true);
    connect(transfer, &QTimer::timeout, reply, expire);
    // Limits silence. Starting a running timer again resets it, so each sign of progress grants a
    // fresh kIdleTimeoutMs; the other two limits still stop a server that trickles data without
    // end.
    auto* idle = new QTimer(reply);
    idle->setSingleShot(true);
    connect(idle, &QTimer::timeout, reply, expire);
    const auto progressed = [idle] { idle->start(kIdleTimeoutMs); };
    connect(reply, &QNetworkReply::socketStartedConnecting, reply, progressed);
    connect(reply, &QNetworkReply::requestSent, reply, [transfer, progressed] {
        // requestSent can be emitted more than once for a request. Without this check a repeat
        // would push the transfer deadline back.
        if (!transfer->isActive()) transfer->start(kTransferTimeoutMs);
        progressed();
    });
    connect(reply, &QNetworkReply::metaDataChanged, reply, progressed);
    connect(reply, &QNetworkReply::uploadProgress, reply, progressed);
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [reply, state, progressed](qint64 received, qint64 total) {
                progressed();
                // A declared length over the limit stops the transfer at the first progress
                // report. Without one `total` is -1, and the bytes received so far decide.
                if (received > kMaxReplyBytes || total > kMaxReplyBytes) {
                    state->tooLarge = true;
                    reply->abort();
                }
            });

    // ignoreSslErrors() has an effect only while this signal is being handled, so the decision is
    // made here, from the stored trust, and no question can be put to the user in between. If
    // nothing is ignored the handshake fails, and the finished handler reports what was noted in
    // `state`.
    connect(reply, &QNetworkReply::sslErrors, this,
            [this, reply, state, url](const QList<QSslError>& errors) {
                QSslCertificate leaf = reply->sslConfiguration().peerCertificate();
                // Falls back to the first certificate named by an error when the TLS configuration
                // has none to offer.
                for (qsizetype i = 0; leaf.isNull() && i < errors.size(); ++i)
                    leaf = errors[i].certificate();
                if (leaf.isNull()) return; // nothing to trust: the request fails as a TLS failure
                ServerCertificate certificate = describeCertificate(leaf, url);
                // Trust is tied to host, port and the exact certificate. A match lifts all the
                // errors listed, whatever they are, but a renewed certificate has another digest
                // and has to be accepted anew.
                const std::optional<QByteArray> trusted =
                    trustedHosts_.trustedSha256(certificate.host, certificate.port);
                if (trusted && *trusted == certificate.sha256) {
                    reply->ignoreSslErrors(errors);
                    return;
                }
                // A host trusted with another certificate is not a first meeting:
                // the user is told that what they trusted changed.
                state->trustedBefore = trusted;
                // With trustedBefore empty this is a first meeting and leads to sslTrustRequired;
                // with a value it leads to certificateChanged.
                state->untrusted = std::move(certificate);
            });

    // The causes noted in `state` are checked before reply->error(), because Qt reports those
    // requests just as cancelled or as a failed handshake, and the useful reason would be lost.
    connect(reply, &QNetworkReply::finished, this, [reply, state, url, done = std::move(done)] {
        reply->deleteLater();
        if (state->timedOut)
            return done(std::nullopt,
                        FMAdminAPIError::networkError(AdminClientText::tr("The request timed out.")));
        if (state->tooLarge)
            return done(std::nullopt, FMAdminAPIError::networkError(
                                          AdminClientText::tr("The server's reply is too large.")));
        // Must come before the check of `untrusted` alone, which is true here as well and would
        // present a changed certificate as a new one.
        if (state->untrusted && state->trustedBefore)
            return done(std::nullopt, FMAdminAPIError::certificateChanged(
                                          url.host().isEmpty() ? QStringLiteral("unknown") : url.host(),
                                          *state->untrusted, *state->trustedBefore));
        if (state->untrusted)
            return done(std::nullopt,
                        FMAdminAPIError::sslTrustRequired(
                            url.host().isEmpty() ? QStringLiteral("unknown") : url.host(), state->untrusted));
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QNetworkReply::NetworkError error = reply->error();
        // Errors below 200 are the connection's (refused, closed, TLS, time-out,
        // proxy); from 200 on they only repeat the HTTP status, whose body counts.
        const bool transportFailure =
            error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
        // A 404 arrives as error 203, not below ContentAccessDenied (201), and has a status, so it
        // goes on as a reply. A connection closed halfway through a 200 has error 2 and fails here
        // despite its valid status, so a truncated body is not decoded.
        if (transportFailure || (!status.isValid() && error != QNetworkReply::NoError))
            return done(std::nullopt, FMAdminAPIError::networkError(reply->errorString()));
        if (!status.isValid())
            return done(std::nullopt, FMAdminAPIError::of(FMAdminAPIError::Kind::invalidResponse));
        done(HttpReply{status.toInt(), reply->readAll()}, std::nullopt);
    });
}

// Opens a session and, on success, stores the token and credentials before calling `done`.
// renewToken() uses it as well as the user's own login.
void FMAdminAPIClient::login(const QString& username, const QString& password, Done done) {
    QNetworkRequest request = makeRequest(kLoginPath);
    request.setRawHeader("Content-Type", "application/json");
    // The Basic scheme: user "a" with password "b" sends the Base64 of "a:b", which is YTpi. Other
    // characters are encoded as UTF-8 first.
    request.setRawHeader("Authorization", "Basic " + (username + u':' + password).toUtf8().toBase64());
    // Holds shutDown() back: the session this request may open cannot be ended before its token is
    // known.
    ++loginsUnderWay_;
    send(request, "POST", QByteArrayLiteral("{}"),
         [this, username, password, done = std::move(done)](std::optional<HttpReply> reply,
                                                            std::optional<FMAdminAPIError> error) {
             // Comes first because the shutDown() call below checks this count and would otherwise
             // wait for the login that has just finished. When shutting down, the caller's `done`
             // is not run.
             --loginsUnderWay_;
             if (shuttingDown_) {
                 // The session this login may have opened is ended at once.
                 if (!error && reply->status != 401)
                     if (auto root = parseBody(reply->body); std::holds_alternative<QJsonValue>(root))
                         if (auto e = FMAPIResponse<FMAuthResponse>::fromJson(std::get<QJsonValue>(root)))
                             revokeToken(e->response.token);
                 // Takes up the shutdown that was held back; if other logins are still out, the
                 // last of them gets through. revokeToken() has already raised its count by now,
                 // so the client outlives that request.
                 shutDown();
                 return;
             }
             if (error) return done(std::move(error));
             if (reply->status == 401)
                 return done(FMAdminAPIError::of(FMAdminAPIError::Kind::authenticationFailed));
             // Every other status goes on to decoding: a 500 that carries a token logs in.
             std::variant<QJsonValue, QString> root = parseBody(reply->body);
             QString why;
             std::optional<FMAPIResponse<FMAuthResponse>> envelope;
             if (auto* value = std::get_if<QJsonValue>(&root)) {
                 envelope = FMAPIResponse<FMAuthResponse>::fromJson(*value, &why);
             } else {
                 why = std::get<QString>(root);
             }
             if (!envelope) {
                 logLine(QStringLiteral("[FMAdmin] Auth decode failed: ") + why +
                         QStringLiteral("\nResponse (") + QString::number(reply->status) +
                         QStringLiteral("): ") + bodyNote(reply->body));
                 return done(FMAdminAPIError::decodingError(why));
             }
             if (firstMessageFails(envelope->messages))
                 return done(FMAdminAPIError::serverError(envelope->messages.first().code,
                                                          envelope->messages.first().text));
             // Read before setToken() overwrites it, so that the session being replaced can be
             // ended on the server as well.
             const std::optional<QString> previous = tokenBox_.token();
             // The lifetime is counted from the moment the reply is handled.
             tokenBox_.setToken(envelope->response.token, now().addSecs(kTokenLifetimeSeconds));
             // Kept so that renewToken() can log in again without asking the user.
             tokenBox_.setCredentials(username, password);
             // If the server hands out the same token again it is the one now in use, and revoking
             // it would end the new login.
             if (previous && *previous != envelope->response.token) revokeToken(*previous);
             done(std::nullopt);
         });
}

// Ends a session that is not, or no longer, the one in tokenBox_, which stays untouched. The
// outcome is ignored and the count falls on failure too, so an unreachable server cannot hold up
// the shutdown beyond the request's time limit.
void FMAdminAPIClient::revokeToken(const QString& token) {
    // Encoding keeps the token a single path segment: "a/b" becomes "a%2Fb".
    QNetworkRequest request =
        makeRequest(kLoginPath + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(token)));
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    ++revocationsUnderWay_;
    send(request, "DELETE", {}, [this](std::optional<HttpReply>, std::optional<FMAdminAPIError>) {
        --revocationsUnderWay_;
        finishShutDown();
    });
}

// Runs `done`, if there is one, after the server's reply or the request's failure alike. Without a
// token it runs before this method returns.
void FMAdminAPIClient::logout(std::function<void()> done) {
    // A copy, because clear() empties the box before the request that needs the token is built.
    const std::optional<QString> token = tokenBox_.token();
    if (!token) {
        if (done) done();
        return;
    }
    // The login state goes at once; the server's answer is not waited for.
    tokenBox_.clear();
    QNetworkRequest request =
        makeRequest(kLoginPath + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(*token)));
    request.setRawHeader("Authorization", "Bearer " + token->toUtf8());
    send(request, "DELETE", {},
         [done = std::move(done)](std::optional<HttpReply>, std::optional<FMAdminAPIError>) {
             if (done) done();
         });
}

// May be called repeatedly. While a login is out it just sets the flag, and login()'s callback
// calls it again; loggingOut_ ensures that one logout is sent. The client must not be used
// afterwards, as it deletes itself.
void FMAdminAPIClient::shutDown() {
    shuttingDown_ = true;
    if (loginsUnderWay_ > 0 || loggingOut_) return;
    loggingOut_ = true;
    logout([this] {
        loggedOut_ = true;
        finishShutDown();
    });
}

// Called when the logout ends and after each revocation, so whichever comes last meets the
// condition. Deletion is deferred because this runs inside the client's own callbacks.
void FMAdminAPIClient::finishShutDown() {
    // Gone only when every session it opened has been ended.
    if (shuttingDown_ && loggedOut_ && revocationsUnderWay_ == 0) deleteLater();
}

// Calls `done` without an error once a token is usable, which may be before this method returns.
void FMAdminAPIClient::ensureValidToken(Done done) {
    const std::optional<QDateTime> expiry = tokenBox_.expiry();
    if (!expiry) return done(FMAdminAPIError::of(FMAdminAPIError::Kind::tokenExpired));
    // Renews ahead of time so that a token does not run out between this check and the server's.
    // Exactly kRenewalMarginSeconds left already counts as due.
    if (now().addSecs(kRenewalMarginSeconds) >= *expiry) return renewToken(std::move(done));
    done(std::nullopt);
}

// Lets any number of callers share one login: each is queued, and the first starts it. Otherwise
// the parallel reads of a snapshot would log in separately, and each login would revoke the token
// of the one before.
void FMAdminAPIClient::renewToken(Done done) {
    renewalWaiters_.push_back(std::move(done));
    if (renewing_) return;
    // The flag is reset and the list emptied before anyone is called, since a waiter may start
    // another renewal and add to renewalWaiters_ while this loop runs.
    const auto finish = [this](std::optional<FMAdminAPIError> error) {
        renewing_ = false;
        const std::vector<Done> waiters = std::exchange(renewalWaiters_, {});
        for (const Done& waiter : waiters)
            waiter(error);
    };
    const std::optional<TokenBox::Credentials> credentials = tokenBox_.credentials();
    if (!credentials) return finish(FMAdminAPIError::of(FMAdminAPIError::Kind::tokenExpired));
    renewing_ = true;
    login(credentials->username, credentials->password, finish);
}

// Reads `path` and hands the JSON to `reader`, which returns the envelope's messages or says why
// decoding failed. `done` carries just the error, if any. `renewed` marks the second attempt after
// a 401.
void FMAdminAPIClient::get(const QString& path, EnvelopeReader reader, Done done, bool renewed) {
    ensureValidToken([this, path, reader = std::move(reader), done = std::move(done),
                      renewed](std::optional<FMAdminAPIError> tokenError) mutable {
        if (tokenError) return done(std::move(tokenError));
        // Fetched after the wait, as a renewal may have replaced it. The copy goes along with the
        // request so that a 401 can be matched to the token it was sent with.
        const std::optional<QString> token = tokenBox_.token();
        if (!token) return done(FMAdminAPIError::of(FMAdminAPIError::Kind::tokenExpired));
        QNetworkRequest request = makeRequest(path);
        request.setRawHeader("Authorization", "Bearer " + token->toUtf8());
        request.setRawHeader("Content-Type", "application/json");
        send(request, "GET", {},
             [this, path, reader = std::move(reader), done = std::move(done), renewed,
              token](std::optional<HttpReply> reply, std::optional<FMAdminAPIError> error) mutable {
                 if (error) return done(std::move(error));
                 if (reply->status == 401) {
                     // Once per request: a second 401 after a fresh login is final.
                     if (renewed)
                         return done(FMAdminAPIError::of(FMAdminAPIError::Kind::authenticationFailed));
                     // Another request may have renewed meanwhile. Reads A and B go out with T1;
                     // A's 401 brings T2; B's later 401 finds T2 in the box and simply repeats
                     // with it. If B's 401 comes during the renewal, the box still holds T1 and B
                     // joins the waiters.
                     if (tokenBox_.token() != token)
                         return get(path, std::move(reader), std::move(done), true);
                     return renewToken([this, path, reader = std::move(reader), done = std::move(done)](
                                           std::optional<FMAdminAPIError> renewError) mutable {
                         if (renewError) return done(std::move(renewError));
                         get(path, std::move(reader), std::move(done), true);
                     });
                 }
                 // Statuses other than 401 are not looked at: the body's own messages decide, so
                 // an error status with a readable envelope yields the server's code and text.
                 std::variant<QJsonValue, QString> root = parseBody(reply->body);
                 std::variant<QList<FMAPIMessage>, QString> read =
                     std::holds_alternative<QJsonValue>(root)
                         ? reader(std::get<QJsonValue>(root))
                         : std::variant<QList<FMAPIMessage>, QString>(std::get<QString>(root));
                 if (const QString* why = std::get_if<QString>(&read)) {
                     logLine(QStringLiteral("[FMAdmin] Decode failed for ") + path + QStringLiteral(": ") +
                             *why + QStringLiteral("\nResponse (") + QString::number(reply->status) +
                             QStringLiteral("): ") + bodyNote(reply->body));
                     return done(FMAdminAPIError::decodingError(*why));
                 }
                 const auto& messages = std::get<QList<FMAPIMessage>>(read);
                 if (firstMessageFails(messages))
                     return done(FMAdminAPIError::serverError(messages.first().code, messages.first().text));
                 done(std::nullopt);
             });
    });
}

// ---- snapshot ------------------------------------------------------------------------------------

namespace {
// Shared by the callbacks of one fetchSnapshot() call and kept alive by their copies of the
// pointer until the last has run.
struct SnapshotGather {
    ServerSnapshot snapshot;
    // Counts down once per read, successful or not. fetchSnapshot() must start exactly one read
    // per record: with fewer, the count would not reach zero and `done` would not run.
    int remaining = kServerRecordCount;
    std::array<std::optional<FMAdminAPIError>, kServerRecordCount> errors;
    FMAdminAPIClient::SnapshotDone done;
};

bool isCertificateFailure(const FMAdminAPIError& error) {
    return error.kind == FMAdminAPIError::Kind::sslTrustRequired ||
           error.kind == FMAdminAPIError::Kind::certificateChanged;
}
} // namespace

// Stores the value before calling `next`, because the last `next` moves the snapshot away. A
// failed read stores nothing, so the field keeps its initial value and the error passed on is what
// tells the two apart.
template <class T, class Store>
void FMAdminAPIClient::readInto(
    ServerRecord record, const QString& path, Store store,
    std::function<void(ServerRecord, const std::optional<FMAdminAPIError>&)> next) {
    request<T>(path, [record, store = std::move(store), next = std::move(next)](AdminApiResult<T> result) {
        if (result.value) store(std::move(*result.value));
        next(record, result.error);
    });
}

// Starts all reads without waiting for one another and calls `done` once, after the last has
// ended. Single failures are listed in the snapshot; the separate error is for those that concern
// the whole server.
void FMAdminAPIClient::fetchSnapshot(SnapshotDone done) {
    auto gather = std::make_shared<SnapshotGather>();
    gather->done = std::move(done);
    const auto next = [this, gather](ServerRecord record, const std::optional<FMAdminAPIError>& error) {
        // Filed by record, not by arrival, so failedReads has the same order however the replies
        // overtake each other.
        gather->errors[static_cast<std::size_t>(record)] = error;
        if (--gather->remaining > 0) return;
        ServerSnapshot& snapshot = gather->snapshot;
        snapshot.fetchTime = now(); // after the last read
        std::optional<FMAdminAPIError> certificate;
        for (std::size_t r = 0; r < gather->errors.size(); ++r) {
            const std::optional<FMAdminAPIError>& failed = gather->errors[r];
            if (!failed) continue;
            snapshot.failedReads.append(
                {static_cast<ServerRecord>(r), failed->caseName(), failed->message()});
            // One certificate failure is enough to fail the whole fetch, even if other reads
            // succeeded, because it calls for the user's decision. The first in record order is
            // passed on.
            if (!certificate && isCertificateFailure(*failed)) certificate = failed;
        }
        std::optional<FMAdminAPIError> failure = std::move(certificate);
        // Not one read succeeded: the server's facts are unknown, not empty.
        if (!failure && snapshot.failedReads.size() == kServerRecordCount) failure = gather->errors.front();
        // The snapshot is handed over even with a failure. If two reads fail for other reasons,
        // `failure` stays empty and failedReads holds two entries.
        gather->done(std::move(snapshot), std::move(failure));
    };
    ServerSnapshot& s = gather->snapshot;
    // Makes a setter from a pointer to member. The reference stays valid because readInto() keeps
    // the setter together with `next`, which owns the gather.
    const auto field = [&s](auto member) {
        return [&s, member](auto value) { s.*member = std::move(value); };
    };
    const QString api = QStringLiteral("fmi/admin/api/v2/");
    // The record, path and field in each call belong together: the record decides under which name
    // a failure of that path is listed.
    readInto<ServerMetadata>(ServerRecord::serverMetadata, api + QStringLiteral("server/metadata"),
                             field(&ServerSnapshot::metadata), next);
    readInto<ServerStatus>(ServerRecord::serverStatus, api + QStringLiteral("server/status"),
                           field(&ServerSnapshot::status), next);
    readInto<ServerConfig>(ServerRecord::serverConfig, api + QStringLiteral("server/config/general"),
                           field(&ServerSnapshot::config), next);
    // List replies come wrapped in a response type, so these setters take out the list instead of
    // storing the whole reply.
    readInto<DatabasesResponse>(
        ServerRecord::databases, api + QStringLiteral("databases"),
        [&s](DatabasesResponse r) { s.databases = std::move(r.databases); }, next);
    readInto<ClientsResponse>(
        ServerRecord::clients, api + QStringLiteral("clients"),
        [&s](ClientsResponse r) { s.clients = std::move(r.clients); }, next);
    readInto<SchedulesResponse>(
        ServerRecord::schedules, api + QStringLiteral("schedules"),
        [&s](SchedulesResponse r) { s.schedules = std::move(r.schedules); }, next);
    readInto<DataAPIUsage>(ServerRecord::dataAPIUsage, api + QStringLiteral("fmdapi/usage"),
                           field(&ServerSnapshot::dataAPIUsage), next);
    readInto<ProGoSessionTimeout>(ServerRecord::proGoTimeout,
                                  api + QStringLiteral("fmclients/sessiontimeout/progo"),
                                  field(&ServerSnapshot::proGoTimeout), next);
    readInto<WebDirectSessionTimeout>(ServerRecord::webDirectTimeout,
                                      api + QStringLiteral("fmclients/sessiontimeout/webdirect"),
                                      field(&ServerSnapshot::webDirectTimeout), next);
    readInto<FMSEQueuingConfig>(ServerRecord::fmseQueuing,
                                api + QStringLiteral("fmclients/fmseSessionsBeforeQueuing"),
                                field(&ServerSnapshot::fmseQueuing), next);
    readInto<LicenseInfo>(ServerRecord::licenseInfo, api + QStringLiteral("license/info"),
                          field(&ServerSnapshot::licenseInfo), next);
    readInto<BackupPathInfo>(ServerRecord::backupPath, api + QStringLiteral("server/backuppath"),
                             field(&ServerSnapshot::backupPath), next);
    readInto<ParallelBackupConfig>(ServerRecord::parallelBackup,
                                   api + QStringLiteral("server/config/parallelbackup"),
                                   field(&ServerSnapshot::parallelBackup), next);
    readInto<PluginsResponse>(
        ServerRecord::plugins, api + QStringLiteral("plugins"),
        [&s](PluginsResponse r) { s.plugins = std::move(r.plugins); }, next);
    readInto<XDBCConfig>(ServerRecord::xdbcConfig, api + QStringLiteral("xdbc/config"),
                         field(&ServerSnapshot::xdbcConfig), next);
    readInto<DataAPIConfig>(ServerRecord::dataAPIConfig, api + QStringLiteral("fmdapi/config"),
                            field(&ServerSnapshot::dataAPIConfig), next);
    readInto<ODataConfig>(ServerRecord::odataConfig, api + QStringLiteral("fmodata/config"),
                          field(&ServerSnapshot::odataConfig), next);
    readInto<WebDirectConfig>(ServerRecord::webDirectConfig, api + QStringLiteral("webdirect/config"),
                              field(&ServerSnapshot::webDirectConfig), next);
    // What the server reports about its certificate through the API, separate from the one send()
    // examines during the TLS handshake.
    readInto<CertificateInfo>(ServerRecord::certificateInfo, api + QStringLiteral("server/certificate/info"),
                              field(&ServerSnapshot::certificateInfo), next);
}

} // namespace quorvane
