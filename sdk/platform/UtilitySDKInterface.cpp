/*
 * Carries requests about settings, push and installed applications over the Java bridge, with one
 * shared implementation behind GetInstance.
 */
#include "sdk/platform/UtilitySDKInterface.h"

#include "engine/platform/JavaBridge.h"
#include "runtime/Immortal.h"

namespace qz {

using engine::JavaBridge;
using engine::JavaObject;

const std::shared_ptr<UtilitySDKInterface>& UtilitySDKInterface::GetInstance() {
    static Immortal<std::shared_ptr<UtilitySDKInterface>> instance(New<UtilityAndroidSDK>());
    return *instance;
}

// Asks for the package's launch intent, so an application without a launchable activity also
// counts as not installed.
bool UtilitySDKInterface::IsAppInstalled(const std::string& bundleId) const {
    const auto activity = JavaBridge::GetStatic<JavaObject>(engine::kJavaPlayerClass, "currentActivity");
    return !activity.Call<JavaObject>("getPackageManager").Call<Value>("getLaunchIntentForPackage", bundleId).IsNone();
}

// The page crosses as its ordinal: Push is 0, Location 1.
void UtilityAndroidSDK::GoToSettings(Settings setting) {
    JavaBridge::CallStatic(kJavaClass, "JumpToSettings", static_cast<int>(setting));
}

bool UtilityAndroidSDK::IsMsgPushOn() {
    return JavaBridge::CallStatic<bool>(kJavaClass, "GetAppMsgPush");
}

}  // namespace qz
