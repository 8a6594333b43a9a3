#pragma once

// How the connection screens reach the API keys in the system keychain: the
// real keychain in the application, a stand-in where a test needs the
// keychain to fail. Each call finishes asynchronously, as KeychainHelper's do.

#include "app/keychain/KeychainHelper.h"

#include <functional>

namespace quorvane {

struct ConnectionKeychain {
    std::function<void(const QString& account, QObject* context, KeychainHelper::SecretCallback done)> load;
    std::function<void(const QString& value, const QString& account, QObject* context,
                       KeychainHelper::OutcomeCallback done)>
        save;
    std::function<void(const QString& account, QObject* context, KeychainHelper::OutcomeCallback done)>
        remove;

    // The system keychain through KeychainHelper.
    static ConnectionKeychain system();
};

} // namespace quorvane
