/*
 * Draws its rectangle as a single quad whose texture coordinates come from a settable part of the
 * texture.
 */
#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace qz::engine {

/// Shows a texture, or a part of it, over its rectangle.
class RawImage : public MaskableGraphic {
    QZ_TYPE(RawImage, MaskableGraphic, "Engine.RawImage")

public:
    static void Describe(TypeBuilder<RawImage>& type);

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture);
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect rect);

    std::shared_ptr<Texture> MainTexture() const override { return texture_ ? texture_ : Graphic::MainTexture(); }
    void SetNativeSize() override;

protected:
    // Colour and uvRect_ are baked into the vertices here, so a new uvRect_ shows only once the
    // mesh is populated again, whereas a new texture leaves the mesh valid.
    void OnPopulateMesh(VertexHelper& mesh) override { mesh.AddRect(GetRect(), GetColor(), uvRect_); }

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace qz::engine
