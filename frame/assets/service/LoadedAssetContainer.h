#pragma once

#include "frame/assets/cache/HashIndex.h"
#include "frame/assets/service/LoadedAsset.h"

namespace qz {

class AssetCache;

/// Owns the handles of one bundle path, oldest first. Main thread only.
class LoadedAssetContainer : public QZObject {
    QZ_TYPE(LoadedAssetContainer, QZObject, "QZFrame.LoadedAssetContainer")

public:
    using Handles = std::vector<std::shared_ptr<LoadedAsset>>;

    explicit LoadedAssetContainer(std::string assetBundle = {}) : AssetBundlePath(std::move(assetBundle)) {}

    /// Shared by all containers, which offer it every handle that they make or find.
    static AssetCache& assetCache();
    static void ClearAssetCache();
    /// Game code calls it, and it does nothing.
    static void ReduceAssetCache() {}

    std::string AssetBundlePath;

    bool Contains(const std::string& pathInBundle) const { return FindExact(pathInBundle) != nullptr; }
    /// By the exact name; else ignoring case, with an error on the console.
    std::shared_ptr<LoadedAsset> GetLoaedAsset(const std::string& pathInBundle);
    std::shared_ptr<LoadedAsset> NewLoaedAsset(const std::string& bundlPath, const std::string& assetName,
                                               bool cacheable, std::shared_ptr<engine::EngineObject> obj = nullptr);
    int Count() const { return static_cast<int>(_loadedAssetList.size()); }
    const Handles& GetAllAsset() const { return _loadedAssetList; }

    /// None of these disposes a handle. What is absent is ignored.
    void RemoveLoadedAsset(const std::string& pathInBundle);
    void RemoveLoadedAsset(int index);
    /// Removes the handles that are not alive, and strips them of asset and request.
    void RemoveDeadAssets();
    /// Removes and disposes the handles that nobody holds, but for the `persistNum` newest.
    void UnloadUnusedAsset(int persistNum = 0);
    /// Disposes every handle. The container can be used again.
    void Dispose() override;

    /// A longer path becomes "..." and its last `maxLen` characters.
    std::string GetShortBundlePath(int maxLen = 40) const;
    std::string ToString() const override;

private:
    /// The oldest handle whose name `wanted` accepts among those that are alike to `name` but for case.
    template <class Wanted>
    LoadedAsset* FindAlike(const std::string& name, Wanted&& wanted) const;
    std::shared_ptr<LoadedAsset> FindExact(const std::string& name) const;
    /// Takes out the handles that `test`, asked from the newest to the oldest, answers true for, in that order.
    Handles Extract(const Delegate<bool(const LoadedAsset&)>& test);
    void Unindex(const std::shared_ptr<LoadedAsset>& handle);

    Handles _loadedAssetList;
    /// The handles of `_loadedAssetList` by the hash of their lower-case names, oldest first within one name. A lookup
    /// reads a slot and the handle, which the asker holds in any case.
    mutable HashIndex<LoadedAsset*> byLowerName_;
};

}  // namespace qz
