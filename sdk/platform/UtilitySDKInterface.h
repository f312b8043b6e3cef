#pragma once

#include "runtime/Reflection.h"

namespace qz {

/// The system's settings pages, its push switch and its list of applications.
class UtilitySDKInterface : public Object {
    QZ_TYPE(UtilitySDKInterface, Object, "QZSDK.UtilitySDKInterface")

public:
    enum class Settings { Push, Location };

    /// The Android implementation, made at the first call.
    static const std::shared_ptr<UtilitySDKInterface>& GetInstance();

    virtual void GoToSettings(Settings /*setting*/) {}
    virtual bool IsMsgPushOn() { return false; }
    bool IsAppInstalled(const std::string& bundleId) const;
};

QZ_ENUM(UtilitySDKInterface::Settings, "QZSDK.UtilitySDKInterface.Settings", Push, Location)

class UtilityAndroidSDK : public UtilitySDKInterface {
    QZ_TYPE(UtilityAndroidSDK, UtilitySDKInterface, "QZSDK.UtilityAndroidSDK")

public:
    static constexpr const char* kJavaClass = "com.harrowin.vesselsdk.Utility";

    void GoToSettings(Settings setting) override;
    bool IsMsgPushOn() override;
};

class UtilityEditorSDK : public UtilitySDKInterface {
    QZ_TYPE(UtilityEditorSDK, UtilitySDKInterface, "QZSDK.UtilityEditorSDK")
};

}  // namespace qz
