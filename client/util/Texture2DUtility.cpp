/*
 * Decoding, resizing and compressing build on one another: compression picks a smaller size, has
 * the picture redrawn at that size and encodes the copy. The source texture is left as it is.
 */
#include "client/util/Texture2DUtility.h"

#include "engine/platform/Console.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/pipeline/Blit.h"

namespace qz {

using namespace engine;

std::shared_ptr<Sprite> Texture2DUtility::Texture2Sprite(const Texture& texture2D) {
    if (!texture2D) return nullptr;
    return Sprite::Create(texture2D, Rect::FromMinMax({}, Vector2(texture2D->Width(), texture2D->Height())),
                          Vector2(0));
}

Texture2DUtility::Texture Texture2DUtility::Bytes2Texture(ByteView bytes, int width, int height) {
    const auto texture = New<Texture2D>(width, height);
    Guarded([&] { texture->Import(bytes); });
    return texture;
}

Texture2DUtility::Texture Texture2DUtility::ReSetTextureSize(const Texture& tex, int width, int height) {
    if (!tex) throw ArgumentNullException("tex");
    const auto target = New<RenderTexture>(width, height);
    // The resize is a draw into a target of the new size, and the pixels are then read back into a
    // texture.
    Blit(*tex, *target, New<Material>(Shader::Find("Unlit/Transparent")).get());
    return target->ReadBack();
}

Bytes Texture2DUtility::CompressTexture2D(const Texture& texture2D, int quality) {
    constexpr float kMaxArea = 786432;
    if (!texture2D) throw ArgumentNullException("texture2D");
    const Vector2 size(texture2D->Width(), texture2D->Height());
    // The root is taken because both sides shrink: 2048 × 1536 is four times the limit, so the
    // factor is 0.5 and the result 1024 × 768. The cap of 1 prevents enlarging.
    const float factor = std::sqrt(std::min(kMaxArea / (size.x * size.y), 1.f));
    // Quality 80 becomes 40 at factor 0.5; quality 1 would truncate to 0 and is raised to 1.
    const auto scaled = [factor](float value) { return std::max(Truncate(factor * value), 1); };
    return ReSetTextureSize(texture2D, scaled(size.x), scaled(size.y))
        ->EncodeToJPG(scaled(static_cast<float>(quality)));
}

}  // namespace qz
