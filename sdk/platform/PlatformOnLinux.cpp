// The platform's Java side as this machine can answer it: nobody is signed in, and every request ends in an error.
// A handler registered later takes the place of one here.

#include "engine/scene/GameObject.h"
#include "runtime/json/Json.h"
#include "sdk/platform/KVVesselAndroidSDK.h"
#include "sdk/platform/UtilitySDKInterface.h"

namespace qz {

using engine::JavaBridge;

namespace {

// The handlers are registered under the class name that the Android wrapper itself uses for its
// Java side, so its calls meet them without knowing of them.
constexpr const char* kHelper = KVVesselAndroidSDK::kJavaClass;

// The value is captured by copy and the arguments are ignored, so each call of the method gives
// the same answer.
void Answer(std::string_view className, std::string_view method, Value answer) {
    JavaBridge::Register(className, method, [answer](const ValueList&) { return answer; });
}

void Warn(std::string_view className, std::string_view method, const std::string& what) {
    JavaBridge::Register(className, method, [what](const ValueList&) {
        engine::Console::Warning(what + " is not available on this machine");
        return Value();
    });
}

// A refused request still has to reach its callback. The call itself returns an empty value, and
// the failure travels as results do on a device: as a message to the "OnMessage" of the receiver
// object. `eventType` names the kind of result, which need not be the name of the Java method.
void Refuse(std::string_view method, const std::string& eventType) {
    JavaBridge::Register(kHelper, method, [eventType](const ValueList&) {
        // `result` goes out as the number -1, and `info` is a string that holds JSON text, not a
        // nested object.
        const Json message = Json::Object({{"eventType", eventType},
                                           {"result", static_cast<int>(KavroSDKInterface::Result::Error)},
                                           {"info", R"({"message":"The platform SDK is not available"})"}});
        engine::GameObject::PostMessage(KavroSDKInterface::kReceiverName, "OnMessage", message.Dump());
        return Value();
    });
}

void RegisterPlatform() {
    constexpr int kAndroidLevel = 33;
    Warn(kHelper, "InitSDK", "The platform SDK");
    Answer(kHelper, "NotchHeight", 0);
    Answer(kHelper, "IsAgreedPrivacy", false);
    Answer(kHelper, "IsLogin", false);
    Answer(kHelper, "DataTrack", nullptr);
    Answer(kHelper, "GetDistinctId", "");
    Answer(kHelper, "GetTargetSDKVersion", kAndroidLevel);
    Answer(kHelper, "GetSystemVersion", kAndroidLevel);
    Refuse("SetPrivacyAgree", "AgreePrivacy");
    Refuse("Login", "login");
    Refuse("Logout", "logout");
    Refuse("IAP", "IAP");
    Refuse("GetProductInfo", "GetProductInfo");
    Refuse("Share", "Share");
    // Both ways of sharing report as "Share", just as they have one share callback between them.
    Refuse("ShareFunc", "Share");
    Warn(UtilityAndroidSDK::kJavaClass, "JumpToSettings", "The settings page");
    Answer(UtilityAndroidSDK::kJavaClass, "GetAppMsgPush", false);
}

// The comma expression runs the registration while the program's static objects are initialised
// and gives the constant its value.
[[maybe_unused]] const bool registered = (RegisterPlatform(), true);

}  // namespace
}  // namespace qz
