#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "runtime/ScopeExit.h"

namespace qz {

/// Calls into the framework's Java utility class, from any thread. Answers are passed on as they come.
class Native {
public:
    enum class BatteryState { Unknown = -1, Normal = 0, Recharging = 1, Full = 2 };

    static constexpr std::string_view ms_java_class = "com/vastrel/qzframe/utils/QZFrameUtil";

    static BatteryState GetBatteryState();
    static int GetBatteryLevel();

    static void ScheduleNativeNotification(int iNotificationId, const std::string& pushTitle,
                                           const std::string& strPushMessage, const std::string& strParams,
                                           std::int64_t pushTimeInMillSeconds);
    static void UnscheduleNativeNotification(int iNotificationId);

    /// Refreshes the figures that the next three read.
    static void UpdateMemInfo();
    static int GetTotalPssMemory();
    static int GetOtherPssMemory();
    static int GetNativePssMemory();
    /// Of the volume that holds the path.
    static std::int64_t GetTotalSize(const std::string& path);

    static void PlayVideo(const std::string& path);
    static bool IsPlayingVideo();
    static std::string GetNetWorkType();
    static void SendShareFile(const std::string& filePath);

    /// Starts the application anew and ends this process.
    static void RestartApplication();

    // These have no counterpart on Android.
    static std::int64_t GetAvailableSize(const std::string& /*path*/) { return std::numeric_limits<int>::max(); }
    static void InitNativeNotification() {}
    static void OpenReview(const std::string& /*url*/, bool /*inApp*/) {}
    static int TestOpenReview() { return -1; }
    static void SaveInKeyChain(const std::string& /*service*/, const std::string& /*keyName*/,
                               const std::string& /*keyText*/, const std::string& /*valueName*/,
                               const std::string& /*valueText*/) {}
    static void DeleteKeyChainData(const std::string& /*service*/) {}
    static std::string GetValueFromKeChain(const std::string& /*service*/, const std::string& /*key*/) { return {}; }

    /// They do nothing on the main thread, which stays attached.
    static void JNIAttachThread();
    static void JNIDetachThread();
    /// Runs the call with this thread attached to the Java side.
    static auto JNICall(auto&& call) {
        JNIAttachThread();
        const ScopeExit detach(JNIDetachThread);
        return call();
    }
};

}  // namespace qz
