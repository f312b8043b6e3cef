/*
 * Loads single assets and whole bundles, and records the handles and requests so that a routine
 * can wait for them together. Public asset loads pass a type check and go on to Load, which names
 * this loader as the release list. WaitForComplete polls `assets` through IsObjectLoaded, and the
 * release methods keep that list in step with the release list.
 */
#include "frame/assets/resource/AssetsLoader.h"

#include "engine/render/Shader.h"
#include "frame/assets/resource/ResourceUtil.h"

namespace qz {

std::shared_ptr<LoadedAsset> AssetsLoader::LoadAsset(const Type& T, const std::string& assetPath,
                                                     const AssetLoadCallback<engine::EngineObject>& cb) {
    using namespace engine;
    if (!IsOneOf<GameObject, Mesh, Shader, Sprite, Texture2D, TextAsset, EngineObject>(T)) {
        throw NotSupportedException("Assets are not loaded as " + T.FullName());
    }
    return Load(T, assetPath, cb);
}

std::shared_ptr<LoadedAsset> AssetsLoader::Load(const Type& type, const std::string& assetPath,
                                                const AnyAssetCallback& cb) {
    const auto [bundlePath, assetName] = ResourceUtil::SplitPathAndName(assetPath);
    auto handle = ResourceUtil::LoadAssetToReleaseList(type, bundlePath, assetName, cb, this);
    // A load that gives no handle is not recorded; WaitForComplete would otherwise meet a null
    // entry, for which IsObjectLoaded throws.
    if (handle) AddLoadedAsset(handle);
    return handle;
}

std::shared_ptr<AssetBundleLoadRequest> AssetsLoader::LoadBundle(const std::string& bundlePath,
                                                                 AssetBundleLoadCallback cb) {
    auto request = Services::GetAssetService()->LoadAssetBundle(bundlePath, std::move(cb));
    AddLoadedAsset(request);
    return request;
}

bool AssetsLoader::IsObjectLoaded(const std::shared_ptr<Object>& asset) {
    // A handle also counts once its request is done, even if IsLoaded does not yet say so.
    if (const auto handle = Cast<LoadedAsset>(asset))
        return handle->IsLoaded() || (handle->LoadRequest && handle->LoadRequest->Done());
    if (const auto request = Cast<AssetBundleLoadRequest>(asset)) return request->Done();
    throw NotSupportedException("not supported asset:" + (asset ? asset->ToString() : ""));
}

// The list is read afresh each frame, so an entry added meanwhile prolongs the wait. With an empty
// list the callback runs without waiting a frame.
Routine AssetsLoader::WaitForComplete(Action callback) {
    while (!std::ranges::all_of(assets, IsObjectLoaded)) co_yield NextFrame();
    if (callback) callback();
}

void AssetsLoader::ClearReleaseList() {
    DisposeReleaseList();
    assets.clear();
}

// Taken by value, so that the handle stays alive until the last line even if the caller passed the
// very entry that is erased from `assets`.
void AssetsLoader::ReleaseAsset(std::shared_ptr<LoadedAsset> asset) {
    removeFromReleaseList(asset);
    if (const auto entry = std::ranges::find(assets, asset); entry != assets.end()) assets.erase(entry);
    ExtendRefCount::Release(asset);
}

void AssetsLoader::OnDestroy() {
    assets.clear();
    QZBehaviour::OnDestroy();
}

}  // namespace qz
