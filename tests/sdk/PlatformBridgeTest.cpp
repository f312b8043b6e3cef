/*
 * Tests the bridge between the game and the platform SDK, with the Java side replaced by
 * registered answers and a recorder. Calls leave through the bridge as Java calls, and their
 * results come back as JSON messages to the bridge's receiver object, from where they reach the
 * callbacks. AnswerWith posts such a message for a later frame, while Receive delivers it at once.
 * The fixture installs the settings first, because Init passes them on to the platform. The tests
 * compare the recorded calls, the callback results, the saved sign-in data, the opened pages and
 * the logs.
 */
#include <sys/stat.h>

#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Permission.h"
#include "engine/platform/Preferences.h"
#include "frame/core/env/StorageController.h"
#include "frame/core/model/InstanceManager.h"
#include "runtime/io/Digest.h"
#include "runtime/io/File.h"
#include "runtime/json/Json.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"
#include "sdk/platform/KVSDKUtility.h"
#include "sdk/platform/KVVesselAndroidSDK.h"
#include "sdk/platform/KVVesselEditorSDK.h"
#include "sdk/platform/UtilitySDKInterface.h"
#include "tests/sdk/SdkTest.h"
#include "tests/support/ChildProcess.h"

namespace qz {
namespace {

using engine::Application;
using engine::JavaBridge;
using engine::Preferences;
using testing::ElementsAre;
using Bridge = KavroSDKInterface;

constexpr const char* kHelper = KVVesselAndroidSDK::kJavaClass;
// Used only by the test's signer, which plays the server. The bridge is given the finished
// signature and not the key.
constexpr const char* kSigningKey = "SIGNKEY-31";

/// The MD5 of the text in lower-case hexadecimal, computed by another program.
std::string Md5ByPython(const std::string& text) {
    // The signer below uses the project's own Md5, so the expected value has to come from
    // elsewhere; otherwise a mistake in it would appear on both sides and go unnoticed. The text
    // is handed over as an argument of its own.
    test::ChildProcess python(
        {"/usr/bin/python3", "-c", "import hashlib,sys; print(hashlib.md5(sys.argv[1].encode()).hexdigest())", text});
    EXPECT_EQ(python.Wait(), 0);
    // Removes the line break that print adds.
    return Trim(python.Output());
}

/// A call into the platform's Java class, its arguments as text: "Login(google|<none>|extra)".
std::string Describe(const JavaBridge::Call& call) {
    std::vector<std::string> arguments;
    for (const Value& argument : call.arguments)
        arguments.push_back(argument.IsNone() ? "<none>" : argument.ToString());
    return call.method + "(" + Join("|", arguments) + ")";
}

/// The message that the platform sends back.
std::string Message(const std::string& eventType, int result, const std::optional<Json>& info = {}) {
    const Json message = Json::Object({{"eventType", eventType}, {"result", result}});
    // The info travels as JSON text inside the JSON message, so the receiving side has to parse
    // twice. Without info the member is left out altogether.
    if (info) message.Set("info", info->Dump());
    return message.Dump();
}

class PlatformBridge : public test::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // Must come before a test calls Init, which reads these settings. Both a normal and a
        // sandbox product are given, so the tests can see which one is chosen.
        test::TestContent()
            .Add("Resources/KavroSettings.asset.json",
                 R"({"$type": "QZSDK.KavroSDKConfig", "KavroURL": "https://kavro.test", "AndroidProductID": "prod-1",
                     "SandboxAndroidProductID": "sandbox-1", "AndroidChannelID": "chan-9",
                     "google_web_client_id": "gweb", "facebook_app_id": "fbapp",
                     "facebook_client_token": "FBTOKEN-SECRET"})")
            .Install();
        JavaBridge::SetRecorder([this](const JavaBridge::Call& call) {
            // Calls to other Java classes, such as the permission queries, are left out, so the
            // expected lists name only calls to the helper.
            if (call.className != kHelper) return;
            calls.push_back(Describe(call));
            // The textual form shows an array only by its type, for example "Int32[]", so the real
            // values are kept for tests that look inside.
            lastArguments = call.arguments;
        });
        Application::Get().urlOpener = [this](const std::string& url) { opened.push_back(url); };
        // Init asks for the notch height, so an answer has to be in place for each test.
        AnswerWith("NotchHeight", {}, 37);
    }

    /// The Java side answers the method with a message, or with a value.
    void AnswerWith(const std::string& method, std::optional<std::string> message, Value value = {}) {
        JavaBridge::Register(kHelper, method, [message, value](const ValueList&) {
            // The message is posted and not sent, so it arrives in a later frame. Tests that use
            // it must call Step before they read the result.
            if (message) engine::GameObject::PostMessage(Bridge::kReceiverName, "OnMessage", *message);
            return value;
        });
    }
    void Receive(const std::string& message) {
        // Delivered during this call: the callback has already run when it returns, and no frame
        // is needed.
        engine::GameObject::Find(Bridge::kReceiverName)->SendMessage("OnMessage", message);
    }
    /// Signs as the game's server would, with a key of its own.
    Bridge::SignRequest Signer() {
        // Notes the text to be signed, then answers inside the call with the hexadecimal MD5 of
        // that text followed by the key.
        return [this](const std::string& parameters, Delegate<void(const std::string&)> done) {
            signedTexts.push_back(parameters);
            done(ToHex(Md5(AsBytes(parameters + kSigningKey))));
        };
    }

    Bridge& bridge = *Bridge::GetInstance();
    std::vector<std::string> calls;
    ValueList lastArguments;
    std::vector<std::string> opened;
    std::vector<std::string> signedTexts;
};

