#pragma once

#include "engine/render/Texture.h"

namespace qz {

/// Prepares textures for sharing. None throws ArgumentNullException.
class KVSDKUtility {
public:
    using Texture = std::shared_ptr<engine::Texture>;

    /// Whether it has to be drawn to get at its pixels. A Texture2D never has: the engine keeps those as 32-bit RGBA.
    static bool IsCompressedTexture(const Texture& texture);
    /// A plain copy, made by drawing it.
    static std::shared_ptr<engine::Texture2D> DeCompress(const Texture& texture);
    /// The texture itself, or else its plain copy.
    static std::shared_ptr<engine::Texture2D> Readable(const Texture& texture);

    /// One 0xAARRGGBB a pixel. Rows run from the bottom up, or with `flipY` from the top down.
    static std::vector<std::int32_t> TextureToIntsAndroid(const Texture& texture, bool flipY);
    static std::vector<std::int32_t> TextureToIntsIos(const Texture& texture, bool flipY) {
        return TextureToIntsAndroid(texture, flipY);
    }
};

}  // namespace qz
