/*
 * Binds the three keychain functions to KeychainHelper's asynchronous calls for secrets.
 */
#include "app/keychain/ConnectionKeychain.h"

namespace quorvane {

ConnectionKeychain ConnectionKeychain::system() {
    // Follows the members' order: load, save, remove.
    return {&KeychainHelper::loadSecretAsync, &KeychainHelper::saveSecretAsync,
            &KeychainHelper::deleteSecretAsync};
}

} // namespace quorvane