TEST_F(PlatformBridge, SignInRestartPurchaseServicePageAndLogoutMakeTheirCallsAndNoMore) {
    const Json account = Json::Object({{"openid", "OPEN-1"},
                                       {"fields_sign", "SIGNED-1"},
                                       {"login_openid", "RELOGIN-SECRET"},
                                       {"token", Json::Object({{"access", "ACCESS-SECRET"}})}});
    AnswerWith("Login", Message("login", 1, account));
    // A result of 0 together with a code must reach the purchase callback as "Failed 302411".
    AnswerWith("IAP", Message("IAP", 0, Json::Object({{"code", 302411}})));
    AnswerWith("Logout", Message("logout", 1));
    std::vector<std::string> results;

    bridge.Init(false);
    // The height that the Java side answered is kept in the storage, where other code can read it.
    EXPECT_EQ(InstanceManager::GetController<StorageController>()->getInt(StorageModel::KEY_NOTCH_HEIGHT, 0), 37);
    bridge.Login(
        Bridge::LoginPlatform::google,
        [&](Bridge::Result result, const std::string& openId, const std::string& fields, const Bridge::OptionalText&) {
            results.push_back(Format("{0} {1} {2}", result, openId, fields));
        },
        "extra");
    Step();
    EXPECT_EQ(bridge.OpenID, "OPEN-1");

    // What lasts across a restart is the file of the preferences, which only the owner may read.
    Preferences::Save();
    const std::string file = Application::Get().preferencesPath;
    struct stat status{};
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600);
    // Taking the path away and giving it back stands for a restart. Without a path the saved ID is
    // not found; once the path is restored, the next login finds it again.
    Application::Get().preferencesPath.clear();
    EXPECT_FALSE(Preferences::HasKey("google_kavro_login_openid"));
    Application::Get().preferencesPath = file;
    bridge.Login(Bridge::LoginPlatform::google, {}, std::nullopt);
    Step();

    std::vector<std::string> purchases;
    bridge.Buy(
        "gem_1", "T-100", "pass", Bridge::Currency::USD,
        [&](Bridge::Result result, int code, const Bridge::OptionalText&) {
            purchases.push_back(Format("{0} {1}", result, code));
        },
        "https://notify.test");
    Step();

    // The nickname contains &, # and a line break, which would start another parameter, begin a
    // fragment or split a log line if they went through as they are. The call is made while signed
    // in, so its text includes the access token.
    bridge.ChatService("Ann&kavro-cpid=1#x\n", 7, Signer());
    bridge.Logout([&](Bridge::Result result) { results.push_back(Format("logout {0}", result)); });
    // Delivers the logout answer, which clears the ID and the token. The second service page has
    // to come after this frame to show that the old token is gone.
    Step();
    bridge.ChatService("Ann", 7, Signer(), "https://img.test/a b.png", "dark");

    // Init(false) selects prod-1 and not the sandbox product. The purchase names google because
    // that is the platform signed in to. The service pages do not appear here, as they go to the
    // URL opener.
    EXPECT_THAT(calls, ElementsAre("InitSDK(https://kavro.test|1000107|prod-1|chan-9|False|gweb|fbapp|FBTOKEN-SECRET)",
                                   "NotchHeight()", "Login(google|<none>|extra)", "Login(google|RELOGIN-SECRET|<none>)",
                                   "IAP(google|gem_1|T-100|pass|USD|https://notify.test)", "Logout()"));
    EXPECT_THAT(results, ElementsAre("Success OPEN-1 SIGNED-1", "logout Success"));
    EXPECT_THAT(purchases, ElementsAre("Failed 302411"));
    EXPECT_EQ(bridge.OpenID, "");
    EXPECT_EQ(bridge.accessToken, "");
    // Logging out also forgets the saved ID, so a later login would start without one.
    EXPECT_FALSE(bridge.GetLoginOpenID(Bridge::LoginPlatform::google));
    EXPECT_EQ(bridge.currentLoginPlatform, Bridge::LoginPlatform::NONE);

    // The nickname can neither add a parameter nor cut the text short; the previous player's token is gone.
    const std::string first =
        "game_user_id=7&nickname=Ann%26kavro-cpid=1%23x%0A&kavro-accesstoken=ACCESS-SECRET"
        "&kavro-channelid=chan-9&kavro-cpid=1000107&kavro-productid=prod-1";
    // Spaces become %20, while the colon and slashes of the image address stay. The game's
    // parameters and the kavro- parameters are each in alphabetical order, and this order matters
    // because the signature covers the exact text.
    const std::string second =
        "game_user_id=7&head_img_url=https://img.test/a%20b.png&nickname=Ann&param_ui=dark"
        "&kavro-channelid=chan-9&kavro-cpid=1000107&kavro-productid=prod-1";
    EXPECT_THAT(signedTexts, ElementsAre(first, second));
    const std::string page = "https://kavro.test/static/service#/welcome?";
    // The opened address is the page, the signed text without any change, and then the signature.
    // Encoding the text again after signing would make the two disagree.
    EXPECT_THAT(opened, ElementsAre(page + first + "&sign=" + Md5ByPython(first + kSigningKey),
                                    page + second + "&sign=" + Md5ByPython(second + kSigningKey)));
    // In the log kavro-channelid follows the nickname directly; the access token that stands
    // between them in the opened address is left out.
    EXPECT_EQ(TakeLogs("ChatService: " + page + "game_user_id=7&nickname=Ann%26kavro-cpid=1%23x%0A&kavro-channelid"),
              1);
    for (const char* secret : {"ACCESS-SECRET", "RELOGIN-SECRET", "FBTOKEN-SECRET"}) EXPECT_EQ(TakeLogs(secret), 0);
    // One line for each of the two successful logins.
    EXPECT_EQ(TakeLogs("玩家openID: OPEN-1"), 2);
}

