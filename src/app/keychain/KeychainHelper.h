#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace quorvane {

// The one place that reads and writes the system keychain (the Secret Service
// on Linux, through QtKeychain). Two kinds of secret, each under a service of
// its own:
//  - API keys of the custom model connections: service "com.halvadore.secrets",
//    one item per key name ("ai-connection." + the connection's UUID);
//  - Admin API credentials of a FileMaker Server: service
//    "com.halvadore.admin-api", one item per server address (the item's key)
//    whose value holds the user name and the password as one small JSON object.
// Nothing is ever stored anywhere else: there is no fallback to a plain file,
// and no secret is logged.
//
// Every operation exists twice; use both from the GUI thread. The work runs on
// a thread of the keychain's own, never on the GUI thread (a first use may
// have to connect to, or even start, the session bus). The asynchronous form
// starts the work and calls `done` when it ends, on `context`'s thread,
// unless `context` has been destroyed by then. The blocking form waits for the
// same work in a local event loop (paint and timer events keep running, user
// input waits), for callers that need the answer before they go on. Operations
// run one after another in the order they were started.
//
// A save replaces the stored value in place: the old secret stays until the new
// one is stored, so a failed save loses nothing.
class KeychainHelper {
public:
    KeychainHelper() = delete;

    static const QString secretsService;  // "com.halvadore.secrets"
    static const QString adminApiService; // "com.halvadore.admin-api"

    // A save or delete the keychain refused.
    struct KeychainError {
        enum class Kind { saveFailed, deleteFailed };
        Kind kind;
        int status;     // the keychain's error code (QKeychain::Error)
        QString detail; // the keychain's own explanation; never holds the secret

        // "Failed to save credentials (error 5)." / "Failed to delete credentials (error 5)."
        QString errorDescription() const;
    };

    struct AdminCredentials {
        QString username;
        QString password;
        bool operator==(const AdminCredentials&) const = default;
    };

    // Empty on success.
    using Outcome = std::optional<KeychainError>;
    using OutcomeCallback = std::function<void(Outcome)>;
    using SecretCallback = std::function<void(std::optional<QString>)>;
    using CredentialsCallback = std::function<void(std::optional<AdminCredentials>)>;

    // The secret stored under `keyName`; nothing when there is none, when it is
    // not UTF-8 text or when the keychain cannot be read.
    static void loadSecretAsync(const QString& keyName, QObject* context, SecretCallback done);
    // Stores `value` trimmed of white space and line breaks. An empty trimmed
    // value removes the item instead (a delete failure is reported as such).
    static void saveSecretAsync(const QString& value, const QString& keyName, QObject* context,
                                OutcomeCallback done);
    // Removes the item; an item that does not exist is not an error.
    static void deleteSecretAsync(const QString& keyName, QObject* context, OutcomeCallback done);

    // The user name and password stored for `server`; nothing when there are none
    // or they cannot be read.
    static void loadAdminCredentialsAsync(const QString& server, QObject* context, CredentialsCallback done);
    // Stores the pair for `server` (the password untrimmed), replacing whatever
    // pair the server had, also one of another user.
    static void saveAdminCredentialsAsync(const QString& server, const QString& username,
                                          const QString& password, QObject* context, OutcomeCallback done);
    static void deleteAdminCredentialsAsync(const QString& server, QObject* context, OutcomeCallback done);

    // Runs `work` on the keychain's thread. QtKeychain runs its jobs one
    // after another on the thread of its first job: code that makes a
    // QtKeychain job of its own makes it here.
    static void onKeychainThread(std::function<void()> work);

    static std::optional<QString> loadSecret(const QString& keyName);
    [[nodiscard]] static Outcome saveSecret(const QString& value, const QString& keyName);
    [[nodiscard]] static Outcome deleteSecret(const QString& keyName);
    static std::optional<AdminCredentials> loadAdminCredentials(const QString& server);
    [[nodiscard]] static Outcome saveAdminCredentials(const QString& server, const QString& username,
                                                      const QString& password);
    [[nodiscard]] static Outcome deleteAdminCredentials(const QString& server);
};

} // namespace quorvane
