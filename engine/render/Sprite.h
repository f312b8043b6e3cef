#pragma once

#include "engine/render/Texture.h"

namespace qz::engine {

/// A rectangle of a texture.
class Sprite : public Asset {
    QZ_TYPE(Sprite, Asset, "Engine.Sprite")

public:
    static void Describe(TypeBuilder<Sprite>& type);
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = Vector2(0.5f),
                                          float pixelsPerUnit = 100, Vector4 border = {});

    std::shared_ptr<Texture2D> texture;
    /// In pixels of the texture.
    Rect rect;
    /// As a fraction of the rectangle.
    Vector2 pivot{0.5f};
    float pixelsPerUnit = 100;
    /// Pixels that a sliced image does not stretch: left, bottom, right, top.
    Vector4 border;

    /// Texture coordinates (left, bottom, right, top) of the whole sprite, and of the part inside the border.
    Vector4 OuterUV() const;
    Vector4 InnerUV() const;
};

}  // namespace qz::engine
