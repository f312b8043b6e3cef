/*
 * Holds what the platform bridge needs on any platform: the one instance, the settings, the
 * account and the callbacks. The operations mainly store what the later answer will need; a
 * subclass runs them before calling its SDK, and KVSDKBehaviour finds the callback on the bridge
 * when the result arrives. Each kind of operation has one callback slot, shared by Share and
 * ShareWithFunc, so a second request replaces a callback still waiting. Init must precede
 * ChatService, which uses the product and channel ids that it stored.
 */
#include "sdk/platform/KavroSDKInterface.h"

#include "engine/assets/Resources.h"
#include "engine/net/Url.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/GameObject.h"
#include "frame/core/util/TimeUtil.h"
#include "runtime/io/File.h"
#include "runtime/json/Json.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"
#include "sdk/platform/KVSDKBehaviour.h"
#include "sdk/platform/KVSDKUtility.h"
#include "sdk/platform/KVVesselAndroidSDK.h"

namespace qz {

using engine::Application;
using engine::Console;
using engine::Preferences;

namespace {

constexpr const char* kNoSettings = "The package has no KavroSettings, so the platform SDK is not started";

// Each platform has its own key, such as "NONE_kavro_login_openid" for NONE. The ids are saved
// under these keys between runs, so a changed format would lose them.
std::string LoginOpenIdKey(KavroSDKInterface::LoginPlatform platform) {
    return Format("{0}_kavro_login_openid", platform);
}

/// The folder holds only the newest image.
std::string WriteShareImage(const std::shared_ptr<engine::Texture>& texture) {
    constexpr int kQuality = 75;
    // Encoded before the folder is emptied, so a failure here leaves the earlier image in place.
    const Bytes image = KVSDKUtility::Readable(texture)->EncodeToJPG(kQuality);
    const std::string folder = Application::Get().persistentPath + "/ShareImage";
    CreateFolder(folder);
    // The path returned for an earlier share is therefore good only until the next one.
    for (const std::string& file : ListFiles(folder)) RemoveFile(file);
    const std::string path = Format("{0}/{1}.jpg", folder, TimeHelper::ClientNow());
    WriteAtomically(path, image);
    return path;
}

/// The player chooses the name, which must neither add parameters nor end them. The rest is signed as it stands.
std::string EscapeNickname(const std::string& nickname) {
    // Escapes only &, # and control bytes, so "A&B#1" becomes "A%26B%231" while letters of any
    // script keep their bytes.
    return engine::EscapeUrlBytes(
        nickname, [](unsigned char byte) { return byte == '&' || byte == '#' || byte < ' ' || byte == 0x7f; });
}

}  // namespace

// The first call creates the Android form and later ones return the same object. A function static
// makes this happen once even if several threads ask.
const std::shared_ptr<KavroSDKInterface>& KavroSDKInterface::GetInstance() {
    static Immortal<std::shared_ptr<KavroSDKInterface>> instance(New<KVVesselAndroidSDK>());
    return *instance;
}

// Only settings that were found are kept. While they are missing, each call looks again and
// returns null, which callers have to test.
const std::shared_ptr<KavroSDKConfig>& KavroSDKInterface::GetKavroSettings() {
    if (!settings_) settings_ = engine::Resources::Load<KavroSDKConfig>("KavroSettings");
    return settings_;
}

// The flag chooses the product id and is also passed on as enableLog, so the sandbox logs. Without
// settings nothing is started, and only a warning is logged.
void KavroSDKInterface::Init(bool enableSandbox) {
    const auto settings = GetKavroSettings();
    if (!settings) return Console::Warning(kNoSettings);
    Init(settings->KavroURL, settings->CPID,
         enableSandbox ? settings->SandboxAndroidProductID : settings->AndroidProductID, settings->AndroidChannelID,
         enableSandbox, settings->google_web_client_id, settings->facebook_app_id, settings->facebook_client_token);
}

void KavroSDKInterface::Init(const std::string&, const std::string&, const std::string& productId,
                             const std::string& channelId, bool, const std::string&, const std::string&,
                             const std::string&) {
    productid = productId;
    channelid = channelId;
    // A repeated Init updates the ids above but keeps the one receiver.
    if (receiver_) return;
    receiver_ = engine::GameObject::CreateIn(engine::Scene::Persistent(), kReceiverName);
    // Replaces the component's default, GetInstance(), so that answers reach this bridge even if
    // it is another object.
    receiver_->AddComponent<KVSDKBehaviour>()->bridge = Shared(this);
}

void KavroSDKInterface::AgreePrivacy(InfoCallback callback) {
    agreePrivacyCallback = std::move(callback);
}

void KavroSDKInterface::Login(LoginPlatform platform, LoginCallback callback, const OptionalText&) {
    loginCallback = std::move(callback);
    // Decides under which key the answer's login_openid is saved.
    currentLoginPlatform = platform;
}

void KavroSDKInterface::Logout(LogoutCallback callback) {
    logoutCallback = std::move(callback);
    OpenID.clear();
    accessToken.clear();
    // Has to come before the platform is reset, or the key of NONE would be deleted and the
    // player's saved id would stay.
    SetLoginOpenID(currentLoginPlatform, std::nullopt);
    currentLoginPlatform = LoginPlatform::NONE;
}

KavroSDKInterface::OptionalText KavroSDKInterface::GetLoginOpenID(LoginPlatform platform) const {
    const std::string key = LoginOpenIdKey(platform);
    // Tells a missing key from a saved empty text: only the former gives nullopt.
    return Preferences::HasKey(key) ? OptionalText(Preferences::GetString(key)) : std::nullopt;
}

void KavroSDKInterface::SetLoginOpenID(LoginPlatform platform, const OptionalText& id) {
    if (!id) return Preferences::DeleteKey(LoginOpenIdKey(platform));
    Preferences::SetString(LoginOpenIdKey(platform), *id);
}

void KavroSDKInterface::Buy(const std::string&, const std::string&, const std::string&, Currency,
                            PurchaseCallback callback, const OptionalText&) {
    IAPCallback = std::move(callback);
}

void KavroSDKInterface::InitProducts(const std::vector<std::string>&, ProductsCallback callback) {
    initProductInfosCallback = std::move(callback);
}

// Gives nullopt both before any look-up has been answered and for a tag that the latest answer did
// not list. The result is a copy, so a new answer does not change it.
std::optional<KavroSDKInterface::ProductInfo> KavroSDKInterface::GetProductInfo(const std::string& good_tag) const {
    const ProductInfo* product = prodcutInfos ? prodcutInfos->Find(good_tag) : nullptr;
    return product ? std::optional(*product) : std::nullopt;
}

void KavroSDKInterface::Share(ShareData& data, InfoCallback callback, bool, const OptionalText&) {
    shareCallback = std::move(callback);
    // Facebook on Android takes the pixels themselves, so there the texture stays in data.
    // Otherwise it becomes a JPG whose path replaces imageUrl, and the texture is cleared, by
    // which the subclass tells the two cases apart. The caller's own data is changed.
    const bool takesPixels =
        data.platform == Share_Platform::facebook && Application::Get().platform == engine::Platform::Android;
    if (!data.texture || takesPixels) return;
    data.imageUrl = WriteShareImage(data.texture);
    data.texture = nullptr;
}

void KavroSDKInterface::ShareWithFunc(const std::string&, Share_Platform, InfoCallback callback, bool) {
    shareCallback = std::move(callback);
}

std::string KavroSDKInterface::GetShareJson(const ShareData& data) const {
    const Json json = Json::Object({{"platform", Value(data.platform).ToString()},
                                    {"material_type", Value(data.material_type).ToString()},
                                    {"title", data.title},
                                    {"content", data.content}});
    // Optional keys are left out rather than sent empty. The image path is there only once Share
    // has written the texture.
    if (!data.url.empty()) json.Set("url", data.url);
    if (!data.imageUrl.empty()) json.Set("image", data.imageUrl);
    if (data.platform == Share_Platform::system) json.Set("shareScene", -1);
    if (data.platform == Share_Platform::line) json.Set("scheme_share", 1);
    const std::string text = json.Dump();
    Console::Log(text);
    return text;
}

// Cuts the app identifier plus the device's to 32 UTF-16 units. An app identifier of 20 leaves
// room for 12 units of the device's.
std::string KavroSDKInterface::GetDeviceCode() {
    constexpr int kLength = 32;
    return Utf16Substring(Application::Get().identifier + engine::Device::Get().uniqueIdentifier, 0, kLength);
}

void KavroSDKInterface::ChatService(const std::string& nickname, int game_user_id, const SignRequest& requestSign,
                                    const OptionalText& head_img_url, const OptionalText& param_ui) {
    const auto settings = GetKavroSettings();
    if (!settings) throw InvalidOperationException(kNoSettings);

    std::string user = Format("game_user_id={0}", game_user_id);
    // Escaped whole, since the picture's address may hold an & or = of its own.
    if (head_img_url) user += "&head_img_url=" + engine::EscapeWholeUrl(*head_img_url);
    user += "&nickname=" + EscapeNickname(nickname);
    // Goes in as given, so the caller has to pass it already encoded.
    if (param_ui) user += "&param_ui=" + *param_ui;
    const std::string token = accessToken.empty() ? "" : "&kavro-accesstoken=" + accessToken;
    const std::string product =
        Format("&kavro-channelid={0}&kavro-cpid={1}&kavro-productid={2}", channelid, settings->CPID, productid);
    const std::string page = settings->KavroURL + "/static/service#/welcome?";

    // The signature covers these three parts in this order, so the address must repeat them
    // unchanged and add only the sign. The strings are captured by copy because the signature may
    // come after this method has returned.
    requestSign(user + token + product, [=](const std::string& signature) {
        // Leaves out the access token, so while signed in the logged address differs from the one
        // opened.
        Console::Log("ChatService: " + page + user + product + "&sign=" + signature);
        Application::Get().OpenURL(page + user + token + product + "&sign=" + signature);
    });
}

}  // namespace qz
