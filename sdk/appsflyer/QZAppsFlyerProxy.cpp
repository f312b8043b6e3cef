/*
 * Starts the AppsFlyer client with a receiver on a persistent scene object, then uses that
 * receiver for invite-link requests.
 */
#include "sdk/appsflyer/QZAppsFlyerProxy.h"

#include "engine/scene/GameObject.h"
#include "sdk/QZSDKManager.h"

namespace qz {

void QZAppsFlyerProxy::Init(QZProxyCallback callback) {
    Settings = QZSDKManager::Instance()->RequireAppSettings();
    const auto object = engine::GameObject::CreateIn(engine::Scene::Persistent(), "AppsFlyerObject");
    object->AddComponent<sdk::Scheduler>();
    // Created before the service's Init, which takes it as the target of the callbacks.
    receiver_ = object->AddComponent<AppsFlyerBehaviour>();

    const auto service = engine::AppsFlyerService::Get();
    // Overrides whatever the settings held, so debug is off whichever value was configured.
    Settings->AppsFlyerDebugEnable = false;
    service->SetDebug(false);
    service->Init(Settings->AppsFlyerDevKey, Settings->AppsFlyerAppID, receiver_);
    service->SetInviteOneLinkId(Settings->OneLinkID);
    service->Start();
    Answer(callback, true, "appflyer inited");
}

std::shared_ptr<GenerateUserInviteLinkRequest> QZAppsFlyerProxy::GenerateUserInviteLink(engine::TextMap parameters) {
    if (!receiver_) return nullptr;
    // A caller's own "af_dp" wins over the configured scheme.
    if (!Settings->URIScheme.empty()) parameters.TryAdd("af_dp", Settings->URIScheme);
    // Created before the link is asked for, so that its subscriptions are in place when the answer
    // comes.
    auto request = New<GenerateUserInviteLinkRequest>(receiver_);
    receiver_->GenerateUserInviteLink(parameters);
    request->SendRequest();
    return request;
}

}  // namespace qz
