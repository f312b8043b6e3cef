#include "client/demo/DemoController.h"

#include "frame/core/log/Log.h"
#include "frame/core/model/InstanceManager.h"
#include "frame/net/game/HeartbeatController.h"
#include "frame/net/game/NetworkController.h"
#include "frame/net/http/HttpRequestService.h"

namespace qz {

void DemoController::test(Delegate<void(const std::string&)> cb) {
    InstanceManager::GetController<NetworkController>();
    if (probeUrl.empty()) {
        Log::Warn("[DemoController] No probe page is set");
        return;
    }
    HttpRequestService::HttpGetRequest(
        probeUrl,
        [cb](const std::string& body) {
            if (cb) cb(body);
        },
        2, nullptr, nullptr, 30);
}

void DemoController::onChannelCreatedCallback(const std::shared_ptr<AChannel>& /*channel*/) {}

void DemoController::onChannelConnectedCallback(const std::shared_ptr<AChannel>& /*channel*/) {
    loginMessage = Json::Object();
    loginMessage.Set("cmd", 4097);
    loginMessage.Set("uid", testUid);
    loginMessage.Set("token", testToken);
    InstanceManager::GetController<HeartbeatController>()->Start();
}

}  // namespace qz
