/*
 * Keeps the handles of one bundle in a list, with an index beside it keyed by the hash of the
 * lower-case name. A lookup tries the exact name first and then one that differs only in case.
 * Handles found by GetLoaedAsset or newly made also go to one asset cache that all containers
 * share. The index holds raw pointers, so a handle must leave it whenever it leaves the list.
 */
#include "frame/assets/service/LoadedAssetContainer.h"

#include <ranges>

#include "engine/platform/Console.h"
#include "frame/assets/cache/AssetCache.h"
#include "runtime/Immortal.h"
#include "runtime/text/Text.h"

namespace qz {

AssetCache& LoadedAssetContainer::assetCache() {
    static Immortal<AssetCache> cache;
    return *cache;
}

void LoadedAssetContainer::ClearAssetCache() {
    assetCache().ClearCache();
}

namespace {

std::size_t HashOfLower(const std::string& lowerName) {
    return std::hash<std::string>()(lowerName);
}

}  // namespace

template <class Wanted>
LoadedAsset* LoadedAssetContainer::FindAlike(const std::string& name, Wanted&& wanted) const {
    const std::string lower = ToLower(name);
    // Different names can share a hash, so the names are compared as well. `wanted` comes first
    // because an exact comparison can spare the second ToLower.
    LoadedAsset* const* found = byLowerName_.Find(HashOfLower(lower), [&](const LoadedAsset* handle) {
        return wanted(handle->AssetName) && ToLower(handle->AssetName) == lower;
    });
    return found ? *found : nullptr;
}

std::shared_ptr<LoadedAsset> LoadedAssetContainer::FindExact(const std::string& name) const {
    LoadedAsset* exact = FindAlike(name, [&](const std::string& other) { return other == name; });
    return exact ? Shared(exact) : nullptr;
}

std::shared_ptr<LoadedAsset> LoadedAssetContainer::GetLoaedAsset(const std::string& pathInBundle) {
    // With "Shop" and "shop" both held, each name finds its own handle, while "SHOP" finds one of
    // the two and logs the mismatch.
    std::shared_ptr<LoadedAsset> handle = FindExact(pathInBundle);
    if (!handle) {
        LoadedAsset* alike = FindAlike(pathInBundle, [](const std::string&) { return true; });
        if (!alike) return nullptr;
        handle = Shared(alike);
        engine::Console::Error("[Not match case at GetLoaedAsset] assetName:" + pathInBundle + " --- " +
                               handle->AssetName);
    }
    assetCache().AddAssetToCache(handle);
    return handle;
}

std::shared_ptr<LoadedAsset> LoadedAssetContainer::NewLoaedAsset(const std::string& bundlPath,
                                                                 const std::string& assetName, bool cacheable,
                                                                 std::shared_ptr<engine::EngineObject> obj) {
    // No search for an existing handle of this name is made, so a caller that wants only one must
    // look first. `obj` may be null for an asset still to be loaded.
    const auto handle = New<LoadedAsset>(bundlPath, assetName, cacheable);
    handle->SetAsset(std::move(obj));
    _loadedAssetList.push_back(handle);
    byLowerName_.Add(HashOfLower(ToLower(assetName)), handle.get());
    assetCache().AddAssetToCache(handle);
    return handle;
}

void LoadedAssetContainer::RemoveLoadedAsset(const std::string& pathInBundle) {
    const auto first = std::ranges::find(_loadedAssetList, pathInBundle, &LoadedAsset::AssetName);
    // Without a match the index equals Count(), which the overload ignores.
    RemoveLoadedAsset(static_cast<int>(first - _loadedAssetList.begin()));
}

void LoadedAssetContainer::RemoveLoadedAsset(int index) {
    if (index < 0 || index >= Count()) return;
    // Must precede the erase, which may free the handle whose name and address are needed here.
    Unindex(_loadedAssetList[index]);
    _loadedAssetList.erase(_loadedAssetList.begin() + index);
}

void LoadedAssetContainer::RemoveDeadAssets() {
    // Others may still hold these handles, so their references are cut now and not left to the
    // destructor.
    for (const auto& handle : Extract([](const LoadedAsset& asset) { return !asset.isAlive(); })) {
        handle->assetWeakRef.reset();
        handle->SetAsset(nullptr);
        handle->LoadRequest = nullptr;
    }
}

void LoadedAssetContainer::UnloadUnusedAsset(int persistNum) {
    int unused = 0;
    // Extract tests from the newest handle to the oldest, so the newest unused ones stay. With A,
    // B and C unused and a persistNum of 1, C stays and B and A are disposed. Held handles do not
    // count.
    const auto isSurplus = [&](const LoadedAsset& asset) { return asset.RefCount() == 0 && ++unused > persistNum; };
    for (const auto& handle : Extract(isSurplus)) handle->Dispose();
}

void LoadedAssetContainer::Dispose() {
    byLowerName_.Clear();
    // The list is emptied before the first disposal, so nothing that a disposal sets off can
    // change the sequence being walked.
    for (const auto& handle : std::exchange(_loadedAssetList, {})) handle->Dispose();
    QZObject::Dispose();
}

LoadedAssetContainer::Handles LoadedAssetContainer::Extract(const Delegate<bool(const LoadedAsset&)>& test) {
    Handles taken;
    for (auto& handle : std::views::reverse(_loadedAssetList)) {
        if (!test(*handle)) continue;
        Unindex(handle);
        // Leaves a null in the list until the sweep below, so `test` must not look at the list
        // itself.
        taken.push_back(std::move(handle));
    }
    std::erase(_loadedAssetList, nullptr);
    return taken;
}

void LoadedAssetContainer::Unindex(const std::shared_ptr<LoadedAsset>& handle) {
    // Compares addresses, since handles whose names differ only in case share a key.
    byLowerName_.Remove(HashOfLower(ToLower(handle->AssetName)),
                        [&](const LoadedAsset* indexed) { return indexed == handle.get(); });
}

std::string LoadedAssetContainer::GetShortBundlePath(int maxLen) const {
    // "assets/ui.vessel3d" has 18 units, so a maxLen of 8 cuts 10 and gives "...vessel3d". The
    // dots come on top of maxLen.
    const int excess = Utf16Length(AssetBundlePath) - std::max(maxLen, 0);
    return excess > 0 ? "..." + Utf16Substring(AssetBundlePath, excess) : AssetBundlePath;
}

std::string LoadedAssetContainer::ToString() const {
    return QZObject::ToString() + (AssetBundlePath.empty() ? "" : "  Bundle:" + GetShortBundlePath());
}

}  // namespace qz
