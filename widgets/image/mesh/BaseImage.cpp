/*
 * Supplies the sprite side of a graphic: texture, scale and preferred size, each with a fallback
 * when no sprite is set. Both setters go through Change, which marks the graphic dirty only if
 * Assign reports a change. Texture and size follow the override sprite first, while pixelsPerUnit
 * reads the plain sprite.
 */
#include "widgets/image/mesh/BaseImage.h"

#include "engine/ui/canvas/Canvas.h"

namespace qz {

void BaseImage::Describe(TypeBuilder<BaseImage>& type) {
    type.Field("m_Sprite", &BaseImage::sprite, &BaseImage::SetSprite);
    type.Field("m_OverrideSprite", &BaseImage::m_OverrideSprite, &BaseImage::SetOverrideSprite);
}

void BaseImage::SetSprite(std::shared_ptr<engine::Sprite> sprite) {
    Change(m_Sprite, std::move(sprite));
}

void BaseImage::SetOverrideSprite(std::shared_ptr<engine::Sprite> sprite) {
    Change(m_OverrideSprite, std::move(sprite));
}

void BaseImage::Change(std::shared_ptr<engine::Sprite>& field, std::shared_ptr<engine::Sprite> sprite) {
    if (Assign(field, std::move(sprite))) SetAllDirty();
}

std::shared_ptr<engine::Texture> BaseImage::MainTexture() const {
    const engine::Sprite* shown = overrideSprite().get();
    // Without a sprite or texture the mesh is drawn with plain white.
    return shown && shown->texture ? shown->texture : engine::Texture2D::White();
}

float BaseImage::pixelsPerUnit() const {
    const engine::Sprite* shown = sprite().get();
    const Ref<engine::Canvas> canvas = GetCanvas();
    // A sprite of 200 on a canvas of 100 gives 2; a missing sprite or canvas counts as 100.
    return (shown ? shown->pixelsPerUnit : 100) / (canvas ? canvas->ReferencePixelsPerUnit() : 100);
}

engine::LayoutSizes BaseImage::GetLayoutSizes(int axis) {
    const engine::Sprite* shown = overrideSprite().get();
    // At that ratio of 2, a sprite 300 pixels wide prefers 150 units.
    const float preferred = shown ? shown->rect.Size()[axis] / pixelsPerUnit() : 0;
    return {.min = 0, .preferred = preferred, .flexible = -1};
}

bool BaseImage::IsRaycastLocationValid(engine::Vector2, const Ref<engine::Camera>&) {
    return true;
}

}  // namespace qz
