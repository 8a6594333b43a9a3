#pragma once

// The certificates the user chose to trust although the system does not: per
// host and port, exactly one certificate, identified by its SHA-256. A server
// that later offers another certificate is asked about again. Kept in the
// user defaults under "FMAdminAPI.trustedHosts" as a JSON array of
// {"host", "port", "sha256"} (hex) objects. One store per process.
//
// The store is read by the TLS check of every request and changed from the
// GUI thread; a lock guards the list. A change is in force at once; the
// settings file's writer (SettingsFile) then reads the stored list again and
// applies only that change to it, off the GUI thread, so that two running
// instances keep each other's pins; the list in memory then holds what the
// other instance added too. A change that could not be written stays in force
// until the application quits (isSaved says so, and the user is told
// through SettingsNotices).

#include "model/ServerConnection.h"
#include "model/settings/SettingsFile.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QSettings>
#include <functional>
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
    // False while the last change of this host and port (trusted or removed)
    // could not be written: it is in force until the application quits.
    // GUI thread.
    bool isSaved(const QString& host, int port) const { return !unsaved_.contains({host, port}); }
    // Why a value stored under defaultsKey cannot be read in full (it is no
    // JSON array, or some of its entries are no pins), or empty when it can
    // or nothing is stored. A change replaces such a value with the pins that
    // could be read, so the settings keep a copy of the file first.
    static QString storedValueProblem(const QVariant& stored);
    // The pins a value stored under defaultsKey holds that can be used.
    static QList<TrustedCertificate> storedEntries(const QVariant& stored);

signals:
    // The list changed, or whether a change of it was written.
    void entriesChanged();

private:
    // `apply` changes the list it is given and says whether it changed it;
    // it is run on the writer's thread too, so it holds only values.
    using Apply = std::function<bool(QList<TrustedCertificate>&)>;
    void change(const Apply& apply, NotKeptText what, const QPair<QString, int>& entry);
    // Whether the list changed.
    bool setEntries(QList<TrustedCertificate> entries);

    std::shared_ptr<SettingsFile> file_; // none: the list lives in memory only
    mutable QMutex lock_;
    QList<TrustedCertificate> entries_;
    int writesUnderWay_ = 0;
    QSet<QPair<QString, int>> unsaved_;
};

} // namespace quorvane
