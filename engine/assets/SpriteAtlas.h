#pragma once

#include "engine/render/Sprite.h"

namespace qz::engine {

/// Named sprites of one texture, which draw in one batch.
class SpriteAtlas : public Asset {
    QZ_TYPE(SpriteAtlas, Asset, "Engine.SpriteAtlas")

public:
    static void Describe(TypeBuilder<SpriteAtlas>& type);

    /// By name, ignoring case; none when it has no such sprite.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;

    std::vector<std::shared_ptr<Sprite>> sprites;
};

}  // namespace qz::engine
