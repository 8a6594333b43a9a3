#include "app/ConnectionKeychain.h"

namespace quorvane {

ConnectionKeychain ConnectionKeychain::system() {
    return {&KeychainHelper::loadSecretAsync, &KeychainHelper::saveSecretAsync,
            &KeychainHelper::deleteSecretAsync};
}

} // namespace quorvane
