#pragma once

#include "frame/assets/service/LoadedAsset.h"
#include "frame/core/service/Services.h"

namespace qz {

class AssetBundleLoadRequest;

/// The one way to load assets and scenes out of bundles, found with Services::GetAssetService. A load gives its handle
/// at once, without retaining it (ResourceUtil does that), and calls back later, never inside the call. The exception
/// is an empty name, which gives no handle and calls back at once with none and "path empty". Main thread only.
class IAssetService : public IService {
    QZ_INTERFACE(IAssetService, "QZFrame.IAssetService", IService)

    /// The request is the caller's to dispose.
    virtual std::shared_ptr<AssetBundleLoadRequest> LoadAssetBundle(const std::string& bundlePath,
                                                                    AssetBundleLoadCallback cb) = 0;
    virtual void UnloadAssetBundle(const std::string& bundlePath) = 0;

    /// `cacheable` counts only for a handle that this call makes.
    template <class T>
    std::shared_ptr<LoadedAsset> LoadAsset(const std::string& bundlePath, const std::string& assetName,
                                           const AssetLoadCallback<T>& cb = nullptr, bool cacheable = false) {
        return LoadAssetOfType(TypeOf<T>(), bundlePath, assetName, cb, cacheable);
    }
    /// After the other loads, and in few channels.
    template <class T>
    std::shared_ptr<LoadedAsset> LoadAssetBackground(const std::string& bundlePath, const std::string& assetName,
                                                     const AssetLoadCallback<T>& cb = nullptr) {
        return LoadAssetBackgroundOfType(TypeOf<T>(), bundlePath, assetName, cb);
    }
    /// After a failure the handle is empty.
    template <class T>
    std::shared_ptr<LoadedAsset> LoadAssetSync(const std::string& bundlePath, const std::string& assetName,
                                               bool cacheable = false) {
        return LoadAssetSyncOfType(TypeOf<T>(), bundlePath, assetName, cacheable);
    }
    /// Registers an object from elsewhere under these names, unless they have an asset.
    template <class T>
    std::shared_ptr<LoadedAsset> AddOtherLoadedAsset(std::shared_ptr<engine::EngineObject> assetObj,
                                                     const std::string& bundlePath, const std::string& assetName) {
        return AddOtherLoadedAssetOfType(TypeOf<T>(), std::move(assetObj), bundlePath, assetName);
    }

    /// The same four for a type that is known only at run time.
    virtual std::shared_ptr<LoadedAsset> LoadAssetOfType(const Type& type, const std::string& bundlePath,
                                                         const std::string& assetName, const AnyAssetCallback& cb,
                                                         bool cacheable) = 0;
    virtual std::shared_ptr<LoadedAsset> LoadAssetBackgroundOfType(const Type& type, const std::string& bundlePath,
                                                                   const std::string& assetName,
                                                                   const AnyAssetCallback& cb) = 0;
    virtual std::shared_ptr<LoadedAsset> LoadAssetSyncOfType(const Type& type, const std::string& bundlePath,
                                                             const std::string& assetName, bool cacheable) = 0;
    virtual std::shared_ptr<LoadedAsset> AddOtherLoadedAssetOfType(const Type& type,
                                                                   std::shared_ptr<engine::EngineObject> assetObj,
                                                                   const std::string& bundlePath,
                                                                   const std::string& assetName) = 0;

    /// Lets the loads in flight end, and holds the others back until the scene has loaded. One at a time.
    virtual void loadLevel(const std::string& bundlePath, const std::string& levelName, bool isAddtive = false,
                           bool isAsync = false) = 0;
    virtual void UnloadLevel(const std::string& bundlePath, const std::string& levelName) = 0;

    /// Whether any asset, bundle or scene is waiting or loading.
    virtual bool Loading() const = 0;
    /// False holds back the queued loads, but not those in the background.
    virtual void SetLoadConcurrency(bool on) = 0;

    /// Disposes the bundle's handles, held or not.
    virtual void UnLoadBundleAllAsset(const std::string& bundlePath) = 0;
    /// Disposes the handles that nobody holds.
    virtual void UnloadUnusedLoadedAsset() = 0;
    /// The same, and then forgets the disposed handles and releases the bundles that have none left.
    virtual void UnloadUnusedAssetOrBundle() = 0;
    /// Lets the loads in flight end and then runs ResourceUtil::UnloadUnusedAssets. AssetUnloading until that is over.
    virtual void RequestUnloadVesselUnusedAsset() = 0;
    virtual bool AssetUnloading() const = 0;
    virtual void ClearCacheAssets() = 0;
    virtual void UnloadAll() = 0;

    /// The handle, loaded or not, or none. It is neither revived nor retained.
    virtual std::shared_ptr<LoadedAsset> GetLoadedAsset(const std::string& bundlePath,
                                                        const std::string& assetName) = 0;
    virtual bool CheckAssetBundleExist(const std::string& bundlePath) const = 0;
    /// The bundles and their handles, for debugging.
    virtual std::string GetAssetList() const = 0;
    /// "Assets/UI/Shop.png" gives "assets/ui.vessel3d" and "Shop". A path without a folder has an empty bundle name.
    virtual std::pair<std::string, std::string> GetAssetBundleName(const std::string& AssetPathName) = 0;
};

}  // namespace qz
