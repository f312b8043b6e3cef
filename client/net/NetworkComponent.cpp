#include "client/net/NetworkComponent.h"

#include "client/config/ConfigModel.h"
#include "frame/core/model/InstanceManager.h"
#include "frame/net/game/NetworkModel.h"

namespace qz {

void NetworkComponent::Describe(TypeBuilder<NetworkComponent>& type) {
    type.Field("loginHttpUrl", &NetworkComponent::loginHttpUrl);
    type.Field("gateServer", &NetworkComponent::gateServer);
    type.Field("resourceServer", &NetworkComponent::resourceServer);
    type.Field("resourceCdnServer", &NetworkComponent::resourceCdnServer);
    type.Field("fileServiceUrl", &NetworkComponent::fileServiceUrl);
    type.Field("mobileLoginHttpUrl", &NetworkComponent::mobileLoginHttpUrl);
    type.Field("mobileGateServer", &NetworkComponent::mobileGateServer);
    type.Field("mobileResourceServer", &NetworkComponent::mobileResourceServer);
    type.Field("mobileResourceCdnServer", &NetworkComponent::mobileResourceCdnServer);
    type.Field("mobileFileServiceUrl", &NetworkComponent::mobileFileServiceUrl);
    type.Field("loginUuid", &NetworkComponent::loginUuid);
    type.Field("isAutoReconnect", &NetworkComponent::isAutoReconnect);
    type.Field("isEncrypt", &NetworkComponent::isEncrypt);
    type.Field("encryptKey", &NetworkComponent::encryptKey);
}

void NetworkComponent::Awake() {
    const auto config = InstanceManager::GetModel<ConfigModel>();
    config->loginUrl = mobileLoginHttpUrl;
    config->socketUrl = mobileGateServer;
    config->hotupdateUrl = mobileResourceServer;
    config->cdnHostUrl = mobileResourceCdnServer;
    config->fileServiceUrl = mobileFileServiceUrl;

    const auto network = InstanceManager::GetModel<NetworkModel>();
    network->isAutoReconnect = isAutoReconnect;
    network->isEncrypt = isEncrypt;
    network->encryptKey = encryptKey;
}

}  // namespace qz
