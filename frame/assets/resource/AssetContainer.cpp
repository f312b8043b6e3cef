/*
 * Finds authored objects by name or index, and loads authored bundle entries on request. The
 * direct lookups end in GetObjectByIndex, which searches one group by type, and the loading calls
 * end in LoadAsset, which splits the entry's path and names this component as the release list for
 * the handle. OnDestroy then gives up what was loaded together with the direct references.
 */
#include "frame/assets/resource/AssetContainer.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "frame/assets/resource/ResourceUtil.h"

namespace qz {

using namespace engine;

void AssetItem::Describe(TypeBuilder<AssetItem>& type) {
    type.Field("assetPathName", &AssetItem::assetPathName);
    type.Field("AssetType", &AssetItem::AssetType);
}

void TypedAssetList::Describe(TypeBuilder<TypedAssetList>& type) {
    type.Field("assetName", &TypedAssetList::assetName);
    type.Field("objectList", &TypedAssetList::objectList);
}

// AssetDic is not registered, since LoadAssetByAssetName fills it from assetBundleList while
// running.
void AssetContainer::Describe(TypeBuilder<AssetContainer>& type) {
    type.Field("isWeakness", &AssetContainer::isWeakness);
    type.Field("assetList", &AssetContainer::assetList);
    type.Field("assetBundleList", &AssetContainer::assetBundleList);
    type.Field("allTypesAsset", &AssetContainer::allTypesAsset);
}

std::shared_ptr<EngineObject> AssetContainer::GetObjectByAssetName(std::string_view assetName, const Type& type) const {
    const auto group = std::ranges::find(allTypesAsset, assetName, &TypedAssetList::assetName);
    // For an unknown name the search stops at the end, so the index equals the size and
    // GetObjectByIndex returns null.
    return GetObjectByIndex(static_cast<int>(group - allTypesAsset.begin()), type);
}

std::shared_ptr<EngineObject> AssetContainer::GetObjectByIndex(int index, const Type& type) const {
    if (index >= std::ssize(allTypesAsset)) return nullptr;
    // The type picks among objects of one name: in a group that holds a texture and then a sprite,
    // asking for Sprite passes over the texture. Empty and destroyed entries are skipped.
    for (const auto& object : At(allTypesAsset, index).objectList) {
        if (object && !object->IsDestroyed() && type.IsInstance(*object)) return object;
    }
    return nullptr;
}

std::shared_ptr<LoadedAsset> AssetContainer::LoadAsset(const AssetItem& assetItem, const Callback& cb,
                                                       const Type& type) {
    const std::vector<std::string> names = Split(assetItem.assetPathName, "|");
    // "ui/main|icon" splits into bundle "ui/main" and asset "icon". A path with no bar, or with
    // two, does not give two parts and yields null, and so does a type not listed here.
    if (names.size() != 2 || !IsOneOf<Sprite, GameObject, Shader, Texture2D, Material>(type)) return nullptr;
    return ResourceUtil::LoadAssetToReleaseList(type, names[0], names[1], cb ? Callback(this, cb) : nullptr, this);
}

std::shared_ptr<LoadedAsset> AssetContainer::LoadAssetByAssetName(const std::string& assetName, const Callback& cb,
                                                                  const Type& type) {
    // The list is searched once for each name that is found, and the first entry with that asset
    // name wins, whatever its bundle. A name that is not found is not remembered, so it is
    // searched for again on the next call.
    if (!AssetDic.contains(assetName)) {
        const auto item = std::ranges::find_if(assetBundleList, [&](const AssetItem& candidate) {
            const std::vector<std::string> names = Split(candidate.assetPathName, "|");
            return names.size() == 2 && names[1] == assetName;
        });
        if (item == assetBundleList.end()) return nullptr;
        AssetDic.emplace(assetName, *item);
    }
    return LoadAsset(AssetDic.at(assetName), cb, type);
}

std::shared_ptr<LoadedAsset> AssetContainer::LoadAssetByIndex(int index, const Callback& cb, const Type& type) {
    return index < std::ssize(assetBundleList) ? LoadAsset(At(assetBundleList, index), cb, type) : nullptr;
}

void AssetContainer::OnDestroy() {
    DisposeReleaseList();
    // They may refer to this very component.
    assetList.clear();
    // The bundle entries and AssetDic hold only strings, so they keep no object alive and can
    // stay.
    allTypesAsset.clear();
}

}  // namespace qz
