#include "engine/render/Sprite.h"

namespace qz::engine {
namespace {

Vector4 ToUV(const Texture2D* texture, Vector4 pixels) {
    if (!texture) return {0, 0, 1, 1};
    return pixels / Vector4(texture->Width(), texture->Height(), texture->Width(), texture->Height());
}

}  // namespace

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Field("texture", &Sprite::texture);
    type.Field("rect", &Sprite::rect);
    type.Field("pivot", &Sprite::pivot);
    type.Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
    type.Field("border", &Sprite::border);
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
    return ToUV(texture.get(), Vector4(rect.Min(), rect.Max()) + border * Vector4(1, 1, -1, -1));
}

}  // namespace qz::engine
