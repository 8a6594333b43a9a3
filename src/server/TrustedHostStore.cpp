#include "server/TrustedHostStore.h"

#include "server/StoredSettingsChange.h"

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
    change([&](QList<TrustedCertificate>& entries) {
        entries.removeIf([&](const TrustedCertificate& e) {
            return e.host == certificate.host && e.port == certificate.port;
        });
        entries.append(TrustedCertificate{certificate.host, certificate.port, certificate.sha256});
        return true;
    });
}

void TrustedHostStore::remove(const QString& host, int port) {
    change([&](QList<TrustedCertificate>& entries) {
        return entries.removeIf(
                   [&](const TrustedCertificate& e) { return e.host == host && e.port == port; }) > 0;
    });
}

QList<TrustedCertificate> TrustedHostStore::entries() const {
    const QMutexLocker locker(&lock_);
    return entries_;
}

QString TrustedHostStore::storedValueProblem(const QVariant& stored) {
    // The list is written as bytes; a text is looked at only when it is meant
    // to be the list (an older list of bare host names never held a pin).
    QByteArray bytes;
    if (stored.typeId() == QMetaType::QByteArray) {
        bytes = stored.toByteArray();
    } else if (stored.typeId() == QMetaType::QString && stored.toString().trimmed().startsWith(u'[')) {
        bytes = stored.toString().toUtf8();
    } else {
        return {};
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) return error.errorString();
    if (!document.isArray()) return QStringLiteral("expected a JSON array");
    const qsizetype all = document.array().size();
    const qsizetype read = decodeEntries(stored).size();
    if (read != all)
        return QStringLiteral("%1 of %2 entries are no pinned certificate").arg(all - read).arg(all);
    return {};
}

void TrustedHostStore::change(const std::function<bool(QList<TrustedCertificate>&)>& apply) {
    // The list as stored now (another instance may have changed it since this
    // one read it), with only this change applied: nobody's entry is dropped.
    QList<TrustedCertificate> merged;
    if (settings_) {
        changeStoredSettings(*settings_, [&] {
            merged = decodeEntries(settings_->value(defaultsKey));
            if (apply(merged)) settings_->setValue(defaultsKey, encodeEntries(merged));
        });
    } else {
        merged = entries();
        apply(merged);
    }
    {
        const QMutexLocker locker(&lock_);
        if (entries_ == merged) return;
        entries_ = std::move(merged);
    }
    emit entriesChanged();
}

} // namespace quorvane
