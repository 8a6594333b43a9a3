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
    , file_(settings ? SettingsFile::of(*settings) : nullptr)
    , entries_(file_ ? decodeEntries(file_->value(defaultsKey)) : QList<TrustedCertificate>()) {
    // Any write of the file stores every change in force, one that failed before included.
    if (file_)
        connect(file_.get(), &SettingsFile::written, this, [this] {
            if (unsaved_.isEmpty()) return;
            unsaved_.clear();
            emit entriesChanged();
        });
}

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

namespace {
QString hostAndPort(const QString& host, int port) {
    return host + u':' + QString::number(port);
}
// What a notice about one server's trust concerns: trusting and removing it
// again tells its state in place of the last.
QString entryName(const QString& host, int port) {
    return TrustedHostStore::defaultsKey + u'/' + hostAndPort(host, port);
}
} // namespace

void TrustedHostStore::trust(const ServerCertificate& certificate) {
    if (certificate.host.isEmpty() || certificate.sha256.size() != 32) return;
    const TrustedCertificate entry{certificate.host, certificate.port, certificate.sha256};
    change(
        [entry](QList<TrustedCertificate>& entries) {
            entries.removeIf(
                [&](const TrustedCertificate& e) { return e.host == entry.host && e.port == entry.port; });
            entries.append(entry);
            return true;
        },
        {tr("Trusted server %1 is trusted until you quit, but could not be saved."),
         {hostAndPort(entry.host, entry.port)},
         entryName(entry.host, entry.port)},
        {entry.host, entry.port});
}

void TrustedHostStore::remove(const QString& host, int port) {
    change(
        [host, port](QList<TrustedCertificate>& entries) {
            return entries.removeIf(
                       [&](const TrustedCertificate& e) { return e.host == host && e.port == port; }) > 0;
        },
        {tr("Trusted server %1 is removed until you quit, but its removal could not be saved."),
         {hostAndPort(host, port)},
         entryName(host, port)},
        {host, port});
}

QList<TrustedCertificate> TrustedHostStore::entries() const {
    const QMutexLocker locker(&lock_);
    return entries_;
}

QList<TrustedCertificate> TrustedHostStore::storedEntries(const QVariant& stored) {
    return decodeEntries(stored);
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

void TrustedHostStore::change(const Apply& apply, NotKeptText what, const QPair<QString, int>& entry) {
    // In force at once: the connection that asked to trust retries now.
    QList<TrustedCertificate> local = entries();
    apply(local);
    const QByteArray inForce = encodeEntries(local);
    if (setEntries(std::move(local))) emit entriesChanged();
    if (!file_) return;
    // The list as stored now (another instance may have changed it since this
    // one read it), with only this change applied: nobody's entry is dropped.
    ++writesUnderWay_;
    file_->change(
        defaultsKey,
        [apply](const QVariant& stored) -> std::optional<QVariant> {
            QList<TrustedCertificate> merged = decodeEntries(stored);
            if (!apply(merged)) return std::nullopt;
            return encodeEntries(merged);
        },
        inForce, std::move(what), this,
        [this, entry](const SettingsWriteOutcome& outcome) {
            // A write that succeeds clears them all (SettingsFile::written).
            const QSet<QPair<QString, int>> before = unsaved_;
            if (outcome.failure) unsaved_.insert(entry);
            // What could not be stored leaves the list in force as it is.
            const bool listChanged =
                --writesUnderWay_ == 0 && !outcome.failure && setEntries(decodeEntries(outcome.value));
            if (listChanged || unsaved_ != before) emit entriesChanged();
        });
}

bool TrustedHostStore::setEntries(QList<TrustedCertificate> entries) {
    const QMutexLocker locker(&lock_);
    if (entries_ == entries) return false;
    entries_ = std::move(entries);
    return true;
}

} // namespace quorvane
