/*
 * Registers the settings under the names by which the asset's data is matched to its members. The
 * strings are what ties the two together: a changed string no longer finds its entry, while a
 * member can be renamed freely as long as its string stays.
 */
#include "sdk/platform/KavroSDKConfig.h"

namespace qz {

void KavroSDKConfig::Describe(TypeBuilder<KavroSDKConfig>& type) {
    type.Field("CPID", &KavroSDKConfig::CPID);
    type.Field("KavroURL", &KavroSDKConfig::KavroURL);
    type.Field("AndroidProductID", &KavroSDKConfig::AndroidProductID);
    type.Field("SandboxAndroidProductID", &KavroSDKConfig::SandboxAndroidProductID);
    type.Field("AndroidChannelID", &KavroSDKConfig::AndroidChannelID);
    type.Field("IOSProductID", &KavroSDKConfig::IOSProductID);
    type.Field("IOSChannelID", &KavroSDKConfig::IOSChannelID);
    type.Field("google_web_client_id", &KavroSDKConfig::google_web_client_id);
    type.Field("facebook_app_id", &KavroSDKConfig::facebook_app_id);
    type.Field("facebook_client_token", &KavroSDKConfig::facebook_client_token);
}

}  // namespace qz
