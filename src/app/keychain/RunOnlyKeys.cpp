#include "app/keychain/RunOnlyKeys.h"

#include "state/SettingsState.h"

#include <QHash>
#include <QPointer>
#include <QUuid>
#include <algorithm>

namespace quorvane {

namespace {

// By keychain account: the connection's id and its key.
struct Kept {
    QUuid id;
    QString key;
};

QHash<QString, Kept>& keys() {
    static QHash<QString, Kept> kept;
    return kept;
}

// Stores the kept keys of the connections the settings now hold saved; drops
// those of connections that are gone and saved so.
void storeSaved(SettingsState& settings, const ConnectionKeychain& keychain) {
    const QStringList accounts = keys().keys();
    for (const QString& account : accounts) {
        const AIConnectionList& connections = settings.aiConnections();
        const auto it = std::find_if(connections.cbegin(), connections.cend(),
                                     [&](const AIConnection& c) { return c.keychainAccount() == account; });
        if (it == connections.cend()) {
            // Deleted: once that is saved, nothing needs the key.
            if (settings.isConnectionSaved(keys().value(account).id)) keys().remove(account);
            continue;
        }
        if (!settings.isConnectionSaved(it->id)) continue;
        const QString key = keys().take(account).key;
        if (it->hasAPIKey) keychain.save(key, account, &settings, [](KeychainHelper::Outcome) {});
    }
}

} // namespace

std::optional<QString> RunOnlyKeys::find(const QString& account) {
    const auto it = keys().constFind(account);
    if (it == keys().cend()) return std::nullopt;
    return it->key;
}

void RunOnlyKeys::keep(const AIConnection& connection, const QString& key, SettingsState& settings,
                       const ConnectionKeychain& keychain) {
    keys().insert(connection.keychainAccount(), Kept{connection.id, key});
    // One watch per settings object, for as long as it lives.
    const QLatin1StringView name("runOnlyKeysWatch");
    if (settings.findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) return;
    auto* watch = new QObject(&settings);
    watch->setObjectName(name);
    QObject::connect(&settings, &SettingsState::aiConnectionsSavedChanged, watch,
                     [&settings, keychain] { storeSaved(settings, keychain); });
}

void RunOnlyKeys::drop(const QString& account) {
    keys().remove(account);
}

void RunOnlyKeys::load(const ConnectionKeychain& keychain, const QString& account, QObject* context,
                       KeychainHelper::SecretCallback done) {
    if (const std::optional<QString> kept = find(account)) {
        // Answered later, as the keychain answers.
        QMetaObject::invokeMethod(
            context, [done = std::move(done), key = *kept] { done(key); }, Qt::QueuedConnection);
        return;
    }
    keychain.load(account, context, std::move(done));
}

} // namespace quorvane
