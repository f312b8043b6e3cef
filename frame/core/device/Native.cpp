/*
 * Turns C++ calls into calls of Java methods, which are named by strings, so the compiler checks
 * neither the name nor the result type against the Java side. The requests to the utility class go
 * through one helper, which attaches a worker thread for the length of the call and detaches it
 * afterwards. Restarting the application works on Android's own activity, intent and process
 * classes instead.
 */
#include "frame/core/device/Native.h"

#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "frame/core/app/QZApplication.h"

namespace qz {

using engine::JavaBridge;
using engine::JavaObject;

namespace {

// The result type cannot be deduced from the arguments, so a caller that wants an answer has to
// name it; left out, it is void.
template <class Result = void>
Result CallUtility(std::string_view method, const auto&... args) {
    return Native::JNICall([&] { return JavaBridge::CallStatic<Result>(Native::ms_java_class, method, args...); });
}

}  // namespace

Native::BatteryState Native::GetBatteryState() {
    return CallUtility<BatteryState>("GetBatteryState");
}

int Native::GetBatteryLevel() {
    return CallUtility<int>("GetBatteryLevel");
}

void Native::ScheduleNativeNotification(int iNotificationId, const std::string& pushTitle,
                                        const std::string& strPushMessage, const std::string& strParams,
                                        std::int64_t pushTimeInMillSeconds) {
    CallUtility("ScheduleNotification", iNotificationId, pushTitle, strPushMessage, strParams, pushTimeInMillSeconds);
}

void Native::UnscheduleNativeNotification(int iNotificationId) {
    CallUtility("UnscheduleNotification", iNotificationId);
}

void Native::UpdateMemInfo() {
    CallUtility("UpdateMemInfo");
}

int Native::GetTotalPssMemory() {
    return CallUtility<int>("GetTotalPssMemory");
}

int Native::GetOtherPssMemory() {
    return CallUtility<int>("GetOtherPssMemory");
}

int Native::GetNativePssMemory() {
    return CallUtility<int>("GetNativePssMemory");
}

std::int64_t Native::GetTotalSize(const std::string& path) {
    return CallUtility<std::int64_t>("GetTotalSize", path);
}

void Native::PlayVideo(const std::string& path) {
    CallUtility("PlayVideo", path, nullptr);
}

bool Native::IsPlayingVideo() {
    return CallUtility<bool>("IsPlayingVideo");
}

std::string Native::GetNetWorkType() {
    return CallUtility<std::string>("GetApnInfo", 0);
}

void Native::SendShareFile(const std::string& filePath) {
    CallUtility("ShareFile", filePath);
}

void Native::RestartApplication() {
    // Two of Android's intent flags in one number, 0x10000000 and 0x8000: the launch goes into a
    // new task, and what that task held before is cleared.
    constexpr int kNewTaskAndClearTask = 0x10008000;
    const auto activity = JavaBridge::GetStatic<JavaObject>(engine::kJavaPlayerClass, "currentActivity");
    const auto packages = activity.Call<JavaObject>("getPackageManager");
    const auto intent = packages.Call<JavaObject>("getLaunchIntentForPackage", engine::Application::Get().identifier);
    intent.Call("setFlags", kNewTaskAndClearTask);
    activity.Call("startActivity", intent);
    activity.Call("finish");
    // This has to stay last: the process ends itself here, so the launch must already have been
    // handed to the system.
    JavaBridge::CallStatic("android.os.Process", "killProcess",
                           JavaBridge::CallStatic<int>("android.os.Process", "myPid"));
}

void Native::JNIAttachThread() {
    if (!QZApplication::IsMainThread()) JavaBridge::AttachCurrentThread();
}

// Tests the same condition as the attach, so a thread that skipped the one skips the other too.
void Native::JNIDetachThread() {
    if (!QZApplication::IsMainThread()) JavaBridge::DetachCurrentThread();
}

}  // namespace qz
