#pragma once

#include <QObject>
#include <QString>
#include <optional>

namespace quorvane {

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

    // --- certificate trust ---
    bool showSSLTrustPrompt() const { return showSSLTrustPrompt_; }
    const std::optional<QString>& pendingSSLHost() const { return pendingSSLHost_; }
    // SHA-256 of the untrusted certificate, as colon-separated hex.
    const QString& pendingCertificateFingerprint() const { return pendingFingerprint_; }

    // The user declined: the prompt closes and the connection ends in an error.
    virtual void cancelPendingTrust() = 0;
    // The user trusts the pending host: remember it and connect again.
    virtual void trustPendingHostAndRetry() = 0;

signals:
    void trustPromptChanged();

protected:
    void setTrustPrompt(bool show, std::optional<QString> host, QString fingerprint = {}) {
        showSSLTrustPrompt_ = show;
        pendingSSLHost_ = std::move(host);
        pendingFingerprint_ = std::move(fingerprint);
        emit trustPromptChanged();
    }

private:
    bool showSSLTrustPrompt_ = false;
    std::optional<QString> pendingSSLHost_;
    QString pendingFingerprint_;
};

} // namespace quorvane
