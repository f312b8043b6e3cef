/*
 * Carries the platform operations over to static methods of one Java class. An operation that
 * takes a callback first runs its base version, which stores the callback, and then calls Java;
 * the answer comes back later as a message to KVSDKBehaviour. Init has to come first, since Java()
 * throws until sdkHelper is set. Sharing an image by its path puts a permission request between
 * the two steps.
 */
#include "sdk/platform/KVVesselAndroidSDK.h"

#include "engine/platform/Permission.h"
#include "frame/core/env/StorageController.h"
#include "frame/core/model/InstanceManager.h"
#include "runtime/json/JsonMapper.h"
#include "sdk/platform/KVSDKUtility.h"

namespace qz {

using engine::Permission;

namespace {

// Enumerators go to Java as text, not as numbers, so that text is part of what the SDK is told.
std::string NameOf(const Value& enumerator) {
    return enumerator.ToString();
}

// Recurses into nested maps, so {"a": 1, "b": {"c": 2}} keeps its shape. An empty map gives an
// empty object.
Json PropertiesToJson(const engine::ValueMap& properties) {
    const Json json = Json::Object();
    for (const auto& [name, value] : properties) {
        json.Set(name, value.Is<engine::ValueMap>() ? PropertiesToJson(value.As<engine::ValueMap>()) : ToJson(value));
    }
    return json;
}

}  // namespace

void KVVesselAndroidSDK::Init(const std::string& baseUrl, const std::string& cpid, const std::string& productId,
                              const std::string& channelId, bool enableLog, const std::string& googleClientId,
                              const std::string& facebookAppId, const std::string& facebookClientToken) {
    // The base creates the object that receives the SDK's messages, so it goes before Java can
    // send one.
    KavroSDKInterface::Init(baseUrl, cpid, productId, channelId, enableLog, googleClientId, facebookAppId,
                            facebookClientToken);
    // Has to be set before the next call, which already goes through Java().
    sdkHelper = {kJavaClass};
    Java().Call("InitSDK", baseUrl, cpid, productId, channelId, enableLog, googleClientId, facebookAppId,
                facebookClientToken);
    const int notchHeight = engine::JavaBridge::GetStatic<int>(kJavaClass, "NotchHeight");
    // Read after InitSDK and written anew at each Init.
    InstanceManager::GetController<StorageController>()->setInt(StorageModel::KEY_NOTCH_HEIGHT, notchHeight);
}

const engine::JavaObject& KVVesselAndroidSDK::Java() const {
    if (!sdkHelper) throw InvalidOperationException("The platform SDK has not been started");
    return *sdkHelper;
}

bool KVVesselAndroidSDK::isPrivacyAgreed() {
    return Java().Call<bool>("IsAgreedPrivacy");
}

void KVVesselAndroidSDK::AgreePrivacy(InfoCallback callback) {
    KavroSDKInterface::AgreePrivacy(std::move(callback));
    Java().Call("SetPrivacyAgree");
}

bool KVVesselAndroidSDK::IsLogin() {
    return Java().Call<bool>("IsLogin");
}

// The callback and platform are stored before Java is called, because the answer looks up both on
// the bridge. An id saved by an earlier sign-in to this platform goes along, or nullopt if there
// is none.
void KVVesselAndroidSDK::Login(LoginPlatform platform, LoginCallback callback, const OptionalText& extraSignFields) {
    KavroSDKInterface::Login(platform, std::move(callback), extraSignFields);
    Java().Call("Login", NameOf(platform), GetLoginOpenID(platform), extraSignFields);
}

// The base clears the account before Java is asked, so it is gone here whatever the answer says.
void KVVesselAndroidSDK::Logout(LogoutCallback callback) {
    KavroSDKInterface::Logout(std::move(callback));
    Java().Call("Logout");
}

void KVVesselAndroidSDK::Buy(const std::string& good_tag, const std::string& trade_no, const std::string& transmit_args,
                             Currency currency, PurchaseCallback callback, const OptionalText& notify_url) {
    KavroSDKInterface::Buy(good_tag, trade_no, transmit_args, currency, std::move(callback), notify_url);
    Java().Call("IAP", NameOf(Store::google), good_tag, trade_no, transmit_args, NameOf(currency), notify_url);
}

void KVVesselAndroidSDK::InitProducts(const std::vector<std::string>& good_tags, ProductsCallback callback) {
    KavroSDKInterface::InitProducts(good_tags, std::move(callback));
    Java().Call("GetProductInfo", good_tags);
}

void KVVesselAndroidSDK::Share(ShareData& data, InfoCallback callback, bool reportShare,
                               const OptionalText& shareFunc) {
    KavroSDKInterface::Share(data, std::move(callback), reportShare, shareFunc);
    // Has to follow the base call, which may write the texture to a file, set imageUrl and clear
    // the texture. Built earlier, the JSON would lack the path.
    const std::string json = GetShareJson(data);
    const int report = reportShare;
    if (const auto& texture = data.texture) {
        // The rows are flipped to run from the top down, the order of Android bitmaps.
        return Java().Call("Share", json, texture->Width(), texture->Height(),
                           KVSDKUtility::TextureToIntsAndroid(texture, true), report, shareFunc);
    }

    // Captures copies, not data, since the permission answer may come after Share has returned. A
    // refusal never reaches Java, so the callback hears of it from here.
    const auto send = [=, this](bool granted) {
        if (granted) return Java().Call("Share", json, 0, 0, nullptr, report, shareFunc);
        if (shareCallback) shareCallback(Result::Error, "permission error");
    };
    // Other material needs no access to the image store and goes out at once.
    if (data.material_type != Share_Material_Type::image) return send(true);
    RequestImagePermissions({this, send});
}

// The lower level decides, because READ_MEDIA_IMAGES applies only when both the system and the
// app's target are at 33 or above. Target 34 on system 31 gives 31 and so the two storage
// permissions; target 34 on system 33 gives the media one. Permissions already granted are
// removed, so an empty list means there is nothing to ask for.
std::vector<std::string> KVVesselAndroidSDK::MissingImagePermissions() const {
    constexpr int kFirstLevelWithMediaPermissions = 33;
    const int targetLevel = Java().Call<int>("GetTargetSDKVersion");
    const int systemLevel = Java().Call<int>("GetSystemVersion");
    std::vector<std::string> permissions = {"android.permission.READ_MEDIA_IMAGES"};
    if (std::min(targetLevel, systemLevel) < kFirstLevelWithMediaPermissions) {
        permissions = {"android.permission.READ_EXTERNAL_STORAGE", "android.permission.WRITE_EXTERNAL_STORAGE"};
    }
    std::erase_if(permissions, Permission::IsGranted);
    return permissions;
}

// Calls done with true at once if nothing is missing, else with true after the last grant or false
// at the first answer that is not a grant.
void KVVesselAndroidSDK::RequestImagePermissions(const Delegate<void(bool)>& done) const {
    const std::vector<std::string> missing = MissingImagePermissions();
    if (missing.empty()) return done(true);
    Permission::Request(missing,
                        [done, awaited = missing.size()](const std::string&, Permission::Answer answer) mutable {
                            // Zero means that done has been called, so the remaining answers of
                            // the request are ignored.
                            if (awaited == 0) return;
                            const bool granted = answer == Permission::Answer::Granted;
                            // With two awaited, two grants count 2, 1, 0 and report true; a
                            // refusal jumps straight to 0 and reports false.
                            awaited = granted ? awaited - 1 : 0;
                            if (awaited == 0) done(granted);
                        });
}

void KVVesselAndroidSDK::ShareWithFunc(const std::string& func, Share_Platform platform, InfoCallback callback,
                                       bool reportShare) {
    KavroSDKInterface::ShareWithFunc(func, platform, std::move(callback), reportShare);
    // The flag goes as an int here and in Share, but as a bool in InitSDK; each has to fit its
    // Java method's parameter.
    Java().Call("ShareFunc", func, NameOf(platform), static_cast<int>(reportShare));
}

void KVVesselAndroidSDK::DataTrack(const std::string& eventName, const engine::ValueMap& properties) {
    Java().Call("DataTrack", eventName, PropertiesToJson(properties).Dump());
}

std::string KVVesselAndroidSDK::GetDistinctId() {
    return Java().Call<std::string>("GetDistinctId");
}

}  // namespace qz
