#pragma once

// The certificates the user chose to trust although the system does not: per
// host and port, exactly one certificate, identified by its SHA-256. A server
// that later offers another certificate is asked about again. Kept in the
// user defaults under "FMAdminAPI.trustedHosts" as a JSON array of
// {"host", "port", "sha256"} (hex) objects. One store per process.
//
// The store is read by the TLS check of every request and written from the
// GUI thread; a lock guards the list.

#include "model/ServerConnection.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QSettings>
#include <memory>
#include <optional>

namespace quorvane {

struct TrustedCertificate {
    QString host;
    int port = 443;
    QByteArray sha256;
    friend bool operator==(const TrustedCertificate&, const TrustedCertificate&) = default;
};

class TrustedHostStore : public QObject {
    Q_OBJECT
public:
    static const QString defaultsKey; // "FMAdminAPI.trustedHosts"

    // Loads the list from the application's user defaults.
    explicit TrustedHostStore(QObject* parent = nullptr);
    // Loads the list from `settings` (tests keep theirs in a file of their own);
    // without settings the list lives in memory only and starts empty.
    explicit TrustedHostStore(std::unique_ptr<QSettings> settings, QObject* parent = nullptr);
    ~TrustedHostStore() override;

    // Whether the user trusted exactly this certificate for this host and port.
    // The host compares exactly (letter case included).
    bool isTrusted(const QString& host, int port, const QByteArray& sha256) const;
    // The SHA-256 of the certificate trusted for this host and port, if any.
    std::optional<QByteArray> trustedSha256(const QString& host, int port) const;
    // Remembers the certificate for its host and port, replacing the one trusted
    // there before, and persists the list.
    void trust(const ServerCertificate& certificate);
    // Forgets the host and port; persists the list.
    void remove(const QString& host, int port);
    // Every trusted certificate, in the order they were trusted.
    QList<TrustedCertificate> entries() const;

signals:
    void entriesChanged();

private:
    void persist(const QList<TrustedCertificate>& entries);

    std::unique_ptr<QSettings> settings_;
    mutable QMutex lock_;
    QList<TrustedCertificate> entries_;
};

} // namespace quorvane
