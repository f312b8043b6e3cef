#pragma once

#include "frame/assets/service/AssetLoadRequest.h"
#include "frame/core/object/QZObject.h"
#include "runtime/Routine.h"

namespace qz {

struct QZAssetDesc;

/// The reference-counted handle of one asset. It exists from the load call on and is filled when the load ends.
/// `co_yield handle` waits for the asset, for ever when the load fails. Asking for the asset again revives a disposed
/// handle, so `isAlive`, not IsDisposed, tells its state. Main thread only.
class LoadedAsset : public QZObject, public Awaitable {
    QZ_TYPE(LoadedAsset, QZObject, "QZFrame.LoadedAsset")

public:
    LoadedAsset() = default;
    LoadedAsset(std::string bundlePath, std::string name, bool cache)
        : AssetName(std::move(name)), BundlePath(std::move(bundlePath)), cacheable(cache) {}

    const std::string AssetName;
    const std::string BundlePath;
    /// Whether the asset cache may keep it.
    bool cacheable = false;
    /// The engine's real time at its last use.
    float visitTime = 0;
    /// The asset that it held when it was disposed, until the engine collects that.
    std::weak_ptr<engine::EngineObject> assetWeakRef;
    std::shared_ptr<AssetLoadRequest> LoadRequest;

    bool isAlive() const { return isAlive_; }
    void Reset() { isAlive_ = true; }
    /// Drops the waiting callbacks and keeps the asset only weakly.
    void Dispose() override;
    /// How many disposals there have been, of all handles.
    static std::int64_t DisposalCount() { return disposalCount_; }
    /// How many times a handle has been given an asset, which is when its MemorySize may change.
    static std::int64_t FillCount() { return fillCount_; }

    bool IsLoaded() const { return Asset_ && !Asset_->IsDestroyed(); }
    /// Whether its load is under way or callbacks are about to get its asset.
    bool IsLoading() const;
    bool KeepWaiting() final { return !IsLoaded(); }

    /// None when it is not loaded or is no T.
    template <class T>
    std::shared_ptr<T> GetAsset() const {
        return Cast<T>(GetAssetObject());
    }
    std::shared_ptr<engine::EngineObject> GetAssetObject() const { return IsLoaded() ? Asset_ : nullptr; }
    /// What `assetWeakRef` still reaches.
    std::shared_ptr<engine::EngineObject> GetWeakAssetObject() const;
    void SetAsset(std::shared_ptr<engine::EngineObject> asset) {
        if (asset) ++fillCount_;
        Asset_ = std::move(asset);
    }

    template <class T>
    void CancelCallback(const AssetLoadCallback<T>& CB) {
        if (CB && LoadRequest && *LoadRequest->AssetType == TypeOf<T>()) LoadRequest->RemoveObjectCallback(CB);
    }

    /// Its entry in the catalogue of the bundle in force, downloaded or packaged, or none.
    const std::shared_ptr<QZAssetDesc>& AssetDesc() const;
    /// In bytes, by the catalogue or else as the engine measures it; 0 before it has been loaded.
    int MemorySize() const;
    /// As in "Panel(12K)@Icons/Coin".
    std::string GetInfo() const;
    std::string ToString() const override;

private:
    static inline std::int64_t disposalCount_ = 0;
    static inline std::int64_t fillCount_ = 0;

    std::shared_ptr<engine::EngineObject> Asset_;
    mutable std::shared_ptr<QZAssetDesc> _assetDesc;
    mutable int memorySize_ = 0;
    bool isAlive_ = true;
};

}  // namespace qz
