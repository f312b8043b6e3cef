/*
 * Looks up an atlas's sprites by name with a linear scan; empty items are skipped, and the first
 * of several equal names wins.
 */
#include "engine/assets/SpriteAtlas.h"

#include "runtime/text/Text.h"

namespace qz::engine {

void SpriteAtlas::Describe(TypeBuilder<SpriteAtlas>& type) {
    type.Field("sprites", &SpriteAtlas::sprites);
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    for (const auto& sprite : sprites) {
        if (sprite && EqualsIgnoreCase(sprite->Name(), name)) return sprite;
    }
    return nullptr;
}

}  // namespace qz::engine