TEST_F(PlatformBridge, MalformedOrUnknownMessagesAreLoggedAndChangeNothing) {
    bridge.Init(false);
    int answers = 0;
    bridge.Login(Bridge::LoginPlatform::line, [&](auto...) { ++answers; });
    // Builds up a good state first, an ID, both tokens and a price, so that the bad messages below
    // have something they could damage.
    Receive(Message(
        "login", 1,
        Json::Object(
            {{"openid", "OPEN-2"}, {"login_openid", "RELOGIN-2"}, {"token", Json::Object({{"access", "ACCESS-2"}})}})));
    bridge.InitProducts({"gem"}, [&](bool) { ++answers; });
    Receive(Message(
        "GetProductInfo", 1,
        Json::Array({Json::Object({{"productId", "gem"}, {"price", "$1"}, {"price_amount_micros", 1000000}})})));
    ASSERT_EQ(answers, 2);
    // Each bad message is checked for exactly one log line of its own, so the list has to start
    // empty.
    logs.clear();

    // In order: no JSON, JSON that is not an object, no event type, no result, a result of the
    // wrong type, and an event type that is unknown.
    const std::string bad[] = {
        "not json",
        "[1, 2]",
        R"({"result": 1})",
        R"({"eventType": "login"})",
        R"({"eventType": "login", "result": "yes"})",
        R"({"eventType": "foo", "result": 1, "info": "{}"})",
    };
    for (const std::string& message : bad) {
        Receive(message);
        EXPECT_EQ(logs.size(), 1) << message;
        for (const auto& line : logs) EXPECT_EQ(line.text.find("ACCESS-3"), std::string::npos) << line.text;
        logs.clear();
    }
    // Still two: a bad message must not call the callbacks of the earlier login and price look-up
    // again.
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(bridge.OpenID, "OPEN-2");
    EXPECT_EQ(bridge.accessToken, "ACCESS-2");
    EXPECT_EQ(bridge.GetLoginOpenID(Bridge::LoginPlatform::line), "RELOGIN-2");
    ASSERT_TRUE(bridge.GetProductInfo("gem"));
    EXPECT_EQ(bridge.GetProductInfo("gem")->price.micros, 1000000);
}

