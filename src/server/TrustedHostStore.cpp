#include "server/TrustedHostStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace quorvane {

const QString TrustedHostStore::defaultsKey = QStringLiteral("FMAdminAPI.trustedHosts");

namespace {

// A stored value that is not the JSON array of entries (an older list of bare
// host names included) loads as no trust at all: a host without a pinned
// certificate is never trusted.
QList<TrustedCertificate> decodeEntries(const QVariant& stored) {
    QList<TrustedCertificate> out;
    if (stored.typeId() != QMetaType::QByteArray && stored.typeId() != QMetaType::QString) return out;
    const QByteArray bytes =
        stored.typeId() == QMetaType::QByteArray ? stored.toByteArray() : stored.toString().toUtf8();
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isArray()) return out;
    for (const QJsonValue& value : document.array()) {
        const QJsonObject o = value.toObject();
        const QJsonValue host = o.value(QLatin1String("host"));
        const QJsonValue port = o.value(QLatin1String("port"));
        const QByteArray sha256 = QByteArray::fromHex(o.value(QLatin1String("sha256")).toString().toLatin1());
        if (!host.isString() || host.toString().isEmpty() || !port.isDouble() || sha256.size() != 32)
            continue;
        const int portNumber = port.toInt(-1);
        if (portNumber < 1 || portNumber > 65535) continue;
        out.append(TrustedCertificate{host.toString(), portNumber, sha256});
    }
    return out;
}

QByteArray encodeEntries(const QList<TrustedCertificate>& entries) {
    QJsonArray array;
    for (const TrustedCertificate& e : entries)
        array.append(QJsonObject{{QStringLiteral("host"), e.host},
                                 {QStringLiteral("port"), e.port},
                                 {QStringLiteral("sha256"), QString::fromLatin1(e.sha256.toHex())}});
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

} // namespace

TrustedHostStore::TrustedHostStore(QObject* parent)
    : TrustedHostStore(std::make_unique<QSettings>(), parent) {}

TrustedHostStore::TrustedHostStore(std::unique_ptr<QSettings> settings, QObject* parent)
    : QObject(parent)
    , settings_(std::move(settings))
    , entries_(settings_ ? decodeEntries(settings_->value(defaultsKey)) : QList<TrustedCertificate>()) {}

TrustedHostStore::~TrustedHostStore() = default;

bool TrustedHostStore::isTrusted(const QString& host, int port, const QByteArray& sha256) const {
    const QMutexLocker locker(&lock_);
    for (const TrustedCertificate& e : entries_)
        if (e.host == host && e.port == port) return e.sha256 == sha256;
    return false;
}

std::optional<QByteArray> TrustedHostStore::trustedSha256(const QString& host, int port) const {
    const QMutexLocker locker(&lock_);
    for (const TrustedCertificate& e : entries_)
        if (e.host == host && e.port == port) return e.sha256;
    return std::nullopt;
}

void TrustedHostStore::trust(const ServerCertificate& certificate) {
    if (certificate.host.isEmpty() || certificate.sha256.size() != 32) return;
    QList<TrustedCertificate> snapshot;
    {
        const QMutexLocker locker(&lock_);
        entries_.removeIf([&](const TrustedCertificate& e) {
            return e.host == certificate.host && e.port == certificate.port;
        });
        entries_.append(TrustedCertificate{certificate.host, certificate.port, certificate.sha256});
        snapshot = entries_;
    }
    persist(snapshot);
}

void TrustedHostStore::remove(const QString& host, int port) {
    QList<TrustedCertificate> snapshot;
    {
        const QMutexLocker locker(&lock_);
        if (!entries_.removeIf([&](const TrustedCertificate& e) { return e.host == host && e.port == port; }))
            return;
        snapshot = entries_;
    }
    persist(snapshot);
}

QList<TrustedCertificate> TrustedHostStore::entries() const {
    const QMutexLocker locker(&lock_);
    return entries_;
}

void TrustedHostStore::persist(const QList<TrustedCertificate>& entries) {
    // Written outside the lock; a failed write leaves the trust for this run only.
    if (settings_) {
        settings_->setValue(defaultsKey, encodeEntries(entries));
        settings_->sync();
    }
    emit entriesChanged();
}

} // namespace quorvane
