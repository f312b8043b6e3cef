/*
 * Connects OpenInstall to a scene object of its own and turns its wake-ups into global events.
 */
#include "sdk/proxies/QZOpenInstallProxy.h"

#include "engine/scene/GameObject.h"
#include "engine/services/OpenInstallService.h"
#include "sdk/QZSDKManager.h"

namespace qz {

void QZOpenInstallProxy::Init(QZProxyCallback callback) {
    const auto service = engine::OpenInstallService::Get();
    service->Init(engine::GameObject::Create("OpenInstall")->AddComponent<engine::OpenInstallClient>());
    // The handler captures nothing and looks up the manager at each wake-up, so it does not depend
    // on this proxy.
    service->SetWakeUpHandler([](const engine::OpenInstallService::WakeUp& wakeUp) {
        const auto evt = New<EventAppOpen>();
        evt->bindData = wakeUp.bindData;
        evt->channelCode = wakeUp.channelCode;
        QZSDKManager::Instance()->RaiseGlobalEvent(evt);
    });
    Answer(callback, true, "openinstall inited");
}

}  // namespace qz