TEST_F(PlatformBridge, ASuccessThatCannotBeReadIsLoggedAndAnsweredAsAFailure) {
    bridge.Init(false);
    std::vector<std::string> answers;
    // Both messages claim success. The first has an info text that breaks off; the second can be
    // parsed but lacks the openid.
    const std::string signIns[] = {
        R"({"eventType": "login", "result": 1, "info": "{broken"})",
        Message("login", 1, Json::Object({{"token", Json::Object({{"access", "ACCESS-3"}})}})),
    };
    for (const std::string& message : signIns) {
        bridge.Login(Bridge::LoginPlatform::line,
                     [&](Bridge::Result result, const std::string& openId, const std::string& fields, auto&&) {
                         answers.push_back(Format("login {0} [{1}] [{2}]", result, openId, fields));
                     });
        // Saved after the login call, so that the failure has an ID to remove.
        bridge.SetLoginOpenID(Bridge::LoginPlatform::line, "SAVED");
        Receive(message);
        EXPECT_EQ(TakeLogs("A sign-in answer of the platform SDK that cannot be read counts as failed"), 1);
        EXPECT_FALSE(bridge.GetLoginOpenID(Bridge::LoginPlatform::line));
    }
    // The second message did contain a readable token, but it must not be taken over from an
    // answer that counts as failed.
    EXPECT_EQ(bridge.accessToken, "");

    // Broken info, an entry without a product ID, and an entry without a price. One bad entry is
    // enough to fail the whole answer.
    const std::string priceLists[] = {
        R"({"eventType": "GetProductInfo", "result": 1, "info": "{broken"})",
        Message("GetProductInfo", 1, Json::Array({Json::Object({{"price", "$2"}})})),
        Message("GetProductInfo", 1, Json::Array({Json::Object({{"productId", "gem"}})})),
    };
    for (const std::string& message : priceLists) {
        bridge.InitProducts({"gem"}, [&](bool success) { answers.push_back(Format("prices {0}", success)); });
        Receive(message);
        EXPECT_EQ(TakeLogs("A price answer of the platform SDK that cannot be read counts as failed"), 1);
        // A failed look-up still counts as finished, although it leaves no price behind.
        EXPECT_TRUE(bridge.ProductsInited());
        EXPECT_FALSE(bridge.GetProductInfo("gem"));
    }
    EXPECT_THAT(answers,
                ElementsAre("login Error [] []", "login Error [] []", "prices False", "prices False", "prices False"));
    for (const LogLine& line : logs) EXPECT_EQ(line.text.find("ACCESS-3"), std::string::npos) << line.text;
}

TEST_F(PlatformBridge, ResultsReachTheCallbackOfTheLastCallOfTheirKind) {
    bridge.Init(false);
    std::vector<std::string> seen;
    bridge.Login(Bridge::LoginPlatform::facebook, {});
    bridge.SetLoginOpenID(Bridge::LoginPlatform::facebook, "OLD");
    // The event type is matched without regard to case. The failure also has to remove the saved
    // ID when there is no callback to tell.
    Receive(R"({"eventType": "LOGIN", "result": 0})");
    EXPECT_FALSE(bridge.GetLoginOpenID(Bridge::LoginPlatform::facebook));

    bridge.Login(Bridge::LoginPlatform::google, [&](Bridge::Result result, const std::string& openId,
                                                    const std::string& fields, const Bridge::OptionalText&) {
        seen.push_back(Format("login {0} [{1}] [{2}]", result, openId, fields));
    });
    // Set by hand because the success below carries no token; neither that success nor the error
    // after it may clear the value.
    bridge.SetAccessToken("KEPT");
    bridge.SetLoginOpenID(Bridge::LoginPlatform::google, "OLD");
    Receive(Message("login", 1, Json::Object({{"openid", "O"}, {"fields_sign", "F"}})));
    // A second message for the same login reaches the same callback again. Of the results used
    // here, 1 means success, 0 failed and -1 an error.
    Receive(R"({"eventType": "login", "result": -1, "info": ""})");
    EXPECT_EQ(bridge.accessToken, "KEPT");
    EXPECT_FALSE(bridge.GetLoginOpenID(Bridge::LoginPlatform::google));

    bridge.Buy("g", "t", "a", Bridge::Currency::CNY, [&](Bridge::Result result, int code, const Bridge::OptionalText&) {
        seen.push_back(Format("IAP {0} {1}", result, code));
    });
    // On success the code is reported as 0, even though the info says 5. The failure after it has
    // no info at all and is reported as -1.
    Receive(R"({"eventType": "IAP", "result": 1, "info": "{\"code\": 5}"})");
    Receive(R"({"eventType": "IAP", "result": 0})");
    bridge.AgreePrivacy([&](Bridge::Result result, const Bridge::OptionalText& info) {
        seen.push_back(Format("privacy {0} {1}", result, info.value_or("<none>")));
    });
    Receive(R"({"eventType": "agreeprivacy", "result": 1, "info": "{\"a\":1}"})");
    // An info that is not text is passed on as missing, while the result remains a success.
    Receive(R"({"eventType": "AgreePrivacy", "result": 1, "info": 5})");

    EXPECT_THAT(seen, ElementsAre("login Success [O] [F]", "login Error [] []", "IAP Success 0", "IAP Failed -1",
                                  "privacy Success {\"a\":1}", "privacy Success <none>"));
}

TEST_F(PlatformBridge, PricesKeepTheirMillionthsAndAFailedLookUpEmptiesThem) {
    bridge.Init(false);
    std::vector<bool> answers;
    bridge.InitProducts({"gem", "odd"}, [&](bool success) { answers.push_back(success); });
    EXPECT_THAT(calls.back(), testing::StartsWith("GetProductInfo("));
    // The look-up has been sent but not answered, so the products do not count as ready yet.
    EXPECT_FALSE(bridge.ProductsInited());
    // Amounts are whole millionths of the currency: 1234500000 divided by 1000000 gives 1234.5.
    // The second product has the fraction 1.99 in that place, which is not accepted.
    const Json products =
        Json::Array({Json::Object({{"productId", "gem"},
                                   {"price", "US$1,234.50"},
                                   {"price_amount_micros", 1234500000},
                                   {"price_currency_code", "USD"}}),
                     Json::Object({{"productId", "odd"}, {"price", "1,99 €"}, {"price_amount_micros", 1.99}})});
    Receive(Message("GetProductInfo", 1, products));

    ASSERT_TRUE(bridge.GetProductInfo("gem"));
    const auto gem = *bridge.GetProductInfo("gem");
    EXPECT_EQ(gem.price.micros, 1234500000);
    EXPECT_EQ(gem.price.ToString(), "1234.5");
    // The sign is what remains of the price text without its digits and separators: "US$1,234.50"
    // gives "US$", and "1,99 €" gives " €" with its space.
    EXPECT_EQ(gem.currencyCodeSign, "US$");
    EXPECT_EQ(gem.priceString, "US$1,234.50");
    EXPECT_EQ(gem.price_currency_code, "USD");
    // An amount of an unexpected type counts as zero and is logged, but the product itself is kept
    // and the answer still succeeds.
    EXPECT_EQ(bridge.GetProductInfo("odd")->price.micros, 0);
    EXPECT_EQ(bridge.GetProductInfo("odd")->currencyCodeSign, " €");
    EXPECT_EQ(TakeLogs("未知数字类型: Double"), 1);

    // A failure empties the list, so prices from the earlier look-up cannot be mistaken for
    // current ones.
    Receive(Message("GetProductInfo", 0));
    EXPECT_TRUE(bridge.ProductsInited());
    EXPECT_FALSE(bridge.GetProductInfo("gem"));
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(PlatformBridge, ASharedLinkGoesAsJsonInItsMemberOrderAndARefusedImagePermissionSendsNothing) {
    bridge.Init(false);
    calls.clear();
    using Platform = Bridge::Share_Platform;
    using Material = Bridge::Share_Material_Type;
    Bridge::ShareData line{
        .platform = Platform::line, .material_type = Material::link, .title = "T", .content = "C", .url = "U"};
    bridge.Share(line, {}, true, std::nullopt);
    Bridge::ShareData system{
        .platform = Platform::system, .material_type = Material::text, .title = "T", .content = "C"};
    bridge.Share(system, {}, false, "fn");
    bridge.ShareWithFunc("invite", Platform::messenger, {}, true);
    // After the JSON come width, height and pixels, here 0, 0 and none, then the flag as 1 or 0,
    // and the function name. Members without a value, such as the url of the second share, are
    // left out. Each platform adds a member of its own: scheme_share for line, shareScene for
    // system.
    EXPECT_THAT(
        calls,
        ElementsAre(
            R"(Share({"platform":"line","material_type":"link","title":"T","content":"C","url":"U","scheme_share":1}|0|0|<none>|1|<none>))",
            R"(Share({"platform":"system","material_type":"text","title":"T","content":"C","shareScene":-1}|0|0|<none>|0|fn))",
            "ShareFunc(invite|messenger|1)"));

    Step();
    calls.clear();
    AnswerWith("GetTargetSDKVersion", {}, 30);
    JavaBridge::Register(engine::kJavaPlayerClass, "hasPermission", [](const ValueList&) { return false; });
    // The first argument holds the permission names and the second the callback. Each name is
    // refused at once, as if the player had declined the request.
    JavaBridge::Register(engine::kJavaPlayerClass, "requestPermissions", [](const ValueList& arguments) {
        const auto answer = arguments.at(1).As<engine::Permission::Callback>();
        for (const auto& name : arguments[0].As<std::vector<std::string>>()) {
            answer(name, engine::Permission::Answer::Denied);
        }
        return Value();
    });
    std::vector<std::string> answers;
    Bridge::ShareData image{.platform = Platform::wechat, .material_type = Material::image, .imageUrl = "/tmp/x.jpg"};
    bridge.Share(image, [&](Bridge::Result result, const Bridge::OptionalText& info) {
        answers.push_back(Format("{0} {1}", result, info.value_or("")));
    });
    Step(2);
    EXPECT_THAT(answers, ElementsAre("Error permission error"));
    // Both versions are looked up, but no Share call follows the refusal.
    EXPECT_THAT(calls, ElementsAre("GetTargetSDKVersion()", "GetSystemVersion()"));
}

TEST_F(PlatformBridge, AnImageGoesToFacebookAsPixelsAndElsewhereAsTheOnlyFileOfItsFolder) {
    bridge.Init(false);
    calls.clear();
    const auto texture = std::make_shared<engine::Texture2D>(1, 2);
    const engine::Color32 pixels[] = {{1, 2, 3, 4}, {0x10, 0x20, 0x30, 0x40}};
    texture->SetPixels(0, 0, 1, 2, pixels);
    using Platform = Bridge::Share_Platform;
    Bridge::ShareData facebook{
        .platform = Platform::facebook, .material_type = Bridge::Share_Material_Type::image, .texture = texture};
    bridge.Share(facebook, {}, false, std::nullopt);
    // For Facebook the caller's data stays as it was, and no image file may be left in the folder.
    EXPECT_EQ(facebook.texture, texture);
    const std::string folder = Application::Get().persistentPath + "/ShareImage";
    EXPECT_TRUE(!FolderExists(folder) || ListFiles(folder).empty());
    ASSERT_EQ(calls.size(), 1);
    // The texture is one pixel wide and two high, and these sizes come before the pixels.
    EXPECT_EQ(calls[0].substr(calls[0].find("}|")), "}|1|2|Int32[]|0|<none>)");
    // The rows are sent in reverse. The second pixel, red 0x10, green 0x20, blue 0x30 and alpha
    // 0x40, is packed with alpha on top as 0x40102030 and comes first.
    EXPECT_THAT(lastArguments.at(3).As<std::vector<std::int32_t>>(), ElementsAre(0x40102030, 0x04010203));

    CreateFolder(folder);
    // A file left from an earlier share, which must be gone once the new image has been written.
    WriteAtomically(folder + "/old.jpg", std::string_view("old"));
    Bridge::ShareData wechat{
        .platform = Platform::wechat, .material_type = Bridge::Share_Material_Type::image, .texture = texture};
    bridge.Share(wechat, {}, false, std::nullopt);
    // The call changes the caller's data: the texture is dropped and imageUrl names the written
    // file instead.
    EXPECT_FALSE(wechat.texture);
    EXPECT_THAT(ListFiles(folder), ElementsAre(wechat.imageUrl));
    EXPECT_THAT(wechat.imageUrl, testing::MatchesRegex(".*/ShareImage/[0-9]+\\.jpg"));
    // A JPEG file starts with the byte 0xFF, so this shows that image data was written.
    EXPECT_EQ(ReadFile(wechat.imageUrl).at(0), 0xFF);
}

TEST_F(PlatformBridge, PixelsArePackedAsArgbAndFlippedOnRequest) {
    const auto texture = std::make_shared<engine::Texture2D>(1, 2);
    const engine::Color32 pixels[] = {{1, 2, 3, 4}, {0x10, 0x20, 0x30, 0x40}};
    texture->SetPixels(0, 0, 1, 2, pixels);
    // Without the flip the rows keep their order, and {1, 2, 3, 4} becomes 0x04010203. The iOS
    // variant packs in the same way; only the flag passed here changes the order.
    EXPECT_THAT(KVSDKUtility::TextureToIntsAndroid(texture, false), ElementsAre(0x04010203, 0x40102030));
    EXPECT_THAT(KVSDKUtility::TextureToIntsIos(texture, true), ElementsAre(0x40102030, 0x04010203));
}

TEST_F(PlatformBridge, TheUtilityBridgeOpensSettingsAndKnowsOnlyInstalledApplications) {
    std::vector<std::string> utility;
    // This test sets a recorder for the utility class, which the fixture's own recorder would
    // skip.
    JavaBridge::SetRecorder([&](const JavaBridge::Call& call) {
        if (call.className == UtilityAndroidSDK::kJavaClass) utility.push_back(Describe(call));
    });
    JavaBridge::Register(UtilityAndroidSDK::kJavaClass, "GetAppMsgPush", [](const ValueList&) { return true; });
    auto& bridge = *UtilitySDKInterface::GetInstance();
    bridge.GoToSettings(UtilitySDKInterface::Settings::Location);
    EXPECT_TRUE(bridge.IsMsgPushOn());
    // The chosen settings page crosses over as its number, here 1 for Location.
    EXPECT_THAT(utility, ElementsAre("JumpToSettings(1)", "GetAppMsgPush()"));
    // The game's own identifier is used because it is bound to be installed.
    EXPECT_TRUE(bridge.IsAppInstalled(Application::Get().identifier));
    EXPECT_FALSE(bridge.IsAppInstalled("com.example.other"));
}

TEST_F(PlatformBridge, WithoutAPhoneSharesAndPriceLookUpsSucceedAtOnceAndSignInsAreNeverAnswered) {
    // Built directly, because the shared instance used by the other tests is the one that calls
    // Java.
    const std::shared_ptr<Bridge> editor = New<KVVesselEditorSDK>();
    editor->Init(false);
    EXPECT_TRUE(editor->isPrivacyAgreed());
    std::vector<std::string> answers;
    Bridge::ShareData data{.title = "T"};
    editor->Share(data, [&](Bridge::Result result, const Bridge::OptionalText& info) {
        answers.push_back(Format("share {0} [{1}]", result, info.value_or("<none>")));
    });
    editor->InitProducts({"gem"}, [&](bool success) { answers.push_back(Format("products {0}", success)); });
    editor->Login(Bridge::LoginPlatform::guest, [&](auto...) { answers.push_back("login"); });
    editor->AgreePrivacy([&](auto...) { answers.push_back("privacy"); });
    // Two frames give the login and the privacy request time to answer, so their absence below
    // shows that they stay unanswered.
    Step(2);
    EXPECT_THAT(answers, ElementsAre("share Success []", "products True"));
    EXPECT_TRUE(calls.empty());
    // The editor variant reads the same settings and, like the phone variant, picks prod-1 for
    // Init(false).
    EXPECT_EQ(editor->productid, "prod-1");
}

}  // namespace
}  // namespace qz
