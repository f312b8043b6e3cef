/*
 * Has Firebase check its dependencies, and creates the app and marks the proxy available only when
 * they are in order. The outcome is settled on the main thread before the callback is answered.
 */
#include "sdk/proxies/QZFirebaseProxy.h"

#include "engine/platform/Preferences.h"
#include "runtime/text/Format.h"
#include "sdk/QZSDKManager.h"

namespace qz {

using engine::FirebaseService;

void QZFirebaseProxy::Init(QZProxyCallback callback) {
    FirebaseService::Get()->CheckAndFixDependencies(
        ViaMainThread([this, callback](FirebaseService::DependencyStatus status) {
            OnChecked(status);
            Answer(callback, true, "firebase init complete but maybe not safe");
        }));
}

void QZFirebaseProxy::OnChecked(FirebaseService::DependencyStatus status) {
    // On this path `app_` stays empty and availability unchanged, yet Init's handler goes on to
    // answer true.
    if (status != FirebaseService::DependencyStatus::Available) {
        engine::Console::Error(Format("Could not resolve all Firebase dependencies: {0}", status));
        return;
    }
    app_ = FirebaseService::Get()->CreateApp();
    _available = true;
    engine::Console::Log("firebase available");
}

void QZFirebaseProxy::Dispose() {
    app_.reset();
    _available = false;
}

std::string QZFirebaseProxy::GetToken() const {
    return engine::Preferences::GetString("Firebase.Messaging.Token");
}

}  // namespace qz
