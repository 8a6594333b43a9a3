#include "app/keychain/KeychainCredentialStore.h"

#include "app/keychain/KeychainHelper.h"

#include <QCoreApplication>

namespace quorvane {

void KeychainCredentialStore::save(const QString& server, const QString& username, const QString& password) {
    // A failed save is dropped: the connection goes on without it.
    KeychainHelper::saveAdminCredentialsAsync(server, username, password, QCoreApplication::instance(),
                                              [](KeychainHelper::Outcome) {});
}

void KeychainCredentialStore::load(const QString& server, QObject* context, LoadDone done) {
    KeychainHelper::loadAdminCredentialsAsync(
        server, context, [done = std::move(done)](std::optional<KeychainHelper::AdminCredentials> found) {
            if (!found) return done(std::nullopt);
            done(Credentials{found->username, found->password});
        });
}

} // namespace quorvane
