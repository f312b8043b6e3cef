#pragma once

#include "engine/assets/Asset.h"

namespace qz {

/// The keys and ids of the outside services: the built-in resource "QZSDKAppSettings".
class QZSDKAppSettings : public engine::Asset {
    QZ_TYPE(QZSDKAppSettings, engine::Asset, "QZSDK.QZSDKAppSettings")

public:
    static void Describe(TypeBuilder<QZSDKAppSettings>& type);

    /// That of the running platform.
    const std::string& AIHelpAppId() const;

    std::string AIHelpAppIdAndroid;
    std::string AIHelpAppIdIOS;
    std::string AIHelpAppKey;
    std::string AIHelpDomain;
    std::string AppsFlyerDevKey;
    std::string AppsFlyerAppID;
    bool AppsFlyerDebugEnable = false;
    /// The default deep link of invite links.
    std::string URIScheme;
    std::string OneLinkID;
    std::string AgoraAppID;
    std::string LineChannelID;
    std::string LineUniversalLinkURL;
    std::string AdjustAppToken;
    bool AdjustSandboxEvn = true;
    int AdjustLogLevel = 1;
};

}  // namespace qz
