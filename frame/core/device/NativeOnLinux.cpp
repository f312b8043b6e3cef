// The Java side of Native as this machine can answer it. A handler registered later takes the place of one here.

#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "engine/platform/Application.h"
#include "engine/platform/Console.h"
#include "engine/platform/Device.h"
#include "engine/platform/JavaBridge.h"
#include "frame/core/device/Native.h"
#include "runtime/io/File.h"
#include "runtime/text/Parse.h"
#include "runtime/text/Regex.h"
#include "runtime/text/Text.h"

namespace qz {

using engine::JavaBridge;
using engine::JavaObject;

namespace {

/// In KiB.
std::atomic<int> totalPss = 0;
// Like the total, this is 0 until the first "UpdateMemInfo". Both are atomic because calls may
// come from any thread.
std::atomic<int> nativePss = 0;

// Reads one fact about the battery that Linux lists as BAT0. The file's text ends in a newline,
// hence the trim. An empty answer means that there is no such file.
std::string BatteryFact(const std::string& name) {
    const std::string path = "/sys/class/power_supply/BAT0/" + name;
    return FileExists(path) ? Trim(ReadTextFile(path)) : "";
}

// Any other status, such as "Discharging" or "Not charging", counts as Normal.
Native::BatteryState BatteryState() {
    using enum Native::BatteryState;
    const std::string status = BatteryFact("status");
    return status.empty() ? Unknown : status == "Charging" ? Recharging : status == "Full" ? Full : Normal;
}

// Takes both figures from the kernel's summary of all memory mappings of this process. A line
// "Pss:    5120 kB" stores 5120 as the total.
void ReadMemory() {
    const std::string summary = ReadTextFile("/proc/self/smaps_rollup");
    const auto figure = [&](const std::string& name) {
        // The line anchor keeps "Pss" from matching inside "SwapPss:", and the colon keeps it off
        // the "Pss_Anon:" line. A figure that is not listed counts as 0.
        const auto match = Regex("(?m)^" + name + R"(:\s+(\d+))").Find(summary);
        return match ? Parse<int>(match->Group(1).value) : 0;
    };
    totalPss = figure("Pss");
    nativePss = figure("Pss_Anon");
}

std::string NetworkType() {
    switch (engine::Device::Get().reachability) {
        case engine::Reachability::LocalNetwork: return "wifi";
        case engine::Reachability::CarrierData: return "mobile";
        default: return "none";
    }
}

// Passing an error code keeps a missing path from throwing; such a path gives 0.
std::int64_t VolumeSize(const std::string& path) {
    std::error_code error;
    const auto space = std::filesystem::space(path, error);
    return error ? 0 : static_cast<std::int64_t>(space.capacity);
}

// Registers a handler that needs no arguments and drops those that the caller passes, such as the
// 0 that Native sends with "GetApnInfo". A handler without a result answers with a default Value.
void Answer(std::string_view className, std::string_view method, auto answer) {
    JavaBridge::Register(className, method, [answer](const ValueList&) {
        if constexpr (std::is_void_v<decltype(answer())>) {
            answer();
            return Value();
        } else {
            return Value(answer());
        }
    });
}

void RegisterUtility() {
    const std::string_view utility = Native::ms_java_class;
    Answer(utility, "GetBatteryState", [] { return static_cast<int>(BatteryState()); });
    // Without a battery, or with text that is no number, the level is -1.
    Answer(utility, "GetBatteryLevel", [] { return TryParse<int>(BatteryFact("capacity")).value_or(-1); });
    Answer(utility, "UpdateMemInfo", ReadMemory);
    Answer(utility, "GetTotalPssMemory", [] { return totalPss.load(); });
    Answer(utility, "GetNativePssMemory", [] { return nativePss.load(); });
    // Whatever is not counted as native is reported as other: 5000 KiB in total and 3200 native
    // leave 1800.
    Answer(utility, "GetOtherPssMemory", [] { return totalPss - nativePss; });
    Answer(utility, "GetApnInfo", NetworkType);
    Answer(utility, "IsPlayingVideo", [] { return false; });
    JavaBridge::Register(utility, "GetTotalSize",
                         [](const ValueList& arguments) { return VolumeSize(arguments.at(0).As<std::string>()); });
    // Each handler holds its own copy of the name, because it is called long after the loop has
    // ended.
    for (const std::string method : {"ScheduleNotification", "UnscheduleNotification", "PlayVideo", "ShareFile"}) {
        Answer(utility, method, [method] { engine::Console::Warning(method + " is not available on this machine"); });
    }
}

/// The only activity that can be started here is the application's own.
void RegisterActivity() {
    // The handlers below answer the calls of Native::RestartApplication one after the other: the
    // activity, its package manager, the launch intent, the flags, the start, the finish, and the
    // process id and its kill. A new step there needs a handler here.
    static constexpr const char* kActivity = "android.app.Activity";
    static constexpr const char* kPackages = "android.content.pm.PackageManager";
    static constexpr const char* kIntent = "android.content.Intent";
    Answer(engine::kJavaPlayerClass, "currentActivity", [] { return JavaObject{kActivity}; });
    Answer(kActivity, "getPackageManager", [] { return JavaObject{kPackages}; });
    JavaBridge::Register(kPackages, "getLaunchIntentForPackage", [](const ValueList& arguments) {
        const bool isOwn = arguments.at(0).As<std::string>() == engine::Application::Get().identifier;
        return isOwn ? Value(JavaObject{kIntent}) : Value();
    });
    Answer(kIntent, "setFlags", [] { return JavaObject{kIntent}; });
    Answer(kActivity, "startActivity", [] { engine::Application::Get().Relaunch(); });
    Answer(kActivity, "finish", [] { engine::Application::Get().Quit(); });
    Answer("android.os.Process", "myPid", getpid);
    // Takes no notice of the process id and asks the application to quit, as "finish" has already
    // done, so a restart asks twice.
    Answer("android.os.Process", "killProcess", [] { engine::Application::Get().Quit(); });
}

// Initialising this constant is what registers the handlers, when the program's static objects are
// set up. Nothing reads it, hence the attribute; the comma operator runs both functions in order
// and then yields true.
[[maybe_unused]] const bool registered = (RegisterUtility(), RegisterActivity(), true);

}  // namespace
}  // namespace qz
