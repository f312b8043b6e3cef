#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"

// Components that do nothing but hold authored references.

namespace qz {

/// Assets of any kind, templates included, found by name.
class ObjectList : public engine::Script {
    QZ_TYPE(ObjectList, engine::Script, "QZFrame.ObjectList")

public:
    static void Describe(TypeBuilder<ObjectList>& type);

    std::vector<std::shared_ptr<engine::EngineObject>> ObjectLst;

    /// The first of that name that still exists. Logs an error and gives none when there is none.
    std::shared_ptr<engine::EngineObject> Find(std::string_view name) const;
    /// The same, and also when it is not a T.
    template <class T>
    std::shared_ptr<T> Get(std::string_view name) const {
        return Cast<T>(Get(name, TypeOf<T>()));
    }
    ValueList toArrayList() const { return {ObjectLst.begin(), ObjectLst.end()}; }

private:
    std::shared_ptr<engine::EngineObject> Get(std::string_view name, const Type& type) const;
};

class SpriteList : public engine::Script {
    QZ_TYPE(SpriteList, engine::Script, "QZFrame.SpriteList")

public:
    static void Describe(TypeBuilder<SpriteList>& type);

    using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

    /// One list, which code and templates know by both names.
    Sprites SpriteLst;
    Sprites& sprites = SpriteLst;

    Sprites ToArray() const { return SpriteLst; }
};

/// An image with the name of the picture that it is to show.
struct ImageInfo {
    QZ_STRUCT(ImageInfo, "QZFrame.ImageInfo")
    static void Describe(TypeBuilder<ImageInfo>& type);

    Ref<engine::Image> Img;
    std::string AssetName;
    bool IsNativeSize = false;
    /// Whether it is nine-sliced.
    bool IsJiugongge = false;
    engine::Vector4 V4{};
};

class UiImageList : public engine::Script {
    QZ_TYPE(UiImageList, engine::Script, "QZFrame.UiImageList")

public:
    static void Describe(TypeBuilder<UiImageList>& type);

    std::vector<ImageInfo> ImgList;
};

class GameObjectHolder : public engine::Script {
    QZ_TYPE(GameObjectHolder, engine::Script, "QZFrame.GameObjectHolder")

public:
    static void Describe(TypeBuilder<GameObjectHolder>& type);

    Ref<engine::GameObject> GameObject1;
};

}  // namespace qz
