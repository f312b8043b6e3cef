/*
 * Declares a settings asset with a fixed set of server environments, each holding the same group
 * of addresses.
 */
#pragma once

#include "engine/assets/Asset.h"

namespace qz {

/// The addresses of one server environment.
struct ServerEnviromentData {
    QZ_STRUCT(ServerEnviromentData, "QZFrame.ServerEnviromentData")
    static void Describe(TypeBuilder<ServerEnviromentData>& type);

    std::string loginURL;
    std::string gateURL;
    std::string cdnHostURL;
    std::string hotupdateURL;
    std::string fileServiceURL;
};

/// The settings asset that lists the server environments.
class ServerEnviromentsConfig : public engine::Asset {
    QZ_TYPE(ServerEnviromentsConfig, engine::Asset, "QZFrame.ServerEnviromentsConfig")

public:
    static void Describe(TypeBuilder<ServerEnviromentsConfig>& type);

    // Held by value, so each environment exists from construction on, with empty addresses until
    // they are filled in. A further environment needs a member here and a line in Describe.
    ServerEnviromentData Evn_DEV_SERVER;
    ServerEnviromentData Evn_TEST_SERVER;
    ServerEnviromentData Evn_GRAY_SERVER;
    ServerEnviromentData Evn_PREVIEW_SERVER;
    ServerEnviromentData Evn_RELEASE_SERVER;
};

}  // namespace qz
