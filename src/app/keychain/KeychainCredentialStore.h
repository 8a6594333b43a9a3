#pragma once

// The Admin API credentials of each server in the system keychain, through
// KeychainHelper (service "com.halvadore.admin-api", one item per normalised
// server address).

#include "server/AdminCredentialStore.h"

namespace quorvane {

class KeychainCredentialStore : public AdminCredentialStore {
public:
    void save(const QString& server, const QString& username, const QString& password, QObject* context,
              SaveDone done) override;
    void load(const QString& server, QObject* context, LoadDone done) override;
};

} // namespace quorvane
