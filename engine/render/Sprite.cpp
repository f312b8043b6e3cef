/*
 * Turns a pixel rectangle of a texture, or a polygon within it, into mesh points, triangles,
 * texture coordinates and bounds. Vertices and UV both start from PixelPoints, so their lists
 * match index by index, and Triangles refers to that same order.
 */
#include "engine/render/Sprite.h"

namespace qz::engine {
namespace {

Vector4 ToUV(const Texture2D* texture, Vector4 pixels) {
    if (!texture) return {0, 0, 1, 1};
    return pixels / Vector4(texture->Width(), texture->Height(), texture->Width(), texture->Height());
}

/// In pixels from the rectangle's lower left corner.
std::vector<Vector2> PixelPoints(const Sprite& sprite) {
    if (!sprite.polygon.empty()) return sprite.polygon;
    const Vector2 size = sprite.rect.Size();
    return {{0, 0}, {0, size.y}, size, {size.x, 0}};
}

// Zero, negative and NaN scales fall back to 100, so that Vertices and GetBounds do not divide by
// zero.
float UnitOf(const Sprite& sprite) {
    return sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100;
}

}  // namespace

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Field("texture", &Sprite::texture);
    type.Field("rect", &Sprite::rect);
    type.Field("pivot", &Sprite::pivot);
    type.Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
    type.Field("border", &Sprite::border);
    type.Field("polygon", &Sprite::polygon);
    type.Field("polygonTriangles", &Sprite::polygonTriangles);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    if (!texture) throw ArgumentNullException("A sprite needs a texture");
    auto sprite = New<Sprite>();
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->border = border;
    return sprite;
}

Vector4 Sprite::OuterUV() const {
    return ToUV(texture.get(), {rect.Min(), rect.Max()});
}

Vector4 Sprite::InnerUV() const {
    // The signs move each edge inwards: a rectangle from (10, 20) to (50, 60) with border 4, 5, 6,
    // 7 gives 14, 25, 44, 53, which in a 100x100 texture is 0.14, 0.25, 0.44, 0.53.
    return ToUV(texture.get(), Vector4(rect.Min(), rect.Max()) + border * Vector4(1, 1, -1, -1));
}

std::vector<Vector2> Sprite::Vertices() const {
    std::vector<Vector2> points = PixelPoints(*this);
    // With a 200x100 rectangle, a centred pivot and 100 pixels per unit, the upper right corner
    // becomes (200 - 100, 100 - 50) / 100 = (1, 0.5).
    for (Vector2& point : points) point = (point - pivot * rect.Size()) / UnitOf(*this);
    return points;
}

std::vector<std::uint32_t> Sprite::Triangles() const {
    if (polygon.empty()) return {0, 1, 2, 2, 3, 0};
    for (const std::uint32_t index : polygonTriangles) {
        if (index >= polygon.size())
            throw ArgumentException("A triangle of the sprite names a point its polygon lacks");
    }
    return polygonTriangles;
}

std::vector<Vector2> Sprite::UV() const {
    std::vector<Vector2> points = PixelPoints(*this);
    const Vector2 size = texture ? Vector2(texture->Width(), texture->Height()) : rect.Size();
    // The lower limit avoids a division by zero when there is no texture and the rectangle is
    // empty.
    for (Vector2& point : points) point = (rect.Min() + point) / glm::max(size, Vector2(1e-6f));
    return points;
}

Bounds Sprite::GetBounds() const {
    const Vector2 size = rect.Size() / UnitOf(*this);
    // The centre is measured from the pivot: a 2x1 sprite with its pivot at (0, 0) has it at (1,
    // 0.5).
    return {Vector3(size * (Vector2(0.5f) - pivot), 0), Vector3(size, 0)};
}

}  // namespace qz::engine
