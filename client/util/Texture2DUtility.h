#pragma once

#include "engine/render/Sprite.h"

namespace qz {

/// Conversions between pictures, textures and sprites.
class Texture2DUtility {
public:
    using Texture = std::shared_ptr<engine::Texture2D>;

    /// Over the whole texture, with its pivot at the lower left; none for none.
    static std::shared_ptr<engine::Sprite> Texture2Sprite(const Texture& texture2D);
    /// From a PNG or JPEG file, whose size then holds. Bytes that are neither leave a blank texture of the given size.
    static Texture Bytes2Texture(ByteView bytes, int width, int height);
    /// A resampled copy.
    static Texture ReSetTextureSize(const Texture& tex, int width, int height);
    /// A JPEG file of at most 786432 pixels. The quality shrinks by the same factor as the sides.
    static Bytes CompressTexture2D(const Texture& texture2D, int quality);
};

}  // namespace qz
