/*
 * Swaps the texture and the shown part of it, dirtying the material for the one and the vertices
 * for the other.
 */
#include "engine/ui/graphics/RawImage.h"

namespace qz::engine {

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Field("texture", &RawImage::GetTexture, &RawImage::SetTexture);
    type.Field("uvRect", &RawImage::UvRect, &RawImage::SetUvRect);
}

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (Assign(texture_, std::move(texture))) SetMaterialDirty();
}

void RawImage::SetUvRect(Rect rect) {
    if (Assign(uvRect_, rect)) SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    // A 200 by 100 texture with a uvRect_ size of (0.5, -1) gives 100 by 100, since the sign of a
    // flipped part is dropped.
    if (texture_) Resize(glm::round(Vector2(texture_->Width(), texture_->Height()) * glm::abs(uvRect_.Size())));
}

}  // namespace qz::engine
