/*
 * Builds the mesh of a sprite as one rectangle, as slices around a border, or as the part that a
 * fill amount leaves. OnPopulateMesh picks the way from the image type, the border and the fill
 * settings. Positions and texture coordinates are cut at matching places, so a filled picture
 * stays put while its fill grows. PixelsPerUnit converts sprite pixels to canvas units for the
 * native size, the layout size and the border widths.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/ui/canvas/Canvas.h"

namespace qz::engine {
namespace {

Vector2 Lower(Vector4 edges) {
    return {edges.x, edges.y};
}

Vector2 Upper(Vector4 edges) {
    return {edges.z, edges.w};
}

/// A radial fill in the unit square.
struct Sweep {
    Vector2 center;
    /// The direction in which a clockwise fill starts.
    int start;
    // Quarter turns in a full fill.
    int quarters;
};

/// Down, left, up, right, and so on round the clock.
Vector2 Direction(int index) {
    static const Vector2 kDirections[] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    // The mask wraps negative indices as well: -1 becomes 3, which is right.
    return kDirections[index & 3];
}

// For Radial90 the centre is the corner between two neighbouring directions: origin 0 adds down
// and left, giving (0, 0), and starts upwards. Radial180 is centred on the middle of an edge:
// origin 0 gives (0.5, 0) and starts to the left. Radial360 negates the origin because its origins
// are numbered counterclockwise, while directions run clockwise.
Sweep SweepOf(FillMethod method, int origin) {
    const Vector2 middle(0.5f);
    if (method == FillMethod::Radial90)
        return {middle + (Direction(origin) + Direction(origin + 1)) / 2.f, origin + 2, 1};
    if (method == FillMethod::Radial180) return {middle + Direction(origin) / 2.f, origin + 1, 2};
    return {middle, -origin, 4};
}

/// From a point of the unit square to its edge.
Vector2 ArmFrom(Vector2 center, int direction) {
    const Vector2 along = Direction(direction);
    // From (0, 0) upwards the dot product is -0.5, so the arm has length 1; from the middle it has
    // length 0.5.
    return along * (0.5f - glm::dot(center - 0.5f, along));
}

}  // namespace

void Image::Describe(TypeBuilder<Image>& type) {
    type.Field("sprite", &Image::GetSprite, &Image::SetSprite);
    type.Field("type", &Image::GetImageType, &Image::SetImageType);
    type.Field("preserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect);
    type.Field("fillCenter", &Image::FillCenter, &Image::SetFillCenter);
    type.Field("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod);
    type.Field("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
    type.Field("fillClockwise", &Image::FillClockwise, &Image::SetFillClockwise);
    type.Field("fillOrigin", &Image::FillOrigin, &Image::SetFillOrigin);
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (Assign(sprite_, std::move(sprite))) SetAllDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
    if (Assign(overrideSprite_, std::move(sprite))) SetAllDirty();
}

void Image::SetImageType(ImageType type) {
    if (Assign(type_, type)) SetAllDirty();
}

float Image::PixelsPerUnit() const {
    const Ref<Canvas> canvas = GetCanvas();
    const Sprite* sprite = OverrideSprite().get();
    // A sprite of 200 pixels per unit on a canvas with a reference of 100 gives 2, so 64 of its
    // pixels take 32 units.
    return (sprite && sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100) /
           (canvas ? canvas->ReferencePixelsPerUnit() : 100);
}

std::shared_ptr<Texture> Image::MainTexture() const {
    const Sprite* sprite = OverrideSprite().get();
    return sprite && sprite->texture ? sprite->texture : Graphic::MainTexture();
}

void Image::SetNativeSize() {
    if (const Sprite* sprite = OverrideSprite().get()) Resize(sprite->rect.Size() / PixelsPerUnit());
}

LayoutSizes Image::GetLayoutSizes(int axis) {
    const Sprite* sprite = OverrideSprite().get();
    if (!sprite) return {.min = 0, .preferred = 0};
    // A sliced image prefers just the room for its borders, since its middle can shrink to
    // nothing.
    const Vector2 pixels =
        type_ == ImageType::Sliced ? Lower(sprite->border) + Upper(sprite->border) : sprite->rect.Size();
    return {.min = 0, .preferred = pixels[axis] / PixelsPerUnit()};
}

void Image::OnPopulateMesh(VertexHelper& mesh) {
    const Sprite* sprite = OverrideSprite().get();
    if (type_ == ImageType::Sliced && sprite && sprite->border != Vector4()) return AddSlices(mesh, *sprite);
    const Vector4 outer = sprite ? sprite->OuterUV() : Vector4(0, 0, 1, 1);
    const Rect uv = Rect::FromMinMax(Lower(outer), Upper(outer));
    // A sliced image without a border also ends up here, as does a complete fill, which needs no
    // cutting.
    if (type_ != ImageType::Filled || fillAmount_ == 1) return mesh.AddRect(DrawnRect(), GetColor(), uv);
    if (!(fillAmount_ > 0)) return;
    // Relies on Horizontal and Vertical coming first in FillMethod.
    if (fillMethod_ <= FillMethod::Vertical) return AddBar(mesh, DrawnRect(), uv);
    AddSector(mesh, DrawnRect(), uv);
}

Rect Image::DrawnRect() const {
    const Rect rect = GetRect();
    const Sprite* sprite = OverrideSprite().get();
    if (!preserveAspect_ || type_ == ImageType::Sliced || !sprite) return rect;
    if (sprite->rect.width <= 0 || sprite->rect.height <= 0) return rect;
    // The smaller ratio makes the whole sprite fit, and the pivot shares out the room left over. A
    // 50 by 50 sprite in a 200 by 100 rectangle has ratios 4 and 2, becomes 100 by 100, and with a
    // pivot of 0.5 leaves 50 free on either side.
    const Vector2 ratio = rect.Size() / sprite->rect.Size();
    const Vector2 size = sprite->rect.Size() * std::min(ratio.x, ratio.y);
    const Vector2 min = rect.Min() + (rect.Size() - size) * GetRectTransform()->Pivot();
    return Rect::FromMinMax(min, min + size);
}

void Image::AddSlices(VertexHelper& mesh, const Sprite& sprite) const {
    const Rect rect = GetRect();
    const Vector4 border = sprite.border / PixelsPerUnit();
    // Borders that do not fit shrink together.
    const Vector2 both = glm::max(Lower(border) + Upper(border), Vector2(1e-6f));
    // Worked out for each axis alone. Borders of 30 and 30 in a width of 40 get the factor 2/3, so
    // each takes 20 and the middle column has no width.
    const Vector2 fit = glm::min(rect.Size() / both, Vector2(1));
    const std::array cuts{rect.Min(), rect.Min() + Lower(border) * fit, rect.Max() - Upper(border) * fit, rect.Max()};
    const Vector4 outer = sprite.OuterUV();
    const Vector4 inner = sprite.InnerUV();
    const std::array uvs{Lower(outer), Lower(inner), Upper(inner), Upper(outer)};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            // Serves positions and texture coordinates alike, so a slice gets the matching part of
            // the sprite.
            const auto cell = [&](const std::array<Vector2, 4>& lines) {
                return Rect::FromMinMax({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
            };
            if (fillCenter_ || x != 1 || y != 1) mesh.AddRect(cell(cuts), GetColor(), cell(uvs));
        }
    }
}

void Image::AddBar(VertexHelper& mesh, Rect rect, Rect uv) const {
    for (Rect* whole : {&rect, &uv}) {
        const bool isHorizontal = fillMethod_ == FillMethod::Horizontal;
        float& start = isHorizontal ? whole->x : whole->y;
        float& length = isHorizontal ? whole->width : whole->height;
        // The start must move before the length shrinks. From 0 with length 100 and amount 0.25,
        // origin 1 gives start 75 and length 25. Other origins fill from the left or the bottom.
        if (fillOrigin_ == 1) start += length * (1 - fillAmount_);
        length *= fillAmount_;
    }
    mesh.AddRect(rect, GetColor(), uv);
}

void Image::AddSector(VertexHelper& mesh, const Rect& rect, const Rect& uv) const {
    const Sweep sweep = SweepOf(fillMethod_, fillOrigin_);
    const int step = fillClockwise_ ? 1 : -1;
    const auto corner = [&](Vector2 offset) {
        const Vector2 at = sweep.center + offset;
        return Vertex{
            .position = {rect.Min() + rect.Size() * at, 0}, .color = GetColor(), .uv0 = uv.Min() + uv.Size() * at};
    };
    // A counterclockwise fill starts where the clockwise one would end, and so covers the same
    // area when full.
    int direction = sweep.start + (fillClockwise_ ? 0 : sweep.quarters);
    // One quad for each quarter that is begun, cut by the line at which the fill ends.
    for (float left = fillAmount_ * sweep.quarters; left > 0; --left, direction += step) {
        const Vector2 from = ArmFrom(sweep.center, direction);
        const Vector2 to = ArmFrom(sweep.center, direction + step);
        const float angle = std::min(left, 1.f) * glm::half_pi<float>();
        // A full quarter takes exactly 0, because the cosine of a rounded right angle is not quite
        // 0.
        const Vector2 slope{left >= 1 ? 0 : std::cos(angle), std::sin(angle)};
        // Scaling the larger part to 1 puts the end of the line on the edge of the box between the
        // two arms. For 0.4 of a quarter, 36 degrees, the slope (0.81, 0.59) becomes about (1,
        // 0.73).
        const Vector2 reach = slope / std::max(slope.x, slope.y);
        // Up to 45 degrees reach.x is 1, so the last two corners coincide and the quad is a
        // triangle. Beyond that, the third corner stays at the corner of the box and the fourth
        // moves towards the second arm.
        mesh.AddQuad(
            std::array{corner({}), corner(from), corner(from + to * reach.y), corner(from * reach.x + to * reach.y)});
    }
}

}  // namespace qz::engine
