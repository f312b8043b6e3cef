#pragma once

#include "frame/assets/service/AssetBundleLoadRequest.h"
#include "frame/assets/service/LoadedAsset.h"
#include "frame/core/component/QZBehaviour.h"

namespace qz {

/// Loads assets and bundles for its object, holds the assets until it is destroyed, and can wait for them all.
class AssetsLoader : public QZBehaviour {
    QZ_TYPE(AssetsLoader, QZBehaviour, "QZFrame.AssetsLoader")

public:
    template <class T>
    std::shared_ptr<LoadedAsset> LoadAsset(const std::string& assetPath, const AssetLoadCallback<T>& cb = nullptr) {
        return Load(TypeOf<T>(), assetPath, cb);
    }
    /// For a template, mesh, shader, sprite, texture, text or any object. Another type throws NotSupportedException.
    std::shared_ptr<LoadedAsset> LoadAsset(const Type& T, const std::string& assetPath,
                                           const AssetLoadCallback<engine::EngineObject>& cb);
    std::shared_ptr<AssetBundleLoadRequest> LoadBundle(const std::string& bundlePath, AssetBundleLoadCallback cb);

    /// Something more to wait for; it is not retained.
    void AddLoadedAsset(std::shared_ptr<LoadedAsset> asset) { assets.push_back(std::move(asset)); }
    void AddLoadedAsset(std::shared_ptr<AssetBundleLoadRequest> asset) { assets.push_back(std::move(asset)); }
    /// Ends when every load has, also by failing.
    Routine WaitForComplete(Action callback = nullptr);

    void ClearReleaseList();
    void ReleaseAsset(std::shared_ptr<LoadedAsset> asset);

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<LoadedAsset> Load(const Type& type, const std::string& assetPath, const AnyAssetCallback& cb);
    static bool IsObjectLoaded(const std::shared_ptr<Object>& asset);

    std::vector<std::shared_ptr<Object>> assets;
};

}  // namespace qz
