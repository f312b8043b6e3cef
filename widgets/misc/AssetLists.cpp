/*
 * Registers the fields of several reference-holding components and looks up assets by name in
 * ObjectList. The public typed Get passes through the private one, which uses Find and then checks
 * the type before the cast.
 */
#include "widgets/misc/AssetLists.h"

#include "frame/core/log/Log.h"

namespace qz {

void ObjectList::Describe(TypeBuilder<ObjectList>& type) {
    type.Field("ObjectLst", &ObjectList::ObjectLst);
}

std::shared_ptr<engine::EngineObject> ObjectList::Find(std::string_view name) const {
    for (const auto& asset : ObjectLst) {
        // Empty and destroyed entries are skipped before the name is read, so a stale entry does
        // not hide a later one of the same name.
        if (asset && !asset->IsDestroyed() && asset->Name() == name) return asset;
    }
    Log::Error("not find asset in ObjectList: {0}", name);
    return nullptr;
}

std::shared_ptr<engine::EngineObject> ObjectList::Get(std::string_view name, const Type& type) const {
    const auto asset = Find(name);
    // A missing asset returns at once, since Find has already logged it.
    if (!asset || type.IsInstance(*asset)) return asset;
    Log::Error("can not convert to asset type: " + type.Name());
    Log::Error("asset obj is: " + asset->ToString());
    return nullptr;
}

void SpriteList::Describe(TypeBuilder<SpriteList>& type) {
    type.Field("SpriteLst", &SpriteList::SpriteLst);
    // Both names lead to the same vector, so data stored under either fills one list.
    type.Field("sprites", &SpriteList::SpriteLst);
}

void ImageInfo::Describe(TypeBuilder<ImageInfo>& type) {
    type.Field("Img", &ImageInfo::Img);
    type.Field("AssetName", &ImageInfo::AssetName);
    type.Field("IsNativeSize", &ImageInfo::IsNativeSize);
    type.Field("IsJiugongge", &ImageInfo::IsJiugongge);
    type.Field("V4", &ImageInfo::V4);
}

void UiImageList::Describe(TypeBuilder<UiImageList>& type) {
    type.Field("ImgList", &UiImageList::ImgList);
}

void GameObjectHolder::Describe(TypeBuilder<GameObjectHolder>& type) {
    type.Field("GameObject1", &GameObjectHolder::GameObject1);
}

}  // namespace qz
