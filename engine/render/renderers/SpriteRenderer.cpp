/*
 * Turns a sprite into a textured quad and returns it as a draw call, refilling the mesh only when
 * the area, UVs or colour differ from the last ones.
 */
#include "engine/render/renderers/SpriteRenderer.h"

#include "runtime/Immortal.h"

namespace qz::engine {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::sprite);
    type.Field("color", &SpriteRenderer::color);
    type.Field("flipX", &SpriteRenderer::flipX);
    type.Field("flipY", &SpriteRenderer::flipY);
}

SpriteRenderer::SpriteRenderer() {
    static Immortal<std::shared_ptr<Material>> standard(New<Material>(Shader::Find("Sprites/Default")));
    sharedMaterials = {*standard};
}

DrawCall SpriteRenderer::Geometry() {
    if (!sprite) return {};
    // A flip negates the size, which mirrors the quad about the pivot: 100 pixels at 50 per unit
    // with pivot x 0.25 run from -0.5 to 1.5, or flipped from 0.5 to -1.5.
    const Vector2 size = sprite->rect.Size() / sprite->pixelsPerUnit * Vector2(flipX ? -1 : 1, flipY ? -1 : 1);
    const Quad quad{Rect::FromMinMax(-sprite->pivot * size, (1.f - sprite->pivot) * size), sprite->OuterUV(), color};
    if (std::exchange(built_, quad) != quad) mesh_->SetQuad(quad.area, quad.uv, quad.color);
    return {.mesh = mesh_.get(), .mainTexture = sprite->texture.get()};
}

}  // namespace qz::engine
