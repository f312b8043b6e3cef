#pragma once

#include <unordered_map>

#include "engine/scene/Script.h"
#include "frame/assets/resource/IPrebuildComponent.h"
#include "frame/assets/service/LoadedAsset.h"

namespace qz {

struct AssetItem {
    QZ_STRUCT(AssetItem, "QZFrame.AssetItem")
    static void Describe(TypeBuilder<AssetItem>& type);

    /// "bundle path|asset name".
    std::string assetPathName;
    /// For authors only.
    std::string AssetType;
};

/// The objects that go by one name, such as an image's texture and sprite.
struct TypedAssetList {
    QZ_STRUCT(TypedAssetList, "QZFrame.TypedAssetList")
    static void Describe(TypeBuilder<TypedAssetList>& type);

    std::string assetName;
    std::vector<std::shared_ptr<engine::EngineObject>> objectList;
};

/// Authored references: to objects directly, and to bundle assets that it loads on request and holds until it is
/// destroyed. A name or index that it does not have gives none.
class AssetContainer : public engine::Script, public IPrebuildComponent, public IReleaseList {
    QZ_TYPE(AssetContainer, engine::Script, "QZFrame.AssetContainer", IPrebuildComponent, IReleaseList)

public:
    using Callback = AssetLoadCallback<engine::EngineObject>;

    static void Describe(TypeBuilder<AssetContainer>& type);

    /// For authors only.
    bool isWeakness = true;

    const std::vector<std::shared_ptr<engine::EngineObject>>& AssetList() const { return assetList; }
    const std::vector<AssetItem>& AssetBundleList() const { return assetBundleList; }
    const std::vector<TypedAssetList>& AllTypesAsset() const { return allTypesAsset; }

    /// The group's first object of the type. Of groups that share a name only the first counts.
    std::shared_ptr<engine::EngineObject> GetObjectByAssetName(std::string_view assetName, const Type& type) const;
    std::shared_ptr<engine::EngineObject> GetObjectByIndex(int index, const Type& type) const;

    /// For a sprite, template, shader, texture or material; another type gives none. Nothing is called back once this
    /// component is gone.
    std::shared_ptr<LoadedAsset> LoadAsset(const AssetItem& assetItem, const Callback& cb, const Type& type);
    std::shared_ptr<LoadedAsset> LoadAssetByAssetName(const std::string& assetName, const Callback& cb,
                                                      const Type& type);
    std::shared_ptr<LoadedAsset> LoadAssetByIndex(int index, const Callback& cb, const Type& type);

protected:
    void OnDestroy() override;
    void OnDiscard() override { OnDestroy(); }

private:
    std::vector<std::shared_ptr<engine::EngineObject>> assetList;
    std::vector<AssetItem> assetBundleList;
    std::unordered_map<std::string, AssetItem> AssetDic;
    std::vector<TypedAssetList> allTypesAsset;
};

}  // namespace qz
