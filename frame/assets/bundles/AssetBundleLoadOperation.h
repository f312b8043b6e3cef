#pragma once

#include "engine/assets/AssetBundle.h"

namespace qz {

/// A step that takes something out of a bundle once AssetBundleManager has loaded it. A routine can yield it. It
/// always ends: with nothing loaded when the bundle, or one that it depends on, has failed.
class AssetBundleLoadOperation : public Object, public Awaitable {
    QZ_TYPE(AssetBundleLoadOperation, Object, "QZFrame.AssetBundleLoadOperation")

public:
    /// The manager calls it once a frame for as long as it answers true.
    virtual bool Update() = 0;
    virtual bool IsDone() const = 0;

    bool KeepWaiting() final { return !IsDone(); }
    /// A routine that only waits for the step, for StartCoroutine.
    Routine AsRoutine();
};

/// A step that gives assets. Before it is done it has none.
class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
    QZ_TYPE(AssetBundleLoadAssetOperation, AssetBundleLoadOperation, "QZFrame.AssetBundleLoadAssetOperation")

public:
    template <class T = engine::EngineObject>
    std::shared_ptr<T> GetAsset() const {
        return Cast<T>(GetAssetObject());
    }
    /// Only a step that loads a whole bundle has a list.
    virtual std::optional<engine::LoadedObjects> GetAllAsset() const { return std::nullopt; }

protected:
    virtual std::shared_ptr<engine::EngineObject> GetAssetObject() const = 0;
};

/// Loads one asset by name and type; with an empty name, only the bundle.
class AssetBundleLoadAssetOperationFull : public AssetBundleLoadAssetOperation {
    QZ_TYPE(AssetBundleLoadAssetOperationFull, AssetBundleLoadAssetOperation,
            "QZFrame.AssetBundleLoadAssetOperationFull")

public:
    AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName, const Type& type);

    bool Update() override;
    bool IsDone() const override;

protected:
    std::shared_ptr<engine::EngineObject> GetAssetObject() const override;
    /// The engine's load; none when there is nothing to load.
    virtual std::shared_ptr<engine::AssetBundleRequest> Request(const engine::AssetBundle& bundle) const;
    virtual void ReportError() const;

    std::string m_AssetBundleName;
    std::string m_AssetName;
    std::string m_DownloadingError;
    const Type& m_Type;
    std::shared_ptr<engine::AssetBundleRequest> m_Request;
    bool m_AssetBundleLoaded = false;
};

/// Loads every asset of a type.
class AssetBundleLoadAllAssetOperation : public AssetBundleLoadAssetOperationFull {
    QZ_TYPE(AssetBundleLoadAllAssetOperation, AssetBundleLoadAssetOperationFull,
            "QZFrame.AssetBundleLoadAllAssetOperation")

public:
    using AssetBundleLoadAssetOperationFull::AssetBundleLoadAssetOperationFull;

    std::optional<engine::LoadedObjects> GetAllAsset() const override;

protected:
    std::shared_ptr<engine::AssetBundleRequest> Request(const engine::AssetBundle& bundle) const override;
    void ReportError() const override;
};

/// Loads the dependency manifest of the platform bundle and hands it to the manager.
class AssetBundleLoadManifestOperation : public AssetBundleLoadAssetOperationFull {
    QZ_TYPE(AssetBundleLoadManifestOperation, AssetBundleLoadAssetOperationFull,
            "QZFrame.AssetBundleLoadManifestOperation")

public:
    AssetBundleLoadManifestOperation(std::string bundleName, std::string assetName, const Type& type, bool external);

    bool Update() override;
    bool IsDone() const override { return ended_; }

protected:
    void ReportError() const override;

private:
    bool _external;
    bool ended_ = false;
};

/// Loads a scene.
class AssetBundleLoadLevelOperation : public AssetBundleLoadOperation {
    QZ_TYPE(AssetBundleLoadLevelOperation, AssetBundleLoadOperation, "QZFrame.AssetBundleLoadLevelOperation")

public:
    AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName, bool isAdditive);

    bool Update() override;
    bool IsDone() const override { return !awaitsBundle_ && (!m_Request || m_Request->IsDone()); }

private:
    std::string m_AssetBundleName;
    std::string m_LevelName;
    bool m_IsAdditive;
    std::string m_DownloadingError;
    std::shared_ptr<engine::AsyncOperation> m_Request;
    bool awaitsBundle_ = true;
};

}  // namespace qz
