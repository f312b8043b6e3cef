/*
 * Supplies the shared settings objects and those settings that need more than a constant. Instance
 * picks the concrete class through overload resolution on a priority marker, and keeps that one
 * object for good. The storage path is worked out once under a lock and then served from memory.
 */
#include "frame/core/app/QZFrameConfig.h"

#include <filesystem>

#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "frame/core/log/Log.h"
#include "frame/net/image/DownloadCacheInfo.h"
#include "runtime/Immortal.h"
#include "runtime/io/File.h"
#include "runtime/text/Format.h"
#include "runtime/text/Text.h"

namespace qz {

using engine::Application;
using engine::Preferences;

QZFrameConfig& QZFrameConfig::Instance() {
    // Priority5 derives from each marker below it, and the compiler prefers the nearest base.
    // Priority2 is nearer than PriorityBase, so ClientAppConfig is made here. An overload for
    // Priority3 would win over both.
    static Immortal<std::shared_ptr<QZFrameConfig>> instance(bindConfig(Priority5()));
    return **instance;
}

std::shared_ptr<QZFrameConfig> QZFrameConfig::bindConfig(PriorityBase) {
    return New<QZFrameConfig>();
}

std::shared_ptr<QZFrameConfig> QZFrameConfig::bindConfig(Priority2) {
    return New<ClientAppConfig>();
}

// A stored value wins over a changed default on later runs.
std::string QZFrameConfig::GetPath(const std::string& defaut, const std::string& pathKey) {
    if (Preferences::HasKey(pathKey)) return Preferences::GetString(pathKey);
    Preferences::SetString(pathKey, defaut);
    Preferences::Save();
    return defaut;
}

std::string QZFrameConfig::AppStoragePath() {
    std::unique_lock lock(mutex_);
    if (!AppStoragePath_.empty()) return AppStoragePath_;
    const std::string path = Application::Get().persistentPath + "/" + AppName() + "/";
    try {
        CreateFolder(path);
        return AppStoragePath_ = path;
    } catch (const IOException& error) {
        // Stored before logging: the log asks for this path.
        const std::string fallback = AppStoragePath_ = Application::Get().temporaryPath + "/";
        // The mutex is not recursive, so logging while holding it would deadlock when the log asks
        // for the path.
        lock.unlock();
        Log::Error("GetAppStoragePathInternal 创建目录失败：" + path);
        Log::Error(Format("创建目录失败：{0}", path));
        Log::Error(ExceptionText(error));
        return fallback;
    }
}

std::shared_ptr<DownloadCacheInfo> QZFrameConfig::GetDefautCacheInfo() {
    return DownloadCacheInfo::Temp_Cache();
}

std::string QZFrameConfig::LogFilePath() {
    return Application::Get().persistentPath + "/log/";
}

std::string QZFrameConfig::EditorAssetBundleFileRelativePath() {
    return Replace(std::filesystem::current_path().string(), "\\", "/");
}

QZGameConfig& QZGameConfig::Instance() {
    // With PriorityBase as the sole overload, the marker converts to it and the plain class is
    // made.
    static Immortal<std::shared_ptr<QZGameConfig>> instance(bindGameConfig(Priority5()));
    return **instance;
}

std::shared_ptr<QZGameConfig> QZGameConfig::bindGameConfig(PriorityBase) {
    return New<QZGameConfig>();
}

}  // namespace qz
