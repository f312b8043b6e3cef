/*
 * Works out where the bundles lie for the running platform, and wraps start-up and scene loading
 * as routines over AssetBundleManager. InitializeAssetService sets the base URL and the file root
 * before its first yield, because the catalogue's address is built from that URL. LoadLevel waits
 * for the overridable PrapareLevelload, then loads the scene, and unloads the bundle last.
 */
#include "frame/assets/service/BaseLoader.h"

#include "frame/assets/bundles/AssetBundleManager.h"
#include "frame/core/app/QZFrameConfig.h"
#include "runtime/Immortal.h"

namespace qz {

using engine::Application;
using engine::Platform;

const std::string& BaseLoader::kAssetBundlesPath() {
    // The folder name is read from the settings once, at the first call, so a later change has no
    // effect here.
    static Immortal<std::string> path("/" + QZFrameConfig::Instance().AssetBundlesFolder() + "/");
    return *path;
}

std::string BaseLoader::GetRelativePath() {
    const Application& application = Application::Get();
    const bool isMobile = application.platform == Platform::Android || application.platform == Platform::IOS;
    return (isMobile && !application.isEditor ? "" : "file://") + application.packagedPath;
}

std::string BaseLoader::GetPlatformFolderForAssetBundles() {
    return Application::Get().isEditor ? "" : GetPlatformFolderForAssetBundles(Application::Get().platform);
}

std::string BaseLoader::GetPlatformFolderForAssetBundles(Platform platform) {
    switch (platform) {
        case Platform::Android: return "Android";
        case Platform::IOS: return "iOS";
        case Platform::Windows: return "Windows";
        case Platform::OSX: return "OSX";
        default: return {};
    }
}

Routine BaseLoader::InitializeAssetService() {
    engine::KeepAcrossScenes(GetGameObject());
    const std::string platform = GetPlatformFolderForAssetBundles();
    // With the default folder on Android this gives "/AssetBundles/Android/".
    const std::string folder = kAssetBundlesPath() + platform + "/";
    AssetBundleManager::SetBaseDownloadingURL(GetRelativePath() + folder);
    AssetBundleFileLoader::AssetbundleFilesInternalRootPath =
        AssetBundleFileLoader::GetAssetBundleInternalFilesRelativePath() + folder;

    co_yield AssetBundleManager::InitAssetDatabase(AssetBundleManager::BaseDownloadingURL() + "AssetDatabase.manifest");
    // Either call may give no step, and the routine then goes straight on.
    if (const auto step = AssetBundleManager::Initialize(platform)) co_yield step;
    if (const auto step = AssetBundleManager::LoadManifestExternal(platform)) co_yield step;
}

// The names are taken by value because the routine outlives the call, and references could dangle
// after a yield.
Routine BaseLoader::Load(std::string assetBundleName, std::string assetName) {
    const auto step = AssetBundleManager::LoadAssetAsync(assetBundleName, assetName, TypeOf<engine::GameObject>());
    if (!step) co_return;
    co_yield step;
    if (const auto prefab = step->GetAsset<engine::GameObject>()) engine::Instantiate(prefab);
}

Routine BaseLoader::LoadLevel(std::string assetBundleName, std::string levelName, bool isAdditive, bool isAsync) {
    // A routine of its own, so that a callback which throws does not cost the scene.
    co_yield StartCoroutine(PrapareLevelload());
    if (!isAsync) {
        co_yield AssetBundleManager::LoadLevelSync(assetBundleName, levelName, isAdditive);
    } else if (const auto step = AssetBundleManager::LoadLevelAsync(assetBundleName, levelName, isAdditive)) {
        co_yield step;
    }
    // Reached after the wait for the scene, and also when LoadLevelAsync gave no step.
    AssetBundleManager::UnloadAssetBundle(assetBundleName);
}

Routine BaseLoader::PrapareLevelload() {
    co_return;
}

}  // namespace qz
