/*
 * Passes admin credentials on to KeychainHelper's asynchronous calls and reshapes their answers
 * for the store's callbacks, keeping no state of its own.
 */
#include "app/keychain/KeychainCredentialStore.h"

#include "app/keychain/KeychainHelper.h"

#include <QCoreApplication>

namespace quorvane {

void KeychainCredentialStore::save(const QString& server, const QString& username, const QString& password,
                                   QObject* context, SaveDone done) {
    KeychainHelper::saveAdminCredentialsAsync(
        server, username, password, context,
        [done = std::move(done)](KeychainHelper::Outcome outcome) { done(!outcome.has_value()); });
}

void KeychainCredentialStore::load(const QString& server, QObject* context, LoadDone done) {
    KeychainHelper::loadAdminCredentialsAsync(
        server, context, [done = std::move(done)](std::optional<KeychainHelper::AdminCredentials> found) {
            // A missing item, an unreadable keychain and a value that does not decode all arrive
            // here as nothing.
            if (!found) return done(std::nullopt);
            done(Credentials{found->username, found->password});
        });
}

} // namespace quorvane
