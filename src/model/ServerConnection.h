#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

namespace quorvane {

// A server's TLS certificate as the user is asked to trust it, and as trust is
// remembered: for this host and port, exactly this certificate (by its SHA-256).
struct ServerCertificate {
    QString host;
    int port = 443;
    QString subject; // the subject's common name (or the whole subject when it has none)
    QString issuer;
    QDateTime effective; // start of validity
    QDateTime expiry;
    QByteArray sha256; // of the certificate's DER encoding, 32 bytes

    // "AB:CD:…": the SHA-256 as upper-case hex pairs separated by colons.
    QString fingerprint() const;
    friend bool operator==(const ServerCertificate&, const ServerCertificate&) = default;
};

inline QString ServerCertificate::fingerprint() const {
    return QString::fromLatin1(sha256.toHex(':').toUpper());
}

// The live-server connection as the rest of the application sees it: the store
// owns it for the life of the process and closes it on "Clear All", and the
// window shows its certificate-trust prompt. The Admin API connection state
// derives from it and supplies the behaviour.
class ServerConnection : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts closing the connection; returns at once, finishes on its own.
    virtual void startDisconnect() = 0;
    // Closes the connection as the application goes: as startDisconnect, and
    // `ended` runs once the server has answered the end of every session this
    // connection opened, or once `limit` has passed, whichever comes first
    // (at once when no session is open). Nothing blocks meanwhile: the
    // caller's event loop runs the requests.
    virtual void disconnectWithin(std::chrono::milliseconds limit, std::function<void()> ended) {
        (void)limit;
        startDisconnect();
        ended();
    }

    // --- certificate trust ---
    bool showSSLTrustPrompt() const { return showSSLTrustPrompt_; }
    const std::optional<QString>& pendingSSLHost() const { return pendingSSLHost_; }
    // The certificate the prompt asks about (absent when the server offered none).
    const std::optional<ServerCertificate>& pendingCertificate() const { return pendingCertificate_; }
    // When the host and port were trusted with another certificate: that one's
    // SHA-256. The question is then whether to replace the trusted certificate.
    const std::optional<QByteArray>& pendingReplacedSha256() const { return pendingReplacedSha256_; }

    // The user declined: the prompt closes and the connection ends in an error.
    virtual void cancelPendingTrust() = 0;
    // The user trusts the pending certificate: remember it and connect again.
    virtual void trustPendingHostAndRetry() = 0;

signals:
    // The prompt flag, the pending host or its certificate changed.
    void trustPromptChanged();

protected:
    // Announces the write only when something changed.
    void setTrustPrompt(bool show, std::optional<QString> host,
                        std::optional<ServerCertificate> certificate = std::nullopt,
                        std::optional<QByteArray> replacedSha256 = std::nullopt) {
        if (show == showSSLTrustPrompt_ && host == pendingSSLHost_ && certificate == pendingCertificate_ &&
            replacedSha256 == pendingReplacedSha256_)
            return;
        showSSLTrustPrompt_ = show;
        pendingSSLHost_ = std::move(host);
        pendingCertificate_ = std::move(certificate);
        pendingReplacedSha256_ = std::move(replacedSha256);
        emit trustPromptChanged();
    }

private:
    bool showSSLTrustPrompt_ = false;
    std::optional<QString> pendingSSLHost_;
    std::optional<ServerCertificate> pendingCertificate_;
    std::optional<QByteArray> pendingReplacedSha256_;
};

} // namespace quorvane
