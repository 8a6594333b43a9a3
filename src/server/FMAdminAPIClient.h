#pragma once

// The read-only client of one FileMaker Server's Admin API (version 2): logs in
// with a user name and password (HTTP Basic) for a session token, sends
// authenticated GET requests and decodes their envelopes, renews the token by
// itself and logs out. One client serves one connection attempt; the next
// attempt builds a new one.
//
// Everything runs on the thread that owns the client (the GUI thread in the
// application), driven by its event loop; every operation reports through its
// callback, exactly once, unless the client is destroyed first (then never).
//
// Tokens: a login's token is taken to expire 900 s after its reply arrived and
// is renewed when a request finds fewer than 60 s left or is answered 401.
// Renewal is single-flight: requests that need a new token while a login is
// under way wait for that login and use its token. A request answered 401
// logs in again at most once. A token that a new login replaces is logged out.
//
// Certificates: a server certificate the system does not trust is accepted
// only when the user trusted exactly that certificate for that host and port
// (`TrustedHostStore`); otherwise the request fails with `sslTrustRequired`
// carrying the certificate, or with `certificateChanged` when that host and
// port were trusted with another certificate. Other TLS failures are network
// errors.
//
// Nothing secret is logged: decode failures are logged with the path, the
// status and the decoder's description, never with the body.

#include "server/AdminApiRecords.h"
#include "server/FMAdminAPIError.h"

#include <QByteArray>
#include <QDateTime>
#include <QMutex>
#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class QNetworkAccessManager;
class QNetworkRequest;

namespace quorvane {

class TrustedHostStore;

// The login state of one client, each access under its own lock, and the
// clock its expiry is judged by (tests replace it).
class TokenBox {
public:
    using Clock = std::function<QDateTime()>;
    struct Credentials {
        QString username;
        QString password;
    };

    // Token and expiry are written together, and so are the two credentials.
    void setToken(const QString& token, const QDateTime& expiry);
    void setCredentials(const QString& username, const QString& password);
    // Forgets token, expiry and credentials.
    void clear();

    std::optional<QString> token() const;
    std::optional<QDateTime> expiry() const;
    std::optional<Credentials> credentials() const;

    void setClock(Clock clock);
    QDateTime now() const;

private:
    mutable QMutex lock_;
    Clock clock_;
    std::optional<QString> token_;
    std::optional<QDateTime> expiry_;
    std::optional<QString> username_;
    std::optional<QString> password_;
};

template <class T> struct AdminApiResult {
    std::optional<T> value; // set on success
    std::optional<FMAdminAPIError> error;
};

class FMAdminAPIClient : public QObject {
    Q_OBJECT
public:
    static constexpr int kTokenLifetimeSeconds = 900;
    static constexpr int kRenewalMarginSeconds = 60;
    // Time-outs of one request: no progress for 15 s, 30 s from the moment it
    // went out on the wire, 60 s from the call (waiting for a free connection
    // included: the network layer runs about six requests per host at once).
    static constexpr int kIdleTimeoutMs = 15'000;
    static constexpr int kTransferTimeoutMs = 30'000;
    static constexpr int kRequestTimeoutMs = 60'000;
    // A reply body larger than this is refused.
    static constexpr qint64 kMaxReplyBytes = 32 * 1024 * 1024;

    using Clock = TokenBox::Clock;
    using Done = std::function<void(std::optional<FMAdminAPIError>)>;

    // `baseURL`: the server's normalised address, without a trailing "/".
    FMAdminAPIClient(QUrl baseURL, TrustedHostStore& trustedHosts, QObject* parent = nullptr);
    ~FMAdminAPIClient() override;

    const QUrl& baseURL() const { return baseURL_; }
    TokenBox& tokenBox() { return tokenBox_; }
    const TokenBox& tokenBox() const { return tokenBox_; }
    // The time used for token expiry and the snapshot's fetch time: the token
    // holder's clock.
    void setClock(Clock clock) { tokenBox_.setClock(std::move(clock)); }
    QDateTime now() const { return tokenBox_.now(); }

    // Logs in and keeps the token, its expiry and the credentials.
    void login(const QString& username, const QString& password, Done done);
    // Ends the server's session when a token is held and forgets the login
    // state at once; `done` runs when the server answered or gave up.
    void logout(std::function<void()> done = {});
    // The authenticated GET of one Admin API path ("fmi/admin/api/v2/…"),
    // decoded as the envelope of `T`.
    template <class T> void request(const QString& path, std::function<void(AdminApiResult<T>)> done);
    // The 19 reads at once. Every read that fails, for whatever reason (the
    // network, the certificate check, a reply that does not decode or is too
    // large, the server's own error), leaves its record absent or its list
    // empty and is named in the snapshot's `failedReads`. An error comes with
    // the snapshot when it is not the server's facts: a read met a certificate
    // that is not trusted (the first such error, in the order of the records),
    // or every read failed (the first read's error).
    using SnapshotDone = std::function<void(ServerSnapshot, std::optional<FMAdminAPIError> failure)>;
    void fetchSnapshot(SnapshotDone done);
    // Ends the client: once any login under way has finished, logs out and
    // deletes itself. Requests still running are abandoned then.
    void shutDown();

private:
    struct HttpReply {
        int status = 0;
        QByteArray body;
    };
    using SendDone = std::function<void(std::optional<HttpReply>, std::optional<FMAdminAPIError>)>;
    // Reads one envelope: the messages on success (the payload is kept by the
    // reader), the decoder's description on failure.
    using EnvelopeReader = std::function<std::variant<QList<FMAPIMessage>, QString>(const QJsonValue&)>;

    void send(QNetworkRequest request, const QByteArray& verb, const QByteArray& body, SendDone done);
    void get(const QString& path, EnvelopeReader reader, Done done, bool renewed);
    void ensureValidToken(Done done);
    void renewToken(Done done);
    void revokeToken(const QString& token);
    QNetworkRequest makeRequest(const QString& encodedPath) const;
    template <class T, class Store>
    void readInto(ServerRecord record, const QString& path, Store store,
                  std::function<void(ServerRecord, const std::optional<FMAdminAPIError>&)> next);

    QUrl baseURL_;
    TrustedHostStore& trustedHosts_;
    TokenBox tokenBox_;
    QNetworkAccessManager* network_;
    bool renewing_ = false;
    std::vector<Done> renewalWaiters_;
    void finishShutDown();

    int loginsUnderWay_ = 0;
    int revocationsUnderWay_ = 0;
    bool shuttingDown_ = false;
    bool loggingOut_ = false;
    bool loggedOut_ = false;
};

template <class T>
void FMAdminAPIClient::request(const QString& path, std::function<void(AdminApiResult<T>)> done) {
    auto payload = std::make_shared<std::optional<T>>();
    get(
        path,
        [payload](const QJsonValue& root) -> std::variant<QList<FMAPIMessage>, QString> {
            QString why;
            std::optional<FMAPIResponse<T>> envelope = FMAPIResponse<T>::fromJson(root, &why);
            if (!envelope) return why;
            *payload = std::move(envelope->response);
            return std::move(envelope->messages);
        },
        [payload, done = std::move(done)](std::optional<FMAdminAPIError> error) {
            if (error) {
                done(AdminApiResult<T>{std::nullopt, std::move(error)});
            } else {
                done(AdminApiResult<T>{std::move(*payload), std::nullopt});
            }
        },
        false);
}

} // namespace quorvane
