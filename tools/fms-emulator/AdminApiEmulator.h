#pragma once

// A stand-in for a FileMaker Server's Admin API (version 2) on 127.0.0.1:
// login and logout with expiring session tokens, and the 19 read paths with
// sample data of the same fictitious server that the sample logs describe.
// Used to try the application's server screens by hand and by the tests,
// which can also change single answers, hold them back and expire tokens.

#include "LoopbackHttpServer.h"
#include "SelfSignedCertificate.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QUrl>
#include <functional>
#include <optional>

namespace quorvane {

class AdminApiEmulator : public QObject {
    Q_OBJECT
public:
    struct Options {
        QString username = QStringLiteral("admin");
        QString password; // required
        int tokenLifetimeSeconds = 900;
        bool tls = true;
    };

    explicit AdminApiEmulator(Options options, QObject* parent = nullptr);
    ~AdminApiEmulator() override;

    // Uses this certificate instead of generating one (call before `start`).
    void useCertificate(const GeneratedCertificate& certificate);
    // Generates a certificate if it needs one and has none, then listens.
    bool start(quint16 port = 0, QString* error = nullptr);

    quint16 port() const;
    // "https://127.0.0.1:PORT" (or http without TLS).
    QString address() const;
    const QSslCertificate& certificate() const { return certificate_.certificate; }
    LoopbackHttpServer& http() { return http_; }

    // The answer of one read path ("fmi/admin/api/v2/…"): a fixed reply in
    // place of the sample data, or back to the sample data.
    void overrideAnswer(const QString& path, std::optional<HttpResponse> response);
    // The same fixed reply for every read path.
    void overrideEveryRead(const HttpResponse& response);
    // Replaces the sample payload (the "response" object) of a read path.
    void setPayload(const QString& path, const QJsonObject& payload);
    // The payload a read path answers with now: the one set, or the sample.
    QJsonObject payload(const QString& path) const;
    // Holds back every answer to a read path until `releaseHeld`.
    void holdPath(const QString& path) { held_.insert(path); }
    void releaseHeld();
    int heldCount() const { return int(waiting_.size()); }
    // Makes every token issued so far invalid (the next read gets 401).
    void expireAllTokens();
    // Every token valid now.
    QSet<QString> liveTokens() const;
    // Every token a login was answered with, in the order they were issued.
    const QStringList& issuedTokens() const { return issued_; }
    // How many logout requests (DELETE of the login path) named the token,
    // whether it was still valid or not.
    int logoutCount(const QString& token) const { return logouts_.value(token); }
    // How many requests reached a path (the login path counts logins).
    int requestCount(const QString& path) const { return counts_.value(path); }
    // Rejects every read with 401 while set, even with a fresh token.
    void setRejectReads(bool reject) { rejectReads_ = reject; }
    // The server dies: nothing is answered any more (see LoopbackHttpServer::stop).
    void stop() { http_.stop(); }
    // While set, the server dies right after answering a successful login.
    void setStopAfterLogin(bool stop) { stopAfterLogin_ = stop; }

    static const QString loginPath; // "fmi/admin/api/v2/user/auth"
    // The 19 read paths, in the order a refresh starts them.
    static QStringList readPaths();

private:
    void handle(const HttpRequest& request, LoopbackHttpServer::Respond respond);
    HttpResponse answerLogin(const HttpRequest& request);
    HttpResponse answerLogout(const QString& token);
    HttpResponse answerRead(const QString& path, const HttpRequest& request);
    QJsonObject samplePayload(const QString& path) const;
    bool tokenValid(const QString& token) const;

    Options options_;
    GeneratedCertificate certificate_;
    LoopbackHttpServer http_;
    QHash<QString, QDateTime> tokens_; // token → expiry
    QHash<QString, HttpResponse> overrides_;
    QHash<QString, QJsonObject> payloads_;
    QSet<QString> held_;
    std::vector<std::function<void()>> waiting_;
    QHash<QString, int> counts_;
    QStringList issued_;
    QHash<QString, int> logouts_;
    bool rejectReads_ = false;
    bool stopAfterLogin_ = false;
};

} // namespace quorvane
