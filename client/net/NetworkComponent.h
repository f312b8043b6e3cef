#pragma once

#include "client/app/MonoComponent.h"

namespace qz {

/// Server addresses and connection switches, authored in a scene. It hands the mobile addresses to the ConfigModel
/// and the switches to the NetworkModel; the desktop addresses and `loginUuid` are not used.
class NetworkComponent : public OnceComponent {
    QZ_TYPE(NetworkComponent, OnceComponent, "QZClient.NetworkComponent")

public:
    static void Describe(TypeBuilder<NetworkComponent>& type);

    std::string loginHttpUrl;
    std::string gateServer;
    std::string resourceServer;
    std::string resourceCdnServer;
    std::string fileServiceUrl;
    std::string mobileLoginHttpUrl;
    std::string mobileGateServer;
    std::string mobileResourceServer;
    std::string mobileResourceCdnServer;
    std::string mobileFileServiceUrl;
    std::string loginUuid;
    bool isAutoReconnect = false;
    bool isEncrypt = false;
    std::string encryptKey;

protected:
    void Awake() override;
};

}  // namespace qz
