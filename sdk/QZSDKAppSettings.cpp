/*
 * Registers the settings' fields for reflection and picks the AIHelp id by platform.
 */
#include "sdk/QZSDKAppSettings.h"

#include "engine/platform/Application.h"

namespace qz {

// The registered names are strings of their own: renaming a member leaves its registered name as
// it was, and a new member stays unknown to the reflection until it gets a line here.
void QZSDKAppSettings::Describe(TypeBuilder<QZSDKAppSettings>& type) {
    type.Field("AIHelpAppIdAndroid", &QZSDKAppSettings::AIHelpAppIdAndroid);
    type.Field("AIHelpAppIdIOS", &QZSDKAppSettings::AIHelpAppIdIOS);
    type.Field("AIHelpAppKey", &QZSDKAppSettings::AIHelpAppKey);
    type.Field("AIHelpDomain", &QZSDKAppSettings::AIHelpDomain);
    type.Field("AppsFlyerDevKey", &QZSDKAppSettings::AppsFlyerDevKey);
    type.Field("AppsFlyerAppID", &QZSDKAppSettings::AppsFlyerAppID);
    type.Field("AppsFlyerDebugEnable", &QZSDKAppSettings::AppsFlyerDebugEnable);
    type.Field("URIScheme", &QZSDKAppSettings::URIScheme);
    type.Field("OneLinkID", &QZSDKAppSettings::OneLinkID);
    type.Field("AgoraAppID", &QZSDKAppSettings::AgoraAppID);
    type.Field("LineChannelID", &QZSDKAppSettings::LineChannelID);
    type.Field("LineUniversalLinkURL", &QZSDKAppSettings::LineUniversalLinkURL);
    type.Field("AdjustAppToken", &QZSDKAppSettings::AdjustAppToken);
    type.Field("AdjustSandboxEvn", &QZSDKAppSettings::AdjustSandboxEvn);
    type.Field("AdjustLogLevel", &QZSDKAppSettings::AdjustLogLevel);
}

const std::string& QZSDKAppSettings::AIHelpAppId() const {
    // Every platform but Android gets the iOS id. The reference points into this object, so it
    // must not outlive the settings.
    return engine::Application::Get().platform == engine::Platform::Android ? AIHelpAppIdAndroid : AIHelpAppIdIOS;
}

}  // namespace qz
