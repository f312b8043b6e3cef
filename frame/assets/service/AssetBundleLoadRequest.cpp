/*
 * Runs pooled requests that open a whole bundle, one kind for the bundle alone and one for all its
 * assets. Each kind starts its operation in RequestLoad, collects the result in OnLoadSuccessful
 * and reports through Finish, which calls CB with the bundle path or "Error". Recycle returns a
 * disposed request to its pool: at once, or when the service has finished with it.
 */
#include "frame/assets/service/AssetBundleLoadRequest.h"

#include "frame/assets/bundles/AssetBundleManager.h"
#include "frame/core/log/Log.h"
#include "runtime/Immortal.h"

namespace qz {

using engine::EngineObject;

std::shared_ptr<EngineObject> LoadedBundleAsset::Find(std::string_view assetName, const Type& type) const {
    if (!AssetArr) return nullptr;
    for (const auto& asset : *AssetArr) {
        // The type must be the very same: asking for EngineObject does not find a Sprite of that
        // name.
        if (asset && !asset->IsDestroyed() && asset->GetType() == type && asset->Name() == assetName) return asset;
    }
    return nullptr;
}

void WholeBundleRequest::Dispose() {
    _isDone = false;
    CB.Clear();
    // While the service still has it, nobody else may be given it: it goes back when the service is done with it.
    if (IsQueued()) {
        disposed_ = true;
        return;
    }
    Recycle();
}

void WholeBundleRequest::OnDropped() {
    // A request that was not disposed stays with its holder, who still has to dispose it.
    if (disposed_) Recycle();
}

void WholeBundleRequest::Recycle() {
    disposed_ = false;
    _isDone = false;
    mLoadOperation = nullptr;
    // Comes last, since the pool may hand the request to another caller from here on.
    ReturnToPool();
}

std::shared_ptr<engine::AssetBundle> WholeBundleRequest::LoadedBundle() const {
    std::string error;
    const auto record =
        AssetBundleManager::GetLoadedAssetBundle(AssetBundleManager::GetRealBundleName(AssetBundlePath), error);
    return record && record->IsOpen() ? record->m_AssetBundle : nullptr;
}

void WholeBundleRequest::Finish(bool loaded) {
    // A callback may dispose the request and take it from the pool again, so it is left alone afterwards.
    if (disposed_) return Recycle();
    _isDone = true;
    mLoadOperation = nullptr;
    // CB is emptied before the call, so a callback that disposes the request does not clear the
    // delegate that is running. The argument is a copy of the path, so it too outlives a reuse.
    std::exchange(CB, {})(loaded ? AssetBundlePath : "Error");
}

ObjectPool<AssetBundleLoadRequest>& AssetBundleLoadRequest::AssetBundleLoadRequestPool() {
    static Immortal<ObjectPool<AssetBundleLoadRequest>> pool;
    return *pool;
}

void AssetBundleLoadRequest::SetUp(std::string assetBundleName, std::string assetName,
                                   const std::shared_ptr<LoadedAssetContainer>& /*loadedAssetContainer*/) {
    AssetLoadRequest::SetUp(std::move(assetBundleName), std::move(assetName), TypeOf<EngineObject>());
}

std::shared_ptr<AssetBundleLoadAssetOperation> AssetBundleLoadRequest::RequestLoad() {
    return AssetBundleManager::LoadAssetAsync(AssetBundlePath, "", TypeOf<EngineObject>());
}

void AssetBundleLoadRequest::OnLoadSuccessful() {
    AB = LoadedBundle();
    Finish(AB != nullptr);
}

void AssetBundleLoadRequest::ReturnToPool() {
    AB = nullptr;
    AssetBundleLoadRequestPool().Release(Shared(this));
}

ObjectPool<AssetBundleLoadAllRequest>& AssetBundleLoadAllRequest::AssetBundleLoadRequestPool() {
    static Immortal<ObjectPool<AssetBundleLoadAllRequest>> pool;
    return *pool;
}

void AssetBundleLoadAllRequest::SetUp(std::string assetBundleName, std::string assetName,
                                      std::shared_ptr<LoadedBundleAsset> loadAssets) {
    AssetLoadRequest::SetUp(std::move(assetBundleName), std::move(assetName), TypeOf<EngineObject>());
    _assetBundleLoadedAsset = std::move(loadAssets);
}

std::shared_ptr<AssetBundleLoadAssetOperation> AssetBundleLoadAllRequest::RequestLoad() {
    return AssetBundleManager::LoadAllAssetAsync(AssetBundlePath, AssetName, TypeOf<EngineObject>());
}

void AssetBundleLoadAllRequest::OnLoadSuccessful() {
    if (Abandoned() || !mLoadOperation || !LoadedBundle()) return Finish(false);
    Log::Warn(" load all Successful :" + AssetBundlePath);
    // Read before Finish, which drops the operation and runs the callback that may look for these
    // assets.
    if (_assetBundleLoadedAsset) _assetBundleLoadedAsset->AssetArr = mLoadOperation->GetAllAsset();
    Finish(true);
}

void AssetBundleLoadAllRequest::ReturnToPool() {
    // Drops the request's share only; the caller's own pointer keeps the loaded assets.
    _assetBundleLoadedAsset = nullptr;
    AssetBundleLoadRequestPool().Release(Shared(this));
}

}  // namespace qz
