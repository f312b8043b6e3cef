#pragma once

#include "engine/assets/AssetBundle.h"
#include "frame/assets/pools/ObjectPool.h"
#include "frame/assets/service/AssetLoadRequest.h"

namespace qz {

class LoadedAssetContainer;

/// All assets of one bundle.
class LoadedBundleAsset : public Object, public virtual IDisposable {
    QZ_TYPE(LoadedBundleAsset, Object, "QZFrame.LoadedBundleAsset", IDisposable)

public:
    explicit LoadedBundleAsset(std::string assetBundle) : AssetBundle(std::move(assetBundle)) {}

    /// The bundle path.
    std::string AssetBundle;
    std::optional<engine::LoadedObjects> AssetArr;

    bool IsLoaded() const { return AssetArr.has_value(); }
    /// The first of that name whose type is exactly T.
    template <class T>
    std::shared_ptr<T> GetAsset(std::string_view assetName) const {
        return Cast<T>(Find(assetName, TypeOf<T>()));
    }
    void Dispose() override { AssetArr.reset(); }

private:
    std::shared_ptr<engine::EngineObject> Find(std::string_view assetName, const Type& type) const;
};

/// A request about a bundle as a whole. It belongs to its caller, whose Dispose gives it back to its pool.
class WholeBundleRequest : public AssetLoadRequest {
    QZ_TYPE(WholeBundleRequest, AssetLoadRequest, "QZFrame.WholeBundleRequest")

public:
    /// Told once, of the bundle path or "Error". A callback that throws ends the call.
    Event<const std::string&> CB;

    void OnLoadFailed() override { Finish(false); }
    /// One that the service still has goes back to its pool once the service lets it go.
    void Dispose() override;
    void OnDropped() override;

protected:
    WholeBundleRequest() = default;

    /// None when the bundle has failed.
    std::shared_ptr<engine::AssetBundle> LoadedBundle() const;
    void Finish(bool loaded);
    virtual void ReturnToPool() = 0;
    /// Disposed by its caller while the service had it.
    bool Abandoned() const { return disposed_; }

private:
    void Recycle();

    /// Disposed while the service had it.
    bool disposed_ = false;
};

/// Loads a bundle and none of its assets.
class AssetBundleLoadRequest : public WholeBundleRequest {
    QZ_TYPE(AssetBundleLoadRequest, WholeBundleRequest, "QZFrame.AssetBundleLoadRequest")

public:
    static ObjectPool<AssetBundleLoadRequest>& AssetBundleLoadRequestPool();

    /// None until it has loaded, and after a failure.
    std::shared_ptr<engine::AssetBundle> AB;

    void SetUp(std::string assetBundleName, std::string assetName,
               const std::shared_ptr<LoadedAssetContainer>& loadedAssetContainer);
    std::shared_ptr<AssetBundleLoadAssetOperation> RequestLoad() override;
    void OnLoadSuccessful() override;

private:
    void ReturnToPool() override;
};

/// Loads every asset of a bundle.
class AssetBundleLoadAllRequest : public WholeBundleRequest {
    QZ_TYPE(AssetBundleLoadAllRequest, WholeBundleRequest, "QZFrame.AssetBundleLoadAllRequest")

public:
    static ObjectPool<AssetBundleLoadAllRequest>& AssetBundleLoadRequestPool();

    void SetUp(std::string assetBundleName, std::string assetName, std::shared_ptr<LoadedBundleAsset> loadAssets);
    std::shared_ptr<AssetBundleLoadAssetOperation> RequestLoad() override;
    void OnLoadSuccessful() override;

private:
    void ReturnToPool() override;

    std::shared_ptr<LoadedBundleAsset> _assetBundleLoadedAsset;
};

}  // namespace qz
