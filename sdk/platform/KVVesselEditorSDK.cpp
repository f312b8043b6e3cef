/*
 * Answers price look-ups and shares before returning, without any SDK.
 */
#include "sdk/platform/KVVesselEditorSDK.h"

namespace qz {

void KVVesselEditorSDK::InitProducts(const std::vector<std::string>& good_tags, ProductsCallback callback) {
    // Passes a copy, because the callback is still needed below.
    KavroSDKInterface::InitProducts(good_tags, callback);
    if (callback) callback(true);
}

void KVVesselEditorSDK::Share(ShareData&, InfoCallback callback, bool, const OptionalText&) {
    if (callback) callback(Result::Success, "");
}

}  // namespace qz
