#pragma once

#include "frame/assets/service/AssetLoadCallback.h"
#include "frame/core/object/IObject.h"

namespace qz {

class AssetBundleLoadAssetOperation;
class LoadedAsset;

/// What the asset service queues and hands to a load channel. Main thread only.
class AssetLoadRequest : public Object, public virtual IDisposable {
    QZ_TYPE(AssetLoadRequest, Object, "QZFrame.AssetLoadRequest", IDisposable)

public:
    std::string AssetBundlePath;
    std::string AssetName;
    const Type* AssetType = &TypeOf<engine::EngineObject>();
    /// The running load step.
    std::shared_ptr<AssetBundleLoadAssetOperation> mLoadOperation;

    void SetUp(std::string assetBundleName, std::string assetName, const Type& assetType);
    /// Whether its load has ended, well or badly.
    bool Done() const { return _isDone; }
    /// Whether it waits for a channel or is in one.
    bool IsQueued() const { return isQueued_; }
    /// Queuing it clears Done.
    void SetQueued(bool queued);

    /// Takes a callback of any type, and answers what RemoveObjectCallback takes.
    template <class T>
    AnyAssetCallback AddCallback(const AssetLoadCallback<T>& callback) {
        return AddObjectCallback(callback);
    }
    /// These two throw NotSupportedException unless the request loads one asset.
    virtual AnyAssetCallback AddObjectCallback(AnyAssetCallback callback);
    virtual void RemoveObjectCallback(const AnyAssetCallback& callback);
    virtual bool HasObjectCallbacks() const { return false; }

    /// The step has ended, with or without an asset.
    virtual void OnLoadSuccessful() {}
    /// There was no step.
    virtual void OnLoadFailed() {}
    void Dispose() override {}
    /// Runs the waiting callbacks and forgets them.
    virtual void DoDoneAction() {}
    virtual std::shared_ptr<AssetBundleLoadAssetOperation> RequestLoad();
    virtual void RequestUnloadAssetbundle() {}
    /// The service has let it go without loading it.
    virtual void OnDropped() {}

protected:
    /// The step of the last load, whose references to the bundle's dependencies are still held.
    std::shared_ptr<AssetBundleLoadAssetOperation> mLoadedOperation;
    bool _isDone = false;

private:
    bool isQueued_ = false;
};

/// Loads one asset of the type AssetType into a handle, and keeps the callbacks of all who have asked for it.
class TSAssetLoadRequestTyped : public AssetLoadRequest {
    QZ_TYPE(TSAssetLoadRequestTyped, AssetLoadRequest, "QZFrame.TSAssetLoadRequestTyped")

public:
    void SetUp(std::string assetBundleName, std::string assetName, const Type& assetType, AnyAssetCallback cb,
               const std::shared_ptr<LoadedAsset>& asset);
    /// Becomes the request of this handle, and of no other.
    void Link(const std::shared_ptr<LoadedAsset>& asset);

    AnyAssetCallback AddObjectCallback(AnyAssetCallback callback) override;
    void RemoveObjectCallback(const AnyAssetCallback& callback) override;
    bool HasObjectCallbacks() const override { return !m_cb.empty(); }

    void OnLoadSuccessful() override;
    void OnLoadFailed() override;
    /// Drops the callbacks. A load under way goes on, and the request can be queued again.
    void Dispose() override;
    /// A callback that throws is logged, and the others still run.
    void DoDoneAction() override;

private:
    void UnloadAssetbundle();
    void Deliver(std::shared_ptr<engine::EngineObject> object);
    std::shared_ptr<engine::EngineObject> AsAssetType(std::shared_ptr<engine::EngineObject> object) const;

    std::weak_ptr<LoadedAsset> Asset;
    std::vector<AnyAssetCallback> m_cb;
};

}  // namespace qz
