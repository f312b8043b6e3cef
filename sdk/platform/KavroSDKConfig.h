#pragma once

#include "engine/assets/Asset.h"

namespace qz {

/// The addresses and ids of the account and payment platform: the built-in resource "KavroSettings".
class KavroSDKConfig : public engine::Asset {
    QZ_TYPE(KavroSDKConfig, engine::Asset, "QZSDK.KavroSDKConfig")

public:
    static void Describe(TypeBuilder<KavroSDKConfig>& type);

    /// The content provider's id.
    std::string CPID = "1000107";
    /// The base address of the platform's API, which each deployment sets.
    std::string KavroURL;
    std::string AndroidProductID;
    std::string SandboxAndroidProductID;
    std::string AndroidChannelID;
    std::string IOSProductID;
    std::string IOSChannelID;
    std::string google_web_client_id;
    std::string facebook_app_id;
    std::string facebook_client_token;
};

}  // namespace qz
