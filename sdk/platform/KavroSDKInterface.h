#pragma once

#include "engine/render/Texture.h"
#include "engine/services/OutsideService.h"
#include "sdk/Price.h"
#include "sdk/platform/KavroSDKConfig.h"

namespace qz {

namespace engine {
class GameObject;
}

/// The account and payment platform. Results come later, as messages to the scene object "KVVesselSDK", and go to the
/// callback of the last call of their kind. Any callback may be none. Main thread only.
class KavroSDKInterface : public Object {
    QZ_TYPE(KavroSDKInterface, Object, "QZSDK.KavroSDKInterface")

public:
    enum class Result { Success = 1, Failed = 0, Error = -1 };
    enum class LoginPlatform { facebook, google, line, apple, guest, NONE };
    enum class Share_Platform { facebook, wechat, system, line, messenger };
    enum class Share_Material_Type { link, image, langing, text, video };
    enum class Store { appstore, google, other };
    enum class Currency { CNY, USD, SGD };
    /// The platform's results of a purchase.
    enum class Code { OK = 0, CANCEL = 1, PayPending = 302411, NONE = -1 };

    using OptionalText = std::optional<std::string>;

    struct ShareData {
        Share_Platform platform{};
        Share_Material_Type material_type{};
        std::string title;
        std::string content;
        std::string url;
        std::string imageUrl;
        std::shared_ptr<engine::Texture> texture;
    };

    struct ProductInfo {
        std::string productId;
        /// As the store formats it.
        std::string priceString;
        Price price;
        std::string currencyCodeSign;
        std::string price_currency_code;
    };

    struct InitParams {
        std::string googleWebClientID;
        std::string facebook_app_id;
        std::string facebook_client_token;
    };

    // `info` is the platform's JSON text: "" when it sent none, and none when it sent something that is no text.
    using LoginCallback =
        Delegate<void(Result, const std::string& openId, const std::string& signedFields, const OptionalText& info)>;
    using InfoCallback = Delegate<void(Result, const OptionalText& info)>;
    using PurchaseCallback = Delegate<void(Result, int code, const OptionalText& info)>;
    using LogoutCallback = Delegate<void(Result)>;
    using ProductsCallback = Delegate<void(bool success)>;
    /// Obtains the platform's signature of `parameters` and passes it to `done`, at once or later.
    using SignRequest = Delegate<void(const std::string& parameters, Delegate<void(const std::string&)> done)>;

    static constexpr const char* kReceiverName = "KVVesselSDK";

    /// The Android implementation, made at the first call.
    static const std::shared_ptr<KavroSDKInterface>& GetInstance();
    static const std::shared_ptr<KavroSDKInterface>& Instance() { return GetInstance(); }

    /// Without the settings asset it warns and does not start.
    void Init(bool enableSandbox);
    virtual void Destroy() {}
    /// None when the package lacks it.
    const std::shared_ptr<KavroSDKConfig>& GetKavroSettings();

    virtual bool isPrivacyAgreed() = 0;
    virtual void AgreePrivacy(InfoCallback callback);

    virtual bool IsLogin() { return false; }
    virtual void Login(LoginPlatform platform, LoginCallback callback, const OptionalText& extraSignFields = {});
    /// Forgets the open id, the access token and the saved id of the current platform.
    virtual void Logout(LogoutCallback callback);
    void SetAccessToken(std::string token) { accessToken = std::move(token); }
    /// The id with which that platform signs in again, kept across runs. None deletes it.
    OptionalText GetLoginOpenID(LoginPlatform platform) const;
    void SetLoginOpenID(LoginPlatform platform, const OptionalText& id);

    virtual void Buy(const std::string& good_tag, const std::string& trade_no, const std::string& transmit_args,
                     Currency currency, PurchaseCallback callback, const OptionalText& notify_url = {});
    virtual void InitProducts(const std::vector<std::string>& good_tags, ProductsCallback callback);
    /// True after any answer to InitProducts, a failure too.
    bool ProductsInited() const { return prodcutInfos.has_value(); }
    std::optional<ProductInfo> GetProductInfo(const std::string& good_tag) const;

    /// Except for Facebook on Android, a texture is written to a file, which takes its place in `data`.
    virtual void Share(ShareData& data, InfoCallback callback, bool reportShare = false,
                       const OptionalText& shareFunc = {});
    virtual void ShareWithFunc(const std::string& func, Share_Platform platform, InfoCallback callback,
                               bool reportShare = false);

    virtual void DataTrack(const std::string& /*eventName*/, const engine::ValueMap& /*properties*/) {}
    /// At most 32 characters.
    virtual std::string GetDeviceCode();
    virtual std::string GetDistinctId() { return GetDeviceCode(); }

    /// Opens the customer-service page in the browser, once its parameters have been signed.
    void ChatService(const std::string& nickname, int game_user_id, const SignRequest& requestSign,
                     const OptionalText& head_img_url = {}, const OptionalText& param_ui = {});

    std::string OpenID;
    /// Never to be logged.
    std::string accessToken;
    std::string productid;
    std::string channelid;
    LoginPlatform currentLoginPlatform = LoginPlatform::NONE;

protected:
    virtual void Init(const std::string& baseUrl, const std::string& cpid, const std::string& productId,
                      const std::string& channelId, bool enableLog, const std::string& googleClientId,
                      const std::string& facebookAppId, const std::string& facebookClientToken);
    /// After the callback of each result.
    virtual void OnLoginFinish(bool /*success*/) {}
    virtual void OnIAPFinish(bool /*success*/) {}
    std::string GetShareJson(const ShareData& data) const;

    LoginCallback loginCallback;
    InfoCallback agreePrivacyCallback;
    InfoCallback shareCallback;
    PurchaseCallback IAPCallback;
    LogoutCallback logoutCallback;
    ProductsCallback initProductInfosCallback;

private:
    friend class KVSDKBehaviour;

    Ref<engine::GameObject> receiver_;
    std::optional<OrderedMap<std::string, ProductInfo>> prodcutInfos;
    std::shared_ptr<KavroSDKConfig> settings_;
};

QZ_ENUM(KavroSDKInterface::Result, "QZSDK.KavroSDKInterface.Result", Success, Failed, Error)
QZ_ENUM(KavroSDKInterface::LoginPlatform, "QZSDK.KavroSDKInterface.LoginPlatform", facebook, google, line, apple, guest,
        NONE)
QZ_ENUM(KavroSDKInterface::Share_Platform, "QZSDK.KavroSDKInterface.Share_Platform", facebook, wechat, system, line,
        messenger)
QZ_ENUM(KavroSDKInterface::Share_Material_Type, "QZSDK.KavroSDKInterface.Share_Material_Type", link, image, langing,
        text, video)
QZ_ENUM(KavroSDKInterface::Store, "QZSDK.KavroSDKInterface.Store", appstore, google, other)
QZ_ENUM(KavroSDKInterface::Currency, "QZSDK.KavroSDKInterface.Currency", CNY, USD, SGD)
QZ_ENUM(KavroSDKInterface::Code, "QZSDK.KavroSDKInterface.Code", OK, CANCEL, PayPending, NONE)

}  // namespace qz
