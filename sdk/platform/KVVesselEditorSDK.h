#pragma once

#include "sdk/platform/KavroSDKInterface.h"

namespace qz {

/// The platform for running without a phone: privacy counts as agreed, shares and price look-ups succeed at once, and
/// nothing else is ever answered.
class KVVesselEditorSDK : public KavroSDKInterface {
    QZ_TYPE(KVVesselEditorSDK, KavroSDKInterface, "QZSDK.KVVesselEditorSDK")

public:
    bool isPrivacyAgreed() override { return true; }
    void AgreePrivacy(InfoCallback) override {}
    void Login(LoginPlatform, LoginCallback, const OptionalText&) override {}
    void InitProducts(const std::vector<std::string>& good_tags, ProductsCallback callback) override;
    void Share(ShareData& data, InfoCallback callback, bool reportShare, const OptionalText& shareFunc) override;
};

}  // namespace qz
