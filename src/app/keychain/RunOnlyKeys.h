#pragma once

// API keys in use for this run only: the key of a custom connection whose
// record could not be saved is taken out of the system keychain again (so no
// key is left there for a connection the settings do not hold), and kept here
// for as long as the application runs, so that the connection works as the
// user set it up. Once the settings hold the connection after all (a later
// write of the settings file succeeds), its key goes into the keychain.
// Nothing here is ever written anywhere. GUI thread only.

#include "ai/providers/AIConnection.h"
#include "app/keychain/ConnectionKeychain.h"

#include <QString>
#include <optional>

namespace quorvane {

class SettingsState;

class RunOnlyKeys {
public:
    RunOnlyKeys() = delete;

    // The key kept for this run under the keychain account, if any.
    static std::optional<QString> find(const QString& account);
    // Keeps the connection's key for this run; once `settings` holds the
    // connection saved, with a key, it is stored through `keychain`.
    static void keep(const AIConnection& connection, const QString& key, SettingsState& settings,
                     const ConnectionKeychain& keychain);
    static void drop(const QString& account);

    // Reads a key as discovery and the connection tests do: the one kept for
    // this run, else the keychain's.
    static void load(const ConnectionKeychain& keychain, const QString& account, QObject* context,
                     KeychainHelper::SecretCallback done);
};

} // namespace quorvane
