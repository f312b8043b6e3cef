/*
 * Declares the Android form of the platform bridge, which replaces the operations of
 * KavroSDKInterface with calls into Java. Callers start it through the inherited Init(bool), which
 * reads the settings and lands in the protected Init below. That one fills sdkHelper, which the
 * other operations reach through Java(). The two permission helpers serve Share alone.
 */
#pragma once

#include "engine/platform/JavaBridge.h"
#include "sdk/platform/KavroSDKInterface.h"

namespace qz {

/// The platform on the phone: static calls into its Java class. Before Init each throws InvalidOperationException.
class KVVesselAndroidSDK : public KavroSDKInterface {
    QZ_TYPE(KVVesselAndroidSDK, KavroSDKInterface, "QZSDK.KVVesselAndroidSDK")

public:
    // Looked up by this text at run time, so it must match the class in the package.
    static constexpr const char* kJavaClass = "com.harrowin.vesselsdk.SDKHelper";

    using KavroSDKInterface::Init;
    bool isPrivacyAgreed() override;
    void AgreePrivacy(InfoCallback callback) override;
    bool IsLogin() override;
    void Login(LoginPlatform platform, LoginCallback callback, const OptionalText& extraSignFields) override;
    void Logout(LogoutCallback callback) override;
    void Buy(const std::string& good_tag, const std::string& trade_no, const std::string& transmit_args,
             Currency currency, PurchaseCallback callback, const OptionalText& notify_url) override;
    void InitProducts(const std::vector<std::string>& good_tags, ProductsCallback callback) override;
    /// An image that goes as a file first needs the user's permission.
    void Share(ShareData& data, InfoCallback callback, bool reportShare, const OptionalText& shareFunc) override;
    void ShareWithFunc(const std::string& func, Share_Platform platform, InfoCallback callback,
                       bool reportShare) override;
    void DataTrack(const std::string& eventName, const engine::ValueMap& properties) override;
    std::string GetDistinctId() override;

protected:
    // Reached by the virtual call in Init(bool), which takes the arguments from the settings.
    void Init(const std::string& baseUrl, const std::string& cpid, const std::string& productId,
              const std::string& channelId, bool enableLog, const std::string& googleClientId,
              const std::string& facebookAppId, const std::string& facebookClientToken) override;

private:
    const engine::JavaObject& Java() const;
    std::vector<std::string> MissingImagePermissions() const;
    // Calls done before returning if nothing is missing, otherwise when the user has answered.
    void RequestImagePermissions(const Delegate<void(bool granted)>& done) const;

    // Empty until Init, which Java() turns into an exception.
    std::optional<engine::JavaObject> sdkHelper;
};

}  // namespace qz
