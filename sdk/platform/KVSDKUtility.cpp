/*
 * Gets at a texture's pixels so that they can be encoded or packed into integers. Readable returns
 * a Texture2D as it is and has DeCompress draw anything else into a temporary target and read that
 * back.
 */
#include "sdk/platform/KVSDKUtility.h"

#include "engine/render/pipeline/Blit.h"
#include "runtime/ScopeExit.h"

namespace qz {

using engine::RenderTexture;
using engine::Texture2D;

bool KVSDKUtility::IsCompressedTexture(const Texture& texture) {
    if (!texture) throw ArgumentNullException("texture");
    return !Cast<Texture2D>(texture);
}

std::shared_ptr<Texture2D> KVSDKUtility::DeCompress(const Texture& texture) {
    if (!texture) throw ArgumentNullException("texture");
    const auto target = RenderTexture::GetTemporary(texture->Width(), texture->Height());
    // Gives the target back even when Blit or ReadBack throws, and otherwise only after ReadBack
    // has made the result.
    const ScopeExit release([&] { RenderTexture::ReleaseTemporary(target); });
    engine::Blit(*texture, *target);
    return target->ReadBack();
}

std::shared_ptr<Texture2D> KVSDKUtility::Readable(const Texture& texture) {
    return IsCompressedTexture(texture) ? DeCompress(texture) : Cast<Texture2D>(texture);
}

std::vector<std::int32_t> KVSDKUtility::TextureToIntsAndroid(const Texture& texture, bool flipY) {
    const auto source = Readable(texture);
    const std::size_t width = source->Width();
    const std::size_t height = source->Height();
    std::vector<std::int32_t> packed;
    packed.reserve(width * height);
    for (std::size_t row = 0; row < height; ++row) {
        // With flipY and a height of 3 the rows are taken as 2, 1, 0.
        for (const engine::Color32 pixel : source->Pixels().subspan((flipY ? height - 1 - row : row) * width, width)) {
            // Opaque red (255, 0, 0) becomes 0xFFFF0000, which is -65536 as a signed integer.
            packed.push_back(pixel.a << 24 | pixel.r << 16 | pixel.g << 8 | pixel.b);
        }
    }
    return packed;
}

}  // namespace qz
