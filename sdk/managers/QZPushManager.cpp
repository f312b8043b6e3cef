/*
 * Passes each token request on to the Firebase proxy, caching nothing.
 */
#include "sdk/managers/QZPushManager.h"

#include "sdk/proxies/QZFirebaseProxy.h"

namespace qz {

std::string QZPushManager::GetToken() {
    return QZFirebaseProxy::Instance()->GetToken();
}

}  // namespace qz
