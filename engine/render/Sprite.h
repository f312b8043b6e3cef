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
    /// The tight outline that it is drawn with, in pixels from the rectangle's lower left corner, and its triangles.
    /// Without one it is drawn as its rectangle.
    std::vector<Vector2> polygon;
    std::vector<std::uint32_t> polygonTriangles;

    /// Its mesh, in units from the pivot: the polygon's points, or the rectangle's corners from the lower left
    /// clockwise. Throws ArgumentException for a triangle that names a point the polygon lacks.
    std::vector<Vector2> Vertices() const;
    std::vector<std::uint32_t> Triangles() const;
    /// The texture coordinates of the vertices.
    std::vector<Vector2> UV() const;
    /// The rectangle in the units of the vertices.
    Bounds GetBounds() const;

    /// Texture coordinates (left, bottom, right, top) of the whole sprite, and of the part inside the border.
    Vector4 OuterUV() const;
    Vector4 InnerUV() const;
};

}  // namespace qz::engine
