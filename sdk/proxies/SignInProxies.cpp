/*
 * Sets up the sign-in services, each answering its callback with success before Init returns;
 * whether one can be used is told by its availability.
 */
#include "sdk/proxies/SignInProxies.h"

#include "sdk/QZSDKManager.h"

namespace qz {

void QZAppleAuthProxy::Init(QZProxyCallback callback) {
    // Without support `manager_` stays none and no revocation handler is set, but the answer is
    // still true.
    if (const auto service = engine::AppleSignInService::Get(); service->IsSupported()) {
        manager_ = service;
        manager_->SetCredentialsRevokedHandler([](const std::string& result) {
            const auto evt = New<EventLogout>();
            evt->result = result;
            QZSDKManager::Instance()->RaiseGlobalEvent(evt);
        });
        _available = true;
    }
    Answer(callback, true, "AppleAuth init complete.");
}

void QZGoogleProxy::Init(QZProxyCallback callback) {
    engine::GoogleSignInService::Get()->Activate();
    _available = true;
    Answer(callback, true, "GooglePlayGames init complete.");
}

void QZLineProxy::Init(QZProxyCallback callback) {
    _available = true;
    Answer(callback, true, "Line init complete.");
}

}  // namespace qz
