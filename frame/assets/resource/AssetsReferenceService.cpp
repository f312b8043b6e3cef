/*
 * Keeps one retained reference per tag and handle, and releases all of a tag's together.
 */
#include "frame/assets/resource/AssetsReferenceService.h"

#include <algorithm>

namespace qz {

void AssetsReferenceService::AddAssetRef(const std::string& tag, const Ref<LoadedAsset>& asset) {
    auto& pinned = _refAssetsDict[tag];
    if (std::ranges::find(pinned, asset.Lock()) != pinned.end()) return;
    asset->Retain();
    pinned.push_back(asset.Lock());
}

void AssetsReferenceService::ClearAssetsRef(const std::string& tag) {
    const auto pinned = _refAssetsDict.find(tag);
    if (pinned == _refAssetsDict.end()) return;
    // The list is emptied before the first release, so a release that leads back here finds
    // nothing.
    for (const auto& asset : std::exchange(pinned->second, {})) asset->Release();
}

}  // namespace qz
