#pragma once

// Where the Admin API credentials of a server are kept between runs (the
// system keychain in the application). The connection saves them after a
// successful login when the user asked for it; the connection panel reads them
// to fill in its form. Keys are normalised server addresses. GUI thread.

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace quorvane {

class AdminCredentialStore {
public:
    struct Credentials {
        QString username;
        QString password;
    };
    using LoadDone = std::function<void(std::optional<Credentials>)>;
    // False when nothing was stored (the keychain refused, or the user
    // cancelled its prompt).
    using SaveDone = std::function<void(bool saved)>;

    virtual ~AdminCredentialStore() = default;

    // Replaces what is stored for `server`; `done` runs on `context`'s thread
    // unless `context` is gone by then.
    virtual void save(const QString& server, const QString& username, const QString& password,
                      QObject* context, SaveDone done) = 0;
    // What is stored for `server`, or nothing; `done` runs on `context`'s
    // thread unless `context` is gone by then.
    virtual void load(const QString& server, QObject* context, LoadDone done) = 0;
};

} // namespace quorvane
